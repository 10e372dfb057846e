/*
 * Lays out the printed wind report of a building mark, with its pictures and pressure tables.
 * PrintWindMarkPages is the loop: it gathers the marks, calculates each, starts its first page and
 * calls a drawer, which ends in the drawing class for a whole building or a single bay. That class
 * passes a vertical position from block to block, each block returning where it ended, and can
 * measure a results block first to decide whether it still fits the page. Pictures go through one
 * helper that sizes a paint box at the page's resolution and then lets the member draw into it.
 */
#include "ViviDaviReportPages.h"

#include "ViviDaviBayReport.h"

#include <QPainter>
#include <algorithm>
#include <functional>
#include <cmath>
#include <vector>

#include "ReportTextPrimitives.h"
#include "VeskDrawRoutines.h"
#include "VeskDrawText.h"
#include "VeskFont.h"
#include "VeskModel.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskProgressWindow.h"
#include "VeskReportPage.h"
#include "VeskReportSummary.h"
#include "VeskReportSummaryItem.h"
#include "VeskSystemData.h"
#include "ViviDaviBay.h"
#include "ViviDaviBayReport.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviCalculationData.h"
#include "ViviDaviCalculationRecord.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviSiteMultipliers.h"
#include "ViviDaviSystemData.h"
#include "ViviDaviTerrainData.h"

namespace wind_report {

// This table and the ones below are indexed by the numeric value of an enumeration, so their order
// must follow the enumerators. A changed order would print a wrong word without any error.
const char* const kRegion[] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "B", "C", "D", "W"};
const char* const kRoofType[] = {"Hip", "Gable", "Skillion", "D/Gable"};
const char* const kBuildingType[] = {"Enclosed", "Canopy", "Free roof", "Free wall", "Pole"};
const char* const kWall[] = {"A", "B", "C", "D"};
// Eight compass points clockwise from north, 45 degrees apart, then "Any" at index 8. ResultsBlock
// counts on this spacing in the long names: two places on is the next wall of a rectangular
// building.
const char* const kShortDirection[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "Any"};
const char* const kLongDirection[] = {"North", "North East", "East",       "South East", "South",
                                      "South West", "West",     "North West", "Any"};
const char* const kAreaRatio[] = {"0.5 or less", "1", "1.5", "2", "3", "6 or more"};
const char* const kCladding[] = {"Corrugated", "Ribs", "Smooth"};
const char* const kLocation[] = {"Windward Wall", "Leeward Wall",   "Side Wall", "Under Floor", "Windward Slope",
                                 "Leeward Slope", "CrossWind Roof", "Internal",  "      Local"};

// The length is deduced from the table, so the bound follows when a name is added. An index
// outside it gives an empty text: with the four walls, 4 or -1 prints nothing instead of reading
// past the array.
template <std::size_t N>
QString Named(const char* const (&names)[N], int index) {
  return index >= 0 && std::size_t(index) < N ? QString::fromLatin1(names[index]) : QString();
}

// A value that is not a number was never worked out: it never prints as 0.
QString D(int decimals, double v) { return std::isfinite(v) ? DecimalsText(decimals, v) : QStringLiteral("not checked"); }

// Guards like D, but the rounding comes from the settings by the kind of quantity, not from a
// fixed number of decimals.
QString Rounded(const VeskSystemDataClass& st, VeskRoundingRule rule, double v) {
  return std::isfinite(v) ? RoundedText(st, rule, v) : QStringLiteral("not checked");
}

// The friction coefficient of a free roof's drag: along the ridge by the
// cladding, across it only up to 45 degrees.
double FreeRoofFrictionCoefficient(const ViviDaviFreeRoofDataClass& roof, int direction) {
  // Directions run from 1 for the wind on wall A to 4 for wall D, so 2 and 4 blow along the roof's
  // length. Ribbed cladding then gives 0.04. For 1 and 3 the cladding has no say: a pitch of 45
  // still gives 0.01, one of 46 gives 0.
  if (direction == 2 || direction == 4) {
    switch (roof.cladding()) {
      case ct_Corrugations: return 0.02;
      case ct_Ribs: return 0.04;
      default: return 0.01;
    }
  }
  return roof.pitch() <= 45 ? 0.01 : 0.0;
}

// A line kept back so that its width can be measured before a place is chosen for it. The align
// text goes to DrawReportLine with it, ":" for a line that stands on the colon column and empty
// for plain text.
struct ReportLine {
  QString text, align;
};

// The cells have a fixed order: location, coefficient, extent, serviceability, permissible stress,
// ultimate, location code. A column that is not printed leaves its cell empty and keeps its index,
// so code may rely on the numbers.
struct TableRow {
  QString cells[7];
  bool alt = false;     // italics and blue
  // Set on the last row of a group and again on the last row of its alternative repeat, so the
  // line drawn below closes a block and not every row.
  bool ruleAfter = false;
  int ruleWidth = 1;
};

// One object draws one mark. It holds references, so the canvases, settings and member must
// outlive it, while area is its own copy because NewPage replaces it with the next page's frame.
// The run may be null: then no page is started here and the blocks simply follow one another
// downwards.
class WindReport {
 public:
  WindReport(TVeskCanvas& canvas, TVeskCanvas& measure, VeskSystemDataClass& settings, ViviDaviMemberClass& member,
             const TVeskRect& area, TReportRun* run)
      : canvas(canvas), measure(measure), st(settings), m(member), area(area), run(run) {}

  void Draw(TVeskRect& reached);
  // The mark's heading and the bay's view in a square below it.
  void DrawBay(const ViviDaviSelectRec& select, ViviDaviBayClass* bay, TVeskRect& reached);

 private:
  TVeskCanvas& canvas;
  // Sizes a results block before it is drawn. Its height is compared with the room on the real
  // page, so it must carry the same font and settings as the drawing canvas.
  TVeskCanvas& measure;
  VeskSystemDataClass& st;
  ViviDaviMemberClass& m;
  TVeskRect area;
  TReportRun* run;

  // The mark line, its notes and the title, the cursor left below them;
  // false, after "NOT designed.", for a mark without results.
  bool Heading(TReportCursor& rc);
  // NewPage dereferences run, so both conditions have to hold before a page may be started. With a
  // run but no printer the report stays one continuous strip.
  bool Printing() const { return run && st.systemData.PrintToPrinter; }
  bool FreeRoof() const { return m.buildingType() == bt_Free_Roof; }
  int Width(TVeskCanvas& c, const QString& text) const { return ReportTextWidth(c, text); }
  void Start(TReportCursor& rc, int left, int top) const {
    rc.rect.Left = rc.rect.Right = left;
    rc.rect.Top = rc.rect.Bottom = top;
    rc.rect.p_Tab = 0;
  }
  // The style lasts for this one line, as the saved state puts the font back on return. A point
  // size of 0 keeps the current size.
  void Styled(TReportCursor& rc, const QString& text, int styles, int points, const QString& align = QString()) {
    TReportCanvasState keep(rc.canvas);
    QFont f = WithReportStyles(rc.canvas.font(), styles);
    if (points > 0) f.setPointSize(points);
    rc.canvas.setFont(f);
    DrawReportLine(rc, text, align);
  }
  // The text wrapped to the area less two widths of "W".
  void Wrapped(TReportCursor& rc, const QString& text) {
    VeskDrawTextClass item(nullptr);
    item.setText(text);
    item.setMaxLength(area.Right - area.Left - 2 * Width(rc.canvas, QStringLiteral("W")));
    // The left edge is put back after the wrapped text, so the next line starts on the same margin
    // wherever the wrapping left the cursor.
    const int left = rc.rect.Left;
    DrawWrappedText(rc.canvas, rc.columns, rc.rect, item, nullptr);
    rc.rect.Left = left;
  }
  // The height is a share of the resulting width, not of the page. With an area from 50 to 950, a
  // "W" of 10 and shares of 2/3, the width is 600 - 30 - 50 = 520 and the height 347. The floor of
  // 1 keeps a very narrow area from giving a reversed rectangle.
  TVeskRect PictureRect(int top, double widthShare, double heightShare) const {
    const int w3 = 3 * ReportTextWidth(canvas, QStringLiteral("W"));
    const int right = int(std::lround((area.Right - area.Left) * widthShare)) - w3;
    const int width = std::max(1, right - area.Left);
    TVeskRect r;
    r.Create(area.Left, top, area.Left + width, top + int(std::lround(width * heightShare)));
    return r;
  }

