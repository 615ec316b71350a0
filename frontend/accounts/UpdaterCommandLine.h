// The updater's command line for one account.
#pragma once

#include "Settings.h"
#include "ShortString.h"

// "--host " and the host, then each option whose field is set, in a fixed order; cut
// at 255 characters.
ShortString<255> UpdaterCommandLine(const TAccount& account);
