/*
 * Keeps a bar's centre point and turns the faces of its material size into section outlines and a
 * straight solid. UpdateDrawingPoints copies the size's faces around the bar's own origin, and
 * UpdateFacePoints stretches those meant for 3D along x by barLength. The centre is not baked into
 * these faces: the 2D drawing methods add it to a temporary copy, so a moved bar needs no new
 * faces for them. Lengths and end positions are worked out on request from the span, member, group
 * and bar set above the bar. Saving and restoring run base class first, then the record of each
 * level.
 */
#include "VeskReinforcementBar.h"

#include <cmath>

#include "ReinforcementBarRules.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskMaterialLibraries.h"
#include "VeskDrawRoutines.h"
#include "VeskFace.h"
#include "VeskPaintBox.h"
#include "VeskMaths.h"
#include "VeskReinforcementData.h"
#include "VeskStream.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCommonReinforcementBarClass, VeskReinforcementMaterialClass)
VESK_CLASS_IMPL(VeskReinforcementBarClass, VeskCommonReinforcementBarClass)

VeskCommonReinforcementBarClass::VeskCommonReinforcementBarClass(VeskObjectClass* parent)
    : VeskReinforcementMaterialClass(parent) {}

// A move of 1e-6 or less is dropped, so writing back the same centre after a layout does not mark
// the object as modified.
void VeskCommonReinforcementBarClass::setReferencePoint(const TPoint& value) {
  const TPoint old = commonBarData.ReferencePoint;
  if (std::hypot(double(old.X) - value.X, double(old.Y) - value.Y) <= 1e-6) return;
  commonBarData.ReferencePoint = value;
  SetModified();
}

void VeskCommonReinforcementBarClass::SaveIt(VeskMemoryStream& stream) {
  VeskReinforcementMaterialClass::SaveIt(stream);
  WriteSaveRecord(stream, commonBarData);
}

// Reads in the order SaveIt writes, base data before this record; changing one without the other
// would misread the stream. The field is filled directly, without the modified mark that
// setReferencePoint gives.
void VeskCommonReinforcementBarClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskReinforcementMaterialClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, commonBarData, "VeskCommonReinforcementBarClass");
}

void VeskCommonReinforcementBarClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskReinforcementMaterialClass::SaveXMLAttributes(attributes);
  attributes.AddText(QStringLiteral("ReferencePoint"), PointToStr(commonBarData.ReferencePoint));
}

void VeskCommonReinforcementBarClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"ReferencePoint"))
    commonBarData.ReferencePoint = StrToPoint(DecodeXMLText(value));
  else
    VeskReinforcementMaterialClass::RestoreAttribute(name, value);
}

// A target that is not a bar still receives the base properties; only a bar takes the centre,
// through the setter, so it is marked modified when the point really moves.
void VeskCommonReinforcementBarClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskReinforcementMaterialClass::PastePropertiesTo(target, copyName);
  if (auto* to = dynamic_cast<VeskCommonReinforcementBarClass*>(target)) to->setReferencePoint(referencePoint());
}

TVeskRectF VeskCommonReinforcementBarClass::boundingRect() const {
  // Without a resolved size there is no rectangle to move, so the base class answers.
  if (!p_MaterialSize) return VeskReinforcementMaterialClass::boundingRect();
  TVeskRectF r = p_MaterialSize->boundingRect();
  const TPoint at = referencePoint();
  r.Left += float(at.X);
  r.Right += float(at.X);
  r.Top += float(at.Y);
  r.Bottom += float(at.Y);
  return r;
}

