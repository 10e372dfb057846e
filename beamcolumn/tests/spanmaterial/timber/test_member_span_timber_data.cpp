// The timber data of a span: moisture, joining and flags, the facia and
// reinforcement it owns, its checks, older records, and the section values
// it hands to the calculation engine.
#include <cmath>
#include <numbers>

#include "BeamColumnTestSupport.h"
#include "CurvedBeamData.h"
#include "FaciaData.h"
#include "GradeProperties.h"
#include "MemberSpanTimberData.h"
#include "SpanMaterialData.h"
#include "TimberWebbedBeamCode.h"
#include "TBeamDetails.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompTimberReinforcementData.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"

using namespace beamcolumn_test;

namespace span_timber_test {

// A member between the job and its span timber: what the span data ask of it.
class SpanTimberTestMember : public VeskObjectClass, public IVeskCompMember, public IVeskCompMemberSpan {
 public:
  using VeskObjectClass::VeskObjectClass;
  DesignMethodTypeSet markDesignMethod() const override { return method; }
  // The overrides answer from public fields instead of computing anything, so a test changes what
  // the span sees by assigning to the member before the call it wants to check.
  int structuralApplication() const override { return application; }
  bool hasCantilever() const override { return cantilever; }
  bool hasNotchWallStud() const override { return notch; }
  double notchEModifier() const override { return eModifier; }
  QString markName() const override { return QStringLiteral("B1"); }
  double memberRotation() const override { return 0; }
  bool applyMaterialToAllSpans() const override { return true; }
  // The string argument is ignored. Tests set the spacing as a number in blocking, so no text is
  // parsed here.
  double GetWebbedBeamBlockingSpacing(const QString&) const override { return blocking; }
  void FixUpCrossingData() override { ++crossingFixUps; }
  double spanLength() const override { return 3000; }

  DesignMethodTypeSet method = dmt_LimitState;
  int application = 1;
  bool cantilever = false;
  bool notch = false;
  double eModifier = 1;
  // Counted by FixUpCrossingData and read by one test, which checks that linking a span's names
  // reaches back to the member.
  int crossingFixUps = 0;
  double blocking = -1;  // "NONE"
};

// GoogleTest builds a new fixture for each test, so changes a test makes to the job, the grade or
// the member need no undoing. The message log and the validation codes lie outside the fixture,
// which is why tests clear the log themselves.
class MemberSpanTimberDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    sawn = job.AddTimber(QStringLiteral("Sawn"), SST);
    grade = sawn->GetGradeByName(QStringLiteral("F17"));
    grade->setE(14000);
    grade->setG(930);
    grade->setDensity(500);
    // 12 makes the grade seasoned, so EMC() returns the stored value. The moisture test overrides
    // this for each row.
    grade->setMoisture(12);
    sawn->dimensionsCollection()->CreateAndAddDepth()->setSize(240);
    job.AddLamination(lt_Nailed, 1.1);
    job.AddLamination(lt_Glued, 1.2);
    // A factor of 0 means the joining exists in the library but gives no strength. The test of
    // members left apart depends on this entry.
    job.AddLamination(lt_Bolted, 0);
  }
  // A span choice of the member with the material's grade F17 and the given sizes.
  std::unique_ptr<MemberSpanTimberDataClass> Span(const QString& depth, const QString& width,
                                                  LaminationTypeSet lamination = lt_None, int numberOf = 1) {
    // The names are written straight into the save data, and only the closing FixUp turns them
    // into links to material, grade and sizes. A name assigned after it needs another FixUp before
    // the span uses it.
    auto t = std::make_unique<MemberSpanTimberDataClass>(&member);
    t->timberData.TimberMaterialName.Assign(QStringLiteral("Sawn"));
    t->timberData.TimberGradeName.Assign(QStringLiteral("F17"));
    t->timberData.DepthDimensionName.Assign(depth);
    t->timberData.WidthDimensionName.Assign(width);
    // The joining is given as a type in the save data. Tests that change it later call
    // setLamination with the library's own object instead.
    t->spanTimberData.LaminationType = lamination;
    t->choiceData.NumberOf = numberOf;
    t->FixUp();
    return t;
  }
  // Builds the engine's record for one load axis: yAxis true gives the minor axis, false the major
  // one.
  std::unique_ptr<SpanMaterialDataClass> Record(bool yAxis, MemberSpanTimberDataClass& t, int horizontal = 1,
                                                int spacing = 0) {
    auto r = std::make_unique<SpanMaterialDataClass>(nullptr);
    // Number, horizontal count and spacing are inputs that must be in the record before the
    // update, because the update reads them. The update may also overwrite them: glued members go
    // in as 2 and come out as 1.
    r->basicData.NumberOf = t.numberOf();
    r->basicData.NumHoriLams = horizontal;
    r->basicData.Spacing = spacing;
    // The last argument is true here. The I-beam test passes false and expects a working stress
    // value.
    t.UpdateSpanDataProperties(yAxis, nullptr, *r, true);
    return r;
  }
  TestCompJobClass job;
  // Must stay declared after job: members are initialised in order of declaration, and this one is
  // given the job's address as its parent. It is also destroyed before the job.
  SpanTimberTestMember member{&job};
  // Both pointers are set in SetUp from what the job returns, and the fixture does not delete
  // them.
  TimberMaterialClass* sawn = nullptr;
  TimberGradeClass* grade = nullptr;
};

