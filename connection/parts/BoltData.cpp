/*
 * Ties a joint's bolts to a group, bolt and length of the library and works out from them
 * capacity, thread position and fit in the grip. The three links form a chain, each looked up in
 * the one before. Changed links have their names written into boltData, and FixUp goes the other
 * way, from stored names back to links; names not found are kept aside for later repair. The
 * library bolt is shared, so its length is set before its shaft and thread are read. A separate
 * copy serves the drawing.
 */
#include "BoltData.h"

#include <algorithm>
#include <cmath>

#include "CapPlateBoltBottomData.h"
#include "CapPlateBoltTopData.h"
#include "VeskBoltCollection.h"
#include "VeskInputCheck.h"
#include "VeskJobModelServices.h"
#include "VeskJointPartInterfaces.h"
#include "VeskMessageDialogs.h"
#include "VeskXMLWriter.h"
#include "ZoziRuvururSystemData.h"

VESK_CLASS_IMPL(BoltDataClass, VeskObjectClass)
VESK_CLASS_IMPL(BoltTopDataClass, BoltDataClass)
VESK_CLASS_IMPL(BoltBottomDataClass, BoltDataClass)
VESK_CLASS_IMPL(CapPlateBoltTopDataClass, BoltTopDataClass)
VESK_CLASS_IMPL(CapPlateBoltBottomDataClass, BoltBottomDataClass)

namespace {
// Input-check codes of the top and the bottom bolts.
constexpr int kTopBoltCheckCode = 40;
constexpr int kBottomBoltCheckCode = 41;

// What the layout loops of the views and elements can take.
constexpr int kMaxBoltsOnCircle = 64;
constexpr int kMaxRowsOrColumns = 50;

// How far a bolt falls short, in whole millimetres up: a bolt 17.7 mm short
// needs 18 more, and one at the limit itself (0 mm to spare) still fails,
// so it reads 1, never "short by 0 mm".
int WholeMillimetresShort(double spare) { return std::max(1, static_cast<int>(std::ceil(std::fabs(spare) - 1e-9))); }

// AS 4100 Cl 9.3.2.1 and 9.3.2.2: capacity factor of a bolt.
constexpr double kBoltPhi = 0.8;

// Both marks are off, so writing a missing name changes neither the set's state nor that of the
// part holding it. Methods that need the part marked call SetModified themselves.
std::unique_ptr<BoltDataSetClass> NewBoltDataSet(VeskObjectClass* parent) {
  auto set = std::make_unique<BoltDataSetClass>(parent);
  set->setModifySelf(false);
  set->setModifyParent(false);
  return set;
}

// A length is named by its size, 65 giving "65", and this same text is stored, compared and shown.
// Null gives an empty text.
QString LengthText(const VeskBoltLengthClass* length) {
  return length ? QString::number(length->size()) : QString();
}
}  // namespace

BoltDataClass::BoltDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent), p_Missing(NewBoltDataSet(this)), p_BoltToDraw(std::make_unique<VeskBoltClass>(this)) {}

BoltDataClass::~BoltDataClass() = default;

BoltTopDataClass::BoltTopDataClass(VeskObjectClass* parent) : BoltDataClass(parent) {
  // Written straight to the record, so no modified mark is set. Classes derived from this one
  // start with the same count.
  boltData.BoltCountType = bct_TwoOutside;
}

BoltBottomDataClass::BoltBottomDataClass(VeskObjectClass* parent) : BoltDataClass(parent) {
  boltData.BoltCountType = bct_TwoOutside;
}

VeskBoltCollectionClass* BoltDataClass::library() const {
  IVeskJobModelServices* job = FindJobModel(this);
  return job ? dynamic_cast<VeskBoltCollectionClass*>(job->boltCollection()) : nullptr;
}

// ---- links ----

void BoltDataClass::RelinkLength(const QString& name) { p_Length = p_Bolt ? p_Bolt->GetClosestLength(name) : nullptr; }

