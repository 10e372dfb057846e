/*
 * Turns the location text of a load case into check positions on the spans of a member.
 * AddLoadCaseCheckPositions prepares the text, has ParseExpression read it and hands the values to
 * AddRepeatedLoadCheckPositions for loads repeated along the member ("9@"), or else to
 * AddLocationCheckPositions, which reads a value as a span number, a fraction, a span with a
 * fraction, or millimetres. Both end in the two helpers that append to the caller's list, where an
 * earlier position can be reused. Distances run in millimetres from the member's start.
 */
#include "LoadCheckPositions.h"

#include <cmath>

#include "VeskInputCheck.h"
#include "VeskMaths.h"

namespace load_check_positions {

// Span numbers count from 1 and the list from 0. A number outside the member gives null, which the
// caller must test.
const LoadCheckSpan* Span(const LoadCheckMember& member, qint64 i) {
  return i >= 1 && i <= member.spans.size() ? &member.spans[qsizetype(i - 1)] : nullptr;
}

}  // namespace load_check_positions

qint64 RoundHalfEven(double value) {
  // The limit stays below 2^53, up to which a double holds every whole number. In the default
  // rounding mode nearbyint gives 2 for 2.5 and 4 for 3.5.
  if (!std::isfinite(value) || std::fabs(value) > 9.0e15) return 0;
  return qint64(std::nearbyint(value));
}

QString LoadCheckLocationText(const LoadCheckCase& loadCase, double memberLength) {
  const QString location = loadCase.location;
  const bool centre = location.toUpper().startsWith(QLatin1Char('C'));
  const bool fullLength = location.contains(QStringLiteral("9@"));
  const qint64 length = RoundHalfEven(memberLength);
  QString text = centre ? location.mid(1) : location;
  // The half is a whole number: "C500" on a length of 6001 gives "3000,500".
  if (centre && !fullLength) return QString::number(length / 2) + QLatin1Char(',') + text;
  if (location.trimmed() == QStringLiteral("0") && loadCase.loadType == QStringLiteral("U"))
    text += QLatin1Char(' ') + QString::number(length);
  return text;
}

// The tolerance of contains puts a joint into both spans: with spans 0 to 4000 and 4000 to 9000,
// the distance 4000 gives one position on each and returns the second. Reuse asks for the same
// span as well as the same distance, so neither stands in for the other.
int AddCheckPositionOnSpans(const LoadCheckMember& member, QList<LoadCheckPosition>& list, bool alwaysNew,
                            double distance) {
  int last = -1;
  for (int j = 1; j <= member.spans.size(); ++j) {
    if (!member.spans[j - 1].contains(distance)) continue;
    int found = -1;
    if (!alwaysNew)
      for (int i = 0; i < list.size() && found < 0; ++i)
        if (list[i].spanIndex == j && std::fabs(list[i].distance - distance) <= 1e-6) found = i;
    if (found < 0) {
      list.append(LoadCheckPosition{distance, distance, j, false, false});
      found = int(list.size()) - 1;
    }
    last = found;
  }
  return last;
}

// Here a match on any span will do, and a joint gets a single position, on the lower span. A load
// is thus marked once, not once per span.
int AddCheckPositionAtDistance(const LoadCheckMember& member, QList<LoadCheckPosition>& list, bool alwaysNew,
                               double distance) {
  if (!alwaysNew)
    for (int i = 0; i < list.size(); ++i)
      if (std::fabs(list[i].distance - distance) <= 1e-6) return i;
  for (int j = 1; j <= member.spans.size(); ++j) {
    if (!member.spans[j - 1].contains(distance)) continue;
    list.append(LoadCheckPosition{distance, distance, j, false, false});
    return int(list.size()) - 1;
  }
  return -1;
}

void AddLoadCheckPosition(const LoadCheckMember& member, QList<LoadCheckPosition>& list, bool neighbours,
                          double distance, bool alwaysNew) {
  if (const int p = AddCheckPositionAtDistance(member, list, alwaysNew, distance); p >= 0) list[p].hasLoad = true;
  if (!neighbours) return;
  // A neighbour beyond an end of the member lies on no span and is dropped, so a load at 0 keeps
  // only the one at 0.001. At a joint one neighbour falls on each span.
  for (double beside : {distance - 0.001, distance + 0.001}) {
    if (const int q = AddCheckPositionOnSpans(member, list, alwaysNew, beside); q >= 0) {
      list[q].distanceOrg = distance;
      list[q].isSpecial = true;
    }
  }
}