TEST_F(MemberSpanTimberDataTest, MoistureReadByTheSpanAndHandedToTheEngine) {
  const struct {
    int gradeMoisture;
    bool remainGreen;
    // storedEMC goes into the save data, readEMC is what EMC() makes of it, and engineEMC is what
    // arrives in the record. For a seasoned grade of 12 with 12 stored, these are 12, 12 and 15.
    int storedEMC;
    int readEMC;
    int engineEMC;
    bool engineGreen;
  } cases[] = {
      {20, true, 15, 1, 15, false},   // unseasoned, green: 1, but the engine reads at least 15; below 25 not green
      {20, false, 15, 0, 15, false},  // unseasoned, not kept green
      {12, false, 12, 12, 15, false}, // seasoned: the stored value, raised to 15
      {12, true, 18, 18, 18, false},  // the green flag does not apply to seasoned timber
      {25, true, 15, 1, 15, true},    // 25 or more and kept green: stays green in the engine
  };
  for (const auto& c : cases) {
    // Packs moisture and stored value into one number for failure messages: 12 and 18 show as
    // 1218.
    SCOPED_TRACE(c.gradeMoisture * 100 + c.storedEMC);
    // The grade is shared through the job, so its moisture is changed before the span is built and
    // linked.
    grade->setMoisture(c.gradeMoisture);
    auto t = Span(QStringLiteral("90"), QStringLiteral("45"));
    // Flag and moisture are written directly to the save data, so the rows test how the values are
    // read, not what the setters do.
    t->spanTimberData.TimberRemainGreen = c.remainGreen;
    t->spanTimberData.EMC = c.storedEMC;
    EXPECT_EQ(t->EMC(), c.readEMC);
    const auto r = Record(false, *t);
    EXPECT_EQ(r->spanData.EMC, c.engineEMC);
    EXPECT_EQ(r->spanData.TimberRemainsGreen, c.engineGreen);
    // Grades of 20 and 25 must count as unseasoned and 12 as seasoned. This flag follows the
    // grade's moisture alone, not the span's stored EMC or its green flag.
    EXPECT_EQ(r->spanData.IsTimberUnseasoned, c.gradeMoisture > 15);
  }
}

TEST_F(MemberSpanTimberDataTest, AttributesAreWrittenOnlyWhenNotDefaultAndPoleShavedAlsoAppliesTheReinforcement) {
  auto t = Span(QStringLiteral("90"), QStringLiteral("45"));
  // Brings the save data up to date from the live object, so the attributes examined are those a
  // save would write.
  t->StoreSaveData();
  const auto plain = Attributes(*t);
  for (const char* name : {"LaminationType", "EMC", "TimberRemainGreen", "PoleShaved", "ApplyTemperature", "Depth",
                           "CSA", "Ixx"})
    EXPECT_FALSE(plain.contains(QLatin1String(name))) << name;
  EXPECT_TRUE(ToXML(*t).contains(QStringLiteral("FaciaDataClass"))) << "the facia is always written";
  EXPECT_FALSE(ToXML(*t).contains(QStringLiteral("VeskCompTimberReinforcementDataClass"))) << "only for I-beams";

  // Each value set here differs from its default, so its attribute has to appear now although it
  // was missing above.
  t->setLamination(job.GetTimberMaterialLibrary()->GetLaminationByType(lt_Glued));
  t->setEMC(12);
  t->setPoleShaved(true);
  t->setApplyTemperature(true);
  t->StoreSaveData();
  const auto set = Attributes(*t);
  EXPECT_EQ(set.value(QStringLiteral("LaminationType")), QStringLiteral("lt_Glued"));
  EXPECT_EQ(set.value(QStringLiteral("EMC")), QStringLiteral("12"));
  // Flags are written as -1 for true, not as 1 or a word. A change of that text would alter the
  // file format.
  EXPECT_EQ(set.value(QStringLiteral("PoleShaved")), QStringLiteral("-1"));
  EXPECT_EQ(set.value(QStringLiteral("ApplyTemperature")), QStringLiteral("-1"));

  auto read = ReadBack<MemberSpanTimberDataClass>(*t);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->laminationType(), lt_Glued);
  // Compares the stored field, because EMC() also depends on the grade's moisture and may return
  // something else.
  EXPECT_EQ(read->spanTimberData.EMC, 12);
  EXPECT_TRUE(read->poleShaved());
  EXPECT_TRUE(read->reinforcementData()->toApply()) << "older files keep the apply flag in PoleShaved";
  EXPECT_TRUE(read->applyTemperature());
  EXPECT_TRUE(read->faciaData());

  // Sawn timber leaves the reinforcement out of its XML, as checked above, but a snapshot must
  // still carry it. The 2 set here has to reach the copy.
  t->reinforcementData()->setNumberOf(2);
  auto copy = SnapshotCopy<MemberSpanTimberDataClass>(*t, &member);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->laminationType(), lt_Glued);
  EXPECT_EQ(copy->timberData.TimberGradeName.ToString(), QStringLiteral("F17"));
  EXPECT_TRUE(copy->poleShaved());
  EXPECT_EQ(copy->reinforcementData()->numberOf(), 2);
  // Pins the layout of the saved record. Adding, removing or repacking a field changes the size
  // and fails here, a reminder that the stored form has changed too.
  EXPECT_EQ(sizeof(MemberSpanCommonTimberDataSaveDataType), 160u);
}

