// The About box as the user meets it: opened from the main window's menu without a
// modal loop, closed by OK, Enter or the window system, and shown again the same and
// centred each time.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "ProgramStartUp.h"

namespace {

const char* const kTitle = "About ZARN Frontend";
constexpr int kClientWidth = 354, kClientHeight = 269;

// What the box shows, to compare one showing with another.
struct Look {
  std::string Caption;
  std::vector<std::string> Labels;  // in the order of the form's fields
  std::string Picture;
  QString Button;
  QImage Panel;  // the panel as painted, picture and texts included
  // Compares each field, the panel's pixels included, so a changed colour or shifted text also
  // makes two showings differ.
  bool operator==(const Look&) const = default;
};

// Runs the real main window and About box without entering Run; the tests process events through
// the waits of QTest.
class AboutBoxTest : public ProgramStartUp {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CreateMainWindow());
    Application->CreateForm(F_About);
    ASSERT_NE(F_About, nullptr);
    const TNotifyEvent handler = F_About->OnActivate;
    ASSERT_TRUE(handler);
    // Wraps the box's own activation handler: it counts the call and then passes it on, so the box
    // behaves as it would without the test.
    F_About->OnActivate = [this, handler](TObject* sender) {
      ++activations_;
      handler(sender);
    };
    F_Main->Show();
    // The main window must be active first, or opening the box could not be seen as a change of
    // the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(F_Main->Widget()));
  }

  QWidget* Box() const { return F_About->Widget(); }
  QPushButton* OkButton() const { return F_About->OkButton->Button(); }

  // A click on "About" in the main window's menu bar.
  static void ChooseAbout() {
    QMenuBar* bar = F_Main->MainMenu1->Bar();
    for (QAction* action : bar->actions())
      if (action->text() == "About") {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
        return;
      }
    FAIL() << "no menu item About";
  }

  void OpenBox() {
    // A fatal failure leaves only the helper it occurs in. Callers therefore wrap OpenBox in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ChooseAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Box()));
  }

  // Searches all top-level windows by title and does not ask F_About, so a second box made by
  // mistake would be counted.
  static int VisibleBoxes() {
    int boxes = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && window->windowTitle() == kTitle) ++boxes;
    return boxes;
  }

  // The form measures its position from the lower left corner of the screen. A frame 300 high on a
  // screen 800 high should have its bottom at (800 - 300) / 2 = 250. The frame is used, so title
  // bar and borders count.
  static QPoint CentredLowerLeft(const QWidget* box) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QSize frame = box->frameGeometry().size();
    return {(screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2};
  }

  Look Seen() const {
    return {
        F_About->Caption(),
        {F_About->Label1->Caption(), F_About->ProductName->Caption(), F_About->Version->Caption(),
         F_About->Copyright->Caption(), F_About->Comment->Caption()},
        F_About->ProgramIcon->Picture(),
        OkButton()->text(),
        F_About->Panel1->Widget()->grab().toImage()};
  }

  int activations_ = 0;
};

TEST_F(AboutBoxTest, OpensActiveCentredAndWithoutAModalLoop) {
  ASSERT_NO_FATAL_FAILURE(OpenBox());
  EXPECT_EQ(VisibleBoxes(), 1);
  EXPECT_EQ(activations_, 1);
  // A modal loop would leave the box as the active modal widget.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(QPoint(F_About->Left(), F_About->Bottom()), CentredLowerLeft(Box()));
  const Look look = Seen();
  EXPECT_EQ(look.Caption, kTitle);
  EXPECT_EQ(look.Labels, (std::vector<std::string>{"10.05.2003", "ZARN Frontend", "Version 3.2",
                                                   "Copyright (c) 2003 ZARN authors",
                                                   "Keeps your host names current"}));
  EXPECT_EQ(look.Picture, "rnPicture");
  EXPECT_EQ(look.Button, "&Ok");
  EXPECT_EQ(F_About->OkButton->Kind(), TBitBtn::bkOK);
}

