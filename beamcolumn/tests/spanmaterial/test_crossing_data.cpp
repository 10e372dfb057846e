// Crossing members and facias: what they store, their stiffness, their
// checks and the conversion of the crossing text of older jobs.
#include "BeamColumnTestSupport.h"
#include "CrossingData.h"
#include "FaciaData.h"
#include "ManufacturedCode.h"
#include "TBeamDetails.h"
#include "TimberWebbedBeamCode.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"

using namespace beamcolumn_test;

namespace {

// The fixture adds no materials, so each test fills the library with just what it needs. The
// message list is shared by the whole program and is cleared first, because the tests count its
// entries.
class CrossingDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    VeskHeadlessMessages().clear();
  }
  TestCompJobClass job;
};

TEST_F(CrossingDataTest, ANewCrossingMemberKeepsItsSizesThroughSavingAndLoading) {
  CrossingDataClass crossing(&job);
  EXPECT_TRUE(crossing.useModulas());
  EXPECT_EQ(crossing.spanMaterialType(), smt_Steel);
  crossing.setDepth(240);
  crossing.setWidth(45);
  const auto written = Attributes(crossing);
  EXPECT_EQ(written.value(QStringLiteral("Depth")), QStringLiteral("240"));
  EXPECT_EQ(written.value(QStringLiteral("Width")), QStringLiteral("45"));
  // Values still at their defaults are left out of the file. The reader has to supply the same
  // defaults, so a changed default would silently change crossings already saved.
  for (const char* absent : {"SpanMaterialType", "TimberMaterialName", "SteelMaterialName", "Spacing", "UseModulas",
                             "Modulas", "LocationType"})
    EXPECT_FALSE(written.contains(QLatin1String(absent))) << absent;

  auto read = ReadBack<CrossingDataClass>(crossing);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->depth(), 240);
  EXPECT_EQ(read->width(), 45);
  EXPECT_TRUE(read->useModulas());
  // The modulus was not written, so 3000 comes from the default of the object that was read into.
  EXPECT_DOUBLE_EQ(read->modulas(), 3000);
  auto copy = SnapshotCopy<CrossingDataClass>(crossing, &job);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->depth(), 240);
}

TEST_F(CrossingDataTest, AFaciaWritesItsModulusOnlyWhenItDiffersFromTheFaciaDefault) {
  FaciaDataClass facia(&job);
  EXPECT_EQ(facia.depth(), 170);
  EXPECT_EQ(facia.width(), 25);
  EXPECT_DOUBLE_EQ(facia.modulas(), 7900);
  EXPECT_FALSE(Attributes(facia).contains(QStringLiteral("Modulas")));

  // 3000 is the default of a crossing member but not of a facia, whose default is 7900. If it were
  // left out here, as a crossing leaves it out, reading would bring back 7900.
  facia.setModulas(3000);
  EXPECT_EQ(Attributes(facia).value(QStringLiteral("Modulas")), QStringLiteral("3000"));
  auto read = ReadBack<FaciaDataClass>(facia);
  ASSERT_TRUE(read);
  EXPECT_DOUBLE_EQ(read->modulas(), 3000);

  facia.setData.SpanMaterialType = smt_Timber;
  facia.setLocationType(clt_EdgeBeam);
  // The name holds a quote, an ampersand and both angle brackets, which have a meaning of their
  // own in XML. It comes back unchanged only if writing and reading agree on how to escape them.
  facia.setData.TimberMaterialName.Assign(QStringLiteral("Pine <\"&>"));
  read = ReadBack<FaciaDataClass>(facia);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->spanMaterialType(), smt_Timber);
  EXPECT_EQ(read->locationType(), clt_EdgeBeam);
  EXPECT_EQ(read->setData.TimberMaterialName.ToString(), QStringLiteral("Pine <\"&>"));
}

