#pragma once
// Gathering the pictures of a module's default member models into the
// database folder: where a model's picture belongs, which models to list,
// and the copy that points a model at its gathered picture.
#include <QList>
#include <QString>

#include "VeskCommonTypes.h"

class VeskMemberModelClass;
class VeskMemberModelGroupClass;

// The database folder's picture folder of the module named by the
// application name (ignoring case), for the material code.
QString DefaultModelsPictureFolder(const QString& applicationName, const QString& dataBaseFolder,
                                   MaterialCodeTypeSet code);
// Folder, the model's name as one file-name component and the extension of
// its picture; empty when the name gives no file name inside Folder.
QString StandardPicturePath(const QString& folder, const VeskMemberModelClass& model);
// Models of the group whose picture exists and lies elsewhere than its
// standard path.
QList<VeskMemberModelClass*> ListedPictureModels(const VeskMemberModelGroupClass& group, const QString& folder);
// Copies each listed, selected model's picture to its standard path and
// points the model there. A picture that cannot be copied is reported and
// the model keeps its picture. The number of models saved.
int SaveSelectedPictures(const VeskMemberModelGroupClass& group, const QString& folder);
