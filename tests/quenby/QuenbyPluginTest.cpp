// The de-esser's own operations: meters at rest after a refresh, and
// processing without allocation.
#include "tests/quenby/QuenbyRig.h"

namespace hv::quenby {
namespace {

TEST(QuenbyPlugin, MetersRestAfterARefresh) {
  QuenbyRig rig;
  rig.set(kThresh, 0.0f);
  rig.set(kAmount, 1.0f);
  EXPECT_EQ(rig.metersAfterARefresh(), (std::vector<float>{0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f}));
}

TEST(QuenbyPlugin, ProcessingAllocatesNothing) {
  QuenbyRig rig;
  rig.set(kThresh, 0.2f);
  rig.set(kAmount, 0.8f);
  rig.set(kAttack, 0.4f);
  EXPECT_EQ(rig.allocationsWhileProcessing(noise(4096), {}, [&] { rig.set(kListen, 1.0f); }), 0);
}

}  // namespace
}  // namespace hv::quenby
