#include "VeskImportMemberModelsFromJob.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>

#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCommonModelCollection.h"
#include "VeskEditorsCommand.h"
#include "VeskImportLibraryBase.h"
#include "VeskImportLoadProgress.h"
#include "VeskJob.h"
#include "VeskMember.h"
#include "VeskMemberModel.h"
#include "VeskMemberModelDetailsViewer.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskModelGroupSelector.h"
#include "VeskModelImportNames.h"
#include "VeskModuleImportRows.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskSystemData.h"

namespace {
constexpr int kMarkRole = Qt::UserRole + 1;
}  // namespace

TFormVeskImportMemberModelsFromJob::TFormVeskImportMemberModelsFromJob(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskImportMemberModelsFromJob"));
  setWindowTitle(QStringLiteral("Import default models from job"));
  p_UndoWithoutModel = true;
  auto* grid = new QGridLayout(PanelMain);
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(QStringLiteral("Destination model groups"), PanelMain));
  tcbModelGroupDes = new QComboBox(PanelMain);
  left->addWidget(tcbModelGroupDes);
  left->addWidget(new QLabel(QStringLiteral("Destination model list"), PanelMain));
  StringGridDestination = new QTableWidget(0, 2, PanelMain);
  StringGridDestination->setHorizontalHeaderLabels({QString(), QStringLiteral("Model name")});
  StringGridDestination->verticalHeader()->hide();
  StringGridDestination->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGridDestination->setColumnWidth(0, 20);
  StringGridDestination->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  left->addWidget(StringGridDestination);
  auto* destinationButtons = new QHBoxLayout;
  btnSortAscDestination = new QPushButton(QStringLiteral("Sort"), PanelMain);
  btnSortAscDestination->setToolTip(QStringLiteral("Sort ascending"));
  btnSortDesDestination = new QPushButton(QStringLiteral("Sort"), PanelMain);
  btnSortDesDestination->setToolTip(QStringLiteral("Sort descending"));
  btnViewModDetails = new QPushButton(QStringLiteral("Details"), PanelMain);
  btnViewModDetails->setToolTip(QStringLiteral("View model details"));
  btnViewModDetails->setCheckable(true);
  for (QPushButton* b : {btnSortAscDestination, btnSortDesDestination, btnViewModDetails})
    destinationButtons->addWidget(b);
  destinationButtons->addStretch();
  left->addLayout(destinationButtons);
  auto* middle = new QVBoxLayout;
  btnCopyAll = new QPushButton(QStringLiteral("Copy all"), PanelMain);
  middle->addStretch();
  middle->addWidget(btnCopyAll);
  middle->addStretch();
  auto* right = new QVBoxLayout;
  LabelNumMarksSour = new QLabel(QStringLiteral("Marks In Source Job"), PanelMain);
  right->addWidget(LabelNumMarksSour);
  tvAvaliableMarksSour = new QTreeWidget(PanelMain);
  tvAvaliableMarksSour->setHeaderHidden(true);
  right->addWidget(tvAvaliableMarksSour);
  auto* buttons = new QHBoxLayout;
  btnOpenSource = new QPushButton(QStringLiteral("Open..."), PanelMain);
  btnOpenSource->setToolTip(QStringLiteral("Open existing job file"));
  btnSelectAll = new QPushButton(QStringLiteral("Select all"), PanelMain);
  btnUnselectAll = new QPushButton(QStringLiteral("Unselect all"), PanelMain);
  btnFullCollapse = new QPushButton(QStringLiteral("Collapse"), PanelMain);
  btnFullCollapse->setToolTip(QStringLiteral("Full collapse"));
  btnFullExpand = new QPushButton(QStringLiteral("Expand"), PanelMain);
  btnFullExpand->setToolTip(QStringLiteral("Full expand"));
  btnViewMemDetails = new QPushButton(QStringLiteral("Details"), PanelMain);
  btnViewMemDetails->setToolTip(QStringLiteral("View mark details"));
  for (QPushButton* b : {btnOpenSource, btnSelectAll, btnUnselectAll, btnFullCollapse, btnFullExpand, btnViewMemDetails})
    buttons->addWidget(b);
  // The process's one source viewer.
  p_MarkViewer = std::make_unique<VeskImportMarkViewer>(this, btnViewMemDetails, true, true);
  p_MarkViewer->refresh = [this] { RefreshMarkViewer(); };
  right->addLayout(buttons);
  grid->addLayout(left, 0, 0);
  grid->addLayout(middle, 0, 1);
  grid->addLayout(right, 0, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  sbSource = MakeImportFolderBar(PanelMain, QStringLiteral("Source job"), lbSourceFile);
  sbDestination = MakeImportFolderBar(PanelMain, QStringLiteral("Destination database"), lbDestinationFolder);
  grid->addWidget(sbSource, 1, 0, 1, 3);
  grid->addWidget(sbDestination, 2, 0, 1, 3);
  connect(btnOpenSource, &QPushButton::clicked, this, [this] { btnOpenSourceClick(); });
  connect(btnCopyAll, &QPushButton::clicked, this, [this] { CopyAll(); });
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { SelectAll(true); });
  connect(btnUnselectAll, &QPushButton::clicked, this, [this] { SelectAll(false); });
  connect(tcbModelGroupDes, &QComboBox::currentIndexChanged, this, [this] {
    if (!p_Filling) FillDestinationGrid();
  });
  connect(btnFullCollapse, &QPushButton::clicked, this, [this] { FullCollapse(true); });
  connect(btnFullExpand, &QPushButton::clicked, this, [this] { FullCollapse(false); });
  connect(btnSortAscDestination, &QPushButton::clicked, this, [this] { SortDestination(true); });
  connect(btnSortDesDestination, &QPushButton::clicked, this, [this] { SortDestination(false); });
  connect(btnViewMemDetails, &QPushButton::clicked, this, [this] { ToggleMarkDetails(); });
  connect(btnViewModDetails, &QPushButton::clicked, this, [this] { ToggleModelDetails(); });
  connect(tvAvaliableMarksSour, &QTreeWidget::currentItemChanged, this, [this] {
    RefreshMarkViewer();
    UpdateActions();
  });
  connect(StringGridDestination, &QTableWidget::currentCellChanged, this, [this] {
    RefreshModelViewer();
    UpdateActions();
  });
  connect(tvAvaliableMarksSour, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int) {
    if (!p_Filling) ToggleMark(node->data(0, kMarkRole).toString());
  });
  resize(720, 480);
}

