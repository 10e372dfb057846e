// The check writers the calculation pages hand each section to, on the
// designed members of the beam/column report-text tests: a manufactured
// span goes to its product's writer in one call, and a steel section gets
// the other load axis's matching point.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../../beamcolumn/tests/report/ReportTestSupport.h"
#include "../../../beamcolumn/tests/reporttext/manufactured/ManufacturedReportJoistSupport.h"
#include "../../../beamcolumn/tests/reporttext/steel/SteelReportBeamSupport.h"
#include "../../../beamcolumn/tests/reporttext/timber/TimberReportBeamSupport.h"
#include "CompCalculationPages.h"
#include "InternalActions.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "SteelRouteSupport.h"
#include "VeskCompCheckPoint.h"

namespace {

class CompCheckWritersTest : public report_test::ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    beamcolumn_test::RegisterAll();
  }
  void TearDown() override {
    ClearInputErrors();
    ReportTest::TearDown();
  }
  bool Has(const QString& text) const {
    const auto lines = Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text.contains(text); });
  }
  std::string All() const {
    QStringList out;
    for (const auto& l : Lines()) out << l.text;
    return out.join(QStringLiteral(" | ")).toStdString();
  }
  void Write(SpanMaterialTypeSet material, const VeskCompMemberClass& member, ActionTypeSet kind,
             const VeskCompCheckPointClass& point, const TCompCheckCall& call) {
    TReportCursor scratch(canvas);
    settings.systemData.ShowDesignMethod = false;
    CompCheckWriter(material)(rc, scratch, member, 1, kind, point, point, lat_XAxis, settings, call);
  }

  beamcolumn_test::TestCompJobClass job;
};

// The timber writer hands an I-joist or a panel its whole product block
// (the joist's capacities: 0.8 x 0.8 x 1.0 x 20 kNm; the panel's design
// length 4000); the floor checks follow when the page flags the dynamic kind.
TEST_F(CompCheckWritersTest, TimberWriterGivesAProductSpanItsOwnBlock) {
  struct Row {
    TimberType kind;
    const char* line;
  };
  for (const Row& r : {Row{MIB, "Max moment allowable = 0.80 x 0.80 x 1.00 x 20"},
                       Row{MCL, "Moment Design Length = 4000 mm"}}) {
    SCOPED_TRACE(r.kind);
    manufactured_report_joist::ManufacturedReportJoist joist(job, {0, 4000}, r.kind);
    joist.Design(settings);
    VeskCompNaturalFrequencyFactorsClass* nf = joist.member->naturalFrequencyFactors();
    ASSERT_TRUE(nf);
    nf->setCheckStaticPointLoad(true);
    device.engine.texts.clear();
    TCompCheckCall call;
    call.kinds[at_Dynamic] = true;
    Write(smt_Timber, *joist.member, at_Section, *joist.At(2000), call);
    EXPECT_TRUE(Has(QStringLiteral("Modifiers"))) << All();
    EXPECT_TRUE(Has(QString::fromUtf8(r.line))) << All();
    EXPECT_TRUE(Has(QStringLiteral("Static point load check"))) << All();
    // A sawn-timber writer would have printed its factor list instead.
    EXPECT_FALSE(Has(QStringLiteral("Design k = "))) << All();
  }
}

// A timber floor that checks its dynamics always hands its product writer
// the dynamic kind; one that does not, only when the combination has it.
TEST_F(CompCheckWritersTest, TimberFloorsFlagTheDynamicKind) {
  manufactured_report_joist::ManufacturedReportJoist joist(job, {0, 4000}, MIB);
  joist.Design(settings);
  VeskCompNaturalFrequencyFactorsClass* nf = joist.member->naturalFrequencyFactors();
  ASSERT_TRUE(nf);
  EXPECT_FALSE(CompPageActionKinds(*joist.member, lat_XAxis, 0, 1)[at_Dynamic]);
  nf->setCheckNaturalFrequency(true);
  const ActionKindFlags flags = CompPageActionKinds(*joist.member, lat_XAxis, 0, 1);
  EXPECT_TRUE(flags[at_Dynamic]);
  EXPECT_TRUE(flags[at_Moment]);  // w L^2 / 8 = 10 kNm
}

// Biaxial bending needs the other axis's matching point: with it the
// checks print, worked on the pair (M*x 20 kNm over 0.9 x 202.6 kNm), without
// it the section has no working.
TEST_F(CompCheckWritersTest, SteelWriterHandsOnTheOtherAxisPoint) {
  steel_report_beam::SteelReportBeam beam(job);
  ASSERT_TRUE(beam.Design(settings));
  VeskCompCheckPointClass* p = beam.At(2000);
  ASSERT_TRUE(p);
  SetSteelRatio(*p, at_BiAxial, 1, 0.11);
  Write(smt_Steel, *beam.member, at_BiAxial, *p, TCompCheckCall{});
  EXPECT_FALSE(Has(QStringLiteral("Check Bi-axial bending"))) << All();
  device.engine.texts.clear();
  Write(smt_Steel, *beam.member, at_BiAxial, *p, TCompCheckCall{p, 1, 0, {}});
  EXPECT_TRUE(Has(QStringLiteral("Check Bi-axial bending"))) << All();
  EXPECT_TRUE(Has(QStringLiteral("= 20.0/(0.9 x 202.6) + 0.00/(0.9 x 44.5) = 0.11 + 0.00 = 0.11"))) << All();
  EXPECT_TRUE(Has(QStringLiteral("Stress ratio = 0.11 < 1.00  OK"))) << All();
}

// The page gives the timber dispatcher its deflection working, which
// follows the F17 beam's midspan deflection summary (5 x 4 x 3600^4 /
// (384 E I) = 12 mm): the beam's limits live only in its design call, so
// the working finds the combination unchecked and says so.
TEST_F(CompCheckWritersTest, TimberWriterHasTheDeflectionWorking) {
  timber_report_beam::TimberReportBeam beam(job);
  beam.Design(settings);
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  VeskCompCheckPointClass* p = beam.At(1800);
  ASSERT_TRUE(p);
  Write(smt_Timber, *beam.member, at_Deflect, *p, TCompCheckCall{});
  EXPECT_TRUE(Has(QStringLiteral("Total  = 12 mm"))) << All();
  EXPECT_TRUE(Has(QStringLiteral("Deflections not checked for this combination case")) ||
              Has(QStringLiteral("Deflection limit = ")))
      << All();
}

}  // namespace
