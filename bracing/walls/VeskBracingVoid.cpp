/*
 * Keeps the placement, outline, checks and library relinking of a void on a wall. The setters
 * write voidData and mark the object changed, while the outline methods read the wall's bottom and
 * top lines on each call, so validation and the overlap test follow a sloping wall. Library types
 * and fasteners are held twice, as links for use and as names for storage: FixUp turns names into
 * links, and StoreSaveData writes the linked names back. A name that finds no link is recorded in
 * p_MissingData, from where UpdateMissingVoidData can relink it later. FixUp has to run after the
 * stored names are in place and the void has its model as an ancestor, since the library is
 * reached through the parent chain.
 */
#include "VeskBracingVoid.h"

#include <algorithm>

#include "BracingLibraryLink.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingCommonVoid.h"
#include "VeskBracingFastener.h"
#include "VeskBracingModelInterface.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallOpening.h"
#include "VeskInterfaceCast.h"
#include "VeskLegacyIniFile.h"
#include "VeskLine.h"
#include "VeskOwnedChildren.h"
#include "VeskStoreValue.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskBracingVoidClass, VeskSelectableObjectClass)

VESK_LEVEL_SNAPSHOT(VeskBracingVoidClass, VeskSelectableObjectClass, voidData)

namespace {

// The text is a function-local static, so the returned reference stays valid after the call.
const QString& NotDefined() {
  static const QString text = QStringLiteral("not defined");
  return text;
}

QString OrDefault(const QString& name, const QString& fallback) { return name.isEmpty() ? fallback : name; }

}  // namespace

// p_MissingData is made here with this void as its parent, and the other methods use it without a
// null test, so it must stay set for the whole life of the object.
VeskBracingVoidClass::VeskBracingVoidClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent), p_MissingData(std::make_unique<VoidDataSetClass>(this)) {}

// Null when the parent is not a wall. Callers test for that and fall back to 0 or skip the wall's
// limits.
VeskBracingWallDataClass* VeskBracingVoidClass::wall() const {
  return dynamic_cast<VeskBracingWallDataClass*>(parent());
}

// Null both when no ancestor is a bracing model and when the model gives no library; callers treat
// the two alike.
const VeskBracingCommonDataCollectionClass* VeskBracingVoidClass::library() const {
  const auto* model = VeskFindAncestorImplementing<IVeskBracingModel>(this);
  return model ? model->bracingLibrary() : nullptr;
}

// The base finds no type, so a class that does not override this has no type after FixUp and gets
// a missing name recorded instead.
VeskBracingCommonVoidClass* VeskBracingVoidClass::FindLibraryType(const VeskBracingCommonDataCollectionClass&,
                                                                const QString&) const {
  return nullptr;
}

// ---- placement ----

void VeskBracingVoidClass::setLength(std::int32_t value) {
  if (VeskStoreValue(voidData.Length, value)) MarkChanged();
}

void VeskBracingVoidClass::setHeight(std::int32_t value) {
  if (VeskStoreValue(voidData.Height, value)) MarkChanged();
}

void VeskBracingVoidClass::setPositionX(std::int32_t value) {
  if (value >= 0 && VeskStoreValue(voidData.PositionX, value)) MarkChanged();
}

// The limit is read at left() and right(), so PositionX and Length must already hold their new
// values when this is called. With wall tops of 2400 and 2100 the limits are 2380 and 2080, and a
// requested 2200 becomes 2080.
void VeskBracingVoidClass::setPositionY(std::int32_t value) {
  if (const VeskBracingWallDataClass* w = wall()) {
    // Kept 20 below the top line at both ends.
    const std::int64_t tl = std::int64_t(w->TopHeightOnDistance(left())) - 20;
    // The subtraction is done in 64 bits so that a top height near the lowest 32-bit value cannot
    // overflow; the clamp below brings the result back into range.
    const std::int64_t tr = std::int64_t(w->TopHeightOnDistance(right())) - 20;
    if (value > tl || value > tr) value = std::int32_t(std::clamp<std::int64_t>(std::min(tl, tr), INT32_MIN, INT32_MAX));
  }
  // Tested after the limit is applied: where the wall is lower than 20 at one end, the limited
  // value is itself negative and the old position stays.
  if (value < 0) return;
  voidData.PositionY = value;
  MarkChanged();
}

