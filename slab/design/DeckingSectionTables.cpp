/*
 * Holds the decking's section values in one flat array and answers look-ups by table kind, tray
 * set, depth row and f'c column. Parse fills it in passes that depend on their order: read the
 * rows, prove the set complete, hold the given values against the mechanics, make the computed
 * values from them, then check that values rise with depth. Lookup finds its rows through
 * LookupRows and reads them through Value, so a gap or a depth outside the tables comes back as no
 * value. CurrentDeckingTables picks the table in use from two replaceable shared pointers and a
 * compiled-in table parsed on first need.
 */
#include "DeckingSectionTables.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

#include "DeckingMechanics.h"
#include "VeskMessages.h"

namespace {

// NaN compares equal to nothing, itself included, so a missing cell can only be found with
// std::isnan.
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// Indexed by DeckingTableKind, so the order must follow the enum. Parse also compares the file's
// "table" column with these exact words: changing one changes the file format as well as the
// messages.
const char* const kTableNames[DeckingTableKinds] = {
    "positive moment capacity", "longitudinal shear parameter", "cracking moment",
    "cracked second moment of area", "gross second moment of area"};
// The same order as kFcOfColumn and GetFcColumn; the position in this list is the column index of
// a stored value.
const char* const kFcHeadings[DeckingFcColumns] = {"fc20", "fc25", "fc32", "fc40"};

QString SetName(int set) { return set == 0 ? QStringLiteral("0.75 mm tray") : QStringLiteral("1.0 mm tray"); }

// -1 for a depth that is no key, such as 95 or 210; the caller must test it before indexing with
// it.
int RowOfKey(int key) {
  const auto& keys = DeckingTableKeys();
  for (int i = 0; i < DeckingTableDepths; ++i)
    if (keys[size_t(i)] == key) return i;
  return -1;
}

// A static inside a function is built at the first call, so no other file's static initialisation
// can find it unbuilt. It is returned by reference because callers assign to it as well as read
// it.
std::shared_ptr<const DeckingSectionTables>& InstalledTables() {
  static std::shared_ptr<const DeckingSectionTables> tables;
  return tables;
}

// The maker's table of the database folder in use; none: the program's.
std::shared_ptr<const DeckingSectionTables>& FolderTables() {
  static std::shared_ptr<const DeckingSectionTables> tables;
  return tables;
}

constexpr double kFcOfColumn[DeckingFcColumns] = {20, 25, 32, 40};

// A bound as a percentage: 0.33, 1.08, 20.
QString BoundPercentText(double fraction) { return QString::number(100 * fraction, 'g', 4); }

// How far beyond its bound a value stands, in percent, with the decimals it
// takes to read beyond the bound as printed: 5.1 % above beside "no more
// than 5 %" reads 5.10, and 0.334 % beside 0.33 reads 0.334.
QString PercentBeyondText(double percent, double boundPercent) {
  // Compared with the bound as it is printed, not as it is stored, since the reader of the message
  // sees only the printed one.
  const double printedBound = BoundPercentText(boundPercent / 100).toDouble();
  for (int decimals = 2; decimals <= 9; ++decimals) {
    const QString text = QString::number(percent, 'f', decimals);
    if (text.toDouble() > printedBound) return text;
  }
  // Reached when nine decimals still round to the bound; 17 significant digits tell any two
  // different doubles apart.
  return QString::number(percent, 'g', 17);
}

}  // namespace

QString DeckingTableName(DeckingTableKind kind) {
  return QString::fromLatin1(kTableNames[kind >= 0 && kind < DeckingTableKinds ? kind : 0]);
}

const std::array<int, DeckingTableDepths>& DeckingTableKeys() {
  // 12 depths from the first loop (rows 0 to 11) and 17 from the second (rows 12 to 28) fill the
  // 29 places exactly. A changed step or end must be matched by DeckingTableDepths, or the writes
  // run past the array or leave zeros in it.
  static const std::array<int, DeckingTableDepths> keys = [] {
    std::array<int, DeckingTableDepths> k{};
    int i = 0;
    for (int d = 90; d <= 200; d += 10) k[size_t(i++)] = d;
    for (int d = 220; d <= 540; d += 20) k[size_t(i++)] = d;
    return k;
  }();
  return keys;
}

// The -1 for another tray can be handed on as it is: Value refuses a set outside 0 and 1, so the
// look-up gives none.
int DeckingTableSet(double tray) {
  if (std::fabs(tray - 0.75) <= 1e-6) return 0;
  if (std::fabs(tray - kDeckingOtherTrayThickness) <= 1e-6) return 1;
  return -1;
}