  int Parameters(int top);
  std::vector<ReportLine> GeometryLines() const;
  std::vector<ReportLine> RoofSideLines() const;
  void Geometry(TReportCursor& rc, const std::vector<ReportLine>& lines);
  int ResultsBlock(TVeskCanvas& c, int direction, int top, bool measuring);
  int Calculated(TReportCursor& rc, const ViviDaviCalculationDataClass& data, int direction);
  int PressureTables(TReportCursor& rc, const ViviDaviCalculationDataClass& data, int direction);
  // The widest of the direction's tables, their headings and their note.
  int PressureTablesWidth(TVeskCanvas& c, const ViviDaviCalculationDataClass& data, int direction);
  // The result of laying out one table, made the same way for measuring and for drawing, so the
  // width a column was placed by is the width the table really takes.
  struct TableLayout {
    std::vector<TableRow> rows;
    TableRow heading;
    bool present[7] = {};
    int widths[7] = {};
    int xs[7] = {};  // from the table's left
    int width = 0;
  };
  TableLayout LayoutTable(TVeskCanvas& c, const ViviDaviCalculationDataClass& data, int direction,
                          WindPressureUse use, bool locals) const;
  int PressureTable(TVeskCanvas& c, int left, int top, const ViviDaviCalculationDataClass& data, int direction,
                    WindPressureUse use, bool locals);
  // Where a column need wide starts beside one that ends at besideRight: a
  // third of the way across, or as far left as it must to end within the
  // area; false when it cannot stand beside it.
  bool RightColumnLeft(TVeskCanvas& c, int need, int besideRight, int& x) const;
  // What the pressure columns are.
  QString ColumnsNote() const;
  QString StructureHeading(const ViviDaviCalculationDataClass& data) const;
  QString CladdingHeading() const;
  std::vector<TableRow> TableRows(const ViviDaviCalculationDataClass& data, int direction, WindPressureUse use,
                                  bool locals) const;
  int CanopyAndFreeWall(int top);
  void NewPage(int& top);
};

// Replaces area as well as top, because the blocks take their margins and lower limit from area.
// Call it only while Printing() holds, as it needs a run.
void WindReport::NewPage(int& top) {
  StartNextReportPage(*run);
  TVeskRect frame;
  DrawReportPageBorder(*run, frame);
  area = frame;
  top = area.Top;
}

bool WindReport::Heading(TReportCursor& rc) {
  const int indent = Width(canvas, QStringLiteral("W"));
  Start(rc, area.Left + indent, area.Top);
  // The cursor is moved below the message before returning, so a caller that stops here can still
  // report how far the page is filled.
  if (!m.calculated()) {
    DrawBlankReportLine(rc);
    DrawReportLine(rc, QStringLiteral("Building Mark ") + m.markName() + QStringLiteral(" NOT designed."));
    return false;
  }
  {
    // The state is kept around the whole paragraph and not left to Styled, which draws a single
    // line: a long description has to wrap in the same bold underlined font.
    TReportCanvasState keep(canvas);
    QFont f = WithReportStyles(canvas.font(), kStyleBold | kStyleUnderline);
    f.setPointSize(12);
    canvas.setFont(f);
    QString line = QStringLiteral("Building Mark : ") + m.markName();
    if (!m.description().isEmpty()) line += QStringLiteral(", ") + m.description();
    Wrapped(rc, line);
  }
  // Trimmed before the test, so a note of blanks alone does not print an empty "NOTES" line.
  const QString notes = m.GetDecodedNotes(m.note()).trimmed();
  if (!notes.isEmpty()) {
    DrawBlankReportLine(rc);
    Wrapped(rc, QStringLiteral("NOTES : ") + notes);
  }
  rc.rect.Top += canvas.TextHeight(QStringLiteral("H")) / 2;
  Styled(rc, QStringLiteral("WIND LOADS TO AS1170.2:2011"), kStyleBold, 10);
  return true;
}

void WindReport::DrawBay(const ViviDaviSelectRec& select, ViviDaviBayClass* bay, TVeskRect& reached) {
  TReportCursor rc(canvas);
  if (Heading(rc)) {
    // The bay's line belongs to the title's 10-point bold.
    Styled(rc, QStringLiteral("Wind bay : ") + (bay ? bay->name() : QString()), kStyleBold, 10);
    TVeskRect view;
    // The view is a square as wide as the room from the cursor to one "W" short of the frame: with
    // a right edge of 1000, a "W" of 10 and the cursor at 60, its side is 930. A side of 0 makes
    // PaintView draw nothing.
    const int right = area.Right - Width(canvas, QStringLiteral("W"));
    const int side = std::max(0, right - rc.rect.Left);
    view.Create(rc.rect.Left, rc.rect.Top, right, rc.rect.Top + side);
    PrintWindBayView(canvas, view, select, bay, st, m);
    rc.rect.Top = rc.rect.Bottom = view.Bottom;
  }
  reached = rc.rect;
}

void WindReport::Draw(TVeskRect& reached) {
  TReportCursor rc(canvas);
  if (!Heading(rc)) {
    reached = rc.rect;
    return;
  }
  int top = rc.rect.Top;
  switch (m.buildingType()) {
    case bt_Enclosed:
    case bt_Free_Roof: {
      top = Parameters(top);
      int lastTop = top;
      // The four winds, on walls A to D. On a printer 1 and 3 always open a page, and 2 and 4
      // share it only when they start in its upper half and their measured height fits, so a page
      // holds two blocks at most. Without a printer the blocks run on without a break.
      for (int d = 1; d <= 4; ++d) {
        if (Printing()) {
          if (d == 1 || d == 3) {
            NewPage(top);
          } else {
            const bool aboveMiddle = top < area.Top + (area.Bottom - area.Top) / 2;
            // Measured from a top of 0, the result is a height. On an area from 100 to 1100 a
            // block starting at 580 stays on the page with a height of 520, which ends exactly at
            // 1100, and moves to a new one with 521.
            const int height = ResultsBlock(measure, d, 0, true);
            if (!(aboveMiddle && top + height <= area.Bottom)) NewPage(top);
          }
        }
        lastTop = top;
        top = ResultsBlock(canvas, d, top, false);
      }
      (void)lastTop;
      break;
    }
    case bt_Canopy:
    case bt_Free_Wall: top = CanopyAndFreeWall(top); break;
    // Any other building type prints the heading alone and ends where the heading ended.
    default: break;
  }
  // Left and right come from the heading's cursor, the vertical position from the last block, as
  // the blocks work with cursors of their own.
  reached = rc.rect;
  reached.Top = reached.Bottom = top;
}

// Puts the site data at the left, the geometry beside or below it, and the plan under whichever
// ends lower. It returns the plan's bottom, where the first results block may start.
int WindReport::Parameters(int top) {
  TReportCursor rc(canvas);
  const int indent = Width(canvas, QStringLiteral("W"));
  Start(rc, area.Left + indent, top);
  Styled(rc, QStringLiteral("WIND LOAD PARAMETERS"), kStyleBold, 0);
  DrawReportLine(rc, QStringLiteral("Region : ") + Named(kRegion, m.regionType()), QStringLiteral("|:"));
  // The column is set by the widest label of the block.
  rc.columns = TVeskTextColumns();
  {
    // Measuring works on a copy of the rectangle, so only the columns change and the cursor stays
    // where the next line belongs.
    TVeskRect probe = rc.rect;
    VeskDrawTextClass item(nullptr);
    item.SetData(QStringLiteral("ARI, strength : "), QStringLiteral("|:"), QString());
    MeasureTextLine(canvas, rc.columns, probe, item);
  }
  // A recurrence interval of 0 or less means the limit state is not in use. The same test decides
  // in the tables whether its pressure columns exist.
  if (m.ARIStrength() > 0)
    DrawReportLine(rc, QStringLiteral("ARI, strength : ") + QString::number(m.ARIStrength()), QStringLiteral(":"));
  if (m.ARIServiceability() > 0)
    DrawReportLine(rc, QStringLiteral("ARI service : ") + QString::number(m.ARIServiceability()), QStringLiteral(":"));
  DrawBlankReportLine(rc);

  // The direction table.
  const ViviDaviTerrainDataClass& t = *m.terraindData();
  const int tableTop = rc.rect.Top;
  // Leaves the row for the direction names, which has no label of its own. The three labels start
  // one line lower, and the columns are drawn from tableTop so that their second cell stands on
  // the first label.
  DrawBlankReportLine(rc);
  const QStringList labels = {QStringLiteral("Terrain Category : "), QStringLiteral("Topographic Factor : "),
                              QStringLiteral("Shielding Multiplier : ")};
  int labelWidth = 0;
  for (const QString& l : labels) labelWidth = std::max(labelWidth, Width(canvas, l));
  int rowTop = rc.rect.Top;
  const int lineHeight = canvas.TextHeight(QStringLiteral("H"));
  for (int k = 0; k < 3; ++k)
    DrawReportTextAt(rc, rc.rect.Left + labelWidth - Width(canvas, labels[k]), rowTop + k * lineHeight, labels[k]);
  int x = rc.rect.Left + labelWidth;
  const int hh = Width(canvas, QStringLiteral("HH"));
  // Directions count from 1 and at most eight are drawn. Each of the three values is chosen
  // separately: where the site uses a single one, the terrain's own value is repeated in every
  // column, while the other rows may still differ by direction.
  for (int i = 1; i <= std::min(8, t.numberOfDirectionData()); ++i) {
    const ViviDaviDirectionDataClass& d = *t.GetDirectionData(i);
    const QString cells[] = {Named(kShortDirection, d.wallOrientation()),
                             QStringLiteral("TC") + TerrainCategoryText(t.useSingleTC() ? t.category() : d.category()),
                             D(2, t.useSingleTM() ? t.topographic() : d.topographic()),
                             D(2, t.useSingleSM() ? t.shielding() : d.shielding())};
    int w = 0;
    for (int k = 0; k < 4; ++k) {
      DrawReportTextAt(rc, x, tableTop + k * lineHeight, cells[k]);
      w = std::max(w, Width(canvas, cells[k]));
    }
    x += w + hh;
  }
  const int leftBottom = tableTop + 4 * lineHeight;

  // The geometry beside it, or below it where the area is too narrow for
  // both (a window narrower than a page).
  const std::vector<ReportLine> geometry = GeometryLines();
  int geometryWidth = Width(canvas, QStringLiteral("STRUCTURE GEOMETRY"));
  for (const ReportLine& l : geometry) geometryWidth = std::max(geometryWidth, Width(canvas, l.text));
  const bool beside = x + Width(canvas, QStringLiteral("TWW")) + geometryWidth <= area.Right;
  TReportCursor g(canvas);
  if (beside)
    Start(g, x + Width(canvas, QStringLiteral("TWW")), top);
  else
    Start(g, rc.rect.Left, leftBottom + lineHeight);
  Styled(g, QStringLiteral("STRUCTURE GEOMETRY"), kStyleBold, 0);
  Geometry(g, geometry);

  // The geometry may end above or below the direction table, so the plan starts under the lower of
  // the two.
  const int below = std::max(leftBottom, g.rect.Top);
  const TVeskRect plan = PictureRect(below, 2.0 / 3.0, 2.0 / 3.0);
  PrintWindBuildingView(canvas, plan, true, wt_A, st, m);
  // The diagram is drawn only when at least one of the three values varies by direction. It is a
  // square half as high as the plan and level with its middle: for a plan from 1000 to 1400 it
  // runs from 1100 to 1300.
  if (!t.useSingleTC() || !t.useSingleTM() || !t.useSingleSM()) {
    const int h = plan.Bottom - plan.Top;
    TVeskRect dir;
    dir.Create(plan.Right + 3 * indent, plan.Top + h / 4, plan.Right + 3 * indent + h / 2, plan.Top + h / 4 + h / 2);
    DrawWindDirectionDiagram(canvas, dir, st, m);
  }
  return plan.Bottom;
}

