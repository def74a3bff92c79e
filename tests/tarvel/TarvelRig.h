// A Tarvel strip in this process, fed block by block.
#pragma once

#include "effects/tarvel/Plugin.h"
#include "tests/support/InProcessRig.h"

namespace hv::tarvel {

using TarvelRig = test::InProcessRig<Plugin>;
using namespace test::signals;

}  // namespace hv::tarvel
