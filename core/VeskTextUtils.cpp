/*
 * Converts numbers, points, arrays and dates to text and back, cuts texts into items and words,
 * and sorts lists in natural order. The lenient reader and the readers of points and real arrays
 * share ReadReal, which tries the user's number format and then the plain "." form. Output with
 * fixed decimals goes through FormatFloatDecimals, which rounds halves to even. SplitText builds
 * on CountItems and GetItem, whose items are numbered from 1. Nothing is remembered between calls,
 * but results can depend on the system locale and, for two-digit years, on today's date.
 */
#include "VeskTextUtils.h"

#include "VeskClassRegistry.h"  // VeskSameText

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

using Ext = long double;

// ---------------------------------------------------------------------------
// Small text primitives

// The platform's standard trim: blanks and control characters (<= U+0020).
bool IsTrimChar(QChar c) { return c.unicode() <= 0x20; }

// Unlike StripBlanks this also takes off tabs, line breaks and other control characters. The end
// never passes the start, so an all-blank text gives an empty one.
QString TrimText(const QString& s) {
  qsizetype b = 0;
  qsizetype e = s.size();
  while (b < e && IsTrimChar(s.at(b))) ++b;
  while (e > b && IsTrimChar(s.at(e - 1))) --e;
  return s.mid(b, e - b);
}

// Only the tail is left out; leading blanks still count, so "  a  " gives 3.
qsizetype TrimmedRightLength(const QString& s) {
  qsizetype e = s.size();
  while (e > 0 && IsTrimChar(s.at(e - 1))) --e;
  return e;
}

// True for an empty text as well as for one of blanks, tabs and control characters alone.
bool IsBlank(const QString& s) { return TrimmedRightLength(s) == 0; }

// Strips the blank (space) only, at both ends.
QString StripBlanks(const QString& s) {
  qsizetype b = 0;
  qsizetype e = s.size();
  while (b < e && s.at(b) == QLatin1Char(' ')) ++b;
  while (e > b && s.at(e - 1) == QLatin1Char(' ')) --e;
  return s.mid(b, e - b);
}

// Position of Sub in S (0-based) or -1; an empty Sub never occurs.
qsizetype Find(const QString& s, const QString& sub, qsizetype from = 0) {
  // An empty Sub has to count as not found: indexOf would report it at once, and a loop that cuts
  // off each match, as in CountItems, would never end.
  if (sub.isEmpty()) return -1;
  return s.indexOf(sub, from, Qt::CaseSensitive);
}

// Folds a to z only and does not depend on the locale; accented letters pass unchanged.
char16_t FoldAZ(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c; }


// Only 0 to 9 count, whereas QChar::isDigit would also accept the digits of other scripts.
bool IsDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// ---------------------------------------------------------------------------
// Number reading and writing

// A real in the user's number format (no group separators), else with "." as
// decimal separator; only finite values count. Blanks at both ends are ignored.
bool ReadReal(const QString& text, double& value) {
  const QString s = StripBlanks(text);
  if (s.isEmpty()) return false;
  bool ok = false;
  QLocale user = QLocale::system();
  // Where the user's format groups thousands with a point, "1.234" would otherwise read as 1234.
  // With groups refused this reading fails, and the second one below gives 1.234.
  user.setNumberOptions(QLocale::RejectGroupSeparator);
  double v = user.toDouble(s, &ok);
  if (!ok) {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    v = c.toDouble(s, &ok);
  }
  if (!ok || !std::isfinite(v)) return false;
  value = v;
  return true;
}

// Writes the fewest digits that read back as exactly the same double, with "." in any locale.
// to_chars adds no terminating zero, so the length comes from its end pointer.
QString ShortestDouble(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof(buf), v);
  return QString::fromLatin1(buf, r.ptr - buf);
}

// The digits are chosen for single precision, so 0.1f gives "0.1"; widened to a double first, it
// would give "0.10000000149011612".
QString ShortestSingle(float v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof(buf), v);
  return QString::fromLatin1(buf, r.ptr - buf);
}

// 10^n in extended precision; exact for 0 <= n <= 27.
Ext Pow10(int n) {
  Ext p = 1.0L;
  for (int i = 0; i < n; ++i) p *= 10.0L;
  return p;
}

// The largest power Pow10 gives exactly where long double has a 64-bit significand: 5^27 is about
// 7.45e18 and still fits. The formatting functions clamp their decimals to it.
constexpr int kMaxDecimals = 27;

// x rounded to the nearest integer, halves to the even neighbour. A value
// within a part in 1e12 of a half is that half: two results equal but for
// the last bits of their sums (an 11.25 kN reaction at each end), or a
// decimal half a double stores a little off, print alike. Past the
// magnitudes whose fractions a double holds, plain rounding.
Ext RoundHalvesEven(Ext x) {
  // With two decimals, 1.015 arrives as about 101.5, is taken as a half and goes to the even 102,
  // while 1.005 arrives as about 100.5 and goes to 100. The tolerance reaches 0.01 at 1e10, and
  // from there on nearbyint decides alone.
  const Ext tolerance = 1e-12L * std::fabs(x);
  const Ext below = std::floor(x);
  if (tolerance < 0.01L && std::fabs(x - (below + 0.5L)) <= std::max<Ext>(tolerance, 1e-18L))
    return std::fmod(below, 2.0L) == 0 ? below : below + 1;
  return std::nearbyint(x);
}

// The whole number r (already rounded) as text without decimal point.
QString WholeNumberText(Ext r) {
  // Catches negative zero too, so a small negative value rounded away prints as "0" and not "-0".
  if (r == 0) return QStringLiteral("0");
  // Below 1e15 the cast to 64 bits is exact and the text has no exponent; larger values use the
  // shortest form, which may have one, such as "1e+15".
  if (std::fabs(r) < 1e15L) return QString::number(static_cast<qint64>(r));
  return ShortestDouble(static_cast<double>(r));
}

// The rounded scaled integer r written with n > 0 decimals (value r / 10^n).
QString FixedText(Ext r, int n, Ext scale) {
  // The digits are built as an integer, so no second rounding can creep in. The bound keeps the
  // cast within 64 bits, whose limit is about 9.22e18.
  if (std::fabs(r) < 9.0e18L) {
    const qint64 i = static_cast<qint64>(r);
    const bool negative = i < 0;
    QString digits = QString::number(negative ? -i : i);
    // Zeros are added until one digit stands before the point: r = -5 with n = 2 goes from "5" to
    // "005", "0.05" and then "-0.05".
    if (digits.size() <= n) digits = QString(n + 1 - digits.size(), QLatin1Char('0')) + digits;
    digits.insert(digits.size() - n, QLatin1Char('.'));
    if (negative) digits.prepend(QLatin1Char('-'));
    return digits;
  }
  // Too large for a 64-bit integer: the decimal expansion of r / 10^n, exact
  // to the n decimals since r has no more significant digits than that.
  // std::to_chars ignores the C locale (snprintf would not, once
  // QCoreApplication has called setlocale).
  char buf[512];  // |r / scale| < 2e308: at most 309 integer digits and 27 decimals
  const auto res = std::to_chars(buf, buf + sizeof(buf), r / scale, std::chars_format::fixed, n);
  return QString::fromLatin1(buf, res.ptr - buf);
}

}  // namespace

