#pragma once
// The base of every designed member ("mark") of every module: mark, notes,
// kind, schedule, revision, stamps, print flags, calculation status and the
// link of an alternative to its primary.
#include <functional>
#include <span>

#include <QStringList>

#include "VeskCommonTypes.h"
#include "VeskCutText.h"
#include "VeskModelInterfaces.h"
#include "VeskSelectableObject.h"
#include "VeskTextUtils.h"

class VeskCommonBaseModelClass;
class VeskMemberScheduleClass;
class VeskProgressClass;
class VeskReportSTDSelectionCollectionClass;
class VeskRevisionClass;
class VeskSystemDataClass;

// A kind read from a file under no known name: it belongs to no kind group.
inline constexpr MemberTypeSet mt_Unknown = MemberTypeSet(255);

// The numbers are stored: a new state goes at the end.
enum CalculationStatusTypeSet : std::uint8_t {
  cst_CalculationPass, cst_CalculationFailed, cst_CalculationQuery, cst_CalculationRefreshQuery,
  cst_CalculationHeld,
  // Calculated without a failure, but with checks the calculation could not
  // make (the member's checksNotMade): never a pass.
  cst_CalculationNotFullyChecked
};
inline constexpr const char* kNotFullyCheckedText = "Not fully checked";
inline constexpr int kNotFullyCheckedStateOffset = 20;
enum MemberStatusTypeSet : std::uint8_t { mst_Add, mst_Delete, mst_Erase, mst_Recover, mst_Normal };

// Kind groups.
bool IsAlternativeKind(int kind);      // 1, 2, 4, 6, 7, 10, 12
bool IsSizeAlternativeKind(int kind);  // 1, 6, 10, 12
bool IsGeometryAlternativeKind(int kind);  // 2, 4, 7
bool IsFamilyPrimaryKind(int kind);    // 0, 3, 5, 9: own alternatives
bool IsBaseKind(int kind);             // 0, 3, 5, 8, 9, 11, 13, 14, 15
bool IsBeamColumnKind(int kind);       // 0, 1, 2, 4, 5, 6, 7

#pragma pack(push, 4)
struct VeskMemberSaveDataType {
  std::int32_t recordSize = 0;
  str25 MarkName{};
  str80 Description{};
  MemberTypeSet MemberType = mt_None;
  bool TemporaryDeleted = false;
  bool PrintToSched = true;
  bool PrintToComps = true;
  bool ShowWeights = false;
  bool ShowMaterialCost = false;
  bool ShowTreatmentCost = false;
  bool ShowEmbodiedEnergy = false;
  bool CurrPrintToSched = false;
  bool CurrPrintToComps = false;
  bool Locked = false;
  std::int32_t SourceMemberIndex = -1;
  std::int32_t MemberScheduleIndex = 2;
  std::int32_t InputIndex = 0;
  std::int32_t SourceIndex = 0;
  std::int32_t AlternativeIndex = 0;
  str80 ModelGroupName{};
  str80 RevisionName{};
  TDateTime DateCreated = 0;
  TDateTime DateEdited = 0;
  str80 UserNameCreated{};
  str80 UserNameEdited{};
  CalculationStatusTypeSet CalculationStatus = cst_CalculationHeld;
  CalculationStatusTypeSet CalculationStatusSave = cst_CalculationPass;
  bool ValidateEntries = true;
  str25 MarkNameR{};
  MemberStatusTypeSet StatusType = mst_Normal;
  bool ValidToDraw = false;
  bool ValidToDraw3D = false;
  bool Import = false;
  bool Applied = false;
  str25 oldMarkName{};
  MaterialCodeTypeSet MaterialCodeType = mct_Australia;
  double AllowableStress = 0;
  bool Expanded = true;
};
#pragma pack(pop)

// The record in memory: the note and the picture's path at their own length,
// cut as 1000 and 255 character arrays cut them. A snapshot writes them
// before the record.
struct VeskMemberData : VeskMemberSaveDataType {
  VeskCutText<1000> Note;
  VeskCutText<255> MemberBitmap;
};

// The local wall-clock time, as members note it for every change.
TDateTime VeskNowAsDateTime();

class VeskMemberClass : public VeskSelectableObjectClass, public IVeskMember {
  VESK_CLASS(VeskMemberClass)
 public:
  explicit VeskMemberClass(VeskObjectClass* parent);
  ~VeskMemberClass() override;

