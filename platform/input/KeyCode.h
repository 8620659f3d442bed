#pragma once
// The keys the game reads. Escape is the device's back key.
namespace Vessik::Engine {

enum class KeyCode { Escape };

}  // namespace Vessik::Engine
