/*
 * Draws, stores and reloads the restraints placed along a member, each with a restraint type for
 * its top and one for its bottom. Batten sizes come from the enclosing member's settings;
 * UpdateDrawingPoints turns them into a flat outline and passes them to two child bodies for the
 * 3D view. When painting, that outline is copied, scaled, rotated and moved to the member's edges,
 * with the flag p_SideTop telling the colour choice and the 3D build which side is meant. Column
 * restraints add an arrow and can replace the batten outline with a pair of triangles. Redraw
 * requests run from parent to child with the upward path switched off, so that they do not loop.
 */
#include "VeskCompMemberRestraint.h"

#include <cmath>

#include "FeatureXML.h"
#include "MemberRestraintData.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompSystemData.h"
#include "VeskCoordinateSystem.h"
#include "VeskMaths.h"
#include "VeskNode.h"
#include "VeskOpenGLInterface.h"
#include "VeskPaintBox.h"
#include "VeskStream.h"

VESK_CLASS_IMPL(RestraintElementClass, VeskSelectableElementClass)
VESK_CLASS_IMPL(RestraintTopElementClass, RestraintElementClass)
VESK_CLASS_IMPL(RestraintBottomElementClass, RestraintElementClass)
VESK_CLASS_IMPL(VeskCompMemberRestraintClass, VeskCompMemberElementClass)
VESK_CLASS_IMPL(VeskCompMemberXRestraintClass, VeskCompMemberRestraintClass)
VESK_CLASS_IMPL(VeskCompMemberYRestraintClass, VeskCompMemberRestraintClass)
VESK_CLASS_IMPL(VeskCompMemberColumnRestraintClass, VeskCompMemberRestraintClass)
VESK_CLASS_IMPL(VeskCompMemberXColumnRestraintClass, VeskCompMemberColumnRestraintClass)
VESK_CLASS_IMPL(VeskCompMemberYColumnRestraintClass, VeskCompMemberColumnRestraintClass)

std::span<const char* const> VeskEnumNames(MemberRestraintTypeSet) {
  // Static, because the returned span only points at the array and must stay valid after the call.
  static const char* const names[] = {"mrt_Full", "mrt_Partial", "mrt_Lateral", "mrt_Unrestrained"};
  return names;
}

std::span<const char* const> VeskEnumNames(MemberRestraintSourceTypeSet) {
  // A name's position here is its enum value: SourceSetText and SourceSetFromText cast the index
  // straight to the enum. The names are also what gets written to XML, so reordering or renaming
  // them changes how stored text is read.
  static const char* const names[] = {"mrst_PointLoad",   "mrst_PointLoadTop",    "mrst_PointLoadBottom",
                                      "mrst_UserDefined", "mrst_UserDefinedTop", "mrst_UserDefinedBottom"};
  return names;
}

// Each name is followed by a space, so two sources give "mrst_PointLoad mrst_UserDefined " with a
// trailing blank. SourceSetFromText skips empty parts and so reads it back unchanged.
QString SourceSetText(MemberRestraintSourceSet set) {
  QString text;
  const auto names = VeskEnumNames(MemberRestraintSourceTypeSet{});
  for (int i = 0; i < int(names.size()); ++i)
    if (set.contains(MemberRestraintSourceTypeSet(i))) text += QString::fromLatin1(names[size_t(i)]) + QLatin1Char(' ');
  return text;
}

MemberRestraintSourceSet SourceSetFromText(const QString& text) {
  MemberRestraintSourceSet set;
  for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const int i = VeskFieldDetail::ReadEnumValue(part, VeskEnumNames(MemberRestraintSourceTypeSet{}));
    // A part with a negative index, matching no name, is dropped and the rest of the set is still
    // read.
    if (i >= 0) set.include(MemberRestraintSourceTypeSet(i));
  }
  return set;
}