TFormVeskImportMemberModelsFromJob::~TFormVeskImportMemberModelsFromJob() {
  // The viewers show objects of this dialog's source and library.
  p_MarkViewer->Close();
  CloseModelViewer();
}

void TFormVeskImportMemberModelsFromJob::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_Module = CurrentModuleModel(model);
  p_Destination = p_Module ? p_Module->commonModelCollection() : nullptr;
}

void TFormVeskImportMemberModelsFromJob::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskSystemDataClass* settings = veskSystemData();
  if (VeskObjectClass* job = dynamic_cast<VeskObjectClass*>(veskModel()); job && p_Destination) {
    auto* command =
        undoController().DoCommand(std::make_unique<VeskEditorsCommand>(job, urest_CommonModelCollection), undoLimit());
    command->SetUndoValue(job);
  }
  p_Row = settings ? FindModuleImportRow(settings->applicationName()) : nullptr;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  const MaterialCodeTypeSet code = job ? job->materialCodeType() : mct_Australia;
  if (p_Row && settings)
    p_Files = VeskDefaultModelFiles(ModuleDefaultModelsFolder(*p_Row->names, settings->dataBaseSystemPath(), code),
                                    p_Row->modelExtension);
  if (!p_ImportModuleSet && settings)
    ImportModuleOfApplication(settings->applicationName(), settings->dataBaseSystemPath(), settings, p_ImportModule);
  p_Import = std::make_unique<VeskMemberImportClass>(p_Module, p_ImportModule, settings);
  lbDestinationFolder->setText(settings ? settings->dataBaseSystemPath() : QString());
  FillGroups();
  FillDestinationGrid();
  FillSourceTree();
}

void TFormVeskImportMemberModelsFromJob::FillGroups() { FillModelGroupSelector(tcbModelGroupDes, p_Destination); }

