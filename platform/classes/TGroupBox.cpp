#include "TGroupBox.h"

#include <QFrame>

const TPublished& TGroupBox::Members() {
  static const TPublished published = Publish<TGroupBox>().Done();
  return published;
}

// An etched line around a plain inside, so the frame shows the same background as the
// labels in it. The frame's widget is its client area too: the controls inside are
// placed from its lower-left corner, as TControl places them in any parent.
TGroupBox::TGroupBox(TComponent* owner) : TControl(owner, new QFrame) {
  static_cast<QFrame*>(Widget())->setFrameStyle(QFrame::Box | QFrame::Sunken);
}
