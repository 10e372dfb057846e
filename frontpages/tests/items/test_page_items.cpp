// Page items: placing, reshaping through handles, hit testing, rotation,
// groups, saving, and old pages that name classes.
#include <gtest/gtest.h>

#include <QBuffer>

#include "FrontPagesTestSupport.h"
#include "VeskMessages.h"
#include "VeskZEZStream.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageRectangle.h"
#include "ZuviVeduvPageTable.h"
#include "ZuviVeduvPageText.h"

namespace {
class PageItems : public ::testing::Test {
 protected:
  // Old pages and XML name the classes of their items, so the classes have to be registered before
  // a test reads any.
  void SetUp() override { RegisterFrontPagesTestClasses(); }
};

// Takes two opposite corners to page coordinates and builds the box from them. The minimum and the
// absolute difference keep width and height positive when the item is mirrored. Two corners
// describe the box only while the sides stay parallel to the page axes.
ZEZRect PageBox(ZuviVeduvPageCommonRectangleClass& item) {
  const ZEZRect b = item.GetLocalBounds();
  const TPointF a = item.TransformLocalToWorld(TPointF{float(b.X), float(b.Y)});
  const TPointF c = item.TransformLocalToWorld(TPointF{float(b.X + b.Width), float(b.Y + b.Height)});
  return ZEZRect{std::min(a.X, c.X), std::min(a.Y, c.Y), std::abs(c.X - a.X), std::abs(c.Y - a.Y)};
}

TEST_F(PageItems, ANewRectangleCoversTenByTenFromWhereItIsPlaced) {
  ZuviVeduvPageRectangleClass rect(nullptr);
  rect.InitNewObject(TPointF{100, 200});
  EXPECT_EQ(PageBox(rect), (ZEZRect{100, 200, 10, 10}));
  ASSERT_EQ(rect.numberOfHandles(), 8);
  EXPECT_EQ(rect.GetNewObjectDefaultHandle(), rect.GetHandleByType(ht_BottomRight));
  // The position of 100, 200 plus the starting size of 10 each way.
  EXPECT_EQ(rect.GetHandleByType(ht_BottomRight)->worldPos(), (TPointF{110, 210}));
}

TEST_F(PageItems, DraggingAHandlePastTheOppositeEdgeFlipsTheRectangle) {
  // A side handle follows one axis only: Right dragged to (80, 99) gives width 80 and ignores the
  // 99. Bottom dragged to y -10 passes the top edge at 0, so Y becomes -10 and the height 10.
  struct Case {
    HandleTypeSet handle;
    TPointF to;
    ZEZRect expected;
  } cases[] = {
      // 50 x 30 at (0, 0): the top-left corner dragged to x 70 flips it,
      // X becomes the old right edge 50 and the width the overshoot 20.
      {ht_TopLeft, {70, 10}, {50, 10, 20, 20}},
      {ht_Right, {80, 99}, {0, 0, 80, 30}},
      {ht_Bottom, {99, -10}, {0, -10, 50, 10}},
      {ht_BottomRight, {60, 40}, {0, 0, 60, 40}},
  };
  for (const Case& c : cases) {
    ZuviVeduvPageRectangleClass rect(nullptr);
    rect.SetBounds(0, 0, 50, 30);
    // The bounds were set directly, so the handles are brought to the new edges before one of them
    // is dragged.
    rect.UpdateHandles();
    rect.DoMove(c.to, 0, rect.GetHandleByType(c.handle));
    const ZEZRect box = PageBox(rect);
    // Compared with a tolerance, as PageBox() takes the corners through float coordinates.
    EXPECT_NEAR(box.X, c.expected.X, 1e-4) << int(c.handle);
    EXPECT_NEAR(box.Y, c.expected.Y, 1e-4) << int(c.handle);
    EXPECT_NEAR(box.Width, c.expected.Width, 1e-4) << int(c.handle);
    EXPECT_NEAR(box.Height, c.expected.Height, 1e-4) << int(c.handle);
  }
}

TEST_F(PageItems, ALineEndDraggedWithShiftLinesUpWithTheOtherEnd) {
  ZuviVeduvPageLineClass line(nullptr);
  line.InitNewObject(TPointF{10, 10});
  // From the start at (10, 10) this is 3 across and 40 down. The larger part wins and the other
  // becomes 0, giving (0, 40) relative to the start.
  line.DoMove(TPointF{13, 50}, ssShift, line.GetHandle(2));  // more vertical than horizontal
  EXPECT_EQ(line.line()->GetPoint(2)->point(), (TPointF{0, 40}));
  // Now 50 across and 2 down, so the line turns horizontal. It is measured from the fixed end
  // again, not from where the last drag left the point.
  line.DoMove(TPointF{60, 12}, ssShift, line.GetHandle(2));
  EXPECT_EQ(line.line()->GetPoint(2)->point(), (TPointF{50, 0}));
  // The line now runs at y 10 from x 10 to 60. The point lies 3 from it, and the distance is
  // squared, so 9.
  EXPECT_NEAR(line.DistSqToPoint(TPointF{30, 13}), 9, 1e-4);
  EXPECT_EQ(line.GetNewObjectDefaultHandle(), line.GetHandle(2));
}

TEST_F(PageItems, OnlyARectanglesOutlineCanBeHit) {
  ZuviVeduvPageRectangleClass rect(nullptr);
  rect.SetBounds(0, 0, 100, 100);
  ZuviVeduvPageTextClass text(nullptr);
  text.SetBounds(0, 0, 100, 100);
  // The centre is 50 from each edge, so 50 squared. The inside does not count as a hit, whereas
  // the text of the same size below gives 0 there.
  EXPECT_NEAR(rect.DistSqToPoint(TPointF{50, 50}), 2500, 1e-3);
  EXPECT_EQ(text.DistSqToPoint(TPointF{50, 50}), 0);
  // A plain item has no shape to measure and answers -1, which is not a distance and must not be
  // taken for the nearest one.
  EXPECT_EQ(ZuviVeduvPageItemClass(nullptr).DistSqToPoint(TPointF{0, 0}), -1);

  // An empty first child does not hide the others.
  ZuviVeduvPageGroupClass group(nullptr);
  group.AddChild(std::make_unique<ZuviVeduvPageGroupClass>(nullptr));
  auto* inner = group.AddChild(new ZuviVeduvPageRectangleClass(nullptr));
  static_cast<ZuviVeduvPageRectangleClass*>(inner)->SetBounds(0, 0, 10, 10);
  // The point is 3 beyond the edge at y 10 and within its width, so the group gives the 9 of its
  // second child.
  EXPECT_NEAR(group.DistSqToPoint(TPointF{5, 13}), 9, 1e-4);
}

TEST_F(PageItems, RotatingBackRestoresTheMatrix) {
  ZuviVeduvPageRectangleClass rect(nullptr);
  rect.SetBounds(5, 6, 10, 10);
  const QTransform start = rect.node()->transform()._GetTgpMatrix();
  rect.setRotationAngle(90);
  EXPECT_NE(rect.node()->transform()._GetTgpMatrix(), start);
  rect.setRotationAngle(0);
  const QTransform back = rect.node()->transform()._GetTgpMatrix();
  // Compared element by element with a tolerance, since turning there and back may leave rounding
  // errors.
  for (auto [a, b] : {std::pair{back.m11(), start.m11()}, {back.m12(), start.m12()}, {back.m21(), start.m21()},
                      {back.m22(), start.m22()}, {back.dx(), start.dx()}, {back.dy(), start.dy()}})
    EXPECT_NEAR(a, b, 1e-9);
  rect.setRotationAngle(30);
  const QTransform once = rect.node()->transform()._GetTgpMatrix();
  // The angle is absolute. If it were added to the present one, the second call would give 60
  // degrees and another matrix.
  rect.setRotationAngle(30);
  EXPECT_EQ(rect.node()->transform()._GetTgpMatrix(), once);
}

TEST_F(PageItems, GroupsFindByNameOrderAndDeleteTheirChildren) {
  ZuviVeduvPageGroupClass group(nullptr);
  auto* first = static_cast<ZuviVeduvPageGroupClass*>(group.AddChild(new ZuviVeduvPageGroupClass(nullptr)));
  group.AddChild(new ZuviVeduvPageGroupClass(nullptr));
  auto* wanted = first->AddChild(new ZuviVeduvPageRectangleClass(nullptr));
  wanted->setName(QStringLiteral("Logo"));
  // The search goes down into nested groups, as the rectangle sits in the first subgroup, and it
  // ignores case.
  EXPECT_EQ(group.GetChildByName(QStringLiteral("logo")), wanted);
  EXPECT_EQ(group.GetChildByName(QStringLiteral("none")), nullptr);

  auto* a = group.GetChild(1);
  auto* b = group.GetChild(2);
  group.MoveToFront(a);
  // The front is the last place in the list and the back is the first. The item list and the node
  // list are separate, so each move is checked in both.
  EXPECT_EQ(group.GetChild(2), a);
  EXPECT_EQ(group.groupNode()->GetChild(2), a->node());
  group.MoveToBack(a);
  EXPECT_EQ(group.GetChild(1), a);
  EXPECT_EQ(group.groupNode()->GetChild(1), a->node());
  ZuviVeduvPageRectangleClass outsider(nullptr);
  // An item that is not a child of the group must be neither moved nor added.
  group.MoveToFront(&outsider);
  EXPECT_EQ(group.numberOfChildren(), 2);
  (void)b;
  group.DeleteAllChildren();
  EXPECT_EQ(group.numberOfChildren(), 0);
  // The nodes have to go together with the items, or the group node would keep children whose
  // items no longer exist.
  EXPECT_EQ(group.groupNode()->numberOfChildren(), 0);
}

TEST_F(PageItems, AGroupOfItemsReadsBackFromXML) {
  ZuviVeduvPageLayerClass layer(nullptr);
  auto* rect = static_cast<ZuviVeduvPageRectangleClass*>(layer.AddChild(new ZuviVeduvPageRectangleClass(nullptr)));
  rect->SetBounds(10, 20, 30, 40);
  rect->setRotationAngle(15);
  auto* text = static_cast<ZuviVeduvPageTextClass*>(layer.AddChild(new ZuviVeduvPageTextClass(nullptr)));
  text->SetText({QStringLiteral("Hello")});
  const QString xml = ToXML(layer);
  EXPECT_TRUE(xml.contains(QStringLiteral("RotationAngle=\"15\"")));
  auto back = ReadBack<ZuviVeduvPageLayerClass>(layer);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->numberOfChildren(), 2);
  auto* rectBack = dynamic_cast<ZuviVeduvPageRectangleClass*>(back->GetChild(1));
  ASSERT_TRUE(rectBack);
  EXPECT_EQ(rectBack->rectangle()->width(), 30);
  EXPECT_EQ(rectBack->rotationAngle(), 15);
  // The nodes must match the items one to one after reading; a higher number would mean that a
  // node was attached twice.
  EXPECT_EQ(back->groupNode()->numberOfChildren(), 2);
  auto* textBack = dynamic_cast<ZuviVeduvPageTextClass*>(back->GetChild(2));
  ASSERT_TRUE(textBack);
  EXPECT_EQ(textBack->text()->text(), QStringList{QStringLiteral("Hello")});
}