void BoltDataClass::setBoltGroup(VeskBoltGroupClass* group) {
  if (group == p_Group) {
    // The same group again is no new choice, but its values may have been edited, which makes the
    // design stale. The links and names stay.
    if (p_Group && p_Group->modified()) SetToCalculate();
    return;
  }
  p_Group = group;
  if (p_Group) {
    p_Missing->setBoltGroupName(QString());
    // p_Bolt still points into the former group here, so its diameter can steer the choice: coming
    // from a 20 mm bolt, the new group is asked for its closest to 20, then for its default bolt,
    // then for its first.
    VeskBoltClass* next = p_Bolt ? p_Group->GetClosestBolt(p_Bolt->diameter()) : nullptr;
    if (!next) next = p_Group->defaultBolt();
    if (!next && p_Group->numberOfBolts() > 0) next = p_Group->GetBolt(1);
    p_Bolt = next;
  } else {
    p_Bolt = nullptr;
  }
  // Relinking reads the stored length name, so it has to come before StoreSaveData writes the new
  // one over it.
  RelinkLength(storedLengthName());
  StoreSaveData();
  SetModified();
  SetToCalculate();
}

void BoltDataClass::setBolt(VeskBoltClass* bolt) {
  if (bolt == p_Bolt) {
    if (p_Bolt && p_Bolt->modified()) SetToCalculate();
    return;
  }
  p_Bolt = bolt;
  RelinkLength(storedLengthName());
  StoreSaveData();
  SetModified();
  SetToCalculate();
}

void BoltDataClass::setBoltLength(VeskBoltLengthClass* length) {
  if (length == p_Length) {
    if (p_Length && p_Length->modified()) SetToCalculate();
    return;
  }
  p_Length = length;
  StoreSaveData();
  SetModified();
  SetToCalculate();
}

QString BoltDataClass::boltGBLName() const {
  return (p_Group ? p_Group->name() : QString()) + QStringLiteral(", ") + (p_Bolt ? p_Bolt->name() : QString()) +
         QStringLiteral(", ") + LengthText(p_Length);
}

void BoltDataClass::setBoltGBLName(const QString& text) {
  // Takes the form boltGBLName writes. "8.8/S, M20, 65" gives three items, each trimmed and looked
  // up in the link before it; if the group is not found, the bolt and the length become null too.
  // Blank text changes no link.
  const QStringList items = text.split(QLatin1Char(','));
  if (items.size() >= 1 && !text.trimmed().isEmpty()) {
    VeskBoltCollectionClass* bolts = library();
    p_Group = bolts ? bolts->GetBoltGroupByName(items[0].trimmed()) : nullptr;
  }
  if (items.size() >= 2) p_Bolt = p_Group ? p_Group->GetBoltByName(items[1].trimmed()) : nullptr;
  if (items.size() >= 3) p_Length = p_Bolt ? p_Bolt->GetClosestLength(items[2].trimmed()) : nullptr;
  // The stored names follow the links, so a fix-up keeps them.
  StoreSaveData();
  SetToCalculate();
}

QString BoltDataClass::boltBLName() const {
  return (p_Bolt ? p_Bolt->name() : QString()) + QStringLiteral(", ") + LengthText(p_Length);
}

void BoltDataClass::setBoltBLName(const QString& text) {
  const QStringList items = text.split(QLatin1Char(','));
  if (items.size() >= 1 && !text.trimmed().isEmpty())
    p_Bolt = p_Group ? p_Group->GetBoltByName(items[0].trimmed()) : nullptr;
  if (items.size() >= 2) p_Length = p_Bolt ? p_Bolt->GetClosestLength(items[1].trimmed()) : nullptr;
  StoreSaveData();
  SetToCalculate();
}

QString BoltDataClass::boltLengthName() const { return LengthText(p_Length); }

void BoltDataClass::setBoltLengthName(const QString& text) {
  RelinkLength(text);
  StoreSaveData();
  SetToCalculate();
}

// ---- design questions ----

int BoltDataClass::numberOfBolts() const {
  // The count follows BoltCountType alone; NumberOf, rows and columns play no part in it. A value
  // outside the listed kinds gives 0.
  switch (boltData.BoltCountType) {
    case bct_None: return 0;
    case bct_One: return 1;
    case bct_TwoOutside:
    case bct_TwoInside: return 2;
    case bct_Three: return 3;
    case bct_Four: return 4;
    case bct_Five: return 5;
  }
  return 0;
}

