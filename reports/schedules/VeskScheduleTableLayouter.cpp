/*
 * Lays a schedule table out over pages and draws it on a printer, as one page of a page image, or
 * as one continuous CAD drawing. After the Set calls, Prepare finds the drawing area and widths;
 * PlaceBlock then takes the rows in order, and Finish or FinishClosed draws the last page's lines.
 * Each block is measured on the measuring canvas before it is drawn, except in CAD, where there
 * are no page breaks. The p_ fields carry the state between calls: p_RowTop is where the next
 * block starts, and the page flags tell whether a page is open, has its heading and holds rows.
 * The free functions write single texts into a column and move its Top down.
 */
#include "VeskScheduleTableLayouter.h"

#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "VeskCADData.h"
#include "VeskDrawText.h"
#include "VeskMaths.h"
#include "VeskMember.h"
#include "VeskMessages.h"
#include "VeskPageBorder.h"
#include "VeskPen.h"
#include "VeskSystemData.h"
#include "VeskViewData.h"

namespace {

// Halves to even, as every width of the schedules is rounded.
int RoundEven(double v) { return RoundToInt32(std::clamp(v, -1e9, 1e9)); }

constexpr int kNoLimit = 1 << 29;

}  // namespace

TScheduleTarget ScheduleTargetOf(const TMemberScheduleCall& call) {
  TScheduleTarget target;
  target.printer = call.printer;
  target.canvas = call.canvas;
  target.measureCanvas = call.measureCanvas;
  target.settings = call.settings;
  target.job = call.job;
  target.forms = call.forms;
  target.CADData = call.CADData;
  target.requestedPage = call.page;
  target.pageRect = call.pageRect;
  if (!target.pageRect) {
    TVeskCanvas* canvas = call.canvas;
    // Keeps the canvas pointer, not its size, so the canvas must live as long as the target;
    // without a device the page is a default rectangle.
    target.pageRect = [canvas] {
      TVeskRect r;
      if (const QPaintDevice* d = canvas ? canvas->device() : nullptr) r.Create(0, 0, d->width(), d->height());
      return r;
    };
  }
  target.startPrinterPage = call.startPrinterPage;
  target.askTooWide = call.askTooWide;
  return target;
}

void ScheduleLine(TVeskCanvas& canvas, TVeskTextColumns& columns, TVeskRect& box, const QString& text,
                  VeskCADDataClass* CADData) {
  // An empty text takes no room: box.Top stays and the next text moves up.
  if (text.trimmed().isEmpty()) return;
  VeskDrawTextClass item(nullptr);
  item.SetData(text, taLeftJustify);
  TVeskRect r = box;
  r.Bottom = r.Top;
  DrawTextLine(canvas, columns, r, item, CADData);
  box.Top = r.Top;
}

void ScheduleWrapped(TVeskCanvas& canvas, TVeskTextColumns& columns, TVeskRect& box, const VeskMemberClass& owner,
                     const QString& text, VeskCADDataClass* CADData, int indent) {
  const QString decoded = owner.GetDecodedNotes(text);
  if (decoded.trimmed().isEmpty()) return;
  VeskDrawTextClass item(nullptr);
  item.SetData(decoded, taLeftJustify);
  TVeskRect r = box;
  r.Left += indent;
  r.Bottom = r.Top;
  // Measured from the indented left, so an indented text still ends at the box's right edge; never
  // below 1.
  item.setMaxLength(std::max(1, box.Right - r.Left));
  DrawWrappedText(canvas, columns, r, item, CADData);
  box.Top = r.Top;
}

