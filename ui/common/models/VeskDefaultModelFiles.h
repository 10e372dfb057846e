#pragma once
// The default-model folder's files: a model's name is the base name of its
// model file and of its picture, so one rule decides whether a name may
// become a file there, and every file step answers whether it worked and,
// when not, why.
#include <QString>
#include <QStringList>

class VeskMemberModelClass;

// The first character of the name a model's file name cannot hold ("*",
// "/", ":", "<", ">", "?", "\", "|", the double quote or a control
// character), else a null character. Characters beyond code 255 pass.
QChar InvalidModelNameCharacter(const QString& name);
// "'A?B' is not valid model name." with the character named, or empty when
// the name passes the character check. The names "." and ".." name no
// character and are refused as a whole.
QString ModelNameCharacterMessage(const QString& name);

// One module's default-model folder (ending in a separator) and its model
// files' extension (".3NBM").
class VeskDefaultModelFiles {
 public:
  VeskDefaultModelFiles() = default;
  VeskDefaultModelFiles(const QString& folder, const QString& extension) : p_Folder(folder), p_Extension(extension) {}

  const QString& folder() const { return p_Folder; }
  const QString& extension() const { return p_Extension; }
  // Folder + name + extension when the name passes the character check and
  // the file lies directly in the folder; empty otherwise.
  QString PathOf(const QString& name, const QString& extension) const;
  QString ModelFile(const QString& name) const { return PathOf(name, p_Extension); }

  // The steps of the model editor; each leaves the disk as it was and fills
  // problem with the file and the reason when it fails. A missing source is
  // no failure: there is nothing to rename, move or delete.
  bool CreateTheFolder(QString& problem) const;
  // Moves the model file of oldName to that of newName; names differing
  // only in the case of letters rename the file too.
  bool RenameModelFile(const QString& oldName, const QString& newName, QString& problem) const;
  // Copies source to name + source's extension in the folder and points
  // the model at it; nothing is copied onto itself.
  bool CopyModelBitmap(VeskMemberModelClass& model, const QString& source, const QString& name,
                       QString& problem) const;
  // The picture oldPicture, when it lies in the folder, becomes newName +
  // its extension; the model points at it.
  bool RenameModelBitmap(VeskMemberModelClass& model, const QString& oldPicture, const QString& newName,
                         QString& problem) const;
  // Deletes oldPicture when it lies in the folder.
  bool DeletePictureFile(const QString& oldPicture, QString& problem) const;
  // Deletes the model file of the name.
  bool DeleteModelFile(const QString& name, QString& problem) const;
  // Deletes the model files of the names; the problems of those that could
  // not be deleted, one a line (empty when all went).
  QString DeleteModelFiles(const QStringList& names) const;
  // Deletes the replaced model's file unless it is the new model's file
  // (a folder that ignores case holds one file for both spellings).
  bool DeleteReplacedModelFile(const QString& replacedName, const QString& newName, QString& problem) const;

 private:
  QString PictureInFolder(const QString& picture) const;
  bool MoveFile(const QString& from, const QString& to, QString& problem) const;
  bool RemoveFile(const QString& path, QString& problem) const;
  QString p_Folder;
  QString p_Extension;
};
