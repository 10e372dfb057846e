#pragma once
// The property fields of a concrete size by section kind, as data: which
// fields a kind shows, their captions, hints, units and decimals, the rule
// and message of each, and the inputs Calculate needs. The concrete
// material editor reads it; the tests walk it over every kind. The texts a
// kind does not change are the ones the steel fields use.
#include <QString>

#include <algorithm>
#include <initializer_list>

#include "ConcreteMaterialSize.h"
#include "VeskSectionFields.h"

using VeskConcreteField = VeskSectionField;
inline constexpr int kConcreteFieldCount = kSectionFieldCount;
inline constexpr int kConcreteKindCount = 12;  // ct_EA .. ct_UDO

inline bool ConcreteKindIn(ConcreteType kind, std::initializer_list<ConcreteType> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

class VeskConcreteSizeFields {
 public:
  static QString ObjectName(VeskConcreteField field);
  static bool Visible(VeskConcreteField field, ConcreteType kind);
  static QString Caption(VeskConcreteField field, ConcreteType kind);
  static QString Hint(VeskConcreteField field, ConcreteType kind);
  static QString Unit(VeskConcreteField field, ConcreteType kind);
  // The axis headings over the grid columns (0 X, 1 Y, 2 N, 3 P).
  static QString AxisHeading(int axis, ConcreteType kind);
  static VeskSectionDecimals DecimalsOf(VeskConcreteField field);
  static bool AcceptsNegative(VeskConcreteField field);
  // Calculate needs the field: it is marked in aqua, not the error colour.
  static bool IsCalculateInput(VeskConcreteField field, ConcreteType kind);

  // The stored value (the Y and P reads through the kind-aware reads; the
  // mass as stored, never recomputed for the view).
  static double Value(VeskConcreteField field, const ConcreteMaterialSizeClass& size);
  static void Store(VeskConcreteField field, ConcreteMaterialSizeClass& size, double value);

  // The message of a value the field refuses, empty when it takes it. The
  // radius and thread-root limits come from the size; without one the
  // radius fields take nothing.
  static QString Refusal(VeskConcreteField field, ConcreteType kind, double value,
                         const ConcreteMaterialSizeClass* size);
  // A typed text: the shared number reader first (finite only), then the
  // rule. On acceptance value holds the number.
  static QString RefusalOfText(VeskConcreteField field, ConcreteType kind, const QString& text,
                               const ConcreteMaterialSizeClass* size, double& value);

  static bool CalculateShown(ConcreteType kind);
  // The shape picture of the Calculate button, -1 for none.
  static int CalculatePicture(ConcreteType kind);
  // After storing the field these limits move: Ro, Rw and the thread root
  // are marked again.
  static bool MovesRadiusLimits(VeskConcreteField field, ConcreteType kind);
};
