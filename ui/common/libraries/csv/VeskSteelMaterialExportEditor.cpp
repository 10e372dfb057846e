/*
 * Fills the export frame's hooks for steel: each one casts the material it is given and answers
 * from it, or with a neutral value when it is not steel. FillRow builds the preview texts of one
 * size, while FileBytesOf hands the material and the ticks to section_export for the file itself.
 */
#include "VeskSteelMaterialExportEditor.h"

#include "SteelMaterial.h"
#include "VeskSectionExport.h"
#include "VeskSectionImport.h"

namespace sp = section_properties;

namespace {
const SteelMaterialClass* SteelOf(const VeskMaterialClass* m) { return dynamic_cast<const SteelMaterialClass*>(m); }
}  // namespace

QString SteelSectionCode(SteelType kind) {
  // The enum value is the index, so the order here must follow SteelType up to NotDef; a value
  // past NotDef gives an empty string.
  static const char* const codes[] = {"EA",  "UB",  "UC",  "PFC", "CHS", "RB",  "CFZS", "CFCS", "RHS",
                                      "SHS", "I-T", "UEA", "SPL", "MSF", "TFB", "LSB",  "TH",   "NDF"};
  return kind <= NotDef ? QString::fromLatin1(codes[kind]) : QString();
}

TFormVeskSteelMaterialExportEditor::TFormVeskSteelMaterialExportEditor(QWidget* parent)
    : TFormVeskSectionExportEditor(parent, smt_Steel, QStringLiteral("Steel")) {
  helpKeyword = QStringLiteral("Steel_Export");
}

sp::SectionKind TFormVeskSteelMaterialExportEditor::KindOf(const VeskMaterialClass* m) const {
  const SteelMaterialClass* steel = SteelOf(m);
  return sp::SteelKind(steel ? steel->typeOfSteel() : NotDef);
}

QString TFormVeskSteelMaterialExportEditor::SectionCodeOf(const VeskMaterialClass* m) const {
  const SteelMaterialClass* steel = SteelOf(m);
  return steel ? SteelSectionCode(steel->typeOfSteel()) : QString();
}

int TFormVeskSteelMaterialExportEditor::NumberOfSizes(const VeskMaterialClass* m) const {
  const SteelMaterialClass* steel = SteelOf(m);
  return steel ? steel->numberOfSizes() : 0;
}

void TFormVeskSteelMaterialExportEditor::FillRow(const VeskMaterialClass* m, int i, VeskPreviewRow& row) const {
  const SteelMaterialClass* steel = SteelOf(m);
  if (!steel) return;
  // The result is dereferenced at once, so i must name an existing size.
  const SteelMaterialSizeClass& size = *steel->GetSize(i);
  for (int p = 1; p <= sp::kSteelCount; ++p) {
    // A property not offered for this steel type is left as it stands in the row.
    if (!sp::SteelOffered(steel->typeOfSteel(), p)) continue;
    row.setText(p, sp::KindOf(p) == sp::ValueKind::Text ? sp::SteelText(size, p, 1)
                                                        : section_export::NumberText(size, p));
  }
}

QByteArray TFormVeskSteelMaterialExportEditor::FileBytesOf(const VeskMaterialClass* m,
                                                           const QList<bool>& ticked) const {
  const SteelMaterialClass* steel = SteelOf(m);
  return steel ? section_export::FileBytes(*steel, ticked) : QByteArray();
}