// Returns the texts without drawing them, because Parameters needs their widths to decide where
// the block goes. Free roofs return early, as they have no walls, hips or openings to describe.
std::vector<ReportLine> WindReport::GeometryLines() const {
  std::vector<ReportLine> lines;
  const auto line = [&](const QString& text, const QString& align = QString()) { lines.push_back({text, align}); };
  if (FreeRoof()) {
    const ViviDaviFreeRoofDataClass& f = *m.freeRoofData();
    const char* const kinds[] = {"Gable (pitched)", "Troughed", "Mono Slope"};
    line(QString());
    line(QStringLiteral("Free Roof - ") + Named(kinds, f.roofType()) + QStringLiteral(" at ") + D(2, f.pitch()) +
         QStringLiteral(" Deg"));
    line(QStringLiteral("Height (h) = ") + D(2, f.height_m()) + QStringLiteral(" m"));
    // The lengths are held in millimetres and printed in metres with both cantilevers added: 6000
    // + 900 + 900 prints 7.80 m.
    line(QStringLiteral("Roof Width (d) = ") + D(2, (f.width() + f.cantileverA() + f.cantileverC()) / 1000) +
         QStringLiteral(" m  (Dirn A - C)"));
    line(QStringLiteral("Roof Length (l) = ") + D(2, (f.length() + f.cantileverB() + f.cantileverD()) / 1000) +
         QStringLiteral(" m  (Dirn B - D)"));
    line(QStringLiteral("Roof Surface Area = ") + D(2, f.RoofSurfaceArea()) + QStringLiteral(" m^2^"));
    line(QStringLiteral("Roof Surface Type = ") + Named(kCladding, f.cladding()));
    return lines;
  }
  const ViviDaviRoofDataClass& r = *m.roofData();
  // Overhang and cantilever together, already in metres: 0.60 and 1.20 print as 1.80m. It is added
  // to the roof type only at a gable end; a hip end gets a pitch line from RoofSideLines instead.
  auto outstand = [&](WallTypeSet w) {
    const ViviDaviWallDataClass& d = *r.WallData(w);
    return QStringLiteral("Outstand = ") + D(2, d.overhang_m() + d.cantilever_m()) + QStringLiteral("m  ");
  };
  QString b = QStringLiteral("Roof Type B : ") + Named(kRoofType, r.roofBType());
  if (r.roofBType() == rt_Gable) b += QStringLiteral(" ") + outstand(wt_B);
  line(b, QStringLiteral(":"));
  QString d = QStringLiteral("Roof Type D : ") + Named(kRoofType, r.roofDType());
  if (r.roofDType() == rt_Gable) d += QStringLiteral(" ") + outstand(wt_D);
  line(d, QStringLiteral(":"));
  for (ReportLine& l : RoofSideLines()) lines.push_back(l);
  switch (m.dominantOpeningType()) {
    case dot_OneWall:
    case dot_TwoWalls:
      line(m.dominantOpeningType() == dot_OneWall ? QStringLiteral("One wall permeable only")
                                                  : QStringLiteral("Two or three walls equally permeable"));
      line(r.WallAData()->permeable() ? QStringLiteral("Windward Wall is permeable")
                                      : QStringLiteral("Windward Wall is impermeable"));
      break;
    case dot_AllWalls: line(QStringLiteral("All walls equally permeable/open")); break;
    case dot_Dominant: {
      // Only positions 0 to 3 are walls. For a higher one the bracket is left out, as Named would
      // put an empty name into it.
      const int pos = int(m.openingPositionType());
      QString text = QStringLiteral("Dominant opening on one wall");
      if (pos <= 3) text += QStringLiteral(" (Wall ") + Named(kWall, pos) + QStringLiteral(")");
      line(text);
      line(QStringLiteral("Opening ratio : ") + Named(kAreaRatio, m.areaRatioType()), QStringLiteral(":"));
      break;
    }
    case dot_Sealed: line(QStringLiteral("Building effectively sealed")); break;
    default: break;
  }
  return lines;
}

void WindReport::Geometry(TReportCursor& rc, const std::vector<ReportLine>& lines) {
  // Free roof lines carry no align mark, so they need no colon column. For the others it has to be
  // measured before the first line is drawn, or the early lines would stand on a different column
  // from the later ones.
  if (!FreeRoof()) {
    const bool dominant = m.roofData()->roofBType() != rt_Skillion && m.dominantOpeningType() == dot_Dominant;
    TVeskRect probe = rc.rect;
    VeskDrawTextClass item(nullptr);
    item.SetData(dominant ? QStringLiteral("Opening ratio : ") : QStringLiteral("Roof Type B : "), QStringLiteral("|:"),
                 QString());
    MeasureTextLine(canvas, rc.columns, probe, item);
  }
  for (const ReportLine& l : lines) DrawReportLine(rc, l.text, l.align);
}

std::vector<ReportLine> WindReport::RoofSideLines() const {
  std::vector<ReportLine> lines;
  const ViviDaviRoofDataClass& r = *m.roofData();
  auto pitchLine = [&](WallTypeSet w, double sign) {
    const ViviDaviWallDataClass& d = *r.WallData(w);
    // A flat side adds an empty line rather than none, so the block keeps its number of lines.
    if (d.pitch() == 0) {
      lines.push_back({});
      return;
    }
    QString line = QStringLiteral("Roof pitch ") + Named(kWall, w) + QStringLiteral(" : ") + D(2, sign * d.pitch()) +
                   QStringLiteral("^o^   ");
    // Sixteen blanks take the place of a missing overhang, so that a cantilever printed after it
    // stays roughly in its column.
    line += d.overhang() > 0 ? QStringLiteral("O/H = ") + D(2, d.overhang_m()) + QStringLiteral("m  ")
                             : QString(16, QLatin1Char(' '));
    if (d.cantilever() > 0) line += QStringLiteral("C/L = ") + D(2, d.cantilever_m()) + QStringLiteral("m ");
    lines.push_back({line, QStringLiteral(":")});
  };
  auto outstandLine = [&](WallTypeSet w) {
    const ViviDaviWallDataClass& d = *r.WallData(w);
    lines.push_back({QStringLiteral("Roof side ") + Named(kWall, w) + QStringLiteral(" : Outstand = ") +
                         D(2, d.overhang_m() + d.cantilever_m()) + QStringLiteral("m  "),
                     QStringLiteral(":")});
  };
  // A skillion is one slope, so its two sides print with opposite signs, positive on the side
  // named by fromWall. With 10 degrees held for both walls and the slope from A, wall A prints
  // 10.00 and wall C -10.00. Walls B and D have no pitch of their own and print their outstand.
  if (r.roofBType() == rt_Skillion) {
    const bool fromA = r.fromWall() == wt_A;
    pitchLine(wt_A, fromA ? 1 : -1);
    pitchLine(wt_C, fromA ? -1 : 1);
    outstandLine(wt_B);
    outstandLine(wt_D);
    return lines;
  }
  pitchLine(wt_A, 1);
  // Only a hipped end slopes towards its own wall, so B and D get a pitch line just for a hip.
  if (r.roofBType() == rt_Hip) pitchLine(wt_B, 1);
  pitchLine(wt_C, 1);
  if (r.roofDType() == rt_Hip) pitchLine(wt_D, 1);
  return lines;
}

