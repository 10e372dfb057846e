/*
 * Lets the user gather the pictures of a module's default member models into the database folder,
 * one model group at a time. Opening the dialog takes an undo snapshot, works out the folder and
 * flattens the group tree into the combo box. From then on FillList rebuilds the grid from the
 * chosen group, with p_Listed holding the model behind each row. Ticks are kept in the models
 * themselves, so sorting, selecting and saving change the models and then refill. p_Filling marks
 * the times when the code, not the user, changes the controls. OK writes the collection before the
 * base form may close.
 */
#include "VeskMemberModelsBitmapsEditor.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCommonModelCollection.h"
#include "VeskEditorsCommand.h"
#include "VeskJobModelServices.h"
#include "VeskMemberModelPictures.h"
#include "VeskMessageDialogs.h"
#include "VeskSavingInProgress.h"
#include "VeskSystemData.h"

namespace {
enum PictureColumn { pc_Number, pc_Tick, pc_Name, pc_Picture, pc_Count };

}  // namespace

bool SaveMemberModelsWithProgress(QWidget* owner, VeskCommonModelCollectionClass* collection,
                                  VeskSystemDataClass* settings) {
  // The handler is registered on each call, before SaveWithProgress asks for the same kind. Its
  // first function decides from the modified flag whether there is anything to write; the second
  // does the writing.
  RegisterVeskSaveHandler(
      svk_MemberModels,
      {[](VeskObjectClass* o) { return o && o->modified(); },
       [](VeskObjectClass* o, VeskSystemDataClass* s, VeskProgressClass* progress) {
         auto* c = dynamic_cast<VeskCommonModelCollectionClass*>(o);
         if (!c || !s) return;
         const IVeskJobModelServices* job = FindJobModel(c);
         // Without a job model the Australian code is used, the same fallback InitialiseControls
         // uses for the folder of the pictures.
         const MaterialCodeTypeSet code = job ? job->materialCodeType() : mct_Australia;
         // The country's folder may not be there yet.
         QDir().mkpath(DefaultModelsFolder(s->applicationName(), s->dataBaseSystemPath(), code));
         c->SaveCollection(s->dataBaseSystemPath(), code, progress);
       }});
  try {
    // A std::exception thrown on the way ends in the message below and a false result; an
    // exception of another type passes on to the caller.
    SaveWithProgress(owner, collection, settings, false, svk_MemberModels);
  } catch (const std::exception& e) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(settings);
    ShowMessageDialog(owner, &dimmer,
                      QStringLiteral("The default models could not be saved: %1").arg(QString::fromUtf8(e.what())));
    return false;
  }
  return true;
}

