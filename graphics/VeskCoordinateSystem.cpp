/*
 * Draws three labelled axes as solid lines with cone-shaped heads, and converts points between the
 * drawing and a plane's local coordinates. A coordinate system owns three lines and each line owns
 * one arrow; as these parts have no parent, their owners pass redraws and display resets down to
 * them. Shapes are made in two steps, a flat circle first and then the faces swept from it along
 * X, with stored lengths scaled by 0.001. The local axes come from the plane's normal and the Y
 * alignment, and accessors make sure they are calculated before use. Owned parts are saved ahead
 * of other children and come back through RestoreObject.
 */
#include "VeskCoordinateSystem.h"

#include <cmath>

#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskArrowClass, VeskSelectableObjectClass)
VESK_CLASS_IMPL(VeskSolidLineClass, VeskSelectableObjectClass)
VESK_CLASS_IMPL(VeskCoordinateSystemClass, VeskPlaneClass)

static_assert(sizeof(VeskArrowSaveDataType) == 76);
// SaveIt and RestoreIt pass these records as a whole, so a field added or resized changes the
// saved layout; the build then stops here.
static_assert(sizeof(VeskSolidLineSaveDataType) == 40);
static_assert(sizeof(VeskCoordinateSystemSaveDataType) == 40);

namespace {

// The bytes stand for blue, green and red from the top down, so FF0000 is blue and 0000FF red.
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kTeal = 0x808000;

// A circle of the given diameter in the X-Y plane, from 360 down to 0 degrees.
void AddCircleFace(VeskSelectableObjectClass& object, double diameter) {
  VeskFaceClass* face = object.CreateAndAddFace();
  AddArcPointsToFace(*face, false, false, 0, 0, 360, 0, diameter / 2, false, 10);
}

// Picks the circles that are swept into cones and cylinders; other kinds of face are passed over.
bool IsSolidFace(const VeskFaceClass& face) {
  return face.faceType() == fct_For3D || face.faceType() == fct_For23D;
}

// The owner's list keeps the face; the returned pointer is only for filling it in.
VeskFaceClass* AddFace(VeskSelectableObjectClass& owner, FaceMaterialTypeSet material) {
  auto* face = owner.allFacesList().Add(std::make_unique<VeskFaceClass>(&owner));
  face->setFaceMaterialType(material);
  return face;
}

}  // namespace

// ---------------------------------------------------------------------------
// VeskArrowClass

VeskArrowClass::VeskArrowClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) { setColor(kBlue); }

void VeskArrowClass::setDiameter(std::int32_t value) {
  if (value == arrowData.Diameter) return;
  arrowData.Diameter = value;
  SetModified();
  SetToRedraw();
}

void VeskArrowClass::setLength(std::int32_t value) {
  if (value == arrowData.Length) return;
  arrowData.Length = value;
  SetModified();
  SetToRedraw();
}

void VeskArrowClass::setSymbol(const QString& value) {
  if (value == symbol()) return;
  arrowData.Symbol.Assign(value);
  SetModified();
  SetToRedraw();
}

bool VeskArrowClass::UpdateDrawingPoints() {
  VeskSelectableObjectClass::UpdateDrawingPoints();
  // Only the flat base is made here. UpdateFacePoints raises the cone from it.
  AddCircleFace(*this, arrowData.Diameter);
  return true;
}

