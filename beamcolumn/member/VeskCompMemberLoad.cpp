/*
 * Holds one load of a member: its texts, offsets, distributed-load list and load-combination
 * multipliers. It reaches the member through its parents as IVeskCompMemberLoads and copes with
 * finding none. p_UDLoad is a link, not an owner: it points at one of the member's lists or at the
 * load's own p_UserUDLoad. Its saved form is the name in UDLVarible, which StoreUDLName refreshes
 * before saving and FixUp turns back into a link after reading. Multiplier objects are made only
 * when needed; while p_DefaultMultipliers is set, p_Multipliers is empty and the flag stands for a
 * full set of defaults.
 */
#include "VeskCompMemberLoad.h"

#include <cmath>
#include <cstring>

#include "TBeamDetails.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskEvaluator.h"
#include "VeskMaths.h"
#include "VeskProgress.h"
#include "VeskStream.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompMemberLoadClass, VeskObjectClass)

namespace comp_member_load {

// setUDLoad finds and removes the note by this exact text, so a changed wording would no longer
// match the notes in stored locations.
const QString kDerivedNote = QStringLiteral("Derived from VeskLoad");

// The text before its first "'".
QString BeforeComment(const QString& text) {
  // "0 'north" gives "0 ": the blank before the apostrophe stays, so a caller testing for an empty
  // text has to trim.
  const qsizetype q = text.indexOf(QLatin1Char('\''));
  return q < 0 ? text : text.left(q);
}

bool IsOneOf(const QString& text, std::initializer_list<const char*> values) {
  for (const char* v : values)
    if (VeskSameText(text, QString::fromLatin1(v))) return true;
  return false;
}

}  // namespace comp_member_load

VeskCompMemberLoadClass::VeskCompMemberLoadClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // The base constructor has taken the parent, so the member can already be looked up here.
  // Outside a column the end offset keeps the default of offsetData.
  if (const IVeskCompMemberLoads* m = FindCompAncestor<IVeskCompMemberLoads>(this); m && m->loadsOnColumn())
    offsetData.EndOffset = TPoint3D{0, 0, 1};
}

VeskCompMemberLoadClass::~VeskCompMemberLoadClass() = default;

std::unique_ptr<VeskCompMemberLoadClass> VeskCompMemberLoadClass::CreateMemberLoad(const VeskClassInfo& kind,
                                                                                   VeskObjectClass* parent) {
  // A kind that creates nothing, or something other than a member load, falls back to a plain
  // member load, so the caller gets a usable object either way.
  std::unique_ptr<VeskObjectClass> made = VeskObjectClass::CreateInstance(kind, parent);
  std::unique_ptr<VeskCompMemberLoadClass> load;
  if (made && made->IsA(VeskCompMemberLoadClass::StaticClassInfo()))
    load = TakeAs<VeskCompMemberLoadClass>(made);
  else
    load = std::make_unique<VeskCompMemberLoadClass>(parent);
  load->p_UserUDLoad = VeskCompMemberUDLoadClass::CreateMemberUDLoad(load.get());
  load->p_UserUDLoad->setName(QStringLiteral("USER"));
  load->p_UserUDLoad->setDescription(QStringLiteral("User defined UDL"));
  // No multiplier objects are made yet; Multipliers() builds them when one has to be handed out or
  // changed.
  load->p_DefaultMultipliers = true;
  return load;
}

IVeskCompMemberLoads* VeskCompMemberLoadClass::memberLoads() const { return FindCompAncestor<IVeskCompMemberLoads>(this); }

// Gathers the side effects of an edit. The rigid data are not updated here: the member is only
// told to do so, and without a member that request is dropped.
void VeskCompMemberLoadClass::Changed(bool calculate, bool rigid) {
  SetModified();
  if (calculate) SetToCalculate();
  if (rigid)
    if (IVeskCompMemberLoads* m = memberLoads()) m->setUpdateRigid(true);
}

QString VeskCompMemberLoadClass::location() const {
  // An empty stored text reads as "0" here. Code that must tell the two apart, such as setUDLoad
  // and PastePropertiesTo, reads loadData.Location itself.
  const QString text = loadData.Location.ToString();
  return text.isEmpty() ? QStringLiteral("0") : text;
}

