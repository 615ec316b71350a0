/*
 * Passes the form, its description and ErrorBox on to LoadComponent.
 */
#include "LoadForm.h"

#include "ErrorBox.h"
#include "FormDescription.h"
#include "FormLoader.h"
#include "TForm.h"

void LoadForm(TForm& form) {
  LoadComponent(form, FindDescription(form.ClassType().ClassName), ErrorBox);
}
