#pragma once
// A job on the job road printed through the print window: reports and front
// pages registered, a database folder with the default libraries, the
// suite's own PDF file as the PDF printer and one office printer.
#include <QTreeWidget>

#include "../../../reports/tests/ReportsTestSupport.h"
#include "DefaultMaterialData.h"
#include "JobRoadTestSupport.h"
#include "PdfFileDialogReplacement.h"
#include "VeskModulePrinting.h"
#include "VeskPrintReportsForm.h"
#include "VeskReportSelection.h"
#include "VeskReportsRegistration.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvRegistration.h"

// The print window on the job as the suite opens it, shown, with "Select
// all" clicked.
inline void ShowSelectingAll(TFormVeskPrintReports& form, VeskObjectClass* job, VeskModelClass* model,
                             VeskSystemDataClass* settings) {
  form.InitialiseData(job, model, settings);
  form.show();
  QCoreApplication::processEvents();
  form.tvItemsToPrint->setCurrentItem(form.tvItemsToPrint->topLevelItem(0));
  form.btnSelectAllReports->click();
  form.RefreshStateIcons();
}
// The suite's print of the whole job with the print window as a user drives
// it: "Select all" and "Print to PDF" into the file, on that printer. What
// the suite's print returned; Printed, whether the window printed; Outcome,
// what the window's print told.
inline bool PrintWholeJobSelectingAll(VeskJobRoadClass& road, TPrinter* printer, const QString& pdf,
                                      bool* printed = nullptr, TReportPrintOutcome* outcome = nullptr) {
  TReportPrintOutcome told;
  SetVeskPrintReportsDialog([&](QWidget*, VeskObjectClass* job, VeskModelClass* model, VeskSystemDataClass* s) {
    TFormVeskPrintReports form(nullptr, printer);
    ShowSelectingAll(form, job, model, s);
    const PdfFileDialogReplacement dialog(pdf);
    told = form.PrintReports(false);
    return told;
  });
  const bool whole = PrintWholeJob(nullptr, road).windowOpened;
  SetVeskPrintReportsDialog({});
  if (printed) *printed = told.printed;
  if (outcome) *outcome = told;
  return whole;
}

class PrintJobRoadTest : public road_test::JobRoadTest {
 protected:
  static void SetUpTestSuite() {
    RegisterReportsClasses();
    RegisterFrontPagesClasses();
  }
  // Before the job is made.
  void SetUp() override {
    WidgetTestApp();
    JobRoadTest::SetUp();
    CreateDefaultLibraryFiles(dataBase);
    settings->reportSelect()->SetDefaults();
    settings->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
    fake.system->printers = {{QStringLiteral("Office laser")}};
    fake.system->defaultName = QStringLiteral("Office laser");
  }
  void TearDown() override {
    SetVeskPrintReportsDialog({});
    JobRoadTest::TearDown();
  }

  reports_test::FakePrinter fake;
};
