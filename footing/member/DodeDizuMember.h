#pragma once
// One footing mark: a circular, square, rectangular or strip footing under
// beam/column reactions and added loads. It keeps its shape, depths and
// minimum sizes, the options of its calculation, its soil (linked by its
// place in the model's soil list), its load sets, the results of its last
// calculation and the blocks and lines its drawings place. Depths and sizes
// in mm, forces in kN, unit weights in kN/m^3, volumes in m^3.
#include <QByteArray>
#include <QRectF>
#include <memory>

#include "DodeDizuCalculationData.h"
#include "DodeDizuCriticalFactors.h"
#include "DodeDizuLoadCollection.h"
#include "DodeDizuMemberElement.h"
#include "VeskCompMemberHole.h"  // VeskEnumNames(ElementShapeTypeSet)
#include "VeskCoordinateSystem.h"
#include "VeskFieldTable.h"
#include "VeskMaterialTypes.h"
#include "VeskMember.h"
#include "VeskObjectLink.h"

class DodeDizuModelClass;
class DodeDizuSoilClass;
class VeskMemberScheduleClass;
class VeskCompModelClass;
struct TFootingRecord;
struct DodeDizuSystemDataSaveDataType;
class TVeskCanvas;
class IVeskOpenGL;
class VeskFaceClass;

// In the order the file writes them; the last fields live in snapshots only.
#define VESK_FIELDS_DodeDizuMember(X)                                                \
  X(ElementShapeTypeSet, FootingType, est_Circle, "FootingType", IfChanged)          \
  X(double, FootingDepth, 200.0, "FootingDepth", IfChanged)                          \
  X(double, FoundingDepth, 400.0, "FoundingDepth", IfChanged)                        \
  X(double, UpStand, 0.0, "UpStand", IfChanged)                                      \
  X(double, MinBredth, 200.0, "MinBredth", IfChanged)                                \
  X(double, MinWidth, 100.0, "MinWidth", IfChanged)                                  \
  X(bool, LockDepth, true, "LockDepth", IfChanged)                                   \
  X(double, MassOfConcrete, 24.0, "MassOfConcrete", IfChanged)                       \
  X(bool, CheckSkinFriction, false, "CheckSkinFriction", IfChanged)                  \
  X(bool, CheckForUpLift, false, "CheckForUpLift", IfChanged)                        \
  X(bool, CheckAsLateral, false, "CheckAsLateral", IfChanged)                        \
  X(bool, IncludeWtFooting, false, "IncludeWtFooting", IfChanged)                    \
  X(double, AddUpliftLoad, 0.0, "AddUpliftLoad", IfChanged)                          \
  X(bool, ModifyDepth, false, "ModifyDepth", IfChanged)                              \
  X(bool, AutoSelect, false, "AutoSelect", IfChanged)                                \
  X(bool, ShowVolumeOfConcrete, true, "ShowVolumeOfConcrete", IfChanged)             \
  X(bool, ShowFootingDepth, true, "ShowFootingDepth", IfChanged)                     \
  X(bool, ShowFoundingDepth, true, "ShowFoundingDepth", IfChanged)                   \
  X(bool, ShowFootingSoilType, true, "ShowFootingSoilType", IfChanged)               \
  X(bool, ShowBearingCapacity, true, "ShowBearingCapacity", IfChanged)               \
  X(str255, CrossSectionPath, str255(), "CrossSectionPath", IfChanged)               \
  X(VeskFixedText<60>, CrossSectionName, VeskFixedText<60>(), "CrossSectionName", IfChanged) \
  X(std::int32_t, NumberOf, 1, "NumberOf", IfChanged)                                \
  X(std::int32_t, SoilIndex, 0, "SoilIndex", IfChanged)                              \
  X(double, DisturbedSoilDepth, 0.0, "DisturbedSoilDepth", IfChanged)                \
  X(double, OverBurdenHeight, 0.0, "OverBurdenHeight", IfChanged)                    \
  X(double, SkinFrictionLength, 0.0, "", Never)                                      \
  X(std::int32_t, PageIndex, 0, "", Never)                                           \
  X(std::int32_t, CriticalCase, 0, "", Never)                                        \
  X(std::int32_t, CurrentCriticalCase, 0, "", Never)                                 \
  X(bool, CalculateCriticalCase, false, "", Never)                                   \
  X(bool, UseMaximumDimensions, false, "", Never)                                    \
  X(double, MaxBredth, 0.0, "", Never)                                               \
  X(double, MaxWidth, 0.0, "", Never)
