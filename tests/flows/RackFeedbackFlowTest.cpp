// What the rack board shows and plays as a player taps: the pulsing outline
// of a held toy and of the hinted toys, the idle motion of the slot toys,
// and the toy sounds, heard only with sound on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "../board/BoardFixture.h"
#include "board/OutlineHint.h"
#include "board/TavolinEffectCotroller.h"
#include "board/ToyAudioController.h"
#include "board/ToyInSlotRotator.h"
#include "platform/audio/AudioOutput.h"
#include "platform/render/Outline.h"

namespace Vessik::Testing {
namespace {

// Feedback is checked by acting as the player does and then reading the state of outlines, slots,
// effects and the audio output. The constructor places three toys each of two kinds, enough for
// one merge of either. Much of what is tested changes over time, so tests step frames or seconds
// and compare samples with a range or a tolerance. The outline and hint tests also check that the
// effect ends when a toy is sent.
class RackFeedbackFlowTest : public BoardFixture {
 protected:
  RackFeedbackFlowTest() {
    SetLevel(5);
    LoadBoard();
    PlaceToys({"TealBallToy", "LimeDrumToy"}, 3);
  }
  static const Engine::Render::Outline& OutlineOf(Engine::SceneObject& toy) { return *toy.Get<Engine::Render::Outline>(); }
  int PlayedCount(const std::string& clip) {
    const auto& played = Engine::Audio::AudioOutput::Current().Played();
    // The count covers all that the output has recorded so far, not just the latest step. The
    // sound test can expect exactly 1 after switching sound on because the silent half has
    // recorded 0.
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const auto& sound) { return sound.clip == clip; }));
  }
};

TEST_F(RackFeedbackFlowTest, AHeldToyShowsAPulsingOutlineThatGoesWhenItIsSent) {
  auto& toy = *ToysOf("teal_ball").front();
  EXPECT_FALSE(OutlineOf(toy).IsEnabled());
  auto point = VisiblePoint(toy);
  ASSERT_TRUE(point);
  // The touch is left down, which keeps the toy held until ReleaseTouch sends it to the rack.
  Engine::PlayerInput::State().SetTouch(0, *point);
  harness.StepFrames(2);
  ASSERT_TRUE(OutlineOf(toy).IsEnabled());
  EXPECT_EQ(OutlineOf(toy).color, (Engine::Color{0.9f, 0.7f, 0.0f, 1.0f}));
  EXPECT_EQ(OutlineOf(toy).fillColor, (Engine::Color{0.9f, 0.7f, 0.0f, 0.25f}));
  const float lineWidth = OutlineOf(toy).lineWidth;
  // The starting values lie outside the pulse's range, so the first sample replaces both.
  float thinnest = 100, widest = 0;
  for (int frame = 0; frame < 120; ++frame) {  // two seconds held: only the front pass pulses
    harness.StepFrames(1);
    thinnest = std::min(thinnest, OutlineOf(toy).front.dilateShift);
    widest = std::max(widest, OutlineOf(toy).front.dilateShift);
    ASSERT_TRUE(OutlineOf(toy).front.on && OutlineOf(toy).back.on) << frame;
    ASSERT_EQ(OutlineOf(toy).back.dilateShift, 1) << frame;
    ASSERT_EQ(OutlineOf(toy).lineWidth, lineWidth) << frame;
  }
  // Frames sample the pulse at steps and can miss its exact ends, hence the tolerance around 0.5
  // and 1.0.
  EXPECT_NEAR(thinnest, 0.5f, 0.03f);
  EXPECT_NEAR(widest, 1.0f, 0.03f);
  Engine::PlayerInput::State().ReleaseTouch(0);
  harness.StepFrames(2);
  EXPECT_EQ(RackKinds(), std::vector<std::string>{"teal_ball"});
  EXPECT_FALSE(OutlineOf(toy).IsEnabled());
  EXPECT_FALSE(OutlineOf(toy).front.on || OutlineOf(toy).back.on);
}

TEST_F(RackFeedbackFlowTest, TheHintedToysAreOutlinedUntilAToyIsSent) {
  ASSERT_TRUE(SendKind("teal_ball"));
  harness.StepSeconds(0.5);
  auto& hint = *Engine::FindOfType<Tavolin::OutlineHint>();
  hint.GiveOutlineHint();
  int outlined = 0;
  // One of the three teal toys is already in the rack, so a sum of 2 also shows that the hint
  // leaves it out.
  for (auto& toy : ToysOf("teal_ball")) outlined += OutlineOf(*toy).IsEnabled() ? 1 : 0;
  EXPECT_EQ(outlined, 2) << "the two teal toys still on the board";
  ASSERT_TRUE(SendKind("lime_drum"));
  for (auto& toy : ToysOf("teal_ball")) EXPECT_FALSE(OutlineOf(*toy).IsEnabled());
}