bool VeskCommonReinforcementBarClass::UpdateDrawingPoints() {
  const bool result = VeskReinforcementMaterialClass::UpdateDrawingPoints();
  // A silent check: no owner, no settings and no messages. It must come before the lines below,
  // which use p_MaterialSize without testing it for null.
  if (!VeskReinforcementMaterialClass::Validate(nullptr, nullptr, QString(), false)) return false;
  p_MaterialSize->RefreshData();
  // The same half depth is taken off x and y, which suits size faces that span a depth by depth
  // square from the origin. With a depth of 20 a point at (20, 20) lands on (10, 10), and the
  // middle of the section on (0, 0).
  const double half = p_MaterialSize->depth() / 2;
  for (const auto& face : p_MaterialSize->faceList()) {
    VeskFaceClass* copy = CreateAndAddFace();
    face->PastePropertiesTo(copy, false);
    copy->Translate(MakePoint3D(-half, -half, 0));
  }
  return result;
}

// Builds the solid from two end faces and one four-point side per outline edge. Lengths are in
// millimetres up to the point where they are scaled by 0.001, so the stored faces are in metres.
bool VeskCommonReinforcementBarClass::UpdateFacePoints() {
  const bool result = VeskReinforcementMaterialClass::UpdateFacePoints();
  const double length = barLength();
  for (const auto& face : faceList()) {
    if ((face->faceType() != fct_For3D && face->faceType() != fct_For23D) || face->dummy()) continue;
    auto copy = std::make_unique<VeskFaceClass>(nullptr);
    face->PastePropertiesTo(copy.get(), false);
    // The section lies in the x-y plane; this quarter turn about y stands it upright at x = 0, so
    // that adding the length to x gives the far end.
    copy->RotateY(-90);
    auto* start = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
    auto* end = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
    start->setFaceType(fct_For3D);
    for (VeskFaceClass* f : {start, end}) f->setFaceMaterialType(face->faceMaterialType());
    for (const auto& p : copy->points()) {
      if (p->dummy()) continue;
      const TPoint3D q = p->point();
      start->CreateAndAddFacePoint(ScalePoint3D(q, 0.001))->setLocked(p->locked());
      end->CreateAndAddFacePoint(ScalePoint3D(MakePoint3D(double(q.X) + length, q.Y, q.Z), 0.001))
          ->setLocked(p->locked());
    }
    // Sides join neighbouring points only, and none links the last point to the first, so an
    // outline has to repeat its first point to be closed. A square stored as five points gives
    // four sides.
    for (int i = 1; i <= start->numberOfFacePoints() - 1; ++i) {
      const TPoint3D s1 = start->GetFacePoint(i)->point(), s2 = start->GetFacePoint(i + 1)->point();
      const TPoint3D e1 = end->GetFacePoint(i)->point(), e2 = end->GetFacePoint(i + 1)->point();
      // An edge with no length at both ends would give a side without area. The points are already
      // in metres here, so the limit is a thousandth of a millimetre.
      if (Distance3D(s1, s2) < 1e-6 && Distance3D(e1, e2) < 1e-6) continue;
      auto* side = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
      side->setFaceType(fct_For3D);
      side->setFaceMaterialType(face->faceMaterialType());
      for (const TPoint3D& p : {s2, s1, e1, e2}) side->CreateAndAddFacePoint(p);
    }
    // The end face is reversed only after the sides are built, because they pair start and end
    // points by the same index. The reversal makes the two ends wind in opposite directions.
    end->ReversePointsOrder();
  }
  return result;
}

VeskReinforcementBarClass::VeskReinforcementBarClass(VeskObjectClass* parent)
    : VeskCommonReinforcementBarClass(parent) {}

void VeskReinforcementBarClass::setBendAngle(double value) {
  if (barData.BendAngle == value) return;
  barData.BendAngle = value;
  SetModified();
}

// Walks up the parents to the nearest bar set. A bar outside any set passes zero offsets along
// with a flag saying that there is none.
double VeskReinforcementBarClass::barLength() const {
  const VeskReinforcementDataClass* set = nullptr;
  for (VeskObjectClass* p = parent(); p && !set; p = p->parent())
    set = dynamic_cast<const VeskReinforcementDataClass*>(p);
  return ReinforcementBarLength(barData.BarUnitLength, groupActualLength(), set != nullptr,
                                set ? set->startOffset() : 0, set ? set->endOffset() : 0);
}

