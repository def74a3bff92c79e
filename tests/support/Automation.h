// What reached the host, as short lines that read well in a failed check:
// "begin 1", "set 1 0.7000", "end 1".
#pragma once

#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "host/HostContext.h"

namespace hv::test {

inline std::vector<std::string> describe(const std::vector<host::CallbackRecord>& records) {
  std::vector<std::string> lines;
  for (const host::CallbackRecord& record : records) {
    char line[64];
    if (record.opcode == audioMasterAutomate)
      formatText(line, sizeof line, "set %d %.4f", record.index, static_cast<double>(record.opt));
    else if (record.opcode == audioMasterBeginEdit)
      formatText(line, sizeof line, "begin %d", record.index);
    else if (record.opcode == audioMasterEndEdit)
      formatText(line, sizeof line, "end %d", record.index);
    else
      formatText(line, sizeof line, "opcode %d %d", record.opcode, record.index);
    lines.emplace_back(line);
  }
  return lines;
}

using Lines = std::vector<std::string>;

}  // namespace hv::test
