/*
 * Turns the steel data of a member's column into flat outlines and end cuts, which
 * JointElementClass extrudes into 3D pieces. UpdateDrawingPoints refreshes elementData and adds
 * the outline, and the cutting planes then read the angles and lengths stored there, so
 * UpdateElementData has to run before them. Lengths, offsets and crops come from the member's
 * columnSteelData, while section sizes come from columnSteelDataToApply, which need not be the
 * same object. The flange plates and the web also take in the bolt holes of the member's joints.
 * Without a member or column a piece adds no outline and keeps its record as it was.
 */
#include "JointColumnElement.h"

#include <vector>

#include "BoltTopData.h"
#include "ColumnSteelData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "SteelMaterialSize.h"
#include "StiffenerData.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskPlane.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

VESK_CLASS_IMPL(JointColumnElementClass, JointElementClass)
VESK_CLASS_IMPL(JointColumnTopElementClass, JointColumnElementClass)
VESK_CLASS_IMPL(JointColumnBottomElementClass, JointColumnElementClass)
VESK_CLASS_IMPL(JointColumnWebElementClass, JointColumnElementClass)
VESK_CLASS_IMPL(JointColumnTopCutElementClass, JointColumnElementClass)
VESK_CLASS_IMPL(JointColumnBottomCutElementClass, JointColumnElementClass)
VESK_CLASS_IMPL(JointColumnSingleElementClass, JointColumnElementClass)

namespace {

// The first joint of the member at the end whose type is one of the types.
const ZoziRuvururJointClass* FirstEndJoint(const ZoziRuvururMemberClass* m, PositionTypeSet end,
                                           std::initializer_list<JointTypeSet> types) {
  // A null member gives a null joint, so callers test one pointer. The order of the types has no
  // effect: the member's joint order decides, so an earlier simple joint at the same end hides a
  // later jt_ApexEqual one.
  if (!m) return nullptr;
  for (int i = 1; i <= m->numberOfConnectJoints(); ++i) {
    const ZoziRuvururJointClass* j = m->GetConnectJoint(i);
    if (j->positionType() != end) continue;
    for (JointTypeSet t : types)
      if (j->jointType() == t) return j;
  }
  return nullptr;
}

}  // namespace

// ---- base ----

TColor JointColumnElementClass::PieceColor(const ZoziRuvururSystemDataClass*, const TVeskDrawSettings& draw,
                                           const VeskFaceClass*) const {
  const ZoziRuvururMemberClass* m = member();
  return m ? SectionColor(m->columnSteelDataToApply(), draw) : JointElementFallbackColor;
}

ColumnSteelDataClass* JointColumnElementClass::column() const {
  const ZoziRuvururMemberClass* m = member();
  return m ? m->columnSteelData() : nullptr;
}

JointSection JointColumnElementClass::section() const {
  const ZoziRuvururMemberClass* m = member();
  return m ? JointSectionOf(m->columnSteelDataToApply()) : JointSection{};
}

double JointColumnElementClass::CapPlateStiffenerDrop() const {
  const ZoziRuvururMemberClass* m = member();
  if (!m) return 0;
  // The first match in list order decides. The thickness is measured along the column: a 10 mm
  // plate at 10 degrees takes 10 / 0.985 = 10.15 mm. JointSafeCos keeps the quotient finite near
  // 90 degrees.
  for (int i = 1; i <= m->numberOfConnectJoints(); ++i) {
    const ZoziRuvururJointClass* j = m->GetConnectJoint(i);
    if (j->jointType() == jt_Flange && j->needCapPlateOnTop())
      return j->stiffenerData()->plateThickness() / JointSafeCos(j->rafterAngle());
  }
  return 0;
}

