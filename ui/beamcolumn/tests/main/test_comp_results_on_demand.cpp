// What "Calculate all" keeps of a mark and what is made again when a page
// or view asks: jobs on the job road over the default libraries, calculated
// once as "Calculate all" leaves them (summaries kept, check-point results
// freed and made again on demand) and once with every mark's full results
// held, in the same process. What is printed, scheduled and saved, and
// every result a page, diagram or the detailed view reads, is alike byte
// for byte.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "../../../beamcolumn/tests/support/CompTypicalMark.h"
#include "CompCalculationPages.h"
#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "PrintCompSchedule.h"
#include "VeskCompCalculationData.h"
#include "VeskCompModelLoad.h"
#include "VeskMemberSchedule.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskReportsRegistration.h"

namespace {

using namespace comp_window_test;

// Everything the user gets of a job, and every result a page reads.
struct JobOutputs {
  QByteArray saved;          // the model file after "Calculate all"
  QByteArray printed;        // the job's beam/column pages, without the PDF's dates and identifier
  QByteArray savedAfter;     // the model file once printed and every result read
  QList<QByteArray> results;  // per mark: its detailed calculation pages
  int freed = 0;             // marks left with their summaries only
};

class CompResultsOnDemandTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    static const bool registered = [] {
      RegisterReportsClasses();
      return true;
    }();
    (void)registered;
    database = root.path() + QStringLiteral("/Libraries/");
    comp_example::AddExampleLibraries(*road->model(), database, Settings());
    SetCompMemberEngine(previousEngine);  // the real calculation
    // As the suite prints a job: the marks chosen for this print.
    Settings()->systemData.PrintingJobSummary = true;
    RegisterCompReportDrawers(table);
    RegisterCompScheduleDrawer(table);
    screen.SetDevice(&screenImage);
  }
  void TearDown() override {
    held.clear();
    CompWindowFixture::TearDown();
  }

  // The committed example job read into the road's job from its file.
  void OpenExampleJob() {
    std::unique_ptr<VeskCompModelClass> read = LoadCompModelFile(
        road->model(), database, QStringLiteral(ZURI_EXAMPLES_DIR "/ThreeBeams/"), QStringLiteral("ThreeBeams"),
        nullptr, Settings());
    ASSERT_TRUE(read);
    model = read.get();
    road->model()->setModuleModel(jm_Comp, std::move(read));
    road->model()->setCurrentModel(model);
    FixUpModuleModelAfterLoading(model, database, nullptr, true, Settings());
    road->model()->RenumberComponents();
    road->model()->FixUp();
  }
  std::vector<VeskCompMemberClass*> Marks() const {
    std::vector<VeskCompMemberClass*> marks;
    for (int i = 1; i <= model->numberOfMembers(); ++i)
      if (auto* m = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i))) marks.push_back(m);
    return marks;
  }
  // Every mark on a schedule of its own kind, which prints with the job
  // (the first schedule holds every mark and never prints alone); every
  // mark's calculation printed, or of a big job every so many and the last.
  void PrintAndScheduleEveryMark(int every = 1) {
    VeskMemberScheduleClass* schedule =
        model->numberOfMemberSchedules() >= 2 ? model->GetMemberSchedule(2) : model->CreateAndAddMemberSchedule();
    const std::vector<VeskCompMemberClass*> marks = Marks();
    for (size_t i = 0; i < marks.size(); ++i) {
      VeskCompMemberClass* m = marks[i];
      m->setCurrPrintToComps(i % size_t(every) == 0 || i + 1 == marks.size());
      m->setMemberSchedule(schedule);
      m->setCurrPrintToSched(true);
      m->compData.ShowFFInSchedule = true;
    }
  }
  void Calculate() {
    ClearInputErrors();
    model->CalculateAllMembers(true, true, false, Settings(), nullptr);
  }

  // The beam/column reports of the job printed into one PDF: calculation
  // summaries, critical and all calculations, the member schedule and,
  // unless left out, the four reaction summaries.
  QByteArray Print() {
    VeskReportSelectClass* select = Settings()->reportSelect();
    if (!select->FindItemByType(rt_Comp)) {
      auto add = [](VeskReportSelectItemClass* parent, ReportTypeSet type, const QString& name) {
        auto* item = parent->CreateAndAddSelectItem(QStringLiteral("VESKcomp"), name, type);
        item->setActiveItem(true);
        item->setSelected(true);
        return item;
      };
      VeskReportSelectItemClass* comp = add(select, rt_Comp, QStringLiteral("VESKcomp"));
      for (ReportTypeSet t : {rt_CompCalculation, rt_CompCriticalCalculation, rt_CompAllCalculation, rt_CompSchedule})
        add(comp, t, ReportTypeName(t));
      VeskReportSelectItemClass* reactions = add(comp, rt_CompReactions, ReportTypeName(rt_CompReactions));
      for (ReportTypeSet t : {rt_CompReactionsF, rt_CompReactionsUF, rt_CompReactionsFC, rt_CompReactionsUFC})
        add(reactions, t, ReportTypeName(t))->setPrintToReport(withReactions);
      select->UpdateReportItemList();
      summary.SetDefaults();
      summary.UpdateFromReportSelect(select);
    }
    const QString pdf = QDir(work).filePath(QStringLiteral("report.pdf"));
    QFile::remove(pdf);
    Printer().SetPDFFileName(pdf);
    TReportRun run;
    run.printer = &Printer();
    run.settings = Settings();
    run.summary = &summary;
    run.model = road->model();
    EXPECT_TRUE(PrintSelectedReports(screen, run, false, table));
    QFile file(pdf);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // The writer's dates and the document's identifier differ every print.
    static const QRegularExpression stamps(
        QStringLiteral(R"(/(CreationDate|ModDate) \([^)]*\)|/ID \[[^\]]*\]|<xmp:[A-Za-z]*Date>[^<]*<)"));
    return QString::fromLatin1(bytes).replace(stamps, QString()).toLatin1();
  }
  // The detailed calculation view's pages of every combination of the
  // mark's axes, drawn from its results as they stand (the calculation text
  // with the load and result diagrams), one picture's digest a page.
  QByteArray DetailPages(VeskCompMemberClass& m) {
    QByteArray digests;
    for (LoadAxisTypeSet axis : {lat_XAxis, lat_YAxis}) {
      const VeskCompCalculationDataClass* data = axis == lat_YAxis ? m.calculationDataY() : m.calculationDataX();
      const int critical = data ? data->criticalComb() : 0;
      if (!m.calculated() || !m.GetHasResults(axis) || critical <= 0) continue;
      const int last = std::max(critical, data->LCCollection()->numberOfLoadCombinations());
      for (int c = 1; c <= last; ++c) {
        QImage sheet(600, 850, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        TVeskCanvas canvas;
        canvas.SetDevice(&sheet);
        TReportRun run;
        run.canvas = &canvas;
        run.measureCanvas = &screen;
        run.settings = Settings();
        run.job = road->job();
        run.model = road->model();
        run.member = &m;
        PrintCompMemberReport(run, m, axis, critical, c, c);
        digests += QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char*>(sheet.constBits()), sheet.sizeInBytes()),
            QCryptographicHash::Sha1);
      }
    }
    return digests;
  }
  // The printed marks' results, each made again first where it was freed.
  QList<QByteArray> Results() {
    QList<QByteArray> results;
    for (VeskCompMemberClass* m : Marks()) {
      if (!m->currPrintToComps()) continue;
      const VeskCompDetailResultsHold hold(*m, Settings());
      results << DetailPages(*m);
    }
    return results;
  }
  int Freed() const {
    int freed = 0;
    for (VeskCompMemberClass* m : Marks()) freed += m->detailResultsFreed() ? 1 : 0;
    return freed;
  }

  // "Calculate all", then what the user gets: saved, printed, and every
  // result a page, diagram or view reads.
  void CalculateAndRead(JobOutputs& out) {
    model->SetToRecalculate();
    Calculate();
    out.freed = Freed();
    out.saved = model->SaveToBytes(nullptr);
    out.printed = Print();
    out.results = Results();
    out.savedAfter = model->SaveToBytes(nullptr);
  }
  // The job calculated with every mark's full results held, as before
  // marks kept only their summaries, then as "Calculate all" leaves it.
  // A calculation and a print first bring the job to where either starts
  // from (printing leaves the current mark without its drawing points).
  void CalculateBothWays(JobOutputs& full, JobOutputs& onDemand) {
    Calculate();
    Print();
    for (VeskCompMemberClass* m : Marks()) held.push_back(std::make_unique<VeskCompDetailResultsHold>(*m, nullptr));
    CalculateAndRead(full);
    held.clear();
    CalculateAndRead(onDemand);
  }
  void ExpectAlike(const JobOutputs& onDemand, const JobOutputs& full) {
    EXPECT_EQ(full.freed, 0);
    EXPECT_EQ(onDemand.saved, full.saved);
    EXPECT_EQ(onDemand.savedAfter, full.savedAfter);
    EXPECT_EQ(onDemand.saved, onDemand.savedAfter) << "reading results changed the job";
    EXPECT_GT(onDemand.printed.size(), 1000);
    EXPECT_TRUE(onDemand.printed == full.printed) << "the printed pages differ";
    ASSERT_EQ(onDemand.results.size(), full.results.size());
    for (int i = 0; i < full.results.size(); ++i)
      EXPECT_TRUE(onDemand.results[i] == full.results[i]) << "results of mark " << i + 1;
  }

  QString database;
  TReportDispatchTable table;
  VeskReportSummaryClass summary{nullptr};
  QImage screenImage = MeasuringImage(96, 96);
  TVeskCanvas screen;
  std::vector<std::unique_ptr<VeskCompDetailResultsHold>> held;
  bool withReactions = true;
};

