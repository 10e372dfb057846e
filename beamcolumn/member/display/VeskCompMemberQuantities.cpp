// The member's weight, volume, costs and energy: its common material over
// the summed weight length of the current-axis spans.
#include "MemberMaterialNotes.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskTextUtils.h"

namespace {

// Works out the whole set of quantities from the common material and the summed length. Nothing is
// kept between calls, so a changed material or span shows at the next one.
MaterialQuantities CommonMaterialQuantities(const VeskCompMemberClass& member) {
  return ComputeMaterialQuantities(member.materialData(), member.weightLength());
}

}  // namespace

// Each of these getters computes the full set and picks one figure. Code that needs several does
// better to take the set once, as GetWeightAndCostNote does.
double VeskCompMemberClass::weight() const { return CommonMaterialQuantities(*this).weight; }
double VeskCompMemberClass::materialCost() const { return CommonMaterialQuantities(*this).materialCost; }
double VeskCompMemberClass::treatmentCost() const { return CommonMaterialQuantities(*this).treatmentCost; }
double VeskCompMemberClass::energy() const { return CommonMaterialQuantities(*this).energy; }
double VeskCompMemberClass::volume() const { return CommonMaterialQuantities(*this).volume; }
double VeskCompMemberClass::sectionArea() const { return CommonMaterialQuantities(*this).sectionArea; }
double VeskCompMemberClass::outsideArea() const { return CommonMaterialQuantities(*this).outsideArea; }

// What the note lists is decided by ScheduleSwitches from the member and the settings. A weight of
// 9.5 is written 9.50, one of 12.34 as 12.3.
QString VeskCompMemberClass::GetWeightAndCostNote(const VeskSystemDataClass* settings) const {
  // Two decimals below 10 kg, one from 10 kg.
  return WeightAndCostNote(CommonMaterialQuantities(*this), ScheduleSwitches(*this, settings),
                           [](double w) { return FormatFloatDecimals(2, 1, w, 10); });
}

// The settings are not used: the note depends only on the material, the cantilever state and the
// length, with a fixed nailing text handed in.
QString VeskCompMemberClass::GetReinForcementNote(const VeskSystemDataClass*) const {
  return TimberReinforcementNote(materialData(), hasCantilever(), weightLength(),
                                 QStringLiteral("Nail along top and bottom face with 3.15 dia. nails at a spacing of 100mm."));
}

QString VeskCompMemberClass::GetITNote(const VeskSystemDataClass* settings) const {
  return ITSectionNote(materialData(), settings);
}

// Reads nothing but the common material, so spans with materials of their own don't change the
// note.
QString VeskCompMemberClass::GetLaminationNote() const { return TimberLaminationNote(materialData()); }