// The span end is rounded before the offset is taken off: a start at 2000.4 with an offset of 50
// gives 1950. Without a span the bar counts from 0, which matches the member length used by
// endOnLength.
double VeskReinforcementBarClass::startOnLength() const {
  const auto* span = FindCompAncestor<IVeskCompMemberSpan>(this);
  const VeskReinforcementDataClass* set = GetParent<VeskReinforcementDataClass>();
  return (span ? std::nearbyint(span->IOnLength()) : 0) - (set ? set->startOffset() : 0);
}

// The offset is added here, where startOnLength subtracts it, so positive offsets lengthen the bar
// at both ends. A span end at 5999.6 with an offset of 50 gives 6050; with neither span nor member
// only the offset remains.
double VeskReinforcementBarClass::endOnLength() const {
  double end = 0;
  if (const auto* span = FindCompAncestor<IVeskCompMemberSpan>(this))
    end = std::nearbyint(span->JOnLength());
  else if (const auto* member = FindCompAncestor<IVeskCompMember>(this))
    end = std::nearbyint(member->memberLength());
  const VeskReinforcementDataClass* set = GetParent<VeskReinforcementDataClass>();
  return end + (set ? set->endOffset() : 0);
}

void VeskReinforcementBarClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                       VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  VeskCommonReinforcementBarClass::DrawTo(pb, settings, selectedObject, cadData);
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  TVeskPen pen = oldPen;
  // This pen is what an override of DrawBarFaces starts from; the version in this class replaces
  // it with black for its outlines and puts it back.
  pen.Color = DrawPenColor(settings, selectedObject == this, GetFaceColor(settings, nullptr));
  canvas.setPen(pen);
  DrawBarFaces(pb, settings);
  canvas.setPen(oldPen);
}

void VeskReinforcementBarClass::DrawBarFaces(TVeskPaintBox& pb, const TVeskDrawSettings& settings) {
  // Brings the faces up to date before they are read below.
  RecalculateDrawingData();
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  const TVeskBrush oldBrush = canvas.brush();
  TVeskPen pen = oldPen;
  pen.Color = clBlack;
  canvas.setPen(pen);
  const VeskReinforcementDataClass* set = GetParent<VeskReinforcementDataClass>();
  const double rotation = set ? set->memberRotation() : 0;
  const VeskObjectClass* group = owningGroup();
  // Joins group and bar number into one click id: bar 12 of group 3 becomes 30012. Ids stay
  // distinct between groups as long as bar numbers are below 10000.
  const std::int32_t id = group ? 10000 * group->number() + number() : number();
  const TPoint at = referencePoint();
  const bool printing = settings.PrintToPrinter || settings.PrintToPDF;
  for (const auto& face : faceList()) {
    const FaceTypeSet type = face->faceType();
    if (type != fct_For2D && type != fct_For23D && type != fct_LineStrip) continue;
    VeskFaceClass copy(nullptr);
    face->PastePropertiesTo(&copy, false);
    // The move comes before the turn, so the bar's centre swings round the section origin with the
    // member. In the other order the bar would spin in place and stay at its unrotated position.
    copy.Translate(MakePoint3D(at.X, at.Y, 0));
    if (rotation != 0) copy.RotateZ(rotation);
    TVeskBrush brush;
    brush.Style = bsSolid;
    // On paper or in a PDF the selection is ignored, and without colour printing the fill takes
    // the paint box's own colour, leaving the outline to show the bar.
    if (printing)
      brush.Color = settings.PrintColor ? GetFaceColor(settings, face.get()) : pb.color();
    else
      brush.Color = selected() ? settings.SelectedColor : GetFaceColor(settings, face.get());
    canvas.setBrush(brush);
    // Line strips have no area to fill, and PDF output gets outlines only.
    const bool fill = (type == fct_For2D || type == fct_For23D) && !settings.PrintToPDF;
    if (fill) {
      QList<TPointF> points;
      for (const auto& p : copy.points())
        if (!p->dummy()) points << TPointF{p->X(), p->Y()};
      pb.DPolygon(points);
    }
    DrawFaceOnPaintBox(pb, fill, copy, id, GetClickListIndex(), nullptr);
  }
  canvas.setBrush(oldBrush);
  canvas.setPen(oldPen);
}

