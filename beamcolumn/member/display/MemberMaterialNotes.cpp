/*
 * Turns one span material and a length into weight, volume, cost and energy, and words the
 * schedule notes that go with them. ComputeMaterialQuantities first reduces timber, steel or
 * concrete to common per-metre rates, then scales these by the length and adds the treatments.
 * WeightAndCostNote writes those totals under the switches gathered by ScheduleSwitches. The size
 * text takes two steps: MaterialScheduleRecord fills a record, which MaterialSizeText then reads
 * with the same material. Nothing is kept between calls, and a missing material gives zeros, an
 * empty note or a fixed text, not an error.
 */
#include "MemberMaterialNotes.h"

#include <cmath>

#include "ConcreteMaterialSize.h"
#include "ManufacturedCode.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "TimberSize.h"
#include "VeskCompMaterialData.h"
#include "VeskCompSystemData.h"
#include "Dimension.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskTreatment.h"
#include "VeskMember.h"
#include "SteelScheduleText.h"
#include "VeskCompTimberReinforcementData.h"

namespace {

// Rates, costs and energies within 1e-6 of zero count as absent. The sign is ignored, so -2 counts
// and 0.0000005 does not.
bool RateCounts(double value) { return std::fabs(value) > 1e-6; }

// One piece's section and the per-metre rates of the family in force.
struct PieceRates {
  // Stays false until a material or size is found; ComputeMaterialQuantities then returns all
  // zeros and prices no treatment.
  bool chosen = false;
  // The one rate that already holds the piece count: multiplying it by the count again would
  // double the weight of a pair.
  double massPerMetre = 0;  // kg/m of all pieces
  double area = 0;          // mm² of one piece
  double perimeter = 0;     // mm of one piece
  double costPerMetre = 0;  // of one piece
  double energyPerMetre = 0;  // MJ/m of one piece
};

// Cost and energy come from the product code for manufactured timber, and otherwise from the
// grade's entry for this depth and width. When that code or entry is missing both stay 0, while
// weight, area and perimeter are still reported.
PieceRates TimberRates(const MemberSpanTimberDataClass& t, int n) {
  PieceRates r;
  const TimberMaterialClass* m = t.material();
  if (!m) return r;
  r.chosen = true;
  r.massPerMetre = t.TimberWeight(n);
  r.area = t.sectionArea();
  r.perimeter = t.outsidePerimeter();
  if (m->manufactured()) {
    if (const ManufacturedCodeClass* code = t.materialCode()) {
      r.costPerMetre = code->cost();
      r.energyPerMetre = code->energy();
    }
  } else if (const TimberGradeClass* grade = t.materialGrade(); grade && t.materialDepth() && t.materialWidth()) {
    // A grade without this size is costed at nothing, not refused.
    if (const TimberSizeClass* size = grade->FindTimberSize(t.materialDepth()->size(), t.materialWidth()->size())) {
      r.costPerMetre = size->cost();
      r.energyPerMetre = size->energy();
    }
  }
  return r;
}

// Serves steel and concrete alike, as both sizes offer the same five getters. Mass_u is for one
// piece, so n is applied here to match what TimberWeight(n) gives for timber.
template <class Size>
PieceRates SizeRates(const Size* size, int n) {
  PieceRates r;
  if (!size) return r;
  r.chosen = true;
  r.massPerMetre = n * size->Mass_u();
  r.area = size->sectionArea();
  r.perimeter = size->outsidePerimeter();
  r.costPerMetre = size->cost();
  r.energyPerMetre = size->energy();
  return r;
}

}  // namespace

