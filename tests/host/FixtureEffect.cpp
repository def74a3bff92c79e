// A minimal VST 2.4 effect written straight against the record, for the host
// tests: four inputs, two outputs, out = gain * (input 1 + input 3) on the
// left and gain * (input 2 + input 4) on the right, read before written so
// that in-place buffers work. Asks for the transport once per block and
// reports the position it saw as its "Position" parameter.
//
// Built a second time with HV_FIXTURE_EDITOR as one of the suite's effects
// with an offscreen editor: its access table reports the scripted input as
// automation, renders one colour with a mark where the last press was, and
// the scale command asks the host to show a warning.
#include <cstring>

#include "vst/AEffect.h"
#include "vst/HvExtensions.h"

namespace {

struct Fixture {
  // The effect record handed to the host; its object field points back at this Fixture, so every
  // callback that gets the record can find the fixture.
  AEffect effect{};
  // Kept from VSTPluginMain and used for every call back to the host: transport, automation, edits
  // and dialogs.
  audioMasterCallback host = nullptr;
  float gain = 1.0f;
  // Sample position from the last transport answer, or -1 until a block has run or when the host
  // gave no time info; reported as parameter 1.
  double lastPosition = -1.0;
  // Written only by setParameter index 1001.
  float scaleCommand = 0.0f;
  bool editorOpen = false;
  // Where the last press landed; starting at -100 keeps the 10 by 10 mark off a 160 by 100 picture
  // until the first press.
  int pressX = -100, pressY = -100;
  // Editor bounds, 100 high and 160 wide, the same size accessSize reports.
  ERect rect{0, 0, 100, 160};
  // Table of editor callbacks whose context is this fixture; the host gets it only while the
  // editor is open.
  HvEditorAccess access{};
};

// Only valid for records built by VSTPluginMain, whose object field holds the fixture.
Fixture* fixtureOf(AEffect* effect) { return static_cast<Fixture*>(effect->object); }

void copyText(void* destination, const char* text) {
  // A null destination is skipped, so hosts that pass no buffer get the return value only.
  if (destination != nullptr) std::strcpy(static_cast<char*>(destination), text);
}

template <typename Sample>
void processBlock(AEffect* effect, Sample** inputs, Sample** outputs, VstInt32 frames) {
  Fixture* fixture = fixtureOf(effect);
  // The value argument carries the flags the effect asks for; a null answer is kept as -1 in
  // lastPosition.
  const auto* time = reinterpret_cast<const VstTimeInfo*>(
      fixture->host(effect, audioMasterGetTime, 0, kVstTransportPlaying | kVstTransportChanged,
                    nullptr, 0.0f));
  fixture->lastPosition = time != nullptr ? time->samplePos : -1.0;
  const auto gain = static_cast<Sample>(fixture->gain);
  for (VstInt32 i = 0; i < frames; ++i) {
    // Both sums are taken into locals before either output is written, so an output buffer that is
    // also input 1 or input 2 still reads its input first.
    const Sample left = inputs[0][i] + inputs[2][i];
    const Sample right = inputs[1][i] + inputs[3][i];
    // With gain 0.5 and inputs 0.2 and 0.4 the left output is 0.3.
    outputs[0][i] = gain * left;
    outputs[1][i] = gain * right;
  }
}

// Entry for single-precision processReplacing; both precisions share processBlock.
void processFloat(AEffect* effect, float** inputs, float** outputs, VstInt32 frames) {
  processBlock(effect, inputs, outputs, frames);
}

// Entry for processDoubleReplacing; gain is widened from float to double.
void processDouble(AEffect* effect, double** inputs, double** outputs, VstInt32 frames) {
  processBlock(effect, inputs, outputs, frames);
}

#if defined(HV_FIXTURE_EDITOR)
// Vendor string returned by effGetVendorString, which differs between the two builds.
constexpr const char* kVendor = "Halvern Software";
#else
constexpr const char* kVendor = "Test Vendor";
#endif

void setParameter(AEffect* effect, VstInt32 index, float value) {
  Fixture* fixture = fixtureOf(effect);
  // Only index 0 changes the sound; the gain is used unscaled, so 0.25 makes each output a quarter
  // of its sum.
  if (index == 0) fixture->gain = value;
  // Index 1001 lies outside numParams; it stores the value, reports it to the host as automation
  // of parameter 5, then asks the host for a warning message through the vendor-specific dialog
  // request.
  if (index == 1001) {
    fixture->scaleCommand = value;
    fixture->host(effect, audioMasterAutomate, 5, 0, nullptr, value);
    HvDialogRequest request{};
    request.structSize = sizeof request;
    request.kind = kHvDialogMessage;
    request.title = "Fixture";
    request.message = "Reload to apply the scale.";
    request.icon = kHvIconWarning;
    fixture->host(effect, audioMasterVendorSpecific, kHvDialogMagic, 0, &request, 0.0f);
  }
}

// The access table's context is the fixture itself, set in VSTPluginMain.
Fixture* fixtureOfAccess(void* context) { return static_cast<Fixture*>(context); }

void automate(Fixture* fixture, VstInt32 index, float value) {
  // Reports a change to the host only; the fixture's own gain is not changed here.
  fixture->host(&fixture->effect, audioMasterAutomate, index, 0, nullptr, value);
}

void accessSize(void*, int32_t* width, int32_t* height) {
  *width = 160;
  *height = 100;
}

// Fills every pixel with one colour except a 10 by 10 square whose top-left corner is the last
// press; stride is in bytes, so rows are stepped through a byte pointer. A press at (20, 30) marks
// x 20 to 29 and y 30 to 39.
int32_t accessRender(void* context, uint32_t* pixels, int32_t width, int32_t height, int32_t stride) {
  const Fixture* fixture = fixtureOfAccess(context);
  for (int32_t y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(pixels) + y * stride);
    for (int32_t x = 0; x < width; ++x) {
      const bool mark = x >= fixture->pressX && x < fixture->pressX + 10 && y >= fixture->pressY &&
                        y < fixture->pressY + 10;
      row[x] = mark ? 0xffff0000u : 0xff336699u;
    }
  }
  // Always reports success.
  return 1;
}

