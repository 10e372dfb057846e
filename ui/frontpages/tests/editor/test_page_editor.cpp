// The page editor driven as a user would: the page list and its commands,
// the mouse and the keys on the shown page, the settings panel with its
// printer, paper and margins, printing the page to PDF, and closing with
// "No" or saving a module's extra forms.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <poppler-qt6.h>

#include "PageEditorTestJob.h"
#include "VeskMainApplicationProxy.h"
#include "VeskMessages.h"
#include "VeskModuleLauncher.h"
#include "VeskPrinters.h"
#include "VeskWindowState.h"
#include "ZuviVeduvSystemData.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvMarginSpinEdit.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageEditBox.h"
#include "ZuviVeduvPageEditor.h"
#include "ZuviVeduvPageEditorOpeners.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageText.h"
#include "ZuviVeduvPageVariable.h"

namespace {

// The printer "Plotter", the system's default, with A4 and A3.
class PlotterOnly : public TPrinterSource {
 public:
  QStringList PrinterNames() const override { return {QStringLiteral("Plotter")}; }
  QString DefaultPrinterName() const override { return QStringLiteral("Plotter"); }
  std::optional<TPrinterDevice> Device(const QString& name) const override {
    if (name != QStringLiteral("Plotter")) return std::nullopt;
    TPrinterDevice d;
    d.device = name;
    return d;
  }
  QList<TPaperSizeInfo> PaperSizes(const QString&) const override {
    return {{QStringLiteral("A4"), 2100, 2970}, {QStringLiteral("A3"), 2970, 4200}};
  }
  bool IsAvailable(const QString& name) const override { return name == QStringLiteral("Plotter"); }
};

class PageEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    VeskHeadlessMessages().clear();
    t.settings->systemData.ConfirmToDelete = false;
  }
  void TearDown() override {
    if (form) {
      form->hide();
      form.reset();
    }
    VeskHeadlessMessages().clear();
  }
  TFormZuviVeduvPageEditor& Open(const QString& application = {}) {
    form = std::make_unique<TFormZuviVeduvPageEditor>();
    form->printer = &printer;
    form->applicationName = application;
    form->askName = [this](const QString&, const QString&, const QString&,
                           const std::function<bool(const QString&)>& accept) {
      for (const QString& name : names)
        if (accept(name)) return name;
      return QString();
    };
    form->InitialiseData(nullptr, &t.job, t.settings);
    form->show();
    QApplication::setActiveWindow(form.get());
    QCoreApplication::processEvents();
    return *form;
  }
  ZuviVeduvPageDataClass& Data() const { return *form->shownPage()->pageData(); }
  QPointF Pixel(double x, double y) const {
    Data().TransformToPageScreen(x, y);
    return QPointF(x, y);
  }
  void Send(QEvent::Type type, double x, double y) {
    TZuviVeduvPageEditBox* box = form->editBox();
    const QPointF at = Pixel(x, y);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, at, box->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(box, &event);
  }
  void Click(double x, double y) {
    Send(QEvent::MouseButtonPress, x, y);
    Send(QEvent::MouseButtonRelease, x, y);
  }
  void Drag(double x1, double y1, double x2, double y2) {
    Send(QEvent::MouseButtonPress, x1, y1);
    Send(QEvent::MouseMove, (x1 + x2) / 2, (y1 + y2) / 2);
    Send(QEvent::MouseMove, x2, y2);
    Send(QEvent::MouseButtonRelease, x2, y2);
  }
  int Items() const {
    const ZuviVeduvPageLayerClass& layer = *Data().activeLayer();
    int n = 0;
    for (int i = 1; i <= layer.numberOfChildren(); ++i)
      if (!layer.GetChild(i)->IsA(ZuviVeduvPageBorderRectangleClass::StaticClassInfo())) ++n;
    return n;
  }
  // As Shift clicks would, with the actions' enabling evaluated.
  void SelectAll() {
    Data().ClearSelectedItems();
    for (int i = 1; i <= Data().activeLayer()->numberOfChildren(); ++i)
      if (!Data().activeLayer()->GetChild(i)->IsA(ZuviVeduvPageBorderRectangleClass::StaticClassInfo()))
        Data().AddSelectedItem(Data().activeLayer()->GetChild(i));
    form->UpdateActions();
  }
  int Undos() { return form->editing().undo().undoCount(); }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    form->sbCentre->setFocus();
    QTest::keyClick(form->sbCentre, Qt::Key(key), modifiers);
  }

  PageEditorTestJob t;
  TPrinter printer{std::make_unique<PlotterOnly>()};
  QStringList names;
  std::unique_ptr<TFormZuviVeduvPageEditor> form;
};

}  // namespace

