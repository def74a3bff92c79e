// Every effect's editor through its real entry: it opens at every scale the
// settings allow, and every switch shows the position the effect processes,
// also for host values between the positions, and a click moves it to the
// next position the effect changes to.
#include <cmath>
#include <limits>
#include <vector>

#include "core/CommandTags.h"
#include "tests/suite/EffectList.h"
#include "tests/suite/Render.h"
#include "tests/support/EditorRig.h"

namespace hv::test {
namespace {

class Editor : public EveryEffect {
 protected:
  const EffectInfo& info() const { return *GetParam().info; }
  const ParamSpec& row(int index) const { return info().parameters[static_cast<size_t>(index)]; }
};

TEST_P(Editor, OpensAtEveryScaleWithItsSkinDrawn) {
  const EditorLayout& layout = GetParam().layout();
  expectOpensAtScales(GetParam().deliverable, GetParam().skinFolder, layout.width, layout.height,
                      {"1", "1.125", "1.25", "1.375", "1.5", "1.625", "1.75", "1.875", "2"});
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Host values between and around a switch's positions.
std::vector<float> valuesBetweenPositions(const SwitchReading& reading) {
  std::vector<float> values = {-0.5f, 1.5f, kNaN};
  if (reading.rule == SwitchReading::Rule::Below) {
    for (int k = 0; k + 1 < reading.positions; ++k) {
      const float threshold = reading.below[static_cast<size_t>(k)];
      values.push_back(threshold - 0.02f);
      values.push_back(threshold + 0.02f);
    }
  } else {
    values.insert(values.end(), {0.3f, 0.5f, 0.7f, 1e-6f});
  }
  return values;
}

// The position a stored value stands for, as the effect reads it.
int positionOf(const ParamSpec& row, float stored) {
  return row.reading.position(stored, holdValue(stored, row.defaultValue));
}

CRect rectOf(const ViewSpec& view) { return CRect(view.rect.left, view.rect.top, view.rect.right, view.rect.bottom); }

// Every switch (and the scale images that show LoMeter) drawn at a value
// between positions looks as at the value of the position the effect
// processes; and the effect's output at the one value is its output at the
// other.
TEST_P(Editor, SwitchesShowThePositionTheEffectProcesses) {
  EditorRig<HostRig> rig(GetParam().deliverable);
  ASSERT_TRUE(rig.plugin);
  rig.open();
  for (const ViewSpec& view : GetParam().layout().views) {
    const bool switchView = view.kind == ViewKind::OnOffButton || view.kind == ViewKind::VerticalSwitch;
    const bool scaleImage = view.kind == ViewKind::MovieButton && view.tag == kActionMeterToggle;
    if (!switchView && !scaleImage) continue;
    const int index = scaleImage ? info().loMeter : view.tag;
    ASSERT_GE(index, 0);
    const ParamSpec& parameter = row(index);
    for (float value : valuesBetweenPositions(parameter.reading)) {
      const float position = parameter.reading.valueOf(positionOf(parameter, value));
      rig.plugin->setParameter(index, value);
      rig.idle();
      const std::vector<uint32_t> shown = rig.area(rectOf(view));
      rig.plugin->setParameter(index, position);
      rig.idle();
      EXPECT_EQ(shown, rig.area(rectOf(view))) << parameter.name << " at " << value;
      if (scaleImage) continue;  // LoMeter changes no sample
      const Render between = renderSteps(GetParam().deliverable, {{{{index, value}}, 2048}});
      const Render at = renderSteps(GetParam().deliverable, {{{{index, position}}, 2048}});
      EXPECT_TRUE(between == at) << parameter.name << " at " << value;
    }
    rig.plugin->setParameter(index, parameter.defaultValue);
    rig.idle();
  }
  rig.savePicture(std::string(GetParam().id) + "-switches");
}

// A click on an on/off switch standing between its positions turns it to
// the other position than the one the effect processes; a click on a
// multi-position switch picks the position under the pointer.
TEST_P(Editor, AClickMovesToTheNextPositionTheEffectProcesses) {
  EditorRig<HostRig> rig(GetParam().deliverable);
  ASSERT_TRUE(rig.plugin);
  rig.open();
  for (const ViewSpec& view : GetParam().layout().views) {
    if (view.kind != ViewKind::OnOffButton && view.kind != ViewKind::VerticalSwitch) continue;
    const ParamSpec& parameter = row(view.tag);
    const int x = (view.rect.left + view.rect.right) / 2;
    if (view.kind == ViewKind::OnOffButton) {
      for (float value : valuesBetweenPositions(parameter.reading)) {
        rig.plugin->setParameter(view.tag, value);
        rig.idle();
        rig.click(x, (view.rect.top + view.rect.bottom) / 2);
        const int before = positionOf(parameter, value);
        EXPECT_EQ(rig.plugin->getParameter(view.tag), parameter.reading.valueOf(1 - before))
            << parameter.name << " from " << value;
      }
    } else {
      const int height = view.rect.height() / view.positions;
      for (int k = view.positions - 1; k >= 0; --k) {
        rig.plugin->setParameter(view.tag, 0.5f * (parameter.reading.valueOf(k) + parameter.reading.valueOf(0)));
        rig.idle();
        rig.click(x, view.rect.top + k * height + height / 2);
        EXPECT_EQ(positionOf(parameter, rig.plugin->getParameter(view.tag)), k) << parameter.name;
        EXPECT_EQ(rig.plugin->getParameter(view.tag), parameter.reading.valueOf(k)) << parameter.name;
      }
    }
    rig.plugin->setParameter(view.tag, parameter.defaultValue);
    rig.idle();
  }
}

INSTANTIATE_TEST_SUITE_P(, Editor, ::testing::ValuesIn(everyEffect()), effectTestName);

}  // namespace
}  // namespace hv::test
