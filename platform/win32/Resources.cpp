#include "platform/Resources.h"

#include <windows.h>

namespace hv::platform {
namespace {

// Any address inside this module finds the module: the DLL that holds the
// skins, not the host executable that loaded it.
const int kModuleAnchor = 0;

HMODULE thisModule() {
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&kModuleAnchor), &module)) {
    return nullptr;
  }
  return module;
}

}  // namespace

ResourceData findResource(const char* name) {
  // Resource names are stored in capitals; a leading '#' would ask for a
  // numeric id instead of a name.
  constexpr size_t kMaxName = 64;
  if (name == nullptr || name[0] == '\0' || name[0] == '#') return {};
  wchar_t wide[kMaxName + 1];
  size_t length = 0;
  for (; name[length] != '\0'; ++length) {
    const unsigned char c = static_cast<unsigned char>(name[length]);
    if (length == kMaxName || c >= 0x80) return {};
    wide[length] = static_cast<wchar_t>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
  }
  wide[length] = L'\0';

  HMODULE module = thisModule();
  HRSRC info = FindResourceW(module, wide, L"DATA");
  if (info == nullptr) return {};
  HGLOBAL handle = LoadResource(module, info);
  const DWORD size = SizeofResource(module, info);
  const void* bytes = handle != nullptr ? LockResource(handle) : nullptr;
  if (bytes == nullptr || size == 0) return {};
  return {static_cast<const unsigned char*>(bytes), size};
}

}  // namespace hv::platform
