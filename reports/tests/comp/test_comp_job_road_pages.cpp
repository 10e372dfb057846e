// Steel marks made as a user makes them, over the default libraries read
// from disk, saved and opened again by a fresh reader, and printed to PDF:
// a cantilever's moment working read back from the page adds up line by
// line, its ratio just over one never reads 1.00, and a column without a
// deflection check says so in its schedule.
//
// The cantilever, 310UB40.4 grade 300, "r -2700": fixed at its root, free at the tip, the
// root marked fully restrained, 10 kN on the top flange at the tip;
// combination 1 (1.35G): M* = 1.35 x 10 x 2.7 = 36.45 kNm at the root.
// AS 4100 Cl 5.6: segment FU, kt 1 (Table 5.6.3(1)), kl 2.0 (a top-flange
// load on a segment with a free end, Table 5.6.3(2)), kr 1: le = 5400 mm.
// Ms = 320 x 632 655 / 1e6 = 202.45 kNm (Cl 5.2.1; the library's Iy 7.646e6,
// J 156 558, Iw 1.650e11). Mo = sqrt((pi^2 E Iy / le^2)(G J + pi^2 E Iw /
// le^2)) = 110.74 kNm (eqn 5.6.1.1(3)); alpha_s = 0.6 (sqrt((Ms/Mo)^2 + 3) -
// Ms/Mo) = 0.414 (eqn 5.6.1.1(2)); alpha_m 1.25 (Table 5.6.2, a point load
// at the free end); Mb = min(1.25 x 0.414 x 202.45, Ms) = 104.8 kNm
// (eqn 5.6.1.1(1)). The free end's rule (Cl 5.6.2): Mob = alpha_m Mo =
// 138.43, alpha_s 0.4826, Mb' = 0.4826 x 202.45 = 97.71 kNm < 104.8: adopted;
// phi Mb = 87.9 kNm and 36.45 / 87.9 = 0.41.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "../../../beamcolumn/tests/support/FreeEndWorking.h"
#include "CompJobRoadFixture.h"
#include "WorkedChecks.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include <QFile>
#include <QRegularExpression>
#include <limits>
#include "GradeProperties.h"
#include "MemberSpanTimberData.h"
#include "TimberGrade.h"
#include "InternalActions.h"
#include "InternalActionsCombinationData.h"
#include "MemberScheduleDataRecord.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskMemberSchedule.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"

using namespace reports_test;

namespace {

using JobRoadPagesTest = JobRoadPrintFixture;

// The moment check's ratio at the root under combination 1.
double RootMomentRatio(const VeskCompMemberClass& m) {
  const VeskCompCheckPointClass* p =
      static_cast<const VeskCompCheckPointClass*>(m.calculationDataX()->CheckPointOnDistanceInd(false, 0));
  const InternalActionsClass* a = p ? p->GetIntAct(at_Moment) : nullptr;
  const InternalActionsCombinationDataClass* c = a ? a->GetCombinationData(1) : nullptr;
  return c ? c->checkRatio() : -1;
}

}  // namespace

