/*
 * Holds a title and a picture for each of three editions, along with the two widgets that show the
 * chosen pair.
 */
#pragma once
// Writes the edition's title and picture into the level-info header of the
// rack board's interface when it starts.
#include <memory>
#include <string>

#include "foundation/Singleton.h"
#include "foundation/UserData.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Vessik::Tavolin {

class TavolinGameInfoController : public Core::Singleton<TavolinGameInfoController> {
 public:
  void OnStart() override;

  // Reads the game type anew on each call, so calling it again after a change rewrites the header.
  // Without userData it changes nothing.
  void InfoController();

  Engine::ObjectRef<Core::UserData> userData;
  Engine::ObjectRef<Engine::Widgets::Text> LevelInfoHeaderText;
  Engine::ObjectRef<Engine::Widgets::Image> LevelInfoImage;
  std::shared_ptr<const Engine::Widgets::Sprite> QuorrelLevelInfoImage;
  std::shared_ptr<const Engine::Widgets::Sprite> TavolinLevelInfoImage;
  std::shared_ptr<const Engine::Widgets::Sprite> PalomirLevelInfoImage;
  std::string QuorrelHeaderText = "Quorrel";
  std::string TavolinHeaderText = "Tavolin";
  std::string PalomirHeaderText = "Palomir";

 private:
  // Fills whichever of the two widgets is set. A null picture is not filtered out: it replaces the
  // sprite shown before.
  void Write(const std::string& header, const std::shared_ptr<const Engine::Widgets::Sprite>& picture);
};

}  // namespace Vessik::Tavolin
