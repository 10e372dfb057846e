/*
 * Holds the data of a cap plate that has a column side and a rafter side, each with its own bolts
 * and weld, and works out the lengths that depend on the rafter's angle. The plate object owns
 * both sides and keeps the sizes and steel strengths they share. Saving, restoring, pasting,
 * fixing up and redrawing start at the plate and pass down through the sides to their bolts and
 * welds. The length and offset methods look up the joint and member above the plate on every call,
 * so they follow the current sections, and Validate uses the same limits. Parts are made in the
 * constructors and replaced when a file is read, so pointers to them do not outlast a restore.
 */
#include "RafterCapPlateData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "CapPlateBoltBottomData.h"
#include "CapPlateBoltTopData.h"
#include "VeskInputCheck.h"
#include "VeskJointPartInterfaces.h"
#include "VeskMessageDialogs.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(CapPlateDataClass, VeskObjectClass)
VESK_CLASS_IMPL(CapPlateColumnDataClass, CapPlateDataClass)
VESK_CLASS_IMPL(CapPlateRafterDataClass, CapPlateDataClass)
VESK_CLASS_IMPL(RafterCapPlateDataClass, VeskObjectClass)

namespace {
// Input-check codes of the cap plate: its sizes, its welds, its bolts.
constexpr int kCapPlateSizeCode = 61;
constexpr int kCapPlateWeldCode = 62;
constexpr int kCapPlateBoltCode = 63;

// Upper limit for either side's length, and also the answer when there is no joint or member to
// work from.
constexpr std::int32_t kMaxCapPlateLength = 1000;

// Nearest whole mm, held within what a plate length can be: a rafter angle
// near 90 degrees divides by a cosine near 0.
std::int32_t CapPlateRound(double value) {
  // Catches what lround cannot turn into a 32-bit value. The finite test comes first, so NaN and
  // both infinities end as 1000000; otherwise 250.4 gives 250 and 250.5 gives 251.
  if (!std::isfinite(value) || value > 1e6) return 1000000;
  if (value < -1e6) return -1000000;
  return std::int32_t(std::lround(value));
}

double CapPlateCos(double degrees) { return std::cos(degrees * std::numbers::pi / 180); }
double CapPlateOverCos(double value, double degrees) {
  const double c = CapPlateCos(degrees);
  // The cosine of 90 degrees comes out as a tiny number and not as 0, hence the threshold. The
  // infinite result is meant for CapPlateRound, which turns it into 1000000, even when value is 0.
  return std::fabs(c) > 1e-9 ? value / c : HUGE_VAL;
}
}  // namespace

// ---- side ----

CapPlateDataClass::CapPlateDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) { MakeParts(); }

// MakeParts runs a second time on purpose. During the base constructor a virtual call reaches the
// base's CreateBolts, which makes plain bolts; here it reaches this class's own and replaces them.
// Without this call the side would keep the wrong bolt type.
CapPlateColumnDataClass::CapPlateColumnDataClass(VeskObjectClass* parent) : CapPlateDataClass(parent) { MakeParts(); }

CapPlateRafterDataClass::CapPlateRafterDataClass(VeskObjectClass* parent) : CapPlateDataClass(parent) { MakeParts(); }

// Used while the base constructor runs, and for a side that is neither column nor rafter.
std::unique_ptr<BoltDataClass> CapPlateDataClass::CreateBolts() { return std::make_unique<BoltDataClass>(this); }

std::unique_ptr<BoltDataClass> CapPlateColumnDataClass::CreateBolts() {
  return std::make_unique<CapPlateBoltTopDataClass>(this);
}

std::unique_ptr<BoltDataClass> CapPlateRafterDataClass::CreateBolts() {
  return std::make_unique<CapPlateBoltBottomDataClass>(this);
}

// Replaces both parts with new ones in their default state. The old ones are destroyed, so
// pointers taken earlier from boltData() or weldData() are no longer valid.
void CapPlateDataClass::MakeParts() {
  p_Bolts = CreateBolts();
  p_Weld = std::make_unique<WeldDataClass>(this);
}

void CapPlateDataClass::UpdateDefaultMaterialData(const ZoziRuvururSystemDataClass* systemData) {
  p_Bolts->UpdateDefaultBoltData(systemData);
  p_Weld->UpdateDefaultWeldData(systemData);
}

// Starts again from fresh parts. By now the object is fully built, so CreateBolts gives the bolt
// type of the real class at once.
void CapPlateDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  MakeParts();
}

// The order of bolts, weld and base objects is part of the stored stream, so changing it changes
// the format.
void CapPlateDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Bolts->SaveIt(stream);
  p_Weld->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void CapPlateDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, sideData);
}

