// The de-esser's own operations: meters at rest after a refresh, and
// processing without allocation.
#include "tests/quenby/QuenbyRig.h"
#include "tests/support/AllocationCounter.h"

namespace hv::quenby {
namespace {

TEST(QuenbyPlugin, MetersRestAfterARefresh) {
  QuenbyRig rig;
  rig.set(kThresh, 0.0f);
  rig.set(kAmount, 1.0f);
  rig.run(noise(2000, 0.9f));
  rig.plugin.refreshParameters();
  const float rest[] = {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(rig.plugin.getMeterLevel(k), rest[k]) << k;
}

TEST(QuenbyPlugin, ProcessingAllocatesNothing) {
  QuenbyRig rig;
  rig.set(kThresh, 0.2f);
  rig.set(kAmount, 0.8f);
  rig.set(kAttack, 0.4f);
  const auto in = noise(4096);
  std::vector<float> left = in, right = in, outLeft(in.size()), outRight(in.size());
  std::vector<double> wideIn(in.begin(), in.end()), wideOut(in.size());
  float* inputs[] = {left.data(), right.data()};
  float* outputs[] = {outLeft.data(), outRight.data()};
  double* wideInputs[] = {wideIn.data(), wideIn.data()};
  double* wideOutputs[] = {wideOut.data(), wideOut.data()};

  test::startCountingAllocations();
  rig.plugin.processReplacing(inputs, outputs, 4096);
  rig.set(kListen, 1.0f);
  rig.plugin.processDoubleReplacing(wideInputs, wideOutputs, 4096);
  for (int k = 0; k < 6; ++k) rig.plugin.getMeterLevel(k);
  EXPECT_EQ(test::stopCountingAllocations(), 0);
  EXPECT_TRUE(allFinite(outLeft));
}

}  // namespace
}  // namespace hv::quenby
