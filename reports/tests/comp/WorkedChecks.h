#pragma once
// Reading printed calculation pages back as a checker does: the checks a
// mark's critical page names ("Governing check : ...", "Also fails :
// ...") and, for each, the working block of that check on the page of the
// combination named, at the point the engine found the ratio and closing
// with the ratio named.
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <map>
#include <optional>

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
      {QStringLiteral("Support Bearing"),
       {QStringLiteral("Web Buckling Checks"), QStringLiteral("Bearing check"), QStringLiteral("Support bearing check")}},
      {QStringLiteral("BiAxial"), {QStringLiteral("Bi-axial bending results"), QStringLiteral("BiAxial action details")}},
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

// The working lines of a text that do not close with their own numbers: a
// part between two equals signs ("=" or "=>", never "<=" or ">=") that
// ends in an expression of numbers alone ("0.57 * 0.2411 * 0.90 * 18.00 *
// 4050/1000", "(7.32/10.8)", "2.10 x 1.35") followed by a number is worked
// from the printed numbers and must come within half a unit of that
// number's last place; followed by a sum of numbers ("0.21 + 0.14"), within
// half a unit of each. Expressions with words or powers are not read.
namespace closing_lines {

// A recursive reading of + - * x / and brackets over plain numbers.
struct Reader {
  QStringList tokens;
  int at = 0;
  bool ok = true;
  QString Peek() const { return at < tokens.size() ? tokens[at] : QString(); }
  double Primary() {
    const QString t = Peek();
    if (t == QStringLiteral("-")) {
      ++at;
      return -Primary();
    }
    if (t == QStringLiteral("(")) {
      ++at;
      const double v = Sum();
      if (Peek() != QStringLiteral(")")) ok = false;
      ++at;
      return v;
    }
    bool number = false;
    const double v = t.toDouble(&number);
    if (!number) ok = false;
    ++at;
    return v;
  }
  double Product() {
    double v = Primary();
    while (ok && (Peek() == QStringLiteral("*") || Peek() == QStringLiteral("x") || Peek() == QStringLiteral("/"))) {
      const QString op = tokens[at++];
      const double r = Primary();
      v = op == QStringLiteral("/") ? v / r : v * r;
    }
    return v;
  }
  double Sum() {
    double v = Product();
    while (ok && (Peek() == QStringLiteral("+") || Peek() == QStringLiteral("-"))) {
      const QString op = tokens[at++];
      const double r = Product();
      v = op == QStringLiteral("+") ? v + r : v - r;
    }
    return v;
  }
};

// The value of an expression of numbers and operators, nothing for any
// other text or a lone number.
inline std::optional<double> Evaluate(const QString& expression) {
  static const QRegularExpression token(QStringLiteral("\\d+(?:\\.\\d+)?|[-+*x/()]|\\S"));
  Reader r;
  QRegularExpressionMatchIterator it = token.globalMatch(expression);
  bool operation = false;
  while (it.hasNext()) {
    const QString t = it.next().captured(0);
    if (t.size() == 1 && QStringLiteral("+*x/").contains(t)) operation = true;
    if (t == QStringLiteral("-") && !r.tokens.isEmpty()) operation = true;
    r.tokens << t;
  }
  if (!operation) return std::nullopt;
  const double v = r.Sum();
  if (!r.ok || r.at != r.tokens.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

inline QStringList Unclosed(const QString& text) {
  static const QRegularExpression equals(QStringLiteral("=>|(?<![<>=])=(?!=)"));
  static const QRegularExpression allowed(QStringLiteral("[-0-9.+*x/() ]"));
  static const QRegularExpression result(QStringLiteral("^\\s*(-?\\d+(?:\\.\\d+)?)(?![\\d.])"));
  QStringList faults;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QStringList parts = line.split(equals);
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
      const QString& part = parts[i];
      qsizetype start = part.size();
      while (start > 0 && allowed.match(part.mid(start - 1, 1)).hasMatch()) --start;
      while (start < part.size() && part[start] == QLatin1Char(' ')) ++start;
      // A run that begins inside a word ("d1/2") is no expression.
      if (start > 0 && (part[start - 1].isLetterOrNumber() || part[start - 1] == QLatin1Char('.'))) continue;
      QString expression = part.mid(start).trimmed();
      // Letters other than the sign of multiplication end it.
      if (expression.isEmpty() || expression.startsWith(QLatin1Char('x'))) continue;
      const QRegularExpressionMatch m = result.match(parts[i + 1]);
      if (!m.hasMatch()) continue;
      const std::optional<double> worked = Evaluate(expression);
      if (!worked) continue;
      // The next part: a number, or a sum of rounded terms ("0.21 + 0.14"),
      // each term good to half a unit of its last place.
      QString printed = m.captured(1);
      double value = printed.toDouble(), half = 0;
      static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?"));
      const QString next = parts[i + 1].trimmed();
      const std::optional<double> sum = Evaluate(next);
      const QString terms = sum ? next : printed;
      if (sum) {
        value = *sum;
        printed = next;
      }
      QRegularExpressionMatchIterator n = number.globalMatch(terms);
      while (n.hasNext()) {
        const QString t = n.next().captured(0);
        const qsizetype point = t.indexOf(QLatin1Char('.'));
        half += 0.5 * std::pow(10.0, -(point < 0 ? 0 : t.size() - point - 1));
      }
      if (std::fabs(*worked - value) > half * (1 + 1e-6) + 1e-9)
        faults << line.simplified() + QStringLiteral("  [") + expression + QStringLiteral(" = ") +
                      QString::number(*worked, 'g', 6) + QStringLiteral(", printed ") + printed + QLatin1Char(']');
    }
  }
  return faults;
}

}  // namespace closing_lines

