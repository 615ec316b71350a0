#include "FormDescription.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <map>
#include <utility>

#include "LoadError.h"
#include "SameText.h"
#include "TextCursor.h"

namespace {

bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The value of `c` as a digit of `base` (10 or 16), or -1.
int DigitValue(char c, int base) {
  if (std::isdigit(static_cast<unsigned char>(c))) return c - '0';
  if (base == 16 && std::isxdigit(static_cast<unsigned char>(c))) return FoldCase(c) - 'a' + 10;
  return -1;
}

class Parser {
 public:
  explicit Parser(std::string_view text) : cursor_(text) {}

  // One object, and after its end nothing but blanks and comments.
  TDescriptionNode Description() {
    SkipSpace();
    const int line = cursor_.Line();
    if (!SameText(Identifier(), "object")) Fail("expected object");
    TDescriptionNode root = Object(line);
    SkipSpace();
    if (!cursor_.AtEnd()) Fail("text after the last end");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw EFormLoadError(innermostObject_, cursor_.Line(), what);
  }

  // What follows the word "object" on `line`: the name and class, the properties and
  // objects inside, and the end.
  TDescriptionNode Object(int line) {
    TDescriptionNode node;
    node.Line = line;
    node.Name = Identifier();
    const std::string enclosing = std::exchange(innermostObject_, node.Name);
    Expect(':');
    node.ClassName = Identifier();
    for (;;) {
      SkipSpace();
      const int wordLine = cursor_.Line();
      const std::string word = Word();
      if (SameText(word, "end")) break;
      if (SameText(word, "object")) {
        node.Children.push_back(Object(wordLine));
      } else {
        node.Properties.push_back(Property(word, wordLine));
      }
    }
    innermostObject_ = enclosing;
    return node;
  }

  // Name = value, where `first` is the first word of the name, read on `line`.
  TDescriptionProperty Property(const std::string& first, int line) {
    if (first.empty()) Fail("expected a property, an object or end");
    TDescriptionProperty property;
    property.Line = line;
    property.Name = Name(first);
    while (cursor_.Skip('.')) property.Name += '.' + Identifier();
    Expect('=');
    property.Value = Value();
    return property;
  }

  // Blanks, line ends and comments from "//" to the end of their line.
  void SkipSpace() {
    for (;;) {
      if (std::isspace(static_cast<unsigned char>(cursor_.Peek()))) {
        cursor_.Take();
      } else if (cursor_.Peek() == '/' && cursor_.Peek(1) == '/') {
        while (!cursor_.AtEnd() && cursor_.Peek() != '\n') cursor_.Take();
      } else {
        return;
      }
    }
  }

  std::string Word() {
    std::string word;
    while (IsWordChar(cursor_.Peek())) word += cursor_.Take();
    return word;
  }

  // A word that can name something: not empty, and no number.
  std::string Name(const std::string& word) const {
    if (word.empty() || std::isdigit(static_cast<unsigned char>(word[0]))) Fail("expected a name");
    return word;
  }

  std::string Identifier() {
    SkipSpace();
    return Name(Word());
  }

  void Expect(char c) {
    SkipSpace();
    if (!cursor_.Skip(c)) Fail(std::string("expected ") + c);
  }

  TValue Value() {
    SkipSpace();
    TValue v;
    v.Line = cursor_.Line();
    if (cursor_.AtEnd()) Fail("expected a value");
    const char c = cursor_.Peek();
    if (c == '\'' || c == '#') {
      v.kind = TValue::Kind::String;
      v.Text = Text();
    } else if (cursor_.Skip('[')) {
      v.kind = TValue::Kind::Set;
      v.Items = SetItems();
    } else if (c == '-' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
      v.kind = TValue::Kind::Integer;
      v.Integer = Number();
    } else {
      v.kind = TValue::Kind::Identifier;
      v.Text = Identifier();
    }
    return v;
  }

  // The names of a set after its "[", up to its "]".
  std::vector<std::string> SetItems() {
    std::vector<std::string> items;
    SkipSpace();
    if (cursor_.Skip(']')) return items;
    do {
      items.push_back(Identifier());
      SkipSpace();
    } while (cursor_.Skip(','));
    Expect(']');
    return items;
  }

  // -8, $FF, -$1F
  std::int64_t Number() {
    const bool negative = cursor_.Skip('-');
    const int base = cursor_.Skip('$') ? 16 : 10;
    std::int64_t n = 0;
    int digits = 0;
    while (DigitValue(cursor_.Peek(), base) >= 0) {
      n = n * base + DigitValue(cursor_.Take(), base);
      if (++digits > 12) Fail("number too long");
    }
    if (digits == 0) Fail("expected digits");
    return negative ? -n : n;
  }

  // 'quoted' pieces and #code characters, side by side: 'it''s'#65'x'
  std::string Text() {
    std::string text;
    for (;;) {
      if (cursor_.Skip('#')) {
        const std::int64_t code = Number();
        if (code < 0 || code > 255) Fail("character code out of range");
        text += static_cast<char>(code);
      } else if (cursor_.Skip('\'')) {
        QuotedPiece(text);
      } else {
        return text;
      }
    }
  }

  // The rest of a quoted piece after its opening quote, added to `text`; '' stands for
  // one quote. A piece closes on its own line.
  void QuotedPiece(std::string& text) {
    for (;;) {
      if (cursor_.AtEnd() || cursor_.Peek() == '\n') Fail("text not closed");
      const char c = cursor_.Take();
      if (c != '\'') {
        text += c;
      } else if (cursor_.Skip('\'')) {
        text += '\'';
      } else {
        return;
      }
    }
  }

  TextCursor cursor_;
  std::string innermostObject_;  // whose name has been read: the component of a fault
};

// Form class name -> resource path.
std::map<std::string, QString, SameTextLess>& Descriptions() {
  static std::map<std::string, QString, SameTextLess> descriptions;
  return descriptions;
}

}  // namespace

TDescriptionNode ParseDescription(std::string_view text) {
  return Parser(text).Description();
}

void RegisterDescriptions(const std::string& folder) {
  QDirIterator it(QString::fromStdString(folder), QDir::Files);
  while (it.hasNext()) {
    const QFileInfo file(it.next());
    Descriptions()[file.completeBaseName().toStdString()] = file.filePath();
  }
}

std::string FindDescription(std::string_view formClass) {
  const auto found = Descriptions().find(formClass);
  if (found == Descriptions().end())
    throw EFormLoadError("no window description is stored for " + std::string(formClass));
  QFile file(found->second);
  if (!file.open(QIODevice::ReadOnly))
    throw EFormLoadError("the window description of " + std::string(formClass) + " cannot be read");
  return file.readAll().toStdString();
}
