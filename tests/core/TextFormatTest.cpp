// The locale-free formatter behind every text the suite shows or stores.
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/TextFormat.h"
#include "tests/support/PluginTest.h"

namespace hv::test {
namespace {

TEST(TextFormat, PrintfSubset) {
  EXPECT_EQ(formatString("%.1f dB", -6.02), "-6.0 dB");
  EXPECT_EQ(formatString("+%.1f dB", 12.04), "+12.0 dB");
  EXPECT_EQ(formatString("%.0f Hz", 1499.5), "1500 Hz");  // exact ties round to even
  EXPECT_EQ(formatString("%.0f Hz", 2.5), "2 Hz");
  EXPECT_EQ(formatString("%f", 0.25), "0.250000");
  // A negative value that rounds to zero keeps its minus sign.
  EXPECT_EQ(formatString("%f", -0.0000004), "-0.000000");
  EXPECT_EQ(formatString("%.1f %%", 50.0), "50.0 %");
  EXPECT_EQ(formatString("%g|%g|%g|%g", 1.0, 1.25, 1.875, 2.0), "1|1.25|1.875|2");
  EXPECT_EQ(formatString("%d:%s", -12, "x"), "-12:x");
  EXPECT_EQ(formatString("%+.1f", 0.0), "+0.0");
  EXPECT_EQ(formatString("%.1f", std::numeric_limits<double>::infinity()), "inf");
  // The result holds the whole number: 301 integer digits, the point and three decimals make 305
  // characters.
  EXPECT_EQ(formatString("%.3f", 1e300).size(), 305u);
}

TEST(TextFormat, BoundedOutput) {
  char text[8];
  std::memset(text, '#', sizeof text);
  // With room for 5 bytes, formatText returns 10, the length "1000.00 ms" would need. It writes
  // the first four characters and a terminator, and leaves text[5] untouched.
  EXPECT_EQ(formatText(text, 5, "%.2f ms", 1000.0), 10);
  EXPECT_STREQ(text, "1000");
  EXPECT_EQ(text[5], '#');

  char host[16];
  std::memset(host, '#', sizeof host);
  // copyText writes capacity plus one bytes here: "abc" padded with zero bytes to 9, and nothing
  // past host[8].
  copyText(host, "abc", 8);
  EXPECT_EQ(std::string(host, 9), std::string("abc\0\0\0\0\0\0", 9));
  EXPECT_EQ(host[9], '#');
  // Longer text is cut at eight characters and still terminated.
  copyText(host, "LongParameterName", 8);
  EXPECT_STREQ(host, "LongPara");
}

TEST(TextFormat, IgnoresTheCLocale) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  bool switched = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
    if (std::setlocale(LC_ALL, name) != nullptr) {
      switched = true;
      break;
    }
  if (!switched) GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_EQ(formatString("%f", 0.5), "0.500000");
  // A skip returns before any switch, so only a successful switch needs this restore.
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace hv::test