// SetModified does nothing while modifySelf() is off, but the redraw and calculate marks are still
// set by the two calls after it.
void VeskBracingVoidClass::MarkChanged() {
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

void VeskBracingVoidClass::setLocked(bool value) {
  if (!VeskStoreValue(voidData.Locked, value)) return;
  SetModified();
  SetToRedraw();
}

// ---- library ----

void VeskBracingVoidClass::setCommonVoid(VeskBracingCommonVoidClass* value) {
  // Setting the same type again returns here, so a name the user has since given the void is not
  // overwritten by the type's name.
  if (p_CommonVoid.get() == value) return;
  p_CommonVoid = value;
  if (value) {
    setName(value->name());
    p_MissingData->setCommonVoidName(QString());
    voidData.CommonVoidName.Assign(value->name());
  } else {
    // Cleared by the user: the name goes too, so no later save brings it back.
    voidData.CommonVoidName.Assign(QString());
    // The forces are zeroed along with the type, so a void without a type does not keep the loads
    // of its former one.
    voidData.TieDownForce = 0;
    voidData.LoadedForce = 0;
  }
  MarkChanged();
}

// Changing the group also replaces the fastener, with the group's item 1 or with null. A caller
// that wants a particular fastener must therefore call setFastener after this, as
// PastePropertiesTo and ReplaceVoidData do.
void VeskBracingVoidClass::setFastenerGroup(VeskBracingFastenerGroupClass* value) {
  if (!bracing_links::Relink(*this, p_FastenerGroup, value)) return;
  if (value) {
    p_MissingData->setFastenerGroupName(QString());
    voidData.FastenerGroupName.Assign(value->name());
    p_Fastener = value->GetFastener(1);
  } else {
    p_Fastener = nullptr;
    voidData.FastenerGroupName.Assign(QString());
  }
  // Written for both branches, after p_Fastener is settled, so the stored name matches the link,
  // or is empty when the group has no first fastener.
  voidData.FastenerName.Assign(p_Fastener ? p_Fastener->name() : QString());
  MarkChanged();
}

void VeskBracingVoidClass::setFastener(VeskBracingFastenerClass* value) {
  if (!bracing_links::Relink(*this, p_Fastener, value)) return;
  if (value) p_MissingData->setFastenerName(QString());
  voidData.FastenerName.Assign(value ? value->name() : QString());
  MarkChanged();
}

BracingVoidTypeSet VeskBracingVoidClass::bracingVoidType() const {
  return p_CommonVoid ? p_CommonVoid->bracingVoidType() : bvt_DiagonalLeft;
}

QString VeskBracingVoidClass::typeString() const { return p_CommonVoid ? p_CommonVoid->typeString() : QString(); }

TColor VeskBracingVoidClass::color() const {
  return p_CommonVoid ? p_CommonVoid->color() : VeskSelectableObjectClass::color();
}

std::int32_t VeskBracingVoidClass::lengthMaximum() const { return p_CommonVoid ? p_CommonVoid->lengthMaximum() : 6000; }
std::int32_t VeskBracingVoidClass::lengthMinimum() const { return p_CommonVoid ? p_CommonVoid->lengthMinimum() : 400; }
std::int32_t VeskBracingVoidClass::lengthIncrement() const {
  return p_CommonVoid ? p_CommonVoid->lengthIncrement() : 100;
}
std::int32_t VeskBracingVoidClass::heightMaximum() const { return p_CommonVoid ? p_CommonVoid->heightMaximum() : 3000; }
std::int32_t VeskBracingVoidClass::heightMinimum() const { return p_CommonVoid ? p_CommonVoid->heightMinimum() : 400; }
std::int32_t VeskBracingVoidClass::heightIncrement() const {
  return p_CommonVoid ? p_CommonVoid->heightIncrement() : 100;
}

// Only a type that is a wall opening and exactly bvt_Door can have a cavity; a panel type fails
// the cast and gives false.
bool VeskBracingVoidClass::hasCavity() const {
  const auto* opening = dynamic_cast<const VeskBracingCommonWallOpeningClass*>(p_CommonVoid.get());
  return opening && opening->bracingVoidType() == bvt_Door && opening->hasCavity();
}

bool VeskBracingVoidClass::leftCavity() const {
  const auto* opening = dynamic_cast<const VeskBracingCommonWallOpeningClass*>(p_CommonVoid.get());
  // hasCavity() has to be tested first: it is true only when the same cast succeeded, which is
  // what makes the use of opening valid here.
  return hasCavity() && opening->leftCavity();
}

// The division drops the odd millimetre: a cavity door 1645 long has a clear part of 822.
std::int32_t VeskBracingVoidClass::openingLength() const { return hasCavity() ? voidData.Length / 2 : voidData.Length; }

// With the cavity on the left, the clear part starts half a length further along. PositionX 1000
// and Length 1640 give 1820; with the cavity on the right it stays at 1000.
std::int32_t VeskBracingVoidClass::openingPositionX() const {
  if (!hasCavity()) return voidData.PositionX;
  return leftCavity() ? VeskSaturatedSum(voidData.PositionX, voidData.Length / 2) : voidData.PositionX;
}

// ---- outline ----

std::int32_t VeskBracingVoidClass::BottomHeightOnDistance(std::int32_t d) const {
  const VeskBracingWallDataClass* w = wall();
  const std::int64_t b = w ? w->BottomHeightOnDistance(d) : 0;
  const std::int64_t r = (spansWallHeight() || b > voidData.PositionY) ? b - voidData.PositionY : voidData.PositionY;
  return r < 0 ? std::int32_t(std::max<std::int64_t>(r, INT32_MIN)) : 0;
}

// The wall's top line cuts the void where it is the lower of the two. With PositionY 300, Height
// 2100 and a wall top of 2200, 2200 is less than 2400, so the result is 1900 instead of 2100. A
// wall top below PositionY gives 0, never a negative height.
std::int32_t VeskBracingVoidClass::TopHeightOnDistance(std::int32_t d) const {
  const VeskBracingWallDataClass* w = wall();
  const std::int64_t t = w ? w->TopHeightOnDistance(d) : 0;
  const std::int64_t r = (spansWallHeight() || t < std::int64_t(voidData.PositionY) + voidData.Height)
                             ? t - voidData.PositionY
                             : voidData.Height;
  return std::int32_t(std::clamp<std::int64_t>(r, 0, INT32_MAX));
}

// ---- checks ----

QString VeskBracingVoidClass::ElementText() const {
  // As the wall's checks name them.
  return (dynamic_cast<const VeskBracingWallOpeningClass*>(this) ? QStringLiteral("Opening number ")
                                                                 : QStringLiteral("Bracing number ")) +
         QString::number(number());
}

// A void without a type has no limits to break and passes. Length gives at most one message, and
// errors may be null when only the result matters.
bool VeskBracingVoidClass::Validate(QStringList* errors) const {
  if (!p_CommonVoid) return true;
  const VeskBracingWallDataClass* w = wall();
  const QString head = QStringLiteral("Wall number ") + QString::number(w ? w->number() : 0) + QStringLiteral(" - ") +
                       ElementText() + QStringLiteral(" ");
  bool valid = true;
  // What is wrong, in words, then the field and its limit.
  auto report = [&](const char* what, const char* rule, std::int32_t limit) {
    valid = false;
    if (!errors) return;
    // The wording is chosen by comparing the argument texts, so calls must pass exactly "Height"
    // and ">= ", with its trailing space, or the message gets the wrong words.
    const bool height = QLatin1String(what) == QLatin1String("Height");
    const bool atLeast = QLatin1String(rule) == QLatin1String(">= ");
    const QString words = height ? (atLeast ? QStringLiteral("is lower") : QStringLiteral("is higher"))
                                 : (atLeast ? QStringLiteral("is shorter") : QStringLiteral("is longer"));
    errors->append(head + words + QStringLiteral(" than its type ") + p_CommonVoid->name() +
                   QStringLiteral(" allows: ") + QLatin1String(what) + QStringLiteral(" should be ") +
                   QLatin1String(rule) + QString::number(limit) + QStringLiteral(" mm"));
  };
  if (voidData.Length < lengthMinimum())
    report("Length", ">= ", lengthMinimum());
  else if (voidData.Length > lengthMaximum())
    report("Length", "<= ", lengthMaximum());
  // A spanning void is measured from its outline at both ends, not from the stored Height. The two
  // tests are independent, so a slope can fail both: ends of 2400 and 3100 against limits of 2700
  // and 3000 give two messages.
  if (spansWallHeight()) {
    const std::int64_t hs = std::int64_t(startTopHeight()) - startBottomHeight();
    const std::int64_t he = std::int64_t(endTopHeight()) - endBottomHeight();
    if (std::min(hs, he) < heightMinimum()) report("Height", ">= ", heightMinimum());
    if (std::max(hs, he) > heightMaximum()) report("Height", "<= ", heightMaximum());
  } else if (voidData.Height < heightMinimum()) {
    report("Height", ">= ", heightMinimum());
  } else if (voidData.Height > heightMaximum()) {
    report("Height", "<= ", heightMaximum());
  }
  return valid;
}

namespace {

// The polygons the overlap test uses: a diagonal's brace strips 40 wide,
// the outline otherwise.
QList<TPointArray> OverlapPolygons(const VeskBracingVoidClass& v) {
  const std::int32_t l = v.left(), r = v.right(), b = v.bottom();
  // Corners are worked out in 64 bits and held within 32 bits only here, so extreme sizes read
  // from a file cannot overflow on the way.
  const auto at = [](std::int64_t x, std::int64_t y) { return TPoint{VeskSaturatedSum(x, 0), VeskSaturatedSum(y, 0)}; };
  const std::int64_t sb = std::int64_t(b) + v.startBottomHeight(), eb = std::int64_t(b) + v.endBottomHeight();
  const std::int64_t st = std::int64_t(b) + v.startTopHeight(), et = std::int64_t(b) + v.endTopHeight();
  // The strip runs from the bottom right to the top left. With l 1000 and r 2200 it covers 2160 to
  // 2200 at the bottom and 1000 to 1040 at the top; rightBrace is its mirror image.
  const TPointArray leftBrace{at(r - 40LL, eb), at(r, eb), at(l + 40LL, st), at(l, st)};
  const TPointArray rightBrace{at(l, sb), at(l + 40LL, sb), at(r, et), at(r - 40LL, et)};
  switch (v.bracingVoidType()) {
    case bvt_DiagonalLeft:
      return {leftBrace};
    case bvt_DiagonalRight:
      return {rightBrace};
    case bvt_DiagonalDouble:
      return {leftBrace, rightBrace};
    default:
      return {TPointArray{at(l, sb), at(r, eb), at(r, et), at(l, st)}};
  }
}

}  // namespace

// Each polygon of one void is tested against each of the other, because a double diagonal has two
// strips. A void of zero length overlaps nothing.
bool VeskBracingVoidClass::VoidOverlapping(const VeskBracingVoidClass& other) const {
  if (voidData.Length == 0 || other.voidData.Length == 0) return false;
  const QList<TPointArray> mine = OverlapPolygons(*this), theirs = OverlapPolygons(other);
  for (const TPointArray& b : theirs)
    for (const TPointArray& a : mine)
      if (PolygonEdgesIntersect(a, b)) return true;
  return false;
}

// Without a wall or a fastener the force is 0, so isValidFastener() then holds only while
// TieDownForce is not above 0.
double VeskBracingVoidClass::fastenerForce() const {
  const VeskBracingWallDataClass* w = wall();
  if (!w || !p_Fastener) return 0;
  return p_Fastener->Capacity(w->fastenerType());
}

// The number is packed in decimal places: void 3 on wall 12 with a label type of 2 gives 3 + 12000
// + 200000 = 212003. Without a wall it is 0.
std::int32_t VeskBracingVoidClass::labelNumber() const {
  const VeskBracingWallDataClass* w = wall();
  return w ? number() + w->number() * 1000 + GetLabelType() * 100000 : 0;
}

// ---- missing names ----

void VeskBracingVoidClass::UpdateCurrentDataSet(VoidDataSetClass& set) const {
  if (p_CommonVoid) set.setCommonVoidName(p_CommonVoid->name());
  if (p_FastenerGroup) set.setFastenerGroupName(p_FastenerGroup->name());
  if (p_Fastener) set.setFastenerName(p_Fastener->name());
}

void VeskBracingVoidClass::UpdateMissingVoidData(const VoidDataSetClass&, const VoidDataSetClass& missingSet,
                                                 VDSTypeSet kind, const VoidDataSetClass& newSet) {
  const VeskBracingCommonDataCollectionClass* lib = library();
  // The void is relinked only when its own missing names equal those of missingSet for this kind,
  // so one replacement can be offered to many voids and touches just the matching ones.
  if (!lib || !p_MissingData->IsSameAs(missingSet, kind)) return;
  if (kind == vds_CommonVoid) {
    if (p_MissingData->commonVoidName().isEmpty() || newSet.commonVoidName().isEmpty()) return;
    // The link is set directly and not through setCommonVoid, which would also rename the void.
    // The stored type name catches up in StoreSaveData.
    p_CommonVoid = FindLibraryType(*lib, newSet.commonVoidName());
    // When the library lacks the new name as well, the missing name stays recorded and the void is
    // not marked modified.
    if (!p_CommonVoid) return;
    p_MissingData->setCommonVoidName(QString());
    SetModified();
  } else if (kind == vds_Fastener) {
    bracing_links::MapMissingFastener(*lib, *p_MissingData, newSet, p_FastenerGroup, p_Fastener, [this] { SetModified(); });
  }
}

// Both voids must lack something of this kind. A part that is not missing in this void must be the
// same linked object in both: two voids lacking the same fastener name match only if their groups
// agree too.
bool VeskBracingVoidClass::HasSameMissingData(const VeskBracingVoidClass& other, VDSTypeSet kind) const {
  const VoidDataSetClass& mine = *p_MissingData;
  const VoidDataSetClass& theirs = *other.p_MissingData;
  if (kind == vds_CommonVoid)
    return mine.IsSetFor(kind) && theirs.IsSetFor(kind) &&
           (!mine.commonVoidName().isEmpty() || p_CommonVoid.get() == other.p_CommonVoid.get()) &&
           mine.IsSameAs(theirs, kind);
  if (kind == vds_Fastener)
    return mine.IsSetFor(kind) && theirs.IsSetFor(kind) &&
           (!mine.fastenerGroupName().isEmpty() || p_FastenerGroup.get() == other.p_FastenerGroup.get()) &&
           (!mine.fastenerName().isEmpty() || p_Fastener.get() == other.p_Fastener.get()) &&
           mine.IsSameAs(theirs, kind);
  return false;
}

bool VeskBracingVoidClass::HasSameDataForReplacement(const VoidDataSetClass& set, VDSTypeSet kind,
                                                     const ReplaceVoidDataRecord& record) const {
  if (kind == vds_CommonVoid)
    return record.ReplaceVoid && p_CommonVoid && p_CommonVoid->name() == set.commonVoidName();
  if (kind != vds_Fastener) return false;
  // The group by its exact name; the fastener without regard to case.
  if (record.ReplaceFastenerGroup) return p_FastenerGroup && p_FastenerGroup->name() == set.fastenerGroupName();
  // Without ReplaceFastenerGroup the group still has to match, since a fastener name is looked up
  // within its group. With ReplaceFastener off as well, the group alone decides.
  if (!p_FastenerGroup || p_FastenerGroup->name() != set.fastenerGroupName()) return false;
  if (!record.ReplaceFastener) return true;
  // A void with no linked fastener matches only a set whose fastener name is empty.
  if (!p_Fastener) return set.fastenerName().isEmpty();
  return p_Fastener->name().compare(set.fastenerName(), Qt::CaseInsensitive) == 0;
}

void VeskBracingVoidClass::ReplaceVoidData(const VoidDataSetClass& set, const VoidDataSetClass& newSet,
                                           VDSTypeSet kind, const ReplaceVoidDataRecord& record) {
  // The match is tested once, before anything changes; after the group is replaced, the void would
  // no longer match the old set.
  if (!HasSameDataForReplacement(set, kind, record)) return;
  const VeskBracingCommonDataCollectionClass* lib = library();
  if (kind == vds_Fastener) {
    if (record.ReplaceFastenerGroup)
      setFastenerGroup(lib ? lib->GetFastenerGroupByName(newSet.fastenerGroupName()) : nullptr);
    // The fastener is looked up in p_FastenerGroup as it stands now, which is the new group if the
    // step above replaced it. This order also keeps the group's first fastener from overwriting
    // the chosen one.
    if (record.ReplaceFastener && p_FastenerGroup)
      setFastener(p_FastenerGroup->GetFastenerByName(newSet.fastenerName()));
  } else if (kind == vds_CommonVoid && record.ReplaceVoid) {
    // A new name the library does not have gives null, which clears the type and its stored name.
    setCommonVoid(lib ? FindLibraryType(*lib, newSet.commonVoidName()) : nullptr);
  }
}

// ---- life cycle ----

void VeskBracingVoidClass::SetInitialData() {
  // Without a linked type the name and sizes stay as they are, so the type must be linked before
  // this call. The fields are written directly, with no change marks.
  if (!p_CommonVoid) return;
  saveData.Name.Assign(p_CommonVoid->name());
  voidData.Length = p_CommonVoid->lengthInitial();
  voidData.Height = p_CommonVoid->heightInitial();
}

void VeskBracingVoidClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  // Keeps the relinking from marking the void as modified, as loading is not an edit. It must be
  // switched on again at the end, or later edits would go unrecorded.
  setModifySelf(false);
  p_CommonVoid = nullptr;
  // A void stored without a type name is looked up by its own name, which setCommonVoid makes
  // equal to the type's.
  if (commonVoidName().isEmpty()) voidData.CommonVoidName.Assign(name());
  if (const VeskBracingCommonDataCollectionClass* lib = library()) p_CommonVoid = FindLibraryType(*lib, commonVoidName());
  // A type name already recorded as missing is kept; otherwise the stored name is recorded, or
  // "not defined" if that is empty.
  if (!p_CommonVoid && !p_MissingData->IsSetFor(vds_CommonVoid))
    p_MissingData->setCommonVoidName(OrDefault(commonVoidName(), NotDefined()));
  FixUpFastener();
  setModifySelf(true);
}

