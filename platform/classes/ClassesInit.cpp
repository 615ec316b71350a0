#include "ClassesInit.h"

#include <QApplication>
#include <QProxyStyle>
#include <memory>

#include "ClassRegistry.h"
#include "TTCP.h"

namespace {
// Hints show once the pointer has rested 1000 ms on a control.
class HintDelayStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return 1000;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

std::unique_ptr<QApplication>& WindowSystem() {
  static std::unique_ptr<QApplication> application;
  return application;
}
}  // namespace

void ClassesInitialization(const char* programName) {
  // The toolkit keeps both for its whole life.
  static int argc = 1;
  static char* argv[] = {const_cast<char*>(programName), nullptr};
  if (!qApp) WindowSystem() = std::make_unique<QApplication>(argc, argv);
  QApplication::setStyle(new HintDelayStyle);
  RegisterClasses<TTCP>();
}

void ClassesFinalization() {
  WindowSystem().reset();
}
