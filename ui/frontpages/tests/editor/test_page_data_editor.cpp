// The item properties editor driven as a user would: the tabs of each item
// kind, the grid's default sizes at OK, Cancel giving the page data back
// byte for byte, the items' names left alone, "Save at" with a clash and a
// failed copy, and OK as one command of the page editor.
#include <gtest/gtest.h>

#include <QDir>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "PageEditorTestJob.h"
#include "VeskMessages.h"
#include "VeskRecentFiles.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvDataSource.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageDataEditor.h"
#include "ZuviVeduvPageEditor.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageImage.h"
#include "ZuviVeduvPageTable.h"
#include "ZuviVeduvPageText.h"
#include "ZuviVeduvPen.h"
#include "ZuviVeduvSceneRectangle.h"
#include "ZuviVeduvSceneTable.h"

namespace {

class PageDataEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    VeskHeadlessMessages().clear();
    page = t.library->currentPage();
    rect = t.frame;
    rect->setName(QStringLiteral("Frame"));
    framePath = PageItemPath(root(), rect);
  }
  void TearDown() override {
    form.reset();
    VeskHeadlessMessages().clear();
  }
  template <class T>
  T* Add(const char* name) {
    auto* item = static_cast<T*>(Layer()->AddChild(new T(Layer())));
    item->setName(QString::fromLatin1(name));
    item->SetDefaults();
    item->FixUp();
    return item;
  }
  TFormZuviVeduvPageDataEditor& Open(ZuviVeduvPageItemClass* item) {
    page->pageData()->ClearSelectedItems();
    page->pageData()->AddSelectedItem(item);
    form = std::make_unique<TFormZuviVeduvPageDataEditor>();
    form->setVeskPage(page);
    form->InitialiseData(nullptr, &t.job, t.settings);
    form->show();
    return *form;
  }
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    edit->setModified(true);
    emit edit->editingFinished();
  }
  ZuviVeduvPageLayerClass* Layer() const { return page->pageData()->activeLayer(); }
  ZuviVeduvPageGroupClass* root() const { return t.library->currentPage()->pageData()->rootItem(); }
  // Found again by place: a Cancel or an Undo makes the items anew.
  ZuviVeduvPageItemClass* At(const QList<int>& path) const { return PageItemAtPath(root(), path); }
  QStringList Tabs() const {
    QStringList tabs;
    for (int i = 0; i < form->pcTabs->count(); ++i) tabs << form->pcTabs->tabText(i);
    return tabs;
  }
  QStringList Names() const {
    QStringList names;
    for (int i = 1; i <= Layer()->numberOfChildren(); ++i) names << Layer()->GetChild(i)->name();
    return names;
  }

  PageEditorTestJob t;
  ZuviVeduvPageClass* page = nullptr;
  ZuviVeduvPageItemClass* rect = nullptr;
  QList<int> framePath;
  std::unique_ptr<TFormZuviVeduvPageDataEditor> form;
};

}  // namespace

TEST_F(PageDataEditor, ARectangleOpensOnColoursAndLinesWithItsPanelALineWithout) {
  TFormZuviVeduvPageDataEditor& f = Open(rect);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Properties editor"));
  EXPECT_EQ(Tabs(), QStringList{QStringLiteral("Colours and lines")});
  EXPECT_TRUE(f.gbRectangle->isVisible());
  EXPECT_FALSE(f.gbTable->isVisible());
  f.reject();
  auto* line = Add<ZuviVeduvPageLineClass>("Rule");
  Open(line);
  EXPECT_EQ(Tabs(), QStringList{QStringLiteral("Colours and lines")});
  EXPECT_FALSE(form->gbRectangle->isVisible());
}