void JointColumnElementClass::AddJointHoles(VeskFaceClass& face, JointTypeSet type, PositionTypeSet position,
                                            bool anyPosition) {
  ZoziRuvururMemberClass* m = member();
  if (!m) return;
  // The visits are kept here: drawing never touches the joints' own
  // Selected flags, which belong to the user's selection.
  std::vector<ZoziRuvururJointClass*> kind;
  // Joints are numbered from 1, the local vectors from 0. The position is compared only when
  // anyPosition is false.
  for (int i = 1; i <= m->numberOfConnectJoints(); ++i) {
    ZoziRuvururJointClass* j = m->GetConnectJoint(i);
    if (j->jointType() == type && (anyPosition || j->positionType() == position)) kind.push_back(j);
  }
  std::vector<bool> visited(kind.size(), false);
  // Each pass picks the unvisited joint with the smallest rafterDistance. The strict comparison
  // keeps list order for ties: distances 300, 100, 100 are taken as second, third, first.
  for (;;) {
    int next = -1;
    for (int i = 0; i < int(kind.size()); ++i)
      if (!visited[i] && (next < 0 || kind[i]->rafterSteelData()->rafterDistance() <
                                          kind[next]->rafterSteelData()->rafterDistance()))
        next = i;
    if (next < 0) return;
    // Marked before the skip below, so that a joint without bolts is not picked again and the loop
    // comes to its end.
    visited[next] = true;
    ZoziRuvururJointClass* j = kind[next];
    // A welded joint, or an end plate welded to the column, has no bolts
    // through the column.
    if (j->connectionType() == ct_Welded || !j->needBolts()) continue;
    const BoltCountTypeSet count = j->boltTopData()->boltCountType();
    double offset = j->rafterSteelData()->rafterDistance();
    // With bolts beyond the plain inside ones the start moves to the end plate's top row: distance
    // 200, edge distance 50, bolt offset 0 and top extension 80 give 200 - 50 - 0 + 80 = 230.
    if (!j->needCleat() && count != bct_None && count != bct_TwoInside)
      offset += -j->rafterEndPlateData()->plateData.TopEndEdgeDistance - j->boltTopData()->offSet() +
                j->rafterEndPlateData()->topExtension();
    const RafterHaunchSteelDataClass* h = j->rafterHaunchSteelData();
    // A haunch that is not at the bottom takes its end depth off the offset: 230 with an end depth
    // of 150 becomes 80.
    if (h->applyHaunch() && !h->applyBottom()) offset -= h->endDepth();
    // The width comes from this piece's record, so UpdateElementData must have run before the
    // holes are added.
    j->UpdateFacePointsForHoles(face, offset, elementData.Width);
  }
}

// ---- flange plates ----

void JointColumnElementClass::FlangePlateOutline(double yt, double yb, PositionTypeSet holesOf) {
  const double w = elementData.Width;
  VeskFaceClass* f = CreateAndAddFace();
  AddPoint(*f, 0, yt);
  AddPoint(*f, w, yt);
  // The holes join the outline between the two right-hand corners, on its way down. That is why
  // AddJointHoles works from the column top downwards.
  AddJointHoles(*f, jt_Flange, holesOf, false);
  AddPoint(*f, w, yb);
  AddPoint(*f, 0, yb);
  // Repeats the first point: the extrusion builds sides only between neighbouring points, so the
  // left edge would stay open without it.
  AddPoint(*f, 0, yt);
}

void JointColumnElementClass::FlangePlateData() {
  const ColumnSteelDataClass* c = column();
  if (!c) return;
  const JointSection s = section();
  elementData.Width = s.B;
  // Length is the extrusion, here the flange thickness; the column's length goes into Depth, down
  // the outline.
  elementData.Length = s.tf;
  elementData.TopExtension = 0;
  elementData.Depth = c->columnLength();
}

void JointColumnTopElementClass::UpdateElementData() { FlangePlateData(); }

bool JointColumnTopElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  const ColumnSteelDataClass* c = column();
  if (!c) return true;
  UpdateElementData();
  const double tf = section().tf;
  // Both ends stop 2 tf short, which is the Length of a crop piece. With tf 10, no offsets and a
  // column of 3000, the plate runs from -20 to -2980.
  const double yt = c->rightTopOffset() - 2 * tf;
  const double yb = 2 * tf - elementData.Depth - c->rightBottomOffset();
  FlangePlateOutline(yt, yb, pt_Bottom);
  return true;
}

