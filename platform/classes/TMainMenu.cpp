/*
 * Builds a menu bar and its items on Qt actions. Published properties reach the setters, and
 * SetParentComponent hangs an item's action on the bar or in its parent item's submenu. A
 * triggered action passes through Dispatch to Click, which hands the command and the handler to
 * CarryOutChoice.
 */
#include "TMainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "Dispatch.h"
#include "FormCommand.h"
#include "QtBridge.h"

const TPublished& TMainMenu::Members() {
  static const TPublished published = Publish<TMainMenu>()
                                          .Text("Font.Name", &TMainMenu::SetFontName)
                                          .Integer("Font.Size", &TMainMenu::SetFontSize)
                                          .Done();
  return published;
}

TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner), bar_(new QMenuBar) {}

TMainMenu::~TMainMenu() {
  delete bar_;
}

void TMainMenu::SetFontName(const std::string& face) {
  font_.SetName(face);
  font_.ApplyTo(*bar_);
}
void TMainMenu::SetFontSize(int points) {
  font_.SetSize(points);
  font_.ApplyTo(*bar_);
}

const TPublished& TMenuItem::Members() {
  static const TPublished published = Publish<TMenuItem>()
                                          .Text("Caption", &TMenuItem::SetCaption)
                                          .Integer("Command", &TMenuItem::SetCommand)
                                          .ZARN_HANDLER(OnClick)
                                          .Done();
  return published;
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), action_(new QAction) {
  // The lambda holds a bare this; the connection ends when the destructor deletes action_.
  QObject::connect(action_, &QAction::triggered, [this] { Dispatch([this] { Click(); }); });
}

TMenuItem::~TMenuItem() {
  // Qt's setMenu and addAction take no ownership, so the item frees both objects itself.
  delete submenu_;
  delete action_;
}

void TMenuItem::SetCaption(const std::string& caption) {
  action_->setText(MnemonicText(caption));
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (auto* menu = dynamic_cast<TMainMenu*>(parent)) {
    menu->Bar()->addAction(action_);
  } else if (auto* item = dynamic_cast<TMenuItem*>(parent)) {
    // Made for the first child only; later children join the same submenu, and an item without
    // children stays a plain choice.
    if (!item->submenu_) {
      item->submenu_ = new QMenu;
      item->action_->setMenu(item->submenu_);
    }
    item->submenu_->addAction(action_);
  }
}

void TMenuItem::Click() {
  CarryOutChoice(*this, command_, OnClick);
}
