// The steel of a span: its design-factor overrides kept through files and
// copies, the hand-over to the engine, the checks against its member, the
// built-up pieces and flats, old records and the outline of repeated
// sections.
#include <functional>

#include "BeamColumnTestSupport.h"
#include "SpanSteelTestSupport.h"
#include "VeskCompMaterialData.h"
#include "MemberSpanAutoSteelData.h"
#include "MemberSpanSteelData.h"
#include "SpanMaterialData.h"
#include "SpanScheduleDataRecord.h"
#include "SteelScheduleText.h"
#include "TBeamDetails.h"
#include "VeskBuilUpSection.h"
#include "VeskCADData.h"
#include "VeskPaintBox.h"
#include "VeskCompAutoSelect.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskFace.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"

using namespace beamcolumn_test;

namespace {

// An unequal angle 125x75x8: principal n-n values differ from x and y.
void FillSpanSteelAngle(SteelMaterialSizeClass& s) {
  FillSpanSteelUB(s);
  s.setDepth(125);
  s.setWidth(75);
  s.setFlange_thk(8);
  s.setMass(12.2);
  s.setCsa(1550);
  s.setInn(2.74);
  s.setZnn(30.1);
  s.setSnn(45);
  s.setRnn(42);
  s.setIpp(0.41);
  s.setZpp(7.3);
  s.setSpp(11);
  s.setRpp(16.3);
  s.setRmin(16.3);
}

// A channel 150 wide... as a 150PFC: 75 wide, outline from x 0 to 75.
void FillSpanSteelChannel(SteelMaterialSizeClass& s) {
  FillSpanSteelUB(s);
  s.setDepth(150);
  s.setWidth(75);
  s.setFlange_thk(9.5);
  s.setWeb_thk(6);
  s.setMass(17.7);
  s.setCsa(2250);
  s.setIxx(8.3);
  s.setZxx(111);
}

// A member whose haunches, built-up sections and copes a test sets.
class SpanSteelTestSpan : public IVeskCompMemberSpan {
 public:
  void FixUpCrossingData() override {}
  double GetWebbedBeamBlockingSpacing(const QString&) const override { return -1; }
  double spanLength() const override { return 6000; }
  bool hasHaunch() const override { return haunch; }
  bool hasBuildUpSection() const override { return builtUp; }
  bool hasCope() const override { return cope; }
  bool haunch = false, builtUp = false, cope = false;
};

class SpanSteelTestMember : public VeskObjectClass, public IVeskCompMember {
 public:
  explicit SpanSteelTestMember(VeskObjectClass* parent) : VeskObjectClass(parent) {}
  DesignMethodTypeSet markDesignMethod() const override { return DesignMethodTypeSet{}; }
  int structuralApplication() const override { return 1; }
  bool hasCantilever() const override { return false; }
  bool hasNotchWallStud() const override { return false; }
  double notchEModifier() const override { return 1; }
  QString markName() const override { return QStringLiteral("B1"); }
  double memberRotation() const override { return 0; }
  bool applyMaterialToAllSpans() const override { return allSpans; }
  double GetWebbedBeamBlockingSpacing(const QString&) const override { return -1; }
  bool hasHaunch() const override { return haunch; }
  bool hasBuildUpSection() const override { return builtUp; }
  bool hasCope() const override { return cope; }
  IVeskCompMemberSpan* currentMemberSpan() const override { return withSpan ? &span : nullptr; }

  bool allSpans = true, haunch = false, builtUp = false, cope = false, withSpan = true;
  mutable SpanSteelTestSpan span;
};

class MemberSpanSteelDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    InputErrorCodes.Clear();
    VeskHeadlessMessages().clear();
    FillSpanSteelUB(*job.AddSteel(QStringLiteral("UB"), UB, QStringLiteral("310UB40.4"), QStringLiteral("300"))
                         ->GetSize(1));
    FillSpanSteelChannel(
        *job.AddSteel(QStringLiteral("PFC"), CH, QStringLiteral("150PFC"), QStringLiteral("300"))->GetSize(1));
    FillSpanSteelAngle(
        *job.AddSteel(QStringLiteral("UA"), UA, QStringLiteral("125x75x8"), QStringLiteral("300"))->GetSize(1));
    auto* rhs = job.AddSteel(QStringLiteral("RHS"), RHS, QStringLiteral("150x50x3"), QStringLiteral("300"));
    FillSpanSteelUB(*rhs->GetSize(1));
    auto* purlin = job.AddSteel(QStringLiteral("Purlin"), ZPR, QStringLiteral("Z15019"), QStringLiteral("300"));
    FillSpanSteelUB(*purlin->GetSize(1));
    member = std::make_unique<SpanSteelTestMember>(&job);
  }
  void TearDown() override { InputErrorCodes.Clear(); }

  // Span steel under the member (or the job), linked to a library material.
  std::unique_ptr<MemberSpanSteelDataClass> Span(const QString& materialName, const QString& size,
                                                 VeskObjectClass* parent = nullptr) {
    auto s = std::make_unique<MemberSpanSteelDataClass>(parent ? parent : member.get());
    s->SetNamesFromRecord(materialName, size, QStringLiteral("300"));
    s->FixUp();
    return s;
  }
  std::unique_ptr<MemberSpanSteelDataClass> UBSpan() { return Span(QStringLiteral("UB"), QStringLiteral("310UB40.4")); }
  // The bounding rectangles of the span's faces of one type, in order.
  static std::vector<TVeskRectF> Outlines(MemberSpanSteelDataClass& span, FaceTypeSet type) {
    std::vector<TVeskRectF> outlines;
    for (int i = 1; i <= span.numberOfFaces(); ++i)
      if (span.GetFace(i)->faceType() == type) {
        TVeskRectF r = span.GetFace(i)->boundingRect();
        r.NormalizeRect();
        outlines.push_back(r);
      }
    return outlines;
  }

  TestCompJobClass job;
  std::unique_ptr<SpanSteelTestMember> member;
};

// ---- files and copies ----

TEST_F(MemberSpanSteelDataTest, OverridesAreWrittenOnlyWhenTheyDifferAndReadBack) {
  auto fresh = UBSpan();
  const auto attributes = Attributes(*fresh);
  for (const char* name : {"OverRideKt", "OverRideKl", "OverRideKr", "OverRideBm", "OverRideAm", "ApplyOverRideKt",
                           "ApplyOverRideKl", "ApplyOverRideKr", "ApplyOverRideBm", "ApplyOverRideAm"})
    EXPECT_FALSE(attributes.contains(QString::fromLatin1(name))) << name;

  // Within 1e-6 of the default βm nothing is written.
  fresh->spanSteelData.OverRideBm = -0.7999995;
  EXPECT_FALSE(Attributes(*fresh).contains(QStringLiteral("OverRideBm")));
  fresh->setOverRideBm(-0.79);
  fresh->setOverRideKr(0.85);
  fresh->setApplyOverRideKr(true);
  fresh->setOverRideAm(1.3);  // kept without its flag
  auto read = ReadBack<MemberSpanSteelDataClass>(*fresh);
  ASSERT_TRUE(read);
  EXPECT_DOUBLE_EQ(read->overRideBm(), -0.79);
  EXPECT_DOUBLE_EQ(read->overRideKr(), 0.85);
  EXPECT_TRUE(read->applyOverRideKr());
  EXPECT_DOUBLE_EQ(read->overRideAm(), 1.3);
  EXPECT_FALSE(read->applyOverRideAm());
  EXPECT_DOUBLE_EQ(read->overRideKl(), 2.0);
  EXPECT_EQ(read->materialName(), QStringLiteral("UB"));
}

