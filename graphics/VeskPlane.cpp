/*
 * Works out distances, projections and line intersections for a plane held as a point and a
 * normal, and keeps the normal and offset that place a cutting plane along a span. Setters store a
 * value and raise the flags for recalculation, redrawing or modification; the axes of a plane are
 * then computed on demand. A cutting plane owns one normal object, which is pasted, saved and
 * restored along with it. State travels two ways, as binary save records and as XML, and in both
 * the reading side must mirror the writing side. RegisterGeometryClasses makes these classes and
 * the related geometry classes known to the object system.
 */
#include "VeskPlane.h"

#include <cmath>

#include "VeskCoordinateSystem.h"
#include "VeskDrawingPlane.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskNode.h"
#include "VeskSectionElement.h"
#include "VeskSpan.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskPlaneClass, VeskSelectableObjectClass)
VESK_CLASS_IMPL(VeskPlaneNormalClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCuttingPlaneClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCuttingIPlaneClass, VeskCuttingPlaneClass)
VESK_CLASS_IMPL(VeskCuttingJPlaneClass, VeskCuttingPlaneClass)

std::span<const char* const> VeskEnumNames(VectorType) {
  // The order must follow the enumerators: saving indexes this table by the enum value, and
  // loading casts the index found back to the enum. The unnamed parameter only selects the
  // overload.
  static const char* const names[] = {"_vtX", "_vtY", "_vtZ", "_vtUserXYZ", "_vtSpherical", "_vtUnknown"};
  return names;
}

std::span<const char* const> VeskEnumNames(LengthDefinitionTypeSet) {
  static const char* const names[] = {"ldt_Length", "ldt_Ratio"};
  return names;
}

std::span<const char* const> VeskEnumNames(VAlignementTypeSet) {
  static const char* const names[] = {"va_Top", "va_Center", "va_Bottom"};
  return names;
}

std::span<const char* const> VeskEnumNames(HAlignementTypeSet) {
  static const char* const names[] = {"ha_Left", "ha_Center", "ha_Right"};
  return names;
}

namespace {

// Writes an empty element with all three coordinates as attributes, zeros included, so reading it
// back does not depend on defaults.
void WritePointElement(VeskXMLWriter& writer, const QString& name, const TPoint3D& p) {
  VeskXMLAttributes attributes;
  attributes.AddReal(QStringLiteral("X"), p.X);
  attributes.AddReal(QStringLiteral("Y"), p.Y);
  attributes.AddReal(QStringLiteral("Z"), p.Z);
  writer.StartElement(name, attributes);
  writer.EndElement(name);
}

// Handles one attribute per call and leaves the other coordinates as they are, so a point is built
// up over several calls. An unknown name returns false and changes nothing.
bool ReadPointAttribute(TPoint3D& p, const QString& attributeName, const QString& value) {
  if (VeskSameText(attributeName, u"X"))
    p.X = float(XMLTextToReal(value));
  else if (VeskSameText(attributeName, u"Y"))
    p.Y = float(XMLTextToReal(value));
  else if (VeskSameText(attributeName, u"Z"))
    p.Z = float(XMLTextToReal(value));
  else
    return false;
  return true;
}

// A first angle beyond +-90 folded back into -90..90.
double FoldElevation(double a) {
  // 120 becomes 60 and -120 becomes -60; exactly 90 stays. It folds once, so the result lies in
  // range only for angles up to 270 either way.
  if (std::fabs(a) > 90) return a > 0 ? 180 - a : -(a + 180);
  return a;
}

}  // namespace

// ---------------------------------------------------------------------------
// VeskPlaneClass

VeskPlaneClass::VeskPlaneClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {}

// The normal is kept at the length given, not normalised, and the methods below have to allow for
// that.
void VeskPlaneClass::setNormal(const TPoint3D& value) {
  planeData.Normal = value;
  SetToCalculate();
}

void VeskPlaneClass::setOrigin(const TPoint3D& value) {
  planeData.Origin = value;
  SetToCalculate();
}

// The right-hand side of the plane equation normal · p = constant. It grows with the normal's
// length: normal (0,0,2) and origin (0,0,3) give 6.
double VeskPlaneClass::constant() const { return DotProduct3D(planeData.Normal, planeData.Origin); }

