// Members of older models brought up to date, the span text rebuilt from
// the supports, and the defaults a member takes from the settings.
#include "MemberCoreTestSupport.h"
#include "MemberSpanTimberData.h"
#include "TBeamDetails.h"
#include "MaterialDataSet.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompDeflection.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompSystemData.h"
#include "VeskMaterialSystemData.h"
#include "VeskSystemData.h"

using namespace member_core_test;

namespace {
struct SupportAt {
  double x;
  MemberSupportTypeSet type;
};

// Supports of the X axis with spans between them, each span from one
// support to the next.
std::unique_ptr<VeskCompMemberClass> MemberOnSupports(VeskObjectClass* parent, std::initializer_list<SupportAt> supports) {
  auto m = VeskCompMemberClass::CreateMember(parent);
  const SupportAt* previous = nullptr;
  for (const SupportAt& s : supports) {
    if (previous) m->CreateAndAddMemberSpan(true, At(previous->x), At(s.x));
    m->CreateAndAddMemberSupport(true, At(s.x))->setSupportType(s.type);
    previous = &s;
  }
  return m;
}
}  // namespace

// Items are the gaps between supports, whole mm with halves to even; a free
// end support writes "-", a fixed one "r".
TEST_F(MemberCoreTest, SpanTextFromTheSupports) {
  const struct {
    std::initializer_list<SupportAt> supports;
    const char* text;
  } cases[] = {
      {{{0, mst_Fixed}, {3000, mst_Pin}, {4200, mst_Free}}, "r 3000 -1200 "},
      {{{0, mst_Free}, {900, mst_Pin}, {4500, mst_Pin}}, "-900 3600 "},
      {{{0, mst_Pin}, {3000, mst_Pin}, {7000, mst_Fixed}}, "3000 4000 r "},
      // round(1500.5) = 1500 (halves to even): 1500 - 0 and 3000 - 1500; the
      // span lengths 1500.5 and 1499.5 round to 1500 too.
      {{{0, mst_Pin}, {1500.5, mst_Pin}, {3000, mst_Pin}}, "1500 1500 "},
      // An inner fixed support stands apart from the span before it, or the
      // text would read "3000r" and lose that span.
      {{{0, mst_Pin}, {3000, mst_Fixed}, {7000, mst_Pin}}, "3000 r 4000 "},
      {{{0, mst_Pin}}, ""},
  };
  for (const auto& c : cases) {
    for (bool fromSupports : {true, false}) {
      auto m = MemberOnSupports(&job, c.supports);
      m->ReSetModified();
      m->UpdateBM_lengthXAxis(true, fromSupports);
      EXPECT_EQ(m->BM_lengthXAxis(), QString::fromLatin1(c.text)) << c.text << fromSupports;
      // Only the supports variant goes through the setter.
      EXPECT_EQ(m->modified(), fromSupports && QString::fromLatin1(c.text) != QStringLiteral(" ")) << c.text;
    }
  }
}

// The Y axis has its own text when the member does not share its spans.
TEST_F(MemberCoreTest, SpanTextOfTheYAxisFromItsSupports) {
  auto m = VeskCompMemberClass::CreateMember(&job);
  m->compData.ApplySameSpan = false;
  m->CreateAndAddMemberSupport(false, At(0))->setSupportType(mst_Fixed);
  m->CreateAndAddMemberSupport(false, At(2500))->setSupportType(mst_Free);
  m->UpdateBM_lengthXAxis(false, true);
  EXPECT_EQ(m->BM_lengthYAxis(), QStringLiteral("r -2500 "));
}

