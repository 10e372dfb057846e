/*
 * Prepares the beam/column module for use in one call that takes effect once per process. It first
 * enters the classes in the object system in a fixed sequence, partly written out here and partly
 * through the registration functions of other units, and then installs the hooks through which
 * position texts, design variables, the calculation engine and the elevation's support actions are
 * reached. The model classes are entered last, when the hooks are already in place. The sequence
 * of the entries is itself data, so lines must not be sorted or regrouped for looks.
 */
#include "VeskBeamColumnRegistration.h"
#include "VeskCompModelRegistration.h"

#include "CompMemberEngine.h"
#include "MemberDesignVariables.h"
#include "VeskCompMember.h"

#include "ConcreteData.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "VeskReinforcementBar.h"
#include "VeskReinforcementData.h"

#include "CommonCrossingData.h"
#include "CrossingData.h"
#include "CurvedBeamData.h"
#include "FaciaData.h"
#include "MemberSpanCommonTimberData.h"
#include "MemberSpanTimberData.h"
#include "MemberSpanCompositeTimberData.h"
#include "MemberSpanSolidTimberData.h"
#include "TimberData.h"
#include "VeskCommonMaterialSet.h"
#include "VeskCompAutoSelect.h"
#include "VeskCompAutoSelectItem.h"
#include "VeskCompMaterialData.h"
#include "CommonMaterialData.h"
#include "VeskResultRegistration.h"
#include "MemberSpanAutoConcreteData.h"
#include "VeskBasePlateSteelData.h"
#include "VeskBasePlateTimberData.h"
#include "VeskCommonSteelData.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompTimberReinforcementData.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompMemberElement.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompHoleReinforcement.h"
#include "VeskCompMemberHole.h"
#include "VeskHoleReinforcementSteelData.h"
#include "VeskHoleReinforcementTimberData.h"
#include "SpanRestraintData.h"
#include "MemberRestraintData.h"
#include "VeskCompMemberModel.h"
#include "VeskModelRegistration.h"
#include "VeskCompReinforcement.h"
// The member's load input.
#include "DynamicLoadData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompDeflection.h"
#include "VeskCompLCReactionMultipliesCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompWindData.h"
// The member's parts.
#include "VeskCompMemberPartsRegistration.h"
#include "LoadPositionTexts.h"
// The support actions the elevation writes.
#include "AxisCombinationActions.h"
#include "MemberElevationReactions.h"

namespace {

// The four functions of this group share one signature so that their addresses fit the query table
// installed at the end of the registration. The last argument is fixed to true here, since the
// table's signature has no room for it and its users cannot choose it.
double ElevationLateralReaction(const VeskCompMemberClass& m, LoadAxisTypeSet axis, int lComb, int reaction) {
  return GetCombinationLateralReaction(m, axis, lComb, reaction, true);
}
// Passes its four arguments on unchanged; it is there to give the table an entry beside the two
// that have to add an argument.
double ElevationHorizontalReaction(const VeskCompMemberClass& m, LoadAxisTypeSet axis, int lComb, int reaction) {
  return GetSupportAxialHorizontalReaction(m, axis, lComb, reaction);
}
// Ends in the same fixed argument as the lateral reaction. A query for combination 2 and reaction
// 1 becomes GetCombinationLateralMoment(m, axis, 2, 1, true). The argument is written out in both
// functions, so a change to one does not reach the other.
double ElevationSupportMoment(const VeskCompMemberClass& m, LoadAxisTypeSet axis, int lComb, int reaction) {
  return GetCombinationLateralMoment(m, axis, lComb, reaction, true);
}
// The axial force and the horizontal reaction come from two different functions and keep separate
// entries in the table. As their signatures are equal, the compiler would not notice if the two
// were exchanged.
double ElevationAxialForce(const VeskCompMemberClass& m, LoadAxisTypeSet axis, int lComb, int reaction) {
  return GetSupportAxialForce(m, axis, lComb, reaction);
}

}  // namespace

