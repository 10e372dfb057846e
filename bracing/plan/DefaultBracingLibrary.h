#pragma once
// The bracing library of a new database folder: wall definitions of common
// stud walls (geometry only), the nominal bracing and the structural
// bracing types of the data (materials/data/bracing/bracing_types.csv, each
// row naming its row of AS 1684.2 and the fixings its rating assumes), door
// openings of the standard leaf sizes and the tie-down the panels name.
// Every entry's notes or description say where it comes from; the README
// says what is left out and why. A bad data row raises EDefaultDataError.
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
// EFileWriteError or EDefaultDataError.
QStringList CreateDefaultBracingLibraryFile(const QString& folder);
