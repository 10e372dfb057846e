// The slab editor's mark list and tree: building them, choosing a mark (one
// undoable step), the status icons and the mark hint.
#include "VeskColor.h"
#include "VeskSystemData.h"
#include "VeskUndoRedoEditType.h"
#include "ZudoVevezoInputEditor.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"

namespace {
// The role the module editor base reads the marks of the views by.
constexpr int kSlabMarkRole = Qt::UserRole;
}  // namespace

VeskMemberClass* TFrameZudoVevezoInputEditor::selectedMember() const { return SelectedListedMark(); }

// Refills the tree and the flat list from the model, in an order that matters. The name of the
// tree's top mark goes to the model before the clear, because clearing deletes the items it is
// read from; an empty tree hands over an empty name. Without a model both views end up empty.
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
  // The tree takes two passes so that a mark may stand before its source in the model: all
  // mt_Didudi marks become roots first, then the others are hung below them. With S2 sourced from
  // S1, the tree shows S2 under S1 even if S2 comes first. A mark whose source is no root gets no
  // node here, yet still appears in the list.
  QHash<const VeskMemberClass*, QTreeWidgetItem*> roots;
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    VeskMemberClass* mark = model->GetMember(i);
    if (mark->memberType() != mt_Didudi) continue;
    auto* node = new QTreeWidgetItem(tvAvaliableMarks, QStringList(mark->markName()));
    // The item holds a bare pointer and owns nothing, so the views must be refilled when marks are
    // removed.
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

void TFrameZudoVevezoInputEditor::UpdateMarkListIcons() { ShowMarkStateIcons(); }

void TFrameZudoVevezoInputEditor::RefreshMarkHint() { ShowMarkHint(); }

// The hint is refreshed after the choice, so it describes the newly chosen mark.
void TFrameZudoVevezoInputEditor::ApplyMarkSelection() {
  ChooseMarkAsCommand(selectedMember());
  RefreshMarkHint();
}

// One flag drives both views, so exactly one of them is set visible.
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