// Three timber spans with cantilevers at both ends (four supports) get a
// notch at the start and one at support 4 - 2 = 2; flat members none.
TEST_F(MemberCoreTest, OldCantileverNotchesBecomeMemberNotches) {
  const struct {
    double pitch;
    std::initializer_list<SupportAt> supports;
    std::vector<int> notchSupports;
  } cases[] = {
      {15, {{0, mst_Free}, {1000, mst_Pin}, {4000, mst_Pin}, {5000, mst_Free}}, {1, 2}},
      {0, {{0, mst_Free}, {1000, mst_Pin}, {4000, mst_Pin}, {5000, mst_Free}}, {}},
      // a right cantilever only: at supports - 1 = 2
      {15, {{0, mst_Pin}, {3000, mst_Pin}, {4000, mst_Free}}, {2}},
      {15, {{0, mst_Pin}, {3000, mst_Pin}}, {}},
  };
  for (const auto& c : cases) {
    auto m = MemberOnSupports(&job, c.supports);
    m->compData.Pitch = c.pitch;
    VeskCompMemberNotchClass* settings = m->materialData()->timberData()->notchData();
    settings->setDepth(50);
    settings->setRatio(0.25);
    settings->setSupportNumber(1);
    m->UpdateMemberNotchesV31();
    ASSERT_EQ(m->numberOfMemberNotches(), int(c.notchSupports.size())) << c.pitch;
    for (int i = 0; i < int(c.notchSupports.size()); ++i) {
      EXPECT_EQ(m->GetMemberNotch(i + 1)->supportNumber(), c.notchSupports[size_t(i)]) << c.pitch << " " << i;
      EXPECT_DOUBLE_EQ(m->GetMemberNotch(i + 1)->depth(), 50);
      EXPECT_EQ(m->GetMemberNotch(i + 1)->name(), QStringLiteral("Notch %1").arg(i + 1));
    }
  }
  // Without notch settings nothing is made.
  auto m = MemberOnSupports(&job, {{0, mst_Free}, {1000, mst_Pin}, {4000, mst_Pin}});
  m->compData.Pitch = 15;
  m->UpdateMemberNotchesV31();
  EXPECT_EQ(m->numberOfMemberNotches(), 0);
}

TEST_F(MemberCoreTest, OldFrameAlternativeGetsItsOwnYAxis) {
  auto m = MemberOnSupports(&job, {{0, mst_Pin}, {3000, mst_Pin}});
  m->GetMemberXYSupport(true, 2)->material()->setMaterialType(smt_Steel);
  for (double x : {0.0, 1500.0, 3000.0}) m->CreateAndAddMemberSupport(false, At(x));
  // The Y axis is rebuilt from its own text, reusing its supports in order.
  m->compData.BM_lengthYAxis = QStringLiteral("1500 1500");
  m->compData.ApplySameSpan = false;
  m->UpdateModelVersion42();  // already its own: nothing
  EXPECT_EQ(m->GetMemberXYSupport(false, 2)->material()->materialType(), smt_Timber);
  m->compData.ApplySameSpan = true;
  m->UpdateModelVersion42();
  EXPECT_FALSE(m->applySameSpan());
  EXPECT_EQ(m->GetMemberXYSupport(false, 2)->material()->materialType(), smt_Steel);
  EXPECT_EQ(m->GetMemberXYSupport(false, 3)->material()->materialType(), smt_Timber);  // no X support 3
}

TEST_F(MemberCoreTest, OldLoadsTakeTheirPlaceAsInputIndex) {
  auto m = BuildB1(&job);
  m->memberLoadsY()->CreateAndAddMemberLoad();
  for (int i = 1; i <= 2; ++i) m->memberLoadsX()->GetMemberLoad(i)->setInputIndex(9);
  m->memberLoadsY()->GetMemberLoad(1)->setInputIndex(9);
  m->UpdateModelVersion59();
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(m->memberLoadsX()->GetMemberLoad(i)->inputIndex(), i);
  EXPECT_EQ(m->memberLoadsY()->GetMemberLoad(1)->inputIndex(), 1);
}

TEST_F(MemberCoreTest, ScheduleSwitchesComeFromTheSettings) {
  VeskSystemDataClass settings(nullptr);
  VeskCompScheduleViewDataClass* view = settings.compSystemData()->compScheduleViewData();
  view->setShowSpacing(true);
  view->setShowBaseSpans(true);
  view->setShowFFInSchedule(false);
  view->setShowWeights(true);
  auto m = VeskCompMemberClass::CreateMember(&job);
  m->compData.ShowFFInSchedule = true;
  m->UpdateDefaultData(&settings);
  EXPECT_TRUE(m->compData.ShowSpacing);
  EXPECT_TRUE(m->compData.ShowBaseSpans);
  EXPECT_FALSE(m->compData.ShowDesignSpans);
  EXPECT_FALSE(m->compData.ShowFFInSchedule);
  EXPECT_TRUE(m->showWeights());
}