// Records the press for the next render, opens an edit gesture, then reports parameter 0 as x over
// the width, so x 80 gives 0.5, and parameter 4 as the button mask.
void accessDown(void* context, int32_t x, int32_t y, int32_t buttons) {
  Fixture* fixture = fixtureOfAccess(context);
  fixture->pressX = x;
  fixture->pressY = y;
  fixture->host(&fixture->effect, audioMasterBeginEdit, 0, 0, nullptr, 0.0f);
  automate(fixture, 0, static_cast<float>(x) / 160.0f);
  automate(fixture, 4, static_cast<float>(buttons));
}

// Closes the gesture opened by accessDown; the position is ignored.
void accessUp(void* context, int32_t, int32_t, int32_t) {
  Fixture* fixture = fixtureOfAccess(context);
  fixture->host(&fixture->effect, audioMasterEndEdit, 0, 0, nullptr, 0.0f);
}

// Drags with the left button report y as parameter 3; moves without it report nothing.
void accessMove(void* context, int32_t, int32_t y, int32_t buttons) {
  if ((buttons & kHvLeftButton) != 0) automate(fixtureOfAccess(context), 3, static_cast<float>(y));
}

void accessLeave(void*) {}

// The delta is divided by 120, so a delta of 240 reports 2.0 for parameter 1.
void accessWheel(void* context, int32_t, int32_t, int32_t delta, int32_t) {
  automate(fixtureOfAccess(context), 1, static_cast<float>(delta) / 120.0f);
}

// Packs the key into one number for parameter 2: character 65, virtual key 3 and modifiers 2 give
// 65032. Always reports the key as handled.
int32_t accessKey(void* context, int32_t character, int32_t virtualKey, int32_t modifiers) {
  automate(fixtureOfAccess(context), 2, static_cast<float>(character * 1000 + virtualKey * 10 + modifiers));
  return 1;
}

float getParameter(AEffect* effect, VstInt32 index) {
  if (index == 0) return fixtureOf(effect)->gain;
  // Position of the last block as a float; -1 before any block.
  if (index == 1) return static_cast<float>(fixtureOf(effect)->lastPosition);
  return 0.0f;
}

