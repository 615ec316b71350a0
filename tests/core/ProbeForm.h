// A small form class for the class library's own tests: one menu, handlers that
// count their calls, and a creation handler that can be told to fail.
#pragma once

#include <functional>
#include <stdexcept>

#include "TForm.h"
#include "TMainMenu.h"

class TF_Probe : public TForm {
 public:
  static const TClass Class;
  static const TPublished& Members();
  const TClass& ClassType() const override { return Class; }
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
  static const TClass Class;
  const TClass& ClassType() const override { return Class; }
  using TF_Probe::TF_Probe;
};
template <const char* kClassName>
const TClass TProbeVariant<kClassName>::Class = {kClassName, &TF_Probe::Class,
                                                 &CreateInstance<TProbeVariant<kClassName>>,
                                                 []() -> const TPublished& {
                                                   static const TPublished none;
                                                   return none;
                                                 }};
