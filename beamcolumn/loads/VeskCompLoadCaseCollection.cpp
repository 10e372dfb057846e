/*
 * Keeps a load-case list, a combination list and two system-factor lists in step, so that a
 * factor's position in a combination case matches the position of its load case. Default
 * combinations start as a pending flag, and nearly all access goes through Combinations(), which
 * builds them at first need. Code that touches p_Combinations directly must first deal with that
 * flag. Combination cases link to system factors held here, so links have to be cleared before a
 * factor is deleted. The factor look-ups choose a combination case by design type, and system
 * factors are then evaluated from their expression text.
 */
#include "VeskCompLoadCaseCollection.h"

#include <algorithm>
#include <cmath>

#include "DynamicLoadData.h"
#include "LoadInputValues.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompLoadCaseCollectionClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCompLoadCaseXCollectionClass, VeskCompLoadCaseCollectionClass)
VESK_CLASS_IMPL(VeskCompLoadCaseYCollectionClass, VeskCompLoadCaseCollectionClass)

VeskCompLoadCaseCollectionClass::VeskCompLoadCaseCollectionClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  VeskCompLoadCaseCollectionSaveDataTypeFields().ResetToDefaults(&collectionData);
}

// Combinations go before the system factors they link to.
VeskCompLoadCaseCollectionClass::~VeskCompLoadCaseCollectionClass() {
  p_Combinations.Clear();
  p_LoadCases.Clear();
}

// Leaves the list truly empty with nothing pending, so combinations passed to RestoreObject
// afterwards are not added behind a set of defaults. Combinations are cleared before the system
// factors they link to.
void VeskCompLoadCaseCollectionClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Combinations.Clear();
  p_DefaultsPending = p_DefaultsFixedUp = p_DefaultsAdjusted = false;
  p_PendingFacts.reset();
  p_LoadCases.Clear();
  p_StrengthFactors.Clear();
  p_DeflectionFactors.Clear();
}

// Called on an empty list: the defaults wait until first asked for.
void VeskCompLoadCaseCollectionClass::AddDefaultLoadCombinations() {
  // Only the flag is set; the flags and facts of an earlier wait are dropped so they can't be
  // replayed on the new defaults.
  p_DefaultsPending = true;
  p_DefaultsFixedUp = p_DefaultsAdjusted = false;
  p_PendingFacts.reset();
}

// Fills the given list, which may be p_Combinations or a temporary one, and leaves the pending
// state alone. The caller decides whether the defaults stay.
void VeskCompLoadCaseCollectionClass::MakeDefaultLoadCombinations(
    VeskOwningList<VeskCompLoadCombinationDataClass>& list) const {
  // The look-ups are const but may have to build combinations, and these need a non-const parent.
  auto* self = const_cast<VeskCompLoadCaseCollectionClass*>(this);
  for (int i = 1; i <= kLoadCombinationCount; ++i) {
    auto* c = list.Add(std::make_unique<VeskCompLoadCombinationDataClass>(self));
    c->setSaveNumber(i);
    c->setNumber(i);
    // Parked defaults get back the count and defaults value that ParkCombinations found to be the
    // same in all fifteen.
    if (p_PendingFacts) c->SetUnmadeFacts(p_PendingFacts->count, p_PendingFacts->defaults);
  }
  // The two replay flags are never set together with parked facts: ParkCombinations clears them,
  // and FixUp and AdjustNumberOfLoadCombinations make parked combinations at once instead of
  // setting a flag. So nothing is left to replay here.
  if (p_PendingFacts) return;
  if (p_DefaultsAdjusted) {
    // Two passes are needed, because the largest count must be known before it is given to every
    // combination. The result is never below fifteen.
    int n = kLoadCombinationCount;
    for (const auto& c : list) n = std::max(n, c->combinationFactsCount());
    for (const auto& c : list) c->setCombinationFactsCount(n);
  }
  // Replays the steps in the order AdjustNumberOfLoadCombinations uses on made combinations:
  // factor counts first, then fix-up and renumbering.
  if (p_DefaultsFixedUp || p_DefaultsAdjusted)
    for (const auto& c : list) {
      c->FixUp();
      c->RenumberComponents();
    }
}

