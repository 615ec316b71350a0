// The text of window descriptions: what the parser takes and where it reports a
// fault, and the store of descriptions under their form classes' names.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "CaseName.h"
#include "ExactCopy.h"
#include "FormDescription.h"
#include "FormLoader.h"
#include "LoadError.h"
#include "PlainComponents.h"

namespace {

struct ParseCase {
  const char* what;
  const char* text;
  const char* error;  // empty: parses
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << c.what;
}

class DescriptionParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DescriptionParseTest, ReportsTheObjectAndTheLine) {
  const ParseCase& c = GetParam();
  // An empty error marks text that must parse; any exception then fails the case.
  if (!*c.error) {
    EXPECT_NO_THROW(ParseDescription(c.text));
    return;
  }
  try {
    ParseDescription(c.text);
    FAIL() << "parsed: " << c.text;
  } catch (const EFormLoadError& e) {
    // Looks for a part of the message, so a row may give just its start: "expected a property"
    // also matches "expected a property, an object or end".
    EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DescriptionParseTest,
    ::testing::Values(
        ParseCase{"QuotedAndCodedText", "object A: TA\n  X = 'it''s'#65\nend", ""},
        ParseCase{"SetsAndNumbers", "object A: TA\n  X = [a, b]\n  Y = -8\n  Z = $FF\nend", ""},
        ParseCase{"UnclosedText", "object A: TA\n  X = 'open\nend", "A (line 2): text not closed"},
        ParseCase{"MissingEnd", "object A: TA\n  X = 1\n", "A (line 3): expected a property"},
        ParseCase{"FaultInAnInnerObject", "object A: TA\n  object B: TB\n    X = ]\n  end\nend",
                  "B (line 3): expected a name"},
        ParseCase{"FaultAfterAnInnerObject", "object A: TA\n  object B: TB\n  end\n  X 1\nend",
                  "A (line 4): expected ="},
        ParseCase{"TextAfterTheEnd", "object A: TA\nend\nend", "line 3: text after the last end"},
        ParseCase{"MissingColon", "object A TA\nend", "A (line 1): expected :"},
        ParseCase{"CodeAbove255", "object A: TA\n  X = #300\nend",
                  "A (line 2): character code out of range"}),
    CaseName<ParseCase>);

TEST(DescriptionValues, TextsAndNumbersComeThroughAsWritten) {
  const TDescriptionNode node =
      ParseDescription("object A: TA\n  S = 'it''s'#33\n  N = -8\n  H = $1F\n  F = []\nend");
  // Has to stop the test on a wrong count, since the lines below index Properties up to 3.
  ASSERT_EQ(node.Properties.size(), 4);
  // The doubled quote stands for one quote and #33 adds character 33, the exclamation mark. In the
  // same way $1F is hexadecimal, 16 + 15 = 31.
  EXPECT_EQ(node.Properties[0].Value.Text, "it's!");
  EXPECT_EQ(node.Properties[1].Value.Integer, -8);
  EXPECT_EQ(node.Properties[2].Value.Integer, 31);
  EXPECT_TRUE(node.Properties[3].Value.Items.empty());
}

struct StoredCase {
  const char* what;  // the form class whose description is read
};

void PrintTo(const StoredCase& c, std::ostream* os) {
  *os << c.what;
}

// The line a load fault names, 0 when it names none.
int LineOf(const EFormLoadError& e) {
  static const std::regex line(R"(line (\d+)\)?: )");
  std::cmatch found;
  // The 0 is below every real line number, so a message without a line fails the range check in
  // the prefix test.
  return std::regex_search(e.what(), found, line) ? std::stoi(found[1]) : 0;
}

class DescriptionPrefixTest : public ::testing::TestWithParam<StoredCase> {
 protected:
  // Has to run before the test bodies, which look the descriptions up by class name.
  static void SetUpTestSuite() {
    RegisterDescriptions(":/forms");
    RegisterDescriptions(":/descriptions");
  }
};

// A description cut anywhere, even inside a value, is read up to its end and no further:
// each prefix stands alone in its buffer, so that a read past it is reported.
TEST_P(DescriptionPrefixTest, EveryPrefixParsesOrFailsOnALineOfIt) {
  const std::string description = FindDescription(GetParam().what);
  // Both ends count: length 0 is the empty text, and the last round takes the whole description.
  for (std::size_t length = 0; length <= description.size(); ++length) {
    const ExactCopy prefix(std::string_view(description).substr(0, length));
    try {
      ParseDescription(prefix.Text());
    } catch (const EFormLoadError& e) {
      // A cut text may parse or fail, but the whole one must parse. A prefix can parse when all
      // that is cut off follows the last end, such as a closing newline.
      ASSERT_LT(length, description.size()) << "the whole description fails: " << e.what();
      const auto lines = 1 + std::count(prefix.Text().begin(), prefix.Text().end(), '\n');
      const int line = LineOf(e);
      ASSERT_TRUE(line >= 1 && line <= lines) << "cut after " << length << ": " << e.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stored, DescriptionPrefixTest,
                         ::testing::Values(StoredCase{"TF_Main"}, StoredCase{"TF_Config"},
                                           StoredCase{"TF_About"}, StoredCase{"TEveryValue"}),
                         CaseName<StoredCase>);

TEST(DescriptionStoreTest, TheDescriptionOfAClassIsFoundInAnyLetterCase) {
  // The loader creates the inner components by class name, so their classes must be registered
  // before the load.
  RegisterParts();
  RegisterDescriptions(":/descriptions");
  TAssembly kit(nullptr);
  // The callback drops reports of unregistered classes; a part left out that way would show as a
  // null First below.
  LoadComponent(kit, FindDescription("tASSEMBLY"), [](const std::string&) {});
  ASSERT_NE(kit.First, nullptr);
  EXPECT_EQ(kit.First->Size, 7);
  try {
    FindDescription("TNoSuchForm");
    ADD_FAILURE() << "found";
  } catch (const EFormLoadError& e) {
    // Compares the whole message, which repeats the name as it was asked for.
    EXPECT_STREQ(e.what(), "no window description is stored for TNoSuchForm");
  }
}

}  // namespace