bool TextToReal(const QString& text, double& value) { return ReadReal(text, value); }

// ---------------------------------------------------------------------------
// Numbers

QString FormatFloatDecimals(std::int32_t Decimals, std::int32_t LargeDecimals, double Value, double Threshold) {
  // These values end here, since neither the rounding nor the integer cast further on can take
  // them.
  if (std::isnan(Value)) return QStringLiteral("nan");
  if (std::isinf(Value)) return Value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");

  int n;
  // A threshold of 0 switches LargeDecimals off. With Decimals 3, LargeDecimals 1 and Threshold
  // 100, 12.3456 gives "12.346" and 123.456 gives "123.5".
  if (Threshold != 0.0 && std::fabs(Value) >= Threshold)
    n = LargeDecimals;
  else
    n = Decimals < 0 ? 1 : Decimals;
  // LargeDecimals may be negative and is kept so; a negative Decimals has already become 1.
  n = std::clamp(n, -kMaxDecimals, kMaxDecimals);

  if (n > 0) {
    // The value is scaled to a whole number, rounded once, and the point is then set by text, so
    // the printed digits are those of the rounded integer.
    const Ext scale = Pow10(n);
    const Ext r = RoundHalvesEven(static_cast<Ext>(Value) * scale);
    return FixedText(r, n, scale);
  }
  if (n < 0) {
    // Negative places round to tens, hundreds and so on: with n = -2, 1234 becomes 12.34, then 12,
    // and prints as "1200".
    const Ext scale = Pow10(-n);
    const Ext r = RoundHalvesEven(static_cast<Ext>(Value) / scale);
    return WholeNumberText(r * scale);
  }
  return WholeNumberText(RoundHalvesEven(static_cast<Ext>(Value)));
}

// Tries each number of places from the least to the most and returns the first text that reads
// back as the value. With 1 to 4 places, 0.125 passes "0.1" and "0.12" and stops at "0.125".
QString KeptDecimalsText(double Value, std::int32_t Decimals, std::int32_t MaxDecimals) {
  const int least = std::clamp(Decimals < 0 ? 1 : Decimals, 0, kMaxDecimals);
  // A MaxDecimals below the least is raised to it, so the loop runs at least once and text is
  // never left empty.
  const int most = std::clamp(std::max<int>(MaxDecimals, least), 0, kMaxDecimals);
  if (!std::isfinite(Value)) return FormatFloatDecimals(least, least, Value, 0);
  QString text;
  for (int n = least; n <= most; ++n) {
    text = FormatFloatDecimals(n, n, Value, 0);
    if (std::fabs(text.toDouble() - Value) <= 1e-9 * std::max(std::fabs(Value), 1.0)) return text;
  }
  // Places past the least that add nothing are dropped.
  while (most > least && text.endsWith(QLatin1Char('0')) && text.size() - text.indexOf(QLatin1Char('.')) - 1 > least)
    text.chop(1);
  return text;
}

// Searches for printed operands whose line of working agrees with its printed result, as judged by
// Closes. It starts from each operand's own places and adds one place at a time, so the texts stay
// as short as this greedy search allows.
QStringList ClosingOperandTexts(const std::vector<LineOperand>& Operands,
                                const std::function<bool(const QStringList&)>& Closes) {
  // extra counts the places granted beyond an operand's own and is limited by its more. Both
  // vectors run parallel to Operands.
  std::vector<int> least, extra(Operands.size(), 0);
  for (const LineOperand& o : Operands) least.push_back(std::clamp(o.places < 0 ? 0 : o.places, 0, kMaxDecimals));
  const auto text = [&](std::size_t i) {
    // The zero trimming below takes off at most the extra places, so an operand of 120 with no
    // places of its own goes from "120.0" to "120." and then "120", and never to "12".
    const int n = std::clamp(least[i] + extra[i], 0, kMaxDecimals);
    QString t = FormatFloatDecimals(n, n, Operands[i].value, 0);
    // Places past the operand's own that add nothing are dropped.
    for (int k = n; k > least[i] && t.endsWith(QLatin1Char('0')); --k) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
  };
  QStringList texts;
  for (;;) {
    texts.clear();
    for (std::size_t i = 0; i < Operands.size(); ++i) texts << text(i);
    // Closes sees the whole set of texts after every change, including the first one with no extra
    // places.
    if (Closes(texts)) return texts;
    // The operand printed furthest from its value, relative to it, gains a place.
    std::size_t worst = Operands.size();
    double error = 0;
    for (std::size_t i = 0; i < Operands.size(); ++i) {
      // An operand that has used up its allowance is passed over. As each round uses up one place,
      // the outer loop must end.
      if (extra[i] >= std::max(Operands[i].more, 0)) continue;
      const double v = Operands[i].value;
      // The floor of 1e-300 avoids a division by zero for an operand of 0. A 3.333 shown as "3.3"
      // is off by about 0.0099 and a 10.04 shown as "10.0" by about 0.0040, so the first gains a
      // place.
      const double e = std::fabs(texts[int(i)].toDouble() - v) / std::max(std::fabs(v), 1e-300);
      // The first operand with room is taken whatever its error; after that only a larger error
      // replaces it, so ties go to the earlier operand.
      if (worst == Operands.size() || e > error) {
        worst = i;
        error = e;
      }
    }
    // No operand has room left, so the most detailed texts are returned although Closes refused
    // them. A caller that needs agreement has to test it again.
    if (worst == Operands.size()) return texts;
    ++extra[worst];
  }
}

// Tells whether Worked would round to the printed number, judged by the places that number shows:
// "12.35" covers 12.345 to 12.355, so 12.3549 passes and 12.356 does not.
bool WorkedValueReads(double Worked, const QString& Printed) {
  const QString t = Printed.trimmed();
  bool ok = false;
  const double printed = t.toDouble(&ok);
  if (!ok || !std::isfinite(Worked)) return false;
  const qsizetype point = t.indexOf(QLatin1Char('.'));
  const int places = point < 0 ? 0 : int(t.size() - point - 1);
  const double half = 0.5 * std::pow(10.0, -places);
  // Both ends of the interval count, with a little slack so that a value lying on a half is not
  // refused for its last bits.
  return std::fabs(Worked - printed) <= half * (1 + 1e-6) + 1e-12 * std::max(1.0, std::fabs(printed));
}

