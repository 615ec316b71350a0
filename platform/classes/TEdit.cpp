#include "TEdit.h"

#include <QLineEdit>
#include <QValidator>

#include "QtBridge.h"

namespace {
constexpr int kDefaultMaxLength = 255;

// Leaves out every character beyond Latin-1, wherever it comes from: keys, a paste, a
// drop or an input method. A character outside the Basic Multilingual Plane is two
// surrogates, both beyond Latin-1, so it goes whole.
class Latin1Validator : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& text, int& position) const override {
    QString kept;
    kept.reserve(text.size());
    int keptBeforeCursor = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i].unicode() > 0xFF) continue;
      kept.append(text[i]);
      if (i < position) ++keptBeforeCursor;
    }
    text = kept;
    position = keptBeforeCursor;
    return Acceptable;
  }
};
}  // namespace

const TPublished& TEdit::Members() {
  static const TPublished published = Publish<TEdit>()
                                          .Text("Text", &TEdit::SetText)
                                          .Integer("MaxLength", &TEdit::SetMaxLength)
                                          .Done();
  return published;
}

TEdit::TEdit(TComponent* owner)
    : TControl(owner, new QLineEdit), edit_(static_cast<QLineEdit*>(Widget())) {
  edit_->setValidator(new Latin1Validator(edit_));
  edit_->setMaxLength(kDefaultMaxLength);
}

std::string TEdit::Text() const {
  return FromQt(edit_->text());
}

void TEdit::SetText(const std::string& text) {
  edit_->setText(ToQt(text));
}

void TEdit::Clear() {
  edit_->clear();
}

int TEdit::MaxLength() const {
  return edit_->maxLength();
}

void TEdit::SetMaxLength(int length) {
  edit_->setMaxLength(length);
}