bool BoltDataClass::inLapField() const {
  const IVeskConnectionJointParts* joint = FindConnectionJoint(this);
  // Only a cleat joint counts as a lap here. A part without a joint gives false, and kr then stays
  // 1.0.
  return joint && joint->connectionType() == ct_Cleat;
}

BoltPlies BoltDataClass::OwnPlies() const {
  const IVeskConnectionJointParts* joint = FindConnectionJoint(this);
  const IVeskConnectionMemberParts* member = FindConnectionMember(this);
  // The side matters in two places: on a cleat it picks the column or the rafter as the other ply,
  // and on a flange joint it picks the doubler plate to add.
  if (!joint || !member) return {};
  const ConnectionSectionSizes column = member->columnSection();
  const bool top = isTopSide();
  if (joint->connectionType() == ct_Cleat) {
    // Column side: the column flange or web; rafter side: the rafter web.
    const double other = top ? (joint->jointType() == jt_Web ? column.webThickness : column.flangeThickness)
                             : joint->rafterSection().webThickness;
    return {joint->cleatLegThickness(), other};
  }
  switch (joint->jointType()) {
    case jt_Simple: return {joint->columnEndPlateThickness(), joint->supportThickness()};
    case jt_ApexSquare:
    case jt_ApexEqual: return {joint->rafterEndPlateThickness(), joint->columnEndPlateThickness()};
    // The doubler counts with the flange as one ply: a 20 mm end plate on a 12 mm flange with an 8
    // mm doubler gives 20 and 20.
    case jt_Flange: return {joint->rafterEndPlateThickness(), column.flangeThickness + joint->doublerPlateThickness(top)};
    case jt_Web: return {joint->rafterEndPlateThickness(), column.webThickness};
  }
  return {};
}

BoltPlies CapPlateBoltTopDataClass::OwnPlies() const {
  const IVeskConnectionJointParts* joint = FindConnectionJoint(this);
  if (!joint || !FindConnectionMember(this)) return {};
  return {joint->capPlateThickness(), joint->stiffenerThickness()};
}

BoltPlies CapPlateBoltBottomDataClass::OwnPlies() const {
  const IVeskConnectionJointParts* joint = FindConnectionJoint(this);
  if (!joint || !FindConnectionMember(this)) return {};
  return {joint->capPlateThickness(), joint->rafterSection().flangeThickness};
}

BoltPlies BoltDataClass::plies() const { return OwnPlies(); }

int BoltDataClass::Nn() const {
  // The result is 1 when the threads lie in the shear plane. With no bolt, a fully threaded group
  // or no joint to measure, the answer is 1 as well, which makes Vf use the smaller area.
  if (!p_Bolt || (p_Group && p_Group->fullThreadLength())) return 1;
  if (!FindConnectionJoint(this) || !FindConnectionMember(this)) return 1;
  // The library bolt is shared by every part: its shaft and thread are this
  // part's only once it is set to this part's length.
  p_Bolt->setCurrentBoltLength(p_Length);
  const BoltPlies p = plies();
  // The shear plane lies under the ply the head sits on.
  const double underHead = boltData.BoltHeadOnEP ? p.plate : p.other;
  // The plain shank is shaft less thread. With 65 and 38 it is 27: a 20 mm ply under the head
  // keeps the threads out of the shear plane and gives 0, a 30 mm ply gives 1. A ply equal to the
  // shank gives 0.
  return p_Bolt->shaftLength() - p_Bolt->threadLength() >= underHead ? 0 : 1;
}

// Nn is 0 or 1, so the sum in Vf picks exactly one of the two areas.
int BoltDataClass::Nx() const { return 1 - Nn(); }

double BoltDataClass::kr() const {
  if (!inLapField()) return 1.0;
  // The length between first and last row. Six rows at 70 give 350 and so 1.075 - 0.0875 = 0.9875.
  // The sloping line meets its ends without a step: 1.0 at 300 and 0.75 at 1300. Zero rows count
  // as length 0.
  const double lj = double(std::max(0, boltData.NumberOfRow - 1)) * boltData.BoltSpacing;
  if (lj < 300) return 1.0;
  if (lj <= 1300) return 1.075 - lj / 4000;
  return 0.75;
}

