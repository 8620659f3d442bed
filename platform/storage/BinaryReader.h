#pragma once
// Reads a stored payload in the encoding of BinaryWriter. Reading past the end
// throws std::out_of_range; a malformed text length or date throws
// std::runtime_error. A failed read consumes nothing more.
#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/DateTime.h"

namespace Vessik::Engine {

class BinaryReader {
 public:
  // `bytes` must outlive the reader.
  explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

  bool ReadBoolean();  // any non-zero byte is true
  std::int32_t ReadInt32();
  std::int64_t ReadInt64();
  std::uint64_t ReadUInt64();
  float ReadSingle();
  std::string ReadString();
  DateTime ReadDateTime();  // a local time comes back in the current time zone
  // Up to `count` bytes: fewer when the payload ends first.
  std::span<const std::uint8_t> ReadAtMost(std::size_t count);

  std::size_t Remaining() const { return bytes.size() - position; }

  // The date of a 64-bit binary date form.
  static DateTime FromBinary(std::int64_t binary);

 private:
  std::span<const std::uint8_t> Take(std::size_t count);
  std::uint64_t ReadLittleEndian(int byteCount);

  std::span<const std::uint8_t> bytes;
  std::size_t position = 0;
};

}  // namespace Vessik::Engine
