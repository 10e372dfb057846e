/*
 * Keeps one group of longitudinal bars: a record of settings for shape, placing and extent, five
 * face objects that hold the bars, and two objects for the end conditions. Setters store a changed
 * value and then mark the group as modified, to be redrawn and to be calculated; a new shape or
 * start position also clears the generated bars. Drawing goes over the faces the shape uses, while
 * saving, resetting and renumbering go over all five. Bend records are derived data, dropped and
 * rebuilt whenever the drawing points are updated. On loading, restored children replace the faces
 * and ends made by the constructor.
 */
#include "LongitudinalBarGroup.h"

#include <cmath>

#include "VeskClassRegistry.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompReinforcement.h"
#include "VeskFieldTable.h"
#include "VeskOpenGLInterface.h"
#include "VeskProgress.h"
#include "VeskStream.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(LongitudinalBarGroupClass, VeskSelectableObjectClass)

namespace longitudinal_bar_group {

// Shared by the real-valued settings, the comparison of bar diameters and the extent tests, so
// widening it changes all three.
constexpr double kTolerance = 1e-6;

template <class E>
void WriteEnum(const char* name, E value, E def, VeskXMLAttributes& attributes) {
  // The names come from the overload of VeskEnumNames chosen by the enum's type, so an enum used
  // here needs such an overload. A value equal to the default is not written.
  VeskFieldDetail::WriteEnumValue(name, int(value), int(def), VeskEnumNames(E{}), VeskWriteRule::IfChanged,
                                  attributes);
}

template <class E>
void ReadEnum(E& field, const QString& value) {
  const int v = VeskFieldDetail::ReadEnumValue(value, VeskEnumNames(E{}));
  if (v >= 0) field = E(v);  // unknown names keep the value
}

void WritePoint(const char* name, const TPoint& p, VeskXMLAttributes& attributes) {
  // A point at the origin is left out, so on reading no attribute arrives for it and the point
  // keeps the value it already has.
  if (p.X != 0 || p.Y != 0) attributes.AddText(QString::fromLatin1(name), PointToStr(p));
}

}  // namespace longitudinal_bar_group

// All five faces and both ends exist from construction, whatever the shape, which is why the
// methods below use them without a null test. Each gets the group as its parent.
LongitudinalBarGroupClass::LongitudinalBarGroupClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent),
      p_Bottom(std::make_unique<VeskCompBottomReinforcementDataClass>(this)),
      p_Left(std::make_unique<VeskCompLeftReinforcementDataClass>(this)),
      p_Top(std::make_unique<VeskCompTopReinforcementDataClass>(this)),
      p_Right(std::make_unique<VeskCompRightReinforcementDataClass>(this)),
      p_User(std::make_unique<VeskCompUserReinforcementDataClass>(this)),
      p_LeftEnd(std::make_unique<BarGroupLeftEndConditionsClass>(this)),
      p_RightEnd(std::make_unique<BarGroupRightEndConditionsClass>(this)) {}

LongitudinalBarGroupClass::~LongitudinalBarGroupClass() = default;

// The order matters beyond looping: SaveItObjects and SaveXMLObjects write the faces in this
// sequence. The casts give callbacks one common pointer type for the five classes.
template <class F>
void LongitudinalBarGroupClass::ForEachFace(F f) const {
  f(static_cast<VeskCompReinforcementDataClass*>(p_Bottom.get()));
  f(static_cast<VeskCompReinforcementDataClass*>(p_Left.get()));
  f(static_cast<VeskCompReinforcementDataClass*>(p_Top.get()));
  f(static_cast<VeskCompReinforcementDataClass*>(p_Right.get()));
  f(static_cast<VeskCompReinforcementDataClass*>(p_User.get()));
}

template <class F>
void LongitudinalBarGroupClass::ForEachUsedFace(F f) const {
  // For a line or circle this passes on the bottom and user faces and skips the other three,
  // though those still exist and may hold settings.
  ForEachFace([&](VeskCompReinforcementDataClass* face) {
    if (UsesFace(face->subgroupType())) f(face);
  });
}

// Looks up the parent chain, and the result can be null, so callers have to test it as
// RestoreObject does.
VeskCompReinforcementClass* LongitudinalBarGroupClass::reinforcement() const {
  return GetParent<VeskCompReinforcementClass>();
}

// ---- settings ----

