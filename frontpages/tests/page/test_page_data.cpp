// Page data: paper, margins and their printer correction, the working
// area, zoom, the selection and deleting, saving, and old page layouts.
#include <gtest/gtest.h>

#include <QBuffer>
#include <cmath>

#include "FrontPagesTestSupport.h"
#include "VeskMessages.h"
#include "VeskZEZStream.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageRectangle.h"

namespace {
// Checks one page's data from paper size to screen, selection and file. Sizes and margins are set
// in millimetres and read back in points, 72 to the inch; zoom and screen resolution then turn
// points into pixels. FixUp gives a new page the working-area rectangle on its active layer, so
// counts of children after it include that rectangle. Old layouts come in through Read, a plain
// sequence of values whose version decides which of them are present.
class PageData : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFrontPagesTestClasses(); }
};

// Returns the first border rectangle on the active layer, or null if there is none. Children count
// from one, and the active layer must exist, so tests call FixUp or read a page first.
ZuviVeduvPageBorderRectangleClass* WorkingArea(ZuviVeduvPageDataClass& page) {
  for (int i = 1; i <= page.activeLayer()->numberOfChildren(); ++i)
    if (auto* r = dynamic_cast<ZuviVeduvPageBorderRectangleClass*>(page.activeLayer()->GetChild(i))) return r;
  return nullptr;
}

TEST_F(PageData, ANewA4PageHasItsPointsMarginsAndWorkingAreaAndWritesNothingOfItsOwn) {
  ZuviVeduvPageDataClass page(nullptr);
  // 210 mm x 72 / 25.4 = 595.3 -> 595; 297 -> 841.9 -> 842; 20 mm -> 56.7 -> 57; 5 mm -> 14.2 -> 14.
  EXPECT_EQ(page.pageWidthDPI(), 595);
  EXPECT_EQ(page.pageHeightDPI(), 842);
  EXPECT_EQ(page.pageMarginLeftDPI(), 57);
  EXPECT_EQ(page.pageMarginRightDPI(), 14);
  EXPECT_EQ(page.pageMarginTopDPI(), 14);
  EXPECT_EQ(page.pageMarginBottomDPI(), 14);
  EXPECT_EQ(page.drawingPageWidth(), 524);   // 595 - 57 - 14
  EXPECT_EQ(page.drawingPageHeight(), 814);  // 842 - 14 - 14
  page.FixUp();
  ZuviVeduvPageBorderRectangleClass* area = WorkingArea(page);
  ASSERT_TRUE(area);
  // The rectangle is 2 points smaller than the drawing area each way: 524 - 2 = 522 and 814 - 2 =
  // 812.
  EXPECT_EQ(area->rectangle()->width(), 522);
  EXPECT_EQ(area->rectangle()->height(), 812);
  const QString xml = ToXML(page);
  // The search is narrowed to the page's own opening tag, since items inside the page may write
  // attributes of the same names. Values still at their defaults must be absent from it.
  const QString head = xml.mid(xml.indexOf(QStringLiteral("<ZuviVeduvPageDataClass")));
  const QString tag = head.left(head.indexOf(u'>'));
  for (const char* attribute : {"DrawBorder", "ShowFieldNames", "GridSize", "PrinterName", "PaperSize",
                                "PrinterPageWidth", "PageMarginLeft", "PagePortrait"})
    EXPECT_FALSE(tag.contains(QLatin1String(attribute))) << attribute << " in " << tag.toStdString();
}

TEST_F(PageData, LandscapeTurnsTheActualSheetAndAnEvenPageSwapsTheSideMargins) {
  ZuviVeduvPageDataClass page(nullptr);
  page.setPagePortrait(false);
  // Turning the page swaps the actual sizes, while pageWidth and pageHeight go on describing the
  // paper upright.
  EXPECT_EQ(page.actualPageWidth(), 297);
  EXPECT_EQ(page.actualPageHeight(), 210);
  EXPECT_EQ(page.pageWidth(), 210);
  EXPECT_EQ(page.pageHeight(), 297);
  page.setPagePortrait(true);
  page.setEvenPage(true);
  EXPECT_EQ(page.pageMarginLeftDPI(), 14);
  EXPECT_EQ(page.pageMarginRightDPI(), 57);
}

