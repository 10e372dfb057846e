/*
 * Tests the I-beam product codes of a timber material: section geometry, validation, cost,
 * outline, saving and copying, conversion when the material changes kind, sorting and the search
 * for the closest size. Several tests fill a code with Complete and then change a single value, so
 * that the result can be put down to that value. A code made with a null parent stands alone,
 * while one made through a material takes its price and the form of its outline from there.
 * Messages and validation codes are kept outside the fixture, so they are reset before a test
 * relies on them.
 */
#include "MaterialsTestSupport.h"

#include "TimberMaterial.h"
#include "VeskInputCheck.h"

using namespace materials_test;

namespace {

class Codes : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    // Messages outlive a test, and LastMessage could otherwise return one from a test that ran
    // earlier.
    VeskHeadlessMessages().clear();
  }
  // Every I-section value set, so that only what a test changes fails.
  static void Complete(CommonManufacturedCodeClass& c) {
    c.setDepth(300);
    c.setWeight(4.2);
    c.setFlangeWidth(90);
    c.setFlangeDepthTop(45);
    c.setFlangeDepthBottom(45);
    c.setWebThick(10);
    c.setEI(1e12);
    c.setGJ(1e9);
    c.setGAW(1e6);
    ManufacturedPropertiesRecord r;
    // F_B is set as well, so both records lose the values a new code starts with, 18 for working
    // stress and 53 for limit state.
    r.MomentMax = r.ShearMax = r.EndReactMax = r.InterReactMaxNoStiff = r.InterReactMaxStiff = r.F_B = 10;
    c.setWorkingStressData(r);
    c.setLimitStateData(r);
  }
};

// The web depth includes the parts let into the flanges by the groove depth g. Area and Iyy take
// just the clear 210 between the flanges, as the flanges are counted whole and the let-in parts
// would count twice.
TEST_F(Codes, IBeamGeometry) {
  TimberIBeamCodeClass code(nullptr);
  code.setDepth(300);
  code.setFlangeDepthTop(45);
  code.setFlangeDepthBottom(45);
  code.setFlangeWidth(90);
  code.setWebThick(10);
  // g = min(45 / 2, 12) = 12: web depth 300 - 90 + 2 x 12 = 234
  EXPECT_DOUBLE_EQ(code.webDepth(), 234);
  // web 210 x 10 = 2100, flanges 90 x 90 = 8100: 10200 mm2
  EXPECT_DOUBLE_EQ(code.sectionArea(), 10200);
  // 2 x (300 + 2 x 90 - 10) = 940 mm
  EXPECT_DOUBLE_EQ(code.outsidePerimeter(), 940);
  // Iyy = 10^3 x 210 / 12 + 90 x 90^3 / 12 = 17500 + 5467500 = 5485000 mm4
  EXPECT_DOUBLE_EQ(code.Iyy(), 5485000);
  // Half of the 16 mm top flange is below the cap of 12, so g drops to 8, and the same g is used
  // at both flanges.
  code.setFlangeDepthTop(16);
  code.setFlangeDepthBottom(30);
  // g = min(16 / 2, 12) = 8: 300 - 46 + 16 = 270
  EXPECT_DOUBLE_EQ(code.webDepth(), 270);
  EXPECT_EQ(code.actualWidth(), 90);
  EXPECT_EQ(code.actualDepth(), 300);
}

TEST_F(Codes, ValidationOrderAndMessage) {
  TimberIBeamCodeClass code(nullptr);
  code.setName(QStringLiteral("I300"));
  // Taken out first, so that finding it below proves that this Validate put it in.
  InputValidationCodes.Exclude(icc_ManufacturedCode);
  // More than the depth is still unset here, yet the message names the depth: the first failing
  // check decides the text.
  EXPECT_FALSE(code.Validate(nullptr, nullptr, true));
  EXPECT_EQ(LastMessage(), QStringLiteral("IBeam code I300 - The value for depth must be greater than 0."));
  EXPECT_TRUE(InputValidationCodes.Contains(icc_ManufacturedCode));

  Complete(code);
  code.setWorkingStressData(ManufacturedPropertiesRecord{});
  EXPECT_EQ(code.CheckPositiveValues(), QStringLiteral("The value for working stress maximum moment must be greater than 0."));
  // Puts back the record emptied above, which leaves the weight as the one value that fails.
  Complete(code);
  code.setWeight(0);
  EXPECT_EQ(code.CheckPositiveValues(), QStringLiteral("The value for self weight must be greater than 0."));
  code.setWeight(1);
  EXPECT_TRUE(code.Validate(nullptr, nullptr, true));
  // A validation that passes also takes the code out of the set again.
  EXPECT_FALSE(InputValidationCodes.Contains(icc_ManufacturedCode));
}

