/*
 * Draws the loading section of a calculation page from a record that has already been filled.
 * DrawLoadingConditions chooses between the load-case structure, a frame member and a member with
 * its own loads, and turns the record into columns of text cells. DrawReportTable then sets those
 * columns side by side. All drawing shares one cursor whose rectangle moves down the page, so the
 * order of the calls is the order of the printed blocks. The text helpers settle how zeros,
 * locations and magnitudes read before they go into a cell.
 */
#include "LoadingConditions.h"

#include <algorithm>
#include <cmath>

#include "ActionDistribution.h"  // LoadHeightTypeText
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace loading_conditions {

// Measured in the canvas's current font, so the gaps between columns scale with the text.
int WidthW(const TVeskCanvas& canvas) { return ReportTextWidth(canvas, QStringLiteral("W")); }

// A section heading after a blank line of 5-point height.
void SectionHeading(TReportCursor& rc, const QString& text) {
  AdvanceBlankLine(rc.canvas, rc.rect, 5);
  DrawTextWithStyle(rc, text, kStyleHeading);
}

// Only an exact 0 becomes a dash; a tiny factor such as 0.001 is still formatted as a number.
QString TwoDecimalsOrDash(double v) { return v == 0 ? QStringLiteral("-") : DecimalsText(2, v); }

}  // namespace loading_conditions


void DrawReportTable(TReportCursor& rc, const std::vector<ReportTableColumn>& columns, int gap) {
  using namespace loading_conditions;
  const int top = rc.rect.Top, left = rc.rect.Left, savedRight = rc.rect.Right;
  // Both extents start at the cursor, so a table without columns leaves the cursor where it was.
  int lowest = top, widest = left;
  int x = left;
  for (size_t i = 0; i < columns.size(); ++i) {
    const ReportTableColumn& col = columns[i];
    // With the left edge at 10, a first column reaching to 60 and a gap of 8, the second column
    // starts at 68.
    if (i > 0) x = widest + gap;
    rc.rect.Left = x;
    // Each column goes back to the top line. Rows line up only because callers give every column
    // the same number of cells, with empty text where there is nothing to print.
    rc.rect.Top = rc.rect.Bottom = top;
    rc.rect.Right = 0;  // each column measures its own width
    {
      TReportCanvasState state(rc.canvas);
      rc.canvas.setFont(WithReportStyles(rc.canvas.font(), col.headStyles));
      DrawReportLine(rc, col.head);
    }
    for (const ReportTableCell& cell : col.cells) {
      TReportCanvasState state(rc.canvas);
      // A bold column makes its cells bold but not its head, which takes its styles from
      // headStyles alone.
      QFont f = WithReportStyles(rc.canvas.font(), cell.bold || col.bold ? kStyleBold : 0);
      if (cell.struck) f.setStrikeOut(true);
      rc.canvas.setFont(f);
      DrawReportLine(rc, cell.text);
    }
    widest = std::max(widest, rc.rect.Right);
    // The longest column decides where the text after the table begins.
    lowest = std::max(lowest, rc.rect.Top);
  }
  rc.rect.Left = left;
  rc.rect.Top = rc.rect.Bottom = lowest;
  // The right edge can grow but not shrink, so a narrow table does not lose the width already
  // reached by earlier lines.
  rc.rect.Right = std::max(savedRight, widest);
}

void AppendUDLReference(QString& text, const QString& tag) {
  using namespace loading_conditions;
  // The braces make the tag refer to the whole expression: "5+2" becomes "{5+2}*[Roof]", while a
  // plain "5" becomes "5*[Roof]". A leading minus also brings braces, as in "{-3}*[Roof]".
  if (CountItems(text, QStringLiteral(" ")) != 1 || text.contains(u'+') || text.contains(u'-'))
    text = QStringLiteral("{") + text + QStringLiteral("}") + tag;
  else
    text += tag;
}

