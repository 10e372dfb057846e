#pragma once
// The bracing library of a new database folder: wall definitions of common
// stud walls (geometry only), the nominal bracing and the structural
// bracing types whose rows of AS 1684.2 can be named, door openings of the
// standard leaf sizes and the tie-down the panels name. Every entry's notes
// or description say where it comes from; the README says what is left out
// and why.
#include <memory>

#include <QString>
#include <QStringList>

class VeskBracingCommonDataCollectionClass;
class VeskObjectClass;

std::unique_ptr<VeskBracingCommonDataCollectionClass> BuildDefaultBracingLibrary(VeskObjectClass* parent);

// Writes "VeskBracingCommonData.3dta" into the folder when neither it nor
// the older files the library is built from ("Fasteners.dta",
// "VoidInitialData.VID", any letter case) are there; a folder's own
// library is never touched. Answers the names written; raises
// EFileWriteError.
QStringList CreateDefaultBracingLibraryFile(const QString& folder);
