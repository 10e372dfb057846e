// The plan editor's beam/column marks panel and the "Convert to" entries
// of its item menus.
#include <QMenu>
#include <QVBoxLayout>

#include <vector>

#include "VeskBracingModel.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskInputEditorCore.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskPlanCompMarksPanel.h"
#include "VeskPlanConvertActions.h"
#include "VeskSystemData.h"

namespace {

// The name goes on both the menu and its menuAction, so a lookup by object name works for either
// type: findChild for a QMenu gives the submenu, and compMarkAction gives the entry that opens it.
// The 2D and 3D menus each get a submenu of the same name, so such a lookup returns just one of
// them.
QMenu* Submenu(QMenu* menu, const char* name, const char* caption) {
  QMenu* sub = menu->addMenu(QLatin1String(caption));
  sub->setObjectName(QLatin1String(name));
  sub->menuAction()->setObjectName(QLatin1String(name));
  return sub;
}

}  // namespace

// Built afresh on each call from the editor's current state, so a menu about to open and a
// conversion about to run both judge the plan as it is at that moment.
PlanConvertContext TFrameVeskCommonDraftInputEditor::convertContext() const {
  return PlanConvertContextOf(GetBracingModel(), GetCurrentDrawingPlane(), page2D(),
                              p_State.selectedItem(pik_DraftLine) > 0);
}

// Searches the editor's whole child tree, so it reaches actions owned by the editor and the
// menuActions inside nested submenus. Returns null when no action has the name.
QAction* TFrameVeskCommonDraftInputEditor::compMarkAction(const QString& name) const {
  return findChild<QAction*>(name);
}

// Returns true only when something was converted. The rule is tested again here because an
// action's enabled state dates from the last time its menu was about to show. A refused conversion
// leaves the selection and the drawing untouched.
bool TFrameVeskCommonDraftInputEditor::ConvertItems(PlanConversion conversion) {
  if (!PlanConversionEnabled(conversion, convertContext())) return false;
  VeskPlanConvertActions convert;
  convert.setModel(GetBracingModel());
  convert.setSettings(settings());
  // The hooks are set before Convert runs, so its edits go through RecordEdit and its messages
  // appear with this editor's help keyword.
  convert.hooks().record = [this](VeskUndoRedoEditTypeSet kind,
                                  const std::function<bool(VeskBracingModelClass&)>& edit) {
    return RecordEdit(kind, edit);
  };
  convert.hooks().message = [this](const QString& text) { ShowMessageNoDimmer(text, helpKeyword); };
  const bool converted = convert.Convert(conversion);
  // The source kind's current item is gone or no longer current.
  switch (conversion) {
    // The case is chosen by what is converted from, not by the result: WallToDraftSpan resets the
    // wall selection and leaves pik_DraftSpan alone. The default takes the conversions that start
    // from a draft line.
    case PlanConversion::ConstructionLineToDraftSpan:
    case PlanConversion::ConstructionLineToWall: p_State.setSelectedItem(pik_ConstructionLine, -1); break;
    case PlanConversion::DraftSpanToConstructionLine:
    case PlanConversion::DraftSpanToWall: p_State.setSelectedItem(pik_DraftSpan, -1); break;
    case PlanConversion::WallToDraftSpan:
    case PlanConversion::WallToConstructionLine: p_State.setSelectedItem(pik_Wall, -1); break;
    default: p_State.setSelectedItem(pik_DraftLine, -1); break;
  }
  // The pointer's items and the grid are renewed only after a real conversion. The redraw below
  // runs either way, because the selection has been reset by then.
  if (converted) {
    p_Pointer.DropItems();
    RefreshActiveInputGrid();
  }
  RedrawPlan();
  return converted;
}

