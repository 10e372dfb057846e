// A wall on a floor plan, recorded: its openings' cross lines, the panel
// lines and their pens, the layout form, and its label's turn.
#include <gtest/gtest.h>

#include <algorithm>

#include "BracingTestSupport.h"
#include "BracingWallFixture.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "DrawingRecorder.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingVoidLabel.h"
#include "VeskCADData.h"
#include "VeskPen.h"
#include "VeskSystemData.h"
#include "VeskWallDefinition.h"

namespace wall_plan_test {

using namespace bracing_test;
using drawing_test::PlanRecording;
using drawing_test::TextRun;

constexpr QRgb kPanelRed = qRgb(255, 0, 0);

// A 2000 wall from I at plan (-1000, 0) to J at (1000, 0) (plan angle 360),
// one 90 mm outer leaf; its floor plane at level 0.
struct WallPlan {
  WallPlan() {
    RegisterBracingTestClasses();
    model.LoadCommonCollections(&model, QString(), false, nullptr, nullptr);
    definition = model.bracingLibrary()->CreateAndAddWallDefinition();
    definition->setName(QStringLiteral("Stud 90"));
    definition->setOutThickness(90);
    wall = AddModelWall(model, -1000, 0, 1000, 0);
    wall->setNumber(7);
    wall->setWallDefinition(definition);
    wall->SetBaseRectangle();
    plane = model.CreateAndAddDrawingPlane(dpt_FloorPlane);
  }
  VeskBracingWallOpeningClass* Opening(BracingVoidTypeSet kind, std::int32_t at, std::int32_t length) {
    auto* type = model.bracingLibrary()->CreateAndAddWallOpening();
    type->SetDefaults(kind);
    type->setBracingVoidType(kind);
    VeskBracingWallOpeningClass* o = wall->CreateAndAddWallOpening();
    o->setCommonVoid(type);
    o->setLength(length);
    o->setPositionX(at);
    return o;
  }
  VeskBracingWallBracingClass* Panel(std::int32_t at, std::int32_t length) {
    auto* type = model.bracingLibrary()->CreateAndAddWallBracing();
    type->SetDefaults(bvt_Playwood);
    type->setBracingVoidType(bvt_Playwood);
    VeskBracingWallBracingClass* p = wall->CreateAndAddWallBracing();
    p->setCommonVoid(type);
    p->setLength(length);
    p->setPositionX(at);
    return p;
  }
  void Draw(PlanRecording& d, VeskCADDataClass* cad = nullptr) {
    drawing_test::Draw(d, [&](TVeskPaintBox& b) { wall->DrawOnPlane(b, &settings, cad, *plane); }, 1200);
  }
  VeskBracingModelClass model{nullptr};
  VeskSystemDataClass settings{nullptr};
  VeskBracingWallDefinitionClass* definition = nullptr;
  VeskBracingWallDataClass* wall = nullptr;
  VeskDrawingPlaneClass* plane = nullptr;
};

struct Segment {
  QPointF a, b;
  QColor pen;
  qreal width;
};

std::vector<Segment> Segments(const PlanRecording& d) {
  std::vector<Segment> out;
  for (const Polygon& p : d.Shapes())
    if (p.points.size() == 2) out.push_back({d.World(p.points[0]), d.World(p.points[1]), p.pen, p.penWidth});
  return out;
}

// World tolerance: 2.4 mm a pixel on this box, so 3 mm.
constexpr double kMm = 3;

}  // namespace wall_plan_test

using namespace wall_plan_test;

