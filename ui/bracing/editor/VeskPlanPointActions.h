#pragma once
// The plan editor's point, plane and floor edits without a window: a point
// at the middle of the current item or where two selected items cross (an
// existing point within 80 mm used instead, and told), points at the
// ratios of a locations text along the current item, typed point positions
// applied, and a plane or floor deleted where the rules let it go (every
// floor level that had a floor plane keeps one; a floor with walls stays).
// Each change is one command; a refusal records nothing.
#include <QString>

#include <functional>
#include <vector>

#include "VeskBracingConstants.h"
#include "VeskGeometryTypes.h"
#include "VeskPlanEditorState.h"
#include "VeskUndoRedoEditType.h"

class VeskBracingFloorDataClass;
class VeskBracingModelClass;
class VeskDrawingPlaneClass;
class VeskSystemDataClass;

class VeskPlanPointActions {
 public:
  struct Hooks {
    // One command of the kind around the edit (which answers whether it
    // changed anything); true when recorded.
    std::function<bool(VeskUndoRedoEditTypeSet, const std::function<bool(VeskBracingModelClass&)>&)> record;
    // A message box: a refusal or a notice.
    std::function<void(const QString&)> message;
    // The question with Yes and No: true for Yes.
    std::function<bool(const QString&)> confirm;
  };

  explicit VeskPlanPointActions(VeskPlanEditorState& state) : p_State(state) {}
  void setModel(VeskBracingModelClass* model) { p_Model = model; }
  void setSettings(const VeskSystemDataClass* settings) { p_Settings = settings; }
  Hooks& hooks() { return p_Hooks; }

  // ---- points; each answers the point made current, -1 for none ----
  // At the middle of the current wall, construction line, framing span or
  // (any other kind) draft line.
  int AddPointAtMiddle(DraftElementTypeSet kind);
  // Where the first two selected items of the kind cross.
  int AddPointAtIntersection(DraftElementTypeSet kind);
  // At each ratio of the text from the current item's point I; a point
  // within 0.01 mm is used again. The last one becomes current.
  int AddPointsAtLocations(DraftElementTypeSet kind, const QString& locations);
  // The points (1-based numbers) to the positions typed in the grid: a
  // move of 1 mm or less leaves a point, one onto another merges them.
  struct TypedPoint {
    int number;
    TPoint3D at;
  };
  bool ApplyPoints(const std::vector<TypedPoint>& typed);

  // A dimension line through the three or more selected points on the plane.
  bool AddDimensionThroughSelectedPoints(VeskDrawingPlaneClass* plane);
  // A user plane through the current item of the kind (wall, framing span,
  // construction line) with its origin at its point I or J.
  bool AddPlaneAtItemNode(DraftElementTypeSet kind, bool iNode);

  // ---- planes and floors ----
  bool DeletePlane(VeskDrawingPlaneClass* plane);
  bool DeleteFloor(VeskBracingFloorDataClass* floor);
  // The delete question for "selected drawing plane?" and the like.
  static QString DeleteQuestion(const QString& what);

 private:
  // The point at the position (within tolerance) made or found, current
  // and selected; told with the message when found.
  int UsePoint(DraftElementTypeSet kind, const TPoint3D& at, const QString& foundMessage);
  void MakeCurrent(DraftElementTypeSet kind, int point);
  bool Confirmed(const QString& what) const;

  VeskPlanEditorState& p_State;
  Hooks p_Hooks;
  VeskBracingModelClass* p_Model = nullptr;
  const VeskSystemDataClass* p_Settings = nullptr;
};
