#pragma once
// What the connection report prints of a member and its joints, read only:
// filled from the connection model, or by hand in tests. The pictures the
// model draws itself (the joint, a cross-section) are callbacks.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "VeskGeometryTypes.h"

class TVeskCanvas;
class VeskReportSTDSelectionCollectionClass;

// The kind of a check cell, defined by the connection module (its result
// types) and by the beam/column module's member types alike.
enum ConnectResultTypeSet : std::uint8_t;
// crt_None of both definitions: a cell that is no clickable check.
inline constexpr ConnectResultTypeSet kConnectNoCheck = static_cast<ConnectResultTypeSet>(21);

// Draws a picture fitted into the rectangle of the canvas.
using TConnectPicture = std::function<void(TVeskCanvas& canvas, const TVeskRect& rect)>;

// A steel section's properties in millimetre units (mm^2, mm^4, mm^3,
// mm^6, MPa); the drawer scales them to the printed units.
struct ConnectReportSection {
  QString heading;    // "<description> material - <size>"
  QString steelType;  // "UB", "ZPR", ...
  double area = 0, Ixx = 0, Zxx = 0, Sxx = 0, Rxx = 0, J = 0, Iw = 0;
  double E = 0, Iyy = 0, Zyy = 0, Syy = 0, ZyyL = 0, ZyyR = 0, Ryy = 0, Fy = 0;
  // No size found: the properties are not known (never 0), and why, as a
  // "Name = value" line.
  bool known = false;
  QString unknownWhy;
  TConnectPicture crossSection;
};

// One value cell of a case column.
struct ConnectReportCell {
  ConnectResultTypeSet kind = kConnectNoCheck;
  double value = 0;
  bool minimum = false;  // a minimum design action was used
  // The ratio decides the joint; a cell that does not is information (the
  // unstiffened flange where a stiffener is applied): never a failure.
  bool counts = true;
};

// A row of the check table: its label and one cell per design case, so the
// label column and every case column hold the same rows.
struct ConnectReportRow {
  QString label;
  QList<ConnectReportCell> cells;
};

// A design case: the reaction it comes from (empty name without one) and
// its design actions, the joint's additional loads already added.
struct ConnectReportCase {
  QString name;
  double axial = 0, shearX = 0, shearY = 0, momentX = 0, momentY = 0;
  bool critical = false;
  bool minMoment = false, minShear = false, minAxial = false;
  // What the ratios were worked out from: the design actions (kN, kN m),
  // the flange force NTF (kN) and the prying factor (0 where no bolt pulls).
  double designAxial = 0, designShear = 0, designMoment = 0, flangeForce = 0, pryingFactor = 0;
  // The bolts in tension as their ratio took them: the group's tension
  // (kN), from NTF over the levers dp / L (mm; 0 where it is NTF itself),
  // the bolts and one bolt's phi Ntf (kN), and the ratio.
  double boltGroupTension = 0, boltLeverDepth = 0, boltLever = 0, boltCapacity = 0, boltRatio = 0;
  int boltsInTension = 0;
};

struct ConnectReportJoint {
  QString name;
  bool calculated = false;
  QList<ConnectReportSection> sections;  // column, rafter, rafter haunch, column haunch
  TConnectPicture picture;
  QList<ConnectReportCase> cases;
  QList<ConnectReportRow> checks;  // below the design actions, in table order
  double Ze = 0;  // 10^3 mm^3, of the section the design actions are taken on
  bool bolted = false;  // bolts whose edge distances the checks set
  // The largest ratio that decides the joint, as its design judged it (the
  // member's status follows it).
  double maximumRatio = 0;
  // What the user can change where a check fails or its form does not
  // apply, naming the entry.
  QStringList changes;
};

struct ConnectReportMember {
  QString mark;
  QString description;
  bool printToComps = true;
  bool currPrintToComps = true;
  bool held = false;           // its calculation is held
  bool notFullyChecked = false;  // designed with checks its joints could not make
  // Why it is not designed: the first message its checks or its design
  // gave; empty when it is designed or none was given.
  QString notDesignedReason;
  double allowableStress = 1;  // the largest acceptable ratio
  QList<ConnectReportJoint> joints;
  // Its standard forms (before and after its pages in a job report).
  const VeskReportSTDSelectionCollectionClass* forms = nullptr;
  // The clickable results of the screen view: a cell's rectangle, its kind
  // and its 1-based case.
  std::function<void(const TVeskRect& rect, ConnectResultTypeSet kind, int designCase)> addClickResult;
};
