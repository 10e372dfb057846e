/*
 * Prints bracing floor plans, plane layouts, wall panel details and wall stud details onto report
 * pages, or writes one floor or plane as CAD data when a CAD target is passed. On paper,
 * BracingPrintRun walks the floors or planes, starts pages, adds contents entries and holds the
 * printable area and text cursor that the drawing functions move. Wall blocks run through one
 * callback twice, first to measure and then to draw, so that page breaks fall between blocks where
 * they can. The dispatch table gets the four print functions, which fetch the model views when
 * they run.
 */
#include "BracingReportDrawers.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "ReportTextPrimitives.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingWallBracing.h"
#include "VeskCADData.h"
#include "VeskDesignVerdict.h"
#include "VeskDrawText.h"
#include "VeskFont.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskProgressWindow.h"
#include "VeskReportPage.h"
#include "VeskReportSummary.h"
#include "VeskReportSummaryItem.h"
#include "VeskSystemData.h"

namespace {

// Indexed by ratio type. Entry 0 stands for no fixed scale, where the plan is fitted to its
// rectangle; type 3 gives 200, a plan at 1 : 200.
constexpr int kScaleDenominators[BracingRatioCount] = {0, 500, 250, 200, 150, 100, 75, 50, 25, 20};
constexpr TColor kBlue = 0xFF0000;  // 0x00BBGGRR

// Distances on the page are given in widths of W and heights of H in the canvas's current font, so
// a value taken before a font change does not hold after it.
int W(const TVeskCanvas& c) { return GetOutputTextWidth(c, QStringLiteral("W")); }
int H(const TVeskCanvas& c) { return GetOutputTextHeight(c, QStringLiteral("H"), nullptr); }

int TextWidth(const TVeskCanvas& canvas, const QString& text) {
  VeskDrawTextClass item(nullptr);
  item.SetData(text, QString(), QString());
  return MeasureDrawTextWidth(canvas, item);
}

// A picture the model draws stays inside its box, as a paint box keeps it.
class TPictureClip {
 public:
  TPictureClip(TVeskCanvas& canvas, const TVeskRect& r) : c(canvas) {
    c.SetClipRect(TRect{r.Left, r.Top, r.Right, r.Bottom});
  }
  // Removes the clip altogether instead of putting an earlier one back, so two of these must not
  // be nested on one canvas.
  ~TPictureClip() { c.ClearClip(); }
  TPictureClip(const TPictureClip&) = delete;
  TPictureClip& operator=(const TPictureClip&) = delete;

 private:
  TVeskCanvas& c;
};

// A NaN or infinite figure prints as words, so a value that could not be worked out cannot be read
// as a number.
QString Two(double v) { return std::isfinite(v) ? DecimalsText(2, v) : QStringLiteral("not checked"); }

// The larger size and the styles hold for this one line; the cursor moves on by the height of the
// enlarged text.
void Styled(TReportCursor& rc, const QString& text, int styles, double larger) {
  TReportCanvasState keep(rc.canvas);
  rc.canvas.setFont(WithReportStyles(ResizedReportFont(rc.canvas, rc.canvas.font(), larger), styles));
  DrawReportLine(rc, text);
}

// What every drawer of a call shares: the report font, the page frame and
// the text cursor.
class BracingPrintRun {
 public:
  // Dereferences the run's canvas and settings at once, so callers must have checked both for
  // null.
  explicit BracingPrintRun(TReportRun& run)
      : run(run), canvas(*run.canvas), st(*run.settings), sd(run.settings->systemData), keep(*run.canvas) {
    scratchImage = QImage(1, 1, QImage::Format_ARGB32);
    // A canvas needs a device before it can measure text; one pixel is enough, as nothing is drawn
    // on it.
    scratch.SetDevice(&scratchImage);
    CopySystemFont(st, canvas);
    // Must come after the system font is copied and before the settings go to the measuring
    // canvas, so that both canvases end up with the same font and colour.
    if (sd.PrintToPrinter && !sd.PrintColor) canvas.setFontColor(0);
    CopyCanvasSettings(canvas, measure());
  }

  // Each floor or plane of the call that prints: its summary item, the
  // progress text and its first page (on its own paper with paper), then
  // the body.
  template <class Item, class Prints, class Body>
  void EachItem(QList<Item>& items, int only, bool printAll, ReportTypeSet type, const QString& label,
                const QString& what, bool paper, Prints prints, Body body) {
    for (qsizetype i = 0; i < items.size(); ++i) {
      // Without printAll only the item at this index is considered, and it still has to pass the
      // prints test below.
      if (!printAll && i != only) continue;
      Item& item = items[i];
      if (!prints(item, int(i))) continue;
      Progress(label + item.name);
      ObjectPage(type, paper ? item.paper : TBracingPaper());
      // Made on its first page, so that its pages count from there.
      VeskReportSummaryItemClass* entry = SummaryItem(item.name, what);
      // The body may start further pages through NextPage; they belong to the entry because Done
      // counts its pages after the body returns.
      body(item, int(i));
      Done(entry);
    }
  }

  TReportRun& run;
  TVeskCanvas& canvas;
  const VeskSystemDataClass& st;
  VeskSystemDataSaveDataType& sd;
  // Renewed on every page start. DrawForcesBox lowers its top for the rest of the current page.
  TVeskRect area;  // the printable rectangle
  // Top and Bottom are kept equal and mark where the next line goes; Left is set two W inside the
  // printable area.
  TVeskRect text;  // the text cursor
  // Pages started by this call. Zero tells ObjectPage that the run's first page is still to be
  // opened.
  int pages = 0;

  // The run's own measuring canvas when it has one, else the one-pixel scratch canvas.
  TVeskCanvas& measure() { return run.measureCanvas ? *run.measureCanvas : scratch; }

