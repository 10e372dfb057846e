// The results grid window on the test job's beams: what it shows, the keys
// it takes, and the one window two openers share.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "../../../../beamcolumn/tests/support/CompTestJob.h"
#include "VeskCompExcelResultsViewer.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskMarkStateHint.h"
#include "VeskMemberSchedule.h"
#include "WidgetTestApp.h"

namespace {

using comp_test_job::CompTestJob;

class CompExcelResultsViewer : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    job.settings.systemData.ShowMarksInTreeView = false;
    beam = job.AddBeam(QStringLiteral("B2"), QStringLiteral("4000 4000"), 10);
    job.CalculateAll();
    job.comp->setCurrentMember(beam);
  }
  void TearDown() override {
    ReleaseVeskCompExcelResultsViewer(&owner);
    ReleaseVeskCompExcelResultsViewer(&other);
  }
  TFormVeskCompExcelResultsViewer* Open(QObject* user) {
    TFormVeskCompExcelResultsViewer* v = OpenVeskCompExcelResultsViewer(user, nullptr, job.model.get(), &job.settings);
    QCoreApplication::processEvents();
    return v;
  }

  CompTestJob job{1, true};
  VeskCompMemberClass* beam = nullptr;
  QObject owner, other;
};

TEST_F(CompExcelResultsViewer, ShowsTheCurrentMarksCombinations) {
  TFormVeskCompExcelResultsViewer* v = Open(&owner);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->currentMember(), beam);
  EXPECT_EQ(v->lblMark->text(), QStringLiteral("Mark : B2"));
  EXPECT_EQ(v->lblMarkCount->text(), QStringLiteral("2 Marks In Current Job"));
  EXPECT_EQ(v->lblAxis->text(), QStringLiteral("Results about the X-X Axis"));
  EXPECT_FALSE(v->gbAxis->isVisible());
  const CompResultsGrid expected = BuildCompResultsGrid(GatherCompResults(*beam, lat_XAxis), &job.settings);
  ASSERT_EQ(v->sgResults->columnCount(), expected.columns());
  ASSERT_EQ(v->sgResults->rowCount(), int(expected.cells.size()));
  EXPECT_EQ(v->sgResults->item(6, 0)->text(), QStringLiteral("R1 Force(kN)- Left"));
  EXPECT_EQ(v->sgResults->item(8, 0)->text(), QStringLiteral("R3 Force(kN)- Right"));
  SaveReviewShot(v, "comp_results_grid");

  // Another mark chosen in the list: its grid, and the owner hears of it.
  int heard = 0;
  QObject::connect(v, &TFormVeskCompExcelResultsViewer::onSelectMember, &owner, [&heard] { ++heard; });
  v->lbMarks->setCurrentRow(0);
  EXPECT_EQ(v->currentMember(), job.Beam(1));
  EXPECT_EQ(job.comp->currentMember(), job.Beam(1));
  EXPECT_EQ(v->sgResults->rowCount(), 6 + 2);  // one span: two supports
  EXPECT_EQ(heard, 1);
}

// Typing changes nothing; Ctrl+C copies the selection tab-separated.
TEST_F(CompExcelResultsViewer, KeysCopyAndChangeNothing) {
  TFormVeskCompExcelResultsViewer* v = Open(&owner);
  v->sgResults->setFocus();
  v->sgResults->setCurrentCell(6, 0);
  v->sgResults->setRangeSelected(QTableWidgetSelectionRange(6, 0, 7, 1), true);
  QTest::keyClicks(v->sgResults, QStringLiteral("99"));
  QTest::keyClick(v->sgResults, Qt::Key_Delete);
  QTest::keyClick(v->sgResults, Qt::Key_Down);
  EXPECT_EQ(v->sgResults->item(6, 0)->text(), QStringLiteral("R1 Force(kN)- Left"));
  EXPECT_EQ(v->sgResults->currentRow(), 6);
  QApplication::clipboard()->clear();
  QTest::keyClick(v->sgResults, Qt::Key_C, Qt::ControlModifier);
  const QString text = QApplication::clipboard()->text();
  const QStringList lines = text.split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 2) << text.toStdString();
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("R1 Force(kN)- Left\t")));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("R2 Force(kN)\t")));
}

// The spreadsheet editor's release leaves the beam/column window's grid
// open with its events; only the owner's release closes it.
TEST_F(CompExcelResultsViewer, OnlyTheOwnerReleasesTheWindow) {
  TFormVeskCompExcelResultsViewer* v = Open(&owner);
  int heard = 0;
  QObject::connect(v, &TFormVeskCompExcelResultsViewer::onSelectMember, &owner, [&heard] { ++heard; });
  int otherHeard = 0;
  EXPECT_EQ(Open(&other), v);
  QObject::connect(v, &TFormVeskCompExcelResultsViewer::onSelectMember, &other, [&otherHeard] { ++otherHeard; });
  ReleaseVeskCompExcelResultsViewer(&other);
  ASSERT_EQ(VeskCompExcelResultsViewer(), v);
  v->lbMarks->setCurrentRow(0);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(otherHeard, 0);
  ReleaseVeskCompExcelResultsViewer(&owner);
  EXPECT_EQ(VeskCompExcelResultsViewer(), nullptr);
}

