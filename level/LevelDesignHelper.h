#pragma once
// A helper type of the level designers' tools, without behaviour.
namespace Vessik::Levels {

class LevelDesignHelper {};

}  // namespace Vessik::Levels
