// One job across the modules saved and opened again: every link from one
// module to another is made again whatever the order its files are read in,
// and the job calculates as it was saved; a module file that cannot be read
// leaves the other modules open and its file as it was.
#include "JobLinksTestSupport.h"

#include <poppler-qt6.h>

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>

#include "CompLoadGridRules.h"
#include "CompMemberEngine.h"
#include "CompResultsOnDemandSupport.h"
#include "CompReactionReport.h"
#include "ReportTextPrimitives.h"
#include "VeskPaintBox.h"
#include "VeskReportPage.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "CalcUDLData.h"
#include "VeskCompCalcLoadCase.h"
#include "VeskCompCalcLoadCaseCollection.h"
#include "VeskCompCalculationData.h"
#include "DodeDizuLoadCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuMemberLoad.h"
#include "DodeDizuMemberLoadCombinationData.h"
#include "DodeDizuModel.h"
#include "JobLinksWindAndJoint.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompMain.h"
#include "VeskCompSystemData.h"
#include "VeskWindowState.h"
#include "VeskMainProxy.h"
#include "VeskModuleLauncher.h"
#include "VeskSystemDataCollection.h"
#include "ModuleTestSupport.h"
#include "../../../reports/tests/PrintJobRoadTestSupport.h"
#include "PdfFileDialogReplacement.h"
#include "VeskModulePrinting.h"
#include "VeskPrintReportsForm.h"
#include "VeskReportSelection.h"
#include <QTreeWidget>
#include "VeskDescriptionEditor.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageCollection.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageText.h"