VeskOwningList<VeskCompLoadCombinationDataClass>& VeskCompLoadCaseCollectionClass::Combinations() const {
  if (p_DefaultsPending) {
    // Cleared before the build, so a call that comes back here while the combinations are being
    // made finds the list as built so far and doesn't start a second build.
    p_DefaultsPending = false;
    MakeDefaultLoadCombinations(p_Combinations);
    // The facts are dropped only after the build has read them. The two replay flags may stay set,
    // since they are read only during a build and are reset whenever the defaults go back to
    // waiting.
    p_PendingFacts.reset();
  }
  return p_Combinations;
}

// Waiting defaults live only in a local list during the loop, so save must not keep a reference to
// a combination after it returns.
template <class Save>
void VeskCompLoadCaseCollectionClass::ForEachCombinationToSave(Save save) {
  if (!p_DefaultsPending) {
    for (const auto& c : p_Combinations) save(*c);
    return;
  }
  VeskOwningList<VeskCompLoadCombinationDataClass> defaults;
  MakeDefaultLoadCombinations(defaults);
  for (const auto& c : defaults) save(*c);
}

int VeskCompLoadCaseCollectionClass::numberOfActiveLoadCases() const {
  return int(std::count_if(p_LoadCases.begin(), p_LoadCases.end(), [](const auto& c) { return c->toApply(); }));
}

int VeskCompLoadCaseCollectionClass::numberOfActiveAxialLoadCases() const {
  return int(std::count_if(p_LoadCases.begin(), p_LoadCases.end(), [](const auto& c) {
    return c->toApply() && VeskSameText(c->loadType(), u"A");
  }));
}

// Defaults still to make are none of them applied (only a calculation
// applies a combination, on combinations made): asking makes none.
int VeskCompLoadCaseCollectionClass::numberOfAppliedLoadCombinations() const {
  if (p_DefaultsPending) return 0;
  const auto& list = Combinations();
  return int(std::count_if(list.begin(), list.end(), [](const auto& c) { return c->appliedAxis(); }));
}

// Positions start at 1, so 0 means that no combination is applied. Searching from the end makes
// the first hit the last applied one.
int VeskCompLoadCaseCollectionClass::indexOfLastAppliedLoadCombination() const {
  if (p_DefaultsPending) return 0;
  for (int i = numberOfLoadCombinations(); i >= 1; --i)
    if (GetLoadCombination(i)->appliedAxis()) return i;
  return 0;
}

// Unlike the applied count, this has no shortcut for waiting defaults: they are made so that each
// can be asked whether it is set.
int VeskCompLoadCaseCollectionClass::numberOfSetLoadCombinations() const {
  const auto& list = Combinations();
  return int(std::count_if(list.begin(), list.end(), [](const auto& c) { return c->isSet(); }));
}

int VeskCompLoadCaseCollectionClass::indexOfLastSetLoadCombination() const {
  for (int i = numberOfLoadCombinations(); i >= 1; --i)
    if (GetLoadCombination(i)->isSet()) return i;
  return 0;
}

// Returns the first match in list order, or null if no name matches. Waiting defaults are made for
// the search.
VeskCompLoadCombinationDataClass* VeskCompLoadCaseCollectionClass::GetLoadCombinationByName(const QString& name) const {
  for (const auto& c : Combinations())
    if (VeskSameText(c->name(), name)) return c.get();
  return nullptr;
}

// The new case's factor sits at the case's own position in every
// combination case, also where earlier factors were topped up past the
// number of cases.
VeskCompLoadCaseClass* VeskCompLoadCaseCollectionClass::CreateAndAddLoadCase11() {
  auto* lc = p_LoadCases.Add(std::make_unique<VeskCompLoadCaseClass>(this));
  // Read after the add, so it is the 1-based position of the new case: with two cases present, the
  // new one gets 3 and its factor goes to position 3 everywhere.
  const int position = p_LoadCases.count();
  lc->setNumber(position);
  for (const auto& c : Combinations()) c->AddFactorForLoadCase(position);
  SetModified();
  SetToCalculate();
  return lc;
}

