#pragma once
// The section properties a steel material's sizes are read from and written
// to in spreadsheet files: 55 numbered properties with their labels by kind
// of section, which kinds use them, and how each is read from and written to
// a size. Property 1 is the name, 2 and 3 the whole-number depth and width,
// 48 to 55 the values of one grade slot.
#include <QString>

#include "VeskCommonTypes.h"

class SteelMaterialSizeClass;

namespace section_properties {

constexpr int kSteelCount = 55;

enum class ValueKind { Text, Whole, Decimal };

ValueKind KindOf(int property);
// The label of the property for the kind of section (column heading and
// linkage row).
QString SteelLabel(SteelType kind, int property);
// False for a property the kind of section does not use: it is neither shown,
// read nor written.
bool SteelOffered(SteelType kind, int property);
// The longest text a text property stores (names 80, compactness codes 1).
int TextLimit(int property);
// Grade properties go to one of the size's three grade slots.
inline bool IsGradeProperty(int property) { return property >= 48; }

// The size's value of a numeric property; grade properties from the slot
// (0 when the size has no such slot).
double SteelNumber(const SteelMaterialSizeClass& size, int property, int gradeSlot);
// The size's text of a text property.
QString SteelText(const SteelMaterialSizeClass& size, int property, int gradeSlot);
// Writes a checked value; the caller has made sure the slot exists.
void SetSteelNumber(SteelMaterialSizeClass& size, int property, int gradeSlot, double value);
void SetSteelText(SteelMaterialSizeClass& size, int property, int gradeSlot, const QString& value);

}  // namespace section_properties
