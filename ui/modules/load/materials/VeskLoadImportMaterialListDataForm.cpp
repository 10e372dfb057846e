#include "VeskLoadImportMaterialListDataForm.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "DeadLoad.h"
#include "DeadLoadCollection.h"
#include "LoadEditCommandTarget.h"
#include "VeskDescriptionEditor.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"
#include "VeskLoadCommonDataCollection.h"
#include "VeskLoadMaterialNames.h"
#include "VeskLoadModel.h"
#include "VeskModel.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskLoadCommonModelCollection.h"
#include "VeskSystemData.h"

namespace {
VeskImportCopyWords LoadImportWords() {
  VeskImportCopyWords w;
  w.caption = QStringLiteral("Import material list");
  w.nameHeading = QStringLiteral("Description");
  w.listWord = QStringLiteral("material");
  w.copyAllCaption = QStringLiteral("Copy current material");
  w.copyAllLabel = QStringLiteral("New material description");
  w.copyNewCaption = QStringLiteral("Copy current material");
  w.copyNewLabel = QStringLiteral("New material description");
  w.undoKind = urest_CommonDataCollection;
  return w;
}
}  // namespace

TFormVeskLoadImportMaterialListData::TFormVeskLoadImportMaterialListData(QWidget* parent)
    : TFormVeskImportCopyBase(LoadImportWords(), parent) {
  setObjectName(QStringLiteral("FormVeskLoadImportMaterialListData"));
  auto* group = new QGroupBox(QStringLiteral(" Load type "), PanelMain);
  auto* layout = new QVBoxLayout(group);
  rbUniform = new QRadioButton(QStringLiteral("Uniform"), group);
  rbPoint = new QRadioButton(QStringLiteral("Point"), group);
  rbMoment = new QRadioButton(QStringLiteral("Moment"), group);
  int type = 0;
  for (QRadioButton* rb : {rbUniform, rbPoint, rbMoment}) {
    layout->addWidget(rb);
    connect(rb, &QRadioButton::clicked, this, [this, type] { SetLoadType(type); });
    ++type;
  }
  rbUniform->setChecked(true);
  MiddleLayout->addWidget(group);
}

TFormVeskLoadImportMaterialListData::~TFormVeskLoadImportMaterialListData() = default;

VeskLoadCommonDataCollectionClass* TFormVeskLoadImportMaterialListData::destinationLibrary() const {
  VeskLoadModelClass* load = load_edit_command::LoadModelOf(veskModel());
  return load ? dynamic_cast<VeskLoadCommonDataCollectionClass*>(load->commonDataCollection()) : nullptr;
}

DeadLoadCollectionClass* TFormVeskLoadImportMaterialListData::ListOf(
    const VeskLoadCommonDataCollectionClass* library) const {
  if (!library) return nullptr;
  switch (p_LoadType) {
    case 1:
      return library->pointData();
    case 2:
      return library->momentData();
    default:
      return library->weightData();
  }
}

DeadLoadCollectionClass* TFormVeskLoadImportMaterialListData::destinationList() const {
  return ListOf(destinationLibrary());
}

DeadLoadCollectionClass* TFormVeskLoadImportMaterialListData::sourceList() const { return ListOf(p_Source.get()); }

void TFormVeskLoadImportMaterialListData::InitialiseControls() {
  TFormVeskImportCopyBase::InitialiseControls();
  // After the snapshot: Cancel gives the old order back.
  SortDestinationList(true);
}

void TFormVeskLoadImportMaterialListData::SetLoadType(int loadType) {
  if (loadType < 0 || loadType > 2) return;
  p_LoadType = loadType;
  SetRadioButtonSilently(rbUniform, loadType == 0);
  SetRadioButtonSilently(rbPoint, loadType == 1);
  SetRadioButtonSilently(rbMoment, loadType == 2);
  SortDestinationList(true);
  if (p_Source) SortSourceList(true);
  FillSourceGrid();
  UpdateActions();
}

