#pragma once
// Reading printed calculation pages back as a checker does: the checks a
// mark's critical page names ("Governing check : ...", "Also fails :
// ...") and, for each, the working block of that check on the page of the
// combination named, at the point the engine found the ratio and closing
// with the ratio named.
#include <QRegularExpression>
#include <QStringList>
#include <map>

#include "ActionTypeTexts.h"
#include "AxisCheckPoints.h"
#include "ReportTextPrimitives.h"
#include "ReportsTestSupport.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"

namespace worked_checks {

// The lines that open each check's block on a page, by the name the
// summaries give the check.
inline const std::map<QString, QStringList>& BlockHeadings() {
  static const std::map<QString, QStringList> headings{
      {QStringLiteral("Axial"), {QStringLiteral("Axial")}},
      {QStringLiteral("Shear"), {QStringLiteral("Shear")}},
      {QStringLiteral("Moment"), {QStringLiteral("Moment")}},
      {QStringLiteral("Deflection"), {QStringLiteral("Deflection")}},
      {QStringLiteral("Axial & Bending"), {QStringLiteral("Combined action details"), QStringLiteral("Combined Actions")}},
      {QStringLiteral("Shear & Bending"), {QStringLiteral("Combined Shear And Bending results")}},
      {QStringLiteral("Support Bearing"), {QStringLiteral("Web Buckling Checks"), QStringLiteral("Bearing check")}},
      {QStringLiteral("Web Buckle"), {QStringLiteral("Web Buckling Checks")}},
      {QStringLiteral("Support Crushing"), {QStringLiteral("Support crushing check")}},
  };
  return headings;
}

// A line that is a heading: the heading alone, or with a diagram's text two
// blanks or more beside it.
inline bool IsHeadingLine(const QString& line, const QString& heading) {
  const QString t = line.trimmed();
  return t == heading || t.startsWith(heading + QStringLiteral("  "));
}

// The pages of one mark's combination: the page that names it
// ("Load Combination is <heading>") and the continuation pages after it.
inline QString CombinationPages(const PdfPages& pdf, const QString& mark, const QString& heading) {
  QString text;
  bool in = false;
  for (const QString& page : pdf.texts) {
    const bool ours = page.contains(QStringLiteral("Mark : ") + mark + QLatin1Char(' ')) ||
                      page.contains(QStringLiteral("Mark : ") + mark + QLatin1Char('\n'));
    const bool cont = ours && page.contains(QStringLiteral("(Cont.)"));
    if (ours && !cont) {
      // The page's own combination line, not "Critical Load Combination is".
      in = false;
      const QString lead = QStringLiteral("Load Combination is ") + heading;
      for (const QString& l : page.split(QLatin1Char('\n'))) {
        const QString t = l.trimmed();
        if (t == lead || t.startsWith(lead + QLatin1Char(' '))) in = true;
      }
    }
    else if (!ours)
      in = false;
    if (in) text += page;
  }
  return text;
}

struct NamedCheck {
  QString kind, ratio, heading;
  bool yAxis = false;
};

// The checks printed pages name: a critical page's verdict lines and a
// summary's failures.
inline QList<NamedCheck> NamedChecks(const QString& pages) {
  QList<NamedCheck> named;
  // The diagrams' column may share the line: a wide gap ends the heading.
  static const QRegularExpression line(
      QStringLiteral("^(?:Governing check :|Also fails :|Fails) (.+?)( about Y-Y)? f/F = (\\S+) from (.+?)(?:\\s{3,}.*)?$"));
  for (const QString& l : pages.split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch m = line.match(l.trimmed());
    if (m.hasMatch()) named.append({m.captured(1), m.captured(3), m.captured(4).trimmed(), !m.captured(2).isEmpty()});
  }
  return named;
}

// The blocks of a combination's pages: each heading line opens one, which
// runs to the next heading; each with the check names its heading opens.
struct Block {
  QStringList kinds;
  QString text;
};

inline QList<Block> Blocks(const QString& pages) {
  QList<Block> blocks;
  for (const QString& l : pages.split(QLatin1Char('\n'))) {
    QStringList kinds;
    for (const auto& [name, list] : BlockHeadings())
      for (const QString& h : list)
        if (IsHeadingLine(l, h)) kinds << name;
    if (!kinds.isEmpty()) blocks.append({kinds, QString()});
    if (!blocks.isEmpty()) blocks.last().text += l + QLatin1Char('\n');
  }
  return blocks;
}

// A mark's own text of the pages: from each "Mark : <mark>" line to the
// next mark's.
inline QString MarkText(const PdfPages& pdf, const QString& mark) {
  QString ours;
  bool in = false;
  for (const QString& l : pdf.texts.join(QString()).split(QLatin1Char('\n'))) {
    const QString t = l.trimmed();
    if (t.startsWith(QStringLiteral("Mark : "))) {
      const QString rest = t.mid(7);
      in = rest == mark || rest.startsWith(mark + QLatin1Char(' '));
    }
    if (in) ours += l + QLatin1Char('\n');
  }
  return ours;
}

// What is wrong with the working of each check the mark's printed pages
// name; empty when every one is worked where and as named: its block on
// the page of the combination named holds "Critical location at" the point
// the engine found the ratio at and a ratio line of the ratio named.
inline QStringList UnworkedChecks(const PdfPages& pdf, VeskCompMemberClass& member) {
  QStringList faults;
  const QString mark = member.markName();
  const QString ours = MarkText(pdf, mark);
  static const QRegularExpression verdict(QStringLiteral("(?:Stress ratio|Ratio) = (\\S+)"));
  for (const NamedCheck& n : NamedChecks(ours)) {
    const QString what = mark + QStringLiteral(": ") + n.kind + QStringLiteral(" ") + n.ratio + QStringLiteral(" from ") + n.heading;
    const LoadAxisTypeSet axis = n.yAxis ? lat_YAxis : lat_XAxis;
    int type = -1;
    for (int t = 0; t < kActionTypeCount && type < 0; ++t)
      if (ActionTypeName(ActionTypeSet(t)) == n.kind) type = t;
    int combination = 0;
    const VeskCompCalculationDataClass* data = n.yAxis ? member.calculationDataY() : member.calculationDataX();
    for (int c = 1; data && c <= data->numberOfCombinationData() && combination == 0; ++c)
      if (CombinationHeading(member, axis, c) == n.heading) combination = c;
    if (type < 0 || combination == 0) {
      faults << what + QStringLiteral(": not a check and combination of the mark");
      continue;
    }
    VeskCompBasicCheckPointClass* other = nullptr;
    const VeskCompBasicCheckPointClass* point =
        FindCriticalCheckPoint(member, n.yAxis, ActionTypeSet(type), other, combination);
    const QString at = QStringLiteral("Critical location at ") + WholeNumberText(point ? point->distance() : -1) +
                       QStringLiteral("mm");
    bool found = false;
    QStringList seen;
    for (const Block& b : Blocks(CombinationPages(pdf, mark, n.heading))) {
      if (!b.kinds.contains(n.kind)) continue;
      seen << b.text.simplified().left(200);
      if (!b.text.contains(at)) continue;
      QRegularExpressionMatchIterator it = verdict.globalMatch(b.text);
      while (it.hasNext())
        if (it.next().captured(1) == n.ratio) found = true;
    }
    if (!found)
      faults << what + QStringLiteral(": no block at \"") + at + QStringLiteral("\" closing with ") + n.ratio +
                    QStringLiteral(" among ") + QString::number(seen.size()) + QStringLiteral(": ") +
                    seen.join(QStringLiteral(" | "));
  }
  return faults;
}

}  // namespace worked_checks
