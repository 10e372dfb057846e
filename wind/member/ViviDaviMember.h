#pragma once
// One wind mark: one structure on one site. It owns the input of every kind
// of structure the module handles, whichever is chosen (an enclosed building
// with its roof, walls, levels and bays, a canopy, a free-standing roof or
// wall), the site data, and the results of its last calculation, which are
// never written to the model file. Lengths in millimetres unless a name
// ends in _m (metres); angles in degrees.
#include <memory>
#include <vector>

#include "VeskFieldTable.h"
#include "VeskMember.h"
#include "VeskObjectLink.h"
#include "ViviDaviBay.h"
#include "ViviDaviCalculationData.h"
#include "ViviDaviCalculationRecord.h"
#include "ViviDaviConstants.h"
#include "ViviDaviResultRecord.h"
#include "ViviDaviSelectRec.h"

class QObject;
class TVeskPaintBox;
class ViviDaviBayCollectionHClass;
class ViviDaviBayCollectionVClass;
class ViviDaviBuildingDataClass;
class ViviDaviCanopyDataClass;
class ViviDaviCommonCalculationDataClass;
class LiveLoadListClass;
class ViviDaviFreeRoofDataClass;
class ViviDaviFreeWallDataClass;
class ViviDaviRoofDataClass;
class ViviDaviTerrainDataClass;
class ViviDaviWallDataClass;
struct TWindInputData;
struct ViviDaviSystemDataSaveDataType;
struct VeskDimmerSettings;

#define VESK_FIELDS_ViviDaviMember(X)                                                           \
  X(RegionTypeSet, RegionType, rgt_A1, "RegionType", IfChanged)                                 \
  X(std::int32_t, ARIStrength, 500, "ARIStrength", IfChanged)                                   \
  X(std::int32_t, ARIServiceability, 20, "ARIServiceability", IfChanged)                        \
  X(DominantOpeningTypeSet, DominantOpeningType, dot_OneWall, "DominantOpeningType", IfChanged) \
  X(OpeningPositionTypeSet, OpeningPositionType, opt_SideA, "OpeningPositionType", IfChanged)   \
  X(AreaRatioTypeSet, AreaRatioType, art_0_5, "AreaRatioType", IfChanged)                       \
  X(BuildingTypeSet, BuildingType, bt_Enclosed, "BuildingType", IfChanged)
VESK_RECORD(ViviDaviMemberSaveDataType, VESK_FIELDS_ViviDaviMember)
static_assert(sizeof(ViviDaviMemberSaveDataType) == 20, "the member's snapshot record");

class ViviDaviMemberClass : public VeskMemberClass {
  VESK_CLASS(ViviDaviMemberClass)
 public:
  explicit ViviDaviMemberClass(VeskObjectClass* parent);
  ~ViviDaviMemberClass() override;
  // A new mark of a wind model: the default direction entries, the region
  // of the model's settings and its first level.
  static std::unique_ptr<ViviDaviMemberClass> CreateMember(VeskObjectClass* parent);

  // ---- owned data ----
  ViviDaviRoofDataClass* roofData() const { return p_RoofData.get(); }
  ViviDaviBuildingDataClass* buildingData() const { return p_BuildingData.get(); }
  ViviDaviTerrainDataClass* terraindData() const { return p_TerrainData.get(); }
  ViviDaviCanopyDataClass* canopyData() const { return p_CanopyData.get(); }
  ViviDaviFreeRoofDataClass* freeRoofData() const { return p_FreeRoofData.get(); }
  ViviDaviFreeWallDataClass* freeWallData() const { return p_FreeWallData.get(); }
  ViviDaviBayCollectionHClass* bayCollectionH() const { return p_BayCollectionH.get(); }
  ViviDaviBayCollectionVClass* bayCollectionV() const { return p_BayCollectionV.get(); }
  // The bay the wind window chose for the bay views; never owned, cleared
  // when the bay goes.
  ViviDaviBayClass* currentWindBay() const { return p_CurrentWindBay.get(); }
  void setCurrentWindBay(ViviDaviBayClass* bay) { p_CurrentWindBay = bay; }

  // ---- results (1-based; none outside) ----
  ViviDaviCalculationDataListClass& calculationDataList() { return p_CalculationDataList; }
  int numberOfCalculationData() const { return p_CalculationDataList.count(); }
  ViviDaviCalculationDataClass* GetCalculationData(int i) const;
  int numberOfresultRecords() const { return p_ResultRecordList.count(); }
  ViviDaviResultRecordClass* GetresultRecord(int i) const;
  // The flat results from the calculation records of the four directions.
  void UpdateResultRecords();

