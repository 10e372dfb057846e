#pragma once
// The base of every module model: its members and deleted members, its
// schedules, the current member, links to the module's common library and
// member-model groups, and the list operations, sorting, persistence,
// calculation of all members and undo snapshots every module shares.
#include <QStringList>
#include <functional>

#include "VeskBaseModel.h"
#include "VeskMember.h"
#include "VeskMemberSchedule.h"
#include "VeskReportTypes.h"

class QObject;
class VeskCommonDataCollectionClass;
class VeskCommonModelCollectionClass;
class VeskCommonModelSystemDataClass;
class VeskProgressWindow;
class IVeskOpenGL;
class VeskNodeClass;

#pragma pack(push, 4)
struct VeskCommonBaseModelSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t CurrentMemberIndex = 0;
  std::int32_t LastMemberIndex = 0;
  std::int32_t CopyFromMemberIndex = 0;
  std::int32_t LastSortingIndex = 0;
  str25 CurrentMemberName{};
  bool PrintCriticalOnly = false;
  str25 ModelName{};
  str25 TopMarkName{};
  str25 LastMarkName{};
};
#pragma pack(pop)

class VeskCommonBaseModelClass : public VeskBaseModelClass, public IVeskModuleModel {
  VESK_CLASS(VeskCommonBaseModelClass)
 public:
  explicit VeskCommonBaseModelClass(VeskObjectClass* parent);
  ~VeskCommonBaseModelClass() override;

  // ---- hooks module models override ----
  virtual bool useMemberList() const { return false; }
  virtual bool hasMissingData() const { return false; }
  virtual QString GetCommonDataFileName() const { return QString(); }
  // The files outside the job's own that the module reads and prints (a
  // frame model's source file and picture, a section's or a footing's
  // picture, a picture on the module's own forms): a backup of the job
  // holds them too.
  virtual QStringList JobReadFiles() const { return {}; }
  // Opening a job: each of those files that is not at its path takes the
  // file of its name in the job's folder, where a backup restored elsewhere
  // put it (MovedJobReadFile).
  virtual void FindMovedJobReadFiles(const QString& /*jobFolder*/) {}
  virtual bool hasMemberToCalculate() const;
  virtual bool canTranslate3D() const { return false; }
  // The framing plan's node of that name; only the plan's model has nodes.
  virtual VeskNodeClass* FindPlanNodeByName(const QString& /*name*/) const { return nullptr; }
  virtual void CreateDefaultSchedules(VeskSystemDataClass* /*settings*/) {}
  virtual void LoadCommonCollections(VeskObjectClass* /*parent*/, const QString& /*databaseFolder*/,
                                     bool /*autoSave*/, VeskSystemDataClass* /*settings*/,
                                     VeskProgressClass* /*progress*/) {}
  // Sets up a new model: default schedules, paths, libraries.
  virtual void CreateVeskModel(VeskObjectClass* parent, VeskSystemDataClass* settings,
                               VeskProgressClass* progress, const QString& fileName, const QString& dataFolder,
                               const QString& databaseFolder);
  // Sets up a model used only in a 3D view.
  void CreateVeskModel3D(VeskObjectClass* parent, VeskSystemDataClass* settings,
                         VeskProgressClass* progress, const QString& fileName, const QString& dataFolder,
                         const QString& databaseFolder);
  virtual void ResetOpenGL();
  virtual void FixUpMaterialData(VeskProgressClass* /*progress*/) {}
  virtual void StoreSaveTreatmentData() {}
  virtual void FixUpTreatmentData() {}
  virtual void StoreSaveMaterialData() {}
  virtual void ClearImages() {}
  virtual void FixUpImages() {}
  virtual void UpdateOnMaterialDataChanged(VeskProgressClass* progress);
  virtual void RenumberAndStoreScheduleSaveData();
  virtual void ClearAllLists();
  virtual void BuildOpenGL(IVeskOpenGL& /*gl*/, VeskSystemDataClass* /*settings*/) {}
  virtual TVeskVolumeF GetBoundingVolumeForSelected(IVeskOpenGL& gl, VeskSystemDataClass* settings);
  virtual void CalculateMember(QObject* owner, VeskMemberClass* member, bool full, bool showErrors,
                               VeskSystemDataClass* settings, VeskProgressClass* progress);
  // Every mark in order of their links; one that cannot be designed keeps
  // its reason (notDesignedReason) and the run goes on. False when a mark was
  // not designed or the user stopped the run; the last mark not designed is
  // made current.
  virtual bool CalculateAllMembers(bool full, bool validate, bool showErrors, VeskSystemDataClass* settings,
                                   VeskProgressWindow* progressForm);
  // "mark: reason" of each mark whose last calculation could not design it.
  QStringList NotDesignedMarks() const;
  // A designed member was set to be calculated: whatever the module designed
  // from the marks (their reactions, axial forces or moments, and the
  // marks designed from those) is to be designed again, at once. The
  // beam/column model answers; a mark held or set to be designed again
  // already took what it read with it.
  virtual void UnsetDesignsTakenFrom(const QStringList& /*marks*/) {}
  // The marks of another module's model whose designs were unset (Source,
  // the beam/column model): a module that designs from them (a footing
  // from a reaction, a joint from a member) sets those members to be
  // calculated, at once.
  virtual void UnsetDesignsTakenFromModule(const VeskCommonBaseModelClass& /*source*/, const QStringList& /*marks*/) {}
  void MemberDesignUnset(const VeskMemberClass& member);
  // After a library editor closed (a library value may have changed, an
  // item may have been freed): the members link their library items again
  // by name, and a design made on values the libraries no longer hold is
  // set to be calculated. The connection model answers.
  virtual void UnsetDesignsOnChangedLibraryValues() {}
  // While it lives, the marks whose designs are unset wait and are taken
  // together at its end (Defer, one search over many changes), or stand for
  // the same design made again and unset nothing (Ignore: a print or a
  // viewer designing a mark afresh on what it read).
  class DesignUnsetHold {
   public:
    enum Mode { Defer, Ignore };
    DesignUnsetHold(VeskCommonBaseModelClass* model, Mode mode);
    ~DesignUnsetHold();
    DesignUnsetHold(const DesignUnsetHold&) = delete;
    DesignUnsetHold& operator=(const DesignUnsetHold&) = delete;

