// A new user's house on the job road over the default libraries read from
// disk: the lintel L1 on the post P1, P1's axial force a point load on the
// beam TB1, TB1 on the column C1 and the pad F1 under C1. Each change up
// the chain unsets F1 at once; the whole-job print, the first road after a
// change, prints F1's page from one design made on the loads it prints,
// and the footing window then shows the same; saved and opened again by a
// second start of the program, the whole-job print reads the same again.
#include <QRegularExpression>

#include "../../../../../footing/tests/FootingTestSoil.h"
#include "../../../../beamcolumn/tests/road/CompRoadSteelMark.h"
#include "../../../../reports/tests/PrintJobRoadTestSupport.h"
#include "DefaultMaterialData.h"
#include "DodeDizuCombinationData.h"
#include "DodeDizuMemberLoad.h"
#include "DodeDizuRegistration.h"
#include "FootWindowTestSupport.h"
#include "NewProcessTestSupport.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompMemberChecks.h"
#include "VeskCompModel.h"
#include "VeskReportsRegistration.h"
#include "ZuviVeduvRegistration.h"

namespace {

using new_process_test::ChildFolder;

QString Flat(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

class FootReactionChainRoad : public module_test::ModuleFixture {
 protected:
  void PrepareDataBase() override { CreateDefaultLibraryFiles(dataBase); }
  void SetUp() override {
    static const bool registered = [] {
      module_test::RegisterBeamColumnClassesOnce();
      RegisterFootingClasses();
      RegisterReportsClasses();
      RegisterFrontPagesClasses();
      return true;
    }();
    (void)registered;
    ModuleFixture::SetUp();
    Settings()->systemData.ValidateJobFiles = false;
    Settings()->systemData.DoSpellCheck = false;
    Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
    fake.system->printers = {{QStringLiteral("Office laser")}};
    fake.system->defaultName = QStringLiteral("Office laser");
    ClearInputErrors();
  }
  void TearDown() override {
    if (window) window->CloseDown = true;
    window.reset();
    SetVeskPrintReportsDialog({});
    ModuleFixture::TearDown();
    ClearInputErrors();
  }
  VeskCompModelClass* Comp() const { return dynamic_cast<VeskCompModelClass*>(road->model()->compModel()); }
  DodeDizuModelClass* Foot() const { return dynamic_cast<DodeDizuModelClass*>(road->model()->footModel()); }
  VeskCompMemberClass* Mark(const char* mark) const {
    return dynamic_cast<VeskCompMemberClass*>(Comp()->GetMemberByMarkName(QLatin1String(mark)));
  }
  DodeDizuMemberClass* F1() const {
    return dynamic_cast<DodeDizuMemberClass*>(Foot()->GetMemberByMarkName(QStringLiteral("F1")));
  }
  static void DeleteSelfWeight(VeskCompMemberClass& m) {
    VeskCompMemberLoadCollectionClass* loads = m.memberLoadsX();
    for (int i = loads->numberOfMemberLoads(); i >= 1; --i)
      if (loads->GetMemberLoad(i)->magnitude().contains(QStringLiteral("elf Weight"), Qt::CaseInsensitive))
        loads->RemoveMemberLoad(loads->GetMemberLoad(i));
  }
  VeskCompMemberClass* Steel(const char* mark, bool column, double span, const char* series, const char* size) {
    VeskCompMemberClass* m = comp_road::AddSteelMark(*Comp(), Settings(), QLatin1String(mark), column, span, series, size);
    DeleteSelfWeight(*m);
    if (column) {
      m->axialMemberSupport()->basePlateMaterialData()->UpdateDefaultMaterialData(Settings());
      m->axialMemberSupport()->basePlateMaterialData()->FixUp();
    }
    return m;
  }
  // The house: L1, P1, TB1 and C1 of steel, each without its self weight,
  // and F1 a 600 square pad 400 deep founded at 400 on 100 kPa, its size
  // kept, its weight counted, under C1's axial force.
  void MakeHouse() {
    comp_road::AddLoad(*Steel("L1", false, 3000, "Universal Beams", "250UB25.7"), "A", "U", QStringLiteral("7.8"),
                       QStringLiteral("0"));
    comp_road::AddLoad(*Steel("P1", true, 2400, "Universal Columns", "150UC23.4"), "A", "A", QStringLiteral("R>2L1"),
                       QStringLiteral("0"));
    VeskCompMemberClass* tb1 = Steel("TB1", false, 6000, "Universal Beams", "410UB53.7");
    comp_road::AddLoad(*tb1, "A", "U", QStringLiteral("3.0"), QStringLiteral("0"));
    comp_road::AddLoad(*tb1, "A", "U", QStringLiteral("0.75"), QStringLiteral("0"));
    comp_road::AddLoad(*tb1, "2", "U", QStringLiteral("1.18"), QStringLiteral("0"));
    comp_road::AddLoad(*tb1, "A", "P", QStringLiteral("A>P1"), QStringLiteral("3000"));
    comp_road::AddLoad(*Steel("C1", true, 3000, "Universal Columns", "200UC46.2"), "A", "A", QStringLiteral("R>1TB1"),
                       QStringLiteral("0"));
    auto* f1 = static_cast<DodeDizuMemberClass*>(Foot()->CreateAndAddMember(false));
    f1->setMarkName(QStringLiteral("F1"));
    f1->setFootSoil(footing_test::TestSoil(*Foot()->soilStrataData(), 100, 20, 30));
    f1->setFootingType(est_Square);
    f1->setFoundingDepth(400);
    f1->setFootingDepth(400);
    f1->setAutoSelect(false);
    f1->setMinBredth(600);
    f1->setIncludeWtFooting(true);
    DodeDizuMemberLoadClass* load = f1->CreateAndAddLoadCollection()->CreateAndAddMemberLoad();
    load->setMarkName(QStringLiteral("C1"));
    load->setReactionNumber(2);
    load->setUseAxialForce(true);
    for (VeskCommonBaseModelClass* m : {static_cast<VeskCommonBaseModelClass*>(Comp()), static_cast<VeskCommonBaseModelClass*>(Foot())})
      for (int i = 1; i <= m->numberOfMembers(); ++i) {
        m->GetMember(i)->setPrintToComps(true);
        m->GetMember(i)->setPrintToSched(true);
      }
  }
  // A load of a mark typed over, as its load grid stores it.
  void Type(const char* mark, int row, const char* magnitude) {
    Mark(mark)->memberLoadsX()->GetMemberLoad(row)->setMagnitude(QLatin1String(magnitude));
  }
  // The footing window on the job, shown: it designs what it shows.
  TFormDodeDizuMain& Window() {
    if (!window) road->model()->setCurrentModel(Foot());
    return ShownWindow(window);
  }
  // What F1 reads in the window or on its page: its load from C1, its
  // pressure and ratio.
  static QString Reading(double load, double pressure, double ratio) {
    return QStringLiteral("load %1 pressure %2 f/F %3")
        .arg(load, 0, 'f', 1)
        .arg(pressure, 0, 'f', 1)
        .arg(ratio, 0, 'f', 2);
  }
  QString WindowReading() {
    Window();
    const DodeDizuMemberClass* f = F1();
    const DodeDizuCombinationDataClass* r = f->calculated() ? f->currentCombinationData() : nullptr;
    const DodeDizuLoadCollectionClass* set = f->GetLoadCollection(1);
    double load = 0;
    for (int c = 1; c <= set->numberOfCombinationData(); ++c)
      load = std::max(load, set->GetCombinationData(c)->combinationData.GravityForce);
    window->CloseDown = true;
    window.reset();
    return r ? Reading(load, r->resultData.FinalBearingPressure, r->resultData.BearingCapacityRatio)
             : QStringLiteral("not designed");
  }
  // F1's page of the whole-job print, its text flattened.
  QString PrintedF1(const QString& name) {
    Settings()->reportSelect()->SetDefaults();
    const QString pdf = root.path() + u'/' + name;
    EXPECT_TRUE(PrintWholeJobSelectingAll(*road, fake.printer.get(), pdf));
    for (const QString& page : reports_test::ReadPdf(pdf).texts)
      if (Flat(page).contains(QStringLiteral("Mark=F1"))) return Flat(page);
    return QString();
  }
  // What F1's page says: its load from C1, its pressure and ratio.
  static QString PageReading(const QString& page) {
    const auto number = [&](const QString& pattern) {
      const QRegularExpressionMatch m = QRegularExpression(pattern).match(page);
      return m.hasMatch() ? m.captured(1).toDouble() : -1;
    };
    return Reading(number(QStringLiteral("fromC1reaction2:[^=]*=([0-9.]+)kN")),
                   number(QStringLiteral("Designbearingpressure=([0-9.]+)kPa")),
                   number(QStringLiteral("BearingCapacityRatio=([0-9.]+)")));
  }

  reports_test::FakePrinter fake;
  std::unique_ptr<TFormDodeDizuMain> window;
};

// Hand values (working stress, the footing's heading "1.2G+1.5Q" at 1.0 G
// + 1.0 Q; the pad 0.6 x 0.6 = 0.36 m^2, its weight 0.36 x 0.4 x 24 =
// 3.456 kN). L1 7.8 kN/m over 3000: 11.7 kN, P1's axial force, at TB1's
// middle: 5.85 kN to each support. TB1's support 1: G = 3.0 x w + 0.75 x 3
// + 5.85 = 3 w + 8.1, Q = 1.18 x 3 = 3.54 kN, C1's axial force.
//   w 3.0: G 17.1, (17.1 + 3.54 + 3.456) / 0.36 = 66.9 kPa, f/F 0.67;
//   w 8.0: G 32.1, (32.1 + 3.54 + 3.456) / 0.36 = 108.6 kPa, f/F 1.09;
//   L1 15.8 kN/m: 23.7 kN, 11.85 kN to TB1's support, G 38.1:
//     (38.1 + 3.54 + 3.456) / 0.36 = 125.3 kPa, f/F 1.25;
//   w 10.0: G 44.1, (44.1 + 3.54 + 3.456) / 0.36 = 141.9 kPa, f/F 1.42.
TEST_F(FootReactionChainRoad, EachChangeUpTheChainPrintsTheFootingFromOneDesignOnTheLoadsItPrints) {
  MakeHouse();
  ASSERT_EQ(WindowReading().toStdString(), "load 20.6 pressure 66.9 f/F 0.67");
  ASSERT_TRUE(F1()->calculated());
  const struct {
    const char* change;
    const char* mark;
    int row;
    const char* magnitude;
    const char* reads;
  } changes[] = {
      {"TB1's wall at 8.0 kN/m", "TB1", 1, "8.0", "load 35.6 pressure 108.6 f/F 1.09"},
      {"L1 at 15.8 kN/m", "L1", 1, "15.8", "load 41.6 pressure 125.3 f/F 1.25"},
      {"TB1's wall at 10.0 kN/m", "TB1", 1, "10.0", "load 47.6 pressure 141.9 f/F 1.42"},
  };
  int n = 0;
  for (const auto& c : changes) {
    SCOPED_TRACE(c.change);
    Type(c.mark, c.row, c.magnitude);
    // At once: every design below the change waits for its next design.
    EXPECT_EQ(Mark("C1")->calculationStatus(), cst_CalculationQuery);
    EXPECT_FALSE(F1()->calculated());
    EXPECT_EQ(F1()->GetStateIndex(nullptr, false), 1 + 3);
    // The whole-job print first, then the footing's own window.
    const QString page = PrintedF1(QStringLiteral("house%1.pdf").arg(++n));
    ASSERT_FALSE(page.isEmpty());
    EXPECT_EQ(PageReading(page).toStdString(), c.reads) << page.toStdString();
    EXPECT_EQ(WindowReading().toStdString(), c.reads);
  }
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));
  const new_process_test::ChildRun child = new_process_test::RunCaseInNewProcess(
      QStringLiteral("FootReactionChainRoad.DISABLED_TheHouseOpenedInANewProcess"), root.path());
  ASSERT_EQ(child.exitCode, 0) << child.output.toStdString();
  EXPECT_EQ(new_process_test::ReadLines(root.path() + QStringLiteral("/reopened.txt")).join(u'|').toStdString(),
            "page: load 47.6 pressure 141.9 f/F 1.42|window: load 47.6 pressure 141.9 f/F 1.42");
}

// The second start of the program: only run by the case above. The
// whole-job print is the first thing done, before any window.
TEST_F(FootReactionChainRoad, DISABLED_TheHouseOpenedInANewProcess) {
  const QString folder = ChildFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "run by EachChangeUpTheChainPrintsTheFootingFromOneDesignOnTheLoadsItPrints";
  road->FreeJob();
  Settings()->setDataBaseSystemPath(folder + QStringLiteral("/database/"));
  Settings()->SetLastFileData(folder + QStringLiteral("/jobs/"), QStringLiteral("Job"));
  ASSERT_TRUE(road->OpenJob(folder + QStringLiteral("/jobs/"), QStringLiteral("Job")));
  QStringList lines;
  lines << QStringLiteral("page: ") + PageReading(PrintedF1(QStringLiteral("again.pdf")));
  lines << QStringLiteral("window: ") + WindowReading();
  ASSERT_TRUE(new_process_test::WriteLines(folder + QStringLiteral("/reopened.txt"), lines));
}

}  // namespace
