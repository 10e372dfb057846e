#include "DeckingSectionTables.h"

#include <QFile>
#include <cmath>
#include <limits>

namespace {

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

const char* const kTableNames[DeckingTableKinds] = {
    "positive moment capacity", "longitudinal shear parameter", "cracking moment",
    "cracked second moment of area", "gross second moment of area"};
const char* const kFcHeadings[DeckingFcColumns] = {"fc20", "fc25", "fc32", "fc40"};

int RowOfKey(int key) {
  const auto& keys = DeckingTableKeys();
  for (int i = 0; i < DeckingTableDepths; ++i)
    if (keys[size_t(i)] == key) return i;
  return -1;
}

std::shared_ptr<const DeckingSectionTables>& InstalledTables() {
  static std::shared_ptr<const DeckingSectionTables> tables;
  return tables;
}

}  // namespace

QString DeckingTableName(DeckingTableKind kind) {
  return QString::fromLatin1(kTableNames[kind >= 0 && kind < DeckingTableKinds ? kind : 0]);
}

const std::array<int, DeckingTableDepths>& DeckingTableKeys() {
  static const std::array<int, DeckingTableDepths> keys = [] {
    std::array<int, DeckingTableDepths> k{};
    int i = 0;
    for (int d = 90; d <= 200; d += 10) k[size_t(i++)] = d;
    for (int d = 220; d <= 540; d += 20) k[size_t(i++)] = d;
    return k;
  }();
  return keys;
}

int GetFcColumn(double fc) {
  const double strengths[DeckingFcColumns] = {20, 25, 32, 40};
  for (int i = 0; i < DeckingFcColumns; ++i)
    if (std::fabs(fc - strengths[i]) <= 1e-6) return i;
  return 0;
}

DeckingSectionTables::DeckingSectionTables() { p_Values.fill(kMissing); }

int DeckingSectionTables::Index(DeckingTableKind kind, int set, int row, int column) {
  // The gross second moment of area has one column for every f'c.
  if (kind == dtk_GrossInertia) column = 0;
  return ((int(kind) * 2 + set) * DeckingTableDepths + row) * DeckingFcColumns + column;
}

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
}

std::optional<double> DeckingSectionTables::Lookup(DeckingTableKind kind, int set, double key, int column) const {
  const auto& keys = DeckingTableKeys();
  if (!std::isfinite(key) || key < keys.front() || key > keys.back()) return std::nullopt;
  if (key == keys.back()) return Value(kind, set, DeckingTableDepths - 1, column);
  int upper = 1;
  while (upper < DeckingTableDepths && keys[size_t(upper)] <= key) ++upper;
  const int lower = upper - 1;
  const std::optional<double> low = Value(kind, set, lower, column);
  if (!low) return std::nullopt;
  if (key == keys[size_t(lower)]) return low;
  const std::optional<double> high = Value(kind, set, upper, column);
  if (!high) return std::nullopt;
  const double t = (key - keys[size_t(lower)]) / double(keys[size_t(upper)] - keys[size_t(lower)]);
  return *low + (*high - *low) * t;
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
  for (const DefaultDataRow& row : table.rows) {
    const QString name = table.Text(row, QStringLiteral("table"));
    int kind = -1;
    for (int k = 0; k < DeckingTableKinds; ++k)
      if (name == QLatin1String(kTableNames[k])) kind = k;
    if (kind < 0) table.Fail(row, QStringLiteral("\"%1\" is not a decking table.").arg(name));
    const QString tray = table.Text(row, QStringLiteral("tray"));
    const int set = tray == QLatin1String("0.75") ? 0 : tray == QLatin1String("other") ? 1 : -1;
    if (set < 0) table.Fail(row, QStringLiteral("the tray \"%1\" is neither 0.75 nor other.").arg(tray));
    const QString depth = table.Text(row, QStringLiteral("depth"));
    bool ok = false;
    const int r = RowOfKey(depth.toInt(&ok));
    if (!ok || r < 0) table.Fail(row, QStringLiteral("the depth \"%1\" is not a depth of the tables.").arg(depth));
    bool& once = seen[size_t((kind * 2 + set) * DeckingTableDepths + r)];
    if (once) table.Fail(row, QStringLiteral("the depth %1 of this table is listed twice.").arg(depth));
    once = true;
    const int columns = kind == dtk_GrossInertia ? 1 : DeckingFcColumns;
    for (int c = 0; c < DeckingFcColumns; ++c) {
      const QString heading = QString::fromLatin1(kFcHeadings[c]);
      const QString text = table.Text(row, heading);
      if (c >= columns) {
        if (!text.isEmpty()) table.Fail(row, QStringLiteral("the gross second moment of area has one value, in fc20."));
        continue;
      }
      if (text == QLatin1String("missing")) continue;
      const double value = table.Number(row, heading);
      if (!(value > 0)) table.Fail(row, QStringLiteral("the value for %1 must be greater than 0.").arg(heading));
      result.SetValue(DeckingTableKind(kind), set, r, c, value);
    }
  }
  for (int k = 0; k < DeckingTableKinds; ++k)
    for (int set = 0; set < 2; ++set)
      for (int r = 0; r < DeckingTableDepths; ++r)
        if (!seen[size_t((k * 2 + set) * DeckingTableDepths + r)])
          throw EDefaultDataError(QStringLiteral("The data file \"%1\" has no row for depth %2 of the %3 table (%4).")
                                      .arg(fileName)
                                      .arg(DeckingTableKeys()[size_t(r)])
                                      .arg(QLatin1String(kTableNames[k]),
                                           set == 0 ? QStringLiteral("0.75 mm tray") : QStringLiteral("other trays")));
  return result;
}

const DeckingSectionTables& CurrentDeckingTables() {
  if (const auto& installed = InstalledTables()) return *installed;
  static const DeckingSectionTables shipped = [] {
    const QString name = QStringLiteral("decking_sections.csv");
    QFile file(QStringLiteral(":/slab/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
      throw EDefaultDataError(QStringLiteral("The data file \"%1\" is missing from the program.").arg(name));
    return DeckingSectionTables::Parse(file.readAll(), name);
  }();
  return shipped;
}

void InstallDeckingTables(std::shared_ptr<const DeckingSectionTables> tables) {
  InstalledTables() = std::move(tables);
}