// Signed, positive on the side the normal points to, and multiplied by the normal's length. With
// normal (0,0,2) and origin (0,0,3), the point (0,0,5) gives 10 - 6 = 4 although it lies 2 away.
double VeskPlaneClass::PointDistance(const TPoint3D& pt) const {
  return DotProduct3D(planeData.Normal, pt) - constant();
}

// The tolerance is compared with the scaled value of PointDistance, so it is a plain length only
// for a unit normal. The comparison is strict: a tolerance of 0 rejects even a point exactly on
// the plane.
bool VeskPlaneClass::OnPlane(const TPoint3D& pt, double tolerance) const {
  return std::fabs(PointDistance(pt)) < tolerance;
}

TPoint3D VeskPlaneClass::ProjectToPlane(const TPoint3D& pt) const {
  // PointDistance counts in lengths of the normal; the foot is that distance
  // over the normal's length away along the unit normal.
  const double n = Point3DLength(planeData.Normal);
  // A normal of almost no length has no direction to project along, so the point comes back
  // unchanged. Written as a negation, the test also catches a length that is not a number.
  if (!(n > 1e-50)) return pt;
  // Continuing the example of normal (0,0,2) through z = 3: for a point at z = 5, d is 4 / 2 = 2
  // and the foot lands at z = 3.
  const double d = PointDistance(pt) / n;
  return SubtractPoint3D(pt, ScalePoint3D(NormalizePoint3D(planeData.Normal), d));
}

bool VeskPlaneClass::IntersectWithLine(const VeskLineClass& line, TPoint3D& point) const {
  if (!line.valid()) return false;
  const double nd = DotProduct3D(planeData.Normal, line.GetDirection());
  // A line parallel to the plane has no single intersection, and dividing by nd would blow up. A
  // line lying within the plane is refused too, and the output point stays untouched.
  if (std::fabs(nd) <= 1e-6) return false;
  // Solves normal · (p1 + t · direction) = constant for t. With normal (0,0,1), constant 3, p1 at
  // z = 1 and direction (0,0,1), t is (3 - 1) / 1 = 2.
  const double t = (constant() - DotProduct3D(planeData.Normal, line.p1())) / nd;
  point = line.PointOnLine(t);
  return true;
}

// The point is already written when the intersection falls outside the segment, so its value means
// a hit only if the result is true.
bool VeskPlaneClass::IntersectWithLineSegment(const VeskLineClass& line, TPoint3D& point) const {
  if (!IntersectWithLine(line, point)) return false;
  return line.OnLineSegment(point, 1);
}

SphericalType VeskPlaneClass::rotation() const {
  SphericalType s = Point3DToSpherical(planeData.Normal);
  s.A = FoldElevation(s.A);
  // B is turned by 90 degrees except when A is within 1e-6 of 90 or -90. Angles A = 30, B = 10
  // give B = 100, while A = 90 leaves B as converted.
  if (90 - std::fabs(s.A) > 1e-6) s.B += 90;
  return s;
}

// The setters only mark the plane, so several changes in a row cost one calculation, made here
// when it is next needed.
void VeskPlaneClass::EnsureCalculated() {
  if (!calculated()) CalculateAxes();
}

void VeskPlaneClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  // A target of another class receives just the base properties. Going through the setters also
  // marks the target for recalculation.
  if (auto* plane = dynamic_cast<VeskPlaneClass*>(target)) {
    plane->setNormal(planeData.Normal);
    plane->setOrigin(planeData.Origin);
  }
}

void VeskPlaneClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  // The base part goes first and the record after it; RestoreIt has to read in the same order or
  // the stream falls out of step.
  WriteSaveRecord(stream, planeData);
}

void VeskPlaneClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, planeData, "VeskPlaneClass");
}

void VeskPlaneClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  VeskSelectableObjectClass::SaveXMLObjects(writer, progress);
  WritePointElement(writer, QStringLiteral("NormalData"), planeData.Normal);
  WritePointElement(writer, QStringLiteral("OriginData"), planeData.Origin);
}

