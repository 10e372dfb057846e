// The faces a wall and its two leaves are drawn from, in the wall's own
// frame: x along the wall from the J end (mm), y up, z across the wall (0 on
// the leaf's face, negative into the wall).
#include <algorithm>
#include <cmath>
#include <vector>

#include "BracingFaceSolids.h"
#include "BracingItemViews.h"
#include "VeskBracingCommonWallData.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingVoid.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallEdge.h"
#include "VeskBracingWallOpening.h"
#include "VeskMaths.h"
#include "VeskNode.h"
#include "VeskOpenGLInterface.h"
#include "VeskWallDefinition.h"
#include "VeskWallPoint.h"

// ---- the shared extrusion ----

void AddExtrudedFace(VeskSelectableObjectClass& owner, VeskFaceClass& face, double depth) {
  // The face is walked the other way round so that its front looks out of
  // the wall.
  VeskFaceClass reversed(nullptr);
  // Works on a copy, so the drawing face keeps its own point order.
  face.PastePropertiesTo(&reversed, false);
  reversed.ReversePointsOrder();
  auto* front = owner.allFacesList().Add(std::make_unique<VeskFaceClass>(&owner));
  reversed.PastePropertiesTo(front, false);
  front->ScalePoints(0.001);
  auto* back = owner.allFacesList().Add(std::make_unique<VeskFaceClass>(&owner));
  reversed.PastePropertiesTo(back, false);
  // Moved before it is scaled, because depth is in mm: a depth of 90 puts the back at z = -90,
  // which then becomes -0.09.
  back->Translate(TPoint3D{0, 0, float(-depth)});
  back->ScalePoints(0.001);
  // Stops one short of the last point, which repeats the first in a closed outline: a rectangle of
  // five points gives four sides. A dummy point marks the edge after it as a slit, which gets no
  // side.
  for (int k = 1; k < front->numberOfFacePoints(); ++k) {
    if (front->GetFacePoint(k)->dummy()) continue;
    auto* side = owner.allFacesList().Add(std::make_unique<VeskFaceClass>(&owner));
    side->setFaceMaterialType(face.faceMaterialType());
    // Front and back are in metres already, so a side is not scaled again. The order, from k + 1
    // to k in front and back again behind, turns the side's front outwards.
    for (const TPoint3D& q : {front->GetFacePoint(k + 1)->point(), front->GetFacePoint(k)->point(),
                              back->GetFacePoint(k)->point(), back->GetFacePoint(k + 1)->point()})
      side->CreateAndAddFacePoint(q);
  }
  // Must wait until the sides are made, since they pair point k of the front with point k of the
  // back. Turned round, the back looks away from the front.
  back->ReversePointsOrder();
}

void AddExtrudedFaces(VeskSelectableObjectClass& owner, double depth) {
  for (const auto& face : owner.faceList()) {
    if ((face->faceType() != fct_For3D && face->faceType() != fct_For23D) || face->dummy()) continue;
    AddExtrudedFace(owner, *face, depth);
  }
}

namespace {

std::int32_t LeafWhole(double v) { return RoundToInt32(v); }

TPoint3D LeafAt(double x, double y, double z = 0) { return MakePoint3D(x, y, z); }

// The wall's face is switched for the time being to read another leaf's
// heights; nothing is marked modified.
class LeafFaceSwitch {
 public:
  LeafFaceSwitch(VeskBracingWallDataClass& wall, WallPlaneTypeSet face) : p_Wall(wall), p_Kept(wall.wallData.WallPlaneType) {
    wall.wallData.WallPlaneType = face;
  }
  // Put back on every way out of the scope, so a switch must live as long as heights of the other
  // leaf are being read.
  ~LeafFaceSwitch() { p_Wall.wallData.WallPlaneType = p_Kept; }
  LeafFaceSwitch(const LeafFaceSwitch&) = delete;
  LeafFaceSwitch& operator=(const LeafFaceSwitch&) = delete;