int GetFcColumn(double fc) {
  const double strengths[DeckingFcColumns] = {20, 25, 32, 40};
  for (int i = 0; i < DeckingFcColumns; ++i)
    if (std::fabs(fc - strengths[i]) <= 1e-6) return i;
  return 0;
}

// Without the fill, cells would hold indeterminate numbers that Value could hand out as real ones.
DeckingSectionTables::DeckingSectionTables() { p_Values.fill(kMissing); }

int DeckingSectionTables::Index(DeckingTableKind kind, int set, int row, int column) {
  // The gross second moment of area has one column for every f'c.
  if (kind == dtk_GrossInertia) column = 0;
  // Column runs fastest, then row, set and kind. The cracking moment (kind 2) of set 1 at row 0,
  // column 1 is ((2 * 2 + 1) * 29 + 0) * 4 + 1 = 581. With the column folded to 0 above, the gross
  // second moment reads and writes one cell whichever column is asked for.
  return ((int(kind) * 2 + set) * DeckingTableDepths + row) * DeckingFcColumns + column;
}

// The ranges are tested before Index is called, because Index itself checks nothing and a row of
// 29 would quietly land in the next set's cells.
std::optional<double> DeckingSectionTables::Value(DeckingTableKind kind, int set, int row, int column) const {
  if (kind < 0 || kind >= DeckingTableKinds || set < 0 || set > 1 || row < 0 || row >= DeckingTableDepths ||
      column < 0 || column >= DeckingFcColumns)
    return std::nullopt;
  const double v = p_Values[size_t(Index(kind, set, row, column))];
  if (std::isnan(v)) return std::nullopt;
  return v;
}

void DeckingSectionTables::SetValue(DeckingTableKind kind, int set, int row, int column, double value) {
  if (kind < 0 || kind >= DeckingTableKinds || set < 0 || set > 1 || row < 0 || row >= DeckingTableDepths ||
      column < 0 || column >= DeckingFcColumns)
    return;
  p_Values[size_t(Index(kind, set, row, column))] = value;
  // A value set from outside counts as given. Parse therefore has to raise the computed flag after
  // its call of SetValue, not before.
  p_Computed[size_t(Index(kind, set, row, column))] = false;
}

bool DeckingSectionTables::Computed(DeckingTableKind kind, int set, int row, int column) const {
  // Value covers both the range check and the missing cell, so the flag array is only read at a
  // valid index.
  if (!Value(kind, set, row, column)) return false;
  return p_Computed[size_t(Index(kind, set, row, column))];
}

bool DeckingSectionTables::LookupRows(double key, int& lower, int& upper, double& fraction) {
  const auto& keys = DeckingTableKeys();
  // NaN needs the isfinite test: both comparisons are false for it, and it would otherwise pass as
  // a depth inside the tables.
  if (!std::isfinite(key) || key < keys.front() || key > keys.back()) return false;
  fraction = 0;
  // The last key is taken apart from the rest, since the loop below would run upper to 29, one
  // past the last row.
  if (key == keys.back()) {
    lower = upper = DeckingTableDepths - 1;
    return true;
  }
  upper = 1;
  while (upper < DeckingTableDepths && keys[size_t(upper)] <= key) ++upper;
  lower = upper - 1;
  // On a key the row stands alone, so a missing neighbour cannot spoil a look-up at a depth that
  // has its own value.
  if (key == keys[size_t(lower)]) {
    upper = lower;
    return true;
  }
  // A key of 205 lies between rows 11 (200) and 12 (220), giving a fraction of 5 / 20 = 0.25.
  fraction = (key - keys[size_t(lower)]) / double(keys[size_t(upper)] - keys[size_t(lower)]);
  return true;
}

std::optional<double> DeckingSectionTables::Lookup(DeckingTableKind kind, int set, double key, int column) const {
  int lower = 0, upper = 0;
  double t = 0;
  if (!LookupRows(key, lower, upper, t)) return std::nullopt;
  const std::optional<double> low = Value(kind, set, lower, column);
  if (!low) return std::nullopt;
  if (upper == lower) return low;
  const std::optional<double> high = Value(kind, set, upper, column);
  if (!high) return std::nullopt;
  return *low + (*high - *low) * t;
}

// Takes the rows from LookupRows just as Lookup does. Between two keys one computed end is enough;
// on a key that row alone decides.
bool DeckingSectionTables::LookupComputed(DeckingTableKind kind, int set, double key, int column) const {
  int lower = 0, upper = 0;
  double t = 0;
  return LookupRows(key, lower, upper, t) && (Computed(kind, set, lower, column) || Computed(kind, set, upper, column));
}

