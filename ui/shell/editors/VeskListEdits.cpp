#include "VeskListEdits.h"

#include "VeskClientData.h"
#include "VeskCommonDataCollection.h"
#include "VeskModel.h"

namespace {
void TakeUser(VeskRevisionClass* revision, const VeskUserDataClass* user) {
  if (!user) return;
  revision->setUserName(user->name());
  revision->setUserInitials(user->initials());
}
}  // namespace

VeskRevisionClass* AddJobRevision(VeskModelClass& model, const VeskUserDataClass* user) {
  const QString name = model.GetNextRevisionName(QStringLiteral("R"));
  VeskRevisionClass* revision = model.CreateAndAddRevision();
  revision->setName(name);
  TakeUser(revision, user);
  return revision;
}

VeskRevisionClass* CopyJobRevision(VeskModelClass& model, VeskRevisionClass& from, const VeskUserDataClass* user) {
  const QString name = model.GetNextRevisionName(from.name());
  VeskRevisionClass* revision = model.CreateAndAddRevision();
  from.PastePropertiesTo(revision, false);
  revision->setName(name);
  TakeUser(revision, user);
  return revision;
}

QString RevisionNameError(const VeskModelClass& model, const QString& name, const VeskRevisionClass* revision) {
  if (name.isEmpty()) return QStringLiteral("The Revision name cannot be an empty string.");
  if (model.RevisionNameAlreadyExists(name, revision))
    return QStringLiteral("The Revision label '") + name + QStringLiteral("' already exists.");
  return {};
}

VeskDescriptionClass* AddLibraryDescription(VeskCommonDataCollectionClass& library) {
  const QString text = library.GetNextDescriptionName(QStringLiteral("Description"));
  VeskDescriptionClass* entry = library.CreateAndAddDescription();
  entry->setDescription(text);
  return entry;
}

VeskDescriptionClass* CopyLibraryDescription(VeskCommonDataCollectionClass& library, VeskDescriptionClass& from) {
  const QString text = library.GetNextDescriptionName(from.description());
  VeskDescriptionClass* entry = library.CreateAndAddDescription();
  from.PastePropertiesTo(entry, false);
  entry->setDescription(text);
  return entry;
}

QString DescriptionTextError(const VeskCommonDataCollectionClass& library, const QString& text,
                             const VeskDescriptionClass* entry) {
  if (text.isEmpty()) return QStringLiteral("No description has been entered.");
  if (library.DescriptionDescriptionAlreadyExists(text, entry))
    return QStringLiteral("The description '") + text + QStringLiteral("' already exists.");
  return {};
}
