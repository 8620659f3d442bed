#pragma once
// The drag-and-throw behaviour of a toy on the pair board: present on every
// toy model and enabled only in Quorrel. The pair board gives it its work.
#include "platform/engine/Component.h"

namespace Vessik::Toys {

class ToyMovement : public Engine::Component {};

}  // namespace Vessik::Toys
