// A module built without skins links and finds nothing.
#include <gtest/gtest.h>

#include "platform/Resources.h"

TEST(ResourceLookupWithoutSkins, FindsNothing) {
  EXPECT_FALSE(hv::platform::findResource("Background"));
  EXPECT_FALSE(hv::platform::findResource("BACKGROUND"));
  EXPECT_FALSE(hv::platform::findResource(""));
  EXPECT_FALSE(hv::platform::findResource(nullptr));
}
