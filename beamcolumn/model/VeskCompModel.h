#pragma once
// The beam/column module's document: its marks with deleted marks and
// schedules, the UD load lists taken from the load module, the frame models
// read from outside analysis programs, the common library and the model
// settings. It is written as "<job>.3NBM".
#include <QStringList>
#include <memory>
#include <vector>

#include "VeskCommonModel.h"
#include "FrameSpanMembers.h"
#include "MemberDependents.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMember.h"
#include "VeskCompMemberUDLoad.h"

class VeskCoordinateSystemClass;
class VeskCompModelSystemDataClass;
class VeskCompCommonDataCollectionClass;
class IVeskLoadModel;
class MaterialDataSetClass;
struct ReplaceMaterialDataRecord;

// Kinds of member input that can be pasted from one member to another.
enum PasteMemberPropertiesType : std::uint8_t {
  pmpt_Geometry, pmpt_Combination, pmpt_AddLoad, pmpt_ReplaceLoad, pmpt_Material,
  pmpt_RestraintDefinition, pmpt_RestraintLocation, pmpt_Dynamics, pmpt_Notch, pmpt_Hole
};
using PasteMemberPropertiesTypeSet = std::uint32_t;
enum PasteSpanPropertiesType : std::uint8_t {
  pspt_Material, pspt_Haunch, pspt_Cope, pspt_CrossingData, pspt_EndConditions
};
using PasteSpanPropertiesTypeSet = std::uint32_t;
using PasteSupportPropertiesTypeSet = std::uint32_t;
constexpr std::uint32_t PasteBit(int kind) { return 1u << kind; }

enum DrawingSearchTypeSet : std::uint8_t { dst_Picture, dst_Description };

// How far a reaction member in the 3D scene sits from the main member's
// centre line at p (x across, y up), by its offset kinds.
TPoint3D ReactionMemberDrawingOffset(const VeskCompMemberClass& reaction, const VeskCompMemberClass& main,
                                     const TPoint3D& p);

