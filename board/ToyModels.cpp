/*
 * Turns a JSON table into ToyModel values and, on request, into complete toy templates. ReadFields
 * fills the map, OnEnabled registers one loader per entry, and a loader later calls FillTemplate,
 * so the table must be read before the asset is enabled.
 */
#include "board/ToyModels.h"

#include "board/Toy.h"
#include "board/ToyMeshBuilder.h"
#include "board/ToyMetadata.h"
#include "board/ToyMovement.h"
#include "board/ToyPicker.h"
#include "board/ToyPhysics.h"
#include "platform/addressing/AssetAddressing.h"
#include "platform/engine/Game.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"

namespace Vessik::Toys {

namespace {

// A missing key yields the fallback, but a malformed colour throws, and ReadFields then skips the
// whole model.
Engine::Color ReadColor(const nlohmann::json& values, const char* key, Engine::Color fallback) {
  if (!values.contains(key)) return fallback;
  auto color = Engine::Color::FromHex(values.at(key).get<std::string>());
  if (!color) throw std::invalid_argument(std::string(key) + " is not RRGGBB");
  return *color;
}

// Only "shape" is required; other absent values keep their defaults. Bad values are reported by
// throwing.
ToyModel ReadModel(const nlohmann::json& values) {
  ToyModel model;
  auto shape = ParseToyShape(values.at("shape").get<std::string>());
  if (!shape) throw std::invalid_argument("unknown shape " + values.at("shape").get<std::string>());
  model.shape = *shape;
  auto size = values.value("size", std::vector<float>{1, 1, 1});
  if (size.size() != 3) throw std::invalid_argument("size is not three numbers");
  model.size = {size[0], size[1], size[2]};
  model.color = ReadColor(values, "color", model.color);
  // Falls back to the body colour just read, so the order of these two lines matters.
  model.accent = ReadColor(values, "accent", model.color);
  model.scaleValue = values.value("scaleValue", model.scaleValue);
  model.rounding = values.value("rounding", model.rounding);
  model.tube = values.value("tube", model.tube);
  model.points = values.value("points", model.points);
  return model;
}

}  // namespace

void ToyModels::ReadFields(Engine::AssetFields& fields) {
  nlohmann::json table;
  fields("models", table);
  if (!table.is_object()) return;
  for (const auto& [key, values] : table.items()) {
    try {
      // The right side is evaluated first, so a throw adds no half-made entry, and the loop goes
      // on with the next model.
      models[key] = ReadModel(values);
    } catch (const std::exception& failure) {
      Engine::Log::Error("Asset {}: model '{}' is skipped ({})", Name(), key, failure.what());
    }
  }
}

void ToyModels::OnEnabled() {
  auto& addressing = Engine::Addressing::AssetAddressing::Current();
  for (const auto& [key, model] : models) {
    // The loader keeps its own copy of the key but also `this`, so the asset must outlive the
    // registration.
    addressing.AddModel(key, [this, key = key](Engine::SceneObject& toy) { FillTemplate(key, toy); });
  }
}

const ToyModel* ToyModels::Find(const std::string& key) const {
  auto found = models.find(key);
  return found == models.end() ? nullptr : &found->second;
}

// The key must be in the table, or at() throws.
void ToyModels::FillTemplate(const std::string& key, Engine::SceneObject& toy) const {
  const ToyModel& model = models.at(key);
  ToyGeometry geometry = BuildToyGeometry(model);
  toy.SetTag("Toy");
  toy.SetLayer(Engine::Physics::LayerMask::LayerNamed("Toys"));
  auto& kind = toy.Add<Toy>();
  for (auto* metadata : Engine::Game::Current().Assets().FindAll<ToyMetadata>()) {
    // The search does not stop at a match: if several kinds name this model, the last one found is
    // used. With none, the template is still built.
    if (metadata->Toy().key == key) kind.SetMetadata(metadata);
  }
  if (!kind.Metadata()) Engine::Log::Warning("No toy kind names the model {}", key);
  toy.Add<Tavolin::ToyPicker>().scaleValue = model.scaleValue;
  toy.Add<ToyMovement>();
  ToyPhysics::Configure(toy.Add<Engine::Physics::RigidBody>());
  toy.Add<Engine::Physics::MeshCollider>().SetVertices(std::move(geometry.hull));
  toy.Add<Engine::Render::MeshRenderer>().mesh = geometry.mesh;
}

}  // namespace Vessik::Toys