// Creates the panel first, because the comp member actions capture it, then the "Convert to"
// submenus, then the comp member submenus inside those of the draft span. The item menus must
// already exist as named children, since a menu that isn't found is skipped. Call it once: a
// second run would add another panel and a second set of entries.
void TFrameVeskCommonDraftInputEditor::BuildCompMarks() {
  FrameVeskBracingCompMemberEditor =
      new TFrameVeskBracingCompMemberEditor(VeskModuleUndoController(), FrameVeskBracingCompMemberEditorSlot);
  FrameVeskBracingCompMemberEditorSlot->layout()->addWidget(FrameVeskBracingCompMemberEditor);
  FrameVeskBracingCompMemberEditor->onRefreshDrawing = [this] {
    RefreshActiveInputGrid();
    RedrawPlan();
    // The window's Undo follows a creation.
    DoOnActivateMDTime();
  };

  using C = PlanConversion;
  struct Item {
    const char* name;
    const char* caption;
    C conversion;
  };
  // One action an entry, in the 2D menu and the 3D view's alike.
  auto convertMenu = [this](std::initializer_list<const char*> menuNames, const char* name,
                            std::initializer_list<Item> items) {
    std::vector<std::pair<QAction*, C>> entries;
    for (const Item& i : items) {
      const C conversion = i.conversion;
      auto* a = new QAction(QLatin1String(i.caption), this);
      a->setObjectName(QLatin1String(i.name));
      connect(a, &QAction::triggered, this, [this, conversion] { ConvertItems(conversion); });
      entries.emplace_back(a, conversion);
    }
    std::vector<QMenu*> made;
    for (const char* menuName : menuNames) {
      QMenu* menu = findChild<QMenu*>(QLatin1String(menuName));
      if (!menu) continue;
      QMenu* to = Submenu(menu, name, "Convert to");
      for (const auto& entry : entries) to->addAction(entry.first);
      // The handler keeps its own copy of entries, as the local vector is gone by the time a menu
      // opens. It sits on the outer menu, so the "Convert to" entry has its state before the user
      // sees it.
      connect(menu, &QMenu::aboutToShow, this, [this, to, entries] {
        const PlanConvertContext c = convertContext();
        bool any = false;
        for (const auto& [a, conversion] : entries) {
          a->setEnabled(PlanConversionEnabled(conversion, c));
          any |= a->isEnabled();
        }
        // The entry is greyed when none of its conversions is possible, so an empty choice can't
        // be opened.
        to->menuAction()->setEnabled(any);
      });
      made.push_back(to);
    }
    return made;
  };
  convertMenu({"ppmConstrSpan", "ppmConstrSpan3D"}, "ActionConvertConstructionLineTo",
              {{"ActionConvertConstructionLineToDraftSpan", "draft span", C::ConstructionLineToDraftSpan},
               {"ActionConvertConstructionLineToWall", "wall", C::ConstructionLineToWall}});
  convertMenu({"ppmWall", "ppmWall3D"}, "ActionConvertWall",
              {{"ActionConvertWallToDraftSpan", "draft span", C::WallToDraftSpan},
               {"ActionConvertWallToConstructionLine", "construction line", C::WallToConstructionLine}});
  convertMenu({"ppmDraftLine"}, "ActionConvertDraftLine",
              {{"ActionConvertDraftLineToDraftSpan", "draft span", C::DraftLineToDraftSpan},
               {"ActionConvertDraftLineToConstructionLine", "construction line", C::DraftLineToConstructionLine}});
  // Only this result is kept, because the comp member submenus are hung under the draft span's
  // "Convert to".
  const std::vector<QMenu*> spanTo = convertMenu(
      {"ppmDraftSpan", "ppmDraftSpan3D"}, "ActionConvertDraftSpanTo",
      {{"ActionConvertDraftSpanToConstructionSpan", "construction line", C::DraftSpanToConstructionLine},
       {"ActionConvertDraftSpanToWall", "wall", C::DraftSpanToWall}});

  // "comp member": the marks panel makes the marks.
  using A = PlanCompAction;
  TFrameVeskBracingCompMemberEditor* panel = FrameVeskBracingCompMemberEditor;
  std::vector<std::pair<QAction*, A>> rules;
  // Each action is stored with its rule in rules, which the menu handlers below copy. An action
  // given an empty run would be enabled and disabled by its rule but do nothing when triggered.
  auto action = [&](const char* name, const char* caption, A rule, std::function<void()> run) {
    auto* a = new QAction(QLatin1String(caption), this);
    a->setObjectName(QLatin1String(name));
    if (run) connect(a, &QAction::triggered, this, std::move(run));
    rules.emplace_back(a, rule);
    return a;
  };
  QAction* primary = action("ActionCreateNewCompPrimaryMember", "primary member", A::Primary,
                            [panel] { panel->CreateNewCompPrimaryMember(); });
  QAction* alternative = action("ActionCreateNewCompAlternativeGeometryMember", "alternative geometry",
                                A::AlternativeGeometry, [panel] { panel->CreateNewAlternativeGeometryMember(); });
  // The four multiple entries share one panel method. The first flag asks for a new member instead
  // of the current one, the second for continuous geometry: (false, false) here, (true, true) for
  // the last of them.
  QAction* multipleCurrent =
      action("ActionCreateNewCompMultipleAlternativeGeometryCurrentMember", "current member", A::MultipleCurrent,
             [panel] { panel->CreateNewMultipleAlternativeGeometryMember(false, false); });
  QAction* multipleNew = action("ActionCreateNewCompMultipleAlternativeGeometryNewMember", "new member",
                                A::MultipleNew, [panel] { panel->CreateNewMultipleAlternativeGeometryMember(true, false); });
  QAction* continuousCurrent =
      action("ActionCreateNewCompMultipleAlternativeGeometryContCurrMember", "current member", A::ContinuousCurrent,
             [panel] { panel->CreateNewMultipleAlternativeGeometryMember(false, true); });
  QAction* continuousNew =
      action("ActionCreateNewCompMultipleAlternativeGeometryContNewMember", "new member", A::ContinuousNew,
             [panel] { panel->CreateNewMultipleAlternativeGeometryMember(true, true); });
  std::vector<std::pair<QAction*, A>> submenus;
  for (QMenu* to : spanTo) {
    QMenu* member = Submenu(to, "ActionCreateNewCompMember", "comp member");
    member->addAction(primary);
    member->addAction(alternative);
    QMenu* multiple = Submenu(member, "ActionCreateNewCompMultipleAlternativeGeometry", "multiple alternative geometry");
    multiple->addAction(multipleCurrent);
    multiple->addAction(multipleNew);
    QMenu* continuous = Submenu(member, "ActionCreateNewCompMultipleAlternativeGeometryContinuous",
                                "multiple alternative continuous geometry");
    continuous->addAction(continuousCurrent);
    continuous->addAction(continuousNew);
    // The three entries must be stored before the connect below, which copies the list as it
    // stands. With both menus present, the first handler holds 3 submenu entries and the second 6,
    // so each covers at least its own.
    submenus.emplace_back(member->menuAction(), A::Member);
    submenus.emplace_back(multiple->menuAction(), A::Multiple);
    submenus.emplace_back(continuous->menuAction(), A::Continuous);
    // addMenu made the submenu a child of the menu it was added to, so its parent is the draft
    // span's item menu.
    QMenu* parent = qobject_cast<QMenu*>(to->parent());
    // Runs after the handler that convertMenu connected to the same signal, since Qt calls slots
    // in the order of connection. That order matters: the earlier handler sets the "Convert to"
    // entry from the conversions alone, and this one may then switch it on again.
    connect(parent, &QMenu::aboutToShow, this, [panel, to, member, rules, submenus] {
      VeskPlanCompMarks& marks = panel->marks();
      // Without a beam/column model there is nothing to make marks in.
      const int selected = marks.comp() ? marks.selectedSpans() : 0;
      const bool alternative = marks.canAddAlternativeGeometry();
      for (const auto& [a, rule] : rules) a->setEnabled(PlanCompActionEnabled(rule, selected, alternative));
      for (const auto& [a, rule] : submenus) a->setEnabled(PlanCompActionEnabled(rule, selected, alternative));
      // Only ever switches the entry on. If neither conversion is possible but a comp member can
      // be made, the earlier handler has disabled "Convert to", and without this line the comp
      // member submenu couldn't be reached.
      if (member->menuAction()->isEnabled()) to->menuAction()->setEnabled(true);
    });
  }
}

// Does nothing until BuildCompMarks has made the panel. The controls are refreshed last, once the
// undo depth and the job data are in place.
void TFrameVeskCommonDraftInputEditor::InitialiseCompMarks() {
  if (!FrameVeskBracingCompMemberEditor) return;
  FrameVeskBracingCompMemberEditor->setUndoDepth(UndoRedoCopiesOf(settings()));
  FrameVeskBracingCompMemberEditor->InitialiseData(veskJob(), jobModel(), settings());
  FrameVeskBracingCompMemberEditor->RefreshControls();
}

void TFrameVeskCommonDraftInputEditor::ShowCompMarks() {
  if (FrameVeskBracingCompMemberEditor) FrameVeskBracingCompMemberEditor->ShowFrame();
}

// The spans' properties are updated before the panel refills its marks, so the refill comes after
// the plan is up to date. Each half runs without the other when the plan or the panel is missing.
void TFrameVeskCommonDraftInputEditor::RefreshCompMarks() {
  if (VeskBracingModelClass* plan = GetBracingModel()) plan->UpdateDraftSpansProperties();
  if (FrameVeskBracingCompMemberEditor) FrameVeskBracingCompMemberEditor->FillMarks();
}