bool VeskArrowClass::UpdateFacePoints() {
  VeskSelectableObjectClass::UpdateFacePoints();
  // The same factor is applied to the base below, so tip and rim agree: a length of 40 puts the
  // tip at 0.04.
  const TPoint3D tip = MakePoint3D(arrowData.Length * 0.001, 0, 0);
  for (const auto& circle : faceList()) {
    if (!IsSolidFace(*circle) || circle->dummy()) continue;
    VeskFaceClass* base = AddFace(*this, circle->faceMaterialType());
    circle->PastePropertiesTo(base, false);
    // The circle was made in the X-Y plane. The turn about Y sets it across the X axis, along
    // which the tip lies.
    base->RotateY(-90);
    base->ScalePoints(0.001);
    // Points are counted from 1 and each side takes i and i + 1, so n points make n - 1 triangles.
    // None joins the last point to the first: the rim closes because the circle runs the full way
    // from 360 to 0.
    for (int i = 1; i < base->numberOfFacePoints(); ++i) {
      VeskFaceClass* side = AddFace(*this, circle->faceMaterialType());
      side->CreateAndAddFacePoint(base->GetFacePoint(i + 1)->point());
      side->CreateAndAddFacePoint(base->GetFacePoint(i)->point());
      side->CreateAndAddFacePoint(tip);
    }
  }
  return true;
}

TColor VeskArrowClass::GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const { return color(); }

void VeskArrowClass::SaveIt(VeskMemoryStream& stream) {
  // The base class's data come first and the own record second; RestoreIt has to read them in that
  // order.
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, arrowData);
}

void VeskArrowClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, arrowData, "VeskArrowClass");
}

// ---------------------------------------------------------------------------
// VeskSolidLineClass

VeskSolidLineClass::VeskSolidLineClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent), p_Arrow(std::make_unique<VeskArrowClass>(nullptr)) {
  // This also colours the arrow, so p_Arrow must already exist when the body runs.
  setColor(kBlue);
}

VeskSolidLineClass::~VeskSolidLineClass() = default;

void VeskSolidLineClass::setLength(std::int32_t value) {
  if (value == lineData.Length) return;
  lineData.Length = value;
  SetModified();
  SetToRedraw();
}

void VeskSolidLineClass::setDiameter(std::int32_t value) {
  if (value == lineData.Diameter) return;
  lineData.Diameter = value;
  // The cone is twice as wide as the line and as long as it is wide: a diameter of 10 gives a cone
  // of 20 by 20.
  p_Arrow->setDiameter(2 * value);
  p_Arrow->setLength(2 * value);
  SetModified();
  SetToRedraw();
}

void VeskSolidLineClass::setLineType(SolidLineTypeSet value) {
  if (value == lineData.LineType) return;
  lineData.LineType = value;
  SetModified();
  SetToRedraw();
}

// 0 stands for no cone at this end. UpdateFacePoints shortens the cylinder by this length, and
// BuildOpenGL skips the cone when it is 0.
std::int32_t VeskSolidLineClass::leftArrowLength() const {
  const SolidLineTypeSet t = lineData.LineType;
  return t == slt_LeftArrow || t == slt_TwoArrows ? p_Arrow->length() : 0;
}

std::int32_t VeskSolidLineClass::rightArrowLength() const {
  const SolidLineTypeSet t = lineData.LineType;
  return t == slt_RightArrow || t == slt_TwoArrows ? p_Arrow->length() : 0;
}

void VeskSolidLineClass::setColor(TColor value) {
  VeskSelectableObjectClass::setColor(value);
  p_Arrow->setColor(value);
}

void VeskSolidLineClass::SetToRedraw() {
  VeskSelectableObjectClass::SetToRedraw();
  p_Arrow->SetToRedraw();
}

void VeskSolidLineClass::ResetOpenGL() {
  VeskSelectableObjectClass::ResetOpenGL();
  p_Arrow->ResetOpenGL();
}

bool VeskSolidLineClass::UpdateDrawingPoints() {
  VeskSelectableObjectClass::UpdateDrawingPoints();
  AddCircleFace(*this, lineData.Diameter);
  return true;
}

