// Visual components. A control stands on a Qt widget and places it as the
// descriptions do: Left and Bottom from the lower-left corner of the parent's
// client area, y growing upward; Width and Height outer sizes.
#pragma once

#include <string>
#include <vector>

#include "Colors.h"
#include "FontSetting.h"
#include "TComponent.h"

class QWidget;

class TControl : public TComponent {
 public:
  ZARN_CLASS(TControl, TComponent);

  // The control takes ownership of `widget`.
  TControl(TComponent* owner, QWidget* widget);
  ~TControl() override;

  QWidget* Widget() const { return widget_; }
  // Where child controls stand; the widget itself unless the kind has a client area of its own.
  virtual QWidget* ClientWidget() const { return widget_; }
  virtual int ClientHeight() const { return height_; }

  TControl* Parent() const { return parent_; }
  void SetParent(TControl* parent);
  void SetParentComponent(TComponent* parent) override;
  // The widget bears the component's name too, so the program can be driven from outside.
  void SetName(const std::string& name) override;
  const std::vector<TControl*>& Controls() const { return controls_; }

  virtual int Left() const { return left_; }
  virtual int Bottom() const { return bottom_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left);
  void SetBottom(int bottom);
  void SetWidth(int width);
  void SetHeight(int height);

  void SetFontName(const std::string& face);
  void SetFontSize(int points);
  void SetFontStyle(int style);  // fsBold
  void SetColor(TColor color);
  void SetPenColor(TColor color);
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order) { tabOrder_ = order; }
  // What a screen reader reads for the control where nothing on the screen names it.
  void SetAccessibleName(const std::string& name);
  void SetHint(const std::string& hint);
  void SetShowHint(bool show);
  void SetVisible(bool visible);
  // Repaints at once, before returning; nothing while the window is not on the screen.
  void Refresh();

  enum FontStyle { fsBold = FontSetting::fsBold };

 protected:
  // Puts the widget where Left, Bottom, Width and Height say.
  virtual void PlaceWidget();
  void PlaceChildren();
  void ApplyFont();
  void ApplyHint();
  bool EffectiveShowHint() const;

 private:
  QWidget* widget_;
  TControl* parent_ = nullptr;
  std::vector<TControl*> controls_;
  int left_ = 0, bottom_ = 0, width_ = 0, height_ = 0;
  int tabOrder_ = -1;
  FontSetting font_;
  std::string hint_;
  int showHint_ = -1;  // -1: as the parent
};
