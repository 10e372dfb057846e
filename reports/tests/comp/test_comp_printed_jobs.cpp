// Whole jobs printed to PDF through the report dispatcher and read back:
// the committed example job, and jobs with members that fail or cannot be
// calculated.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "CompCheckVerdict.h"
#include "CompExampleJob.h"
#include "CompReportDrawers.h"
#include "CalcReaction.h"
#include "CalculationCombinationData.h"
#include "CriticalValues.h"
#include "CombCalcReactionData.h"
#include "InternalActions.h"
#include "ReactionBearingData.h"
#include "InternalActionsCombinationData.h"
#include "MemberDiagrams.h"
#include "PrintCompSchedule.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskInputCheck.h"
#include "VeskCompLoadCombinationFactors.h"
#include <QRegularExpression>
#include "MemberSpanSteelData.h"
#include "VeskCompMaterialData.h"
#include "DefaultMaterialData.h"
#include "ReportsTestSupport.h"
#include "VeskCompMember.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompModelLoad.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskJobModules.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"
#include "GradeProperties.h"
#include "MemberSpanTimberData.h"
#include "TimberGrade.h"
#include "VeskCompResultTypes.h"
#include "VeskTimberMemberCapacity.h"
#include <cmath>
#include <limits>

using namespace reports_test;

namespace {

// The example job opened as a user's job: the default libraries and the
// job's precast section in the database folder, the committed model file.
class PrintedExampleJob : public ExampleJobFixture {
 protected:
  bool PrintJob(std::initializer_list<ReportTypeSet> reports) {
    for (ReportTypeSet t : reports)
      AddItem(t == rt_ReportContents ? rt_Report : rt_Comp, t, ReportTypeName(t));
    TReportRun run = NewRun();
    run.model = job.get();
    const bool ok = PrintReportPasses(screen, run, false, table);
    SavePages();
    return ok;
  }
  // ZURI_SCREENSHOT_DIR: a picture of every page for a person to look at.
  void SavePages() const {
    const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
    if (shots.isEmpty()) return;
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath());
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    for (int i = 0; doc && i < doc->numPages(); ++i)
      doc->page(i)->renderToImage(100, 100).save(shots + u'/' + QString::fromLatin1(test->name()) +
                                                  QString::number(i) + QStringLiteral(".png"));
  }
  void SeatExampleSupports(bool timberPads = false) { reports_test::SeatExampleSupports(*job, *comp, timberPads); }
  // A steel beam of one span on pins, on steel supports, G as load case A
  // and Q as case 2 (combination 2), restraints defined and laid by their
  // rules as the span box lays them.
  VeskCompMemberClass* AddSteelBeam(const QString& mark, const QString& size, const QString& span, double g,
                                    double q) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(comp->AddMember(concrete_beam_build::MakeConcreteBeam(comp, span)));
    m->RecalculateRestraints();
    m->setMarkName(mark);
    m->setDescription(QStringLiteral("Steel beam ") + mark);
    VeskCompMaterialDataClass* d = m->materialData();
    d->setSpanMaterialType(smt_Steel);
    d->steelData()->SetNamesFromRecord(QStringLiteral("Universal Beams"), size, QStringLiteral("300"));
    d->steelData()->FixUp();
    concrete_beam_build::AddMemberLoad(*m, QStringLiteral("A"), QStringLiteral("U"), QString::number(g));
    concrete_beam_build::AddMemberLoad(*m, QStringLiteral("2"), QStringLiteral("U"), QString::number(q));
    m->setCurrPrintToComps(true);
    return m;
  }
  void PrintOnly(VeskCompMemberClass* member) {
    for (int i = 1; i <= comp->numberOfMembers(); ++i) {
      auto* m = dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i));
      m->setCurrPrintToComps(m == member);
    }
  }
  static QString Flat(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }
  // A printed mark keeps only its summaries: the test reads its check
  // points as a page does, made again and held until the test ends.
  VeskCompMemberClass& Held(VeskCompMemberClass& m) {
    held.push_back(std::make_unique<VeskCompDetailResultsHold>(m, &settings));
    return m;
  }

  std::vector<std::unique_ptr<VeskCompDetailResultsHold>> held;
};

// The summary's total deflections of combinations 1 and 2, within 0.5 %
// of the hand values (the library's I is worked from the dimensions).
void ExpectTotalDeflections(const QString& flatSummary, double first, double second) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("TotalDeflect\\.\\(mm\\)(\\d+\\.\\d\\d)(\\d+\\.\\d\\d)")).match(flatSummary);
  ASSERT_TRUE(m.hasMatch()) << flatSummary.toStdString();
  EXPECT_NEAR(m.captured(1).toDouble(), first, 0.005 * first);
  EXPECT_NEAR(m.captured(2).toDouble(), second, 0.005 * second);
}

// The page of a mark ("Mark : B1"), -1: none; from: the first page to look at.
int PageOfMark(const PdfPages& pdf, const QString& mark, int from = 0) {
  for (int i = from; i < pdf.texts.size(); ++i)
    if (pdf.texts[i].contains(QStringLiteral("Mark : ") + mark + QLatin1Char(' '))) return i;
  return -1;
}

