/*
 * Carries out the plan editor's item commands on the model, with undo recording, messages and
 * questions left to the hooks. A delete passes from DeleteRefusal to Confirmed and then to one
 * recorded edit that removes the selected items by their flags. An edit runs the dialog and Spread
 * inside one recorded command, with the kind's current item as the source and the other selected
 * items as targets. The current item numbers live in the shared p_State, the selected flags on the
 * model's objects, so both must be brought up to date after a change. DeleteSelected and
 * EditWithSpreading do nothing until a model and the record hook are set.
 */
#include "VeskPlanItemActions.h"

#include <cmath>
#include <vector>

#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskDraftDimension.h"
#include "VeskDraftNode.h"
#include "VeskDraftNotes.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskPipe.h"
#include "VeskPlanPointActions.h"
#include "VeskSystemData.h"

namespace {

// Walks a list from 1 while the index is within the count as it is now:
// a selected item goes (the index stays), any other moves the index on.
template <class Count, class Selected, class Delete>
bool DeleteEachSelected(Count count, Selected selected, Delete remove) {
  // With four items and 2 and 3 selected: 2 goes, the old 3 is now 2 and goes too, the old 4 is
  // now 2 and stays, and the index reaches 3 with a count of 2, which ends the walk. The remove
  // callback must really shorten the list, or the loop would meet the same selected item without
  // end.
  bool any = false;
  for (int i = 1; i <= count();) {
    if (selected(i)) {
      remove(i);
      any = true;
    } else {
      ++i;
    }
  }
  // This answer is handed on to the record hook as "changed anything", so a walk that found no
  // selected item reports no change.
  return any;
}

}  // namespace

// Gate for DeleteSelected. A kind added here also needs its own case in the recorded edit there
// and a phrase in DeletePhrase; draft lines, labels and blockings answer false.
bool VeskPlanItemActions::CanDelete(PlanItemKind kind) {
  switch (kind) {
    case pik_Wall:
    case pik_Point:
    case pik_DraftSpan:
    case pik_ConstructionLine:
    case pik_Note:
    case pik_LeaderLine:
    case pik_Dimension:
    case pik_Pipe: return true;
    default: return false;
  }
}

// The question mark belongs to the phrase, because DeleteQuestion puts the text in without adding
// one. Framing spans and construction lines share one wording.
QString VeskPlanItemActions::DeletePhrase(PlanItemKind kind) {
  switch (kind) {
    case pik_Wall: return QStringLiteral("selected wall(s)?");
    case pik_DraftSpan:
    case pik_ConstructionLine: return QStringLiteral("selected span(s)?");
    case pik_Point: return QStringLiteral("selected node(s)?");
    case pik_Note: return QStringLiteral("selected notes(es)?");
    case pik_LeaderLine: return QStringLiteral("selected leader line(s)?");
    case pik_Dimension: return QStringLiteral("selected dimension(s)?");
    case pik_Pipe: return QStringLiteral("selected pipe(s)?");
    default: return {};
  }
}

// Counts by the flags on the spans themselves. The model must be set: the callers test it first.
int VeskPlanItemActions::SelectedSpans() const {
  int n = 0;
  for (int i = 1; i <= p_Model->numberOfDraftSpans(); ++i)
    if (p_Model->GetDraftSpan(i)->selected()) ++n;
  return n;
}

