/*
 * Checks what the user record keeps across a relaunch and what it takes from its authored asset
 * each time. The tests change a record through its setters, relaunch the game on the same storage
 * and add the asset again, which loads the stored file over the authored values. They also fix the
 * byte layout of that file, since a changed order would misread files already stored. A last case
 * loads a file that ends too early.
 */
#include "foundation/UserData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StorageFixture.h"

namespace Vessik::Core {
namespace {

using Engine::LogLevel;

// The values a new asset starts from: platform 0 reads as Android, game type 2 as Palomir, and -1
// means that consent was not asked for yet.
const nlohmann::json Authored = {{"platform", 0}, {"gameType", 2}, {"policyAgree", -1}};

class UserDataTest : public Testing::StorageFixture {
 protected:
  UserData& AddUserData(const nlohmann::json& authored = Authored) {
    return game().Assets().Add<UserData>("UserData", authored);
  }
};

TEST_F(UserDataTest, ANewAssetHasNotAskedForConsentAndHasNoIdentifiers) {
  auto& userData = AddUserData();
  EXPECT_EQ(userData.PolicyAgree(), -1);
  EXPECT_EQ(userData.ReferralUserID(), "");
  EXPECT_EQ(userData.AnonymousUserID(), "");
  EXPECT_EQ(userData.GameType(), Enums::GameType::Palomir);
  EXPECT_EQ(userData.Platform(), Enums::Platform::Android);
}

// Edition and platform return to the authored values after the relaunch, although the later
// setters did save the record.
TEST_F(UserDataTest, ConsentAndIdentifiersPersistButEditionAndPlatformAreNeverStored) {
  auto& userData = AddUserData();
  userData.SetGameType(Enums::GameType::Quorrel);
  userData.SetPlatform(Enums::Platform::IOS);
  EXPECT_TRUE(FolderEntries().empty());  // plain field access saves nothing
  userData.SetPolicyAgree(1);
  userData.SetReferralUserID("ref-7");
  userData.SetAnonymousUserID("anon-9");

  Relaunch();
  auto& loaded = AddUserData();
  EXPECT_EQ(loaded.PolicyAgree(), 1);
  EXPECT_EQ(loaded.ReferralUserID(), "ref-7");
  EXPECT_EQ(loaded.AnonymousUserID(), "anon-9");
  EXPECT_EQ(loaded.GameType(), Enums::GameType::Palomir);
  EXPECT_EQ(loaded.Platform(), Enums::Platform::Android);
}

// The policy is a 32-bit integer with its lowest byte first, so -2 becomes FE FF FF FF. Each text
// follows as its length and its characters; an empty one is a single 0, which gives 4 + 1 + 1 = 6
// bytes.
TEST_F(UserDataTest, PayloadIsPolicyThenTwoTextsEmptyOnesOneByteEach) {
  auto& userData = AddUserData();
  userData.SetPolicyAgree(0);
  EXPECT_EQ(StoredPayload(userData), (Engine::Bytes{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(StoredSize(userData), 96u);
  userData.SetPolicyAgree(-2);
  userData.SetReferralUserID("ref");
  userData.SetAnonymousUserID("an");
  EXPECT_EQ(StoredPayload(userData), (Engine::Bytes{0xFE, 0xFF, 0xFF, 0xFF, 3, 'r', 'e', 'f', 2, 'a', 'n'}));
}

// Each listener looks in the log at the moment it is called, so the suffix " after log" appears
// only if the line was written before the event was raised.
TEST_F(UserDataTest, SettersSaveThenLogThenRaise) {
  auto& userData = AddUserData();
  std::vector<std::string> heard;
  Engine::Object listener;
  auto referral = userData.ReferralUserIdChange.Subscribe(listener, [&](const std::string& id) {
    heard.push_back("referral " + id + (logs().Contains(LogLevel::Info, "ReferralUserID " + id) ? " after log" : ""));
  });
  auto anonymous = userData.AnonymousUserIDChange.Subscribe(listener, [&] {
    heard.push_back(std::string("anonymous") + (logs().Contains(LogLevel::Info, "AnonymousUserIDForDevice a1") ? " after log" : ""));
  });
  userData.SetPolicyAgree(1);
  userData.SetReferralUserID("r1");
  userData.SetAnonymousUserID("a1");
  EXPECT_TRUE(logs().Contains(LogLevel::Info, "PolicyAgree 1"));
  EXPECT_EQ(heard, (std::vector<std::string>{"referral r1 after log", "anonymous after log"}));
}

// The reset neither raises the event nor saves, so the stored identifier comes back with the next
// load.
TEST_F(UserDataTest, ResetUserIdClearsInMemoryOnly) {
  auto& userData = AddUserData();
  userData.SetAnonymousUserID("a1");
  int raised = 0;
  Engine::Object listener;
  auto connection = userData.AnonymousUserIDChange.Subscribe(listener, [&] { ++raised; });
  userData.ResetUserId();
  EXPECT_EQ(userData.AnonymousUserID(), "");
  EXPECT_EQ(raised, 0);
  Relaunch();
  EXPECT_EQ(AddUserData().AnonymousUserID(), "a1");
}

// Writes only a policy answer under the name of the user data.
class PolicyOnly : public StoredScriptableObject {
 public:
  // The paths must be set before saving. Added under the name "UserData", this leaves a file with
  // the four policy bytes and no texts.
  void OnEnabled() override {
    SetFilePaths();
    Save([](Engine::BinaryWriter& writer) { writer.WriteInt32(1); });
  }
};

// Fields are read in order and not rolled back: the policy answer 1 is taken, then the first text
// fails, and both identifiers keep their authored values.
TEST_F(UserDataTest, AShortPayloadKeepsTheFieldsReadPrintsTheFailureAndPassesItOn) {
  game().Assets().Add<PolicyOnly>("UserData");
  Relaunch();
  const nlohmann::json authored = {{"referralUserID", "authored-ref"}, {"anonymousUserIDForDevice", "authored-anon"}};
  // Capturing starts before the asset is added, because adding it is what loads the file and
  // prints the failure.
  testing::internal::CaptureStdout();
  auto& loaded = AddUserData(authored);
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(loaded.PolicyAgree(), 1);
  EXPECT_EQ(loaded.ReferralUserID(), "authored-ref");
  EXPECT_EQ(loaded.AnonymousUserID(), "authored-anon");
  EXPECT_EQ(printed, "Unable to read beyond the end of the payload\n");
  EXPECT_EQ(logs().Count(LogLevel::Error, "Unable to read beyond the end of the payload"), 1);
  EXPECT_EQ(logs().Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace Vessik::Core
