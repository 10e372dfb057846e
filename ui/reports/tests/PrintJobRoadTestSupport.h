#pragma once
// A job on the job road printed through the print window: reports and front
// pages registered, a database folder with the default libraries, the
// suite's own PDF file as the PDF printer and one office printer.
#include "../../../reports/tests/ReportsTestSupport.h"
#include "DefaultMaterialData.h"
#include "JobRoadTestSupport.h"
#include "VeskModulePrinting.h"
#include "VeskReportSelection.h"
#include "VeskReportsRegistration.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvRegistration.h"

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
