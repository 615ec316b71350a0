#include "ErrorBox.h"

#include <xcb/xcb.h>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>

#include "QtBridge.h"

namespace {
// The error tone: 1000 Hz for 200 ms on the X server's bell, the user's own bell
// settings put back at once; the system's plain beep elsewhere.
void ErrorTone() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) {
    QApplication::beep();
    return;
  }
  xcb_connection_t* connection = x11->connection();
  xcb_get_keyboard_control_reply_t* before =
      xcb_get_keyboard_control_reply(connection, xcb_get_keyboard_control(connection), nullptr);
  const std::uint32_t tone[] = {1000, 200};
  xcb_change_keyboard_control(connection, XCB_KB_BELL_PITCH | XCB_KB_BELL_DURATION, tone);
  xcb_bell(connection, 0);
  if (before) {
    const std::uint32_t own[] = {before->bell_pitch, before->bell_duration};
    xcb_change_keyboard_control(connection, XCB_KB_BELL_PITCH | XCB_KB_BELL_DURATION, own);
    std::free(before);
  }
  xcb_flush(connection);
}
}  // namespace

void ErrorBox(const std::string& message) {
  ErrorTone();
  QMessageBox box(QMessageBox::Critical, "Error", ToQt(message));
  box.addButton(MnemonicText("~Ok"), QMessageBox::AcceptRole);
  box.exec();
}