QString VeskCompMemberLoadClass::userComment() const {
  const QString m = magnitude();
  // The counterpart of BeforeComment: "5 'roof" gives "roof", and the apostrophe belongs to
  // neither part.
  const qsizetype q = m.indexOf(QLatin1Char('\''));
  return q < 0 ? QString() : m.mid(q + 1);
}

double VeskCompMemberLoadClass::loadAngle() const {
  // The angle is an expression in which PCH is the member's pitch: on a member pitched at 30
  // degrees the text "PCH" gives 30. All other variables are 0, and so is PCH without a member.
  VariablesArray values{};
  if (const IVeskCompMemberLoads* m = memberLoads()) values[PCH] = m->loadsPitch();
  ParseresultRec result;
  // A text that yields no value counts as angle 0, as does a result that is infinite or not a
  // number.
  if (ParseExpression(loadAngleStr(), values, result, false) < 1) return 0;
  const double v = ExpressionTokenValue(1, result);
  return std::isfinite(v) ? v : 0;
}

void VeskCompMemberLoadClass::setGlobalOffset(const TPoint3D& value) {
  // An offset within 1e-6 of the stored one is no change. A real one needs a calculation but
  // leaves the rigid data alone.
  if (Distance3D(value, offsetData.GlobalOffset) <= 1e-6) return;
  offsetData.GlobalOffset = value;
  Changed(true, false);
}

void VeskCompMemberLoadClass::setEndOffset(const TPoint3D& value) {
  if (Distance3D(value, offsetData.EndOffset) <= 1e-6) return;
  offsetData.EndOffset = value;
  Changed(true, false);
}

// ---- questions ----

bool VeskCompMemberLoadClass::isLoadCaseADMS() const {
  return comp_member_load::IsOneOf(loadCase(), {"A", "D", "M", "S"});
}
bool VeskCompMemberLoadClass::isLoadCaseDMS() const { return comp_member_load::IsOneOf(loadCase(), {"D", "M", "S"}); }
bool VeskCompMemberLoadClass::isLoadCaseD() const { return comp_member_load::IsOneOf(loadCase(), {"D"}); }
bool VeskCompMemberLoadClass::isLoadTypePAM() const { return comp_member_load::IsOneOf(loadType(), {"P", "A", "M"}); }
bool VeskCompMemberLoadClass::isLoadTypePA() const { return comp_member_load::IsOneOf(loadType(), {"P", "A"}); }
bool VeskCompMemberLoadClass::isLoadTypeM() const { return comp_member_load::IsOneOf(loadType(), {"M"}); }
bool VeskCompMemberLoadClass::isLoadTypeUS() const { return comp_member_load::IsOneOf(loadType(), {"U", "S"}); }

bool VeskCompMemberLoadClass::hasReaction() const {
  // The markers are found anywhere in the magnitude and in either case. "A>" is not among them;
  // hasAxialReaction answers for that one.
  const QString m = magnitude().toUpper();
  return m.contains(QStringLiteral("R>")) || m.contains(QStringLiteral("M>"));
}

bool VeskCompMemberLoadClass::hasAxialReaction() const { return magnitude().toUpper().contains(QStringLiteral("A>")); }

bool VeskCompMemberLoadClass::needVeskLoad() const { return p_UDLoad && p_UDLoad->isImported(); }

bool VeskCompMemberLoadClass::usesWindVariable() const {
  // The texts searched are the case magnitudes of the linked list, not the load's own magnitude,
  // so a load without a list answers false.
  if (!p_UDLoad) return false;
  for (int i = 1; i <= p_UDLoad->numberOfUDLoadCases(); ++i)
    if (p_UDLoad->GetUDLoadCase(i)->magnitude().contains(QStringLiteral("WIND"), Qt::CaseInsensitive)) return true;
  return false;
}

bool VeskCompMemberLoadClass::CanMergeWidth(const VeskCompMemberLoadClass& o) const {
  const auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
  // Magnitude and distributed-load list are not compared, so loads differing only in these can
  // still merge. Locations are compared as text: "0" and "0.0" differ, while an empty location
  // matches "0" because location() returns that for it.
  return frameLoadLocation() == fllt_Normal && o.frameLoadLocation() == fllt_Normal && same(loadCase(), o.loadCase()) &&
         same(loadType(), o.loadType()) && same(location(), o.location()) && frameLoadType() == o.frameLoadType() &&
         same(loadAngleStr(), o.loadAngleStr());
}