void LongitudinalBarGroupClass::SettingChanged() {
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

template <class T>
void LongitudinalBarGroupClass::Store(T& field, T value) {
  // Storing an equal value ends here, so setting the same thing twice does not mark the group as
  // modified or ask for a new calculation.
  if (field == value) return;
  field = value;
  SettingChanged();
}

void LongitudinalBarGroupClass::setShapeType(BarGroupShapeTypeSet value) {
  // The test has to come before ClearBars: Store would also notice an equal value, but by then the
  // bars would be gone.
  if (groupData.ShapeType == value) return;
  ClearBars();
  Store(groupData.ShapeType, value);
}

void LongitudinalBarGroupClass::setStartPositionType(BarStartPositionTypeSet value) {
  // As with the shape, setting the present value again must not cost the group its bars. A real
  // change drops the generated bars and leaves the user bars.
  if (groupData.StartPositionType == value) return;
  ClearBars();
  Store(groupData.StartPositionType, value);
}

void LongitudinalBarGroupClass::setGroupPositionType(BarGroupPositionTypeSet value) {
  Store(groupData.GroupPositionType, value);
}

void LongitudinalBarGroupClass::setGroupLocationType(BarGroupLocationTypeSet value) {
  Store(groupData.GroupLocationType, value);
}

void LongitudinalBarGroupClass::setReferencePoint(const TPoint& value) { Store(groupData.ReferencePoint, value); }

void LongitudinalBarGroupClass::setCoverPointBL(const TPoint& value) { Store(groupData.CoverPointBL, value); }

void LongitudinalBarGroupClass::setCoverPointTR(const TPoint& value) { Store(groupData.CoverPointTR, value); }

// The record is packed: its reals are read and written by value.
#define LONGITUDINAL_BAR_GROUP_STORE_REAL(field, value)                          \
  do {                                                                           \
    if (std::abs(groupData.field - (value)) <= longitudinal_bar_group::kTolerance) return; \
    groupData.field = (value);                                                   \
    SettingChanged();                                                            \
  } while (false)

void LongitudinalBarGroupClass::setDepth(double value) {
  // The macro contains a return, so it leaves the setter itself when the new value is within the
  // tolerance, and nothing placed after it would run in that case. A difference of 1e-6 or less is
  // not stored.
  LONGITUDINAL_BAR_GROUP_STORE_REAL(Depth, value);
}

double LongitudinalBarGroupClass::width() const {
  // A circle has one size, its depth. With a depth of 400 and a stored width of 250 this gives
  // 400, and the 250 shows again once the shape is no longer a circle.
  return groupData.ShapeType == bgt_Circle ? groupData.Depth : groupData.Width;
}

void LongitudinalBarGroupClass::setWidth(double value) {
  LONGITUDINAL_BAR_GROUP_STORE_REAL(Width, value);
}

void LongitudinalBarGroupClass::setStart(double value) {
  LONGITUDINAL_BAR_GROUP_STORE_REAL(Start, value);
}

void LongitudinalBarGroupClass::setLength(double value) {
  LONGITUDINAL_BAR_GROUP_STORE_REAL(Length, value);
}

// The offsets are whole numbers, so the exact comparison in Store is enough and no tolerance is
// needed.
void LongitudinalBarGroupClass::setStartOffset(std::int32_t value) { Store(groupData.StartOffset, value); }

void LongitudinalBarGroupClass::setEndOffset(std::int32_t value) { Store(groupData.EndOffset, value); }

// ---- extent along the member ----

double LongitudinalBarGroupClass::fullLength() const {
  // Climbs the parents, remembering the nearest span on the way, and decides at the first member.
  // The member's whole length counts if its material applies to all spans, otherwise the span's.
  // The result is 0 without a member above, or without a span on the way to it.
  const IVeskCompMemberSpan* span = nullptr;
  for (VeskObjectClass* p = parent(); p; p = p->parent()) {
    if (!span) span = dynamic_cast<const IVeskCompMemberSpan*>(p);
    if (const auto* member = dynamic_cast<const IVeskCompMember*>(p)) {
      if (member->applyMaterialToAllSpans()) return member->memberLength();
      return span ? span->spanLength() : 0;
    }
  }
  return 0;
}

double LongitudinalBarGroupClass::actualStart() const {
  // Offset and start are separate settings, and the one not selected is kept but ignored. Any
  // other location type starts at 0 and runs over the full length.
  switch (groupData.GroupLocationType) {
    case glt_Offset:
      return groupData.StartOffset;
    case glt_StartLength:
      return groupData.Start;
    default:
      return 0;
  }
}

double LongitudinalBarGroupClass::actualLength() const {
  // A group given by start and length needs no parents, so this comes before the climb in
  // fullLength. With offsets, a full length of 6000 less 500 and 300 leaves 5200.
  if (groupData.GroupLocationType == glt_StartLength) return groupData.Length;
  const double full = fullLength();
  if (groupData.GroupLocationType == glt_Offset) return full - groupData.StartOffset - groupData.EndOffset;
  return full;
}

bool LongitudinalBarGroupClass::IsDistanceOnGroup(double distance) const {
  const double s = actualStart();
  // Both ends belong to the group, widened by the tolerance, so a position exactly at the start or
  // the end counts as on it.
  return s - longitudinal_bar_group::kTolerance <= distance && distance <= s + actualLength() + longitudinal_bar_group::kTolerance;
}

bool LongitudinalBarGroupClass::GroupOverlappingAlongX(const LongitudinalBarGroupClass* other) const {
  if (!other) return false;
  const double s1 = actualStart(), l1 = actualLength();
  const double s2 = other->actualStart(), l2 = other->actualLength();
  if (std::abs(s1 - s2) <= longitudinal_bar_group::kTolerance && std::abs(l1 - l2) <= longitudinal_bar_group::kTolerance) return true;
  // Both directions are tested because one group may lie wholly inside the other: for 0 to 6000
  // and 1000 to 2000, no end of the longer lies on the shorter. Groups that merely touch, such as
  // 0 to 2000 and 2000 to 4000, also count as overlapping.
  return IsDistanceOnGroup(s2) || IsDistanceOnGroup(s2 + l2) || other->IsDistanceOnGroup(s1) ||
         other->IsDistanceOnGroup(s1 + l1);
}

// ---- faces ----

VeskCompReinforcementDataClass* LongitudinalBarGroupClass::GetSubgroup(BarSubgroupTypeSet face) const {
  switch (face) {
    case bsgt_Bottom:
      return p_Bottom.get();
    case bsgt_Left:
      return p_Left.get();
    case bsgt_Top:
      return p_Top.get();
    case bsgt_Right:
      return p_Right.get();
    // Any value other than the four sides leads to the user face, so the caller gets a face in
    // every case.
    default:
      return p_User.get();
  }
}

bool LongitudinalBarGroupClass::UsesFace(BarSubgroupTypeSet face) const {
  // A rectangle uses every face; the other shapes keep their generated bars on the bottom face and
  // add the user bars.
  return groupData.ShapeType == bgt_Rectangle || face == bsgt_Bottom || face == bsgt_User;
}

bool LongitudinalBarGroupClass::GetHasMissingBarData(BarSubgroupTypeSet face) const {
  return GetSubgroup(face)->GetHasMissingBarData();
}

bool LongitudinalBarGroupClass::GetHasMissingBarGroupData(BarSubgroupTypeSet face) const {
  return GetSubgroup(face)->hasMissingData();
}

bool LongitudinalBarGroupClass::hasMissingBarsData() const {
  // All five faces are asked, including those the shape does not use, and UpdateDrawingPoints
  // builds no bend records while one of them reports missing data.
  for (BarSubgroupTypeSet face : {bsgt_Bottom, bsgt_Left, bsgt_Top, bsgt_Right, bsgt_User})
    if (GetHasMissingBarData(face)) return true;
  return false;
}

void LongitudinalBarGroupClass::ClearBars() {
  // The user face is left out on purpose of the rule that a new shape or start position discards
  // generated bars alone.
  p_Bottom->ClearBars();
  p_Left->ClearBars();
  p_Top->ClearBars();
  p_Right->ClearBars();
}

void LongitudinalBarGroupClass::SetBarsSelected(bool state) {
  p_Left->SetBarsSelected(state);
  p_Bottom->SetBarsSelected(state);
  p_Top->SetBarsSelected(state);
  p_Right->SetBarsSelected(state);
  p_User->SetBarsSelected(state);
}

void LongitudinalBarGroupClass::SetBarsUnitLength(std::int32_t value) {
  // Stored directly, without the change marks that Store would set. BuildOpenGL reads the value
  // later to decide whether the group is shifted to its start.
  groupData.BarUnitLength = value;
  ForEachUsedFace([&](VeskCompReinforcementDataClass* face) { face->SetBarsUnitLength(value); });
}

void LongitudinalBarGroupClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  // Runs over the unused faces too, so a face that comes into use after a change of shape has the
  // same defaults.
  ForEachFace([&](VeskCompReinforcementDataClass* face) { face->UpdateDefaultMaterialData(settings); });
}