// Rows 3 to 5 with a row height of 12 mm: "Apply to new created" gives rows
// 4 and 5 the height, "Apply to all" all five.
TEST_F(PageDataEditor, NewRowsTakeTheRowHeightOrAllRowsDo) {
  struct Case {
    bool all;
    QList<double> heights;
  } cases[] = {{false, {5, 5, 5, 12, 12}}, {true, {12, 12, 12, 12, 12}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.all ? "all" : "new created");
    auto* grid = Add<ZuviVeduvPageTextTableClass>("Grid");
    grid->SetTableSize(3, 2);
    for (int r = 1; r <= 3; ++r) grid->table()->GetRow(r)->setDefaultHeight(5);
    TFormZuviVeduvPageDataEditor& f = Open(grid);
    EXPECT_EQ(f.pcTabs->tabText(f.pcTabs->currentIndex()), QStringLiteral("Grid"));
    Type(f.edRows, QStringLiteral("5"));
    Type(f.edRowHeight, QStringLiteral("12"));
    (c.all ? f.rbRowsAll : f.rbRowsNew)->setChecked(true);
    f.btnOK->click();
    ASSERT_EQ(grid->table()->numberOfRows(), 5);
    QList<double> heights;
    for (int r = 1; r <= 5; ++r) heights << grid->table()->GetRow(r)->defaultHeight();
    EXPECT_EQ(heights, c.heights);
    Layer()->RemoveChild(grid);
  }
}

// Pen, text, border and grid size changed, then Cancel: the page data is
// as it was, byte for byte, and no item has a new name.
TEST_F(PageDataEditor, CancelGivesThePageDataBackByteForByteAndNamesStay) {
  auto* text = Add<ZuviVeduvPageTextClass>("Title");
  text->SetText({QStringLiteral("Design certificate")});
  auto* grid = Add<ZuviVeduvPageTextTableClass>("Grid");
  grid->SetTableSize(3, 2);
  page->pageData()->FixUp();  // as the page editor shows it: the field-name switch on every item
  const QStringList names = Names();
  const QByteArray before = PageEditorTestJob::Bytes(page->pageData());
  const QList<QList<int>> paths = {PageItemPath(root(), text), PageItemPath(root(), grid)};
  for (const QList<int>& path : paths) {
    TFormZuviVeduvPageDataEditor& f = Open(At(path));
    Type(f.edThickness, QStringLiteral("4"));
    Type(f.edBorderThickness, QStringLiteral("3"));
    f.chbShowBorder->click();
    if (f.meText->isVisible()) {
      SaveReviewShot(&f, "page_data_editor_text");
      f.meText->setPlainText(QStringLiteral("Changed"));
      f.meText->setFocus();
      f.edThickness->setFocus();
      QCoreApplication::processEvents();
    }
    Type(f.edRows, QStringLiteral("6"));
    ASSERT_NE(PageEditorTestJob::Bytes(page->pageData()), before);
    f.btnCancel->click();
    EXPECT_EQ(PageEditorTestJob::Bytes(page->pageData()), before);
    EXPECT_EQ(Names(), names);
    form.reset();
  }
  // And OK keeps every name too.
  Open(At(paths[0]));
  Type(form->edThickness, QStringLiteral("2"));
  form->btnOK->click();
  EXPECT_EQ(Names(), names);
  EXPECT_EQ(At(paths[0])->node()->pen().width(), 2);
}

TEST_F(PageDataEditor, ATypedNumberOutsideItsRangeIsRefusedAndTheStoredOneStays) {
  TFormZuviVeduvPageDataEditor& f = Open(rect);
  const int width = rect->node()->pen().width();
  for (const char* typed : {"nan", "inf", "", "10001", "-1"}) {
    SCOPED_TRACE(typed);
    VeskHeadlessMessages().clear();
    Type(f.edThickness, QString::fromLatin1(typed));
    EXPECT_EQ(VeskHeadlessMessages().count(), 1);
    EXPECT_EQ(rect->node()->pen().width(), width);
    EXPECT_EQ(f.edThickness->text(), QString::number(width));
  }
}