bool VeskSolidLineClass::UpdateFacePoints() {
  VeskSelectableObjectClass::UpdateFacePoints();
  const std::int32_t left = leftArrowLength();
  // With two cones of 20 a line of 100 gets a cylinder from 20 to 80, while one of 40 or less gets
  // none.
  const std::int32_t right = rightArrowLength();
  // The cones fill the whole line: no cylinder between them.
  if (left + right >= lineData.Length) return true;
  for (const auto& circle : faceList()) {
    if (!IsSolidFace(*circle) || circle->dummy()) continue;
    VeskFaceClass* start = AddFace(*this, circle->faceMaterialType());
    circle->PastePropertiesTo(start, false);
    start->RotateY(-90);
    VeskFaceClass* end = AddFace(*this, circle->faceMaterialType());
    // `end` is copied while `start` is still at the origin. After the translation the copy would
    // carry the left offset as well.
    start->PastePropertiesTo(end, false);
    start->Translate(MakePoint3D(left, 0, 0));
    end->Translate(MakePoint3D(lineData.Length - right, 0, 0));
    // Scaled after the translation, because the offsets are in the same unscaled units as the
    // lengths.
    start->ScalePoints(0.001);
    end->ScalePoints(0.001);
    for (int i = 1; i < start->numberOfFacePoints(); ++i) {
      VeskFaceClass* side = AddFace(*this, circle->faceMaterialType());
      side->CreateAndAddFacePoint(start->GetFacePoint(i + 1)->point());
      side->CreateAndAddFacePoint(start->GetFacePoint(i)->point());
      side->CreateAndAddFacePoint(end->GetFacePoint(i)->point());
      side->CreateAndAddFacePoint(end->GetFacePoint(i + 1)->point());
    }
    // Has to wait until the sides are built, as they pair points of both circles by index. The
    // reversed order makes the two caps face opposite ways.
    end->ReversePointsOrder();
  }
  return true;
}

TColor VeskSolidLineClass::GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass*) const {
  return selected() ? settings.SelectedColor : color();
}

void VeskSolidLineClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  gl.PushMatrix();
  gl.Translate(lineData.Origin.X * 0.001, lineData.Origin.Y * 0.001, lineData.Origin.Z * 0.001);
  // OpenGL applies the last rotation to a vertex first: about X, then Z, then Y, and the
  // translation at the end. BuildAxisLabels repeats the Z and Y turns by hand, so both must change
  // together.
  gl.Rotate(lineData.Angles.Y, 0, 1, 0);
  gl.Rotate(lineData.Angles.Z, 0, 0, 1);
  gl.Rotate(lineData.Angles.X, 1, 0, 0);
  VeskSelectableObjectClass::BuildOpenGL(gl, settings);
  // Each cone is placed from the line's own frame, so both ends can carry one.
  if (const std::int32_t left = leftArrowLength()) {
    gl.PushMatrix();
    // The arrow points along +X from its base. Moved in by its own length and turned round, it has
    // its tip at 0, where the line starts.
    gl.Translate(left * 0.001, 0, 0);
    gl.Rotate(180, 0, 1, 0);
    p_Arrow->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
  if (const std::int32_t right = rightArrowLength()) {
    gl.PushMatrix();
    // Puts the base of the cone where the cylinder ends: for a length of 100 and a cone of 20 the
    // base is at 0.08 and the tip at 0.1.
    gl.Translate((lineData.Length - right) * 0.001, 0, 0);
    p_Arrow->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
  gl.PopMatrix();
}

void VeskSolidLineClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Arrow->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void VeskSolidLineClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, lineData);
}

void VeskSolidLineClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, lineData, "VeskSolidLineClass");
}

void VeskSolidLineClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // A restored arrow replaces the one made by the constructor and, like that one, has no parent.
  // Any other child goes to the base class.
  if (child && child->IsA(VeskArrowClass::StaticClassInfo())) {
    child->setParent(nullptr);
    p_Arrow.reset(static_cast<VeskArrowClass*>(child.release()));
  } else {
    VeskSelectableObjectClass::RestoreObject(std::move(child));
  }
}

// ---------------------------------------------------------------------------
// VeskCoordinateSystemClass

