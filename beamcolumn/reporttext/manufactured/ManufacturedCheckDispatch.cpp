/*
 * Routes a check point to the writer of its product by switching on the timber type held with the
 * point's span material. The check and section entry points group the types alike, so a new
 * product needs a case in both switches and an entry in IsManufacturedTimberType. They return true
 * once a writer has been called, even if that writer found nothing to draw, and false tells the
 * caller that the type belongs to no writer here.
 */
#include "ManufacturedCheckDispatch.h"

#include <algorithm>
#include <array>

#include "CrossLamPanelText.h"
#include "ManufacturedSectionText.h"
#include "PlywoodBoxBeamText.h"
#include "SpanMaterialData.h"
#include "VeskCompCheckPoint.h"

namespace {

TimberType PointTimberType(const VeskCompCheckPointClass& point) {
  // A point without span material counts as NotDefTim, which no case lists, so both switches end
  // in false.
  return point.spanMaterialData ? point.spanMaterialData->spanData.TypeOfTimber : NotDefTim;
}

}  // namespace

bool IsManufacturedTimberType(TimberType type) {
  return type == MIB || type == MIBCST || type == MCL || type == MTB || type == PWB;
}

ManufacturedKindFlags ManufacturedKindsOf(const ActionKindFlags& flags) {
  // The page's flags stop at at_Hole; the writer's run to
  // at_AxialSupportCrushing.
  static_assert(std::tuple_size<ActionKindFlags>::value <= std::tuple_size<ManufacturedKindFlags>::value);
  // The braces clear the whole array first, since the copy fills only the leading entries. Both
  // arrays are indexed by the same action values, so the flags keep their positions.
  ManufacturedKindFlags kinds{};
  std::copy(flags.begin(), flags.end(), kinds.begin());
  return kinds;
}

bool WriteManufacturedChecks(TReportCursor& rc, const VeskCompMemberClass& member, VeskSystemDataClass& settings,
                             LoadAxisTypeSet axis, const VeskCompCheckPointClass& point,
                             const VeskCompBasicCheckPointClass& basicPoint, int combination,
                             const ManufacturedKindFlags& kinds) {
  switch (PointTimberType(point)) {
    case MIB:
    case MIBCST:
    case MTB:
      WriteManufacturedIBeamChecks(rc, member, settings, axis, point, basicPoint, combination, kinds);
      return true;
    case PWB:
      WritePlywoodBoxBeamChecks(rc, member, settings, axis, point, basicPoint, combination, kinds);
      return true;
    case MCL:
      WriteCrossLaminatedPanelChecks(rc, member, settings, axis, point, basicPoint, combination, kinds);
      return true;
    default:
      return false;
  }
}

bool WriteManufacturedSectionProperties(TReportCursor& rc, const VeskCompMemberClass& member,
                                        const VeskCompCheckPointClass& point, int combination,
                                        VeskSystemDataClass& settings) {
  switch (PointTimberType(point)) {
    case MIB:
    case MIBCST:
    case MTB:
      WriteFlangedSectionProperties(rc, member, point, combination, settings);
      return true;
    case PWB:
      WriteWebbedBeamSectionProperties(rc, member, point, combination, settings);
      return true;
    case MCL:
      WriteSlabSectionProperties(rc, member, point, combination, settings);
      return true;
    default:
      return false;
  }
}
