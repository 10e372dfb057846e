// The front input editor's rules on a front model with a small library,
// without a window.
#include <gtest/gtest.h>

#include <QDate>

#include "FrontLibraryTestSupport.h"
#include "VeskClientData.h"
#include "VeskJob.h"
#include "VeskSystemDataCollection.h"
#include "ZuviVeduvCode.h"
#include "ZuviVeduvDocument.h"
#include "ZuviVeduvInputEditorRules.h"
#include "ZuviVeduvPage.h"

namespace {

using FrontInputEditorRules = FrontLibraryTest;

// Gathers one cell from each row in row order, so a test can compare a whole column with one list.
// value() gives an empty text for a column a row lacks, so a short row shows as a mismatch instead
// of stopping the run.
QStringList Column(const QList<FrontGridRow>& rows, int column) {
  QStringList texts;
  for (const FrontGridRow& r : rows) texts << r.cells.value(column);
  return texts;
}

// Each grid without items keeps one empty row that takes no edit and
// offers no copy or delete.
TEST_F(FrontInputEditorRules, EmptyGridsKeepOneEmptyRow) {
  for (FrontGrid grid :
       {FrontGrid::Codes, FrontGrid::Notes, FrontGrid::Forms, FrontGrid::DocumentsCert, FrontGrid::DocumentsUsed}) {
    const QList<FrontGridRow> rows = FrontGridRows(front, grid);
    // Fatal on failure, because the checks below read rows[0].
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].object, nullptr);
    EXPECT_EQ(rows[0].cells.size(), FrontGridHeadings(grid).size());
    for (int c = 0; c <= 3; ++c) EXPECT_FALSE(FrontCellEditable(grid, rows[0], c));
    EXPECT_FALSE(FrontCanCopyOrDelete(&rows[0]));
  }
  // A null front is accepted and gives the same single row, but nothing can be added to it. A real
  // front with an empty library does allow adding.
  EXPECT_EQ(FrontGridRows(nullptr, FrontGrid::Codes).size(), 1);
  EXPECT_FALSE(FrontCanAdd(nullptr));
  EXPECT_TRUE(FrontCanAdd(front));
}

// Codes sorted by name with their ticks; only the check column is live.
TEST_F(FrontInputEditorRules, LibraryRowsSortedWithTheirTicks) {
  // Added against name order, with the tick on the second code only. After the sort that code must
  // stand first and still hold its tick.
  AddCode("NZS 3604", "Timber-framed buildings");
  AddCode("AS 1170.1", "Permanent and imposed actions")->setInclude(true);
  SortFrontLibrary(front);
  const QList<FrontGridRow> rows = FrontGridRows(front, FrontGrid::Codes);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(Column(rows, 1), (QStringList{"AS 1170.1", "NZS 3604"}));
  EXPECT_EQ(Column(rows, 2), (QStringList{"Permanent and imposed actions", "Timber-framed buildings"}));
  EXPECT_TRUE(rows[0].included);
  EXPECT_FALSE(rows[1].included);
  // Indexed by grid column, which runs one ahead of the cells: column 1 is cells[0], the tick,
  // while the name in cells[1] is column 2.
  const QList<bool> editable = {false, true, false, false};
  for (int c = 0; c < editable.size(); ++c) EXPECT_EQ(FrontCellEditable(FrontGrid::Codes, rows[0], c), editable[c]) << c;
}

