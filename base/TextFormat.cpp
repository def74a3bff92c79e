/*
 * Implements a small printf subset over a Writer that counts every character but stores only what
 * fits, so a null buffer just measures. formatTextV walks the format, parses flags, width and
 * precision, and hands numbers to formatNumber, whose std::to_chars output ignores the locale.
 * formatString runs formatTextV twice, once to measure and once to fill a string of that size.
 * copyText and copyDisplayText bound copies into fixed host buffers.
 */
#include "TextFormat.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>

namespace hv {
namespace {

class Writer {
 public:
  Writer(char* out, size_t capacity) : out_(out), capacity_(capacity) {}
  void put(char c) {
    // Stores only while a byte is left for the terminator, yet length_ still grows, so finish()
    // reports the full length even after a cut.
    if (out_ != nullptr && length_ + 1 < capacity_) out_[length_] = c;
    ++length_;
  }
  void put(const char* text, size_t count) {
    for (size_t i = 0; i < count; ++i) put(text[i]);
  }
  int finish() {
    // Terminates at the text's end or in the last slot: capacity 4 and text "abcdef" store "abc"
    // plus NUL and return 6.
    if (out_ != nullptr && capacity_ > 0) out_[length_ < capacity_ ? length_ : capacity_ - 1] = 0;
    return static_cast<int>(length_);
  }

 private:
  char* out_;
  size_t capacity_;
  size_t length_ = 0;
};

// Formats one number into buf; returns its length.
size_t formatNumber(char* buf, size_t size, char conversion, int precision, bool plus, va_list& args) {
  char* begin = buf;
  char* end = buf + size;
  if (conversion == 'd' || conversion == 'i') {
    // Default argument promotion passes %d as int; it is widened only for to_chars.
    long long value = va_arg(args, int);
    if (plus && value >= 0) *begin++ = '+';
    return static_cast<size_t>(std::to_chars(begin, end, value).ptr - buf);
  }
  double value = va_arg(args, double);
  // NaN is the only value unequal to itself; its sign comes from signbit.
  if (value != value) {
    const char* text = std::signbit(value) ? "-nan" : (plus ? "+nan" : "nan");
    std::memcpy(buf, text, std::strlen(text));
    return std::strlen(text);
  }
  if (value == HUGE_VAL || value == -HUGE_VAL) {
    const char* text = value < 0 ? "-inf" : (plus ? "+inf" : "inf");
    std::memcpy(buf, text, std::strlen(text));
    return std::strlen(text);
  }
  if (plus && !std::signbit(value)) *begin++ = '+';
  std::to_chars_result result;
  if (conversion == 'g') {
    // No precision means 6 and precision 0 means 1 significant digit.
    result = std::to_chars(begin, end, value, std::chars_format::general, precision < 0 ? 6 : (precision == 0 ? 1 : precision));
  } else {
    result = std::to_chars(begin, end, value, std::chars_format::fixed, precision < 0 ? 6 : precision);
  }
  // On a to_chars error the piece gets length 0 and nothing is written for it.
  if (result.ec != std::errc()) return 0;
  return static_cast<size_t>(result.ptr - buf);
}

}  // namespace

int formatTextV(char* out, size_t capacity, const char* format, va_list args) {
  Writer writer(out, capacity);
  va_list ap;
  va_copy(ap, args);
  for (const char* p = format; *p != 0; ++p) {
    if (*p != '%') {
      writer.put(*p);
      continue;
    }
    ++p;
    if (*p == '%') {
      writer.put('%');
      continue;
    }
    bool plus = false;
    bool leftAlign = false;
    while (*p == '+' || *p == '-') {
      if (*p == '+') plus = true;
      if (*p == '-') leftAlign = true;
      ++p;
    }
    int width = 0;
    while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
    int precision = -1;
    if (*p == '.') {
      ++p;
      precision = 0;
      while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
    }
    // A format ending right after '%' and its flags stops output there.
    if (*p == 0) break;
    const char conversion = *p;
    // Doubles need up to 309 integer digits in fixed notation.
    char number[400];
    const char* piece = number;
    size_t length = 0;
    switch (conversion) {
      case 's': {
        const char* text = va_arg(ap, const char*);
        piece = text != nullptr ? text : "(null)";
        length = std::strlen(piece);
        // Precision caps the characters taken: %.3s of "hello" writes "hel".
        if (precision >= 0 && length > static_cast<size_t>(precision))
          length = static_cast<size_t>(precision);
        break;
      }
      case 'd':
      case 'i':
      case 'f':
      case 'F':
      case 'g':
        length = formatNumber(number, sizeof number, conversion == 'F' ? 'f' : conversion,
                              precision, plus, ap);
        break;
      default:
        // Unknown directives are written as they stand.
        writer.put('%');
        writer.put(conversion);
        continue;
    }
    // Width pads with spaces only: %5d of 42 writes three spaces then "42", and with '-' the
    // spaces follow instead.
    size_t pad = width > 0 && static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
    if (!leftAlign)
      for (size_t i = 0; i < pad; ++i) writer.put(' ');
    writer.put(piece, length);
    if (leftAlign)
      for (size_t i = 0; i < pad; ++i) writer.put(' ');
  }
  va_end(ap);
  return writer.finish();
}

int formatText(char* out, size_t capacity, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int length = formatTextV(out, capacity, format, args);
  va_end(args);
  return length;
}

std::string formatString(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // The first pass only counts; the string then holds length + 1 bytes for the terminator finish()
  // writes, which resize drops.
  int length = formatTextV(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  formatTextV(text.data(), text.size(), format, args);
  va_end(args);
  text.resize(static_cast<size_t>(length));
  return text;
}

void copyText(char* destination, const char* source, size_t maxChars) {
  size_t i = 0;
  if (source != nullptr)
    for (; i < maxChars && source[i] != 0; ++i) destination[i] = source[i];
  for (; i < maxChars; ++i) destination[i] = 0;
  // Written even after a full copy, so destination must hold maxChars + 1 bytes.
  destination[maxChars] = 0;
}

void copyDisplayText(char* destination, const char* source) {
  size_t i = 0;
  if (source != nullptr)
    for (; i < kDisplayTextMax && source[i] != 0; ++i) destination[i] = source[i];
  // Nothing after the terminator is touched, so at most kDisplayTextMax + 1 bytes are written.
  destination[i] = 0;
}

}  // namespace hv