  // The object's first page: the run's page for the first object of the
  // call, else a new one on the object's paper.
  void ObjectPage(ReportTypeSet type, const TBracingPaper& paper) {
    // The first object takes the run's page as it stands, and its paper function is not called;
    // later objects go through the branch below.
    if (pages == 0) {
      StartReportPage(run, type, true);
    } else {
      // The paper has to be in the device settings before the new page starts, or that page would
      // still have the paper of the object before.
      if (paper && run.devMode) paper(*run.devMode);
      StartNextReportPage(run);
    }
    ++pages;
    PageStart();
  }
  // A continuation page of the same object: the paper is left alone and no new contents entry is
  // made.
  void NextPage() {
    StartNextReportPage(run);
    ++pages;
    PageStart();
  }
  // Puts the cursor back to the top left of the page. Code that runs across a page break must
  // therefore read its position from text again afterwards.
  void PageStart() {
    DrawReportPageBorder(run, area);
    text = TVeskRect{};
    text.Left = area.Left + 2 * W(canvas);
    text.Right = area.Right;
    text.Top = text.Bottom = area.Top;
  }
  // Gives null when the run keeps no summary; Done accepts that and skips the page count.
  VeskReportSummaryItemClass* SummaryItem(const QString& title, const QString& description) {
    return run.summary ? run.summary->CreateAndAddSummaryItem(run.settings, title, description) : nullptr;
  }
  void Progress(const QString& label) {
    if (run.progress) run.progress->WriteStatusLabel(label, 2);
  }
  void Done(VeskReportSummaryItemClass* entry) {
    // Leaves the orientation at portrait for the next object, whatever it was during this one.
    sd.PrintPortrait = true;
    if (run.progress) run.progress->IncreaseProgress();
    if (entry) entry->UpdatePageCount(run.settings);
  }
  // The plan into the rectangle at its scale, in the paint box's font.
  void Plan(const TBracingPlanPicture& picture, const QRectF& world, int ratioType, const TVeskRect& rect) {
    if (!picture) return;
    // The scale is tied to a resolution: in a preview that of the measuring canvas, where there is
    // one, otherwise that of the canvas drawn on.
    const int ppi =
        sd.PrintingPreview && run.measureCanvas ? run.measureCanvas->pixelsPerInch() : canvas.pixelsPerInch();
    BracingPlanPlacement place{rect, world, BracingPlanScale(ratioType, world, rect, ppi)};
    TReportCanvasState state(canvas);
    canvas.setFont(ResizedReportFont(canvas, canvas.font(), -1));
    // Declared after the saved canvas state, so the clip is removed before the state is put back.
    TPictureClip clip(canvas, rect);
    picture(canvas, place);
  }

 private:
  // Must stay declared before scratch, which draws on it: members are destroyed in reverse order,
  // so the image outlives its canvas.
  QImage scratchImage;
  TVeskCanvas scratch;
  // Taken before the constructor body touches the font, and held until the run ends, so the
  // changes made while printing stay within the call.
  TReportCanvasState keep;
};

// A job summary prints by the curr flags and any other report by the plain ones. The two tests
// below choose in the same way.
bool FloorPrintsLayout(const BracingFloorView& f, const VeskSystemDataClass& st) {
  return st.systemData.PrintingJobSummary ? f.currPrintToLayout : f.printToLayout;
}
bool PlanePrintsLayout(const BracingPlaneView& p, const VeskSystemDataClass& st) {
  return st.systemData.PrintingJobSummary ? p.currPrintToLayout : p.printToLayout;
}
bool FloorPrintsDetails(const BracingFloorView& f, const VeskSystemDataClass& st) {
  return st.systemData.PrintingJobSummary ? f.currPrintToDetails : f.printToDetails;
}

void DrawTitle(BracingPrintRun& p, const QString& title, int left, int top) {
  TReportCursor rc(p.canvas);
  rc.rect.Left = left;
  rc.rect.Top = rc.rect.Bottom = top;
  Styled(rc, title, kStyleHeading, 2);
  // Hands the position below the title to the shared cursor, so the scale line follows it. The
  // cursor's left edge stays where it was, even if the title stood elsewhere.
  p.text.Top = p.text.Bottom = rc.rect.Top;
}

void DrawScaleLine(BracingPrintRun& p, int ratioType) {
  // A fitted plan has no round scale to state, so it gets no line and the cursor stays put.
  if (BracingScaleDenominator(ratioType) == 0) return;
  TReportCursor rc(p.canvas);
  rc.rect = p.text;
  DrawReportLine(rc, QStringLiteral("Scale ") + BracingScaleText(ratioType));
  p.text.Top = p.text.Bottom = rc.rect.Top;
}

// Placed from the top of the printable area, so it must be drawn before DrawForcesBox lowers that
// top.
void DrawDirectionArrow(BracingPrintRun& p) {
  TVeskCanvas& c = p.canvas;
  TReportCanvasState keep(c);
  const int x = p.area.Left, y = p.area.Top, w = W(c), h = H(c);
  TVeskPen pen = c.pen();
  pen.Color = kBlue;
  pen.Width = 3;
  c.setPen(pen);
  c.MoveTo(x + 3 * w, y + h);
  c.LineTo(x + 3 * w, y + 7 * h);
  c.MoveTo(x + 3 * w, y + h);
  c.LineTo(x + 2 * w, y + 3 * h);
  c.MoveTo(x + 3 * w, y + h);
  c.LineTo(x + 4 * w, y + 3 * h);
  c.setFontColor(kBlue);
  // Half a W to the left of the shaft, which centres the letter under it.
  c.TextOut(x + 3 * w - W(c) / 2, y + 7 * h, QStringLiteral("W"));
}

// The forces box at the printable rectangle's top right; the rectangle's
// top moves below it.
void DrawForcesBox(BracingPrintRun& p, const BracingFloorView& floor) {
  TVeskCanvas& c = p.canvas;
  const QList<BracingForceLine> lines = BracingForcesLines(floor);
  // The box is as wide as its longest line. The heading is measured in its own style, since it is
  // drawn larger or heavier than the plain lines.
  int widest = 0;
  {
    TReportCanvasState keep(c);
    c.setFont(WithReportStyles(c.font(), kStyleHeading));
    // The list is never empty: BracingForcesLines returns the heading, four force lines, two
    // spacing lines and the verdict at the least.
    widest = TextWidth(c, lines.first().text);
  }
  for (qsizetype i = 1; i < lines.size(); ++i) widest = std::max(widest, TextWidth(c, lines[i].text));
  TReportCursor rc(c);
  // Right-aligned with two W to spare: with the area's right at 4800, a widest line of 1500 and a
  // W of 40, the box starts at 3220.
  rc.rect.Left = p.area.Right - widest - 2 * W(c);
  rc.rect.Top = rc.rect.Bottom = p.area.Top;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    TReportCanvasState keep(c);
    if (i == 0) c.setFont(WithReportStyles(c.font(), kStyleHeading));
    if (lines[i].red) c.setFontColor(kReportRed);
    DrawReportLine(rc, lines[i].text);
  }
  // The plan is drawn into what is left of the area, so it cannot run under the box.
  p.area.Top = rc.rect.Top;
}