// The README's walk-through on the committed job as a user opens it: every
// beam calculates on its own supports. B1, 290x45 F27 over 4000 mm, G 2.0
// and Q 1.5 kN/m: 1.35G gives w = 2.70 kN/m, R = 2.70 x 4 / 2 = 5.40 kN;
// 1.2G + 1.5Q gives w = 2.40 + 2.25 = 4.65 kN/m, R = 4.65 x 4 / 2 = 9.30
// kN and M = 4.65 x 4^2 / 8 = 9.30 kNm against phi Md = 32.1 x k12 =
// 6.91 kNm (k12 = 0.215 of the span loaded between its restraints):
// f/F = 9.30 / 6.91 = 1.35, NOT ADEQUATE. B2, 410UB59.7 over 6000 mm, G
// 3.0 and Q 2.0 kN/m: R = 1.35 x 3.0 x 3 = 12.2 kN and 6.6 x 3 = 19.8 kN,
// M = 6.6 x 6^2 / 8 = 29.7 kNm; its supports' crushing was not checked, so
// its summary heads its size not fully checked, never to adopt.
TEST_F(PrintedExampleJob, TheReadmeWalkThroughPrintsFromTheCommittedJob) {
  settings.systemData.PrintSummaryFirst = true;
  ASSERT_EQ(comp->numberOfMembers(), 3);
  EXPECT_TRUE(PrintJob({rt_CompCalculation, rt_CompCriticalCalculation, rt_ReportContents})) << messages.dialogs().join(QString()).toStdString();
  EXPECT_TRUE(messages.dialogs().isEmpty()) << messages.dialogs().join(QString()).toStdString();
  const PdfPages pdf = ReadPdf(PdfPath());
  const QString all = Flat(pdf.texts.join(QString()));
  EXPECT_FALSE(all.contains(QStringLiteral("notdesigned"))) << pdf.texts.join(QString()).toStdString();
  const auto mark = [&](const char* name) {
    VeskCompMemberClass* m = nullptr;
    for (int i = 1; i <= comp->numberOfMembers(); ++i)
      if (comp->GetMember(i)->markName() == QLatin1String(name)) m = dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i));
    return m;
  };
  VeskCompMemberClass* b1 = mark("B1");
  VeskCompMemberClass* b2 = mark("B2");
  ASSERT_TRUE(b1 && b2);
  Held(*b1), Held(*b2);
  for (VeskCompMemberClass* m : {b1, b2, mark("B3")}) EXPECT_TRUE(m && m->calculated());
  EXPECT_NEAR(GetMaxAbsInternalAction(lat_XAxis, at_Moment, *b1, 0, 2), 9.30, 1e-6);
  EXPECT_NEAR(GetMaxAbsInternalAction(lat_XAxis, at_Shear, *b1, 0, 2), 9.30, 1e-4);
  EXPECT_NEAR(GetMaxAbsInternalAction(lat_XAxis, at_Moment, *b2, 0, 2), 29.7, 1e-6);
  EXPECT_NEAR(b1->calculationDataX()->summary().MaxRatio, 9.30 / 6.91, 0.005);
  // The summaries, B1's part and B2's, as the pages print them.
  const qsizetype at1 = all.indexOf(QStringLiteral("Mark:B1")), at2 = all.indexOf(QStringLiteral("Mark:B2"));
  const qsizetype at3 = all.indexOf(QStringLiteral("Mark:B3"));
  ASSERT_TRUE(at1 >= 0 && at2 > at1 && at3 > at2) << all.toStdString();
  const QString s1 = all.mid(at1, at2 - at1), s2 = all.mid(at2, at3 - at2);
  for (const char* line : {"K10.570.80", "Shear(kN)5.409.30", "PosMoment(kN.m)5.409.30", "f/Fmax1.10[m]1.35[m]",
                           "R1Force(kN)-Left5.409.30", "R2Force(kN)-Right5.409.30",
                           "NOTADEQUATE:290x45F27SeasonedSoftwoodforB1", "FailsMomentf/F=1.35fromDL+BC2"})
    EXPECT_TRUE(s1.contains(QLatin1String(line))) << line << "\n" << s1.toStdString();
  for (const char* line : {"Try410UB59.7300UniversalBeams", "PosMoment(kN.m)18.229.7", "R1Force(kN)-Left12.219.8",
                           "R2Force(kN)-Right12.219.8", "NOTFULLYCHECKED:410UB59.7300UniversalBeamsforB2",
                           "CAUTION:notfullychecked-thesecheckswerenotmade:Supportcrushingchecksnotrun"})
    EXPECT_TRUE(s2.contains(QLatin1String(line))) << line << "\n" << s2.toStdString();
  EXPECT_FALSE(s1.contains(QStringLiteral("ADOPT")));
  EXPECT_FALSE(s2.contains(QStringLiteral("ADOPT")));
  // B1's critical page: the span loaded between its restraints (AS 1720.1
  // Appendix E, h2 3.6, h3 1.4, load on the top edge) gives Mcr = 16.1 kNm,
  // S1 = 28.236, rho S1 = 1.08 x 28.236 = 30.49 (S1 to the places that
  // close the line: 1.08 x 28.24 would give 30.50), k12 = 200 / 30.49^2 =
  // 0.215 and phi Md = 32.1 x 0.215 = 6.91 kNm, worked on the page from phi
  // k-product 0.95 x 0.8 x 0.215 = 0.1635, F'b 67 and Z 630.8e3 mm3.
  const qsizetype critical = all.indexOf(QStringLiteral("Mark:B1"), at3);
  ASSERT_GT(critical, 0);
  const QString c1 = all.mid(critical, all.indexOf(QStringLiteral("Mark:B2"), critical) - critical);
  for (const char* line : {"h2=3.60,h3=1.40", "Mcr=16.1kN.m", "S1=28.24", "\u03c1S1=1.08*28.236=30.49",
                           "Mallow=ØkprodxF'bxZ=0.1635x67.00x630.8/1000=6.91kN.m", "Stressratio=1.35>1.00Failed"})
    EXPECT_TRUE(c1.contains(QString::fromUtf8(line))) << line << "\n" << c1.toStdString();
}

