#include "VeskModuleMemberModelEditor.h"

#include <QFileInfo>

#include "VeskMemberModel.h"

bool TFormVeskModuleMemberModelEditor::CopyModelBitmap(VeskMemberModelClass& model, const QString& source,
                                                       const QString& name, QString& problem) {
  if (!files().CopyModelBitmap(model, source, name, problem)) return false;
  if (QFileInfo(source).isFile()) model.setMemberBitmapOrg(QFileInfo(source).completeBaseName());
  return true;
}