void VeskBracingVoidClass::FixUpFastener() {
  // Outside a model there is no library to judge by, so links and missing names are left
  // untouched. A model without a library goes on, and its group counts as missing.
  if (!VeskFindAncestorImplementing<IVeskBracingModel>(this)) return;
  const VeskBracingCommonDataCollectionClass* lib = library();
  const QString d = DefaultMissingName();
  p_FastenerGroup = lib ? lib->GetFastenerGroupByName(fastenerGroupName()) : nullptr;
  if (p_FastenerGroup) {
    p_MissingData->setFastenerGroupName(QString());
    p_Fastener = p_FastenerGroup->GetFastenerByName(fastenerName());
  } else {
    // A fastener cannot be looked up without its group, so both names are recorded as missing.
    // Names recorded earlier are kept.
    p_Fastener = nullptr;
    if (p_MissingData->fastenerGroupName().isEmpty())
      p_MissingData->setFastenerGroupName(OrDefault(fastenerGroupName(), d));
    if (p_MissingData->fastenerName().isEmpty()) p_MissingData->setFastenerName(OrDefault(fastenerName(), d));
    return;
  }
  if (p_Fastener)
    p_MissingData->setFastenerName(QString());
  else if (p_MissingData->fastenerName().isEmpty())
    p_MissingData->setFastenerName(OrDefault(fastenerName(), d));
}

