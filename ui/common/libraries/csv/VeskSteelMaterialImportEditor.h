#pragma once
// Imports the sizes of one steel material from a spreadsheet file, the
// grade values into the grade slot chosen under "Set grade".
#include "VeskSectionImportEditor.h"

class SteelMaterialClass;

class TFormVeskSteelMaterialImportEditor : public TFormVeskSectionImportEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSteelMaterialImportEditor(QWidget* parent = nullptr);

  SteelMaterialClass* material = nullptr;

 protected:
  VeskMaterialClass* importMaterial() const override;
  void setImportMaterial(VeskMaterialClass* m) override;
  section_properties::SectionKind importKind() const override;
  void ApplyRows(const QList<VeskPreviewRow>& rows) override;
};