namespace {

using namespace job_links_test;

// The lines of a front page's texts, their variables filled from the root.
QStringList PageTexts(const ZuviVeduvPageClass& page, const ZuviVeduvPageVariableClass* root) {
  QStringList lines;
  const ZuviVeduvPageGroupClass* layer = page.pageData()->activeLayer();
  for (int i = 1; layer && i <= layer->numberOfChildren(); ++i)
    if (const auto* text = dynamic_cast<const ZuviVeduvPageTextClass*>(layer->GetChild(i)))
      for (int l = 1; l <= text->numberOfTextLines(); ++l)
        lines << SubstitutePageVariables(text->GetTextLine(l)->description(), root);
  return lines;
}

class CompJobLinksRoadTest : public JobLinksRoadTest {
 protected:
  // B1: 410UB59.7 over 5000 carrying 3.0 m of roof, 2.4 m of wall and
  // 2.0 m of floor, each row a load mark's list chosen in the load grid,
  // its self weight deleted. R1: 250UB25.7 over 4000, G 1.49 and Q 1.57
  // kN/m typed. C1: 310UC96.8 over 6000, its default self weight and R1's
  // second reaction as its axial load.
  void MakeMarks() {
    AddLoadMarks();
    // The wind on WL1's wall, as the load window's picker gives it; its OK
    // gives the beam/column marks the lists again.
    windLoads = AddWindToLoadMark(*road->model(), settings.get(), QStringLiteral("WL1"));
    ASSERT_FALSE(windLoads.isEmpty());
    Comp()->UpdateMemberUDLoads(Loads(), settings.get());
    VeskCompMemberClass* b1 = AddSteelMark(QStringLiteral("B1"), false, 5000, "Universal Beams", "410UB59.7");
    DeleteSelfWeight(*b1);
    road->model()->setCurrentModel(Comp());
    Comp()->setCurrentMember(b1);
    CompLoadGridRules grid;
    grid.setJobModel(road->model());
    grid.setSettings(settings.get());
    for (const auto& [list, width] : {std::pair{"RF1", "3.0"}, std::pair{"WL1", "2.4"}, std::pair{"FL1", "2.0"}}) {
      int tag = 0;
      for (int i = 1; i <= b1->numberOfMemberUDLoads(); ++i)
        if (b1->GetMemberUDLoad(i)->name() == QLatin1String(list)) tag = i;
      ASSERT_GT(tag, 0) << list;
      ASSERT_TRUE(grid.AddUDLoad(tag));
      ASSERT_TRUE(grid.SetText(grid.numberOfRows(), lgc_Magnitude, QLatin1String(width)));
    }
    VeskCompMemberClass* r1 = AddSteelMark(QStringLiteral("R1"), false, 4000, "Universal Beams", "250UB25.7");
    DeleteSelfWeight(*r1);
    AddLoad(*r1, "A", "U", QStringLiteral("1.49"), QStringLiteral("0"));
    AddLoad(*r1, "2", "U", QStringLiteral("1.57"), QStringLiteral("0"));
    VeskCompMemberClass* c1 = AddSteelMark(QStringLiteral("C1"), true, 6000, "Universal Columns", "310UC96.8");
    AddLoad(*c1, "A", "A", QStringLiteral("R>2R1"), QStringLiteral("0"));
    // It stands on the settings' default base plate.
    ASSERT_TRUE(c1->axialMemberSupport() && c1->axialMemberSupport()->basePlateMaterialData());
    c1->axialMemberSupport()->basePlateMaterialData()->UpdateDefaultMaterialData(settings.get());
    c1->axialMemberSupport()->basePlateMaterialData()->FixUp();
    for (const char* mark : {"R1", "B1", "C1"}) Calculate(*Mark(QLatin1String(mark)));
  }
  // F1 on B1's first reaction, K1 joining C1 and R1 (its column and its
  // rafter at R1's second support), and the job's front page.
  void MakeFootingAndJoint() {
    auto* foot = dynamic_cast<DodeDizuModelClass*>(road->model()->footModel());
    ASSERT_TRUE(foot);
    auto* f1 = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
    f1->setMarkName(QStringLiteral("F1"));
    DodeDizuMemberLoadClass* load = f1->CreateAndAddLoadCollection()->CreateAndAddMemberLoad();
    load->setMarkName(QStringLiteral("B1"));
    load->setReactionNumber(1);
    load->setUseGravityForce(true);
    ASSERT_TRUE(AddJointK1(*road->model()));
    foot->SetModified();
    // The front page "Cover" of the front-page library, saved to the
    // database folder, included in the job.
    auto* front = dynamic_cast<ZuviVeduvModelClass*>(road->model()->frontModel());
    ASSERT_TRUE(front && front->commonDataCollection());
    ZuviVeduvPageClass* cover = front->commonDataCollection()->CreateAndAddPage();
    cover->setName(QStringLiteral("Cover"));
    cover->FixUp();
    auto text = ZuviVeduvPageTextClass::CreateFormItem(cover->pageData()->activeLayer());
    text->SetText({QStringLiteral("Structural calculations $(ReferenceNumber)")});
    // Drawn out across the page, as the page editor's box is.
    text->SetBounds(60, 120, 400, 40);
    cover->pageData()->activeLayer()->AddChild(std::move(text));
    SaveCommonDataWithProgress(nullptr, front, settings.get(), true);
    cover->setInclude(true);
    front->UpdateSaveSTDForm(cover);
    front->SetModified();
  }
  // What the footing reads of the beam/column marks, read again as its
  // window reads it (the joint's links are read in JointK1Lines).
  void RefreshLinks() {
    auto* foot = dynamic_cast<DodeDizuModelClass*>(road->model()->footModel());
    foot->UpdateReactionData(Comp());
    // The footing designed on them, as its window's Calculate.
    if (auto* f1 = dynamic_cast<DodeDizuMemberClass*>(foot->GetMemberByMarkName(QStringLiteral("F1")))) {
      ClearInputErrors();
      f1->SetToCalculate();
      f1->Calculate(true, false, false, settings.get(), nullptr);
    }
  }
  QStringList windLoads;
  static QString N(double v) { return QString::number(v, 'f', 4); }
  // Every result of the job the links carry, one line each.
  QStringList JobResults() {
    QStringList lines;
    for (const char* mark : {"B1", "R1", "C1"}) {
      VeskCompMemberClass* m = Mark(QLatin1String(mark));
      if (!m) {
        lines << QLatin1String(mark) + QStringLiteral(" missing");
        continue;
      }
      QString line = QLatin1String(mark) + QStringLiteral(" calculated ") + QString::number(m->calculated()) +
                     QStringLiteral(" status ") + QString::number(int(m->calculationStatus())) + QStringLiteral(" f/F ") +
                     N(m->compData.Maxf_F) + QLatin1Char(' ') + m->compData.Maxf_FFrom.ToString();
      for (int c = 1; c <= 3; ++c)
        for (int s = 1; s <= 2; ++s) line += QLatin1Char(' ') + N(Reaction(*m, c, s));
      for (int i = 1; i <= m->appliedLCFactorsCollection()->numberOfLoadCombinationFactors(); ++i) {
        const VeskCompLoadCombinationFactorsClass* h = m->appliedLCFactorsCollection()->GetLoadCombinationFactors(i);
        line += QLatin1Char(' ') + h->name() + QLatin1Char('=') + N(h->actualAxialLoad()) + QLatin1Char('/') +
                N(h->elasticAxialLoad());
      }
      lines << line;
    }
    auto* foot = dynamic_cast<DodeDizuModelClass*>(road->model()->footModel());
    auto* f1 = foot ? dynamic_cast<DodeDizuMemberClass*>(foot->GetMemberByMarkName(QStringLiteral("F1"))) : nullptr;
    if (f1 && f1->numberOfLoadCollections() > 0) {
      const DodeDizuLoadCollectionClass* set = f1->GetLoadCollection(1);
      QString line = QStringLiteral("F1 from B1 ") +
                     QString::number(set->GetMemberLoad(1)->memberLoadData.CompCalculated) +
                     QStringLiteral(" calculated ") + QString::number(f1->calculated()) + QStringLiteral(" status ") +
                     QString::number(int(f1->calculationStatus())) + QLatin1Char(' ') + N(f1->actualWidth()) +
                     QLatin1Char('x') + N(f1->actualDepth());
      for (int c = 1; c <= set->numberOfCombinationData(); ++c)
        line += QLatin1Char(' ') + N(set->GetCombinationData(c)->combinationData.TotalGForce);
      lines << line;
    } else {
      lines << QStringLiteral("F1 missing");
    }
    lines << JointK1Lines(*road->model());
    // The front pages the job includes, each with its text filled from the
    // job.
    auto* front = dynamic_cast<ZuviVeduvModelClass*>(road->model()->frontModel());
    QString pages = QStringLiteral("Front pages");
    for (int i = 1; front && i <= front->numberOfPages(); ++i) {
      const ZuviVeduvPageClass* page = front->GetPage(i);
      front->UpdateRootVarData(settings.get(), road->job());
      pages += QLatin1Char(' ') + page->name() + QLatin1Char(':');
      for (const QString& t : PageTexts(*page, front->rootVariable())) pages += QLatin1Char(' ') + t;
    }
    lines << (front && front->numberOfPages() > 0 ? pages : QStringLiteral("Front pages missing"));
    return lines;
  }
  // What the footing and the joint take of the beam/column marks, read
  // again as their windows read it, to the last digit: the job's results
  // above, every action of F1's load sets and of their loads by heading,
  // K1 designed on its links, and the footing's and connection's files.
  QByteArray LinkedReads() {
    RefreshLinks();
    QStringList lines = JobResults();
    auto* foot = dynamic_cast<DodeDizuModelClass*>(road->model()->footModel());
    auto* f1 = foot ? dynamic_cast<DodeDizuMemberClass*>(foot->GetMemberByMarkName(QStringLiteral("F1"))) : nullptr;
    const auto actions = [](const DodeDizuMemberLoadCombinationDataClass& c) {
      QString line = c.name();
      const DodeDizuMemberLoadCombinationDataSaveDataType& d = c.combinationData;
#define ZURI_ROAD_ACTION(type, name, def, xml, when) \
  line += QStringLiteral(" " #name "=") + QString::number(double(d.name), 'g', 17);
      VESK_FIELDS_DodeDizuMemberLoadCombinationData(ZURI_ROAD_ACTION)
#undef ZURI_ROAD_ACTION
      return line;
    };
    for (int s = 1; f1 && s <= f1->numberOfLoadCollections(); ++s) {
      const DodeDizuLoadCollectionClass* set = f1->GetLoadCollection(s);
      for (int c = 1; c <= set->numberOfCombinationData(); ++c)
        lines << QStringLiteral("F1 set %1 ").arg(s) + actions(*set->GetCombinationData(c));
      for (int l = 1; l <= set->numberOfMemberLoads(); ++l)
        for (int c = 1; c <= set->GetMemberLoad(l)->numberOfCombinationData(); ++c)
          lines << QStringLiteral("F1 set %1 load %2 ").arg(s).arg(l) +
                       actions(*set->GetMemberLoad(l)->GetCombinationData(c));
    }
    lines << JointK1DesignActions(*road->model(), settings.get());
    QByteArray bytes = lines.join(u'\n').toUtf8();
    for (VeskJobModuleSet m : {jm_Foot, jm_Connect})
      if (VeskCommonBaseModelClass* module = road->model()->moduleModel(m)) bytes += module->SaveToBytes(nullptr);
    return bytes;
  }
  // The marks calculated again in the order their loads need, the footing
  // and the joint reading them again.
  void CalculateJob() {
    for (const char* mark : {"R1", "B1", "C1"})
      if (VeskCompMemberClass* m = Mark(QLatin1String(mark))) Calculate(*m);
    RefreshLinks();
  }
  double Reaction(VeskCompMemberClass& m, int combination, int support) {
    return m.calculated() ? CompMemberEngine()->GetCombinationReaction(m, true, combination, support) : 0;
  }
  // Opens the saved job with a fresh road reading the module files in Order.
  void Reopen(const VeskJobModuleOrder& order) {
    MakeRoad();
    road->moduleReadOrder = order;
    settings->SetLastFileData(jobs, QStringLiteral("Job"));
    ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
    ASSERT_TRUE(road->HasJob());
  }
};

// The orders a job's files can be read in: every order of the modules that
// link (load, beam/column, connection, footing) in the places of the
// table's order, and the whole table backwards.
std::vector<VeskJobModuleOrder> LinkingOrders() {
  std::vector<VeskJobModuleOrder> orders;
  std::array<VeskJobModuleSet, 4> linking = {jm_Load, jm_Comp, jm_Connect, jm_Foot};
  std::sort(linking.begin(), linking.end());
  do {
    VeskJobModuleOrder order = JobModuleReadOrder;
    int k = 0;
    for (VeskJobModuleSet& m : order)
      if (m == jm_Load || m == jm_Comp || m == jm_Connect || m == jm_Foot) m = linking[size_t(k++)];
    orders.push_back(order);
  } while (std::next_permutation(linking.begin(), linking.end()));
  VeskJobModuleOrder backwards = JobModuleReadOrder;
  std::reverse(backwards.begin(), backwards.end());
  orders.push_back(backwards);
  return orders;
}

TEST_F(CompJobLinksRoadTest, EveryLinkIsMadeAgainInEveryReadingOrderAndTheJobCalculatesAsSaved) {
  MakeMarks();
  MakeFootingAndJoint();
  RefreshLinks();
  const QStringList saved = JobResults();
  for (const QString& line : saved) EXPECT_FALSE(line.contains(QStringLiteral("missing"))) << line.toStdString();
  ASSERT_TRUE(Mark(QStringLiteral("B1"))->calculated());
  ASSERT_TRUE(Mark(QStringLiteral("C1"))->calculated());
  EXPECT_EQ(saved.last(), QStringLiteral("Front pages Cover: Structural calculations R1"));
  EXPECT_TRUE(saved[saved.size() - 2].contains(QStringLiteral("found 1 calculated 1")))
      << saved[saved.size() - 2].toStdString();
  EXPECT_TRUE(saved[3].startsWith(QStringLiteral("F1 from B1 1 calculated 1"))) << saved[3].toStdString();
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));