bool VeskCompMemberLoadClass::ValidateDMSLocation() const {
  if (!isLoadCaseDMS()) return true;
  QString text = location();
  // Braces become blanks so that a list splits into plain terms: "{0 3}" gives 0 and 3, and the 3
  // makes the location invalid, whereas "{0 1200}" passes.
  text.replace(QLatin1Char('{'), QLatin1Char(' ')).replace(QLatin1Char('}'), QLatin1Char(' '));
  for (const QString& term : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const int v = StrToIntOrZero(term);
    if (v >= 1 && v <= 9) return false;
  }
  return true;
}

bool VeskCompMemberLoadClass::VariableUsed(Variables code, bool& applied) const {
  // Filled before the early returns, so the caller learns whether the load applies even when the
  // answer is false.
  applied = toApply();
  const int c = int(code);
  if (c < 0 || c >= VariableCount) return false;
  const QString name = FormulaVariableTable[size_t(c)].Name.toString().toUpper();
  // Each text contains the empty string, so without this test a variable without a name would
  // count as used by every load.
  if (name.isEmpty()) return false;
  using comp_member_load::BeforeComment;
  // Comments are cut off first: a variable named only after the apostrophe is not used.
  return BeforeComment(magnitude().toUpper()).contains(name) ||
         BeforeComment(loadData.Location.ToString().toUpper()).contains(name);
}

// ---- distributed-load list and multipliers ----

void VeskCompMemberLoadClass::setUDLoad(VeskCompMemberUDLoadClass* value) {
  if (value == p_UDLoad) return;
  // The note in the location changes only when one list replaces another or is taken away. The
  // first list a load gets leaves the text as it is.
  if (p_UDLoad) {
    using comp_member_load::kDerivedNote;
    // With a plain "0", switching to an imported list gives "0 'Derived from VeskLoad", and
    // switching back gives "0" again. With "0 'north" the note joins the existing comment after a
    // blank, and "0 'north" remains when it is removed.
    QString loc = loadData.Location.ToString();
    const bool wasImported = p_UDLoad->isImported();
    const bool isImported = value && value->isImported();
    if (!wasImported && isImported) {
      // A load mark's list loads the whole span unless a location is given:
      // the note is a comment after it, never the location itself.
      if (isLoadTypeUS() && comp_member_load::BeforeComment(loc).trimmed().isEmpty()) loc = QStringLiteral("0") + loc;
      if (!loc.contains(kDerivedNote))
        loc += (loc.contains(QLatin1Char('\'')) ? QStringLiteral(" ") : QStringLiteral(" '")) + kDerivedNote;
    } else if (wasImported && !isImported) {
      loc.remove(kDerivedNote);
      // An apostrophe left at the very end would open an empty comment, so it goes too; one
      // followed by the user's own words stays.
      const qsizetype q = loc.indexOf(QLatin1Char('\''));
      if (q >= 0 && q == loc.size() - 1) loc = loc.left(q);
      while (loc.endsWith(QLatin1Char(' '))) loc.chop(1);
    }
    loadData.Location.Assign(loc);
  }
  // UDLVarible is not touched here; it takes the new list's name when StoreUDLName next runs.
  p_UDLoad = value;
  SetModified();
  SetToCalculate();
}

// The linked list's current name wins over the stored one, so a renamed list shows at once.
QString VeskCompMemberLoadClass::UDLoadName() const { return p_UDLoad ? p_UDLoad->name() : UDLVarible(); }

// Links by name without marking the load modified and without touching the location note, unlike
// setUDLoad. "USER" means the load's own list, whatever the member's lists are called.
void VeskCompMemberLoadClass::RelinkUDLoad(const QString& name) {
  const IVeskCompMemberLoads* m = memberLoads();
  if (name.compare(QStringLiteral("USER"), Qt::CaseInsensitive) == 0)
    p_UDLoad = p_UserUDLoad.get();
  else
    p_UDLoad = m ? m->GetMemberUDLoadByName(name) : nullptr;
  // A list the member no longer has keeps its name, so that the calculation
  // names the list it misses.
  if (!p_UDLoad) VeskStoreText(loadData.UDLVarible, name);
}

