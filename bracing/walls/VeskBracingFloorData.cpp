/*
 * Picks the model's walls and wall nodes that stand at the floor's level and works the racking
 * check on them, north-south first and then east-west. Calculate clears old errors and forces,
 * validates the walls, compares capacity with demand about the nodes, and leaves its results in
 * the floor record, the nodes and the wall panels, where the tie-down tally reads them afterwards.
 * Setters of heights, levels and required forces ask for a new calculation; print, CAD and
 * fastener settings merely mark the floor modified. Membership is worked out afresh at each walk
 * through the model, so no list of walls can go stale. The remaining code copies, saves and
 * restores the record and the report selection.
 */
#include "VeskBracingFloorData.h"

#include <algorithm>
#include <cmath>

#include "VeskBracingModel.h"
#include "VeskBracingNode.h"
#include "VeskBracingFastener.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskInputCheck.h"
#include "VeskMaths.h"
#include "VeskOwnedChildren.h"
#include "VeskPaintBox.h"
#include "VeskPrinterSettings.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "VeskReportSelection.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskBracingFloorDataClass, VeskSelectableObjectClass)

VESK_LEVEL_SNAPSHOT(VeskBracingFloorDataClass, VeskSelectableObjectClass, floorData)

namespace {

// Tight enough to mean equality: a node at Y 2400.0000005 belongs to a floor at level 2400, one at
// 2400.001 does not.
constexpr double LevelTolerance = 1e-6;  // mm
constexpr double ForceTolerance = 1e-6;  // kN

// Compass bearing (degrees clockwise from north) of a plan vector.
double Bearing(double east, double north) { return AngleOfVector(east, north); }

}  // namespace

// The distance is the cross product of the wall vector and the start-to-node vector over the
// wall's length, so it is measured to the endless line, not to the segment. A wall from X 0 to X
// 3000 along Z 0 and a node at X 1000, Z -2000 give bearing 90 and 3000 x 2000 / 3000 = 2000 mm. A
// wall lacking an end node yields zero for both.
VeskWallNodeDistance CalcWallDistanceFromNode(const VeskBracingWallDataClass& wall, const VeskNodeClass& node) {
  VeskWallNodeDistance result;
  const VeskNodeClass* s = wall.INode();
  const VeskNodeClass* e = wall.JNode();
  if (!s || !e) return result;
  const TPoint3D S = s->point(), E = e->point(), N = node.point();
  // Plan: east +X, north -Z.
  const double wallEast = double(E.X) - S.X, wallNorth = double(S.Z) - E.Z;
  // Both vectors start at the wall's first node; heights (Y) play no part, so this is a plan
  // distance even for a node on another level.
  const double nodeEast = double(N.X) - S.X, nodeNorth = double(S.Z) - N.Z;
  result.Angle = Bearing(wallEast, wallNorth);
  const double length = std::hypot(wallEast, wallNorth);
  // A wall whose ends coincide on plan would divide by zero below.
  if (length < 1e-9) {
    // No line to measure from: the distance to the point.
    result.Distance = std::hypot(nodeEast, nodeNorth);
    return result;
  }
  // The lever arm of the wall's racking resistance about the node.
  result.Distance = std::fabs(wallEast * nodeNorth - wallNorth * nodeEast) / length;
  return result;
}

// The selection exists from construction on, so the copy and save methods use it without a null
// test.
VeskBracingFloorDataClass::VeskBracingFloorDataClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent),
      p_STDSelection(std::make_unique<VeskReportSTDSelectionCollectionClass>(this)) {}

// Defined here because the header merely forward-declares the selection's type, and unique_ptr
// needs the complete type to destroy it.
VeskBracingFloorDataClass::~VeskBracingFloorDataClass() = default;

// ---- properties ----

void VeskBracingFloorDataClass::setWallHeight(std::int32_t value) {
  // Storing an equal value must not drop current results, so the test comes before SetToCalculate;
  // the next two setters work the same way.
  if (value == floorData.WallHeight) return;
  floorData.WallHeight = value;
  SetModified();
  SetToCalculate();
}

void VeskBracingFloorDataClass::setFloorDepth(std::int32_t value) {
  if (value == floorData.FloorDepth) return;
  floorData.FloorDepth = value;
  SetModified();
  SetToCalculate();
}

