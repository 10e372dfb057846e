#include "DodeDizuDefaultModelForms.h"

#include <QFileInfo>

#include "DodeDizuModel.h"
#include "DodeDizuModelLoad.h"
#include "DodeDizuSystemData.h"
#include "VeskLibraryLaunchers.h"
#include "VeskMemberModel.h"
#include "VeskMessageDialogs.h"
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

QString TFormDodeDizuMemberModelEditor::GetDefaultModelFolder() {
  return FootDefaultModelsFolderOf(veskModel(), veskSystemData());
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
