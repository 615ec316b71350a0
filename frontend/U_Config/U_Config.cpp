/*
 * Publishes the configuration dialog's controls and its four handlers, and registers the dialog's
 * class with those of its controls. The handlers' bodies are in ConfigHandlers.cpp, which reaches
 * the controls through the fields listed here.
 */
#include "U_Config.h"

#include "ClassRegistry.h"

// Starts as null; InitializeProgram passes this variable to RegisterFormVariable before the unit's
// classes are registered.
TF_Config* F_Config = nullptr;

const TPublished& TF_Config::Members() {
  // Built once, on the first call. A control or handler added to the class must be added here too,
  // or the published list lacks it.
  static const TPublished published = Publish<TF_Config>()
                                          .ZARN_FIELD(Btn_Ok)
                                          .ZARN_FIELD(Btn_Cancle)
                                          .ZARN_FIELD(GroupBox1)
                                          .ZARN_FIELD(E_Host1)
                                          .ZARN_FIELD(L_Host1)
                                          .ZARN_FIELD(E_MxHost1)
                                          .ZARN_FIELD(Label1)
                                          .ZARN_FIELD(Chb_BackMX1)
                                          .ZARN_FIELD(Label2)
                                          .ZARN_FIELD(Label3)
                                          .ZARN_FIELD(E_Proxyserv1)
                                          .ZARN_FIELD(Label4)
                                          .ZARN_FIELD(Label5)
                                          .ZARN_FIELD(Label6)
                                          .ZARN_FIELD(Chb_Debug1)
                                          .ZARN_FIELD(Label7)
                                          .ZARN_FIELD(Chb_Static1)
                                          .ZARN_FIELD(Sp_Port)
                                          .ZARN_METHOD(Ok)
                                          .ZARN_METHOD(stop)
                                          .ZARN_METHOD(Start)
                                          .ZARN_METHOD(Cancle)
                                          .Done();
  return published;
}

void U_Config::Initialization() {
  // One entry for each type among the published fields, however many controls share it: four check
  // boxes would still need one TCheckBox.
  RegisterClasses<TF_Config, TBitBtn, TGroupBox, TEdit, TLabel, TCheckBox, TSpinEdit>();
}
