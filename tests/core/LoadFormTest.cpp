// Forms built from their stored descriptions: fields and handlers bound by name on
// a real window, and an unregistered class reported once in the error box with the
// rest of the window built.
#include <gtest/gtest.h>

#include "ClassRegistry.h"
#include "FormDescription.h"
#include "LoadForm.h"
#include "ModalBoxes.h"
#include "ProbeForm.h"

namespace {
constexpr char kUnregistered[] = "TF_Unregistered";

class LoadFormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterDescriptions(":/testforms");
    RegisterClasses<TF_Probe, TMainMenu, TMenuItem>();
  }
};

TEST_F(LoadFormTest, BindsFieldsAndHandlersByName) {
  TF_Probe form(nullptr);
  LoadForm(form);
  form.DoCreate();
  EXPECT_EQ(form.Name(), "F_Probe");
  EXPECT_EQ(form.Caption(), "Probe");
  EXPECT_EQ(form.ClientHeight(), 100);
  ASSERT_NE(form.MainMenu1, nullptr);
  EXPECT_EQ(form.created, 1);

  auto* item = dynamic_cast<TMenuItem*>(form.FindComponent("m_go"));
  ASSERT_NE(item, nullptr);
  item->Click();
  EXPECT_EQ(form.clicked, 1);
}

TEST_F(LoadFormTest, UnregisteredClassIsReportedOnceAndTheRestIsBuilt) {
  TProbeVariant<kUnregistered> form(nullptr);
  ModalBoxes boxes({"Ok"});
  LoadForm(form);
  ASSERT_EQ(boxes.Seen().size(), 1);
  EXPECT_EQ(boxes.Seen()[0].Title, "Error");
  EXPECT_EQ(boxes.Seen()[0].Text, "Class not found: TNoSuchClass (Ghost in TF_Unregistered)");
  EXPECT_EQ(boxes.Seen()[0].Buttons, QStringList{"Ok"});
  EXPECT_EQ(form.FindComponent("Ghost"), nullptr);
  EXPECT_EQ(form.FindComponent("Inner"), nullptr);
  EXPECT_NE(form.MainMenu1, nullptr);
}

}  // namespace