  const std::vector<VeskJobModuleOrder> orders = LinkingOrders();
  ASSERT_EQ(orders.size(), 25u);
  for (const VeskJobModuleOrder& order : orders) {
    QStringList names;
    for (VeskJobModuleSet m : order) names << JobModuleTitle(m);
    SCOPED_TRACE(names.join(QStringLiteral(", ")).toStdString());
    VeskHeadlessMessages().clear();
    Reopen(order);
    // The results are not stored: every mark waits for its calculation,
    // each load row on its load mark's list again.
    VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"));
    ASSERT_TRUE(b1);
    for (int i = 1; i <= b1->memberLoadsX()->numberOfMemberLoads(); ++i)
      EXPECT_TRUE(b1->memberLoadsX()->GetMemberLoad(i)->needVeskLoad()) << i;
    CalculateJob();
    EXPECT_EQ(JobResults(), saved);
    EXPECT_EQ(Messages(), QStringList());
    road->CloseJob(QStringLiteral("Alpha"));
  }
}

// Hand values (AS/NZS 1170.0 4.2.2 (a) 1.35G, (b) 1.2G + 1.5Q).
// B1: the dead-load totals of the load marks as the load module gives them
// to two decimals, G = 3.0 x 1.00 + 2.4 x 0.52 + 2.0 x 2.50 = 9.248 kN/m,
// Q = 3.0 x 0.25 + 2.0 x 3.0 = 6.75 kN/m over 5.0 m:
//   R(1.35G) = 1.35 x 9.248 x 5.0 / 2 = 31.212 kN,
//   R(1.2G + 1.5Q) = (1.2 x 9.248 + 1.5 x 6.75) x 5.0 / 2 = 53.056 kN.
// R1: G 1.49 and Q 1.57 kN/m over 4.0 m: G 2.98, Q 3.14 kN at each end;
//   1.35 x 2.98 = 4.023 kN, 1.2 x 2.98 + 1.5 x 3.14 = 8.286 kN.
// C1: its self weight is axial, never across it: 310UC96.8 is 96.8 kg/m,
// 0.9496 kN/m, over 6.0 m 5.70 kN (the library's 0.9493 kN/m: 5.696 kN);
// with R1's reaction G = 2.98 + 5.696 = 8.676 kN, Q = 3.14 kN:
//   1.35 x 8.676 = 11.712 kN, 1.2 x 8.676 + 1.5 x 3.14 = 15.121 kN.
TEST_F(CompJobLinksRoadTest, LoadMarksAndAColumnsSelfWeightGiveTheHandValues) {
  MakeMarks();
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"));
  VeskCompMemberClass* r1 = Mark(QStringLiteral("R1"));
  VeskCompMemberClass* c1 = Mark(QStringLiteral("C1"));
  ASSERT_TRUE(b1 && r1 && c1);
  // The wind tests' hand example: wall A 0.677 kPa, written "0.68", over
  // the whole wall.
  ASSERT_EQ(windLoads.size(), 1);
  EXPECT_TRUE(windLoads[0].startsWith(QStringLiteral("0.68@0 20000"))) << windLoads[0].toStdString();
  // A list chosen from a load mark loads the whole span: its note stays a
  // comment after the location.
  for (int i = 1; i <= b1->memberLoadsX()->numberOfMemberLoads(); ++i)
    EXPECT_EQ(b1->memberLoadsX()->GetMemberLoad(i)->location(), QStringLiteral("0 'Derived from VeskLoad"));
  EXPECT_EQ(Messages(), QStringList());
  ASSERT_TRUE(b1->calculated());
  EXPECT_NEAR(Reaction(*b1, 1, 1), 31.212, 0.001);
  EXPECT_NEAR(Reaction(*b1, 2, 1), 53.056, 0.001);
  EXPECT_NEAR(Reaction(*b1, 2, 2), 53.056, 0.001);
  // The note alone, as a job stored it before, is the whole span too.
  for (int i = 1; i <= b1->memberLoadsX()->numberOfMemberLoads(); ++i)
    b1->memberLoadsX()->GetMemberLoad(i)->setLocation(QStringLiteral("'Derived from VeskLoad"));
  ASSERT_TRUE(Calculate(*b1)) << Messages().join(u'|').toStdString();
  EXPECT_NEAR(Reaction(*b1, 2, 1), 53.056, 0.001);
  EXPECT_EQ(Messages(), QStringList());
  ASSERT_TRUE(r1->calculated());
  EXPECT_NEAR(Reaction(*r1, 1, 2), 4.023, 0.001);
  EXPECT_NEAR(Reaction(*r1, 2, 2), 8.286, 0.001);
  ASSERT_TRUE(c1->calculated());
  EXPECT_NE(c1->calculationStatus(), cst_CalculationFailed);
  // Nothing across the column: no lateral reaction, no bending.
  for (int c = 1; c <= 2; ++c)
    for (int s = 1; s <= 2; ++s) EXPECT_NEAR(Reaction(*c1, c, s), 0, 1e-6);
  const auto* applied = c1->appliedLCFactorsCollection();
  ASSERT_GE(applied->numberOfLoadCombinationFactors(), 2);
  const double selfWeight = 0.9493 * 6.0;
  EXPECT_NEAR(applied->GetLoadCombinationFactors(1)->actualAxialLoad(), -1.35 * (2.98 + selfWeight), 0.01);
  EXPECT_NEAR(applied->GetLoadCombinationFactors(2)->actualAxialLoad(), -(1.2 * (2.98 + selfWeight) + 1.5 * 3.14),
              0.01);
  EXPECT_NEAR(applied->GetLoadCombinationFactors(1)->elasticAxialLoad(), -(2.98 + selfWeight), 0.01);
  for (int i = 1; i <= 2; ++i) EXPECT_TRUE(std::isfinite(applied->GetLoadCombinationFactors(i)->actualAxialLoad()));
  // Its self-weight case carries the section's weight along it, 0.949 kN/m
  // over 6000 (drawn "SW = 0.95 kN/m", "Total = 5.70 kN"), not SW x span.
  const VeskCompCalcLoadCaseCollectionClass* cases = c1->calculationDataX()->calcLCCollection();
  int selfWeightCases = 0;
  for (int i = 1; i <= cases->numberOfLoadCases(); ++i) {
    const VeskCompCalcLoadCaseClass* lc = cases->GetLoadCase(i);
    if (!lc->calcData.IsColumnSW) continue;
    ++selfWeightCases;
    double length = 0;
    for (int u = 1; u <= lc->numberOfUDLData(); ++u) {
      EXPECT_NEAR(lc->GetUDLData(u)->wStart(), 0.9493, 0.0005);
      length += lc->GetUDLData(u)->lEnd() - lc->GetUDLData(u)->lStart();
    }
    EXPECT_NEAR(length, 6000, 1e-6);
  }
  EXPECT_GE(selfWeightCases, 1);
}