// The words are matched without regard to case, as NAILED and glued show. An empty word and "none"
// both mean no joining, and "Split ring" becomes lt_Connected.
TEST_F(MemberSpanTimberDataTest, OlderRecordsNameTheJoiningInWords) {
  const struct {
    const char* connection;
    LaminationTypeSet type;
  } cases[] = {{"", lt_None},         {"none", lt_None},     {"NAILED", lt_Nailed},
               {"Bolted", lt_Bolted}, {"glued", lt_Glued},   {"Split ring", lt_Connected}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.connection);
    TBeamDetails record;
    record.TimberRecord.Timber = QStringLiteral("Sawn");
    record.TimberRecord.Grade = QStringLiteral("F17");
    // Sizes are numbers in the old record but names in the span data, so 240 must arrive as the
    // text "240" without decimals.
    record.TimberRecord.Depth = 240;
    record.TimberRecord.Width = 45;
    record.TimberRecord.ConnectionName = QLatin1String(c.connection);
    record.TimberRecord.EMC = 18;
    // The pole flag and numCant end up in the reinforcement: true switches it on, and 3 becomes
    // its number.
    record.TimberRecord.PoleShaved = true;
    record.TimberRecord.numCant = 3;
    MemberSpanTimberDataClass t(&member);
    t.SetPropertiesFromRecord(record);
    EXPECT_EQ(t.laminationType(), c.type);
    EXPECT_EQ(t.spanTimberData.EMC, 18);
    // The test sets no green flag in the record, yet the converted span must have it on.
    EXPECT_TRUE(t.timberRemainGreen());
    EXPECT_TRUE(t.reinforcementData()->toApply());
    EXPECT_EQ(t.reinforcementData()->numberOf(), 3);
    // The record's single grade text also fills the manufactured code name, so either kind of
    // material can find its entry by it.
    EXPECT_EQ(t.timberData.ManufacturedCodeName.ToString(), QStringLiteral("F17"));
    EXPECT_EQ(t.timberData.DepthDimensionName.ToString(), QStringLiteral("240"));
  }
}

TEST_F(MemberSpanTimberDataTest, ChecksStopAtTheFirstFailureWithTheSpansOwnMessages) {
  VeskHeadlessMessages().clear();
  // Reads the newest message, so at least one must have been shown: calling last() on an empty
  // list is not allowed.
  const auto last = [] { return VeskHeadlessMessages().records().last().Text; };
  // No material.
  MemberSpanTimberDataClass none(&member);
  EXPECT_FALSE(none.Validate(nullptr, nullptr, QStringLiteral("Span 1 - "), true));
  // One message exactly: a span without a material must not go on to complain about its joining or
  // sizes as well.
  ASSERT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_EQ(last(),
            QStringLiteral("Span 1 - No material has been selected.\r\nPlease select a material before continuing"));

  // A laminating material of a member needs a joining.
  auto t = Span(QStringLiteral("90"), QStringLiteral("45"));
  EXPECT_FALSE(t->Validate(nullptr, nullptr, QString(), true));
  EXPECT_EQ(last(), QStringLiteral("No lamination for 'Sawn' has been selected."));

  // A cantilever member checks its facia, without the prefix.
  t->setLamination(job.GetTimberMaterialLibrary()->GetLaminationByType(lt_Nailed));
  EXPECT_TRUE(t->Validate(nullptr, nullptr, QStringLiteral("Span 1 - "), true));
  member.cantilever = true;
  // A facia depth of 0 counts as an invalid entry. The name B1 in the message comes from the
  // member's markName.
  t->faciaData()->setDepth(0);
  EXPECT_FALSE(t->Validate(nullptr, nullptr, QStringLiteral("Span 1 - "), true));
  EXPECT_EQ(last(), QStringLiteral("Member B1 - Data entries for facia are not valid."));
}

