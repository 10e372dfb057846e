/*
 * Builds the front-page model of a job from the first source found: the current module file, read
 * through ZuviVeduvReadModelClass, or the lists of the older ini file. The reader returns a whole
 * new model that replaces the empty one made at the start, while the ini path fills that empty one
 * in place. A job with neither file therefore still gets a model. Data paths and the common
 * library are attached last, to whichever model survived. Read failures leave as exceptions after
 * a message has been shown.
 */
#include "ZuviVeduvModelLoad.h"

#include <QFileInfo>

#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskJobModules.h"
#include "VeskLegacyIniFile.h"
#include "VeskModel.h"
#include "VeskProgress.h"
#include "VeskReadObject.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvReadModel.h"

// Cuts at the first colon, so a key that starts with one gives an empty name.
QString OldFrontCodeName(const QString& key) {
  const qsizetype colon = key.indexOf(u':');
  // The older reader dropped the character before the colon as well, which
  // turned "AS1720:1997" into a name no library code has.
  return (colon < 0 ? key : key.left(colon)).trimmed();
}

// For "a~b~c" first is 1 and second is 3, so item 2 is mid(2, 1), "b". With one "~", as in "a~c",
// item 1 is "a", item 2 is empty and item 3 is "c". A key without "~" comes back whole as item 3
// and empty as items 1 and 2.
QString FrontTildeItem(const QString& key, int item) {
  const qsizetype first = key.indexOf(u'~');
  const qsizetype second = first < 0 ? -1 : key.indexOf(u'~', first + 1);
  switch (item) {
    case 1: return first < 0 ? QString() : key.left(first);
    case 2: return second < 0 ? QString() : key.mid(first + 1, second - first - 1);
    case 3: return second >= 0 ? key.mid(second + 1) : first >= 0 ? key.mid(first + 1) : key;
    default: return QString();
  }
}

void LoadFrontModelFromIniFile(ZuviVeduvModelClass& model, const QString& dataFolder, const QString& jobName,
                               VeskProgressClass* progress) {
  // No older file is a normal case: the model stays as it came and no message is shown.
  const QString file = FindOldFile(dataFolder, jobName + QStringLiteral(".FNT"));
  if (!QFileInfo(file).isFile()) return;
  try {
    const TLegacyIniFile ini(file);
    // Reads the key names of one section and restarts the progress for them. The upper bound is
    // the last index, 4 for five keys, and is held at 0 for an empty section, where it would
    // otherwise be -1.
    auto keys = [&ini, progress](const char* section, const char* caption) {
      QStringList list;
      ini.ReadSection(QString::fromLatin1(section), list);
      StartProgress(progress, QString::fromLatin1(caption), 0, std::max<int>(int(list.size()) - 1, 0));
      return list;
    };
    // The key names themselves carry the data in these sections; the values behind them are not
    // read.
    for (const QString& key : keys("SelectedCodes", "Loading codes data"))
      model.CreateAndAddSaveCode()->setName(OldFrontCodeName(key));
    for (const QString& key : keys("SelectedNotes", "Loading notes data")) model.CreateAndAddSaveNote()->setName(key);
    for (const QString& key : keys("TemplatestoPrint", "Loading STD forms data"))
      model.CreateAndAddSaveSTDForm()->setName(key);
    for (const QString& key : keys("DocumentsForCertification", "Loading documents data")) {
      ZuviVeduvDocumentCertClass* d = model.CreateAndAddDocumentCert();
      d->setName(FrontTildeItem(key, 1));
      d->setReference(FrontTildeItem(key, 2));
      d->setDateEntered(FrontTildeItem(key, 3));
    }
    for (const QString& key : keys("DocumentsUsed", "Loading documents data")) {
      ZuviVeduvDocumentUsedClass* d = model.CreateAndAddDocumentUsed();
      d->setName(FrontTildeItem(key, 1));
      d->setReference(FrontTildeItem(key, 2));
      d->setDateEntered(FrontTildeItem(key, 3));
    }
    // Unlike the lists above, this section holds its data in the values. A missing entry reads as
    // an empty text.
    const QString section = QStringLiteral("LastSelected");
    model.setComputationType(ini.ReadString(section, QStringLiteral("CompType"), QString()));
    model.setCertifiedBy(ini.ReadString(section, QStringLiteral("CertifiedBy.Name"), QString()));
    // A text that is no date keeps today's.
    const TDateTime date = TextToDate(ini.ReadString(section, QStringLiteral("CertificationDate"), QString()).trimmed());
    if (date > 0) model.setCertificationDate(date);
  } catch (...) {
    // The message names the file, and the rethrow keeps the caller from going on with a
    // half-filled model.
    ShowFileErrorMessage(file, fmk_JobFileCannotOpen);
    throw;
  }
}

std::unique_ptr<ZuviVeduvModelClass> LoadFrontModelFile(VeskModelClass* jobModel, const QString& databaseFolder,
                                                        const QString& dataFolder, VeskSystemDataClass* settings,
                                                        VeskProgressClass* progress, const QString& jobName) {
  // An empty folder stays empty, which makes the file name below relative to the current
  // directory.
  const QString folder = dataFolder.isEmpty() ? dataFolder : FolderWithSeparator(dataFolder);
  // This empty model remains the result when no file exists or the reader returns no root.
  auto model = std::make_unique<ZuviVeduvModelClass>(jobModel);
  const QString file = folder + jobName + ZuviVeduvModelClass::Extension();
  if (QFileInfo(file).isFile()) {
    StartProgress(progress, QStringLiteral("Loading Front model data"), 0, 100);
    std::unique_ptr<VeskObjectClass> root =
        ReadModuleFileRoot(file, &VeskMakeReader<ZuviVeduvReadModelClass>, progress, jobModel,
                           fmk_JobFileNewerVersion, fmk_JobFileCannotOpen);
    if (root) {
      if (!root->IsA(ZuviVeduvModelClass::StaticClassInfo())) {
        // Another kind of file must not be taken for empty front pages that
        // a save would then write over.
        ShowFileErrorMessage(file, fmk_JobFileCannotOpen);
        throw EReadError(QStringLiteral("The file \"%1\" does not hold front pages").arg(file));
      }
      // The model made above is destroyed here, so nothing worth keeping may be set on it earlier.
      // Reading has marked nothing the user did, hence the reset of the modified state.
      model = TakeAs<ZuviVeduvModelClass>(root);
      model->ReSetModified();
    }
  } else {
    LoadFrontModelFromIniFile(*model, folder, jobName, progress);
  }
  // These two calls come after both branches because the file branch may have exchanged the model.
  // The folder is passed on as the caller gave it, without the added separator.
  model->SetDataPaths(databaseFolder, dataFolder, jobName);
  model->LoadCommonCollections(model.get(), databaseFolder, true, settings, progress);
  return model;
}

namespace {
// The registration takes a plain function pointer, and a function returning a pointer to the
// derived model does not convert to one returning the base. This wrapper makes that conversion on
// the returned value.
std::unique_ptr<VeskCommonBaseModelClass> LoadFrontModuleModel(VeskModelClass* jobModel, const QString& databaseFolder,
                                                               const QString& folder, VeskSystemDataClass* settings,
                                                               VeskProgressClass* progress, const QString& jobName) {
  return LoadFrontModelFile(jobModel, databaseFolder, folder, settings, progress, jobName);
}
}  // namespace

void RegisterFrontJobModule() {
  RegisterJobModuleModel(jm_Front, &LoadFrontModuleModel, &CreateModuleModelOf<ZuviVeduvModelClass>, nullptr);
}
