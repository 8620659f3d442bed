/*
 * Shared set-up for analytics tests: the constructor installs the recording service and adds the
 * assets, and MakeController then wires a controller to them on request. Later changes to the
 * level or the edition still reach that controller. Changes to the table's rows have to come
 * before the call, since the controller copies them on waking.
 */
#pragma once
// A game with the authored event table, user data of one edition, level
// progress, a recording analytics service and an EventKeyController wired
// to them as a scene builder would.
#include <fstream>
#include <nlohmann/json.hpp>

#include "../StorageFixture.h"
#include "foundation/UserData.h"
#include "foundation/analytics/EventKeyController.h"
#include "foundation/analytics/EventKeyTable.h"
#include "level/LevelProgress.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/RecordingAnalytics.h"

namespace Vessik::Testing {

// Parsed afresh on each call, so a test can read the authored values independently of the asset's
// rows.
inline nlohmann::json AuthoredEventTable() {
  std::ifstream in(std::string(VESSIK_ASSETS_DIR) + "/common/foundation/EventKeyTable.json");
  return nlohmann::json::parse(in);
}

class AnalyticsFixture : public StorageFixture {
 protected:
  using Design = Engine::Services::RecordingAnalytics::Design;
  using Progression = Engine::Services::RecordingAnalytics::Progression;

  // The parameter table hides the member of the same name in the initialiser list, so the JSON is
  // what goes into the asset.
  explicit AnalyticsFixture(Enums::GameType edition = Enums::GameType::Tavolin,
                            const nlohmann::json& table = AuthoredEventTable())
      : analytics(Engine::Services::RecordingAnalytics::Install(game())),
        table(game().Assets().Add<Analytics::EventKeyTable>("EventKeyTable", table)),
        userData(game().Assets().Add<Core::UserData>("UserData", {{"gameType", static_cast<int>(edition)}})),
        progress(game().Assets().Add<Levels::LevelProgress>("LevelProgress")) {}

  Analytics::EventKeyController& MakeController() {
    auto& object = Engine::SceneObject::Create("EventKeyController");
    object.SetActive(false);  // fields first, then the wake-up
    // On an active object the component would wake inside Add, before its three fields are set.
    auto& controller = object.Add<Analytics::EventKeyController>();
    controller.eventKeyTable = table;
    controller.userData = userData;
    controller.levelProgress = progress;
    object.SetActive(true);
    return controller;
  }

  int Errors() { return logs().Count(Engine::LogLevel::Error); }

  Engine::Services::RecordingAnalytics& analytics;
  Analytics::EventKeyTable& table;
  Core::UserData& userData;
  Levels::LevelProgress& progress;
};

}  // namespace Vessik::Testing
