#include "VeskImportMemberModels.h"

#include <QFileInfo>

#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskEditorsCommand.h"
#include "VeskImportLoadProgress.h"
#include "VeskMemberModel.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskModelGroupSelector.h"
#include "VeskModelImportNames.h"
#include "VeskModuleImportRows.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskSystemData.h"

namespace {
QString Question(const QString& name) {
  return QStringLiteral("The model name '") + name + QStringLiteral("' already exists in the list.\r\n") +
         QStringLiteral("Do you wish to overwrite model '") + name + QStringLiteral("'?");
}
}  // namespace

TFormVeskImportMemberModels::TFormVeskImportMemberModels(QWidget* parent)
    : TFormVeskImportLibraryBase(QStringLiteral("Model name"), parent) {
  setObjectName(QStringLiteral("FormVeskImportMemberModels"));
  setWindowTitle(QStringLiteral("Import default model"));
  helpKeyword = QStringLiteral("CC_Importing_Default_Models");
  btnOpenSource->setToolTip(QStringLiteral("Select database directory"));
  lbDestination->setText(QStringLiteral("Destination model list"));
  lbSource->setText(QStringLiteral("Source model list"));
  tcbModelGroupDes = new QComboBox(PanelMain);
  tcbModelGroupDes->setObjectName(QStringLiteral("tcbModelGroupDes"));
  tcbModelGroupSou = new QComboBox(PanelMain);
  tcbModelGroupSou->setObjectName(QStringLiteral("tcbModelGroupSou"));
  LeftLayout->insertWidget(0, new QLabel(QStringLiteral("Destination model groups"), PanelMain));
  LeftLayout->insertWidget(1, tcbModelGroupDes);
  RightLayout->insertWidget(0, new QLabel(QStringLiteral("Source model groups"), PanelMain));
  RightLayout->insertWidget(1, tcbModelGroupSou);
  btnCopyTo = new QPushButton(QStringLiteral("Copy to"), PanelMain);
  btnCopyAll = new QPushButton(QStringLiteral("Copy all"), PanelMain);
  btnCopyToNew = new QPushButton(QStringLiteral("Copy to new"), PanelMain);
  btnCopyAllToNew = new QPushButton(QStringLiteral("Copy all to new"), PanelMain);
  MiddleLayout->addStretch();
  for (QPushButton* b : {btnCopyTo, btnCopyAll, btnCopyToNew, btnCopyAllToNew}) MiddleLayout->addWidget(b);
  MiddleLayout->addStretch();
  ShowSortButtons(true);
  btnViewDesDetails = new QPushButton(QStringLiteral("Details"), PanelMain);
  btnViewDesDetails->setToolTip(QStringLiteral("View destination model details"));
  DestinationButtons->addWidget(btnViewDesDetails);
  btnViewSouDetails = new QPushButton(QStringLiteral("Details"), PanelMain);
  btnViewSouDetails->setToolTip(QStringLiteral("View source model details"));
  SourceButtons->addWidget(btnViewSouDetails);
  // The source viewer is the process's one source viewer.
  p_DesViewer = std::make_unique<VeskImportMarkViewer>(this, btnViewDesDetails, false, false);
  p_SouViewer = std::make_unique<VeskImportMarkViewer>(this, btnViewSouDetails, true, true);
  p_DesViewer->refresh = p_SouViewer->refresh = [this] { RefreshViewers(); };
  connect(btnViewDesDetails, &QPushButton::clicked, this, [this] {
    p_DesViewer->Toggle(veskJob(), veskSystemData());
    UpdateActions();
  });
  connect(btnViewSouDetails, &QPushButton::clicked, this, [this] {
    p_SouViewer->Toggle(veskJob(), veskSystemData());
    UpdateActions();
  });
  for (QTableWidget* grid : {StringGridDestination, StringGridSource})
    connect(grid, &QTableWidget::currentCellChanged, this, [this] {
      if (p_Filling) return;
      RefreshViewers();
      UpdateActions();
    });
  connect(btnCopyTo, &QPushButton::clicked, this, [this] { CopyTo(); });
  connect(btnCopyAll, &QPushButton::clicked, this, [this] { CopyAll(); });
  connect(btnCopyToNew, &QPushButton::clicked, this, [this] { CopyToNew(); });
  connect(btnCopyAllToNew, &QPushButton::clicked, this, [this] { CopyAllToNew(); });
  connect(tcbModelGroupDes, &QComboBox::currentIndexChanged, this, [this] {
    if (p_Filling) return;
    FillDestinationGrid();
    ColourSourceRows();
    RefreshViewers();
    UpdateActions();
  });
  connect(tcbModelGroupSou, &QComboBox::currentIndexChanged, this, [this] {
    if (p_Filling) return;
    FillSourceGrid();
    RefreshViewers();
    UpdateActions();
  });
  resize(760, 480);
}

