// A form's menu bar, in the font its description gives it, and its items. An item
// either carries a command for its window (the close command) or runs its OnClick handler.
#pragma once

#include <string>

#include "Events.h"
#include "FontSetting.h"
#include "TComponent.h"

class QAction;
class QMenu;
class QMenuBar;

class TMainMenu : public TComponent {
 public:
  ZARN_CLASS(TMainMenu, TComponent);

  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;
  QMenuBar* Bar() const { return bar_; }

  void SetFontName(const std::string& face);
  void SetFontSize(int points);

 private:
  QMenuBar* bar_;  // shown in the form's window; freed with the menu
  FontSetting font_;
};

class TMenuItem : public TComponent {
 public:
  ZARN_CLASS(TMenuItem, TComponent);

  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  TNotifyEvent OnClick;

  void SetCaption(const std::string& caption);
  void SetCommand(int command) { command_ = command; }
  void SetParentComponent(TComponent* parent) override;
  // What a choice of the item by the user does.
  void Click();

 private:
  QAction* action_;
  QMenu* submenu_ = nullptr;
  int command_ = 0;
};