// On supports of their own family the three beams calculate and every
// report prints: a failing beam reads NOT ADEQUATE with its failed checks, a
// passing one that left checks out NOT FULLY CHECKED, the rest ADOPT;
// the concrete beam's block reads f'c without J and Iw, each page names its
// combination.
TEST_F(PrintedExampleJob, SeatedOnSupportsEveryReportPrints) {
  settings.systemData.PrintSummaryFirst = true;
  SeatExampleSupports();
  ASSERT_TRUE(PrintJob({rt_CompCalculation, rt_CompCriticalCalculation, rt_ReportContents}))
      << messages.dialogs().join(QString()).toStdString();
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_GE(pdf.texts.size(), 6);
  const QString all = Flat(pdf.texts.join(QString()));
  // Every beam's verdict is its engine's: no ADOPT for a failing beam.
  for (int i = 1; i <= comp->numberOfMembers(); ++i) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i));
    SCOPED_TRACE(m->markName().toStdString());
    ASSERT_TRUE(m->calculated());
    const QString verdictFor = QStringLiteral("for") + m->markName();
    const bool fails = !GatherCompFailedChecks(*m).empty();
    if (fails) {
      EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("NOTADEQUATE:[^:]*") + verdictFor)));
      EXPECT_FALSE(all.contains(QRegularExpression(QStringLiteral("ADOPT:[^:]*") + verdictFor)));
      for (const CompCheckResult& k : GatherCompFailedChecks(*m))
        EXPECT_TRUE(all.contains(QStringLiteral("Fails") + Flat(CompCheckResultText(*m, k, settings))))
            << CompCheckResultText(*m, k, settings).toStdString();
    } else if (!CompChecksNotMade(*m).isEmpty()) {
      EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("NOTFULLYCHECKED:[^:]*") + verdictFor)));
      EXPECT_FALSE(all.contains(QRegularExpression(QStringLiteral("ADOPT:[^:]*") + verdictFor)));
    } else {
      EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("ADOPT:[^:]*") + verdictFor)));
    }
  }
  // The concrete beam's section block: f'c 32 MPa (N32); no J, no Iw.
  const int b3 = PageOfMark(pdf, QStringLiteral("B3"), PageOfMark(pdf, QStringLiteral("B3"), 1) + 1);
  ASSERT_GT(b3, 0);
  EXPECT_TRUE(pdf.texts[b3].contains(QStringLiteral("f'c = 32 MPa"))) << pdf.texts[b3].toStdString();
  EXPECT_FALSE(pdf.texts[b3].contains(QStringLiteral("Fy =")));
  EXPECT_FALSE(pdf.texts[b3].contains(QStringLiteral("J =")));
  EXPECT_FALSE(pdf.texts[b3].contains(QStringLiteral("Iw =")));
  // The critical pages name their combination by its heading.
  for (int i = 1; i <= comp->numberOfMembers(); ++i) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i));
    const int critical = m->calculationDataX()->criticalComb();
    EXPECT_TRUE(all.contains(QStringLiteral("Mark:") + m->markName())) << i;
    EXPECT_TRUE(all.contains(QStringLiteral("LoadCombinationis") + Flat(CombinationHeading(*m, lat_XAxis, critical)) +
                             QStringLiteral("(Critical)")))
        << i;
  }
  EXPECT_FALSE(all.contains(QStringLiteral("LoadCombinationis(Critical)")));
}

