// Builds a form from the description stored under its class name: creates each
// component through the class registry, sets its properties, binds the form's
// fields and event handlers by name.
//
// A class missing from the registry is reported in the error box and the form is
// built without that component. Anything else the description names that does not
// exist (a property, a handler, a field of the wrong class) throws EFormLoadError.
#pragma once

class TForm;

void LoadForm(TForm& form);