// The position must be found before the delete, as the factors are removed by position. A case
// that isn't in this list gives 0 and changes nothing.
void VeskCompLoadCaseCollectionClass::RemoveLoadCase(VeskCompLoadCaseClass* loadCase) {
  const int position = p_LoadCases.IndexOf(loadCase);
  if (position == 0) return;
  p_LoadCases.Delete(position);
  for (const auto& c : Combinations()) {
    c->RemoveFactorsAt(position);
    // The count is taken after the delete. With 17 cases before the removal the target is max(15,
    // 16) = 16; with 10 before it, the target is 15.
    c->TopUpFacts(std::max(kLoadCombinationCount, numberOfLoadCases()));
  }
  SetModified();
  SetToCalculate();
}

// The combinations that stay keep their numbers here; RenumberComponents is what closes the gap.
void VeskCompLoadCaseCollectionClass::RemoveLoadCombination(VeskCompLoadCombinationDataClass* combination) {
  Combinations().Remove(combination);
}

// Keeps the combinations and the system factors and empties only the factors that belonged to the
// cases. SetDefaultData replaces everything.
void VeskCompLoadCaseCollectionClass::ClearLoadCases1() {
  p_LoadCases.Clear();
  for (const auto& c : Combinations()) c->ClearFactorsItems();
}

// The old combinations go with their factors; the new defaults wait.
void VeskCompLoadCaseCollectionClass::SetDefaultData() {
  p_LoadCases.Clear();
  p_Combinations.Clear();
  AddDefaultLoadCombinations();
  p_StrengthFactors.Clear();
  p_DeflectionFactors.Clear();
}

void VeskCompLoadCaseCollectionClass::SetLoadCombinationDataDefaults() {
  int i = 0;
  for (const auto& c : Combinations()) {
    ++i;
    // The label comes from the position less one: combination 1 gets LoadLabels(0) and 15 gets
    // LoadLabels(14). A sixteenth would get NONE but still the label number 16.
    c->setLoadLabel(i <= kLoadCombinationCount ? LoadLabels(i - 1) : LoadLabels::NONE);
    c->setLabelNumber(i);
    c->setAppliedAxis(false);
  }
}

void VeskCompLoadCaseCollectionClass::ClearLoadCombinationDataDefaults() {
  for (const auto& c : Combinations()) {
    c->setLoadLabel(LoadLabels::NONE);
    c->setLabelNumber(0);
    c->setAppliedAxis(false);
  }
}

void VeskCompLoadCaseCollectionClass::AdjustNumberOfLoadCombinations() {
  // Waiting defaults are fifteen in order: what the adjustment does to them
  // waits with them (those that went back to waiting are made first).
  if (p_DefaultsPending && !p_PendingFacts) {
    // Nothing is made on this path: FixUp only sets its own flag while defaults wait, and
    // RenumberComponents walks the still empty list.
    p_DefaultsAdjusted = true;
    FixUp();
    RenumberComponents();
    return;
  }
  // Defaults that went back to waiting are made by this call, so the lines below can use
  // p_Combinations directly. The function passed in supplies a new combination where one is
  // needed.
  OrderBySaveNumber(Combinations(), kLoadCombinationCount,
                    [this] { return std::make_unique<VeskCompLoadCombinationDataClass>(this); });
  // All combinations end with the same number of factors, at least fifteen: counts of 15, 15 and
  // 18 all become 18.
  int n = kLoadCombinationCount;
  for (const auto& c : p_Combinations) n = std::max(n, c->combinationFactsCount());
  for (const auto& c : p_Combinations) c->setCombinationFactsCount(n);
  FixUp();
  RenumberComponents();
}

