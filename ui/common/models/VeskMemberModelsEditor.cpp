#include "VeskMemberModelsEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCommonModelCollection.h"
#include "VeskDetailsPanel.h"
#include "VeskEditorsCommand.h"
#include "VeskFloatingMarkViewer.h"
#include "VeskMarkNames.h"
#include "VeskMember.h"
#include "VeskMemberDetailsViewer.h"
#include "VeskMemberModel.h"
#include "VeskMemberModelsBitmapsEditor.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace {
constexpr int kObjectRole = Qt::UserRole + 1;
constexpr int kIsModelRole = Qt::UserRole + 2;

VeskObjectClass* ObjectOf(const QTreeWidgetItem* node) {
  return node ? static_cast<VeskObjectClass*>(node->data(0, kObjectRole).value<void*>()) : nullptr;
}
bool IsModelNode(const QTreeWidgetItem* node) { return node && node->data(0, kIsModelRole).toBool(); }
}  // namespace

TFormVeskMemberModelsEditor::TFormVeskMemberModelsEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskMemberModelsEditor"));
  setWindowTitle(QStringLiteral("Edit/Delete default models"));
  helpKeyword = QStringLiteral("CC_Changing_Model_Data");
  auto* layout = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  layout->addLayout(left, 1);
  tvMain = new QTreeWidget(PanelMain);
  tvMain->setObjectName(QStringLiteral("tvMain"));
  tvMain->setHeaderHidden(true);
  tvMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvMain->setContextMenuPolicy(Qt::CustomContextMenu);
  left->addWidget(tvMain, 1);
  auto* buttons = new QHBoxLayout;
  btnFullCollapse = new QPushButton(QStringLiteral("-"), PanelMain);
  btnFullCollapse->setToolTip(QStringLiteral("Full collapse"));
  btnFullExpand = new QPushButton(QStringLiteral("+"), PanelMain);
  btnFullExpand->setToolTip(QStringLiteral("Full expand"));
  btnSelectAll = new QPushButton(QStringLiteral("Select all"), PanelMain);
  btnUnselectAll = new QPushButton(QStringLiteral("Unselect all"), PanelMain);
  btnEdit = new QPushButton(QStringLiteral("Edit"), PanelMain);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnViewDetails = new QPushButton(QStringLiteral("Details"), PanelMain);
  btnViewDetails->setCheckable(true);
  for (QPushButton* b : {btnFullCollapse, btnFullExpand, btnSelectAll, btnUnselectAll, btnEdit, btnDelete, btnViewDetails})
    buttons->addWidget(b);
  left->addLayout(buttons);
  PanelNote = new QLabel(QStringLiteral("Note : Selecting a default model will automatically overwrite any data\n"
                                        " already entered for the current mark."),
                         PanelMain);
  left->addWidget(PanelNote);
  chbSaveBitmapToJobDir = new QCheckBox(QStringLiteral("Save bitmap to job directory"), PanelMain);
  left->addWidget(chbSaveBitmapToJobDir);
  auto* right = new QVBoxLayout;
  layout->addLayout(right, 1);
  ieView = new QLabel(PanelMain);
  ieView->setObjectName(QStringLiteral("ieView"));
  ieView->setAlignment(Qt::AlignCenter);
  ieView->setMinimumSize(200, 200);
  right->addWidget(ieView, 1);
  sbFileName = new QStatusBar(PanelMain);
  sbFileName->setSizeGripEnabled(false);
  sbFileNamePanel = new QLabel(sbFileName);
  sbFileName->addWidget(sbFileNamePanel, 1);
  right->addWidget(sbFileName);
  ppmMain = new QMenu(this);
  miShowName = ppmMain->addAction(QStringLiteral("Show default model name"), this, [this] { SetMemberModelTitle(1); });
  miShowNameDescription = ppmMain->addAction(QStringLiteral("Show default model name + description"), this,
                                             [this] { SetMemberModelTitle(2); });
  miShowDescription =
      ppmMain->addAction(QStringLiteral("Show default model description"), this, [this] { SetMemberModelTitle(3); });
  for (QAction* a : {miShowName, miShowNameDescription, miShowDescription}) a->setCheckable(true);
  connect(tvMain, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ppmMain->popup(tvMain->viewport()->mapToGlobal(at)); });
  connect(btnFullCollapse, &QPushButton::clicked, this, [this] {
    tvMain->collapseAll();
    if (tvMain->topLevelItemCount()) tvMain->setCurrentItem(tvMain->topLevelItem(0));
    tvMain->setFocus();
  });
  connect(btnFullExpand, &QPushButton::clicked, this, [this] {
    tvMain->expandAll();
    if (tvMain->topLevelItemCount()) tvMain->setCurrentItem(tvMain->topLevelItem(0));
    tvMain->setFocus();
  });
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { SelectAll(true); });
  connect(btnUnselectAll, &QPushButton::clicked, this, [this] { SelectAll(false); });
  connect(btnEdit, &QPushButton::clicked, this, [this] { ActionEditExecute(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { ActionDeleteExecute(); });
  connect(btnViewDetails, &QPushButton::clicked, this, [this] { ToggleDetailsViewer(); });
  // A click on the check mark toggles it; the view's own toggling is taken
  // back so that the node follows the rules below.
  connect(tvMain, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int) {
    if (p_Filling) return;
    const bool shown = node->checkState(0) == Qt::Checked;
    VeskObjectClass* object = ObjectOf(node);
    if (!object || object->selected() == shown) return;
    // By its object: the tree may be rebuilt before the call comes.
    QMetaObject::invokeMethod(
        this,
        [this, object] {
          if (QTreeWidgetItem* now = NodeOf(object)) ToggleNodeState(now);
        },
        Qt::QueuedConnection);
  });
  connect(tvMain, &QTreeWidget::currentItemChanged, this, [this] {
    if (p_Filling) return;
    ShowModelBitmap();
    RefreshDetailsViewer();
    UpdateActions();
  });
  resize(720, 480);
}

