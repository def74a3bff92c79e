/*
 * Turns the plain C record the host holds into calls on a C++ effect object. The constructor fills
 * the record with the entry functions below and stores this in its object field. Each entry
 * function gets the object back from that field, calls the matching virtual and swallows any
 * exception. The dispatcher sends editor opcodes to editorOpcode, vendor requests to
 * vendorSpecific and all other opcodes to extensionOpcode; derived classes answer these. Calls to
 * the host go through callHost, which passes the host this same record.
 */
#include "AudioEffect.h"

#include "AEffEditor.h"
#include "AudioEffectX.h"
#include "HvExtensions.h"

// The record's functions are the only way in from the host. No C++ exception
// may cross them: the host is not C++ and would be torn down by one.
namespace {

// The modifier bits arrive as a float; one outside a byte (or NaN) is none.
unsigned char keyModifiers(float opt) {
  // Truncates toward zero, so 2.7 gives 2 and 255.9 gives 255, while 256 or -1 give 0.
  return opt >= 0.0f && opt < 256.0f ? static_cast<unsigned char>(opt) : 0;
}

AudioEffect* effectOf(AEffect* e) {
  return e != nullptr ? static_cast<AudioEffect*>(e->object) : nullptr;
}

VstIntPtr dispatchEntry(AEffect* e, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                        float opt) {
  AudioEffect* effect = effectOf(e);
  if (effect == nullptr) return 0;
  try {
    return effect->dispatcher(opcode, index, value, ptr, opt);
  } catch (...) {
    // An exception returns 0, the same answer as an unknown opcode.
    return 0;
  }
}

void processEntry(AEffect* /*e*/, float** /*inputs*/, float** /*outputs*/, VstInt32 /*frames*/) {
  // The accumulating form is obsolete; hosts use processReplacing.
}

void processReplacingEntry(AEffect* e, float** inputs, float** outputs, VstInt32 frames) {
  if (AudioEffect* effect = effectOf(e)) {
    try {
      effect->processReplacing(inputs, outputs, frames);
    } catch (...) {
    }
  }
}

void processDoubleEntry(AEffect* e, double** inputs, double** outputs, VstInt32 frames) {
  if (AudioEffect* effect = effectOf(e)) {
    try {
      effect->processDoubleReplacing(inputs, outputs, frames);
    } catch (...) {
    }
  }
}

void setParameterEntry(AEffect* e, VstInt32 index, float value) {
  if (AudioEffect* effect = effectOf(e)) {
    try {
      effect->setParameter(index, value);
    } catch (...) {
    }
  }
}

float getParameterEntry(AEffect* e, VstInt32 index) {
  if (AudioEffect* effect = effectOf(e)) {
    try {
      return effect->getParameter(index);
    } catch (...) {
    }
  }
  return 0.0f;
}

}  // namespace

AudioEffect::AudioEffect(audioMasterCallback master, VstInt32 programs, VstInt32 params)
    : audioMaster(master), numPrograms(programs), numParams(params) {
  // The record is value-initialised, so its flags start at zero; replacing and double processing
  // are advertised only after canProcessReplacing or canDoubleReplacing is called.
  cEffect.magic = kEffectMagic;
  cEffect.dispatcher = dispatchEntry;
  cEffect.process = processEntry;
  cEffect.setParameter = setParameterEntry;
  cEffect.getParameter = getParameterEntry;
  cEffect.numPrograms = programs;
  cEffect.numParams = params;
  cEffect.numInputs = 1;
  cEffect.numOutputs = 2;
  cEffect.ioRatio = 1.0f;
  // Lets each entry function find this object again through effectOf.
  cEffect.object = this;
  cEffect.uniqueID = fourCharId('N', 'o', 'E', 'f');
  cEffect.version = 1;
  cEffect.processReplacing = processReplacingEntry;
  cEffect.processDoubleReplacing = processDoubleEntry;
}

// The effect owns the editor from setEditor on, so the editor is deleted with the effect.
AudioEffect::~AudioEffect() { delete editor; }

void AudioEffect::setEditor(AEffEditor* newEditor) {
  editor = newEditor;
  // Off Windows the flag stays clear even with an editor, and the editor opcodes wait for the
  // offscreen request in vendorSpecific.
  setFlag(effFlagsHasEditor, editor != nullptr && kEditorOfferedToHosts);
}

VstIntPtr AudioEffect::callHost(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                float opt) {
  return audioMaster != nullptr ? audioMaster(&cEffect, opcode, index, value, ptr, opt) : 0;
}

VstInt32 AudioEffect::getMasterVersion() {
  VstIntPtr version = callHost(audioMasterVersion);
  return static_cast<VstInt32>(version);
}

