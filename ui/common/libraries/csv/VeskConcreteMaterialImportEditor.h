#pragma once
// Imports the sizes of one concrete material from a spreadsheet file: the
// first 47 properties, no grade values (a concrete size keeps its own list
// of grades).
#include "VeskSectionImportEditor.h"

class ConcreteMaterialClass;

class TFormVeskConcreteMaterialImportEditor : public TFormVeskSectionImportEditor {
  Q_OBJECT
 public:
  explicit TFormVeskConcreteMaterialImportEditor(QWidget* parent = nullptr);

  ConcreteMaterialClass* concreteMaterial = nullptr;

 protected:
  VeskMaterialClass* importMaterial() const override;
  void setImportMaterial(VeskMaterialClass* m) override;
  section_properties::SectionKind importKind() const override;
  void ApplyRows(const QList<VeskPreviewRow>& rows) override;
};
