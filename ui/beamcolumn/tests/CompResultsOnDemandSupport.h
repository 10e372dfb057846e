#pragma once
// What "Calculate all" keeps of a job's beam/column marks and what is made
// again when a page or view asks, read the two ways in the same process:
// once with every mark's full results held, once as "Calculate all" leaves
// them (summaries kept, check-point results freed and made again on
// demand). What is saved, printed and scheduled, every result a page reads
// and what the other modules read of the marks are taken each way.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <memory>
#include <vector>

#include "CompCalculationPages.h"
#include "CompReportDrawers.h"
#include "PrintCompSchedule.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskInputCheck.h"
#include "VeskJobRoad.h"
#include "VeskMemberSchedule.h"
#include "VeskModel.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskReportsRegistration.h"
#include "VeskSystemData.h"

namespace comp_on_demand_test {

// Everything the user gets of a job, and every result a page reads.
struct JobOutputs {
  QByteArray saved;          // the model file after "Calculate all"
  QByteArray linked;         // what the other modules read of the marks then
  QByteArray printed;        // the job's beam/column pages, without the PDF's dates and identifier
  QByteArray savedAfter;     // the model file once printed and every result read
  QList<QByteArray> results;  // per mark: its detailed calculation pages
  int freed = 0;             // marks left with their summaries only
};

// The beam/column model of the road's job as it stands (a reopened job has
// another), printed and read on the test's own report table.
class CompOnDemandReader {
 public:
  CompOnDemandReader(const std::unique_ptr<VeskJobRoadClass>& road, VeskSystemDataClass* settings, QString work)
      : p_Road(road), p_Settings(settings), p_Work(std::move(work)) {
    static const bool registered = [] {
      RegisterReportsClasses();
      return true;
    }();
    (void)registered;
    // As the suite prints a job: the marks chosen for this print.
    p_Settings->systemData.PrintingJobSummary = true;
    RegisterCompReportDrawers(p_Table);
    RegisterCompScheduleDrawer(p_Table);
    p_Screen.SetDevice(&p_ScreenImage);
  }
  ~CompOnDemandReader() { p_Held.clear(); }
  CompOnDemandReader(const CompOnDemandReader&) = delete;
  CompOnDemandReader& operator=(const CompOnDemandReader&) = delete;

  VeskCompModelClass* Model() const { return dynamic_cast<VeskCompModelClass*>(p_Road->model()->compModel()); }
  std::vector<VeskCompMemberClass*> Marks() const {
    std::vector<VeskCompMemberClass*> marks;
    VeskCompModelClass* model = Model();
    for (int i = 1; model && i <= model->numberOfMembers(); ++i)
      if (auto* m = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i))) marks.push_back(m);
    return marks;
  }
  // Every mark on a schedule of its own kind, which prints with the job
  // (the first schedule holds every mark and never prints alone); every
  // mark's calculation printed, or of a big job every so many and the last.
  void PrintAndScheduleEveryMark(int every = 1) {
    VeskCompModelClass* model = Model();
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
    Model()->CalculateAllMembers(true, true, false, p_Settings, nullptr);
  }

  // The beam/column reports of the job printed into one PDF: calculation
  // summaries, critical and all calculations, the member schedule and,
  // unless left out, the four reaction summaries.
  QByteArray Print() {
    VeskReportSelectClass* select = p_Settings->reportSelect();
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
      p_Summary.SetDefaults();
      p_Summary.UpdateFromReportSelect(select);
    }
    const QString pdf = QDir(p_Work).filePath(QStringLiteral("report.pdf"));
    QFile::remove(pdf);
    Printer().SetPDFFileName(pdf);
    TReportRun run;
    run.printer = &Printer();
    run.settings = p_Settings;
    run.summary = &p_Summary;
    run.model = p_Road->model();
    EXPECT_TRUE(PrintSelectedReports(p_Screen, run, false, p_Table));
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
        run.measureCanvas = &p_Screen;
        run.settings = p_Settings;
        run.job = p_Road->job();
        run.model = p_Road->model();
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
      const VeskCompDetailResultsHold hold(*m, p_Settings);
      results << DetailPages(*m);
    }
    return results;
  }
  int Freed() const {
    int freed = 0;
    for (VeskCompMemberClass* m : Marks()) freed += m->detailResultsFreed() ? 1 : 0;
    return freed;
  }

  // "Calculate all", then what the user gets: what the other modules read,
  // saved, printed, and every result a page, diagram or view reads.
  void CalculateAndRead(JobOutputs& out) {
    Model()->SetToRecalculate();
    Calculate();
    out.freed = Freed();
    if (linked) out.linked = linked();
    out.saved = Model()->SaveToBytes(nullptr);
    out.printed = Print();
    out.results = Results();
    out.savedAfter = Model()->SaveToBytes(nullptr);
  }
  // The job calculated with every mark's full results held, as before
  // marks kept only their summaries, then as "Calculate all" leaves it.
  // A calculation and a print first bring the job to where either starts
  // from (printing leaves the current mark without its drawing points).
  void CalculateBothWays(JobOutputs& full, JobOutputs& onDemand) {
    Calculate();
    Print();
    for (VeskCompMemberClass* m : Marks()) p_Held.push_back(std::make_unique<VeskCompDetailResultsHold>(*m, nullptr));
    CalculateAndRead(full);
    p_Held.clear();
    CalculateAndRead(onDemand);
  }
  static void ExpectAlike(const JobOutputs& onDemand, const JobOutputs& full) {
    EXPECT_EQ(full.freed, 0);
    EXPECT_EQ(onDemand.saved, full.saved);
    EXPECT_EQ(onDemand.savedAfter, full.savedAfter);
    EXPECT_EQ(onDemand.saved, onDemand.savedAfter) << "reading results changed the job";
    EXPECT_TRUE(onDemand.linked == full.linked) << "the other modules read other values of the marks";
    EXPECT_GT(onDemand.printed.size(), 1000);
    EXPECT_TRUE(onDemand.printed == full.printed) << "the printed pages differ";
    ASSERT_EQ(onDemand.results.size(), full.results.size());
    for (int i = 0; i < full.results.size(); ++i)
      EXPECT_TRUE(onDemand.results[i] == full.results[i]) << "results of mark " << i + 1;
  }

  // Reads, just after "Calculate all", what the other modules take of the
  // marks; none when the job has no other module reading them.
  std::function<QByteArray()> linked;
  bool withReactions = true;

 private:
  const std::unique_ptr<VeskJobRoadClass>& p_Road;
  VeskSystemDataClass* p_Settings;
  QString p_Work;
  TReportDispatchTable p_Table;
  VeskReportSummaryClass p_Summary{nullptr};
  QImage p_ScreenImage = MeasuringImage(96, 96);
  TVeskCanvas p_Screen;
  std::vector<std::unique_ptr<VeskCompDetailResultsHold>> p_Held;
};

}  // namespace comp_on_demand_test
