#pragma once
// The AS 4100 member moment working of a segment with a free end read back
// from its printed text and recomputed line by line, as a checker would:
// each value from the values printed before it, within what their printed
// figures allow. The text is flattened (no blanks or line breaks) so that
// recorded lines and a PDF page read back compare alike; the anchors are
// plain words, as a symbol font's letters may read back either way.
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace free_end_working {

struct Number {
  double value = 0;
  double half = 0;  // half a unit of its last printed figure
};

inline QString Flat(QString s) {
  s.remove(QLatin1Char(' '));
  s.remove(QLatin1Char('\n'));
  return s.remove(QLatin1Char('\r'));
}

// The n-th number (from 0) after the first anchor.
inline std::optional<Number> NumberAfter(const QString& flat, const QString& anchor, int n = 0) {
  const int at = flat.indexOf(anchor);
  if (at < 0) return std::nullopt;
  static const QRegularExpression number(QStringLiteral("-?\\d+(?:\\.(\\d+))?"));
  QRegularExpressionMatchIterator it = number.globalMatch(flat, at + int(anchor.size()));
  for (int i = 0; it.hasNext(); ++i) {
    const QRegularExpressionMatch m = it.next();
    if (i == n) return Number{m.captured(0).toDouble(), 0.5 * std::pow(10.0, -int(m.captured(1).size()))};
  }
  return std::nullopt;
}

// The result a line after the first anchor gives: the number just before
// the first "kN.m" after it (a line may work its product first).
inline std::optional<Number> ResultAfter(const QString& flat, const QString& anchor) {
  const int at = flat.indexOf(anchor);
  const int unit = at < 0 ? -1 : flat.indexOf(QStringLiteral("kN.m"), at);
  if (unit < 0) return std::nullopt;
  static const QRegularExpression number(QStringLiteral("-?\\d+(?:\\.(\\d+))?$"));
  const QRegularExpressionMatch m = number.match(flat.mid(at, unit - at));
  if (!m.hasMatch()) return std::nullopt;
  return Number{m.captured(0).toDouble(), 0.5 * std::pow(10.0, -int(m.captured(1).size()))};
}

// Cl 5.6.1.1(a), eqn 5.6.1.1(2).
inline double AlphaS(double Ms, double Mo) {
  const double q = Mo > 0 ? Ms / Mo : 0;
  return 0.6 * (std::sqrt(q * q + 3) - q);
}

struct Working {
  Number Ms, Mm, am, Mo, as, Mb, am1, MoFree, Mob, asFree, MbFree, phi, phiMb, ratio;
  bool adopted = false;  // "ADOPT" after Mb'
};

// From the moment working's first line on: the checks printed before it
// have lines of the same words.
inline std::optional<Working> Read(const QString& text) {
  QString flat = Flat(text);
  const qsizetype start = flat.indexOf(QStringLiteral("Membersectioncapacity,M"));
  if (start < 0) return std::nullopt;
  flat = flat.mid(start);
  const auto get = [&](const char* anchor, int n = 0) { return NumberAfter(flat, QString::fromUtf8(anchor), n); };
  Working w;
  const struct {
    Number* to;
    std::optional<Number> got;
  } rows[] = {
      {&w.Ms, get("Membersectioncapacity,M")},
      {&w.Mm, get("&Max=")},
      {&w.am, get("momentmodificationfactor")},
      {&w.Mo, get("5.6.1.1(3),gives")},
      {&w.as, get("slendernessreductionfactor")},
      {&w.Mb, ResultAfter(flat, QStringLiteral("5.6.1.1(1),minimum"))},
      {&w.am1, get("intothebucklingmoment,")},
      {&w.MoFree, get("intothebucklingmoment,", 1)},
      {&w.Mob, get("WithM")},
      {&w.asFree, get("WithM", 1)},
      {&w.MbFree, ResultAfter(flat, QStringLiteral("'="))},
      {&w.phiMb, get("FactoredAllowablemoment=")},
      {&w.ratio, get("Stressratio=")},
  };
  for (const auto& r : rows) {
    if (!r.got) return std::nullopt;
    *r.to = *r.got;
  }
  static const QRegularExpression phi(QStringLiteral("(\\d+\\.(\\d+))GivesaFactored"));
  const QRegularExpressionMatch m = phi.match(flat);
  if (!m.hasMatch()) return std::nullopt;
  w.phi = Number{m.captured(1).toDouble(), 0.5 * std::pow(10.0, -int(m.captured(2).size()))};
  w.adopted = flat.contains(QStringLiteral("ADOPT"));
  return w;
}

// The printed value against f of the printed inputs: within the printed
// result's half unit plus the spread the inputs' half units give f.
inline bool Agrees(const Number& printed, const std::vector<Number>& in,
                   const std::function<double(const std::vector<double>&)>& f) {
  std::vector<double> x;
  for (const Number& n : in) x.push_back(n.value);
  const double nominal = f(x);
  double spread = printed.half + 1e-9;
  for (std::size_t i = 0; i < in.size(); ++i) {
    std::vector<double> up = x, down = x;
    up[i] += in[i].half;
    down[i] -= in[i].half;
    spread += std::max(std::fabs(f(up) - nominal), std::fabs(f(down) - nominal));
  }
  return std::isfinite(nominal) && std::fabs(printed.value - nominal) <= spread;
}

// The lines that do not follow from the lines before them; empty when all do.
inline QStringList Faults(const Working& w) {
  QStringList faults;
  const auto check = [&](const char* line, const Number& printed, const std::vector<Number>& in,
                         const std::function<double(const std::vector<double>&)>& f) {
    if (!Agrees(printed, in, f))
      faults << QStringLiteral("%1: printed %2").arg(QString::fromUtf8(line)).arg(printed.value);
  };
  check("alpha_s of Ms and Mo", w.as, {w.Ms, w.Mo}, [](const auto& x) { return AlphaS(x[0], x[1]); });
  check("Mb = min(alpha_m alpha_s Ms, Ms)", w.Mb, {w.am, w.as, w.Ms},
        [](const auto& x) { return std::min(x[0] * x[1] * x[2], x[2]); });
  check("Mo of the free-end line", w.MoFree, {w.Mo}, [](const auto& x) { return x[0]; });
  check("Mob = alpha_m Mo", w.Mob, {w.am1, w.MoFree}, [](const auto& x) { return x[0] * x[1]; });
  check("alpha_s of Ms and Mob", w.asFree, {w.Ms, w.Mob}, [](const auto& x) { return AlphaS(x[0], x[1]); });
  check("Mb' = min(alpha_s Ms, Ms)", w.MbFree, {w.asFree, w.Ms}, [](const auto& x) { return std::min(x[0] * x[1], x[1]); });
  check("phi Mb of the adopted Mb", w.phiMb, {w.phi, w.Mb, w.MbFree},
        [](const auto& x) { return x[0] * std::min(x[1], x[2]); });
  check("ratio = M* / phi Mb", w.ratio, {w.Mm, w.phiMb},
        [](const auto& x) { return x[1] > 0 ? std::fabs(x[0]) / x[1] : NAN; });
  if (w.adopted != (w.MbFree.value < w.Mb.value)) faults << QStringLiteral("ADOPT beside the larger Mb'");
  return faults;
}

}  // namespace free_end_working
