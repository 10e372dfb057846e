/*
 * Declares a weld whose stored values live in one record generated from a single field list, so
 * defaults, snapshot layout and XML attribute names come from one place. Getters read the record
 * directly, and changes are meant to go through the setters. GetValidationText judges the finished
 * set of values, since the number setters themselves accept out-of-range input.
 */
#pragma once
// A weld type of the weld library: its style, category, nominal tensile
// strength and the range of sizes a joint part may give it.
#include "ConnectionLibraryTypes.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"

class QObject;
struct VeskDimmerSettings;

// Each row gives type, member, default and XML attribute name. Changing a quoted name would leave
// that attribute unrecognised in existing files, and changing the rows alters the record that
// snapshots store.
#define VESK_FIELDS_VeskWeld(X)                                   \
  X(str80, Description, str80{}, "Description", Always)           \
  X(std::int32_t, TensileStress, 410, "TensileStress", Always)    \
  X(WeldStyleTypeSet, Style, wst_Fillet, "Style", Always)         \
  X(std::int32_t, MinSize, 2, "MinSize", Always)                  \
  X(std::int32_t, MaxSize, 20, "MaxSize", Always)                 \
  X(WeldCategoryTypeSet, Category, wct_GP, "Category", Always)    \
  X(std::int32_t, SortNumber, 0, "SortNumber", Always)
VESK_RECORD(VeskWeldSaveDataType, VESK_FIELDS_VeskWeld)

class VeskWeldClass : public VeskObjectClass {
  VESK_CLASS(VeskWeldClass)
 public:
  explicit VeskWeldClass(VeskObjectClass* parent);
  ~VeskWeldClass() override;

  QString description() const { return weldData.Description.ToString(); }
  void setDescription(const QString& value) { SetText(weldData.Description, value); }
  std::int32_t tensileStress() const { return weldData.TensileStress; }  // MPa
  void setTensileStress(std::int32_t value);
  WeldStyleTypeSet style() const { return weldData.Style; }
  void setStyle(WeldStyleTypeSet value);
  std::int32_t minSize() const { return weldData.MinSize; }  // mm
  void setMinSize(std::int32_t value);
  std::int32_t maxSize() const { return weldData.MaxSize; }  // mm
  void setMaxSize(std::int32_t value);
  WeldCategoryTypeSet category() const { return weldData.Category; }
  void setCategory(WeldCategoryTypeSet value);
  std::int32_t sortNumber() const { return weldData.SortNumber; }
  void setSortNumber(std::int32_t value);
  // Kept outside the record, so neither snapshots nor XML carry it.
  bool toImport() const { return p_ToImport; }
  void setToImport(bool value) { p_ToImport = value; }

  // The first problem as a message; empty when none.
  QString GetValidationText() const;
  // True when there is no problem; showError only decides whether a dialog appears.
  bool ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Writing here directly bypasses the setters and their change marks.
  VeskWeldSaveDataType weldData;

 private:
  bool p_ToImport = false;
};

using VeskWeldListClass = VeskOwningList<VeskWeldClass>;
