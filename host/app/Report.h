// What hv-host prints: the identity and parameters of an effect, dialog
// texts, callback records.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "host/HostContext.h"
#include "host/Instance.h"

namespace hv::host::app {

void printIdentity(Instance& instance, std::ostream& out);
void printParameters(Instance& instance, std::ostream& out);
std::string describeDialog(const DialogRecord& dialog);
std::string describeCallback(const CallbackRecord& record);
// One line per record; false when the file cannot be written.
bool writeRecords(const std::vector<CallbackRecord>& records, const std::string& path);

}  // namespace hv::host::app
