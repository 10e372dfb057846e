#pragma once
// The beam/column calculation pages: for one axis of a member, a page (or
// more) per load combination with the calculation text on the left and the
// load and result diagrams at the right, or below it for columns and when
// the drawings are moved down.
#include <QString>
#include <functional>
#include <vector>

#include "MemberDiagrams.h"  // ActionKindFlags
#include "ReportTextPrimitives.h"
#include "SteelData.h"  // LoadAxisTypeSet

struct TReportRun;
class VeskCompBasicCheckPointClass;
class VeskCompCheckPointClass;
class VeskCompMemberClass;

// What a check section knows beside its point: the other load axis's
// matching point and combination (combined and biaxial checks), the support
// whose bearing the point checks (1-based; 0 none), and the kinds the
// combination has actions of.
struct TCompCheckCall {
  const VeskCompBasicCheckPointClass* other = nullptr;
  int otherCombination = 0;
  int reaction = 0;
  ActionKindFlags kinds{};
};
// One check section of a material (both passes: measuring and drawing).
using TCompCheckWriter =
    std::function<void(TReportCursor& rc, TReportCursor& scratch, const VeskCompMemberClass& member, int combination,
                       ActionTypeSet kind, const VeskCompBasicCheckPointClass& basicPoint,
                       const VeskCompCheckPointClass& point, LoadAxisTypeSet axis, VeskSystemDataClass& settings,
                       const TCompCheckCall& call)>;
// The check writers of each span material; timber's is there from the start.
void SetCompCheckWriter(SpanMaterialTypeSet material, TCompCheckWriter writer);
const TCompCheckWriter& CompCheckWriter(SpanMaterialTypeSet material);

// The kinds a combination's page has actions of; a timber floor that checks
// its dynamics always has the dynamic kind.
ActionKindFlags CompPageActionKinds(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int matching,
                                    int combination);
// The member drawing itself for the report diagrams of the axis.
CompDiagramPainter CompMemberPainter(VeskCompMemberClass& member, VeskSystemDataClass& settings, LoadAxisTypeSet axis);

// The plan length of a distance along a member pitched in degrees.
double PlanDistance(double distance, double pitchDegrees);
// "Calculation for ..." line(s) of a check point: inclined and plan
// length for a pitched member.
QStringList CalculationForLines(const QString& heading, double distance, double pitchDegrees,
                                const VeskSystemDataClass& settings);

// Prints the pages of combinations first..last of the axis; the page of
// first was started by the caller. Each page's frame comes from the run.
// The calculation shown is the critical one, or that at point (with other,
// the other axis's point at its distance) when one is chosen.
void PrintCompMemberReport(TReportRun& run, VeskCompMemberClass& member, LoadAxisTypeSet axis, int critical,
                           int first, int last, const VeskCompCheckPointClass* point = nullptr,
                           const VeskCompBasicCheckPointClass* other = nullptr);
// The pages of the combinations listed, in that order.
void PrintCompMemberReport(TReportRun& run, VeskCompMemberClass& member, LoadAxisTypeSet axis, int critical,
                           const std::vector<int>& combinations, const VeskCompCheckPointClass* point = nullptr,
                           const VeskCompBasicCheckPointClass* other = nullptr);

// The page of a member that could not be calculated, started by the
// caller: its mark, the not-analysed line and the reason.
void PrintCompNotCalculatedPage(TReportRun& run, VeskCompMemberClass& member, const QString& reason);
