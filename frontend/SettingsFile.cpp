/*
 * Loads and saves the settings through one shared object, whose flag carries over from load to
 * save: an existing file that did not load is not overwritten.
 */
#include "SettingsFile.h"

#include "RecordFile.h"

namespace {

SettingsFile& ProgramSettingsFile() {
  static SettingsFile file;
  return file;
}

}  // namespace

void SettingsFile::Load(TSettings& settings) {
  fileIsOurs_ = ReadRecordFile(kSettingsFileName, &settings, sizeof settings);
}

void SettingsFile::Save(const TSettings& settings) {
  // A missing file also leaves the flag false, hence the second test: the first save may create
  // it.
  if (!fileIsOurs_ && FileExists(kSettingsFileName)) return;
  if (WriteRecordFile(kSettingsFileName, &settings, sizeof settings)) fileIsOurs_ = true;
}

void LoadSettings(TSettings& settings) {
  ProgramSettingsFile().Load(settings);
}
void SaveSettings(const TSettings& settings) {
  ProgramSettingsFile().Save(settings);
}
