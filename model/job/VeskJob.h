#pragma once
// The job: reference, briefs, status, dates and flags, and the six
// name-and-address records of client, consultants and site. While the job is
// open it also holds the client library of the database folder. Saved as
// "<job>.3VJB"; jobs of older generations have the ini file "<job>.VJB".
#include <memory>

#include "VeskBaseModel.h"
#include "VeskClientCollection.h"
#include "VeskClientData.h"
#include "VeskSystemData.h"  // VeskDateTimeField

class QImage;
class VeskProgressClass;

#define VESK_FIELDS_VeskJob(X)                                                        \
  X(str16, RefNo, {}, "RefNo", Always)                                                \
  X(VeskFixedText<500>, Brief, {}, "Brief", Always)                                   \
  X(VeskFixedText<500>, Brief2, {}, "Brief2", Always)                                 \
  X(str16, Status, {}, "Status", Always)                                              \
  X(VeskFixedText<30>, InvoiceNumber, {}, "InvoiceNumber", Always)                    \
  X(str40, ProjectType, {}, "ProjectType", Always)                                    \
  X(str255, PhotoPath, {}, "PhotoPath", Always)                                       \
  X(VeskDateTimeField, CreationDate, VeskDateTimeField(0.0), "CreationDate", Always)  \
  X(VeskDateTimeField, CompletionDate, VeskDateTimeField(0.0), "CompletionDate", Always) \
  X(VeskDateTimeField, DueDate, VeskDateTimeField(0.0), "DueDate", Always)            \
  X(VeskDateTimeField, DesignTime, VeskDateTimeField(0.0), "DesignTime", Always)      \
  X(bool, AddressAsClients, true, "AddressAsClients", Always)                         \
  X(bool, ZipJobFiles, true, "ZipJobFiles", Always)                                   \
  X(bool, UseAsTemplate, false, "UseAsTemplate", Always)                              \
  X(std::int32_t, UserPageCount, 0, "UserPageCount", Always)                          \
  X(bool, UseUserPageCount, false, "UseUserPageCount", Always)                        \
  X(VeskDateTimeField, SavedDateTime, VeskDateTimeField(0.0), "SavedDateTime", Always)
VESK_RECORD(VeskJobSaveDataType, VESK_FIELDS_VeskJob)

class VeskJobClass : public VeskBaseModelClass {
  VESK_CLASS(VeskJobClass)
 public:
  explicit VeskJobClass(VeskObjectClass* parent);
  ~VeskJobClass() override;

  static QString Extension() { return QStringLiteral(".3VJB"); }
  QString dataExtensionXML() const override { return Extension(); }

  QString refNo() const { return jobData.RefNo.ToString(); }
  void setRefNo(const QString& v) { SetText(jobData.RefNo, v); }
  QString brief() const { return jobData.Brief.ToString(); }
  void setBrief(const QString& v) { SetText(jobData.Brief, v); }
  QString brief2() const { return jobData.Brief2.ToString(); }
  void setBrief2(const QString& v) { SetText(jobData.Brief2, v); }
  QString status() const { return jobData.Status.ToString(); }
  void setStatus(const QString& v) { SetText(jobData.Status, v); }
  QString invoiceNumber() const { return jobData.InvoiceNumber.ToString(); }
  void setInvoiceNumber(const QString& v) { SetText(jobData.InvoiceNumber, v); }
  QString projectType() const { return jobData.ProjectType.ToString(); }
  void setProjectType(const QString& v) { SetText(jobData.ProjectType, v); }
  QString photoPath() const { return jobData.PhotoPath.ToString(); }
  void setPhotoPath(const QString& v) { SetText(jobData.PhotoPath, v); }

  TDateTime creationDate() const { return jobData.CreationDate.get(); }
  void setCreationDate(TDateTime v) { SetDate(jobData.CreationDate, v); }
  TDateTime completionDate() const { return jobData.CompletionDate.get(); }
  void setCompletionDate(TDateTime v) { SetDate(jobData.CompletionDate, v); }
  TDateTime dueDate() const { return jobData.DueDate.get(); }
  void setDueDate(TDateTime v) { SetDate(jobData.DueDate, v); }
  TDateTime designTime() const { return jobData.DesignTime.get(); }
  void setDesignTime(TDateTime v) { jobData.DesignTime.set(v); }
  TDateTime savedDateTime() const { return jobData.SavedDateTime.get(); }
  void setSavedDateTime(TDateTime v) { jobData.SavedDateTime.set(v); }

