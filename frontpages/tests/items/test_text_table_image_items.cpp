// Texts filled from page variables, tables filled from data sources and
// their column handles, and pictures that keep their proportions.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "FrontPagesTestPage.h"
#include "FrontPagesTestSupport.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageImage.h"
#include "ZuviVeduvPageItemVisitor.h"
#include "ZuviVeduvPageTable.h"
#include "ZuviVeduvDeviceContext.h"
#include "ZuviVeduvPageText.h"

namespace {
// Checks text, table and picture items by setting a property on the item and then reading the
// scene object it holds, such as the text's lines or the table's cells. Text and table items hang
// on one layer built over a test page, through which they reach the page's variables, data sources
// and design view flag. Visitors passed to the layer's Accept carry changes of that page state to
// the items. The picture test needs no layer: it builds items without a parent and also sends them
// through XML and back.
class TextTableImageItems : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFrontPagesTestClasses();
    page.root.CreateChild(QStringLiteral("PageNumber"), 3);
    page.root.CreateChild(QStringLiteral("TotalNumberOfPages"), 12);
    page.root.CreateChild(QStringLiteral("Client.Name"), QStringLiteral("Smith"));
    // A variable that exists but is empty behaves differently from an unknown one: it vanishes
    // from the text, while an unknown name stays as written.
    page.root.CreateChild(QStringLiteral("Client.Fax"), QString());
    layer = new ZuviVeduvPageLayerClass(&page);
  }
  // The layer was given a pointer to page, so it goes first; page is a member and outlives
  // TearDown.
  void TearDown() override { delete layer; }
  ZuviVeduvPageTextClass* AddText(const QStringList& lines) {
    auto* text = static_cast<ZuviVeduvPageTextClass*>(layer->AddChild(new ZuviVeduvPageTextClass(nullptr)));
    // The text is set once the item is on the layer, and tests read the filled lines straight
    // afterwards without an update call.
    text->SetText(lines);
    return text;
  }
  TestPageClass page;
  ZuviVeduvPageLayerClass* layer = nullptr;
};

// Names match whatever their case, and an unknown or unclosed variable stays as typed while others
// in its line are still filled. The characters #13#10 split one line into two. A line left blank
// is dropped, and so is one whose empty variables leave only punctuation: "$(Client.Fax),
// $(Client.Fax)." comes down to ", ." and prints nothing.
TEST_F(TextTableImageItems, VariablesFillTheTextsLines) {
  struct Case {
    QStringList lines;
    QStringList printed;
  } cases[] = {
      {{QStringLiteral("$(PageNumber) of $(TotalNumberOfPages)")}, {QStringLiteral("3 of 12")}},
      {{QStringLiteral("$(PageNumbr) of $(TotalNumberOfPages)")}, {QStringLiteral("$(PageNumbr) of 12")}},
      {{QStringLiteral("$(client.name)")}, {QStringLiteral("Smith")}},
      {{QStringLiteral("Fax $(Client.Fax"), QStringLiteral("x")}, {QStringLiteral("Fax $(Client.Fax"), QStringLiteral("x")}},
      {{QStringLiteral("$(Client.Fax)"), QStringLiteral("$(Client.Fax), $(Client.Fax).")}, {}},
      {{QStringLiteral("Level 2#13#10Smith Street")}, {QStringLiteral("Level 2"), QStringLiteral("Smith Street")}},
      {{QStringLiteral("Level 2#13#10   ")}, {QStringLiteral("Level 2")}},
  };
  for (const Case& c : cases) {
    ZuviVeduvPageTextClass* text = AddText(c.lines);
    EXPECT_EQ(text->text()->text(), c.printed) << c.lines.join(QLatin1Char('|')).toStdString();
    // Design view shows every line as written.
    text->setShowFieldName(true);
    EXPECT_EQ(text->text()->text(), c.lines);
    EXPECT_TRUE(text->node()->drawBoundingBox());
  }
  auto placed = ZuviVeduvPageTextClass::CreateFormItem(nullptr);
  ASSERT_EQ(placed->numberOfTextLines(), 1);
  EXPECT_EQ(placed->GetTextLine(1)->description(), QStringLiteral("TextBox\r"));
  // Placed with a click, its box holds its word on one line, uncut.
  {
    ZuviVeduvSceneTextClass* t = placed->text();
    ZuviVeduvDeviceContextClass dc(nullptr);
    ZEZRect free{0, 0, 0, 0}, boxed{0, 0, 0, 0};
    // Zero limits measure the word unconstrained; the second call applies the item's own limits.
    // Equal sizes mean no wrapping or cutting, and the width check rules out two empty
    // measurements that would also be equal.
    dc.MeasureString(free, t->text(), 0, 0, 0, 0, t->font(), &t->stringFormat());
    dc.MeasureString(boxed, t->text(), 0, 0, t->maxWidth(), t->maxHeight(), t->font(), &t->stringFormat());
    EXPECT_GT(free.Width, 10);
    EXPECT_NEAR(boxed.Width, free.Width, 1e-6);
    EXPECT_NEAR(boxed.Height, free.Height, 1e-6);
    EXPECT_LE(free.Height, t->maxHeight());
  }
  // Only the page number loses its "Form." prefix; a variable without a prefix and an unclosed one
  // pass through unchanged.
  EXPECT_EQ(ConvertLegacyVariables(QStringLiteral("$(Form.PageNumber) / $(Total) $(A.b")),
            QStringLiteral("$(PageNumber) / $(Total) $(A.b"));
}

