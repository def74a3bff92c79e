// hv-host: loads a VST 2.4 effect, prints what it is, renders audio through
// it, measures it, pictures its editor; or compares two renders.
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"
#include "Options.h"

#if defined(_WIN32)
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

std::vector<std::string> commandLine(int argc, char** argv) {
#if defined(_WIN32)
  // The narrow arguments of the C runtime lose characters outside the code page.
  (void)argc;
  (void)argv;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; wide != nullptr && i < count; ++i) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(length > 0 ? length - 1 : 0), '\0');
    if (length > 1) WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, text.data(), length, nullptr, nullptr);
    arguments.push_back(text);
  }
  LocalFree(wide);
  return arguments;
#else
  return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  using namespace hv::host::app;
  std::string error;
  const std::optional<Options> options = parseOptions(commandLine(argc, argv), error);
  if (!options) {
    std::cerr << "hv-host: " << error << "\n(hv-host --help lists the options)\n";
    return 2;
  }
  if (options->help) {
    std::cout << usageText();
    return 0;
  }
  return runCommand(*options, std::cout, std::cerr);
}
