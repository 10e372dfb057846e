// The plan editor's copy and paste: the entries of the item menus, the
// plan's background menu and the floor grid's menu over the window-free
// copy and paste actions, and the dialogs they open.
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "VeskBracingModel.h"
#include "VeskBracingPasteObjectEditor.h"
#include "VeskBracingPasteObjectPerpendicularEditor.h"
#include "VeskBracingPasteSpanDataEditor.h"
#include "VeskBracingPasteWallDataEditor.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskDrawingPlane.h"

// p_CopyPaste holds its own model, settings, plane and floor, so they must be handed over before
// any View or Execute. Both methods below begin with this call.
void TFrameVeskCommonDraftInputEditor::SyncCopyPasteActions() {
  SyncPointer();
  p_CopyPaste.setModel(GetBracingModel());
  p_CopyPaste.setSettings(settings());
  p_CopyPaste.setPlane(GetCurrentDrawingPlane());
  p_CopyPaste.setFloor(GetCurrentFloor());
}

// Sets every registered entry, not just those of the menu being opened. The caption is set along
// with the enabled state because View supplies both.
void TFrameVeskCommonDraftInputEditor::UpdateCopyPasteActions() {
  SyncCopyPasteActions();
  for (auto it = p_CopyPasteRules.cbegin(); it != p_CopyPasteRules.cend(); ++it) {
    const PlanCopyPasteView view = p_CopyPaste.View(it.value());
    it.key()->setEnabled(view.enabled);
    it.key()->setText(view.caption);
  }
}

// Syncs again before executing, since the plane, floor or selection may have changed after the
// entries were last updated.
void TFrameVeskCommonDraftInputEditor::RunCopyPasteAction(PlanCopyPaste action) {
  SyncCopyPasteActions();
  // Only these five property copies count as copies. CopyDraftSpanPerpendicular and
  // CopyConstructionLinePerpendicular are left out despite their names, so when they succeed the
  // controls are refreshed as after a paste.
  const bool copy = action == PlanCopyPaste::CopyWallProperties || action == PlanCopyPaste::CopySpanProperties ||
                    action == PlanCopyPaste::CopyConstructionLineProperties ||
                    action == PlanCopyPaste::CopyNodeProperties || action == PlanCopyPaste::CopyFloorProperties;
  const bool done = p_CopyPaste.Execute(action);
  // A copy changes the selection only; a paste the plan and its grids.
  if (done && !copy) RefreshControls();
  // Redraw and action update follow even when Execute reports false; only the refresh of the
  // controls depends on success.
  RedrawPlan();
  ScheduleActionUpdate();
}