VESK_RECORD(DodeDizuMemberSaveDataType, VESK_FIELDS_DodeDizuMember)

// Why a footing without any load is not designed.
inline constexpr char kFootingNoLoadText[] = "It has no load.";

class DodeDizuMemberClass : public VeskMemberClass {
  VESK_CLASS(DodeDizuMemberClass)
 public:
  explicit DodeDizuMemberClass(VeskObjectClass* parent);
  ~DodeDizuMemberClass() override;
  // A new footing on the first soil of its model's list.
  static std::unique_ptr<DodeDizuMemberClass> CreateMember(VeskObjectClass* parent);

  DodeDizuModelClass* footModel() const;
  MemberTypeSet GetdefaultMemberType() const override { return mt_Foot; }

  // ---- load sets ----
  DodeDizuLoadCollectionClass* CreateAndAddLoadCollection();
  void RemoveLoadCollection(DodeDizuLoadCollectionClass* set);
  int numberOfLoadCollections() const { return p_LoadCollections.count(); }
  DodeDizuLoadCollectionClass* GetLoadCollection(int i) const { return p_LoadCollections.GetItem(i); }
  int numberOfLoadCollectionsToApply() const;
  bool LoadCollectionNameAlreadyExists(const QString& name, const DodeDizuLoadCollectionClass* skip) const;
  QString GetNextLoadCollectionName(const QString& base) const;
  // The CurrentCriticalCase-th of the sets to apply; none without it.
  DodeDizuLoadCollectionClass* criticalLoadCollection() const;
  DodeDizuLoadCollectionClass* currentLoadCollection() const { return p_CurrentLoadCollection.get(); }
  void setCurrentLoadCollection(DodeDizuLoadCollectionClass* set) { p_CurrentLoadCollection = set; }

  // ---- results ----
  DodeDizuCalculationDataClass* calculationData() const { return p_CalculationData.get(); }
  DodeDizuCombinationDataClass* currentCombinationData() const;
  void setCurrentCombinationData(DodeDizuCombinationDataClass* result);
  DodeDizuCriticalFactorsClass* CreateAndAddCriticalStressFactors();
  void SetCriticalStressFactorsList(int n);
  void ClearCriticalStressFactors() { p_CriticalFactors.Clear(); }
  int numberOfCriticalStressFactors() const { return p_CriticalFactors.count(); }
  DodeDizuCriticalFactorsClass* GetCriticalStressFactor(int i) const { return p_CriticalFactors.GetItem(i); }
  // One result per combination of the governing set (one unnamed without).
  void ClearCalculationResults();

  // ---- texts ----
  // "900 Dia x 300 D (found 600 below NGL)"; empty without a result.
  QString GetSizeString(const QString& separator) const override;
  // Whether the current result holds the footing's plan size (a cleared or
  // never calculated one does not).
  bool hasScheduleSizes() const;
  QString GetScheduleSizeString(const VeskMemberScheduleClass* schedule) const;
  QString GetScheduleNote(const VeskMemberScheduleClass* schedule, VeskSystemDataClass* settings) const;

