/*
 * Undoes and redoes a change to one whole number or choice of a slab. Execute passes p_Redo and
 * Reverse passes p_Undo to the same Apply, which finds the slab by p_MarkName and lets p_EditType
 * choose the setter.
 */
#include "ZudoVevezoEditIntegerCommand.h"

#include "SlabEditCommandTarget.h"

void ZudoVevezoEditIntegerCommand::Apply(IVeskJobModel* model, qint32 value) {
  // The lambda may capture by reference because ApplyToSlabMark calls it before returning and does
  // not keep it.
  slab_edit_command::ApplyToSlabMark(model, p_MarkName, [&](ZudoVevezoMemberClass& m) {
    switch (p_EditType) {
      case uret_DidudiDensity:
        m.setDensity(value);
        break;
      case uret_DidudiFc:
        m.setFc(value);
        break;
      case uret_DidudiFsy:
        m.setFsy(value);
        break;
      case uret_DidudiDLTotal:
        m.setDLTotal(value);
        break;
      case uret_DidudiDLIncremental:
        m.setDLIncremental(value);
        break;
      case uret_DidudiExposureType:
        // The mask keeps the low eight bits, so 258 (0x102) would arrive as 2; the plain numbers
        // are passed on whole.
        m.setExposureType(ExposureTypeSet(value & 0xFF));
        break;
      case uret_DidudiCrackingType:
        m.setCrackingType(CrackingTypeSet(value & 0xFF));
        break;
      case uret_DidudiThickness:
        m.setThickness(value);
        break;
      case uret_DidudiSpanLength:
        m.setSpanLength(value);
        break;
      case uret_DidudiNumberOf:
        m.setNumberOf(value);
        break;
      case uret_DidudiEndBearing:
        m.setEndBearing(value);
        break;
      case uret_DidudiInternalBearing:
        m.setInternalBearing(value);
        break;
      case uret_DidudiReoDiameter:
        m.setReoDiameter(value);
        break;
      case uret_DidudiReoCenters:
        m.setReoCenters(value);
        break;
      case uret_DidudiReoCover:
        m.setReoCover(value);
        break;
      // Other edit types leave the slab's values alone, though it still becomes current.
      default:
        break;
    }
  });
}

void ZudoVevezoEditIntegerCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void ZudoVevezoEditIntegerCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