VstIntPtr dispatcher(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr /*value*/,
                     void* ptr, float /*opt*/) {
  // The fixture is read before the switch, so effClose can delete it.
  Fixture* fixture = fixtureOf(effect);
  switch (opcode) {
    case effClose:
      // The fixture owns the effect record, so the record is gone after this and the host must
      // make no further call with it.
      delete fixture;
      return 1;
    case effGetParamName:
      // Any index other than 0 is named as the position parameter.
      copyText(ptr, index == 0 ? "Gain" : "Position");
      return 1;
    case effGetParamLabel:
      copyText(ptr, index == 0 ? "x" : "smp");
      return 1;
    case effGetParamDisplay:
      // Only an exact gain of 0.5 shows as half; every other value, and every other index, shows
      // as other.
      copyText(ptr, index == 0 && fixture->gain == 0.5f ? "half" : "other");
      return 1;
    case effGetEffectName:
      copyText(ptr, "Fixture");
      return 1;
    case effGetVendorString:
      copyText(ptr, kVendor);
      return 1;
    case effGetProductString:
      copyText(ptr, "Fixture Product");
      return 1;
    case effGetVendorVersion:
      return 7;
    case effGetInputProperties:
    case effGetOutputProperties: {
      // Four input pins and two output pins; an index outside that range or no buffer gets 0.
      if (index < 0 || index >= (opcode == effGetInputProperties ? 4 : 2) || ptr == nullptr) return 0;
      auto* pin = static_cast<VstPinProperties*>(ptr);
      // Labels are single digits counted from 1, so input index 3 is labelled 4.
      pin->label[0] = static_cast<char>('1' + index);
      pin->label[1] = 0;
      pin->flags = kVstPinIsActive | kVstPinIsStereo;
      return 1;
    }
    case effEditGetRect:
      *static_cast<ERect**>(ptr) = &fixture->rect;
      return 1;
    case effEditOpen:
      // Opening needs a non-null parent; without one the editor stays closed and the call returns
      // 0.
      fixture->editorOpen = ptr != nullptr;
      return fixture->editorOpen ? 1 : 0;
    case effEditClose:
      fixture->editorOpen = false;
      return 1;
    case effVendorSpecific:
      // The access table is given out only under its magic index and only while the editor is
      // open, so closing the editor hides it again.
      if (index == kHvEditorAccessMagic && fixture->editorOpen) {
        return reinterpret_cast<VstIntPtr>(&fixture->access);
      }
      return 0;
    case effCanDo:
      return 0;
    case effGetVstVersion:
      return 2400;
    default:
      return 0;
  }
}

}  // namespace

// Entry point the loader looks up; the host callback is the only argument.
extern "C" __attribute__((visibility("default"))) AEffect* VSTPluginMain(audioMasterCallback host) {
  // A host answering version 0 gets no effect.
  if (host(nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f) == 0) return nullptr;
  auto* fixture = new Fixture();
  fixture->host = host;
  AEffect& e = fixture->effect;
  e.magic = kEffectMagic;
  e.dispatcher = dispatcher;
  e.setParameter = setParameter;
  e.getParameter = getParameter;
  e.processReplacing = processFloat;
  e.processDoubleReplacing = processDouble;
  e.numPrograms = 1;
  // Two parameters, gain and position; index 1001 is reached only by calling setParameter
  // directly.
  e.numParams = 2;
  e.numInputs = 4;
  e.numOutputs = 2;
  e.flags = effFlagsCanReplacing | effFlagsCanDoubleReplacing;
#if defined(HV_FIXTURE_EDITOR)
  e.flags |= effFlagsHasEditor;
#endif
  // The table is filled in both builds; it is reached only through effVendorSpecific while the
  // editor is open.
  HvEditorAccess& access = fixture->access;
  access.structSize = sizeof access;
  access.context = fixture;
  access.getSize = accessSize;
  access.render = accessRender;
  access.mouseDown = accessDown;
  access.mouseUp = accessUp;
  access.mouseMove = accessMove;
  access.mouseLeave = accessLeave;
  access.wheel = accessWheel;
  access.key = accessKey;
  // Reported latency of 3 samples; the processing itself adds none.
  e.initialDelay = 3;
  e.object = fixture;
  e.uniqueID = fourCharId('H', 'v', 'F', 'x');
  e.version = 1;
  // Hosts hear from an effect during its construction, before they know it.
  host(&e, audioMasterIdle, 0, 0, nullptr, 0.0f);
  return &e;
}
