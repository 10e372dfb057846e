// A new user's farm shed on the job road, over the default libraries read
// from disk: the rafter R1 of 250UB31.4 over 6000, the column C1 made from
// it with "Copy material data from last mark", the column C2 of 200UC46.2
// over 4500 on the default supports (GL18, its base plate the default MGP10
// 70 x 35) and the pad F1 under C2, made as the new-mark form and the span
// box make them and designed as the window designs them; the whole job
// printed through the print window to PDF and read back, saved, opened by a
// second start of the program and printed again.
#include "JobLinksTestSupport.h"
#include "NewProcess.h"

#include <QRegularExpression>

#include <cmath>

#include "../../../../footing/tests/FootingTestSoil.h"
#include "../../../reports/tests/PrintJobRoadTestSupport.h"
#include "CalcReaction.h"
#include "CombCalcReactionData.h"
#include "DodeDizuLoadCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuMemberLoad.h"
#include "DodeDizuModel.h"
#include "ReactionBearingData.h"
#include "VeskBasePlateSteelData.h"
#include "VeskBasePlateTimberData.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCreateNewMember.h"
#include "VeskCompSpanGeometryRules.h"
#include "VeskDesignVerdict.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "MemberSpanTimberData.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskUndoRedo.h"
#include "VeskUpdateMissingDataForm.h"
#include "VeskCompUpdateMissingDataForm.h"
#include "ModalCloser.h"
#include "../../../common/tests/missingdata/MissingDataNotesView.h"
#include "VeskSteelMaterialCollection.h"
#include "SteelMaterial.h"
#include <QTextEdit>

