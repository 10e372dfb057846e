// The beam/column module window: it plugs into the module launcher, its
// commands of later parts of the module are present but disabled, and the
// current mark prints through the report dispatcher.
#include <poppler-qt6.h>

#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

#include "PdfFileDialogReplacement.h"
#include "CompWindowTestSupport.h"
#include "ModalCloser.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompImportLoadHeadingsData.h"
#include "VeskCompMain.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskSystemData.h"

namespace {

using namespace comp_window_test;

class CompMainWindowTest : public CompWindowFixture {
 protected:
  // Every action of the menu bar's menus (at any depth) and tool bars.
  QList<QAction*> AllActions() {
    QList<QAction*> actions;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
      emit menu->aboutToShow();
      for (QAction* a : menu->actions()) {
        actions << a;
        if (a->menu()) walk(a->menu());
      }
    };
    for (QAction* top : Window().menuBar()->actions())
      if (top->menu()) walk(top->menu());
    for (QToolBar* bar : Window().findChildren<QToolBar*>()) actions << bar->actions();
    return actions;
  }
};

TEST_F(CompMainWindowTest, TheWindowPlugsIntoTheModuleLauncher) {
  RegisterModuleWindow(QStringLiteral("VESKcomp"), nullptr);
  EXPECT_FALSE(HasModuleWindow(QStringLiteral("VESKcomp")));
  RegisterVeskCompWindow();
  EXPECT_TRUE(HasModuleWindow(QStringLiteral("veskCOMP")));
  EXPECT_TRUE(HasCompDialog(VeskCompDialogSet::MemberRestraints));
  EXPECT_TRUE(HasCompDialog(VeskCompDialogSet::MemberSupports));
  EXPECT_TRUE(HasCompDialog(VeskCompDialogSet::LoadCombinationFactors));
  RegisterModuleWindow(QStringLiteral("VESKcomp"), nullptr);
  // Later tests of the process plug in their own stand-ins: a real dialog
  // left registered would open modally inside them.
  for (int d = 0; d < VeskCompDialogCount; ++d) RegisterCompDialog(VeskCompDialogSet(d), {});
}

// Run by the launcher (application-modal) on a first start, the window
// opens large inside the screen, not as the strip of menus its own size
// hint made, and Save follows the deletion of a mark.
TEST_F(CompMainWindowTest, RunModalOnAFirstStartItOpensLargeAndSaveFollowsAnEdit) {
  RegisterVeskCompWindow();
  Add(QStringLiteral("B1"));
  Add(QStringLiteral("B2"));
  ExpectModalRunOpensLargeAndSaveFollowsADeletion(QStringLiteral("VESKcomp"), [this] { return model->numberOfMembers(); });
  RegisterModuleWindow(QStringLiteral("VESKcomp"), nullptr);
  for (int d = 0; d < VeskCompDialogCount; ++d) RegisterCompDialog(VeskCompDialogSet(d), {});
}

TEST_F(CompMainWindowTest, CommandsOfLaterPartsArePresentAndDisabled) {
  Add(QStringLiteral("B1"));
  Window();
  const QList<QAction*> actions = AllActions();
  for (const QString& name : TFormVeskCompMain::CommandsToCome()) {
    QAction* found = nullptr;
    for (QAction* a : actions)
      if (a->objectName() == name) found = a;
    ASSERT_TRUE(found) << name.toStdString() << " is not in a menu or tool bar";
    EXPECT_FALSE(found->isEnabled()) << name.toStdString();
  }
  // A member dialog plugged in enables its command.
  {
    TestDialog supports(VeskCompDialogSet::MemberSupports);
    Window().UpdateCompMenuItems();
    EXPECT_TRUE(Window().CompAction(QStringLiteral("ActionEditMemberSupports"))->isEnabled());
  }
  Window().UpdateCompMenuItems();
  EXPECT_FALSE(Window().CompAction(QStringLiteral("ActionEditMemberSupports"))->isEnabled());
}

TEST_F(CompMainWindowTest, ImportLoadHeadingsOpensTheImportOnTheJobsHeadingsLibrary) {
  Add(QStringLiteral("B1"));
  model->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(model));
  Window().UpdateCompMenuItems();
  QAction* import = Window().CompAction(QStringLiteral("ActionImportLoadHeadings"));
  ASSERT_TRUE(import);
  EXPECT_EQ(import->text(), QStringLiteral("Load headings..."));
  ASSERT_TRUE(import->isEnabled());
  int shown = 0;
  WhenDialogAppears<TFormVeskCompImportLoadHeadingsData>([&](TFormVeskCompImportLoadHeadingsData* d) {
    ++shown;
    EXPECT_EQ(d->p_CommonDataCollection, model->compCommonDataCollection());
    d->btnCancel->click();
  });
  import->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(import->isEnabled()) << "always offered";
}

