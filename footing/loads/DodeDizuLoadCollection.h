#pragma once
// A load set of a footing: the beam/column reactions and the added loads
// that act together, a duration factor per combination heading, and per
// combination the summed actions the calculation designs for. Only the
// loads' places, flags and forces and the factors are written; the actions
// come back from the beam/column results.
#include "DodeDizuAdditionalLoad.h"
#include "DodeDizuDurationFactors.h"
#include "DodeDizuMemberLoad.h"
#include "DodeDizuMemberLoadCombinationData.h"
#include "DodeDizuMemberLoadFromComp.h"

class VeskCompCommonLCFactorsCollectionClass;
class VeskCompFrameModelClass;
class VeskCompModelClass;

enum LoadEditorTypeSet : std::uint8_t { let_Member, let_Additional };

#define VESK_FIELDS_DodeDizuLoadCollection(X) X(bool, ToApply, true, "ToApply", IfChanged)
VESK_RECORD(DodeDizuLoadCollectionSaveDataType, VESK_FIELDS_DodeDizuLoadCollection)

class DodeDizuLoadCollectionClass : public VeskObjectClass {
  VESK_CLASS(DodeDizuLoadCollectionClass)
 public:
  explicit DodeDizuLoadCollectionClass(VeskObjectClass* parent);
  ~DodeDizuLoadCollectionClass() override;

  bool toApply() const { return collectionData.ToApply; }
  void setToApply(bool value);

  DodeDizuMemberLoadClass* CreateAndAddMemberLoad();
  DodeDizuAdditionalLoadClass* CreateAndAddAdditionalLoad();
  DodeDizuMemberLoadForNodeClass* CreateAndAddMemberLoadForNode();
  DodeDizuMemberLoadFromCompClass* CreateAndAddMemberLoadFromComp();
  DodeDizuDurationFactorsClass* CreateAndAddDurationFactor();
  DodeDizuMemberLoadCombinationDataClass* CreateAndAddCombinationData();
  void RemoveAdditionalLoad(DodeDizuAdditionalLoadClass* load);
  void RemoveDurationFactor(DodeDizuDurationFactorsClass* factor);
  void RemoveMemberLoad(DodeDizuMemberLoadClass* load) { p_MemberLoads.Remove(load); }
  void RemoveMemberLoadForNode(DodeDizuMemberLoadForNodeClass* entry) { p_ForNode.Remove(entry); }
  void ClearMemberLoadsForNode() { p_ForNode.Clear(); }
  void ClearMemberLoadsFromComp() { p_FromComp.Clear(); }
  void ClearCombinationData() { p_CombinationData.Clear(); }

  int numberOfMemberLoads() const { return p_MemberLoads.count(); }
  DodeDizuMemberLoadClass* GetMemberLoad(int i) const { return p_MemberLoads.GetItem(i); }
  int numberOfAdditionalLoads() const { return p_AdditionalLoads.count(); }
  DodeDizuAdditionalLoadClass* GetAdditionalLoad(int i) const { return p_AdditionalLoads.GetItem(i); }
  int numberOfMemberLoadsForNode() const { return p_ForNode.count(); }
  DodeDizuMemberLoadForNodeClass* GetMemberLoadForNode(int i) const { return p_ForNode.GetItem(i); }
  int numberOfMemberLoadsFromComp() const { return p_FromComp.count(); }
  DodeDizuMemberLoadFromCompClass* GetMemberLoadFromComp(int i) const { return p_FromComp.GetItem(i); }
  int numberOfDurationFactors() const { return p_DurationFactors.count(); }
  DodeDizuDurationFactorsClass* GetDurationFactor(int i) const { return p_DurationFactors.GetItem(i); }
  int numberOfCombinationData() const { return p_CombinationData.count(); }
  DodeDizuMemberLoadCombinationDataClass* GetCombinationData(int i) const { return p_CombinationData.GetItem(i); }

  DodeDizuDurationFactorsClass* GetDurationFactorByName(const QString& name) const;
  DodeDizuMemberLoadCombinationDataClass* GetCombinationDataByName(const QString& name) const;
  // The member load of that mark (ignoring case) and reaction.
  DodeDizuMemberLoadClass* GetLoadByMarkNameNumber(const QString& mark, std::int32_t reaction) const;
  DodeDizuMemberLoadClass* FindMemberLoadForNode(const DodeDizuMemberLoadFromCompClass& entry) const;
  bool AdditionalLoadNameAlreadyExists(const QString& name, const DodeDizuAdditionalLoadClass* skip) const;
  QString GetNextAdditionalLoadName(const QString& base) const;
  double totalAdditionalGravityForce() const;
  bool hasAdditionalGravityForce() const;
  // "R>2B1, M>2B1, A>1C3": per member load, the parts it uses (reaction,
  // moment, axial), each with the reaction number and the mark.
  QString magnitude() const;
  // Every load of the list moves by the same (horizontal, vertical) on the
  // plan, whatever edge its offsets are measured from.
  void TranslateMemberLoads(double horizontal, double vertical);
  void TranslateAdditionalLoads(double horizontal, double vertical);
  // Member loads of the same mark (exactly) and reaction become the first
  // of them, with every part any of them used.
  void CompacMemberLoadsList();
  // One factor per heading, "DL" first: a factor keeps its multiplier and
  // place while its heading stays, a new heading's comes last at 1.0, and
  // the factor of a heading that went is removed.
  void UpdateDurationFactors(const VeskCompCommonLCFactorsCollectionClass* headings);
  void UpdateDurationFactors(const VeskCompModelClass* compModel);
  // The reactions at the selected nodes of the frame model, one per frame
  // member whose support stands at the node.
  void UpdateMemberLoadFromCompNode(const VeskCompModelClass* compModel, const VeskCompFrameModelClass* frameModel);
  void ResetIsMaxGForce();
  void ResetIsMaxLForce();
  void ResetIsMaxGMoment();
  void ResetIsMaxLMoment();

  void ClearLists() override;
  void CreateLists() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void RenumberComponents() override;
  void FixUp() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  DodeDizuLoadCollectionSaveDataType collectionData;

 private:
  DodeDizuAdditionalLoadListClass p_AdditionalLoads;
  DodeDizuMemberLoadListClass p_MemberLoads;
  DodeDizuMemberLoadForNodeListClass p_ForNode;
  DodeDizuMemberLoadFromCompListClass p_FromComp;
  DodeDizuDurationFactorsListClass p_DurationFactors;
  DodeDizuMemberLoadCombinationDataListClass p_CombinationData;
};

class DodeDizuLoadCollectionListClass : public VeskOwningList<DodeDizuLoadCollectionClass> {};
