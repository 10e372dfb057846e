// The files of a default member model: one file-name component inside its
// folder, never a path that leaves it.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "VeskCompMemberModelFiles.h"

// The table pairs each name with whether it may form a file; blank names and the lone dot names
// are refused just like names with separators or a drive.
TEST(CompMemberModelFilesTest, ANameMakesAFileOnlyInsideItsFolder) {
  QTemporaryDir dir;
  const QString folder = dir.path();
  const struct {
    const char* name;
    bool inside;
  } rows[] = {
      {"B1", true},         {"Lintel 2.4", true}, {"../B1", false}, {"..", false},       {".", false},
      {"", false},          {"  ", false},        {"a/b", false},   {"..\\x", false},    {"/etc/passwd", false},
      {"C:\\Temp\\x", false},
  };
  for (const auto& row : rows) {
    // An empty path is how a refusal shows, so the row's flag is compared with whether anything
    // came back.
    const QString path = CompFileInFolder(folder, QLatin1String(row.name), QStringLiteral(".3NBM"));
    EXPECT_EQ(!path.isEmpty(), row.inside) << row.name;
    // The parent must be the folder itself, so a file in a subfolder would fail too.
    if (row.inside) EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(folder).absolutePath()) << row.name;
  }
  EXPECT_EQ(CompFileInFolder(folder, QStringLiteral("B1"), QStringLiteral(".bmp")),
            QDir(folder).absolutePath() + QStringLiteral("/B1.bmp"));
  // Only the tail is compared, down to its closing slash.
  EXPECT_TRUE(CompDefaultModelsFolder(folder, true).endsWith(QStringLiteral("VeskCompDefaultModels/NewZealand/")));
  EXPECT_TRUE(CompDefaultModelsFolder(folder, false).endsWith(QStringLiteral("VeskCompDefaultModels/Australia/")));
}
