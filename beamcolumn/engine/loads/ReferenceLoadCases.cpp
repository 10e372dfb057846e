#include "ReferenceLoadCases.h"

#include "LoadMagnitudeTexts.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskEvaluator.h"

namespace reference_load_cases {

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

VeskCompLoadCombinationFactorsClass* AppliedNamed(const AxisLoadCaseTarget& target, const QString& name) {
  for (VeskCompLoadCombinationFactorsClass* h : AppliedHeadingsOf(target))
    if (h && SameName(h->name(), name)) return h;
  return nullptr;
}

// 1-based index of the member heading of the name, 0 for none.
int MemberHeadingIndex(const AxisLoadCaseTarget& target, const QString& name) {
  for (int i = 0; i < target.headings.size(); ++i)
    if (target.headings[i] && SameName(target.headings[i]->name(), name)) return i + 1;
  return 0;
}

// The combination of an applied heading: the one of its name, else the one
// it was applied as.
VeskCompLoadCombinationDataClass* CombinationOf(const AxisLoadCaseTarget& target,
                                                const VeskCompLoadCombinationFactorsClass& h) {
  if (!h.name().isEmpty())
    if (VeskCompLoadCombinationDataClass* c = target.collection->GetLoadCombinationByName(h.name())) return c;
  return target.collection->GetLoadCombination(h.combinationNumber());
}

void SetFactors(const AxisLoadCaseTarget& target, VeskCompLoadCombinationDataClass* c, int caseNumber,
                const VeskCompLoadCombinationFactorsClass* h, bool dead) {
  SetHeadingCaseFactor(target, true, c, caseNumber, h, dead);
  SetHeadingCaseFactor(target, false, c, caseNumber, h, dead);
}

// A combination a reference opens takes every case of combination 1 with
// the heading's dead factors, and the heading's K1 values and limits.
void OpenCombination(const AxisLoadCaseTarget& target, VeskCompLoadCombinationDataClass* c,
                     const VeskCompLoadCombinationFactorsClass* h, int index) {
  if (!c || !h) return;
  c->setAppliedAxis(true);
  c->setName(h->name());
  for (int u = 1; u <= target.collection->numberOfLoadCases(); ++u)
    if (DesignCaseFactor(target, 1, u) != 0) SetFactors(target, c, u, h, true);
  ApplyHeadingToCombination(*c, *h, target.limitState, index);
}

// The composed value in brackets times the angle, unless the heading's
// loads are given along the pitch, then the text behind the references.
QString FinishedText(QString text, bool modifyByPitch, const QString& angle, const QString& remaining) {
  if (!modifyByPitch && !angle.isEmpty() && !text.isEmpty())
    text = QLatin1Char('(') + text + QLatin1Char(')') + angle;
  if (!remaining.isEmpty()) text += remaining;
  return text;
}

void StoreCase(const AxisLoadCaseTarget& target, int caseNumber, const MemberLoadInput& load, const QString& text,
               const QString& bracket, bool neutral) {
  BuiltMemberLoadCase b;
  b.magnitude = text + bracket;
  b.baseMagnitude = load.magnitude;
  b.location = load.location;
  b.neutralDuration = neutral;
  StoreMemberLoadCase(target, caseNumber, load, b);
}

bool TakesReferenceCases(const MemberLoadInput& load) {
  const QString c = load.loadCase.trimmed().toUpper();
  const bool noCase = c == QStringLiteral("D") || c == QStringLiteral("M") || c == QStringLiteral("S");
  return load.toApply && !noCase && HasLoadReference(load.magnitude);
}

}  // namespace reference_load_cases

bool BuildReferenceLoadCases(const AxisLoadCaseTarget& target, const QList<MemberLoadInput>& loads,
                             const MemberLoadCaseContext& context, const ReferenceLoadContext& references,
                             int& c) {
  using namespace reference_load_cases;
  const auto modifyByPitch = [&context](int heading) {
    return heading >= 1 && heading <= kLoadCombinationCount && context.modifyByPitch[std::size_t(heading - 1)];
  };
  for (const MemberLoadInput& load : loads) {
    if (!TakesReferenceCases(load)) continue;
    const qsizetype quote = load.magnitude.indexOf(QLatin1Char('\''));
    QString text = quote < 0 ? load.magnitude : load.magnitude.left(quote);
    QString bracket;
    ExtractBracketText(text, bracket);
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    const bool axial = load.loadType.trimmed().toUpper() == QStringLiteral("A");
    const bool moment = load.loadType.trimmed().toUpper() == QStringLiteral("M");
    const double sign = axial && references.axialReactsPositiveDown ? -1 : 1;
    const auto lookup = [&](const QString& mark) {
      return references.lookup ? references.lookup(mark, load.yLoadAxis) : nullptr;
    };
    const ReferenceComposition r = ComposeReferenceTexts(text, lookup, sign, load.multipliers);
    if (!r.any) {
      // Nothing valid to refer to: the case holds no load.
      GetOrAddLoadCase(target, c++)->setMagnitude(QString());
      continue;
    }
    const QString angle = moment ? references.pitchText : load.angleText;
    // The combination-1 value: a dead load in every applied combination.
    StoreCase(target, c, load, FinishedText(r.texts[0], modifyByPitch(1), angle, r.remaining), bracket, false);
    if (VeskCompLoadCombinationDataClass* first = target.collection->GetLoadCombination(1)) first->setAppliedAxis(true);
    for (const VeskCompLoadCombinationFactorsClass* h : AppliedHeadingsOf(target))
      if (h) SetFactors(target, CombinationOf(target, *h), c, h, true);
    // What each later combination adds: a live load of its heading.
    for (int t = 1; t < kLoadCombinationCount; ++t) {
      const QString& name = r.names[std::size_t(t)];
      if (r.texts[std::size_t(t)].isEmpty()) continue;
      const int own = MemberHeadingIndex(target, name);
      const VeskCompLoadCombinationFactorsClass* applied = AppliedNamed(target, name);
      if (!applied && own > 0) {
        ApplyMemberHeading(target, own);
        applied = AppliedNamed(target, name);
        if (!applied) applied = target.headings[own - 1];
        OpenCombination(target, target.collection->GetLoadCombination(own), applied, own);
      } else if (!applied) {
        ReportMissingReferenceHeading(name, r.marks[std::size_t(t)], references.mark);
        return false;
      }
      VeskCompLoadCombinationDataClass* combination = CombinationOf(target, *applied);
      // A combination only this reference applies on the axis still
      // carries the axis's dead loads.
      if (combination && !combination->appliedAxis())
        OpenCombination(target, combination, applied, applied->combinationNumber());
      ++c;
      StoreCase(target, c, load, FinishedText(r.texts[std::size_t(t)], modifyByPitch(own), angle, r.remaining),
                bracket, true);
      SetFactors(target, combination, c, applied, false);
    }
    ++c;
  }
  return true;
}