QString TFormVeskLoadImportMaterialListData::NameProblem(const QString& name) const {
  const DeadLoadCollectionClass* list = destinationList();
  return list ? ImportDescriptionRefusal(*list, name) : QString();
}

// The whole library is snapshotted, not only the list of the load type
// shown: the user may copy into all three before OK.
VeskObjectClass* TFormVeskLoadImportMaterialListData::DestinationLibrary() const { return destinationLibrary(); }

VeskObjectClass* TFormVeskLoadImportMaterialListData::UndoObject() const {
  return dynamic_cast<VeskObjectClass*>(veskModel());
}

int TFormVeskLoadImportMaterialListData::DestinationCount() const {
  const DeadLoadCollectionClass* list = destinationList();
  return list ? list->numberOfDeadLoads() : 0;
}

VeskObjectClass* TFormVeskLoadImportMaterialListData::DestinationItemAt(int i) const {
  const DeadLoadCollectionClass* list = destinationList();
  return list ? list->GetDeadLoad(i) : nullptr;
}

int TFormVeskLoadImportMaterialListData::SourceCount() const {
  const DeadLoadCollectionClass* list = sourceList();
  return list ? list->numberOfDeadLoads() : 0;
}

VeskObjectClass* TFormVeskLoadImportMaterialListData::SourceItemAt(int i) const {
  const DeadLoadCollectionClass* list = sourceList();
  return list ? list->GetDeadLoad(i) : nullptr;
}

bool TFormVeskLoadImportMaterialListData::IsTicked(const VeskObjectClass* item) const {
  const auto* d = dynamic_cast<const DeadLoadClass*>(item);
  return d && d->importMark();
}

void TFormVeskLoadImportMaterialListData::SetTicked(VeskObjectClass* item, bool state) {
  if (auto* d = dynamic_cast<DeadLoadClass*>(item)) d->setImportMark(state);
}

bool TFormVeskLoadImportMaterialListData::DestinationHasName(const QString& name) const {
  const DeadLoadCollectionClass* list = destinationList();
  return list && list->GetDeadLoadByDescription(name.trimmed());
}

bool TFormVeskLoadImportMaterialListData::LoadSource(const QString& folder) {
  p_Source.reset();
  try {
    // Read only: nothing converted is saved into the other folder.
    std::unique_ptr<VeskCommonDataCollectionClass> read =
        LoadModuleCommonData(LoadModuleLibraryNames(), nullptr, folder, nullptr, veskSystemData(), false);
    if (auto* library = dynamic_cast<VeskLoadCommonDataCollectionClass*>(read.get())) {
      read.release();
      p_Source.reset(library);
    }
  } catch (const std::exception&) {
    // The reader has told the user; no source library.
    return false;
  }
  if (!p_Source) return false;
  SortSource(true);
  return true;
}

void TFormVeskLoadImportMaterialListData::TickAllSource() {
  if (p_Source) p_Source->ResetImportFlag();
}

QString TFormVeskLoadImportMaterialListData::ItemText(const VeskObjectClass* item) const {
  const auto* d = dynamic_cast<const DeadLoadClass*>(item);
  return d ? d->description() : QString();
}

void TFormVeskLoadImportMaterialListData::SortDestination(bool ascending) {
  if (DeadLoadCollectionClass* list = destinationList()) list->SortDeadLoads(ascending ? 0 : 1);
}

void TFormVeskLoadImportMaterialListData::SortSource(bool ascending) {
  if (DeadLoadCollectionClass* list = sourceList()) list->SortDeadLoads(ascending ? 0 : 1);
}

void TFormVeskLoadImportMaterialListData::CopyUnder(VeskObjectClass* source, const QString& name) {
  auto* d = dynamic_cast<DeadLoadClass*>(source);
  DeadLoadCollectionClass* list = destinationList();
  if (!d || !list) return;
  CopyMaterialInto(*list, *d, name);
}

void TFormVeskLoadImportMaterialListData::SaveDestination() {
  SaveCommonDataWithProgress(this, load_edit_command::LoadModelOf(veskModel()), veskSystemData(), false);
}
