// The plan editor's delete, properties and view commands in the item
// menus, over the window-free item actions: each delete and each dialog's
// OK with its spreading one command.
#include <QActionGroup>
#include <QApplication>
#include <QMenu>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskBracingSpanGroup.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftNode.h"
#include "VeskDraftNotes.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskMessages.h"
#include "VeskOpenGLViewer.h"
#include "VeskPipe.h"
#include "VeskSystemData.h"

namespace {

// The editor's dimmer goes however the dialog ends.
struct ItemDialogDimmer {
  // The dimmer is shown by constructing the guard, so a function only needs to declare one local.
  // Whatever follows in that scope, early returns included, runs with the dimmer up.
  explicit ItemDialogDimmer(TFrameVeskCommonDraftInputEditor& e) : editor(e) { editor.ShowDimmer(); }
  ~ItemDialogDimmer() { editor.ReleaseDimmer(); }
  // A copy would call ReleaseDimmer a second time for one ShowDimmer, so the guard can be neither
  // copied nor assigned.
  ItemDialogDimmer(const ItemDialogDimmer&) = delete;
  ItemDialogDimmer& operator=(const ItemDialogDimmer&) = delete;
  // Held by reference: the editor must outlive the guard, which holds for a local in one of the
  // editor's own methods.
  TFrameVeskCommonDraftInputEditor& editor;
};

// Maps an item kind to its properties dialog. Kinds without a case, such as pik_Dimension,
// pik_ConstructionLine or the value 0, fall through to the span group dialog, so a new kind with
// its own dialog needs a case here.
VeskBracingDialogSet DialogOf(PlanItemKind kind) {
  switch (kind) {
    case pik_Wall: return VeskBracingDialogSet::WallProperties;
    case pik_DraftSpan: return VeskBracingDialogSet::SpanProperties;
    case pik_Point: return VeskBracingDialogSet::PointProperties;
    case pik_Pipe: return VeskBracingDialogSet::PipeProperties;
    case pik_Blocking: return VeskBracingDialogSet::BlockingProperties;
    case pik_Note: return VeskBracingDialogSet::NotesProperties;
    case pik_LeaderLine: return VeskBracingDialogSet::LeaderLineProperties;
    default: return VeskBracingDialogSet::SpanGroupProperties;
  }
}

}  // namespace

// Hands the current model and settings to the item rules. BuildItemActions creates the rules
// without either, so the methods here that ask the rules about the selection or let them change it
// call this first.
void TFrameVeskCommonDraftInputEditor::SyncItemRules() {
  p_ItemRules->setModel(GetBracingModel());
  p_ItemRules->setSettings(settings());
}

