/*
 * Dresses Channel's background with the strip's shared design plus the limiter's titled section,
 * whose title stands right of its on switch. It adds captions under the three limiter knobs and
 * the letters C and L under the two reduction meters, and skinDesign hands the result out by
 * reference.
 */
#include "effects/channel/SkinDesign.h"

#include "effects/channel/Parameters.h"
#include "effects/channel/StripLayout.h"

namespace hv::channel {
namespace {

constexpr auto kTables = stripDesign(
    kStripIndices,
    {.title = "LIMITER", .rect = {596, 262, 700, 572}, .accent = SkinAccent::Limiter, .switchTag = kLimitOn},
    std::array<SkinLabel, 3>{{{kLMThresh, "THRESHOLD"}, {kLMRel, "RELEASE"}, {kLMClip, "CEILING"}}},
    std::array<SkinPositionNames, 0>{},
    // Under the reduction meters: compressor and limiter.
    std::array<SkinText, 2>{{
        {"C", {528, 498, 537, 508}, SkinTextRole::MeterCaption},
        {"L", {535, 498, 544, 508}, SkinTextRole::MeterCaption},
    }});

constexpr SkinDesign kDesign = kTables.design("HV Channel");

}  // namespace

const SkinDesign& skinDesign() { return kDesign; }

}  // namespace hv::channel