// Reads in the order SaveIt writes: the base's part first, then this side's record. A change to
// one needs the same change to the other.
void CapPlateDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, sideData, "CapPlateDataClass");
}

void CapPlateDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  CapPlateDataSaveDataTypeFields().SaveAttributes(&sideData, attributes);
}

void CapPlateDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_Bolts->SaveToXML(writer);
  p_Weld->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

// This side's own fields are tried first, and a name the record does not know is passed on to the
// base.
void CapPlateDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!CapPlateDataSaveDataTypeFields().RestoreAttribute(&sideData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// Takes over a bolt or weld object read from a file in place of the one made by the constructor.
// The class is tested before the cast, and the parent is set so that the new part can look
// upwards. Anything else, null included, goes to the base.
void CapPlateDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(BoltDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_Bolts.reset(static_cast<BoltDataClass*>(child.release()));
    return;
  }
  if (child && child->IsA(WeldDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_Weld.reset(static_cast<WeldDataClass*>(child.release()));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}

void CapPlateDataClass::FixUp() {
  VeskObjectClass::FixUp();
  p_Bolts->FixUp();
  p_Weld->FixUp();
}

// A target of another class gets just what the base copies. Pasting onto itself stops early.
void CapPlateDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<CapPlateDataClass*>(target);
  if (!t || t == this) return;
  t->setPlateLength(plateLength());
  t->setCutLength(cutLength());
  t->setCutDepth(cutDepth());
  t->setWeldTo(weldTo());
  // The parts are always pasted with their names, whatever copyName says for the side itself.
  p_Bolts->PastePropertiesTo(t->p_Bolts.get(), true);
  p_Weld->PastePropertiesTo(t->p_Weld.get(), true);
}

void CapPlateDataClass::SetToRedraw() {
  VeskObjectClass::SetToRedraw();
  // A welded side draws no bolts, so there is nothing below to mark.
  if (!modifySelf() || sideData.WeldTo) return;
  // The bolts' marks must not travel back up through this side.
  setModifySelf(false);
  p_Bolts->SetToRedraw();
  setModifySelf(true);
}

// ---- rafter cap plate ----

RafterCapPlateDataClass::RafterCapPlateDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_Column(std::make_unique<CapPlateColumnDataClass>(this)),
      p_Rafter(std::make_unique<CapPlateRafterDataClass>(this)) {}

std::int32_t RafterCapPlateDataClass::totalLength() const {
  return p_Column->plateLength() + p_Rafter->plateLength();
}

// The length of the column's part that reaches past the column, measured along the slope. A depth
// of 200, flange 10 and angle of 10 degrees give 190 / 0.985 = 193, so a plate of 250 leaves 57. A
// plate of 193 or less gives 0, so the result is not negative.
std::int32_t RafterCapPlateDataClass::topColumnOff() const {
  const IVeskConnectionJointParts* joint = FindConnectionJoint(this);
  const IVeskConnectionMemberParts* member = FindConnectionMember(this);
  const ConnectionSectionSizes column = member ? member->columnSection() : ConnectionSectionSizes{};
  const double angle = joint ? joint->rafterAngle() : 0;
  const std::int32_t c = CapPlateRound(CapPlateOverCos(column.depth - column.flangeThickness, angle));
  return c >= p_Column->plateLength() ? 0 : p_Column->plateLength() - c;
}

// Adds up what lies at the column's flange, then measures it along the slope. Flange 10, doubler
// 8, stiffener 10, weld 6 and 10 degrees give a = 19.74, then 20.04 + 1.06, which rounds to 21. A
// hollow column adds no flange, and without a joint or member the result is 0.
std::int32_t RafterCapPlateDataClass::botColumnOff() const {
  const IVeskConnectionJointParts* joint = FindConnectionJoint(this);
  const IVeskConnectionMemberParts* member = FindConnectionMember(this);
  if (!joint || !member) return 0;
  const ConnectionSectionSizes column = member->columnSection();
  const double angle = joint->rafterAngle();
  const double radians = angle * std::numbers::pi / 180;
  double a = column.isRectangularHollow() ? 0.0 : column.flangeThickness;
  if (joint->needDoublerPlateTop()) a += joint->doublerPlateThickness(true);
  // A stiffener counts by the sine of the angle, so it adds nothing under a level rafter.
  if (joint->needStiffener()) a += std::sin(radians) * joint->stiffenerThickness();
  return CapPlateRound(CapPlateOverCos(a, angle) + std::tan(radians) * p_Column->weldData()->size());
}

// The end plate's thickness as the sloping cap plate crosses it: 20 at 20 degrees gives 21. A
// joint that needs no end plate gives 0.
std::int32_t RafterCapPlateDataClass::botRafterOff() const {
  const IVeskConnectionJointParts* joint = FindConnectionJoint(this);
  if (!joint) return 0;
  const double t = joint->needRafterEndPlate() ? joint->rafterEndPlateThickness() : 0.0;
  return CapPlateRound(CapPlateOverCos(t, joint->rafterAngle()));
}

std::int32_t RafterCapPlateDataClass::MaxColumnPlateLength() const {
  const IVeskConnectionJointParts* joint = FindConnectionJoint(this);
  const IVeskConnectionMemberParts* member = FindConnectionMember(this);
  if (!joint || !member) return kMaxCapPlateLength;
  // Twice the end plate and column depth together, along the slope: 20 and 200 at 10 degrees give
  // 440 / 0.985 = 447. Near 90 degrees the rounded value is huge and the fixed limit takes over.
  const double l = 2 * (joint->rafterEndPlateThickness() + member->columnSection().depth);
  return std::min(kMaxCapPlateLength, CapPlateRound(CapPlateOverCos(l, joint->rafterAngle())));
}

// The plate may not outrun the rafter. A rafter length of 6000 at 10 degrees gives 6093, so the
// fixed limit of 1000 applies.
std::int32_t RafterCapPlateDataClass::MaxRafterPlateLength() const {
  const IVeskConnectionJointParts* joint = FindConnectionJoint(this);
  if (!joint) return kMaxCapPlateLength;
  return std::min(kMaxCapPlateLength, CapPlateRound(CapPlateOverCos(joint->rafterLength(), joint->rafterAngle())));
}

// Writes the message for the first rule that fails and returns whether text is still empty, so
// text must be empty on entry. The tests are weld size against plate thickness, cut length against
// side length, and cut depth against half the width.
bool RafterCapPlateDataClass::ValidateWeldedSide(const CapPlateDataClass* side, const QString& description,
                                                 QString& text) const {
  if (side->weldData()->size() > capData.Thickness) {
    text = QStringLiteral(" The ") + description + QStringLiteral(" weld size is too big.\r\nIt must be less than or equal ") +
           QString::number(capData.Thickness) + QStringLiteral(" mm.");
  } else if (side->plateLength() < side->cutLength()) {
    // The cut may take up the whole side but no more; equal lengths pass.
    text = QStringLiteral("The value for ") + description + QStringLiteral(" cut length must be less or equal ") +
           QString::number(side->plateLength()) + QStringLiteral(".");
  } else if (side->cutDepth() > capData.Width / 2) {
    // Both edges are cut, so half the width is where the cuts meet. The division is in whole
    // numbers: a width of 205 allows 102.
    text = QStringLiteral("The value for ") + description + QStringLiteral(" cut depth must be less or equal ") +
           QString::number(capData.Width / 2) + QStringLiteral(".");
  }
  return text.isEmpty();
}

// Stops at the first failure, so at most one cap plate message appears. Descriptions of the column
// and rafter stay empty when there is no member or joint.
bool RafterCapPlateDataClass::Validate(QObject* owner, const VeskDimmerSettings* systemData, const QString& prefix,
                                       bool showError) {
  const IVeskConnectionMemberParts* member = FindConnectionMember(this);
  const IVeskConnectionJointParts* joint = FindConnectionJoint(this);
  const QString column = member ? member->columnDescription() : QString();
  const QString rafter = joint ? joint->rafterDescription() : QString();
  // With showError off the message is left out, but the code is still registered. Returning false
  // lets a check report and leave in one statement.
  auto fail = [&](const QString& text, int code) {
    if (showError) ShowMessageDialog(owner, systemData, prefix + text);
    RegisterInputWarning(code);
    return false;
  };
  auto range = [](const QString& what, std::int32_t low, std::int32_t high) {
    return QStringLiteral("The value for ") + what + QStringLiteral(" must be greater than or equal %1 and less or equal %2.")
                                                         .arg(low)
                                                         .arg(high);
  };
  // Worked out once, so the test and the limit named in its message agree.
  const std::int32_t maxColumn = MaxColumnPlateLength();
  const std::int32_t maxRafter = MaxRafterPlateLength();
  if (capData.Width < 10 || capData.Width > 1000) return fail(range(QStringLiteral("Width"), 10, 1000), kCapPlateSizeCode);
  if (p_Column->plateLength() < 10 || p_Column->plateLength() > maxColumn)
    return fail(range(column + QStringLiteral(" Length"), 10, maxColumn), kCapPlateSizeCode);
  if (p_Rafter->plateLength() < 10 || p_Rafter->plateLength() > maxRafter)
    return fail(range(rafter + QStringLiteral(" Length"), 10, maxRafter), kCapPlateSizeCode);
  if (capData.Thickness < 1 || capData.Thickness > 50)
    return fail(range(QStringLiteral("End plate Thickness"), 1, 50), kCapPlateSizeCode);
  if (capData.YieldStress < 10 || capData.YieldStress > 1000)
    return fail(range(QStringLiteral("End Plate Yield Stress"), 10, 1000), kCapPlateSizeCode);

  // The bolts and welds word their own messages.
  if (!p_Column->weldTo() &&
      !p_Column->boltData()->Validate(owner, systemData, prefix + column + QStringLiteral(" bolt - "), showError)) {
    // Adds the cap plate's own code after the bolts' check has failed, without a second message.
    RegisterInputWarning(kCapPlateBoltCode);
    return false;
  }
  if (!p_Rafter->weldTo() &&
      !p_Rafter->boltData()->Validate(owner, systemData, prefix + rafter + QStringLiteral(" bolt - "), showError)) {
    RegisterInputWarning(kCapPlateBoltCode);
    return false;
  }
  // Column before rafter, which decides whose fault is reported when both sides are wrong. A
  // bolted side is skipped, so its unused weld and cut values cannot fail the plate.
  const std::pair<const CapPlateDataClass*, QString> sides[] = {{p_Column.get(), column}, {p_Rafter.get(), rafter}};
  for (const auto& [side, description] : sides) {
    if (!side->weldTo()) continue;
    if (!side->weldData()->Validate(owner, systemData, prefix + description + QStringLiteral(" weld - "), showError)) {
      RegisterInputWarning(kCapPlateWeldCode);
      return false;
    }
    // Declared inside the loop so that each side starts with the empty text ValidateWeldedSide
    // needs.
    QString text;
    if (!ValidateWeldedSide(side, description, text)) return fail(text, kCapPlateWeldCode);
  }
  return true;
}

void RafterCapPlateDataClass::UpdateDefaultMaterialData(const ZoziRuvururSystemDataClass* systemData) {
  p_Column->UpdateDefaultMaterialData(systemData);
  p_Rafter->UpdateDefaultMaterialData(systemData);
}

// Puts two new default sides in place. Pointers from columnData() and rafterData() taken before
// this call are no longer valid.
void RafterCapPlateDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Column = std::make_unique<CapPlateColumnDataClass>(this);
  p_Rafter = std::make_unique<CapPlateRafterDataClass>(this);
}

