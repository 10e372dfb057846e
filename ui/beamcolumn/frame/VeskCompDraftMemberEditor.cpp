/*
 * Keeps the member lists, the 3D framing plan and the current member in step while members are
 * made, reversed or removed. A create action checks the plan's selected spans, has the plan write
 * them into a member, sorts and refills the lists, then notifies the owner. The callbacks set in
 * InitialiseFrame answer by calculating and redrawing. The selection lives in the plan and the
 * members in the model, so both are looked up when needed and may be null. Refills run under
 * p_Filling, so that their signals are not taken for a user's choice.
 */
#include "VeskCompDraftMemberEditor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "CompFramingPlan.h"
#include "CompPlanHeadingCheck.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskBracingDraftSpanViewer.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompDraftSpanGroupSelector.h"
#include "VeskCompDraftSpanSelector.h"
#include "VeskCompInputEditor.h"
#include "MemberRestraintData.h"
#include "FrameEditorParts.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskBracingSystemData.h"
#include "VeskCompSystemData.h"
#include "VeskEditorsCommand.h"
#include "VeskInputEditorCore.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskSelectableObject.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"

namespace draft_member_editor_ui {
// The owner's progress is freed however the run ends.
struct ProgressScope {
  // This refers to the caller's function, which must outlive the scope; it may be empty.
  const std::function<void()>& free;
  ~ProgressScope() {
    if (free) free();
  }
};
}  // namespace draft_member_editor_ui

TFrameVeskCompDraftMemberEditor::TFrameVeskCompDraftMemberEditor(QWidget* parent)
    : TFrameCompSpanMemberEditorBase(parent) {
  setObjectName(QStringLiteral("FrameVeskCompDraftMemberEditor"));
  QWidget* left = p_Panel.left;
  QVBoxLayout* column = p_Panel.column;
  btnSetRestraints = frame_ui::AddButton("Set restraints", "btnSetRestraints", left, column);
  btnSelectBy = frame_ui::AddButton("Select by", "btnSelectBy", left, column);
  btnCreateNew = frame_ui::AddButton("Create new", "btnCreateNew", left, column);
  btnEraseMember = frame_ui::AddButton("Erase member", "btnEraseMember", left, column);
  btnDeleteMember = frame_ui::AddButton("Delete member", "btnDeleteMember", left, column);
  btnReverseOrder = frame_ui::AddButton("Reverse order", "btnReverseOrder", left, column);
  AddMemberList();
  tvAvaliableMarks = new QTreeWidget(left);
  tvAvaliableMarks->setObjectName(QStringLiteral("tvAvaliableMarks"));
  tvAvaliableMarks->setHeaderHidden(true);
  // The tree starts hidden; RefreshControls then shows either the tree or the flat list, never
  // both.
  tvAvaliableMarks->hide();
  column->addWidget(tvAvaliableMarks, 1);

  pmCreate = new QMenu(this);
  ActionPrimary = pmCreate->addAction(QStringLiteral("primary member"), this, [this] { CreatePrimaryMember(); });
  ActionAltGeometry = pmCreate->addAction(QStringLiteral("alternative geometry"), this,
                                          [this] { CreateAlternativeGeometry(); });
  // The two arguments in these submenus are newPrimary and continuous, and the four actions cover
  // their four combinations.
  QMenu* multiple = pmCreate->addMenu(QStringLiteral("multiple alternative geometry"));
  ActionMultipleCurrent = multiple->addAction(QStringLiteral("current member"), this,
                                              [this] { CreateMultipleAlternatives(false, false); });
  ActionMultipleNew = multiple->addAction(QStringLiteral("new member"), this,
                                          [this] { CreateMultipleAlternatives(true, false); });
  QMenu* continuous = pmCreate->addMenu(QStringLiteral("multiple alternative continuous geometry"));
  ActionContinuousCurrent = continuous->addAction(QStringLiteral("current member"), this,
                                                  [this] { CreateMultipleAlternatives(false, true); });
  ActionContinuousNew = continuous->addAction(QStringLiteral("new member"), this,
                                              [this] { CreateMultipleAlternatives(true, true); });
  pmSelect = new QMenu(this);
  ActionByDescription = pmSelect->addAction(QStringLiteral("span description..."), this,
                                            [this] { SelectByDescription(); });
  ActionByGroup = pmSelect->addAction(QStringLiteral("span group..."), this, [this] { SelectByGroup(); });
  pmView = new QMenu(this);
  ActionClearSelection = pmView->addAction(QStringLiteral("Clear Selection"), this, [this] { ClearSelection(); });
  pmView->addSeparator();
  // The plan's show options are the bracing module's settings.
  const struct {
    const char* caption;
    bool VeskBracingSystemDataSaveDataType::*setting;
  } shows[] = {
      {"Show Node Numbers", &VeskBracingSystemDataSaveDataType::ShowNodeNumber3D},
      {"Show Solid Wall", &VeskBracingSystemDataSaveDataType::ShowSolidWall3D},
      {"Show Solid Member", &VeskBracingSystemDataSaveDataType::ShowSolidDraftSpan3D},
      {"Show Nodes", &VeskBracingSystemDataSaveDataType::ShowNode3D},
      {"Show Outside Wall", &VeskBracingSystemDataSaveDataType::ShowOutsideWall3D},
      {"Show Inside Wall", &VeskBracingSystemDataSaveDataType::ShowInsideWall3D},
      {"Show Member Marks", &VeskBracingSystemDataSaveDataType::ShowDraftSpanLabel3D},
      {"Show Member Full Marks", &VeskBracingSystemDataSaveDataType::ShowDraftSpanFullLabel3D},
  };
  for (const auto& show : shows) {
    // The pointer to member is copied because show ends with the loop, while the lambda lives on
    // with its action.
    auto member = show.setting;
    AddShowOption(pmView, QString::fromUtf8(show.caption), [this, member]() -> bool* {
      // The settings are looked up at each call instead of being stored, so the option holds no
      // pointer that could go stale; null means there is no setting to show or change.
      VeskBracingSystemDataClass* bracing = veskSystemData() ? veskSystemData()->bracingSystemData() : nullptr;
      return bracing ? &(bracing->bracingData.*member) : nullptr;
    });
  }
  QAction* background = AddShowOption(pmView, QStringLiteral("Show Background"), [this]() -> bool* {
    return veskSystemData() ? &veskSystemData()->systemData.ShowBackground : nullptr;
  });
  // Besides what AddShowOption does, a click here calls the owner's onRefreshDrawing, except while
  // IgnoreNotifyEvent is set.
  connect(background, &QAction::triggered, this, [this] {
    if (onRefreshDrawing && !IgnoreNotifyEvent) onRefreshDrawing(0);
  });
  pmView->addSeparator();
  ActionSpanViewer = pmView->addAction(QStringLiteral("Member span viewer"), this, [this] { ShowSpanViewer(); });
  FrameOpenGLViewer->SetOpenGLPopUpMenu(pmView);

  connect(btnCreateNew, &QPushButton::clicked, this, [this] { pmCreate->popup(QCursor::pos()); });
  connect(btnSelectBy, &QPushButton::clicked, this, [this] { pmSelect->popup(QCursor::pos()); });
  connect(btnReverseOrder, &QPushButton::clicked, this, [this] { ReverseOrder(); });
  // The flag is handed on as keep: true for Delete, false for Erase.
  connect(btnDeleteMember, &QPushButton::clicked, this, [this] { RemoveCurrentMember(true); });
  connect(btnEraseMember, &QPushButton::clicked, this, [this] { RemoveCurrentMember(false); });
  connect(btnSetRestraints, &QPushButton::clicked, this, [this] { EditRestraints(); });
  // Refilling the tree changes its current item too. The p_Filling test keeps that from switching
  // the current member.
  connect(tvAvaliableMarks, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!p_Filling && item)
      ChangeCurrentMemberFromList(static_cast<VeskCompMemberClass*>(item->data(0, frame_ui::MemberRole).value<void*>()));
  });
  // The open or closed state is stored in the member because a refill destroys the tree items;
  // FillTree reads it back from there.
  for (auto signal : {&QTreeWidget::itemExpanded, &QTreeWidget::itemCollapsed})
    connect(tvAvaliableMarks, signal, this, [this](QTreeWidgetItem* item) {
      if (auto* m = static_cast<VeskCompMemberClass*>(item->data(0, frame_ui::MemberRole).value<void*>()); m && !p_Filling)
        m->setExpanded(item->isExpanded());
    });
  UpdateActions();
}

