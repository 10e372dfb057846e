// Check points that share a material state share one recorded entry; a
// hole, haunch, cope or notch that differs makes another.
#include <functional>

#include "BeamColumnTestSupport.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompSupportMaterial.h"

using namespace beamcolumn_test;

namespace {

struct CheckPointHole : IVeskCompMemberHole {
  explicit CheckPointHole(double d) : diameter(d) {}
  bool HasSameProperties(const IVeskCompMemberHole& other) const override {
    return diameter == static_cast<const CheckPointHole&>(other).diameter;
  }
  double diameter;
};

struct CheckPointHaunch : IVeskCompHaunch {
  explicit CheckPointHaunch(int m) : material(m) {}
  bool HasSameMaterial(const IVeskCompHaunch& other) const override {
    return material == static_cast<const CheckPointHaunch&>(other).material;
  }
  int material;
};

struct CheckPointCope : IVeskCompCope {
  CheckPointCope(bool s, int m) : stiffener(s), material(m) {}
  bool applyWebStiffner() const override { return stiffener; }
  bool HasSameMaterial(const IVeskCompCope& other) const override {
    return material == static_cast<const CheckPointCope&>(other).material;
  }
  bool stiffener;
  int material;
};

struct CheckPointNotch : IVeskCompMemberNotch {};

class CheckPointMaterialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    job.AddTimber(QStringLiteral("Radiata"), SST);
    job.AddTimber(QStringLiteral("Hardwood"), SST);
    spanA = Span(QStringLiteral("Radiata"));
    spanB = Span(QStringLiteral("Radiata"));
    other = Span(QStringLiteral("Hardwood"));
  }
  std::unique_ptr<VeskCompMaterialDataClass> Span(const QString& material) {
    auto span = VeskCompMaterialDataClass::CreateMaterialData(&job);
    span->timberData()->timberData.TimberMaterialName.Assign(material);
    span->timberData()->timberData.TimberGradeName.Assign(QStringLiteral("F17"));
    span->timberData()->timberData.DepthDimensionName.Assign(QStringLiteral("90"));
    span->timberData()->timberData.WidthDimensionName.Assign(QStringLiteral("45"));
    span->FixUp();
    return span;
  }
  TestCompJobClass job;
  std::unique_ptr<VeskCompMaterialDataClass> spanA, spanB, other;
  CheckPointHole hole20{20}, hole20b{20}, hole30{30};
  CheckPointHaunch haunch1{1}, haunch1b{1}, haunch2{2};
  CheckPointCope plain1{false, 1}, plain2{false, 2}, stiff1{true, 1}, stiff2{true, 2};
  CheckPointNotch notch, notchB;
};

