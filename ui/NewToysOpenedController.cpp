/*
 * Moves a fill image towards a given fraction and writes that fraction as a percentage at once,
 * before the bar moves; a separate switch swaps the bar for its finished look.
 */
#include "ui/NewToysOpenedController.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/tween/WidgetTweens.h"

namespace Vessik::UI {

namespace Tw = Engine::Tweens;

void NewToysOpenedController::BarControl(float percent) {
  // The small addend lifts a product that float rounding left just short of a whole number:
  // 69.99999 reads 70%, while 99.6 still reads 99%.
  if (percentText) percentText->text = fmt::format("{}%", static_cast<int>(std::floor(percent * 100 + 1e-4f)));
  if (!fill) return;
  if (fill->FillAmount() >= 1) fill->SetFillAmount(0);
  // A fresh sequence each time: a finished one would not play again.
  _sequence.Kill();
  _sequence = Tw::Sequence::Create();
  _sequence.AppendInterval(PauseSeconds).Append(Tw::FillTo(*fill, percent, FillSeconds));
  _sequence.SetTimeBase(Engine::TimeBase::Real).OwnedBy(*this);
}

void NewToysOpenedController::BarActive(bool barActive) {
  if (bar) bar->SetActive(barActive);
  if (barFinish) barFinish->SetActive(!barActive);
}

}  // namespace Vessik::UI
