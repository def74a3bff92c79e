// What a host sees of the Compressor through its entry: identity, pins,
// names, texts, and the side-chain on inputs 3 and 4 in both sample widths.
#include "tests/support/HostTest.h"
#include "tests/support/Signals.h"

namespace hv::test {
namespace {

enum : int { kBypass, kExternal, kListen, kTrim, kLowCut, kInput, kThresh, kRatio, kMix = 11 };

class CompressorHost : public HostFixture<> {
 protected:
  void SetUp() override { load(HV_COMPRESSOR_PLUGIN); }
};

TEST_F(CompressorHost, IdentityPinsAndLatency) {
  expectIdentity(*plugin, {"HV Compressor", "-Q^2", 13, 4});
  expectLatencies(*plugin, {{44100.0f, 0}, {96000.0f, 0}});
}

TEST_F(CompressorHost, NamesAndDefaults) {
  expectNamesAndDefaults(*plugin, {
      {"Bypass", 0}, {"External", 0}, {"Listen", 0},  {"Trim", 0.5f},   {"Low Cut", 0},
      {"Input", 0.5f}, {"Thresh", 1}, {"Ratio", 0},   {"Attack", 0},    {"Release", 0},
      {"Makeup", 0}, {"Mix", 1},      {"LoMeter", 0},
  });
}

TEST_F(CompressorHost, DisplayTexts) {
  expectDisplayTexts(*plugin, {
      {0, 0.0f, "false"},     {0, 0.5f, "true"},      {1, 1.0f, "true"},       {2, -1.0f, "false"},
      {12, 1.0f, "true"},     {3, 1.0f, "+20.0 dB"},  {3, 0.0f, "-20.0 dB"},   {5, 0.5f, "0.0 dB"},
      {4, 0.0f, "10 Hz"},     {4, 1.0f, "2000 Hz"},   {6, 1.0f, "0.0 dB"},     {6, 0.0f, "-40.0 dB"},
      {6, 0.5f, "-20.0 dB"},  {7, 0.0f, "1.0:1"},     {7, 1.0f, "10.0:1"},     {7, -0.5f, "1.0:1"},
      {8, 0.0f, "0.1 ms"},    {8, 1.0f, "200.0 ms"},  {9, 0.0f, "50.0 ms"},    {9, 1.0f, "1000.0 ms"},
      {10, 0.0f, "0.0 dB"},   {10, 1.0f, "20.0 dB"},  {11, 1.0f, "100.0 %"},   {11, 0.255f, "25.5 %"},
  });
}

// A loud side-chain compresses a quiet main signal; a silent one leaves it
// alone; with External off the side-chain is not heard at all.
// (The hard clip is on by default: levels stay below it.)
template <typename Sample>
void checkSideChain(host::Instance& plugin) {
  plugin.setSampleRate(44100.0f);
  plugin.setParameter(kThresh, 0.0f);  // -40 dB
  plugin.setParameter(kRatio, 1.0f);   // 10:1
  plugin.resume();
  const size_t frames = 4096;
  const auto main = sine(frames, 440.0f, 0.005f);  // -46 dBFS: never over
  const float unchanged = peak(main, 2048);
  const auto loud = sine(frames, 1000.0f, 1.0f);
  const std::vector<float> silent(frames, 0.0f);
  const auto block = [&](const std::vector<float>& aux) {
    std::vector<std::vector<Sample>> inputs;
    for (const auto* channel : {&main, &main, &aux, &aux})
      inputs.emplace_back(channel->begin(), channel->end());
    auto out = processBlock<Sample>(plugin, inputs);
    return std::vector<float>(out[0].begin(), out[0].end());
  };

  EXPECT_EQ(peak(block(loud), 2048), unchanged);
  plugin.setParameter(kExternal, 1.0f);
  EXPECT_EQ(peak(block(silent), 2048), unchanged);
  const float compressed = peak(block(loud), 2048);
  EXPECT_LT(compressed, unchanged * 0.1f);  // about 40 dB over, 36 dB down
  EXPECT_GT(compressed, 0.0f);
}

TEST_F(CompressorHost, SideChainOnInputsThreeAndFourIn32Bits) { checkSideChain<float>(*plugin); }

TEST_F(CompressorHost, SideChainOnInputsThreeAndFourIn64Bits) { checkSideChain<double>(*plugin); }

TEST_F(CompressorHost, ProcessesBeforeTheHostSetsARate) {
  // The envelope and smoothers run at 44.1 kHz until told otherwise.
  plugin->setParameter(kThresh, 0.5f);
  plugin->setParameter(kRatio, 1.0f);
  plugin->resume();
  const auto in = sine(4096, 1000.0f, 1.0f);
  auto out = processBlock<float>(*plugin, {in, in, in, in});
  EXPECT_TRUE(allFinite(out[0]));
  EXPECT_LT(peak(out[0], 2048), 0.2f);
}

}  // namespace
}  // namespace hv::test
