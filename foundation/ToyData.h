#pragma once
// One toy of a saved board: its kind and its world position when saved.
// Payload record: text toyId, then float x, y, z.
#include <string>

#include <glm/vec3.hpp>

#include "platform/storage/BinaryReader.h"
#include "platform/storage/BinaryWriter.h"

namespace Vessik::Data {

struct ToyData {
  std::string toyId;
  float toyPositionX = 0;
  float toyPositionY = 0;
  float toyPositionZ = 0;

  glm::vec3 Position() const { return {toyPositionX, toyPositionY, toyPositionZ}; }
  void Write(Engine::BinaryWriter& writer) const;
  static ToyData Read(Engine::BinaryReader& reader);
};

}  // namespace Vessik::Data
