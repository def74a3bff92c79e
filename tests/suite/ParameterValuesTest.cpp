// Stored values outside 0..1: a host or a preset may store anything, and the
// store keeps it, but every effect processes and shows it held to 0..1, NaN
// as the parameter's default (and the bypass fade on whenever it is not 0).
// Through the real entry, for every parameter of every effect, one at a time
// and all at once.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/suite/EffectList.h"
#include "tests/suite/Render.h"
#include "tests/suite/SwitchCover.h"

namespace hv::test {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kOutOfRange[] = {1e30f, -1e30f, kInf, -kInf, kNaN};

// The value within 0..1 that `stored` is processed as.
float processedAs(const ParamSpec& row, float stored) {
  if (row.reading.rule == SwitchReading::Rule::OnUnlessZero) return stored != 0.0f ? 1.0f : 0.0f;
  return holdValue(stored, row.defaultValue);
}

// Bad values for `frames`, then the defaults again for the glide and more.
std::vector<Step> badThenDefaults(const std::vector<Setting>& bad, const EffectInfo& info) {
  std::vector<Setting> defaults;
  for (const Setting& s : bad) defaults.push_back({s.index, info.parameters[static_cast<size_t>(s.index)].defaultValue});
  return {{bad, 4096}, {defaults, 8192}};
}

class ParameterValues : public EveryEffect {
 protected:
  const EffectInfo& info() const { return *GetParam().info; }
  // The output with the values as stored equals that with the values they
  // are processed as, also after the defaults return, and is finite.
  void expectProcessedAsHeld(const std::vector<Setting>& stored, const std::string& what) {
    std::vector<Setting> held;
    for (const Setting& s : stored)
      held.push_back({s.index, processedAs(info().parameters[static_cast<size_t>(s.index)], s.value)});
    const Render bad = renderSteps(GetParam().deliverable, badThenDefaults(stored, info()));
    const Render good = renderSteps(GetParam().deliverable, badThenDefaults(held, info()));
    EXPECT_TRUE(finite(bad)) << what;
    EXPECT_TRUE(bad == good) << what;
  }
};

TEST_P(ParameterValues, EachParameterOutOfRangeIsProcessedAsHeld) {
  for (float value : kOutOfRange) {
    for (int i = 0; i < info().numParams(); ++i) {
      expectProcessedAsHeld({{i, value}}, std::string(info().parameters[static_cast<size_t>(i)].name) + " at " +
                                              std::to_string(value));
    }
  }
}

TEST_P(ParameterValues, AllParametersOutOfRangeAreProcessedAsHeld) {
  for (float value : kOutOfRange) {
    std::vector<Setting> all;
    for (int i = 0; i < info().numParams(); ++i) all.push_back({i, value});
    expectProcessedAsHeld(all, "all at " + std::to_string(value));
  }
}

// A switch decides what some laws feed (a time read as a note value with
// Sync on, a band's shape, a section's order), so at every position of every
// switch each knob out of range, all at once, is processed as held too. The
// infinities are held as 1e30 and -1e30 are; the tests above try them.
TEST_P(ParameterValues, KnobsOutOfRangeAreProcessedAsHeldAtEverySwitchPosition) {
  for (const SwitchSettings& position : everySwitchPosition(info(), false)) {
    for (float value : {1e30f, -1e30f, kNaN}) {
      std::vector<Setting> stored = position.settings;
      for (int i = 1; i < info().numParams(); ++i)
        if (!info().parameters[static_cast<size_t>(i)].reading.isSwitch()) stored.push_back({i, value});
      expectProcessedAsHeld(stored, position.name + ", knobs at " + std::to_string(value));
    }
  }
}

// The store keeps what arrived; the host text is that of the held value.
TEST_P(ParameterValues, TheStoreKeepsTheValueAndTheTextIsTheHeldOnes) {
  EntryRender rig(GetParam().deliverable);
  ASSERT_TRUE(rig.loaded());
  host::Instance& plugin = rig.instance();
  for (float value : kOutOfRange) {
    for (int i = 0; i < info().numParams(); ++i) {
      const ParamSpec& row = info().parameters[static_cast<size_t>(i)];
      plugin.setParameter(i, holdValue(value, row.defaultValue));
      const std::string held = plugin.parameterDisplay(i);
      plugin.setParameter(i, value);
      const float stored = plugin.getParameter(i);
      EXPECT_TRUE(stored == value || (std::isnan(stored) && std::isnan(value))) << row.name;
      EXPECT_EQ(plugin.parameterDisplay(i), held) << row.name << " at " << value;
      plugin.setParameter(i, row.defaultValue);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, ParameterValues, ::testing::ValuesIn(everyEffect()), effectTestName);

}  // namespace
}  // namespace hv::test
