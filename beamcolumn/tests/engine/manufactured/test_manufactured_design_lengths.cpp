// The design lengths of cross-laminated, ZadUvova and webbed-beam members,
// the product results linked to every point and combination, the repeated
// solution of a continuous panel, and the checks that read them, through
// the design steps.
#include <gtest/gtest.h>

#include "../axis/AxisTestSupport.h"
#include "CompMemberDesign.h"
#include "Dimension.h"
#include "ManufacturedCode.h"
#include "ManufacturedDesign.h"
#include "ManufacturedDesignLengths.h"
#include "McKCombinationCase.h"
#include "MemberSpanTimberData.h"
#include "TimberCrossLamCode.h"
#include "TimberGrade.h"
#include "TimberZorIredCode.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberSpan.h"
#include "VeskDimensionsCollection.h"
#include "VeskMessages.h"

namespace {

using namespace axis_test;

constexpr double kPanelK1 = 0.8;  // the load-duration factor of every combination

// The panel: three 35 mm layers of one grade (E 10000, G 500, rolling shear
// modulus Gr 50 MPa, f'b 20, f'p 10 MPa, phi for bearing 0.9), the middle
// one across the span, 1000 wide. Its gamma-method stiffness per metre:
//   gamma(L) = 1 / (1 + pi² E A t / (L² Gr 1000)), A = 1000 x 35,
//            = 1 / (1 + pi² x 245000 / L²);
//   EI(L) = 2 E (1000 x 35³ / 12 + gamma(L) x 35000 x 35²)
//         = 20000 x (3 572 916.67 + gamma(L) x 42 875 000) N mm².
//   L 4000: gamma 0.868713, EI 8.163796e11; L 2000: gamma 0.623242.
double PanelEI(double L) {
  const double gamma = 1 / (1 + M_PI * M_PI * 245000 / (L * L));
  return 20000 * (1000.0 * 35 * 35 * 35 / 12 + gamma * 35000 * 35 * 35);
}

class ProductDesignLengthTest : public AxisTest {
 protected:
  void SetUp() override {
    ClearInputErrors();
    VeskHeadlessMessages().clear();
  }

  TimberGradeClass* Lamella() {
    TimberMaterialClass* lamella = job.AddTimber(QStringLiteral("Lamella"), SST);
    lamella->dimensionsCollection()->CreateAndAddDepth()->setSize(35);
    lamella->dimensionsCollection()->CreateAndAddWidth()->setSize(100);
    TimberGradeClass* g = lamella->GetGradeByName(QStringLiteral("F17"));
    g->setE(10000);
    g->setG(500);
    g->setGr(50);
    g->setDensity(500);
    g->limitStateSW()->setFb(20);
    g->limitStateSW()->setFp(10);
    g->chiCase1()->setFp(0.9);
    g->workingStress()->setFp(4);
    return g;
  }

  TimberCrossLamCodeClass* Panel() {
    Lamella();
    panelMaterial = job.AddTimber(QStringLiteral("Panel"), MCL);
    TimberCrossLamCodeClass* p = panelMaterial->CreateAndAddCrossLamCode();
    p->setName(QStringLiteral("CLT105"));
    p->setWidth(1000);
    for (int i = 0; i < 3; ++i) {
      TimberCrossLamCodeLayerClass* layer = p->CreateAndAddLayer();
      layer->setName(p->GetNextLayerName(QStringLiteral("Layer")));
      layer->timberData.MaterialName.Assign(QStringLiteral("Lamella"));
      layer->timberData.GradeName.Assign(QStringLiteral("F17"));
      layer->timberData.DepthName.Assign(QStringLiteral("35"));
      layer->timberData.WidthName.Assign(QStringLiteral("100"));
      layer->setLaminateLongways(i != 1);
      layer->FixUp();
    }
    p->RecalculateWith(clpnmt_Gamma);
    return p;
  }

