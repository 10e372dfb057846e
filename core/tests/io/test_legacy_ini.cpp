/*
 * Drives TLegacyIniFile against files in temporary folders and checks both the values it answers
 * and the exact bytes it leaves on disk. The read tests load one fixed text; the write tests put
 * bytes in place, change them through the object and compare the file as a whole, so an unwanted
 * change anywhere in it shows. ReadAll and WriteAll move raw bytes without the class under test,
 * which keeps its decoding out of the comparison. Failed writes have to raise EFileWriteError and
 * leave what was there.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "UnderFilePermissions.h"
#include "VeskExceptions.h"

#include "QtPrinters.h"
#include "VeskLegacyIniFile.h"
#include "VeskObject.h"

namespace {

// The section Printing comes twice in different case and its key Copies twice, so the text settles
// which one wins. \xe9 is a single byte and not valid UTF-8 here.
const char* kIni =
    "; old settings\r\n"
    "[Printing]\r\n"
    "Copies=3\r\n"
    "Margin = 12,5\r\n"
    "Title=\"  Quoted  \"\r\n"
    "Colour=0x00FF00\r\n"
    "Broken=12abc\r\n"
    "copies=9\r\n"
    "[Wall3CSObjectClass]\r\n"
    "Name=Wall 3 ^ \xe9t\xe9\r\n"
    "SaveNumber=17\r\n"
    "[PRINTING]\r\n"
    "Extra=1\r\n";

TEST(LegacyIniTest, WindowsIniRules) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Vesksys.sys"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(kIni);
  f.close();
  const TLegacyIniFile ini(path);
  // The first of two equal keys wins: Copies=3 is answered, not the later copies=9.
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("printing"), QStringLiteral("COPIES"), 0), 3);
  EXPECT_DOUBLE_EQ(ini.ReadReal(QStringLiteral("Printing"), QStringLiteral("Margin"), 0), 12.5);
  EXPECT_EQ(ini.ReadString(QStringLiteral("Printing"), QStringLiteral("Title"), QString()), QStringLiteral("  Quoted  "));
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("Printing"), QStringLiteral("Colour"), 0), 0x00FF00);
  // 12abc is refused as a whole instead of being read as 12, so the default -1 comes back.
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("Printing"), QStringLiteral("Broken"), -1), -1);
  // Extra stands under the second heading, [PRINTING], which is read as part of the first.
  EXPECT_TRUE(ini.ReadBool(QStringLiteral("Printing"), QStringLiteral("Extra"), false));
  EXPECT_TRUE(ini.ReadBool(QStringLiteral("Printing"), QStringLiteral("Missing"), true));
  // A blank section or key answers the default without asking the file.
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("Printing"), QStringLiteral("  "), 42), 42);
  EXPECT_EQ(ini.ReadString(QString(), QStringLiteral("Copies"), QStringLiteral("d")), QStringLiteral("d"));
  QStringList keys;
  ini.ReadSection(QStringLiteral("PRINTING"), keys);
  EXPECT_EQ(keys, QStringList({"Copies", "Margin", "Title", "Colour", "Broken", "Extra"}));
  // The list still holds six names here, so an empty result shows that the call clears it.
  ini.ReadSection(QStringLiteral(" "), keys);
  EXPECT_TRUE(keys.isEmpty());

  VeskObjectClass wall(nullptr);
  // The number has to be set before loading: prefix Wall and number 3 lead to the section
  // Wall3CSObjectClass.
  wall.setNumber(3);
  wall.LoadFromIniFile(ini, QStringLiteral("Wall"));
  EXPECT_EQ(wall.name(), QString::fromUtf8("Wall 3 ^ \xc3\xa9t\xc3\xa9"));  // single-byte Windows text
  EXPECT_EQ(wall.saveNumber(), 17);
}

TEST(LegacyIniTest, MissingFileReadsAsEmpty) {
  const TLegacyIniFile ini(QStringLiteral("/nonexistent/none.ini"));
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("B"), 5), 5);
  EXPECT_FALSE(ini.SectionExists(QStringLiteral("A")));
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Writes follow the Windows ini rules: sections and keys matched without
// case, the file's spelling kept, a new key after the last key of its
// section, a new section at the end, comments and other sections untouched,
// lines ending CR LF.
TEST(LegacyIniTest, WritesChangeOneValueAndKeepTheRest) {
  const QByteArray before =
      "; lock of job 12\r\n"
      "[Lock]\r\n"
      "User=anne\r\n"
      "\r\n"
      "[Other]\r\n"
      "; keep me\r\n"
      "Value=1\r\n";
  // A line break in a value is stored as one space, CR LF counting as one, so the bracketed text
  // stays part of User and opens no section.
  const struct {
    const char* what;
    std::function<void(TLegacyIniFile&)> write;
    QByteArray after;
  } cases[] = {
      {"replace without case", [](TLegacyIniFile& i) { i.WriteString("LOCK", "user", "bob"); },
       "; lock of job 12\r\n[Lock]\r\nUser=bob\r\n\r\n[Other]\r\n; keep me\r\nValue=1\r\n"},
      {"new key after the last key", [](TLegacyIniFile& i) { i.WriteInteger("lock", "Count", -7); },
       "; lock of job 12\r\n[Lock]\r\nUser=anne\r\nCount=-7\r\n\r\n[Other]\r\n; keep me\r\nValue=1\r\n"},
      {"new section at the end", [](TLegacyIniFile& i) { i.WriteBool("Flags", "Open", true); },
       "; lock of job 12\r\n[Lock]\r\nUser=anne\r\n\r\n[Other]\r\n; keep me\r\nValue=1\r\n[Flags]\r\nOpen=1\r\n"},
      {"false as 0", [](TLegacyIniFile& i) { i.WriteBool("Other", "Value", false); },
       "; lock of job 12\r\n[Lock]\r\nUser=anne\r\n\r\n[Other]\r\n; keep me\r\nValue=0\r\n"},
      {"line breaks add no keys", [](TLegacyIniFile& i) { i.WriteString("Lock", "User", "x\r\n[Evil]\nKey=1"); },
       "; lock of job 12\r\n[Lock]\r\nUser=x [Evil] Key=1\r\n\r\n[Other]\r\n; keep me\r\nValue=1\r\n"},
      {"blank key writes nothing", [](TLegacyIniFile& i) { i.WriteString("Lock", "  ", "x"); }, before},
  };
  for (const auto& c : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.lck"));
    WriteAll(path, before);
    TLegacyIniFile ini(path);
    c.write(ini);
    EXPECT_EQ(ReadAll(path), c.after) << c.what;
    // A second object reads the value from disk, so the writer's own view must agree with what it
    // saved.
    EXPECT_EQ(TLegacyIniFile(path).ReadString("Lock", "User", ""), ini.ReadString("Lock", "User", "")) << c.what;
  }
}

TEST(LegacyIniTest, WritesCreateTheFileReadItAfreshAndKeepItsEncoding) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("new.ini"));
  TLegacyIniFile ini(path);
  ini.WriteString("Job", "Name", "Shed");
  EXPECT_EQ(ReadAll(path), QByteArray("[Job]\r\nName=Shed\r\n"));
  EXPECT_EQ(ini.ReadString("job", "name", ""), QStringLiteral("Shed"));

  // Another writer's change since this one read the file survives.
  TLegacyIniFile other(path);
  // ini last saw the file without Number; its next write has to read the file again, or Number=4
  // would be lost.
  other.WriteInteger("Job", "Number", 4);
  ini.WriteString("Job", "Name", QString::fromUtf8("Caf\xc3\xa9"));
  EXPECT_EQ(ReadAll(path), QByteArray("[Job]\r\nName=Caf\xe9\r\nNumber=4\r\n"));  // code page 1252
  EXPECT_EQ(ini.ReadInteger("Job", "Number", 0), 4);

  const QString marked = dir.filePath(QStringLiteral("marked.ini"));
  WriteAll(marked, "\xEF\xBB\xBF[A]\r\nB=\xc3\xa9\r\n");
  TLegacyIniFile utf8(marked);
  // The byte order mark makes the file UTF-8, so the euro sign is written as three bytes and the
  // mark stays in front.
  utf8.WriteString("A", "C", QString::fromUtf8("\xe2\x82\xac"));
  EXPECT_EQ(ReadAll(marked), QByteArray("\xEF\xBB\xBF[A]\r\nB=\xc3\xa9\r\nC=\xe2\x82\xac\r\n"));
}

TEST(LegacyIniTest, AFailedWriteRaisesAndLeavesTheFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("locked.ini"));
  WriteAll(path, "[A]\r\nB=1\r\n");
  TLegacyIniFile ini(path);
  // A folder in the way of the file cannot be replaced, whatever the rights.
  TLegacyIniFile blocked(dir.filePath(QStringLiteral("folder")));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
  EXPECT_THROW(blocked.WriteString("A", "B", "2"), EFileWriteError);
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());

  // Without write permission on the folder no entry can be added or swapped in it, though the file
  // keeps its own rights.
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
  UnderFilePermissions([&] {
    // Shows that the permissions bind this process before the throw is expected; a failed
    // assertion leaves only the lambda.
    ASSERT_FALSE(QFileInfo(dir.path()).isWritable());
    EXPECT_THROW(ini.WriteString("A", "B", "2"), EFileWriteError);
  });
  // The right to write is given back so that QTemporaryDir can delete the folder's contents.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(ReadAll(path), QByteArray("[A]\r\nB=1\r\n"));
}

}  // namespace
