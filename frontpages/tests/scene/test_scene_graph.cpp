// The scene graph: bounding boxes through transforms, groups, list items,
// the picture placeholder, what nodes write, and old files' class names.
#include <gtest/gtest.h>

#include <QBuffer>
#include <numbers>

#include "FrontPagesRecordingDC.h"
#include "FrontPagesTestSupport.h"
#include "VeskMessages.h"
#include "VeskZEZStream.h"
#include "ZuviVeduvSceneDrawVisitor.h"
#include "ZuviVeduvSceneGroup.h"
#include "ZuviVeduvSceneImage.h"
#include "ZuviVeduvSceneRectangle.h"
#include "ZuviVeduvSceneText.h"

namespace {
// The classes are registered first because the reading tests make nodes from the class names in
// the data.
class SceneGraph : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFrontPagesTestClasses(); }
};

void ExpectBox(const ZEZRect& box, double x, double y, double w, double h) {
  EXPECT_NEAR(box.X, x, 1e-6);
  EXPECT_NEAR(box.Y, y, 1e-6);
  EXPECT_NEAR(box.Width, w, 1e-6);
  EXPECT_NEAR(box.Height, h, 1e-6);
}

TEST_F(SceneGraph, GroupBoxesFollowTheirChildrensTransforms) {
  ZuviVeduvSceneGroupClass group(nullptr);
  group.InvalidateLayout();
  // A width and height of -1 mean that there is no box at all, unlike a box of size 0, which a
  // line with a single point has.
  ExpectBox(group.GetBoundingBox(), 0, 0, -1, -1);  // no children

  ZuviVeduvSceneRectangleClass rect(nullptr);
  rect.setWidth(10);
  rect.setHeight(20);
  group.AddChild(&rect);
  group.AddChild(&rect);  // once only
  EXPECT_EQ(group.numberOfChildren(), 1);
  // The other corners go (0, 20) to (20, 0) and (10, 20) to (20, -10). The turned box thus spans x
  // from 0 to 20 and y from -10 to 0, its width and height exchanged.
  rect.UpdateRotationAngle(90);  // counter-clockwise: (10, 0) goes to (0, -10)
  rect.InvalidateLayout();
  ExpectBox(group.GetBoundingBox(), 0, -10, 20, 10);

  ZuviVeduvSceneRectangleClass moved(nullptr);
  moved.setWidth(10);
  moved.setHeight(20);
  moved.Translate(5, 5);
  ZuviVeduvSceneGroupClass other(nullptr);
  other.AddChild(&moved);
  ExpectBox(other.GetBoundingBox(), 5, 5, 10, 20);

  // A changed child marks every group above it stale.
  ZuviVeduvSceneGroupClass outer(nullptr);
  outer.AddChild(&other);
  // Asked for only to bring the boxes up to date, so that the stale marks checked next come from
  // setWidth.
  outer.GetBoundingBox();
  moved.setWidth(30);
  EXPECT_TRUE(other.boundsDirty());
  EXPECT_TRUE(outer.boundsDirty());
  ExpectBox(outer.GetBoundingBox(), 5, 5, 30, 20);
  // The nodes are locals, destroyed in reverse order: rect goes before group, which would still
  // list it. Each is therefore taken out of its group while both exist.
  outer.RemoveChild(&other);
  other.RemoveChild(&moved);
  group.RemoveChild(&rect);
}

TEST_F(SceneGraph, ChildOrderAndLines) {
  ZuviVeduvSceneGroupClass group(nullptr);
  ZuviVeduvSceneLineClass a(nullptr), b(nullptr);
  group.AddChild(&a);
  group.AddChild(&b);
  // Both moves ask for the place the child already has, and must leave the order as it is. The
  // back is child 1.
  group.MoveToFront(&b);
  group.MoveToBack(&a);
  EXPECT_EQ(group.GetChild(1), &a);
  group.MoveToBack(&b);
  EXPECT_EQ(group.GetChild(1), &b);
  a.CreateAndAddPoint(3, 4);
  ExpectBox(a.GetBoundingBox(), 3, 4, 0, 0);
  QImage image = WhiteImage(20, 20);
  {
    // The context and its visitor end with this block, so drawing on the image is finished before
    // its pixels are compared.
    RecordingDeviceContext dc(&image);
    ZuviVeduvSceneDrawVisitorClass visitor(dc);
    group.Accept(visitor);
  }
  EXPECT_EQ(image, WhiteImage(20, 20));  // one point draws nothing
  group.ClearChildrenList();
}