double BoltDataClass::Vf() const {
  if (!p_Group || !p_Group->boltGrade() || !p_Bolt) return 0.0;
  const double fuf = p_Group->boltGrade()->tensileStrength();
  // Strength 830, kr 1.0 and a thread area of 225 give 0.8 x 0.62 x 830 x 225 = 92628. Nn sets the
  // shared bolt's length itself, so callers need no step before this one.
  const double v = kBoltPhi * 0.62 * fuf * kr() * (Nn() * p_Bolt->minorDiameterArea() + Nx() * p_Bolt->diameterArea());
  return std::isfinite(v) ? v : 0.0;
}

double BoltDataClass::Ntf() const {
  if (!p_Group || !p_Group->boltGrade() || !p_Bolt) return 0.0;
  // Tension rests on bolt and grade only, so no length is needed. A result that is not finite
  // becomes 0, as in Vf.
  const double v = kBoltPhi * p_Bolt->tensileStressArea() * p_Group->boltGrade()->tensileStrength();
  return std::isfinite(v) ? v : 0.0;
}

// ---- missing data ----

void BoltDataClass::FixUp() {
  VeskObjectClass::FixUp();
  VeskBoltCollectionClass* bolts = library();
  // Links are rebuilt from the top of the chain down, since each lookup needs the one before.
  p_Group = bolts ? bolts->GetBoltGroupByName(storedGroupName()) : nullptr;
  p_Bolt = p_Group ? p_Group->GetBoltByName(storedBoltName()) : nullptr;
  RelinkLength(storedLengthName());
  // A name found again is no longer missing (a group made or imported
  // under it); one not found is recorded, an earlier record kept.
  const auto record = [](bool found, const QString& missing, const QString& stored, auto set) {
    // With M20 stored and not in the library, M20 is recorded as missing; once it is found, the
    // record is cleared. If M24 was already recorded, a failed lookup of M20 leaves M24 in place.
    if (found && missing.compare(stored, Qt::CaseInsensitive) == 0) set(QString());
    else if (!found && missing.isEmpty()) set(stored);
  };
  BoltDataSetClass* m = p_Missing.get();
  record(p_Group, m->boltGroupName(), storedGroupName(), [m](const QString& v) { m->setBoltGroupName(v); });
  record(p_Bolt, m->boltName(), storedBoltName(), [m](const QString& v) { m->setBoltName(v); });
  record(p_Length, m->boltLengthName(), storedLengthName(), [m](const QString& v) { m->setBoltLengthName(v); });
  RefreshBoltToDraw();
}

void BoltDataClass::FixUpMissingData() {
  VeskBoltCollectionClass* bolts = library();
  // Only a link that is still null is looked for. The steps run from group to length, so a group
  // found here lets the bolt be tried in the same call.
  if (!p_Missing->boltGroupName().isEmpty() && !p_Group && bolts) {
    p_Group = bolts->GetBoltGroupByName(p_Missing->boltGroupName());
    if (p_Group) {
      p_Missing->setBoltGroupName(QString());
      SetModified();
    }
  }
  if (!p_Missing->boltName().isEmpty() && !p_Bolt && p_Group) {
    p_Bolt = p_Group->GetBoltByName(p_Missing->boltName());
    if (p_Bolt) {
      p_Missing->setBoltName(QString());
      SetModified();
    }
  }
  if (!p_Missing->boltLengthName().isEmpty() && !p_Length && p_Bolt) {
    // setBoltLength stores the name and marks the part, so no SetModified is needed here. If
    // nothing is found, it is given null on a null link and returns at once.
    setBoltLength(p_Bolt->GetClosestLength(p_Missing->boltLengthName()));
    // Found again: no longer missing.
    if (p_Length) p_Missing->setBoltLengthName(QString());
  }
  StoreSaveData();
  SetToCalculate();
}

