#include "VeskMemberModelPictures.h"

#include <QDir>
#include <QFileInfo>

#include "VeskFileUtils.h"
#include "VeskJobModules.h"
#include "VeskMemberModel.h"
#include "VeskTextUtils.h"

namespace {

bool SamePath(const QString& a, const QString& b) {
  return VeskSameText(QDir::cleanPath(QFileInfo(a).absoluteFilePath()), QDir::cleanPath(QFileInfo(b).absoluteFilePath()));
}

}  // namespace

QString DefaultModelsFolder(const QString& applicationName, const QString& dataBaseFolder, MaterialCodeTypeSet code) {
  QString module = QStringLiteral("VeskCompDefaultModels");
  const VeskModuleApplicationRow row = FindModuleApplication(applicationName);
  if (row.window && row.window->defaultModelsFolder) module = QLatin1String(row.window->defaultModelsFolder);
  const QString region = code == mct_NewZealand ? QStringLiteral("NewZealand") : QStringLiteral("Australia");
  return QDir(dataBaseFolder).filePath(module + u'/' + region) + u'/';
}

QString FileInFolder(const QString& folder, const QString& name, const QString& extension) {
  const QString component = name.trimmed();
  if (component.isEmpty() || folder.isEmpty() || component == QLatin1String(".") || component == QLatin1String("..") ||
      component.contains(u'/') || component.contains(u'\\') || component.contains(QChar(0)))
    return {};
  const QString base = QDir::cleanPath(QDir(folder).absolutePath());
  const QString path = QDir::cleanPath(base + u'/' + component + extension);
  // Only a file directly in the folder.
  if (QFileInfo(path).absolutePath() != base) return {};
  return path;
}

QString StandardPicturePath(const QString& folder, const VeskMemberModelClass& model) {
  // The model's name as one file name: what file names may not hold
  // becomes "_", so no separator is left.
  const QString suffix = QFileInfo(model.memberBitmap()).suffix();
  return FileInFolder(folder, MakeValidFileName(model.name()), suffix.isEmpty() ? QString() : u'.' + suffix);
}

QList<VeskMemberModelClass*> ListedPictureModels(const VeskMemberModelGroupClass& group, const QString& folder) {
  QList<VeskMemberModelClass*> listed;
  for (int i = 1; i <= group.numberOfMemberModels(); ++i) {
    VeskMemberModelClass* model = group.GetMemberModel(i);
    const QString picture = model->memberBitmap();
    const QString standard = StandardPicturePath(folder, *model);
    if (picture.isEmpty() || standard.isEmpty() || !QFileInfo(picture).isFile()) continue;
    if (!SamePath(picture, standard)) listed << model;
  }
  return listed;
}

int SaveSelectedPictures(const VeskMemberModelGroupClass& group, const QString& folder) {
  int saved = 0;
  for (VeskMemberModelClass* model : ListedPictureModels(group, folder)) {
    if (!model->selected()) continue;
    const QString target = StandardPicturePath(folder, *model);
    if (!CreateFolder(folder)) continue;
    if (!CopyFileWithMessage(model->memberBitmap(), target, true)) continue;
    model->setMemberBitmap(target);
    ++saved;
  }
  return saved;
}
