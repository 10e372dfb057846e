/*
 * Edits the tree of model groups directly in the collection: adding, copying, deleting, sorting,
 * renaming and spell checking. InitialiseControls registers an undo command before the first
 * change, and OK writes the collection. The grid is a view that is thrown away and rebuilt by
 * RefillGroupGrid after each change, with every row carrying its group's pointer. Selection is
 * therefore passed on as a group, not as a row, and p_Filling keeps the rebuild from being taken
 * for typing by the user.
 */
#include "VeskMemberModelGroupEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskCommonBaseModel.h"
#include "VeskCommonModelCollection.h"
#include "VeskEditorsCommand.h"
#include "VeskJobModelServices.h"
#include "VeskMarkNames.h"
#include "VeskMemberModelsBitmapsEditor.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

namespace {
// The group's pointer is kept in column 0 under this role, apart from the number shown there. Rows
// do not own their groups.
constexpr int kGroupRole = Qt::UserRole + 1;
const QString kBaseName = QStringLiteral("Model group");
}  // namespace

// Builds the grid and buttons and connects them. The actions exist before the grid's signals are
// connected, because UpdateActions, which those signals call, uses all of them.
TFormVeskMemberModelGroupEditor::TFormVeskMemberModelGroupEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskMemberModelGroupEditor"));
  setWindowTitle(QStringLiteral("Member model group editor"));
  helpKeyword = QStringLiteral("CS_Member_Models");
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new QTreeWidget(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->setColumnCount(2);
  StringGrid->setHeaderLabels({QString(), QStringLiteral("Model group name")});
  StringGrid->header()->setDefaultAlignment(Qt::AlignCenter);
  StringGrid->header()->setStretchLastSection(true);
  // A name can be edited by double click, by the platform's edit key or by simply typing; a single
  // click just selects the row.
  StringGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
  layout->addWidget(StringGrid, 1);
  auto* buttons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnAdd->setToolTip(QStringLiteral("Add new model"));
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnCopy->setToolTip(QStringLiteral("Copy current model"));
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnDelete->setToolTip(QStringLiteral("Delete current model"));
  btnSortAsc = new QPushButton(QStringLiteral("Sort"), PanelMain);
  btnSortAsc->setToolTip(QStringLiteral("Sort ascending"));
  btnSortDes = new QPushButton(QStringLiteral("Sort"), PanelMain);
  btnSortDes->setToolTip(QStringLiteral("Sort descending"));
  btnFullCollapse = new QPushButton(QStringLiteral("-"), PanelMain);
  btnFullCollapse->setToolTip(QStringLiteral("Full collapse"));
  btnFullExpand = new QPushButton(QStringLiteral("+"), PanelMain);
  btnFullExpand->setToolTip(QStringLiteral("Full expand"));
  btnSpellCheck = new QPushButton(QStringLiteral("Spelling"), PanelMain);
  btnSpellCheck->setToolTip(QStringLiteral("Do spell check"));
  for (QPushButton* b :
       {btnAdd, btnCopy, btnDelete, btnSortAsc, btnSortDes, btnFullCollapse, btnFullExpand, btnSpellCheck})
    buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  auto* menu = new QMenu(this);
  ActionAddOnSameLevel = menu->addAction(QStringLiteral("Add on same level"), this, [this] { AddOnSameLevel(); });
  ActionAddOnLevelBelow = menu->addAction(QStringLiteral("Add on level below"), this, [this] { AddOnLevelBelow(); });
  // The entries are refreshed just before the menu opens at the mouse position, so they match the
  // current selection. popup returns at once; the chosen action runs later from the event loop.
  connect(btnAdd, &QPushButton::clicked, this, [this, menu] {
    UpdateActions();
    menu->popup(QCursor::pos());
  });
  connect(btnCopy, &QPushButton::clicked, this, [this] { CopyGroup(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteGroup(); });
  connect(btnSortAsc, &QPushButton::clicked, this, [this] { SortGroups(0); });
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheckNames(true); });
  connect(btnSortDes, &QPushButton::clicked, this, [this] { SortGroups(1); });
  connect(btnFullCollapse, &QPushButton::clicked, this, [this] {
    StringGrid->collapseAll();
    StringGrid->setFocus();
  });
  connect(btnFullExpand, &QPushButton::clicked, this, [this] {
    StringGrid->expandAll();
    StringGrid->setFocus();
  });
  connect(StringGrid, &QTreeWidget::currentItemChanged, this, [this] { UpdateActions(); });
  connect(StringGrid, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    // Rows being filled also raise itemChanged, and without p_Filling each rebuild would queue
    // renames. Column 0 holds the running number, which names nothing.
    if (p_Filling || column != 1) return;
    auto* group = static_cast<VeskMemberModelGroupClass*>(item->data(0, kGroupRole).value<void*>());
    if (!group) return;
    // The text is copied now, because the item may have been deleted by a refill before the queued
    // call runs.
    const QString text = item->text(1);
    // Refill after the edit has ended: the item belongs to the view until then.
    QMetaObject::invokeMethod(
        this,
        [this, group, text] {
          // Only a group still listed: the tree may have been refilled, or
          // the collection put back, meanwhile.
          if (ItemOf(group)) RenameGroup(group, text);
        },
        Qt::QueuedConnection);
  });
  resize(420, 460);
}

