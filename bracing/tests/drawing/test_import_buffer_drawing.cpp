// The CAD import buffer drawn on the import dialog's paint box.
#include <gtest/gtest.h>

#include "BracingTestSupport.h"
#include "DrawingRecorder.h"
#include "VeskBracingImportData.h"
#include "VeskSystemData.h"
#include "VeskWallDefinition.h"

TEST(ImportBufferDrawing, LinesInTheirDefinitionsColourAndClickableEndNodes) {
  RegisterBracingTestClasses();
  VeskBracingImportDataClass buffer(nullptr);
  buffer.UpdateData({QStringLiteral("-300 -100 300 -100"), QStringLiteral("300 -100 300 200")});
  ASSERT_EQ(buffer.numberOfSpans(), 2);
  ASSERT_EQ(buffer.numberOfNodes(), 3);
  // The nodes' extent: x -300..300, y -100..200.
  const TVeskRectF r = buffer.boundingRect();
  EXPECT_EQ(r.Left, -300);
  EXPECT_EQ(r.Right, 300);
  EXPECT_EQ(r.Top, 200);
  EXPECT_EQ(r.Bottom, -100);

  VeskBracingWallDefinitionClass definition(nullptr);
  definition.setOutColor(0x00FF00);
  buffer.GetSpan(2)->setWallDefinition(&definition);
  drawing_test::PlanRecording d;
  drawing_test::Draw(d, [&](TVeskPaintBox& b) { buffer.DrawTo(b, nullptr, nullptr); });
  std::vector<bracing_test::Polygon> lines;
  for (const bracing_test::Polygon& p : d.Shapes())
    if (p.points.size() == 2) lines.push_back(p);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pen, QColor(Qt::black));
  EXPECT_EQ(lines[0].penWidth, 1);
  EXPECT_EQ(lines[1].pen, QColor(Qt::green));
  EXPECT_EQ(lines[1].penWidth, 2);
  // Spans in list 2, nodes in 29, by their numbers.
  EXPECT_EQ(d.ClickedAt(2, 0, -100), 1);
  EXPECT_EQ(d.ClickedAt(2, 300, 50), 2);
  EXPECT_EQ(d.Clicks(29), 3);
  EXPECT_GT(d.ClickedAt(29, -300, -100), 0);

  // A fitted box takes the extent unless zoomed.
  EnsureGui();
  TVeskPaintBox box;
  box.SetBounds(0, 0, 400, 400);
  buffer.SetPaintBox(box);
  EXPECT_EQ(box.worldRect(), r);
}