 private:
  VeskBracingWallDataClass& p_Wall;
  WallPlaneTypeSet p_Kept;
};

// The outline of the current face's leaf between the trims s (J end) and e.
QList<TPoint3D> LeafLeafOutline(const VeskBracingWallDataClass& wall, std::int32_t s, std::int32_t e, double z) {
  const VeskBracingWallEdgeClass* top = wall.topWallEdge();
  const VeskBracingWallEdgeClass* bottom = wall.bottomWallEdge();
  QList<TPoint3D> p;
  p.append(LeafAt(s, 0, z));
  p.append(LeafAt(s, wall.TopHeightOnDistance(s), z));
  for (int i = 1; i <= top->numberOfPoints(); ++i) p.append(LeafAt(top->GetPoint(i)->X(), top->GetPoint(i)->Y(), z));
  p.append(LeafAt(e, wall.TopHeightOnDistance(e), z));
  p.append(LeafAt(e, 0, z));
  p.append(LeafAt(e, wall.BottomHeightOnDistance(e), z));
  for (int i = bottom->numberOfPoints(); i >= 1; --i)
    p.append(LeafAt(bottom->GetPoint(i)->X(), bottom->GetPoint(i)->Y(), z));
  p.append(LeafAt(s, wall.BottomHeightOnDistance(s), z));
  p.append(LeafAt(s, 0, z));
  return p;
}

}  // namespace

// ---- the wall ----

bool VeskBracingWallDataClass::UpdateDrawingPoints() {
  const bool result = VeskSelectableObjectClass::UpdateDrawingPoints();
  if (!hasBothNodes()) return result;
  const std::int32_t L = wallLength();
  // A wall reaching beyond its node counts like one stopping short by as
  // much.
  const std::int32_t v = std::abs(LeafWhole(Distance3D(INode()->point(), p_WallOut[0])));
  // With L = 3000, s = 60 and v = 40 the face runs from x = 60 to 2960. It stands on the base
  // line; the bottom edge plays no part in it.
  const std::int32_t s = std::abs(LeafWhole(Distance3D(JNode()->point(), p_WallOut[1])));
  VeskFaceClass* face = CreateAndAddFace();
  face->CreateAndAddFacePoint(LeafAt(s, 0));
  face->CreateAndAddFacePoint(LeafAt(s, TopHeightOnDistance(s)));
  const VeskBracingWallEdgeClass* top = topWallEdge();
  for (int i = 1; i <= top->numberOfPoints(); ++i)
    face->CreateAndAddFacePoint(LeafAt(top->GetPoint(i)->X(), top->GetPoint(i)->Y()));
  face->CreateAndAddFacePoint(LeafAt(L - v, TopHeightOnDistance(L - v)));
  face->CreateAndAddFacePoint(LeafAt(L - v, 0));
  face->CreateAndAddFacePoint(LeafAt(s, 0));
  return result;
}

bool VeskBracingWallDataClass::UpdateFacePoints() {
  const bool result = VeskSelectableObjectClass::UpdateFacePoints();
  // Extrudes the drawing faces, so UpdateDrawingPoints must have made them by then.
  AddExtrudedFaces(*this, GetSolidDepth());
  return result;
}

TColor VeskBracingWallDataClass::GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const {
  // No system data is at hand in this call, so the colour is that of the default settings.
  return BracingSettingsOf(nullptr).WallFillColor;
}

// ---- the leaves ----

VeskBracingWallDataClass* VeskBracingCommonWallDataClass::wall() const {
  // Null when the parent is not a wall; callers test for that.
  return dynamic_cast<VeskBracingWallDataClass*>(parent());
}

void VeskBracingCommonWallDataClass::setShowSolidWall(bool value) {
  // BuildOpenGL sets this on each build, so an unchanged value must not ask for a redraw.
  if (leafData.ShowSolidWall == value) return;
  leafData.ShowSolidWall = value;
  SetToRedraw();
}