MaterialQuantities ComputeMaterialQuantities(const VeskCompMaterialDataClass* material, double length) {
  MaterialQuantities q;
  if (!material) return q;
  const int n = material->numberOf();
  PieceRates r;
  switch (material->spanMaterialType()) {
    case smt_Timber:
      if (material->timberData()) r = TimberRates(*material->timberData(), n);
      break;
    case smt_Steel:
      if (material->steelData()) r = SizeRates(material->steelData()->materialSize(), n);
      break;
    case smt_Concrete:
      if (material->concreteData()) r = SizeRates(material->concreteData()->materialSize(), n);
      break;
  }
  if (!r.chosen) return q;
  // kg/m times mm over 1000 gives kg: two pieces of 25 kg/m over 4000 mm are 50 * 4000 / 1000 =
  // 200 kg.
  q.weight = r.massPerMetre * length / 1000;
  q.sectionArea = n * r.area;
  q.volume = length * r.area * n;
  q.outsideArea = length * n * r.perimeter;
  q.materialCost = n * r.costPerMetre * length / 1000;
  // The library's energy of a size or code is already per metre (its mass
  // times the energy per kilogram): multiplying by the weight again would
  // count the mass twice.
  q.energy = n * r.energyPerMetre * length / 1000;
  const VeskMaterialDataClass* data = material->currentData();
  // Treatments are numbered from 1. A link that is switched off or holds no treatment adds
  // nothing. The four price bases below are not exclusive: a treatment with several rates is
  // charged for each of them.
  for (int i = 1; data && i <= data->numberOfTreatments(); ++i) {
    const VeskMaterialDataTreatmentClass* link = data->GetTreatment(i);
    const VeskTreatmentClass* t = link && link->toApply() ? link->treatment() : nullptr;
    if (!t) continue;
    if (RateCounts(t->costPerMeter())) q.treatmentCost += n * t->costPerMeter() * length / 1000;
    // Perimeter times length in mm² over 1e6 gives m²: a piece 300 mm round and 4000 mm long has
    // 1.2 m², so $5 per m² on two pieces adds $12.
    if (RateCounts(t->costPerMeter2())) q.treatmentCost += n * t->costPerMeter2() * r.perimeter * length / 1e6;
    if (RateCounts(t->costPerMeter3())) q.treatmentCost += n * t->costPerMeter3() * r.area * length / 1e9;
    // The weight covers all pieces already, hence no n; it has to be set before this loop runs.
    // Dividing by 1000 turns kg into tonnes.
    if (RateCounts(t->costPerTonne())) q.treatmentCost += q.weight * t->costPerTonne() / 1000;
  }
  return q;
}

// The four switches are the member's own, while the weight limit is reached through settings links
// that may each be null.
WeightAndCostSwitches ScheduleSwitches(const VeskMemberClass& member, const VeskSystemDataClass* settings) {
  WeightAndCostSwitches show;
  show.showWeights = member.showWeights();
  show.showMaterialCost = member.showMaterialCost();
  show.showTreatmentCost = member.showTreatmentCost();
  show.showEmbodiedEnergy = member.showEmbodiedEnergy();
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  const VeskCompScheduleViewDataClass* schedule = comp ? comp->compScheduleViewData() : nullptr;
  show.minimumWeightToShow = schedule ? schedule->minimumWeightToShow() : 0;
  return show;
}

// The lines keep a fixed order: weight, costs, energy. weightText must be a valid function
// whenever the weight line can show.
QString WeightAndCostNote(const MaterialQuantities& q, const WeightAndCostSwitches& show,
                          QString (*weightText)(double)) {
  QString text;
  auto addLine = [&text](const QString& line) {
    if (!text.isEmpty()) text += QStringLiteral("\r\n");
    text += line;
  };
  auto money = [](double v) { return FormatFloatDecimals(2, 2, v, 0); };
  // The limit itself is left out: with a minimum of 20, a weight of 20 kg prints nothing, and with
  // a minimum of 0 a zero weight prints nothing.
  if (show.showWeights && q.weight > show.minimumWeightToShow)
    addLine(QStringLiteral("Approx. weight = ") + weightText(q.weight) + QStringLiteral(" kg."));
  // A hidden cost is set to 0, which also picks the wording below: costs of 120 and 30 print as a
  // sum of 150, but with the material switch off only the treatment line with 30 remains.
  const double cost = show.showMaterialCost ? q.materialCost : 0;
  const double treatment = show.showTreatmentCost ? q.treatmentCost : 0;
  if (RateCounts(cost) && RateCounts(treatment))
    addLine(QStringLiteral("Material & treatment costs = $(") + money(cost) + QStringLiteral(" + ") + money(treatment) +
            QStringLiteral(") = $") + money(cost + treatment));
  else if (RateCounts(cost))
    addLine(QStringLiteral("Material costs = $") + money(cost));
  else if (RateCounts(treatment))
    addLine(QStringLiteral("Treatment costs = $") + money(treatment));
  if (show.showEmbodiedEnergy && RateCounts(q.energy))
    addLine(QStringLiteral("Embodied energy = ") + FormatFloatDecimals(0, 0, q.energy, 0) + QStringLiteral(" MJ"));
  return text;
}

// The web height is the section depth less one flange thickness: a 300 mm section with a 12 mm
// flange reads 288 mm. Without a rounding rule the sizes are written with no decimals.
QString ITSectionNote(const VeskCompMaterialDataClass* material, const VeskSystemDataClass* settings) {
  if (!material || material->spanMaterialType() != smt_Steel || !material->steelData()) return QString();
  const SteelMaterialSizeClass* size = material->steelData()->materialSize();
  if (!size || size->typeOfSteel() != IT) return QString();
  const VeskRoundingClass* rule = settings ? settings->distanceRound() : nullptr;
  auto mm = [rule](double v) { return rule ? rule->GetString(v) : FormatFloatDecimals(0, 0, v, 0); };
  return QStringLiteral("Flange = ") + mm(size->width()) + QStringLiteral(" mm x ") + mm(size->flange_thk()) +
         QStringLiteral(" mm, ") + QStringLiteral("Web = ") + mm(size->depth() - size->flange_thk()) +
         QStringLiteral(" mm x ") + mm(size->web_thk()) + QStringLiteral(" mm");
}