namespace {

using namespace job_links_test;

// The text of a page without its dates and times, which a second print on
// another day changes.
QString WithoutDates(QString page) {
  static const QRegularExpression date(QStringLiteral("\\b\\d{1,2}[/.-]\\d{1,2}[/.-]\\d{2,4}\\b"));
  static const QRegularExpression time(QStringLiteral("\\b\\d{1,2}:\\d{2}(:\\d{2})?( ?[AaPp][Mm])?\\b"));
  return page.replace(date, QStringLiteral("<date>")).replace(time, QStringLiteral("<time>"));
}

QString Flat(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

class CompFarmShedRoadTest : public JobLinksRoadTest {
 protected:
  // A mark as the new-mark form makes it (Column or Beam, the copy box
  // ticked or not), its span then typed into the span box.
  VeskCompMemberClass* NewMark(const QString& mark, bool column, bool copyFromLast, const QString& span) {
    {
      TFormVeskCompCreateNewMember form;
      form.setLastVeskMember(Comp()->lastMember());
      form.InitialiseData(road->job(), road->model(), settings.get());
      form.ebMemberName->setText(mark);
      form.cbDescription->setEditText((column ? QStringLiteral("Shed column ") : QStringLiteral("Shed rafter ")) + mark);
      (column ? form.rbColumn : form.rbBeam)->setChecked(true);
      EXPECT_EQ(form.chbCopyMaterial->isEnabled(), Comp()->lastMember() != nullptr);
      form.chbCopyMaterial->setChecked(copyFromLast);
      form.btnOK->click();
    }
    VeskCompMemberClass* m = Mark(mark);
    EXPECT_TRUE(m) << mark.toStdString() << " " << Messages().join(u'|').toStdString();
    if (!m) return nullptr;
    Comp()->setCurrentMember(m);
    VeskCompSpanGeometryRules(road->model(), settings.get(), VeskModuleUndoController()).ApplySpanText(true, span);
    return m;
  }
  // The section chosen in the span material frame.
  static void SteelSection(VeskCompMemberClass& m, const char* series, const char* size) {
    VeskCompMaterialDataClass* d = m.materialData();
    d->setSpanMaterialType(smt_Steel);
    d->steelData()->SetNamesFromRecord(QLatin1String(series), QLatin1String(size), QStringLiteral("300"));
    d->steelData()->FixUp();
    m.compData.ValidateMaterials = true;
  }
  // Both flanges held at both ends, as the restraint dialog's OK confirms.
  static void Restrain(VeskCompMemberClass& m, double length) {
    for (double x : {0.0, length}) {
      VeskCompMemberRestraintClass* end = m.CreateAndAddRestraint(TPoint3D{float(x), 0, 0}, 1);
      end->setTopType(mrt_Full);
      end->setBottomType(mrt_Full);
    }
    m.restraintData()->setIsDefined(true);
  }
  void TearDown() override {
    SetVeskMissingDataRepair({});
    JobLinksRoadTest::TearDown();
  }
  // The repair the suite offers before a print, as a user answers it: OK
  // on its box and Cancel on the beam/column form: the plate is left as it
  // is and the print goes on.
  void LeaveMissingDataAtPrint() {
    InstallMissingDataRepair();
    AnswerInner<TFormVeskUpdateMissingData>(true, {});
    AnswerInner<TFormVeskCompUpdateMissingData>(false, {});
  }
  static VeskCompAxialSupportMaterialDataClass& BasePlate(VeskCompMemberClass& m) {
    return *m.axialMemberSupport()->basePlateMaterialData();
  }
  // C1's base plate as a job made before the copy gave it one holds it: no
  // material at all.
  static void EmptyBasePlate(VeskCompMemberClass& column) {
    VeskCompAxialSupportMaterialDataClass& plate = BasePlate(column);
    plate.setMaterialType(smt_Timber);
    VeskBasePlateTimberDataClass* t = plate.timber();
    t->timberData.MaterialName.Assign(QString());
    t->timberData.GradeName.Assign(QString());
    t->timberData.DepthName.Assign(QString());
    t->timberData.WidthName.Assign(QString());
    t->timberData.CodeName.Assign(QString());
    plate.FixUp();
    column.compData.ValidateMaterials = true;
  }
  // R1 and the column C1 copied from it, C1 taking R1's first reaction.
  void MakeRafterAndCopiedColumn() {
    VeskCompMemberClass* r1 = NewMark(QStringLiteral("R1"), false, false, QStringLiteral("6000"));
    ASSERT_TRUE(r1);
    SteelSection(*r1, "Universal Beams", "250UB31.4");
    Restrain(*r1, 6000);
    AddLoad(*r1, "A", "U", QStringLiteral("2.0"));
    ASSERT_TRUE(Calculate(*r1)) << Messages().join(u'|').toStdString();
    VeskCompMemberClass* c1 = NewMark(QStringLiteral("C1"), true, true, QStringLiteral("4500"));
    ASSERT_TRUE(c1);
    Restrain(*c1, 4500);
    AddLoad(*c1, "A", "A", QStringLiteral("R>1R1"));
  }
  // C2 on the default supports and base plate, 20 kN of G down it, and F1
  // under C2's axial force.
  void MakeColumnAndFooting() {
    VeskCompMemberClass* c2 = NewMark(QStringLiteral("C2"), true, false, QStringLiteral("4500"));
    ASSERT_TRUE(c2);
    SteelSection(*c2, "Universal Columns", "200UC46.2");
    Restrain(*c2, 4500);
    AddLoad(*c2, "A", "A", QStringLiteral("20"), QStringLiteral("0"));
    ASSERT_TRUE(Calculate(*c2)) << Messages().join(u'|').toStdString();
    DodeDizuMemberClass* f1 = NewPad(QStringLiteral("F1"));
    ASSERT_TRUE(f1);
    DodeDizuMemberLoadClass* load = f1->CreateAndAddLoadCollection()->CreateAndAddMemberLoad();
    load->setMarkName(QStringLiteral("C2"));
    load->setReactionNumber(2);
    load->setUseAxialForce(true);
  }
  // A 900 square pad 600 deep founded at 600 in soil of 150 kPa, 20 kN/m3
  // and 30 degrees, on the new-mark form's first schedule.
  DodeDizuMemberClass* NewPad(const QString& mark) {
    auto* foot = dynamic_cast<DodeDizuModelClass*>(road->model()->footModel());
    if (!foot) return nullptr;
    auto* pad = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
    pad->setMarkName(mark);
    if (foot->numberOfMemberSchedules() > 0) pad->setMemberSchedule(foot->GetMemberSchedule(1));
    pad->setFootSoil(footing_test::TestSoil(*foot->soilStrataData(), 150, 20, 30));
    pad->setFootingType(est_Square);
    pad->setFoundingDepth(600);
    pad->setFootingDepth(600);
    pad->setMinBredth(900);
    return pad;
  }
  // The axial bearing of C2's base in combination 1: (width, ratio).
  static std::pair<double, double> BaseBearing(const VeskCompMemberClass& c2) {
    const VeskCompCalculationDataClass* data = c2.calculationDataX();
    if (!data || data->numberOfReactions() < 1) return {0, 0};
    const CalcReactionClass* base = data->GetReaction(data->numberOfReactions());
    const CombCalcReactionDataClass* rc = base->GetCombData(1);
    if (!rc || !rc->axialBearing()) return {0, 0};
    const ReactionBearingDataSaveDataType& b = rc->axialBearing()->bearingData;
    return {b.BearingWidth, b.f_F};
  }
  // ZURI_SCREENSHOT_DIR: the printed page, for a person to look at.
  void SavePageShot(const QString& pdfName, int page, const char* shot) const {
    const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
    if (shots.isEmpty() || page < 1) return;
    if (std::unique_ptr<Poppler::Document> d = Poppler::Document::load(root.path() + u'/' + pdfName);
        d && d->numPages() >= page)
      d->page(page - 1)->renderToImage(100, 100).save(shots + u'/' + QLatin1String(shot) + QStringLiteral(".png"));
  }
  static int PageOf(const QStringList& pages, const QString& text) {
    for (int i = 0; i < pages.size(); ++i)
      if (Flat(pages[i]).contains(Flat(text))) return i + 1;
    return 0;
  }
};

constexpr char kNoBasePlate[] =
    "C1 (Axial support base plate) - No material has been selected.\r\nChoose the base plate with \"Axial support "
    "material...\" in the Set menu.";

// "Copy material data from last mark" from a steel beam gives the column a
// base plate of its own family, steel, that the design takes: the column
// passes its checks and is designed. A plate without any material is
// refused naming the mark, what it lacks and where it is set.
TEST_F(CompFarmShedRoadTest, AColumnCopiedFromASteelBeamGetsASteelBasePlateItCanBeDesignedWith) {
  MakeRafterAndCopiedColumn();
  VeskCompMemberClass* c1 = Mark(QStringLiteral("C1"));
  ASSERT_TRUE(c1 && c1->canApplyBasePlate());
  VeskCompAxialSupportMaterialDataClass& plate = BasePlate(*c1);
  EXPECT_EQ(plate.materialType(), smt_Steel);
  ASSERT_TRUE(plate.steel()->material());
  EXPECT_TRUE(plate.steel()->materialSize());
  EXPECT_FALSE(plate.hasMissingData());
  VeskHeadlessMessages().clear();
  EXPECT_TRUE(Calculate(*c1)) << Messages().join(u'|').toStdString();
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
  // On a steel base, which no check crushes, it is not fully checked,
  // naming the plate and where it is set.
  VeskCompSupportMaterialClass* base = c1->GetMemberXYSupport(true, c1->GetNumberOfMemberXYSupports(true))->material();
  base->setMaterialType(smt_Steel);
  base->setSteelGrade(road->model()->materialLibraries()->steelCollection()->GetGrade(1));
  ASSERT_TRUE(Calculate(*c1)) << Messages().join(u'|').toStdString();
  EXPECT_EQ(c1->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_EQ(c1->checksNotMade(), QStringList{QStringLiteral("Support crushing checks not run (base plate: ") +
                                             plate.description() +
                                             QStringLiteral("; set it with \"Axial support material...\" in the "
                                                            "Set menu)")});
  EXPECT_TRUE(plate.description().startsWith(QStringLiteral("steel "))) << plate.description().toStdString();

  EmptyBasePlate(*c1);
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(Calculate(*c1));
  EXPECT_EQ(Messages(), QStringList{QLatin1String(kNoBasePlate)});
  EXPECT_FALSE(c1->calculated());
}

// C1's base plate has no material, its restraints are defined and it is
// the window's mark when the whole job prints: the print refuses it as the
// window does. Its page reads not designed with the window's message and no
// ratio, the closing box names it, it stays held, and the print says it
// printed, naming it; R1 is designed.
TEST_F(CompFarmShedRoadTest, AColumnTheWindowRefusesPrintsNotDesignedWithTheWindowsMessage) {
  MakeRafterAndCopiedColumn();
  VeskCompMemberClass* c1 = Mark(QStringLiteral("C1"));
  ASSERT_TRUE(c1);
  EmptyBasePlate(*c1);
  Comp()->setCurrentMember(c1);
  VeskHeadlessMessages().clear();
  LeaveMissingDataAtPrint();
  TReportPrintOutcome outcome;
  const QStringList pages = PrintJob(QStringLiteral("shed.pdf"), &outcome);
  ASSERT_FALSE(pages.isEmpty()) << Messages().join(u'|').toStdString();
  EXPECT_TRUE(outcome.printed);
  EXPECT_FALSE(outcome.complete);
  // The mark named once: its reason names it.
  const QString entry = QString::fromLatin1(kNoBasePlate).simplified();
  EXPECT_EQ(outcome.notDesigned, QStringList{entry});
  ASSERT_EQ(Messages().size(), 1) << Messages().join(u'|').toStdString();
  EXPECT_TRUE(Messages()[0].contains(entry)) << Messages()[0].toStdString();

  int c1Pages = 0;
  for (const QString& page : pages) {
    if (!Flat(page).contains(QStringLiteral("Mark:C1"))) continue;
    ++c1Pages;
    // The window's message, line by line.
    EXPECT_TRUE(Flat(page).contains(Flat(QStringLiteral("CAUTION : not designed - C1 (Axial support base plate) - No "
                                                        "material has been selected.\nChoose the base plate with "
                                                        "\"Axial support material...\" in the Set menu."))))
        << page.toStdString();
    for (const char* absent : {"stress ratio", "Support Crushing", "ADOPT"})
      EXPECT_FALSE(page.contains(QLatin1String(absent), Qt::CaseInsensitive)) << absent << "\n" << page.toStdString();
  }
  EXPECT_GE(c1Pages, 1);
  SavePageShot(QStringLiteral("shed.pdf"), PageOf(pages, QStringLiteral("CAUTION : not designed")),
               "shed_column_not_designed");
  EXPECT_FALSE(c1->calculated());
  EXPECT_EQ(c1->calculationStatus(), cst_CalculationHeld);
  EXPECT_GT(PageOf(pages, QStringLiteral("Shed rafter R1 Universal Beams Max stress ratio (x axis) = ")), 0);
}

// C2's base on the GL18 support under its default timber base plate: the
// plate is timber, so the column bears with its own section (AS 1720.1 Cl
// 3.2.5, the lesser of the column's width and the bearing's, both 203), and
// its page says the plate is timber. Calculated, saved and calculated again
// by a second start: the same bearing and ratio.
//   N* = 1.35 (20 + 46.2 kg/m x 9.81 x 4.5 m / 1000) = 1.35 x 22.04 = 29.75 kN
//   A = 203.4 x 203 = 41290 mm^2, f = 29.75e3 / 41290 = 0.7205 MPa
//   phi f'p k1 = 0.85 x 10 x 0.57 = 4.845 MPa (GL18, Table 7.1; k4 = k6 = 1,
//   k7 = 1 at the end)
//   ratio = 0.7205 / 4.845 = 0.149
// Its page names the support's grain as the check took it: across the
// grain, the default, on f'p; the support turned with its grain along the
// load, the check takes three times f'p (0.85 x 30 x 0.57 = 14.54 MPa) and
// the page says "Parallel to Grain", also after the reopen.
TEST_F(CompFarmShedRoadTest, AColumnsBearingOnItsTimberBasePlateIsTheSameAfterAReopenInANewProcess) {
  // The support crushing page of the job printed whole: its orientation
  // line and its strength.
  int crushing = 0;
  QStringList printedPages;
  const auto crushingPage = [&](const QString& pdf) {
    printedPages = PrintJob(pdf);
    crushing = PageOf(printedPages, QStringLiteral("Support crushing check (axial)"));
    return crushing > 0 ? printedPages[crushing - 1] : QString();
  };
  const auto orientationOf = [](const QString& page) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Check bearing \\(load applied (\\w+) to Grain\\)")).match(page);
    const QRegularExpressionMatch f = QRegularExpression(QStringLiteral("F[pl] = ([0-9.]+) MPa")).match(page);
    return (m.hasMatch() ? m.captured(1) : QStringLiteral("none")) + u' ' +
           (f.hasMatch() ? f.captured(0) : QStringLiteral("no strength"));
  };
  const auto turn = [](VeskCompMemberClass& column, SupportOrientationTypeSet orientation) {
    for (int i = 1; i <= column.GetNumberOfMemberXYSupports(true); ++i)
      column.GetMemberXYSupport(true, i)->material()->setOrientationType(orientation);
    if (column.axialMemberSupport()) column.axialMemberSupport()->material()->setOrientationType(orientation);
  };
  const QString child = new_process::InNewProcess();
  if (!child.isEmpty()) {
    ASSERT_TRUE(OpenSaved(child));
    VeskCompMemberClass* c2 = Mark(QStringLiteral("C2"));
    ASSERT_TRUE(c2 && Calculate(*c2)) << Messages().join(u'|').toStdString();
    const auto [width, ratio] = BaseBearing(*c2);
    new_process::Tell(QStringLiteral("width"), QString::number(width, 'g', 17));
    new_process::Tell(QStringLiteral("ratio"), QString::number(ratio, 'g', 17));
    turn(*c2, sot_Parallel);
    new_process::Tell(QStringLiteral("parallel"), orientationOf(crushingPage(QStringLiteral("again.pdf"))));
    return;
  }
  MakeColumnAndFooting();
  VeskCompMemberClass* c2 = Mark(QStringLiteral("C2"));
  ASSERT_TRUE(c2 && c2->calculated());
  EXPECT_EQ(BasePlate(*c2).materialType(), smt_Timber);
  const auto [width, ratio] = BaseBearing(*c2);
  EXPECT_NEAR(width, 203, 0.5);
  EXPECT_NEAR(ratio, 0.7205 / 4.845, 0.002);
  const QString page = crushingPage(QStringLiteral("shed.pdf"));
  ASSERT_FALSE(page.isEmpty());
  EXPECT_TRUE(Flat(page).contains(Flat(QStringLiteral("Base plate: timber MGP Pine MGP10 70 x 35, not steel: the column "
                                                      "bears with its own section"))))
      << page.toStdString();
  EXPECT_TRUE(Flat(page).contains(QStringLiteral("Width=203mm"))) << page.toStdString();
  // 4.845 prints 4.84: the double below it.
  EXPECT_EQ(orientationOf(page), QStringLiteral("Perp Fp = 4.84 MPa")) << page.toStdString();
  // The plate itself, crushed across its grain, is a check the steel route
  // does not make: C2 reads not fully checked, naming the plate and what to
  // set, never ADOPT (0.9 x 0.57 x 10 x 70 x 203 = 72.9 kN would hold its
  // 29.75 kN; 142.3 kN would crush it at 1.95).
  const QString plateLine = QStringLiteral("Base plate timber MGP Pine MGP10 70 x 35 not checked across its grain: set "
                                           "steel with \"Axial support material...\" in the Set menu");
  EXPECT_EQ(c2->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_TRUE(c2->checksNotMade().contains(plateLine)) << c2->checksNotMade().join(u'|').toStdString();
  const QString printed = Flat(printedPages.join(QString()));
  EXPECT_TRUE(printed.contains(Flat(QString::fromLatin1(kChecksNotMadeCaption)) + Flat(plateLine)))
      << printedPages.join(u'\n').toStdString();
  EXPECT_EQ(PageOf(printedPages, QStringLiteral("ADOPT : 200UC46.2")), 0);
  SavePageShot(QStringLiteral("shed.pdf"), crushing, "shed_column_bearing_on_timber_plate");
  turn(*c2, sot_Parallel);
  EXPECT_EQ(orientationOf(crushingPage(QStringLiteral("parallel.pdf"))), QStringLiteral("Parallel Fl = 14.54 MPa"));
  turn(*c2, sot_Perpendicular);
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));

  const QMap<QString, QString> told = new_process::RunInNewProcess(root.path());
  EXPECT_EQ(told.value(QStringLiteral("width")).toDouble(), width);
  EXPECT_EQ(told.value(QStringLiteral("ratio")).toDouble(), ratio);
  EXPECT_EQ(told.value(QStringLiteral("parallel")), QStringLiteral("Parallel Fl = 14.54 MPa"));
}

// The shed with C1 that cannot be designed: the print's calculation goes
// on past it, so C2 and the footing F1 it feeds are designed; saved,
// opened by a second start and printed whole, the print says what the
// first said, page by page, but for its dates.
TEST_F(CompFarmShedRoadTest, AReopenedJobPrintsWhatTheFirstPrintSaid) {
  const QString child = new_process::InNewProcess();
  if (!child.isEmpty()) {
    ASSERT_TRUE(OpenSaved(child));
    LeaveMissingDataAtPrint();
    new_process::Tell(QStringLiteral("print"), PrintJob(QStringLiteral("again.pdf")).join(QStringLiteral("\n<page>\n")));
    return;
  }
  MakeRafterAndCopiedColumn();
  EmptyBasePlate(*Mark(QStringLiteral("C1")));
  MakeColumnAndFooting();
  ASSERT_TRUE(road->SaveJob());
  LeaveMissingDataAtPrint();
  TReportPrintOutcome outcome;
  const QStringList first = PrintJob(QStringLiteral("first.pdf"), &outcome);
  ASSERT_FALSE(first.isEmpty());
  EXPECT_EQ(outcome.notDesigned.size(), 1) << outcome.notDesigned.join(u'|').toStdString();
  const QString all = first.join(u'\n');
  // C2 by the hand figures of its bearing above, F1 under it adopted.
  EXPECT_GT(PageOf(first, QStringLiteral("Shed column C2 Universal Columns Max stress ratio (x axis) = 0.15 Support "
                                         "Crushing")),
            0)
      << all.toStdString();
  EXPECT_GT(PageOf(first, QStringLiteral("ADOPT : 900mm square x 600mm deep")), 0) << all.toStdString();
  EXPECT_GT(PageOf(first, QStringLiteral("Mark = F1")), 0) << all.toStdString();
  EXPECT_EQ(PageOf(first, QStringLiteral("Footing F1 NOT designed")), 0) << all.toStdString();
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));

  const QMap<QString, QString> told = new_process::RunInNewProcess(root.path());
  const QStringList again = told.value(QStringLiteral("print")).split(QStringLiteral("\n<page>\n"));
  if (const QString dump = qEnvironmentVariable("ZURI_DUMP_DIR"); !dump.isEmpty()) {
    QFile a(dump + QStringLiteral("/first.txt")), b(dump + QStringLiteral("/again.txt"));
    if (a.open(QIODevice::WriteOnly)) a.write(first.join(QStringLiteral("\n<page>\n")).toUtf8());
    if (b.open(QIODevice::WriteOnly)) b.write(again.join(QStringLiteral("\n<page>\n")).toUtf8());
  }
  ASSERT_EQ(again.size(), first.size()) << again.join(u'\n').toStdString();
  for (int i = 0; i < first.size(); ++i)
    EXPECT_EQ(WithoutDates(again[i]).toStdString(), WithoutDates(first[i]).toStdString()) << "page " << i + 1;
}