double VeskBracingCommonWallDataClass::LeafThickness() const {
  const VeskBracingWallDataClass* w = wall();
  if (!w) return 0;
  // Any face other than the front outer one counts as the inner leaf.
  return leafFace() == wpt_FrontOut ? w->outThickness() : w->inThickness();
}

bool VeskBracingCommonWallDataClass::UpdateDrawingPoints() {
  const bool result = VeskSelectableObjectClass::UpdateDrawingPoints();
  VeskBracingWallDataClass* w = wall();
  if (!w || !w->hasBothNodes()) return result;
  const bool outer = leafFace() == wpt_FrontOut;
  // Lasts until the method returns: the edges and the top and bottom heights read through the wall
  // below follow its current face.
  const LeafFaceSwitch on(*w, leafFace());
  const VeskBracingWallDataClass::WallRectangle& B = outer ? w->baseRectangleOut() : w->baseRectangleIn();
  const VeskBracingWallDataClass::WallRectangle& W = outer ? w->wallRectangleOut() : w->wallRectangleIn();
  const double L = w->wallLength();
  if (showSolidWall()) {
    // Trims keep their sign, unlike the wall's own face. With L and the base length both 3000 and
    // 2950 from B[1] to W[0], e is 2950; with 2980 from B[0] to W[1], s is 20. At 3100 s would be
    // -100, a leaf reaching beyond node J.
    const std::int32_t e = LeafWhole(L - LeafWhole(Distance3D(B[1], B[0]) - Distance3D(B[1], W[0])));
    const std::int32_t s = LeafWhole(Distance3D(B[0], B[1]) - Distance3D(B[0], W[1]));
    VeskFaceClass* face = CreateAndAddFace();
    for (const TPoint3D& p : LeafLeafOutline(*w, s, e, 0)) face->CreateAndAddFacePoint(p);
    // Holes in order along the wall, whatever the list order.
    std::vector<const VeskBracingWallOpeningClass*> openings;
    // Sorts pointers and leaves the wall's list alone; openings at the same position keep their
    // list order.
    for (int i = 1; i <= w->numberOfWallOpenings(); ++i) openings.push_back(w->GetWallOpening(i));
    std::stable_sort(openings.begin(), openings.end(),
                     [](const auto* a, const auto* b) { return a->positionX() < b->positionX(); });
    for (const VeskBracingWallOpeningClass* opening : openings) {
      // The hole becomes part of the one face, so the extrusion also gives its edges side faces
      // through the thickness of the leaf.
      VeskFaceClass hole(nullptr);
      opening->UpdateFacePoints1(hole);
      face->MergeOnClosestPoints(hole);
    }
    return result;
  }
  const std::int32_t e = LeafWhole(L - LeafWhole(L - Distance3D(B[1], W[0])));
  const std::int32_t s = LeafWhole(L - Distance3D(B[0], W[1]));
  // The wire lines carry the inner leaf's place in their points: an outer leaf of 100 and a gap of
  // 40 give z = -140. The solid leaf is built at 0 and moved by ApplyOpenGLTranslation instead.
  const double z = outer ? 0.0 : -(double(w->outThickness()) + w->gapThickness());
  BuildWireFrame(LeafLeafOutline(*w, s, e, z), LeafThickness());
  return result;
}

void VeskBracingCommonWallDataClass::BuildWireFrame(const QList<TPoint3D>& front, double thickness) {
  QList<TPoint3D> back;
  for (const TPoint3D& p : front) back.append(LeafAt(p.X, p.Y, p.Z - thickness));
  // Clears the former lines, so a rebuild replaces the frame and does not add to it.
  ClearSolidLines();
  auto add = [this](const TPoint3D& a, const TPoint3D& b) {
    // A line is kept as a start, a length in whole millimetres and angles, not as two end points.
    VeskBracingWallSolidLineClass* line = CreateAndAddSolidLine();
    line->setLength(LeafWhole(Distance3D(a, b)));
    line->setOrigin(a);
    line->setAngles(RotationAngles3D(a, b));
  };
  // Front edges, back edges, then the joins between them. A closed outline of seven points gives
  // six of each, 18 lines; the joins leave out the last point, which would double the first.
  for (qsizetype k = 0; k + 1 < front.size(); ++k) add(front[k], front[k + 1]);
  for (qsizetype k = 0; k + 1 < back.size(); ++k) add(back[k], back[k + 1]);
  for (qsizetype k = 0; k + 1 < front.size(); ++k) add(front[k], back[k]);
}

