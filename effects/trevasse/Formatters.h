// The ring modulator's own value formatter; the mix uses the shared
// formatPercent.
#pragma once

namespace hv::trevasse {

void formatCarrierRate(float value, char* text);

}  // namespace hv::trevasse