// Splits a note at its marks and sets each body beside its head. "1^)Bolts^(2^)Nuts" gives head
// "1^)" with body "Bolts", then head "^(2^)" with body "Nuts". A text without "^)" is wrapped as
// one piece.
void ScheduleNote(TVeskCanvas& canvas, TVeskTextColumns& columns, TVeskRect& box, const VeskMemberClass& owner,
                  const QString& text, VeskCADDataClass* CADData) {
  QString rest = owner.GetDecodedNotes(text);
  if (rest.trimmed().isEmpty()) return;
  if (!rest.contains(QStringLiteral("^)"))) {
    ScheduleWrapped(canvas, columns, box, owner, rest, CADData);
    return;
  }
  while (!rest.isEmpty()) {
    const qsizetype close = rest.indexOf(QStringLiteral("^)"));
    if (close < 0) {
      ScheduleWrapped(canvas, columns, box, owner, rest, CADData);
      break;
    }
    const QString head = rest.left(close + 2);
    const qsizetype open = rest.indexOf(QStringLiteral("^("), close + 2);
    const QString body = (open < 0 ? rest.mid(close + 2) : rest.mid(close + 2, open - close - 2)).trimmed();
    const int top = box.Top;
    ScheduleWrapped(canvas, columns, box, owner, head, CADData);
    const int headWidth = GetOutputTextWidth(canvas, head);
    const int indent = headWidth > 0 ? headWidth / 2 : 30;
    const int headBottom = box.Top;
    // The body starts level with its head, so Top goes back up first; afterwards the deeper of the
    // two decides where the next pair begins.
    box.Top = top;
    ScheduleWrapped(canvas, columns, box, owner, body, CADData, indent);
    box.Top = std::max(box.Top, headBottom);
    if (open < 0) break;
    // The next "^(" lies behind the "^)" just used, so the rest gets shorter each time and the
    // loop ends.
    rest = rest.mid(open);
  }
}

std::function<bool(const QString&)> ReportTooWideQuestion(bool counting, quintptr key) {
  // Shared by all the functions made here, so an answer given in the counting pass is found by a
  // later function with the same key.
  static QHash<quintptr, bool> answers;
  return [counting, key](const QString& question) {
    // take() removes the answer as it is used; a further printing pass without a new counting pass
    // asks again.
    if (!counting && answers.contains(key)) return answers.take(key);
    const bool reduce = AskYesNo(question, true);
    if (counting) answers.insert(key, reduce);
    return reduce;
  };
}

TVeskPen VeskScheduleTableLayouter::PenOf(const VeskPenClass* pen) {
  TVeskPen p;
  // A missing pen gives the default one.
  if (!pen) return p;
  p.Color = pen->color();
  p.Width = pen->width();
  p.Style = pen->style();
  return p;
}

VeskScheduleTableLayouter::VeskScheduleTableLayouter(const TScheduleTarget& target) : p_Target(target) {
  // The target's settings are read without a check and must be set. CAD data decides first, even
  // when the settings say printer.
  const auto& sd = p_Target.settings->systemData;
  if (p_Target.CADData)
    p_Output = TScheduleOutput::CAD;
  else if (sd.PrintToPrinter)
    p_Output = TScheduleOutput::Printer;
  else
    p_Output = TScheduleOutput::PageImage;
  if (p_Target.requestedPage < 1) p_Target.requestedPage = 1;
}

void VeskScheduleTableLayouter::SetColumns(const std::vector<double>& fractions, double totalWidth) {
  p_Fractions = fractions;
  p_Total = totalWidth;
  // One column more than fractions; the last has no fraction of its own.
  p_Columns.assign(fractions.size() + 1, TScheduleColumn{});
}

void VeskScheduleTableLayouter::SetHeading(const QString& title, const QStringList& captions, TAlignment alignment) {
  p_Title = title;
  p_Captions = captions;
  p_Alignment = alignment;
}

void VeskScheduleTableLayouter::SetPens(const VeskViewDataClass& viewData) {
  p_HeaderPen = PenOf(viewData.headerLinePen());
  p_HorizontalPen = PenOf(viewData.horizontalLinePen());
  p_VerticalPen = PenOf(viewData.verticalLinePen());
  p_OutsidePen = PenOf(viewData.outsideLinePen());
}

int VeskScheduleTableLayouter::HWidth(const TVeskCanvas& canvas) const {
  return GetOutputTextWidth(canvas, QStringLiteral("H"));
}

int VeskScheduleTableLayouter::HHeight(const TVeskCanvas& canvas) const {
  return GetOutputTextHeight(canvas, QStringLiteral("H"), p_Target.CADData);
}

int VeskScheduleTableLayouter::Gap(const TVeskCanvas& canvas) const {
  return GetOutputLineHeight(canvas, QStringLiteral("H"), p_Target.CADData, 0.2);
}

