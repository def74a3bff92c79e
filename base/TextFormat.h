// Locale-independent text formatting for everything the suite shows or
// stores: host texts, value pop-ups, preset and settings files. A host that
// switches the C locale to a decimal comma must not change any of them, and
// Windows and Linux builds must print the same digits.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

namespace hv {

// A printf subset: %s, %d, %f, %.Nf, %g, %.Ng and %%, with an optional width
// and the '+' flag. Writes at most capacity - 1 characters and always
// terminates (when capacity > 0). Returns the length of the whole text, which
// may exceed what was written.
int formatText(char* out, size_t capacity, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
int formatTextV(char* out, size_t capacity, const char* format, va_list args);

std::string formatString(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Copies at most maxChars characters of source and then writes a terminator
// at position maxChars (so the destination takes maxChars + 1 bytes); the
// rest of the destination up to maxChars is zero-filled.
void copyText(char* destination, const char* source, size_t maxChars);

// Texts handed to the host are cut to this many characters (plus terminator)
// unless the interface gives a tighter limit: every in-range display text fits.
constexpr size_t kDisplayTextMax = 9;

// A display text for the host: at most kDisplayTextMax characters and the
// terminator, and nothing after it. Hosts size that buffer themselves, many
// by the interface's 8 characters: a text of 8 or fewer stays within 9 bytes.
void copyDisplayText(char* destination, const char* source);

// Buffer size that value formatters may rely on (terminator included).
constexpr size_t kFormatterCapacity = 32;

}  // namespace hv
