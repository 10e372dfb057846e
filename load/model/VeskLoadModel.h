#pragma once
// The load marks of a job: the load module's model with its dead-load
// library and the default member models of the job's country. Its file is
// the job name with ".3NLD" in the job's folder. The beam/column model
// reads it as an IVeskLoadModel.
#include "VeskCommonModel.h"
#include "VeskCompLoadModelInterface.h"

class VeskLoadCommonDataCollectionClass;
class VeskLoadCommonModelCollectionClass;
class VeskLoadMemberClass;

class VeskLoadModelClass : public VeskCommonModelClass, public IVeskLoadModel {
  VESK_CLASS(VeskLoadModelClass)
 public:
  explicit VeskLoadModelClass(VeskObjectClass* parent);

  QString dataExtensionXML() const override { return QStringLiteral(".3NLD"); }
  bool useMemberList() const override { return true; }
  QString GetCommonDataFileName() const override { return QStringLiteral("VeskLoadCommonData.3dta"); }
  ReportTypeSet GetReportType() const override { return rt_Load; }

  VeskLoadMemberClass* GetLoadMemberAt(int i) const;
  VeskLoadCommonDataCollectionClass* loadCommonData() const;
  VeskLoadCommonModelCollectionClass* loadCommonModels() const;
  // A new mark, appended, numbered, stamped and made the current one; the
  // flag is not used.
  VeskMemberClass* CreateAndAddMember(bool deleted) override;
  VeskLoadMemberClass* CreateAndAddLoadMember();
  // The marks whose dead-load sum cannot be made (a pitch of 90 degrees
  // read from a file), in model order.
  QStringList MarksWithInvalidSums() const;

  // ---- what the beam/column model reads ----
  int numberOfLoadMembers() const override { return numberOfMembers(); }
  // None for a mark whose dead-load sum cannot be made: it is left out.
  const IVeskLoadMember* GetLoadMember(int i) const override;

  void LoadCommonCollections(VeskObjectClass* parent, const QString& databaseFolder, bool autoSave,
                             VeskSystemDataClass* settings, VeskProgressClass* progress) override;
  void LoadModelCollection(VeskObjectClass* parent, const QString& databaseFolder, VeskProgressClass* progress,
                           MaterialCodeTypeSet code) override;
  void FixUpAfterLoading(const QString& databaseFolder, VeskProgressClass* progress, bool autoSave,
                         VeskSystemDataClass* settings) override;
};