// A document row shows title, reference and date, all three editable.
TEST_F(FrontInputEditorRules, DocumentRowsAndEnabling) {
  ZuviVeduvDocumentCertClass* d = front->CreateAndAddDocumentCert();
  d->setName(QStringLiteral("Structural drawings"));
  d->setReference(QStringLiteral("S-01 p3"));
  // The date is free text without a year, and the row must show it exactly as entered.
  d->setDateEntered(QStringLiteral("12 March"));
  const QList<FrontGridRow> rows = FrontGridRows(front, FrontGrid::DocumentsCert);
  ASSERT_EQ(rows.size(), 1);
  // The row points at the document itself, not at a copy.
  EXPECT_EQ(rows[0].object, d);
  EXPECT_EQ(rows[0].cells, (QStringList{"Structural drawings", "S-01 p3", "12 March"}));
  // Three cells but four columns: title, reference and date are columns 1 to 3, and column 0 takes
  // no edit.
  const QList<bool> editable = {false, true, true, true};
  for (int c = 0; c < editable.size(); ++c)
    EXPECT_EQ(FrontCellEditable(FrontGrid::DocumentsCert, rows[0], c), editable[c]) << c;
  EXPECT_TRUE(FrontCanCopyOrDelete(&rows[0]));
  // A null row is allowed and offers neither command, like the empty row of a grid without items.
  EXPECT_FALSE(FrontCanCopyOrDelete(nullptr));
  // The other list stays empty.
  EXPECT_EQ(FrontGridRows(front, FrontGrid::DocumentsUsed)[0].object, nullptr);
}

TEST_F(FrontInputEditorRules, ChoicesDatesAndSurveyor) {
  // A choice that differs only in letter case counts as no change, and the list lookup below
  // ignores case too, giving -1 for a name it does not hold.
  EXPECT_FALSE(FrontChoiceChanges(QStringLiteral("design check"), QStringLiteral("Design Check")));
  EXPECT_TRUE(FrontChoiceChanges(QStringLiteral("Design"), QStringLiteral("Design Check")));
  EXPECT_EQ(FrontListIndex({"Ann", "Bob"}, QStringLiteral("bob")), 1);
  EXPECT_EQ(FrontListIndex({"Ann", "Bob"}, QStringLiteral("Cy")), -1);

  // Day numbers from 30/12/1899: 45658 is 1 January 2025.
  EXPECT_EQ(FrontCertificationDateText(0), QStringLiteral("Unknown"));
  EXPECT_EQ(FrontCertificationDateText(45658), QStringLiteral("01/01/2025"));
  // QDateToDateTime must count days from the same start as the text function. The 31st also proves
  // that the day comes first, which 01/01/2025 cannot show.
  EXPECT_EQ(FrontCertificationDateText(QDateToDateTime(QDate(2026, 12, 31))), QStringLiteral("31/12/2026"));

  VeskSystemDataCollectionClass users(nullptr);
  users.CreateAndAddUserData()->setName(QStringLiteral("J Smith"));
  users.CreateAndAddUserData()->setName(QStringLiteral("A Brown"));
  // Names keep the order in which the users were added; they are not sorted.
  EXPECT_EQ(FrontCertifierNames(&users), (QStringList{"J Smith", "A Brown"}));
  EXPECT_TRUE(FrontCertifierNames(nullptr).isEmpty());

  VeskJobClass job(nullptr);
  // An unnamed surveyor and a null job both give an empty text.
  EXPECT_EQ(FrontBuildingSurveyorText(&job), QString());
  job.buildingSurveyor()->setName(QStringLiteral("City Council"));
  EXPECT_EQ(FrontBuildingSurveyorText(&job), QStringLiteral("City Council"));
  EXPECT_EQ(FrontBuildingSurveyorText(nullptr), QString());
}

// Print preview needs a standard form the job includes.
TEST_F(FrontInputEditorRules, PrintPreviewNeedsAnIncludedForm) {
  EXPECT_FALSE(FrontCanPrintPreview(nullptr));
  ZuviVeduvPageClass* page = library().CreateAndAddPage();
  page->setName(QStringLiteral("Certificate"));
  // Having a form is not enough: it is not included yet, so preview stays off.
  EXPECT_FALSE(FrontCanPrintPreview(front));
  page->setInclude(true);
  // The tick is set before the front takes in the page's state, and preview is checked only after
  // both steps.
  front->UpdateSaveSTDForm(page);
  EXPECT_TRUE(FrontCanPrintPreview(front));
}

}  // namespace