QString IntegerToString(std::int32_t Value) { return QString::number(Value); }

// Reads an optional sign, then decimal digits or, after "$" or "0x", hexadecimal ones: "-$10"
// gives -16. Anything else, a result beyond 32 bits included, gives 0.
std::int32_t StrToIntOrZero(const QString& Text) {
  QString s = TrimText(Text);
  if (s.isEmpty()) return 0;
  bool negative = false;
  QString body = s;
  if (body.startsWith(QLatin1Char('-')) || body.startsWith(QLatin1Char('+'))) {
    negative = body.at(0) == QLatin1Char('-');
    body = body.mid(1);
  }
  int base = 10;
  if (body.startsWith(QLatin1Char('$'))) {
    base = 16;
    body = body.mid(1);
  } else if (body.startsWith(QLatin1String("0x")) || body.startsWith(QLatin1String("0X"))) {
    base = 16;
    body = body.mid(2);
  }
  if (body.isEmpty()) return 0;
  // Checked by hand because toLongLong would itself accept a second sign or blanks, and "--5"
  // would then pass.
  for (QChar c : body) {
    const char16_t u = c.unicode();
    const bool ok = base == 10 ? IsDigit(c)
                               : (IsDigit(c) || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F'));
    if (!ok) return 0;
  }
  bool ok = false;
  // Read in 64 bits so that -2147483648, whose digits alone exceed the 32-bit maximum, still gets
  // through the range test.
  const qint64 v = body.toLongLong(&ok, base);
  if (!ok) return 0;
  const qint64 signedValue = negative ? -v : v;
  if (signedValue < std::numeric_limits<std::int32_t>::min() || signedValue > std::numeric_limits<std::int32_t>::max())
    return 0;
  return static_cast<std::int32_t>(signedValue);
}

// Reads a real and rounds it, halves to even: "2.5" gives 2 and "3.5" gives 4. Unreadable text
// gives 0.
std::int32_t StrToRoundedInt(const QString& Text) {
  double v = 0.0;
  if (!ReadReal(Text, v)) return 0;
  const Ext r = (std::trunc(v) == v) ? std::trunc(static_cast<Ext>(v)) : std::nearbyint(static_cast<Ext>(v));
  // Values beyond the 32-bit range stop at its ends, unlike StrToIntOrZero, which gives 0; the
  // cast below would be undefined for them.
  if (r >= 2147483647.0L) return std::numeric_limits<std::int32_t>::max();
  if (r <= -2147483648.0L) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

double LenientStrToFloat(const QString& Text) {
  // 1. strip leading and trailing blanks; empty gives 0.
  QString s = StripBlanks(Text);
  if (s.isEmpty()) return 0.0;
  // 2. a leading "." gets a "0" in front; a leading "-." becomes "-0.".
  if (s.startsWith(QLatin1Char('.')))
    s.prepend(QLatin1Char('0'));
  else if (s.startsWith(QLatin1String("-.")))
    s.insert(1, QLatin1Char('0'));
  // 3. one trailing "." is removed.
  if (s.endsWith(QLatin1Char('.'))) s.chop(1);
  // 4. only "-", "." and digits, and at least one digit.
  bool anyDigit = false;
  // A comma or an exponent ends the reading with 0, even where the user's decimal separator is a
  // comma.
  for (QChar c : s) {
    if (IsDigit(c))
      anyDigit = true;
    else if (c != QLatin1Char('-') && c != QLatin1Char('.'))
      return 0.0;
  }
  if (!anyDigit) return 0.0;
  // 5. leading characters before a second character that is neither a digit
  //    nor "." are dropped, each flipping the sign.
  double sign = 1.0;
  // "--5" loses its first "-" and becomes "-5" with sign -1, so the result is 5. The loop stops at
  // "-5" because its second character is a digit.
  while (s.size() >= 2 && !IsDigit(s.at(1)) && s.at(1) != QLatin1Char('.')) {
    s.remove(0, 1);
    sign = -sign;
  }
  // 6. read the rest; any failure gives 0.
  double v = 0.0;
  if (!ReadReal(s, v)) return 0.0;
  return v * sign;
}

// Fetches item N of a comma-separated line and rewrites it with five decimals: "12.5" with Negate
// gives "-12.50000".
QString GetCsvRealField(const QString& Line, std::int32_t N, bool Negate, double Threshold) {
  QString field = GetItem(Line, QStringLiteral(","), N);
  // Without a point the field is passed on as it stands, which covers whole numbers, names and
  // empty fields.
  if (!field.contains(QLatin1Char('.'))) return field;
  double v = LenientStrToFloat(field);
  if (Negate) v = -v;
  field = FormatFloatDecimals(5, 5, v, 1.0);
  // Tested on the value before rounding, so small residues of either sign all print as "0.0".
  if (std::fabs(v) < Threshold) field = QStringLiteral("0.0");
  return field;
}

// ---------------------------------------------------------------------------
// Texts and separator lists

bool IsNotBlank(const QString& Text) { return !IsBlank(Text); }

// Counts the items a separator list holds. An empty item between separators counts, an empty one
// at the end does not: "a,,b" gives 3 and "a,b," gives 2.
std::int32_t CountItems(const QString& Text, const QString& Separator) {
  QString s = StripBlanks(Text);
  std::int32_t count = 0;
  qsizetype p;
  while ((p = Find(s, Separator)) >= 0) {
    ++count;
    // Blanks after a separator go with it, so with a blank as separator a run of blanks parts two
    // items only once.
    s = StripBlanks(s.mid(p + Separator.size()));
  }
  if (!s.isEmpty()) ++count;
  return count;
}

// Returns a stretch of the list with its separators: from "a,b,c", First 2 and Count 2 give "b,c",
// while First 1 and Count 2 give "a,b," with the closing separator.
QString GetItems(const QString& Text, const QString& Separator, std::int32_t First, std::int32_t Count) {
  QString s = StripBlanks(Text);
  QString result;
  // Computed in 64 bits, since First plus a very large Count, meant as "to the end", would
  // overflow 32 bits.
  const qint64 last = qint64(First) + Count - 1;
  for (qint64 i = 1; i <= last; ++i) {
    const qsizetype p = Find(s, Separator);
    if (p < 0) {
      // The last item has no separator after it; it is added if wanted, and a Count that reaches
      // further is simply cut short.
      if (i >= First) result += s;
      break;
    }
    if (i >= First) result += s.left(p + Separator.size());
    s = StripBlanks(s.mid(p + Separator.size()));
  }
  return StripBlanks(result);
}

// Returns item N, counted from 1, or an empty text when N is below 1 or past the end: item 2 of
// "a, b,c" is "b".
QString GetItem(const QString& Text, const QString& Separator, std::int32_t N) {
  if (N < 1) return QString();
  QString item;
  // A text without the separator is one single item. An empty separator also lands here, which
  // keeps Separator.at(0) below from reading an empty text.
  if (Find(Text, Separator) < 0) {
    if (N != 1) return QString();
    item = Text;
  } else {
    QString s = Text;
    const QChar first = Separator.at(0);
    for (std::int32_t k = 1; k < N; ++k) {
      const qsizetype p = s.indexOf(first);
      // The list ends before item N.
      if (p < 0) return QString();
      s = StripBlanks(s.mid(p + 1));
    }
    const qsizetype p = Find(s, Separator);
    item = p >= 0 ? s.left(p) : s;
  }
  // A number written as ".5" is returned as "0.5", so the item may differ from the characters in
  // the list.
  if (item.startsWith(QLatin1Char('.'))) item.prepend(QLatin1Char('0'));
  return item;
}

// Mode says where Ch is removed: A everywhere, L at the left end, R at the right end, B at both,
// in either letter case. For "00120" and "0", L gives "120", R "0012" and B "12". Any other mode
// returns the text unchanged.
QString StripChar(QChar Mode, QChar Ch, const QString& Text) {
  QString s = Text;
  switch (FoldAZ(Mode.unicode())) {
    case u'A': {
      qsizetype p;
      while ((p = s.indexOf(Ch)) >= 0) {
        s.remove(p, 1);
        if (IsBlank(s)) break;
      }
      return s;
    }
    case u'B':
    case u'L':
    case u'R': {
      const char16_t m = FoldAZ(Mode.unicode());
      qsizetype b = 0;
      qsizetype e = s.size();
      if (m != u'R')
        while (b < e && s.at(b) == Ch) ++b;
      if (m != u'L')
        while (e > b && s.at(e - 1) == Ch) --e;
      return s.mid(b, e - b);
    }
    default:
      return s;
  }
}

// Replaces every match from left to right. The search goes on behind each match and never looks at
// inserted text, so a New that contains Old, such as "aa" for "a", cannot loop.
void ReplaceText(QString& Text, const QString& Old, const QString& New) {
  if (VeskSameText(Old, New)) return;
  QString result;
  QString rest = Text;
  qsizetype p;
  while ((p = Find(rest, Old)) >= 0) {
    result += rest.left(p);
    result += New;
    rest = rest.mid(p + Old.size());
  }
  if (!IsBlank(rest)) result += rest;
  Text = result;
}

// The items start at index 1 and index 0 is an empty text, so a result of size n + 1 holds n
// items. Callers test size() > k before they read item k.
QStringList SplitText(const QString& Text, QChar SeparatorChar) {
  QStringList result;
  result.append(QString());
  const QString sep(SeparatorChar);
  const std::int32_t n = CountItems(Text, sep);
  for (std::int32_t i = 1; i <= n; ++i) {
    const QString item = GetItem(Text, sep, i);
    // Blank items are left out and later ones move up: "1;;3" split at ";" gives "1" at index 1
    // and "3" at index 2.
    if (!IsBlank(item)) result.append(item);
  }
  return result;
}

// ---------------------------------------------------------------------------
// Natural order

namespace {

// Compares two runs of digits by their value: -1, 0 or 1. Exact for runs of
// any length (the value comparison of StrToRoundedInt where that fits).
int CompareDigitRuns(QStringView a, QStringView b) {
  while (a.size() > 1 && a.front() == QLatin1Char('0')) a = a.mid(1);
  while (b.size() > 1 && b.front() == QLatin1Char('0')) b = b.mid(1);
  // Without leading zeros the longer run is the larger number, and at equal length the first
  // differing digit decides. "007" equals "7" and comes before "10".
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return a[i].unicode() < b[i].unicode() ? -1 : 1;
  return 0;
}

// Plain order by code unit, so capitals come before small letters and a text comes before any
// longer one that starts with it.
int CompareCodeUnits(QStringView a, QStringView b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i)
    if (a[i] != b[i]) return a[i].unicode() < b[i].unicode() ? -1 : 1;
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

// Cuts the text into at most 10 runs of digits or of other characters,
// ignoring a blank tail (a run ends where the rest of the text is blank).
NaturalTextKey::NaturalTextKey(const QString& text) : p_Text(text) {
  // The first "~" is compared as "-"; only the key's own copy is changed, not the caller's text.
  const qsizetype tilde = p_Text.indexOf(QLatin1Char('~'));
  if (tilde >= 0) p_Text[tilde] = QLatin1Char('-');
  const qsizetype end = TrimmedRightLength(p_Text);
  qsizetype pos = 0;
  // Characters past the tenth run take no part in the comparison, so texts that differ only there
  // are equal for SortsAfter.
  while (pos < end && p_Count < 10) {
    const bool digits = IsDigit(p_Text.at(pos));
    qsizetype q = pos + 1;
    while (q < end && IsDigit(p_Text.at(q)) == digits) ++q;
    // A run is kept as start and length in p_Text, not as a pointer, so it stays right when a key
    // is copied or moved. "610UB125" gives "610", "UB" and "125".
    p_Runs[p_Count++] = Run{int(pos), int(q - pos), digits};
    pos = q;
  }
}

// Compares run by run and returns at the first difference. Digit runs compare by value, so "B10"
// sorts after "B2".
bool NaturalTextKey::SortsAfter(const NaturalTextKey& other) const {
  const bool emptyA = p_Text.isEmpty();
  const bool emptyB = other.p_Text.isEmpty();
  // Empty texts go to the end of a list; two empty ones are equal.
  if (emptyA || emptyB) return emptyA && !emptyB;
  for (int k = 0; k < 10; ++k) {
    const bool hasA = k < p_Count;
    const bool hasB = k < other.p_Count;
    // All earlier runs were equal, so the text that still has one sorts after: "UB10A" comes after
    // "UB10".
    if (hasA && !hasB) return true;
    if (!hasA) return false;
    const bool digitsA = p_Runs[k].Digits;
    if (other.p_Runs[k].Digits) {
      // At the same place, other characters sort after digits, so "A1" comes after "1A".
      if (!digitsA) return true;
      const int c = CompareDigitRuns(RunText(k), other.RunText(k));
      if (c != 0) return c > 0;
    } else {
      if (digitsA) return false;
      const int c = CompareCodeUnits(RunText(k), other.RunText(k));
      if (c != 0) return c > 0;
    }
  }
  // All compared runs are equal. False in both directions is what lets the stable sort keep such
  // rows in their order.
  return false;
}

bool CompareNaturalText(const QString& A, const QString& B) { return NaturalTextKey(A).SortsAfter(NaturalTextKey(B)); }

// Breaks ties of the natural order by plain text comparison, so "B07" and "B7", equal by value,
// still have a fixed order and count as different keys in an ordered container.
bool NaturalTextLess(const QString& A, const QString& B) {
  const NaturalTextKey a(A), b(B);
  if (b.SortsAfter(a)) return true;
  return !a.SortsAfter(b) && A < B;
}

namespace {

// Applies the permutation (new row i is old row order[i]) to the first
// order.size() rows of list; lists that are too short are left alone.
void ApplyOrder(QStringList* list, const std::vector<qsizetype>& order) {
  // The size test also protects list->at(i) below, since order holds indexes up to its own size
  // less one.
  if (!list || list->size() < qsizetype(order.size())) return;
  QStringList sorted;
  sorted.reserve(list->size());
  for (qsizetype i : order) sorted.append(list->at(i));
  // Rows of a longer parallel list beyond the sorted ones stay at the end in their old order.
  for (qsizetype i = qsizetype(order.size()); i < list->size(); ++i) sorted.append(list->at(i));
  *list = std::move(sorted);
}

void MoveRow(QStringList* list, qsizetype from, qsizetype to) {
  // A list that is absent or too short for either row is skipped, so optional columns need no test
  // by the caller.
  if (!list || from >= list->size() || to >= list->size()) return;
  list->move(from, to);
}

}  // namespace

void SortParallelListsNatural(QStringList& List, QStringList* Parallel1, QStringList* Parallel2,
                              QStringList* Parallel3, QStringList* Parallel4) {
  // Moving rows up one by one (for each position i, move any later row that
  // i's text sorts after to position i, and look again) leaves at position i
  // the first occurrence of the smallest remaining text and keeps the others
  // in order: it is a stable sort, done here in O(n log n).
  std::vector<NaturalTextKey> keys;
  // Each text is cut into runs once here instead of at every comparison of the sort.
  keys.reserve(std::size_t(List.size()));
  for (const QString& text : List) keys.emplace_back(text);
  std::vector<qsizetype> order(static_cast<std::size_t>(List.size()));
  std::iota(order.begin(), order.end(), qsizetype(0));
  // Row x goes before y exactly when y sorts after x; equal texts give false both ways, as a
  // strict ordering must.
  std::stable_sort(order.begin(), order.end(),
                   [&keys](qsizetype x, qsizetype y) { return keys[std::size_t(y)].SortsAfter(keys[std::size_t(x)]); });
  ApplyOrder(Parallel1, order);
  ApplyOrder(Parallel2, order);
  ApplyOrder(Parallel3, order);
  ApplyOrder(Parallel4, order);
  ApplyOrder(&List, order);
}

// Sorts rows of the form "number;key" by falling number, then brings KeyList and the parallel
// lists into the same order by looking up each key. {"1;a", "3;b"} becomes {"3;b", "1;a"}, and a
// KeyList {"a", "b"} becomes {"b", "a"}.
void SortParallelListsByLeadingNumber(QStringList& List, QStringList& KeyList, QStringList* Parallel1,
                                      QStringList* Parallel2, QStringList* Parallel3, QStringList* Parallel4) {
  const qsizetype n = List.size();
  std::vector<double> numbers(static_cast<std::size_t>(n), 0.0);
  for (qsizetype i = 0; i < n; ++i) {
    const qsizetype p = List.at(i).indexOf(QLatin1Char(';'));
    // A row without ";" keeps the number 0 and sorts with the zeros.
    if (p < 0) continue;
    double v = 0.0;
    // An empty or unreadable number throws before any list has been changed, so the caller's lists
    // stay in step.
    if (!ReadReal(List.at(i).left(p), v))
      throw std::invalid_argument("'" + List.at(i).left(p).toStdString() + "' is not a valid floating point value");
    numbers[static_cast<std::size_t>(i)] = v;
  }
  // Largest first; the move method is a stable sort (see above).
  std::vector<qsizetype> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), qsizetype(0));
  std::stable_sort(order.begin(), order.end(), [&numbers](qsizetype x, qsizetype y) {
    return numbers[static_cast<std::size_t>(x)] > numbers[static_cast<std::size_t>(y)];
  });
  ApplyOrder(&List, order);

  for (qsizetype j = 0; j < n; ++j) {
    const QString& row = List.at(j);
    // Without a ";" indexOf gives -1 and the cut starts at 0, so the whole row serves as the key.
    const QString key = row.mid(row.indexOf(QLatin1Char(';')) + 1);
    qsizetype found = -1;
    // Rows before j are already placed and must not move again; starting at j also lets duplicate
    // keys pair with successive rows. An exact match anywhere is preferred to one that only
    // VeskSameText accepts.
    for (qsizetype k = j; k < KeyList.size() && found < 0; ++k)
      if (KeyList.at(k) == key) found = k;
    for (qsizetype k = j; k < KeyList.size() && found < 0; ++k)
      if (VeskSameText(KeyList.at(k), key)) found = k;
    // A key that is not in KeyList moves nothing, and whatever row stands at j stays there until a
    // later key claims it.
    if (found < 0 || found == j) continue;
    // The same move is made in every list, which keeps their rows paired; the rows between j and
    // found shift down by one.
    MoveRow(&KeyList, found, j);
    MoveRow(Parallel1, found, j);
    MoveRow(Parallel2, found, j);
    MoveRow(Parallel3, found, j);
    MoveRow(Parallel4, found, j);
  }
}

// ---------------------------------------------------------------------------
// Tokens, words and small text helpers

VeskTokenSplit SplitAtToken(const QString& Text, const QString& Token) {
  VeskTokenSplit result;
  const qsizetype p = Find(Text, Token);
  QString rest = Text;
  // When the token stands at the start or is not found, Before stays empty and the whole text is
  // examined for a word.
  if (p > 0) {
    result.Before = Text.left(p);
    rest = Text.mid(p);
  }
  static const char16_t kDelimiters[] = {u' ', u'+', u'-', u'*', u'/', u'@', u'\'', u')'};
  qsizetype end = -1;
  for (char16_t d : kDelimiters) {
    const qsizetype q = rest.indexOf(QChar(d));
    if (q >= 0 && (end < 0 || q < end)) end = q;
  }
  // The word ends at the nearest delimiter, which stays at the front of After. "W12*L+3" with
  // token "L" gives Before "W12*", Word "L" and After "+3".
  if (end < 0) {
    result.Word = TrimText(rest);
  } else {
    result.Word = TrimText(rest.left(end));
    result.After = rest.mid(end);
  }
  return result;
}

// Returns 0 and the character when the text holds an operator, or 1 and a null character when it
// holds none.
std::int32_t FindOperatorChar(const QString& Text, QChar& Ch) {
  static const char16_t kOperators[] = {u'&', u'@', u' ', u'~', u'^', u'*', u'/',
                                        u'+', u'-', u'(', u')', u'<', u'>', u'\''};
  // The order of the table decides, not the place in the text: "a+b*c" gives "*", because it is
  // listed before "+".
  for (char16_t op : kOperators) {
    if (Text.contains(QChar(op))) {
      Ch = QChar(op);
      return 0;
    }
  }
  Ch = QChar();
  return 1;
}

// Returns the first item that shares the longest possible beginning with the text. For "610UC"
// among "410UB" and "610UB", the prefixes up to "610U" match and the result is "610UB".
QString FindListItemByPrefix(const QString& Text, const QStringList& Items) {
  const QString t = TrimText(Text);
  QString result;
  for (qsizetype len = 1; len <= t.size(); ++len) {
    const QStringView prefix = QStringView(t).left(len);
    bool found = false;
    for (const QString& item : Items) {
      if (item.startsWith(prefix, Qt::CaseSensitive)) {
        result = item;
        found = true;
        break;
      }
    }
    // Once a prefix matches no item, no longer one can, so the last match stands. If the very
    // first character fails, the result is empty.
    if (!found) break;
  }
  return result;
}

// Finds Word only where it stands alone between boundaries or the ends of the text: "L" is in
// "2*L+1" but not in "LL".
bool ContainsWord(const QString& Word, const QString& Line) {
  if (Word.isEmpty()) return false;
  // An apostrophe starts a comment, and words behind it do not count.
  const qsizetype comment = Line.indexOf(QLatin1Char('\''));
  const QString part = comment >= 0 ? Line.left(comment) : Line;
  auto isBoundary = [](QChar c) {
    switch (c.unicode()) {
      case u' ':
      case u'(':
      case u')':
      case u'*':
      case u'+':
      case u'-':
      case u'/':
        return true;
      default:
        return false;
    }
  };
  qsizetype p = part.indexOf(Word);
  while (p >= 0) {
    const qsizetype after = p + Word.size();
    const bool startOk = p == 0 || isBoundary(part.at(p - 1));
    const bool endOk = after == part.size() || isBoundary(part.at(after));
    if (startOk && endOk) return true;
    // The search resumes one character further, not behind the failed match, so an overlapping
    // occurrence is not missed.
    p = part.indexOf(Word, p + 1);
  }
  return false;
}

// A text already as long as Width is returned whole, never cut.
QString PadLeft(const QString& Text, std::int32_t Width, QChar Ch) {
  if (Text.size() >= Width) return Text;
  return QString(Width - Text.size(), Ch) + Text;
}

// Changes only a to z at the start or after a blank; the other letters keep their case, so "steel
// UB" gives "Steel UB".
QString CapitaliseWords(const QString& Text) {
  QString s = Text;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (i == 0 || s.at(i - 1) == QLatin1Char(' ')) {
      const char16_t c = s.at(i).unicode();
      if (c >= u'a' && c <= u'z') s[i] = QChar(char16_t(c - u'a' + u'A'));
    }
  }
  return s;
}