// The first rule that applies supplies the text, so a span in a group and in a wall frame is
// reported as a group member. One refusal stops the whole delete, including selected items that
// could have gone. Without a model the answer is empty, which is why DeleteSelected tests the
// model itself.
QString VeskPlanItemActions::DeleteRefusal(PlanItemKind kind) const {
  if (!p_Model) return {};
  if (kind == pik_Point && p_Model->SelectedNodeUsedBy())
    return p_Model->numberOfSelectedNodes() == 1
               ? QStringLiteral("Selected node is used by other Bracing elements and cannot be deleted.")
               : QStringLiteral("Some of the selected nodes are used by other Bracing elements and cannot be deleted.");
  // From here on the rules concern framing spans only; other kinds pass with an empty answer.
  if (kind != pik_DraftSpan) return {};
  // Chooses between the singular and plural wording and has no part in whether the delete is
  // refused.
  const bool one = SelectedSpans() == 1;
  if (p_Model->selectedIsGroupSpan())
    return one ? QStringLiteral("Selected span is part of a Span Group and cannot be deleted.")
               : QStringLiteral("Some of the selected spans are part of Span Group and cannot be deleted.");
  if (p_Model->selectedIsWallSpan())
    return one ? QStringLiteral("Selected span is part of a Wall frame and cannot be deleted.\r\n"
                                "(most likely a top or bottom wall plate has been selected)")
               : QStringLiteral("Some of the selected spans are part of Wall frames and cannot be deleted.\r\n"
                                "(most likely a top or bottom wall plate has been selected)");
  if (p_Model->SelectedDraftSpansUsedByComp())
    return one ? QStringLiteral("Selected span is a VESKcomp member and can not be deleted.\r\n"
                                "(to delect this member, you need to delete from the VESKcomp mark list first)")
               : QStringLiteral("Some of the selected spans are VESKcomp member(s) and cannot be deleted.\r\n"
                                " (to delect these members, you need to delete from the VESKcomp mark list first)");
  return {};
}

// Missing settings count as "do not ask" and let the delete go on. When the prompt is wanted but
// no confirm hook is set the answer is no, so nothing is deleted unasked.
bool VeskPlanItemActions::Confirmed(PlanItemKind kind) const {
  if (!p_Settings || !p_Settings->systemData.ConfirmToDelete) return true;
  return p_Hooks.confirm && p_Hooks.confirm(VeskPlanPointActions::DeleteQuestion(DeletePhrase(kind)));
}

// Notes, dimensions and pipes need both a selected item and a current one, while walls, points and
// the two span kinds go by the selected count alone. A leader line is judged by its current
// number, since DeleteSelected needs that number to find the note it belongs to. Refusals are not
// looked at here: an enabled command can still be refused.
bool VeskPlanItemActions::DeleteEnabled(PlanItemKind kind) const {
  const VeskBracingModelClass* m = p_Model;
  if (!m) return false;
  switch (kind) {
    case pik_Wall: return m->numberOfSelectedWallData() > 0;
    case pik_Point: return m->numberOfSelectedNodes() > 0;
    case pik_DraftSpan: return SelectedSpans() > 0;
    case pik_ConstructionLine: return m->numberOfSelectedConstructionSpans() > 0;
    case pik_Note: return m->numberOfSelectedNotes() > 0 && p_State.selectedItem(pik_Note) > 0;
    case pik_LeaderLine: return p_State.selectedItem(pik_LeaderLine) > 0;
    case pik_Dimension: return m->numberOfSelectedDimensions() > 0 && p_State.selectedItem(pik_Dimension) > 0;
    case pik_Pipe: return m->numberOfSelectedPipes() > 0 && p_State.selectedItem(pik_Pipe) > 0;
    default: return false;
  }
}