QList<int> DeckingSectionTables::DepthsHeld(DeckingTableKind kind, int set, int column) const {
  QList<int> depths;
  for (int row = 0; row < DeckingTableDepths; ++row)
    if (Value(kind, set, row, column)) depths << DeckingTableKeys()[size_t(row)];
  return depths;
}

DeckingSectionTables DeckingSectionTables::Parse(const QByteArray& bytes, const QString& fileName) {
  const DefaultDataTable table = DefaultDataTable::Parse(bytes, fileName);
  DeckingSectionTables result;
  std::array<bool, DeckingTableKinds * 2 * DeckingTableDepths> seen{};
  // These point into table.rows, which lives unchanged until Parse returns. The later passes use
  // them to name the offending row of the file.
  std::array<const DefaultDataRow*, DeckingTableKinds * 2 * DeckingTableDepths> rowOf{};
  // Marks the cells to be made later. Until then they stay NaN in result, which is how the bounds
  // pass below comes to skip them.
  std::array<bool, kValues> toCompute{};
  for (const DefaultDataRow& row : table.rows) {
    const QString name = table.Text(row, QStringLiteral("table"));
    int kind = -1;
    for (int k = 0; k < DeckingTableKinds; ++k)
      if (name == QLatin1String(kTableNames[k])) kind = k;
    // The code after each Fail relies on it not returning: a kind, set or r left at -1 would make
    // a wrong index.
    if (kind < 0) table.Fail(row, QStringLiteral("\"%1\" is not a decking table.").arg(name));
    const QString tray = table.Text(row, QStringLiteral("tray"));
    const int set = tray == QLatin1String("0.75") ? 0 : tray == QLatin1String("other") ? 1 : -1;
    if (set < 0) table.Fail(row, QStringLiteral("the tray \"%1\" is neither 0.75 nor other.").arg(tray));
    const QString depth = table.Text(row, QStringLiteral("depth"));
    bool ok = false;
    // A text that is no whole number gives 0 here, which is no key, so calling RowOfKey before ok
    // is tested does no harm.
    const int r = RowOfKey(depth.toInt(&ok));
    if (!ok || r < 0) table.Fail(row, QStringLiteral("the depth \"%1\" is not a depth of the tables.").arg(depth));
    bool& once = seen[size_t((kind * 2 + set) * DeckingTableDepths + r)];
    if (once) table.Fail(row, QStringLiteral("the depth %1 of this table is listed twice.").arg(depth));
    once = true;
    rowOf[size_t((kind * 2 + set) * DeckingTableDepths + r)] = &row;
    const int columns = kind == dtk_GrossInertia ? 1 : DeckingFcColumns;
    for (int c = 0; c < DeckingFcColumns; ++c) {
      const QString heading = QString::fromLatin1(kFcHeadings[c]);
      const QString text = table.Text(row, heading);
      if (c >= columns) {
        if (!text.isEmpty()) table.Fail(row, QStringLiteral("the gross second moment of area has one value, in fc20."));
        continue;
      }
      if (text == QLatin1String("missing")) continue;
      if (text == QLatin1String("computed")) {
        toCompute[size_t(Index(DeckingTableKind(kind), set, r, c))] = true;
        continue;
      }
      const double value = table.Number(row, heading);
      // Written as a negation so that NaN is refused too.
      if (!(value > 0)) table.Fail(row, QStringLiteral("the value for %1 must be greater than 0.").arg(heading));
      result.SetValue(DeckingTableKind(kind), set, r, c, value);
    }
  }
  // After this pass each pointer in rowOf is set, which the passes below need before they
  // dereference one. It throws directly because an absent row has no line to name.
  for (int k = 0; k < DeckingTableKinds; ++k)
    for (int set = 0; set < 2; ++set)
      for (int r = 0; r < DeckingTableDepths; ++r)
        if (!seen[size_t((k * 2 + set) * DeckingTableDepths + r)])
          throw EDefaultDataError(QStringLiteral("The data file \"%1\" has no row for depth %2 of the %3 table (%4).")
                                      .arg(fileName)
                                      .arg(DeckingTableKeys()[size_t(r)])
                                      .arg(QLatin1String(kTableNames[k]), SetName(set)));
  const auto& keys = DeckingTableKeys();
  // Each given value within the bounds of the section's mechanics
  // (kDeckingTableAbove, DeckingTableBelow).
  for (int k = 0; k < DeckingTableKinds; ++k)
    for (int set = 0; set < 2; ++set)
      for (int r = 0; r < DeckingTableDepths; ++r)
        for (int c = 0; c < (k == dtk_GrossInertia ? 1 : DeckingFcColumns); ++c) {
          const auto kind = DeckingTableKind(k);
          const std::optional<double> value = result.Value(kind, set, r, c);
          if (!value) continue;
          const double mechanics = DeckingMechanicsValue(kind, keys[size_t(r)], DeckingSetTray(set), kFcOfColumn[c]);
          const double ratio = *value / mechanics;
          const double below = DeckingTableBelow(kind);
          // With a mechanics value of 100, a positive moment capacity passes from 80 to 100.33 and
          // a cracking moment from 98.92 to 100.33. This pass must come before the computed values
          // are made, since they are scaled from the given ones and would carry a mistyped value
          // to other depths.
          if (ratio <= 1 + kDeckingTableAbove && ratio >= 1 - below) continue;
          const DefaultDataRow& row = *rowOf[size_t((k * 2 + set) * DeckingTableDepths + r)];
          const QString heading = QString::fromLatin1(kFcHeadings[c]);
          const bool above = ratio > 1;
          table.Fail(row, QStringLiteral("the value %1 for %2 of the %3 table (%4) at depth %5 is %6 % %7 the %8 "
                                         "the decking's mechanics give; a value of this table must lie no more than "
                                         "%9 % above and %10 % below them.")
                              .arg(table.Text(row, heading), heading, QLatin1String(kTableNames[k]), SetName(set))
                              .arg(keys[size_t(r)])
                              .arg(PercentBeyondText(100 * std::fabs(ratio - 1), 100 * (above ? kDeckingTableAbove : below)),
                                   above ? QStringLiteral("above") : QStringLiteral("below"))
                              .arg(mechanics, 0, 'f', 2)
                              .arg(BoundPercentText(kDeckingTableAbove), BoundPercentText(below)));
        }
  // The computed values, each between the values the file gives around it.
  for (int k = 0; k < DeckingTableKinds; ++k)
    for (int set = 0; set < 2; ++set)
      for (int c = 0; c < (k == dtk_GrossInertia ? 1 : DeckingFcColumns); ++c)
        for (int r = 0; r < DeckingTableDepths; ++r) {
          const auto kind = DeckingTableKind(k);
          if (!toCompute[size_t(Index(kind, set, r, c))]) continue;
          // toCompute stays set after a cell is filled, so a computed row never serves as a
          // support for the next one and the result does not depend on the order of the rows.
          // Missing rows are passed over as well.
          auto given = [&](int row) { return !toCompute[size_t(Index(kind, set, row, c))] && result.Value(kind, set, row, c); };
          // Both searches start at r, which is itself not given, and so move at least one row.
          // With values given at 90, 200 and 540, depth 120 takes 90 and 200, and depth 220 takes
          // 200 and 540.
          int low = r, high = r;
          while (low >= 0 && !given(low)) --low;
          while (high < DeckingTableDepths && !given(high)) ++high;
          if (low < 0 || high >= DeckingTableDepths)
            table.Fail(*rowOf[size_t((k * 2 + set) * DeckingTableDepths + r)],
                       QStringLiteral("a computed value of %1 needs a value given at a depth below it and one above it.")
                           .arg(QString::fromLatin1(kFcHeadings[c])));
          const double tray = DeckingSetTray(set), fc = kFcOfColumn[c];
          auto mechanics = [&](int row) { return DeckingMechanicsValue(kind, keys[size_t(row)], tray, fc); };
          const double value = HeldMechanicsValue(mechanics(r), keys[size_t(low)], *result.Value(kind, set, low, c),
                                                  mechanics(low), keys[size_t(high)], *result.Value(kind, set, high, c),
                                                  mechanics(high), keys[size_t(r)]);
          result.SetValue(kind, set, r, c, value);
          // Set only now, because SetValue has just cleared it.
          result.p_Computed[size_t(Index(kind, set, r, c))] = true;
        }
  // Every quantity rises with the depth: a deeper slab is stronger and
  // stiffer. The row that does not rise is named.
  for (int k = 0; k < DeckingTableKinds; ++k)
    for (int set = 0; set < 2; ++set)
      for (int c = 0; c < (k == dtk_GrossInertia ? 1 : DeckingFcColumns); ++c) {
        const auto kind = DeckingTableKind(k);
        // The last row that holds a value, not simply the row before: across missing rows the
        // comparison is made with the nearest shallower value.
        int below = -1;
        for (int r = 0; r < DeckingTableDepths; ++r) {
          const std::optional<double> v = result.Value(kind, set, r, c);
          if (!v) continue;
          // Equal values are refused too. Computed values take part, so the pass has to follow the
          // one that makes them.
          if (below >= 0 && !(*v > *result.Value(kind, set, below, c)))
            table.Fail(*rowOf[size_t((k * 2 + set) * DeckingTableDepths + r)],
                       QStringLiteral("the %1 value %2 for %3 of the %4 table (%5) at depth %6 is not above the %7 at "
                                      "depth %8; every value rises with the depth.")
                           .arg(result.Computed(kind, set, r, c) ? QStringLiteral("computed") : QStringLiteral("given"))
                           .arg(*v, 0, 'f', 2)
                           .arg(QLatin1String(kFcHeadings[c]), QLatin1String(kTableNames[k]), SetName(set))
                           .arg(keys[size_t(r)])
                           .arg(*result.Value(kind, set, below, c), 0, 'f', 2)
                           .arg(keys[size_t(below)]));
          below = r;
        }
      }
  return result;
}

