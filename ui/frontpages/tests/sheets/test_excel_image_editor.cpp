// The spreadsheet editor on a two-sheet workbook made through the engine,
// driven as a user would: the cell value box and the grid, the sheet tabs,
// formats, clipboard, zoom, files that do not open or save, and "Comp
// results...".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "../../../../beamcolumn/tests/support/CompTestJob.h"
#include "EventWaits.h"
#include "ModalCloser.h"
#include "VeskCompExcelResultsViewer.h"
#include "VeskMessages.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvOfficeProcess.h"
#include "ZuviVeduvExcelImageEditor.h"
#include "ZuviVeduvExcelImageViewer.h"
#include "ZuviVeduvSheetGridModel.h"
#include "ZuviVeduvSpreadsheetEngine.h"
#include "ZuviVeduvSpreadsheetRenderer.h"
#include "ZuviVeduvWorkbookPalette.h"

namespace {

using SheetEditor = TFormZuviVeduvExcelImageEditor;

QByteArray BookBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ExcelImageEditor : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!ZuviVeduvSpreadsheetEngine::Available()) return;
    s_Files = new QTemporaryDir;
    s_Book = s_Files->filePath(QStringLiteral("two sheets.xlsx"));
    ZuviVeduvSpreadsheetEngine e;
    s_Made = e.New(2) && e.SetCell(1, 0, 0, QStringLiteral("3")) && e.SetCell(1, 1, 1, QStringLiteral("=A1*2")) &&
             e.Save(s_Book);
  }
  static void TearDownTestSuite() { delete s_Files; }
  void SetUp() override {
    WidgetTestApp();
    if (!ZuviVeduvSpreadsheetEngine::Available())
      GTEST_SKIP() << "LibreOffice is not installed (" << SpreadsheetRendererMissingMessage().toStdString() << ")";
    ASSERT_TRUE(s_Made);
    book = dir.filePath(QStringLiteral("book.xlsx"));
    ASSERT_TRUE(QFile::copy(s_Book, book));
    VeskHeadlessMessages().clear();
    before = SetZuviVeduvSpreadsheetEditorDialogs({});
  }
  void TearDown() override { SetZuviVeduvSpreadsheetEditorDialogs(before); }
  std::unique_ptr<SheetEditor> Open(const QString& file, IVeskJobModel* model = nullptr) {
    auto form = std::make_unique<SheetEditor>();
    form->fileName = file;
    form->InitialiseData(nullptr, model, nullptr);
    form->show();
    QCoreApplication::processEvents();
    return form;
  }
  static QString Shown(SheetEditor& f, int row, int column) {
    return f.Data->model()->index(row, column).data().toString();
  }
  static void Type(SheetEditor& f, const QString& text) {
    f.ebCellValue->setFocus();
    f.ebCellValue->setText(text);
    f.ebCellValue->setModified(true);  // as typing leaves it
  }
  static QString LastMessage() {
    return VeskHeadlessMessages().records().isEmpty() ? QString() : VeskHeadlessMessages().records().last().Text;
  }
  // The dialogs answer these.
  void Answer(const QString& open, const QString& save) {
    ZuviVeduvSpreadsheetEditorDialogs d;
    d.open = [open](QWidget*, const QString&) { return open; };
    d.save = [save](QWidget*, const QString&) { return save; };
    SetZuviVeduvSpreadsheetEditorDialogs(d);
  }

  QTemporaryDir dir;
  QString book;
  ZuviVeduvSpreadsheetEditorDialogs before;
  static inline QTemporaryDir* s_Files = nullptr;
  static inline QString s_Book;
  static inline bool s_Made = false;
};