// The CAD export of one plan: the paint box's resolution, the layer, the
// title above the plan's world rectangle and the plan itself.
void ExportPlan(TReportRun& run, VeskCADDataClass& cad, const QString& layer, const QString& title, const QRectF& world,
                const TBracingCADPicture& picture) {
  const VeskSystemDataClass& st = *run.settings;
  // The image is there to give the canvas a device for measuring; the output goes into the CAD
  // data.
  QImage image(2000, 2000, QImage::Format_ARGB32);
  TVeskCanvas box;
  box.SetDevice(&image);
  // A CAD export may come without a canvas, as the print functions test for one only after their
  // CAD branch.
  if (run.canvas) CopyCanvasSettings(*run.canvas, box);
  // The larger side of the plan sets the resolution, and through it the text height in world
  // units.
  box.setPixelsPerInch(
      BracingCADPixelsPerInch(st, run.printer, std::max(std::round(world.height()), std::round(world.width()))));
  QFont font = box.font();
  if (st.systemCADFont()) st.systemCADFont()->PasteDataTo(font);
  box.setFont(font);
  // Measured after resolution and font are set, because the title's place below depends on it.
  const int h = GetOutputTextHeight(box, QStringLiteral("H"), &cad);
  TVeskRect rect;
  rect.Left = int(std::round(world.left()));
  // Negated because the title is written with Y reversed. With world.top() at 12000 and a text
  // height of 300 the value is -13800, which puts the title at 13800, six text heights beyond the
  // plan.
  rect.Top = rect.Bottom = int(std::round(-(6 * h + world.top())));
  cad.setLayer(cad.CreateAndAddLayer(layer));
  cad.CreateAndAddStyle(box);
  cad.CreateDefaultLineTypes();
  cad.setReverseY(true);
  TVeskTextColumns columns;
  VeskDrawTextClass item(nullptr);
  item.SetData(title, QString(), QString());
  DrawTextLine(box, columns, rect, item, &cad);
  // Switched off again before the plan, whose picture uses world coordinates as they are.
  cad.setReverseY(false);
  if (picture) picture(cad, box);
}

// Indexed by wall plane type, so the order must match bwp_FrontOut to bwp_BackOut.
const char* const kPlaneTexts[4] = {"Front out", "Front in", "Back in", "Back out"};

// A wall stores its floor counted from 1, while the floor lists are indexed from 0: index 0
// matches walls with floor 1.
bool WallOnFloor(const BracingWallView& w, int floor) { return w.floor == floor + 1; }
// Adds the stud counts of the four plane types; a wall with none gets no stud block.
bool HasStuds(const BracingWallView& w) { return w.studs[0] + w.studs[1] + w.studs[2] + w.studs[3] > 0; }

// Writes the lines of one wall block onto a canvas or into CAD data; the
// same routine lays a block out on the measuring canvas and draws it.
class WallBlockWriter {
 public:
  // The cursor is held by reference, so writing moves the caller's rectangle. A caller that only
  // measures must pass a copy.
  WallBlockWriter(TVeskCanvas& canvas, TVeskRect& rect, const VeskSystemDataClass& settings, VeskCADDataClass* cad,
                  bool pictures)
      : c(canvas), rect(rect), st(settings), cad(cad), pictures(pictures) {}

  // Laid out on the canvas it will be drawn on, nothing drawn: the same
  // heights as the drawing.
  bool dry = false;
  // Called with the height of the next line or picture before it is drawn.
  std::function<void(int height)> makeRoom;

  void Line(const QString& text, int styles = 0, double larger = 0, bool red = false) {
    TReportCanvasState keep(c);
    if (styles || larger) c.setFont(WithReportStyles(ResizedReportFont(c, c.font(), larger), styles));
    if (red) c.setFontColor(ReportColour(st, kReportRed));
    VeskDrawTextClass item(nullptr);
    // Empty text becomes a space, so that a blank line still has the height of the font.
    item.SetData(text.isEmpty() ? QStringLiteral(" ") : text, QString(), QString());
    if (!dry && makeRoom) {
      // Tried on copies, so that finding the height moves neither the cursor nor the columns.
      TVeskTextColumns probe = columns;
      TVeskRect next = rect;
      MeasureTextLine(c, probe, next, item);
      // May start a new page, which resets the cursor this writer shares with the run; the line is
      // then drawn at the top of that page.
      makeRoom(next.Top - rect.Top);
    }
    if (dry)
      MeasureTextLine(c, columns, rect, item);
    else
      DrawTextLine(c, columns, rect, item, cad);
  }
  // Goes through Line, so blank lines count in the measured height and can cause a page break too.
  void Blank() { Line(QString()); }
  void Heading(const BracingWallView& w, const QString& floorName) {
    Line(w.description + QStringLiteral("  -  ") + floorName, kStyleHeading, 2);
  }
  QString Points(const BracingWallView& w) const {
    return QStringLiteral("Wall ") + QString::number(w.number) + QStringLiteral(" from points ") +
           QString::number(w.node1) + QStringLiteral("-") + QString::number(w.node2);
  }
  // A picture as wide as the printable rectangle and the given height.
  void Picture(const TBracingWallPicture& picture, int left, int right, int height) {
    // Asked for before the box is worked out, as a page break changes rect.Top.
    if (!dry && makeRoom) makeRoom(height);
    TVeskRect box;
    box.Left = left;
    box.Right = right;
    box.Top = rect.Top;
    box.Bottom = rect.Top + height;
    if (pictures && !dry && picture) {
      TReportCanvasState keep(c);
      TPictureClip clip(c, box);
      picture(c, box);
    }
    // The height is used up even if nothing was drawn, so the measured block and the drawn one
    // stay equally tall.
    rect.Top = rect.Bottom = box.Bottom;
  }
  // Lines 4 to 7 of the panel block: loads, plaster, the bracing elements.
  void PanelBody(const BracingWallView& w) {
    // A load that is NaN differs from zero, so it still gets its line and reads "not checked";
    // only a true zero is left out.
    if (w.wallWeight != 0 || w.roofAndFloorLoad != 0) {
      QString t;
      if (w.wallWeight != 0) {
        t = QStringLiteral("Weight of wall = ") + Two(w.wallWeight) + QStringLiteral(" kPa");
        if (w.roofAndFloorLoad != 0)
          t += QStringLiteral(" and a applied roof and/or floor load of ") + Two(w.roofAndFloorLoad) +
               QStringLiteral(" kN/m");
      } else {
        t = QStringLiteral("Applied roof and/or floor load of ") + Two(w.roofAndFloorLoad) + QStringLiteral(" kN/m");
      }
      Line(t);
      Blank();
    }
    // Any value other than both sides, inside or outside reads as no plaster.
    Line(w.plaster == bpt_BothSides                            ? QStringLiteral("Plaster applied to both sides of wall")
         : w.plaster == bpt_Inside || w.plaster == bpt_Outside ? QStringLiteral("Plaster applied to one side of wall")
                                                               : QStringLiteral("No plaster on this wall"));
    Blank();
    Line(QStringLiteral("Bracing Elements"), kStyleUnderline);
    for (qsizetype i = 0; i < w.bracings.size(); ++i) {
      bool warning = false;
      // The result has at least three lines: two describe the panel, the others its tie-down. The
      // warning flag concerns the tie-down lines alone, so bold red starts at index 2.
      const QStringList lines = BracingPanelLines(w.bracings[i], w.node2, warning);
      Line(lines[0]);
      const int tab = rect.p_Tab;
      // The tab becomes the width of a prefix such as "3 : " for the lines after the first. It is
      // put back after each element because the rectangle is shared with later text.
      rect.p_Tab = GetOutputTextWidth(c, QString::number(i + 1) + QStringLiteral(" : "));
      Line(lines[1]);
      for (qsizetype k = 2; k < lines.size(); ++k)
        if (warning)
          Line(lines[k], kStyleBold, 0, true);
        else
          Line(lines[k]);
      rect.p_Tab = tab;
    }
  }