  // ---- entries ----
  ElementShapeTypeSet footingType() const { return footData.FootingType; }
  void setFootingType(ElementShapeTypeSet value);
  double foundingDepth() const { return footData.FoundingDepth; }
  // A founding depth above the footing's base lifts the base with it.
  void setFoundingDepth(double value);
  double footingDepth() const { return footData.FootingDepth; }
  // A footing deeper than its founding depth takes the founding depth down.
  void setFootingDepth(double value);
  // 0 unless the footing reaches ground level.
  double upStand() const { return footData.FoundingDepth > footData.FootingDepth ? 0 : footData.UpStand; }
  void setUpStand(double value);
  // 1000 for a strip (one metre of it).
  double minBredth() const { return footData.FootingType == est_Strip ? 1000 : footData.MinBredth; }
  void setMinBredth(double value);
  double minWidth() const { return footData.MinWidth; }
  void setMinWidth(double value);
  double disturbedSoilDepth() const { return footData.DisturbedSoilDepth; }
  void setDisturbedSoilDepth(double value);
  double overBurdenHeight() const { return footData.OverBurdenHeight; }
  void setOverBurdenHeight(double value);
  double addUpliftLoad() const { return footData.AddUpliftLoad; }
  void setAddUpliftLoad(double value);
  double massOfConcrete() const { return footData.MassOfConcrete; }
  void setMassOfConcrete(double value);
  bool lockDepth() const { return footData.LockDepth; }
  void setLockDepth(bool value);
  bool modifyDepth() const { return footData.ModifyDepth; }
  void setModifyDepth(bool value);
  bool includeWtFooting() const { return footData.IncludeWtFooting; }
  void setIncludeWtFooting(bool value);
  bool checkSkinFriction() const { return footData.CheckSkinFriction; }
  void setCheckSkinFriction(bool value);
  bool checkForUpLift() const { return footData.CheckForUpLift; }
  void setCheckForUpLift(bool value);
  bool checkAsLateral() const { return footData.CheckAsLateral; }
  void setCheckAsLateral(bool value);
  bool autoSelect() const { return footData.AutoSelect; }
  void setAutoSelect(bool value);
  std::int32_t numberOf() const { return footData.NumberOf; }
  void setNumberOf(std::int32_t value);
  bool showVolumeOfConcrete() const { return footData.ShowVolumeOfConcrete; }
  void setShowVolumeOfConcrete(bool value);
  bool showFootingDepth() const { return footData.ShowFootingDepth; }
  void setShowFootingDepth(bool value);
  bool showFoundingDepth() const { return footData.ShowFoundingDepth; }
  void setShowFoundingDepth(bool value);
  bool showFootingSoilType() const { return footData.ShowFootingSoilType; }
  void setShowFootingSoilType(bool value);
  bool showBearingCapacity() const { return footData.ShowBearingCapacity; }
  void setShowBearingCapacity(bool value);
  QString crossSectionPath() const { return footData.CrossSectionPath.ToString(); }
  void setCrossSectionPath(const QString& value) { SetText(footData.CrossSectionPath, value); }
  QString crossSectionName() const { return footData.CrossSectionName.ToString(); }
  void setCrossSectionName(const QString& value) { SetText(footData.CrossSectionName, value); }
  QString crossSectionFile() const { return crossSectionPath() + crossSectionName(); }
  std::int32_t soilIndex() const { return footData.SoilIndex; }

  DodeDizuSoilClass* footSoil() const { return p_FootSoil.get(); }
  void setFootSoil(DodeDizuSoilClass* soil);
  QString footSoilName() const;
  // Links the model's soil of that name (ignoring case) and stores its
  // number, 0 for none; marks nothing.
  void setFootSoilName(const QString& name);

  // ---- calculation state ----
  std::int32_t pageIndex() const { return footData.PageIndex; }
  void setPageIndex(std::int32_t value) { footData.PageIndex = value; }
  std::int32_t criticalCase() const { return footData.CriticalCase > 0 ? footData.CriticalCase : 1; }
  void setCriticalCase(std::int32_t value) { footData.CriticalCase = value; }
  std::int32_t currentCriticalCase() const { return footData.CurrentCriticalCase; }
  void setCurrentCriticalCase(std::int32_t value) { footData.CurrentCriticalCase = value; }
  bool calculateCriticalCase() const { return footData.CalculateCriticalCase; }
  void setCalculateCriticalCase(bool value) { footData.CalculateCriticalCase = value; }
  bool useMaximumDimensions() const { return footData.UseMaximumDimensions; }
  void setUseMaximumDimensions(bool value) { footData.UseMaximumDimensions = value; }
  double maxBredth() const { return footData.MaxBredth; }
  void setMaxBredth(double value) { footData.MaxBredth = value; }
  double maxWidth() const { return footData.MaxWidth; }
  void setMaxWidth(double value) { footData.MaxWidth = value; }
  int loopStart() const;
  int loopEnd() const;
  bool findCritical() const { return !p_LoadCollections.isEmpty() && footData.UseMaximumDimensions; }
  bool designGroupOfStuds() const { return numberOfLoadCollectionsToApply() > 1; }

  // The ratio a check may reach: the job's allowed ratio, 1 without one.
  double ratioLimit() const { return allowableStress() > 0 ? allowableStress() : 1; }