TEST_F(MemberCoreTest, SaveIndexesNameTheCurrentParts) {
  auto m = BuildB2(&job);
  m->setCurrentMemberSpan(m->GetMemberXYSpan(true, 2));
  m->compData.FrameModelIndex = 4;
  VeskCompMemberSaveDataType record;
  m->StoreSaveIndexes(record);
  EXPECT_EQ(record.CurrentMemberXSpanIndex, 2);
  EXPECT_EQ(record.CurrentMemberYSpanIndex, 0);
  EXPECT_EQ(record.CurrentTimberProfileIndex, 0);
  EXPECT_EQ(record.FrameModelIndex, 4);  // no model linked: the stored number
}

TEST_F(MemberCoreTest, TimberProfilesTakeADeflectionTableByNameInAnyCase) {
  auto m = BuildB1(&job);
  m->CreateAndTimberProfile()->setName(QStringLiteral("Standard"));
  m->CreateAndTimberProfile()->setName(QStringLiteral("Other"));
  m->UpdateTimberProfile(QStringLiteral("STANDARD"), QStringLiteral("Deflection  2"));
  EXPECT_EQ(m->GetTimberProfile(1)->deflectionName(), QStringLiteral("Deflection  2"));
  EXPECT_TRUE(m->GetTimberProfile(2)->deflectionName().isEmpty());
}

// The load rows an old mark counts, with a magnitude, become member loads
// of their axis; floor dynamics without a spacing take 400.
TEST_F(MemberCoreTest, OldMarkRecordBringsItsLoadsAndASpacingForDynamics) {
  TBeamDetails record;
  record.BM_Mark = QStringLiteral("B7");
  record.NumberOfLoadsX = 2;
  record.LoadsX = {TBeamLoads{}, TBeamLoads{}, TBeamLoads{}};
  record.LoadsX[0].LR_Magnitude = QStringLiteral("1.5");
  record.LoadsX[0].LR_LCase = QStringLiteral("G");
  record.LoadsX[1].LR_Magnitude = QStringLiteral("  ");  // blank: skipped
  record.LoadsX[2].LR_Magnitude = QStringLiteral("9");   // beyond the count
  record.NumberOfLoadsY = 1;
  record.LoadsY = {TBeamLoads{}};
  record.LoadsY[0].LR_Magnitude = QStringLiteral("0.7");
  record.DefaultUdl1 = QStringLiteral("1.2,,");
  record.DefaultUdl2 = QStringLiteral("rll");
  auto m = VeskCompMemberClass::CreateMember(&job);
  m->SetPropertiesFromRecord(record, QString());
  ASSERT_EQ(m->memberLoadsX()->numberOfMemberLoads(), 1);
  EXPECT_EQ(m->memberLoadsX()->GetMemberLoad(1)->magnitude(), QStringLiteral("1.5"));
  EXPECT_EQ(m->memberLoadsX()->GetMemberLoad(1)->loadAxis(), lat_XAxis);
  ASSERT_EQ(m->memberLoadsY()->numberOfMemberLoads(), 1);
  EXPECT_EQ(m->memberLoadsY()->GetMemberLoad(1)->loadAxis(), lat_YAxis);
  // The UD lists 2 and 3 take their magnitudes case by case.
  EXPECT_EQ(m->GetMemberUDLoad(2)->GetUDLoadCase(1)->magnitude(), QStringLiteral("1.2"));
  EXPECT_EQ(m->GetMemberUDLoad(2)->GetUDLoadCase(2)->magnitude(), QStringLiteral("0"));
  EXPECT_EQ(m->GetMemberUDLoad(3)->GetUDLoadCase(1)->magnitude(), QStringLiteral("rll"));

  const struct {
    const char* dynamics;
    int spacing;
    int expected;
  } cases[] = {{"1", 0, 400}, {"1", 600, 600}, {"0", 0, 0}};
  for (const auto& c : cases) {
    TBeamDetails r;
    r.NaturalFrequencyFactors = QString::fromLatin1(c.dynamics);
    r.Spacing = c.spacing;
    auto member = VeskCompMemberClass::CreateMember(&job);
    member->SetPropertiesFromRecord(r, QString());
    EXPECT_EQ(member->spacing(), c.expected) << c.dynamics << " " << c.spacing;
  }
}

