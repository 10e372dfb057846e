#pragma once
// The plan editor's copy and paste without a window: when each copy and
// paste action may run and what it reads (with the copied item's number),
// the copies of properties, of items at a point, a typed origin or offset,
// onto the current floor or stacked perpendicular to the plane, and a
// floor's walls onto the current floor. Each paste is one whole-plan
// command; a dialog that is cancelled records nothing. The copy slots live
// in the plan, so a copy outlives a change of plane, floor or tab; an undo
// that takes the copied item away empties its slot.
#include <QString>

#include <functional>

#include "VeskBracingConstants.h"
#include "VeskDraftSpan.h"
#include "VeskGeometryTypes.h"
#include "VeskObjectLink.h"
#include "VeskPlanEditorState.h"
#include "VeskUndoRedoEditType.h"

class VeskBracingFloorDataClass;
class VeskBracingModelClass;
class VeskDraftNodeClass;
class VeskDrawingPlaneClass;
class VeskObjectClass;
class VeskSystemDataClass;

enum class PlanCopyPaste {
  CopyWallProperties,
  CopySpanProperties,
  CopyConstructionLineProperties,
  CopyNodeProperties,
  PasteWallProperties,
  PasteSpanProperties,
  PasteNodeProperties,
  CopyFloorProperties,
  PasteFloorProperties,
  PasteWall,  // the submenus' parents
  PasteWallFromUserPoint,
  PasteWallWithOffset,
  PasteWallToCurrentFloor,
  PasteWallToPoint,
  PasteDraftSpan,
  PasteDraftSpanFromUserPoint,
  PasteDraftSpanWithOffset,
  PasteDraftSpanToCurrentFloor,
  PasteDraftSpanToPoint,
  PasteConstructionSpan,
  PasteConstructionSpanFromUserPoint,
  PasteConstructionSpanWithOffset,
  PasteConstructionSpanToCurrentFloor,
  PasteConstructionLineToPoint,
  CopyDraftSpanPerpendicular,
  CopyConstructionLinePerpendicular,
};

// The action's object name and the caption it has before its first update.
struct PlanCopyPasteName {
  PlanCopyPaste action;
  const char* name;
  const char* caption;
};
const std::vector<PlanCopyPasteName>& PlanCopyPasteNames();

struct PlanCopyPasteView {
  bool enabled = false;
  QString caption;
};

class VeskPlanCopyPasteActions {
 public:
  // What the paste object dialog is opened on, and what it gives on OK
  // (plane coordinates, millimetres).
  struct PasteObjectRequest {
    VeskObjectClass* item = nullptr;
    PasteObjectEditorTypeSet mode = poet_WithOffset;
    VeskDraftNodeClass* point = nullptr;  // poet_ToSelectedPoint's
    VeskDrawingPlaneClass* plane = nullptr;
  };
  struct PasteObjectAnswer {
    TPointF origin, offset;
    int numberOff = 1;
  };
  // Distances along the plane's normal, positive out of the screen.
  struct PerpendicularAnswer {
    double origin = 0, offset = 0;
    int numberOff = 1;
  };
  struct Hooks {
    std::function<bool(VeskUndoRedoEditTypeSet, const std::function<bool(VeskBracingModelClass&)>&)> record;
    // The dialogs: true on OK with their answers filled in.
    std::function<bool(PasteWallDataSet&)> pasteWallData;
    std::function<bool(PasteSpanDataSet&)> pasteSpanData;
    std::function<bool(const PasteObjectRequest&, PasteObjectAnswer&)> pasteObject;
    std::function<bool(VeskObjectClass*, VeskDrawingPlaneClass*, PerpendicularAnswer&)> pastePerpendicular;
  };

  explicit VeskPlanCopyPasteActions(VeskPlanEditorState& state) : p_State(state) {}
  void setModel(VeskBracingModelClass* model) { p_Model = model; }
  void setSettings(const VeskSystemDataClass* settings) { p_Settings = settings; }
  // The editor's current plane and floor.
  void setPlane(VeskDrawingPlaneClass* plane);
  void setFloor(VeskBracingFloorDataClass* floor);
  Hooks& hooks() { return p_Hooks; }

  // Enabled and caption now; the numbers are the items' own.
  PlanCopyPasteView View(PlanCopyPaste action) const;
  // Runs the action when enabled; true when the plan changed (a copy
  // changes the slots and the selection only, and answers true too).
  bool Execute(PlanCopyPaste action);

  // The translation of "To current floor": the two floors' level
  // difference, in whole millimetres, upwards.
  static TPoint3D FloorLevelOffset(const VeskBracingFloorDataClass* from, const VeskBracingFloorDataClass* to);
  // A vector of plane coordinates as a global one.
  static TPoint3D PlaneVector(VeskDrawingPlaneClass& plane, const TPointF& v);

 private:
  VeskObjectClass* CurrentItem(PlanItemKind kind) const;
  VeskObjectClass* CopiedItem(PlanItemKind kind) const;
  bool Copy(PlanItemKind kind);
  bool PasteProperties(PlanItemKind kind);
  bool PasteFloorWalls();
  bool PasteObject(PlanItemKind kind, PasteObjectEditorTypeSet mode);
  bool PastePerpendicular(PlanItemKind kind);
  void ClearSelection();

  VeskPlanEditorState& p_State;
  Hooks p_Hooks;
  VeskBracingModelClass* p_Model = nullptr;
  const VeskSystemDataClass* p_Settings = nullptr;
  // Links: an Undo makes the plan's planes and floors anew.
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  VeskObjectLink<VeskBracingFloorDataClass> p_Floor;
};
