#pragma once
// The plan editor's geometric edits without a window: translate, extend,
// intersect, break, merge, swap ends, mirror, top wall heights and the
// drawing order of a framing span. When each menu entry is enabled and
// what it reads, the refusals that protect span groups, wall studs and
// beam/column marks (in their order), and the edits themselves: each one
// whole-plan command (the points only when lining points up). A refused or
// failed edit records nothing and leaves the plan as it was.
#include <QString>

#include <functional>

#include "VeskBracingConstants.h"
#include "VeskGeometryTypes.h"
#include "VeskPlanDrawActions.h"
#include "VeskPlanEditorState.h"
#include "VeskUndoRedoEditType.h"

class VeskBracingModelClass;
class VeskDrawingPlaneClass;
class VeskObjectClass;
class VeskSystemDataClass;

enum class PlanGeometryAction {
  TranslateWall, TranslateDraftSpan, TranslateConstructionLine,
  TranslateNode, TranslateNodeByOffset, TranslateNodeToPoint, TranslateNodeToStraightLine,
  TranslateWall3D, TranslateDraftSpan3D, TranslateConstructionLine3D, TranslateNode3D,
  ExtendWall, ExtendWallByLength, ExtendWallStraightTo, ExtendWallPerpendicularTo, ExtendWallToPoint, IntersectWall,
  ExtendDraftSpan, ExtendDraftSpanByLength, ExtendDraftSpanStraightTo, ExtendDraftSpanPerpendicularTo,
  ExtendDraftSpanToPoint, IntersectDraftSpan,
  ExtendConstructionLine, ExtendConstructionLineByLength, ExtendConstructionLineStraightTo,
  ExtendConstructionLinePerpendicularTo, ExtendConstructionLineToPoint, IntersectConstructionLine,
  ExtendWall3D, ExtendDraftSpan3D, ExtendConstructionLine3D,
  BreakWall, BreakWall3D, BreakSpan, BreakConstructionLine,
  MergeWalls, MergeSpans, MergeConstructionLines,
  SwapWallEnds, SwapDraftSpanEnds,
  UseWallAsMirror, UseDraftSpanAsMirror, UseConstructionLinesAsMirror, ClearMirrorItem,
  MirrorWalls, MirrorWallsCreateNew, MirrorWallsTranslate,
  MirrorDraftSpans, MirrorDraftSpansCreateNew, MirrorDraftSpansTranslate,
  MirrorConstructionLines, MirrorConstructionLinesCreateNew, MirrorConstructionLinesTranslate,
  SetTopWallHeight, SetTopWallHeightFrontOut, SetTopWallHeightFrontIn, SetTopWallHeightBackIn,
  SetTopWallHeightBackOut,
  SendToBackDraftSpan, SpanEndCutEdit, PipeEndCutEdit,
};

// What the rules look at: the creation actions' picture of the editor and
// what only these entries need.
struct PlanGeometryContext {
  PlanDrawContext plan;
  int selectedPipes = 0;
  bool currentPipe = false;
  bool mirrorItem = false;
  // The bracing settings show drawing planes in 3D.
  bool drawingPlanes3D = true;
};
PlanGeometryContext PlanGeometryContextOf(const VeskBracingModelClass* model, const VeskDrawingPlaneClass* plane,
                                          const VeskPlanEditorState& state, const VeskSystemDataClass* settings);
bool PlanGeometryActionEnabled(PlanGeometryAction action, const PlanGeometryContext& c);
// The entry's caption now ("Mirror wall" for one selected wall).
QString PlanGeometryActionCaption(PlanGeometryAction action, const PlanGeometryContext& c);
// "ActionTranslateWall", ..
QString PlanGeometryActionName(PlanGeometryAction action);

