// The shredder under the pair board's match zone, as an edition that does
// not sink its pairs uses it: merged toys placed at the merge point, their
// pieces jiggled, broken off, shrunk and destroyed, at most four toys whole.
#include "ShredderFixture.h"
#include "board/ShredderGravityController.h"
#include "board/ToyDestroyZone.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/WorldSprite.h"
#include "platform/ui/ParticleEffect.h"

namespace Vessik::Testing {
namespace {

using Engine::Color;
using Engine::ObjectRef;
using Engine::SceneObject;
using Engine::Physics::RigidBody;

// Two notions the tests lean on live here. Physics steps and frames are counted apart, since a
// frame need not run a physics step, and a toy counts as whole while none of its pieces has a
// rigid body of its own, which is what a piece gains when it breaks off.
class ShredderTest : public ShredderFixture {
 protected:
  long Steps() { return game().Module<Engine::Physics::PhysicsWorld>().StepCount(); }
  // Steps frames until exactly one more physics step has run.
  void StepOnePhysicsStep() {
    // The wait ends on the first frame whose step count has grown, so the equality below fails
    // both when no step ran within the limit and when one frame ran two. A failed ASSERT leaves
    // this helper alone, not the test that called it, though the test is still marked as failed.
    long before = Steps();
    harness.StepUntil([&] { return Steps() > before; }, 5);
    ASSERT_EQ(Steps(), before + 1);
  }
  static bool IsWhole(SceneObject& toy) {
    for (auto* piece : Pieces(toy)) {
      if (piece->Get<RigidBody>()) return false;
    }
    // A toy with no pieces left is not whole. Without this check the loop above would pass over
    // nothing and report a toy that has lost everything as untouched.
    return !Pieces(toy).empty();
  }
};

// Calls the zone's trigger handlers directly, so the passes are exact. The first entry sets the
// piece's count to 0 and a stay then pushes the toy; the entry after an exit makes it 1 and a stay
// then breaks the piece off.
TEST_F(ShredderTest, APieceJigglesItsToyOnItsFirstPassAndBreaksOffWhenItComesBack) {
  SceneObject& toy = LoneToy();
  auto* body = toy.Get<RigidBody>();
  // A kinematic body takes no force and gravity would add its own speed, so both are switched off
  // to leave the zone's push as the whole of the velocity read below.
  body->SetKinematic(false);
  body->SetUsesGravity(false);
  SceneObject& piece = *Pieces(toy)[0];
  auto& zone = Zone();

  zone.OnTriggerEntered(ColliderOf(piece));
  EXPECT_EQ(zone.EnterCount(piece), 0);
  zone.OnTriggerStaying(ColliderOf(piece));
  EXPECT_NEAR(body->Velocity().y, zone.force, 1e-4f);  // up × 0.05 on a body of 1 kg, at once
  EXPECT_EQ(piece.transform().Parent(), &toy.transform());

  zone.OnTriggerExited(ColliderOf(piece));
  zone.OnTriggerEntered(ColliderOf(piece));
  EXPECT_EQ(zone.EnterCount(piece), 1);  // a second entry keeps the count of passes
  zone.OnTriggerStaying(ColliderOf(piece));
  EXPECT_EQ(piece.transform().Parent(), nullptr);
  ASSERT_NE(piece.Get<RigidBody>(), nullptr);
  EXPECT_EQ(toy.Get<Toys::ChildExistenceChecker>()->PiecedChildCount(), 2);

  // The piece still has a count of 1, so a third stay could break it off again. One body on the
  // piece and an unchanged count of two on the toy show that it does not.
  zone.OnTriggerStaying(ColliderOf(piece));  // broken off already: left alone
  EXPECT_EQ(piece.GetAll<RigidBody>().size(), 1u);
  EXPECT_EQ(toy.Get<Toys::ChildExistenceChecker>()->PiecedChildCount(), 2);
}

TEST_F(ShredderTest, ABrokenPieceShrinksEverySecondForTenSecondsAndThenGoes) {
  SceneObject& toy = LoneToy();
  // The reference turns false once the object is destroyed, which lets the test ask about the
  // piece after it has gone.
  ObjectRef<SceneObject> piece(Pieces(toy)[0]);
  // The entry gives the piece a count, so that there is something to drop along with it. An object
  // without a count reads as -1.
  Zone().OnTriggerEntered(ColliderOf(*piece));
  Zone().ReleaseToyPart(*piece);
  // Each second multiplies the scale by 0.8: 0.8 after one second, 0.64 after two, about 0.134
  // after nine. The piece must still exist at the ninth.
  for (int second = 1; second <= 9; ++second) {
    StepSeconds(1);
    ASSERT_TRUE(piece) << "after " << second << " s";
    EXPECT_NEAR(piece->transform().LocalScale().x, std::pow(0.8f, static_cast<float>(second)), 1e-4f) << second;
  }
  // The extra 0.05 s carries the run past the tenth second even when frames do not land on it
  // exactly.
  StepSeconds(1.05);
  EXPECT_FALSE(piece);
  EXPECT_EQ(Zone().EnterCount(*Pieces(toy)[0]), -1);  // the next piece never entered; the gone one's count went with it
}

// Capacity is four whole toys. The overflow falls on the newcomer and not on the oldest, so the
// first four must stay whole through both extra merges and the count must stay at 4.
TEST_F(ShredderTest, AFifthAndASixthMergedToyAreEachBrokenApartAtOnce) {
  std::vector<ObjectRef<SceneObject>> toys;
  for (int i = 0; i < 4; ++i) toys.emplace_back(Merge());
  for (auto& toy : toys) ASSERT_TRUE(toy && IsWhole(*toy));
  EXPECT_EQ(Road().ToysBeingShredded(), 4);

  for (int extra = 5; extra <= 6; ++extra) {
    ObjectRef<SceneObject> newest(Merge());
    // The extra toy may be gone by the time Merge returns, so an empty reference is accepted as
    // long as the list has grown to 5 or 6. The list keeps the entry of a destroyed toy, and that
    // entry then tests false.
    ASSERT_TRUE(newest || Made().size() == static_cast<std::size_t>(extra)) << extra;
    harness.StepFrames(1);
    EXPECT_FALSE(Made().back()) << "toy " << extra << " lost its last piece and went";
    for (auto& toy : toys) EXPECT_TRUE(toy && IsWhole(*toy)) << "toy " << extra;
    EXPECT_EQ(Road().ToysBeingShredded(), 4) << extra;
  }
}

// The root carries a mesh and a body of its own. Were it broken off like a piece when the toy is
// over capacity, it would be given a second body.
TEST_F(ShredderTest, ARootWithItsOwnMeshOverCapacityIsNeverGivenASecondBody) {
  AddMergedModel("ShelledMergedToy", {.pieces = 2, .rootMesh = true});
  kind->SetMergedToy({"ShelledMergedToy"});
  // These four fill the capacity, so the two spawned below are the ones that break apart.
  for (int i = 0; i < 4; ++i) Road().Spawn(*kind, MergePoint(), glm::quat(1, 0, 0, 0));
  harness.StepFrames(4);
  for (int extra = 5; extra <= 6; ++extra) {
    Road().Spawn(*kind, MergePoint(), glm::quat(1, 0, 0, 0));
    harness.StepFrames(2);
  }
  const auto& made = Road().MergedToys({"ShelledMergedToy"});
  ASSERT_EQ(made.size(), 6u);
  for (const auto& toy : made) {
    // Even the toys over capacity survive here, because the root's own mesh is left after the
    // pieces have gone.
    ASSERT_TRUE(toy);
    EXPECT_EQ(toy->GetAll<RigidBody>().size(), 1u);
  }
  // Index 4 is the fifth toy, the first one over capacity.
  EXPECT_EQ(Pieces(*made[4]).size(), 0u);  // its pieces broke off; its shell stays
  EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Error), 0);
}

