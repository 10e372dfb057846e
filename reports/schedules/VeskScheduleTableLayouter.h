#pragma once
// The one table layouter of the printed schedules: a titled table of
// columns, one block of rows per object, each block laid out on the
// measuring canvas before it is drawn, so page breaks are known before
// anything is drawn. Three outputs share it: printer pages (every page
// framed), one page of a page image (earlier pages only laid out) and one
// continuous CAD drawing (no page breaks).
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>

#include "VeskGeometryTypes.h"
#include "VeskPaintBox.h"  // TVeskPen
#include "VeskScheduleHeader.h"  // TAlignment

class IVeskFormPageSource;
class TPrinter;
class TVeskCanvas;
class TVeskTextColumns;
class VeskCADDataClass;
class VeskJobClass;
class VeskMemberClass;
class VeskMemberScheduleClass;
class VeskModelClass;
class VeskProgressWindow;
class VeskSystemDataClass;
class VeskPenClass;
class VeskViewDataClass;

enum class TScheduleOutput { Printer, PageImage, CAD };

// A column: its cell (full width) and its text box (inset by the width of
// "H" on both sides), each with a running top and bottom.
struct TScheduleColumn {
  TVeskRect cell;
  TVeskRect text;
  bool shown = true;
};

// What a block routine reports: the bottom after each of its entries (an
// entry is the object itself or one of its alternatives), lowest of every
// column.
struct TScheduleBlockResult {
  std::vector<int> entryBottoms;
  int bottom() const { return entryBottoms.empty() ? 0 : entryBottoms.back(); }
};

// Lays a block out from the columns' tops, entries first..last (0-based),
// onto the canvas (the measuring or the output one; CAD data only when
// drawing CAD output). drawing is false while measuring.
using TScheduleBlockRoutine = std::function<TScheduleBlockResult(
    TVeskCanvas& canvas, VeskCADDataClass* CADData, std::vector<TScheduleColumn>& columns, int first, int last,
    bool drawing)>;

struct TScheduleTarget {
  TPrinter* printer = nullptr;
  TVeskCanvas* canvas = nullptr;
  TVeskCanvas* measureCanvas = nullptr;
  VeskSystemDataClass* settings = nullptr;
  const VeskJobClass* job = nullptr;
  IVeskFormPageSource* forms = nullptr;
  VeskCADDataClass* CADData = nullptr;
  // 1-based; for a page image only.
  int requestedPage = 1;
  // The page (0, 0, width, height) in output pixels; asked again at every
  // page start, since a landscape page is another size.
  std::function<TVeskRect()> pageRect;
  // Turns to a new printer page (the first of the table too), landscape when
  // asked; counts it. Printer output only.
  std::function<void(bool landscape)> startPrinterPage;
  // Asks the too-wide question (true: reduce the width, false: landscape);
  // none: asks the user.
  std::function<bool(const QString& question)> askTooWide;
};

// What the print procedure of a module's member schedules is given.
struct TMemberScheduleCall {
  TPrinter* printer = nullptr;
  TVeskCanvas* canvas = nullptr;
  TVeskCanvas* measureCanvas = nullptr;
  VeskModelClass* model = nullptr;
  VeskMemberScheduleClass* schedule = nullptr;
  const VeskJobClass* job = nullptr;
  VeskSystemDataClass* settings = nullptr;
  IVeskFormPageSource* forms = nullptr;
  // 1-based page of a page image; 0 prints every page.
  int page = 0;
  // Records pageIndex, pictRect and descRect of the printed marks.
  bool recordClickAreas = false;
  VeskProgressWindow* progress = nullptr;
  VeskCADDataClass* CADData = nullptr;
  // The page (0, 0, width, height); none: the canvas's device.
  std::function<TVeskRect()> pageRect;
  // Printer output: turns to a new page (the schedule's first too).
  std::function<void(bool landscape)> startPrinterPage;
  // The too-wide question; none: the user is asked.
  std::function<bool(const QString& question)> askTooWide;
};

// What a member schedule's print procedure reports.
struct TMemberScheduleResult {
  TVeskRect drawingArea;
  int right = 0;  // the table's right edge
  int pageBottom = 0;
  int tableLeft = 0;
  int pages = 0;  // pages laid out
};

// The layouter's target of a schedule call, drawn on the call's canvas.
TScheduleTarget ScheduleTargetOf(const TMemberScheduleCall& call);

// The texts of a schedule's cells, each from the box's top, which moves
// below what was drawn; blank text draws nothing. Wrapped text is decoded
// like the owner's notes and kept within the box from indent on. A note's
// text after each superscript "^)" stands level with it, indented by half
// its width.
void ScheduleLine(TVeskCanvas& canvas, TVeskTextColumns& columns, TVeskRect& box, const QString& text,
                  VeskCADDataClass* CADData);
void ScheduleWrapped(TVeskCanvas& canvas, TVeskTextColumns& columns, TVeskRect& box, const VeskMemberClass& owner,
                     const QString& text, VeskCADDataClass* CADData, int indent = 0);
void ScheduleNote(TVeskCanvas& canvas, TVeskTextColumns& columns, TVeskRect& box, const VeskMemberClass& owner,
                  const QString& text, VeskCADDataClass* CADData);

// The too-wide question of a report run: the counting pass asks and keeps
// the answer under the key for the printing pass that follows, so the user
// is asked once per report and both passes lay the table out alike.
std::function<bool(const QString& question)> ReportTooWideQuestion(bool counting, quintptr key);