TEST_F(MemberSpanSteelDataTest, PiecesAndFlatsSurviveXMLAndSnapshotsInListOrder) {
  auto span = UBSpan();
  auto* piece = span->CreateAndAddCompositeSteelData();
  piece->setName(QStringLiteral("Composite section 1"));
  piece->setX(-20);
  piece->setRotationAngle(90);
  piece->setFlip(true);
  auto* flat = span->CreateAndAddMSFlatSteelData();
  flat->setName(QStringLiteral("MS flat section 1"));
  flat->setY(-10);
  flat->setB(200);
  flat->setD(10);
  span->StoreSaveData();

  auto check = [](MemberSpanSteelDataClass& copy) {
    ASSERT_EQ(copy.numberOfCompositeSteelData(), 1);
    ASSERT_EQ(copy.numberOfMSFlatSteelData(), 1);
    const MemberSpanCompositeSteelDataClass* p = copy.GetCompositeSteelData(1);
    EXPECT_EQ(p->parent(), &copy);
    EXPECT_DOUBLE_EQ(p->x(), -20);
    EXPECT_DOUBLE_EQ(p->rotationAngle(), 90);
    EXPECT_TRUE(p->flip());
    EXPECT_EQ(p->materialName(), QStringLiteral("UB")) << "a new piece takes the library's first material";
    const MemberSpanMSFlatSteelDataClass* f = copy.GetMSFlatSteelData(1);
    EXPECT_DOUBLE_EQ(f->y(), -10);
    EXPECT_DOUBLE_EQ(f->b(), 200);
    EXPECT_DOUBLE_EQ(f->CSA(), 2000);
    EXPECT_TRUE(copy.isComposite());
  };
  auto read = ReadBack<MemberSpanSteelDataClass>(*span);
  ASSERT_TRUE(read);
  check(*read);
  auto copy = SnapshotCopy<MemberSpanSteelDataClass>(*span, member.get());
  ASSERT_TRUE(copy);
  check(*copy);
  copy->FixUp();
  EXPECT_TRUE(copy->GetCompositeSteelData(1)->isSet());
}

TEST_F(MemberSpanSteelDataTest, PastingReplacesThePiecesTheSourceHasAndLeavesTheRest) {
  auto source = UBSpan();
  source->CreateAndAddCompositeSteelData()->setY(300);
  source->setOverRideKt(0.9);
  source->setApplyOverRideKt(true);
  auto target = UBSpan();
  for (double y : {1.0, 2.0, 3.0}) target->CreateAndAddCompositeSteelData()->setY(y);
  source->PastePropertiesTo(target.get(), true);
  ASSERT_EQ(target->numberOfCompositeSteelData(), 3);
  EXPECT_DOUBLE_EQ(target->GetCompositeSteelData(1)->y(), 300);
  EXPECT_DOUBLE_EQ(target->GetCompositeSteelData(2)->y(), 2);
  EXPECT_DOUBLE_EQ(target->GetCompositeSteelData(3)->y(), 3);
  EXPECT_TRUE(target->applyOverRideKt());
  EXPECT_DOUBLE_EQ(target->overRideKt(), 0.9);

  // Same section, same overrides, but different pieces: not the same material.
  EXPECT_FALSE(source->HasSameMaterial(*target));
  auto again = UBSpan();
  source->PastePropertiesTo(again.get(), true);
  again->FixUp();
  EXPECT_TRUE(source->HasSameMaterial(*again));
  again->setApplyOverRideKt(false);
  EXPECT_FALSE(source->HasSameMaterial(*again));
}

TEST_F(MemberSpanSteelDataTest, PiecesTakePartInReplacementAndMissingData) {
  auto span = UBSpan();
  auto* ubPiece = span->CreateAndAddCompositeSteelData();  // the library's first: UB
  auto* anglePiece = span->CreateAndAddCompositeSteelData();
  anglePiece->setMaterial(job.steel.GetItem(3));
  MaterialDataSetClass toReplace(nullptr), replacement(nullptr);
  ubPiece->UpdateCurrentDataSet(toReplace);
  replacement.setMaterialType(smt_Steel);
  replacement.setMaterialName(QStringLiteral("PFC"));
  ReplaceMaterialDataRecord materialOnly;
  materialOnly.SpanMaterialType = smt_Steel;
  materialOnly.ReplaceMaterial = true;
  span->ReplaceMaterialBuildUpData(toReplace, replacement, materialOnly);
  EXPECT_EQ(ubPiece->material()->name(), QStringLiteral("PFC"));
  EXPECT_EQ(anglePiece->material()->name(), QStringLiteral("UA")) << "only matching pieces are replaced";
  EXPECT_EQ(span->material()->name(), QStringLiteral("UB")) << "the span's own section is not a piece";

  EXPECT_FALSE(span->hasMissingBuildUpData());
  anglePiece->SetNamesFromRecord(QStringLiteral("Gone"), QString(), QString());
  span->FixUp();
  EXPECT_TRUE(span->hasMissingBuildUpData());
  EXPECT_FALSE(span->hasMissingData());
}

TEST_F(MemberSpanSteelDataTest, TheSpanHolderRepairsAMissingGradeOfItsSteelPiecesOnly) {
  auto holder = VeskCompMaterialDataClass::CreateMaterialData(member.get());
  holder->setSpanMaterialType(smt_Steel);
  MemberSpanSteelDataClass* steel = holder->steelData();
  ASSERT_TRUE(steel);
  steel->SetNamesFromRecord(QStringLiteral("UB"), QStringLiteral("310UB40.4"), QStringLiteral("300"));
  auto* piece = steel->CreateAndAddCompositeSteelData();
  piece->SetNamesFromRecord(QStringLiteral("UB"), QStringLiteral("310UB40.4"), QStringLiteral("999"));
  steel->FixUp();
  ASSERT_TRUE(holder->hasMissingBuildUpData());
  EXPECT_EQ(piece->materialGrade(), nullptr);

  MaterialDataSetClass current(nullptr), missingSet(nullptr), newSet(nullptr);
  piece->UpdateCurrentDataSet(current);
  missingSet.setData = piece->missingData()->setData;
  newSet.setMaterialType(smt_Steel);
  newSet.setMaterialName(QStringLiteral("UB"));
  newSet.setGradeName(QStringLiteral("300"));
  // A set of another family, or of another material, repairs nothing.
  MaterialDataSetClass timberSet(nullptr);
  timberSet.setData = current.setData;
  timberSet.setMaterialType(smt_Timber);
  holder->UpdateMissingMaterialBuildUpData(timberSet, missingSet, newSet);
  MaterialDataSetClass otherMaterial(nullptr);
  otherMaterial.setData = current.setData;
  otherMaterial.setMaterialName(QStringLiteral("PFC"));
  holder->UpdateMissingMaterialBuildUpData(otherMaterial, missingSet, newSet);
  EXPECT_TRUE(holder->hasMissingBuildUpData());

  holder->UpdateMissingMaterialBuildUpData(current, missingSet, newSet);
  EXPECT_FALSE(holder->hasMissingBuildUpData());
  ASSERT_TRUE(piece->materialGrade());
  EXPECT_EQ(piece->materialGrade()->name(), QStringLiteral("300"));
}

// ---- hand-over to the engine ----