VeskCoordinateSystemClass::VeskCoordinateSystemClass(VeskObjectClass* parent)
    : VeskPlaneClass(parent),
      p_XArrowLine(std::make_unique<VeskSolidLineClass>(nullptr)),
      p_YArrowLine(std::make_unique<VeskSolidLineClass>(nullptr)),
      p_ZArrowLine(std::make_unique<VeskSolidLineClass>(nullptr)) {
  // Changes of the axes stay with the coordinate system.
  setModifyParent(false);
  // Setting a line's colour sets its arrow's too. The symbol is kept on the arrow, from where
  // BuildAxisLabels takes it.
  const struct {
    VeskSolidLineClass* line;
    TColor colour;
    const char16_t* symbol;
  } axes[] = {{p_XArrowLine.get(), kRed, u"x"}, {p_YArrowLine.get(), kBlue, u"y"}, {p_ZArrowLine.get(), kTeal, u"z"}};
  for (const auto& a : axes) {
    a.line->setLineType(slt_RightArrow);
    a.line->setColor(a.colour);
    a.line->arrow()->setSymbol(QString::fromUtf16(a.symbol));
  }
}

VeskCoordinateSystemClass::~VeskCoordinateSystemClass() = default;

void VeskCoordinateSystemClass::CalculateAxes() {
  const TPoint3D o = origin();
  p_actualOrigin = ProjectToPlane(o);
  // The alignment is a direction, so it is added to the origin before projecting, and its part
  // along the normal falls away: with the normal (0, 0, 1) and the origin at zero, (0, 1, 1)
  // leaves (0, 1, 0).
  const TPoint3D p = ProjectToPlane(AddPoint3D(o, csData.YAxisAlignment));
  // An alignment along the normal projects onto the origin itself and gives no Y direction. The
  // exception leaves before setCalculated(true) is reached.
  if (SamePoint3D(p, p_actualOrigin, 1e-6))
    throw InvalidPlaneException(QStringLiteral("Y Axis is not defined in coord system."));
  p_Uy = NormalizePoint3D(SubtractPoint3D(p, p_actualOrigin));
  p_Uz = NormalizePoint3D(normal());
  // Y cross Z is X in a right-handed system: (0, 1, 0) x (0, 0, 1) = (1, 0, 0). The two are unit
  // vectors at right angles, so the result needs no normalizing.
  p_Ux = CrossProduct3D(p_Uy, p_Uz);
  // The origin's position along each axis, kept so that GlobalToLocal needs only one product and
  // one subtraction per axis.
  p_dotProducts[0] = DotProduct3D(p_Ux, p_actualOrigin);
  p_dotProducts[1] = DotProduct3D(p_Uy, p_actualOrigin);
  p_dotProducts[2] = DotProduct3D(p_Uz, p_actualOrigin);
  setCalculated(true);
}

// Projects onto X and Y and takes off the origin's share: with the origin at (10, 5, 0) and axes
// along the global ones, (13, 9, 0) gives (3, 4). The distance from the plane is lost, so going
// back through LocalToGlobal gives the projected point.
TPointF VeskCoordinateSystemClass::GlobalToLocal(const TPoint3D& pt) {
  EnsureCalculated();
  return TPointF{float(DotProduct3D(p_Ux, pt) - p_dotProducts[0]), float(DotProduct3D(p_Uy, pt) - p_dotProducts[1])};
}

TPoint3D VeskCoordinateSystemClass::LocalToGlobal(const TPointF& pt) {
  return LocalToGlobal(TPoint3D{pt.X, pt.Y, 0});
}

