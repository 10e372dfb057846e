#pragma once
// Writing the sizes of one steel or concrete material as a spreadsheet file that the
// import reads back with no change of settings: one heading line of the
// labels of the properties the kind uses, then one line per size with the
// grade values of slot 1.
#include <QByteArray>
#include <QList>
#include <QStringList>

class ConcreteMaterialClass;
class SteelMaterialClass;
class SteelMaterialSizeClass;

namespace section_export {

QStringList Headings(const SteelMaterialClass& material);
// The number of a numeric property as written (yield stresses in whole MPa;
// empty for a grade property of a size without a first grade slot).
QString NumberText(const SteelMaterialSizeClass& size, int property);
// The fields of one size, as written.
QStringList SizeFields(const SteelMaterialClass& material, const SteelMaterialSizeClass& size);
// The file: the heading and the sizes whose tick is set (all without ticks;
// a missing tick counts as set).
QByteArray FileBytes(const SteelMaterialClass& material, const QList<bool>& ticked = {});
// The concrete twins: the first 47 properties, no grade values.
QStringList Headings(const ConcreteMaterialClass& material);
QByteArray FileBytes(const ConcreteMaterialClass& material, const QList<bool>& ticked = {});

}  // namespace section_export