// The plan is found from the model at each call, never cached here, and callers test it for null.
IVeskCompFramingPlan* TFrameVeskCompDraftMemberEditor::plan() const { return CompFramingPlanOf(veskModel()); }

// Null counts as no plan member, so callers can pass the result of a failed dynamic_cast directly,
// and a true result also proves the pointer is not null.
bool TFrameVeskCompDraftMemberEditor::IsPlanMember(const VeskCompMemberClass* member) {
  if (!member) return false;
  const int t = member->memberType();
  return t == mt_CompDraft || t == mt_CompDraftAltSize || t == mt_CompDraftAltGeo;
}

// An alternative leads to its source member, and any other member, null included, comes back
// unchanged. The result is also null when an alternative's source is missing or of another class,
// so test it before use.
VeskCompMemberClass* TFrameVeskCompDraftMemberEditor::PrimaryOf(VeskCompMemberClass* member) const {
  if (member && (member->memberType() == mt_CompDraftAltSize || member->memberType() == mt_CompDraftAltGeo))
    return dynamic_cast<VeskCompMemberClass*>(member->sourceMember());
  return member;
}

// Adds the model's counts for both values of its flag, so that the limit MaxDraftAlternativeMarks
// applies to the sum. Without a model or a primary the count is 0.
int TFrameVeskCompDraftMemberEditor::AlternativesOf(const VeskCompMemberClass* primary) const {
  VeskCompModelClass* model = compModel();
  return model && primary ? model->NumberOfAlternativeMembers(primary, false) +
                                model->NumberOfAlternativeMembers(primary, true)
                          : 0;
}

