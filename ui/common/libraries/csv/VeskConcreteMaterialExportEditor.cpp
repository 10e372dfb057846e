/*
 * Supplies the concrete side of the export dialog, whose base class runs the controls, the grid
 * and the saving. The base hands over materials as VeskMaterialClass pointers, and each override
 * casts them back through ConcreteOf. No override changes the material or keeps anything between
 * calls.
 */
#include "VeskConcreteMaterialExportEditor.h"

#include "ConcreteMaterial.h"
#include "VeskSectionCsv.h"
#include "VeskSectionExport.h"
#include "VeskSectionImport.h"

namespace sp = section_properties;

namespace {
// Gives null for a null pointer and for a material of another family, so one test in each caller
// covers both.
const ConcreteMaterialClass* ConcreteOf(const VeskMaterialClass* m) {
  return dynamic_cast<const ConcreteMaterialClass*>(m);
}
}  // namespace

TFormVeskConcreteMaterialExportEditor::TFormVeskConcreteMaterialExportEditor(QWidget* parent)
    : TFormVeskSectionExportEditor(parent, smt_Concrete, QStringLiteral("Concrete")) {}

// With no concrete material the kind is ct_NotDef, which lets the base build its empty grid.
sp::SectionKind TFormVeskConcreteMaterialExportEditor::KindOf(const VeskMaterialClass* m) const {
  const ConcreteMaterialClass* concrete = ConcreteOf(m);
  return sp::ConcreteKind(concrete ? concrete->typeOfConcrete() : ct_NotDef);
}

QString TFormVeskConcreteMaterialExportEditor::SectionCodeOf(const VeskMaterialClass* m) const {
  // Indexed by the kind's enum value, so the order must follow ConcreteType; the last entry
  // belongs to ct_NotDef.
  static const char* const codes[] = {"EA", "UB", "PFC", "CHS", "RHS", "SHS", "I-T",
                                      "UEA", "SPL", "MCF", "TFB", "UDO", "NDF"};
  const ConcreteMaterialClass* concrete = ConcreteOf(m);
  return concrete && concrete->typeOfConcrete() <= ct_NotDef ? QString::fromLatin1(codes[concrete->typeOfConcrete()])
                                                             : QString();
}

int TFormVeskConcreteMaterialExportEditor::NumberOfSizes(const VeskMaterialClass* m) const {
  const ConcreteMaterialClass* concrete = ConcreteOf(m);
  return concrete ? concrete->numberOfSizes() : 0;
}

void TFormVeskConcreteMaterialExportEditor::FillRow(const VeskMaterialClass* m, int i, VeskPreviewRow& row) const {
  const ConcreteMaterialClass* concrete = ConcreteOf(m);
  if (!concrete) return;
  // Sizes count from 1, and i must lie within NumberOfSizes, as it does in the loop of FillGrid.
  const ConcreteMaterialSizeClass& size = *concrete->GetSize(i);
  for (int p = 1; p <= sp::kConcreteCount; ++p) {
    // A property the kind does not offer leaves its cell unset.
    if (!sp::ConcreteOffered(concrete->typeOfConcrete(), p)) continue;
    row.setText(p, sp::KindOf(p) == sp::ValueKind::Text ? sp::ConcreteText(size, p)
                                                        : section_csv::NumberField(sp::ConcreteNumber(size, p)));
  }
}

// The ticks are in size order, one for each preview row.
QByteArray TFormVeskConcreteMaterialExportEditor::FileBytesOf(const VeskMaterialClass* m,
                                                              const QList<bool>& ticked) const {
  const ConcreteMaterialClass* concrete = ConcreteOf(m);
  return concrete ? section_export::FileBytes(*concrete, ticked) : QByteArray();
}
