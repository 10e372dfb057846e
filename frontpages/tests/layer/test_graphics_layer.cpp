// The graphics layer: colours, the angle sign and prepend order of the
// matrix, the transform stack, persistent pens and fonts, and the rectangle
// and point functions; a device context on a device another painter holds
// fails the test through the test main.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <numbers>

#include "FrontPagesTestSupport.h"
#include "ZuviVeduvBrush.h"
#include "ZuviVeduvDeviceContext.h"
#include "ZuviVeduvColor.h"
#include "ZuviVeduvFont.h"
#include "ZuviVeduvMath.h"
#include "ZuviVeduvMatrix32.h"
#include "ZuviVeduvPen.h"

namespace {
class GraphicsLayer : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFrontPagesTestClasses(); }
};

TEST_F(GraphicsLayer, ColoursBecomeOpaqueARGB) {
  struct Case {
    TColor stored;
    quint32 argb;
  } cases[] = {{0, 0xFF000000u}, {0x000000FF, 0xFFFF0000u}, {0x00FF0000, 0xFF0000FFu}, {0x00008000, 0xFF008000u}};
  for (const Case& c : cases) EXPECT_EQ(ColorToARGB(c.stored), c.argb) << std::hex << c.stored;
}

TEST_F(GraphicsLayer, RotationIsCounterClockwiseOnThePageAndPrepended) {
  ZuviVeduvMatrix32Class m(nullptr);
  m.Rotate(std::numbers::pi / 2);
  double x = 1, y = 0;
  m.TransformPoint(x, y);
  EXPECT_NEAR(x, 0, 1e-9);
  EXPECT_NEAR(y, -1, 1e-9);  // upwards on a y-down page

  // Prepending: the translation added last is applied first, in the
  // rotated axes: (0, 0) + (10, 0) then rotated is (0, -10).
  m.Translate(10, 0);
  x = 0, y = 0;
  m.TransformPoint(x, y);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(y, -10, 1e-6);

  // SetTranslate keeps the rotation.
  m.SetTranslate(5, 7);
  x = 1, y = 0;
  m.TransformPoint(x, y);
  EXPECT_NEAR(x, 5, 1e-6);
  EXPECT_NEAR(y, 6, 1e-6);
  x = 5, y = 6;
  m.InvTransformPoint(x, y);
  EXPECT_NEAR(x, 1, 1e-6);
  EXPECT_NEAR(y, 0, 1e-6);
}

TEST_F(GraphicsLayer, TwentyOnePushesAndPopsRestoreTheTransform) {
  QImage image = WhiteImage(20, 20);
  ZuviVeduvDeviceContextClass dc(&image);
  dc.Scale(2, 3);
  const QTransform start = dc.worldTransform();
  ZuviVeduvMatrix32Class step(nullptr);
  step.Translate(1, 2);
  step.Rotate(0.3);
  for (int i = 0; i < 21; ++i) {
    dc.PushTransform();
    dc.MultiplyTransform(step);
  }
  EXPECT_EQ(dc.stackDepth(), 21);
  // A 22nd push has no room: it is ignored, not written past the stack.
  dc.PushTransform();
  EXPECT_EQ(dc.stackDepth(), 21);
  for (int i = 0; i < 21; ++i) dc.PopTransform();
  EXPECT_EQ(dc.worldTransform(), start);
  EXPECT_EQ(dc.painter()->worldTransform(), start);
  dc.PopTransform();  // an empty stack stays as it is
  EXPECT_EQ(dc.worldTransform(), start);
}

TEST_F(GraphicsLayer, MatrixWritesAndReadsItsSixElements) {
  ZuviVeduvMatrix32Class m(nullptr);
  m.Rotate(std::numbers::pi / 2);
  m.SetTranslate(5, 7);
  const QString xml = ToXML(m);
  EXPECT_TRUE(xml.contains(QStringLiteral("MatrixArray=\"")));
  auto back = ReadBack<ZuviVeduvMatrix32Class>(m);
  ASSERT_TRUE(back);
  double x = 1, y = 0;
  back->TransformPoint(x, y);
  EXPECT_NEAR(x, 5, 1e-6);
  EXPECT_NEAR(y, 6, 1e-6);
}

TEST_F(GraphicsLayer, PenWritesOnlyWhatDiffersAndFixUpFollowsTheSavedFields) {
  auto pen = ZuviVeduvPenClass::CreatePen(nullptr, 0x0000FF, 2);
  EXPECT_EQ(pen->tgpPen().color().rgba(), 0xFFFF0000u);
  EXPECT_DOUBLE_EQ(pen->tgpPen().widthF(), 2);
  EXPECT_FALSE(pen->hasChanged());
  pen->FixUp();
  EXPECT_EQ(pen->tgpPen().color().rgba(), 0xFF000000u);
  EXPECT_DOUBLE_EQ(pen->tgpPen().widthF(), 1);

  ZuviVeduvPenClass plain(nullptr);
  EXPECT_FALSE(ToXML(plain).contains(QStringLiteral("Width=")));
  EXPECT_FALSE(ToXML(plain).contains(QStringLiteral("Style=")));
  EXPECT_FALSE(ToXML(plain).contains(QStringLiteral("Color=")));
  plain.setStyle(psDash);
  EXPECT_TRUE(plain.hasChanged());
  EXPECT_TRUE(ToXML(plain).contains(QStringLiteral("Style=\"psDash\"")));
  plain.setColor(0x0000FF);
  plain.setWidth(3);
  auto back = ReadBack<ZuviVeduvPenClass>(plain);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->style(), psDash);
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->tgpPen().color().rgba(), 0xFFFF0000u);
  EXPECT_EQ(back->tgpPen().style(), Qt::DashLine);
}

