// A window manager may change the frame of a window that is shown without moving the
// window (a title bar taken off or put back, another theme). Qt then takes the new
// frame in but tells no widget of it: this tells.
#pragma once

#include <functional>

class QWidget;

// From now on, `changed` runs on the message loop for a top-level window whose frame
// the window manager has set anew, once Qt knows the new frame. A later call replaces
// the earlier one. Nothing comes off X11.
void WatchFrameExtents(std::function<void(QWidget& window)> changed);