TEST_F(PageEditor, PagesAreAddedCopiedAndDeletedFromTheList) {
  names = {QStringLiteral("std 1"), QStringLiteral("STD 2")};  // the first is refused
  TFormZuviVeduvPageEditor& f = Open(QStringLiteral("VESKcomp"));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("vp form editor"));
  EXPECT_EQ(f.lbPageName->text(), QStringLiteral("STD 1"));
  f.ActionAdd->trigger();
  EXPECT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_EQ(f.lvForms->count(), 2);
  EXPECT_EQ(f.lbPageName->text(), QStringLiteral("STD 2"));
  EXPECT_EQ(f.shownPage()->reportType(), rt_Comp);
  f.ActionUndo->trigger();
  EXPECT_EQ(f.lvForms->count(), 1);
  EXPECT_EQ(f.lbPageName->text(), QStringLiteral("STD 1"));
  f.ActionRedo->trigger();
  EXPECT_EQ(f.lbPageName->text(), QStringLiteral("STD 2"));
  // Delete both: "No vp Form", and only Add is left.
  f.ActionDelete->trigger();
  f.ActionDelete->trigger();
  f.UpdateActions();
  EXPECT_EQ(f.lvForms->count(), 0);
  EXPECT_EQ(f.lbPageName->text(), QStringLiteral("No vp Form"));
  EXPECT_TRUE(f.ActionAdd->isEnabled());
  for (QAction* a : {f.ActionCopy, f.ActionDelete, f.ActionRename}) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