   private:
    VeskCommonBaseModelClass* p_Model;
    Mode p_Mode;
  };
  virtual void FixUpAfterLoading(const QString& /*databaseFolder*/, VeskProgressClass* /*progress*/,
                                 bool /*autoSave*/, VeskSystemDataClass* /*settings*/) {}
  virtual void LoadModelCollection(VeskObjectClass* /*parent*/, const QString& /*databaseFolder*/,
                                   VeskProgressClass* /*progress*/, MaterialCodeTypeSet /*code*/) {}
  virtual void RefreshCommonDataCollection(VeskSystemDataClass* /*settings*/) {}
  // Work a closed module window leaves to another module: the bracing model
  // refreshes the beam/column members linked to its spans, the beam/column
  // model rebuilds its member loads from the load model.
  virtual void RefreshCompMembers() {}
  virtual void UpdateMemberUDLoads(VeskCommonBaseModelClass* /*loadModel*/, VeskSystemDataClass* /*settings*/) {}
  virtual VeskMemberClass* CreateAndAddMember(bool /*deleted*/) { return nullptr; }
  virtual void RemoveMember(VeskMemberClass* member, bool withAlternatives);
  virtual void DeleteMember(VeskMemberClass* member, bool withAlternatives);
  virtual bool SortMemberList(int sortingIndex);
  virtual void SetMembersCurrentPrintToComps(ReportTypeSet reportType, bool state, TDateTime checkDate,
                                             bool criticalOnly);
  virtual void SetMembersCurrentPrintToCompsRev(ReportTypeSet reportType, bool state, bool criticalOnly);
  virtual void UpdateCurrentPrintingProperties();
  virtual void SetMembersForRevisions(bool state, bool criticalOnly, TDateTime checkDate);

  // ---- names ----
  void SetModelName(const QString& value) { modelBaseData.ModelName.Assign(value); }
  QString GetModelName() const { return modelBaseData.ModelName.ToString(); }