// Works out what is enabled from the plan's selection, the current member and the dialogs at hand.
// It has to run again after a change to any of these, or a button may offer something its handler
// turns down.
void TFrameVeskCompDraftMemberEditor::UpdateActions() {
  IVeskCompFramingPlan* p = plan();
  VeskCompMemberClass* c = currentMember();
  VeskCompModelClass* model = compModel();
  const int selected = p ? NumberOfSelectedDraftSpans(*p) : 0;
  const bool planMember = IsPlanMember(c);
  const bool hasSpans = p && p->numberOfDraftSpans() > 0;
  // The create-member dialog belongs to the member dialogs: a new primary
  // waits for it.
  const bool createDialog = HasCompDialog(VeskCompDialogSet::NewMember) && inputEditor;
  ActionPrimary->setEnabled(selected > 0 && createDialog);
  btnCreateNew->setEnabled(selected > 0);
  bool altGeo = c && (c->memberType() == mt_CompDraft || c->memberType() == mt_CompDraftAltGeo) && selected > 0;
  // A primary that has size alternatives takes no geometry alternatives. PrimaryOf makes the test
  // hold when the current member is itself an alternative.
  if (altGeo && model) altGeo = model->NumberOfMembersByType(mt_CompDraftAltSize, PrimaryOf(c)) == 0;
  ActionAltGeometry->setEnabled(altGeo);
  ActionMultipleCurrent->setEnabled(selected > 0);
  ActionContinuousCurrent->setEnabled(selected > 0);
  ActionMultipleNew->setEnabled(selected > 0 && createDialog);
  ActionContinuousNew->setEnabled(selected > 0 && createDialog);
  btnEraseMember->setEnabled(planMember && inputEditor);
  btnDeleteMember->setEnabled(planMember && inputEditor);
  // planMember comes first because it is false for a null member, which keeps the calls on c from
  // being reached then. The same holds for btnReverseOrder.
  btnSetRestraints->setEnabled(planMember && c->validToDraw() && inputEditor &&
                               HasCompDialog(VeskCompDialogSet::MemberRestraints));
  btnReverseOrder->setEnabled(planMember && p && c->GetNumberOfMemberXYSpans(true) > 1);
  btnSelectBy->setEnabled(hasSpans);
  ActionByDescription->setEnabled(hasSpans);
  ActionByGroup->setEnabled(hasSpans);
  ActionClearSelection->setEnabled(p != nullptr);
  // The viewer shows a single span, so neither an empty nor a multiple selection will do.
  ActionSpanViewer->setEnabled(selected == 1);
}

void TFrameVeskCompDraftMemberEditor::RefreshControls() {
  TFrameCompSpanMemberEditorBase::RefreshControls();
  // FillTree reads this flag, so it is set before FillMemberLists and cleared after it. Left on,
  // each later refill would reset the marks the user had opened or closed.
  InitialShow = true;
  tvAvaliableMarks->setVisible(TreeShown());
  lvAvaliableMarks->setVisible(!TreeShown());
  const bool shown = plan() != nullptr;
  FrameOpenGLViewer->setVisible(shown);
  FrameOpenGLViewer->setListedOpenGLModes(OpenGLModeBit(mt_Select) | OpenGLModeBit(mt_Spin) |
                                          OpenGLModeBit(mt_InOut) | OpenGLModeBit(mt_InOutFast) |
                                          OpenGLModeBit(mt_Reset) | OpenGLModeBit(mt_SelectWindow));
  // The plan's drawing plane would hide the members.
  if (VeskBracingSystemDataClass* bracing = veskSystemData() ? veskSystemData()->bracingSystemData() : nullptr)
    bracing->bracingData.ShowDrawingPlane3D = false;
  CaptionShowOptions();
  // Dropped after the drawing plane is switched off, so that the next drawing is built with the
  // changed setting.
  if (IVeskCompFramingPlan* p = plan()) p->DiscardDrawing();
  FillMemberLists(currentMember());
  UpdateActions();
  InitialShow = false;
  IgnoreNotifyEvent = false;
}

bool TFrameVeskCompDraftMemberEditor::TreeShown() const {
  return veskSystemData() && veskSystemData()->systemData.ShowMarksInTreeView;
}

