#include "TApplication.h"

#include <QApplication>
#include <stdexcept>
#include <string>

#include "Dispatch.h"
#include "LoadForm.h"
#include "QuitRequests.h"
#include "TForm.h"

TApplication* Application = nullptr;

namespace {
std::vector<TFormVariable>& AutoCreateList() {
  static std::vector<TFormVariable> list;
  return list;
}
}  // namespace

void RegisterFormVariable(TFormVariable entry) {
  AutoCreateList().push_back(std::move(entry));
}

// A quit request that came before (during the start-up, the main window's creation, an
// update at start) is carried out once the loop runs.
TApplication::TApplication()
    : quitRequests_(std::make_unique<QuitRequests>([this] { QuitRequested(); })) {
  // The loop ends when the main form closes (Terminate), not when the last window shown does.
  QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
  quitRequests_.reset();
  for (TForm* form : forms_) delete form;
}

void TApplication::CreateForm(const TClass& formClass, const std::function<void(TForm*)>& assign) {
  TForm* form = nullptr;
  const bool created = Dispatch([&] {
    if (formClass.InheritsFrom(TForm::Class)) form = static_cast<TForm*>(formClass.Create(nullptr));
    if (!form) throw std::logic_error(std::string(formClass.ClassName) + " is no form class");
    assign(form);
    if (!mainForm_) {
      mainForm_ = form;
      // Closing the main form ends the loop.
      form->SetOnClosed([this] { Terminate(); });
    }
    LoadForm(*form);
    form->DoCreate();
    forms_.push_back(form);
  });
  if (created) return;
  assign(nullptr);
  if (mainForm_ == form) mainForm_ = nullptr;
  delete form;
}

void TApplication::Run() {
  std::vector<TFormVariable> list = std::move(AutoCreateList());
  AutoCreateList().clear();
  if (!mainForm_) return;
  for (const TFormVariable& entry : list)
    if (entry.Get() != mainForm_) CreateForm(*entry.FormClass, entry.Assign);

  // A quit request taken in a box's loop during the creation (the error box of the
  // update at start) has closed the main window already: it is not shown again.
  if (terminated_) return;
  if (!Dispatch([this] { mainForm_->Show(); })) return;
  if (!terminated_) QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  // exit, not quit: quit would first ask every other window to close.
  QApplication::exit(0);
}

void TApplication::QuitRequested() {
  if (terminated_) return;  // a second signal while the loop winds down
  if (mainForm_)
    mainForm_->Close();
  else
    Terminate();
}