// A timber grade whose shear modulus is 0 (as a library edited before the
// grade editor refused it may hold): the window's Calculate refuses the
// lintel in words, and so does the whole-job print, whose page gives the
// window's message and nothing from inside the engine.
TEST_F(CompFarmShedRoadTest, AGradeWithoutAShearModulusIsRefusedByThePrintInTheWindowsWords) {
  VeskCompMemberClass* l1 = NewMark(QStringLiteral("L1"), false, false, QStringLiteral("2400"));
  ASSERT_TRUE(l1);
  VeskCompMaterialDataClass* d = l1->materialData();
  d->setSpanMaterialType(smt_Timber);
  MemberSpanTimberDataClass* t = d->timberData();
  t->timberData.TimberMaterialName.Assign(QStringLiteral("MGP Pine"));
  t->timberData.TimberGradeName.Assign(QStringLiteral("MGP10"));
  t->timberData.DepthDimensionName.Assign(QStringLiteral("190"));
  t->timberData.WidthDimensionName.Assign(QStringLiteral("45"));
  t->FixUp();
  l1->compData.ValidateMaterials = true;
  Restrain(*l1, 2400);
  AddLoad(*l1, "A", "U", QStringLiteral("3.0"));
  TimberMaterialClass* pine =
      road->model()->materialLibraries()->timberCollection()->GetMaterialByName(QStringLiteral("MGP Pine"));
  ASSERT_TRUE(pine && pine->GetGradeByName(QStringLiteral("MGP10")));
  pine->GetGradeByName(QStringLiteral("MGP10"))->setG(0);
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(Calculate(*l1));
  ASSERT_EQ(Messages().size(), 1) << Messages().join(u'|').toStdString();
  const QString refusal = Messages()[0];
  EXPECT_TRUE(refusal.endsWith(QStringLiteral("Data entries for grade 'MGP10' are not valid: The value for working "
                                              "stress G must be greater than 0.")))
      << refusal.toStdString();

  VeskHeadlessMessages().clear();
  TReportPrintOutcome outcome;
  const QStringList pages = PrintJob(QStringLiteral("lintel.pdf"), &outcome);
  ASSERT_FALSE(pages.isEmpty()) << Messages().join(u'|').toStdString();
  EXPECT_EQ(outcome.notDesigned, QStringList{QStringLiteral("L1: ") + refusal.simplified()});
  const QString all = pages.join(u'\n');
  EXPECT_TRUE(Flat(all).contains(Flat(QStringLiteral("CAUTION : not designed - ") + refusal))) << all.toStdString();
  for (const char* engine : {"Mcrit", "Ymax", "1720.", "Calculation Process Halted"})
    EXPECT_FALSE(all.contains(QLatin1String(engine))) << engine;
  EXPECT_FALSE(l1->calculated());
}

