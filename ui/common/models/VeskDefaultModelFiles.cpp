/*
 * Turns model names into paths inside one folder and creates, moves, copies and deletes files
 * there. Names go through PathOf, whose empty result means refused; the steps then use MoveFile
 * and RemoveFile, which count a missing source as success and put the reason for a failure in
 * problem. A picture is renamed or deleted only once PictureInFolder has found it directly in the
 * folder. The model's bitmap path is set after the disk step has worked, so a failed step leaves
 * the model on its old picture.
 */
#include "VeskDefaultModelFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "VeskFileUtils.h"
#include "VeskMemberModel.h"
#include "VeskMemberModelPictures.h"

namespace {

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// Compares cleaned absolute paths as text: "C:/m/x/../A.bmp" equals "C:/m/A.bmp", while "a.bmp"
// and "A.bmp" differ. MoveFile relies on that difference to carry out a rename that changes only
// the case.
bool SameFile(const QString& a, const QString& b) {
  return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

}  // namespace

QChar InvalidModelNameCharacter(const QString& name) {
  static const QString kRefused = QStringLiteral("\"*/:<>?\\|");
  for (const QChar c : name)
    if (c.unicode() < 32 || c.unicode() == 127 || kRefused.contains(c)) return c;
  return QChar();
}

QString ModelNameCharacterMessage(const QString& name) {
  const QChar c = InvalidModelNameCharacter(name);
  if (!c.isNull())
    return QStringLiteral("'%1' is not valid model name.\nIt contain invalid character '%2'.").arg(name, QString(c));
  // The trimmed copy serves only this comparison, so " .. " is refused too; as path parts the two
  // names mean the folder itself and its parent.
  const QString trimmed = name.trimmed();
  if (trimmed == QLatin1String(".") || trimmed == QLatin1String(".."))
    return QStringLiteral("'%1' is not valid model name.").arg(name);
  return {};
}

QString VeskDefaultModelFiles::PathOf(const QString& name, const QString& extension) const {
  if (!ModelNameCharacterMessage(name).isEmpty()) return {};
  return FileInFolder(p_Folder, name, extension);
}

bool VeskDefaultModelFiles::CreateTheFolder(QString& problem) const {
  if (!p_Folder.isEmpty() && QDir().mkpath(p_Folder)) return true;
  problem = QStringLiteral("Cannot create Directory: %1").arg(Native(p_Folder));
  return false;
}

bool VeskDefaultModelFiles::MoveFile(const QString& from, const QString& to, QString& problem) const {
  // Tested before the target, so a missing source succeeds even when the new name gave no path.
  if (from.isEmpty() || !QFileInfo(from).isFile() || SameFile(from, to)) return true;
  if (to.isEmpty()) {
    problem = QStringLiteral("Can not move File: %1: the new name is not a file name in %2")
                  .arg(Native(from), Native(p_Folder));
    return false;
  }
  // A case-only change is the same file on a folder that ignores case.
  const bool caseOnly = from.compare(to, Qt::CaseInsensitive) == 0;
  // Going from "A" to "a" on a folder that ignores case, the existence test would find the source
  // itself and block the rename, so it is skipped. Nothing is overwritten even then, as
  // QFile::rename refuses an existing target.
  if (!caseOnly && QFileInfo::exists(to)) {
    problem = QStringLiteral("Can not move File: %1: %2 already exists").arg(Native(from), Native(to));
    return false;
  }
  QFile file(from);
  if (file.rename(to)) return true;
  problem = QStringLiteral("Can not move File: %1: %2").arg(Native(from), file.errorString());
  return false;
}

bool VeskDefaultModelFiles::RemoveFile(const QString& path, QString& problem) const {
  // isFile is false for a directory as well, so a path naming one is left alone and counts as
  // done.
  if (path.isEmpty() || !QFileInfo(path).isFile()) return true;
  QFile file(path);
  if (file.remove()) return true;
  problem = QStringLiteral("Can not delete File: %1: %2").arg(Native(path), file.errorString());
  return false;
}

bool VeskDefaultModelFiles::RenameModelFile(const QString& oldName, const QString& newName, QString& problem) const {
  // The new name is judged before the old file is looked for, so a refused name is reported even
  // when there is nothing to move.
  const QString to = ModelFile(newName);
  if (to.isEmpty()) {
    problem = ModelNameCharacterMessage(newName);
    // The path can be empty although the character check passes; this keeps a false answer from
    // coming with an empty problem.
    if (problem.isEmpty()) problem = QStringLiteral("'%1' is not valid model name.").arg(newName);
    return false;
  }
  return MoveFile(ModelFile(oldName), to, problem);
}

bool VeskDefaultModelFiles::CopyModelBitmap(VeskMemberModelClass& model, const QString& source, const QString& name,
                                            QString& problem) const {
  if (source.isEmpty() || !QFileInfo(source).isFile()) return true;
  const QString suffix = QFileInfo(source).suffix();
  // The dot is added only with a suffix: "Beam.bmp" copied for "M1" becomes "M1.bmp", and a source
  // without a suffix becomes "M1", not "M1.".
  const QString target = PathOf(name, suffix.isEmpty() ? QString() : u'.' + suffix);
  if (target.isEmpty()) {
    problem = QStringLiteral("Can not copy File: %1: '%2' is not a file name in %3")
                  .arg(Native(source), name, Native(p_Folder));
    return false;
  }
  if (!SameFile(source, target)) {
    if (!CreateTheFolder(problem)) return false;
    // Beside the picture there, moved over it only when copied whole.
    if (const QString reason = CopyFileOver(source, target); !reason.isEmpty()) {
      problem = QStringLiteral("Can not copy File: %1 to %2: %3").arg(Native(source), Native(target), reason);
      return false;
    }
  }
  // Also reached when source already is the target: the copy is skipped but the model is still
  // pointed at it.
  model.setMemberBitmap(target);
  return true;
}

// Rebuilds the path from the bare file name and compares it with the picture's own path, so a
// picture in a subfolder gives an empty result too. The extension passed is empty because fileName
// already carries it.
QString VeskDefaultModelFiles::PictureInFolder(const QString& picture) const {
  // A picture elsewhere is the user's own file, and a file of its name in
  // the folder belongs to another model: neither is touched.
  const QString path = PathOf(QFileInfo(picture).fileName(), QString());
  return !path.isEmpty() && SameFile(picture, path) ? path : QString();
}

bool VeskDefaultModelFiles::RenameModelBitmap(VeskMemberModelClass& model, const QString& oldPicture,
                                              const QString& newName, QString& problem) const {
  const QString from = PictureInFolder(oldPicture);
  if (from.isEmpty() || !QFileInfo(from).isFile()) return true;
  const QString suffix = QFileInfo(from).suffix();
  const QString to = PathOf(newName, suffix.isEmpty() ? QString() : u'.' + suffix);
  // An empty target fails here, so the model never receives an empty path from this step.
  if (!MoveFile(from, to, problem)) return false;
  model.setMemberBitmap(to);
  return true;
}

bool VeskDefaultModelFiles::DeletePictureFile(const QString& oldPicture, QString& problem) const {
  return RemoveFile(PictureInFolder(oldPicture), problem);
}

bool VeskDefaultModelFiles::DeleteModelFile(const QString& name, QString& problem) const {
  return RemoveFile(ModelFile(name), problem);
}

bool VeskDefaultModelFiles::DeleteReplacedModelFile(const QString& replacedName, const QString& newName,
                                                    QString& problem) const {
  const QString replaced = ModelFile(replacedName);
  const QString written = ModelFile(newName);
  if (replaced.isEmpty() || !QFileInfo(replaced).isFile()) return true;
  // canonicalFilePath is empty for a file that does not exist. The replaced file was just found,
  // so if the new model has no file the two differ and the replaced one is deleted; write the new
  // file first if one must always remain.
  if (QFileInfo(replaced).canonicalFilePath() == QFileInfo(written).canonicalFilePath()) return true;
  return RemoveFile(replaced, problem);
}

QString VeskDefaultModelFiles::DeleteModelFiles(const QStringList& names) const {
  QStringList problems;
  for (const QString& name : names) {
    QString problem;
    // A failure is noted and the loop goes on, so one locked file does not keep the others from
    // being deleted.
    if (!DeleteModelFile(name, problem)) problems << problem;
  }
  return problems.join(u'\n');
}
