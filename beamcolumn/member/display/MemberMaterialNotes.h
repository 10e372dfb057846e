#pragma once
// What a length of one span material weighs and costs, shared by the member
// (its common material over its weight length) and by each span (its own
// material over its own weight length), and the schedule notes built from
// them. Lengths in mm, areas mm², volumes mm³, weights kg, energy MJ.
#include <QString>

#include "SpanScheduleDataRecord.h"

class VeskCompMaterialDataClass;
class VeskSystemDataClass;
class VeskMemberClass;

struct MaterialQuantities {
  double weight = 0;
  double volume = 0;
  double sectionArea = 0;   // of all pieces
  double outsideArea = 0;   // painted or treated surface
  double materialCost = 0;
  double treatmentCost = 0;
  double energy = 0;
};

// All zero without a material or a chosen size.
MaterialQuantities ComputeMaterialQuantities(const VeskCompMaterialDataClass* material, double length);

// The switches of a member that decide what a weight and cost note shows.
struct WeightAndCostSwitches {
  bool showWeights = false;
  bool showMaterialCost = false;
  bool showTreatmentCost = false;
  bool showEmbodiedEnergy = false;
  double minimumWeightToShow = 0;
};
// The weight, cost and energy lines joined by "\r\n". weightText writes the
// weight (the member and a span round it differently).
QString WeightAndCostNote(const MaterialQuantities& q, const WeightAndCostSwitches& show,
                          QString (*weightText)(double));
// The member's switches and the schedule's minimum weight (0 without
// settings).
WeightAndCostSwitches ScheduleSwitches(const VeskMemberClass& member, const VeskSystemDataClass* settings);

// The plate sizes of an IT steel section; empty for anything else.
QString ITSectionNote(const VeskCompMaterialDataClass* material, const VeskSystemDataClass* settings);
// The lamination text of several pieces and the pre-camber line of a
// glue-laminated material; empty for anything else.
QString TimberLaminationNote(const VeskCompMaterialDataClass* material);

// The schedule record of the family in force, with NumOf = numberOf.
SpanScheduleDataRecord MaterialScheduleRecord(const VeskCompMaterialDataClass* material, int numberOf);
// The size text the family in force builds from a filled record; "No
// section selected" when the record names no material.
QString MaterialSizeText(const VeskCompMaterialDataClass* material, const SpanScheduleDataRecord& record);
// The ply bracing note of a manufactured timber cantilever; lastLine is the
// nailing line, which the member and a span word differently.
QString TimberReinforcementNote(const VeskCompMaterialDataClass* material, bool cantilever, double weightLength,
                                const QString& lastLine);
