/*
 * Builds the load input that one member axis is calculated with out of the load cases of both
 * axes. BuildCalculationLoadCases empties the target and then calls AppendAxisLoadCases for one
 * group at a time: the axis's own loads, the other axis's, transferred ones, and the local loads
 * of both. A call adds its cases behind those already there, copies their factors and, where
 * needed, writes the cosine or sine of the rotation into the magnitude text. The order matters:
 * the call that finds the target empty lays down the combinations by number, and later non-local
 * calls merge into them by label.
 */
#include "CalculationLoadCases.h"

#include <cmath>

#include "LoadMagnitudeTexts.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskMaths.h"

namespace calculation_load_cases {

// A column's self weight acts along it as an axial load does: each axis
// takes it whole, whatever the member's rotation.
bool IsAxial(const VeskCompLoadCaseClass& c) {
  return c.isColumnSW() || c.loadType().trimmed().toUpper() == QStringLiteral("A");
}

double Fact(const McKCombinationCaseClass* c, int i) { return c ? c->factAt(i) : 0; }

// Does nothing for a null case or an index outside 1 .. numberOfCombinationFacts, so callers need
// not test either.
void SetFact(McKCombinationCaseClass* c, int i, double value) {
  // A factor it holds already makes none of the case's default factors.
  if (c && i >= 1 && i <= c->numberOfCombinationFacts() && c->factAt(i) != value) c->GetCombinationFact(i)->setFact(value);
}

// An applied axial case of the collection has a factor in combination m.
bool AxialIn(const VeskCompLoadCaseCollectionClass& c, int m) {
  const VeskCompLoadCombinationDataClass* combination = c.GetLoadCombination(m);
  for (int i = 1; i <= c.numberOfLoadCases(); ++i) {
    const VeskCompLoadCaseClass* lc = c.GetLoadCase(i);
    if (lc->toApply() && IsAxial(*lc) && combination && combination->GetFact(i) != 0) return true;
  }
  return false;
}

// Copies what describes a combination apart from its load factors. The factors go separately,
// because their slots shift with the cases already in the target. With serviceK1 false the target
// keeps its own service K1 values, as when a second axis merges into it.
void CopyCombinationData(const VeskCompLoadCombinationDataClass& from, VeskCompLoadCombinationDataClass& to,
                         bool serviceK1) {
  const auto copyK1 = [](const McKCombinationCaseClass* f, McKCombinationCaseClass* t) {
    t->setK1Beam(f->k1Beam());
    t->setK1Joint(f->k1Joint());
  };
  copyK1(from.combFactors(), to.combFactors());
  copyK1(from.LSStrengthCombFactors(), to.LSStrengthCombFactors());
  if (serviceK1) copyK1(from.LSServiceCombFactors(), to.LSServiceCombFactors());
  to.setDeflectionNumber(from.deflectionNumber());
  to.combinationData.LSServiceDeflectionNumber = from.combinationData.LSServiceDeflectionNumber;
  to.setLoadLabel(from.loadLabel());
  to.setLabelNumber(from.labelNumber());
  to.setAppliedAxis(from.appliedAxis());
  to.setName(from.name());
  const auto copyLimits = [](const DeflectionMagnitudeClass* f, DeflectionMagnitudeClass* t) {
    t->setMaximum(f->maximum());
    t->setRatio(f->ratio());
    t->setCantMax(f->cantMax());
  };
  copyLimits(from.deflectionLim1(), to.deflectionLim1());
  copyLimits(from.deflectionLim2(), to.deflectionLim2());
}

VeskCompLoadCombinationFactorsClass* HeadingNamed(const QList<VeskCompLoadCombinationFactorsClass*>& list,
                                                  const QString& name) {
  for (VeskCompLoadCombinationFactorsClass* h : list)
    if (h && h->name().compare(name, Qt::CaseInsensitive) == 0) return h;
  return nullptr;
}

// The factor text of a projection, none where the factor is exactly 1.
QString ProjectionSuffix(double rotation, bool cosine) {
  // Cos 0 and sin 90 give no text. Sin -90 is -1, so it does give one: ")*Sin(-90.00)".
  const double value = cosine ? CosDeg(rotation) : SinDeg(rotation);
  return std::fabs(value - 1) <= 1e-12 ? QString() : RotationFactorSuffix(rotation, cosine);
}

}  // namespace calculation_load_cases

int FindCombinationWithSameLabel(const VeskCompLoadCaseCollectionClass& a, const VeskCompLoadCaseCollectionClass& b,
                                 int n) {
  if (n < 1 || n > kLoadCombinationCount) return 0;
  const VeskCompLoadCombinationDataClass* c = a.GetLoadCombination(n);
  if (!c) return 0;
  for (int i = 1; i <= kLoadCombinationCount; ++i) {
    const VeskCompLoadCombinationDataClass* other = b.GetLoadCombination(i);
    if (other && other->loadLabel() == c->loadLabel()) return i;
  }
  return 0;
}

