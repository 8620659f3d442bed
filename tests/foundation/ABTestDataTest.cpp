/*
 * Checks that a user variant survives a relaunch and that its analytics event goes out for the
 * first assignment alone. The test sets two variants in a row, relaunches on the same data folder,
 * and then installs a recorder and adds the asset again before it looks at either.
 */
#include "foundation/ABTestData.h"

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "platform/services/RecordingAnalytics.h"

namespace Vessik::Core {
namespace {

using Engine::Services::RecordingAnalytics;
using Enums::UserVariant;

class ABTestDataTest : public Testing::StorageFixture {
 protected:
  ABTestData& AddData() { return game().Assets().Add<ABTestData>("ABTestData", {{"userVariant", 0}, {"isSetUserVariant", false}}); }
};

TEST_F(ABTestDataTest, OnlyTheFirstAssignmentEverSendsItsEventWhileEverySetSavesAndLogs) {
  auto& analytics = RecordingAnalytics::Install(game());
  auto& data = AddData();
  data.SetUserVariant(UserVariant::Variant_B);
  data.SetUserVariant(UserVariant::Variant_A);
  EXPECT_EQ(analytics.designEvents, (std::vector<RecordingAnalytics::Design>{{"Variant_B", 1.0f}}));
  EXPECT_EQ(logs().Count(Engine::LogLevel::Info, "UserVariant Variant_B"), 1);
  EXPECT_EQ(logs().Count(Engine::LogLevel::Info, "UserVariant Variant_A"), 1);
  EXPECT_EQ(StoredSize(data), 96u);

  Relaunch();
  auto& relaunched = RecordingAnalytics::Install(game());
  auto& loaded = AddData();
  EXPECT_EQ(loaded.UserVariant(), UserVariant::Variant_A);
  EXPECT_TRUE(loaded.IsSetUserVariant());
  // The flag came back as true from the file although the asset was authored with false, so this
  // change of variant sends no event.
  loaded.SetUserVariant(UserVariant::Variant_B);
  EXPECT_TRUE(relaunched.designEvents.empty());
}

}  // namespace
}  // namespace Vessik::Core
