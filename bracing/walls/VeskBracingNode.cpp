/*
 * Keeps the list of wall intersections at a node in step with the walls that end there or whose
 * line passes through it. UpdateIntersectionList rebuilds the list from the node's references and
 * the model's walls, reusing existing entries so that their flags survive. The other methods pass
 * loading, saving and pasting on to the intersections next to the base class's own work. Drawing
 * adds a cross to a node whose check result is not ok.
 */
#include "VeskBracingNode.h"

#include <algorithm>
#include <cmath>

#include "VeskBracingModelInterface.h"
#include "VeskBracingWallData.h"
#include "VeskCoordinateSystem.h"
#include "VeskDrawRoutines.h"
#include "VeskPaintBox.h"
#include "VeskInterfaceCast.h"
#include "VeskOwnedChildren.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskBracingNodeClass, VeskDraftNodeClass)

VESK_LEVEL_SNAPSHOT(VeskBracingNodeClass, VeskDraftNodeClass, bracingNodeData)

namespace {

// mm from the point to the segment a..b.
double DistanceToSegment(const TPoint3D& p, const TPoint3D& a, const TPoint3D& b) {
  // Widened to double before subtracting, so that small differences between large coordinates are
  // not rounded again.
  const double ux = double(b.X) - a.X, uy = double(b.Y) - a.Y, uz = double(b.Z) - a.Z;
  const double vx = double(p.X) - a.X, vy = double(p.Y) - a.Y, vz = double(p.Z) - a.Z;
  const double lengthSquared = ux * ux + uy * uy + uz * uz;
  double t = 0;
  // t is how far along the segment the nearest point lies, held to 0..1 so that past an end the
  // distance is taken to that end. With a = (0,0,0), b = (10,0,0) and p = (13,4,0), t is 1.3, cut
  // to 1, and the result is 5. A segment without length keeps t = 0 and measures to a.
  if (lengthSquared > 1e-12) t = std::clamp((vx * ux + vy * uy + vz * uz) / lengthSquared, 0.0, 1.0);
  const double dx = vx - t * ux, dy = vy - t * uy, dz = vz - t * uz;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// Works by mark and sweep on the selected flag: all marks are cleared, keep sets them on the pairs
// still found, and unmarked entries are removed. Any earlier selection of the intersections is
// lost. Walls A, B and C ending here give A-B, A-C and B-C.
void VeskBracingNodeClass::UpdateIntersectionList() {
  for (const auto& x : p_Intersections) x->setSelected(false);
  // Matches the pair in either order, so a reused intersection keeps its own first and second wall
  // even when asked for the reverse.
  const auto keep = [&](VeskBracingWallDataClass* first, VeskBracingWallDataClass* second) {
    for (const auto& x : p_Intersections)
      if (x->Joins(first, second)) {
        x->setSelected(true);
        return x.get();
      }
    auto* x = p_Intersections.Add(std::make_unique<VeskBracingIntersectionClass>(this));
    x->setNumber(p_Intersections.count());
    x->setFirstWall(first);
    x->setSecondWall(second);
    x->setSelected(true);
    return x;
  };
  std::vector<VeskBracingWallDataClass*> walls;
  for (int i = 1; i <= numberOfReferences(); ++i)
    if (auto* wall = dynamic_cast<VeskBracingWallDataClass*>(GetReference(i))) walls.push_back(wall);
  // Walls that both end here.
  for (std::size_t j = 0; j < walls.size(); ++j)
    for (std::size_t k = j + 1; k < walls.size(); ++k) keep(walls[j], walls[k]);
  // A wall ending here on another wall's line.
  if (const auto* model = VeskFindAncestorImplementing<IVeskBracingModel>(this)) {
    for (VeskBracingWallDataClass* w : walls)
      for (int i = 1; i <= model->numberOfWallData(); ++i) {
        VeskBracingWallDataClass* w2 = model->GetWallData(i);
        // Walls with an end at this node were paired above. The test for both nodes must come
        // before the distance, which reads their points.
        if (!w2 || w2 == w || !w2->hasBothNodes() || w2->INode() == this || w2->JNode() == this) continue;
        // A node up to 1 mm off the wall still counts as on its line; one more than 1 mm past the
        // wall's end does not.
        if (DistanceToSegment(point(), w2->INode()->point(), w2->JNode()->point()) > 1.0) continue;
        const bool atI = w->INode() == this, atJ = w->JNode() == this;
        // Has to be asked before keep, which adds the pair and would make the answer always true.
        const bool found = std::any_of(p_Intersections.begin(), p_Intersections.end(),
                                       [&](const auto& x) { return x->Joins(w, w2); });
        VeskBracingIntersectionClass* x = keep(w, w2);
        x->setINodeOnLine(atI);
        x->setJNodeOnLine(atJ);
        // Only a new intersection gets the second wall's leaves locked as well; on later runs the
        // flags already there are left alone.
        if (!found && (atI || atJ)) {
          x->intersectionData.SecondInLocked = true;
          x->intersectionData.SecondOutLocked = true;
        }
      }
  }
  // Removal comes before the renumbering, so the numbers run from 1 without gaps.
  p_Intersections.RemoveIf([](const VeskBracingIntersectionClass* x) { return !x->selected(); });
  int n = 0;
  for (const auto& x : p_Intersections) {
    x->setSelected(false);
    x->setNumber(++n);
  }
}

void VeskBracingNodeClass::PasteIntersectionPropertiesTo(VeskBracingNodeClass* target) const {
  if (!target || target == this) return;
  // Paired by position, up to the shorter list; no intersections are added to the target or
  // removed from it.
  const int n = std::min(numberOfIntersections(), target->numberOfIntersections());
  for (int i = 1; i <= n; ++i) GetIntersection(i)->PastePropertiesTo(target->GetIntersection(i), true);
}

void VeskBracingNodeClass::CreateLists() {
  VeskDraftNodeClass::CreateLists();
  p_Intersections.Clear();
}

void VeskBracingNodeClass::FixUp() {
  VeskDraftNodeClass::FixUp();
  // Each intersection looks up its walls by number here, so the model's walls must already be in
  // place.
  for (const auto& x : p_Intersections) x->FixUp();
}

void VeskBracingNodeClass::StoreSaveData() {
  VeskDraftNodeClass::StoreSaveData();
  for (const auto& x : p_Intersections) x->StoreSaveData();
}

void VeskBracingNodeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskDraftNodeClass::PastePropertiesTo(target, copyName);
  // A target of another class casts to null, which PasteIntersectionPropertiesTo ignores.
  PasteIntersectionPropertiesTo(dynamic_cast<VeskBracingNodeClass*>(target));
}

void VeskBracingNodeClass::SaveItObjects(VeskMemoryStream& stream) {
  VeskSaveItems(p_Intersections, stream);
  VeskDraftNodeClass::SaveItObjects(stream);
}

void VeskBracingNodeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskDraftNodeClass::SaveXMLAttributes(attributes);
  attributes.AddBoolean(QStringLiteral("Failed"), bracingNodeData.Failed);
}

void VeskBracingNodeClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& x : p_Intersections) x->SaveToXML(writer);
  VeskDraftNodeClass::SaveXMLObjects(writer, progress);
}

// The plan's Y axis runs against the model's Z: a "Y" of 2500 is stored as Z = -2500.
void VeskBracingNodeClass::RestoreAttribute(const QString& name, const QString& value) {
  // "Failed" is written for other programs and never read back.
  if (VeskSameText(name, u"X"))
    nodeData.Point.X = float(XMLTextToInteger(value));
  else if (VeskSameText(name, u"Y"))
    nodeData.Point.Z = -float(XMLTextToInteger(value));
  else if (!VeskSameText(name, u"Failed"))
    VeskDraftNodeClass::RestoreAttribute(name, value);
}

void VeskBracingNodeClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!VeskTakeChild(p_Intersections, child, this)) VeskDraftNodeClass::RestoreObject(std::move(child));
}

void VeskBracingNodeClass::DrawNodeOnPlane(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                           const VeskBracingSystemDataClass* bracing, VeskCADDataClass* cadData,
                                           VeskCoordinateSystemClass& plane) {
  VeskDraftNodeClass::DrawNodeOnPlane(pb, settings, bracing, cadData, plane);
  // CalculatedOk starts as false, so the cross also appears until a check sets it.
  if (!ShowsNodes(settings, plane) || calculatedOk()) return;
  const TVeskPen oldPen = pb.canvas().pen();
  // The size is rounded to whole pixels and then turned into world units, so it follows the screen
  // and not the model's scale: 0.1 at 96 pixels per inch is 9.6, drawn from 10 pixels.
  const double s = pb.CanvasToWorldDistanceX(double(std::lround(settings.NodeSize * settings.PixelsPerInch)));
  DrawCrossMark(pb, plane.GlobalToLocal(nodeData.Point), std::nearbyint(2 * s), 45, 0x0000FF, 1, psSolid, cadData);
  pb.canvas().setPen(oldPen);
}