// Rebuilds the tree in the model's order, with primaries as roots and beneath each the members
// that name it as their source. The caller must hold p_Filling, because clearing and selecting
// here raise the same signals as the user does.
void TFrameVeskCompDraftMemberEditor::FillTree(VeskCompMemberClass* current) {
  VeskCompModelClass* model = compModel();
  // The tree comes back scrolled where the user left it; an empty tree
  // leaves the job's remembered top mark alone.
  if (model && tvAvaliableMarks->topLevelItemCount() > 0) {
    // itemAt(0, 0) is the item in the top left corner of the visible part. When there is none at
    // that point, the first root stands in.
    const QTreeWidgetItem* shown = tvAvaliableMarks->itemAt(0, 0);
    if (!shown) shown = tvAvaliableMarks->topLevelItem(0);
    model->setTopMarkName(shown->text(0));
  }
  // This deletes the items, which is why the top mark is read beforehand and kept as a name.
  tvAvaliableMarks->clear();
  if (!model) return;
  const VeskSystemDataClass* s = veskSystemData();
  const bool expandAll = s && s->compSystemData() && s->compSystemData()->applicationSettings() &&
                         s->compSystemData()->applicationSettings()->fullExpandMarks();
  QTreeWidgetItem* selected = nullptr;
  QTreeWidgetItem* top = nullptr;
  const QString topMark = model->topMarkName();
  VeskCompMemberClass* currentPrimary = PrimaryOf(current);
  auto add = [&](QTreeWidgetItem* item, VeskCompMemberClass* m) {
    item->setText(0, m->markName());
    item->setData(0, frame_ui::MemberRole, QVariant::fromValue<void*>(m));
    // IsPlanMember turns away a null current before its name is read. The match goes by mark name.
    if (IsPlanMember(current) && m->markName() == current->markName()) selected = item;
  };
  for (const auto& p : model->memberList()) {
    auto* primary = dynamic_cast<VeskCompMemberClass*>(p.get());
    if (!primary || primary->memberType() != mt_CompDraft) continue;
    auto* root = new QTreeWidgetItem(tvAvaliableMarks);
    add(root, primary);
    // The whole member list is scanned again for each primary, so alternatives are found wherever
    // they stand in it, at a cost of primaries times members.
    for (const auto& a : model->memberList())
      if (a.get() != primary && a->sourceMember() == primary)
        add(new QTreeWidgetItem(root), static_cast<VeskCompMemberClass*>(a.get()));
    // The first show opens or closes everything as the setting says and
    // puts the current primary on top; later the marks keep their state.
    if (InitialShow) primary->setExpanded(expandAll);
    root->setExpanded(primary->expanded());
    if (InitialShow ? primary == currentPrimary : primary->markName() == topMark) top = root;
  }
  if (selected) tvAvaliableMarks->setCurrentItem(selected);
  // Selecting may scroll: the remembered top mark goes on top last.
  if (top) tvAvaliableMarks->scrollToItem(top, QAbstractItemView::PositionAtTop);
  // Stored again because the first show may put another mark on top than the remembered one.
  if (top) model->setTopMarkName(top->text(0));
}

// Compares the plan members' names in model order with the flat list and refills only on a
// difference, so a calculation that leaves the order alone costs no rebuild. The flat list serves
// for this even while the tree shows, since FillMemberLists fills it in both cases. For example,
// A, B against B, A refills; A, B against A, B does not.
void TFrameVeskCompDraftMemberEditor::FollowModelOrder() {
  VeskCompModelClass* model = compModel();
  if (!model) return;
  QStringList order, listed;
  for (const auto& m : model->memberList())
    if (IsPlanMember(dynamic_cast<VeskCompMemberClass*>(m.get()))) order << m->markName();
  for (int i = 0; i < lvAvaliableMarks->count(); ++i) listed << lvAvaliableMarks->item(i)->text();
  if (order != listed) FillMemberLists(currentMember());
}

void TFrameVeskCompDraftMemberEditor::RefreshOnScaleChange() {
  // Done before the call because RefreshDrawings returns at once while drawings are locked, and
  // the old drawing would then outlast the change of scale.
  if (IVeskCompFramingPlan* p = plan()) p->DiscardDrawing();
  RefreshDrawings();
}

void TFrameVeskCompDraftMemberEditor::RefreshMemberList() {
  VeskSystemDataClass* s = veskSystemData();
  // The refresh this frame caused itself changes nothing.
  if (s && s->currentControl == this) {
    // The mark works for one refresh only; the next one refills the lists unless this frame is
    // marked again.
    s->currentControl = nullptr;
    return;
  }
  FillMemberLists(currentMember());
}

void TFrameVeskCompDraftMemberEditor::RefreshDrawings() {
  // The lock skips everything below, UpdateActions included, so a caller that needs the actions
  // brought up to date then has to do it itself.
  if (veskSystemData() && veskSystemData()->systemData.LockDrawings) return;
  IVeskCompFramingPlan* p = plan();
  FrameOpenGLViewer->setVeskSystemData(veskSystemData());
  // With no plan the viewer gets null and is hidden before the return below, so the drawing of an
  // earlier plan does not stay with it.
  FrameOpenGLViewer->setDrawingObject(p ? p->drawingObject() : nullptr);
  FrameOpenGLViewer->setVisible(p != nullptr);
  if (!p) return;
  p->DiscardDrawing();
  if (p_MirrorView)
    FrameOpenGLViewer->SetEyePoint(*p_MirrorView);
  else
    FrameOpenGLViewer->Refresh3DView(false);
  if (VeskCompMemberClass* c = currentMember(); c && IsPlanMember(c)) SelectCurrentMemberSpans(*p, c->spanList());
  UpdateActions();
}

void TFrameVeskCompDraftMemberEditor::UpdateMarkListIcons() {
  TFrameCompSpanMemberEditorBase::UpdateMarkListIcons();
  VeskCompMemberClass* c = currentMember();
  // A tree node's state takes in its alternatives while it is closed.
  for (QTreeWidgetItemIterator it(tvAvaliableMarks); *it; ++it)
    if (auto* m = static_cast<VeskCompMemberClass*>((*it)->data(0, frame_ui::MemberRole).value<void*>())) {
      const int state = m->GetStateIndex(c, (*it)->isExpanded());
      (*it)->setData(0, frame_ui::StateRole, state);
      (*it)->setIcon(0, CompCalculationStateIcon(state));
    }
}