TEST_F(PageItems, ASnapshotCopyKeepsChildrenAndNodes) {
  ZuviVeduvPageLayerClass layer(nullptr);
  auto* rect = static_cast<ZuviVeduvPageRectangleClass*>(layer.AddChild(new ZuviVeduvPageRectangleClass(nullptr)));
  rect->SetBounds(10, 20, 30, 40);
  auto* text = static_cast<ZuviVeduvPageTextClass*>(layer.AddChild(new ZuviVeduvPageTextClass(nullptr)));
  text->SetText({QStringLiteral("Copied")});
  // Duplicate() gives a more general type, so the result is cast to check that the copy is again a
  // layer.
  auto copy = layer.Duplicate(nullptr);
  auto* back = dynamic_cast<ZuviVeduvPageLayerClass*>(copy.get());
  ASSERT_TRUE(back);
  ASSERT_EQ(back->numberOfChildren(), 2);
  EXPECT_EQ(back->groupNode()->numberOfChildren(), 2);
  auto* rectBack = dynamic_cast<ZuviVeduvPageRectangleClass*>(back->GetChild(1));
  ASSERT_TRUE(rectBack);
  EXPECT_EQ(PageBox(*rectBack), (ZEZRect{10, 20, 30, 40}));
  // Still eight: the copy has a full set of handles, and not its own set plus a copied one.
  EXPECT_EQ(rectBack->numberOfHandles(), 8);
  auto* textBack = dynamic_cast<ZuviVeduvPageTextClass*>(back->GetChild(2));
  ASSERT_TRUE(textBack);
  EXPECT_EQ(textBack->text()->text(), QStringList{QStringLiteral("Copied")});
}

