// The footing editor's mark list and tree: building them, choosing a mark
// (one undoable step, the mark left calculated for its governing load set
// first), the status icons and the mark hint.
#include "DodeDizuInputEditor.h"
#include "DodeDizuMember.h"
#include "DodeDizuMemberDrawingEditor.h"
#include "DodeDizuModel.h"
#include "VeskColor.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCompModel.h"
#include "VeskMarkStateHint.h"
#include "VeskMemberSchedule.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskUndoRedoEditType.h"

namespace {
constexpr int kFootMarkRole = Qt::UserRole;

VeskMemberClass* FootMarkOf(const QVariant& data) { return static_cast<VeskMemberClass*>(data.value<void*>()); }

QColor FootScheduleColour(const VeskMemberClass& mark) {
  const VeskMemberScheduleClass* schedule = mark.memberSchedule();
  return schedule ? TColorToQColor(schedule->color()) : QColor();
}
}  // namespace

QString TFrameDodeDizuInputEditor::MarksCountText() const {
  const int count = moduleModel() ? moduleModel()->numberOfMembers() : 0;
  return QString::number(count) +
         (count == 1 ? QStringLiteral(" Mark In Current Job") : QStringLiteral(" Marks In Current Job"));
}

VeskMemberClass* TFrameDodeDizuInputEditor::selectedMember() const {
  if (tvAvaliableMarks->isVisibleTo(this) || treeShown()) {
    if (!treeShown()) return nullptr;
    const QTreeWidgetItem* item = tvAvaliableMarks->currentItem();
    return item && item->isSelected() ? FootMarkOf(item->data(0, kFootMarkRole)) : nullptr;
  }
  const QListWidgetItem* item = lvAvaliableMarks->currentItem();
  return item && item->isSelected() ? FootMarkOf(item->data(kFootMarkRole)) : nullptr;
}

void TFrameDodeDizuInputEditor::FillViews() {
  VeskCommonBaseModelClass* model = moduleModel();
  NumMarksLabel->setText(MarksCountText());
  if (model) {
    const QTreeWidgetItem* top = tvAvaliableMarks->topLevelItemCount() > 0 ? tvAvaliableMarks->topLevelItem(0) : nullptr;
    model->setTopMarkName(top ? top->text(0) : QString());
  }
  tvAvaliableMarks->clear();
  lvAvaliableMarks->clear();
  if (!model) return;
  const bool colour = !FirstShow;
  QHash<const VeskMemberClass*, QTreeWidgetItem*> roots;
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    VeskMemberClass* mark = model->GetMember(i);
    if (mark->memberType() != mt_Foot) continue;
    auto* node = new QTreeWidgetItem(tvAvaliableMarks, QStringList(mark->markName()));
    node->setData(0, kFootMarkRole, QVariant::fromValue<void*>(mark));
    if (colour && FootScheduleColour(*mark).isValid()) node->setForeground(0, FootScheduleColour(*mark));
    roots.insert(mark, node);
  }
  // Alternatives under their primary footing, in model order.
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    VeskMemberClass* mark = model->GetMember(i);
    if (mark->memberType() == mt_Foot) continue;
    QTreeWidgetItem* root = roots.value(mark->sourceMember());
    if (!root) continue;
    auto* leaf = new QTreeWidgetItem(root, QStringList(mark->markName()));
    leaf->setData(0, kFootMarkRole, QVariant::fromValue<void*>(mark));
    if (colour && FootScheduleColour(*mark).isValid()) leaf->setForeground(0, FootScheduleColour(*mark));
  }
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    VeskMemberClass* mark = model->GetMember(i);
    auto* item = new QListWidgetItem(mark->markName(), lvAvaliableMarks);
    item->setData(kFootMarkRole, QVariant::fromValue<void*>(mark));
    item->setSizeHint(QSize(lvAvaliableMarks->width() - 5, 16));
    if (colour && FootScheduleColour(*mark).isValid()) item->setForeground(FootScheduleColour(*mark));
  }
}

void TFrameDodeDizuInputEditor::ColourMarkItems() {
  // Nothing is coloured while the editor is shown for the first time.
  if (FirstShow) return;
  VeskMemberClass* current = currentMember();
  auto colourOf = [current](VeskMemberClass* mark) {
    if (mark == current) return QBrush(Qt::red);
    const QColor schedule = mark ? FootScheduleColour(*mark) : QColor();
    return schedule.isValid() ? QBrush(schedule) : QBrush();
  };
  for (QTreeWidgetItemIterator it(tvAvaliableMarks); *it; ++it)
    (*it)->setForeground(0, colourOf(FootMarkOf((*it)->data(0, kFootMarkRole))));
  for (int i = 0; i < lvAvaliableMarks->count(); ++i)
    lvAvaliableMarks->item(i)->setForeground(colourOf(FootMarkOf(lvAvaliableMarks->item(i)->data(kFootMarkRole))));
}

