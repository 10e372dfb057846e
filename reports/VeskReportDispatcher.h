#pragma once
// The one routine that prints a job's report: every selected report item in
// the order of the report selection, as one print job on the current
// printer. It owns the job (device mode, page breaks, page counters, blank
// pages, standard forms, the contents page and the summary that feeds it);
// drawers only draw the pages of one report item.
//
// The drawers plug into one table of rows by report type. A row without a
// drawer is never printed; group rows (a module's heading) print only their
// blank pages.
#include <QString>
#include <functional>

#include "VeskReportPage.h"
#include "VeskReportTypes.h"

class TVeskCanvas;
class VeskReportSelectItemClass;

// Draws a report item's pages: the first into the page the dispatcher
// started, further ones through StartNextReportPage.
using TReportDrawer = std::function<void(TReportRun& run, VeskReportSelectItemClass& item)>;

// Member order a row prints in.
enum class TReportSortSetting { None, PrintInOrder, ScheduleInOrder };

// Whether a report item has pages for the main document.
using TReportInDocument = std::function<bool(const TReportRun& run, const VeskReportSelectItemClass& item)>;

struct TReportDispatchRow {
  ReportTypeSet type = rt_None;
  bool group = false;  // a module heading: blank pages only
  TReportSortSetting sort = TReportSortSetting::None;
  QString objects;  // what the row prints, for the reader
  TReportDrawer drawer;
  // None: the drawer always prints into the main document.
  TReportInDocument inDocument;
  // Runs after the main document ended: pages printed as jobs of their own
  // (forms routed to their own printers or files).
  TReportDrawer afterDocument;
};

// The rows of every report type up to rt_SteelTreatmentSchedule.
class TReportDispatchTable {
 public:
  TReportDispatchTable();
  const TReportDispatchRow* Find(ReportTypeSet type) const;
  // Plugs a drawer into its row (none unplugs it).
  void SetDrawer(ReportTypeSet type, TReportDrawer drawer);
  // What the row's items print apart from the main document, and whether
  // they leave anything in it.
  void SetRoutedDrawer(ReportTypeSet type, TReportInDocument inDocument, TReportDrawer afterDocument);
  // Whether the row prints: a group row, or a row with a drawer.
  bool IsActive(ReportTypeSet type) const;

 private:
  QList<TReportDispatchRow> p_Rows;
};

// The process's table; the report drawers plug in at start-up.
TReportDispatchTable& ReportDispatchTable();

// The settings' report font on a canvas the drawers measure or draw on.
void CopySystemFont(const VeskSystemDataClass& settings, TVeskCanvas& canvas);

// Prints the selected report items of the settings' report selection onto
// the current printer of printer (its PDF file when one is set), then what
// the rows print as jobs of their own. The main document is begun only when
// an item has pages for it: a heading only with blank pages to print. The
// measuring canvas is the caller's screen canvas: the print scale is the
// printer's resolution over its own. With UpdateSummary set only counts:
// the summary gets every object's start page and page count and nothing is
// printed. A drawer that raises ends the job without output; the settings
// are restored and the user told. False when nothing or not all was printed.
bool PrintSelectedReports(TVeskCanvas& measureCanvas, TReportRun run, bool toHardCopy,
                          const TReportDispatchTable& table = ReportDispatchTable());

// The print window's run: with the contents first, a counting pass and then
// the printing pass; else the printing pass alone. The run's outcome, when
// given, tells what the printing pass did.
bool PrintReportPasses(TVeskCanvas& measureCanvas, TReportRun run, bool toHardCopy,
                       const TReportDispatchTable& table = ReportDispatchTable());