// The job saved, opened again through the job road and the beam/column
// window run from the suite and closed on each screen the user may have
// left it on (the detailed or simplified screen, the marks tree, the
// member picture and the floating mark list): no mark is stamped as edited,
// Exit asks nothing and the next save writes the files as they were.
TEST_F(CompJobLinksRoadTest, RunningTheWindowOnTheReopenedJobChangesNothing) {
  MakeMarks();
  MakeFootingAndJoint();
  RefreshLinks();
  // Made a year ago by its first user: any stamp since shows.
  const TDateTime made = Mark(QStringLiteral("B1"))->dateEdited() - 365;
  QList<QPair<TDateTime, QString>> stamps;
  for (const char* mark : {"B1", "R1", "C1"}) {
    Mark(QLatin1String(mark))->setDateEdited(made);
    stamps.append({made, Mark(QLatin1String(mark))->userNameEdited()});
    ASSERT_FALSE(stamps.last().second.isEmpty());
  }
  ASSERT_TRUE(road->SaveJob());
  RegisterVeskCompWindow();
  // Later tests of the process plug in their own stand-ins: a real dialog
  // left registered would open modally inside them.
  struct Unplug {
    ~Unplug() {
      RegisterModuleWindow(QStringLiteral("VESKcomp"), nullptr);
      for (int d = 0; d < VeskCompDialogCount; ++d) RegisterCompDialog(VeskCompDialogSet(d), {});
    }
  } unplug;
  VeskSystemDataCollectionClass users(nullptr);
  users.setCurrentSystemData(settings.get());
  const QString config = root.path() + QStringLiteral("/config/");
  const QStringList files = QDir(jobs).entryList(QDir::Files, QDir::Name);
  ASSERT_TRUE(files.contains(QStringLiteral("Job.3NBM"))) << files.join(u' ').toStdString();
  QHash<QString, QByteArray> saved;
  for (const QString& f : files) saved[f] = road_test::RoadReadBytes(jobs + f);
  const struct {
    bool simplified, tree, viewers;
  } screens[] = {{false, false, false}, {true, false, false}, {false, true, true}, {true, true, true}};
  for (const auto& c : screens) {
    SCOPED_TRACE(QStringLiteral("simplified %1, tree %2, viewers %3").arg(c.simplified).arg(c.tree).arg(c.viewers).toStdString());
    settings->compSystemData()->compData.ShowSimplifiedInput = c.simplified;
    settings->systemData.ShowMarksInTreeView = c.tree;
    settings->compSystemData()->setShowBitmapView(c.viewers);
    if (settings->compSystemData()->floatingMarkViewer())
      settings->compSystemData()->floatingMarkViewer()->setListVisible(c.viewers);
    road->CloseJob(QStringLiteral("Alpha"));
    Reopen(JobModuleReadOrder);
    // Another user opens it: a stamp would write their name.
    road->model()->setCurrentUserName(QStringLiteral("Another user"));
    const auto expectStamps = [&](const char* when) {
      for (int i = 0; i < 3; ++i) {
        const char* mark = std::array{"B1", "R1", "C1"}[size_t(i)];
        SCOPED_TRACE(std::string(mark) + " " + when);
        // The file keeps the whole seconds.
        EXPECT_NEAR(Mark(QLatin1String(mark))->dateEdited(), stamps[i].first, 1.0 / 86400);
        EXPECT_EQ(Mark(QLatin1String(mark))->userNameEdited(), stamps[i].second);
      }
    };
    expectStamps("opened");
    EXPECT_FALSE(road->HasChangesToSave()) << "as opened";
    TFormVeskMainProxy suite;
    suite.veskSystemDataCollection = &users;
    suite.jobRoad = road.get();
    suite.veskJob = road->job();
    suite.SystemPath = config;
    suite.CrashJobDir = work;
    suite.setVeskModel(road->model());
    suite.show();
    bool toSave = true;
    int asked = -1;
    module_test::WhenModuleWindowShown<TFormVeskCompMain>([&](TFormVeskCompMain& w) {
      QCoreApplication::processEvents();
      // Its close would ask to save and open the dialogs saving asks for.
      toSave = w.HasChangesToSave();
      w.CloseDown = toSave;
      VeskHeadlessMessages().clear();
      w.close();
      asked = VeskHeadlessMessages().count();
    });
    RunModule(suite, QStringLiteral("VESKcomp"));
    EXPECT_FALSE(toSave) << "the window holds nothing to save";
    EXPECT_EQ(asked, 0) << "closing the window asks nothing: " << Messages().join(u'|').toStdString();
    expectStamps("after the window");
    EXPECT_FALSE(road->HasChangesToSave()) << "Exit asks nothing";
    VeskHeadlessMessages().clear();
    EXPECT_EQ(suite.QuerySaveChanges(), mrYes);
    EXPECT_EQ(VeskHeadlessMessages().count(), 0);
    // A save forced on every module writes what was opened.
    for (VeskJobModuleSet m : JobModuleReadOrder)
      if (VeskCommonBaseModelClass* module = road->model()->moduleModel(m)) module->SetModified();
    ASSERT_TRUE(road->SaveJob());
    for (const QString& f : files) {
      SCOPED_TRACE(f.toStdString());
      // The job file notes when it was written.
      const auto content = [&f](const QByteArray& bytes) {
        QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
        if (f.endsWith(QLatin1String(".3VJB"))) text.remove(QRegularExpression(QStringLiteral(" SavedDateTime=\"[^\"]*\"")));
        return text;
      };
      const QByteArray now = road_test::RoadReadBytes(jobs + f);
      EXPECT_EQ(now.size(), saved[f].size());
      EXPECT_TRUE(content(now) == content(saved[f]));
    }
    suite.hide();
  }
}

