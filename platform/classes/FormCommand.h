// Buttons and menu items are chosen the same way: each carries either a command for
// the form that owns it (the close command) or an OnClick handler.
#pragma once

#include "Events.h"

class TComponent;

// A choice by the user: the command goes to the form that owns `chosen`; when that form
// knows no such command (or there is none), OnClick runs.
void CarryOutChoice(TComponent& chosen, int command, const TNotifyEvent& onClick);
