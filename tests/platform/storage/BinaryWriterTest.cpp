/*
 * Compares the writer's output with byte sequences worked out by hand, so a change to the stored
 * format shows up even if the reader changes along with it. Numbers are little-endian, text is a
 * length followed by its bytes, and a date is one 64-bit number. Each case gets a new writer,
 * since Data() holds everything written so far.
 */
#include "platform/storage/BinaryWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Vessik::Engine {
namespace {

struct EncodingCase {
  const char* what;
  std::function<void(BinaryWriter&)> write;
  Bytes expected;
};

TEST(BinaryWriterTest, EncodesEveryKindLittleEndianWithoutNamesOrPadding) {
  // 1.0f has the bits 0x3F800000, hence 3F comes last. The text length counts bytes, so a single
  // two-byte character has length 2.
  const EncodingCase cases[] = {
      {"true", [](BinaryWriter& w) { w.WriteBoolean(true); }, {0x01}},
      {"false", [](BinaryWriter& w) { w.WriteBoolean(false); }, {0x00}},
      {"int32 -2", [](BinaryWriter& w) { w.WriteInt32(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
      {"int32 0x01020304", [](BinaryWriter& w) { w.WriteInt32(0x01020304); }, {0x04, 0x03, 0x02, 0x01}},
      {"int64 1", [](BinaryWriter& w) { w.WriteInt64(1); }, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"uint64 max", [](BinaryWriter& w) { w.WriteUInt64(~0ull); }, Bytes(8, 0xFF)},
      {"float 1", [](BinaryWriter& w) { w.WriteSingle(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
      {"empty text", [](BinaryWriter& w) { w.WriteString(""); }, {0x00}},
      {"two-byte character", [](BinaryWriter& w) { w.WriteString("\xC3\xA9"); }, {0x02, 0xC3, 0xA9}},
      {"fields in order", [](BinaryWriter& w) { w.WriteBoolean(true); w.WriteInt32(7); w.WriteString("a"); },
       {0x01, 0x07, 0x00, 0x00, 0x00, 0x01, 'a'}},
  };
  for (const auto& c : cases) {
    BinaryWriter writer;
    c.write(writer);
    EXPECT_EQ(writer.Data(), c.expected) << c.what;
  }
}

TEST(BinaryWriterTest, TextLengthTakesSevenBitsPerByteLowGroupFirst) {
  BinaryWriter writer;
  writer.WriteString(std::string(200, 'x'));
  ASSERT_EQ(writer.Data().size(), 202u);
  // The low seven bits of 200 are 0x48; with 0x80 added to say that more follows they give 0xC8,
  // and the remaining 1 ends the length.
  EXPECT_EQ(writer.Data()[0], 0xC8);  // 200 = 0b1'1001000
  EXPECT_EQ(writer.Data()[1], 0x01);

  BinaryWriter longer;
  longer.WriteString(std::string(20000, 'y'));  // 20000 = 0b1'0011100'0100000
  EXPECT_EQ(Bytes(longer.Data().begin(), longer.Data().begin() + 3), (Bytes{0xA0, 0x9C, 0x01}));
}

TEST(BinaryWriterTest, DatesKeepTheirKindInTheTopBitsAndLocalTimesTheirUtcInstant) {
  DateTime utc = DateTime::FromParts(2026, 3, 14, 9, 30, 0, DateTimeKind::Utc);
  EXPECT_EQ(BinaryWriter::ToBinary(utc), utc.Ticks() | (std::int64_t{1} << 62));
  DateTime plain(utc.Ticks(), DateTimeKind::Unspecified);
  EXPECT_EQ(BinaryWriter::ToBinary(plain), utc.Ticks());
  DateTime local = utc.ToLocalTime();
  // Kind 2 in the top two bits sets the sign bit, so both sides are compared unsigned. The ticks
  // are the UTC ones, whatever zone the machine is in.
  EXPECT_EQ(static_cast<std::uint64_t>(BinaryWriter::ToBinary(local)),
            static_cast<std::uint64_t>(utc.Ticks()) | (std::uint64_t{2} << 62));
}

}  // namespace
}  // namespace Vessik::Engine
