// Answers the message boxes a test provokes, as a user would: waits for the
// next modal box, remembers its title and text, and clicks one of its buttons.
#pragma once

#include <QString>
#include <QStringList>

struct SeenBox {
  QString Title;
  QString Text;
  QStringList Buttons;  // as shown, mnemonic marks removed
};

class ModalBoxes {
 public:
  // Every box that opens from now on is answered with its first button whose text is
  // one of `answers`; a box without such a button is rejected.
  explicit ModalBoxes(QStringList answers);
  ~ModalBoxes();
  const QList<SeenBox>& Seen() const { return seen_; }

 private:
  void Poll();
  QStringList answers_;
  QList<SeenBox> seen_;
  class QTimer* timer_;
};