// Works in two stages: each combination parks its own parts, then the whole list is dropped if one
// shared record can describe all fifteen. An early return leaves the combinations in place with
// their parts parked.
void VeskCompLoadCaseCollectionClass::ParkCombinations() {
  if (p_DefaultsPending) return;
  for (const auto& c : p_Combinations) c->ParkParts();
  if (p_Combinations.count() != kLoadCombinationCount) return;
  PendingFacts facts;
  int i = 0;
  for (const auto& c : p_Combinations) {
    PendingFacts these;
    // Number and save number must both equal the position, because MakeDefaultLoadCombinations
    // numbers the rebuilt ones that way and any other numbering would be lost.
    if (c->number() != ++i || c->saveNumber() != i || !c->IsBareDefault(these.count, these.defaults)) return;
    // Only one record is kept for all fifteen, so the first sets the pattern and one difference
    // stops the drop: a count of 15 in the first and 16 in the ninth keeps the list.
    if (i == 1)
      facts = these;
    else if (these.count != facts.count || these.defaults != facts.defaults)
      return;
  }
  // Pointers got earlier from GetLoadCombination are no longer valid after this; ask for the
  // combination again, which makes it anew.
  p_Combinations.Clear();
  p_DefaultsPending = true;
  p_DefaultsFixedUp = p_DefaultsAdjusted = false;
  p_PendingFacts = facts;
}

// The return value tells whether some load case uses the variable, and applied whether one of
// those is also applied. A use in a case not applied doesn't end the search, as a later case may
// still set applied; once both are true nothing can change.
bool VeskCompLoadCaseCollectionClass::VariableUsed(Variables variable, bool& applied) const {
  applied = false;
  bool used = false;
  for (const auto& lc : p_LoadCases) {
    bool caseApplied = false;
    if (lc->VariableUsed(variable, caseApplied)) {
      used = true;
      if (caseApplied) {
        applied = true;
        break;
      }
    }
  }
  return used;
}

// ---- look-ups ----

McKCombinationCaseClass* VeskCompLoadCaseCollectionClass::CaseFor(int lComb, const QString& designType,
                                                                  bool strengthForService) const {
  // A combination the collection no longer has (a stale choice of the
  // screen after a calculation rebuilt them) has no factors.
  if (lComb < 1 || lComb > numberOfLoadCombinations()) return nullptr;
  const VeskCompLoadCombinationDataClass* c = GetLoadCombination(lComb);
  if (!c) return nullptr;
  // The K1 look-ups pass strengthForService, so every design type other than "PS1" takes its K1
  // from the limit-state strength case, "LS2" included. GetCF passes false and reads the case of
  // the design type itself.
  if (strengthForService && !VeskSameText(designType, u"PS1")) return c->LSStrengthCombFactors();
  return c->CombinationCaseFor(designType);
}

// A missing combination, case or factor gives 0, so the load adds nothing to that combination.
double VeskCompLoadCaseCollectionClass::GetCF(int lComb, int lCase, const QString& designType) const {
  const McKCombinationCaseClass* c = CaseFor(lComb, designType, false);
  const CombinationFactClass* f = c ? c->GetCombinationFact(lCase) : nullptr;
  return f ? f->fact() : 0;
}

double VeskCompLoadCaseCollectionClass::GetK1Beam(int lComb, const QString& designType) const {
  const McKCombinationCaseClass* c = CaseFor(lComb, designType, true);
  return c ? c->k1Beam() : 0;
}

double VeskCompLoadCaseCollectionClass::GetK1Joint(int lComb, const QString& designType) const {
  const McKCombinationCaseClass* c = CaseFor(lComb, designType, true);
  return c ? c->k1Joint() : 0;
}

