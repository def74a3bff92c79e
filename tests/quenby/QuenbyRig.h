// A Quenby de-esser in this process, fed block by block. The tests live in
// the effect's namespace, so that its parameter names are the ones meant.
#pragma once

#include "effects/quenby/Plugin.h"
#include "tests/support/InProcessRig.h"

namespace hv::quenby {

using QuenbyRig = test::InProcessRig<Plugin>;
using namespace test::signals;

// Well inside the default bands: low below 2 kHz, mid 2 .. 10 kHz, high above.
constexpr float kLowHz = 200.0f;
constexpr float kMidHz = 5000.0f;

}  // namespace hv::quenby
