/*
 * Passes the static class info of the result classes, one after another, to
 * VeskObjectClass::RegisterClass, and keeps no state of its own. Base classes stand beside the
 * classes derived from them, each with its own call, since each has its own class info. Plain
 * owning lists such as CheckPointCombinationDataListClass have no entry.
 */
#include "VeskResultRegistration.h"

#include "VeskCompCalcLoadCaseCollection.h"
#include "CriticalFactors.h"
#include "ReactionMultipliers.h"
#include "VeskCompCalculationData.h"

void RegisterResultClasses() {
  // Shorthand for the one call; it captures nothing, so each line below depends only on the class
  // info it is given.
  const auto reg = [](const VeskClassInfo& info) { VeskObjectClass::RegisterClass(info); };
  // Calculation load cases and reactions.
  reg(VeskCompCalcLoadCaseClass::StaticClassInfo());
  // This collection has a class info of its own, so it is registered as well as the load case it
  // is named after.
  reg(VeskCompCalcLoadCaseCollectionClass::StaticClassInfo());
  reg(CalcUDLDataClass::StaticClassInfo());
  reg(CalcPointLoadClass::StaticClassInfo());
  reg(VeskCompReactionDataClass::StaticClassInfo());
  reg(CalcReactionClass::StaticClassInfo());
  reg(LCCalcReactionDataClass::StaticClassInfo());
  reg(CombCalcReactionDataClass::StaticClassInfo());
  reg(LateralReactionBearingDataClass::StaticClassInfo());
  reg(SupportReactionBearingDataClass::StaticClassInfo());
  reg(AxialReactionBearingDataClass::StaticClassInfo());
  // Check points and internal actions.
  reg(EnvelopeInternalActionsCombinationDataClass::StaticClassInfo());
  reg(EnvelopeInternalActionsClass::StaticClassInfo());
  reg(VeskCompEnvelopeCheckPointClass::StaticClassInfo());
  reg(VeskCompBasicCheckPointClass::StaticClassInfo());
  reg(VeskCompCheckPointClass::StaticClassInfo());
  reg(InternalActionsCombinationDataClass::StaticClassInfo());
  reg(InternalActionsLoadCaseCombinationDataClass::StaticClassInfo());
  reg(InternalActionsLoadCaseDataClass::StaticClassInfo());
  reg(InternalActionsClass::StaticClassInfo());
  reg(ComplexCombinationDataClass::StaticClassInfo());
  // The five kinds of child this class writes in SaveItObjects are registered in this function
  // too: the complex data just above, the notch, cope, 4100 and 3600 records further down.
  reg(CheckPointCombinationDataClass::StaticClassInfo());
  reg(HoleDataClass::StaticClassInfo());
  reg(HoleStressesClass::StaticClassInfo());
  // Per-axis calculation data.
  reg(WorkStressClass::StaticClassInfo());
  // This class and CapacityFactorsClass add no data to WorkStressClass and share its record
  // layout, so the class info is what tells them apart.
  reg(BasicWorkStressClass::StaticClassInfo());
  reg(CapacityFactorsClass::StaticClassInfo());
  reg(ContraFlexurePointClass::StaticClassInfo());
  reg(CombinationBasicReactionDataClass::StaticClassInfo());
  reg(CombinationLocalReactionDataClass::StaticClassInfo());
  reg(CombinationGlobalReactionDataClass::StaticClassInfo());
  reg(CombinationReactionDataClass::StaticClassInfo());
  reg(CalculationCombinationDataClass::StaticClassInfo());
  reg(VeskCompCalculationDataClass::StaticClassInfo());
  reg(VeskCompCalculationDataXClass::StaticClassInfo());
  reg(VeskCompCalculationDataYClass::StaticClassInfo());
  reg(LoadReductionDataClass::StaticClassInfo());
  reg(LoadReductionClass::StaticClassInfo());
  reg(CriticalFactorsClass::StaticClassInfo());
  reg(CriticalValuesClass::StaticClassInfo());
  reg(SingleCriticalValuesClass::StaticClassInfo());
  reg(CommonSpanDataClass::StaticClassInfo());
  // Section result records.
  reg(CalcNotchDataClass::StaticClassInfo());
  reg(CalcCopeDataClass::StaticClassInfo());
  reg(WebStiffnerClass::StaticClassInfo());
  reg(BearingResultClass::StaticClassInfo());
  reg(SteelPropertiesClass::StaticClassInfo());
  reg(AxialResultClass::StaticClassInfo());
  reg(CombinationSteelProperties4100Class::StaticClassInfo());
  reg(CheckPointSteelProperties4100Class::StaticClassInfo());
  reg(ConcretePropertiesClass::StaticClassInfo());
  reg(ConcreteProperties3600Class::StaticClassInfo());
  // The span working record.
  reg(BasicSpanMaterialDataClass::StaticClassInfo());
  reg(SpanMaterialDataClass::StaticClassInfo());
}