TEST_F(TextTableImageItems, TheUpdateVisitorFollowsThePagesDesignView) {
  ZuviVeduvPageTextClass* text = AddText({QStringLiteral("$(PageNumber)")});
  page.designView = true;
  ZuviVeduvPageUpdateVisitorClass visitor;
  // The flag is read anew on each Accept, so one visitor serves both passes: the first shows the
  // variable's name, the second its value.
  layer->Accept(visitor);
  EXPECT_TRUE(text->showFieldName());
  EXPECT_EQ(text->text()->text(), QStringList{QStringLiteral("$(PageNumber)")});
  page.designView = false;
  layer->Accept(visitor);
  EXPECT_EQ(text->text()->text(), QStringList{QStringLiteral("3")});
}

TEST_F(TextTableImageItems, TablesShowTheirSourceOrSayWhyNot) {
  auto* table = static_cast<ZuviVeduvPageTableClass*>(layer->AddChild(new ZuviVeduvPageTableClass(nullptr)));
  // Rows and columns count from 1 here but from 0 in the source's cell names, so cell (2, 3) reads
  // "r1c2". A missing cell, or one that isn't text, gives an empty string.
  auto cellText = [&](int r, int c) {
    auto* cell = dynamic_cast<ZuviVeduvSceneTextClass*>(table->table()->FindTableItem(r, c));
    return cell ? cell->text().join(QLatin1Char('|')) : QString();
  };
  TestDataSourceClass codes(QStringLiteral("Codes"), 2, 3);
  // Entered under its name so that the attaching visitor further down can find it; setDataSource
  // takes the pointer directly.
  page.sources[QStringLiteral("Codes")] = &codes;
  table->setDataSource(&codes);
  EXPECT_EQ(table->dataSourceName(), QStringLiteral("Codes"));
  EXPECT_EQ(table->table()->numberOfRows(), 2);
  EXPECT_EQ(table->table()->numberOfColumns(), 3);
  EXPECT_EQ(cellText(2, 3), QStringLiteral("r1c2"));
  EXPECT_EQ(table->numberOfHandles(), 4);  // columns + 1
  table->setShowFieldName(true);
  EXPECT_EQ(cellText(1, 1), QStringLiteral("[Codes]"));
  table->setShowFieldName(false);
  table->setDataSource(nullptr);
  EXPECT_EQ(cellText(1, 1), QStringLiteral("[Data source '' not currently available!]"));

  // A stored name without a source: the visitor attaches the page's source.
  auto* named = static_cast<ZuviVeduvPageTableClass*>(layer->AddChild(new ZuviVeduvPageTableClass(nullptr)));
  // Writing the name straight into the stored data gives a table that knows its source's name but
  // has no pointer to it.
  named->tableData.DataSourceName.Assign(QStringLiteral("Codes"));
  named->UpdateSource();
  ZuviVeduvPageUpdateTableDataSourceClass attach;
  layer->Accept(attach);
  EXPECT_EQ(named->dataSource(), &codes);
  // A source that is freed leaves no dangling link behind.
  {
    TestDataSourceClass shortLived(QStringLiteral("Gone"), 1, 1);
    named->setDataSource(&shortLived);
    EXPECT_EQ(named->dataSource(), &shortLived);
  }
  EXPECT_EQ(named->dataSource(), nullptr);
  // Freeing the source cleared the pointer but not the name, which is why the placeholder can
  // still say 'Gone'.
  named->UpdateSource();
  auto* placeholder = dynamic_cast<ZuviVeduvSceneTextClass*>(named->table()->FindTableItem(1, 1));
  ASSERT_TRUE(placeholder);
  EXPECT_EQ(placeholder->text().join(QString()), QStringLiteral("[Data source 'Gone' not currently available!]"));
  // A source of no rows keeps the size and clears the cells.
  named->setDataSource(&codes);
  // The table has just taken 2 rows from codes, so the 2 rows found afterwards are kept ones, with
  // no items left in them.
  TestDataSourceClass empty(QStringLiteral("Empty"), 0, 3);
  named->setDataSource(&empty);
  EXPECT_EQ(named->table()->numberOfRows(), 2);
  EXPECT_EQ(named->table()->numberOfTableItems(), 0);
}

