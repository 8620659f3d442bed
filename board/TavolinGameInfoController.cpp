/*
 * Chooses the title and picture by userData's game type and passes the pair to Write, once at
 * start and again whenever InfoController is called.
 */
#include "board/TavolinGameInfoController.h"

#include "foundation/Enums.h"

namespace Vessik::Tavolin {

void TavolinGameInfoController::OnStart() { InfoController(); }

void TavolinGameInfoController::InfoController() {
  if (!userData) return;
  // There is no default case: a value outside these three leaves the header as it was.
  switch (userData->GameType()) {
    case Enums::GameType::Quorrel:
      Write(QuorrelHeaderText, QuorrelLevelInfoImage);
      break;
    case Enums::GameType::Tavolin:
      Write(TavolinHeaderText, TavolinLevelInfoImage);
      break;
    case Enums::GameType::Palomir:
      Write(PalomirHeaderText, PalomirLevelInfoImage);
      break;
  }
}

void TavolinGameInfoController::Write(const std::string& header,
                                      const std::shared_ptr<const Engine::Widgets::Sprite>& picture) {
  // Each widget is optional, so one is still filled when the other is unset.
  if (LevelInfoHeaderText) LevelInfoHeaderText->text = header;
  if (LevelInfoImage) LevelInfoImage->sprite = picture;
}

}  // namespace Vessik::Tavolin
