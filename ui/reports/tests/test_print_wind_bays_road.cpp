// The wind bay report of a farm shed printed through the print window as a
// user prints it, saved, and printed again by the next start of the program
// in a new process: the bays that print are those ticked in the print
// window (every bay until one is unticked), never the bay the wind window
// last showed, so both prints read the same.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTreeWidget>

#include "NewProcessTestSupport.h"
#include "PrintJobRoadTestSupport.h"
#include "VeskPrintReportRules.h"
#include "VeskReportItemEditor.h"
#include "ViviDaviBay.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviBuildingLevelData.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviTerrainData.h"
#include "VeskWindowPlacement.h"
#include <QTreeWidgetItemIterator>

namespace {

class WindBayPrintRoad : public PrintJobRoadTest {
 protected:
  ViviDaviMemberClass* W1() const {
    return static_cast<ViviDaviMemberClass*>(road->model()->windModel()->GetMember(1));
  }
  // The farm shed: region A4, TC 2.5, 30 x 12 m, walls 4.5 m, a 10 degree
  // gable roof, framed at bays 1 and 2, 6 and 12 m along it.
  void MakeShed() {
    CreateJob(QStringLiteral("Farm shed"));
    ASSERT_TRUE(road->HasJob());
    auto* w = static_cast<ViviDaviMemberClass*>(road->model()->windModel()->CreateAndAddMember(false));
    w->setMarkName(QStringLiteral("W1"));
    w->setRegionType(rgt_A4);
    w->setARIStrength(500);
    w->setARIServiceability(20);
    w->terraindData()->setCategory(2.5);
    ViviDaviBuildingDataClass& b = *w->buildingData();
    b.setLength(30000);
    b.setWidth(12000);
    b.GetLevelData(1)->setHeight(4500);
    for (WallTypeSet wall : {wt_A, wt_C}) w->roofData()->WallData(wall)->setPitch(0);
    for (WallTypeSet wall : {wt_B, wt_D}) w->roofData()->WallData(wall)->setPitch(10);
    for (int i = 1; i <= 2; ++i) {
      ViviDaviBayClass* bay = w->bayCollectionV()->CreateAndAddWindBay();
      bay->setName(QStringLiteral("Bay %1").arg(i));
      bay->setDistance(6000 * i);
    }
    w->setPrintToComps(true);
    // The wind window left on the second bay.
    w->setCurrentWindBay(w->bayCollectionV()->GetWindBay(2));
  }
  // The print window as a user drives it: "Select all", the wind bay
  // report's row chosen, the bays named unticked under W1, "Print to PDF".
  // The text of the bay pages, page by page, without the frame's lines.
  QStringList PrintBays(const QString& pdf, const QStringList& untick = {}) {
    SetVeskPrintReportsDialog([&](QWidget*, VeskObjectClass* job, VeskModelClass* model, VeskSystemDataClass* s) {
      TFormVeskPrintReports form(nullptr, fake.printer.get());
      form.InitialiseData(job, model, s);
      form.show();
      QCoreApplication::processEvents();
      form.tvItemsToPrint->setCurrentItem(form.tvItemsToPrint->topLevelItem(0));
      form.btnSelectAllReports->click();
      VeskReportSelectItemClass* row = s->reportSelect()->FindItemByType(rt_WindBayReport);
      EXPECT_TRUE(row && row->selected());
      form.tvItemsToPrint->setCurrentItem(form.NodeOf(row));
      QTreeWidget& marks = *form.FrameReportItemEditor->tvItemsToPrint;
      for (const QString& name : untick) {
        const QList<QTreeWidgetItem*> found = marks.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        for (QTreeWidgetItem* node : found) {
          EXPECT_EQ(node->checkState(0), Qt::Checked) << "every bay prints until unticked";
          node->setCheckState(0, Qt::Unchecked);
        }
      }
      form.RefreshStateIcons();
      if (const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR"); !shots.isEmpty())
        form.grab().save(shots + QStringLiteral("/print_window_wind_bays.png"));
      const PdfFileDialogReplacement dialog(pdf);
      const TReportPrintOutcome outcome = form.PrintReports(false);
      EXPECT_TRUE(outcome.complete) << Messages().join(u'|').toStdString();
      return outcome;
    });
    EXPECT_TRUE(PrintWholeJob(nullptr, *road).printed);
    SetVeskPrintReportsDialog({});
    QStringList bays;
    for (const QString& page : reports_test::ReadPdf(pdf).texts) {
      if (!page.contains(QStringLiteral("Wind bay :"))) continue;
      QStringList body;
      for (const QString& line : page.split(u'\n'))
        if (!line.contains(QStringLiteral("Page :")) && !line.contains(QStringLiteral("Date")) &&
            !QRegularExpression(QStringLiteral("\\d{1,2}/\\d{1,2}/\\d{2,4}")).match(line).hasMatch())
          body << line.trimmed();
      bays << body.join(u'|');
    }
    return bays;
  }
  static QString BayOf(const QString& page) {
    return QRegularExpression(QStringLiteral("Wind bay : ([^|]+)")).match(page).captured(1).trimmed();
  }
};

// A shed of five bays: the print window, at the size it opens at, shows
// the mark and all five of its bays in the bay report's list, inside the
// screen's work area.
TEST_F(WindBayPrintRoad, ThePrintWindowShowsEveryBayOfTheMark) {
  MakeShed();
  for (int i = 3; i <= 5; ++i) {
    ViviDaviBayClass* bay = W1()->bayCollectionV()->CreateAndAddWindBay();
    bay->setName(QStringLiteral("Bay %1").arg(i));
    bay->setDistance(6000 * i);
  }
  QStringList shown;
  bool inside = false;
  SetVeskPrintReportsDialog([&](QWidget*, VeskObjectClass* job, VeskModelClass* model, VeskSystemDataClass* s) {
    TFormVeskPrintReports form(nullptr, fake.printer.get());
    form.InitialiseData(job, model, s);
    form.show();
    QCoreApplication::processEvents();
    form.tvItemsToPrint->setCurrentItem(form.NodeOf(s->reportSelect()->FindItemByType(rt_WindBayReport)));
    QCoreApplication::processEvents();
    QTreeWidget& marks = *form.FrameReportItemEditor->tvItemsToPrint;
    for (QTreeWidgetItemIterator it(&marks); *it; ++it)
      if (marks.viewport()->rect().contains(marks.visualItemRect(*it))) shown << (*it)->text(0);
    inside = VeskWorkAreaFor(&form).contains(form.frameGeometry());
    if (const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR"); !shots.isEmpty())
      form.grab().save(shots + QStringLiteral("/print_window_five_bays.png"));
    return TReportPrintOutcome{};
  });
  PrintWholeJob(nullptr, *road);
  SetVeskPrintReportsDialog({});
  QStringList expected{QStringLiteral("W1")};
  for (int i = 1; i <= 5; ++i) expected << QStringLiteral("Bay %1 (vertical)").arg(i);
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(inside);
}

TEST_F(WindBayPrintRoad, TheBaysTickedInThePrintWindowPrintAgainInTheNextStart) {
  MakeShed();
  // Every bay by default, a page each, whichever bay the window showed.
  QStringList first = PrintBays(root.path() + QStringLiteral("/all.pdf"));
  ASSERT_EQ(first.size(), 2) << first.join(u'\n').toStdString();
  EXPECT_EQ(BayOf(first[0]), QStringLiteral("Bay 1"));
  EXPECT_EQ(BayOf(first[1]), QStringLiteral("Bay 2"));
  for (const QString& page : first) EXPECT_TRUE(page.contains(QStringLiteral("Racking force at Eave Height is ="))) << page.toStdString();
  // A bay's page is its own: bay 1 at 6 m takes its strip from 0 to midway
  // to bay 2 (9 m), bay 2 from 9 m to the shed's end; the two racking
  // forces differ.
  EXPECT_NE(W1()->bayCollectionV()->GetWindBay(1)->rackingForce(), W1()->bayCollectionV()->GetWindBay(2)->rackingForce());

  // Bay 1 unticked: the choice is saved with the job.
  first = PrintBays(root.path() + QStringLiteral("/first.pdf"), {QStringLiteral("Bay 1 (vertical)")});
  ASSERT_EQ(first.size(), 1) << first.join(u'\n').toStdString();
  EXPECT_EQ(BayOf(first[0]), QStringLiteral("Bay 2"));
  EXPECT_FALSE(W1()->bayCollectionV()->GetWindBay(1)->printToReport());
  // By hand from the page's own wall loads (limit state strength, wind on
  // wall A over bay 2's strip, from 9 m to the far end): 13.5 kN/m windward and
  // 9.66 kN/m leeward on walls 4.5 m high, half of each to the eaves:
  //   (13.5 + 9.66) x 4.5 / 2 = 52.1 kN.
  EXPECT_TRUE(first[0].contains(QStringLiteral("13.5 kN/m"))) << first[0].toStdString();
  EXPECT_TRUE(first[0].contains(QStringLiteral("-9.66 kN/m"))) << first[0].toStdString();
  EXPECT_TRUE(first[0].contains(QStringLiteral("Racking force at Eave Height is = 52.1 kN"))) << first[0].toStdString();
  // Both unticked: the row alone is refused, saying why.
  VeskReportSelectClass& select = *settings->reportSelect();
  select.SelectAll(false);
  select.FindItemByType(rt_WindBayReport)->setSelected(true);
  W1()->bayCollectionV()->GetWindBay(2)->setPrintToReport(false);
  EXPECT_EQ(ValidateReportItemsText(select, road->model()),
            QStringLiteral("VIVIdavi - Wind bay report\r\nNo wind bays of the marks selected for the computations are "
                           "ticked to print.\r\nPlease tick the bays to print under their marks."));
  W1()->bayCollectionV()->GetWindBay(2)->setPrintToReport(true);
  W1()->setCurrentWindBay(W1()->bayCollectionV()->GetWindBay(1));  // the screen moved on: no matter
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));

