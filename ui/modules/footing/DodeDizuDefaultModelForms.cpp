#include "DodeDizuDefaultModelForms.h"

#include <QFileInfo>

#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuModelLoad.h"
#include "DodeDizuSoilStrataData.h"
#include "DodeDizuSystemData.h"
#include "VeskDefaultModelFiles.h"
#include "VeskFileUtils.h"
#include "VeskLibraryLaunchers.h"
#include "VeskMemberModel.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModuleImportRows.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskSystemData.h"

namespace {
const QString kFootModelExtension = QStringLiteral(".3FOT");
}  // namespace

QString FootDefaultModelsFolderOf(IVeskJobModel* model, VeskSystemDataClass* settings) {
  if (!settings) return {};
  const auto* job = dynamic_cast<const VeskModelClass*>(model);
  return ModuleDefaultModelsFolder(FootModuleLibraryNames(), settings->dataBaseSystemPath(),
                                   job ? job->materialCodeType() : mct_Australia);
}

bool ReadFootDefaultModel(const VeskMemberModelClass& memberModel, IVeskJobModel* model,
                          VeskSystemDataClass* settings, std::unique_ptr<DodeDizuModelClass>& loaded) {
  loaded.reset();
  if (!settings) return true;
  // The model's name comes from a file: a name that makes no file of the
  // folder reads nothing from outside it.
  const VeskDefaultModelFiles files(FootDefaultModelsFolderOf(model, settings), kFootModelExtension);
  const QString path = files.ModelFile(memberModel.name());
  if (path.isEmpty() || !QFileInfo(path).isFile()) return true;
  try {
    // The reader's file message is told once a run, and as a job file to
    // choose again: the user is told here whichever file failed before.
    const VeskHeldFileMessages held{fmk_JobFileCannotOpen, fmk_JobFileNewerVersion};
    const QFileInfo info(path);
    loaded = LoadFootModelFile(dynamic_cast<VeskModelClass*>(model), settings->dataBaseSystemPath(),
                               info.absolutePath() + u'/', settings, nullptr, info.completeBaseName());
  } catch (const std::exception&) {
    loaded.reset();
    ShowErrorMessage(QStringLiteral("The default model file \"%1\" cannot be read; nothing has been changed.").arg(path));
    return false;
  }
  if (loaded) loaded->FixUp();
  return true;
}

QString TFormDodeDizuMemberModelEditor::GetDefaultModelFolder() {
  return FootDefaultModelsFolderOf(veskModel(), veskSystemData());
}

bool TFormDodeDizuMemberModelEditor::SaveMemberAsModelFile(const QString& name, QString& problem) {
  auto* mark = dynamic_cast<DodeDizuMemberClass*>(currentMark());
  return SaveMarkModelFile(name, mark != nullptr, QStringLiteral("footing"), [&](const QString& base) {
    // A model of its own holding one footing, as the module writes a job; it
    // loads no libraries, which would write into the database folder.
    DodeDizuModelClass model(dynamic_cast<VeskObjectClass*>(veskModel()));
    DodeDizuSoilStrataDataClass* soils = model.soilStrataData();
    soils->CreateDefaultData();
    // A footing links its soil by name in the job it is made in: the soil of
    // a job's own goes with it so that the name is not lost.
    if (DodeDizuSoilClass* soil = mark->footSoil(); soil && !soils->GetFootSoilByName(soil->name())) {
      DodeDizuSoilClass* kept = soils->CreateAndAddFootSoil();
      soil->PastePropertiesTo(kept, true);
      kept->setName(soil->name());
    }
    auto* copy = static_cast<DodeDizuMemberClass*>(model.CreateAndAddMember(false));
    mark->PastePropertiesTo(copy, true);
    copy->setMemberType(mark->memberType());
    copy->FixUp();
    model.SaveToFile(base, nullptr);
  }, problem);
}

VeskMemberModelClass* SelectFootDefaultModel(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                             VeskSystemDataClass* settings) {
  TFormDodeDizuMemberModelsEditor dialog(owner);
  dialog.setEditModeType(fem_Select);
  dialog.InitialiseData(job, model, settings);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return dialog.veskMemberModel();
}

std::unique_ptr<TFormVeskMemberModelEditor> TFormDodeDizuMemberModelsEditor::CreateMemberModelEditor() {
  return std::make_unique<TFormDodeDizuMemberModelEditor>(this);
}

QString TFormDodeDizuMemberModelsEditor::GetDefaultModelFolder() {
  return FootDefaultModelsFolderOf(veskModel(), veskSystemData());
}

void TFormDodeDizuMemberModelsEditor::DeleteRemovedModelFiles() {
  const QString problems = VeskDefaultModelFiles(GetDefaultModelFolder(), kFootModelExtension).DeleteModelFiles(deleteList());
  if (!problems.isEmpty()) ShowMessageDialog(this, nullptr, problems, helpKeyword);
}

VeskSystemCommonDataClass* TFormDodeDizuMemberModelsEditor::GetModuleSettings() {
  return veskSystemData() ? veskSystemData()->footSystemData() : nullptr;
}

std::unique_ptr<VeskCommonBaseModelClass> TFormDodeDizuMemberModelsEditor::LoadModelFile(VeskMemberModelClass* model) {
  const VeskDefaultModelFiles files(GetDefaultModelFolder(), kFootModelExtension);
  const QString path = model ? files.ModelFile(model->name()) : QString();
  if (path.isEmpty() || !QFileInfo(path).isFile() || !veskSystemData()) return nullptr;
  try {
    const QFileInfo info(path);
    return LoadFootModelFile(nullptr, veskSystemData()->dataBaseSystemPath(), info.absolutePath() + u'/',
                             nullptr, nullptr, info.completeBaseName());
  } catch (const std::exception&) {
    // The viewer shows no mark of a file it cannot read.
    return nullptr;
  }
}

void RegisterFootDefaultModelForms() {
  const QString module = QStringLiteral("DODEdizu");
  RegisterDefaultModelForm(VeskDefaultModelFormSet::EditModels, module,
                           [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) {
                             auto dialog = std::make_unique<TFormDodeDizuMemberModelsEditor>(owner);
                             dialog->setEditModeType(fem_Edit);
                             dialog->InitialiseData(job, model, settings);
                             return std::unique_ptr<QWidget>(std::move(dialog));
                           });
  // The imports: a footing mark becomes a model of one footing, which the
  // module's own reader opens again.
  VeskModuleImportRow row{&FootModuleLibraryNames(), kFootModelExtension, true, {}};
  row.newModel = [] { return std::unique_ptr<VeskCommonBaseModelClass>(std::make_unique<DodeDizuModelClass>(nullptr)); };
  RegisterModuleImportRow(module, row);
}
