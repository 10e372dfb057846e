/*
 * Writes and reads the magnitude texts of loads, in which terms are separated by blanks and an
 * apostrophe begins a comment. One group of functions builds texts for later evaluation: it
 * brackets each term, multiplies factors and angles into it, puts the values of other members in
 * place of references, and projects terms by the member's rotation. The other group reads single
 * terms through ParseExpression and tells whether a text holds any load besides self weight. Point
 * load terms carry their place behind "@", which must be split off before a factor is added and
 * joined on again afterwards.
 */
#include "LoadMagnitudeTexts.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

#include "VeskEvaluator.h"

namespace load_magnitude_texts {

QStringList Terms(const QString& text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// A term such as "B(1,12500)": A, B, L, R or V followed by "(" or a digit.
bool IsBracketTerm(const QString& term) {
  // The second character keeps out references such as "R>2", which begin with the same letters.
  return term.size() >= 2 && QStringLiteral("ABLRV").contains(term[0]) && (term[1] == u'(' || term[1].isDigit());
}

QString BeforeComment(const QString& text) {
  const qsizetype quote = text.indexOf(QLatin1Char('\''));
  return quote < 0 ? text : text.left(quote);
}

// Two decimals with "." and never "-0.00".
QString TwoDecimals(double value) {
  if (!std::isfinite(value)) value = 0;
  QString text = QString::number(value, 'f', 2);
  if (text == QStringLiteral("-0.00")) text = QStringLiteral("0.00");
  return text;
}

// A value another member passes on (a reaction, moment or axial load, kN
// or kNm): to four decimals, so that what arrives is what was worked out
// there, not a figure rounded to the hundredth of a kN.
QString ReferenceValue(double value) {
  if (!std::isfinite(value)) value = 0;
  QString text = QString::number(value, 'f', 4);
  if (text == QStringLiteral("-0.0000")) text = QStringLiteral("0.0000");
  return text;
}

// Upper-cases the factor in place and then replaces the word by kind. With a kind other than 1 or
// 2, WIND stays in the text.
void WindFactor(QString& factor, int windKind) {
  factor = factor.toUpper();
  if (windKind == 1) factor.replace(QStringLiteral("WIND"), QStringLiteral("WPU"));
  if (windKind == 2) factor.replace(QStringLiteral("WIND"), QStringLiteral("WPS"));
}

}  // namespace load_magnitude_texts

// A leading sign counts as an operator too, so "-5" gets the double brackets of
// WrapMagnitudeTerms.
bool HasArithmeticOperator(const QString& text) {
  for (QChar c : text)
    if (c == u'-' || c == u'+' || c == u'*' || c == u'/') return true;
  return false;
}

QString ReplaceWindWord(const QString& text, const QString& replacement) {
  QString result = text;
  result.replace(QStringLiteral("WIND"), replacement, Qt::CaseInsensitive);
  return result;
}

// Cuts "5@2000" into "5", left in term, and the returned "@2000", which keeps its "@" so that
// plain joining restores the term.
QString SplitPointLoadLocation(QString& term) {
  const qsizetype at = term.indexOf(QLatin1Char('@'));
  if (at < 0) return {};
  const QString location = term.mid(at);
  term = term.left(at);
  return location;
}

// Brackets each term on the first call and then inserts prefix and suffix inside the outer
// brackets, so that further calls can add more: "5" with "*1.2" becomes "(5*1.2)", and a later
// "*Cos(30)" gives "(5*1.2*Cos(30))". first belongs to the caller, who must pass the same flag on
// to the later calls.
void WrapMagnitudeTerms(QString& text, const QString& prefix, const QString& suffix, bool& first) {
  QStringList terms = load_magnitude_texts::Terms(text);
  for (QString& term : terms) {
    if (first) {
      // An operator needs an inner pair as well, or the factor would bind to the last operand
      // alone: "5+3" becomes "((5+3))" and then "((5+3)*1.2)", not "(5+3*1.2)".
      if (HasArithmeticOperator(term)) {
        while (!term.startsWith(QStringLiteral("(("))) term = QLatin1Char('(') + term + QLatin1Char(')');
        while (!term.endsWith(QStringLiteral("))"))) term = QLatin1Char('(') + term + QLatin1Char(')');
      } else if (!term.startsWith(QLatin1Char('('))) {
        term = QLatin1Char('(') + term + QLatin1Char(')');
      }
    }
    if (!prefix.trimmed().isEmpty()) {
      const qsizetype open = term.indexOf(QLatin1Char('('));
      if (open >= 0)
        term.insert(open + 1, prefix);
      else
        term.prepend(prefix);
    }
    // The suffix goes before the last character, which must be the closing bracket by now. On a
    // bare "50" it would split the number.
    if (!suffix.trimmed().isEmpty()) term.insert(term.size() - 1, suffix);
  }
  text = terms.join(QLatin1Char(' ')).trimmed();
  first = false;
}

void AppendLoadFactor(QString& text, QString factor, const QString& angle, int windKind) {
  // Still true after an empty factor, so that the angle call does the bracketing. With neither
  // factor nor angle the text stays as it is.
  bool first = true;
  if (factor.contains(QStringLiteral("WIND"), Qt::CaseInsensitive)) {
    load_magnitude_texts::WindFactor(factor, windKind);
    WrapMagnitudeTerms(text, {}, QLatin1Char('*') + factor, first);
  } else if (!factor.isEmpty()) {
    factor.remove(QLatin1Char(' '));
    WrapMagnitudeTerms(text, {}, QLatin1Char('*') + factor, first);
  }
  if (!angle.isEmpty()) WrapMagnitudeTerms(text, {}, angle, first);
}

void AppendPointLoadFactor(QString& text, QString factor, const QString& angle, int windKind, int sign) {
  bool first = true;
  if (factor.contains(QStringLiteral("WIND"), Qt::CaseInsensitive)) {
    load_magnitude_texts::WindFactor(factor, windKind);
    WrapMagnitudeTerms(text, {}, QLatin1Char('*') + factor, first);
  } else {
    factor.remove(QLatin1Char(' '));
    // A lone "*" would leave "(5*)", which no evaluator reads: without a
    // factor the terms are only bracketed.
    WrapMagnitudeTerms(text, {}, factor.isEmpty() ? QString() : QLatin1Char('*') + factor, first);
  }
  if (!angle.isEmpty()) WrapMagnitudeTerms(text, {}, angle, first);
  // The sign comes last and lands behind the first bracket: "(5*1.2)" becomes "((-1)*5*1.2)".
  if (sign == -1) WrapMagnitudeTerms(text, QStringLiteral("(-1)*"), {}, first);
}

bool HasLoadReference(const QString& magnitude) {
  const QString t = load_magnitude_texts::BeforeComment(magnitude).toUpper();
  return t.contains(QStringLiteral("R>")) || t.contains(QStringLiteral("A>")) || t.contains(QStringLiteral("M>"));
}

// Takes one reference out of the text and leaves what follows in rest, for the next call. When
// there is none, it returns false and reference is unchanged.
bool SplitNextLoadReference(const QString& text, LoadReference& reference) {
  const QString upper = text.toUpper();
  const qsizetype r = upper.indexOf(QStringLiteral("R>"));
  const qsizetype a = upper.indexOf(QStringLiteral("A>"));
  const qsizetype m = upper.indexOf(QStringLiteral("M>"));
  qsizetype at = -1;
  if (r >= 0 && (a < 0 || r < a)) {
    reference.kind = LoadReferenceKind::Reaction;
    at = r;
  } else if (m >= 0) {
    reference.kind = LoadReferenceKind::Moment;
    at = m;
  } else if (a >= 0) {
    reference.kind = LoadReferenceKind::Axial;
    at = a;
  } else {
    return false;
  }
  qsizetype end = text.size();
  // The reference ends at the first of these characters or at the end of the text. From
  // "2*R>2B12+5" come before "2*", support 2, mark "B12" and rest "+5".
  for (qsizetype i = at + 2; i < text.size(); ++i) {
    if (QStringLiteral(" +-*/@')").contains(text[i])) {
      end = i;
      break;
    }
  }
  reference.before = text.left(at);
  reference.rest = text.mid(end);
  const QString word = text.mid(at, end - at).trimmed();
  reference.support = 0;
  // An axial reference has no support digit, so its mark begins right behind "A>"; for the other
  // kinds it begins one character later.
  if (reference.kind == LoadReferenceKind::Axial) {
    reference.mark = word.mid(2);
  } else {
    const QChar digit = word.size() > 2 ? word[2] : QChar();
    if (digit.isDigit()) reference.support = digit.digitValue();
    reference.mark = word.mid(3);
  }
  return true;
}

// With before "2*", value 12.5 and multiplier 1.35 the text is "2*12.5000*1.35".
QString ReferenceTermText(const QString& before, double value, double multiplier) {
  using namespace load_magnitude_texts;
  return before + ReferenceValue(value) + QLatin1Char('*') + TwoDecimals(multiplier);
}

QString LaterReferenceTermText(const QString& before, double value, double firstValue, double multiplier) {
  using namespace load_magnitude_texts;
  // The comparison is on the rounded text, so 0.00004 counts as zero and no difference is written.
  // Otherwise 20 after a first value of 12.5, times 1.5, gives "(20.0000-(12.5000))*1.50". The
  // inner brackets keep a negative first value readable.
  if (ReferenceValue(firstValue) == QStringLiteral("0.0000"))
    return before + ReferenceValue(value) + QLatin1Char('*') + TwoDecimals(multiplier);
  return before + QLatin1Char('(') + ReferenceValue(value) + QStringLiteral("-(") + ReferenceValue(firstValue) +
         QStringLiteral("))*") + TwoDecimals(multiplier);
}

// Begins with the bracket that closes the caller's "(", so prefix and suffix must be used
// together: 30 degrees with cosine gives ")*Cos(30.00)".
QString RotationFactorSuffix(double rotation, bool cosine) {
  return (cosine ? QStringLiteral(")*Cos(") : QStringLiteral(")*Sin(")) +
         load_magnitude_texts::TwoDecimals(rotation) + QLatin1Char(')');
}

QString ProjectMagnitudeTerms(const QString& magnitude, const QString& prefix, const QString& suffix,
                              bool pointLoad) {
  QStringList terms = load_magnitude_texts::Terms(load_magnitude_texts::BeforeComment(magnitude));
  for (QString& term : terms) {
    // The place is set aside so that the factor multiplies the load and not its distance.
    const QString location = pointLoad ? SplitPointLoadLocation(term) : QString();
    term = prefix + term + suffix + location;
  }
  return terms.join(QLatin1Char(' '));
}

double ReadBracketTokenLocation(const QString& term) {
  const QString t = term.mid(2).toUpper().trimmed();
  qsizetype separator = -1;
  // The last separator of any kind counts: "B(1,12500)" leaves "12500)", of which the pattern
  // takes 12500 and stops at the bracket.
  for (QChar c : {u' ', u',', u':', u';', u'@'}) separator = std::max(separator, t.lastIndexOf(c));
  if (separator < 0) return 0;
  // The whole number behind the separator, "." its decimal point.
  static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
  const QRegularExpressionMatch match = number.match(t.mid(separator + 1).trimmed());
  if (!match.hasMatch()) return 0;
  bool ok = false;
  double value = match.captured(0).toDouble(&ok);
  if (!ok || !std::isfinite(value)) return 0;
  // Values above 1000 are divided down, so 12500 gives 12.5, while 800 stays 800.
  if (value > 1000) value /= 1000;
  return value;
}

// The result is the evaluated text divided by 1000, so "2500" gives 2.5. Text that cannot be read
// gives 0, the same as a load at the start.
double ReadTokenLocation(const QString& text, const VariablesArray& values) {
  ParseresultRec result;
  const int n = ParseExpression(text, values, result, false);
  if (n <= 0) return 0;
  const double value = ExpressionTokenValue(n, result);
  return std::isfinite(value) ? value / 1000 : 0;
}

// Reads term n, counted from 1. Location is reset at once, but value is written only on success.
// False does not always mean an error: a bracket term returns it too, with its location filled in
// unless it begins with A.
bool ReadMagnitudeToken(int n, const QString& magnitude, const QString& loadType, const VariablesArray& values,
                        double& location, double& value) {
  location = 0;
  const QStringList terms = load_magnitude_texts::Terms(magnitude);
  if (n < 1 || n > terms.size()) return false;
  const QString term = terms[n - 1];
  if (load_magnitude_texts::IsBracketTerm(term)) {
    if (term[0] != u'A') location = ReadBracketTokenLocation(term);
    return false;
  }
  const qsizetype at = term.indexOf(QLatin1Char('@'));
  const QString valueText = at < 0 ? term : term.left(at);
  const QString locationText = at < 0 ? QString() : term.mid(at + 1);
  ParseresultRec result;
  const int count = ParseExpression(valueText, values, result, false);
  if (count <= 0) return false;
  const double read = ExpressionTokenValue(count, result);
  if (!std::isfinite(read)) return false;
  value = read;
  const QString type = loadType.trimmed().toUpper();
  // Only types A and P have the part behind "@" read; for others location stays 0.
  if ((type == QStringLiteral("A") || type == QStringLiteral("P")) && !locationText.isEmpty())
    location = ReadTokenLocation(locationText, values);
  return true;
}

bool MagnitudeLoadsBeyondSelfWeight(const QString& magnitude, const QString& loadType, VariablesArray values) {
  // values is a copy, so the zero does not reach the caller. With it a term such as "SW*1.2"
  // evaluates to 0, while "SW+2" leaves 2 and counts as a load.
  values[SW] = 0;
  // The minimum and maximum groups as the calculation expands them.
  const QString text = ExpandMinMaxGroups(load_magnitude_texts::BeforeComment(magnitude), values, true);
  const QStringList terms = load_magnitude_texts::Terms(text);
  for (int n = 1; n <= terms.size(); ++n) {
    if (load_magnitude_texts::IsBracketTerm(terms[n - 1])) continue;
    double location = 0, value = 0;
    // A term that cannot be read counts as a load, so false is given only when each term outside
    // the bracket forms was read and came to zero.
    if (!ReadMagnitudeToken(n, text, loadType, values, location, value) || std::fabs(value) > 1e-9) return true;
  }
  return false;
}
