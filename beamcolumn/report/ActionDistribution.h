#pragma once
// How the action at a check point is made up, listed before a strength or
// deflection check: one row per active base load case (origin, how its
// value was derived, the value, the load's heading and magnitude), closed
// by a total the check texts go on with. The stored form lists the
// per-case results of one combination as the engine wrote them; the
// factored form builds each row as base value x combination factor (x creep
// factor x J9 for timber deflections) for members analysed for loads only.
// Both draw the design-method header once per page.
#include <QString>
#include <vector>

#include "ReportTextPrimitives.h"
#include "VeskCommonTypes.h"  // ActionTypeSet

class VeskCompBasicCheckPointClass;
class VeskCompMemberClass;
class VeskSystemDataClass;

// One active load case of the axis.
struct ActionDistributionRow {
  int caseNumber = 0;
  QString origin;        // stored form: where the case comes from
  QString resultString;  // stored form: how the value was derived
  double value = 0;      // stored form: the case's result; factored form: its unfactored value
  double factor = 1;     // factored form: the combination factor
  double creep = 1;      // factored form, timber deflections: the case's creep factor
  QString heading;       // the load's heading for the combination; empty: none
  int loadHeightType = 0;
  QString loadMagnitude;
  QString derived;       // what the row is derived from, when no load's height and magnitude
};

// What both forms read of the member, the check point and its span.
struct ActionDistributionData {
  ActionTypeSet type = at_Axial;
  bool hasActions = false;  // the check point has actions of the type
  bool useLS = true;
  bool newZealand = false;
  bool complex = false;     // the span's complex lateral-buckling analysis
  bool timber = false;
  bool roundTimber = false;
  double J9 = 1;
  // The pre-camber at the point (mm) where the member, the span and its
  // camber ratio allow one; 0 otherwise.
  double preCamber = 0;
  std::vector<ActionDistributionRow> rows;
  // The stored form of a deflection moved by its frame's nodes (a member
  // taken from a frame): the share of the total their movement gives (mm,
  // as the rows), from the chord between them at the point times the creep
  // factor the deflection took it with.
  bool frameMoved = false;
  double frameShare = 0, frameChord = 0, frameCreep = 1;
};

// The texts of the load height types "T" .. "Special"; empty outside them.
QString LoadHeightTypeText(int loadHeightType);

// The data of both forms from the member's results; the stored form reads
// the engine's per-case results, the factored form the unfactored values,
// factors and creep factors. A point without actions of the type gives
// hasActions false.
ActionDistributionData GatherActionDistribution(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                                int combination, ActionTypeSet type,
                                                const VeskCompBasicCheckPointClass* otherPoint,
                                                const VeskCompBasicCheckPointClass& point,
                                                const VeskSystemDataClass& settings, bool factored);

// Return the total; 0 and nothing drawn without actions of the type.
double DrawActionDistribution(TReportCursor& rc, const ActionDistributionData& data, bool showAnalysisKind,
                              bool showColumnHeads, VeskSystemDataClass& settings);
double DrawFactoredActionDistribution(TReportCursor& rc, const ActionDistributionData& data, bool showAnalysisKind,
                                      bool showColumnHeads, bool showBaseCases, VeskSystemDataClass& settings);
// The forms the check texts call: the record gathered from the member's
// results of the axis, then drawn.
double DrawActionDistribution(TReportCursor& rc, const VeskCompMemberClass& member, bool showAnalysisKind,
                              bool showColumnHeads, int combination, ActionTypeSet type,
                              const VeskCompBasicCheckPointClass* otherPoint,
                              const VeskCompBasicCheckPointClass& point, LoadAxisTypeSet axis,
                              VeskSystemDataClass& settings);
double DrawFactoredActionDistribution(TReportCursor& rc, const VeskCompMemberClass& member, bool showAnalysisKind,
                                      bool showColumnHeads, int combination, ActionTypeSet type, bool showBaseCases,
                                      const VeskCompBasicCheckPointClass* otherPoint,
                                      const VeskCompBasicCheckPointClass& point, LoadAxisTypeSet axis,
                                      VeskSystemDataClass& settings);
// The design-method header, once per page (ShowDesignMethod records it).
void DrawDesignMethodHeader(TReportCursor& rc, const ActionDistributionData& data, bool showAnalysisKind,
                            VeskSystemDataClass& settings);
