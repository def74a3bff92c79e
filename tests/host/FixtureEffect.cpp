// A minimal VST 2.4 effect written straight against the record, for the host
// tests: four inputs, two outputs, out = gain * (input 1 + input 3) on the
// left and gain * (input 2 + input 4) on the right, read before written so
// that in-place buffers work. Asks for the transport once per block and
// reports the position it saw as its "Position" parameter.
#include <cstring>

#include "vst/AEffect.h"

namespace {

struct Fixture {
  AEffect effect{};
  audioMasterCallback host = nullptr;
  float gain = 1.0f;
  double lastPosition = -1.0;
};

Fixture* fixtureOf(AEffect* effect) { return static_cast<Fixture*>(effect->object); }

void copyText(void* destination, const char* text) {
  if (destination != nullptr) std::strcpy(static_cast<char*>(destination), text);
}

template <typename Sample>
void processBlock(AEffect* effect, Sample** inputs, Sample** outputs, VstInt32 frames) {
  Fixture* fixture = fixtureOf(effect);
  const auto* time = reinterpret_cast<const VstTimeInfo*>(
      fixture->host(effect, audioMasterGetTime, 0, kVstTransportPlaying | kVstTransportChanged,
                    nullptr, 0.0f));
  fixture->lastPosition = time != nullptr ? time->samplePos : -1.0;
  const auto gain = static_cast<Sample>(fixture->gain);
  for (VstInt32 i = 0; i < frames; ++i) {
    const Sample left = inputs[0][i] + inputs[2][i];
    const Sample right = inputs[1][i] + inputs[3][i];
    outputs[0][i] = gain * left;
    outputs[1][i] = gain * right;
  }
}

void processFloat(AEffect* effect, float** inputs, float** outputs, VstInt32 frames) {
  processBlock(effect, inputs, outputs, frames);
}

void processDouble(AEffect* effect, double** inputs, double** outputs, VstInt32 frames) {
  processBlock(effect, inputs, outputs, frames);
}

void setParameter(AEffect* effect, VstInt32 index, float value) {
  if (index == 0) fixtureOf(effect)->gain = value;
}

float getParameter(AEffect* effect, VstInt32 index) {
  if (index == 0) return fixtureOf(effect)->gain;
  if (index == 1) return static_cast<float>(fixtureOf(effect)->lastPosition);
  return 0.0f;
}

VstIntPtr dispatcher(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr /*value*/,
                     void* ptr, float /*opt*/) {
  Fixture* fixture = fixtureOf(effect);
  switch (opcode) {
    case effClose:
      delete fixture;
      return 1;
    case effGetParamName:
      copyText(ptr, index == 0 ? "Gain" : "Position");
      return 1;
    case effGetParamLabel:
      copyText(ptr, index == 0 ? "x" : "smp");
      return 1;
    case effGetParamDisplay:
      copyText(ptr, index == 0 && fixture->gain == 0.5f ? "half" : "other");
      return 1;
    case effGetEffectName:
      copyText(ptr, "Fixture");
      return 1;
    case effGetVendorString:
      copyText(ptr, "Test Vendor");
      return 1;
    case effGetProductString:
      copyText(ptr, "Fixture Product");
      return 1;
    case effGetVendorVersion:
      return 7;
    case effGetInputProperties:
    case effGetOutputProperties: {
      if (index < 0 || index >= (opcode == effGetInputProperties ? 4 : 2) || ptr == nullptr) return 0;
      auto* pin = static_cast<VstPinProperties*>(ptr);
      pin->label[0] = static_cast<char>('1' + index);
      pin->label[1] = 0;
      pin->flags = kVstPinIsActive | kVstPinIsStereo;
      return 1;
    }
    case effCanDo:
      return 0;
    case effGetVstVersion:
      return 2400;
    default:
      return 0;
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AEffect* VSTPluginMain(audioMasterCallback host) {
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
  e.numParams = 2;
  e.numInputs = 4;
  e.numOutputs = 2;
  e.flags = effFlagsCanReplacing | effFlagsCanDoubleReplacing;
  e.initialDelay = 3;
  e.object = fixture;
  e.uniqueID = fourCharId('H', 'v', 'F', 'x');
  e.version = 1;
  // Hosts hear from an effect during its construction, before they know it.
  host(&e, audioMasterIdle, 0, 0, nullptr, 0.0f);
  return &e;
}