TEST_F(CrossingDataTest, BendingStiffnessIsInNewtonSquareMillimetresForEveryKindOfMaterial) {
  TimberMaterialClass* sawn = job.AddTimber(QStringLiteral("Sawn"), SST);
  sawn->GetGradeByName(QStringLiteral("F17"))->setE(14000);
  // This material takes its stiffness from a manufactured code instead of a grade, so the code
  // carries both the modulus and the EI.
  TimberMaterialClass* ibeam = job.AddTimber(QStringLiteral("Joists"), MIB);
  auto* code = static_cast<CommonManufacturedCodeClass*>(ibeam->CreateAndAddIBeamCode());
  code->setName(QStringLiteral("J240"));
  code->setEI(2.5);  // the library holds EI in 10⁹ N·mm²
  code->setY_Mod(13200);
  SteelMaterialClass* angles = job.AddSteel(QStringLiteral("Angles"), EA, QStringLiteral("75x75x6"), QStringLiteral("300"));
  angles->GetSize(1)->setYmod(200000);
  angles->GetSize(1)->setIxx(0.5);  // 10⁶ mm⁴

  CrossingDataClass crossing(&job);
  crossing.setDepth(240);
  crossing.setWidth(45);
  // User modulus: E d³ b / 12 = 3000 × 240³ × 45 / 12 = 3000 × 13 824 000 × 45 / 12
  //             = 1.5552e11 N·mm².
  EXPECT_DOUBLE_EQ(crossing.EIxx(), 1.5552e11);

  // From here on the user's modulus of 3000 no longer counts and the chosen family answers.
  // Concrete has no stiffness in a crossing, so both values are 0.
  crossing.setUseModulas(false);
  crossing.setSpanMaterialType(smt_Concrete);
  EXPECT_EQ(crossing.E(), 0);
  EXPECT_EQ(crossing.EIxx(), 0);

  crossing.setSpanMaterialType(smt_Timber);
  crossing.setTimberMaterial(sawn);
  crossing.setTimberGrade(sawn->GetGradeByName(QStringLiteral("F17")));
  // Sawn: 14 000 × 240³ × 45 / 12 = 14 000 × 51 840 000 = 7.2576e11 N·mm².
  EXPECT_DOUBLE_EQ(crossing.E(), 14000);
  EXPECT_DOUBLE_EQ(crossing.EIxx(), 7.2576e11);

  crossing.setTimberMaterial(ibeam);
  crossing.setManufacturedCode(code);
  // I-beam: EI 2.5 × 10⁹ = 2.5e9 N·mm², the same unit as the other kinds.
  EXPECT_DOUBLE_EQ(crossing.E(), 13200);
  // The depth and width of 240 x 45 are still set but play no part for an I-beam. Worked out from
  // them, the value would be 13 200 × 51 840 000 = 6.84e11 instead.
  EXPECT_DOUBLE_EQ(crossing.EIxx(), 2.5e9);

  crossing.setSpanMaterialType(smt_Steel);
  // No size is set, yet the stiffness below needs one: setting the material also gives the
  // crossing a size, here the only one in the library entry.
  crossing.setSteelMaterial(angles);
  // Steel: 200 000 MPa × 0.5 × 10⁶ mm⁴ = 1e11 N·mm².
  EXPECT_DOUBLE_EQ(crossing.EIxx(), 1e11);
  // Ixx() stays in the library's unit of 10⁶ mm⁴ while EIxx() is converted, so multiplying E() by
  // Ixx() in a caller needs that factor added.
  EXPECT_DOUBLE_EQ(crossing.Ixx(), 0.5);
}

// One set of inputs with the message expected from it, without the prefix and caption, which
// differ between the two classes.
struct CrossingCheckCase {
  bool useModulas;
  int depth, width, spacing;
  double modulas;
  const char* message;  // empty: passes
};