TEST_F(MemberSpanSteelDataTest, HandOverOfAUBFillsTheEngineRecord) {
  auto span = UBSpan();
  span->setOverRideKl(1.4);  // without its flag: not handed over
  span->setOverRideKr(0.85);
  span->setApplyOverRideKr(true);
  SpanMaterialDataClass r(nullptr);
  r.basicData.NumberOf = 2;
  r.basicData.NumHoriLams = 2;
  r.basicData.Spacing = 12;
  span->UpdateSpanDataProperties(0, r, true);
  EXPECT_EQ(r.spanData.TypeOfSteel, UB);
  // EIxx = Ix E = 86.4e6 x 200 000 = 1.728e13 N mm^2
  EXPECT_DOUBLE_EQ(r.basicData.EIxx, 86.4e6 * 200000);
  EXPECT_DOUBLE_EQ(r.basicData.Zxx, 568e3);
  EXPECT_DOUBLE_EQ(r.Ixx(), 86.4e6);
  EXPECT_DOUBLE_EQ(r.basicData.CSA, 5210);
  // Two laminations side by side, but the span holds one member: no spacing.
  EXPECT_DOUBLE_EQ(r.spanData.EffectiveWidth, 2 * 165);
  EXPECT_DOUBLE_EQ(r.spanData.PhiMoment, 0.9);
  EXPECT_DOUBLE_EQ(r.spanData.Phicomp, 0.9);
  EXPECT_DOUBLE_EQ(r.spanData.PhiBear, 0.9);
  // Self weight of the span's own sections: 40.4 kg/m x 9.80665 / 1000
  // = 0.396189 kN/m (the old kg/m / 98 gave 0.41224, 4 % high).
  EXPECT_NEAR(r.basicData.DesSW, 0.396189, 1e-6);
  EXPECT_TRUE(r.spanData.ApplyOverRideKr);
  EXPECT_DOUBLE_EQ(r.spanData.OverRideKr, 0.85);
  EXPECT_FALSE(r.spanData.ApplyOverRideKl);
  EXPECT_DOUBLE_EQ(r.spanData.OverRideKl, 2.0);
  EXPECT_EQ(r.name(), QStringLiteral("UB"));
  EXPECT_DOUBLE_EQ(r.spanData.Sxx, 633e3);
  // Zefx 0: the elastic modulus stands in.
  EXPECT_DOUBLE_EQ(r.spanData.Zexx, 568e3);
  // Ze about x of a hot-rolled section is the grade's Zex: 633 x 1000.
  EXPECT_DOUBLE_EQ(r.spanData.Ze, 633e3);
  EXPECT_DOUBLE_EQ(r.spanData.GradeValues, 300);
  EXPECT_DOUBLE_EQ(r.spanData.fyldweb, 320);
  EXPECT_EQ(r.CompactX(), QStringLiteral("C"));
  EXPECT_EQ(r.basicData.NumberOf, 1) << "the span's own number of sections replaces the holder's";
  EXPECT_TRUE(InputErrorCodes.IsEmpty());

  // Zefx is kept in 10^3 mm^3 like Zxx and handed over in mm^3: 1.5 gives
  // 1500 (not 15 000), the same unit as the 568e3 of Zxx_u above.
  job.steel.GetItem(1)->GetSize(1)->setZefx(1.5);
  span->UpdateSpanDataProperties(1, r, true);
  EXPECT_DOUBLE_EQ(r.spanData.Zexx, 1500);
  // About y: the minor axis values of the size alone.
  EXPECT_DOUBLE_EQ(r.basicData.EIxx, 7.65e6 * 200000);
  EXPECT_DOUBLE_EQ(r.basicData.Zxx, 92.7e3);
  EXPECT_DOUBLE_EQ(r.Ixx(), 7.65e6);
  EXPECT_DOUBLE_EQ(r.spanData.Ze, 139e3);

  // Two sections side by side 12 apart: 2 x 165 + (2 - 1) x 12 = 342.
  span->setNumberOf(2);
  r.basicData.NumHoriLams = 2;
  r.basicData.Spacing = 12;
  span->UpdateSpanDataProperties(0, r, true);
  EXPECT_DOUBLE_EQ(r.spanData.EffectiveWidth, 342);
  EXPECT_EQ(r.basicData.NumberOf, 2);

  // A steel choice without built-up pieces weighs the members the engine
  // counted on entry: 3 x 40.4 x 9.80665 / 1000 = 1.188566 kN/m.
  MemberSpanCompositeSteelDataClass single(member.get());
  single.SetNamesFromRecord(QStringLiteral("UB"), QStringLiteral("310UB40.4"), QStringLiteral("300"));
  single.FixUp();
  r.basicData.NumberOf = 3;
  single.UpdateSpanDataProperties(0, r, true);
  EXPECT_NEAR(r.basicData.DesSW, 1.188566, 1e-6);
}

// An applied 0 for kt, kl or kr is "let the check determine it" (the
// dialog's hints offer it): handed over as a factor, le = kt kl kr l = 0
// would make Mo infinite and keep the section capacity with no lateral
// buckling. The 310UB40.4 over 4000 (FF, UDL) then keeps kt = kl = kr = 1
// and phi Mb = 118.56 kNm; an applied kl 1.4 is handed over (84.69 kNm).
TEST_F(MemberSpanSteelDataTest, AnAppliedZeroRestraintFactorIsLeftToTheCheck) {
  auto span = UBSpan();
  span->setApplyOverRideKt(true);
  span->setApplyOverRideKl(true);
  span->setApplyOverRideKr(true);
  span->setOverRideKt(0);
  span->setOverRideKl(0);
  span->setOverRideKr(0);
  span->setApplyOverRideBm(true);
  span->setOverRideBm(0);  // a ratio of 0 is a value
  SpanMaterialDataClass r(nullptr);
  span->UpdateSpanDataProperties(0, r, true);
  EXPECT_FALSE(r.spanData.ApplyOverRideKt);
  EXPECT_FALSE(r.spanData.ApplyOverRideKl);
  EXPECT_FALSE(r.spanData.ApplyOverRideKr);
  EXPECT_TRUE(r.spanData.ApplyOverRideBM);
  EXPECT_DOUBLE_EQ(r.spanData.OverRideBM, 0);

  span->setOverRideKl(1.4);
  SpanMaterialDataClass applied(nullptr);
  span->UpdateSpanDataProperties(0, applied, true);
  EXPECT_TRUE(applied.spanData.ApplyOverRideKl);
  EXPECT_DOUBLE_EQ(applied.spanData.OverRideKl, 1.4);
  EXPECT_FALSE(applied.spanData.ApplyOverRideKt);
}

TEST_F(MemberSpanSteelDataTest, CapacityFactorsAndAngleAxesFollowTheKind) {
  struct Row {
    const char* material;
    const char* size;
    double phiComp, phiBear;
  };
  for (const Row& row : {Row{"UB", "310UB40.4", 0.9, 0.9}, Row{"Purlin", "Z15019", 0.85, 0.75},
                         Row{"RHS", "150x50x3", 0.9, 0.9}}) {
    auto span = Span(QString::fromLatin1(row.material), QString::fromLatin1(row.size));
    SpanMaterialDataClass r(nullptr);
    span->UpdateSpanDataProperties(0, r, false);
    EXPECT_DOUBLE_EQ(r.spanData.Phicomp, row.phiComp) << row.material;
    EXPECT_DOUBLE_EQ(r.spanData.PhiBear, row.phiBear) << row.material;
    EXPECT_DOUBLE_EQ(r.spanData.PhiShear, 0.9) << row.material;
  }
  // A single unequal angle bends about its principal n-n axis both ways.
  auto angle = Span(QStringLiteral("UA"), QStringLiteral("125x75x8"));
  for (int axis : {0, 1}) {
    SpanMaterialDataClass r(nullptr);
    angle->UpdateSpanDataProperties(axis, r, false);
    EXPECT_DOUBLE_EQ(r.Ixx(), 2.74e6) << axis;
    EXPECT_DOUBLE_EQ(r.spanData.Iyy, 2.74e6) << axis;
    EXPECT_DOUBLE_EQ(r.basicData.Zxx, 30.1e3) << axis;
    EXPECT_DOUBLE_EQ(r.spanData.Zyy, 30.1e3) << axis;
  }
}