  // ---- uplift ----
  // Whether the design checks uplift: asked for, or a combination of an
  // applied load set lifts the footing (a net upward reaction), which is
  // checked whatever the box says.
  bool ChecksUplift() const;
  // The typed uplift load the check adds: only when asked for.
  double AppliedAddUpliftLoad() const { return checkForUpLift() ? addUpliftLoad() : 0; }

  // ---- the verdict of the last calculation ----
  // The checks some combination fails, each with its largest ratio against
  // the limit ("Bearing f/F = 11.25 > 1.00"); empty when none fails.
  QStringList FailedChecks() const;
  // The sentence of each applied load set that adds nothing to the footing:
  // none of its actions ticked and no added force.
  QStringList LoadSetsTakingNothing() const;
  // None of the set's actions is ticked and it adds no force.
  static bool AddsNothing(const DodeDizuLoadCollectionClass& set);
  // Nothing loads the footing: no applied load set has an action (its
  // marks' reactions, its added forces) and no uplift load is checked.
  // Such a footing is not designed (kFootingNoLoadText).
  bool hasNoLoad() const;

  // ---- derived values (of the current result) ----
  double actualBredth() const;
  double actualWidth() const;
  double actualDepth() const;
  double volumeOfConcrete() const;
  // kPa at the founding depth; 0 without a soil.
  double bearingPressure() const;
  double addGravityLoad() const;
  double appliedDisturbedSoilDepth() const;
  bool canSetUpStand() const;
  bool checkSliding() const;
  bool useLS() const;
  bool hasCombinationData() const;
  bool hasCompLink() const;
  bool hasGravityForce() const;
  bool hasLateralLoads() const;
  bool hasSlidingLoads() const;
  bool hasPoleColumn() const;

  // ---- drawing objects ----
  DodeDizuMemberElementClass* footingElement() const { return p_Footing.get(); }
  DodeDizuMemberElementClass* upStandElement() const { return p_UpStandElement.get(); }
  DodeDizuMemberElementClass* backFillElement() const { return p_BackFill.get(); }
  DodeDizuMemberElementClass* groundSurfaceElement() const { return p_Ground.get(); }
  VeskCoordinateSystemClass* coordinateSystem() const { return p_CoordinateSystem.get(); }
  // Founding depth, footing depth, up-stand, plan depth, plan width.
  VeskSolidLineClass* dimensionLine(int i) const;
  // Places the four blocks (y up, ground at 0).
  bool UpdateDrawingPoints() override;
  void ResetScheduleDrawingProperties();
  // The blocks, the coordinate system and the dimension lines too.
  void ResetOpenGL() override;
  QRectF pictRect() const { return p_PictRect; }
  void setPictRect(const QRectF& r) { p_PictRect = r; }
  QRectF descRect() const { return p_DescRect; }
  void setDescRect(const QRectF& r) { p_DescRect = r; }

