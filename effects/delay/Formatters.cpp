#include "effects/delay/Formatters.h"

#include "core/TextFormat.h"
#include "dsp/NoteDelayText.h"
#include "editor/Formatters.h"

namespace hv::delay {
namespace {

void writeInactive(char* text) { copyText(text, "Inactive", 8); }

// A null userData yields null, and the callbacks then write nothing, leaving the text as it was.
const PopupFlags* flagsOf(void* userData) { return static_cast<const PopupFlags*>(userData); }

}  // namespace

// Inactive wins over sync: "Inactive" is written whatever the sync flag.
void formatDelayTime(float value, char* text, bool inactive, bool sync) {
  if (inactive)
    writeInactive(text);
  else
    formatNoteDelay(value, text, sync);
}

void formatFeedback(float value, char* text, bool inactive) {
  if (inactive)
    writeInactive(text);
  else
    formatPercent(value, text);
}

// The left time never reads inactive; only its sync flag is passed.
void leftTimeDisplayCallback(float value, char* text, void* userData) {
  if (const PopupFlags* flags = flagsOf(userData))
    formatDelayTime(value, text, false, flags->sync != 0);
}

// The right time shows "Inactive" while the link flag is nonzero.
void rightTimeDisplayCallback(float value, char* text, void* userData) {
  if (const PopupFlags* flags = flagsOf(userData))
    formatDelayTime(value, text, flags->link != 0, flags->sync != 0);
}

// The right feedback follows the same link rule as the right time.
void rightFeedbackDisplayCallback(float value, char* text, void* userData) {
  if (const PopupFlags* flags = flagsOf(userData)) formatFeedback(value, text, flags->link != 0);
}

}  // namespace hv::delay
