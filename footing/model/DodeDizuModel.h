#pragma once
// The footing marks of a job: the footing module's model with the job's soil
// list, kept as "<job>.3FOT" in the job's folder, and its two libraries of
// the database folder (the common library and the default member models of
// the job's country).
#include <memory>

#include "VeskCommonModel.h"
#include "VeskFieldTable.h"
#include "VeskMaterialTypes.h"  // DesignMethodTypeSet

class DodeDizuCommonDataCollectionClass;
class DodeDizuCommonModelCollectionClass;
class DodeDizuMemberClass;
class DodeDizuSoilClass;
class DodeDizuSoilStrataDataClass;
struct VeskModuleLibraryNames;

#define VESK_FIELDS_DodeDizuModel(X) \
  X(DesignMethodTypeSet, MarkDesignMethod, dmt_PermissibleStress, "MarkDesignMethod", IfChanged)
VESK_RECORD(DodeDizuModelSaveDataType, VESK_FIELDS_DodeDizuModel)

// The footing module's library files and reader, for the shared library
// routines.
const VeskModuleLibraryNames& FootModuleLibraryNames();

class VeskCompModelClass;
class DodeDizuModelClass : public VeskCommonModelClass {
  VESK_CLASS(DodeDizuModelClass)
 public:
  explicit DodeDizuModelClass(VeskObjectClass* parent);
  ~DodeDizuModelClass() override;

  DodeDizuSoilStrataDataClass* soilStrataData() const { return p_SoilStrataData.get(); }
  DesignMethodTypeSet markDesignMethod() const { return footModelData.MarkDesignMethod; }
  void setMarkDesignMethod(DesignMethodTypeSet value);
  // m^3 over the member list (deleted footings not counted).
  double volumeOfConcrete() const;
  DodeDizuCommonDataCollectionClass* commonDataCollection() const;
  DodeDizuCommonModelCollectionClass* commonModelCollection() const;
  DodeDizuMemberClass* GetFootMember(int i) const;

  QString dataExtensionXML() const override { return QStringLiteral(".3FOT"); }
  bool useMemberList() const override { return true; }
  QString GetCommonDataFileName() const override { return QStringLiteral("DodeDizuCommonData.3dta"); }
  ReportTypeSet GetReportType() const override { return rt_Foot; }
  // Each footing's picture or drawing file and its mark's picture, besides
  // the forms' pictures.
  QStringList JobReadFiles() const override;
  void FindMovedJobReadFiles(const QString& jobFolder) override;

  // A new model: the base set-up, then the default soils.
  void CreateVeskModel(VeskObjectClass* parent, VeskSystemDataClass* settings, VeskProgressClass* progress,
                       const QString& fileName, const QString& dataFolder, const QString& databaseFolder) override;
  // "ALL SCHEDULES" and "SCHEDULE" (with the footing schedule's view) when
  // the model has none.
  void CreateDefaultSchedules(VeskSystemDataClass* settings) override;
  void LoadCommonCollections(VeskObjectClass* parent, const QString& databaseFolder, bool autoSave,
                             VeskSystemDataClass* settings, VeskProgressClass* progress) override;
  void LoadModelCollection(VeskObjectClass* parent, const QString& databaseFolder, VeskProgressClass* progress,
                           MaterialCodeTypeSet code) override;
  void FixUpAfterLoading(const QString& databaseFolder, VeskProgressClass* progress, bool autoSave,
                         VeskSystemDataClass* settings) override;
  // A new footing on the first soil, appended, numbered, given the next
  // input index, stamped now and made current; the flag is not used.
  VeskMemberClass* CreateAndAddMember(bool deleted) override;
  void SetMembersCurrentPrintToComps(ReportTypeSet reportType, bool state, TDateTime checkDate,
                                     bool criticalOnly) override;

  void FixUpFootSoil();
  // Every footing's actions re-read from the beam/column members, in list
  // order, without marking the model changed.
  void UpdateReactionData(const VeskCompModelClass* compModel);
  // A footing designed on a reaction of one of the beam/column marks is set
  // to be calculated.
  void UnsetDesignsTakenFromModule(const VeskCommonBaseModelClass& source, const QStringList& marks) override;
  bool FootSoilUsed(const DodeDizuSoilClass* soil) const;
  void ResetScheduleDrawingProperties();
  // dst_Picture 0, dst_Description 1: the first footing of the schedule (or
  // of any, for "ALL SCHEDULES") on that page whose rectangle holds the point.
  DodeDizuMemberClass* MemberAtDrawingLocation(double x, double y, const VeskMemberScheduleClass* schedule,
                                               int searchType, int pageIndex) const;

  void CreateLists() override;
  void RenumberComponents() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  DodeDizuModelSaveDataType footModelData;

 private:
  std::unique_ptr<DodeDizuSoilStrataDataClass> p_SoilStrataData;
};