// 310UB40.4 over 6000 mm on pins, G 5 and Q 7.5 kN/m, unrestrained between
// its supports (I = 86.4e6 mm4, E = 200000 MPa). By hand, 5 w L^4 / (384 E I)
// with L^4 = 1.296e15 mm4 and 384 E I = 6.6355e15 N mm2:
//   G alone (1.0 G):        w = 5    gives 4.88 mm;
//   Q alone (short term):   w = 7.5  gives 7.32 mm, the live part checked;
//   G + Q:                  w = 12.5 gives 12.21 mm, the total.
// The limit of DL+BC2: 9 mm x 6000/5000 = 10.8 mm (span over 5000) against
// L/360 = 16.7 mm: 10.8 mm, printed as it is worked, on both pages alike;
// 7.322 / 10.8 = 0.68 and 6000 / 7.322 = 819 (the deflection to the places
// that close both lines: 6000 / 7.32 would give 820). M* = (1.2 x 5
// + 1.5 x 7.5) x 6^2 / 8 = 77.6 kNm.
TEST_F(PrintedExampleJob, EachServiceabilityCombinationShowsItsDeflectionBesideItsLimit) {
  VeskCompMemberClass* s1 =
      AddSteelBeam(QStringLiteral("S1"), QStringLiteral("310UB40.4"), QStringLiteral("6000"), 5, 7.5);
  SeatExampleSupports();
  PrintOnly(s1);
  PrintJob({rt_CompCalculation, rt_CompAllCalculation});
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_GE(pdf.texts.size(), 3);
  const QString summary = Flat(pdf.texts[0]);
  EXPECT_TRUE(summary.contains(QStringLiteral("PosMoment(kN.m)30.477.6"))) << pdf.texts[0].toStdString();
  EXPECT_TRUE(summary.contains(QStringLiteral("Deflect.(mm)4.887.32*"))) << pdf.texts[0].toStdString();
  ExpectTotalDeflections(summary, 4.88, 12.21);
  EXPECT_TRUE(summary.contains(QStringLiteral("Deflect.Limit(mm)1510.8"))) << pdf.texts[0].toStdString();
  // A beam that fails reads NOT ADEQUATE, in place of the size to adopt.
  EXPECT_TRUE(summary.contains(QStringLiteral("NOTADEQUATE:310UB40.4300UniversalBeamsforS1"))) << pdf.texts[0].toStdString();
  EXPECT_TRUE(summary.contains(QStringLiteral("FailsMomentf/F="))) << pdf.texts[0].toStdString();
  EXPECT_FALSE(summary.contains(QStringLiteral("ADOPT")));
  // The page of DL+BC2 checks the same deflection against the same limit.
  QString page;
  for (const QString& t : pdf.texts)
    if (t.contains(QStringLiteral("Load Combination is DL+BC2"))) page += t;
  ASSERT_FALSE(page.isEmpty());
  EXPECT_TRUE(page.contains(QStringLiteral("Short term deflection = 7.322 mm"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("Combination limit = 10.8 mm (lesser of 10.8 and 6000/360)")))
      << page.toStdString();
}

// A combination without deflection limits (no deflection number, as one
// named after no heading has) is not checked for deflection: the summary
// says so, never 0.00 or L/d 0, and still gives the deflection there (G
// alone: 4.88 mm); its page says so too.
TEST_F(PrintedExampleJob, ACombinationWithoutADeflectionLimitReadsNotChecked) {
  VeskCompMemberClass* s1 =
      AddSteelBeam(QStringLiteral("S1"), QStringLiteral("310UB40.4"), QStringLiteral("6000"), 5, 7.5);
  SeatExampleSupports();
  PrintOnly(s1);
  // The window's current mark prints its results as they stand.
  comp->setCurrentMember(s1);
  ClearInputErrors();
  comp->CalculateMember(nullptr, s1, true, false, &settings, nullptr);
  ASSERT_TRUE(s1->calculated());
  VeskCompLoadCombinationDataClass* dl = s1->calculationDataX()->LCCollection()->GetLoadCombination(1);
  dl->combinationData.LSServiceDeflectionNumber = 0;
  dl->setDeflectionNumber(0);
  ASSERT_TRUE(s1->calculated());
  ASSERT_NE(s1->calculationStatus(), cst_CalculationQuery);
  PrintJob({rt_CompCalculation, rt_CompAllCalculation});
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_GE(pdf.texts.size(), 2);
  const QString summary = Flat(pdf.texts[0]);
  EXPECT_TRUE(summary.contains(QStringLiteral("Deflect.(mm)notchecked7.32*"))) << pdf.texts[0].toStdString();
  EXPECT_TRUE(summary.contains(QStringLiteral("Deflect.RatioL/dnotchecked819"))) << pdf.texts[0].toStdString();
  EXPECT_TRUE(summary.contains(QStringLiteral("Deflect.Limit(mm)-10.8"))) << pdf.texts[0].toStdString();
  ExpectTotalDeflections(summary, 4.88, 12.21);
  EXPECT_FALSE(summary.contains(QStringLiteral("Deflect.(mm)0.00")));
  QString page;
  for (const QString& t : pdf.texts)
    if (t.contains(QStringLiteral("Load Combination is DL (")) || t.contains(QStringLiteral("Load Combination is DL\n")))
      page += t;
  ASSERT_FALSE(page.isEmpty());
  EXPECT_TRUE(page.contains(QStringLiteral("Deflections not checked for this combination case"))) << page.toStdString();
}

// The steel beam on F27 timber pads 35 mm long under a 165 mm flange, G 5
// and Q 9 kN/m: R* = (1.2 x 5 + 1.5 x 9) x 6 / 2 = 58.5 kN against the
// crushing capacity the page prints (53 kN): 58.5 / 53 = 1.10, a failure.
// The critical page shows the crushing working with it, names the
// governing check and every other check that fails; the summary lists the
// crushing among the failures.
TEST_F(PrintedExampleJob, TheCriticalPageShowsEveryCheckThatFails) {
  VeskCompMemberClass* s1 =
      AddSteelBeam(QStringLiteral("S1"), QStringLiteral("310UB40.4"), QStringLiteral("6000"), 5, 9);
  SeatExampleSupports(true);
  PrintOnly(s1);
  PrintJob({rt_CompCalculation, rt_CompCriticalCalculation});
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_GE(pdf.texts.size(), 2);
  const std::vector<CompCheckResult> failed = GatherCompFailedChecks(Held(*s1));
  const auto crushing = std::find_if(failed.begin(), failed.end(),
                                     [](const CompCheckResult& k) { return k.type == at_SupportCrushing; });
  ASSERT_NE(crushing, failed.end());
  EXPECT_NEAR(crushing->ratio, 58.5 / 53, 0.01);
  EXPECT_TRUE(Flat(pdf.texts[0]).contains(QStringLiteral("Fails") + Flat(CompCheckResultText(*s1, *crushing, settings))));
  QString critical;
  for (int i = 1; i < pdf.texts.size(); ++i) critical += pdf.texts[i];
  EXPECT_TRUE(critical.contains(QStringLiteral("Governing check : ") + CompCheckResultText(*s1, failed.front(), settings)))
      << critical.toStdString();
  for (size_t i = 1; i < failed.size(); ++i)
    EXPECT_TRUE(critical.contains(QStringLiteral("Also fails : ") + CompCheckResultText(*s1, failed[i], settings)))
        << CompCheckResultText(*s1, failed[i], settings).toStdString();
  EXPECT_TRUE(critical.contains(QStringLiteral("Support crushing check")));
  EXPECT_TRUE(critical.contains(QStringLiteral("Stress ratio = 1.10 > 1.00 Failed section capacity"))) << critical.toStdString();
}

// B1, the timber lintel: under its critical 1.2G + 1.5Q w = 4.65 kN/m over
// 4000 mm, V = 4.65 x 4 / 2 = 9.30 kN at the ends, M = 4.65 x 4^2 / 8 =
// 9.30 kNm at midspan. The result
// diagrams stand on the load diagram's horizontal scale: the moment peak's
// label over midspan, where the load diagram's span dimension "4000" is
// centred, and the right-hand shear label over R2; each label can be seen,
// no later strip painted over it.
TEST_F(PrintedExampleJob, DiagramValuesStandOnTheBeamAndStayVisible) {
  SeatExampleSupports();
  PrintOnly(dynamic_cast<VeskCompMemberClass*>(comp->GetMember(1)));
  ASSERT_TRUE(PrintJob({rt_CompCriticalCalculation}));
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath());
  ASSERT_TRUE(doc && doc->numPages() >= 1);
  std::unique_ptr<Poppler::Page> page = doc->page(0);
  const double middle = page->pageSizeF().width() / 2;
  QRectF span, r2, momentLabel, shearLabel;
  const auto boxes = page->textList();
  for (size_t i = 0; i < boxes.size(); ++i) {
    const QRectF r = boxes[i]->boundingBox();
    if (r.left() < middle) continue;  // the diagrams stand at the right
    const QString t = boxes[i]->text();
    // The span dimension, not the load's "@ 4000".
    if (t == QStringLiteral("4000") && span.isNull() && (i == 0 || boxes[i - 1]->text() != QStringLiteral("@")))
      span = r;
    if (t == QStringLiteral("R2")) r2 = r;
    if (t == QStringLiteral("kNm") && i > 0) momentLabel = r.united(boxes[i - 1]->boundingBox());
    if (t == QStringLiteral("-9.30") && i + 1 < boxes.size()) shearLabel = r.united(boxes[i + 1]->boundingBox());
  }
  ASSERT_FALSE(span.isNull());
  ASSERT_FALSE(r2.isNull());
  ASSERT_FALSE(momentLabel.isNull());
  ASSERT_FALSE(shearLabel.isNull());
  EXPECT_NEAR(momentLabel.center().x(), span.center().x(), 6) << "moment peak label off midspan";
  EXPECT_NEAR(shearLabel.center().x(), r2.center().x(), 12) << "shear end label off the right support";
  // Ink inside each label's box on the page as printed.
  const QImage image = page->renderToImage(144, 144);
  const auto inked = [&image](const QRectF& pt) {
    int n = 0;
    const QRect px(QPoint(int(pt.left() * 2), int(pt.top() * 2)), QPoint(int(pt.right() * 2), int(pt.bottom() * 2)));
    for (int y = px.top(); y <= px.bottom(); ++y)
      for (int x = px.left(); x <= px.right(); ++x)
        if (image.valid(x, y) && qGray(image.pixel(x, y)) < 128) ++n;
    return n;
  };
  EXPECT_GT(inked(momentLabel), 10);
  EXPECT_GT(inked(shearLabel), 10);
}