// Both spawns are asked for before a frame has run, so the second finds the model still loading.
// Each request yields a toy, but both toys take the rotation of the first, and the model is loaded
// once.
TEST_F(ShredderTest, TwoMergesWhileTheModelLoadsPlaceTwoToysWithTheFirstRotation) {
  glm::quat first = Engine::Transform::EulerToQuat({0, 30, 0});
  glm::quat second = Engine::Transform::EulerToQuat({0, 80, 0});
  Road().Spawn(*kind, MergePoint(), first);
  Road().Spawn(*kind, MergePoint() + glm::vec3(1, 0, 0), second);
  ASSERT_TRUE(harness.StepUntil([&] { return Made().size() == 2; }, 10));
  for (const auto& toy : Made()) {
    ASSERT_TRUE(toy);
    // A quaternion and its negative are the same rotation, hence the absolute value. The two
    // rotations are 50 degrees apart about one axis, so a toy with the second one would give cos
    // 25°, about 0.906, and fail.
    EXPECT_GT(std::abs(glm::dot(toy->transform().Rotation(), first)), 1 - 1e-5f);
  }
  EXPECT_EQ(Engine::Addressing::AssetAddressing::Current().LoadCount(MergedKey), 1);
}

// One-sided, a merged toy is moved to the merge point in 0.2 s and only then
// falls; two-sided, it falls at once.
TEST_F(ShredderTest, AMergedToyFallsAfterItsMoveToTheMergePointOrAtOnceTwoSided) {
  for (bool twoSided : {false, true}) {
    Road().twoSidedShredder = twoSided;
    std::size_t before = Made().size();
    // The start lies one unit off the merge point along x, so a toy that was not moved would miss
    // the 0.05 tolerance below by far.
    Road().Spawn(*kind, MergePoint() + glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0));  // made in a later frame
    // The list keeps the toy of the earlier pass, so the wait compares with the size before the
    // spawn. It ends on the frame the toy appears, in time to see the body still held kinematic
    // for the move.
    ASSERT_TRUE(harness.StepUntil([&] { return Made().size() > before; }, 10));
    ObjectRef<SceneObject> toy(Made().back());
    EXPECT_EQ(toy->Get<RigidBody>()->IsKinematic(), !twoSided) << twoSided;
    if (twoSided) continue;
    // A little more than the 0.2 s of the move, so that it has ended and the body has been let go.
    StepSeconds(0.25);
    EXPECT_FALSE(toy->Get<RigidBody>()->IsKinematic());
    EXPECT_LT(std::abs(toy->transform().Position().x - MergePoint().x), 0.05f);
  }
}