  // ---- hooks module members override ----
  virtual double memberLength() const { return 0; }
  virtual bool validToDraw() const { return memberData.ValidToDraw; }
  virtual void setValidToDraw(bool value) { memberData.ValidToDraw = value; }
  virtual MemberTypeSet GetdefaultMemberType() const { return mt_None; }
  virtual bool isAnyHeld() const;
  virtual void UpdateCalculationSettings(VeskSystemDataClass* settings);
  virtual void DoAfterRestoreItUndoRedo() {}
  virtual void UpdateDefaultDataTemp(VeskSystemDataClass* /*settings*/) {}
  virtual void UpdateDefaultData(VeskSystemDataClass* /*settings*/) {}
  // What: 1 description, 2 schedule.
  virtual void UpdateAlternativeProperties(int /*what*/) {}
  virtual void Calculate(bool full, bool validate, bool showErrors, VeskSystemDataClass* settings,
                         VeskProgressClass* progress);
  // A module member's calculation after the base's: nothing when it is
  // calculated and not queried; else Design runs once InputCheck passes
  // (or Validate is clear). A failed check halts it with code 66 and makes
  // the member its model's current one; whatever Design throws holds the
  // member with code 66 and no message, so the window opens the input dialog.
  void RunModuleCalculation(bool validate, const std::function<bool()>& inputCheck,
                            const std::function<void()>& design);
  virtual QString GetSizeString(const QString& /*separator*/) const { return QString(); }
  virtual void RemoveReferences() {}
  virtual void UpdateCalculationStatus() {}
  virtual void UpdateCalculationQueryStatus() {}
  virtual void ClearUnusedResults() {}
  virtual void UpdateCriticalMember() {}
  virtual void UpdateOnBoltDataChanged() {}
  virtual void UpdateOnWeldDataChanged() {}
  virtual void UpdateOnMaterialDataChanged() {}
  virtual void UpdateOnMaterialDataModified() {}
  virtual void UpdateTreatmentList() {}

  // ---- texts ----
  QString markName() const override { return memberData.MarkName.ToString(); }
  // The mark compared ignoring case, without copying it: look-ups by mark
  // run over every member of a job.
  bool HasMarkName(QStringView mark) const {
    return VeskSameText(QStringView(memberData.MarkName.Data, qsizetype(memberData.MarkName.Length())), mark);
  }
  void setMarkName(const QString& value);
  QString description() const { return memberData.Description.ToString(); }
  void setDescription(const QString& value);
  QString note() const { return memberData.Note.ToString(); }
  void setNote(const QString& value) {
    if (VeskStoreText(memberData.Note, value)) SetModified();
  }
  QString memberBitmap() const { return memberData.MemberBitmap.ToString(); }
  void setMemberBitmap(const QString& value) {
    if (VeskStoreText(memberData.MemberBitmap, value)) SetModified();
  }
  QString userNameCreated() const { return memberData.UserNameCreated.ToString(); }
  void setUserNameCreated(const QString& value) { SetText(memberData.UserNameCreated, value); }
  QString userNameEdited() const { return memberData.UserNameEdited.ToString(); }
  void setUserNameEdited(const QString& value) { VeskStoreText(memberData.UserNameEdited, value); }
  QString modelGroupName() const { return memberData.ModelGroupName.ToString(); }
  void setModelGroupName(const QString& value) override { VeskStoreText(memberData.ModelGroupName, value); }
  QString markNameR() const { return memberData.MarkNameR.ToString(); }
  void setMarkNameR(const QString& value) { SetText(memberData.MarkNameR, value); }
  QString oldMarkName() const { return memberData.oldMarkName.ToString(); }
  void setOldMarkName(const QString& value) { SetText(memberData.oldMarkName, value); }

