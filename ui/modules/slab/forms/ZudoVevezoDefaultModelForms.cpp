/*
 * Moves slabs between the job and default model files on disk. Saving copies the current mark into
 * a temporary model of one slab and writes that; reading finds the file by the model's name and
 * loads it as a separate slab model, which the caller then owns. Reading, saving and deleting take
 * their folder from one shared function, which chooses it by the job's material code. The slab
 * editor selects a model through a dialog here, then asks for its slab and its picture. The
 * registration at the end offers the same dialog for editing and the slab file type for import.
 */
#include "ZudoVevezoDefaultModelForms.h"

#include <QFileInfo>

#include "VeskBaseEmptyEditor.h"
#include "VeskDefaultModelFiles.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskLibraryLaunchers.h"
#include "VeskMemberModel.h"
#include "VeskMemberModelPictures.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskModuleImportRows.h"
#include "VeskSystemData.h"
#include "ZudoVevezoCommonModelCollection.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"
#include "ZudoVevezoModelLoad.h"
#include "ZudoVevezoSystemData.h"

namespace {
// The dot is part of the extension, and its length counts when SaveMemberAsModelFile cuts it off.
const QString kSlabModelExtension = QStringLiteral(".3BDK");
}  // namespace

// Empty without settings. The New Zealand folder needs a job model with that material code; a null
// model or one of another class gives the Australian folder.
QString DidudiDefaultModelsFolderOf(IVeskJobModel* model, VeskSystemDataClass* settings) {
  if (!settings) return {};
  const auto* job = dynamic_cast<const VeskModelClass*>(model);
  const bool newZealand = job && job->materialCodeType() == mct_NewZealand;
  return DidudiDefaultModelsFolder(settings->dataBaseSystemPath()) +
         (newZealand ? QStringLiteral("NewZealand/") : QStringLiteral("Australia/"));
}

// Null means no settings or no such file, while an exception from the loader passes through to the
// caller.
std::unique_ptr<ZudoVevezoModelClass> ReadDidudiDefaultModel(IVeskJobModel* model, VeskSystemDataClass* settings,
                                                             const VeskMemberModelClass& memberModel) {
  if (!settings) return nullptr;
  const VeskDefaultModelFiles files(DidudiDefaultModelsFolderOf(model, settings), kSlabModelExtension);
  // The model's name comes from a file: a name that makes no file of the
  // folder reads nothing from outside it.
  const QString path = files.ModelFile(memberModel.name());
  if (path.isEmpty() || !QFileInfo(path).isFile()) return nullptr;
  const QFileInfo info(path);
  // The loader wants folder and name apart: Australia/Slab1.3BDK is passed as the folder with its
  // closing slash and the name Slab1. Only the last suffix is dropped, so A.B.3BDK gives A.B.
  return LoadDidudiModelFile(dynamic_cast<VeskModelClass*>(model), settings->dataBaseSystemPath(),
                             info.absolutePath() + u'/', settings, nullptr, info.completeBaseName());
}

// Gives one of three results: an empty string when the model has no picture file, the model's own
// path when no copy is wanted or possible, or the path of a copy in the last data folder. The copy
// is named after the mark and keeps the picture's suffix, so plan.bmp for mark S1 becomes S1.bmp.
QString DidudiDefaultModelPicture(QObject* owner, const VeskMemberModelClass& memberModel, const QString& mark,
                                  VeskSystemDataClass* settings) {
  const QString picture = memberModel.memberBitmap();
  if (picture.isEmpty() || !QFileInfo(picture).isFile()) return {};
  if (!memberModel.saveBitmap() || !settings) return picture;
  const QString folder = settings->lastDataPath();
  const QString target = FileInFolder(folder, mark, u'.' + QFileInfo(picture).suffix());
  if (target.isEmpty()) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(settings);
    ShowMessageDialog(owner, &dimmer,
                      QStringLiteral("The mark name '%1' gives no file name in %2: the picture of the default model "
                                     "was not copied.")
                          .arg(mark, folder));
    return picture;
  }
  // A failed copy falls back to the model's own picture, so the mark still gets one.
  return CopyFileWithMessage(picture, target, true) ? target : picture;
}

QString TFormZudoVevezoMemberModelEditor::GetDefaultModelFolder() {
  return DidudiDefaultModelsFolderOf(veskModel(), veskSystemData());
}

