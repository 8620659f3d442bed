/*
 * Builds drawings from JSON text, paints them to RGBA bytes and checks single pixels, then checks
 * that faulty JSON is refused with a message. Painting tests go through Read, which reports a
 * parse error as a test failure, and then look up bytes by pixel offset. The refusal tests call
 * Drawing::FromJson directly, because they need the empty result and the error text themselves.
 */
#include "platform/render/Drawing.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace Vessik::Engine::Render {
namespace {

// The painted alpha at pixel (x, y), 0 to 255.
int AlphaAt(const Drawing& drawing, const std::vector<std::uint8_t>& pixels, int x, int y) {
  // Pixels lie row by row, four bytes each with alpha last. In a drawing 100 wide, pixel (1, 2)
  // has its alpha at (2 * 100 + 1) * 4 + 3 = 807.
  return pixels[(static_cast<std::size_t>(y) * drawing.size.x + x) * 4 + 3];
}

// A refused drawing fails the test but still returns an empty Drawing, so the caller runs on and
// must not count on its size.
Drawing Read(const std::string& text) {
  std::string error;
  auto drawing = Drawing::FromJson(nlohmann::json::parse(text), error);
  EXPECT_TRUE(drawing) << error;
  return drawing ? *drawing : Drawing{};
}

struct ShapeCase {
  const char* name;
  const char* shape;  // one shape in a 100 × 100 drawing
  int insideX, insideY, outsideX, outsideY;
};

// GoogleTest finds this by its name and signature and prints a failing case by name instead of as
// raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Exact 255 and 0 leave no room for a softened edge, so both points of a case must lie well clear
// of the outline.
TEST_P(ShapeTest, CoversItsInsideAndNothingOutside) {
  const auto& c = GetParam();
  Drawing drawing = Read(std::string(R"({"size": [100, 100], "shapes": [)") + c.shape + "]}");
  auto pixels = drawing.Paint();
  EXPECT_EQ(AlphaAt(drawing, pixels, c.insideX, c.insideY), 255);
  EXPECT_EQ(AlphaAt(drawing, pixels, c.outsideX, c.outsideY), 0);
}

// Outside points are picked close enough to catch a wrong shape. The star's (80, 20) is about 42
// from the centre, within the radius of 45 but between two points. The box's (2, 2) is about 40
// from the corner's centre at (30, 30), beyond its radius of 30. The arc from 0 to 180 has to
// cover the right side and leave the left side empty.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{"RoundedBoxCorner", R"({"shape": "box", "box": [0, 0, 100, 100], "radius": 30})", 50, 50, 2, 2},
        ShapeCase{"Circle", R"({"shape": "circle", "center": [50, 50], "radius": 40})", 50, 50, 95, 50},
        ShapeCase{"RingHole", R"({"shape": "ring", "center": [50, 50], "radius": 40, "width": 10})", 50, 10, 50, 50},
        ShapeCase{"StarBetweenPoints",
                  R"({"shape": "star", "center": [50, 50], "radius": 45, "inner": 0.4, "points": 5})", 50, 8, 80, 20},
        ShapeCase{"HeartDip", R"({"shape": "heart", "center": [50, 50], "radius": 45})", 50, 60, 50, 12},
        ShapeCase{"Triangle", R"({"shape": "polygon", "points": [[10, 90], [50, 10], [90, 90]]})", 50, 70, 15, 20},
        ShapeCase{"Line", R"({"shape": "line", "points": [[10, 10], [90, 90]], "width": 10})", 50, 50, 80, 20},
        ShapeCase{"ArcGap", R"({"shape": "arc", "center": [50, 50], "radius": 40, "width": 10, "from": 0, "to": 180})",
                  90, 50, 10, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawingTest, LaterShapesLieOnTopAndErasingCutsThrough) {
  Drawing drawing = Read(R"({"size": [60, 20], "shapes": [
    {"shape": "box", "box": [0, 0, 60, 20], "color": "FF0000"},
    {"shape": "box", "box": [20, 0, 20, 20], "color": "0000FF80"},
    {"shape": "box", "box": [40, 0, 20, 20], "erase": true}]})");
  auto pixels = drawing.Paint();
  // There is no row term in the offset, so this reads the top row only.
  auto at = [&](int x) { return std::vector<int>(pixels.begin() + x * 4, pixels.begin() + x * 4 + 4); };
  EXPECT_EQ(at(10), (std::vector<int>{255, 0, 0, 255}));
  // Alpha 80 hex is 128 of 255, so red keeps 255 * 127 / 255 = 127 and blue adds 128, while the
  // opaque base keeps alpha at 255.
  EXPECT_EQ(at(30), (std::vector<int>{127, 0, 128, 255}));  // half blue over red, premultiplied
  EXPECT_EQ(at(50), (std::vector<int>{0, 0, 0, 0}));
}