TEST_F(CrossingDataTest, ChecksReportTheFirstFailureWithThePrefixAndRecordTheKindsCode) {
  // The first row passes although no material is chosen, because the user's modulus takes its
  // place; the last row turns that modulus off and the missing steel is reported. The row with
  // both depth and spacing at 0 expects only the depth message, so checking stops at the first
  // failure.
  const CrossingCheckCase cases[] = {
      {true, 5, 45, 100, 3000, ""},
      {true, 0, 45, 100, 3000, "The value for Depth must be greater than 0."},
      {true, 5, 0, 100, 3000, "The value for Width must be greater than 0."},
      {true, 5, 45, 100, 0, "The value for Modulas must be greater than 0."},
      {true, 5, 45, 0, 3000, "The value for Spacing must be greater than 0."},
      {true, 0, 45, 0, 3000, "The value for Depth must be greater than 0."},
      {false, 5, 45, 100, 3000, "No steel material has been selected."},
  };
  for (const CrossingCheckCase& c : cases) {
    SCOPED_TRACE(c.message);
    CrossingDataClass crossing(&job);
    FaciaDataClass facia(&job);
    // Both classes are run through their common base, so each row proves that they share the
    // checks and differ only in caption and code.
    for (CommonCrossingDataClass* data : {static_cast<CommonCrossingDataClass*>(&crossing),
                                          static_cast<CommonCrossingDataClass*>(&facia)}) {
      data->setUseModulas(c.useModulas);
      data->setDepth(c.depth);
      data->setWidth(c.width);
      data->setSpacing(c.spacing);
      data->setModulas(c.modulas);
      const int code = data == &crossing ? 6 : 7;
      // The list is cleared for each object, or the count of one message would also include those
      // of earlier rows.
      VeskHeadlessMessages().clear();
      const bool ok = data->Validate(nullptr, nullptr, QStringLiteral("Member B1"), true);
      EXPECT_EQ(ok, QString::fromLatin1(c.message).isEmpty());
      // The code must be recorded after a failure and absent after a pass, so a form reading the
      // codes agrees with the returned value.
      EXPECT_EQ(InputValidationCodes.Contains(code), !ok);
      if (!ok) {
        // The ASSERT guards first(), which may not be called on an empty list. The text expected
        // next is the caller's prefix, the caption and the message, joined by dashes.
        ASSERT_EQ(VeskHeadlessMessages().count(), 1);
        EXPECT_EQ(VeskHeadlessMessages().records().first().Text,
                  QStringLiteral("Member B1 - ") + data->caption() + QStringLiteral(" - ") + QLatin1String(c.message));
      } else {
        EXPECT_EQ(VeskHeadlessMessages().count(), 0);
      }
    }
  }
}

TEST_F(CrossingDataTest, SteelWithoutASizeNamesTheMaterialAndHasNoStiffness) {
  SteelMaterialClass* angles = job.AddSteel(QStringLiteral("Angles"), EA, QStringLiteral("75x75x6"), QStringLiteral("300"));
  CrossingDataClass crossing(&job);
  crossing.setUseModulas(false);
  crossing.setSteelMaterial(angles);
  // The size is taken away on purpose, because setting the material above has already chosen one.
  crossing.setSteelMaterialSize(nullptr);
  QString text;
  crossing.GetValidationText(text);
  EXPECT_EQ(text, QStringLiteral("No steel material size for Angles has been selected."));
  // Without a size there is no Ixx to multiply, so the stiffness is 0 rather than a value from
  // some default section.
  EXPECT_EQ(crossing.EIxx(), 0);
}