  // ---- members ----
  const VeskMemberListClass& memberList() const { return p_MemberList; }
  const VeskMemberListClass& deletedMemberList() const { return p_DeletedMemberList; }
  VeskMemberClass* GetMember(int i) const { return p_MemberList.GetItem(i); }
  VeskMemberClass* GetDeletedMember(int i) const { return p_DeletedMemberList.GetItem(i); }
  int numberOfMembers() const { return p_MemberList.count(); }
  int numberOfDeletedMembers() const { return p_DeletedMemberList.count(); }
  VeskMemberClass* GetFirstUndeletedMember() const { return numberOfMembers() > 0 ? GetMember(1) : nullptr; }
  // Appends a member made by the module, numbered with the new count.
  VeskMemberClass* AddMember(std::unique_ptr<VeskMemberClass> member);
  VeskMemberClass* GetMemberByMarkName(const QString& mark) const;
  VeskMemberClass* GetDeletedMemberByMarkName(const QString& mark) const;
  bool MemberMarkNameAlreadyExists(const QString& mark, const VeskMemberClass* skip, bool& isDeleted) const;
  std::int32_t GetNextInputIndex() const;
  VeskMemberClass* GetLastEditedMember() const;
  int numberOfSelectedMembers() const;
  int numberOfSelectedDeletedMembers() const;
  int GetNumberOfMembersWithStatus(MemberStatusTypeSet status) const;
  int GetNumberOfDelSourceMembersWithStatus(MemberStatusTypeSet status) const;
  void SetNormalStatusType();
  int numberOfSourceMembers() const;
  bool isModified() const;
  void RecoverDeletedMember(VeskMemberClass* member, bool withAlternatives);
  void ClearAllMembers();

  VeskMemberClass* currentMember() const override { return p_CurrentMember; }
  void setCurrentMember(VeskMemberClass* member);
  // A calculation the user did not ask of the marks it runs (the screen's
  // own refresh, another module's, a print): while one is held, a mark that
  // fails its checks does not become the current one, so the screen, its
  // heading, panels and drawing stay on the mark the user chose.
  class CurrentMemberHold {
   public:
    explicit CurrentMemberHold(VeskCommonBaseModelClass* model) : p_Model(model) {
      if (p_Model) ++p_Model->p_CurrentMemberHolds;
    }
    ~CurrentMemberHold() {
      if (p_Model) --p_Model->p_CurrentMemberHolds;
    }
    CurrentMemberHold(const CurrentMemberHold&) = delete;
    CurrentMemberHold& operator=(const CurrentMemberHold&) = delete;

   private:
    VeskCommonBaseModelClass* p_Model;
  };
  // A mark whose checks failed becomes the current one (and the last one
  // with `last`), so the editors show it; nothing changes while held.
  void MakeFailedMemberCurrent(VeskMemberClass* member, bool last);
  VeskMemberClass* lastMember() const { return p_LastMember; }
  void setLastMember(VeskMemberClass* member) { p_LastMember = member; }
  VeskMemberClass* previousMember() const { return p_PreviousMember; }
  void setPreviousMember(VeskMemberClass* member) { p_PreviousMember = member; }
  VeskMemberClass* copyFromMember() const { return p_CopyFromMember; }
  void setCopyFromMember(VeskMemberClass* member) { p_CopyFromMember = member; }
  bool canCopyFrom() const { return p_CopyFromMember != nullptr; }
  QString currentMemberName() const { return modelBaseData.CurrentMemberName.ToString(); }
  void setCurrentMemberName(const QString& v) { VeskStoreText(modelBaseData.CurrentMemberName, v); }
  QString topMarkName() const { return modelBaseData.TopMarkName.ToString(); }
  void setTopMarkName(const QString& v) { VeskStoreText(modelBaseData.TopMarkName, v); }
  QString lastMarkName() const { return modelBaseData.LastMarkName.ToString(); }
  void setLastMarkName(const QString& v) { VeskStoreText(modelBaseData.LastMarkName, v); }
  bool printCriticalOnly() const { return modelBaseData.PrintCriticalOnly; }
  void setPrintCriticalOnly(bool value);
  std::int32_t lastSortingIndex() const { return modelBaseData.LastSortingIndex; }

  // The settings the model was made or read with; its members' diagrams
  // and other work done without settings at hand take them.
  VeskSystemDataClass* veskSystemData() const { return p_VeskSystemData; }
  void setVeskSystemData(VeskSystemDataClass* settings) { p_VeskSystemData = settings; }
  VeskCommonDataCollectionClass* commonDataCollection() const { return p_CommonDataCollection.get(); }
  void setCommonDataCollection(std::unique_ptr<VeskCommonDataCollectionClass> collection);
  // Takes the library out (a snapshot of the plan alone leaves it aside).
  std::unique_ptr<VeskCommonDataCollectionClass> takeCommonDataCollection();
  VeskCommonModelCollectionClass* commonModelCollection() const { return p_CommonModelCollection.get(); }
  void setCommonModelCollection(std::unique_ptr<VeskCommonModelCollectionClass> collection);
  VeskCommonModelSystemDataClass* modelSystemData() const { return p_ModelSystemData.get(); }
  void setModelSystemData(std::unique_ptr<VeskCommonModelSystemDataClass> settings);
  VeskObjectClass* materialCollection() const;

