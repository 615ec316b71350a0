#include "TSpinEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <algorithm>
#include <optional>

namespace {
// The whole number a text reads as: an optional sign and digits, nothing else. A number too
// large for the field comes back beyond any range it can have, with its sign.
std::optional<long long> WholeNumber(const QString& text) {
  constexpr long long kBeyondAnyRange = 1LL << 40;
  qsizetype at = 0;
  bool negative = false;
  if (!text.isEmpty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    at = 1;
  }
  if (at == text.size()) return std::nullopt;
  long long magnitude = 0;
  for (; at < text.size(); ++at) {
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
    magnitude = std::min(magnitude * 10 + (text[at].unicode() - '0'), kBeyondAnyRange);
  }
  return negative ? -magnitude : magnitude;
}

bool TypableCharacter(QChar c) {
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}
}  // namespace

// QSpinBox with the field's own rules for typed text. Qt asks validate() after every change
// of the text; rewriting the text there puts the plain, bounded form in place at once.
class SpinWidget : public QSpinBox {
 public:
  long long Bounded(long long n) const { return std::clamp<long long>(n, minimum(), maximum()); }

  QValidator::State validate(QString& text, int& position) const override {
    if (!std::all_of(text.begin(), text.end(), TypableCharacter)) return QValidator::Invalid;
    const std::optional<long long> number = WholeNumber(text);
    if (!number) return QValidator::Intermediate;
    text = QString::number(Bounded(*number));
    position = std::min(position, static_cast<int>(text.size()));
    return QValidator::Acceptable;
  }

  // A text that is no whole number stays as typed.
  void fixup(QString&) const override {}

  int valueFromText(const QString& text) const override {
    const std::optional<long long> number = WholeNumber(text);
    return number ? static_cast<int>(Bounded(*number)) : value();
  }

  QString textFromValue(int value) const override {
    return kept_ && value == this->value() ? *kept_ : QString::number(value);
  }

  // Qt takes the text as finished when the focus leaves, the window is deactivated, hidden or
  // shown again, or Enter is pressed, and then writes the value's text over one that is no
  // number. For the length of such an event the value in force reads as the text typed, so
  // that Qt finds nothing to write.
  bool event(QEvent* event) override {
    if (!FinishesTheText(*event) || WholeNumber(lineEdit()->text())) return QSpinBox::event(event);
    const QScopedValueRollback<std::optional<QString>> keep(kept_, lineEdit()->text());
    return QSpinBox::event(event);
  }

  // The arrows step from the value in force, also while the text is not a number.
  void stepBy(int steps) override {
    setValue(static_cast<int>(Bounded(static_cast<long long>(value()) + steps)));
  }

 private:
  static bool FinishesTheText(const QEvent& event) {
    switch (event.type()) {
      case QEvent::FocusOut:
      case QEvent::ActivationChange:
      case QEvent::Hide:
      case QEvent::Show:
        return true;
      case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent&>(event).key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
      }
      default:
        return false;
    }
  }

  std::optional<QString> kept_;  // the typed text, while Qt takes it as finished
};

const TPublished& TSpinEdit::Members() {
  static const TPublished published = Publish<TSpinEdit>()
                                          .Integer("MinValue", &TSpinEdit::SetMinValue)
                                          .Integer("MaxValue", &TSpinEdit::SetMaxValue)
                                          .Integer("Value", &TSpinEdit::SetValue)
                                          .Done();
  return published;
}

TSpinEdit::TSpinEdit(TComponent* owner)
    : TControl(owner, new SpinWidget), spin_(static_cast<SpinWidget*>(Widget())) {
  spin_->setRange(0, 100);
  spin_->setValue(0);
}

int TSpinEdit::Value() const {
  return spin_->value();
}

void TSpinEdit::SetValue(int value) {
  if (value < spin_->minimum() || value > spin_->maximum()) return;
  spin_->setValue(value);
}

int TSpinEdit::MinValue() const {
  return spin_->minimum();
}
int TSpinEdit::MaxValue() const {
  return spin_->maximum();
}
void TSpinEdit::SetMinValue(int value) {
  spin_->setMinimum(value);
}
void TSpinEdit::SetMaxValue(int value) {
  spin_->setMaximum(value);
}
