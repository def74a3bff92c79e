// A font description: family name, pixel size and style bits. It holds no
// drawing-system object: the backends make one for each text they draw, so a
// font description may outlive the drawing system (the standard fonts below
// are statics of the module).
#pragma once

#include <cstdint>
#include <string>

#include "CReferenceCounter.h"

enum CTxtFace : int32_t {
  kNormalFace = 0,
  kBoldFace = 1 << 0,
  kItalicFace = 1 << 1,
  kUnderlineFace = 1 << 2,
};

class CFontDesc : public CReferenceCounter {
 public:
  // A null or empty name means the standard sans-serif family.
  CFontDesc(const char* name = nullptr, int32_t size = 12, int32_t style = kNormalFace);

  const char* getName() const { return name.c_str(); }
  int32_t getSize() const { return size; }
  int32_t getStyle() const { return style; }
  void setName(const char* newName);
  void setSize(int32_t newSize) { size = newSize; }
  void setStyle(int32_t newStyle) { style = newStyle; }

 private:
  std::string name;
  int32_t size;
  int32_t style;
};

// Standard fonts; never forget more often than remembered.
extern CFontDesc* const kSystemFont;       // "Arial" 12
extern CFontDesc* const kNormalFontSmall;  // "Arial" 11
extern CFontDesc* const kNormalFont;       // "Arial" 12
extern CFontDesc* const kNormalFontBig;    // "Arial" 14
