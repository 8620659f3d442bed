#pragma once
// Builds a stored payload in memory. The encoding, shared by every stored
// asset: fields one after another with no names, counts, alignment or end
// marker; little-endian; Booleans 1 byte (1 or 0); 32- and 64-bit integers in
// two's complement; 32-bit floats as IEEE 754 binary32; texts as their UTF-8
// byte count in 7-bit groups (least significant first, high bit on every byte
// but the last) followed by the bytes; dates as one 64-bit integer in the
// binary date form (ticks in bits 0-61, kind in bits 62-63; a local time is
// stored with the ticks of the same instant in UTC).
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/engine/DateTime.h"
#include "platform/storage/Bytes.h"

namespace Vessik::Engine {

class BinaryWriter {
 public:
  void WriteBoolean(bool value);
  void WriteInt32(std::int32_t value);
  void WriteInt64(std::int64_t value);
  void WriteUInt64(std::uint64_t value);
  void WriteSingle(float value);
  void WriteString(std::string_view utf8);
  void WriteDateTime(DateTime value);
  void WriteBytes(std::span<const std::uint8_t> bytes);

  const Bytes& Data() const { return data; }

  // The 64-bit binary date form of `value`.
  static std::int64_t ToBinary(DateTime value);

 private:
  void WriteLittleEndian(std::uint64_t value, int byteCount);

  Bytes data;
};

}  // namespace Vessik::Engine