namespace comp_member_load {

// What every default multiplier answers.
const VeskCompCombinationMultipliersClass& DefaultMultipliers() {
  // One shared object without a parent, made on first use. It is const because a change to it
  // would show in every load still on defaults.
  static const VeskCompCombinationMultipliersClass multipliers(nullptr);
  return multipliers;
}

}  // namespace comp_member_load

const VeskCompCombinationMultipliersListClass& VeskCompMemberLoadClass::Multipliers() const {
  // Turns the flag into real objects on first access. This happens in a const method because it
  // does not change what the load answers, only how it is held.
  if (p_DefaultMultipliers) {
    auto* self = const_cast<VeskCompMemberLoadClass*>(this);
    // Cleared before the loop because CreateAndAddCombinationMultipliers calls back here while the
    // flag is set; the two would otherwise call each other without end.
    self->p_DefaultMultipliers = false;
    for (int i = 1; i <= kLoadCombinationCount; ++i) self->CreateAndAddCombinationMultipliers();
  }
  return p_Multipliers;
}

void VeskCompMemberLoadClass::DropDefaultMultipliers() {
  // The reverse of Multipliers(): a full set that equals the defaults shrinks back to the flag. A
  // set of any other size is kept, since the flag can only stand for a full one.
  if (p_Multipliers.count() != kLoadCombinationCount) return;
  const VeskCompCombinationMultipliersSaveDataType& d = comp_member_load::DefaultMultipliers().multipliersData;
  // A single difference in X, Y or the object state keeps the whole set.
  for (const auto& m : p_Multipliers)
    // Bit for bit: what a snapshot wrote, it writes again.
    if (std::memcmp(&m->multipliersData.MultiplierX, &d.MultiplierX, sizeof(double)) != 0 ||
        std::memcmp(&m->multipliersData.MultiplierY, &d.MultiplierY, sizeof(double)) != 0 ||
        !HasNewObjectState(m->saveData, comp_member_load::DefaultMultipliers().saveData))
      return;
  // This destroys the objects, so pointers obtained earlier from GetCombinationMultipliers are no
  // longer valid.
  p_Multipliers.Clear();
  p_DefaultMultipliers = true;
}

VeskCompCombinationMultipliersClass* VeskCompMemberLoadClass::GetCombinationMultipliers(int i) const {
  if (i < 1 || i > numberOfCombinationMultipliers()) return nullptr;
  // The caller may change what it gets, so a load on defaults has to build its whole set here.
  // CombinationMultiplier reads a value without that cost.
  return Multipliers().GetItem(i);
}

double VeskCompMemberLoadClass::CombinationMultiplier(int i, LoadAxisTypeSet axis) const {
  // An index outside the list answers 1, which leaves the load unscaled.
  if (i < 1 || i > numberOfCombinationMultipliers()) return 1;
  return (p_DefaultMultipliers ? comp_member_load::DefaultMultipliers() : *p_Multipliers.GetItem(i)).GetMultiplier(axis);
}

void VeskCompMemberLoadClass::SetCombinationMultiplier(int i, LoadAxisTypeSet axis, double value) {
  // Setting a default value on a load still on defaults must not build the set. Any other value
  // builds all of them and then changes the one asked for; an index outside the list is ignored.
  if (p_DefaultMultipliers && std::fabs(value - comp_member_load::DefaultMultipliers().GetMultiplier(axis)) <= 1e-6)
    return;
  if (VeskCompCombinationMultipliersClass* m = GetCombinationMultipliers(i)) m->SetMultiplier(axis, value);
}

VeskCompCombinationMultipliersClass* VeskCompMemberLoadClass::CreateAndAddCombinationMultipliers() {
  // The defaults have to exist before another is added, or the new one would become number 1.
  // Called on a load still on defaults, this leaves kLoadCombinationCount + 1 multipliers.
  if (p_DefaultMultipliers) Multipliers();
  auto* m = p_Multipliers.Add(std::make_unique<VeskCompCombinationMultipliersClass>(this));
  m->setNumber(p_Multipliers.count());
  return m;
}