QString NumberToLetters(std::int32_t N) {
  // 1 to 24 give A to X. From 25 on the existing scheme: each step takes
  // N mod 26 as the letter (1 = A), one letter further while the remaining N
  // is above 24, and continues with (N - N mod 26) / 26: Z, AA, AB, ..., AZ,
  // BA, ... (Y never stands alone).
  QString s;
  qint64 n = N;
  while (n > 0) {
    // For 27, m is 1 and the letter moves one on to "B"; the remaining 1 then gives "A", so the
    // result is "AB". For 26, m is 0 and the letter is "A", giving "AA". Zero or a negative N
    // skips the loop and gives an empty text.
    const qint64 m = n % 26;
    const qint64 letter = m - 1 + (n > 24 ? 1 : 0);
    s.prepend(QChar(char16_t(u'A' + letter)));
    n = (n - m) / 26;
  }
  return s;
}

// A part is stored only once the dot that ends it is found, and Build takes all that follows the
// third dot. "3.2.0.5250" fills all four, while "3.2" fills Major alone.
VeskVersionParts SplitVersionText(const QString& Text) {
  VeskVersionParts parts;
  const qsizetype p1 = Text.indexOf(QLatin1Char('.'));
  if (p1 < 0) return parts;
  parts.Major = Text.left(p1);
  const qsizetype p2 = Text.indexOf(QLatin1Char('.'), p1 + 1);
  if (p2 < 0) return parts;
  parts.Minor = Text.mid(p1 + 1, p2 - p1 - 1);
  const qsizetype p3 = Text.indexOf(QLatin1Char('.'), p2 + 1);
  if (p3 < 0) return parts;
  parts.Release = Text.mid(p2 + 1, p3 - p2 - 1);
  parts.Build = Text.mid(p3 + 1);
  return parts;
}