// The two parts are independent: a single glue-laminated piece gets only the pre-camber line,
// nailed pieces of other timber only the lamination line, and several nailed glue-laminated pieces
// get both, on separate lines.
QString TimberLaminationNote(const VeskCompMaterialDataClass* material) {
  if (!material || material->spanMaterialType() != smt_Timber || !material->timberData()) return QString();
  const MemberSpanTimberDataClass& t = *material->timberData();
  QString text;
  if (material->numberOf() > 1) {
    switch (t.laminationType()) {
      case lt_None: break;
      case lt_Nailed: text = QStringLiteral("Nail laminate with 75x3.15 dia nails at 300 c/c staggered both sides UNO"); break;
      case lt_Bolted: text = QStringLiteral("Members are bolted or screwed together"); break;
      case lt_Connected: text = QStringLiteral("Proprietory Shear connectors or rings"); break;
      case lt_Glued: text = QStringLiteral("Multiple members are glued together"); break;
      case lt_Composite: text = QStringLiteral("Composite Action - connection by others"); break;
    }
  }
  const TimberMaterialClass* m = t.material();
  if (m && m->glueLam()) {
    const double radius = m->preCamberRadius();
    // A radius of zero or less means no pre-camber. In the default rounding mode halves go to the
    // even number, so 612.5 is written as 612.
    const QString line = radius <= 0 ? QStringLiteral("No Precamber required or applied")
                                     : QStringLiteral("PCR = ") + QString::number(std::int64_t(std::nearbyint(radius))) +
                                           QStringLiteral(" m (Pre camber radius)");
    text += (text.isEmpty() ? QString() : QStringLiteral("\r\n")) + line;
  }
  return text;
}

// The count is the caller's and need not equal the material's own. Without a material or its
// family's data the other fields keep their defaults, and an empty Material then makes
// MaterialSizeText report that no section is selected.
SpanScheduleDataRecord MaterialScheduleRecord(const VeskCompMaterialDataClass* material, int numberOf) {
  SpanScheduleDataRecord record;
  record.NumOf = numberOf;
  if (!material) return record;
  record.SpanMaterialType = material->spanMaterialType();
  switch (material->spanMaterialType()) {
    case smt_Timber:
      if (material->timberData()) material->timberData()->UpdateScheduleDataRecord(record);
      break;
    case smt_Steel:
      if (material->steelData()) SteelUpdateScheduleDataRecord(*material->steelData(), record);
      break;
    case smt_Concrete:
      if (material->concreteData()) material->concreteData()->UpdateScheduleDataRecord(record);
      break;
  }
  return record;
}

// The family is chosen by the record, not by the material, so a record filled before the material
// changed family still asks for the old family's data, and gives an empty text if that is null.
QString MaterialSizeText(const VeskCompMaterialDataClass* material, const SpanScheduleDataRecord& record) {
  if (!material || record.Material.isEmpty()) return QStringLiteral("No section selected");
  switch (record.SpanMaterialType) {
    case smt_Timber: return material->timberData() ? material->timberData()->GetSizeString(record) : QString();
    case smt_Steel: return material->steelData() ? SteelSizeString(*material->steelData(), record) : QString();
    case smt_Concrete: return material->concreteData() ? material->concreteData()->GetSizeString(record) : QString();
  }
  return QString();
}

QString TimberReinforcementNote(const VeskCompMaterialDataClass* material, bool cantilever, double weightLength,
                                const QString& lastLine) {
  if (!material || material->spanMaterialType() != smt_Timber || !material->timberData()) return QString();
  const MemberSpanTimberDataClass& t = *material->timberData();
  const VeskCompTimberReinforcementDataClass* ply = t.reinforcementData();
  // Every condition has to hold for a note, and a length of exactly 10 mm is still too short. The
  // null tests on ply come before toApply() because the checks stop at the first that decides.
  if (!t.material() || !cantilever || weightLength <= 10 || !t.manufactured() || !ply || !ply->toApply())
    return QString();
  return QStringLiteral("Attach ") + QString::number(ply->numberOf()) + QStringLiteral(" x 15mm F11 ply bracing to the ") +
         QStringLiteral("overhang.") + QStringLiteral("\r\n") + QStringLiteral("Length of bracing = 2 x the ") +
         QStringLiteral("overhang ") + QStringLiteral(" length") + QStringLiteral("\r\n") + lastLine;
}
