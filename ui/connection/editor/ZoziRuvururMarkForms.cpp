#include "ZoziRuvururMarkForms.h"

#include <QFileInfo>

#include "VeskCommonEditObjectCommand.h"
#include "VeskDefaultModelFiles.h"
#include "VeskInputEditorCore.h"
#include "VeskMemberModel.h"
#include "VeskMemberModelPictures.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"
#include "ZoziRuvururModelLoad.h"
#include "ZoziRuvururSystemData.h"

namespace {
const QString kConnectModelExtension = QStringLiteral(".3CON");

// The model file of a name in the folder, read; none without a file there.
// Raises when the file cannot be read (its reader has told the user).
std::unique_ptr<ZoziRuvururModelClass> ReadModelFile(VeskModelClass* job, const QString& folder, const QString& name,
                                                     VeskSystemDataClass* settings) {
  const QString path = VeskDefaultModelFiles(folder, kConnectModelExtension).ModelFile(name);
  if (path.isEmpty() || !QFileInfo(path).isFile() || !settings) return nullptr;
  const QFileInfo info(path);
  return LoadConnectModel(job, settings->dataBaseSystemPath(), info.absolutePath() + u'/', settings, nullptr,
                          info.completeBaseName());
}
}  // namespace

QString ConnectDefaultModelsFolderOf(IVeskJobModel* model, VeskSystemDataClass* settings) {
  if (!settings) return {};
  const auto* job = dynamic_cast<const VeskModelClass*>(model);
  return DefaultModelsFolder(QStringLiteral("ZOZIruvurur"), settings->dataBaseSystemPath(),
                             job ? job->materialCodeType() : mct_Australia);
}

// ---- create ----

TFormZoziRuvururCreateNewMember::TFormZoziRuvururCreateNewMember(QWidget* parent) : TFormVeskCreateNewMember(parent) {
  setObjectName(QStringLiteral("FormZoziRuvururCreateNewMember"));
  helpKeyword = QStringLiteral("Add_connection");
}

void TFormZoziRuvururCreateNewMember::setVeskModel(IVeskJobModel* model) {
  TFormVeskCreateNewMember::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  p_ConnectModel = job ? dynamic_cast<ZoziRuvururModelClass*>(job->connectModel()) : nullptr;
  setModuleModel(p_ConnectModel);
}

bool TFormZoziRuvururCreateNewMember::hasMemberModelsEditor() const {
  return p_ConnectModel && p_ConnectModel->commonModelCollection() && veskSystemData();
}

VeskMemberModelClass* TFormZoziRuvururCreateNewMember::ChooseDefaultModel() {
  if (!hasMemberModelsEditor()) return nullptr;
  TFormZoziRuvururMemberModelsEditor dialog(this);
  dialog.setEditModeType(fem_Select);
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return dialog.veskMemberModel();
}

bool TFormZoziRuvururCreateNewMember::ReadDefaultModelFile(std::unique_ptr<ZoziRuvururModelClass>& loaded) {
  loaded.reset();
  if (!p_DefaultMemberModel) return true;
  try {
    loaded = ReadModelFile(dynamic_cast<VeskModelClass*>(veskModel()),
                           ConnectDefaultModelsFolderOf(veskModel(), veskSystemData()), p_DefaultMemberModel->name(),
                           veskSystemData());
  } catch (const std::exception&) {
    loaded.reset();
    return false;
  }
  return true;
}

bool TFormZoziRuvururCreateNewMember::CreateMark() {
  if (!p_ConnectModel) return false;
  VeskSystemDataClass* settings = veskSystemData();
  std::unique_ptr<ZoziRuvururModelClass> defaultModel;
  if (!ReadDefaultModelFile(defaultModel)) return false;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_AddMember), UndoRedoCopiesOf(settings));
  command->SetUndoValue(veskModel());
  auto* mark = static_cast<ZoziRuvururMemberClass*>(p_ConnectModel->CreateAndAddMember(false));
  p_ConnectModel->setCurrentMember(mark);
  if (p_DefaultMemberModel) {
    // A model file without a member gives an empty member.
    if (defaultModel && defaultModel->numberOfMembers() > 0) defaultModel->GetMember(1)->PastePropertiesTo(mark, false);
    defaultModel.reset();
    // A picture is copied beside the job only from the models' own folder.
    mark->setMemberBitmap(DefaultModelPictureForMark(ConnectDefaultModelsFolderOf(veskModel(), settings)));
  }
  mark->setMarkName(markNameText());
  mark->setDescription(descriptionText());
  mark->setNote(notesText());
  mark->setUserNameCreated(currentUserName());
  if (VeskMemberScheduleClass* schedule = chosenSchedule()) mark->setMemberSchedule(schedule);
  mark->UpdateDefaultMaterialData(settings);
  mark->FixUp();
  command->SetRedoValue(veskModel());
  p_LastVeskMember = mark;
  return true;
}