TEST_F(PageData, APrinterWhosePrintableAreaStartsInsideMovesTheMargins) {
  ZuviVeduvPageDataClass page(nullptr);
  // 100 px at 600 dpi = 4.23 mm -> 4: left 20 - 4 = 16, right 5 + 4 = 9,
  // top 5 - 4 = 1, bottom 5 + 4 = 9 millimetres.
  page.SetPrinterOffset(100, 100, 600, 600);
  EXPECT_EQ(page.pageMarginLeftDPI(), 57) << "on screen the printer is not asked";
  page.setPrintToScreen(false);
  // Called for its effect: it works the four corrected margins out again, and the fields below are
  // read after it. They hold millimetres here, while the getter itself returns points.
  page.pageMarginLeftDPI();
  EXPECT_EQ(page.pageData.PageMarginLeftDPI, 16);
  EXPECT_EQ(page.pageData.PageMarginRightDPI, 9);
  EXPECT_EQ(page.pageData.PageMarginTopDPI, 1);
  EXPECT_EQ(page.pageData.PageMarginBottomDPI, 9);
  EXPECT_EQ(page.pageMarginLeftDPI(), 45);  // 16 mm -> 45.35 pt
}

TEST_F(PageData, DynamicZoomStopsAtItsBoundsInSteps) {
  ZuviVeduvPageDataClass page(nullptr);
  page.StartDynamicZoomIn();
  EXPECT_TRUE(page.dynamicZoomRunning());
  int steps = 0;
  for (int tick = 0; tick < 40; ++tick) {
    // Compared exactly, so a tick at the limit must leave the zoom untouched and not merely close.
    const double was = page.zoom();
    page.OnTimedZoom();
    if (page.zoom() != was) ++steps;
  }
  // Each step is 0.02, so from 1.0 to 1.5 takes 25; the other 15 ticks do nothing.
  EXPECT_EQ(steps, 25);
  EXPECT_NEAR(page.zoom(), 1.5, 1e-9);
  page.StopDynamicZoom();
  EXPECT_FALSE(page.dynamicZoomRunning());
  page.OnTimedZoom();
  EXPECT_NEAR(page.zoom(), 1.5, 1e-9) << "no pending step once stopped";
  page.StartDynamicZoomOut();
  page.OnTimedZoom();
  EXPECT_NEAR(page.zoom(), 1.48, 1e-9);
  // From 1.48 down to 0.5 takes 49 steps, so 60 ticks also run past the lower limit.
  for (int tick = 0; tick < 60; ++tick) page.OnTimedZoom();
  EXPECT_NEAR(page.zoom(), 0.5, 1e-9);
  page.StopDynamicZoom();
}

TEST_F(PageData, ScreenPointsGoThroughMarginsCanvasBorderZoomAndResolution) {
  ZuviVeduvPageDataClass page(nullptr);
  // At 144 dots per inch a point is 2 pixels, the factor in the sums below.
  page.SetScreenDpi(144, 144);
  double x = 0, y = 0;
  // Both calls change x and y in place. The page's origin becomes a screen position here, and the
  // reverse call further down starts from that position and has to come back to zero.
  page.TransformToPageScreen(x, y);
  // (0 + 57 + 28.35) x 2 and (0 + 14 + 28.35) x 2 pixels.
  EXPECT_NEAR(x, (57 + 72 / 2.54) * 2, 1e-6);
  EXPECT_NEAR(y, (14 + 72 / 2.54) * 2, 1e-6);
  page.TransformScreenToPage(x, y);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(y, 0, 1e-6);
  // The extent: (595 + 2 x 28.35) x 2 = 1303.4 -> 1303.
  EXPECT_EQ(page.newPageWidth(), 1303);
  // Zero would leave nothing to divide by when screen positions are turned back, so the old
  // resolution stays.
  page.SetScreenDpi(0, 0);
  EXPECT_EQ(page.screenDpi().X, 144) << "a resolution of nothing is refused";
}

TEST_F(PageData, DeletingTheWorkingAreaWithALineDeletesOnlyTheLineAndSaysSoOnce) {
  ZuviVeduvPageDataClass page(nullptr);
  page.FixUp();
  auto* line = page.activeLayer()->AddChild(new ZuviVeduvPageLineClass(page.activeLayer()));
  page.AddSelectedItem(WorkingArea(page));
  page.AddSelectedItem(line);
  auto* messages = dynamic_cast<VeskHeadlessMessageService*>(&VeskMessages());
  ASSERT_TRUE(messages);
  messages->clear();
  // The protected rectangle must not stop the line from being deleted, and the selection ends up
  // empty although one of its items survives.
  page.DeleteSelectedItems();
  EXPECT_EQ(page.numberOfSelectedItems(), 0);
  ASSERT_EQ(page.activeLayer()->numberOfChildren(), 1);
  EXPECT_TRUE(WorkingArea(page));
  ASSERT_EQ(messages->count(), 1);
  EXPECT_EQ(messages->records().back().Text, QStringLiteral("Working area rectangle can not be deleted."));
}

