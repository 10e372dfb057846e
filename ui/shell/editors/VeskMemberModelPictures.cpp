#include "VeskMemberModelPictures.h"

#include <QDir>
#include <QFileInfo>

#include "VeskFileUtils.h"
#include "VeskJobModules.h"
#include "VeskMemberModel.h"
#include "VeskTextUtils.h"

namespace {

// The model's name as a single file name: separators become "_", and a
// name that would still leave the folder gives none.
QString PictureBaseName(const QString& name) {
  QString base = name;
  for (QChar& c : base)
    if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32) c = u'_';
  base = base.trimmed();
  if (base.isEmpty() || base == QStringLiteral(".") || base == QStringLiteral("..")) return {};
  return base;
}

bool SamePath(const QString& a, const QString& b) {
  return VeskSameText(QDir::cleanPath(QFileInfo(a).absoluteFilePath()), QDir::cleanPath(QFileInfo(b).absoluteFilePath()));
}

}  // namespace

QString DefaultModelsPictureFolder(const QString& applicationName, const QString& dataBaseFolder,
                                   MaterialCodeTypeSet code) {
  QString module = QStringLiteral("VeskCompDefaultModels");
  const VeskModuleApplicationRow row = FindModuleApplication(applicationName);
  if (row.window && row.window->defaultModelsFolder) module = QLatin1String(row.window->defaultModelsFolder);
  const QString region = code == mct_NewZealand ? QStringLiteral("NewZealand") : QStringLiteral("Australia");
  return QDir(dataBaseFolder).filePath(module + u'/' + region) + u'/';
}

QString StandardPicturePath(const QString& folder, const VeskMemberModelClass& model) {
  const QString base = PictureBaseName(model.name());
  if (base.isEmpty()) return {};
  const QString suffix = QFileInfo(model.memberBitmap()).suffix();
  const QString path = QDir(folder).filePath(suffix.isEmpty() ? base : base + u'.' + suffix);
  // Only ever a file directly in the folder.
  if (QDir::cleanPath(QFileInfo(path).absolutePath()) != QDir::cleanPath(QFileInfo(folder + u'x').absolutePath()))
    return {};
  return path;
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