TFormVeskMemberModelsBitmapsEditor::TFormVeskMemberModelsBitmapsEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskMemberModelsBitmapsEditor"));
  setWindowTitle(QStringLiteral("Default models bitmap editor"));
  auto* layout = new QVBoxLayout(PanelMain);
  layout->addWidget(new QLabel(QStringLiteral("Model groups"), PanelMain));
  tcbModelGroup = new QComboBox(PanelMain);
  layout->addWidget(tcbModelGroup);
  layout->addWidget(new QLabel(QStringLiteral("Model list"), PanelMain));
  StringGrid = new QTableWidget(0, pc_Count, PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->setHorizontalHeaderLabels({QString(), QString(), QStringLiteral("Model name"), QStringLiteral("Model bitmap")});
  StringGrid->verticalHeader()->hide();
  StringGrid->setColumnWidth(pc_Number, 20);
  StringGrid->setColumnWidth(pc_Tick, 20);
  StringGrid->setColumnWidth(pc_Name, 160);
  StringGrid->horizontalHeader()->setSectionResizeMode(pc_Picture, QHeaderView::Stretch);
  layout->addWidget(StringGrid, 1);
  auto* buttons = new QHBoxLayout;
  btnSave = new QPushButton(QStringLiteral("Save"), PanelMain);
  btnSelectAll = new QPushButton(QStringLiteral("Select all"), PanelMain);
  btnUnselectAll = new QPushButton(QStringLiteral("Unselect all"), PanelMain);
  btnSortAsc = new QPushButton(QStringLiteral("Sort"), PanelMain);
  btnSortAsc->setToolTip(QStringLiteral("Sort ascending"));
  btnSortDes = new QPushButton(QStringLiteral("Sort"), PanelMain);
  btnSortDes->setToolTip(QStringLiteral("Sort descending"));
  for (QPushButton* b : {btnSave, btnSelectAll, btnUnselectAll, btnSortAsc, btnSortDes}) buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(btnSave, &QPushButton::clicked, this, &TFormVeskMemberModelsBitmapsEditor::ActionSaveExecute);
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { SelectAll(true); });
  connect(btnUnselectAll, &QPushButton::clicked, this, [this] { SelectAll(false); });
  connect(btnSortAsc, &QPushButton::clicked, this, [this] { ActionSortExecute(0); });
  connect(btnSortDes, &QPushButton::clicked, this, [this] { ActionSortExecute(1); });
  // Choosing another group clears its ticks, and the second FillList redraws the boxes from the
  // cleared models. Filling the combo box fires this signal too, which p_Filling holds off.
  connect(tcbModelGroup, &QComboBox::currentIndexChanged, this, [this] {
    if (p_Filling) return;
    FillList();
    if (VeskMemberModelGroupClass* group = currentGroup()) group->SetSelectedState(false);
    FillList();
  });
  connect(StringGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    // An empty list still shows one blank row, so a row number can lie beyond p_Listed; without
    // the check it would index past the end.
    if (p_Filling || item->column() != pc_Tick || item->row() >= p_Listed.size()) return;
    p_Listed[item->row()]->setSelected(item->checkState() == Qt::Checked);
    UpdateButtons();
  });
  resize(640, 420);
}

// Runs before InitialiseControls when the dialog is set up through InitialiseData, so p_Collection
// is ready when the groups are filled. It stays null when no module is in use.
void TFormVeskMemberModelsBitmapsEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  VeskCommonBaseModelClass* module = CurrentModuleModel(model);
  p_Collection = module ? module->commonModelCollection() : nullptr;
}

void TFormVeskMemberModelsBitmapsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (auto* model = dynamic_cast<VeskObjectClass*>(veskModel())) {
    // The base has just cleared the undo list, so the snapshot has to follow it. The controller
    // takes over the command and hands back a pointer, through which the undo value is read before
    // the user can change anything.
    auto* command = undoController().DoCommand(std::make_unique<VeskEditorsCommand>(model, urest_CommonDataCollection),
                                               undoLimit());
    command->SetUndoValue(model);
  }
  const IVeskJobModelServices* job = dynamic_cast<IVeskJobModelServices*>(veskModel());
  if (veskSystemData())
    p_Folder = DefaultModelsFolder(veskSystemData()->applicationName(), veskSystemData()->dataBaseSystemPath(),
                                   job ? job->materialCodeType() : mct_Australia);
  p_Filling = true;
  tcbModelGroup->clear();
  p_Groups.clear();
  if (p_Collection)
    for (int i = 1; i <= p_Collection->numberOfModelGroups(); ++i) FillGroups(p_Collection->GetModelGroup(i), 0);
  // With no groups the index is -1, currentGroup gives null and FillList shows the blank row.
  tcbModelGroup->setCurrentIndex(p_Groups.isEmpty() ? -1 : 0);
  p_Filling = false;
  FillList();
}

// Adds a group, then its subgroups below it, depth first. The combo box and p_Groups grow
// together, so one index serves both; an item added to only one of them would shift the rest. A
// group two levels down is indented by 2 * 3 = 6 spaces. The model counts its groups from 1.
void TFormVeskMemberModelsBitmapsEditor::FillGroups(VeskMemberModelGroupClass* group, int depth) {
  tcbModelGroup->addItem(QString(depth * 3, u' ') + group->name());
  p_Groups << group;
  for (int i = 1; i <= group->numberOfMemberModelGroups(); ++i) FillGroups(group->GetMemberModelGroup(i), depth + 1);
}

