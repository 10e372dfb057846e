#pragma once
// One input of the spreadsheet import's fuzz target, also run by the
// regression test over its corpus: the first byte picks the kind of steel
// section, the rest up to the first NUL byte is the spreadsheet file and
// what follows it the linkage file. Read, linked with "Auto", previewed and
// applied to a material in memory; a refused file is fine, a size without a
// name or a value that is not finite is not.
#include <cmath>
#include <cstdlib>

#include <QByteArray>

#include "SteelMaterial.h"
#include "VeskSectionImport.h"
#include "VeskSectionProperties.h"

namespace section_csv_fuzz {

inline QByteArray Input(SteelType kind, const QByteArray& csv, const QByteArray& lin) {
  return QByteArray(1, char(kind)) + csv + QByteArray(1, '\0') + lin;
}

inline void Run(const QByteArray& input) {
  if (input.isEmpty()) return;
  const SteelType kind = SteelType(static_cast<unsigned char>(input[0]) % (NotDef + 1));
  const QByteArray rest = input.mid(1);
  const qsizetype split = rest.indexOf('\0');
  const QByteArray csv = split < 0 ? rest : rest.left(split);
  const QByteArray lin = split < 0 ? QByteArray() : rest.mid(split + 1);
  auto material = SteelMaterialClass::CreateMaterial(nullptr);
  material->setTypeOfSteel(kind);
  try {
    VeskSectionImport import(kind);
    import.SetSource(csv, QStringLiteral("fuzz.csv"));
    if (!lin.isEmpty()) import.LoadLinkage(lin, QStringLiteral("fuzz.lin"));
    import.AutoLink();
    import.Apply(*material, import.BuildPreview(), 1);
  } catch (const ESectionFileError&) {
    if (material->numberOfSizes() != 0) std::abort();  // a refused file changed the material
    return;
  }
  for (int i = 1; i <= material->numberOfSizes(); ++i) {
    const SteelMaterialSizeClass& size = *material->GetSize(i);
    if (size.name().trimmed().isEmpty()) std::abort();
    for (int p = 2; p <= section_properties::kSteelCount; ++p)
      if (!std::isfinite(section_properties::SteelNumber(size, p, 1))) std::abort();
  }
}

}  // namespace section_csv_fuzz
