// The class library's error box: a beep, then a modal box titled "Error" with
// one "~Ok" button.
#pragma once

#include <string>

void ErrorBox(const std::string& message);