void VeskBracingFloorDataClass::setFloorLevel(std::int32_t value) {
  if (value == floorData.FloorLevel) return;
  floorData.FloorLevel = value;
  SetModified();
  SetToCalculate();
}

void VeskBracingFloorDataClass::setBracingRequiredNS(double value) {
  // The finite test is needed on its own account: a NaN difference compares false with the
  // tolerance and would be stored. Small edits are measured against the stored value, so a series
  // of them takes effect once their sum passes the tolerance.
  if (!std::isfinite(value) || std::fabs(value - floorData.BracingRequiredNS) <= ForceTolerance) return;
  floorData.BracingRequiredNS = value;
  SetModified();
  SetToCalculate();
}

void VeskBracingFloorDataClass::setBracingRequiredEW(double value) {
  if (!std::isfinite(value) || std::fabs(value - floorData.BracingRequiredEW) <= ForceTolerance) return;
  floorData.BracingRequiredEW = value;
  SetModified();
  SetToCalculate();
}

namespace {

// Tells its caller whether the field changed, so that a setter marks the floor modified for real
// changes alone. The settings stored this way are not read by Calculate, hence no SetToCalculate.
template <class T>
bool StoreIfChanged(T& field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}

template <std::size_t N>
bool StoreTextIfChanged(VeskFixedText<N>& field, const QString& value) {
  // This comparison is case-sensitive: a printer name that differs in case alone is stored as a
  // change, though usesDefaultPrinter would treat both spellings alike.
  if (field.ToString() == value) return false;
  field.Assign(value);
  return true;
}

}  // namespace

void VeskBracingFloorDataClass::setPrintToLayout(bool value) {
  if (StoreIfChanged(floorData.PrintToLayout, value)) SetModified();
}
void VeskBracingFloorDataClass::setPrintToDetails(bool value) {
  if (StoreIfChanged(floorData.PrintToDetails, value)) SetModified();
}
void VeskBracingFloorDataClass::setPrintLandscape(bool value) {
  if (StoreIfChanged(floorData.PrintLandscape, value)) SetModified();
}
void VeskBracingFloorDataClass::setSaveToCAD(bool value) {
  if (StoreIfChanged(floorData.SaveToCAD, value)) SetModified();
}
void VeskBracingFloorDataClass::setRatioType(RatioTypeSet value) {
  if (StoreIfChanged(floorData.RatioType, value)) SetModified();
}
void VeskBracingFloorDataClass::setPrinterName(const QString& value) {
  if (StoreTextIfChanged(floorData.PrinterName, value)) SetModified();
}
void VeskBracingFloorDataClass::setPaperSize(const QString& value) {
  if (StoreTextIfChanged(floorData.PaperSize, value)) SetModified();
}
void VeskBracingFloorDataClass::setFastenerGroupName(const QString& value) {
  if (StoreTextIfChanged(floorData.FastenerGroupName, value)) SetModified();
}
void VeskBracingFloorDataClass::setFastenerName(const QString& value) {
  if (StoreTextIfChanged(floorData.FastenerName, value)) SetModified();
}
void VeskBracingFloorDataClass::setCADFileName(const QString& value) {
  if (StoreTextIfChanged(floorData.CADFileName, value)) SetModified();
}

QString VeskBracingFloorDataClass::CADFileName() const {
  // Trimming serves the blank test only; a name with text in it is returned with its spaces as
  // stored.
  const QString stored = floorData.CADFileName.ToString();
  return stored.trimmed().isEmpty() ? name() : stored;
}

double VeskBracingFloorDataClass::ratioValue() const { return VeskRatioValue(floorData.RatioType); }

// ---- printing ----

namespace {
const QString& FloorPrinterNotFound() {
  static const QString text =
      QStringLiteral("Selected floor layout printer is not found.\r\nPlease select another floor layout printer.");
  return text;
}
}  // namespace

bool VeskBracingFloorDataClass::usesDefaultPrinter() const {
  return VeskSameText(printerName(), VeskDefaultPrinterName);
}

