#pragma once
// An RGBA colour with components in [0, 1], and its hue-saturation-value form.
#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

namespace Vessik::Engine {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From bytes 0 to 255.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  // Hue, saturation and value in [0, 1]; alpha 1.
  static Color FromHsv(float hue, float saturation, float value);
  static void ToHsv(const Color& color, float& hue, float& saturation, float& value);
  static Color Lerp(const Color& from, const Color& to, float t);  // t clamped to [0, 1]
  // "RRGGBB" or "RRGGBBAA" (no prefix): red, green and blue from the first six
  // digits, alpha from the next two when there are exactly eight; none when
  // they are not hexadecimal digits.
  static std::optional<Color> FromHex(std::string_view digits);

  glm::vec4 ToVec4() const { return {r, g, b, a}; }
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace Vessik::Engine