// The committed example job, and the same job saved on the road and
// reopened from its files.
TEST_F(CompResultsOnDemandTest, TheExampleJobPrintsSchedulesAndSavesAlikeBeforeAndAfterReopening) {
  OpenExampleJob();
  ASSERT_EQ(model->numberOfMembers(), 3);
  PrintAndScheduleEveryMark();
  JobOutputs full, onDemand;
  CalculateBothWays(full, onDemand);
  // The first mark is the current one and keeps its results.
  EXPECT_EQ(onDemand.freed, 2);
  ExpectAlike(onDemand, full);

  // Saved as a user's edit leaves it, and read back from the job's files.
  model->SetModified();
  ASSERT_TRUE(road->SaveJob(nullptr));
  road->FreeJob();
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
  model = dynamic_cast<VeskCompModelClass*>(road->model()->compModel());
  ASSERT_TRUE(model);
  road->model()->setCurrentModel(model);
  ASSERT_EQ(model->numberOfMembers(), 3);
  // What prints is chosen for each print, not kept in the files.
  PrintAndScheduleEveryMark();
  JobOutputs fullReopened, reopened;
  CalculateBothWays(fullReopened, reopened);
  EXPECT_EQ(reopened.freed, 2);
  ExpectAlike(reopened, fullReopened);
  EXPECT_TRUE(reopened.printed == full.printed) << "the reopened job prints as the job it was saved from";
}

// A job of 1,000 typical marks (CompTypicalMark.h) and a girder that
// carries the second support's reaction of B1 as a point load, which it
// reads from B1's summaries: the schedule of every mark, the calculations
// and detailed pages of every hundredth and the girder.
TEST_F(CompResultsOnDemandTest, AJobOfAThousandCalculatedMarksPrintsSchedulesAndSavesAlike) {
  for (int i = 1; i <= 1000; ++i) comp_typical_mark::AddTypicalMark(*road->model(), *model, i);
  VeskCompMemberClass* g1 = comp_typical_mark::AddTypicalMark(*road->model(), *model, 1001);
  g1->setMarkName(QStringLiteral("G1"));
  comp_typical_mark::AddLoad(*g1, "A", "P", "R>2B1", "3000");
  model->setCurrentMember(Marks().front());
  PrintAndScheduleEveryMark(100);
  // The reaction summaries' table takes minutes over a thousand marks: the
  // example job prints them.
  withReactions = false;
  JobOutputs full, onDemand;
  CalculateBothWays(full, onDemand);
  EXPECT_EQ(onDemand.freed, 1000);
  ExpectAlike(onDemand, full);
}

}  // namespace
