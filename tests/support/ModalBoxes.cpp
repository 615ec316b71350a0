#include "ModalBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

ModalBoxes::ModalBoxes(QStringList answers) : answers_(std::move(answers)), timer_(new QTimer) {
  QObject::connect(timer_, &QTimer::timeout, [this] { Poll(); });
  timer_->start(20);
}

ModalBoxes::~ModalBoxes() {
  delete timer_;
}

void ModalBoxes::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  SeenBox seen{box->windowTitle(), box->text(), {}};
  QAbstractButton* pick = nullptr;
  for (QAbstractButton* button : box->buttons()) {
    const QString text = button->text().remove('&');
    seen.Buttons << text;
    if (!pick && answers_.contains(text)) pick = button;
  }
  seen_ << seen;
  if (pick)
    pick->click();
  else
    box->reject();
}
