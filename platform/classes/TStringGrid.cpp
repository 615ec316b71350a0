#include "TStringGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Dispatch.h"
#include "QtBridge.h"

namespace {
constexpr std::size_t kMaxCellText = 255;
constexpr int kBorderGrip = 3;  // pixels either side of a column border that grab it
}  // namespace

// The texts of the cells and which of them are headings. A write does not tell the view,
// so that the table shows new texts only when it is repainted.
class GridCells : public QAbstractTableModel {
 public:
  explicit GridCells(QObject* parent) : QAbstractTableModel(parent) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : rows_;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : cols_;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !Contains(index.column(), index.row())) return {};
    return ToQt(Text(index.column(), index.row()));
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!Contains(index.column(), index.row())) return Qt::NoItemFlags;
    if (IsHeading(index.column(), index.row())) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  }

  bool Contains(int col, int row) const {
    return col >= 0 && col < cols_ && row >= 0 && row < rows_;
  }
  bool IsHeading(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  const std::string& Text(int col, int row) const { return texts_[Slot(col, row)]; }
  void Write(int col, int row, const std::string& text) {
    texts_[Slot(col, row)] = text.substr(0, kMaxCellText);
  }

  // Texts of cells that stay in the table are kept.
  void Resize(int cols, int rows) {
    std::vector<std::string> texts(static_cast<std::size_t>(cols) * rows);
    for (int r = 0; r < std::min(rows, rows_); ++r)
      for (int c = 0; c < std::min(cols, cols_); ++c)
        texts[static_cast<std::size_t>(r) * cols + c] = std::move(texts_[Slot(c, r)]);
    beginResetModel();
    texts_ = std::move(texts);
    cols_ = cols;
    rows_ = rows;
    endResetModel();
  }
  void SetFixed(int cols, int rows) {
    fixedCols_ = cols;
    fixedRows_ = rows;
  }

 private:
  std::size_t Slot(int col, int row) const { return static_cast<std::size_t>(row) * cols_ + col; }

  int cols_ = 0, rows_ = 0;
  int fixedCols_ = 0, fixedRows_ = 0;
  std::vector<std::string> texts_;  // row by row
};

namespace {
// Draws heading cells as the sections of a header.
class GridDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (index.flags() & Qt::ItemIsSelectable) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionHeader heading;
    heading.rect = option.rect;
    heading.palette = option.palette;
    heading.fontMetrics = option.fontMetrics;
    heading.direction = option.direction;
    heading.state = QStyle::State_Enabled | QStyle::State_Raised;
    heading.orientation = Qt::Horizontal;
    heading.position = QStyleOptionHeader::Middle;
    heading.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    heading.text = index.data().toString();
    // The style leaves its clip and pens on the painter, which the view paints the next cells with.
    painter->save();
    option.widget->style()->drawControl(QStyle::CE_Header, &heading, painter, option.widget);
    painter->restore();
  }
};

TMouseButton MouseButtonOf(Qt::MouseButton button) {
  return button == Qt::RightButton ? TMouseButton::mbRight : TMouseButton::mbLeft;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
  return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
          modifiers.testFlag(Qt::AltModifier)};
}
}  // namespace

// The Qt side of the grid: the user's mouse and keys go to the grid's own rules instead
// of the item view's (no editing, no range selection, no selection of headings).
class GridView : public QTableView {
 public:
  explicit GridView(TStringGrid& grid) : grid_(grid) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    if (const int column = ColumnBorderAt(at); column >= 0) {
      sizingColumn_ = column;
      sizingFrom_ = at.x();
      sizingWidth_ = columnWidth(column);
      return;
    }
    const QModelIndex index = indexAt(at);
    if (index.isValid()) grid_.Select(index.column(), index.row());
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    if (sizingColumn_ >= 0) {
      setColumnWidth(sizingColumn_, std::max(0, sizingWidth_ + at.x() - sizingFrom_));
      return;
    }
    if (ColumnBorderAt(at) >= 0)
      viewport()->setCursor(Qt::SplitHCursor);
    else
      viewport()->unsetCursor();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) sizingColumn_ = -1;
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    grid_.DoubleClicked(MouseButtonOf(event->button()), ShiftStateOf(event->modifiers()), at.x(),
                        height() - 1 - at.y());
  }

  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Up:
        grid_.MoveSelection(0, -1);
        break;
      case Qt::Key_Down:
        grid_.MoveSelection(0, 1);
        break;
      case Qt::Key_Left:
        grid_.MoveSelection(-1, 0);
        break;
      case Qt::Key_Right:
        grid_.MoveSelection(1, 0);
        break;
      default:
        QWidget::keyPressEvent(event);
    }
  }

  // The item view would make the first cell current on a focus by the keyboard; nothing is
  // selected until the user selects it.
  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    viewport()->update();
  }

 private:
  // The column whose right border lies under a point of a heading row, or -1.
  int ColumnBorderAt(QPoint at) const {
    if (!(grid_.Options() & TStringGrid::goColSizing)) return -1;
    const int row = rowAt(at.y());
    if (row < 0 || row >= grid_.cells_->FixedRows()) return -1;
    for (int column = grid_.ColCount() - 1; column >= 0; --column) {
      const int border = columnViewportPosition(column) + columnWidth(column);
      if (std::abs(at.x() - border) <= kBorderGrip) return column;
    }
    return -1;
  }

  TStringGrid& grid_;
  int sizingColumn_ = -1;  // the column being sized by a drag
  int sizingFrom_ = 0;
  int sizingWidth_ = 0;
};

