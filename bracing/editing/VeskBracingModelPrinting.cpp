// What the model prints, the items a plane holds and the planes made
// through items.
#include <algorithm>
#include <cmath>

#include "VeskBracingModel.h"
#include "PlanItemEnds.h"
#include "VeskMaths.h"
#include "VeskPlane.h"
#include "VeskReportSelection.h"
#include "VeskSystemData.h"

namespace {

template <class T, class Test>
int CountOf(const VeskOwningList<T>& list, Test test) {
  // Hands the item itself to the test and not the owning pointer, so the callers' tests can take a
  // plain reference.
  return int(std::count_if(list.begin(), list.end(), [&](const auto& item) { return test(*item); }));
}

template <class T>
void SetCurrentPrint(const VeskOwningList<T>& list, ReportTypeSet reportType, bool state,
                     void (T::*set)(bool)) {
  // The member pointer picks the flag to set, which lets layout and details, floors and planes
  // share this loop. The item's own report selections are switched to the same state for the given
  // report type.
  for (const auto& item : list) {
    (item.get()->*set)(state);
    // An item can be without a selection object; then only its flag is set.
    if (item->STDSelection()) item->STDSelection()->SelectReportSTDSelections(reportType, state);
  }
}

// During the job summary the current flags decide, else the stored ones.
template <class T>
T* FirstToPrint(const VeskOwningList<T>& list, const VeskSystemDataClass* systemData) {
  // Without system data this is no job summary, so the stored flags decide.
  const bool summary = systemData && systemData->printingJobSummary();
  // The order of the list decides: the first item with its flag set is returned, and none gives
  // null.
  for (const auto& item : list)
    if (summary ? item->currPrintToLayout() : item->printToLayout()) return item.get();
  return nullptr;
}

}  // namespace

// ---- print selection ----

void VeskBracingModelClass::SetFloorDataCurrentPrintToLayout(ReportTypeSet reportType, bool state) {
  // The template serves floors and planes alike; the setter named here makes it the layout flag.
  SetCurrentPrint(p_Floors, reportType, state, &VeskBracingFloorDataClass::setCurrPrintToLayout);
}
void VeskBracingModelClass::SetFloorDataCurrentPrintToDetails(ReportTypeSet reportType, bool state) {
  SetCurrentPrint(p_Floors, reportType, state, &VeskBracingFloorDataClass::setCurrPrintToDetails);
}
void VeskBracingModelClass::SetDrawingPlaneCurrentPrintToLayout(ReportTypeSet reportType, bool state) {
  SetCurrentPrint(p_DrawingPlanes, reportType, state, &VeskDrawingPlaneClass::setCurrPrintToLayout);
}

int VeskBracingModelClass::NumberOfFloorDataCurrentPrintToLayout() const {
  // Counts the current flags, not the stored choice, so the result follows the setters above and
  // UpdateCurrentPrintingProperties.
  return CountOf(p_Floors, [](const VeskBracingFloorDataClass& f) { return f.currPrintToLayout(); });
}
int VeskBracingModelClass::NumberOfFloorDataCurrentPrintToDetails() const {
  return CountOf(p_Floors, [](const VeskBracingFloorDataClass& f) { return f.currPrintToDetails(); });
}
int VeskBracingModelClass::NumberOfDrawingPlanesCurrentPrintToLayout() const {
  return CountOf(p_DrawingPlanes, [](const VeskDrawingPlaneClass& p) { return p.currPrintToLayout(); });
}

VeskBracingFloorDataClass* VeskBracingModelClass::FindFirstFloorPrintToLayout(
    const VeskSystemDataClass* systemData) const {
  return FirstToPrint(p_Floors, systemData);
}
VeskDrawingPlaneClass* VeskBracingModelClass::FindFirstPlanePrintToLayout(const VeskSystemDataClass* systemData) const {
  return FirstToPrint(p_DrawingPlanes, systemData);
}

void VeskBracingModelClass::UpdateCurrentPrintingProperties() {
  // The base class updates its own part first; then the floors and planes follow here.
  VeskCommonModelClass::UpdateCurrentPrintingProperties();
  for (const auto& floor : p_Floors) {
    // The stored choices overwrite the current flags, so a temporary selection made with the
    // setters above ends here.
    floor->setCurrPrintToLayout(floor->printToLayout());
    floor->setCurrPrintToDetails(floor->printToDetails());
  }
  // A plane's current flag is never stored: its stored choice is the run's.
  for (const auto& plane : p_DrawingPlanes) plane->setCurrPrintToLayout(plane->printToLayout());
}

// ---- items on a plane ----