// ---------------------------------------------------------------------------
// Points and arrays as texts

QString Point3DToStr(const TPoint3D& P) {
  return ShortestSingle(P.X) + QLatin1Char(' ') + ShortestSingle(P.Y) + QLatin1Char(' ') + ShortestSingle(P.Z);
}

// Each coordinate stands alone: a missing or unreadable one stays 0 and the others are still read.
TPoint3D StrToPoint3D(const QString& Text) {
  TPoint3D p{0.0f, 0.0f, 0.0f};
  const QStringList parts = SplitText(Text, QLatin1Char(' '));
  double v = 0.0;
  if (parts.size() > 1 && ReadReal(parts.at(1), v)) p.X = static_cast<float>(v);
  if (parts.size() > 2 && ReadReal(parts.at(2), v)) p.Y = static_cast<float>(v);
  if (parts.size() > 3 && ReadReal(parts.at(3), v)) p.Z = static_cast<float>(v);
  return p;
}

TPointF ParseTwoReals(const QString& Text) {
  TPointF p{0.0f, 0.0f};
  const QStringList parts = SplitText(Text, QLatin1Char(' '));
  double v = 0.0;
  if (parts.size() > 1 && ReadReal(parts.at(1), v)) p.X = static_cast<float>(v);
  if (parts.size() > 2 && ReadReal(parts.at(2), v)) p.Y = static_cast<float>(v);
  return p;
}

