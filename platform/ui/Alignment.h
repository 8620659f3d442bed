#pragma once
// Where content sits in a rectangle: texts within their rectangle, children
// within a layout group.
namespace Vessik::Engine::Widgets {

enum class Alignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

}  // namespace Vessik::Engine::Widgets
