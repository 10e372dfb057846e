/*
 * Turns the loads on one member axis into numbered load cases, gives each case its factor in every
 * combination it belongs to, and marks the combinations that apply. BuildAxisLoadCases drives it:
 * it empties the collection, writes factors and contents per load, copies heading data, picks the
 * combinations, adds reference cases and finally checks variables and labels the cases. Cases,
 * combinations and headings are all numbered from 1, and combination h takes its factors from
 * heading h. The other functions work on the same AxisLoadCaseTarget and change its collection in
 * place, so the order of these steps matters.
 */
#include "AxisLoadCases.h"

#include <cmath>

#include "LoadPositionTexts.h"
#include "MemberDesignVariables.h"
#include "ReferenceLoadCases.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskEvaluator.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"

namespace axis_load_cases {

// Maps the 1-based heading number to the 0-based list. A number outside the list gives null, which
// the callers take as nothing to do.
VeskCompLoadCombinationFactorsClass* Heading(const AxisLoadCaseTarget& target, int index) {
  return index >= 1 && index <= target.headings.size() ? target.headings[index - 1] : nullptr;
}

void SetFact(McKCombinationCaseClass* c, int caseNumber, double value) {
  // A case number beyond the factors held is ignored, not added, so the load case must exist
  // before its factor is set.
  if (!c || caseNumber < 1 || caseNumber > c->numberOfCombinationFacts()) return;
  const double v = std::isfinite(value) ? value : 0;
  // A factor it holds already makes none of the case's default factors.
  if (c->factAt(caseNumber) == v) return;
  c->GetCombinationFact(caseNumber)->setFact(v);
}

double FactorOf(const McKCombinationCaseClass* c, int caseNumber) { return c ? c->factAt(caseNumber) : 0; }

}  // namespace axis_load_cases

VeskCompLoadCaseClass* GetOrAddLoadCase(const AxisLoadCaseTarget& target, int n) {
  VeskCompLoadCaseCollectionClass* collection = target.collection;
  // Asking for case 3 of a collection holding one appends cases 2 and 3. An n below 1 appends
  // nothing and returns null.
  while (collection->numberOfLoadCases() < n) {
    VeskCompLoadCaseClass* lc = collection->CreateAndAddLoadCase11();
    lc->setIsAdditional(collection->isAdditional());
    lc->setOrigin(QStringLiteral("BC: ") + QString::number(collection->numberOfLoadCases()) +
                  (target.xAxis ? QStringLiteral(" [x]") : QStringLiteral(" [y]")));
  }
  return n >= 1 ? collection->GetLoadCase(n) : nullptr;
}

double DesignCaseFactor(const AxisLoadCaseTarget& target, int combination, int caseNumber) {
  const VeskCompLoadCombinationDataClass* c = target.collection->GetLoadCombination(combination);
  if (!c) return 0;
  // The cast gives both branches of the choice the common base type.
  return axis_load_cases::FactorOf(target.limitState
                                       ? static_cast<const McKCombinationCaseClass*>(c->LSStrengthCombFactors())
                                       : c->combFactors(),
                                   caseNumber);
}

void SetHeadingCaseFactor(const AxisLoadCaseTarget& target, bool strength, VeskCompLoadCombinationDataClass* c,
                          int caseNumber, const VeskCompLoadCombinationFactorsClass* h, bool dead) {
  using axis_load_cases::SetFact;
  // Runs before the null test, so the case exists even when its heading or combination does not
  // and case numbers stay in step.
  GetOrAddLoadCase(target, caseNumber);
  if (!h || !c) return;
  const auto value = [dead](const VeskCompFactorsClass* f) { return dead ? f->deadLoad() : f->liveLoad(); };
  if (strength) {
    // Both strength sets are written whatever the design method; DesignCaseFactor later reads the
    // one that fits. Service factors are not read there, so a service-only case cannot make a
    // combination apply.
    SetFact(c->combFactors(), caseNumber, value(h->workingStress()));
    SetFact(c->LSStrengthCombFactors(), caseNumber, value(h->lSStrength()));
  } else {
    SetFact(c->LSServiceCombFactors(), caseNumber, value(h->lSServiceability()));
  }
}