TEST_F(ExcelImageEditor, TheBoxShowsTheFormulaTheGridItsValueAndBothSurviveSaveAndReopen) {
  auto f = Open(book);
  ASSERT_TRUE(f->fileLoaded()) << LastMessage().toStdString();
  EXPECT_EQ(f->tcMain->count(), 2);
  EXPECT_TRUE(f->ebCellValue->isEnabled());
  f->SetCurrentCell(1, 1);
  EXPECT_EQ(f->ebCellValue->text(), QStringLiteral("=A1*2"));
  EXPECT_EQ(Shown(*f, 1, 1), QStringLiteral("6"));  // 3 x 2
  SaveReviewShot(f.get(), "spreadsheet_editor_formula");
  // A1 typed in the box: 4, so B2 = 8.
  f->SetCurrentCell(0, 0);
  Type(*f, QStringLiteral("4"));
  f->CellValueKey(Qt::Key_Return);
  EXPECT_EQ(Shown(*f, 1, 1), QStringLiteral("8"));
  f->Save();
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty()) << LastMessage().toStdString();
  f.reset();
  auto again = Open(book);
  ASSERT_TRUE(again->fileLoaded());
  again->SetCurrentCell(1, 1);
  EXPECT_EQ(again->ebCellValue->text(), QStringLiteral("=A1*2"));
  EXPECT_EQ(Shown(*again, 1, 1), QStringLiteral("8"));
  EXPECT_EQ(Shown(*again, 0, 0), QStringLiteral("4"));
  // Typed in the box and saved at once, in the grid and the sheet changed:
  // nothing typed is lost.
  again->activateWindow();
  ASSERT_TRUE(WaitActive(again.get()));
  again->SetCurrentCell(0, 0);
  again->ebCellValue->setFocus();
  again->ebCellValue->selectAll();
  QTest::keyClicks(again->ebCellValue, QStringLiteral("12"));
  again->ActionSave->trigger();
  again->Data->setFocus();  // leaving the box moves one to the right
  again->SetCurrentCell(2, 2);
  again->Data->edit(again->Data->currentIndex());
  auto* cellEditor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(cellEditor);
  ASSERT_NE(cellEditor, again->ebCellValue);
  cellEditor->setText(QStringLiteral("grid"));
  again->tcMain->setCurrentIndex(1);
  EXPECT_EQ(again->engine().Cell(1, 2, 2).text, QStringLiteral("grid"));
  again.reset();
  ZuviVeduvSpreadsheetEngine reader;
  ASSERT_TRUE(reader.Open(book, true)) << reader.errorMessage().toStdString();
  EXPECT_EQ(reader.Cell(1, 0, 0).text, QStringLiteral("12"));
  EXPECT_EQ(reader.Cell(1, 1, 1).text, QStringLiteral("24"));
}

// The first spreadsheet of a session starts the office, which can take a
// minute or two: the status line says so and how long it has waited while
// the window waits under a wait cursor, and names the file once it is open.
TEST_F(ExcelImageEditor, TheOfficesStartShowsOnTheStatusLineUntilTheFileIsOpen) {
  struct PaintedTexts : QObject {
    QStringList texts;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint)
        texts << static_cast<QLabel*>(watched)->text() + (QApplication::overrideCursor() ? " (wait cursor)" : "");
      return false;
    }
  } painted;
  SharedOffice().Stop();
  auto form = std::make_unique<SheetEditor>();
  form->fileName = book;
  form->show();
  QCoreApplication::processEvents();
  form->lblFile->installEventFilter(&painted);
  form->InitialiseData(nullptr, nullptr, nullptr);
  ASSERT_TRUE(form->fileLoaded()) << LastMessage().toStdString();
  ASSERT_FALSE(painted.texts.isEmpty());
  EXPECT_EQ(painted.texts.first(), QStringLiteral("Starting the office: 0 s of at most 120 s (wait cursor)"));
  for (const QString& text : painted.texts)
    EXPECT_TRUE(text.startsWith(QStringLiteral("Starting the office: "))) << text.toStdString();
  EXPECT_EQ(form->lblFile->text(), QDir::toNativeSeparators(book));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The next window finds the office running.
  const qint64 office = SharedOffice().processId();
  auto second = Open(book);
  EXPECT_TRUE(second->fileLoaded()) << LastMessage().toStdString();
  EXPECT_EQ(SharedOffice().processId(), office);
}

TEST_F(ExcelImageEditor, TheViewerOpensOnTheFileWithNoItemsSettings) {
  auto f = Open(book);
  ASSERT_TRUE(f->fileLoaded());
  QString shown;
  bool settings = true;
  WhenDialogAppears<TFormZuviVeduvExcelImageViewer>([&](TFormZuviVeduvExcelImageViewer* v) {
    shown = v->fileName;
    settings = v->excelPreview != nullptr;
    v->reject();
  });
  f->ActionShowViewer->trigger();
  EXPECT_EQ(shown, book);
  EXPECT_FALSE(settings);
  EXPECT_FALSE(f->hasDimmer());
}

