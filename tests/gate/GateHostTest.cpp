// What a host sees of the Gate and the Expander through their entries:
// identity, pins, names, texts, and the key on inputs 3 and 4 in 32-bit and
// 64-bit processing.
#include <cmath>

#include "tests/support/HostTest.h"

namespace hv::test {
namespace {

struct Deliverable {
  const char* path;
  const char* effectName;
  const char* uniqueId;
  const char* names[12];
};

const Deliverable kGate = {HV_GATE_PLUGIN, "HV Gate", "-Q^3",
                           {"Bypass", "External", "Listen", "Trim", "Low Cut", "Input", "Thresh",
                            "Attack", "Hold", "Release", "LoThresh", "LoMeter"}};
const Deliverable kExpander = {HV_EXPANDER_PLUGIN, "HV Expander", "-Q^K",
                               {"Bypass", "External", "Listen", "Trim", "Low Cut", "Input", "Thresh",
                                "Ratio", "Attack", "Release", "LoThresh", "LoMeter"}};

const Deliverable* const kDeliverables[] = {&kGate, &kExpander};

// Parameter: 0 the Gate, 1 the Expander.
class KeyedGateHost : public HostFixture<::testing::TestWithParam<int>> {
 protected:
  void SetUp() override { load(deliverable().path); }
  const Deliverable& deliverable() const { return *kDeliverables[GetParam()]; }
};

TEST_P(KeyedGateHost, IdentityPinsNamesAndDefaults) {
  const Deliverable& d = deliverable();
  expectIdentity(*plugin, {d.effectName, d.uniqueId, 12, 4});
  EXPECT_EQ(plugin->initialDelay(), 0);
  const float defaults[12] = {0, 0, 0, 0.5f, 0, 0.5f, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(plugin->parameterName(i), d.names[i]) << i;
    EXPECT_EQ(plugin->getParameter(i), defaults[i]) << d.names[i];
  }
}

TEST_P(KeyedGateHost, DisplayTexts) {
  const bool expander = GetParam() == 1;
  expectDisplayTexts(*plugin, {
      {0, 0.0f, "false"},    {0, 0.5f, "true"},      {1, 1.0f, "true"},      {2, -1.0f, "false"},
      {3, 1.0f, "+20.0 dB"}, {3, 0.0f, "-20.0 dB"},  {4, 0.0f, "10 Hz"},     {4, 1.0f, "2000 Hz"},
      {5, 0.5f, "0.0 dB"},   {6, 1.0f, "0.0 dB"},    {6, 0.0f, "-40.0 dB"},  {6, 0.5f, "-20.0 dB"},
      {9, 0.0f, "50.0 ms"},  {9, 1.0f, "1000.0 ms"}, {11, 1.0f, "true"},
  });
  if (expander) {
    EXPECT_EQ(textOf(7, 0.0f), "1.0:1");
    EXPECT_EQ(textOf(7, 1.0f), "10.0:1");
    EXPECT_EQ(textOf(7, 0.5f), "3.5:1");
    EXPECT_EQ(textOf(7, -0.5f), "1.0:1");  // read as 0, as the closed gain reads it
    EXPECT_EQ(textOf(8, 1.0f), "200.0 ms");
  } else {
    EXPECT_EQ(textOf(7, 0.0f), "0.1 ms");
    EXPECT_EQ(textOf(8, 0.0f), "0.0 ms");
    EXPECT_EQ(textOf(8, 1.0f), "1000.0 ms");
  }
  // Thresh follows the stored LoThresh.
  EXPECT_EQ(textOf(6, 0.0f), "-40.0 dB");
  plugin->setParameter(10, 1.0f);
  EXPECT_EQ(plugin->parameterDisplay(6), "-80.0 dB");
  EXPECT_EQ(textOf(6, 1.0f), "0.0 dB");
}

// Main input: a steady -12 dB sine. Key (inputs 3 and 4): loud or silent.
// The peak of the output's last quarter second.
template <typename Sample>
Sample keyedPeak(host::Instance& plugin, float keyLevel) {
  const size_t frames = 44100;
  std::vector<std::vector<Sample>> in(4, std::vector<Sample>(frames));
  for (size_t i = 0; i < frames; ++i) {
    const double phase = 2.0 * M_PI * 440.0 * static_cast<double>(i) / 44100.0;
    in[0][i] = in[1][i] = static_cast<Sample>(0.25 * std::sin(phase));
    in[2][i] = in[3][i] = static_cast<Sample>(keyLevel * std::sin(phase * 0.5));
  }
  auto out = processBlock<Sample>(plugin, in);
  Sample p = 0;
  for (size_t i = frames * 3 / 4; i < frames; ++i) p = std::max(p, std::max(std::fabs(out[0][i]), std::fabs(out[1][i])));
  return p;
}

TEST_P(KeyedGateHost, ExternalKeyOnInputsThreeAndFourIn32And64Bits) {
  plugin->setSampleRate(44100.0f);
  plugin->setParameter(1, 1.0f);   // External
  plugin->setParameter(6, 0.5f);   // -20 dB
  plugin->resume();
  // A loud key opens the gate and leaves the expander at Ratio 0 transparent.
  EXPECT_NEAR(keyedPeak<float>(*plugin, 0.5f), 0.25f, 1e-3f);
  EXPECT_NEAR(keyedPeak<double>(*plugin, 0.5f), 0.25, 1e-3);
  if (GetParam() == 1) plugin->setParameter(7, 1.0f);  // 10:1
  // A silent key closes the gate; the expander at 10:1 keeps a tenth.
  const float expected = GetParam() == 1 ? 0.025f : 0.0f;
  EXPECT_NEAR(keyedPeak<float>(*plugin, 0.0f), expected, 1e-3f);
  EXPECT_NEAR(keyedPeak<double>(*plugin, 0.0f), static_cast<double>(expected), 1e-3);
  // Listen: the output is the key (trimmed, high-passed at 10 Hz).
  plugin->setParameter(2, 1.0f);
  EXPECT_NEAR(keyedPeak<double>(*plugin, 0.5f), 0.5, 5e-3);
}

INSTANTIATE_TEST_SUITE_P(Deliverables, KeyedGateHost, ::testing::Values(0, 1),
                         [](const auto& entry) { return entry.param == 0 ? "Gate" : "Expander"; });

}  // namespace
}  // namespace hv::test