TEST_F(RackFeedbackFlowTest, ASlotSwingsItsToyWhichKeepsItsOwnPoseInside) {
  ASSERT_TRUE(SendKind("teal_ball"));
  auto& slot = *Rack().slots[0];
  auto& toy = *Rack().GetTavolinObjectList().front();
  // Held by value, so it stays the starting rotation while the slot turns.
  glm::quat rest = slot.Rotation();
  harness.StepSeconds(2.5);
  // The dot product of two unit quaternions is the cosine of half the angle between them, so below
  // 0.999 means more than about 5 degrees of turn. The absolute value is taken because q and -q
  // are the same rotation.
  EXPECT_LT(std::abs(glm::dot(slot.Rotation(), rest)), 0.999f) << "half a swing out";
  EXPECT_NEAR(std::abs(glm::dot(toy.transform().LocalRotation(), glm::quat(1, 0, 0, 0))), 1, 1e-5f);
  // With the 2.5 seconds before, this makes 10 seconds, one full cycle, so the slot should be back
  // at its starting rotation.
  harness.StepSeconds(7.5);  // both swings out and back
  EXPECT_NEAR(std::abs(glm::dot(slot.Rotation(), rest)), 1, 1e-3f);

  toy.SetName("X(Clone)");  // a one-character model keeps the pick pose in its slot
  harness.StepFrames(1);
  // The angles are in degrees and glm builds the quaternion from radians, so they are converted
  // first.
  glm::quat pose(glm::radians(glm::vec3(44.793f, -38.114f, -29.161f)));
  EXPECT_NEAR(std::abs(glm::dot(toy.transform().LocalRotation(), pose)), 1, 1e-5f);
}

TEST_F(RackFeedbackFlowTest, AMergeBurstsAtItsPointForAsLongAsItsLongestEffect) {
  // A second controller with an effect that has no particles hears the same merge, so one match
  // tests both the timed effect and the one with nothing to play.
  auto& empty = Engine::SceneObject::CreateTemplate("EmptyEffect");
  Engine::SceneObject::Create("NoParticles", &empty.transform());
  Engine::SceneObject::Create("SecondController").Add<Tavolin::TavolinEffectCotroller>().matchEffectPrefab = &empty;
  harness.StepFrames(1);
  glm::vec3 mergedAt(0);
  // The point is taken from the match event itself, so the effect is compared with where the rack
  // says the merge happened.
  auto heard = Rack().Matched.Subscribe(listener, [&](glm::vec3 at) { mergedAt = at; });
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(SendKind("teal_ball"));
  ASSERT_TRUE(harness.StepUntil([&] { return Engine::FindNamed("MatchEffect(Clone)") != nullptr; }, 60));
  EXPECT_EQ(Engine::FindNamed("MatchEffect(Clone)")->transform().Position(), mergedAt);
  harness.StepFrames(1);
  EXPECT_EQ(Engine::FindNamed("EmptyEffect(Clone)"), nullptr) << "nothing to play: gone at once";
  // The two steps bracket the 0.8 second lifetime: the effect must still exist after about 0.77
  // seconds and be gone by about 0.87.
  harness.StepSeconds(0.75);
  EXPECT_NE(Engine::FindNamed("MatchEffect(Clone)"), nullptr);
  harness.StepSeconds(0.1);
  EXPECT_EQ(Engine::FindNamed("MatchEffect(Clone)"), nullptr) << "after the longest effect, 0.8 s";
}

TEST_F(RackFeedbackFlowTest, ToySoundsPlayOnlyWithSoundOn) {
  auto& settings = Asset<Core::Settings>("Settings");
  auto& sounds = *Audio::ToyAudioController::Instance();
  auto& source = *sounds.Owner().Get<Engine::Audio::AudioSource>();
  settings.SetIsSoundOn(false);
  // These values differ from the 1.0 that playing a sound sets, so finding them unchanged shows
  // that the muted calls left the source alone.
  source.volume = 0.7f;
  source.pitch = 0.9f;
  ASSERT_TRUE(SendKind("teal_ball"));
  // Sending a toy does not play these two sounds, so they are called directly. That is why each is
  // expected exactly once in the second half.
  sounds.WellSoundPickSound();
  sounds.HandSoundPickSound();
  harness.StepSeconds(0.5);
  for (const char* clip : {"ToyPickSound", "ToySendSound", "ToyPutSound", "WellDoneSound", "HandSound"}) {
    EXPECT_EQ(PlayedCount(clip), 0) << clip;
  }
  EXPECT_EQ(source.volume, 0.7f);
  EXPECT_EQ(source.pitch, 0.9f);

  settings.SetIsSoundOn(true);
  // This is the second teal ball in the rack, one short of a merge, so no merge adds sounds to the
  // counts.
  ASSERT_TRUE(SendKind("teal_ball"));
  sounds.WellSoundPickSound();
  sounds.HandSoundPickSound();
  harness.StepSeconds(0.5);
  EXPECT_GE(PlayedCount("ToyPickSound"), 1);  // the press and the pointer's entry each pick
  for (const char* clip : {"ToySendSound", "ToyPutSound", "WellDoneSound", "HandSound"}) {
    EXPECT_EQ(PlayedCount(clip), 1) << clip;
  }
  EXPECT_EQ(source.volume, 1.0f);
  EXPECT_EQ(source.pitch, 1.0f);
}

}  // namespace
}  // namespace Vessik::Testing
