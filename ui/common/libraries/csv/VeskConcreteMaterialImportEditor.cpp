/*
 * Supplies the concrete side of the import dialog: the material to fill, its section kind, and the
 * check that rows must go through before they are applied. The check uses the same rules as the
 * size editor, so a file is held to the limits that typing is.
 */
#include "VeskConcreteMaterialImportEditor.h"

#include <algorithm>
#include <cmath>

#include "ConcreteMaterial.h"
#include "ConcreteMaterialSize.h"
#include "VeskConcreteSizeFields.h"
#include "VeskSectionProperties.h"

TFormVeskConcreteMaterialImportEditor::TFormVeskConcreteMaterialImportEditor(QWidget* parent)
    : TFormVeskSectionImportEditor(parent, smt_Concrete, QStringLiteral("Concrete")) {
  // "Set grade" belongs to steel: concrete grades are not in the file.
  if (rbGrade[0] && rbGrade[0]->parentWidget()) rbGrade[0]->parentWidget()->hide();
}

VeskMaterialClass* TFormVeskConcreteMaterialImportEditor::importMaterial() const { return concreteMaterial; }

// A material of another family becomes null here, and importKind then reports ct_NotDef.
void TFormVeskConcreteMaterialImportEditor::setImportMaterial(VeskMaterialClass* m) {
  concreteMaterial = dynamic_cast<ConcreteMaterialClass*>(m);
}

section_properties::SectionKind TFormVeskConcreteMaterialImportEditor::importKind() const {
  return section_properties::ConcreteKind(concreteMaterial ? concreteMaterial->typeOfConcrete() : ct_NotDef);
}

// Needs concreteMaterial to be set, as the kind is read from it at once.
void TFormVeskConcreteMaterialImportEditor::ApplyRows(const QList<VeskPreviewRow>& rows) {
  const ConcreteType kind = concreteMaterial->typeOfConcrete();
  // Has to run before Apply: the comparison below needs the values the library held before the
  // import. An empty string from the callback means the value is accepted.
  RefuseWhatTheEditorRefuses(rows, [&](const VeskPreviewRow& row, int property, VeskSectionField field) {
    const ConcreteMaterialSizeClass* size = concreteMaterial->GetSizeByName(row.text(1).trimmed());
    // The match allows for rounding in the file, relative above 1 and absolute below: 3e-7 for a
    // value of 300, 1e-9 for 0.5.
    const double value = row.number(property);
    // What the library already holds is not refused again.
    if (size && std::fabs(section_properties::ConcreteNumber(*size, property) - value) <= 1e-9 * std::max(1.0, std::fabs(value)))
      return QString();
    return VeskConcreteSizeFields::Refusal(field, kind, value, size);
  });
  import().Apply(*concreteMaterial, rows);
}
