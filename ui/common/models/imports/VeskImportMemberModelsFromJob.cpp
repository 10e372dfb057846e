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
#include "VeskJob.h"
#include "VeskMember.h"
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
  for (QPushButton* b : {btnOpenSource, btnSelectAll, btnUnselectAll}) buttons->addWidget(b);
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
  connect(tvAvaliableMarksSour, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int) {
    if (!p_Filling) ToggleMark(node->data(0, kMarkRole).toString());
  });
  resize(720, 480);
}

TFormVeskImportMemberModelsFromJob::~TFormVeskImportMemberModelsFromJob() = default;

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
  UpdateActions();
}

void TFormVeskImportMemberModelsFromJob::UpdateActions() {
  const bool marks = sourceModel() && sourceModel()->numberOfMembers() > 0;
  btnSelectAll->setEnabled(marks);
  btnUnselectAll->setEnabled(marks);
  btnCopyAll->setEnabled(marks && p_Destination && ChosenGroup() && p_Row && p_Row->newModel);
}

void TFormVeskImportMemberModelsFromJob::btnOpenSourceClick() {
  VeskSystemDataClass* settings = veskSystemData();
  QString start = settings ? settings->lastDataPath() : QString();
  if (start.isEmpty()) start = QCoreApplication::applicationDirPath();
  QString file;
  if (chooseJobFile) {
    file = chooseJobFile(start);
  } else {
    ShowDimmer();
    file = QFileDialog::getOpenFileName(this, QString(), start,
                                        QStringLiteral("Vesk Job files (*.VJB *") + VeskJobClass::Extension() +
                                            QStringLiteral(" *.zip)"));
    ReleaseDimmer();
  }
  if (!file.isEmpty()) OpenSource(file);
}

bool TFormVeskImportMemberModelsFromJob::OpenSource(const QString& jobFile) {
  if (!p_Import) return false;
  VeskSystemDataClass* settings = veskSystemData();
  const QString dataBase = settings ? settings->dataBaseSystemPath() : QString();
  const QString currentJob = settings ? settings->lastDataPath() + settings->lastFileName() : QString();
  QString error;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = p_Import->OpenSource(jobFile, dataBase, currentJob, dynamic_cast<VeskObjectClass*>(veskModel()),
                                       nullptr, &error);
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
  if (result != QDialog::Accepted) p_Staged.Restore();
  if (VeskCommonBaseModelClass* source = sourceModel()) source->SetSelectedState(false);
  TFormVeskBaseEditor::done(result);
}
