// A small form class for the class library's own tests: one menu, handlers that
// count their calls, and a creation handler that can be told to fail.
#pragma once

#include <functional>
#include <stdexcept>

#include "TForm.h"
#include "TMainMenu.h"

class TF_Probe : public TForm {
 public:
  ZARN_CLASS(TF_Probe, TForm);
  using TForm::TForm;

  TMainMenu* MainMenu1 = nullptr;
  int created = 0, closed = 0, clicked = 0;
  static inline std::function<void(TF_Probe&)> onCreated;

  void Created(TObject*) {
    ++created;
    if (onCreated) onCreated(*this);
  }
  void Closing(TObject*, TCloseAction&) { ++closed; }
  void Clicked(TObject*) { ++clicked; }
};

// The same class under other names, so that each test description has its own.
template <const char* kClassName>
class TProbeVariant : public TF_Probe {
 public:
  ZARN_CLASS_NAMED(TProbeVariant, TF_Probe, kClassName);
  using TF_Probe::TF_Probe;
};
template <const char* kClassName>
const TPublished& TProbeVariant<kClassName>::Members() {
  static const TPublished none;
  return none;
}
