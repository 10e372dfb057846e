#pragma once
// The dead-load library of a new database folder: the common roof, wall and
// floor materials with their weights in kPa, each description naming the
// material and where its weight comes from.
#include <memory>

#include <QString>
#include <QStringList>

class VeskLoadCommonDataCollectionClass;
class VeskObjectClass;

std::unique_ptr<VeskLoadCommonDataCollectionClass> BuildDefaultLoadLibrary(VeskObjectClass* parent);

// Writes "VeskLoadCommonData.3dta" into the folder when neither it nor the
// older list files it is built from ("VESKLOADLIST.DTA",
// "DEFAULTLOADLIST.DTA", any letter case) are there; a folder's own library
// is never touched. Answers the names written; raises EFileWriteError.
QStringList CreateDefaultLoadLibraryFile(const QString& folder);
