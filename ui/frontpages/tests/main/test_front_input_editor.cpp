// The front module window and its input editor on a job of the job road
// whose front model holds a small library, driven as a user does.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <poppler-qt6.h>

#include "ModalCloser.h"
#include "ModuleTestSupport.h"
#include "VeskAddictSpellEdit.h"
#include "VeskCommonDataModule.h"
#include "PdfFileDialogReplacement.h"
#include "VeskPrinters.h"
#include "VeskCellGrid.h"
#include "VeskClientData.h"
#include "ZuviVeduvRegistration.h"
#include "VeskJob.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSelectDate.h"
#include "VeskStream.h"
#include "VeskSystemDataCollection.h"
#include "ZuviVeduvCode.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvInputEditor.h"
#include "ZuviVeduvMain.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageEditor.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageText.h"

namespace {

class FrontWindow : public module_test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    RegisterFrontPagesClasses();
    Settings()->setApplicationName(QStringLiteral("ZUVIveduv"));
    Settings()->systemData.ConfirmToDelete = false;
    Settings()->systemData.DoSpellCheck = false;
    Settings()->systemData.ValidateJobFiles = false;
    collection->CreateAndAddUserData()->setName(QStringLiteral("J Smith"));
    collection->CreateAndAddUserData()->setName(QStringLiteral("A Brown"));
    auto owned = std::make_unique<ZuviVeduvModelClass>(road->model());
    front = owned.get();
    front->setCommonDataCollection(std::make_unique<ZuviVeduvCommonDataCollectionClass>(front));
    road->model()->setModuleModel(jm_Front, std::move(owned));
    road->model()->setCurrentModel(front);
    for (const char* name : {"NZS 3604", "AS 4100"}) front->library()->CreateAndAddCode()->setName(QLatin1String(name));
    for (const char* name : {"Design check", "Peer review"})
      front->library()->CreateAndAddComputationType()->setName(QLatin1String(name));
    front->FixUp();
    VeskHeadlessMessages().clear();
  }
  void TearDown() override {
    editor.reset();
    ModuleFixture::TearDown();
    VeskModuleUndoController().Clear();
  }
  TFrameZuviVeduvInputEditor& Editor() {
    if (!editor) {
      editor = std::make_unique<TFrameZuviVeduvInputEditor>();
      editor->InitialiseData(road->job(), road->model(), Settings());
      editor->ShowFrame();
      editor->show();
      QCoreApplication::processEvents();
    }
    return *editor;
  }
  void ClickCell(TVeskCellGrid* grid, int row, int column) {
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCoreApplication::processEvents();
  }
  void Undo() {
    VeskModuleUndoController().Undo(road->model());
    Editor().DoOnUndoRedo();
  }
  // Read from the job's model as it is now: closing a module window
  // without saving puts a new model back in place of the one edited.
  QStringList SavedCodes() const {
    auto* now = dynamic_cast<ZuviVeduvModelClass*>(road->model()->moduleModel(jm_Front));
    QStringList names;
    if (!now) return names;
    for (int i = 1; i <= now->numberOfSaveCodes(); ++i) names << now->GetSaveCode(i)->name();
    return names;
  }
  QByteArray Stored() const {
    VeskMemoryStream stream;
    front->SaveIt(stream);
    return stream.data();
  }

  ZuviVeduvModelClass* front = nullptr;
  std::unique_ptr<TFrameZuviVeduvInputEditor> editor;
};

// A tick is one command: the code joins the saved codes, Undo takes it out
// and the grid shows the tick gone again.
TEST_F(FrontWindow, TickingACodeIsOneUndoStep) {
  TVeskCellGrid* codes = Editor().grid(FrontGrid::Codes);
  ASSERT_EQ(codes->DataRowCount(), 2);
  EXPECT_EQ(codes->CellText(0, 2), QStringLiteral("AS 4100"));  // sorted by name
  ClickCell(codes, 0, 1);
  EXPECT_TRUE(codes->CellChecked(0, 1));
  EXPECT_EQ(SavedCodes(), QStringList{QStringLiteral("AS 4100")});
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  ClickCell(codes, 0, 1);
  EXPECT_TRUE(SavedCodes().isEmpty());
  Undo();
  EXPECT_EQ(SavedCodes(), QStringList{QStringLiteral("AS 4100")});
  EXPECT_TRUE(Editor().grid(FrontGrid::Codes)->CellChecked(0, 1));
  Undo();
  EXPECT_TRUE(SavedCodes().isEmpty());
  EXPECT_FALSE(Editor().grid(FrontGrid::Codes)->CellChecked(0, 1));
}

