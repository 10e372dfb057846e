/*
 * Prints the text of a footing's report onto the canvas held in rc, from the results held in m.
 * Single lines go through Line, which lines up their "=" signs on a column that AlignEquals sets
 * beforehand; tables go through Columns, which works out its own column positions. Each drawing
 * call continues from rc.rect.Top, so the order of calls is the order on the page. AdoptText and
 * RestraintWords only build strings and leave the drawing to their caller.
 */
#include "DodeDizuReportLines.h"

#include <algorithm>
#include <cmath>

#include "VeskDesignVerdict.h"
#include "VeskDrawText.h"

// Where the line's "=" stands when it starts at the block's left; -1: none.
int DodeDizuReportLines::EqualsAt(const QString& text) const {
  // The line is measured into its own column set and a copy of the rectangle, so measuring neither
  // moves the print position nor disturbs the shared "=" column.
  TVeskTextColumns probe;
  VeskDrawTextClass item(nullptr);
  item.SetData(text, QStringLiteral("|="), QStringLiteral("Symbol"));
  TVeskRect scratch = rc.rect;
  MeasureTextLine(rc.canvas, probe, scratch, item);
  return probe.IsSet(u'=') ? probe.Column(u'=') : -1;
}

// Call it before printing a block, with the lines of that block. If their "=" stand at 40, 65 and
// -1 (none), the column is set at 65. If no line has one, no column is set and Line has nothing to
// widen.
void DodeDizuReportLines::AlignEquals(const QStringList& lines) {
  int widest = -1;
  for (const QString& line : lines) widest = std::max(widest, EqualsAt(line));
  rc.columns.Bind(rc.canvas, nullptr);
  if (widest >= 0) rc.columns.Set(u'=', widest);
}

void DodeDizuReportLines::Line(const QString& text, const QString& alignment) {
  // A label aligned on "=" never starts left of the text block: a label
  // wider than those before it moves the column right for it and the lines
  // after it.
  if (alignment == QStringLiteral("=") && rc.columns.IsSet(u'='))
    if (const int at = EqualsAt(text); at > rc.columns.Column(u'=')) rc.columns.Set(u'=', at);
  DrawReportLine(rc, text, alignment, QStringLiteral("Symbol"));
}

void DodeDizuReportLines::Styled(const QString& text, int styles, double larger, TColor colour) {
  TReportCanvasState keep(rc.canvas);
  rc.canvas.setFont(WithReportStyles(ResizedReportFont(rc.canvas, rc.canvas.font(), larger), styles));
  // Black leaves the canvas's current font colour as it is.
  if (colour != clBlack) rc.canvas.setFontColor(ReportColour(st, colour));
  Line(text);
}

// No test ends the run early, so all the missing entries are reported together. With lines false
// nothing is drawn and only the answer is returned.
bool DodeDizuReportLines::MissingEntries(bool lines) {
  bool missing = false;
  auto say = [&](bool when, const char* text) {
    if (!when) return;
    if (lines) Line(QString::fromLatin1(text));
    missing = true;
  };
  say(m.bearingPressure() <= 0, "No bearing pressure has been entered.");
  say(m.foundingDepth() <= 0, "No founding depth has been entered.");
  say(m.footingDepth() <= 0, "No footing depth has been entered.");
  say(m.massOfConcrete() == 0, "No concrete weight has been entered.");
  say(m.ChecksUplift() && !m.footSoil(), "No soil type has been selected.");
  return missing;
}