void JointColumnBottomElementClass::UpdateElementData() { FlangePlateData(); }

bool JointColumnBottomElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  const ColumnSteelDataClass* c = column();
  if (!c) return true;
  UpdateElementData();
  const double tf = section().tf;
  // On this side a sloping crop also shifts the ends by tf tan(angle). With tf 10 and 10 degrees
  // the shift is 1.76: the top stops 21.76 below the offset when cropped from the left and 18.24
  // otherwise. At the bottom the signs swap, so a crop from the left leaves 18.24.
  const double tT = tf * TanDeg(c->actualTopCropAngle()), tB = tf * TanDeg(c->actualBottomCropAngle());
  const double yt = c->leftTopOffset() - (c->actualTopCropFromLeft() ? 2 * tf + tT : 2 * tf - tT);
  const double yb = (c->actualBottomCropFromLeft() ? 2 * tf - tB : 2 * tf + tB) - elementData.Depth -
                    c->leftBottomOffset();
  FlangePlateOutline(yt, yb, pt_Top);
  return true;
}

// ---- web ----

void JointColumnWebElementClass::UpdateElementData() {
  const ColumnSteelDataClass* c = column();
  if (!c) return;
  const JointSection s = section();
  // The clear depth between the flanges: D 300 with tf 10 gives 280.
  elementData.Width = s.D - 2 * s.tf;
  elementData.Length = s.tw;
  elementData.Depth = c->columnLength();
}

bool JointColumnWebElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  const ColumnSteelDataClass* c = column();
  if (!c) return true;
  UpdateElementData();
  const double drop = CapPlateStiffenerDrop();
  // The edge at x = 0 follows the right offsets and the edge at x = w the left ones, at top and
  // bottom alike. Both top corners come down by the cap plate's thickness.
  const double a = c->rightTopOffset() - drop, b = c->leftTopOffset() - drop;
  const double w = elementData.Width, d = elementData.Depth;
  VeskFaceClass* f = CreateAndAddFace();
  AddPoint(*f, 0, a);
  AddPoint(*f, w, b);
  // Web joints count at any position, so pt_Top is ignored here.
  AddJointHoles(*f, jt_Web, pt_Top, true);
  AddPoint(*f, w, -d - c->leftBottomOffset());
  AddPoint(*f, 0, -d - c->rightBottomOffset());
  AddPoint(*f, 0, a);
  return true;
}

// ---- crop pieces ----

void JointColumnTopCutElementClass::UpdateElementData() {
  const ColumnSteelDataClass* c = column();
  if (!c) return;
  const JointSection s = section();
  elementData.INodeCutting = false;
  elementData.JNodeCutting = true;
  elementData.Depth = s.tf;
  elementData.Width = s.B;
  // Fills the 2 tf that the flange plate outlines leave free at this end.
  elementData.Length = 2 * s.tf;
  elementData.ICuttingAngle = 0;
  // An equal apex is cut at half the rafter angle, so 20 degrees gives 10. In other cases the
  // column's own crop angle applies, positive from the left and negative from the right.
  const ZoziRuvururJointClass* j = FirstEndJoint(member(), pt_Top, {jt_Simple, jt_ApexEqual});
  if (j && j->jointType() == jt_ApexEqual)
    elementData.JCuttingAngle = j->rafterAngle() / 2;
  else
    elementData.JCuttingAngle = c->topCropFromLeft() ? c->topCropAngle() : -c->topCropAngle();
}

bool JointColumnTopCutElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  if (!column()) return true;
  UpdateElementData();
  AddRectangleOutline();
  return true;
}

void JointColumnTopCutElementClass::ApplyEndCuttingPlane(VeskPlaneClass& plane) const {
  // With tf 10 and an angle of 10 degrees the plane crosses x = 20 at the outline's top edge and x
  // = 21.76 at its bottom edge, y = -10.
  SetCuttingPlane(plane, elementData.JCuttingAngle, MakePoint3D(elementData.Length, 0, 0));
}