// ---- copy ----

TFormZoziRuvururCopyCurrentMember::TFormZoziRuvururCopyCurrentMember(QWidget* parent)
    : TFormVeskCopyCurrentMember(parent) {
  setObjectName(QStringLiteral("FormZoziRuvururCopyCurrentMember"));
  helpKeyword = QStringLiteral("Copy_connection");
}

void TFormZoziRuvururCopyCurrentMember::setVeskModel(IVeskJobModel* model) {
  TFormVeskCopyCurrentMember::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  p_ConnectModel = job ? dynamic_cast<ZoziRuvururModelClass*>(job->connectModel()) : nullptr;
  setModuleModel(p_ConnectModel);
}

void TFormZoziRuvururCopyCurrentMember::ActionOKExecute() {
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheckTexts(false);
  if (!ValidateMarkName(markNameText())) return;
  if (!CreateMark()) return;
  TFormVeskBaseEditor::ActionOKExecute();
}

bool TFormZoziRuvururCopyCurrentMember::CreateMark() {
  auto* source = dynamic_cast<ZoziRuvururMemberClass*>(p_VeskMember);
  if (!p_ConnectModel || !source) return false;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_AddMember), UndoRedoCopiesOf(veskSystemData()));
  command->SetUndoValue(veskModel());
  auto* copy = static_cast<ZoziRuvururMemberClass*>(p_ConnectModel->CreateAndAddMember(false));
  source->PastePropertiesTo(copy, true);
  copy->setMarkName(markNameText());
  copy->setDescription(descriptionText());
  copy->setNote(notesText());
  copy->setUserNameCreated(currentUserName());
  if (VeskMemberScheduleClass* schedule = chosenSchedule()) copy->setMemberSchedule(schedule);
  copy->FixUp();
  p_ConnectModel->setCurrentMember(copy);
  command->SetRedoValue(veskModel());
  p_Copy = copy;
  return true;
}

// ---- default models ----

QString TFormZoziRuvururMemberModelEditor::GetDefaultModelFolder() {
  return ConnectDefaultModelsFolderOf(veskModel(), veskSystemData());
}

bool TFormZoziRuvururMemberModelEditor::SaveMemberAsModelFile(const QString& name, QString& problem) {
  auto* mark = dynamic_cast<ZoziRuvururMemberClass*>(currentMark());
  return SaveMarkModelFile(name, mark != nullptr, QStringLiteral("connection"), [&](const QString& base) {
    // A model of its own holding the one member; it loads no libraries.
    ZoziRuvururModelClass model(dynamic_cast<VeskObjectClass*>(veskModel()));
    auto* copy = static_cast<ZoziRuvururMemberClass*>(model.CreateAndAddMember(false));
    mark->PastePropertiesTo(copy, true);
    copy->setMemberType(mark->memberType());
    copy->FixUp();
    model.SaveToFile(base, nullptr);
  }, problem);
}

std::unique_ptr<TFormVeskMemberModelEditor> TFormZoziRuvururMemberModelsEditor::CreateMemberModelEditor() {
  return std::make_unique<TFormZoziRuvururMemberModelEditor>(this);
}

QString TFormZoziRuvururMemberModelsEditor::GetDefaultModelFolder() {
  return ConnectDefaultModelsFolderOf(veskModel(), veskSystemData());
}

void TFormZoziRuvururMemberModelsEditor::DeleteRemovedModelFiles() {
  const QString problems =
      VeskDefaultModelFiles(GetDefaultModelFolder(), kConnectModelExtension).DeleteModelFiles(deleteList());
  if (!problems.isEmpty()) ShowMessageDialog(this, nullptr, problems, helpKeyword);
}

VeskSystemCommonDataClass* TFormZoziRuvururMemberModelsEditor::GetModuleSettings() {
  return veskSystemData() ? veskSystemData()->connectSystemData() : nullptr;
}

std::unique_ptr<VeskCommonBaseModelClass> TFormZoziRuvururMemberModelsEditor::LoadModelFile(
    VeskMemberModelClass* model) {
  if (!model) return nullptr;
  try {
    return ReadModelFile(nullptr, GetDefaultModelFolder(), model->name(), veskSystemData());
  } catch (const std::exception&) {
    // The viewer shows no mark of a file it cannot read.
    return nullptr;
  }
}
