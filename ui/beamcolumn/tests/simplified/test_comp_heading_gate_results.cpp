// "Print current ▸ To PDF" on the example job's B1, whose combination 2
// still has its default heading "BC2": the heading gate opens the load
// combination factors editor. While it is open, behind the question its
// Cancel asks and after it, the results pane shows B1's results, on the
// simplified and on the detailed screen alike, even when the pane draws
// them again: Cancel gave the mark back without its results, and the pane
// read "No loads applied to beam about the X-X or Y-Y axis.".
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include "CompCombinationDialogs.h"
#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "ModalCloser.h"
#include "PdfFileDialogReplacement.h"
#include "VeskCellGrid.h"
#include "VeskCompComplexInputEditor.h"
#include "VeskCompLoadCombinationFactorsEditor.h"
#include "VeskCompMemberResultsViewer.h"
#include "VeskCompSimplifiedInputEditor.h"
#include "VeskPrinters.h"
#include "WidgetTestApp.h"

namespace {

using namespace comp_window_test;

class CompHeadingGateResultsTest : public CompWindowFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    Settings()->systemData.DoSpellCheck = false;
    comp_example::AddExampleLibraries(*road->model(), root.path() + QStringLiteral("/Libraries"), Settings());
    SetCompMemberEngine(previousEngine);  // the real calculation
    comp_example::AddExampleBeams(*model, Settings());
    model->setCurrentMember(Mark(QStringLiteral("B1")));
    comp().ShowSimplifiedInput = GetParam();
  }
  TFrameVeskCompMemberResultsViewer* Pane() {
    TFrameVeskCompInputEditor* editor = Window().compEditor();
    if (auto* simple = dynamic_cast<TFrameVeskCompSimplifiedInputEditor*>(editor)) return simple->resultsViewer;
    if (auto* detailed = dynamic_cast<TFrameVeskCompComplexInputEditor*>(editor)) return detailed->ResultsViewer();
    return nullptr;
  }
  static QImage Shown(TFrameVeskCompMemberResultsViewer& pane) { return pane.pbResults->pixmap().toImage(); }
  VeskCompDialogRegistration factorsDialog{VeskCompDialogSet::LoadCombinationFactors,
                                           CompLoadCombinationFactorsLauncher()};
  VeskCompDialogRegistration headingsDialog{VeskCompDialogSet::LoadHeadings, &RunCompLoadHeadingsEditor};
};

TEST_P(CompHeadingGateResultsTest, TheResultsPaneKeepsTheResultsWhileTheFactorsEditorIsOpen) {
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"));
  ASSERT_TRUE(b1);
  Window();
  ASSERT_EQ(Window().compEditor()->currentCompMember(), b1);
  ASSERT_TRUE(b1->LCCollectionX()->GetLoadCombination(2)->hasDefaultHeading());
  // Calculated on the screen, as the user's print finds it.
  b1->SetToCalculate();
  Window().compEditor()->CalculateMember();
  ASSERT_TRUE(b1->calculated());
  TFrameVeskCompMemberResultsViewer* pane = Pane();
  ASSERT_TRUE(pane);
  pane->DrawResultsBitmap();
  QCoreApplication::processEvents();
  const QImage before = Shown(*pane);
  ASSERT_FALSE(before.isNull());
  const int setCombinations = b1->calculationDataX()->LCCollection()->numberOfSetLoadCombinations();
  ASSERT_GT(setCombinations, 0);

  const PluggedCompReports reports;
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const PdfFileDialogReplacement dialog(root.path() + QStringLiteral("/B1.pdf"));
  int factorsShown = 0;
  bool keptShown = false, keptDrawn = false;
  // Cancel, then No to "Do you wish to change load combination heading(s)?",
  // the pane drawn again while the question is asked.
  QStringList asked;
  bool keptAsked = false;
  struct Watch : VeskHeadlessMessageService {
    std::function<void(const QString&)> onDialog;
    int showDialog(const VeskMessageRequest& r) override {
      if (onDialog) onDialog(r.Text);
      return mrNo;
    }
  } watch;
  watch.onDialog = [&](const QString& text) {
    asked << text;
    pane->DrawResultsBitmap();
    keptAsked = Shown(*pane) == before;
  };
  VeskMessageService* const previous = InstallVeskMessageService(&watch);
  WhenDialogAppears<TFormVeskCompLoadCombinationFactorsEditor>([&](TFormVeskCompLoadCombinationFactorsEditor* d) {
    ++factorsShown;
    QCoreApplication::processEvents();
    SaveReviewShot(&Window(), GetParam() ? "comp_heading_gate_simplified" : "comp_heading_gate_detailed");
    EXPECT_TRUE(b1->calculated());
    EXPECT_EQ(b1->calculationDataX()->LCCollection()->numberOfSetLoadCombinations(), setCombinations);
    keptShown = Shown(*pane) == before;
    // What the pane shows when it draws again (a resize, a repaint).
    pane->DrawResultsBitmap();
    keptDrawn = Shown(*pane) == before;
    d->btnCancel->click();
  });
  Window().UpdateCompMenuItems();
  QAction* toPdf = Window().CompAction(QStringLiteral("ActionPrintCalcSummaryToPDF"));
  ASSERT_TRUE(toPdf && toPdf->isEnabled());
  toPdf->trigger();
  QCoreApplication::processEvents();
  InstallVeskMessageService(previous);
  EXPECT_EQ(factorsShown, 1);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked.first().startsWith(QStringLiteral("You can not save or process a mark"))) << asked.first().toStdString();
  EXPECT_TRUE(keptAsked) << "the pane behind the question";
  EXPECT_TRUE(keptShown);
  EXPECT_TRUE(keptDrawn);
  EXPECT_TRUE(b1->calculated());
  pane->DrawResultsBitmap();
  EXPECT_TRUE(Shown(*pane) == before) << "after the editor closed";
}

