/*
 * Checks that note text with typed, escaped and bare line breaks turns into the @& attribute form
 * and back, by comparing whole strings.
 */
#include <gtest/gtest.h>

#include "VeskNoteLineBreaks.h"

TEST(NoteLineBreaks, EncodeForAttributes) {
  const struct {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"first\r\nsecond", "first@&second@&"},
      {"first#13#10#13#10second", "first@&second@&"},  // the blank part is dropped
      {"first#13#10  #13#10second#13#10", "first@&second@&"},
      {"first\rsecond\nstill second", "first@&second\nstill second@&"},
      {"first\r\n\r\nthird", "first@&@&third@&"},  // typed lines keep their blank ones
      {"one line", "one line"},
      {"", ""},
  };
  // Text without a break gets no @& at all, while text with one ends its last part in @& too.
  for (const auto& c : cases)
    EXPECT_EQ(EncodeNoteLineBreaks(QString::fromUtf8(c.text)), QString::fromUtf8(c.encoded)) << c.text;
}

TEST(NoteLineBreaks, DecodeAndShow) {
  EXPECT_EQ(DecodeNoteLineBreaks(QStringLiteral("a@&b@&")), QStringLiteral("a#13#10b#13#10"));
  EXPECT_EQ(NoteLineBreaksToCRLF(QStringLiteral("a#13#10b#13#10")), QStringLiteral("a\r\nb\r\n"));
  // The trailing @& survives the round trip without being doubled.
  EXPECT_EQ(EncodeNoteLineBreaks(DecodeNoteLineBreaks(QStringLiteral("a@&b@&"))), QStringLiteral("a@&b@&"));
}