const TPublished& TStringGrid::Members() {
  static const TPublished published =
      Publish<TStringGrid>()
          .Integer("ColCount", &TStringGrid::SetColCount)
          .Integer("RowCount", &TStringGrid::SetRowCount)
          .Integer("FixedCols", &TStringGrid::SetFixedCols)
          .Integer("FixedRows", &TStringGrid::SetFixedRows)
          .Integer("DefaultColWidth", &TStringGrid::SetDefaultColWidth)
          .Integer("DefaultRowHeight", &TStringGrid::SetDefaultRowHeight)
          .Integer("ScrollBars", &TStringGrid::SetScrollBars)
          // goFixedVertLine and goFixedHorzLine are accepted and change nothing: the lines
          // between headings follow goVertLine and goHorzLine as all others do, and each
          // heading is drawn as a header section with a border of its own.
          .Flags("Options", &TStringGrid::SetOptions,
                 {{"goFixedVertLine", goFixedVertLine},
                  {"goFixedHorzLine", goFixedHorzLine},
                  {"goVertLine", goVertLine},
                  {"goHorzLine", goHorzLine},
                  {"goColSizing", goColSizing}})
          .ZARN_HANDLER(OnMouseDblClick)
          .Done();
  return published;
}

TStringGrid::TStringGrid(TComponent* owner)
    : TControl(owner, new GridView(*this)),
      view_(static_cast<GridView*>(Widget())),
      cells_(new GridCells(view_)) {
  view_->setModel(cells_);
  view_->setItemDelegate(new GridDelegate(view_));
  view_->horizontalHeader()->hide();
  view_->verticalHeader()->hide();
  view_->horizontalHeader()->setMinimumSectionSize(0);
  view_->verticalHeader()->setMinimumSectionSize(0);
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // No frame: the designed height holds the rows exactly, and a frame would cut the last.
  view_->setFrameShape(QFrame::NoFrame);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setSelectionBehavior(QAbstractItemView::SelectItems);
  view_->setTabKeyNavigation(false);
  view_->setAutoScroll(false);
  view_->setWordWrap(false);
  view_->setCornerButtonEnabled(false);
  view_->setFocusPolicy(Qt::StrongFocus);
  view_->viewport()->setMouseTracking(true);
  // Color is the cells' background.
  view_->setBackgroundRole(QPalette::Base);
  SetColCount(5);
  SetRowCount(5);
  SetFixedCols(1);
  SetFixedRows(1);
  SetScrollBars(ssBoth);
  SetOptions(options_);
}

TStringGrid::~TStringGrid() = default;

int TStringGrid::ColCount() const {
  return cells_->columnCount();
}
int TStringGrid::RowCount() const {
  return cells_->rowCount();
}

void TStringGrid::SetColCount(int count) {
  cells_->Resize(std::max(0, count), RowCount());
  ApplyGeometry();
}

void TStringGrid::SetRowCount(int count) {
  cells_->Resize(ColCount(), std::max(0, count));
  ApplyGeometry();
}

void TStringGrid::SetFixedCols(int count) {
  cells_->SetFixed(std::max(0, count), cells_->FixedRows());
  ApplyGeometry();
}

void TStringGrid::SetFixedRows(int count) {
  cells_->SetFixed(cells_->FixedCols(), std::max(0, count));
  ApplyGeometry();
}

void TStringGrid::SetDefaultColWidth(int width) {
  defaultColWidth_ = std::max(0, width);
  ApplyGeometry();
}

void TStringGrid::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = std::max(0, height);
  ApplyGeometry();
}

// After a change of the table's shape: the sizes of its cells, and a selection that is still
// a data cell (a model reset has cleared the view's).
void TStringGrid::ApplyGeometry() {
  view_->horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
  view_->verticalHeader()->setDefaultSectionSize(defaultRowHeight_);
  if (row_ >= 0 && IsDataCell(col_, row_)) {
    Select(col_, row_);
  } else {
    row_ = col_ = -1;
    view_->clearSelection();
  }
  view_->viewport()->update();
}

void TStringGrid::SetScrollBars(int style) {
  view_->setHorizontalScrollBarPolicy((style & ssHorizontal) ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
  view_->setVerticalScrollBarPolicy((style & ssVertical) ? Qt::ScrollBarAsNeeded
                                                         : Qt::ScrollBarAlwaysOff);
}

void TStringGrid::SetOptions(int options) {
  options_ = options;
  view_->setShowGrid(options_ & (goVertLine | goHorzLine));
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
  if (cells_->Contains(col, row)) cells_->Write(col, row, text);
}

std::string TStringGrid::CellText(int col, int row) const {
  return cells_->Contains(col, row) ? cells_->Text(col, row) : std::string();
}

bool TStringGrid::IsDataCell(int col, int row) const {
  return cells_->Contains(col, row) && !cells_->IsHeading(col, row);
}

void TStringGrid::Select(int col, int row) {
  if (!IsDataCell(col, row)) return;
  col_ = col;
  row_ = row;
  view_->setCurrentIndex(cells_->index(row, col));
}

void TStringGrid::MoveSelection(int cols, int rows) {
  if (row_ < 0) return;
  const int col = std::clamp(col_ + cols, cells_->FixedCols(), ColCount() - 1);
  const int row = std::clamp(row_ + rows, cells_->FixedRows(), RowCount() - 1);
  Select(col, row);
}

void TStringGrid::DoubleClicked(TMouseButton button, TShiftState shift, int x, int y) {
  Dispatch([&] {
    if (OnMouseDblClick) OnMouseDblClick(this, button, shift, x, y);
  });
}
