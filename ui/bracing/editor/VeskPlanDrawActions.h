#pragma once
// When each creation action of the plan editor may run, decided from one
// picture of the editor's state, so that the window's one update pass and
// the tests read the same rules.
#include "VeskDrawingPlane.h"

class VeskBracingModelClass;
class VeskPlanEditorState;

enum class PlanDrawAction {
  StartNew,                   // "New"
  CreateWall,                 // "New wall" and its "continuous", "multiple"
  CreateDraftSpan,            // "New draft span" ..
  CreateConstructionLine,
  CreateBlocking,
  CreateDraftPipe,
  CreateDraftNotes,
  FinishDrawing,
  WallFrom,                   // "New wall from" the current wall
  DraftSpanFrom,
  ConstructionLineFrom,
  SpanFromDraftLineMiddle,    // "Start new span from line middle"
  AddLeaderLine,
  WallFromPoint,              // "New wall from point"
  DraftSpanFromPoint,
  ConstructionLineFromPoint,
  ConstructionLine3D,         // between two selected points
  DraftSpan3D,
  MultipleFromWalls,          // "Create multiple" of the item menus
  MultipleFromDraftSpans,
  MultipleFromConstructionLines,
  MultipleFromDraftLines,
  CreateMultiple,             // "walls...", "draft spans...", "construction lines..."
  PolygonOf,                  // "Create polygon of" and its two items
  // The points, planes and floors.
  PointAtWall,                // "Add point at wall", one or two walls
  PointAtWallMiddle,          // "middle", one wall
  PointAtWallIntersection,    // "intersection", two walls
  PointAtSpan,
  PointAtSpanMiddle,
  PointAtSpanIntersection,
  PointAtConstructionLine,
  PointAtConstructionLineMiddle,
  PointAtConstructionLineIntersection,
  PointAtDraftLine,
  PointAtDraftLineMiddle,
  PointAtDraftLineIntersection,
  PointAtWallLocation,        // "location...", one item in the 2D view
  PointAtSpanLocation,
  PointAtConstructionLineLocation,
  PointAtDraftLineLocation,
  ApplyPoints,                // "Apply" and "Reset" of the point grid
  AddFloor,                   // a plan
  CopyFloor,                  // "Copy" and "Edit": a current floor
  AddPlane,                   // a current floor
  CopyPlane,                  // "Copy" and "Edit": a current plane
  DeletePlane,
  DeleteFloor,
  MeasureDistance,            // exactly two points
  AddDimension,               // two points: the dimension editor; three or more: the line through them
  EditDimension,              // "Dimension properties...", the dimension clicked
  PlaneForWallAtNode,         // "Add plane with origin at" > "I node", "J node"
  PlaneForDraftSpanAtNode,
  PlaneForConstructionLineAtNode,
  WallIntersections,          // one wall point, on a floor plane
  PlaneAtConstructionLineLocation,  // "Add plane at location...", one construction line
  PlaneAtDraftSpanLocation,
};

// What the rules look at.
struct PlanDrawContext {
  bool model = false;
  bool drawing = false;
  bool plane = false;
  DrawingPlaneTypeSet planeType = dpt_FloorPlane;
  bool planeShowsNotes = false;
  int wallDefinitions = 0;
  bool validToDraw = false;
  int selectedWalls = 0, selectedSpans = 0, selectedConstructionLines = 0, selectedDraftLines = 0,
      selectedPoints = 0, selectedNotes = 0;
  // The editor's current item of each kind is above 0.
  bool currentWall = false, currentSpan = false, currentConstructionLine = false, currentDraftLine = false,
       currentPoint = false;
  bool currentNoteHandle = false;
  // The dialog the action opens is plugged in.
  bool polygonDialog = false;
  int planes = 0;
  bool floor = false;
  // The point grid holds typed positions not yet applied.
  bool pointsChanged = false;
  // The current point is a wall's.
  bool currentWallPoint = false;
  bool currentDimension = false;
  // The plan's 2D page is shown.
  bool page2D = true;
};

PlanDrawContext PlanDrawContextOf(const VeskBracingModelClass* model, const VeskDrawingPlaneClass* plane,
                                  const VeskPlanEditorState& state, bool drawing);
bool PlanDrawActionEnabled(PlanDrawAction action, const PlanDrawContext& c);
