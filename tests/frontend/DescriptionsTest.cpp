// The three stored window descriptions build their windows whole: every class
// they name is registered by the units, every property and handler exists, and
// every field that a form publishes holds the component of its name; the controls that
// no text of their own names read as a person calls them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QMenuBar>
#include <ostream>
#include <string>

#include "CaseName.h"
#include "LoadForm.h"
#include "ModalBoxes.h"
#include "ProgramStart.h"
#include "U_About.h"
#include "U_Config.h"
#include "U_Main.h"

namespace {

class DescriptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { InitializeProgram("test_frontend"); }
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

// What a screen reader reads for each control that no text of its own names; the boxes
// keep their captions, which do not show.
std::string AccessibleName(const TControl& control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control.Widget());
  return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
}

struct NameCase {
  const char* what;  // the component
  const char* name;  // as a screen reader reads it
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.what;
}

template <class Form>
void ExpectNamed(const NameCase& c) {
  Form form(nullptr);
  ASSERT_NO_THROW(LoadForm(form));
  const auto* control = dynamic_cast<const TControl*>(form.FindComponent(c.what));
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(AccessibleName(*control), c.name);
  if (const auto* box = qobject_cast<const QCheckBox*>(control->Widget())) {
    EXPECT_EQ(box->text().toStdString(), c.what);
  }
}

class MainWindowNamesTest : public DescriptionsTest,
                            public ::testing::WithParamInterface<NameCase> {};

TEST_P(MainWindowNamesTest, AControlReadsAsWhatAPersonCallsIt) {
  ExpectNamed<TF_Main>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Controls, MainWindowNamesTest,
                         ::testing::Values(NameCase{"Stg_Account", "Accounts"},
                                           NameCase{"Cb_Host_1", "Update account 1"},
                                           NameCase{"Cb_Host_2", "Update account 2"},
                                           NameCase{"Cb_Host_3", "Update account 3"},
                                           NameCase{"Cb_Host_4", "Update account 4"},
                                           NameCase{"Cb_Host_5", "Update account 5"},
                                           NameCase{"Cb_Host_6", "Update account 6"},
                                           NameCase{"Cb_Host_7", "Update account 7"},
                                           NameCase{"Cb_Host_8", "Update account 8"},
                                           NameCase{"Cb_Host_9", "Update account 9"},
                                           NameCase{"Cb_Host_10", "Update account 10"},
                                           NameCase{"Sp_Intervall", "IP Scan Intervall:"}),
                         CaseName<NameCase>);

class DialogNamesTest : public DescriptionsTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(DialogNamesTest, AControlReadsAsTheLabelBesideIt) {
  ExpectNamed<TF_Config>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, DialogNamesTest,
    ::testing::Values(NameCase{"E_Host1", "Host:"}, NameCase{"E_MxHost1", "MX Host:"},
                      NameCase{"Chb_BackMX1", "Backup MX:"},
                      NameCase{"E_Proxyserv1", "Proxy Server:"}, NameCase{"Sp_Port", "Proxy Port:"},
                      NameCase{"Chb_Debug1", "Debug:"}, NameCase{"Chb_Static1", "Static:"}),
    CaseName<NameCase>);

}  // namespace