double HeldMechanicsValue(double mechanics, double lowerDepth, double lowerValue, double lowerMechanics,
                          double upperDepth, double upperValue, double upperMechanics, double depth) {
  const double span = upperDepth - lowerDepth;
  // A span of zero would divide by zero; f = 0 then gives the lower row's value.
  const double f = span > 0 ? (depth - lowerDepth) / span : 0;
  const double line = lowerValue + (upperValue - lowerValue) * f;
  // Without usable mechanics there is no ratio to scale by, and the straight line stands alone.
  if (!(lowerMechanics > 0) || !(upperMechanics > 0) || !std::isfinite(mechanics)) return line;
  const double ratio = lowerValue / lowerMechanics + (upperValue / upperMechanics - lowerValue / lowerMechanics) * f;
  // For 9 given against 10 at depth 90, and 20 against 20 at 110, the ratio at 100 is 0.95.
  // Mechanics of 15 there give 14.25, kept because the line gives 14.5; mechanics of 16 would give
  // 15.2 and be held to 14.5.
  return std::min(mechanics * ratio, line);
}

// The reference does not keep its table alive: it holds only until the installed or folder table
// it came from is replaced, so fetch it anew rather than store it.
const DeckingSectionTables& CurrentDeckingTables() {
  if (const auto& installed = InstalledTables()) return *installed;
  if (const auto& folder = FolderTables()) return *folder;
  // Parsed once, at the first call that finds neither other table. If the parse throws, the static
  // stays uninitialised and the next call tries again.
  static const DeckingSectionTables shipped = [] {
    const QString name = QStringLiteral("decking_sections.csv");
    QFile file(QStringLiteral(":/slab/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
      throw EDefaultDataError(QStringLiteral("The data file \"%1\" is missing from the program.").arg(name));
    return DeckingSectionTables::Parse(file.readAll(), name);
  }();
  return shipped;
}

// A null pointer removes the installed table; the folder's table, if there is one, was left in
// place beneath it and comes back into use.
void InstallDeckingTables(std::shared_ptr<const DeckingSectionTables> tables) {
  InstalledTables() = std::move(tables);
}

QString DeckingTableFileName() { return QStringLiteral("decking_sections.csv"); }

bool UseDeckingTablesOfFolder(const QString& databaseFolder) {
  // Dropped first, so that each early return and a failed read leave no table of an earlier folder
  // in use.
  FolderTables().reset();
  if (databaseFolder.trimmed().isEmpty()) return false;
  const QString file = databaseFolder + DeckingTableFileName();
  if (!QFileInfo(file).isFile()) return false;
  QFile in(file);
  try {
    if (!in.open(QIODevice::ReadOnly))
      throw EDefaultDataError(QStringLiteral("The data file \"%1\" cannot be read.").arg(file));
    // Parse finishes before the assignment, so a file that throws halfway leaves FolderTables
    // empty rather than partly filled. The full path is passed as the name, so messages point to
    // the maker's file and not to the compiled-in one of the same name.
    FolderTables() = std::make_shared<const DeckingSectionTables>(DeckingSectionTables::Parse(in.readAll(), file));
    return true;
  } catch (const EDefaultDataError& e) {
    ShowErrorMessage(e.message() + QStringLiteral(" The decking tables of the program are used instead."));
    return false;
  }
}
