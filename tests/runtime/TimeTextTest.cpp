#include "TimeText.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

TEST(LongTimeText, CLocaleGivesHoursMinutesSeconds) {
  EXPECT_TRUE(std::regex_match(LongTimeText(), std::regex(R"(\d\d:\d\d:\d\d)"))) << LongTimeText();
}

// A locale whose long time format is the 12-hour clock with the morning and afternoon
// strings "téng-po͘" and "ē-po͘": é is Latin-1, ē and the combining dot are not.
TEST(LongTimeText, UserLocaleTextComesAsLatin1) {
  TempWorkingDir dir;
  const std::string compile =
      "localedef -i nan_TW@latin -f UTF-8 " + dir.Path().string() + "/zarntest >/dev/null 2>&1";
  if (std::system(compile.c_str()) != 0) GTEST_SKIP() << "localedef cannot build nan_TW@latin";
  const char* all = std::getenv("LC_ALL");  // would hide LC_TIME
  const std::string savedAll = all ? all : "";
  unsetenv("LC_ALL");
  setenv("LOCPATH", dir.Path().c_str(), 1);
  setenv("LC_TIME", "zarntest", 1);
  InitRuntimeLocale();
  const std::string text = LongTimeText();
  std::setlocale(LC_TIME, "C");
  unsetenv("LC_TIME");
  unsetenv("LOCPATH");
  if (all) setenv("LC_ALL", savedAll.c_str(), 1);
  EXPECT_TRUE(std::regex_match(text, std::regex("(0[1-9]|1[0-2]):[0-5]\\d:[0-5]\\d "
                                                "(t\xE9ng-po\\?|\\?-po\\?)")))
      << text;
}

}  // namespace