// Must come before InitialiseControls, which records the undo state and fills the grid from
// p_Collection. With no module the collection is null and the grid stays empty.
void TFormVeskMemberModelGroupEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  VeskCommonBaseModelClass* module = CurrentModuleModel(model);
  p_Collection = module ? module->commonModelCollection() : nullptr;
}

void TFormVeskMemberModelGroupEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (auto* model = dynamic_cast<VeskObjectClass*>(veskModel()); model && p_Collection) {
    // The undo value is taken before the groups are sorted below, so that the order they had on
    // opening belongs to the recorded state. The controller owns the command, and the returned
    // pointer is used just to set its value.
    auto* command = undoController().DoCommand(
        std::make_unique<VeskEditorsCommand>(model, urest_CommonModelCollection), undoLimit());
    command->SetUndoValue(model);
  }
  // The dialog opens with the groups in ascending order, index 0. This reorders the collection
  // itself, not merely the rows shown.
  if (p_Collection) p_Collection->SortModelGroups(0);
  RefillGroupGrid(nullptr);
}

// Adds a group's row and then, by recursion, the rows below it. number is shared by reference
// through the whole fill, so numbering runs on across levels: A with a subgroup B, followed by C,
// gives 1, 2 and 3.
void TFormVeskMemberModelGroupEditor::AddGroupRow(QTreeWidgetItem* parent, VeskMemberModelGroupClass* group,
                                                  int& number) {
  // A null parent puts the row at the top level of the grid.
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(StringGrid);
  item->setText(0, QString::number(++number));
  item->setText(1, group->name());
  item->setToolTip(1, group->name());
  item->setData(0, kGroupRole, QVariant::fromValue(static_cast<void*>(group)));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
  item->setExpanded(true);
  for (int i = 1; i <= group->numberOfMemberModelGroups(); ++i) AddGroupRow(item, group->GetMemberModelGroup(i), number);
}

// Rebuilds all rows and selects the given group, or the first row if it is null or not listed. All
// item pointers held before the call are invalid afterwards; the group pointers are not affected.
void TFormVeskMemberModelGroupEditor::RefillGroupGrid(VeskMemberModelGroupClass* select) {
  p_Filling = true;
  StringGrid->clear();
  int number = 0;
  if (p_Collection)
    for (int i = 1; i <= p_Collection->numberOfModelGroups(); ++i)
      AddGroupRow(nullptr, p_Collection->GetModelGroup(i), number);
  StringGrid->expandAll();
  const int depth = p_Collection ? p_Collection->downLevel() : 0;
  // Deeper trees need room for the indentation in front of the number. With 3 levels and an
  // indentation of 20 the width is 15 * 3 + 30 + 20 * 3 = 135; with depth 0 it is 30.
  StringGrid->setColumnWidth(0, 15 * depth + 30 + StringGrid->indentation() * depth);
  QTreeWidgetItem* item = ItemOf(select);
  // In an empty grid topLevelItem(0) is null, and setting that leaves no current row.
  if (!item) item = StringGrid->topLevelItem(0);
  StringGrid->setCurrentItem(item);
  p_Filling = false;
  // Called explicitly because an empty grid that stays empty changes no current item and so sends
  // no signal.
  UpdateActions();
}

// Finds a group's row by walking the whole tree and comparing addresses. The group itself is not
// read, so a queued rename can ask about a pointer whose object may be gone.
QTreeWidgetItem* TFormVeskMemberModelGroupEditor::ItemOf(const VeskMemberModelGroupClass* group) const {
  if (!group) return nullptr;
  for (QTreeWidgetItemIterator it(StringGrid); *it; ++it)
    if ((*it)->data(0, kGroupRole).value<void*>() == group) return *it;
  return nullptr;
}

VeskMemberModelGroupClass* TFormVeskMemberModelGroupEditor::selectedGroup() const {
  QTreeWidgetItem* item = StringGrid->currentItem();
  return item ? static_cast<VeskMemberModelGroupClass*>(item->data(0, kGroupRole).value<void*>()) : nullptr;
}

