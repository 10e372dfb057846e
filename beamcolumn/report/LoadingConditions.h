#pragma once
// The "Loading Conditions" section of a beam/column calculation page: the
// design variables the loads use, the loads, the UDL magnitudes per load
// combination, the combination factor tables and the system factors, or
// for members of a frame model the source of their actions. Tables are
// drawn column by column from a remembered top line.
#include <QString>
#include <QStringList>
#include <vector>

#include "ReportTextPrimitives.h"
#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskSystemDataClass;

// One cell of a report table column.
struct ReportTableCell {
  QString text;
  bool bold = false;
  bool struck = false;  // struck out
};
struct ReportTableColumn {
  QString head;  // empty: a blank head line
  int headStyles = kStyleBold;
  std::vector<ReportTableCell> cells;
  bool bold = false;  // the whole column
};
// Draws the columns side by side from the cursor's line, each further one
// a gap right of the widest extent so far; afterwards the cursor stands at
// the left edge below the lowest line.
void DrawReportTable(TReportCursor& rc, const std::vector<ReportTableColumn>& columns, int gap);

// The magnitude with a UD-load tag: in braces when it is not one item or
// holds "+" or "-".
void AppendUDLReference(QString& text, const QString& tag);
// A location of "0" is the whole member.
QString LoadLocationText(const QString& location);
// The magnitude column of a member load: cut at its first quote (the rest
// put back at the end), the UD load's tag, and for loads referring to
// another member's reaction or action the combination multipliers that are
// not 1 ("Name x 1.25", joined by ",").
QString MemberLoadMagnitudeText(const QString& magnitude, const QString& udlName, const QStringList& multipliers);

struct LoadVariableRow {
  QString code, description, value, unit;
  bool struck = false;  // used only by loads that are not applied
};

struct LoadCaseRow {  // the load-case structure
  int number = 0;
  QString type, magnitude, location;
  bool applyJ2 = false;
};

struct MemberLoadRow {  // the member-load structure
  QString loadCase, type, magnitude;  // magnitude as MemberLoadMagnitudeText gives it
  QString angle;
  int heightType = 0;                 // index of "T" .. "Special"
  int reactionAxis = 0;               // 0 no reaction, 1 local, 2 global
  QString location;
  bool locationAlong = false;
  bool critical = false;
};

struct UDLRow {
  QString name, description;
  QStringList magnitudes;  // one per combination, as the load lists them
};

// A combination-factor table: per set combination the factor of each load case.
struct CombinationFactorTable {
  bool strength = true;
  bool limitState = true;
  std::vector<int> combinations;                 // set combinations, in order
  std::vector<int> cases;                        // load case numbers
  std::vector<std::vector<double>> factors;      // [combination][case]
  std::vector<std::vector<double>> serviceability;  // [combination][case]; empty: none
  std::vector<QString> strengthSystem, deflectionSystem;  // per combination; empty: no column
};

// What a frame member whose frame model is gone prints for its loads.
inline const QString kNoFrameModelLine =
    QStringLiteral("No frame model is linked to this member: no loads or actions are taken from a frame file.");

struct LoadingConditionsData {
  bool loadCaseStructure = true;
  bool frameMember = false;
  // Frame members; a frame member whose frame model is gone has no file.
  bool frameLinked = false;
  QString frameSource, frameFile, frameDate;
  std::vector<QString> frameCombinations;  // "LCC<i> : <header>" lines' headers, by applied combination number
  std::vector<int> frameCombinationNumbers;
  double frameCreepFactor = 1;
  // The creep factor moves the member: its deflections take the frame's
  // node movements of combination 1, and some node of its spans moves.
  bool frameCreepApplied = false;
  // Variables used by the loads.
  std::vector<LoadVariableRow> dimensionVariables, loadVariables;
  std::vector<LoadCaseRow> loadCases;
  std::vector<MemberLoadRow> memberLoads;
  std::vector<UDLRow> udls;
  QStringList udlCombinationNames;  // the member's heading names by combination
  bool longMagnitudes = false;
  std::vector<CombinationFactorTable> factorTables;
  QStringList strengthSystemFactors, deflectionSystemFactors;  // "k:   text"
  std::vector<std::vector<bool>> strengthSystemKinds;          // per factor: F'b .. F'sj
  // Combination factors of the member-load structure.
  struct Combination {
    QString heading;
    bool applyToOther = false;
    QString dead, live;
  };
  std::vector<Combination> combinationFactors;
};

void DrawLoadingConditions(TReportCursor& rc, const VeskSystemDataClass& settings, const LoadingConditionsData& data);
// The load cases of the load-case structure as a table: number, type,
// magnitude, location and whether J2 applies.
std::vector<ReportTableColumn> LoadCaseTableColumns(const std::vector<LoadCaseRow>& rows);
void DrawLoadCombinationFactorTable(TReportCursor& rc, const CombinationFactorTable& table);

// The record of the axis from the member: the load cases, the strength
// combination factors and the system factors of the load-case structure;
// the applied member loads with their UD loads (or a frame member's
// source) and the combination factors of the member-load structure.
LoadingConditionsData GatherLoadingConditions(const VeskCompMemberClass& member, LoadAxisTypeSet axis);
// The design variables the loads of the axis use, their values rounded by
// the settings; a variable used only by loads not applied is struck out.
void GatherLoadingVariables(const VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass& settings,
                            LoadingConditionsData& d);
// The section of a member with loads; nothing without.
void DrawLoadingConditions(TReportCursor& rc, const VeskSystemDataClass& settings, const VeskCompMemberClass& member,
                           LoadAxisTypeSet axis);
