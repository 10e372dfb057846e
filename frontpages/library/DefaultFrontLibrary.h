#pragma once
// The front-page library of a new database folder: the standards the suite
// designs to, each code with the standard's title, for the front pages to
// list.
#include <memory>

#include <QString>
#include <QStringList>

class ZuviVeduvCommonDataCollectionClass;
class VeskObjectClass;

std::unique_ptr<ZuviVeduvCommonDataCollectionClass> BuildDefaultFrontLibrary(VeskObjectClass* parent);

// Writes "ZuviVeduvCommonData.3dta" into the folder when neither it nor the
// older "ZuviVeduvDataBase.dta" (any letter case) is there; a folder's own
// library is never touched. Answers the names written; raises
// EFileWriteError.
QStringList CreateDefaultFrontLibraryFile(const QString& folder);