void BoltDataClass::UpdateCurrentDataSet(BoltDataSetClass* set) const {
  if (!set) return;
  if (p_Group) set->setBoltGroupName(p_Group->name());
  if (p_Bolt) set->setBoltName(p_Bolt->name());
  if (p_Length) set->setBoltLengthName(LengthText(p_Length));
}

bool BoltDataClass::HasSameMissingBoltData(const BoltDataClass* other) const {
  if (!other || !hasMissingData() || !other->hasMissingData()) return false;
  const QString own = p_Bolt ? p_Bolt->name() : QString();
  const QString theirs = other->p_Bolt ? other->p_Bolt->name() : QString();
  // A bolt that is itself missing is compared through the missing sets. Otherwise the linked bolts
  // have to agree: two parts both lacking a length, one on M20 and one on M24, are not the same.
  return (!p_Missing->boltName().isEmpty() || own == theirs) && p_Missing->IsSameAs(other->p_Missing.get());
}

bool BoltDataClass::HasSameDataForReplacement(const BoltDataSetClass* set, bool replaceGroup, bool replaceBolt,
                                              bool replaceLength) const {
  if (!set) return false;
  bool same = p_Group && p_Group->name() == set->boltGroupName();
  // When the group is to be replaced, the bolt and length that hang on it do not matter, so the
  // group name alone decides.
  if (replaceGroup) return same;
  // An empty name in the set matches a part with no bolt; the length below follows the same rule.
  if (same && replaceBolt) same = p_Bolt ? p_Bolt->name() == set->boltName() : set->boltName().isEmpty();
  if (same && replaceLength)
    same = p_Length ? LengthText(p_Length) == set->boltLengthName() : set->boltLengthName().isEmpty();
  return same;
}

void BoltDataClass::ReplaceBoltData(const BoltDataSetClass* newSet, bool replaceGroup, bool replaceBolt,
                                    bool replaceLength) {
  if (newSet) {
    VeskBoltCollectionClass* bolts = library();
    if (replaceGroup && bolts) p_Group = bolts->GetBoltGroupByName(newSet->boltGroupName());
    if (p_Group && replaceBolt) p_Bolt = p_Group->GetBoltByName(newSet->boltName());
    if (p_Bolt && replaceLength) p_Length = p_Bolt->GetClosestLength(newSet->boltLengthName());
  }
  StoreSaveData();
  SetModified();
  SetToCalculate();
}

void BoltDataClass::UpdateMissingBoltData(const BoltDataSetClass* currentSet, const BoltDataSetClass* missingSet,
                                          const BoltDataSetClass* newSet) {
  auto own = NewBoltDataSet(nullptr);
  UpdateCurrentDataSet(own.get());
  if (currentSet && own->boltGroupName() == currentSet->boltGroupName() && p_Missing->IsSameAs(missingSet))
    UpdateMissingData(newSet);
}

void BoltDataClass::UpdateMissingData(const BoltDataSetClass* newSet) {
  VeskBoltCollectionClass* bolts = library();
  if (newSet) {
    if (!p_Missing->boltGroupName().isEmpty() && !newSet->boltGroupName().isEmpty() && bolts) {
      p_Group = bolts->GetBoltGroupByName(newSet->boltGroupName());
      if (p_Group) {
        p_Missing->setBoltGroupName(QString());
        SetModified();
      }
    }
    if (p_Group && !newSet->boltName().isEmpty()) {
      // A name the group does not have leaves the link null and the missing record standing.
      p_Bolt = p_Group->GetBoltByName(newSet->boltName());
      if (p_Bolt) {
        p_Missing->setBoltName(QString());
        SetModified();
      }
    }
    if (p_Bolt && !newSet->boltLengthName().isEmpty()) {
      p_Length = p_Bolt->GetClosestLength(newSet->boltLengthName());
      if (p_Length) {
        p_Missing->setBoltLengthName(QString());
        SetModified();
      }
    }
  }
  StoreSaveData();
  SetToCalculate();
}

void BoltDataClass::UpdateOnBoltDataChanged() {
  if (!p_Group) return;
  if (p_Group->modified() || (p_Bolt && p_Bolt->modified()) || (p_Length && p_Length->modified())) {
    SetModified();
    SetToCalculate();
  }
}