// Creates the rules, wires their hooks and fills the popup menus. The menus must already exist
// under their object names, since the lookups are used without a null test. Run it once per
// editor: a second run would append every entry again.
void TFrameVeskCommonDraftInputEditor::BuildItemActions() {
  p_ItemRules = std::make_unique<VeskPlanItemActions>(p_State);
  VeskPlanItemActions::Hooks& h = p_ItemRules->hooks();
  // The rules know nothing of windows, so whatever they need from the editor goes through these
  // hooks. This one passes an edit on to RecordEdit and returns its result.
  h.record = [this](VeskUndoRedoEditTypeSet kind, const std::function<bool(VeskBracingModelClass&)>& edit) {
    return RecordEdit(kind, edit);
  };
  h.message = [](const QString& text) { ShowErrorMessage(text); };
  h.confirm = [](const QString& question) { return AskYesNo(question, false); };
  // Qt keeps override cursors on a stack, so each call with true has to be matched by one with
  // false, or the wait cursor stays.
  h.busy = [](bool on) { on ? QApplication::setOverrideCursor(Qt::WaitCursor) : QApplication::restoreOverrideCursor(); };

  // Adds one entry to a named menu, connects its command and files the action by name, which is
  // how UpdateItemActions finds it later.
  auto add = [this](const char* menu, const char* name, const QString& caption, std::function<void()> execute) {
    auto* m = findChild<QMenu*>(QLatin1String(menu));
    QAction* a = m->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, [execute = std::move(execute)] { execute(); });
    if (!p_ItemActions.contains(QLatin1String(name))) p_ItemActions.insert(QLatin1String(name), a);
    // Once a menu: its entries follow the selection as it opens.
    if (!m->property("itemActionsFollow").toBool()) {
      // The mark is a dynamic property on the menu itself. Without it ppmWall, which gets several
      // entries through this helper, would run UpdateItemActions once per entry each time it
      // opens.
      m->setProperty("itemActionsFollow", true);
      connect(m, &QMenu::aboutToShow, this, [this] { UpdateItemActions(); });
    }
    return a;
  };
  // These two return a command for a kind. The kind is captured by value because the command runs
  // long after this function has returned.
  auto del = [this](PlanItemKind kind) { return [this, kind] { DeleteItems(kind); }; };
  auto edit = [this](PlanItemKind kind) { return [this, kind] { EditItemProperties(kind); }; };

  findChild<QMenu*>(QStringLiteral("ppmWall"))->addSeparator();
  add("ppmWall", "ActionDeleteWall", QStringLiteral("Delete wall"), del(pik_Wall));
  add("ppmWall", "ActionWallProperties", QStringLiteral("Wall properties..."), edit(pik_Wall));
  add("ppmWall", "ActionSelectAllWalls", QStringLiteral("Select all walls"), [this] { SelectAllWalls(); });
  add("ppmWall", "ActionSetDefaultWallDefinition", QStringLiteral("Set default wall definition"),
      [this] { SetDefaultWallDefinition(); });
  auto* wall = findChild<QMenu*>(QStringLiteral("ppmWall"));
  wall->addAction(ActionFillWallColor);
  connect(ActionFillWallColor, &QAction::triggered, this, [this] {
    // The toggle returns the caption that fits the new state, so the entry's text changes along
    // with the plane.
    ActionFillWallColor->setText(VeskPlanItemActions::ToggleFillWallColor(GetCurrentDrawingPlane()));
    RedrawPlan();
  });
  // How walls show on a floor plane: four radio items; the plan is
  // calculated again for the new look.
  QMenu* showAs = wall->addMenu(QStringLiteral("Show wall as"));
  showAs->menuAction()->setObjectName(QStringLiteral("ActionShowWallAs"));
  // Filing the submenu's own action lets UpdateItemActions disable the whole submenu through one
  // name.
  p_ItemActions.insert(QStringLiteral("ActionShowWallAs"), showAs->menuAction());
  auto* group = new QActionGroup(showAs);
  // The order matters: the handler that runs when this submenu opens uses the stored look's number
  // as an index into the group, so the entries must stand in the order of the enum's values.
  const std::pair<const char*, ShowWallAsTypeSet> looks[] = {{"details", swat_WallDetails},
                                                             {"layout", swat_WallLayout},
                                                             {"lines", swat_WallLines},
                                                             {"crossing", swat_WallCrossing}};
  for (const auto& [caption, look] : looks) {
    QAction* a = showAs->addAction(QLatin1String(caption));
    a->setCheckable(true);
    // An action group is exclusive by default, so checking one look unchecks the others.
    a->setActionGroup(group);
    // The look is copied into the lambda by an init capture, as it comes from a structured
    // binding, which a plain capture could not take before C++20.
    connect(a, &QAction::triggered, this, [this, look = look] {
      VeskSystemDataClass* s = settings();
      if (!s || !s->bracingSystemData()) return;
      s->bracingSystemData()->bracingData.ShowWallAsType = look;
      if (VeskBracingModelClass* m = GetBracingModel()) m->SetToCalculate();
      // The look goes straight into the settings without RecordEdit. The model is marked for
      // calculation before the redraw, so that the redraw finds the mark set.
      RedrawPlan();
    });
  }
  connect(showAs, &QMenu::aboutToShow, this, [this, group] {
    const VeskSystemDataClass* s = settings();
    // Without settings or bracing data the look counts as 0, which checks the first entry,
    // "details".
    const int look = s && s->bracingSystemData() ? int(s->bracingSystemData()->bracingData.ShowWallAsType) : 0;
    // setChecked emits toggled but not triggered, so showing the current look does not run the
    // handler above and causes no recalculation. A number outside the group leaves the check marks
    // as they are.
    if (look >= 0 && look < int(group->actions().size())) group->actions().at(look)->setChecked(true);
  });
  add("ppmWall3D", "ActionSelectAllWalls3D", QStringLiteral("Select all walls"), [this] { SelectAllWalls(); });
  add("ppmWall3D", "ActionDeleteWall3D", QStringLiteral("Delete wall"), del(pik_Wall));

  add("ppmPoints", "ActionDeletePoint", QStringLiteral("Delete point"), del(pik_Point));
  add("ppmPoints", "ActionEditDraftNodeProperties", QStringLiteral("Point properties..."), edit(pik_Point));
  for (const char* menu : {"ppmDraftSpan", "ppmDraftSpanGroup"}) {
    findChild<QMenu*>(QLatin1String(menu))->addSeparator();
    add(menu, "ActionDeleteDraftSpan", QStringLiteral("Delete span"), del(pik_DraftSpan));
    add(menu, "ActionEditDraftSpanProperties", QStringLiteral("Span properties..."), edit(pik_DraftSpan));
    // Kind 0 stands for the span group, which has no item kind of its own; EditItemProperties
    // tests for it with kind > 0.
    add(menu, "ActionEditSpanGroupProperties", QStringLiteral("Span group properties..."), [this] {
      EditItemProperties(PlanItemKind(0));
    });
  }
  add("ppmDraftSpan3D", "ActionDeleteDraftSpan3D", QStringLiteral("Delete span"), del(pik_DraftSpan));
  add("ppmConstrSpan", "ActionDeleteConstractionLine", QStringLiteral("Delete construction line"),
      del(pik_ConstructionLine));
  add("ppmDraftNotes", "ActionDeleteDraftNotes", QStringLiteral("Delete notes"), del(pik_Note));
  add("ppmDraftNotes", "ActionEditDraftNotesProperties", QStringLiteral("Notes properties..."), edit(pik_Note));
  add("ppmDraftLeaderLine", "ActionDeleteDraftLeaderLine", QStringLiteral("Delete leader line"), del(pik_LeaderLine));
  add("ppmDraftLeaderLine", "ActionEditDraftLeaderLineProperties", QStringLiteral("Leader line properties..."),
      edit(pik_LeaderLine));
  add("ppmDraftDimension", "ActionDeleteDraftDimension", QStringLiteral("Delete dimension"), del(pik_Dimension));
  add("ppmPipe", "ActionDeletePipe", QStringLiteral("Delete pipe"), del(pik_Pipe));
  add("ppmPipe", "ActionEditPipeProperties", QStringLiteral("Pipe properties..."), edit(pik_Pipe));
  add("ppmBlocking", "ActionEditDraftBlockingProperties", QStringLiteral("Blocking properties..."), edit(pik_Blocking));
  add("ppmDraw", "ActionClearSelection", QStringLiteral("Clear selection"), [this] { ClearItemSelection(); });

  // The selection by description opens its dialog now.
  for (QAction* a : findChild<QMenu*>(QStringLiteral("ppmDraw"))->actions())
    if (a->menu() && a->text() == QLatin1String("Select by description...")) {
      QMenu* byDescription = a->menu();
      // Clears the entries the submenu held before, so that "spans" is the only one left.
      byDescription->clear();
      QAction* spans = byDescription->addAction(QStringLiteral("spans"));
      spans->setObjectName(QStringLiteral("MenuItemSelectSpansByDescription"));
      p_ItemActions.insert(spans->objectName(), spans);
      // The entry that opens the submenu is filed too, and is enabled under the same condition as
      // the command inside it.
      p_ItemActions.insert(QStringLiteral("MenuItemSelectByDescription"), a);
      connect(spans, &QAction::triggered, this, [this] { SelectSpansByDescription(); });
    }
}