TFormVeskMemberModelsEditor::~TFormVeskMemberModelsEditor() { CloseDetailsViewer(); }

void TFormVeskMemberModelsEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  VeskCommonBaseModelClass* module = CurrentModuleModel(model);
  p_CommonModelCollection = module ? module->commonModelCollection() : nullptr;
}

void TFormVeskMemberModelsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  TakeSnapshot();
  p_VeskMemberModel = nullptr;
  p_DeleteList.clear();
  if (p_CommonModelCollection) p_CommonModelCollection->SetSelectedState(false);
  const bool select = p_EditModeType == fem_Select;
  setWindowTitle(select ? QStringLiteral("Select default models") : QStringLiteral("Edit/Delete default models"));
  PanelNote->setVisible(select);
  chbSaveBitmapToJobDir->setVisible(select);
  for (QPushButton* b : {btnSelectAll, btnUnselectAll, btnEdit, btnDelete}) b->setVisible(!select);
  RefreshModelTree();
}

void TFormVeskMemberModelsEditor::TakeSnapshot() {
  // The default-model library is what this dialog changes, so that is what
  // Cancel puts back.
  undoController().Clear();
  if (auto* model = dynamic_cast<VeskObjectClass*>(veskModel()); model && p_CommonModelCollection) {
    auto* command = undoController().DoCommand(
        std::make_unique<VeskEditorsCommand>(model, urest_CommonModelCollection), undoLimit());
    command->SetUndoValue(model);
  }
}

VeskSystemCommonDataClass* TFormVeskMemberModelsEditor::GetModuleSettings() {
  return veskSystemData() ? FloatingMarkListModule(veskSystemData()) : nullptr;
}

QString TFormVeskMemberModelsEditor::GetDefaultModelFolder() {
  return veskSystemData() ? veskSystemData()->dataBaseSystemPath() : QString();
}

std::unique_ptr<TFormVeskMemberModelEditor> TFormVeskMemberModelsEditor::CreateMemberModelEditor() {
  return std::make_unique<TFormVeskMemberModelEditor>(this);
}

std::unique_ptr<VeskCommonBaseModelClass> TFormVeskMemberModelsEditor::LoadModelFile(VeskMemberModelClass*) {
  return nullptr;
}

QString TFormVeskMemberModelsEditor::NodeText(const VeskMemberModelClass* model) {
  const VeskSystemCommonDataClass* s = GetModuleSettings();
  const int title = s ? s->memberModelTitle() : 1;
  if (title == 1) return model->name();
  if (title == 2) return model->name() + QStringLiteral(", ") + model->description();
  return model->description();
}