int VeskBracingModelClass::NumberOfNodesOnPlane(const VeskPlaneClass* plane, double tolerance) const {
  // No plane holds no items: each of these counts gives 0 for null, which lets HasItemOnPlane pass
  // its plane on untested.
  if (!plane) return 0;
  return CountOf(p_Nodes, [&](const VeskDraftNodeClass& n) { return plane->OnPlane(n.point(), tolerance); });
}
int VeskBracingModelClass::NumberOfWallDataOnPlane(const VeskPlaneClass* plane, double tolerance) const {
  if (!plane) return 0;
  // A wall makes the test itself with the given tolerance, as spans, lines, blockings and pipes do
  // below; a node is tested by its single point.
  return CountOf(p_Walls, [&](const VeskBracingWallDataClass& w) { return w.IsWallOnPlane(plane, tolerance); });
}
int VeskBracingModelClass::NumberOfDraftSpansOnPlane(const VeskPlaneClass* plane, double tolerance) const {
  if (!plane) return 0;
  return CountOf(p_DraftSpans, [&](const VeskDraftSpanClass& s) { return s.IsSpanOnPlane(plane, tolerance); });
}
int VeskBracingModelClass::NumberOfConstructionSpansOnPlane(const VeskPlaneClass* plane, double tolerance) const {
  if (!plane) return 0;
  return CountOf(p_ConstructionSpans,
                 [&](const VeskConstructionSpanClass& l) { return l.IsSpanOnPlane(plane, tolerance); });
}
int VeskBracingModelClass::NumberOfBlockingsOnPlane(const VeskPlaneClass* plane, double tolerance) const {
  if (!plane) return 0;
  return CountOf(p_Blockings, [&](const VeskDraftBlockingClass& b) { return b.IsSpanOnPlane(plane, tolerance); });
}
int VeskBracingModelClass::NumberOfPipesOnPlane(const VeskPlaneClass* plane, double tolerance) const {
  if (!plane) return 0;
  return CountOf(p_Pipes, [&](const VeskPipeClass& p) { return p.IsPipeOnPlane(plane, tolerance); });
}

bool VeskBracingModelClass::HasItemOnPlane(const VeskPlaneClass* plane) const {
  constexpr double tolerance = 2.0;  // mm
  // Draft lines are counted for the whole model without regard to the plane, so a single one is
  // enough for true.
  return NumberOfNodesOnPlane(plane, tolerance) > 0 || numberOfDraftLines() > 0;
}

// ---- planes through items ----


bool VeskBracingModelClass::AddPlaneForObject(VeskObjectClass* item, DrawingPlaneTypeSet planeType, bool iNode) {
  // The plane is added and named before the ends are known. If the item has no ends, it stays in
  // the model without the origin and normal set below, and the current plane does not change.
  VeskDrawingPlaneClass* plane = CreateAndAddDrawingPlane(planeType);
  plane->setName(GetNextDrawingPlaneName(planeType));
  TPoint3D p1, p2;
  if (!ItemEndPoints(item, false, p1, p2)) return true;
  // iNode chooses the end that becomes the origin; the direction then runs from there to the other
  // end.
  const TPoint3D origin = iNode ? p1 : p2, other = iNode ? p2 : p1;
  const double y = DirectionAngles3D(origin, other).Y;
  // The normal stands at a right angle to the item, hence 90 degrees less, brought back into the
  // range from -180 to 180. An angle of -120 gives -210, which becomes 150; an angle of 30 gives
  // -60 and stays.
  double b = y - 90.0;
  if (std::fabs(b) > 180.0) b = -(b > 0 ? 1.0 : -1.0) * (360.0 - std::fabs(b));
  plane->setOrigin(origin);
  plane->CreatePlaneNormal();
  plane->planeNormal()->setNormalType(_vtSpherical);
  plane->planeNormal()->setNormalSpherical(SphericalType{0.0, b, 1.0});
  // The plane's axes are built from the normal point: the horizontal normal
  // of the item's plan direction, so the plane holds the item.
  const TPoint3D d{other.X - origin.X, 0, other.Z - origin.Z};
  // Turning the plan direction by 90 degrees gives the normal: d = (3000, 0, 4000) becomes (-4000,
  // 0, 3000), or (-0.8, 0, 0.6) at length 1. A vertical item has no plan direction to normalize,
  // so no normal point is set and just the spherical angles apply.
  if (Point3DLength(d) > 1e-6) plane->planeNormal()->setNormalPoint(NormalizePoint3D(TPoint3D{-d.Z, 0, d.X}));
  // Runs after the origin and normal are set, as it completes the plane from them; only then does
  // it become the current one.
  plane->FixUp();
  setCurrentDrawingPlane(plane);
  return true;
}

VeskDrawingPlaneClass* VeskBracingModelClass::AddPlaneForObject1(VeskObjectClass* item, const TPoint3D& nPoint,
                                                                 bool iNode, bool /*invert*/) {
  VeskDrawingPlaneClass* plane = CreateAndAddDrawingPlane(dpt_UserDefinedItem);
  plane->setName(QString());
  TPoint3D p1, p2;
  // An item without ends still gives the caller a plane, but with no origin or normal set here.
  if (!ItemEndPoints(item, true, p1, p2)) return plane;
  const TPoint3D origin = iNode ? p1 : p2, other = iNode ? p2 : p1;
  const TPoint3D dir = SubtractPoint3D(other, origin);
  plane->setOrigin(origin);
  plane->CreatePlaneNormal();
  plane->planeNormal()->setNormalType(_vtUserXYZ);
  // The cross product is at right angles to both vectors, so the plane holds the item and the
  // direction nPoint. With nPoint (0, 1, 0) and dir (1000, 0, 0) it is (0, 0, -1000), normalized
  // to (0, 0, -1).
  const TPoint3D normal = CrossProduct3D(nPoint, dir);
  // If nPoint is parallel to the item, the product is zero and has no direction; the normal point
  // is then left as it was created.
  if (Point3DLength(normal) > 1e-6) plane->planeNormal()->setNormalPoint(NormalizePoint3D(normal));
  // The plane's X axis follows the item from the chosen end. Unlike AddPlaneForObject, the plane
  // is handed back without being made current.
  plane->setXAxisAlignment(dir);
  plane->FixUp();
  return plane;
}
