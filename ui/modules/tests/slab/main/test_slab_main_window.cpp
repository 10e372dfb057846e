// The slab module window: the suite's "ZUDOvevezo" runs it on the job's
// slabs, its Print menu prints the current slab or every slab, and an empty
// model leaves nothing to print.
#include <poppler-qt6.h>

#include <QFileInfo>
#include <QMenu>

#include "PdfFileDialogReplacement.h"
#include "SlabWindowTestSupport.h"
#include "VeskModuleLauncher.h"
#include "VeskPrinters.h"
#include "VeskProgressWindow.h"

namespace {

using namespace slab_window_test;

class SlabMainWindowTest : public SlabWindowFixture {
 protected:
  QString PdfText(const QString& file) {
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(file);
    if (!document) return {};
    QString text;
    for (int i = 0; i < document->numPages(); ++i) text += document->page(i)->text(QRectF());
    return text;
  }
};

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
    seen.designed = Mark(QStringLiteral("Slab 1"))->calculationStatus() == cst_CalculationPass;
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
  EXPECT_EQ(seen.title, QStringLiteral("ZUDOvevezo"));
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
  TFormZudoVevezoMain& w = Window();
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const QString pdf = root.path() + QStringLiteral("/Slab.pdf");
  const PdfFileDialogReplacement dialog(pdf);
  w.UpdateSlabMenuItems();
  QAction* toPdf = w.SlabAction(QStringLiteral("ActionPrintCurrentSlabToPDF"));
  ASSERT_TRUE(toPdf->isEnabled());
  toPdf->trigger();
  ASSERT_GT(QFileInfo(pdf).size(), 0);
  const QString text = PdfText(pdf).remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
  EXPECT_TRUE(text.contains(QStringLiteral("MARK:S1"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("TraytohaveazinccoatingclassofZ350"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("MARK:S2")));
  EXPECT_FALSE(Settings()->systemData.PrintToPrinter);
  EXPECT_DOUBLE_EQ(Settings()->systemData.PixelsPerInch, 1.0);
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
