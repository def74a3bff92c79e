// The editors of the metered effects: at every idle they collect the
// plug-in's published meter levels, light the overload lights, feed the
// level and gain-reduction meters in the range LoMeter selects and turn the
// scale images to match. One routing table per effect says which published
// meter feeds which view; the views themselves come from the layout, in its
// order (input left, input right, output left, output right).
#pragma once

#include <array>
#include <vector>

#include "editor/EditorBase.h"

class CMovieButton;

namespace hv {

class GRMeter;
class LevelMeter;
class OverloadDisplay;

struct MeterRouting {
  static constexpr int kMaxMeters = 6;
  // Published meter of each overload light and level meter, in layout order.
  std::array<int, 4> levels{};
  // Published meter of each gain-reduction meter, in layout order.
  std::array<int, 2> reductions{-1, -1};
  int loMeter = 0;  // parameter index of the meter range switch
};

// Four level meters and one gain-reduction meter.
constexpr MeterRouting fiveMeterRouting(std::array<int, 4> levels, int reduction, int loMeter) {
  return MeterRouting{.levels = levels, .reductions = {reduction, -1}, .loMeter = loMeter};
}
// Four level meters.
constexpr MeterRouting fourMeterRouting(int loMeter) {
  return MeterRouting{.levels = {0, 1, 2, 3}, .reductions = {-1, -1}, .loMeter = loMeter};
}

class MeteredEditor : public EditorBase {
 public:
  // With the plug-in's own parameter defaults and global settings.
  MeteredEditor(PluginBase* plugin, const EditorLayout& layout, const MeterRouting& routing);

  // Also forgets the meter and image pointers.
  void close() override;

  const std::vector<OverloadDisplay*>& getOverloadLights() const { return lights; }
  const std::vector<LevelMeter*>& getLevelMeters() const { return levelMeters; }
  const std::vector<GRMeter*>& getReductionMeters() const { return reductionMeters; }
  const std::vector<CMovieButton*>& getScaleImages() const { return scaleImages; }

 protected:
  void viewCreated(const ViewSpec& row, CView* view) override;
  void refreshMeters() override;

 private:
  MeterRouting routing;
  std::vector<OverloadDisplay*> lights;
  std::vector<LevelMeter*> levelMeters;
  std::vector<GRMeter*> reductionMeters;
  std::vector<CMovieButton*> scaleImages;
};

// The editor of an effect with nothing of its own beyond its layout table and
// meter routing: `using Editor = PlainMeteredEditor<editorLayout, routing>;`.
template <const EditorLayout& (*LayoutTable)(), MeterRouting Routing>
class PlainMeteredEditor final : public MeteredEditor {
 public:
  explicit PlainMeteredEditor(PluginBase* plugin) : MeteredEditor(plugin, LayoutTable(), Routing) {}
};

// A metered editor with one flag that follows a switch (set while the switch
// is above 0) and that pop-up formatters read as their user data `flagId`:
// the gate threshold's low range of the strips and the keyed gates.
class SwitchFlagEditor : public MeteredEditor {
 public:
  SwitchFlagEditor(PluginBase* plugin, const EditorLayout& layout, const MeterRouting& routing,
                   int switchIndex, int flagId);

  // Sets the flag before the pop-ups exist, so their first text is right.
  bool open(void* parent) override;
  bool isFlagSet() const { return flag; }

 protected:
  void* formatterUserData(int id) override;
  void applyParameter(int index, float value) override;

 private:
  const int switchIndex;
  const int flagId;
  bool flag = false;
};

}  // namespace hv
