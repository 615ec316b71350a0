// Buttons and menu items are chosen the same way: each carries either a command for
// the form that owns it (the close command) or an OnClick handler. The chosen
// component knows its owner only as a target of commands, so the controls never
// reach up to the form that holds them.
#pragma once

#include <functional>

#include "Events.h"

class TComponent;

// What takes the commands of the components it owns: a form, which says how.
struct TCommandTarget {
  // Carries out a command; false when the target knows no such command.
  std::function<bool(int command)> CarryOutCommand;
};

// A choice by the user: the command goes to the owner of `chosen`; when the owner
// knows no such command (or there is none), OnClick runs.
void CarryOutChoice(TComponent& chosen, int command, const TNotifyEvent& onClick);
