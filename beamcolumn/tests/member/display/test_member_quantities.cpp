// Weights, volumes, costs and energy of the member's common material and of
// each span's own, and the schedule lines built from them.
#include "ManufacturedCode.h"
#include "MemberDisplayTestSupport.h"
#include "MemberSpanTimberData.h"
#include "TimberGrade.h"
#include "VeskCompSystemData.h"
#include "VeskTreatment.h"

namespace member_display_test {
namespace {

// Gives beams of known length a section, manufactured code or lamination with rates set by hand,
// then compares totals and note texts with values worked out from those rates. Lengths are in
// millimetres while rates are per metre, square metre, cubic metre or tonne, hence the divisions
// in the expected numbers. Material is set on the member, and its spans are expected to report
// from that same material. The fixture owns the treatments, since the links on the material
// receive plain pointers to them.
class MemberQuantitiesTest : public MemberDisplayTest {
 protected:
  // A UB of the given outline: area 2 B tf + tw (D - 2 tf), perimeter
  // 2 (D + 2 B - tw).
  SteelMaterialSizeClass* UBOf(double mass, double d, double b, double tf, double tw) {
    SteelMaterialSizeClass* s = Size("UB", UB, mass);
    s->setDepth(d);
    s->setWidth(b);
    s->setFlange_thk(tf);
    s->setWeb_thk(tw);
    return s;
  }
  VeskTreatmentClass* Treatment(VeskCompMaterialDataClass* material, bool apply) {
    // The fixture's list outlives the beams, which are locals of each test. Growing it moves the
    // owning pointers but not the treatments, so pointers returned earlier stay valid.
    treatments.push_back(std::make_unique<VeskSteelTreatmentClass>(nullptr));
    // Callers choose the steel section first; the link is added to whatever data is current at
    // this moment.
    VeskMaterialDataTreatmentClass* link = material->currentData()->AddMaterialDataTreatment();
    link->setTreatment(treatments.back().get());
    link->setToApply(apply);
    return treatments.back().get();
  }
  std::vector<std::unique_ptr<VeskTreatmentClass>> treatments;
};

TEST_F(MemberQuantitiesTest, SteelWeightVolumeAndSurface) {
  // A = 2 x 150 x 10 + 6 x (300 - 20) = 4,680 mm²; P = 2 (300 + 300 - 6) = 1,188 mm.
  SteelMaterialSizeClass* size = UBOf(25, 300, 150, 10, 6);
  auto m = Beam({0, 2000, 6000});
  UseSteel(m->materialData(), size);
  // Weight follows the mass per metre given to the size, not the outline: 4,680 mm² of steel at
  // 7,850 kg/m³ would be about 36.7 kg/m, not 25.
  EXPECT_DOUBLE_EQ(m->weight(), 150);            // 25 kg/m x 6 m
  EXPECT_DOUBLE_EQ(m->sectionArea(), 4680);
  EXPECT_DOUBLE_EQ(m->volume(), 6000.0 * 4680);  // 28,080,000 mm³
  EXPECT_DOUBLE_EQ(m->outsideArea(), 6000.0 * 1188);
  m->materialData()->steelData()->setNumberOf(2);
  EXPECT_DOUBLE_EQ(m->weight(), 300);  // 2 x 25 x 6
  EXPECT_DOUBLE_EQ(m->sectionArea(), 9360);
  // The span takes its own 4 m: 2 x 25 x 4 = 200 kg.
  EXPECT_DOUBLE_EQ(m->GetMemberSpan(2)->weight(), 200);
}

TEST_F(MemberQuantitiesTest, TreatmentCostByRate) {
  // Perimeter 2 (200 + 2 x 52 - 4) = 600 mm.
  SteelMaterialSizeClass* size = UBOf(25, 200, 52, 8, 4);
  auto m = Beam({0, 6000});
  UseSteel(m->materialData(), size);
  VeskTreatmentClass* perTonne = Treatment(m->materialData(), true);
  perTonne->setCostPerTonne(800);
  EXPECT_DOUBLE_EQ(m->treatmentCost(), 120);  // 150 kg x 800 / 1000
  VeskTreatmentClass* off = Treatment(m->materialData(), false);
  // Both rates are set so that a wrongly counted treatment shows clearly: it would add 99 x 6 =
  // 594 and 99 x 0.15 = 14.85.
  off->setCostPerMeter(99);
  off->setCostPerTonne(99);
  EXPECT_DOUBLE_EQ(m->treatmentCost(), 120);  // not applied: nothing

  // A fresh beam starts without treatments. Each one added below sets a single rate, so the steps
  // 30, 40 and 47.84 show what each rate contributes.
  auto five = Beam({0, 5000});
  UseSteel(five->materialData(), size);
  Treatment(five->materialData(), true)->setCostPerMeter2(10);
  EXPECT_DOUBLE_EQ(five->treatmentCost(), 30);  // 10 x 600 x 5,000 / 1e6
  Treatment(five->materialData(), true)->setCostPerMeter(2);
  EXPECT_DOUBLE_EQ(five->treatmentCost(), 40);  // + 2 x 5,000 / 1,000
  Treatment(five->materialData(), true)->setCostPerMeter3(1000);
  // + 1,000 x A x 5,000 / 1e9 with A = 2 x 52 x 8 + 4 x (200 - 16) = 1,568 mm².
  EXPECT_NEAR(five->treatmentCost(), 40 + 1000.0 * 1568 * 5000 / 1e9, 1e-9);  // 47.84
}

// One row of the note table: rates per metre, then which amounts are switched on, then the exact
// text. An empty text means that no line is written.
struct NoteCase {
  const char* name;
  double mass, costPerMetre, treatmentPerMetre, energyPerMetre;
  bool weights, cost, treatment, energy;
  const char* expected;
};

TEST_F(MemberQuantitiesTest, WeightAndCostNote) {
  VeskSystemDataClass settings(nullptr);
  // The row "at the minimum" relies on this default: 1 kg is not above 1, so no weight is written.
  ASSERT_EQ(settings.compSystemData()->compScheduleViewData()->minimumWeightToShow(), 1);
  // One metre of member: the rates are the amounts.
  const NoteCase cases[] = {
      {"two decimals below 10 kg", 9.876, 0, 0, 0, true, false, false, false, "Approx. weight = 9.88 kg."},
      {"one decimal from 10 kg", 12.34, 0, 0, 0, true, false, false, false, "Approx. weight = 12.3 kg."},
      {"at the minimum", 1, 0, 0, 0, true, false, false, false, ""},
      {"weights off", 12.34, 0, 0, 0, false, false, false, false, ""},
      {"material cost", 0, 12.5, 0, 0, false, true, true, false, "Material costs = $12.50"},
      {"both costs", 0, 10, 2.5, 0, false, true, true, false, "Material & treatment costs = $(10.00 + 2.50) = $12.50"},
      {"treatment not shown", 0, 10, 2.5, 0, false, true, false, false, "Material costs = $10.00"},
      {"treatment only", 0, 0, 2.5, 0, false, true, true, false, "Treatment costs = $2.50"},
      {"all lines", 12.34, 10, 0, 2.4, true, true, true, true,
       "Approx. weight = 12.3 kg.\r\nMaterial costs = $10.00\r\nEmbodied energy = 2 MJ"},
  };
  for (const NoteCase& c : cases) {
    SteelMaterialSizeClass* size = Size(c.name, UB, c.mass, c.costPerMetre);
    size->setUserEnergy(c.energyPerMetre);
    auto m = Beam({0, 1000});
    UseSteel(m->materialData(), size);
    // The treatment is attached even at a rate of 0, so rows that show treatment also prove that a
    // zero amount leaves the label at "Material costs".
    Treatment(m->materialData(), true)->setCostPerMeter(c.treatmentPerMetre);
    m->setShowWeights(c.weights);
    m->setShowMaterialCost(c.cost);
    m->setShowTreatmentCost(c.treatment);
    m->setShowEmbodiedEnergy(c.energy);
    EXPECT_EQ(m->GetWeightAndCostNote(&settings), QString::fromLatin1(c.expected)) << c.name;
  }
}

TEST_F(MemberQuantitiesTest, SpanNoteWritesWholeKilograms) {
  VeskSystemDataClass settings(nullptr);
  auto m = Beam({0, 1000});
  UseSteel(m->materialData(), Size("UB", UB, 12.6));
  m->setShowWeights(true);
  EXPECT_EQ(m->GetMemberSpan(1)->GetWeightAndCostNote(&settings), QStringLiteral("Approx. weight = 13 kg."));
  // 12 and 13 bracket the true 12.6 kg, which tells a comparison of the exact weight from one of
  // the rounded weight.
  settings.compSystemData()->compScheduleViewData()->setMinimumWeightToShow(12);
  EXPECT_EQ(m->GetMemberSpan(1)->GetWeightAndCostNote(&settings), QStringLiteral("Approx. weight = 13 kg."));
  // 12.6 kg is not above 13 kg, though it is written 13.
  settings.compSystemData()->compScheduleViewData()->setMinimumWeightToShow(13);
  EXPECT_EQ(m->GetMemberSpan(1)->GetWeightAndCostNote(&settings), QString());
}

TEST_F(MemberQuantitiesTest, NoSectionChosen) {
  auto m = Beam({0, 4000});
  EXPECT_EQ(m->GetMemberSpan(1)->GetSizeString(), QStringLiteral("No section selected"));
  // Without a section the amounts are 0 rather than a failure, so totals can still be taken.
  EXPECT_DOUBLE_EQ(m->weight(), 0);
  EXPECT_DOUBLE_EQ(m->materialCost(), 0);
}

TEST_F(MemberQuantitiesTest, ManufacturedEnergyCountsTheMassOnce) {
  // The code's energy is already per metre: 10 kg/m x 2 MJ/kg = 20 MJ/m.
  // Two pieces over 6 m: 2 x 20 x 6 = 240 MJ (not 20 kg/m x 2 x 20 x 6).
  TimberMaterialClass* material = job.AddTimber(QStringLiteral("I-beams"), MIB);
  material->setEmbodiedEnergy(2);
  material->setCostPerTonne(1500);
  ManufacturedCodeClass* code = material->CreateAndAddIBeamCode();
  // With the user cost off, the price per metre comes from the material's rate per tonne and the
  // code's weight.
  code->setApplyUserCost(false);
  code->setWeight(10);
  auto m = Beam({0, 6000});
  VeskCompMaterialDataClass* data = m->materialData();
  data->setSpanMaterialType(smt_Timber);
  data->timberData()->setMaterial(material);
  data->timberData()->setMaterialCode(code);
  data->timberData()->setNumberOf(2);
  // Settles the rate per metre before the total is checked; counting the mass again would give 20
  // x 2 x 20 x 6 = 4,800 MJ instead of 240.
  ASSERT_DOUBLE_EQ(code->energy(), 20);
  EXPECT_DOUBLE_EQ(m->energy(), 240);
  EXPECT_DOUBLE_EQ(m->materialCost(), 2 * 15.0 * 6);  // 10 kg/m x 1,500 $/t / 1,000 = 15 $/m
}

TEST_F(MemberQuantitiesTest, LaminationAndPreCamberLines) {
  TimberMaterialClass* glulam = job.AddTimber(QStringLiteral("Glulam"), GLB);
  job.AddLamination(lt_Nailed, 1);
  auto m = Beam({0, 4000});
  VeskCompMaterialDataClass* data = m->materialData();
  data->setSpanMaterialType(smt_Timber);
  data->timberData()->setMaterial(glulam);
  data->timberData()->setLamination(job.laminations.GetItem(1));
  // A lamination is chosen, yet a single piece has nothing to be joined to, so only the precamber
  // line appears.
  EXPECT_EQ(m->GetLaminationNote(), QStringLiteral("No Precamber required or applied"));  // one piece
  glulam->setPreCamberRadius(250.4);
  EXPECT_EQ(m->GetLaminationNote(), QStringLiteral("PCR = 250 m (Pre camber radius)"));
  data->timberData()->setNumberOf(2);
  // From two pieces on, the lamination line comes first, and the radius of 250.4 is still written
  // as whole metres.
  EXPECT_EQ(m->GetLaminationNote(), QStringLiteral("Nail laminate with 75x3.15 dia nails at 300 c/c staggered both "
                                                   "sides UNO\r\nPCR = 250 m (Pre camber radius)"));
  EXPECT_EQ(m->GetMemberSpan(1)->GetLaminationNote(), m->GetLaminationNote());
}

}  // namespace
}  // namespace member_display_test
