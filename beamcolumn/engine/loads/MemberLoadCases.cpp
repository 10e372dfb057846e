#include "MemberLoadCases.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

#include "LoadMagnitudeTexts.h"
#include "LoadPositionTexts.h"  // IsUserFactorString
#include "VeskEvaluator.h"

namespace member_load_cases {

QStringList Terms(const QString& text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

bool HasWind(const QString& text) { return text.contains(QStringLiteral("WIND"), Qt::CaseInsensitive); }

// The common start of both expansions: the magnitude read, its number and
// the square-bracket group taken out.
struct Start {
  QString m;
  QString bracket;
  int k = 0;      // the numbered load case, 0 for A, D, M, S
  bool admS = false;
  QString angle;
  int sign = 1;
};

bool IsADMS(const QString& loadCase) {
  const QString c = loadCase.trimmed().toUpper();
  return c == QStringLiteral("A") || c == QStringLiteral("D") || c == QStringLiteral("M") || c == QStringLiteral("S");
}

bool Begin(const MemberLoadInput& load, Start& s) {
  const qsizetype quote = load.magnitude.indexOf(QLatin1Char('\''));
  QString m = (quote < 0 ? load.magnitude : load.magnitude.left(quote)).toUpper();
  while (!m.isEmpty() && m.back().isSpace()) m.chop(1);
  if (m.trimmed().isEmpty()) return false;
  bool ok = false;
  s.k = load.loadCase.trimmed().toInt(&ok);
  if (!ok) s.k = 0;
  s.admS = IsADMS(load.loadCase);
  s.angle = load.angleText;
  s.sign = load.loadType.trimmed().toUpper() == QStringLiteral("A") ? -1 : 1;
  ExtractBracketText(m, s.bracket);
  s.m = m.trimmed();
  return true;
}

class Builder {
 public:
  Builder(const MemberLoadInput& load, const MemberLoadCaseContext& context, const Start& start,
          QList<BuiltMemberLoadCase>& cases)
      : load_(load), context_(context), s_(start), cases_(cases) {}

  bool modifyByPitch(int heading) const {
    return heading >= 1 && heading <= kLoadCombinationCount && context_.modifyByPitch[size_t(heading - 1)];
  }
  QString angleUnless(int heading) const { return modifyByPitch(heading) ? QString() : s_.angle; }
  // The heading whose factors a case of this slot takes.
  int slotOf(int udCase) const { return s_.admS ? udCase : s_.k; }
  // The UD cases of the range: 1 .. 15 for A, D, M, S, else the numbered one.
  QList<int> udRange() const {
    QList<int> range;
    if (s_.admS) {
      for (int h = 1; h <= kLoadCombinationCount; ++h) range << h;
    } else if (s_.k >= 1 && s_.k <= kLoadCombinationCount) {
      range << s_.k;
    }
    return range;
  }
  const MemberLoadUDCase* ud(int h) const {
    return h >= 1 && h <= kLoadCombinationCount ? &load_.ud[size_t(h - 1)] : nullptr;
  }
  QString locationOf(int h) const {
    const MemberLoadUDCase* c = ud(h);
    return c && c->applyLocation ? c->location : load_.location;
  }
  bool anyUDSet() const {
    return std::any_of(load_.ud.begin(), load_.ud.end(), [](const MemberLoadUDCase& c) { return c.isSet; });
  }
  static QString Bracketed(QString term) {
    term = term.trimmed();
    return HasArithmeticOperator(term) ? QLatin1Char('(') + term + QLatin1Char(')') : term;
  }

  // Slot 1 of a load of case A (D, M, S) takes the dead factors of every
  // heading of its range; any other slot the live factors of its heading.
  // Wind kind 1 is the strength case only, 2 the serviceability case only.
  QList<LoadCaseFactor> factorsOf(int slot, int windKind) const {
    QList<LoadCaseFactor> factors;
    const bool strength = windKind != 2, service = windKind != 1;
    if (s_.admS && slot == 1) {
      for (int h = 1; h <= std::clamp(context_.combinations, 1, kLoadCombinationCount); ++h)
        factors << LoadCaseFactor{h, LoadFactorKind::Dead, strength, service};
    } else if (slot >= 1 && slot <= kLoadCombinationCount) {
      factors << LoadCaseFactor{slot, LoadFactorKind::Live, strength, service};
    }
    return factors;
  }

  void add(int offset, int baseOffset, const QString& magnitude, const QString& location, bool neutral,
           QList<LoadCaseFactor> factors, bool udBase) {
    BuiltMemberLoadCase c;
    c.offset = offset;
    c.baseOffset = baseOffset;
    c.magnitude = magnitude + s_.bracket;
    c.baseMagnitude = s_.m;
    if (udBase && !load_.udName.isEmpty()) c.baseMagnitude = QLatin1Char('[') + load_.udName + QStringLiteral("]*") + s_.m;
    c.location = location;
    c.neutralDuration = neutral;
    c.factors = std::move(factors);
    cases_ << c;
  }
  // A magnitude that names WIND makes a strength case with WPU and a
  // serviceability case with WPS beside it.
  void addWithOwnWind(int offset, const QString& magnitude, int slot, bool neutral) {
    if (HasWind(magnitude)) {
      add(offset, offset, ReplaceWindWord(magnitude, QStringLiteral("WPU")), load_.location, neutral,
          factorsOf(slot, 1), false);
      add(offset + 1, offset + 1, ReplaceWindWord(magnitude, QStringLiteral("WPS")), load_.location, neutral,
          factorsOf(slot, 2), false);
    } else {
      add(offset, offset, magnitude, load_.location, neutral, factorsOf(slot, 0), false);
    }
  }
  // Wind in a UD case: the serviceability case only in limit-state design,
  // where its factors are read.
  QList<int> windKinds(const QString& udMagnitude) const {
    if (!HasWind(udMagnitude)) return {0};
    return context_.limitState ? QList<int>{1, 2} : QList<int>{1};
  }

  // One case per UD case of the range that makes cases and per wind kind;
  // compose gives its magnitude from the factors (each term of an imported
  // UD case, else the whole UD magnitude).
  template <class Compose>
  void addUDCases(Compose compose) {
    int i = 0;
    for (int h : udRange()) {
      const MemberLoadUDCase* c = ud(h);
      if (!c || ((s_.admS || load_.udImported) && !c->isSet)) continue;
      const QStringList factors = load_.udImported ? Terms(c->magnitude) : QStringList{c->magnitude};
      for (int kind : windKinds(c->magnitude)) {
        add(i, i, compose(factors, h, kind), locationOf(h), h != 1 || kind != 0, factorsOf(slotOf(h), kind), true);
        ++i;
      }
    }
  }

  void distributed() {
    QString m = s_.m;
    if (const qsizetype a = m.indexOf(QStringLiteral("A(")); a >= 0) m.remove(a, 1);
    if (const qsizetype at = m.indexOf(QLatin1Char('@')); at >= 0) m = m.left(at).trimmed();
    const int slot = slotOf(1);
    if (!load_.hasUDLoad) {
      // Every term takes the angle, however many there are.
      const bool angle = !s_.angle.trimmed().isEmpty() &&
                         ((s_.admS && !modifyByPitch(1)) || (s_.k > 0 && !modifyByPitch(s_.k)));
      if (angle) AppendLoadFactor(m, {}, s_.angle, 0);
      addWithOwnWind(0, m, slot, false);
      return;
    }
    if (!anyUDSet() && !s_.angle.trimmed().isEmpty()) {
      if (s_.k > 0 && !modifyByPitch(s_.k)) AppendLoadFactor(m, {}, s_.angle, 0);
      add(0, 0, m, locationOf(1), false, factorsOf(slot, 0), load_.udImported);
      return;
    }
    addUDCases([&](const QStringList& factors, int h, int kind) {
      QStringList values;
      for (const QString& factor : factors) {
        QString value = m;
        AppendLoadFactor(value, Bracketed(factor), angleUnless(h), kind);
        values << value;
      }
      return values.join(QLatin1Char(' '));
    });
  }

  void point() {
    const QString& m = s_.m;
    if (IsUserFactorString(m)) return userFactors();
    const QStringList items = Terms(m);
    const int governing = s_.admS ? 1 : s_.k;
    if (!load_.hasUDLoad) {
      QStringList values;
      for (QString item : items) {
        const QString at = SplitPointLoadLocation(item);
        const QString angle = angleUnless(governing);
        if (!angle.isEmpty() || s_.sign == -1) AppendPointLoadFactor(item, {}, angle, 0, s_.sign);
        values << item + at;
      }
      addWithOwnWind(0, values.join(QLatin1Char(' ')), slotOf(1), !s_.admS);
      return;
    }
    addUDCases([&](const QStringList& factors, int h, int kind) {
      QStringList values;
      for (QString item : items) {
        // An imported UD load's cases do not carry the positions.
        const QString at = SplitPointLoadLocation(item);
        for (const QString& factor : factors) {
          QString value = item;
          AppendPointLoadFactor(value, Bracketed(factor), angleUnless(h), kind, s_.sign);
          values << (load_.udImported ? value : value + at);
        }
      }
      return values.join(QLatin1Char(' '));
    });
  }

  // "AU 5 6.5 7": the base value 5, then one case per further value for
  // the heading after the one before (term 3 heading 2, ...), holding what
  // that value adds over the base value's factored share.
  void userFactors() {
    const QStringList terms = Terms(s_.m);
    if (terms.size() < 2) return;
    const QChar kind = terms[0].isEmpty() ? QChar() : terms[0][0];
    QString base = terms[1];
    if (!angleUnless(1).isEmpty() || s_.sign == -1) AppendPointLoadFactor(base, {}, angleUnless(1), 0, s_.sign);
    add(0, 0, base, load_.location, false, factorsOf(slotOf(1), 0), false);
    const double f1 = context_.deadFactor[0];
    for (int g = 3; g <= terms.size(); ++g) {
      QString term = terms[g - 1];
      const int heading = g - 1;
      if (kind != u'A' && heading <= kLoadCombinationCount && f1 != 0) {
        term += QStringLiteral("-(") + terms[1] + QLatin1Char('/') + QString::number(f1, 'f', 2) +
                QLatin1Char('*') + QString::number(context_.deadFactor[size_t(heading - 1)], 'f', 2) +
                QLatin1Char(')');
      }
      const QString angle = angleUnless(g);
      if (!angle.isEmpty() || s_.sign == -1) AppendPointLoadFactor(term, {}, angle, 0, s_.sign);
      QList<LoadCaseFactor> factors;
      if (heading <= kLoadCombinationCount) factors << LoadCaseFactor{heading, LoadFactorKind::Live, true, true};
      add(g - 2, g - 2, term, load_.location, true, factors, false);
    }
  }

 private:
  const MemberLoadInput& load_;
  const MemberLoadCaseContext& context_;
  const Start& s_;
  QList<BuiltMemberLoadCase>& cases_;
};

}  // namespace member_load_cases

bool MemberLoadSkippedByFirstPass(const MemberLoadInput& load) {
  const QString c = load.loadCase.trimmed().toUpper();
  if (!load.singleLoad && (c == QStringLiteral("D") || c == QStringLiteral("M") || c == QStringLiteral("S")))
    return true;
  return HasLoadReference(load.magnitude);
}

bool BuildMemberLoadCases(const MemberLoadInput& load, const MemberLoadCaseContext& context,
                          QList<BuiltMemberLoadCase>& cases) {
  using namespace member_load_cases;
  cases.clear();
  Start start;
  if (!Begin(load, start)) return false;
  Builder builder(load, context, start, cases);
  const QString type = load.loadType.trimmed().toUpper();
  if (type == QStringLiteral("U") || type == QStringLiteral("S"))
    builder.distributed();
  else
    builder.point();
  return true;
}

int MemberLoadCaseCount(const MemberLoadInput& load, const MemberLoadCaseContext& context) {
  QList<BuiltMemberLoadCase> cases;
  if (!BuildMemberLoadCases(load, context, cases)) return 1;
  int count = 0;
  for (const BuiltMemberLoadCase& c : cases) count = std::max(count, c.offset + 1);
  return count;
}

void SetLoadCaseDurationData(MemberLoadInput& load, const QList<LoadDurationSpan>& spans) {
  load.spanJ2.clear();
  load.spanMoisture.clear();
  const bool dead = load.loadCase.trimmed().toUpper() == QStringLiteral("A");
  for (const LoadDurationSpan& span : spans) {
    double j2 = 1;
    int moisture = 0;
    if (dead && !span.timber) {
      j2 = 2.0;
    } else if (dead) {
      j2 = std::isfinite(span.timberJ2) ? span.timberJ2 : 1;
      moisture = span.manufactured ? 12 : span.gradeMoisture;
    }
    load.spanJ2 << j2;
    load.spanMoisture << moisture;
  }
}
