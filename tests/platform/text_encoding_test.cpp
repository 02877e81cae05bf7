// Windows-1250 texts and their UTF-8 form at the platform boundary.
#include <gtest/gtest.h>

#include "platform/text_encoding.h"

using plat::Cp1250ToUtf8;
using plat::Utf8ToCp1250;

TEST(TextEncoding, PolishLettersRoundTrip) {
  const std::string utf8 = "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ";
  std::string cp = Utf8ToCp1250(utf8);
  EXPECT_EQ(cp.size(), 19u);
  EXPECT_EQ(cp, W("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"));
  EXPECT_EQ(static_cast<unsigned char>(cp[0]), 0xB9);  // ą
  EXPECT_EQ(static_cast<unsigned char>(cp[10]), 0xA5);  // Ą
  EXPECT_EQ(Cp1250ToUtf8(cp), utf8);
  // Every assigned byte survives the round trip.
  for (int b = 0x20; b < 0x100; ++b) {
    std::string one(1, char(b));
    std::string back = Utf8ToCp1250(Cp1250ToUtf8(one));
    if (Cp1250ToUtf8(one) != "?") {
      EXPECT_EQ(back, one) << b;
    }
  }
}

TEST(TextEncoding, WhatHasNoPlaceBecomesQuestionMark) {
  EXPECT_EQ(Utf8ToCp1250("a€b"), "a\x80" "b");
  EXPECT_EQ(Utf8ToCp1250("日本"), "??");
  EXPECT_EQ(Utf8ToCp1250("x\xC3"), "x?");  // a cut sequence
  EXPECT_EQ(Cp1250ToUtf8("\x81"), "?");      // unassigned byte
}