QString PointToStr(const TPoint& P) { return QString::number(P.X) + QLatin1Char(' ') + QString::number(P.Y); }

// The parts must be whole decimal numbers within the int range; "1.5" is refused and leaves its
// coordinate at 0.
TPoint StrToPoint(const QString& Text) {
  TPoint p{0, 0};
  const QStringList parts = SplitText(Text, QLatin1Char(' '));
  bool ok = false;
  if (parts.size() > 1) {
    const int v = TrimText(parts.at(1)).toInt(&ok, 10);
    if (ok) p.X = v;
  }
  if (parts.size() > 2) {
    const int v = TrimText(parts.at(2)).toInt(&ok, 10);
    if (ok) p.Y = v;
  }
  return p;
}

// Shortest digits that read back exactly, so ParseFourReals restores the same four values.
QString FourRealsToStr(const ZEZRect& R) {
  return ShortestDouble(R.X) + QLatin1Char(' ') + ShortestDouble(R.Y) + QLatin1Char(' ') + ShortestDouble(R.Width) +
         QLatin1Char(' ') + ShortestDouble(R.Height);
}

// Width and Height start at -1, so a caller can tell a size that was not given from one of 0: "10
// 20" gives 10, 20, -1, -1.
ZEZRect ParseFourReals(const QString& Text) {
  ZEZRect r{0.0, 0.0, -1.0, -1.0};
  const QStringList parts = SplitText(Text, QLatin1Char(' '));
  double v = 0.0;
  if (parts.size() > 1 && ReadReal(parts.at(1), v)) r.X = v;
  if (parts.size() > 2 && ReadReal(parts.at(2), v)) r.Y = v;
  if (parts.size() > 3 && ReadReal(parts.at(3), v)) r.Width = v;
  if (parts.size() > 4 && ReadReal(parts.at(4), v)) r.Height = v;
  return r;
}

