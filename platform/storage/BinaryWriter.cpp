/*
 * Appends values to a growing buffer in the layout BinaryReader expects. No types or names are
 * stored, so values must be read in the order and with the types they were written. Shifts put the
 * lowest byte first, whatever the machine's own byte order.
 */
#include "platform/storage/BinaryWriter.h"

#include <bit>
#include <cstring>

namespace Vessik::Engine {

void BinaryWriter::WriteBoolean(bool value) { data.push_back(value ? 1 : 0); }

void BinaryWriter::WriteInt32(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value), 4); }

void BinaryWriter::WriteInt64(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value), 8); }

void BinaryWriter::WriteUInt64(std::uint64_t value) { WriteLittleEndian(value, 8); }

void BinaryWriter::WriteSingle(float value) { WriteLittleEndian(std::bit_cast<std::uint32_t>(value), 4); }

void BinaryWriter::WriteString(std::string_view utf8) {
  // A length of 300 goes out as 0xAC, its low seven bits with the continue bit, then 0x02. An
  // empty text is a single zero byte.
  for (std::uint32_t length = static_cast<std::uint32_t>(utf8.size());; length >>= 7) {
    if (length < 0x80) {
      data.push_back(static_cast<std::uint8_t>(length));
      break;
    }
    data.push_back(static_cast<std::uint8_t>(length | 0x80));
  }
  data.insert(data.end(), utf8.begin(), utf8.end());
}

void BinaryWriter::WriteDateTime(DateTime value) { WriteInt64(ToBinary(value)); }

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) { data.insert(data.end(), bytes.begin(), bytes.end()); }

std::int64_t BinaryWriter::ToBinary(DateTime value) {
  std::uint64_t ticks = static_cast<std::uint64_t>(value.Ticks());
  // Local ticks are stored as UTC, so the moment survives a change of time zone.
  if (value.Kind() == DateTimeKind::Local) ticks = static_cast<std::uint64_t>(value.ToUniversalTime().Ticks());
  // The reader depends on the numeric values of DateTimeKind, so they must not change.
  return static_cast<std::int64_t>(ticks | (static_cast<std::uint64_t>(value.Kind()) << 62));
}

void BinaryWriter::WriteLittleEndian(std::uint64_t value, int byteCount) {
  for (int i = 0; i < byteCount; ++i) data.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace Vessik::Engine