TEST_F(CrossingDataTest, ReplacementComparesSteelSizesIgnoringCaseAndTimberGradesExactly) {
  job.AddTimber(QStringLiteral("Sawn"), SST);
  job.AddSteel(QStringLiteral("Angles"), EA, QStringLiteral("75x75x6"), QStringLiteral("300"));
  CrossingDataClass steel(&job), timber(&job);
  steel.setData.SteelMaterialName.Assign(QStringLiteral("Angles"));
  steel.setData.SteelMaterialSizeName.Assign(QStringLiteral("75x75x6"));
  steel.FixUp();
  timber.setData.SpanMaterialType = smt_Timber;
  timber.setData.TimberMaterialName.Assign(QStringLiteral("Sawn"));
  timber.setData.TimberGradeName.Assign(QStringLiteral("F17"));
  timber.FixUp();

  MaterialDataSetClass set(nullptr);
  set.setMaterialType(smt_Steel);
  set.setMaterialName(QStringLiteral("Angles"));
  // For steel the code name of the set is compared with the size name, so 75X75X6 has to match the
  // 75x75x6 of the crossing.
  set.setMaterialCodeName(QStringLiteral("75X75X6"));
  ReplaceMaterialDataRecord bySize;
  bySize.ReplaceCode = true;
  EXPECT_TRUE(steel.HasSameDataForReplacement(set, bySize));
  EXPECT_FALSE(timber.HasSameDataForReplacement(set, bySize)) << "another family";

  // The set is reused and still holds the steel size as its code name. That does no harm, since
  // the second record asks for the grade and not for the code.
  set.setMaterialType(smt_Timber);
  set.setMaterialName(QStringLiteral("Sawn"));
  set.setGradeName(QStringLiteral("f17"));
  ReplaceMaterialDataRecord byGrade;
  byGrade.ReplaceGrade = true;
  EXPECT_FALSE(timber.HasSameDataForReplacement(set, byGrade));
  set.setGradeName(QStringLiteral("F17"));
  EXPECT_TRUE(timber.HasSameDataForReplacement(set, byGrade));
}

// A size or code the library lacks is recorded, so the repair form lists
// it; graded timber needs no code and records none.
TEST_F(CrossingDataTest, AMissingSteelSizeOrManufacturedCodeIsRecorded) {
  SteelMaterialClass* angles =
      job.AddSteel(QStringLiteral("Angles"), EA, QStringLiteral("75x75x6"), QStringLiteral("300"));
  job.AddTimber(QStringLiteral("Sawn"), SST);
  job.AddTimber(QStringLiteral("Joists"), MIB)->CreateAndAddIBeamCode()->setName(QStringLiteral("IJ240"));
  FaciaDataClass steel(&job);
  steel.setData.SteelMaterialName.Assign(QStringLiteral("Angles"));
  steel.setData.SteelMaterialSizeName.Assign(QStringLiteral("999x999"));
  steel.FixUp();
  // The name is not in the library, so no size is linked. The name is kept in the missing data
  // instead, where a grade nobody named reads "not defined".
  EXPECT_EQ(steel.steelMaterialSize(), nullptr);
  EXPECT_TRUE(steel.hasMissingData());
  EXPECT_EQ(steel.missingSteelData()->materialCodeName(), QStringLiteral("999x999"));
  EXPECT_EQ(steel.missingSteelData()->gradeName(), QStringLiteral("not defined"));

  // IJ999 is missing from the I-beam material, IJ240 is there, and for the sawn timber the same
  // unknown IJ999 is passed over.
  const struct {
    const char* material;
    const char* code;
    const char* missingCode;
  } timbers[] = {{"Joists", "IJ999", "IJ999"}, {"Joists", "IJ240", ""}, {"Sawn", "IJ999", ""}};
  for (const auto& row : timbers) {
    SCOPED_TRACE(std::string(row.material) + " " + row.code);
    CrossingDataClass c(&job);
    c.setSpanMaterialType(smt_Timber);
    c.setData.TimberMaterialName.Assign(QLatin1String(row.material));
    c.setData.ManufacturedCodeName.Assign(QLatin1String(row.code));
    c.FixUp();
    // The material itself is found in all three rows, so anything recorded below can only be the
    // code.
    ASSERT_TRUE(c.timberMaterial());
    EXPECT_EQ(c.missingTimberData()->materialCodeName(), QLatin1String(row.missingCode));
  }

  // Put back in the library, the size is found again by its recorded name.
  angles->CreateAndAddSize()->setName(QStringLiteral("999x999"));
  steel.FixUpMissingData();
  ASSERT_TRUE(steel.steelMaterialSize());
  // A successful repair empties the recorded name, otherwise the size would go on being listed as
  // missing.
  EXPECT_TRUE(steel.missingSteelData()->materialCodeName().isEmpty());
}