// The member schedule's deflection line ends in the verdict of the limit of
// the heading the largest deflection came from. 200UB18.2 over 4000 mm on
// pins (I = 15.8e6 mm4, E = 200000 MPa), Q 1 kN/m: under G alone (the DL
// heading) 5 w L^4 / (384 E I) = 5 x 2.56e14 w / 1.2134e15 = 1.055 w mm:
//   G 10    gives 10.5 mm, within the DL heading's 12.5 mm: ", OK";
//   G 15.54 gives 16.4 mm, over 12.5 mm: ", Exceeds Allowable".
// Q alone deflects 1.05 mm, so the largest deflection is from DL.
TEST_F(PrintedExampleJob, TheScheduleSaysWhenTheLargestDeflectionExceedsItsLimit) {
  struct Case {
    double g;
    const char* deflection;
    const char* verdict;
  } const cases[] = {{10, "= 11 mm from DL", ", OK"}, {15.54, "= 16 mm from DL", ", Exceeds Allowable"}};
  VeskMemberScheduleClass* schedule = comp->GetMemberSchedule(comp->numberOfMemberSchedules());
  ASSERT_TRUE(schedule);
  AddItem(rt_Comp, rt_CompSchedule, QStringLiteral("Member schedule"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.g);
    VeskCompMemberClass* d1 =
        AddSteelBeam(QStringLiteral("D1"), QStringLiteral("200UB18.2"), QStringLiteral("4000"), c.g, 1);
    SeatExampleSupports();
    for (int i = 1; i <= comp->numberOfMembers(); ++i) {
      auto* m = dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i));
      m->setCurrPrintToSched(m == d1);
      m->setMemberSchedule(schedule);
    }
    d1->compData.ShowFFInSchedule = true;
    ClearInputErrors();
    comp->CalculateMember(nullptr, d1, true, false, &settings, nullptr);
    ASSERT_TRUE(d1->calculated());
    EXPECT_NEAR(d1->compData.MaxDeflection, 1.055 * c.g, 0.02 * c.g);
    EXPECT_NEAR(d1->GetAppliedDeflectionLimit(1), 12.5, 1e-9);
    TReportRun run = NewRun();
    run.model = job.get();
    PrintReportPasses(screen, run, false, table);
    const QString text = ReadPdf(PdfPath()).texts.join(QLatin1Char(' ')).simplified();
    const QRegularExpression line(QStringLiteral("Max deflection \\(\\S+ axis\\)\\s*") +
                                  QRegularExpression::escape(QString::fromLatin1(c.deflection)) +
                                  QRegularExpression::escape(QString::fromLatin1(c.verdict)));
    EXPECT_TRUE(text.contains(line)) << text.toStdString();
    comp->DeleteMember(d1, true);
  }
}

