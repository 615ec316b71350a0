// A form is built from the description stored under its class name. A class missing
// from the registry is reported in the error box and the window is built without it.
#pragma once

class TForm;

void LoadForm(TForm& form);