void TFormVeskMemberModelGroupEditor::SelectGroup(VeskMemberModelGroupClass* group) {
  if (QTreeWidgetItem* item = ItemOf(group)) StringGrid->setCurrentItem(item);
}

// Null means a top-level group, whose parent is not a group, but also that no group was given.
// Callers then work on the collection instead of a parent group.
VeskMemberModelGroupClass* TFormVeskMemberModelGroupEditor::ParentGroupOf(const VeskMemberModelGroupClass* group) {
  return group ? dynamic_cast<VeskMemberModelGroupClass*>(group->parent()) : nullptr;
}

VeskMemberModelGroupClass* TFormVeskMemberModelGroupEditor::CreateGroupBelow() {
  VeskMemberModelGroupClass* group = selectedGroup();
  return group ? group->CreateAndAddMemberModelGroup() : nullptr;
}

// Answers null for a top-level group, as there is no parent group to add to; AddOnSameLevel and
// CopyGroup handle that level through the collection.
VeskMemberModelGroupClass* TFormVeskMemberModelGroupEditor::CreateGroupBeside() {
  VeskMemberModelGroupClass* parent = ParentGroupOf(selectedGroup());
  return parent ? parent->CreateAndAddMemberModelGroup() : nullptr;
}

// Adding on the same level needs no selection, otherwise an empty collection could never get its
// first group. Adding below, copying and deleting work on a selected group. The counts for sorting
// and spelling are those of the top-level groups.
void TFormVeskMemberModelGroupEditor::UpdateActions() {
  const bool selected = selectedGroup() != nullptr;
  ActionAddOnSameLevel->setEnabled(p_Collection != nullptr);
  ActionAddOnLevelBelow->setEnabled(selected);
  btnCopy->setEnabled(selected);
  btnDelete->setEnabled(selected);
  const bool sortable = p_Collection && p_Collection->numberOfModelGroups() > 1;
  btnSortAsc->setEnabled(sortable);
  btnSpellCheck->setEnabled(p_Collection && p_Collection->numberOfModelGroups() > 0);
  btnSortDes->setEnabled(sortable);
}

void TFormVeskMemberModelGroupEditor::AddOnSameLevel() {
  if (!p_Collection) return;
  VeskMemberModelGroupClass* parent = ParentGroupOf(selectedGroup());
  VeskMemberModelGroupClass* group = nullptr;
  // Reached for a selected top-level group and also with nothing selected; both add at the top
  // level.
  if (!parent) {
    const QString name = p_Collection->GetNextModelGroupName(kBaseName);
    group = p_Collection->CreateAndAddModelGroup();
    group->setName(name);
  } else {
    // The free name is asked for before the group is created, so the new, still unnamed group
    // plays no part in finding it.
    const QString name = parent->GetNextMemberModelGroupName(kBaseName);
    group = CreateGroupBeside();
    if (group) group->setName(name);
  }
  p_Collection->SetModified();
  RefillGroupGrid(group);
}

// The new group goes inside the selected one, so its name has to be free among that group's
// subgroups, not on the selected group's own level.
void TFormVeskMemberModelGroupEditor::AddOnLevelBelow() {
  VeskMemberModelGroupClass* selected = selectedGroup();
  if (!selected || !p_Collection) return;
  const QString name = selected->GetNextMemberModelGroupName(kBaseName);
  VeskMemberModelGroupClass* group = CreateGroupBelow();
  if (group) group->setName(name);
  p_Collection->SetModified();
  // If no group was created, null is passed and the first row becomes the current one.
  RefillGroupGrid(group);
}

void TFormVeskMemberModelGroupEditor::CopyGroup() {
  VeskMemberModelGroupClass* selected = selectedGroup();
  if (!selected || !p_Collection) return;
  VeskMemberModelGroupClass* parent = ParentGroupOf(selected);
  VeskMemberModelGroupClass* copy = parent ? CreateGroupBeside() : p_Collection->CreateAndAddModelGroup();
  if (!copy) return;
  // The properties are pasted before the copy is named, so the name set below is the one that
  // stays.
  selected->PastePropertiesTo(copy, true);
  // The first free name of the copied name followed by 1, 2 ... on its level.
  const QString base = selected->name();
  // The number is appended to the full name: copying "Beam" gives "Beam1", or "Beam2" if that is
  // taken, and copying "Beam1" gives "Beam11". The loop ends because a level has finitely many
  // names.
  for (int n = 1;; ++n) {
    const QString name = base + QString::number(n);
    const bool taken = parent ? parent->MemberModelGroupNameAlreadyExists(name, copy)
                              : p_Collection->ModelGroupNameAlreadyExists(name, copy);
    if (!taken) {
      copy->setName(name);
      break;
    }
  }
  p_Collection->SetModified();
  RefillGroupGrid(copy);
}