void TFormVeskMemberModelsEditor::AddModelGroupNode(QTreeWidgetItem* parent, VeskMemberModelGroupClass* group) {
  const bool select = p_EditModeType == fem_Select;
  if (select && !IncludeModelGroup(group)) return;
  auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvMain);
  node->setText(0, group->name());
  node->setData(0, kObjectRole, QVariant::fromValue(static_cast<void*>(group)));
  node->setFlags(select ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                        : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  for (int i = 1; i <= group->numberOfMemberModels(); ++i) {
    VeskMemberModelClass* model = group->GetMemberModel(i);
    if (select && !IncludeMemberModel(model)) continue;
    auto* child = new QTreeWidgetItem(node);
    child->setText(0, NodeText(model));
    child->setData(0, kObjectRole, QVariant::fromValue(static_cast<void*>(model)));
    child->setData(0, kIsModelRole, true);
    child->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  }
  for (int i = 1; i <= group->numberOfMemberModelGroups(); ++i) AddModelGroupNode(node, group->GetMemberModelGroup(i));
}

void TFormVeskMemberModelsEditor::RefreshModelTree() {
  p_Filling = true;
  p_VeskMemberModel = nullptr;
  if (p_EditModeType == fem_Select && p_CommonModelCollection) p_CommonModelCollection->SetSelectedState(false);
  tvMain->clear();
  if (p_CommonModelCollection)
    for (int i = 1; i <= p_CommonModelCollection->numberOfModelGroups(); ++i)
      AddModelGroupNode(nullptr, p_CommonModelCollection->GetModelGroup(i));
  RefreshStateIcons();
  RestoreTreeState();
  const VeskSystemCommonDataClass* s = GetModuleSettings();
  const int title = s ? s->memberModelTitle() : 1;
  miShowName->setChecked(title == 1);
  miShowNameDescription->setChecked(title == 2);
  miShowDescription->setChecked(title != 1 && title != 2);
  p_Filling = false;
  ShowModelBitmap();
  UpdateActions();
}

void TFormVeskMemberModelsEditor::RefreshStateIcons() {
  const bool filling = p_Filling;
  p_Filling = true;
  for (QTreeWidgetItemIterator it(tvMain); *it; ++it) {
    VeskObjectClass* object = ObjectOf(*it);
    if (!object || !((*it)->flags() & Qt::ItemIsUserCheckable)) continue;
    (*it)->setCheckState(0, object->selected() ? Qt::Checked : Qt::Unchecked);
  }
  p_Filling = filling;
}

void TFormVeskMemberModelsEditor::StoreTreeState() {
  VeskObjectClass* highlighted = highlightedObject();
  p_SelectItemName = highlighted ? highlighted->name() : QString();
  for (QTreeWidgetItemIterator it(tvMain); *it; ++it)
    if (!IsModelNode(*it))
      if (auto* group = dynamic_cast<VeskMemberModelGroupClass*>(ObjectOf(*it))) group->setExpanded((*it)->isExpanded());
  QTreeWidgetItem* top = tvMain->itemAt(0, 0);
  p_TopItemName = top ? top->text(0) : QString();
}

void TFormVeskMemberModelsEditor::RestoreTreeState() {
  QTreeWidgetItem* highlight = nullptr;
  QTreeWidgetItem* top = nullptr;
  for (QTreeWidgetItemIterator it(tvMain); *it; ++it) {
    VeskObjectClass* object = ObjectOf(*it);
    if (!IsModelNode(*it))
      if (auto* group = dynamic_cast<VeskMemberModelGroupClass*>(object)) (*it)->setExpanded(group->expanded());
    if (object && !p_SelectItemName.isEmpty() && VeskSameText(object->name(), p_SelectItemName)) highlight = *it;
    if (!p_TopItemName.isEmpty() && (*it)->text(0) == p_TopItemName) top = *it;
  }
  if (highlight) tvMain->setCurrentItem(highlight);
  if (!top && tvMain->topLevelItemCount()) top = tvMain->topLevelItem(0);
  if (top) tvMain->scrollToItem(top, QAbstractItemView::PositionAtTop);
}

QTreeWidgetItem* TFormVeskMemberModelsEditor::NodeOf(const VeskObjectClass* object) const {
  for (QTreeWidgetItemIterator it(tvMain); *it; ++it)
    if (ObjectOf(*it) == object) return *it;
  return nullptr;
}

void TFormVeskMemberModelsEditor::Highlight(const VeskObjectClass* object) {
  if (QTreeWidgetItem* node = NodeOf(object)) tvMain->setCurrentItem(node);
}