void SetLoadCaseCombinationFactor(const AxisLoadCaseTarget& target, bool strength, int combination,
                                  int caseNumber, int heading, bool dead) {
  SetHeadingCaseFactor(target, strength, target.collection->GetLoadCombination(combination), caseNumber,
                       axis_load_cases::Heading(target, heading), dead);
}

QList<VeskCompLoadCombinationFactorsClass*> AppliedHeadingsOf(const AxisLoadCaseTarget& target) {
  // The applied collection, when given, replaces the plain list entirely, even if it is empty.
  if (!target.appliedCollection) return target.appliedHeadings;
  QList<VeskCompLoadCombinationFactorsClass*> list;
  for (int i = 1; i <= target.appliedCollection->numberOfLoadCombinationFactors(); ++i)
    list << target.appliedCollection->GetLoadCombinationFactors(i);
  return list;
}

void ApplyMemberHeading(const AxisLoadCaseTarget& target, int index) {
  if (target.appliedCollection && target.headingCollection)
    target.appliedCollection->UpdateLoadCombinationFactors(*target.headingCollection, index);
}

void ApplyHeadingToCombination(VeskCompLoadCombinationDataClass& c, const VeskCompLoadCombinationFactorsClass& h,
                               bool limitState, int deflectionNumber) {
  if (limitState) {
    c.LSStrengthCombFactors()->setK1Beam(h.lSStrength()->k1Beam());
    c.LSStrengthCombFactors()->setK1Joint(h.lSStrength()->k1Joint());
    c.combinationData.LSServiceDeflectionNumber = deflectionNumber;
  } else {
    c.combFactors()->setK1Beam(h.workingStress()->k1Beam());
    c.combFactors()->setK1Joint(h.workingStress()->k1Joint());
    c.setDeflectionNumber(deflectionNumber);
  }
  const double ratio = h.deflRatio();
  c.deflectionLim1()->setMaximum(h.deflLimit());
  // The limit of 2e9 keeps the rounded ratio within 32 bits; a non-finite or larger ratio is
  // stored as 0.
  c.deflectionLim1()->setRatio(std::isfinite(ratio) && std::fabs(ratio) < 2e9 ? std::int32_t(std::lround(ratio)) : 0);
  c.deflectionLim1()->setCantMax(h.deflLimitCan());
}

void SetCombinationHeadingData(const AxisLoadCaseTarget& target, int index) {
  const VeskCompLoadCombinationFactorsClass* h = axis_load_cases::Heading(target, index);
  VeskCompLoadCombinationDataClass* c = target.collection->GetLoadCombination(index);
  if (h && c) ApplyHeadingToCombination(*c, *h, target.limitState, index);
}