class VeskScheduleTableLayouter {
 public:
  explicit VeskScheduleTableLayouter(const TScheduleTarget& target);
  // A saved grid pen as the canvas draws it.
  static TVeskPen PenOf(const VeskPenClass* pen);

  TScheduleOutput output() const { return p_Output; }
  TVeskCanvas& canvas() const { return *p_Target.canvas; }
  TVeskCanvas& measureCanvas() const { return *p_Target.measureCanvas; }
  VeskCADDataClass* CADData() const { return p_Target.CADData; }

  // Column widths as fractions of the drawing area's width (0 for a hidden
  // column); the last column takes what is left of the table.
  void SetColumns(const std::vector<double>& fractions, double totalWidth);
  void SetHeading(const QString& title, const QStringList& captions, TAlignment alignment);
  // Each caption its own alignment (the title stays as SetHeading put it).
  void SetCaptionAlignments(const std::vector<TAlignment>& alignments) { p_CaptionAlignments = alignments; }
  // Points added to the base size for the title and the captions.
  void SetHeadingSizes(int title, int captions) {
    p_TitleAdd = title;
    p_CaptionAdd = captions;
  }
  // A block must end this many heights of "H" above the page bottom.
  void SetBottomMargin(int heightsOfH) { p_BottomMargin = std::max(1, heightsOfH); }
  // The too-wide question in the schedule's own words.
  void SetTooWideQuestion(const QString& question) { p_TooWide = question; }
  void SetPens(const VeskViewDataClass& viewData);
  // Every grid pen black: the printer without colour printing.
  void SetPensBlack() { p_HeaderPen.Color = p_HorizontalPen.Color = p_VerticalPen.Color = p_OutsidePen.Color = 0; }
  // Base font size for the title (+6 unless set) and captions (+4).
  void SetBaseFontSize(int size) { p_BaseSize = size; }
  // Measures the page's drawing area and settles the width or the
  // orientation before the first page starts. The question is asked only on
  // the printer when the table is at least as wide as the page.
  void Prepare();
  bool landscape() const { return p_Landscape; }

  // Places one block: it continues on further pages when canContinue and
  // only some entries fit; a block taller than an empty page is drawn on a
  // page of its own clipped to the drawing area and named in cutBlocks().
  // False once the requested page of a page image is complete.
  bool PlaceBlock(const QString& name, int entryCount, bool canContinue, const TScheduleBlockRoutine& routine);
  // Lines of text below the table, after an empty line: on the page the
  // table ends when they fit, else on a fresh page of their own.
  void PlaceNote(const std::function<int(TVeskCanvas&, VeskCADDataClass*, TVeskRect&, bool drawing)>& routine);
  // Closes the last page that has rows.
  void Finish();
  // Closes the table; without any row its page still shows the title and
  // captions in a closed outline.
  void FinishClosed();

  int Gap(const TVeskCanvas& canvas) const;
  int HWidth(const TVeskCanvas& canvas) const;
  int HHeight(const TVeskCanvas& canvas) const;
  // Whether the current page is drawn (the printer's and CAD output always).
  bool PageIsDrawn() const;
  bool stopped() const { return p_Stopped; }

  const TVeskRect& drawingArea() const { return p_Area; }
  int tableLeft() const { return p_TableLeft; }
  int tableWidth() const { return p_TableWidth; }
  int tableRight() const { return p_TableLeft + p_TableWidth; }
  int pageBottom() const { return p_PageBottom; }
  int pageCounter() const { return p_Page; }
  // Where the table ends on its last page.
  int tableBottom() const { return p_RowTop; }
  const std::vector<int>& columnWidths() const { return p_Widths; }
  // What the print procedure reports; the cursor's right becomes the table
  // width and its bottom where the table ends.
  TMemberScheduleResult Result(TVeskRect& cursor) const;
  const QStringList& cutBlocks() const { return p_Cut; }

 private:
  void StartPage();
  void FinishPage(bool pageBreak);
  void ResetColumns(int top);
  int DrawHeading(TVeskCanvas& canvas, VeskCADDataClass* CADData, int top, bool drawing);
  void Line(TVeskCanvas& canvas, VeskCADDataClass* CADData, const TVeskPen& pen, int x1, int y1, int x2, int y2);
  void DrawPageLines(int bottom);
  void ComputeWidths();

  TScheduleTarget p_Target;
  TScheduleOutput p_Output = TScheduleOutput::Printer;
  std::vector<double> p_Fractions;
  double p_Total = 0.9;
  std::vector<int> p_Widths;
  std::vector<TScheduleColumn> p_Columns;
  QString p_Title;
  QStringList p_Captions;
  TAlignment p_Alignment = taCenter;
  std::vector<TAlignment> p_CaptionAlignments;
  int p_TitleAdd = 6, p_CaptionAdd = 4, p_BottomMargin = 1;
  QString p_TooWide;
  int p_BaseSize = 8;
  TVeskPen p_HeaderPen, p_HorizontalPen, p_VerticalPen, p_OutsidePen;

  TVeskRect p_Area;
  int p_TableLeft = 0, p_TableTop = 0, p_TableWidth = 0, p_PageBottom = 0;
  bool p_FixedWidth = false;
  bool p_Landscape = false;
  int p_Page = 1;
  bool p_PageStarted = false, p_HeadingDrawn = false, p_FirstRow = true, p_PageHasRows = false;
  int p_HeadingTop = 0, p_LinesTop = 0, p_RowTop = 0;
  bool p_Stopped = false;
  QStringList p_Cut;
};
