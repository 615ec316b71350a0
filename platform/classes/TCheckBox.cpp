/*
 * Passes caption and state straight on to a QCheckBox, which holds the only copy of them, so
 * Checked sees a tick by the user at once.
 */
#include "TCheckBox.h"

#include <QCheckBox>

#include "QtBridge.h"

const TPublished& TCheckBox::Members() {
  static const TPublished published = Publish<TCheckBox>()
                                          .Text("Caption", &TCheckBox::SetCaption)
                                          .Boolean("Checked", &TCheckBox::SetChecked)
                                          .Done();
  return published;
}

// The base class takes the new widget first; box_ is then read back from Widget(), so both point
// to the same object.
TCheckBox::TCheckBox(TComponent* owner)
    : TControl(owner, new QCheckBox), box_(static_cast<QCheckBox*>(Widget())) {
  // A box narrower than its caption shows only the box: the designed size is final.
  box_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TCheckBox::SetCaption(const std::string& caption) {
  box_->setText(MnemonicText(caption));
}

bool TCheckBox::Checked() const {
  return box_->checkState() == Qt::Checked;
}

void TCheckBox::SetChecked(bool checked) {
  box_->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}
