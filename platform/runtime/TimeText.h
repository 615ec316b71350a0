// The time of day as text, in the user's long time format.
#pragma once

#include <string>

// Takes the time format from the user's locale settings (LC_TIME); called once at
// start-up. Until it is called the format is the "C" one, HH:MM:SS.
void InitRuntimeLocale();

// The current local time of day in the long time format (strftime's "%X"), as Latin-1
// text; a character outside Latin-1 reads '?'.
std::string LongTimeText();