// Section values handed over for one load axis. Two glued 45 × 240 members
// laid side by side with a gap of 10, bending about the minor axis:
//   I0 = 45³·240/12 = 1 822 500, A = 45·240 = 10 800, v/2 = (45 + 10)/2 = 27.5
//   Iyy = 2 (I0 + A·27.5²) = 2 (1 822 500 + 8 167 500) = 19 980 000 mm⁴
//   outer fibre = 27.5 + 22.5 = 50, Zyy = Iyy / 50 = 399 600 mm³
TEST_F(MemberSpanTimberDataTest, GluedMembersSideBySideHandTheirGroupValuesAboutTheMinorAxis) {
  auto t = Span(QStringLiteral("240"), QStringLiteral("45"), lt_Glued, 2);
  // The spacing is given both to the span's choice and to the record, with the same 10, so this
  // test does not tell which one is used. The bolted test does.
  t->choiceData.Spacing = 10;
  const auto y = Record(true, *t, 2, 10);
  EXPECT_NEAR(y->Ixx(), 19980000.0, 1e-3);
  EXPECT_NEAR(y->basicData.Zxx, 399600.0, 1e-6);
  // The group's stiffness uses the joined Iyy: 14 000 × 19 980 000 = 2.7972·10¹¹ N·mm². Two
  // unjoined members would give only 14 000 × 2 × 1 822 500 = 5.103·10¹⁰.
  EXPECT_NEAR(y->basicData.EIxx, 14000.0 * 19980000.0, 1);
  EXPECT_EQ(y->basicData.NumberOf, 1) << "joined members act as one";
  EXPECT_EQ(y->spanData.LamType, lt_Glued);
  // The factor is the one SetUp gave the glued joining in the library, handed over unchanged.
  EXPECT_NEAR(y->spanData.LamFactor, 1.2, 1e-12);
  // Turned a quarter: the depth across is the two widths and the gap.
  EXPECT_NEAR(y->spanData.EffectiveDepth, 2 * 45 + 10, 1e-9);
  // The offset is one and a half times the effective depth, which about this axis is the 100
  // across the group and not the 240 of a member.
  EXPECT_NEAR(y->basicData.ShearOffset, 1.5 * 100, 1e-9);
}

// One 240 deep × 45 wide member about the major axis:
//   Ixx = 240³·45/12 = 51 840 000 mm⁴, Zxx = 240²·45/6 = 432 000 mm³
//   J = 45³·240/3·(1 − 0.63·45/240) = 7 290 000·0.881 875 = 6 428 868.75 mm⁴
//   GJxx = 930·J = 5 978 847 937.5 N·mm²
//   weight = 45·240·500/10⁶ = 5.4 kg/m, DesSW = 5.4 × 9.80665/1000 = 0.052956 kN/m
TEST_F(MemberSpanTimberDataTest, OneSawnMemberHandsItsSectionWeightAndGradeValues) {
  auto t = Span(QStringLiteral("240"), QStringLiteral("45"));
  const auto x = Record(false, *t);
  EXPECT_NEAR(x->Ixx(), 51840000.0, 1e-6);
  EXPECT_NEAR(x->basicData.Zxx, 432000.0, 1e-6);
  EXPECT_NEAR(x->spanData.GJxx, 930 * 6428868.75, 1e-2);
  // The engine's self weight is a force per length in kN/m, while the library works in kg/m.
  // Leaving out the gravity factor or the division by 1000 would miss the tolerance by far.
  EXPECT_NEAR(x->basicData.DesSW, 0.052956, 1e-6);
  EXPECT_EQ(x->basicData.Depth, 240);
  EXPECT_EQ(x->basicData.Width, 45);
  EXPECT_EQ(x->basicData.YMod, 14000);
  EXPECT_EQ(x->grade(), QStringLiteral("F17"));
  EXPECT_EQ(x->spanData.Moisture, 12);
  EXPECT_FALSE(x->basicData.RoundTimber);

  // A notch at a wall stud scales the modulus.
  member.notch = true;
  // The factor is asked of the member at each update, so the same span gives 14 000 × 0.5 = 7000
  // in a new record without being linked again.
  member.eModifier = 0.5;
  EXPECT_EQ(Record(false, *t)->basicData.YMod, 7000);
}

// Joined members act as one in the record, but each of them weighs:
//   three glued 240 × 45 at 500 kg/m³: 3 × 5.4 = 16.2 kg/m,
//     DesSW = 16.2 × 9.80665 / 1000 = 0.158868 kN/m (one member's 0.052956 is 67 % low);
//   three composite 240 × 45 with two Ø12 rods each (one rod 36π mm²):
//     3 × (10 800 × 500 + 15 100 × 36π) / 10⁶ = 3 × 7.107770 = 21.323310 kg/m,
//     DesSW = 0.209110 kN/m.
TEST_F(MemberSpanTimberDataTest, JoinedMembersHandTheWeightOfTheWholeGroup) {
  auto glued = Span(QStringLiteral("240"), QStringLiteral("45"), lt_Glued, 3);
  EXPECT_NEAR(Record(false, *glued)->basicData.DesSW, 0.158868, 1e-6);

  // The composite joining needs its own library entry, as SetUp adds only nailed, glued and
  // bolted.
  job.AddLamination(lt_Composite, 1.0);
  TimberMaterialClass* cst = job.AddTimber(QStringLiteral("Composite"), CST);
  cst->timberData.SteelDiameter = 12;
  cst->timberData.LaminationThickness = 20;
  cst->dimensionsCollection()->CreateAndAddDepth()->setSize(240);
  TimberGradeClass* g = cst->GetGradeByName(QStringLiteral("F17"));
  ASSERT_TRUE(g);
  g->setE(14000);
  g->setDensity(500);
  // The steel belongs to the material and not to the joining, so both joinings must give the same
  // weight.
  for (LaminationTypeSet joining : {lt_Composite, lt_Nailed}) {
    auto t = Span(QStringLiteral("240"), QStringLiteral("45"), joining, 3);
    // Span links to the sawn material first. The new name takes effect with the second FixUp.
    t->timberData.TimberMaterialName.Assign(QStringLiteral("Composite"));
    t->FixUp();
    // Stops if the name did not link: the span would then still weigh as sawn timber, 0.158868
    // without the rods, and the next check would fail for a misleading reason.
    ASSERT_EQ(t->material(), cst);
    EXPECT_NEAR(Record(false, *t)->basicData.DesSW, 0.209110, 1e-6) << int(joining);
  }
}