// The corner radius is kept; "Keep original proportions" writes on the PDF
// and CAD tabs as on the picture tab; the CAD tab has no viewer.
TEST_F(PageDataEditor, RadiusAndProportionsAreStoredOnEveryKind) {
  TFormZuviVeduvPageDataEditor& f = Open(rect);
  f.chbRoundCorners->click();
  EXPECT_TRUE(f.edRadius->isEnabled());
  Type(f.edRadius, QStringLiteral("7.5"));
  f.btnOK->click();
  auto* scene = static_cast<ZuviVeduvSceneRectangleClass*>(rect->node());
  EXPECT_TRUE(scene->roundRect());
  EXPECT_DOUBLE_EQ(scene->radius(), 7.5);
  struct Case {
    ZuviVeduvPageImageClass* item;
    const char* tab;
    bool viewer;
  } cases[] = {{Add<ZuviVeduvPageImageClass>("Logo"), "Picture", false},
               {Add<ZuviVeduvPagePDFImageClass>("Drawing"), "PDF", true},
               {Add<ZuviVeduvPageCADImageClass>("Plan"), "CAD", false},
               {Add<ZuviVeduvPageExcelImageClass>("Sheet"), "Spreadsheet", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    Open(c.item);
    EXPECT_EQ(form->pcTabs->tabText(form->pcTabs->currentIndex()), QString::fromLatin1(c.tab));
    EXPECT_EQ(form->btnViewer->isVisible(), c.viewer);
    const bool was = c.item->lockProportions();
    form->chbKeepProportions->click();
    EXPECT_EQ(c.item->lockProportions(), !was);
    form->btnOK->click();
  }
}

// A CAD item's properties name what its drawing holds that is not drawn
// (here two viewports of no size), once; a drawing drawn whole names
// nothing.
TEST_F(PageDataEditor, ACADItemNamesTheKindsItsDrawingLeavesOut) {
  QTemporaryDir folder;
  const QString plan = folder.filePath(QStringLiteral("plan.dxf"));
  {
    QFile file(plan);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n200\n21\n100\n"
               "0\nVIEWPORT\n8\n0\n67\n1\n0\nVIEWPORT\n8\n0\n67\n1\n0\nENDSEC\n0\nEOF\n");
  }
  auto* item = Add<ZuviVeduvPageCADImageClass>("Plan");
  item->setFileName(plan);
  item->FixUpImages();
  Open(item);
  EXPECT_EQ(form->lblNotDrawn->text(), QStringLiteral("Not drawn here: VIEWPORT."));
  SaveReviewShot(form.get(), "page_data_editor_cad");
  form->btnOK->click();
  Open(rect);
  EXPECT_TRUE(form->lblNotDrawn->text().isEmpty());
  form->btnOK->click();
}

// A drawing or PDF page that gives no picture says why in the item's
// properties, naming the file: here the reproducer of a text met 1,999,000
// times (a front page took 65 s over it) and a PDF whose page tree poppler
// refuses.
TEST_F(PageDataEditor, ADocumentThatGivesNoPictureSaysWhy) {
  const QString fuzz = QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../../fuzz/"));
  const QString drawing = fuzz + QStringLiteral("/corpus_cad/text-240-letters-met-1999000-times.dxf");
  const QString pdf = fuzz + QStringLiteral("/corpus_pdf_working_copy/page-count-7-over-3.pdf");
  auto* plan = Add<ZuviVeduvPageCADImageClass>("Plan");
  plan->setFileName(drawing);
  plan->FixUpImages();
  Open(plan);
  EXPECT_TRUE(form->lblNotDrawn->isVisibleTo(form.get()));
  EXPECT_EQ(form->lblNotDrawn->text(),
            QStringLiteral("The drawing file \"%1\" cannot be read: its blocks and viewports would draw more than "
                           "4000000 entities and points, a text counting its letters and a line or a fill its size in "
                           "the drawing.")
                .arg(drawing));
  SaveReviewShot(form.get(), "page_data_editor_cad_refused");
  form->btnOK->click();
  auto* page = Add<ZuviVeduvPagePDFImageClass>("Details");
  page->setFileName(pdf);
  page->FixUpImages();
  Open(page);
  EXPECT_TRUE(form->lblNotDrawn->text().contains(QStringLiteral("poppler refuses it (Error: Page count (7)")))
      << form->lblNotDrawn->text().toStdString();
  form->btnOK->click();
}

