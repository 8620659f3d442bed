/*
 * Builds the avatar list and keeps the profile, the big picture and the cell markers in step. A
 * cell carries its index and a reference to the popup, so a click returns through AvatarSelector
 * to SelectAvatar(int), which saves the choice, shows it and moves the marker. That index must
 * mean the same position in the profile's avatars and in `spawnedSprites`.
 */
#include "ui/AvatarSelectionPopup.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "ui/AvatarSelector.h"

namespace Vessik::UI {

namespace {
// Null for a cell without children; Mark then leaves that cell alone.
Engine::SceneObject* MarkerOf(const Engine::SceneObject& cell) {
  const auto& children = cell.transform().Children();
  return children.empty() ? nullptr : &children.front()->Owner();
}
}  // namespace

void AvatarSelectionPopup::OnWake() {
  popupController = Owner().Get<PopupController>();
  if (popupController) shownHeard = popupController->PopupShownEnd.Subscribe(*this, [this] { ActivateScroll(); });
}

void AvatarSelectionPopup::OnStart() {
  if (!playerProfile) {
    Engine::Log::Warning("AvatarSelectionPopup on {}: no player profile; no avatar to choose", Owner().Name());
    return;
  }
  // The cells must exist before Mark below, which goes through `spawnedSprites`.
  MakeCells();
  if (auto* chosen = playerProfile->UserAvatar()) {
    SelectAvatar(*chosen);
    if (usernameField) usernameField->SetText(playerProfile->UserName());
    const auto& avatars = playerProfile->PlayerAvatars();
    // Matched by id, because the profile hands over the chosen avatar and not its position.
    Mark([&](std::size_t i) { return avatars[i] && avatars[i]->id == chosen->id; });
  }
  if (content) content->SetOffsetMax({0, 0});
}

void AvatarSelectionPopup::MakeCells() {
  if (!selectionPlayerAvatar || !content) {
    Engine::Log::Warning("AvatarSelectionPopup on {}: no cell template or content; the list stays empty", Owner().Name());
    return;
  }
  const auto& avatars = playerProfile->PlayerAvatars();
  for (std::size_t i = 0; i < avatars.size(); ++i) {
    Engine::SceneObject& cell = Engine::Instantiate(*selectionPlayerAvatar, content.Get());
    // A null catalogue entry still gets a cell, only without picture or name, so positions stay
    // aligned: in {A, null, B}, B is avatar 2 and also cell 2.
    if (auto* image = cell.Get<Engine::Widgets::Image>(); image && avatars[i]) image->sprite = avatars[i]->Sprite();
    if (auto* selector = cell.Get<AvatarSelector>()) {
      selector->index = static_cast<int>(i);
      selector->avatarSelection = this;
    }
    if (avatars[i]) cell.SetName(avatars[i]->Name());
    cell.SetActive(true);
    spawnedSprites.emplace_back(&cell);
  }
}

void AvatarSelectionPopup::SelectAvatar(const PlayerData::PlayerAvatar& avatar) {
  if (playerAvatarImage) playerAvatarImage->sprite = avatar.Sprite();
}

void AvatarSelectionPopup::SelectAvatar(int index) {
  if (!playerProfile) return;
  const auto& avatars = playerProfile->PlayerAvatars();
  // The range is tested before the element is read; an index out of range or a null entry changes
  // nothing in the profile.
  if (index < 0 || static_cast<std::size_t>(index) >= avatars.size() || !avatars[index]) {
    Engine::Log::Warning("AvatarSelectionPopup on {}: no avatar {} in the catalogue", Owner().Name(), index);
    return;
  }
  playerProfile->SetUserAvatar(avatars[index].Get());
  playerProfile->SetIsSelectAvatar(true);
  SelectAvatar(*avatars[index]);
  Mark([index](std::size_t i) { return i == static_cast<std::size_t>(index); });
}

// The typed name is held in `_username` even when there is no profile to save it to.
void AvatarSelectionPopup::ReadStringInput(const std::string& typed) {
  _username = typed;
  if (!playerProfile) return;
  playerProfile->SetUserName(typed);
  playerProfile->SetIsSelectAvatar(true);
}

void AvatarSelectionPopup::ActivateScroll() {
  if (avatarSelectionScrollRect) avatarSelectionScrollRect->vertical = true;
}

// Sets every living cell's marker on or off in one pass, so the previous choice needs no
// remembering.
void AvatarSelectionPopup::Mark(const std::function<bool(std::size_t)>& marked) {
  for (std::size_t i = 0; i < spawnedSprites.size(); ++i) {
    if (!spawnedSprites[i]) continue;
    if (auto* marker = MarkerOf(*spawnedSprites[i])) marker->SetActive(marked(i));
  }
}

}  // namespace Vessik::UI