TEST_F(MemberSpanTimberDataTest, AJoiningWithoutStrengthLeavesTheMembersApart) {
  // Bolted has the factor 0 in the library, so two members are asked for but nothing joins them.
  auto t = Span(QStringLiteral("240"), QStringLiteral("45"), lt_Bolted, 2);
  t->choiceData.Spacing = 10;
  // The record's 12 differs on purpose from the choice's 10. The effective width must be 90 + 12 =
  // 102, where the choice would give 100.
  const auto x = Record(false, *t, 2, 12);
  EXPECT_TRUE(x->spanData.NoLam);
  // The factor handed over is 1, not the library's 0, so multiplying by it leaves a strength as it
  // is. NoLam carries the information that nothing is joined.
  EXPECT_EQ(x->spanData.LamFactor, 1);
  EXPECT_NEAR(x->spanData.EffectiveWidth, 2 * 45 + 12, 1e-9) << "the engine record's spacing";
}

TEST_F(MemberSpanTimberDataTest, ZeroDepthHandsZerosWithoutFailing) {
  // A depth of size 0 is added so that the name "0" links to a real dimension and the zero reaches
  // the section formulas.
  sawn->dimensionsCollection()->CreateAndAddDepth()->setSize(0);
  auto t = Span(QStringLiteral("0"), QStringLiteral("45"));
  const auto x = Record(false, *t);
  EXPECT_EQ(x->Ixx(), 0);
  EXPECT_EQ(x->basicData.Zxx, 0);
  EXPECT_EQ(x->basicData.EIxx, 0);
  EXPECT_EQ(x->spanData.GJxx, 0);
  EXPECT_EQ(x->basicData.CSA, 0);
}

// An I-beam code: EI is kept in 10⁹ N·mm² and GJ in 10⁶ N·mm².
//   EIxx = 500·10⁹ N·mm², Ixx = EIxx / E = 500·10⁹ / 12 000 = 41 666 666.7 mm⁴
TEST_F(MemberSpanTimberDataTest, AnIBeamHandsTheCodesValuesInNewtonMillimetres) {
  TimberMaterialClass* ibeam = job.AddTimber(QStringLiteral("Ibeam"), MIB);
  // static_cast does not check the type at run time, so the I-beam code created here must really
  // be a CommonManufacturedCodeClass. commonData is reached through it.
  auto* code = static_cast<CommonManufacturedCodeClass*>(ibeam->CreateAndAddIBeamCode());
  code->setName(QStringLiteral("I240"));
  code->codeData.Depth = 240;
  code->commonData.FlangeWidth = 63;
  code->commonData.EI = 500;
  code->commonData.GJ = 2;
  code->commonData.Y_Mod = 12000;
  MemberSpanTimberDataClass t(&member);
  t.timberData.TimberMaterialName.Assign(QStringLiteral("Ibeam"));
  // An I-beam is chosen by its code name. No grade, depth or width is named, so the sizes below
  // must come from the code.
  t.timberData.ManufacturedCodeName.Assign(QStringLiteral("I240"));
  t.FixUp();
  t.reinforcementData()->setToApply(true);
  SpanMaterialDataClass x(nullptr);
  t.UpdateSpanDataProperties(false, nullptr, x, false);
  EXPECT_NEAR(x.basicData.EIxx, 500e9, 1);
  EXPECT_NEAR(x.spanData.GJxx, 2e6, 1e-6);
  // Ixx is worked back from EI and E, not from the outline: a solid 63 × 240 section would give 72
  // 576 000 instead of 41 666 667.
  EXPECT_NEAR(x.Ixx(), 500e9 / 12000, 1e-3);
  EXPECT_EQ(x.basicData.Depth, 240);
  EXPECT_EQ(x.basicData.Width, 63);
  EXPECT_EQ(x.spanData.Moisture, 12);
  EXPECT_EQ(x.spanData.Strength, sgt_SD1);
  // The cantilever reinforcement set on the span must reach the engine record, although nothing
  // about it is stored in the code.
  EXPECT_TRUE(x.spanData.ReinForceCant);
  EXPECT_EQ(x.spanData.BasicFsply, 1.8) << "working stress";
  EXPECT_EQ(x.spanData.FbPly, 11);
  EXPECT_TRUE(ToXML(t).contains(QStringLiteral("VeskCompTimberReinforcementDataClass")));
}