QString LoadLocationText(const QString& location) {
  using namespace loading_conditions;
  // Only the text "0" is replaced, with or without spaces around it. Something like "0.0" is
  // returned unchanged.
  return location.trimmed() == QStringLiteral("0") ? QStringLiteral("All") : location;
}

QString MemberLoadMagnitudeText(const QString& magnitude, const QString& udlName, const QStringList& multipliers) {
  using namespace loading_conditions;
  QString text = magnitude, quoted;
  // The quoted part is set aside so that the tag lands before it: "5'note'" with the load name
  // Roof gives "5*[Roof]'note'".
  const qsizetype quote = text.indexOf(u'\'');
  if (quote >= 0) {
    quoted = text.mid(quote);
    text = text.left(quote);
  }
  const QString name = udlName.trimmed();
  // An empty name and "NONE" in any letter case both mean that no UD load is referred to.
  if (!name.isEmpty() && name.compare(QStringLiteral("NONE"), Qt::CaseInsensitive) != 0)
    AppendUDLReference(text, QStringLiteral("*[") + name + QStringLiteral("]"));
  // The test reads the full magnitude, including any quoted part, and ignores letter case, so "r>"
  // counts like "R>".
  const QString upper = magnitude.toUpper();
  if ((upper.contains(QStringLiteral("R>")) || upper.contains(QStringLiteral("A>"))) && !multipliers.isEmpty())
    text += QStringLiteral(" (") + multipliers.join(QStringLiteral(",")) + QStringLiteral(")");
  return text + quoted;
}

void DrawLoadCombinationFactorTable(TReportCursor& rc, const CombinationFactorTable& t) {
  using namespace loading_conditions;
  SectionHeading(rc, t.strength ? QStringLiteral("Load Combinations For Strength")
                                : QStringLiteral("Load Combinations For Serviceability"));
  std::vector<ReportTableColumn> cols;
  ReportTableColumn numbers;
  // The first column has no head and holds the combination numbers. Every later column must add
  // its cells in this same order.
  for (int c : t.combinations) numbers.cells.push_back({QString::number(c)});
  cols.push_back(numbers);
  bool bracketed = false;
  for (size_t k = 0; k < t.cases.size(); ++k) {
    ReportTableColumn col;
    col.head = QString::number(t.cases[k]);
    for (size_t c = 0; c < t.combinations.size(); ++c) {
      // A missing row or entry counts as a factor of 0 and prints as a dash, so short tables are
      // never read past their end.
      const double f = c < t.factors.size() && k < t.factors[c].size() ? t.factors[c][k] : 0.0;
      QString text = TwoDecimalsOrDash(f);
      if (t.limitState && c < t.serviceability.size() && k < t.serviceability[c].size()) {
        const double sf = t.serviceability[c][k];
        // The serviceability factor is added only where it differs: 1.25 and 0.75 give "1.25
        // (0.75)", while two equal factors print once. The tolerance keeps rounding noise from
        // adding brackets.
        if (std::fabs(sf - f) > 1e-9) {
          text += QStringLiteral(" (") + (sf == 0 ? QStringLiteral("-") : DecimalsText(2, sf)) + QStringLiteral(")");
          bracketed = true;
        }
      }
      col.cells.push_back({text});
    }
    cols.push_back(col);
  }
  auto systemColumn = [&](const QString& head, const std::vector<QString>& values) {
    // An empty list means no column at all, whereas a list that is merely too short is filled up
    // with blank cells to keep the rows level.
    if (values.empty()) return;
    ReportTableColumn col;
    col.head = head;
    for (size_t c = 0; c < t.combinations.size(); ++c) col.cells.push_back({c < values.size() ? values[c] : QString()});
    cols.push_back(col);
  };
  systemColumn(QStringLiteral("Sys S"), t.strengthSystem);
  systemColumn(QStringLiteral("Sys D"), t.deflectionSystem);
  DrawReportTable(rc, cols, WidthW(rc.canvas));
  // The explanation is printed only if at least one bracket was used in the table.
  if (bracketed) {
    DrawReportLine(rc, QStringLiteral("Values in () are the serviceability combination factors"));
    DrawBlankReportLine(rc);
  }
}