// ---- bends at the bar ends ----

VeskReinforcementBarBendDataClass* LongitudinalBarGroupClass::FindBarBendData(
    const BarGroupEndConditionsClass* ends, const VeskReinforcementBarClass* bar) const {
  // A bend record is found by two keys, the end conditions object itself and the bar diameter.
  // Bars of 16 mm at one end therefore share one record, while the same bars at the other end have
  // another. No match gives null.
  if (!bar) return nullptr;
  for (const auto& data : p_BendDataList) {
    if (data->endConditions() != ends) continue;
    const VeskReinforcementBarClass* other = data->reinforcementBar();
    if (other && std::abs(other->barDiameter() - bar->barDiameter()) <= longitudinal_bar_group::kTolerance)
      return data.get();
  }
  return nullptr;
}

VeskReinforcementBarBendDataClass* LongitudinalBarGroupClass::CreateAndAddBarBendData(
    BarGroupEndConditionsClass* ends, VeskReinforcementBarClass* bar) {
  // The list owns the record and the returned pointer is valid until the list is cleared. Nothing
  // here looks for an existing record of the same end and diameter, so call FindBarBendData first
  // to avoid a duplicate.
  auto* data = p_BendDataList.Add(std::make_unique<VeskReinforcementBarBendDataClass>(this));
  data->setEndConditions(ends);
  data->setReinforcementBar(bar);
  return data;
}