// The gate speaks with the results, before it stops anything, on the
// simplified screen a new user meets as on the detailed one; and what it
// says holds: Save (its tool button and Ctrl+S) goes through the gate, where
// it once saved the mark the notice said could not be saved. Cancel and No
// save nothing; the heading named in the editor the gate opens, Save saves
// and nothing is left to tell.
TEST_P(CompHeadingGateResultsTest, TheNoticeIsToldOnEitherScreenAndSaveKeepsToIt) {
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"));
  ASSERT_TRUE(b1);
  // The database's headings library, as a job opens it.
  model->LoadCommonCollections(model, QDir(Settings()->dataBaseSystemPath()).path() + QLatin1Char('/'), false,
                               Settings(), nullptr);
  ASSERT_TRUE(model->compCommonDataCollection());
  TFrameVeskCompInputEditor* editor = Window().compEditor();
  ASSERT_EQ(editor->currentCompMember(), b1);
  ASSERT_TRUE(b1->LCCollectionX()->GetLoadCombination(2)->hasDefaultHeading());
  b1->SetToCalculate();
  editor->CalculateMember();
  ASSERT_TRUE(b1->calculated());
  QLabel* notice = editor->lbHeadingNotice;
  ASSERT_TRUE(notice);
  EXPECT_TRUE(notice->isVisibleTo(&Window()));
  for (const char* said : {"Combination Case 2", "mark B1 cannot be printed or saved"})
    EXPECT_TRUE(notice->text().contains(QLatin1String(said))) << said << "\n" << notice->text().toStdString();
  SaveReviewShot(&Window(), GetParam() ? "comp_heading_notice_simplified" : "comp_heading_notice_detailed");

  // Save, the editor cancelled and the question answered No: nothing saved.
  // The job's files, as a save leaves them.
  const auto files = [this] {
    QStringList all;
    for (const QFileInfo& f : QDir(jobs).entryInfoList(QDir::Files, QDir::Name))
      all << f.fileName() + u'=' + QString::fromLatin1(road_test::RoadReadBytes(f.filePath()).toBase64());
    return all;
  };
  const QStringList saved = files();
  ASSERT_TRUE(road->IsModelModified());
  int factorsShown = 0;
  WhenDialogAppears<TFormVeskCompLoadCombinationFactorsEditor>([&](TFormVeskCompLoadCombinationFactorsEditor* d) {
    ++factorsShown;
    d->btnCancel->click();
  });
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueResult(mrNo);
  Window().ActionSave->setEnabled(true);
  Window().ActionSave->trigger();
  EXPECT_EQ(factorsShown, 1) << "the gate opened the factors editor";
  EXPECT_TRUE(road->IsModelModified()) << "the mark the notice said cannot be saved was saved";
  EXPECT_TRUE(files() == saved) << "a job file written";

  // Named in the editor the gate opens: saved, the notice gone.
  WhenDialogAppears<TFormVeskCompLoadCombinationFactorsEditor>([&](TFormVeskCompLoadCombinationFactorsEditor* d) {
    ++factorsShown;
    // Should the gate open it again, it is cancelled: the test ends, not hangs.
    WhenDialogAppears<TFormVeskCompLoadCombinationFactorsEditor>([&](TFormVeskCompLoadCombinationFactorsEditor* again) {
      ++factorsShown;
      again->btnCancel->click();
    });
    TVeskCellGrid& grid = *d->StringGrid;
    const QModelIndex heading = grid.model()->index(1, CompCombinationFactorsRules::fc_Heading);
    grid.SelectCell(1, CompCombinationFactorsRules::fc_Heading);
    grid.CommitFromEditor(heading, QStringLiteral("Floor live"), -1);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.CellText(1, CompCombinationFactorsRules::fc_Heading), "Floor live");
    d->btnOK->click();
    if (d->isVisible()) d->btnCancel->click();
  });
  VeskHeadlessMessages().queueResult(mrNo);
  Window().ActionSave->setEnabled(true);
  Window().ActionSave->trigger();
  EXPECT_EQ(factorsShown, 2);
  EXPECT_EQ(b1->LCCollectionX()->GetLoadCombination(2)->name(), QStringLiteral("Floor live"));
  EXPECT_FALSE(road->IsModelModified());
  EXPECT_FALSE(files() == saved) << "no job file written";
  EXPECT_FALSE(notice->isVisibleTo(&Window())) << notice->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, CompHeadingGateResultsTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Simplified" : "Detailed"; });

}  // namespace
