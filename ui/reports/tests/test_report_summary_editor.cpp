// The report summary editor as the user drives it: titles and page strings
// edited in the tree, OK copying titles into the report selection, Cancel
// putting everything back.
#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>

#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskReportSummaryEditor.h"
#include "VeskReportsRegistration.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

// Fixture with one module of entries, B1 and B2, and a second module whose kind has none. Members
// are destroyed in reverse order of declaration, so the editor goes before the summary and
// settings it was given.
class SummaryEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterReportsClasses();
    summary.SetDefaults();
    VeskReportSelectClass* select = settings.reportSelect();
    VeskReportSelectItemClass* comp =
        select->CreateAndAddSelectItem(QStringLiteral("VESKcomp"), QStringLiteral("Beams and columns"), rt_Comp);
    comp->CreateAndAddSelectItem(QStringLiteral("VESKcomp"), QStringLiteral("Member calculations"),
                                 rt_CompCalculation);
    select->CreateAndAddSelectItem(QStringLiteral("Report"), QStringLiteral("Report"), rt_Report)
        ->CreateAndAddSelectItem(QStringLiteral("Report"), QStringLiteral("Contents"), rt_ReportContents);
    // The summary takes its groups from the selection, so the selection is built completely before
    // this call.
    summary.UpdateFromReportSelect(select);
    // Entries go into the current group, so the kind is chosen before B1 and B2 are added; Group()
    // finds them there later.
    summary.SetCurrentSummaryGroup(rt_CompCalculation);
    summary.CreateAndAddSummaryItem(&settings, QStringLiteral("B1"), QStringLiteral("Lintel"))
        ->setPageString(QStringLiteral("C1"));
    summary.CreateAndAddSummaryItem(&settings, QStringLiteral("B2"), QStringLiteral("Rafter"))
        ->setPageString(QStringLiteral("C3"));
    p_Editor = std::make_unique<TFormVeskReportSummaryEditor>();
    p_Editor->SetSummary(&summary, select);
  }
  // The row of the object whose title is given, anywhere in the tree.
  QTreeWidgetItem* Row(const QString& title) {
    // Column 1 holds the title. The search is recursive because entries sit two levels below their
    // module. The match is on the text shown now, so a renamed row has to be asked for by its new
    // title; no match gives null.
    const auto rows = Editor().summaryTree()->findItems(title, Qt::MatchExactly | Qt::MatchRecursive, 1);
    return rows.isEmpty() ? nullptr : rows.first();
  }
  // Types a cell as the user does: double click, type, Enter.
  void Type(QTreeWidgetItem* row, int column, const QString& text) {
    QTreeWidget* tree = Editor().summaryTree();
    tree->setCurrentItem(row, column);
    tree->editItem(row, column);
    // The open cell field takes the focus inside the tree. If the cell refuses editing, the tree
    // itself is returned and the assertion below stops the typing. That assertion leaves this
    // helper but not the calling test.
    QWidget* field = tree->focusWidget();
    ASSERT_TRUE(field && field != tree);
    // Selects the old text first, so that the typed text replaces it instead of being added to it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();  // the view closes the field
  }
  VeskSystemDataClass settings{nullptr};
  VeskReportSummaryClass summary{nullptr};
  std::unique_ptr<TFormVeskReportSummaryEditor> p_Editor;  // made once the application exists
  TFormVeskReportSummaryEditor& Editor() { return *p_Editor; }
  VeskReportSummaryGroupClass* Group() {
    // The outer lookup takes a kind and gives the module holding it, here "Beams and columns"; the
    // inner one gives the group of that kind, "Member calculations".
    return summary.FindApplicationSummaryGroup(rt_CompCalculation)->FindSummaryGroup(rt_CompCalculation);
  }
};

}  // namespace

