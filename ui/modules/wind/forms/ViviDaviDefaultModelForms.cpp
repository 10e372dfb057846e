/*
 * Keeps the wind module's default models as files in one folder, and saves, selects, loads and
 * deletes them there. The dialogs, the loader and the deletion all take the folder from
 * WindDefaultModelsFolderOf, so they work on the same files. LoadWindDefaultModel is the shared
 * reader behind the viewer, the new-mark form and the wind editor. RegisterWindDefaultModelForms
 * makes the edit dialog and the import known to the common code.
 */
#include "ViviDaviDefaultModelForms.h"

#include <QFileInfo>

#include "VeskLibraryLaunchers.h"
#include "VeskMemberModel.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskModuleImportRows.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskSystemData.h"
#include "ViviDaviCommonModelCollection.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviModelLoad.h"
#include "ViviDaviSystemData.h"

namespace {
// The save dialog's ModelExtension() in the header spells the same extension out separately.
// Change both together, or saved models will not be found again.
const QString kWindModelExtension = QStringLiteral(".3WND");
}  // namespace

// Without settings the folder name is empty. A model that is not a VeskModelClass gets the
// Australian folder.
QString WindDefaultModelsFolderOf(IVeskJobModel* model, VeskSystemDataClass* settings) {
  if (!settings) return {};
  const auto* job = dynamic_cast<const VeskModelClass*>(model);
  return ModuleDefaultModelsFolder(WindModuleLibraryNames(), settings->dataBaseSystemPath(),
                                   job ? job->materialCodeType() : mct_Australia);
}

std::unique_ptr<ViviDaviModelClass> LoadWindDefaultModel(IVeskJobModel* model, VeskSystemDataClass* settings,
                                                         const QString& name) {
  const VeskDefaultModelFiles files(WindDefaultModelsFolderOf(model, settings), kWindModelExtension);
  // The name comes from a file: one that makes no file of the folder has
  // no model there.
  const QString path = files.ModelFile(name);
  // A missing file, a directory of that name or missing settings all give null. Callers must
  // therefore handle null as well as the exception for an unreadable file.
  if (path.isEmpty() || !QFileInfo(path).isFile() || !settings) return nullptr;
  const QFileInfo info(path);
  // completeBaseName cuts only the last extension, so "Barn.v2.3WND" is read as "Barn.v2" and a
  // dot in a model's name survives.
  auto loaded = LoadWindModelFile(dynamic_cast<VeskModelClass*>(model), settings->dataBaseSystemPath(),
                                  info.absolutePath() + u'/', settings, nullptr, info.completeBaseName());
  if (loaded) loaded->FixUp();
  return loaded;
}

QString TFormViviDaviMemberModelEditor::GetDefaultModelFolder() {
  return WindDefaultModelsFolderOf(veskModel(), veskSystemData());
}

bool TFormViviDaviMemberModelEditor::SaveMemberAsModelFile(const QString& name, QString& problem) {
  auto* mark = dynamic_cast<ViviDaviMemberClass*>(currentMark());
  // The lambda uses mark without checking it, so it may run only when the flag passed here is
  // true.
  return SaveMarkModelFile(name, mark != nullptr, QStringLiteral("wind mark"), [&](const QString& base) {
    // A model of its own, without the libraries, which would write into the
    // database folder.
    ViviDaviModelClass model(dynamic_cast<VeskObjectClass*>(veskModel()));
    auto* copy = static_cast<ViviDaviMemberClass*>(model.CreateAndAddMember(false));
    mark->PastePropertiesTo(copy, true);
    // The type is set separately after the paste and before FixUp, so that FixUp works on the
    // final type.
    copy->setMemberType(mark->memberType());
    copy->FixUp();
    model.SaveToFile(base, nullptr);
  }, problem);
}

VeskMemberModelClass* SelectWindDefaultModel(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                             VeskSystemDataClass* settings) {
  TFormViviDaviMemberModelsEditor dialog(owner);
  dialog.setEditModeType(fem_Select);
  dialog.InitialiseData(job, model, settings);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return dialog.veskMemberModel();
}

std::unique_ptr<TFormVeskMemberModelEditor> TFormViviDaviMemberModelsEditor::CreateMemberModelEditor() {
  return std::make_unique<TFormViviDaviMemberModelEditor>(this);
}

QString TFormViviDaviMemberModelsEditor::GetDefaultModelFolder() {
  return WindDefaultModelsFolderOf(veskModel(), veskSystemData());
}

// The problems of all the files come back as one text, so the user gets at most one message, and
// none when the text is empty.
void TFormViviDaviMemberModelsEditor::DeleteRemovedModelFiles() {
  const QString problems = VeskDefaultModelFiles(GetDefaultModelFolder(), kWindModelExtension).DeleteModelFiles(deleteList());
  if (!problems.isEmpty()) ShowMessageDialog(this, nullptr, problems, helpKeyword);
}

VeskSystemCommonDataClass* TFormViviDaviMemberModelsEditor::GetModuleSettings() {
  return veskSystemData() ? veskSystemData()->windSystemData() : nullptr;
}

// No model, no file and an unreadable file all end as null, so the viewer has one case to handle.
std::unique_ptr<VeskCommonBaseModelClass> TFormViviDaviMemberModelsEditor::LoadModelFile(VeskMemberModelClass* model) {
  if (!model) return nullptr;
  try {
    return LoadWindDefaultModel(veskModel(), veskSystemData(), model->name());
  } catch (const std::exception&) {
    // The viewer shows no mark of a file it cannot read.
    return nullptr;
  }
}

void RegisterWindDefaultModelForms() {
  RegisterDefaultModelForm(VeskDefaultModelFormSet::EditModels, QStringLiteral("VIVIdavi"),
                           [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) {
                             // Built as its own type, because the edit mode and the data must be
                             // set before it is handed over as a plain QWidget. The caller owns
                             // the result, although owner is its Qt parent.
                             auto dialog = std::make_unique<TFormViviDaviMemberModelsEditor>(owner);
                             dialog->setEditModeType(fem_Edit);
                             dialog->InitialiseData(job, model, settings);
                             return std::unique_ptr<QWidget>(std::move(dialog));
                           });
  // The imports: a wind mark becomes a model of one building, which the
  // module's own reader opens again.
  VeskModuleImportRow row{&WindModuleLibraryNames(), kWindModelExtension, true, {}};
  // Makes an empty wind model without a parent object, owned by whoever calls the function.
  row.newModel = [] { return std::unique_ptr<VeskCommonBaseModelClass>(std::make_unique<ViviDaviModelClass>(nullptr)); };
  RegisterModuleImportRow(QStringLiteral("VIVIdavi"), row);
}
