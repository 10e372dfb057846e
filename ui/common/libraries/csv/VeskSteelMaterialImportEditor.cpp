/*
 * Steel side of the import frame: it keeps the chosen material as a steel pointer, derives the
 * section kind from it, and has the rows checked before they are written. ApplyRows passes a rule
 * for single values to the frame's check and then hands the rows, with the chosen grade slot, to
 * the importer.
 */
#include "VeskSteelMaterialImportEditor.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskSectionProperties.h"
#include "VeskSteelSizeFields.h"

TFormVeskSteelMaterialImportEditor::TFormVeskSteelMaterialImportEditor(QWidget* parent)
    : TFormVeskSectionImportEditor(parent, smt_Steel, QStringLiteral("Steel")) {
  helpKeyword = QStringLiteral("Steel_Import");
}

VeskMaterialClass* TFormVeskSteelMaterialImportEditor::importMaterial() const { return material; }

void TFormVeskSteelMaterialImportEditor::setImportMaterial(VeskMaterialClass* m) {
  // A material of another family casts to null, and importKind then works with NotDef.
  material = dynamic_cast<SteelMaterialClass*>(m);
}

section_properties::SectionKind TFormVeskSteelMaterialImportEditor::importKind() const {
  return section_properties::SteelKind(material ? material->typeOfSteel() : NotDef);
}

void TFormVeskSteelMaterialImportEditor::ApplyRows(const QList<VeskPreviewRow>& rows) {
  // The material must be set before this runs.
  const SteelType kind = material->typeOfSteel();
  const int slot = gradeSlot();
  RefuseWhatTheEditorRefuses(rows, [&](const VeskPreviewRow& row, int property, VeskSectionField field) {
    const SteelMaterialSizeClass* size = material->GetSizeByName(row.text(1).trimmed());
    // The comparison with the stored value is relative: for 250 a difference up to 0.00000025
    // counts as unchanged, and for values below 1 the margin stays at 0.000000001.
    const double value = row.number(property);
    // What the library already holds is not refused again.
    if (size && std::fabs(section_properties::SteelNumber(*size, property, slot) - value) <= 1e-9 * std::max(1.0, std::fabs(value)))
      return QString();
    // The radius limits come from the size's other values: a new size has none yet.
    if (!size && (field == VeskSectionField::Rw || field == VeskSectionField::Ro || (field == VeskSectionField::Width && kind == CHS)))
      return std::isfinite(value) && value >= 0 ? QString() : VeskSteelSizeFields::Refusal(field, kind, value, nullptr);
    return VeskSteelSizeFields::Refusal(field, kind, value, size);
  });
  import().Apply(*material, rows, slot);
}