namespace member_restraint {

// The batten's section hanging below the node, w wide and d deep, closed by
// repeating its first point.
void AddBattenOutline(VeskFaceClass& face, double w, double d) {
  for (const TPointF& p : {TPointF{float(-w / 2), float(-d)}, TPointF{float(-w / 2), 0}, TPointF{float(w / 2), 0},
                           TPointF{float(w / 2), float(-d)}, TPointF{float(-w / 2), float(-d)}})
    face.CreateAndAddFacePoint(TPoint3D{p.X, p.Y, 0});
}

}  // namespace member_restraint

// ---- the 3D body of a side ----

RestraintElementClass::RestraintElementClass(VeskObjectClass* parent) : VeskSelectableElementClass(parent) {}

bool RestraintElementClass::UpdateDrawingPoints() {
  VeskSelectableElementClass::UpdateDrawingPoints();
  // The restraining member's own section is the member's to place (3D
  // model); the body here is the batten.
  const double w = width(), d = depth();
  VeskFaceClass* f = CreateAndAddFace();
  f->setFaceType(fct_For3D);
  member_restraint::AddBattenOutline(*f, w, d);
  // With HasMember false, VeskCompMemberRestraintClass::BuildOpenGL shifts the body by half the
  // batten's size before drawing it.
  bodyData.HasMember = false;
  return true;
}

// ---- placed restraint ----

VeskCompMemberRestraintClass::VeskCompMemberRestraintClass(VeskObjectClass* parent)
    : VeskCompMemberElementClass(parent) {}

VeskCompMemberRestraintClass::~VeskCompMemberRestraintClass() = default;

void VeskCompMemberRestraintClass::setTopType(MemberRestraintTypeSet value) {
  // Setting the same value again must not mark the document modified or trigger a new calculation.
  // The bottom type follows the same rule.
  if (value == restraintData.TopType) return;
  restraintData.TopType = value;
  SetModified();
  SetToCalculate();
}

void VeskCompMemberRestraintClass::setBottomType(MemberRestraintTypeSet value) {
  if (value == restraintData.BottomType) return;
  restraintData.BottomType = value;
  SetModified();
  SetToCalculate();
}

bool VeskCompMemberRestraintClass::atPointLoad() const {
  const MemberRestraintSourceSet s = restraintData.SourceType;
  return s.contains(mrst_PointLoad) || s.contains(mrst_PointLoadTop) || s.contains(mrst_PointLoadBottom);
}

// The member's setting wins over the depth stored in the element, which serves only outside such a
// member. A change of the setting therefore shows without touching each restraint. width() works
// the same way.
double VeskCompMemberRestraintClass::depth() const {
  if (const auto* m = FindCompAncestor<IVeskCompMemberRestraintSettings>(this)) return m->battenDepth();
  return VeskCompMemberElementClass::depth();
}

double VeskCompMemberRestraintClass::width() const {
  if (const auto* m = FindCompAncestor<IVeskCompMemberRestraintSettings>(this)) return m->battenWidth();
  return VeskCompMemberElementClass::width();
}

void VeskCompMemberRestraintClass::SetToRedraw() {
  // The flag doubles as a guard against re-entry: it is off while the sides redraw, so a request
  // that comes back here in the meantime ends at once.
  if (!modifySelf()) return;
  VeskCompMemberElementClass::SetToRedraw();
  // The sides redraw without passing the request back up.
  setModifySelf(false);
  for (VeskSelectableElementClass* side : {static_cast<VeskSelectableElementClass*>(p_Top.get()),
                                           static_cast<VeskSelectableElementClass*>(p_Bottom.get())})
    if (side) {
      side->setModifyParent(false);
      side->SetToRedraw();
      side->setModifyParent(true);
    }
  // Setting it to true cannot override a caller's choice, since the method returns at the top when
  // the flag is off.
  setModifySelf(true);
}

