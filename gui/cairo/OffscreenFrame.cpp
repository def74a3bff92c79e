// Linux frames have no window: they draw offscreen, take their input through
// CFrame's input API (HvEditorAccess for our host) and show menus as overlays.
#include "../Platform.h"

namespace hv::gui {

namespace {

class OffscreenFrame : public PlatformFrame {
 public:
  void invalidate(const CRect&) override {}
  bool popupMenu(COptionMenu&, const CRect&) override { return false; }
};

}  // namespace

std::unique_ptr<PlatformFrame> createPlatformFrame(CFrame&, void*) {
  return std::make_unique<OffscreenFrame>();
}

OleScope::OleScope() = default;
OleScope::~OleScope() = default;

}  // namespace hv::gui