// Refills the flat list whichever view is shown, makes the given member the model's current one
// and selects it in the visible view. For null it falls back to the last edited member; if that is
// null as well, the model's current member is left as it is.
void TFrameVeskCompDraftMemberEditor::FillMemberLists(VeskCompMemberClass* current) {
  VeskCompModelClass* model = compModel();
  // Set before the first change, since clearing already moves the current item, and released only
  // after the selection is made.
  p_Filling = true;
  lvAvaliableMarks->clear();
  if (model)
    for (const auto& m : model->memberList()) {
      auto* cm = dynamic_cast<VeskCompMemberClass*>(m.get());
      if (!IsPlanMember(cm)) continue;
      frame_ui::AddMemberItem(lvAvaliableMarks, cm);
    }
  if (model) {
    if (!current) current = dynamic_cast<VeskCompMemberClass*>(model->GetLastEditedMember());
    if (current) model->setCurrentMember(current);
  }
  // Asked for anew because current may still be null here while the model does have a current
  // member.
  VeskCompMemberClass* c = currentMember();
  if (TreeShown())
    FillTree(c);
  else
    frame_ui::SelectMemberItem(lvAvaliableMarks, c);
  p_Filling = false;
  UpdateMarkListIcons();
  lbMarkName->setText(c ? c->markName() : QStringLiteral("No member"));
}

bool TFrameVeskCompDraftMemberEditor::CheckLoadCombinationHeadings() {
  CompHeadingCheck check{inputEditor, helpKeyword, false, [this] { Notify(onRefreshMember); }};
  // The leading :: reaches the free function, whose name this method hides. On false the callers
  // here give up before they change a member.
  return ::CheckLoadCombinationHeadings(check, currentMember());
}

// The plan's selection and the icons follow the chosen member before the owner is told, because
// the window's handler calculates and redraws in its turn.
void TFrameVeskCompDraftMemberEditor::ShowChosenMember(VeskCompMemberClass& chosen) {
  if (VeskCompModelClass* model = compModel()) model->SetToRedraw();
  if (IVeskCompFramingPlan* p = plan()) SelectCurrentMemberSpans(*p, chosen.spanList());
  UpdateMarkListIcons();
  RefreshDrawings();
  Notify(onRefreshMember);
}

// Gathers mark, description and sizes of each primary that uses the span; alternatives are left
// out. If no primary uses it, the plan's own description of the span is given. A number below 1 or
// a missing plan gives an empty text.
QString TFrameVeskCompDraftMemberEditor::SpanHint(int span) const {
  IVeskCompFramingPlan* p = plan();
  VeskCompModelClass* model = compModel();
  if (!p || span < 1) return QString();
  const QString name = p->DraftSpanName(span);
  QStringList entries;
  if (model)
    for (const auto& m : model->memberList()) {
      auto* cm = dynamic_cast<VeskCompMemberClass*>(m.get());
      if (!cm || cm->memberType() != mt_CompDraft) continue;
      // Splitting the list compares whole names. A plain text search for D1 would also find it in
      // D12.
      if (!cm->spanList().split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(name)) continue;
      entries << cm->markName() + QStringLiteral(", ") + cm->description() + QStringLiteral("\n") +
                     cm->GetSizeString(QStringLiteral("\n"));
    }
  return entries.isEmpty() ? p->DraftSpanDescription(span) : entries.join(QLatin1Char('\n'));
}

void TFrameVeskCompDraftMemberEditor::PickObject(Qt::KeyboardModifiers shift, int selectionName) {
  IVeskCompFramingPlan* p = plan();
  // While the camera is in a move mode picks are ignored, so that moving the view does not change
  // the selection.
  if (!p || FrameOpenGLViewer->openGLControl().Camera().MoveMode() != mNone) return;
  p_Hint.clear();
  if (selectionName <= 0) {
    // Empty space shows the current member's spans again.
    VeskCompMemberClass* c = currentMember();
    SelectCurrentMemberSpans(*p, c && IsPlanMember(c) ? c->spanList() : QString());
  } else {
    // Without Shift everything is deselected first, so the toggle below ends with just the picked
    // span selected. With Shift the others stay, and the toggle adds the picked span or takes it
    // out.
    if (!(shift & Qt::ShiftModifier))
      for (int i = 1; i <= p->numberOfDraftSpans(); ++i) p->SetDraftSpanSelected(i, false);
    // A pick that belongs to no draft span gives 0 and toggles nothing; without Shift the
    // selection is then left empty.
    if (const int span = p->DraftSpanOfPick(selectionName)) {
      p->SetDraftSpanSelected(span, !p->DraftSpanSelected(span));
      p_Hint = SpanHint(span);
    }
    p->UpdateSelectedItems();
  }
  // The drawing is dropped before the view is refreshed, so that the changed selection is drawn
  // and not the earlier picture.
  p->DiscardDrawing();
  FrameOpenGLViewer->oglMain()->setToolTip(p_Hint);
  FrameOpenGLViewer->Refresh3DView(false);
  UpdateActions();
}

void TFrameVeskCompDraftMemberEditor::ApplyDefaults(VeskCompMemberClass& member) {
  ApplyPlanMarkDefaults(member, veskSystemData());
}

