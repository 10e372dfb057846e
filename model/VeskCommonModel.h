#pragma once
// The class every module model derives from directly: the common base model
// with the module's own front pages, the report type they print under, and
// the hooks of the bolt and weld libraries.
#include "VeskCommonBaseModel.h"

// What a module model needs of its front pages; the front-page library
// implements it on its page collection (registered as
// "ZuviVeduvPageCollectionClass").
class IVeskPage {
 public:
  virtual ~IVeskPage() = default;
  virtual void setReportType(ReportTypeSet value) = 0;
  virtual void ClearImages() = 0;
  virtual void FixUpImages() = 0;
  virtual QString pageName() const = 0;
  // The files the page's pictures read, as their items name them.
  virtual QStringList PictureFiles() const = 0;
  // Each picture whose file is not at its path takes the file of its name in
  // the job's folder (MovedJobReadFile); the picture is read when the page
  // is next drawn.
  virtual void FindMovedPictureFiles(const QString& jobFolder) = 0;
  virtual void setPageName(const QString& value) = 0;
  // Everything of the page but its name and report type onto the target.
  virtual void PastePageTo(IVeskPage* target) = 0;
};

class IVeskPageCollection {
 public:
  virtual ~IVeskPageCollection() = default;
  virtual int numberOfPages() const = 0;
  virtual IVeskPage* GetPage(int i) const = 0;  // 1-based
  // Whether another page than except has the name, ignoring case.
  virtual bool PageNameAlreadyExists(const QString& name, const IVeskPage* except) const = 0;
  virtual IVeskPage* CreateAndAddPage() = 0;
  virtual void RemovePage(IVeskPage* page) = 0;
};

#pragma pack(push, 4)
struct VeskCommonModelSaveDataType {
  std::int32_t recordSize = 0;
};
#pragma pack(pop)

class VeskCommonModelClass : public VeskCommonBaseModelClass {
  VESK_CLASS(VeskCommonModelClass)
 public:
  explicit VeskCommonModelClass(VeskObjectClass* parent);
  ~VeskCommonModelClass() override;

  virtual ReportTypeSet GetReportType() const { return rt_None; }
  virtual void StoreSaveBoltData() {}
  virtual void StoreSaveWeldData() {}
  virtual void FixUpBoltData() {}
  virtual void FixUpWeldData() {}

  // The module's front pages; none while the front-page library is not
  // part of the program.
  VeskObjectClass* pageCollection() const { return p_PageCollection.get(); }
  VeskObjectClass* boltCollection() const;
  void UpdateOnBoltDataChanged();
  void UpdateOnWeldDataChanged();
  void ClearImages() override;
  void FixUpImages() override;
  // The files the module's own forms print (their pictures).
  QStringList JobReadFiles() const override;
  void FindMovedJobReadFiles(const QString& jobFolder) override;

  // The page collection's own undo preparation; the base model's
  // DoBeforeUndoRedo and DoAfterRestoreItUndoRedo stay as they are.
  void DoBeforeUndoRedoPages();
  void DoAfterRestoreItUndoRedoPages() {}

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskCommonModelSaveDataType commonModelData;

 private:
  IVeskPageCollection* pages() const { return dynamic_cast<IVeskPageCollection*>(p_PageCollection.get()); }
  std::unique_ptr<VeskObjectClass> p_PageCollection;
};