bool VeskScheduleTableLayouter::PageIsDrawn() const {
  // The printer and CAD draw every page; a page image draws only the requested one, and the others
  // are just measured.
  return p_Output != TScheduleOutput::PageImage || p_Page == p_Target.requestedPage;
}

void VeskScheduleTableLayouter::ComputeWidths() {
  const int areaWidth = p_Area.Right - p_Area.Left;
  // Fractions and total are shares of the drawing area. With an area of 1000, fractions 0.2 and
  // 0.3 and a total of 0.9, the table is 900 wide and its columns 200, 300 and 400. Once Prepare
  // has fixed the width it is kept, and the last column bears the reduction.
  if (!p_FixedWidth) p_TableWidth = RoundEven(areaWidth * p_Total);
  p_Widths.clear();
  int used = 0;
  for (double f : p_Fractions) {
    // A fraction of zero or less gives width 0, which hides the column but keeps its index.
    const int w = f > 0 ? RoundEven(areaWidth * f) : 0;
    p_Widths.push_back(w);
    used += w;
  }
  // The last column takes the rest of the table, never less than nothing.
  p_Widths.push_back(std::max(0, p_TableWidth - used));
}

void VeskScheduleTableLayouter::Prepare() {
  auto& sd = p_Target.settings->systemData;
  CopyCanvasSettings(canvas(), measureCanvas());
  const bool dummy = sd.PrintToDummyCanvas;
  // The border is run on the measuring canvas only to obtain p_Area, which the widths and
  // positions below depend on. The caller's flag is put back afterwards.
  sd.PrintToDummyCanvas = true;
  const TVeskRect page = p_Target.pageRect ? p_Target.pageRect() : TVeskRect{};
  DrawPageBorder(p_Target.printer, measureCanvas(), page, p_Area, *p_Target.settings, p_Target.job, p_Target.forms);
  sd.PrintToDummyCanvas = dummy;
  ComputeWidths();
  p_TableLeft = p_Area.Left + 2 * HWidth(canvas());
  p_TableTop = p_Area.Top;
  p_PageBottom = p_Area.Bottom;
  p_RowTop = p_TableTop;
  // Settled before the first page: a print job is never restarted for it.
  const int pageWidth = page.Right - page.Left;
  if (p_Output == TScheduleOutput::Printer && pageWidth > 0 && p_TableWidth >= pageWidth) {
    const QString question = !p_TooWide.isEmpty() ? p_TooWide
                                                  : QStringLiteral(
                                                        "Schedule too wide to fit on the page.\r\nAutomatically "
                                                        "reduce width of schedule to fit (Yes)\r\nor print in "
                                                        "LandScape Mode (No)");
    if (p_Target.askTooWide ? p_Target.askTooWide(question) : AskYesNo(question, true)) {
      // On a page 800 wide, a table of 840 becomes 780. p_FixedWidth must be set before
      // ComputeWidths, or the width would be worked out from the total again.
      p_TableWidth = std::max(0, pageWidth - 20);
      p_FixedWidth = true;
      ComputeWidths();
    } else {
      p_Landscape = true;
    }
  }
  p_Page = 1;
  p_PageStarted = false;
}

TMemberScheduleResult VeskScheduleTableLayouter::Result(TVeskRect& cursor) const {
  // The cursor's left and top are left alone; its right receives a width, its bottom a position.
  TMemberScheduleResult r;
  r.drawingArea = p_Area;
  r.right = tableRight();
  r.pageBottom = p_PageBottom;
  r.tableLeft = p_TableLeft;
  r.pages = p_Page;
  cursor.Right = p_TableWidth;
  cursor.Bottom = p_RowTop;
  return r;
}

void VeskScheduleTableLayouter::ResetColumns(int top) {
  // Both canvases share these boxes, and the routines move text.Top as they write, so the boxes
  // are laid afresh before each measuring or drawing.
  TVeskCanvas& c = canvas();
  const int h = HWidth(c);
  int x = p_TableLeft;
  for (size_t i = 0; i < p_Columns.size(); ++i) {
    const int w = i < p_Widths.size() ? p_Widths[i] : 0;
    TScheduleColumn& col = p_Columns[i];
    col.shown = w > 0;
    col.cell.Create(x, top, x + w, top);
    // One H of margin on each side. For a cell 12 wide with an H of 8 the right edge is held at
    // the left edge, so the box never turns inside out.
    col.text.Create(x + h, top, std::max(x + h, x + w - h), top);
    x += w;
  }
}

