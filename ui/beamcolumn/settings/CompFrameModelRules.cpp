/*
 * Holds the frame model editor's decisions as free functions that work on the model and on files
 * without a window. The editor calls them to check a name, to see whether a model may be deleted,
 * to read a source file and to carry out "Save at". For the last one SaveAtChoiceOf() decides what
 * has to be asked, SaveAtTarget() gives the path and CopyFrameModelFile() does the copying.
 */
#include "CompFrameModelRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "VeskCompMember.h"
#include "VeskCompModel.h"

QString FrameModelNameProblem(const VeskCompModelClass& model, const VeskCompFrameModelClass* frameModel,
                              const QString& text) {
  // Spaces at the ends don't count: " Roof " is tested as "Roof", which is also the form
  // RenameModel() stores.
  const QString name = text.trimmed();
  if (name.isEmpty()) return QStringLiteral("No frame model name has been entered.");
  if (model.FrameModelNameAlreadyExists(name, frameModel))
    return QStringLiteral("The frame model name '") + name + QStringLiteral("' already exists.");
  return {};
}

int FrameModelReferences(const VeskCompModelClass& model, const VeskCompFrameModelClass* frameModel) {
  int count = 0;
  // Marks without a frame model hold null, so a null argument would otherwise count all of them.
  if (!frameModel) return 0;
  // A deleted mark still points at its frame model, which therefore has to stay as long as that
  // list holds the mark.
  for (const auto* list : {&model.memberList(), &model.deletedMemberList()})
    for (const auto& member : *list)
      if (const auto* mark = dynamic_cast<const VeskCompMemberClass*>(&*member); mark && mark->frameModel() == frameModel)
        ++count;
  return count;
}

QString FrameModelFileFilter(FrameModelTypeSet type) {
  switch (type) {
    case fmt_SpaceGass:
      return QStringLiteral("Space Gass text file (*.TXT *.txt)");
    case fmt_MicroStran:
      return QStringLiteral("Micro Stran text file (*.ARC *.arc)");
    default:
      return QStringLiteral("Multi Frame text file (*.TXT *.txt)");
  }
}

bool LoadFrameModelFile(VeskCompFrameModelClass& frameModel, const QString& path, VeskSystemDataClass* settings) {
  // The readers parse the whole file before they change the model: only
  // the source and its flags are to be put back after a refusal.
  const QString source = frameModel.sourceFile();
  const bool changed = frameModel.sourceFileChanged();
  const bool missing = frameModel.sourceFileMissing();
  // LoadDataFromFile() is given no path, so the file has to be set as the source before it can be
  // read.
  frameModel.setSourceFile(path);
  bool read = false;
  try {
    read = frameModel.LoadDataFromFile(settings);
  } catch (const std::exception&) {
    read = false;
  }
  if (!read) {
    // The path goes back first and the flags after it, so nothing that setting the path does to
    // them remains.
    frameModel.setSourceFile(source);
    frameModel.setSourceFileChanged(changed);
    frameModel.setSourceFileMissing(missing);
  }
  return read;
}

namespace {
QString CanonicalFolder(const QString& folder) {
  // Qt gives an empty canonical path for a folder that does not exist; the cleaned absolute path
  // is then compared instead.
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}
}  // namespace

QString SaveAtTarget(const QString& file, const QString& projectFolder) {
  return QDir(projectFolder).filePath(QFileInfo(file).fileName());
}

CompSaveAtChoice SaveAtChoiceOf(const QString& file, const QString& projectFolder) {
  const QFileInfo source(file);
  if (file.isEmpty() || projectFolder.isEmpty() || !source.isFile() || !QFileInfo(projectFolder).isDir())
    return CompSaveAtChoice::Disabled;
  if (CanonicalFolder(source.absolutePath()) == CanonicalFolder(projectFolder)) return CompSaveAtChoice::Disabled;
  const QFileInfo target(SaveAtTarget(file, projectFolder));
  if (!target.exists()) return CompSaveAtChoice::Copy;
  // Only the sizes are compared, not the contents: 4096 bytes against 4096 asks to replace, 4096
  // against 5000 offers another name.
  return target.size() == source.size() ? CompSaveAtChoice::AskReplace : CompSaveAtChoice::AskOtherName;
}

bool CopyFrameModelFile(const QString& file, const QString& target, QString& problem) {
  const QString from = QFileInfo(file).canonicalFilePath();
  const QString to = QFileInfo(target).canonicalFilePath();
  bool copied = false;
  // A missing source gives an empty path and is refused. A target that does not exist yet gives an
  // empty one too, which differs from the source and lets the copy go on.
  if (!from.isEmpty() && from != to) {
    // Written aside and put in place whole: a copy that fails leaves the
    // file already at the target as it was.
    QFile in(file);
    QSaveFile out(target);
    if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) {
      bool written = true;
      while (written && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        // A file of 150000 bytes takes three reads: 65536, 65536 and 18928. An empty chunk before
        // the end means the read failed and stops the loop, while an empty file skips the loop and
        // is copied as an empty file.
        written = !chunk.isEmpty() && out.write(chunk) == chunk.size();
      }
      if (written && in.error() == QFileDevice::NoError) copied = out.commit();
      else out.cancelWriting();
    }
  }
  if (!copied) problem = QStringLiteral("Can not copy File: ") + QFileInfo(file).fileName();
  return copied;
}
