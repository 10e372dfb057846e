#pragma once
// An ordered, named set of front pages: the front-page library is one, and
// every module model keeps its own extra forms in one.
#include "VeskCommonDataCollection.h"
#include "VeskCommonModel.h"
#include "VeskObjectList.h"
#include "ZuviVeduvPage.h"

#pragma pack(push, 4)
struct ZuviVeduvPageCollectionSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t currentPageIndex = 0;  // 1-based, 0 for none
};
#pragma pack(pop)

class ZuviVeduvPageCollectionClass : public VeskCommonDataCollectionClass, public IVeskPageCollection {
  VESK_CLASS(ZuviVeduvPageCollectionClass)
 public:
  // Border pages match a paper size strictly within this many millimetres.
  static constexpr int BorderTolerance = 5;

  explicit ZuviVeduvPageCollectionClass(VeskObjectClass* parent);
  ~ZuviVeduvPageCollectionClass() override;

  // IVeskPageCollection
  int numberOfPages() const override { return p_Pages.count(); }
  ZuviVeduvPageClass* GetPage(int i) const override { return p_Pages.GetItem(i); }
  bool PageNameAlreadyExists(const QString& name, const IVeskPage* except) const override;
  ZuviVeduvPageClass* CreateAndAddPage() override;
  void RemovePage(IVeskPage* page) override;

  ZuviVeduvPageClass* GetPageByName(const QString& name) const;
  // The first page applied as border of the orientation whose paper (in
  // whole millimetres, portrait sense) lies strictly within the tolerance.
  ZuviVeduvPageClass* GetPageBySize(int height, int width, bool portrait, const ZuviVeduvPageClass* skip,
                                    int tolerance) const;
  bool HasBorderPage(bool portrait) const;
  bool hasPortraitBorder() const { return HasBorderPage(true); }
  bool hasLandscapeBorder() const { return HasBorderPage(false); }
  int numberOfPagesToPrint() const { return p_PagesToPrint.count(); }
  ZuviVeduvPageClass* GetPageToPrint(int i) const { return p_PagesToPrint.GetItem(i); }
  int numberOfPagesToImport() const;
  void UpdatePagesToPrintList();
  void SelectAllPagesToPrint(bool state);
  void SortPagesByName();
  void SortPages(int index);
  ZuviVeduvPageClass* currentPage() const { return p_CurrentPage; }
  void setCurrentPage(ZuviVeduvPageClass* page) { p_CurrentPage = page; }

  void CreateLists() override;
  void ClearLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void StoreSaveData() override;
  void FixUpImages() override;
  void ResetImportFlag() override;
  void SetModelGroupDefaults() override {}

  ZuviVeduvPageCollectionSaveDataType collectionData;

 private:
  VeskOwningList<ZuviVeduvPageClass> p_Pages;
  VeskReferenceList<ZuviVeduvPageClass> p_PagesToPrint;
  ZuviVeduvPageClass* p_CurrentPage = nullptr;
};
