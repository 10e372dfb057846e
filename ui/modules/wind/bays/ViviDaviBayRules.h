#pragma once
// The rules of the bay editor and its grid and name dialogs, apart from
// their widgets: what a cell of the bay grid accepts, where an inserted bay
// goes, the evenly spaced bays of the grid dialog and the renaming of every
// bay. Messages are the ones the windows show.
#include <QString>

#include <cstdint>
#include <vector>

class ViviDaviBayClass;
class ViviDaviBayCollectionClass;

namespace wind_bays {

// The columns of the bay grid (column 0 numbers the rows).
enum BayColumn { bc_Name = 1, bc_Description = 2, bc_Distance = 3 };

// The message for the text of a cell of the bay; empty when it may be
// stored. maxLength is the building length (or width) in mm.
QString CheckBayCell(const ViviDaviBayCollectionClass& bays, const ViviDaviBayClass& bay, int column,
                     const QString& text, double maxLength);
// Checks the text and stores it in the bay when valid; otherwise the bay
// keeps its value and message says why.
bool StoreBayCell(ViviDaviBayCollectionClass& bays, ViviDaviBayClass& bay, int column, const QString& text,
                  double maxLength, QString& message);
// The stored value of a cell as the grid shows it.
QString BayCellText(const ViviDaviBayClass& bay, int column);

// A new bay midway before the given one (after 0 for the first); none,
// with the message, when there is no room.
ViviDaviBayClass* InsertBayBefore(ViviDaviBayCollectionClass& bays, const ViviDaviBayClass& bay, QString& message);
// A new bay with every property of the source, its name included: the
// clashing name and distance are for the user to change.
ViviDaviBayClass* CopyBay(ViviDaviBayCollectionClass& bays, ViviDaviBayClass& source);

// The values of the bay grid dialog, whole millimetres.
struct BayGrid {
  std::int32_t start = 0;
  std::int32_t end = 0;
  std::int32_t segments = 4;
  std::int32_t segmentLength = 0;
  bool byNumber = true;  // the number of segments is entered, else the length
  std::int32_t maxLength = 0;
};
// Start 0, end the building length rounded, 4 segments of a quarter each.
BayGrid DefaultBayGrid(double maxLength);
// Leaving a field of the dialog: an empty result stores the value and works
// out the other of number and length; a message leaves the grid as it was.
QString SetBayGridStart(BayGrid& grid, std::int32_t value);
QString SetBayGridEnd(BayGrid& grid, std::int32_t value);
QString SetBayGridSegments(BayGrid& grid, std::int32_t value);
QString SetBayGridSegmentLength(BayGrid& grid, std::int32_t value);
// What OK refuses; empty when the bays can be made.
QString CheckBayGrid(const BayGrid& grid);
// The distances of the grid's bays. By number, bay i of n sits at
// round(start + i (end - start) / n), so that the last is the end itself;
// by length they step from the start while within the end.
std::vector<std::int32_t> BayGridDistances(const BayGrid& grid);
// Adds a bay at each distance no bay has yet, keeps the others and sorts;
// the number of bays made.
int AddBayGrid(ViviDaviBayCollectionClass& bays, const BayGrid& grid);

// Letter names of positions 1, 2, ...: "A" to "Z", then "AA", "AB", ...
QString BayLetters(std::int32_t position);
// Renames every bay in list order: the prefix and start number + i, or the
// prefix and the letters of the start letter's position + i. A letter
// other than A to Z (or none) is refused with the message and renames
// nothing.
QString RenameBays(ViviDaviBayCollectionClass& bays, const QString& prefix, bool byLetter, std::int32_t startNumber,
                   const QString& startLetter);

}  // namespace wind_bays