TEST_F(PageData, GroupingNeedsTwoItemsAndUngroupingKeepsPlainItemsSelected) {
  ZuviVeduvPageDataClass page(nullptr);
  page.FixUp();
  auto* a = static_cast<ZuviVeduvPageRectangleClass*>(
      page.activeLayer()->AddChild(new ZuviVeduvPageRectangleClass(page.activeLayer())));
  auto* b = static_cast<ZuviVeduvPageRectangleClass*>(
      page.activeLayer()->AddChild(new ZuviVeduvPageRectangleClass(page.activeLayer())));
  b->SetBounds(100, 50, 10, 10);
  page.AddSelectedItem(a);
  page.GroupSelected();
  // The working area and the two rectangles. Grouping both later leaves 2, the group standing in
  // for the pair.
  EXPECT_EQ(page.activeLayer()->numberOfChildren(), 3) << "one item is no group";
  page.UngroupSelected();
  ASSERT_EQ(page.numberOfSelectedItems(), 1);
  EXPECT_EQ(page.GetSelectedItem(1), a);

  page.AddSelectedItem(b);
  page.GroupSelected();
  ASSERT_EQ(page.activeLayer()->numberOfChildren(), 2);
  ASSERT_TRUE(page.HasSelectedGroup());
  auto* group = static_cast<ZuviVeduvPageGroupClass*>(page.GetSelectedItem(1));
  // Moves the group's node and not the children's. Ungrouping has to carry this move into each
  // child, or b would jump back to (100, 50).
  group->node()->Translate(5, 7);  // the group moved as one
  page.UngroupSelected();
  EXPECT_EQ(page.activeLayer()->numberOfChildren(), 3);
  ASSERT_EQ(page.numberOfSelectedItems(), 2);
  EXPECT_FALSE(page.HasSelectedGroup());
  // The group's move is kept by its children.
  const ZEZRect local = b->GetLocalBounds();
  const TPointF corner = b->TransformLocalToWorld(TPointF{float(local.X), float(local.Y)});
  EXPECT_NEAR(corner.X, 105, 1e-4);
  EXPECT_NEAR(corner.Y, 57, 1e-4);
}

TEST_F(PageData, SnappingAndTheNearestItemAndHandle) {
  ZuviVeduvPageDataClass page(nullptr);
  page.FixUp();
  EXPECT_EQ(page.Snap(TPointF{14, 26}), (TPointF{14, 26}));
  page.setSnapToGrid(true);
  // With a grid of 10 a point goes to the nearest line: 14 to 10 and 26 to 30.
  EXPECT_EQ(page.Snap(TPointF{14, 26}), (TPointF{10, 30}));
  // A point far past the page (a damaged file) snaps without overflow.
  const TPointF far = page.Snap(TPointF{1e30f, -1e30f});
  EXPECT_TRUE(std::isfinite(far.X) && std::isfinite(far.Y));
  // The sign must survive too. A count of grid steps this large does not fit an integer, so the
  // rounding cannot pass through one.
  EXPECT_GT(far.X, 0);
  EXPECT_LT(far.Y, 0);
  auto* r = static_cast<ZuviVeduvPageRectangleClass*>(
      page.activeLayer()->AddChild(new ZuviVeduvPageRectangleClass(page.activeLayer())));
  r->SetBounds(100, 100, 50, 50);
  // Brings the handles to the new bounds before the search measures its distances from them.
  r->UpdateHandles();
  ZuviVeduvPageItemClass* item = nullptr;
  ZuviVeduvPageItemHandleClass* handle = nullptr;
  // The working area is no candidate on an ordinary page.
  EXPECT_EQ(page.FindClosestHandle(item, handle, TPointF{0, 0}), 200);  // |100| + |100| to the top-left
  EXPECT_EQ(item, r);
  EXPECT_EQ(handle->handleType(), ht_TopLeft);
  // On a border page the working area can be picked as well. Its handle lies at the origin, so
  // distance 0 beats the rectangle's 200.
  page.setUseAsBorder(true);
  EXPECT_EQ(page.FindClosestHandle(item, handle, TPointF{0, 0}), 0);
  EXPECT_TRUE(dynamic_cast<ZuviVeduvPageBorderRectangleClass*>(item));
  ZuviVeduvPageDataClass empty(nullptr);
  // No FixUp was called, so there is nothing to find. The result is -1 and item is cleared, though
  // it still pointed to the other page's working area.
  EXPECT_EQ(empty.FindClosestItem(item, TPointF{0, 0}), -1);
  EXPECT_EQ(item, nullptr);
}

