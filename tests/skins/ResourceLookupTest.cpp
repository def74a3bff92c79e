// The name table compiled into a module: names match without regard to
// case, and only whole names match.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/Resources.h"

namespace {

// Reads the whole file in binary mode; a file that cannot be opened gives an empty string, which
// the callers' checks catch.
std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ResourceLookup, FindsTheDrawnImageUnderAnyCase) {
  const std::string drawn = fileBytes(std::string(HV_SKIN_DIR) + "/LOGO.png");
  ASSERT_FALSE(drawn.empty());
  const hv::platform::ResourceData logo = hv::platform::findResource("Logo");
  ASSERT_TRUE(logo);
  // The found bytes must equal the file on disk byte for byte.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(logo.bytes), logo.size), drawn);
  for (const char* spelling : {"LOGO", "logo", "lOgO"}) {
    const hv::platform::ResourceData found = hv::platform::findResource(spelling);
    // Each spelling must give the same pointer and size as "Logo", so every case finds one entry,
    // not a copy.
    EXPECT_EQ(found.bytes, logo.bytes) << spelling;
    EXPECT_EQ(found.size, logo.size) << spelling;
  }
}

TEST(ResourceLookup, FindsNothingForOtherNames) {
  // Each is a prefix, an extension, a leading space or an extra letter of a known name, so only
  // whole names may match.
  for (const char* name : {"", "Log", "Logo2", "Logo.png", " Logo", "Backgroun", "BACKGROUNDS"}) {
    EXPECT_FALSE(hv::platform::findResource(name)) << '"' << name << '"';
  }
  EXPECT_FALSE(hv::platform::findResource(nullptr));
}

TEST(ResourceLookup, NamesThatShareAPrefixFindTheirOwnImage) {
  const hv::platform::ResourceData meterGr = hv::platform::findResource("MeterGR");
  const hv::platform::ResourceData meterGrOn = hv::platform::findResource("MeterGROn");
  ASSERT_TRUE(meterGr);
  ASSERT_TRUE(meterGrOn);
  // "MeterGR" is a prefix of "MeterGROn", and distinct pointers show that each name reaches its
  // own entry.
  EXPECT_NE(meterGr.bytes, meterGrOn.bytes);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(meterGrOn.bytes), meterGrOn.size),
            fileBytes(std::string(HV_SKIN_DIR) + "/METERGRON.png"));
}

}  // namespace