bool VeskCompMemberRestraintClass::UpdateDrawingPoints() {
  VeskCompMemberElementClass::UpdateDrawingPoints();
  // The sides are made once, on first use, and kept. Their sizes are renewed on each rebuild,
  // because RestraintElementClass draws from its own width and depth.
  if (!p_Top) p_Top = std::make_unique<RestraintTopElementClass>(this);
  if (!p_Bottom) p_Bottom = std::make_unique<RestraintBottomElementClass>(this);
  const double w = width(), d = depth();
  for (VeskSelectableElementClass* side :
       {static_cast<VeskSelectableElementClass*>(p_Top.get()), static_cast<VeskSelectableElementClass*>(p_Bottom.get())}) {
    side->setWidth(w);
    side->setDepth(d);
    side->setLength(length());
  }
  VeskFaceClass* f = CreateAndAddFace();
  f->setFaceType(fct_For2D);
  member_restraint::AddBattenOutline(*f, w, d);
  return true;
}

TColor VeskCompMemberRestraintClass::GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const {
  const VeskCompSystemDataClass& s = compSettings();
  // The side is not passed in: it is read from p_SideTop, which the caller must set beforehand. An
  // unrestrained side, or an unknown type, ends at the fixed colour below.
  switch (p_SideTop ? restraintData.TopType : restraintData.BottomType) {
    case mrt_Full:
      return s.compData.RestraintFullColor;
    case mrt_Partial:
      return s.compData.RestraintPartialColor;
    case mrt_Lateral:
      return s.compData.RestraintLateralColor;
    case mrt_Unrestrained:
      break;
  }
  return 0xFF0000;
}

// Fills in the lower edge b, the upper edge d and the symbol height e, but only when it returns
// true. About the X axis the edges are bottom and top, otherwise front and back. Unless the actual
// cross section is shown, e is a quarter of the distance between them: edges at -120 and 120 give
// 60.
bool VeskCompMemberRestraintClass::SymbolHeights(TVeskPaintBox& pb, double& b, double& d, double& e) const {
  const IVeskCompMemberGeometry* member = memberGeometry();
  const VeskNodeClass* n = node();
  // A batten of no depth has no symbol (its scale would divide by zero).
  if (!member || !n || !(depth() > 0)) return false;
  const TPoint3D p = n->point();
  const bool x = member->currentAxisIsX();
  b = member->GetScaledDepth(pb, x ? member->BottomEdgeOnDistance(p) : member->FrontEdgeOnDistance(p));
  d = member->GetScaledDepth(pb, x ? member->TopEdgeOnDistance(p) : member->BackEdgeOnDistance(p));
  e = compSettings().compData.ShowActualCrossSection ? depth() : std::fabs(d - b) / 4;
  return true;
}

// Works on a copy, so the stored face can be used again at the next paint. The order matters:
// scaling and rotating act about the origin and must precede the move to the node. Call it only
// after SymbolHeights succeeded, which rules out a depth of 0. A batten 20 deep drawn 60 high is
// scaled by 3.
void VeskCompMemberRestraintClass::PlaceSymbolFace(VeskFaceClass& face, double e, VeskFaceClass& copy) const {
  face.PastePropertiesTo(&copy, false);
  copy.ScalePointsY(e / depth());
  copy.RotateZ(rotationAngle());
  if (const VeskNodeClass* n = node()) copy.Translate(n->point());
}

// Moves square to the restraint's own direction: at angle 0 by 10 goes to (0, 10), at 90 to (-10,
// 0).
void VeskCompMemberRestraintClass::MoveAcross(VeskFaceClass& face, double by) const {
  const double t = rotationAngle();
  face.Translate(TPoint3D{float(-by * SinDeg(t)), float(by * CosDeg(t)), 0});
}

void VeskCompMemberRestraintClass::DrawSymbolFace(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                                  const VeskFaceClass& copy, TColor faceColor) {
  TVeskBrush brush;
  brush.Style = bsSolid;
  // Selection is shown on screen only. Print without colour uses the paint box's single colour.
  if (settings.PrintToPrinter)
    brush.Color = settings.PrintColor ? faceColor : pb.color();
  else
    brush.Color = selected() ? settings.SelectedColor : faceColor;
  pb.canvas().setBrush(brush);
  DrawPlacedFace(pb, copy, !settings.PrintToPDF);
}