TPoint3D VeskCoordinateSystemClass::LocalToGlobal(const TPoint3D& pt) {
  EnsureCalculated();
  // Summed in long double, so each coordinate is rounded to double once, at the end.
  const long double x = pt.X, y = pt.Y, z = pt.Z;
  const TPoint3D& o = p_actualOrigin;
  return MakePoint3D(double(o.X + x * p_Ux.X + y * p_Uy.X + z * p_Uz.X),
                     double(o.Y + x * p_Ux.Y + y * p_Uy.Y + z * p_Uz.Y),
                     double(o.Z + x * p_Ux.Z + y * p_Uy.Z + z * p_Uz.Z));
}

TPoint3D VeskCoordinateSystemClass::unitXVector() {
  EnsureCalculated();
  return p_Ux;
}

TPoint3D VeskCoordinateSystemClass::unitYVector() {
  EnsureCalculated();
  return p_Uy;
}

TPoint3D VeskCoordinateSystemClass::unitZVector() {
  EnsureCalculated();
  return p_Uz;
}

TPoint3D VeskCoordinateSystemClass::actualOrigin() {
  EnsureCalculated();
  return p_actualOrigin;
}

std::int32_t VeskCoordinateSystemClass::lengthX() const { return p_XArrowLine->length(); }
std::int32_t VeskCoordinateSystemClass::lengthY() const { return p_YArrowLine->length(); }
std::int32_t VeskCoordinateSystemClass::lengthZ() const { return p_ZArrowLine->length(); }

void VeskCoordinateSystemClass::setLengthX(std::int32_t value) {
  p_XArrowLine->setLength(value);
  SetModified();
  SetToRedraw();
}

void VeskCoordinateSystemClass::setLengthY(std::int32_t value) {
  p_YArrowLine->setLength(value);
  SetModified();
  SetToRedraw();
}

void VeskCoordinateSystemClass::setLengthZ(std::int32_t value) {
  p_ZArrowLine->setLength(value);
  SetModified();
  SetToRedraw();
}

void VeskCoordinateSystemClass::setDiameter(std::int32_t value) {
  // BuildOpenGL sets the diameter whenever it draws the axes. Without this early return each such
  // draw would mark the object as modified and due for redrawing, even at an unchanged zoom.
  if (value == csData.Diameter) return;
  csData.Diameter = value;
  for (auto* line : {p_XArrowLine.get(), p_YArrowLine.get(), p_ZArrowLine.get()}) line->setDiameter(value);
  SetModified();
  SetToRedraw();
}

void VeskCoordinateSystemClass::setCentreLines(bool value) {
  csData.CentreLines = value;
  SetModified();
  SetToRedraw();
}

namespace {
// Compares component by component: 1 against 1.0000005 counts as equal, so rounding noise does not
// set off a new calculation.
bool Differs(const TPoint3D& a, const TPoint3D& b) {
  return std::fabs(a.X - b.X) > 1e-6 || std::fabs(a.Y - b.Y) > 1e-6 || std::fabs(a.Z - b.Z) > 1e-6;
}
}  // namespace

void VeskCoordinateSystemClass::setXAxisAlignment(const TPoint3D& value) {
  if (!Differs(value, csData.XAxisAlignment)) return;
  csData.XAxisAlignment = value;
  SetToCalculate();
  SetToRedraw();
}

void VeskCoordinateSystemClass::setYAxisAlignment(const TPoint3D& value) {
  if (!Differs(value, csData.YAxisAlignment)) return;
  csData.YAxisAlignment = value;
  SetToCalculate();
  SetToRedraw();
}

void VeskCoordinateSystemClass::SetToRedraw() {
  // With modifySelf() off nothing is passed on, not even to the axis lines. Otherwise a redraw
  // also makes the axes be calculated anew.
  if (!modifySelf()) return;
  VeskPlaneClass::SetToRedraw();
  for (auto* line : {p_XArrowLine.get(), p_YArrowLine.get(), p_ZArrowLine.get()}) line->SetToRedraw();
  SetToCalculate();
}

