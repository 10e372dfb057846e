// The page editor without its window: page names, the page commands and
// their undo, the settings panel's rules and switches, printer and paper,
// the item edits of the keys, and the snapshot a closing "No" goes back to.
#include <gtest/gtest.h>

#include "PageEditorTestJob.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageEditing.h"
#include "ZuviVeduvPageEditorRules.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageImage.h"
#include "ZuviVeduvPageTable.h"
#include "ZuviVeduvPageText.h"

namespace {

class PageEditing : public ::testing::Test {
 protected:
  void SetUp() override { WidgetTestApp(); }
  ZuviVeduvPageClass* Shown() const { return editing.shownPage(); }
  QString ShownName() const { return Shown() ? Shown()->name() : QStringLiteral("-"); }
  int Items(const ZuviVeduvPageClass& page) const {
    const ZuviVeduvPageLayerClass& layer = *page.pageData()->activeLayer();
    int n = 0;
    for (int i = 1; i <= layer.numberOfChildren(); ++i)
      if (!layer.GetChild(i)->IsA(ZuviVeduvPageBorderRectangleClass::StaticClassInfo())) ++n;
    return n;
  }
  PageEditorTestJob t;
  ZuviVeduvPageEditing editing{&t.job, t.settings};
};

}  // namespace