// Runs as a menu is about to open and sets every filed entry from the selection, the current plane
// and the dialogs at hand. The rules are synced first, as their answers depend on the model they
// hold.
void TFrameVeskCommonDraftInputEditor::UpdateItemActions() {
  SyncItemRules();
  const VeskBracingModelClass* m = GetBracingModel();
  const VeskDrawingPlaneClass* plane = GetCurrentDrawingPlane();
  const VeskPlanItemActions& rules = *p_ItemRules;
  // A name that was never filed yields a null pointer from the map and is skipped.
  auto enable = [this](const char* name, bool on) {
    if (QAction* a = p_ItemActions.value(QLatin1String(name))) a->setEnabled(on);
  };
  enable("ActionDeleteWall", rules.DeleteEnabled(pik_Wall));
  enable("ActionDeleteWall3D", rules.DeleteEnabled(pik_Wall));
  enable("ActionDeletePoint", rules.DeleteEnabled(pik_Point));
  enable("ActionDeleteDraftSpan", rules.DeleteEnabled(pik_DraftSpan));
  enable("ActionDeleteDraftSpan3D", rules.DeleteEnabled(pik_DraftSpan));
  enable("ActionDeleteConstractionLine", rules.DeleteEnabled(pik_ConstructionLine));
  enable("ActionDeleteDraftNotes", rules.DeleteEnabled(pik_Note));
  enable("ActionDeleteDraftLeaderLine", rules.DeleteEnabled(pik_LeaderLine));
  enable("ActionDeleteDraftDimension", rules.DeleteEnabled(pik_Dimension));
  enable("ActionDeletePipe", rules.DeleteEnabled(pik_Pipe));
  // A properties entry also needs its dialog to be registered; otherwise the entry would open
  // nothing.
  auto dialog = [](PlanItemKind kind) { return HasBracingDialog(DialogOf(kind)); };
  const bool walls = m && m->numberOfSelectedWallData() > 0;
  enable("ActionWallProperties", walls && dialog(pik_Wall));
  enable("ActionEditDraftSpanProperties", rules.DeleteEnabled(pik_DraftSpan) && dialog(pik_DraftSpan));
  enable("ActionEditDraftNodeProperties", dialog(pik_Point));
  enable("ActionEditPipeProperties", m && m->numberOfSelectedPipes() > 0 && dialog(pik_Pipe));
  enable("ActionEditDraftBlockingProperties", m && m->numberOfSelectedBlockings() > 0 && dialog(pik_Blocking));
  enable("ActionEditDraftNotesProperties", rules.DeleteEnabled(pik_Note) && dialog(pik_Note));
  enable("ActionEditDraftLeaderLineProperties", rules.DeleteEnabled(pik_LeaderLine) && dialog(pik_LeaderLine));
  // Having spans selected is not enough here: selectedAreGroupSpans must hold as well, since the
  // dialog works on the group behind the current span.
  enable("ActionEditSpanGroupProperties", rules.DeleteEnabled(pik_DraftSpan) && m && m->selectedAreGroupSpans() &&
                                              HasBracingDialog(VeskBracingDialogSet::SpanGroupProperties));
  enable("ActionSelectAllWalls", walls);
  enable("ActionSelectAllWalls3D", walls);
  enable("ActionSetDefaultWallDefinition", m && m->numberOfSelectedWallData() == 1);
  enable("ActionShowWallAs", plane && plane->planType() == dpt_FloorPlane);
  enable("ActionClearSelection", m != nullptr);
  const bool selector = HasBracingDialog(VeskBracingDialogSet::SelectSpansByDescription) && plane;
  enable("MenuItemSelectSpansByDescription", selector);
  enable("MenuItemSelectByDescription", selector);
  ActionFillWallColor->setEnabled(plane != nullptr);
}

