/*
 * Builds font descriptions, putting one fixed family name in place of a null or empty name both
 * when constructed and on setName, and defines the four standard fonts as module statics reached
 * through constant pointers.
 */
#include "CFontDesc.h"

CFontDesc::CFontDesc(const char* fontName, int32_t fontSize, int32_t fontStyle)
    : name(fontName != nullptr && fontName[0] != 0 ? fontName : "Arial"),
      size(fontSize),
      style(fontStyle) {}

void CFontDesc::setName(const char* newName) {
  name = newName != nullptr && newName[0] != 0 ? newName : "Arial";
}

namespace {
CFontDesc systemFont("Arial", 12);
CFontDesc normalFontSmall("Arial", 11);
CFontDesc normalFont("Arial", 12);
CFontDesc normalFontBig("Arial", 14);
}  // namespace

CFontDesc* const kSystemFont = &systemFont;
CFontDesc* const kNormalFontSmall = &normalFontSmall;
CFontDesc* const kNormalFont = &normalFont;
CFontDesc* const kNormalFontBig = &normalFontBig;
