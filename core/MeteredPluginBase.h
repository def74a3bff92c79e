// Base of the effects that show meters: the shared meter exchange, the
// read-and-reset for the editor, and the LoMeter range toggle (command 1002,
// handled by PluginBase).
#pragma once

#include <array>

#include "core/MeterExchange.h"
#include "core/PluginBase.h"

namespace hv {

class MeteredPluginBase : public PluginBase {
 public:
  MeteredPluginBase(audioMasterCallback audioMaster, const EffectInfo& info,
                    const std::array<float, MeterExchange::kMeters>& restValues)
      : PluginBase(audioMaster, info), meters(restValues) {}

  // Re-sends every value, then the meters restart from their rest values.
  void refreshParameters() override {
    PluginBase::refreshParameters();
    meters.reset();
  }
  void beginBlock(int /*sampleFrames*/) override { meters.latch(); }
  void endBlock() override { meters.publish(); }
  // A bypassed effect reads its rest values.
  float getMeterLevel(int index) override { return meters.read(index, paramValues[0] > 0.0f); }

 protected:
  MeterExchange meters;
};

}  // namespace hv