// A list a job's file names but no load mark gives any more: the row keeps
// its name and the calculation says which list it misses.
TEST_F(CompJobLinksRoadTest, ALoadMarkDeletedLeavesItsRowsNamingTheList) {
  MakeMarks();
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"));
  ASSERT_TRUE(b1->calculated());
  VeskLoadModelClass* loads = Loads();
  loads->RemoveMember(loads->GetMemberByMarkName(QStringLiteral("WL1")), false);
  Comp()->UpdateMemberUDLoads(loads, settings.get());
  // The row on WL1 lost its list: B1 is calculated again, and cannot be.
  EXPECT_FALSE(b1->calculated());
  EXPECT_EQ(b1->memberLoadsX()->GetMemberLoad(2)->UDLoadName(), QStringLiteral("WL1"));
  EXPECT_FALSE(b1->memberLoadsX()->GetMemberLoad(2)->UDLoad());
  VeskHeadlessMessages().clear();
  Calculate(*b1);
  EXPECT_FALSE(b1->calculated());
  EXPECT_TRUE(Messages().join(QLatin1Char(' ')).contains(QStringLiteral("WL1"))) << Messages().join(u'|').toStdString();
  // The same loads again change nothing of R1, which uses none.
  VeskCompMemberClass* r1 = Mark(QStringLiteral("R1"));
  ASSERT_TRUE(r1->calculated());
  Comp()->UpdateMemberUDLoads(loads, settings.get());
  EXPECT_TRUE(r1->calculated());
}

