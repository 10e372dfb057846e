// The slab module window: the suite's "ZUDOvevezo" runs it on the job's
// slabs, its Print menu prints the current slab or every slab, and an empty
// model leaves nothing to print.
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTest>

#include "SlabWindowTestSupport.h"
#include "VeskModuleLauncher.h"
#include "VeskPrinters.h"
#include "VeskProgressWindow.h"
#include "ZudoVevezoEntries.h"

namespace {

using namespace slab_window_test;

class SlabMainWindowTest : public SlabWindowFixture {};

TEST_F(SlabMainWindowTest, TheSuiteRunsZudoVevezoOnTheJobsSlabs) {
  RegisterModuleWindow(QStringLiteral("ZUDOvevezo"), nullptr);
  ASSERT_FALSE(HasModuleWindow(QStringLiteral("ZUDOvevezo")));
  RegisterZudoVevezoWindow();
  ASSERT_TRUE(HasModuleWindow(QStringLiteral("zudovevezo")));
  Add(QStringLiteral("Slab 1"));
  Add(QStringLiteral("Slab 2"))->setNumberOf(3);
  struct Seen {
    QString title, count, mark, help;
    bool designed = false, closed = false;
  } seen;
  WhenSlabWindowShown([&](TFormZudoVevezoMain& w) {
    seen.title = w.windowTitle();
    seen.count = w.slabEditor()->NumMarksLabel->text();
    seen.mark = w.slabEditor()->lblMarkName->text();
    seen.help = w.SlabAction(QStringLiteral("ActionHelp"))->text();
    seen.designed = Mark(QStringLiteral("Slab 1"))->calculationStatus() == cst_CalculationNotFullyChecked;
    SaveReviewShot(&w, "slab_window_input_editor");
    w.slabEditor()->lvAvaliableMarks->setCurrentRow(1);
    QCoreApplication::processEvents();
    SaveReviewShot(&w, "slab_window_three_spans");
    VeskHeadlessMessages().queueResult(mrNo);
    w.close();
    seen.closed = !w.isVisible();
  });
  launcher->show();
  RunModule(*launcher, QStringLiteral("ZUDOvevezo"));
  EXPECT_EQ(seen.title, QStringLiteral("ZUDOvevezo - Composite slabs on steel decking")) << "the title says what the module does";
  EXPECT_EQ(seen.count, QStringLiteral("2 Marks In Current Job"));
  EXPECT_EQ(seen.mark, QStringLiteral("Slab 1"));
  EXPECT_EQ(seen.help, QStringLiteral("ZUDOvevezo help..."));
  EXPECT_TRUE(seen.designed) << "the shown slab is designed";
  EXPECT_TRUE(seen.closed);
}

// Run by the launcher (application-modal) on a first start, the window
// opens large inside the screen and Save follows the deletion of a mark.
TEST_F(SlabMainWindowTest, RunModalOnAFirstStartItOpensLargeAndSaveFollowsAnEdit) {
  RegisterZudoVevezoWindow();
  Add(QStringLiteral("S1"));
  Add(QStringLiteral("S2"));
  ExpectModalRunOpensLargeAndSaveFollowsADeletion(QStringLiteral("ZUDOvevezo"), [this] { return slabs->numberOfMembers(); });
}

TEST_F(SlabMainWindowTest, AnEmptyModelDisablesBothPrintMenus) {
  TFormZudoVevezoMain& w = Window();
  EXPECT_EQ(w.GetReportType(), rt_Didudi);
  EXPECT_EQ(w.menuPrintAllSlabs->title(), QStringLiteral("All slabs"));
  EXPECT_EQ(w.menuPrintCurrentSlab->title(), QStringLiteral("Current slab"));
  w.UpdateSlabMenuItems();
  EXPECT_FALSE(w.SlabAction(QStringLiteral("ActionPrintAllSlabs"))->isEnabled());
  EXPECT_FALSE(w.SlabAction(QStringLiteral("ActionPrintCurrentSlab"))->isEnabled());
  EXPECT_EQ(w.slabEditor()->lblMarkName->text(), QStringLiteral("No mark"));
  // Slabs have no alternatives and no calculation or critical-stress order.
  for (const char* name : {"ActionAddNewAlternative", "ActionMakePrimaryMember", "ActionRefreshCurrentMemberAlternatives"})
    EXPECT_FALSE(w.slabEditor()->Action(QLatin1String(name))->isVisible()) << name;
  for (QAction* order : w.slabEditor()->mnuMarkOrder->actions())
    EXPECT_FALSE(order->isVisible() && (order->text().contains(QStringLiteral("calculation order")) ||
                                        order->text().contains(QStringLiteral("Critical"))))
        << order->text().toStdString();
  window.reset();
  Add(QStringLiteral("S1"));
  TFormZudoVevezoMain& two = Window();
  two.UpdateSlabMenuItems();
  EXPECT_TRUE(two.SlabAction(QStringLiteral("ActionPrintAllSlabs"))->isEnabled());
  EXPECT_TRUE(two.SlabAction(QStringLiteral("ActionPrintCurrentSlab"))->isEnabled());
}

// "Current slab" > "To PDF": the current slab's report through the print
// job, read back; the other slab is not in it.
TEST_F(SlabMainWindowTest, TheCurrentSlabPrintsToPdfWithItsReportLines) {
  // Exposure B2 asks for f'c of 40 MPa at least.
  ZudoVevezoMemberClass* s1 = Add(QStringLiteral("S1"));
  s1->setExposureType(ect_B2);
  s1->setFc(40);
  Add(QStringLiteral("S2"));
  const QString text = PrintToPdf(Window(), "ActionPrintCurrentSlabToPDF", QStringLiteral("Slab.pdf"))
                           .remove(QLatin1Char(' '))
                           .remove(QLatin1Char('\n'));
  EXPECT_TRUE(text.contains(QStringLiteral("MARK:S1"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("TraytohaveazinccoatingclassofZ350"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("MARK:S2")));
  EXPECT_FALSE(Settings()->systemData.PrintToPrinter);
  EXPECT_DOUBLE_EQ(Settings()->systemData.PixelsPerInch, 1.0);
}

// "All slabs" > "To PDF" on the job's slabs, read back: each slab's strength
// load is the combination its design used, the other beside it, each worked
// from the loads it prints. At 200 mm G = 2400 x 0.0098 x 0.2 + 1 = 5.704
// kPa: without live load 1.35G = 7.70 governs 1.25G = 7.13; with 5 kPa
// 1.25G + 1.5Q = 14.63 governs 7.70. The slab not shown prints its design,
// not the results emptied when another became current.
TEST_F(SlabMainWindowTest, EachSlabPrintsTheStrengthLoadItsDesignUsed) {
  ZudoVevezoMemberClass* dead = Add(QStringLiteral("S1"));
  dead->setLiveLoad(0);
  dead->setNumberOf(2);
  Add(QStringLiteral("S2"));
  const QString text = PrintToPdf(Window(), "ActionPrintAllSlabsToPDF", QStringLiteral("Loads.pdf"))
                           .remove(QLatin1Char(' '))
                           .remove(QLatin1Char('\n'));
  const qsizetype s1 = text.indexOf(QStringLiteral("MARK:S1")), s2 = text.indexOf(QStringLiteral("MARK:S2"));
  ASSERT_GE(s1, 0) << text.toStdString();
  ASSERT_GT(s2, s1);
  const QString first = text.mid(s1, s2 - s1), second = text.mid(s2);
  EXPECT_NEAR(dead->calculationData()->calculationData.Df, 1.35 * 5.704, 1e-9);
  EXPECT_TRUE(first.contains(QStringLiteral("totalDLofg=5.704kPa")));
  EXPECT_TRUE(first.contains(QStringLiteral("(Fd)f=1.35g=1.35x5.704=7.70kPa(>=1.25g+1.5q=1.25x5.704+1.5x0.00=7.13kPa)")))
      << first.toStdString();
  // Two spans: the vertical shear's load is the same.
  EXPECT_TRUE(first.contains(QStringLiteral("(Fd)vs=(Fd)f=7.70kPa"))) << first.toStdString();
  EXPECT_TRUE(second.contains(QStringLiteral("totalDLofg=5.704kPa")));
  EXPECT_TRUE(second.contains(QStringLiteral("(Fd)f=1.25g+1.5q=1.25x5.704+1.5x5.00=14.63kPa(>=1.35g=1.35x5.704=7.70kPa)")))
      << second.toStdString();
  for (const char* typo : {"Longitudonal", "Minimium", "Tranverse"}) EXPECT_FALSE(text.contains(QLatin1String(typo))) << typo;
  EXPECT_TRUE(text.contains(QStringLiteral("CheckLongitudinalSlip")));
}

// A slab that cannot be designed says why, naming what to change, in the
// results and the status bar, and nowhere in a box: the keys typed next go
// where they were typed. Once it can be designed the status bar is clear.
TEST_F(SlabMainWindowTest, ASlabThatCannotBeDesignedSaysWhyInTheResultsAndTheStatusBar) {
  ZudoVevezoMemberClass* s1 = Add(QStringLiteral("S1"));
  TFormZudoVevezoMain& w = Window();
  TFrameZudoVevezoInputEditor& e = *w.slabEditor();
  // Designed: no check it makes fails; its end supports' shear is not made.
  ASSERT_EQ(s1->calculationStatus(), cst_CalculationNotFullyChecked);
  auto type = [](QWidget* entry, const QString& text) {
    entry->setFocus();
    QCoreApplication::processEvents();
    if (auto* edit = qobject_cast<QLineEdit*>(entry)) edit->selectAll();
    QTest::keyClicks(entry, text);
    QTest::keyClick(entry, Qt::Key_Tab);
    QCoreApplication::processEvents();
  };
  auto* thickness = qobject_cast<QLineEdit*>(e.EntryControl(*DidudiEntryOf(uret_DidudiThickness)));
  auto* live = qobject_cast<QLineEdit*>(e.EntryControl(*DidudiEntryOf(uret_DidudiLiveLoad)));
  auto* tray = qobject_cast<QComboBox*>(e.EntryControl(*DidudiEntryOf(uret_DidudiTbm)));
  ASSERT_TRUE(thickness && live && tray);
  VeskHeadlessMessages().clear();
  const QImage designed = e.ScreenBitMap;
  type(thickness, QStringLiteral("600"));
  const QString why = QStringLiteral("The decking tables run from 90 to 540 mm: choose a slab thickness between 90 and 540 mm.");
  EXPECT_EQ(s1->thickness(), 600);
  EXPECT_EQ(s1->calculationStatus(), cst_CalculationHeld);
  EXPECT_EQ(e.refusal(), why);
  EXPECT_EQ(w.StatusBar1->currentMessage(), why);
  EXPECT_LT(e.ScreenBitMap.height(), designed.height()) << "the results show the not-designed lines only";
  SaveReviewShot(&w, "slab_window_refused_thickness");
  // The next entry takes what is typed into it; the slab stays refused and
  // nothing ever came up as a box.
  type(live, QStringLiteral("3.5"));
  EXPECT_DOUBLE_EQ(s1->liveLoad(), 3.5);
  EXPECT_EQ(w.StatusBar1->currentMessage(), why);
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty()) << VeskHeadlessMessages().records().first().Text.toStdString();
  // Undo of both edits designs the 200 mm slab again and clears the status
  // bar; Redo brings the refusal back, as the edits did.
  w.ActionUnDo->trigger();
  w.ActionUnDo->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(Mark(QStringLiteral("S1"))->thickness(), 200);
  EXPECT_EQ(Mark(QStringLiteral("S1"))->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_TRUE(e.refusal().isEmpty()) << e.refusal().toStdString();
  EXPECT_TRUE(w.StatusBar1->currentMessage().isEmpty());
  w.ActionReDo->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(Mark(QStringLiteral("S1"))->thickness(), 600);
  EXPECT_EQ(Mark(QStringLiteral("S1"))->calculationStatus(), cst_CalculationHeld);
  EXPECT_EQ(w.StatusBar1->currentMessage(), why);
  w.ActionReDo->trigger();
  QCoreApplication::processEvents();
  s1 = Mark(QStringLiteral("S1"));
  EXPECT_DOUBLE_EQ(s1->liveLoad(), 3.5);
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
  type(thickness, QStringLiteral("250"));
  EXPECT_EQ(s1->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_TRUE(w.StatusBar1->currentMessage().isEmpty());
  EXPECT_TRUE(e.refusal().isEmpty());
  // Only the trays the tables hold are offered; the other one designs too.
  ASSERT_EQ(tray->count(), 2);
  tray->setFocus();
  tray->setCurrentIndex(1);
  emit tray->activated(1);
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(s1->Tbm(), 1.0);
  EXPECT_EQ(s1->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_TRUE(w.StatusBar1->currentMessage().isEmpty());
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
}

// "All slabs" with the calculation of all slabs cancelled prints nothing.
struct CancelledProgress : VeskProgressWindowService {
  std::unique_ptr<VeskProgressWindow> CreateProgressWindow(QObject*) override {
    auto window = std::make_unique<VeskProgressWindow>();
    window->Cancel();
    return window;
  }
};

TEST_F(SlabMainWindowTest, AllSlabsWithTheCalculationCancelledPrintsNothing) {
  Add(QStringLiteral("S1"));
  Add(QStringLiteral("S2"));
  TFormZudoVevezoMain& w = Window();
  Mark(QStringLiteral("S2"))->setThickness(250);
  ASSERT_FALSE(Mark(QStringLiteral("S2"))->calculated());
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const QString pdf = root.path() + QStringLiteral("/All.pdf");
  const PdfFileDialogReplacement dialog(pdf);
  w.UpdateSlabMenuItems();
  ASSERT_TRUE(w.SlabAction(QStringLiteral("ActionPrintAllSlabsToPDF"))->isEnabled());
  CancelledProgress progress;
  VeskProgressWindowService* before = InstallVeskProgressWindowService(&progress);
  w.SlabAction(QStringLiteral("ActionPrintAllSlabsToPDF"))->trigger();
  InstallVeskProgressWindowService(before);
  EXPECT_FALSE(QFileInfo::exists(pdf) && PdfText(pdf).contains(QStringLiteral("MARK"))) << "no slab printed";
  EXPECT_FALSE(Mark(QStringLiteral("S2"))->calculated());

  w.SlabAction(QStringLiteral("ActionPrintAllSlabsToPDF"))->trigger();
  const QString text = PdfText(pdf).remove(QLatin1Char(' '));
  EXPECT_TRUE(Mark(QStringLiteral("S2"))->calculated());
  EXPECT_TRUE(text.contains(QStringLiteral("MARK:S1")));
  EXPECT_TRUE(text.contains(QStringLiteral("MARK:S2")));
}

}  // namespace
