/*
 * Judges and copies material descriptions on trimmed text, so that " Tiles " and "Tiles" count as
 * one name in either check.
 */
#include "VeskLoadMaterialNames.h"

#include "DeadLoad.h"
#include "DeadLoadCollection.h"

QString MaterialDescriptionRefusal(const DeadLoadCollectionClass& list, const DeadLoadClass* entry,
                                   const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return QStringLiteral("Material description can not be empty.");
  // Passing entry along lets it keep its own name: a confirmed but unchanged description is no
  // clash.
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

DeadLoadClass* CopyMaterialInto(DeadLoadCollectionClass& destination, DeadLoadClass& source,
                                const QString& description) {
  DeadLoadClass* copy = destination.CreateAndAddDeadLoad();
  // The paste brings the source's description with it, so the new one is set afterwards.
  source.PastePropertiesTo(copy, true);
  copy->setDescription(description.trimmed());
  return copy;
}