void VeskBracingFloorDataClass::SetPrinterPaperProperties(VeskSystemDataClass& systemData,
                                                          const QString& currentPrinterName,
                                                          TVeskPlanePrintSetup& setup) const {
  // A job summary overrides the floor's own printer choice, so its pages go to the current printer
  // whatever the floor names.
  const bool current = systemData.systemData.PrintingJobSummary || usesDefaultPrinter();
  const auto* printers = dynamic_cast<const VeskSystemDataCollectionClass*>(systemData.parent());
  // If the settings do not sit in a system data collection there is no printer list, and the setup
  // is filled from a null entry.
  const VeskPrinterClass* entry = printers ? printers->GetPrinterByName(current ? currentPrinterName : printerName()) : nullptr;
  VeskFillPlanePrintSetup(entry, paperSize(), printLandscape(), setup);
  // The settings mirror the finished setup, so these copies must follow the fill.
  systemData.systemData.PrinterPageWidth = setup.PrinterPageWidth;
  systemData.systemData.PrinterPageHeight = setup.PrinterPageHeight;
  systemData.systemData.PrintPortrait = setup.PrintPortrait;
}

bool VeskBracingFloorDataClass::ValidatePrinterConnectionOnly(
    const std::function<bool(const QString&)>& isFloorPrinterValid, bool defaultPrinterValid, QString& message) const {
  return VeskValidateLayoutPrinter(printerName(), isFloorPrinterValid, defaultPrinterValid, FloorPrinterNotFound(),
                                   message);
}

bool VeskBracingFloorDataClass::ValidatePrinterConnectionOnly(
    QObject* owner, const VeskSystemDataClass& systemData, const std::function<void(const QString&)>& selectPrinter,
    const std::function<bool(const QString&)>& isFloorPrinterValid) const {
  return VeskValidateLayoutPrinter(owner, systemData, printerName(), selectPrinter, isFloorPrinterValid,
                                   FloorPrinterNotFound());
}

void VeskBracingFloorDataClass::SetPaintBox(TVeskPaintBox& pb) const {
  // At a zoom other than 1 the view is left alone; resetting the world rectangle would throw away
  // the part being looked at.
  if (std::fabs(pb.zoomScale() - 1) > 1e-6) return;
  pb.setVAlignement(va_Center);
  pb.setHAlignement(ha_Center);
  pb.setWorldRect(boundingRect());
}

// ---- what belongs to the floor ----

VeskBracingModelClass* VeskBracingFloorDataClass::model() const {
  // Null when the parent is not a bracing model; the walks below then visit nothing and the floor
  // counts as empty.
  return dynamic_cast<VeskBracingModelClass*>(parent());
}

template <class Visit>
void VeskBracingFloorDataClass::ForEachWall(Visit visit) const {
  // Visits in the model's order, with indices from 1 to the count. The visitor returns true to go
  // on and false to end the walk, which lets the yes-or-no queries and Validate stop early.
  const VeskBracingModelClass* m = model();
  if (!m) return;
  for (int i = 1; i <= m->numberOfWallData(); ++i) {
    VeskBracingWallDataClass* wall = m->GetWallData(i);
    if (wall && IsWallDataOnFloor(*wall) && !visit(*wall)) return;
  }
}

template <class Visit>
void VeskBracingFloorDataClass::ForEachWallNode(Visit visit) const {
  // Unlike the wall walk this one has no early stop. Model nodes of another type than bracing
  // nodes are passed over, even at the floor's level.
  const VeskBracingModelClass* m = model();
  if (!m) return;
  for (int i = 1; i <= m->numberOfNodes(); ++i) {
    auto* node = dynamic_cast<VeskBracingNodeClass*>(m->GetNode(i));
    if (node && IsWallPointOnFloor(*node)) visit(*node);
  }
}

bool VeskBracingFloorDataClass::IsWallDataOnFloor(const VeskBracingWallDataClass& wall) const {
  // Both ends must lie at the level: a wall from a node at 0 to one at 2700 belongs to neither
  // floor.
  return wall.INode() && wall.JNode() && IsWallPointOnFloor(*wall.INode()) && IsWallPointOnFloor(*wall.JNode());
}

bool VeskBracingFloorDataClass::IsWallPointOnFloor(const VeskNodeClass& node) const {
  return std::fabs(double(node.point().Y) - floorData.FloorLevel) < LevelTolerance;
}

