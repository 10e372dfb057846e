#pragma once
// A job on the job road printed through the print window: reports and front
// pages registered, a database folder with the default libraries, the
// suite's own PDF file as the PDF printer and one office printer.
#include <QTreeWidget>

#include "../../../reports/tests/ReportsTestSupport.h"
#include "DefaultMaterialData.h"
#include "JobRoadTestSupport.h"
#include "PdfFileDialogReplacement.h"
#include "VeskCommonBaseModel.h"
#include "VeskJobModules.h"
#include "VeskMember.h"
#include "VeskMessages.h"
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

// The whole job through the print window into pdf, every mark of every
// module chosen for the computations, on the suite's PDF printer beside an
// office printer: its pages' texts; Outcome, what the window's print told.
inline QStringList PrintWholeJobToPdf(VeskJobRoadClass& road, VeskSystemDataClass& settings, const QString& pdf,
                                      TReportPrintOutcome* outcome = nullptr) {
  for (VeskJobModuleSet module : JobModuleReadOrder)
    if (VeskCommonBaseModelClass* m = road.model()->moduleModel(module))
      for (int i = 1; i <= m->numberOfMembers(); ++i) m->GetMember(i)->setPrintToComps(true);
  settings.reportSelect()->SetDefaults();
  settings.setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  reports_test::FakePrinter fake;
  fake.system->printers = {{QStringLiteral("Office laser")}};
  fake.system->defaultName = QStringLiteral("Office laser");
  bool printed = false;
  EXPECT_TRUE(PrintWholeJobSelectingAll(road, fake.printer.get(), pdf, &printed, outcome));
  EXPECT_TRUE(printed);
  return reports_test::ReadPdf(pdf).texts;
}

// The second start of the program: the job "Job" the first start saved
// in folder's "jobs", on its own database folder, opened on the road.
inline bool OpenSavedJob(VeskJobRoadClass& road, VeskSystemDataClass& settings, const QString& folder) {
  road.FreeJob();
  settings.setDataBaseSystemPath(folder + QStringLiteral("/database/"));
  settings.SetLastFileData(folder + QStringLiteral("/jobs/"), QStringLiteral("Job"));
  const bool opened = road.OpenJob(folder + QStringLiteral("/jobs/"), QStringLiteral("Job"));
  QStringList said;
  for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) said << r.Text;
  EXPECT_TRUE(opened) << said.join(u'|').toStdString();
  return opened;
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