bool AddRepeatedLoadCheckPositions(const LoadCheckMember& member, qint64 first, qint64 spacing, bool bothWays,
                                   QList<LoadCheckPosition>& list, bool neighbours) {
  // The first position may share an existing one and gets no neighbours, unlike the repeated ones
  // below.
  if (const int p = AddCheckPositionAtDistance(member, list, false, double(first)); p >= 0) list[p].hasLoad = true;
  // Closer spacings than 100 mm give the first position only.
  if (spacing >= 100) {
    // The lower limit on the spacing also keeps both loops finite, as 0 would never reach an end.
    // First 3000, spacing 1200 and length 6000, both ways, give 1800 and 600, then 4200 and 5400.
    const qint64 lr = RoundHalfEven(member.length);
    if (bothWays)
      for (qint64 x = first - spacing; x >= 0; x -= spacing) AddLoadCheckPosition(member, list, neighbours, double(x), true);
    for (qint64 x = first + spacing; x <= lr; x += spacing) AddLoadCheckPosition(member, list, neighbours, double(x), true);
  }
  return !list.isEmpty();
}

bool AddPartialAreaCheckPositions(const LoadCheckMember& member, int spanNumber, double value,
                                  QList<LoadCheckPosition>& list) {
  const double length = member.length;
  double d = 0;
  // Below 1 the value is a fraction of the member. From 1 on, the whole part names the span and
  // the rest is the fraction along it: 2.25, with span 2 starting at 4000 and 5000 long, gives
  // 5250.
  if (std::fabs(value) > 0 && std::fabs(value) < 1) {
    d = std::trunc(length * value);
  } else if (std::fabs(value) >= 1) {
    // A span counted from the member's end (negative) is placed as the
    // loads of that value are.
    const int s = std::abs(spanNumber);
    if (s >= 1 && s <= member.spans.size()) {
      const LoadCheckSpan& span = member.spans[s - 1];
      d = spanNumber > 0 ? std::trunc(span.iOnLength + span.length * (value - spanNumber))
                         : std::trunc(length + span.length * (value - spanNumber));
    }
  }
  // Near an end the window is shifted, not cut: on 6000, a centre at 300 gives 0 to 1000 and one
  // at 5800 gives 5000 to 6000.
  double start = d - 500, end = d + 500;
  if (d - 500 < 0) {
    start = 0;
    end = 1000;
  } else if (length < d + 500) {
    start = length - 1000;
    end = length;
  }
  // On a member shorter than 1000 the shifted window still sticks out; on 800 it becomes 0 to 800.
  start = std::max(start, 0.0);
  end = std::min(end, length);
  AddCheckPositionOnSpans(member, list, false, start);
  AddCheckPositionOnSpans(member, list, false, end);
  return true;
}