// Evaluates the factor's expression for one span. Every fallback gives a usable multiplier, so
// callers need no check of their own.
double VeskCompLoadCaseCollectionClass::SystemFactorValue(const SystemFactorsClass* factor, bool deflection,
                                                          const IVeskSpanDesignValues* span,
                                                          const VariablesArray& designValues, double length) const {
  if (!factor) return 1;
  const QString expression = ChooseSystemFactorExpression(factor->systemFactorStr(), length);
  // Works on a copy, so one span's values don't reach the caller's array and the next span
  // evaluated with it.
  VariablesArray values = designValues;
  if (span) span->UpdateDesignVals(values);
  ParseresultRec result;
  // When the parser returns 0 or less there is no value to read and 0.999 is used. For deflection
  // a negative result is then converted: -2 becomes 1/8 = 0.125, while a strength factor of -2
  // stays as it is.
  double v = ParseExpression(expression, values, result, true) > 0 ? ExpressionTokenValue(1, result) : 0.999;
  // A negative deflection factor -v stands for 1/v cubed.
  if (deflection && v < 0) v = 1.0 / std::pow(std::fabs(v), 3);
  // Must follow the conversion, which can itself give infinity for a tiny value or 0 for a huge
  // one. Both become 1, as does NaN.
  if (v == 0 || !std::isfinite(v)) v = 1;
  return v;
}

// "PS1" reads the working-stress case; any other text the limit-state
// strength case for strength factors and the serviceability case for
// deflection factors.
double VeskCompLoadCaseCollectionClass::GetSFreal(int lComb, const QString& designType,
                                                  const IVeskSpanDesignValues* span, const VariablesArray& designValues,
                                                  double length) const {
  // GetLoadCombination checks the range, so a number outside the list gives null and the neutral
  // factor 1.
  const VeskCompLoadCombinationDataClass* c = GetLoadCombination(lComb);
  if (!c) return 1;
  const SystemFactorsClass* f = designType == QStringLiteral("PS1") ? c->combFactors()->strengthFactor()
                                                                    : c->LSStrengthCombFactors()->strengthFactor();
  return SystemFactorValue(f, false, span, designValues, length);
}

double VeskCompLoadCaseCollectionClass::GetDFreal(int lComb, const QString& designType,
                                                  const IVeskSpanDesignValues* span, const VariablesArray& designValues,
                                                  double length) const {
  const VeskCompLoadCombinationDataClass* c = GetLoadCombination(lComb);
  if (!c) return 1;
  const SystemFactorsClass* f = designType == QStringLiteral("PS1") ? c->combFactors()->deflectionFactor()
                                                                    : c->LSServiceCombFactors()->deflectionFactor();
  // Passing true turns on the reading of negative values, which GetSFreal leaves off.
  return SystemFactorValue(f, true, span, designValues, length);
}

StrengthFactorsClass* VeskCompLoadCaseCollectionClass::CreateAndAddStrengthFactor() {
  auto* f = p_StrengthFactors.Add(std::make_unique<StrengthFactorsClass>(this));
  f->setNumber(p_StrengthFactors.count());
  SetModified();
  SetToCalculate();
  return f;
}

DeflectionFactorsClass* VeskCompLoadCaseCollectionClass::CreateAndAddDeflectionFactor() {
  auto* f = p_DeflectionFactors.Add(std::make_unique<DeflectionFactorsClass>(this));
  f->setNumber(p_DeflectionFactors.count());
  SetModified();
  SetToCalculate();
  return f;
}

void VeskCompLoadCaseCollectionClass::RemoveStrengthFactor(StrengthFactorsClass* factor) {
  const int position = p_StrengthFactors.IndexOf(factor);
  if (position == 0) return;
  // Must come before the delete, while the factor still exists, so no combination case is left
  // with a pointer to it. The position lets stored positions move: removing 2 of 4 turns 3 into 2
  // and 4 into 3.
  for (const auto& c : Combinations()) c->StrengthFactorRemoved(factor, position);
  p_StrengthFactors.Delete(position);
  SetModified();
  SetToCalculate();
}

void VeskCompLoadCaseCollectionClass::RemoveDeflectionFactor(DeflectionFactorsClass* factor) {
  const int position = p_DeflectionFactors.IndexOf(factor);
  if (position == 0) return;
  // Same order as for strength factors: the links go first, then the factor.
  for (const auto& c : Combinations()) c->DeflectionFactorRemoved(factor, position);
  p_DeflectionFactors.Delete(position);
  SetModified();
  SetToCalculate();
}

