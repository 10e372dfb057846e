#include "VeskPlanDrawActions.h"

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskBracingNode.h"
#include "VeskDraftNotes.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskPlanEditorState.h"

PlanDrawContext PlanDrawContextOf(const VeskBracingModelClass* model, const VeskDrawingPlaneClass* plane,
                                  const VeskPlanEditorState& state, bool drawing) {
  PlanDrawContext c;
  c.drawing = drawing;
  if (plane) {
    c.plane = true;
    c.planeType = plane->planType();
    c.planeShowsNotes = plane->planeSystemData() && plane->planeSystemData()->showDraftNotes();
  }
  if (!model) return c;
  c.model = true;
  const VeskBracingCommonDataCollectionClass* library = model->bracingLibrary();
  c.wallDefinitions = library ? library->numberOfWallDefinitions() : 0;
  c.validToDraw = model->bracingModelData.ValidToDraw;
  c.selectedWalls = model->numberOfSelectedWallData();
  // The spans' own flags: the selection's working list may be older.
  for (int i = 1; i <= model->numberOfDraftSpans(); ++i) c.selectedSpans += model->GetDraftSpan(i)->selected();
  c.selectedConstructionLines = model->numberOfSelectedConstructionSpans();
  c.selectedDraftLines = model->numberOfSelectedLines();
  c.selectedPoints = model->numberOfSelectedNodes();
  c.selectedNotes = model->numberOfSelectedNotes();
  c.currentWall = state.selectedItem(pik_Wall) > 0;
  c.currentSpan = state.selectedItem(pik_DraftSpan) > 0;
  c.currentConstructionLine = state.selectedItem(pik_ConstructionLine) > 0;
  c.currentDraftLine = state.selectedItem(pik_DraftLine) > 0;
  c.currentPoint = state.selectedItem(pik_Point) > 0;
  const VeskDraftNotesClass* notes = model->GetDraftNotes(state.selectedItem(pik_Note));
  c.currentNoteHandle = notes && notes->currentHandle();
  c.planes = model->numberOfDrawingPlanes();
  c.currentDimension = model->GetDimension(state.selectedItem(pik_Dimension)) != nullptr;
  c.currentWallPoint = dynamic_cast<const VeskBracingNodeClass*>(model->GetNode(state.selectedItem(pik_Point)));
  return c;
}