VeskObjectClass* TFormVeskMemberModelsEditor::highlightedObject() const { return ObjectOf(tvMain->currentItem()); }

void TFormVeskMemberModelsEditor::ToggleNodeState(QTreeWidgetItem* node) {
  VeskObjectClass* object = ObjectOf(node);
  if (!object || !(node->flags() & Qt::ItemIsUserCheckable)) return;
  ApplyNodeState(node, !object->selected());
  ShowModelBitmap();
  RefreshDetailsViewer();
  UpdateActions();
}

void TFormVeskMemberModelsEditor::ApplyNodeState(QTreeWidgetItem* node, bool state) {
  VeskObjectClass* object = ObjectOf(node);
  if (!IsModelNode(node)) {
    // A group and everything inside it.
    object->SetSelectedState(state);
    if (!state && p_VeskMemberModel && !p_VeskMemberModel->selected()) p_VeskMemberModel = nullptr;
  } else {
    auto* model = static_cast<VeskMemberModelClass*>(object);
    if (p_EditModeType == fem_Select && p_CommonModelCollection) p_CommonModelCollection->SetSelectedState(false);
    model->setSelected(state);
    p_VeskMemberModel = state ? model : nullptr;
  }
  RefreshStateIcons();
}

void TFormVeskMemberModelsEditor::SelectAll(bool state) {
  if (!p_CommonModelCollection) return;
  p_CommonModelCollection->SetSelectedState(state);
  if (!state) p_VeskMemberModel = nullptr;
  RefreshStateIcons();
  UpdateActions();
}

void TFormVeskMemberModelsEditor::SetMemberModelTitle(int title) {
  if (VeskSystemCommonDataClass* s = GetModuleSettings()) s->setMemberModelTitle(title);
  StoreTreeState();
  RefreshModelTree();
}

void TFormVeskMemberModelsEditor::UpdateActions() {
  const bool model = IsModelNode(tvMain->currentItem());
  const bool any = p_CommonModelCollection && p_CommonModelCollection->totalOfMemberModels() > 0;
  btnEdit->setEnabled(model);
  btnDelete->setEnabled(p_CommonModelCollection && p_CommonModelCollection->numberOfSelectedMemberModels() > 0);
  btnSelectAll->setEnabled(any);
  btnUnselectAll->setEnabled(any);
  btnViewDetails->setEnabled(model || p_ViewMemDetails);
  btnOK->setEnabled(p_EditModeType != fem_Select || p_VeskMemberModel != nullptr);
}

