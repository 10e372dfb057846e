// Printing the current beam/column mark: its calculation summary, critical
// combination or all combinations, drawn by the report dispatcher's row of
// that report type on the hard-copy printer or the PDF printer.
#include <QPointer>

#include "VeskCompInputEditor.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMember.h"
#include "VeskMessageDialogs.h"
#include "VeskModulePrinting.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskReportSelection.h"
#include "VeskSystemData.h"

namespace {
// The default branch names every other report type a calculation summary, so a new type needs its
// own case for the message to be right.
QString CompReportName(ReportTypeSet report) {
  switch (report) {
    case rt_CompCriticalCalculation: return QStringLiteral("critical load combination");
    case rt_CompAllCalculation: return QStringLiteral("all load combinations");
    default: return QStringLiteral("calculation summary");
  }
}
}  // namespace

// Searches the load cases of the mark's current axis, counting from 1. If combinations 1 and 2
// have appliedAxis false and 3 has it true, the result is 3. With no mark, no cases or no match it
// is 1.
int TFrameVeskCompInputEditor::FirstPrintedCombination() const {
  const VeskCompMemberClass* mark = currentCompMember();
  const VeskCompLoadCaseCollectionClass* cases =
      mark ? (mark->currentAxis() == lat_XAxis ? mark->LCCollectionX() : mark->LCCollectionY()) : nullptr;
  if (cases)
    for (int i = 1; i <= cases->numberOfLoadCombinations(); ++i)
      if (cases->GetLoadCombination(i)->appliedAxis()) return i;
  return 1;
}

bool TFrameVeskCompInputEditor::PrintCurrentMark(ReportTypeSet report, bool toPrinter) {
  VeskCompMemberClass* mark = currentCompMember();
  VeskSystemDataClass* s = settings();
  // Only a calculated mark prints; this returns false without a message.
  if (!mark || !s || !mark->calculated()) return false;
  if (!SetLoadHeadings()) return false;
  const TReportDispatchRow* row = ReportDispatchTable().Find(report);
  // A row can exist without a drawer, so both are checked before row->drawer is called below.
  if (!row || !row->drawer) {
    ShowMessageDialog(this, nullptr,
                      QStringLiteral("The %1 of mark %2 cannot be printed: this installation has no report for it.")
                          .arg(CompReportName(report), mark->markName()),
                      helpKeyword);
    return false;
  }
  // Set before the drawer runs, and only for the report of all combinations; other reports leave
  // the mark's index as it is.
  if (report == rt_CompAllCalculation) mark->compData.currentLCIndex = FirstPrintedCombination();
  // The lambda captures by reference, so it must be called only while this method is still
  // running, never stored for later.
  return PrintCompMarkPages(this, *s, mark->markName(), toPrinter, report, helpKeyword,
                            [&](TReportRun& run) {
                              run.member = mark;
                              VeskReportSelectItemClass item(nullptr);
                              item.setReportType(report);
                              row->drawer(run, item);
                            });
}

bool PrintCompMarkPages(QWidget* owner, VeskSystemDataClass& settings, const QString& name, bool toPrinter,
                        ReportTypeSet report, const QString& helpKeyword,
                        const std::function<void(TReportRun& run)>& draw) {
  // The flag lives in the shared settings, so it is set ahead of the drawing and put to false
  // afterwards, whether or not printing succeeded.
  settings.systemData.ShowCritical = report == rt_CompCriticalCalculation;
  const bool printed = PrintModulePages(owner, settings, name, toPrinter, report, helpKeyword, draw);
  settings.systemData.ShowCritical = false;
  return printed;
}