TEST_F(MemberSpanTimberDataTest, PastingCopiesTheChoiceTheJoiningAndTheFlags) {
  auto from = Span(QStringLiteral("240"), QStringLiteral("45"), lt_Glued, 2);
  from->setEMC(18);
  from->setTimberRemainGreen(true);
  from->setApplyTemperature(true);
  from->reinforcementData()->setNumberOf(3);
  // The target starts with another depth and another joining, so the values expected below cannot
  // have been there already.
  auto to = Span(QStringLiteral("90"), QStringLiteral("45"), lt_Nailed);
  from->PastePropertiesTo(to.get(), false);
  to->FixUp();  // the names are pasted; the links follow them
  EXPECT_EQ(to->materialDepth(), from->materialDepth());
  EXPECT_EQ(to->lamination(), from->lamination());
  // Saving writes the live joining back into the save data. Had pasting changed only the stored
  // type, the old nailed joining would return here.
  to->StoreSaveData();
  EXPECT_EQ(to->laminationType(), lt_Glued) << "saving keeps the pasted joining";
  EXPECT_EQ(to->spanTimberData.EMC, 18);
  EXPECT_TRUE(to->timberRemainGreen());
  EXPECT_TRUE(to->applyTemperature());
  EXPECT_EQ(to->reinforcementData()->numberOf(), 3);
}

TEST_F(MemberSpanTimberDataTest, TheDesignMethodAndDefaultsComeFromTheMemberAndTheSettings) {
  auto t = Span(QStringLiteral("90"), QStringLiteral("45"));
  EXPECT_TRUE(t->IsLimitStateDesign());
  // The same span changes its answer without being linked again, so the design method is asked of
  // the member each time and not kept.
  member.method = dmt_PermissibleStress;
  EXPECT_FALSE(t->IsLimitStateDesign());
  // Its parent is the job, which leaves no member to ask, and the answer is then false.
  MemberSpanTimberDataClass alone(&job);
  EXPECT_FALSE(alone.IsLimitStateDesign()) << "no member";
  // Checks for more than zero and not for an exact count, so further linking calls do not break
  // the test.
  EXPECT_GT(member.crossingFixUps, 0) << "linking asks the span to relink its crossing data";
}

TEST_F(MemberSpanTimberDataTest, AWebbedBeamTakesItsSelfWeightFromTheLibraryResultsNotTheTimberWeight) {
  TimberMaterialClass* webbed = job.AddTimber(QStringLiteral("Webbed"), PWB);
  ManufacturedCodeClass* code = webbed->CreateAndAddWebbedBeamCode();
  code->setName(QStringLiteral("WB300"));
  code->codeData.Depth = 300;
  code->codeData.Weight = 25;  // kg/m; the timber weight would give 0.245 kN/m
  MemberSpanTimberDataClass t(&member);
  t.timberData.TimberMaterialName.Assign(QStringLiteral("Webbed"));
  t.timberData.ManufacturedCodeName.Assign(QStringLiteral("WB300"));
  t.FixUp();
  SpanMaterialDataClass x(nullptr);
  // -1 marks the field as untouched. The 0 expected below therefore proves that the update wrote
  // it.
  x.basicData.DesSW = -1;
  // The span length is set in the record beforehand, as part of what the caller supplies to the
  // update.
  x.basicData.SpanLength = 3000;
  t.UpdateSpanDataProperties(false, nullptr, x, true);
  // A web that is not a plywood panel leaves the results cleared: no self weight.
  EXPECT_EQ(x.basicData.DesSW, 0);
  EXPECT_EQ(x.basicData.Depth, 300);
}

// A webbed beam's blocking spacing below 1 mm is refused before its code is
// checked ("0.001" evaluates to 0, which laid out no blocking between the
// ends, and a spacing passed on unrounded to millions of positions).
TEST_F(MemberSpanTimberDataTest, AWebbedBeamRefusesABlockingSpacingBelowOneMillimetre) {
  TimberMaterialClass* webbed = job.AddTimber(QStringLiteral("Webbed"), PWB);
  webbed->CreateAndAddWebbedBeamCode()->setName(QStringLiteral("WB300"));
  MemberSpanTimberDataClass t(&member);
  t.timberData.TimberMaterialName.Assign(QStringLiteral("Webbed"));
  t.timberData.ManufacturedCodeName.Assign(QStringLiteral("WB300"));
  t.FixUp();
  // A joining is chosen so that a complaint about a missing one cannot take the place of the
  // message tested here.
  t.setLamination(job.GetTimberMaterialLibrary()->GetLaminationByType(lt_Nailed));
  VeskHeadlessMessages().clear();
  member.blocking = 0;
  EXPECT_FALSE(t.Validate(nullptr, nullptr, QStringLiteral("Span 1 - "), true));
  ASSERT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_EQ(VeskHeadlessMessages().records().last().Text,
            QStringLiteral("Span 1 - The value for Blocking spacing must be at least 1."));
  // -1 stands for no blocking and must pass although it is below 1. 1 is the smallest accepted
  // spacing, and 600 is an ordinary one.
  for (double spacing : {-1.0, 1.0, 600.0}) {
    member.blocking = spacing;
    VeskHeadlessMessages().clear();
    // The result is not looked at, since the nearly empty code may fail for other reasons. What
    // counts is that no message names the blocking spacing.
    t.Validate(nullptr, nullptr, QStringLiteral("Span 1 - "), true);
    for (const auto& shown : VeskHeadlessMessages().records())
      EXPECT_FALSE(shown.Text.contains(QStringLiteral("Blocking spacing"))) << spacing;
  }
}