// Works in three steps: give every record its code, gather neighbouring records of one location
// into groups, then turn the groups into rows. A group prints once with its first coefficients
// and, where there are alternatives, once more as a whole with the second ones, marked "(alt)".
std::vector<TableRow> WindReport::TableRows(const ViviDaviCalculationDataClass& data, int direction,
                                            WindPressureUse use, bool locals) const {
  const ViviDaviSystemDataClass* wind = st.windSystemData();
  // Local zones need both the caller's wish and the setting. Without wind settings they are shown.
  const bool showLocal = locals && (!wind || wind->windData.ShowLocalAreaPressure);
  const bool service = m.ARIServiceability() > 0, strength = m.ARIStrength() > 0;
  const bool monoslope = FreeRoof() && m.freeRoofData()->roofType() == frt_Monoslope;
  const int n = data.numberOfCalculationRecords();

  // The location codes, each numbered kind counting as the views do.
  std::vector<QString> codes(std::size_t(n) + 1);
  int sw = 0, wr = 0, lr = 0, cr = 0;
  // Codes are given to all records before any is left out below, so an omitted record still uses
  // up its number: if the second side wall has no coefficients and starts no group, the third is
  // still SW3, as in the pictures. Entry 0 stays unused because records count from 1.
  for (int k = 1; k <= n; ++k) {
    const ViviDaviCalculationRecordClass& r = *data.GetCalculationRecord(k);
    QString& c = codes[std::size_t(k)];
    switch (r.location()) {
      case blt_WindWall: c = QStringLiteral("WW"); break;
      case blt_LeeWall: c = QStringLiteral("LW"); break;
      case blt_SideWall: c = QStringLiteral("SW") + QString::number(++sw); break;
      case blt_UnderFloor: c = QStringLiteral("UF"); break;
      case blt_UpRoof: c = QStringLiteral("WR") + QString::number(++wr); break;
      case blt_DownRoof: c = QStringLiteral("LR") + QString::number(++lr); break;
      case blt_CrossRoof:
      case blt_FreeRoof: c = QStringLiteral("CR") + QString::number(++cr); break;
      case blt_Internal: c = QStringLiteral("IP"); break;
      case blt_LocalWallPressure: c = r.areaLabel(); break;
      default: break;
    }
  }

  auto name = [&](const ViviDaviCalculationRecordClass& r) {
    const BuildingLocationTypeSet l = r.location();
    QString s;
    if (monoslope)
      s = l == blt_UpRoof ? QStringLiteral("Windward half") : l == blt_DownRoof ? QStringLiteral("Leeward half")
                                                                               : QStringLiteral("Cross Wind");
    else if (l == blt_FreeRoof)
      s = QStringLiteral("Cross Wind");
    else
      s = Named(kLocation, l);
    if ((direction == 1 || direction == 3) && (l == blt_UpRoof || l == blt_DownRoof)) {
      // The windward slope faces the wind's wall.
      double pitch;
      if (FreeRoof()) {
        pitch = m.freeRoofData()->pitch();
      } else {
        // For wind on A the windward slope belongs to A and the leeward one to C; for wind on C it
        // is the other way round. So direction 3 with a leeward record compares false with false
        // and gives wall A.
        const bool sideA = (direction == 1) == (l == blt_UpRoof);
        pitch = m.roofData()->WallData(sideA ? wt_A : wt_C)->pitch();
      }
      if (pitch != 0) s += QStringLiteral("(") + D(pitch < 45 ? 2 : 1, pitch) + QStringLiteral("^o^)");
    }
    return s;
  };
  // Makes one row from one record, with set choosing the first or second coefficient. The location
  // is named on the group's first row and on a record without coefficients, so the rows between
  // read as a continuation. "(alt)" comes either from the second pass or from the record's own
  // mark.
  auto cell = [&](const ViviDaviCalculationRecordClass& r, int set, bool first, bool altGroup) {
    TableRow row;
    const bool zero = r.GetCoefficient(1) == 0 && r.GetCoefficient(2) == 0;
    const bool marked = r.location2() == blt_alt;
    if (first || zero) row.cells[0] = name(r) + (marked || altGroup ? QStringLiteral(" (alt)") : QString());
    row.cells[1] = D(2, r.GetCoefficient(set));
    // A negative extentTo is a code and not a distance: a local zone then drops its "within" part,
    // and another record leaves the wording to DS. Otherwise 0 and 5 print as "0.00 - 5.00", and a
    // local zone of 2.5 and 1.2 as "<= 2.50 m^2^ within 1.20 m".
    if (r.location() == blt_LocalWallPressure)
      // A local zone's extents hold its area limit and its distance from the
      // edge (Table 5.6), the windward wall's zone no distance.
      row.cells[2] =
          QStringLiteral("<= ") + D(2, r.extentFrom()) + QStringLiteral(" m^2^") +
          (r.extentTo() < 0 ? QString() : QStringLiteral(" within ") + D(2, r.extentTo()) + QStringLiteral(" m"));
    else
      row.cells[2] = r.extentTo() < 0 ? ViviDaviCalculationDataClass::DS(r.extentTo(), false)
                                      : D(2, r.extentFrom()) + QStringLiteral(" - ") + D(2, r.extentTo());
    // These tests must agree with the ones LayoutTable uses for its columns; a cell filled for an
    // absent column would never be drawn.
    if (service) row.cells[3] = D(2, r.GetPressure(wft_LSServiceability, set, use));
    if (strength) {
      row.cells[4] = D(2, r.GetPressure(wft_WorkingStress, set, use));
      row.cells[5] = D(2, r.GetPressure(wft_LSStrength, set, use));
    }
    row.alt = altGroup || marked;
    return row;
  };

  // Groups: runs of one location; each internal record alone; a record
  // without coefficients only where it continues a group.
  std::vector<std::vector<int>> groups;
  BuildingLocationTypeSet current = blt_alt;
  // Traced: windward wall, side wall, side wall, internal, internal give groups of 1, 2, 1 and 1.
  // A record skipped here leaves current as it was, so records of one location on both sides of a
  // skipped one stay in the same group.
  for (int k = 1; k <= n; ++k) {
    const ViviDaviCalculationRecordClass& r = *data.GetCalculationRecord(k);
    if (r.location() == blt_LocalWallPressure && !showLocal) continue;
    const bool zero = r.GetCoefficient(1) == 0 && r.GetCoefficient(2) == 0;
    const bool continues = !groups.empty() && r.location() == current && r.location() != blt_Internal;
    if (!continues) {
      if (zero) continue;
      groups.emplace_back();
      current = r.location();
    }
    groups.back().push_back(k);
  }
  std::vector<TableRow> rows;
  for (const std::vector<int>& g : groups) {
    const ViviDaviCalculationRecordClass& head = *data.GetCalculationRecord(g.front());
    // Groups of local zones are closed with a line of double width.
    const int rule = head.location() == blt_LocalWallPressure ? 2 : 1;
    for (int pass = 0; pass < 2; ++pass) {
      // The group's first record decides for all of it. A group of three whose first record has a
      // second coefficient gives six rows, three plain and three marked as alternatives; with 0
      // there it gives three.
      if (pass == 1 && head.GetCoefficient(2) == 0) break;
      for (std::size_t i = 0; i < g.size(); ++i) {
        TableRow row = cell(*data.GetCalculationRecord(g[i]), pass + 1, i == 0, pass == 1);
        row.cells[6] = codes[std::size_t(g[i])];
        rows.push_back(row);
      }
      // A group is created together with its first record and so is never empty, which is why
      // there is a last row to mark here.
      rows.back().ruleAfter = true;
      rows.back().ruleWidth = rule;
    }
  }
  return rows;
}

// With an area from 0 to 900 and a "W" of 10 the right limit is 890 and a third is 300. A need of
// 500 stays at 300. A need of 650 moves left to 240 if the neighbour ends at 200, and just fits;
// if it ends at 260 the start is 280, the end 930, and the answer is false. The caller then has to
// set x itself.
bool WindReport::RightColumnLeft(TVeskCanvas& c, int need, int besideRight, int& x) const {
  const int indent = ReportTextWidth(c, QStringLiteral("W"));
  const int rightEdge = area.Right - indent;
  x = area.Left + (area.Right - area.Left) / 3;
  if (x + need > rightEdge) x = std::max(rightEdge - need, besideRight + 2 * indent);
  return x + need <= rightEdge;
}

QString WindReport::StructureHeading(const ViviDaviCalculationDataClass& data) const {
  return QStringLiteral("Structure: frames and major members, MÈdÈ = ") + D(2, data.GetMd(1));
}

QString WindReport::CladdingHeading() const {
  return QStringLiteral("Cladding: cladding, purlins and girts, MÈdÈ = ") +
         D(2, CladdingDirectionMultiplier(m.regionType(), wot_Any));
}

QString WindReport::ColumnsNote() const {
  QStringList parts;
  if (m.ARIServiceability() > 0) parts << QStringLiteral("Qs serviceability");
  if (m.ARIStrength() > 0)
    parts << QStringLiteral("Qp permissible stress, Qu / 1.5") << QStringLiteral("Qu ultimate limit state");
  return parts.isEmpty() ? QString() : parts.join(QStringLiteral("; ")) + QStringLiteral(" (kPa)");
}