 private:
  TVeskCanvas& c;
  TVeskRect& rect;
  const VeskSystemDataClass& st;
  // Null when writing to a page; then the lines go to the canvas alone.
  VeskCADDataClass* cad;
  // Off for measuring and for CAD export, where the caller adds the drawing itself.
  bool pictures;
  // Carried from line to line, which is why Line probes with a copy.
  TVeskTextColumns columns;
};

// Places the wall blocks of a floor: each laid out first, moved whole to a
// new page when it would run into the bottom, else parted from the block
// before by a line. A block longer than a page breaks before the line or
// picture that would run into the bottom.
class WallBlockPlacer {
 public:
  explicit WallBlockPlacer(BracingPrintRun& p) : p(p) {}
  template <class Block>
  void Place(Block block) {
    // The block is run on a copy of the cursor to find its height. It is called twice in all, so
    // it should do nothing beyond writing through the writer it is given.
    TVeskRect probe = p.text;
    WallBlockWriter measured(p.canvas, probe, p.st, nullptr, false);
    measured.dry = true;
    block(measured);
    // Keeps two text heights free at the bottom. Worked out before any break, so it relies on the
    // following pages having the same printable bottom.
    const int limit = p.area.Bottom - 2 * H(p.canvas);
    // Room for the dividing line, needed only if a block already stands on this page.
    const int parting = !first && onPage > 0 ? H(p.canvas) : 0;
    if (BracingBlockGoesOnNewPage(p.text.Top, probe.Top - p.text.Top, parting, limit, onPage > 0)) {
      p.NextPage();
      // The new page is empty, so the block goes at its top without a dividing line.
      onPage = 0;
    } else if (parting > 0) {
      TReportCanvasState keep(p.canvas);
      TVeskPen pen = p.canvas.pen();
      pen.Width = 2;
      pen.Color = clBlack;
      p.canvas.setPen(pen);
      // Half a text height down, in the middle of the gap that is then added to the cursor.
      const int y = p.text.Top + H(p.canvas) / 2;
      p.canvas.MoveTo(p.area.Left, y);
      p.canvas.LineTo(p.area.Right, y);
      p.text.Top = p.text.Bottom = p.text.Top + H(p.canvas);
    }
    WallBlockWriter drawn(p.canvas, p.text, p.st, nullptr, true);
    // Takes effect for a block taller than the space it starts in; one that was measured to fit
    // reaches its end without a break.
    drawn.makeRoom = [this, limit](int height) {
      // A page with nothing on it takes the line however long it is.
      if (p.text.Top > p.area.Top && p.text.Top + height > limit) p.NextPage();
    };
    block(drawn);
    first = false;
    // Also counted when the block broke across pages, since its tail stands on the current page.
    ++onPage;
  }
  void PageStarted() { onPage = 0; }

 private:
  BracingPrintRun& p;
  bool first = true;
  int onPage = 0;
};

void BlackPen(TVeskCanvas& c) {
  TVeskPen pen = c.pen();
  pen.Width = 2;
  pen.Color = clBlack;
  c.setPen(pen);
}

// A label table: the title, the header and the rows, each cell at its
// offset from the row's left.
void LabelTable(BracingPrintRun& p, const QString& title, const QStringList& header, const QList<QStringList>& rows,
                const QList<int>& offsets, bool spaced) {
  TReportCursor rc(p.canvas);
  rc.rect = p.text;
  if (spaced) {
    DrawBlankReportLine(rc);
    DrawBlankReportLine(rc);
  }
  Styled(rc, title, kStyleHeading, 2);
  DrawBlankReportLine(rc);
  auto row = [&](const QStringList& cells) {
    // Read once for the row, so that its cells stay level while drawing them moves the cursor down
    // for the next row.
    const int top = rc.rect.Top;
    int x = p.text.Left;
    for (qsizetype i = 0; i < cells.size() && i < offsets.size(); ++i) {
      // Offsets add up from cell to cell. With offsets of 120, 1200 and 1600 the cells start 120,
      // 1320 and 2920 right of the text's left edge.
      x += offsets[i];
      DrawReportTextAt(rc, x, top, cells[i]);
    }
  };
  row(header);
  DrawBlankReportLine(rc);
  for (const QStringList& r : rows) row(r);
  p.text.Top = p.text.Bottom = rc.rect.Top;
}

