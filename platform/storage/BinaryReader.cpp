/*
 * Decodes values from a span by moving one position forward. Apart from the length bytes of a
 * text, all reads go through Take, which checks the bounds before it moves. Reads of several steps
 * remember their start and restore it before an exception leaves them.
 */
#include "platform/storage/BinaryReader.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Vessik::Engine {

namespace {
// The low 62 bits of a stored date are its ticks; the two above them tell its kind.
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;
}

bool BinaryReader::ReadBoolean() { return Take(1)[0] != 0; }

std::int32_t BinaryReader::ReadInt32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLittleEndian(4))); }

std::int64_t BinaryReader::ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian(8)); }

std::uint64_t BinaryReader::ReadUInt64() { return ReadLittleEndian(8); }

float BinaryReader::ReadSingle() { return std::bit_cast<float>(static_cast<std::uint32_t>(ReadLittleEndian(4))); }

std::string BinaryReader::ReadString() {
  std::size_t start = position;
  std::uint32_t length = 0;
  // Each byte carries seven bits, lowest first, and its high bit says that more follow: 0xAC 0x02
  // gives 44 + (2 << 7) = 300.
  for (int shift = 0;; shift += 7) {
    if (position >= bytes.size()) {
      position = start;
      throw std::out_of_range("Unable to read beyond the end of the payload");
    }
    std::uint8_t part = bytes[position++];
    // The fifth byte holds bits 28 to 31 and ends the length: more bits or bytes are malformed.
    if (shift == 28 && part > 0x0F) {
      position = start;
      throw std::runtime_error("Too many bytes in what should have been a 7-bit encoded text length");
    }
    length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
    if ((part & 0x80) == 0) break;
  }
  if (length > 0x7FFFFFFF) {
    position = start;
    throw std::runtime_error("A text length is negative");
  }
  try {
    // Take checks the length before the string is made, so an absurd one allocates nothing.
    auto text = Take(length);
    return std::string(text.begin(), text.end());
  } catch (...) {
    position = start;
    throw;
  }
}

DateTime BinaryReader::ReadDateTime() {
  std::size_t start = position;
  std::int64_t binary = ReadInt64();
  try {
    return FromBinary(binary);
  } catch (...) {
    // ReadInt64 has already moved past the eight bytes.
    position = start;
    throw;
  }
}

std::span<const std::uint8_t> BinaryReader::ReadAtMost(std::size_t count) { return Take(std::min(count, Remaining())); }

DateTime BinaryReader::FromBinary(std::int64_t binary) {
  auto raw = static_cast<std::uint64_t>(binary);
  auto ticks = static_cast<std::int64_t>(raw & TicksMask);
  if (ticks > DateTime::MaxTicks) throw std::runtime_error("A stored date is out of range");
  switch (raw >> 62) {
    case 0: return DateTime(ticks, DateTimeKind::Unspecified);
    case 1: return DateTime(ticks, DateTimeKind::Utc);
    // Kinds 2 and 3 both mean a local time, stored as UTC ticks.
    default: return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
  }
}

std::span<const std::uint8_t> BinaryReader::Take(std::size_t count) {
  // Comparing with what remains avoids position + count, which could overflow.
  if (count > Remaining()) throw std::out_of_range("Unable to read beyond the end of the payload");
  auto taken = bytes.subspan(position, count);
  position += count;
  return taken;
}

std::uint64_t BinaryReader::ReadLittleEndian(int byteCount) {
  auto taken = Take(static_cast<std::size_t>(byteCount));
  std::uint64_t value = 0;
  // Widening comes before the shift, which reaches 56 bits for an eight-byte value.
  for (int i = 0; i < byteCount; ++i) value |= static_cast<std::uint64_t>(taken[i]) << (8 * i);
  return value;
}

}  // namespace Vessik::Engine