VeskMemberModelGroupClass* TFormVeskImportMemberModelsFromJob::ChosenGroup() const {
  return ChosenModelGroup(tcbModelGroupDes);
}

void TFormVeskImportMemberModelsFromJob::FillDestinationGrid() {
  VeskMemberModelGroupClass* group = ChosenGroup();
  const int n = group ? group->numberOfMemberModels() : 0;
  StringGridDestination->setRowCount(0);
  StringGridDestination->setRowCount(n);
  for (int i = 1; i <= n; ++i) {
    StringGridDestination->setItem(i - 1, 0, new QTableWidgetItem(QString::number(i)));
    StringGridDestination->setItem(i - 1, 1, new QTableWidgetItem(group->GetMemberModel(i)->name()));
  }
  RefreshModelViewer();
  UpdateActions();
}

void TFormVeskImportMemberModelsFromJob::FillSourceTree() {
  p_Filling = true;
  tvAvaliableMarksSour->clear();
  VeskCommonBaseModelClass* source = sourceModel();
  if (source) {
    const QList<VeskMemberClass*> primaries = ImportPrimaryMembers(*source);
    LabelNumMarksSour->setText(ImportMarkCountText(int(primaries.size()), true));
    for (VeskMemberClass* primary : primaries) {
      auto* node = new QTreeWidgetItem(tvAvaliableMarksSour, {primary->markName()});
      node->setData(0, kMarkRole, primary->markName());
      for (VeskMemberClass* alternative : ImportAlternativesOf(*source, primary))
        (new QTreeWidgetItem(node, {alternative->markName()}))->setData(0, kMarkRole, alternative->markName());
    }
    tvAvaliableMarksSour->expandAll();
  } else {
    LabelNumMarksSour->setText(QStringLiteral("Marks In Source Job"));
  }
  p_Filling = false;
  RefreshTicks();
}

void TFormVeskImportMemberModelsFromJob::RefreshTicks() {
  VeskCommonBaseModelClass* source = sourceModel();
  if (!source) return UpdateActions();
  p_Filling = true;
  for (QTreeWidgetItemIterator it(tvAvaliableMarksSour); *it; ++it) {
    VeskMemberClass* member = source->GetMemberByMarkName((*it)->data(0, kMarkRole).toString());
    if (!member) continue;
    (*it)->setFlags((*it)->flags() | Qt::ItemIsUserCheckable);
    (*it)->setCheckState(0, member->selected() ? Qt::Checked : Qt::Unchecked);
  }
  p_Filling = false;
  RefreshMarkViewer();
  UpdateActions();
}

void TFormVeskImportMemberModelsFromJob::UpdateActions() {
  const bool marks = sourceModel() && sourceModel()->numberOfMembers() > 0;
  for (QPushButton* b : {btnSelectAll, btnUnselectAll, btnFullCollapse, btnFullExpand}) b->setEnabled(marks);
  btnCopyAll->setEnabled(marks && p_Destination && ChosenGroup() && p_Row && p_Row->newModel);
  VeskMemberModelGroupClass* group = ChosenGroup();
  const bool sortable = group && group->numberOfMemberModels() > 1;
  btnSortAscDestination->setEnabled(sortable);
  btnSortDesDestination->setEnabled(sortable);
  btnViewMemDetails->setEnabled(tvAvaliableMarksSour->currentItem() || p_MarkViewer->isOpen());
  btnViewModDetails->setEnabled(HighlightedModel() || p_ModelViewer);
}

void TFormVeskImportMemberModelsFromJob::FullCollapse(bool collapse) {
  if (collapse) tvAvaliableMarksSour->collapseAll();
  else tvAvaliableMarksSour->expandAll();
  if (QTreeWidgetItem* top = tvAvaliableMarksSour->topLevelItem(0)) tvAvaliableMarksSour->setCurrentItem(top);
}

void TFormVeskImportMemberModelsFromJob::SortDestination(bool ascending) {
  if (VeskSystemDataClass* s = veskSystemData()) s->systemData.DisplayMemberModelInOrder = ascending ? 0 : 1;
  if (VeskMemberModelGroupClass* group = ChosenGroup()) group->SortMemberModels(ascending ? 0 : 1);
  FillDestinationGrid();
}