void VeskBracingVoidClass::StoreSaveData() {
  VeskSelectableObjectClass::StoreSaveData();
  // A name the library lacks is kept, or the next save would lose it; the
  // setters clear the names the user clears. Void labels are not linked
  // yet: the stored label name stands.
  if (p_FastenerGroup) {
    voidData.FastenerGroupName.Assign(p_FastenerGroup->name());
    voidData.FastenerName.Assign(p_Fastener ? p_Fastener->name() : QString());
  }
  if (p_CommonVoid) voidData.CommonVoidName.Assign(p_CommonVoid->name());
}

void VeskBracingVoidClass::SetModified() {
  // While FixUp has modifySelf off, neither the void nor the objects that refer to it are marked.
  if (!modifySelf()) return;
  VeskSelectableObjectClass::SetModified();
  // The framing around an opening follows it.
  if (!isBracing())
    for (int i = 1; i <= numberOfReferences(); ++i) GetReference(i)->SetToCalculate();
  SetToCalculate();
}

// ---- persistence ----

void VeskBracingVoidClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
}

void VeskBracingVoidClass::SaveItObjects(VeskMemoryStream& stream) {
  // The missing data goes ahead of the base class's objects; this order is part of the stream's
  // layout, so reading has to follow it.
  p_MissingData->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void VeskBracingVoidClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("SaveNumber"), saveNumber());
  VeskBracingVoidSaveDataTypeFields().SaveAttributes(&voidData, attributes);
}

