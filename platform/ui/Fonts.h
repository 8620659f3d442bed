#pragma once
// The fonts of a game (a module: Game::Module<Fonts>()). The default font is
// the font file named by the VESSIK_FONT environment variable, else DejaVu
// Sans from the usual system font folders (Debian's package fonts-dejavu-core
// puts it there); a named file that is no usable font gives one warning naming
// it, and DejaVu Sans stands in. Without DejaVu Sans, one error is logged and
// texts measure as empty.
#include <memory>

#include "platform/ui/Font.h"

namespace Vessik::Engine::Widgets {

class Fonts {
 public:
  static constexpr const char* PathVariable = "VESSIK_FONT";

  // Null when the font can not be found.
  std::shared_ptr<const Font> Default();

 private:
  bool searched = false;
  std::shared_ptr<const Font> defaultFont;
};

}  // namespace Vessik::Engine::Widgets