TEST_F(CompMainWindowTest, TheDetailedScreenOpensOnTheLoadsWithTheFramePagesWaiting) {
  Add(QStringLiteral("B1"));
  Add(QStringLiteral("B2"));
  Add(QStringLiteral("B3"));
  auto* editor = dynamic_cast<TFrameVeskCompComplexInputEditor*>(Window().compEditor());
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->pcMain->tabText(editor->pcMain->currentIndex()), QStringLiteral("&Loads "));
  EXPECT_TRUE(editor->pcMain->isTabEnabled(editor->pcMain->currentIndex()));
  for (const char* page : {"Dimension &Variables ", "Load Variables", "Imported &Frame ", "Draft Frame"}) {
    QWidget* w = editor->Page(QLatin1String(page));
    ASSERT_TRUE(w) << page;
    // The variables pages are the current mark's; the frame pages wait.
    const bool variables = QLatin1String(page).contains(QLatin1String("Variables"));
    EXPECT_EQ(editor->pcMain->isTabEnabled(editor->pcMain->indexOf(w)), variables) << page;
  }
  EXPECT_EQ(editor->LabelNumMarks->text(), QStringLiteral("3 Marks In Current Job"));
  SaveReviewShot(&Window(), "comp_window_three_marks");
}

TEST_F(CompMainWindowTest, PrintingAMarkWithoutItsReportSaysSoAndPutsThePrintScaleBack) {
  Add(QStringLiteral("B1"));
  Window();
  auto& sd = Settings()->systemData;
  ASSERT_TRUE(Mark(QStringLiteral("B1"))->calculated());
  Window().UpdateCompMenuItems();
  EXPECT_TRUE(Window().CompAction(QStringLiteral("ActionPrintCalcSummaryToPrinter"))->isEnabled());
  // Without its drawer, whatever an earlier test of the process plugged in.
  struct Unplugged {
    TReportDrawer kept = ReportDispatchTable().Find(rt_CompCalculation)->drawer;
    Unplugged() { ReportDispatchTable().SetDrawer(rt_CompCalculation, nullptr); }
    ~Unplugged() { ReportDispatchTable().SetDrawer(rt_CompCalculation, kept); }
  } unplugged;
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(Window().compEditor()->PrintCurrentMark(rt_CompCalculation, false));
  ASSERT_FALSE(VeskHeadlessMessages().records().isEmpty());
  EXPECT_TRUE(VeskHeadlessMessages().records().last().Text.contains(QStringLiteral("cannot be printed")));
  EXPECT_FALSE(sd.PrintToPrinter);
  EXPECT_DOUBLE_EQ(sd.PixelsPerInch, 1.0);
}

TEST_F(CompMainWindowTest, TheCalculationSummaryPrintsToAPdfFile) {
  const PluggedCompReports reports;
  Add(QStringLiteral("B1"));
  Window();
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const QString pdf = root.path() + QStringLiteral("/B1.pdf");
  const PdfFileDialogReplacement dialog(pdf);
  // The suite's own writer needs no installed printer: the menu offers it.
  ASSERT_FALSE(VeskInstalledPrinters());
  Window().UpdateCompMenuItems();
  QAction* toPdf = Window().CompAction(QStringLiteral("ActionPrintCalcSummaryToPDF"));
  ASSERT_TRUE(toPdf);
  EXPECT_TRUE(toPdf->isEnabled());
  ASSERT_TRUE(Window().compEditor()->PrintCurrentMark(rt_CompCalculation, false));
  EXPECT_FALSE(Settings()->systemData.PrintToPrinter);
  EXPECT_DOUBLE_EQ(Settings()->systemData.PixelsPerInch, 1.0);
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdf);
  ASSERT_TRUE(document);
  ASSERT_GE(document->numPages(), 1);
  const QString text = document->page(0)->text(QRectF());
  EXPECT_TRUE(text.contains(QStringLiteral("B1"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("ADOPT : "))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Page : 1"))) << text.toStdString();
}

}  // namespace

namespace {

// A mark deleted (kept among the deleted marks or erased) while the window
// is open comes back when the window closes with No to saving.
class CompCloseWithNoTest : public CompMainWindowTest, public testing::WithParamInterface<bool> {};

TEST_P(CompCloseWithNoTest, ClosingWithNoBringsADeletedMarkBack) {
  Settings()->systemData.ConfirmToDelete = false;
  Settings()->systemData.SaveDeletedMarks = GetParam();
  for (const char* mark : {"B1", "B2", "B3"}) Add(QString::fromLatin1(mark));
  Window();
  auto marks = [this] {
    QStringList names;
    const VeskCommonBaseModelClass* comp = road->model()->compModel();
    for (int i = 1; comp && i <= comp->numberOfMembers(); ++i) names << comp->GetMember(i)->markName();
    return names;
  };
  model->setCurrentMember(Mark(QStringLiteral("B2")));
  // A kept mark is renamed first: the rename dialog is answered "B2_OLD".
  // Only then, and bound to the window: an answer left waiting would
  // accept the first dialog of a later test.
  bool renamed = false;
  if (GetParam())
    QTimer::singleShot(0, &Window(), [&renamed] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      if (auto* name = dialog->findChild<QLineEdit*>()) name->setText(QStringLiteral("B2_OLD"));
      dialog->accept();
      renamed = true;
    });
  Window().compEditor()->DeleteEraseCurrentMember(true);
  EXPECT_EQ(renamed, GetParam()) << "the rename dialog comes for a kept mark only";
  ASSERT_EQ(marks(), QStringList({"B1", "B3"}));
  VeskHeadlessMessages().queueResult(mrNo);
  Window().close();
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(marks(), QStringList({"B1", "B2", "B3"}));
  EXPECT_EQ(road->model()->compModel()->numberOfDeletedMembers(), 0);
}

INSTANTIATE_TEST_SUITE_P(KeptOrErased, CompCloseWithNoTest, testing::Bool());

}  // namespace