// The verbs of the framing-span guard.
enum class SpanEditVerb { Broken, Extended, Intersected, Swapped, Translated };
// The span group, then the wall stud refusal of an edit of the selected
// framing spans; empty when they may be edited.
QString SpanEditRefusal(SpanEditVerb verb, bool groupSpan, bool wallSpan, int selectedSpans);
QString SpanEditRefusal(const VeskBracingModelClass& model, SpanEditVerb verb);
// Merging framing spans: group, wall stud, then beam/column mark.
QString SpanMergeRefusal(bool groupSpan, bool wallSpan, bool compMember);
// Breaking framing spans of a beam/column mark.
QString SpanBreakRefusal(bool compMember, int selectedSpans);
// A wall break that would leave a piece shorter than the minimum.
QString WallBreakRefusal(int minimumLength);
inline const char* kWallStudNodeMessage = "Selected point is Wall Stud Node and cannot be translated.";
inline const char* kWallStudNodesMessage = "Some of the selected points are Wall Stud Nodes and cannot be translated.";

// The plan kind of an item: a wall, construction line, framing span or
// point; det_None for others.
DraftElementTypeSet GeometryItemKind(const VeskObjectClass* item);

class VeskPlanGeometryActions {
 public:
  struct Hooks {
    // One command of the kind around the edit (which answers whether it
    // changed anything); true when recorded.
    std::function<bool(VeskUndoRedoEditTypeSet, const std::function<bool(VeskBracingModelClass&)>&)> record;
    std::function<void(const QString&)> message;
  };

  explicit VeskPlanGeometryActions(VeskPlanEditorState& state) : p_State(state) {}
  void setModel(VeskBracingModelClass* model) { p_Model = model; }
  void setSettings(const VeskSystemDataClass* settings) { p_Settings = settings; }
  Hooks& hooks() { return p_Hooks; }

  // The current item of the kind (wall, framing span, construction line,
  // point, pipe); none without one.
  VeskObjectClass* CurrentItem(DraftElementTypeSet kind) const;

  // A plane offset (x, y) as a global vector: the plane's point at it less
  // its origin.
  static TPoint3D PlaneVector(VeskDrawingPlaneClass& plane, double x, double y);

  // Every selected item of the item's kind moved by the global offset;
  // moveI/moveJ: the ends' points move with it (others on them follow).
  // A move of 1 mm or less changes nothing. clearSelection: the 3D dialog's.
  bool Translate(VeskObjectClass* item, const TPoint3D& offset, bool moveI, bool moveJ, bool clearSelection);
  // "to point": the refusal for a stud node, else empty (the mode may arm).
  QString TranslateToPointRefusal() const;
  // The selected points onto the line of the two farthest apart (points only).
  bool LineUpPoints();
  // Every selected item of the item's kind lengthened by the global offsets
  // of its ends (an offset of 1e-6 mm or less leaves that end).
  bool ExtendByOffsets(VeskObjectClass* item, const TPoint3D& offsetI, const TPoint3D& offsetJ, bool moveI, bool moveJ,
                       bool clearSelection);
  // An armed extend completed on the target; nothing for the item itself.
  bool ExtendTo(VeskObjectClass* item, VeskObjectClass* target, ExtendObjectTypeSet type);
  // The current item of the kind broken at the dialog's point(s); a wall
  // piece shorter than the minimum is refused (told) and nothing recorded.
  bool Break(DraftElementTypeSet kind, const SelectPointDataType& at);
  // The selected items of the kind merged into one, made current (the last
  // of its list); refusals told, a refusal of the model's test records nothing.
  bool Merge(DraftElementTypeSet kind);
  bool SwapEnds(DraftElementTypeSet kind);
  bool UseAsMirror(DraftElementTypeSet kind);
  void ClearMirror();
  bool Mirror(DraftElementTypeSet kind, bool createNew);
  // The top edge of the side of each selected wall to the current plane;
  // a wall that moved recalculates its studs.
  bool TopWallHeight(WallPlaneTypeSet side);
  // The current framing span drawn over the others.
  bool SendToBack();

 private:
  bool Record(VeskUndoRedoEditTypeSet kind, const std::function<bool(VeskBracingModelClass&)>& edit) const;
  void Tell(const QString& text) const;
  // The edits that end with nothing current of the kind and nothing selected.
  void ClearCurrent(DraftElementTypeSet kind, VeskBracingModelClass& m) const;

  VeskPlanEditorState& p_State;
  Hooks p_Hooks;
  VeskBracingModelClass* p_Model = nullptr;
  const VeskSystemDataClass* p_Settings = nullptr;
};