TEST_F(ExcelImageEditor, SheetCommandsRebuildTheTabsAndOneSheetCannotGo) {
  auto f = Open(book);
  ASSERT_TRUE(f->fileLoaded());
  EXPECT_TRUE(f->ActionDelete->isEnabled());
  f->ActionAdd->trigger();  // after the last, sheet 1 active
  ASSERT_EQ(f->tcMain->count(), 3);
  EXPECT_EQ(f->tcMain->currentIndex(), 0);
  EXPECT_EQ(f->activeSheet(), 1);
  f->tcMain->setCurrentIndex(1);
  EXPECT_EQ(f->activeSheet(), 2);
  f->ActionInsert->trigger();  // at sheet 2, which stays active: the new sheet
  ASSERT_EQ(f->tcMain->count(), 4);
  EXPECT_EQ(f->tcMain->currentIndex(), 1);
  EXPECT_EQ(f->tcMain->tabText(2), QStringLiteral("Sheet2"));
  EXPECT_NE(f->tcMain->tabText(1), QStringLiteral("Sheet2"));
  f->ActionDelete->trigger();  // the new sheet goes; Sheet2 takes its place
  ASSERT_EQ(f->tcMain->count(), 3);
  EXPECT_EQ(f->tcMain->currentIndex(), 1);
  EXPECT_EQ(f->tcMain->tabText(1), QStringLiteral("Sheet2"));
  f->tcMain->setCurrentIndex(2);
  f->ActionDelete->trigger();  // the last: the one before it is active
  EXPECT_EQ(f->tcMain->currentIndex(), 1);
  f->ActionDelete->trigger();
  ASSERT_EQ(f->tcMain->count(), 1);
  EXPECT_FALSE(f->ActionDelete->isEnabled());
  f->DeleteSheet();
  EXPECT_EQ(f->engine().sheetCount(), 1);
  EXPECT_EQ(f->tcMain->tabText(0), QStringLiteral("Sheet1"));
}

