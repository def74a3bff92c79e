// hv-skingen-<effect>: draws the effect's skin images as PNG files and
// writes the table that embeds them in its deliverable.
//
//   hv-skingen-<effect> [--effect <effect>] --out DIR [--cpp FILE | --rc FILE]
//                       [--preview FILE [--preview-scale S]] [SKIN...]
//   hv-skingen-<effect> --list
//
// Each skin is written to DIR/<SKIN in capitals>.png: those the effect's
// layout loads, or the SKINs named, among which every one the layout loads
// must be. --effect, where given, must name the generator's own effect: a
// build rule that pairs an effect with another's generator fails.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/skingen/Catalog.h"
#include "tools/skingen/Generator.h"
#include "tools/skingen/Output.h"
#include "tools/skingen/Preview.h"
#include "tools/skingen/Skins.h"

#ifndef HV_SKIN_FONT_REGULAR
// Builds may define both font paths; otherwise these fallbacks go to loadFonts in run.
#define HV_SKIN_FONT_REGULAR "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif
#ifndef HV_SKIN_FONT_BOLD
#define HV_SKIN_FONT_BOLD "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
#endif

namespace {

using namespace hv;
using namespace hv::skingen;

// Empty strings mean the option was not given. A repeated option keeps its last value. Positional
// arguments collect in skins in the order given.
struct Options {
  std::string effect;
  std::string outDir;
  std::string cppTable;
  std::string resourceScript;
  std::string preview;
  double previewScale = 1.0;
  bool list = false;
  std::vector<std::string> skins;
};

// Prints the message and returns 2, so every caller can hand the result straight back as the
// process exit status.
int fail(const std::string& message) {
  std::fprintf(stderr, "hv-skingen: %s\n", message.c_str());
  return 2;
}

// Each char goes through unsigned char before toupper, because passing a negative char value to
// toupper is undefined.
std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Makes one pass over argv and stops at the first error, leaving its message in error. An empty
// argument does not start with '-', so it is taken as a skin name; findSkin then rejects it in
// run.
bool parse(int argc, char** argv, Options& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Consumes the next argument and advances i past it, so a value such as "--out --list" is
    // stored rather than read as an option. It fails when the option is the last argument.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    if (arg == "--effect") {
      if (!value(options.effect)) return false;
    } else if (arg == "--out") {
      if (!value(options.outDir)) return false;
    } else if (arg == "--cpp") {
      if (!value(options.cppTable)) return false;
    } else if (arg == "--rc") {
      if (!value(options.resourceScript)) return false;
    } else if (arg == "--preview") {
      if (!value(options.preview)) return false;
    } else if (arg == "--preview-scale") {
      std::string text;
      if (!value(text)) return false;
      // strtod yields 0 for text like "abc", and the range test rejects that. The test is written
      // negated, so a NaN from "nan" also fails, since every comparison with NaN is false.
      options.previewScale = std::strtod(text.c_str(), nullptr);
      if (!(options.previewScale >= 0.25 && options.previewScale <= 4.0)) {
        error = "--preview-scale takes 0.25 to 4";
        return false;
      }
    } else if (arg == "--list") {
      // Parsing continues after this. runSkinGenerator checks list before run, so --list needs no
      // --out.
      options.list = true;
    } else if (!arg.empty() && arg[0] == '-') {
      error = "unknown option " + arg;
      return false;
    } else {
      options.skins.push_back(arg);
    }
  }
  return true;
}

// Prints every catalog variant's name, one per line, then the generator's own effect id on the
// last line.
void listCatalog(const EffectSkinSource& effect) {
  for (const SkinVariant& variant : skinCatalog()) {
    std::printf("%s\n", variant.name);
  }
  std::printf("effect %s\n", effect.id);
}

// Every skin the layout loads must be drawn, or the editor would miss it.
bool checkLayoutSkins(const EditorLayout& layout, const std::vector<const SkinVariant*>& requested,
                      std::string& error) {
  // Names are compared with sameSkinName, not ==, so a spelling it accepts as equal also counts.
  auto isRequested = [&](const char* name) {
    for (const SkinVariant* variant : requested) {
      if (sameSkinName(variant->name, name)) return true;
    }
    return false;
  };
  auto isLoaded = [&](const char* name) {
    for (const char* skin : layout.skins) {
      if (sameSkinName(skin, name)) return true;
    }
    return false;
  };
  // First check: each skin the layout loads must be among those to draw.
  for (const char* skin : layout.skins) {
    if (!isRequested(skin)) {
      error = std::string("the layout loads ") + skin + ", which is not among the skins to draw";
      return false;
    }
  }
  // Second check: each view's skin and skin2 (a null one is skipped) must be loaded by the layout.
  // For example, a view naming a meter image that layout.skins lacks fails here.
  for (const ViewSpec& view : layout.views) {
    for (const char* skin : {view.skin, view.skin2}) {
      if (skin != nullptr && !isLoaded(skin)) {
        error = std::string("a view uses ") + skin + ", which the layout does not load";
        return false;
      }
    }
  }
  return true;
}

