/*
 * Builds the popups shown after a won level and wires their widgets to the controllers that run
 * them; the rules of play live in those controllers. Each builder starts from ui.Popup, which
 * makes the panel and its close button, and uses one name both as the popup's asset key and as the
 * prefix of its widgets. Some popups then hide or replace that close button, so the order of those
 * steps matters. Shared state such as level progress or the piggy-bank chest is reached through
 * assets.
 */
#include "scenes/WinPopups.h"

#include <algorithm>
#include <string>
#include <vector>

#include "economy/Chest.h"
#include "economy/RemoteGameData.h"
#include "foundation/Settings.h"
#include "level/LevelProgress.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Game.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AnimatorData.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/SceneAssets.h"
#include "social/InAppReviewManager.h"
#include "social/RateUs.h"
#include "ui/ClaimMultipleStars.h"
#include "ui/ClaimStarBarData.h"
#include "ui/ClaimStarMultiplierBarManager.h"
#include "ui/ClaimStarsButtonScale.h"
#include "ui/NewToysOpenedController.h"
#include "ui/NewToysPopupScaleController.h"
#include "ui/PiggyBankAnimation.h"
#include "ui/PiggyBankAnimationController.h"
#include "ui/RateUsPopupController.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
constexpr Engine::Color Track{0.25f, 0.2f, 0.45f, 1};
constexpr Engine::Color Cursor{1, 1, 1, 1};
constexpr Engine::Color Fill{0.99f, 0.8f, 0.3f, 1};
constexpr glm::vec2 WideButton{360, 140};
constexpr Engine::Color RangeLow{0.35f, 0.45f, 0.85f, 1};  // the widest range of the claim bar
constexpr Engine::Color RangeHigh{1, 0.75f, 0.15f, 1};     // the narrowest, the best


// The bar of the next kinds of toys: its fill, its finished look and its percent.
void NextToyBar(Interface& ui, RectTransform& panel, const std::string& name) {
  auto& fill = ui.Image(name + "NextToyBar", panel, {600, 40}, {0, -120}, Fill);
  Interface::Draw(fill, "bar");
  fill.fillStyle = Engine::Widgets::Image::Fill::Horizontal;
  // Empty until the controller sets the progress.
  fill.SetFillAmount(0);
  auto& finish = ui.Label(name + "NextToyBarFinish", panel, {600, 60}, {0, -120}, "New toys!");
  // Sits on the panel's object, not on the popup's like the claim popup's other controllers.
  auto& bar = panel.Owner().Add<UI::NewToysOpenedController>();
  bar.fill = &fill;
  bar.bar = &fill.Owner();
  bar.barFinish = &finish.Owner();
  // A child of the fill, so switching off the bar hides the percent with it.
  bar.percentText = &ui.Label(name + "NextToyPercent", *fill.Rectangle(), {200, 50}, {0, 0}, "");
  // The finished look takes the same place as the bar, so it starts hidden and the two would
  // overlap if both were on.
  finish.Owner().SetActive(false);
}

// The multiplier ranges drawn on the claim bar, widest first, each band
// named by its multiplier on either side of the centre.
void BarRanges(Interface& ui, RectTransform& track, const std::string& name) {
  // The list must run from the largest maxDistance to the smallest. An empty list draws no bands.
  const auto& ranges = Asset<UI::ClaimStarBarData>("ClaimStarBarData").cursorDataList;
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    const float outer = ranges[i].maxDistance;
    // A band ends where the next one begins, and the last reaches the centre. With distances 300
    // and 100, the first band covers 100 to 300 on either side and the second 0 to 100.
    const float inner = i + 1 < ranges.size() ? ranges[i + 1].maxDistance : 0;
    const std::string band = name + "BarRange" + std::to_string(ranges[i].multiplier);
    // Three ranges get 1/3, 2/3 and 1, so the last is pure RangeHigh while the first is already a
    // little mixed.
    float shade = static_cast<float>(i + 1) / static_cast<float>(ranges.size());
    // Each image spans its full width on both sides of the centre; the narrower ones made after it
    // cover its middle, leaving only the outer strips to be seen.
    auto& image = ui.Image(band, track, {outer * 2, 70}, {}, Engine::Color::Lerp(RangeLow, RangeHigh, shade));
    Interface::Draw(image, "bar");
    image.takesPointer = false;
    const std::string text = "x" + std::to_string(ranges[i].multiplier);
    // A band with a hole in the middle gets a label on each strip; the innermost gets one, at 0.
    // For a band from 100 to 300 the labels sit at -200 and 200.
    for (float side : inner > 0 ? std::vector<float>{-1, 1} : std::vector<float>{0}) {
      // At least 50 wide, so the text of a thin band still has room.
      ui.Label(band + "Label" + (side < 0 ? "Left" : "Right"), track, {std::max(outer - inner, 50.0f), 60},
               {side * (outer + inner) / 2, 0}, text, 30).color = Engine::Color::White();
    }
  }
}