TEST_F(CrossingDataTest, SameMaterialComparesTheLinkedLibraryObjects) {
  TimberMaterialClass* sawn = job.AddTimber(QStringLiteral("Sawn"), SST);
  CrossingDataClass a(&job), b(&job);
  a.setSpanMaterialType(smt_Concrete);
  b.setSpanMaterialType(smt_Concrete);
  // Crossings hold no concrete choice to compare, so the family being the same is enough.
  EXPECT_TRUE(a.HasSameMaterial(b));
  a.setSpanMaterialType(smt_Timber);
  b.setSpanMaterialType(smt_Timber);
  // For timber two missing links do not count as equal: without a material nothing is known that
  // could be the same.
  EXPECT_FALSE(a.HasSameMaterial(b)) << "no material linked";
  a.setTimberMaterial(sawn);
  b.setTimberMaterial(sawn);
  EXPECT_TRUE(a.HasSameMaterial(b));
  // Only b gets another grade while both keep the same material, so the grade alone has to break
  // the match.
  b.setTimberGrade(sawn->GetGradeByName(QStringLiteral("F27")));
  EXPECT_FALSE(a.HasSameMaterial(b));
}

TEST_F(CrossingDataTest, WebbedBeamsOfDifferentCodesAreNotTheSameMaterial) {
  TimberMaterialClass* webbed = job.AddTimber(QStringLiteral("Webbed"), PWB);
  ManufacturedCodeClass* wb300 = webbed->CreateAndAddWebbedBeamCode();
  wb300->setName(QStringLiteral("WB300"));
  ManufacturedCodeClass* wb400 = webbed->CreateAndAddWebbedBeamCode();
  wb400->setName(QStringLiteral("WB400"));
  CrossingDataClass a(&job), b(&job);
  for (CrossingDataClass* c : {&a, &b}) {
    c->setSpanMaterialType(smt_Timber);
    c->setTimberMaterial(webbed);
    // No grade is chosen for either, so the code is what tells the two apart. Comparing material
    // and grade alone would call them equal after the change below.
    c->setManufacturedCode(wb300);
  }
  EXPECT_TRUE(a.HasSameMaterial(b));
  b.setManufacturedCode(wb400);
  EXPECT_FALSE(a.HasSameMaterial(b)) << "a 400 deep webbed beam is stiffer than a 300 deep one";
}

TEST_F(CrossingDataTest, AUserModulusWithoutAMaterialLacksNothingInTheLibrary) {
  for (SpanMaterialTypeSet family : {smt_Timber, smt_Steel}) {
    CrossingDataClass crossing(&job);
    FaciaDataClass facia(&job);
    for (CommonCrossingDataClass* c : {static_cast<CommonCrossingDataClass*>(&crossing),
                                       static_cast<CommonCrossingDataClass*>(&facia)}) {
      c->setData.SpanMaterialType = family;
      c->crossingData.UseModulas = true;
      // With neither family nothing is named, so the lookup has nothing to miss. An empty name
      // must not be treated as a name the library lacks.
      c->FixUp();
      EXPECT_FALSE(c->hasMissingData()) << int(family);
      // Without the user's modulus the material is still to be chosen:
      // nothing named, nothing the library lacks.
      c->crossingData.UseModulas = false;
      // FixUp is not run again after the modulus is turned off, so the answer has to be right for
      // the state the earlier lookup left.
      EXPECT_FALSE(c->hasMissingData()) << int(family);
      // A material named but not in the library is reported either way.
      c->crossingData.UseModulas = true;
      if (family == smt_Timber)
        c->setData.TimberMaterialName.Assign(QStringLiteral("Unobtainium"));
      else
        c->setData.SteelMaterialName.Assign(QStringLiteral("Unobtainium"));
      // The lookup has to run again after the name is given, because it is what notices that the
      // library lacks the name.
      c->FixUp();
      EXPECT_TRUE(c->hasMissingData()) << int(family);
    }
  }
}