  // ---- settings ----
  RegionTypeSet regionType() const { return windData.RegionType; }
  void setRegionType(RegionTypeSet value);
  std::int32_t ARIStrength() const { return windData.ARIStrength; }
  void setARIStrength(std::int32_t value);
  std::int32_t ARIServiceability() const { return windData.ARIServiceability; }
  void setARIServiceability(std::int32_t value);
  DominantOpeningTypeSet dominantOpeningType() const { return windData.DominantOpeningType; }
  // One permeable wall keeps only the first permeable one of A, B, C, D.
  void setDominantOpeningType(DominantOpeningTypeSet value);
  OpeningPositionTypeSet openingPositionType() const { return windData.OpeningPositionType; }
  void setOpeningPositionType(OpeningPositionTypeSet value);
  AreaRatioTypeSet areaRatioType() const { return windData.AreaRatioType; }
  void setAreaRatioType(AreaRatioTypeSet value);
  BuildingTypeSet buildingType() const { return windData.BuildingType; }
  // An opening case the new kind does not offer becomes its first one.
  void setBuildingType(BuildingTypeSet value);

  double areaRatio() const;
  // The opening cases offered for the kind of structure (none for a free
  // roof, a free wall or a pole).
  std::vector<DominantOpeningTypeSet> dominantOpeningSet() const;
  bool IsPermeableWall(WallTypeSet wall) const;
  bool IsOpeningPositionType(WallTypeSet wall) const;

  // ---- roof and building quantities ----
  double RoofWidth() const;
  double RoofDepth() const;
  double MaxWidth() const;
  bool hasFlatRoof() const;
  double RoofHeight() const;
  double roofHeight_m() const { return RoofHeight() / 1000; }
  // The horizontal distance from the roof edge on side A to the ridge.
  double RoofWidthA() const;
  double RoofWidthA_m() const { return RoofWidthA() / 1000; }
  double RoofDepthB() const;
  double RoofDepthD() const;
  double CurrentRoofDepthB() const;
  double CurrentRoofDepthD() const;
  double CurrentRoofSetbackBHeight() const;
  double CurrentRoofSetbackDHeight() const;
  double CurrentRoofSetbackB() const;
  double CurrentRoofSetbackD() const;
  double currentRoofSetbackB_m() const { return CurrentRoofSetbackB() / 1000; }
  double currentRoofSetbackD_m() const { return CurrentRoofSetbackD() / 1000; }
  double RoofSetbackBWidthA() const;
  double RoofSetbackBWidthC() const;
  double RoofSetbackDWidthA() const;
  double RoofSetbackDWidthC() const;
  double RoofAngleBA() const;
  double RoofAngleBC() const;
  double RoofAngleDA() const;
  double RoofAngleDC() const;
  double OverhangAHeight() const;
  double OverhangBHeight() const;
  double OverhangCHeight() const;
  double OverhangDHeight() const;
  double OverhangAngle() const;
  double AverageElevatedBuildingHeight() const;
  double MaxElevatedBuildingHeight() const;
  double averageElevatedBuildingHeight_m() const { return AverageElevatedBuildingHeight() / 1000; }
  double maxElevatedBuildingHeight_m() const { return MaxElevatedBuildingHeight() / 1000; }

  // ---- views ----
  TVeskRectF boundingRectEW() const;  // end elevation
  TVeskRectF boundingRectPW() const;  // plan
  TVeskRectF boundingRectSW() const;  // side elevation
  TVeskVolumeF boundingVolume() const override;
  // Frames a paint box for the end, plan or side view; ratio scales the
  // view so that several views share one scale.
  void SetPaintBoxEW(TVeskPaintBox& box, const VeskSystemDataClass* settings, double ratio) const;
  void SetPaintBoxPW(TVeskPaintBox& box, const VeskSystemDataClass* settings, double ratio) const;
  void SetPaintBoxSW(TVeskPaintBox& box, const VeskSystemDataClass* settings, double ratio) const;

  // ---- checks and texts ----
  // The roof ends of an enclosed building against its length; every other
  // kind is valid. Shows the first problem when asked; code 66 on failure.
  bool Validate(QObject* owner, const VeskDimmerSettings* settings, bool showError) const;
  // The sizes joined by " x ", written with "." whatever the locale.
  QString GetSizeString(const QString& separator = QString()) const override;
  void SetPropertiesFromRecord(const TWindInputData& record);

  // ---- calculation ----
  // Checks the input (when validate), makes fresh result sets for the kind
  // of structure and fills them. A failed check leaves no sets and the
  // status failed (code 66); an exception holds the mark.
  void Calculate(bool full, bool validate, bool showErrors, VeskSystemDataClass* settings,
                 VeskProgressClass* progress) override;
  // The input checks of the kind of structure; true without checking while
  // the mark's entries need no validation.
  bool ValidateWindMember(QObject* owner, const VeskDimmerSettings* settings, bool showError);
  void ClearCalculationResults();
  void ClearUnusedResults() override;

  // ---- racking forces and loads ----
  // The racking force at eave height of a bay (kN) from the surfaces of
  // walls A and C (end view) or B and D (side view); 0 for other kinds.
  void CalculateEndRackingForce(ViviDaviBayClass* bay, const ViviDaviSelectRec& select);
  void CalculateSideRackingForce(ViviDaviBayClass* bay, const ViviDaviSelectRec& select);
  // Recalculates and appends the wind pressures on one surface as live
  // loads of owner to list (distributed and local loads replace its
  // content), the pressures for the use the load member designs (local
  // zones always cladding). A failed calculation changes nothing and
  // returns false.
  bool CalculateWindLoads(BuildingAreaType area, WindForceTypeSet force, WindPressureUse use,
                          SurfacePressuresTypeSet kind, int distance, const bool (&directions)[4],
                          bool includeAlternatives, bool includeInternals, VeskSystemDataClass* settings,
                          LiveLoadListClass& list, VeskObjectClass* owner);

