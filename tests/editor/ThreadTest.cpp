// Host automation arrives on its own thread while the interface thread opens,
// idles and closes the editor: nothing may reach a view that is being built
// or deleted, and once the automation stops the views show the last values.
// tools/run-tests.sh runs these under ThreadSanitizer too, which sees a
// race that the values alone would not.
#include <atomic>
#include <functional>
#include <map>
#include <thread>

#include "editor/ParamDisplay.h"

#include "tests/support/EditorRig.h"
#include "tests/fixture/Window.h"
#include "tests/fixture/Plugin.h"

namespace hv::test {
namespace {

constexpr int kAutomated[] = {testfx::kBypass, testfx::kGain, testfx::kKeyMix, testfx::kLongName,
                              testfx::kHidden, testfx::kForceClip, testfx::kLoMeter};

// Sweeps the automated parameters until stopped; the last values written are
// known: 0.25 for every one.
class Automation {
 public:
  explicit Automation(std::function<void(int, float)> set) : setParameter(std::move(set)) {
    worker = std::thread([this] {
      for (int round = 0; !stop.load(std::memory_order_relaxed); ++round)
        for (int index : kAutomated) setParameter(index, static_cast<float>(round % 97) / 96.0f);
      for (int index : kAutomated) setParameter(index, 0.25f);
    });
  }
  ~Automation() { finish(); }
  void finish() {
    stop = true;
    if (worker.joinable()) worker.join();
  }

 private:
  std::function<void(int, float)> setParameter;
  std::atomic<bool> stop{false};
  std::thread worker;
};

TEST(ThreadTest, AutomationDuringOpenAndCloseThroughTheEntry) {
  EditorRig<HostRig> rig(HV_TEST_PLUGIN);
  ASSERT_TRUE(rig.plugin);
  host::Instance& plugin = *rig.plugin;
  {
    Automation automation([&plugin](int index, float value) { plugin.setParameter(index, value); });
    for (int cycle = 0; cycle < 60; ++cycle) {
      rig.open();
      rig.idle(cycle % 3);
      rig.wheel(56, 64, 1);  // the interface thread automates too
      rig.close();
    }
    rig.open();
    automation.finish();
  }
  rig.idle();
  const std::vector<uint32_t> shown = rig.picture();
  rig.close();
  rig.open();
  EXPECT_EQ(rig.picture(), shown);
}

TEST(ThreadTest, AutomationReachesEveryControlAtTheNextIdle) {
  EditorRig<InProcessRig<testfx::Plugin>, testfx::Editor> rig;
  testfx::Plugin& plugin = *rig.plugin;
  {
    Automation automation([&plugin](int index, float value) { plugin.setParameter(index, value); });
    for (int cycle = 0; cycle < 30; ++cycle) {
      rig.open();
      rig.idle(cycle % 3);
      rig.close();
    }
    rig.open();
    automation.finish();
  }
  rig.idle();
  // A switch shows the position the effect reads: 0.25 is on, or the
  // middle of Hidden's three positions.
  const std::map<int, float> shown = {{testfx::kBypass, 1.0f}, {testfx::kForceClip, 1.0f}, {testfx::kHidden, 0.5f}};
  for (int index : kAutomated) {
    if (CControl* control = rig.editor()->getControl(index)) {
      EXPECT_EQ(control->getValue(), shown.count(index) ? shown.at(index) : 0.25f) << index;
    }
    EXPECT_EQ(rig.editor()->shownValue(index), 0.25f) << index;
  }
  EXPECT_EQ(rig.editor()->getDisplay(testfx::kGain)->getValue(), 0.25f);
  EXPECT_GT(rig.editor()->shownValue(testfx::kForceClip), 0.0f);  // what the Long pop-up reads
}

}  // namespace
}  // namespace hv::test
