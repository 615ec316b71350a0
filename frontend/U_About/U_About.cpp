/*
 * Publishes the About box's controls and its one handler, and registers the box's class. The list
 * is built on the first call of Members and shared by later ones.
 */
#include "U_About.h"

#include "ClassRegistry.h"

TF_About* F_About = nullptr;

const TPublished& TF_About::Members() {
  static const TPublished published = Publish<TF_About>()
                                          .ZARN_FIELD(Panel1)
                                          .ZARN_FIELD(ProgramIcon)
                                          .ZARN_FIELD(OkButton)
                                          .ZARN_FIELD(Label1)
                                          .ZARN_FIELD(ProductName)
                                          .ZARN_FIELD(Version)
                                          .ZARN_FIELD(Copyright)
                                          .ZARN_FIELD(Comment)
                                          .ZARN_METHOD(F_AboutOnActivate)
                                          .Done();
  return published;
}

// The box shows the same whenever it becomes active: nothing to do.
void TF_About::F_AboutOnActivate(TObject*) {}

void U_About::Initialization() {
  // Covers the type of each published field besides the box itself; a control of a new type needs
  // its class added here.
  RegisterClasses<TF_About, TPanel, TImage, TBitBtn, TLabel>();
}