// The CAD export of the wall blocks of a floor, one below the other.
template <class Content>
void ExportWallBlocks(TReportRun& run, BracingModelView& model, int floor, VeskCADDataClass& cad, const QString& layer,
                      const QString& blockPrefix, bool studs, Content content) {
  const VeskSystemDataClass& st = *run.settings;
  QImage image(2000, 2000, QImage::Format_ARGB32);
  TVeskCanvas box;
  box.SetDevice(&image);
  if (run.canvas) CopyCanvasSettings(*run.canvas, box);
  // Uses a fixed extent, so the text has the same size for every wall, whatever its length.
  box.setPixelsPerInch(BracingCADPixelsPerInch(st, run.printer, 2000));
  QFont font = box.font();
  if (st.systemCADFont()) st.systemCADFont()->PasteDataTo(font);
  box.setFont(font);
  cad.setLayer(cad.CreateAndAddLayer(layer + BracingCADName(model.floors[floor].name)));
  cad.CreateAndAddStyle(box);
  cad.CreateDefaultLineTypes();
  const int h = GetOutputTextHeight(box, QStringLiteral("H"), &cad);
  double s = 0;
  for (BracingWallView& w : model.walls) {
    // Panel export takes walls with bracing elements, stud export those with studs on some plane.
    if (!WallOnFloor(w, floor) || (studs ? !HasStuds(w) : w.bracings.isEmpty())) continue;
    const QString name = BracingCADName(blockPrefix + w.name);
    TVeskCADBlock* block = cad.CreateBlock(name);
    cad.setBlockName(name);
    // What the callback writes is collected in this block until the block is set back to null, so
    // the two calls must enclose it.
    cad.setBlock(block);
    content(box, w, h);
    cad.setBlock(nullptr);
    // The panel callback leaves Y reversed; it has to be off before the block is placed and the
    // next wall's picture is drawn.
    cad.setReverseY(false);
    cad.AddBlockEntities(block);
    const QRectF extent = block->Extents();
    // The offset grows by the block's height and a gap of four text heights. Blocks 3000 and 2000
    // tall with a text height of 100 go in at -3400 and -5800; an empty block takes the gap alone.
    s += (extent.isNull() ? 0 : extent.height()) + 4 * h;
    cad.InsertBlockScaledToSize(block, 0, -s, 0, 0, 0);
  }
}

// Restores a wall's plane type when its stud blocks are done, also when
// drawing raises.
class PlaneTypeKeeper {
 public:
  // Without a getter the type is -1, and the destructor then leaves the wall as it is.
  explicit PlaneTypeKeeper(BracingWallView& w) : w(w), type(w.wallPlaneType ? w.wallPlaneType() : -1) {}
  ~PlaneTypeKeeper() {
    if (type >= 0 && w.setWallPlaneType) w.setWallPlaneType(type);
  }
  PlaneTypeKeeper(const PlaneTypeKeeper&) = delete;
  PlaneTypeKeeper& operator=(const PlaneTypeKeeper&) = delete;

 private:
  BracingWallView& w;
  int type;
};

}  // namespace

// A block that ends exactly on the limit still fits. With top 5000, parting 80, height 1200 and
// limit 6200 it would end at 6280 and moves on; on a page without a block it stays, however tall,
// since a new page would give it no more room.
bool BracingBlockGoesOnNewPage(int top, int height, int parting, int limit, bool pageHasBlock) {
  return pageHasBlock && top + parting + height > limit;
}

// The world's centre lands on the rectangle's centre, and Y is flipped because canvas Y runs
// downwards. With centres (5000, 4000) and (1000, 800) and scale 0.2, the point (6000, 5000) goes
// to (1200, 600).
QPointF BracingPlanPlacement::ToCanvas(const QPointF& p) const {
  const double cx = (rect.Left + rect.Right) / 2.0, cy = (rect.Top + rect.Bottom) / 2.0;
  return {cx + (p.x() - world.center().x()) * scale, cy - (p.y() - world.center().y()) * scale};
}

QList<BracingForceLine> BracingForcesLines(const BracingFloorView& f) {
  auto capacity = [](const QString& label, double required, double force) -> BracingForceLine {
    // Required less capacity: zero or below, the capacity suffices.
    if (!std::isfinite(required) || !std::isfinite(force)) return {label + QStringLiteral("not checked"), true};
    // Two decimals: a whole number would round 1.92 kN up to 2.
    if (force <= 0) return {label + Two(required + std::fabs(force)) + QStringLiteral(" kN OK."), false};
    // The capacity is worked back from the shortfall: 12.00 required and 2.50 short prints 9.50 kN
    // FAILED, while a shortfall of -3.00 takes the line above and prints 15.00 kN OK.
    return {label + Two(required - force) + QStringLiteral(" kN FAILED"), true};
  };
  QList<BracingForceLine> lines = {
      {QStringLiteral("APPLIED/RESISTING FORCES"), false},
      {QStringLiteral("Applied racking force N/S = ") + Two(f.bracingRequiredNS) + QStringLiteral(" kN"), false},
      capacity(QStringLiteral("Bracing Capacity N/S = "), f.bracingRequiredNS, f.forceRequiredNS),
      {QStringLiteral("Applied racking force E/W = ") + Two(f.bracingRequiredEW) + QStringLiteral(" kN"), false},
      capacity(QStringLiteral("Bracing Capacity E/W = "), f.bracingRequiredEW, f.forceRequiredEW)};
  // Indices 2 and 4 are the two capacity lines, so the order of the list above matters. A missing
  // figure is red as well, hence the test that the force is finite before red counts as a failure.
  bool failed = lines[2].red && std::isfinite(f.forceRequiredNS);
  failed = failed || (lines[4].red && std::isfinite(f.forceRequiredEW));
  QStringList notMade;
  if (!std::isfinite(f.forceRequiredNS) || !std::isfinite(f.forceRequiredEW)) notMade << QStringLiteral("racking");
  // The spacing of the bracing walls (AS 1684.2 Cl 8.3.6): further apart
  // than any wind class allows fails; within it the limit of the floor's
  // wind class and ceiling depth is not known here.
  const auto spacing = [&](const QString& direction, double largest) -> BracingForceLine {
    const QString label = QStringLiteral("Bracing wall spacing ") + direction + QStringLiteral(" = ");
    // Tested ahead of the bound, because NaN compares as not greater and would pass for a spacing
    // within it.
    if (!std::isfinite(largest)) {
      notMade << QStringLiteral("bracing wall spacing");
      return {label + QString::fromLatin1(kNotCheckedText), true};
    }
    const QString at = QString::number(std::lround(largest)) + QStringLiteral(" mm");
    if (largest > kBracingWallSpacingBound) {
      failed = true;
      return {label + at + QStringLiteral(" > ") + QString::number(kBracingWallSpacingBound) + QStringLiteral(" mm FAILED"),
              true};
    }
    // Within the bound is not a pass: the check stays listed as not made and the line stays red.
    notMade << QStringLiteral("bracing wall spacing");
    return {label + at + QStringLiteral(": distribution not checked for wind class and ceiling depth"), true};
  };
  lines.append(spacing(QStringLiteral("N/S"), f.spacingNS));
  lines.append(spacing(QStringLiteral("E/W"), f.spacingEW));
  // The panels' tie-downs: a floor is not tied down while one is not.
  if (!f.tieDowns.isEmpty()) {
    lines.append({f.tieDowns, f.tieDownsRed});
    failed = failed || f.tieDownsFail;
    // Red without a failure means the tie-downs could not be checked, which is kept apart from
    // failing.
    if (f.tieDownsRed && !f.tieDownsFail) notMade << QStringLiteral("tie-downs");
  }
  // Has to come after both spacing calls and the tie-downs, as these still change failed and
  // notMade.
  const VeskVerdict verdict = DecideVerdict(f.calculated, failed, notMade);
  lines.append({VerdictHeadline(verdict) + QStringLiteral(" : ") + f.name, verdict != VeskVerdict::Adopt});
  return lines;
}