TEST_F(SceneGraph, NoteItemsHangTwentyPointsFromTheirNumbers) {
  ZuviVeduvSceneTextClass text(nullptr);
  text.setMaxWidth(200);
  text.setMaxHeight(300);
  // CRS and CRE marks enclose an item. Its number and its words are drawn as separate texts on the
  // same line, the words starting at x = 20.
  text.CreateAndAddTextLine(QStringLiteral("Note A~CRS~1.First item~CRE~~CRS~2.Second item~CRE~"));
  ASSERT_TRUE(text.HasListItems());
  QImage image = WhiteImage(300, 300);
  // The 10 is the line height: the three lines are drawn at y = 0, 10 and 20, and measure 30
  // together.
  RecordingDeviceContext dc(&image, 10);
  text.Draw(dc);
  struct Expected {
    const char* text;
    double x, y;
  } expected[] = {{"Note A", 0, 0}, {"1.", 0, 10}, {"First item", 20, 10}, {"2.", 0, 20}, {"Second item", 20, 20}};
  // This must stop the test on a mismatch, since the loop indexes expected by the number of texts
  // drawn.
  ASSERT_EQ(dc.texts.size(), std::size(expected));
  for (std::size_t i = 0; i < dc.texts.size(); ++i) {
    EXPECT_EQ(dc.texts[i].text, QLatin1String(expected[i].text));
    EXPECT_EQ(dc.texts[i].x, expected[i].x) << expected[i].text;
    EXPECT_EQ(dc.texts[i].y, expected[i].y) << expected[i].text;
  }
  ZEZRect measured{0, 0, 0, 0};
  text.CalcActualBound(measured, &dc);
  EXPECT_EQ(measured.Height, 30);  // heading and two items
}

TEST_F(SceneGraph, TextLinesKeep255CharactersButDrawTheWholeText) {
  ZuviVeduvSceneTextClass text(nullptr);
  text.setMaxWidth(100);
  // With no lines yet, the box is as wide as the maximum width and 8 high.
  ExpectBox(text.GetBoundingBox(), 0, 0, 100, 8);
  const QString long300(300, QLatin1Char('x'));
  text.CreateAndAddTextLine(long300);
  EXPECT_EQ(text.GetTextLine(1)->description().size(), 255);
  EXPECT_EQ(text.text().first().size(), 300);
  // Until now the line held 255 characters while text() still gave all 300. After FixUp both have
  // 255, and the last 45 are gone.
  text.FixUp();
  EXPECT_EQ(text.text().first().size(), 255);
}

TEST_F(SceneGraph, AnImageWithoutPictureDrawsTheSilverBox) {
  ZuviVeduvSceneImageClass node(nullptr);
  node.setWidth(40);
  node.setHeight(30);
  // Both loads fail, from a resource and from a file, and leave the node able to draw its
  // placeholder.
  EXPECT_FALSE(node.LoadFromResource(QStringLiteral("invalid_image")));
  EXPECT_FALSE(node.LoadFromFile(QStringLiteral("/no/such/picture.png"), nullptr));
  QImage image = WhiteImage(60, 60);
  {
    ZuviVeduvDeviceContextClass dc(&image);
    node.Draw(dc);
  }
  EXPECT_EQ(image.pixelColor(20, 15), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::white));
}

// A page that says whether it shows the border form's outline.
class OutlinePage : public VeskObjectClass, public IZuviVeduvBorderPage {
 public:
  OutlinePage() : VeskObjectClass(nullptr) {}
  bool ShowsBorderOutline() const override { return shows; }
  bool shows = false;
};

// The rectangle learns from the page it is constructed with whether to draw. The last part gives
// it no page, and then it draws nothing.
TEST_F(SceneGraph, ABorderRectangleDrawsOnlyOnABorderPageShowingFieldNames) {
  for (bool shows : {false, true}) {
    OutlinePage page;
    page.shows = shows;
    ZuviVeduvSceneBorderRectangleClass rect(&page);
    EXPECT_FALSE(rect.modified());
    rect.setWidth(30);
    rect.setHeight(30);
    QImage image = WhiteImage(40, 40);
    {
      ZuviVeduvDeviceContextClass dc(&image);
      // Moves the 30 by 30 box to 5 through 35, so its whole outline lies inside the 40 by 40
      // image.
      dc.Translate(5, 5);
      rect.Draw(dc);
    }
    EXPECT_EQ(image != WhiteImage(40, 40), shows);
  }
  ZuviVeduvSceneBorderRectangleClass loose(nullptr);
  QImage image = WhiteImage(40, 40);
  {
    ZuviVeduvDeviceContextClass dc(&image);
    loose.setWidth(30);
    loose.setHeight(30);
    loose.Draw(dc);
  }
  EXPECT_EQ(image, WhiteImage(40, 40));
}