bool LongitudinalBarGroupClass::UpdateDrawingPoints() {
  const bool result = VeskSelectableObjectClass::UpdateDrawingPoints();
  // Cleared before the faces recalculate, since FindBarBendData would otherwise still match
  // records from the previous pass. Pointers to bend records must not be held across this call. If
  // bar data is missing, the list stays empty.
  p_BendDataList.Clear();
  if (!hasMissingBarsData()) {
    p_Bottom->RecalculateBarBendData();
    if (groupData.ShapeType == bgt_Rectangle) {
      p_Top->RecalculateBarBendData();
      p_Left->RecalculateBarBendData();
      p_Right->RecalculateBarBendData();
      p_User->RecalculateBarBendData();
    }
  }
  return result;
}

// ---- drawing ----

void LongitudinalBarGroupClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                       VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  // Faces are drawn in the order of ForEachFace, so the user bars come last.
  ForEachUsedFace(
      [&](VeskCompReinforcementDataClass* face) { face->DrawTo(pb, settings, selectedObject, cadData); });
}

void LongitudinalBarGroupClass::DrawCrossSection(TVeskCanvas& canvas, const TVeskRect& rect,
                                                 VeskCADDataClass* cadData, double rotation, double ratio,
                                                 const TVeskRectF& sectionRect) {
  ForEachUsedFace([&](VeskCompReinforcementDataClass* face) {
    face->DrawCrossSection(canvas, rect, cadData, rotation, ratio, sectionRect);
  });
}

void LongitudinalBarGroupClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  VeskSelectableObjectClass::BuildOpenGL(gl, settings);
  gl.PushMatrix();
  // The start is scaled by 0.001, so a start of 500 shifts the bars by 0.5. With a positive bar
  // unit length the bars are not shifted. The matrix is pushed before and popped after, so the
  // shift does not reach whatever is drawn next.
  gl.Translate(groupData.BarUnitLength <= 0 ? actualStart() * 0.001 : 0, 0, 0);
  ForEachUsedFace([&](VeskCompReinforcementDataClass* face) { face->BuildOpenGL(gl, settings); });
  gl.PopMatrix();
}

void LongitudinalBarGroupClass::SetToRedraw() {
  // modifySelf serves as a guard against re-entry: while the faces and bend records are being
  // told, a call that comes back to this group returns at once. The flag must be set to true again
  // at the end, or later redraw requests would be ignored.
  if (!modifySelf()) return;
  VeskSelectableObjectClass::SetToRedraw();
  setModifySelf(false);
  ForEachFace([](VeskCompReinforcementDataClass* face) { face->SetToRedraw(); });
  for (const auto& data : p_BendDataList) data->SetToRedraw();
  setModifySelf(true);
}