QString DodeDizuReportLines::AdoptText(const DodeDizuCombinationDataSaveDataType& r, QString circlePrefix) const {
  auto N = [](double v) { return DecimalsText(0, v); };
  // The larger of the two designs governs each dimension, and the founding depth is never printed
  // as less than the footing's own depth: depths of 500 and 700 with founding at 600 give 700
  // deep, founded at 700.
  const double D = std::fmax(m.footingDepth(), r.UpFootingDepth);
  const QString founded = QStringLiteral(" founded at ") + N(std::fmax(m.foundingDepth(), D)) + QStringLiteral(" mm");
  // A footing that fails a check is never to be adopted.
  const bool fails = !m.FailedChecks().isEmpty();
  const QString prefix = VerdictHeadline(DecideVerdict(true, fails, QStringList())) + QStringLiteral(" : ");
  // The caller's prefix for a circle stands only while no check fails; otherwise the verdict
  // headline replaces it, as for the other shapes.
  if (fails) circlePrefix = prefix;
  const double width = std::fmax(r.UpRectangleWidth, r.RectangleWidth);
  const double length = std::fmax(r.Bredth, r.UpBredth);
  switch (m.footingType()) {
    case est_Circle:
      return circlePrefix + N(std::fmax(r.UpDiameter, r.Diameter)) + QStringLiteral("mm diameter x ") + N(D) +
             QStringLiteral("mm deep") + founded;
    case est_Square:
      return prefix + N(length) + QStringLiteral("mm square x ") + N(D) + QStringLiteral("mm deep") + founded;
    case est_Rectangle:
      return prefix + N(width) + QStringLiteral("mm W x ") + N(D) + QStringLiteral("mm D x ") + N(length) +
             QStringLiteral("mm  long footing") + founded;
    case est_Strip:
      return prefix + N(width) + QStringLiteral("mm W x ") + N(D) + QStringLiteral("mm D strip footing") + founded;
    default:
      return QString();
  }
}

void DodeDizuReportLines::VerdictNotes() {
  for (const QString& check : m.FailedChecks()) Styled(QStringLiteral("Fails ") + check, kStyleBold, 0, kReportRed);
  for (const QString& set : m.LoadSetsTakingNothing()) Styled(set, kStyleBold, 0, kReportRed);
}

// Names a direction when it has a moment but practically no lateral force, with 1e-6 as zero for
// both. Force X 0 with moment X 12 gives "laterally"; both directions are joined by " & ", and
// neither gives an empty string.
QString DodeDizuReportLines::RestraintWords(const DodeDizuMemberLoadCombinationDataSaveDataType& c, const QString& yWord) {
  QStringList words;
  if (std::fabs(c.LateralForceX) < 1e-6 && std::fabs(c.LateralMomentX) > 1e-6) words << QStringLiteral("laterally");
  if (std::fabs(c.LateralForceY) < 1e-6 && std::fabs(c.LateralMomentY) > 1e-6) words << yWord;
  return words.join(QStringLiteral(" & "));
}

void DodeDizuReportLines::Columns(const QList<QStringList>& rows, int heads, const QString& alignment) {
  const int W = ReportTextWidth(rc.canvas, QStringLiteral("W"));
  const QFont plain = rc.canvas.font();
  const QFont bold = WithReportStyles(plain, kStyleBold);
  int columns = 0;
  for (const QStringList& row : rows) columns = std::max(columns, static_cast<int>(row.size()));
  QList<int> x{rc.rect.Left};
  // The last column needs no width because nothing starts after it. With the left at 100, a widest
  // cell of 80 and a "W" of 10, the second column starts at 200.
  for (int c = 0; c + 1 < columns; ++c) {
    int widest = 0;
    for (int r = 0; r < rows.size(); ++r) {
      // Rows may be shorter than the widest one; their absent cells take no part.
      if (c >= rows[r].size()) continue;
      // Cells are measured in the font they are drawn in, since bold heads can be wider than the
      // plain values below them.
      rc.canvas.setFont(r < heads ? bold : plain);
      widest = std::max(widest, ReportTextWidth(rc.canvas, rows[r][c]));
    }
    x << x.back() + widest + 2 * W;
  }
  for (int r = 0; r < rows.size(); ++r) {
    TReportCanvasState keep(rc.canvas);
    rc.canvas.setFont(r < heads ? bold : plain);
    const int top = rc.rect.Top;
    int bottom = top;
    for (int c = 0; c < rows[r].size(); ++c) {
      DrawReportTextAt(rc, x[c], top, rows[r][c], c > 0 ? alignment : QString(), QStringLiteral("Symbol"));
      bottom = std::max(bottom, rc.rect.Top);
      // Drawing a cell moves Top down, so it is put back for the next cell of the row; the deepest
      // cell then decides where the next row starts.
      rc.rect.Top = top;
    }
    rc.rect.Top = rc.rect.Bottom = bottom;
  }
  // The measuring loop changes the canvas font outside any saved state, so the caller's font is
  // put back here.
  rc.canvas.setFont(plain);
}
