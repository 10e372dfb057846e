#pragma once
// One storey of the bracing plan: the level its walls stand at, their default
// height, the racking forces it must resist north-south and east-west (kN,
// entered from the wind module's racking forces), its print and CAD settings
// and the default fastener of its walls. Walls and wall nodes belong to a
// floor by their height; the floor owns none of them.
//
// The racking check: about every wall node of the floor the rotational
// capacity of the bracing walls is compared with the moment the racking force
// makes about the node, the direct capacity with the force itself, and each
// panel gets the force it carries and the tie-down force that follows.
#include <cstdint>
#include <functional>
#include <memory>

#include <QStringList>

#include "VeskDrawingPlane.h"
#include "VeskFieldTable.h"
#include "VeskObjectList.h"
#include "VeskSelectableObject.h"

class VeskBracingModelClass;
class VeskBracingNodeClass;
class VeskBracingWallDataClass;
class VeskNodeClass;
class VeskReportSTDSelectionCollectionClass;
class VeskSystemDataClass;
class QObject;
class TVeskPaintBox;
class VeskCADDataClass;

// A racking shortfall this small (kN) is rounding, not a shortfall: the
// floor's check and what it prints agree on it.
constexpr double kBracingForceTolerance = 1e-6;
// The largest spacing of bracing walls AS 1684.2 Cl 8.3.6 allows in any
// case (9000 mm for wind classes up to N2; less by ceiling depth above):
// bracing walls further apart fail whatever the wind class.
constexpr double kBracingWallSpacingBound = 9000;

// PrinterName and PaperSize are written only when they differ from their
// defaults ignoring case; FloorLevel is read as a real and rounded.
#define VESK_FIELDS_VeskBracingFloorData(X)                                          \
  X(std::int32_t, WallHeight, 2400, "WallHeight", Always)                            \
  X(std::int32_t, FloorDepth, 200, "FloorDepth", Always)                             \
  X(double, BracingRequiredNS, 0.0, "BracingRequiredNS", Always)                     \
  X(double, BracingRequiredEW, 0.0, "BracingRequiredEW", Always)                     \
  X(double, ForceRequiredNS, 0.0, "", Never)                                         \
  X(double, ForceRequiredEW, 0.0, "", Never)                                         \
  X(str128, PrinterName, str128(VeskDefaultPrinterName), "", Never)                  \
  X(str40, PaperSize, str40(QStringLiteral("A4")), "", Never)                        \
  X(bool, PrintToLayout, true, "PrintToLayout", Always)                              \
  X(bool, PrintToDetails, true, "PrintToDetails", Always)                            \
  X(bool, PrintLandscape, false, "PrintLandscape", Always)                           \
  X(bool, CurrPrintToLayout, false, "", Never)                                       \
  X(bool, CurrPrintToDetails, false, "", Never)                                      \
  X(std::int32_t, FloorLevel, 0, "", Never)                                          \
  X(bool, SaveToCAD, true, "SaveToCAD", Always)                                      \
  X(str80, CADFileName, {}, "CADFileName", Always)                                   \
  X(str80, FastenerGroupName, {}, "FastenerGroupName", Always)                       \
  X(str80, FastenerName, {}, "FastenerName", Always)                                 \
  X(RatioTypeSet, RatioType, rt_ToFit, "RatioType", Always)                          \
  X(bool, Expanded, true, "", Never)
VESK_RECORD(VeskBracingFloorDataSaveDataType, VESK_FIELDS_VeskBracingFloorData)

// A wall measured against a node on plan: the wall's bearing A (degrees
// clockwise from north, start to end) and d, the lever arm (mm): the
// perpendicular plan distance from the node to the wall's line.
struct VeskWallNodeDistance {
  double Angle = 0;
  double Distance = 0;
};
VeskWallNodeDistance CalcWallDistanceFromNode(const VeskBracingWallDataClass& wall, const VeskNodeClass& node);

class VeskBracingFloorDataClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskBracingFloorDataClass)
 public:
  explicit VeskBracingFloorDataClass(VeskObjectClass* parent);
  ~VeskBracingFloorDataClass() override;

  // ---- properties; mm and kN ----
  std::int32_t wallHeight() const { return floorData.WallHeight; }
  void setWallHeight(std::int32_t value);
  std::int32_t floorDepth() const { return floorData.FloorDepth; }
  void setFloorDepth(std::int32_t value);
  std::int32_t floorLevel() const { return floorData.FloorLevel; }
  void setFloorLevel(std::int32_t value);
  // Changes within 1e-6 kN are none: the results stay current.
  double bracingRequiredNS() const { return floorData.BracingRequiredNS; }
  void setBracingRequiredNS(double value);
  double bracingRequiredEW() const { return floorData.BracingRequiredEW; }
  void setBracingRequiredEW(double value);
  // Results: the racking force less the direct capacity, kN.
  double forceRequiredNS() const { return floorData.ForceRequiredNS; }
  void setForceRequiredNS(double value) { floorData.ForceRequiredNS = value; }
  double forceRequiredEW() const { return floorData.ForceRequiredEW; }
  void setForceRequiredEW(double value) { floorData.ForceRequiredEW = value; }
  bool printToLayout() const { return floorData.PrintToLayout; }
  void setPrintToLayout(bool value);
  bool printToDetails() const { return floorData.PrintToDetails; }
  void setPrintToDetails(bool value);
  bool printLandscape() const { return floorData.PrintLandscape; }
  void setPrintLandscape(bool value);
  bool currPrintToLayout() const { return floorData.CurrPrintToLayout; }
  void setCurrPrintToLayout(bool value) { floorData.CurrPrintToLayout = value; }
  bool currPrintToDetails() const { return floorData.CurrPrintToDetails; }
  void setCurrPrintToDetails(bool value) { floorData.CurrPrintToDetails = value; }
  bool expanded() const { return floorData.Expanded; }
  void setExpanded(bool value) { floorData.Expanded = value; }
  bool saveToCAD() const { return floorData.SaveToCAD; }
  void setSaveToCAD(bool value);
  RatioTypeSet ratioType() const { return floorData.RatioType; }
  void setRatioType(RatioTypeSet value);
  // 1/N for a scale of 1:N, 1 to fit.
  double ratioValue() const;
  QString printerName() const { return floorData.PrinterName.ToString(); }
  void setPrinterName(const QString& value);
  QString paperSize() const { return floorData.PaperSize.ToString(); }
  void setPaperSize(const QString& value);
  QString fastenerGroupName() const { return floorData.FastenerGroupName.ToString(); }
  void setFastenerGroupName(const QString& value);
  QString fastenerName() const { return floorData.FastenerName.ToString(); }
  void setFastenerName(const QString& value);
  // The floor's name while no file name (or a blank one) is given.
  QString CADFileName() const;
  void setCADFileName(const QString& value);
  VeskReportSTDSelectionCollectionClass* STDSelection() const { return p_STDSelection.get(); }

  // ---- what belongs to the floor, by height within 1e-6 mm ----
  bool IsWallDataOnFloor(const VeskBracingWallDataClass& wall) const;
  bool IsWallPointOnFloor(const VeskNodeClass& node) const;
  bool IsFloorOnPlane(const VeskDrawingPlaneClass& plane) const;
  int numberOfWallData() const;
  bool hasWallData() const { return numberOfWallData() > 0; }
  bool hasWallWithBracing() const;
  // Some wall of the floor has framing members.
  bool hasWallWithStud() const;
  // The plan extent (X, -Z) of the floor's wall nodes, from the empty
  // rectangle.
  TVeskRectF boundingRect() const override;

  // ---- printing ----
  bool usesDefaultPrinter() const;
  // The floor's paper on the printer of the settings' printer list (the
  // current printer while a job summary prints or the floor uses the
  // default printer, else the floor's own): the device setup and the
  // settings' page size and orientation; A4 without that paper.
  void SetPrinterPaperProperties(VeskSystemDataClass& systemData, const QString& currentPrinterName,
                                 TVeskPlanePrintSetup& setup) const;
  bool ValidatePrinterConnectionOnly(const std::function<bool(const QString&)>& isFloorPrinterValid,
                                     bool defaultPrinterValid, QString& message) const;
  bool ValidatePrinterConnectionOnly(QObject* owner, const VeskSystemDataClass& systemData,
                                     const std::function<void(const QString& printerName)>& selectPrinter,
                                     const std::function<bool(const QString&)>& isFloorPrinterValid) const;
  // Unless zoomed: centred on the floor's extent.
  void SetPaintBox(TVeskPaintBox& paintBox) const;
  // On the model's floor plane at the floor's level (bracing/drawing/): its
  // walls, notes and wall nodes; the walls' outline lines alone; two
  // unfilled axis arrows beside its extent, neither clickable nor in CAD.
  void DrawOutline(TVeskPaintBox& paintBox, const VeskSystemDataClass* systemData, VeskCADDataClass* CADData);
  void DrawOutlineFace(TVeskPaintBox& paintBox, const VeskSystemDataClass* systemData, VeskCADDataClass* CADData);
  void DrawCoordinateSystem1(TVeskPaintBox& paintBox, const VeskSystemDataClass* systemData);

  // ---- the tie-downs of its panels ----
  struct TieDownTally {
    int panels = 0, adequate = 0, notChecked = 0, notAdequate = 0, noFastener = 0;
    QString unratedFixing;  // the first fastener whose capacity is not known
    QString jointGroup;     // of that panel's wall
    bool notCalculated = false;  // the floor's forces are not worked: no tie-down is checked
  };
  TieDownTally tieDownTally() const;
  // The floor's line of them ("Tie-downs of 2 panels: 1 not checked, ...",
  // naming the fixing with no capacity and what to enter), or with brief
  // only the counts, for the printed plan's forces box; empty without
  // panels. A floor is never read as tied down while one is not checked or
  // not adequate, nor while the floor is not calculated: red then.
  static QString TieDownText(const TieDownTally& tally, bool brief, bool& red);

  // ---- the spacing of its bracing walls (AS 1684.2 Cl 8.3.6) ----
  // The largest plan distance across the direction between neighbouring
  // bracing walls of it (rated walls whose bearing lies nearer the
  // direction than across it), the floor's extent closing both ends: a
  // floor braced by one wall at one end is as far apart as it is long.
  // 0 without walls on the floor.
  double LargestBracingWallSpacing(bool northSouth) const;

  // ---- the racking check ----
  // Every wall of the floor, until the first one that fails.
  bool Validate(QStringList* errorList, bool addHeader, const VeskSystemDataClass* systemData);
  void ClearWallVoidsForces();
  // Once per change: a calculated floor returns at once.
  virtual void Calculate(const VeskSystemDataClass* systemData);

  void CreateLists() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskBracingFloorDataSaveDataType floorData;

 private:
  VeskBracingModelClass* model() const;
  template <class Visit>
  void ForEachWall(Visit visit) const;
  template <class Visit>
  void ForEachWallNode(Visit visit) const;
  std::unique_ptr<VeskReportSTDSelectionCollectionClass> p_STDSelection;
};

using VeskBracingFloorDataListClass = VeskOwningList<VeskBracingFloorDataClass>;