// The order matters to the user: a refusal comes before the question, so nobody confirms a delete
// that cannot happen, and the record hook is reached only after a Yes.
bool VeskPlanItemActions::DeleteSelected(PlanItemKind kind) {
  if (!p_Model || !p_Hooks.record || !CanDelete(kind)) return false;
  // An empty text means no objection. The refusal is told through the message hook if there is
  // one, and the delete ends either way.
  if (const QString refusal = DeleteRefusal(kind); !refusal.isEmpty()) {
    if (p_Hooks.message) p_Hooks.message(refusal);
    return false;
  }
  VeskDraftNotesClass* leaderNotes = nullptr;
  if (kind == pik_LeaderLine) {
    leaderNotes = p_Model->GetDraftNotes(p_State.selectedItem(pik_LeaderLine) / 1000);
    if (!leaderNotes) return false;
  }
  if (!Confirmed(kind)) return false;
  // Points too are a whole-plan command: the items after a removed point
  // are renumbered, and a snapshot of the points alone would leave them
  // on the wrong points after Undo.
  const bool deleted = p_Hooks.record(uret_BracingModel, [&](VeskBracingModelClass& m) {
    // Each case answers whether it removed something, and the record hook takes that as the edit's
    // result. The walks go by the flags at this moment, not by the current item's number.
    switch (kind) {
      case pik_Wall:
        return DeleteEachSelected([&] { return m.numberOfWallData(); },
                                  [&](int i) { return m.GetWallData(i)->selected(); },
                                  [&](int i) { m.DeleteWallData(i); });
      case pik_DraftSpan:
        return DeleteEachSelected([&] { return m.numberOfDraftSpans(); },
                                  [&](int i) { return m.GetDraftSpan(i)->selected(); },
                                  [&](int i) { m.DeleteDraftSpan(i); });
      case pik_ConstructionLine:
        return DeleteEachSelected([&] { return m.numberOfConstructionSpans(); },
                                  [&](int i) { return m.GetConstructionSpan(i)->selected(); },
                                  [&](int i) { m.DeleteConstructionSpan(i); });
      case pik_Dimension:
        return DeleteEachSelected([&] { return m.numberOfDimensions(); },
                                  [&](int i) { return m.GetDimension(i)->selected(); },
                                  [&](int i) { m.DeleteDimension(i); });
      case pik_Pipe:
        return DeleteEachSelected([&] { return m.numberOfPipes(); }, [&](int i) { return m.GetPipe(i)->selected(); },
                                  [&](int i) { m.DeletePipe(i); });
      case pik_Note:
        return DeleteEachSelected([&] { return m.numberOfDraftNotes(); },
                                  [&](int i) { return m.GetDraftNotes(i)->selected(); },
                                  [&](int i) { m.RemoveDraftNotes(m.GetDraftNotes(i)); });
      // Walks the lines of the one note found above; selected leader lines of other notes are not
      // touched.
      case pik_LeaderLine:
        return DeleteEachSelected([&] { return leaderNotes->numberOfLeaderLines(); },
                                  [&](int i) { return leaderNotes->GetLeaderLine(i)->selected(); },
                                  [&](int i) { leaderNotes->RemoveLeaderLine(leaderNotes->GetLeaderLine(i)); });
      case pik_Point: {
        // Only points no item refers to: a used one was refused above.
        std::vector<VeskDraftNodeClass*> free;
        // The points are gathered before the first removal, because removing inside this walk
        // would shift the numbers that GetNode is called with.
        for (int i = 1; i <= m.numberOfNodes(); ++i)
          if (VeskDraftNodeClass* n = m.GetNode(i); n->selected() && n->numberOfReferences() == 0) free.push_back(n);
        for (VeskDraftNodeClass* n : free) m.RemoveNode(n);
        return !free.empty();
      }
      default: return false;
    }
  });
  // After the removal the old number would mean the next item or lie past the end of the list, so
  // it is set to -1, the value for none. A delete that was not recorded keeps the current item.
  if (deleted) p_State.setSelectedItem(kind, -1);
  return deleted;
}

// ---- properties ----

void VeskPlanItemActions::Spread(PlanItemKind kind) {
  // Records nothing by itself; EditWithSpreading calls it inside its command so that the pasted
  // values are undone together with the dialog's own. The targets are found by their selected
  // flags, so it has to run before the selection is cleared.
  VeskBracingModelClass* m = p_Model;
  if (!m) return;
  // The current item is the source, whether or not it is selected itself. If the model has no item
  // under this number, nothing is spread.
  const int current = p_State.selectedItem(kind);
  if (kind == pik_DraftSpan) {
    const VeskDraftSpanClass* from = m->GetDraftSpan(current);
    if (!from) return;
    for (int i = 1; i <= m->numberOfDraftSpans(); ++i)
      if (VeskDraftSpanClass* s = m->GetDraftSpan(i); s != from && s->selected()) from->PasteDraftSpanPropertiesTo(s);
    // Runs once after the last paste rather than per span, and also when no other span was
    // selected, since the edited span itself may have changed.
    m->UpdateDraftSpanSupports();
  } else if (kind == pik_Point) {
    const VeskDraftNodeClass* from = m->GetNode(current);
    if (!from) return;
    for (int i = 1; i <= m->numberOfNodes(); ++i)
      if (VeskDraftNodeClass* n = m->GetNode(i); n != from && n->selected()) from->PasteSupportPropertiesTo(n);
  } else if (kind == pik_Pipe) {
    VeskPipeClass* from = m->GetPipe(current);
    if (!from) return;
    // Names stay each pipe's own.
    for (int i = 1; i <= m->numberOfPipes(); ++i)
      if (VeskPipeClass* p = m->GetPipe(i); p != from && p->selected()) from->PastePropertiesTo(p, false);
  }
}

