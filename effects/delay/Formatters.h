// The stereo delay's own value formatters, for its host texts and its
// editor's pop-ups. The right side's texts read "Inactive" while Link is on.
#pragma once

namespace hv::delay {

// "Inactive", else the note value's name with sync, else "%.0f ms".
void formatDelayTime(float value, char* text, bool inactive, bool sync);
// "Inactive", else "%.1f %%" of v * 100.
void formatFeedback(float value, char* text, bool inactive);

// The editor's Link and Sync switch states, as its pop-ups read them: the
// user data of the three callbacks below.
struct PopupFlags {
  char link = 0;
  char sync = 0;
};

// Pop-up callbacks; without user data they write nothing.
void leftTimeDisplayCallback(float value, char* text, void* userData);
void rightTimeDisplayCallback(float value, char* text, void* userData);
void rightFeedbackDisplayCallback(float value, char* text, void* userData);

}  // namespace hv::delay
