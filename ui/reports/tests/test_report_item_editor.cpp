// The report item editor frame: the objects a report prints with their
// ticks, what follows a member's tick, and the page numbering captions.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidget>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "VeskReportItemEditor.h"
#include "VeskReportSelection.h"
#include "VeskReportsRegistration.h"
#include "VeskRevision.h"
#include "WidgetTestApp.h"

namespace {

class ReportItemEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterReportsClasses();
    job.settings.reportSelect()->SetDefaults();
    for (int i = 1; i <= job.comp->numberOfMembers(); ++i) job.Beam(i)->setCurrPrintToComps(true);
    frame = std::make_unique<TFrameVeskReportItemEditor>();
    frame->InitialiseDataOnly(nullptr, job.model.get(), &job.settings);
  }
  void Show(ReportTypeSet type) {
    frame->setReportSelectItem(job.settings.reportSelect()->FindItemByType(type));
    frame->RefreshControls();
  }
  QTreeWidgetItem* Node(const QString& text) {
    const auto found = frame->tvItemsToPrint->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }
  comp_test_job::CompTestJob job{3};
  std::unique_ptr<TFrameVeskReportItemEditor> frame;
};

}  // namespace

TEST_F(ReportItemEditorTest, AllCalculationsEditTheMembersOfTheCalculationSummary) {
  for (ReportTypeSet t : {rt_CompCalculation, rt_CompCriticalCalculation, rt_CompAllCalculation})
    EXPECT_EQ(ReportItemEditorKind(t), rt_CompCalculation) << t;
  EXPECT_EQ(ReportItemEditorKind(rt_FootAllCalculation), rt_FootCalculation);
  Show(rt_CompAllCalculation);
  EXPECT_EQ(frame->reportKind(), rt_CompCalculation);
  EXPECT_EQ(frame->lblTitle->text(), QStringLiteral("VESKcomp - All calculations"));
  ASSERT_EQ(frame->tvItemsToPrint->topLevelItemCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame->tvItemsToPrint->topLevelItem(i)->checkState(0), Qt::Checked);
}

TEST_F(ReportItemEditorTest, UntickingAMemberUnticksItsAlternativesAndItsForms) {
  VeskCompMemberClass* b1 = job.Beam(1);
  VeskCompMemberClass* alt = job.comp->CreateAndAddCompMember(false);
  alt->setMarkName(QStringLiteral("B1a"));
  alt->setMemberType(mt_CompAltSize);
  alt->setSourceMember(b1);
  alt->setCurrPrintToComps(true);
  VeskReportSTDSelectionClass* form =
      b1->STDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Cover"), rt_CompCalculation, false, rt_STD);
  form->setPrintToReport(true);
  VeskReportSTDSelectionClass* other =
      b1->STDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Sched"), rt_CompSchedule, false, rt_STD);
  other->setPrintToReport(true);
  Show(rt_CompCriticalCalculation);
  ASSERT_TRUE(Node(QStringLiteral("B1a")));
  ASSERT_TRUE(Node(QStringLiteral("Cover")));
  Node(QStringLiteral("B1"))->setCheckState(0, Qt::Unchecked);
  EXPECT_FALSE(b1->currPrintToComps());
  EXPECT_FALSE(alt->currPrintToComps());
  EXPECT_FALSE(form->printToReport());
  EXPECT_TRUE(other->printToReport()) << "forms of another report stay";
  EXPECT_EQ(Node(QStringLiteral("B1a"))->checkState(0), Qt::Unchecked);
  EXPECT_TRUE(job.Beam(2)->currPrintToComps());
}

TEST_F(ReportItemEditorTest, ResetPageNumberSwitchesTheCaptions) {
  Show(rt_CompCalculation);
  EXPECT_EQ(frame->lblStart->text(), QStringLiteral("Common start page number"));
  EXPECT_EQ(frame->lblBefore->text(), QStringLiteral("Common letters before page number"));
  frame->chbResetPageNumber->setChecked(true);
  EXPECT_TRUE(job.settings.systemData.ResetPageNumber);
  EXPECT_EQ(frame->lblStart->text(), QStringLiteral("Start page number"));
  EXPECT_EQ(frame->lblAfter->text(), QStringLiteral("Letters after page number"));
  frame->chbResetPageNumber->setChecked(false);
  EXPECT_EQ(frame->lblStart->text(), QStringLiteral("Common start page number"));
}

