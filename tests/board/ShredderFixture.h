#pragma once
// The pair board's shredder as a matcher of another edition than Quorrel
// uses it: the shipped gameHatch board of a Tavolin run, with a kind whose
// merged model is a fixture of pieces (shipped kinds have none, Quorrel
// sinks its pairs). The tests hand the merged-toy road its merges
// directly, as the pair matcher's merge does.
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/ChildExistenceChecker.h"
#include "board/MergedToySpawner.h"
#include "board/Toy.h"
#include "board/ToyPart.h"
#include "board/ToyShredZone.h"
#include "platform/addressing/AssetAddressing.h"
#include "platform/audio/AudioOutput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"

namespace Vessik::Testing {

struct MergedModel {
  int pieces = 3;
  bool rootMesh = false;  // the root carries a mesh of its own too
  Engine::Color colour{0.5f, 0.25f, 0.25f, 1};
};

class ShredderFixture : public BoardFixture {
 protected:
  static constexpr const char* MergedKey = "FixtureMergedToy";

  ShredderFixture() : BoardFixture("tavolin") {
    LoadBoard("gameHatch");
    kind = &Kind("TealBallToy");
    AddMergedModel(MergedKey, {});
    kind->SetMergedToy({MergedKey});
    kind->SetSoundEffect(&Asset<Engine::Audio::AudioClip>("ToyPutSound"));
    kind->SetEffects({Engine::TemplateRef("ShredSparks"), Engine::TemplateRef("ShredFlash")});
  }

  // Registers a merged-toy model: a root with a kinematic body, the kind and
  // the piece counter, and `pieces` boxes tagged "ToyPart" below it, in
  // layers of three by three.
  void AddMergedModel(const std::string& key, MergedModel model) {
    Toys::ToyMetadata* metadata = kind;
    Engine::Addressing::AssetAddressing::Current().AddModel(key, [model, metadata](Engine::SceneObject& toy) {
      FillMergedModel(toy, model, metadata);
    });
  }

  static void FillMergedModel(Engine::SceneObject& toy, const MergedModel& model, Toys::ToyMetadata* metadata) {
    int layer = Engine::Physics::LayerMask::LayerNamed("IgnoreShredderCollider");
    toy.SetLayer(layer);
    toy.Add<Engine::Physics::RigidBody>().SetKinematic(true);
    toy.Add<Toys::Toy>().SetMetadata(metadata);
    toy.Add<Toys::ChildExistenceChecker>();
    if (model.rootMesh) toy.Add<Engine::Render::MeshRenderer>().color = model.colour;
    for (int i = 0; i < model.pieces; ++i) {
      auto& piece = Engine::SceneObject::Create("Piece" + std::to_string(i), &toy.transform());
      piece.SetTag("ToyPart");
      piece.SetLayer(layer);
      piece.transform().SetLocalPosition({0.4f * static_cast<float>(i % 3 - 1), 0.4f * static_cast<float>(i / 9), 0.4f * static_cast<float>(i / 3 % 3 - 1)});
      piece.Add<Engine::Render::MeshRenderer>().color = model.colour;
      piece.Add<Engine::Physics::BoxCollider>().size = glm::vec3(0.35f);
      piece.Add<Toys::ToyPart>();
    }
  }

  Toys::MergedToySpawner& Road() { return *Engine::FindOfType<Toys::MergedToySpawner>(); }
  Toys::ToyShredZone& Zone() { return *Engine::FindOfType<Toys::ToyShredZone>(); }

  // One merge of the kind at the merge point; steps until its merged toy exists.
  Engine::SceneObject* Merge(glm::quat rotation = glm::quat(1, 0, 0, 0)) {
    std::size_t before = Made().size();
    Road().Spawn(*kind, MergePoint(), rotation);
    harness.StepUntil([&] { return Made().size() > before; }, 10);
    return Made().size() > before ? Made().back().Get() : nullptr;
  }
  const std::vector<Engine::ObjectRef<Engine::SceneObject>>& Made() { return Road().MergedToys({MergedKey}); }
  glm::vec3 MergePoint() { return Engine::FindNamed("MergePoint")->transform().Position(); }

  // A merged toy of the fixture model far from every volume, at rest, so
  // that only the calls of a test reach the shredder's handlers.
  Engine::SceneObject& LoneToy(MergedModel model = {}) {
    auto& blueprint = Engine::SceneObject::CreateTemplate("LoneMergedToy");
    FillMergedModel(blueprint, model, kind);
    auto& toy = Engine::Instantiate(blueprint, glm::vec3(30, 5, 30), glm::quat(1, 0, 0, 0));
    harness.StepFrames(1);
    return toy;
  }
  static std::vector<Engine::SceneObject*> Pieces(Engine::SceneObject& toy) {
    std::vector<Engine::SceneObject*> pieces;
    for (auto* child : toy.transform().Children()) pieces.push_back(&child->Owner());
    return pieces;
  }
  static Engine::Physics::Collider& ColliderOf(Engine::SceneObject& piece) { return *piece.Get<Engine::Physics::Collider>(); }

  int PlayedCount(const std::string& clip) {
    const auto& played = Engine::Audio::AudioOutput::Current().Played();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const auto& sound) { return sound.clip == clip; }));
  }
  int Count(const char* name) {
    int count = 0;
    Engine::VisitObjects(false, [&](Engine::SceneObject& object) {
      count += object.Name() == name ? 1 : 0;
      return true;
    });
    return count;
  }

  Toys::ToyMetadata* kind = nullptr;
};

}  // namespace Vessik::Testing
