#pragma once
// The section properties a steel material's sizes are read from and written
// to in spreadsheet files: 55 numbered properties with their labels by kind
// of section, which kinds use them, and how each is read from and written to
// a size. Property 1 is the name, 2 and 3 the whole-number depth and width,
// 48 to 55 the values of one grade slot.
#include <QString>

#include <cstdint>

#include "VeskCommonTypes.h"

class ConcreteMaterialSizeClass;
class SteelMaterialSizeClass;
enum ConcreteType : std::uint8_t;

namespace section_properties {

constexpr int kSteelCount = 55;
// Concrete sizes have no grade slots: properties 1 to 47.
constexpr int kConcreteCount = 47;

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

// The concrete twins: the same numbers, labels and rules by concrete kind.
QString ConcreteLabel(ConcreteType kind, int property);
bool ConcreteOffered(ConcreteType kind, int property);
double ConcreteNumber(const ConcreteMaterialSizeClass& size, int property);
QString ConcreteText(const ConcreteMaterialSizeClass& size, int property);
void SetConcreteNumber(ConcreteMaterialSizeClass& size, int property, double value);
void SetConcreteText(ConcreteMaterialSizeClass& size, int property, const QString& value);

// A kind of section of either family, as the import and export read and
// write it.
struct SectionKind {
  bool concrete = false;
  int kind = 0;  // a SteelType or a ConcreteType
};
inline SectionKind SteelKind(SteelType kind) { return {false, int(kind)}; }
inline SectionKind ConcreteKind(ConcreteType kind) { return {true, int(kind)}; }
int Count(SectionKind kind);
QString Label(SectionKind kind, int property);
bool Offered(SectionKind kind, int property);

}  // namespace section_properties