void TFrameVeskCompDraftMemberEditor::ApplyLastMemberMaterial(VeskCompMemberClass& member) {
  if (VeskCompModelClass* model = compModel()) ApplyLastPlanMarkMaterial(*model, member, veskSystemData());
}

// compModel() is used without a test, so this may be called only when there is a model;
// CreateMultipleAlternatives makes sure of that at its start.
VeskCompMemberClass* TFrameVeskCompDraftMemberEditor::AddAlternative(VeskCompMemberClass& primary) {
  return AddPlanAlternativeGeometry(*compModel(), primary);
}

// The common end of CreatePrimaryMember and CreateAlternativeGeometry. The plan brings its draft
// spans up to date with the changed members before the icons and the view are renewed.
void TFrameVeskCompDraftMemberEditor::AfterPlanChange() {
  if (IVeskCompFramingPlan* p = plan()) {
    p->UpdateDraftSpansProperties();
    p->DiscardDrawing();
  }
  UpdateMarkListIcons();
  RefreshDrawings();
}

// The overlap and selection checks of a member made of all selected spans.
bool TFrameVeskCompDraftMemberEditor::SelectionMakesMember(IVeskCompFramingPlan& p) {
  QString overlap;
  if (p.SelectedDraftSpansOvelap(overlap)) {
    ShowMessageNoDimmer(overlap, helpKeyword);
    return false;
  }
  // The headings check runs only if the plan accepts the selection, so the user meets one problem
  // at a time.
  return p.ValidateSelectonForComp(true) && CheckLoadCombinationHeadings();
}

void TFrameVeskCompDraftMemberEditor::CreatePrimaryMember() {
  IVeskCompFramingPlan* p = plan();
  VeskCompModelClass* model = compModel();
  if (!p || !model || !inputEditor || !SelectionMakesMember(*p)) return;
  VeskCompMemberClass* before = currentMember();
  model->setLastMember(before);
  if (!RunCompDialog(VeskCompDialogSet::NewMember, *inputEditor, before)) return;
  // The dialog does not hand back the new member. A current member other than the one before is
  // the sign that one was added; otherwise nothing more is done.
  VeskCompMemberClass* added = currentMember();
  if (!added || added == before) return;
  added->setMemberType(mt_CompDraft);
  // The spans must still be selected at this point; they are deselected further down, once the
  // member has been updated and listed.
  p->UpdateCompMember(*added, true);
  ApplyLastMemberMaterial(*added);
  SortMembers();
  FillMemberLists(added);
  Notify(onRefreshMember);
  for (int i = 1; i <= p->numberOfDraftSpans(); ++i) p->SetDraftSpanSelected(i, false);
  AfterPlanChange();
}

void TFrameVeskCompDraftMemberEditor::CreateAlternativeGeometry() {
  IVeskCompFramingPlan* p = plan();
  VeskCompModelClass* model = compModel();
  if (!p || !model || !SelectionMakesMember(*p)) return;
  // The new member hangs from the primary even when the current member is an alternative, so
  // alternatives stay one level deep, as FillTree draws them.
  VeskCompMemberClass* primary = PrimaryOf(currentMember());
  if (!primary) return;
  // Tested before the model is touched, so a refused request leaves no half-made member behind.
  if (AlternativesOf(primary) >= MaxDraftAlternativeMarks) {
    ShowMessageNoDimmer(QStringLiteral("Only %1 alternative marks can be created.").arg(MaxDraftAlternativeMarks),
                        helpKeyword);
    return;
  }
  model->RenumberComponents();
  VeskCompMemberClass* added = model->CreateAndAddCompMember(false);
  added->setApplyMaterialToAllSpans(true);
  // The primary's properties are pasted before the mark name, source and type are set. The other
  // way round, the paste could overwrite what makes this member an alternative.
  primary->PastePropertiesTo(added, true);
  added->setMarkName(model->GetNextAlternativeMemberMarkName(primary->markName(), mt_CompDraftAltGeo));
  added->setSourceMember(primary);
  added->setMemberType(mt_CompDraftAltGeo);
  added->SetMemberScheduleIndex(primary->memberScheduleIndex());
  added->compData.ValidateMaterials = true;
  p->UpdateCompMember(*added, true);
  ApplyDefaults(*added);
  // Source and type are set by now, so the new member can be counted among the primary's
  // alternatives.
  model->UpdateAlternativeIndexes(primary);
  SortMembers();
  model->setLastMember(added);
  // Filling the lists with the new member also makes it the model's current one, which the
  // notification below relies on.
  FillMemberLists(added);
  Notify(onRefreshMember);
  for (int i = 1; i <= p->numberOfDraftSpans(); ++i) p->SetDraftSpanSelected(i, false);
  AfterPlanChange();
}

