// The settings file's format, against a file written by hand (fixture.hex).
#include "SettingsFile.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Reads the hand-written hex text: byte pairs, "HH*N" for a run of N bytes HH, and
// comments from "#" to the end of the line.
std::string BytesFromHexText(const std::string& path) {
  std::ifstream in(path);
  std::string bytes;
  std::string line;
  while (std::getline(in, line)) {
    // Without a '#', find gives npos and substr keeps the whole line.
    std::istringstream tokens(line.substr(0, line.find('#')));
    std::string token;
    while (tokens >> token) {
      const std::size_t star = token.find('*');
      // "62*70" gives 70 bytes of 0x62, a plain "62" gives one. For a token without a star,
      // substr(0, npos) below is the whole token, and stoul throws on text that does not start as
      // a number.
      const std::size_t count = star == std::string::npos ? 1 : std::stoul(token.substr(star + 1));
      bytes.append(count, static_cast<char>(std::stoul(token.substr(0, star), nullptr, 16)));
    }
  }
  return bytes;
}

class SettingsFixture : public InTempDir {
 protected:
  void SetUp() override {
    image_ = BytesFromHexText(ZARN_SETTINGS_FIXTURE);
    // A fixture that cannot be opened reads as no bytes and stops here; a fatal failure in SetUp
    // also keeps the test body from running.
    ASSERT_EQ(image_.size(), sizeof(TSettings));
    WriteFileBytes(kSettingsFileName, image_);
  }
  std::string image_;
};

TEST_F(SettingsFixture, LoadReadsEveryField) {
  TSettings settings;
  SettingsFile file;
  file.Load(settings);

  const TAccount& first = settings.Accounts[0];
  // The load keeps the raw byte 2 and does not turn it into 1; any non-zero byte counts as set.
  EXPECT_EQ(first.Active, 2);
  EXPECT_TRUE(IsSet(first.Active));
  EXPECT_EQ(first.Host.Text(), "home.example.org");
  EXPECT_EQ(first.Reserved, 0x7E);
  EXPECT_EQ(first.MxHost.Text(), "mx.example.org");
  EXPECT_TRUE(IsSet(first.BackMx));
  EXPECT_EQ(first.ProxyServ.Text(), "proxy.local");
  EXPECT_EQ(first.ProxyPort.Get(), 80);
  EXPECT_TRUE(IsSet(first.Debug));
  EXPECT_FALSE(IsSet(first.Static));

  const TAccount& second = settings.Accounts[1];
  EXPECT_FALSE(IsSet(second.Active));
  // 70 characters fill the room to its end, so a wrong field size would shift everything read
  // after it.
  EXPECT_EQ(second.Host.Text(), std::string(70, 'b'));
  EXPECT_EQ(second.Reserved, 0);
  EXPECT_TRUE(second.MxHost.Empty());
  EXPECT_FALSE(IsSet(second.BackMx));
  EXPECT_EQ(second.ProxyServ.Text(), std::string(70, 'x'));
  // The port is a signed 16-bit number, so the bytes FF FF read as -1.
  EXPECT_EQ(second.ProxyPort.Get(), -1);
  EXPECT_FALSE(IsSet(second.Debug));
  EXPECT_TRUE(IsSet(second.Static));

  for (int n = 2; n < 9; ++n) {
    EXPECT_FALSE(IsSet(settings.Accounts[n].Active)) << n;
    EXPECT_TRUE(settings.Accounts[n].Host.Empty()) << n;
  }

  const TAccount& last = settings.Accounts[9];
  EXPECT_TRUE(IsSet(last.Active));
  EXPECT_EQ(last.Host.Text(), "a10");
  EXPECT_TRUE(last.MxHost.Empty());
  EXPECT_TRUE(last.ProxyServ.Empty());
  EXPECT_EQ(last.ProxyPort.Get(), 5000);
  EXPECT_TRUE(IsSet(last.Debug));
  EXPECT_TRUE(IsSet(last.Static));

  EXPECT_EQ(settings.ScanInterval, 60);
  EXPECT_TRUE(IsSet(settings.UpdateAtStart));
  EXPECT_EQ(settings.WinBottom.Get(), 300);
  EXPECT_EQ(settings.WinLeft.Get(), -8);
}

// Comparing whole images also covers what the field checks above cannot see, such as the bytes
// behind a string's length.
TEST_F(SettingsFixture, SaveWritesTheLoadedImageBackUnchanged) {
  TSettings settings;
  SettingsFile file;
  file.Load(settings);
  std::remove(kSettingsFileName);  // the save must write the file anew
  file.Save(settings);
  EXPECT_EQ(ReadFileBytes(kSettingsFileName), image_);
}

// What the main window's close stores lands at its offset, integers low byte first.
TEST(SettingsImage, FieldsSetByTheProgramLandAtTheirOffsets) {
  TempWorkingDir dir;
  TSettings settings;
  // IsSet turns 2 into true and AsByte stores it as 1, hence expected[0] = 1 below.
  settings.Accounts[0].Active = AsByte(IsSet(2));
  settings.Accounts[9].Host.Assign("a10");
  settings.Accounts[9].ProxyPort.Set(5000);
  settings.ScanInterval = 60;
  settings.WinBottom.Set(300);
  settings.WinLeft.Set(-8);
  SettingsFile file;
  // Nothing was loaded, but the directory holds no file of that name, so the save may write one.
  file.Save(settings);

  std::string expected(2206, '\0');
  expected[0] = 1;
  // An account takes 220 bytes, so the tenth starts at 9 * 220 = 1980, with Host one byte in,
  // behind Active. The length byte is a literal of its own because "\x03a10" would read the
  // following hex digits as part of the escape.
  expected.replace(1980 + 1, 4,
                   "\x03"
                   "a10");
  // 5000 is 0x1388, stored as 88 13.
  expected.replace(1980 + 216, 2, "\x88\x13");
  // The ten accounts end at 2200 = 0x898, where ScanInterval lies.
  expected[0x898] = 60;
  // Offset 0x899 stays zero for UpdateAtStart. 300 is 0x012C, stored as 2C 01, and -8 is 0xFFF8,
  // stored as F8 FF; they end at 2206, the size of the record.
  expected.replace(0x89A, 4, "\x2C\x01\xF8\xFF");
  EXPECT_EQ(ReadFileBytes(kSettingsFileName), expected);
}

}  // namespace
