/*
 * Prints a job schedule by handing its rows, one block each, to a VeskScheduleTableLayouter
 * together with the routine that draws a row. PrintJobScheduleTable sets up font, colour, pens and
 * captions, places the rows and reports the layouter's positions through the result and the
 * cursor. PrintJobScheduleReport wraps this for a report run: it builds the call with
 * JobScheduleCallOf, adds the too-wide answer and the page turning, and leaves the table to the
 * print function it is given. The canvas's font, pen, brush and font colour are put back at the
 * end of a table.
 */
#include "VeskJobScheduleTable.h"

#include <QHash>

#include <algorithm>

#include "VeskCADData.h"
#include "VeskDrawText.h"
#include "VeskFont.h"
#include "VeskMessages.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskProgressWindow.h"
#include "VeskReportSummary.h"
#include "VeskReportSummaryItem.h"
#include "VeskScheduleTableLayouter.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskViewData.h"

namespace {

constexpr TColor kJobScheduleBlack = 0;

// The cursor's page when it brings one, else the canvas's device.
TVeskRect JobSchedulePageOf(const TVeskCanvas& canvas, const TVeskRect& cursor) {
  // Stays a default rectangle when the cursor has no positive right and bottom and the canvas has
  // no device.
  TVeskRect r;
  if (cursor.Right > 0 && cursor.Bottom > 0)
    r.Create(0, 0, cursor.Right, cursor.Bottom);
  else if (const QPaintDevice* d = canvas.device())
    r.Create(0, 0, d->width(), d->height());
  return r;
}

// A row's routine: the name in bold two points up on one line, the other
// texts at the base size, each wrapped to its own column's text box.
TScheduleBlockResult DrawJobScheduleRow(TVeskCanvas& canvas, VeskCADDataClass* CADData, std::vector<TScheduleColumn>& cols,
                             const TJobScheduleRow& row, const QFont& base) {
  // The layouter runs this to measure and again to draw, so it must use the same fonts and reach
  // the same bottoms both times. The Top of each text box is the running position and moves below
  // what was written.
  const QFont saved = canvas.font();
  TVeskTextColumns textColumns;
  VeskDrawTextClass item(nullptr);
  QFont f = base;
  f.setPointSize(std::max(1, base.pointSize() + 2));
  f.setBold(true);
  canvas.setFont(f);
  if (!row.name.trimmed().isEmpty() && !cols.empty()) {
    TVeskRect r = cols[0].text;
    r.Bottom = r.Top;
    item.SetData(row.name, taLeftJustify);
    DrawTextLine(canvas, textColumns, r, item, CADData);
    cols[0].text.Top = r.Top;
  }
  canvas.setFont(base);
  const int hw = GetOutputTextWidth(canvas, QStringLiteral("H"));
  // Text k goes into column k + 1 because column 0 holds the name; texts beyond the last column
  // are left out.
  for (int k = 0; k < row.texts.size() && size_t(k) + 1 < cols.size(); ++k) {
    const QString& text = row.texts[k];
    if (text.trimmed().isEmpty()) continue;
    TVeskRect& box = cols[size_t(k) + 1].text;
    TVeskRect r = box;
    r.Bottom = r.Top;
    item.SetData(text, taLeftJustify);
    // Wrapping stops one H short of the box: a box 200 wide with an H of 12 wraps at 188. The
    // minimum of 1 keeps the length positive in a very narrow column.
    item.setMaxLength(std::max(1, box.Right - box.Left - hw));
    DrawWrappedText(canvas, textColumns, r, item, CADData);
    box.Top = r.Top;
  }
  canvas.setFont(saved);
  TScheduleBlockResult result;
  // The row is a single entry ending at its deepest column: a name down to 40 and a text down to
  // 95 give 95.
  int lowest = 0;
  for (const TScheduleColumn& c : cols) lowest = std::max(lowest, c.text.Top);
  result.entryBottoms.push_back(lowest);
  return result;
}

}  // namespace