// When the rules report that nothing was deleted, the grid and the plan are left untouched.
void TFrameVeskCommonDraftInputEditor::DeleteItems(PlanItemKind kind) {
  SyncItemRules();
  if (!p_ItemRules->DeleteSelected(kind)) return;
  RefreshActiveInputGrid();
  RedrawPlan();
}

// Opens the properties dialog for the current item of a kind and returns true only when it ended
// with OK. Walls take their own path through RunDialog; the other kinds run inside
// EditWithSpreading, after the model's current item has been set for the dialog to read.
bool TFrameVeskCommonDraftInputEditor::EditItemProperties(PlanItemKind kind) {
  VeskBracingModelClass* m = GetBracingModel();
  if (!m) return false;
  SyncItemRules();
  // The span group is reached through the current span, so kind 0 reads the span's number.
  const int current = kind > 0 ? p_State.selectedItem(kind) : p_State.selectedItem(pik_DraftSpan);
  if (kind == pik_Wall) {
    VeskBracingWallDataClass* w = m->GetWallData(current);
    if (!w) return false;
    m->setCurrentWallData(w);
    // The wall editor spreads to the selected walls itself: its OK is one command.
    const bool ok = RunDialog(VeskBracingDialogSet::WallProperties);
    if (ok) {
      // Only an OK drops the wall selection. After a cancel it stays, so the dialog can be opened
      // again on the same walls.
      p_State.setSelectedItem(pik_Wall, -1);
      m->SetSelectedState(false);
      m->UpdateSelectedItems();
    }
    RedrawPlan();
    return ok;
  }
  // The item the dialog works on becomes the plan's current one.
  switch (kind) {
    case pik_DraftSpan: m->setCurrentDraftSpan(m->GetDraftSpan(current)); break;
    case pik_Point: m->setCurrentDraftNode(m->GetNode(current)); break;
    case pik_Pipe: m->setCurrentPipe(m->GetPipe(current)); break;
    case pik_Blocking: m->setCurrentBlocking(m->GetBlocking(current)); break;
    case pik_Note: m->setCurrentDraftNotes(m->GetDraftNotes(current)); break;
    // A leader line's number carries the number of its notes in the thousands, and integer
    // division recovers it: 12003 gives notes 12.
    case pik_LeaderLine: m->setCurrentDraftNotes(m->GetDraftNotes(current / 1000)); break;
    default: {
      // The group of the current framing span.
      VeskDraftSpanClass* span = m->GetDraftSpan(current);
      if (!span || !span->spanGroup()) return false;
      m->setCurrentSpanGroup(span->spanGroup());
      break;
    }
  }
  const VeskBracingDialogLauncher launcher = BracingDialogLauncher(DialogOf(kind));
  // Tested before the dimmer goes up, so a missing dialog returns without any flicker or
  // recording.
  if (!launcher) return false;
  // Stays up until the function returns, and so covers the dialog, the spreading and the redraw.
  const ItemDialogDimmer dimmed(*this);
  // The callback returns false on cancel, which tells the rules that there is nothing to spread.
  // It captures locals by reference, so it must not be kept beyond this call.
  const bool ok = p_ItemRules->EditWithSpreading(kind, [&] {
    if (!launcher(*this, 0)) return false;
    // A group changed lays its spans again, within the one command.
    if (VeskBracingSpanGroupClass* group = kind > 0 ? nullptr : m->currentSpanGroup()) {
      // The spans are laid again only if the dialog changed the group. The supports are updated
      // after that, so they are worked out on the new spans.
      if (group->justModified()) m->CreateDrawMultipleDraftSpansForGroup(GetCurrentDrawingPlane(), false, settings(), group);
      m->UpdateDraftSpanSupports();
    }
    return true;
  });
  if (ok) {
    // Laying the group again may leave the old span number naming a different span or none, so it
    // is dropped. The other kinds are not reset here.
    if (kind <= 0) p_State.setSelectedItem(pik_DraftSpan, -1);
    RefreshActiveInputGrid();
  }
  RedrawPlan();
  return ok;
}