  bool addressAsClients() const { return jobData.AddressAsClients; }
  void setAddressAsClients(bool v) { SetFlag(jobData.AddressAsClients, v); }
  bool zipJobFiles() const { return jobData.ZipJobFiles; }
  void setZipJobFiles(bool v) { SetFlag(jobData.ZipJobFiles, v); }
  bool useAsTemplate() const { return jobData.UseAsTemplate; }
  void setUseAsTemplate(bool v) { SetFlag(jobData.UseAsTemplate, v); }
  std::int32_t userPageCount() const { return jobData.UserPageCount; }
  void setUserPageCount(std::int32_t v) { jobData.UserPageCount = v; }
  bool useUserPageCount() const { return jobData.UseUserPageCount; }
  void setUseUserPageCount(bool v) { jobData.UseUserPageCount = v; }

  VeskClientClass* client() const { return p_Client.get(); }
  VeskArchitectClass* architect() const { return p_Architect.get(); }
  VeskGeologistClass* geologist() const { return p_Geologist.get(); }
  VeskBuilderClass* builder() const { return p_Builder.get(); }
  VeskBuildingSurveyorClass* buildingSurveyor() const { return p_BuildingSurveyor.get(); }
  VeskJobDataClass* jobSite() const { return p_JobData.get(); }
  VeskClientCollectionClass* clientCollection() const { return p_ClientCollection.get(); }
  void setClientCollection(std::unique_ptr<VeskClientCollectionClass> collection);

  // The site's address: the client's when AddressAsClients, else the site's.
  QString address() const { return AddressRecord()->address(); }
  QString address2() const { return AddressRecord()->address2(); }
  QString suburb() const { return AddressRecord()->suburb(); }
  QString state() const { return AddressRecord()->state(); }
  QString postCode() const { return AddressRecord()->postCode(); }
  QString addressMap() const { return AddressRecord()->addressMap(); }
  // One line for titles: the name, " at " and the address parts that are
  // not blank, separated by ", ".
  QString jobStr() const;

  // Revisions that job files of older versions carried.
  int numberOfOldRevisions() const { return p_OldRevisions.count(); }
  VeskObjectClass* GetOldRevision(int i) const { return p_OldRevisions.GetItem(i); }
  // Copies the older revisions into the job model's revisions; nothing for
  // any other model.
  void UpdateDataVer50(VeskObjectClass* model);

  // The job's photo. Only a regular file is opened; a photo that cannot be
  // read is reported once for the job and that file, and the answer is false.
  bool LoadPhoto(QImage& image) const;

  // Writes FileName + ".3VJB".
  void SaveToFile(const QString& fileName, VeskProgressClass* progress) override;
  void SaveCommonCollections(const QString& dataBaseFolder, VeskProgressClass* progress);
  void UpdateCommonCollections(VeskObjectClass* parent, const QString& sourceDataBaseFolder,
                               VeskSystemDataClass& settings, VeskProgressClass* progress);

  // Fills the job from the older ini file; false when it holds no such file.
  bool ReadOldJobFile(const QString& fileName);

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskJobSaveDataType jobData;

 private:
  const VeskClientDataClass* AddressRecord() const;
  void SetDate(VeskDateTimeField& field, TDateTime v);
  void SetFlag(bool& field, bool v);
  void CreateRecords();

  std::unique_ptr<VeskClientClass> p_Client;
  std::unique_ptr<VeskArchitectClass> p_Architect;
  std::unique_ptr<VeskGeologistClass> p_Geologist;
  std::unique_ptr<VeskBuilderClass> p_Builder;
  std::unique_ptr<VeskBuildingSurveyorClass> p_BuildingSurveyor;
  std::unique_ptr<VeskJobDataClass> p_JobData;
  std::unique_ptr<VeskClientCollectionClass> p_ClientCollection;
  VeskObjectListClass p_OldRevisions;
  // The photo whose failure was told: each redraw would tell it again.
  mutable QString p_PhotoFailureTold;
};

// Reads "<job>.3VJB" from the job folder, else the older "<job>.VJB", else
// gives an empty job; then loads the client library (auto-save on). A job
// file that exists but cannot be read, is damaged or is too new is reported
// with its name and the failure passes on: no empty job stands in for it.
std::unique_ptr<VeskJobClass> LoadJobFile(const QString& dataBaseFolder, const QString& jobFolder,
                                          const QString& jobName, VeskSystemDataClass* settings,
                                          VeskProgressClass* progress);
// A new job with its data paths and the client library of the database folder.
std::unique_ptr<VeskJobClass> CreateVeskJob(VeskObjectClass* parent, VeskProgressClass* progress,
                                            const QString& jobName, const QString& jobFolder,
                                            const QString& dataBaseFolder);