void StoreMemberLoadCase(const AxisLoadCaseTarget& target, int caseNumber, const MemberLoadInput& load,
                         const BuiltMemberLoadCase& built) {
  // caseNumber must be 1 or more, since GetOrAddLoadCase gives null below that and lc is used
  // directly.
  VeskCompLoadCaseClass* lc = GetOrAddLoadCase(target, caseNumber);
  const int spans = std::max(target.numberOfSpans, 1);
  for (int i = 1; i <= spans; ++i) {
    VeskCompLoadCaseSpanDataClass* span = lc->UpdateSpanData(i);
    // A span without its own J2 entry, or any span under neutral duration, gets 1.0; its moisture
    // is then left as it was.
    const bool own = !built.neutralDuration && i <= load.spanJ2.size();
    const double j2 = own ? load.spanJ2[i - 1] : 1.0;
    span->setJ2S(j2);
    span->setJ2US(j2);
    if (!built.neutralDuration && i <= load.spanMoisture.size()) span->setMoisture(load.spanMoisture[i - 1]);
  }
  QString magnitude = built.magnitude;
  QString location = built.location;
  // The filters work on local copies, so the built case keeps its full texts.
  if (target.positions) {
    const QString type = load.loadType.trimmed().toUpper();
    const bool onMember =
        type == QStringLiteral("U") || type == QStringLiteral("S")
            ? ClipLoadPositions(*target.positions, magnitude, location, true)
            : FilterLoadPositions(*target.positions, magnitude, location,
                                  int(std::lround(std::clamp(target.positions->loadMemberLength(), -2e9, 2e9))), true);
    // A load wholly off the member leaves its case without magnitude (not
    // the new case's default of 1).
    if (!onMember) {
      lc->setMagnitude(QString());
      return;
    }
  }
  AddLeadingZeros(magnitude);
  lc->setIsAdditional(target.collection->isAdditional());
  lc->setLoadCase(load.loadCase.trimmed());
  lc->setLoadType(load.loadType.trimmed());
  lc->setMagnitude(magnitude);
  lc->setLocation(location);
  lc->setLoadMagnitude(load.magnitude);
  lc->setSourceLoadName(load.sourceName.trimmed());
  lc->setToApply(load.toApply);
  lc->setLocalLoad(false);
  lc->setLoadAngleStr(load.angleText);
  lc->setLoadHeightType(load.loadHeight);
  lc->setIsColumnSW(load.columnSelfWeight);
  // Subtracting the offset finds the load's first case: case 7 with offset 2 starts at 5, and a
  // base offset of 1 puts the base magnitude on case 6.
  VeskCompLoadCaseClass* base = GetOrAddLoadCase(target, caseNumber - built.offset + built.baseOffset);
  base->setBaseMagnitude(built.baseMagnitude);
  base->setBaseCaseNumber(load.number);
  // Comes last, because the base case may be this same case and its base magnitude has to be in
  // place.
  lc->Recalculate();
}