// The first document fills the empty row; Copy needs a document; the last
// one deleted (no question with confirmToDelete off) leaves one empty row.
TEST_F(FrontWindow, DocumentsFillAndLeaveTheEmptyRow) {
  TFrameZuviVeduvInputEditor& e = Editor();
  const FrontGrid g = FrontGrid::DocumentsCert;
  EXPECT_EQ(e.grid(g)->DataRowCount(), 0);
  EXPECT_FALSE(e.copyButton(g)->isEnabled());
  EXPECT_FALSE(e.deleteButton(g)->isEnabled());
  e.addButton(g)->click();
  EXPECT_EQ(front->numberOfDocumentsCert(), 1);
  EXPECT_EQ(e.grid(g)->DataRowCount(), 1);
  EXPECT_EQ(e.grid(g)->rowCount(), 1);
  EXPECT_TRUE(e.copyButton(g)->isEnabled());
  front->GetDocumentCert(1)->setName(QStringLiteral("Drawings S-01"));
  e.copyButton(g)->click();
  ASSERT_EQ(front->numberOfDocumentsCert(), 2);
  EXPECT_EQ(front->GetDocumentCert(2)->name(), QStringLiteral("Drawings S-01"));
  EXPECT_EQ(e.grid(g)->rowCount(), 2);
  e.deleteButton(g)->click();
  e.deleteButton(g)->click();
  EXPECT_EQ(front->numberOfDocumentsCert(), 0);
  EXPECT_EQ(e.grid(g)->DataRowCount(), 0);
  EXPECT_EQ(e.grid(g)->rowCount(), 1);
  EXPECT_FALSE(e.copyButton(g)->isEnabled());
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 4);
  // The other list saw none of it.
  EXPECT_EQ(front->numberOfDocumentsUsed(), 0);
}

