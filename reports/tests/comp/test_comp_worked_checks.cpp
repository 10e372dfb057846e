// Every check a printed page names is worked on the page, at the point and
// under the combination that gave its ratio: marks made as a user makes
// them over the default libraries read from disk, saved, opened again by a
// fresh reader, printed to PDF and read back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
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
// carries a beam's reaction, a steel and a timber beam bent about both axes,
// timber columns bearing on their end grain (one a 190 x 45 post 600 high
// under 20 kN, whose Y-Y page failed it on 45 x 45 mm), a timber column
// with eccentric axial loads, a steel beam with a point load between its
// quarter-point restraints, a concrete beam and a beam taken from a frame
// whose node settles under DEAD with a creep factor of 2. Saved and printed
// by a new process, both axes' pages; opened again here for the points the
// engine found. Every check a critical page or summary names is worked
// where and as named, every working line of the pages closes with its own
// numbers, none gives 0.00 beside its actions and a deflection the diagram
// names is worked.
TEST_F(WorkedJobRoadJob, EveryNamedCheckIsWorkedWhereAndAsNamed) {
  if (!InNewProcess()) {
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
    // Timber columns on their end grain: 90 x 45 MGP10 over 2700 under 6 kN
    // of G and of Q, and the 190 x 45 post.
    for (auto [mark, depth, height, G, Q] : {std::tuple{"C3", 90, "2700", "6", "6"}, std::tuple{"P1", 190, "600", "20", ""}}) {
      VeskCompMemberClass* c = AddTimberMark(QLatin1String(mark), QLatin1String(height), QStringLiteral("MGP Pine"),
                                             QStringLiteral("MGP10"), depth, 45);
      c->setIsColumn(true);
      concrete_beam_build::AddMemberLoad(*c, QStringLiteral("A"), QStringLiteral("A"), QLatin1String(G), QStringLiteral("0"));
      if (*Q) concrete_beam_build::AddMemberLoad(*c, QStringLiteral("2"), QStringLiteral("A"), QLatin1String(Q), QStringLiteral("0"));
    }
    // 140 x 45 MGP10 2700 high, 8 kN of G and 5 kN of Q at 50 mm.
    VeskCompMemberClass* e1 = AddTimberMark(QStringLiteral("E1"), QStringLiteral("2700"), QStringLiteral("MGP Pine"),
                                            QStringLiteral("MGP10"), 140, 45);
    e1->setIsColumn(true);
    concrete_beam_build::AddMemberLoad(*e1, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("8@50"), QStringLiteral("0"));
    concrete_beam_build::AddMemberLoad(*e1, QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("5@50"), QStringLiteral("0"));
    // 310UB40.4 over 6000 held at its quarter points, 8 kN of G and 6 of Q
    // at 2400.
    VeskCompMemberClass* s1 = AddSteelMark(QStringLiteral("S1"), QStringLiteral("6000"), QStringLiteral("310UB40.4"));
    concrete_beam_build::AddMemberLoad(*s1, QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("8"), QStringLiteral("2400"));
    concrete_beam_build::AddMemberLoad(*s1, QStringLiteral("2"), QStringLiteral("P"), QStringLiteral("6"), QStringLiteral("2400"));
    RestrainAt(*s1, {0, 1500, 3000, 4500, 6000});
    // The job's 600 x 300 N32 precast beam over 6000, 4N20 of the library's
    // bars each face, 20 kN/m of G.
    comp_test_job::AddExampleConcreteSection(*made->materialLibraries());
    made->SaveJobLibraries(nullptr);
    VeskCompMemberClass* rc1 = AddSteelMark(QStringLiteral("RC1"), QStringLiteral("6000"), QStringLiteral("250UB31.4"));
    concrete_beam_build::ChoosePrecastSection(*rc1);
    concrete_beam_build::ReinforceConcreteSection(*rc1->materialData(), QStringLiteral("Reinforcing Bars"),
                                                  QStringLiteral("D500N"));
    concrete_beam_build::AddMemberLoad(*rc1, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("20"));
    ASSERT_TRUE(AddFrameBeam(QStringLiteral("F1"), QStringLiteral("FB1"), -2.0, 2));
  }
  const PdfPages pdf = PagesInNewProcess({rt_CompCalculation, rt_CompCriticalCalculation, rt_CompAllCalculation});
  if (InNewProcess()) return;
  // The saved job opened here, calculated as printing does, for the points
  // its checks name.
  ASSERT_TRUE(OpenSaved());
  PrintPages({rt_CompCalculation, rt_CompCriticalCalculation, rt_CompAllCalculation});
  int walked = 0;
  for (int i = 1; i <= Comp().numberOfMembers(); ++i) {
    VeskCompMemberClass* m = Mark(i);
    // A frame mark is printed through the beams designed from it.
    if (m->memberType() == mt_CompFrame) continue;
    SCOPED_TRACE(m->markName().toStdString());
    ASSERT_TRUE(m->calculated());
    VeskCompDetailResultsHold hold(*m, &settings);
    EXPECT_FALSE(worked_checks::NamedChecks(worked_checks::MarkText(pdf, worked_checks::PrintedMark(*m))).isEmpty());
    EXPECT_EQ(worked_checks::UnworkedChecks(pdf, *m), QStringList());
    ++walked;
  }
  EXPECT_EQ(walked, 15);
  // The walk met the blocks it is to cover, on both axes' pages.
  const QString text = pdf.texts.join(QString());
  for (const char* block : {"Bi-axial bending results", "BiAxial action details", "Check bearing (load applied Parallel to Grain)",
                            "Combined action details", "Segment Qtr Pt Moments", "Nodes :", "DL+BC2 about the Y-Y Axis"})
    EXPECT_TRUE(text.contains(QLatin1String(block))) << block;
  for (const char* mark : {"B3", "T1"}) {
    bool named = false;
    for (const worked_checks::NamedCheck& n : worked_checks::NamedChecks(worked_checks::MarkText(pdf, QLatin1String(mark))))
      named = named || n.kind == QStringLiteral("BiAxial");
    EXPECT_TRUE(named) << mark << " names no biaxial check";
  }
  // The post is adopted on its end grain about either axis; the beam with a
  // point load takes the segment's largest moment, 18.6 x 2.4 x 3.6 / 6 =
  // 26.8 kNm under the load, not the samples' 25.1: alpha_m = 1.7 x 26.78 /
  // (20.93^2 + 25.11^2 + 25.11^2)^0.5 = 1.10 (AS 4100 Eq 5.6.1.1(2)).
  EXPECT_TRUE(worked_checks::MarkText(pdf, QStringLiteral("P1")).contains(QStringLiteral("ADOPT : 190x45 MGP10 MGP Pine for P1")));
  const QString s1 = worked_checks::MarkText(pdf, QStringLiteral("S1"));
  EXPECT_TRUE(s1.contains(QStringLiteral("[16.7 | 20.9 | 25.1 | 25.1 | 22.3] & Max = 26.8 kN.m"))) << s1.toStdString();
  EXPECT_TRUE(s1.contains(QStringLiteral("moment modification factor \u03B1 m = 1.10"))) << s1.toStdString();
  // The joist's live combination 1.2 x 0.5 + 1.5 x 1.5 = 2.85 kN/m takes the
  // temporary share r = 2.25 / 2.85 = 0.79 (AS 1720.1 Appendix E2), not 1.
  const QString j1 = worked_checks::MarkText(pdf, QStringLiteral("J1"));
  EXPECT_TRUE(j1.contains(QStringLiteral("(Temporary Load) / (Total Load) : r = 0.79"))) << j1.toStdString();
}

