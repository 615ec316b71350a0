#include "SettingsFile.h"

#include "RecordFile.h"

namespace {

SettingsFile& ProgramSettingsFile() {
  static SettingsFile file;
  return file;
}

}  // namespace

void SettingsFile::Load(TSettings& settings) {
  // Without a file at the load no stored account can be lost: the close writes the
  // file, also when another copy made it meanwhile (the last to close wins).
  const bool absent = !FileExists(kSettingsFileName);
  fileIsOurs_ = ReadRecordFile(kSettingsFileName, &settings, sizeof settings) || absent;
}

void SettingsFile::Save(const TSettings& settings) {
  if (!fileIsOurs_ && FileExists(kSettingsFileName)) return;
  if (WriteRecordFile(kSettingsFileName, &settings, sizeof settings)) fileIsOurs_ = true;
}

void LoadSettings(TSettings& settings) {
  ProgramSettingsFile().Load(settings);
}
void SaveSettings(const TSettings& settings) {
  ProgramSettingsFile().Save(settings);
}