QString BracingScaleText(int ratioType) {
  const int n = BracingScaleDenominator(ratioType);
  return n == 0 ? QStringLiteral("To fit") : QStringLiteral("1 : ") + QString::number(n);
}

int BracingScaleDenominator(int ratioType) {
  // Zero, negative and too large types give 0, which the callers take as "to fit", so a bad type
  // never indexes outside the table.
  return ratioType > 0 && ratioType < BracingRatioCount ? kScaleDenominators[ratioType] : 0;
}

double BracingPlanScale(int ratioType, const QRectF& world, const TVeskRect& rect, int ppi) {
  const int n = BracingScaleDenominator(ratioType);
  // At 600 pixels per inch and 1 : 100 this is about 0.236 pixels per world millimetre, so a wall
  // of 10000 mm is some 2362 pixels long. The rectangle's size plays no part; what does not fit is
  // clipped.
  if (n > 0 && ppi > 0) return ppi / 25.4 / n;  // one paper millimetre holds n world millimetres
  const double w = world.width(), h = world.height();
  const double sx = w > 0 ? (rect.Right - rect.Left) / w : 0, sy = h > 0 ? (rect.Bottom - rect.Top) / h : 0;
  // The smaller factor makes both sides fit: a 10000 by 8000 world in 2000 by 1000 pixels gives
  // 0.125. If one side of the world is zero its factor is 0, and the other one is used.
  const double s = sx > 0 && sy > 0 ? std::min(sx, sy) : std::max(sx, sy);
  // An empty world leaves no usable factor; 1 keeps the placement finite.
  return s > 0 && std::isfinite(s) ? s : 1;
}

// Replaces characters one for one, so the length stays: "Wall A/1" becomes "Wall_A_1". Letters
// outside plain a to z, such as accented ones, are replaced too.
QString BracingCADName(const QString& name) {
  QString out = name;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    const bool keep =
        (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'-';
    if (!keep) c = QLatin1Char('_');
  }
  return out;
}

int BracingCADPixelsPerInch(const VeskSystemDataClass& settings, TPrinter* printer, double extent) {
  const auto& sd = settings.systemData;
  if (printer && (sd.DefaultPrinterValid || sd.SelectedPrinterValid)) {
    const int pageHeight = printer->PageHeight();
    // The resolution at which the extent fills the page height: a printer with 600 pixels per inch
    // and a page of 7016 pixels gives 1197 for an extent of 14000. The A4 rule below gives 1197
    // for that extent as well.
    const double ppi = pageHeight > 0 ? printer->PixelsPerInchY() * extent / pageHeight : 0;
    if (ppi >= 1 && std::isfinite(ppi)) return int(std::lround(ppi));
  }
  // Without a printer the drawing is scaled to an A4 page's 297 mm height,
  // so its texts stand as tall against the plan as on the printed page.
  const double ppi = extent * 25.4 / 297.0;
  // Never below 1, so that a tiny or unusable extent still leaves a resolution to measure text
  // with.
  return ppi >= 1 && std::isfinite(ppi) ? int(std::lround(ppi)) : 1;
}

// Returns two lines on the panel and one or two on its tie-down, and sets warning in every case.
// Positions are stated from the wall's second point, so the caller passes that point's number.
QStringList BracingPanelLines(const BracingWallBracingView& b, int secondNode, bool& warning) {
  QString first = QString::number(b.number) + QStringLiteral(" : Brace Type ") + b.name +
                  QStringLiteral(", located at ") + QString::number(b.positionX) + QStringLiteral(" mm");
  if (b.positionY > 0) first += QStringLiteral(" and ") + QString::number(b.positionY) + QStringLiteral(" mm up");
  first += QStringLiteral(" from ") + QString::number(secondNode);
  const QString second =
      QStringLiteral("Length = ") + QString::number(b.length) + QStringLiteral(" mm") +
      (b.height > 0 ? QStringLiteral(" and height of ") + QString::number(b.height) + QStringLiteral(" mm")
                    : QStringLiteral(" Full height")) +
      QStringLiteral(", Rated capacity = ") + Two(std::fabs(b.bracingCapacity)) + QStringLiteral(" kN/m") +
      // The types are rated fixed to both plates.
      (b.fullHeight ? QString() : QStringLiteral(" (not full height: not rated)")) + QStringLiteral(", Applied = ") +
      Two(b.loadedForce) + QStringLiteral(" kN");
  // The tie-down at each end: adopted only where its capacity is known
  // and holds the demand.
  const TieDownVerdict verdict = TieDownVerdictOf(b.hasFastener, b.tieDownForce, b.tieDownCapacity);
  // A tie-down that could not be checked warns just like one that fails.
  warning = verdict != TieDownVerdict::Adequate;
  // Comes first because every later text names the fastener.
  if (verdict == TieDownVerdict::NoFastener)
    return {first, second, QStringLiteral(" Bracing panel Tie Down fasteners not defined")};
  const QString group = b.fastenerGroupName.isEmpty() ? QString() : QStringLiteral(" (") + b.fastenerGroupName + u')';
  const QString fixing = QLatin1Char('"') + b.fastenerName + QLatin1Char('"') + group;
  const QString required =
      QStringLiteral("Tiedown Required = ") + Two(b.tieDownForce) + QStringLiteral(" kN both ends of brace");
  // A demand that is not a number is reported before a missing capacity, since the line below
  // would print it as a figure in kN.
  if (!std::isfinite(b.tieDownForce) && verdict == TieDownVerdict::NotChecked)
    return {first, second, QStringLiteral("Tiedown Required not calculated    not checked : ") + fixing};
  if (verdict == TieDownVerdict::NotChecked)
    return {first, second,
            required + QStringLiteral("    not checked : ") + fixing,
            QStringLiteral("No capacity for ") + b.jointGroup + QStringLiteral(": enter its rated capacity (kN) in the ") +
                b.jointGroup + QStringLiteral(" column of the Fasteners editor")};
  // The cases without a fastener or without a check have returned, so both figures are there to
  // divide: 4.50 against 6.00 prints "4.50 / 6.00 = 0.75".
  const QString ratio = QStringLiteral(", ") + Two(b.tieDownForce) + QStringLiteral(" / ") + Two(b.tieDownCapacity) +
                        QStringLiteral(" = ") + Two(b.tieDownForce / b.tieDownCapacity);
  return {first, second,
          required + ratio +
              (verdict == TieDownVerdict::Adequate ? QStringLiteral("    ADOPT : ") : QStringLiteral("    NOT ADEQUATE : ")) +
              fixing};
}

