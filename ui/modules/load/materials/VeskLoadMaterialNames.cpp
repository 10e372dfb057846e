#include "VeskLoadMaterialNames.h"

#include "DeadLoad.h"
#include "DeadLoadCollection.h"

QString MaterialDescriptionRefusal(const DeadLoadCollectionClass& list, const DeadLoadClass* entry,
                                   const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return QStringLiteral("Material description can not be empty.");
  if (list.LoadDescriptionAlreadyExists(t, entry))
    return QStringLiteral("Material description \"") + t + QStringLiteral("\" already exists.");
  return QString();
}

QString ImportDescriptionRefusal(const DeadLoadCollectionClass& destination, const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return QStringLiteral("No description has been entered");
  if (destination.GetDeadLoadByDescription(t))
    return QStringLiteral("The description '") + t + QStringLiteral("' already exists in the list.");
  return QString();
}

LoadImportRowState ImportRowState(const DeadLoadCollectionClass& destination, const DeadLoadClass& source) {
  if (!source.importMark()) return LoadImportRowState::Unticked;
  return destination.GetDeadLoadByDescription(source.description()) ? LoadImportRowState::Present
                                                                      : LoadImportRowState::New;
}

DeadLoadClass* CopyMaterialInto(DeadLoadCollectionClass& destination, DeadLoadClass& source,
                                const QString& description) {
  DeadLoadClass* copy = destination.CreateAndAddDeadLoad();
  source.PastePropertiesTo(copy, true);
  copy->setDescription(description.trimmed());
  return copy;
}

std::optional<QString> AskImportDescription(const DeadLoadCollectionClass& destination, const QString& proposed,
                                            const LoadAskDescription& ask, const LoadTellRefusal& tell) {
  QString offered = proposed;
  while (std::optional<QString> given = ask(offered)) {
    const QString refusal = ImportDescriptionRefusal(destination, *given);
    if (refusal.isEmpty()) return given->trimmed();
    tell(refusal);
    offered = *given;
  }
  return std::nullopt;
}

int CopyAllMarkedMaterials(const DeadLoadCollectionClass& source, DeadLoadCollectionClass& destination,
                           const LoadAskDescription& ask, const LoadTellRefusal& tell) {
  int copied = 0;
  for (int i = 1; i <= source.numberOfDeadLoads(); ++i) {
    DeadLoadClass* s = source.GetDeadLoad(i);
    if (!s || !s->importMark()) continue;
    QString description = s->description();
    if (destination.GetDeadLoadByDescription(description)) {
      const std::optional<QString> given = AskImportDescription(destination, description, ask, tell);
      if (!given) continue;
      description = *given;
    }
    CopyMaterialInto(destination, *s, description);
    ++copied;
  }
  return copied;
}