// One combination, one limit: 310UB40.4 over 6000 mm (I = 86.4e6 mm4), G 5
// and Q 7.5 kN/m, its live-load combination DL+BC2 limited in mm and to
// L/360. Q alone deflects 5 x 7.5 x 1.296e15 / 6.6355e15 = 7.32 mm; a limit
// in mm grows by 6000/5000 on a span over 5000 mm; 6000/360 = 16.7 mm.
//   25 mm: 30 mm against 16.7 mm, L/360 governs: 7.32 / 16.67 = 0.44;
//   5 mm:   6 mm against 16.7 mm, 6 mm governs:  7.32 / 6.0   = 1.22.
// The working, the summary's limit and the summary's diagram use that one
// limit, never 7.32 / 30 = 0.24 nor 7.32 x 360 / 6000 = 0.44 when 6 mm
// governs; a limit of span / ratio is worked on its line.
TEST_F(PrintedExampleJob, TheDeflectionWorkingDividesByItsCombinationsLimit) {
  const struct {
    double limit;
    const char* summaryLimit;
    const char* governing;
    const char* working;
    const char* verdict;
  } cases[] = {
      {25, "Deflect.Limit(mm)1516.7", "Combination limit = lesser of 30 and 6000/360 = 16.67 mm",
       "\u03B4/\u0394:(7.322/16.67)=0.44", "Ratio=0.44<1.00OK"},
      {5, "Deflect.Limit(mm)156.0", "Combination limit = 6.0 mm (lesser of 6.0 and 6000/360)",
       "\u03B4/\u0394:(7.322/6.0)=1.22", "Ratio=1.22>1.00"},
  };
  VeskCompMemberClass* s1 =
      AddSteelBeam(QStringLiteral("S1"), QStringLiteral("310UB40.4"), QStringLiteral("6000"), 5, 7.5);
  SeatExampleSupports();
  PrintOnly(s1);
  VeskCompLoadCombinationFactorsClass* live =
      s1->LCFactorsCollection()->GetLoadCombinationFactorsByName(QStringLiteral("BC2"));
  ASSERT_TRUE(live);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    live->setDeflLimit(c.limit);
    live->setDeflRatio(360);
    s1->SetToCalculate();
    PrintJob({rt_CompCalculation, rt_CompAllCalculation});
    const PdfPages pdf = ReadPdf(PdfPath());
    ASSERT_GE(pdf.texts.size(), 2);
    const QString summary = Flat(pdf.texts[0]);
    EXPECT_TRUE(summary.contains(QLatin1String(c.summaryLimit))) << pdf.texts[0].toStdString();
    const QString diagram = QString::fromUtf8(c.working).section(u'=', 1);
    EXPECT_TRUE(summary.contains(QStringLiteral("\u03B4/\u0394=") + diagram + QStringLiteral("@3000")))
        << pdf.texts[0].toStdString();
    QString page;
    for (const QString& t : pdf.texts)
      if (t.contains(QStringLiteral("Load Combination is DL+BC2"))) page += t;
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.contains(QLatin1String(c.governing))) << page.toStdString();
    EXPECT_TRUE(Flat(page).contains(QString::fromUtf8(c.working))) << page.toStdString();
    EXPECT_TRUE(Flat(page).contains(QLatin1String(c.verdict))) << page.toStdString();
    EXPECT_FALSE(Flat(page).contains(QStringLiteral("/30)"))) << page.toStdString();
  }
}

// The engine's deflection check divides by the same one limit, so a 6 mm
// limit that governs fails the member and names its deflection check, and
// its ratio counts in the combination's maximum. 310UB40.4 over 6000, Q 7.5
// kN/m alone: 7.32 mm (as above); 7.32/6.0 = 1.22 fails, 7.32/(6000/360) =
// 0.44 (span/360 governing) passes as before.
TEST_F(PrintedExampleJob, TheDeflectionCheckRatioIsOverTheCombinationsLimit) {
  const struct {
    double limit;
    double ratio;
    bool fails;
  } cases[] = {{25, 7.32 / (6000.0 / 360), false}, {5, 7.32 / 6.0, true}};
  VeskCompMemberClass* s1 =
      AddSteelBeam(QStringLiteral("S1"), QStringLiteral("310UB40.4"), QStringLiteral("6000"), 5, 7.5);
  SeatExampleSupports();
  PrintOnly(s1);
  VeskCompLoadCombinationFactorsClass* live =
      s1->LCFactorsCollection()->GetLoadCombinationFactorsByName(QStringLiteral("BC2"));
  ASSERT_TRUE(live);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    live->setDeflLimit(c.limit);
    live->setDeflRatio(360);
    s1->SetToCalculate();
    PrintJob({rt_CompCalculation});
    ASSERT_TRUE(s1->calculated());
    const std::vector<CompCheckResult> all = GatherCompCheckResults(Held(*s1), lat_XAxis);
    const auto deflection =
        std::find_if(all.begin(), all.end(), [](const CompCheckResult& k) { return k.type == at_Deflect; });
    ASSERT_NE(deflection, all.end());
    EXPECT_NEAR(deflection->ratio, c.ratio, 0.01);
    const std::vector<CompCheckResult> failed = GatherCompFailedChecks(*s1);
    const auto listed =
        std::find_if(failed.begin(), failed.end(), [](const CompCheckResult& k) { return k.type == at_Deflect; });
    EXPECT_EQ(listed != failed.end(), c.fails);
    if (listed != failed.end()) EXPECT_NEAR(listed->ratio, c.ratio, 0.01);
    EXPECT_EQ(s1->calculationDataX()->summary().DeflectionExceeded, c.fails);
    const CalculationCombinationDataClass* comb = s1->calculationDataX()->GetCombinationData(deflection->combination);
    ASSERT_TRUE(comb && comb->maxCriticalValues());
    if (c.fails) EXPECT_GE(comb->maxCriticalValues()->criticalData.CheckRatio, c.ratio - 0.01);
  }
}