bool VeskBracingFloorDataClass::IsFloorOnPlane(const VeskDrawingPlaneClass& plane) const {
  return std::fabs(double(plane.origin().Y) - floorData.FloorLevel) < LevelTolerance;
}

int VeskBracingFloorDataClass::numberOfWallData() const {
  // Counted by a walk over the model's walls at each call, and so is hasWallData, so avoid either
  // inside a loop over walls.
  int n = 0;
  ForEachWall([&](VeskBracingWallDataClass&) { return ++n, true; });
  return n;
}

double VeskBracingFloorDataClass::LargestBracingWallSpacing(bool northSouth) const {
  // The extent's two edges and the positions of the bracing walls are sorted, and the largest gap
  // between neighbours is the answer. Without this return, a floor with nodes but no walls would
  // report its whole extent.
  if (!hasWallData()) return 0;
  const TVeskRectF rect = boundingRect();
  // Across north-south is along X; across east-west along -Z.
  std::vector<double> at{northSouth ? double(rect.Left) : double(rect.Bottom),
                         northSouth ? double(rect.Right) : double(rect.Top)};
  ForEachWall([&](VeskBracingWallDataClass& wall) {
    // Written as a negated comparison so that a NaN rating is left out as well.
    if (!(wall.totalRating() > 0)) return true;
    // Measured against the wall's own start node because the bearing alone is wanted; the distance
    // is not used.
    const double A = CalcWallDistanceFromNode(wall, *wall.INode()).Angle;
    const double along = std::fabs(northSouth ? CosDeg(A) : SinDeg(A));
    // A wall counts for the direction it mostly runs along: bearing 30 has cosine 0.87 and sine
    // 0.5, so it counts north-south. Equal parts keep the wall, so a diagonal one can count both
    // ways.
    if (along < std::fabs(northSouth ? SinDeg(A) : CosDeg(A))) return true;
    const TPoint3D i = wall.INode()->point(), j = wall.JNode()->point();
    // A skewed wall is placed by its midpoint. Z is negated to match the rectangle's upward y
    // axis.
    at.push_back(northSouth ? (double(i.X) + j.X) / 2 : -(double(i.Z) + j.Z) / 2);
    return true;
  });
  // The gaps need ascending positions. Edges 0 and 12000 with walls at 0 and 5000 give gaps of 0,
  // 5000 and 7000, so 7000; a wall on an edge adds a harmless zero.
  std::sort(at.begin(), at.end());
  double largest = 0;
  for (std::size_t k = 1; k < at.size(); ++k) largest = std::max(largest, at[k] - at[k - 1]);
  return largest;
}

bool VeskBracingFloorDataClass::hasWallWithBracing() const {
  bool found = false;
  // The assignment sits inside the negation, so the walk ends at the first hit and no later wall
  // can overwrite the answer.
  ForEachWall([&](VeskBracingWallDataClass& wall) { return !(found = wall.numberOfWallBracings() > 0); });
  return found;
}

bool VeskBracingFloorDataClass::hasWallWithStud() const {
  bool found = false;
  ForEachWall([&](VeskBracingWallDataClass& wall) { return !(found = wall.hasStud()); });
  return found;
}

TVeskRectF VeskBracingFloorDataClass::boundingRect() const {
  TVeskRectF r = VeskSelectableObjectClass::boundingRect();
  ForEachWallNode([&](VeskBracingNodeClass& node) {
    // North is -Z, so y grows northwards and Top is the larger value, which the spacing and
    // eccentricity sums depend on.
    const double x = node.point().X, y = -double(node.point().Z);
    r.Left = std::min<double>(r.Left, x);
    r.Right = std::max<double>(r.Right, x);
    r.Top = std::max<double>(r.Top, y);
    r.Bottom = std::min<double>(r.Bottom, y);
  });
  return r;
}

// ---- the racking check ----

bool VeskBracingFloorDataClass::Validate(QStringList* errorList, bool addHeader,
                                         const VeskSystemDataClass* systemData) {
  bool valid = true;
  // The assigned result doubles as the signal to go on, so walls after the first failing one add
  // nothing to errorList. A floor without walls is valid.
  ForEachWall([&](VeskBracingWallDataClass& wall) { return valid = wall.Validate(errorList, addHeader, systemData); });
  return valid;
}

