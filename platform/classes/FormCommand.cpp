#include "FormCommand.h"

#include "TForm.h"

void CarryOutChoice(TComponent& chosen, int command, const TNotifyEvent& onClick) {
  auto* form = dynamic_cast<TForm*>(chosen.Owner());
  if (form && form->HandleCommand(command)) return;
  if (onClick) onClick(&chosen);
}