// Leaves the names empty, which sends UpdateDefaultBoltData to the first group of the library.
void BoltDataClass::GetDefaultBoltNames(const ZoziRuvururSystemDataClass*, QString&, QString&, QString&) const {}

void BoltTopDataClass::GetDefaultBoltNames(const ZoziRuvururSystemDataClass* s, QString& group, QString& bolt,
                                           QString& length) const {
  if (!s) return;
  group = s->topBoltGroupName();
  bolt = s->topBoltName();
  length = s->topBoltLengthName();
}

void BoltBottomDataClass::GetDefaultBoltNames(const ZoziRuvururSystemDataClass* s, QString& group, QString& bolt,
                                              QString& length) const {
  if (!s) return;
  group = s->bottomBoltGroupName();
  bolt = s->bottomBoltName();
  length = s->bottomBoltLengthName();
}

void BoltDataClass::UpdateDefaultBoltData(const ZoziRuvururSystemDataClass* systemData) {
  if (!systemData) return;
  VeskBoltCollectionClass* bolts = library();
  // A stored group name stands if the library has it. Defaults come in only for an empty name, or
  // for one that a library at hand does not know.
  if (!storedGroupName().isEmpty() && (!bolts || bolts->GetBoltGroupByName(storedGroupName()))) return;
  QString group, bolt, length;
  GetDefaultBoltNames(systemData, group, bolt, length);
  if (group.isEmpty()) {
    if (!bolts || bolts->numberOfBoltGroups() == 0) return;
    const VeskBoltGroupClass* first = bolts->GetBoltGroup(1);
    SetText(boltData.BoltGroupName, first->name());
    if (const VeskBoltClass* b = first->defaultBolt()) {
      SetText(boltData.BoltName, b->name());
      if (b->numberOfBoltLengths() > 0) SetText(boltData.BoltLengthName, LengthText(b->GetBoltLength(1)));
    }
    return;
  }
  // Only names are written here; the links follow when FixUp looks them up.
  SetText(boltData.BoltGroupName, group);
  SetText(boltData.BoltName, bolt);
  SetText(boltData.BoltLengthName, length);
}

// ---- validation ----

QString BoltDataClass::GetLayoutValidationText() const {
  const BoltDataSaveDataType& b = boltData;
  // Only the first failing entry is reported. 64 bolts pass, 0 and 65 do not.
  if (b.NumberOf < 1 || b.NumberOf > kMaxBoltsOnCircle)
    return QStringLiteral("The value for Number of bolts must be between 1 and %1.").arg(kMaxBoltsOnCircle);
  if (b.NumberOfRow < 1 || b.NumberOfRow > kMaxRowsOrColumns)
    return QStringLiteral("The value for Number of rows must be between 1 and %1.").arg(kMaxRowsOrColumns);
  if (b.NumberOfColumn < 1 || b.NumberOfColumn > kMaxRowsOrColumns)
    return QStringLiteral("The value for Number of columns must be between 1 and %1.").arg(kMaxRowsOrColumns);
  if (b.Gauge <= 0) return QStringLiteral("The value for Gauge must be greater than 0.");
  if (b.BoltSpacing <= 0) return QStringLiteral("The value for Bolt spacing must be greater than 0.");
  return QString();
}

