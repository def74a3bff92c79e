// The editor offscreen: our plug-ins draw into their own frame and take
// scripted input through HvEditorAccess. Other makers' editors want an X11
// parent window, which this host does not have, so they are not opened.
#include <cairo.h>

#include <vector>

#include "Editor.h"
#include "EditorScript.h"

namespace hv::host::app {

namespace {
// Stands for the parent window, which an offscreen frame never uses; it
// only has to be set for the editor to count as open.
int offscreenParent = 0;
}  // namespace

bool writePng(const std::string& path, const uint32_t* pixels, int width, int height,
              int strideBytes) {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels)), CAIRO_FORMAT_ARGB32, width,
      height, strideBytes);
  const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
                       cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

int runEditor(Instance& instance, const Options& options, std::ostream& out, std::ostream& err) {
  if (!instance.hasEditor()) {
    err << "hv-host: the effect has no editor\n";
    return 1;
  }
  if (!isSuiteEffect(instance)) {
    err << "hv-host: on Linux only the suite's own editors open offscreen\n";
    return 1;
  }
  if (options.scale > 0.0 && !applyScale(instance, options.scale, err)) return 1;
  const size_t firstRecord = instance.context().records().size();
  instance.openEditor(&offscreenParent);
  HvEditorAccess* access = instance.editorAccess();
  if (access == nullptr) {
    instance.closeEditor();
    err << "hv-host: the editor offers no offscreen access\n";
    return 1;
  }
  auto idle = [&instance] { instance.editorIdle(); };
  for (int i = 0; i < 3; ++i) idle();
  AccessInput input(*access);
  runScript(options.script, input, idle);
  for (int i = 0; i < 2; ++i) idle();

  int32_t width = 0, height = 0;
  access->getSize(access->context, &width, &height);
  int result = 0;
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    err << "hv-host: the editor reports no usable size\n";
    result = 1;
  } else {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    const int32_t stride = width * 4;
    if (access->render(access->context, pixels.data(), width, height, stride) == 0) {
      err << "hv-host: the editor could not render\n";
      result = 1;
    } else if (!writePng(options.editorPng, pixels.data(), width, height, stride)) {
      err << "hv-host: cannot write " << options.editorPng << "\n";
      result = 1;
    } else {
      out << "Editor:     " << width << " x " << height << ", picture " << options.editorPng << "\n";
    }
  }
  instance.closeEditor();
  printAutomation(instance.context().records(), firstRecord, out);
  return result;
}

}  // namespace hv::host::app
