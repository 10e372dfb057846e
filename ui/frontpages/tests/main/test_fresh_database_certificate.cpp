// A first front page on a fresh database: the first start of a new HOME
// wrote the front-page library with its certification form; in the front
// window the user ticks two codes and the form, enters a document to
// certify and one used, picks the certifier and the date, and prints the
// front pages to PDF. The PDF carries all of it, and so does the job saved
// and opened again from its files.
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "FreshDatabaseTestSupport.h"
#include "FrontLibraryTestSupport.h"
#include "ModuleTestSupport.h"
#include "MouseChoices.h"
#include "PdfFileDialogReplacement.h"
#include "VeskCellGrid.h"
#include "VeskClientData.h"
#include "VeskJob.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModuleLauncher.h"
#include "VeskPDFDocument.h"
#include "VeskPrinters.h"
#include "VeskSelectDate.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvCode.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvInputEditor.h"
#include "ZuviVeduvMain.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvRegistration.h"

namespace {

class FreshDatabaseCertificate : public fresh_database_test::OnFreshDatabase<module_test::ModuleFixture> {
 protected:
  void SetUp() override {
    // Registered before the job is made: the job's front model takes the
    // database's library.
    RegisterFrontPagesClasses();
    OnFreshDatabase::SetUp();
    Settings()->setApplicationName(QStringLiteral("ZUVIveduv"));
    Settings()->systemData.ValidateJobFiles = false;
    Settings()->systemData.DoSpellCheck = false;
    Settings()->systemData.ConfirmToDelete = false;
    VeskUserDataClass* designer = collection->CreateAndAddUserData();
    designer->setName(QStringLiteral("Designer"));
    designer->setQualification(QStringLiteral("BE (Civil)"));
    designer->setRegNumber(QStringLiteral("RPEQ 12345"));
    VeskModuleUndoController().Clear();
    VeskHeadlessMessages().clear();
  }
  void TearDown() override {
    RegisterModuleWindow(QStringLiteral("ZUVIveduv"), nullptr);
    VeskModuleUndoController().Clear();
    OnFreshDatabase::TearDown();
  }
  ZuviVeduvModelClass* Front() const {
    return dynamic_cast<ZuviVeduvModelClass*>(road->model()->moduleModel(jm_Front));
  }
  static void ClickCheck(TVeskCellGrid* grid, int column, const QString& name) {
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->CellText(row, column) == name) {
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
        return;
      }
    ADD_FAILURE() << "no row " << name.toStdString();
  }
  // Everything the PDF's pages say, on one line.
  static QString PdfText(const QString& file, int* pages) {
    TVeskPDFDocument pdf;
    if (!pdf.LoadFromFile(file)) return QString();
    *pages = pdf.pageCount();
    QString text;
    const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
    for (int i = 0; i < pdf.pageCount(); ++i) {
      text += pdf.PageText(i) + u' ';
      if (!shots.isEmpty())
        pdf.RenderPage(i, 96).save(shots + QStringLiteral("/front_certificate_%1_page%2.png")
                                               .arg(QFileInfo(file).baseName())
                                               .arg(i + 1));
    }
    return text.simplified();
  }
  static void ExpectCertification(const QString& text) {
    for (const char* part :
         {"STRUCTURAL DESIGN CERTIFICATE", "Job: Launch", "Building surveyor: City Council",
          "AS 1720.1:2010 : Timber structures - Design methods",
          "AS/NZS 1170.2:2011 : Structural design actions - Wind actions", "Structural drawings",
          "Ref: S-01 to S-05", "Date: 12/03/2026", "Geotechnical report", "Ref : G-7", "Certified by: Designer",
          "Qualifications: BE (Civil)", "Registration number: RPEQ 12345", "Date of certification: 24/12/2026"})
      EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
    // Every date in the job's date format: the print date of the
    // computations' row as the dates typed, never day or month unpadded.
    EXPECT_TRUE(text.contains(QStringLiteral("Date: ") + DateToText(VeskToday()))) << text.toStdString();
    const QRegularExpression unpadded(QStringLiteral("(^|[^0-9])([0-9]/[0-9]{1,2}|[0-9]{1,2}/[0-9])/[0-9]{4}"));
    EXPECT_FALSE(text.contains(unpadded)) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("AS 3600"))) << "a code not ticked";
    EXPECT_FALSE(text.contains(QStringLiteral("$("))) << "a variable left unfilled";
  }
};

