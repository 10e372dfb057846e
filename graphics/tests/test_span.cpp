/*
 * Checks how a span between two nodes measures, extrudes, draws, saves and copies itself. A span
 * points at its nodes and also keeps their numbers in commonSpanData: setting a node stores its
 * number, saving refreshes both, and a copied or read-back span has just the numbers until its
 * nodes are looked up again. Nodes, outlines and cut offsets are given in millimetres, while
 * bounding volumes and extruded faces come out in metres.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "GeometryTestSupport.h"
#include "VeskDrawingPlane.h"
#include "VeskMaths.h"
#include "VeskPaintBox.h"
#include "VeskSpan.h"

namespace {

using namespace geometry_test;


// A model's nodes and a span over two of them.
struct SpanOnNodes {
  VeskNodeClass i{nullptr};
  VeskNodeClass j{nullptr};
  VeskSpanClass span{nullptr};
  // The span keeps the addresses of i and j, so this object has to stay where it was built.
  // Numbers are set before linking because setINode and setJNode store them.
  SpanOnNodes(const TPoint3D& a, const TPoint3D& b) {
    i.setPoint(a);
    j.setPoint(b);
    i.setNumber(1);
    j.setNumber(2);
    span.setINode(&i);
    span.setJNode(&j);
  }
};

// Angles are taken in plan, in degrees, with +Z at 270: 3000 in X and 4000 in Z give 360 - 53.13 =
// 306.87. A span along +X reports 360 rather than 0, and so does a vertical one.
TEST(Span, LengthsAndAngles) {
  struct Case {
    const char* what;
    TPoint3D a, b;
    double trueLength, length, baseLength, angle, slope;
  } cases[] = {
      {"3-4-5 in plan", P(0, 0, 0), P(3000, 0, 4000), 5000, 5000, 3000, 360 - 53.130102, 0},
      {"along +X", P(0, 0, 0), P(1000, 0, 0), 1000, 1000, 1000, 360, 0},
      {"along -X", P(1000, 0, 0), P(0, 0, 0), 1000, 1000, 1000, 180, 180},
      {"towards +Z", P(0, 0, 0), P(0, 0, 2000), 2000, 2000, 0, 270, 0},
      {"rising at 45 degrees", P(0, 0, 0), P(1000, 1000, 0), 1414.2136, 1414, 1000, 360, 45},
      {"straight up", P(0, 0, 0), P(0, 2500, 0), 2500, 2500, 0, 360, 90},
      {"less than half a millimetre long", P(0, 0, 0), P(5000.4, 0, 0), 5000.4, 5000, 5000.4, 360, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpanOnNodes s(c.a, c.b);
    EXPECT_NEAR(s.span.trueSpanLength(), c.trueLength, 1e-3);
    // Compared exactly, since spanLength is a whole number of millimetres: 1414.2136 becomes 1414
    // and 5000.4 becomes 5000, while trueSpanLength and baseLength keep the fraction.
    EXPECT_EQ(s.span.spanLength(), c.length);
    EXPECT_NEAR(s.span.baseLength(), c.baseLength, 1e-3);
    EXPECT_NEAR(s.span.spanAngle(), c.angle, 1e-5);
    EXPECT_NEAR(s.span.spanSlope(), c.slope, 1e-5);
  }
}

TEST(Span, BaseAndAngleOnAPlane) {
  SpanOnNodes s(P(0, 0, 0), P(1000, 0, -1000));
  s.i.setBase(3600);
  s.j.setBase(1200);
  // The span's base is the mean of its nodes' bases: (3600 + 1200) / 2 = 2400.
  EXPECT_EQ(s.span.base(), 2400);
  auto floor = VeskDrawingPlaneClass::CreatePlane(nullptr);  // plan: local y is -Z
  EXPECT_NEAR(s.span.GetSpanAngleOnPlane(*floor), 45, 1e-6);
  const TVeskRectF r = s.span.GetBoundingRectOnPlane(floor.get());
  // In local coordinates the span runs from (0, 0) to (1000, 1000), hence the 45 degrees. The
  // rectangle lists left, top, right, bottom with y upwards, so top is the larger number.
  EXPECT_EQ(r, (TVeskRectF{0, 1000, 1000, 0}));
}

TEST(Span, EndsAreSetClearedAndSwapped) {
  VeskNodeClass a(nullptr), b(nullptr), c(nullptr);
  a.setNumber(4);
  b.setNumber(9);
  c.setNumber(11);
  VeskSpanClass span(nullptr);
  EXPECT_EQ(span.INode(), nullptr);
  EXPECT_EQ(span.JNode(), nullptr);

  // A J node set first stays the J node.
  span.setJNode(&b);
  EXPECT_EQ(span.INode(), nullptr);
  EXPECT_EQ(span.JNode(), &b);
  EXPECT_EQ(span.commonSpanData.INodeIndex, 0);
  EXPECT_EQ(span.commonSpanData.JNodeIndex, 9);
  span.setINode(&a);
  EXPECT_EQ(span.INode(), &a);
  EXPECT_EQ(span.commonSpanData.INodeIndex, 4);
  span.setJNode(&c);  // replaces
  EXPECT_EQ(span.JNode(), &c);
  EXPECT_EQ(span.nodeList().count(), 2);

  span.setJNode(nullptr);  // only the stored number
  EXPECT_EQ(span.commonSpanData.JNodeIndex, 0);
  EXPECT_EQ(span.commonSpanData.INodeIndex, 4);
  EXPECT_EQ(span.JNode(), &c);

  span.SwapEnds();
  EXPECT_EQ(span.INode(), &c);
  EXPECT_EQ(span.JNode(), &a);
  EXPECT_TRUE(span.modified());
  span.StoreSaveData();  // the numbers follow at the save
  EXPECT_EQ(span.commonSpanData.INodeIndex, 11);
  EXPECT_EQ(span.commonSpanData.JNodeIndex, 4);

  span.setProcess(true);
  EXPECT_TRUE(a.process() && c.process());
  EXPECT_FALSE(b.process());

  a.AddReference(&span);
  c.AddReference(&span);
  span.ClearNodeReferences();
  EXPECT_EQ(a.numberOfReferences() + c.numberOfReferences(), 0);
}

TEST(Span, WithoutBothNodesEverythingIsZeroNotACrash) {
  VeskNodeClass a(nullptr);
  a.setPoint(P(100, 200, 300));
  for (int ends = 0; ends < 2; ++ends) {
    VeskSpanClass span(nullptr);
    if (ends) span.setINode(&a);
    // A ratio offset depends on the span's length, so spanLengthExt is made to work from a length
    // that does not exist.
    span.JCuttingPlane()->setOffsetDefinitionType(ldt_Ratio);
    span.JCuttingPlane()->setRatio(10);
    EXPECT_EQ(span.trueSpanLength(), 0);
    EXPECT_EQ(span.spanLength(), 0);
    EXPECT_EQ(span.spanLengthExt(), 0);
    EXPECT_EQ(span.baseLength(), 0);
    EXPECT_EQ(span.base(), 0);
    EXPECT_EQ(span.spanAngle(), 0);
    EXPECT_EQ(span.spanSlope(), 0);
    span.setProcess(true);
    const TVeskVolumeF v = span.boundingVolume();
    EXPECT_TRUE(std::isfinite(v.Left) && std::isfinite(v.Top));
    TVeskPaintBox box;
    auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
    span.DrawOnPlanePT(box, TVeskDrawSettings{}, *plane);
    EXPECT_EQ(box.numberOfClickLists(), 0);
  }
}

// The volume is the box around the two node points, in metres: X 5000 gives Right 5, Z -2000 gives
// Back -2.
TEST(Span, WithoutASectionItsVolumeIsItsAxis) {
  SpanOnNodes s(P(0, 0, 0), P(5000, 1000, -2000));
  const TVeskVolumeF v = s.span.boundingVolume();
  EXPECT_FLOAT_EQ(v.Left, 0);
  EXPECT_FLOAT_EQ(v.Right, 5);
  EXPECT_FLOAT_EQ(v.Bottom, 0);
  EXPECT_FLOAT_EQ(v.Top, 1);
  EXPECT_FLOAT_EQ(v.Back, -2);
  EXPECT_FLOAT_EQ(v.Front, 0);
}

// Positive offsets lengthen the span and negative ones shorten it. A ratio is a percentage of the
// node distance, 10 % of 5000 = 500; the J cut of -250 then brings 5500 down to 5250.
TEST(Span, LengthWithTheCutOffsets) {
  SpanOnNodes s(P(0, 0, 0), P(5000, 0, 0));
  s.span.ICuttingPlane()->setOffsetDefinitionType(ldt_Ratio);
  s.span.ICuttingPlane()->setRatio(10);
  EXPECT_EQ(s.span.spanLengthExt(), 5500);
  s.span.JCuttingPlane()->setLength(-250);
  EXPECT_EQ(s.span.spanLengthExt(), 5250);
}

// A span whose section is one face given by the test.
class SectionSpan : public VeskSpanClass {
 public:
  using VeskSpanClass::VeskSpanClass;
  QList<TPoint3D> outline;
  // The list owns the new face; the pointer Add returns is used just to fill it. Points go in
  // unchanged and in order, so a closed outline has to repeat its first point, as Rectangle does.
  void UpdateFaceList(VeskFaceListClass& faces) override {
    auto* face = faces.Add(std::make_unique<VeskFaceClass>(this));
    for (const TPoint3D& p : outline) face->CreateAndAddFacePoint(p);
  }
};

QList<TPoint3D> Rectangle(double x, double y, double w, double h) {
  return {P(x, y, 0), P(x + w, y, 0), P(x + w, y + h, 0), P(x, y + h, 0), P(x, y, 0)};
}

TEST(Span, SectionExtentsStartAtTheOrigin) {
  struct Case {
    const char* what;
    QList<TPoint3D> outline;
    double width, depth;
    TVeskRectF rect;
  } cases[] = {
      {"90 x 45 drawn from (10, 10)", Rectangle(10, 10, 90, 45), 100, 55, {-50, 27.5f, 50, -27.5f}},
      {"centred 90 x 45", Rectangle(-45, -22.5, 90, 45), 90, 45, {-45, 22.5f, 45, -22.5f}},
      {"below and left", Rectangle(-100, -40, 50, 20), 100, 40, {-50, 20, 50, -20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SectionSpan span(nullptr);
    span.outline = c.outline;
    EXPECT_EQ(span.crossSectionWidth(), c.width);
    EXPECT_EQ(span.crossSectionDepth(), c.depth);
    EXPECT_EQ(span.sectionRect(), c.rect);
    VeskFaceClass corners(nullptr);
    span.AddBoundingRectToFace(corners);
    ASSERT_EQ(corners.numberOfFacePoints(), 4);
    EXPECT_EQ(corners.GetFacePoint(2)->point(), P(c.rect.Left, c.rect.Top, 0));
  }
}

// X of every point of a face.
QList<float> SpanXs(const VeskFaceClass& face) {
  QList<float> xs;
  for (const auto& p : face.points()) xs << p->X();
  return xs;
}

TEST(Span, ExtrusionBetweenTheCuts) {
  struct Case {
    const char* what;
    std::function<void(VeskSpanClass&)> cuts;
    double startX, endX;  // metres, for every cap point
    int sides;
  } cases[] = {
      {"square ends", [](VeskSpanClass&) {}, 0, 2, 4},
      {"set back and extended",
       [](VeskSpanClass& s) {
         s.ICuttingPlane()->setLength(50);
         s.JCuttingPlane()->setLength(-100);
       },
       -0.05, 1.9, 4},
      {"ratio", [](VeskSpanClass& s) {
         s.JCuttingPlane()->setOffsetDefinitionType(ldt_Ratio);
         s.JCuttingPlane()->setRatio(25);
       },
       0, 2.5, 4},
      // A cut along the span meets no section line: no caps to pair.
      {"cut along the span", [](VeskSpanClass& s) { s.JCuttingPlane()->planeNormal()->setNormalType(_vtY); }, 0, 0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VeskNodeClass i(nullptr), j(nullptr);
    j.setX(2000);
    SectionSpan span(nullptr);
    span.outline = Rectangle(-50, -25, 100, 50);
    span.setINode(&i);
    span.setJNode(&j);
    c.cuts(span);
    span.RecalculateDrawingData();
    const VeskFaceListClass& faces = span.allFacesList();
    // The start cap comes first, then the end cap, then the sides. With no sides both caps are
    // still listed, so the count is 2.
    ASSERT_EQ(faces.count(), 2 + c.sides);
    const VeskFaceClass& start = *faces.GetItem(1);
    const VeskFaceClass& end = *faces.GetItem(2);
    EXPECT_EQ(start.numberOfFacePoints(), end.numberOfFacePoints());
    for (float x : SpanXs(start)) EXPECT_NEAR(x, c.startX, 1e-6);
    for (float x : SpanXs(end)) EXPECT_NEAR(x, c.endX, 1e-6);
    if (!c.sides) continue;
    // The section's width runs along -Z, its depth along Y; the end cap is reversed.
    EXPECT_EQ(start.numberOfFacePoints(), 5);
    ExpectNear(start.GetFacePoint(1)->point(), P(c.startX, -0.025, 0.05), 1e-6);
    ExpectNear(end.GetFacePoint(5)->point(), P(c.endX, -0.025, 0.05), 1e-6);
    // The first side begins at the outline's second point, (50, -25): its X of 50 turns into Z
    // -0.05.
    ExpectNear(faces.GetItem(3)->GetFacePoint(1)->point(), P(c.startX, -0.025, -0.05), 1e-6);
  }
}

TEST(Span, CutPlanesAlignToTheSection) {
  SectionSpan span(nullptr);
  span.outline = Rectangle(0, 0, 90, 45);
  VeskNodeClass i(nullptr), j(nullptr);
  j.setX(3000);
  span.setINode(&i);
  span.setJNode(&j);
  span.ICuttingPlane()->setVAlignement(va_Top);
  span.ICuttingPlane()->setHAlignement(ha_Left);
  span.ICuttingPlane()->setLength(10);
  span.JCuttingPlane()->setVAlignement(va_Bottom);
  span.JCuttingPlane()->setHAlignement(ha_Right);
  span.JCuttingPlane()->planeNormal()->setNormalPoint(P(1, 1, 0));
  VeskPlaneClass start(nullptr), end(nullptr);
  span.ApplyStartCuttingPlane(start);
  span.ApplyEndCuttingPlane(end);
  EXPECT_EQ(start.origin(), P(-10, 22.5, 45));
  EXPECT_EQ(start.normal(), P(1, 0, 0));
  EXPECT_EQ(end.origin(), P(3000, -22.5, -45));
  EXPECT_EQ(end.normal(), P(1, 1, 0));
}

// A span of a model that finds its nodes by number again.
class ModelSpan : public VeskSpanClass {
 public:
  using VeskSpanClass::VeskSpanClass;
  std::vector<VeskNodeClass*>* nodes = nullptr;
  int fixUps = 0;
  // Matches by the numbers in commonSpanData, so those have to be copied, and nodes set, before
  // this is called. A number that no node has leaves that end as it was.
  void FixUpNodeReferences() override {
    ++fixUps;
    for (VeskNodeClass* n : *nodes) {
      if (n->number() == commonSpanData.INodeIndex) setINode(n);
      if (n->number() == commonSpanData.JNodeIndex) setJNode(n);
    }
  }
};

// The paste has to hand over the numbers 1 and 2 and run the lookup once; the target then points
// at the source's own node objects.
TEST(Span, UndoCopyFindsTheNodesFirst) {
  SpanOnNodes s(P(0, 0, 0), P(100, 0, 0));
  s.span.JCuttingPlane()->setLength(12);
  s.span.StoreSaveData();
  std::vector<VeskNodeClass*> nodes = {&s.i, &s.j};
  ModelSpan target(nullptr);
  target.nodes = &nodes;
  s.span.PastePropertiesToUndoRedo(&target);
  EXPECT_EQ(target.fixUps, 1);
  EXPECT_EQ(target.INode(), &s.i);
  EXPECT_EQ(target.JNode(), &s.j);
  EXPECT_EQ(target.JCuttingPlane()->length(), 12);
}

TEST(Span, CutsAreWrittenOnlyWhenChanged) {
  RegisterAll();
  SpanOnNodes s(P(0, 0, 0), P(100, 0, 0));
  // Renumbered after linking: the 3 and 8 in the XML show that saving reads the numbers from the
  // nodes again.
  s.i.setNumber(3);
  s.j.setNumber(8);
  EXPECT_EQ(AttributeNames(s.span), QStringList({"INodeIndex", "JNodeIndex"}));
  EXPECT_EQ(VeskCommonSpanSaveDataTypeFields().CountWithRule(VeskWriteRule::Always), 2);
  // A span without nodes still writes both attributes, because their rule is to be written even
  // when zero.
  VeskSpanClass empty(nullptr);
  VeskXMLAttributes zeros;
  empty.SaveXMLAttributes(zeros);
  EXPECT_EQ(zeros.Value(QStringLiteral("INodeIndex")), QStringLiteral("0"));
  EXPECT_EQ(zeros.Value(QStringLiteral("JNodeIndex")), QStringLiteral("0"));

  QString xml = ToXML(s.span);
  EXPECT_TRUE(xml.contains(QStringLiteral("<VeskSpanClass INodeIndex=\"3\" JNodeIndex=\"8\"/>"))) << xml.toStdString();
  EXPECT_FALSE(xml.contains(QStringLiteral("Cutting")));

  s.span.JCuttingPlane()->setVAlignement(va_Bottom);
  s.span.setSpanState(sst_Red);
  xml = ToXML(s.span);
  EXPECT_FALSE(xml.contains(QStringLiteral("VeskCuttingIPlaneClass")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<VeskCuttingJPlaneClass VAlignement=\"va_Bottom\"/>"))) << xml.toStdString();

  std::vector<VeskNodeClass*> nodes = {&s.i, &s.j};
  auto read = ReadBack<VeskSpanClass>(s.span);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->commonSpanData.INodeIndex, 3);
  EXPECT_EQ(read->commonSpanData.JNodeIndex, 8);
  EXPECT_EQ(read->JCuttingPlane()->VAlignement(), va_Bottom);
  EXPECT_EQ(read->JCuttingPlane()->parent(), read.get());
  EXPECT_TRUE(read->ICuttingPlane()->IsA(VeskCuttingIPlaneClass::StaticClassInfo()));
  EXPECT_FALSE(read->ICuttingPlane()->hasChanged());
  EXPECT_EQ(read->spanState(), sst_None);  // not in files

  auto copy = Copy<VeskSpanClass>(s.span);
  EXPECT_EQ(copy->JCuttingPlane()->VAlignement(), va_Bottom);
  EXPECT_EQ(copy->spanState(), sst_Red);
  EXPECT_EQ(copy->commonSpanData.JNodeIndex, 8);
  EXPECT_EQ(copy->JNode(), nullptr);  // until the model fixes it up
}

// On this plane the span runs from (0, 0) to (1000, 500), so (500, 250) lies on it and (500, 0) is
// 250 units below. A click 2 pixels off the line in x and y still hits.
TEST(Span, DrawsAClickableLineOnAPlane) {
  ASSERT_TRUE(GuiApplication());
  SpanOnNodes s(P(0, 0, 0), P(1000, 0, -500));
  s.span.setNumber(17);
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  TVeskPaintBox box;
  box.SetBounds(0, 0, 220, 120);
  box.setWorldRect(TVeskRectF{-100, 600, 1100, -100});
  box.OnPaint = [&](TVeskPaintBox* b) { s.span.DrawOnPlanePT(*b, TVeskDrawSettings{}, *plane); };
  QImage image(220, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    box.Paint(painter);
  }
  ASSERT_NE(box.GetClickList(3), nullptr);
  EXPECT_EQ(box.GetClickList(3)->count(), 1);
  const TPoint middle = box.WorldToCanvas(500, 250);
  const TPoint aside = box.WorldToCanvas(500, 0);
  // clicked returns the item's position counted from 1, or 0 for a miss; ClickedID turns that
  // position into the span's number.
  EXPECT_EQ(box.GetClickList(3)->clicked(middle.X + 2, middle.Y + 2), 1);
  EXPECT_EQ(box.GetClickList(3)->clicked(aside.X, aside.Y), 0);
  EXPECT_EQ(box.ClickedID(3, 1), 17);
  EXPECT_EQ(box.canvas().pen().Style, psSolid);  // the pen is put back
}

// A span kind that marks its sides.
class SidedSpan : public VeskSpanClass {
 public:
  using VeskSpanClass::VeskSpanClass;
  bool GetShowSideLabels(const TVeskDrawSettings&) const override { return true; }
};

// The same span is drawn without and with labels, so red found in the second picture alone must
// come from them. The world rectangle is centred on the member's middle, which puts one end in
// each half of the image.
TEST(Span, SideLabelsAreRedArrowsAtBothEnds) {
  ASSERT_TRUE(GuiApplication());
  VeskNodeClass i(nullptr), j(nullptr);
  j.setX(1000);
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  QImage images[2];
  for (bool sided : {false, true}) {
    std::unique_ptr<VeskSpanClass> span = sided ? std::make_unique<SidedSpan>(nullptr) : std::make_unique<VeskSpanClass>(nullptr);
    span->setINode(&i);
    span->setJNode(&j);
    TVeskPaintBox box;
    box.SetBounds(0, 0, 240, 120);
    box.setWorldRect(TVeskRectF{-200, 300, 1200, -300});
    box.OnPaint = [&](TVeskPaintBox* b) { span->DrawOnPlanePT(*b, TVeskDrawSettings{}, *plane); };
    QImage& image = images[sided];
    image = QImage(240, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    box.Paint(painter);
  }
  // Only pure red counts, so pixels blended with the background at an edge are left out.
  auto redPixels = [](const QImage& image, int fromX, int toX) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = fromX; x < toX; ++x) n += image.pixelColor(x, y) == QColor(Qt::red);
    return n;
  };
  EXPECT_EQ(redPixels(images[0], 0, 240), 0);
  EXPECT_GT(redPixels(images[1], 0, 120), 0);    // at the I end
  EXPECT_GT(redPixels(images[1], 120, 240), 0);  // at the J end

  // Each arrow stands across the member (which runs along x here): its red
  // pixels reach 5 pixels' worth of five lengths up or down from the end,
  // and no further along the member than its head is wide.
  auto redBounds = [](const QImage& image, int fromX, int toX) {
    QRect r;
    for (int y = 0; y < image.height(); ++y)
      for (int x = fromX; x < toX; ++x)
        if (image.pixelColor(x, y) == QColor(Qt::red)) r |= QRect(x, y, 1, 1);
    return r;
  };
  for (const auto& [from, to] : {std::pair{0, 120}, std::pair{120, 240}}) {
    const QRect arrow = redBounds(images[1], from, to);
    EXPECT_GE(arrow.height(), 20) << from;
    EXPECT_LT(arrow.width(), arrow.height() / 2) << from;
  }
  // Left of the member going from I to J is up, so the I arrow lies above
  // the member line, and the J arrow (the line reversed) below it.
  const int memberY = 60;
  // World Y 300 to -300 over 120 rows puts the member at row 60. Rows count downwards, so above
  // means smaller numbers; one row of slack is allowed.
  EXPECT_LE(redBounds(images[1], 0, 120).bottom(), memberY + 1);
  EXPECT_GE(redBounds(images[1], 120, 240).top(), memberY - 1);
}

}  // namespace