// The unsigned compare also rejects negative indices: -1 becomes 4294967295, which is never below
// numParams, so only indices 0 to numParams-1 reach the host.
void AudioEffect::setParameterAutomated(VstInt32 index, float value) {
  setParameter(index, value);
  // The editor's commands travel this way too; a host indexes its own
  // parameter table with what it is told, so it hears only of parameters.
  if (static_cast<unsigned>(index) < static_cast<unsigned>(numParams))
    callHost(audioMasterAutomate, index, 0, nullptr, value);
}

VstIntPtr AudioEffect::dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                  float opt) {
  // The text opcodes use ptr as a character buffer and check it for null first, because the
  // default getters write its first byte.
  auto* text = static_cast<char*>(ptr);
  switch (opcode) {
    case effOpen:
      open();
      return 0;
    case effClose:
      close();
      // The object no longer exists after this line, so nothing may touch a member; the return
      // reads none.
      delete this;
      return 1;
    case effSetProgram:
      setProgram(static_cast<VstInt32>(value));
      return 0;
    case effGetProgram:
      return getProgram();
    case effSetProgramName:
      if (text != nullptr) setProgramName(text);
      return 0;
    case effGetProgramName:
      if (text != nullptr) getProgramName(text);
      return 0;
    case effGetParamLabel:
      if (text != nullptr) getParameterLabel(index, text);
      return 0;
    case effGetParamDisplay:
      if (text != nullptr) getParameterDisplay(index, text);
      return 0;
    case effGetParamName:
      if (text != nullptr) getParameterName(index, text);
      return 0;
    case effSetSampleRate:
      // No rate of 0, below 0, not finite or above the highest one means
      // anything: the previous one stays.
      if (opt > 0.0f && opt <= kHighestSampleRate) setSampleRate(opt);
      return 0;
    case effSetBlockSize:
      setBlockSize(static_cast<VstInt32>(value));
      return 0;
    case effMainsChanged:
      if (value != 0)
        resume();
      else
        suspend();
      return 0;
    case effGetChunk:
      // getChunk writes its data pointer through ptr, so a null ptr gets 0; a nonzero index sets
      // isPreset, and the size returned is the answer.
      return ptr != nullptr ? getChunk(static_cast<void**>(ptr), index != 0) : 0;
    case effSetChunk:
      return setChunk(ptr, static_cast<VstInt32>(value), index != 0);
    case effEditGetRect:
    case effEditOpen:
    case effEditClose:
    case effEditIdle:
    case effEditKeyDown:
    case effEditKeyUp:
    case effSetEditKnobMode:
      return editorOpcode(opcode, index, value, ptr, opt);
    case effVendorSpecific:
      return vendorSpecific(index, value, ptr, opt);
    default:
      // Every opcode not listed here, known or not, goes to extensionOpcode, which returns 0 in
      // this base class.
      return extensionOpcode(opcode, index, value, ptr, opt);
  }
}

VstIntPtr AudioEffect::vendorSpecific(VstInt32 index, VstIntPtr value, void* ptr, float opt) {
  // The request succeeds only where an editor exists and is not offered to hosts, so on Windows it
  // always returns 0.
  if (index == kHvOffscreenEditorMagic) {
    if (editor == nullptr || kEditorOfferedToHosts) return 0;
    offscreenEditorRequested = true;
    return 1;
  }
  return editor != nullptr ? editor->vendorSpecific(index, value, ptr, opt) : 0;
}

VstIntPtr AudioEffect::editorOpcode(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                    float opt) {
  // Without an editor, or off Windows before the offscreen request, every editor opcode returns 0.
  if (editor == nullptr || !(kEditorOfferedToHosts || offscreenEditorRequested)) return 0;
  switch (opcode) {
    case effEditGetRect:
      if (ptr == nullptr) return 0;
      return editor->getRect(static_cast<ERect**>(ptr)) ? 1 : 0;
    case effEditOpen:
      return editor->open(ptr) ? 1 : 0;
    case effEditClose:
      editor->close();
      return 1;
    case effEditIdle:
      editor->idle();
      return 1;
    case effEditKeyDown:
    case effEditKeyUp: {
      // index carries the character, value the virtual key cut to its low byte, and opt the
      // modifiers; a value of 300 gives key 44.
      VstKeyCode key{index, static_cast<unsigned char>(value), keyModifiers(opt)};
      bool used = opcode == effEditKeyDown ? editor->onKeyDown(key) : editor->onKeyUp(key);
      return used ? 1 : 0;
    }
    case effSetEditKnobMode:
      return editor->setKnobMode(static_cast<VstInt32>(value)) ? 1 : 0;
    default:
      return 0;
  }
}