bool VeskBracingCommonWallDataClass::UpdateFacePoints() {
  const bool result = VeskSelectableObjectClass::UpdateFacePoints();
  // A wire-frame leaf has no solid faces to add.
  if (showSolidWall() && wall()) AddExtrudedFaces(*this, LeafThickness());
  return result;
}

TColor VeskBracingCommonWallDataClass::LeafColor(const TVeskDrawSettings& settings,
                                                 const VeskBracingSystemDataClass* bracing) const {
  const VeskBracingWallDataClass* w = wall();
  const bool outer = leafFace() == wpt_FrontOut;
  // Selection goes before any other colour, and it is the wall's selection that counts, not the
  // leaf's.
  if (w && DrawnSelected(settings, w->selected())) return settings.SelectedColor;
  // A definition whose leaves are both black has no colours chosen (every
  // one was made so): black would show no shade, so it takes the plan's.
  if (const VeskBracingWallDefinitionClass* d = w ? w->wallDefinition() : nullptr;
      d && (d->outColor() != 0 || d->inColor() != 0))
    return outer ? d->outColor() : d->inColor();
  // Last choice: the settings of the build, or the defaults when none were given.
  const VeskBracingSystemDataSaveDataType& b = bracing ? bracing->bracingData : BracingSettingsOf(nullptr);
  return outer ? b.WallFillColor : b.InsideWallFillColor;
}

TColor VeskBracingCommonWallDataClass::GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass*) const {
  return LeafColor(settings, p_BuildSettings);
}

void VeskBracingInWallDataClass::ApplyOpenGLTranslation(IVeskOpenGL& gl) {
  VeskBracingCommonWallDataClass::ApplyOpenGLTranslation(gl);
  const VeskBracingWallDataClass* w = wall();
  const double shift = w ? double(w->outThickness()) + w->gapThickness() : 0.0;
  // With an outer leaf of 100 and a gap of 40 the inner leaf moves back by 0.14 m. The base
  // translation is applied first.
  gl.Translate(0, 0, -shift * 0.001);
}

// ---- a void's hole in a solid leaf ----

void VeskBracingVoidClass::UpdateFacePoints1(VeskFaceClass& face) const {
  if (hasCavity()) {
    // Only the clear part beside the cavity is open.
    const std::int32_t x0 = openingPositionX();
    // The saturated sum keeps a very long opening from overflowing the integer.
    const std::int32_t x1 = VeskSaturatedSum(x0, openingLength());
    const double y = positionY();
    face.CreateAndAddFacePoint(LeafAt(x0, y));
    face.CreateAndAddFacePoint(LeafAt(x1, y));
    // The top height counts from the bottom of the void, so y is added; it is read at each side,
    // which lets a sloping top through.
    face.CreateAndAddFacePoint(LeafAt(x1, y + TopHeightOnDistance(x1)));
    face.CreateAndAddFacePoint(LeafAt(x0, y + TopHeightOnDistance(x0)));
    return;
  }
  // Four corners without repeating the first, running the opposite way to the leaf's outline.
  face.CreateAndAddFacePoint(LeafAt(left(), bottom()));
  face.CreateAndAddFacePoint(LeafAt(right(), bottom()));
  // Added as doubles, so large whole numbers do not overflow. The end height belongs to the right
  // side and the start height to the left.
  face.CreateAndAddFacePoint(LeafAt(right(), double(bottom()) + endTopHeight()));
  face.CreateAndAddFacePoint(LeafAt(left(), double(bottom()) + startTopHeight()));
}
