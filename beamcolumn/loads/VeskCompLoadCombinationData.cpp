/*
 * Keeps one load combination: a record, an optional dimension variable, three combination cases
 * (working, strength, service) and two deflection limits. Each of the five parts is either a made
 * object, a set of parked values in p_Parked, or absent, which stands for the default. Unmade
 * cases share two numbers, p_UnmadeFactsCount and p_UnmadeDefaultFacts, so a change to the cases
 * has to reach both the made objects and these numbers. ParkParts turns objects into values and
 * UnparkParts turns them back before a change or a paste. Saving writes all five parts whatever
 * their state, through SaveLimit and SaveCase.
 */
#include "VeskCompLoadCombinationData.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompLoadCombinationDataClass, VeskObjectClass)

bool IsDefaultHeadingName(const QString& name) {
  // Blanks around the name and letter case don't count, so " dl " is a default heading and "bc3"
  // is matched like "BC3". "LC0" is not, because the first digit has to be 1 to 9.
  const QString t = name.trimmed();
  if (t.isEmpty()) return false;
  if (VeskSameText(t, u"DL")) return true;
  // Written without leading zeros: "LC01" is a heading of the user's own.
  static const QRegularExpression pattern(QStringLiteral("^(BC|LC)([1-9][0-9]*)$"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = pattern.match(t);
  if (!m.hasMatch()) return false;
  bool ok = false;
  // A run of digits too long for an int leaves ok false, so such a name counts as the user's own
  // instead of wrapping into the range.
  const int n = m.captured(2).toInt(&ok);
  return ok && n >= 1 && n <= kLoadCombinationCount;
}

namespace {
// The index of a case is the same everywhere: 0 working, 1 strength, 2 service. madeCase, caseAt,
// CaseFrom and p_Parked->cases all depend on it.
constexpr std::array<size_t, 3> kCases = {0, 1, 2};
}  // namespace

namespace combination_limits {

// A limit as a combination makes it. One per thread: saving writes into it.
template <class T>
T& DefaultLimit() {
  thread_local T limit(nullptr);
  return limit;
}

// True only if a null pointer can stand for this limit without loss. A field added to the limit's
// data has to be compared here too, or TakeLimit would drop a limit that differs in that field
// alone.
template <class T>
bool IsDefaultLimit(const T& limit) {
  const T& d = DefaultLimit<T>();
  const VeskObjectSaveDataType& a = limit.saveData;
  const VeskObjectSaveDataType& b = d.saveData;
  const DeflectionMagnitudeSaveDataType& x = limit.deflectionData;
  const DeflectionMagnitudeSaveDataType& y = d.deflectionData;
  // Since -0.0 == 0.0 holds, the sign is tested apart: a negative zero has other bytes and must
  // not be taken for the default. A limit that something refers to fails as well, because dropping
  // the object would break the reference.
  return x.Maximum == y.Maximum && !std::signbit(x.Maximum) && x.Ratio == y.Ratio && x.CantMax == y.CantMax &&
         !std::signbit(x.CantMax) && a.SaveNumber == b.SaveNumber && a.Name.ToString() == b.Name.ToString() &&
         a.Modified == b.Modified && a.JustModified == b.JustModified && a.Calculated == b.Calculated &&
         a.Color == b.Color && a.Selected == b.Selected && a.Visible == b.Visible && a.Process == b.Process &&
         a.ModifySelf == b.ModifySelf && a.ModifyParent == b.ModifyParent && limit.numberOfReferences() == 0;
}

}  // namespace combination_limits

// Hands save the made limit, a temporary built from the parked values, or the thread's shared
// default, in that order. The temporary dies when the call returns, so save must not keep a
// pointer to what it is given.
template <class T, class Save>
void VeskCompLoadCombinationDataClass::SaveLimit(int k, const std::unique_ptr<T>& limit, Save save) const {
  if (limit) return save(*limit);
  const ParkedLimit* parked = p_Parked && p_Parked->limits[k] ? &*p_Parked->limits[k] : nullptr;
  if (!parked) return save(combination_limits::DefaultLimit<T>());
  save(*LimitFrom<T>(*parked));
}

// A limit read back as it was made goes again, so that a copy or an opened
// job stays as light as a new one.
template <class T>
void VeskCompLoadCombinationDataClass::TakeLimit(std::unique_ptr<VeskObjectClass>& child, std::unique_ptr<T>& limit) {
  std::unique_ptr<T> read = TakeAs<T>(child);
  if (read && combination_limits::IsDefaultLimit(*read))
    limit.reset();
  else
    limit = std::move(read);
}

// Default onto default changes nothing; otherwise the target's is made, as
// the target's own part. Neither combination holds parked parts here.
template <class T>
void VeskCompLoadCombinationDataClass::PasteLimit(const std::unique_ptr<T>& from,
                                                  VeskCompLoadCombinationDataClass& target, int k,
                                                  std::unique_ptr<T>& to) {
  if (!from && !to) return;
  (from ? *from : combination_limits::DefaultLimit<T>()).PastePropertiesTo(target.MadeLimit(k, to), false);
}

// ---- parked parts ----

namespace combination_parking {

// One bit for each of the eight flags, which fills the std::uint8_t exactly. A ninth flag needs a
// wider type here, in FlagsOf, in SetFlags and in the parked records.
enum : std::uint8_t {
  kModified = 1, kJustModified = 2, kCalculated = 4, kSelected = 8,
  kVisible = 16, kProcess = 32, kModifySelf = 64, kModifyParent = 128
};

// An object with only Modified and Visible set gives 1 + 16 = 17.
std::uint8_t FlagsOf(const VeskObjectSaveDataType& d) {
  return std::uint8_t((d.Modified ? kModified : 0) | (d.JustModified ? kJustModified : 0) |
                      (d.Calculated ? kCalculated : 0) | (d.Selected ? kSelected : 0) | (d.Visible ? kVisible : 0) |
                      (d.Process ? kProcess : 0) | (d.ModifySelf ? kModifySelf : 0) |
                      (d.ModifyParent ? kModifyParent : 0));
}

// The inverse of FlagsOf: 17 turns Modified and Visible on and the other six flags off, whatever
// they were before.
void SetFlags(VeskObjectSaveDataType& d, std::uint8_t f) {
  d.Modified = f & kModified;
  d.JustModified = f & kJustModified;
  d.Calculated = f & kCalculated;
  d.Selected = f & kSelected;
  d.Visible = f & kVisible;
  d.Process = f & kProcess;
  d.ModifySelf = f & kModifySelf;
  d.ModifyParent = f & kModifyParent;
}

// Takes the object as non-const because SaveIt may bring its record up to date while writing.
QByteArray SnapshotOf(VeskObjectClass& object) {
  VeskMemoryStream stream;
  object.SaveIt(stream);
  return stream.data();
}

}  // namespace combination_parking

// Builds a new case from parked values and leaves those values as they are, so it also serves for
// short-lived copies in SaveCase and hasChanged. The const_cast is there because a const
// combination has to become the parent of the case.
template <class T>
std::unique_ptr<T> VeskCompLoadCombinationDataClass::CaseFrom(const ParkedCase& parked) const {
  auto c = std::make_unique<T>(const_cast<VeskCompLoadCombinationDataClass*>(this));
  // ParkCase fills either waitingFacts or the facts list, not both, so just one of this step and
  // the loop below adds factors.
  if (parked.waitingFacts > 0) c->TopUpFacts(parked.waitingFacts);
  for (std::size_t i = 0; i < parked.facts.size(); ++i) {
    CombinationFactClass* f = c->CreateAdnAddCombinationFact();
    f->combinationFactData.Fact = parked.facts[i];
    combination_parking::SetFlags(f->saveData, parked.factFlags[i]);
  }
  // The record and flags go in after the factors, so that whatever adding factors did to the count
  // or the flags is overwritten with the parked values.
  c->caseData = parked.record;
  combination_parking::SetFlags(c->saveData, parked.flags);
  return c;
}

// Picks the class by index alone, so values must be parked under the index of the class they came
// from, as ParkParts does.
std::unique_ptr<McKCombinationCaseClass> VeskCompLoadCombinationDataClass::CaseFrom(size_t d,
                                                                                   const ParkedCase& parked) const {
  if (d == 0) return CaseFrom<WorkingMcKCombinationCaseClass>(parked);
  if (d == 1) return CaseFrom<StrengthMcKCombinationCaseClass>(parked);
  return CaseFrom<ServiceMcKCombinationCaseClass>(parked);
}

template <class T>
std::unique_ptr<T> VeskCompLoadCombinationDataClass::LimitFrom(const ParkedLimit& parked) const {
  auto l = std::make_unique<T>(const_cast<VeskCompLoadCombinationDataClass*>(this));
  l->deflectionData = parked.record;
  combination_parking::SetFlags(l->saveData, parked.flags);
  return l;
}

// Parked only when the copy made from its values is the same snapshot.
template <class T>
bool VeskCompLoadCombinationDataClass::ParkCase(size_t d, std::unique_ptr<T>& c) {
  // A case stays an object if something refers to it, if it links to a system factor, or if its
  // factors came from a snapshot. ParkedCase has no place for such ties.
  if (!c || c->numberOfReferences() > 0 || c->strengthFactor() || c->deflectionFactor() || c->factsFromSnapshot())
    return false;
  ParkedCase parked;
  // Brings caseData up to date before it is copied; otherwise stale values would be parked.
  c->StoreSaveData();
  parked.record = c->caseData;
  parked.flags = combination_parking::FlagsOf(c->saveData);
  if (c->factsWaiting()) {
    // Factors still waiting are kept as a bare number, so parking doesn't force them to be made.
    parked.waitingFacts = c->numberOfCombinationFacts();
  } else {
    for (int i = 1; i <= c->numberOfCombinationFacts(); ++i) {
      const CombinationFactClass* f = c->GetCombinationFact(i);
      // Leaving in the middle of the loop does no harm: parked is still a local and the case has
      // not been touched.
      if (f->numberOfReferences() > 0) return false;
      parked.facts.push_back(f->fact());
      parked.factFlags.push_back(combination_parking::FlagsOf(f->saveData));
    }
  }
  const std::unique_ptr<T> again = CaseFrom<T>(parked);
  // The last guard for state that the record and flag bytes don't carry: if it shows in the
  // snapshot, the bytes differ and the case stays made.
  if (combination_parking::SnapshotOf(*c) != combination_parking::SnapshotOf(*again)) return false;
  if (!p_Parked) p_Parked = std::make_unique<ParkedParts>();
  // The values are stored before the object is released, so the part is held in one form or the
  // other at each step.
  p_Parked->cases[d] = std::move(parked);
  c.reset();
  return true;
}

// Works as ParkCase does, with k = 0 for Deflection1MagnitudeClass and k = 1 for
// Deflection2MagnitudeClass. UnparkLimit chooses the class from k, so the pair must not be mixed.
template <class T>
bool VeskCompLoadCombinationDataClass::ParkLimit(int k, std::unique_ptr<T>& limit) {
  if (!limit || limit->numberOfReferences() > 0) return false;
  const ParkedLimit parked{limit->deflectionData, combination_parking::FlagsOf(limit->saveData)};
  const std::unique_ptr<T> again = LimitFrom<T>(parked);
  if (combination_parking::SnapshotOf(*limit) != combination_parking::SnapshotOf(*again)) return false;
  if (!p_Parked) p_Parked = std::make_unique<ParkedParts>();
  p_Parked->limits[k] = parked;
  limit.reset();
  return true;
}

// Each part is parked or refused by itself and the results are ignored, so a combination can end
// up with some parts parked and others made. Code that reads parts has to cope with the mix.
void VeskCompLoadCombinationDataClass::ParkParts() {
  ParkCase(0, p_CombFactors);
  ParkCase(1, p_LSStrengthCombFactors);
  ParkCase(2, p_LSServiceCombFactors);
  ParkLimit(0, p_DeflectionLim1);
  ParkLimit(1, p_DeflectionLim2);
}

namespace combination_parking {
// The same values; the size a record carries is set when it is first written.
template <class Record>
bool SameRecord(const Record& a, Record b) {
  // b was passed by value, so the caller's record keeps its own size. The comparison is by bytes:
  // -0.0 and 0.0 differ, and so do unequal padding bytes, which can only lead to the answer "not
  // the same".
  b.recordSize = a.recordSize;
  return std::memcmp(&a, &b, sizeof(Record)) == 0;
}
}  // namespace combination_parking

// Tells whether the combination holds nothing beyond the two unmade numbers. These are written
// only when the result is true, otherwise the caller's variables stay as they were. SetUnmadeFacts
// takes the same pair.
bool VeskCompLoadCombinationDataClass::IsBareDefault(std::int32_t& factsCount, int& defaultFacts) const {
  static const VeskCompLoadCombinationDataClass fresh(nullptr);
  // p_Parked can be tested as a whole because it is released with its last part, so a non-null
  // pointer means that something is parked.
  if (p_Parked || p_DeflectionLim1 || p_DeflectionLim2 || madeCase(0) || madeCase(1) || madeCase(2) ||
      p_DimensionVariable.get() || numberOfReferences() > 0 || !name().isEmpty() || VeskObjectClass::hasChanged() ||
      combination_parking::FlagsOf(saveData) != combination_parking::FlagsOf(fresh.saveData) ||
      !combination_parking::SameRecord(combinationData, fresh.combinationData))
    return false;
  factsCount = p_UnmadeFactsCount;
  defaultFacts = p_UnmadeDefaultFacts;
  return true;
}

void VeskCompLoadCombinationDataClass::SetUnmadeFacts(std::int32_t factsCount, int defaultFacts) {
  p_UnmadeFactsCount = factsCount;
  p_UnmadeDefaultFacts = defaultFacts;
}

namespace combination_parking {
template <class Parts>
bool NoneParked(const Parts& parts) {
  for (const auto& c : parts.cases)
    if (c) return false;
  for (const auto& l : parts.limits)
    if (l) return false;
  return true;
}
}  // namespace combination_parking

// Moves a parked case out: the caller owns the result and must keep it, since the values are gone
// from p_Parked afterwards. Returns null if nothing is parked at d. It is const, so a reading
// accessor can call it.
std::unique_ptr<McKCombinationCaseClass> VeskCompLoadCombinationDataClass::UnparkCase(size_t d) const {
  if (!p_Parked || !p_Parked->cases[d]) return nullptr;
  std::unique_ptr<McKCombinationCaseClass> c = CaseFrom(d, *p_Parked->cases[d]);
  // The slot is cleared only after CaseFrom has read it. Pointers from parkedCase(d) end here, and
  // all others end too if p_Parked goes with its last part.
  p_Parked->cases[d].reset();
  if (combination_parking::NoneParked(*p_Parked)) p_Parked.reset();
  return c;
}

std::unique_ptr<DeflectionMagnitudeClass> VeskCompLoadCombinationDataClass::UnparkLimit(int k) const {
  if (!p_Parked || !p_Parked->limits[k]) return nullptr;
  std::unique_ptr<DeflectionMagnitudeClass> l;
  if (k == 0)
    l = LimitFrom<Deflection1MagnitudeClass>(*p_Parked->limits[k]);
  else
    l = LimitFrom<Deflection2MagnitudeClass>(*p_Parked->limits[k]);
  p_Parked->limits[k].reset();
  if (combination_parking::NoneParked(*p_Parked)) p_Parked.reset();
  return l;
}

const VeskCompLoadCombinationDataClass::ParkedCase* VeskCompLoadCombinationDataClass::parkedCase(size_t d) const {
  return p_Parked && p_Parked->cases[d] ? &*p_Parked->cases[d] : nullptr;
}

void VeskCompLoadCombinationDataClass::UnparkParts() const {
  if (!p_Parked) return;
  for (size_t d : kCases)
    if (parkedCase(d)) caseAt(d);
  // p_Parked is tested again before each limit, because unparking the part before it may have
  // released the whole set.
  if (p_Parked && p_Parked->limits[0]) deflectionLim1();
  if (p_Parked && p_Parked->limits[1]) deflectionLim2();
}

VeskCompLoadCombinationDataClass::VeskCompLoadCombinationDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ResetRecordBytes(combinationData,
                   [](auto& r) { VeskCompLoadCombinationDataSaveDataTypeFields().ResetToDefaults(&r); });
  // Every snapshot carries the five parts: one it fills gets them from
  // there; else they wait until asked for.
}

VeskCompLoadCombinationDataClass::~VeskCompLoadCombinationDataClass() = default;

// Any design type other than PS1 and LS1, an empty one included, gets the service case.
McKCombinationCaseClass* VeskCompLoadCombinationDataClass::CombinationCaseFor(const QString& designType) const {
  if (VeskSameText(designType, u"PS1")) return combFactors();
  if (VeskSameText(designType, u"LS1")) return LSStrengthCombFactors();
  return LSServiceCombFactors();
}

// Only looks: null means the case is parked or not yet made. Use caseAt where a case is needed in
// any event.
McKCombinationCaseClass* VeskCompLoadCombinationDataClass::madeCase(size_t d) const {
  switch (d) {
    case 0: return p_CombFactors.get();
    case 1: return p_LSStrengthCombFactors.get();
    case 2: return p_LSServiceCombFactors.get();
    default: return nullptr;
  }
}

McKCombinationCaseClass* VeskCompLoadCombinationDataClass::caseAt(size_t d) const {
  if (d == 0) return combFactors();
  if (d == 1) return LSStrengthCombFactors();
  return LSServiceCombFactors();
}

// A change goes to the parked parts made again.
template <class Made, class Unmade>
void VeskCompLoadCombinationDataClass::ForEachCase(Made made, Unmade unmade) {
  // Without this a parked case would be missed: madeCase gives null for it and the unmade numbers
  // don't describe it.
  UnparkParts();
  for (size_t d = 0; d < 3; ++d)
    if (McKCombinationCaseClass* c = madeCase(d)) made(*c);
  // Runs once and even when all three cases are made, so the numbers keep in step with the
  // changes.
  unmade(p_UnmadeFactsCount, p_UnmadeDefaultFacts);
}

// Parked and unmade cases are built as temporaries for the one call, so saving leaves them parked
// or unmade. save must not keep the reference.
template <class Save>
void VeskCompLoadCombinationDataClass::SaveCase(size_t d, Save save) {
  if (McKCombinationCaseClass* c = madeCase(d)) return save(*c);
  if (const ParkedCase* parked = parkedCase(d)) return save(*CaseFrom(d, *parked));
  if (d == 0) return save(*NewCase<WorkingMcKCombinationCaseClass>());
  if (d == 1) return save(*NewCase<StrengthMcKCombinationCaseClass>());
  save(*NewCase<ServiceMcKCombinationCaseClass>());
}

void VeskCompLoadCombinationDataClass::setDimensionVariable(DimensionVariableClass* value) {
  if (value == p_DimensionVariable.get()) return;
  p_DimensionVariable = value;
  // StoreSaveData returns early when there is no variable, so the index is cleared here. If it
  // stayed above 0, hasChanged would go on reporting a change and FixUp would link the variable
  // again.
  if (!value) combinationData.DimensionVariableIndex = 0;
  StoreSaveData();
  SetModified();
  SetToCalculate();
}

void VeskCompLoadCombinationDataClass::CreateFactorsItem() {
  for (McKCombinationCaseClass* c : combinationCases()) c->CreateAdnAddCombinationFact();
}

// Each change below does to the cases not yet made what it does to a case
// that holds only default factors.
void VeskCompLoadCombinationDataClass::RemoveFactorsItem(int n) {
  ForEachCase(
      [n](McKCombinationCaseClass& c) {
        while (c.numberOfCombinationFacts() > n) c.RemoveCombinationFact(c.numberOfCombinationFacts());
      },
      [n](std::int32_t&, int& facts) { facts = std::max(0, std::min(facts, n)); });
}

void VeskCompLoadCombinationDataClass::RemoveFactorsAt(int position) {
  ForEachCase(
      [position](McKCombinationCaseClass& c) {
        if (position >= 1 && position <= c.numberOfCombinationFacts()) c.RemoveCombinationFact(position);
      },
      [position](std::int32_t&, int& facts) {
        // Positions count from 1. With 4 default factors, position 2 leaves 3, while positions 0
        // and 5 change nothing. Which one goes doesn't matter, as they are all alike.
        if (position >= 1 && position <= facts) --facts;
      });
}

void VeskCompLoadCombinationDataClass::ClearFactorsItems() {
  ForEachCase([](McKCombinationCaseClass& c) { c.ClearCombinationFacts(); },
              [](std::int32_t&, int& facts) { facts = 0; });
}

void VeskCompLoadCombinationDataClass::TopUpFacts(int n) {
  ForEachCase([n](McKCombinationCaseClass& c) { c.TopUpFacts(n); },
              [n](std::int32_t& count, int& facts) {
                // Only ever grows: with 3 factors, n = 5 sets both numbers to 5, while n = 2
                // leaves both alone, the count included.
                if (facts >= n) return;
                facts = n;
                count = n;
              });
}

void VeskCompLoadCombinationDataClass::AddFactorForLoadCase(int position) {
  ForEachCase(
      [position](McKCombinationCaseClass& c) {
        // A case too short for the position is topped up to it; one that already has a factor
        // there gets that factor zeroed. The unmade side has no zeroing step because its factors
        // are 0 already.
        if (c.numberOfCombinationFacts() < position)
          c.TopUpFacts(position);
        else
          c.ZeroFact(position);
      },
      [position](std::int32_t& count, int& facts) {
        if (facts >= position) return;
        facts = position;
        count = position;
      });
}

// The largest count among the three cases, found without unparking. The unmade number takes part
// only if at least one case is unmade: made 4, parked 6 and unmade 5 give 6, but with all three
// made at 4 an unmade number of 9 is ignored.
std::int32_t VeskCompLoadCombinationDataClass::combinationFactsCount() const {
  std::int32_t n = 0;
  bool unmade = false;
  for (size_t d = 0; d < 3; ++d)
    if (const McKCombinationCaseClass* c = madeCase(d))
      n = std::max(n, c->combinationFactsCount());
    else if (const ParkedCase* parked = parkedCase(d))
      n = std::max(n, parked->record.CombinationFactsCount);
    else
      unmade = true;
  return unmade ? std::max(n, p_UnmadeFactsCount) : n;
}

// Changes the stated count only; on the unmade side the number of default factors stays as it is.
void VeskCompLoadCombinationDataClass::setCombinationFactsCount(std::int32_t n) {
  ForEachCase([n](McKCombinationCaseClass& c) { c.setCombinationFactsCount(n); },
              [n](std::int32_t& count, int&) { count = n; });
}

// A case not yet made names no system factor.
void VeskCompLoadCombinationDataClass::StrengthFactorRemoved(const StrengthFactorsClass* factor, int position) {
  ForEachCase([&](McKCombinationCaseClass& c) { c.StrengthFactorRemoved(factor, position); },
              [](std::int32_t&, int&) {});
}

void VeskCompLoadCombinationDataClass::DeflectionFactorRemoved(const DeflectionFactorsClass* factor, int position) {
  ForEachCase([&](McKCombinationCaseClass& c) { c.DeflectionFactorRemoved(factor, position); },
              [](std::int32_t&, int&) {});
}

void VeskCompLoadCombinationDataClass::LinkSystemFactorsAs(const VeskCompLoadCombinationDataClass& source,
                                                           const VeskCompLoadCaseCollectionClass* sourceCollection,
                                                           const VeskCompLoadCaseCollectionClass* collection) {
  // Both sides are unparked first, since the loop reads cases through madeCase, which doesn't see
  // parked ones.
  source.UnparkParts();
  UnparkParts();
  const std::array<McKCombinationCaseClass*, 3> made = {madeCase(0), madeCase(1), madeCase(2)};
  for (size_t d = 0; d < 3; ++d) {
    const McKCombinationCaseClass* from = source.madeCase(d);
    // Unmade on both sides means no link on either, so the case needn't be made just to store
    // zeros.
    if (!from && !made[d]) continue;
    McKCombinationCaseClass* to = caseAt(d);
    // The link travels as a position: it is looked up in the source's collection, and
    // RelinkSystemFactors then gets this combination's own collection. The index must therefore be
    // set before that call. An unmade source case or a null source collection gives 0.
    to->caseData.StrengthFactorIndex =
        from && sourceCollection ? sourceCollection->IndexOfStrengthFactor(from->strengthFactor()) : 0;
    to->caseData.DeflectionFactorIndex =
        from && sourceCollection ? sourceCollection->IndexOfDeflectionFactor(from->deflectionFactor()) : 0;
    to->RelinkSystemFactors(collection);
  }
}

// Null while not yet made: such a case holds factors of 0 and no link.
const McKCombinationCaseClass* VeskCompLoadCombinationDataClass::CaseOfDesignMethod(DesignMethodTypeSet method) const {
  // Every method other than limit state uses the working case; the service case is not returned
  // here.
  if (method == dmt_LimitState) return p_LSStrengthCombFactors.get();
  return p_CombFactors.get();
}

// A parked case answers from its values without being made.
double VeskCompLoadCombinationDataClass::GetFact(int i) const {
  const auto* collection = GetParent<VeskCompLoadCaseCollectionClass>();
  if (!collection) return 0;
  if (const McKCombinationCaseClass* c = CaseOfDesignMethod(collection->markDesignMethod())) return c->factAt(i);
  // Uses the same choice as CaseOfDesignMethod, 1 for limit state and 0 otherwise; the two have to
  // change together.
  const ParkedCase* parked = parkedCase(collection->markDesignMethod() == dmt_LimitState ? 1 : 0);
  // i counts from 1 and anything outside the list gives 0. A case parked with waiting factors has
  // an empty list, so it gives 0 for each i.
  return parked && i >= 1 && i <= int(parked->facts.size()) ? parked->facts[size_t(i - 1)] : 0;
}

bool VeskCompLoadCombinationDataClass::isSet() const {
  const auto* collection = GetParent<VeskCompLoadCaseCollectionClass>();
  if (!collection) return false;
  if (const McKCombinationCaseClass* c = CaseOfDesignMethod(collection->markDesignMethod())) return c->isSet();
  const ParkedCase* parked = parkedCase(collection->markDesignMethod() == dmt_LimitState ? 1 : 0);
  // Only a factor above 0 counts as set; a parked case with zero or negative factors alone is not
  // set.
  return parked && std::any_of(parked->facts.begin(), parked->facts.end(), [](double f) { return f > 0; });
}

bool VeskCompLoadCombinationDataClass::GetApplySysFactor(StressTypeSet stress) const {
  const auto* member = FindCompAncestor<IVeskCompMemberLoadInput>(this);
  if (!member) return false;
  const McKCombinationCaseClass* c = CaseOfDesignMethod(member->markDesignMethod());
  // Null for a parked case too, and false is then right: ParkCase turns away a case that has a
  // strength factor.
  const StrengthFactorsClass* f = c ? c->strengthFactor() : nullptr;
  return f && f->GetApplySysFactor(stress);
}

int VeskCompLoadCombinationDataClass::GetDefNumInt(const QString& designType) const {
  const int n = designType == QStringLiteral("PS1") ? combinationData.DeflectionNumber
                                                    : combinationData.LSServiceDeflectionNumber;
  // A stored number of 0 means none was given. The position in the collection is used then, and
  // number() if the combination is in no collection or not found there.
  if (n != 0) return n;
  const auto* collection = GetParent<VeskCompLoadCaseCollectionClass>();
  const int position = collection ? collection->IndexOfLoadCombination(this) : 0;
  return position > 0 ? position : number();
}

bool VeskCompLoadCombinationDataClass::hasDefaultHeading() const { return IsDefaultHeadingName(name()); }

// A combination that names a dimension variable is written, or the link
// would be lost.
bool VeskCompLoadCombinationDataClass::hasChanged() const {
  // Parked values can't answer hasChanged themselves, so each is built as a temporary and asked.
  // p_Parked is left as it is.
  if (p_Parked) {
    for (size_t d : kCases)
      if (const ParkedCase* parked = parkedCase(d); parked && CaseFrom(d, *parked)->hasChanged()) return true;
    if (p_Parked->limits[0] && LimitFrom<Deflection1MagnitudeClass>(*p_Parked->limits[0])->hasChanged()) return true;
    if (p_Parked->limits[1] && LimitFrom<Deflection2MagnitudeClass>(*p_Parked->limits[1])->hasChanged()) return true;
  }
  return VeskObjectClass::hasChanged() || p_DimensionVariable.get() || combinationData.DimensionVariableIndex > 0 ||
         (p_DeflectionLim1 && p_DeflectionLim1->hasChanged()) || (p_DeflectionLim2 && p_DeflectionLim2->hasChanged()) ||
         std::any_of(kCases.begin(), kCases.end(), [this](size_t d) {
           const McKCombinationCaseClass* c = madeCase(d);
           return c && c->hasChanged();
         });
}

// A link not yet made keeps its stored position.
void VeskCompLoadCombinationDataClass::StoreSaveData() {
  if (!p_DimensionVariable.get()) return;
  const auto* member = FindCompAncestor<IVeskCompMemberLoadInput>(this);
  const VariableCollectionClass* variables = member ? member->variableCollection() : nullptr;
  // With no variable collection in reach, the variable's own number is stored instead of its
  // position.
  combinationData.DimensionVariableIndex =
      variables ? variables->IndexOfDimensionVariable(p_DimensionVariable.get()) : p_DimensionVariable->number();
}

// Makes the link from the stored index once the member and its variables can be reached. Unmade
// cases end with at least kLoadCombinationCount default factors, or more if either number was
// already higher.
void VeskCompLoadCombinationDataClass::FixUp() {
  VeskObjectClass::FixUp();
  const int index = combinationData.DimensionVariableIndex;
  const auto* member = FindCompAncestor<IVeskCompMemberLoadInput>(this);
  const VariableCollectionClass* variables = member ? member->variableCollection() : nullptr;
  // Indexes count from 1. One past the end gives no link, but the stored index is kept, and
  // StoreSaveData doesn't overwrite it while the link is null.
  p_DimensionVariable = index > 0 && variables && variables->numberOfDimensionVariables() >= index
                            ? variables->GetDimensionVariable(index)
                            : nullptr;
  // As a case read from a file and not from a snapshot.
  ForEachCase([](McKCombinationCaseClass& c) { c.FixUp(); },
              [](std::int32_t& count, int& facts) { facts = std::max({facts, int(count), kLoadCombinationCount}); });
}

// Parked cases are made numbered: they stay parked.
void VeskCompLoadCombinationDataClass::RenumberComponents() {
  VeskObjectClass::RenumberComponents();
  for (size_t d : kCases)
    if (McKCombinationCaseClass* c = madeCase(d)) c->RenumberComponents();
}

void VeskCompLoadCombinationDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompLoadCombinationDataClass*>(target);
  if (!t) return;
  // PasteLimit and the loop below look only at made pointers, where a parked part would pass for a
  // default one.
  UnparkParts();
  t->UnparkParts();
  t->combinationData.DeflectionNumber = combinationData.DeflectionNumber;
  t->combinationData.LSStrengthDeflectionNumber = combinationData.LSStrengthDeflectionNumber;
  t->combinationData.LSServiceDeflectionNumber = combinationData.LSServiceDeflectionNumber;
  PasteLimit(p_DeflectionLim1, *t, 0, t->p_DeflectionLim1);
  PasteLimit(p_DeflectionLim2, *t, 1, t->p_DeflectionLim2);
  for (size_t d = 0; d < 3; ++d) {
    // A case not made onto one not made changes nothing while the target
    // holds as many default factors.
    if (!madeCase(d) && !t->madeCase(d) && (p_UnmadeDefaultFacts == 0 || t->p_UnmadeDefaultFacts >= p_UnmadeDefaultFacts))
      continue;
    // Reached with both cases unmade when the target has fewer default factors: 8 here against 5
    // there makes both cases and pastes, 8 against 10 skips. The source may thus gain made cases,
    // which is why its values and not its state are what a paste leaves unchanged.
    caseAt(d)->PastePropertiesTo(t->caseAt(d), false);
  }
}