TEST_F(TextTableImageItems, DraggingTheLeftEdgeKeepsTheOtherColumnBoundaries) {
  auto* table = static_cast<ZuviVeduvPageTextTableClass*>(layer->AddChild(new ZuviVeduvPageTextTableClass(nullptr)));
  table->SetTableSize(1, 3);
  const double w1 = table->table()->GetColumn(1)->widthDPI();
  // Handle n stands on the left edge of column n, and the last handle on the table's right edge.
  // This position is noted before the drag as the reference for both moves.
  const float boundary2 = table->GetHandle(3)->worldPos().X;
  // Moving the left edge from 0 to 20 takes 20 points off column 1 and shifts the table right by
  // as much, so the later boundaries stay put.
  table->DoMove(TPointF{20, 0}, 0, table->GetHandle(1));
  EXPECT_NEAR(table->table()->GetColumn(1)->widthDPI(), w1 - 20, 1e-4);
  EXPECT_NEAR(table->GetHandle(1)->worldPos().X, 20, 1e-3);
  EXPECT_NEAR(table->GetHandle(3)->worldPos().X, boundary2, 1e-3);
  // Handle 3 sits on column 2's right edge: dragging it sets that width.
  table->DoMove(TPointF{boundary2 + 30, 0}, 0, table->GetHandle(3));
  // Column 2 still had its initial 20 mm, about 56.7 points, so the drag makes it about 86.7.
  EXPECT_NEAR(table->table()->GetColumn(2)->widthDPI(), MillimetresToPoints(20) + 30, 1e-3);
  table->SetDefaults();
  EXPECT_TRUE(table->table()->showBorder());
  EXPECT_TRUE(table->table()->showHorLines());
}