TEST_F(PageEditing, ANameIsRefusedEmptyOrBesideTheSameNameInAnyCase) {
  struct Case {
    const char* name;
    const char* refusal;
  } cases[] = {
      {"", "No vp form name has been entered"},
      {"   ", "No vp form name has been entered"},
      {"std 1", "The vp form name 'std 1' already exists."},
      {"STD 1", "The vp form name 'STD 1' already exists."},
      {"STD 2", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PageNameRefusal(*t.library, QString::fromLatin1(c.name)), QString::fromLatin1(c.refusal)) << c.name;
  // A rename leaves the page itself out of the test.
  EXPECT_EQ(PageNameRefusal(*t.library, QStringLiteral("std 1"), Shown()), QString());
  EXPECT_EQ(editing.AddPage(QStringLiteral("std 1"), false, {}), QStringLiteral("The vp form name 'std 1' already exists."));
  EXPECT_EQ(t.library->numberOfPages(), 1);
  EXPECT_EQ(editing.undo().undoCount(), 0);
}

TEST_F(PageEditing, TheOpenerTellsTheReportTypeOfANewPage) {
  struct Case {
    const char* application;
    ReportTypeSet type;
  } cases[] = {{"VIVIdavi", rt_Wind},   {"veskload", rt_Load},      {"VESKCOMP", rt_Comp}, {"DODEdizu", rt_Foot},
               {"VESKbracing", rt_Bracing}, {"ZOZIruvurur", rt_STD}, {"", rt_STD}};
  for (const Case& c : cases) EXPECT_EQ(ReportTypeOfApplication(QString::fromLatin1(c.application)), c.type) << c.application;
}

// The window's stored place on a 1280 x 1024 screen: the record's default
// (400 from the left) and a place from a wider screen come back on it at
// their size; a place on it stays.
TEST_F(PageEditing, TheWindowsPlaceComesOnTheScreen) {
  const QRect work(0, 0, 1280, 984);
  struct Case {
    QRect wanted, placed;
  } cases[] = {{QRect(400, 150, 1092, 716), QRect(188, 150, 1092, 716)},
               {QRect(1900, 1100, 1092, 716), QRect(188, 268, 1092, 716)},
               {QRect(-50, -20, 1092, 716), QRect(0, 0, 1092, 716)},
               {QRect(30, 40, 1100, 760), QRect(30, 40, 1100, 760)}};
  for (const Case& c : cases) {
    const QRect placed = PageEditorPlaceOnScreen(c.wanted, work);
    EXPECT_EQ(placed, c.placed) << c.wanted.x() << "," << c.wanted.y();
    EXPECT_TRUE(work.contains(placed));
  }
}

TEST_F(PageEditing, TheFourOpeningsAreOneTable) {
  using O = PageEditorOpening;
  struct Case {
    bool front, preview, reports;
    O opening;
    bool editing;
  } cases[] = {
      {true, false, false, O::Library, true},
      {true, true, false, O::PrintPreview, false},
      {false, false, false, O::ExtraForms, true},
      {false, true, true, O::ReportsPreview, false},
      {true, true, true, O::ReportsPreview, false},  // the reports' preview on the front model
      {false, false, true, O::ExtraForms, true},     // reports without preview is no preview
  };
  for (const Case& c : cases) {
    const PageEditorOpeningRow& row = PageEditorOpeningOf(c.front, c.preview, c.reports);
    EXPECT_EQ(row.opening, c.opening) << c.front << c.preview << c.reports;
    EXPECT_EQ(row.editing, c.editing);
  }
  EXPECT_EQ(PageEditorOpenings().size(), 4);
}

// The copy keeps the items, settings, lock and creation time of the page
// copied; it takes the new name and the opener's report type.
TEST_F(PageEditing, ACopyHasTheItemsSettingsLockAndCreationTimeButItsOwnNameAndType) {
  ZuviVeduvPageClass* source = Shown();
  source->pageData()->setSnapToGrid(true);
  source->pageData()->setPageMarginTop(17);
  source->setPrintAsNewPage(true);
  source->setLocked(true);
  source->setDateCreated(40000.5);
  ASSERT_EQ(editing.AddPage(QStringLiteral("Copy of cover"), true, QStringLiteral("VESKcomp")), QString());
  ZuviVeduvPageClass* copy = Shown();
  ASSERT_NE(copy, source);
  EXPECT_EQ(copy->name(), QStringLiteral("Copy of cover"));
  EXPECT_EQ(copy->reportType(), rt_Comp);
  EXPECT_EQ(Items(*copy), 1);
  EXPECT_TRUE(copy->pageData()->pageData.SnapToGrid);
  EXPECT_EQ(copy->pageData()->pageData.PageMarginTop, 17);
  EXPECT_TRUE(copy->printAsNewPage());
  EXPECT_TRUE(copy->locked());
  EXPECT_DOUBLE_EQ(copy->dateCreated(), 40000.5);
  EXPECT_EQ(source->name(), QStringLiteral("STD 1"));
}

TEST_F(PageEditing, UndoOfAnAddShowsThePageBeforeAndRedoBringsItBackWithItsSettings) {
  int shown = 0;
  editing.onAfterChange = [&] { ++shown; };
  ASSERT_EQ(editing.AddPage(QStringLiteral("STD 2"), false, {}), QString());
  Shown()->pageData()->setPageMarginLeft(33);  // as the panel would, not recorded here
  ASSERT_EQ(editing.AddPage(QStringLiteral("STD 3"), true, {}), QString());
  EXPECT_EQ(ShownName(), QStringLiteral("STD 3"));
  editing.Undo();
  EXPECT_EQ(t.library->numberOfPages(), 2);
  EXPECT_EQ(ShownName(), QStringLiteral("STD 2"));
  editing.Redo();
  EXPECT_EQ(t.library->numberOfPages(), 3);
  EXPECT_EQ(ShownName(), QStringLiteral("STD 3"));
  EXPECT_EQ(Shown()->pageData()->pageData.PageMarginLeft, 33);
  EXPECT_EQ(shown, 4);
}

TEST_F(PageEditing, DeletingTheOnlyPageLeavesNoneShownAndUndoBringsItBack) {
  editing.DeletePage();
  EXPECT_EQ(t.library->numberOfPages(), 0);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_TRUE(editing.shownPageLocked());  // no page counts as locked
  editing.Undo();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(ShownName(), QStringLiteral("STD 1"));
  EXPECT_EQ(Items(*Shown()), 1);
}

TEST_F(PageEditing, ARenameSortsByNameAndUndoGivesTheOldNameBack) {
  ASSERT_EQ(editing.AddPage(QStringLiteral("B form"), false, {}), QString());
  EXPECT_EQ(editing.RenamePage(QStringLiteral("std 1")), QStringLiteral("The vp form name 'std 1' already exists."));
  ASSERT_EQ(editing.RenamePage(QStringLiteral("A form")), QString());
  EXPECT_EQ(t.library->GetPage(1)->name(), QStringLiteral("A form"));
  editing.Undo();
  EXPECT_TRUE(t.library->GetPageByName(QStringLiteral("B form")));
  EXPECT_EQ(ShownName(), QStringLiteral("B form"));
}

TEST_F(PageEditing, TheDateTimeOrderPutsTheLastEditedFirst) {
  ASSERT_EQ(editing.AddPage(QStringLiteral("STD 2"), false, {}), QString());
  ASSERT_EQ(editing.AddPage(QStringLiteral("STD 3"), false, {}), QString());
  t.library->GetPageByName(QStringLiteral("STD 1"))->setDateEdited(45000);
  t.library->GetPageByName(QStringLiteral("STD 2"))->setDateEdited(45002);
  t.library->GetPageByName(QStringLiteral("STD 3"))->setDateEdited(45001);
  editing.SortPages(2);
  EXPECT_EQ(t.library->GetPage(1)->name(), QStringLiteral("STD 2"));
  EXPECT_EQ(t.library->GetPage(2)->name(), QStringLiteral("STD 3"));
  EXPECT_EQ(t.settings->frontSystemData()->applicationSettingsSTD()->displayInOrder(), 2);
  editing.SortPages(1);
  EXPECT_EQ(t.library->GetPage(1)->name(), QStringLiteral("STD 1"));
}

// Which switches a page lets change: library, module, border and locked pages.
TEST_F(PageEditing, TheSettingsPanelEnablesByPageKind) {
  using E = PageSettingsEnabling;
  ZuviVeduvPageClass page(nullptr);
  page.FixUp();
  struct Case {
    const char* what;
    bool front, locked, border;
    bool E::*field;
    bool enabled;
  } cases[] = {
      {"library: to comps", true, false, false, &E::printToComps, false},
      {"module: to comps", false, false, false, &E::printToComps, true},
      {"library: as border", true, false, false, &E::useAsBorder, true},
      {"module: as border", false, false, false, &E::useAsBorder, false},
      {"module: new PDF", false, false, false, &E::printToNewPDF, false},
      {"module: as assigned", false, false, false, &E::printAsAssigned, false},
      {"border: printing border", true, false, true, &E::drawPrintingBorder, false},
      {"plain: printing border", true, false, false, &E::drawPrintingBorder, true},
      {"locked: printing border", true, true, false, &E::drawPrintingBorder, true},
      {"locked: field names", true, true, false, &E::showFieldNames, true},
      {"locked: printable area", true, true, false, &E::showPrintableArea, true},
      {"locked: default border", true, true, false, &E::drawBorder, false},
      {"locked: snap", true, true, false, &E::snapToGrid, false},
      {"locked: printer", true, true, false, &E::printer, false},
      {"locked: paper", true, true, false, &E::paper, false},
      {"locked: margins", true, true, false, &E::margins, false},
      {"locked: orientation", true, true, false, &E::orientation, false},
      {"locked: new page", true, true, false, &E::printAsNewPage, false},
  };
  for (const Case& c : cases) {
    page.setLocked(c.locked);
    page.pageData()->setUseAsBorder(c.border);
    EXPECT_EQ(PageSettingsEnablingOf(&page, c.front).*(c.field), c.enabled) << c.what;
  }
  const E none = PageSettingsEnablingOf(nullptr, true);
  EXPECT_FALSE(none.showFieldNames || none.drawPrintingBorder || none.margins);
}

// On a locked page only the three "Show" switches record a command.
TEST_F(PageEditing, ALockedPageChangesOnlyTheThreeShowSwitches) {
  Shown()->setLocked(true);
  const VeskUndoRedoEditTypeSet kinds[] = {uret_FrontDrawBorder,       uret_FrontDrawPrintingBorder,
                                           uret_FrontShowFieldNames,   uret_FrontShowPrintableArea,
                                           uret_FrontSnapToGrid,       uret_FrontUseAsBorder,
                                           uret_FrontPrintAsNewPage,   uret_FrontPrintToNewPDF,
                                           uret_FrontPrintAsAssigned,  uret_FrontPrintToComps,
                                           uret_FrontPagePortrait};
  for (VeskUndoRedoEditTypeSet kind : kinds) editing.SetSwitch(kind, !editing.Switch(kind));
  EXPECT_EQ(editing.undo().undoCount(), 3);
  editing.SetPrinter(QStringLiteral("Plotter"));
  editing.SetPaper(QStringLiteral("A3"), nullptr);
  editing.RecordMargin(uret_FrontPageMarginTop, 5, 9);
  EXPECT_EQ(editing.undo().undoCount(), 3);
  EXPECT_EQ(Shown()->pageData()->pageData.PageMarginTop, 5);
}

TEST_F(PageEditing, ASwitchIsOneUndoStepAndTheStoredPrinterAgainIsNone) {
  editing.SetSwitch(uret_FrontSnapToGrid, true);
  editing.SetSwitch(uret_FrontSnapToGrid, true);  // no change
  EXPECT_EQ(editing.undo().undoCount(), 1);
  editing.SetPrinter(QStringLiteral("Default Printer"));
  EXPECT_EQ(editing.undo().undoCount(), 1);
  editing.SetPrinter(QStringLiteral("Plotter"));
  EXPECT_EQ(editing.undo().undoCount(), 2);
  editing.Undo();
  EXPECT_EQ(Shown()->pageData()->pageData.PrinterName.ToString(), QStringLiteral("Default Printer"));
  editing.Undo();
  EXPECT_FALSE(Shown()->pageData()->pageData.SnapToGrid);
}

// A4 is 210 x 297 mm: 595 x 842 pt; A3 297 x 420 mm: 842 x 1191 pt
// (mm / 25.4 x 72, to whole points).
TEST_F(PageEditing, APaperChangeUndoesNameAndSizeTogether) {
  VeskPrinterClass* plotter = t.collection.GetPrinterByName(QStringLiteral("Plotter"));
  editing.SetPaper(QStringLiteral("A3"), plotter->GetPaperSizeByName(QStringLiteral("A3")));
  ASSERT_EQ(editing.undo().undoCount(), 1);
  auto expect = [&](const char* paper, int width, int height) {
    ZuviVeduvPageDataClass& d = *Shown()->pageData();
    EXPECT_EQ(d.pageData.PaperSize.ToString(), QString::fromLatin1(paper));
    EXPECT_EQ(d.pageWidthDPI(), width) << paper;
    EXPECT_EQ(d.pageHeightDPI(), height) << paper;
  };
  expect("A3", 842, 1191);
  editing.Undo();
  expect("A4", 595, 842);
  editing.Redo();
  expect("A3", 842, 1191);
  editing.SetPaper(QStringLiteral("A3"), nullptr);  // the stored paper: nothing
  EXPECT_EQ(editing.undo().undoCount(), 1);
}

TEST_F(PageEditing, AMarginIsRecordedOnceWithTheValueFromEntering) {
  editing.WriteMargin(uret_FrontPageMarginLeft, 21);
  editing.WriteMargin(uret_FrontPageMarginLeft, 22);
  editing.WriteMargin(uret_FrontPageMarginLeft, 101);  // out of range: not written
  EXPECT_EQ(editing.Margin(uret_FrontPageMarginLeft), 22);
  editing.RecordMargin(uret_FrontPageMarginLeft, 20, 22);
  EXPECT_EQ(editing.undo().undoCount(), 1);
  editing.Undo();
  EXPECT_EQ(editing.Margin(uret_FrontPageMarginLeft), 20);
  editing.Redo();
  EXPECT_EQ(editing.Margin(uret_FrontPageMarginLeft), 22);
}

TEST_F(PageEditing, PrinterAndPaperLabelsAndThePrintChecks) {
  VeskPrinterClass* office = t.collection.CreateAndAddPrinter();
  office->setName(QStringLiteral("Office"));
  office->setIsConnected(false);
  PageEditorTestJob::AddPaper(*office, "A4", 2100, 2970);
  struct Case {
    const char* printer;
    const char* paper;
    const char* current;  // the printer unit's current printer
    const char* printerLabel;
    const char* paperLabel;
    int papers;
    const char* refusal;
  } cases[] = {
      {"Lost", "A4", "Plotter", "Printer NOT found", "Paper size NOT valid", 0, "Cannot find printer \"Lost\""},
      {"Plotter", "A3", "Plotter", "Printer", "Paper size", 2, ""},
      {"plotter", "B0", "Plotter", "Printer", "Paper size NOT found", 2, "Selected paper size is not valid."},
      {"Default Printer", "A4", "Plotter", "Printer", "Paper size", 2, ""},
      {"Default Printer", "A4", "Nowhere", "Printer NOT found", "Paper size NOT valid", 0,
       "Cannot find printer \"Default Printer\""},
      {"Office", "A4", "Plotter", "Printer NOT connected", "Paper size", 1, "Printer \"Plotter\" not connected"},
  };
  for (const Case& c : cases) {
    const QString printer = QString::fromLatin1(c.printer), paper = QString::fromLatin1(c.paper),
                  current = QString::fromLatin1(c.current);
    SCOPED_TRACE(c.printer);
    const PagePrinterLabels l = PagePrinterLabelsOf(&t.collection, printer, paper, current);
    EXPECT_EQ(l.printer, QString::fromLatin1(c.printerLabel));
    EXPECT_EQ(l.printerWarns, l.printer != QStringLiteral("Printer"));
    EXPECT_EQ(l.paper, QString::fromLatin1(c.paperLabel));
    EXPECT_EQ(l.paperWarns, l.paper != QStringLiteral("Paper size"));
    EXPECT_EQ(l.papers.size(), c.papers);
    EXPECT_EQ(l.paperText, paper);
    EXPECT_EQ(PagePrintRefusal(&t.collection, printer, paper, current), QString::fromLatin1(c.refusal));
  }
}

// Delete, group and ungroup are one command each, and none on a locked page.
TEST_F(PageEditing, TheKeyEditsAreOneUndoEachAndNoneOnALockedPage) {
  ZuviVeduvPageDataClass& d = *Shown()->pageData();
  PageEditorTestJob::AddRectangle(*Shown(), 200, 100);
  auto selectAll = [&] {
    d.ClearSelectedItems();
    for (int i = 1; i <= d.activeLayer()->numberOfChildren(); ++i)
      if (!d.activeLayer()->GetChild(i)->IsA(ZuviVeduvPageBorderRectangleClass::StaticClassInfo()))
        d.AddSelectedItem(d.activeLayer()->GetChild(i));
  };
  selectAll();
  ASSERT_EQ(d.numberOfSelectedItems(), 2);
  Shown()->setLocked(true);
  editing.DeleteSelectedItems();
  editing.GroupSelected();
  editing.BringToFront();
  EXPECT_EQ(Items(*Shown()), 2);
  EXPECT_EQ(editing.undo().undoCount(), 0);
  Shown()->setLocked(false);
  editing.GroupSelected();
  EXPECT_EQ(Items(*Shown()), 1);
  editing.UngroupSelected();
  EXPECT_EQ(Items(*Shown()), 2);
  selectAll();
  editing.DeleteSelectedItems();
  EXPECT_EQ(Items(*Shown()), 0);
  EXPECT_EQ(editing.undo().undoCount(), 3);
  editing.Undo();
  EXPECT_EQ(Items(*Shown()), 2);
  editing.Undo();
  EXPECT_EQ(Items(*Shown()), 1);
}

TEST_F(PageEditing, AnItemEditStartedAndEndedIsOneCommandAndAnEndAloneNone) {
  editing.EndItemEdit();
  EXPECT_EQ(editing.undo().undoCount(), 0);
  editing.StartItemEdit();
  EXPECT_TRUE(editing.itemEditPending());
  PageEditorTestJob::AddRectangle(*Shown(), 300, 300);
  editing.EndItemEdit();
  EXPECT_FALSE(editing.itemEditPending());
  EXPECT_EQ(editing.undo().undoCount(), 1);
  editing.Undo();
  EXPECT_EQ(Items(*Shown()), 1);
  editing.Redo();
  EXPECT_EQ(Items(*Shown()), 2);
}

// "No" at closing takes the edited pages back byte for byte: the library,
// or a beam/column job's own extra forms (not its common library).
TEST_F(PageEditing, TheOpeningSnapshotGivesTheEditedPagesBackByteForByte) {
  for (bool module : {false, true}) {
    SCOPED_TRACE(module ? "extra forms" : "library");
    ZuviVeduvPageCollectionClass* pages = module ? t.UseBeamColumn() : t.library;
    ASSERT_TRUE(pages);
    ZuviVeduvPageEditing e(&t.job, t.settings);
    const QByteArray before = PageEditorTestJob::Bytes(pages);
    const bool modifiedBefore = pages->modified();
    TController dialog;
    e.TakeOpeningSnapshot(dialog);
    e.SetSwitch(uret_FrontSnapToGrid, true);
    e.RecordMargin(uret_FrontPageMarginTop, 5, 40);
    ASSERT_EQ(e.AddPage(QStringLiteral("New form"), true, {}), QString());
    EXPECT_NE(PageEditorTestJob::Bytes(pages), before);
    EXPECT_TRUE(e.modified());
    dialog.Undo(&t.job);
    EXPECT_EQ(PageEditorTestJob::Bytes(pages), before);
    EXPECT_EQ(pages->modified(), modifiedBefore);
  }
}

TEST_F(PageEditing, AfterTheOpeningSnapshotTheJobsIncludedFormsAreTheLibrarysPagesAgain) {
  ZuviVeduvPageClass* std1 = t.library->GetPageByName(QStringLiteral("STD 1"));
  ASSERT_TRUE(std1);
  std1->setInclude(true);
  t.front->UpdateSaveSTDForm(std1);
  ASSERT_EQ(t.front->numberOfPages(), 1);
  TController dialog;
  editing.TakeOpeningSnapshot(dialog);
  editing.SetSwitch(uret_FrontSnapToGrid, true);
  dialog.Undo(&t.job);
  // The library's pages are read back anew: the job links to those.
  ZuviVeduvPageClass* again = t.library->GetPageByName(QStringLiteral("STD 1"));
  ASSERT_TRUE(again);
  ASSERT_EQ(t.front->numberOfPages(), 1);
  EXPECT_EQ(t.front->GetPage(1), again);
  EXPECT_EQ(t.front->GetPage(1)->name(), QStringLiteral("STD 1"));
}

TEST_F(PageEditing, DeletingAnIncludedFormLeavesTheJobWithoutItAndUndoIncludesTheNewOne) {
  ZuviVeduvPageClass* std1 = t.library->GetPageByName(QStringLiteral("STD 1"));
  ASSERT_TRUE(std1);
  std1->setInclude(true);
  t.front->UpdateSaveSTDForm(std1);
  ASSERT_EQ(t.front->numberOfPages(), 1);
  editing.DeletePage();
  EXPECT_EQ(t.front->numberOfPages(), 0);
  editing.Undo();
  ZuviVeduvPageClass* back = t.library->GetPageByName(QStringLiteral("STD 1"));
  ASSERT_TRUE(back);
  ASSERT_EQ(t.front->numberOfPages(), 1);
  EXPECT_EQ(t.front->GetPage(1), back);
  editing.Redo();
  EXPECT_EQ(t.front->numberOfPages(), 0);
}

TEST_F(PageEditing, ThePropertiesEditorOpensOnTheTabOfTheItemKind) {
  using T = PagePropertyTab;
  ZuviVeduvPageLayerClass* layer = Shown()->pageData()->activeLayer();
  ZuviVeduvPageRectangleClass rect(layer);
  ZuviVeduvPageLineClass line(layer);
  ZuviVeduvPageTextClass text(layer);
  ZuviVeduvPageTextTableClass grid(layer);
  ZuviVeduvPageTableClass data(layer);
  ZuviVeduvPageImageClass picture(layer);
  ZuviVeduvPagePDFImageClass pdf(layer);
  ZuviVeduvPageCADImageClass cad(layer);
  ZuviVeduvPageExcelImageClass sheet(layer);
  struct Case {
    const ZuviVeduvPageItemClass* item;
    QList<T> tabs;
    T first;
  } cases[] = {
      {&rect, {T::ColoursAndLines}, T::ColoursAndLines},
      {&line, {T::ColoursAndLines}, T::ColoursAndLines},
      {&text, {T::Text, T::Border}, T::Text},
      {&grid, {T::ColoursAndLines, T::Text, T::Grid, T::Border}, T::Grid},
      {&data, {T::ColoursAndLines, T::Text, T::DataSource, T::Border}, T::DataSource},
      {&picture, {T::Picture, T::Border}, T::Picture},
      {&pdf, {T::PDF, T::Border}, T::PDF},
      {&cad, {T::CAD, T::Border}, T::CAD},
      {&sheet, {T::Spreadsheet, T::Border}, T::Spreadsheet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item->ClassName().toStdString());
    EXPECT_EQ(PagePropertyTabsOf(c.item), c.tabs);
    EXPECT_EQ(PagePropertyFirstTab(c.item), c.first);
  }
}

// Rows 3 to 5 after the editor opened on 3: "Apply to new created" sets
// rows 4 and 5 only, "Apply to all" all five.
TEST_F(PageEditing, TheNewCreatedRowsAreThoseTheEditorAdded) {
  const QList<bool> existed = {true, true, true, false, false};
  EXPECT_EQ(RowsTakingDefault(existed, false), (QList<int>{4, 5}));
  EXPECT_EQ(RowsTakingDefault(existed, true), (QList<int>{1, 2, 3, 4, 5}));
}