TFormVeskImportMemberModels::~TFormVeskImportMemberModels() = default;

void TFormVeskImportMemberModels::setVeskModel(IVeskJobModel* model) {
  TFormVeskImportLibraryBase::setVeskModel(model);
  p_Module = CurrentModuleModel(model);
  p_Destination = p_Module ? p_Module->commonModelCollection() : nullptr;
  auto* job = dynamic_cast<VeskModelClass*>(model);
  p_Code = job ? job->materialCodeType() : mct_Australia;
}

VeskObjectClass* TFormVeskImportMemberModels::UndoObject() const { return dynamic_cast<VeskObjectClass*>(veskModel()); }
int TFormVeskImportMemberModels::UndoKind() const { return urest_CommonModelCollection; }

void TFormVeskImportMemberModels::InitialiseControls() {
  VeskSystemDataClass* settings = veskSystemData();
  p_Row = settings ? FindModuleImportRow(settings->applicationName()) : nullptr;
  if (p_Row && settings)
    p_DestinationFiles = VeskDefaultModelFiles(ModuleDefaultModelsFolder(*p_Row->names, settings->dataBaseSystemPath(), p_Code),
                                               p_Row->modelExtension);
  FillGroups(tcbModelGroupDes, p_Destination);
  FillGroups(tcbModelGroupSou, nullptr);
  TFormVeskImportLibraryBase::InitialiseControls();
}

void TFormVeskImportMemberModels::FillGroups(QComboBox* selector, VeskCommonModelCollectionClass* collection) {
  FillModelGroupSelector(selector, collection);
}

VeskMemberModelGroupClass* TFormVeskImportMemberModels::ChosenGroup(const QComboBox* selector) const {
  return ChosenModelGroup(selector);
}

void TFormVeskImportMemberModels::ChooseDestinationGroup(int index) { tcbModelGroupDes->setCurrentIndex(index); }
void TFormVeskImportMemberModels::ChooseSourceGroup(int index) { tcbModelGroupSou->setCurrentIndex(index); }

int TFormVeskImportMemberModels::DestinationCount() const {
  VeskMemberModelGroupClass* group = ChosenGroup(tcbModelGroupDes);
  return group ? group->numberOfMemberModels() : 0;
}
VeskObjectClass* TFormVeskImportMemberModels::DestinationItemAt(int i) const {
  VeskMemberModelGroupClass* group = ChosenGroup(tcbModelGroupDes);
  return group ? group->GetMemberModel(i) : nullptr;
}
int TFormVeskImportMemberModels::SourceCount() const {
  VeskMemberModelGroupClass* group = p_Source ? ChosenGroup(tcbModelGroupSou) : nullptr;
  return group ? group->numberOfMemberModels() : 0;
}
VeskObjectClass* TFormVeskImportMemberModels::SourceItemAt(int i) const {
  VeskMemberModelGroupClass* group = p_Source ? ChosenGroup(tcbModelGroupSou) : nullptr;
  return group ? group->GetMemberModel(i) : nullptr;
}

bool TFormVeskImportMemberModels::IsTicked(const VeskObjectClass* item) const {
  const auto* model = dynamic_cast<const VeskMemberModelClass*>(item);
  return model && model->import();
}
void TFormVeskImportMemberModels::SetTicked(VeskObjectClass* item, bool state) {
  if (auto* model = dynamic_cast<VeskMemberModelClass*>(item)) model->setImport(state);
}

// The row's colour: the chosen destination group and its sub-groups.
bool TFormVeskImportMemberModels::DestinationHasName(const QString& name) const {
  VeskMemberModelGroupClass* group = ChosenGroup(tcbModelGroupDes);
  return group && group->GetMemberModelByName(name);
}