VeskMemberModelGroupClass* TFormVeskMemberModelsBitmapsEditor::currentGroup() const {
  const int i = tcbModelGroup->currentIndex();
  return i >= 0 && i < p_Groups.size() ? p_Groups[i] : nullptr;
}

// Grid row r stands for p_Listed[r], so both are rebuilt together. Call it after anything that
// alters the order, the ticks or the pictures of the models.
void TFormVeskMemberModelsBitmapsEditor::FillList() {
  p_Filling = true;
  VeskMemberModelGroupClass* group = currentGroup();
  p_Listed = group ? ListedPictureModels(*group, p_Folder) : QList<VeskMemberModelClass*>();
  StringGrid->clearContents();
  // Seven models give seven rows, none gives one row without items.
  StringGrid->setRowCount(std::max<int>(p_Listed.size(), 1));
  for (int row = 0; row < p_Listed.size(); ++row) {
    VeskMemberModelClass* model = p_Listed[row];
    StringGrid->setItem(row, pc_Number, new QTableWidgetItem(QString::number(row + 1)));
    auto* tick = new QTableWidgetItem;
    // Neither editable nor selectable: the box can only be ticked, and the itemChanged handler
    // passes the tick on to the model.
    tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    tick->setCheckState(model->selected() ? Qt::Checked : Qt::Unchecked);
    StringGrid->setItem(row, pc_Tick, tick);
    for (auto [column, text] : {std::pair{int(pc_Name), model->name()}, std::pair{int(pc_Picture), model->memberBitmap()}}) {
      auto* item = new QTableWidgetItem(text);
      // Leaving out ItemIsEditable makes the name and the picture read-only; the tooltip gives the
      // full text where the column cuts it off.
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      item->setToolTip(text);
      StringGrid->setItem(row, column, item);
    }
  }
  p_Filling = false;
  UpdateButtons();
}

void TFormVeskMemberModelsBitmapsEditor::UpdateButtons() {
  VeskMemberModelGroupClass* group = currentGroup();
  // The count comes from the group, not from the grid, so a tick has to be stored in its model
  // before this runs.
  btnSave->setEnabled(group && group->numberOfSelectedMemberModels() > 0);
  btnSelectAll->setEnabled(!p_Listed.isEmpty());
  btnUnselectAll->setEnabled(!p_Listed.isEmpty());
  btnSortAsc->setEnabled(p_Listed.size() > 1);
  btnSortDes->setEnabled(p_Listed.size() > 1);
}

void TFormVeskMemberModelsBitmapsEditor::ActionSortExecute(int key) {
  VeskMemberModelGroupClass* group = currentGroup();
  if (!group) return;
  if (VeskSystemDataClass* s = veskSystemData()) s->systemData.DisplayMemberModelInOrder = key;
  // Sorting changes the group's own order; p_Listed still has the old one until FillList reads it
  // again.
  group->SortMemberModels(key);
  FillList();
}

void TFormVeskMemberModelsBitmapsEditor::SelectAll(bool state) {
  // Only the listed models are changed; others in the group keep their state. The refill then
  // shows the ticks and updates the Save button.
  for (VeskMemberModelClass* model : p_Listed) model->setSelected(state);
  FillList();
}

void TFormVeskMemberModelsBitmapsEditor::ActionSaveExecute() {
  VeskMemberModelGroupClass* group = currentGroup();
  if (!group) return;
  // The collection is marked as modified only when at least one picture was saved. That flag is
  // what the save handler tests on OK.
  if (SaveSelectedPictures(*group, p_Folder) > 0 && p_Collection) p_Collection->SetModified();
  FillList();
}

void TFormVeskMemberModelsBitmapsEditor::ActionOKExecute() {
  // A failed save returns before the base can accept, so the dialog stays open and Cancel can
  // still undo. Without a collection there is nothing to write and OK goes straight on.
  if (p_Collection && !SaveMemberModelsWithProgress(this, p_Collection, veskSystemData())) return;
  TFormVeskBaseEditor::ActionOKExecute();
}
