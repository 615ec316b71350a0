#include "FormDescription.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <map>
#include <utility>

#include "LoadError.h"
#include "SameText.h"

namespace {

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  TDescriptionNode Object() {
    SkipSpace();
    TDescriptionNode node;
    node.Line = line_;
    ExpectWord("object");
    node.Name = Identifier();
    const std::string enclosing = std::exchange(object_, node.Name);
    Expect(':');
    node.ClassName = Identifier();
    for (;;) {
      SkipSpace();
      const std::string word = PeekWord();
      if (SameText(word, "end")) {
        Identifier();
        object_ = enclosing;
        return node;
      }
      if (SameText(word, "object")) {
        node.Children.push_back(Object());
        continue;
      }
      if (word.empty()) Fail("expected a property, an object or end");
      TDescriptionProperty property;
      property.Line = line_;
      property.Name = DottedName();
      Expect('=');
      property.Value = Value();
      node.Properties.push_back(std::move(property));
    }
  }

  void ExpectEnd() {
    SkipSpace();
    if (pos_ < text_.size()) Fail("text after the last end");
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw EFormLoadError(object_, line_, what);
  }

  void SkipSpace() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++pos_;
      } else if (text_.substr(pos_, 2) == "//") {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else {
        return;
      }
    }
  }

  static bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

  std::string PeekWord() const {
    std::size_t end = pos_;
    while (end < text_.size() && IsWordChar(text_[end])) ++end;
    return std::string(text_.substr(pos_, end - pos_));
  }

  std::string Identifier() {
    SkipSpace();
    std::string word = PeekWord();
    if (word.empty() || std::isdigit(static_cast<unsigned char>(word[0]))) Fail("expected a name");
    pos_ += word.size();
    return word;
  }

  std::string DottedName() {
    std::string name = Identifier();
    while (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      name += '.';
      name += Identifier();
    }
    return name;
  }

  void ExpectWord(const char* word) {
    if (!SameText(Identifier(), word)) Fail(std::string("expected ") + word);
  }

  void Expect(char c) {
    SkipSpace();
    if (pos_ >= text_.size() || text_[pos_] != c) Fail(std::string("expected ") + c);
    ++pos_;
  }

  TValue Value() {
    SkipSpace();
    TValue v;
    v.Line = line_;
    if (pos_ >= text_.size()) Fail("expected a value");
    const char c = text_[pos_];
    if (c == '\'' || c == '#') {
      v.kind = TValue::Kind::String;
      v.Text = Text();
    } else if (c == '[') {
      v.kind = TValue::Kind::Set;
      ++pos_;
      SkipSpace();
      if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        return v;
      }
      for (;;) {
        v.Items.push_back(Identifier());
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == ',') {
          ++pos_;
          continue;
        }
        Expect(']');
        return v;
      }
    } else if (c == '-' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
      v.kind = TValue::Kind::Integer;
      v.Integer = Number();
    } else {
      v.kind = TValue::Kind::Identifier;
      v.Text = Identifier();
    }
    return v;
  }

  std::int64_t Number() {
    bool negative = false;
    if (text_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    int base = 10;
    if (pos_ < text_.size() && text_[pos_] == '$') {
      base = 16;
      ++pos_;
    }
    std::int64_t n = 0;
    std::size_t digits = 0;
    for (; pos_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[pos_])); ++pos_) {
      const char d = text_[pos_];
      if (base == 10 && !std::isdigit(static_cast<unsigned char>(d))) break;
      n = n * base +
          (std::isdigit(static_cast<unsigned char>(d)) ? d - '0' : FoldCase(d) - 'a' + 10);
      if (++digits > 12) Fail("number too long");
    }
    if (digits == 0) Fail("expected digits");
    return negative ? -n : n;
  }

  // 'quoted' pieces and #code characters, side by side: 'it''s' #65 'x'
  std::string Text() {
    std::string text;
    while (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) {
      if (text_[pos_] == '#') {
        ++pos_;
        const std::int64_t code = Number();
        if (code < 0 || code > 255) Fail("character code out of range");
        text += static_cast<char>(code);
        continue;
      }
      ++pos_;
      for (;;) {
        if (pos_ >= text_.size() || text_[pos_] == '\n') Fail("text not closed");
        if (text_[pos_] == '\'') {
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
            text += '\'';
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        text += text_[pos_++];
      }
    }
    return text;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::string object_;  // the innermost object whose name has been read
};

// Form class name -> resource path.
std::map<std::string, QString, SameTextLess>& Descriptions() {
  static std::map<std::string, QString, SameTextLess> descriptions;
  return descriptions;
}

}  // namespace

TDescriptionNode ParseDescription(std::string_view text) {
  Parser parser(text);
  TDescriptionNode root = parser.Object();
  parser.ExpectEnd();
  return root;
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
