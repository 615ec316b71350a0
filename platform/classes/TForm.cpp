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
#include "FrameExtents.h"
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
  // The window manager framed the window anew without a word to Qt's widgets.
  void FrameExtentsChanged() { form_.FrameMayHaveChanged(); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    bool accept = true;
    form_.CloseRequested(accept);
    event->setAccepted(accept);
  }
  bool event(QEvent* event) override {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) form_.Activated();
    // The window system tells of the window (the form's own moves are not spontaneous):
    // its frame may have come or changed with it.
    const QEvent::Type type = event->type();
    if (event->spontaneous() &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint))
      form_.FrameMayHaveChanged();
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
  // Once for all forms.
  static const bool hooked =
      (QAccessible::installFactory(FormWindowAccessible), WatchFrameExtents([](QWidget& window) {
         if (auto* form = dynamic_cast<FormWindow*>(&window)) form->FrameExtentsChanged();
       }),
       true);
  (void)hooked;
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

namespace {

// The frame as the window system tells it now; none before a window manager has framed the
// window. Qt's own frame geometry of a widget can still count with an earlier frame, as it
// takes the margins up only when it hears of a move or a resize.
QMargins FrameMargins(const QWidget& window) {
  const QWindow* screenWindow = window.windowHandle();
  return screenWindow ? screenWindow->frameMargins() : QMargins();
}

QRect FrameGeometry(const QWidget& window) {
  return window.geometry().marginsAdded(FrameMargins(window));
}

}  // namespace

QSize TForm::FrameSize() const {
  window_->layout()->activate();  // a window not shown yet may not have its size yet
  return window_->size().grownBy(FrameMargins(*window_));
}

int TForm::FrameHeight() const {
  return FrameSize().height();
}

int TForm::Left() const {
  return window_->isVisible() ? FrameGeometry(*window_).x() : TControl::Left();
}

int TForm::Bottom() const {
  if (!window_->isVisible()) return TControl::Bottom();
  const QRect frame = FrameGeometry(*window_);
  return ScreenHeight() - (frame.y() + frame.height());
}

// The client area goes where the frame, as the window system tells it now, has its
// lower-left corner at Left and Bottom. (Qt's own move of a window counts with the frame
// it last heard of.)
void TForm::PlaceWidget() {
  const QMargins frame = FrameMargins(*window_);
  placedClientX_ = TControl::Left() + frame.left();
  placedClientY_ = ScreenHeight() - TControl::Bottom() - FrameHeight() + frame.top();
  window_->setGeometry(QRect(QPoint(placedClientX_, placedClientY_), window_->size()));
}

void TForm::Show() {
  if (window_->isVisible()) {
    // A minimised form is not on the screen: chosen again, it comes back.
    if (window_->isMinimized()) BringToFront();
    return;
  }
  window_->winId();  // the screen window, for its frame margins
  PlaceOnScreen();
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

// A window manager frames a window once it is on the screen and may change the frame while
// it is shown, so the form may have placed it by a smaller frame or none. While the window
// stands where the form put it, the user has not moved it: the form places it again by the
// frame it has now, which changes nothing when the frame is the same.
void TForm::FrameMayHaveChanged() {
  if (window_->isVisible() &&
      window_->geometry().topLeft() == QPoint(placedClientX_, placedClientY_))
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