void VeskCoordinateSystemClass::ResetOpenGL() {
  VeskPlaneClass::ResetOpenGL();
  for (auto* line : {p_XArrowLine.get(), p_YArrowLine.get(), p_ZArrowLine.get()}) line->ResetOpenGL();
}

void VeskCoordinateSystemClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  // Set before the branch, so picking finds the object under this name whichever way it is drawn.
  gl.LoadName(displayListName());
  if (!csData.DrawAsCoordinateSystem) {
    VeskPlaneClass::BuildOpenGL(gl, settings);
    return;
  }
  // Axes of a constant width on screen.
  setDiameter(std::int32_t(std::lround(gl.GetDotSize() * 2000)));
  const TPoint3D o = origin();
  VeskSolidLineClass* lines[] = {p_XArrowLine.get(), p_YArrowLine.get(), p_ZArrowLine.get()};
  const TPoint3D localAxes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  SphericalType angles[3];
  gl.PushMatrix();
  gl.Translate(o.X * 0.001, o.Y * 0.001, o.Z * 0.001);
  for (int i = 0; i < 3; ++i) {
    gl.PushMatrix();
    if (csData.CentreLines) {
      const double shift = -lines[i]->length() / 2000.0;
      gl.Translate(i == 0 ? shift : 0, i == 1 ? shift : 0, i == 2 ? shift : 0);
    }
    const TPoint3D direction = NormalizePoint3D(SubtractPoint3D(LocalToGlobal(localAxes[i]), o));
    angles[i] = Point3DToSpherical(direction);
    // The line is round about its own axis, so its X turn stays 0; the other two point it along
    // the direction.
    lines[i]->setAngles(MakePoint3D(0, angles[i].B, angles[i].A));
    lines[i]->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
  gl.PopMatrix();
  // The matrix is popped by now, so the labels add the origin themselves. They use the angles
  // collected in the loop.
  BuildAxisLabels(gl, settings, angles);
}

void VeskCoordinateSystemClass::BuildAxisLabels(IVeskOpenGL& gl, const TVeskDrawSettings& settings,
                                                const SphericalType angles[3]) {
  gl.Color(0, 0, 0);
  // Eight dots, used both as the letter size and as the gap beyond the line's end. With a dot of
  // 0.01 and a length of 1000 the label lies at 1 + 0.08 = 1.08, or at 0.5 + 0.08 = 0.58 for
  // centred lines.
  const double s = gl.GetDotSize() * 8;
  gl.Enable(VeskGLCapability::PolygonSmooth);
  gl.ListBase(1000);
  gl.FrontFaceClockwise(true);
  const TPoint3D o = origin();
  VeskSolidLineClass* lines[] = {p_XArrowLine.get(), p_YArrowLine.get(), p_ZArrowLine.get()};
  for (int i = 0; i < 3; ++i) {
    const double length = lines[i]->length();
    TPoint3D label = MakePoint3D(csData.CentreLines ? s + length / 2000 : length / 1000 + s, 0, 0);
    // Turned as the arrow is: up by the elevation, then round by the plan angle.
    label = RotatePointInPlan(TPoint3D{}, label, angles[i].A);
    // Comes after the turn in plan, the order in which the line's own matrix reaches its points.
    // The other way round, labels of slanting axes would leave their arrows.
    label = RotatePointAboutY(TPoint3D{}, label, -angles[i].B);
    gl.PushMatrix();
    gl.Translate(label.X + o.X * 0.001, label.Y + o.Y * 0.001, label.Z + o.Z * 0.001);
    gl.DrawFacingText(lines[i]->arrow()->symbol(), settings.SystemFont, s);
    gl.PopMatrix();
  }
  // These calls set fixed values and do not bring back whatever was in force before.
  gl.FrontFaceClockwise(false);
  gl.ListBase(0);
  gl.Disable(VeskGLCapability::PolygonSmooth);
}

void VeskCoordinateSystemClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskPlaneClass::PastePropertiesTo(target, copyName);
  auto* cs = dynamic_cast<VeskCoordinateSystemClass*>(target);
  // A target of another class keeps what the plane part has copied, and nothing more is done.
  if (!cs) return;
  cs->setDiameter(csData.Diameter);
  cs->setCentreLines(csData.CentreLines);
  cs->setXAxisAlignment(csData.XAxisAlignment);
  cs->setYAxisAlignment(csData.YAxisAlignment);
  cs->csData.DrawAsCoordinateSystem = csData.DrawAsCoordinateSystem;
}

void VeskCoordinateSystemClass::CreateLists() {
  VeskPlaneClass::CreateLists();
  // RestoreObject counts the axis lines with this, so a count left over from an earlier restore
  // would misplace or drop them.
  p_RestoreIndex = 0;
}

void VeskCoordinateSystemClass::SaveItObjects(VeskMemoryStream& stream) {
  // A saved line does not say which axis it is. RestoreObject goes by position, X, Y, then Z, so
  // this order is part of the saved form.
  p_XArrowLine->SaveIt(stream);
  p_YArrowLine->SaveIt(stream);
  p_ZArrowLine->SaveIt(stream);
  VeskPlaneClass::SaveItObjects(stream);
}

void VeskCoordinateSystemClass::SaveIt(VeskMemoryStream& stream) {
  VeskPlaneClass::SaveIt(stream);
  WriteSaveRecord(stream, csData);
}

void VeskCoordinateSystemClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskPlaneClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, csData, "VeskCoordinateSystemClass");
  // The axes are working values outside the snapshot.
  setCalculated(false);
}

void VeskCoordinateSystemClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskSolidLineClass::StaticClassInfo())) {
    std::unique_ptr<VeskSolidLineClass>* axisLines[] = {&p_XArrowLine, &p_YArrowLine, &p_ZArrowLine};
    // Any line after the third is destroyed with `child` when the function returns, and does not
    // become an ordinary child.
    if (p_RestoreIndex < 3) {
      child->setParent(nullptr);
      axisLines[p_RestoreIndex++]->reset(static_cast<VeskSolidLineClass*>(child.release()));
    }
    return;
  }
  VeskPlaneClass::RestoreObject(std::move(child));
}

void VeskCoordinateSystemClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  VeskPlaneClass::SaveXMLObjects(writer, progress);
  // RestoreRecord compares against these element and attribute names, so a change here needs the
  // same change there.
  for (const auto& [name, p] : {std::pair{QStringLiteral("XAxisAlignment"), csData.XAxisAlignment},
                                std::pair{QStringLiteral("YAxisAlignment"), csData.YAxisAlignment}}) {
    VeskXMLAttributes attributes;
    attributes.AddReal(QStringLiteral("X"), p.X);
    attributes.AddReal(QStringLiteral("Y"), p.Y);
    attributes.AddReal(QStringLiteral("Z"), p.Z);
    writer.StartElement(name, attributes);
    writer.EndElement(name);
  }
}

void VeskCoordinateSystemClass::RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                                              const QString& attributeName) {
  TPoint3D* target = nullptr;
  if (VeskSameText(recordName, u"XAxisAlignment"))
    target = &csData.XAxisAlignment;
  else if (VeskSameText(recordName, u"YAxisAlignment"))
    target = &csData.YAxisAlignment;
  // Records other than the two alignments belong to the plane.
  if (!target) {
    VeskPlaneClass::RestoreRecord(recordName, firstAttribute, value, attributeName);
    return;
  }
  // Each call sets one component and leaves the other two alone; an attribute with another name is
  // ignored.
  if (VeskSameText(attributeName, u"X"))
    target->X = float(XMLTextToReal(value));
  else if (VeskSameText(attributeName, u"Y"))
    target->Y = float(XMLTextToReal(value));
  else if (VeskSameText(attributeName, u"Z"))
    target->Z = float(XMLTextToReal(value));
}