TEST_F(ReportItemEditorTest, TheReactionReportListsItsVariantsWithTicks) {
  Show(rt_CompReactions);
  ASSERT_EQ(frame->tvItemsToPrint->topLevelItemCount(), 4);
  QTreeWidgetItem* unfactored = Node(QStringLiteral("Reaction summary unfactored"));
  ASSERT_TRUE(unfactored);
  unfactored->setCheckState(0, Qt::Unchecked);
  EXPECT_FALSE(job.settings.reportSelect()->FindItemByType(rt_CompReactionsUF)->printToReport());
  frame->btnSelectAll->click();
  EXPECT_TRUE(job.settings.reportSelect()->FindItemByType(rt_CompReactionsUF)->printToReport());
}

namespace {

TEST_F(ReportItemEditorTest, ConfigureScheduleOpensTheModulesViewerForItsScheduleReportOnly) {
  int runs = 0;
  IVeskJobModel* given = nullptr;
  SetReportScheduleConfigure(rt_CompSchedule, [&](QWidget*, VeskObjectClass*, IVeskJobModel* model,
                                                  VeskSystemDataClass*) {
    ++runs;
    given = model;
  });
  frame->show();
  Show(rt_CompSchedule);
  EXPECT_TRUE(frame->btnConfigureSchedule->isVisible());
  EXPECT_EQ(frame->btnConfigureSchedule->text(), QStringLiteral("Configure schedule ..."));
  frame->btnConfigureSchedule->click();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(given, job.model.get());
  Show(rt_CompCalculation);
  EXPECT_FALSE(frame->btnConfigureSchedule->isVisible());
  SetReportScheduleConfigure(rt_CompSchedule, {});
  Show(rt_CompSchedule);
  EXPECT_FALSE(frame->btnConfigureSchedule->isVisible());
}

// The front-page kinds show "Form print preview..." where the schedule button
// is; their pages are not listed in this frame yet, so it stays disabled.
TEST_F(ReportItemEditorTest, FormPrintPreviewShowsForTheFrontPageKindsOnlyAndStaysDisabled) {
  for (ReportTypeSet kind : {rt_STDStandard, rt_STDExtra}) {
    Show(kind);
    EXPECT_EQ(frame->reportKind(), kind);
    EXPECT_TRUE(frame->btnFormPrintPreview->isVisibleTo(frame.get())) << kind;
    EXPECT_FALSE(frame->btnFormPrintPreview->isEnabled()) << kind;
    EXPECT_EQ(frame->btnFormPrintPreview->text(), QStringLiteral("Form print preview..."));
  }
  Show(rt_CompCalculation);
  EXPECT_FALSE(frame->btnFormPrintPreview->isVisibleTo(frame.get()));
}

// The selector's OK with R_2 ticked: the item prints exactly the marks of
// R_2 (B2), not B1 of R_1 nor B3 without a revision; after a Cancel the
// ticks stay as they were.
TEST_F(ReportItemEditorTest, SelectByRevisionPrintsExactlyTheMarksOfTheTickedRevisions) {
  VeskRevisionClass* r1 = job.model->CreateAndAddRevision();
  r1->setName(QStringLiteral("R_1"));
  VeskRevisionClass* r2 = job.model->CreateAndAddRevision();
  r2->setName(QStringLiteral("R_2"));
  job.Beam(1)->setRevision(r1);
  job.Beam(2)->setRevision(r2);
  bool ok = false;
  SetReportRevisionSelector([&](QWidget*, VeskObjectClass*, IVeskJobModel* model, VeskSystemDataClass*) {
    EXPECT_EQ(model, job.model.get());
    r1->setSelected(false);
    r2->setSelected(ok);
    return ok;
  });
  frame->show();
  Show(rt_CompCalculation);
  EXPECT_TRUE(frame->btnSelectByRevision->isVisible());
  frame->btnSelectByRevision->click();
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(job.Beam(i)->currPrintToComps()) << i;
  ok = true;
  frame->btnSelectByRevision->click();
  EXPECT_FALSE(job.Beam(1)->currPrintToComps());
  EXPECT_TRUE(job.Beam(2)->currPrintToComps());
  EXPECT_FALSE(job.Beam(3)->currPrintToComps());
  EXPECT_EQ(Node(QStringLiteral("B2"))->checkState(0), Qt::Checked);
  EXPECT_EQ(Node(QStringLiteral("B1"))->checkState(0), Qt::Unchecked);
  // Schedules choose no marks here.
  Show(rt_CompSchedule);
  EXPECT_FALSE(frame->btnSelectByRevision->isVisible());
  SetReportRevisionSelector({});
}

}  // namespace