  // ---- flags and numbers ----
  MemberTypeSet memberType() const { return memberData.MemberType; }
  void setMemberType(MemberTypeSet value) { SetValue(memberData.MemberType, value); }
  bool locked() const { return memberData.Locked; }
  void setLocked(bool value) { SetValue(memberData.Locked, value); }
  bool printToSched() const { return memberData.PrintToSched; }
  void setPrintToSched(bool value) { SetValue(memberData.PrintToSched, value); }
  bool printToComps() const { return memberData.PrintToComps; }
  void setPrintToComps(bool value) { SetValue(memberData.PrintToComps, value); }
  bool showWeights() const { return memberData.ShowWeights; }
  void setShowWeights(bool value) { SetValue(memberData.ShowWeights, value); }
  bool showMaterialCost() const { return memberData.ShowMaterialCost; }
  void setShowMaterialCost(bool value) { SetValue(memberData.ShowMaterialCost, value); }
  bool showTreatmentCost() const { return memberData.ShowTreatmentCost; }
  void setShowTreatmentCost(bool value) { SetValue(memberData.ShowTreatmentCost, value); }
  bool showEmbodiedEnergy() const { return memberData.ShowEmbodiedEnergy; }
  void setShowEmbodiedEnergy(bool value) { SetValue(memberData.ShowEmbodiedEnergy, value); }
  bool temporaryDeleted() const { return memberData.TemporaryDeleted; }
  void setTemporaryDeleted(bool value) { memberData.TemporaryDeleted = value; }
  bool currPrintToSched() const { return memberData.CurrPrintToSched; }
  void setCurrPrintToSched(bool value) { memberData.CurrPrintToSched = value; }
  bool currPrintToComps() const { return memberData.CurrPrintToComps; }
  void setCurrPrintToComps(bool value) { memberData.CurrPrintToComps = value; }
  std::int32_t inputIndex() const { return memberData.InputIndex; }
  void setInputIndex(std::int32_t value) { memberData.InputIndex = value; }
  std::int32_t sourceIndex() const { return memberData.SourceIndex; }
  void setSourceIndex(std::int32_t value) { memberData.SourceIndex = value; }
  std::int32_t alternativeIndex() const { return IsBaseKind(memberType()) ? 0 : memberData.AlternativeIndex; }
  void setAlternativeIndex(std::int32_t value) { memberData.AlternativeIndex = value; }
  bool validToDraw3D() const { return memberData.ValidToDraw3D; }
  void setValidToDraw3D(bool value) { memberData.ValidToDraw3D = value; }
  bool import() const { return memberData.Import; }
  void setImport(bool value) { memberData.Import = value; }
  bool applied() const { return memberData.Applied; }
  void setApplied(bool value) { memberData.Applied = value; }
  bool expanded() const { return memberData.Expanded; }
  void setExpanded(bool value) { memberData.Expanded = value; }
  MemberStatusTypeSet statusType() const { return memberData.StatusType; }
  void setStatusType(MemberStatusTypeSet value) { memberData.StatusType = value; }
  CalculationStatusTypeSet calculationStatus() const { return memberData.CalculationStatus; }
  // A held member has no results, so no list of checks it left out.
  void setCalculationStatus(CalculationStatusTypeSet value) {
    memberData.CalculationStatus = value;
    if (value == cst_CalculationHeld) p_ChecksNotMade.clear();
  }
  // The checks the last calculation could not make, each by a name the
  // screens, reports and schedules show (never holding "|"); the model file
  // keeps them with a status that is not fully checked.
  const QStringList& checksNotMade() const { return p_ChecksNotMade; }
  void setChecksNotMade(const QStringList& checks) { p_ChecksNotMade = checks; }
  bool notFullyChecked() const { return calculationStatus() == cst_CalculationNotFullyChecked; }
  // Why the last calculation could not design the member, in the words its
  // checks or its design gave; empty once it is designed or to be designed
  // again. Not saved: a reopened job finds it by calculating.
  const QString& notDesignedReason() const { return p_NotDesignedReason; }
  void setNotDesignedReason(const QString& reason) { p_NotDesignedReason = reason; }
  // "Not fully checked: " and the checks joined by "; " for such a member;
  // empty for any other.
  QString notFullyCheckedText() const;
  CalculationStatusTypeSet calculationStatusSave() const { return memberData.CalculationStatusSave; }
  void setCalculationStatusSave(CalculationStatusTypeSet value) { memberData.CalculationStatusSave = value; }
  bool validateEntries() const { return memberData.ValidateEntries; }
  void setValidateEntries(bool value) { memberData.ValidateEntries = value; }
  std::int32_t memberScheduleIndex() const { return memberData.MemberScheduleIndex; }
  std::int32_t sourceMemberIndex() const { return memberData.SourceMemberIndex; }
  TDateTime dateCreated() const { return memberData.DateCreated; }
  void setDateCreated(TDateTime value);
  TDateTime dateEdited() const { return memberData.DateEdited; }
  void setDateEdited(TDateTime value);
  MaterialCodeTypeSet materialCodeType() const { return memberData.MaterialCodeType; }
  double allowableStress() const { return memberData.AllowableStress; }