// A file that gives an item a node of another kind keeps the item's own
// node: a text drawn through a rectangle node would be read as a text.
TEST_F(PageItems, AnItemKeepsANodeOfItsOwnKind) {
  const QString xml = QStringLiteral(
      "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n<ZuviVeduvPageTextClass>\r\n"
      "  <ZuviVeduvPageTextLineClass Description=\"kept\"/>\r\n"
      "  <ZuviVeduvSceneRectangleClass BoundingBox=\"0 0 5 5\" Width=\"5\" Height=\"5\"/>\r\n"
      "</ZuviVeduvPageTextClass>\r\n");
  // The parser gets the text as UTF-16, two bytes for each unit, so the length in bytes is twice
  // the size of the string.
  QByteArray bytes(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2);
  auto reader = ParseModelStream(bytes, nullptr, nullptr, nullptr, nullptr, QString());
  ASSERT_TRUE(reader);
  auto top = reader->TakeTopObject();
  ASSERT_TRUE(top);
  top->FixUp();
  auto* text = dynamic_cast<ZuviVeduvPageTextClass*>(top.get());
  ASSERT_TRUE(text);
  // The rectangle node from the file was not taken over. The text line is still read, so the wrong
  // node does not cost the item its content.
  EXPECT_TRUE(dynamic_cast<ZuviVeduvSceneTextClass*>(text->node()));
  EXPECT_EQ(text->text()->text(), QStringList{QStringLiteral("kept")});
}

