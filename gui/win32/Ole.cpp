#include <windows.h>

#include <ole2.h>

#include "../Platform.h"

namespace hv::gui {

OleScope::OleScope() {
  if (SUCCEEDED(OleInitialize(nullptr))) startedOnThread = GetCurrentThreadId();
}

OleScope::~OleScope() {
  // Another thread may not end this thread's OLE; then it stays (a count).
  if (startedOnThread != 0 && GetCurrentThreadId() == startedOnThread) OleUninitialize();
}

}  // namespace hv::gui
