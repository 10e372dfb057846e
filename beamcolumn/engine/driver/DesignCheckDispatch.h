#pragma once
// Which checks a span gets, by its material and kind: one table, so the
// design steps, the summary and the reports agree on what was checked.
#include <cstdint>

#include "TimberTypes.h"
#include "VeskCommonTypes.h"

enum class DesignCheckRoute : std::uint8_t {
  None,
  SteelLimitState,     // AS 4100:1998, AS/NZS 4600:2005
  SteelWorkingStress,  // AS 1250
  Concrete,            // AS 3600
  CrossLamTimber,
  WebbedBeam,
  IBeam,       // the other manufactured kinds
  SawnTimber,  // AS 1720.1
};

struct DesignCheckEntry {
  DesignCheckRoute route = DesignCheckRoute::None;
  const char* pointCheck = "";  // the check run at each check point
  // The checks of the route that run at check points; the rest leave the
  // span not fully checked, never a plain pass.
  bool strength = false;
  bool deflection = false;
  bool loadSharing = false;  // AS 1684 load-sharing factors apply (1.0 until they are computed)
  const char* notChecked = "";  // what a calculation leaves out, as the summary shows it
};

bool IsManufacturedTimberKind(TimberType kind);
DesignCheckRoute SelectDesignCheckRoute(SpanMaterialTypeSet material, TimberType kind, bool useLS);
const DesignCheckEntry& DesignCheckTable(DesignCheckRoute route);

class VeskCompCalculationDataClass;
class SpanMaterialDataClass;
// The engine's record of a span (1-based); none for a span the analysis
// has not set up.
SpanMaterialDataClass* SpanMaterialRecord(const VeskCompCalculationDataClass& data, int span);
