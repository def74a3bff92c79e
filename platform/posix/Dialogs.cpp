// Linux has no system dialog a plug-in could count on. The request goes to
// the host first (our own host answers it); a host that does not serve it
// gets zenity where it is installed, started with an argument vector and
// never through a shell; otherwise the dialog counts as cancelled.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/Platform.h"
#include "vst/HvExtensions.h"

// Lets posix_spawnp hand the process's own environment to the child.
extern char** environ;

namespace hv::platform {
namespace {

constexpr int kPathCapacity = 4096;

struct HostAnswer {
  VstIntPtr code = 0;  // 0: the host does not serve dialogs
  std::string path;
};

// Lends the request a zeroed buffer of kPathCapacity bytes for the chosen path. The last byte is
// forced back to zero after the call, so a host that fills the whole buffer still yields a
// terminated string. Without a service the code stays 0, which the callers read as a cue to fall
// back to zenity.
HostAnswer askHost(const DialogOwner& owner, HvDialogRequest& request) {
  HostAnswer answer;
  if (owner.askHost == nullptr) return answer;
  std::vector<char> path(kPathCapacity, '\0');
  request.structSize = sizeof(HvDialogRequest);
  request.resultPath = path.data();
  request.resultCapacity = kPathCapacity;
  answer.code = owner.askHost(owner.host, &request);
  path.back() = '\0';
  answer.path = path.data();
  return answer;
}

// Runs a program found on PATH and returns its standard output, or nothing
// when it cannot start or exits with a failure (zenity: cancelled).
std::optional<std::string> runProgram(const std::vector<std::string>& arguments) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the pipe's write end, and its copy of the read end is
  // closed.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its own write end before reading; otherwise read would never see
  // end-of-file.
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return std::nullopt;
  }
  std::string output;
  char buffer[512];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<size_t>(got));
  close(pipeEnds[0]);
  int status = 0;
  // A failed wait, a death by signal or a nonzero exit all yield nothing; zenity exits nonzero
  // when the user cancels.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  return output;
}

// A save dialog adds the default extension when the user typed none.
std::wstring withDefaultExtension(std::wstring path, const std::wstring& extension) {
  // A dot counts only when it lies after the last separator. With extension "q01",
  // "/home/a.b/preset" has its dot at 7 and its slash at 9, so ".q01" is added;
  // "/home/a/preset.txt" is left as it is.
  const size_t slash = path.find_last_of(kPathSeparator);
  const size_t dot = path.find_last_of(L'.');
  if (!extension.empty() && (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)))
    path += L"." + extension;
  return path;
}

std::optional<std::wstring> fileDialog(const DialogOwner& owner, const FileDialogRequest& request,
                                       bool save) {
  // These UTF-8 copies must outlive hostRequest, whose fields point into them.
  const std::string title = toUtf8(request.title);
  const std::string filterName = toUtf8(request.filterName);
  const std::string filterPattern = toUtf8(request.filterPattern);
  const std::string extension = toUtf8(request.defaultExtension);
  const std::string folder = toUtf8(request.initialFolder);
  const std::string initial = toUtf8(request.initialText);

  HvDialogRequest hostRequest{};
  hostRequest.kind = save ? kHvDialogSaveFile : kHvDialogOpenFile;
  hostRequest.title = title.c_str();
  hostRequest.filterName = filterName.c_str();
  hostRequest.filterPattern = filterPattern.c_str();
  hostRequest.defaultExtension = extension.c_str();
  hostRequest.initialFolder = folder.empty() ? nullptr : folder.c_str();
  hostRequest.initialName = save ? initial.c_str() : nullptr;
  HostAnswer answer = askHost(owner, hostRequest);

  std::optional<std::string> chosen;
  // An OK answer with an empty path leaves the choice empty, which ends as cancelled.
  if (answer.code == kHvDialogOk && !answer.path.empty()) {
    chosen = answer.path;
  } else if (answer.code == 0) {
    std::vector<std::string> arguments{"zenity", "--file-selection", "--title=" + title,
                                       "--file-filter=" + filterName + " | " + filterPattern};
    if (save) {
      arguments.push_back("--save");
      arguments.push_back("--confirm-overwrite");
      arguments.push_back("--filename=" + initial);
    } else if (!folder.empty()) {
      // The trailing slash makes zenity open inside the folder rather than select it.
      arguments.push_back("--filename=" + folder + "/");
    }
    chosen = runProgram(arguments);
  }
  if (!chosen || chosen->empty()) return std::nullopt;
  std::wstring path = fromUtf8(*chosen);
  // The extension is added only to saved paths; an opened path is returned as chosen.
  return save ? withDefaultExtension(path, request.defaultExtension) : path;
}

}  // namespace

void showMessage(const DialogOwner& owner, const std::wstring& text, const std::wstring& caption,
                 MessageIcon icon) {
  const std::string message = toUtf8(text);
  const std::string title = toUtf8(caption);
  HvDialogRequest request{};
  request.kind = kHvDialogMessage;
  request.title = title.c_str();
  request.message = message.c_str();
  request.icon = icon == MessageIcon::Warning ? kHvIconWarning : kHvIconInformation;
  // A nonzero code means the host handled the box; otherwise zenity shows it and its result is
  // ignored.
  if (askHost(owner, request).code != 0) return;
  runProgram({"zenity", icon == MessageIcon::Warning ? "--warning" : "--info", "--no-markup",
              "--title=" + title, "--text=" + message});
}

std::optional<std::wstring> showSaveDialog(const DialogOwner& owner,
                                           const FileDialogRequest& request) {
  return fileDialog(owner, request, true);
}

std::optional<std::wstring> showOpenDialog(const DialogOwner& owner,
                                           const FileDialogRequest& request) {
  return fileDialog(owner, request, false);
}

}  // namespace hv::platform
