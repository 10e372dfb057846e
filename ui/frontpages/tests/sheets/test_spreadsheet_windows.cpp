// The item properties editor's "Viewer" opens on a spreadsheet image whose
// file exists, and on no other item.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ZuviVeduvPageImage.h"
#include "ZuviVeduvRegistration.h"
#include "ZuviVeduvSpreadsheetWindows.h"

namespace {

TEST(SpreadsheetWindows, TheViewerOpensOnASpreadsheetWhoseFileExists) {
  RegisterFrontPagesClasses();
  QTemporaryDir dir;
  const QString book = dir.filePath(QStringLiteral("loads.ods"));
  {
    QFile f(book);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ZuviVeduvPageExcelImageClass sheet(nullptr), missing(nullptr);
  sheet.imageData.FileName.Assign(book);
  missing.imageData.FileName.Assign(dir.filePath(QStringLiteral("gone.ods")));
  ZuviVeduvPagePDFImageClass pdf(nullptr);
  pdf.imageData.FileName.Assign(book);
  EXPECT_TRUE(CanViewSpreadsheetOf(&sheet));
  EXPECT_FALSE(CanViewSpreadsheetOf(&missing));
  EXPECT_FALSE(CanViewSpreadsheetOf(&pdf));
  EXPECT_FALSE(CanViewSpreadsheetOf(nullptr));
}

}  // namespace