void AppendAxisLoadCases(const CalculationLoadCaseInput& input, const VeskCompLoadCaseCollectionClass& source,
                         const VeskCompLoadCaseCollectionClass& other, bool sourceIsX,
                         const AppendAxisOptions& options) {
  using namespace calculation_load_cases;
  VeskCompLoadCaseCollectionClass* target = input.target;
  if (source.numberOfActiveLoadCases() == 0) return;
  // The count before this call adds anything: selected[j] lands in slot L + j + 1, so with 4 cases
  // present the first new one is number 5. Read it before the cases are created, since the factor
  // slots and the choice of branch below rest on it.
  const int L = target->numberOfLoadCases();
  QList<int> selected;
  for (int k = 1; k <= source.numberOfLoadCases(); ++k) {
    const VeskCompLoadCaseClass* lc = source.GetLoadCase(k);
    if (!lc->toApply() || lc->localLoad() != options.local) continue;
    // A transfer takes the non-axial cases that have a load angle. Other calls take all cases, or
    // with axialOnly just the axial ones, which by IsAxial include a column's self weight.
    if (options.transfer ? (!IsAxial(*lc) && lc->loadAngle() != 0) : (!options.axialOnly || IsAxial(*lc)))
      selected << k;
  }
  const QString origin = sourceIsX ? QStringLiteral(" [x]") : QStringLiteral(" [y]");
  for (int j = 0; j < selected.size(); ++j) {
    const VeskCompLoadCaseClass* from = source.GetLoadCase(selected[j]);
    while (target->numberOfLoadCases() < L + j + 1) target->CreateAndAddLoadCase11();
    VeskCompLoadCaseClass* to = target->GetLoadCase(L + j + 1);
    // The settings below follow the paste, so that they stand whatever it copies.
    const_cast<VeskCompLoadCaseClass*>(from)->PastePropertiesTo(to, false);
    to->setSameAxis(options.sameAxis);
    to->setTransferAxial(options.transfer);
    to->setOrigin(QStringLiteral("BC: ") + QString::number(selected[j]) + origin);
    // Axial and transferred loads keep their text. Others are rewritten term by term: with the
    // cosine of 30 degrees, "5@2000" of type P becomes "(5)*Cos(30.00)@2000". Even with an empty
    // prefix and suffix the rewrite drops a comment behind an apostrophe and surplus spaces.
    if (!options.transfer && !IsAxial(*from))
      to->setMagnitude(ProjectMagnitudeTerms(from->magnitude(), options.prefix, options.suffix,
                                             from->loadType().trimmed().toUpper() == QStringLiteral("P")));
  }
  // Moves the factors of the selected cases, in all three factor sets, from source combination m
  // to target combination t. Slots filled by earlier calls are left alone.
  const auto copyFactors = [&](int m, int t) {
    const VeskCompLoadCombinationDataClass* from = source.GetLoadCombination(m);
    VeskCompLoadCombinationDataClass* to = target->GetLoadCombination(t);
    if (!from || !to) return;
    for (int j = 0; j < selected.size(); ++j) {
      const auto f = from->combinationCases();
      const auto c = to->combinationCases();
      for (size_t s = 0; s < 3; ++s) SetFact(c[s], L + j + 1, Fact(f[s], selected[j]));
    }
  };
  // Into an empty target the combinations go by number, m to m, and later merges count on that.
  // Local loads go by number too but bring only their factors, leaving names, labels and K1 values
  // as they are.
  if ((L == 0 && !options.local) || (options.local && !selected.isEmpty())) {
    int u = 0;
    // u is the last combination in which an applied axial load takes part. With axialOnly and
    // axial factors in 1 and 4 of 6, combinations 1 to 4 are described in full, which leaves no
    // gap, while 5 and 6 get factors only.
    for (int m = 1; m <= source.numberOfLoadCombinations(); ++m)
      if (AxialIn(source, m)) u = m;
    for (int m = 1; m <= source.numberOfLoadCombinations(); ++m) {
      copyFactors(m, m);
      if (options.local || (options.axialOnly && m > u) || (options.transfer && selected.isEmpty())) continue;
      if (VeskCompLoadCombinationDataClass* to = target->GetLoadCombination(m))
        CopyCombinationData(*source.GetLoadCombination(m), *to, true);
    }
    return;
  }
  if (options.local) return;
  // A transfer that moves no load case has no combination to merge: its
  // combinations would rename the target's.
  if (options.transfer && selected.isEmpty()) return;
  // For loads that are not transferred the label is looked up in other, yet the number found is
  // used in the target. This works because the call that filled the empty target kept that axis's
  // combination numbers.
  for (int m = source.numberOfLoadCombinations(); m >= 1; --m) {
    const VeskCompLoadCombinationDataClass* from = source.GetLoadCombination(m);
    if (!from->appliedAxis() || (options.axialOnly && !AxialIn(source, m))) continue;
    // A transferred combination joins the target's of the same label (the
    // axial loads brought them over); one target for them all would put
    // every combination's factors and name on the last one.
    int t = options.transfer ? FindCombinationWithSameLabel(source, *target, m) : FindCombinationWithSameLabel(source, other, m);
    // Without a match the combination goes behind the applied ones. The count is taken afresh in
    // each pass, because the copy below sets the applied state of the target's combination.
    if (t == 0) t = target->numberOfAppliedLoadCombinations() + 1;
    VeskCompLoadCombinationDataClass* to = target->GetLoadCombination(t);
    if (!to) continue;
    copyFactors(m, t);
    CopyCombinationData(*from, *to, false);
  }
  // Dead loads of the target take their dead factors in every applied
  // combination the merge left them out of.
  for (int i = 1; i <= target->numberOfLoadCases(); ++i) {
    const VeskCompLoadCombinationDataClass* first = target->GetLoadCombination(1);
    // A nonzero factor in combination 1 is what makes case i a dead load here.
    if (!first || first->GetFact(i) == 0) continue;
    for (int c = 1; c <= target->numberOfLoadCombinations(); ++c) {
      VeskCompLoadCombinationDataClass* combination = target->GetLoadCombination(c);
      if (!combination->appliedAxis() || combination->GetFact(i) != 0) continue;
      // Labels count from 0 and headings from 1: label 2 gives index 3, the entry headings[2].
      const int index = int(combination->loadLabel()) + 1;
      if (index < 1 || index > input.headings.size() || !input.headings[index - 1]) continue;
      // The name leads from the member's heading to the applied one, whose dead factors are used;
      // the member's own headings serve when none are applied. A name not found leaves the factors
      // as they are.
      const VeskCompLoadCombinationFactorsClass* h = HeadingNamed(
          input.appliedHeadings.isEmpty() ? input.headings : input.appliedHeadings, input.headings[index - 1]->name());
      if (!h) continue;
      SetFact(combination->LSStrengthCombFactors(), i, h->lSStrength()->deadLoad());
      SetFact(combination->combFactors(), i, h->workingStress()->deadLoad());
      // A service factor that is already set is kept.
      if (Fact(combination->LSServiceCombFactors(), i) == 0)
        SetFact(combination->LSServiceCombFactors(), i, h->lSServiceability()->deadLoad());
    }
  }
}

