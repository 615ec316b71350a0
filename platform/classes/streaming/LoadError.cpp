#include "LoadError.h"

#include <utility>

EFormLoadError::EFormLoadError(std::string fault) : fault_(std::move(fault)) {
  Compose();
}

EFormLoadError::EFormLoadError(std::string component, int line, std::string fault)
    : component_(std::move(component)), line_(line), fault_(std::move(fault)) {
  Compose();
}

void EFormLoadError::Locate(const std::string& form, const std::string& component, int line) {
  if (form_.empty()) form_ = form;
  if (line_ == 0) {
    component_ = component;
    line_ = line;
  }
  Compose();
}

void EFormLoadError::Compose() {
  std::string place = form_;
  if (!component_.empty()) place += (place.empty() ? "" : ", ") + component_;
  if (line_ > 0) {
    const std::string line = "line " + std::to_string(line_);
    place += place.empty() ? line : " (" + line + ")";
  }
  message_ = place.empty() ? fault_ : place + ": " + fault_;
}