void VeskReinforcementBarClass::DrawCrossSection(TVeskCanvas& canvas, const TVeskRect& rect, VeskCADDataClass* cadData,
                                                 double rotation, double ratio, const TVeskRectF& sectionRect) {
  RecalculateDrawingData();
  // The section drawing's own mapping: sectionRect scaled by ratio and
  // centred in rect, y turned to the canvas.
  const double rw = double(sectionRect.Right) - sectionRect.Left, rh = double(sectionRect.Top) - sectionRect.Bottom;
  // On a canvas whose y grows downwards oh is negative, and dy relies on that sign. For a rect
  // with top 0 and bottom 400, a section from 0 to 600 high and a ratio of 0.5, dy is (-400 + 300)
  // / 2 + 400 = 350, so y = 0 maps to 350 and y = 600 to 50, leaving 50 free on both sides.
  const double ow = double(rect.Right) - rect.Left, oh = double(rect.Top) - rect.Bottom;
  const double dx = (ow - rw * ratio) / 2 + (rect.Left - ratio * sectionRect.Left);
  const double dy = (oh + rh * ratio) / 2 + (rect.Bottom + ratio * sectionRect.Bottom);
  const auto map = [&](double x, double y) { return QPointF(x * ratio + dx, -y * ratio + dy); };
  const TPoint3D centre = MakePoint3D((double(sectionRect.Left) + sectionRect.Right) / 2,
                                      (double(sectionRect.Top) + sectionRect.Bottom) / 2, 0);
  const TPoint at = referencePoint();
  for (const auto& face : faceList()) {
    const FaceTypeSet type = face->faceType();
    // Unlike DrawBarFaces, this outline drawing takes in holes and leaves out line strips.
    if (type != fct_For2D && type != fct_For23D && type != fct_For2DHole) continue;
    VeskFaceClass copy(nullptr);
    face->PastePropertiesTo(&copy, false);
    copy.Translate(MakePoint3D(at.X, at.Y, 0));
    if (std::abs(rotation) > 1e-6) copy.RotateZOrigin(centre, -rotation);
    for (int i = 2; i <= copy.numberOfFacePoints(); ++i) {
      const VeskFacePointClass* a = copy.GetFacePoint(i - 1);
      const VeskFacePointClass* b = copy.GetFacePoint(i);
      // A segment needs both of its ends visible, so one hidden point drops the two segments that
      // meet there.
      if (!a->visible() || !b->visible()) continue;
      DrawOutputLine(canvas, map(a->X(), a->Y()), map(b->X(), b->Y()), cadData);
    }
  }
}


void VeskReinforcementBarClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonReinforcementBarClass::SaveIt(stream);
  WriteSaveRecord(stream, barData);
}

void VeskReinforcementBarClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonReinforcementBarClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, barData, "VeskReinforcementBarClass");
}

void VeskReinforcementBarClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonReinforcementBarClass::SaveXMLAttributes(attributes);
  // An angle of practically zero is left out of the XML; a bar restored without the attribute
  // keeps the 0 it was created with.
  if (std::abs(barData.BendAngle) > 1e-6) attributes.AddReal(QStringLiteral("BendAngle"), barData.BendAngle);
}

void VeskReinforcementBarClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"BendAngle"))
    barData.BendAngle = XMLTextToReal(value);
  else
    VeskCommonReinforcementBarClass::RestoreAttribute(name, value);
}

void VeskReinforcementBarClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonReinforcementBarClass::PastePropertiesTo(target, copyName);
  if (auto* to = dynamic_cast<VeskReinforcementBarClass*>(target)) to->setBendAngle(bendAngle());
}
