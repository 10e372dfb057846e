/*
 * Assembles a whole report run for a test and prints it to a PDF file in a temporary folder. The
 * constructor ties settings, summary, a measuring canvas and the fake printer together; AddItem
 * then fills the selection tree and PrintObjects supplies the drawers that Print calls. Items and
 * drawers must therefore be in place before Print, whose run only points at this fixture's members
 * and must not outlive it.
 */
#include "ReportsTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

#include "VeskDrawText.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"
#include "VeskReportsRegistration.h"

namespace reports_test {

ReportRunFixture::ReportRunFixture() {
  EnsureGuiApplication();
  RegisterReportsClasses();
  // The service installed before is kept so that the destructor can put it back; otherwise a
  // pointer to the destroyed member would stay installed.
  p_Messages = InstallVeskMessageService(&messages);
  summary.SetDefaults();
  screen.SetDevice(&screenImage);
  fake.printer->SetPDFFileName(PdfPath());
  auto& sd = settings.systemData;
  sd.PrintPageNumbers = true;
  sd.ShowBorder = true;
}

ReportRunFixture::~ReportRunFixture() {
  InstallVeskMessageService(p_Messages);
  // The printed report for a person to look at.
  const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
  // Null outside a running test. The copy is made in the destructor's body because the temporary
  // folder, a member, still exists there.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!shots.isEmpty() && test && QFile::exists(PdfPath()))
    QFile::copy(PdfPath(), shots + u'/' + QString::fromLatin1(test->name()) + QStringLiteral(".pdf"));
}

QString ReportRunFixture::PdfPath() const { return dir.filePath(QStringLiteral("report.pdf")); }

VeskReportSelectItemClass* ReportRunFixture::AddItem(ReportTypeSet group, ReportTypeSet type, const QString& name) {
  VeskReportSelectClass* select = settings.reportSelect();
  VeskReportSelectItemClass* heading = select->FindItemByType(group);
  if (!heading) heading = select->CreateAndAddSelectItem(QStringLiteral("App"), ReportTypeName(group), group);
  heading->setActiveItem(true);
  heading->setSelected(true);
  VeskReportSelectItemClass* item = heading->CreateAndAddSelectItem(QStringLiteral("App"), name, type);
  item->setActiveItem(true);
  item->setSelected(true);
  // Refreshed after each item, so the summary also knows items added later.
  summary.UpdateFromReportSelect(select);
  return item;
}

void ReportRunFixture::PrintObjects(ReportTypeSet type, const QList<QPair<QString, int>>& objects) {
  // The list is captured by value: the drawer runs during Print, when the caller's list may be
  // gone.
  table.SetDrawer(type, [objects](TReportRun& run, VeskReportSelectItemClass& item) {
    for (const auto& [title, pages] : objects) {
      VeskReportSummaryItemClass* entry = nullptr;
      for (int p = 0; p < pages; ++p) {
        StartReportPage(run, item.reportType(), true);
        // One entry per object, made on its first page; an object of 0 pages gets none, hence the
        // null check below.
        if (p == 0) entry = run.summary->CreateAndAddSummaryItem(run.settings, title, title + QStringLiteral(" beam"));
        TVeskRect area;
        DrawReportPageBorder(run, area);
        TVeskTextColumns columns;
        columns.Reset();
        VeskDrawTextClass line(nullptr);
        line.SetData(QStringLiteral("Calculation of ") + title, QString());
        line.setTextAlign(taLeftJustify);
        DrawTextLine(*run.canvas, columns, area, line, nullptr);
      }
      if (entry) entry->UpdatePageCount(run.settings);
    }
  });
}

TReportRun ReportRunFixture::NewRun() {
  TReportRun run;
  run.printer = fake.printer.get();
  run.settings = &settings;
  run.summary = &summary;
  run.forms = &forms;
  return run;
}

bool ReportRunFixture::Print() { return PrintReportPasses(screen, NewRun(), false, table); }

}  // namespace reports_test
