#pragma once
// The player's test variant. Setting it sends the variant's analytics event
// only at the first assignment ever, and saves and logs at every one.
// Payload: int32 userVariant, Boolean isSetUserVariant.
#include "foundation/Enums.h"
#include "foundation/StoredScriptableObject.h"

namespace Vessik::Core {

class ABTestData : public StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  Enums::UserVariant UserVariant() const { return userVariant; }
  void SetUserVariant(Enums::UserVariant value);
  bool IsSetUserVariant() const { return isSetUserVariant; }

 private:
  Enums::UserVariant userVariant = Enums::UserVariant::Variant_A;
  bool isSetUserVariant = false;  // true from the first assignment on
};

}  // namespace Vessik::Core