// A claim-stars popup: the video button over the sweeping multiplier bar,
// the claim button that comes in late, and the next-toy bar.
void ClaimStarPopup(Interface& ui, UI::PopupManager& manager, const std::string& name) {
  auto& popup = ui.Popup(name, Asset<UI::Popup>(name), "Well done!", manager);
  RectTransform& panel = *popup.panel;
  // Has to come before negativeButton is pointed at the claim button below, or it would hide that
  // one.
  RectTransform::Of(*popup.negativeButton)->Owner().SetActive(false);  // the claim button closes it

  auto& track = ui.Image(name + "Bar", panel, {760, 90}, {0, 220}, Track);
  Interface::Draw(track, "bar");
  BarRanges(ui, *track.Rectangle(), name);
  // Made inside the track after the bands, so it lies over them and its position is measured from
  // the same centre as their distances.
  auto& cursor = ui.Image(name + "Cursor", *track.Rectangle(), {30, 130}, {0, 0}, Cursor);
  Interface::Draw(cursor, "bar_cursor");
  auto& stars = popup.Owner().Add<UI::ClaimMultipleStars>();
  stars.multiplierText = &ui.Label(name + "Multiplier", panel, {300, 90}, {0, 90}, "x1", 72);
  // In the video button's place, and off until loading starts.
  stars.loadingCircle = &ui.Rect(name + "Loading", panel, {120, 120}, {0, -300}).Owner();
  stars.loadingCircle->SetActive(false);

  auto& video = ui.Button(name + "Video", panel, WideButton, {0, -300}, "Claim more");
  // Half the button's width and height from its middle, which is its top right corner.
  auto& videoMark = ui.Image(name + "VideoMark", *RectTransform::Of(video), {70, 70}, {WideButton.x / 2, 70},
                             Engine::Color::White());
  Interface::Draw(videoMark, "icon_video");
  videoMark.takesPointer = false;
  auto& claim = ui.Button(name + "Claim", panel, WideButton, {0, -460}, "Claim");
  popup.positiveButton = &video;
  // From here on, code that uses the popup's negative button gets the claim button.
  popup.negativeButton = &claim;

  auto& bar = popup.Owner().Add<UI::ClaimStarMultiplierBarManager>();
  bar.cursorRect = cursor.Rectangle();
  bar.adsClaimButton = &video;
  bar.claimButton = &claim;
  bar.popupController = &popup;
  bar.claimMultipleStars = &stars;
  // The same list the bands were drawn from, so the multiplier given agrees with the band under
  // the cursor.
  bar.cursorDataList = Asset<UI::ClaimStarBarData>("ClaimStarBarData").cursorDataList;
  // The video button gets no listener here; the bar manager is handed it through adsClaimButton.
  claim.OnClick().AddSceneListener(bar, [](auto& on) { on.NoThanks(); });  // declining the video

  auto& late = popup.Owner().Add<UI::ClaimStarsButtonScale>();
  late.button = RectTransform::Of(claim);
  late.popupController = &popup;
  // Added to the claim button's own object, so its picture and text can fade as one.
  late.buttonCanvasGroup = &RectTransform::Of(claim)->Owner().Add<Engine::Widgets::CanvasGroup>();
  NextToyBar(ui, panel, name);
}