void VeskCompMemberLoadClass::AdjustNumberOfLoadCombinations() {
  // A short set is filled up and a longer one is not cut. With the flag set nothing is missing, so
  // nothing is built.
  if (!p_DefaultMultipliers)
    while (p_Multipliers.count() < kLoadCombinationCount) CreateAndAddCombinationMultipliers();
  if (p_UserUDLoad) p_UserUDLoad->AdjustNumberOfLoadCombinations();
}

void VeskCompMemberLoadClass::SetDefaultEndOffset(bool axial) {
  const IVeskCompMemberLoads* m = memberLoads();
  if (!m) return;
  // Axial wins over the column test, so an axial load gets (0, 1, 0) on either kind of member. The
  // offset is written directly, without marking the load modified.
  offsetData.EndOffset = axial ? TPoint3D{0, 1, 0} : m->loadsOnColumn() ? TPoint3D{0, 0, 1} : TPoint3D{-1, 0, 0};
}

void VeskCompMemberLoadClass::StoreUDLName(VeskCompMemberLoadClass* target) const {
  // Passes on the name, not the link: the target's p_UDLoad stays until FixUp or RelinkUDLoad
  // looks the name up among its own member's lists. With the load itself as target it refreshes
  // the stored name.
  target->loadData.UDLVarible.Assign(p_UDLoad ? p_UDLoad->name() : UDLVarible());
}

// Leaves out the magnitude, the location and the multipliers, which PastePropertiesTo adds.
void VeskCompMemberLoadClass::PasteBasicPropertiesTo(VeskCompMemberLoadClass* t) {
  if (!t || t == this) return;
  StoreUDLName(t);
  t->setLoadCase(loadCase());
  t->setLoadType(loadType());
  t->setUserUDL(userUDL());
  t->setLoadAxis(loadAxis());
  t->setLoadHeightType(loadHeightType());
  t->setLocationAdj(locationAdj());
  t->setFrameLoadType(frameLoadType());
  t->setFrameLoadLocation(frameLoadLocation());
  t->setSourceLoadName(sourceLoadName());
  t->setLocationY(locationY());
  t->setToApply(toApply());
  t->setLocalLoad(localLoad());
  t->setLocationAlong(locationAlong());
  t->setIsColumnSW(isColumnSW());
  t->setLoadAngleStr(loadAngleStr());
  t->setEndOffsets(endOffsets());
  t->setHOffsetType(HOffsetType());
  t->setVOffsetType(VOffsetType());
  t->setGlobalOffset(globalOffset());
  t->setEndOffset(endOffset());
  // Each load owns its user list, so the contents are copied and the target keeps its own object.
  if (p_UserUDLoad && t->p_UserUDLoad) p_UserUDLoad->PastePropertiesTo(t->p_UserUDLoad.get(), true);
}

void VeskCompMemberLoadClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompMemberLoadClass*>(target);
  if (!t || t == this) return;
  PasteBasicPropertiesTo(t);
  // The stored texts are copied rather than location(), so an empty location stays empty instead
  // of turning into "0".
  t->setMagnitude(loadData.Magnitude.ToString());
  t->setLocation(loadData.Location.ToString());
  // Default multipliers onto default multipliers change nothing.
  if (p_DefaultMultipliers && t->p_DefaultMultipliers) return;
  // At least one side has real multipliers now, so both are built and copied pair by pair. The
  // second reference is the target's live list and grows as the loop adds to it; multipliers
  // beyond the source's count are left alone.
  const VeskCompCombinationMultipliersListClass& from = Multipliers();
  const VeskCompCombinationMultipliersListClass& to = t->Multipliers();
  for (int i = 1; i <= from.count(); ++i) {
    while (to.count() < i) t->CreateAndAddCombinationMultipliers();
    from.GetItem(i)->PastePropertiesTo(to.GetItem(i), copyName);
  }
}