TEST_F(AboutBoxTest, ChoosingAboutAgainChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenBox());
  Box()->move(40, 30);  // the user moved it
  const QRect place = Box()->frameGeometry();
  // Makes the main window active again, so that any activation caused by the second choice would
  // show in the active window and in the count.
  F_Main->Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(F_Main->Widget()));

  ChooseAbout();
  // Gives a late move or activation time to happen before the checks that nothing changed.
  QTest::qWait(50);
  EXPECT_EQ(VisibleBoxes(), 1);
  EXPECT_EQ(Box()->frameGeometry(), place);
  EXPECT_EQ(QApplication::activeWindow(), F_Main->Widget());
  EXPECT_EQ(activations_, 1);
}

// Keys go where the user's typing goes: to the box's focus widget.
void Type(QWidget* box, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  // With no focus widget the key goes to the box itself, so the key tests do not depend on a
  // control having the focus.
  QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key, modifiers);
}

// Closes tells the shared test what to expect, which lets a key that must not close the box stand
// in the same table.
struct CloseWay {
  const char* what;
  std::function<void(QWidget* box, QPushButton* ok)> Do;
  bool Closes;
};

void PrintTo(const CloseWay& way, std::ostream* out) {
  *out << way.what;
}

const CloseWay kCloseWays[] = {
    {"OkClicked", [](QWidget*, QPushButton* ok) { QTest::mouseClick(ok, Qt::LeftButton); }, true},
    {"Enter", [](QWidget* box, QPushButton*) { Type(box, Qt::Key_Return); }, true},
    {"KeypadEnter",
     [](QWidget* box, QPushButton*) { Type(box, Qt::Key_Enter, Qt::KeypadModifier); }, true},
    // What the window system sends for the Close item of the box's system menu.
    {"WindowSystemClose", [](QWidget* box, QPushButton*) { box->close(); }, true},
    {"EscapeDoesNothing", [](QWidget* box, QPushButton*) { Type(box, Qt::Key_Escape); }, false},
};

class AboutBoxCloseTest : public AboutBoxTest, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(AboutBoxCloseTest, ClosesOnlyTheBox) {
  ASSERT_NO_FATAL_FAILURE(OpenBox());
  GetParam().Do(Box(), OkButton());
  QTest::qWait(20);
  // For Escape, Closes is false and the box must still be showing; for the other ways it must be
  // gone.
  EXPECT_EQ(F_About->Showing(), !GetParam().Closes);
  // The box's window goes; the object, the main window and the program stay.
  EXPECT_NE(F_About, nullptr);
  EXPECT_TRUE(F_Main->Showing());
  EXPECT_FALSE(Application->Terminated());
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutBoxCloseTest, ::testing::ValuesIn(kCloseWays),
                         CaseName<CloseWay>);

TEST_F(AboutBoxTest, ComesBackTheSameAndCentredAfterEveryCloseEvenWhenMoved) {
  ASSERT_NO_FATAL_FAILURE(OpenBox());
  const Look first = Seen();
  // Counting starts at 2 because the box has been opened once above. The activation count must
  // then be 2, 3 and 4, one for each opening.
  for (int opening = 2; opening <= 4; ++opening) {
    // Each round uses another place, (20, 10), (30, 15) and (40, 20), so a box that kept its last
    // position would fail the check for the centre.
    Box()->move(10 * opening, 5 * opening);  // the user moved it before closing
    QTest::mouseClick(OkButton(), Qt::LeftButton);
    ASSERT_FALSE(F_About->Showing());
    ASSERT_NO_FATAL_FAILURE(OpenBox());
    EXPECT_EQ(QPoint(F_About->Left(), F_About->Bottom()), CentredLowerLeft(Box())) << opening;
    EXPECT_TRUE(Seen() == first) << "opening " << opening;
    EXPECT_EQ(activations_, opening);
  }
}

TEST_F(AboutBoxTest, ThePictureStandsInTheLowerLeftCornerAtItsOwnSize) {
  ASSERT_NO_FATAL_FAILURE(OpenBox());
  const QImage picture(":/images/rnPicture.png");
  ASSERT_EQ(picture.size(), QSize(178, 134));
  QWidget* image = F_About->ProgramIcon->Widget();
  // Cuts the picture's area out of the painted panel, so the comparison covers what is drawn and
  // not just the image that was loaded.
  const QImage shown = F_About->Panel1->Widget()->grab().toImage().copy(image->geometry());
  ASSERT_EQ(shown.size(), QSize(182, 135));
  // The area is 135 high and the picture 134, so the picture begins at 1 and touches the bottom
  // edge.
  const int top = shown.height() - picture.height();
  EXPECT_EQ(shown.copy(0, top, picture.width(), picture.height()).convertToFormat(picture.format()),
            picture);
  // The strips beside and above it show the panel's background.
  const QColor panel = F_About->Panel1->Widget()->palette().color(QPalette::Window);
  // The picture covers x 0 to 177 and y 1 to 134. The first point, x 181, lies in the strip of
  // four columns to its right; the second, y 0, in the single row above it.
  for (const QPoint point : {QPoint(shown.width() - 1, 60), QPoint(90, 0)})
    EXPECT_EQ(shown.pixelColor(point).name(), panel.name()) << point.x() << ", " << point.y();
}