  // A panel member under 5 kN/m; each span record solved with EI(4000), as
  // the span data hands a 4000 panel span to the engine.
  std::unique_ptr<AxisMemberFixture> PanelMember(const std::vector<double>& nodes, int combinations = 1) {
    auto f = std::make_unique<AxisMemberFixture>(&job, nodes, std::vector<MemberSupportTypeSet>(nodes.size(), mst_Pin),
                                                 smt_Timber);
    panel = Panel();
    VeskCompMemberClass& m = *f->member;
    m.compData.MarkDesignMethod = dmt_LimitState;
    m.materialData()->timberData()->setMaterial(panelMaterial);
    m.materialData()->timberData()->setMaterialCode(panel);
    for (int i = 1; i <= m.numberOfMemberSpans(); ++i) {
      m.GetMemberSpan(i)->materialData()->timberData()->setMaterial(panelMaterial);
      m.GetMemberSpan(i)->materialData()->timberData()->setMaterialCode(panel);
    }
    VeskCompCalculationDataClass* data = f->data();
    data->LCCollection()->setMarkDesignMethod(dmt_LimitState);
    for (int i = 1; i <= data->numberOfCommonSpanData(); ++i) {
      SpanMaterialDataClass* r = data->GetSpanMaterialData(i);
      r->spanData.TypeOfTimber = MCL;
      r->basicData.Depth = 105;
      r->basicData.NumberOf = 1;
      r->basicData.YMod = 10000;
      r->basicData.Ixx = PanelEI(4000) / 10000;
    }
    f->AddCase({"U", "5", "0"});
    VeskCompLoadCaseCollectionClass* lc = data->LCCollection();
    for (int c = 1; c <= combinations; ++c) {
      f->SetFactor(c, 1, 1.0);
      lc->GetLoadCombination(c)->LSStrengthCombFactors()->setK1Beam(kPanelK1);
      lc->GetLoadCombination(c)->LSStrengthCombFactors()->setK1Joint(kPanelK1);
    }
    data->UpdateCombinationDataList(lc->numberOfLoadCombinations());
    return f;
  }

  static const VeskCompCheckPointClass* PointAt(const AxisMemberFixture& f, double distance) {
    const VeskCompCalculationDataClass& d = *f.data();
    for (int i = 1; i <= d.numberOfCheckPoints(); ++i)
      if (std::fabs(d.GetCheckPoint(i)->distance() - distance) <= 1e-6) return d.GetCheckPoint(i);
    ADD_FAILURE() << "no check point at " << distance;
    return nullptr;
  }
  static double Ratio(const AxisMemberFixture& f, double distance, ActionTypeSet type, int c = 1) {
    const VeskCompCheckPointClass* p = PointAt(f, distance);
    const InternalActionsClass* a = p ? p->GetIntAct(type) : nullptr;
    return a && a->GetCombinationData(c) ? a->GetCombinationData(c)->checkRatio() : 0;
  }