void LongitudinalBarGroupClass::ResetOpenGL() {
  VeskSelectableObjectClass::ResetOpenGL();
  // Includes the faces the shape does not use, since they may have been built while another shape
  // was set.
  ForEachFace([](VeskCompReinforcementDataClass* face) { face->ResetOpenGL(); });
}

// ---- persistence ----

void LongitudinalBarGroupClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  p_BendDataList.Clear();
}

void LongitudinalBarGroupClass::SaveItObjects(VeskMemoryStream& stream) {
  // Children are written as faces, left end, right end and then those of the base class.
  // RestoreObject tells them apart by class and not by position.
  ForEachFace([&](VeskCompReinforcementDataClass* face) { face->SaveIt(stream); });
  p_LeftEnd->SaveIt(stream);
  p_RightEnd->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void LongitudinalBarGroupClass::SaveIt(VeskMemoryStream& stream) {
  // The base part goes first and the settings record after it. RestoreIt reads in the same order,
  // and the two have to be changed together.
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, groupData);
}

void LongitudinalBarGroupClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, groupData, "LongitudinalBarGroupClass");
}

void LongitudinalBarGroupClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  // A fresh record supplies the defaults, and a value equal to its default is left out. Changing a
  // default in the record therefore changes what files without that attribute mean. The points are
  // compared with the origin instead.
  const LongitudinalBarGroupSaveDataType d;
  const LongitudinalBarGroupSaveDataType& g = groupData;
  longitudinal_bar_group::WriteEnum("ShapeType", g.ShapeType, d.ShapeType, attributes);
  longitudinal_bar_group::WriteEnum("GroupPositionType", g.GroupPositionType, d.GroupPositionType, attributes);
  longitudinal_bar_group::WriteEnum("GroupLocationType", g.GroupLocationType, d.GroupLocationType, attributes);
  longitudinal_bar_group::WriteEnum("StartPositionType", g.StartPositionType, d.StartPositionType, attributes);
  longitudinal_bar_group::WritePoint("ReferencePoint", g.ReferencePoint, attributes);
  longitudinal_bar_group::WritePoint("CoverPointBL", g.CoverPointBL, attributes);
  longitudinal_bar_group::WritePoint("CoverPointTR", g.CoverPointTR, attributes);
  attributes.AddRealIfNot(QStringLiteral("Depth"), g.Depth, d.Depth);
  attributes.AddRealIfNot(QStringLiteral("Width"), g.Width, d.Width);
  attributes.AddRealIfNot(QStringLiteral("Start"), g.Start, d.Start);
  attributes.AddRealIfNot(QStringLiteral("Length"), g.Length, d.Length);
  attributes.AddIntegerIfNot(QStringLiteral("StartOffset"), g.StartOffset, d.StartOffset);
  attributes.AddIntegerIfNot(QStringLiteral("EndOffset"), g.EndOffset, d.EndOffset);
}

void LongitudinalBarGroupClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  ForEachFace([&](VeskCompReinforcementDataClass* face) { face->SaveToXML(writer); });
  p_LeftEnd->SaveToXML(writer);
  p_RightEnd->SaveToXML(writer);
  VeskSelectableObjectClass::SaveXMLObjects(writer, progress);
}

void LongitudinalBarGroupClass::RestoreAttribute(const QString& name, const QString& value) {
  // Values go straight into the record and not through the setters, because setShapeType and
  // setStartPositionType would clear bars and every setter would mark the group as changed during
  // loading.
  LongitudinalBarGroupSaveDataType& g = groupData;
  if (VeskSameText(name, u"ShapeType"))
    longitudinal_bar_group::ReadEnum(g.ShapeType, value);
  else if (VeskSameText(name, u"GroupPositionType"))
    longitudinal_bar_group::ReadEnum(g.GroupPositionType, value);
  else if (VeskSameText(name, u"GroupLocationType"))
    longitudinal_bar_group::ReadEnum(g.GroupLocationType, value);
  else if (VeskSameText(name, u"StartPositionType"))
    longitudinal_bar_group::ReadEnum(g.StartPositionType, value);
  else if (VeskSameText(name, u"ReferencePoint"))
    g.ReferencePoint = StrToPoint(DecodeXMLText(value));
  else if (VeskSameText(name, u"CoverPointBL"))
    g.CoverPointBL = StrToPoint(DecodeXMLText(value));
  else if (VeskSameText(name, u"CoverPointTR"))
    g.CoverPointTR = StrToPoint(DecodeXMLText(value));
  else if (VeskSameText(name, u"Depth"))
    g.Depth = XMLTextToReal(value);
  else if (VeskSameText(name, u"Width"))
    g.Width = XMLTextToReal(value);
  else if (VeskSameText(name, u"Start"))
    g.Start = XMLTextToReal(value);
  else if (VeskSameText(name, u"Length"))
    g.Length = XMLTextToReal(value);
  else if (VeskSameText(name, u"StartOffset"))
    g.StartOffset = XMLTextToInteger(value);
  else if (VeskSameText(name, u"EndOffset"))
    g.EndOffset = XMLTextToInteger(value);
  else
    VeskSelectableObjectClass::RestoreAttribute(name, value);
}

