#pragma once
// A module's default member models in the database folder: the folder, the
// one file a name read from a file may make there, and gathering the
// models' pictures into it (where a picture belongs, which models to list,
// the copy that points a model at its gathered picture).
#include <QList>
#include <QString>

#include "VeskCommonTypes.h"

class VeskMemberModelClass;
class VeskMemberModelGroupClass;

// The database folder's default-models folder of the module named by the
// application name (ignoring case), for the material code, with a trailing
// separator.
QString DefaultModelsFolder(const QString& applicationName, const QString& dataBaseFolder, MaterialCodeTypeSet code);
// Folder/Name+Extension when Name is one file-name component whose file lies
// directly in Folder; empty otherwise (blank, a separator, "." or "..").
// Model and mark names come from files, so every path made of one goes
// through here.
QString FileInFolder(const QString& folder, const QString& name, const QString& extension = QString());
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