struct LegacyCrossingCase {
  const char* crossing;
  int depth, width, spacing;
  CrossingLocationTypeSet location;
  bool useModulas;
  double modulas;
  const char* grade;
  const char* material;
};

TEST_F(CrossingDataTest, TheCrossingTextOfOlderJobsFillsTheChoice) {
  // The text holds depth, width, spacing, a location number and then a modulus or a grade. A
  // number last, as 9000, turns the user's modulus on; F17 names a grade and takes the timber name
  // of the record. Extra blanks are skipped. In the third row 0 and x are no usable sizes, so 19
  // and 100 stay, and location 7 gives the middle beam.
  const LegacyCrossingCase cases[] = {
      {"240 45 450 1 9000", 240, 45, 450, clt_EdgeBeam, true, 9000, "", ""},
      {"  240   45 450  2   F17 ", 240, 45, 450, clt_SecondBeam, false, 3000, "F17", "Radiata"},
      {"0 x 600 7 F8", 19, 100, 600, clt_MiddleBeam, false, 3000, "F8", "Radiata"},
      // Nothing usable: the crossing defaults.
      {"", 19, 100, 100, clt_MiddleBeam, true, 3000, "", ""},
  };
  for (const LegacyCrossingCase& c : cases) {
    SCOPED_TRACE(c.crossing);
    TBeamDetails record;
    record.CrossingStr = QString::fromLatin1(c.crossing);
    // Every row offers this name, but the rows without a grade expect an empty material, so it is
    // only taken along with a grade.
    record.TimberRecord.Timber = QStringLiteral("Radiata");
    CrossingDataClass crossing(&job);
    // The flag is true for the crossing text and false for the facia fields in the test below, so
    // it goes with the kind of member being filled.
    crossing.SetPropertiesFromRecord(record, true);
    EXPECT_EQ(crossing.depth(), c.depth);
    EXPECT_EQ(crossing.width(), c.width);
    EXPECT_EQ(crossing.spacing(), c.spacing);
    EXPECT_EQ(crossing.locationType(), c.location);
    EXPECT_EQ(crossing.useModulas(), c.useModulas);
    EXPECT_DOUBLE_EQ(crossing.modulas(), c.modulas);
    EXPECT_EQ(crossing.setData.TimberGradeName.ToString(), QLatin1String(c.grade));
    EXPECT_EQ(crossing.setData.TimberMaterialName.ToString(), QLatin1String(c.material));
    // The converted crossing is timber in all rows, even for the empty text, although a newly made
    // crossing starts as steel.
    EXPECT_EQ(crossing.spanMaterialType(), smt_Timber);
  }
}

TEST_F(CrossingDataTest, TheFaciaFieldsOfOlderJobsFillTheFacia) {
  TBeamDetails record;
  record.TimberRecord.Timber = QStringLiteral("Radiata");
  // The sizes are text in the old record and become the numbers 190 and 35.
  record.TimberRecord.FaciaDepth = QStringLiteral("190");
  record.TimberRecord.FaciaWidth = QStringLiteral("35");
  record.TimberRecord.FaciaGrade = QStringLiteral("F5");
  FaciaDataClass facia(&job);
  facia.SetPropertiesFromRecord(record, false);
  EXPECT_EQ(facia.depth(), 190);
  EXPECT_EQ(facia.width(), 35);
  EXPECT_FALSE(facia.useModulas());
  // The job has no material of this name. The conversion only stores the name, and linking it is
  // left to a later FixUp.
  EXPECT_EQ(facia.setData.TimberMaterialName.ToString(), QStringLiteral("Radiata"));

  // The grade field can also hold a plain number, which is then the modulus, as in the crossing
  // text.
  record.TimberRecord.FaciaGrade = QStringLiteral("10000");
  // A second facia is used so that nothing filled in from the first reading can pass for a result
  // of this one.
  FaciaDataClass byModulus(&job);
  byModulus.SetPropertiesFromRecord(record, false);
  EXPECT_TRUE(byModulus.useModulas());
  EXPECT_DOUBLE_EQ(byModulus.modulas(), 10000);
}

}  // namespace
