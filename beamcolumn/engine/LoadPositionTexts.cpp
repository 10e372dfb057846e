/*
 * Rewrites the position and magnitude texts of member loads as texts again, reading the member's
 * length and spans through the interface and keeping no state between calls. ExpandLoadPositions
 * does the basic conversion; FilterLoadPositions works on its result, and ClipLoadPositions does
 * so when asked to expand. Magnitudes pair with positions by 1-based index, the last magnitude
 * standing in for missing ones. Clipping and the range check judge a list by its first and last
 * position, so they rely on ascending order.
 */
#include "LoadPositionTexts.h"

#include <cmath>

#include "VeskEvaluator.h"
#include "VeskTextUtils.h"

namespace load_position_texts {

QStringList Items(const QString& text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Rounded with halves to even; a value that is not finite gives none.
bool Whole(double value, qint64& out) {
  // Up to 9.0e15 a double still holds whole numbers exactly and fits qint64. On refusal out is
  // left untouched, which is why callers start it at 0.
  if (!std::isfinite(value) || std::fabs(value) > 9.0e15) return false;
  out = qint64(std::nearbyint(value));
  return true;
}

}  // namespace load_position_texts

QString ExpandLoadPositions(const IVeskCompMemberLoadPositions& member, const QString& text) {
  using load_position_texts::Whole;
  const VariablesArray values = member.loadDesignVariables();
  ParseresultRec result;
  const int n = ParseExpression(text, values, result, false);
  const double length = member.loadMemberLength();
  qint64 lr = 0;
  Whole(length, lr);
  const int spans = member.numberOfLoadSpans();
  QString positions;
  const auto append = [&](double v) {
    qint64 w = 0;
    if (Whole(v, w)) positions += QLatin1Char(' ') + QString::number(w);
  };
  for (int k = 1; k <= n && k <= result.NumType.size(); ++k) {
    const QChar letter = result.NumType[k - 1].toUpper();
    if (letter == QLatin1Char('I')) {
      qint64 b = result.IV[size_t(k)];
      // With 3 spans, 2 gives the far end of span 2, while 7 gives nothing: a single digit is read
      // as a span number, not as 7 mm. With 12 spans, 11 is still a span.
      if (b >= 1 && (b <= spans || b <= 9)) {
        if (b <= spans) append(member.loadSpanJOnLength(int(b)));
      } else if (b == 0) {
        append(0);
      } else {
        // On a 6000 member a last -500 becomes 5500. The counted-back value is held to the digit
        // rule too: with 2 spans, -5995 becomes 5 and is dropped.
        if (b < 0 && k == n) b += lr;
        if (!(b <= lr && b <= 9 && b > spans)) append(double(b));
      }
    } else if (letter == QLatin1Char('R')) {
      const double v = result.RV[size_t(k)];
      // The whole part picks the span and the fraction the place in it: 2.25 lies a quarter along
      // span 2. A real 2.0 is thus the start of span 2, where the integer 2 is its end.
      const double s = std::trunc(v);
      const int span = int(std::fabs(s));
      if (std::fabs(v) > 0 && std::fabs(v) < 1) {
        // On 6000, 0.25 gives 1500 and a last -0.25 gives 4500; an earlier negative stays negative
        // and so lies off the member.
        append(v < 0 && k == n ? length + length * v : length * v);
      } else if (std::fabs(v) >= 1 && span <= spans) {
        if (s > 0)
          append(member.loadSpanIOnLength(span) + member.loadSpanLength(span) * (v - s));
        else if (k == n)
          append(length + member.loadSpanLength(span) * (v - s));
        else
          append(member.loadSpanLength(span) * (v - s) - member.loadSpanIOnLength(span));
      } else if (v > 9) {
        append(v);
      }
    }
  }
  positions = positions.trimmed();
  return positions.isEmpty() ? QStringLiteral("0") : positions;
}

bool FilterLoadPositions(const IVeskCompMemberLoadPositions& member, QString& magnitudes, QString& positions,
                         int limit, bool keepExpanded) {
  using load_position_texts::Items;
  const QStringList expanded = Items(ExpandLoadPositions(member, positions));
  const QString received = magnitudes;
  const QStringList m = Items(received);
  QString keptMagnitudes, keptPositions;
  bool any = false;
  for (int i = 1; i <= expanded.size(); ++i) {
    const int p = StrToIntOrZero(expanded[i - 1]);
    if (p < 0 || p > limit) continue;
    // i counts the dropped positions as well, so the pairing survives: magnitudes 5 8 at -100 500
    // 900 leave 8 8 at 500 900.
    if (!m.isEmpty()) keptMagnitudes += QLatin1Char(' ') + m[std::min(i, int(m.size())) - 1];
    keptPositions += QLatin1Char(' ') + expanded[i - 1];
    any = true;
  }
  magnitudes = m.size() < 2 ? received.trimmed() : keptMagnitudes.trimmed();
  positions = keepExpanded ? keptPositions.trimmed() : positions.trimmed();
  return any;
}

bool ClipLoadPositions(const IVeskCompMemberLoadPositions& member, QString& magnitudes, QString& positions,
                       bool expand) {
  using load_position_texts::Items;
  const QStringList p = Items(expand ? ExpandLoadPositions(member, positions) : positions);
  qint64 lr = 0;
  load_position_texts::Whole(member.loadMemberLength(), lr);
  const qint64 first = p.isEmpty() ? 0 : StrToIntOrZero(p.first());
  const qint64 last = p.isEmpty() ? 0 : StrToIntOrZero(p.last());
  magnitudes = magnitudes.trimmed();
  positions = positions.trimmed();
  // A list already on the member comes back unexpanded, even with expand set.
  if (first >= 0 && last <= lr) return true;
  if (!(last > 0 && first < lr)) return false;
  const QStringList m = Items(magnitudes);
  const int d = int(m.size()), e = int(p.size());
  const auto magnitudeAt = [&m, d](int i) { return d == 0 ? QString() : m[std::min(i, d) - 1]; };
  // The value at distance from the start h on the line from m1 (at h) to
  // m2 (at l).
  const auto interpolated = [](const QString& m1, const QString& m2, qint64 from, qint64 span) {
    return QStringLiteral("(") + m1 + QLatin1Char('+') + QString::number(from) + QStringLiteral("*((") + m2 +
           QLatin1Char('-') + m1 + QStringLiteral(")/(") + QString::number(span) + QStringLiteral(")))");
  };
  QString keptMagnitudes, keptPositions;
  const auto keep = [&](const QString& magnitude, qint64 position) {
    keptMagnitudes += QLatin1Char(' ') + magnitude;
    keptPositions += QLatin1Char(' ') + QString::number(position);
  };
  for (int j = 1; 2 * j - 1 <= e; ++j) {
    const int g = 2 * j - 1, f = 2 * j;
    const qint64 h = StrToIntOrZero(p[g - 1]);
    // An odd list leaves the last segment without an end; it then runs to the member's end.
    const qint64 l = e >= f ? qint64(StrToIntOrZero(p[f - 1])) : lr;
    const QString m1 = magnitudeAt(g), m2 = magnitudeAt(f);
    // A segment of no length has no slope: its value holds throughout.
    const qint64 length = l - h;
    // A start at -300 and an end at 1200 with magnitudes 2 and 5 give 2+300*(3/1500) at 0, which
    // is 2.6.
    if (h >= 0 && h <= lr) keep(m1, h);
    else if (h < 0) keep(length == 0 ? m1 : interpolated(m1, m2, -h, length), 0);
    if (h >= lr) break;
    if (l < lr) {
      keep(m2, l);
    } else {
      keep(length == 0 ? m2 : interpolated(m1, m2, lr - h, length), lr);
      break;
    }
  }
  magnitudes = keptMagnitudes.trimmed();
  positions = keptPositions.trimmed();
  return true;
}

bool CheckLoadPositionsRange(const IVeskCompMemberLoadPositions& member, const QString& positions,
                             bool& allOnMember) {
  const QStringList items = load_position_texts::Items(positions);
  // An empty list reads as position 0, so allOnMember comes out true while the function returns
  // false.
  const int first = items.isEmpty() ? 0 : StrToIntOrZero(items.first());
  const int last = items.isEmpty() ? 0 : StrToIntOrZero(items.last());
  qint64 lr = 0;
  load_position_texts::Whole(member.loadMemberLength(), lr);
  allOnMember = first >= 0 && last <= lr;
  return last > 0 && first < lr;
}

QStringList SplitBracedList(const QString& text) {
  QStringList list;
  QString rest = text;
  for (;;) {
    // Text between a closing and the next opening brace is skipped: {a} x {b} gives a and b.
    if (const qsizetype open = rest.indexOf(QLatin1Char('{')); open >= 0) rest = rest.mid(open + 1);
    QString item;
    bool last = false;
    if (const qsizetype close = rest.indexOf(QLatin1Char('}')); close >= 0) {
      item = rest.left(close).trimmed();
      rest = rest.mid(close + 1);
    } else {
      item = rest.trimmed();
      last = true;
    }
    if (item.isEmpty()) break;
    list << item;
    if (last) break;
  }
  return list;
}

bool IsUserFactorString(const QString& text) {
  const QString t = text.trimmed().toUpper();
  // A code counts anywhere in the text, in either case.
  for (const char* code : {"AU", "AF", "SU", "SF"})
    if (t.contains(QLatin1String(code))) return true;
  return false;
}