void VeskScheduleTableLayouter::StartPage() {
  auto& sd = p_Target.settings->systemData;
  // Comes before the page rectangle is read, since turning the page or going to landscape can
  // change it.
  if (p_Output == TScheduleOutput::Printer && p_Target.startPrinterPage) p_Target.startPrinterPage(p_Landscape);
  if (p_Output != TScheduleOutput::CAD) {
    const TVeskRect page = p_Target.pageRect ? p_Target.pageRect() : TVeskRect{};
    const bool drawn = PageIsDrawn();
    const bool dummy = sd.PrintToDummyCanvas;
    // A page that is not drawn still runs its border on the measuring canvas, because p_Area is
    // needed for its breaks.
    sd.PrintToDummyCanvas = !drawn;
    DrawPageBorder(p_Target.printer, drawn ? canvas() : measureCanvas(), page, p_Area, *p_Target.settings,
                   p_Target.job, p_Target.forms);
    sd.PrintToDummyCanvas = dummy;
    ComputeWidths();
  }
  p_TableLeft = p_Area.Left + 2 * HWidth(canvas());
  p_TableTop = p_Area.Top;
  p_PageBottom = p_Area.Bottom;
  p_HeadingTop = p_TableTop;
  ResetColumns(p_TableTop);
  // The heading is only measured here to find where the first row starts; PlaceBlock or
  // FinishClosed draws it later from p_HeadingTop.
  p_RowTop = DrawHeading(measureCanvas(), nullptr, p_TableTop, false) + Gap(canvas());
  p_PageStarted = true;
  p_HeadingDrawn = false;
  p_FirstRow = true;
  p_PageHasRows = false;
}

int VeskScheduleTableLayouter::DrawHeading(TVeskCanvas& c, VeskCADDataClass* CADData, int top, bool drawing) {
  // Serves both measuring and drawing, and returns the lowest caption's bottom. It also sets
  // p_LinesTop, from which the vertical lines start, and resets the columns, so callers must lay
  // them again for the row.
  const QFont saved = c.font();
  TVeskTextColumns cols;
  VeskDrawTextClass item(nullptr);
  QFont f = saved;
  f.setPointSize(std::max(1, p_BaseSize + p_TitleAdd));
  f.setBold(true);
  c.setFont(f);
  const int hw = HWidth(c);
  const int right = tableRight();
  int y = top + Gap(c);
  TVeskRect r;
  r.Create(p_TableLeft + hw, y, right - hw, y);
  item.SetData(p_Title, p_Alignment);
  DrawTextInCell(c, cols, r, item, CADData);
  y = r.Top + Gap(c);
  p_LinesTop = y;
  if (drawing) Line(c, CADData, p_HeaderPen, p_TableLeft, y, right, y);
  f.setPointSize(std::max(1, p_BaseSize + p_CaptionAdd));
  c.setFont(f);
  y += Gap(c);
  ResetColumns(y);
  int lowest = y;
  // Stops at the shorter of the two lists, so a column without a caption stays blank.
  for (int i = 0; i < int(p_Columns.size()) && i < p_Captions.size(); ++i) {
    TScheduleColumn& col = p_Columns[i];
    // A hidden column's caption is not drawn.
    if (!col.shown) continue;
    // Works on a copy, so the column's own text box keeps its top.
    TVeskRect t = col.text;
    item.SetData(p_Captions[i], size_t(i) < p_CaptionAlignments.size() ? p_CaptionAlignments[size_t(i)] : p_Alignment);
    DrawTextInCell(c, cols, t, item, CADData);
    lowest = std::max(lowest, t.Top);
  }
  c.setFont(saved);
  return lowest;
}

void VeskScheduleTableLayouter::Line(TVeskCanvas& c, VeskCADDataClass* CADData, const TVeskPen& pen, int x1, int y1,
                                     int x2, int y2) {
  const TVeskPen saved = c.pen();
  c.setPen(pen);
  if (CADData)
    CADData->AddLine(c, QPointF(x1, y1), QPointF(x2, y2));
  else if (c.painter()) {
    // A canvas without a painter draws nothing here.
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
  }
  c.setPen(saved);
}