TEST_F(Codes, PropertiesRecordsCompareWithinATolerance) {
  TimberIBeamCodeClass code(nullptr);
  EXPECT_EQ(code.workingStressData().F_B, 18);
  EXPECT_EQ(code.limitStateData().F_B, 53);
  // Clears the flag first, so that modified() answers for the setters below and not for the
  // construction.
  code.ReSetModified();
  ManufacturedPropertiesRecord r = code.workingStressData();
  r.ShearMax += 5e-5;
  code.setWorkingStressData(r);
  EXPECT_FALSE(code.modified());
  // The record is now 5e-5 + 1e-3 = 1.05e-3 away from the code's first value, which is beyond the
  // tolerance.
  r.ShearMax += 1e-3;
  code.setWorkingStressData(r);
  EXPECT_TRUE(code.modified());
  EXPECT_EQ(code.K12Neg(), 1.0);  // 0 reads as not set
  code.setK12Neg(0.8);
  EXPECT_EQ(code.K12Neg(), 0.8);
}

TEST_F(Codes, CostIsByWeight) {
  TimberMaterialClass material(nullptr);
  material.setCostPerTonne(2500);  // $/t
  material.setEmbodiedEnergy(3);   // per kg
  auto* code = material.CreateAndAddIBeamCode();
  Complete(*code);
  code->setWeight(6);  // kg/m
  // 6 kg/m x 2500 $/t / 1000 = 15 $/m, whatever the section area
  EXPECT_DOUBLE_EQ(code->cost(), 15);
  // 6 kg/m x 3 per kg = 18, by weight like the cost.
  EXPECT_DOUBLE_EQ(code->energy(), 18);
  // With the switch on, the user's 4 replaces the calculated 15.
  code->setApplyUserCost(true);
  code->setUserCost(4);
  EXPECT_EQ(code->cost(), 4);
  // The price belongs to the material, so a code without one costs 0.
  TimberIBeamCodeClass loose(nullptr);
  loose.setWeight(6);
  EXPECT_EQ(loose.cost(), 0);
}

TEST_F(Codes, OutlineFollowsTheMaterialKind) {
  TimberMaterialClass material(nullptr);
  material.setTypeOfTimber(MTB);
  auto* code = material.CreateAndAddIBeamCode();
  Complete(*code);
  ASSERT_TRUE(code->UpdateDrawingPoints());
  EXPECT_EQ(code->numberOfFaces(), 5);
  EXPECT_EQ(code->GetFace(5)->faceMaterialType(), fmt_MTBFl);
  EXPECT_EQ(code->GetFace(5)->faceType(), fct_For2D);

  // Written straight to the data, because setTypeOfTimber converts or drops the material's codes,
  // as ChangeOfKindConvertsCodes shows, and the code pointer could then be left dangling.
  material.timberData.TypeOfTimber = MIB;
  ASSERT_TRUE(code->UpdateDrawingPoints());
  ASSERT_EQ(code->numberOfFaces(), 3);
  // Bottom flange with the web's groove g = 12: (a, FDB - g) with a = (90 - 10) / 2 = 40
  const VeskFaceClass* bottom = code->GetFace(1);
  ASSERT_EQ(bottom->numberOfFacePoints(), 9);  // eight corners and the closing point
  EXPECT_EQ(bottom->GetFacePoint(4)->point().X, 40);
  EXPECT_EQ(bottom->GetFacePoint(4)->point().Y, 33);

  material.timberData.TypeOfTimber = LVL;
  ASSERT_TRUE(code->UpdateDrawingPoints());
  // A kind without an I-beam outline is no failure: the update succeeds, and the three faces of
  // the earlier kind are gone.
  EXPECT_EQ(code->numberOfFaces(), 0);
}

TEST_F(Codes, XmlAndSnapshotKeepTheCode) {
  TimberIBeamCodeClass code(nullptr);
  code.setName(QStringLiteral("I300"));
  Complete(code);
  code.setK12Neg(0.8);
  const QStringList names = AttributeNames(code);
  EXPECT_TRUE(names.contains(QStringLiteral("Y_Mod")));
  // Absent although it was set to 0.8, so a file loses the value and the reader falls back to 1.0,
  // while a snapshot keeps it.
  EXPECT_FALSE(names.contains(QStringLiteral("K12Neg")));
  EXPECT_FALSE(names.contains(QStringLiteral("WebGrade")));
  auto read = ReadBack<TimberIBeamCodeClass>(code);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->flangeWidth(), 90);
  EXPECT_EQ(read->limitStateData().MomentMax, 10);
  EXPECT_EQ(read->K12Neg(), 1.0);  // not in files
  auto copy = Copy<TimberIBeamCodeClass>(code);
  EXPECT_EQ(copy->K12Neg(), 0.8);
  EXPECT_EQ(copy->workingStressData().F_B, 10);
  EXPECT_DOUBLE_EQ(copy->sectionArea(), 10200);
}