void VeskCompMemberLoadClass::SetPropertiesFromRecord(const TBeamLoads& r) {
  // The caller's setting is put back at the end, so a return added in between would leave
  // modifySelf switched off.
  const bool self = modifySelf();
  setModifySelf(false);
  loadData.LoadCase.Assign(r.LR_LCase);
  loadData.LoadType.Assign(r.LR_LType);
  // Only the name is taken over; p_UDLoad keeps its former link until FixUp or RelinkUDLoad
  // resolves it.
  loadData.UDLVarible.Assign(r.LR_UDLVarible);
  loadData.UserUDL.Assign(r.LR_UserUDL);
  loadData.Magnitude.Assign(r.LR_Magnitude);
  loadData.Location.Assign(r.LR_Locs);
  loadData.LocationY.Assign(r.LR_LocsY);
  loadData.ToApply = r.LR_Calculate;
  loadData.EndOffsets.Assign(r.LR_EndOffsets);
  // The offset words of the Y location; the last one found counts.
  const QString y = r.LR_LocsY;
  // The position of a word is cast to the enum value below, so both arrays must keep the order of
  // HOffsetTypeSet and VOffsetTypeSet.
  const char* const hWords[] = {"Centroids", "Front", "Back"};
  const char* const vWords[] = {"Centroids", "Flush", "Bearing"};
  int h = -1, v = -1;
  // "Centroids" is in both arrays, so it can set both indexes until a later word replaces one:
  // "Front Centroids" takes h from 0 to 1 and leaves v at 0.
  for (int i = 0; i < 3; ++i) {
    if (y.contains(QLatin1String(hWords[i]), Qt::CaseInsensitive)) h = i;
    if (y.contains(QLatin1String(vWords[i]), Qt::CaseInsensitive)) v = i;
  }
  if (h >= 0) loadData.HOffsetType = HOffsetTypeSet(h);
  if (v >= 0) loadData.VOffsetType = VOffsetTypeSet(v);
  if (h >= 0 && v >= 0) {
    // The point is read from behind the two words: h = 1 and v = 2 search for "Front Bearing "
    // with its closing blank. If the words stand apart or in the other order, the global offset
    // stays as it was.
    const QString words = QLatin1String(hWords[h]) + QLatin1Char(' ') + QLatin1String(vWords[v]) + QLatin1Char(' ');
    const qsizetype at = y.indexOf(words, 0, Qt::CaseInsensitive);
    if (at >= 0) offsetData.GlobalOffset = StrToPoint3D(y.mid(at + words.size()));
  }
  offsetData.EndOffset = StrToPoint3D(r.LR_EndOffsets);
  // A zero offset is replaced by the one SetDefaultEndOffset gives a load that is neither axial
  // nor on a column.
  if (SamePoint3D(offsetData.EndOffset, TPoint3D{0, 0, 0}, 1e-9))
    offsetData.EndOffset = TPoint3D{-1, 0, 0};
  if (!p_UserUDLoad) p_UserUDLoad = VeskCompMemberUDLoadClass::CreateMemberUDLoad(this);
  p_UserUDLoad->UpdateLoadCasesMagnitudeFromString(r.LR_UserUDL);
  setModifySelf(self);
}

bool VeskCompMemberLoadClass::GethasChanged() const {
  if (VeskObjectClass::hasChanged()) return true;
  // The user list counts only while it is the linked one; edits to an unused list do not make the
  // load changed.
  if (p_UDLoad && p_UDLoad == p_UserUDLoad.get() && p_UserUDLoad->hasChanged()) return true;
  const VeskCompMemberLoadData& d = loadData;
  // Both (0, 0, 1) and (-1, 0, 0) count as unchanged, since the default depends on whether the
  // load lies on a column.
  const TPoint3D e = offsetData.EndOffset;
  return loadCase().compare(QStringLiteral("A"), Qt::CaseInsensitive) != 0 ||
         loadType().compare(QStringLiteral("U"), Qt::CaseInsensitive) != 0 || UDLVarible() != QStringLiteral("NONE") ||
         !d.UserUDL.IsEmpty() || !d.Magnitude.IsEmpty() || !d.Location.IsEmpty() || d.LoadHeightType != lht_Top ||
         d.LocationAdj != 0 || !d.LocationY.IsEmpty() || !d.ToApply || d.LocalLoad || !d.LocationAlong ||
         d.IsColumnSW || loadAngleStr() != QStringLiteral("0") || !d.EndOffsets.IsEmpty() ||
         d.HOffsetType != ho_Centroids || d.VOffsetType != vo_Bearing ||
         !SamePoint3D(offsetData.GlobalOffset, TPoint3D{0, 0, 0}, 1e-4) ||
         (!SamePoint3D(e, TPoint3D{0, 0, 1}, 1e-4) && !SamePoint3D(e, TPoint3D{-1, 0, 0}, 1e-4)) ||
         d.LoadAxis != lat_XAxis || d.FrameLoadType != flt_None || d.FrameLoadLocation != fllt_Normal ||
         !d.SourceLoadName.IsEmpty();
}

