// Concrete marks made on the job road over the default libraries read from
// disk, saved, opened by a new process of the test program and printed to
// PDF, the pages read back: a member whose AS 3600 strength checks were not
// made reads NOT FULLY CHECKED as its headline, never ADOPT, a ratio never
// worked reads "not checked", and a beam deflects as its cracked section
// (Cl 8.5.3), not as the gross section of the elastic analysis.
//
// The section: 600 deep x 300 wide "Precast" N32 (Ec 30 100 MPa), 4N20
// D500N (4 x 314 = 1256 mm2, the library's nominal areas) 60 from each
// face; its self weight 0.18 m2 x 2400 x 9.81 / 1000 = 4.238 kN/m. n =
// 200 000 / 30 100 = 6.6445: 150 x^2 + 15 437 x - 4 932 306 = 0 puts the
// cracked section's neutral axis 137.04 mm below the top, Icr = 1654.6e6
// mm4, Ig = 5400e6, Mcr = 0.6 sqrt(32) x 18.0e6 = 61.09 kNm, p = 0.0078 >=
// 0.005 (Ief.max = Ig), kcs = 2 - 1.2 x 1256 / 1256 = 0.8.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "../../../beamcolumn/tests/support/FreeEndWorking.h"
#include "CompJobRoadFixture.h"
#include "WorkedChecks.h"

using namespace reports_test;

namespace comp_verdict_road {


const QString kPageNumber = QStringLiteral("(-?\\d+(?:\\.\\d+)?)");

QString PageCapture(const QString& text, const QString& pattern, int group = 1) {
  const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
  return m.hasMatch() ? m.captured(group) : QString();
}

}  // namespace comp_verdict_road

