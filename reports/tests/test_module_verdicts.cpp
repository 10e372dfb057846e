// Every module's verdict walks through the one rule: the headline each
// prints for a design that was adopted, left checks out, failed or was not
// designed is the rule's, and the status its marks keep is the rule's too.
#include <gtest/gtest.h>

#include <cmath>

#include "../../beamcolumn/tests/support/CompTestJob.h"
#include "../../footing/tests/FootingTestSoil.h"
#include "BracingReportDrawers.h"
#include "CompCheckVerdict.h"
#include "ConnectReportDrawers.h"
#include "DidudiSlabDesign.h"
#include "DodeDizuAdditionalLoad.h"
#include "DodeDizuLoadCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuSoilStrataData.h"
#include "VeskDesignVerdict.h"
#include "ZudoVevezoMember.h"

namespace {

QString Headline(const QString& line) { return line.left(line.indexOf(QStringLiteral(" : "))); }

// A joint of one decisive row: its value, or not a number for a check not
// made; not calculated reads nothing.
TEST(ModuleVerdicts, AJointsHeadlineIsTheRules) {
  const struct {
    double value;
    VeskVerdict verdict;
  } cases[] = {{0.9, VeskVerdict::Adopt},
               {std::nan(""), VeskVerdict::NotFullyChecked},
               {1.2, VeskVerdict::NotAdequate}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ConnectReportMember m;
    m.mark = QStringLiteral("K1");
    ConnectReportJoint j;
    j.name = QStringLiteral("J1");
    j.calculated = true;
    j.maximumRatio = std::isfinite(c.value) ? c.value : 0;
    j.checks.append(ConnectReportRow{QStringLiteral("Bolt shear"), {ConnectReportCell{crt_WebTension, c.value}}});
    const QList<ConnectNoteLine> lines = ConnectJointNoteLines(m, j);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(Headline(lines[0].text), VerdictHeadline(c.verdict));
  }
}

// A floor's forces box closes with the rule's verdict.
TEST(ModuleVerdicts, AFloorsHeadlineIsTheRules) {
  const struct {
    bool calculated;
    double spacing;
    VeskVerdict verdict;
  } cases[] = {{true, 6000, VeskVerdict::NotFullyChecked},
               {true, 15000, VeskVerdict::NotAdequate},
               {false, std::nan(""), VeskVerdict::NotDesigned}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spacing);
    BracingFloorView f;
    f.name = QStringLiteral("Ground");
    f.calculated = c.calculated;
    f.forceRequiredNS = f.forceRequiredEW = c.calculated ? -1.0 : std::nan("");
    f.spacingNS = f.spacingEW = c.spacing;
    EXPECT_EQ(Headline(BracingForcesLines(f).last().text), VerdictHeadline(c.verdict));
  }
}

// A beam/column mark, a footing and a slab keep the status the rule gives
// what their design made, and their pages read it back.
TEST(ModuleVerdicts, AMarksStatusIsTheRules) {
  // Concrete beams: their shear is not checked.
  comp_test_job::CompTestJob job(1);
  VeskCompMemberClass* b1 = job.Beam(1);
  ASSERT_TRUE(b1->calculated());
  EXPECT_EQ(CompMemberVerdict(*b1, true), VeskVerdict::NotFullyChecked);
  EXPECT_EQ(MemberVerdict(*b1, true), VeskVerdict::NotFullyChecked);
  EXPECT_EQ(CompMemberVerdict(*b1, false), VeskVerdict::NotAdequate);

  // A slab: its end supports' shear is not checked. The default mark's
  // incremental deflection passes a limit of span / 300 (the slab design's
  // hand values).
  ZudoVevezoMemberClass slab(nullptr);
  slab.setDLIncremental(300);
  DesignSlab(slab);
  EXPECT_EQ(MemberVerdict(slab, true), VeskVerdict::NotFullyChecked);
  slab.setLiveLoad(30);
  slab.setSpanLength(6000);
  DesignSlab(slab);
  EXPECT_EQ(MemberVerdict(slab, true), VeskVerdict::NotAdequate);

  // A footing under 200 kN on a 1500 square at 150 kPa passes (ratio
  // 0.95); under 400 kN it fails its bearing.
  RegisterFootingClasses();
  DodeDizuModelClass foot(nullptr);
  foot.soilStrataData()->CreateDefaultData();
  for (const auto& [force, verdict] : {std::pair{200.0, VeskVerdict::Adopt}, std::pair{400.0, VeskVerdict::NotAdequate}}) {
    SCOPED_TRACE(force);
    auto* f = static_cast<DodeDizuMemberClass*>(foot.CreateAndAddMember(false));
    f->setFootSoil(footing_test::TestSoil(*foot.soilStrataData(), 150, 20, 30));
    f->setFootingType(est_Square);
    f->setFoundingDepth(600);
    f->setFootingDepth(600);
    f->setMinBredth(1500);
    DodeDizuAdditionalLoadClass* load = f->CreateAndAddLoadCollection()->CreateAndAddAdditionalLoad();
    load->setForce(force);
    load->setUseGravityForce(true);
    VeskSystemDataClass settings(nullptr);
    f->Calculate(true, true, false, &settings, nullptr);
    ASSERT_TRUE(f->calculated());
    EXPECT_EQ(MemberVerdict(*f, true), verdict);
    EXPECT_EQ(DecideVerdict(true, !f->FailedChecks().isEmpty(), {}), verdict);
  }
}

}  // namespace
