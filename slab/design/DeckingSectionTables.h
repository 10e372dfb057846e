#pragma once
// The section-property tables of the Didudi II decking: five kinds, each in
// a set for the 0.75 mm tray and a set for any other tray, 29 depths (90 to
// 200 mm in steps of 10, 220 to 540 in steps of 20), a value per f'c of 20,
// 25, 32 and 40 MPa (the gross second moment of area: one value).
//
// The tables come from the data file compiled into the program
// ("decking_sections.csv"); a value not yet entered there is held as
// missing, and a look-up that needs it gives none: nothing is interpolated
// across a gap. Tests install a complete table of their own.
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
// The value column of an f'c: 20 first, 25 second, 32 third, 40 fourth; any
// other f'c (within 1e-6) the first.
int GetFcColumn(double fc);

class DeckingSectionTables {
 public:
  // A table with every value missing.
  DeckingSectionTables();
  // Reads the data file's text; raises EDefaultDataError for a bad file.
  static DeckingSectionTables Parse(const QByteArray& bytes, const QString& fileName);

  // Set: 0 for the 0.75 mm tray, 1 for the others. Row: 0 to 28.
  std::optional<double> Value(DeckingTableKind kind, int set, int row, int column) const;
  void SetValue(DeckingTableKind kind, int set, int row, int column, double value);

  // The straight-line interpolation at the look-up value between the row
  // below it and the first row whose key is greater; a value equal to a key
  // needs that row alone, 540 takes the last row. None when a value it needs
  // is missing or the look-up value lies outside 90..540.
  std::optional<double> Lookup(DeckingTableKind kind, int set, double key, int column) const;
  // The depths (mm) whose value is given, ascending.
  QList<int> DepthsHeld(DeckingTableKind kind, int set, int column) const;

 private:
  // kinds x sets x rows x columns; NaN marks a missing value.
  std::array<double, DeckingTableKinds * 2 * DeckingTableDepths * DeckingFcColumns> p_Values;
  static int Index(DeckingTableKind kind, int set, int row, int column);
};

// The tables the design uses: the compiled-in file, read once (a file that
// cannot be read raises EDefaultDataError), unless tables were installed.
const DeckingSectionTables& CurrentDeckingTables();
// Installs tables in place of the file's (none: the file's again).
void InstallDeckingTables(std::shared_ptr<const DeckingSectionTables> tables);
