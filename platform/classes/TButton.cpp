/*
 * Ties a QPushButton to the component's command and OnClick handler. The button's clicked signal
 * goes through Dispatch to Click, which leaves the choice between the two to CarryOutChoice.
 * DefaultKeyFilter feeds the same path: it calls click() on the button, so Enter and the mouse end
 * in the same code.
 */
#include "TButton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "Dispatch.h"
#include "FormCommand.h"
#include "QtBridge.h"

// Presses the default button on an Enter that no control of its window has taken,
// as a dialog does. It watches the button to follow it into the window it is shown in.
class DefaultKeyFilter : public QObject {
 public:
  explicit DefaultKeyFilter(QPushButton* button) : QObject(button), button_(button) {
    button_->installEventFilter(this);
    if (button_->isVisible()) button_->window()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == button_) {
      // Only at the show is the final window known. Showing again adds no second filter, since Qt
      // keeps one entry per filter object.
      if (event->type() == QEvent::Show) button_->window()->installEventFilter(this);
      return false;
    }
    // A key press reaches the window only after the focused control and its parents have ignored
    // it. A window the button has since left still has the filter, but no longer matches here.
    if (event->type() != QEvent::KeyPress || watched != button_->window()) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (!button_->isEnabled() || !button_->isVisible()) return false;
    button_->click();
    return true;
  }

 private:
  QPushButton* button_;
};

const TPublished& TButton::Members() {
  static const TPublished published = Publish<TButton>()
                                          .Text("Caption", &TButton::SetCaption)
                                          .Integer("Command", &TButton::SetCommand)
                                          .Boolean("Default", &TButton::SetDefault)
                                          .ZARN_HANDLER(OnClick)
                                          .Done();
  return published;
}

TButton::TButton(TComponent* owner)
    : TControl(owner, new QPushButton), button_(static_cast<QPushButton*>(Widget())) {
  QObject::connect(button_, &QPushButton::clicked, [this] { Dispatch([this] { Click(); }); });
}

void TButton::SetCaption(const std::string& caption) {
  button_->setText(MnemonicText(caption));
}

void TButton::SetDefault(bool isDefault) {
  button_->setDefault(isDefault);
  // The filter is made once, however often the property is set, so one Enter gives one click.
  if (isDefault && !defaultKeys_) defaultKeys_ = new DefaultKeyFilter(button_);
  if (!isDefault && defaultKeys_) {
    delete defaultKeys_;
    defaultKeys_ = nullptr;
  }
}

void TButton::Click() {
  CarryOutChoice(*this, command_, OnClick);
}
