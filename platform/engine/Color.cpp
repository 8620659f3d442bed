/*
 * Converts colours to and from hue, saturation and value, reads hexadecimal digits and blends.
 * Both hue conversions split the circle into the same six sectors, so they undo each other.
 */
#include "platform/engine/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Vessik::Engine {

Color Color::FromHsv(float hue, float saturation, float value) {
  // Whole turns drop out: 1.25 and -0.75 both give h = 1.5, sector 1. A tiny negative hue can
  // round up to 6, which the remainder brings back to sector 0.
  float h = (hue - std::floor(hue)) * 6.0f;
  int sector = static_cast<int>(h) % 6;
  float f = h - std::floor(h);
  float p = value * (1 - saturation);
  float q = value * (1 - saturation * f);
  float t = value * (1 - saturation * (1 - f));
  switch (sector) {
    case 0: return {value, t, p};
    case 1: return {q, value, p};
    case 2: return {p, value, t};
    case 3: return {p, q, value};
    case 4: return {t, p, value};
    default: return {value, p, q};
  }
}

void Color::ToHsv(const Color& color, float& hue, float& saturation, float& value) {
  float maximum = std::max({color.r, color.g, color.b});
  float minimum = std::min({color.r, color.g, color.b});
  float delta = maximum - minimum;
  value = maximum;
  saturation = maximum > 0 ? delta / maximum : 0;
  // Greys have no hue, and returning here avoids dividing by zero.
  if (delta <= 0) {
    hue = 0;
    return;
  }
  if (maximum == color.r) {
    hue = (color.g - color.b) / delta;
  } else if (maximum == color.g) {
    // For (0.5, 1, 0) this gives 2 - 0.5 = 1.5, a hue of 0.25.
    hue = 2 + (color.b - color.r) / delta;
  } else {
    hue = 4 + (color.r - color.g) / delta;
  }
  hue /= 6;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.083, wrapped to 0.917.
  if (hue < 0) hue += 1;
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

std::optional<Color> Color::FromHex(std::string_view digits) {
  if (digits.size() < 6) return std::nullopt;
  int bytes[4] = {0, 0, 0, 255};
  std::size_t count = digits.size() == 8 ? 4 : 3;
  for (std::size_t i = 0; i < count; ++i) {
    unsigned value = 0;  // unsigned: a sign is not a hexadecimal digit
    const char* first = digits.data() + i * 2;
    auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // Parsing stops at the first bad character without an error, so "F-" is caught only by the end
    // position.
    if (error != std::errc() || end != first + 2) return std::nullopt;
    bytes[i] = static_cast<int>(value);
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace Vessik::Engine