// With CAD data just the one floor is written, whatever printAll and the floor's print flags say,
// and no canvas is needed. The three print functions after this one divide the work in the same
// way.
void PrintBracingFloorPlan(TReportRun& run, BracingModelView& model, int floor, bool printAll,
                           VeskCADDataClass* CADData) {
  if (!run.settings) return;
  if (CADData) {
    if (floor < 0 || floor >= model.floors.size()) return;
    const BracingFloorView& f = model.floors[floor];
    ExportPlan(run, *CADData, QStringLiteral("brac_flo_") + BracingCADName(f.name),
               f.name + QStringLiteral(" bracing plan"), f.world, f.cadPicture);
    return;
  }
  if (!run.canvas) return;
  BracingPrintRun p(run);
  p.EachItem(
      model.floors, floor, printAll, rt_BracingFloorLayout, QStringLiteral("Floor : "), QStringLiteral("bracing plan"),
      true, [&](const BracingFloorView& f, int) { return FloorPrintsLayout(f, p.st); },
      [&](const BracingFloorView& f, int) {
        DrawTitle(p, f.name + QStringLiteral(" bracing plan"), p.area.Left + 4 * W(p.canvas),
                  p.area.Top + int(std::lround(1.5 * H(p.canvas))));
        DrawScaleLine(p, f.ratioType);
        DrawDirectionArrow(p);
        // Must precede the plan, which is then given the area below the box.
        DrawForcesBox(p, f);
        p.Plan(f.picture, f.world, f.ratioType, p.area);
      });
}

void PrintBracingPlaneLayout(TReportRun& run, BracingModelView& model, int plane, bool printAll,
                             VeskCADDataClass* CADData) {
  if (!run.settings) return;
  if (CADData) {
    if (plane < 0 || plane >= model.planes.size()) return;
    const BracingPlaneView& d = model.planes[plane];
    ExportPlan(run, *CADData, QStringLiteral("brac_pla_") + BracingCADName(d.name),
               QStringLiteral("Plane Layout: ") + d.name, d.world, d.cadPicture);
    return;
  }
  if (!run.canvas) return;
  BracingPrintRun p(run);
  // Remembered because printing all planes moves the model's current plane; -1 means it cannot be
  // read.
  const int current = model.currentDrawingPlane ? model.currentDrawingPlane() : -1;
  p.EachItem(
      model.planes, plane, printAll, rt_BracingPlaneLayout, QStringLiteral("Plane : "), QStringLiteral("plane layout"),
      true, [&](const BracingPlaneView& d, int) { return PlanePrintsLayout(d, p.st); },
      [&](const BracingPlaneView& d, int i) {
        // Done before the picture is called, so the model stands on the plane being drawn.
        if (printAll && model.setCurrentDrawingPlane) model.setCurrentDrawingPlane(i);
        DrawTitle(p, QStringLiteral("Plane Layout: ") + d.name, p.text.Left, p.text.Top);
        DrawScaleLine(p, d.ratioType);
        p.Plan(d.picture, d.world, d.ratioType, p.area);
      });
  // Puts the user's plane back after the last page; skipped if the earlier one was not known.
  if (printAll && model.setCurrentDrawingPlane && current >= 0) model.setCurrentDrawingPlane(current);
}

void PrintWallPanelDetails(TReportRun& run, BracingModelView& model, int floor, bool printAll,
                           VeskCADDataClass* CADData) {
  if (!run.settings) return;
  if (CADData) {
    if (floor < 0 || floor >= model.floors.size()) return;
    const QString floorName = model.floors[floor].name;
    ExportWallBlocks(run, model, floor, *CADData, QStringLiteral("brac_flo_wall_panel_details"),
                     QStringLiteral("Wall Panel Block for "), false, [&](TVeskCanvas& box, BracingWallView& w, int h) {
                       if (w.cadPicture) w.cadPicture(*CADData, box);
                       // The bounds may hold their top and bottom in either order, so the higher
                       // and lower edges are sorted out first.
                       const double hi = std::max(w.bounds.top(), w.bounds.bottom());
                       const double lo = std::min(w.bounds.top(), w.bounds.bottom());
                       CADData->setReverseY(true);
                       TVeskRect rect;
                       rect.Left = int(std::lround(w.bounds.left()));
                       // The wall's points go above the picture, the panel text below it, both
                       // negated because Y is reversed. With edges at 2700 and 0 and a text height
                       // of 100 the cursor is set to -3050 and then to 250, which is 250 under the
                       // wall.
                       rect.Top = rect.Bottom = int(std::lround(-(hi + 3.5 * h)));
                       WallBlockWriter text(box, rect, *run.settings, CADData, false);
                       text.Line(text.Points(w));
                       rect.Top = rect.Bottom = int(std::lround(lo + 2.5 * h));
                       text.Blank();
                       text.PanelBody(w);
                     });
    return;
  }
  if (!run.canvas) return;
  BracingPrintRun p(run);
  p.EachItem(
      model.floors, floor, printAll, rt_BracingDetails, QStringLiteral("Floor : "),
      QStringLiteral("wall panel details"), false,
      // A floor without walls has no details: its page would be blank.
      [&](const BracingFloorView& f, int i) {
        // Any wall on the floor is enough, even one without bracing; such a floor prints its label
        // tables and no wall blocks.
        return FloorPrintsDetails(f, p.st) &&
               std::any_of(model.walls.begin(), model.walls.end(),
                           [&](const BracingWallView& wall) { return WallOnFloor(wall, i); });
      },
      [&](const BracingFloorView& f, int i) {
        BlackPen(p.canvas);
        const int w = p.area.Right - p.area.Left;
        if (!model.fastenerLabels.isEmpty()) {
          QList<QStringList> rows;
          for (const BracingFastenerLabelView& l : model.fastenerLabels) rows.append({l.group, l.fastener, l.label});
          // Shares of the printable width, each counted from the column before it.
          LabelTable(p, QStringLiteral("Vesk Bracing Fastener labels "),
                     {QStringLiteral("Group"), QStringLiteral("Fastener"), QStringLiteral("Label")}, rows,
                     {int(std::lround(w / 40.0)), int(std::lround(w / 4.0)), int(std::lround(w / 3.0))}, false);
        }
        const QList<int> two = {int(std::lround(w / 40.0)), int(std::lround(w / 3.0))};
        if (!model.bracingLabels.isEmpty()) {
          QList<QStringList> rows;
          for (const BracingVoidLabelView& l : model.bracingLabels) rows.append({l.name, l.label});
          LabelTable(p, QStringLiteral("Bracing labels "),
                     {QStringLiteral("Brace Description (Refer AS1684-2010)"), QStringLiteral("Label")}, rows, two,
                     true);
        }
        if (!model.openingLabels.isEmpty()) {
          QList<QStringList> rows;
          for (const BracingVoidLabelView& l : model.openingLabels) rows.append({l.name, l.label});
          LabelTable(p, QStringLiteral("Opening labels "),
                     {QStringLiteral("Opening Description"), QStringLiteral("Label")}, rows, two, true);
        }
        const bool anyWall = std::any_of(model.walls.begin(), model.walls.end(), [&](const BracingWallView& wall) {
          return WallOnFloor(wall, i) && !wall.bracings.isEmpty();
        });
        // The wall blocks start on a page of their own, and without a braced wall none is started,
        // so no blank page follows the labels.
        if (anyWall) p.NextPage();
        // Made anew for each floor, so its count of blocks starts at zero on the floor's fresh
        // page.
        WallBlockPlacer placer(p);
        for (const BracingWallView& wall : model.walls) {
          if (!WallOnFloor(wall, i) || wall.bracings.isEmpty()) continue;
          placer.Place([&](WallBlockWriter& t) {
            t.Heading(wall, f.name);
            t.Line(t.Points(wall));
            t.Blank();
            // A quarter of the printable width high: 4800 across gives 1200.
            t.Picture(wall.picture, p.area.Left, p.area.Right, int(std::lround(w / 4.0)));
            t.Blank();
            t.PanelBody(wall);
          });
        }
      });
}