  const new_process_test::ChildRun child = new_process_test::RunCaseInNewProcess(
      QStringLiteral("WindBayPrintRoad.DISABLED_TheShedPrintedInANewProcess"), root.path());
  ASSERT_EQ(child.exitCode, 0) << child.output.toStdString();
  const QStringList again = new_process_test::ReadLines(root.path() + QStringLiteral("/bays.txt"));
  EXPECT_EQ(again, first);
}

// The second start of the program: only run by the case above.
TEST_F(WindBayPrintRoad, DISABLED_TheShedPrintedInANewProcess) {
  const QString folder = new_process_test::ChildFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "run by TheBaysTickedInThePrintWindowPrintAgainInTheNextStart";
  settings->setDataBaseSystemPath(folder + QStringLiteral("/database/"));
  ASSERT_TRUE(road->OpenJob(folder + QStringLiteral("/jobs/"), QStringLiteral("Job"))) << Messages().join(u'|').toStdString();
  ASSERT_EQ(W1()->currentWindBay(), nullptr) << "no screen has shown a bay in this start";
  const QStringList bays = PrintBays(folder + QStringLiteral("/again.pdf"));
  ASSERT_TRUE(new_process_test::WriteLines(folder + QStringLiteral("/bays.txt"), bays));
}

}  // namespace
