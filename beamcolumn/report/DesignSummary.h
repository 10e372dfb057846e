#pragma once
// The block that closes the calculation of one axis of a beam or column: a
// title, one row per result quantity and one column per applied load
// combination (internal actions, f/F, deflections, dynamics, reactions,
// frame node displacements), a legend, notes and warnings. The same routine
// draws the printed summary pages and the results view on screen, so it
// honours the settings' screen and printer flags; on screen each f/F value
// hands back a click area.
#include <QRect>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "ReportTextPrimitives.h"
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskCommonTypes.h"  // ActionTypeSet, MemberTypeSet

class VeskCompCalculationDataClass;
class VeskCompMemberClass;
class VeskSystemDataClass;

// Per combination 1..15 (index 0 unused).
template <class T>
using PerCombination = std::array<T, 16>;

struct DesignSummaryReaction {
  QString showString;
  bool applied = true;
  PerCombination<double> force{};   // factored lateral reaction, kN
  PerCombination<double> moment{};  // factored lateral moment, kN.m
  PerCombination<bool> failed{};
};

struct DesignSummaryNode {
  QString name;                // grid node name; blank: not listed
  PerCombination<double> x{}, y{}, z{};  // frame node displacements, mm
};

// A rigid datum of the axis as the web-stiffener list reads it.
struct WebStiffenerSite {
  double distance = 0;
  bool apply = false;
  double width = 0, length = 0;
  int reaction = 0;  // reaction number at the distance; 0: none there
  bool onIBeam = false;
};

// What the summary reads of the member besides its calculation data.
struct DesignSummaryMember {
  bool calculated = true;
  bool isColumn = false;
  bool useLS = true;
  bool analyseLoadsOnly = false;
  double pitch = 0;
  MemberTypeSet memberType = mt_Comp;
  bool liveLoadDeflectionOnly = false;
  bool checkLocalDeflection = false;
  bool showFFInSchedule = false;
  double allowableStress = 1;
  bool continuousBeam = true;
  int numberOfSpans = 1;
  // A span other than a cantilever: the span deflection and its L/d rows.
  bool hasSpanBetweenSupports = true;
  bool checkStaticPointLoad = false, checkNaturalFrequency = false;
  double allowableFrequency = 0;  // Dyna09, Hz
  double staticLoadAmplifier = 0; // kAmp of the last span above 1; 0: none
  // Frame model of a frame member.
  bool hasFrameModel = false;
  double frameCreepFactor = 1;
  bool showNodeX = false, showNodeY = false, showNodeZ = false;
  // Materials: solid, glulam, LVL, round or sawn timber; steel; concrete; manufactured.
  bool nonManufacturedTimber = false, steel = false, concrete = false, manufactured = false;
  int setCombinationsX = 0, setCombinationsY = 0;
  PerCombination<bool> applied{};  // AppliedAxis of the axis
  PerCombination<QString> headings{};
  PerCombination<double> k1Beam{};
  // Deflection per combination: whether no limit applies ("not checked"),
  // the one limit of the point that comes closest to it (mm), and the total
  // deflection there under every case of the serviceability combination
  // (mm), of which a live-load-only check takes the live part.
  PerCombination<bool> deflectionNotChecked{};
  PerCombination<double> deflectionLimit{};
  PerCombination<double> totalDeflection{};
  std::vector<DesignSummaryReaction> reactions;
  std::vector<DesignSummaryNode> nodes;
  // The member's "Not fully checked: ..." line; empty when it was.
  QString notFullyChecked;
  // Notes under the warnings.
  QString unsetBearingSupports;  // support numbers joined by ", "; empty: none
  bool suggestWebConnections = false;
  QStringList connectionStrings;
  QString effectiveLengthFactors;  // "K(t) = 1.10, ..." of span 1 under limit state; empty: none
  bool purlin = false;             // span 1 is a Z or C purlin
  bool multipleSections = false;   // span 1 has more than one section
  std::vector<WebStiffenerSite> webStiffeners;
  // Receives the click area of each f/F value (rectangle, action type, combination).
  std::function<void(const QRect&, ActionTypeSet, int)> addClick;

  bool otherMaterial() const { return nonManufacturedTimber || steel || concrete; }
  bool frameFromModel() const { return memberType == mt_CompFrameAltGeo; }
};

// Draws from the area's top-left; out holds the cursor afterwards with Right
// the widest extent. An axis of 2 or more draws nothing.
void DrawCompDesignSummary(TReportCursor& rc, const TVeskRect& area, int axis, const VeskSystemDataClass& settings,
                           const DesignSummaryMember& member, const VeskCompCalculationDataClass& data,
                           TVeskRect& out);
// Warnings and notes; whether anything was drawn.
bool DrawDesignWarnings(TReportCursor& rc, const VeskSystemDataClass& settings, const DesignSummaryMember& member,
                        const VeskCompCalculationDataClass& data, bool showSupports);
// One text per group of equal web stiffeners, in the order of the sites.
QStringList ListWebStiffenersRequired(const std::vector<WebStiffenerSite>& sites);
// A text of digits with a "." put in n places from its end, zeros in front
// as needed ("5" with 2: ".05"); how "fail" and ratios find their right end.
QString FormatToSummaryTemplate(const QString& digits, int decimals);

// Whether a span of the member (lists of its current axis) that holds the
// distance is a UB or UC steel section.
bool IsDistanceOnIBeamSpan(double distance, const VeskCompMemberClass& member);
// The record of the axis filled from the member and its results; its click
// areas go to the member.
DesignSummaryMember GatherDesignSummaryMember(VeskCompMemberClass& member, LoadAxisTypeSet axis);
// The summary of a calculated member's axis (0 X, 1 Y), its click areas
// replacing the member's.
void DrawCompDesignSummary(TReportCursor& rc, const TVeskRect& area, int axis, const VeskSystemDataClass& settings,
                           VeskCompMemberClass& member, TVeskRect& out);
