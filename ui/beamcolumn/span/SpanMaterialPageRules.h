#pragma once
// The rules of the span material pages that need no window: which library
// items each list offers, what a selection prunes, the number-of limits, the
// enabling of the spacing and the steel size sort menu.
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "TimberTypes.h"
#include "VeskCommonTypes.h"
#include "VeskMaterialTypes.h"

class DepthDimensionClass;
class ManufacturedCodeClass;
class VeskCompMemberClass;
class VeskSystemDataClass;
class TimberGradeClass;
class TimberMaterialClass;
class WidthDimensionClass;

namespace span_material_rules {

// Depths: with preferredOnly the preferred ones plus the current one, else
// all. Widths: with preferredOnly and a depth that lists preferred widths,
// those widths plus the current one, else all. Grades: the material's own
// in-grade kind, with preferredOnly further the preferred ones plus the
// current one. Codes: with preferredOnly the preferred ones plus the current.
std::vector<DepthDimensionClass*> ListedDepths(const TimberMaterialClass* material, const DepthDimensionClass* current,
                                               bool preferredOnly);
std::vector<WidthDimensionClass*> ListedWidths(const TimberMaterialClass* material, const DepthDimensionClass* depth,
                                               const WidthDimensionClass* current, bool preferredOnly);
std::vector<TimberGradeClass*> ListedGrades(const TimberMaterialClass* material, const TimberGradeClass* current,
                                            bool preferredOnly);
std::vector<ManufacturedCodeClass*> ListedCodes(const TimberMaterialClass* material,
                                                const ManufacturedCodeClass* current, bool preferredOnly);
// Steel and concrete sizes: with preferredOnly the preferred plus the current.
template <class Material, class Size>
std::vector<Size*> ListedSizes(const Material* material, const Size* current, bool preferredOnly) {
  std::vector<Size*> sizes;
  if (!material) return sizes;
  for (int i = 1; i <= material->numberOfSizes(); ++i)
    if (Size* s = material->GetSize(i); s && (!preferredOnly || s->preference() || s == current)) sizes.push_back(s);
  return sizes;
}
// What a width prune keeps: the current width, or one that is preferred and
// preferred for the depth.
bool WidthKeptByPrune(const WidthDimensionClass* width, const WidthDimensionClass* current,
                      const DepthDimensionClass* depth);

// A dry grade (moisture below 16 %) asks for the equilibrium moisture
// content; a green one, or none, whether the timber stays green.
bool GradeAsksEMC(const TimberGradeClass* grade);

// The most members side by side: steel 1 with a haunch or a built-up
// section, concrete 1 with reinforcement, else the data's own maximum.
int SteelNumberOfLimit(bool haunchOrBuiltUp, int dataMaximum);
int ConcreteNumberOfLimit(bool reinforced, int dataMaximum);

// The timber spacing: two or more members that are not nailed, bolted,
// connected or glued together.
bool TimberSpacingEnabled(bool editable, int numberOf, LaminationTypeSet lamination);
// Laminating horizontally suits sawn, glued and LVL timber and hollow steel.
bool TimberCanLaminateHorizontally(TimberType type);
bool SteelCanLaminateHorizontally(SteelType type);

// The cross-laminated width: a finite number from 100 to 5000, else none.
std::optional<double> CrossLaminatedWidth(const QString& text);
inline constexpr double kMinCLTWidth = 100;
inline constexpr double kMaxCLTWidth = 5000;

// After spans left the family `from`: a support of that family on which no
// span of it bears any more takes the settings' default support material of
// the family of its spans, so a steel beam never keeps the timber pads of
// the section it replaced. A support of another family (one the user chose)
// stays. The number of supports changed.
int SupportsFollowSpanFamily(VeskCompMemberClass& member, SpanMaterialTypeSet from,
                             const VeskSystemDataClass* settings);

// ---- the steel size sort menu ----
inline constexpr int kSteelSortEntries = 32;
struct SteelSortEntry {
  QString caption;
  bool visible = true;
  int ascending = 0;  // the order value; descending is one more
};
// The 32 entries for a kind of steel: captions and visibility.
std::array<SteelSortEntry, kSteelSortEntries> SteelSortMenu(SteelType type);

}  // namespace span_material_rules