// The piggy bank filling up; its animator's events close it and go on.
void PiggyBankAnimationPopup(Interface& ui, UI::PopupManager& manager) {
  const std::string name = "PiggyBankAnimationPopup";
  auto& popup = ui.Popup(name, Asset<UI::Popup>(name), "Piggy bank", manager);
  RectTransform& panel = *popup.panel;
  // No button is left to close this popup, so it stays open until the animation's events end it.
  RectTransform::Of(*popup.negativeButton)->Owner().SetActive(false);
  auto& pig = ui.Image(name + "Pig", panel, {500, 400}, {0, 120}, Engine::Color::White());
  Interface::Draw(pig, "piggy_bank");
  auto& animator = pig.Owner().Add<Engine::Widgets::Animator>();
  Asset<Engine::Widgets::AnimatorData>("PiggyAnimator").ApplyTo(animator);
  // Runs on real time, so slowing or stopping the game's clock does not hold up the animation that
  // closes the popup.
  animator.timeBase = Engine::TimeBase::Real;

  auto& handlers = pig.Owner().Add<UI::PiggyBankAnimationController>();
  // These are what the events need to choose the next step, including the rate-us popup that may
  // follow.
  handlers.piggyBankAnimationPopup = &Asset<UI::Popup>(name);
  handlers.settings = &Asset<Core::Settings>("Settings");
  handlers.audioSource = &pig.Owner().Add<Engine::Audio::AudioSource>();
  handlers.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  handlers.rateUsPopup = &Asset<UI::Popup>("RateUsPopup");
  handlers.rateUs = &Asset<InAppReview::RateUs>("RateUs");
  handlers.remoteGameData = &Asset<Ads::RemoteGameData>("RemoteGameData");

  auto& piggy = pig.Owner().Add<UI::PiggyBankAnimation>();
  piggy.piggyBankChest = &Asset<Economy::Chest>("PiggyBank");
  piggy.piggyAnimator = &animator;
  auto& fill = ui.Image(name + "Fill", panel, {600, 50}, {0, -200}, Fill);
  Interface::Draw(fill, "bar");
  fill.fillStyle = Engine::Widgets::Image::Fill::Horizontal;
  // Starts empty; PiggyBankAnimation is given both the bar and the chest whose value it shows.
  fill.SetFillAmount(0);
  piggy.slicedImage = &fill;
  piggy.piggBankValueText = &ui.Label(name + "Value", panel, {600, 70}, {0, -290}, "");
}

// A popup with one button that goes on, beside its close button.
UI::PopupController& OneButtonPopup(Interface& ui, UI::PopupManager& manager, const std::string& name,
                                    std::string title, std::string button) {
  // Leaves the close button as ui.Popup made it and adds no listener to the new one: the caller
  // wires it.
  auto& popup = ui.Popup(name, Asset<UI::Popup>(name), std::move(title), manager);
  popup.positiveButton = &ui.Button(name + "Continue", *popup.panel, WideButton, {0, -400}, std::move(button));
  return popup;
}

// Both buttons close it and the win goes on (its actions); rating keeps it
// from coming back and starts the store's review.
void RateUsPopup(Interface& ui, UI::PopupManager& manager) {
  auto& popup = OneButtonPopup(ui, manager, "RateUsPopup", "Rate us", "Rate us");
  popup.Owner().Add<InAppReview::InAppReviewManager>();
  auto& controller = popup.Owner().Add<UI::RateUsPopupController>();
  controller.rateUs = &Asset<InAppReview::RateUs>("RateUs");
  // Left empty for the controller, which holds the label.
  controller.contentText = &ui.Label("RateUsPopupText", *popup.panel, {760, 260}, {0, 120}, "", 60);
  auto& rate = *popup.positiveButton;
  // Only the rate button gets this listener. It is added ahead of the closing one below, so that
  // the rating is dealt with before the popup goes.
  rate.OnClick().AddSceneListener(controller, [](auto& on) { on.RateUs(); });
  // Get() turns the stored reference into a plain pointer, so both entries of the list have one
  // type.
  for (auto* button : {&rate, popup.negativeButton.Get()}) {
    button->OnClick().AddSceneListener(popup, [](auto& on) { on.Close(); });
  }
}

// The showcase's toys are seen through it; it grows with their rows, its
// button staying under the last one.
void UnlockedToysPopup(Interface& ui, UI::PopupManager& manager) {
  auto& popup = OneButtonPopup(ui, manager, "UnlockedToysPopup", "New toys!", "Continue");
  popup.panel->Owner().Add<UI::NewToysPopupScaleController>();
  RectTransform& button = *RectTransform::Of(*popup.positiveButton);
  // Tied to the panel's bottom edge in place of the centre, so the button moves down as the panel
  // grows. The anchors go first because the position is measured from them: 125 above that edge.
  button.SetAnchors({0.5f, 0}, {0.5f, 0});
  button.SetAnchoredPosition({0, 125});
}
}  // namespace

// The two claim popups have the same layout and differ in name, which also keeps their widgets'
// names apart.
void BuildWinPopups(Interface& ui, UI::PopupManager& manager) {
  ClaimStarPopup(ui, manager, "ClaimStarPopup");
  ClaimStarPopup(ui, manager, "OldClaimStarPopup");
  PiggyBankAnimationPopup(ui, manager);
  RateUsPopup(ui, manager);
  UnlockedToysPopup(ui, manager);
}

}  // namespace Vessik::Scenes