void VeskBracingVoidClass::RestoreAttribute(const QString& name, const QString& value) {
  // The void's own field table is tried first, and names it does not know, such as SaveNumber, go
  // on to the base class.
  if (!VeskBracingVoidSaveDataTypeFields().RestoreAttribute(&voidData, name, value))
    VeskSelectableObjectClass::RestoreAttribute(name, value);
}

void VeskBracingVoidClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VoidDataSetClass::StaticClassInfo())) {
    // The restored set replaces the one made by the constructor, so it needs this void as its
    // parent before it is taken over.
    child->setParent(this);
    p_MissingData = TakeAs<VoidDataSetClass>(child);
    return;
  }
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}

void VeskBracingVoidClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingVoidClass*>(target);
  // The base class's properties have been pasted by now, even when the target is not a void.
  if (!to || to == this) return;
  // The order matters: length and X come before Y, whose limit is read at both ends of the void,
  // and the group comes before the fastener, which it resets. The target's own wall limits Y, so
  // the pasted height position can be lower than the source's.
  to->setLength(length());
  to->setHeight(height());
  to->setPositionX(positionX());
  to->setPositionY(positionY());
  to->setCommonVoid(commonVoid());
  to->setFastenerGroup(fastenerGroup());
  to->setFastener(fastener());
  to->voidData.VoidLabelName = voidData.VoidLabelName;
}

void VeskBracingVoidClass::LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) {
  VeskSelectableObjectClass::LoadFromIniFile(iniFile, prefix);
  // With the prefix "W" and number 3 the section is "W3WallVoidClass", so the number must be set
  // before loading.
  const QString s = prefix + QString::number(number()) + QStringLiteral("WallVoidClass");
  // The fields are written directly, so the setters' limits on the position do not apply and
  // nothing is marked changed.
  voidData.Length = iniFile.ReadInteger(s, QStringLiteral("Length"), 1);
  voidData.Height = iniFile.ReadInteger(s, QStringLiteral("Height"), 1);
  voidData.PositionX = iniFile.ReadInteger(s, QStringLiteral("PositionX"), 1);
  voidData.PositionY = iniFile.ReadInteger(s, QStringLiteral("PositionY"), 1);
  voidData.FastenerGroupName.Assign(QString::number(iniFile.ReadInteger(s, QStringLiteral("FastenerGroupIndex"), 0)));
  voidData.FastenerName.Assign(QString::number(iniFile.ReadInteger(s, QStringLiteral("FastenerIndex"), 0)));
}
