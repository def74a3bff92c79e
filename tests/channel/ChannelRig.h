// A Channel strip in this process, fed block by block.
#pragma once

#include "effects/channel/Plugin.h"
#include "tests/support/InProcessRig.h"

namespace hv::test {

using ChannelRig = InProcessRig<channel::Plugin>;

}  // namespace hv::test
