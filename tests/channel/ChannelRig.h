// A Channel strip in this process, fed block by block.
#pragma once

#include "effects/channel/Plugin.h"
#include "tests/support/EffectRig.h"

namespace hv::test {

using ChannelRig = EffectRig<channel::Plugin>;

}  // namespace hv::test