  void ClearSelected() override;
  void SetToRedraw() override;
  void FixUpRevision();
  void UpdateDefaultDataTemp(VeskSystemDataClass* settings);
  void UpdateTreatmentList();
  void SaveCommonDataCollection(const QString& databaseFolder, VeskProgressClass* progress);
  void UpdateCommonCollections(VeskObjectClass* parent, const QString& sourceDatabaseFolder,
                               VeskSystemDataClass* settings, VeskProgressClass* progress);
  // Writes the model to File followed by the module's extension; nothing
  // for a module without one.
  void SaveToFile(const QString& fileName, VeskProgressClass* progress) override;
  // A model that opened empty because its file could not be read (a newer
  // version, say) never writes over that file: the marks in it would be lost.
  // A save refused for it is not told here (an automatic save would tell it
  // at every turn) but marked, for the job's save to tell and offer Save As.
  void KeepUnreadFile(const QString& file) { p_UnreadFile = file; }
  // That file as the job's opening named it; empty when there is none.
  const QString& unreadFile() const { return p_UnreadFile; }
  // The job saved under another name or folder: its files are its own, and
  // the unread one stays where it was.
  void ForgetUnreadFile() {
    p_UnreadFile.clear();
    p_SaveRefused = false;
  }
  // Whether a save left this model's changes unwritten since the mark was
  // last cleared.
  bool saveRefused() const { return p_SaveRefused; }
  void ClearSaveRefused() { p_SaveRefused = false; }

  // ---- alternatives ----
  QString GetNextAlternativeMemberMarkName(const QString& primaryMark, MemberTypeSet kind) const;
  void UpdateAlternativeIndexes(VeskMemberClass* member);
  void UpdateAlternativeIndexesV23();
  void RefreshAlternativeMembersMarkNames(VeskMemberClass* member);
  void RenameAlternativeMembers(VeskMemberClass* primary, const QString& oldMark);
  void MakePrimaryMember(VeskMemberClass* alternative);
  int NumberOfAlternativeMembers(const VeskMemberClass* primary, bool inDeletedList) const;
  int NumberOfAlternativeMembersToPrint(const VeskMemberClass* primary) const;
  int NumberOfMembersByType(MemberTypeSet kind, const VeskMemberClass* primary) const;
  VeskMemberClass* GetFirstMembersByType(MemberTypeSet kind, const VeskMemberClass* primary) const;
  VeskMemberClass* GetFirstAlternativeMember(const VeskMemberClass* primary) const;

  // ---- calculation and print selection ----
  void SetToRecalculate();
  void SetMembersCurrentPrintToSched(ReportTypeSet reportType, bool state, TDateTime checkDate);
  void SetMembersCurrentPrintToSchedRev(ReportTypeSet reportType, bool state);
  void SetMembersForRevision(bool state, const VeskRevisionClass* revision);
  int NumberOfMembersPrintToSched() const;
  int NumberOfMembersCurrentPrintToSched() const;
  int NumberOfMembersCurrentPrintToComps() const;
  int NumberOfSourceMembersPrintToComps() const;
  int NumberOfSourceMembersPrintToSched() const;
  bool hasMemberPrintToSched() const;

  // ---- schedules ----
  const VeskMemberScheduleListClass& scheduleList() const { return p_ScheduleList; }
  VeskMemberScheduleClass* CreateAndAddMemberSchedule();
  VeskMemberScheduleClass* GetMemberSchedule(int i) const { return p_ScheduleList.GetItem(i); }
  int numberOfMemberSchedules() const { return p_ScheduleList.count(); }
  VeskMemberScheduleClass* memberAllSchedules() const;
  void RemoveMemberSchedule(VeskMemberScheduleClass* schedule);
  void MoveMemberSchedule(VeskMemberScheduleClass* schedule, bool up);
  QString GetNextMemberScheduleName(const QString& baseName) const;
  bool MemberScheduleNameAlreadyExists(const QString& name, const VeskMemberScheduleClass* skip) const;
  bool MemberScheduleFileNameAlreadyExists(const QString& fileName, const VeskMemberScheduleClass* skip) const;
  bool MemberScheduleIsUsed(const VeskMemberScheduleClass* schedule) const;
  int numberOfActiveMemberSchedules() const;
  bool MemberBelongsToSchedule(const VeskMemberClass* member, const VeskMemberScheduleClass* schedule,
                               VeskSystemDataClass* settings) const;
  VeskMemberScheduleClass* GetFirstUsedSchedule(VeskSystemDataClass* settings) const;
  VeskMemberScheduleClass* GetNextUsedSchedule(const VeskMemberScheduleClass* schedule,
                                               VeskSystemDataClass* settings) const;
  VeskMemberScheduleClass* GetPreviousUsedSchedule(const VeskMemberScheduleClass* schedule,
                                                   VeskSystemDataClass* settings) const;
  bool IsThereMemberInScheduleToPrint(const VeskMemberScheduleClass* schedule) const;
  void SetMemberSchedulePrintToReport(ReportTypeSet reportType, bool state);