// ---- older jobs ----

void VeskCompLoadCaseCollectionClass::SetPropertiesFromDLD(const DynamicLoadDataClass& record) {
  // The order of the steps matters: system factors and load cases are created first, because the
  // combination loop at the end links to the factors by number and writes into the factor
  // positions that the cases added.
  collectionData.UseLoopAsSpan = record.GetUseLoopAsSpan();
  for (int k = 1; k <= record.GetNumofSystemFactors(1); ++k) {
    StrengthFactorsClass* f = CreateAndAddStrengthFactor();
    f->setSystemFactorStr(record.GetSysFactEQN(k, 1));
    f->setFb(record.GetSFcheck(k, 0));
    f->setFt(record.GetSFcheck(k, 1));
    f->setFs(record.GetSFcheck(k, 2));
    f->setFc(record.GetSFcheck(k, 3));
    f->setFp(record.GetSFcheck(k, 4));
    f->setFsj(record.GetSFcheck(k, 5));
  }
  for (int k = 1; k <= record.GetNumofSystemFactors(2); ++k)
    CreateAndAddDeflectionFactor()->setSystemFactorStr(record.GetSysFactEQN(k, 2));

  // The member's spans are the same for every case: asked once.
  const auto* member = FindCompAncestor<IVeskCompMemberLoadInput>(this);
  // Without such an ancestor the list stays empty and no span data is created for the cases.
  const QList<int> moistures = member ? member->spanMoistures() : QList<int>();
  const int cases = record.GetNumOfBaseLoadCases();
  for (int c = 1; c <= cases; ++c) {
    VeskCompLoadCaseClass* lc = CreateAndAddLoadCase11();
    lc->setLoadType(record.GetBaseTyp(c));
    lc->setMagnitude(record.GetBaseMag(c));
    lc->setLocation(record.GetBaseLoc(c));
    if (member) {
      double j2 = 2;
      // Set to 2 again on failure, so the result doesn't depend on what a failed conversion left
      // in j2.
      if (!LegacyTextToReal(record.GetBaseJ2S(c), j2)) j2 = 2;
      for (int j = 1; j <= moistures.size(); ++j) {
        VeskCompLoadCaseSpanDataClass* s = lc->UpdateSpanData(j);
        s->setJ2S(j2);
        s->setJ2US(j2);
        // Spans count from 1 but the list from 0, so span 1 reads moistures[0].
        s->setMoisture(moistures[j - 1]);
      }
    }
    lc->setApplyJ2(record.GetApplyJ2(c));
    lc->setBaseMagnitude(record.GetBaseCaseFrom(2, c));
    lc->setLoadMagnitude(record.GetBaseMagnitude(c));
    lc->setBaseCaseNumber(c);
    // The same heading is stored for all fifteen combinations.
    for (int h = 1; h <= kLoadCombinationCount; ++h) lc->SetHeadings(h, record.GetBaseCaseFrom(1, c));
  }

  const QString designTypes[3] = {QStringLiteral("PS1"), QStringLiteral("LS1"), QString()};
  for (int k = 1; k <= std::min(kLoadCombinationCount, numberOfLoadCombinations()); ++k) {
    VeskCompLoadCombinationDataClass* comb = GetLoadCombination(k);
    comb->combinationData.DeflectionNumber = record.GetDefNumInt(k, QStringLiteral("PS1"));
    comb->combinationData.LSStrengthDeflectionNumber = record.GetDefNumInt(k, QString());
    comb->combinationData.LSServiceDeflectionNumber = record.GetDefNumInt(k, QString());
    DeflectionMagnitudeClass* limits[2] = {comb->deflectionLim1(), comb->deflectionLim2()};
    for (int t = 1; t <= 2; ++t) {
      const double ratio = record.GetAllowDeflectRatio(t, k);
      limits[t - 1]->setMaximum(record.GetAllowDeflect(t, k));
      // Rounds to the nearest whole number, so 359.6 becomes 360. The limit of 2e9 keeps the
      // result within 32 bits; larger values, NaN and infinity become 0.
      limits[t - 1]->setRatio(std::isfinite(ratio) && std::fabs(ratio) < 2e9 ? std::int32_t(std::lround(ratio)) : 0);
      limits[t - 1]->setCantMax(record.GetAllowDeflectCant(t, k));
    }
    const auto cases3 = comb->combinationCases();
    for (int d = 0; d < 3; ++d) {
      // Cases and design types are paired by index, so designTypes must stay in the order that
      // combinationCases() returns.
      McKCombinationCaseClass* mc = cases3[size_t(d)];
      double k1 = 0;
      // Text that isn't a number leaves the case with the K1 it already has.
      if (LegacyTextToReal(record.GetK1str(k, designTypes[d]), k1)) mc->setK1Beam(k1);
      bool ok = false;
      const int sf = record.GetSFstr(k, designTypes[d]).trimmed().toInt(&ok);
      // The stored text is a 1-based factor number. With two factors, "3" or text that isn't a
      // number sets no link.
      if (ok && sf >= 1 && sf <= numberOfStrengthFactors()) mc->setStrengthFactor(GetStrengthFactor(sf));
      const int df = record.GetDFstr(k, designTypes[d]).trimmed().toInt(&ok);
      if (ok && df >= 1 && df <= numberOfDeflectionFactors()) mc->setDeflectionFactor(GetDeflectionFactor(df));
      for (int c = 1; c <= cases; ++c) {
        bool dataError = false;
        const double f = record.GetCF(k, c, dataError, designTypes[d]);
        // Relies on CreateAndAddLoadCase11 having added a factor at position c to every
        // combination case; the pointer is used without a check.
        mc->GetCombinationFact(c)->setFact(f);
      }
    }
  }
}

