// The de-esser's own operations: meters at rest after a refresh.
#include "tests/quenby/QuenbyRig.h"

namespace hv::quenby {
namespace {

TEST(QuenbyPlugin, MetersRestAfterARefresh) {
  QuenbyRig rig;
  rig.set(kThresh, 0.0f);
  rig.set(kAmount, 1.0f);
  EXPECT_EQ(rig.metersAfterARefresh(), (std::vector<float>{0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace hv::quenby