TEST_F(AboutBoxTest, EveryTextFitsItsPanelAndTheButtonIsCentred) {
  ASSERT_NO_FATAL_FAILURE(OpenBox());
  const QRect panel = F_About->Panel1->Widget()->rect();
  for (TLabel* label : {F_About->Label1, F_About->ProductName, F_About->Version, F_About->Copyright,
                        F_About->Comment}) {
    const auto* widget = label->Widget();
    EXPECT_TRUE(panel.contains(widget->geometry())) << label->Name();
    // Nothing of the text is cut off below the label.
    EXPECT_GE(widget->height(), widget->heightForWidth(widget->width())) << label->Name();
    // The width is checked too, because a word that is too long for the label cannot be saved by
    // wrapping.
    EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << label->Name();
  }
  const QRect button = OkButton()->geometry();
  EXPECT_EQ(button.left(), (kClientWidth - button.width()) / 2);
}

TEST_F(AboutBoxTest, OkIsTheOnlyTabStop) {
  ASSERT_NO_FATAL_FAILURE(OpenBox());
  std::vector<QWidget*> stops;
  for (QWidget* widget : Box()->findChildren<QWidget*>())
    if (widget->focusPolicy() & Qt::TabFocus) stops.push_back(widget);
  // Comparing the whole list also fails if another control takes the Tab key or if OK does not.
  EXPECT_EQ(stops, std::vector<QWidget*>{OkButton()});
}

TEST_F(AboutBoxTest, HasAFixedSizeAndNoMinimiseOrMaximiseButton) {
  const Qt::WindowFlags flags = Box()->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  ASSERT_NO_FATAL_FAILURE(OpenBox());
  // Equal minimum and maximum sizes are what hold the size: Qt limits the resize to 500 by 400
  // below to these bounds.
  EXPECT_EQ(Box()->minimumSize(), QSize(kClientWidth, kClientHeight));
  EXPECT_EQ(Box()->maximumSize(), QSize(kClientWidth, kClientHeight));
  Box()->resize(500, 400);  // as a drag on the border would ask
  EXPECT_EQ(Box()->size(), QSize(kClientWidth, kClientHeight));
}

// A click that comes from the window system, where a modal window would block it.
void ClickOnTheScreen(QWidget* widget) {
  QWidget* window = widget->window();
  // The window's handle expects coordinates of the whole window, so the widget's centre is mapped
  // to it first.
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                    widget->mapTo(window, widget->rect().center()));
}

TEST_F(AboutBoxTest, TheMainWindowTakesInputWhileTheBoxIsOpen) {
  ASSERT_NO_FATAL_FAILURE(OpenBox());
  ClickOnTheScreen(F_Main->Cb_Host_1->Widget());
  EXPECT_TRUE(F_Main->Cb_Host_1->Checked());
  // The click has to do its work and not merely arrive: the start button writes to the status cell
  // of the first host while the box stays open.
  ClickOnTheScreen(F_Main->B_Start->Button());
  EXPECT_EQ(Cell(kStatusColumn, 1), "Start Update");
  EXPECT_TRUE(F_About->Showing());
}

TEST_F(AboutBoxTest, RestingOnOkShowsItsHintAfterOneSecond) {
  ASSERT_NO_FATAL_FAILURE(OpenBox());
  QElapsedTimer resting;
  // Started before the mouse moves, so the measured time covers the whole rest on the button.
  resting.start();
  QTest::mouseMove(OkButton(), OkButton()->rect().center());
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
  // Qt's coarse timers may fire up to 5 % early.
  EXPECT_GE(resting.elapsed(), 950);
  EXPECT_EQ(QToolTip::text(), "Click here to accept");
}

}  // namespace
