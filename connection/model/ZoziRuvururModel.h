#pragma once
// The connection marks of a job: the connection module's model, kept as
// "<job>.3CON" in the job's folder, with its settings and its two libraries
// of the database folder (the common library and the default member models
// of the job's country).
#include "VeskCommonModel.h"
#include "ZoziRuvururJoint.h"

class IVeskCompReadModel;

class ZoziRuvururMemberClass;
class ZoziRuvururSystemDataClass;
class ZoziRuvururModelSystemDataClass;

class ZoziRuvururModelClass : public VeskCommonModelClass {
  VESK_CLASS(ZoziRuvururModelClass)
 public:
  explicit ZoziRuvururModelClass(VeskObjectClass* parent);
  ~ZoziRuvururModelClass() override;

  ZoziRuvururModelSystemDataClass* connectModelSystemData() const;
  // 1-based; none outside.
  ZoziRuvururMemberClass* GetMember(int i) const;
  int numberOfConnectMembers() const;

  QString dataExtensionXML() const override { return QStringLiteral(".3CON"); }
  bool useMemberList() const override { return true; }
  QString GetCommonDataFileName() const override { return QStringLiteral("ZoziRuvururCommonData.3dta"); }
  ReportTypeSet GetReportType() const override { return rt_Connect; }
  // A member's own column steel, or joint data of the kinds the missing-data
  // forms repair, names what a library lacks.
  bool hasMissingData() const override;

  // ---- library data, over the members in list order ----
  bool hasMissingMaterialData() const;
  bool HasMissingJointData(JointElementTypeSet kind) const;
  void FixUpMissingData();
  void FixUpMissingMaterialData(MDSTypeSet kind);
  void ReplaceMemberMaterialData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                 const ReplaceMaterialDataRecord& options);
  void ReplaceJointMaterialData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                const ReplaceMaterialDataRecord& options, JointElementTypeSet kind);
  void ReplaceJointBoltData(const BoltDataSetClass* set, const BoltDataSetClass* newSet,
                            const ReplaceBoltDataRecord& options, JointElementTypeSet kind);
  void ReplaceWeldData(const WeldDataSetClass* set, const WeldDataSetClass* newSet, bool replaceWeld,
                       JointElementTypeSet kind);
  void UpdateMissingMemberMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                       const MaterialDataSetClass& newSet);
  void UpdateMissingJointMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                      const MaterialDataSetClass& newSet, JointElementTypeSet kind);
  void UpdateMissingJointBoltData(const BoltDataSetClass* currentSet, const BoltDataSetClass* missingSet,
                                  const BoltDataSetClass* newSet, JointElementTypeSet kind);
  void UpdateMissingWeldData(const WeldDataSetClass* currentSet, const WeldDataSetClass* missingSet,
                             const WeldDataSetClass* newSet, JointElementTypeSet kind);
  void SetMembersToValidateMaterial();
  // The links refresh their sections and reactions from the beam/column
  // model; the model is not marked modified by it, and a member whose last
  // design read otherwise is set to be calculated.
  void UpdateMaterialData(const IVeskCompReadModel* compModel);
  // What every joint derives and its file does not hold (bolt edge
  // distances, haunch slopes, a single doubler plate) worked out again from
  // its entries and sections, as its checks work it out, for its drawing to
  // read before anything designs it. What the file holds stays as read (the
  // plate depths too), and the model is not marked modified.
  void DeriveJointGeometry(const ZoziRuvururSystemDataClass* settings);
  void FixUpMaterialData(VeskProgressClass* progress) override;
  void StoreSaveMaterialData() override;
  void StoreSaveBoltData() override;
  void StoreSaveWeldData() override;
  void FixUpBoltData() override;
  void FixUpWeldData() override;

  void LoadCommonCollections(VeskObjectClass* parent, const QString& databaseFolder, bool autoSave,
                             VeskSystemDataClass* settings, VeskProgressClass* progress) override;
  void LoadModelCollection(VeskObjectClass* parent, const QString& databaseFolder, VeskProgressClass* progress,
                           MaterialCodeTypeSet code) override;
  void FixUpAfterLoading(const QString& databaseFolder, VeskProgressClass* progress, bool autoSave,
                         VeskSystemDataClass* settings) override;
  // A new member, appended, numbered, given the next input index, stamped
  // now and made current.
  VeskMemberClass* CreateAndAddMember(bool deleted) override;
  // Every member's entries are checked before its design, whoever asks (a
  // print too): a joint Design refuses is never designed on another road.
  bool CalculateAllMembers(bool full, bool validate, bool showErrors, VeskSystemDataClass* settings,
                           VeskProgressWindow* form) override;
  // A member whose links read one of the beam/column marks is set to be
  // calculated.
  void UnsetDesignsTakenFromModule(const VeskCommonBaseModelClass& source, const QStringList& marks) override;
  // Every member's sections, bolts and welds linked again by name, then a
  // design made on values the libraries no longer hold set to be calculated.
  void UnsetDesignsOnChangedLibraryValues() override;
  void UpdateOnMaterialDataChanged(VeskProgressClass* progress) override;
};
