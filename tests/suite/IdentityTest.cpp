// What a host sees of every effect through its real entry, against the
// effect's identity and parameter table; and what must be unique across the
// suite.
#include <set>
#include <string>

#include "base/TextFormat.h"
#include "tests/suite/EffectList.h"
#include "tests/support/HostTest.h"

namespace hv::test {
namespace {

// Each effect's id character, preset extension and effect name must be distinct across the suite;
// a set insert whose second is false marks a duplicate and names the effect that repeated it.
TEST(EverySuiteEffect, IdCharactersExtensionsAndNamesAreUnique) {
  std::set<char> ids;
  std::set<std::string> extensions;
  std::set<std::string> names;
  for (const EffectUnderTest& effect : everyEffect()) {
    EXPECT_TRUE(ids.insert(effect.info->idChar).second) << effect.id << ": '" << effect.info->idChar << "'";
    EXPECT_TRUE(extensions.insert(effect.info->presetExtension).second) << effect.id;
    EXPECT_TRUE(names.insert(effect.info->effectName).second) << effect.id;
  }
  // Without this check an empty list would pass every uniqueness check above.
  EXPECT_FALSE(everyEffect().empty());
}

class Identity : public EveryEffect {
 protected:
  void SetUp() override {
    plugin = loadPlugin(GetParam().deliverable);
    ASSERT_TRUE(plugin);
  }
  const EffectInfo& info() const { return *GetParam().info; }

  // Members are constructed in declaration order, so the data home exists before loadPlugin runs
  // in SetUp and is destroyed after the plug-in is released.
  ScopedDataHome home;  // before the plug-in: it reads the settings
  std::unique_ptr<host::Instance> plugin;
};

TEST_P(Identity, NamesVendorIdAndPins) {
  const EffectInfo& effect = info();
  EXPECT_EQ(std::string(effect.effectName), std::string("HV ") + effect.pluginName);
  // The unique id the host sees is "-Q^" followed by the effect's id character.
  expectIdentity(*plugin, {effect.effectName, (std::string("-Q^") + effect.idChar).c_str(), effect.numParams(),
                           effect.numInputs});
  EXPECT_EQ(plugin->vendorVersion(), kVendorVersion);
  EXPECT_EQ(plugin->numPrograms(), 1);
  EXPECT_EQ(plugin->programName(), "Default");
  EXPECT_TRUE(effect.numInputs == 2 || effect.numInputs == 4);
  // Pins are indexed from 0, so no input pin at numInputs and no output pin at 2 means the plug-in
  // exposes no pins past those counts.
  EXPECT_FALSE(plugin->inputPin(effect.numInputs).has_value());
  EXPECT_FALSE(plugin->outputPin(2).has_value());
}

// Names, defaults and the texts at the defaults are the table's; Bypass is
// parameter 0 and LoMeter, where there is one, a switch.
TEST_P(Identity, NamesDefaultsAndTextsAreTheTables) {
  const EffectInfo& effect = info();
  ASSERT_EQ(plugin->numParams(), effect.numParams());
  for (int i = 0; i < effect.numParams(); ++i) {
    const ParamSpec& row = effect.parameters[static_cast<size_t>(i)];
    ASSERT_NE(row.name, nullptr) << i;
    // The host name is cut to 8 characters, so a row named "Threshold" shows as "Threshol".
    EXPECT_EQ(plugin->parameterName(i), std::string(row.name).substr(0, 8)) << i;
    EXPECT_EQ(plugin->getParameter(i), row.defaultValue) << row.name;
    EXPECT_TRUE(row.defaultValue >= 0.0f && row.defaultValue <= 1.0f) << row.name;
    EXPECT_NE(row.key, nullptr) << row.name;
    char text[kFormatterCapacity] = {};
    float dependencies[2] = {};
    // Each non-negative dependsOn index supplies that parameter's default to the formatter;
    // negative entries leave 0.
    for (size_t k = 0; k < row.dependsOn.size(); ++k) {
      if (row.dependsOn[k] >= 0) dependencies[k] = effect.parameters[static_cast<size_t>(row.dependsOn[k])].defaultValue;
    }
    ASSERT_TRUE(writeRowText(row, row.defaultValue, row.defaultValue, dependencies, text)) << row.name;
    // The expected text is the formatter's own output at the default, cut to kDisplayTextMax
    // characters.
    EXPECT_EQ(plugin->parameterDisplay(i), std::string(text).substr(0, kDisplayTextMax)) << row.name;
  }
  EXPECT_STREQ(effect.parameters[0].name, "Bypass");
  EXPECT_EQ(effect.parameters[0].reading.rule, SwitchReading::Rule::OnUnlessZero);
  EXPECT_EQ(effect.hasMeters(), effect.loMeter >= 0);
  if (effect.loMeter >= 0) {
    EXPECT_STREQ(effect.parameters[static_cast<size_t>(effect.loMeter)].name, "LoMeter");
    EXPECT_EQ(effect.parameters[static_cast<size_t>(effect.loMeter)].reading.rule, SwitchReading::Rule::OnAboveZero);
  }
  EXPECT_LE(effect.meters.size(), 6u);
}

// Command 1002 toggles LoMeter where there is one; elsewhere, and at other
// indices beyond the parameters, nothing changes.
TEST_P(Identity, MeterRangeToggleWhereThereIsOne) {
  const EffectInfo& effect = info();
  std::vector<float> before;
  // Snapshot of every value, so the checks below can tell which parameters the command touched.
  for (int i = 0; i < effect.numParams(); ++i) before.push_back(plugin->getParameter(i));
  plugin->setParameter(1002, 0.0f);
  for (int i = 0; i < effect.numParams(); ++i) {
    // Only the LoMeter row may change, and it must then read exactly 1, whatever value the command
    // carried.
    const float expected = i == effect.loMeter ? 1.0f : before[static_cast<size_t>(i)];
    EXPECT_EQ(plugin->getParameter(i), expected) << i;
  }
  // A second 1002 toggles LoMeter back; the indices numParams and -1 must change nothing, so every
  // parameter ends equal to the snapshot.
  plugin->setParameter(1002, 0.7f);
  plugin->setParameter(effect.numParams(), 0.5f);
  plugin->setParameter(-1, 0.5f);
  for (int i = 0; i < effect.numParams(); ++i) EXPECT_EQ(plugin->getParameter(i), before[static_cast<size_t>(i)]) << i;
}

INSTANTIATE_TEST_SUITE_P(, Identity, ::testing::ValuesIn(everyEffect()), effectTestName);

}  // namespace
}  // namespace hv::test