// One table where the structure and cladding share their pressures; in
// regions B, C and D (Cl 3.3.2) the structure's at its Md and the
// cladding's at Md 1.0, each headed by its use; local zones serve cladding
// only. A note below says what the pressure columns are.
int WindReport::PressureTables(TReportCursor& rc, const ViviDaviCalculationDataClass& data, int direction) {
  TVeskCanvas& c = rc.canvas;
  int top;
  if (!CladdingTakesOwnSpeed(m.regionType())) {
    top = PressureTable(c, rc.rect.Left, rc.rect.Top, data, direction, WindPressureUse::Structure, true);
  } else {
    Styled(rc, StructureHeading(data), kStyleBold, 0);
    top = PressureTable(c, rc.rect.Left, rc.rect.Top, data, direction, WindPressureUse::Structure, false);
    // PressureTable draws with a cursor of its own, so this one has to be brought down by hand, or
    // the cladding heading would print over the structure's table.
    rc.rect.Top = rc.rect.Bottom = top;
    Styled(rc, CladdingHeading(), kStyleBold, 0);
    top = PressureTable(c, rc.rect.Left, rc.rect.Top, data, direction, WindPressureUse::Cladding, true);
  }
  rc.rect.Top = rc.rect.Bottom = top;
  if (const QString note = ColumnsNote(); !note.isEmpty()) {
    DrawReportLine(rc, note);
    top = rc.rect.Top;
  }
  return top;
}

// Has to follow the same branches as PressureTables. A table or heading printed there but not
// measured here could run past the width its column was placed for. The headings are measured in
// bold, as they are drawn.
int WindReport::PressureTablesWidth(TVeskCanvas& c, const ViviDaviCalculationDataClass& data, int direction) {
  int width = ReportTextWidth(c, ColumnsNote());
  const auto heading = [&](const QString& text) {
    TReportCanvasState keep(c);
    c.setFont(WithReportStyles(c.font(), kStyleBold));
    width = std::max(width, ReportTextWidth(c, text));
  };
  if (!CladdingTakesOwnSpeed(m.regionType())) {
    width = std::max(width, LayoutTable(c, data, direction, WindPressureUse::Structure, true).width);
  } else {
    heading(StructureHeading(data));
    heading(CladdingHeading());
    width = std::max(width, LayoutTable(c, data, direction, WindPressureUse::Structure, false).width);
    width = std::max(width, LayoutTable(c, data, direction, WindPressureUse::Cladding, true).width);
  }
  return width;
}

WindReport::TableLayout WindReport::LayoutTable(TVeskCanvas& c, const ViviDaviCalculationDataClass& data,
                                                int direction, WindPressureUse use, bool locals) const {
  TableLayout t;
  t.rows = TableRows(data, direction, use, locals);
  t.heading.cells[1] = QStringLiteral(" Cp");
  t.heading.cells[2] = QStringLiteral("Extent");
  if (m.ARIServiceability() > 0) t.heading.cells[3] = QStringLiteral("Qs");
  if (m.ARIStrength() > 0) {
    t.heading.cells[4] = QStringLiteral("Qp");
    t.heading.cells[5] = QStringLiteral("Qu");
  }
  // The location, coefficient, extent and code columns are always there; the pressure columns
  // follow the limit states in use. The order is that of the cells in TableRow.
  const bool present[7] = {true, true, true, m.ARIServiceability() > 0, m.ARIStrength() > 0, m.ARIStrength() > 0, true};
  const int gap = 2 * ReportTextWidth(c, QStringLiteral("H"));
  int x = 0;
  for (int k = 0; k < 7; ++k) {
    t.present[k] = present[k];
    // The headings are bold.
    {
      TReportCanvasState keep(c);
      c.setFont(WithReportStyles(c.font(), kStyleBold));
      t.widths[k] = ReportTextWidth(c, t.heading.cells[k]);
    }
    for (const TableRow& r : t.rows) {
      // Each cell is measured in the font it will be drawn in, italic for an alternative row,
      // since the same text can take a different width there.
      TReportCanvasState keep(c);
      if (r.alt) c.setFont(WithReportStyles(c.font(), kStyleItalic));
      t.widths[k] = std::max(t.widths[k], ReportTextWidth(c, r.cells[k]));
    }
    // An absent column adds neither width nor gap, so the next one closes up to the one before it.
    if (!present[k]) continue;
    // The extent stands one "H" further off than the other columns. With an "H" of 8 and widths of
    // 100, 30 and 80, the first three columns start at 0, 116 and 170, and the table is 250 wide
    // so far.
    if (k > 0) x += k == 2 ? gap + ReportTextWidth(c, QStringLiteral("H")) : gap;
    t.xs[k] = x;
    x += t.widths[k];
  }
  t.width = x;
  return t;
}

int WindReport::PressureTable(TVeskCanvas& c, int left, int top, const ViviDaviCalculationDataClass& data,
                              int direction, WindPressureUse use, bool locals) {
  // Laid out afresh from the canvas's present font, so a caller that measured beforehand must not
  // change the font in between.
  const TableLayout t = LayoutTable(c, data, direction, use, locals);
  const int right = left + t.width;
  TReportCursor rc(c);
  Start(rc, left, top);
  const int h = c.TextHeight(QStringLiteral("H"));
  auto drawRow = [&](const TableRow& r, bool bold) {
    TReportCanvasState keep(c);
    QFont f = c.font();
    if (bold) f = WithReportStyles(f, kStyleBold);
    if (r.alt) {
      f = WithReportStyles(f, kStyleItalic);
      c.setFontColor(ReportColour(st, kReportBlue));
    }
    c.setFont(f);
    const int rowTop = rc.rect.Top;
    for (int k = 0; k < 7; ++k) {
      if (!t.present[k] || r.cells[k].isEmpty()) continue;
      // Numbers stand right in their column: on the decimal point.
      const bool number = k == 1 || (k >= 3 && k <= 5);
      const int cx = left + (number ? t.xs[k] + t.widths[k] - ReportTextWidth(c, r.cells[k]) : t.xs[k]);
      DrawReportTextAt(rc, cx, rowTop, r.cells[k]);
    }
    rc.rect.Top = rc.rect.Bottom = rowTop + h;
  };
  drawRow(t.heading, true);
  for (const TableRow& r : t.rows) {
    drawRow(r, false);
    // Lines need a painter, which a canvas used only for measuring may lack. They add no height,
    // so the table ends at the same place either way.
    if (r.ruleAfter && c.painter()) {
      TVeskPen pen = c.pen();
      const TVeskPen kept = pen;
      pen.Width = r.ruleWidth;
      c.setPen(pen);
      c.MoveTo(left, rc.rect.Top);
      c.LineTo(right, rc.rect.Top);
      c.setPen(kept);
    }
  }
  // One blank line belongs to the table's height, so whatever is printed from the returned
  // position stands clear of the last rule.
  DrawBlankReportLine(rc);
  return rc.rect.Top;
}

int WindReport::Calculated(TReportCursor& rc, const ViviDaviCalculationDataClass& data, int direction) {
  const ViviDaviSystemDataClass* wind = st.windSystemData();
  const bool showLocal = !wind || wind->windData.ShowLocalAreaPressure;
  const QString ari = QString::number(m.ARIStrength());
  const QString zHeight = D(2, data.height_z());
  Styled(rc, QStringLiteral("CALCULATED PARAMETERS"), kStyleBold, 0);
  // The column of "=" by the widest label.
  const QString widest = showLocal               ? QStringLiteral("Local pressure extent 'a' = ")
                         : m.ARIStrength() < 1 ? QStringLiteral("MÈzÈ ÈcatÈ @ ") + zHeight + QStringLiteral(" m = ")
                                               : QStringLiteral("VÈsiteÈ È") + ari + QStringLiteral("È (m/s) = ");
  {
    TVeskRect probe = rc.rect;
    VeskDrawTextClass item(nullptr);
    item.SetData(widest, QStringLiteral("|="), QString());
    MeasureTextLine(rc.canvas, rc.columns, probe, item);
  }
  const QString eq = QStringLiteral("=");
  DrawReportLine(rc, QStringLiteral("h/d = ") + D(2, data.h_d_ratio()), eq);
  // Prints a regional speed and the site speed worked from it, both labelled with the recurrence
  // interval. A whole regional speed prints without decimals, so 45 prints as 45 and 36.4 as 36.4,
  // while the site speed always has one.
  auto speeds = [&](int r, double vr, double vs) {
    const QString a = QString::number(r);
    // The speed the pressures were worked from: strength's is whole, the
    // service speed the formula's.
    const int decimals = vr == std::nearbyint(vr) ? 0 : 1;
    DrawReportLine(rc, QStringLiteral("VÈrÈ È") + a + QStringLiteral("È (m/s) = ") + D(decimals, vr), eq);
    DrawReportLine(rc, QStringLiteral("VÈsiteÈ È") + a + QStringLiteral("È (m/s) = ") + D(1, vs), eq);
  };
  if (m.ARIStrength() > 0) {
    speeds(m.ARIStrength(), data.vrstrength(), data.Vsit_strength());
    // Cl 2.3: the ultimate design speed is not less than 30 m/s.
    if (data.Vsit_strength() < kMinimumUltimateSpeed) {
      DrawReportLine(rc, QStringLiteral("VÈdesÈ È") + ari + QStringLiteral("È (m/s) = ") + D(1, kMinimumUltimateSpeed),
                     eq);
      DrawReportLine(rc, QStringLiteral("Cl 2.3: VÈdesÈ not under 30 m/s"));
    }
  }
  if (m.ARIServiceability() > 0) speeds(m.ARIServiceability(), data.vrServiceability(), data.Vsit_serviceability());
  DrawReportLine(rc, QStringLiteral("MÈzÈ ÈcatÈ @ ") + zHeight + QStringLiteral(" m = ") + D(2, data.GetMzcat_(1)), eq);
  // With the walls' orientation known, three compass directions are listed for the wall, each with
  // its own multipliers. Without it there is nothing to name, and only the first set is printed.
  if (m.terraindData()->wallOrientationDefined()) {
    for (int i = 1; i <= 3; ++i) {
      const QString dir = Named(kShortDirection, data.GetCurrentDirections(i));
      DrawReportLine(rc, dir + QStringLiteral("  MÈdÈ,   = ") + D(2, data.GetMd(i)), eq);
      DrawReportLine(rc, QStringLiteral("MÈtÈ,   = ") + D(2, data.GetMt(i)), eq);
      DrawReportLine(rc, QStringLiteral("MÈsÈ,   = ") + D(2, data.GetMs(i)), eq);
    }
  } else {
    DrawReportLine(rc, QStringLiteral("MÈdÈ  = ") + D(2, data.GetMd(1)), eq);
    DrawReportLine(rc, QStringLiteral("MÈtÈ  = ") + D(2, data.GetMt(1)), eq);
    DrawReportLine(rc, QStringLiteral("MÈsÈ  = ") + D(2, data.GetMs(1)), eq);
  }
  DrawReportLine(rc, QStringLiteral("MÈzÈ * MÈdÈ * MÈtÈ * MÈsÈ  = ") + D(2, data.velocityReductionFactor()), eq);
  if (showLocal) {
    TReportCanvasState keep(rc.canvas);
    rc.canvas.setFontColor(ReportColour(st, 32768));
    DrawReportLine(rc, QStringLiteral("Local pressure extent 'a' = ") + D(2, data.lp_Length_a()) + QStringLiteral(" m"),
                   eq);
  }
  if (FreeRoof()) {
    // q = (Mz,cat Md Mt Ms x Vr)^2 x 0.6 / 1000 kPa on both faces of the roof.
    const double v = UltimateDesignSpeed(data.velocityReductionFactor() * data.vrstrength());
    // At 40 m/s the pressure is 1600 x 0.6 / 1000 = 0.96 kPa. A roof of 100 square metres with a
    // coefficient of 0.02 then has a drag of 100 x 0.02 x 0.96 x 2 = 3.84 kN. The speed goes
    // through UltimateDesignSpeed first, and a result that is not finite prints as words.
    const double q = v * v * 0.6 / 1000;
    const double cf = FreeRoofFrictionCoefficient(*m.freeRoofData(), direction);
    const double drag = m.freeRoofData()->RoofSurfaceArea() * cf * q * 2;
    DrawReportLine(rc,
                   QStringLiteral("Total Drag force = ") +
                       (std::isfinite(drag) ? D(2, drag) + QStringLiteral(" kN") : QStringLiteral("not checked")),
                   eq);
  }
  return rc.rect.Top;
}

