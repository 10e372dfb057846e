/*
 * Checks and stores the cells of the bay grid, and works out the values behind the grid and name
 * dialogs without touching a widget. A BayGrid goes from DefaultBayGrid through the SetBayGrid
 * functions, which keep number and length in step, to CheckBayGrid, BayGridDistances and
 * AddBayGrid. The setters test only the value just entered, so a length worked out from a number
 * is first tested by CheckBayGrid. An empty message means success throughout.
 */
#include "ViviDaviBayRules.h"

#include <cmath>

#include "VeskNumberEntry.h"
#include "ViviDaviBay.h"
#include "ViviDaviBayCollection.h"

namespace wind_bays {

namespace {

const QString kNoName = QStringLiteral("No name has been entered.");

// The smallest bay spacing of the grid dialog.
constexpr std::int32_t kMinimumSpan = 200;
// Bounds an entered number only; a number worked out from a length is not held to it.
constexpr std::int32_t kMaximumSegments = 50;
constexpr std::int32_t kMinimumSegmentLength = 100;
constexpr std::int32_t kMaximumSegmentLength = 10000;

// Zero stands for a length that is not finite or not positive, as lround has no usable result for
// NaN or infinity.
std::int32_t RoundedLength(double maxLength) {
  return std::isfinite(maxLength) && maxLength > 0 ? std::int32_t(std::lround(maxLength)) : 0;
}

QString Range(const char* quantity, double low, double high) {
  return VeskRangeMessage(QString::fromLatin1(quantity), low, high);
}

// The other of number and length follows a change of the span.
void Follow(BayGrid& grid) {
  // Whole division drops the remainder: a span of 10000 gives 3 segments a length of 3333, and a
  // length of 3000 gives 3 segments. A zero divisor leaves the other value as it was.
  const std::int32_t span = grid.end - grid.start;
  if (grid.byNumber) {
    if (grid.segments > 0) grid.segmentLength = span / grid.segments;
  } else if (grid.segmentLength > 0) {
    grid.segments = span / grid.segmentLength;
  }
}

}  // namespace

QString CheckBayCell(const ViviDaviBayCollectionClass& bays, const ViviDaviBayClass& bay, int column,
                     const QString& text, double maxLength) {
  if (column == bc_Name) {
    const QString name = text.trimmed();
    if (name.isEmpty()) return kNoName;
    if (bays.WindBayNameAlreadyExists(name, &bay))
      return QStringLiteral("The name '") + name + QStringLiteral("' already exists.");
    return QString();
  }
  if (column == bc_Distance) {
    std::int32_t distance = 0;
    if (!ReadVeskWholeNumber(text.trimmed(), distance))
      return QStringLiteral("Value entered is not valid integer number.");
    // Before the building start is as much outside it as beyond its end.
    if (distance < 0 || distance > maxLength) return QStringLiteral("Wind bay can not be placed outside building.");
    if (bays.WindBayAlreadyExistsOnDistance(&bay, distance))
      return QStringLiteral("Wind bay already exists on this position.");
  }
  // A description, or a column without a rule, is accepted as it stands.
  return QString();
}

bool StoreBayCell(ViviDaviBayCollectionClass& bays, ViviDaviBayClass& bay, int column, const QString& text,
                  double maxLength, QString& message) {
  // The check comes before any setter, so a refused text leaves the bay untouched; on success this
  // also clears an earlier message.
  message = CheckBayCell(bays, bay, column, text, maxLength);
  if (!message.isEmpty()) return false;
  if (column == bc_Name) {
    bay.setName(text.trimmed());
  } else if (column == bc_Description) {
    bay.setDescription(text);
  } else if (column == bc_Distance) {
    std::int32_t distance = 0;
    // The result can be ignored because CheckBayCell has just read the same trimmed text.
    ReadVeskWholeNumber(text.trimmed(), distance);
    bay.setDistance(distance);
  }
  return true;
}

QString BayCellText(const ViviDaviBayClass& bay, int column) {
  switch (column) {
    case bc_Name:
      return bay.name();
    case bc_Description:
      return bay.description();
    case bc_Distance:
      return QString::number(bay.distance());
    default:
      return QString();
  }
}

ViviDaviBayClass* InsertBayBefore(ViviDaviBayCollectionClass& bays, const ViviDaviBayClass& bay, QString& message) {
  // The distance is worked out before a bay is created, so a refusal leaves the list as it was.
  const std::int32_t distance = bays.GetWindBayInsertDistanceIn(&bay);
  if (distance < 1) {
    message = QStringLiteral("There is no enough space to insert new bay.");
    return nullptr;
  }
  message.clear();
  ViviDaviBayClass* added = bays.CreateAndAddWindBay();
  added->setDistance(distance);
  // Sorting waits until the distance is set, since the new bay's place depends on it.
  bays.SortWindBay();
  return added;
}

ViviDaviBayClass* CopyBay(ViviDaviBayCollectionClass& bays, ViviDaviBayClass& source) {
  ViviDaviBayClass* copy = bays.CreateAndAddWindBay();
  source.PastePropertiesTo(copy, true);
  return copy;
}

BayGrid DefaultBayGrid(double maxLength) {
  BayGrid grid;
  grid.maxLength = RoundedLength(maxLength);
  grid.end = grid.maxLength;
  grid.segments = 4;
  grid.segmentLength = grid.maxLength / 4;
  return grid;
}

QString SetBayGridStart(BayGrid& grid, std::int32_t value) {
  // With the end at 12000 the start may be 0 to 11800, which keeps the minimum span.
  if (value < 0 || value > grid.end - kMinimumSpan)
    return Range("Start distance", 0, double(grid.end) - kMinimumSpan);
  grid.start = value;
  Follow(grid);
  return QString();
}

QString SetBayGridEnd(BayGrid& grid, std::int32_t value) {
  if (value < grid.start + kMinimumSpan || value > grid.maxLength)
    return Range("End distance", double(grid.start) + kMinimumSpan, grid.maxLength);
  grid.end = value;
  Follow(grid);
  return QString();
}

QString SetBayGridSegments(BayGrid& grid, std::int32_t value) {
  if (value < 1 || value > kMaximumSegments) return Range("Number of segments", 1, kMaximumSegments);
  grid.segments = value;
  // The length may fall below its minimum here: a span of 4000 in 50 segments gives 80, which
  // CheckBayGrid then refuses.
  grid.segmentLength = (grid.end - grid.start) / value;
  return QString();
}

QString SetBayGridSegmentLength(BayGrid& grid, std::int32_t value) {
  if (value < kMinimumSegmentLength || value > kMaximumSegmentLength)
    return Range("Segment length", kMinimumSegmentLength, kMaximumSegmentLength);
  grid.segmentLength = value;
  // A length beyond the span gives 0 segments; CheckBayGrid refuses that grid.
  grid.segments = (grid.end - grid.start) / value;
  return QString();
}

QString CheckBayGrid(const BayGrid& grid) {
  if (grid.segmentLength < kMinimumSegmentLength || grid.segmentLength > kMaximumSegmentLength)
    return Range("Segment length", kMinimumSegmentLength, kMaximumSegmentLength);
  if (grid.end - grid.start < grid.segmentLength)
    return Range("Segment length", kMinimumSegmentLength, double(grid.end) - grid.start);
  return QString();
}

std::vector<std::int32_t> BayGridDistances(const BayGrid& grid) {
  std::vector<std::int32_t> distances;
  // A refused grid yields no distances, so AddBayGrid makes nothing. Passing the check also means
  // a length of at least 100, without which the stepping loop below might never end.
  if (!CheckBayGrid(grid).isEmpty()) return distances;
  const double span = double(grid.end) - grid.start;
  // By number, n segments make n + 1 bays: 0 to 10000 in 3 segments gives 0, 3333, 6667 and 10000.
  if (grid.byNumber && grid.segments > 0) {
    // Each bay from its own position, not by adding a rounded step: the
    // rounding would leave the last bay short of the end.
    for (std::int32_t i = 0; i <= grid.segments; ++i)
      distances.push_back(std::int32_t(std::lround(grid.start + i * span / grid.segments)));
    return distances;
  }
  // The 64-bit counter keeps the last step from overflowing. From 0 to 10000 by 3000 this gives 0,
  // 3000, 6000 and 9000, with no bay at the end.
  for (std::int64_t d = grid.start; d <= grid.end; d += grid.segmentLength) distances.push_back(std::int32_t(d));
  return distances;
}

int AddBayGrid(ViviDaviBayCollectionClass& bays, const BayGrid& grid) {
  int made = 0;
  for (std::int32_t d : BayGridDistances(grid)) {
    if (bays.WindBayAlreadyExistsOnDistance(nullptr, d)) continue;
    bays.CreateAndAddWindBay()->setDistance(d);
    ++made;
  }
  bays.SortWindBay();
  return made;
}

QString BayLetters(std::int32_t position) {
  QString letters;
  // Taking 1 off before each division is what makes Z follow Y without a zero digit: 26 gives "Z",
  // and 28 gives "B", then 1 gives "A", so "AB". Zero or a negative position gives an empty
  // string.
  for (std::int64_t n = position; n > 0; n = (n - 1) / 26) letters.prepend(QChar(char16_t(u'A' + (n - 1) % 26)));
  return letters;
}

QString RenameBays(ViviDaviBayCollectionClass& bays, const QString& prefix, bool byLetter, std::int32_t startNumber,
                   const QString& startLetter) {
  std::int32_t first = startNumber;
  if (byLetter) {
    const QString letter = startLetter.trimmed().toUpper();
    if (letter.isEmpty()) return kNoName;
    // Only the first character counts, in either case: "bx" starts at B, position 2.
    const char16_t c = letter.at(0).unicode();
    if (c < u'A' || c > u'Z') return QStringLiteral("The start letter must be a letter from A to Z.");
    first = std::int32_t(c - u'A') + 1;
  }
  for (int i = 1; i <= bays.numberOfWindBays(); ++i) {
    // Counted in 64 bits so that a start number near the 32-bit limit does not overflow.
    const std::int64_t n = std::int64_t(first) + (i - 1);
    bays.GetWindBay(i)->setName(prefix + (byLetter ? BayLetters(std::int32_t(n)) : QString::number(n)));
  }
  return QString();
}

}  // namespace wind_bays
