#pragma once
// What the bracing report prints of the bracing model, read only: floors
// with their racking forces, drawing planes, walls with their bracing panels
// and studs, and the label tables. Filled from the bracing model, or by
// hand in tests; the plans, walls and elevations the model draws itself are
// callbacks.
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>

#include "VeskGeometryTypes.h"

struct TDevMode;
class TVeskCanvas;
class VeskCADDataClass;

// Where a plan lands on the page: the world rectangle (mm, y up) centred in
// the canvas rectangle at scale canvas pixels per world millimetre.
struct BracingPlanPlacement {
  TVeskRect rect;
  QRectF world;
  double scale = 1;
  QPointF ToCanvas(const QPointF& p) const;
};

using TBracingPlanPicture = std::function<void(TVeskCanvas& canvas, const BracingPlanPlacement& placement)>;
// Writes the drawing into the CAD data in world units.
using TBracingCADPicture = std::function<void(VeskCADDataClass& cad, TVeskCanvas& canvas)>;
// Draws a wall fitted into the rectangle of the canvas.
using TBracingWallPicture = std::function<void(TVeskCanvas& canvas, const TVeskRect& rect)>;
using TBracingPaper = std::function<void(TDevMode& mode)>;

// The scale choices, index = RatioType: 0 "To fit", then 1 : 500 .. 1 : 20.
inline constexpr int BracingRatioCount = 10;

struct BracingFloorView {
  QString name;
  double bracingRequiredNS = 0,
         bracingRequiredEW = 0;                     // applied racking force, kN
  double forceRequiredNS = 0, forceRequiredEW = 0;  // required less capacity, kN
  // The largest spacing of its bracing walls across each direction, mm;
  // not a number on a floor not calculated.
  double spacingNS = 0, spacingEW = 0;
  QString tieDowns;                                 // the tie-downs' line, empty without panels
  bool tieDownsRed = false;
  bool tieDownsFail = false;  // a panel's tie-down not adequate
  bool calculated = true;
  bool printToLayout = true, currPrintToLayout = true;
  bool printToDetails = true, currPrintToDetails = true;
  int ratioType = 0;
  QRectF world;  // the bounding rectangle of its plan, mm
  TBracingPlanPicture picture;
  TBracingCADPicture cadPicture;
  TBracingPaper paper;
};

struct BracingPlaneView {
  QString name;
  bool printToLayout = true, currPrintToLayout = true;
  int ratioType = 0;
  QRectF world;
  TBracingPlanPicture picture;
  TBracingCADPicture cadPicture;
  TBracingPaper paper;
};

struct BracingWallBracingView {
  int number = 0;
  QString name;                                              // the brace type
  int positionX = 0, positionY = 0, length = 0, height = 0;  // mm
  double bracingCapacity = 0;                                // kN/m
  bool fullHeight = true;                                    // else rated nothing
  double loadedForce = 0;                                    // kN
  double tieDownForce = 0;                                   // kN; not a number on a floor not calculated
  bool hasFastener = false;
  QString fastenerName, fastenerGroupName;
  double tieDownCapacity = 0;  // kN, the fastener's in the wall's joint group; 0 not known
  QString jointGroup;          // "J2" .. "JD6"
};

enum BracingPlasterType { bpt_None, bpt_Inside, bpt_Outside, bpt_BothSides };
// Wall plane types, in printing order.
enum BracingWallPlaneType { bwp_FrontOut, bwp_FrontIn, bwp_BackIn, bwp_BackOut };

struct BracingWallView {
  QString description;
  QString name;
  int number = 0, node1 = 0, node2 = 0;
  int floor = 0;                // the 1-based floor it stands on
  double wallWeight = 0;        // kPa
  double roofAndFloorLoad = 0;  // kN/m
  BracingPlasterType plaster = bpt_None;
  QList<BracingWallBracingView> bracings;
  int studs[4] = {0, 0, 0, 0};  // studs on each wall plane type
  // The wall's plane type, read and set (setting updates its drawing plane).
  std::function<int()> wallPlaneType;
  std::function<void(int)> setWallPlaneType;
  QRectF bounds;                    // on its plane, mm
  TBracingWallPicture picture;      // the wall
  TBracingWallPicture elevation;    // the elevation on its current plane
  TBracingCADPicture cadPicture;    // the wall, into CAD data
  TBracingCADPicture cadElevation;  // the elevation on its current plane, into CAD data
};

struct BracingFastenerLabelView {
  QString group, fastener, label;
};
struct BracingVoidLabelView {
  QString name, label;
};

struct BracingModelView {
  QList<BracingFloorView> floors;
  QList<BracingPlaneView> planes;
  QList<BracingWallView> walls;
  QList<BracingFastenerLabelView> fastenerLabels;  // the fasteners the model uses, library order
  QList<BracingVoidLabelView> bracingLabels, openingLabels;
  // The model's current drawing plane (0-based), read and set.
  std::function<int()> currentDrawingPlane;
  std::function<void(int)> setCurrentDrawingPlane;
};
