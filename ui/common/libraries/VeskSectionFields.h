#pragma once
// What the steel and concrete size editors share as data: the property
// fields of a section size (object names, captions, units, hints and
// decimals before any kind changes them), the 32 keys of the 64 size orders,
// and the name checks of their material and size commands.
#include <QString>
#include <QStringList>

#include <optional>

#include "VeskRounding.h"

enum class VeskSectionField {
  Depth, Width, D, Sp1, Density, Mass, FlangeThk, WebThk, Ymod, Csa,
  Jxy, Iw, Zmax, Zmin, Rw, Ro, D1, Xs, Aesa, GJf, Ae,
  Ixx, Zxx, Sxx, Rxx, Cx, Iefx, Zefx,
  Iyy, Zyy, Syy, Ryy, Cy,
  Inn, Znn, Snn, Rnn, Cn,
  Ipp, Zpp, Spp, Rpp, Cp,
  IeyL, ZeyL, IeyR, ZeyR,
  Count
};
inline constexpr int kSectionFieldCount = static_cast<int>(VeskSectionField::Count);

struct VeskSectionFieldText {
  const char* object;
  const char* name;  // as the messages name it
  const char* caption;
  const char* unit;  // label markup: "//" writes a slash
  const char* hint;
  std::optional<VeskRoundingRule> rule;
  int extra;
};
const VeskSectionFieldText& SectionFieldText(VeskSectionField field);

// The rounding rule whose first digit count gives a field's decimals, and
// what is added to it; none for whole numbers.
struct VeskSectionDecimals {
  std::optional<VeskRoundingRule> Rule;
  int Extra = 0;
};

// "The value for <name> must be greater than 0."
QString SectionGreaterThan0(const QString& name);
// The two-decimal limit of the radius messages and the general number of
// the thread-root limits.
QString SectionTwoDecimals(double v);
QString SectionGeneralNumber(double v);

inline constexpr int kSectionSortKeyCount = 32;
// The key word of order key k ("Name", "Depth", ... "Ae") and its default
// caption ("Sort by name").
QString SectionSortKeyWord(int key);
QString SectionSortKeyCaption(int key);
inline bool SectionSortKeyValid(int key) { return key >= 0 && key < kSectionSortKeyCount; }
// "Sort by I (X axis)" for the ten axis keys (11..20).
QString SectionAxisSortCaption(int key, const QString& xAxis, const QString& yAxis);
enum VeskSectionSortKey {
  sk_Name, sk_Depth, sk_Width, sk_D, sk_Sp1, sk_Mass, sk_Flange, sk_Web, sk_YMod, sk_CSA, sk_Cost,
  sk_Ixx, sk_Zxx, sk_Sxx, sk_Rxx, sk_Cx, sk_Iyy, sk_Zyy, sk_Syy, sk_Ryy, sk_Cy,
  sk_Jxy, sk_Iw, sk_Zmax, sk_Zmin, sk_Rw, sk_Ro, sk_D1, sk_Xs, sk_Aesa, sk_GJf, sk_Ae,
};

// A copy's name: no material of the library may have it, in any letter case.
template <class Library>
QString CopiedMaterialNameRefusal(const Library& library, const QString& name) {
  for (int i = 1; i <= library.numberOfMaterials(); ++i)
    if (library.GetMaterial(i)->name().compare(name, Qt::CaseInsensitive) == 0)
      return QStringLiteral("The material name '") + name + QStringLiteral("' already exists.");
  return {};
}

// Calculate of a size: the inputs that are missing, each on its own line,
// when it cannot run (nothing is changed); empty when it ran.
template <class Size>
QString RecalculateSection(Size& size) {
  QStringList messages;
  if (!size.ValidateInput(&messages)) {
    QString text;
    for (const QString& m : messages) text += m + QLatin1Char('\n');
    return text;
  }
  size.RecalculateProperties();
  return {};
}