// The same steps run for measuring and for drawing, only the picture being left out, so the two
// heights agree. Drawn, it returns the bottom of the block; measured, the height from top. A step
// added here must take its space in both cases.
int WindReport::ResultsBlock(TVeskCanvas& c, int direction, int top, bool measuring) {
  const ViviDaviCalculationDataClass* data = m.GetCalculationData(direction);
  // Missing data and data without records are treated alike: the heading and picture still appear,
  // with "No results found" in place of the tables. Later uses of data rely on this test.
  const bool records = data && data->numberOfCalculationRecords() > 0;
  const QString kind = FreeRoof() ? QStringLiteral("side") : QStringLiteral("wall");
  TReportCursor rc(c);
  const int indent = ReportTextWidth(c, QStringLiteral("W"));
  Start(rc, area.Left + indent, top);
  if (!Printing()) DrawBlankReportLine(rc);
  QString heading = QStringLiteral("Wind on ") + kind + QStringLiteral(" ") + Named(kWall, direction - 1);
  if (records) {
    const ViviDaviTerrainDataClass& t = *m.terraindData();
    // The orientation is wall A's, and each further wall lies 90 degrees on, two places in the
    // table. With A facing North West, index 7, the wind on B gives (7 + 2) % 8 = 1, North East.
    // The remainder also keeps "Any" at index 8 from being reached.
    if (t.wallOrientationDefined())
      heading += QStringLiteral(", (") + Named(kLongDirection, (int(t.wallOrientation()) + 2 * (direction - 1)) % 8) +
                 QStringLiteral(" ") + kind + QStringLiteral(")");
    else if (!FreeRoof())
      heading += direction % 2 == 0 ? QStringLiteral(", (End Wall)") : QStringLiteral(", (Side Wall)");
  }
  Styled(rc, heading, kStyleBold, 10);

  const TVeskRect picture = PictureRect(rc.rect.Top, 2.0 / 3.0, 2.0 / 3.0);
  if (!measuring) PrintWindBuildingView(c, picture, false, WallTypeSet(direction - 1), st, m);

  TReportCursor left(c);
  Start(left, area.Left + ReportTextWidth(c, QStringLiteral("PRESS")), picture.Bottom);
  DrawBlankReportLine(left);
  DrawBlankReportLine(left);
  int leftBottom = left.rect.Top;
  if (records) leftBottom = Calculated(left, *data, direction);

  QString title = QStringLiteral("PRESSURES PERPENDICULAR TO SURFACE (kPa)");
  if (FreeRoof() && m.freeRoofData()->blockedUnder()) title += QStringLiteral(" (Blocked Under)");
  // The tables beside the parameters, or below them where the area is too
  // narrow for both.
  int need;
  {
    // The title is bold and may be wider than the tables, so it counts towards the width the
    // column needs.
    TReportCanvasState keep(c);
    c.setFont(WithReportStyles(c.font(), kStyleBold));
    need = ReportTextWidth(c, title);
  }
  if (records) need = std::max(need, PressureTablesWidth(c, *data, direction));
  int rightLeft = 0, rightTop = picture.Bottom;
  // The parameters are laid out first because their right edge decides whether the tables can
  // stand beside them. If not, both values are set again: the tables go to the left margin, under
  // the last parameter line.
  if (!RightColumnLeft(c, need, left.rect.Right, rightLeft)) {
    rightLeft = area.Left + indent;
    rightTop = leftBottom;
  }
  TReportCursor right(c);
  Start(right, rightLeft, rightTop);
  DrawBlankReportLine(right);
  DrawBlankReportLine(right);
  Styled(right, title, kStyleBold, 0);
  DrawBlankReportLine(right);
  int rightBottom;
  if (!records) {
    DrawReportLine(right, QStringLiteral("No results found"));
    rightBottom = right.rect.Top;
  } else {
    rightBottom = PressureTables(right, *data, direction);
  }
  // Any of the three can reach lowest: a wind with few records has tables shorter than the
  // parameters, and one with many runs far below them.
  return std::max({leftBottom, rightBottom, picture.Bottom}) - (measuring ? top : 0);
}

