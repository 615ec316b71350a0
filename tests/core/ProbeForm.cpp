/*
 * Publishes the probe's menu field and its three handlers by name, which is how a form description
 * reaches them.
 */
#include "ProbeForm.h"

const TPublished& TF_Probe::Members() {
  static const TPublished published = Publish<TF_Probe>()
                                          .ZARN_FIELD(MainMenu1)
                                          .ZARN_METHOD(Created)
                                          .ZARN_METHOD(Closing)
                                          .ZARN_METHOD(Clicked)
                                          .Done();
  return published;
}
