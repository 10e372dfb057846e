/*
 * Turns an action type into its printed name, unit or check letter by indexing one constant table.
 * The three public functions share a single bounds-checked lookup, so a type past the table's end
 * gives an empty string or a null QChar instead of a read outside the array.
 */
#include "ActionTypeTexts.h"

namespace action_type_texts {

struct ActionTypeRow {
  const char* name;
  const char* unit;
  char letter;
};

// Rows are found by position, so they must stand in the order of ActionTypeSet's values; a type of
// value 2 reads the Moment row.
constexpr ActionTypeRow kActionTypeRows[kActionTypeCount] = {
    {"Axial", "kN", 'a'},
    {"Shear", "kN", 's'},
    {"Moment", "kN.m", 'm'},
    {"Deflection", "mm", 'd'},
    {"Axial & Bending", "", 'c'},
    {"Shear & Bending", "", 'v'},
    {"P.Load Bearing", "kN", 'p'},
    {"BiAxial", "", 'x'},
    {"Support Bearing", "", 'b'},
    {"Web Buckle", "", 'w'},
    {"Support Crushing", "kN", 'g'},
    {"Fastener Bearing", "", 'f'},
    {"Static Deflection", "mm", 'y'},
    {"Dynamic Response", "Hz", 'z'},
    {"Notch", "", 'n'},
    {"Axial Tension", "kN", 't'},
    {"Jnt Shear", "kN", 'r'},
    {"Section", "", '-'},
    {"Hole", "", 'h'},
    {"Axial Support Crushing", "", 'q'},
};

const ActionTypeRow* ActionTypeRowOf(ActionTypeSet type) { return type < kActionTypeCount ? &kActionTypeRows[type] : nullptr; }

}  // namespace action_type_texts

QString ActionTypeName(ActionTypeSet type) {
  const auto* r = action_type_texts::ActionTypeRowOf(type);
  return r ? QString::fromLatin1(r->name) : QString();
}

QString ActionTypeUnit(ActionTypeSet type) {
  const auto* r = action_type_texts::ActionTypeRowOf(type);
  return r ? QString::fromLatin1(r->unit) : QString();
}

QChar ActionTypeLetter(ActionTypeSet type) {
  const auto* r = action_type_texts::ActionTypeRowOf(type);
  return r ? QChar::fromLatin1(r->letter) : QChar();
}