void TFrameVeskCommonDraftInputEditor::SelectAllWalls() {
  SyncItemRules();
  // The first argument is true on a page that is not 2D, so one method serves both the plan menu
  // and the 3D menu.
  p_ItemRules->SelectAllWalls(!page2D(), GetCurrentDrawingPlane());
  RedrawPlan();
}

// Clears the selection in both places that hold it, the editor's current item numbers and the
// model's selected flags. UpdateSelectedItems comes after the flags are cleared, since it works
// from them.
void TFrameVeskCommonDraftInputEditor::ClearItemSelection() {
  VeskBracingModelClass* m = GetBracingModel();
  if (!m) return;
  p_State.ClearCurrentItems(0);
  m->SetSelectedState(false);
  m->SetLabelSelectedState(false);
  m->UpdateSelectedItems();
  m->ResetOpenGL();
  RedrawPlan();
}

// Makes the selected wall's definition the default, in the combo box and in the settings alike. If
// the wall, the settings, the library or the combo's entries are missing, it returns before
// changing anything.
void TFrameVeskCommonDraftInputEditor::SetDefaultWallDefinition() {
  VeskBracingModelClass* m = GetBracingModel();
  VeskSystemDataClass* s = settings();
  const VeskBracingWallDataClass* w = m ? m->GetWallData(p_State.selectedItem(pik_Wall)) : nullptr;
  const VeskBracingCommonDataCollectionClass* library = m ? m->bracingLibrary() : nullptr;
  if (!w || !s || !library || cbWallDefinitions->count() == 0) return;
  // The wall's definition when listed, else the first.
  int entry = 0;
  // The library counts from 1 and the combo box from 0. A match at library number 3 gives entry 2,
  // and the last line turns it back into 3. Stopping at the smaller of the two counts keeps the
  // entry valid in the combo.
  for (int i = 1; i <= library->numberOfWallDefinitions() && i <= cbWallDefinitions->count(); ++i)
    if (library->GetWallDefinition(i) == w->wallDefinition()) entry = i - 1;
  cbWallDefinitions->setCurrentIndex(entry);
  // The name and the definition are stored together from the same entry, so the two stay in step.
  VeskStoreText(s->bracingSystemData()->bracingData.WallDefinitionName, cbWallDefinitions->itemText(entry));
  s->bracingSystemData()->setWallDefinition(library->GetWallDefinition(entry + 1));
}