// "..." beside a CAD item's file name chooses among the five CAD kinds of
// the shared list, DXF first, from the item's folder; the plot chosen is
// the item's file and its picture.
TEST_F(PageDataEditor, ACADItemChoosesItsFileAmongTheFiveCADKinds) {
  const QString plot =
      QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../../graphics/tests/data/cad/hand-beam.plt"));
  QTemporaryDir folder;
  const QString plan = folder.filePath(QStringLiteral("plan.dxf"));
  {
    QFile file(plan);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n200\n21\n100\n0\nENDSEC\n0\nEOF\n");
  }
  auto* item = Add<ZuviVeduvPageCADImageClass>("Plan");
  item->setFileName(plan);
  Open(item);
  QString folderAsked, preselected;
  QStringList filters;
  form->chooseFile = [&](const QString& from, const QStringList& offered, const QString& first) {
    folderAsked = from;
    filters = offered;
    preselected = first;
    return plot;
  };
  form->btnBrowse->click();
  EXPECT_EQ(folderAsked, folder.path());
  EXPECT_EQ(filters, (QStringList{QString::fromUtf8("AutoCAD\u00ae DXF (*.dxf)"), QString::fromUtf8("AutoCAD\u00ae DWG (*.dwg)"),
                                  "HPGL/2 (*.plt)", "Computer Graphics Metafile (*.cgm)",
                                  "Scalable Vector Graphics (*.svg)"}));
  EXPECT_EQ(preselected, filters.first());
  EXPECT_EQ(item->fileName(), plot);
  EXPECT_EQ(form->edFileName->text(), plot);
  // The plot is drawn as itself, its proportions kept.
  const auto* node = dynamic_cast<const ZuviVeduvSceneCADImageClass*>(item->image());
  ASSERT_TRUE(node && node->drawing());
  EXPECT_FALSE(node->pictureSize().isEmpty());
  form->btnOK->click();
}

// "Save at" copies the picture's file into the data folder: a file of the
// name there is replaced only after Yes; No and a failed copy leave the item
// on its own file.
TEST_F(PageDataEditor, SaveAtAsksAtAClashAndKeepsTheFileAfterNoOrAFailure) {
  QTemporaryDir source, data;
  const QString picture = source.filePath(QStringLiteral("logo.png"));
  auto write = [](const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  auto read = [](const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  write(picture, "new logo");
  write(data.filePath(QStringLiteral("logo.png")), "old logo");
  t.settings->CreateAndAddFileData()->setLastDataPath(data.path() + u'/');
  auto* logo = Add<ZuviVeduvPageImageClass>("Logo");
  logo->setFileName(picture);
  int asked = 0;
  for (bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "Yes" : "No");
    TFormZuviVeduvPageDataEditor& f = Open(logo);
    f.askReplace = [&](const QString&) {
      ++asked;
      return replace;
    };
    ASSERT_TRUE(f.btnSaveAt->isEnabled());
    f.btnSaveAt->click();
    EXPECT_EQ(logo->fileName(), replace ? data.filePath(QStringLiteral("logo.png")) : picture);
    EXPECT_EQ(read(data.filePath(QStringLiteral("logo.png"))), replace ? QByteArray("new logo") : QByteArray("old logo"));
    f.btnOK->click();
  }
  EXPECT_EQ(asked, 2);
  // Now in the data folder: no "Save at", whatever the letter case.
  Open(logo);
  EXPECT_FALSE(form->btnSaveAt->isEnabled());
  form->btnOK->click();
  // A folder that cannot be written (a file stands in its place).
  logo->setFileName(picture);
  const QString blocked = source.filePath(QStringLiteral("blocked"));
  write(blocked, "not a folder");
  t.settings->GetLastFile(1)->setLastDataPath(blocked + u'/');
  VeskHeadlessMessages().clear();
  Open(logo);
  form->btnSaveAt->click();
  ASSERT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().records().first().Text.startsWith(QStringLiteral("Can not copy File: ") + picture));
  EXPECT_EQ(logo->fileName(), picture);
}