bool BuildCalculationLoadCases(const CalculationLoadCaseInput& input) {
  using calculation_load_cases::ProjectionSuffix;
  VeskCompLoadCaseCollectionClass* target = input.target;
  if (!target || !input.own || !input.other) return false;
  // Both clears must come before the first append, which takes a target without load cases as the
  // sign to copy combinations by number.
  target->ClearLoadCases1();
  target->ClearLoadCombinationDataDefaults();
  target->setMarkDesignMethod(input.own->markDesignMethod());
  // The absolute angle serves only the tests for right angles, where -90 and 90 lose the same
  // projection. The factor texts need the sign.
  const double theta = std::fabs(input.rotation);
  const auto near = [theta](double x) { return std::fabs(theta - x) <= 1e-6; };
  // A factor text only where the factor is not exactly 1: at -90 the other
  // axis's loads turn round (sine -1), as they do at -89.9.
  const QString cosine = ProjectionSuffix(input.rotation, true);
  const QString sine = ProjectionSuffix(input.rotation, false);
  const QString open = QStringLiteral("(");
  // The cosine is 0 here, so the axis's own non-axial loads drop out and just its axial loads are
  // taken.
  if (near(90) || near(270))
    AppendAxisLoadCases(input, *input.own, *input.other, input.ownIsX, {false, false, true, true, {}, {}});
  else
    AppendAxisLoadCases(input, *input.own, *input.other, input.ownIsX,
                        {false, false, true, false, cosine.isEmpty() ? QString() : open, cosine});
  // The sine is 0 at these angles, so the other axis gives only its axial loads. At 180 the own
  // loads above still carry their cosine, -1.
  if (near(0) || near(180) || near(360))
    AppendAxisLoadCases(input, *input.other, *input.own, !input.ownIsX, {false, false, false, true, {}, {}});
  else
    AppendAxisLoadCases(input, *input.other, *input.own, !input.ownIsX,
                        {false, false, false, false, sine.isEmpty() ? QString() : open, sine});
  // Transfer runs one way only, from x into the input of y.
  if (!input.ownIsX && input.transferAxial)
    AppendAxisLoadCases(input, *input.other, *input.own, true, {true, false, false, false, {}, {}});
  // Local loads come last and get no cosine or sine. The other axis gives only its axial ones.
  AppendAxisLoadCases(input, *input.own, *input.other, input.ownIsX, {false, true, true, false, {}, {}});
  AppendAxisLoadCases(input, *input.other, *input.own, !input.ownIsX, {false, true, false, true, {}, {}});
  return target->numberOfSetLoadCombinations() > 0;
}
