/*
 * Checks ShortString from two sides, its text interface and its raw bytes. Image and FromImage
 * copy the whole object to and from a std::string, so a test can see what lies behind the text or
 * plant a length byte above the capacity. Both rest on the object being one length byte followed
 * by Capacity characters, with no padding.
 */
#include "ShortString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The storage image: the length byte, then the room.
template <std::size_t Capacity>
std::string Image(const ShortString<Capacity>& s) {
  return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

template <std::size_t Capacity>
ShortString<Capacity> FromImage(const std::string& image) {
  ShortString<Capacity> s;
  // Reads sizeof s bytes, so the image must hold Capacity + 1 of them: 71 for ShortString<70>.
  std::memcpy(&s, image.data(), sizeof s);
  return s;
}

TEST(ShortString, AssignCutsAtCapacity) {
  const std::string seventyOne = std::string(70, 'a') + "b";
  ShortString<70> s(seventyOne);
  EXPECT_EQ(s.Length(), 70u);
  EXPECT_EQ(s.Text(), std::string(70, 'a'));
  s.Assign("xyz");
  EXPECT_EQ(s.Text(), "xyz");
}

TEST(ShortString, AppendTakesOnlyWhatFits) {
  ShortString<255> line(std::string(250, '-'));
  // 250 + 8 is 3 over 255, so "abcde" goes in and "fgh" is dropped.
  line.Append("abcdefgh");
  EXPECT_EQ(line.Length(), 255u);
  EXPECT_EQ(line.Text(), std::string(250, '-') + "abcde");
  line.Append("more");
  EXPECT_EQ(line.Text(), std::string(250, '-') + "abcde");
}

TEST(ShortString, AppendToEmptyAndEightBitCharacters) {
  ShortString<10> s;
  EXPECT_TRUE(s.Empty());
  s.Append("caf\xE9");
  s.Append("\xFF");
  EXPECT_EQ(s.Text(), "caf\xE9\xFF");
}

TEST(ShortString, BytesBehindTheTextStayAsTheyLie) {
  ShortString<10> s("0123456789");
  s.Assign("ab");
  // The length byte is a literal of its own because "\x02ab" would take a and b as further hex
  // digits.
  EXPECT_EQ(Image(s), std::string("\x02") + "ab23456789");
  s.Append("X");
  EXPECT_EQ(Image(s), std::string("\x03") + "abX3456789");
}

TEST(ShortString, EqualityLooksAtTheTextOnly) {
  ShortString<10> shortenedLong("0123456789");
  shortenedLong.Assign("01");
  const ShortString<10> fresh("01");
  // Shows first that the bytes differ, so comparing whole objects could not pass the next line.
  EXPECT_NE(Image(shortenedLong), Image(fresh));
  EXPECT_TRUE(shortenedLong == fresh);
  EXPECT_FALSE(fresh == ShortString<10>("012"));
  EXPECT_FALSE(fresh == ShortString<10>("0"));
  EXPECT_FALSE(fresh == ShortString<10>("0X"));
  EXPECT_TRUE(ShortString<10>() == ShortString<10>(""));
}

TEST(ShortString, LengthByteAboveCapacityReadsAsFull) {
  std::string image(71, 'q');
  image[0] = static_cast<char>(0xFF);
  ShortString<70> s = FromImage<70>(image);
  EXPECT_EQ(s.Length(), 70u);
  EXPECT_EQ(s.Text(), std::string(70, 'q'));
  EXPECT_FALSE(s.Empty());
  s.Append("z");
  EXPECT_EQ(s.Text(), std::string(70, 'q'));
  EXPECT_TRUE(s == ShortString<70>(std::string(70, 'q')));
}

}  // namespace
