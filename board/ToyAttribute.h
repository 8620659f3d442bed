#pragma once
// An authored asset type without fields, which assets may name; nothing reads it.
#include "platform/engine/DataAsset.h"

namespace Vessik::Toys {

class ToyAttribute : public Engine::DataAsset {};

}  // namespace Vessik::Toys