TEST(DrawingTest, OutlinesLieInsideTheEdgeAndShadeBlendsDownwards) {
  Drawing drawing = Read(R"({"size": [40, 40], "shapes": [
    {"shape": "box", "box": [0, 0, 40, 40], "color": "FFFFFF", "shade": "000000", "outline": "00FF00", "outlineWidth": 4}]})");
  auto pixels = drawing.Paint();
  // Offset 1 is the green byte and 0 the red one; the 40 is the width of this drawing and must
  // change with it.
  auto green = [&](int x, int y) { return pixels[(y * 40 + x) * 4 + 1]; };
  auto red = [&](int x, int y) { return pixels[(y * 40 + x) * 4]; };
  EXPECT_EQ(green(20, 1), 255);
  EXPECT_EQ(red(20, 1), 0);
  // The outline takes rows 0 to 3 and 36 to 39, so rows 6 and 33 show the fill. An even blend over
  // 40 rows gives red of about 213 and 41 there, within the limits.
  EXPECT_GT(red(20, 6), 200);   // near the top: white
  EXPECT_LT(red(20, 33), 50);   // near the bottom: black
}

TEST(DrawingTest, BadDrawingsSayWhatIsWrong) {
  // Each text is well-formed JSON, as parse would throw otherwise, so the refusal comes from the
  // drawing's content: a missing or zero size, no shapes, an unknown shape, a colour that is not
  // hex, a box of two numbers.
  for (const char* text : {R"({"shapes": []})", R"({"size": [0, 10], "shapes": []})", R"({"size": [10, 10]})",
                           R"({"size": [10, 10], "shapes": [{"shape": "blob"}]})",
                           R"({"size": [10, 10], "shapes": [{"shape": "circle", "color": "red"}]})",
                           R"({"size": [10, 10], "shapes": [{"shape": "box", "box": [0, 0]}]})"}) {
    std::string error;
    EXPECT_FALSE(Drawing::FromJson(nlohmann::json::parse(text), error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(DrawingTest, NumbersOutOfTheirRangeNameTheirFieldAndLeaveTheDrawingOut) {
  std::string manyCorners = "[";
  // The coordinates stay between 0 and 89, so only the number of corners can be at fault.
  for (int i = 0; i < 2000; ++i) manyCorners += (i ? ",[" : "[") + std::to_string(i % 90) + ", 5]";
  manyCorners += "]";
  struct Case {
    std::string shape, field;
  };
  // 2147483647 is the largest 32-bit int, so any arithmetic on it before the range check would
  // overflow. 1e39 fits a double but not a float, and -3e9 lies below the 32-bit int range.
  for (const Case& bad : {Case{R"("shape": "star", "center": [5, 5], "radius": 4, "points": 1000000)", "'points'"},
                          Case{R"("shape": "star", "center": [5, 5], "radius": 4, "points": 2147483647)", "'points'"},
                          Case{R"("shape": "star", "center": [5, 5], "radius": 4, "points": 2.5)", "'points'"},
                          Case{R"("shape": "polygon", "points": [[0, 0], [1e39, 0], [5, 9]])", "'points'"},
                          Case{R"("shape": "polygon", "points": )" + manyCorners, "'points'"},
                          Case{R"("shape": "box", "box": [0, 0, 1e39, 10])", "'box'"},
                          Case{R"("shape": "circle", "center": [-3e9, 0], "radius": 4)", "'center'"},
                          Case{R"("shape": "ring", "center": [5, 5], "radius": 1e300, "width": 2)", "'radius'"}}) {
    // Each case holds bare fields without braces; they are closed here with a valid size and
    // colour, so the named field is the only thing wrong.
    std::string text = R"({"size": [10, 10], "shapes": [{)" + bad.shape + R"(, "color": "FFFFFF"}]})";
    std::string error;
    EXPECT_FALSE(Drawing::FromJson(nlohmann::json::parse(text), error)) << bad.shape;
    EXPECT_NE(error.find(bad.field), std::string::npos) << error;
  }
  for (const char* size : {"[1e30, 10]", "[10, -1e30]", "[10.5, 10]"}) {
    std::string error;
    EXPECT_FALSE(Drawing::FromJson(nlohmann::json::parse(std::string(R"({"size": )") + size + R"(, "shapes": []})"), error))
        << size;
  }
  // Guards the other side of the limit: 64 points must still be accepted, which Read checks.
  Read(R"({"size": [10, 10], "shapes": [{"shape": "star", "center": [5, 5], "radius": 4, "points": 64}]})");
}

}  // namespace
}  // namespace Vessik::Engine::Render