// ---- persistence ----

void VeskCompLoadCaseCollectionClass::FixUp() {
  VeskObjectClass::FixUp();
  // Plain waiting defaults only note the fix-up for later. Those with parked facts are made now,
  // because a build from facts replays no fix-up.
  if (p_DefaultsPending && !p_PendingFacts)
    p_DefaultsFixedUp = true;
  else
    for (const auto& c : Combinations()) c->FixUp();
}

void VeskCompLoadCaseCollectionClass::RenumberComponents() {
  // Waiting defaults are numbered already.
  int i = 0;
  // Walks p_Combinations directly, since Combinations() would make the waiting defaults.
  for (const auto& c : p_Combinations) {
    c->setNumber(++i);
    c->RenumberComponents();
  }
  i = 0;
  for (const auto& f : p_StrengthFactors) f->setNumber(++i);
  i = 0;
  for (const auto& f : p_DeflectionFactors) f->setNumber(++i);
  VeskObjectClass::RenumberComponents();
}

void VeskCompLoadCaseCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompLoadCaseCollectionClass*>(target);
  // Any other kind of target gets only the base properties. Pasting onto itself stops here too.
  if (!t || t == this) return;
  // Cases are matched before the combinations, because adding or removing one also changes the
  // factors in the target's combinations. Surplus cases are taken from the end, so the others keep
  // their positions.
  for (int i = 1; i <= numberOfLoadCases(); ++i) {
    while (t->numberOfLoadCases() < i) t->CreateAndAddLoadCase11();
    GetLoadCase(i)->PastePropertiesTo(t->GetLoadCase(i), true);
  }
  while (t->numberOfLoadCases() > numberOfLoadCases()) t->RemoveLoadCase(t->GetLoadCase(t->numberOfLoadCases()));
  for (int i = 1; i <= numberOfLoadCombinations(); ++i) {
    while (t->numberOfLoadCombinations() < i) {
      auto* c = t->Combinations().Add(std::make_unique<VeskCompLoadCombinationDataClass>(t));
      // Read after the add, so the new combination's save number is its own position.
      c->setSaveNumber(t->numberOfLoadCombinations());
    }
    GetLoadCombination(i)->PastePropertiesTo(t->GetLoadCombination(i), true);
  }
  for (int i = 1; i <= numberOfStrengthFactors(); ++i) {
    while (t->numberOfStrengthFactors() < i) t->CreateAndAddStrengthFactor();
    GetStrengthFactor(i)->PastePropertiesTo(t->GetStrengthFactor(i), true);
  }
  while (t->numberOfStrengthFactors() > numberOfStrengthFactors())
    t->RemoveStrengthFactor(t->GetStrengthFactor(t->numberOfStrengthFactors()));
  for (int i = 1; i <= numberOfDeflectionFactors(); ++i) {
    while (t->numberOfDeflectionFactors() < i) t->CreateAndAddDeflectionFactor();
    GetDeflectionFactor(i)->PastePropertiesTo(t->GetDeflectionFactor(i), true);
  }
  while (t->numberOfDeflectionFactors() > numberOfDeflectionFactors())
    t->RemoveDeflectionFactor(t->GetDeflectionFactor(t->numberOfDeflectionFactors()));
  // Comes last because links are rebuilt between the two collections: both factor lists must
  // already match in number and order, so that a link to the source's second factor can become one
  // to the target's second.
  for (int i = 1; i <= numberOfLoadCombinations(); ++i)
    t->GetLoadCombination(i)->LinkSystemFactorsAs(*GetLoadCombination(i), this, t);
}

void VeskCompLoadCaseCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& c : p_LoadCases) c->SaveIt(stream);
  ForEachCombinationToSave([&stream](VeskCompLoadCombinationDataClass& c) { c.SaveIt(stream); });
  for (const auto& f : p_StrengthFactors) f->SaveIt(stream);
  for (const auto& f : p_DeflectionFactors) f->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

// The record goes after the base data, and RestoreIt has to read the two in the same order.
void VeskCompLoadCaseCollectionClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, collectionData);
}

void VeskCompLoadCaseCollectionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, collectionData, "VeskCompLoadCaseCollectionClass");
}

// Takes ownership and files the child in the list for its class. A combination goes through
// Combinations(), so it is never added while the pending flag still hides the list.
void VeskCompLoadCaseCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(VeskCompLoadCaseClass::StaticClassInfo()))
    p_LoadCases.Add(TakeAs<VeskCompLoadCaseClass>(child));
  else if (child->IsA(VeskCompLoadCombinationDataClass::StaticClassInfo()))
    Combinations().Add(TakeAs<VeskCompLoadCombinationDataClass>(child));
  else if (child->IsA(StrengthFactorsClass::StaticClassInfo()))
    p_StrengthFactors.Add(TakeAs<StrengthFactorsClass>(child));
  else if (child->IsA(DeflectionFactorsClass::StaticClassInfo()))
    p_DeflectionFactors.Add(TakeAs<DeflectionFactorsClass>(child));
}

void VeskCompLoadCaseCollectionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskCompLoadCaseCollectionSaveDataTypeFields().SaveAttributes(&collectionData, attributes);
}

void VeskCompLoadCaseCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Done before writing, so the numbers in the file match the positions in the lists.
  RenumberComponents();
  for (const auto& c : p_LoadCases) c->SaveToXML(writer);
  // Combinations without changes are left out here, whereas SaveItObjects writes all of them.
  ForEachCombinationToSave([&writer](VeskCompLoadCombinationDataClass& c) {
    if (c.hasChanged()) c.SaveToXML(writer);
  });
  for (const auto& f : p_StrengthFactors) f->SaveToXML(writer);
  for (const auto& f : p_DeflectionFactors) f->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

// The collection's own fields are tried first; a name they don't know goes to the base class.
void VeskCompLoadCaseCollectionClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskCompLoadCaseCollectionSaveDataTypeFields().RestoreAttribute(&collectionData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