void VeskScheduleTableLayouter::DrawPageLines(int bottom) {
  // Runs when the page is finished, because the bottom of the lines is not known earlier.
  if (!PageIsDrawn()) return;
  TVeskCanvas& c = canvas();
  VeskCADDataClass* cad = p_Target.CADData;
  int previous = p_TableLeft;
  for (size_t i = 1; i < p_Columns.size(); ++i) {
    const int x = p_Columns[i].cell.Left;
    // A hidden column has the same left as the one after it: widths 100, 0 and 200 give a single
    // line at 100.
    if (x <= previous) continue;
    Line(c, cad, p_VerticalPen, x, p_LinesTop, x, bottom);
    previous = x;
  }
  const TVeskPen savedPen = c.pen();
  const TVeskBrush savedBrush = c.brush();
  c.setPen(p_OutsidePen);
  // A clear brush keeps the frame from painting over the rows already drawn inside it.
  c.setBrush(TVeskBrush{savedBrush.Color, bsClear});
  if (cad)
    cad->AddRectangle(c, QPointF(p_TableLeft, p_HeadingTop), QPointF(tableRight(), bottom));
  else if (c.painter())
    c.Rectangle(p_TableLeft, p_HeadingTop, tableRight(), bottom);
  c.setPen(savedPen);
  c.setBrush(savedBrush);
}

void VeskScheduleTableLayouter::FinishPage(bool pageBreak) {
  if (p_PageHasRows) {
    // Room between the last row and the closing line, wider on the printer. p_RowTop moves with it
    // and so becomes the table's bottom.
    p_RowTop += p_Output == TScheduleOutput::Printer ? 6 : 1;
    DrawPageLines(p_RowTop);
  }
  if (!pageBreak) return;
  ++p_Page;
  // Only pages beyond the requested one stop the layout; earlier ones go on being measured so that
  // the breaks fall in the right place.
  if (p_Output == TScheduleOutput::PageImage && p_Page > p_Target.requestedPage) p_Stopped = true;
  p_PageStarted = false;
}