namespace {

using namespace comp_verdict_road;

class CompConcreteVerdictRoad : public JobRoadPrintFixture {
 protected:
  // A concrete mark of the section on pins, with its self weight (a
  // column's along its axis).
  VeskCompMemberClass* AddConcreteMark(const QString& mark, const QString& spans, bool column = false) {
    if (!libraries) {
      comp_test_job::AddExampleConcreteSection(*made->materialLibraries());
      made->SaveJobLibraries(nullptr);
      libraries = true;
    }
    VeskCompMemberClass* m = AddSteelMark(mark, spans, QStringLiteral("250UB31.4"));
    concrete_beam_build::ChoosePrecastSection(*m);
    concrete_beam_build::ReinforceConcreteSection(*m->materialData(), QStringLiteral("Reinforcing Bars"),
                                                  QStringLiteral("D500N"));
    m->setIsColumn(column);
    m->CreateDefaultLoad();
    return m;
  }
  VeskCompMemberClass* AddConcreteBeam(const QString& mark, const QString& span, const char* g, const char* q) {
    VeskCompMemberClass* b = AddConcreteMark(mark, span);
    concrete_beam_build::AddMemberLoad(*b, QStringLiteral("A"), QStringLiteral("U"), QLatin1String(g));
    concrete_beam_build::AddMemberLoad(*b, QStringLiteral("2"), QStringLiteral("U"), QLatin1String(q));
    return b;
  }
  bool libraries = false;
};

// CB1: 6000 on pins under G 20 + Q 10 kN/m. Its shear is not checked (phi
// Vuc = 83.1 kN against V* 108.5 kN at d would need ligatures): NOT FULLY
// CHECKED, naming the checks not made, on every page; its contents entry
// says the same.
// Deflection under G (24.238 kN/m): Ms* = 24.238 x 6^2 / 8 = 109.07 kNm,
// Ief = 1654.6 + 3745.4 (61.09 / 109.07)^3 = 2312.8e6 mm4; immediate 5 wL^4 /
// (384 Ec Ief) = 5.875 mm, long term 5.875 (1 + 0.8) = 10.58 mm (the gross
// section gave 2.52). Under the live-load rule DL+BC2 is the short-term
// part: G + Q (34.238) at Ief 1888.1e6 gives 10.17 mm, less 5.875 under G
// alone at its own Ief: 4.29 mm (the gross section gave 1.04).
TEST_F(CompConcreteVerdictRoad, TheConcreteBeamIsNotFullyCheckedAndDeflectsAsItsCrackedSection) {
  if (!InNewProcess()) AddConcreteBeam(QStringLiteral("CB1"), QStringLiteral("6000"), "20", "10");
  QMap<QString, QString> told;
  const PdfPages pdf = PagesInNewProcess({rt_CompCalculation, rt_CompAllCalculation, rt_ReportContents}, &told);
  if (InNewProcess()) return;
  ASSERT_EQ(told.value(QStringLiteral("designed CB1")), QStringLiteral("1"));
  const QString all = pdf.texts.join(QString());
  EXPECT_TRUE(all.contains(QStringLiteral("NOT FULLY CHECKED : 600x300 N32 Precast for CB1"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("Concrete shear, axial, biaxial and span-end checks not run")));
  EXPECT_FALSE(all.contains(QStringLiteral("ADOPT"))) << all.toStdString();
  EXPECT_TRUE(free_end_working::Flat(all).contains(QStringLiteral("CB1-notfullychecked")));

  const QString dl = worked_checks::CombinationPages(pdf, QStringLiteral("CB1"), QStringLiteral("DL"));
  const QString ms = PageCapture(dl, QStringLiteral("Ms\\* at mid-span = ") + kPageNumber + QStringLiteral(" kN.m"));
  EXPECT_NEAR(ms.toDouble(), 109.07, 0.02) << dl.toStdString();
  const QString ief = PageCapture(dl, QStringLiteral("\\(Mcr/Ms\\*\\) ?3 ?= ") + kPageNumber);
  EXPECT_NEAR(ief.toDouble(), 2312.8, 0.2) << dl.toStdString();
  const QString longTerm = PageCapture(dl, QStringLiteral("Long term deflection = ") + kPageNumber + QStringLiteral(" \\+ ") + kPageNumber +
                                           QStringLiteral(" x ") + kPageNumber + QStringLiteral(" \\(sustained\\) = ") + kPageNumber,
                                   4);
  // Within 2 % of the hand figure.
  EXPECT_NEAR(longTerm.toDouble(), 10.58, 0.02 * 10.58) << dl.toStdString();
  EXPECT_TRUE(dl.contains(QStringLiteral("kcs = 2 - 1.2 Asc/Ast = 2 - 1.2 x 1256/1256 = 0.80"))) << dl.toStdString();
  // The check takes that deflection: 10.58 / 15 = 0.70.
  EXPECT_TRUE(dl.contains(QRegularExpression(QStringLiteral("\\(10\\.5\\d*/15\\) = 0\\.70")))) << dl.toStdString();

  const QString live = worked_checks::CombinationPages(pdf, QStringLiteral("CB1"), QStringLiteral("DL+BC2"));
  const QString shortTerm = PageCapture(live, QStringLiteral("Short term deflection = [^\\n]*= ") + kPageNumber + QStringLiteral(" mm"));
  EXPECT_NEAR(shortTerm.toDouble(), 4.29, 0.02) << live.toStdString();
  // The design summary shows what the checks took.
  const QString flat = free_end_working::Flat(all);
  EXPECT_TRUE(flat.contains(QStringLiteral("Deflect.(mm)10.574.29*"))) << flat.toStdString();
}

// The same section as a 3000 column under 8000 kN of G: N* = 1.35 (8000 +
// 4.238 x 3) = 10 817.2 kN. Its axial, slenderness and moment checks are
// not made, but the squash load bounds every one of them (AS 3600-2018 Cl
// 10.6.2.2): alpha1 = 1.0 - 0.003 x 32 = 0.904, held at 0.85; Ac = 180 000
// - 8 x 314 = 177 488 mm2; phi Nuo = 0.6 (0.85 x 32 x 177 488 + 500 x 2512)
// = 3650.2 kN; 10 817.2 / 3650.2 = 2.96: NOT ADEQUATE, the ratio in its
// f/F max. C2, under 2000 kN (N* = 2717.2 kN, 0.74 of the bound), proves
// nothing and stays NOT FULLY CHECKED, its f/F max not checked, never 0.00.
TEST_F(CompConcreteVerdictRoad, AConcreteColumnAboveItsSquashLoadFailsAndOneBelowIsNotFullyChecked) {
  if (!InNewProcess()) {
    for (const auto& [mark, load] : {std::pair{"C1", "8000"}, std::pair{"C2", "2000"}}) {
      VeskCompMemberClass* c = AddConcreteMark(QLatin1String(mark), QStringLiteral("3000"), true);
      concrete_beam_build::AddMemberLoad(*c, QStringLiteral("A"), QStringLiteral("A"), QLatin1String(load),
                                         QStringLiteral("0"));
    }
  }
  QMap<QString, QString> told;
  const PdfPages pdf = PagesInNewProcess({rt_CompCalculation, rt_CompAllCalculation}, &told);
  if (InNewProcess()) return;
  ASSERT_EQ(told.value(QStringLiteral("designed C1")), QStringLiteral("1"));
  ASSERT_EQ(told.value(QStringLiteral("designed C2")), QStringLiteral("1"));
  const QString all = pdf.texts.join(QString());
  EXPECT_TRUE(all.contains(QStringLiteral("NOT ADEQUATE : 600x300 N32 Precast for C1"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("NOT FULLY CHECKED : 600x300 N32 Precast for C2"))) << all.toStdString();
  EXPECT_FALSE(all.contains(QStringLiteral("ADOPT"))) << all.toStdString();
  const QString c1 = worked_checks::CombinationPages(pdf, QStringLiteral("C1"), QStringLiteral("DL"));
  const QString c2 = worked_checks::CombinationPages(pdf, QStringLiteral("C2"), QStringLiteral("DL"));
  EXPECT_TRUE(c1.contains(QStringLiteral("= 1.0 - 0.003 x 32 (0.72 .. 0.85) = 0.850"))) << c1.toStdString();
  EXPECT_TRUE(c1.contains(QStringLiteral("= 180000 - 2512 = 177488 mm"))) << c1.toStdString();
  EXPECT_TRUE(c1.contains(QStringLiteral("= 0.6 x (0.850 x 32 x 177488 + 500 x 2512) = 3650.2 kN"))) << c1.toStdString();
  EXPECT_TRUE(c1.contains(QStringLiteral("= 10817.2/3650.2 = 2.96"))) << c1.toStdString();
  EXPECT_FALSE(c2.contains(QStringLiteral("3650.2"))) << c2.toStdString();
  EXPECT_TRUE(c2.contains(QStringLiteral("Axial check not made for concrete spans"))) << c2.toStdString();
  const QString flat = free_end_working::Flat(all);
  EXPECT_TRUE(flat.contains(QStringLiteral("-10817.2"))) << flat.toStdString();
  EXPECT_TRUE(flat.contains(QStringLiteral("f/Fmax2.96"))) << flat.toStdString();
  EXPECT_TRUE(flat.contains(QStringLiteral("f/Fmaxnotchecked"))) << flat.toStdString();
  EXPECT_FALSE(flat.contains(QStringLiteral("f/Fmax0.00"))) << flat.toStdString();
}

// CB2: 8000 on pins under G 18 + Q 1 kN/m. Under G (22.238 kN/m): Ms* =
// 177.90 kNm, Ief = 1654.6 + 3745.4 (61.09 / 177.90)^3 = 1806.2e6 mm4,
// immediate 21.81 mm, long term 1.8 x 21.81 = 39.27 mm against the 20 mm
// limit: 1.96 (the gross section gave 7.3 mm, 0.36): NOT ADEQUATE.
TEST_F(CompConcreteVerdictRoad, ALongConcreteBeamFailsTheDeflectionOfItsCrackedSection) {
  if (!InNewProcess()) AddConcreteBeam(QStringLiteral("CB2"), QStringLiteral("8000"), "18", "1");
  QMap<QString, QString> told;
  const PdfPages pdf = PagesInNewProcess({rt_CompCalculation, rt_CompAllCalculation}, &told);
  if (InNewProcess()) return;
  ASSERT_EQ(told.value(QStringLiteral("designed CB2")), QStringLiteral("1"));
  const QString dl = worked_checks::CombinationPages(pdf, QStringLiteral("CB2"), QStringLiteral("DL"));
  const QString longTerm =
      PageCapture(dl, QStringLiteral("Long term deflection = [^\\n]*\\(sustained\\) = ") + kPageNumber + QStringLiteral(" mm"));
  EXPECT_NEAR(longTerm.toDouble(), 39.27, 0.02 * 39.27) << dl.toStdString();
  EXPECT_TRUE(dl.contains(QStringLiteral("Ratio = 1.96 > 1.00"))) << dl.toStdString();
  const QString all = pdf.texts.join(QString());
  EXPECT_TRUE(all.contains(QStringLiteral("NOT ADEQUATE : 600x300 N32 Precast for CB2"))) << all.toStdString();
  EXPECT_FALSE(all.contains(QStringLiteral("ADOPT"))) << all.toStdString();
}

}  // namespace