// Sets the hooks, adds the entries to the menus, then connects the updates. The item menus must
// exist by then, because a missing one is passed over and gets no entries.
void TFrameVeskCommonDraftInputEditor::BuildCopyPasteActions() {
  VeskPlanCopyPasteActions::Hooks& h = p_CopyPaste.hooks();
  h.record = [this](VeskUndoRedoEditTypeSet kind, const std::function<bool(VeskBracingModelClass&)>& edit) {
    return RecordEdit(kind, edit);
  };
  // The dialog hooks share one contract: true means accepted and the result filled in, while false
  // means dismissed and the caller's data left as it was. The result is copied out before the
  // dialog goes out of scope.
  h.pasteWallData = [this](PasteWallDataSet& chosen) {
    TFormVeskBracingPasteWallDataEditor dialog(window());
    dialog.setBracingModel(GetBracingModel());
    dialog.InitialiseData(nullptr, jobModel(), settings());
    if (ModalOverDimmer(dialog) != QDialog::Accepted) return false;
    chosen = dialog.pasteWallData();
    return true;
  };
  h.pasteSpanData = [this](PasteSpanDataSet& chosen) {
    TFormVeskBracingPasteSpanDataEditor dialog(window());
    dialog.setBracingModel(GetBracingModel());
    dialog.InitialiseData(nullptr, jobModel(), settings());
    if (ModalOverDimmer(dialog) != QDialog::Accepted) return false;
    chosen = dialog.pasteSpanData();
    return true;
  };
  h.pasteObject = [this](const VeskPlanCopyPasteActions::PasteObjectRequest& request,
                         VeskPlanCopyPasteActions::PasteObjectAnswer& answer) {
    TFormVeskBracingPasteObjectEditor dialog(window());
    // The request's item, mode, point and plane are given to the dialog before InitialiseData, so
    // they are already set when it loads.
    dialog.setVeskObject(request.item);
    dialog.setEditorType(request.mode);
    dialog.setDraftNode(request.point);
    dialog.setDrawingPlane(request.plane);
    dialog.InitialiseData(nullptr, jobModel(), settings());
    if (ModalOverDimmer(dialog) != QDialog::Accepted) return false;
    answer = {dialog.origin(), dialog.offset(), dialog.numberOff()};
    return true;
  };
  h.pastePerpendicular = [this](VeskObjectClass* item, VeskDrawingPlaneClass* plane,
                                VeskPlanCopyPasteActions::PerpendicularAnswer& answer) {
    TFormVeskBracingPasteObjectPerpendicularEditor dialog(window());
    dialog.setVeskObject(item);
    dialog.setDrawingPlane(plane);
    dialog.InitialiseData(nullptr, jobModel(), settings());
    if (ModalOverDimmer(dialog) != QDialog::Accepted) return false;
    answer = {dialog.originDistance(), dialog.offsetDistance(), dialog.numberOff()};
    return true;
  };

  // Maps each action to its row in the names table by pointer, without copying the row. The map is
  // needed only while the menus are built.
  QHash<PlanCopyPaste, const PlanCopyPasteName*> names;
  for (const PlanCopyPasteName& n : PlanCopyPasteNames()) names.insert(n.action, &n);
  // The action must have a row in names, as its caption and object name are read from there. The
  // entry starts disabled and gets its real state from UpdateCopyPasteActions, which finds it
  // through p_CopyPasteRules.
  auto add = [&](QMenu* menu, PlanCopyPaste action) -> QAction* {
    if (!menu) return nullptr;
    const PlanCopyPasteName* n = names.value(action);
    QAction* a = menu->addAction(QLatin1String(n->caption));
    a->setObjectName(QLatin1String(n->name));
    a->setEnabled(false);
    connect(a, &QAction::triggered, this, [this, action] { RunCopyPasteAction(action); });
    p_CopyPasteRules.insert(a, action);
    return a;
  };
  // A submenu's parent: enabled and captioned by its rule, nothing to run.
  auto parent = [&](QMenu* menu, PlanCopyPaste action) -> QMenu* {
    const PlanCopyPasteName* n = names.value(action);
    QMenu* sub = menu->addMenu(QLatin1String(n->caption));
    sub->menuAction()->setObjectName(QLatin1String(n->name));
    // Registering the submenu's own action lets the same update enable and caption it like an
    // ordinary entry.
    p_CopyPasteRules.insert(sub->menuAction(), action);
    return sub;
  };
  using A = PlanCopyPaste;
  std::vector<QMenu*> menus;
  if (auto* m = findChild<QMenu*>(QStringLiteral("ppmWall"))) {
    m->addSeparator();
    add(m, A::CopyWallProperties);
    add(m, A::PasteWallProperties);
    menus.push_back(m);
  }
  if (auto* m = findChild<QMenu*>(QStringLiteral("ppmDraftSpan"))) {
    m->addSeparator();
    add(m, A::CopySpanProperties);
    add(m, A::PasteSpanProperties);
    add(m, A::CopyDraftSpanPerpendicular);
    menus.push_back(m);
  }
  if (auto* m = findChild<QMenu*>(QStringLiteral("ppmConstrSpan"))) {
    m->addSeparator();
    add(m, A::CopyConstructionLineProperties);
    add(m, A::CopyConstructionLinePerpendicular);
    menus.push_back(m);
  }
  if (auto* m = findChild<QMenu*>(QStringLiteral("ppmPoints"))) {
    m->addSeparator();
    add(m, A::CopyNodeProperties);
    add(m, A::PasteNodeProperties);
    add(m, A::PasteWallToPoint);
    add(m, A::PasteDraftSpanToPoint);
    add(m, A::PasteConstructionLineToPoint);
    menus.push_back(m);
  }
  if (auto* m = findChild<QMenu*>(QStringLiteral("ppmDraw"))) {
    m->addSeparator();
    // Each row is a submenu followed by its three ways to paste, in menu order. That makes 3
    // parents and 9 entries, 12 rules in all.
    const std::pair<A, std::array<A, 3>> pastes[] = {
        {A::PasteWall, {A::PasteWallFromUserPoint, A::PasteWallWithOffset, A::PasteWallToCurrentFloor}},
        {A::PasteDraftSpan,
         {A::PasteDraftSpanFromUserPoint, A::PasteDraftSpanWithOffset, A::PasteDraftSpanToCurrentFloor}},
        {A::PasteConstructionSpan,
         {A::PasteConstructionSpanFromUserPoint, A::PasteConstructionSpanWithOffset,
          A::PasteConstructionSpanToCurrentFloor}}};
    for (const auto& [top, modes] : pastes) {
      QMenu* sub = parent(m, top);
      for (A mode : modes) add(sub, mode);
      // The submenu joins the list too, so its entries are updated again when it opens, not only
      // when the background menu does.
      menus.push_back(sub);
    }
    menus.push_back(m);
  }
  // The floor grid's menu is reached through a member instead of by name, and may be null.
  if (ppmFloors) {
    ppmFloors->addSeparator();
    add(ppmFloors, A::CopyFloorProperties);
    add(ppmFloors, A::PasteFloorProperties);
    menus.push_back(ppmFloors);
  }
  for (QMenu* m : menus) connect(m, &QMenu::aboutToShow, this, [this] { UpdateCopyPasteActions(); });
  // The timer runs the same update, so the entries also follow the plan while no menu is being
  // opened.
  if (p_ActionTimer) connect(p_ActionTimer, &QTimer::timeout, this, [this] { UpdateCopyPasteActions(); });
  // The first pass gives the new entries their state and caption at once, without waiting for a
  // menu or the timer. It has to come after all entries are registered.
  UpdateCopyPasteActions();
}
