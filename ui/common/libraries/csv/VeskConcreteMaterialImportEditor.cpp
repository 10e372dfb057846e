#include "VeskConcreteMaterialImportEditor.h"

#include "ConcreteMaterial.h"

TFormVeskConcreteMaterialImportEditor::TFormVeskConcreteMaterialImportEditor(QWidget* parent)
    : TFormVeskSectionImportEditor(parent, smt_Concrete, QStringLiteral("Concrete")) {
  // "Set grade" belongs to steel: concrete grades are not in the file.
  if (rbGrade[0] && rbGrade[0]->parentWidget()) rbGrade[0]->parentWidget()->hide();
}

VeskMaterialClass* TFormVeskConcreteMaterialImportEditor::importMaterial() const { return concreteMaterial; }

void TFormVeskConcreteMaterialImportEditor::setImportMaterial(VeskMaterialClass* m) {
  concreteMaterial = dynamic_cast<ConcreteMaterialClass*>(m);
}

section_properties::SectionKind TFormVeskConcreteMaterialImportEditor::importKind() const {
  return section_properties::ConcreteKind(concreteMaterial ? concreteMaterial->typeOfConcrete() : ct_NotDef);
}

void TFormVeskConcreteMaterialImportEditor::ApplyRows(const QList<VeskPreviewRow>& rows) {
  import().Apply(*concreteMaterial, rows);
}