// A new roof load on RF1 calculates B1 again; the same loads again do not.
TEST_F(CompJobLinksRoadTest, OnlyAChangedLoadMarkCalculatesItsBeamsAgain) {
  MakeMarks();
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"));
  ASSERT_TRUE(b1->calculated());
  Comp()->UpdateMemberUDLoads(Loads(), settings.get());
  EXPECT_TRUE(b1->calculated());
  auto* rf1 = dynamic_cast<VeskLoadMemberClass*>(Loads()->GetMemberByMarkName(QStringLiteral("RF1")));
  ASSERT_TRUE(rf1);
  rf1->CreateAndAddDeadLoad()->setMagnitude(0.2);
  Comp()->UpdateMemberUDLoads(Loads(), settings.get());
  EXPECT_FALSE(b1->calculated());
  Calculate(*b1);
  // G = 9.248 + 3.0 x 0.2 = 9.848 kN/m: R(1.35G) = 1.35 x 9.848 x 2.5 = 33.237 kN.
  EXPECT_NEAR(Reaction(*b1, 1, 1), 33.237, 0.001);
}

// The member reaction report of the job's marks drawn into a PDF file and
// read back: one text per printed line, left to right.
QStringList ReactionReportLines(VeskCompModelClass& model, VeskSystemDataClass& settings, CompReactionReportKind kind,
                                const QString& file) {
  // Drawn as the reaction summary window draws it.
  settings.systemData.PrintToPrinter = false;
  settings.systemData.PrintToDummyCanvas = false;
  {
    QPdfWriter pdf(file);
    pdf.setResolution(300);
    QPainter painter(&pdf);
    TVeskCanvas canvas;
    canvas.Attach(&painter);
    TReportRun run;
    run.canvas = &canvas;
    run.settings = &settings;
    TVeskRect area;
    area.Right = pdf.width();
    area.Bottom = pdf.height();
    PrintCompReactionReport(run, model, kind, area);
  }
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(file);
  if (!document || document->numPages() < 1) return {};
  std::vector<std::unique_ptr<Poppler::TextBox>> boxes = document->page(0)->textList();
  std::sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) {
    const double ya = a->boundingBox().center().y(), yb = b->boundingBox().center().y();
    return std::fabs(ya - yb) > 2 ? ya < yb : a->boundingBox().left() < b->boundingBox().left();
  });
  QStringList lines;
  double y = -100;
  for (const auto& box : boxes) {
    if (std::fabs(box->boundingBox().center().y() - y) > 2) {
      lines << QString();
      y = box->boundingBox().center().y();
    }
    lines.last() += (lines.last().isEmpty() ? QString() : QStringLiteral(" ")) + box->text();
  }
  return lines;
}

// The rows of the member reaction report, each its own case or combination
// (hand values above): per load case the dead load and then each case's
// own share, the combination less its dead load, 1.5Q on B1 and C1:
//   B1 1.5 x 16.875 = 25.31 kN (not 53.06 - 31.21 = 21.84, no load case),
//   C1 axial 1.5 x 3.14 = 4.71 kN; unfactored Q itself, 3.14 kN;
// combined, each combination's own: B1 31.21 and 53.06, C1 -11.71, -15.12.
TEST_F(CompJobLinksRoadTest, EachReactionReportRowIsItsOwnCaseOrCombination) {
  MakeMarks();
  ASSERT_TRUE(Mark(QStringLiteral("C1"))->calculated());
  const auto force = [this](double v) { return RoundedText(*settings, VeskRoundingRule::Force, v); };
  struct Case {
    bool unfactored, combined;
    double b1First, b1Second, c1First, c1Second;
  } cases[] = {
      {false, true, 31.212, 53.056, -11.712, -15.121},
      {false, false, 31.212, 1.5 * 16.875, -11.712, -1.5 * 3.14},
      {true, true, 9.248 * 2.5, (9.248 + 6.75) * 2.5, -8.676, -(8.676 + 3.14)},
      {true, false, 9.248 * 2.5, 6.75 * 2.5, -8.676, -3.14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unfactored ? "unfactored" : "factored") + (c.combined ? " combined" : " per case"));
    const QStringList lines =
        ReactionReportLines(*Comp(), *settings, {c.unfactored, c.combined}, root.path() + QStringLiteral("/r.pdf"));
    const auto rowsOf = [&](const QString& mark) {
      for (int i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].startsWith(mark + QLatin1Char(' '))) return QStringList{lines[i], lines[i + 1]};
      return QStringList{};
    };
    const QStringList b1 = rowsOf(QStringLiteral("B1")), c1 = rowsOf(QStringLiteral("C1"));
    ASSERT_EQ(b1.size(), 2) << lines.join(u'\n').toStdString();
    ASSERT_EQ(c1.size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(b1[0].contains(force(c.b1First))) << b1[0].toStdString();
    EXPECT_TRUE(b1[1].contains(force(c.b1Second))) << b1[1].toStdString();
    EXPECT_TRUE(c1[0].contains(force(c.c1First))) << c1[0].toStdString();
    EXPECT_TRUE(c1[1].contains(force(c.c1Second))) << c1[1].toStdString();
    EXPECT_FALSE(c1[0].contains(force(c.c1Second))) << c1[0].toStdString();
  }
}

