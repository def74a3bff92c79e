// The ring modulator's laws. Single precision.
#pragma once

namespace hv::trevasse {

// Carrier frequency, 2 .. 2000 Hz; the default 0.5 gives 501.5 Hz.
inline float carrierHz(float v) { return v * v * 1998.0f + 2.0f; }

}  // namespace hv::trevasse