void VeskBracingFloorDataClass::ClearWallVoidsForces() {
  // The comma expression returns true so that the walk reaches all the floor's walls.
  ForEachWall([](VeskBracingWallDataClass& wall) { return wall.ClearWallVoidsForces(), true; });
}

namespace {

// One node's result in one direction.
struct NodeResult {
  bool Ok = true;
  double MomentRequired = 0;  // kN m: C - M
  double ForceRequired = 0;   // kN: R - P
};

}  // namespace

VeskBracingFloorDataClass::TieDownTally VeskBracingFloorDataClass::tieDownTally() const {
  TieDownTally t;
  // Forces of a floor not calculated are none or an older design's.
  t.notCalculated = !calculated();
  ForEachWall([&](VeskBracingWallDataClass& wall) {
    for (int i = 1; i <= wall.numberOfWallBracings(); ++i) {
      const VeskBracingWallBracingClass* panel = wall.GetWallBracing(i);
      ++t.panels;
      // On a floor not calculated, a panel with a fastener is counted as not checked instead of
      // being judged by stale forces; one without a fastener keeps its own verdict.
      const TieDownVerdict verdict =
          t.notCalculated && panel->fastener() ? TieDownVerdict::NotChecked : panel->tieDownVerdict();
      switch (verdict) {
        case TieDownVerdict::NoFastener: ++t.noFastener; break;
        case TieDownVerdict::Adequate: ++t.adequate; break;
        case TieDownVerdict::NotAdequate: ++t.notAdequate; break;
        case TieDownVerdict::NotChecked:
          ++t.notChecked;
          // Keeps the first named fixing together with the joint group of the same wall, so the
          // message pairs values that belong together. It relies on NotChecked being given only to
          // panels that have a fastener.
          if (!t.notCalculated && t.unratedFixing.isEmpty()) {
            t.unratedFixing = panel->fastener()->name();
            t.jointGroup = JointGroupName(wall.fastenerType());
          }
          break;
      }
    }
    return true;
  });
  return t;
}

QString VeskBracingFloorDataClass::TieDownText(const TieDownTally& t, bool brief, bool& red) {
  // Set before the early return, so the caller gets a value even when there are no panels.
  red = t.notChecked > 0 || t.notAdequate > 0 || t.noFastener > 0;
  if (t.panels == 0) return QString();
  const QString head = QStringLiteral("Tie-downs of %1 panel%2: ").arg(t.panels).arg(t.panels == 1 ? "" : "s");
  // Each panel falls under one verdict, so with none of the bad ones left all of them are
  // adequate. Three panels with one failing read "Tie-downs of 3 panels: 1 NOT ADEQUATE, 2
  // adequate".
  if (!red) return head + QStringLiteral("adequate");
  QStringList parts;
  if (t.notAdequate > 0) parts << QStringLiteral("%1 NOT ADEQUATE").arg(t.notAdequate);
  if (t.notChecked > 0 && brief) parts << QStringLiteral("%1 not checked").arg(t.notChecked);
  // At most one of the three not-checked phrases is added. The last one fills in fixing and joint
  // group in a single call, so a percent sign and digit inside a fastener's name is not taken for
  // a placeholder.
  if (t.notChecked > 0 && !brief && t.notCalculated)
    parts << QStringLiteral("%1 not checked (the floor is not calculated)").arg(t.notChecked);
  else if (t.notChecked > 0 && !brief)
    parts << QStringLiteral("%1 not checked (\"%2\" has no capacity for %3: enter it in the Fasteners editor)")
                 .arg(t.notChecked)
                 .arg(t.unratedFixing, t.jointGroup);
  if (t.noFastener > 0) parts << QStringLiteral("%1 without a tie-down").arg(t.noFastener);
  if (t.adequate > 0) parts << QStringLiteral("%1 adequate").arg(t.adequate);
  return head + parts.join(QStringLiteral(", "));
}

