#pragma once
// The composite slab module's model of a job: every slab mark, kept in the
// job folder as "<job>.3BDK", with the module's common library and its
// member-model groups per material code.
#include "VeskCommonModel.h"
#include "VeskFieldTable.h"
#include "VeskMaterialTypes.h"  // DesignMethodTypeSet

class ZudoVevezoCommonDataCollectionClass;
class ZudoVevezoCommonModelCollectionClass;
class ZudoVevezoMemberClass;

#define VESK_FIELDS_ZudoVevezoModel(X) \
  X(DesignMethodTypeSet, MarkDesignMethod, dmt_PermissibleStress, "MarkDesignMethod", Always)
VESK_RECORD(ZudoVevezoModelSaveDataType, VESK_FIELDS_ZudoVevezoModel)

class ZudoVevezoModelClass : public VeskCommonModelClass {
  VESK_CLASS(ZudoVevezoModelClass)
 public:
  explicit ZudoVevezoModelClass(VeskObjectClass* parent);
  ~ZudoVevezoModelClass() override;

  DesignMethodTypeSet markDesignMethod() const { return slabModelData.MarkDesignMethod; }
  void setMarkDesignMethod(DesignMethodTypeSet value);
  ZudoVevezoCommonDataCollectionClass* commonDataCollection() const;
  ZudoVevezoCommonModelCollectionClass* commonModelCollection() const;
  ZudoVevezoMemberClass* GetMember(int i) const;

  QString dataExtensionXML() const override { return QStringLiteral(".3BDK"); }
  bool useMemberList() const override { return true; }
  QString GetCommonDataFileName() const override { return QStringLiteral("ZudoVevezoCommonData.3dta"); }
  ReportTypeSet GetReportType() const override { return rt_Didudi; }
  // "ALL SCHEDULES" and "SCHEDULE" when the model has none.
  void CreateDefaultSchedules(VeskSystemDataClass* settings) override;
  void LoadCommonCollections(VeskObjectClass* parent, const QString& databaseFolder, bool autoSave,
                             VeskSystemDataClass* settings, VeskProgressClass* progress) override;
  void LoadModelCollection(VeskObjectClass* parent, const QString& databaseFolder, VeskProgressClass* progress,
                           MaterialCodeTypeSet code) override;
  void FixUpAfterLoading(const QString& databaseFolder, VeskProgressClass* progress, bool autoSave,
                         VeskSystemDataClass* settings) override;
  // A new mark, appended, numbered, given the next input index, stamped
  // now and made the current member (a deleted one goes to the deleted list).
  VeskMemberClass* CreateAndAddMember(bool deleted) override;
  ZudoVevezoMemberClass* CreateAndAddSlabMember(bool deleted = false);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  ZudoVevezoModelSaveDataType slabModelData;
};
