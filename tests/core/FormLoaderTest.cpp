// Building forms from their descriptions: fields and handlers bound by name, an
// unregistered class reported once with the rest built, and every other fault of
// a description reported loudly.
#include <gtest/gtest.h>

#include "ClassRegistry.h"
#include "FormDescription.h"
#include "LoadForm.h"
#include "ModalBoxes.h"
#include "ProbeForm.h"

namespace {
// Each name selects a description of its own from the test resources, so one probe class can be
// loaded with different faults.
constexpr char kUnregistered[] = "TF_Unregistered";
constexpr char kBadProperty[] = "TF_BadProperty";
constexpr char kBadHandler[] = "TF_BadHandler";
constexpr char kWrongKind[] = "TF_WrongKind";
constexpr char kWrongField[] = "TF_WrongField";

class FormLoaderTest : public ::testing::Test {
 protected:
  // Descriptions and classes go into registries shared by the whole process, so registering them
  // once for the suite is enough.
  static void SetUpTestSuite() {
    RegisterDescriptions(":/testforms");
    RegisterClasses({&TF_Probe::Class, &TMainMenu::Class, &TMenuItem::Class});
  }
};

TEST_F(FormLoaderTest, BindsFieldsAndHandlersByName) {
  TF_Probe form(nullptr);
  LoadForm(form);
  // LoadForm binds the creation handler but does not run it; DoCreate does. A count of 1 below
  // covers both the binding and the single call.
  form.DoCreate();
  EXPECT_EQ(form.Name(), "F_Probe");
  EXPECT_EQ(form.Caption(), "Probe");
  EXPECT_EQ(form.ClientHeight(), 100);
  ASSERT_NE(form.MainMenu1, nullptr);
  EXPECT_EQ(form.created, 1);

  // The probe has no field for m_go, so the item is reached by name; its click shows that the
  // handler was bound as well.
  auto* item = dynamic_cast<TMenuItem*>(form.FindComponent("m_go"));
  ASSERT_NE(item, nullptr);
  item->Click();
  EXPECT_EQ(form.clicked, 1);
}

TEST_F(FormLoaderTest, UnregisteredClassIsReportedOnceAndTheRestIsBuilt) {
  TProbeVariant<kUnregistered> form(nullptr);
  ModalBoxes boxes({"Ok"});
  LoadForm(form);
  ASSERT_EQ(boxes.Seen().size(), 1);
  EXPECT_EQ(boxes.Seen()[0].Title, "Error");
  EXPECT_TRUE(boxes.Seen()[0].Text.contains("TNoSuchClass"));
  EXPECT_EQ(boxes.Seen()[0].Buttons, QStringList{"Ok"});
  EXPECT_EQ(form.FindComponent("Ghost"), nullptr);
  // Inner is missing together with Ghost, while the menu is still built: loading goes on after the
  // unregistered class.
  EXPECT_EQ(form.FindComponent("Inner"), nullptr);
  EXPECT_NE(form.MainMenu1, nullptr);
}

// The form is made by a function and not stored, so it comes into being only when its test runs,
// after the suite has registered the descriptions. The caller owns the returned form.
struct FaultyDescription {
  const char* name;
  std::function<TForm*()> make;
  const char* mentions;
};

void PrintTo(const FaultyDescription& c, std::ostream* os) {
  *os << c.name;
}

class FaultyDescriptionTest : public FormLoaderTest,
                              public ::testing::WithParamInterface<FaultyDescription> {};

// The message must contain both the offending name and the form's class name, so that a reader can
// find the description at fault.
TEST_P(FaultyDescriptionTest, NamesTheFaultAndTheForm) {
  std::unique_ptr<TForm> form(GetParam().make());
  try {
    LoadForm(*form);
    FAIL() << "no error";
  } catch (const EFormLoadError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().mentions), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(form->ClassType().ClassName), std::string::npos)
        << e.what();
  }
}

// The name field becomes part of the test's name, so it has to be unique and made of letters and
// digits. Created takes only the sender, which makes it the wrong kind for an event with other
// parameters.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, FaultyDescriptionTest,
    ::testing::Values(
        FaultyDescription{"UnknownProperty",
                          [] { return new TProbeVariant<kBadProperty>(nullptr); }, "Colour"},
        FaultyDescription{"UnknownHandler", [] { return new TProbeVariant<kBadHandler>(nullptr); },
                          "NoSuchHandler"},
        FaultyDescription{"HandlerOfTheWrongKind",
                          [] { return new TProbeVariant<kWrongKind>(nullptr); }, "Created"},
        FaultyDescription{"FieldOfTheWrongClass",
                          [] { return new TProbeVariant<kWrongField>(nullptr); }, "MainMenu1"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
  const char* name;
  const char* text;
  const char* error;  // empty: parses
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << c.name;
}

class DescriptionParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DescriptionParseTest, ReportsTheLine) {
  const ParseCase& c = GetParam();
  // An empty error text marks a case that must parse; the rest must throw.
  if (!*c.error) {
    EXPECT_NO_THROW(ParseDescription(c.text));
    return;
  }
  try {
    ParseDescription(c.text);
    FAIL() << "parsed: " << c.text;
  } catch (const EFormLoadError& e) {
    EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DescriptionParseTest,
    ::testing::Values(ParseCase{"QuotedAndCodedText", "object A: TA\n  X = 'it''s'#65\nend", ""},
                      ParseCase{"SetsAndNumbers",
                                "object A: TA\n  X = [a, b]\n  Y = -8\n  Z = $FF\nend", ""},
                      ParseCase{"UnclosedText", "object A: TA\n  X = 'open\nend", "line 2"},
                      ParseCase{"MissingEnd", "object A: TA\n  X = 1\n", "line 3"},
                      ParseCase{"TextAfterTheEnd", "object A: TA\nend\nend", "after the last end"},
                      ParseCase{"MissingColon", "object A TA\nend", "expected :"},
                      ParseCase{"CodeAbove255", "object A: TA\n  X = #300\nend", "character code"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DescriptionValues, TextsAndNumbersComeThroughAsWritten) {
  const TDescriptionNode node =
      ParseDescription("object A: TA\n  S = 'it''s'#33\n  N = -8\n  H = $1F\n  F = []\nend");
  // Stops the test if an entry is missing, since the lines below index the list directly.
  ASSERT_EQ(node.Properties.size(), 4);
  // A doubled quote stands for one quote and #33 for the character with code 33, so 'it''s'#33
  // reads as it's! in one piece.
  EXPECT_EQ(node.Properties[0].Value.Text, "it's!");
  EXPECT_EQ(node.Properties[1].Value.Integer, -8);
  // The dollar sign marks a hexadecimal number: $1F is 16 + 15 = 31.
  EXPECT_EQ(node.Properties[2].Value.Integer, 31);
  EXPECT_TRUE(node.Properties[3].Value.Items.empty());
}

TEST(ClassRegistryTest, ClassRegisteredTwiceHasOneEntryAndIsFoundInAnyCase) {
  RegisterClasses({&TMainMenu::Class, &TMenuItem::Class});
  // Registers the same classes again in the other order. The test counts one entry and not the
  // whole list, because other tests in the process may have added classes.
  RegisterClasses({&TMenuItem::Class, &TMainMenu::Class});
  const auto& all = RegisteredClasses();
  EXPECT_EQ(std::count(all.begin(), all.end(), &TMenuItem::Class), 1);
  EXPECT_EQ(FindClass("TMENUITEM"), &TMenuItem::Class);
  EXPECT_EQ(FindClass("TNoSuchClass"), nullptr);
}

}  // namespace
