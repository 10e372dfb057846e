/*
 * Gives each timber, steel and concrete kind its display text by using the enumerator's number as
 * an index into one table per family. A number outside a family's table falls back on the table's
 * last text, while an unknown residual stress class gives an empty string. MaterialKindOf reads
 * the number from a material and MaterialKindDescription turns it into text; MaterialKindItems
 * runs that lookup over the numbers below the family's undefined kind to build a sorted choice
 * list.
 */
#include "VeskMaterialKinds.h"

#include <algorithm>

#include "ConcreteMaterial.h"
#include "SteelMaterial.h"
#include "TimberMaterial.h"

namespace {
// The position is the TimberType value, so entries must stay in the enumerator order, with the
// undefined text last because KindText falls back on it.
const char* const kTimberKindTexts[] = {
    "Composite steel/timber",
    "Glue laminated timber",
    "Solid LVL timber",
    "Manufactured I beams",
    "Manuf. I beams - composite steel/timber",
    "Manufactured cross laminated timber",
    "Manufactured tecbeam timber",
    "Plywood Webbed Beam timber",
    "Round timber",
    "Solid sawn timber",
    "Not defined",
};
const char* const kSteelKindTexts[] = {
    "Equal Angle",          "Universal Beam",          "Universal Column",      "Parallel Flange Channel",
    "Circular Hollow Section", "Reinforcement Bar",    "Cold Formed Z section", "Cold Formed C section",
    "Rectangular Hollow Section", "Square Hollow Section", "Inverted T Section", "Unequal Angle",
    "Special",              "Mild Steel Flat",         "Tapered Flange Beam",   "Lite Steel Beam",
    "Top Hat",              "Not Defined",
};
const char* const kConcreteKindTexts[] = {
    "Angle", "I - Section", "Channel", "Circular Hollow Section", "Rectangular Hollow Section",
    "Square Hollow Section", "Inverted T Section", "Unequal Angle", "Special", "Rectangular",
    "Tapered Flange Beam", "User Defined Outline", "Not Defined",
};
const char* const kResidualStressTexts[] = {
    "Stress relieved", "Hot rolled or hot finished", "Cold formed", "Lightly welded", "Heavily welded",
};

// N comes from the table itself, so a longer table needs no other change. With the 11 timber
// texts, both -1 and 25 become index 10, "Not defined".
template <std::size_t N>
QString KindText(const char* const (&texts)[N], int value) {
  if (value < 0 || value >= int(N)) value = int(N) - 1;
  return QString::fromLatin1(texts[value]);
}
}  // namespace

QString TimberKindDescription(TimberType kind) { return KindText(kTimberKindTexts, int(kind)); }
QString SteelKindDescription(SteelType kind) { return KindText(kSteelKindTexts, int(kind)); }
QString ConcreteKindDescription(ConcreteType kind) { return KindText(kConcreteKindTexts, int(kind)); }
QString ResidualStressDescription(ResidualStressTypeSet kind) {
  const int i = int(kind);
  return i >= 0 && i < 5 ? QString::fromLatin1(kResidualStressTexts[i]) : QString();
}

// Concrete shares the final return with a family value that matches no case.
QString MaterialKindDescription(SpanMaterialTypeSet family, int value) {
  switch (family) {
    case smt_Timber:
      return KindText(kTimberKindTexts, value);
    case smt_Steel:
      return KindText(kSteelKindTexts, value);
    case smt_Concrete:
      break;
  }
  return KindText(kConcreteKindTexts, value);
}

QVector<VeskMaterialKindItem> MaterialKindItems(SpanMaterialTypeSet family) {
  const int undefined = family == smt_Timber ? int(NotDefTim) : family == smt_Steel ? int(NotDef) : int(ct_NotDef);
  QVector<VeskMaterialKindItem> items;
  // Stopping below the undefined value leaves it out, which relies on it being numbered after the
  // real kinds.
  for (int v = 0; v < undefined; ++v) items.push_back({MaterialKindDescription(family, v), v});
  // After sorting, an item's position no longer equals its kind, so a chosen row must be read
  // through its value.
  std::sort(items.begin(), items.end(), [](const VeskMaterialKindItem& a, const VeskMaterialKindItem& b) {
    return QString::compare(a.description, b.description, Qt::CaseInsensitive) < 0;
  });
  return items;
}

// A null material fails all three casts and gives -1, as does another class; KindText shows that
// as the undefined kind.
int MaterialKindOf(const VeskMaterialClass* material) {
  if (auto* t = dynamic_cast<const TimberMaterialClass*>(material)) return int(t->typeOfTimber());
  if (auto* s = dynamic_cast<const SteelMaterialClass*>(material)) return int(s->typeOfSteel());
  if (auto* c = dynamic_cast<const ConcreteMaterialClass*>(material)) return int(c->typeOfConcrete());
  return -1;
}