  TimberMaterialClass* panelMaterial = nullptr;
  TimberCrossLamCodeClass* panel = nullptr;
};

TEST_F(ProductDesignLengthTest, SingleSpanPanelIsLinkedOnceAndCheckedAgainstIt) {
  auto f = PanelMember({0, 4000}, 2);
  f->Analyse();
  const ManufacturedPropertiesRecord library = panel->limitStateData();
  ResolveManufacturedBeams(*f->member, lat_XAxis, nullptr, nullptr, false);
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  // Single curvature: no contraflexure point, every design length is the
  // member's 4000, and one result serves every point and combination.
  VeskCompCalculationDataClass& data = *f->data();
  EXPECT_EQ(data.numberOfCrossLamResults(), 1);
  for (int i = 1; i <= data.numberOfCheckPoints(); ++i)
    for (int c = 1; c <= 2; ++c) {
      const CheckPointCombinationDataClass* pc = data.GetCheckPoint(i)->GetCombinationData(c);
      EXPECT_EQ(pc->combData.DesignLength, 4000);
      ASSERT_TRUE(pc->crossLamResults);
      EXPECT_EQ(pc->crossLamResults, data.GetCheckPoint(1)->GetCombinationData(1)->crossLamResults);
    }
  const TimberCrossLamResultsSaveDataType& R = PointAt(*f, 2000)->GetCombinationData(1)->crossLamResults->resultsData;
  EXPECT_NEAR(R.EI_x, 8.163796310e11, 1e3);
  EXPECT_DOUBLE_EQ(R.DesignLength, 4000);
  // The library's code keeps its own values.
  EXPECT_EQ(panel->limitStateData().MomentMaxPos, library.MomentMaxPos);
  EXPECT_EQ(panel->limitStateData().DirectShear, library.DirectShear);

  DesignCompMemberAxis(*f->member, nullptr, lat_XAxis, nullptr, {});
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_FALSE(data.notFullyChecked.contains(QString::fromLatin1(kCrossLamResultsMissing)));
  // Ma = f'b (EI / E) / (gamma a + t / 2) = 20 x 81 637 963 / (0.868713 x
  // 35 + 17.5) / 10⁶ = 34.0833 kNm; M = wL²/8 = 10 kNm; ratio 10 / (chi
  // 0.8 x 34.0833 x K1 0.8) = 0.458436.
  EXPECT_NEAR(R.MaxAllowMom_pos_x, 34.083309, 1e-5);
  EXPECT_NEAR(Ratio(*f, 2000, at_Moment), 0.4584355, 1e-6);
}

TEST_F(ProductDesignLengthTest, ContinuousPanelIsSolvedAgainWithItsStiffnessAtTheDesignLength) {
  auto f = PanelMember({0, 4000, 8000});
  f->Analyse();
  const double before = f->ValueAt(1500, at_Deflect);
  ResolveManufacturedBeams(*f->member, lat_XAxis, nullptr, nullptr, false);
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  VeskCompCalculationDataClass& data = *f->data();
  // Two equal spans under w: M(x) = w (3Lx/8 - x²/2) changes sign at 3L/4
  // = 3000 and, by symmetry, 5000; both stand on the 500 mm grid of check
  // points, where the moment is 0, so the crossings are those points.
  const CalculationCombinationDataClass* comb = data.GetCombinationData(1);
  ASSERT_EQ(comb->numberOfContFlexPoints(), 2);
  EXPECT_DOUBLE_EQ(comb->GetContraFlexurePoint(1)->distance(), 3000);
  EXPECT_DOUBLE_EQ(comb->GetContraFlexurePoint(2)->distance(), 5000);
  EXPECT_DOUBLE_EQ(PointAt(*f, 1500)->GetCombinationData(1)->combData.DesignLength, 3000);
  EXPECT_DOUBLE_EQ(PointAt(*f, 3500)->GetCombinationData(1)->combData.DesignLength, 2000);
  EXPECT_DOUBLE_EQ(PointAt(*f, 6500)->GetCombinationData(1)->combData.DesignLength, 3000);
  // Three lengths, three results.
  EXPECT_EQ(data.numberOfCrossLamResults(), 3);
  // Each span takes the least stiffness its results give, that of the
  // hogging length 2000: gamma = 1 / (1 + pi² x 245000 / 2000²) = 0.623242,
  // EI = 20000 x (3 572 916.67 + 0.623242 x 42 875 000) = 6.058883e11.
  // Equal spans keep their moments, so the second solution settles it.
  for (int j = 1; j <= 2; ++j) {
    const SpanMaterialDataClass* r = data.GetSpanMaterialData(j);
    EXPECT_NEAR(r->basicData.YMod * r->basicData.Ixx, 6.058883167e11, 1e3);
  }
  // The deflection follows the stiffness: 8.163796e11 / 6.058883e11 =
  // 1.347409 times the first solution's.
  EXPECT_NEAR(f->ValueAt(1500, at_Deflect) / before, PanelEI(4000) / PanelEI(2000), 1e-9);
  EXPECT_NEAR(PanelEI(4000) / PanelEI(2000), 1.347409, 1e-6);
  // The reactions were not added twice: 3wL/8 = 7.5 kN at each end.
  EXPECT_NEAR(f->Reactions()[0], 7.5, 1e-9);
  EXPECT_TRUE(VeskHeadlessMessages().informations().isEmpty());
}

TEST_F(ProductDesignLengthTest, ZorIredCapacityIsWorkedOutPerCodeForItsSpan) {
  // Two simple spans of 3000 (continuity off), each its own ZadUvova code:
  // webs 1.2 and 1.0 mm (k 26.6 and 22), 300 deep with 35 mm flanges, lever
  // 300 - 35 = 265 mm. No moment changes sign, so the design length is the
  // member's 6000; each span's material is worked out over its own 3000:
  // k L lever = 26.6 x 3000 x 265 / 10⁶ = 21.147 kNm and 22 x 3000 x 265 /
  // 10⁶ = 17.490 kNm.
  auto f = std::make_unique<AxisMemberFixture>(&job, std::vector<double>{0, 3000, 6000},
                                               std::vector<MemberSupportTypeSet>{mst_Pin, mst_Pin, mst_Pin},
                                               smt_Timber);
  VeskCompMemberClass& m = *f->member;
  m.compData.ContinuesBeam = false;
  m.compData.ApplyMaterialToAllSpans = false;
  TimberMaterialClass* material = job.AddTimber(QStringLiteral("ZorIred"), MTB);
  const double webs[] = {1.2, 1.0};
  for (int j = 1; j <= 2; ++j) {
    TimberZorIredCodeClass* code = material->CreateAndAddZorIredCode();
    code->setName(QStringLiteral("ZR300-%1").arg(j));
    code->setDepth(300);
    code->setBaseLength(6000);
    code->setFlangeWidth(90);
    code->setFlangeDepthTop(35);
    code->setFlangeDepthBottom(35);
    code->setWebThick(webs[j - 1]);
    code->setApplyCalculated(true);
    m.GetMemberSpan(j)->materialData()->timberData()->setMaterial(material);
    m.GetMemberSpan(j)->materialData()->timberData()->setMaterialCode(code);
    f->data()->GetSpanMaterialData(j)->spanData.TypeOfTimber = MTB;
  }
  f->AddCase({"U", "5", "0"});
  f->SetFactor(1, 1, 1.0);
  f->data()->UpdateCombinationDataList(f->data()->LCCollection()->numberOfLoadCombinations());
  f->Analyse();
  ResolveManufacturedBeams(m, lat_XAxis, nullptr, nullptr, false);
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  const auto capacity = [&](double x) {
    const TimberZorIredResultsClass* r = PointAt(*f, x)->GetCombinationData(1)->zorIredResults;
    return r ? r->momentMax() : -1;
  };
  EXPECT_DOUBLE_EQ(PointAt(*f, 1500)->GetCombinationData(1)->combData.DesignLength, 6000);
  EXPECT_NEAR(capacity(1500), 21.147, 1e-9);
  EXPECT_NEAR(capacity(4500), 17.490, 1e-9);
  EXPECT_EQ(f->data()->numberOfZorIredResults(), 2);
}

TEST_F(ProductDesignLengthTest, DrawingPassKeepsTheCalculationLinks) {
  // The drawing points take links of their own; the results the
  // calculation points hold stay alive (read later by the report).
  auto f = PanelMember({0, 4000});
  f->Analyse();
  ResolveManufacturedBeams(*f->member, lat_XAxis, nullptr, nullptr, false);
  const TimberCrossLamResultsClass* linked = PointAt(*f, 2000)->GetCombinationData(1)->crossLamResults;
  ASSERT_TRUE(linked);
  BuildCalculationCheckPoints(*f->member, lat_XAxis, nullptr, true, false);
  AnalyseMemberAxis(*f->member, lat_XAxis, nullptr, true, nullptr);
  ResolveManufacturedBeams(*f->member, lat_XAxis, nullptr, nullptr, true);
  VeskCompCalculationDataClass& data = *f->data();
  ASSERT_GT(data.numberOfCheckPointsD(), 0);
  EXPECT_TRUE(data.GetCheckPointD(1)->GetCombinationData(1)->crossLamResults);
  EXPECT_EQ(PointAt(*f, 2000)->GetCombinationData(1)->crossLamResults, linked);
  EXPECT_DOUBLE_EQ(linked->resultsData.DesignLength, 4000);
  // A new calculation pass frees the old results and unlinks every point
  // of both lists before it links again.
  ResolveManufacturedBeams(*f->member, lat_XAxis, nullptr, nullptr, false);
  EXPECT_EQ(data.numberOfCrossLamResults(), 1);
  EXPECT_EQ(data.GetCheckPointD(1)->GetCombinationData(1)->crossLamResults, nullptr);
}

TEST_F(ProductDesignLengthTest, PanelBearingAtItsSupports) {
  // Supports of 100 mm long, 1000 wide bearings. End reaction wL/2 = 10
  // kN on 100 x 1000 mm²: 0.1 MPa. AS 1720.1:2010 Cl 3.2.6: phi k1 k4 k6
  // k7 f'p = 0.9 x 0.8 x 1.0 x 1.0 x 1.0 x 10 = 7.2 MPa (k4 1.0 seasoned at
  // 12 %, k6 1.0 without the temperature factor, k7 1.0 at an end): ratio
  // 0.1 / 7.2 = 0.0138889. Working stress: the face grade's permissible
  // bearing stress 4 MPa times k1 k2 k4 k5 k6 k7 = 1.0 (k1 of joints 1.0,
  // k5 1.0 at EMC 15): ratio 0.1 / 4 = 0.025.
  const struct {
    DesignMethodTypeSet method;
    double ratio;
  } rows[] = {{dmt_LimitState, 0.1 / 7.2}, {dmt_PermissibleStress, 0.1 / 4}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.method);
    ClearInputErrors();
    auto f = PanelMember({0, 4000});
    VeskCompMemberClass& m = *f->member;
    for (double x : {0.0, 4000.0}) {
      VeskCompMemberRigidDataClass* rigid = m.CreateAndAddMemberRigidData(true, OnAxis(x));
      rigid->setRigidDataType(mrd_Support);
      rigid->bearingDown()->setToApply(true);
      rigid->bearingDown()->setLength(100);
      rigid->bearingDown()->setWidth(1000);
    }
    f->Analyse();
    CreateRigidPointRecords(m, lat_XAxis);
    ResolveManufacturedBeams(m, lat_XAxis, nullptr, nullptr, false);
    m.compData.MarkDesignMethod = row.method;
    f->data()->LCCollection()->GetLoadCombination(1)->combFactors()->setK1Joint(1.0);
    DesignCompMemberAxis(m, nullptr, lat_XAxis, nullptr, {});
    ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted)) 
        << (VeskHeadlessMessages().errors() + VeskHeadlessMessages().dialogs()).join(QStringLiteral("; ")).toStdString();
    VeskCompCalculationDataClass& data = *f->data();
    EXPECT_FALSE(data.notFullyChecked.contains(QStringLiteral("Bearing checks not run")));
    EXPECT_FALSE(data.notFullyChecked.contains(QString::fromLatin1(kCrossLamBearingNotChecked)));
    EXPECT_NEAR(data.GetCombinationData(1)->bearingRatio(), row.ratio, 1e-9);
  }
}

}  // namespace
