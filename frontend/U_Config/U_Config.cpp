#include "U_Config.h"

#include "ClassRegistry.h"

TF_Config* F_Config = nullptr;

const TClass TF_Config::Class = {"TF_Config", &TForm::Class, &CreateInstance<TF_Config>,
                                 &TF_Config::Members};

const TPublished& TF_Config::Members() {
  static const TPublished published = Publish<TF_Config>()
                                          .Field("Btn_Ok", &TF_Config::Btn_Ok)
                                          .Field("Btn_Cancle", &TF_Config::Btn_Cancle)
                                          .Field("GroupBox1", &TF_Config::GroupBox1)
                                          .Field("E_Host1", &TF_Config::E_Host1)
                                          .Field("L_Host1", &TF_Config::L_Host1)
                                          .Field("E_MxHost1", &TF_Config::E_MxHost1)
                                          .Field("Label1", &TF_Config::Label1)
                                          .Field("Chb_BackMX1", &TF_Config::Chb_BackMX1)
                                          .Field("Label2", &TF_Config::Label2)
                                          .Field("Label3", &TF_Config::Label3)
                                          .Field("E_Proxyserv1", &TF_Config::E_Proxyserv1)
                                          .Field("Label4", &TF_Config::Label4)
                                          .Field("Label5", &TF_Config::Label5)
                                          .Field("Label6", &TF_Config::Label6)
                                          .Field("Chb_Debug1", &TF_Config::Chb_Debug1)
                                          .Field("Label7", &TF_Config::Label7)
                                          .Field("Chb_Static1", &TF_Config::Chb_Static1)
                                          .Field("Sp_Port", &TF_Config::Sp_Port)
                                          .Method("Ok", &TF_Config::Ok)
                                          .Method("stop", &TF_Config::stop)
                                          .Method("Start", &TF_Config::Start)
                                          .Method("Cancle", &TF_Config::Cancle)
                                          .Done();
  return published;
}

void U_Config::Initialization() {
  RegisterClasses({&TF_Config::Class, &TBitBtn::Class, &TGroupBox::Class, &TEdit::Class,
                   &TLabel::Class, &TCheckBox::Class, &TSpinEdit::Class});
}