// Removes the group from whichever holds it, its parent group or the collection. After that the
// pointer must not be used, which is why the refill gets null and selects the first row.
void TFormVeskMemberModelGroupEditor::DeleteGroup() {
  VeskMemberModelGroupClass* selected = selectedGroup();
  if (!selected || !p_Collection) return;
  const VeskSystemDataClass* s = veskSystemData();
  // The question is asked when the system data is present and asks for it; otherwise the group is
  // deleted at once.
  if (s && s->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    if (MessageDialogDimmed(this, &dimmer, ConfirmDeleteQuestion(QStringLiteral("the selected model group?")),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
      return;
  }
  if (VeskMemberModelGroupClass* parent = ParentGroupOf(selected))
    parent->RemoveMemberModelGroup(selected);
  else
    p_Collection->RemoveModelGroup(selected);
  p_Collection->SetModified();
  RefillGroupGrid(nullptr);
}

// Index 0 sorts ascending and 1 descending, as the two buttons pass them. The selection is kept as
// a group pointer, since its row number may change.
void TFormVeskMemberModelGroupEditor::SortGroups(int index) {
  if (!p_Collection) return;
  VeskMemberModelGroupClass* selected = selectedGroup();
  p_Collection->SortModelGroups(index);
  p_Collection->SetModified();
  RefillGroupGrid(selected);
}

// Stores a typed name if it is acceptable and answers whether it was. The name must be free on the
// group's own level: among its parent's subgroups, or among the top-level groups.
bool TFormVeskMemberModelGroupEditor::RenameGroup(VeskMemberModelGroupClass* group, const QString& text) {
  if (!group || !p_Collection) return false;
  const QString name = text.trimmed();
  QString error;
  if (name.isEmpty()) {
    error = QStringLiteral("No name has been entered.");
  } else {
    VeskMemberModelGroupClass* parent = ParentGroupOf(group);
    const bool taken = parent ? parent->MemberModelGroupNameAlreadyExists(name, group)
                              : p_Collection->ModelGroupNameAlreadyExists(name, group);
    if (taken) error = QStringLiteral("The name '%1' already exists.").arg(name);
  }
  // Typing " Walls " for a group called "Walls" trims to the same name, so nothing is stored and
  // the collection is not marked as changed.
  if (error.isEmpty() && name != group->name()) {
    group->setName(name);
    p_Collection->SetModified();
  }
  // Refilled on refusal too: the cell already shows the typed text, and the refill puts the stored
  // name back before the message appears.
  RefillGroupGrid(group);
  if (error.isEmpty()) return true;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  ShowMessageDialog(this, &dimmer, error, helpKeyword);
  return false;
}

// Lists the groups in the order of the rows, each parent before its subgroups, so index i belongs
// to the row numbered i + 1.
QList<VeskMemberModelGroupClass*> TFormVeskMemberModelGroupEditor::GroupsInOrder() const {
  QList<VeskMemberModelGroupClass*> groups;
  for (QTreeWidgetItemIterator it(StringGrid); *it; ++it)
    groups << static_cast<VeskMemberModelGroupClass*>((*it)->data(0, kGroupRole).value<void*>());
  return groups;
}

// Checks all names in one run. groups and names share their indexes, by which the checker's
// callback selects the word's row and the results find their way back to the groups.
void TFormVeskMemberModelGroupEditor::SpellCheckNames(bool explicitCheck) {
  const QList<VeskMemberModelGroupClass*> groups = GroupsInOrder();
  QStringList names;
  for (VeskMemberModelGroupClass* g : groups) names << g->name();
  const QStringList checked = SpellCheckTexts(this, names, explicitCheck, [this, &groups](int i) {
    if (i >= 0 && i < groups.size()) SelectGroup(groups[i]);
  });
  // Both limits are tested because a shorter list may come back; groups beyond its end keep their
  // names. The collection needs no null check here, as without one there are no rows and the loop
  // does not run.
  for (int i = 0; i < groups.size() && i < checked.size(); ++i)
    if (checked[i] != groups[i]->name()) {
      groups[i]->setName(checked[i]);
      p_Collection->SetModified();
    }
  RefillGroupGrid(selectedGroup());
}

// Spelling runs first so that corrected names are part of what is saved. If the collection cannot
// be written the dialog stays open, and the caller can therefore take an accepted result for a
// saved collection.
void TFormVeskMemberModelGroupEditor::ActionOKExecute() {
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheckNames(false);
  if (p_Collection && !SaveMemberModelsWithProgress(this, p_Collection, veskSystemData())) return;
  TFormVeskBaseEditor::ActionOKExecute();
}
