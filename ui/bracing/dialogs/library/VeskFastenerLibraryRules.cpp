#include "VeskFastenerLibraryRules.h"

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFastener.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskBracingModelInterface.h"

namespace {
constexpr int kStoredLabelLength = 4;
}

QString FastenerGroupNameRefusal(const VeskBracingCommonDataCollectionClass& library,
                                 const VeskBracingFastenerGroupClass* group, const QString& text) {
  const QString name = text.trimmed();
  if (name.isEmpty()) return QStringLiteral("Group name can not be empty.");
  if (library.FastenerGroupNameAlreadyExists(name, group))
    return QStringLiteral("Group name \"") + name + QStringLiteral("\" already exists.");
  return QString();
}

QString FastenerNameRefusal(const VeskBracingFastenerGroupClass& group, const VeskBracingFastenerClass* fastener,
                            const QString& text) {
  const QString name = text.trimmed();
  if (name.isEmpty()) return QStringLiteral("Fastener name can not be empty.");
  if (group.FastenerNameAlreadyExists(name, fastener))
    return QStringLiteral("Fastener name \"") + name + QStringLiteral("\" already exists.");
  return QString();
}

QString StoredFastenerLabel(const QString& text) { return text.trimmed().left(kStoredLabelLength); }

QString FastenerLabelRefusal(const VeskBracingCommonDataCollectionClass& library,
                             const VeskBracingFastenerClass* fastener, const QString& text) {
  // Tested as it will be stored: "ABCD1" and "ABCD2" both store "ABCD".
  const QString label = StoredFastenerLabel(text);
  if (label.isEmpty() || !library.FastenerLabelNameAlreadyExists(label, fastener)) return QString();
  return QStringLiteral("Fastener label name \"") + label + QStringLiteral("\" already exists.");
}

QColor FastenerCapacityColor(double capacity, double tieDownForce) {
  return capacity < tieDownForce ? QColor(Qt::red) : QColor(Qt::black);
}

VeskBracingFastenerGroupClass* CopyFastenerGroup(VeskBracingCommonDataCollectionClass& library,
                                                 VeskBracingFastenerGroupClass& source) {
  VeskBracingFastenerGroupClass* copy = library.CreateAndAddFastenerGroup();
  source.PastePropertiesTo(copy, false);
  return copy;
}

QList<VeskBracingFastenerClass*> UsedFasteners(const VeskBracingCommonDataCollectionClass& library,
                                               const IVeskBracingModel& model) {
  QList<VeskBracingFastenerClass*> used;
  for (int g = 1; g <= library.numberOfFastenerGroups(); ++g) {
    const VeskBracingFastenerGroupClass* group = library.GetFastenerGroup(g);
    for (int f = 1; f <= group->numberOfFasteners(); ++f)
      if (model.FastenerIsUsed(group->GetFastener(f))) used.append(group->GetFastener(f));
  }
  return used;
}

QImage FastenerGroupPicture(const VeskBracingFastenerGroupClass& group, VeskSystemDataClass* settings) {
  return bracing_library_editing::LoadLibraryPicture(group.pictureFilePath(), settings);
}
