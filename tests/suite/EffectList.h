// Every effect of the suite, for the tests they all share. The build
// generates the list (tests/suite/CMakeLists.txt) from the effects that
// hv_add_effect registered.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <span>

#include "core/EffectInfo.h"
#include "editor/Layout.h"
#include "editor/SkinDesign.h"
#include "vst/AudioEffect.h"

namespace hv::test {

struct EffectUnderTest {
  const char* id;           // the effect's folder, "limiter"
  const char* deliverable;  // the built library, loaded through its real entry
  const char* skinFolder;   // the skin images drawn for it
  const EffectInfo* info;
  const EditorLayout& (*layout)();
  const SkinDesign& (*design)();
  // The effect built into this test (what its factory does).
  AudioEffect* (*create)(audioMasterCallback audioMaster);
};

std::span<const EffectUnderTest> everyEffect();

// A parameterised fixture over every effect; tests are named after it.
class EveryEffect : public ::testing::TestWithParam<EffectUnderTest> {};

inline std::string effectTestName(const ::testing::TestParamInfo<EffectUnderTest>& info) { return info.param.id; }

inline void PrintTo(const EffectUnderTest& effect, std::ostream* out) { *out << effect.id; }

}  // namespace hv::test
