// Versions 18 to 31: the version-32 stream less what each later version
// added (BeamDetailsStream's layouts), mapped into a fresh record.
#include "BeamDetailsStream.h"
#include "LegacyCompConverters.h"

// Reads the mark into old through the version's layout, copies it whole, then puts defaults back
// where the version has no value of its own. After a failed read out receives only the mark name;
// its other fields stay as the caller had them.
void ConvertLateMark(ZEZReader& reader, int version, TBeamDetails& out) {
  const TLegacyMarkLayout& form = LegacyMarkLayout(version);
  TBeamDetails old;
  try {
    ReadLegacyMarkLayout(reader, old, form);
  } catch (const EVeskException&) {
    out.BM_Mark = old.BM_Mark;  // for the error's mark name
    throw;
  }
  // Holds nothing but defaults and is never changed afterwards, so single entries can still be
  // taken from it once out has been overwritten.
  TBeamDetails fresh;
  InitBeamDetails(fresh);
  // Every field goes to its namesake, then what the version lacks or the
  // stream does not carry is put back to the defaults.
  out = old;
  // Slots from the version's own count upward return to the defaults. With form.variables at 6,
  // slots 0 to 5 keep what was read and slot 6 onward is reset.
  for (size_t i = size_t(form.variables); i < out.VariableArray.size(); ++i) out.VariableArray[i] = fresh.VariableArray[i];
  for (size_t i = size_t(form.loadVariables); i < out.LoadVariableArray.size(); ++i)
    out.LoadVariableArray[i] = fresh.LoadVariableArray[i];
  for (std::vector<TBeamLoads>* loads : {&out.LoadsX, &out.LoadsY})
    for (TBeamLoads& l : *loads) {
      // Runs on the copies in out, so old keeps its load cases as they were read.
      ApplyLegacyLoadCaseRule(l);
      l.LR_LocsY.clear();
      l.LR_SpareBool = false;
      l.LR_EndOffsets.clear();
    }
  // Reset as a whole first, because the loop below copies back only indexes 1 and 2 of the cases
  // read; index 0 keeps its default in every case.
  out.ReactionMultiplier = fresh.ReactionMultiplier;
  for (size_t c = 0; c < 15; ++c) {
    // Each case has one of three outcomes: read without the DLD structure, it regains its
    // multipliers; read with it, the reactions set returns to defaults; not read, it falls through
    // to the full reset. With form.loadCases at 8, cases 0 to 7 are read and 8 to 14 are reset.
    const bool read = c < size_t(form.loadCases);
    if (read && !old.UseVeskDLDLoadStructure) {
      for (size_t m = 0; m < 15; ++m)
        for (size_t k = 1; k < 3; ++k) out.ReactionMultiplier[m][c][k] = old.ReactionMultiplier[m][c][k];
      continue;
    }
    if (read) {
      out.ReactionsLoadModFactors[c] = fresh.ReactionsLoadModFactors[c];
      out.ReactionsLoadCombHeading[c] = fresh.ReactionsLoadCombHeading[c];
      out.ReactionsK1[c] = fresh.ReactionsK1[c];
      out.ReactionsModifyLCombByPitch[c] = fresh.ReactionsModifyLCombByPitch[c];
      out.ReactionsDeflectionArray[c] = fresh.ReactionsDeflectionArray[c];
      out.ReactionsCantDeflectionLimit[c] = fresh.ReactionsCantDeflectionLimit[c];
      out.ReactionsApplyLoadsToOtherMembers[c] = fresh.ReactionsApplyLoadsToOtherMembers[c];
      continue;
    }
    // A load case the version does not have keeps every default.
    out.UserDefinedLoadCombHeading[c] = fresh.UserDefinedLoadCombHeading[c];
    out.AppliedLoadCombHeading[c] = fresh.AppliedLoadCombHeading[c];
    out.ReactionsLoadCombHeading[c] = fresh.ReactionsLoadCombHeading[c];
    out.FrameLoads[c] = fresh.FrameLoads[c];
    out.UserDefinedLoadModFactors[c] = fresh.UserDefinedLoadModFactors[c];
    out.AppliedLoadModFactors[c] = fresh.AppliedLoadModFactors[c];
    out.ReactionsLoadModFactors[c] = fresh.ReactionsLoadModFactors[c];
    out.UserDefinedK1[c] = fresh.UserDefinedK1[c];
    out.AppliedK1[c] = fresh.AppliedK1[c];
    out.ReactionsK1[c] = fresh.ReactionsK1[c];
    out.UserDefinedApplyLoadsToOtherMembers[c] = fresh.UserDefinedApplyLoadsToOtherMembers[c];
    out.AppliedApplyLoadsToOtherMembers[c] = fresh.AppliedApplyLoadsToOtherMembers[c];
    out.ReactionsApplyLoadsToOtherMembers[c] = fresh.ReactionsApplyLoadsToOtherMembers[c];
    out.UserDefinedModifyLCombByPitch[c] = fresh.UserDefinedModifyLCombByPitch[c];
    out.ReactionsModifyLCombByPitch[c] = fresh.ReactionsModifyLCombByPitch[c];
    out.UserDefinedDeflectionArray[c] = fresh.UserDefinedDeflectionArray[c];
    out.AppliedDeflectionArray[c] = fresh.AppliedDeflectionArray[c];
    out.ReactionsDeflectionArray[c] = fresh.ReactionsDeflectionArray[c];
    out.UserDefinedCantDeflectionLimit[c] = fresh.UserDefinedCantDeflectionLimit[c];
    out.AppliedCantDeflectionLimit[c] = fresh.AppliedCantDeflectionLimit[c];
    out.ReactionsCantDeflectionLimit[c] = fresh.ReactionsCantDeflectionLimit[c];
    // The axial loads of such a case are set to zero directly, not taken from fresh.
    out.ActualAxialLoad[c] = out.ElasticAxialLoad[c] = 0;
  }
  out.Spare = false;
  // Fields no stream carries, and the flags an 18 frame mark never stored.
  out.FrameWeldedGroups = fresh.FrameWeldedGroups;
  out.TimberRecord.TemperatureFactor = fresh.TimberRecord.TemperatureFactor;
  // Without these flags in the layout, the copy from old brought over values that were never read.
  if (!form.deflectionFlags) {
    out.ShowVertDeflection = fresh.ShowVertDeflection;
    out.ShowHorzDeflection = fresh.ShowHorzDeflection;
  }
  // Must follow the whole-record copy, which would otherwise overwrite both sources.
  if (version == 25) out.topRestraintSource = out.bottomRestraintSource = QStringLiteral("M");
}