void TFrameDodeDizuInputEditor::UpdateMarkListIcons() {
  ColourMarkItems();
  VeskMemberClass* current = currentMember();
  for (QTreeWidgetItemIterator it(tvAvaliableMarks); *it; ++it)
    if (VeskMemberClass* mark = FootMarkOf((*it)->data(0, kFootMarkRole)))
      (*it)->setIcon(0, MarkStateIcon(mark->GetStateIndex(current, (*it)->isExpanded())));
  for (int i = 0; i < lvAvaliableMarks->count(); ++i) {
    QListWidgetItem* item = lvAvaliableMarks->item(i);
    if (VeskMemberClass* mark = FootMarkOf(item->data(kFootMarkRole))) item->setIcon(MarkStateIcon(mark->GetStateIndex(current, false)));
  }
  tvAvaliableMarks->viewport()->update();
}

void TFrameDodeDizuInputEditor::RefreshMarkHint() {
  VeskMemberClass* mark = selectedMember();
  if (!mark) {
    p_MarkHint.clear();
  } else {
    bool expanded = false;
    if (treeShown())
      if (const QTreeWidgetItem* item = tvAvaliableMarks->currentItem()) expanded = item->isExpanded();
    p_MarkHint = mark->markName() + QStringLiteral(", ") + mark->description() +
                 MarkStateHintText(*mark, currentMember(), expanded) + QStringLiteral("\r") +
                 mark->GetSizeString(QStringLiteral("\r"));
  }
  setToolTip(p_MarkHint);
  lvAvaliableMarks->setToolTip(p_MarkHint);
  tvAvaliableMarks->setToolTip(p_MarkHint);
}

void TFrameDodeDizuInputEditor::ApplyMarkSelection() {
  VeskMemberClass* chosen = selectedMember();
  DodeDizuModelClass* model = footModel();
  if (!chosen || !model || chosen == currentMember()) {
    RefreshMarkHint();
    return;
  }
  if (SetLoadHeadings()) {
    // The mark left shows its governing load set again.
    if (DodeDizuMemberClass* left = currentFootMember()) CalculateLoadSet(left->criticalCase());
    auto* command = undoController().DoCommand(
        std::make_unique<VeskCommonEditObjectCommand>(jobModel(), uret_SelectMember), undoLimit());
    command->SetUndoValue(jobModel());
    model->setCurrentMember(chosen);
    p_VeskMemberSchedule = chosen->memberSchedule();
    command->SetRedoValue(jobModel());
    DoResetHoldCalculation();
    ShowCurrentMember(0);
  } else if (treeShown()) {
    ShowMarksAsTree();
  } else {
    ShowMarksAsList();
  }
  RefreshMarkHint();
}

void TFrameDodeDizuInputEditor::RefreshOnSystemOptionsChanged() {
  // The footing frame decides both views itself.
  const bool tree = treeShown();
  tvAvaliableMarks->setVisible(tree);
  lvAvaliableMarks->setVisible(!tree);
  if (QAction* a = Action(QStringLiteral("ActionFullExpandMarks"))) a->setVisible(tree);
  if (QAction* a = Action(QStringLiteral("ActionFullCollapseMarks"))) a->setVisible(tree);
}

void TFrameDodeDizuInputEditor::RefreshOnUserColorsChanged() {
  TFrameVeskInputEditor::RefreshOnUserColorsChanged();
  if (DodeDizuModelClass* model = footModel()) model->ResetOpenGL();
  FrameDrawing->RefreshBackgroundColour();
  if (settings()) {
    const QString colour = TColorToQColor(settings()->systemData.MarkListBackgroundColour).name();
    for (QWidget* view : {static_cast<QWidget*>(lvAvaliableMarks), static_cast<QWidget*>(tvAvaliableMarks)})
      view->setStyleSheet(QStringLiteral("background-color: %1").arg(colour));
  }
  DrawResults();
}

void TFrameDodeDizuInputEditor::RefreshCurrentMemberAlternatives() {
  TFrameVeskInputEditor::RefreshCurrentMemberAlternatives();
  SortMembers();
  SelectMarkInList(currentMember());
}

void TFrameDodeDizuInputEditor::SetMarkName(bool asCommand, const QString& name) {
  TFrameVeskInputEditor::SetMarkName(asCommand, name);
  DrawResults();
}

void TFrameDodeDizuInputEditor::DoAfterDeleteMember() {
  TFrameVeskInputEditor::DoAfterDeleteMember();
  RefreshDrawings();
}

void TFrameDodeDizuInputEditor::CreateAlternativeMember(VeskMemberClass* source, MemberTypeSet memberType) {
  TFrameVeskInputEditor::CreateAlternativeMember(source, memberType);
  if (DodeDizuMemberClass* m = currentFootMember()) {
    auto* job = dynamic_cast<VeskModelClass*>(jobModel());
    m->UpdateReactionData(job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr);
  }
}

void TFrameDodeDizuInputEditor::RefreshAfterLibraryEdit() {
  TFrameVeskInputEditor::RefreshAfterLibraryEdit();
  RefreshDrawings();
}
