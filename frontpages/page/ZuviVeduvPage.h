#pragma once
// A front page: one named sheet with its page data, how it prints with the
// job's reports, and the border drawn under it (the system border or a
// border page of the library).
#include <memory>

#include "VeskCommonModel.h"
#include "VeskObject.h"
#include "VeskReportTypes.h"
#include "VeskTextUtils.h"
#include "ZuviVeduvPageData.h"

class VeskJobClass;
class VeskSystemDataClass;
class ZuviVeduvPageBorderClass;
class ZuviVeduvPageCollectionClass;
class ZuviVeduvPageClass;
class ZuviVeduvPageVariableClass;

// What a page asks of the front model when it is prepared for printing.
class IZuviVeduvFrontPageSource {
 public:
  virtual ~IZuviVeduvFrontPageSource() = default;
  virtual ZuviVeduvPageCollectionClass* commonDataCollection() const = 0;
  virtual ZuviVeduvPageVariableClass* rootVariable() const = 0;
  virtual void UpdateRootVarPrintData(VeskSystemDataClass* settings, VeskJobClass* job) = 0;
  // The lists page tables read (codes, documents, notes), not owned.
  virtual QList<ZuviVeduvPageTableDataSourceClass*> dataSources() const = 0;
};

#pragma pack(push, 4)
struct ZuviVeduvPageSaveDataType {
  std::int32_t recordSize = 0;
  bool Include = false;
  bool CurrPrintToComps = false;
  bool PrintAsNewPage = false;
  bool PrintToNewPDF = false;
  bool PrintAsAssigned = false;
  bool PrintToComps = true;
  std::int32_t InputIndex = 0;
  TDateTime DateCreated = 0;
  TDateTime DateEdited = 0;
  ReportTypeSet ReportType = rt_STD;
  bool Locked = false;
  bool Expanded = true;
};
#pragma pack(pop)

class ZuviVeduvPageClass : public VeskObjectClass, public IVeskPage, public IZuviVeduvPageContext {
  VESK_CLASS(ZuviVeduvPageClass)
 public:
  explicit ZuviVeduvPageClass(VeskObjectClass* parent);
  ~ZuviVeduvPageClass() override;

  ZuviVeduvPageDataClass* pageData() const { return p_PageData.get(); }
  ZuviVeduvPageBorderClass* pageBorder() const { return p_PageBorder.get(); }
  ZuviVeduvPageClass* borderPage() const { return p_BorderPage; }

  // Reads the page from an old page-layout file; a missing file gives an
  // empty page and false, as does a file that cannot be read (with the
  // message); a layout of a newer version passes its exception on.
  bool LoadPageLayout(const QString& fileName);
  // Prepares the page for printing or preview; nothing here counts as a
  // change. A page prepared as another page's border gets no border page.
  void UpdateData(VeskSystemDataClass* settings, VeskJobClass* job, IZuviVeduvFrontPageSource* model,
                  bool asBorder = false);
  void UpdateBorderPageData(VeskSystemDataClass* settings, VeskJobClass* job, IZuviVeduvFrontPageSource* model);
  // Draws the border over the items, on a context already in page points
  // from the margin corner.
  void DrawPageBorder(ZuviVeduvDeviceContextClass& dc);
  // The items of one sheet (from 0) and then the border, as printed.
  void PrintTo(ZuviVeduvDeviceContextClass& dc, int sheet = 0);

  bool include() const { return pageSaveData.Include; }
  void setInclude(bool v) { pageSaveData.Include = v; }
  int inputIndex() const { return pageSaveData.InputIndex; }
  void setInputIndex(int v) { pageSaveData.InputIndex = v; }
  bool expanded() const { return pageSaveData.Expanded; }
  void setExpanded(bool v) { pageSaveData.Expanded = v; }
  bool currPrintToComps() const { return pageSaveData.CurrPrintToComps; }
  void setCurrPrintToComps(bool v);
  bool printAsNewPage() const { return pageSaveData.PrintAsNewPage; }
  void setPrintAsNewPage(bool v) { SetFlag(pageSaveData.PrintAsNewPage, v); }
  bool printToNewPDF() const { return pageSaveData.PrintToNewPDF; }
  void setPrintToNewPDF(bool v) { SetFlag(pageSaveData.PrintToNewPDF, v); }
  bool printAsAssigned() const { return pageSaveData.PrintAsAssigned; }
  void setPrintAsAssigned(bool v) { SetFlag(pageSaveData.PrintAsAssigned, v); }
  bool printToComps() const { return pageSaveData.PrintToComps; }
  void setPrintToComps(bool v) { SetFlag(pageSaveData.PrintToComps, v); }
  bool locked() const { return pageSaveData.Locked; }
  void setLocked(bool v) { SetFlag(pageSaveData.Locked, v); }
  TDateTime dateCreated() const { return pageSaveData.DateCreated; }
  void setDateCreated(TDateTime v);
  TDateTime dateEdited() const { return pageSaveData.DateEdited; }
  void setDateEdited(TDateTime v);
  ReportTypeSet reportType() const { return pageSaveData.ReportType; }
  bool importFlag() const { return p_Import; }
  void setImportFlag(bool v) { p_Import = v; }

  ZuviVeduvPageVariableClass* rootVariable() const override { return p_RootVariable; }
  void setRootVariable(ZuviVeduvPageVariableClass* v) { p_RootVariable = v; }
  bool showFieldNames() const override { return p_PageData->showFieldNames(); }
  ZuviVeduvPageTableDataSourceClass* GetReportSource(const QString& name) const override {
    return p_PageData->GetReportSource(name);
  }

  // IVeskPage
  void setReportType(ReportTypeSet value) override { pageSaveData.ReportType = value; }
  void ClearImages() override { p_PageData->ClearImages(); }
  void FixUpImages() override { p_PageData->FixUpImages(); }
  QString pageName() const override { return name(); }
  QStringList PictureFiles() const override;
  void FindMovedPictureFiles(const QString& jobFolder) override;
  void setPageName(const QString& value) override { setName(value); }
  void PastePageTo(IVeskPage* target) override;

  void CreateObjects() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SetModified() override;

  ZuviVeduvPageSaveDataType pageSaveData;

 private:
  void SetFlag(bool& field, bool value);
  ZuviVeduvPageCollectionClass* collection() const;

  std::unique_ptr<ZuviVeduvPageDataClass> p_PageData;
  std::unique_ptr<ZuviVeduvPageBorderClass> p_PageBorder;
  ZuviVeduvPageClass* p_BorderPage = nullptr;
  ZuviVeduvPageVariableClass* p_RootVariable = nullptr;
  bool p_Import = false;
};
