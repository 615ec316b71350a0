#include "TLabel.h"

#include <QLabel>
#include <functional>

#include "QtBridge.h"

// Tells its label when its window is created, so that AutoSize measures in the final font.
class LabelWidget : public QLabel {
 public:
  std::function<void()> Shown;

 protected:
  void showEvent(QShowEvent* event) override {
    QLabel::showEvent(event);
    if (Shown) Shown();
  }
};

const TPublished& TLabel::Members() {
  static const TPublished published = Publish<TLabel>()
                                          .Text("Caption", &TLabel::SetCaption)
                                          .Boolean("AutoSize", &TLabel::SetAutoSize)
                                          .Boolean("WordWrap", &TLabel::SetWordWrap)
                                          .Reference("FocusControl", &TLabel::SetFocusControl)
                                          .Done();
  return published;
}

TLabel::TLabel(TComponent* owner)
    : TControl(owner, new LabelWidget), label_(static_cast<LabelWidget*>(Widget())) {
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setFocusPolicy(Qt::NoFocus);
  label_->Shown = [this] { FitText(); };
}

void TLabel::SetCaption(const std::string& caption) {
  label_->setText(ToQt(caption));
  NameFocusControl();
}

std::string TLabel::Caption() const {
  return FromQt(label_->text());
}

void TLabel::SetWordWrap(bool wrap) {
  label_->setWordWrap(wrap);
}

// Qt's buddy tells a screen reader which label belongs to the control; the control's own
// accessible name is what it reads for it (a check box would read its caption instead).
void TLabel::SetFocusControl(TControl* control) {
  label_->setBuddy(control->Widget());
  NameFocusControl();
}

void TLabel::NameFocusControl() {
  if (QWidget* control = label_->buddy()) control->setAccessibleName(label_->text());
}

void TLabel::FitText() {
  if (!autoSize_) return;
  // A wrapping label keeps its width and grows or shrinks to the lines it needs.
  if (label_->wordWrap()) {
    SetHeight(label_->heightForWidth(Width()));
    return;
  }
  const QSize text = label_->sizeHint();
  SetWidth(text.width());
  SetHeight(text.height());
}