TEST_F(SceneGraph, ANodeWithDefaultPenAndBorderWritesOnlyItsTransform) {
  ZuviVeduvSceneNodeClass node(nullptr);
  const QString xml = ToXML(node);
  EXPECT_TRUE(xml.contains(QStringLiteral("<ZuviVeduvMatrix32Class")));
  EXPECT_FALSE(xml.contains(QStringLiteral("ZuviVeduvPenClass")));
  EXPECT_FALSE(xml.contains(QStringLiteral("ZuviVeduvSceneNodeBorderClass")));
  EXPECT_TRUE(xml.contains(QStringLiteral("BoundingBox=\"0 0 0 0\"")));
  EXPECT_FALSE(xml.contains(QStringLiteral("ShowBorder")));
  node.setShowBorder(true);
  // A true value is written as -1; a false one is left out, as checked before the border is turned
  // on.
  EXPECT_TRUE(ToXML(node).contains(QStringLiteral("ShowBorder=\"-1\"")));
}

TEST_F(SceneGraph, TextAndRectangleReadBackFromXML) {
  ZuviVeduvSceneTextClass text(nullptr);
  // The ampersand and angle brackets have to be escaped in XML and come back unchanged.
  text.CreateAndAddTextLine(QStringLiteral("A & <b>"));
  text.setHAlignement(ha_Right);
  text.font().setSize(12);
  text.Translate(7, 8);
  auto back = ReadBack<ZuviVeduvSceneTextClass>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->text(), QStringList{QStringLiteral("A & <b>")});
  EXPECT_EQ(back->hAlignement(), ha_Right);
  EXPECT_EQ(back->font().size(), 12);
  double x = 0, y = 0;
  // The origin goes through the transform that was read back, so the result is the translation
  // itself, (7, 8).
  back->transform().TransformPoint(x, y);
  EXPECT_NEAR(x, 7, 1e-6);
  EXPECT_NEAR(y, 8, 1e-6);

  ZuviVeduvSceneRectangleClass rect(nullptr);
  rect.setWidth(12);
  rect.setRoundRect(true);
  rect.pen().setStyle(psDot);
  ZuviVeduvSceneRectangleClass copy(nullptr);
  rect.PastePropertiesTo(&copy, true);  // a copy keeps the dotted line
  EXPECT_EQ(copy.pen().style(), psDot);
  EXPECT_EQ(copy.width(), 12);
  auto rectBack = ReadBack<ZuviVeduvSceneRectangleClass>(rect);
  ASSERT_TRUE(rectBack);
  EXPECT_EQ(rectBack->width(), 12);
  EXPECT_TRUE(rectBack->roundRect());
  EXPECT_EQ(rectBack->pen().style(), psDot);
}

// An old page names the class of each child: a class that is no scene node
// is refused before anything of it is made.
TEST_F(SceneGraph, OldGroupsRefuseClassesThatAreNoSceneNodes) {
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  ZEZWriter w(buffer);
  // The ten numbers that open each node's record. Old data has no field names, so values must be
  // written in exactly the order Read takes them.
  auto writeNode = [&] {
    for (double v : {1.0, 0.0, 0.0, 1.0, 0.0, 0.0}) w.WriteFloat(v);
    for (double v : {0.0, 0.0, 0.0, 0.0}) w.WriteFloat(v);
  };
  writeNode();  // the group itself
  // Three children are announced, but only the first is read. The second is refused by its class
  // name, and the third name has no record after it.
  w.WriteInteger(3);
  w.WriteString(QStringLiteral("ZuviVeduvSceneRectangleClass"));
  writeNode();
  w.WriteBoolean(false);
  w.WriteFloat(10);
  w.WriteFloat(1);
  w.WriteInteger(0);
  // The width, checked below as 30: it shows that the fields before it were read in step.
  w.WriteFloat(30);
  w.WriteFloat(40);
  w.WriteString(QStringLiteral("ZuviVeduvPenClass"));  // registered, but no node
  w.WriteString(QStringLiteral("ZuviVeduvSceneLineClass"));
  // Writing and reading share one buffer, so it goes back to the start first.
  buffer.seek(0);
  ZEZReader reader(buffer);
  ZuviVeduvSceneGroupClass group(nullptr);
  auto* messages = dynamic_cast<VeskHeadlessMessageService*>(&VeskMessages());
  ASSERT_TRUE(messages);
  // The message service is shared, so messages left by earlier tests would upset the count of one.
  messages->clear();
  group.Read(reader);
  ASSERT_EQ(group.numberOfChildren(), 1);
  EXPECT_EQ(static_cast<ZuviVeduvSceneRectangleClass*>(group.GetChild(1))->width(), 30);
  ASSERT_EQ(messages->count(), 1);
  EXPECT_EQ(messages->records().back().Text, QStringLiteral("Invalid object referenced in file. ZuviVeduvPenClass"));
}
}  // namespace
