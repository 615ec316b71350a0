// The application object: the order in which forms come into being, the end of
// the loop when the main form closes, and what an escaping exception does.
#include <gtest/gtest.h>

#include <QTimer>
#include <csignal>
#include <stdexcept>

#include "ClassRegistry.h"
#include "Dispatch.h"
#include "FormDescription.h"
#include "ModalBoxes.h"
#include "ProbeForm.h"
#include "TApplication.h"

namespace {
// These are named arrays because a string literal cannot be a template argument; each name gives
// the probe class a separate identity.
constexpr char kFirst[] = "TF_First";
constexpr char kSecond[] = "TF_Second";
constexpr char kThird[] = "TF_Third";
using TF_First = TProbeVariant<kFirst>;
using TF_Second = TProbeVariant<kSecond>;
using TF_Third = TProbeVariant<kThird>;

// The tests create only F_First themselves; the other two variables are filled while Run starts,
// before the first message is handled.
TF_First* F_First = nullptr;
TF_Second* F_Second = nullptr;
TF_Third* F_Third = nullptr;

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterDescriptions(":/testforms");
    RegisterClasses<TF_First, TF_Second, TF_Third>();
    RegisterFormVariable(F_First);
    RegisterFormVariable(F_Second);
    RegisterFormVariable(F_Third);
    Application = new TApplication;
  }
  // The form variables and onCreated are global and outlive the test. A handler left in place
  // would refer to local variables of a finished test, and stale pointers would look like existing
  // forms.
  void TearDown() override {
    delete Application;
    Application = nullptr;
    F_First = nullptr;
    F_Second = nullptr;
    F_Third = nullptr;
    TF_Probe::onCreated = nullptr;
  }
};

TEST_F(ApplicationTest, MainFormExistsAloneWhileItsCreationHandlerRuns) {
  bool mainSetInCreate = false, othersEmptyInCreate = false;
  // Runs inside CreateForm, so F_First must be assigned before the creation handler is called. The
  // findings are kept in flags and checked after the call.
  TF_Probe::onCreated = [&](TF_Probe& form) {
    mainSetInCreate = F_First == &form && Application->MainForm() == &form;
    othersEmptyInCreate = !F_Second && !F_Third;
  };
  Application->CreateForm(F_First);
  EXPECT_TRUE(mainSetInCreate);
  EXPECT_TRUE(othersEmptyInCreate);

  bool othersHiddenAtFirstMessage = false, mainShown = false;
  // A zero timer fires only once the loop runs, so this sees the state at the first message.
  // Closing the main form here is what lets Run return.
  QTimer::singleShot(0, [&] {
    othersHiddenAtFirstMessage = F_Second && F_Third && !F_Second->Showing() && !F_Third->Showing();
    mainShown = F_First->Showing();
    F_First->Close();
  });
  Application->Run();

  EXPECT_TRUE(othersHiddenAtFirstMessage);
  EXPECT_TRUE(mainShown);
  EXPECT_EQ(F_First->closed, 1);
  EXPECT_EQ(F_Second->created, 1);  // created through the same path, handler and all
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(ApplicationTest, ClosingADialogLeavesTheProgramRunning) {
  Application->CreateForm(F_First);
  QTimer::singleShot(0, [&] {
    F_Second->Show();
    F_Second->Close();
    EXPECT_FALSE(Application->Terminated());
    F_Second->Show();  // the same object again
    EXPECT_TRUE(F_Second->Showing());
    F_First->Close();
  });
  Application->Run();
  // F_Second was shown twice but closed once; the end of the program does not call its close
  // handler for the second showing.
  EXPECT_EQ(F_Second->closed, 1);
  EXPECT_EQ(F_First->closed, 1);
}

TEST_F(ApplicationTest, TerminationSignalsCloseTheMainFormOnce) {
  Application->CreateForm(F_First);
  QTimer::singleShot(0, [] {
    // Both signals arrive before the loop gets another turn, yet the close handler must run once.
    // Without a handler installed, either signal would end the test process.
    std::raise(SIGTERM);
    std::raise(SIGHUP);
  });
  Application->Run();
  EXPECT_EQ(F_First->closed, 1);
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(ApplicationTest, NoAfterAFailedMainFormCreationEndsWithoutAWindow) {
  // Fails inside the creation handler, after F_First was assigned, so the null checks below show
  // that the assignment is taken back.
  TF_Probe::onCreated = [](TF_Probe&) { throw std::runtime_error("creation failed"); };
  ModalBoxes boxes({"No"});
  Application->CreateForm(F_First);
  ASSERT_EQ(boxes.Seen().size(), 1);
  EXPECT_EQ(boxes.Seen()[0].Title, "Critical Error");
  EXPECT_EQ(F_First, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
  Application->Run();  // returns at once, creating nothing
  EXPECT_EQ(F_Second, nullptr);
  EXPECT_EQ(F_Third, nullptr);
}

TEST(ExceptionBoxTest, NoKeepsTheProgramGoing) {
  ModalBoxes boxes({"No"});
  bool after = false;
  // Dispatch has to catch the exception and return after the answer No; if it escaped, the test
  // would fail before the next line.
  Dispatch([] { throw std::runtime_error("handler failed"); });
  after = true;
  ASSERT_EQ(boxes.Seen().size(), 1);
  const SeenBox& box = boxes.Seen()[0];
  EXPECT_EQ(box.Title, "Critical Error");
  EXPECT_TRUE(box.Text.contains("handler failed"));
  EXPECT_TRUE(box.Text.endsWith("\nTerminate program ?"));
  EXPECT_EQ(box.Buttons, (QStringList{"Yes", "No"}));
  EXPECT_TRUE(after);
}

TEST(ExceptionBoxTest, YesEndsWithExitCodeZeroWithoutTheCloseHandler) {
  // The threadsafe style starts the test program afresh for the child process instead of going on
  // from a fork, which suits a process that may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit code tells the outcomes apart: 0 is the expected end, 3 means the close handler ran,
  // and 4 means Dispatch returned despite the answer Yes.
  EXPECT_EXIT(
      {
        ModalBoxes boxes({"Yes", "OK"});
        TForm form(nullptr);
        form.OnClose = [](TObject*, TCloseAction&) { std::_Exit(3); };
        Dispatch([] { throw std::runtime_error("handler failed"); });
        std::_Exit(4);  // not reached
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
