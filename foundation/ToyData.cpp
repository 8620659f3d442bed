/*
 * Writes and reads one toy record. The fields carry no names in the payload, so both methods must
 * keep the same order, and changing it would misread files already saved.
 */
#include "foundation/ToyData.h"

namespace Vessik::Data {

void ToyData::Write(Engine::BinaryWriter& writer) const {
  writer.WriteString(toyId);
  writer.WriteSingle(toyPositionX);
  writer.WriteSingle(toyPositionY);
  writer.WriteSingle(toyPositionZ);
}

ToyData ToyData::Read(Engine::BinaryReader& reader) {
  ToyData data;
  data.toyId = reader.ReadString();
  data.toyPositionX = reader.ReadSingle();
  data.toyPositionY = reader.ReadSingle();
  data.toyPositionZ = reader.ReadSingle();
  return data;
}

}  // namespace Vessik::Data
