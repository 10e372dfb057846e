/*
 * Turns the generic member-model form's file steps into work on one beam/column folder. The job's
 * material code and the settings' database path give that folder, and a files object built on it
 * carries out the copying, renaming and deleting. Saving a mark is done here instead: the mark is
 * pasted into a temporary model, which is then written out. The file steps return false on failure
 * and pass the reason back through the problem text.
 */
#include "VeskCompMemberModelEditor.h"

#include <QFileInfo>

#include "VeskCompCommonModelCollection.h"
#include "VeskCompMember.h"
#include "VeskCompMemberModel.h"
#include "VeskCompMemberModelGroupEditor.h"
#include "VeskCompModel.h"
#include "VeskExceptions.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

// Without settings the result is an empty string. A model that is null or not a VeskModelClass
// falls back to the Australian code.
QString CompDefaultModelsFolderOf(IVeskJobModel* model, VeskSystemDataClass* settings) {
  if (!settings) return {};
  const auto* job = dynamic_cast<const VeskModelClass*>(model);
  return CompDefaultModelsFolder(settings->dataBaseSystemPath(), job ? job->materialCodeType() : mct_Australia);
}

// Built anew on each call, so a changed job model or settings takes effect at the next file step.
VeskDefaultModelFiles TFormVeskCompMemberModelEditor::files() {
  return VeskDefaultModelFiles(GetDefaultModelFolder(), QStringLiteral(".3NBM"));
}

QString TFormVeskCompMemberModelEditor::GetDefaultModelFolder() {
  return CompDefaultModelsFolderOf(veskModel(), veskSystemData());
}

bool TFormVeskCompMemberModelEditor::SaveMemberAsModelFile(const QString& name, QString& problem) {
  const VeskDefaultModelFiles folder = files();
  const QString path = folder.ModelFile(name);
  auto* mark = dynamic_cast<VeskCompMemberClass*>(currentMark());
  // The name and the mark are both checked before the folder is created, so a refusal here leaves
  // the disk untouched.
  if (path.isEmpty()) {
    problem = QStringLiteral("'%1' is not a file name in %2").arg(name, folder.folder());
    return false;
  }
  if (!mark) {
    problem = QStringLiteral("There is no beam/column mark to save as '%1'.").arg(name);
    return false;
  }
  if (!folder.CreateTheFolder(problem)) return false;
  // A model of its own holding one mark, as the module writes a job; it
  // loads no libraries, which would write into the database folder.
  VeskCompModelClass model(dynamic_cast<VeskObjectClass*>(veskModel()));
  VeskCompMemberClass* copy = model.CreateAndAddCompMember(false);
  mark->PastePropertiesTo(copy, true);
  copy->setMemberType(mark->memberType());
  copy->FixUp();
  model.FixUp();
  // The writer adds the module's extension.
  const QString base = path.left(path.size() - folder.extension().size());
  // Exceptions from the writer end here and become the problem text, so the caller only has to
  // handle a false return.
  try {
    model.SaveToFile(base, nullptr);
  } catch (const EVeskException& e) {
    problem = e.message();
    return false;
  } catch (const std::exception& e) {
    problem = QString::fromUtf8(e.what());
    return false;
  }
  // A save that returns without throwing still counts as failed if no regular file stands at the
  // full path.
  if (!QFileInfo(path).isFile()) {
    problem = QStringLiteral("Cannot save file \"%1\".").arg(path);
    return false;
  }
  return true;
}

bool TFormVeskCompMemberModelEditor::CopyModelBitmap(VeskMemberModelClass& model, const QString& source,
                                                     const QString& name, QString& problem) {
  if (!files().CopyModelBitmap(model, source, name, problem)) return false;
  // Reached only after the copy succeeded. The picture's original name is kept without folder or
  // last suffix: "pics/Beam.A.png" gives "Beam.A". If the source is not an existing file, the
  // model's earlier value stays.
  if (QFileInfo(source).isFile()) model.setMemberBitmapOrg(QFileInfo(source).completeBaseName());
  return true;
}

bool TFormVeskCompMemberModelEditor::RenameModelFile(const QString& oldName, const QString& newName,
                                                     QString& problem) {
  return files().RenameModelFile(oldName, newName, problem);
}

bool TFormVeskCompMemberModelEditor::RenameModelBitmap(VeskMemberModelClass& model, const QString& oldPicture,
                                                       const QString& newName, QString& problem) {
  return files().RenameModelBitmap(model, oldPicture, newName, problem);
}

bool TFormVeskCompMemberModelEditor::DeleteModelFile(const QString& oldPicture, QString& problem) {
  return files().DeletePictureFile(oldPicture, problem);
}

bool TFormVeskCompMemberModelEditor::DeleteReplacedModelFile(const QString& replacedName, const QString& newName,
                                                             QString& problem) {
  return files().DeleteReplacedModelFile(replacedName, newName, problem);
}

void TFormVeskCompMemberModelEditor::UpdateModelFromMember(VeskMemberModelClass& model) {
  TFormVeskMemberModelEditor::UpdateModelFromMember(model);
  auto* comp = dynamic_cast<VeskCompMemberModelClass*>(&model);
  auto* mark = dynamic_cast<VeskCompMemberClass*>(currentMark());
  // The generic values are already set by now; a model or mark of another type keeps just those.
  if (!comp || !mark) return;
  comp->setNumberOfSpans(mark->numberOfMemberSpans());
  comp->setIsCantileverLeft(mark->isCantileverLeft(mark->usesXLists()));
  comp->setIsCantileverRight(mark->isCantileverRight());
}

std::unique_ptr<TFormVeskMemberModelGroupEditor> TFormVeskCompMemberModelEditor::CreateModelGroupEditor() {
  return std::make_unique<TFormVeskCompMemberModelGroupEditor>(this);
}