void VeskCompMemberRestraintClass::DrawFaces(TVeskPaintBox& pb, const TVeskDrawSettings& settings) {
  const TVeskBrush oldBrush = pb.canvas().brush();
  TVeskPen pen = pb.canvas().pen();
  pen.Color = clBlack;
  pb.canvas().setPen(pen);
  double b = 0, d = 0, e = 0;
  if (SymbolHeights(pb, b, d, e)) {
    for (const auto& face : faceList()) {
      VeskFaceClass copy(nullptr);
      PlaceSymbolFace(*face, e, copy);
      double moved = 0;
      // The outline hangs down from its origin, so moving it to b puts the bottom symbol just
      // below the lower edge: with b = -120 and e = 60 it fills -120 to -180.
      if (restraintData.BottomType != mrt_Unrestrained) {
        MoveAcross(copy, b);
        moved = b;
        // Must be set before GetFaceColor, which picks the side by it.
        p_SideTop = false;
        DrawSymbolFace(pb, settings, copy, GetFaceColor(settings, &copy));
      }
      if (restraintData.TopType != mrt_Unrestrained) {
        // The same copy is reused, so the earlier move is taken off. With b = -120, d = 120 and e
        // = 60 it moves by 300 and ends at 180, filling 180 down to 120, on top of the upper edge.
        // If the bottom was not drawn, moved is 0 and it goes there directly.
        MoveAcross(copy, d + e - moved);
        p_SideTop = true;
        DrawSymbolFace(pb, settings, copy, GetFaceColor(settings, &copy));
      }
    }
  }
  pb.canvas().setBrush(oldBrush);
}

void VeskCompMemberRestraintClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  VeskCompMemberElementClass::BuildOpenGL(gl, settings);
  // One call builds a single side, the one p_SideTop names at that moment. Before the first
  // UpdateDrawingPoints there is none, and the return comes ahead of PushMatrix so that the matrix
  // stack stays balanced.
  RestraintElementClass* side = p_SideTop ? static_cast<RestraintElementClass*>(p_Top.get())
                                          : static_cast<RestraintElementClass*>(p_Bottom.get());
  if (!side) return;
  gl.PushMatrix();
  gl.Rotate(90, 0, 1, 0);
  // The batten is shifted by half its own depth and width; the factor 0.001 brings these sizes to
  // the scale of the 3D scene.
  if (!side->hasMember()) gl.Translate(0, side->depth() / 2 * 0.001, -side->width() / 2 * 0.001);
  side->BuildOpenGL(gl, settings);
  gl.PopMatrix();
}

void VeskCompMemberRestraintClass::FixUp() {
  VeskCompMemberElementClass::FixUp();
  // Stored past the writers: loading marks nothing modified or to calculate.
  if (const auto* m = FindCompAncestor<IVeskCompMemberRestraintSettings>(this)) {
    elementData.Depth = m->battenDepth();
    elementData.Width = m->battenWidth();
  }
}

void VeskCompMemberRestraintClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompMemberRestraintClass*>(target);
  // A target of another class keeps just what the base call gave it, and pasting onto itself stops
  // here.
  if (!to || to == this) return;
  PasteElementDataFrom(to);
  to->setRotationAngle(rotationAngle());
  // The types go through the setters, so a target whose type really changes is marked modified and
  // to calculate.
  to->setTopType(topType());
  to->setBottomType(bottomType());
  to->setSourceType(sourceType());
  to->restraintData.UniqueLocation = restraintData.UniqueLocation;
}

// The record follows the base class's data; RestoreIt must read in exactly this order.
void VeskCompMemberRestraintClass::SaveIt(VeskMemoryStream& stream) {
  VeskCompMemberElementClass::SaveIt(stream);
  WriteSaveRecord(stream, restraintData);
}

void VeskCompMemberRestraintClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCompMemberElementClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, restraintData, "VeskCompMemberRestraintClass");
}

void VeskCompMemberRestraintClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCompMemberElementClass::SaveXMLAttributes(attributes);
  // A side that is unrestrained leaves no attribute. On reading, RestoreAttribute is then not
  // called for it and the object keeps the type it started with.
  feature_xml::AddEnumUnless(attributes, "TopType", restraintData.TopType, mrt_Unrestrained);
  feature_xml::AddEnumUnless(attributes, "BottomType", restraintData.BottomType, mrt_Unrestrained);
  if (!restraintData.SourceType.empty())
    attributes.Add(QStringLiteral("SourceType"), SourceSetText(restraintData.SourceType));
  feature_xml::AddFlag(attributes, "UniqueLocation", restraintData.UniqueLocation);
}

void VeskCompMemberRestraintClass::RestoreAttribute(const QString& name, const QString& value) {
  // Values go straight into the record, not through setTopType and setBottomType, so reading a
  // file does not mark the restraint modified or to calculate. Names not known here are passed to
  // the base class.
  if (VeskSameText(name, u"TopType"))
    restraintData.TopType = feature_xml::ReadEnum(value, restraintData.TopType);
  else if (VeskSameText(name, u"BottomType"))
    restraintData.BottomType = feature_xml::ReadEnum(value, restraintData.BottomType);
  else if (VeskSameText(name, u"SourceType"))
    restraintData.SourceType = SourceSetFromText(value);
  else if (VeskSameText(name, u"UniqueLocation"))
    restraintData.UniqueLocation = XMLTextToBoolean(value);
  else
    VeskCompMemberElementClass::RestoreAttribute(name, value);
}

// ---- column restraints ----

VeskCompMemberColumnRestraintClass::VeskCompMemberColumnRestraintClass(VeskObjectClass* parent)
    : VeskCompMemberRestraintClass(parent), p_Arrow(std::make_unique<VeskSolidLineClass>(this)) {
  // The redraw of a new arrow reaches its member but not the whole model:
  // that redrew every member for every restraint made or read.
  p_Arrow->setModifyParent(false);
  p_Arrow->setLineType(slt_RightArrow);
  p_Arrow->setModifyParent(true);
  SetModified();
  if (VeskObjectClass* owner = this->parent()) {
    // The owner's flag is put back to what it was, not simply to true, because an outer caller may
    // have switched it off itself.
    const bool up = owner->saveData.ModifyParent;
    owner->setModifyParent(false);
    owner->SetToRedraw();
    owner->setModifyParent(up);
  }
}

VeskCompMemberColumnRestraintClass::~VeskCompMemberColumnRestraintClass() = default;

// Fallback colour; the X and Y column classes override it with the ones from the settings.
TColor VeskCompMemberColumnRestraintClass::AxisColor(const VeskCompSystemDataClass&) const { return 0xFF0000; }

void VeskCompMemberColumnRestraintClass::SetToRedraw() {
  if (!modifySelf()) return;
  // The base call switches modifySelf back on before it returns, so the arrow's request has to be
  // stopped from climbing by the arrow's own flag.
  VeskCompMemberRestraintClass::SetToRedraw();
  p_Arrow->setModifyParent(false);
  p_Arrow->SetToRedraw();
  p_Arrow->setModifyParent(true);
}

bool VeskCompMemberColumnRestraintClass::UpdateDrawingPoints() {
  const bool done = VeskCompMemberRestraintClass::UpdateDrawingPoints();
  // Outside a member the default batten.
  double batten = MemberRestraintDataSaveDataType{}.BattenWidth;
  if (const auto* m = FindCompAncestor<IVeskCompMemberRestraintSettings>(this)) batten = m->battenWidth();
  // The arrow scales with the batten's width: 45 gives a length of 135, a head of 45 by 45 and a
  // shaft of 22, since nearbyint by default rounds the half in 22.5 to the even number.
  p_Arrow->setLength(std::int32_t(std::nearbyint(3 * batten)));
  p_Arrow->setDiameter(std::int32_t(std::nearbyint(batten / 2)));
  if (VeskArrowClass* head = p_Arrow->arrow()) {
    head->setLength(std::int32_t(std::nearbyint(batten)));
    head->setDiameter(std::int32_t(std::nearbyint(batten)));
    head->setSymbol(QString());
  }
  return done;
}

void VeskCompMemberColumnRestraintClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  VeskCompMemberRestraintClass::BuildOpenGL(gl, settings);
  // GetFaceColor as written above ignores its face argument, so null will do; the colour follows
  // the side in p_SideTop, the same one the base call has just built.
  p_Arrow->setColor(GetFaceColor(settings, nullptr));
  p_Arrow->BuildOpenGL(gl, settings);
}

void VeskCompMemberColumnRestraintClass::SaveItObjects(VeskMemoryStream& stream) {
  // The arrow is written ahead of the base class's objects.
  p_Arrow->SaveIt(stream);
  VeskCompMemberRestraintClass::SaveItObjects(stream);
}

void VeskCompMemberColumnRestraintClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // A child accepted as the arrow ends here; anything else is still owned by child and is moved on
  // to the base class.
  if (feature_xml::TakeRestored(child, p_Arrow, this)) return;
  VeskCompMemberRestraintClass::RestoreObject(std::move(child));
}

bool VeskCompMemberColumnRestraintClass::UpdateAxisDrawingPoints() {
  // The qualified name bypasses virtual dispatch, so a derived UpdateDrawingPoints can call this
  // method without endless recursion.
  const bool done = VeskCompMemberColumnRestraintClass::UpdateDrawingPoints();
  // Removes the batten outline the base call has just added; the sizes given to the sides and the
  // arrow remain.
  faceList().Clear();
  const float w = float(width()), d = float(depth());
  // The first triangle has its tip at the top, the second at the bottom. DrawAxisFaces relies on
  // this order: the first goes under the lower edge and the second above the upper one, so that
  // both tips touch the member.
  const QList<QList<TPointF>> outlines{{{0, 0}, {w / 2, -d}, {-w / 2, -d}, {0, 0}},
                                       {{-w / 2, 0}, {w / 2, 0}, {0, -d}, {-w / 2, 0}}};
  for (const auto& outline : outlines) {
    VeskFaceClass* f = CreateAndAddFace();
    f->setFaceType(fct_For2D);
    for (const TPointF& p : outline) f->CreateAndAddFacePoint(TPoint3D{p.X, p.Y, 0});
  }
  return done;
}

void VeskCompMemberColumnRestraintClass::DrawAxisFaces(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                                       bool centred) {
  const TVeskBrush oldBrush = pb.canvas().brush();
  TVeskPen pen = pb.canvas().pen();
  pen.Color = clBlack;
  pb.canvas().setPen(pen);
  double b = 0, d = 0, e = 0;
  if (SymbolHeights(pb, b, d, e)) {
    int i = 0;
    for (const auto& face : faceList()) {
      VeskFaceClass copy(nullptr);
      PlaceSymbolFace(*face, e, copy);
      // With b = -120, d = 120 and e = 60, centred moves both faces by 30, so they fill 30 to -30
      // around the middle. Otherwise the first moves to -120 and the second to 180. Unlike
      // DrawFaces, this draws both faces whatever the restraint types are.
      MoveAcross(copy, centred ? (e + d + b) / 2 : (i == 0 ? b : d + e));
      DrawSymbolFace(pb, settings, copy, AxisColor(compSettings()));
      ++i;
    }
  }
  pb.canvas().setBrush(oldBrush);
}

TColor VeskCompMemberXColumnRestraintClass::AxisColor(const VeskCompSystemDataClass& settings) const {
  return settings.compData.RestraintXAxisColor;
}

TColor VeskCompMemberYColumnRestraintClass::AxisColor(const VeskCompSystemDataClass& settings) const {
  return settings.compData.RestraintYAxisColor;
}
