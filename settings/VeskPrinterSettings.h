#pragma once
// The printers installed on the computer with the papers each driver offers,
// kept in the settings file so that reports and drawing planes can name a
// printer and a paper and know its size without asking the driver again.
#include <cstdint>

#include "VeskObject.h"

#pragma pack(push, 4)
struct VeskPaperSizeSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t PageWidth = 0;  // tenths of a millimetre, as the driver reports it
  std::int32_t PageHeight = 0;
};
struct VeskPrinterSaveDataType {
  std::int32_t recordSize = 0;
  bool IsConnected = true;
};
#pragma pack(pop)

class VeskPaperSizeClass : public VeskObjectClass {
  VESK_CLASS(VeskPaperSizeClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  std::int32_t pageWidth() const { return paperData.PageWidth; }
  void setPageWidth(std::int32_t value) { paperData.PageWidth = value; }
  std::int32_t pageHeight() const { return paperData.PageHeight; }
  void setPageHeight(std::int32_t value) { paperData.PageHeight = value; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskPaperSizeSaveDataType paperData;
};

class VeskPaperSizeListClass : public VeskOwningList<VeskPaperSizeClass> {};

// One printer, identified by its name; pasting one copies only name and colour.
class VeskPrinterClass : public VeskObjectClass {
  VESK_CLASS(VeskPrinterClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // Whether the printer answered when the list was last brought up to date.
  bool isConnected() const { return printerData.IsConnected; }
  void setIsConnected(bool value) { printerData.IsConnected = value; }

  VeskPaperSizeClass* CreateAndAddPaperSize();
  int numberOfPaperSizes() const { return p_PaperSizeList.count(); }
  VeskPaperSizeClass* GetPaperSize(int i) const { return p_PaperSizeList.GetItem(i); }
  // The first paper of that name ignoring case, or none.
  VeskPaperSizeClass* GetPaperSizeByName(const QString& name) const;

  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskPrinterSaveDataType printerData;

 private:
  VeskPaperSizeListClass p_PaperSizeList;
};

// The printers of the settings file, owned by the settings collection.
class VeskPrinterListClass : public VeskOwningList<VeskPrinterClass> {};