// A beam lifted by its live load (wind uplift typed as Q, -8.0 kN/m against
// G 1.0 kN/m and its self weight of 0.31 over 6000) bears on a pad F2 given
// as 900 square x 600 deep founded at 600 in soil of 20 kN/m3 and 30
// degrees, its "Check for uplift" unticked as a new footing has it. The
// pad's DL+BC2 (G + Q in working stress) lifts it by 24.0 - 3.92 = 20.08 kN:
// its net upward reaction is checked whatever the box, on the page a second
// start prints as the first did:
//   soil cone  20 (2 x 0.9 x 0.57735 x 0.6^2 + 4/3 x 0.57735^2 x 0.6^3) = 9.402 kN
//   concrete   0.9^2 x 0.6 x 24 = 11.664 kN,  T = 21.066 kN
//   ratio      1.4 x 20.08 / 21.066 = 1.334 > 1: NOT ADEQUATE (with the box
//   unticked it printed the bearing alone, 0.13, and ADOPT).
TEST_F(CompFarmShedRoadTest, APadUnderALiftedBeamIsCheckedInUpliftWhateverTheBox) {
  const auto upliftPage = [](const QStringList& pages) {
    for (const QString& page : pages)
      if (page.contains(QStringLiteral("Hold Down Capacity Ratio"))) return page;
    return QString();
  };
  const QString child = new_process::InNewProcess();
  if (!child.isEmpty()) {
    ASSERT_TRUE(OpenSaved(child));
    LeaveMissingDataAtPrint();
    const QStringList pages = PrintJob(QStringLiteral("again.pdf"));
    new_process::Tell(QStringLiteral("uplift"), upliftPage(pages));
    new_process::Tell(QStringLiteral("all"), pages.join(u'\n'));
    return;
  }
  VeskCompMemberClass* r2 = NewMark(QStringLiteral("R2"), false, false, QStringLiteral("6000"));
  ASSERT_TRUE(r2);
  SteelSection(*r2, "Universal Beams", "250UB31.4");
  Restrain(*r2, 6000);
  AddLoad(*r2, "A", "U", QStringLiteral("1.0"));
  AddLoad(*r2, "2", "U", QStringLiteral("-8.0"));
  ASSERT_TRUE(Calculate(*r2)) << Messages().join(u'|').toStdString();
  DodeDizuMemberClass* f2 = NewPad(QStringLiteral("F2"));
  ASSERT_TRUE(f2);
  f2->setAutoSelect(false);
  f2->setIncludeWtFooting(true);
  ASSERT_FALSE(f2->checkForUpLift());
  DodeDizuMemberLoadClass* load = f2->CreateAndAddLoadCollection()->CreateAndAddMemberLoad();
  load->setMarkName(QStringLiteral("R2"));
  load->setReactionNumber(1);
  load->setUseGravityForce(true);
  ASSERT_TRUE(road->SaveJob());
  const auto expectUplift = [](const QString& page, const QString& all) {
    ASSERT_FALSE(page.isEmpty()) << all.toStdString();
    const QRegularExpressionMatch u =
        QRegularExpression(QStringLiteral("Maximum uplift load from selected reactions is (\\d+\\.\\d+) kN")).match(page);
    ASSERT_TRUE(u.hasMatch()) << page.toStdString();
    const double U = u.captured(1).toDouble();
    EXPECT_NEAR(U, 20.08, 0.05) << page.toStdString();  // printed to 0.1 from 10 kN
    EXPECT_TRUE(page.contains(QStringLiteral("Maximum uplift Resistance = 21.1 kN"))) << page.toStdString();
    const QRegularExpressionMatch r =
        QRegularExpression(QStringLiteral("Hold Down Capacity Ratio = (\\d+\\.\\d+) > 1.00")).match(page);
    ASSERT_TRUE(r.hasMatch()) << page.toStdString();
    EXPECT_NEAR(r.captured(1).toDouble(), 1.334, 0.005) << page.toStdString();
    EXPECT_TRUE(Flat(page).contains(QStringLiteral("NOTADEQUATE:900mmsquarex600mmdeep"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("ADOPT"))) << page.toStdString();
  };
  LeaveMissingDataAtPrint();
  const QStringList first = PrintJob(QStringLiteral("first.pdf"));
  expectUplift(upliftPage(first), first.join(u'\n'));
  road->CloseJob(QStringLiteral("Alpha"));
  const QMap<QString, QString> told = new_process::RunInNewProcess(root.path());
  expectUplift(told.value(QStringLiteral("uplift")), told.value(QStringLiteral("all")));
}

// The steel plate C1 was copied with is taken out of the database's steel
// library after the job is saved: a second start prints the whole job and
// the repair box, at the size it opens at, shows the notes and, under them,
// the mark and what it lacks, in an area that is read-only but not
// disabled.
TEST_F(CompFarmShedRoadTest, TheRepairBoxOfAReopenedJobShowsTheMarksItNames) {
  const QString child = new_process::InNewProcess();
  if (!child.isEmpty()) {
    ASSERT_TRUE(OpenSaved(child));
    ASSERT_TRUE(Comp()->hasMissingData());
    InstallMissingDataRepair();
    WhenDialogAppears<TFormVeskUpdateMissingData>([](TFormVeskUpdateMissingData* box) {
      QTextEdit* notes = box->rebNotes;
      new_process::Tell(QStringLiteral("state"), QStringLiteral("%1 %2 %3")
                                                     .arg(notes->isEnabled())
                                                     .arg(notes->isReadOnly())
                                                     .arg(box->btnOK->isVisible()));
      new_process::Tell(QStringLiteral("visible"), missing_data_test::VisibleNoteLines(*notes).join(u'\n'));
      if (const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR"); !shots.isEmpty())
        box->grab().save(shots + QStringLiteral("/repair_box_reopened_job.png"));
      box->btnOK->click();
    });
    AnswerInner<TFormVeskCompUpdateMissingData>(false, {});
    PrintJob(QStringLiteral("again.pdf"));
    return;
  }
  MakeRafterAndCopiedColumn();
  VeskCompMemberClass* c1 = Mark(QStringLiteral("C1"));
  ASSERT_TRUE(c1);
  VeskCompAxialSupportMaterialDataClass& plate = BasePlate(*c1);
  ASSERT_EQ(plate.materialType(), smt_Steel);
  const QString series = plate.steel()->steelData.MaterialName.ToString();
  const QString size = plate.steel()->steelData.MaterialSizeName.ToString();
  ASSERT_TRUE(road->SaveJob());
  SteelMaterialClass* plates = road->model()->materialLibraries()->steelCollection()->GetMaterialByName(series);
  ASSERT_TRUE(plates && plates->GetSizeByName(size)) << series.toStdString() << " " << size.toStdString();
  plates->RemoveSize(plates->GetSizeByName(size));
  road->model()->materialLibraries()->steelCollection()->SetModified();
  road->model()->materialLibraries()->SaveCollection(dataBase, road->model()->materialCodeType(), nullptr);
  road->CloseJob(QStringLiteral("Alpha"));

  const QMap<QString, QString> told = new_process::RunInNewProcess(root.path());
  EXPECT_EQ(told.value(QStringLiteral("state")), QStringLiteral("1 1 1")) << "enabled, read-only, OK shown";
  const QStringList visible = told.value(QStringLiteral("visible")).split(u'\n');
  EXPECT_TRUE(visible.contains(
      QStringLiteral("While importing the current project, ZURIruvoz has determined that some data ")))
      << visible.join(u'|').toStdString();
  EXPECT_TRUE(visible.contains(QStringLiteral("Data to update:"))) << visible.join(u'|').toStdString();
  EXPECT_TRUE(visible.contains(QStringLiteral("VESKcomp: C1 (axial support base plate)")))
      << visible.join(u'|').toStdString();
}

}  // namespace

namespace {

// A new user's first job: the beam B1 over 4000, restrained, its material
// not chosen yet (the settings name no default for it), saved; a second
// start of the program opens it and the beam/column window: no "Update
// missing Data" box (the libraries lack nothing the job names), and B1
// reads not designed with the reason its window gives, naming what it
// lacks.
TEST_F(CompFarmShedRoadTest, AMarkWithNoMaterialYetOpensWithoutTheMissingDataBox) {
  const QString child = new_process::InNewProcess();
  if (!child.isEmpty()) {
    ASSERT_TRUE(OpenSaved(child));
    InstallMissingDataRepair();
    int boxes = 0;
    WhenDialogAppears<TFormVeskUpdateMissingData>([&](TFormVeskUpdateMissingData* box) {
      ++boxes;
      box->btnCancel->click();
    });
    settings->systemData.MissingDataType = 7;
    VeskHeadlessMessages().clear();
    Window();
    QCoreApplication::processEvents();
    VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"));
    new_process::Tell(QStringLiteral("missing"), QString::number(Comp()->hasMissingData()));
    new_process::Tell(QStringLiteral("boxes"), QString::number(boxes));
    new_process::Tell(QStringLiteral("designed"), QString::number(b1->calculated()));
    new_process::Tell(QStringLiteral("reason"), b1->notDesignedReason());
    new_process::Tell(QStringLiteral("told"), Messages().join(u'|'));
    return;
  }
  VeskCompMemberClass* b1 =
      comp_road::NewMark(*Comp(), settings.get(), QStringLiteral("B1"), false, 4000, QStringLiteral("Beam B1"));
  ASSERT_TRUE(b1);
  Restrain(*b1, 4000);
  ASSERT_FALSE(b1->materialData()->timberData()->material()) << "no material chosen";
  ASSERT_TRUE(b1->materialData()->timberData()->timberData.TimberMaterialName.ToString().isEmpty());
  EXPECT_FALSE(Comp()->hasMissingData());
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));
  const QMap<QString, QString> told = new_process::RunInNewProcess(root.path());
  SCOPED_TRACE(QStringList(told.keys()).join(u'|').toStdString() + ": " + QStringList(told.values()).join(u'|').toStdString());
  EXPECT_EQ(told.value(QStringLiteral("missing")), QStringLiteral("0"));
  EXPECT_EQ(told.value(QStringLiteral("boxes")), QStringLiteral("0"));
  EXPECT_EQ(told.value(QStringLiteral("designed")), QStringLiteral("0"));
  EXPECT_TRUE(told.value(QStringLiteral("reason")).startsWith(QStringLiteral("No material has been selected.")));
  // The window names it once with that reason, never a generic one nor a
  // name the libraries lack.
  const QString shown = told.value(QStringLiteral("told")).simplified();
  EXPECT_TRUE(shown.contains(QStringLiteral("B1: No material has been selected."))) << shown.toStdString();
  for (const char* absent : {"Its entries do not pass", "not defined", "missing"})
    EXPECT_FALSE(shown.contains(QLatin1String(absent), Qt::CaseInsensitive)) << absent;
}

}  // namespace