// High is the last index to write, not a count, and is held to the end of Values. A negative High
// or an empty span gives an empty text.
QString RealArrayToStr(std::span<const double> Values, std::int32_t High) {
  const qint64 last = std::min<qint64>(High, qint64(Values.size()) - 1);
  QString text;
  for (qint64 k = 0; k <= last; ++k) {
    if (k > 0) text += QLatin1Char(' ');
    text += ShortestDouble(Values[static_cast<std::size_t>(k)]);
  }
  return text;
}

void StrToRealArray(const QString& Text, std::span<double> Values, std::int32_t High, QChar SeparatorChar) {
  // High is again an inclusive index, limited so that no slot past the span is written.
  const qint64 last = std::min<qint64>(High, qint64(Values.size()) - 1);
  QString rest = Text;
  for (qint64 k = 0; k <= last; ++k) {
    const qsizetype p = rest.indexOf(SeparatorChar);
    QString item = p > 0 ? rest.left(p) : QString();
    // The last item has no separator behind it, so it takes the whole rest, and the emptied rest
    // ends the loop.
    if (item.isEmpty()) {
      item = rest;
      rest.clear();
    }
    double v = 0.0;
    // A slot whose item is unreadable or missing keeps what the caller put there, so defaults can
    // be set beforehand.
    if (ReadReal(item, v)) Values[static_cast<std::size_t>(k)] = v;
    if (rest.isEmpty()) break;
    rest = rest.mid(p + 1);
  }
}

// ---------------------------------------------------------------------------
// Dates and times

namespace {

// Added to a day count it gives Qt's Julian day, so day 0 is 30/12/1899 and day 1 is 31/12/1899.
constexpr qint64 kJulianDayOfZero = 2415019;  // 30/12/1899
constexpr double kMinDateTime = -693593.0;    // 01/01/0001
constexpr double kMaxDateTimeEnd = 2958466.0;  // 01/01/10000
constexpr qint64 kMsPerDay = 86400000;

// Splits a day count with a fraction into date and time. It returns false for values that are not
// finite or lie outside the years 1 to 9999.
bool DecodeDateTime(double value, QDate& date, QTime& time) {
  if (!std::isfinite(value) || value < kMinDateTime || value >= kMaxDateTimeEnd) return false;
  Ext days = std::trunc(static_cast<Ext>(value));
  // The fraction counts forward from midnight even before day 0, hence the absolute value: -1.25
  // is 06:00 on 29/12/1899.
  qint64 ms = std::llround(std::fabs(static_cast<Ext>(value) - days) * kMsPerDay);
  // Rounding can reach a full day, which QTime would refuse: 1.9999999999 gives 86399999.99 ms,
  // rounds to 86400000 and becomes midnight of day 2.
  if (ms >= kMsPerDay) {
    ms -= kMsPerDay;
    days += 1;
  }
  date = QDate::fromJulianDay(kJulianDayOfZero + static_cast<qint64>(days));
  time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
  return date.isValid() && date.year() >= 1 && date.year() <= 9999 && time.isValid();
}

double EncodeDateTime(const QDate& date, const QTime& time) {
  const double days = static_cast<double>(date.toJulianDay() - kJulianDayOfZero);
  const double frac = static_cast<double>(time.msecsSinceStartOfDay()) / kMsPerDay;
  // The counterpart of the absolute value in DecodeDateTime: day -1 at 06:00 must become -1.25,
  // not -0.75.
  return days < 0 ? days - frac : days + frac;
}

QString DatePart(const QDate& d) {
  return QString::asprintf("%02d/%02d/%04d", d.day(), d.month(), d.year());
}

QString TimePart(const QTime& t) { return QString::asprintf("%02d:%02d:%02d", t.hour(), t.minute(), t.second()); }

// A tiny scanner over the trimmed text.
struct Scanner {
  // Only a view, so the text it was made from has to outlive the scanner.
  QStringView s;
  qsizetype pos = 0;