// The decking maker's two-span 200 mm slab of 3000 mm spans, 1 kPa added
// dead load and 5 kPa live load, saved and printed by a new process: every
// line of its page that works numbers closes with them, none gives 0.00
// beside its working.
using WorkedSlabRoad = SlabJobRoadPrintFixture;

TEST_F(WorkedSlabRoad, EveryWorkingLineOfATwoSpanSlabCloses) {
  if (!InNewProcess()) ASSERT_TRUE(AddSlab(QStringLiteral("S1"), 200, 3000, 2, 1.0, 5.0));
  const PdfPages pdf = PagesInNewProcess({rt_DidudiCalculation}, nullptr, rt_Didudi);
  if (InNewProcess()) return;
  const QString text = pdf.texts.join(QString());
  ASSERT_TRUE(text.contains(QStringLiteral("Negative Region Over Internal Supports"))) << text.toStdString();
  EXPECT_EQ(worked_checks::closing_lines::Unclosed(text), QStringList());
  EXPECT_EQ(worked_checks::ZeroBesideWorking(text), QStringList());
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

// A block whose ratio reads 0.00 from names alone beside an applied action
// that is not 0 is named; worked to 0.00 from its numbers, or beside no
// action, it is not.
TEST(WorkedLines, AZeroBesideItsActionsIsNamed) {
  struct Case {
    const char* name;
    const char* block;
    int named;
  };
  const Case cases[] = {
      {"names alone", "Combined action details\nApplied axial force, N*c = 17.1 kN\nM*x/Mx + N*c/Ncy = 0.00\n", 1},
      {"worked", "Combined action details\nApplied axial force, N*c = 17.1 kN\nM*/(phi Ms) = 0.20/182.2 = 0.00\n", 0},
      {"no action", "Combined action details\nApplied axial force, N*c = 0.0 kN\nM*x/Mx + N*c/Ncy = 0.00\n", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(worked_checks::ZeroBesideWorking(QLatin1String(c.block)).size(), c.named) << c.name;
}

}  // namespace
