// What "Calculate all" keeps of a mark and what is made again when a page
// or view asks: jobs on the job road over the default libraries, calculated
// once as "Calculate all" leaves them (summaries kept, check-point results
// freed and made again on demand) and once with every mark's full results
// held, in the same process. What is printed, scheduled and saved, and
// every result a page, diagram or the detailed view reads, is alike byte
// for byte.
#include <QDir>

#include "../../../beamcolumn/tests/support/CompTypicalMark.h"
#include "CompExampleBeams.h"
#include "CompResultsOnDemandSupport.h"
#include "CompWindowTestSupport.h"
#include "VeskCompModelLoad.h"

namespace {

using namespace comp_window_test;
using comp_on_demand_test::CompOnDemandReader;
using comp_on_demand_test::JobOutputs;

class CompResultsOnDemandTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    database = root.path() + QStringLiteral("/Libraries/");
    comp_example::AddExampleLibraries(*road->model(), database, Settings());
    SetCompMemberEngine(previousEngine);  // the real calculation
    reader = std::make_unique<CompOnDemandReader>(road, Settings(), work);
  }
  void TearDown() override {
    reader.reset();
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
  // Saved as a user's edit leaves it, and read back from the job's files.
  void SaveAndReopen() {
    model->SetModified();
    ASSERT_TRUE(road->SaveJob(nullptr));
    road->FreeJob();
    ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
    model = dynamic_cast<VeskCompModelClass*>(road->model()->compModel());
    ASSERT_TRUE(model);
    road->model()->setCurrentModel(model);
  }
  // A mark worked out on its own, as picking it does: its full results kept.
  void CalculateInFull(VeskCompMemberClass& m) {
    m.SetToCalculate();
    ClearInputErrors();
    m.Calculate(true, true, false, Settings(), nullptr);
    ASSERT_TRUE(m.calculated()) << m.markName().toStdString();
    ASSERT_FALSE(m.detailResultsFreed());
  }
  std::vector<VeskCompMemberClass*> Marks() const { return reader->Marks(); }
  void PrintAndScheduleEveryMark(int every = 1) { reader->PrintAndScheduleEveryMark(every); }
  void CalculateBothWays(JobOutputs& full, JobOutputs& onDemand) { reader->CalculateBothWays(full, onDemand); }
  static void ExpectAlike(const JobOutputs& onDemand, const JobOutputs& full) {
    CompOnDemandReader::ExpectAlike(onDemand, full);
  }

  QString database;
  std::unique_ptr<CompOnDemandReader> reader;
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
  ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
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
  reader->withReactions = false;
  JobOutputs full, onDemand;
  CalculateBothWays(full, onDemand);
  EXPECT_EQ(onDemand.freed, 1000);
  ExpectAlike(onDemand, full);
}

// Marks calculated one by one keep their full results; printing the job
// works each printed mark out again for its pages and frees its results
// after, the current mark's kept for the screen. Printed again from what
// was freed, made again, the pages are the same, and nothing saved
// changes, nor after a reopen. The first print after the calculation is
// the one compared: a timber or steel mark's deflection diagram once drew
// through drawing points that carry no deflection, flat, until they went.
TEST_F(CompResultsOnDemandTest, PrintingFreesEachPrintedMarksResultsAndPrintsAndSavesAlike) {
  OpenExampleJob();
  PrintAndScheduleEveryMark();
  const std::vector<VeskCompMemberClass*> marks = Marks();
  ASSERT_EQ(marks.size(), 3u);
  model->setCurrentMember(marks.front());
  for (VeskCompMemberClass* m : marks) ASSERT_NO_FATAL_FAILURE(CalculateInFull(*m));
  EXPECT_EQ(reader->Freed(), 0);
  // Each mark's deflection diagram goes through the deflections its design
  // found: B1 timber 2.07 mm and B2 steel 0.55 mm short-term under DL+BC2
  // (their pages' "Deflect." lines), B3 concrete through its drawing points.
  for (VeskCompMemberClass* m : marks) {
    SCOPED_TRACE(m->markName().toStdString());
    double drawn = 0;
    for (const VeskCompBasicCheckPointClass* p : m->ResultDiagramPoints(lat_XAxis, at_Deflect))
      drawn = std::max(drawn, std::fabs(VeskCompMemberClass::GetResultValue(at_Deflect, *p, 2)));
    EXPECT_TRUE(std::isfinite(drawn));
    EXPECT_GT(drawn, 0.1) << "a deflection diagram drawn flat";
    EXPECT_NEAR(drawn, m->GetMaximumResultsByType(lat_XAxis, at_Deflect, Settings(), 2), 0.05 * drawn + 0.01);
  }
  const QByteArray saved = model->SaveToBytes(nullptr);
  const QByteArray printed = reader->Print();
  EXPECT_GT(printed.size(), 1000);
  for (VeskCompMemberClass* m : marks) {
    SCOPED_TRACE(m->markName().toStdString());
    EXPECT_TRUE(m->calculated());
    EXPECT_FALSE(m->detailResultsHeld()) << "no page holds it once printed";
    EXPECT_EQ(m->detailResultsFreed(), m != model->currentMember()) << "freed unless current";
  }
  EXPECT_TRUE(model->SaveToBytes(nullptr) == saved) << "printing changed what is saved";
  EXPECT_TRUE(reader->Print() == printed) << "made again, the pages print alike";
  EXPECT_EQ(reader->Freed(), 2);

  // Saved, read back from the job's files, and printed again.
  ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
  PrintAndScheduleEveryMark();
  model->setCurrentMember(Marks().front());
  reader->Print();
  EXPECT_TRUE(reader->Print() == printed) << "the reopened job prints as the job it was saved from";
  EXPECT_EQ(reader->Freed(), 2);
}

}  // namespace