// The timber lintel B1 (4000) and the concrete beam B3 (5000) take the same
// one limit. Under a 25 mm limit span/360 governs (11.1 and 13.9 mm); a
// limit of half the deflection governs then and gives 2.00, a fail named in
// the member's failed checks.
TEST_F(PrintedExampleJob, TimberAndConcreteDeflectionsAreOverTheLesserLimit) {
  SeatExampleSupports();
  for (const int index : {1, 3}) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(comp->GetMember(index));
    ASSERT_TRUE(m);
    SCOPED_TRACE(m->markName().toStdString());
    PrintOnly(m);
    const double span = m->GetMemberSpan(1)->spanLength();
    VeskCompLoadCombinationFactorsClass* live =
        m->LCFactorsCollection()->GetLoadCombinationFactorsByName(QStringLiteral("BC2"));
    ASSERT_TRUE(live);
    // The worst point of BC2: its check ratio and the deflection it checked.
    struct Worst {
      double ratio = 0, delta = 0;
    };
    const auto calculate = [&](double limit) {
      live->setDeflLimit(limit);
      live->setDeflRatio(360);
      m->SetToCalculate();
      PrintJob({rt_CompCalculation});
      EXPECT_TRUE(m->calculated());
      Worst w;
      const VeskCompCalculationDataClass* data = Held(*m).calculationDataX();
      for (int c = 1; c <= data->LCCollection()->numberOfLoadCombinations(); ++c) {
        if (data->LCCollection()->GetLoadCombination(c)->name() != QStringLiteral("BC2")) continue;
        for (int i = 1; i <= data->numberOfCheckPoints(); ++i) {
          const InternalActionsClass* a = data->GetCheckPoint(i)->GetIntAct(at_Deflect);
          if (!a || c > a->numberOfCombinationData()) continue;
          const InternalActionsCombinationDataClass* d = a->GetCombinationData(c);
          if (d->checkRatio() > w.ratio) w = {d->checkRatio(), std::fabs(d->combData.Deflection)};
        }
      }
      return w;
    };
    const Worst under25 = calculate(25);
    ASSERT_GT(under25.delta, 0.1);
    ASSERT_LT(under25.delta, span / 360);
    EXPECT_NEAR(under25.ratio, under25.delta / (span / 360), 1e-6);
    const Worst underHalf = calculate(under25.delta / 2);
    EXPECT_NEAR(underHalf.ratio, 2.0, 0.01);
    const std::vector<CompCheckResult> failed = GatherCompFailedChecks(*m);
    const auto listed =
        std::find_if(failed.begin(), failed.end(), [](const CompCheckResult& k) { return k.type == at_Deflect; });
    ASSERT_NE(listed, failed.end());
    EXPECT_NEAR(listed->ratio, 2.0, 0.01);
  }
}

}  // namespace

// A new user's 310UB40.4 grade 300 beam, 6000 simply supported, G 5 and Q
// 10 kN/m on the top flange, restraints at the supports only, on 50 mm
// bearings: 1.2G + 1.5Q = 21 kN/m, M* = 94.5 kNm, R* = 63 kN.
// Moment (Cl 5.6): FF, kt 1, kl 1.4, kr 1, Le 8400; Mo = 60.5, alpha_s =
// 0.25, alpha_m = 1.17, Mb = 59.8, phi Mb = 53.8 kNm; 94.5/53.8 = 1.76 fails.
// Shear with bending (Cl 5.12.3) on the section capacity, phi Ms = 0.9 x
// 632.7e3 x 320 = 182.2 kNm: at 2250 M* = 88.6 <= 0.75 phi Ms, so Vvm = Vv =
// 356.04 and 15.75/(0.9 x 356.04) = 0.049 (the member's 88.6/53.8 = 1.65
// plays no part); at the bearing's face (25) V* = 62.5, 0.195.
// Web bearing (Cl 5.13): bbf = 50 + 2.5 x 10.2 = 75.5, Rby = 184.2 kN; d1 =
// 283.6, bb = 75.5 + 141.8 = 217.3, Ns = 424.2 kN, le/r = 2.5 d1/tw =
// 116.2, lambda_n 131.5, alpha_c 0.3348 (0.335 x 424.2 would give 142.1),
// Rbb = 142.0 kN = Rb; 63/(0.9 x 142.0) = 0.49.
TEST_F(PrintedExampleJob, ASteelBeamsShearBendingAndWebBearingLinesGiveTheirRatios) {
  VeskCompMemberClass* s1 =
      AddSteelBeam(QStringLiteral("S1"), QStringLiteral("310UB40.4"), QStringLiteral("6000"), 5, 10);
  for (double x : {0.0, 6000.0}) {
    VeskCompMemberRestraintClass* end = s1->CreateAndAddRestraint(TPoint3D{float(x), 0, 0}, 1);
    end->setTopType(mrt_Full);
    end->setBottomType(mrt_Full);
  }
  SeatExampleSupports(true);
  for (double x : {0.0, 6000.0}) {
    VeskCompMemberRigidDataClass* rd = s1->FindMemberRigidDataOnDistance(true, x);
    ASSERT_TRUE(rd) << x;
    rd->bearingDown()->setLength(50);
  }
  PrintOnly(s1);
  PrintJob({rt_CompCalculation, rt_CompCriticalCalculation});
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_GE(pdf.texts.size(), 3);

  // What the engine judged, from the job's own check points.
  const VeskCompCalculationDataClass* x = Held(*s1).calculationDataX();
  const auto ratio = [&](double at, ActionTypeSet kind) {
    const auto* p = x->CheckPointOnDistanceInd(false, at);
    const InternalActionsClass* a = p ? p->GetIntAct(kind) : nullptr;
    const InternalActionsCombinationDataClass* c = a ? a->GetCombinationData(2) : nullptr;
    return c ? c->checkRatio() : -1.0;
  };
  EXPECT_NEAR(ratio(3000, at_Moment), 94.5 / 53.8, 0.005);
  EXPECT_NEAR(ratio(2250, at_ShearAndBending), 15.75 / (0.9 * 356.0448), 1e-4);
  EXPECT_NEAR(ratio(25, at_ShearAndBending), 62.475 / (0.9 * 356.0448), 1e-4);
  EXPECT_NEAR(x->GetReaction(1)->GetCombData(2)->lateralBearing()->bearingData.f_F, 63 / (0.9 * 142.024), 1e-4);

  const QString summary = Flat(pdf.texts[0]);
  EXPECT_TRUE(summary.contains(QStringLiteral("FailsMomentf/F=1.76"))) << pdf.texts[0].toStdString();
  EXPECT_FALSE(summary.contains(QStringLiteral("Shear&Bending"))) << pdf.texts[0].toStdString();
  QString critical;
  for (int i = 1; i < pdf.texts.size(); ++i) critical += pdf.texts[i];
  const QString flat = Flat(critical);
  const auto has = [&](const QString& line) {
    EXPECT_TRUE(flat.contains(Flat(line))) << line.toStdString() << "\n" << critical.toStdString();
  };
  has(QStringLiteral("Governing check : Moment f/F = 1.76"));
  EXPECT_FALSE(flat.contains(QStringLiteral("Alsofails:Shear&Bending"))) << critical.toStdString();
  has(QStringLiteral("Factored Allowable moment = 53.8 kN.m"));
  has(QStringLiteral("Stress ratio = 1.76 > 1.00 Failed"));
  // The shear and bending block: its lines give its ratio.
  const qsizetype block = flat.indexOf(QStringLiteral("CombinedShearAndBendingresults"));
  ASSERT_GE(block, 0) << critical.toStdString();
  const QString combined = flat.mid(block, flat.indexOf(QStringLiteral("Stressratio"), block) + 30 - block);
  for (const char* line : {"Critical location at 25mm", "M*/(\u03C6 M s) = 1.57/182.2 = 0.01",
                           "V vm = Vv = 356.0 kN", "V*/(\u03C6 V vm) = 62.5/(0.9 x 356.0) = 0.19",
                           "Stress ratio = 0.19 < 1.00 OK"})
    EXPECT_TRUE(combined.contains(Flat(QString::fromUtf8(line)))) << line << "\n" << combined.toStdString();
  EXPECT_FALSE(combined.contains(QStringLiteral("Mb"))) << combined.toStdString();
  // The web over the bearing: the squash load it used, and its column.
  for (const char* line : {"Rby = 1.25 bbf tw fy = 1.25 x 75.5 x 6.1 x 320/1000 = 184.2 kN",
                           "b b = b bf + d1/2 = 75.5 + 141.8 = 217.3 mm",
                           "N s = bb tw fy = 217.3 x 6.1 x 320/1000 = 424.2 kN",
                           "le/r = 2.5 d1/tw = 2.5 x 283.6/6.1 = 116.2 gives \u03BB n = 131.5 and \u03B1 c = 0.3348",
                           "Rbb = \u03B1 c Ns = 0.3348 x 424.2 = 142.0 kN", "Min of Rby & R bb gives R b = 142.0 kN",
                           "Allowable Bearing Capacity = 0.90 * Rb = 127.8 kN",
                           "R* / (0.90 * R b) = 63.0 / 127.8 = 0.49", "Stress ratio = 0.49 < 1.00 OK"})
    has(QString::fromUtf8(line));
  EXPECT_FALSE(flat.contains(QStringLiteral("Ns=0.0"))) << critical.toStdString();
}