class VeskCompModelClass : public VeskCommonModelClass,
                           public IVeskCompModelCommonHeadings,
                           public IVeskCompResultModel,
                           public IVeskCompMemberDependents,
                           public IVeskCompFrameSpanMembers {
  VESK_CLASS(VeskCompModelClass)
 public:
  explicit VeskCompModelClass(VeskObjectClass* parent);
  ~VeskCompModelClass() override;

  // ---- answers to the base ----
  bool useMemberList() const override { return true; }
  QString GetCommonDataFileName() const override { return QStringLiteral("VeskCompCommonData.3dta"); }
  // The source file and picture of each frame model and the picture of
  // each section drawn from one, besides the forms' pictures.
  QStringList JobReadFiles() const override;
  void FindMovedJobReadFiles(const QString& jobFolder) override;
  ReportTypeSet GetReportType() const override { return rt_Comp; }
  QString dataExtensionXML() const override { return QStringLiteral(".3NBM"); }
  bool hasMissingData() const override;
  // The common library's load-combination headings, exact name; without a
  // library nothing is reported missing.
  bool HasCommonHeading(const QString& name) const override;
  // What a calculated point load's references resolve to.
  IVeskCompResultMember* GetResultMemberByMarkName(const QString& mark) const override;

  // ---- lists (1-based; none outside) ----
  VeskCompMemberClass* GetCompMember(int i) const;
  VeskCompMemberClass* GetDeletedCompMember(int i) const;
  VeskCompMemberUDLoadClass* GetMemberUDLoad(int i) const;
  VeskCompFrameModelClass* GetFrameModel(int i) const;
  int numberOfMemberUDLoads() const { return p_MemberUDLoadList.count(); }
  int numberOfFrameModels() const { return p_FrameModelList.count(); }
  // Members of types 0, 3 and 5.
  int numberOfCompMembers() const;
  int numberOfMembersWithSteel() const;
  // The first member of type 0, 4 or 5.
  VeskCompMemberClass* GetFirstCompMember() const;
  VeskCompModelSystemDataClass* compModelSystemData() const;
  VeskCompCommonDataCollectionClass* compCommonDataCollection() const;
  VeskCoordinateSystemClass* coordinateSystem() const { return p_CoordinateSystem.get(); }
  bool coordinateSystemCalculated() const { return p_CoordinateSystemCalculated; }
  // While the model file is read nothing is redrawn for the whole model: a
  // redraw asked for meanwhile is done once when reading ends.
  void BeginReading() { p_Reading = true; }
  void EndReading();

  // ---- members ----
  VeskMemberClass* CreateAndAddMember(bool deleted) override;
  VeskCompMemberClass* CreateAndAddCompMember(bool deleted);
  VeskCompMemberUDLoadClass* CreateAndAddMemberUDLoad(const QString& name, const QString& description);
  void ClearAllLists() override;

  // ---- opening (VeskCompModelLoad.cpp) ----
  // "ALL SCHEDULES" and "SCHEDULE" when the model has none.
  void CreateDefaultSchedules(VeskSystemDataClass* settings) override;
  // Brings a model read from a file of an older version up to date.
  void FixUpAfterLoading(const QString& databaseFolder, VeskProgressClass* progress, bool autoSave,
                         VeskSystemDataClass* settings) override;
  void LoadCommonCollections(VeskObjectClass* parent, const QString& databaseFolder, bool autoSave,
                             VeskSystemDataClass* settings, VeskProgressClass* progress) override;
  // The default member models of the material code.
  void LoadModelCollection(VeskObjectClass* parent, const QString& databaseFolder, VeskProgressClass* progress,
                           MaterialCodeTypeSet code) override;
  // The marks, schedules and ancillary members of an old binary job in
  // folder (ending in a separator). A damaged file is reported and raises
  // on; the marks read before stay.
  void LoadLegacyCompJob(const QString& folder, const QString& jobName, VeskProgressClass* progress,
                         VeskSystemDataClass* settings);
  // A mark "B1~A" is a size alternative of "B1".
  void UpdateAlternativeMembers();
  // The library keeps the member models the members' restraints name
  // (loaded by name when missing) and drops the others.
  void UpdateMemberModelList(VeskSystemDataClass* settings);

  // ---- frame models ----
  // Created through the reader class the kind names; until the readers are
  // registered a kind gets the base frame model. None for fmt_None.
  VeskCompFrameModelClass* CreateAndAddFrameModel(FrameModelTypeSet fmt);
  QString GetNextFrameModelName(const QString& baseText) const;
  bool FrameModelNameAlreadyExists(const QString& name, const VeskCompFrameModelClass* ifm) const;
  void RemoveFrameModel(VeskCompFrameModelClass* ifm);
  void RefreshMFMemberDescription(const QString& oldName, const VeskCompFrameModelClass* fm);
  void SetUpdateFrameLoads(const VeskCompFrameModelClass* frameModel);
  QString spansUsed(const VeskCompMemberClass* cm) const;
  // Every frame model selects the current member's spans; the 3D view
  // then shows them.
  void SelectCurrentMemberSpans();
  void AdjustNumberOfLoadCombinations();
  VeskCompFrameModelClass* currentFrameModel() const { return p_CurrentFrameModel; }
  void setCurrentFrameModel(VeskCompFrameModelClass* fm) { p_CurrentFrameModel = fm; }
  // Its place in the list (0: none), which a put-back list finds it by.
  int currentFrameModelPlace() const;
  void SaveItUndoRedoFrameModels(VeskMemoryStream& stream);
  void RestoreItUndoRedoFrameModels(VeskMemoryStream& stream);
  // Every mark linked to the libraries again by the names it stores, as a
  // job read back holds them; what was chosen since the last store is
  // stored first, so nothing chosen is lost.
  void LinkMarksToLibraries();

  // ---- calculation order and dependencies ----
  void CalculateMember(QObject* owner, VeskMemberClass* member, bool full, bool showErrors,
                       VeskSystemDataClass* settings, VeskProgressClass* progress) override;
  // Designs the mark as Design does: its entries checked first, silently
  // (one they refuse leaves it held, not designed, with the window's
  // message as its reason), then the mark and those it reads calculated in
  // their order. Afresh designs it again on what it read, unsetting nothing
  // designed from it. The reason it is not designed; empty when designed.
  QString DesignMember(QObject* owner, VeskCompMemberClass& member, VeskSystemDataClass* settings, bool afresh);
  bool UpdateDependiciesList(QObject* owner, VeskSystemDataClass* settings, VeskCompMemberClass* member,
                             std::vector<VeskCompMemberClass*>& list);
  bool UpdateDependiciesFromList(VeskCompMemberClass* member, std::vector<VeskCompMemberClass*>& list,
                                 int suppNumber, bool incAlternatives);
  void SetCalculationQuerryForDependiciesFrom(VeskCompMemberClass* member, bool incAlternatives);
  // Every designed mark whose loads name one of the marks, and every mark
  // designed from those in turn, is set to be designed again (queried): one
  // pass over the members' loads, however many marks changed.
  void UnsetDesignsTakenFrom(const QStringList& marks) override;
  QList<const VeskCompMemberClass*> DependentMembers(const VeskCompMemberClass& member, int supportNumber,
                                                    bool includeAlternatives) const override;
  void DeleteMember(VeskMemberClass* member, bool withAlternatives) override;
  void RemoveMember(VeskMemberClass* member, bool withAlternatives) override;
  void UpdateMemberLoadsOnRenameMember(VeskCompMemberClass* member);
  bool SortMemberList(int index) override;
  bool OrderMembersForCalculation();
  // Reorders the list so that every member comes after those whose loads it
  // takes; false on a circular loading condition (with an owner, after the
  // message).
  bool OrderMembersByDependency(QObject* owner, VeskSystemDataClass* settings,
                                std::vector<VeskCompMemberClass*>& list);

  // ---- copy and paste ----
  bool CanPasteMemberProperties(bool altGeo, PasteMemberPropertiesType kind) const;
  bool CanPasteMemberProperties(bool altGeo) const;
  bool CanPasteMemberSpanProperties(bool altGeo, PasteSpanPropertiesType kind) const;
  bool CanPasteMemberSpanProperties(bool altGeo) const;
  bool CanPasteMemberSupportProperties(bool altGeo, PasteSupportPropertiesType kind) const;
  bool CanPasteMemberSupportProperties(bool altGeo) const;
  void PasteMemberProperties(bool altGeo, PasteMemberPropertiesTypeSet kinds);
  void PasteMemberSpanProperties(bool allSpans, bool altGeo, PasteSpanPropertiesTypeSet kinds);
  void PasteMemberSupportProperties(bool allSupports, bool altGeo, PasteSupportPropertiesTypeSet kinds);
  void CopyPasteGeometryDataFrom(bool altGeo);
  void CopyPasteLoadCombinationDataFrom(bool altGeo) { PasteMemberProperties(altGeo, PasteBit(pmpt_Combination)); }
  void CopyPasteAddLoadDataFrom(bool altGeo) { PasteMemberProperties(altGeo, PasteBit(pmpt_AddLoad)); }
  void CopyPasteReplaceLoadDataFrom(bool altGeo) { PasteMemberProperties(altGeo, PasteBit(pmpt_ReplaceLoad)); }
  void CopyPasteMaterialDataFrom() { PasteMemberProperties(false, PasteBit(pmpt_Material)); }
  bool canCopyPasteGroupLoadData() const;
  bool canCopyPasteLCData() const;
  bool canCopyPasteLoadData() const;
  bool canCopyPasteMaterialData() const;
  bool canCopyPasteRestraintData() const;
  // The span and support chosen for copying and the current support.
  VeskCompMemberSpanClass* copyFromMemberSpan = nullptr;
  VeskCompMemberSupportClass* copyFromMemberSupport = nullptr;
  VeskCompMemberSupportClass* currentMemberSupport = nullptr;

  // ---- missing and replaced library data ----
  bool hasMissingMemberSpanCrossingData() const;
  bool hasMissingMemberSpanFaciaData() const;
  bool hasMissingMemberFaciaData() const;
  bool hasMissingMemberSpanMaterialData() const;
  bool hasMissingMemberMaterialData() const;
  void UpdateMissingMemberMaterialData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                       const MaterialDataSetClass& newMds);
  void UpdateMissingSpanMaterialData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                     const MaterialDataSetClass& newMds);
  void ReplaceMemberMaterialData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                 const ReplaceMaterialDataRecord& rmd);
  void ReplaceSpanMaterialData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                               const ReplaceMaterialDataRecord& rmd);
  bool hasMissingMemberMaterialBuildUpData() const;
  bool GetHasMissingMemberReinforcementGroupData(BarSubgroupTypeSet bsgt) const;
  bool GetHasMissingMemberReinforcementBarData(BarSubgroupTypeSet bsgt) const;
  bool hasMissingMemberReinforcementGroupsData() const;
  bool hasMissingMemberReinforcementBarsData() const;
  bool hasMissingMemberHoleReinforcementData() const;
  bool hasMissingMemberSpanMaterialBuildUpData() const;
  bool hasMissingMemberSpanHaunchOneData() const { return HasMissingSpanHaunchData(true); }
  bool hasMissingMemberSpanHaunchTwoData() const { return HasMissingSpanHaunchData(false); }
  bool hasMissingMemberSpanCopeOneData() const { return HasMissingSpanCopeData(true); }
  bool hasMissingMemberSpanCopeTwoData() const { return HasMissingSpanCopeData(false); }
  bool GetHasMissingMemberSpanReinforcementGroupData(BarSubgroupTypeSet bsgt) const;
  bool GetHasMissingMemberSpanReinforcementBarData(BarSubgroupTypeSet bsgt) const;
  bool hasMissingMemberSpanReinforcementGroupsData() const;
  bool hasMissingMemberSpanReinforcementBarsData() const;
  bool hasMissingMemberSupportMaterialData() const;
  bool hasMissingMemberSupportBasePlateData() const;
  bool hasMissingLoadUDLData() const;
  bool hasMissingLoadLCHeadingsData() const;
  bool hasMissingMemberData() const;
  bool hasMissingMemberSpanData() const;
  bool hasMissingMemberSupportData() const;
  bool hasMissingLoadData() const;
  void UpdateMissingMemberFaciaData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                    const MaterialDataSetClass& newMds);
  void UpdateMissingMemberMaterialBuildUpData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                              const MaterialDataSetClass& newMds);
  void UpdateMissingMemberReinforcementGroupData(const MaterialDataSetClass& currMds,
                                                 const MaterialDataSetClass& missMds,
                                                 const MaterialDataSetClass& newMds, BarSubgroupTypeSet bsgt);
  void UpdateMissingMemberReinforcementBarData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                               const MaterialDataSetClass& newMds, BarSubgroupTypeSet bsgt);
  void UpdateMissingSpanCrossingData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                     const MaterialDataSetClass& newMds);
  void UpdateMissingSpanFaciaData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                  const MaterialDataSetClass& newMds);
  void UpdateMissingSpanMaterialBuildUpData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                            const MaterialDataSetClass& newMds);
  void UpdateMissingSpanHaunchData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                   const MaterialDataSetClass& newMds, bool updateHaunchOne);
  void UpdateMissingSpanCopeData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                 const MaterialDataSetClass& newMds, bool updateCopeOne);
  void UpdateMissingSpanReinforcementGroupData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                               const MaterialDataSetClass& newMds, BarSubgroupTypeSet bsgt);
  void UpdateMissingSpanReinforcementBarData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                             const MaterialDataSetClass& newMds, BarSubgroupTypeSet bsgt);
  void UpdateMissingSupportMaterialData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                        const MaterialDataSetClass& newMds);
  void UpdateMissingMemberAxialSupportBasePlateData(const MaterialDataSetClass& currMds,
                                                    const MaterialDataSetClass& missMds,
                                                    const MaterialDataSetClass& newMds);
  void ReplaceMemberFaciaData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                              const ReplaceMaterialDataRecord& rmd);
  void ReplaceSpanCrossingData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                               const ReplaceMaterialDataRecord& rmd);
  void ReplaceSpanFaciaData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                            const ReplaceMaterialDataRecord& rmd);
  void ReplaceSpanHaunchData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                             const ReplaceMaterialDataRecord& rmd, bool updateHaunchOne);
  void ReplaceSpanCopeData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                           const ReplaceMaterialDataRecord& rmd, bool updateCopeOne);
  void ReplaceSupportMaterialData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                  const ReplaceMaterialDataRecord& rmd);
  void ReplaceMemberAxialSupportBasePlateData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                              const ReplaceMaterialDataRecord& rmd);
  // Built-up pieces, reinforcement of one side (its groups or each bar)
  // and the applied reinforcement of holes: every item with the same data,
  // each of its member set to calculate.
  void ReplaceMemberMaterialBuildUpData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                        const ReplaceMaterialDataRecord& rmd);
  void ReplaceSpanMaterialBuildUpData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                      const ReplaceMaterialDataRecord& rmd);
  void ReplaceMemberReinforcementGroupData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                           BarSubgroupTypeSet bsgt, const ReplaceMaterialDataRecord& rmd);
  void ReplaceMemberReinforcementBarData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                         BarSubgroupTypeSet bsgt, const ReplaceMaterialDataRecord& rmd);
  void ReplaceSpanReinforcementGroupData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                         BarSubgroupTypeSet bsgt, const ReplaceMaterialDataRecord& rmd);
  void ReplaceSpanReinforcementBarData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                       BarSubgroupTypeSet bsgt, const ReplaceMaterialDataRecord& rmd);
  void ReplaceMemberHoleMaterialData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                     const ReplaceMaterialDataRecord& rmd);
  void UpdateMissingMemberHoleMaterialData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                           const MaterialDataSetClass& newMds);
  void StoreSaveMaterialData() override;
  void FixUpMaterialData(VeskProgressClass* progress) override;
  void UpdateOnMaterialDataChanged(VeskProgressClass* progress) override;
  void SetMembersToValidateMaterial();

  // ---- UD loads, alternatives, printing ----
  void UpdateMemberUDLoads(VeskCommonBaseModelClass* loadModel, VeskSystemDataClass* settings) override;
  // The rebuild from any load model that answers IVeskLoadModel.
  void UpdateMemberUDLoadsFrom(const IVeskLoadModel& loads, VeskSystemDataClass* settings);
  void SortMemberUDLoads(int index);
  bool needVeskLoad() const;
  void CreateAlternativeMembersFor(VeskCompMemberClass* source, VeskCompMemberClass* target, MemberTypeSet mt,
                                   VeskProgressClass* progress);
  void RemoveAlternativeMembersFor(const VeskCompMemberClass* source, MemberTypeSet mt);
  void SetMemberStatusTypeForAlternativeMembers(const VeskCompMemberClass* source, MemberTypeSet mt,
                                                MemberStatusTypeSet mst);
  int NumberOfMembersWithReactionsToApply(const VeskCompMemberClass* cm, ReactionActionType rat) const;
  // Frees the check-point results of every member but the current one.
  void ClearUnusedResults();
  bool hasMemberPrintToComps() const;
  void SetMembersCurrentPrintToComps(ReportTypeSet rt, bool state, TDateTime checkDate, bool criticalOnly) override;
  void SetMembersCurrentPrintToCompsRev(ReportTypeSet rt, bool state, bool criticalOnly) override;
  void SetMembersForRevisions(bool state, bool criticalOnly, TDateTime checkDate) override;
  void UpdateCurrentPrintingProperties() override;
  void SetIFModelsCurrentPrintToComps(ReportTypeSet rt, bool state, TDateTime checkDate);
  int NumberOfIFModelsCurrentPrintToComps() const;

  // ---- 3D scene ----
  // Fills this (scene) model with copies of the member, the members that
  // restrain it and the members whose reactions it carries.
  void Update3DDrawingData(VeskCompMemberClass* member, VeskSystemDataClass* settings);
  VeskCompMemberClass* DesignedMemberOfFrameSpan(const QString& spanName,
                                                 const VeskObjectClass* frameModel) const override;
  void BuildOpenGL(IVeskOpenGL& gl, VeskSystemDataClass* settings) override;
  // What a printed schedule page shows at (x, y): a member's or span's
  // material by its picture, a member by its description.
  VeskCompMaterialDataClass* MaterialDataAtDrawingLocation(int x, int y, int pageIndex, DrawingSearchTypeSet dst,
                                                           const VeskMemberScheduleClass* schedule) const;
  VeskCompMemberClass* MemberAtDrawingLocation(int x, int y, int pageIndex, DrawingSearchTypeSet dst,
                                               const VeskMemberScheduleClass* schedule) const;
  TVeskVolumeF boundingVolume() const override;
  void UpdateCoordinateSystemSize();
  void ResetOpenGL() override;

  // ---- object framework ----
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SetModified() override;
  void SetToRedraw() override;
  void SetSelectedState(bool state) override;

 private:
  // The sections of a mark that may be drawn from a picture file: the
  // mark's own and each span's it holds, about both axes (none is made).
  static std::vector<VeskCompMaterialDataClass*> PictureSections(const VeskCompMemberClass& mark);
  void AddReactionMembers(VeskCompMemberClass& member);
  static void DrawReactionMember(IVeskOpenGL& gl, VeskCompMemberClass& s, const VeskCompMemberClass& main,
                                 const TVeskDrawSettings& draw);
  bool HasMissingSpanHaunchData(bool first) const;
  bool HasMissingSpanCopeData(bool first) const;
  // The beam/column members in list order, then with withDeleted the deleted ones.
  std::vector<VeskCompMemberClass*> CompMembers(bool withDeleted = false) const;
  bool SortByDependencies(QObject* owner, VeskSystemDataClass* settings);

  std::unique_ptr<VeskCoordinateSystemClass> p_CoordinateSystem;
  VeskOwningList<VeskCompMemberUDLoadClass> p_MemberUDLoadList;
  VeskCompFrameModelListClass p_FrameModelList;
  VeskCompFrameModelClass* p_CurrentFrameModel = nullptr;
  bool p_CoordinateSystemCalculated = false;
  bool p_Reading = false;
  bool p_RedrawAfterReading = false;
};

// The marks the applied loads of a member refer to by "R>", "A>" and "M>",
// each followed by the separator; with incSource an alternative's primary
// mark (the text before "~") comes before it.
QString MemberDependencyOnString(const VeskCompMemberClass& member, const QString& separator, bool incSource);
// Replaces the mark in the "R>", "A>" and "M>" references of the member's loads.
void ReplaceMemberNameInLoads(VeskCompMemberClass& member, const QString& oldMark, const QString& newMark);
// The message a circular loading condition shows, ending in the path.
QString CircularLoadingMessage(const QString& path);