// OK in the page editor is one command on its own undo; Undo gives the pen back.
TEST_F(PageDataEditor, OkIsOneCommandOfThePageEditor) {
  TFormZuviVeduvPageEditor editor;
  editor.InitialiseData(nullptr, &t.job, t.settings);
  const int width = rect->node()->pen().width();
  page->pageData()->AddSelectedItem(rect);
  editor.runProperties = [](TFormZuviVeduvPageDataEditor& d) {
    d.show();
    Type(d.edThickness, QStringLiteral("9"));
    SaveReviewShot(&d, "page_data_editor");
    d.btnOK->click();
    return d.result();
  };
  editor.EditProperties();
  ZuviVeduvPageItemClass* frame = At(framePath);
  EXPECT_EQ(frame->node()->pen().width(), 9);
  EXPECT_EQ(editor.editing().undo().undoCount(), 1);
  editor.ActionUndo->trigger();
  frame = At(framePath);
  EXPECT_EQ(frame->node()->pen().width(), width);
  EXPECT_EQ(frame->name(), QStringLiteral("Frame"));
  // Cancel pushes nothing.
  t.library->currentPage()->pageData()->AddSelectedItem(frame);
  editor.runProperties = [](TFormZuviVeduvPageDataEditor& d) {
    Type(d.edThickness, QStringLiteral("8"));
    d.btnCancel->click();
    return d.result();
  };
  editor.EditProperties();
  EXPECT_EQ(editor.editing().undo().undoCount(), 0);
  EXPECT_EQ(editor.editing().undo().redoCount(), 1);
  EXPECT_EQ(At(framePath)->node()->pen().width(), width);
}

// A cancelled variable editor puts the page's items back from its own
// snapshot: the properties editor goes on with the new item at the same
// place, and nobody's name changed.
TEST_F(PageDataEditor, AfterACancelledVariableEditorTheItemIsFoundAgainByItsPlace) {
  auto* text = Add<ZuviVeduvPageTextClass>("Title");
  text->SetText({QStringLiteral("Design certificate")});
  const QStringList names = Names();
  const QList<int> path = PageItemPath(root(), text);
  TFormZuviVeduvPageDataEditor& f = Open(text);
  QTimer::singleShot(0, [] {
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
  });
  f.btnInsertVariable->click();
  ASSERT_TRUE(f.selectedItem());
  EXPECT_EQ(f.selectedItem(), At(path));
  EXPECT_EQ(f.meText->toPlainText(), QStringLiteral("Design certificate"));
  Type(f.edTextRotation, QStringLiteral("15"));
  f.btnOK->click();
  EXPECT_DOUBLE_EQ(At(path)->rotationAngle(), 15);
  EXPECT_EQ(Names(), names);
}

// A data table without a source takes the first of the front model's.
TEST_F(PageDataEditor, ADataTableWithoutASourceTakesTheFirstOfTheModel) {
  auto* table = Add<ZuviVeduvPageTableClass>("Schedule");
  ASSERT_GT(t.front->numberOfDataSources(), 0);
  TFormZuviVeduvPageDataEditor& f = Open(table);
  EXPECT_EQ(Tabs(), (QStringList{QStringLiteral("Colours and lines"), QStringLiteral("Text"),
                                 QStringLiteral("Data source"), QStringLiteral("Border")}));
  EXPECT_EQ(f.pcTabs->tabText(f.pcTabs->currentIndex()), QStringLiteral("Data source"));
  EXPECT_FALSE(f.gbTable->isHidden());
  EXPECT_TRUE(f.meText->isHidden());
  EXPECT_EQ(f.lvSources->count(), t.front->numberOfDataSources());
  EXPECT_EQ(f.lvSources->item(0)->text(), t.front->GetDataSource(1)->description());
  EXPECT_EQ(f.dataSource(), t.front->GetDataSource(1));
  f.btnOK->click();
}