// The same type again pushes nothing; another is one command.
TEST_F(FrontWindow, ChoicesAndDateAreOneCommandEach) {
  front->setCertificationDate(0);  // a new front model takes today
  TFrameZuviVeduvInputEditor& e = Editor();
  EXPECT_EQ(e.ebCertificationDate->text(), QStringLiteral("Unknown"));
  EXPECT_EQ(e.cbCertifiedBy->count(), 2);
  e.ChooseComputationType(QStringLiteral("Design check"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  e.ChooseComputationType(QStringLiteral("design CHECK"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  e.ChooseCertifier(QStringLiteral("A Brown"));
  EXPECT_EQ(front->certifiedBy(), QStringLiteral("A Brown"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 2);

  // The date dialog's OK: one command; Undo brings "Unknown" back.
  e.runDialog = [](QDialog& d) {
    auto& select = dynamic_cast<TFormVeskSelectDate&>(d);
    select.currentDate = QDateToDateTime(QDate(2025, 3, 14));
    return int(QDialog::Accepted);
  };
  e.btnCertificationDate->click();
  EXPECT_EQ(e.ebCertificationDate->text(), QStringLiteral("14/03/2025"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 3);
  Undo();
  EXPECT_EQ(front->certificationDate(), 0);
  EXPECT_EQ(e.ebCertificationDate->text(), QStringLiteral("Unknown"));
  EXPECT_EQ(e.cbCertifiedBy->currentText(), QStringLiteral("A Brown"));

  // Cancel changes nothing.
  const QByteArray before = Stored();
  e.runDialog = [](QDialog&) { return int(QDialog::Rejected); };
  e.btnCertificationDate->click();
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 2);
}

// What an import or a library edit adds shows at once, whatever the dialog
// answered.
TEST_F(FrontWindow, GridsFollowImportsAtOnce) {
  TFrameZuviVeduvInputEditor& e = Editor();
  e.runDialog = [this](QDialog&) {
    front->library()->CreateAndAddCode()->setName(QStringLiteral("AS 1170.2"));
    return int(QDialog::Accepted);
  };
  e.ImportCodes();
  TVeskCellGrid* codes = e.grid(FrontGrid::Codes);
  ASSERT_EQ(codes->DataRowCount(), 3);
  EXPECT_EQ(codes->CellText(0, 2), QStringLiteral("AS 1170.2"));
}

TEST_F(FrontWindow, BuildingSurveyorFollowsTheJob) {
  TFrameZuviVeduvInputEditor& e = Editor();
  EXPECT_EQ(e.ebBuildingSurveyor->text(), QString());
  road->job()->buildingSurveyor()->setName(QStringLiteral("City Council"));
  e.SetBuildingSurveyorData();
  EXPECT_EQ(e.ebBuildingSurveyor->text(), QStringLiteral("City Council"));
  // Shown, not typed into: it takes no focus and says where it is set.
  EXPECT_EQ(e.ebBuildingSurveyor->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(e.ebBuildingSurveyor->isReadOnly());
  EXPECT_TRUE(e.ebBuildingSurveyor->toolTip().contains(QStringLiteral("Edit job details")));
}

// A document's title and a code's name show whole, however narrow the grid.
TEST_F(FrontWindow, TitlesAndCodesShowWhole) {
  front->library()->CreateAndAddCode()->setName(QStringLiteral("AS/NZS 1170.2:2011"));
  ZuviVeduvDocumentCertClass* cert = front->CreateAndAddDocumentCert();
  cert->setName(QStringLiteral("Structural drawings S-01 to S-12"));
  TFrameZuviVeduvInputEditor& e = Editor();
  e.RefreshControls();
  QCoreApplication::processEvents();
  struct Case {
    FrontGrid grid;
    int column;
    QString text;
  } cases[] = {{FrontGrid::DocumentsCert, 1, cert->name()}, {FrontGrid::Codes, 2, QStringLiteral("AS/NZS 1170.2:2011")}};
  for (const Case& c : cases) {
    TVeskCellGrid* g = e.grid(c.grid);
    int row = -1;
    for (int r = 0; r < g->rowCount(); ++r)
      if (g->CellText(r, c.column) == c.text) row = r;
    ASSERT_GE(row, 0) << c.text.toStdString();
    EXPECT_GT(g->columnWidth(c.column), g->fontMetrics().horizontalAdvance(c.text)) << c.text.toStdString();
  }
  // Every grid's headings whole ("Include" was cut to "nclude").
  for (FrontGrid which : {FrontGrid::Codes, FrontGrid::Notes, FrontGrid::Forms, FrontGrid::DocumentsCert,
                          FrontGrid::DocumentsUsed}) {
    TVeskCellGrid* g = e.grid(which);
    ASSERT_TRUE(g);
    const QFontMetrics metrics = g->horizontalHeader()->fontMetrics();
    for (int c = 1; c < g->columnCount(); ++c)
      if (const QTableWidgetItem* h = g->horizontalHeaderItem(c))
        EXPECT_GT(g->columnWidth(c), metrics.horizontalAdvance(h->text())) << h->text().toStdString();
  }
  SaveReviewShot(&e, "front_editor_whole_titles");
}

// The window: rt_STD, the mark menus hidden, print preview only with an
// included standard form.
TEST_F(FrontWindow, WindowMenusAndPrintPreview) {
  TFormZuviVeduvMain window;
  window.CrashJobDir = work;
  Hand(window);
  window.resize(1100, 760);
  window.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(module_test::WaitShownAndCalculated(window));
  EXPECT_EQ(window.GetReportType(), rt_STD);
  EXPECT_EQ(window.frontModel(), front);
  ASSERT_TRUE(window.FrontAction(QStringLiteral("ActionPrintPreview")));
  EXPECT_FALSE(window.FrontAction(QStringLiteral("ActionPrintPreview"))->isEnabled());
  if (window.menuMarks) EXPECT_FALSE(window.menuMarks->menuAction()->isVisible());
  ASSERT_TRUE(window.tbModule);
  for (QAction* a : window.tbModule->actions())
    if (const QWidget* w = window.tbModule->widgetForAction(a); w && w->objectName() == QStringLiteral("btnAddMark"))
      EXPECT_FALSE(a->isVisible());
  ZuviVeduvPageClass* page = front->library()->CreateAndAddPage();
  page->setName(QStringLiteral("Certificate"));
  page->setInclude(true);
  front->UpdateSaveSTDForm(page);
  window.UpdateFrontMenuItems();
  EXPECT_TRUE(window.FrontAction(QStringLiteral("ActionPrintPreview"))->isEnabled());
  // It opens the page editor as a preview of the included forms.
  bool preview = false;
  window.frontEditor()->runDialog = [&preview](QDialog& d) {
    auto* editor = dynamic_cast<TFormZuviVeduvPageEditor*>(&d);
    preview = editor && editor->printPreview;
    return int(QDialog::Rejected);
  };
  window.PrintPreview();
  EXPECT_TRUE(preview);
  SaveReviewShot(&window, "front_window");
  window.CloseDown = true;
}

}  // namespace

namespace {

// The window's spell check reads both document lists in one sequence: the
// corrected texts go back into the documents, one command for each list
// the user changed, and the grid shows them.
TEST_F(FrontWindow, SpellCheckCorrectsTheDocumentsAsOneStepPerList) {
  std::unique_ptr<TVeskCommonDataModuleUnit> data;
  if (!VeskCommonDataModule()) data = std::make_unique<TVeskCommonDataModuleUnit>();
  if (!VeskLiveSpellChecker() || !VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  ZuviVeduvDocumentCertClass* cert = front->CreateAndAddDocumentCert();
  cert->setName(QStringLiteral("Structual drawings"));
  cert->setReference(QStringLiteral("Sheet 3"));
  ZuviVeduvDocumentUsedClass* used = front->CreateAndAddDocumentUsed();
  used->setName(QStringLiteral("Soil report"));
  TFrameZuviVeduvInputEditor& e = Editor();
  QTimer answer;
  QStringList asked;
  QObject::connect(&answer, &QTimer::timeout, [&asked] {
    if (auto* d = qobject_cast<TVeskSpellDialog*>(QApplication::activeModalWidget())) {
      asked << d->windowTitle();
      d->answer = VeskSpellAnswer{VeskSpellAnswer::Change, QStringLiteral("Structural")};
      d->accept();
    }
  });
  answer.start(10);
  const int before = VeskModuleUndoController().undoCount();
  e.SpellCheck();
  answer.stop();
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(cert->name(), QStringLiteral("Structural drawings"));
  EXPECT_EQ(cert->reference(), QStringLiteral("Sheet 3"));
  EXPECT_EQ(used->name(), QStringLiteral("Soil report"));
  EXPECT_EQ(e.grid(FrontGrid::DocumentsCert)->CellText(0, 1), QStringLiteral("Structural drawings"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), before + 1) << "only the changed list";
  SaveReviewShot(&e, "front_editor_spelling");
  VeskHeadlessMessages().clear();
  Undo();
  EXPECT_EQ(front->GetDocumentCert(1)->name(), QStringLiteral("Structual drawings"));
  EXPECT_EQ(e.grid(FrontGrid::DocumentsCert)->CellText(0, 1), QStringLiteral("Structual drawings"));
}

}  // namespace

namespace {

// A standard form of the library holding one line of text, included or not.
ZuviVeduvPageClass* AddForm(ZuviVeduvModelClass& front, const QString& name, const QString& line, bool include) {
  ZuviVeduvPageClass* page = front.library()->CreateAndAddPage();
  page->setName(name);
  page->FixUp();
  ZuviVeduvPageLayerClass* layer = page->pageData()->activeLayer();
  auto text = ZuviVeduvPageTextClass::CreateFormItem(layer);
  text->SetText({line});
  text->SetBounds(40, 40, 400, 30);
  layer->AddChild(std::move(text));
  page->setInclude(include);
  front.UpdateSaveSTDForm(page);
  return page;
}

// "Front pages" > "To PDF": the included forms, one page each, through the
// print job as report type rt_STD, their variables filled from the front
// model; a form not included is not printed.
TEST_F(FrontWindow, TheFrontPagesPrintToPdfWithTheCertifierAndTheDate) {
  front->setCertifiedBy(QStringLiteral("J Smith"));
  front->setCertificationDate(QDateToDateTime(QDate(2026, 12, 24)));
  AddForm(*front, QStringLiteral("Certificate"), QStringLiteral("Certified by $(CertifiedBy.Name) on $(CertificationDate)"),
          true);
  AddForm(*front, QStringLiteral("Draft"), QStringLiteral("Not for construction"), false);
  AddForm(*front, QStringLiteral("Summary"), QStringLiteral("Page $(PageNumber) of the front pages"), true);
  TFormZuviVeduvMain window;
  window.CrashJobDir = work;
  Hand(window);
  window.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(module_test::WaitShownAndCalculated(window));
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("Front.pdf"));
  const PdfFileDialogReplacement dialog(pdf);
  window.UpdateFrontMenuItems();
  SaveReviewShot(&window, "front_window_print");
  QAction* toPdf = window.FrontAction(QStringLiteral("ActionPrintFrontPagesToPDF"));
  ASSERT_TRUE(toPdf);
  ASSERT_TRUE(toPdf->isEnabled());
  toPdf->trigger();
  EXPECT_EQ(dialog.asked, 1);
  EXPECT_EQ(VeskHeadlessMessages().count(), 0) << VeskHeadlessMessages().dialogs().join(u'|').toStdString();
  EXPECT_EQ(Settings()->systemData.CurrentReportType, rt_STD);
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdf);
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->numPages(), 2);
  const QString first = doc->page(0)->text(QRectF()).simplified();
  EXPECT_TRUE(first.contains(QStringLiteral("Certified by J Smith on 24/12/2026"))) << first.toStdString();
  const QString second = doc->page(1)->text(QRectF()).simplified();
  EXPECT_TRUE(second.contains(QStringLiteral("Page 2 of the front pages"))) << second.toStdString();
  for (int i = 0; i < doc->numPages(); ++i) EXPECT_FALSE(doc->page(i)->text(QRectF()).contains(QStringLiteral("Not for construction")));
  EXPECT_FALSE(Settings()->systemData.PrintToPrinter);
  window.CloseDown = true;
}

// Without an included form there is nothing to print.
TEST_F(FrontWindow, NoIncludedFormLeavesTheFrontPagesPrintDisabled) {
  AddForm(*front, QStringLiteral("Draft"), QStringLiteral("Not for construction"), false);
  TFormZuviVeduvMain window;
  window.CrashJobDir = work;
  Hand(window);
  window.UpdateFrontMenuItems();
  for (const char* name : {"ActionPrintFrontPages", "ActionPrintFrontPagesToPrinter", "ActionPrintFrontPagesToPDF"}) {
    ASSERT_TRUE(window.FrontAction(QLatin1String(name))) << name;
    EXPECT_FALSE(window.FrontAction(QLatin1String(name))->isEnabled()) << name;
  }
  window.CloseDown = true;
}

}  // namespace

namespace {

// The suite runs the front module through the module launcher: its window
// on the job's front model, the codes ticked on the screen.
// Run by the launcher (application-modal) on a first start, the window
// opens large inside the screen and Save follows a code ticked in its grid.
TEST_F(FrontWindow, RunModalOnAFirstStartItOpensLargeAndSaveFollowsAnEdit) {
  RegisterZuviVeduvWindow();
  ASSERT_TRUE(road->SaveJob());
  const ModalRun run = RunModuleAndEdit(QStringLiteral("ZUVIveduv"), [this](TFormVeskMainApplicationProxy& w) {
    auto* main = qobject_cast<TFormZuviVeduvMain*>(&w);
    ASSERT_TRUE(main);
    ClickCell(main->frontEditor()->grid(FrontGrid::Codes), 0, 1);
  });
  ExpectOpenedLarge(run);
  EXPECT_FALSE(run.saveBefore) << "nothing to save on opening";
  EXPECT_EQ(SavedCodes(), QStringList{}) << "No on closing put the job back";
  EXPECT_TRUE(run.saveAfter) << "the tool button after the tick";
}

TEST_F(FrontWindow, TheSuiteRunsTheFrontModule) {
  RegisterZuviVeduvWindow();
  ASSERT_TRUE(HasModuleWindow(QStringLiteral("zuviveduv")));
  front->library()->GetCodeByName(QStringLiteral("AS 4100"))->setInclude(true);
  front->UpdateSaveCode(front->library()->GetCodeByName(QStringLiteral("AS 4100")));
  struct Seen {
    QString title;
    int codes = 0;
    bool ticked = false;
    bool closed = false;
  } seen;
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, &seen] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* main = qobject_cast<TFormZuviVeduvMain*>(w); main && main->isVisible()) {
        timer->stop();
        timer->deleteLater();
        seen.title = main->windowTitle();
        TVeskCellGrid* codes = main->frontEditor()->grid(FrontGrid::Codes);
        seen.codes = codes->DataRowCount();
        seen.ticked = codes->CellChecked(0, 1);
        SaveReviewShot(main, "front_window_from_launcher");
        VeskHeadlessMessages().queueResult(mrNo);
        main->close();
        seen.closed = !main->isVisible();
        return;
      }
  });
  timer->start(50);
  launcher->show();
  RunModule(*launcher, QStringLiteral("ZUVIveduv"));
  EXPECT_EQ(seen.title, QStringLiteral("ZUVIveduv - Report front pages, forms and certificates")) << "the title says what the module does";
  EXPECT_EQ(seen.codes, 2);
  EXPECT_TRUE(seen.ticked);
  EXPECT_TRUE(seen.closed);
  RegisterModuleWindow(QStringLiteral("ZUVIveduv"), nullptr);
}

}  // namespace
