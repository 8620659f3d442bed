#pragma once
// The key of one kind of popup: a data asset with no fields, compared by
// identity. Its name appears only in the error of an unknown key.
#include "platform/engine/DataAsset.h"

namespace Vessik::UI {

class Popup : public Engine::DataAsset {};

}  // namespace Vessik::UI