// Two modules were selected in SetUp, so two top rows are expected, with the kinds below them and
// the entries below the kinds.
TEST_F(SummaryEditorTest, ShowsModulesReportKindsAndEntriesInPrintOrder) {
  Editor().show();
  QTreeWidget* tree = Editor().summaryTree();
  EXPECT_EQ(Editor().windowTitle(), QStringLiteral("Report summary editor"));
  EXPECT_EQ(tree->headerItem()->text(1), QStringLiteral("Title"));
  EXPECT_EQ(tree->headerItem()->text(2), QStringLiteral("Page string"));
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(0)->text(1), QStringLiteral("Beams and columns"));
  QTreeWidgetItem* b2 = Row(QStringLiteral("B2"));
  ASSERT_TRUE(b2);
  EXPECT_EQ(b2->text(2), QStringLiteral("C3"));
  EXPECT_EQ(b2->parent()->text(1), QStringLiteral("Member calculations"));
  // The contents' module shows its kinds without entries.
  EXPECT_EQ(tree->topLevelItem(1)->child(0)->childCount(), 0);
  EXPECT_EQ(tree->columnWidth(0), 45);
  EXPECT_EQ(tree->columnWidth(2), 100);
  SaveReviewShot(&Editor(), "report_summary_editor");
}

// Edits reach the summary while typing; the selection tree is checked after OK, which also has to
// call onSummaryEdited.
TEST_F(SummaryEditorTest, OkCopiesTitlesIntoTheSelectionTree) {
  Editor().show();
  Type(Row(QStringLiteral("Member calculations")), 1, QStringLiteral("Beam calculations"));
  Type(Row(QStringLiteral("B1")), 2, QStringLiteral("C1a"));
  EXPECT_EQ(Group()->title(), QStringLiteral("Beam calculations"));  // written at once
  // Summary items are counted from 1, so this is B1, whose page string was C1.
  EXPECT_EQ(Group()->GetSummaryItem(1)->pageString(), QStringLiteral("C1a"));
  bool refreshed = false;
  // Set after both edits, so the flag cannot have been raised by the typing.
  Editor().onSummaryEdited = [&refreshed] { refreshed = true; };
  SaveReviewShot(&Editor(), "report_summary_editor_edited");
  Editor().accept();
  EXPECT_TRUE(refreshed);
  EXPECT_EQ(settings.reportSelect()->FindItemByType(rt_CompCalculation)->name(), QStringLiteral("Beam calculations"));
  EXPECT_EQ(Group()->GetSummaryItem(1)->pageString(), QStringLiteral("C1a"));
}

// Changes an entry's title, its page string and a module's title, so that Cancel has to put back
// values on two levels of the tree.
TEST_F(SummaryEditorTest, CancelRestoresTitlesAndPageStrings) {
  Editor().show();
  Type(Row(QStringLiteral("B1")), 1, QStringLiteral("Lintel L1"));
  // The row was renamed by the line above, so it is found as "Lintel L1" and no longer as "B1".
  Type(Row(QStringLiteral("Lintel L1")), 2, QStringLiteral("X9"));
  Type(Row(QStringLiteral("Beams and columns")), 1, QStringLiteral("Steel"));
  // A group row's page string cannot be edited.
  QTreeWidget* tree = Editor().summaryTree();
  tree->editItem(Row(QStringLiteral("Member calculations")), 2);
  // No field was opened, so the focus is still on the tree itself; Type relies on the same sign.
  EXPECT_EQ(tree->focusWidget(), tree);
  Editor().reject();
  EXPECT_EQ(Group()->GetSummaryItem(1)->title(), QStringLiteral("B1"));
  EXPECT_EQ(Group()->GetSummaryItem(1)->pageString(), QStringLiteral("C1"));
  EXPECT_EQ(summary.FindApplicationSummaryGroup(rt_CompCalculation)->title(), QStringLiteral("Beams and columns"));
  // The selection must carry the name given in SetUp, not "Steel".
  EXPECT_EQ(settings.reportSelect()->FindItemByType(rt_Comp)->name(), QStringLiteral("Beams and columns"));
}
