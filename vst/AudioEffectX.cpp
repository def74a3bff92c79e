/*
 * Adds the 2.x extension's traffic in both directions. Wrappers send host services through
 * callHost and turn the host's answers into pointers or booleans. extensionOpcode handles each
 * opcode the base dispatcher does not list itself. It refuses buffer opcodes with 0 when ptr is
 * null and returns boolean virtuals as 1 or 0.
 */
#include "AudioEffectX.h"

VstTimeInfo* AudioEffectX::getTimeInfo(VstInt32 filter) {
  // The host's answer is an address held as an integer; a 0 answer, which callHost also gives when
  // there is no host, becomes a null pointer.
  return reinterpret_cast<VstTimeInfo*>(callHost(audioMasterGetTime, 0, filter));
}

bool AudioEffectX::updateDisplay() { return callHost(audioMasterUpdateDisplay) != 0; }

bool AudioEffectX::beginEdit(VstInt32 index) { return callHost(audioMasterBeginEdit, index) != 0; }

bool AudioEffectX::endEdit(VstInt32 index) { return callHost(audioMasterEndEdit, index) != 0; }

bool AudioEffectX::ioChanged() { return callHost(audioMasterIOChanged) != 0; }

VstIntPtr AudioEffectX::extensionOpcode(VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                        void* ptr, float /*opt*/) {
  auto* text = static_cast<char*>(ptr);
  switch (opcode) {
    case effCanBeAutomated:
      return canParameterBeAutomated(index) ? 1 : 0;
    case effString2Parameter:
      return text != nullptr && string2parameter(index, text) ? 1 : 0;
    case effGetProgramNameIndexed:
      // value carries the category and index carries the program number.
      return text != nullptr &&
                     getProgramNameIndexed(static_cast<VstInt32>(value), index, text)
                 ? 1
                 : 0;
    case effGetInputProperties:
      return ptr != nullptr && getInputProperties(index, static_cast<VstPinProperties*>(ptr)) ? 1
                                                                                              : 0;
    case effGetOutputProperties:
      return ptr != nullptr && getOutputProperties(index, static_cast<VstPinProperties*>(ptr))
                 ? 1
                 : 0;
    case effGetPlugCategory:
      return getPlugCategory();
    case effSetBypass:
      return setBypass(value != 0) ? 1 : 0;
    case effGetEffectName:
      return text != nullptr && getEffectName(text) ? 1 : 0;
    case effGetVendorString:
      return text != nullptr && getVendorString(text) ? 1 : 0;
    case effGetProductString:
      return text != nullptr && getProductString(text) ? 1 : 0;
    case effGetVendorVersion:
      return getVendorVersion();
    case effCanDo:
      // canDo's answer is passed on unchanged, so a negative answer reaches the host as it is.
      return text != nullptr ? canDo(text) : 0;
    case effGetTailSize:
      return getGetTailSize();
    case effGetVstVersion:
      return getVstVersion();
    // Unlisted opcodes return 0, as they do in the base class.
    default:
      return 0;
  }
}