void JointColumnBottomCutElementClass::UpdateElementData() {
  const ColumnSteelDataClass* c = column();
  if (!c) return;
  const JointSection s = section();
  // The mirror of the top piece: the sloping cut is at the start and the far end stays square.
  elementData.INodeCutting = true;
  elementData.JNodeCutting = false;
  elementData.Depth = s.tf;
  elementData.Width = s.B;
  elementData.Length = 2 * s.tf;
  elementData.JCuttingAngle = 0;
  // jt_ApexSquare is listed although it gets no angle of its own: when it comes first the column's
  // bottom crop angle is used, even if a jt_ApexEqual joint follows.
  const ZoziRuvururJointClass* j = FirstEndJoint(member(), pt_Bottom, {jt_Simple, jt_ApexSquare, jt_ApexEqual});
  if (j && j->jointType() == jt_ApexEqual)
    elementData.ICuttingAngle = j->rafterAngle() / 2;
  else
    elementData.ICuttingAngle = c->bottomCropFromLeft() ? c->bottomCropAngle() : -c->bottomCropAngle();
}

bool JointColumnBottomCutElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  if (!column()) return true;
  UpdateElementData();
  AddRectangleOutline();
  return true;
}

void JointColumnBottomCutElementClass::ApplyStartCuttingPlane(VeskPlaneClass& plane) const {
  // The plane passes through the origin, so with 10 degrees the lower edge at y = -10 starts at x
  // = 1.76 and a positive angle shortens the piece there.
  SetCuttingPlane(plane, elementData.ICuttingAngle, MakePoint3D(0, 0, 0));
}

// ---- single piece ----

void JointColumnSingleElementClass::UpdateElementData() {
  const ColumnSteelDataClass* c = column();
  if (!c) return;
  elementData.INodeCutting = true;
  elementData.JNodeCutting = true;
  elementData.Length = c->columnLength();
  // The single piece uses the actual crop angles, as the flange outline does, where the crop
  // pieces read the plain ones. The sign again tells the side: positive from the left.
  elementData.JCuttingAngle = c->actualTopCropFromLeft() ? c->actualTopCropAngle() : -c->actualTopCropAngle();
  elementData.ICuttingAngle =
      c->actualBottomCropFromLeft() ? c->actualBottomCropAngle() : -c->actualBottomCropAngle();
  elementData.JNodeOffset = -CapPlateStiffenerDrop();
}

bool JointColumnSingleElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  const ColumnSteelDataClass* c = column();
  const ZoziRuvururMemberClass* m = member();
  // The size belongs to the section in force and can be absent even when the column exists; the
  // piece then stays without an outline.
  SteelMaterialSizeClass* size = m && m->columnSteelDataToApply() ? m->columnSteelDataToApply()->materialSize() : nullptr;
  if (!c || !size) return true;
  if (c->drawSingleElement())
    size->UpdateFaceList(faceList());
  else
    size->UpdateFaceListForRoots(faceList());
  UpdateElementData();
  return true;
}

void JointColumnSingleElementClass::ApplyStartCuttingPlane(VeskPlaneClass& plane) const {
  const ColumnSteelDataClass* c = column();
  const double y = c && c->actualBottomCropFromLeft() ? section().D : 0;
  SetCuttingPlane(plane, elementData.ICuttingAngle, MakePoint3D(-elementData.JNodeOffset, y, 0));
}

void JointColumnSingleElementClass::ApplyEndCuttingPlane(VeskPlaneClass& plane) const {
  const ColumnSteelDataClass* c = column();
  // The plane turns about y = D for a crop from the left and about y = 0 otherwise. With D 300,
  // Length 3000 and 10 degrees from the left it crosses x = 3000 at y = 300 and x = 3052.9 at y =
  // 0.
  const double y = c && c->actualTopCropFromLeft() ? section().D : 0;
  SetCuttingPlane(plane, elementData.JCuttingAngle, MakePoint3D(elementData.Length, y, 0));
}
