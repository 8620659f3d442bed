#pragma once
// The keys the game reads. Escape is the device's back key.
namespace Vessik::Engine {

enum class KeyCode { Escape };
inline constexpr int KeyCodeCount = 1;

}  // namespace Vessik::Engine
