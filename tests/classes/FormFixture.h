// A form of the main window's client size, to put one control at a time on it the
// way the form loader does, and to show it on the screen.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "TForm.h"

class FormFixture : public ::testing::Test {
 public:
  // Also for the cases of a table, which place the control they are about.
  template <class C>
  C* Place(int left, int bottom, int width, int height) {
    auto* control = new C(form_.get());
    control->SetParent(form_.get());
    control->SetLeft(left);
    control->SetBottom(bottom);
    control->SetWidth(width);
    control->SetHeight(height);
    return control;
  }

 protected:
  FormFixture() : form_(std::make_unique<TForm>(nullptr)) {
    form_->SetClientWidth(565);
    form_->SetClientHeight(319);
  }

  // Shown, exposed and active, so that painting and key input reach the controls.
  bool ShowForm() {
    form_->Show();
    return QTest::qWaitForWindowExposed(form_->Widget()) &&
           QTest::qWaitForWindowActive(form_->Widget());
  }

  std::unique_ptr<TForm> form_;
};
