// The standard forms dialog of a report item: adding pages once per report
// and extra flag, removing, and the reaction report's own rows.
#include <gtest/gtest.h>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "../../../reports/tests/ReportsTestSupport.h"
#include "VeskFormPages.h"
#include "VeskReportSelection.h"
#include "VeskReportsRegistration.h"
#include "VeskSelectSTDFormsForReportsEditor.h"
#include "WidgetTestApp.h"

namespace {

// Fixture with a job of two members and a library of two pages. The dialog is declared last and so
// is destroyed first, before the job and the library whose addresses it was given.
class SelectFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterReportsClasses();
    job.settings.reportSelect()->SetDefaults();
    // One library serves both tabs: the same names on "Common" and "Extra".
    source.Add(QStringLiteral("Cover"));
    source.Add(QStringLiteral("Certificate"));
    dialog = std::make_unique<TFormVeskSelectSTDFormsForReportsEditor>();
    dialog->setFormSource(&source);
    dialog->setVeskCommonModel(job.comp);
  }
  // Chooses the report item before the data is loaded and the grids are filled, because the rows
  // depend on the report: two for calculations, four for reactions.
  void Open(ReportTypeSet type) {
    dialog->setReportSelectItem(job.settings.reportSelect()->FindItemByType(type));
    dialog->InitialiseData(nullptr, job.model.get(), &job.settings);
    dialog->FillGrids();
  }
  comp_test_job::CompTestJob job{2};
  reports_test::TestFormLibrary source;
  std::unique_ptr<TFormVeskSelectSTDFormsForReportsEditor> dialog;
};

}  // namespace

// The item opened stands for all calculations, yet the dialog works with rt_CompCalculation and
// stores the forms under that kind.
TEST_F(SelectFormsTest, APageGoesOncePerReportAndExtraFlag) {
  Open(rt_CompAllCalculation);
  EXPECT_EQ(dialog->reportType(), rt_CompCalculation);
  ASSERT_EQ(dialog->numberOfRows(), 2);  // the members
  EXPECT_TRUE(dialog->AddPage(1, false));
  EXPECT_FALSE(dialog->AddPage(1, false)) << "the same page twice";
  EXPECT_TRUE(dialog->AddPage(1, true)) << "the same name from the other tab";
  const auto shown = dialog->ShownSelections();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0]->reportType(), rt_CompCalculation);
  EXPECT_FALSE(shown[0]->extraForm());
  EXPECT_TRUE(shown[1]->extraForm());
  EXPECT_EQ(job.Beam(1)->STDSelection()->numberOfReportSTDSelections(), 2);
  // Cover is already there from the common tab, so only Certificate is added: 2 + 1 = 3, not 4.
  dialog->AddAll(false);
  EXPECT_EQ(dialog->ShownSelections().size(), 3);
  // Positions count from 0. The list is Cover, Cover as extra, Certificate; moving position 2 up
  // puts Certificate at position 1.
  dialog->Move(2, true);
  EXPECT_EQ(dialog->ShownSelections()[1]->STDFormName(), QStringLiteral("Certificate"));
  dialog->RemoveSelected(0);
  EXPECT_EQ(dialog->ShownSelections().size(), 2);
}

// Forms added here belong to the variant of the selected row, not to the report the dialog was
// opened with.
TEST_F(SelectFormsTest, RemoveAllOnAReactionVariantRemovesThatVariantsForms) {
  Open(rt_CompReactions);
  ASSERT_EQ(dialog->numberOfRows(), 4);
  dialog->SelectRow(1);  // "Reaction summary unfactored"
  ASSERT_TRUE(dialog->AddPage(1, false));
  ASSERT_TRUE(dialog->AddPage(2, false));
  ASSERT_EQ(dialog->ShownSelections().size(), 2);
  EXPECT_EQ(dialog->ShownSelections()[0]->reportType(), rt_CompReactionsUF);
  dialog->RemoveAll();
  EXPECT_TRUE(dialog->ShownSelections().isEmpty());
  // Looks at the variant's own stored selection, so emptying the displayed list alone would not
  // pass.
  EXPECT_EQ(job.settings.reportSelect()->FindItemByType(rt_CompReactionsUF)->STDSelection()->numberOfReportSTDSelections(),
            0);
}

TEST(ReportTypeNames, TheAppColumnNamesEveryKind) {
  EXPECT_EQ(ReportTypeDisplayName(rt_CompCalculation), QStringLiteral("Comp Calculation"));
  EXPECT_EQ(ReportTypeDisplayName(rt_CompReactionsUFC), QStringLiteral("Comp Reactions - unfactored combined"));
  EXPECT_EQ(ReportTypeDisplayName(rt_AppendixList), QStringLiteral("Appendix list"));
  // The two raw numbers differ in result: 55 has the name "None", while 50 gives an empty text.
  EXPECT_EQ(ReportTypeDisplayName(ReportTypeSet(55)), QStringLiteral("None"));
  EXPECT_TRUE(ReportTypeDisplayName(ReportTypeSet(50)).isEmpty());
}
