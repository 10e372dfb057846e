#pragma once
// The longitudinal reinforcement of one concrete span: its bar groups and
// the flat list of every bar of every group. The flat list never holds a
// freed bar: removing a bar or a group rebuilds it at once.
#include "LongitudinalBarGroup.h"

class MaterialDataSetClass;
struct ReplaceMaterialDataRecord;

#pragma pack(push, 4)
// Kept in memory only.
struct VeskCompReinforcementSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t BarUnitLength = 0;
};
#pragma pack(pop)

class VeskCompReinforcementClass : public VeskObjectClass {
  VESK_CLASS(VeskCompReinforcementClass)
 public:
  explicit VeskCompReinforcementClass(VeskObjectClass* parent);
  ~VeskCompReinforcementClass() override;

  // ---- groups ----
  int numberOfBarGroups() const { return p_BarGroupList.count(); }
  // 1-based; none at 0 or below.
  LongitudinalBarGroupClass* GetBarGroup(int index) const { return p_BarGroupList.GetItem(index); }
  const LongitudinalBarGroupListClass& barGroupList() const { return p_BarGroupList; }
  // The stored group, else the first, else none.
  LongitudinalBarGroupClass* currentBarGroup() const;
  void setCurrentBarGroup(LongitudinalBarGroupClass* value) { p_CurrentBarGroup = value; }
  // Appends a new group numbered by its position; the caller names it.
  LongitudinalBarGroupClass* CreateAndAddBarGroup();
  // Frees the group and rebuilds the flat bar list.
  void RemoveBarGroup(LongitudinalBarGroupClass* group);
  bool BarGroupNameAlreadyExists(const QString& name, const LongitudinalBarGroupClass* skip) const;
  QString GetNextBarGroupName(const QString& base) const;

  // ---- the flat list of bars ----
  int numberOfBars() const { return p_BarList.count(); }
  LongitudinalBarClass* GetBar(int index) const { return p_BarList.GetItem(index); }
  const LongitudinalBarReferenceListClass& barList() const { return p_BarList; }
  // For each group in order its bottom, left, top, right and user bars.
  void UpdateBarList();

  std::int32_t barUnitLength() const { return reinforcementData.BarUnitLength; }
  void SetBarsSelected(bool state);
  void SetBarsUnitLength(std::int32_t value);
  void RecalculateBars();

  // ---- library data ----
  bool GetHasMissingBarData(BarSubgroupTypeSet face) const;
  bool GetHasMissingBarGroupData(BarSubgroupTypeSet face) const;
  void ReplaceReinforcementBarData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                   BarSubgroupTypeSet face, const ReplaceMaterialDataRecord& record);
  void ReplaceReinforcementGroupData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                     BarSubgroupTypeSet face, const ReplaceMaterialDataRecord& record);
  void UpdateMissingReinforcementBarData(const MaterialDataSetClass& currentSet,
                                         const MaterialDataSetClass& missingSet, BarSubgroupTypeSet face,
                                         const MaterialDataSetClass& newSet);
  void UpdateMissingReinforcementGroupData(const MaterialDataSetClass& currentSet,
                                           const MaterialDataSetClass& missingSet, BarSubgroupTypeSet face,
                                           const MaterialDataSetClass& newSet);

  // ---- checks ----
  bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError);
  bool ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError);

  // ---- drawing ----
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData);
  void DrawCrossSection(TVeskCanvas& canvas, const TVeskRect& rect, VeskCADDataClass* cadData, double rotation,
                        double ratio, const TVeskRectF& sectionRect);
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings);
  void ResetOpenGL();
  TVeskRectF boundingRect() const override;
  void SetToRedraw() override;

  // ---- persistence ----
  void CreateLists() override;
  void ClearLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskCompReinforcementSaveDataType reinforcementData;

 private:
  LongitudinalBarGroupListClass p_BarGroupList;
  LongitudinalBarReferenceListClass p_BarList;
  VeskObjectLink<LongitudinalBarGroupClass> p_CurrentBarGroup;
};