// The second merge reuses the model of the first, so the load count stays at 1. The model is let
// go when another scene replaces the board, not when a toy is done with it.
TEST_F(ShredderTest, AMergedModelStaysLoadedForTheBoardAndGoesWithIt) {
  ASSERT_TRUE(Merge());
  ASSERT_TRUE(Merge());
  auto& addressing = Engine::Addressing::AssetAddressing::Current();
  EXPECT_EQ(addressing.LoadCount(MergedKey), 1);
  game().Scenes().Load("gameTavolin");
  harness.StepFrames(3);
  EXPECT_FALSE(addressing.IsLoaded(MergedKey));
}

TEST_F(ShredderTest, OnlyOnePieceSoundPlaysAtATime) {
  SceneObject& toy = LoneToy();
  auto pieces = Pieces(toy);
  // Forgets whatever was played while the toy was set up, so the counts below cover the releases
  // alone.
  Engine::Audio::AudioOutput::Current().ClearPlayed();
  Zone().ReleaseToyPart(*pieces[0]);
  // No time passes between the two releases, so the second comes while the first sound is still
  // playing and adds none.
  Zone().ReleaseToyPart(*pieces[1]);
  EXPECT_EQ(PlayedCount("ToyPutSound"), 1);
  // Waits out the clip's own length and a margin, after which the next release may sound again.
  StepSeconds(Asset<Engine::Audio::AudioClip>("ToyPutSound").length + 0.1);
  Zone().ReleaseToyPart(*pieces[2]);
  EXPECT_EQ(PlayedCount("ToyPutSound"), 2);
}

