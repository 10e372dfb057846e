/*
 * Decides which geometry entries of the plan editor are enabled and how they read, words the
 * refusals, and carries out the edits as recorded commands. The rules are free functions over
 * counts and flags, and an empty refusal text means go ahead. The edits run through Record, which
 * hands a lambda to the record hook; the lambda changes the model it is given and answers whether
 * the change is to be kept. Edits that may turn out to do nothing copy the plan with TakePlan
 * first and put it back before answering false. The mirror item is set and cleared directly,
 * without a command.
 */
#include "VeskPlanGeometryActions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "PlanItemEnds.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskBracingEditObjectCommand.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskMaths.h"
#include "VeskPipe.h"
#include "VeskPlanPointerRules.h"
#include "VeskStream.h"
#include "VeskSystemData.h"

namespace {

using A = PlanGeometryAction;

// The action is the key. Captions repeat ("by length..." stands for walls, spans and construction
// lines), so a caption cannot be turned back into its action. Name and caption are read as
// Latin-1, so the literals have to stay within it.
struct Entry {
  A action;
  const char* name;
  const char* caption;
};

// Every entry with its name and caption, in the order of the menus.
const Entry kEntries[] = {
    {A::TranslateWall, "ActionTranslateWall", "Translate wall..."},
    {A::TranslateDraftSpan, "ActionTranslateDraftSpan", "Translate span..."},
    {A::TranslateConstructionLine, "ActionTranslateConstructionLine", "Translate construction line..."},
    {A::TranslateNode, "ActionTranslateNode", "Translate point"},
    {A::TranslateNodeByOffset, "ActionTranslateNodeByOffset", "by offset..."},
    {A::TranslateNodeToPoint, "ActionTranslateNodeToPoint", "to point"},
    {A::TranslateNodeToStraightLine, "ActionTranslateNodeToStraightLine", "to straight line"},
    {A::TranslateWall3D, "ActionTranslateWall3D", "Translate wall..."},
    {A::TranslateDraftSpan3D, "ActionTranslateDraftSpan3D", "Translate span..."},
    {A::TranslateConstructionLine3D, "ActionTranslateConstructionLine3D", "Translate construction line..."},
    {A::TranslateNode3D, "ActionTranslateNode3D", "Translate point..."},
    {A::ExtendWall, "ActionExtendWall", "Extend wall"},
    {A::ExtendWallByLength, "ActionExtendWallByLength", "by length..."},
    {A::ExtendWallStraightTo, "ActionExtendWallStraightTo", "trim to"},
    {A::ExtendWallPerpendicularTo, "ActionExtendWallPerpendicularTo", "perpendicular to"},
    {A::ExtendWallToPoint, "ActionExtendWallToPoint", "to point"},
    {A::IntersectWall, "ActionIntersectWall", "Intersect wall"},
    {A::ExtendDraftSpan, "ActionExtendDraftSpan", "Extend span"},
    {A::ExtendDraftSpanByLength, "ActionExtendDraftSpanByLength", "by length..."},
    {A::ExtendDraftSpanStraightTo, "ActionExtendDraftSpanStraightTo", "trim to"},
    {A::ExtendDraftSpanPerpendicularTo, "ActionExtendDraftSpanPerpendicularTo", "perpendicular to"},
    {A::ExtendDraftSpanToPoint, "ActionExtendDraftSpanToPoint", "to point"},
    {A::IntersectDraftSpan, "ActionIntersectDraftSpan", "Intersect span"},
    {A::ExtendConstructionLine, "ActionExtendConstructionLine", "Extend construction line"},
    {A::ExtendConstructionLineByLength, "ActionExtendConstructionLineByLength", "by length..."},
    {A::ExtendConstructionLineStraightTo, "ActionExtendConstructionLineStraightTo", "trim to"},
    {A::ExtendConstructionLinePerpendicularTo, "ActionExtendConstructionLinePerpendicularTo", "perpendicular to"},
    {A::ExtendConstructionLineToPoint, "ActionExtendConstructionLineToPoint", "to point"},
    {A::IntersectConstructionLine, "ActionIntersectConstructionLine", "Intersect construction line"},
    {A::ExtendWall3D, "ActionExtendWall3D", "Extend wall..."},
    {A::ExtendDraftSpan3D, "ActionExtendDraftSpan3D", "Extend span..."},
    {A::ExtendConstructionLine3D, "ActionExtendConstructionLine3D", "Extend construction line..."},
    {A::BreakWall, "ActionBreakWall", "Break wall ..."},
    {A::BreakWall3D, "ActionBreakWall3D", "Break wall ..."},
    {A::BreakSpan, "ActionBreakSpan", "Break span ..."},
    {A::BreakConstructionLine, "ActionBreakConstructionLine", "Break construction line..."},
    {A::MergeWalls, "ActionMergeWalls", "Merge walls"},
    {A::MergeSpans, "ActionMergeSpans", "Merge spans"},
    {A::MergeConstructionLines, "ActionMergeConstructionLines", "Merge construction lines"},
    {A::SwapWallEnds, "ActionSwapWallEnds", "Swap wall ends"},
    {A::SwapDraftSpanEnds, "ActionSwapDraftSpanEnds", "Swap span ends"},
    {A::UseWallAsMirror, "ActionUseWallAsMirror", "Use wall as mirror"},
    {A::UseDraftSpanAsMirror, "ActionUseDraftSpanAsMirror", "Use span as mirror"},
    {A::UseConstructionLinesAsMirror, "ActionUseConstructionLinesAsMirror", "Use construction line as mirror"},
    {A::ClearMirrorItem, "ActionClearMirrorItem", "Clear mirror item"},
    {A::MirrorWalls, "ActionMirrorWalls", "Mirror walls"},
    {A::MirrorWallsCreateNew, "ActionMirrorWallsCreateNew", "create new"},
    {A::MirrorWallsTranslate, "ActionMirrorWallsTranslate", "translate"},
    {A::MirrorDraftSpans, "ActionMirrorDraftSpans", "Mirror spans"},
    {A::MirrorDraftSpansCreateNew, "ActionMirrorDraftSpansCreateNew", "create new"},
    {A::MirrorDraftSpansTranslate, "ActionMirrorDraftSpansTranslate", "translate"},
    {A::MirrorConstructionLines, "ActionMirrorConstructionLines", "Mirror construction lines"},
    {A::MirrorConstructionLinesCreateNew, "ActionMirrorConstructionLinesCreateNew", "create new"},
    {A::MirrorConstructionLinesTranslate, "ActionMirrorConstructionLinesTranslate", "translate"},
    {A::SetTopWallHeight, "ActionSetTopWallHeight", "Set top wall height"},
    {A::SetTopWallHeightFrontOut, "ActionSetTopWallHeightFrontOut", "front out"},
    {A::SetTopWallHeightFrontIn, "ActionSetTopWallHeightFrontIn", "front in"},
    {A::SetTopWallHeightBackIn, "ActionSetTopWallHeightBackIn", "back in"},
    {A::SetTopWallHeightBackOut, "ActionSetTopWallHeightBackOut", "back out"},
    {A::SendToBackDraftSpan, "ActionSendToBackDraftSpan", "Send to back"},
    {A::SpanEndCutEdit, "ActionSpanEndCutEdit", "Span end cuts..."},
    {A::PipeEndCutEdit, "ActionPipeEndCutEdit", "Pipe end cuts..."},
};

// Null for an action without a row, which the caption and name functions turn into an empty
// string.
const Entry* EntryOf(A action) {
  for (const Entry& e : kEntries)
    if (e.action == action) return &e;
  return nullptr;
}

// The slot of the editor state that holds the current number of an element kind. A kind without a
// case lands on the point slot, so a new kind needs its own case before ClearCurrent or Break is
// used with it; otherwise they would work on the current point.
PlanItemKind StateKind(DraftElementTypeSet kind) {
  switch (kind) {
    case det_Wall: return pik_Wall;
    case det_ConstructionSpan: return pik_ConstructionLine;
    case det_DraftSpan: return pik_DraftSpan;
    case det_Pipe: return pik_Pipe;
    default: return pik_Point;
  }
}

// One fixed text per verb: a translation table reads them whole.
struct GuardTexts {
  // The key of the row. The One texts are used for exactly one selected span, the Some texts for
  // any other count.
  SpanEditVerb verb;
  const char* groupOne;
  const char* groupSome;
  const char* studOne;
  const char* studSome;
};
// A verb without a row is not refused at all, because SpanEditRefusal then falls through to its
// empty answer. A new verb under the same restrictions needs a row here.
const GuardTexts kGuards[] = {
    {SpanEditVerb::Broken, "Selected span is part of a Span Group and cannot be broken.",
     "Some of the selected spans are part of Span Group and cannot be broken.",
     "Selected span is Wall Stud and can not be broken.", "Some of the selected spans are Wall Studs and can not be broken."},
    {SpanEditVerb::Extended, "Selected span is part of a Span Group and cannot be extended.",
     "Some of the selected spans are part of Span Group and cannot be extended.",
     "Selected span is Wall Stud and can not be extended.",
     "Some of the selected spans are Wall Studs and can not be extended."},
    {SpanEditVerb::Intersected, "Selected span is part of a Span Group and cannot be intersected.",
     "Some of the selected spans are part of Span Group and cannot be intersected.",
     "Selected span is Wall Stud and can not be intersected.",
     "Some of the selected spans are Wall Studs and can not be intersected."},
    {SpanEditVerb::Swapped, "Selected span is part of a Span Group and cannot be swapped.",
     "Some of the selected spans are part of Span Group and cannot be swapped.",
     "Selected span is Wall Stud and can not be swapped.", "Some of the selected spans are Wall Studs and can not be swapped."},
    {SpanEditVerb::Translated, "Selected span is part of a Span Group and cannot be translated.",
     "Some of the selected spans are part of Span Group and cannot be translated.",
     "Selected span is Wall Stud and can not be translated.",
     "Some of the selected spans are Wall Studs and can not be translated."},
};

int SelectedDraftSpans(const VeskBracingModelClass& m) {
  int n = 0;
  for (int i = 1; i <= m.numberOfDraftSpans(); ++i) n += m.GetDraftSpan(i)->selected();
  return n;
}

// Each component is widened before it is multiplied, so the squares and their sum are worked out
// in double whatever type the point stores.
double Length(const TPoint3D& v) { return std::sqrt(double(v.X) * v.X + double(v.Y) * v.Y + double(v.Z) * v.Z); }

// The points a wall is broken at, along it from I: the dialog's point, or
// the selected points on the wall between its ends (1 mm).
std::vector<double> BreakDistances(const VeskBracingModelClass& m, const VeskBracingWallDataClass& wall,
                                   const SelectPointDataType& at) {
  std::vector<double> out;
  const TPoint3D pi = wall.INode()->point(), pj = wall.JNode()->point();
  const double length = Distance3D(pi, pj);
  // A point counts as on the wall when going by way of it is at most 1 mm longer than the wall
  // itself. The limit is on that detour and not on the sideways distance: on a 3000 mm wall, a
  // point 1000 mm along and 30 mm aside adds about 0.67 mm and is taken. A point that coincides
  // with an end is left out, as it would cut off a piece of no length.
  auto along = [&](const TPoint3D& p) {
    const double a = Distance3D(pi, p), b = Distance3D(p, pj);
    if (length > 0 && std::fabs(a + b - length) <= 1.0 && a > 1e-6 && b > 1e-6) out.push_back(a);
  };
  if (!at.SelectPoints) {
    along(at.StartPoint);
  } else {
    // The wall's own end nodes are skipped by identity; another point lying at the same place as
    // an end is dropped by the distance test in along.
    for (int i = 1; i <= m.numberOfNodes(); ++i)
      if (const VeskDraftNodeClass* n = m.GetNode(i); n->selected() && n != wall.INode() && n != wall.JNode())
        along(n->point());
  }
  // The model's point order says nothing about the order along the wall, and Break subtracts each
  // distance from the next, which needs them ascending.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

// ---- the rules ----

PlanGeometryContext PlanGeometryContextOf(const VeskBracingModelClass* model, const VeskDrawingPlaneClass* plane,
                                          const VeskPlanEditorState& state, const VeskSystemDataClass* settings) {
  // The pipe count and the mirror item come from the model, while the current pipe comes from the
  // editor state, so the two can disagree. PipeEndCutEdit therefore asks for both.
  PlanGeometryContext c;
  c.plan = PlanDrawContextOf(model, plane, state, false);
  if (model) {
    c.selectedPipes = model->numberOfSelectedPipes();
    c.mirrorItem = model->mirrorItem() != nullptr;
  }
  c.currentPipe = state.selectedItem(pik_Pipe) > 0;
  const VeskBracingSystemDataClass* bracing = settings ? settings->bracingSystemData() : nullptr;
  // Without bracing settings the planes count as shown in 3D, so missing settings alone do not
  // disable the top wall height entries.
  c.drawingPlanes3D = !bracing || bracing->bracingData.ShowDrawingPlane3D;
  return c;
}

// Most entries need a selection and a current item of the same kind. With two walls selected and
// one of them current, Translate wall is enabled but Break wall is not, since that takes exactly
// one. With two walls selected and none current, both are disabled and Merge walls still works.
bool PlanGeometryActionEnabled(PlanGeometryAction action, const PlanGeometryContext& c) {
  const PlanDrawContext& p = c.plan;
  const bool walls = p.selectedWalls >= 1 && p.currentWall, oneWall = p.selectedWalls == 1 && p.currentWall;
  const bool spans = p.selectedSpans >= 1 && p.currentSpan, oneSpan = p.selectedSpans == 1 && p.currentSpan;
  const bool lines = p.selectedConstructionLines >= 1 && p.currentConstructionLine;
  const bool oneLine = p.selectedConstructionLines == 1 && p.currentConstructionLine;
  const bool points = p.selectedPoints >= 1 && p.currentPoint, onePoint = p.selectedPoints == 1 && p.currentPoint;
  switch (action) {
    case A::TranslateWall:
    case A::TranslateWall3D:
    case A::ExtendWall:
    case A::ExtendWallByLength:
    case A::ExtendWallStraightTo:
    case A::ExtendWallPerpendicularTo:
    case A::IntersectWall:
    case A::ExtendWall3D:
    case A::SwapWallEnds: return walls;
    case A::ExtendWallToPoint:
    case A::BreakWall:
    case A::BreakWall3D:
    case A::UseWallAsMirror: return oneWall;
    case A::TranslateDraftSpan:
    case A::TranslateDraftSpan3D:
    case A::ExtendDraftSpan:
    case A::ExtendDraftSpanByLength:
    case A::ExtendDraftSpanStraightTo:
    case A::ExtendDraftSpanPerpendicularTo:
    case A::IntersectDraftSpan:
    case A::ExtendDraftSpan3D:
    case A::SwapDraftSpanEnds: return spans;
    case A::ExtendDraftSpanToPoint:
    case A::BreakSpan:
    case A::UseDraftSpanAsMirror:
    case A::SendToBackDraftSpan:
    case A::SpanEndCutEdit: return oneSpan;
    case A::TranslateConstructionLine:
    case A::TranslateConstructionLine3D:
    case A::ExtendConstructionLine:
    case A::ExtendConstructionLineByLength:
    case A::ExtendConstructionLineStraightTo:
    case A::ExtendConstructionLinePerpendicularTo:
    case A::IntersectConstructionLine:
    case A::ExtendConstructionLine3D: return lines;
    case A::ExtendConstructionLineToPoint:
    case A::BreakConstructionLine:
    case A::UseConstructionLinesAsMirror: return oneLine;
    case A::TranslateNode:
    case A::TranslateNodeByOffset: return points;
    case A::TranslateNodeToPoint:
    case A::TranslateNode3D: return onePoint;
    // Two points are in line already, so it takes a third to have something to move. LineUpPoints
    // checks the same minimum.
    case A::TranslateNodeToStraightLine: return p.selectedPoints >= 3 && p.currentPoint;
    // Merging works on the whole selection, so no current item is asked for; Merge makes the
    // result current afterwards.
    case A::MergeWalls: return p.selectedWalls > 1;
    case A::MergeSpans: return p.selectedSpans > 1;
    case A::MergeConstructionLines: return p.selectedConstructionLines > 1;
    case A::ClearMirrorItem: return c.mirrorItem;
    case A::MirrorWalls:
    case A::MirrorWallsCreateNew:
    case A::MirrorWallsTranslate: return c.mirrorItem && walls;
    case A::MirrorDraftSpans:
    case A::MirrorDraftSpansCreateNew:
    case A::MirrorDraftSpansTranslate: return c.mirrorItem && spans;
    case A::MirrorConstructionLines:
    case A::MirrorConstructionLinesCreateNew:
    case A::MirrorConstructionLinesTranslate: return c.mirrorItem && lines;
    case A::SetTopWallHeight:
    case A::SetTopWallHeightFrontOut:
    case A::SetTopWallHeightFrontIn:
    case A::SetTopWallHeightBackIn:
    case A::SetTopWallHeightBackOut: return walls && c.drawingPlanes3D;
    case A::PipeEndCutEdit: return c.selectedPipes == 1 && c.currentPipe;
  }
  // Reached by an action without a case above, which therefore stays disabled until it gets one.
  return false;
}

// Only the titles of the three mirror menus follow the selection: exactly 1 gives the singular,
// any other count, 0 included, the plural. The rest read their fixed caption from the table.
QString PlanGeometryActionCaption(PlanGeometryAction action, const PlanGeometryContext& c) {
  const PlanDrawContext& p = c.plan;
  switch (action) {
    case A::MirrorWalls: return p.selectedWalls == 1 ? QStringLiteral("Mirror wall") : QStringLiteral("Mirror walls");
    case A::MirrorDraftSpans: return p.selectedSpans == 1 ? QStringLiteral("Mirror span") : QStringLiteral("Mirror spans");
    case A::MirrorConstructionLines:
      return p.selectedConstructionLines == 1 ? QStringLiteral("Mirror construction line")
                                              : QStringLiteral("Mirror construction lines");
    default: break;
  }
  const Entry* e = EntryOf(action);
  return e ? QLatin1String(e->caption) : QString();
}

QString PlanGeometryActionName(PlanGeometryAction action) {
  const Entry* e = EntryOf(action);
  return e ? QLatin1String(e->name) : QString();
}

// The group is tested before the stud, so a selection holding both kinds gets the group text. With
// neither flag set the loop finds the row, returns nothing from it and ends in the empty text that
// lets the edit go on.
QString SpanEditRefusal(SpanEditVerb verb, bool groupSpan, bool wallSpan, int selectedSpans) {
  for (const GuardTexts& g : kGuards) {
    if (g.verb != verb) continue;
    if (groupSpan) return QLatin1String(selectedSpans == 1 ? g.groupOne : g.groupSome);
    if (wallSpan) return QLatin1String(selectedSpans == 1 ? g.studOne : g.studSome);
  }
  return {};
}

// The flags and the count are read from the model at the time of the call, so ask just before the
// edit and not when the menu opens.
QString SpanEditRefusal(const VeskBracingModelClass& model, SpanEditVerb verb) {
  return SpanEditRefusal(verb, model.selectedIsGroupSpan(), model.selectedIsWallSpan(), SelectedDraftSpans(model));
}

// The first reason that holds is the one told: group, then stud, then comp member. A user who
// clears one may be given the next on another try.
QString SpanMergeRefusal(bool groupSpan, bool wallSpan, bool compMember) {
  if (groupSpan) return QStringLiteral("Some of the selected spans are part of Span Group and cannot be merged.");
  if (wallSpan) return QStringLiteral("Some of the selected spans are Wall Studs and can not be merged.");
  if (compMember)
    return QStringLiteral(
        "Some of selected spans are linked to VESKComp member(s) and cannot be merged.\n"
        "If you wish to change the geometric conditions, you must delete from the VESKcomp\nmark list first");
  return {};
}

QString SpanBreakRefusal(bool compMember, int selectedSpans) {
  if (!compMember) return {};
  return selectedSpans == 1 ? QStringLiteral("Selected span is a VESKcomp member and cannot be broken down.")
                            : QStringLiteral("Some of the selected spans are VESKcomp members and cannot be broken down.");
}

QString WallBreakRefusal(int minimumLength) {
  return QStringLiteral("Selected wall cannot be broken down.\nMinimum wall length allowed is %1 mm.").arg(minimumLength);
}

// The first cast that succeeds decides, so a class has to be tested before any class it derives
// from. A null item fails every cast and gives det_None, which the edits rely on to turn it away.
DraftElementTypeSet GeometryItemKind(const VeskObjectClass* item) {
  if (dynamic_cast<const VeskBracingWallDataClass*>(item)) return det_Wall;
  if (dynamic_cast<const VeskConstructionSpanClass*>(item)) return det_ConstructionSpan;
  if (dynamic_cast<const VeskDraftSpanClass*>(item)) return det_DraftSpan;
  if (dynamic_cast<const VeskDraftNodeClass*>(item)) return det_Point;
  return det_None;
}

// ---- the edits ----

bool VeskPlanGeometryActions::Record(VeskUndoRedoEditTypeSet kind,
                                     const std::function<bool(VeskBracingModelClass&)>& edit) const {
  // Without a model or a record hook the edit is not run at all, and the answer is the same false
  // as for an edit that changed nothing. Callers cannot tell the two apart.
  return p_Model && p_Hooks.record && p_Hooks.record(kind, edit);
}

// Without a message hook the text is dropped; the edit that was refused still answers false.
void VeskPlanGeometryActions::Tell(const QString& text) const {
  if (p_Hooks.message) p_Hooks.message(text);
}

// Works on the model handed to the command and on the editor state together. Numbers are places in
// the model's lists, so after a split the old one may stand for another item. Only the slot of
// this kind is emptied, while the selection calls take no kind.
void VeskPlanGeometryActions::ClearCurrent(DraftElementTypeSet kind, VeskBracingModelClass& m) const {
  p_State.setSelectedItem(StateKind(kind), -1);
  m.SetSelectedState(false);
  m.SetLabelSelectedState(false);
}

VeskObjectClass* VeskPlanGeometryActions::CurrentItem(DraftElementTypeSet kind) const {
  if (!p_Model) return nullptr;
  const int n = p_State.selectedItem(StateKind(kind));
  switch (kind) {
    case det_Wall: return p_Model->GetWallData(n);
    case det_ConstructionSpan: return p_Model->GetConstructionSpan(n);
    case det_DraftSpan: return p_Model->GetDraftSpan(n);
    case det_Pipe: return p_Model->GetPipe(n);
    case det_Point: return p_Model->GetNode(n);
    default: return nullptr;
  }
}

// Subtracting the mapped origin removes the plane's position and leaves a pure direction, so the
// result can be added to a point anywhere. Mapping (x, y) alone would give a place and not an
// offset.
TPoint3D VeskPlanGeometryActions::PlaneVector(VeskDrawingPlaneClass& plane, double x, double y) {
  return SubtractPoint3D(plane.LocalToGlobal(TPointF{float(x), float(y)}), plane.LocalToGlobal(TPointF{0, 0}));
}

bool VeskPlanGeometryActions::Translate(VeskObjectClass* item, const TPoint3D& offset, bool moveI, bool moveJ,
                                        bool clearSelection) {
  const DraftElementTypeSet kind = GeometryItemKind(item);
  // A move of 1 mm or less counts as none: 0.8 mm answers false and leaves no command behind. A
  // null item ends here too, through det_None.
  if (kind == det_None || Length(offset) <= 1.0) return false;
  // The process flags live only inside the command: its snapshots hold none.
  return Record(uret_BracingModel, [&](VeskBracingModelClass& m) {
    m.SetSelectedProcess(kind);
    m.TranslateMultipleDraftItems(item, p_Settings, moveJ, moveI, offset);
    m.ReSetSelectedProcess(kind);
    if (clearSelection) m.SetSelectedState(false);
    return true;
  });
}

// Empty without a model as well as when the points may move, so an empty answer does not prove
// that there is a plan.
QString VeskPlanGeometryActions::TranslateToPointRefusal() const {
  return p_Model && !p_Model->canMoveNode() ? QLatin1String(kWallStudNodeMessage) : QString();
}

bool VeskPlanGeometryActions::LineUpPoints() {
  if (!p_Model || p_Model->numberOfSelectedNodes() < 3) return false;
  if (!p_Model->canMoveNode()) {
    Tell(QLatin1String(kWallStudNodesMessage));
    return false;
  }
  // Points already in a line move nowhere: no command.
  std::vector<TPoint3D> before;
  // Points are numbered from 1 and the vector from 0, so point 1 is before[0]. The positions are
  // copied, because the nodes themselves are about to change.
  for (int i = 1; i <= p_Model->numberOfNodes(); ++i) before.push_back(p_Model->GetNode(i)->point());
  VeskMemoryStream was;
  return Record(uret_BracingNodes, [&](VeskBracingModelClass& m) {
    VeskBracingEditObjectCommand::TakePlan(m, was);
    m.SetSelectedProcess(det_Point);
    m.TranslateNodesToStraightLine();
    m.ReSetSelectedProcess(det_Point);
    bool moved = false;
    // A point further than 1e-6 from its old place counts as moved, and so does one numbered
    // beyond the old count, which has no old place to compare with. The search stops at the first.
    for (int i = 1; i <= m.numberOfNodes() && !moved; ++i)
      moved = std::size_t(i) > before.size() || Distance3D(before[std::size_t(i - 1)], m.GetNode(i)->point()) > 1e-6;
    if (!moved) VeskBracingEditObjectCommand::RestorePlanAsTaken(m, was);
    return moved;
  });
}

bool VeskPlanGeometryActions::ExtendByOffsets(VeskObjectClass* item, const TPoint3D& offsetI, const TPoint3D& offsetJ,
                                              bool moveI, bool moveJ, bool clearSelection) {
  const DraftElementTypeSet kind = GeometryItemKind(item);
  // An offset at one end is enough to go on. The limit is far finer than the 1 mm of Translate, so
  // an extension by 0.5 mm is recorded. Points are turned away because they have no ends to
  // extend.
  if (kind == det_None || kind == det_Point || (Length(offsetI) <= 1e-6 && Length(offsetJ) <= 1e-6)) return false;
  return Record(uret_BracingModel, [&](VeskBracingModelClass& m) {
    m.SetSelectedProcess(kind);
    m.ExtendDraftItems(item, p_Settings, moveJ, moveI, offsetJ, offsetI);
    m.ReSetSelectedProcess(kind);
    if (clearSelection) m.SetSelectedState(false);
    return true;
  });
}

bool VeskPlanGeometryActions::ExtendTo(VeskObjectClass* item, VeskObjectClass* target, ExtendObjectTypeSet type) {
  const DraftElementTypeSet kind = GeometryItemKind(item);
  // An item cannot be extended to itself, and gather leaves the target out for the same reason
  // when it is marked or selected along with the others.
  if (!p_Model || !item || !target || item == target || kind == det_None || kind == det_Point) return false;
  // The items the armed mode marked (else the selected ones of the kind);
  // their marks go before the snapshot, so an Undo leaves none.
  std::vector<VeskObjectClass*> items;
  // The kind is part of each loop's condition, so only the list of the item's own kind is walked.
  auto gather = [&](bool processed) {
    auto add = [&](VeskObjectClass* o) {
      if (o != target && (processed ? o->process() : o->selected())) items.push_back(o);
    };
    for (int i = 1; i <= p_Model->numberOfWallData() && kind == det_Wall; ++i) add(p_Model->GetWallData(i));
    for (int i = 1; i <= p_Model->numberOfDraftSpans() && kind == det_DraftSpan; ++i) add(p_Model->GetDraftSpan(i));
    for (int i = 1; i <= p_Model->numberOfConstructionSpans() && kind == det_ConstructionSpan; ++i)
      add(p_Model->GetConstructionSpan(i));
  };
  gather(true);
  // Marked items win, and the selection counts only when nothing is marked. The item itself is
  // added if it is in neither, so it is extended in any case.
  if (items.empty()) gather(false);
  if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
  p_Model->ReSetSelectedProcess(kind);
  return Record(uret_BracingModel, [&](VeskBracingModelClass& m) {
    // The marks are set again on the pointers gathered above, so the record hook has to run the
    // edit on the same objects and not on a copy of the plan.
    for (VeskObjectClass* o : items) o->setProcess(true);
    m.ExtendDraftItems(item, target, type, p_Settings);
    m.ReSetSelectedProcess(kind);
    m.SetSelectedState(false);
    return true;
  });
}

// A wall is measured first and refused with a message if a piece would be too short; the other
// kinds go straight to the split. The split runs under a plan copy and counts as done only when
// the model says so and the list has grown.
bool VeskPlanGeometryActions::Break(DraftElementTypeSet kind, const SelectPointDataType& at) {
  if (!p_Model) return false;
  const int number = p_State.selectedItem(StateKind(kind));
  if (number < 1) return false;
  if (kind == det_Wall) {
    const VeskBracingWallDataClass* wall = p_Model->GetWallData(number);
    // Both end nodes are dereferenced for the measuring below, so a wall lacking one stops here.
    if (!wall || !wall->hasBothNodes()) return false;
    const VeskBracingSystemDataClass* bracing = p_Settings ? p_Settings->bracingSystemData() : nullptr;
    const int minimum = bracing ? bracing->bracingData.MinimumItemLength : 0;
    // The pieces are measured before anything is split.
    const std::vector<double> breaks = BreakDistances(*p_Model, *wall, at);
    const double length = Distance3D(wall->INode()->point(), wall->JNode()->point());
    double from = 0;
    bool tooShort = false;
    // Each piece runs from the previous break to the next. With a minimum of 300, breaks at 1000
    // and 1200 on a 3000 mm wall give pieces of 1000, 200 and 1800, and the 200 refuses the whole
    // break. Two selected points at the same place give a piece of 0, refused under any minimum
    // above 0.
    for (double d : breaks) {
      tooShort = tooShort || d - from < minimum;
      from = d;
    }
    // The last piece, from the last break to J, is checked here because the loop ends before it.
    // With no break on the wall there is nothing to measure, and the split below decides.
    if (!breaks.empty() && (tooShort || length - from < minimum)) {
      Tell(WallBreakRefusal(minimum));
      return false;
    }
  }
  // Counts the list the split adds to, before and after it. A kind other than wall or draft span
  // gets the construction lines, where the switch below either splits one or leaves done false.
  auto count = [kind](const VeskBracingModelClass& m) {
    return kind == det_Wall ? m.numberOfWallData()
           : kind == det_DraftSpan ? m.numberOfDraftSpans()
                                   : m.numberOfConstructionSpans();
  };
  VeskMemoryStream was;
  const bool split = Record(uret_BracingModel, [&](VeskBracingModelClass& m) {
    VeskBracingEditObjectCommand::TakePlan(m, was);
    const int pieces = count(m);
    bool done = false;
    switch (kind) {
      case det_Wall: done = m.SplitWallData(at, number, p_Settings); break;
      case det_ConstructionSpan: done = m.SplitConstructionSpan(at, number); break;
      case det_DraftSpan: done = m.SplitDraftSpan(at, number); break;
      default: break;
    }
    // A split the model refuses, or one at no point along the item, leaves
    // the plan as it was, and no command.
    if (!done || count(m) <= pieces) {
      VeskBracingEditObjectCommand::RestorePlanAsTaken(m, was);
      return false;
    }
    // Done inside the command and after the count, so a split that was taken back keeps its
    // current item and selection.
    ClearCurrent(kind, m);
    return true;
  });
  return split;
}

// The refusals come first, then a test run, and only then the recorded merge. A selection that
// fails the test run answers false without a message, unlike a refused span selection, which is
// explained.
bool VeskPlanGeometryActions::Merge(DraftElementTypeSet kind) {
  if (!p_Model) return false;
  if (kind == det_DraftSpan) {
    const QString refused = SpanMergeRefusal(p_Model->selectedIsGroupSpan(), p_Model->selectedIsWallSpan(),
                                             p_Model->SelectedDraftSpansUsedByComp());
    if (!refused.isEmpty()) {
      Tell(refused);
      return false;
    }
  }
  auto merge = [&](VeskBracingModelClass& m, bool test) {
    switch (kind) {
      case det_Wall: return m.MergeWallData(p_Settings, test);
      case det_DraftSpan: return m.MergeDraftSpans(test);
      case det_ConstructionSpan: return m.MergeConstructionSpans(test);
      default: return false;
    }
  };
  // Asked with test true outside any command, so a selection that cannot be merged does not reach
  // the record hook.
  if (!merge(*p_Model, true)) return false;
  VeskMemoryStream was;
  const bool merged = Record(uret_BracingModel, [&](VeskBracingModelClass& m) {
    VeskBracingEditObjectCommand::TakePlan(m, was);
    // The real merge can still fail after the test run succeeded, so the plan copy is put back
    // before answering false.
    if (!merge(m, false)) {
      VeskBracingEditObjectCommand::RestorePlanAsTaken(m, was);
      return false;
    }
    return true;
  });
  if (!merged) return false;
  // The merged item is the last of its list.
  int count = 0;
  // Counted after the command, when the list has its final length: a plan left with 4 walls makes
  // wall 4 current.
  switch (kind) {
    case det_Wall: count = p_Model->numberOfWallData(); break;
    case det_DraftSpan: count = p_Model->numberOfDraftSpans(); break;
    case det_ConstructionSpan: count = p_Model->numberOfConstructionSpans(); break;
    default: break;
  }
  p_State.setSelectedItem(StateKind(kind), count);
  return true;
}

// Swaps every selected wall or framing span in one command. Other kinds have no branch, so they
// answer false with nothing changed. No plan copy is needed, because swapped stays false only when
// no item was touched.
bool VeskPlanGeometryActions::SwapEnds(DraftElementTypeSet kind) {
  if (!p_Model) return false;
  if (kind == det_DraftSpan) {
    const QString refused = SpanEditRefusal(*p_Model, SpanEditVerb::Swapped);
    if (!refused.isEmpty()) {
      Tell(refused);
      return false;
    }
  }
  return Record(uret_BracingModel, [&](VeskBracingModelClass& m) {
    bool swapped = false;
    if (kind == det_Wall) {
      for (int i = 1; i <= m.numberOfWallData(); ++i)
        if (VeskBracingWallDataClass* w = m.GetWallData(i); w->selected()) {
          w->SwapEnds();
          swapped = true;
        }
    } else if (kind == det_DraftSpan) {
      for (int i = 1; i <= m.numberOfDraftSpans(); ++i)
        if (VeskDraftSpanClass* s = m.GetDraftSpan(i); s->selected()) {
          s->SwapEnds();
          swapped = true;
        }
    }
    // The selection is cleared after the loop, which reads the selected flags to find its items.
    if (swapped) ClearCurrent(kind, m);
    return swapped;
  });
}

bool VeskPlanGeometryActions::UseAsMirror(DraftElementTypeSet kind) {
  VeskObjectClass* item = CurrentItem(kind);
  // CurrentItem gives null without a model, so this test also covers the use of p_Model below.
  // Points and pipes cannot serve as mirror.
  if (!item || kind == det_Point || kind == det_Pipe) return false;
  p_Model->setMirrorItem(item);
  return true;
}

void VeskPlanGeometryActions::ClearMirror() {
  if (p_Model) p_Model->ClearMirrorItem();
}

// Needs a mirror item set beforehand by UseAsMirror. Whether anything is selected is not checked
// here: the edit answers true regardless, and it is the enabled rule that asks for a selection.
bool VeskPlanGeometryActions::Mirror(DraftElementTypeSet kind, bool createNew) {
  if (!p_Model || !p_Model->mirrorItem()) return false;
  return Record(uret_BracingModel, [&](VeskBracingModelClass& m) {
    m.SetSelectedProcess(kind);
    m.MirrorSelectedItems(kind, createNew, p_Settings);
    m.ReSetSelectedProcess(kind);
    m.SetSelectedState(false);
    m.SetLabelSelectedState(false);
    return true;
  });
}

// One wall that takes the new height is enough for the command. Selected walls that do not take it
// stay as they are, and they lose their selection with the others.
bool VeskPlanGeometryActions::TopWallHeight(WallPlaneTypeSet side) {
  if (!p_Model || p_Model->numberOfSelectedWallData() < 1) return false;
  VeskMemoryStream was;
  return Record(uret_BracingModel, [&](VeskBracingModelClass& m) {
    VeskBracingEditObjectCommand::TakePlan(m, was);
    bool raised = false;
    // selected() is tested first, and the order matters: SetTopWallHeightToPlane changes the wall,
    // so it may only be called on a selected one.
    for (int i = 1; i <= m.numberOfWallData(); ++i)
      if (VeskBracingWallDataClass* w = m.GetWallData(i); w->selected() && w->SetTopWallHeightToPlane(side)) {
        // The studs are worked out again once the wall has its new height, and only for walls that
        // changed.
        w->RecalculateAllStuds();
        raised = true;
      }
    // No wall meets the plane: nothing to take back.
    if (!raised) {
      VeskBracingEditObjectCommand::RestorePlanAsTaken(m, was);
      return false;
    }
    ClearCurrent(det_Wall, m);
    return true;
  });
}

bool VeskPlanGeometryActions::SendToBack() {
  // Goes by the model's own current span and not by the number in the editor state. Selection and
  // current item are left alone, so the same span can be worked on further.
  if (!p_Model || !p_Model->currentDraftSpan()) return false;
  return Record(uret_BracingModel, [](VeskBracingModelClass& m) {
    m.SendToBackDraftSpan();
    return true;
  });
}