void VeskBracingFloorDataClass::Calculate(const VeskSystemDataClass* systemData) {
  if (calculated()) return;
  // The codes are this floor's: those another calculation left would mark
  // it not calculated.
  ClearInputErrors();
  // The panel loop below only ever raises a loaded force, so a larger one from an earlier design
  // would survive unless cleared first. Doing it before Validate also leaves no old forces on a
  // floor that fails.
  ClearWallVoidsForces();
  if (!Validate(nullptr, false, systemData)) {
    // Nodes that passed in an earlier run must not go on showing as braced when the walls cannot
    // be checked.
    ForEachWallNode([](VeskBracingNodeClass& node) { node.setCalculatedOk(false); });
    setCalculated(false);
    return;
  }
  // Borrowed pointers in a fixed order: the arms worked out for a node are matched to these walls
  // by index, as the results are to the nodes.
  std::vector<VeskBracingWallDataClass*> walls;
  ForEachWall([&](VeskBracingWallDataClass& wall) { return walls.push_back(&wall), true; });
  std::vector<VeskBracingNodeClass*> nodes;
  ForEachWallNode([&](VeskBracingNodeClass& node) { nodes.push_back(&node); });
  const TVeskRectF rect = boundingRect();

  std::vector<NodeResult> results[2];
  for (int direction = 0; direction < 2; ++direction) {
    const bool ns = direction == 0;
    const double R = ns ? floorData.BracingRequiredNS : floorData.BracingRequiredEW;
    // The direct capacity does not depend on the node.
    double P = 0;
    // A wall resists by the part of its rating along the direction: one rated 10 kN at bearing 60
    // gives 5 kN north-south and 8.66 kN east-west.
    for (VeskBracingWallDataClass* wall : walls) {
      const double rating = wall->totalRating();
      if (rating <= 0) continue;
      const double A = CalcWallDistanceFromNode(*wall, *wall->INode()).Angle;
      P += std::fabs(ns ? CosDeg(A) : SinDeg(A)) * rating;
    }
    // Positive is a shortfall and negative is spare: 20 kN required against 15 kN leaves 5.
    if (ns)
      floorData.ForceRequiredNS = R - P;
    else
      floorData.ForceRequiredEW = R - P;

    for (VeskBracingNodeClass* node : nodes) {
      const TPoint3D n = node->point();
      // The node's distance (mm) from the extent's centre line across the
      // direction: the eccentricity of the racking force about the node.
      const double e = ns ? std::fabs((rect.Right - rect.Left) / 2 - (double(n.X) - rect.Left))
                          : std::fabs((rect.Top - rect.Bottom) / 2 - (-double(n.Z) - rect.Bottom));
      // On an extent 12000 mm wide a node at the edge has e = 6000, so 20 kN gives 120 kN m; a
      // node on the centre line gives 0.
      const double M = R * e / 1000;  // kN m
      // Taken over all the floor's walls, unrated ones included.
      double dmax = 0;
      std::vector<VeskWallNodeDistance> arms;
      arms.reserve(walls.size());
      for (VeskBracingWallDataClass* wall : walls) {
        arms.push_back(CalcWallDistanceFromNode(*wall, *node));
        dmax = std::max(dmax, arms.back().Distance);
      }
      // Converted only after the loop, because the arms it is compared with are in mm.
      dmax /= 1000;  // m
      // C = sum k d^2 / dmax (kN m), k the wall's rating.
      double C = 0;
      // Walls rated 10 and 5 kN with arms of 6 and 3 m give 10 x 36 / 6 + 5 x 9 / 6 = 67.5 kN m.
      for (std::size_t w = 0; w < walls.size(); ++w) {
        const double rating = walls[w]->totalRating();
        const double d = arms[w].Distance / 1000;
        // A node that lies on the line of every wall has dmax 0; the test avoids dividing by it
        // and leaves the capacity at 0.
        if (rating > 0 && dmax > 0 && d != 0) C += std::fabs(d * d * rating / dmax);
      }
      // Braced when the walls both resist the twist about the node and carry
      // the racking force itself: rotation alone passes a node on the centre
      // line of a floor with too little bracing.
      results[direction].push_back({C >= M && R - P <= kBracingForceTolerance, C - M, R - P});

      // Panel forces: the torsional share k d M / sum k d^2 = rating x d /
      // dmax x M / C, and the direct share rating x |cos A| (|sin A|) x R / P.
      // Without capacity (C or P zero) there is no share to give.
      const bool torsion = M > 0 && C > 0 && dmax > 0;
      const bool direct = R > 0 && P > 0;
      for (std::size_t w = 0; w < walls.size(); ++w) {
        VeskBracingWallDataClass* wall = walls[w];
        if (wall->wallLength() <= 0) continue;
        const double d = arms[w].Distance;
        // The same factor as in the sum for P. The bearing does not depend on the node, so the
        // direct shares are alike for all nodes.
        const double share = std::fabs(ns ? CosDeg(arms[w].Angle) : SinDeg(arms[w].Angle));
        for (int i = 1; i <= wall->numberOfWallBracings(); ++i) {
          VeskBracingWallBracingClass* panel = wall->GetWallBracing(i);
          const double rating = panel->rating();
          // Starts from what earlier nodes and the other direction left, so the panel ends with
          // its worst case: the largest single share, torsional or direct, not their sum.
          double force = panel->loadedForce();
          // dmax goes back to mm to match d, and it cancels against the one inside C. With the
          // walls above and M = 45, the panels of the first carry 10 x 45 / 67.5 = 6.67 kN and of
          // the second 1.67, and 6.67 x 6 + 1.67 x 3 restores 45.
          if (torsion && rating * d != 0) force = std::max(force, std::fabs(rating * d / (dmax * 1000) * M / C));
          // With R 12 and P 15, a 6 kN panel in line with the force carries 4.8 kN; when R exceeds
          // P it gets more than its rating.
          if (direct) force = std::max(force, rating * share * R / P);
          if (std::isfinite(force)) panel->setLoadedForce(force);
        }
      }
    }
  }

  // A node is braced when it is braced both ways; its reserve is the smaller
  // moment margin and its shortfall the larger force.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // The two margins have opposite signs: a negative moment is a lack, a positive force is a
    // lack. Moments of 20 and -5 therefore report -5, and forces of -3 and 2 report 2.
    const NodeResult& a = results[0][i];
    const NodeResult& b = results[1][i];
    nodes[i]->setCalculatedOk(a.Ok && b.Ok);
    nodes[i]->setMomentRequired(std::min(a.MomentRequired, b.MomentRequired));
    nodes[i]->setForceRequired(std::max(a.ForceRequired, b.ForceRequired));
  }

  // The tie-down at each end of a panel holds the overturning of its rated
  // capacity, not of the share it carries (AS 1684.2 Section 8): capacity
  // (kN/m) x the height it spans (m).
  for (VeskBracingWallDataClass* wall : walls)
    for (int i = 1; i <= wall->numberOfWallBracings(); ++i) {
      VeskBracingWallBracingClass* panel = wall->GetWallBracing(i);
      // 6 kN/m over 2400 mm gives 14.4 kN. A negative height counts as zero.
      const double tieDown = panel->bracingCapacity() * std::max(0, panel->spannedHeight()) / 1000.0;
      panel->setTieDownForce(std::isfinite(tieDown) ? tieDown : 0.0);
    }

  // An error code recorded along the way leaves the forces in place but the floor not calculated,
  // so the next call works everything again.
  setCalculated(InputErrorCodes.IsEmpty());
}

