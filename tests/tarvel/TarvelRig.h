// A Tarvel strip in this process, fed block by block.
#pragma once

#include "effects/tarvel/Plugin.h"
#include "tests/support/EffectRig.h"

namespace hv::tarvel {

using TarvelRig = test::EffectRig<Plugin>;
using test::allFinite;
using test::noise;
using test::peak;
using test::sine;

}  // namespace hv::tarvel
