#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "QtBridge.h"

void ErrorBox(const std::string& message) {
  // The machine's own bell: a 1000 Hz tone of 200 ms needs a speaker we cannot count on.
  QApplication::beep();
  QMessageBox box(QMessageBox::Critical, "Error", ToQt(message));
  box.addButton(MnemonicText("~Ok"), QMessageBox::AcceptRole);
  box.exec();
}