void PrintWallStudDetails(TReportRun& run, BracingModelView& model, int floor, bool printAll,
                          VeskCADDataClass* CADData) {
  if (!run.settings) return;
  if (CADData) {
    if (floor < 0 || floor >= model.floors.size()) return;
    const QString floorName = model.floors[floor].name;
    ExportWallBlocks(run, model, floor, *CADData, QStringLiteral("brac_flo_wall_stud_details"),
                     QStringLiteral("Wall Stud Block for "), true, [&](TVeskCanvas& box, BracingWallView& w, int h) {
                       const double hi = std::max(w.bounds.top(), w.bounds.bottom());
                       TVeskRect rect;
                       rect.Left = int(std::lround(w.bounds.left()));
                       // Eight text heights above the wall, which leaves room for the heading and
                       // the points line before the elevation. Negated as Y is reversed for the
                       // text.
                       rect.Top = rect.Bottom = int(std::lround(-(hi + 8 * h)));
                       CADData->setReverseY(true);
                       WallBlockWriter text(box, rect, *run.settings, CADData, false);
                       text.Heading(w, floorName);
                       // The export shows just the plane type the wall is set to, unlike printing,
                       // which goes through all four. Without a getter it is named as type 0, and
                       // the clamp keeps the index inside the table.
                       const int type = w.wallPlaneType ? w.wallPlaneType() : 0;
                       text.Line(text.Points(w) + QStringLiteral(" (") +
                                 QString::fromLatin1(kPlaneTexts[std::clamp(type, 0, 3)]) + QStringLiteral(")"));
                       // Back to plain world coordinates before the elevation draws itself.
                       CADData->setReverseY(false);
                       if (w.cadElevation) w.cadElevation(*CADData, box);
                     });
    return;
  }
  if (!run.canvas) return;
  BracingPrintRun p(run);
  p.EachItem(
      model.floors, floor, printAll, rt_BracingStudDetails, QStringLiteral("Floor : "),
      QStringLiteral("wall stud details"), false,
      [&](const BracingFloorView& f, int i) {
        return FloorPrintsDetails(f, p.st) &&
               std::any_of(model.walls.begin(), model.walls.end(),
                           [&](const BracingWallView& wall) { return WallOnFloor(wall, i) && HasStuds(wall); });
      },
      [&](const BracingFloorView& f, int i) {
        BlackPen(p.canvas);
        const int w = p.area.Right - p.area.Left;
        WallBlockPlacer placer(p);
        for (BracingWallView& wall : model.walls) {
          if (!WallOnFloor(wall, i)) continue;
          // Holds the wall's own plane type while the loop below changes it for each block.
          PlaneTypeKeeper keep(wall);
          // The type indexes both the stud counts and the plane texts, so the bwp values must run
          // from 0 to 3 in that order.
          for (int type = bwp_FrontOut; type <= bwp_BackOut; ++type) {
            if (wall.studs[type] <= 0) continue;
            // Set before the block is placed, so that the elevation drawn from it shows this
            // plane.
            if (wall.setWallPlaneType) wall.setWallPlaneType(type);
            placer.Place([&](WallBlockWriter& t) {
              t.Heading(wall, f.name);
              t.Line(t.Points(wall) + QStringLiteral(" (") + QString::fromLatin1(kPlaneTexts[type]) +
                     QStringLiteral(")"));
              t.Picture(wall.elevation, p.area.Left, p.area.Right, int(std::lround(w / 2.0)));
            });
          }
        }
      });
}

void RegisterBracingReportDrawers(TReportDispatchTable& table, TBracingReportSource source) {
  using Print = void (*)(TReportRun&, BracingModelView&, int, bool, VeskCADDataClass*);
  const QList<QPair<ReportTypeSet, Print>> rows = {{rt_BracingFloorLayout, &PrintBracingFloorPlan},
                                                   {rt_BracingDetails, &PrintWallPanelDetails},
                                                   {rt_BracingPlaneLayout, &PrintBracingPlaneLayout},
                                                   {rt_BracingStudDetails, &PrintWallStudDetails}};
  for (const auto& row : rows) {
    const ReportTypeSet type = row.first;
    const Print print = row.second;
    if (!source) {
      // Registering without a source clears the four drawers, so an earlier registration does not
      // stay in force.
      table.SetDrawer(type, nullptr);
      continue;
    }
    // The source and the function are captured by value, because the drawer stays in the table
    // after this loop has ended.
    table.SetDrawer(type, [source, print](TReportRun& run, VeskReportSelectItemClass&) {
      // No model means nothing is printed. The index 0 has no effect, as printAll is on, and the
      // null CAD data selects the printed form.
      if (BracingModelView* model = source(run)) print(run, *model, 0, true, nullptr);
    });
  }
}