// A pole 200 (undersize 2) by 181: the section from the sizes, d = (200 + 181)/2
// = 190.5, Ixx = π·190.5⁴/64 = 64 647 214.8 mm⁴ (190.5⁴ = 1 316 982 245.06);
// the average diameter from the net sizes, round(198 + 181) div 2 = 379 div 2 = 189.
TEST_F(MemberSpanTimberDataTest, APoleHandsItsRoundSectionAndTheAverageOfItsNetDiameters) {
  TimberMaterialClass* poles = job.AddTimber(QStringLiteral("Poles"), RT);
  poles->setRadiataPine(true);
  DepthDimensionClass* left = poles->dimensionsCollection()->CreateAndAddDepth();
  left->setSize(200);
  // The undersize applies to one diameter only, giving 198 net against 181. It separates results
  // that use the stated sizes from those that use the net ones.
  left->setUnderSize(2);
  poles->dimensionsCollection()->CreateAndAddWidth()->setSize(181);
  poles->GetGradeByName(QStringLiteral("F17"))->setE(14000);
  MemberSpanTimberDataClass t(&member);
  t.timberData.TimberMaterialName.Assign(QStringLiteral("Poles"));
  t.timberData.TimberGradeName.Assign(QStringLiteral("F17"));
  t.timberData.DepthDimensionName.Assign(QStringLiteral("200"));
  t.timberData.WidthDimensionName.Assign(QStringLiteral("181"));
  t.FixUp();
  t.setPoleShaved(true);
  SpanMaterialDataClass x(nullptr);
  t.UpdateSpanDataProperties(false, nullptr, x, true);
  EXPECT_TRUE(x.basicData.RoundTimber);
  EXPECT_TRUE(x.spanData.RadiataPine);
  EXPECT_TRUE(x.spanData.PoleShaved);
  // Whole-number division drops the half: 379 / 2 = 189.5 becomes 189, not 190.
  EXPECT_EQ(x.spanData.AvgDiameter, 189);
  // The stated sizes count here. The net average of 189.5 would give about 63.3 million, well
  // outside the tolerance.
  EXPECT_NEAR(x.Ixx(), 64647214.8, 0.1);
  EXPECT_EQ(x.spanData.K21Moment, 1);
}

TEST_F(MemberSpanTimberDataTest, SolidTimberKeepsItsCurvedBeamInFilesAndOtherKindsDoNotWriteIt) {
  job.AddTimber(QStringLiteral("Glulam"), GLB);
  job.AddTimber(QStringLiteral("Veneer"), LVL);
  job.AddTimber(QStringLiteral("Poles"), RT);
  job.AddTimber(QStringLiteral("Ibeam"), MIB);
  const struct {
    const char* material;
    // These tell whether the XML must contain each child. For curved, the column also decides what
    // the object read back must hold.
    bool curved, reinforcement;
  } cases[] = {
      {"Sawn", true, false},  {"Glulam", true, false}, {"Veneer", true, false}, {"Poles", false, false},
      {"Ibeam", false, true},
      // Not in the library: the kind is unknown until repaired, so a save keeps both.
      {"Lost", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.material);
    MemberSpanTimberDataClass t(&member);
    t.timberData.TimberMaterialName.Assign(QLatin1String(c.material));
    t.FixUp();
    // The curved beam is filled in for every kind, also for those that do not save it, so that its
    // absence from the XML is a decision of the save and not the result of empty data.
    t.curvedBeamData()->setCurvedBeamType(cbt_Single);
    t.curvedBeamData()->setTaperPitch(4);
    const QString xml = ToXML(t);
    EXPECT_EQ(xml.contains(QStringLiteral("<CurvedBeamDataClass")), c.curved);
    EXPECT_EQ(xml.contains(QStringLiteral("<VeskCompTimberReinforcementDataClass")), c.reinforcement);
    EXPECT_FALSE(xml.contains(QStringLiteral("VeskCompMemberNotchClass")));
    const auto read = FromXML<MemberSpanTimberDataClass>(xml);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->curvedBeamData());
    // The child read from the file must hang on the new object, not on the one that was saved.
    EXPECT_EQ(read->curvedBeamData()->parent(), read.get());
    // Where the element was not written, reading still leaves a curved beam object, with its
    // defaults: no type and a pitch of 0.
    EXPECT_EQ(read->curvedBeamData()->curvedBeamType(), c.curved ? cbt_Single : cbt_None);
    EXPECT_EQ(read->curvedBeamData()->taperPitch(), c.curved ? 4 : 0);
  }
}