TJobScheduleResult PrintJobScheduleTable(const TJobScheduleCall& call, const VeskScheduleSystemDataClass& schedule,
                                         const TJobScheduleTable& table, TVeskRect& cursor) {
  TJobScheduleResult result;
  // Without these nothing is drawn, the result keeps its defaults and the cursor stays as it came.
  if (!call.canvas || !call.measureCanvas || !call.settings || !schedule.scheduleViewData()) return result;
  TVeskCanvas& canvas = *call.canvas;
  const QFont savedFont = canvas.font();
  const TVeskPen savedPen = canvas.pen();
  const TVeskBrush savedBrush = canvas.brush();
  const TColor savedColour = canvas.fontColor();
  const auto& sd = call.settings->systemData;

  QFont base = canvas.font();
  TColor colour = canvas.fontColor();
  if (const VeskScheduleFontClass* f = schedule.scheduleFont()) {
    f->PasteDataTo(base);
    colour = f->color();
  }
  // Qt gives -1 as the point size of a font set in pixels, and the name and heading sizes are
  // built by adding to this number.
  if (base.pointSize() <= 0) base.setPointSize(8);
  if (sd.PrintToPrinter && !sd.PrintColor) colour = kJobScheduleBlack;
  canvas.setFont(base);
  canvas.setFontColor(colour);
  if (call.CADData) {
    call.CADData->CreateAndAddStyle(canvas);
    call.CADData->CreateDefaultLineTypes();
  }

  // Taken now because the cursor's right and bottom are overwritten with the table's own size at
  // the end.
  const TVeskRect page = JobSchedulePageOf(canvas, cursor);
  TScheduleTarget target;
  target.printer = call.printer;
  target.canvas = &canvas;
  target.measureCanvas = call.measureCanvas;
  target.settings = call.settings;
  target.job = call.job;
  target.forms = call.forms;
  target.CADData = call.CADData;
  // A page image stops after this page, which then ends the row loop through stopped().
  target.requestedPage = 1;
  target.pageRect = call.pageRect ? call.pageRect : [page] { return page; };
  target.startPrinterPage = call.startPrinterPage;
  target.askTooWide = call.askTooWide;
  VeskScheduleTableLayouter layout(target);
  layout.SetColumns(table.fractions, table.totalWidth);
  QStringList captions;
  std::vector<TAlignment> alignments;
  // Header numbers start at 1 and there is one column more than fractions: two fractions ask for
  // headers 1, 2 and 3. A missing header adds a blank caption, so later captions keep their
  // columns.
  for (size_t i = 1; i <= table.fractions.size() + 1; ++i) {
    const VeskScheduleHeaderClass* header = schedule.GetScheduleHeader(int(i));
    captions << (header ? header->captionText() : QString());
    alignments.push_back(header ? header->captionAlignment() : taCenter);
  }
  layout.SetHeading(table.title, captions, taCenter);
  layout.SetCaptionAlignments(alignments);
  layout.SetHeadingSizes(4, 2);
  layout.SetBottomMargin(3);
  // Comes before SetPensBlack, since SetPens replaces all four pens.
  layout.SetPens(*schedule.scheduleViewData());
  if (sd.PrintToPrinter && !sd.PrintColor) layout.SetPensBlack();
  layout.SetBaseFontSize(base.pointSize());
  if (!table.tooWideQuestion.isEmpty()) layout.SetTooWideQuestion(table.tooWideQuestion);
  // Needs the columns, total width and too-wide question already set: it works out the widths and
  // may ask at once.
  layout.Prepare();

  for (const TJobScheduleRow& row : table.rows) {
    if (layout.stopped()) break;
    if (call.progress) call.progress->WriteStatusLabel(table.progressLabel + row.name, 3);
    // One entry that cannot continue, so a row that does not fit moves whole to the next page.
    layout.PlaceBlock(row.name, 1, false,
                      [&row, &base](TVeskCanvas& on, VeskCADDataClass* cad, std::vector<TScheduleColumn>& cols, int,
                                    int, bool) { return DrawJobScheduleRow(on, cad, cols, row, base); });
    // Lets pending messages through.
    if (call.progress) call.progress->IncreaseProgress();
  }
  // Closed with its heading even without a row.
  layout.FinishClosed();

  // Read after FinishClosed, which still moves the table's bottom to the closing line.
  result.tableLeft = layout.tableLeft();
  result.pageBottom = layout.pageBottom();
  result.right = layout.tableRight();
  result.drawingArea = layout.drawingArea();
  result.pages = layout.pageCounter();
  cursor.Right = layout.tableWidth();
  cursor.Bottom = layout.tableBottom();
  canvas.setFont(savedFont);
  canvas.setPen(savedPen);
  canvas.setBrush(savedBrush);
  canvas.setFontColor(savedColour);
  return result;
}

TJobScheduleCall JobScheduleCallOf(TReportRun& run) {
  TJobScheduleCall call;
  call.printer = run.printer;
  call.canvas = run.canvas;
  call.measureCanvas = run.measureCanvas;
  call.progress = run.progress;
  call.settings = run.settings;
  call.job = run.job;
  call.model = run.model;
  call.forms = run.forms;
  // Holds the run by reference, so the call must not outlive it; the page is asked for afresh each
  // time.
  call.pageRect = [&run] { return run.PageRect(); };
  return call;
}

void PrintJobScheduleReport(TReportRun& run, const TJobScheduleReport& report,
                            const std::function<TJobScheduleResult(const TJobScheduleCall&, TVeskRect&)>& print) {
  if (!run.canvas || !run.measureCanvas || !run.settings || !run.model) return;
  const ReportTypeSet type = report.type;
  const QString contentsTitle = report.contentsTitle;
  if (run.progress) {
    run.progress->setMaxValue(report.rows);
    run.progress->WriteStatusLabel(report.status, 2);
  }
  TJobScheduleCall call = JobScheduleCallOf(run);
  // Report types are small numbers, schedules' keys addresses: never alike.
  call.askTooWide = ReportTooWideQuestion(run.counting(), quintptr(type));
  VeskReportSummaryItemClass* entry = nullptr;
  // The contents entry is made once, after the first page has been started, however many pages
  // follow.
  call.startPrinterPage = [&run, &entry, type, contentsTitle](bool landscape) {
    StartReportPageInLayout(run, type, landscape);
    if (!entry && run.summary) entry = run.summary->CreateAndAddSummaryItem(run.settings, contentsTitle, QString());
  };
  TVeskRect cursor = run.PageRect();
  print(call, cursor);
  // Still null when no printer page was started or the run has no summary.
  if (entry) entry->UpdatePageCount(run.settings);
}
