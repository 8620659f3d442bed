#pragma once
// The platform modules every game has, made by the Game's constructor in this
// order, so the order of their work within a frame phase never depends on
// which was asked for first:
//   1. screen;
//   2. input (takes the frame's input at the start of the input phase);
//   3. asset addressing (completes the loads and instantiations asked for in
//      earlier frames, so new toys take part in the rest of the frame);
//   4. collision layers and the physics world (in the input phase it writes
//      the poses of extrapolating bodies, so the pointer is routed against
//      what is drawn);
//   5. pointer router and its ray casters (route the pointer, last in the
//      input phase);
//   6. tweens;
//   7. audio output;
//   8. save writer (logs in the input phase what its thread reported).
// They end after every scene object, newest first. Other modules (registries,
// canvases, fonts, services) are made on first use: none of them works in a phase.
namespace Vessik::Engine {

class Game;

void MakePlatformModules(Game& game);

}  // namespace Vessik::Engine
