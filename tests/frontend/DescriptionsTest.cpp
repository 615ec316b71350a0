// The three stored window descriptions build their windows whole: every class
// they name is registered by the units, every property and handler exists, and
// every field that a form publishes holds the component of its name.
#include <gtest/gtest.h>

#include <QMenuBar>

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
  ASSERT_NO_THROW(LoadForm(form));
  EXPECT_TRUE(boxes.Seen().empty()) << boxes.Seen()[0].Text.toStdString();
  const auto& fields = Form::Members().Fields();
  EXPECT_FALSE(fields.empty());
  for (const auto& [name, field] : fields) {
    const TComponent* component = field.Get(form);
    ASSERT_NE(component, nullptr) << name << " is not bound";
    EXPECT_EQ(component->Name(), name);
  }
}

TEST_F(DescriptionsTest, MainWindowBuildsWhole) {
  ExpectBuildsWhole<TF_Main>(boxes_);
}
TEST_F(DescriptionsTest, ConfigurationDialogBuildsWhole) {
  ExpectBuildsWhole<TF_Config>(boxes_);
}
TEST_F(DescriptionsTest, AboutBoxBuildsWhole) {
  ExpectBuildsWhole<TF_About>(boxes_);
}

TEST_F(DescriptionsTest, MainWindowOpensAsDesigned) {
  TF_Main form(nullptr);
  ASSERT_NO_THROW(LoadForm(form));
  EXPECT_EQ(form.Caption(), "ZARN Frontend V3.2");
  EXPECT_EQ(form.ClientWidth(), 565);
  EXPECT_EQ(form.ClientHeight(), 319);
  for (int n = 1; n <= kAccountCount; ++n) EXPECT_NE(form.AccountBox(n), nullptr) << n;
  EXPECT_EQ(form.Timer->Interval(), 60000);
  EXPECT_FALSE(form.Timer->Running());
  EXPECT_EQ(form.Sp_Intervall->Value(), 1);
}

// The menu bar is drawn in "WarpSans" 9 point, as the interval field is.
TEST_F(DescriptionsTest, TheMenuBarHasTheFontOfItsDescription) {
  TF_Main form(nullptr);
  ASSERT_NO_THROW(LoadForm(form));
  EXPECT_EQ(form.MainMenu1->Bar()->font().toString().toStdString(),
            form.Sp_Intervall->Widget()->font().toString().toStdString());
}

}  // namespace