// Returns true once the dialog is accepted, even when the model has no spans to show.
bool TFrameVeskCommonDraftInputEditor::SelectSpansByDescription() {
  VeskBracingModelClass* m = GetBracingModel();
  const VeskBracingDialogLauncher launcher = BracingDialogLauncher(VeskBracingDialogSet::SelectSpansByDescription);
  if (!m || !launcher || !GetCurrentDrawingPlane()) return false;
  const ItemDialogDimmer dimmed(*this);
  // A selection, not an edit: nothing is recorded.
  if (!launcher(*this, 0)) return false;
  if (m->numberOfDraftSpans() > 0) {
    // The tab is brought up before the row is focused, as the row belongs to that tab's grid.
    ActivateTab(pik_DraftSpan);
    VeskDraftSpanClass* first = m->selectedDraftSpan();
    // A current span already set keeps its place; only a number of 0 or below is replaced by the
    // first selected span. If nothing was selected the number stays as it was, and the lookup
    // below decides whether there is a row to focus.
    if (p_State.selectedItem(pik_DraftSpan) <= 0 && first) p_State.setSelectedItem(pik_DraftSpan, first->number());
    if (VeskDraftSpanClass* current = m->GetDraftSpan(p_State.selectedItem(pik_DraftSpan)))
      FocusRow(GridOf(pik_DraftSpan), current);
  }
  RedrawPlan();
  return true;
}