// No current mark: an empty grid, "No mark", nothing calculated.
TEST_F(CompExcelResultsViewer, NoCurrentMark) {
  CompTestJob empty(0, false);
  TFormVeskCompExcelResultsViewer* v = OpenVeskCompExcelResultsViewer(&owner, nullptr, empty.model.get(), &empty.settings);
  EXPECT_EQ(v->lblMark->text(), QStringLiteral("Mark : No mark"));
  EXPECT_EQ(v->lblMarkCount->text(), QStringLiteral("0 Marks In Current Job"));
  EXPECT_EQ(v->sgResults->rowCount(), 6);
  EXPECT_EQ(v->sgResults->item(1, 1)->text(), QString());
  // Released while the job and its settings are still there.
  ReleaseVeskCompExcelResultsViewer(&owner);
}

// The marks as the beam/column window draws them: the state picture of
// each, the schedule's colour (red once chosen), struck out or underlined
// as it prints, and the hint of the chosen mark.
TEST_F(CompExcelResultsViewer, MarksShowTheirStateScheduleAndHint) {
  VeskMemberClass* b1 = job.Beam(1);
  VeskMemberScheduleClass* schedule = job.comp->CreateAndAddMemberSchedule();
  schedule->setColor(0xFF0000);  // blue in 0x00BBGGRR
  b1->setMemberSchedule(schedule);
  b1->setPrintToSched(false);
  TFormVeskCompExcelResultsViewer* v = Open(&owner);
  auto entry = [v](const QString& mark) { return v->lbMarks->findItems(mark, Qt::MatchExactly).value(0); };
  ASSERT_TRUE(entry(QStringLiteral("B1")) && entry(QStringLiteral("B2")));
  EXPECT_EQ(entry(QStringLiteral("B1"))->foreground().color(), QColor(0, 0, 255));
  EXPECT_TRUE(entry(QStringLiteral("B1"))->font().strikeOut());
  EXPECT_EQ(entry(QStringLiteral("B2"))->foreground().style(), Qt::NoBrush) << "no schedule: drawn plainly";
  for (const QString& mark : {QStringLiteral("B1"), QStringLiteral("B2")}) {
    VeskMemberClass* m = job.comp->GetMemberByMarkName(mark);
    const TVeskMarkState state = DecodeMarkStateIndex(m->GetStateIndex(beam, false));
    EXPECT_NE(state.kind, VeskMarkStateKind::None) << mark.toStdString();
    EXPECT_EQ(entry(mark)->icon().cacheKey(), MarkStateIcon(m->GetStateIndex(beam, false)).cacheKey())
        << mark.toStdString();
  }
  EXPECT_EQ(v->markHint(), CompResultsMarkHint(*beam, beam, false));
  EXPECT_TRUE(v->markHint().startsWith(QStringLiteral("B2, Beam B2, "))) << v->markHint().toStdString();
  EXPECT_EQ(v->lbMarks->toolTip(), v->markHint());

  v->lbMarks->setCurrentItem(entry(QStringLiteral("B1")));
  EXPECT_EQ(entry(QStringLiteral("B1"))->foreground().color(), QColor(Qt::red));
  EXPECT_TRUE(v->markHint().startsWith(QStringLiteral("B1, Beam B1, "))) << v->markHint().toStdString();
  EXPECT_EQ(entry(QStringLiteral("B1"))->icon().cacheKey(), MarkStateIcon(b1->GetStateIndex(b1, false)).cacheKey());
  EXPECT_TRUE(b1->calculated()) << "the chosen mark is calculated for its grid";
  EXPECT_NE(b1->calculationStatus(), cst_CalculationHeld);
  SaveReviewShot(v, "comp_results_grid_marks");

  // The tree: alternatives under their mark, each node with its picture.
  job.settings.systemData.ShowMarksInTreeView = true;
  VeskCompMemberClass* alternative = job.AddBeam(QStringLiteral("B1-A"), QStringLiteral("4000"), 12);
  alternative->setMemberType(mt_CompAltSize);
  alternative->setSourceMember(b1);
  v->RefreshData();
  ASSERT_EQ(v->tvMarks->topLevelItemCount(), 2);
  QTreeWidgetItem* node = v->tvMarks->topLevelItem(0);
  ASSERT_EQ(node->childCount(), 1);
  EXPECT_EQ(node->child(0)->text(0), QStringLiteral("B1-A"));
  for (QTreeWidgetItem* n : {node, node->child(0)}) EXPECT_FALSE(n->icon(0).isNull()) << n->text(0).toStdString();
}

// Members rebuilt under the window (a snapshot put back): a mark chosen in
// the list is found by its name in the model as it is now.
TEST_F(CompExcelResultsViewer, AChoiceFindsTheMarkAfterTheMembersWereRebuilt) {
  TFormVeskCompExcelResultsViewer* v = Open(&owner);
  // B1 freed and made again, the list left as it was.
  job.comp->RemoveMember(job.Beam(1), true);
  VeskCompMemberClass* again = job.AddBeam(QStringLiteral("B1"), QStringLiteral("5000"), 10);
  ASSERT_EQ(v->lbMarks->item(0)->text(), QStringLiteral("B1"));
  v->lbMarks->setCurrentRow(0);
  ASSERT_TRUE(v->currentMember());
  EXPECT_EQ(v->currentMember()->markName(), QStringLiteral("B1"));
  EXPECT_EQ(v->currentMember(), again);
}

}  // namespace