// True is returned only when the file is found on disk at the end. The checks made here put their
// reason in problem before returning false.
bool TFormZudoVevezoMemberModelEditor::SaveMemberAsModelFile(const QString& name, QString& problem) {
  const VeskDefaultModelFiles folder = files();
  const QString path = folder.ModelFile(name);
  auto* mark = dynamic_cast<ZudoVevezoMemberClass*>(currentMark());
  if (path.isEmpty()) {
    problem = QStringLiteral("'%1' is not a file name in %2").arg(name, folder.folder());
    return false;
  }
  if (!mark) {
    problem = QStringLiteral("There is no slab mark to save as '%1'.").arg(name);
    return false;
  }
  if (!folder.CreateTheFolder(problem)) return false;
  // The copy lives in a local model that goes away on return, so the job's own mark is only read
  // and the file holds a single slab.
  ZudoVevezoModelClass model(dynamic_cast<VeskObjectClass*>(veskModel()));
  ZudoVevezoMemberClass* copy = model.CreateAndAddSlabMember();
  mark->PastePropertiesTo(copy, true);
  // The type is set after the paste and before FixUp, which thus works on the final type.
  copy->setMemberType(mark->memberType());
  copy->FixUp();
  // The writer adds the model's extension.
  const QString base = path.left(path.size() - folder.extension().size());
  // Exceptions end here and become text, so the form has just one kind of failure to handle.
  try {
    model.SaveToFile(base, nullptr);
  } catch (const EVeskException& e) {
    problem = e.message();
    return false;
  } catch (const std::exception& e) {
    problem = QString::fromUtf8(e.what());
    return false;
  }
  // Catches a write that failed without throwing.
  if (!QFileInfo(path).isFile()) {
    problem = QStringLiteral("Cannot save file \"%1\".").arg(path);
    return false;
  }
  return true;
}

VeskMemberModelClass* SelectDidudiDefaultModel(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                               VeskSystemDataClass* settings) {
  TFormZudoVevezoMemberModelsEditor dialog(owner);
  dialog.setEditModeType(fem_Select);
  dialog.InitialiseData(job, model, settings);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return dialog.veskMemberModel();
}

std::unique_ptr<TFormVeskMemberModelEditor> TFormZudoVevezoMemberModelsEditor::CreateMemberModelEditor() {
  return std::make_unique<TFormZudoVevezoMemberModelEditor>(this);
}

QString TFormZudoVevezoMemberModelsEditor::GetDefaultModelFolder() {
  return DidudiDefaultModelsFolderOf(veskModel(), veskSystemData());
}

// Problems of the whole delete list arrive as one text and are shown in one message; an empty text
// shows nothing.
void TFormZudoVevezoMemberModelsEditor::DeleteRemovedModelFiles() {
  const QString problems =
      VeskDefaultModelFiles(GetDefaultModelFolder(), kSlabModelExtension).DeleteModelFiles(deleteList());
  if (!problems.isEmpty()) ShowMessageDialog(this, nullptr, problems, helpKeyword);
}

VeskSystemCommonDataClass* TFormZudoVevezoMemberModelsEditor::GetModuleSettings() {
  return veskSystemData() ? veskSystemData()->didudiSystemData() : nullptr;
}

// A null model, an absent file and a failed load all come back as null, so the viewer has one case
// to handle.
std::unique_ptr<VeskCommonBaseModelClass> TFormZudoVevezoMemberModelsEditor::LoadModelFile(
    VeskMemberModelClass* model) {
  if (!model) return nullptr;
  try {
    return ReadDidudiDefaultModel(nullptr, veskSystemData(), *model);
  } catch (const std::exception&) {
    // The viewer shows no mark of a file it cannot read.
    return nullptr;
  }
}

// Both registrations use the same module name as their key. The dialog is built anew at each call,
// set to edit mode and handed over unshown; the caller owns it.
void RegisterZudoVevezoDefaultModelForms() {
  RegisterDefaultModelForm(VeskDefaultModelFormSet::EditModels, QStringLiteral("ZUDOvevezo"),
                           [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) {
                             auto dialog = std::make_unique<TFormZudoVevezoMemberModelsEditor>(owner);
                             dialog->setEditModeType(fem_Edit);
                             dialog->InitialiseData(job, model, settings);
                             return std::unique_ptr<QWidget>(std::move(dialog));
                           });
  // The imports: a slab mark becomes a model of one slab, which the
  // module's own reader opens again.
  VeskModuleImportRow row{&DidudiModuleLibraryNames(), kSlabModelExtension, true, {}};
  // Each call gives a fresh model without a parent, owned by the caller.
  row.newModel = [] { return std::unique_ptr<VeskCommonBaseModelClass>(std::make_unique<ZudoVevezoModelClass>(nullptr)); };
  RegisterModuleImportRow(QStringLiteral("ZUDOvevezo"), row);
}
