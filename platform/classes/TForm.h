// Forms: top-level windows built from their stored description. Closing a form
// hides its window; the object and its controls' values stay, and Show brings it
// back. Left and Bottom are the lower-left corner of the frame, counted from the
// lower-left corner of the screen.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Events.h"
#include "FormCommand.h"
#include "TControl.h"

class QSize;
class QWidget;
class TMainMenu;
class FormWindow;

class TForm : public TControl, public TCommandTarget {
 public:
  ZARN_CLASS(TForm, TControl);

  explicit TForm(TComponent* owner);
  ~TForm() override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnActivate;
  TCloseEvent OnClose;

  // Shows the form without a modal loop: centred when Position asks for it, active, visible.
  // A form already on the screen stays as it is.
  void Show();
  // Asks the form to close, as the window system's close command does.
  void Close();
  // What its creator does once the form has closed (the application ends its loop when
  // its main form has): runs after OnClose, unless that refused the close.
  void SetOnClosed(std::function<void()> closed) { onClosed_ = std::move(closed); }
  // Commands that a menu item or button sends to the form that holds it (CarryOutCommand).
  static constexpr int cmClose = 32823;
  bool Showing() const;

  void SetCaption(const std::string& caption);
  std::string Caption() const;
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const override { return clientHeight_; }
  void SetClientWidth(int width);
  void SetClientHeight(int height);
  enum BorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
  void SetBorderIcons(int icons);
  // Border styles as the descriptions number them (0 and 1, no border and a single line, no
  // form uses): a sizeable frame, or a dialog's frame that keeps the designed size.
  enum BorderStyle { bsSizeable = 2, bsDialog = 3 };
  void SetBorderStyle(int style);
  enum { poDesigned = 0, poScreenCenter = 4 };
  void SetPosition(int position) { position_ = position; }
  void SetMenu(TMainMenu* menu);
  void SetIcon(const std::string& resource);

  // The place of the frame, following every move of the user while shown.
  int Left() const override;
  int Bottom() const override;

  QWidget* ClientWidget() const override;
  void Loaded() override;

  // The application runs the creation handler once the description is read.
  void DoCreate();

 protected:
  void PlaceWidget() override;

 private:
  friend class FormWindow;
  // Carries out a command; false when the form knows no such command.
  bool HandleCommand(int command);
  void CloseRequested(bool& accept);
  void Activated();
  void FrameMayHaveChanged();
  void PlaceOnScreen();
  void BringToFront();
  void ApplyWindowFlags();
  void ApplyTabOrder(TControl& parent);
  QSize FrameSize() const;
  int FrameHeight() const;

  FormWindow* window_;
  QWidget* client_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  int borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  int borderStyle_ = bsSizeable;
  int position_ = poDesigned;
  // The upper-left corner of the client area where the form last put it on the screen:
  // while the window stands there, the user has not moved it.
  int placedClientX_ = 0;
  int placedClientY_ = 0;
  std::function<void()> onClosed_;
};
