#include "TForm.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "Dispatch.h"
#include "QtBridge.h"
#include "TMainMenu.h"

// The top-level window of a form: passes close requests and activation on to it.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(TForm& form) : form_(form) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new QWidget(this);
    layout->addWidget(client_);
  }
  QWidget* Client() const { return client_; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    bool accept = true;
    form_.CloseRequested(accept);
    event->setAccepted(accept);
  }
  bool event(QEvent* event) override {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) form_.Activated();
    if (event->type() == QEvent::Paint) form_.FirstPainted();
    return handled;
  }

 private:
  TForm& form_;
  QWidget* client_;
};

// A screen reader announces a form as a window with its caption.
QAccessibleInterface* FormWindowAccessible(const QString&, QObject* object) {
  if (auto* window = dynamic_cast<FormWindow*>(object))
    return new QAccessibleWidget(window, QAccessible::Window);
  return nullptr;
}

const TPublished& TForm::Members() {
  static const TPublished published = Publish<TForm>()
                                          .Text("Caption", &TForm::SetCaption)
                                          .Integer("ClientWidth", &TForm::SetClientWidth)
                                          .Integer("ClientHeight", &TForm::SetClientHeight)
                                          .Integer("BorderStyle", &TForm::SetBorderStyle)
                                          .Flags("BorderIcons", &TForm::SetBorderIcons,
                                                 {{"biSystemMenu", biSystemMenu},
                                                  {"biMinimize", biMinimize},
                                                  {"biMaximize", biMaximize}})
                                          .Integer("Position", &TForm::SetPosition)
                                          .Reference("Menu", &TForm::SetMenu)
                                          .Text("Icon", &TForm::SetIcon)
                                          .ZARN_HANDLER(OnCreate)
                                          .ZARN_HANDLER(OnActivate)
                                          .ZARN_HANDLER(OnClose)
                                          .Done();
  return published;
}

TForm::TForm(TComponent* owner) : TControl(owner, new FormWindow(*this)) {
  static const bool accessible = (QAccessible::installFactory(FormWindowAccessible), true);
  (void)accessible;
  CarryOutCommand = [this](int command) { return HandleCommand(command); };
  window_ = static_cast<FormWindow*>(Widget());
  client_ = window_->Client();
  ApplyWindowFlags();
}

// The controls go before the window that holds their widgets.
TForm::~TForm() {
  DestroyComponents();
}

QWidget* TForm::ClientWidget() const {
  return client_;
}

void TForm::SetCaption(const std::string& caption) {
  window_->setWindowTitle(ToQt(caption));
}
std::string TForm::Caption() const {
  return FromQt(window_->windowTitle());
}

void TForm::SetClientWidth(int width) {
  clientWidth_ = width;
  client_->setFixedSize(clientWidth_, clientHeight_);
}

void TForm::SetClientHeight(int height) {
  clientHeight_ = height;
  client_->setFixedSize(clientWidth_, clientHeight_);
  PlaceChildren();
}

void TForm::SetBorderIcons(int icons) {
  borderIcons_ = icons;
  ApplyWindowFlags();
}

void TForm::SetBorderStyle(int style) {
  borderStyle_ = style;
  ApplyWindowFlags();
}

void TForm::ApplyWindowFlags() {
  if (window_->isVisible()) return;  // changing flags would hide the window
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (borderIcons_ & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
  // A dialog border keeps the designed size: no maximise whatever the icons say.
  if ((borderIcons_ & biMaximize) && borderStyle_ != bsDialog)
    flags |= Qt::WindowMaximizeButtonHint;
  window_->setWindowFlags(flags);
}

void TForm::SetMenu(TMainMenu* menu) {
  window_->layout()->setMenuBar(menu->Bar());
  PlaceWidget();
}

void TForm::SetIcon(const std::string& resource) {
  window_->setWindowIcon(QIcon(PicturePath(resource)));
}

// Before the window is shown: its size with the frame margins that the window system
// tells once the screen window exists (some tell them only after the first showing).
QSize TForm::FrameSize() const {
  if (window_->isVisible()) return window_->frameGeometry().size();
  window_->layout()->activate();
  const QWindow* screenWindow = window_->windowHandle();
  return window_->size().grownBy(screenWindow ? screenWindow->frameMargins() : QMargins());
}

int TForm::FrameHeight() const {
  return FrameSize().height();
}

int TForm::Left() const {
  return window_->isVisible() ? window_->frameGeometry().x() : TControl::Left();
}

int TForm::Bottom() const {
  if (!window_->isVisible()) return TControl::Bottom();
  const QRect frame = window_->frameGeometry();
  return ScreenHeight() - (frame.y() + frame.height());
}

void TForm::PlaceWidget() {
  window_->move(TControl::Left(), ScreenHeight() - TControl::Bottom() - FrameHeight());
}

void TForm::Show() {
  if (window_->isVisible()) {
    // A minimised form is not on the screen: chosen again, it comes back.
    if (window_->isMinimized()) BringToFront();
    return;
  }
  window_->winId();  // the screen window, for its frame margins
  PlaceOnScreen();
  checkPlace_ = true;
  BringToFront();
}

void TForm::BringToFront() {
  window_->showNormal();
  window_->raise();
  window_->activateWindow();
}

// A centred form is centred by its frame, as far as the frame is known yet.
void TForm::PlaceOnScreen() {
  if (position_ == poScreenCenter) {
    const QSize frame = FrameSize();
    SetLeft(std::max(0, (ScreenWidth() - frame.width()) / 2));
    SetBottom(std::max(0, (ScreenHeight() - frame.height()) / 2));
  } else {
    PlaceWidget();
  }
}

void TForm::Close() {
  window_->close();
}

bool TForm::HandleCommand(int command) {
  if (command != cmClose) return false;
  Close();
  return true;
}

bool TForm::Showing() const {
  return window_->isVisible();
}

void TForm::CloseRequested(bool& accept) {
  TCloseAction action = TCloseAction::caHide;
  if (OnClose) Dispatch([&] { OnClose(this, action); });
  accept = action != TCloseAction::caNone;
  if (accept && onClosed_) onClosed_();
}

// A window manager may tell the frame's size only once the window is on the screen,
// after it was placed with a smaller one: the form is placed again then.
void TForm::FirstPainted() {
  if (!checkPlace_) return;
  checkPlace_ = false;
  PlaceOnScreen();
}

void TForm::Activated() {
  if (OnActivate) Dispatch([&] { OnActivate(this); });
}

void TForm::Loaded() {
  ApplyWindowFlags();
  ApplyTabOrder(*this);
}

void TForm::ApplyTabOrder(TControl& parent) {
  std::vector<TControl*> order;
  for (TControl* child : parent.Controls()) {
    if (child->TabOrder() >= 0) order.push_back(child);
    ApplyTabOrder(*child);
  }
  std::stable_sort(order.begin(), order.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (std::size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}