TEST(WallPlanDrawing, AWindowCrossesTheWallFourTimesWithOneCentreLine) {
  WallPlan f;
  // A 900 window 300 from the J end: crosses at 300, 335, 1165 and 1200
  // from J, i.e. plan x = 1000 - p: 700, 665, -165, -200, each from the
  // node line (y 0) to the far face (y -90); its centre line at
  // -(90 div 2) = -45 between 335 and 1165 (x 665 to -165).
  f.Opening(bvt_Window, 300, 900);
  PlanRecording d;
  f.Draw(d);
  std::vector<double> across;
  int centre = 0;
  for (const Segment& s : Segments(d)) {
    if (s.pen != QColor(Qt::black) || s.width != 1) continue;
    if (std::fabs(s.a.x() - s.b.x()) < 0.5) {
      EXPECT_NEAR(std::max(s.a.y(), s.b.y()), 0, kMm);
      EXPECT_NEAR(std::min(s.a.y(), s.b.y()), -90, kMm);
      across.push_back(s.a.x());
    } else {
      ++centre;
      EXPECT_NEAR(s.a.y(), -45, kMm);
      EXPECT_NEAR(s.b.y(), -45, kMm);
      EXPECT_NEAR(std::max(s.a.x(), s.b.x()), 665, kMm);
      EXPECT_NEAR(std::min(s.a.x(), s.b.x()), -165, kMm);
    }
  }
  std::sort(across.begin(), across.end());
  ASSERT_EQ(across.size(), 4u);
  const double expected[] = {-200, -165, 665, 700};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(across[std::size_t(i)], expected[i], kMm) << i;
  EXPECT_EQ(centre, 1);

  // A door has two lines at 17 - 45 = -28 and -45 - 17 = -62 instead.
  WallPlan g;
  g.Opening(bvt_Door, 300, 900);
  PlanRecording e;
  g.Draw(e);
  std::vector<double> along;
  for (const Segment& s : Segments(e))
    if (s.pen == QColor(Qt::black) && std::fabs(s.a.y() - s.b.y()) < 0.5) along.push_back(s.a.y());
  std::sort(along.begin(), along.end());
  ASSERT_EQ(along.size(), 2u);
  EXPECT_NEAR(along[0], -62, kMm);
  EXPECT_NEAR(along[1], -28, kMm);
}

TEST(WallPlanDrawing, EveryPanelWithoutALabelPenIsRedAndThreeWide) {
  WallPlan f;
  // Three front panels; only the middle one has a label, with a green pen.
  // The others are red, 3 wide, the later ones too (not only the first).
  f.Panel(100, 400);
  VeskBracingWallBracingClass* labelled = f.Panel(700, 400);
  f.Panel(1300, 400);
  VeskBracingVoidLabelClass* label = f.model.bracingLabels()->CreateAndAddBracingVoidLabel();
  label->setVoidLabel(QStringLiteral("A"));
  label->linePen()->setColor(0x00FF00);
  label->linePen()->setWidth(1);
  labelled->setVoidLabel(label);
  PlanRecording d;
  f.Draw(d);
  std::vector<Segment> panels;
  for (const Segment& s : Segments(d))
    if (std::fabs(s.a.y() - s.b.y()) < 0.5 && std::fabs(s.a.x() - s.b.x()) > 300 &&
        std::fabs(s.a.x() - s.b.x()) < 1000)
      panels.push_back(s);
  ASSERT_EQ(panels.size(), 3u);
  // Panel 1 at 100..500 from J: x 900 to 500; panel 3 at 1300..1700: x -300 to -700.
  EXPECT_NEAR(panels[0].a.x(), 900, kMm);
  EXPECT_NEAR(panels[0].b.x(), 500, kMm);
  EXPECT_NEAR(panels[2].b.x(), -700, kMm);
  for (int i : {0, 2}) {
    EXPECT_EQ(panels[std::size_t(i)].pen.rgb(), kPanelRed) << i;
    EXPECT_EQ(panels[std::size_t(i)].width, 3) << i;
  }
  EXPECT_EQ(panels[1].pen, QColor(Qt::green));
  EXPECT_EQ(panels[1].width, 1);
  // The label "A" with its length, "(x400)", one text.
  bool found = false;
  for (const TextRun& t : d.Texts()) found = found || t.text == QStringLiteral("A(x400)");
  EXPECT_TRUE(found);
}

TEST(WallPlanDrawing, TheLayoutFormDrawsNoPanelOpeningOrLabel) {
  WallPlan f;
  f.Panel(100, 400);
  f.Opening(bvt_Window, 800, 900);
  f.settings.bracingSystemData()->bracingData.ShowWallAsType = swat_WallLayout;
  f.wall->setDraftRectangleOut(f.wall->wallRectangleOut());
  PlanRecording d;
  f.Draw(d);
  // Only the draft outline: a filled face and its outline, no lines, no texts.
  EXPECT_TRUE(d.Texts().empty());
  EXPECT_TRUE(Segments(d).empty());
  EXPECT_FALSE(d.Shapes().empty());
  EXPECT_EQ(d.ClickedAt(25, 0, -45), 7);
}

