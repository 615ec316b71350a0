// Names the tests of a case table after each case's description ("what"), so that a
// failure reads "Cases/X.Y/read_only_file" rather than "Cases/X.Y/4".
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char c : std::string_view(info.param.what)) {
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return name;
}