// ---- persistence ----

void VeskCompMemberLoadClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // An empty list with the flag off means that nothing has been read yet, so RestoreObject numbers
  // the first multiplier 1 instead of adding it after a built default set. FixUp sets the flag
  // again if the list is still empty.
  p_Multipliers.Clear();
  p_DefaultMultipliers = false;
}

void VeskCompMemberLoadClass::FixUp() {
  VeskObjectClass::FixUp();
  // The list must exist before the linking below, because "USER" links to it.
  if (!p_UserUDLoad) {
    const bool self = modifySelf();
    setModifySelf(false);
    p_UserUDLoad = VeskCompMemberUDLoadClass::CreateMemberUDLoad(this);
    p_UserUDLoad->setName(QStringLiteral("USER"));
    p_UserUDLoad->setDescription(QStringLiteral("User defined UDL"));
    setModifySelf(self);
  }
  p_UserUDLoad->FixUp();
  // A name the member does not know gives no link, but UDLVarible keeps it, so UDLoadName still
  // returns it.
  const IVeskCompMemberLoads* m = memberLoads();
  if (!m)
    p_UDLoad = nullptr;
  else if (UDLVarible().compare(QStringLiteral("USER"), Qt::CaseInsensitive) == 0)
    p_UDLoad = p_UserUDLoad.get();
  else
    p_UDLoad = m->GetMemberUDLoadByName(UDLVarible());
  // A file's load without multipliers holds the default ones.
  if (p_Multipliers.count() == 0) p_DefaultMultipliers = true;
  // Must follow the flag's setting above: an empty set then stays a mere flag, while a partly read
  // one is filled up.
  AdjustNumberOfLoadCombinations();
}

void VeskCompMemberLoadClass::StoreSaveData() {
  VeskObjectClass::StoreSaveData();
  // SaveIt writes loadData as it stands, so a changed or renamed list reaches the stream only once
  // its name is stored here.
  StoreUDLName(this);
}

void VeskCompMemberLoadClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  VeskCompMemberLoadSaveDataType record;
  ToSaveRecord(loadData, record);
  WriteSaveRecord(stream, record);
  WriteSaveRecord(stream, offsetData);
}

void VeskCompMemberLoadClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  // The order mirrors SaveIt: base part, load record, offset record.
  VeskCompMemberLoadSaveDataType record;
  ReadSaveRecord(stream, record, "VeskCompMemberLoadClass");
  FromSaveRecord(record, loadData);
  ReadSaveRecord(stream, offsetData, "VeskCompMemberLoadClass");
  DropDefaultMultipliers();
}