void TFormVeskMemberModelsEditor::ActionDeleteExecute() {
  if (!p_CommonModelCollection || p_CommonModelCollection->numberOfSelectedMemberModels() == 0) return;
  const VeskSystemDataClass* s = veskSystemData();
  if (s && s->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    if (MessageDialogDimmed(this, &dimmer, ConfirmDeleteQuestion(QStringLiteral("the selected model(s)?")),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
      return;
  }
  StoreTreeState();
  p_CommonModelCollection->UpdateDeletedMemberModelsList(p_DeleteList);
  p_CommonModelCollection->RemoveSelectedMemberModels();
  p_CommonModelCollection->SetModified();
  p_VeskMemberModel = nullptr;
  RefreshModelTree();
}

void TFormVeskMemberModelsEditor::ActionEditExecute() {
  auto* model = IsModelNode(tvMain->currentItem()) ? static_cast<VeskMemberModelClass*>(highlightedObject()) : nullptr;
  if (!model) return;
  StoreTreeState();
  ShowDimmer();
  std::unique_ptr<TFormVeskMemberModelEditor> editor = CreateMemberModelEditor();
  if (editor) {
    editor->setEditModeType(fem_Edit);
    editor->setVeskMemberModel(model);
    editor->onModelGroupsCancel = [this] {
      RefreshModelTree();
      ShowModelBitmap();
    };
    editor->InitialiseData(veskJob(), veskModel(), veskSystemData());
    // The highlighted model is found again by name when it was renamed.
    const int result = editor->exec();
    if (result == QDialog::Accepted && editor->veskMemberModel())
      p_SelectItemName = editor->veskMemberModel()->name();
    if (editor->collectionWritten()) {
      // The editor (or its group editor) wrote the library with everything
      // done so far: the models deleted before it are gone from the file,
      // so their files go too, and Cancel now puts back only what follows.
      DeleteRemovedModelFiles();
      p_DeleteList.clear();
      TakeSnapshot();
    }
  }
  editor.reset();
  ReleaseDimmer();
  RefreshModelTree();
  ShowModelBitmap();
}

void TFormVeskMemberModelsEditor::ShowModelBitmap() {
  auto* model = IsModelNode(tvMain->currentItem()) ? static_cast<VeskMemberModelClass*>(highlightedObject()) : nullptr;
  const QImage picture = model ? ReadMemberPicture(model->memberBitmap(), QString()) : QImage();
  if (picture.isNull()) {
    ieView->clear();
    ieView->hide();
    ShowPathInStatusBar(sbFileNamePanel, QString());
    return;
  }
  ieView->setPixmap(QPixmap::fromImage(picture).scaled(ieView->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  ieView->show();
  ShowPathInStatusBar(sbFileNamePanel, model->memberBitmap());
}

void TFormVeskMemberModelsEditor::ToggleDetailsViewer() {
  if (p_ViewMemDetails) {
    CloseDetailsViewer();
    UpdateActions();
    return;
  }
  CloseDetailsViewer();
  QPointer<TFormVeskMemberDetailsViewer>& shared = VeskMemberDetailsViewer();
  // One viewer in the process: another opener's goes.
  if (shared) shared->close();
  const QString application = veskSystemData() ? veskSystemData()->applicationName() : QString();
  TFormVeskMemberDetailsViewer* viewer = CreateMemberDetailsViewer(application, this);
  viewer->sourceData = true;
  viewer->onFormClose = [this] {
    p_ViewMemDetails = false;
    btnViewDetails->setChecked(false);
  };
  viewer->InitialiseData(veskJob(), nullptr, veskSystemData());
  shared = viewer;
  p_ViewMemDetails = true;
  btnViewDetails->setChecked(true);
  viewer->show();
  RefreshDetailsViewer();
  UpdateActions();
}

void TFormVeskMemberModelsEditor::CloseDetailsViewer() {
  QPointer<TFormVeskMemberDetailsViewer>& shared = VeskMemberDetailsViewer();
  // Also one the user closed: it stays hidden until released here.
  if (shared && shared->parent() == this) {
    TFormVeskMemberDetailsViewer* viewer = shared;
    viewer->onFormClose = nullptr;
    if (p_ViewMemDetails) viewer->SaveFormProperties();
    viewer->setVeskMember(nullptr);
    delete viewer;
  }
  p_ViewMemDetails = false;
  if (btnViewDetails) btnViewDetails->setChecked(false);
  p_ShownModelFile.reset();
}

void TFormVeskMemberModelsEditor::RefreshDetailsViewer() {
  QPointer<TFormVeskMemberDetailsViewer>& shared = VeskMemberDetailsViewer();
  if (!p_ViewMemDetails || !shared) return;
  auto* model = IsModelNode(tvMain->currentItem()) ? static_cast<VeskMemberModelClass*>(highlightedObject()) : nullptr;
  // The viewer lets go of the old file's mark before that file is released.
  shared->setVeskMember(nullptr);
  p_ShownModelFile = model ? LoadModelFile(model) : nullptr;
  VeskMemberClass* mark =
      p_ShownModelFile && p_ShownModelFile->numberOfMembers() > 0 ? p_ShownModelFile->GetMember(1) : nullptr;
  shared->setVeskMember(mark);
  shared->RefreshData();
}

void TFormVeskMemberModelsEditor::ActionOKExecute() {
  if (p_EditModeType == fem_Select) {
    if (!p_VeskMemberModel) return;
    p_VeskMemberModel->setSaveBitmap(chbSaveBitmapToJobDir->isChecked());
  }
  if (p_CommonModelCollection && !SaveMemberModelsWithProgress(this, p_CommonModelCollection, veskSystemData()))
    return;
  TFormVeskBaseEditor::ActionOKExecute();
}

void TFormVeskMemberModelsEditor::done(int result) {
  CloseDetailsViewer();
  // Any close but OK puts the library back: the chosen model is gone with it.
  if (result != QDialog::Accepted) p_VeskMemberModel = nullptr;
  TFormVeskBaseEditor::done(result);
  if (result == QDialog::Accepted) DeleteRemovedModelFiles();
  // Check marks live in the models: none outlives the dialog.
  if (p_CommonModelCollection) p_CommonModelCollection->SetSelectedState(false);
}
