// Every check a printed page names is worked on the page, at the point and
// under the combination that gave its ratio: marks made as a user makes
// them over the default libraries read from disk, saved, opened again by a
// fresh reader, printed to PDF and read back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "CompExampleJob.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "CompJobRoadFixture.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "WorkedChecks.h"

using namespace reports_test;

namespace {

// Two spans of 3000 mm on the default 35 mm steel bearings, 60 kN/m of
// dead load (no self weight entered): 1.35G gives w* = 81 kN/m and, by the
// three-moment equation, 1.25 w* L = 303.75 kN at the interior support
// against 0.375 w* L = 91.1 kN at each end.
//   310UB40.4 grade 300 (tf 10.2, tw 6.1, fy 320), AS 4100 Cl 5.13.3 at an
//   interior support: bbf = 35 + 5 x 10.2 = 86.0 mm, Rby = 1.25 x 86 x 6.1
//   x 320 / 1000 = 209.8 kN; Cl 5.13.4: bb = 86 + d1 283.6 = 369.6 mm, Ns =
//   721.5 kN, le/r = 2.5 x 283.6 / 6.1 = 116.2, alpha_c 0.335, Rbb = 241.6
//   kN; Rb = 209.8 kN and 303.75 / (0.9 x 209.8) = 1.61.
//   200x100x6 RHS C450 (ro 15 from the library): ks = 2 x 15 / 6 - 1 = 4,
//   d5 = 200 - 30 = 170 mm; interior bbf = 5 x 6 + 35 = 65 mm, bb = 65 + 170
//   = 235 mm, v = d5/t = 28.33, alpha_pm = 1/4 + 0.5/28.33 = 0.2676,
//   alpha_p = (0.5/4)(1 + (1 - 0.2676^2)(1 + 4/28.33 - (1 - 0.25 x 0.2676^2
//   / 28.33^2))) = 0.1414, Ns = 2 x 235 x 6 x 450 / 1000 = 1269 kN, Rby =
//   0.1414 x 1269 = 179.4 kN; 303.75 / (0.9 x 179.4) = 1.88.
// The summary names the bearing's ratio; the page works the interior
// support, not the end support's 91.1 kN.
struct BearingCase {
  const char* name;
  const char* series;
  const char* size;
  const char* grade;
  const char* bbf;
  const char* rby;
  const char* ratio;
};

void PrintTo(const BearingCase& c, std::ostream* out) { *out << c.name; }

class FailingBearing : public JobRoadPrintFixture, public ::testing::WithParamInterface<BearingCase> {};

TEST_P(FailingBearing, IsWorkedAtTheSupportThatFails) {
  const BearingCase& s = GetParam();
  AddLoadedSteelMark(QStringLiteral("B1"), QStringLiteral("3000 3000"), QString::fromLatin1(s.series),
                     QString::fromLatin1(s.size), QString::fromLatin1(s.grade), 60);
  ASSERT_TRUE(Reopen());
  const PdfPages pdf = PrintPages({rt_CompCalculation, rt_CompCriticalCalculation});
  const QString text = pdf.texts.join(QString());
  ASSERT_TRUE(Mark(1)->calculated()) << text.toStdString();
  const QString named = QStringLiteral("Support Bearing f/F = ") + QLatin1String(s.ratio) + QStringLiteral(" from DL");
  EXPECT_TRUE(text.contains(QStringLiteral("Fails ") + named)) << text.toStdString();
  // The critical page names it, governing or beside the check that governs.
  EXPECT_TRUE(text.contains(QStringLiteral("Governing check : ") + named) ||
              text.contains(QStringLiteral("Also fails : ") + named))
      << text.toStdString();
  const qsizetype web = text.indexOf(QStringLiteral("Web Buckling Checks"));
  ASSERT_GE(web, 0) << text.toStdString();
  const QString block = text.mid(web, text.indexOf(QStringLiteral("Stress ratio"), web) + 40 - web);
  for (const QString& line : {QStringLiteral("Critical location at 3000mm from the LHE"),
                              QStringLiteral("Total point load at current location = 303.8 kN"),
                              QString::fromLatin1(s.bbf), QString::fromLatin1(s.rby), QStringLiteral("303.8 / "),
                              QStringLiteral("Stress ratio = ") + QLatin1String(s.ratio)})
    EXPECT_TRUE(block.contains(line)) << line.toStdString() << "\n" << block.toStdString();
  EXPECT_FALSE(block.contains(QStringLiteral("91.1 /"))) << block.toStdString();
  VeskCompDetailResultsHold hold(*Mark(1), &settings);
  EXPECT_EQ(worked_checks::UnworkedChecks(pdf, *Mark(1)), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    UniversalBeamAndHollowSection, FailingBearing,
    ::testing::Values(BearingCase{"UB", "Universal Beams", "310UB40.4", "300", "bbf = 86.0 mm", "= 209.8 kN", "1.61"},
                      BearingCase{"RHS", "Rectangular Hollow Sections", "200x100x6RHS", "C450", "bbf = 65.0 mm",
                                  "Rby = 179.4 kN", "1.88"}),
    [](const ::testing::TestParamInfo<BearingCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Every mark's critical page of the committed example job, as it opens,
// seated on supports of each beam's own family and all on timber pads,
// names checks whose working stands on the page where and as named.
using WorkedExampleJob = ExampleJobFixture;

TEST_F(WorkedExampleJob, EveryNamedCheckIsWorkedWhereAndAsNamed) {
  for (ReportTypeSet t : {rt_CompCalculation, rt_CompCriticalCalculation}) AddItem(rt_Comp, t, ReportTypeName(t));
  for (const char* seating : {"as it opens", "seated", "on timber pads"}) {
    SCOPED_TRACE(seating);
    if (seating[0] != 'a') SeatExampleSupports(*job, *comp, seating[0] == 'o');
    TReportRun run = NewRun();
    run.model = job.get();
    ASSERT_TRUE(PrintReportPasses(screen, run, false, table));
    const PdfPages pdf = ReadPdf(PdfPath());
    for (int i = 1; i <= comp->numberOfMembers(); ++i) {
      auto* m = dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i));
      SCOPED_TRACE(m->markName().toStdString());
      VeskCompDetailResultsHold hold(*m, &settings);
      EXPECT_FALSE(worked_checks::NamedChecks(worked_checks::MarkText(pdf, m->markName())).isEmpty());
      EXPECT_EQ(worked_checks::UnworkedChecks(pdf, *m), QStringList());
    }
  }
}

}  // namespace

namespace {

using WorkedJobRoadJob = JobRoadPrintFixture;

// The job road's job of the marks the pages were found wanting on: the two
// spans of UB and RHS whose interior bearings fail, the two cantilevers,
// the joist whose live combination takes a k1 of its own, the column that
// carries a beam's reaction, a steel and a timber beam bent about both axes
// and a timber column bearing on its end grain. Every check a critical page
// or summary names is worked where and as named, and every working line of
// their pages closes with its own numbers.
TEST_F(WorkedJobRoadJob, EveryNamedCheckIsWorkedWhereAndAsNamed) {
  AddLoadedSteelMark(QStringLiteral("B1"), QStringLiteral("3000 3000"), QStringLiteral("Universal Beams"),
                     QStringLiteral("310UB40.4"), QStringLiteral("300"), 60);
  AddLoadedSteelMark(QStringLiteral("B2"), QStringLiteral("3000 3000"), QStringLiteral("Rectangular Hollow Sections"),
                     QStringLiteral("200x100x6RHS"), QStringLiteral("C450"), 60);
  AddCantilever(QStringLiteral("C1"), 10, 6000);
  AddCantilever(QStringLiteral("C2"), 24.2);
  VeskCompMemberClass* j1 = AddTimberMark(QStringLiteral("J1"), QStringLiteral("3600"), QStringLiteral("MGP Pine"),
                                          QStringLiteral("MGP10"), 240, 45);
  concrete_beam_build::AddMemberLoad(*j1, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("0.5"));
  concrete_beam_build::AddMemberLoad(*j1, QStringLiteral("2"), QStringLiteral("U"), QStringLiteral("1.5"));
  j1->LCFactorsCollection()->GetLoadCombinationFactors(2)->lSStrength()->setK1Beam(0.8);
  AddColumnOnBeam(QStringLiteral("K1"));
  // About both axes: 250UB31.4 over 6000, 4 kN/m down and 0.6 across (the
  // member check of Cl 8.4.5.1 governs); 190 x 45 MGP10 over 3000, 1.5 and
  // 0.3 kN/m.
  VeskCompMemberClass* b3 = AddSteelMark(QStringLiteral("B3"), QStringLiteral("6000"), QStringLiteral("250UB31.4"));
  concrete_beam_build::AddMemberLoad(*b3, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("4"));
  VeskCompMemberClass* t1 = AddTimberMark(QStringLiteral("T1"), QStringLiteral("3000"), QStringLiteral("MGP Pine"),
                                          QStringLiteral("MGP10"), 190, 45);
  concrete_beam_build::AddMemberLoad(*t1, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("1.5"));
  for (auto [mark, w] : {std::pair{b3, "0.6"}, std::pair{t1, "0.3"}}) {
    VeskCompMemberLoadClass* across = mark->memberLoadsY()->CreateAndAddMemberLoad();
    across->setLoadCase(QStringLiteral("A"));
    across->setLoadType(QStringLiteral("U"));
    across->setMagnitude(QLatin1String(w));
  }
  // 90 x 45 MGP10 over 2700 under 6 kN of G and of Q: its foot bears on the
  // end grain.
  VeskCompMemberClass* c3 = AddTimberMark(QStringLiteral("C3"), QStringLiteral("2700"), QStringLiteral("MGP Pine"),
                                          QStringLiteral("MGP10"), 90, 45);
  c3->setIsColumn(true);
  concrete_beam_build::AddMemberLoad(*c3, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("6"), QStringLiteral("0"));
  concrete_beam_build::AddMemberLoad(*c3, QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("6"), QStringLiteral("0"));
  ASSERT_TRUE(Reopen());
  const PdfPages pdf = PrintPages({rt_CompCalculation, rt_CompCriticalCalculation, rt_CompAllCalculation});
  for (int i = 1; i <= Comp().numberOfMembers(); ++i) {
    VeskCompMemberClass* m = Mark(i);
    SCOPED_TRACE(m->markName().toStdString());
    ASSERT_TRUE(m->calculated());
    VeskCompDetailResultsHold hold(*m, &settings);
    EXPECT_FALSE(worked_checks::NamedChecks(worked_checks::MarkText(pdf, m->markName())).isEmpty());
    EXPECT_EQ(worked_checks::UnworkedChecks(pdf, *m), QStringList());
  }
  // The walk met the blocks it is to cover.
  const QString text = pdf.texts.join(QString());
  for (const char* block : {"Bi-axial bending results", "BiAxial action details", "Check bearing (load applied Parallel to Grain)"})
    EXPECT_TRUE(text.contains(QLatin1String(block))) << block;
  for (const char* mark : {"B3", "T1"}) {
    bool named = false;
    for (const worked_checks::NamedCheck& n : worked_checks::NamedChecks(worked_checks::MarkText(pdf, QLatin1String(mark))))
      named = named || n.kind == QStringLiteral("BiAxial");
    EXPECT_TRUE(named) << mark << " names no biaxial check";
  }
}

// The walk's reading of lines: a line that closes passes, one whose printed
// numbers give another result is named, and words, powers and lone numbers
// are not read.
TEST(WorkedLines, ALineThatDoesNotCloseIsNamed) {
  using worked_checks::closing_lines::Unclosed;
  EXPECT_EQ(Unclosed(QStringLiteral("Now, 0.57 * 0.2411 * 0.90 * 18.00 * 4050/1000 => 9.02 kN\n"
                                    "M*/(phi Ms) = 1.57/182.2 = 0.01\nbb = bbf + d1/2 = 56.5 + 117.2 = 173.7 mm\n"
                                    "delta / Delta :(8.1/12.5) = 0.65\nBC: 1 [x] -6.00 x 1.35 = -8.10\n"
                                    "dp/tw*sqrt(fy/250) = 43.47 <= 82\nS1 = (4320/190)0.5 = 12.58\nratio of 0.25 => 0.96")),
            QStringList());
  for (const char* line : {"Now, 0.57 * 0.24 * 0.90 * 18.00 * 4050/1000 => 9.02 kN", "delta / Delta :(8.1/12) = 0.65",
                           "Width (22 x 2) = 45 mm", "Mry = 67.0 x (1 - 5.54/1593.5) = 0.00 kN.m",
                           "(fbx/Fbx) + (fby/Fby) = 1.7 + 0.8 = 2.52"})
    EXPECT_EQ(Unclosed(QLatin1String(line)).size(), 1) << line;
}

}  // namespace