TEST_F(PageEditor, AClickRecordsNothingADragOneAndTheKeysOneEach) {
  PageEditorTestJob::AddRectangle(*t.library->currentPage(), 200, 100);
  TFormZuviVeduvPageEditor& f = Open();
  Click(110, 100);  // the first rectangle's top edge
  EXPECT_EQ(Data().numberOfSelectedItems(), 1);
  EXPECT_EQ(Undos(), 0);
  Drag(110, 100, 130, 110);
  EXPECT_EQ(Undos(), 1);
  // Both selected, then Delete: one Undo brings both back.
  SelectAll();
  ASSERT_EQ(Data().numberOfSelectedItems(), 2);
  Key(Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(Items(), 1);
  EXPECT_EQ(Undos(), 2);
  Key(Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(Items(), 2);
  EXPECT_EQ(Undos(), 3);
  // A locked page: the keys change nothing.
  f.ActionLock->trigger();
  SelectAll();
  Key(Qt::Key_Delete);
  Key(Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(Items(), 2);
  EXPECT_EQ(Undos(), 3);
  f.ActionLock->trigger();
  Key(Qt::Key_Delete);
  EXPECT_EQ(Items(), 0);
  EXPECT_EQ(Undos(), 4);
  f.ActionUndo->trigger();
  EXPECT_EQ(Items(), 2);
}

// A page whose printer the settings do not have keeps its names, shows them
// in red and is not printed.
TEST_F(PageEditor, APrinterNotInTheSettingsIsNotFoundAndNotPrinted) {
  t.library->currentPage()->pageData()->setPrinterName(QStringLiteral("Lost printer"));
  TFormZuviVeduvPageEditor& f = Open();
  EXPECT_EQ(f.lbPrinter->text(), QStringLiteral("Printer NOT found"));
  EXPECT_EQ(f.lbPaper->text(), QStringLiteral("Paper size NOT valid"));
  EXPECT_EQ(f.cbPaper->count(), 0);
  f.PrintCurrentPage();
  EXPECT_EQ(VeskHeadlessMessages().dialogs().value(0) + VeskHeadlessMessages().informations().value(0),
            QStringLiteral("Cannot find printer \"Lost printer\""));
  EXPECT_EQ(Data().pageData.PrinterName.ToString(), QStringLiteral("Lost printer"));
  // The stored printer chosen again records nothing; another does.
  f.cbPrinter->setCurrentIndex(f.cbPrinter->findText(QStringLiteral("Plotter")));
  emit f.cbPrinter->activated(f.cbPrinter->currentIndex());
  EXPECT_EQ(Undos(), 1);
  EXPECT_EQ(f.lbPrinter->text(), QStringLiteral("Printer"));
  EXPECT_EQ(f.cbPaper->count(), 2);
  emit f.cbPrinter->activated(f.cbPrinter->currentIndex());
  EXPECT_EQ(Undos(), 1);
  // A3 from the printer's papers, then Undo: A4 at 595 x 842 pt again.
  f.cbPaper->setCurrentIndex(f.cbPaper->findText(QStringLiteral("A3")));
  emit f.cbPaper->activated(f.cbPaper->currentIndex());
  EXPECT_EQ(Data().pageWidthDPI(), 842);
  EXPECT_EQ(Data().pageHeightDPI(), 1191);
  EXPECT_EQ(f.cbPaper->toolTip(), QStringLiteral("297 x 420 mm"));
  f.ActionUndo->trigger();
  EXPECT_EQ(Data().pageData.PaperSize.ToString(), QStringLiteral("A4"));
  EXPECT_EQ(Data().pageWidthDPI(), 595);
  EXPECT_EQ(Data().pageHeightDPI(), 842);
  EXPECT_EQ(f.cbPaper->currentText(), QStringLiteral("A4"));
}

// Five arrow clicks and leaving are one Undo; a typed margin outside 0 to
// 100 or not a number is refused and the stored margin comes back.
TEST_F(PageEditor, MarginsAreOneUndoAVisitAndRefuseWhatIsNotAMargin) {
  TFormZuviVeduvPageEditor& f = Open();
  TZuviVeduvMarginSpinEdit* top = f.seMargins[0];
  top->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(top->hasFocus());
  for (int i = 0; i < 5; ++i) top->stepUp();
  EXPECT_EQ(Data().pageData.PageMarginTop, 10);
  EXPECT_EQ(Undos(), 0);
  f.sbCentre->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(Undos(), 1);
  f.ActionUndo->trigger();
  EXPECT_EQ(Data().pageData.PageMarginTop, 5);
  for (const char* typed : {"101", "-1", "nan", ""}) {
    SCOPED_TRACE(typed);
    VeskHeadlessMessages().clear();
    top = f.seMargins[0];
    top->setFocus();
    top->edit()->setText(QString::fromLatin1(typed));
    EXPECT_FALSE(top->CommitTyped());
    EXPECT_EQ(VeskHeadlessMessages().count(), 1);
    EXPECT_EQ(top->value(), 5);
    EXPECT_EQ(Data().pageData.PageMarginTop, 5);
  }
  EXPECT_EQ(Undos(), 0);
}

TEST_F(PageEditor, ALockedPageLeavesOnlyTheShowSwitchesAndModulePagesPrintToComps) {
  TFormZuviVeduvPageEditor& f = Open();
  f.ActionLock->trigger();
  QStringList enabled;
  for (QCheckBox* box : f.chbSwitches)
    if (box->isEnabled()) enabled << box->text();
  EXPECT_EQ(enabled, (QStringList{QStringLiteral("Show printing border"), QStringLiteral("Show field names"),
                                  QStringLiteral("Show printable area")}));
  EXPECT_FALSE(f.cbPaper->isEnabled());
  EXPECT_FALSE(f.seMargins[0]->isEnabled());
  f.ActionLock->trigger();
  EXPECT_FALSE(f.chbSwitches[9]->isEnabled());  // "Print to comps" on a library page
  f.hide();
  form.reset();
  t.UseBeamColumn();
  TFormZuviVeduvPageEditor& m = Open(QStringLiteral("VESKcomp"));
  EXPECT_EQ(m.lbPageName->text(), QStringLiteral("Extra 1"));
  EXPECT_TRUE(m.chbSwitches[9]->isEnabled());
  EXPECT_FALSE(m.chbSwitches[5]->isEnabled());  // "Use as a border"
}

// The page goes to the print job on its own printer; the PDF holds the page
// number its text names.
TEST_F(PageEditor, ThePagePrintsToPDFWithItsPageNumberFilled) {
  ZuviVeduvPageClass* page = t.library->currentPage();
  page->pageData()->setPrinterName(QStringLiteral("Plotter"));
  ZuviVeduvPageLayerClass* layer = page->pageData()->activeLayer();
  auto text = ZuviVeduvPageTextClass::CreateFormItem(layer);
  text->SetText({QStringLiteral("Page $(PageNumber)")});
  layer->AddChild(std::move(text));
  t.settings->systemData.StartPageNumber = 7;
  QTemporaryDir dir;
  printer.SetPDFFileName(dir.filePath(QStringLiteral("page.pdf")));
  TFormZuviVeduvPageEditor& f = Open();
  f.PrintCurrentPage();
  EXPECT_EQ(VeskHeadlessMessages().count(), 0) << VeskHeadlessMessages().dialogs().join(u'|').toStdString();
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(dir.filePath(QStringLiteral("page.pdf")));
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->numPages(), 1);
  const QString printed = doc->page(0)->text(QRectF());
  EXPECT_FALSE(printed.contains(QStringLiteral("$(PageNumber)"))) << printed.toStdString();
  EXPECT_TRUE(printed.simplified().contains(QStringLiteral("Page 7"))) << printed.toStdString();
}

// "No" gives back the library, or a beam/column job's extra forms, byte for byte.
TEST_F(PageEditor, ClosingWithNoLeavesTheEditedPagesByteForByte) {
  for (bool module : {false, true}) {
    SCOPED_TRACE(module ? "extra forms" : "library");
    ZuviVeduvPageCollectionClass* pages = module ? t.UseBeamColumn() : t.library;
    const QByteArray before = PageEditorTestJob::Bytes(pages);
    names = {QStringLiteral("Added form")};
    TFormZuviVeduvPageEditor& f = Open();
    f.ActionCopy->trigger();
    f.chbSwitches[4]->click();  // "Snap to grid"
    ASSERT_NE(PageEditorTestJob::Bytes(pages), before);
    VeskHeadlessMessages().queueResult(mrNo);
    f.ActionExit->trigger();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(PageEditorTestJob::Bytes(pages), before);
    form.reset();
  }
}

// Cancel at the question keeps the window and the edits.
TEST_F(PageEditor, CancelAtClosingKeepsTheWindowAndItsEdits) {
  TFormZuviVeduvPageEditor& f = Open();
  f.chbSwitches[4]->click();
  VeskHeadlessMessages().queueResult(mrCancel);
  f.ActionExit->trigger();
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(Data().pageData.SnapToGrid);
}

// A module's extra forms are saved by the module window's own save, never
// straight over the job folder's file.
TEST_F(PageEditor, SavingExtraFormsGoesThroughTheModuleWindowsSave) {
  QTemporaryDir jobFolder;
  const QString jobFile = jobFolder.filePath(QStringLiteral("JOB.3CMP"));
  {
    QFile file(jobFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("as the job road saved it");
  }
  t.UseBeamColumn();
  int saves = 0;
  form = std::make_unique<TFormZuviVeduvPageEditor>();
  form->printer = &printer;
  form->saveModule = [&] { return ++saves > 0; };
  form->InitialiseData(nullptr, &t.job, t.settings);
  form->show();
  form->chbSwitches[4]->click();
  form->UpdateActions();
  EXPECT_TRUE(form->ActionSave->isEnabled());
  EXPECT_TRUE(form->Save());
  EXPECT_EQ(saves, 1);
  QFile file(jobFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("as the job road saved it"));
  EXPECT_EQ(QDir(jobFolder.path()).entryList(QDir::Files).size(), 1);
  // After the save the opening snapshot starts again: Undo has nothing.
  EXPECT_FALSE(form->editing().undo().CanUndo());
}

TEST_F(PageEditor, TheEditorWithAPageOfItemsOnScreen) {
  ZuviVeduvPageClass* page = t.library->currentPage();
  ZuviVeduvPageLayerClass* layer = page->pageData()->activeLayer();
  auto text = ZuviVeduvPageTextClass::CreateFormItem(layer);
  text->SetText({QStringLiteral("CERTIFICATE OF DESIGN"), QStringLiteral("Client: $(Client.Name)")});
  text->SetBounds(40, 40, 300, 60);
  layer->AddChild(std::move(text));
  PageEditorTestJob::AddRectangle(*page, 300, 400);
  TFormZuviVeduvPageEditor& f = Open();
  f.resize(1280, 900);
  QCoreApplication::processEvents();
  SaveReviewShot(&f, "page_editor");
  EXPECT_TRUE(f.editBox()->isVisible());
  EXPECT_EQ(f.lvForms->count(), 1);
}

// The reports' preview of a module's pages to print: one page at a time,
// Previous off on the first and Next off on the last, no mouse edits, and
// closing asks nothing.
TEST_F(PageEditor, ThePreviewShowsThePagesToPrintOneAtATime) {
  ZuviVeduvPageCollectionClass* pages = t.UseBeamColumn();
  ZuviVeduvPageClass* second = pages->CreateAndAddPage();
  second->setName(QStringLiteral("Extra 2"));
  second->FixUp();
  PageEditorTestJob::AddRectangle(*second, 100, 100);
  pages->SelectAllPagesToPrint(true);
  form = std::make_unique<TFormZuviVeduvPageEditor>();
  form->printer = &printer;
  form->printPreview = true;
  form->printReports = true;
  form->InitialiseData(nullptr, &t.job, t.settings);
  form->show();
  TFormZuviVeduvPageEditor& f = *form;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("vp form Print preview"));
  EXPECT_FALSE(f.panelLeft->isVisible());
  EXPECT_FALSE(f.ActionPrevious->isEnabled());
  EXPECT_TRUE(f.ActionNext->isEnabled());
  EXPECT_EQ(f.statusPanels[0]->text(), QStringLiteral("vp form name: Extra 1"));
  f.ActionNext->trigger();
  EXPECT_EQ(f.statusPanels[0]->text(), QStringLiteral("vp form name: Extra 2"));
  EXPECT_TRUE(f.ActionPrevious->isEnabled());
  EXPECT_FALSE(f.ActionNext->isEnabled());
  Click(110, 100);
  EXPECT_EQ(Data().numberOfSelectedItems(), 0);
  EXPECT_EQ(t.settings->systemData.PrintingPreview, true);
  f.ActionExit->trigger();
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_FALSE(t.settings->systemData.PrintingPreview);
  EXPECT_FALSE(second->pageData()->pageData.PrintPreview);
}

// Every variable of a tree with its value, in order.
QStringList VariableValues(const ZuviVeduvPageVariableClass* variable) {
  QStringList values;
  if (!variable) return values;
  values << variable->FullPath() + u'=' + ZuviVeduvPageVariableClass::ValueText(variable->Value);
  for (int i = 0; i < variable->GetChildCount(); ++i) values << VariableValues(variable->GetChild(i));
  return values;
}

// The print preview of the front pages shows the job's values and leaves
// the front model, its library and its variables as they were.
TEST_F(PageEditor, ThePreviewLeavesTheFrontModelAsItWas) {
  ZuviVeduvPageClass* page = t.library->GetPage(1);
  page->setInclude(true);
  t.front->UpdateSaveSTDForm(page);
  t.front->setCertifiedBy(QStringLiteral("J Smith"));
  const QByteArray front = PageEditorTestJob::Bytes(t.front);
  const QByteArray library = PageEditorTestJob::Bytes(t.library);
  const QStringList variables = VariableValues(t.front->rootVariable());
  form = std::make_unique<TFormZuviVeduvPageEditor>();
  form->printer = &printer;
  form->printPreview = true;
  form->InitialiseData(nullptr, &t.job, t.settings);
  form->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(form->shownPage(), page);
  EXPECT_EQ(t.front->rootVariable()->GetValue(QStringLiteral("CertifiedBy.Name")).toString(), QStringLiteral("J Smith"))
      << "the preview shows the job's values";
  form->ActionExit->trigger();
  EXPECT_EQ(PageEditorTestJob::Bytes(t.front), front);
  EXPECT_EQ(PageEditorTestJob::Bytes(t.library), library);
  EXPECT_EQ(VariableValues(t.front->rootVariable()), variables);
  ASSERT_EQ(t.front->numberOfPages(), 1);
  EXPECT_EQ(t.front->GetPage(1), t.library->GetPage(1)) << "the included form is the library's own page";
  EXPECT_EQ(t.front->GetPage(1)->name(), QStringLiteral("STD 1"));
}

// The window opens where it was closed: at its size, or maximised when that
// size fills the screen; closing keeps what it was.
TEST_F(PageEditor, TheWindowOpensWhereItWasLeft) {
  VeskLastScreenPositionClass* place = t.settings->frontSystemData()->applicationSettingsSTD()->lastScreenPosition();
  place->setFormWidth(1100);
  place->setFormHeight(760);
  place->setFormLeft(30);
  place->setFormTop(40);
  place->setFormMaximized(false);
  t.library->ReSetModified();  // saved: closing asks nothing
  TFormZuviVeduvPageEditor& f = Open();
  const QSize room = f.screen()->availableGeometry().size();
  const bool fills = 1100 >= room.width() || 760 >= room.height();
  EXPECT_EQ(f.isMaximized(), fills);
  if (!fills) EXPECT_EQ(f.size(), QSize(1100, 760));
  f.ActionExit->trigger();
  EXPECT_EQ(place->formMaximized(), fills);
  EXPECT_EQ(place->formLeft(), f.x());
}

// A stored place that would hang off the screen (the record's default of
// 400 from the left, or a wider screen's) opens on it, at its size.
TEST_F(PageEditor, TheWindowOpensOnTheScreen) {
  VeskLastScreenPositionClass* place = t.settings->frontSystemData()->applicationSettingsSTD()->lastScreenPosition();
  TFormZuviVeduvPageEditor probe;
  const QRect work = probe.screen()->availableGeometry();
  if (work.width() < probe.minimumWidth() + 100 || work.height() < probe.minimumHeight() + 100)
    GTEST_SKIP() << "a screen smaller than the window opens it maximised";
  place->setFormWidth(probe.minimumWidth() + 20);
  place->setFormHeight(probe.minimumHeight() + 20);
  place->setFormLeft(work.right() - place->formWidth() / 2);
  place->setFormTop(work.bottom() - 50);
  place->setFormMaximized(false);
  t.library->ReSetModified();
  TFormZuviVeduvPageEditor& f = Open();
  ASSERT_FALSE(f.isMaximized());
  EXPECT_TRUE(work.contains(f.geometry())) << f.geometry().x() << "," << f.geometry().y() << " " << f.width() << "x"
                                          << f.height() << " on " << work.width() << "x" << work.height();
  EXPECT_EQ(f.size(), QSize(place->formWidth(), place->formHeight()));
  // Near its least size, each tool shows its caption whole.
  for (QAbstractButton* b : f.tools->buttons())
    EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
  f.ActionExit->trigger();
}

// "Save" writes the library into the database folder; the snapshot starts
// again, so a later "No" goes back to what was saved.
TEST_F(PageEditor, SavingTheLibraryWritesItAndNoThenGoesBackToTheSave) {
  QTemporaryDir database;
  t.settings->setDataBaseSystemPath(database.path() + u'/');
  TFormZuviVeduvPageEditor& f = Open();
  f.chbSwitches[4]->click();  // "Snap to grid"
  ASSERT_TRUE(f.Save());
  EXPECT_TRUE(QFileInfo::exists(database.filePath(t.front->GetCommonDataFileName())))
      << QDir(database.path()).entryList().join(u' ').toStdString();
  EXPECT_FALSE(f.editing().undo().CanUndo());
  const QByteArray saved = PageEditorTestJob::Bytes(t.library);
  f.chbSwitches[0]->click();  // "Show Default border"
  VeskHeadlessMessages().queueResult(mrNo);
  f.ActionExit->trigger();
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_EQ(PageEditorTestJob::Bytes(t.library), saved);
  EXPECT_TRUE(t.library->currentPage()->pageData()->pageData.SnapToGrid);
}

// Choosing a page in the list shows it; the lock item and icons follow.
TEST_F(PageEditor, ChoosingAPageInTheListShowsIt) {
  names = {QStringLiteral("STD 2")};
  TFormZuviVeduvPageEditor& f = Open();
  f.ActionAdd->trigger();
  ASSERT_EQ(f.lvForms->count(), 2);
  f.ActionLock->trigger();
  EXPECT_EQ(f.ActionLock->text(), QStringLiteral("Unlock current form"));
  QListWidgetItem* first = f.lvForms->item(0);
  const QRect at = f.lvForms->visualItemRect(first);
  QTest::mouseClick(f.lvForms->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
  EXPECT_EQ(f.lbPageName->text(), QStringLiteral("STD 1"));
  EXPECT_EQ(f.shownPage()->name(), QStringLiteral("STD 1"));
  EXPECT_EQ(f.ActionLock->text(), QStringLiteral("Lock current form"));
  EXPECT_EQ(Undos(), 1);  // choosing records nothing
}

// "Add extra form..." of a module window opens the editor on the module's
// own pages, with the window's application name.
TEST_F(PageEditor, AModuleWindowOpensTheEditorOnItsExtraForms) {
  t.UseBeamColumn();
  VeskModuleWindowRegistration registration(QStringLiteral("VESKcomp"), [] {
    return std::make_unique<TFormVeskMainApplicationProxy>();
  });
  TFormVeskMainApplicationProxy window;
  window.ApplicationName = QStringLiteral("VESKcomp");
  window.veskSystemDataCollection = &t.collection;
  window.veskJob = nullptr;
  window.setVeskModel(&t.job);
  window.DoOnModelChanged();
  QAction* add = window.MenuAction(QStringLiteral("ActionAddExtraSTDForm"));
  ASSERT_TRUE(add);
  window.UpdateMenuItems();
  EXPECT_FALSE(add->isEnabled());  // nothing registered yet
  RegisterPageEditorOpeners();
  window.UpdateMenuItems();
  EXPECT_TRUE(add->isEnabled());
  QString opened, application;
  QTimer::singleShot(0, [&] {
    if (auto* editor = qobject_cast<TFormZuviVeduvPageEditor*>(QApplication::activeModalWidget())) {
      opened = editor->shownPage() ? editor->shownPage()->name() : QString();
      application = editor->applicationName;
      editor->ActionExit->trigger();
    }
  });
  add->trigger();
  SetVeskExtraFormsEditor({});
  EXPECT_EQ(opened, QStringLiteral("Extra 1"));
  EXPECT_EQ(application, QStringLiteral("VESKcomp"));
}