int WindReport::CanopyAndFreeWall(int top) {
  TReportCursor rc(canvas);
  const int indent = Width(canvas, QStringLiteral("W"));
  Start(rc, area.Left + indent, top);
  DrawBlankReportLine(rc);
  // An empty line in 10-point size, which keeps the picture clear of the title.
  Styled(rc, QString(), 0, 10);
  const TVeskRect picture = PictureRect(rc.rect.Top, 0.5, 0.5);
  PrintWindBuildingView(canvas, picture, false, wt_B, st, m);

  TReportCursor left(canvas);
  Start(left, area.Left + Width(canvas, QStringLiteral("PRESS")), picture.Bottom);
  Styled(left, QStringLiteral("WIND LOAD PARAMETERS"), kStyleBold, 0);
  {
    TVeskRect probe = left.rect;
    VeskDrawTextClass item(nullptr);
    item.SetData(QStringLiteral("Topographic factor : "), QStringLiteral("|:"), QString());
    MeasureTextLine(canvas, left.columns, probe, item);
  }
  const ViviDaviTerrainDataClass& t = *m.terraindData();
  const QString colon = QStringLiteral(":");
  DrawReportLine(left, QStringLiteral("Region : ") + Named(kRegion, m.regionType()), colon);
  DrawReportLine(left, QStringLiteral("Terrain category : TC") + TerrainCategoryText(t.category()), colon);
  DrawReportLine(left, QStringLiteral("Topographic factor : ") + D(2, t.topographic()), colon);
  DrawReportLine(left, QStringLiteral("Shielding multiplier : ") + D(2, t.shielding()), colon);
  DrawBlankReportLine(left);
  Styled(left, QStringLiteral("STRUCTURE GEOMETRY"), kStyleBold, 0);
  DrawReportLine(left, QStringLiteral("Building type : ") + Named(kBuildingType, m.buildingType()), colon);
  const bool wall = m.buildingType() == bt_Free_Wall;
  if (!wall) {
    DrawReportLine(left, QStringLiteral("Maximum canopy pitch of 5^o^"));
  } else {
    const ViviDaviFreeWallDataClass& w = *m.freeWallData();
    DrawReportLine(left, QStringLiteral("Free Wall area = ") + Rounded(st, VeskRoundingRule::Area, w.Area_M2()) +
                             QStringLiteral("m^2^"));
    // Porosity is the open share of the wall: a solidity of 0.8 prints a porosity of 0.2.
    DrawReportLine(left, QStringLiteral("Wall porosity = ") + Rounded(st, VeskRoundingRule::Area, 1 - w.solidity()));
  }

  // A free wall's results are read from direction 1, a canopy's from direction 2. The width and
  // the tables of a canopy are asked for with the same 2 below.
  const ViviDaviCalculationDataClass* data = m.GetCalculationData(wall ? 1 : 2);
  // A canopy's tables beside its parameters, or below them where the area
  // is too narrow for both.
  int rightLeft = area.Left + (area.Right - area.Left) / 3, rightTop = picture.Bottom;
  // Only a canopy with results measures its tables here. A free wall, or a canopy without results,
  // keeps the column at a third of the width.
  if (!wall && data && data->numberOfCalculationRecords() > 0 &&
      !RightColumnLeft(canvas, PressureTablesWidth(canvas, *data, 2), left.rect.Right, rightLeft)) {
    rightLeft = area.Left + indent;
    rightTop = left.rect.Top;
  }
  TReportCursor right(canvas);
  Start(right, rightLeft, rightTop);
  DrawBlankReportLine(right);
  DrawBlankReportLine(right);
  Styled(right, wall ? QStringLiteral("PRESSURES ACTING ON WALL (kPA)") : QStringLiteral("PRESSURES PERPENDICULAR TO SURFACE (kPa)"),
         kStyleBold, 0);
  int bottom = right.rect.Top;
  if (wall) {
    DrawReportLine(right, QStringLiteral("NOTE : Extent indicates distance from free end of wall."));
    const int x0 = right.rect.Left + 5 * Width(canvas, QStringLiteral("H"));
    const int h = canvas.TextHeight(QStringLiteral("H"));
    const int rowTop = right.rect.Top + h;
    // The whole table comes from the first record, so both the data and at least one record must
    // be there before it is read.
    if (data && data->numberOfCalculationRecords() > 0) {
      const ViviDaviCalculationRecordClass& r = *data->GetCalculationRecord(1);
      // The net pressure of each kind at the top of the wall, where it is
      // designed; the permissible-stress speed is the ultimate over sqrt(1.5).
      const QString labels[] = {QString(), QStringLiteral("Basic Wind Vel (m/s)"),
                                QStringLiteral("Qz net @ h = ") + D(2, data->height_z()) + QStringLiteral(" m")};
      // One entry for each column of the small table: its heading, the wind speed and the net
      // pressure, in the order of the labels. An ultimate speed of 45 m/s goes with a permissible
      // one of 45 / 1.2247 = 36.7, printed as 37.
      const QString cols[3][3] = {
          {QStringLiteral("Vs"), D(0, data->Vsit_serviceability()),
           Rounded(st, VeskRoundingRule::Pressure, r.GetPressure(wft_LSServiceability, 1))},
          {QStringLiteral("Vp"),
           D(0, DesignSpeed(m.regionType(), *data, wft_WorkingStress, WindPressureUse::Structure)),
           Rounded(st, VeskRoundingRule::Pressure, r.GetPressure(wft_WorkingStress, 1))},
          {QStringLiteral("Vu"), D(0, DesignSpeed(m.regionType(), *data, wft_LSStrength, WindPressureUse::Structure)),
           Rounded(st, VeskRoundingRule::Pressure, r.GetPressure(wft_LSStrength, 1))}};
      int labelWidth = 0;
      for (const QString& l : labels) labelWidth = std::max(labelWidth, Width(canvas, l));
      const int hh = 2 * Width(canvas, QStringLiteral("H"));
      for (int row = 0; row < 3; ++row) DrawReportTextAt(right, x0, rowTop + row * h, labels[row]);
      int x = x0 + labelWidth + hh;
      for (const auto& col : cols) {
        int w = 0;
        for (int row = 0; row < 3; ++row) w = std::max(w, Width(canvas, col[row]));
        // Cells are set against the right edge of their column, so the width has to be known from
        // all three before the first is drawn.
        for (int row = 0; row < 3; ++row)
          DrawReportTextAt(right, x + w - Width(canvas, col[row]), rowTop + row * h, col[row]);
        x += w + hh;
      }
      // Three rows and one line of space below them.
      bottom = rowTop + 4 * h;
    } else {
      DrawReportLine(right, QStringLiteral("No results found"));
      bottom = right.rect.Top;
    }
  } else {
    DrawBlankReportLine(right);
    if (data && data->numberOfCalculationRecords() > 0)
      bottom = PressureTables(right, *data, 2);
    else {
      DrawReportLine(right, QStringLiteral("No results found"));
      bottom = right.rect.Top;
    }
  }
  return std::max({left.rect.Top, bottom, picture.Bottom});
}

// The drawing of a view: a paint box the size of the rectangle with the
// canvas's brush colour and font.
void PaintView(TVeskCanvas& canvas, const TVeskRect& rect, const VeskSystemDataClass& settings,
               const std::function<void(TVeskPaintBox&)>& frame, const std::function<void(TVeskPaintBox&)>& draw) {
  QPainter* painter = canvas.painter();
  // A canvas without a painter has nowhere to show the picture, and an empty or reversed rectangle
  // would give a paint box without size. In both cases the view is left out and the caller's
  // layout stays as it was.
  if (!painter || rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
  TVeskPaintBox pb;
  pb.SetBounds(0, 0, rect.Right - rect.Left, rect.Bottom - rect.Top);
  pb.setColor(canvas.brush().Color);
  pb.setFont(canvas.font());
  pb.canvas().setFont(canvas.font());
  const auto& sd = settings.systemData;
  // The finite test comes first because clamping does not repair a value that is not a number, and
  // rounding such a value to an integer has no defined result.
  const double ppi = std::isfinite(sd.PixelsPerInch) ? std::clamp(sd.PixelsPerInch, 1.0, 1000.0) : 1.0;
  pb.setBorderWidth(sd.PrintToPrinter ? int(std::lround(ppi)) : 1);
  // The room for labels is measured at the resolution the picture is drawn
  // at (the page's units per inch, as the paint box's printing takes them):
  // measured at the screen's, the labels of a printed view fell outside its
  // frame.
  const double rectHeight = rect.Bottom - rect.Top;
  // The height of one page rectangle in device pixels, through whatever scaling the painter has.
  // If 2000 units map to 1000 pixels on a 300 dpi device, the page has 300 x 2000 / 1000 = 600
  // units an inch, and labels are measured at 600.
  const double deviceHeight = painter->deviceTransform().mapRect(QRectF(0, 0, 1, rectHeight)).height();
  const int deviceDpi = painter->device() ? painter->device()->logicalDpiY() : 96;
  const double unitsPerInch = deviceHeight > 0 ? deviceDpi * rectHeight / deviceHeight : deviceDpi;
  const int dpi = std::isfinite(unitsPerInch) ? int(std::clamp(std::lround(unitsPerInch), 1L, 10000L)) : 96;
  QImage measuring = MeasuringImage(dpi, dpi);
  // A text in pixels (the plan's) takes the page's size too.
  pb.canvas().setPixelsPerInch(dpi);
  pb.canvas().SetDevice(&measuring);
  // The frame leaves room for labels by their measured size, so it must run while the measuring
  // image is the device. Rescale then fits the scale to the frame just set, and so has to follow
  // it.
  frame(pb);
  pb.Rescale();
  // The image is a local of this function and was only lent for measuring, so it is taken off
  // before the real painting starts.
  pb.canvas().SetDevice(nullptr);
  // Captures by reference, which holds because Print is called before this function returns. The
  // border is drawn after the view, so it lies on top.
  pb.OnPaint = [&](TVeskPaintBox* b) {
    draw(*b);
    b->DrawBorder();
  };
  // The picture is painted through the canvas's own painter, so the font is put back afterwards
  // for the text that follows.
  const QFont font = canvas.font();
  pb.Print(*painter, QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top));
  canvas.setFont(font);
}

ViviDaviModelClass* WindModelOf(const TReportRun& run) {
  // A run with a model answers from that model alone, even when the answer is null. Only a run
  // without one climbs from the member through its parents to the first wind model. The drawers
  // registered below print nothing on a null.
  if (run.model) return dynamic_cast<ViviDaviModelClass*>(run.model->windModel());
  for (VeskObjectClass* p = run.member ? run.member->parent() : nullptr; p; p = p->parent())
    if (auto* wind = dynamic_cast<ViviDaviModelClass*>(p)) return wind;
  return nullptr;
}

}  // namespace wind_report

using namespace wind_report;

void PrintWindBuildingReport(TVeskCanvas& canvas, TVeskCanvas& measure, const VeskSystemDataClass& settings,
                             ViviDaviMemberClass& member, const TVeskRect& area, TVeskRect& reached, TReportRun* run) {
  // The settings are taken as const but written to: PrintWindBuildingView switches ViewResults on
  // for a moment and puts it back. The object passed must therefore be one that may be changed.
  WindReport report(canvas, measure, const_cast<VeskSystemDataClass&>(settings), member, area, run);
  report.Draw(reached);
}