TEST_F(JobRoadPagesTest, TheFreeEndWorkingOnThePageAddsUp) {
  AddCantilever(QStringLiteral("C1"), 10);
  ASSERT_TRUE(Reopen());
  const QString text = Print({rt_CompCriticalCalculation});
  ASSERT_TRUE(Mark(1)->calculated()) << text.toStdString();
  const std::optional<free_end_working::Working> w = free_end_working::Read(text);
  ASSERT_TRUE(w) << text.toStdString();
  EXPECT_EQ(free_end_working::Faults(*w), QStringList()) << text.toStdString();
  // The hand values of the head of this file, as printed.
  const struct {
    const char* name;
    free_end_working::Number printed;
    double hand;
  } rows[] = {{"Ms", w->Ms, 202.45},  {"Mo", w->Mo, 110.74},     {"alpha_s", w->as, 0.414},
              {"alpha_m", w->am, 1.25}, {"Mb", w->Mb, 104.8},       {"Mob", w->Mob, 138.43},
              {"alpha_s free", w->asFree, 0.4826}, {"Mb'", w->MbFree, 97.71}, {"phi Mb", w->phiMb, 87.94},
              {"M*", w->Mm, -36.45},  {"ratio", w->ratio, 0.41}};
  for (const auto& r : rows)
    EXPECT_NEAR(r.printed.value, r.hand, r.printed.half + 1e-9 + 0.0005 * std::fabs(r.hand)) << r.name;
  EXPECT_TRUE(w->adopted);
  const QString flat = free_end_working::Flat(text);
  EXPECT_TRUE(flat.contains(QStringLiteral("[FU]"))) << text.toStdString();
  EXPECT_TRUE(flat.contains(QStringLiteral("Le=5400mm"))) << text.toStdString();
  EXPECT_TRUE(flat.contains(QStringLiteral("=2.00(CalculatedfromAS4100,Table5.6.3(2))"))) << text.toStdString();
  EXPECT_FALSE(flat.contains(QStringLiteral("Mob=0.0"))) << text.toStdString();
}

