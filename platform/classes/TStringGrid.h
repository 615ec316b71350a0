// A table of texts. Fixed rows and columns (the top rows, the left columns) are
// drawn as headings; the user can select a data cell (never a heading), move the
// selection with the cursor keys and, with goColSizing, widen or narrow a column by
// dragging its border in a heading row. The user cannot edit a cell or size a row.
//
// Writing a cell does not repaint the table: the text shows at the next repaint,
// which Refresh forces.
#pragma once

#include <string>

#include "Events.h"
#include "TControl.h"

class GridView;
class GridCells;

class TStringGrid : public TControl {
 public:
  ZARN_CLASS(TStringGrid, TControl);

  explicit TStringGrid(TComponent* owner);
  ~TStringGrid() override;

  // A double click of the left or the right button anywhere on the table, headings included,
  // at X and Y from the table's lower-left corner.
  TMouseEvent OnMouseDblClick;

  enum Option {
    goFixedVertLine = 1,
    goFixedHorzLine = 2,
    goVertLine = 4,
    goHorzLine = 8,
    goColSizing = 16,
  };
  enum ScrollStyle { ssNone = 0, ssHorizontal = 1, ssVertical = 2, ssBoth = 3 };

  int ColCount() const;
  int RowCount() const;
  void SetColCount(int count);
  void SetRowCount(int count);
  void SetFixedCols(int count);
  void SetFixedRows(int count);
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);
  void SetScrollBars(int style);
  void SetOptions(int options);
  int Options() const { return options_; }

  // A cell outside the table is ignored; a text keeps at most 255 characters.
  void SetCells(int col, int row, const std::string& text);
  std::string CellText(int col, int row) const;

  // The selected cell; both -1 until the user first selects one.
  int Row() const { return row_; }
  int Col() const { return col_; }

 private:
  friend class GridView;
  bool IsDataCell(int col, int row) const;
  void Select(int col, int row);
  void MoveSelection(int cols, int rows);
  void DoubleClicked(TMouseButton button, TShiftState shift, int x, int y);
  void ApplyGeometry();

  GridView* view_;    // owned by TControl
  GridCells* cells_;  // owned by the view
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 24;
  int options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
  int row_ = -1;
  int col_ = -1;
};