bool TFormVeskImportMemberModels::LoadSource(const QString& folder) {
  p_Source.reset();
  FillGroups(tcbModelGroupSou, nullptr);
  VeskSystemDataClass* settings = veskSystemData();
  if (!p_Row || !settings) return false;
  // The dimmer stays over the reading as over the choice.
  ShowDimmer();
  struct Release {
    TFormVeskImportMemberModels* form;
    ~Release() { form->ReleaseDimmer(); }
  } release{this};
  try {
    VeskImportLoadProgress shown(sbSource, lbSourceFolder);
    // No parent: nothing reaches the job, and nothing is written there.
    p_Source = LoadModuleCommonModelData(*p_Row->names, nullptr, folder, p_Code, shown.progress());
  } catch (const std::exception&) {
    p_Source.reset();  // the reader has told the user
    return false;
  }
  p_SourceFiles = VeskDefaultModelFiles(ModuleDefaultModelsFolder(*p_Row->names, folder, p_Code), p_Row->modelExtension);
  const int order = settings->systemData.DisplayMemberModelInOrder;
  for (int i = 1; i <= p_Source->numberOfModelGroups(); ++i) p_Source->GetModelGroup(i)->SortMemberModels(order);
  FillGroups(tcbModelGroupSou, p_Source.get());
  return true;
}

void TFormVeskImportMemberModels::SortDestination(bool ascending) {
  if (VeskSystemDataClass* s = veskSystemData()) s->systemData.DisplayMemberModelInOrder = ascending ? 0 : 1;
  if (VeskMemberModelGroupClass* group = ChosenGroup(tcbModelGroupDes)) group->SortMemberModels(ascending ? 0 : 1);
}
void TFormVeskImportMemberModels::SortSource(bool ascending) {
  if (VeskMemberModelGroupClass* group = ChosenGroup(tcbModelGroupSou)) group->SortMemberModels(ascending ? 0 : 1);
}

bool TFormVeskImportMemberModels::RowHasTickedModel() const {
  const VeskObjectClass* source = GetSelectedSourceItem();
  return source && IsTicked(source);
}

void TFormVeskImportMemberModels::UpdateActions() {
  TFormVeskImportLibraryBase::UpdateActions();
  const bool can = p_Destination && ChosenGroup(tcbModelGroupDes) && p_Row;
  // Only the models the chosen source group holds itself count.
  const bool anyTicked = can && !TickedSourceModels().isEmpty();
  btnCopyTo->setEnabled(can && RowHasTickedModel());
  btnCopyToNew->setEnabled(can && RowHasTickedModel());
  btnCopyAll->setEnabled(anyTicked);
  btnCopyAllToNew->setEnabled(anyTicked);
  btnSortAscDestination->setEnabled(DestinationCount() > 1);
  btnSortDesDestination->setEnabled(DestinationCount() > 1);
  btnSortAscSource->setEnabled(SourceCount() > 1);
  btnSortDesSource->setEnabled(SourceCount() > 1);
  btnViewDesDetails->setEnabled(GetSelectedDestinationItem() || p_DesViewer->isOpen());
  btnViewSouDetails->setEnabled(GetSelectedSourceItem() || p_SouViewer->isOpen());
}

// Each side's viewer shows the first mark of its highlighted model's file.
void TFormVeskImportMemberModels::RefreshViewers() {
  const auto* des = dynamic_cast<const VeskMemberModelClass*>(GetSelectedDestinationItem());
  p_DesViewer->ShowModelFile(p_Row, des ? p_DestinationFiles.ModelFile(des->name()) : QString());
  const auto* sou = dynamic_cast<const VeskMemberModelClass*>(GetSelectedSourceItem());
  p_SouViewer->ShowModelFile(p_Row, sou ? p_SourceFiles.ModelFile(sou->name()) : QString());
}

QList<VeskMemberModelClass*> TFormVeskImportMemberModels::TickedSourceModels() const {
  QList<VeskMemberModelClass*> models;
  for (int i = 1; i <= SourceCount(); ++i)
    if (auto* model = dynamic_cast<VeskMemberModelClass*>(SourceItemAt(i)); model && model->import()) models << model;
  return models;
}

QString TFormVeskImportMemberModels::NameProblem(const QString& name) const {
  return DefaultModelNameProblem(p_Destination, p_DestinationFiles, name);
}

