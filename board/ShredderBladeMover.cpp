/*
 * Steps both rows of blades round, skipping unset references; at 5 degrees a full turn takes 72
 * steps.
 */
#include "board/ShredderBladeMover.h"

namespace Vessik::Toys {

void ShredderBladeMover::OnPhysicsStep() {
  for (auto& blade : rightBlades) {
    if (blade) blade->Turn({0, 0, rightBladesSpeed});
  }
  for (auto& blade : leftBlades) {
    if (blade) blade->Turn({0, 0, leftBladesSpeed});
  }
}

}  // namespace Vessik::Toys
