// The plan editor's beam/column marks panel and the "Convert to" entries
// of its item menus.
#include <QMenu>
#include <QVBoxLayout>

#include "VeskBracingModel.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskInputEditorCore.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskPlanCompMarksPanel.h"
#include "VeskSystemData.h"

namespace {

QAction* Entry(QMenu* menu, const char* name, const char* caption) {
  QAction* a = menu->addAction(QLatin1String(caption));
  a->setObjectName(QLatin1String(name));
  return a;
}

QMenu* Submenu(QMenu* menu, const char* name, const char* caption) {
  QMenu* sub = menu->addMenu(QLatin1String(caption));
  sub->setObjectName(QLatin1String(name));
  sub->menuAction()->setObjectName(QLatin1String(name));
  return sub;
}

}  // namespace

PlanConvertContext TFrameVeskCommonDraftInputEditor::convertContext() const {
  return PlanConvertContextOf(GetBracingModel(), GetCurrentDrawingPlane(), page2D(),
                              p_State.selectedItem(pik_DraftLine) > 0);
}

QAction* TFrameVeskCommonDraftInputEditor::compMarkAction(const QString& name) const {
  return findChild<QAction*>(name);
}

bool TFrameVeskCommonDraftInputEditor::ConvertItems(PlanConversion conversion) {
  if (!PlanConversionEnabled(conversion, convertContext())) return false;
  VeskPlanConvertActions convert;
  convert.setModel(GetBracingModel());
  convert.setSettings(settings());
  convert.hooks().record = [this](VeskUndoRedoEditTypeSet kind,
                                  const std::function<bool(VeskBracingModelClass&)>& edit) {
    return RecordEdit(kind, edit);
  };
  convert.hooks().message = [this](const QString& text) { ShowMessageNoDimmer(text, helpKeyword); };
  const bool converted = convert.Convert(conversion);
  // The source kind's current item is gone or no longer current.
  switch (conversion) {
    case PlanConversion::ConstructionLineToDraftSpan:
    case PlanConversion::ConstructionLineToWall: p_State.setSelectedItem(pik_ConstructionLine, -1); break;
    case PlanConversion::DraftSpanToConstructionLine:
    case PlanConversion::DraftSpanToWall: p_State.setSelectedItem(pik_DraftSpan, -1); break;
    case PlanConversion::WallToDraftSpan:
    case PlanConversion::WallToConstructionLine: p_State.setSelectedItem(pik_Wall, -1); break;
    default: p_State.setSelectedItem(pik_DraftLine, -1); break;
  }
  if (converted) {
    p_Pointer.DropItems();
    RefreshActiveInputGrid();
  }
  RedrawPlan();
  return converted;
}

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
  auto convertMenu = [this](const char* menuName, const char* name, std::initializer_list<Item> items) {
    QMenu* menu = findChild<QMenu*>(QLatin1String(menuName));
    if (!menu) return static_cast<QMenu*>(nullptr);
    QMenu* to = Submenu(menu, name, "Convert to");
    std::vector<std::pair<QAction*, C>> entries;
    for (const Item& i : items) {
      const C conversion = i.conversion;
      QAction* a = Entry(to, i.name, i.caption);
      connect(a, &QAction::triggered, this, [this, conversion] { ConvertItems(conversion); });
      entries.emplace_back(a, conversion);
    }
    connect(menu, &QMenu::aboutToShow, this, [this, to, entries] {
      const PlanConvertContext c = convertContext();
      bool any = false;
      for (const auto& [a, conversion] : entries) {
        a->setEnabled(PlanConversionEnabled(conversion, c));
        any |= a->isEnabled();
      }
      to->menuAction()->setEnabled(any);
    });
    return to;
  };
  convertMenu("ppmConstrSpan", "ActionConvertConstructionLineTo",
              {{"ActionConvertConstructionLineToDraftSpan", "draft span", C::ConstructionLineToDraftSpan},
               {"ActionConvertConstructionLineToWall", "wall", C::ConstructionLineToWall}});
  convertMenu("ppmWall", "ActionConvertWall",
              {{"ActionConvertWallToDraftSpan", "draft span", C::WallToDraftSpan},
               {"ActionConvertWallToConstructionLine", "construction line", C::WallToConstructionLine}});
  convertMenu("ppmDraftLine", "ActionConvertDraftLine",
              {{"ActionConvertDraftLineToDraftSpan", "draft span", C::DraftLineToDraftSpan},
               {"ActionConvertDraftLineToConstructionLine", "construction line", C::DraftLineToConstructionLine}});
  QMenu* spanTo = convertMenu("ppmDraftSpan", "ActionConvertDraftSpanTo",
                              {{"ActionConvertDraftSpanToConstructionSpan", "construction line",
                                C::DraftSpanToConstructionLine},
                               {"ActionConvertDraftSpanToWall", "wall", C::DraftSpanToWall}});
  if (!spanTo) return;

  // "comp member": the marks panel makes the marks.
  using A = PlanCompAction;
  TFrameVeskBracingCompMemberEditor* panel = FrameVeskBracingCompMemberEditor;
  QMenu* member = Submenu(spanTo, "ActionCreateNewCompMember", "comp member");
  std::vector<std::pair<QAction*, A>> rules{{member->menuAction(), A::Member}};
  auto add = [&](QMenu* menu, const char* name, const char* caption, A rule, std::function<void()> run) {
    QAction* a = Entry(menu, name, caption);
    connect(a, &QAction::triggered, this, std::move(run));
    rules.emplace_back(a, rule);
  };
  add(member, "ActionCreateNewCompPrimaryMember", "primary member", A::Primary,
      [panel] { panel->CreateNewCompPrimaryMember(); });
  add(member, "ActionCreateNewCompAlternativeGeometryMember", "alternative geometry", A::AlternativeGeometry,
      [panel] { panel->CreateNewAlternativeGeometryMember(); });
  QMenu* multiple = Submenu(member, "ActionCreateNewCompMultipleAlternativeGeometry", "multiple alternative geometry");
  rules.emplace_back(multiple->menuAction(), A::Multiple);
  add(multiple, "ActionCreateNewCompMultipleAlternativeGeometryCurrentMember", "current member", A::MultipleCurrent,
      [panel] { panel->CreateNewMultipleAlternativeGeometryMember(false, false); });
  add(multiple, "ActionCreateNewCompMultipleAlternativeGeometryNewMember", "new member", A::MultipleNew,
      [panel] { panel->CreateNewMultipleAlternativeGeometryMember(true, false); });
  QMenu* continuous = Submenu(member, "ActionCreateNewCompMultipleAlternativeGeometryContinuous",
                              "multiple alternative continuous geometry");
  rules.emplace_back(continuous->menuAction(), A::Continuous);
  add(continuous, "ActionCreateNewCompMultipleAlternativeGeometryContCurrMember", "current member",
      A::ContinuousCurrent, [panel] { panel->CreateNewMultipleAlternativeGeometryMember(false, true); });
  add(continuous, "ActionCreateNewCompMultipleAlternativeGeometryContNewMember", "new member", A::ContinuousNew,
      [panel] { panel->CreateNewMultipleAlternativeGeometryMember(true, true); });
  connect(findChild<QMenu*>(QStringLiteral("ppmDraftSpan")), &QMenu::aboutToShow, this, [panel, spanTo, rules] {
    VeskPlanCompMarks& marks = panel->marks();
    const int selected = marks.selectedSpans();
    const bool alternative = marks.canAddAlternativeGeometry();
    for (const auto& [a, rule] : rules) a->setEnabled(PlanCompActionEnabled(rule, selected, alternative));
    // Without a beam/column model there is nothing to make marks in.
    if (!marks.comp()) rules.front().first->setEnabled(false);
    if (rules.front().first->isEnabled()) spanTo->menuAction()->setEnabled(true);
  });
}

void TFrameVeskCommonDraftInputEditor::InitialiseCompMarks() {
  if (!FrameVeskBracingCompMemberEditor) return;
  FrameVeskBracingCompMemberEditor->setUndoDepth(UndoRedoCopiesOf(settings()));
  FrameVeskBracingCompMemberEditor->InitialiseData(veskJob(), jobModel(), settings());
  FrameVeskBracingCompMemberEditor->RefreshControls();
}

void TFrameVeskCommonDraftInputEditor::ShowCompMarks() {
  if (FrameVeskBracingCompMemberEditor) FrameVeskBracingCompMemberEditor->ShowFrame();
}

void TFrameVeskCommonDraftInputEditor::RefreshCompMarks() {
  if (VeskBracingModelClass* plan = GetBracingModel()) plan->UpdateDraftSpansProperties();
  if (FrameVeskBracingCompMemberEditor) FrameVeskBracingCompMemberEditor->FillMarks();
}
