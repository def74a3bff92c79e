// The constants that make one deliverable out of the shared core. Each
// effect states them once, in its folder's Parameters.h, beside its
// parameter table.
#pragma once

#include <cstdint>
#include <span>

#include "core/Parameters.h"

namespace hv {

// What a published meter value is: the editor shows level meters and their
// overload lights, and gain-reduction meters, in index order.
enum class MeterKind : uint8_t {
  Unshown,    // gathered or not, never shown; rests at 0
  Level,      // a peak level; rests at 0
  Reduction,  // a gain (1 = no reduction); rests at 1
};

constexpr float meterRestValue(MeterKind kind) { return kind == MeterKind::Reduction ? 1.0f : 0.0f; }

// The meters of the dynamics processors' meter block: input left and right,
// a gain reduction, output left and right; or the four levels alone.
inline constexpr MeterKind kLevelsAndReduction[] = {MeterKind::Level, MeterKind::Level, MeterKind::Reduction,
                                                    MeterKind::Level, MeterKind::Level};
inline constexpr MeterKind kLevelsOnly[] = {MeterKind::Level, MeterKind::Level, MeterKind::Level, MeterKind::Level};

struct EffectInfo {
  const char* pluginName = nullptr;        // "Channel": preset dialog filter
  const char* effectName = nullptr;        // "HV Channel": effect and product name, message-box caption
  char idChar = 0;                         // fourth character of the unique ID after "-Q^"
  const char* presetExtension = nullptr;   // "q01"
  std::span<const ParamSpec> parameters;   // N rows, in index order
  int numInputs = 2;                       // 2, or 4 with a side-chain or key input (inputs 3 and 4)
  std::span<const MeterKind> meters = {};  // up to six published meters; none: the effect shows no meters
  int loMeter = -1;                        // the meter-range switch that command 1002 toggles; -1: none
  bool watchTransport = false;             // ask the host for its transport every block
  bool forceClip = false;                  // the +3 dB output clip whatever the global setting says
  // A switch whose positions but its default play noise that each instance
  // seeds for itself, so that no two instances sound alike there; -1: none.
  int noiseSwitch = -1;

  constexpr int numParams() const { return static_cast<int>(parameters.size()); }
  constexpr bool hasMeters() const { return !meters.empty(); }
};

constexpr const char* kVendorName = "Halvern Software";
constexpr int kVendorVersion = HV_VENDOR_VERSION;

}  // namespace hv
