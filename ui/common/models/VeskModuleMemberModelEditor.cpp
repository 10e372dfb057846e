#include "VeskModuleMemberModelEditor.h"

#include <QFileInfo>

#include "VeskExceptions.h"
#include "VeskMemberModel.h"

bool TFormVeskModuleMemberModelEditor::CopyModelBitmap(VeskMemberModelClass& model, const QString& source,
                                                       const QString& name, QString& problem) {
  if (!files().CopyModelBitmap(model, source, name, problem)) return false;
  if (QFileInfo(source).isFile()) model.setMemberBitmapOrg(QFileInfo(source).completeBaseName());
  return true;
}

bool TFormVeskModuleMemberModelEditor::SaveMarkModelFile(const QString& name, bool hasMark, const QString& markWords,
                                                         const std::function<void(const QString& base)>& write,
                                                         QString& problem) {
  const VeskDefaultModelFiles folder = files();
  const QString path = folder.ModelFile(name);
  if (path.isEmpty()) {
    problem = QStringLiteral("'%1' is not a file name in %2").arg(name, folder.folder());
    return false;
  }
  if (!hasMark) {
    problem = QStringLiteral("There is no %1 mark to save as '%2'.").arg(markWords, name);
    return false;
  }
  if (!folder.CreateTheFolder(problem)) return false;
  try {
    write(path.left(path.size() - folder.extension().size()));
  } catch (const EVeskException& e) {
    problem = e.message();
    return false;
  } catch (const std::exception& e) {
    problem = QString::fromUtf8(e.what());
    return false;
  }
  if (!QFileInfo(path).isFile()) {
    problem = QStringLiteral("Cannot save file \"%1\".").arg(path);
    return false;
  }
  return true;
}