TEST_F(ExcelImageEditor, EscapeRestoresAndMovesRightEnterWritesAndMovesDown) {
  auto f = Open(book);
  ASSERT_TRUE(f->fileLoaded());
  f->activateWindow();
  ASSERT_TRUE(WaitActive(f.get()));
  f->SetCurrentCell(0, 0);
  Type(*f, QStringLiteral("99"));
  QTest::keyClick(f->ebCellValue, Qt::Key_Escape);
  EXPECT_TRUE(f->isVisible());  // Escape in the box does not close the editor
  EXPECT_EQ(f->engine().Cell(1, 0, 0).text, QStringLiteral("3"));
  EXPECT_EQ(f->currentRow(), 0);
  EXPECT_EQ(f->currentColumn(), 1);
  f->SetCurrentCell(2, 0);
  Type(*f, QStringLiteral("7"));
  QTest::keyClick(f->ebCellValue, Qt::Key_Return);
  EXPECT_EQ(f->engine().Cell(1, 2, 0).text, QStringLiteral("7"));
  EXPECT_EQ(f->currentRow(), 3);  // down only: the focus going to the grid moves nothing more
  EXPECT_EQ(f->currentColumn(), 0);
  EXPECT_EQ(f->result(), 0);
  // Leaving the box writes and moves one to the right.
  Type(*f, QStringLiteral("left"));
  f->Data->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(f->engine().Cell(1, 3, 0).text, QStringLiteral("left"));
  EXPECT_EQ(f->currentRow(), 3);
  EXPECT_EQ(f->currentColumn(), 1);
  // Leaving or Enter without typing writes nothing back: 3.456 shown as
  // "3.46" keeps its value (B7 = A7 x 1000 = 3456, not 3460).
  ASSERT_TRUE(f->engine().SetCells(1, 6, 0, {{QStringLiteral("3.456"), QStringLiteral("=A7*1000")}}));
  ZuviVeduvCellFormatRecord twoPlaces;
  twoPlaces.numberFormat = QStringLiteral("0.00");
  ASSERT_TRUE(f->engine().ApplyFormat(1, 6, 0, ZuviVeduvFormatTarget::Cell, twoPlaces));
  f->SetCurrentCell(6, 0);
  EXPECT_EQ(f->ebCellValue->text(), QStringLiteral("3.46"));
  f->ebCellValue->setFocus();
  f->Data->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(f->currentColumn(), 1);
  f->SetCurrentCell(6, 0);
  f->CellValueKey(Qt::Key_Return);
  EXPECT_EQ(f->currentRow(), 7);
  EXPECT_EQ(f->engine().Cell(1, 6, 1).text, QStringLiteral("3456"));
  // Read only: the box writes nothing either.
  f->SetReadOnly(true);
  f->SetCurrentCell(4, 0);
  Type(*f, QStringLiteral("no"));
  f->CellValueKey(Qt::Key_Return);
  EXPECT_EQ(f->engine().Cell(1, 4, 0).text, QString());
  EXPECT_FALSE(f->Data->model()->flags(f->Data->model()->index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(ExcelImageEditor, FormatsCopyPasteAndTheFormatDialogsOfCellRowAndColumn) {
  auto f = Open(book);
  ASSERT_TRUE(f->fileLoaded());
  // A1 bold; Paste Format before any Copy Format gives format 0: plain.
  ZuviVeduvCellFormatRecord bold;
  bold.fontStyle = fsb_Bold;
  ASSERT_TRUE(f->engine().ApplyFormat(1, 0, 0, ZuviVeduvFormatTarget::Cell, bold));
  EXPECT_EQ(f->clipFormat(), 0);
  f->SetCurrentCell(0, 0);
  f->ActionPasteFormat->trigger();
  EXPECT_EQ(f->engine().FormatIndex(1, 0, 0), 0);
  // The dialog: its caption, the cell's record in, the edited one out.
  QStringList captions;
  bool ok = true;
  ZuviVeduvSpreadsheetEditorDialogs d;
  d.format = [&](QWidget*, const QString& caption, ZuviVeduvCellFormatRecord& record) {
    captions << caption;
    record.fontStyle = fsb_Italic;
    record.fontColorIndex = 3;
    return ok;
  };
  SetZuviVeduvSpreadsheetEditorDialogs(d);
  ZuviVeduvCellFormatRecord r;
  f->SetCurrentCell(2, 1);
  f->ActionCellFormat->trigger();
  ASSERT_TRUE(f->engine().CellFormat(1, 2, 1, r));
  EXPECT_EQ(r.fontStyle, fsb_Italic);
  EXPECT_EQ(r.fontColorIndex, 3);
  // Copied from B3 and pasted on D5.
  f->ActionCopyFormat->trigger();
  EXPECT_GT(f->clipFormat(), 0);
  f->SetCurrentCell(4, 3);
  f->ActionPasteFormat->trigger();
  ASSERT_TRUE(f->engine().CellFormat(1, 4, 3, r));
  EXPECT_EQ(r.fontStyle, fsb_Italic);
  // Row 8 and column H.
  f->SetCurrentCell(7, 0);
  f->ActionRowFormat->trigger();
  ASSERT_TRUE(f->engine().CellFormat(1, 7, 100, r));
  EXPECT_EQ(r.fontStyle, fsb_Italic);
  f->SetCurrentCell(0, 7);
  f->ActionColFormat->trigger();
  ASSERT_TRUE(f->engine().CellFormat(1, 500, 7, r));
  EXPECT_EQ(r.fontStyle, fsb_Italic);
  EXPECT_EQ(captions, (QStringList{"Format Cells:", "Format Row:", "Format Column:"}));
  // Cancel changes nothing, whatever the dialog did to its record.
  ok = false;
  f->SetCurrentCell(9, 9);
  f->ActionCellFormat->trigger();
  EXPECT_EQ(f->engine().FormatIndex(1, 9, 9), 0);
}

// The grid shows what the formats say: numbers right and text left under
// the general alignment, and the letters, colours and fill a format gives.
TEST_F(ExcelImageEditor, TheGridShowsEachCellsLook) {
  auto f = Open(book);
  ASSERT_TRUE(f->fileLoaded());
  QAbstractItemModel* m = f->Data->model();
  const auto across = [m](int row, int column) {
    return Qt::Alignment(m->index(row, column).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
  };
  ASSERT_TRUE(f->engine().SetCell(1, 2, 0, QStringLiteral("Load")));
  f->SetCurrentCell(2, 0);
  EXPECT_EQ(across(0, 0), Qt::AlignRight);  // 3
  EXPECT_EQ(across(1, 1), Qt::AlignRight);  // =A1*2
  EXPECT_EQ(across(2, 0), Qt::AlignLeft);   // "Load"
  EXPECT_FALSE(m->index(2, 0).data(Qt::FontRole).isValid());
  EXPECT_FALSE(m->index(2, 0).data(Qt::BackgroundRole).isValid());
  // Bold, red, on yellow and centred through the format dialog's OK; an
  // empty cell of the row keeps its fill.
  ZuviVeduvSpreadsheetEditorDialogs d;
  d.format = [](QWidget*, const QString&, ZuviVeduvCellFormatRecord& record) {
    record.fontStyle = fsb_Bold;
    record.fontColorIndex = NearestWorkbookColorIndex(DefaultWorkbookPalette(), Qt::red);
    record.fillPattern = 2;
    record.fillForegroundIndex = NearestWorkbookColorIndex(DefaultWorkbookPalette(), Qt::yellow);
    record.hAlign = 2;
    return true;
  };
  SetZuviVeduvSpreadsheetEditorDialogs(d);
  f->ActionRowFormat->trigger();
  const QFont font = m->index(2, 0).data(Qt::FontRole).value<QFont>();
  EXPECT_TRUE(font.bold());
  EXPECT_FALSE(font.italic());
  EXPECT_EQ(m->index(2, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
  EXPECT_EQ(m->index(2, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
  EXPECT_EQ(across(2, 0), Qt::AlignHCenter);
  EXPECT_EQ(m->index(2, 7).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
  EXPECT_FALSE(m->index(3, 0).data(Qt::BackgroundRole).isValid());
  // The cell's own look does not undo the zoom.
  f->StartZoom(true);
  for (int i = 0; i < 20; ++i) f->ZoomTick();
  f->StopZoom();
  const QFont shown = m->index(2, 0).data(Qt::FontRole).value<QFont>().resolve(f->Data->font());
  EXPECT_DOUBLE_EQ(shown.pointSizeF(), f->Data->font().pointSizeF());
  EXPECT_TRUE(shown.bold());
  f->Data->selectionModel()->clearSelection();
  f->SetCurrentCell(0, 3);
  SaveReviewShot(f.get(), "spreadsheet_editor_formats");
}

// A workbook written by another office: a merged heading in a larger
// family of letters, and a boxed cell. The grid shows them as the viewer
// does: the heading over two columns in its family at twice the size (at
// any zoom), the box drawn on all four sides.
TEST_F(ExcelImageEditor, TheGridShowsBordersFontsAndMergedCells) {
  const QString fods = dir.filePath(QStringLiteral("boxed.fods"));
  {
    QFile f(fods);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:font-face-decls>
  <style:font-face style:name="DejaVu Serif" svg:font-family="'DejaVu Serif'" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"/>
 </office:font-face-decls>
 <office:automatic-styles>
  <style:style style:name="head" style:family="table-cell">
   <style:text-properties style:font-name="DejaVu Serif" fo:font-size="20pt"/>
  </style:style>
  <style:style style:name="box" style:family="table-cell">
   <style:table-cell-properties fo:border="0.74pt solid #ff0000"/>
  </style:style>
 </office:automatic-styles>
 <office:body><office:spreadsheet>
  <table:table table:name="Loads">
   <table:table-row>
    <table:table-cell table:style-name="head" table:number-columns-spanned="2" office:value-type="string"><text:p>Roof loads</text:p></table:table-cell>
    <table:covered-table-cell/>
   </table:table-row>
   <table:table-row>
    <table:table-cell office:value-type="string"><text:p>G</text:p></table:table-cell>
    <table:table-cell table:style-name="box" office:value-type="float" office:value="0.6"><text:p>0.6</text:p></table:table-cell>
   </table:table-row>
  </table:table>
 </office:spreadsheet></office:body>
</office:document>
)");
  }
  auto f = Open(fods);
  ASSERT_TRUE(f->fileLoaded()) << LastMessage().toStdString();
  QAbstractItemModel* m = f->Data->model();
  EXPECT_EQ(Shown(*f, 0, 0), QStringLiteral("Roof loads"));
  EXPECT_EQ(f->Data->columnSpan(0, 0), 2);
  EXPECT_EQ(f->Data->rowSpan(0, 0), 1);
  EXPECT_EQ(f->Data->columnSpan(1, 0), 1);
  const auto shownFont = [&](int row, int column) {
    return m->index(row, column).data(Qt::FontRole).value<QFont>().resolve(f->Data->font());
  };
  EXPECT_EQ(shownFont(0, 0).family(), QStringLiteral("DejaVu Serif"));
  EXPECT_NEAR(shownFont(0, 0).pointSizeF(), 2 * f->Data->font().pointSizeF(), 0.05);
  EXPECT_FALSE(m->index(1, 0).data(Qt::FontRole).isValid()) << "a plain cell keeps the grid's letters";
  const QVariantList sides = m->index(1, 1).data(ZuviVeduvSheetGridModel::BordersRole).toList();
  ASSERT_EQ(sides.size(), 8);
  for (int k = 0; k < 4; ++k) {
    EXPECT_GT(sides.at(2 * k).toInt(), 0) << "side " << k;
    EXPECT_EQ(QColor::fromRgb(QRgb(sides.at(2 * k + 1).toInt())), QColor(Qt::red)) << "side " << k;
  }
  EXPECT_FALSE(m->index(1, 0).data(ZuviVeduvSheetGridModel::BordersRole).isValid());
  // Drawn: the box's red left edge on the grid.
  f->Data->selectionModel()->clearSelection();
  f->SetCurrentCell(3, 3);
  QCoreApplication::processEvents();
  const QRect cell = f->Data->visualRect(m->index(1, 1));
  const QImage shot = f->Data->viewport()->grab().toImage();
  int red = 0;
  for (int y = cell.top() + 2; y < cell.bottom() - 2; ++y) {
    const QColor c = shot.pixelColor(cell.left(), y);
    red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
  }
  EXPECT_GT(red, cell.height() / 2);
  // Zoomed, the heading stays twice the grid's letters.
  f->StartZoom(true);
  for (int i = 0; i < 10; ++i) f->ZoomTick();
  f->StopZoom();
  EXPECT_NEAR(shownFont(0, 0).pointSizeF(), 2 * f->Data->font().pointSizeF(), 0.05);
  SaveReviewShot(f.get(), "spreadsheet_editor_borders_fonts_merges");
}

TEST_F(ExcelImageEditor, ThePastedTextFillsCellsFromTheCurrentOneAndCopyGivesItBack) {
  auto f = Open(book);
  ASSERT_TRUE(f->fileLoaded());
  QApplication::clipboard()->setText(QStringLiteral("1\t2\n3\t=A20*2\n"));
  f->SetCurrentCell(19, 0);
  f->ActionPaste->trigger();
  EXPECT_EQ(Shown(*f, 19, 1), QStringLiteral("2"));
  EXPECT_EQ(Shown(*f, 20, 0), QStringLiteral("3"));
  EXPECT_EQ(f->engine().Cell(1, 20, 1).formula, QStringLiteral("=A20*2"));
  EXPECT_EQ(Shown(*f, 20, 1), QStringLiteral("2"));  // 1 x 2
  f->Data->selectionModel()->select(QItemSelection(f->Data->model()->index(19, 0), f->Data->model()->index(20, 1)),
                                    QItemSelectionModel::ClearAndSelect);
  QApplication::clipboard()->clear();
  f->ActionCopy->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1\t2\n3\t2\n"));
  // The fitting commands keep the current cell.
  f->SetCurrentCell(20, 1);
  for (QAction* a : {f->ActionAutofitRow, f->ActionAutofitCol, f->ActionAutofitAllRows}) {
    a->trigger();
    EXPECT_EQ(f->currentRow(), 20) << a->text().toStdString();
    EXPECT_EQ(f->currentColumn(), 1) << a->text().toStdString();
    EXPECT_EQ(f->ebCellValue->text(), QStringLiteral("=A20*2"));
  }
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty()) << LastMessage().toStdString();
}

TEST_F(ExcelImageEditor, ZoomStopsAt400And40AndTheWorksheetSwitchResizesTheGrid) {
  auto f = Open(book);
  ASSERT_TRUE(f->fileLoaded());
  const double base = f->Data->font().pointSizeF();
  f->StartZoom(true);
  for (int i = 0; i < 100; ++i) f->ZoomTick();
  f->StopZoom();
  EXPECT_EQ(f->zoom(), 400);
  EXPECT_DOUBLE_EQ(f->Data->font().pointSizeF(), base * 4);
  f->StartZoom(false);
  for (int i = 0; i < 100; ++i) f->ZoomTick();
  f->StopZoom();
  EXPECT_EQ(f->zoom(), 40);
  f->ActionZoomRestore->trigger();
  EXPECT_EQ(f->zoom(), 100);
  EXPECT_TRUE(f->fullWorksheet());
  EXPECT_EQ(f->Data->model()->rowCount(), 65535);
  EXPECT_EQ(f->Data->model()->columnCount(), 255);
  f->ActionShowFull->trigger();
  EXPECT_FALSE(f->fullWorksheet());
  EXPECT_EQ(f->Data->model()->rowCount(), 2 + 20);  // the used B2 and room beyond
  EXPECT_EQ(f->Data->model()->columnCount(), 2 + 20);
}

// The grid takes the sheet's row heights and column widths (1/100 mm) at the
// screen's resolution and the zoom: a column fitted to a long text widens in
// the grid as on the sheet, and the rows and columns past the used range
// stand at the sheet's standard size.
TEST_F(ExcelImageEditor, TheGridShowsTheSheetsRowHeightsAndColumnWidthsAtTheZoom) {
  auto f = Open(book);
  ASSERT_TRUE(f->fileLoaded());
  auto pixels = [&f](int hundredthsOfMm, int dpi) {
    return std::max(2, int(std::lround(hundredthsOfMm / 2540.0 * dpi * f->zoom() / 100.0)));
  };
  const int dpiX = f->Data->logicalDpiX(), dpiY = f->Data->logicalDpiY();
  int height = 0, standard = 0;
  ASSERT_TRUE(f->engine().RowHeightAndColumnWidth(1, 0, 40, height, standard));
  ASSERT_GT(standard, 0);
  EXPECT_EQ(f->Data->columnWidth(0), pixels(standard, dpiX));
  EXPECT_EQ(f->Data->columnWidth(40), pixels(standard, dpiX));
  EXPECT_EQ(f->Data->rowHeight(0), pixels(height, dpiY));

  f->activateWindow();
  ASSERT_TRUE(WaitActive(f.get()));
  f->SetCurrentCell(0, 0);
  Type(*f, QStringLiteral("A text far longer than a standard column is wide"));
  QTest::keyClick(f->ebCellValue, Qt::Key_Return);
  f->SetCurrentCell(0, 0);
  f->ActionAutofitCol->trigger();
  int fittedHeight = 0, fitted = 0;
  ASSERT_TRUE(f->engine().RowHeightAndColumnWidth(1, 0, 0, fittedHeight, fitted));
  ASSERT_GT(fitted, standard * 2);
  EXPECT_EQ(f->Data->columnWidth(0), pixels(fitted, dpiX));
  EXPECT_EQ(f->Data->columnWidth(1), pixels(standard, dpiX)) << "the other columns keep theirs";
  SaveReviewShot(f.get(), "excel_image_editor_fitted_column");

  f->SetZoom(200);
  EXPECT_EQ(f->Data->columnWidth(0), pixels(fitted, dpiX));
  EXPECT_EQ(f->Data->columnWidth(0), std::lround(fitted / 2540.0 * dpiX * 2.0));
  EXPECT_EQ(f->Data->rowHeight(0), pixels(fittedHeight, dpiY));
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty()) << LastMessage().toStdString();
}

TEST_F(ExcelImageEditor, WithoutAFileOnlyCreateNewAndOpenActAndCreateNewMakesThreeSheets) {
  auto f = Open(dir.filePath(QStringLiteral("gone.xlsx")));
  EXPECT_FALSE(f->fileLoaded());
  EXPECT_FALSE(f->tcMain->isVisible());
  EXPECT_FALSE(f->ebCellValue->isEnabled());
  EXPECT_FALSE(f->ActionSave->isEnabled());
  EXPECT_FALSE(f->ActionCellFormat->isEnabled());
  EXPECT_FALSE(f->ActionZoomIn->isEnabled());
  EXPECT_TRUE(f->ActionCreateNew->isEnabled());
  EXPECT_TRUE(f->ActionOpenFile->isEnabled());
  EXPECT_TRUE(f->ActionExit->isEnabled());
  // A name without an extension gets ".xls".
  Answer({}, dir.filePath(QStringLiteral("new")));
  f->ActionCreateNew->trigger();
  const QString made = dir.filePath(QStringLiteral("new.xls"));
  ASSERT_TRUE(f->fileLoaded()) << LastMessage().toStdString();
  EXPECT_TRUE(QFileInfo(made).isFile());
  EXPECT_EQ(f->fileName, made);
  EXPECT_EQ(f->tcMain->count(), 3);
  EXPECT_TRUE(f->tcMain->isVisible());
  EXPECT_TRUE(f->ebCellValue->isEnabled());
  ZuviVeduvSpreadsheetEngine reader;
  ASSERT_TRUE(reader.Open(made, true)) << reader.errorMessage().toStdString();
  EXPECT_EQ(reader.sheetCount(), 3);
  // Only "Close the editor" answers OK.
  f->ActionExit->trigger();
  EXPECT_EQ(f->result(), QDialog::Accepted);
}

TEST_F(ExcelImageEditor, FailedSavesAndOpensNameTheFileAndTheReasonAndLoseNothing) {
  auto f = Open(book);
  ASSERT_TRUE(f->fileLoaded());
  const QByteArray original = BookBytes(book);
  f->SetCurrentCell(0, 0);
  Type(*f, QStringLiteral("5"));
  f->CellValueKey(Qt::Key_Return);
  // A folder stands where the file would go; a read-only folder where the
  // permissions bind (not for the superuser).
  const QString blocked = dir.filePath(QStringLiteral("taken.xlsx"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.xlsx")));
  QStringList targets = {blocked};
  const QString locked = dir.filePath(QStringLiteral("locked"));
  QDir(dir.path()).mkdir(QStringLiteral("locked"));
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  {
    QFile probe(locked + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly)) targets << locked + QStringLiteral("/book.xlsx");
    else probe.remove();
  }
  for (const QString& target : targets) {
    VeskHeadlessMessages().clear();
    Answer({}, target);
    f->ActionSaveAs->trigger();
    EXPECT_TRUE(LastMessage().contains(QDir::toNativeSeparators(target))) << LastMessage().toStdString();
    EXPECT_TRUE(LastMessage().contains(QStringLiteral(": "))) << LastMessage().toStdString();
    EXPECT_EQ(f->fileName, book);
    // Create new onto it fails too: the workbook and its unsaved 5 stay.
    VeskHeadlessMessages().clear();
    f->ActionCreateNew->trigger();
    EXPECT_TRUE(LastMessage().contains(QDir::toNativeSeparators(target))) << LastMessage().toStdString();
    EXPECT_EQ(f->fileName, book);
    EXPECT_EQ(f->tcMain->count(), 2);
    EXPECT_EQ(f->engine().Cell(1, 0, 0).text, QStringLiteral("5"));
  }
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(BookBytes(book), original);
  // A text file under a workbook's name does not open.
  const QString text = dir.filePath(QStringLiteral("x.xlsx"));
  {
    QFile t(text);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("a note, not a workbook\n");
  }
  VeskHeadlessMessages().clear();
  Answer(text, {});
  f->ActionOpenFile->trigger();
  EXPECT_TRUE(LastMessage().contains(QDir::toNativeSeparators(text))) << LastMessage().toStdString();
  EXPECT_FALSE(f->fileLoaded());
  EXPECT_FALSE(f->tcMain->isVisible());
  EXPECT_FALSE(f->ActionSave->isEnabled());
  EXPECT_EQ(BookBytes(book), original);
}

TEST_F(ExcelImageEditor, CompResultsWaitForABeamAndGoWithTheEditor) {
  comp_test_job::CompTestJob none(0, false);
  auto f = Open(book, none.model.get());
  EXPECT_FALSE(f->ActionViewCompResults->isEnabled());
  f->ShowCompResults();
  EXPECT_EQ(VeskCompExcelResultsViewer(), nullptr);
  f.reset();
  comp_test_job::CompTestJob job(1, true);
  auto g = Open(book, job.model.get());
  ASSERT_TRUE(g->ActionViewCompResults->isEnabled());
  g->ActionViewCompResults->trigger();
  ASSERT_NE(VeskCompExcelResultsViewer(), nullptr);
  EXPECT_TRUE(VeskCompExcelResultsViewer()->isVisible());
  g->reject();
  EXPECT_EQ(VeskCompExcelResultsViewer(), nullptr);
}

}  // namespace