// The load module restored alone from the job's files gives the
// beam/column marks its loads again: the marks it changes calculate again
// with them.
TEST_F(CompJobLinksRoadTest, ALoadModuleRestoredAloneGivesTheBeamsItsLoads) {
  MakeMarks();
  ASSERT_TRUE(road->SaveJob());
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"));
  ASSERT_TRUE(b1->calculated());
  auto* rf1 = dynamic_cast<VeskLoadMemberClass*>(Loads()->GetMemberByMarkName(QStringLiteral("RF1")));
  ASSERT_TRUE(rf1);
  rf1->CreateAndAddDeadLoad()->setMagnitude(0.2);
  Comp()->UpdateMemberUDLoads(Loads(), settings.get());
  ASSERT_TRUE(Calculate(*b1));
  ASSERT_NEAR(Reaction(*b1, 1, 1), 33.237, 0.001);
  road->model()->setCurrentModel(Loads());
  road->model()->RestoreModels(false, dataBase, settings.get(), nullptr, QStringLiteral("Job"), jobs);
  EXPECT_FALSE(b1->calculated()) << "RF1 is back to 1.0 kPa";
  ASSERT_TRUE(Calculate(*b1));
  EXPECT_NEAR(Reaction(*b1, 1, 1), 31.212, 0.001);
}

// A module file that cannot be read: the job opens with every other
// module, names the module, its file and why, and never writes over it.
TEST_F(CompJobLinksRoadTest, ADamagedModuleFileLeavesTheOtherModulesOpenAndItsFileAsItIs) {
  MakeMarks();
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));
  const QByteArray damaged("<\0V\0e\0s\0k\0B\0r\0a\0c\0", 18);
  ASSERT_TRUE(road_test::RoadWriteBytes(Job(".3BRC"), damaged));
  VeskHeadlessMessages().clear();
  ResetFileMessagesShownForTests();
  Reopen(JobModuleReadOrder);
  // The beam/column marks are there and calculate as before.
  ASSERT_TRUE(Mark(QStringLiteral("B1")));
  CalculateJob();
  EXPECT_NEAR(Reaction(*Mark(QStringLiteral("B1")), 2, 1), 53.056, 0.001);
  const QStringList shown = Messages();
  ASSERT_EQ(shown.size(), 1) << shown.join(u'|').toStdString();
  EXPECT_TRUE(shown[0].contains(QStringLiteral("Bracing and framing plan"))) << shown[0].toStdString();
  EXPECT_TRUE(shown[0].contains(QStringLiteral("Job.3BRC"))) << shown[0].toStdString();
  EXPECT_FALSE(shown[0].contains(QStringLiteral("Job File"))) << shown[0].toStdString();
  // Its file stays as it is through an edit of the plan and saves.
  road->model()->bracingModel()->SetModified();
  Mark(QStringLiteral("B1"))->setDescription(QStringLiteral("Beam over the deck"));
  Comp()->SetModified();
  road->SaveJob();
  EXPECT_EQ(road_test::RoadReadBytes(Job(".3BRC")), damaged);
  // Packed into the job's archive as it is, and out again on the opening.
  road->CloseJob(QStringLiteral("Alpha"));
  Reopen(JobModuleReadOrder);
  EXPECT_EQ(Mark(QStringLiteral("B1"))->description(), QStringLiteral("Beam over the deck"));
  EXPECT_EQ(road_test::RoadReadBytes(Job(".3BRC")), damaged);
}