// The example's timber joist B1 on a library whose F27 bending strength is
// not a number (a damaged library file, read as it stands): its moment
// check cannot be made. The member lists it as not made, its moment reads
// "not checked" on the calculation page and the summary names the check,
// never a ratio of 0.00 or a number that is not one.
TEST_F(PrintedExampleJob, ATimberCheckWhoseCapacityIsNotANumberReadsNotChecked) {
  VeskCompMemberClass* b1 = nullptr;
  for (int i = 1; i <= comp->numberOfMembers() && !b1; ++i) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i));
    if (m->markName() == QStringLiteral("B1")) b1 = m;
  }
  ASSERT_TRUE(b1);
  TimberGradeClass* f27 = b1->materialData()->timberData()->materialGrade();
  ASSERT_TRUE(f27);
  // The setters refuse it (as the library reader does): the record is
  // written as a damage that got past both would leave it.
  for (GradePropertiesClass* set : {f27->workingStress(), f27->limitStateSW(), f27->limitStateHW()}) {
    set->setFb(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isfinite(set->Fb()));
    set->gradeData.Fb = std::numeric_limits<double>::quiet_NaN();
  }
  SeatExampleSupports();
  PrintOnly(b1);
  PrintJob({rt_CompCalculation, rt_CompCriticalCalculation});
  ASSERT_TRUE(b1->calculated());
  EXPECT_TRUE(CompChecksNotMade(*b1).contains(QString::fromLatin1(kTimberRatioNotWorkedOut)))
      << CompChecksNotMade(*b1).join(u'|').toStdString();
  // Every check point's moment ratio: none a pass of 0, none not a number.
  const VeskCompCalculationDataClass* x = b1->calculationDataX();
  int moments = 0;
  for (int i = 1; i <= x->numberOfCheckPoints(); ++i) {
    const InternalActionsClass* a = x->GetCheckPoint(i)->GetIntAct(at_Moment);
    const InternalActionsCombinationDataClass* c = a ? a->GetCombinationData(2) : nullptr;
    if (!c || std::fabs(c->resultValue()) < 0.01) continue;
    ++moments;
    EXPECT_EQ(c->checkRatio(), kNoResultCheckRatio) << x->GetCheckPoint(i)->distance();
    EXPECT_TRUE(std::isfinite(c->combData.CheckRatio));
  }
  EXPECT_GT(moments, 0);
  const PdfPages pdf = ReadPdf(PdfPath());
  QString all;
  for (const QString& t : pdf.texts) all += t;
  const QString flat = Flat(all);
  EXPECT_TRUE(flat.contains(Flat(QString::fromLatin1(kTimberRatioNotWorkedOut)))) << all.toStdString();
  EXPECT_TRUE(flat.contains(QStringLiteral("Stressratio=notchecked"))) << all.toStdString();
  EXPECT_FALSE(flat.contains(QStringLiteral("nan"))) << all.toStdString();
  EXPECT_FALSE(flat.contains(QStringLiteral("Momentf/F=0.00"))) << all.toStdString();
  EXPECT_FALSE(flat.contains(QStringLiteral("ADOPT:"))) << all.toStdString();
  // The grade table names the value, and no check with no axial force is
  // named as failed.
  EXPECT_TRUE(flat.contains(QStringLiteral("notanumber"))) << all.toStdString();
  EXPECT_FALSE(flat.contains(QStringLiteral("FailsAxial&Bending"))) << all.toStdString();
}