// Turns the selected spans into members one after another until none is left. In each pass the
// plan builds a member and the spans it used leave the selection; continuous chooses between the
// plan's continuous and single-span builds. With newPrimary the first member comes from the dialog
// and becomes the primary of the rest. For example, five spans taken singly with a new primary
// give that primary and four alternatives, as long as the limit allows.
void TFrameVeskCompDraftMemberEditor::CreateMultipleAlternatives(bool newPrimary, bool continuous) {
  IVeskCompFramingPlan* p = plan();
  VeskCompModelClass* model = compModel();
  if (!p || !model) return;
  // The selection is shared out over several members here, so SelectionMakesMember, which judges
  // it as one member, is not used; the overlap and the headings are checked directly.
  QString overlap;
  if (p->SelectedDraftSpansOvelap(overlap)) {
    ShowMessageNoDimmer(overlap, helpKeyword);
    return;
  }
  if (!CheckLoadCombinationHeadings()) return;
  VeskCompMemberClass* primary = PrimaryOf(currentMember());
  model->RenumberComponents();
  if (onCreateProgress) onCreateProgress();
  const draft_member_editor_ui::ProgressScope freeProgress{onFreeProgress};
  const int atStart = NumberOfSelectedDraftSpans(*p);
  if (progress1) progress1(0, atStart);
  auto build = [&](VeskCompMemberClass& m) {
    if (continuous)
      p->UpdateContinuousCompMember(m);
    else
      p->UpdateSingleSpanCompMember(m);
  };
  VeskCompMemberClass* last = nullptr;
  bool newPrimaryMade = false;
  bool stopped = false;
  // The shrinking selection normally ends the loop. The bound on pass ends it even if a build
  // leaves the selection as it was.
  for (int pass = 0; pass <= p->numberOfDraftSpans() && NumberOfSelectedDraftSpans(*p) > 0; ++pass) {
    if (pass == 0 && newPrimary) {
      // A new primary is accepted only if the dialog succeeds and leaves a current member other
      // than the earlier primary.
      if (inputEditor && RunCompDialog(VeskCompDialogSet::NewMember, *inputEditor, currentMember()) &&
          currentMember() && currentMember() != primary) {
        primary = currentMember();
        primary->setMemberType(mt_CompDraft);
        build(*primary);
        ApplyLastMemberMaterial(*primary);
        newPrimaryMade = true;
      }
    }
    // Without a primary the spans stay selected for another try.
    if (!primary) return;
    // The new primary may have used up the selection, as it does when one span was selected, and
    // then no alternative is needed.
    if (NumberOfSelectedDraftSpans(*p) == 0) break;
    // Each pass adds an alternative, so the count is taken again every time. Members made before
    // the limit was reached are kept.
    if (AlternativesOf(primary) >= MaxDraftAlternativeMarks) {
      ShowMessageNoDimmer(QStringLiteral("Only %1 alternative marks can be combined.").arg(MaxDraftAlternativeMarks),
                          helpKeyword);
      stopped = true;
      break;
    }
    VeskCompMemberClass* added = AddAlternative(*primary);
    added->CreateDefaultLoad();
    added->UpdateDefaultData(veskSystemData());
    added->restraintData()->setIsDefined(true);
    build(*added);
    ApplyDefaults(*added);
    model->UpdateAlternativeIndexes(primary);
    last = added;
    // Progress counts spans used, not members made: with 10 selected at the start and 6 left, it
    // reports 4 of 10.
    if (progress1) progress1(atStart - NumberOfSelectedDraftSpans(*p), atStart);
  }
  SortMembers();
  // Spans a stopped run could not use stay selected for the user to see.
  if (!stopped)
    for (int i = 1; i <= p->numberOfDraftSpans(); ++i) p->SetDraftSpanSelected(i, false);
  p->UpdateDraftSpansProperties();
  p->DiscardDrawing();
  if (last) model->setLastMember(last);
  // A new primary is shown in preference to the last alternative. If neither was made, the lists
  // stay as they are.
  if (newPrimaryMade)
    FillMemberLists(primary);
  else if (last)
    FillMemberLists(last);
  Notify(onRefreshMember);
  // A new primary alone is covered by the refresh above, which already calculates; once
  // alternatives exist, all marks are calculated.
  if (last) Notify(onCalculateAll);
  UpdateMarkListIcons();
  if (!stopped) RefreshDrawings();
  // Called on its own because RefreshDrawings, which ends with it, is skipped after a stopped run
  // and returns early while drawings are locked.
  UpdateActions();
}

void TFrameVeskCompDraftMemberEditor::RemoveCurrentMember(bool keep) {
  VeskCompMemberClass* c = currentMember();
  if (!IsPlanMember(c) || !inputEditor || !CheckLoadCombinationHeadings()) return;
  // The input editor's own deletion asks, renames a primary kept in the
  // deleted marks (a cancelled name deletes nothing) and records the undo.
  inputEditor->DeleteEraseCurrentMember(keep);
  if (IVeskCompFramingPlan* p = plan()) {
    p->UpdateDraftSpansProperties();
    for (int i = 1; i <= p->numberOfDraftSpans(); ++i) p->SetDraftSpanSelected(i, false);
    p->DiscardDrawing();
  }
  // The current member is asked for again, because c may no longer exist after the deletion.
  FillMemberLists(currentMember());
  RefreshDrawings();
  Notify(onRefreshMember);
}

// ReverseSpans uses plan() without a test of its own, so it may be called only after this has
// returned true.
bool TFrameVeskCompDraftMemberEditor::CanReverse(const VeskCompMemberClass& member) const {
  return plan() && IsPlanMember(&member);
}

