#pragma once
// The rules of the span and flooring material editors that need no window:
// how many members may lie side by side, which page a material shows, which
// library materials can be floorings, the preferred filter of the size
// lists and the cross-laminated width.
#include <vector>

#include "VeskNumberEntry.h"

class ConcreteMaterialClass;
class SteelMaterialClass;
class TimberMaterialClass;
class VeskCompMaterialDataClass;

namespace draft_material_rules {

// How many members may lie side by side: one of a built-up (composite)
// section, else the chosen library material's own limit (cross-laminated
// timber 1, other timber 6; angles, channels, purlins, hollow flange beams
// and top hats 2, other steel 4; concrete angles and channels 2, else 4).
int NumberOfLimit(const VeskCompMaterialDataClass& data);
// A stored number above the limit is lowered to it without a message; the
// limit.
int ApplyNumberOfLimit(VeskCompMaterialDataClass& data);

enum class DraftMaterialPage { Sawn, Manufactured, Round, CrossLaminated, Steel, Concrete };
// The page of the chosen library material; without one, of the type.
DraftMaterialPage PageOf(const VeskCompMaterialDataClass& data);
// The page's caption: "Tm", "TI", "TR", "TC", "St", "Con".
const char* PageCaption(DraftMaterialPage page);

// What a flooring may be made of: cross-laminated or solid timber, flat
// steel and flat concrete.
bool CanBeFlooring(const TimberMaterialClass& material);
bool CanBeFlooring(const SteelMaterialClass& material);
bool CanBeFlooring(const ConcreteMaterialClass& material);

// With preferredOnly an item is listed when it is preferred or it is the
// current one; else every item is.
template <class Item, class Preferred>
std::vector<Item*> PreferredOrCurrent(const std::vector<Item*>& items, const Item* current, bool preferredOnly,
                                      Preferred preferred) {
  std::vector<Item*> listed;
  for (Item* item : items)
    if (item && (!preferredOnly || item == current || preferred(*item))) listed.push_back(item);
  return listed;
}

// "Width" of a cross-laminated section: a finite number from 100 to 5000 mm.
TVeskNumberRule CrossLaminatedWidthRule();

}  // namespace draft_material_rules