// Called per attribute, with element names that must match those in SaveXMLObjects. Values go
// straight into planeData without passing the setters.
void VeskPlaneClass::RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                                   const QString& attributeName) {
  if (VeskSameText(recordName, u"NormalData"))
    ReadPointAttribute(planeData.Normal, attributeName, value);
  else if (VeskSameText(recordName, u"OriginData"))
    ReadPointAttribute(planeData.Origin, attributeName, value);
  else
    VeskSelectableObjectClass::RestoreRecord(recordName, firstAttribute, value, attributeName);
}

// ---------------------------------------------------------------------------
// VeskPlaneNormalClass

VeskPlaneNormalClass::VeskPlaneNormalClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void VeskPlaneNormalClass::setNormalPoint(const TPoint3D& value) {
  // Moves of up to 1e-6 are dropped without raising any flag. Otherwise point and spherical form
  // are updated together; the normal type is left alone.
  if (Distance3D(normalData.NormalPoint, value) <= 1e-6) return;
  normalData.NormalPoint = value;
  normalData.NormalSpherical = Point3DToSpherical(value);
  SetModified();
  SetToRedraw();
}

void VeskPlaneNormalClass::setNormalSpherical(const SphericalType& value) {
  // A value that counts as the same direction is ignored; otherwise the point is recomputed from
  // the angles, the reverse of setNormalPoint.
  if (SameSphericalDirection(normalData.NormalSpherical, value, 1e-6)) return;
  normalData.NormalSpherical = value;
  normalData.NormalPoint = SphericalToPoint3D(value);
  SetModified();
  SetToRedraw();
}

void VeskPlaneNormalClass::setNormalType(VectorType value) {
  if (value == normalData.NormalType) return;
  // Indexed by the enum value, so _vtX, _vtY and _vtZ must stay 0, 1 and 2. The other types leave
  // the stored direction as it was.
  const TPoint3D axis[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  if (value <= _vtZ) {
    normalData.NormalPoint = axis[value];
    normalData.NormalSpherical = Point3DToSpherical(normalData.NormalPoint);
  }
  normalData.NormalType = value;
  SetModified();
  SetToRedraw();
}

// Derived from the point, not from the stored angles, and without the 90 degree turn of B that the
// plane's rotation adds.
SphericalType VeskPlaneNormalClass::rotation() const {
  SphericalType s = Point3DToSpherical(normalData.NormalPoint);
  s.A = FoldElevation(s.A);
  return s;
}

namespace {
// The default direction is the X axis, matching the default type _vtX. Both hasChanged and the XML
// output rely on this test, so they agree on what needs saving.
bool NormalPointChanged(const TPoint3D& p) { return Distance3D(p, TPoint3D{1, 0, 0}) > 1e-6; }
bool SphericalChanged(const SphericalType& s) { return !SameSphericalDirection(s, SphericalType{}, 1e-6); }
}  // namespace

bool VeskPlaneNormalClass::hasChanged() const {
  return VeskObjectClass::hasChanged() || normalData.NormalType != _vtX ||
         NormalPointChanged(normalData.NormalPoint) || SphericalChanged(normalData.NormalSpherical);
}

void VeskPlaneNormalClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* n = dynamic_cast<VeskPlaneNormalClass*>(target)) {
    n->setNormalPoint(normalData.NormalPoint);
    n->setNormalSpherical(normalData.NormalSpherical);
    n->setNormalType(normalData.NormalType);
  }
}

void VeskPlaneNormalClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, normalData);
}

void VeskPlaneNormalClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, normalData, "VeskPlaneNormalClass");
}

void VeskPlaneNormalClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // The default type is left out of the XML; an object without the attribute keeps the type it was
  // constructed with.
  if (normalData.NormalType != _vtX)
    attributes.Add(QStringLiteral("NormalType"),
                   QString::fromLatin1(VeskEnumNames(VectorType{})[normalData.NormalType]));
}

void VeskPlaneNormalClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  VeskObjectClass::SaveXMLObjects(writer, progress);
  const TPoint3D& p = normalData.NormalPoint;
  if (NormalPointChanged(p)) {
    VeskXMLAttributes a;
    // Coordinates equal to their default are omitted: (1,1,0) writes only Y, while (0,1,0) writes
    // X = 0 and Y = 1. Reading therefore has to start from a normal still at its default.
    if (p.X != 1.0f) a.AddReal(QStringLiteral("X"), p.X);
    a.AddRealIfNot(QStringLiteral("Y"), p.Y, 0);
    a.AddRealIfNot(QStringLiteral("Z"), p.Z, 0);
    writer.StartElement(QStringLiteral("NormalPoint"), a);
    writer.EndElement(QStringLiteral("NormalPoint"));
  }
  // The angles are saved beside the point because RestoreRecord fills each form separately and
  // converts neither into the other.
  const SphericalType& s = normalData.NormalSpherical;
  if (SphericalChanged(s)) {
    VeskXMLAttributes a;
    a.AddRealIfNot(QStringLiteral("A"), s.A, 0);
    a.AddRealIfNot(QStringLiteral("B"), s.B, 0);
    a.AddRealIfNot(QStringLiteral("R"), s.R, 0);
    writer.StartElement(QStringLiteral("NormalSpherical"), a);
    writer.EndElement(QStringLiteral("NormalSpherical"));
  }
}

void VeskPlaneNormalClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"NormalType")) {
    const int i = VeskFieldDetail::ReadEnumValue(value, VeskEnumNames(VectorType{}));
    // Assigned directly, since setNormalType would overwrite the direction with an axis. An
    // unrecognised name leaves the type unchanged.
    if (i >= 0) normalData.NormalType = VectorType(i);
  } else {
    VeskObjectClass::RestoreAttribute(name, value);
  }
}

void VeskPlaneNormalClass::RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                                         const QString& attributeName) {
  if (VeskSameText(recordName, u"NormalPoint")) {
    ReadPointAttribute(normalData.NormalPoint, attributeName, value);
  } else if (VeskSameText(recordName, u"NormalSpherical")) {
    SphericalType& s = normalData.NormalSpherical;
    if (VeskSameText(attributeName, u"A"))
      s.A = XMLTextToReal(value);
    else if (VeskSameText(attributeName, u"B"))
      s.B = XMLTextToReal(value);
    else if (VeskSameText(attributeName, u"R"))
      s.R = XMLTextToReal(value);
  } else {
    VeskObjectClass::RestoreRecord(recordName, firstAttribute, value, attributeName);
  }
}

// ---------------------------------------------------------------------------
// VeskCuttingPlaneClass

VeskCuttingPlaneClass::VeskCuttingPlaneClass(VeskObjectClass* parent)
    : VeskObjectClass(parent), p_PlaneNormal(std::make_unique<VeskPlaneNormalClass>(this)) {}

VeskCuttingPlaneClass::~VeskCuttingPlaneClass() = default;