  // ---- bay load diagrams ----
  // Copies of the records of the selected direction and surface, net of
  // the internal pressures when asked.
  void CollectBaySurfaceRecords(ViviDaviCommonCalculationDataClass& container, const ViviDaviSelectRec& select) const;
  // The largest absolute gross pressure of the selected surface (kPa).
  double GetMaxBaySurfacePressure(const ViviDaviSelectRec& select) const;
  // The line loads (kN/m) one surface gives the bay, drawn along the line
  // from pb to pa; side is wt_A or wt_C for an end view, wt_B or wt_D for a
  // side view. Nothing is drawn without results or with no pressure.
  void DrawBaySurfaceLoads(TVeskPaintBox& box, const VeskSystemDataClass& settings, WallTypeSet side,
                           const ViviDaviSelectRec& select, ViviDaviCommonCalculationDataClass& container,
                           const TPoint3D& pa, const TPoint3D& pb) const;
  // One band of depth (world units, negative for suction) along the line
  // with its arrows and its value.
  void DrawBayLoadDiagram(TVeskPaintBox& box, const VeskSystemDataClass& settings, double value, double depth,
                          const TPoint3D& end, const TPoint3D& start) const;

  // ---- views (drawing/) ----
  // The plan of an enclosed building or a free roof; nothing for the others.
  void DrawPlaneView(TVeskPaintBox& box, const VeskSystemDataClass& settings) const;
  // The end elevation for the wind on wall A (else on C), and one bay of it.
  void DrawEndView(TVeskPaintBox& box, const VeskSystemDataClass& settings, WallTypeSet wind) const;
  void DrawEndViewForBay(TVeskPaintBox& box, const VeskSystemDataClass& settings, const ViviDaviSelectRec& select,
                         ViviDaviBayClass* bay);
  // The side elevation for the wind on wall D (else on B), and one bay of it.
  void DrawSideView(TVeskPaintBox& box, const VeskSystemDataClass& settings, WallTypeSet wind) const;
  void DrawSideViewForBay(TVeskPaintBox& box, const VeskSystemDataClass& settings, const ViviDaviSelectRec& select,
                          ViviDaviBayClass* bay);
  // The solid model of an enclosed building, or the free roof's elements,
  // in the wind colours given (the defaults without them).
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings, const ViviDaviSystemDataSaveDataType& colours);
  // Whether the plan draws the wall as open (dashed).
  bool IsWallDrawnOpen(WallTypeSet wall) const;

  // ---- object framework ----
  MemberTypeSet GetdefaultMemberType() const override { return mt_Wind; }
  int GetClickListIndex() const override { return 2; }
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SetToRedraw() override;
  void ResetOpenGL() override;

  ViviDaviMemberSaveDataType windData;

 private:
  void SetPaintBox(TVeskPaintBox& box, const VeskSystemDataClass* settings, double ratio, TVeskRectF rect,
                   bool plan) const;
  double Pitch(WallTypeSet wall) const;
  // The pitch of the wall a skillion rises from.
  double SkillionPitch() const;
  double SetbackHeight(bool endB) const;
  double Setback(bool endB) const;
  double SetbackWidthA(bool endB) const;
  double SetbackWidthC(bool endB) const;
  double RoofDepthOf(bool endB) const;
  void RackingForce(ViviDaviBayClass* bay, const ViviDaviSelectRec& select, bool side);
  void CalculateWindResults(ViviDaviBayClass* bay, ViviDaviCommonCalculationDataClass& results,
                            const ViviDaviSelectRec& select, WallTypeSet fromWallType);
  double GableHeightAtBay(const ViviDaviSelectRec& select, WallTypeSet fromWallType, double p, double n) const;

  std::unique_ptr<ViviDaviRoofDataClass> p_RoofData;
  std::unique_ptr<ViviDaviBuildingDataClass> p_BuildingData;
  std::unique_ptr<ViviDaviTerrainDataClass> p_TerrainData;
  std::unique_ptr<ViviDaviCanopyDataClass> p_CanopyData;
  std::unique_ptr<ViviDaviFreeRoofDataClass> p_FreeRoofData;
  std::unique_ptr<ViviDaviFreeWallDataClass> p_FreeWallData;
  std::unique_ptr<ViviDaviBayCollectionHClass> p_BayCollectionH;
  std::unique_ptr<ViviDaviBayCollectionVClass> p_BayCollectionV;
  ViviDaviCalculationDataListClass p_CalculationDataList;
  ViviDaviResultRecordListClass p_ResultRecordList;
  VeskObjectLink<ViviDaviBayClass> p_CurrentWindBay;
};