TEST_F(ShredderTest, NoPieceSoundWithTheSoundSwitchedOff) {
  Asset<Core::Settings>("Settings").SetIsSoundOn(false);
  SceneObject& toy = LoneToy();
  Engine::Audio::AudioOutput::Current().ClearPlayed();
  Zone().ReleaseToyPart(*Pieces(toy)[0]);
  EXPECT_EQ(PlayedCount("ToyPutSound"), 0);
}

// The effect shows for a uniform draw of at least 1 - 0.2; its colour is the
// piece's, made more vivid: (0.5, 0.25, 0.25) gives (0.5, 0.2, 0.2).
TEST_F(ShredderTest, APieceShowsAnEffectOnlyForDrawsFromEightTenthsInItsVividColour) {
  // One piece for each seed, since a piece can break off once.
  SceneObject& toy = LoneToy({.pieces = 40});
  auto pieces = Pieces(toy);
  int shown = 0, skipped = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    // A second generator with the same seed foretells the draw. This holds while the effect's draw
    // is the first one made after seeding; another random draw placed before it in the release
    // would shift the sequence and break the forecast.
    Engine::RandomSource probe(seed);
    bool expected = probe.Unit() >= 0.8f;
    // Either of the kind's two effects may be chosen, so both are counted together and their sum
    // must grow by one or by none.
    int before = Count("ShredSparks(Clone)") + Count("ShredFlash(Clone)");
    Engine::Random::Seed(seed);
    Zone().ReleaseToyPart(*pieces[seed - 1]);
    int made = Count("ShredSparks(Clone)") + Count("ShredFlash(Clone)") - before;
    EXPECT_EQ(made, expected ? 1 : 0) << "seed " << seed;
    (expected ? shown : skipped) += 1;
  }
  // Makes sure the forty seeds reached both outcomes; otherwise one half of the rule could go
  // untested.
  EXPECT_GT(shown, 0);
  EXPECT_GT(skipped, 0);

  std::vector<Color> colours;
  for (auto* effect : Engine::FindAllOfType<Engine::Widgets::ParticleEffect>()) {
    // The particle effects sit on children of the spawned object, so they are recognised by the
    // name of their parent. The parent is tested first, since an effect at the root of the scene
    // has none.
    if (effect->Owner().transform().Parent() && effect->Owner().transform().Parent()->Owner().Name() == "ShredSparks(Clone)") {
      colours.push_back(effect->startColor);
    }
  }
  for (auto* flash : Engine::FindAllOfType<Engine::Render::WorldSprite>()) colours.push_back(flash->color);
  ASSERT_FALSE(colours.empty());
  for (const Color& colour : colours) {
    EXPECT_NEAR(colour.r, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.g, 0.2f, 1e-4f);
    EXPECT_NEAR(colour.b, 0.2f, 1e-4f);
  }
}

TEST_F(ShredderTest, TheEffectColourKeepsHueAndValueAndRaisesSaturationByAFifth) {
  struct Case {
    Color in, out;
  };
  // Saturation is multiplied by 1.2 and capped at 1. Red goes from 0.5 to 0.6, so its low channels
  // become 0.5 × 0.4 = 0.2. Grey has none and stays grey; the blue is already at 1 and stays. The
  // green goes from 2/3 to 0.8: its low channel falls to 0.12, and its middle one stays halfway
  // up, at 0.36.
  for (const Case& c : {Case{{0.5f, 0.25f, 0.25f, 1}, {0.5f, 0.2f, 0.2f, 1}}, Case{{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}},
                        Case{{0, 0.4f, 0.8f, 1}, {0, 0.4f, 0.8f, 1}}, Case{{0.2f, 0.6f, 0.4f, 1}, {0.12f, 0.6f, 0.36f, 1}}}) {
    Color out = Toys::ToyShredZone::IncreaseSaturation(c.in, 0.2f);
    EXPECT_NEAR(out.r, c.out.r, 1e-4f);
    EXPECT_NEAR(out.g, c.out.g, 1e-4f);
    EXPECT_NEAR(out.b, c.out.b, 1e-4f);
  }
  // An object with nothing to take a colour from gets a mid grey instead of an error.
  SceneObject& bare = SceneObject::Create("Bare");
  Color grey = Toys::ToyShredZone::GetInnerColor(bare);
  EXPECT_EQ(grey.r, 0.5f);
  EXPECT_EQ(grey.g, 0.5f);
}

