#include "effects/expander/Plugin.h"

#include "effects/expander/Layout.h"
#include "effects/expander/Parameters.h"

namespace hv::expander {

const gate::Variant& expanderVariant() {
  static const gate::Variant variant{
      .info = &expanderInfo(),
      .parameters = {expanderParameters(), kNumParams},
      .layout = &editorLayout(),
      .attack = kAttack,
      .release = kRelease,
      .hold = -1,
      .ratio = kRatio,
  };
  return variant;
}

}  // namespace hv::expander
