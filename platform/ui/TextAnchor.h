#pragma once
// Where content sits in a rectangle: texts within their rectangle, children
// within a layout group.
namespace Vessik::Engine::Widgets {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

}  // namespace Vessik::Engine::Widgets
