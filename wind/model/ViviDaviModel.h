#pragma once
// The wind marks of a job: the wind module's model, its settings and its two
// libraries of the database folder (the common library and the default
// member models of the job's country). Its file is the job name with
// ".3WND" in the job's folder.
#include "VeskCommonModel.h"

class ViviDaviMemberClass;
class ViviDaviModelSystemDataClass;

class ViviDaviModelClass : public VeskCommonModelClass {
  VESK_CLASS(ViviDaviModelClass)
 public:
  explicit ViviDaviModelClass(VeskObjectClass* parent);

  QString dataExtensionXML() const override { return QStringLiteral(".3WND"); }
  bool useMemberList() const override { return true; }
  QString GetCommonDataFileName() const override { return QStringLiteral("ViviDaviCommonData.3dta"); }
  ReportTypeSet GetReportType() const override { return rt_Wind; }

  ViviDaviModelSystemDataClass* windModelSystemData() const;
  ViviDaviMemberClass* GetWindMember(int i) const;
  // A new mark (its region from the model's settings), appended, numbered,
  // stamped and made the current one; the flag is not used.
  VeskMemberClass* CreateAndAddMember(bool deleted) override;

  void LoadCommonCollections(VeskObjectClass* parent, const QString& databaseFolder, bool autoSave,
                             VeskSystemDataClass* settings, VeskProgressClass* progress) override;
  void LoadModelCollection(VeskObjectClass* parent, const QString& databaseFolder, VeskProgressClass* progress,
                           MaterialCodeTypeSet code) override;
  // Completes a loaded model; files of metres (before 3037) have their
  // lengths made millimetres, the marks in the deleted list too.
  void FixUpAfterLoading(const QString& databaseFolder, VeskProgressClass* progress, bool autoSave,
                         VeskSystemDataClass* settings) override;
  void UpdateLengthsToMillimetres();
  // Files before 3039 drew wall B where D is now: the ends of every mark
  // (deleted ones too) change places.
  void MirrorEndWalls();
};
