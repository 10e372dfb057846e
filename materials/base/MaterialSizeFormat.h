#pragma once
// One entry of a material's size text: a code such as "<SIZE>", a text put
// after it and whether the entry takes part. Its name is the label shown to
// the user ("Size", "Grade", "Material name").
#include <cstdint>

#include "VeskFieldTable.h"
#include "VeskObject.h"

#define VESK_FIELDS_MaterialSizeFormat(X) \
  X(str15, Code, {}, "Code", Always)      \
  X(str60, Text, {}, "Text", Always)      \
  X(bool, Apply, false, "Apply", Always)
VESK_RECORD(MaterialSizeFormatSaveDataType, VESK_FIELDS_MaterialSizeFormat)

class MaterialSizeFormatClass : public VeskObjectClass {
  VESK_CLASS(MaterialSizeFormatClass)
 public:
  explicit MaterialSizeFormatClass(VeskObjectClass* parent);

  QString code() const { return formatData.Code.ToString(); }
  void setCode(const QString& value) { SetText(formatData.Code, value); }
  QString text() const { return formatData.Text.ToString(); }
  void setText(const QString& value) { SetText(formatData.Text, value); }
  bool apply() const { return formatData.Apply; }
  void setApply(bool value);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  MaterialSizeFormatSaveDataType formatData;
};

using MaterialSizeFormatListClass = VeskOwningList<MaterialSizeFormatClass>;