bool BuildAxisLoadCases(const AxisLoadCaseTarget& target, const QList<MemberLoadInput>& loads,
                        const MemberLoadCaseContext& context, const ReferenceLoadContext* references) {
  const auto DesignFactor = [&target](int p, int u) { return DesignCaseFactor(target, p, u); };
  VeskCompLoadCaseCollectionClass* collection = target.collection;
  // Set before any case is made, as GetOrAddLoadCase and StoreMemberLoadCase copy this flag into
  // the cases.
  collection->setIsAdditional(false);
  collection->setMarkDesignMethod(target.limitState ? dmt_LimitState : dmt_PermissibleStress);
  collection->ClearLoadCases1();
  if (loads.isEmpty()) {
    collection->ClearLoadCombinationDataDefaults();
    return false;
  }
  collection->SetLoadCombinationDataDefaults();
  bool result = true;
  int c = 1;
  for (const MemberLoadInput& load : loads) {
    if (!load.toApply || MemberLoadSkippedByFirstPass(load)) continue;
    QList<BuiltMemberLoadCase> built;
    // A load that fails does not stop the loop; the others are still built and the failure is
    // carried in result.
    if (!BuildMemberLoadCases(load, context, built)) result = false;
    for (const BuiltMemberLoadCase& b : built) {
      for (const LoadCaseFactor& f : b.factors) {
        const bool dead = f.kind == LoadFactorKind::Dead;
        if (f.strength) SetLoadCaseCombinationFactor(target, true, f.heading, c + b.offset, f.heading, dead);
        if (f.service) SetLoadCaseCombinationFactor(target, false, f.heading, c + b.offset, f.heading, dead);
      }
      StoreMemberLoadCase(target, c + b.offset, load, b);
    }
    // Moves on by the load's case count, not by the number of cases built: a load starting at 1
    // with a count of 2 puts the next at 3. Skipped loads use no numbers.
    c += MemberLoadCaseCount(load, context);
  }
  for (int i = 1; i <= kLoadCombinationCount; ++i) SetCombinationHeadingData(target, i);
  const auto headingName = [&target](int i) {
    const VeskCompLoadCombinationFactorsClass* h = axis_load_cases::Heading(target, i);
    return h ? h->name() : QString();
  };
  // std::clamp needs its upper limit to be at least 1, so the collection must hold a combination
  // by now.
  const int n = std::clamp(context.combinations, 1, collection->numberOfLoadCombinations());
  if (VeskCompLoadCombinationDataClass* first = collection->GetLoadCombination(1)) {
    first->setAppliedAxis(true);
    first->setName(headingName(1));
    ApplyMemberHeading(target, 1);
  }
  const int cases = collection->numberOfLoadCases();
  for (int h = 2; h <= n; ++h) {
    bool live = false;
    // A combination applies only if it brings in a case that combination 1 lacks. With factors 1.2
    // and 0 in combination 1 and 1.2 and 1.5 in combination 2, the second case makes it apply; the
    // first alone would not.
    for (int u = 1; u <= cases && !live; ++u)
      live = DesignFactor(h, u) != 0 && DesignFactor(1, u) == 0;
    if (!live) continue;
    VeskCompLoadCombinationDataClass* combination = collection->GetLoadCombination(h);
    // On Y the heading applied under the same name says which combination
    // applies.
    VeskCompLoadCombinationDataClass* applied = nullptr;
    if (!target.xAxis)
      for (const VeskCompLoadCombinationFactorsClass* a : AppliedHeadingsOf(target))
        if (a && !headingName(h).isEmpty() && a->name().compare(headingName(h), Qt::CaseInsensitive) == 0) {
          applied = collection->GetLoadCombination(a->combinationNumber());
          break;
        }
    if (!applied) {
      applied = combination;
      ApplyMemberHeading(target, h);
    }
    // The flag and the name can land on different combinations: if heading 3's name is already
    // applied with combination number 2, combination 2 is flagged and combination 3 is named.
    applied->setAppliedAxis(true);
    combination->setName(headingName(h));
  }
  // Reference cases start at the first free number c. They come after the choice above, which
  // therefore looks at the loads' own cases only.
  if (references && !BuildReferenceLoadCases(target, loads, context, *references, c)) result = false;
  const int withReferences = collection->numberOfLoadCases();
  if (result) {
    for (const MemberLoadInput& load : loads) {
      if (!load.toApply) continue;
      // The space keeps a name ending the magnitude from running into one starting the location.
      // Loads passed over by the first pass are checked here as well.
      for (Variables code : DimensionVariablesNamed(load.magnitude + QLatin1Char(' ') + load.location))
        if (!CheckDimensionVariableDefined(code, target.definedVariables, target.spacing)) return false;
    }
    // The last applied combination may lie beyond n, so the labelling runs to whichever is higher.
    for (int p = 1; p <= std::max(n, collection->indexOfLastAppliedLoadCombination()); ++p) {
      const VeskCompLoadCombinationDataClass* combination = collection->GetLoadCombination(p);
      for (int u = 1; u <= withReferences; ++u) {
        if (std::fabs(DesignFactor(p, u)) <= 1e-6) continue;
        // A case active in combination 1 is labelled there only; one that is not gets the heading
        // of each combination in which it has a factor.
        if (p == 1)
          collection->GetLoadCase(u)->SetHeadings(1, headingName(1));
        else if (std::fabs(DesignFactor(1, u)) < 1e-6)
          collection->GetLoadCase(u)->SetHeadings(p, headingName(combination->labelNumber()));
      }
    }
  }
  if (!result || withReferences == 0) return result;
  for (int u = 1; u <= withReferences; ++u) {
    const VeskCompLoadCaseClass* lc = collection->GetLoadCase(u);
    // StoreMemberLoadCase returns before setting a load type when the load lies off the member, so
    // such a case does not count as applying.
    if (!lc->loadType().trimmed().isEmpty() && lc->toApply()) return true;
  }
  return false;
}

void ReportMissingReferenceHeading(const QString& heading, const QString& referencedMark, const QString& mark) {
  // Both codes are registered without text because the message box below names the heading and the
  // two members.
  RegisterInputError(icc_CalculationHalted, QString());
  RegisterInputError(icc_LoadCombinationFactors, QString());
  ShowMessageNoDimmer(QStringLiteral("Combination '") + heading + QStringLiteral("' is found in applied member '") +
                      referencedMark + QStringLiteral("'.\r\nPlease define combination with same heading for member '") +
                      mark + QStringLiteral("'."));
}