void PrintWindBuildingView(TVeskCanvas& canvas, const TVeskRect& rect, bool plan, WallTypeSet wall,
                           VeskSystemDataClass& settings, ViviDaviMemberClass& member) {
  // The printed view shows results whatever the setting is at the time. The settings are shared
  // with the caller, so the old value is kept and restored after the drawing.
  const bool kept = settings.systemData.ViewResults;
  settings.systemData.ViewResults = true;
  // Walls B and D are seen in the side view, A and C in the end view. The frame and the drawing
  // below must choose by the same test, or a view would be drawn into a frame made for another.
  const bool side = wall == wt_B || wall == wt_D;
  PaintView(
      canvas, rect, settings,
      [&](TVeskPaintBox& pb) {
        if (plan)
          member.SetPaintBoxPW(pb, &settings, 1);
        else if (side)
          member.SetPaintBoxSW(pb, &settings, 1);
        else
          member.SetPaintBoxEW(pb, &settings, 1);
      },
      [&](TVeskPaintBox& pb) {
        if (plan)
          member.DrawPlaneView(pb, settings);
        else if (side)
          member.DrawSideView(pb, settings, wall);
        else
          member.DrawEndView(pb, settings, wall);
      });
  settings.systemData.ViewResults = kept;
}

void PrintWindBayView(TVeskCanvas& canvas, const TVeskRect& rect, const ViviDaviSelectRec& select,
                      ViviDaviBayClass* bay, VeskSystemDataClass& settings, ViviDaviMemberClass& member) {
  PaintView(
      canvas, rect, settings,
      [&](TVeskPaintBox& pb) {
        // The selection's flag picks the frame here and the drawing further down; the two tests
        // have to stay alike.
        if (select.DrawSideView)
          member.SetPaintBoxSW(pb, &settings, 1.05);
        else
          member.SetPaintBoxEW(pb, &settings, 1.05);
      },
      [&](TVeskPaintBox& pb) {
        if (select.DrawSideView)
          member.DrawSideViewForBay(pb, settings, select, bay);
        else
          member.DrawEndViewForBay(pb, settings, select, bay);
      });
}

void DrawWindDirectionDiagram(TVeskCanvas& canvas, const TVeskRect& rect, const VeskSystemDataClass& settings,
                              const ViviDaviMemberClass& member) {
  PaintView(
      canvas, rect, settings,
      [&](TVeskPaintBox& pb) {
        const float w = float(pb.width()), h = float(pb.height());
        TVeskRectF world;
        // Puts the origin in the middle with y upwards and one world unit to a pixel, so the
        // places below can be given as shares of the width and height.
        world.Left = -w / 2;
        world.Right = w / 2;
        world.Top = h / 2;
        world.Bottom = -h / 2;
        pb.setWorldRect(world);
      },
      [&](TVeskPaintBox& pb) {
        const double w = pb.width(), h = pb.height();
        struct Place {
          double x, y, angle;
        };
        // Indexed by wall A's orientation in the order of the direction tables, the ninth place
        // being the centre for "Any". The angle grows by 45 a step: index 2, East, lies left of
        // the centre with an angle of 90.
        const Place places[] = {{0, 0.45 * h, 0},           {-0.35 * w, 0.45 * h, 45},  {-0.35 * w, 0, 90},
                                {-0.35 * w, -0.25 * h, 135}, {0, -0.25 * h, 180},        {0.35 * w, -0.25 * h, 225},
                                {0.35 * w, 0, 270},          {0.35 * w, 0.45 * h, 315},  {0, 0, 0}};
        // Limits the index to the last of the nine places, so an orientation beyond "Any" is drawn
        // like "Any".
        const int o = std::min<int>(member.terraindData()->wallOrientation(), 8);
        TVeskPen pen = pb.canvas().pen();
        const TVeskPen kept = pen;
        pen.Color = 0xFF0000;
        pb.canvas().setPen(pen);
        DrawArrow(pb, TPointF{float(places[o].x), float(places[o].y)}, 0, 0.7 * h, 0.35 * h, places[o].angle, 0xFF0000,
                  false, true, false, psSolid, nullptr);
        pb.canvas().setPen(kept);
        // The text height is in canvas pixels and is turned into world units, without sign because
        // y runs the other way there. The word then stands that height and two pixels above the
        // lower edge.
        const double th = std::fabs(pb.CanvasToWorldDistanceY(pb.canvas().TextHeight(QStringLiteral("H"))));
        DrawTextAtPoint(pb, TPointF{0, float(-h / 2 + th + std::fabs(pb.CanvasToWorldDistanceY(2)))},
                        QStringLiteral("NORTH"), 0, 2, 0, 0, nullptr);
      });
}

namespace {
// The report font in its colour, black on a printer that prints without
// colour.
void UseWindReportFont(TVeskCanvas& canvas, const VeskSystemDataClass& st) {
  QFont font = canvas.font();
  if (st.systemFont()) st.systemFont()->PasteDataTo(font);
  canvas.setFont(font);
  if (st.systemFont()) canvas.setFontColor(st.systemFont()->color());
  // Comes last so that it overrides the colour just taken from the report font.
  if (st.systemData.PrintToPrinter && !st.systemData.PrintColor) canvas.setFontColor(0);
}
}  // namespace

void PrintWindMarkPages(TReportRun& run, ViviDaviModelClass& model, ViviDaviMemberClass* only,
                        const TWindPageDrawer& draw, ReportTypeSet pageType,
                        const std::function<bool(ViviDaviMemberClass&)>& prints) {
  if (!run.canvas || !run.settings) return;
  TVeskCanvas& canvas = *run.canvas;
  TReportCanvasState keep(canvas);
  VeskSystemDataClass& st = *run.settings;
  UseWindReportFont(canvas, st);

  std::vector<ViviDaviMemberClass*> members;
  // A mark given by the caller is printed whatever its print flag says, and the filter is not
  // asked. A caller that wants it filtered must do so beforehand.
  if (only) {
    members.push_back(only);
  } else {
    for (int i = 1; i <= model.numberOfMembers(); ++i) {
      auto* m = dynamic_cast<ViviDaviMemberClass*>(model.GetMember(i));
      // Which print flag counts depends on whether the job summary is being printed. An empty
      // filter lets every flagged mark through; it is tested first, as calling an empty
      // std::function throws.
      if (m && (st.systemData.PrintingJobSummary ? m->currPrintToComps() : m->printToComps()) && (!prints || prints(*m)))
        members.push_back(m);
    }
  }
  for (ViviDaviMemberClass* m : members) {
    // Marks other than the current one are set to be calculated anew and drop their unused results
    // after printing. The current mark is spared both.
    if (m != model.currentMember()) m->SetToCalculate();
    if (run.progress) run.progress->WriteStatusLabel(QStringLiteral("Member : ") + m->markName(), 2);
    model.CalculateMember(nullptr, m, true, false, run.settings, nullptr);
    // The entry starts on the mark's first page, counted first.
    StartReportPage(run, pageType, true);
    VeskReportSummaryItemClass* entry = run.summary ? run.summary->CreateAndAddSummaryItem(run.settings, m) : nullptr;
    TVeskRect area;
    DrawReportPageBorder(run, area);
    // Without a canvas for measuring, the drawing canvas serves as both and there is nothing to
    // copy. A separate one takes over the settings for each mark, after the page has been started
    // and the border drawn.
    TVeskCanvas* measure = run.measureCanvas ? run.measureCanvas : &canvas;
    if (measure != &canvas) CopyCanvasSettings(canvas, *measure);
    draw(canvas, *measure, *m, area);
    if (run.progress) run.progress->IncreaseProgress();
    // Counted after the drawing, because the drawer may have started further pages.
    if (entry) entry->UpdatePageCount(run.settings);
    if (!m->calculated()) ReportMarkNotCalculated(run, entry, m->markName(), QStringLiteral("not designed"));
    // Has to follow both the drawing and the test of calculated() above, which still read the
    // mark's results.
    if (m != model.currentMember()) m->ClearUnusedResults();
  }
}

// The run is captured so that the building report can start pages of its own between the four
// winds.
void PrintWindCalculations(TReportRun& run, ViviDaviModelClass& model, ViviDaviMemberClass* only) {
  PrintWindMarkPages(run, model, only, [&run](TVeskCanvas& canvas, TVeskCanvas& measure, ViviDaviMemberClass& m,
                                              const TVeskRect& area) {
    TVeskRect reached;
    PrintWindBuildingReport(canvas, measure, *run.settings, m, area, reached, &run);
  });
}

void PrintWindBayPage(TVeskCanvas& canvas, TVeskCanvas& measure, VeskSystemDataClass& settings,
                      ViviDaviMemberClass& member, const TVeskRect& area, const ViviDaviSelectRec& select,
                      ViviDaviBayClass* bay, TVeskRect& reached) {
  TReportCanvasState keep(canvas);
  UseWindReportFont(canvas, settings);
  // Without a run the report cannot start a page, so a bay always stays on the page its caller
  // opened. The mark must have been calculated before, or only the "NOT designed" line is drawn.
  WindReport report(canvas, measure, settings, member, area, nullptr);
  report.DrawBay(select, bay, reached);
}

void RegisterWindReportDrawers(TReportDispatchTable& table) {
  // The run's member becomes the lone mark to print. If there is none, or it is no wind mark, the
  // cast gives null and every mark flagged for printing is taken instead.
  table.SetDrawer(rt_WindCalculation, [](TReportRun& run, VeskReportSelectItemClass&) {
    if (ViviDaviModelClass* model = WindModelOf(run))
      PrintWindCalculations(run, *model, dynamic_cast<ViviDaviMemberClass*>(run.member));
  });
  table.SetDrawer(rt_WindBayReport, [](TReportRun& run, VeskReportSelectItemClass&) {
    if (ViviDaviModelClass* model = WindModelOf(run))
      PrintWindBayReports(run, *model, dynamic_cast<ViviDaviMemberClass*>(run.member));
  });
}
