// A standard form marked "Print to new PDF" on a job made as a user makes
// it: the job road over a database folder holding the default libraries
// and the front-page library with its "Certification" form; the form
// included in the job and marked, saved, opened again from its files, and
// the whole job printed to the suite's PDF file through the print window.
#include <gtest/gtest.h>

#include <QFile>

#include "DefaultFrontLibrary.h"
#include "PdfFileDialogReplacement.h"
#include "FormPrintTestSupport.h"
#include "PrintJobRoadTestSupport.h"
#include "VeskJob.h"
#include "VeskPDFDocument.h"
#include "VeskPrintReportsForm.h"

namespace {

class RoutedFormPrint : public PrintJobRoadTest {
 protected:
  void SetUp() override {
    PrintJobRoadTest::SetUp();
    ASSERT_EQ(CreateDefaultFrontLibraryFile(dataBase).size(), 1);
    CreateJob(QStringLiteral("Routed house"));
    ASSERT_TRUE(road->HasJob());
  }
  ZuviVeduvPageClass* Certification() const { return LibraryForm(*road->model(), QStringLiteral("Certification")); }
};

}  // namespace

// The form's own file is proposed in the job's folder under the form's
// name and holds the certification; with nothing else selected no main
// report is asked for.
TEST_F(RoutedFormPrint, ACertificationMarkedForANewPdfPrintsIntoItsOwnFileInTheJobsFolder) {
  ASSERT_TRUE(Certification()) << "the database's front-page library has its certification form";
  ASSERT_TRUE(IncludeInItsOwnPdf(*road->model(), settings.get(), QStringLiteral("Certification")));
  ASSERT_TRUE(road->SaveJob());
  MakeRoad();
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job"))) << Messages().join('|').toStdString();
  ASSERT_TRUE(Certification() && Certification()->printToNewPDF()) << "kept in the library file";

  QStringList captions;
  bool printed = false;
  SetVeskPrintReportsDialog([&](QWidget*, VeskObjectClass* job, VeskModelClass* model, VeskSystemDataClass* s) {
    TFormVeskPrintReports window(nullptr, fake.printer.get());
    window.InitialiseData(job, model, s);
    window.show();
    QCoreApplication::processEvents();
    s->reportSelect()->SelectAll(false);
    for (ReportTypeSet t : {rt_STD, rt_STDStandard}) s->reportSelect()->FindItemByType(t)->setSelected(true);
    window.RefreshStateIcons();
    const PdfFileDialogReplacement dialog([&](const QString& caption, const QString& proposed) {
      captions << caption;
      return proposed;
    });
    const TReportPrintOutcome outcome = window.PrintReports(false);
    printed = outcome.complete;
    EXPECT_EQ(dialog.proposedPath, jobs + QStringLiteral("Certification.pdf"));
    return outcome;
  });
  EXPECT_TRUE(PrintWholeJob(nullptr, *road).printed);
  EXPECT_TRUE(printed) << Messages().join('|').toStdString();
  EXPECT_EQ(captions, QStringList{QStringLiteral("Save STD form (Certification) to new PDF file.")});
  EXPECT_FALSE(QFile::exists(jobs + QStringLiteral("Routed house.pdf")));
  TVeskPDFDocument pdf;
  ASSERT_TRUE(pdf.LoadFromFile(jobs + QStringLiteral("Certification.pdf")));
  ASSERT_EQ(pdf.pageCount(), 1);
  const QString text = pdf.PageText(0).simplified();
  EXPECT_TRUE(text.contains(QStringLiteral("STRUCTURAL DESIGN CERTIFICATE"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Job: Routed house"))) << text.toStdString();
}
