/*
 * Feeds byte payloads to the reader and checks the values, the bytes left over and the errors.
 * Round trips start from BinaryWriter, which holds the two classes to one format, while broken
 * payloads are mostly spelled out by hand. Fields carry no tags, so reads have to follow the order
 * and kinds of the writes. A read that throws leaves the position where it was.
 */
#include "platform/storage/BinaryReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <stdexcept>

#include "platform/storage/BinaryWriter.h"

namespace Vessik::Engine {
namespace {

TEST(BinaryReaderTest, ReadsBackWhatTheWriterWrote) {
  DateTime utc = DateTime::FromParts(2025, 12, 31, 23, 59, 59, DateTimeKind::Utc);
  BinaryWriter writer;
  writer.WriteBoolean(true);
  writer.WriteInt32(-123456);
  writer.WriteInt64(-9'000'000'000'000LL);
  writer.WriteUInt64(0xFEDCBA9876543210ull);
  writer.WriteSingle(-2.5f);
  // 300 bytes need a two-byte length prefix, so the read has to join both length bytes.
  writer.WriteString(std::string(300, 'q'));
  writer.WriteString("");
  writer.WriteDateTime(utc);

  BinaryReader reader(writer.Data());
  EXPECT_TRUE(reader.ReadBoolean());
  EXPECT_EQ(reader.ReadInt32(), -123456);
  EXPECT_EQ(reader.ReadInt64(), -9'000'000'000'000LL);
  EXPECT_EQ(reader.ReadUInt64(), 0xFEDCBA9876543210ull);
  EXPECT_EQ(reader.ReadSingle(), -2.5f);
  EXPECT_EQ(reader.ReadString(), std::string(300, 'q'));
  EXPECT_EQ(reader.ReadString(), "");
  DateTime read = reader.ReadDateTime();
  EXPECT_EQ(read.Ticks(), utc.Ticks());
  EXPECT_EQ(read.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(BinaryReaderTest, AnyNonZeroByteIsTrue) {
  Bytes bytes{0x00, 0x01, 0x02, 0xFF};
  BinaryReader reader(bytes);
  EXPECT_FALSE(reader.ReadBoolean());
  EXPECT_TRUE(reader.ReadBoolean());
  EXPECT_TRUE(reader.ReadBoolean());
  EXPECT_TRUE(reader.ReadBoolean());
}

TEST(BinaryReaderTest, LocalTimeComesBackInTheCurrentTimeZone) {
  const char* previous = std::getenv("TZ");
  // Copied, because setenv may invalidate the pointer from getenv; later the pointer is only
  // tested for null, to tell an unset TZ from an empty one.
  std::string saved = previous ? previous : "";
  ::setenv("TZ", "UTC0", 1);
  ::tzset();
  DateTime local = DateTime::FromParts(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime();
  BinaryWriter writer;
  writer.WriteDateTime(local);

  ::setenv("TZ", "XYZ-3", 1);  // three hours east of UTC
  ::tzset();
  BinaryReader reader(writer.Data());
  DateTime read = reader.ReadDateTime();
  EXPECT_EQ(read.Kind(), DateTimeKind::Local);
  // The stored value is the instant 12:00 UTC, which reads 15:00 three hours further east.
  EXPECT_EQ(read.Hour(), 15);

  if (previous) ::setenv("TZ", saved.c_str(), 1); else ::unsetenv("TZ");
  ::tzset();
}

TEST(BinaryReaderTest, ShortOrMalformedPayloadsThrowAndConsumeNothing) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::function<void(BinaryReader&)> read;
    bool outOfRange;
  };
  BinaryWriter badDate;
  // Bit 62 marks the date as UTC, and the ticks are one more than a date can hold.
  badDate.WriteInt64((std::int64_t{1} << 62) | (DateTime::MaxTicks + 1));
  // outOfRange marks payloads that end too early; the others are invalid in themselves. In the
  // length with bits past bit 31, the fifth byte 0x10 lands on bit 32 while the low bits say 1, so
  // a reader that dropped the high bits would accept 'a'. In the last length, 0x08 shifted by 28
  // is 2^31, one more than a signed 32-bit length allows.
  const Case cases[] = {
      {"empty boolean", {}, [](BinaryReader& r) { r.ReadBoolean(); }, true},
      {"three bytes of an int32", {1, 2, 3}, [](BinaryReader& r) { r.ReadInt32(); }, true},
      {"seven bytes of an int64", Bytes(7, 0), [](BinaryReader& r) { r.ReadInt64(); }, true},
      {"text longer than the payload", {0x05, 'a', 'b'}, [](BinaryReader& r) { r.ReadString(); }, true},
      {"text length cut off", {0x80}, [](BinaryReader& r) { r.ReadString(); }, true},
      {"text length of six bytes", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, [](BinaryReader& r) { r.ReadString(); }, false},
      {"text length with bits past bit 31", {0x81, 0x80, 0x80, 0x80, 0x10, 'a'}, [](BinaryReader& r) { r.ReadString(); }, false},
      {"text length of 2^31", {0x80, 0x80, 0x80, 0x80, 0x08, 'a'}, [](BinaryReader& r) { r.ReadString(); }, false},
      {"date past the last tick", badDate.Data(), [](BinaryReader& r) { r.ReadDateTime(); }, false},
  };
  for (const auto& c : cases) {
    BinaryReader reader(c.bytes);
    if (c.outOfRange) {
      // out_of_range is a logic_error, not a runtime_error, so neither branch can pass on the
      // other's exception.
      EXPECT_THROW(c.read(reader), std::out_of_range) << c.what;
    } else {
      EXPECT_THROW(c.read(reader), std::runtime_error) << c.what;
    }
    EXPECT_EQ(reader.Remaining(), c.bytes.size()) << c.what;
  }
}

TEST(BinaryReaderTest, ReadAtMostStopsAtTheEnd) {
  Bytes bytes{1, 2, 3};
  BinaryReader reader(bytes);
  EXPECT_EQ(reader.ReadAtMost(2).size(), 2u);
  // Only one byte is left of the five asked for; after that an empty result, not an exception,
  // marks the end.
  EXPECT_EQ(reader.ReadAtMost(5).size(), 1u);
  EXPECT_EQ(reader.ReadAtMost(5).size(), 0u);
}

}  // namespace
}  // namespace Vessik::Engine
