// Every effect has its render list, tests/windows/renders/<effect>.txt: the
// renders that the Windows build must reproduce under wine and that a change
// keeping every sample is compared with. A list that misses the defaults,
// the effect at work or 64-bit processing leaves that path unchecked on one
// platform.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/suite/EffectList.h"

namespace hv::test {
namespace {

struct Render {
  std::string line;
  std::string deliverable;
  std::string name;
  std::vector<std::string> options;

  bool has(const char* option) const {
    for (const std::string& word : options) {
      if (word == option) return true;
    }
    return false;
  }
  bool setsParameters() const { return has("--set") || has("--set-at"); }
};

// The list's renders, blank lines and comments left out.
std::vector<Render> readRenderList(std::ifstream& in) {
  std::vector<Render> renders;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    Render render;
    render.line = line;
    if (!(words >> render.deliverable) || render.deliverable[0] == '#') continue;
    words >> render.name;
    for (std::string word; words >> word;) render.options.push_back(word);
    renders.push_back(render);
  }
  return renders;
}

class RenderList : public EveryEffect {};

TEST_P(RenderList, CoversTheDefaultsTheEffectAtWorkAnd64BitProcessing) {
  const std::filesystem::path path = std::filesystem::path(HV_RENDER_LISTS) / (std::string(GetParam().id) + ".txt");
  std::ifstream in(path);
  ASSERT_TRUE(in) << "no render list " << path;
  const std::string deliverable = std::filesystem::path(GetParam().deliverable).stem().string();

  bool defaults = false;
  bool working = false;
  bool doublePrecision = false;
  std::set<std::string> names;
  for (const Render& render : readRenderList(in)) {
    EXPECT_EQ(render.deliverable, deliverable) << render.line;
    EXPECT_FALSE(render.name.empty()) << render.line;
    // Each render is written to <deliverable>-<name>.wav.
    EXPECT_TRUE(names.insert(render.name).second) << "a second render named " << render.name;
    defaults = defaults || !render.setsParameters();
    working = working || render.setsParameters();
    doublePrecision = doublePrecision || render.has("--double");
  }
  EXPECT_TRUE(defaults) << path << ": no render at the defaults (one without --set or --set-at)";
  EXPECT_TRUE(working) << path << ": no render of the effect at work (one with --set or --set-at)";
  EXPECT_TRUE(doublePrecision) << path << ": no render in 64-bit processing (one with --double)";
}

INSTANTIATE_TEST_SUITE_P(, RenderList, ::testing::ValuesIn(everyEffect()), effectTestName);

}  // namespace
}  // namespace hv::test
