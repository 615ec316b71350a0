// The account table: which cell the user selects with the mouse and the cursor keys,
// what a double click reports, which writes it ignores, and when a written text is
// painted.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QImage>
#include <QKeySequence>
#include <QScreen>
#include <QTableView>
#include <QWindow>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "TStringGrid.h"

namespace {

// Row and column are copied from the grid inside the handler, so a test can tell whether the
// selection changed before or after the report.
struct DoubleClick {
  TMouseButton button;
  TShiftState shift;
  int x, y;
  int row, col;  // the selection when it was reported
};

// Shows a grid on a form and collects each reported double click in reported_. Data rows are 1 to
// 10; row 0 is the fixed heading row.
class StringGridTest : public FormFixture {
 protected:
  void SetUp() override {
    // Two columns of 250 and eleven rows of 24 take 500 by 264, which fits the 501 by 264 grid, so
    // the tests can press any cell without scrolling.
    grid_ = Place<TStringGrid>(54, 47, 501, 264);
    grid_->SetColCount(2);
    grid_->SetRowCount(11);
    grid_->SetFixedRows(1);
    grid_->SetFixedCols(0);
    grid_->SetDefaultColWidth(250);
    grid_->SetDefaultRowHeight(24);
    grid_->SetScrollBars(TStringGrid::ssNone);
    grid_->SetOptions(TStringGrid::goFixedVertLine | TStringGrid::goFixedHorzLine |
                      TStringGrid::goVertLine | TStringGrid::goHorzLine | TStringGrid::goColSizing);
    grid_->SetCells(0, 0, "Host");
    grid_->SetCells(1, 0, "Status");
    grid_->OnMouseDblClick = [this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                                    int y) {
      EXPECT_EQ(sender, grid_);
      reported_.push_back({button, shift, x, y, grid_->Row(), grid_->Col()});
    };
    // A fatal failure in SetUp keeps the test body from running, so no test sends mouse input to a
    // window that did not appear.
    ASSERT_TRUE(ShowForm());
  }

  QTableView* view() const { return static_cast<QTableView*>(grid_->Widget()); }
  // visualRect answers in viewport coordinates, so cell positions have to be mapped from this
  // widget and not from the view around it.
  QWidget* cells() const { return view()->viewport(); }
  QRect CellRect(int col, int row) const {
    // The model's index takes the row first, while the grid and these helpers take the column
    // first.
    return view()->visualRect(view()->model()->index(row, col));
  }
  QPoint CellCenter(int col, int row) const { return CellRect(col, row).center(); }

  // Mouse input goes to the window, as the window system delivers it: a double click is a
  // press, a release, a second press with the double click, and a release.
  QWindow* window() const { return form_->Widget()->windowHandle(); }
  QPoint InWindow(QPoint inCells) const { return cells()->mapTo(form_->Widget(), inCells); }

