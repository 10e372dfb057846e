// A floor's own plan: its walls, notes and wall nodes on the floor plane at
// its level, the walls' outline lines, and the axis arrows beside it.
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingNode.h"
#include "VeskBracingWallData.h"
#include "VeskDrawRoutines.h"
#include "VeskDraftNotes.h"
#include "VeskFace.h"
#include "VeskPaintBox.h"

namespace {

// Null when the floor has no parent or one of another class; the outline methods then draw
// nothing.
VeskBracingModelClass* ModelOf(const VeskBracingFloorDataClass& floor) {
  return dynamic_cast<VeskBracingModelClass*>(floor.parent());
}

template <class Visit>
void EachFloorWall(const VeskBracingFloorDataClass& floor, VeskBracingModelClass& model, Visit visit) {
  // The model's items are numbered from 1, and a null entry is passed over.
  for (int i = 1; i <= model.numberOfWallData(); ++i)
    if (VeskBracingWallDataClass* wall = model.GetWallData(i); wall && floor.IsWallDataOnFloor(*wall)) visit(*wall);
}

}  // namespace

void VeskBracingFloorDataClass::DrawOutline(TVeskPaintBox& paintBox, const VeskSystemDataClass* systemData,
                                            VeskCADDataClass* CADData) {
  VeskBracingModelClass* m = ModelOf(*this);
  // The floor has no plane of its own: it borrows the model's floor plane at its level, and
  // without one nothing is drawn.
  VeskDrawingPlaneClass* plane = m ? m->FindDrawingPlaneOnHeight(dpt_FloorPlane, floorLevel()) : nullptr;
  if (!plane) return;
  EachFloorWall(*this, *m, [&](VeskBracingWallDataClass& wall) { wall.DrawOnPlane(paintBox, systemData, CADData, *plane); });
  // Notes belong to the floor by their origin, within 2 of the plane, whereas walls and nodes are
  // chosen by the floor's own tests.
  for (int i = 1; i <= m->numberOfDraftNotes(); ++i)
    if (VeskDraftNotesClass* note = m->GetDraftNotes(i); note && plane->OnPlane(note->origin(), 2))
      note->DrawOnPlane(paintBox, systemData, CADData, *plane);
  // The cast leaves out nodes of other classes before the floor is asked about the point.
  for (int i = 1; i <= m->numberOfNodes(); ++i)
    if (auto* node = dynamic_cast<VeskBracingNodeClass*>(m->GetNode(i)); node && IsWallPointOnFloor(*node))
      node->DrawOnPlane(paintBox, systemData, CADData, *plane);
}

void VeskBracingFloorDataClass::DrawOutlineFace(TVeskPaintBox& paintBox, const VeskSystemDataClass* systemData,
                                                VeskCADDataClass* CADData) {
  VeskBracingModelClass* m = ModelOf(*this);
  VeskDrawingPlaneClass* plane = m ? m->FindDrawingPlaneOnHeight(dpt_FloorPlane, floorLevel()) : nullptr;
  if (!plane) return;
  EachFloorWall(*this, *m,
                [&](VeskBracingWallDataClass& wall) { wall.DrawOutlineFace(paintBox, systemData, CADData, *plane); });
}

void VeskBracingFloorDataClass::DrawCoordinateSystem1(TVeskPaintBox& paintBox, const VeskSystemDataClass*) {
  const TVeskRectF r = boundingRect();
  TVeskCanvas& canvas = paintBox.canvas();
  // Put back at the end, so the solid style does not leak into what the caller draws next.
  const TVeskPen keep = canvas.pen();
  TVeskPen pen = keep;
  pen.Style = psSolid;
  canvas.setPen(pen);
  // The width of a letter on the canvas, in world units: the arrow heads keep their size on the
  // canvas whatever the zoom.
  const double w = paintBox.CanvasToWorldDistanceX(canvas.TextWidth(QStringLiteral("W")));
  // Open line arrows with a shaft, tip at the point; 0 points up the plan.
  const struct {
    TPointF tip;
    double angle, length;
  } arrows[] = {{TPointF{0, float(1.1 * r.Top)}, 0, r.Top + w}, {TPointF{float(r.Right + w), 0}, -90, double(r.Right) - r.Left}};
  // With Left -10, Right 2000, Top 1000 and w 50, the upward arrow has its tip at (0, 1100) and
  // length 1050, and the one to the right has its tip at (2050, 0) and length 2010.
  for (const auto& a : arrows) {
    VeskFaceClass face(nullptr);
    AddArrowHeadToFace(face, a.length, w);
    // Turned before it is moved, so the arrow swings about its own tip; the other order would
    // carry the tip away from its point.
    face.RotateZ(a.angle);
    face.Translate(TPoint3D{a.tip.X, a.tip.Y, 0});
    DrawFacePolyline(paintBox, face, 0, -1);
  }
  canvas.setPen(keep);
}