void VeskCompLoadCombinationDataClass::SaveItObjects(VeskMemoryStream& stream) {
  SaveLimit(0, p_DeflectionLim1, [&stream](DeflectionMagnitudeClass& l) { l.SaveIt(stream); });
  SaveLimit(1, p_DeflectionLim2, [&stream](DeflectionMagnitudeClass& l) { l.SaveIt(stream); });
  for (size_t d : kCases) SaveCase(d, [&stream](McKCombinationCaseClass& c) { c.SaveIt(stream); });
  VeskObjectClass::SaveItObjects(stream);
}

// The record is written after the base part, and RestoreIt reads in the same order; change both
// together. StoreSaveData comes first so that the record holds the variable's current position.
void VeskCompLoadCombinationDataClass::SaveIt(VeskMemoryStream& stream) {
  StoreSaveData();
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, combinationData);
}

void VeskCompLoadCombinationDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // The snapshot's parts take the place of any parked.
  p_Parked.reset();
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, combinationData, "VeskCompLoadCombinationDataClass");
}

// Sorts each child by its class, not by the order of arrival, and takes ownership. A limit equal
// to the default becomes null through TakeLimit, while cases are kept as objects. A child of
// another class is destroyed on return.
void VeskCompLoadCombinationDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(Deflection1MagnitudeClass::StaticClassInfo()))
    TakeLimit(child, p_DeflectionLim1);
  else if (child->IsA(Deflection2MagnitudeClass::StaticClassInfo()))
    TakeLimit(child, p_DeflectionLim2);
  else if (child->IsA(WorkingMcKCombinationCaseClass::StaticClassInfo()))
    p_CombFactors = TakeAs<WorkingMcKCombinationCaseClass>(child);
  else if (child->IsA(StrengthMcKCombinationCaseClass::StaticClassInfo()))
    p_LSStrengthCombFactors = TakeAs<StrengthMcKCombinationCaseClass>(child);
  else if (child->IsA(ServiceMcKCombinationCaseClass::StaticClassInfo()))
    p_LSServiceCombFactors = TakeAs<ServiceMcKCombinationCaseClass>(child);
}

void VeskCompLoadCombinationDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  StoreSaveData();
  VeskObjectClass::SaveXMLAttributes(attributes);
  // Only changed combinations are written: the number puts each back in
  // its place.
  if (number() > 0) attributes.AddInteger(QStringLiteral("SaveNumber"), number());
  // This index and LabelNumber are written by hand and only when above 0. RestoreAttribute matches
  // the same names by hand, so a renamed attribute has to change in both places.
  if (combinationData.DimensionVariableIndex > 0)
    attributes.AddInteger(QStringLiteral("DimensionVariableIndex"), combinationData.DimensionVariableIndex);
  if (combinationData.LabelNumber > 0)
    attributes.AddInteger(QStringLiteral("LabelNumber"), combinationData.LabelNumber);
  VeskCompLoadCombinationDataSaveDataTypeFields().SaveAttributes(&combinationData, attributes);
}

void VeskCompLoadCombinationDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  SaveLimit(0, p_DeflectionLim1, [&writer](DeflectionMagnitudeClass& l) { l.SaveToXML(writer); });
  SaveLimit(1, p_DeflectionLim2, [&writer](DeflectionMagnitudeClass& l) { l.SaveToXML(writer); });
  for (size_t d : kCases) SaveCase(d, [&writer](McKCombinationCaseClass& c) { c.SaveToXML(writer); });
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

// Tries the two names written by hand, then the field table, and passes only what neither knows to
// the base class.
void VeskCompLoadCombinationDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"DimensionVariableIndex"))
    combinationData.DimensionVariableIndex = XMLTextToInteger(value);
  else if (VeskSameText(name, u"LabelNumber"))
    combinationData.LabelNumber = XMLTextToInteger(value);
  else if (!VeskCompLoadCombinationDataSaveDataTypeFields().RestoreAttribute(&combinationData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
