// A Tarvel strip in this process, fed block by block.
#pragma once

#include "effects/tarvel/Plugin.h"
#include "tests/support/EffectRig.h"

namespace hv::tarvel {

using TarvelRig = test::EffectRig<Plugin>;
using namespace test::signals;

}  // namespace hv::tarvel