TEST_F(FreshDatabaseCertificate, AFirstFrontPagePrintsTheCodesDocumentsAndCertifier) {
  ASSERT_EQ(Settings()->dataBaseSystemPath(), freshDataBase);
  ZuviVeduvModelClass* front = Front();
  ASSERT_TRUE(front && front->library());
  ASSERT_TRUE(front->library()->GetPageByName(QStringLiteral("Certification"))) << "the first start wrote no form";
  // The surveyor comes from the job's details.
  road->job()->buildingSurveyor()->setName(QStringLiteral("City Council"));
  road->model()->setCurrentModel(front);
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("Front.pdf"));
  const PdfFileDialogReplacement dialog(pdf);

  RegisterZuviVeduvWindow();
  bool printed = false;
  module_test::WhenModuleWindowShown<TFormZuviVeduvMain>([&](TFormZuviVeduvMain& w) {
    TFrameZuviVeduvInputEditor& e = *w.frontEditor();
    EXPECT_EQ(e.ebBuildingSurveyor->text(), QStringLiteral("City Council"));
    ClickCheck(e.grid(FrontGrid::Codes), 2, QStringLiteral("AS 1720.1:2010"));
    ClickCheck(e.grid(FrontGrid::Codes), 2, QStringLiteral("AS/NZS 1170.2:2011"));
    ClickCheck(e.grid(FrontGrid::Forms), 2, QStringLiteral("Certification"));
    TVeskCellGrid* cert = e.grid(FrontGrid::DocumentsCert);
    e.addButton(FrontGrid::DocumentsCert)->click();
    TypeIntoGridCell(cert, 0, 1, QStringLiteral("Structural drawings"));
    TypeIntoGridCell(cert, 0, 2, QStringLiteral("S-01 to S-05"));
    // Typed without the leading zero, as a user may.
    TypeIntoGridCell(cert, 0, 3, QStringLiteral("12/3/2026"));
    TVeskCellGrid* used = e.grid(FrontGrid::DocumentsUsed);
    e.addButton(FrontGrid::DocumentsUsed)->click();
    TypeIntoGridCell(used, 0, 1, QStringLiteral("Geotechnical report"));
    TypeIntoGridCell(used, 0, 2, QStringLiteral("G-7"));
    EXPECT_TRUE(ChooseByMouse(e.cbCertifiedBy, QStringLiteral("Designer"))) << "on the first click";
    e.runDialog = [](QDialog& d) {
      dynamic_cast<TFormVeskSelectDate&>(d).currentDate = QDateToDateTime(QDate(2026, 12, 24));
      return int(QDialog::Accepted);
    };
    e.btnCertificationDate->click();
    QCoreApplication::processEvents();
    SaveReviewShot(&w, "front_fresh_database_certificate");
    w.UpdateFrontMenuItems();
    QAction* toPdf = w.FrontAction(QStringLiteral("ActionPrintFrontPagesToPDF"));
    EXPECT_TRUE(toPdf && toPdf->isEnabled());
    if (toPdf && toPdf->isEnabled()) {
      toPdf->trigger();
      printed = true;
    }
    // Closing keeps the work: the job is saved.
    VeskHeadlessMessages().queueResult(mrYes);
    w.close();
  });
  launcher->show();
  RunModule(*launcher, QStringLiteral("ZUVIveduv"));
  ASSERT_TRUE(printed);
  EXPECT_EQ(dialog.asked, 1);
  int pages = 0;
  const QString text = PdfText(pdf, &pages);
  EXPECT_EQ(pages, 1);
  ExpectCertification(text);

  // Saved with the job and opened again from its files: the same page.
  road->FreeJob();
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
  front = Front();
  ASSERT_TRUE(front);
  ASSERT_EQ(front->numberOfPages(), 1);
  EXPECT_EQ(front->numberOfCodes(), 2);
  EXPECT_EQ(front->numberOfDocumentsCert(), 1);
  EXPECT_EQ(front->certifiedBy(), QStringLiteral("Designer"));
  // The certification date is not kept in the file: the day of opening.
  front->setCertificationDate(QDateToDateTime(QDate(2026, 12, 24)));
  road->model()->setCurrentModel(front);
  const QString again = dir.filePath(QStringLiteral("Again.pdf"));
  const PdfFileDialogReplacement second(again);
  TFormZuviVeduvMain window;
  window.CrashJobDir = work;
  Hand(window);
  window.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(module_test::WaitShownAndCalculated(window));
  VeskHeadlessMessages().clear();  // the reminder of the date set since opening
  window.UpdateFrontMenuItems();
  window.FrontAction(QStringLiteral("ActionPrintFrontPagesToPDF"))->trigger();
  EXPECT_EQ(VeskHeadlessMessages().count(), 0) << VeskHeadlessMessages().dialogs().join(u'|').toStdString();
  ExpectCertification(PdfText(again, &pages));
  window.CloseDown = true;
}

}  // namespace