TEST_F(CheckPointMaterialTest, StatesCompareBySpanMaterialHolesHaunchCopeAndNotch) {
  using Fill = std::function<void(CheckPointMaterialClass&, CheckPointMaterialClass&)>;
  struct Case {
    const char* what;
    Fill fill;
    bool same;
  };
  const Case cases[] = {
      {"two spans of one material",
       [&](auto& a, auto& b) { a.setMaterialData(spanA.get()), b.setMaterialData(spanB.get()); }, true},
      {"another material", [&](auto& a, auto& b) { a.setMaterialData(spanA.get()), b.setMaterialData(other.get()); },
       false},
      {"no span material", [&](auto&, auto& b) { b.setMaterialData(spanA.get()); }, false},
      {"a hole on one side",
       [&](auto& a, auto& b) {
         a.setMaterialData(spanA.get()), b.setMaterialData(spanA.get());
         a.AddHole(&hole20);
       },
       false},
      {"holes alike",
       [&](auto& a, auto& b) {
         a.setMaterialData(spanA.get()), b.setMaterialData(spanA.get());
         a.AddHole(&hole20), b.AddHole(&hole20b);
       },
       true},
      {"holes of other sizes",
       [&](auto& a, auto& b) {
         a.setMaterialData(spanA.get()), b.setMaterialData(spanA.get());
         a.AddHole(&hole20), b.AddHole(&hole30);
       },
       false},
      {"one tapered duct, of another size at each point",
       [&](auto& a, auto& b) {
         a.setMaterialData(spanA.get()), b.setMaterialData(spanA.get());
         a.AddHole(&hole20, 10), b.AddHole(&hole20, 30);
       },
       false},
      {"one tapered duct, of one size at both points",
       [&](auto& a, auto& b) {
         a.setMaterialData(spanA.get()), b.setMaterialData(spanA.get());
         a.AddHole(&hole20, 10), b.AddHole(&hole20b, 10 + 1e-7);
       },
       true},
      {"haunches of one material and depth",
       [&](auto& a, auto& b) {
         a.setMaterialData(spanA.get()), b.setMaterialData(spanA.get());
         a.setHaunch(&haunch1), b.setHaunch(&haunch1b);
         a.setHaunchDepth(150), b.setHaunchDepth(150 + 1e-7);
       },
       true},
      {"haunches of one depth but other materials",
       [&](auto& a, auto& b) {
         a.setMaterialData(spanA.get()), b.setMaterialData(spanA.get());
         a.setHaunch(&haunch1), b.setHaunch(&haunch2);
         a.setHaunchDepth(150), b.setHaunchDepth(150);
       },
       false},
      {"a haunch on one side",
       [&](auto& a, auto& b) {
         a.setMaterialData(spanA.get()), b.setMaterialData(spanA.get());
         a.setHaunch(&haunch1);
       },
       false},
      {"copes without stiffener of other materials",
       [&](auto& a, auto& b) {
         a.setMaterialData(spanA.get()), b.setMaterialData(spanA.get());
         a.setCope(&plain1), b.setCope(&plain2);
         a.setCopeDepth(40), b.setCopeDepth(40);
       },
       true},
      {"copes with stiffeners of other materials",
       [&](auto& a, auto& b) {
         a.setMaterialData(spanA.get()), b.setMaterialData(spanA.get());
         a.setCope(&stiff1), b.setCope(&stiff2);
         a.setCopeDepth(40), b.setCopeDepth(40);
       },
       false},
      {"one cope stiffened, one not",
       [&](auto& a, auto& b) {
         a.setMaterialData(spanA.get()), b.setMaterialData(spanA.get());
         a.setCope(&plain1), b.setCope(&stiff1);
       },
       false},
      {"copes of other depths",
       [&](auto& a, auto& b) {
         a.setMaterialData(spanA.get()), b.setMaterialData(spanA.get());
         a.setCope(&plain1), b.setCope(&plain1);
         a.setCopeDepth(40), b.setCopeDepth(41);
       },
       false},
      {"notches of one depth",
       [&](auto& a, auto& b) {
         a.setMaterialData(spanA.get()), b.setMaterialData(spanA.get());
         a.setNotch(&notch), b.setNotch(&notchB);
         a.setNotchDepth(25), b.setNotchDepth(25);
       },
       true},
      {"notches of other depths",
       [&](auto& a, auto& b) {
         a.setMaterialData(spanA.get()), b.setMaterialData(spanA.get());
         a.setNotch(&notch), b.setNotch(&notchB);
         a.setNotchDepth(25), b.setNotchDepth(30);
       },
       false},
  };
  for (const Case& c : cases) {
    CheckPointMaterialClass a(nullptr), b(nullptr);
    c.fill(a, b);
    EXPECT_EQ(a.HasSameMaterial(b), c.same) << c.what;
    EXPECT_EQ(b.HasSameMaterial(a), c.same) << c.what << " (the other way)";
  }
}