void RegisterBeamColumnClasses() {
  // The flag lives as long as the process. A second call returns before it enters a class or
  // installs a hook, so a caller need not know whether another one came first.
  static bool done = false;
  if (done) return;
  // Set before the work and not after it, so that a call coming back here from one of the
  // registrations below returns at once instead of starting the list again.
  done = true;
  // The model library's classes take their places ahead of the ones listed here. Moving this call
  // down would change the place of both groups.
  RegisterModelClasses();
  // The order fixes the class identifiers of snapshots for the run.
  VeskObjectClass::RegisterClass(VeskCommonMaterialSetClass::StaticClassInfo());
  // A place in this list counts for the entries behind it too: a class put in between
  // CrossingDataClass and FaciaDataClass would move the latter from third to fourth place, and
  // each later one by one as well.
  VeskObjectClass::RegisterClass(CrossingDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(FaciaDataClass::StaticClassInfo());
  // The class information is asked of the class and not of an object, so nothing of a model has to
  // exist yet when this runs.
  VeskObjectClass::RegisterClass(ConcreteDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MemberSpanConcreteDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskReinforcementMaterialClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskReinforcementDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskReinforcementBarClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompAutoSelectItemClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompAutoSelectClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompTimberReinforcementDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(TimberDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MemberSpanAutoConcreteDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMaterialDataClass::StaticClassInfo());
  // Not every class listed has an include of its own name. This one and some of its neighbours are
  // declared in headers named after other classes, so an include whose name does not turn up in
  // the list may still be needed.
  VeskObjectClass::RegisterClass(MaterialLocationClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CommonMaterialClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CheckPointMaterialClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CommonMaterialDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CheckPointMaterialDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SupportMaterialClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SupportMaterialDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCommonSteelDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompSupportMaterialClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskBasePlateTimberDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskBasePlateSteelDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompAxialSupportMaterialDataClass::StaticClassInfo());
  // The longitudinal reinforcement of concrete spans.
  VeskObjectClass::RegisterClass(VeskCompReinforcementDataClass::StaticClassInfo());
  // The sides follow in the order top, left, bottom, right, user, and the longitudinal bar classes
  // further down repeat the same five. Each side hands in its own class information, so a further
  // side needs a line in both runs.
  VeskObjectClass::RegisterClass(VeskCompTopReinforcementDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompLeftReinforcementDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompBottomReinforcementDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompRightReinforcementDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompUserReinforcementDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompReinforcementBarClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(LongitudinalBarClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(LongitudinalBarGroupClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(BarGroupEndConditionsClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(BarGroupLeftEndConditionsClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(BarGroupRightEndConditionsClass::StaticClassInfo());
  // The second run of the five sides, now for the bars; it keeps the sequence of the reinforcement
  // data above, which makes a left-out side easy to spot.
  VeskObjectClass::RegisterClass(TopLongitudinalBarClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(LeftLongitudinalBarClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(BottomLongitudinalBarClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(RightLongitudinalBarClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(UserLongitudinalBarClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompReinforcementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskReinforcementBarAdditionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskReinforcementBarBendClass::StaticClassInfo());
  // The timber and steel data of spans stand together from here on, while the concrete classes of
  // spans are entered near the top of the list. Look through the whole list before adding a span
  // class, as its material group may be split.
  VeskObjectClass::RegisterClass(MemberSpanSolidTimberDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MemberSpanCommonTimberDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MemberSpanCompositeTimberDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MemberSpanTimberDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MemberSpanCommonSteelDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MemberSpanSteelDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MemberSpanCompositeSteelDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MemberSpanMSFlatSteelDataClass::StaticClassInfo());
  // Member features a span's timber data owns.
  VeskObjectClass::RegisterClass(CurvedBeamDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberNotchClass::StaticClassInfo());
  // Haunches and copes a span owns.
  VeskObjectClass::RegisterClass(VeskCompHaunchClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompHaunchOneClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompHaunchTwoClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompCopeClass::StaticClassInfo());
  // Left and right are separate classes, first in a general form and then for steel, timber and
  // concrete. That makes four pairs, nine classes with the common one before them; another
  // material would add a pair.
  VeskObjectClass::RegisterClass(VeskCompCopeLeftClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompCopeRightClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompSteelCopeLeftClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompSteelCopeRightClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompTimberCopeLeftClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompTimberCopeRightClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompConcreteCopeLeftClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompConcreteCopeRightClass::StaticClassInfo());
  // Features placed at the member's nodes, restraint rules and member-model
  // templates.
  VeskObjectClass::RegisterClass(VeskCompMemberElementClass::StaticClassInfo());
  // The restraint classes are entered in two runs, one here and one after the holes. Joining them
  // would read better but would change the order of the classes in between.
  VeskObjectClass::RegisterClass(SpanRestraintDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SpanXRestraintDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SpanYRestraintDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SpanColumnRestraintDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MemberRestraintDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MemberCommonRestraintDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MemberXRestraintDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MemberYRestraintDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MemberColumnRestraintDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberRestraintClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberXRestraintClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberYRestraintClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberXColumnRestraintClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberYColumnRestraintClass::StaticClassInfo());
  // Holes with their reinforcement.
  VeskObjectClass::RegisterClass(VeskCompHoleReinforcementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskHoleReinforcementTimberDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskHoleReinforcementSteelDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberHoleClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(PurlinBridgingClass::StaticClassInfo());
  // The second run of restraint classes, which stays behind the holes for the sake of the order.
  VeskObjectClass::RegisterClass(CommonRestraintDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CommonColumnRestraintDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ColumnXRestraintDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ColumnYRestraintDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(TopRestraintDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(BottomRestraintDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberModelClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberModelGroupClass::StaticClassInfo());
  // The member's load input: load cases and combinations with their factors.
  VeskObjectClass::RegisterClass(VeskCompLoadCaseSpanDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompLoadCaseClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompLoadCaseCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompLoadCaseXCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompLoadCaseYCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CombinationFactClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompLoadCombinationDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(DeflectionMagnitudeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(Deflection1MagnitudeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(Deflection2MagnitudeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(McKCombinationCaseClass::StaticClassInfo());
  // Working, strength and service combinations each have a class of their own beside the common
  // one before them, so a further kind of combination needs its own entry.
  VeskObjectClass::RegisterClass(WorkingMcKCombinationCaseClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(StrengthMcKCombinationCaseClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ServiceMcKCombinationCaseClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(StrengthFactorsClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(DeflectionFactorsClass::StaticClassInfo());
  // Variables.
  VeskObjectClass::RegisterClass(VariableClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(DimensionVariableClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(LoadVariableClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VariableCollectionClass::StaticClassInfo());
  // Distributed-load lists.
  VeskObjectClass::RegisterClass(UDLoadCaseClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberUDLoadClass::StaticClassInfo());
  // Reaction data of older files.
  VeskObjectClass::RegisterClass(VeskCompLoadCombinationReactionMultipliersClass::StaticClassInfo());
  // The classes for older data hold places like the others. Taking out the eight of this block
  // would move every class behind it eight places forward.
  VeskObjectClass::RegisterClass(VeskCompLCReactionMultipliesCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(BasicReactionDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(BasicLocalReactionDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(BasicGlobalReactionDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ReactionDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ReactionDataXClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ReactionDataYClass::StaticClassInfo());
  // Load-combination headings and their templates.
  VeskObjectClass::RegisterClass(VeskCompWorkingStressFactorsClass::StaticClassInfo());
  // These factor classes are separate from StrengthFactorsClass and DeflectionFactorsClass, which
  // are entered with the load cases above; the similar names do not make either group a duplicate.
  VeskObjectClass::RegisterClass(VeskCompLSStrengthFactorsClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompLSServiceabilityFactorsClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompLCFactorsCollectionTemplateClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompLoadCombinationFactorsClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompLCFactorsCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompAppliedLCFactorsCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompReactionLCFactorsCollectionClass::StaticClassInfo());
  // Deflection tables and timber profiles, floor dynamics, wind.
  VeskObjectClass::RegisterClass(VeskCompDeflectionDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompDeflectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompTimberProfileClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompNaturalFrequencyFactorsClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompWindDataClass::StaticClassInfo());
  // The older load record.
  VeskObjectClass::RegisterClass(DynamicLoadDataClass::StaticClassInfo());
  // The result containers of a member calculation.
  RegisterResultClasses();
  // This is the third of the four registrations done by a call instead of line by line. The
  // classes it enters take their places at the point of the call, so a class added inside it also
  // shifts those that follow here.
  RegisterCompMemberPartClasses();
  // The member's single loads reach the engine's position texts this way.
  static const LoadPositionTexts positionTexts;
  // Only an address is handed over, and the texts are asked for long after this function has
  // returned. The object is therefore static; an ordinary local would leave the pointer aimed at
  // an object that is gone.
  SetCompLoadPositionTexts(&positionTexts);
  // Span and spacing texts are read over the engine's design variables.
  SetCompDesignVariablesUpdate(&UpdateMemberDesignVariables);
  // Members calculate, and answer their result queries, through the engine.
  SetCompMemberEngine(InstalledCompMemberEngine());
  // The entries are matched to the table by position alone: lateral reaction, horizontal reaction,
  // support moment, axial force. All four have the same type, so a wrong sequence would still
  // compile and the elevation would write one action in the place of another. Check the
  // declaration of ElevationReactionQueries before changing either side.
  static const ElevationReactionQueries reactionQueries{&ElevationLateralReaction, &ElevationHorizontalReaction,
                                                        &ElevationSupportMoment, &ElevationAxialForce};
  // The table too is passed by address and is static for the same reason as the position texts.
  SetElevationReactionQueries(&reactionQueries);
  // The model after the member and its parts.
  RegisterCompModelClasses();
}