  // ---- drawings ----
  // The sizes drawn: the current result's, else the minimum sizes.
  double sectionAcross() const;
  double sectionAlong() const;
  // The place the first section is centred in.
  double slotWidth() const;
  bool pierDrawn() const;
  // The section drawing's extent (mm, y up, ground at 0).
  TVeskRectF boundingRect() const override;
  // The 3D view's extent (m), symmetric in height about the ground.
  TVeskVolumeF boundingVolume() const override;
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  // The plan with its centre lines and, when the settings draw them, the
  // loads of the set at their eccentricities.
  void DrawEccentricityToPaintBox(TVeskPaintBox& pb, VeskObjectClass* selectedObject, const TVeskDrawSettings& settings,
                                  const DodeDizuSystemDataSaveDataType& foot, DodeDizuLoadCollectionClass* loadSet);
  // The plan's extent with the governing set's load places (mm, y up).
  TVeskRectF boundingRectEcc() const;
  // The plan outline scaled into a schedule cell (canvas pixels).
  void DrawCrossSection(TVeskCanvas& canvas, const TRect& output, VeskCADDataClass* cadData);
  // The mark's picture or drawing file, else the two texts asking for one.
  void DrawCrossSectionToCanvas(TVeskCanvas& canvas, const TRect& picture);
  // The centre lines' reference: the diameter, the side or the longer side.
  double planSize() const;
  TColor GetFootingColor() const;
  // The 3D view: the blocks hanging from their nodes, the coordinate system
  // and the dimensions as the footing settings ask.
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings, const DodeDizuSystemDataSaveDataType& foot);
  // The coordinate system's axes and the dimension lines sized to the
  // footing (once until the 3D lists are reset).
  void UpdateCoordinateSystem();
  // The section drawing in the footing settings' colours and brush styles.
  void DrawSection(TVeskPaintBox& pb, const TVeskDrawSettings& settings, const DodeDizuSystemDataSaveDataType& foot,
                   VeskObjectClass* selectedObject, VeskCADDataClass* cadData);

  // ---- reactions ----
  // Every load set's actions re-read from the beam/column members its
  // member loads name; a load whose reaction is not found, or whose member
  // is not designed as it is now (held, never calculated or set to be
  // designed again), is left empty and not calculated, with why
  // (compReason). A design made on other actions than those read is set to
  // be calculated.
  void UpdateReactionData(const VeskCompModelClass* compModel);
  // A digest of the actions the sets took from the beam/column members:
  // what a design reads of them.
  QByteArray reactionsDigest() const;
  // The last design was made on the actions the sets hold now.
  bool designedOnCurrentReactions() const { return p_DesignedReactions == reactionsDigest(); }
  // The reactions read again from the job's beam/column marks as they are
  // now, and the footing designed on them (again only where they changed),
  // its entries checked as Design checks them: what a print does.
  void CalculateOnCurrentReactions(VeskSystemDataClass* settings);
  // The other footings of this one's family: those sharing its source
  // member, its source member, or those it is the source of.
  QList<DodeDizuMemberClass*> alternativeFamily() const;
  // UpdateReactionData on every other footing of the family that is a
  // footing or an alternative size.
  void UpdateAlternativeReactionData(const VeskCompModelClass* compModel);
  // This footing's load sets copied onto every other footing of the
  // family; their surplus sets are removed.
  void UpdateAlternativeReactionProperties();

  // ---- member framework ----
  void Calculate(bool full, bool validate, bool showErrors, VeskSystemDataClass* settings,
                 VeskProgressClass* progress) override;
  void UpdateDefaultData(VeskSystemDataClass* settings) override;
  void UpdateAlternativeProperties(int what) override;
  void UpdateCriticalMember() override;
  // Links the soil numbered SoilIndex, else soil 1, else none.
  void FixUpFootSoil();
  // An old footing file's record; its stored bearing pressure is left to
  // the converter, which gives the footing a soil of that pressure.
  void SetPropertiesFromRecord(const TFootingRecord& record);

  void CreateLists() override;
  void FixUp() override;
  void StoreSaveData() override;
  void RenumberComponents() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SetModified() override;
  void SetToCalculate() override;
  void SetToRedraw() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  DodeDizuMemberSaveDataType footData;

 private:
  void SetFlag(bool DodeDizuMemberSaveDataType::*field, bool value, bool redraw, bool calculate);
  void SetDepths(double founding, double footing);
  void CreateDrawingObjects();
  template <class Test>
  bool AnyCombination(Test test) const;

  DodeDizuLoadCollectionListClass p_LoadCollections;
  DodeDizuCriticalFactorsListClass p_CriticalFactors;
  std::unique_ptr<DodeDizuCalculationDataClass> p_CalculationData;
  std::unique_ptr<DodeDizuMemberElementClass> p_Footing;
  std::unique_ptr<DodeDizuMemberElementClass> p_UpStandElement;
  std::unique_ptr<DodeDizuMemberElementClass> p_BackFill;
  std::unique_ptr<DodeDizuMemberElementClass> p_Ground;
  std::unique_ptr<VeskCoordinateSystemClass> p_CoordinateSystem;
  std::unique_ptr<VeskSolidLineClass> p_DimensionLines[5];
  VeskObjectLink<DodeDizuSoilClass> p_FootSoil;
  VeskObjectLink<DodeDizuLoadCollectionClass> p_CurrentLoadCollection;
  QRectF p_PictRect;
  QRectF p_DescRect;
  bool p_CoordinateSystemUpToDate = false;
  int p_RestoredElements = 0;
  // reactionsDigest as the last design read it: never saved, copied or undone.
  QByteArray p_DesignedReactions;
};

// The plan outline of a shape centred on the origin: a circle of diameter
// across (in steps of 10 degrees), a rectangle across (x) by along (y), a
// square of side across; an oval has none.
void AddFootingOutline(VeskFaceClass& face, ElementShapeTypeSet type, double across, double along);
