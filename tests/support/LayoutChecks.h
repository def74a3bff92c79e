// An effect's layout table against its parameter rows, its skins and its
// skin design: every control exists once and reads its row, every view's
// image has the view's size, and every control carries a caption where the
// background shows it.
#pragma once

#include <string>

#include "core/EffectInfo.h"
#include "editor/Layout.h"
#include "editor/SkinDesign.h"

namespace hv::test {

// Where the skins come from: the images drawn into `folder` (files
// <NAME>.png), or with an empty folder those embedded in this program.
struct SkinSource {
  std::string folder;
};

// One control per parameter but LoMeter, which the scale images toggle.
void expectOneControlPerParameterButLoMeter(const EditorLayout& layout, const EffectInfo& info);
void expectSkinsLoadedOnceAndCoveringEveryView(const EditorLayout& layout);
// Every knob's pop-up has a text (its own or its row's) whose dependencies
// are parameters.
void expectEveryKnobWithAText(const EditorLayout& layout, const EffectInfo& info);
// Every switch's row reads as many positions as the switch shows, and the
// value a switch stores for position k reads back as k.
void expectEverySwitchReadingItsPositions(const EditorLayout& layout, const EffectInfo& info);
void expectEveryViewImageFrameOfTheViewSize(const EditorLayout& layout, const SkinSource& skins = {});
void expectEveryControlNamed(const EditorLayout& layout, const SkinDesign& design);
// A knob whose ends read as mirror images ("-12.0 dB" and "+12.0 dB", "100 L"
// and "100 R") sets a signed amount whose middle does nothing: its skin lights
// the arc from the centre. Every other knob's skin lights it from the start.
void expectSignedKnobsLitFromTheCentre(const EditorLayout& layout, const EffectInfo& info,
                                       const SkinSource& skins = {});
// Text is drawn in the strip that the knob's pop-up covers: 80 x 24 under it.
void expectCaptionsUnderTheKnobs(const EditorLayout& layout, const SkinSource& skins = {});

}  // namespace hv::test
