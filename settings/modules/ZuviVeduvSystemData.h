#pragma once
// Settings of the front-page module: the grid a front page is laid out on,
// and the window settings of the standard forms, kept apart from the module
// window's own.
#include <cstdint>
#include <memory>

#include "VeskFieldTable.h"
#include "VeskSystemCommonData.h"
#include "VeskWindowState.h"

// Grid of a front page; row height and column width in millimetres.
#define VESK_FIELDS_ZuviVeduvSystemData(X)               \
  X(std::int32_t, RowCount, 3, "RowCount", Always)       \
  X(std::int32_t, ColumnCount, 3, "ColumnCount", Always) \
  X(std::int32_t, RowHeight, 5, "RowHeight", Always)     \
  X(std::int32_t, ColumnWidth, 30, "ColumnWidth", Always)
VESK_RECORD(ZuviVeduvSystemDataSaveDataType, VESK_FIELDS_ZuviVeduvSystemData)

class ZuviVeduvSystemDataClass : public VeskSystemCommonDataClass {
  VESK_CLASS(ZuviVeduvSystemDataClass)
 public:
  explicit ZuviVeduvSystemDataClass(VeskObjectClass* parent);

  HotKeyTypes hotKeySet() const override { return HotKeyTypes::All(); }

  // Order of the list of standard forms and the front-page editor's window.
  VeskApplicationSettingsSTDClass* applicationSettingsSTD() const { return p_ApplicationSettingsSTD.get(); }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  // Claims the standard forms' settings before the base, which would
  // otherwise take them as the module window's.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Read and written directly.
  ZuviVeduvSystemDataSaveDataType frontData;

 private:
  std::unique_ptr<VeskApplicationSettingsSTDClass> p_ApplicationSettingsSTD;
};