VeskMemberClass* TFormVeskImportMemberModelsFromJob::HighlightedMark() const {
  QTreeWidgetItem* node = tvAvaliableMarksSour->currentItem();
  VeskCommonBaseModelClass* source = sourceModel();
  return node && source ? source->GetMemberByMarkName(node->data(0, kMarkRole).toString()) : nullptr;
}

VeskMemberModelClass* TFormVeskImportMemberModelsFromJob::HighlightedModel() const {
  VeskMemberModelGroupClass* group = ChosenGroup();
  const int row = StringGridDestination->currentRow();
  return group && row >= 0 && row < group->numberOfMemberModels() ? group->GetMemberModel(row + 1) : nullptr;
}

void TFormVeskImportMemberModelsFromJob::ToggleMarkDetails() {
  p_MarkViewer->Toggle(veskJob(), veskSystemData());
  UpdateActions();
}

void TFormVeskImportMemberModelsFromJob::RefreshMarkViewer() { p_MarkViewer->Show(HighlightedMark()); }

TFormVeskMemberModelDetailsViewer* TFormVeskImportMemberModelsFromJob::modelViewer() const { return p_ModelViewer; }

void TFormVeskImportMemberModelsFromJob::ToggleModelDetails() {
  if (p_ModelViewer) {
    CloseModelViewer();
  } else {
    QPointer<TFormVeskMemberModelDetailsViewer>& shared = VeskMemberModelDetailsViewer();
    // One model viewer in the process: another opener's goes.
    if (shared) shared->close();
    auto* viewer = new TFormVeskMemberModelDetailsViewer(this);
    viewer->sourceData = false;
    viewer->onFormClose = [this] {
      if (btnViewModDetails) btnViewModDetails->setChecked(false);
    };
    viewer->InitialiseData(veskJob(), nullptr, veskSystemData());
    shared = p_ModelViewer = viewer;
    btnViewModDetails->setChecked(true);
    viewer->show();
    RefreshModelViewer();
  }
  UpdateActions();
}

void TFormVeskImportMemberModelsFromJob::RefreshModelViewer() {
  if (!p_ModelViewer || !p_ModelViewer->isVisible()) return;
  p_ModelViewer->setVeskMemberModel(HighlightedModel());
  p_ModelViewer->RefreshData();
}

void TFormVeskImportMemberModelsFromJob::CloseModelViewer() {
  if (p_ModelViewer) {
    TFormVeskMemberModelDetailsViewer* viewer = p_ModelViewer;
    viewer->onFormClose = nullptr;
    if (viewer->isVisible()) viewer->SaveFormProperties();
    viewer->setVeskMemberModel(nullptr);
    delete viewer;
  }
  if (btnViewModDetails) btnViewModDetails->setChecked(false);
}

void TFormVeskImportMemberModelsFromJob::btnOpenSourceClick() {
  VeskSystemDataClass* settings = veskSystemData();
  QString start = settings ? settings->lastDataPath() : QString();
  if (start.isEmpty()) start = QCoreApplication::applicationDirPath();
  // The dimmer stays over the choice and the reading of the job.
  ShowDimmer();
  const QString file = chooseJobFile ? chooseJobFile(start)
                                     : QFileDialog::getOpenFileName(this, QString(), start,
                                                                    QStringLiteral("Vesk Job files (*.VJB *") +
                                                                        VeskJobClass::Extension() +
                                                                        QStringLiteral(" *.zip)"));
  if (!file.isEmpty()) OpenSource(file);
  ReleaseDimmer();
}

bool TFormVeskImportMemberModelsFromJob::OpenSource(const QString& jobFile) {
  if (!p_Import) return false;
  VeskSystemDataClass* settings = veskSystemData();
  const QString dataBase = settings ? settings->dataBaseSystemPath() : QString();
  const QString currentJob = settings ? settings->lastDataPath() + settings->lastFileName() : QString();
  QString error;
  // The old source's marks go with it: the viewer lets go of them first.
  p_MarkViewer->Show(nullptr);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool ok = false;
  {
    VeskImportLoadProgress shown(sbSource, lbSourceFile);
    ok = p_Import->OpenSource(jobFile, dataBase, currentJob, dynamic_cast<VeskObjectClass*>(veskModel()),
                              shown.progress(), &error);
  }
  QApplication::restoreOverrideCursor();
  lbSourceFile->setText(QDir::toNativeSeparators(jobFile));
  if (ok && sourceModel()) sourceModel()->SetSelectedState(false);
  FillSourceTree();
  if (!ok) ShowMessageDialog(this, nullptr, error, helpKeyword);
  return ok;
}