TEST_F(CheckPointMaterialTest, CheckPointsOfOneStateShareAnEntryAndAHoleMakesASecond) {
  VeskCompCalculationDataClass calculation(nullptr);
  CheckPointMaterialClass scratch(nullptr);
  bool created = false;

  // Plain span at 0 and 1000 mm, a hole at 500 mm, plain again at 1000 + 1e-7.
  scratch.ClearData();
  scratch.setMaterialData(spanA.get());
  CheckPointMaterialDataClass* plain = calculation.AddCheckPointMaterialData(scratch, 0, &created);
  EXPECT_TRUE(created);
  calculation.AddCheckPointMaterialData(scratch, 1000, &created);
  EXPECT_FALSE(created);

  scratch.ClearData();
  scratch.setMaterialData(spanA.get());
  scratch.AddHole(&hole20);
  scratch.AddHole(&hole20);  // the same hole twice counts once
  EXPECT_EQ(scratch.numberOfHoles(), 1);
  CheckPointMaterialDataClass* holed = calculation.AddCheckPointMaterialData(scratch, 500, &created);
  EXPECT_TRUE(created);
  EXPECT_NE(holed, plain);

  scratch.ClearData();
  EXPECT_EQ(scratch.numberOfHoles(), 0);
  EXPECT_EQ(scratch.materialData(), nullptr);
  scratch.setMaterialData(spanB.get());
  EXPECT_EQ(calculation.AddCheckPointMaterialData(scratch, 1000 + 1e-7), plain);

  ASSERT_EQ(calculation.numberOfCheckPointMaterialData(), 2);
  ASSERT_EQ(plain->numberOfLocations(), 2) << "1000 and 1000 + 1e-7 are one place";
  EXPECT_EQ(plain->GetLocation(2)->distance(), 1000) << "the first distance added stays";
  EXPECT_EQ(holed->numberOfLocations(), 1);
  EXPECT_EQ(holed->materialData()->GetHole(1), &hole20) << "the entry keeps its own copy of the state";
  EXPECT_EQ(holed->materialData()->GetHole(0), nullptr);
  EXPECT_EQ(holed->materialData()->materialData(), spanA.get());
  EXPECT_NE(holed->spanMaterialData(), plain->spanMaterialData());
  EXPECT_EQ(calculation.FindCheckPointMaterialData(scratch), plain);
}

TEST_F(CheckPointMaterialTest, SnapshotsCarryDistancesAndDepthsButNoLinks) {
  CheckPointMaterialClass state(nullptr);
  state.setMaterialData(spanA.get());
  state.AddHole(&hole20);
  state.setHaunchDepth(150);
  state.setCopeDepth(40);
  state.setNotchDepth(25);
  auto copy = SnapshotCopy<CheckPointMaterialClass>(state, nullptr);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->haunchDepth(), 150);
  EXPECT_EQ(copy->copeDepth(), 40);
  EXPECT_EQ(copy->notchDepth(), 25);
  EXPECT_EQ(copy->numberOfHoles(), 0);
  EXPECT_EQ(copy->materialData(), nullptr);

  MaterialLocationClass location(nullptr);
  location.setDistance(1234.5);
  auto locationCopy = SnapshotCopy<MaterialLocationClass>(location, nullptr);
  ASSERT_TRUE(locationCopy);
  EXPECT_EQ(locationCopy->distance(), 1234.5);

  // Calculation results write nothing of their own to a file.
  EXPECT_EQ(Attributes(state).size(), Attributes(*std::make_unique<CheckPointMaterialClass>(nullptr)).size());
}

TEST_F(CheckPointMaterialTest, SupportsOfOneBearingMaterialShareAnEntry) {
  const auto support = [&](const QString& grade) {
    auto s = std::make_unique<VeskCompSupportMaterialClass>(&job);
    s->supportData.MaterialType = smt_Timber;
    s->supportData.TimberMaterialName.Assign(QStringLiteral("Radiata"));
    s->supportData.TimberGradeName.Assign(grade);
    s->FixUp();
    return s;
  };
  auto f17 = support(QStringLiteral("F17"));
  auto alsoF17 = support(QStringLiteral("F17"));
  auto f8 = support(QStringLiteral("F8"));

  VeskCompCalculationDataClass calculation(nullptr);
  SupportMaterialClass scratch(nullptr);
  bool created = false;
  scratch.setMaterialData(f17.get());
  SupportMaterialDataClass* first = calculation.AddSupportMaterialData(scratch, 0, &created);
  EXPECT_TRUE(created);
  scratch.setMaterialData(alsoF17.get());
  EXPECT_EQ(calculation.AddSupportMaterialData(scratch, 6000, &created), first);
  EXPECT_FALSE(created);
  scratch.setMaterialData(f8.get());
  EXPECT_NE(calculation.AddSupportMaterialData(scratch, 3000, &created), first);
  EXPECT_TRUE(created);
  scratch.ClearData();
  EXPECT_EQ(calculation.FindSupportMaterialData(scratch), nullptr) << "no bearing material matches nothing";

  ASSERT_EQ(calculation.numberOfSupportMaterialData(), 2);
  EXPECT_EQ(first->numberOfLocations(), 2);
  EXPECT_EQ(first->materialData()->materialData(), f17.get());
  calculation.ClearMaterialData();
  EXPECT_EQ(calculation.numberOfSupportMaterialData(), 0);
}

}  // namespace