  // ---- undo snapshots ----
  void DoBeforeUndoRedo();
  void DoAfterRestoreItUndoRedo();
  void SaveItUndoRedoMembers(VeskMemoryStream& stream);
  void RestoreItUndoRedoMembers(VeskMemoryStream& stream);
  void SaveItUndoRedoAddEraseMembers(VeskMemoryStream& stream);
  void RestoreItUndoRedoAddEraseMembers(VeskMemoryStream& stream) { RestoreAddedMembers(stream); }
  void SaveItUndoRedoEraseMember(VeskMemoryStream& stream, bool withAlternatives);
  void RestoreItUndoRedoEraseMember(VeskMemoryStream& stream) { RestoreAddedMembers(stream); }
  void SaveItUndoRedoCompMFMembers(VeskMemoryStream& stream);
  void RestoreItUndoRedoCompMFMembers(VeskMemoryStream& stream) { RestoreAddedMembers(stream); }
  void SaveItUndoRedoMemberRevision(VeskMemoryStream& stream);
  void RestoreItUndoRedoMemberRevision(VeskMemoryStream& stream);
  void SaveItUndoRedoMemberSchedule(VeskMemoryStream& stream);
  void RestoreItUndoRedoMemberSchedule(VeskMemoryStream& stream);
  void SaveItUndoRedoSchedules(VeskMemoryStream& stream);
  void RestoreItUndoRedoSchedules(VeskMemoryStream& stream);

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
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskCommonBaseModelSaveDataType modelBaseData;

 private:
  QString p_UnreadFile;
  bool p_SaveRefused = false;

 protected:
  // Sorts by order of entry without touching the last sorting index.
  void SortByInputIndex();
  void NumberSourceMembers();
  void SortMembersBySource();
  // Numbers and stores the links of every object of the model.
  void StoreAllSaveData();
  // Files a new member the module made: a deleted one in the deleted list,
  // another appended and made current; both get the next input index and
  // are stamped created and edited now.
  VeskMemberClass* AddNewMember(std::unique_ptr<VeskMemberClass> member, bool deleted);
  // Restores members of a stream next to the present ones.
  void RestoreAddedMembers(VeskMemoryStream& stream);
  void FinishMembersRestore();
  // Reads each object of Stream with the model as parent.
  void ReadStream(VeskMemoryStream& stream, const std::function<void(std::unique_ptr<VeskObjectClass>)>& take);
  // Clears every link of the model and of its members to Member.
  void ForgetMember(const VeskMemberClass* member);
  void RefreshFamily(VeskMemberClass* primary, bool rename);

  VeskMemberListClass p_MemberList;
  VeskMemberListClass p_DeletedMemberList;
  VeskMemberScheduleListClass p_ScheduleList;
  std::unique_ptr<VeskCommonDataCollectionClass> p_CommonDataCollection;
  std::unique_ptr<VeskCommonModelCollectionClass> p_CommonModelCollection;
  std::unique_ptr<VeskCommonModelSystemDataClass> p_ModelSystemData;
  VeskSystemDataClass* p_VeskSystemData = nullptr;
  VeskMemberClass* p_CurrentMember = nullptr;
  VeskMemberClass* p_LastMember = nullptr;
  VeskMemberClass* p_PreviousMember = nullptr;
  VeskMemberClass* p_CopyFromMember = nullptr;
  int p_CurrentMemberHolds = 0;
  int p_UnsetDeferred = 0, p_UnsetIgnored = 0;
  QStringList p_UnsetWaiting;
};

// Looks up library notes by exact name in the common library of Model.
std::function<QString(const QString&)> LibraryNoteLookup(const VeskCommonBaseModelClass* model);