// The dialog runs inside the recorded edit, so it must apply its values before it returns true.
// Only then do its changes and the spread ones form one undo step.
bool VeskPlanItemActions::EditWithSpreading(PlanItemKind kind, const std::function<bool()>& dialog) {
  if (!p_Model || !p_Hooks.record || !dialog) return false;
  return p_Hooks.record(uret_BracingModel, [&](VeskBracingModelClass& m) {
    // Cancel answers "no change" before the busy cursor, the spreading or the selection is
    // touched.
    if (!dialog()) return false;
    // Off again however the spreading ends.
    struct Busy {
      // Refers to the hook in p_Hooks instead of copying it, which holds because the object lives
      // only within this edit. The destructor also runs when Spread throws, so the cursor does not
      // stay busy.
      const std::function<void(bool)>& hook;
      explicit Busy(const std::function<void(bool)>& h) : hook(h) {
        if (hook) hook(true);
      }
      ~Busy() {
        if (hook) hook(false);
      }
    } busy(p_Hooks.busy);
    Spread(kind);
    // A note's dialogs leave the selection; the others clear it.
    if (kind != pik_Note && kind != pik_LeaderLine) {
      // Must follow Spread, which reads these flags to find its targets.
      m.SetSelectedState(false);
      m.UpdateSelectedItems();
    }
    // OK counts as a change even when the dialog left the values as they were.
    return true;
  });
}

// ---- view ----

int VeskPlanItemActions::SelectAllWalls(bool in3D, const VeskDrawingPlaneClass* plane) {
  // Adds to the selection and clears no flag. Nothing is recorded for undo, as only selected flags
  // change.
  VeskBracingModelClass* m = p_Model;
  if (!m) return 0;
  const VeskBracingWallDataClass* current = m->currentWallData();
  const VeskNodeClass* currentI = current ? current->INode() : nullptr;
  // The reference differs by view: 3D needs a current wall with a point I, 2D needs a plane.
  // Without it no wall is added and the present count is returned.
  if (in3D ? !currentI : !plane) return m->numberOfSelectedWallData();
  for (int i = 1; i <= m->numberOfWallData(); ++i) {
    VeskBracingWallDataClass* w = m->GetWallData(i);
    const bool take = in3D ? w->INode() && std::fabs(double(w->INode()->point().Y) - currentI->point().Y) <= 1e-6
                           : w->IsWallOnPlane(plane, 2);
    if (take) w->setSelected(true);
  }
  // The flags were set on the walls directly, so the model refreshes its selected items before the
  // count is read.
  m->UpdateSelectedItems();
  return m->numberOfSelectedWallData();
}

// Changes the plane's view data directly, outside the undo commands. Without a plane or its view
// data nothing flips and the fill caption is returned.
QString VeskPlanItemActions::ToggleFillWallColor(VeskDrawingPlaneClass* plane) {
  VeskDrawingPlaneSystemDataClass* view = plane ? plane->planeSystemData() : nullptr;
  if (!view) return QStringLiteral("Fill wall color");
  view->setFillWallsColor(!view->fillWallsColor());
  // Read after the flip, so the caption names the opposite of the present state: with the fill now
  // on it offers to clear it.
  return view->fillWallsColor() ? QStringLiteral("Clear Wall Color") : QStringLiteral("Fill Wall Color");
}
