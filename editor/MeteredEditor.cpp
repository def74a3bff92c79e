/*
 * The editors of the metered effects. As the shared builder creates each view, the meter kinds are
 * collected in creation order. At each idle, every routed published meter is read once. Those
 * readings then drive the overload lights, the scale images and the level and reduction meters in
 * the range the meter range switch selects. SwitchFlagEditor keeps one flag that mirrors a switch
 * parameter: it is set before open, updated on each applied value, and handed to pop-up formatters
 * as their user data.
 */
#include "editor/MeteredEditor.h"

#include "CSwitches.h"
#include "core/PluginBase.h"
#include "editor/Meters.h"

namespace hv {

MeteredEditor::MeteredEditor(PluginBase* plugin, const EditorLayout& layout, const MeterRouting& meterRouting)
    : EditorBase(plugin, plugin->paramDefaults.get(), &plugin->settings, layout), routing(meterRouting) {}

// Views are kept in creation order, so the i-th light or meter of a kind pairs with routing entry
// i. Only movie buttons carrying the meter range tag count as scale images.
void MeteredEditor::viewCreated(const ViewSpec& row, CView* view) {
  switch (row.kind) {
    case ViewKind::OverloadDisplay:
      lights.push_back(static_cast<OverloadDisplay*>(view));
      break;
    case ViewKind::LevelMeter:
      levelMeters.push_back(static_cast<LevelMeter*>(view));
      break;
    case ViewKind::GRMeter:
      reductionMeters.push_back(static_cast<GRMeter*>(view));
      break;
    case ViewKind::MovieButton:
      if (row.tag == kMeterRangeTag) scaleImages.push_back(static_cast<CMovieButton*>(view));
      break;
    default:
      break;
  }
}

// The pointers are dropped before the base deletes the frame that owns these views.
void MeteredEditor::close() {
  lights.clear();
  levelMeters.clear();
  reductionMeters.clear();
  scaleImages.clear();
  EditorBase::close();
}

void MeteredEditor::refreshMeters() {
  // Each read resets its meter, so every routed meter is read exactly once,
  // in increasing order; meters no view shows are left alone.
  std::array<bool, MeterRouting::kMaxMeters> routed{};
  for (int index : routing.levels)
    if (index >= 0 && index < MeterRouting::kMaxMeters) routed[static_cast<size_t>(index)] = true;
  for (int index : routing.reductions)
    if (index >= 0 && index < MeterRouting::kMaxMeters) routed[static_cast<size_t>(index)] = true;
  std::array<float, MeterRouting::kMaxMeters> level{};
  // Increasing index order, one read per meter: reading twice would lose the first reading's reset
  // value.
  for (size_t k = 0; k < routed.size(); ++k)
    if (routed[k]) level[k] = plugin->getMeterLevel(static_cast<int>(k));
  auto levelOf = [&level](int index) {
    // An index outside 0..5, such as an unused -1, reads as silence (0.0).
    return index >= 0 && index < MeterRouting::kMaxMeters ? level[static_cast<size_t>(index)] : 0.0f;
  };

  // No hold: a light shows the last idle period only. NaN and exactly 1.0 stay dark.
  for (size_t i = 0; i < lights.size() && i < routing.levels.size(); ++i)
    lights[i]->setValue(levelOf(routing.levels[i]) > 1.0f ? 1.0f : 0.0f);

  // A meter range parameter above 0 selects the wide range, 2 dB per LED; at exactly 0.0 the
  // meters stay at 1 dB per LED.
  const bool wide = plugin->getParameter(routing.loMeter) > 0.0f;
  for (CMovieButton* image : scaleImages) image->setValue(wide ? 1.0f : 0.0f);

  for (size_t i = 0; i < levelMeters.size() && i < routing.levels.size(); ++i)
    levelMeters[i]->setLevel(levelOf(routing.levels[i]), wide);
  // A -1 entry, as in fourMeterRouting, leaves that reduction meter untouched at its starting
  // value.
  for (size_t i = 0; i < reductionMeters.size() && i < routing.reductions.size(); ++i)
    if (routing.reductions[i] >= 0) reductionMeters[i]->setLevel(levelOf(routing.reductions[i]), wide);
}

SwitchFlagEditor::SwitchFlagEditor(PluginBase* plugin, const EditorLayout& layout, const MeterRouting& routing,
                                   int switchIndex, int flagId)
    : MeteredEditor(plugin, layout, routing), switchIndex(switchIndex), flagId(flagId) {}

bool SwitchFlagEditor::open(void* parent) {
  // The flag is read before the base builds the pop-ups, so their first text already uses it.
  flag = plugin->getParameter(switchIndex) > 0.0f;
  return MeteredEditor::open(parent);
}

// Only the formatter registered under flagId gets the flag; every other id gets null.
void* SwitchFlagEditor::formatterUserData(int id) { return id == flagId ? &flag : nullptr; }

void SwitchFlagEditor::applyParameter(int index, float value) {
  MeteredEditor::applyParameter(index, value);
  // The base shows the value first; then the flag follows the switch and the pop-ups reading it
  // are redrawn.
  if (index == switchIndex) {
    flag = value > 0.0f;
    redrawPopups(flagId);
  }
}

}  // namespace hv