TEST_F(ShredderTest, TheChuteForcesEachBodyOnceAFrameAndGivesGravityBackOnTheWayOut) {
  SceneObject& toy = LoneToy();
  auto* body = toy.Get<RigidBody>();
  body->SetKinematic(false);
  auto pieces = Pieces(toy);
  auto& chute = *Engine::FindOfType<Toys::ShredderGravityController>();
  // Starts from a step just finished, so that the speed read next is changed by exactly one more
  // step.
  StepOnePhysicsStep();
  float before = body->Velocity().y;

  chute.OnTriggerStaying(ColliderOf(*pieces[0]));
  chute.OnTriggerStaying(ColliderOf(*pieces[1]));  // the same body in the same frame: no second force
  EXPECT_FALSE(body->UsesGravity());
  StepOnePhysicsStep();
  // That is 0.196 down. A second force in the same frame, or gravity left on beside it, would
  // bring about 0.392, far outside the tolerance.
  const float oneStep = -chute.gravityForce * 0.02f;  // 9.8 N on 1 kg over one step
  EXPECT_NEAR(body->Velocity().y - before, oneStep, 1e-3f);

  before = body->Velocity().y;
  chute.OnTriggerStaying(ColliderOf(*pieces[1]));  // a later frame forces it again
  StepOnePhysicsStep();
  EXPECT_NEAR(body->Velocity().y - before, oneStep, 1e-3f);

  // The piece that leaves is not one of those that stayed: gravity comes back to the shared body
  // whichever piece reports the exit.
  chute.OnTriggerExited(ColliderOf(*pieces[2]));
  EXPECT_TRUE(body->UsesGravity());
}

TEST_F(ShredderTest, TheDestroyZoneDestroysPiecesThatFallIntoItAndNothingElse) {
  SceneObject& toy = LoneToy();
  ObjectRef<SceneObject> piece(Pieces(toy)[0]);
  // Released first, so that the piece has its own body and falls without its toy.
  Zone().ReleaseToyPart(*piece);
  glm::vec3 below = Engine::FindOfType<Toys::ToyDestroyZone>()->transform().Position();
  piece->transform().SetPosition(below + glm::vec3(0, 2, 0));
  ASSERT_TRUE(harness.StepUntil([&] { return !piece; }, 120));
  EXPECT_EQ(toy.Get<Toys::ChildExistenceChecker>()->PiecedChildCount(), 2);

  auto& other = SceneObject::Create("NotAPiece");
  other.Add<Engine::Physics::BoxCollider>();
  ObjectRef<SceneObject> kept(other);
  // The handler is called directly with a collider that belongs to no toy. The frame after it
  // gives an ordered destruction time to happen, so that a surviving object means something.
  Engine::FindOfType<Toys::ToyDestroyZone>()->OnTriggerEntered(*other.Get<Engine::Physics::Collider>());
  harness.StepFrames(1);
  EXPECT_TRUE(kept);
}

