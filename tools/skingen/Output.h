// Writing the drawn images: PNG files, and the tables that embed them in a
// deliverable (a C++ name table for Linux, a resource script for windres).
#pragma once

#include <string>
#include <vector>

#include "tools/skingen/Canvas.h"

namespace hv::skingen {

struct WrittenSkin {
  std::string resourceName;  // in capitals
  std::string file;
};

bool writePng(cairo_surface_t* surface, const std::string& file, std::string& error);
bool writeCppTable(const std::vector<WrittenSkin>& skins, const std::string& file, std::string& error);
bool writeResourceScript(const std::vector<WrittenSkin>& skins, const std::string& file, std::string& error);

}  // namespace hv::skingen
