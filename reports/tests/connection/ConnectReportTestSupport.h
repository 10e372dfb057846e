#pragma once
// A connection member's calculation pages printed to PDF through the
// dispatcher, as the report command prints them, and read back.
#include "ConnectReportDrawers.h"
#include "ConnectReportModel.h"
#include "ReportsTestSupport.h"
#include "VeskReportSelection.h"
#include "ZoziRuvururMember.h"

namespace reports_test {

// The pages, or none when the print failed.
inline PdfPages PrintConnectMemberPages(ZoziRuvururMemberClass* member) {
  ReportRunFixture printing;
  printing.table.SetDrawer(rt_ConnectCalculation, [member](TReportRun& run, VeskReportSelectItemClass&) {
    run.member = member;
    QList<ConnectReportMember> views = ConnectReportModelViews(run);
    PrintConnectCalculation(run, views);
  });
  printing.AddItem(rt_Connect, rt_ConnectCalculation, QStringLiteral("Connection calculations"));
  if (!printing.Print()) return {};
  return ReadPdf(printing.PdfPath());
}

}  // namespace reports_test