// The lines of each check block that give 0.00 from names alone ("M*x/Mx
// + N*c/Ncy = 0.00") where the block prints an applied action that is not
// 0: a check not made printed as one made.
inline QStringList ZeroBesideWorking(const QString& pages) {
  static const QRegularExpression applied(QStringLiteral("Applied[^=]*= (-?\\d+(?:\\.\\d+)?)"));
  static const QRegularExpression zero(QStringLiteral("[A-Za-z][^=]*/[^=]* = 0\\.00$"));
  static const QRegularExpression worked(QStringLiteral("\\d\\s*[x*/+-]\\s*\\(?\\d"));
  QStringList faults;
  for (const Block& b : Blocks(pages)) {
    bool acted = false;
    for (const QString& l : b.text.split(QLatin1Char('\n')))
      for (QRegularExpressionMatchIterator it = applied.globalMatch(l); it.hasNext();)
        if (std::fabs(it.next().captured(1).toDouble()) > 0) acted = true;
    if (!acted) continue;
    for (const QString& l : b.text.split(QLatin1Char('\n'))) {
      const QString t = l.simplified();
      if (zero.match(t).hasMatch() && !worked.match(t).hasMatch()) faults << t;
    }
  }
  return faults;
}

// A combination's page whose deflection diagram names a ratio above 0
// ("delta/Delta = 0.33 @ 3600") while its deflection block says there is no
// deflection: the deflection the check took, not worked.
inline QStringList DeflectionNotWorked(const PdfPages& pdf, const QString& mark) {
  static const QRegularExpression diagram(QStringLiteral("\u03B4/\u0394 = (\\d+\\.\\d+) @ (\\d+)"));
  QStringList faults;
  for (const QString& page : pdf.texts) {
    if (!page.contains(QStringLiteral("Mark : ") + mark) || !page.contains(QStringLiteral("No deflection at this location")))
      continue;
    for (QRegularExpressionMatchIterator it = diagram.globalMatch(page); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      if (m.captured(1).toDouble() > 0)
        faults << QStringLiteral("no deflection worked beside a diagram of ") + m.captured(0);
    }
  }
  return faults;
}

// The mark a member's pages print: a beam taken from a frame is printed
// under its frame's mark ("P1 (Case 0)").
inline QString PrintedMark(const VeskCompMemberClass& member) { return member.markNameOptional(); }

// What is wrong with the working of each check the mark's printed pages
// name; empty when every one is worked where and as named: its block on
// the page of the combination named holds "Critical location at" the point
// the engine found the ratio at and a ratio line of the ratio named.
inline QStringList UnworkedChecks(const PdfPages& pdf, VeskCompMemberClass& member) {
  QStringList faults;
  const QString mark = PrintedMark(member);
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
  // Every working line of the mark's pages closes with its own numbers,
  // none gives 0.00 beside its actions, and a deflection the diagram names
  // is worked.
  for (const QString& line : closing_lines::Unclosed(ours)) faults << mark + QStringLiteral(": does not close: ") + line;
  for (const QString& line : ZeroBesideWorking(ours)) faults << mark + QStringLiteral(": 0.00 beside its actions: ") + line;
  for (const QString& line : DeflectionNotWorked(pdf, mark)) faults << mark + QStringLiteral(": ") + line;
  return faults;
}

}  // namespace worked_checks
