// The application object: creates the forms of the auto-create list, shows the
// main form and runs the message loop until the main form has closed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ClassRegistry.h"

class QuitRequests;
class TForm;

class TApplication {
 public:
  TApplication();
  // Frees the forms in the order of their creation.
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The first form created through the application.
  TForm* MainForm() const { return mainForm_; }

  // Creates a form: the variable (and, for the first, the main form) is set before the
  // description is read and before the creation handler runs. An exception on the way
  // goes to the exception box; after No the variable stays empty.
  template <class F>
  void CreateForm(F*& variable) {
    CreateForm(*class_record::Registrable<F>::Record,
               [&variable](TForm* form) { variable = static_cast<F*>(form); });
  }
  void CreateForm(const TClass& formClass, const std::function<void(TForm*)>& assign);

  // Creates the other listed forms, hidden, shows the main form and runs the loop;
  // returns at once when there is no main form.
  void Run();
  // The end flag: the loop ends.
  void Terminate();
  bool Terminated() const { return terminated_; }
  // A quit request of the system (SIGTERM, the end of the session): the main form closes.
  void QuitRequested();

 private:
  std::unique_ptr<QuitRequests> quitRequests_;
  std::vector<TForm*> forms_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
};

extern TApplication* Application;

// The auto-create list: forms that Run creates, in the order registered.
struct TFormVariable {
  const TClass* FormClass;
  std::function<void(TForm*)> Assign;
  std::function<TForm*()> Get;
};
void RegisterFormVariable(TFormVariable entry);

template <class F>
void RegisterFormVariable(F*& variable) {
  RegisterFormVariable(TFormVariable{class_record::Registrable<F>::Record,
                                     [&variable](TForm* form) { variable = static_cast<F*>(form); },
                                     [&variable]() -> TForm* { return variable; }});
}