bool PlanDrawActionEnabled(PlanDrawAction action, const PlanDrawContext& c) {
  const bool idle = !c.drawing && c.plane;
  const bool canDrawWalls = c.model && c.wallDefinitions > 0 && c.validToDraw;
  const bool wallDrawing = idle && c.planeType == dpt_FloorPlane && canDrawWalls;
  const auto oneOrTwo = [](int selected, bool current) { return (selected == 1 || selected == 2) && current; };
  switch (action) {
    case PlanDrawAction::StartNew: return canDrawWalls;
    case PlanDrawAction::CreateWall: return wallDrawing;
    case PlanDrawAction::CreateDraftSpan:
    case PlanDrawAction::CreateConstructionLine:
    case PlanDrawAction::CreateBlocking:
    case PlanDrawAction::CreateDraftPipe:
    case PlanDrawAction::CreateMultiple: return idle;
    case PlanDrawAction::CreateDraftNotes: return idle && c.planeShowsNotes;
    case PlanDrawAction::FinishDrawing: return true;
    case PlanDrawAction::WallFrom: return c.selectedWalls == 1 && c.currentWall;
    case PlanDrawAction::DraftSpanFrom: return c.selectedSpans == 1 && c.currentSpan;
    case PlanDrawAction::ConstructionLineFrom: return c.selectedConstructionLines == 1 && c.currentConstructionLine;
    case PlanDrawAction::SpanFromDraftLineMiddle: return c.selectedDraftLines == 1 && c.currentDraftLine;
    case PlanDrawAction::AddLeaderLine: return c.selectedNotes > 0 && c.currentNoteHandle;
    case PlanDrawAction::WallFromPoint:
      return c.selectedPoints == 1 && c.currentPoint && c.plane && c.planeType == dpt_FloorPlane && canDrawWalls;
    case PlanDrawAction::DraftSpanFromPoint:
    case PlanDrawAction::ConstructionLineFromPoint: return c.selectedPoints == 1 && c.currentPoint;
    case PlanDrawAction::ConstructionLine3D:
    case PlanDrawAction::DraftSpan3D: return c.model && c.selectedPoints == 2;
    case PlanDrawAction::MultipleFromWalls: return c.selectedWalls > 1;
    case PlanDrawAction::MultipleFromDraftSpans: return c.selectedSpans > 1;
    case PlanDrawAction::MultipleFromConstructionLines: return c.selectedConstructionLines > 1;
    case PlanDrawAction::MultipleFromDraftLines: return c.selectedDraftLines > 1;
    // Its dialog comes with the polygon editor.
    case PlanDrawAction::PolygonOf: return c.polygonDialog && c.selectedDraftLines > 0;
    case PlanDrawAction::PointAtWall: return oneOrTwo(c.selectedWalls, c.currentWall);
    case PlanDrawAction::PointAtWallMiddle: return c.selectedWalls == 1 && c.currentWall;
    case PlanDrawAction::PointAtWallIntersection: return c.selectedWalls == 2 && c.currentWall;
    case PlanDrawAction::PointAtSpan: return oneOrTwo(c.selectedSpans, c.currentSpan);
    case PlanDrawAction::PointAtSpanMiddle: return c.selectedSpans == 1 && c.currentSpan;
    case PlanDrawAction::PointAtSpanIntersection: return c.selectedSpans == 2 && c.currentSpan;
    case PlanDrawAction::PointAtConstructionLine:
      return oneOrTwo(c.selectedConstructionLines, c.currentConstructionLine);
    case PlanDrawAction::PointAtConstructionLineMiddle:
      return c.selectedConstructionLines == 1 && c.currentConstructionLine;
    case PlanDrawAction::PointAtConstructionLineIntersection:
      return c.selectedConstructionLines == 2 && c.currentConstructionLine;
    case PlanDrawAction::PointAtDraftLine: return oneOrTwo(c.selectedDraftLines, c.currentDraftLine);
    case PlanDrawAction::PointAtDraftLineMiddle: return c.selectedDraftLines == 1 && c.currentDraftLine;
    case PlanDrawAction::PointAtDraftLineIntersection: return c.selectedDraftLines == 2 && c.currentDraftLine;
    // The new points editor shows its element on the plane: 2D only.
    case PlanDrawAction::PointAtWallLocation: return c.page2D && c.selectedWalls == 1 && c.currentWall;
    case PlanDrawAction::PointAtSpanLocation: return c.page2D && c.selectedSpans == 1 && c.currentSpan;
    case PlanDrawAction::PointAtConstructionLineLocation:
      return c.page2D && c.selectedConstructionLines == 1 && c.currentConstructionLine;
    case PlanDrawAction::PointAtDraftLineLocation: return c.page2D && c.selectedDraftLines == 1 && c.currentDraftLine;
    case PlanDrawAction::ApplyPoints: return c.pointsChanged;
    case PlanDrawAction::AddFloor: return c.model;
    case PlanDrawAction::CopyFloor: return c.floor;
    case PlanDrawAction::AddPlane: return c.floor;
    case PlanDrawAction::CopyPlane: return c.plane;
    case PlanDrawAction::DeletePlane: return c.plane && c.planes > 1;
    case PlanDrawAction::DeleteFloor: return c.floor;
    case PlanDrawAction::MeasureDistance: return c.selectedPoints == 2;
    case PlanDrawAction::AddDimension: return c.plane && c.selectedPoints > 1;
    case PlanDrawAction::EditDimension: return c.plane && c.currentDimension;
    case PlanDrawAction::PlaneForWallAtNode: return c.selectedWalls == 1 && c.currentWall;
    case PlanDrawAction::PlaneForDraftSpanAtNode: return c.selectedSpans == 1 && c.currentSpan;
    case PlanDrawAction::PlaneForConstructionLineAtNode:
      return c.selectedConstructionLines == 1 && c.currentConstructionLine && c.plane &&
             (c.planeType == dpt_FloorPlane || c.planeType == dpt_XZPlane);
    case PlanDrawAction::PlaneAtConstructionLineLocation:
      return c.selectedConstructionLines == 1 && c.currentConstructionLine && c.plane;
    case PlanDrawAction::PlaneAtDraftSpanLocation: return c.selectedSpans == 1 && c.currentSpan && c.plane;
    case PlanDrawAction::WallIntersections:
      return c.selectedPoints == 1 && c.currentPoint && c.currentWallPoint && c.plane && c.planeType == dpt_FloorPlane;
  }
  return false;
}
