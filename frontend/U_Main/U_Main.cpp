/*
 * Holds the main window's published list, its class registration and the variables its handlers
 * share. StartUp.cpp fills the settings and the start address, the configuration dialog edits the
 * account that SelectedRow names, and CloseHandler.cpp saves the record. The variables live
 * outside the window object, so the dialog's handlers reach them without going through F_Main.
 */
#include "U_Main.h"

#include "ClassRegistry.h"

// The dialog's OK tests this for null before it calls RELOAD.
TF_Main* F_Main = nullptr;
// All zero until `start` loads it, so without zarn.conf no update runs at start.
TSettings Settings;
// While this is false, RELOAD and Update_Account return without doing anything.
bool ConfigLoaded = false;
std::uint16_t TimerTicks = 0;
ShortString<255> StartIP;
ShortString<255> LastIP;
// Zero names no account: row 0 holds the headings, and the dialog then neither loads nor stores.
std::int16_t SelectedRow = 0;

const TPublished& TF_Main::Members() {
  static const TPublished published = Publish<TF_Main>()
                                          .ZARN_FIELD(Stg_Account)
                                          .ZARN_FIELD(Cb_Host_1)
                                          .ZARN_FIELD(Cb_Host_2)
                                          .ZARN_FIELD(Cb_Host_3)
                                          .ZARN_FIELD(Cb_Host_4)
                                          .ZARN_FIELD(Cb_Host_5)
                                          .ZARN_FIELD(Cb_Host_6)
                                          .ZARN_FIELD(Cb_Host_7)
                                          .ZARN_FIELD(Cb_Host_8)
                                          .ZARN_FIELD(Cb_Host_9)
                                          .ZARN_FIELD(Cb_Host_10)
                                          .ZARN_FIELD(L_Update)
                                          .ZARN_FIELD(B_Stop)
                                          .ZARN_FIELD(B_Start)
                                          .ZARN_FIELD(Sp_Intervall)
                                          .ZARN_FIELD(tcp)
                                          .ZARN_FIELD(Timer)
                                          .ZARN_FIELD(MainMenu1)
                                          .ZARN_FIELD(M_Exit)
                                          .ZARN_FIELD(M_About)
                                          .ZARN_FIELD(CB_UpdateStart)
                                          .ZARN_METHOD(Timer_Start)
                                          .ZARN_METHOD(About)
                                          .ZARN_METHOD(Timer_Stop)
                                          .ZARN_METHOD(start_update)
                                          .ZARN_METHOD(RELOAD)
                                          .ZARN_METHOD(Account_Configuration)
                                          .ZARN_METHOD(ende)
                                          .ZARN_METHOD(start)
                                          .Done();
  return published;
}

TCheckBox* TF_Main::AccountBox(int account) const {
  // Puts the ten separate fields in order, so that handlers can loop over the accounts. The array
  // is filled anew on each call, since the fields are null at construction and set later.
  TCheckBox* const boxes[kAccountCount] = {Cb_Host_1, Cb_Host_2, Cb_Host_3, Cb_Host_4, Cb_Host_5,
                                           Cb_Host_6, Cb_Host_7, Cb_Host_8, Cb_Host_9, Cb_Host_10};
  // Accounts count from 1, the array from 0: account 1 gives boxes[0], Cb_Host_1. The number is
  // not checked, so callers must keep to 1 to 10.
  return boxes[account - 1];
}

void U_Main::Initialization() {
  // Names the window and each type among its published fields, the timer and the TTCP object
  // included.
  RegisterClasses<TF_Main, TStringGrid, TCheckBox, TLabel, TTCP, TTimer, TButton, TSpinEdit,
                  TMainMenu, TMenuItem>();
}
