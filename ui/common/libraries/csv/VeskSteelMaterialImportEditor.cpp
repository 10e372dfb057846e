#include "VeskSteelMaterialImportEditor.h"

#include "SteelMaterial.h"

TFormVeskSteelMaterialImportEditor::TFormVeskSteelMaterialImportEditor(QWidget* parent)
    : TFormVeskSectionImportEditor(parent, smt_Steel, QStringLiteral("Steel")) {
  helpKeyword = QStringLiteral("Steel_Import");
}

VeskMaterialClass* TFormVeskSteelMaterialImportEditor::importMaterial() const { return material; }

void TFormVeskSteelMaterialImportEditor::setImportMaterial(VeskMaterialClass* m) {
  material = dynamic_cast<SteelMaterialClass*>(m);
}

section_properties::SectionKind TFormVeskSteelMaterialImportEditor::importKind() const {
  return section_properties::SteelKind(material ? material->typeOfSteel() : NotDef);
}

void TFormVeskSteelMaterialImportEditor::ApplyRows(const QList<VeskPreviewRow>& rows) {
  import().Apply(*material, rows, gradeSlot());
}
