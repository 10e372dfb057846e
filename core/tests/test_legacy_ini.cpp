/*
 * Writes a small settings file into a temporary directory, opens it with TLegacyIniFile and checks
 * typed reads, defaults and section listing. The same open reader then fills a VeskObjectClass,
 * which shows text beyond ASCII arriving intact in an object. A second test points the reader at a
 * path that does not exist and expects defaults, not an error.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "QtPrinters.h"
#include "VeskLegacyIniFile.h"
#include "VeskObject.h"

namespace {

// Names repeat in another case on purpose. Of Copies=3 and copies=9 the first one counts, and
// [PRINTING] adds Extra to the keys of [Printing].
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
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("printing"), QStringLiteral("COPIES"), 0), 3);
  EXPECT_DOUBLE_EQ(ini.ReadReal(QStringLiteral("Printing"), QStringLiteral("Margin"), 0), 12.5);
  EXPECT_EQ(ini.ReadString(QStringLiteral("Printing"), QStringLiteral("Title"), QString()), QStringLiteral("  Quoted  "));
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("Printing"), QStringLiteral("Colour"), 0), 0x00FF00);
  // 12abc is not a number, so the default comes back and not the leading 12.
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("Printing"), QStringLiteral("Broken"), -1), -1);
  EXPECT_TRUE(ini.ReadBool(QStringLiteral("Printing"), QStringLiteral("Extra"), false));
  EXPECT_TRUE(ini.ReadBool(QStringLiteral("Printing"), QStringLiteral("Missing"), true));
  // A blank section or key answers the default without asking the file.
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("Printing"), QStringLiteral("  "), 42), 42);
  EXPECT_EQ(ini.ReadString(QString(), QStringLiteral("Copies"), QStringLiteral("d")), QStringLiteral("d"));
  QStringList keys;
  ini.ReadSection(QStringLiteral("PRINTING"), keys);
  EXPECT_EQ(keys, QStringList({"Copies", "Margin", "Title", "Colour", "Broken", "Extra"}));
  // keys still holds six names here; a blank section has to empty it.
  ini.ReadSection(QStringLiteral(" "), keys);
  EXPECT_TRUE(keys.isEmpty());

  VeskObjectClass wall(nullptr);
  wall.setNumber(3);
  wall.LoadFromIniFile(ini, QStringLiteral("Wall"));
  // The section that answers is [Wall3CSObjectClass]: the prefix Wall, then the number 3.
  EXPECT_EQ(wall.name(), QString::fromUtf8("Wall 3 ^ \xc3\xa9t\xc3\xa9"));  // single-byte Windows text
  EXPECT_EQ(wall.saveNumber(), 17);
}

TEST(LegacyIniTest, MissingFileReadsAsEmpty) {
  const TLegacyIniFile ini(QStringLiteral("/nonexistent/none.ini"));
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("B"), 5), 5);
  EXPECT_FALSE(ini.SectionExists(QStringLiteral("A")));
}

}  // namespace
