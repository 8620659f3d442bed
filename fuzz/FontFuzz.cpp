// A font file, as VESSIK_FONT may name one: loaded, measured and drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "platform/ui/Font.h"

using namespace Vessik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The path is fixed once per process, and each input overwrites the same file.
  static const auto file = Fuzz::ScratchFolder("font") / "font.ttf";
  Fuzz::WriteFile(file, {data, size});
  std::string why;
  auto font = Engine::Widgets::Font::Load(file, why);
  // A refused file is a normal outcome, so the input ends here.
  if (!font) return 0;
  font->Ascent(40);
  font->Descent(40);
  font->LineHeight(40);
  // The space has no outline, and the emoji lies beyond 16-bit code points.
  for (char32_t codepoint : {U'A', U'g', U'0', U' ', U'€', U'\U0001F600'}) {
    font->Advance(codepoint, 40);
    font->Kerning(codepoint, U'A', 40);
    font->Field(codepoint, 48, 5);
  }
  return 0;
}