  void Press(int col, int row, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(window(), button, {}, InWindow(CellCenter(col, row)));
  }
  void DoubleClickOn(int col, int row, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers shift = {}) {
    QTest::mouseDClick(window(), button, shift, InWindow(CellCenter(col, row)));
  }
  // The move halfway gives the drag an intermediate position, as a real hand would: a drag of 40
  // pixels passes 20 before it reaches 40.
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(window(), Qt::LeftButton, {}, InWindow(from));
    QTest::mouseMove(window(), InWindow((from + to) / 2));
    QTest::mouseMove(window(), InWindow(to));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, InWindow(to));
  }

  // What the screen holds of a cell: the window's pixels as last painted.
  QImage ScreenPixels(int col, int row) const {
    // grabWindow counts from the window's corner, so the cell's rectangle is moved from viewport
    // to window coordinates while its size stays.
    const QRect cell(InWindow(CellRect(col, row).topLeft()), CellRect(col, row).size());
    return window()
        ->screen()
        ->grabWindow(form_->Widget()->winId(), cell.x(), cell.y(), cell.width(), cell.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  // The cell as painting it now draws it.
  QImage FreshPixels(int col, int row) const {
    // grab renders the widget anew into a pixmap, so it shows the cell's present text even if the
    // screen still holds the old one. Both helpers convert to RGB32 to make their images
    // comparable.
    return cells()->grab(CellRect(col, row)).toImage().convertToFormat(QImage::Format_RGB32);
  }

  TStringGrid* grid_ = nullptr;
  std::vector<DoubleClick> reported_;
};

TEST_F(StringGridTest, NothingIsSelectedBeforeTheFirstPress) {
  EXPECT_EQ(grid_->Row(), -1);
  EXPECT_EQ(grid_->Col(), -1);
  // Row 0 is the heading, so this double click is reported although no cell has been selected, and
  // the handler sees -1 for both row and column.
  DoubleClickOn(1, 0);
  ASSERT_EQ(reported_.size(), 1u);
  EXPECT_EQ(reported_[0].row, -1);
  EXPECT_EQ(reported_[0].col, -1);
}

// The first of the two presses already moves the selection, so the handler finds row 3 and column
// 1 in place.
TEST_F(StringGridTest, TheFirstPressSelectsTheCellBeforeTheDoubleClickIsReported) {
  DoubleClickOn(1, 3);
  ASSERT_EQ(reported_.size(), 1u);
  EXPECT_EQ(reported_[0].row, 3);
  EXPECT_EQ(reported_[0].col, 1);
}

TEST_F(StringGridTest, ADoubleClickOnTheHeadingReportsTheSelectedRow) {
  Press(0, 5);
  DoubleClickOn(0, 0);
  ASSERT_EQ(reported_.size(), 1u);
  EXPECT_EQ(reported_[0].row, 5);
  EXPECT_EQ(grid_->Row(), 5);
  EXPECT_EQ(grid_->Col(), 0);
}

// The left press selects column 0, row 5. Right clicks at rows 7 and 8 leave it there, so the
// report carries row 5 and column 0 and not the cell under the mouse.
TEST_F(StringGridTest, RightButtonLeavesTheSelectionAndItsDoubleClickIsReported) {
  Press(0, 5);
  Press(1, 7, Qt::RightButton);
  EXPECT_EQ(grid_->Row(), 5);
  DoubleClickOn(1, 8, Qt::RightButton, Qt::ShiftModifier);
  ASSERT_EQ(reported_.size(), 1u);
  EXPECT_EQ(reported_[0].button, TMouseButton::mbRight);
  EXPECT_TRUE(reported_[0].shift.Shift);
  EXPECT_FALSE(reported_[0].shift.Ctrl);
  EXPECT_EQ(reported_[0].row, 5);
  EXPECT_EQ(reported_[0].col, 0);
}

TEST_F(StringGridTest, ADoubleClickReportsThePointFromTheLowerLeftCorner) {
  const QPoint at = CellCenter(1, 10);
  QTest::mouseDClick(window(), Qt::LeftButton, {}, InWindow(at));
  ASSERT_EQ(reported_.size(), 1u);
  EXPECT_EQ(reported_[0].button, TMouseButton::mbLeft);
  // The reported point is relative to the whole grid, so the viewport point is mapped to the view
  // first.
  const QPoint inGrid = cells()->mapTo(view(), at);
  EXPECT_EQ(reported_[0].x, inGrid.x());
  // The y axis runs upwards from 0 at the bottom: in a grid 264 high, the top pixel row is
  // reported as 263 and the lowest as 0.
  EXPECT_EQ(reported_[0].y, 264 - 1 - inGrid.y());
}

// Checked twice: with nothing selected the heading leaves the row at -1, and with column 1, row 2
// selected it leaves that selection alone.
TEST_F(StringGridTest, APressOnTheHeadingSelectsNothing) {
  Press(1, 0);
  EXPECT_EQ(grid_->Row(), -1);
  Press(1, 2);
  Press(0, 0);
  EXPECT_EQ(grid_->Row(), 2);
  EXPECT_EQ(grid_->Col(), 1);
}

struct KeyCase {
  int col, row;  // pressed first
  Qt::Key key;
  int toCol, toRow;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << "key " << QKeySequence(c.key).toString().toStdString() << " at " << c.col << "," << c.row;
}

class StringGridKeyTest : public StringGridTest, public ::testing::WithParamInterface<KeyCase> {};

// The press supplies the cell the key starts from; without one the cursor keys have nothing to
// move.
TEST_P(StringGridKeyTest, CursorKeysMoveTheSelectionWithinTheDataCells) {
  Press(GetParam().col, GetParam().row);
  QTest::keyClick(view(), GetParam().key);
  EXPECT_EQ(grid_->Col(), GetParam().toCol);
  EXPECT_EQ(grid_->Row(), GetParam().toRow);
}

// Up from row 2 goes to row 1, but Up from row 1 stays, since row 0 is the heading. Down stops at
// row 10, Right at column 1 and Left at column 0, with no wrapping into the next row.
INSTANTIATE_TEST_SUITE_P(
    Keys, StringGridKeyTest,
    ::testing::Values(KeyCase{0, 1, Qt::Key_Up, 0, 1}, KeyCase{0, 2, Qt::Key_Up, 0, 1},
                      KeyCase{1, 9, Qt::Key_Down, 1, 10}, KeyCase{1, 10, Qt::Key_Down, 1, 10},
                      KeyCase{0, 4, Qt::Key_Right, 1, 4}, KeyCase{1, 4, Qt::Key_Right, 1, 4},
                      KeyCase{0, 4, Qt::Key_Left, 0, 4},
                      // Other keys do not move it (no search by text).
                      KeyCase{0, 4, Qt::Key_H, 0, 4}, KeyCase{0, 4, Qt::Key_End, 0, 4}));

TEST_F(StringGridTest, CursorKeysSelectNothingBeforeTheFirstPress) {
  // A Qt item view can pick a current cell of its own when it gains focus, so the focus is given
  // first and the keys must still select nothing.
  view()->setFocus(Qt::TabFocusReason);
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up}) QTest::keyClick(view(), key);
  EXPECT_EQ(grid_->Row(), -1);
  EXPECT_EQ(grid_->Col(), -1);
  EXPECT_FALSE(view()->selectionModel()->hasSelection());
}

