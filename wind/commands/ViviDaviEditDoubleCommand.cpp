/*
 * Writes one real value into the wall, canopy, free-wall, free-roof or building data of a wind
 * mark. Apply first tests the per-wall properties as ranges of edit types, then picks the single
 * properties in a switch. Execute passes it p_Redo and Reverse p_Undo, so doing and undoing take
 * the same route to the same setter.
 */
#include "ViviDaviEditDoubleCommand.h"

#include "ViviDaviBuildingData.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviRoofData.h"
#include "WindEditCommandTarget.h"

namespace {

// The wall of a per-wall kind: the kinds of one property run A, B, C, D.
ViviDaviWallDataClass* WallOf(ViviDaviMemberClass& m, int kind, int first) {
  // The offset from the wall A kind is added to wt_A: a kind two past first gives wt_C. This needs
  // both enumerations to run A, B, C, D without gaps, and first to be the A kind of the same
  // property.
  return m.roofData()->WallData(WallTypeSet(wt_A + (kind - first)));
}

}  // namespace

void ViviDaviEditDoubleCommand::Apply(IVeskJobModel* model, double value) {
  wind_edit_command::ApplyToWindMark(model, p_MarkName, [&](ViviDaviMemberClass& m) {
    const int kind = p_EditType;
    // Each range test relies on the four kinds of a property being consecutive; a kind inserted
    // between them would be taken for a wall. The returns keep a handled kind out of the switch.
    if (kind >= uret_WindWallADataPitch && kind <= uret_WindWallDDataPitch) {
      WallOf(m, kind, uret_WindWallADataPitch)->setPitch(value);
      return;
    }
    if (kind >= uret_WindWallADataCantilever && kind <= uret_WindWallDDataCantilever) {
      WallOf(m, kind, uret_WindWallADataCantilever)->setCantilever(value);
      return;
    }
    if (kind >= uret_WindWallADataOverhang && kind <= uret_WindWallDDataOverhang) {
      WallOf(m, kind, uret_WindWallADataOverhang)->setOverhang(value);
      return;
    }
    // Single properties, one case each. The value goes to the setter as it comes, with no
    // conversion or range check here.
    switch (p_EditType) {
      case uret_WindCanopyHeight:
        m.canopyData()->setHeight(value);
        break;
      case uret_WindCanopyEavesHeight:
        m.canopyData()->setEavesHeight(value);
        break;
      case uret_WindCanopyWidth:
        m.canopyData()->setWidth(value);
        break;
      case uret_WindFreeWallLength:
        m.freeWallData()->setLength(value);
        break;
      case uret_WindFreeWallHeight:
        m.freeWallData()->setHeight(value);
        break;
      case uret_WindFreeWallSolidity:
        m.freeWallData()->setSolidity(value);
        break;
      case uret_WindFreeWallHeightAboveGround:
        m.freeWallData()->setHeightAboveGround(value);
        break;
      case uret_WindFreeRoofLength:
        m.freeRoofData()->setLength(value);
        break;
      case uret_WindFreeRoofHeight:
        m.freeRoofData()->setHeight(value);
        break;
      case uret_WindFreeRoofWidth:
        m.freeRoofData()->setWidth(value);
        break;
      case uret_WindFreeRoofPitch:
        m.freeRoofData()->setPitch(value);
        break;
      case uret_WindFreeRoofThicknes:
        m.freeRoofData()->setThicknes(value);
        break;
      case uret_WindFreeRoofCantileverB:
        m.freeRoofData()->setCantileverB(value);
        break;
      case uret_WindFreeRoofCantileverC:
        m.freeRoofData()->setCantileverC(value);
        break;
      case uret_WindFreeRoofCantileverD:
        m.freeRoofData()->setCantileverD(value);
        break;
      case uret_WindFreeRoofPostDepth:
        m.freeRoofData()->setPostDepth(value);
        break;
      case uret_WindFreeRoofPostWidth:
        m.freeRoofData()->setPostWidth(value);
        break;
      case uret_WindBuildingLength:
        m.buildingData()->setLength(value);
        break;
      case uret_WindBuildingWidth:
        m.buildingData()->setWidth(value);
        break;
      case uret_WindFasciaDepth:
        m.buildingData()->setFaciaDepth(value);
        break;
      case uret_WindElevatedHeightAB:
        m.buildingData()->setElevatedHeightAB(value);
        break;
      case uret_WindElevatedHeightBC:
        m.buildingData()->setElevatedHeightBC(value);
        break;
      case uret_WindElevatedHeightCD:
        m.buildingData()->setElevatedHeightCD(value);
        break;
      case uret_WindElevatedHeightDA:
        m.buildingData()->setElevatedHeightDA(value);
        break;
      // Set-back is edited for walls B and D only, so these two name their wall directly instead
      // of going through WallOf.
      case uret_WindWallBDataSetBack:
        m.roofData()->WallBData()->setSetBack(value);
        break;
      case uret_WindWallDDataSetBack:
        m.roofData()->WallDData()->setSetBack(value);
        break;
      // A kind matched by neither the ranges nor the cases changes no data.
      default:
        break;
    }
  });
}

void ViviDaviEditDoubleCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

// Restores the earlier value through the same setter, so any effect that setter has happens on
// undo as well.
void ViviDaviEditDoubleCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