namespace longitudinal_bar_group {
// Puts child in place of the owned object of class T; false for another class.
template <class T>
bool ReplaceChild(std::unique_ptr<VeskObjectClass>& child, std::unique_ptr<T>& owned, VeskObjectClass* parent) {
  // On false the child is untouched, so the caller can offer it to the next member. On success the
  // new parent is set before the object is handed over, and the assignment destroys the one held
  // until then.
  if (!child->IsA(T::StaticClassInfo())) return false;
  child->setParent(parent);
  owned = TakeAs<T>(child);
  return true;
}
}  // namespace longitudinal_bar_group

void LongitudinalBarGroupClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  // The chain stops at the first match, which it must, because the child has been handed over by
  // then and can no longer be asked for its class.
  const bool replaced = longitudinal_bar_group::ReplaceChild(child, p_Top, this) || longitudinal_bar_group::ReplaceChild(child, p_Left, this) ||
                        longitudinal_bar_group::ReplaceChild(child, p_Bottom, this) || longitudinal_bar_group::ReplaceChild(child, p_Right, this) ||
                        longitudinal_bar_group::ReplaceChild(child, p_User, this) || longitudinal_bar_group::ReplaceChild(child, p_LeftEnd, this) ||
                        longitudinal_bar_group::ReplaceChild(child, p_RightEnd, this);
  if (replaced) {
    // The replaced face's bars are gone: the flat list must not keep them.
    if (VeskCompReinforcementClass* r = reinforcement()) r->UpdateBarList();
    return;
  }
  // A child that is neither a face nor an end is left to the base class.
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}

void LongitudinalBarGroupClass::RenumberComponents() {
  VeskSelectableObjectClass::RenumberComponents();
  ForEachFace([](VeskCompReinforcementDataClass* face) { face->RenumberComponents(); });
}

void LongitudinalBarGroupClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  ForEachFace([](VeskCompReinforcementDataClass* face) { face->FixUp(); });
}

void LongitudinalBarGroupClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<LongitudinalBarGroupClass*>(target);
  // A target of another class gets the base properties alone, and pasting a group onto itself
  // stops here.
  if (!to || to == this) return;
  // The settings go first because a changed shape or start position clears the target's generated
  // bars; done after the faces were pasted, it would wipe what they had just received.
  to->setShapeType(shapeType());
  to->setGroupPositionType(groupPositionType());
  to->setGroupLocationType(groupLocationType());
  to->setStartPositionType(startPositionType());
  to->setReferencePoint(referencePoint());
  to->setCoverPointBL(coverPointBL());
  to->setCoverPointTR(coverPointTR());
  to->setDepth(depth());
  to->setWidth(width());
  to->setStart(start());
  to->setLength(length());
  to->setStartOffset(startOffset());
  to->setEndOffset(endOffset());
  // Each face is pasted onto its counterpart, unused ones included, so the target also matches
  // after a later change of shape.
  p_Bottom->PastePropertiesTo(to->p_Bottom.get(), copyName);
  p_Left->PastePropertiesTo(to->p_Left.get(), copyName);
  p_Top->PastePropertiesTo(to->p_Top.get(), copyName);
  p_Right->PastePropertiesTo(to->p_Right.get(), copyName);
  p_User->PastePropertiesTo(to->p_User.get(), copyName);
  p_LeftEnd->PastePropertiesTo(to->p_LeftEnd.get(), copyName);
  p_RightEnd->PastePropertiesTo(to->p_RightEnd.get(), copyName);
}

#undef LONGITUDINAL_BAR_GROUP_STORE_REAL
