/*
 * Draws a panel's outer and inner bevels from two numbers kept in its widget. The setters check a
 * number, store it there and ask for a repaint; the getters read it back from the same place.
 * Painting works from the outside in, the outer bevel deciding where the inner one goes.
 */
#include "TPanel.h"

#include <QPainter>
#include <QWidget>
#include <string>

#include "QtBridge.h"

namespace {
// Returns the number unchanged when it is 0 to 2, so a setter can check and store in one
// statement; -1 or 3 throws, naming the property.
int CheckedBevel(int bevel, const char* property) {
  if (bevel < TPanel::bvNone || bevel > TPanel::bvRaised)
    throw EFormLoadError(std::string(property) + " " + std::to_string(bevel) + " is no bevel");
  return bevel;
}

// One pixel wide along the edges of `r`. The bottom-right colour takes the top-right and
// bottom-left corners, so the two edges meet on the diagonal as on a button.
void DrawBevel(QPainter& painter, const QRect& r, int bevel) {
  if (bevel == TPanel::bvNone) return;
  const QColor shadow = ResolveColor(TColor::FromSystem(TColor::SystemColor::BtnShadow));
  const QColor highlight = ResolveColor(TColor::FromSystem(TColor::SystemColor::BtnHighlight));
  const bool lowered = bevel == TPanel::bvLowered;
  const QColor topLeft = lowered ? shadow : highlight;
  const QColor bottomRight = lowered ? highlight : shadow;
  // In a 10 by 6 rectangle at the origin, the top edge covers x 0 to 8 and the left edge y 0 to 4;
  // the right edge fills column 9 and the bottom edge row 5 in full.
  painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
  painter.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
  painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
  painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
}
}  // namespace

// Paints the bevels over the background; the controls inside paint themselves.
class PanelWidget : public QWidget {
 public:
  int Outer = TPanel::bvNone;
  int Inner = TPanel::bvNone;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QRect edge = rect();
    DrawBevel(painter, edge, Outer);
    // Only a drawn outer bevel takes up room: in a panel of 100 by 40 the inner one then gets 98
    // by 38 from (1, 1), otherwise the whole area.
    if (Outer != TPanel::bvNone) edge.adjust(1, 1, -1, -1);
    DrawBevel(painter, edge, Inner);
  }
};

const TPublished& TPanel::Members() {
  static const TPublished published = Publish<TPanel>()
                                          .Integer("BevelOuter", &TPanel::SetBevelOuter)
                                          .Integer("BevelInner", &TPanel::SetBevelInner)
                                          .Done();
  return published;
}

TPanel::TPanel(TComponent* owner)
    : TControl(owner, new PanelWidget), panel_(static_cast<PanelWidget*>(Widget())) {
  panel_->setFocusPolicy(Qt::NoFocus);
}

void TPanel::SetBevelOuter(int bevel) {
  // A refused number throws before the assignment, so the earlier bevel stays.
  panel_->Outer = CheckedBevel(bevel, "BevelOuter");
  panel_->update();
}

void TPanel::SetBevelInner(int bevel) {
  panel_->Inner = CheckedBevel(bevel, "BevelInner");
  panel_->update();
}

int TPanel::BevelOuter() const {
  return panel_->Outer;
}
int TPanel::BevelInner() const {
  return panel_->Inner;
}