TEST_F(PageData, SavedValuesComeBackAndThePrinterNameIsComparedWithoutCase) {
  ZuviVeduvPageDataClass page(nullptr);
  // Differs from the default at most in case, so it counts as unchanged and is left out of the
  // file.
  page.setPrinterName(QStringLiteral("default printer"));
  // The angle brackets must be escaped in the XML and come back as typed.
  page.setPaperSize(QStringLiteral("Letter <US>"));
  page.setPageMarginLeft(25);
  page.setPagePortrait(false);
  page.setUseAsBorder(true);
  page.pageData.GridSize = TPoint{5, 8};
  // Makes the working area, which is then saved with the page. Reading must not add a second one,
  // hence the single child at the end.
  page.FixUp();
  const QString xml = ToXML(page);
  EXPECT_FALSE(xml.contains(QStringLiteral("PrinterName")));
  auto back = ReadBack<ZuviVeduvPageDataClass>(page);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pageData.PaperSize.ToString(), QStringLiteral("Letter <US>"));
  EXPECT_EQ(back->pageData.PageMarginLeft, 25);
  EXPECT_FALSE(back->pageData.PagePortrait);
  EXPECT_TRUE(back->pageData.UseAsBorder);
  EXPECT_EQ(back->pageData.GridSize.X, 5);
  EXPECT_EQ(back->pageData.GridSize.Y, 8);
  EXPECT_EQ(back->activeLayer()->numberOfChildren(), 1) << "the working area is read, not made again";
}

// An old page layout: version, grid, snap, printer, paper, paper size in
// points, optional margins, layer index, the root group, the border flag.
QByteArray OldLayout(int version, bool withMargins) {
  // The values carry no names, so their order and types must match what Read expects; one left out
  // shifts those after it.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  ZEZWriter w(buffer);
  w.WriteInteger(version);
  w.WriteFloat(12.4);
  w.WriteFloat(7.6);
  w.WriteBoolean(true);
  w.WriteString(QStringLiteral("Office"));
  w.WriteString(QStringLiteral("A4"));
  w.WriteFloat(595.28);
  w.WriteFloat(841.89);
  // In points these are 20, 10, 5 and 5 mm. The caller has to keep this flag in step with the
  // version, since the file itself does not say that margins are there.
  if (withMargins)
    for (double m : {56.69, 28.35, 14.17, 14.17}) w.WriteFloat(m);
  w.WriteInteger(0);
  // The root group: its matrix, then no children.
  for (double v : {1.0, 0.0, 0.0, 1.0, 0.0, 0.0}) w.WriteFloat(v);
  w.WriteInteger(0);
  w.WriteBoolean(true);
  return buffer.data();
}

TEST_F(PageData, OldLayoutsKeepOrReadTheirMarginsAndNewerOnesAreRefused) {
  // Version 2 has no margins, so the page keeps its default 20 and 5. Version 3 brings its own,
  // and the right margin of 10 shows that they were read.
  struct Case {
    int version;
    bool margins;
    int left, right;
  } cases[] = {{2, false, 20, 5}, {3, true, 20, 10}};
  for (const Case& c : cases) {
    QByteArray bytes = OldLayout(c.version, c.margins);
    // The buffer works on bytes without copying them, so bytes has to be declared first and
    // outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ZEZReader reader(buffer);
    ZuviVeduvPageDataClass page(nullptr);
    // A read that throws is recorded with its version, and the loop goes on to the other case.
    try {
      page.Read(reader);
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.version << ": " << e.what();
      continue;
    }
    EXPECT_EQ(page.pageData.PageMarginLeft, c.left) << c.version;
    EXPECT_EQ(page.pageData.PageMarginRight, c.right) << c.version;
    EXPECT_EQ(page.pageData.PageMarginTop, 5) << c.version;
    // Grid sizes are rounded and not cut off: 12.4 gives 12 and 7.6 gives 8.
    EXPECT_EQ(page.pageData.GridSize.X, 12);
    EXPECT_EQ(page.pageData.GridSize.Y, 8);
    EXPECT_EQ(page.pageData.PrinterPageWidth, 2100);  // 595.28 x 254 / 72 = 2100.0
    EXPECT_EQ(page.pageData.PrinterPageHeight, 2970);
    EXPECT_TRUE(page.pageData.DrawBorder);
    EXPECT_TRUE(page.activeLayer());
  }
  // The version alone must lead to refusal; the values after it are laid out as in version 2.
  QByteArray bytes = OldLayout(4, false);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  ZEZReader reader(buffer);
  ZuviVeduvPageDataClass page(nullptr);
  try {
    page.Read(reader);
    // Reached when nothing was thrown. It records a failure without throwing, so the catch below
    // does not hide it.
    ADD_FAILURE() << "a version-4 layout was read";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(),
                 "This file cannot be loaded because it has been created by a newer version of this application.");
  }
}
}  // namespace