  bool AtEnd() const { return pos >= s.size(); }
  void SkipBlanks() {
    while (pos < s.size() && s[pos] == QLatin1Char(' ')) ++pos;
  }
  // Reads 1 to maxDigits digits.
  bool Number(int maxDigits, int& value, int& digits) {
    value = 0;
    digits = 0;
    while (pos < s.size() && IsDigit(s[pos]) && digits < maxDigits) {
      value = value * 10 + (s[pos].unicode() - u'0');
      ++digits;
      ++pos;
    }
    // Fails when more digits follow than allowed, so "123" is not read as a day 12 with a stray 3.
    return digits > 0 && !(pos < s.size() && IsDigit(s[pos]));
  }
  // Moves on only when the character matches, which lets ScanTime use it to test for optional
  // parts.
  bool Char(QChar c) {
    if (pos < s.size() && s[pos] == c) {
      ++pos;
      return true;
    }
    return false;
  }
};

// Reads day, month and year in that order. On failure date is untouched, but the scanner may
// already have moved.
bool ScanDate(Scanner& sc, QDate& date) {
  int d, m, y, digits;
  if (!sc.Number(2, d, digits)) return false;
  if (sc.AtEnd()) return false;
  // The second separator must equal the first: "22/2/18" and "22.2.18" are read, "22/2.18" is not.
  const QChar sep = sc.s[sc.pos];
  if (sep != QLatin1Char('/') && sep != QLatin1Char('.') && sep != QLatin1Char('-')) return false;
  ++sc.pos;
  if (!sc.Number(2, m, digits)) return false;
  if (!sc.Char(sep)) return false;
  if (!sc.Number(4, y, digits)) return false;
  if (digits <= 2) {
    // Delphi's two-digit years: within the 100 years from 50 years ago.
    const int century = QDate::currentDate().year() - 50;
    // In 2020 the window starts at 1970: 18 becomes 1918, lies before it and moves to 2018, while
    // 75 becomes 1975 and stays. The same text can therefore read differently in another year.
    y += century / 100 * 100;
    if (y < century) y += 100;
  }
  if (y < 1 || !QDate::isValid(y, m, d)) return false;
  date = QDate(y, m, d);
  return true;
}

// Reads hours and minutes, then optional seconds and, only after seconds, optional milliseconds.
bool ScanTime(Scanner& sc, QTime& time) {
  int h, n, s = 0, ms = 0, digits;
  if (!sc.Number(2, h, digits)) return false;
  if (!sc.Char(QLatin1Char(':'))) return false;
  if (!sc.Number(2, n, digits)) return false;
  if (sc.Char(QLatin1Char(':'))) {
    if (!sc.Number(2, s, digits)) return false;
    if (sc.Char(QLatin1Char('.'))) {
      // The digits are a decimal fraction, so a shorter one is scaled up: ".5" is read as 5 with
      // one digit and becomes 500 ms.
      if (!sc.Number(3, ms, digits)) return false;
      while (digits++ < 3) ms *= 10;
    }
  }
  if (h > 23 || n > 59 || s > 59) return false;
  time = QTime(h, n, s, ms);
  return time.isValid();
}

}  // namespace

// The date and clock time are taken as they stand in Spec, with no shift between zones; a value
// out of range gives an invalid QDateTime.
QDateTime DateTimeToQDateTime(TDateTime Value, Qt::TimeSpec Spec) {
  QDate d;
  QTime t;
  if (!DecodeDateTime(Value, d, t)) return QDateTime();
  return QDateTime(d, t, Spec);
}

// Uses the date and time the object itself shows, without converting it to another zone first. An
// invalid one gives 0.0.
TDateTime QDateTimeToDateTime(const QDateTime& DateTime) {
  if (!DateTime.isValid()) return 0.0;
  return EncodeDateTime(DateTime.date(), DateTime.time());
}

TDateTime QDateToDateTime(const QDate& Date) {
  if (!Date.isValid()) return 0.0;
  return EncodeDateTime(Date, QTime(0, 0));
}

// Drops the time of day; a value DecodeDateTime refuses gives an empty text.
QString DateToText(TDateTime Value) {
  QDate d;
  QTime t;
  if (!DecodeDateTime(Value, d, t)) return QString();
  return DatePart(d);
}

QString DateTimeToText(TDateTime Value) {
  QDate d;
  QTime t;
  if (!DecodeDateTime(Value, d, t)) return QString();
  // Midnight to the second is written as the date alone, so a text read
  // back writes the same text again.
  if (t.hour() == 0 && t.minute() == 0 && t.second() == 0) return DatePart(d);
  return DatePart(d) + QLatin1Char(' ') + TimePart(t);
}

// Accepts a date, a date and time, or a time alone, which gives just the fraction of a day:
// "06:00" is 0.25. Anything else gives 0.0.
TDateTime TextToDateTime(const QString& Text) {
  const QString s = TrimText(Text);
  if (s.isEmpty()) return 0.0;
  Scanner sc{QStringView(s)};
  QDate date;
  QTime time(0, 0);
  if (ScanDate(sc, date)) {
    if (!sc.AtEnd()) {
      // At least one blank must part date and time, and nothing may follow the time.
      const qsizetype before = sc.pos;
      sc.SkipBlanks();
      if (sc.pos == before || !ScanTime(sc, time) || !sc.AtEnd()) return 0.0;
    }
    return EncodeDateTime(date, time);
  }
  // ScanDate may have moved before it failed: on "12:30" it takes the 12 and stops at the colon.
  // The time is therefore read from the start again.
  sc.pos = 0;
  if (ScanTime(sc, time) && sc.AtEnd()) return static_cast<double>(time.msecsSinceStartOfDay()) / kMsPerDay;
  return 0.0;
}

// Stricter than TextToDateTime: a time behind the date makes the whole text unreadable and gives
// 0.0.
TDateTime TextToDate(const QString& Text) {
  const QString s = TrimText(Text);
  Scanner sc{QStringView(s)};
  QDate date;
  if (!ScanDate(sc, date) || !sc.AtEnd()) return 0.0;
  return EncodeDateTime(date, QTime(0, 0));
}

// Writes a duration in days as hours, minutes and seconds. Hours run on past 24, so 1.5 gives
// "36:00:00".
QString DesignTimeToText(TDateTime Duration) {
  if (!std::isfinite(Duration)) return QString();
  Ext v = Duration;
  // Values above 36524 are first reduced by that number, so 36525.5 prints the same as 1.5.
  if (v > 36524.0L) v -= 36524.0L;
  const bool negative = v < 0;
  if (negative) v = -v;
  // Rounded to milliseconds before it is split, so a sum a hair short of a full second does not
  // lose that second; what remains below a second is then cut off.
  const Ext totalMs = std::nearbyint(v * kMsPerDay);
  // Keeps the cast to 64 bits below defined for very long durations.
  if (totalMs > 9.0e18L) return QString();
  const qint64 ms = static_cast<qint64>(totalMs);
  const qint64 totalSeconds = ms / 1000;
  const qint64 hours = totalSeconds / 3600;
  const int minutes = static_cast<int>((totalSeconds / 60) % 60);
  const int seconds = static_cast<int>(totalSeconds % 60);
  QString text = QString::asprintf("%02lld:%02d:%02d", static_cast<long long>(hours), minutes, seconds);
  // A negative duration that rounds to no milliseconds at all gets no sign.
  if (negative && ms != 0) text.prepend(QLatin1Char('-'));
  return text;
}

// ---------------------------------------------------------------------------
// Fonts and rectangles

std::int32_t StyleIndexToFlag(std::int32_t Index) {
  // Maps index 0 to 3 to one bit each, so the flags can be combined; any other index gives 0,
  // which adds nothing to a set.
  switch (Index) {
    case 0:
      return 1;
    case 1:
      return 2;
    case 2:
      return 4;
    case 3:
      return 8;
    default:
      return 0;
  }
}

// The four sides are stored as given; they are neither swapped nor checked when Right lies left of
// Left.
TRect SetRectBounds(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) {
  return TRect{Left, Top, Right, Bottom};
}