namespace loading_conditions {

void VariableTable(TReportCursor& rc, const QString& heading, const std::vector<LoadVariableRow>& rows) {
  using namespace loading_conditions;
  if (rows.empty()) return;
  SectionHeading(rc, heading);
  // The first column stays without a head because it holds the running row number.
  std::vector<ReportTableColumn> cols(5);
  cols[1].head = QStringLiteral("VARIABLE");
  cols[2].head = QStringLiteral("DESCRIPTION");
  cols[3].head = QStringLiteral("VALUE");
  cols[4].head = QStringLiteral("UNIT");
  int n = 0;
  for (const LoadVariableRow& r : rows) {
    ++n;
    // The order of these texts must match the heads above. Striking out a variable strikes its
    // whole row, number included.
    const QString texts[5] = {QString::number(n), r.code, r.description, r.value, r.unit};
    for (int i = 0; i < 5; ++i) cols[size_t(i)].cells.push_back({texts[i], false, r.struck});
  }
  DrawReportTable(rc, cols, int(1.5 * WidthW(rc.canvas)));
}

}  // namespace loading_conditions

void DrawLoadingConditions(TReportCursor& rc, const VeskSystemDataClass& settings, const LoadingConditionsData& d) {
  using namespace loading_conditions;
  const int gap = int(1.5 * WidthW(rc.canvas));
  // The load-case structure gets no page title here; its first heading comes from the tables
  // themselves.
  if (!d.loadCaseStructure) {
    TReportCanvasState state(rc.canvas);
    rc.canvas.setFontColor(ReportColour(settings, kReportMaroon));
    rc.canvas.setFont(WithReportStyles(ResizedReportFont(rc.canvas, rc.canvas.font(), 2), kStyleHeading));
    DrawReportLine(rc, QStringLiteral("Loading Conditions"));
  }
  if (d.loadCaseStructure) {
    VariableTable(rc, QStringLiteral("Applied Dimension Variables"), d.dimensionVariables);
    VariableTable(rc, QStringLiteral("Applied Load Variables"), d.loadVariables);
    SectionHeading(rc, QStringLiteral("Applied Loads"));
    DrawReportTable(rc, LoadCaseTableColumns(d.loadCases), gap);
    // This layout prints only the strength tables; an entry for serviceability in the list is
    // passed over.
    for (const CombinationFactorTable& t : d.factorTables)
      if (t.strength) DrawLoadCombinationFactorTable(rc, t);
    if (!d.strengthSystemFactors.isEmpty()) {
      SectionHeading(rc, QStringLiteral("Strength System Factors"));
      std::vector<ReportTableColumn> sys(1);
      for (const QString& f : d.strengthSystemFactors) sys[0].cells.push_back({f});
      // The position in this list is the index into each factor's row of kinds, so both must keep
      // the same order and length.
      static const char* const kinds[] = {"F'b", "F't", "F's", "F'c", "F'p", "F'sj"};
      for (int k = 0; k < 6; ++k) {
        ReportTableColumn col;
        col.head = QString::fromLatin1(kinds[k]);
        for (size_t i = 0; i < size_t(d.strengthSystemFactors.size()); ++i) {
          // A missing row or flag counts as not set and leaves the cell blank.
          const bool x = i < d.strengthSystemKinds.size() && size_t(k) < d.strengthSystemKinds[i].size() &&
                         d.strengthSystemKinds[i][size_t(k)];
          col.cells.push_back({x ? QStringLiteral("X") : QString()});
        }
        sys.push_back(col);
      }
      DrawReportTable(rc, sys, WidthW(rc.canvas));
    }
    if (!d.deflectionSystemFactors.isEmpty()) {
      SectionHeading(rc, QStringLiteral("Deflection System Factors"));
      for (const QString& f : d.deflectionSystemFactors) DrawReportLine(rc, f);
    }
    // Leaving here keeps the combination factor table at the end of the function for the other two
    // layouts.
    return;
  }
  if (d.frameMember && !d.frameLinked) {
    DrawReportLine(rc, kNoFrameModelLine);
  } else if (d.frameMember) {
    DrawReportLine(rc, QStringLiteral("Applied loads & actions sourced from ") + d.frameSource + QStringLiteral(" TXT file:"));
    DrawReportLine(rc, d.frameFile + QStringLiteral(" (created ") + d.frameDate + QStringLiteral(")"));
    DrawReportLine(rc, QStringLiteral("The following ") + d.frameSource + QStringLiteral(" loading conditions are applied"));
    // A header without a number of its own takes its position counted from 1, so the first would
    // print as LCC1.
    for (size_t i = 0; i < d.frameCombinations.size(); ++i)
      DrawReportLine(rc, QStringLiteral("LCC") +
                             QString::number(i < d.frameCombinationNumbers.size() ? d.frameCombinationNumbers[i]
                                                                                   : int(i) + 1) +
                             QStringLiteral(" : ") + d.frameCombinations[i]);
    // The factor is stated only where it moved the member's deflections.
    const double creep = d.frameCreepFactor;
    // The factor is printed with two decimals below 10 and with one from 10 upwards.
    if (d.frameCreepApplied)
      DrawReportLine(rc, QStringLiteral("Creep factor of ") + (creep < 10 ? DecimalsText(2, creep) : DecimalsText(1, creep)) +
                             QStringLiteral(" applied to Global Elastic deflections (the frame's node movements under "
                                            "combination 1)"));
  } else {
    VariableTable(rc, QStringLiteral("Applied Dimension Variables"), d.dimensionVariables);
    if (!d.udls.empty()) {
      AdvanceBlankLine(rc.canvas, rc.rect, 5);
      std::vector<ReportTableColumn> cols(2);
      cols[0].head = QStringLiteral("UDL List (kPa)");
      cols[0].headStyles = kStyleHeading;
      // Trailing magnitudes that are neither a non-zero number nor "RLL" add no column.
      auto counts = [](const QString& item) {
        // Takes the last word after the last "=": "q = 1.5" gives "1.5" and counts, "q = 0" does
        // not.
        const QString word = item.section(u'=', -1).trimmed().section(u' ', -1);
        bool ok = false;
        const double v = word.toDouble(&ok);
        return (ok && v != 0) || word == QStringLiteral("RLL");
      };
      int m = 0;
      for (const UDLRow& u : d.udls) {
        // Only the tail is cut. Magnitudes 1, 0, 2, 0 keep three entries, because the zero between
        // two counting values must hold its place under its combination.
        int n = int(u.magnitudes.size());
        while (n > 0 && !counts(u.magnitudes[n - 1])) --n;
        // The load with the most remaining magnitudes sets the number of columns for all loads.
        m = std::max(m, n);
      }
      cols.resize(size_t(2 + m));
      for (int r = 1; r <= m; ++r)
        cols[size_t(1 + r)].head = r - 1 < d.udlCombinationNames.size() ? d.udlCombinationNames[r - 1] : QString();
      for (const UDLRow& u : d.udls) {
        cols[0].cells.push_back({u.name + QStringLiteral(" : ") + u.description + QStringLiteral(" = ")});
        const QString first = u.magnitudes.isEmpty() ? QString() : u.magnitudes[0];
        // The label up to the first "=" is printed once, taken from the first magnitude, and the
        // combination columns then show only what follows: "q = 1.5" splits into "q =" and "1.5".
        const qsizetype eq = first.indexOf(u'=');
        cols[1].cells.push_back({eq >= 0 ? first.left(eq + 1) : QString()});
        for (int r = 1; r <= m; ++r) {
          // Loads with fewer magnitudes than the widest one get a dash in the remaining columns,
          // which keeps the rows level.
          const QString item = r - 1 < u.magnitudes.size() ? u.magnitudes[r - 1] : QString();
          const qsizetype e = item.indexOf(u'=');
          QString text = item.trimmed().isEmpty() ? QStringLiteral("-") : e >= 0 ? item.mid(e + 1) : item;
          while (text.startsWith(u' ')) text.remove(0, 1);
          cols[size_t(1 + r)].cells.push_back({text});
        }
      }
      DrawReportTable(rc, cols, ReportTextWidth(rc.canvas, QStringLiteral("H")));
      if (d.longMagnitudes) {
        DrawReportLine(rc, QStringLiteral("Note : Some LC have multiple magnitudes. "));
        // The second line is indented to stand under the words after "Note :". The left edge must
        // be put back, or the headings and tables below would start indented as well.
        const int left = rc.rect.Left;
        rc.rect.Left += ReportTextWidth(rc.canvas, QStringLiteral("Note :  "));
        DrawReportLine(rc, QStringLiteral("For details see Loading Summary."));
        rc.rect.Left = left;
      }
    }
    SectionHeading(rc, QStringLiteral("Applied Loads"));
    std::vector<ReportTableColumn> cols(8);
    // These heads and the texts of each load below share one order; a change to one needs the same
    // change to the other.
    const char* heads[8] = {"LC", "TYPE", "MAGNITUDE", "ANGLE", "LH", "G/L", "LOCATION", "LA"};
    for (int i = 0; i < 8; ++i) cols[size_t(i)].head = QString::fromLatin1(heads[i]);
    for (const MemberLoadRow& r : d.memberLoads) {
      // A load without a reaction axis leaves the G/L cell blank rather than showing a letter.
      const QString texts[8] = {r.loadCase, r.type, r.magnitude, r.angle, LoadHeightTypeText(r.heightType),
                                r.reactionAxis == 1 ? QStringLiteral("L") : r.reactionAxis == 2 ? QStringLiteral("G") : QString(),
                                LoadLocationText(r.location), r.locationAlong ? QStringLiteral("Y") : QStringLiteral("N")};
      for (int i = 0; i < 8; ++i) cols[size_t(i)].cells.push_back({texts[i], r.critical});
    }
    DrawReportTable(rc, cols, gap);
  }
  // Both the frame member and the member-load layouts reach this point, so either prints the table
  // when it has factors.
  if (!d.combinationFactors.empty()) {
    SectionHeading(rc, QStringLiteral("Combination Factors"));
    std::vector<ReportTableColumn> cols(1);
    cols[0].cells = {{QStringLiteral("DL x")}, {QStringLiteral("LL x")}};
    for (size_t i = 0; i < d.combinationFactors.size(); ++i) {
      const auto& c = d.combinationFactors[i];
      ReportTableColumn col;
      col.head = c.heading;
      col.bold = c.applyToOther;
      // The first combination always shows a dash for live load, whatever its record holds.
      col.cells = {{c.dead}, {i == 0 ? QStringLiteral("-") : c.live}};
      cols.push_back(col);
    }
    DrawReportTable(rc, cols, WidthW(rc.canvas));
    DrawBlankReportLine(rc);
  }
}

std::vector<ReportTableColumn> LoadCaseTableColumns(const std::vector<LoadCaseRow>& rows) {
  std::vector<ReportTableColumn> cols(5);
  cols[1].head = QStringLiteral("TYPE");
  cols[2].head = QStringLiteral("MAGNITUDE");
  cols[3].head = QStringLiteral("LOCATION");
  cols[4].head = QStringLiteral("APPLY J2");
  // Each load adds one cell to all five columns, so the table stays level; the first column, the
  // load case number, has no head.
  for (const LoadCaseRow& r : rows) {
    cols[0].cells.push_back({QString::number(r.number)});
    cols[1].cells.push_back({r.type});
    cols[2].cells.push_back({r.magnitude});
    cols[3].cells.push_back({LoadLocationText(r.location)});
    cols[4].cells.push_back({r.applyJ2 ? QStringLiteral("Y") : QStringLiteral("N")});
  }
  return cols;
}
