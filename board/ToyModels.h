#pragma once
// The procedural models of the toy kinds (a data asset: a table by model
// key, see ToyModel.h). When it is enabled it registers each model with the
// asset addressing; loading a model builds its template: the mesh and a
// convex collider of its shape, the kind that names the model (Toy), the
// pick (ToyPicker with the model's scaleValue), the throw (ToyMovement) and a
// rigid body, on the layer "Toys" with the tag "Toy". The template is named
// after its key, so its toys are "<key>(Clone)".
#include <map>
#include <string>

#include "board/ToyModel.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Toys {

class ToyModels : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  const std::map<std::string, ToyModel>& Models() const { return models; }
  const ToyModel* Find(const std::string& key) const;
  // Fills the empty template of `key` (the asset addressing makes it).
  void FillTemplate(const std::string& key, Engine::SceneObject& toy) const;

 private:
  std::map<std::string, ToyModel> models;
};

}  // namespace Vessik::Toys