TEST_F(GraphicsLayer, FontStylesWriteTheirNamesAndReadBack) {
  struct Case {
    TFontStyles styles;
    const char* text;
  } cases[] = {{TFontStyles(FontStyleBit(fsBold) | FontStyleBit(fsUnderline)), "fsBold fsUnderline "},
               {TFontStyles(FontStyleBit(fsBold) | FontStyleBit(fsItalic)), "fsBold fsItalic "},
               {FontStyleBit(fsStrikeOut), "fsStrikeOut "},
               {0, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(FontStylesToText(c.styles), QLatin1String(c.text));
    EXPECT_EQ(TextToFontStyles(QLatin1String(c.text)), c.styles) << c.text;
  }
  EXPECT_EQ(TextToFontStyles(QStringLiteral("   ")), 0);

  ZuviVeduvFontClass font(nullptr);
  font.setStyle(TFontStyles(FontStyleBit(fsBold) | FontStyleBit(fsUnderline)));
  EXPECT_TRUE(ToXML(font).contains(QStringLiteral("Style=\"fsBold fsUnderline \"")));
  auto back = ReadBack<ZuviVeduvFontClass>(font);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->style(), TFontStyles(FontStyleBit(fsBold) | FontStyleBit(fsUnderline)));
  EXPECT_TRUE(back->GetTgpFont().bold());
  EXPECT_TRUE(back->GetTgpFont().underline());
}

TEST_F(GraphicsLayer, FontNamesFallBackToAnInstalledFamily) {
  ZuviVeduvFontClass font(nullptr);
  EXPECT_EQ(font.GetTgpFont().family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(font.GetTgpFont().pixelSize(), 8);
  font.ReSetModified();
  font.setName(QStringLiteral("arial"));  // the same name: nothing changes
  EXPECT_FALSE(font.modified());
  font.setName(QStringLiteral("No Such Family 4711"));
  EXPECT_EQ(font.GetTgpFont().family(), QStringLiteral("Liberation Sans"));
  // A family other than the default is saved even at the default size.
  font.setName(QStringLiteral("DejaVu Sans"));
  EXPECT_TRUE(font.hasChanged());
  auto back = ReadBack<ZuviVeduvFontClass>(font);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name(), QStringLiteral("DejaVu Sans"));
}

TEST_F(GraphicsLayer, MeasuringAnEmptyTextGivesAnEmptyBox) {
  ZuviVeduvDeviceContextClass dc(nullptr);
  ZuviVeduvFontClass font(nullptr);
  ZEZRect box{1, 2, 3, 4};
  dc.MeasureString(box, QString(), 0, 0, 100, 100, font, nullptr);
  EXPECT_EQ(box, (ZEZRect{0, 0, 0, 0}));
  dc.MeasureString(box, QStringLiteral("Hello"), 0, 0, 100, 0, font, nullptr);
  EXPECT_GT(box.Width, 0);
  EXPECT_GT(box.Height, 0);
}

// A context whose device is being painted draws nothing; Qt only warns of
// it, and the test main turns each such warning into a failure of the test.
TEST_F(GraphicsLayer, ADeviceAnotherPainterHoldsFailsTheTest) {
  QImage image(20, 20, QImage::Format_ARGB32);
  image.fill(Qt::white);
  testing::TestPartResultArray failures;
  {
    const testing::ScopedFakeTestPartResultReporter catcher(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    QPainter first(&image);
    ZuviVeduvDeviceContextClass dc(&image);
  }
  ASSERT_GE(failures.size(), 1);
  EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("painted by one painter at a time"),
            std::string::npos)
      << failures.GetTestPartResult(0).message();
  // The same context alone warns of nothing, so this test passes.
  ZuviVeduvDeviceContextClass dc(&image);
}

TEST_F(GraphicsLayer, RectangleAndPointFunctions) {
  ZEZRect r;
  EXPECT_TRUE(UnionCCRect(r, EmptyCCRect(), ZEZRect{2, 3, 4, 5}));
  EXPECT_EQ(r, (ZEZRect{2, 3, 4, 5}));
  EXPECT_TRUE(UnionCCRect(r, ZEZRect{2, 3, 4, 5}, EmptyCCRect()));
  EXPECT_EQ(r, (ZEZRect{2, 3, 4, 5}));
  EXPECT_FALSE(UnionCCRect(r, EmptyCCRect(), EmptyCCRect()));
  EXPECT_EQ(r, EmptyCCRect());
  EXPECT_TRUE(UnionCCRect(r, ZEZRect{0, 0, 1, 1}, ZEZRect{2, 3, 4, 5}));
  EXPECT_EQ(r, (ZEZRect{0, 0, 6, 8}));

  const ZEZRect box{0, 0, 10, 10};
  EXPECT_EQ(DistSqPointToRect(TPointF{10, 5}, box), 0);   // on the edge
  EXPECT_EQ(DistSqPointToRect(TPointF{13, 14}, box), 25);  // 3, 4 outside the corner
  EXPECT_EQ(DistSqPointToRect(TPointF{1, 1}, EmptyCCRect()), -1);
  EXPECT_EQ(DistSqPointToSegment(TPointF{3, 4}, TPointF{0, 0}, TPointF{0, 0}), 25);
  EXPECT_EQ(DistSqPointToSegment(TPointF{5, 3}, TPointF{0, 0}, TPointF{10, 0}), 9);
  EXPECT_EQ(DistSqPointToSegment(TPointF{13, 4}, TPointF{0, 0}, TPointF{10, 0}), 25);
  EXPECT_EQ(ManhattanDistance(TPointF{1, 2}, TPointF{4, -2}), 7);
}
}  // namespace
