#include "VeskSectionExport.h"

#include "SteelMaterial.h"
#include "VeskSectionCsv.h"
#include "VeskSectionProperties.h"

namespace sp = section_properties;

namespace section_export {

QStringList Headings(const SteelMaterialClass& material) {
  QStringList out;
  for (int p = 1; p <= sp::kSteelCount; ++p)
    if (sp::SteelOffered(material.typeOfSteel(), p))
      out << section_csv::TextField(sp::SteelLabel(material.typeOfSteel(), p));
  return out;
}

QString NumberText(const SteelMaterialSizeClass& size, int property) {
  // A size without a first grade slot has no grade values: an empty field,
  // which the import reads as "leave as it is", never a 0.
  if (sp::IsGradeProperty(property) && !size.GetGrade(1)) return {};
  const double v = sp::SteelNumber(size, property, 1);
  return property == 49 || property == 50 ? QString::number(static_cast<qint64>(v)) : section_csv::NumberField(v);
}

QStringList SizeFields(const SteelMaterialClass& material, const SteelMaterialSizeClass& size) {
  QStringList out;
  for (int p = 1; p <= sp::kSteelCount; ++p) {
    if (!sp::SteelOffered(material.typeOfSteel(), p)) continue;
    if (sp::KindOf(p) == sp::ValueKind::Text)
      out << section_csv::TextField(sp::SteelText(size, p, 1));
    else
      out << NumberText(size, p);
  }
  return out;
}

QByteArray FileBytes(const SteelMaterialClass& material, const QList<bool>& ticked) {
  QList<QStringList> lines{Headings(material)};
  for (int i = 1; i <= material.numberOfSizes(); ++i)
    if (i > ticked.size() || ticked[i - 1]) lines.append(SizeFields(material, *material.GetSize(i)));
  return section_csv::FileBytes(lines);
}

}  // namespace section_export
