#pragma once
// The job's own schedules (revisions, treatments): a titled table of one
// row per object, its first column a bold name and each further column a
// text wrapped in its own column. One routine serves the printer, the first
// page of a page image and one continuous CAD drawing.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "VeskGeometryTypes.h"
#include "VeskReportTypes.h"

class IVeskFormPageSource;
class TPrinter;
class TVeskCanvas;
class VeskCADDataClass;
class VeskJobClass;
class VeskModelClass;
class VeskProgressWindow;
class VeskScheduleSystemDataClass;
class VeskSystemDataClass;
struct TReportRun;

struct TJobScheduleCall {
  TPrinter* printer = nullptr;
  TVeskCanvas* canvas = nullptr;
  TVeskCanvas* measureCanvas = nullptr;
  VeskCADDataClass* CADData = nullptr;
  VeskProgressWindow* progress = nullptr;
  VeskSystemDataClass* settings = nullptr;
  const VeskJobClass* job = nullptr;
  VeskModelClass* model = nullptr;
  IVeskFormPageSource* forms = nullptr;
  // The page (0, 0, width, height); none: the canvas's device.
  std::function<TVeskRect()> pageRect;
  // Printer output: turns to a new page (the table's first too).
  std::function<void(bool landscape)> startPrinterPage;
  // The too-wide question; none: the user is asked.
  std::function<bool(const QString& question)> askTooWide;
};

struct TJobScheduleResult {
  int tableLeft = 0;   // as laid out on the measuring canvas
  int pageBottom = 0;  // of the page's drawing area
  int right = 0;       // the table's right edge
  TVeskRect drawingArea;
  int pages = 0;
};

// One row: the name and the texts of the further columns (empty ones are
// left blank).
struct TJobScheduleRow {
  QString name;
  QStringList texts;
};

struct TJobScheduleTable {
  QString title;
  // Fractions of the drawing area's width of every column but the last,
  // which takes the rest of totalWidth.
  std::vector<double> fractions;
  double totalWidth = 0.9;
  std::vector<TJobScheduleRow> rows;
  // "revision : ", shown with the row's name in the progress window.
  QString progressLabel;
  QString tooWideQuestion;
};

// Lays the table out and draws it from the cursor's left and top; the
// cursor goes out with left and top as given, right the table width and
// bottom where the table ends. The captions and their alignments are the
// settings' schedule headers in column order.
TJobScheduleResult PrintJobScheduleTable(const TJobScheduleCall& call, const VeskScheduleSystemDataClass& schedule,
                                         const TJobScheduleTable& table, TVeskRect& cursor);

// The call that prints on the run's printer.
TJobScheduleCall JobScheduleCallOf(TReportRun& run);

// Prints one of the job schedules as a report item: the status and the
// progress over its rows, its pages under one contents entry; the too-wide
// answer of the counting pass is kept for the printing pass.
struct TJobScheduleReport {
  ReportTypeSet type = rt_None;
  QString status;         // "Revision Schedule"
  QString contentsTitle;  // "Job revisions"
  int rows = 0;
};
void PrintJobScheduleReport(TReportRun& run, const TJobScheduleReport& report,
                            const std::function<TJobScheduleResult(const TJobScheduleCall&, TVeskRect&)>& print);