// A steel member of a model takes the steel deflection limits; outside a
// model, or with spans of mixed materials, the general ones.
TEST_F(MemberCoreTest, CalculationSettingsFollowTheMaterialInAModel) {
  VeskSystemDataClass settings(nullptr);
  auto& c = settings.compSystemData()->compData;
  c.DeflectionSpanLimit = 5000;
  c.DeflectionSpanLimitS = 6000;
  c.LiveLoadDeflectionOnly = true;
  c.LiveLoadDeflectionOnlyS = false;
  c.UseHalfLayEqn = true;
  VeskCommonBaseModelClass model(&job);
  const struct {
    bool inModel;
    bool mixed;
    int limit;
    bool liveOnly;
  } cases[] = {{true, false, 6000, false}, {false, false, 5000, true}, {true, true, 5000, true}};
  for (const auto& k : cases) {
    auto m = BuildB2(k.inModel ? static_cast<VeskObjectClass*>(&model) : &job);
    if (k.mixed) {
      m->setApplyMaterialToAllSpans(false);
      m->GetMemberXYSpan(true, 2)->ownMaterialData()->setSpanMaterialType(smt_Timber);
    }
    m->UpdateCalculationSettings(&settings);
    EXPECT_EQ(m->compData.DeflectionSpanLimit, k.limit) << k.inModel << k.mixed;
    EXPECT_EQ(m->compData.LiveLoadDeflectionOnly, k.liveOnly) << k.inModel << k.mixed;
    EXPECT_TRUE(m->compData.UseHalfLay);
  }
}

// Bars are steel: only a steel set reaches the reinforcement of a concrete
// member, and only then is the member calculated again.
TEST_F(MemberCoreTest, ReinforcementTakesOnlySteelSets) {
  const struct {
    SpanMaterialTypeSet member;
    SpanMaterialTypeSet set;
    bool acts;
  } cases[] = {{smt_Concrete, smt_Steel, true}, {smt_Concrete, smt_Timber, false}, {smt_Steel, smt_Steel, false}};
  for (const auto& c : cases) {
    auto m = BuildB2(&job);
    m->materialData()->setSpanMaterialType(c.member);
    MaterialDataSetClass current(nullptr), replacement(nullptr);
    replacement.setMaterialType(c.set);
    ReplaceMaterialDataRecord record;
    m->setCalculated(true);
    m->ReplaceReinforcementBarData(current, replacement, bsgt_Bottom, record);
    EXPECT_EQ(m->calculated(), !c.acts) << c.member << " " << c.set;
    m->UpdateMissingReinforcementBarData(current, current, replacement, bsgt_Top);
    m->UpdateMissingReinforcementGroupData(current, current, replacement, bsgt_Top);
  }
}

// A material set on purpose keeps its family; the supports still take the
// settings' defaults.
TEST_F(MemberCoreTest, DefaultMaterialsSpareAChosenMaterialButNotTheSupports) {
  VeskSystemDataClass settings(nullptr);
  settings.materialSystemData()->setDefaultSpanMaterialType(smt_Concrete);
  settings.materialSystemData()->setDefaultSupportMaterialType(smt_Steel);
  for (bool chosen : {true, false}) {
    auto m = BuildB1(&job);
    m->setHasMaterialDataSet(chosen);
    m->UpdateDefaultMaterialData(true, &settings);
    EXPECT_EQ(m->materialData()->spanMaterialType(), chosen ? smt_Timber : smt_Concrete) << chosen;
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(m->GetMemberXYSupport(true, i)->material()->materialType(), smt_Steel);
  }
}