TEST_F(Codes, ChangeOfKindConvertsCodes) {
  TimberMaterialClass material(nullptr);
  material.setTypeOfTimber(MIB);
  for (const char* n : {"I200", "I240", "I300"}) {
    auto* code = material.CreateAndAddIBeamCode();
    code->setName(QString::fromLatin1(n));
    code->setDepth(240);
  }
  // Between the I-beam kinds the codes carry across as they are.
  material.setTypeOfTimber(MIBCST);
  // Number, order and names survive a change between I-beam kinds.
  ASSERT_EQ(material.numberOfCodes(), 3);
  EXPECT_EQ(material.GetCode(2)->name(), QStringLiteral("I240"));
  EXPECT_TRUE(material.GetCode(1)->IsA(TimberIBeamCodeClass::StaticClassInfo()));

  // Here the class of the codes changes, so names and depths have to be carried over to codes of
  // the other type; I-beam pointers from before must not be used any more.
  material.setTypeOfTimber(MTB);
  ASSERT_EQ(material.numberOfCodes(), 3);
  EXPECT_TRUE(material.GetCode(3)->IsA(TimberZorIredCodeClass::StaticClassInfo()));
  EXPECT_EQ(material.GetCode(3)->name(), QStringLiteral("I300"));
  EXPECT_EQ(material.GetCode(3)->depth(), 240);

  // This kind has no product codes, so the conversion drops them all.
  material.setTypeOfTimber(SST);
  EXPECT_EQ(material.numberOfCodes(), 0);
}

TEST_F(Codes, ClosestCode) {
  TimberMaterialClass material(nullptr);
  material.setTypeOfTimber(MIB);
  auto add = [&](const char* n, int depth, int width) {
    auto* c = material.CreateAndAddIBeamCode();
    c->setName(QString::fromLatin1(n));
    c->setDepth(depth);
    c->setFlangeWidth(width);
    return c;
  };
  add("A", 200, 45);
  auto* b = add("B", 300, 45);
  auto* c = add("C", 400, 45);
  // The texts are read as numbers: 310 is 10 from B and 90 from C. Text that is no number, as
  // below, finds nothing.
  EXPECT_EQ(material.GetClosestCode(QStringLiteral("310"), QStringLiteral("45")), b);
  EXPECT_EQ(material.GetClosestCode(350, 45), c);  // equal distances: the later wins
  EXPECT_EQ(material.GetClosestCode(QStringLiteral("x"), QStringLiteral("45")), nullptr);

  TimberMaterialClass zorIred(nullptr);
  zorIred.setTypeOfTimber(MTB);
  zorIred.CreateAndAddZorIredCode()->setDepth(300);
  // Even an exact depth finds nothing among codes of this type.
  EXPECT_EQ(zorIred.GetClosestCode(300, 0), nullptr);

  // 1 sorts descending and 0 ascending. A, B and C rise in both name and depth, so the test does
  // not show which of them is the key.
  material.SortCodes(1);
  EXPECT_EQ(material.GetCode(1), c);
  material.SortCodes(0);
  EXPECT_EQ(material.GetCode(1)->name(), QStringLiteral("A"));
}

}  // namespace

namespace {

TEST_F(Codes, LegacyProductFileLoads) {
  TimberMaterialClass material(nullptr);
  material.setName(QStringLiteral("LVL Beams"));
  material.setTypeOfTimber(MIB);
  auto* code = material.CreateAndAddIBeamCode();
  // LoadFromFile gets nothing but a path, so whatever picks the row must be set on the code and
  // its material beforehand.
  code->setName(QStringLiteral("I240"));
  code->LoadFromFile(QStringLiteral(ZURI_TEST_DATA_DIR "/Beams.dta"));
  EXPECT_EQ(code->depth(), 240);
  EXPECT_EQ(code->flangeWidth(), 45);
  EXPECT_EQ(code->flangeDepthTop(), 36);  // 36.4 rounded, both flanges
  EXPECT_EQ(code->flangeDepthBottom(), 36);
  EXPECT_EQ(code->webThick(), 9.5);
  EXPECT_EQ(code->weight(), 3.6);
  EXPECT_EQ(code->EI(), 3.21e11);
  EXPECT_EQ(code->GAW(), 2.1e6);
  EXPECT_EQ(code->workingStressData().MomentMax, 8.5);
  EXPECT_EQ(code->workingStressData().EndReactMax, 12);
  EXPECT_EQ(code->workingStressData().InterReactMaxNoStiff, 10.5);
  EXPECT_EQ(code->workingStressData().F_B, 20);  // 0 in the row: the material's "Fb Flange"
  EXPECT_EQ(code->limitStateData().F_B, 48);
  EXPECT_EQ(code->limitStateData().InterReactMaxStiff, 37);
  EXPECT_EQ(code->Y_Mod(), 14000);  // 0 in the row: "E Flange"
}

}  // namespace
