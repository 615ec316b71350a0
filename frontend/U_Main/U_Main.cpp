#include "U_Main.h"

#include "ClassRegistry.h"

TF_Main* F_Main = nullptr;
TSettings Settings;
bool ConfigLoaded = false;
std::uint16_t TimerTicks = 0;
ShortString<255> StartIP;
ShortString<255> LastIP;
std::int16_t SelectedRow = 0;

const TClass TF_Main::Class = {"TF_Main", &TForm::Class, &CreateInstance<TF_Main>,
                               &TF_Main::Members};

const TPublished& TF_Main::Members() {
  static const TPublished published =
      Publish<TF_Main>()
          .Field("Stg_Account", &TF_Main::Stg_Account)
          .Field("Cb_Host_1", &TF_Main::Cb_Host_1)
          .Field("Cb_Host_2", &TF_Main::Cb_Host_2)
          .Field("Cb_Host_3", &TF_Main::Cb_Host_3)
          .Field("Cb_Host_4", &TF_Main::Cb_Host_4)
          .Field("Cb_Host_5", &TF_Main::Cb_Host_5)
          .Field("Cb_Host_6", &TF_Main::Cb_Host_6)
          .Field("Cb_Host_7", &TF_Main::Cb_Host_7)
          .Field("Cb_Host_8", &TF_Main::Cb_Host_8)
          .Field("Cb_Host_9", &TF_Main::Cb_Host_9)
          .Field("Cb_Host_10", &TF_Main::Cb_Host_10)
          .Field("L_Update", &TF_Main::L_Update)
          .Field("B_Stop", &TF_Main::B_Stop)
          .Field("B_Start", &TF_Main::B_Start)
          .Field("Sp_Intervall", &TF_Main::Sp_Intervall)
          .Field("tcp", &TF_Main::tcp)
          .Field("Timer", &TF_Main::Timer)
          .Field("MainMenu1", &TF_Main::MainMenu1)
          .Field("M_Exit", &TF_Main::M_Exit)
          .Field("M_About", &TF_Main::M_About)
          .Field("CB_UpdateStart", &TF_Main::CB_UpdateStart)
          .Method("Timer_Start", &TF_Main::Timer_Start)
          .Method("About", &TF_Main::About)
          .Method("Timer_Stop", &TF_Main::Timer_Stop)
          .Method("start_update", &TF_Main::start_update)
          .Method("RELOAD", &TF_Main::RELOAD)
          .Method("Account_Configuration", &TF_Main::Account_Configuration)
          .Method("ende", &TF_Main::ende)
          .Method("start", &TF_Main::start)
          .Done();
  return published;
}

TCheckBox* TF_Main::AccountBox(int account) const {
  TCheckBox* const boxes[kAccountCount] = {Cb_Host_1, Cb_Host_2, Cb_Host_3, Cb_Host_4, Cb_Host_5,
                                           Cb_Host_6, Cb_Host_7, Cb_Host_8, Cb_Host_9, Cb_Host_10};
  return boxes[account - 1];
}

void U_Main::Initialization() {
  RegisterClasses({&TF_Main::Class, &TStringGrid::Class, &TCheckBox::Class, &TLabel::Class,
                   &TTCP::Class, &TTimer::Class, &TButton::Class, &TSpinEdit::Class,
                   &TMainMenu::Class, &TMenuItem::Class});
}