void TFrameVeskCompDraftMemberEditor::ReverseSpans(VeskCompMemberClass& member) { plan()->ReverseSpanOrder(member); }

// One body for both selector dialogs; a Selector needs a plan member, InitialiseData and exec. The
// plan is set before InitialiseData, so that the dialog can read it while it fills its controls.
// The result of exec is not looked at, so the view and the actions are renewed after a cancel as
// well.
template <class Selector>
void TFrameVeskCompDraftMemberEditor::RunSelector() {
  IVeskCompFramingPlan* p = plan();
  if (!p) return;
  Selector dialog(this);
  dialog.plan = p;
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  dialog.exec();
  p->DiscardDrawing();
  FrameOpenGLViewer->Refresh3DView(false);
  UpdateActions();
}

void TFrameVeskCompDraftMemberEditor::SelectByDescription() { RunSelector<TFormVeskCompDraftSpanSelector>(); }

void TFrameVeskCompDraftMemberEditor::SelectByGroup() { RunSelector<TFormVeskCompDraftSpanGroupSelector>(); }

void TFrameVeskCompDraftMemberEditor::ShowSpanViewer() {
  IVeskCompFramingPlan* p = plan();
  if (!p) return;
  TFormVeskBracingDraftSpanViewer viewer(this);
  viewer.plan = p;
  // The loop ends at the first selected span. With none selected the number stays 0, for which the
  // viewer shows empty values.
  for (int i = 1; i <= p->numberOfDraftSpans() && !viewer.draftSpan; ++i)
    if (p->DraftSpanSelected(i)) viewer.draftSpan = i;
  viewer.InitialiseData(veskJob(), veskModel(), veskSystemData());
  viewer.exec();
}

void TFrameVeskCompDraftMemberEditor::DiscardDrawing() {
  if (IVeskCompFramingPlan* p = plan()) p->DiscardDrawing();
}

void TFrameVeskCompDraftMemberEditor::ClearSelection() {
  if (IVeskCompFramingPlan* p = plan()) {
    for (int i = 1; i <= p->numberOfDraftSpans(); ++i) p->SetDraftSpanSelected(i, false);
    p->UpdateSelectedItems();
    p->DiscardDrawing();
  }
  // RefreshDrawings is not used here, as it would select the current member's spans again and undo
  // the clearing.
  FrameOpenGLViewer->Refresh3DView(false);
  UpdateActions();
}

// ---- the window ----

TFormVeskCompDraftMemberEditor::TFormVeskCompDraftMemberEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompDraftMemberEditor"));
  setWindowTitle(QStringLiteral("Frame member editor"));
  setMinimumSize(1200, 740);
  auto* layout = new QVBoxLayout(PanelMain);
  layout->setContentsMargins(0, 0, 0, 0);
  frame = new TFrameVeskCompDraftMemberEditor(PanelMain);
  layout->addWidget(frame, 1);
  StatusBar = new QStatusBar(PanelMain);
  progressBar = new QProgressBar(StatusBar);
  progressBar->setMaximumWidth(300);
  progressBar->hide();
  StatusBar->addPermanentWidget(progressBar);
  layout->addWidget(StatusBar);
}

// Ties the frame to the input editor and then fills it. The callbacks are set before
// InitialiseData, so that they are in place for anything the first fill sets off. The editor may
// be null: the frame is then still filled and redrawn, but nothing is calculated.
void TFormVeskCompDraftMemberEditor::InitialiseFrame(TFrameVeskCompInputEditor* inputEditor) {
  editor = inputEditor;
  frame->inputEditor = inputEditor;
  frame->onCalculate = [this] {
    if (editor) editor->CalculateMember();
    // A calculation may leave the members in another order, so the lists are matched to the model
    // before icons and drawings are renewed.
    frame->FollowModelOrder();
    frame->UpdateMarkListIcons();
    frame->RefreshDrawings();
  };
  // This copies the function set above, so a refresh calculates too. Giving onCalculate another
  // function later would not change it.
  frame->onRefreshMember = frame->onCalculate;
  frame->onCalculateAll = [this] {
    if (editor) editor->CalculateAllMarks();
  };
  frame->onCreateProgress = [this] {
    StatusBar->showMessage(QStringLiteral("Creating new members"));
    progressBar->show();
  };
  frame->onFreeProgress = [this] {
    StatusBar->clearMessage();
    progressBar->hide();
  };
  frame->progress1 = [this](int position, int maximum) {
    // QProgressBar turns into a busy indicator when its range is 0 to 0, so the maximum is kept at
    // 1 or more.
    progressBar->setRange(0, std::max(1, maximum));
    progressBar->setValue(position);
  };
  frame->InitialiseData(veskJob(), veskModel(), veskSystemData());
}

void TFormVeskCompDraftMemberEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // The whole beam/column model: members made, deleted, erased or reversed
  // here may be of any primary, and deleted ones move between the lists.
  if (auto* model = dynamic_cast<VeskObjectClass*>(veskModel())) {
    auto* command = undoController().DoCommand(std::make_unique<VeskEditorsCommand>(model, urest_VeskModel), undoLimit());
    // The undo value is set while the controls are being initialised, before the user can edit
    // anything, so it holds the model as it was when the window opened.
    command->SetUndoValue(model);
  }
}