TEST(WallPlanDrawing, ALabelIsNeverUpsideDown) {
  // The number at the wall's middle: at plan angle 360 one text height
  // above the node line, at 180 turned to 360 and on the line itself.
  for (bool reversed : {false, true}) {
    WallPlan f;
    if (reversed) f.wall->SwapEnds();
    f.wall->SetBaseRectangle();
    EXPECT_DOUBLE_EQ(f.wall->wallAngle2(), reversed ? 180 : 360);
    PlanRecording d;
    f.Draw(d);
    const TextRun* number = nullptr;
    for (const TextRun& t : d.Texts())
      if (t.text == QStringLiteral("7")) number = &t;
    ASSERT_NE(number, nullptr) << reversed;
    EXPECT_NEAR(std::fmod(number->angle, 360), 0, 1e-6) << reversed;
    // Centred on x 0; the text's top at the anchor: y = H (above) or 0.
    const QPointF at = d.World(number->at);
    EXPECT_NEAR(at.x(), 0, 40) << reversed;
    if (reversed)
      EXPECT_LT(at.y(), 5) << "on the node line, its text below it";
    else
      EXPECT_GT(at.y(), -5) << "above the node line";
    // Clickable as the wall's label: 7 + 4 x 100000.
    EXPECT_GT(d.Clicks(50), 0);
    EXPECT_EQ(f.wall->labelNumber(), 400007);
  }
}

TEST(WallPlanDrawing, TheOutlineAndLeavesAreClickableAndGoToCAD) {
  WallPlan f;
  VeskCADDataClass cad(nullptr);
  PlanRecording d;
  f.Draw(d, &cad);
  // Wall 7 is picked inside its leaf, not beside it.
  EXPECT_EQ(d.ClickedAt(25, 0, -45), 7);
  EXPECT_EQ(d.ClickedAt(25, 0, -300), -1);
  ASSERT_FALSE(cad.CADImage().layouts.empty());
  EXPECT_GE(cad.CADImage().layouts.front()->Entities.size(), 4u);
  // The outline line (2 wide, the wall colour 0xFF0000 = blue) along the
  // outer face.
  bool outline = false;
  for (const Segment& s : Segments(d))
    outline = outline || (s.width == 2 && s.pen == QColor(Qt::blue) && std::fabs(s.a.x() - s.b.x()) > 1900);
  EXPECT_TRUE(outline);
}

TEST(WallPlanDrawing, ThePickViewMarksTheWallsLeftAndRightSides) {
  // From I (-1000, 0) towards J (1000, 0) the left side is +y: "Left" stands
  // above the wall by I, "Right" below it by J; without the setting neither.
  WallPlan f;
  f.settings.bracingSystemData()->bracingData.DrawPerpendicular = true;
  PlanRecording d;
  drawing_test::Draw(d, [&](TVeskPaintBox& b) { f.wall->DrawOnPlanePT(b, &f.settings, *f.plane); }, 1200);
  const TextRun *left = nullptr, *right = nullptr;
  for (const TextRun& t : d.Texts()) {
    if (t.text == QStringLiteral("Left")) left = &t;
    if (t.text == QStringLiteral("Right")) right = &t;
  }
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_GT(d.World(left->at).y(), 0);
  EXPECT_LT(d.World(left->at).x(), 0);
  EXPECT_LT(d.World(right->at).y(), 0);
  EXPECT_GT(d.World(right->at).x(), 0);
  // Nothing of the pick view goes to the CAD data; the wall is picked in 25.
  EXPECT_EQ(d.ClickedAt(25, 0, -45), 7);

  f.settings.bracingSystemData()->bracingData.DrawPerpendicular = false;
  PlanRecording e;
  drawing_test::Draw(e, [&](TVeskPaintBox& b) { f.wall->DrawOnPlanePT(b, &f.settings, *f.plane); }, 1200);
  for (const TextRun& t : e.Texts()) EXPECT_NE(t.text, QStringLiteral("Left"));
}