bool BoltDataClass::Validate(QObject* owner, const VeskDimmerSettings* systemData, const QString& prefix,
                             bool showError) {
  QString text = GetLayoutValidationText();
  // The order of the tests matters: each branch may use a link that the ones above have found to
  // be set, and the grip is measured only once group, bolt and length have passed.
  if (!text.isEmpty()) {
    text = prefix + text;
  } else if (!p_Group) {
    text = prefix + QStringLiteral("No Bolt Group has been selected.");
  } else if (!p_Group->Validate(owner, systemData, false)) {
    text = prefix + QStringLiteral("Data entries for bolt group '") + p_Group->name() + QStringLiteral("' are not valid.");
  } else if (!p_Bolt) {
    text = prefix + QStringLiteral("No bolt for ") + p_Group->name() + QStringLiteral(" has been selected.");
  } else if (!p_Bolt->Validate()) {
    text = prefix + QStringLiteral("Data entries for bolt '") + p_Bolt->name() + QStringLiteral("' are not valid.");
  } else if (!p_Length) {
    text = prefix + QStringLiteral("No bolt length for ") + p_Bolt->name() + QStringLiteral(" has been selected.");
  } else if (!p_Length->Validate(owner, systemData, false)) {
    text = prefix + QStringLiteral("Data entries for bolt length '") + LengthText(p_Length) +
           QStringLiteral("' are not valid.");
  } else if (FindConnectionMember(this) && FindConnectionJoint(this)) {
    const QString side = isTopSide() ? QStringLiteral("Top") : QStringLiteral("Bottom");
    double clear = 0, threadClear = 0;
    GripClearances(p_Length, clear, threadClear);
    // Zero clearance counts as too short. A clearance of -0.3 reads as short by 1 mm.
    if (!(clear > 0)) {
      text = prefix + QStringLiteral("\r\nSelected ") + side + QStringLiteral(" bolt is too short by ") +
             QString::number(WholeMillimetresShort(clear)) + QStringLiteral(" mm");
    } else if (threadClear >= 0) {
      text = prefix + QStringLiteral("\r\nSelected ") + side +
             QStringLiteral(" bolt thread length is too short\r\nor bolt is too long by ") +
             QString::number(WholeMillimetresShort(threadClear)) + QStringLiteral(" mm");
    }
  }
  if (text.isEmpty()) return true;
  if (showError) ShowMessageDialog(owner, systemData, text);
  // The warning is registered even when no dialog is shown, so a silent check still leaves its
  // code.
  RegisterInputWarning(isTopSide() ? kTopBoltCheckCode : kBottomBoltCheckCode);
  return false;
}

void BoltDataClass::GripClearances(VeskBoltLengthClass* length, double& clear, double& threadClear) const {
  // p_Bolt must be set, and it is left at the given length. Shaft 65, nut 13, thread 38 and grip
  // 40 give clear = 65 - 14.3 - 40 = 10.7 and threadClear = 65 - 38 - 40 = -13. That fits: the nut
  // has room and the thread reaches into the grip.
  p_Bolt->setCurrentBoltLength(length);
  const double grip = plies().grip();
  clear = p_Bolt->shaftLength() - 1.1 * p_Bolt->nutThickness() - grip;
  threadClear = p_Bolt->shaftLength() - p_Bolt->threadLength() - grip;
}

bool BoltDataClass::LengthFitsGrip() const {
  if (!p_Bolt || !p_Length || !FindConnectionMember(this) || !FindConnectionJoint(this)) return false;
  double clear = 0, threadClear = 0;
  GripClearances(p_Length, clear, threadClear);
  return clear > 0 && threadClear < 0;
}

QString BoltDataClass::FitLengthToGrip() {
  // Nothing is changed when the present length already fits. An empty text tells the caller that
  // no new length was set.
  if (!p_Bolt || !FindConnectionMember(this) || !FindConnectionJoint(this) || LengthFitsGrip()) return {};
  VeskBoltLengthClass* best = nullptr;
  for (int i = 1; i <= p_Bolt->numberOfBoltLengths(); ++i) {
    VeskBoltLengthClass* length = p_Bolt->GetBoltLength(i);
    double clear = 0, threadClear = 0;
    GripClearances(length, clear, threadClear);
    // The shortest fitting length wins, whatever the order in the library.
    if (clear > 0 && threadClear < 0 && (!best || length->size() < best->size())) best = length;
  }
  // Measuring left the shared bolt at the last length tried, so it is set to the chosen one, or
  // back to this part's own.
  p_Bolt->setCurrentBoltLength(best ? best : p_Length);
  if (!best) return {};
  setBoltLength(best);
  return LengthText(best);
}

// ---- drawing ----

void BoltDataClass::RefreshBoltToDraw() {
  if (!p_BoltToDraw) return;
  // A drawing copy: its own changes mark nothing above it.
  p_BoltToDraw->setModifyParent(false);
  if (p_Bolt) {
    p_Bolt->PastePropertiesTo(p_BoltToDraw.get(), true);
    // The group's ratios give the head, nut and thread.
    p_BoltToDraw->setParent(p_Bolt->parent());
  } else {
    // With no bolt linked, the copy must not keep the group of an earlier one as its parent.
    p_BoltToDraw->setParent(this);
  }
  // Without a length the last drawn length stays.
  if (p_Length) p_BoltToDraw->setActualLength(p_Length->size());
}