// A cleared board: pieces inside the match zone go in the next physics step;
// pieces that come in later, or lie elsewhere, stay.
TEST_F(ShredderTest, AClearedBoardSweepsThePiecesInTheMatchZoneDuringTheNextStepOnly) {
  glm::vec3 zone = Engine::FindNamed("MatchZone")->transform().Position();
  // Three toys for three outcomes: in the zone when the board clears, moved into it afterwards,
  // and never there.
  SceneObject& inside = LoneToy();
  inside.transform().SetPosition(zone);
  SceneObject& later = LoneToy();
  SceneObject& elsewhere = LoneToy();
  ObjectRef<SceneObject> insidePiece(Pieces(inside)[0]), laterPiece(Pieces(later)[0]), elsewherePiece(Pieces(elsewhere)[0]);
  StepOnePhysicsStep();

  // The pool needs a live toy to lose. It reports a cleared board once it is armed and its last
  // toy goes, so the arming must come before the destruction.
  Spawner().Spawn(Kind("LimeDrumToy"), {0, 1, 4}, nullptr);
  harness.StepFrames(2);
  Pool().ResetPoolFinishEventInvoking();
  Engine::Destroy(*ToysOf("lime_drum").front());
  harness.StepFrames(1);
  // The sweep waits for a physics step, so it must still be pending here, while the count of toys
  // being shredded is already back at 0.
  ASSERT_TRUE(Road().IsCleaningProcedureActive());
  EXPECT_EQ(Road().ToysBeingShredded(), 0);
  StepOnePhysicsStep();
  harness.StepFrames(1);
  EXPECT_FALSE(insidePiece);
  EXPECT_FALSE(Road().IsCleaningProcedureActive());

  // Moved in once the sweep is over. Five further steps would catch a sweep that stayed active.
  later.transform().SetPosition(zone);
  for (int i = 0; i < 5; ++i) StepOnePhysicsStep();
  EXPECT_TRUE(laterPiece);
  EXPECT_TRUE(elsewherePiece);
}

// With no mesh there is nothing to shred, so the toy goes and frees its place. The list still
// holds its entry, which tests false.
TEST_F(ShredderTest, AMergedToyWithoutMeshesGoesAsSoonAsItStarts) {
  AddMergedModel("HollowMergedToy", {.pieces = 0});
  kind->SetMergedToy({"HollowMergedToy"});
  Road().Spawn(*kind, MergePoint(), glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(harness.StepUntil([&] { return !Road().MergedToys({"HollowMergedToy"}).empty(); }, 10));
  harness.StepFrames(2);
  EXPECT_FALSE(Road().MergedToys({"HollowMergedToy"}).front());
  EXPECT_EQ(Road().ToysBeingShredded(), 0);
}

// A load that fails leaves neither an entry in the list nor a place taken among the toys being
// shredded.
TEST_F(ShredderTest, AMergedReferenceThatDoesNotResolveIsLoggedAndSpawnsNothing) {
  for (const char* key : {"NoSuchMergedToy", ""}) {
    kind->SetMergedToy({key});
    Road().Spawn(*kind, MergePoint(), glm::quat(1, 0, 0, 0));
    harness.StepFrames(3);
    EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Error, std::string("Invalid key: ") + key)) << key;
    EXPECT_TRUE(Road().MergedToys({key}).empty());
  }
  EXPECT_EQ(Road().ToysBeingShredded(), 0);
}

TEST_F(ShredderTest, EffectsAndSoundsWithoutContentAreSkipped) {
  SceneObject& toy = LoneToy({.pieces = 4});
  auto pieces = Pieces(toy);
  // Every draw now passes, so an effect that does not show is missing for want of content and not
  // by chance.
  Zone().effectProbability = 1;
  // Three releases, each lacking something: first no effects and no sound, then an effect name
  // that resolves to nothing, then no settings. The last has a valid effect, which must still
  // show.
  kind->SetEffects({});
  kind->SetSoundEffect(nullptr);
  Engine::Audio::AudioOutput::Current().ClearPlayed();
  Zone().ReleaseToyPart(*pieces[0]);
  kind->SetEffects({Engine::TemplateRef("NoSuchEffect")});
  Zone().ReleaseToyPart(*pieces[1]);
  Zone().settings = nullptr;
  kind->SetEffects({Engine::TemplateRef("ShredSparks")});
  Zone().ReleaseToyPart(*pieces[2]);
  EXPECT_EQ(Engine::Audio::AudioOutput::Current().Played().size(), 0u);
  EXPECT_EQ(Count("ShredSparks(Clone)"), 1);
  harness.StepFrames(2);
  // Four pieces less three: the break-off goes through even when its effect and sound are skipped.
  EXPECT_EQ(toy.Get<Toys::ChildExistenceChecker>()->PiecedChildCount(), 1);
}