void VeskCompMemberLoadClass::SaveItObjects(VeskMemoryStream& stream) {
  if (p_DefaultMultipliers) {
    // Written as the default multipliers the load would have made, from one
    // of static storage, so that two snapshots of one load are the same bytes.
    static VeskCompCombinationMultipliersClass multipliers(nullptr);
    // Writes as many multipliers as a built set has, so the stream's layout does not depend on
    // whether the load holds objects or only the flag.
    for (int i = 1; i <= kLoadCombinationCount; ++i) multipliers.SaveIt(stream);
  }
  // Empty while the flag is set, so the multipliers are written once in either case.
  for (const auto& m : p_Multipliers) m->SaveIt(stream);
  if (p_UserUDLoad) p_UserUDLoad->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompMemberLoadClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // The name goes out as an attribute, so it has to follow the linked list before the record is
  // made.
  StoreUDLName(this);
  // The table writes in its order; the three kept beside it follow.
  VeskCompMemberLoadSaveDataType record;
  ToSaveRecord(loadData, record);
  VeskCompMemberLoadSaveDataTypeFields().SaveAttributes(&record, attributes);
  // Written whenever it is not the default "1": a blank one read back as
  // missing would become a load of 1.
  if (loadData.Magnitude.ToString() != QLatin1String("1"))
    attributes.AddText(QStringLiteral("Magnitude"), loadData.Magnitude.ToString());
  if (!SamePoint3D(offsetData.GlobalOffset, TPoint3D{0, 0, 0}, 1e-4))
    attributes.Add(QStringLiteral("GlobalOffset"), Point3DToStr(offsetData.GlobalOffset));
  const TPoint3D e = offsetData.EndOffset;
  if (!SamePoint3D(e, TPoint3D{0, 0, 1}, 1e-4) && !SamePoint3D(e, TPoint3D{-1, 0, 0}, 1e-4))
    attributes.Add(QStringLiteral("EndOffset"), Point3DToStr(e));
  if (loadData.InputIndex > 0) attributes.AddInteger(QStringLiteral("InputIndex"), loadData.InputIndex);
}

void VeskCompMemberLoadClass::RestoreAttribute(const QString& name, const QString& value) {
  // The names handled one by one come first, then the field table, then the base class.
  // "Calculate" and "Axis" are read as further names of ToApply and LoadAxis.
  const VeskFieldTable& fields = VeskCompMemberLoadDataReaders();
  if (VeskSameText(name, u"Magnitude"))
    loadData.Magnitude.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"Calculate"))
    fields.RestoreAttribute(&loadData, QStringLiteral("ToApply"), value);
  else if (VeskSameText(name, u"Axis"))
    fields.RestoreAttribute(&loadData, QStringLiteral("LoadAxis"), value);
  else if (VeskSameText(name, u"GlobalOffset"))
    offsetData.GlobalOffset = StrToPoint3D(value);
  else if (VeskSameText(name, u"EndOffset"))
    offsetData.EndOffset = StrToPoint3D(value);
  else if (VeskSameText(name, u"InputIndex"))
    loadData.InputIndex = XMLTextToInteger(value);
  else if (!fields.RestoreAttribute(&loadData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

void VeskCompMemberLoadClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  const int last = loadData.LastAppliedLoadCombination;
  bool changed = false;
  // Multipliers beyond the last applied combination neither cause saving nor get saved. One
  // changed multiplier writes all up to that limit, because RestoreObject numbers them by arrival:
  // with a limit of 8 and only the fifth changed, 1 to 8 are written.
  for (int i = 1; i <= p_Multipliers.count() && i <= last; ++i) changed = changed || p_Multipliers.GetItem(i)->hasChanged();
  if (hasAnyReaction() && changed) {
    if (progress) progress->setCaption(QStringLiteral("Saving load combination reaction Multipliers"));
    for (int i = 1; i <= p_Multipliers.count() && i <= last; ++i) p_Multipliers.GetItem(i)->SaveToXML(writer);
  }
  // A user list that is not linked is left out of the XML; FixUp makes a new one when the load is
  // read.
  if (p_UserUDLoad && p_UDLoad == p_UserUDLoad.get()) p_UserUDLoad->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskCompMemberLoadClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskCompCombinationMultipliersClass::StaticClassInfo())) {
    // A load still on defaults builds them first, and the child is added after them.
    if (p_DefaultMultipliers) Multipliers();
    child->setParent(this);
    auto* m = p_Multipliers.Add(TakeAs<VeskCompCombinationMultipliersClass>(child));
    m->setNumber(p_Multipliers.count());
    return;
  }
  if (child && child->IsA(VeskCompMemberUDLoadClass::StaticClassInfo())) {
    child->setParent(this);
    // The assignment below destroys the old user list, so a link to it has to be dropped first.
    // FixUp links the new one by name.
    if (p_UDLoad == p_UserUDLoad.get()) p_UDLoad = nullptr;
    p_UserUDLoad = TakeAs<VeskCompMemberUDLoadClass>(child);
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}
