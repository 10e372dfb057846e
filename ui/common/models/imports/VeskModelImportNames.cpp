/*
 * Judges the names of imported models, asks until one passes, and closes an import. The tests run
 * from blank to file name to duplicate, so the message names the first rule broken. The closing
 * step writes the library before it gives up the means of undoing the file copies.
 */
#include "VeskModelImportNames.h"

#include <QFileInfo>

#include "VeskCommonModelCollection.h"
#include "VeskDefaultModelFiles.h"
#include "VeskMessageDialogs.h"
#include "VeskMemberModelsBitmapsEditor.h"
#include "VeskRename.h"
#include "VeskStagedModelFiles.h"

bool IsDefaultModelFileName(const VeskDefaultModelFiles& folder, const QString& name) {
  return ModelNameCharacterMessage(name).isEmpty() && !folder.ModelFile(name).isEmpty();
}

QString DefaultModelFileNameMessage(const QString& name) {
  const QString message = ModelNameCharacterMessage(name);
  return message.isEmpty() ? QStringLiteral("'") + name + QStringLiteral("' is not valid model name.") : message;
}

QString DefaultModelNameProblem(const VeskCommonModelCollectionClass* library, const VeskDefaultModelFiles& folder,
                                const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("No model name has been entered");
  if (!IsDefaultModelFileName(folder, trimmed)) return DefaultModelFileNameMessage(trimmed);
  // Without a library only the folder is searched for a duplicate.
  if ((library && library->MemberModelNameAlreadyExists(trimmed, nullptr)) || QFileInfo::exists(folder.ModelFile(trimmed)))
    return QStringLiteral("The model name '") + trimmed + QStringLiteral("' already exists in the list.");
  return {};
}

QString AskDefaultModelName(QWidget* parent, const QString& caption, const QString& proposed,
                            VeskSystemDataClass* settings, const VeskCommonModelCollectionClass* library,
                            const VeskDefaultModelFiles& folder) {
  // The rule judges the trimmed name, so " B1 " passes as "B1"; the answer is trimmed as well, to
  // return exactly what was checked.
  return AskForName(parent, caption, QStringLiteral("New model name"), proposed, settings,
                    [&](const QString& n) {
                      const QString problem = DefaultModelNameProblem(library, folder, n);
                      if (problem.isEmpty()) return true;
                      MessageDialog(problem, VeskMsgDlgType::mtError, mbOK);
                      return false;
                    })
      .trimmed();
}

bool SaveImportedModels(QWidget* owner, VeskCommonModelCollectionClass* library, VeskSystemDataClass* settings,
                        VeskStagedModelFiles& staged) {
  // On failure the staged files keep their records, so Restore can still undo them. Without a
  // library or settings nothing is written here and the files stay.
  if (library && settings && !SaveMemberModelsWithProgress(owner, library, settings)) return false;
  staged.Keep();
  return true;
}