// The whole job saved, opened again and printed as the suite prints it: the
// print window's "Select all" and "Print to PDF" over every module's marks,
// the front page in the appendix. Each page after the contents holds more
// than its frame and numbers on from C1; each contents entry names the page
// its report starts on, the column C1 once for both its axes; the joint K1
// is designed on the actions of C1 and R1 just calculated, and the print
// names no mark as not calculated.
TEST_F(CompJobLinksRoadTest, TheWholeJobPrintsEachReportOnThePageItsContentsEntryNames) {
  MakeMarks();
  MakeFootingAndJoint();
  ASSERT_TRUE(MakeJointK1Designable(*road->model(), settings.get()));
  RefreshLinks();
  for (VeskJobModuleSet module : JobModuleReadOrder)
    if (VeskCommonBaseModelClass* m = road->model()->moduleModel(module))
      for (int i = 1; i <= m->numberOfMembers(); ++i) {
        m->GetMember(i)->setPrintToComps(true);
        m->GetMember(i)->setPrintToSched(true);
      }
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));
  Reopen(JobModuleReadOrder);
  CalculateJob();
  settings->reportSelect()->SetDefaults();
  settings->systemData.PrintSummaryFirst = true;
  settings->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  reports_test::FakePrinter fake;
  fake.system->printers = {{QStringLiteral("Office laser")}};
  fake.system->defaultName = QStringLiteral("Office laser");
  const QString pdf = root.path() + QStringLiteral("/job.pdf");
  bool printed = false;
  // The front page in the appendix, as the standard forms editor adds it.
  VeskReportSelectItemClass* appendix = settings->reportSelect()->FindItemByType(rt_AppendixList);
  ASSERT_TRUE(appendix && appendix->STDSelection());
  appendix->STDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Cover"), rt_AppendixList, false, rt_STD)
      ->setPrintToReport(true);
  VeskHeadlessMessages().clear();
  EXPECT_TRUE(PrintWholeJobSelectingAll(*road, fake.printer.get(), pdf, &printed));
  EXPECT_TRUE(printed) << Messages().join(u'|').toStdString();
  EXPECT_EQ(Messages(), QStringList());
  const QStringList pages = reports_test::ReadPdf(pdf).texts;
  ASSERT_GE(pages.size(), 2) << Messages().join(u'|').toStdString();
  const auto flat = [](QString t) { return t.remove(u' ').remove(u'\n'); };
  // Each page, the contents first: its label (a front page has the frame
  // its own design gives it), and more than its frame.
  for (int i = 0; i < pages.size(); ++i) {
    const QRegularExpressionMatch page = QRegularExpression(QStringLiteral("Page : (\\S+)")).match(pages[i]);
    if (page.hasMatch()) EXPECT_EQ(page.captured(1), QStringLiteral("C%1").arg(i + 1)) << "page " << i + 1;
    QStringList body;
    for (const QString& line : pages[i].split(u'\n'))
      if (!line.trimmed().isEmpty() &&
          !QRegularExpression(QStringLiteral("Page :|Engineer :|Reference :|Job :|\\.3VJB")).match(line).hasMatch())
        body << line;
    EXPECT_FALSE(body.isEmpty()) << "page " << i + 1 << " is blank";
  }
  // The contents in order, each entry on the page its report starts on,
  // each mark once.
  QList<QPair<QString, QString>> listed;
  static const QRegularExpression entry(QStringLiteral("^\\s*(.*?)\\s*\\.{3,}\\s*(C\\d+)\\s*$"));
  for (const QString& text : pages[0].split(u'\n'))
    if (const QRegularExpressionMatch m = entry.match(text); m.hasMatch()) listed.append({m.captured(1), m.captured(2)});
  const struct {
    const char* title;
    const char* firstPage;
  } entries[] = {
      {"W1", "Building Mark : W1"},
      {"RF1", "RF1"},
      {"WL1", "WL1"},
      {"FL1", "FL1"},
      {"SCHEDULE", "Size required"},
      // Their supports' crushing is not checked: not fully checked, as
      // their pages' headlines read (C1's base likewise).
      {"B1 - Beam B1 - not fully checked", "Mark : B1 Beam B1"},
      {"R1 - Beam R1 - not fully checked", "Mark : R1 Beam R1"},
      {"C1 - Column C1 - not fully checked", "Mark : C1 Column C1"},
      {"Reaction summary", "MEMBER REACTION REPORT Design"},
      {"Reaction summary unfactored", "UNFACTORED MEMBER REACTION REPORT"},
      {"Reaction summary combined", "MEMBER REACTION REPORT Design"},
      {"Reaction summary unfactored combined", "UNFACTORED MEMBER REACTION REPORT"},
      {"SCHEDULE", "Size required"},
      {"F1", "Mark = F1"},
      {"K1", "Mark: K1"},
      {"Cover", "Structural calculations R1"},
      // The default timber library's treatments.
      {"Timber treatment/s", "TIMBER TREATMENT"},
      // The front page once more, as the job's standard form.
      {"Cover", "Structural calculations R1"},
  };
  EXPECT_EQ(listed.size(), int(std::size(entries))) << pages[0].toStdString();
  int after = 2;
  for (int i = 0; i < std::min(int(listed.size()), int(std::size(entries))); ++i) {
    SCOPED_TRACE(entries[i].title);
    EXPECT_EQ(flat(listed[i].first), flat(QString::fromUtf8(entries[i].title)));
    // "Cn" is the n-th page, the contents page 1.
    const int page = listed[i].second.mid(1).toInt();
    int found = 0;
    // The same report again starts on a later page.
    const bool again = i > 0 && listed[i].first == listed[i - 1].first;
    for (int p = again ? after + 1 : after; p <= int(pages.size()) && !found; ++p)
      if (flat(pages[p - 1]).contains(flat(QString::fromUtf8(entries[i].firstPage)))) found = p;
    EXPECT_EQ(found, page) << listed[i].second.toStdString();
    after = std::max(after, page);
  }
}

// The job across the modules, saved and opened again from its files, run
// through "Calculate all" with every beam/column mark's full results held
// and then as it leaves them (summaries only, but for the current mark):
// the beam/column model file, its printed reports and schedule, every page
// of the detailed view, and what the footing and the joint take of the
// marks, alike byte for byte. The footing reads B1, the joint C1 and R1:
// with each current in turn, each module reads marks that were freed.
TEST_F(CompJobLinksRoadTest, TheJobAcrossTheModulesPrintsSchedulesAndSavesAlikeWithFullResultsOrSummaries) {
  MakeMarks();
  MakeFootingAndJoint();
  ASSERT_TRUE(MakeJointK1Designable(*road->model(), settings.get()));
  RefreshLinks();
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));
  Reopen(JobModuleReadOrder);
  road->model()->setCurrentModel(Comp());
  ASSERT_EQ(Comp()->numberOfMembers(), 3);
  comp_on_demand_test::CompOnDemandReader reader(road, settings.get(), work);
  reader.linked = [this] { return LinkedReads(); };
  reader.PrintAndScheduleEveryMark();
  for (const char* current : {"B1", "C1"}) {
    SCOPED_TRACE(current);
    Comp()->setCurrentMember(Mark(QLatin1String(current)));
    comp_on_demand_test::JobOutputs full, onDemand;
    reader.CalculateBothWays(full, onDemand);
    EXPECT_EQ(onDemand.freed, 2);
    comp_on_demand_test::CompOnDemandReader::ExpectAlike(onDemand, full);
    // The footing and the joint found every mark calculated.
    const QString linked = QString::fromUtf8(onDemand.linked);
    EXPECT_TRUE(linked.contains(QStringLiteral("F1 from B1 1 calculated 1"))) << linked.toStdString();
    EXPECT_EQ(linked.count(QStringLiteral("found 1 calculated 1")), 2) << linked.toStdString();
    EXPECT_TRUE(linked.contains(QStringLiteral("K1 calculated 1"))) << linked.toStdString();
    EXPECT_TRUE(linked.contains(QStringLiteral("joint 1 reaction 1 N "))) << linked.toStdString();
    EXPECT_EQ(Messages(), QStringList());
  }
}

}  // namespace
