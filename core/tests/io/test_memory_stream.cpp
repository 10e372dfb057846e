#include <gtest/gtest.h>

#include "VeskStream.h"

namespace {

QByteArray StreamBytesOf(std::initializer_list<int> values) {
  QByteArray b;
  for (int v : values) b.append(char(v));
  return b;
}

void WriteStreamBytes(VeskMemoryStream& s, std::initializer_list<int> values) {
  const QByteArray b = StreamBytesOf(values);
  s.Write(b.constData(), b.size());
}

// A stream keeps room after what it wrote; its size and its bytes are what
// was written, however the writes went.
TEST(MemoryStream, SizeAndBytesAreWhatWasWritten) {
  VeskMemoryStream s;
  EXPECT_EQ(s.size(), 0);
  EXPECT_TRUE(s.data().isEmpty());
  for (int i = 0; i < 1000; ++i) s.WriteInt32(i);
  EXPECT_EQ(s.size(), 4000);
  EXPECT_EQ(s.data().size(), 4000);
  s.Seek(8);
  s.WriteInt32(-1);  // over what is there
  EXPECT_EQ(s.size(), 4000);
  EXPECT_EQ(s.position(), 12);
  s.Seek(0);
  EXPECT_EQ(s.ReadInt32(), 0);
  EXPECT_EQ(s.ReadInt32(), 1);
  EXPECT_EQ(s.ReadInt32(), -1);
  EXPECT_EQ(s.ReadInt32(), 3);
  s.Seek(3996);
  EXPECT_EQ(s.ReadInt32(), 999);
  EXPECT_THROW(s.ReadInt32(), EReadError);  // the room is not there to read
  EXPECT_THROW(s.Peek(3999, nullptr, 2), EReadError);
  EXPECT_THROW(s.BytesAt(4000, 1), EReadError);
  s.Seek(1 << 20);
  EXPECT_EQ(s.position(), 4000);
}

TEST(MemoryStream, WritesAfterTheBytesWereHandedOutCarryOn) {
  VeskMemoryStream s;
  WriteStreamBytes(s, {1, 2, 3});
  const QByteArray first = s.data();
  EXPECT_EQ(first, StreamBytesOf({1, 2, 3}));
  WriteStreamBytes(s, {4, 5});
  EXPECT_EQ(s.data(), StreamBytesOf({1, 2, 3, 4, 5}));
  EXPECT_EQ(first, StreamBytesOf({1, 2, 3}));  // a copy taken before stays as it was
  s.Reserve(10000);
  EXPECT_EQ(s.size(), 5);
  WriteStreamBytes(s, {6});
  EXPECT_EQ(s.data(), StreamBytesOf({1, 2, 3, 4, 5, 6}));
}

// A stream made from bytes reads them from the start and writes on after
// them, whatever was done to the bytes taken from another stream.
TEST(MemoryStream, AStreamMadeFromBytesReadsThemAndWritesOn) {
  const struct {
    const char* what;
    void (*change)(QByteArray&);
    QByteArray expected;
  } cases[] = {
      {"cut", [](QByteArray& b) { b.chop(2); }, StreamBytesOf({1, 2})},
      {"grown", [](QByteArray& b) { b.append(char(9)); }, StreamBytesOf({1, 2, 3, 4, 9})},
      {"replaced", [](QByteArray& b) { b = StreamBytesOf({7}); }, StreamBytesOf({7})},
      {"changed in place", [](QByteArray& b) { b[0] = char(8); }, StreamBytesOf({8, 2, 3, 4})},
  };
  for (const auto& c : cases) {
    VeskMemoryStream written;
    for (int i = 0; i < 64; ++i) WriteStreamBytes(written, {1, 2, 3, 4});  // room beyond what is written
    QByteArray bytes = written.data().first(4);
    c.change(bytes);
    VeskMemoryStream s(bytes);
    EXPECT_EQ(s.size(), c.expected.size()) << c.what;
    EXPECT_EQ(s.position(), 0) << c.what;
    s.Seek(s.size());
    WriteStreamBytes(s, {5});
    QByteArray expected = c.expected;
    expected.append(char(5));
    EXPECT_EQ(s.data(), expected) << c.what;
    s.Seek(0);
    QByteArray read(expected.size(), '\0');
    s.Read(read.data(), read.size());
    EXPECT_EQ(read, expected) << c.what;
  }
}

// Bytes cut short read short, and a stream made from them grows from there.
TEST(MemoryStream, BytesCutShortReadShort) {
  VeskMemoryStream written;
  for (int i = 0; i < 5; ++i) written.WriteInt32(i);
  VeskMemoryStream s(written.data().first(written.size() - 2));
  EXPECT_EQ(s.size(), 18);
  s.Seek(16);
  EXPECT_THROW(s.ReadInt32(), EReadError);
  s.Reserve(100);
  EXPECT_EQ(s.size(), 18);
  s.Seek(18);
  WriteStreamBytes(s, {7});
  EXPECT_EQ(s.size(), 19);
  EXPECT_EQ(s.data().size(), 19);
}

TEST(MemoryStream, CopiesAreIndependentAndClearEmpties) {
  VeskMemoryStream a;
  WriteStreamBytes(a, {1, 2});
  VeskMemoryStream b = a;
  WriteStreamBytes(b, {3});
  EXPECT_EQ(a.data(), StreamBytesOf({1, 2}));
  EXPECT_EQ(b.data(), StreamBytesOf({1, 2, 3}));
  b.Seek(0);
  WriteStreamBytes(b, {9});
  EXPECT_EQ(a.data(), StreamBytesOf({1, 2}));
  EXPECT_EQ(b.data(), StreamBytesOf({9, 2, 3}));
  b.Clear();
  EXPECT_EQ(b.size(), 0);
  EXPECT_EQ(b.position(), 0);
  WriteStreamBytes(b, {4});
  EXPECT_EQ(b.data(), StreamBytesOf({4}));
}

}  // namespace