bool AddLocationCheckPositions(const LoadCheckMember& member, const LoadCheckCase& loadCase,
                               const ParseresultRec& parsed, int n, QList<LoadCheckPosition>& list,
                               bool neighbours) {
  using load_check_positions::Span;
  const bool g43 = loadCase.magnitude.toUpper().contains(QStringLiteral("G43"));
  const double length = member.length;
  const qint64 lr = RoundHalfEven(length);
  const int spans = int(member.spans.size());
  // A horizontal distance is stretched to the slope: 3000 at a pitch of 60 degrees is 6000 along
  // the member. Close to vertical the cosine nears 0, and the value is kept to avoid the division.
  const auto along = [&](double v) {
    const double c = CosDeg(member.pitch);
    return loadCase.locationAlong || std::fabs(c) < 1e-9 ? v : v / c;
  };
  const auto add = [&](double x, bool alwaysNew) { AddLoadCheckPosition(member, list, neighbours, x, alwaysNew); };
  bool result = true;
  qint64 previous = 0;
  // NumType counts from 0 but IV and RV from 1, hence k - 1 beside k.
  for (int k = 1; k <= n && k <= 20 && k <= parsed.NumType.size(); ++k) {
    const QChar letter = parsed.NumType[k - 1];
    if (letter.toUpper() == u'I') {
      qint64 v = parsed.IV[size_t(k)];
      // Whole numbers up to 9 are span numbers even if the member has fewer spans. Larger ones are
      // so only as far as there are spans: with 3 spans, 2 is a span and 12 is 12 mm.
      if (v >= 1 && (v <= spans || v <= 9)) {
        if (const LoadCheckSpan* span = Span(member, v)) {
          // Loads of type S and U get both ends of the span; others get its far end, shared with a
          // position already there.
          if (loadCase.loadType == QStringLiteral("S") || loadCase.loadType == QStringLiteral("U")) {
            add(span->iOnLength, true);
            add(span->jOnLength, true);
          } else {
            add(span->jOnLength, false);
          }
        }
        result = !list.isEmpty();
      } else if (v == 0) {
        add(0, true);
      } else {
        // A repeated value counts on from the one before.
        if (!list.isEmpty() && letter == u'i') v += previous;
        previous = v;
        // A negative last value counts back from the member's end: -500 on 6000 gives 5500.
        if (v < 0 && k == n) v += lr;
        if (v > lr) {
        } else if (v <= 9 && v > spans) {
          if (k == 1)
            result = false;
          else
            add(length, false);
        } else {
          add(double(RoundHalfEven(along(double(v)))), true);
        }
      }
    } else if (letter.toUpper() == u'R') {
      const double v = parsed.RV[size_t(k)];
      const double s = std::trunc(v);
      // The cap keeps the conversion to int in range for huge values.
      const int span = int(std::min(std::fabs(s), 1e9));
      if (g43 && n == 1) {
        result = AddPartialAreaCheckPositions(member, int(s), v, list);
      } else if (std::fabs(v) > 0 && std::fabs(v) < 1) {
        // On 6000, 0.25 gives 1500, and -0.25 as the last value gives 4500.
        add(v < 0 && k == n ? length + length * v : length * v, false);
      } else if (std::fabs(v) >= 1 && span <= spans) {
        // The whole part picks the span and the rest the place in it, so 2.5 is the middle of span
        // 2.
        const LoadCheckSpan& sp = member.spans[span - 1];
        if (s > 0)
          add(sp.iOnLength + sp.length * (v - s), false);
        else if (k == n)
          add(length + sp.length * (v - s), false);
        else
          add(sp.length * (v - s) - sp.iOnLength, false);
      } else if (v > 9) {
        add(v, false);
      } else if (v > spans && v <= 9) {
        if (k == 1)
          result = false;
        else
          add(length, false);
      }
    }
    if (!list.isEmpty() && list.last().distance < 0) list.last().distance += length;
    // When no value has placed anything so far, the member's start stands in.
    if (list.isEmpty()) add(0, true);
  }
  return result;
}

bool AddLoadCaseCheckPositions(const LoadCheckMember& member, const LoadCheckCase& loadCase,
                               const VariablesArray& designValues, QList<LoadCheckPosition>& list,
                               bool neighbours) {
  QString text = LoadCheckLocationText(loadCase, member.length);
  // The test works on a copy, because remove changes its string and the blanks that part the
  // values must stay for the parser.
  if (QString(text).remove(QLatin1Char(' ')).isEmpty()) return true;
  ParseresultRec parsed;
  const int n = ParseExpression(text, designValues, parsed, false);
  if (n <= 0) {
    RegisterInputError(icc_CalculationHalted, QStringLiteral("Invalid location string (") + loadCase.location +
                                                  QStringLiteral(")."));
    return false;
  }
  const bool centre = loadCase.location.toUpper().startsWith(QLatin1Char('C'));
  const bool fullLength = loadCase.location.contains(QStringLiteral("9@"));
  if (!fullLength) return AddLocationCheckPositions(member, loadCase, parsed, n, list, neighbours);
  // A centred row starts at mid-length, so the first number in its text is the spacing. Any other
  // row gives the start first and the spacing second.
  if (centre)
    return AddRepeatedLoadCheckPositions(member, RoundHalfEven(member.length) / 2, parsed.IV[1],
                                         true, list, neighbours);
  const QChar first = parsed.NumType.isEmpty() ? QChar() : parsed.NumType[0].toUpper();
  const qint64 start = first == u'R' ? RoundHalfEven(parsed.RV[1]) : qint64(parsed.IV[1]);
  return AddRepeatedLoadCheckPositions(member, start, parsed.IV[2], false, list, neighbours);
}
