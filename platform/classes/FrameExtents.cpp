/*
 * Listens to the X11 event stream for changes of one window property and passes the window
 * concerned to a single stored callback. Watch installs the filter; the filter itself only queues
 * the callback and lets each event go on to Qt.
 */
#include "FrameExtents.h"

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

// The window manager tells a window's frame in its _NET_FRAME_EXTENTS property.
class FrameExtentsFilter : public QAbstractNativeEventFilter {
 public:
  void Watch(std::function<void(QWidget&)> changed) {
    changed_ = std::move(changed);
    // The callback is already replaced at this point. A set-up that failed leaves installed_
    // false, so a later call tries again.
    if (installed_) return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
    const char name[] = "_NET_FRAME_EXTENTS";
    // The 0 makes the server create the atom if it does not exist yet. The length leaves out the
    // terminating zero: 19 - 1 = 18 characters.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!reply) return;
    atom_ = reply->atom;
    std::free(reply);
    qApp->installNativeEventFilter(this);
    installed_ = true;
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, so it is masked off before the
    // comparison.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->atom != atom_) return false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // internalWinId, unlike winId, does not create a native window; 0 means there is none yet.
      if (!window->internalWinId() || window->internalWinId() != notify->window) continue;
      // Queued: Qt takes the property in after this filter has seen it.
      QTimer::singleShot(0, window, [this, guarded = QPointer<QWidget>(window)] {
        // changed_ is read when the queued call runs, so a callback replaced in the meantime is
        // the one that gets called.
        if (guarded && changed_) changed_(*guarded);
      });
    }
    return false;  // Qt handles the event as ever
  }

 private:
  std::function<void(QWidget&)> changed_;
  xcb_atom_t atom_ = XCB_NONE;
  bool installed_ = false;
};

FrameExtentsFilter& Filter() {
  static FrameExtentsFilter filter;
  return filter;
}

}  // namespace

void WatchFrameExtents(std::function<void(QWidget& window)> changed) {
  Filter().Watch(std::move(changed));
}
