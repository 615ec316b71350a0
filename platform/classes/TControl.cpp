/*
 * Maps the published properties of a visual component onto its QWidget. Setters for position and
 * size store the value and call PlaceWidget, which works from all four values, so they may be set
 * in any order. Font and hint are likewise stored and applied again when the parent changes. The
 * parent_ and controls_ links mirror each other and are kept in step by SetParent and the
 * destructor.
 */
#include "TControl.h"

#include <QPalette>
#include <QWidget>

#include "QtBridge.h"

const TPublished& TControl::Members() {
  static const TPublished published =
      Publish<TControl>()
          .Integer("Left", &TControl::SetLeft)
          .Integer("Bottom", &TControl::SetBottom)
          .Integer("Width", &TControl::SetWidth)
          .Integer("Height", &TControl::SetHeight)
          .Text("Font.Name", &TControl::SetFontName)
          .Integer("Font.Size", &TControl::SetFontSize)
          .Flags("Font.Style", &TControl::SetFontStyle, {{"fsBold", fsBold}})
          .Value("Color", &TControl::SetColor, &ExpectColor)
          .Value("PenColor", &TControl::SetPenColor, &ExpectColor)
          .Integer("TabOrder", &TControl::SetTabOrder)
          .Text("AccessibleName", &TControl::SetAccessibleName)
          .Text("Hint", &TControl::SetHint)
          .Boolean("ShowHint", &TControl::SetShowHint)
          .Boolean("Visible", &TControl::SetVisible)
          .Done();
  return published;
}

TControl::TControl(TComponent* owner, QWidget* widget) : TComponent(owner), widget_(widget) {}

TControl::~TControl() {
  // Children that outlive this control lose their link to it, so that their own destructors do not
  // reach into a list that is gone.
  for (TControl* child : controls_) child->parent_ = nullptr;
  if (parent_) std::erase(parent_->controls_, this);
  // Children go before their parents, so the widget is still there.
  delete widget_;
}

void TControl::SetParent(TControl* parent) {
  if (parent_) std::erase(parent_->controls_, this);
  parent_ = parent;
  if (parent_) {
    parent_->controls_.push_back(this);
    widget_->setParent(parent_->ClientWidget());
    // Qt hides a widget when its parent changes, so it has to be shown again.
    widget_->show();
  }
  ApplyFont();
  // An inherited ShowHint and the distance from the top both depend on the parent, so they are
  // worked out anew.
  ApplyHint();
  PlaceWidget();
}

void TControl::SetName(const std::string& name) {
  TComponent::SetName(name);
  widget_->setObjectName(ToQt(name));
}

void TControl::SetParentComponent(TComponent* parent) {
  // A parent that is no control leaves the present parent as it is.
  if (auto* control = dynamic_cast<TControl*>(parent)) SetParent(control);
}

void TControl::SetLeft(int left) {
  left_ = left;
  PlaceWidget();
}
void TControl::SetBottom(int bottom) {
  bottom_ = bottom;
  PlaceWidget();
}
void TControl::SetWidth(int width) {
  width_ = width;
  PlaceWidget();
}
void TControl::SetHeight(int height) {
  height_ = height;
  PlaceWidget();
  // Children are measured from the lower edge, so a new height shifts their top.
  PlaceChildren();
}

void TControl::PlaceWidget() {
  if (!parent_) {
    widget_->resize(width_, height_);
    return;
  }
  // Qt counts y downward from the top. In a client area 300 high, a control with Bottom 20 and
  // Height 50 gets top 230; when the area grows to 340, it gets 270.
  const int top = parent_->ClientHeight() - bottom_ - height_;
  widget_->setGeometry(left_, top, width_, height_);
}

void TControl::PlaceChildren() {
  for (TControl* child : controls_) child->PlaceWidget();
}

void TControl::SetFontName(const std::string& face) {
  font_.SetName(face);
  ApplyFont();
}
void TControl::SetFontSize(int points) {
  font_.SetSize(points);
  ApplyFont();
}
void TControl::SetFontStyle(int style) {
  font_.SetStyle(style);
  ApplyFont();
}

void TControl::ApplyFont() {
  font_.ApplyTo(*widget_);
}

void TControl::SetColor(TColor color) {
  QPalette palette = widget_->palette();
  palette.setColor(widget_->backgroundRole(), ResolveColor(color));
  widget_->setPalette(palette);
  // Without this Qt leaves the background of a plain child widget unpainted, and the palette
  // colour would not show.
  widget_->setAutoFillBackground(true);
}

void TControl::SetPenColor(TColor color) {
  QPalette palette = widget_->palette();
  const QColor pen = ResolveColor(color);
  // Which role a widget draws its text with depends on its kind, so all three get the colour.
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    palette.setColor(role, pen);
  widget_->setPalette(palette);
}

void TControl::SetAccessibleName(const std::string& name) {
  widget_->setAccessibleName(ToQt(name));
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  ApplyHint();
}
void TControl::SetShowHint(bool show) {
  showHint_ = show ? 1 : 0;
  ApplyHint();
  for (TControl* child : controls_) child->ApplyHint();
}

bool TControl::EffectiveShowHint() const {
  // The nearest control upward with a setting of its own decides: with 0 on the form and -1 on a
  // panel and its button, the button shows no hint. If none has one, hints are shown.
  if (showHint_ >= 0) return showHint_ == 1;
  return parent_ ? parent_->EffectiveShowHint() : true;
}

void TControl::ApplyHint() {
  widget_->setToolTip(EffectiveShowHint() ? ToQt(hint_) : QString());
}

void TControl::SetVisible(bool visible) {
  widget_->setVisible(visible);
}

void TControl::Refresh() {
  if (!widget_->window()->isVisible()) return;
  // Qt repaints a widget without the widgets inside it, such as the cells of a table.
  widget_->repaint();
  // findChildren also returns widgets nested deeper, so one loop reaches the whole tree.
  for (QWidget* inner : widget_->findChildren<QWidget*>())
    if (inner->isVisible()) inner->repaint();
}
