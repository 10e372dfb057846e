// The slab editor's mark list and tree: building them, choosing a mark (one
// undoable step), the status icons and the mark hint.
#include "VeskColor.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskMarkStateHint.h"
#include "VeskSystemData.h"
#include "VeskUndoRedoEditType.h"
#include "ZudoVevezoInputEditor.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"

namespace {
constexpr int kSlabMarkRole = Qt::UserRole;

VeskMemberClass* SlabMarkOf(const QVariant& data) { return static_cast<VeskMemberClass*>(data.value<void*>()); }
}  // namespace

QString TFrameZudoVevezoInputEditor::MarksCountText() const {
  const int count = moduleModel() ? moduleModel()->numberOfMembers() : 0;
  return QString::number(count) +
         (count == 1 ? QStringLiteral(" Mark In Current Job") : QStringLiteral(" Marks In Current Job"));
}

VeskMemberClass* TFrameZudoVevezoInputEditor::selectedMember() const {
  if (treeShown()) {
    const QTreeWidgetItem* item = tvAvaliableMarks->currentItem();
    return item && item->isSelected() ? SlabMarkOf(item->data(0, kSlabMarkRole)) : nullptr;
  }
  const QListWidgetItem* item = lvAvaliableMarks->currentItem();
  return item && item->isSelected() ? SlabMarkOf(item->data(kSlabMarkRole)) : nullptr;
}

void TFrameZudoVevezoInputEditor::FillViews() {
  VeskCommonBaseModelClass* model = moduleModel();
  NumMarksLabel->setText(MarksCountText());
  if (model) {
    const QTreeWidgetItem* top = tvAvaliableMarks->topLevelItemCount() > 0 ? tvAvaliableMarks->topLevelItem(0) : nullptr;
    model->setTopMarkName(top ? top->text(0) : QString());
  }
  tvAvaliableMarks->clear();
  lvAvaliableMarks->clear();
  if (!model) return;
  QHash<const VeskMemberClass*, QTreeWidgetItem*> roots;
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    VeskMemberClass* mark = model->GetMember(i);
    if (mark->memberType() != mt_Didudi) continue;
    auto* node = new QTreeWidgetItem(tvAvaliableMarks, QStringList(mark->markName()));
    node->setData(0, kSlabMarkRole, QVariant::fromValue<void*>(mark));
    roots.insert(mark, node);
  }
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    VeskMemberClass* mark = model->GetMember(i);
    if (mark->memberType() == mt_Didudi) continue;
    if (QTreeWidgetItem* root = roots.value(mark->sourceMember())) {
      auto* leaf = new QTreeWidgetItem(root, QStringList(mark->markName()));
      leaf->setData(0, kSlabMarkRole, QVariant::fromValue<void*>(mark));
    }
  }
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    VeskMemberClass* mark = model->GetMember(i);
    auto* item = new QListWidgetItem(mark->markName(), lvAvaliableMarks);
    item->setData(kSlabMarkRole, QVariant::fromValue<void*>(mark));
  }
}

void TFrameZudoVevezoInputEditor::UpdateMarkListIcons() {
  VeskMemberClass* current = currentMember();
  const auto colourOf = [current](VeskMemberClass* mark) { return mark == current ? QBrush(Qt::red) : QBrush(); };
  for (QTreeWidgetItemIterator it(tvAvaliableMarks); *it; ++it)
    if (VeskMemberClass* mark = SlabMarkOf((*it)->data(0, kSlabMarkRole))) {
      (*it)->setIcon(0, MarkStateIcon(mark->GetStateIndex(current, (*it)->isExpanded())));
      (*it)->setForeground(0, colourOf(mark));
    }
  for (int i = 0; i < lvAvaliableMarks->count(); ++i) {
    QListWidgetItem* item = lvAvaliableMarks->item(i);
    if (VeskMemberClass* mark = SlabMarkOf(item->data(kSlabMarkRole))) {
      item->setIcon(MarkStateIcon(mark->GetStateIndex(current, false)));
      item->setForeground(colourOf(mark));
    }
  }
  tvAvaliableMarks->viewport()->update();
}

void TFrameZudoVevezoInputEditor::RefreshMarkHint() {
  VeskMemberClass* mark = selectedMember();
  if (!mark) {
    p_MarkHint.clear();
  } else {
    bool expanded = false;
    if (treeShown())
      if (const QTreeWidgetItem* item = tvAvaliableMarks->currentItem()) expanded = item->isExpanded();
    p_MarkHint = mark->markName() + QStringLiteral(", ") + mark->description() +
                 MarkStateHintText(*mark, currentMember(), expanded);
  }
  setToolTip(p_MarkHint);
  lvAvaliableMarks->setToolTip(p_MarkHint);
  tvAvaliableMarks->setToolTip(p_MarkHint);
}

void TFrameZudoVevezoInputEditor::ApplyMarkSelection() {
  VeskMemberClass* chosen = selectedMember();
  ZudoVevezoModelClass* model = slabModel();
  if (!chosen || !model || chosen == currentMember()) {
    RefreshMarkHint();
    return;
  }
  auto* command = undoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(jobModel(), uret_SelectMember), undoLimit());
  command->SetUndoValue(jobModel());
  model->setCurrentMember(chosen);
  command->SetRedoValue(jobModel());
  ShowCurrentMember(0);
  RefreshMarkHint();
}

void TFrameZudoVevezoInputEditor::RefreshOnSystemOptionsChanged() {
  const bool tree = treeShown();
  tvAvaliableMarks->setVisible(tree);
  lvAvaliableMarks->setVisible(!tree);
}

void TFrameZudoVevezoInputEditor::RefreshOnUserColorsChanged() {
  TFrameVeskInputEditor::RefreshOnUserColorsChanged();
  ColourMarkViews();
}

void TFrameZudoVevezoInputEditor::SetMarkName(bool asCommand, const QString& name) {
  TFrameVeskInputEditor::SetMarkName(asCommand, name);
  DrawResultsBitmap();
}