// An old page names each child's class: a registered class that is no page
// item stops the group, and nothing of it is made.
TEST_F(PageItems, OldPagesAcceptOnlyPageItemClasses) {
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  ZEZWriter w(buffer);
  auto writeItem = [&] {
    for (double v : {1.0, 0.0, 0.0, 1.0, 0.0, 0.0}) w.WriteFloat(v);
  };
  writeItem();  // the group
  // Announces three children, though the group has to stop at the second.
  w.WriteInteger(3);
  w.WriteString(QStringLiteral("ZEZEditFormRect"));  // an old name, translated
  writeItem();
  w.WriteFloat(0);  // its rotation angle
  w.WriteFloat(1);
  w.WriteInteger(255);
  w.WriteFloat(10);
  w.WriteBoolean(false);
  w.WriteFloat(25);
  w.WriteFloat(35);
  w.WriteString(QStringLiteral("VeskClientDataClass"));  // registered, no page item
  // A valid name after the refused one. If the group skipped the bad child and went on, it would
  // get here, and the checks on one child and one message would fail.
  w.WriteString(QStringLiteral("ZEZEditFormLine"));
  buffer.seek(0);
  ZEZReader reader(buffer);
  auto* messages = dynamic_cast<VeskHeadlessMessageService*>(&VeskMessages());
  ASSERT_TRUE(messages);
  // The message service is shared, so messages of earlier tests are cleared before they are
  // counted.
  messages->clear();
  ZuviVeduvPageGroupClass group(nullptr);
  group.Read(reader);
  ASSERT_EQ(group.numberOfChildren(), 1);
  auto* rect = dynamic_cast<ZuviVeduvPageRectangleClass*>(group.GetChild(1));
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->rectangle()->width(), 25);
  // The pen colour and the width of 25 come from different places in the record, so both being
  // right shows that the fields were read in step.
  EXPECT_EQ(rect->rectangle()->pen().color(), 255);
  ASSERT_EQ(messages->count(), 1);
  EXPECT_EQ(messages->records().back().Text, QStringLiteral("Invalid object referenced in file. VeskClientDataClass"));
}
TEST_F(PageItems, OldTextsAndTablesRead) {
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  ZEZWriter w(buffer);
  auto writeItem = [&] {
    for (double v : {1.0, 0.0, 0.0, 1.0, 0.0, 0.0}) w.WriteFloat(v);
    w.WriteFloat(0);  // rotation
  };
  auto writeFont = [&](const char* family, double size, std::uint8_t style, TColor colour) {
    w.WriteString(QLatin1String(family));
    w.WriteFloat(size);
    // The style is a single raw byte, unlike the size and the colour around it.
    w.Write(&style, 1);
    w.WriteInteger(colour);
  };
  // A text.
  writeItem();
  w.WriteInteger(1);
  w.WriteString(QStringLiteral("$(Form.PageNumber) of $(Form.TotalNumberOfPages)"));
  w.WriteFloat(120);
  w.WriteFloat(30);
  // Neither the family nor the size can be kept: the checks expect Arial in place of the unknown
  // family, and 5 in place of 4. The style 1 comes back as bold.
  writeFont("No Such Family 4711", 4, 1, 255);
  w.WriteInteger(2);
  w.WriteBoolean(true);
  // A table of 2 x 1 with a font (version 3).
  writeItem();
  // Two rows and one column, which is why two heights and a single width follow.
  w.WriteInteger(2);
  w.WriteInteger(1);
  w.WriteFloat(0);
  w.WriteFloat(0);
  w.WriteFloat(200);
  w.WriteFloat(100);
  w.WriteFloat(36);   // row heights in points
  w.WriteFloat(18);
  w.WriteFloat(72);   // a column of one inch
  w.WriteBoolean(true);
  w.WriteInteger(1);
  w.WriteString(QStringLiteral("cell"));
  w.WriteBoolean(false);
  w.WriteBoolean(false);
  writeFont("Arial", 9, 0, 0);
  w.WriteBoolean(false);
  w.WriteString(QStringLiteral("Codes"));
  buffer.seek(0);
  ZEZReader reader(buffer);
  // Set before both reads and kept to the end of the test. In this version a table carries a font,
  // so the reader expects the one written above.
  ZuviVeduvPageLayoutReadVersion version(3);

  ZuviVeduvPageTextClass text(nullptr);
  text.Read(reader);
  ASSERT_EQ(text.numberOfTextLines(), 1);
  // The old names lose their "Form." part on reading, while the text around the fields stays as it
  // was.
  EXPECT_EQ(text.GetTextLine(1)->description(), QStringLiteral("$(PageNumber) of $(TotalNumberOfPages)"));
  EXPECT_EQ(text.text()->font().size(), 5);  // raised to 5
  EXPECT_EQ(text.text()->font().name(), QStringLiteral("Arial"));
  EXPECT_EQ(text.text()->font().style(), FontStyleBit(fsBold));
  EXPECT_EQ(text.text()->brush().color(), 255);
  EXPECT_EQ(text.text()->hAlignement(), ha_Center);
  EXPECT_TRUE(text.showFieldName());

  ZuviVeduvPageTableClass table(nullptr);
  // Goes on with the same reader, so it works only if the text took exactly its own fields and
  // left the position at the start of the table.
  table.Read(reader);
  EXPECT_EQ(table.dataSourceName(), QStringLiteral("Codes"));
  EXPECT_EQ(table.table()->font().size(), 9);
  // The file holds points and the table millimetres: 72 points are one inch, or 25.4 mm.
  EXPECT_NEAR(table.table()->GetColumn(1)->width(), 25.4, 1e-9);
  EXPECT_EQ(table.table()->maxWidth(), 200);

  // Counts that no page holds are a damaged file, refused before anything
  // is made for them.
  QBuffer damaged;
  damaged.open(QIODevice::ReadWrite);
  ZEZWriter d(damaged);
  for (double v : {1.0, 0.0, 0.0, 1.0, 0.0, 0.0}) d.WriteFloat(v);
  // A million rows by a million columns would be 10 to the power of 12 cells, more than a 32-bit
  // number can hold, so the counts have to be refused on their own.
  d.WriteInteger(1000000);
  d.WriteInteger(1000000);
  damaged.seek(0);
  ZEZReader damagedReader(damaged);
  ZuviVeduvPageTextTableClass huge(nullptr);
  EXPECT_THROW(huge.Read(damagedReader), EReadError);
  // The table still has one row, so the read failed before it was resized.
  EXPECT_EQ(huge.table()->numberOfRows(), 1);
}
}  // namespace
