#pragma once
// The property fields of a steel size by section kind, as data: which
// fields a kind shows, their captions, hints, units and decimals, the rule
// and message of each, and the inputs Calculate needs. The steel material
// editor reads it; the tests walk it over every kind.
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "VeskCommonTypes.h"
#include "VeskRounding.h"
#include "VeskSectionFields.h"

class SteelMaterialSizeClass;

using VeskSteelField = VeskSectionField;
inline constexpr int kSteelFieldCount = kSectionFieldCount;

inline bool SteelKindIn(SteelType kind, std::initializer_list<SteelType> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}
// The cold-formed group (ZPR, CPR, SP, LSB, TH) and its four without TH.
bool IsColdFormedGroup(SteelType kind);
bool IsColdFormedFour(SteelType kind);

class VeskSteelSizeFields {
 public:
  // The object name of the field ("ebDepth").
  static QString ObjectName(VeskSteelField field);
  static bool Visible(VeskSteelField field, SteelType kind);
  static QString Caption(VeskSteelField field, SteelType kind);
  static QString Hint(VeskSteelField field, SteelType kind);
  static QString Unit(VeskSteelField field, SteelType kind);
  // The rounding rule whose first digit count gives the decimals, and what
  // is added to it; none for whole numbers.
  using Decimals = VeskSectionDecimals;
  static Decimals DecimalsOf(VeskSteelField field);
  static bool AcceptsNegative(VeskSteelField field);
  // Calculate needs the field: it is marked in aqua, not the error colour.
  static bool IsCalculateInput(VeskSteelField field, SteelType kind);

  // The stored value (through the kind-aware reads for the Y axis).
  static double Value(VeskSteelField field, const SteelMaterialSizeClass& size);
  static void Store(VeskSteelField field, SteelMaterialSizeClass& size, double value);

  // The message of a value the field refuses, empty when it takes it. The
  // radius and thread-root limits come from the size; without one those
  // fields take nothing (the thread root then needs only to be above 0).
  static QString Refusal(VeskSteelField field, SteelType kind, double value, const SteelMaterialSizeClass* size);
  // A typed text: the shared number reader first (finite only), then the
  // rule. On acceptance value holds the number.
  static QString RefusalOfText(VeskSteelField field, SteelType kind, const QString& text,
                               const SteelMaterialSizeClass* size, double& value);

  // The heading of axis 0 X, 1 Y, 2 N, 3 P over the axis grid (empty where
  // the kind has no such axis); the "Full" and "Effective" sub-headings
  // show for the cold-formed kinds only.
  static QString AxisHeading(int axis, SteelType kind);
  static bool SubHeadingsShown(SteelType kind);

  // Calculate: hidden for SP and TH; the picture index of the others (-1
  // for LSB, which has none).
  static bool CalculateShown(SteelType kind);
  static int CalculatePicture(SteelType kind);
  // The fields whose rule the limits of Ro, Rw and the thread root read:
  // after storing field, these are re-marked.
  static bool MovesRadiusLimits(VeskSteelField field, SteelType kind);
};