bool TFormVeskImportMemberModels::CopyModel(VeskMemberModelClass* source, CopyMode mode) {
  VeskMemberModelGroupClass* group = ChosenGroup(tcbModelGroupDes);
  if (!group || !p_Destination) return false;
  const QString name = source->name().trimmed();
  // A name that cannot be a file of the folder is asked for again whatever
  // the mode.
  const bool plain = IsDefaultModelFileName(p_DestinationFiles, name);
  if (!plain) MessageDialog(DefaultModelFileNameMessage(name), VeskMsgDlgType::mtError, mbOK);
  if (mode == CopyMode::KeepName && plain) {
    if (VeskMemberModelClass* existing = p_Destination->GetMemberModelByName(name)) {
      if (MessageDialog(Question(name), VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return false;
      // The entry keeps its own name, and so its file.
      source->PastePropertiesTo(existing, false);
      existing->setImport(false);
      CopyModelFiles(source, existing, existing->name());
      p_Destination->SetModified();
      return true;
    }
  }
  QString newName = name;
  const bool ask = mode == CopyMode::NewName || !plain || !NameProblem(name).isEmpty();
  if (ask) {
    newName = AskDefaultModelName(this, QStringLiteral("Copy current model"), name, veskSystemData(), p_Destination,
                                  p_DestinationFiles);
    if (newName.isEmpty()) return false;  // skipped
  }
  VeskMemberModelClass* target = group->CreateAndAddMemberModel();
  source->PastePropertiesTo(target, false);
  target->setName(newName);
  target->setImport(false);
  CopyModelFiles(source, target, newName);
  p_Destination->SetModified();
  return true;
}

void TFormVeskImportMemberModels::CopyModelFiles(VeskMemberModelClass* source, VeskMemberModelClass* target,
                                                 const QString& name) {
  // The source's files are found only under its own plain name in its
  // folder; a picture elsewhere is left where it is.
  const QString from = p_SourceFiles.ModelFile(source->name().trimmed());
  const QString to = p_DestinationFiles.ModelFile(name);
  QString problem;
  if (!from.isEmpty() && !to.isEmpty() && QFileInfo(from).isFile() && !p_Staged.Copy(from, to, problem))
    MessageDialog(problem, VeskMsgDlgType::mtError, mbOK);
  const QFileInfo picture(source->memberBitmap());
  const QString suffix = picture.suffix().isEmpty() ? QString() : u'.' + picture.suffix();
  const QString pictureFrom = p_SourceFiles.PathOf(picture.completeBaseName(), suffix);
  const QString pictureTo = p_DestinationFiles.PathOf(name, suffix);
  if (source->memberBitmap().isEmpty() || pictureFrom.isEmpty() || pictureTo.isEmpty() ||
      !QFileInfo(pictureFrom).isFile())
    return;
  if (p_Staged.Copy(pictureFrom, pictureTo, problem)) target->setMemberBitmap(pictureTo);
  else MessageDialog(problem, VeskMsgDlgType::mtError, mbOK);
}

void TFormVeskImportMemberModels::CopyTo() {
  auto* source = dynamic_cast<VeskMemberModelClass*>(GetSelectedSourceItem());
  if (!source || !source->import()) return;
  if (CopyModel(source, CopyMode::KeepName)) RefreshAfterCopy();
}

void TFormVeskImportMemberModels::CopyToNew() {
  auto* source = dynamic_cast<VeskMemberModelClass*>(GetSelectedSourceItem());
  if (!source || !source->import()) return;
  if (CopyModel(source, CopyMode::NewName)) RefreshAfterCopy();
}

void TFormVeskImportMemberModels::CopyAll() {
  for (VeskMemberModelClass* source : TickedSourceModels()) CopyModel(source, CopyMode::KeepName);
  RefreshAfterCopy();
}

void TFormVeskImportMemberModels::CopyAllToNew() {
  for (VeskMemberModelClass* source : TickedSourceModels()) CopyModel(source, CopyMode::NewNameWhenTaken);
  RefreshAfterCopy();
}

void TFormVeskImportMemberModels::ActionOKExecute() {
  if (SaveImportedModels(this, p_Destination, veskSystemData(), p_Staged))
    TFormVeskImportLibraryBase::ActionOKExecute();
}

void TFormVeskImportMemberModels::done(int result) {
  p_DesViewer->Close();
  p_SouViewer->Close();
  if (result != QDialog::Accepted) p_Staged.Restore();
  TFormVeskImportLibraryBase::done(result);
  if (p_Destination) p_Destination->SetSelectedState(false);
}