void BoltDataClass::SetToRedraw() {
  VeskObjectClass::SetToRedraw();
  // Refreshing the copy is not an edit of the part, so self-marking is off meanwhile and then put
  // back as it was.
  const bool own = modifySelf();
  setModifySelf(false);
  RefreshBoltToDraw();
  if (p_BoltToDraw) {
    p_BoltToDraw->SetToRedraw();
    if (FindConnectionJoint(this) && FindConnectionMember(this))
      p_BoltToDraw->setNutDistance(std::int32_t(std::lround(DrawnGrip())));
  }
  setModifySelf(own);
}

// ---- persistence ----

void BoltDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Missing = NewBoltDataSet(this);
  p_BoltToDraw = std::make_unique<VeskBoltClass>(this);
}

void BoltDataClass::StoreSaveData() {
  // Only set links overwrite their names. A name whose link was not found stays in the record, so
  // a later FixUp can still look it up.
  if (p_Group) VeskStoreText(boltData.BoltGroupName, p_Group->name());
  if (p_Bolt) VeskStoreText(boltData.BoltName, p_Bolt->name());
  if (p_Length) VeskStoreText(boltData.BoltLengthName, LengthText(p_Length));
}

void BoltDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Missing->SaveIt(stream);
  p_BoltToDraw->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void BoltDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  // The names are brought up to date before the record is written. RestoreIt reads in the same
  // order, base part first.
  StoreSaveData();
  WriteSaveRecord(stream, boltData);
}

void BoltDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, boltData, "BoltDataClass");
}

void BoltDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // Nothing is refreshed here: the record goes out as it stands, with the names it last received.
  BoltDataSaveDataTypeFields().SaveAttributes(&boltData, attributes);
}

void BoltDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // An older name of the pitch circle.
  const QString field = name.compare(QLatin1String("Diameter"), Qt::CaseInsensitive) == 0
                            ? QStringLiteral("PitchCircleDiameter")
                            : name;
  if (!BoltDataSaveDataTypeFields().RestoreAttribute(&boltData, field, value)) VeskObjectClass::RestoreAttribute(name, value);
}

void BoltDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(BoltDataSetClass::StaticClassInfo())) {
    child->setParent(this);
    // The object read replaces the one the part already had, and its two marks are switched off
    // again, as NewBoltDataSet does. Children are told apart by class, so this method does not
    // depend on their order.
    p_Missing.reset(static_cast<BoltDataSetClass*>(child.release()));
    p_Missing->setModifySelf(false);
    p_Missing->setModifyParent(false);
    return;
  }
  if (child && child->IsA(VeskBoltClass::StaticClassInfo())) {
    child->setParent(this);
    p_BoltToDraw.reset(static_cast<VeskBoltClass*>(child.release()));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}

void BoltDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<BoltDataClass*>(target);
  if (!t || t == this) return;
  // Names are handed over here, not links, so the target can look them up in its own library. A
  // part with a null link passes on its stored name.
  t->SetText(t->boltData.BoltGroupName, p_Group ? p_Group->name() : storedGroupName());
  t->SetText(t->boltData.BoltName, p_Bolt ? p_Bolt->name() : storedBoltName());
  t->SetText(t->boltData.BoltLengthName, p_Length ? LengthText(p_Length) : storedLengthName());
  t->setNumberOf(numberOf());
  t->setOffSet(offSet());
  t->setPitchCircleDiameter(pitchCircleDiameter());
  t->setGauge(gauge());
  t->setNumberOfRow(numberOfRow());
  t->setNumberOfColumn(numberOfColumn());
  t->setTopOffSet(topOffSet());
  t->setSideOffSet(sideOffSet());
  t->setBoltSpacing(boltSpacing());
  t->setBoltHeadOnEP(boltHeadOnEP());
  t->setBoltCountType(boltCountType());
}
