#pragma once
// The invite's subject and text for one edition.
#include <string>

#include "foundation/Enums.h"
#include "platform/engine/DataAsset.h"

namespace Vessik::Social {

struct SocialShareData {
  Enums::GameType gameType = Enums::GameType::Tavolin;
  std::string subject;
  std::string text;

  void ReadFields(Engine::AssetFields& fields) { fields("gameType", gameType)("subject", subject)("text", text); }
};

}  // namespace Vessik::Social