int run(const Options& options, const EffectSkinSource& effect) {
  // An empty --effect skips this check.
  if (!options.effect.empty() && !sameSkinName(options.effect, effect.id)) {
    return fail(std::string("this generator draws the skins of ") + effect.id + ", not of '" + options.effect + "'");
  }
  if (options.outDir.empty()) return fail("--out is required");
  const EditorLayout& layout = effect.layout();
  const SkinDesign& design = effect.design();

  std::vector<std::string> names = options.skins;
  // With no SKINs given, the layout's own list is drawn, so the first check in checkLayoutSkins
  // passes by construction.
  if (names.empty()) names.assign(layout.skins.begin(), layout.skins.end());
  std::vector<const SkinVariant*> requested;
  for (const std::string& name : names) {
    const SkinVariant* variant = findSkin(name);
    // An unknown name aborts before anything is drawn or written.
    if (variant == nullptr) return fail("unknown skin '" + name + "' (see --list)");
    bool duplicate = false;
    // Two names that findSkin resolves to the same variant are drawn once, keeping the order each
    // was first seen.
    for (const SkinVariant* seen : requested) duplicate = duplicate || seen == variant;
    if (!duplicate) requested.push_back(variant);
  }
  std::string error;
  if (!checkLayoutSkins(layout, requested, error)) return fail(std::string(effect.id) + ": " + error);
  // Fonts load only after the arguments are validated, so bad arguments fail without touching font
  // files.
  if (!loadFonts(HV_SKIN_FONT_REGULAR, HV_SKIN_FONT_BOLD, error)) return fail(error);

  std::error_code ignored;
  // Errors here are ignored; an unusable directory shows up as a writePng failure just below.
  std::filesystem::create_directories(options.outDir, ignored);
  std::vector<WrittenSkin> written;
  std::map<std::string, Surface> drawn;
  for (const SkinVariant* variant : requested) {
    Surface surface = drawSkin(*variant, layout, design);
    // Both a null surface and a surface in a cairo error state stop the run.
    if (!surface || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
      return fail(std::string("cannot draw ") + variant->name);
    }
    // The resource name and the file name share the capitalised form, e.g. "Background" becomes
    // BACKGROUND and BACKGROUND.png. The preview looks images up under the same form.
    const std::string name = upper(variant->name);
    // The path recorded in written, and later passed to the table writers, is absolute.
    const std::string file = (std::filesystem::absolute(options.outDir) / (name + ".png")).string();
    if (!writePng(surface.get(), file, error)) return fail(error);
    written.push_back({name, file});
    // drawn keeps each surface alive after its PNG is written, because the preview borrows them.
    drawn[name] = std::move(surface);
  }
  // Both tables may be requested, and each is written only after every PNG exists.
  if (!options.cppTable.empty() && !writeCppTable(written, options.cppTable, error)) return fail(error);
  if (!options.resourceScript.empty() && !writeResourceScript(written, options.resourceScript, error)) {
    return fail(error);
  }
  if (!options.preview.empty()) {
    // These are borrowed raw pointers, valid only while drawn lives.
    std::map<std::string, cairo_surface_t*> images;
    for (const auto& [name, surface] : drawn) images[name] = surface.get();
    Surface picture = composePreview(layout, images, options.previewScale);
    if (!writePng(picture.get(), options.preview, error)) return fail(error);
  }
  return 0;
}

}  // namespace

namespace hv::skingen {

// Returns 0 on success and 2 on any failure; --list takes precedence over all other work.
int runSkinGenerator(int argc, char** argv, const EffectSkinSource& effect) {
  Options options;
  std::string error;
  if (!parse(argc, argv, options, error)) return fail(error);
  if (options.list) {
    listCatalog(effect);
    return 0;
  }
  return run(options, effect);
}

}  // namespace hv::skingen
