/*
 * Finds, writes and reads the load module's default model files. The form and the reader both take
 * the folder from LoadDefaultModelsFolderOf, so that they look in the same place. A saved file
 * holds a single mark, yet it is read back as a full load model.
 */
#include "VeskLoadMemberModelEditorForm.h"

#include <QFileInfo>

#include "VeskDefaultModelFiles.h"
#include "VeskLoadCommonModelCollection.h"
#include "VeskLoadModelLoad.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskModel.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskSystemData.h"

QString LoadDefaultModelsFolderOf(IVeskJobModel* model, VeskSystemDataClass* settings) {
  if (!settings) return {};
  const auto* job = dynamic_cast<const VeskModelClass*>(model);
  // A model that is not a VeskModelClass, or none at all, falls back to the Australian folder.
  return ModuleDefaultModelsFolder(LoadModuleLibraryNames(), settings->dataBaseSystemPath(),
                                   job ? job->materialCodeType() : mct_Australia);
}

bool ReadLoadDefaultModelFile(IVeskJobModel* model, VeskSystemDataClass* settings, const QString& modelName,
                              std::unique_ptr<VeskLoadModelClass>& loaded) {
  // Cleared first, so a model left by an earlier call is not taken for this one: true with loaded
  // empty means there was nothing to read, false that reading failed.
  loaded.reset();
  if (!settings) return true;
  const VeskDefaultModelFiles files(LoadDefaultModelsFolderOf(model, settings), QStringLiteral(".3NLD"));
  // The model's name comes from a file: a name that makes no file of the
  // folder has no model file there.
  const QString path = files.ModelFile(modelName);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return true;
  try {
    const QFileInfo info(path);
    // The path is split for the reader: "/db/Flat roof.3NLD" gives the folder "/db/" and the name
    // "Flat roof".
    loaded = LoadLoadModel(dynamic_cast<VeskModelClass*>(model), settings->dataBaseSystemPath(),
                           info.absolutePath() + u'/', settings, nullptr, info.completeBaseName());
  } catch (const std::exception&) {
    loaded.reset();
    return false;
  }
  return true;
}

QString TFormVeskLoadMemberModelEditor::GetDefaultModelFolder() {
  return LoadDefaultModelsFolderOf(veskModel(), veskSystemData());
}

bool TFormVeskLoadMemberModelEditor::SaveMemberAsModelFile(const QString& name, QString& problem) {
  auto* mark = dynamic_cast<VeskLoadMemberClass*>(currentMark());
  // mark may be null here; the second argument tells SaveMarkModelFile so.
  return SaveMarkModelFile(name, mark != nullptr, QStringLiteral("load"), [&](const QString& base) {
    // A model of its own holding one mark; it loads no libraries, which
    // would write into the database folder.
    VeskLoadModelClass model(dynamic_cast<VeskObjectClass*>(veskModel()));
    VeskLoadMemberClass* copy = model.CreateAndAddLoadMember();
    mark->PastePropertiesTo(copy, true);
    copy->setMemberType(mark->memberType());
    copy->FixUp();
    model.SaveToFile(base, nullptr);
  }, problem);
}
