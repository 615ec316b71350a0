/*
 * Offers the command to the owner first and runs OnClick only if it is not taken.
 */
#include "FormCommand.h"

#include "TComponent.h"

void CarryOutChoice(TComponent& chosen, int command, const TNotifyEvent& onClick) {
  auto* target = dynamic_cast<TCommandTarget*>(chosen.Owner());
  if (target && target->CarryOutCommand && target->CarryOutCommand(command)) return;
  if (onClick) onClick(&chosen);
}
