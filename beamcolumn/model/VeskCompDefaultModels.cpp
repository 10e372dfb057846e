// The beam/column default member models of the database folder: loading one
// by the name a job gives, and converting the members of an old library.
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "LegacyCompFile.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompMember.h"
#include "VeskExceptions.h"
#include "VeskMessages.h"
#include "VeskCompModel.h"
#include "VeskCompReadModel.h"
#include "VeskFileUtils.h"
#include "VeskProgress.h"
#include "VeskReadObject.h"
#include "VeskSystemData.h"

namespace comp_default_models {

const QString& DefaultModelsFolderName() {
  static const QString name = QStringLiteral("VeskCompDefaultModels/");
  return name;
}

// The model file of that path (".3NBM", else ".3NB"); no conversion of old
// binary files is ever run for a default model.
std::unique_ptr<VeskCompModelClass> ReadDefaultModel(const QString& path) {
  QString file = path + QStringLiteral(".3NBM");
  if (!QFileInfo(file).isFile()) file = path + QStringLiteral(".3NB");
  if (!QFileInfo(file).isFile()) return nullptr;
  std::unique_ptr<VeskObjectClass> root = ReadCompFileRoot(file, nullptr, nullptr, 4, 2);
  if (!root || !root->IsA(VeskCompModelClass::StaticClassInfo())) return nullptr;
  return TakeAs<VeskCompModelClass>(root);
}

}  // namespace comp_default_models

QString DefaultMemberModelPath(const QString& databaseFolder, const QString& name) {
  if (databaseFolder.trimmed().isEmpty() || !IsPlainFileName(name)) return QString();
  return FolderWithSeparator(databaseFolder) + comp_default_models::DefaultModelsFolderName() + name;
}

void VeskCompCommonDataCollectionClass::LoadMemberModel(const QString& name, VeskSystemDataClass* settings) {
  VeskCommonDataCollectionClass::LoadMemberModel(name, settings);
  VeskMemberClass* member = nullptr;
  for (int i = 1; i <= numberOfMembers() && !member; ++i)
    if (GetMember(i)->name() == name) member = GetMember(i);
  if (!member) {
    const QString path = DefaultMemberModelPath(dataBaseSystemPath(), name);
    if (path.isEmpty()) return;  // refused: nothing is read
    std::unique_ptr<VeskCompModelClass> model = comp_default_models::ReadDefaultModel(path);
    member = CreateAndAddMember();
    if (model && model->numberOfMembers() > 0)
      model->GetMember(1)->PastePropertiesTo(member, false);
    else
      // The job refers to it still: it goes on with default data, and says so.
      ShowInformationMessage(QStringLiteral("The member model \"") + name +
                             QStringLiteral("\" could not be read from the default models folder.\r\n"
                                            "A member model with default data is used in its place."));
    member->setName(name);
    member->setMarkName(name);
  }
  member->setSelected(true);
}

void VeskCompCommonDataCollectionClass::UpdateToVersion30(VeskSystemDataClass* settings, VeskProgressClass* progress) {
  VeskCommonDataCollectionClass::UpdateToVersion30(settings, progress);
  StartProgress(progress, QStringLiteral("Update member model groups data"), 0, numberOfMembers());
  const QString database = settings ? settings->dataBaseSystemPath() : dataBaseSystemPath();
  // Names that become one file name ("A/B" and "A_B") each keep a file of
  // their own: a blank and a number make the later ones unique.
  QSet<QString> used;
  for (int i = 1; i <= numberOfMembers(); ++i) {
    VeskMemberClass* old = GetMember(i);
    VeskMemberModelGroupClass* group = GetModelGroupByName(old->modelGroupName());
    QString name = DefaultMemberModelFileName(old->name());
    if (!name.isEmpty()) {
      const QString base = name;
      for (int k = 1; used.contains(name.toLower()); ++k) name = base + QLatin1Char(' ') + QString::number(k);
      used.insert(name.toLower());
    }
    if (group && !name.isEmpty() && !database.trimmed().isEmpty()) {
      VeskMemberModelClass* model = group->CreateAndAddMemberModel();
      model->setName(name);
      model->setDescription(old->description());
      model->setNote(old->note());
      QDir().mkpath(FolderWithSeparator(database) + comp_default_models::DefaultModelsFolderName());
      VeskCompModelClass file(nullptr);
      VeskMemberClass* copy = file.CreateAndAddMember(false);
      old->PastePropertiesTo(copy, true);
      copy->setMemberType(old->memberType());
      // Saved with the model extension, so that loading the model by its
      // name finds the file again.
      file.SaveToFile(FolderWithSeparator(database) + comp_default_models::DefaultModelsFolderName() + name, progress);
    }
    StepProgress(progress);
  }
}

void ImportOldCompLibraryMembers(VeskCompCommonDataCollectionClass& library, const QString& databaseFolder,
                                 VeskProgressClass* progress, VeskSystemDataClass* settings) {
  const QString name = QStringLiteral("VeskCompModel.SYS");
  const QString path = databaseFolder + name;
  if (!QFileInfo(path).isFile()) return;
  auto failed = [&] {
    ShowErrorMessage(QStringLiteral("An error occured while opening ") + path +
                     QStringLiteral("\r\nNo Project Data has been loaded."));
  };
  std::unique_ptr<LegacyCompFile> file;
  try {
    file = OpenLegacyCompFile(databaseFolder, name);
  } catch (const EVeskException&) {
    failed();
    return;
  }
  if (!file) return;
  StartProgress(progress, QStringLiteral("Loading model data"), 0, file->count);
  TBeamDetails details;
  for (int i = 1; i <= file->count; ++i) {
    try {
      ReadLegacyMark(*file, i, details);
    } catch (const EVeskException& e) {
      // The members read so far stay; the old file is left as it is.
      ShowErrorMessage(e.message());
      return;
    }
    if (auto* member = dynamic_cast<VeskCompMemberClass*>(library.CreateAndAddMember()))
      member->SetPropertiesFromRecord(details, databaseFolder, settings);
    StepProgress(progress);
  }
}
