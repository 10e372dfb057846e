#pragma once
// The default bolt and weld libraries of a new database folder, built from
// the bolt diameters and categories and the weld sizes, categories and
// electrode classes the suite carries with it (resources under
// ":/connection/data/"), with the thread, area and strength figures of the
// standards.
#include <memory>

#include <QByteArray>
#include <QString>
#include <QStringList>

class VeskBoltCollectionClass;
class VeskWeldCollectionClass;

// Groups by category, 8.8/S (default bolt M20) first, then 8.8/TF, 8.8/TB
// and 4.6/S, each with a grade of its own name; bolts with their ISO coarse
// pitch, tabulated core and stress areas and lengths. Raises
// EDefaultDataError for a row the suite cannot use.
std::unique_ptr<VeskBoltCollectionClass> BuildDefaultBoltCollection(const QByteArray& bolts);
std::unique_ptr<VeskBoltCollectionClass> BuildDefaultBoltCollection();

// One fillet weld type per electrode class and category, e.g. "E48XX SP",
// with the sizes of the data as its range.
std::unique_ptr<VeskWeldCollectionClass> BuildDefaultWeldCollection(const QByteArray& welds);
std::unique_ptr<VeskWeldCollectionClass> BuildDefaultWeldCollection();

// Writes "VeskBolt.3dta" and "VeskWeld.3dta" into the database folder for
// each that is not there; a file already there is never touched. Answers the
// names written; raises EDefaultDataError or EFileWriteError.
QStringList CreateDefaultConnectionLibraryFiles(const QString& folder);