// The same cantilever under 24.2 kN: M* = 1.35 x 24.2 x 2.7 = 88.21 kNm on
// phi Mb = 0.9 x 97.71 = 87.94 kNm, a ratio of 1.003 that fails. Wherever it
// prints it never reads "1.00": the calculation page, the summary and the
// schedule line.
TEST_F(JobRoadPagesTest, ARatioJustOverOneNeverPrintsAsOne) {
  AddCantilever(QStringLiteral("C1"), 24.2);
  ASSERT_TRUE(Reopen());
  bool passed = true;
  const QString text = Print({rt_CompCalculation, rt_CompCriticalCalculation}, &passed);
  VeskCompMemberClass* c1 = Mark(1);
  ASSERT_TRUE(c1->calculated()) << text.toStdString();
  const double ratio = RootMomentRatio(*c1);
  EXPECT_NEAR(ratio, 1.35 * 24.2 * 2.7 / (0.9 * 97.71), 0.001);
  ASSERT_GT(ratio, 1.0);
  ASSERT_LT(ratio, 1.005);
  const QString flat = free_end_working::Flat(text);
  // The root's Mb' 97.71 kNm is below Ms 202.45 kNm: the member, not its
  // section, fails, as its free end says.
  for (const char* part : {"Stressratio=1.003>1.00Failedmembercapacity", "FailsMomentf/F=1.003",
                           "Governingcheck:Momentf/F=1.003", "Sincesegmentisunrestrainedatoneend"})
    EXPECT_TRUE(flat.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
  for (const char* part : {"Stressratio=1.00>", "f/F=1.00from", "f/F=1.00@"})
    EXPECT_FALSE(flat.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
  MemberScheduleDataRecord schedule;
  c1->compData.ShowFFInSchedule = true;
  c1->GetScheduleDataRecord(&settings, schedule);
  EXPECT_TRUE(schedule.f_FString.contains(QStringLiteral("= 1.003 "))) << schedule.f_FString.toStdString();
}

// A column of 310UB40.4 grade 300, 3000 high on pins, under 100 kN of axial
// load alone: nothing bends it, so no combination checks a deflection. Its
// schedule line says so, with no empty axis or heading, and never a
// deflection of 0.0 mm.
TEST_F(JobRoadPagesTest, AColumnWithoutADeflectionCheckSaysSoInItsSchedule) {
  VeskCompMemberClass* made = AddSteelMark(QStringLiteral("K1"), QStringLiteral("3000"), QStringLiteral("310UB40.4"));
  made->setIsColumn(true);
  VeskMemberScheduleClass* columns = Comp().CreateAndAddMemberSchedule();
  columns->setName(QStringLiteral("COLUMNS"));
  made->setMemberSchedule(columns);
  made->setPrintToSched(true);
  concrete_beam_build::AddMemberLoad(*made, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("100"),
                                     QStringLiteral("0"));
  ASSERT_TRUE(Reopen());
  VeskCompMemberClass* k1 = Mark(1);
  k1->compData.ShowFFInSchedule = true;
  k1->setCurrPrintToSched(true);
  const QString text = Print({rt_CompCalculation, rt_CompSchedule});
  ASSERT_TRUE(k1->calculated()) << text.toStdString();
  MemberScheduleDataRecord schedule;
  k1->GetScheduleDataRecord(&settings, schedule);
  EXPECT_FALSE(schedule.DeflectionChecked);
  EXPECT_EQ(schedule.DeflectionString, QStringLiteral("Deflection not checked"));
  // 1.35 x 100 = 135 kN of compression: its ratio line stays, at least
  // N* over the section's phi Ns = 0.9 x 5208 x 320 / 1000 = 1500 kN (Cl
  // 6.2), 0.09, as no member capacity exceeds it.
  const QString ratioLead = QStringLiteral("Max stress ratio (x axis) = ");
  ASSERT_TRUE(schedule.f_FString.startsWith(ratioLead)) << schedule.f_FString.toStdString();
  const double ratio = schedule.f_FString.mid(ratioLead.size()).section(u' ', 0, 0).toDouble();
  EXPECT_GE(ratio, 135 / (0.9 * 5208 * 0.320) - 0.005) << schedule.f_FString.toStdString();
  EXPECT_LT(ratio, 1.0) << schedule.f_FString.toStdString();
  const QString flat = free_end_working::Flat(text);
  EXPECT_TRUE(flat.contains(QStringLiteral("Deflectionnotchecked"))) << text.toStdString();
  for (const char* absent : {"Maxdeflection()", "mmfrom,", "Maxdeflection=0.0"})
    EXPECT_FALSE(flat.contains(QString::fromLatin1(absent))) << absent << "\n" << text.toStdString();
}

// A beam bends: its schedule line keeps its largest deflection, its axis and
// the heading it came from.
TEST_F(JobRoadPagesTest, ABeamsScheduleLineKeepsItsDeflection) {
  VeskCompMemberClass* made = AddSteelMark(QStringLiteral("B1"), QStringLiteral("4000"), QStringLiteral("310UB40.4"));
  concrete_beam_build::AddMemberLoad(*made, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("10"));
  ASSERT_TRUE(Reopen());
  MemberScheduleDataRecord schedule;
  Mark(1)->compData.ShowFFInSchedule = true;
  Print({rt_CompCalculation});
  Mark(1)->GetScheduleDataRecord(&settings, schedule);
  EXPECT_TRUE(schedule.DeflectionChecked);
  EXPECT_TRUE(schedule.DeflectionString.startsWith(QStringLiteral("Max deflection (x axis)    = "))) << schedule.DeflectionString.toStdString();
  EXPECT_TRUE(schedule.DeflectionString.contains(QStringLiteral(" mm from "))) << schedule.DeflectionString.toStdString();
}

// Two cantilevers of 310UB40.4 (I 86.4e6 mm4, E 200000 MPa), the tip
// deflection under G, P L^3 / (3 E I) with 3 E I = 5.184e13 N mm2:
//   "r -6000", 10 kN:   10e3 x 6000^3 / 5.184e13 = 41.67 mm, over the
//   heading's cantilever limit;
//   "r -2700", 24.2 kN: 24.2e3 x 2700^3 / 5.184e13 = 9.19 mm, within it.
// Each schedule line states the tip, the largest deflection the member was
// checked for, never 0.0 mm, with its verdict.
TEST_F(JobRoadPagesTest, ACantileversScheduleLineStatesItsTipDeflection) {
  VeskMemberScheduleClass* beams = Comp().CreateAndAddMemberSchedule();
  beams->setName(QStringLiteral("BEAMS"));
  for (VeskCompMemberClass* m : {AddCantilever(QStringLiteral("C1"), 10, 6000), AddCantilever(QStringLiteral("C2"), 24.2)}) {
    m->setMemberSchedule(beams);
    m->setPrintToSched(true);
  }
  ASSERT_TRUE(Reopen());
  for (int i = 1; i <= 2; ++i) {
    Mark(i)->compData.ShowFFInSchedule = true;
    Mark(i)->setCurrPrintToSched(true);
  }
  const QString text = Print({rt_CompCalculation, rt_CompSchedule});
  const QString flat = free_end_working::Flat(text);
  const struct {
    const char* mark;
    double hand;
    const char* line;
  } rows[] = {{"C1", 41.67, "Maxdeflection(xaxis)=42mmfromDL,Exceeds"},
              {"C2", 9.19, "Maxdeflection(xaxis)=9.2mmfromDL,OK"}};
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(rows[i - 1].mark);
    ASSERT_TRUE(Mark(i)->calculated()) << text.toStdString();
    EXPECT_NEAR(Mark(i)->compData.MaxDeflection, rows[i - 1].hand, 0.001 * rows[i - 1].hand);
    MemberScheduleDataRecord schedule;
    Mark(i)->GetScheduleDataRecord(&settings, schedule);
    EXPECT_TRUE(schedule.DeflectionChecked);
    EXPECT_TRUE(flat.contains(QString::fromLatin1(rows[i - 1].line))) << text.toStdString();
  }
  // The summaries give the tips, and no span deflection of 0.00.
  EXPECT_TRUE(flat.contains(QStringLiteral("Cant.Deflect.(mm)42[1]"))) << text.toStdString();
  EXPECT_TRUE(flat.contains(QStringLiteral("Cant.Deflect.(mm)9.2[1]"))) << text.toStdString();
  for (const char* absent : {"Maxdeflection=0.0", "=0.0mm", "Deflect.(mm)0.00", "Deflect.RatioL/d0"})
    EXPECT_FALSE(flat.contains(QString::fromLatin1(absent))) << absent << "\n" << text.toStdString();
}

// A 240x45 MGP10 joist over 3600, G 0.5 and Q 1.5 kN/m, its DL+BC2
// combination's beam k1 set to 0.80 in the combination grid and its joint
// k1 left at 0.57. AS 1720.1 Cl 3.2.5: F's = 2.6 x 0.923 (the 240 depth's
// factor) = 2.4 MPa, As = 2/3 x 10800 = 7200 mm2; phi 0.9, k4 = k6 = 1:
//   DL (k1 0.57):     0.9 x 0.57 x 2.4 x 7200 / 1000 = 8.86 kN;
//   DL+BC2 (k1 0.80): 0.9 x 0.80 x 2.4 x 7200 / 1000 = 12.44 kN.
// The bearing takes k1 of joints: design k = 0.85 x 0.57 = 0.4845 under both,
// to the places that keep it.
// Each line prints the factors its result used, to two places.
TEST_F(JobRoadPagesTest, ATimberLinePrintsTheFactorsItsResultUsed) {
  VeskCompMemberClass* j1 = AddTimberMark(QStringLiteral("J1"), QStringLiteral("3600"), QStringLiteral("MGP Pine"),
                                          QStringLiteral("MGP10"), 240, 45);
  concrete_beam_build::AddMemberLoad(*j1, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("0.5"));
  concrete_beam_build::AddMemberLoad(*j1, QStringLiteral("2"), QStringLiteral("U"), QStringLiteral("1.5"));
  VeskCompLoadCombinationFactorsClass* live = j1->LCFactorsCollection()->GetLoadCombinationFactors(2);
  ASSERT_NE(live, nullptr);
  live->lSStrength()->setK1Beam(0.8);
  live->lSStrength()->setK1Joint(0.57);
  ASSERT_TRUE(Reopen());
  const PdfPages pdf = PrintPages({rt_CompAllCalculation});
  const QString text = pdf.texts.join(QString());
  ASSERT_TRUE(Mark(1)->calculated()) << text.toStdString();
  const struct {
    const char* heading;
    const char* k1;
    const char* shear;
  } pages[] = {{"DL", "k 1 = 0.57", "= 0.9 x 0.57 x 1 x 1 x 2.4 x 7200/1000 = 8.86 kN"},
               {"DL+BC2", "k 1 = 0.80", "= 0.9 x 0.8 x 1 x 1 x 2.4 x 7200/1000 = 12.4 kN"}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.heading);
    const QString page = worked_checks::CombinationPages(pdf, QStringLiteral("J1"), QLatin1String(p.heading));
    ASSERT_FALSE(page.isEmpty()) << text.toStdString();
    const qsizetype shear = page.indexOf(QStringLiteral("\nShear")), moment = page.indexOf(QStringLiteral("\nMoment"));
    const qsizetype bearing = page.indexOf(QStringLiteral("Support bearing check"));
    ASSERT_TRUE(shear >= 0 && moment > shear && bearing > moment) << page.toStdString();
    using free_end_working::Flat;
    const QString shearBlock = Flat(page.mid(shear, moment - shear)), momentBlock = Flat(page.mid(moment, bearing - moment));
    EXPECT_TRUE(shearBlock.contains(Flat(QLatin1String(p.k1)))) << shearBlock.toStdString();
    EXPECT_TRUE(shearBlock.contains(Flat(QLatin1String(p.shear)))) << shearBlock.toStdString();
    EXPECT_TRUE(momentBlock.contains(Flat(QLatin1String(p.k1)))) << momentBlock.toStdString();
    const QString bearingBlock = Flat(page.mid(bearing, 1000));
    EXPECT_TRUE(bearingBlock.contains(QStringLiteral("k1=0.57"))) << bearingBlock.toStdString();
    EXPECT_TRUE(bearingBlock.contains(QStringLiteral("Designk=0.4845"))) << bearingBlock.toStdString();
  }
  // The size factors to the factors' two places: 2.4 / 2.6 = 0.92 for F's.
  EXPECT_TRUE(free_end_working::Flat(text).contains(QStringLiteral("Depth0.880.860.920.941.00"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d\\.\\d{5,}")))) << text.toStdString();
}

// A timber grade's strength that is not a number: typed or set, it is
// refused and the grade keeps its value; in a library file (damaged by
// hand, "nan" for F27's F'b) the reading names the grade, its material and
// the field instead of taking a default of 1 MPa without a word.
TEST_F(JobRoadPagesTest, ATimberStrengthThatIsNotANumberIsRefusedAndNamed) {
  VeskCompMemberClass* j1 = AddTimberMark(QStringLiteral("J1"), QStringLiteral("3600"),
                                          QStringLiteral("Seasoned Softwood"), QStringLiteral("F27"), 290, 45);
  TimberGradeClass* f27 = j1->materialData()->timberData()->materialGrade();
  ASSERT_NE(f27, nullptr);
  const double fb = f27->limitStateSW()->Fb();
  f27->limitStateSW()->setFb(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(f27->limitStateSW()->Fb(), fb);

  // The library file as a hand damaged it.
  QFile file(db + QStringLiteral("VeskTimberMaterial.3dta"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  file.close();
  QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  const qsizetype at = text.indexOf(QStringLiteral("Fb=\""), text.indexOf(QStringLiteral("Name=\"F27\"")));
  ASSERT_GT(at, 0);
  text.replace(at, text.indexOf(QLatin1Char('"'), at + 4) - at + 1, QStringLiteral("Fb=\"nan\""));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  file.close();
  ASSERT_TRUE(Reopen());
  QStringList said;
  for (const VeskMessageRecord& r : messages.records()) said << r.Text;
  EXPECT_TRUE(said.join(u'\n').contains(
      QStringLiteral("The timber grade F27 of Seasoned Softwood has Fb = \"nan\", which is not a number.")))
      << said.join(u'\n').toStdString();
  // No grade of that library is taken as if it were sound.
  EXPECT_EQ(Mark(1)->materialData()->timberData()->materialGrade(), nullptr);
}

// Two 200UC46.2 columns over 4000: K1 under 20 kN of axial load and 2 kN/m
// across in G, whose page runs on to a second; K2 pulled by 4.1 kN with
// its 2 kN/m about Y only, so that its X strips hold next to nothing. Their
// diagrams stack at the foot of the page their text ends on: no line of the
// text prints into them (on a continued page as on the first), and no two
// words of the result strips print over each other (a caption under the end
// labels of a member drawn at the strip's head, a ratio line under a label
// at its foot).
TEST_F(JobRoadPagesTest, AColumnsDiagramsStandClearOfItsTextAndOfEachOther) {
  if (!InNewProcess()) {
    for (const char* mark : {"K1", "K2"}) {
      VeskCompMemberClass* c = AddSteelMark(QLatin1String(mark), QStringLiteral("4000"), QStringLiteral("200UC46.2"));
      c->materialData()->steelData()->SetNamesFromRecord(QStringLiteral("Universal Columns"), QStringLiteral("200UC46.2"),
                                                         QStringLiteral("300"));
      c->materialData()->steelData()->FixUp();
      c->setIsColumn(true);
    }
    VeskCompMemberClass* k1 = Mark(1);
    concrete_beam_build::AddMemberLoad(*k1, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("20"), QStringLiteral("0"));
    concrete_beam_build::AddMemberLoad(*k1, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("2"));
    VeskCompMemberClass* k2 = Mark(2);
    concrete_beam_build::AddMemberLoad(*k2, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("-4.1"), QStringLiteral("0"));
    VeskCompMemberLoadClass* across = k2->memberLoadsY()->CreateAndAddMemberLoad();
    across->setLoadCase(QStringLiteral("A"));
    across->setLoadType(QStringLiteral("U"));
    across->setMagnitude(QStringLiteral("2"));
  }
  PagesInNewProcess({rt_CompCriticalCalculation});
  if (InNewProcess()) return;
  const QList<PlacedWord> words = PlacedWords(NewProcessPdfPath());
  int diagramPages = 0;
  bool continued = false;
  for (std::optional<PlacedWord> caption = Phrase(words, {"Deflection", "(mm)"}); caption;
       caption = Phrase(words, {"Deflection", "(mm)"}, caption->page + 1)) {
    const int page = caption->page;
    SCOPED_TRACE(page);
    ++diagramPages;
    const std::optional<PlacedWord> mark = Phrase(words, {"(Cont.)"}, page);
    continued = continued || (mark && mark->page == page);
    const double stripTop = caption->box.top();
    // The load diagram's heading closes the result strips on the right.
    double loadLeft = HUGE_VAL;
    for (const PlacedWord& w : words)
      if (w.page == page && w.text == QStringLiteral("about") && w.box.top() >= stripTop - 2)
        loadLeft = std::min(loadLeft, w.box.left());
    ASSERT_TRUE(std::isfinite(loadLeft));
    QList<PlacedWord> strips;
    for (const PlacedWord& w : words) {
      if (w.page != page) continue;
      if (w.text.compare(QStringLiteral("ratio"), Qt::CaseInsensitive) == 0)
        EXPECT_LE(w.box.bottom(), stripTop) << "a ratio line printed into the diagrams";
      if (w.box.top() >= stripTop - 1 && w.box.right() <= loadLeft) strips << w;
    }
    for (qsizetype i = 0; i < strips.size(); ++i)
      for (qsizetype k = i + 1; k < strips.size(); ++k)
        EXPECT_FALSE(strips[i].box.adjusted(0.2, 0.2, -0.2, -0.2).intersects(strips[k].box.adjusted(0.2, 0.2, -0.2, -0.2)))
            << strips[i].text.toStdString() << " over " << strips[k].text.toStdString();
  }
  EXPECT_GE(diagramPages, 2);
  EXPECT_TRUE(continued) << "no diagrams on a continued page";
}