TEST_F(ShredderTest, AKindAuthorsItsMergedModelEffectsAndSoundByName) {
  auto& authored = game().Assets().Add<Toys::ToyMetadata>(
      "ShreddedKind", {{"toyId", "shredded"}, {"mergedToy", MergedKey}, {"effects", {"ShredSparks", "ShredFlash"}},
                       {"soundEffect", "ToyPutSound"}});
  EXPECT_EQ(authored.MergedToy().key, MergedKey);
  ASSERT_EQ(authored.Effects().size(), 2u);
  EXPECT_NE(authored.Effects()[0].Get(), nullptr);
  EXPECT_NE(authored.Effects()[1].Get(), nullptr);
  // Compares addresses: the name must resolve to the very clip held by the assets, not to a copy.
  EXPECT_EQ(authored.SoundEffect(), &Asset<Engine::Audio::AudioClip>("ToyPutSound"));
  EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Error), 0);
}

// Dropped at the merge point, a merged toy of many pieces falls through the
// hatch into the shred zone, is thrown back up out of it and breaks apart
// when it falls in again; its pieces then fall on alone, and the toy is gone.
TEST_F(ShredderTest, AMergedToyDroppedAtTheMergePointIsThrownBackUpAndBreaksApartWhenItFallsIn) {
  AddMergedModel("ManyPiecedToy", {.pieces = 8});
  kind->SetMergedToy({"ManyPiecedToy"});
  Road().Spawn(*kind, MergePoint(), glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(harness.StepUntil([&] { return !Road().MergedToys({"ManyPiecedToy"}).empty(); }, 10));
  ObjectRef<SceneObject> toy(Road().MergedToys({"ManyPiecedToy"}).front());
  std::vector<ObjectRef<SceneObject>> pieces;
  // Collected while the pieces are still children of the toy, since a piece that breaks off can no
  // longer be found through it.
  for (auto* piece : Pieces(*toy)) pieces.emplace_back(piece);
  float lowest = 1e9f, highestAfter = -1e9f;
  ASSERT_TRUE(harness.StepUntil([&] {
    if (!toy) return true;
    float y = toy->transform().Position().y;
    lowest = std::min(lowest, y);
    // The height counts only after the toy has been below -1, so the start at the merge point
    // cannot pass for a throw. A toy that sinks to -1.5 must then be seen above -0.5.
    if (lowest < -1) highestAfter = std::max(highestAfter, y);
    return false;
  }, 60 * 10));
  EXPECT_LT(lowest, -1.25f);                           // in the shred zone, below the hatch
  EXPECT_GT(highestAfter, lowest + 1);                 // and thrown back up
  int loose = 0;
  for (auto& piece : pieces) {
    if (!piece) continue;  // broke off first and is gone already
    EXPECT_EQ(piece->transform().Parent(), nullptr);
    loose += piece->Get<RigidBody>() ? 1 : 0;
  }
  // Of the eight pieces up to two may have shrunk away before the toy itself was gone.
  EXPECT_GE(loose, 6);
  EXPECT_EQ(Road().ToysBeingShredded(), 0);
  ASSERT_TRUE(harness.StepUntil([&] { return std::ranges::none_of(pieces, [](const auto& piece) { return bool(piece); }); }, 60 * 11));
}

}  // namespace
}  // namespace Vessik::Testing
