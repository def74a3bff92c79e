// What a host sees of the Trevasse through its entry: identity, names and
// texts, a constant input turned into the carrier at every rate in 32-bit
// and 64-bit processing, the mix, the transport restart and the refresh.
#include <cmath>

#include "tests/support/HostTest.h"
#include "tests/support/Signals.h"

namespace hv::test {
namespace {

enum { kBypass, kRate, kMix };

class TrevasseHost : public HostFixture<> {
 protected:
  void SetUp() override { load(HV_TREVASSE_PLUGIN); }
  template <typename Sample>
  std::vector<float> constant(size_t frames, float input) {
    const std::vector<float> in(frames, input);
    return processStereo<Sample>(*plugin, in, in).first;
  }
};

TEST_F(TrevasseHost, IdentityNamesAndTexts) {
  expectIdentity(*plugin, {"HV Trevasse", "-Q^H", 3, 2});
  EXPECT_EQ(plugin->initialDelay(), 0);
  // The default's 501.5 Hz rounds to the even neighbour.
  expectNamesAndDefaults(*plugin, {{"Bypass", 0, "false"}, {"Rate", 0.5f, "502 Hz"}, {"Mix", 1, "100.0 %"}});
  expectDisplayTexts(*plugin, {{kRate, 0.0f, "2 Hz"},     {kRate, 1.0f, "2000 Hz"}, {kRate, 0.1f, "22 Hz"},
                               {kRate, 9.0f, "2000 Hz"},   {kMix, 0.333f, "33.3 %"}, {kMix, 0.0f, "0.0 %"}});
}

// At Mix 1 a constant input comes out as the carrier: from 0 at a transport
// start, as many cycles in a second as the rate's law gives.
TEST_F(TrevasseHost, ConstantInputComesOutAsTheCarrier) {
  const std::pair<float, int> cases[] = {{0.5f, 502}, {0.0f, 2}, {0.2f, 82}};
  for (const auto& [rateValue, cycles] : cases) {
    plugin->setParameter(kRate, rateValue);
    for (float rate : kTestRates) {
      restartAt(rate);
      startTransport();
      const size_t frames = static_cast<size_t>(rate);
      const auto out = cycles == 502 ? constant<double>(frames, 0.5f) : constant<float>(frames, 0.5f);
      plugin->context().advanceTransport(static_cast<VstInt32>(frames));
      EXPECT_EQ(out[0], 0.0f);
      EXPECT_GT(out[1], 0.0f);
      int rises = 0;
      for (size_t i = 1; i < frames; ++i) rises += out[i - 1] < 0.0f && out[i] >= 0.0f;
      EXPECT_NEAR(rises, cycles, 1) << rateValue << " at " << rate;
      EXPECT_LE(peak(out), 0.5f);
      EXPECT_GT(peak(out), 0.499f);
    }
  }
}

TEST_F(TrevasseHost, MixZeroIsDryAndSilenceStaysSilent) {
  const auto in = noise(2048, 0.6f, 8);
  plugin->setParameter(kMix, 0.0f);
  restartAt(96000.0f);
  EXPECT_EQ(processStereo<double>(*plugin, in, in), Channels(in, in));
  plugin->setParameter(kMix, 0.37f);
  plugin->setParameter(kRate, 0.9f);
  EXPECT_EQ(peak(constant<float>(4096, 0.0f)), 0.0f);
}

// After a refresh the mix takes its value at once; the bypass fade glides.
TEST_F(TrevasseHost, RefreshJumpsTheMixButTheBypassFadeGlides) {
  plugin->setParameter(kMix, 0.0f);
  restartAt(44100.0f);
  constant<float>(512, 0.5f);
  plugin->setParameter(kMix, 1.0f);
  plugin->setParameter(kBypass, 1.0f);
  plugin->suspend();
  plugin->resume();
  startTransport();
  const auto out = constant<float>(4410, 0.5f);
  EXPECT_LT(std::fabs(out[0]), 0.01f);  // the carrier's 0, barely faded toward 0.5
  EXPECT_GT(out[4409], 0.49f);
}

}  // namespace
}  // namespace hv::test
