#pragma once
// What is on screen now, as the bot's finger sees it: the open popups from
// the top down, the loaded scenes, the buttons a finger can touch (active,
// interactable, whole, and the first thing under their centre), and the
// level's state. A toy's touch point is looked up only when the bot wants one.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Testing::Bot {

struct TouchableButton {
  std::string name;
  glm::vec2 point{0.0f};  // screen pixels
};

struct Screen {
  std::vector<std::string> popups;  // open popups' keys, the top one first
  std::vector<std::string> scenes;  // loaded scenes, in load order
  std::vector<TouchableButton> buttons;
  bool inLevel = false;      // a level controller is running
  bool blocked = false;      // the level's touch blocker is up
  bool paused = false;       // the game is paused (time scale 0)
  int boardToys = 0;         // live toys not in the rack
  int rackToys = 0;
  int level = 0;
  int lives = 0;

  bool IsOpen(const std::string& popup) const;
  const TouchableButton* Button(const std::string& name) const;
  // One line for the journal.
  std::string Summary() const;
  // What the player could tell apart between two looks, without the clocks
  // and positions that change on their own: the same signature for many
  // steps means no way on.
  std::string Signature() const;
};

Screen LookAtScreen();

// Where a finger touches `toy` first, or nothing when no point of it is the
// first thing under a finger (covered by another toy or by the interface).
std::optional<glm::vec2> TouchPointOf(Engine::SceneObject& toy);

}  // namespace Vessik::Testing::Bot