TEST_F(TextTableImageItems, LockedPicturesKeepTheirProportions) {
  struct Case {
    double boxW, boxH, picW, picH, w, h;
  } cases[] = {{100, 100, 400, 200, 100, 50}, {100, 100, 200, 400, 50, 100}, {300, 10, 400, 200, 20, 10},
               {100, 100, 400, 0, 100, 100}};
  for (const Case& c : cases) {
    double w = c.boxW, h = c.boxH;
    // Width and height are changed in place, scaled by the smaller of the two ratios: for a 300 x
    // 10 box and a 400 x 200 picture, 0.05 beats 0.75 and gives 20 x 10. A picture without height
    // leaves the box as it was.
    FitToAspect(w, h, c.picW, c.picH);
    EXPECT_NEAR(w, c.w, 1e-9);
    EXPECT_NEAR(h, c.h, 1e-9);
  }

  // The folder is deleted with this object, so it has to last until the copy and FixUpImages have
  // read the file again.
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("logo.png"));
  QImage picture(400, 200, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(file));
  ZuviVeduvPageImageClass item(nullptr);
  item.SetBounds(0, 0, 100, 100);
  item.setLockProportions(true);
  // Clears the flag after the setup calls, so that the next check answers for setFileName alone.
  item.ReSetModified();
  item.setFileName(file);
  EXPECT_TRUE(item.modified());
  ASSERT_TRUE(item.image()->image());
  EXPECT_EQ(item.GetLocalBounds(), (ZEZRect{0, 0, 100, 50}));
  item.ReSetModified();
  item.setFileName(file);  // the same name: no reload, no change
  EXPECT_FALSE(item.modified());
  // New bounds are refitted at once while the proportions are locked, without loading the picture
  // again.
  item.SetBounds(0, 0, 300, 10);
  EXPECT_NEAR(item.image()->width(), 20, 1e-9);
  EXPECT_NEAR(item.image()->height(), 10, 1e-9);

  // A copy loads its own picture.
  ZuviVeduvPageImageClass copy(nullptr);
  item.PastePropertiesTo(&copy, true);
  EXPECT_EQ(copy.fileName(), file);
  ASSERT_TRUE(copy.image()->image());
  EXPECT_NE(copy.image()->image(), item.image()->image());
  // Clearing drops the picture only; FixUpImages brings it back without the file name being set
  // again.
  item.ClearImages();
  EXPECT_FALSE(item.image()->image());
  item.FixUpImages();
  EXPECT_TRUE(item.image()->image());

  ZuviVeduvPageExcelImageClass sheet(nullptr);
  EXPECT_EQ(sheet.excelPreview().pageNumber(), 0);
  // Every choice is written, also at its default, and reads back.
  const QString sheetXml = ToXML(sheet);
  for (const char* attribute : {"SheetName=", "PageNumber=\"0\"", "ShowAllSheets=\"0\"", "ShowGrid=", "ShowHeadings=",
                                "HideHeaders=", "HideFooters="})
    EXPECT_TRUE(sheetXml.contains(QLatin1String(attribute))) << attribute;
  // The ampersand and angle brackets show that the name is escaped in the XML and restored on
  // reading.
  sheet.excelPreview().setSheetName(QStringLiteral("Loads & <Spans>"));
  sheet.excelPreview().setShowGrid(true);
  sheet.excelPreview().setHideFooters(true);
  auto sheetBack = ReadBack<ZuviVeduvPageExcelImageClass>(sheet);
  ASSERT_TRUE(sheetBack);
  EXPECT_EQ(sheetBack->excelPreview().sheetName(), QStringLiteral("Loads & <Spans>"));
  EXPECT_TRUE(sheetBack->excelPreview().showGrid());
  EXPECT_TRUE(sheetBack->excelPreview().hideFooters());
  // A flag left off beside two switched on would reveal values stored under the wrong attribute.
  EXPECT_FALSE(sheetBack->excelPreview().showHeadings());
  ZuviVeduvPagePDFImageClass pdf(nullptr);
  EXPECT_EQ(pdf.PDFPreview().pageNumber(), 1);
  // Differs from the initial 1, so a page number lost on the way would show.
  pdf.PDFPreview().setPageNumber(4);
  auto back = ReadBack<ZuviVeduvPagePDFImageClass>(pdf);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->PDFPreview().pageNumber(), 4);
  EXPECT_TRUE(dynamic_cast<ZuviVeduvScenePDFImageClass*>(back->node()));
}
}  // namespace
