#pragma once
// The section-property tables of the Didudi II decking: five kinds, each in
// a set for the 0.75 mm tray and a set for the 1.0 mm tray, 29 depths (90
// to 200 mm in steps of 10, 220 to 540 in steps of 20), a value per f'c of
// 20, 25, 32 and 40 MPa (the gross second moment of area: one value).
//
// A table is a data file: the one compiled into the program
// ("decking_sections.csv"), or a maker's table of the same form in the
// database folder, read instead of it. A value the file gives is the
// maker's; one it marks "computed" is made by the decking's mechanics
// (DeckingMechanics.h) held to the given values either side of it; one it
// marks "missing" is held as missing, and a look-up that needs it gives
// none: nothing is interpolated across a gap. Tests install tables of
// their own.
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "DefaultMaterialData.h"  // EDefaultDataError

// Every table is written by the slab's nominal thickness.
enum DeckingTableKind : int {
  dtk_PositiveMoment,       // phi Muo, kNm/m
  dtk_LongitudinalShear,    // lb, mm
  dtk_CrackingMoment,       // Mcr of the positive section, kNm/m
  dtk_CrackedInertia,       // Icr, 10^6 mm4/m
  dtk_GrossInertia,         // Ig, 10^6 mm4/m
};
inline constexpr int DeckingTableKinds = 5;
inline constexpr int DeckingTableDepths = 29;
inline constexpr int DeckingFcColumns = 4;

// "positive moment capacity", "longitudinal shear parameter", "cracking
// moment", "cracked second moment of area", "gross second moment of area".
QString DeckingTableName(DeckingTableKind kind);
// The depths of every table, ascending.
const std::array<int, DeckingTableDepths>& DeckingTableKeys();
// The table set of a tray's base-metal thickness (mm, within 1e-6): 0 for
// 0.75, 1 for 1.0, -1 for any other.
int DeckingTableSet(double tray);
// The value column of an f'c: 20 first, 25 second, 32 third, 40 fourth; any
// other f'c (within 1e-6) the first.
int GetFcColumn(double fc);

class DeckingSectionTables {
 public:
  // A table with every value missing.
  DeckingSectionTables();
  // Reads the data file's text and makes its computed values; raises
  // EDefaultDataError naming the line for a bad file.
  static DeckingSectionTables Parse(const QByteArray& bytes, const QString& fileName);

  // Set: 0 for the 0.75 mm tray, 1 for the 1.0 mm tray. Row: 0 to 28.
  std::optional<double> Value(DeckingTableKind kind, int set, int row, int column) const;
  void SetValue(DeckingTableKind kind, int set, int row, int column, double value);
  // Whether the value was made by the mechanics rather than given.
  bool Computed(DeckingTableKind kind, int set, int row, int column) const;

  // The straight-line interpolation at the look-up value between the row
  // below it and the first row whose key is greater; a value equal to a key
  // needs that row alone, 540 takes the last row. None when a value it needs
  // is missing or the look-up value lies outside 90..540.
  std::optional<double> Lookup(DeckingTableKind kind, int set, double key, int column) const;
  // Whether that look-up takes a computed value.
  bool LookupComputed(DeckingTableKind kind, int set, double key, int column) const;
  // The depths (mm) that hold a value, ascending.
  QList<int> DepthsHeld(DeckingTableKind kind, int set, int column) const;

 private:
  static constexpr int kValues = DeckingTableKinds * 2 * DeckingTableDepths * DeckingFcColumns;
  // kinds x sets x rows x columns; NaN marks a missing value.
  std::array<double, kValues> p_Values;
  std::array<bool, kValues> p_Computed{};
  static int Index(DeckingTableKind kind, int set, int row, int column);
  // The rows a look-up of the key takes (one, or the two around it); false
  // outside the tables.
  static bool LookupRows(double key, int& lower, int& upper, double& fraction);
};

// A computed value: the mechanics' value at the depth times the ratio of
// given value to mechanics' value, taken on the straight line between the
// given rows either side (so that it meets them), but never above the
// straight line between their values. Given: mechanics and values at the
// depths below and above, mechanics at the depth, the depths.
double HeldMechanicsValue(double mechanics, double lowerDepth, double lowerValue, double lowerMechanics,
                          double upperDepth, double upperValue, double upperMechanics, double depth);

// The tables the design uses: installed ones, else the database folder's,
// else the compiled-in file, read once (a file that cannot be read raises
// EDefaultDataError).
const DeckingSectionTables& CurrentDeckingTables();
// Installs tables in place of the file's (none: the file's again).
void InstallDeckingTables(std::shared_ptr<const DeckingSectionTables> tables);
// The name of a maker's table in a database folder.
QString DeckingTableFileName();
// Reads the maker's table of the database folder (ends in a separator) for
// the designs from now on; without one, or for an empty folder, the
// compiled-in tables. A damaged one is refused with an error message
// naming its line, and the compiled-in tables are used. Whether a maker's
// table is in use.
bool UseDeckingTablesOfFolder(const QString& databaseFolder);
