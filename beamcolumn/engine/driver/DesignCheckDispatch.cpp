/*
 * Turns a span's material, timber kind and steel design method into a route, and the route into a
 * constant entry that says which checks run and what is left out. Selection and lookup are
 * separate steps that share only the enum value, which doubles as the table index. A new route
 * therefore needs its row at the matching place in the table.
 */
#include "DesignCheckDispatch.h"

#include <iterator>

#include "VeskCompCalculationData.h"

namespace design_check_dispatch {

// In DesignCheckRoute order.
constexpr DesignCheckEntry kDesignCheckEntries[] = {
    {DesignCheckRoute::None, "", false, false, false, "Span material not checked"},
    {DesignCheckRoute::SteelLimitState, "DesignSteelLimitStateCheckPoint", false, false, false,
     "Steel limit-state checks not run"},
    {DesignCheckRoute::SteelWorkingStress, "DesignSteelWorkingStress", false, false, false,
     "Steel working-stress checks not run"},
    {DesignCheckRoute::Concrete, "DesignConcreteCheckPoint", true, true, false,
     "Concrete shear, axial, biaxial and span-end checks not run"},
    // The manufactured routes mark at run time what their product data
    // leaves open.
    {DesignCheckRoute::CrossLamTimber, "DesignCrossLamTimberAtPoint", true, true, false, ""},
    {DesignCheckRoute::WebbedBeam, "DesignWebbedBeamAtPoint", true, true, false, ""},
    {DesignCheckRoute::IBeam, "DesignIBeamAtPoint", true, true, false, ""},
    // What the timber route leaves out it marks at the point that has it.
    {DesignCheckRoute::SawnTimber, "DesignTimberCheckPoint", true, true, true, ""},
};

}  // namespace design_check_dispatch

// A range test on the enumerators: it relies on the manufactured kinds lying together from MIB to
// PWB in TimberType.
bool IsManufacturedTimberKind(TimberType kind) { return kind >= MIB && kind <= PWB; }

// The timber kind matters only for timber and useLS only for steel. A material without a case of
// its own ends as None.
DesignCheckRoute SelectDesignCheckRoute(SpanMaterialTypeSet material, TimberType kind, bool useLS) {
  switch (material) {
    case smt_Steel:
      return useLS ? DesignCheckRoute::SteelLimitState : DesignCheckRoute::SteelWorkingStress;
    case smt_Concrete:
      return DesignCheckRoute::Concrete;
    case smt_Timber:
      if (!IsManufacturedTimberKind(kind)) return DesignCheckRoute::SawnTimber;
      if (kind == MCL) return DesignCheckRoute::CrossLamTimber;
      if (kind == PWB) return DesignCheckRoute::WebbedBeam;
      return DesignCheckRoute::IBeam;
  }
  return DesignCheckRoute::None;
}

// A value past the end of the table falls back to entry 0, the None route, so the reference is
// valid for whatever value is cast to the enum.
const DesignCheckEntry& DesignCheckTable(DesignCheckRoute route) {
  const auto i = static_cast<std::size_t>(route);
  constexpr std::size_t n = std::size(design_check_dispatch::kDesignCheckEntries);
  return design_check_dispatch::kDesignCheckEntries[i < n ? i : 0];
}

// Spans count from 1; span 0 or one past the count gives null, which callers must test for.
SpanMaterialDataClass* SpanMaterialRecord(const VeskCompCalculationDataClass& data, int span) {
  return span >= 1 && span <= data.numberOfCommonSpanData() ? data.GetSpanMaterialData(span) : nullptr;
}