TEST_F(MemberSpanSteelDataTest, MissingLibraryValuesStopTheDesignWithoutAMessageBox) {
  struct Row {
    const char* label;
    std::function<void(SteelMaterialSizeClass&)> damage;
    const char* material;
    bool limitState;
    const char* problem;  // empty: none
  };
  const Row rows[] = {
      {"angle without r min", [](SteelMaterialSizeClass& s) { s.setRmin(0), s.setRxx(0), s.setRyy(0); }, "UA", false,
       "R min has not been set.\r\nSet this value before continuing."},
      {"UB without Sxx, limit state", [](SteelMaterialSizeClass& s) { s.setSxx(0); }, "UB", true,
       "Sxx has not been set.\r\nSet this value before continuing\r\nOR try use Working Stress Analysis"},
      {"UB without Sxx, working stress", [](SteelMaterialSizeClass& s) { s.setSxx(0); }, "UB", false, ""},
      {"purlin without Sxx", [](SteelMaterialSizeClass& s) { s.setSxx(0); }, "Purlin", true, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    InputErrorCodes.Clear();
    VeskHeadlessMessages().clear();
    SteelMaterialClass* m = nullptr;
    for (const auto& candidate : job.steel)
      if (candidate->name() == QLatin1String(row.material)) m = candidate.get();
    ASSERT_TRUE(m);
    row.damage(*m->GetSize(1));
    auto span = Span(m->name(), m->GetSize(1)->name());
    SpanMaterialDataClass r(nullptr);
    span->UpdateSpanDataProperties(0, r, row.limitState);
    const QString problem = QString::fromLatin1(row.problem);
    EXPECT_EQ(span->handOverProblem(), problem);
    EXPECT_EQ(InputErrorCodes.Contains(icc_SteelSize), !problem.isEmpty());
    EXPECT_EQ(VeskHeadlessMessages().count(), 0) << "nothing modal inside a calculation";
    EXPECT_EQ(r.name(), m->name()) << "the values are still handed over";
    if (m->typeOfSteel() == UA)
      FillSpanSteelAngle(*m->GetSize(1));
    else
      FillSpanSteelUB(*m->GetSize(1));
  }
}

TEST_F(MemberSpanSteelDataTest, BuiltUpSpanHandsOverItsTransformedSectionAndPieceMass) {
  auto span = UBSpan();
  EXPECT_FALSE(span->isComposite());
  EXPECT_DOUBLE_EQ(span->Ixx(), 86.4);
  EXPECT_TRUE(span->GetBuildUpSizeString(SpanScheduleDataRecord{}).isEmpty());

  // A 200 x 10 flat under the 310UB40.4 (Y = -10):
  // UB: A = 5210; Ix / Zx = 86.4e6 / 568e3 = 152.113, c0 = min(304 - 152.113, 152.113) = 151.887.
  // flat: A = 2000, y = -10 + 10/2 = -5, I = 200 x 10^3 / 12 = 16 666.7.
  // NA = (5210 x 151.887 - 2000 x 5) / 7210 = 108.368
  // I  = 86.4e6 + 5210 x 43.519^2 + 16 666.7 + 2000 x 113.368^2 = 121.9887e6 mm^4
  auto* flat = span->CreateAndAddMSFlatSteelData();
  flat->setY(-10);
  flat->setB(200);
  flat->setD(10);
  const double c0 = 304 - 86.4e6 / 568e3;
  const double na = (5210 * c0 - 2000 * 5) / 7210.0;
  const double ixx = 86.4e6 + 5210 * (c0 - na) * (c0 - na) + 200 * 1000 / 12.0 + 2000 * (na + 5) * (na + 5);
  EXPECT_NEAR(na, 108.368, 1e-3);
  EXPECT_NEAR(ixx, 121.9887e6, 1e2);
  EXPECT_TRUE(span->isComposite());
  EXPECT_NEAR(span->neutralAxis(), na, 1e-9);
  EXPECT_NEAR(span->Ixx_u(), ixx, 1e-3);
  EXPECT_DOUBLE_EQ(span->bottomAddition(), 10);

  // A change of the flat reaches the span's cached section.
  flat->setD(600);  // too thick to count
  EXPECT_DOUBLE_EQ(span->Ixx(), 86.4);

  // A further section adds its mass; the flat adds none.
  auto* piece = span->CreateAndAddCompositeSteelData();  // the library's first: the UB
  piece->setY(304);
  SpanMaterialDataClass r(nullptr);
  span->UpdateSpanDataProperties(0, r, false);
  EXPECT_NEAR(r.basicData.DesSW, (40.4 + 40.4) * 9.80665 / 1000, 1e-12);  // 0.792377 kN/m
  EXPECT_GT(r.Ixx(), 2 * 86.4e6) << "the built-up value goes to the engine";
  EXPECT_DOUBLE_EQ(r.basicData.EIxx, 86.4e6 * 200000) << "stiffness of the chosen size alone";
}

// ---- checks against the member ----

TEST_F(MemberSpanSteelDataTest, ValidationMessagesComeInOrderAndStopAtTheFirst) {
  struct Row {
    const char* label;
    std::function<void(MemberSpanSteelDataClass&, SpanSteelTestMember&)> setUp;
    QString material;
    QString message;  // empty: passes
  };
  const QString copeTail =
      QStringLiteral("\r\nYou CAN only select material type of either \r\nEA, UB, UC, CH, IT, UA, MSF, TFB.");
  const Row rows[] = {
      {"valid", [](auto&, auto&) {}, "UB", ""},
      {"no material", [](auto& s, auto&) { s.ClearAllData(); }, "UB", "No Steel Section has been selected."},
      {"no size", [](auto& s, auto&) { s.setMaterialSize(nullptr); }, "UB", "No size for UB has been selected."},
      {"no grade", [](auto& s, auto&) { s.setMaterialGrade(nullptr); }, "UB", "No grade for UB has been selected."},
      {"five sections", [](auto& s, auto&) { s.setNumberOf(5); }, "UB",
       "The number of sections for UB is outside the allowable range of 1 to 4."},
      {"haunch on the member", [](auto& s, auto& m) { s.setNumberOf(2), m.haunch = true; }, "UB",
       "The number of sections for UB must be equal to 1 when applying haunch."},
      {"built-up span", [](auto& s, auto& m) { s.setNumberOf(2), m.allSpans = false, m.span.builtUp = true; }, "UB",
       "The number of sections for UB must be equal to 1 when applying buildup section."},
      {"member haunch, span level", [](auto& s, auto& m) { s.setNumberOf(2), m.allSpans = false, m.haunch = true; },
       "UB", ""},
      {"no current span", [](auto& s, auto& m) { s.setNumberOf(2), m.allSpans = false, m.withSpan = false; }, "UB",
       ""},
      {"cope on a hollow section", [](auto&, auto& m) { m.cope = true; }, "RHS",
       "Can NOT apply cope for selected material type." + copeTail},
      {"cope on a span of hollow section", [](auto&, auto& m) { m.allSpans = false, m.span.cope = true; }, "RHS",
       "Can NOT apply cope for selected span material type." + copeTail},
      {"cope on a UB", [](auto&, auto& m) { m.cope = true; }, "UB", ""},
      {"piece without size",
       [](auto& s, auto&) { s.CreateAndAddCompositeSteelData()->setMaterialSize(nullptr); }, "UB",
       "Composite Steel Data - No size for UB has been selected."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    member = std::make_unique<SpanSteelTestMember>(&job);
    auto span = Span(row.material, row.material == "UB" ? QStringLiteral("310UB40.4") : QStringLiteral("150x50x3"));
    row.setUp(*span, *member);
    VeskHeadlessMessages().clear();
    const bool valid = span->Validate(nullptr, nullptr, QStringLiteral("B1 - "), true);
    EXPECT_EQ(valid, row.message.isEmpty());
    if (row.message.isEmpty()) {
      EXPECT_EQ(VeskHeadlessMessages().count(), 0);
    } else {
      ASSERT_EQ(VeskHeadlessMessages().count(), 1);
      const QString shown = VeskHeadlessMessages().records().first().Text;
      const QString prefix = QString(row.label) == "piece without size" ? QString() : QStringLiteral("B1 - ");
      EXPECT_EQ(shown, prefix + row.message);
      VeskHeadlessMessages().clear();
      EXPECT_FALSE(span->Validate(nullptr, nullptr, QString(), false));
      EXPECT_EQ(VeskHeadlessMessages().count(), 0) << "quiet without the show flag";
    }
  }
}

// ---- old records ----

TEST_F(MemberSpanSteelDataTest, OldSteelRecordsBringNamesOverridesPiecesAndFlats) {
  TSteelRecord record;
  record.SectionName = QStringLiteral("UB");
  record.SectSize = QStringLiteral("310UB40.4");
  record.SectGrade = QStringLiteral("300");
  record.OverRideKr = 0.85;
  record.OverRideKt = 0;  // not overridden
  record.AdditionalSteelSect[1].SectionName = QStringLiteral("   ");
  record.AdditionalSteelSect[3] = SteelSect{QStringLiteral("PFC"), QStringLiteral("150PFC"), QStringLiteral("300"),
                                            40, 304, 1, true};
  // Flat 1: X 1200 is too far; flat 2: B 0, D 10 is taken; flats 3, 4: empty.
  record.AdditionalSect[0] = 1200;
  record.AdditionalSect[8] = 100;
  record.AdditionalSect[12] = 10;
  record.AdditionalSect[1] = 5;
  record.AdditionalSect[5] = -10;
  record.AdditionalSect[9] = 0;
  record.AdditionalSect[13] = 10;

  MemberSpanSteelDataClass span(member.get());
  span.SetPropertiesFromRecord(record);
  span.FixUp();
  EXPECT_TRUE(span.isSet());
  EXPECT_TRUE(span.applyOverRideKr());
  EXPECT_DOUBLE_EQ(span.overRideKr(), 0.85);
  EXPECT_FALSE(span.applyOverRideKt());
  EXPECT_DOUBLE_EQ(span.overRideKt(), 1.0);
  EXPECT_FALSE(span.applyOverRideAm());

  ASSERT_EQ(span.numberOfCompositeSteelData(), 1);
  const MemberSpanCompositeSteelDataClass* piece = span.GetCompositeSteelData(1);
  EXPECT_EQ(piece->name(), QStringLiteral("Composite section 1"));
  EXPECT_EQ(piece->materialName(), QStringLiteral("PFC"));
  EXPECT_TRUE(piece->isSet());
  EXPECT_DOUBLE_EQ(piece->x(), 40);
  EXPECT_DOUBLE_EQ(piece->y(), 304);
  EXPECT_TRUE(piece->flip());
  EXPECT_DOUBLE_EQ(piece->rotationAngle(), -270);

  ASSERT_EQ(span.numberOfMSFlatSteelData(), 1);
  const MemberSpanMSFlatSteelDataClass* flat = span.GetMSFlatSteelData(1);
  EXPECT_EQ(flat->name(), QStringLiteral("MS flat section 1"));
  EXPECT_DOUBLE_EQ(flat->x(), 5);
  EXPECT_DOUBLE_EQ(flat->y(), -10);
  EXPECT_DOUBLE_EQ(flat->b(), 0);
  EXPECT_DOUBLE_EQ(flat->d(), 10);
  EXPECT_DOUBLE_EQ(flat->e(), 200000);
}

TEST_F(MemberSpanSteelDataTest, NewPieceNamesCountPastTheTakenOnesExactly) {
  auto span = UBSpan();
  span->CreateAndAddMSFlatSteelData()->setName(QStringLiteral("MS flat section 1"));
  EXPECT_EQ(span->GetNextMSFlatSteelDataName(QStringLiteral("MS flat section")), QStringLiteral("MS flat section 2"));
  span->GetMSFlatSteelData(1)->setName(QStringLiteral("ms flat section 1"));
  EXPECT_EQ(span->GetNextMSFlatSteelDataName(QStringLiteral("MS flat section")), QStringLiteral("MS flat section 1"));
  EXPECT_TRUE(span->MSFlatSteelDataNameAlreadyExists(QStringLiteral("ms flat section 1"), nullptr));
  EXPECT_FALSE(
      span->MSFlatSteelDataNameAlreadyExists(QStringLiteral("ms flat section 1"), span->GetMSFlatSteelData(1)));
}

// ---- outline ----

TEST_F(MemberSpanSteelDataTest, BackToBackChannelsFaceEachOtherAtTheSpacing) {
  auto span = Span(QStringLiteral("PFC"), QStringLiteral("150PFC"));
  span->setNumberOf(2);
  span->setLaminateHorizontally(true);
  span->setSpacing(10);
  span->RefreshData();
  // The channel's outline is one 2D face from x 0 to 75; two copies.
  const std::vector<TVeskRectF> outlines = Outlines(*span, fct_For2D);
  ASSERT_EQ(outlines.size(), 2u);
  EXPECT_NEAR(outlines[0].Left, 0, 1e-3);
  EXPECT_NEAR(outlines[0].Right, 75, 1e-3);
  EXPECT_NEAR(outlines[1].Left, 85, 1e-3);
  EXPECT_NEAR(outlines[1].Right, 160, 1e-3);
  // Copy 1 is the mirror image: its web (x 0 .. 6 on the plain channel) now
  // lies at the right, against the gap.
  const VeskFaceClass* first = nullptr;
  for (int i = 1; i <= span->numberOfFaces() && !first; ++i)
    if (span->GetFace(i)->faceType() == fct_For2D) first = span->GetFace(i);
  bool pointOnWebBack = false;
  for (int j = 1; j <= first->numberOfFacePoints(); ++j) {
    const TPoint3D p = first->GetFacePoint(j)->point();
    if (std::abs(p.X - 69) < 1e-3 && p.Y > 15 && p.Y < 135) pointOnWebBack = true;
  }
  EXPECT_TRUE(pointOnWebBack) << "the mirrored web's inner face lies at x 75 - 6";
}

// Z sections nest: copy 1 moves by tf, copy 2 is turned half round and moved
// by (2B + tf, D + tf), and every later copy nests one tf further across and
// up; none lies on another. Z15019 here: B 165, D 304, tf 10.2.
TEST_F(MemberSpanSteelDataTest, NestedZSectionsEachLieOneThicknessBeyondTheOneBefore) {
  // The effective values a cold-formed size needs to be valid.
  SteelMaterialSizeClass* z = job.steel.GetItem(5)->GetSize(1);
  for (auto set : {&SteelMaterialSizeClass::setIefx, &SteelMaterialSizeClass::setZefx, &SteelMaterialSizeClass::setIeyL,
                   &SteelMaterialSizeClass::setZeyL, &SteelMaterialSizeClass::setIeyR, &SteelMaterialSizeClass::setZeyR,
                   &SteelMaterialSizeClass::setD1, &SteelMaterialSizeClass::setAe})
    (z->*set)(1);
  auto span = Span(QStringLiteral("Purlin"), QStringLiteral("Z15019"));
  span->setNumberOf(4);
  span->RefreshData();
  const std::vector<TVeskRectF> outlines = Outlines(*span, fct_For23D);
  ASSERT_EQ(outlines.size(), 4u);
  for (std::size_t i = 2; i < outlines.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_NEAR(outlines[i].Left - outlines[i - 1].Left, 10.2, 1e-3);
    EXPECT_NEAR(outlines[i].Bottom - outlines[i - 1].Bottom, 10.2, 1e-3);
    EXPECT_NEAR(outlines[i].Right - outlines[i].Left, outlines[1].Right - outlines[1].Left, 1e-3);
  }
}

TEST_F(MemberSpanSteelDataTest, AdditionsAndOffsetFollowThePlacedPiecesAndFlats) {
  auto span = UBSpan();
  auto* flat = span->CreateAndAddMSFlatSteelData();
  flat->setX(-300);
  flat->setY(-10);
  flat->setB(200);
  flat->setD(10);
  auto* piece = span->CreateAndAddCompositeSteelData();
  piece->setX(500);
  piece->setFlip(true);  // spans x 335 .. 500
  // Extent x -300 .. 500, y -10 .. 304 around the UB's 0 .. 165, 0 .. 304.
  EXPECT_DOUBLE_EQ(span->leftAddition(), 300);
  EXPECT_DOUBLE_EQ(span->bottomAddition(), 10);
  EXPECT_NEAR(span->rightAddition(), 800 - 300 - 165, 1e-3);
  EXPECT_NEAR(span->topAddition(), 0, 1e-3);
  span->SetdrawNodes(true);
  ASSERT_TRUE(span->UpdateDrawingPoints());
  // Half of what the additions reach beyond the section on each side:
  // x (-300 - 0) / 2 + (500 - 165) / 2 = 17.5, y (-10 - 0) / 2 = -5.
  EXPECT_NEAR(span->primarySectionOffset.X, 17.5, 1e-3);
  EXPECT_NEAR(span->primarySectionOffset.Y, -5, 1e-3);
  ASSERT_GT(span->numberOfNodes(), 8);
  for (int i = 1; i <= span->numberOfNodes(); ++i) EXPECT_EQ(span->GetNode(i)->number(), i);

  // Without a size nothing is drawn.
  span->setMaterialSize(nullptr);
  EXPECT_FALSE(span->UpdateDrawingPoints());
  EXPECT_EQ(span->numberOfFaces(), 0);
}

TEST_F(MemberSpanSteelDataTest, DrawingPutsEveryNodeOnceOverTheBuiltUpOutline) {
  auto span = UBSpan();
  auto* flat = span->CreateAndAddMSFlatSteelData();
  flat->setX(-300);
  flat->setY(-10);
  flat->setB(200);
  flat->setD(10);
  // One pixel per millimetre over x -400 .. 600, y -100 .. 400.
  const TVeskRectF world{-400, 400, 600, -100};
  TVeskDrawSettings settings;
  // The flat's bottom edge runs along y -10; its node at the middle of that
  // edge is (-300 + 200 / 2, -10) = (-200, -10), a disc of radius 6 pixels,
  // so 4 pixels under it only the node leaves ink.
  {
    materials_test::ImagePaintBox pb(1000, 500, world);
    span->DrawTo(pb.box, settings, nullptr, nullptr);
    EXPECT_TRUE(pb.Dark(-250, -10)) << "the flat's outline";
    EXPECT_FALSE(pb.Dark(-200, -14)) << "no nodes unless asked for";
    ClickListClass* none = pb.box.GetClickList(40);
    EXPECT_TRUE(!none || none->count() == 0);
  }
  // Asked for after the outline was drawn: the nodes still come.
  span->SetdrawNodes(true);
  materials_test::ImagePaintBox pb(1000, 500, world);
  span->DrawTo(pb.box, settings, nullptr, nullptr);
  EXPECT_TRUE(pb.Dark(-250, -10));
  EXPECT_TRUE(pb.Dark(-200, -14)) << "the flat's node";
  EXPECT_TRUE(pb.Dark(-100, 4)) << "the flat's top right corner node";
  ASSERT_GE(span->numberOfNodes(), 8) << "the flat's eight at least";
  ClickListClass* clicks = pb.box.GetClickList(40);
  ASSERT_TRUE(clicks);
  QList<int> ids, expected;
  for (int i = 1; i <= clicks->count(); ++i) ids << clicks->clickedID(i);
  for (int i = 1; i <= span->numberOfNodes(); ++i) expected << i;
  EXPECT_EQ(ids, expected) << "each node is registered for clicks once, by its number";
  EXPECT_TRUE(span->drawNodes()) << "the flag is kept";
}

TEST_F(MemberSpanSteelDataTest, CADExportPutsTheChosenSizeIntoABlockOfItsOwn) {
  materials_test::GuiApplication();
  auto span = UBSpan();
  span->CreateAndAddMSFlatSteelData();
  VeskCADDataClass cad(nullptr);
  cad.setBlockName(QStringLiteral("Span"));
  TVeskCADBlock* main = cad.CreateBlock(QStringLiteral("Main"));
  cad.setMainBlock(main);
  cad.setBlock(main);
  TVeskCanvas canvas;
  span->DrawCrossSectionToCAD(canvas, &cad);
  EXPECT_EQ(cad.block(), main) << "the main block is current again";
  const TVeskCADBlock* block = cad.CADImage().FindBlock(QStringLiteral("Span_Block_1"));
  ASSERT_TRUE(block);
  ASSERT_EQ(main->Entities.size(), 1u);
  EXPECT_EQ(main->Entities.front()->Kind, cek_Insert);
  EXPECT_EQ(main->Entities.front()->Block, block);
}

TEST_F(MemberSpanSteelDataTest, CutOutlineCarriesPlacedPiecesAndFlats) {
  auto span = UBSpan();
  auto* piece = span->CreateAndAddCompositeSteelData();
  piece->setX(500);
  piece->setY(0);
  piece->setFlip(true);
  auto* flat = span->CreateAndAddMSFlatSteelData();
  flat->setX(-300);
  flat->setY(-10);
  flat->setB(200);
  flat->setD(10);
  VeskFaceListClass cut;
  span->UpdateFaceListWithCut(cut, 5, true);
  TVeskRectF all{};
  bool first = true;
  for (const auto& f : cut) {
    TVeskRectF r = f->boundingRect();
    r.NormalizeRect();
    if (first) all = r, first = false;
    all.Left = std::min(all.Left, r.Left), all.Right = std::max(all.Right, r.Right);
    all.Bottom = std::min(all.Bottom, r.Bottom), all.Top = std::max(all.Top, r.Top);
  }
  // One line 5 mm below the top of the placed section (304): the strips of
  // the chosen size and of the mirrored piece (x 500 - 165 .. 500) lie
  // between 299 and 304; the flat under the section has none.
  EXPECT_NEAR(all.Left, 0, 1e-3);
  EXPECT_NEAR(all.Right, 500, 1e-3);
  EXPECT_NEAR(all.Bottom, 299, 1e-3);
  EXPECT_NEAR(all.Top, 304, 1e-3);
  bool pieceAtLeft = false;
  for (const auto& f : cut) {
    TVeskRectF r = f->boundingRect();
    r.NormalizeRect();
    if (std::abs(r.Left - 335) < 1e-3 && std::abs(r.Right - 500) < 1e-3) pieceAtLeft = true;
  }
  EXPECT_TRUE(pieceAtLeft) << "the piece is mirrored about its own y axis, then moved";

  // 5 mm above the bottom of the placed section (the flat's, -10): only the
  // flat's lower strip.
  VeskFaceListClass fromBottom;
  span->UpdateFaceListWithCut(fromBottom, 5, false);
  ASSERT_EQ(fromBottom.count(), 1);
  TVeskRectF strip = fromBottom.GetItem(1)->boundingRect();
  strip.NormalizeRect();
  EXPECT_NEAR(strip.Left, -300, 1e-3);
  EXPECT_NEAR(strip.Right, -100, 1e-3);
  EXPECT_NEAR(strip.Bottom, -10, 1e-3);
  EXPECT_NEAR(strip.Top, -5, 1e-3);
}

TEST_F(MemberSpanSteelDataTest, BuiltUpElementsOfACutSectionArePlacedAndIncludeTheFlats) {
  auto span = UBSpan();
  auto* piece = span->CreateAndAddCompositeSteelData();  // the UB again
  piece->setX(500);
  piece->setFlip(true);
  auto* turned = span->CreateAndAddCompositeSteelData();
  turned->setX(-100);
  turned->setRotationAngle(90);
  auto* skewed = span->CreateAndAddCompositeSteelData();
  skewed->setRotationAngle(45);
  auto* flat = span->CreateAndAddMSFlatSteelData();
  flat->setX(-300);
  flat->setY(-10);
  flat->setB(200);
  flat->setD(10);
  flat->setE(100000);

  VeskBuilUpSectionClass own(nullptr);
  job.steel.GetItem(1)->GetSize(1)->UpdateBuilUpSection(TPointF{}, 0, true, own);
  const int perSection = own.numberOfBuilUpElements();
  ASSERT_GT(perSection, 0);

  VeskBuilUpSectionClass bus(nullptr);
  span->UpdateBuilUpSection(TPointF{1000, 0}, true, bus, 0);
  // The chosen section, two placed pieces (not the one at 45 degrees), the flat.
  ASSERT_EQ(bus.numberOfBuilUpElements(), 3 * perSection + 1);
  auto extent = [&](int from, int count) {
    TVeskRectF r{1e9f, -1e9f, -1e9f, 1e9f};
    for (int i = from; i < from + count; ++i) {
      const VeskBuilUpElementClass* e = bus.GetBuilUpElement(i);
      r.Left = std::min(r.Left, float(e->x()));
      r.Right = std::max(r.Right, float(e->x() + e->width()));
      r.Bottom = std::min(r.Bottom, float(e->y()));
      r.Top = std::max(r.Top, float(e->y() + e->depth()));
    }
    return r;
  };
  // Mirrored about its own y axis, then moved to x 500 (+ 1000 of op).
  const TVeskRectF mirrored = extent(perSection + 1, perSection);
  EXPECT_NEAR(mirrored.Left, 1500 - 165, 1e-3);
  EXPECT_NEAR(mirrored.Right, 1500, 1e-3);
  EXPECT_NEAR(mirrored.Bottom, 0, 1e-3);
  // A quarter turn counter-clockwise: depth across to the left, width up.
  const TVeskRectF quarter = extent(2 * perSection + 1, perSection);
  EXPECT_NEAR(quarter.Left, 900 - 304, 1e-3);
  EXPECT_NEAR(quarter.Right, 900, 1e-3);
  EXPECT_NEAR(quarter.Bottom, 0, 1e-3);
  EXPECT_NEAR(quarter.Top, 165, 1e-3);
  const VeskBuilUpElementClass* plate = bus.GetBuilUpElement(3 * perSection + 1);
  EXPECT_DOUBLE_EQ(plate->x(), 700);
  EXPECT_DOUBLE_EQ(plate->y(), -10);
  EXPECT_DOUBLE_EQ(plate->width(), 200);
  EXPECT_DOUBLE_EQ(plate->depth(), 10);
  EXPECT_DOUBLE_EQ(plate->ymod(), 100000);

  // A cut is one line through the placed section, 4 mm below its top (304
  // once the piece at 45 degrees, drawn up to (165 + 304) / sqrt 2 = 331.6,
  // is gone): nothing reaches above 300 and the flat under the section
  // stays whole.
  span->RemoveCompositeSteelData(skewed);
  VeskBuilUpSectionClass cut(nullptr);
  span->UpdateBuilUpSection(TPointF{}, true, cut, 4);
  double top = -1e9;
  for (int i = 1; i <= cut.numberOfBuilUpElements(); ++i)
    top = std::max(top, cut.GetBuilUpElement(i)->y() + cut.GetBuilUpElement(i)->depth());
  EXPECT_NEAR(top, 300, 1e-9);
  const VeskBuilUpElementClass* cutPlate = cut.GetBuilUpElement(cut.numberOfBuilUpElements());
  EXPECT_DOUBLE_EQ(cutPlate->y(), -10);
  EXPECT_DOUBLE_EQ(cutPlate->depth(), 10);

  // 4 mm above the bottom of the placed section (-10): the flat keeps its
  // upper 6 mm and the chosen section is whole.
  VeskBuilUpSectionClass fromBottom(nullptr);
  span->UpdateBuilUpSection(TPointF{}, false, fromBottom, 4);
  VeskBuilUpSectionClass whole(nullptr);
  span->UpdateBuilUpSection(TPointF{}, false, whole, 0);
  ASSERT_EQ(fromBottom.numberOfBuilUpElements(), whole.numberOfBuilUpElements());
  for (int i = 1; i <= perSection; ++i)
    EXPECT_DOUBLE_EQ(fromBottom.GetBuilUpElement(i)->depth(), whole.GetBuilUpElement(i)->depth());
  const VeskBuilUpElementClass* upper = fromBottom.GetBuilUpElement(fromBottom.numberOfBuilUpElements());
  EXPECT_DOUBLE_EQ(upper->y(), -6);
  EXPECT_DOUBLE_EQ(upper->depth(), 6);
}

TEST_F(MemberSpanSteelDataTest, AFlatUnderTheSectionStaysWholeUnderACutFromTheTop) {
  // A 200 x 20 flat under the 304-deep section, cut 50 from the top: the
  // line at 254 runs through the chosen section only.
  auto span = UBSpan();
  auto* flat = span->CreateAndAddMSFlatSteelData();
  flat->setY(-20);
  flat->setB(200);
  flat->setD(20);
  VeskBuilUpSectionClass cut(nullptr);
  span->UpdateBuilUpSection(TPointF{}, true, cut, 50);
  const VeskBuilUpElementClass* plate = cut.GetBuilUpElement(cut.numberOfBuilUpElements());
  EXPECT_DOUBLE_EQ(plate->y(), -20);
  EXPECT_DOUBLE_EQ(plate->depth(), 20);
  double top = -1e9;
  for (int i = 1; i <= cut.numberOfBuilUpElements(); ++i)
    top = std::max(top, cut.GetBuilUpElement(i)->y() + cut.GetBuilUpElement(i)->depth());
  EXPECT_NEAR(top, 254, 1e-9);
}

// ---- automatic size selection ----

TEST_F(MemberSpanSteelDataTest, AutomaticSelectionStepsThroughValidSizesGradesAndCounts) {
  SteelMaterialClass* ub = job.steel.GetItem(1);
  // Sizes 304 (from the fixture), then 250, an invalid 180 and 150 deep, out of order.
  for (const auto& [name, depth, valid] : {std::tuple{"250UB", 250.0, true}, std::tuple{"180UB", 180.0, false},
                                           std::tuple{"150UB", 150.0, true}}) {
    SteelMaterialSizeClass* s = ub->CreateAndAddSize();
    s->setName(QString::fromLatin1(name));
    s->GetGrade(1)->setName(QStringLiteral("300"));
    FillSpanSteelUB(*s);
    s->setDepth(depth);
    if (!valid) s->setMass(0);
  }
  auto span = UBSpan();
  VeskCompAutoSelectClass selection(nullptr);
  selection.setAllDepth(false);
  selection.setMinDepth(160);
  selection.setMaxDepth(260);

  ASSERT_TRUE(span->ResetMaterialProperty(selection, asit_SteelSize));
  EXPECT_EQ(ub->GetSize(1)->name(), QStringLiteral("150UB")) << "the library's sizes are sorted by depth";
  EXPECT_EQ(span->autoMaterialSize()->name(), QStringLiteral("250UB")) << "180UB is not valid, 150UB too shallow";
  EXPECT_EQ(span->materialSize()->name(), QStringLiteral("310UB40.4")) << "the choice waits for the last step";
  EXPECT_FALSE(span->SetNextMaterialProperty(selection, asit_SteelSize)) << "304 deep is above the maximum";
  span->SetAutoMaterialProperty();
  EXPECT_EQ(span->materialSize()->name(), QStringLiteral("250UB"));

  // Grades: the first set and valid slot, then the following valid ones.
  SteelMaterialSizeClass* size = span->materialSize();
  size->GetGrade(2)->setName(QStringLiteral("350"));
  size->GetGrade(2)->setGradeValues(350);
  size->GetGrade(2)->setGradeValuesWeb(360);
  size->GetGrade(2)->setKf(1);
  size->GetGrade(2)->setZex(640);
  size->GetGrade(2)->setZey(140);
  ASSERT_TRUE(span->ResetMaterialProperty(selection, asit_SteelGrade));
  EXPECT_EQ(span->autoMaterialGrade()->name(), QStringLiteral("300"));
  ASSERT_TRUE(span->SetNextMaterialProperty(selection, asit_SteelGrade));
  EXPECT_EQ(span->autoMaterialGrade()->name(), QStringLiteral("350"));
  EXPECT_FALSE(span->SetNextMaterialProperty(selection, asit_SteelGrade));

  // Counts: from the smaller of the minimum and the kind's maximum (4 for a UB).
  selection.setAllNumberOf(false);
  selection.setMinNumberOf(2);
  selection.setMaxNumberOf(3);
  ASSERT_TRUE(span->ResetMaterialProperty(selection, asit_SteelNumberOf));
  EXPECT_EQ(span->numberOf(), 2);
  EXPECT_TRUE(span->SetNextMaterialProperty(selection, asit_SteelNumberOf));
  EXPECT_EQ(span->numberOf(), 3);
  EXPECT_FALSE(span->SetNextMaterialProperty(selection, asit_SteelNumberOf));
  // A minimum of 0 starts at one member, never at none.
  selection.setMinNumberOf(0);
  ASSERT_TRUE(span->ResetMaterialProperty(selection, asit_SteelNumberOf));
  EXPECT_EQ(span->numberOf(), 1);
  EXPECT_TRUE(span->ResetMaterialProperty(selection, asit_TimberDepth)) << "other materials' steps pass";
  EXPECT_FALSE(span->SetNextMaterialProperty(selection, asit_TimberDepth));
}

TEST_F(MemberSpanSteelDataTest, EffectiveModulusComesFromTheSectionForColdFormedKinds) {
  SteelMaterialSizeClass* z = job.steel.GetItem(5)->GetSize(1);
  z->setZeyL(20);
  z->setZeyR(18);
  auto purlin = Span(QStringLiteral("Purlin"), QStringLiteral("Z15019"));
  // Cold-formed: Zxx of the section (568 x 1000), about y the smaller of
  // ZeyL and ZeyR (18 x 1000); a hot-rolled UB takes the grade's Zex, Zey.
  EXPECT_DOUBLE_EQ(purlin->GetZe(lat_XAxis), 568e3);
  EXPECT_DOUBLE_EQ(purlin->GetZe(lat_YAxis), 18e3);
  EXPECT_DOUBLE_EQ(purlin->GetZe(lat_ZAxis), 0);
  auto ub = UBSpan();
  EXPECT_DOUBLE_EQ(ub->GetZe(lat_XAxis), 633e3);
  EXPECT_DOUBLE_EQ(ub->GetZe(lat_YAxis), 139e3);
}

// ---- schedule texts ----

TEST_F(MemberSpanSteelDataTest, ScheduleTextsOfSteelChoicesAndBuiltUpPieces) {
  struct Row {
    SteelType kind;
    const char* size;
    const char* scheduleSize;  // what the record's Size receives
  };
  const Row rows[] = {
      {CHS, "60.3 3.6", "60.3 x 3.6 thick CHS"},
      {CHS, "20 10", "20 dia ROD"},  // the wall reaches the centre
      {CHS, "CHS60", ""},
      {RB, "16 N", ""},
      {RB, "16 500", "16 dia Reo Bar"},
      {UB, "310UB40.4", "310UB40.4"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.size);
    auto* m = job.AddSteel(QStringLiteral("Kind"), row.kind, QString::fromLatin1(row.size), QStringLiteral("300"));
    auto span = Span(QStringLiteral("Kind"), QString::fromLatin1(row.size));
    SpanScheduleDataRecord record;
    SteelUpdateScheduleDataRecord(*span, record);
    EXPECT_EQ(record.SpanMaterialType, smt_Steel);
    EXPECT_EQ(record.Size, QString::fromLatin1(row.scheduleSize));
    EXPECT_EQ(record.SectDepth, QString::fromLatin1(row.size));
    EXPECT_EQ(record.Grade, QStringLiteral("300"));
    span.reset();
    job.steel.Remove(m);
  }
  auto span = UBSpan();
  SpanScheduleDataRecord four;
  four.NumOf = 4;
  EXPECT_EQ(SteelSizeString(*span, four), QStringLiteral("4/310UB40.4 300 UB"));

  // Built-up: the pieces' texts, then the flats', each after "+ " on a new line.
  span->CreateAndAddCompositeSteelData();
  auto* flat = span->CreateAndAddMSFlatSteelData();
  flat->setName(QStringLiteral("MS flat section 1"));
  flat->setB(200);
  flat->setD(12.5);
  EXPECT_EQ(span->GetBuildUpSizeString(SpanScheduleDataRecord{}),
            QStringLiteral("310UB40.4 300 UB\r\n+ 200x12.5 MS flat section 1"));
}

TEST(MemberSpanAutoSteelData, FullSizeStringShowsTheCostWithTwoDecimals) {
  RegisterAll();
  MemberSpanAutoSteelDataClass candidate(nullptr);
  candidate.setSizeDescription(QStringLiteral("310UB40.4 300"));
  candidate.setMaterialCost(12.5);
  EXPECT_EQ(candidate.fullSizeString(), QStringLiteral("310UB40.4 300 $12.50"));
  candidate.setMaterialCost(0);
  EXPECT_EQ(candidate.fullSizeString(), QStringLiteral("310UB40.4 300 $0.00"));
}

}  // namespace
