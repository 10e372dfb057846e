/*
 * Writes the sizes of a steel or concrete material as comma-separated bytes. The headings and the
 * fields of a size are both built by walking the property numbers upwards and skipping those the
 * kind does not offer, which is what keeps each value under its label. LinesOf puts the heading
 * line first, adds the chosen sizes and hands the lines to section_csv.
 */
#include "VeskSectionExport.h"

#include "ConcreteMaterial.h"
#include "SteelMaterial.h"
#include "VeskSectionCsv.h"
#include "VeskSectionProperties.h"

namespace sp = section_properties;

namespace section_export {

namespace {

QStringList HeadingsOf(sp::SectionKind kind) {
  QStringList out;
  for (int p = 1; p <= sp::Count(kind); ++p)
    if (sp::Offered(kind, p)) out << section_csv::TextField(sp::Label(kind, p));
  return out;
}

template <class Material, class Fields>
QByteArray LinesOf(const Material& material, const QList<bool>& ticked, QStringList headings, Fields fields) {
  QList<QStringList> lines{std::move(headings)};
  // Sizes count from 1 and ticks from 0. With ticks of true and false for four sizes, sizes 1, 3
  // and 4 are written.
  for (int i = 1; i <= material.numberOfSizes(); ++i)
    if (i > ticked.size() || ticked[i - 1]) lines.append(fields(*material.GetSize(i)));
  return section_csv::FileBytes(lines);
}

}  // namespace

QStringList Headings(const SteelMaterialClass& material) { return HeadingsOf(sp::SteelKind(material.typeOfSteel())); }

QString NumberText(const SteelMaterialSizeClass& size, int property) {
  // A size without a first grade slot has no grade values: an empty field,
  // which the import reads as "leave as it is", never a 0.
  if (sp::IsGradeProperty(property) && !size.GetGrade(1)) return {};
  const double v = sp::SteelNumber(size, property, 1);
  // Properties 49 and 50 go out as integers, so 250 is written as 250 where NumberField would give
  // 250.00.
  return property == 49 || property == 50 ? QString::number(static_cast<qint64>(v)) : section_csv::NumberField(v);
}

// A property without a value still adds an empty field; leaving it out would shift the later
// values under wrong headings.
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
  return LinesOf(material, ticked, Headings(material),
                 [&](const SteelMaterialSizeClass& size) { return SizeFields(material, size); });
}

QStringList Headings(const ConcreteMaterialClass& material) {
  return HeadingsOf(sp::ConcreteKind(material.typeOfConcrete()));
}

QByteArray FileBytes(const ConcreteMaterialClass& material, const QList<bool>& ticked) {
  const sp::SectionKind kind = sp::ConcreteKind(material.typeOfConcrete());
  return LinesOf(material, ticked, Headings(material), [&](const ConcreteMaterialSizeClass& size) {
    QStringList out;
    // The order and the Offered test must stay those of HeadingsOf.
    for (int p = 1; p <= sp::kConcreteCount; ++p) {
      if (!sp::Offered(kind, p)) continue;
      out << (sp::KindOf(p) == sp::ValueKind::Text ? section_csv::TextField(sp::ConcreteText(size, p))
                                                   : section_csv::NumberField(sp::ConcreteNumber(size, p)));
    }
    return out;
  });
}

}  // namespace section_export
