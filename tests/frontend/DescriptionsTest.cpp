// The three stored window descriptions build their windows whole: every class
// they name is registered by the units, every property and handler exists, and
// every field of the main window is bound.
#include <gtest/gtest.h>

#include "FormDescription.h"
#include "LoadForm.h"
#include "ModalBoxes.h"
#include "U_About.h"
#include "U_Config.h"
#include "U_Main.h"

namespace {

class DescriptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterDescriptions(":/forms");
    U_Config::Initialization();
    U_About::Initialization();
    U_Main::Initialization();
  }
  ModalBoxes boxes_{{"Ok"}};  // an unregistered class would show the error box
};

template <class Form>
void ExpectBuildsWhole(const ModalBoxes& boxes) {
  Form form(nullptr);
  EXPECT_NO_THROW(LoadForm(form));
  EXPECT_TRUE(boxes.Seen().empty()) << boxes.Seen()[0].Text.toStdString();
}

TEST_F(DescriptionsTest, ConfigurationDialogBuildsWhole) {
  ExpectBuildsWhole<TF_Config>(boxes_);
}
TEST_F(DescriptionsTest, AboutBoxBuildsWhole) {
  ExpectBuildsWhole<TF_About>(boxes_);
}

TEST_F(DescriptionsTest, MainWindowBuildsWholeWithEveryFieldBound) {
  TF_Main form(nullptr);
  ASSERT_NO_THROW(LoadForm(form));
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form.Caption(), "ZARN Frontend V3.2");
  EXPECT_EQ(form.ClientWidth(), 565);
  EXPECT_EQ(form.ClientHeight(), 319);
  for (int n = 1; n <= kAccountCount; ++n) EXPECT_NE(form.AccountBox(n), nullptr) << n;
  for (const void* field :
       {static_cast<const void*>(form.Stg_Account), static_cast<const void*>(form.L_Update),
        static_cast<const void*>(form.B_Stop), static_cast<const void*>(form.B_Start),
        static_cast<const void*>(form.Sp_Intervall), static_cast<const void*>(form.tcp),
        static_cast<const void*>(form.Timer), static_cast<const void*>(form.MainMenu1),
        static_cast<const void*>(form.M_Exit), static_cast<const void*>(form.M_About),
        static_cast<const void*>(form.CB_UpdateStart)})
    EXPECT_NE(field, nullptr);
  EXPECT_EQ(form.Timer->Interval(), 60000);
  EXPECT_FALSE(form.Timer->Running());
  EXPECT_EQ(form.Sp_Intervall->Value(), 1);
}

}  // namespace
