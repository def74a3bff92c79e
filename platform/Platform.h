// The operating-system seam of the core: where the library lives, the
// user's data home, folders and files, dialogs and message boxes. Win32 in
// the DLLs; POSIX and the host's dialog service on Linux.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Text.h"

namespace hv::platform {

// Path separator of the platform.
#if defined(_WIN32)
constexpr wchar_t kPathSeparator = L'\\';
#else
constexpr wchar_t kPathSeparator = L'/';
#endif

// Full path of the loaded plug-in library; empty when it cannot be told
// (including a path that fills the system's buffer).
std::wstring modulePath();

// The user's local application-data folder (Windows: the shell's local
// application data; Linux: $XDG_DATA_HOME, else ~/.local/share); empty on failure.
std::wstring localAppDataFolder();

bool isDirectory(const std::wstring& path);
bool fileExists(const std::wstring& path);
// True when the folder exists afterwards.
bool createDirectory(const std::wstring& path);

enum class ReadStatus { Ok, CannotOpen, TooLarge };
struct ReadResult {
  ReadStatus status = ReadStatus::CannotOpen;
  std::string bytes;
};
// Reads a whole file as bytes; files above maxBytes are not read.
ReadResult readFile(const std::wstring& path, size_t maxBytes);

// Writes the bytes to a temporary file in the same folder, flushes it to
// disk and renames it over `path`, so that a crash or a full disk never
// leaves a truncated file. False when any step fails (the old file stays).
bool writeFileReplacing(const std::wstring& path, std::string_view bytes);

// Dialogs and message boxes, modal over the host's window.
// A request to the host's dialog service (an HvDialogRequest of
// vst/HvExtensions.h); the host's answer, 0 when it does not serve dialogs.
using HostDialogService = intptr_t (*)(void* host, void* request);

struct DialogOwner {
  void* window = nullptr;                 // the window the host gave the editor (HWND on Windows)
  HostDialogService askHost = nullptr;    // reaches the host's dialog service on Linux
  void* host = nullptr;                   // what askHost is called with
};

enum class MessageIcon { Information, Warning };

void showMessage(const DialogOwner& owner, const std::wstring& text, const std::wstring& caption,
                 MessageIcon icon);

struct FileDialogRequest {
  std::wstring title;             // "Save Preset", "Load Preset"
  std::wstring filterName;        // "Channel (*.q01)"
  std::wstring filterPattern;     // "*.q01"
  std::wstring defaultExtension;  // "q01"
  std::wstring initialFolder;     // empty: none
  std::wstring initialText;       // proposed file text (save); may include a folder
};

// The chosen path, or nothing when the user cancels.
std::optional<std::wstring> showSaveDialog(const DialogOwner& owner, const FileDialogRequest& request);
std::optional<std::wstring> showOpenDialog(const DialogOwner& owner, const FileDialogRequest& request);

}  // namespace hv::platform