// ---- life cycle and persistence ----

void VeskBracingFloorDataClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  // The old selection is destroyed here, so pointers obtained earlier from STDSelection() no
  // longer hold.
  p_STDSelection = std::make_unique<VeskReportSTDSelectionCollectionClass>(this);
}

void VeskBracingFloorDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  auto* floor = dynamic_cast<VeskBracingFloorDataClass*>(target);
  // The base properties are already copied by now, even to a target that is not a floor. Pasting
  // onto itself stops here.
  if (!floor || floor == this) return;
  // Going through the setters makes the target ask for recalculation only where an input really
  // differs.
  floor->setWallHeight(wallHeight());
  floor->setFloorDepth(floorDepth());
  floor->setBracingRequiredNS(bracingRequiredNS());
  floor->setBracingRequiredEW(bracingRequiredEW());
  // Results are written straight to the record, as they are not inputs and must not trigger a
  // calculation themselves.
  floor->floorData.ForceRequiredNS = floorData.ForceRequiredNS;
  floor->floorData.ForceRequiredEW = floorData.ForceRequiredEW;
  floor->setPrinterName(printerName());
  floor->setPaperSize(paperSize());
  floor->setPrintToLayout(printToLayout());
  floor->setPrintToDetails(printToDetails());
  floor->setPrintLandscape(printLandscape());
  floor->setFloorLevel(floorLevel());
  floor->setSaveToCAD(saveToCAD());
  floor->setCADFileName(CADFileName());
  floor->setFastenerGroupName(fastenerGroupName());
  floor->setFastenerName(fastenerName());
  floor->setRatioType(ratioType());
  // Copied into the target's own collection; the two floors never share one.
  p_STDSelection->PastePropertiesTo(floor->p_STDSelection.get(), true);
}

void VeskBracingFloorDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // The selection comes before the base class's objects, and whatever reads the stream needs that
  // same order.
  p_STDSelection->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void VeskBracingFloorDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  const auto& d = floorData;
  attributes.AddInteger(QStringLiteral("WallHeight"), d.WallHeight);
  attributes.AddInteger(QStringLiteral("FloorDepth"), d.FloorDepth);
  attributes.AddReal(QStringLiteral("BracingRequiredNS"), d.BracingRequiredNS);
  attributes.AddReal(QStringLiteral("BracingRequiredEW"), d.BracingRequiredEW);
  attributes.AddBoolean(QStringLiteral("PrintToLayout"), d.PrintToLayout);
  attributes.AddBoolean(QStringLiteral("PrintToDetails"), d.PrintToDetails);
  attributes.AddBoolean(QStringLiteral("PrintLandscape"), d.PrintLandscape);
  attributes.AddInteger(QStringLiteral("FloorLevel"), d.FloorLevel);
  attributes.AddBoolean(QStringLiteral("SaveToCAD"), d.SaveToCAD);
  // Saves the stored text, not the result of CADFileName(), so a floor without a file name goes on
  // following its own name after loading.
  attributes.AddText(QStringLiteral("CADFileName"), d.CADFileName.ToString());
  attributes.AddText(QStringLiteral("FastenerGroupName"), d.FastenerGroupName.ToString());
  attributes.AddText(QStringLiteral("FastenerName"), d.FastenerName.ToString());
  if (!VeskSameText(printerName(), VeskDefaultPrinterName))
    attributes.AddText(QStringLiteral("PrinterName"), printerName());
  if (!VeskSameText(paperSize(), u"A4")) attributes.AddText(QStringLiteral("PaperSize"), paperSize());
  // Written by name, not number; the value must lie within the table of names it indexes.
  attributes.AddText(QStringLiteral("RatioType"), QString::fromLatin1(VeskEnumNames(d.RatioType)[d.RatioType]));
}

void VeskBracingFloorDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_STDSelection->SaveToXML(writer);
  VeskSelectableObjectClass::SaveXMLObjects(writer, progress);
}

void VeskBracingFloorDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Values go directly into the record, so loading passes by the setters and their modified and
  // recalculation marks. The three names tested here are excluded from the field table's own
  // reading; the rest go to the table and then to the base class.
  if (VeskSameText(name, u"FloorLevel")) {
    const double level = XMLTextToReal(value);
    // The clamp keeps the cast within 32 bits, whose limit is about 2.147e9. 2700.4 becomes 2700,
    // and a level that is not finite becomes 0.
    floorData.FloorLevel = std::isfinite(level) ? std::int32_t(std::nearbyint(std::clamp(level, -2e9, 2e9))) : 0;
  } else if (VeskSameText(name, u"PrinterName")) {
    floorData.PrinterName.Assign(DecodeXMLText(value));
  } else if (VeskSameText(name, u"PaperSize")) {
    floorData.PaperSize.Assign(DecodeXMLText(value));
  } else if (!VeskBracingFloorDataSaveDataTypeFields().RestoreAttribute(&floorData, name, value)) {
    VeskSelectableObjectClass::RestoreAttribute(name, value);
  }
}

void VeskBracingFloorDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The class check makes the static cast below valid. Ownership moves from child to the floor,
  // and the selection made at construction is destroyed; a null or other child is left to the base
  // class.
  if (child && child->IsA(VeskReportSTDSelectionCollectionClass::StaticClassInfo())) {
    child->setParent(this);
    p_STDSelection.reset(static_cast<VeskReportSTDSelectionCollectionClass*>(child.release()));
    return;
  }
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}