  // ---- links ----
  VeskMemberScheduleClass* memberSchedule() const { return p_MemberSchedule; }
  void setMemberSchedule(VeskMemberScheduleClass* value);
  void SetMemberScheduleIndex(std::int32_t index);
  // Drops the schedule link while the model replaces its schedules.
  void ForgetSchedule() { p_MemberSchedule = nullptr; }
  VeskRevisionClass* revision() const { return p_Revision; }
  void setRevision(VeskRevisionClass* value);
  QString revisionName() const;
  void setRevisionName(const QString& value) { VeskStoreText(memberData.RevisionName, value); }
  // Called by a revision that is destroyed; the name stays.
  void ForgetRevision() { p_Revision = nullptr; }
  VeskMemberClass* sourceMember() const { return p_SourceMember; }
  void setSourceMember(VeskMemberClass* value);
  VeskMemberClass* criticalMember() const;
  void setCriticalMember(VeskMemberClass* value) { p_CriticalMember = value; }
  VeskReportSTDSelectionCollectionClass* STDSelection() const { return p_STDSelection.get(); }
  // The model the member belongs to, or none.
  VeskCommonBaseModelClass* model() const;
  // Drops links to Other before it is destroyed.
  void ForgetMember(const VeskMemberClass* other);

  // ---- texts for display ----
  QString markNameOptional() const;
  QString markGroupName() const;
  QString noteLine() const;
  QString GetDecodedNotes(const QString& notes) const;

  // ---- families ----
  VeskMemberClass* primaryMember() const;
  bool isAlternative() const { return IsAlternativeKind(memberType()); }
  bool isBaseMember() const { return IsBaseKind(memberType()); }
  bool hasAlternative() const;
  int numberOfAlternative() const;
  int numberOfAlternativeToPrint() const;
  int GetNumberOfAllAlternativeByType(MemberTypeSet kind) const;
  int GetNumberOfAllAlternativeToPrintByType(MemberTypeSet kind) const;
  bool ProcessAlternative(const VeskMemberClass* other) const;
  void UpdateAlternativeLock();
  bool calculatedOkAll() const;
  bool canConvert() const { return isBaseMember() && numberOfAlternative() == 0; }
  bool canImport() const { return memberType() < 3 || memberType() > 7; }
  // Image index in mark lists: 1 to 5 pass, failed, query, held, refresh
  // query; 5 more for a mark of another schedule, 10 more when locked, and
  // kNotFullyCheckedStateOffset more for a pass that is not fully checked.
  int GetStateIndex(const VeskMemberClass* currentMember, bool ownStatusOnly);

  void FixUpRevision();
  void StoreScheduleSaveData();

  // ---- object framework ----
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void StoreSaveData() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SetModified() override;
  void SetToCalculate() override;
  void SetToRedraw() override;

  VeskMemberData memberData;

 protected:
  // Module members call this from their constructor: the base constructor
  // cannot reach their GetdefaultMemberType.
  void ApplyDefaultMemberType() { memberData.MemberType = GetdefaultMemberType(); }

 private:
  // Links the revision and registers the member with it, so that a
  // destroyed revision unlinks its members.
  void LinkRevision(VeskRevisionClass* revision);
  template <class T>
  void SetValue(T& field, T value) {
    if (field == value) return;
    field = value;
    SetModified();
  }
  // This member and its alternatives all passed (or, when asked, passed
  // what they checked).
  bool FamilyPassed(bool orNotFullyChecked) const;
  // Members of the model's member list other than this one.
  template <class F>
  void ForEachOtherMember(F f) const;

  std::unique_ptr<VeskReportSTDSelectionCollectionClass> p_STDSelection;
  VeskMemberScheduleClass* p_MemberSchedule = nullptr;
  VeskRevisionClass* p_Revision = nullptr;
  VeskMemberClass* p_SourceMember = nullptr;
  VeskMemberClass* p_CriticalMember = nullptr;
  QStringList p_ChecksNotMade;
  QString p_NotDesignedReason;
};

class VeskMemberListClass : public VeskOwningList<VeskMemberClass> {};
