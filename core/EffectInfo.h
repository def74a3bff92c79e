// The constants that make one deliverable out of the shared core. Each
// effect states them once, in its own folder.
#pragma once

namespace hv {

struct EffectInfo {
  const char* pluginName;       // "Channel": preset dialog filter
  const char* effectName;       // "HV Channel": effect and product name, message-box caption
  char idChar;                  // fourth character of the unique ID after "-Q^"
  const char* presetExtension;  // "q01"
  int numParams;                // N
  int numInputs;                // 2, or 4 with a side-chain or key input (inputs 3 and 4)
  bool hasMeters;               // parameter N-1 is LoMeter, toggled by command 1002
};

constexpr const char* kVendorName = "Halvern Software";
constexpr int kVendorVersion = 1605;

}  // namespace hv