// Column first, then rafter, then the base's objects; the stored stream depends on this order.
void RafterCapPlateDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Column->SaveIt(stream);
  p_Rafter->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void RafterCapPlateDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, capData);
}

// Mirrors SaveIt: the base's part, then the plate's record.
void RafterCapPlateDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, capData, "RafterCapPlateDataClass");
}

void RafterCapPlateDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  RafterCapPlateDataSaveDataTypeFields().SaveAttributes(&capData, attributes);
}

void RafterCapPlateDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_Column->SaveToXML(writer);
  p_Rafter->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void RafterCapPlateDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!RafterCapPlateDataSaveDataTypeFields().RestoreAttribute(&capData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// Each side is recognised by its own class, so a plain CapPlateDataClass matches neither test and
// goes to the base. The side made by the constructor is destroyed when the restored one takes its
// place.
void RafterCapPlateDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(CapPlateColumnDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_Column.reset(static_cast<CapPlateColumnDataClass*>(child.release()));
    return;
  }
  if (child && child->IsA(CapPlateRafterDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_Rafter.reset(static_cast<CapPlateRafterDataClass*>(child.release()));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}

void RafterCapPlateDataClass::FixUp() {
  VeskObjectClass::FixUp();
  p_Column->FixUp();
  p_Rafter->FixUp();
}

// Copies the plate's values and both sides into the target's existing sides, so the target keeps
// its own objects. The drawing pieces are not copied.
void RafterCapPlateDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<RafterCapPlateDataClass*>(target);
  if (!t || t == this) return;
  t->setWidth(width());
  t->setThickness(thickness());
  t->setYieldStress(yieldStress());
  t->setTensileStrength(tensileStrength());
  t->setToApply(toApply());
  p_Column->PastePropertiesTo(t->p_Column.get(), true);
  p_Rafter->PastePropertiesTo(t->p_Rafter.get(), true);
}

void RafterCapPlateDataClass::SetToRedraw() {
  // Unlike in the sides, the guard stands before the base call: while the sides and pieces are
  // being marked below, a mark that comes back up is dropped entirely and does not travel further.
  if (!modifySelf()) return;
  VeskObjectClass::SetToRedraw();
  setModifySelf(false);
  p_Column->SetToRedraw();
  p_Rafter->SetToRedraw();
  RedrawPieces();
  setModifySelf(true);
}
