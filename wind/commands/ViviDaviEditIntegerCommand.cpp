/*
 * Writes one integer or enumeration value into a wind mark, its free-roof data or its roof data.
 * Apply serves both directions, with p_Redo from Execute and p_Undo from Reverse, and chooses the
 * setter by edit type.
 */
#include "ViviDaviEditIntegerCommand.h"

#include "ViviDaviBuildingData.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviRoofData.h"
#include "WindEditCommandTarget.h"

void ViviDaviEditIntegerCommand::Apply(IVeskJobModel* model, qint32 value) {
  wind_edit_command::ApplyToWindMark(model, p_MarkName, [&](ViviDaviMemberClass& m) {
    // Enumerations are stored in the low byte.
    const int low = value & 0xFF;
    // The casts do not check that low names an enumerator; a value of -1 arrives as 255.
    switch (p_EditType) {
      case uret_WindBuildingType:
        m.setBuildingType(BuildingTypeSet(low));
        break;
      case uret_WindRoofType:
        m.freeRoofData()->setRoofType(FreeRoofTypeSet(low));
        break;
      case uret_WindCladding:
        m.freeRoofData()->setCladding(CladdingTypeSet(low));
        break;
      case uret_WindRoofBType:
        m.roofData()->setRoofBType(RoofTypeSet(low));
        break;
      case uret_WindRoofDType:
        m.roofData()->setRoofDType(RoofTypeSet(low));
        break;
      case uret_WindFromWall:
        m.roofData()->setFromWall(WallTypeSet(low));
        break;
      case uret_WindRegionType:
        m.setRegionType(RegionTypeSet(low));
        break;
      case uret_WindDominantOpeningType:
        m.setDominantOpeningType(DominantOpeningTypeSet(low));
        break;
      case uret_WindOpeningPositionType:
        m.setOpeningPositionType(OpeningPositionTypeSet(low));
        break;
      case uret_WindAreaRatioType:
        m.setAreaRatioType(AreaRatioTypeSet(low));
        break;
      // The two ARI values are plain numbers and take the whole value: cut to the low byte, 500
      // would become 244.
      case uret_WindARIStrength:
        m.setARIStrength(value);
        break;
      case uret_WindARIServiceability:
        m.setARIServiceability(value);
        break;
      // Unlisted edit types change no data.
      default:
        break;
    }
  });
}

void ViviDaviEditIntegerCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void ViviDaviEditIntegerCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
