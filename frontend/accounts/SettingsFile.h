// Loading the settings record from the settings file at start-up and saving it there
// at close. Neither reports anything.
//
// A settings file that existed at start-up but was not loaded (no load was asked for,
// or the file could not be opened), or that another program made during a run that
// asked for no load, is never rewritten: the record then holds only what this run set,
// and writing it would destroy the accounts stored in the file. After a load that read
// the file or found none, every close writes it, so that of two copies of the program
// in one directory the one that closes last has its record kept.
#pragma once

#include "Settings.h"

// In the working directory.
inline constexpr char kSettingsFileName[] = "zarn_frontend.cfg";

class SettingsFile {
 public:
  // Fills the record from the file as far as the file goes; the rest of the record
  // keeps its content. Nothing happens when there is no such file or it cannot be read.
  void Load(TSettings& settings);
  // Writes the record into the file when this object's load read it or found none,
  // when this object wrote it before, or when there is no file of that name.
  void Save(const TSettings& settings);

 private:
  bool fileIsOurs_ = false;
};

// The program's one settings file: `start` loads, the main window's close saves.
void LoadSettings(TSettings& settings);
void SaveSettings(const TSettings& settings);
