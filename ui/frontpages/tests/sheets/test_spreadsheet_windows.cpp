// The item properties editor's "Viewer" opens on a spreadsheet image whose
// file exists, and on no other item; its "Editor" on any spreadsheet image,
// the picture made again only after "Close the editor"; the windows' entry
// is registered with the other file editors.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ModalCloser.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskFileEditorLaunchers.h"
#include "VeskMessages.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvExcelImageEditor.h"
#include "ZuviVeduvFileEditorOpeners.h"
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

TEST(SpreadsheetWindows, TheEditorOpensOnAnySpreadsheetImageAndOnlyItsCloseCommandAnswersOK) {
  WidgetTestApp();
  RegisterFrontPagesClasses();
  VeskHeadlessMessages().clear();
  QTemporaryDir dir;
  ZuviVeduvPageExcelImageClass sheet(nullptr);
  sheet.imageData.FileName.Assign(dir.filePath(QStringLiteral("new.xlsx")));
  ZuviVeduvPagePDFImageClass pdf(nullptr);
  EXPECT_TRUE(CanEditSpreadsheetOf(&sheet));  // no file yet: the editor makes one
  EXPECT_FALSE(CanEditSpreadsheetOf(&pdf));
  EXPECT_FALSE(CanEditSpreadsheetOf(nullptr));
  TFormVeskBaseEmptyEditor owner;
  QString shown;
  WhenDialogAppears<TFormZuviVeduvExcelImageEditor>([&shown](TFormZuviVeduvExcelImageEditor* e) {
    shown = e->fileName;
    e->reject();
  });
  EXPECT_FALSE(EditSpreadsheetOf(&owner, &sheet));
  EXPECT_EQ(shown, sheet.fileName());
  WhenDialogAppears<TFormZuviVeduvExcelImageEditor>(
      [](TFormZuviVeduvExcelImageEditor* e) { e->ActionExit->trigger(); });
  EXPECT_TRUE(EditSpreadsheetOf(&owner, &sheet));
  EXPECT_FALSE(EditSpreadsheetOf(&owner, &pdf));
  EXPECT_FALSE(owner.hasDimmer());
  SetVeskFileEditor(VeskFileEditorKind::Spreadsheet, {});
  RegisterFrontFileEditors();
  EXPECT_TRUE(HasVeskFileEditor(VeskFileEditorKind::Spreadsheet));
}

}  // namespace