TEST_F(StringGridTest, WritesOutsideTheTableChangeNothing) {
  // Valid columns are 0 and 1 and valid rows 0 to 10. The pairs step just past each limit, and the
  // last one past both.
  const std::vector<std::pair<int, int>> outside = {{0, 11}, {0, -1}, {2, 0}, {-1, 3}, {2, 11}};
  for (auto [col, row] : outside) grid_->SetCells(col, row, "stray");
  // Reads all 22 cells, because a stray write could land in a valid one: with rows stored one
  // after another, column 2 of row 0 would be column 0 of row 1.
  for (int row = 0; row < 11; ++row)
    for (int col = 0; col < 2; ++col) {
      const std::string expected = row > 0 ? "" : col == 0 ? "Host" : "Status";
      EXPECT_EQ(grid_->CellText(col, row), expected) << col << "," << row;
    }
}

TEST_F(StringGridTest, ACellKeepsAtMost255Characters) {
  grid_->SetCells(1, 4, std::string(300, 'x'));
  EXPECT_EQ(grid_->CellText(1, 4), std::string(255, 'x'));
}

// The screen is compared with a fresh rendering, which separates changing the text from painting
// it.
TEST_F(StringGridTest, AWrittenCellIsPaintedOnlyByRefreshAndBeforeItReturns) {
  const QImage before = ScreenPixels(1, 4);
  grid_->SetCells(1, 4, "12:00:00 Update New IP: 192.0.2.7");
  QTest::qWait(100);  // a write that scheduled a repaint would have had it by now
  EXPECT_EQ(ScreenPixels(1, 4), before);
  // Proves that the write did change the cell; otherwise the unchanged screen above would also be
  // explained by a lost write.
  EXPECT_NE(FreshPixels(1, 4), before);
  grid_->Refresh();
  // No events are processed between Refresh and this grab, so the painting has to be finished when
  // Refresh returns.
  EXPECT_EQ(ScreenPixels(1, 4), FreshPixels(1, 4));
}

TEST_F(StringGridTest, DraggingAHeadingBorderSizesTheColumn) {
  // QRect's right() is the last pixel inside the cell, so one more is the border between the two
  // columns.
  const QPoint border(CellRect(0, 0).right() + 1, CellCenter(0, 0).y());
  Drag(border, border + QPoint(40, 0));
  // The column grows by the length of the drag, 250 + 40 = 290, and the press on the heading
  // selects no row.
  EXPECT_EQ(view()->columnWidth(0), 290);
  EXPECT_EQ(grid_->Row(), -1);
}

// The same drag in row 3 counts as an ordinary press: it selects the row and leaves the width at
// 250.
TEST_F(StringGridTest, DraggingABorderInADataRowSizesNothing) {
  const QPoint border(CellRect(0, 3).right() + 1, CellCenter(0, 3).y());
  Drag(border, border + QPoint(40, 0));
  EXPECT_EQ(view()->columnWidth(0), 250);
  EXPECT_EQ(grid_->Row(), 3);
}

TEST_F(StringGridTest, AScreenReaderReadsElevenRowsWithTheHeadingsInRowZero) {
  grid_->SetCells(0, 10, "tenth.example.org");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view());
  ASSERT_NE(accessible, nullptr);
  QAccessibleTableInterface* table = accessible->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 11);
  EXPECT_EQ(table->columnCount(), 2);
  // cellAt takes the row first, the reverse of SetCells, so (0, 1) is the heading of the second
  // column and (10, 0) the last data row.
  EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "Host");
  EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name), "Status");
  EXPECT_EQ(table->cellAt(10, 0)->text(QAccessible::Name), "tenth.example.org");
}

}  // namespace