bool VeskScheduleTableLayouter::PlaceBlock(const QString& name, int entryCount, bool canContinue,
                                           const TScheduleBlockRoutine& routine) {
  // Places entries 0 to entryCount - 1, page by page, and returns false once the layout has
  // stopped. A count of 0 still runs the routine once, with entry 0.
  if (p_Stopped) return false;
  const bool cad = p_Output == TScheduleOutput::CAD;
  int first = 0;
  const int last = std::max(0, entryCount - 1);
  while (first <= last) {
    if (!p_PageStarted) StartPage();
    const int top = p_RowTop;
    TVeskCanvas& m = measureCanvas();
    int fitLast = last;
    bool cut = false;
    if (!cad) {
      // Rows must end above this limit, which leaves room for p_BottomMargin heights of an H.
      const int limit = p_PageBottom - p_BottomMargin * HHeight(canvas());
      ResetColumns(top + Gap(canvas()));
      const TScheduleBlockResult measured = routine(m, nullptr, p_Columns, first, last, false);
      // With a limit of 500 and entry bottoms 300, 400, 480, 520 and 560, entries 0 to 2 fit. If
      // the block may continue, 3 and 4 go to the next page; if not, the whole block is moved. A
      // bottom equal to the limit does not fit.
      fitLast = first - 1;
      for (size_t k = 0; k < measured.entryBottoms.size(); ++k)
        if (measured.entryBottoms[k] < limit) fitLast = first + int(k);
        else break;
      // Only the object's first entries may stand alone on a page.
      if (!canContinue && fitLast < last) fitLast = first - 1;
      if (fitLast < first) {
        // A page with rows is closed and the same entries are tried again on a fresh one, where
        // p_PageHasRows is false, so this happens at most once in a row.
        if (p_PageHasRows) {
          FinishPage(true);
          if (p_Stopped) return false;
          continue;
        }
        // Taller than an empty page: drawn cut on this page, then the next
        // block follows; never a new page for ever.
        cut = true;
        // All the remaining entries go into this one clipped drawing, and the name is noted once
        // in p_Cut.
        fitLast = last;
        if (!p_Cut.contains(name)) p_Cut.append(name);
      }
    }
    TVeskCanvas& out = canvas();
    if (PageIsDrawn()) {
      // Must come before the ResetColumns below, as DrawHeading leaves the columns at the
      // captions.
      if (!p_HeadingDrawn) {
        DrawHeading(out, p_Target.CADData, p_HeadingTop, true);
        p_HeadingDrawn = true;
      }
      // The first row of a page is parted from the captions by the header pen, later rows by the
      // horizontal one.
      const TVeskPen& pen = p_FirstRow ? p_HeaderPen : p_HorizontalPen;
      const int y = top + std::max(1, pen.Width);
      Line(out, p_Target.CADData, pen, p_TableLeft, y, tableRight(), y);
      ResetColumns(top + Gap(out));
      if (cut) out.SetClipRect(TRect{p_Area.Left, p_Area.Top, p_Area.Right, p_Area.Bottom});
      const TScheduleBlockResult drawn = routine(out, p_Target.CADData, p_Columns, first, fitLast, true);
      if (cut) out.ClearClip();
      // A cut row counts only down to the page's bottom, so the closing lines stay on the page.
      p_RowTop = cut ? std::min(drawn.bottom(), p_PageBottom) : drawn.bottom();
    } else {
      // A page that is not shown is laid out without drawing, just to move p_RowTop on for the
      // next block.
      ResetColumns(top + Gap(m));
      const TScheduleBlockResult laid = routine(m, nullptr, p_Columns, first, fitLast, false);
      p_RowTop = (cut ? std::min(laid.bottom(), p_PageBottom) : laid.bottom()) + Gap(m);
    }
    p_FirstRow = false;
    p_PageHasRows = true;
    first = fitLast + 1;
    if (cut && first <= last) first = last + 1;
    // After a cut the page is closed even if nothing remains, so the next block starts on a new
    // one.
    if (cut || first <= last) {
      FinishPage(true);
      if (p_Stopped) return false;
    }
  }
  return true;
}

void VeskScheduleTableLayouter::Finish() {
  // Does nothing if no page is open, for example when the last block was cut and closed its own
  // page.
  if (p_Stopped || !p_PageStarted) return;
  FinishPage(false);
}

void VeskScheduleTableLayouter::FinishClosed() {
  if (p_Stopped) return;
  if (!p_PageStarted) StartPage();
  if (!p_HeadingDrawn && PageIsDrawn()) {
    DrawHeading(canvas(), p_Target.CADData, p_HeadingTop, true);
    p_HeadingDrawn = true;
  }
  // Set even without rows, because FinishPage draws the frame and column lines only on a page that
  // has some.
  p_PageHasRows = true;
  FinishPage(false);
}

void VeskScheduleTableLayouter::PlaceNote(
    const std::function<int(TVeskCanvas&, VeskCADDataClass*, TVeskRect&, bool drawing)>& routine) {
  if (p_Stopped) return;
  TVeskRect r;
  // The note follows the last row, or starts at the top of the area when no page is open.
  const int start = p_PageStarted ? p_RowTop : p_TableTop;
  r.Create(p_TableLeft, start, tableRight(), start);
  const bool cad = p_Output == TScheduleOutput::CAD;
  bool fits = cad;
  if (!cad) {
    TVeskRect m = r;
    // The routine gets a copy of the rectangle, so r still holds the start when the note is drawn.
    fits = routine(measureCanvas(), nullptr, m, false) < p_PageBottom - HHeight(canvas());
  }
  if (!fits) {
    ++p_Page;
    if (p_Output == TScheduleOutput::PageImage && p_Page > p_Target.requestedPage) {
      p_Stopped = true;
      return;
    }
    StartPage();
    // The note starts at the top of the new page's area, not below the measured heading, and no
    // block follows here to draw that heading.
    r.Create(p_TableLeft, p_TableTop, tableRight(), p_TableTop);
  }
  // The routine returns the note's bottom, which becomes the position for whatever comes next.
  if (PageIsDrawn()) p_RowTop = routine(canvas(), p_Target.CADData, r, true);
}
