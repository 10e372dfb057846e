/*
 * Checks a tagged binary stream format in both directions: the exact bytes ZEZWriter produces, and
 * the values ZEZReader makes of bytes built by hand or written by the writer. Written runs a
 * lambda on a writer over a memory buffer and returns the bytes; ReaderOf puts bytes behind a
 * fresh reader that the fixture keeps. Values carry no names, so reads have to come in the order
 * of the writes. Failing reads are expected to throw EReadError with an exact message, and
 * PipeBuffer repeats one such case on a device that cannot tell its length.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <limits>

#include "QtPrinters.h"
#include "VeskZEZStream.h"

namespace {

// Takes ints because a braced list of char would reject constants such as 0xFF as narrowing. The
// cast keeps the low eight bits, and zeros are appended like other bytes, which a C string literal
// could not offer without a length.
QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray b;
  for (int v : values) b.append(char(v));
  return b;
}

// The bytes are fetched while the writer is still in scope, so they must have reached the device
// by then. A writer that held data back until its destructor would fail the byte comparisons.
template <class Fn>
QByteArray Written(Fn write) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  ZEZWriter writer(buffer);
  write(writer);
  return buffer.data();
}

// A buffer that behaves like a pipe: its length is not known in advance.
class PipeBuffer : public QIODevice {
 public:
  explicit PipeBuffer(QByteArray data) : p_Data(std::move(data)) { open(QIODevice::ReadOnly); }
  // For a sequential device QIODevice::size() reports what is available now rather than a total,
  // so a stored length cannot be compared with the bytes remaining.
  bool isSequential() const override { return true; }

 protected:
  // Hands out what is left, up to maxSize: with 11 bytes remaining, a request for 100 copies 11.
  // After that it returns -1, which QIODevice takes as the end; 0 would mean that nothing has
  // arrived yet.
  qint64 readData(char* data, qint64 maxSize) override {
    const qint64 n = std::min<qint64>(maxSize, p_Data.size() - p_Offset);
    if (n <= 0) return -1;
    std::memcpy(data, p_Data.constData() + p_Offset, size_t(n));
    p_Offset += n;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray p_Data;
  qint64 p_Offset = 0;
};

// A reader over the bytes; the buffer lives as long as the fixture.
class ZEZStreamTest : public ::testing::Test {
 protected:
  // The buffer is closed first because QBuffer ignores setData while it is open. The returned
  // reference holds until the next call, which replaces the reader.
  ZEZReader& ReaderOf(const QByteArray& bytes) {
    buffer.close();
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    reader = std::make_unique<ZEZReader>(buffer);
    return *reader;
  }
  QBuffer buffer;
  // Declared after buffer so that it is destroyed before the device it was built on.
  std::unique_ptr<ZEZReader> reader;
};

// The first byte gives the kind, and numbers follow low byte first. Integers take the narrowest
// form that holds them: 127 fits kind 2, 128 needs kind 3 as 80 00, and 32768 needs kind 4.
TEST_F(ZEZStreamTest, ValuesAreWrittenInTheirTaggedForms) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QByteArray expected;
  };
  // Floats are 80-bit extended: eight mantissa bytes with an explicit leading one, then sign and
  // exponent. -2.5 is 1.25 times 2, so the mantissa ends in A0 and exponent 0x4000 plus the sign
  // gives 00 C0. Kind 18 counts UTF-16 units, kind 20 counts bytes: kN/m³ has five characters but
  // length 6.
  const Case cases[] = {
      {"127", Written([](ZEZWriter& w) { w.WriteInteger(127); }), Bytes({2, 0x7F})},
      {"-128", Written([](ZEZWriter& w) { w.WriteInteger(-128); }), Bytes({2, 0x80})},
      {"128", Written([](ZEZWriter& w) { w.WriteInteger(128); }), Bytes({3, 0x80, 0})},
      {"-32768", Written([](ZEZWriter& w) { w.WriteInteger(-32768); }), Bytes({3, 0x00, 0x80})},
      {"32768", Written([](ZEZWriter& w) { w.WriteInteger(32768); }), Bytes({4, 0, 0x80, 0, 0})},
      {"1.0", Written([](ZEZWriter& w) { w.WriteFloat(1.0); }), Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
      {"-2.5", Written([](ZEZWriter& w) { w.WriteFloat(-2.5); }), Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0})},
      {"0.0", Written([](ZEZWriter& w) { w.WriteFloat(0.0); }), Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"booleans", Written([](ZEZWriter& w) { w.WriteBoolean(true); w.WriteBoolean(false); }), Bytes({9, 8})},
      {"empty text", Written([](ZEZWriter& w) { w.WriteString(QString()); }), Bytes({0x12, 0, 0, 0, 0})},
      {"abc", Written([](ZEZWriter& w) { w.WriteString(QStringLiteral("abc")); }), Bytes({6, 3, 'a', 'b', 'c'})},
      {"kN/m3", Written([](ZEZWriter& w) { w.WriteDimensionUnits(TDimensionUnits::kNm3); }),
       Bytes({20, 6, 0, 0, 0, 'k', 'N', '/', 'm', 0xC2, 0xB3})},
      // Three UTF-8 bytes per character are not shorter than UTF-16.
      {"CJK", Written([](ZEZWriter& w) { w.WriteString(QString::fromUtf8("\xE6\x97\xA5")); }),
       Bytes({18, 1, 0, 0, 0, 0xE5, 0x65})},
      {"list", Written([](ZEZWriter& w) { w.WriteListBegin(); w.WriteChar(u'x'); w.WriteListEnd(); }),
       Bytes({1, 6, 1, 'x', 0})},
      {"variable", Written([](ZEZWriter& w) { w.WriteVariable(LAREA); }), Bytes({6, 5, 'L', 'A', 'R', 'E', 'A'})},
  };
  for (const Case& c : cases) EXPECT_EQ(c.bytes, c.expected) << c.what;
  // 256 is the first length that does not fit the single length byte of kind 6, so kind 12 with a
  // four-byte length takes over: 00 01 00 00.
  const QByteArray longText = Written([](ZEZWriter& w) { w.WriteString(QString(256, u'a')); });
  EXPECT_EQ(longText.left(5), Bytes({12, 0, 1, 0, 0}));
  EXPECT_EQ(longText.size(), 5 + 256);
}

TEST_F(ZEZStreamTest, AnOldDataFileReadsBackTheValuesWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("JOB.NBM"));
  // The smallest positive double is subnormal; a conversion that handled only normal exponents
  // would lose it.
  const double tiny = std::numeric_limits<double>::denorm_min();
  {
    // The end of this block destroys the writer and then closes the file, which flushes it before
    // the same path is opened for reading.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ZEZWriter w(file);
    w.WriteInteger(32);
    w.WriteInteger(-70000);
    w.WriteFloat(0.1);
    w.WriteFloat(-1.5e300);
    w.WriteFloat(tiny);
    w.WriteFloat(std::numeric_limits<double>::infinity());
    w.WriteBoolean(true);
    w.WriteString(QString::fromUtf8("Beam \xE2\x80\x93 B1 \xC3\xA9"));
    w.WriteString(QString(300, u'z'));
    w.WriteChar(u'Q');
    w.WriteString(QString());
    w.WriteVariable(SPN);
    w.WriteVariable(Zspare1);
    w.WriteVariable(SL2);
    w.WriteDimensionUnits(TDimensionUnits::m_2);
    w.WriteDimensionUnits(TDimensionUnits::Factor);
    w.WriteLoadUnits(TLoadUnits::kg_per_m2);
    w.WriteDateTime(45291.75);
    w.WriteInteger(2);  // a string list
    w.WriteString(QStringLiteral("first"));
    w.WriteString(QStringLiteral("second"));
    w.WriteInteger(0x00FF8040);  // a colour
    const std::uint8_t style = 0b0101;  // bold, underline
    // A bare byte with no kind in front. A tagged read at this point would take the value 5 for a
    // kind, so ReadFontStyle has to be the call that meets it.
    w.Write(&style, 1);
    w.WriteListBegin();
    w.WriteInteger(7);
    w.WriteListEnd();
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  ZEZReader r(file);
  EXPECT_EQ(r.ReadInteger(), 32);
  EXPECT_EQ(r.ReadInteger(), -70000);
  EXPECT_EQ(r.ReadFloat(), 0.1);
  EXPECT_EQ(r.ReadFloat(), -1.5e300);
  EXPECT_EQ(r.ReadFloat(), tiny);
  EXPECT_EQ(r.ReadFloat(), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(r.ReadBoolean());
  EXPECT_EQ(r.ReadString(), QString::fromUtf8("Beam \xE2\x80\x93 B1 \xC3\xA9"));
  EXPECT_EQ(r.ReadString(), QString(300, u'z'));
  EXPECT_EQ(r.ReadChar(), QChar(u'Q'));
  // This is the empty text written after Q: asked for as a character, it reads as a space.
  EXPECT_EQ(r.ReadChar(), QChar(u' '));
  EXPECT_EQ(r.ReadVariable(), SPN);
  EXPECT_EQ(r.ReadVariable(), Zspare1);
  EXPECT_EQ(r.ReadVariable(), SL2);
  EXPECT_EQ(r.ReadDimensionUnits(), TDimensionUnits::m_2);
  EXPECT_EQ(r.ReadDimensionUnits(), TDimensionUnits::Factor);
  EXPECT_EQ(r.ReadLoadUnits(), TLoadUnits::kg_per_m2);
  EXPECT_EQ(r.ReadDateTime(), 45291.75);
  QStringList list{QStringLiteral("stale")};
  // The list is stored as the count 2 followed by two texts. Reading must replace the stale entry,
  // not append to it.
  r.ReadStringList(list);
  EXPECT_EQ(list, QStringList({"first", "second"}));
  EXPECT_EQ(r.readTColor(), 0x00FF8040);
  EXPECT_EQ(r.ReadFontStyle(), 0b0101);
  r.ReadListBegin();
  // EndOfList looks ahead without consuming, since the 7 can still be read after it; the end mark
  // is left for ReadListEnd.
  EXPECT_FALSE(r.EndOfList());
  EXPECT_EQ(r.ReadInteger(), 7);
  EXPECT_TRUE(r.EndOfList());
  r.ReadListEnd();
  // Shows that the reads together consumed exactly what was written, with no byte left over.
  EXPECT_TRUE(file.atEnd());
}

TEST_F(ZEZStreamTest, ReadersAcceptTheOtherFormsOfOlderWriters) {
  // Floats written as doubles, 64-bit or small integers.
  ZEZReader& r = ReaderOf(Bytes({21, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 19, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                 3, 0x10, 0x27,
                                 // Single-byte Windows text, UTF-16 and UTF-8 texts.
                                 6, 3, 0x80, 0xE9, 0x96, 12, 2, 0, 0, 0, 'o', 'k', 18, 2, 0, 0, 0, 'h', 0, 'i', 0,
                                 20, 2, 0, 0, 0, 0xC3, 0xBC}));
  EXPECT_EQ(r.ReadFloat(), 1.5);
  // Kind 19 is a 64-bit integer, here eight FF bytes for -1. ReadFloat takes it, while ReadInteger
  // refuses the same kind in the error cases below.
  EXPECT_EQ(r.ReadFloat(), -1.0);
  EXPECT_EQ(r.ReadFloat(), 10000.0);
  // Bytes 80, E9 and 96 are €, é and an en dash in Windows-1252. Read as Latin-1, 80 and 96 would
  // be control characters.
  EXPECT_EQ(r.ReadString(), QString::fromUtf8("\xE2\x82\xAC\xC3\xA9\xE2\x80\x93"));
  EXPECT_EQ(r.ReadString(), QStringLiteral("ok"));
  EXPECT_EQ(r.ReadString(), QStringLiteral("hi"));
  EXPECT_EQ(r.ReadString(), QString::fromUtf8("\xC3\xBC"));
}

// Carriage return, line feed and tab are exempt from the control character check that refuses
// codes 0, 7 and 0x1B below.
TEST_F(ZEZStreamTest, ANoteKeepsItsLineBreaksAndTabs) {
  ZEZReader& r = ReaderOf(Bytes({6, 6, 'a', '\r', '\n', 'b', '\t', 'c'}));
  EXPECT_EQ(r.ReadString(), QStringLiteral("a\r\nb\tc"));
}

// A name without an exact match gives a default, not an error: lower-case spn becomes SL3, cm
// becomes mm_ and KN becomes kPa.
TEST_F(ZEZStreamTest, NamesAreMatchedExactlyWithTheirFallbacks) {
  auto text = [](const char* s) {
    return Written([&](ZEZWriter& w) { w.WriteString(QString::fromUtf8(s)); });
  };
  EXPECT_EQ(ReaderOf(text("spn")).ReadVariable(), SL3);
  EXPECT_EQ(ReaderOf(text("SPN")).ReadVariable(), SPN);
  EXPECT_EQ(ReaderOf(text("mm")).ReadDimensionUnits(), TDimensionUnits::mm_);
  EXPECT_EQ(ReaderOf(text("cm")).ReadDimensionUnits(), TDimensionUnits::mm_);
  EXPECT_EQ(ReaderOf(text("degrees")).ReadDimensionUnits(), TDimensionUnits::degrees);
  EXPECT_EQ(ReaderOf(text("KN")).ReadLoadUnits(), TLoadUnits::kPa);
  EXPECT_EQ(ReaderOf(text("kN")).ReadLoadUnits(), TLoadUnits::kN);
}

TEST_F(ZEZStreamTest, AValueOfAnotherKindOrACutStreamIsAReadError) {
  struct Case {
    const char* what;
    QByteArray bytes;
    std::function<void(ZEZReader&)> read;
    const char* message;
  };
  // Lengths are signed and low byte first, so FF FF FF 7F is 2147483647 and four FF bytes are -1.
  // As a UTF-16 count the former would mean 4294967294 bytes, more than a 32-bit int holds.
  // Positions in messages count characters from 1: in the UTF-16 case the escape is the second
  // character, although it starts at the third byte of the text.
  const Case cases[] = {
      {"text as integer", Bytes({6, 1, 'a'}), [](ZEZReader& r) { r.ReadInteger(); }, "Invalid property value"},
      {"64-bit as integer", Bytes({19, 1, 0, 0, 0, 0, 0, 0, 0}), [](ZEZReader& r) { r.ReadInteger(); },
       "Invalid property value"},
      {"integer as boolean", Bytes({2, 1}), [](ZEZReader& r) { r.ReadBoolean(); }, "Invalid property value"},
      {"boolean as text", Bytes({9}), [](ZEZReader& r) { r.ReadString(); }, "Invalid property value"},
      {"boolean as float", Bytes({8}), [](ZEZReader& r) { r.ReadFloat(); }, "Invalid property value"},
      {"no list", Bytes({2, 1}), [](ZEZReader& r) { r.ReadListBegin(); }, "Invalid property value"},
      {"empty stream", QByteArray(), [](ZEZReader& r) { r.ReadInteger(); }, "Stream read error"},
      {"cut integer", Bytes({4, 1, 2}), [](ZEZReader& r) { r.ReadInteger(); }, "Stream read error"},
      {"cut extended", Bytes({5, 0, 0, 0}), [](ZEZReader& r) { r.ReadFloat(); }, "Stream read error"},
      {"cut text", Bytes({6, 5, 'a', 'b'}), [](ZEZReader& r) { r.ReadString(); }, "Stream read error"},
      // Damaged lengths fail before anything is allocated for them.
      {"huge length", Bytes({12, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}), [](ZEZReader& r) { r.ReadString(); },
       "Stream read error"},
      {"negative length", Bytes({20, 0xFF, 0xFF, 0xFF, 0xFF}), [](ZEZReader& r) { r.ReadString(); },
       "Stream read error"},
      {"huge UTF-16 count", Bytes({18, 0xFF, 0xFF, 0xFF, 0x7F}), [](ZEZReader& r) { r.ReadString(); },
       "Stream read error"},
      {"font style at end", QByteArray(), [](ZEZReader& r) { r.ReadFontStyle(); }, "Stream read error"},
      // A zero or other control character in a stored text (a mark's name, a note).
      {"zero in a text", Bytes({6, 3, 'B', 0, '1'}), [](ZEZReader& r) { r.ReadString(); },
       "the text holds a control character (U+0000) at position 2"},
      {"escape in a UTF-16 text", Bytes({18, 2, 0, 0, 0, 'B', 0, 0x1B, 0}), [](ZEZReader& r) { r.ReadString(); },
       "the text holds a control character (U+001B) at position 2"},
      {"control character in a list", Bytes({2, 1, 6, 1, 0x07}),
       [](ZEZReader& r) {
         QStringList list;
         r.ReadStringList(list);
       },
       "the text holds a control character (U+0007) at position 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.read(ReaderOf(c.bytes));
      // Reached only when the read did not throw. ADD_FAILURE, unlike FAIL, lets the remaining
      // cases run.
      ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.message(), QString::fromLatin1(c.message));
    }
  }
}

// The second text claims 2147483647 bytes and two follow. With no device length to compare
// against, the shortage shows only when the data runs out, yet the error must be the same as for a
// buffer.
TEST_F(ZEZStreamTest, APipeIsReadAsFarAsItGoes) {
  PipeBuffer pipe(Bytes({6, 2, 'o', 'k', 12, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'}));
  ZEZReader r(pipe);
  EXPECT_EQ(r.ReadString(), QStringLiteral("ok"));
  try {
    r.ReadString();
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Stream read error"));
  }
}

}  // namespace