TEST_F(MemberSpanTimberDataTest, AnOlderFilesNotchIsReadAndNeverWrittenAgain) {
  auto t = Span(QStringLiteral("90"), QStringLiteral("45"));
  ASSERT_TRUE(t->notchData());
  QString xml = ToXML(*t);
  // The closing tag is where the old element is inserted. Were it missing, replace would change
  // nothing and the test would read a file without a notch.
  ASSERT_TRUE(xml.contains(QStringLiteral("</MemberSpanTimberDataClass>")));
  xml.replace(QStringLiteral("</MemberSpanTimberDataClass>"),
              QStringLiteral("<VeskCompMemberNotchClass Length=\"300\" NotchType=\"nt_Circle\"/>"
                             "</MemberSpanTimberDataClass>"));
  const auto read = FromXML<MemberSpanTimberDataClass>(xml);
  ASSERT_TRUE(read);
  ASSERT_TRUE(read->notchData());
  EXPECT_EQ(read->notchData()->parent(), read.get());
  EXPECT_EQ(read->notchData()->userLength(), 300);
  EXPECT_EQ(read->notchData()->notchType(), nt_Circle);
  EXPECT_FALSE(ToXML(*read).contains(QStringLiteral("VeskCompMemberNotchClass")));
  // Nor is it in snapshots: a copy has a fresh one.
  const auto copy = SnapshotCopy<MemberSpanTimberDataClass>(*read, &member);
  ASSERT_TRUE(copy && copy->notchData());
  // 0 and not 300: the length read from the file stays with the object that read it.
  EXPECT_EQ(copy->notchData()->userLength(), 0);
}

TEST_F(MemberSpanTimberDataTest, SnapshotsCarryTheCurvedBeamAndADamagedRecordOfItRaises) {
  auto t = Span(QStringLiteral("90"), QStringLiteral("45"));
  t->curvedBeamData()->setCurvedBeamType(cbt_Curved);
  // An unusual radius makes the record's bytes easy to tell from others, which the search below
  // relies on.
  t->curvedBeamData()->setRadius(4321.5);
  const auto copy = SnapshotCopy<MemberSpanTimberDataClass>(*t, &member);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->curvedBeamData()->radius(), 4321.5);
  EXPECT_EQ(copy->curvedBeamData()->parent(), copy.get());

  VeskMemoryStream own;
  t->curvedBeamData()->SaveIt(own);
  // The record is taken from the end of the curved beam's own stream, so anything written ahead of
  // it is left out.
  const QByteArray record = own.data().right(int(sizeof(CurvedBeamDataSaveDataType)));
  VeskMemoryStream stream;
  t->SaveIt(stream);
  QByteArray bytes = stream.data();
  // Finds the same bytes inside the whole span's snapshot. The position tells the helper where to
  // do its damage, and the error must then name the curved beam's class.
  const qsizetype at = bytes.indexOf(record);
  ASSERT_GE(at, 0) << "the curved beam is a child of the snapshot";
  materials_test::ExpectDamagedRecordRaises(bytes, at, &member, QStringLiteral("CurvedBeamDataClass"));
}

TEST_F(MemberSpanTimberDataTest, SolidTimberChecksItsCurvedBeamAfterTheFaciaAndPastesIt) {
  VeskHeadlessMessages().clear();
  auto t = Span(QStringLiteral("90"), QStringLiteral("45"));
  t->setLamination(job.GetTimberMaterialLibrary()->GetLaminationByType(lt_Nailed));
  t->curvedBeamData()->setCurvedBeamType(cbt_Curved);
  // A curved beam with no segments is invalid. The joining was set above so that the check gets as
  // far as this.
  t->curvedBeamData()->setNumberOfSegments(0);
  EXPECT_FALSE(t->Validate(nullptr, nullptr, QStringLiteral("Span 1 - "), true));
  ASSERT_EQ(VeskHeadlessMessages().count(), 1) << "the curved beam's own message is not shown";
  EXPECT_EQ(materials_test::LastMessage(), QStringLiteral("Span 1 - Data entries for Curved beam data are not valid."));
  // The failing check leaves its code in a list shared beyond this object. The end of the test
  // expects it gone once the curved beam is valid.
  EXPECT_TRUE(InputValidationCodes.Contains(12));

  member.cantilever = true;
  // Facia and curved beam are now both wrong. The facia's message must be the last one, which
  // shows that it is checked first and ends the check.
  t->faciaData()->setDepth(0);
  EXPECT_FALSE(t->Validate(nullptr, nullptr, QStringLiteral("Span 1 - "), true));
  EXPECT_EQ(materials_test::LastMessage(), QStringLiteral("Member B1 - Data entries for facia are not valid."));

  auto to = Span(QStringLiteral("90"), QStringLiteral("45"));
  t->PastePropertiesTo(to.get(), false);
  EXPECT_EQ(to->curvedBeamData()->curvedBeamType(), cbt_Curved);
  // Pasting does not validate: the invalid 0 is carried over as it is.
  EXPECT_EQ(to->curvedBeamData()->numberOfSegments(), 0);
  t->curvedBeamData()->setNumberOfSegments(3);
  // Here the curved beam is checked directly and not through the span, whose facia is still
  // invalid and would end the check first.
  EXPECT_TRUE(t->curvedBeamData()->Validate(nullptr, nullptr, false));
  EXPECT_FALSE(InputValidationCodes.Contains(12));
}

}  // namespace span_timber_test
