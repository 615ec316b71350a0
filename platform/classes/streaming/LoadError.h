// The fault of a window description: a name of what does not exist, or a value of
// the wrong kind, told with its place: the form, the component and the line of the
// faulty text. Whoever finds a fault gives what it knows of the place (a setter knows
// none, the parser the component and the line) and the loader adds the rest on the
// way out, so that the message is composed here alone.
#pragma once

#include <exception>
#include <string>

class EFormLoadError : public std::exception {
 public:
  explicit EFormLoadError(std::string fault);
  EFormLoadError(std::string component, int line, std::string fault);

  // Fills in what is not known yet of the place; what is known stays.
  void Locate(const std::string& form, const std::string& component, int line);

  // "TF_Main, B_Start (line 12): unknown property Colour", as far as the place is known.
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  void Compose();

  std::string form_;
  std::string component_;
  int line_ = 0;
  std::string fault_;
  std::string message_;
};
