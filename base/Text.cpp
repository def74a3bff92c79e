/*
 * Converts between wide strings and UTF-8 by hand, one code point at a time, and compares names
 * byte by byte with only ASCII letters folded. Where wchar_t is two bytes, surrogate pairs are
 * joined before encoding and split again after decoding; elsewhere each wide character is taken as
 * one code point. No step reads the C locale.
 */
#include "base/Text.h"

namespace hv {

std::string toUtf8(std::wstring_view text) {
  std::string out;
  // Every code unit yields at least one byte, so this reserve is a lower bound that pure ASCII
  // never outgrows.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = static_cast<char32_t>(text[i]);
    // UTF-16 surrogate pairs (Windows wide strings).
    if (sizeof(wchar_t) == 2 && c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
      const char32_t low = static_cast<char32_t>(text[i + 1]);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Joins the pair, for example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
        // and i steps past the low half.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    // The lead byte carries the length: 0xE9 becomes 0xC3 (0xC0 | 3) then 0xA9 (0x80 | 0x29).
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::wstring fromUtf8(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    char32_t c = byte;
    size_t extra = 0;
    // The lead byte's high bits give the count of continuation bytes and its remaining bits start
    // the payload; bytes below 0xC0 keep extra at 0.
    if (byte >= 0xF0) {
      c = byte & 0x07u;
      extra = 3;
    } else if (byte >= 0xE0) {
      c = byte & 0x0Fu;
      extra = 2;
    } else if (byte >= 0xC0) {
      c = byte & 0x1Fu;
      extra = 1;
    }
    // Indices i+1 to i+extra must lie inside the text; if they do not, one U+FFFD stands for the
    // whole tail and the loop ends.
    if (i + extra >= text.size()) {
      c = 0xFFFD;  // sequence cut off at the end
      i = text.size();
    } else {
      // Six payload bits per continuation byte: 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
      for (size_t k = 1; k <= extra; ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
      i += extra + 1;
    }
    // A two-byte wchar_t needs a surrogate pair above U+FFFF, the reverse of the joining in
    // toUtf8.
    if (sizeof(wchar_t) == 2 && c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<wchar_t>(0xD800 + (c >> 10));
      out += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<wchar_t>(c);
    }
  }
  return out;
}

namespace {

// ASCII only: a host's C locale must not change which names match.
char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool sameTextIgnoringCase(std::string_view a, std::string_view b) {
  // Lengths are checked first so the loop may index b at a's positions; bytes outside a-z,
  // multibyte UTF-8 included, must match exactly.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (upperAscii(a[i]) != upperAscii(b[i])) return false;
  }
  return true;
}

}  // namespace hv