// Shared by the setters below, which call it only after a real change. Unlike the setters of the
// normal, it also asks for recalculation.
void VeskCuttingPlaneClass::Changed() {
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

// Stores the ratio without switching the definition type, so offset uses it only while the type is
// not ldt_Length.
void VeskCuttingPlaneClass::setRatio(double value) {
  if (std::fabs(value - cuttingData.Ratio) <= 1e-6) return;
  cuttingData.Ratio = value;
  Changed();
}

void VeskCuttingPlaneClass::setLength(double value) {
  if (std::fabs(value - cuttingData.Length) <= 1e-6) return;
  cuttingData.Length = value;
  Changed();
}

void VeskCuttingPlaneClass::setOffsetDefinitionType(LengthDefinitionTypeSet value) {
  if (value == cuttingData.OffsetDefinitionType) return;
  cuttingData.OffsetDefinitionType = value;
  Changed();
}

void VeskCuttingPlaneClass::setVAlignement(VAlignementTypeSet value) {
  if (value == cuttingData.VAlignement) return;
  cuttingData.VAlignement = value;
  Changed();
}

void VeskCuttingPlaneClass::setHAlignement(HAlignementTypeSet value) {
  if (value == cuttingData.HAlignement) return;
  cuttingData.HAlignement = value;
  Changed();
}

double VeskCuttingPlaneClass::offset() const {
  if (cuttingData.OffsetDefinitionType == ldt_Length) return cuttingData.Length;
  const auto* span = GetParent<VeskSpanClass>();
  // The ratio is a percentage of the span: 25 on a span of 20000 gives 5000. Without a parent span
  // there is nothing to measure against and the offset is 0.
  return span ? span->spanLength() * cuttingData.Ratio * 0.01 : 0.0;
}

bool VeskCuttingPlaneClass::hasChanged() const {
  // A changed normal alone makes the cutting plane count as changed, so a default cut with a
  // tilted normal is still noticed.
  return VeskObjectClass::hasChanged() || p_PlaneNormal->hasChanged() || std::fabs(cuttingData.Length) > 1e-6 ||
         std::fabs(cuttingData.Ratio) > 1e-6 || cuttingData.VAlignement != va_Center ||
         cuttingData.HAlignement != ha_Center || cuttingData.OffsetDefinitionType != ldt_Length;
}

void VeskCuttingPlaneClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* cut = dynamic_cast<VeskCuttingPlaneClass*>(target);
  if (!cut) return;
  cut->setRatio(cuttingData.Ratio);
  cut->setLength(cuttingData.Length);
  cut->setOffsetDefinitionType(cuttingData.OffsetDefinitionType);
  cut->setVAlignement(cuttingData.VAlignement);
  cut->setHAlignement(cuttingData.HAlignement);
  // Copies into the normal the target already owns, so the two cutting planes never share one.
  p_PlaneNormal->PastePropertiesTo(cut->p_PlaneNormal.get(), true);
}

void VeskCuttingPlaneClass::SaveItObjects(VeskMemoryStream& stream) {
  // The normal is written as a child object ahead of the base's children and comes back through
  // RestoreObject.
  p_PlaneNormal->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCuttingPlaneClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, cuttingData);
}

void VeskCuttingPlaneClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, cuttingData, "VeskCuttingPlaneClass");
}

void VeskCuttingPlaneClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The class test is what makes the static_cast below valid. The restored normal replaces and
  // destroys the one made by the constructor, so pointers to the earlier normal must not be kept
  // across a restore.
  if (child && child->IsA(VeskPlaneNormalClass::StaticClassInfo())) {
    child->setParent(this);
    p_PlaneNormal.reset(static_cast<VeskPlaneNormalClass*>(child.release()));
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

void VeskCuttingPlaneClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // Saving and RestoreAttribute use the same field table, which keeps the attribute names in step.
  VeskCuttingPlaneSaveDataTypeFields().SaveAttributes(&cuttingData, attributes);
}

void VeskCuttingPlaneClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // An unchanged normal is not written; on loading, the default one from the constructor then
  // remains.
  if (p_PlaneNormal->hasChanged()) p_PlaneNormal->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskCuttingPlaneClass::RestoreAttribute(const QString& name, const QString& value) {
  // The field table gets the first try, and a name it does not claim passes to the base class.
  if (!VeskCuttingPlaneSaveDataTypeFields().RestoreAttribute(&cuttingData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---------------------------------------------------------------------------

void RegisterGeometryClasses() {
  // Later calls return at once, so the classes are registered a single time and in a single order.
  static bool done = false;
  if (done) return;
  done = true;
  // The order fixes the class identifiers of snapshots for the run.
  for (const VeskClassInfo* info : {
           &VeskArrowClass::StaticClassInfo(),
           &VeskSolidLineClass::StaticClassInfo(),
           &VeskCoordinateSystemClass::StaticClassInfo(),
           &VeskNodeClass::StaticClassInfo(),
           &VeskCommonSpanClass::StaticClassInfo(),
           &VeskSpanClass::StaticClassInfo(),
           &VeskDrawingPlaneClass::StaticClassInfo(),
           &VeskSelectableElementClass::StaticClassInfo(),
           &VeskPlaneClass::StaticClassInfo(),
           &VeskPlaneNormalClass::StaticClassInfo(),
           &VeskCuttingPlaneClass::StaticClassInfo(),
           &VeskCuttingIPlaneClass::StaticClassInfo(),
           &VeskCuttingJPlaneClass::StaticClassInfo(),
       })
    VeskObjectClass::RegisterClass(*info);
}