void TFormVeskImportMemberModelsFromJob::ToggleMark(const QString& markName) {
  VeskCommonBaseModelClass* source = sourceModel();
  VeskMemberClass* member = source ? source->GetMemberByMarkName(markName) : nullptr;
  if (!member) return;
  p_Import->Toggle(member);
  RefreshTicks();
}

void TFormVeskImportMemberModelsFromJob::SelectAll(bool state) {
  if (!sourceModel()) return;
  if (state) p_Import->SelectAll();
  else p_Import->UnselectAll();
  RefreshTicks();
}

bool TFormVeskImportMemberModelsFromJob::WriteModelFile(VeskMemberClass* mark, const QString& name) {
  const QString path = p_Files.ModelFile(name);
  QString problem;
  if (path.isEmpty() || !p_Files.CreateTheFolder(problem)) {
    MessageDialog(problem.isEmpty() ? DefaultModelFileNameMessage(name) : problem, VeskMsgDlgType::mtError, mbOK);
    return false;
  }
  std::unique_ptr<VeskCommonBaseModelClass> model = p_Row->newModel();
  VeskMemberClass* copy = model ? model->CreateAndAddMember(false) : nullptr;
  if (!copy) return false;
  mark->PastePropertiesTo(copy, true);
  copy->setMemberType(mark->memberType());
  p_Staged.Remember(path);
  try {
    model->VeskBaseModelClass::SaveToFile(path, nullptr);
  } catch (const std::exception& e) {
    MessageDialog(QStringLiteral("Can not save File: ") + QDir::toNativeSeparators(path) + u'\n' +
                      QString::fromUtf8(e.what()),
                  VeskMsgDlgType::mtError, mbOK);
    return false;
  }
  return true;
}

void TFormVeskImportMemberModelsFromJob::CopyAll() {
  VeskCommonBaseModelClass* source = sourceModel();
  VeskMemberModelGroupClass* group = ChosenGroup();
  if (!source || !group || !p_Destination || !p_Row || !p_Row->newModel) return;
  // Only ticked primary marks become models; their alternatives do not.
  for (VeskMemberClass* mark : ImportPrimaryMembers(*source)) {
    if (!mark->selected()) continue;
    QString name = mark->markName().trimmed();
    const bool taken = p_Destination->MemberModelNameAlreadyExists(name, nullptr);
    if (!taken && !IsDefaultModelFileName(p_Files, name))
      MessageDialog(DefaultModelFileNameMessage(name), VeskMsgDlgType::mtError, mbOK);
    if (!DefaultModelNameProblem(p_Destination, p_Files, name).isEmpty()) {
      name = AskDefaultModelName(this, QStringLiteral("Copy current member"), mark->markName(), veskSystemData(),
                                 p_Destination, p_Files);
      if (name.isEmpty()) continue;  // skipped
    }
    if (!WriteModelFile(mark, name)) continue;
    VeskMemberModelClass* model = group->CreateAndAddMemberModel();
    model->setName(name);
    model->setDescription(mark->description());
    model->setNote(mark->note());
    model->setMemberBitmap(mark->memberBitmap());
    p_Destination->SetModified();
  }
  FillDestinationGrid();
}

void TFormVeskImportMemberModelsFromJob::ActionOKExecute() {
  if (SaveImportedModels(this, p_Destination, veskSystemData(), p_Staged)) TFormVeskBaseEditor::ActionOKExecute();
}

void TFormVeskImportMemberModelsFromJob::done(int result) {
  p_MarkViewer->Close();
  CloseModelViewer();
  if (result != QDialog::Accepted) p_Staged.Restore();
  if (VeskCommonBaseModelClass* source = sourceModel()) source->SetSelectedState(false);
  TFormVeskBaseEditor::done(result);
}
