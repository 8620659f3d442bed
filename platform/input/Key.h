#pragma once
// The keys the game reads. Back is the device's back key (Escape on a desktop).
namespace Vessik::Engine {

enum class Key { Back };
inline constexpr int KeyCount = 1;

}  // namespace Vessik::Engine
