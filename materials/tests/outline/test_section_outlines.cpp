/*
 * Exercises section outlines without drawing them: standard shapes, hand-drawn edges, validation,
 * sorting, holes, XML and snapshots, and the import of DXF drawings. Edges are added between
 * points and share nodes where points coincide, and most checks read the resulting counts and
 * coordinates back by positions that start at 1. Imported geometry takes two steps: the reader
 * fills a container of nodes and spans, which can be moved and turned, and
 * UpdateEdgesFromImportData then converts it to outline edges in whole millimetres. Messages to
 * the user are collected in a headless list that the fixture empties before each test.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <set>

#include "MaterialOutline.h"
#include "MaterialsTestSupport.h"
#include "VeskFace.h"
#include "VeskImportDXFReader.h"
#include "VeskImportFromCADData.h"
#include "VeskMaths.h"

using namespace materials_test;

namespace {

// Base for the tests here, with or without files. The message list outlives a single test, so it
// is emptied in SetUp; otherwise LastMessage() or a count could report what an earlier test left
// behind.
class SectionOutline : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    VeskHeadlessMessages().clear();
  }
};

// Collects the corners without regard to order, so a shape can be compared whatever node it starts
// from. Two nodes at one point would merge in the set, which is why the node count is checked
// separately where it matters.
std::set<std::pair<int, int>> NodePoints(const CommonOutlineClass& o) {
  std::set<std::pair<int, int>> points;
  for (int i = 1; i <= o.numberOfNodes(); ++i) points.insert({o.GetNode(i)->X(), o.GetNode(i)->Y()});
  return points;
}

// A closed user outline through the corners, each edge drawn as one.
void AddLoop(CommonOutlineClass& o, std::initializer_list<QPoint> corners) {
  // The list is copied because an initializer_list has no index operator. The modulo closes the
  // loop: with four corners, k = 3 joins p[3] to p[(3 + 1) % 4] = p[0].
  const std::vector<QPoint> p(corners);
  for (size_t k = 0; k < p.size(); ++k) o.CreateAndAddEdge(p[k], p[(k + 1) % p.size()], true);
}

TEST_F(SectionOutline, NewOutlineIsAnEmptyUserOutline) {
  CommonOutlineClass o(nullptr);
  EXPECT_EQ(o.outlineType(), olt_User);
  EXPECT_EQ(o.numberOfEdges(), 0);
  // With no edges to measure, the outline reports a square from 0 to 1000 instead of an empty
  // rectangle. Top is greater than Bottom because y grows upwards.
  const TVeskRectF r = o.boundingRect();
  EXPECT_EQ(r.Left, 0);
  EXPECT_EQ(r.Top, 1000);
  EXPECT_EQ(r.Right, 1000);
  EXPECT_EQ(r.Bottom, 0);
  EXPECT_EQ(o.importData()->numberOfSpans(), 0);
  EXPECT_EQ(o.importData()->numberOfSelectedSpans(), 0);
}

TEST_F(SectionOutline, StandardShapes) {
  CommonOutlineClass o(nullptr);
  // The depth is not set and stays at 200, as the corners below show. Setting the type builds the
  // edges at once, without a further call.
  o.setWidth(100);
  o.setOutlineType(olt_Rectangle);
  EXPECT_EQ(o.numberOfEdges(), 4);
  EXPECT_EQ(o.numberOfNodes(), 4);
  EXPECT_EQ(NodePoints(o), (std::set<std::pair<int, int>>{{0, 0}, {0, 200}, {100, 200}, {100, 0}}));
  EXPECT_TRUE(o.isClockwise());
  EXPECT_TRUE(o.Validate(nullptr, nullptr, QString(), true));

  o.setOutlineType(olt_Circle);  // depth 200: radius 100 about (100, 100)
  EXPECT_EQ(o.numberOfEdges(), 36);
  EXPECT_EQ(o.numberOfNodes(), 36);
  // Nodes hold whole numbers, so rounding can move a point by up to 0.5 on each axis, about 0.71
  // in distance. A tolerance of 0.75 just covers that.
  for (int i = 1; i <= 36; ++i)
    EXPECT_NEAR(std::hypot(o.GetNode(i)->X() - 100, o.GetNode(i)->Y() - 100), 100, 0.75);
  EXPECT_TRUE(o.isClockwise());

  o.setOutlineType(olt_Polygon);
  // Changing the segment count rebuilds the existing polygon straight away; the corners are read
  // without setting the type again.
  o.setSegments(6);
  ASSERT_EQ(o.numberOfNodes(), 6);
  // Corners at 240, 180, ... -60 degrees about (100, 100), radius 100: the
  // bottom side (240 and -60) is horizontal at y = 100 - 100 sin 60 = 13.4.
  EXPECT_EQ(o.GetNode(1)->P(), QPoint(50, 13));
  EXPECT_EQ(o.GetNode(6)->P(), QPoint(150, 13));
  EXPECT_EQ(o.GetNode(2)->P(), QPoint(0, 100));
  // Here 200 / (2 x 0.866) = 115.5, cut to 115 when the corner is placed, so the leftmost corner
  // lies at x = -15. The shape may thus reach below zero.
  o.setApplyOutside(false);  // across the flats: R = Round(200 / (2 cos 30)) = 115
  EXPECT_EQ(o.GetNode(2)->P(), QPoint(100 - 115, 100));
  EXPECT_EQ(o.GetNode(1)->Y(), o.GetNode(6)->Y());

  // Width 100 and depth 200 have survived the circle and the polygon, and put the apex at half the
  // width, (50, 200).
  o.setOutlineType(olt_Triangle);
  EXPECT_EQ(NodePoints(o), (std::set<std::pair<int, int>>{{0, 0}, {50, 200}, {100, 0}}));

  o.setOutlineType(olt_User);  // keeps the edges for editing
  EXPECT_EQ(o.numberOfEdges(), 3);
}

TEST_F(SectionOutline, LineAcrossAnEdgeIsCutAtTheCrossing) {
  CommonOutlineClass o(nullptr);
  o.CreateAndAddEdge(QPoint(50, -50), QPoint(50, 50), false);
  // Passing false lets the new line be cut where it meets existing edges. It becomes two edges
  // sharing a node at (50, 0), and the returned pointer is the last piece, not the first. Nodes:
  // two of the crossed edge plus three of the new line make five.
  OutlineEdgeClass* last = o.CreateAndAddEdge(QPoint(0, 0), QPoint(100, 0), false);
  ASSERT_EQ(o.numberOfEdges(), 3);
  EXPECT_EQ(o.numberOfNodes(), 5);
  EXPECT_EQ(last->INode()->P(), QPoint(50, 0));
  EXPECT_EQ(last->JNode()->P(), QPoint(100, 0));
  EXPECT_EQ(o.GetEdge(2)->INode()->P(), QPoint(0, 0));
  EXPECT_EQ(o.GetEdge(2)->JNode()->P(), QPoint(50, 0));
  EXPECT_EQ(o.GetEdge(1)->edgeLength(), 100);  // the crossed edge stays whole
  EXPECT_EQ(o.numberOfSelectedEdges(), 0);
  // Continuous: one edge, nodes shared at equal points.
  o.CreateAndAddEdge(QPoint(0, 0), QPoint(50, 50), true);
  EXPECT_EQ(o.numberOfEdges(), 4);
  EXPECT_EQ(o.numberOfNodes(), 5);
}

// A direction along positive x is reported as 360 degrees, not 0, and an edge of no length gives
// 360 as well. For (-30, -40) the angle is 180 + 53.1301 and the length 50.
TEST_F(SectionOutline, EdgeGeometry) {
  CommonOutlineClass o(nullptr);
  struct Case {
    QPoint from, to;
    double angle;
    int length;
  } cases[] = {{{0, 0}, {100, 0}, 360, 100}, {{0, 0}, {0, 100}, 90, 100}, {{0, 0}, {-30, -40}, 233.1301, 50},
               {{5, 5}, {5, 5}, 360, 0}};
  for (const Case& c : cases) {
    // Drawn whole, so that each case makes exactly one edge and the edge numbers used after the
    // loop match the order of the cases.
    OutlineEdgeClass* e = o.CreateAndAddEdge(c.from, c.to, true);
    EXPECT_NEAR(e->edgeAngle(), c.angle, 1e-4);
    EXPECT_EQ(e->edgeLength(), c.length);
  }
  TPoint3D p{};
  // With false the fraction counts from the J end: 100 - 0.25 x 100 = 75, not 25.
  o.GetEdge(1)->GetPoint3DOnEdge(false, p, 0.25);
  EXPECT_FLOAT_EQ(p.X, 75);
  EXPECT_FLOAT_EQ(o.GetEdge(2)->CalcMidCoordinate().Y, 50);
  // Takes any object, so something that is not an edge has to give false. Edge 1 starts at its
  // left end; edge 3 runs to (-30, -40), so its lower left end is the J node.
  EXPECT_FALSE(CommonOutlineClass::LeftBottomINode(&o));
  EXPECT_TRUE(CommonOutlineClass::LeftBottomINode(o.GetEdge(1)));
  EXPECT_FALSE(CommonOutlineClass::LeftBottomINode(o.GetEdge(3)));
}

// Covers one outline per way to fail, then a valid triangle. Two triangles joined at (50, 50) put
// four edges on one node, while the crossed square has two diagonals that meet at (50, 50) without
// a node there.
TEST_F(SectionOutline, ValidationMessages) {
  struct Case {
    std::vector<std::pair<QPoint, QPoint>> edges;
    bool valid;
    QString message;
  };
  const Case cases[] = {
      {{{{0, 0}, {100, 0}}}, false, QString()},  // two nodes: no message
      {{{{0, 0}, {100, 0}}, {{100, 0}, {100, 100}}}, false, QStringLiteral("Outline has to be closed line.")},
      {{{{0, 0}, {100, 0}}, {{100, 0}, {50, 50}}, {{50, 50}, {0, 0}}, {{50, 50}, {0, 100}}, {{0, 100}, {100, 100}},
        {{100, 100}, {50, 50}}},
       false,
       QStringLiteral("Only two edges can meet up at one node.")},
      {{{{0, 0}, {100, 100}}, {{100, 100}, {100, 0}}, {{100, 0}, {0, 100}}, {{0, 100}, {0, 0}}},
       false,
       QStringLiteral("There are some irregular intersections.")},
      {{{{0, 0}, {0, 100}}, {{0, 100}, {100, 100}}, {{100, 100}, {0, 0}}}, true, QString()},
  };
  for (const Case& c : cases) {
    // Cases that expect silence compare with an empty string, so a message left by the case before
    // would make them fail.
    VeskHeadlessMessages().clear();
    CommonOutlineClass o(nullptr);
    // Drawn whole on purpose: cutting at crossings would put a node where the diagonals meet, and
    // the outline would no longer be the one the intersection case describes.
    for (const auto& [a, b] : c.edges) o.CreateAndAddEdge(a, b, true);
    EXPECT_EQ(o.Validate(nullptr, nullptr, QStringLiteral("Outline A - "), true), c.valid) << c.message.toStdString();
    EXPECT_EQ(LastMessage(), c.message.isEmpty() ? QString() : QStringLiteral("Outline A - ") + c.message);
  }
  // Without showing, nothing reaches the user.
  VeskHeadlessMessages().clear();
  CommonOutlineClass open(nullptr);
  AddLoop(open, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  // Removes the closing edge from (10, 0) to (0, 0). Edges 3 and 1 still hold its two nodes, so
  // the count stays at 4 and the outline is open, which has to fail without a message.
  open.DeleteEdge(4);  // the nodes of a removed edge stay while another edge uses them
  EXPECT_EQ(open.numberOfNodes(), 4);
  EXPECT_FALSE(open.Validate(nullptr, nullptr, QString(), false));
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
}

TEST_F(SectionOutline, SortingGivesAClockwiseClosedFace) {
  CommonOutlineClass o(nullptr);
  // Drawn counter-clockwise and out of order.
  o.CreateAndAddEdge(QPoint(100, 0), QPoint(100, 50), true);
  o.CreateAndAddEdge(QPoint(0, 0), QPoint(100, 0), true);
  o.CreateAndAddEdge(QPoint(0, 50), QPoint(0, 0), true);
  o.CreateAndAddEdge(QPoint(100, 50), QPoint(0, 50), true);
  // Sorting reverses the drawing direction and renumbers, so that edge j starts at node j and the
  // last edge ends at node 1. The checks compare node pointers, not just coordinates: neighbouring
  // edges must share the very same node.
  o.SortNodesAndEdges();
  EXPECT_TRUE(o.isClockwise());
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(o.GetEdge(j)->INode(), o.GetNode(j));
    EXPECT_EQ(o.GetEdge(j)->saveNumber(), j);
  }
  EXPECT_EQ(o.GetEdge(4)->JNode(), o.GetNode(1));
  VeskFaceClass face(nullptr);
  o.UpdateFace(face);
  // Four corners and the first one repeated at the end, which closes the face.
  ASSERT_EQ(face.numberOfFacePoints(), 5);
  EXPECT_EQ(face.GetFacePoint(1)->point().X, face.GetFacePoint(5)->point().X);
  EXPECT_EQ(face.GetFacePoint(1)->point().Y, face.GetFacePoint(5)->point().Y);
}

TEST_F(SectionOutline, RecalculateMovesToTheAxes) {
  CommonOutlineClass o(nullptr);
  AddLoop(o, {{20, 30}, {20, 80}, {120, 80}, {120, 30}});
  o.RecalculateProperties();  // wholly above y = 0: only moved left
  EXPECT_EQ(NodePoints(o), (std::set<std::pair<int, int>>{{0, 30}, {0, 80}, {100, 80}, {100, 30}}));
  // The link point takes the same shift of -20 as the corners and so keeps its place relative to
  // the shape. Its y does not change because the shape was not moved vertically.
  EXPECT_EQ(o.linkPoint(), QPoint(-20, 0));
  CommonOutlineClass below(nullptr);
  AddLoop(below, {{-5, -10}, {-5, 20}, {30, 20}});
  // Leftmost x is -5 and lowest y is -10, so everything moves by (5, 10): (30, 20) becomes (35,
  // 30). Unlike the first shape, this one dips below y = 0 and is lifted.
  below.RecalculateProperties();
  EXPECT_EQ(NodePoints(below), (std::set<std::pair<int, int>>{{0, 0}, {0, 30}, {35, 30}}));
}

TEST_F(SectionOutline, Holes) {
  MaterialOutlineClass o(nullptr);
  o.setOutlineType(olt_Rectangle);  // 200 x 200
  // Switching to the user type keeps the rectangle's edges, which saves drawing the main outline
  // by hand.
  o.setOutlineType(olt_User);
  // Builds a square hole in its own coordinates and places it through the origin point, so later
  // changes of the origin move the hole without touching its nodes.
  auto hole = [&](QPoint origin, int size) {
    MaterialHoleOutlineClass* h = o.CreateAndAddHole();
    AddLoop(*h, {{0, 0}, {0, size}, {size, size}, {size, 0}});
    h->setOriginPointX(origin.x());
    h->setOriginPointY(origin.y());
    return h;
  };
  MaterialHoleOutlineClass* h1 = hole({20, 20}, 40);
  EXPECT_TRUE(o.Validate(nullptr, nullptr, QString(), true));
  MaterialHoleOutlineClass* h2 = hole({180, 20}, 40);  // reaches x = 220
  EXPECT_FALSE(o.Validate(nullptr, nullptr, QStringLiteral("S - "), true));
  EXPECT_EQ(LastMessage(), QStringLiteral("S - Some holes points are outside main outline."));
  // Now x 40 to 80 against 20 to 60 of the first hole, at the same height, so they share a strip
  // 20 wide.
  h2->setOriginPointX(40);  // overlaps the first hole
  EXPECT_FALSE(o.Validate(nullptr, nullptr, QString(), true));
  EXPECT_EQ(LastMessage(), QStringLiteral("Some holes are overlapping."));
  // A small hole wholly inside the first overlaps it as well.
  h2->setOriginPointX(100);
  EXPECT_TRUE(o.Validate(nullptr, nullptr, QString(), true));
  // It covers 30 to 40 both ways, inside the first hole's 20 to 60. No edges cross here, so
  // looking for crossings alone would miss this overlap.
  MaterialHoleOutlineClass* h3 = hole({30, 30}, 10);
  EXPECT_FALSE(o.Validate(nullptr, nullptr, QString(), true));
  o.RemoveHole(h3);
  // The hole's link point is put on its origin point.
  h1->setLinkPointX(20);
  // Placement is origin minus link point, 20 - 20 = 0. The hole then touches the outline's left
  // and bottom sides, and touching counts as inside.
  h1->setLinkPointY(20);  // the hole now sits at 0..40: inside still
  EXPECT_TRUE(o.Validate(nullptr, nullptr, QString(), false));

  h1->setName(QStringLiteral("Hole 1"));
  h2->setName(QStringLiteral("hole 2"));
  // The number search ignores case: "hole 2" also takes its number, which leaves 3 as the next
  // free one.
  EXPECT_EQ(o.GetNextHoleName(QStringLiteral("Hole")), QStringLiteral("Hole 3"));
  EXPECT_TRUE(o.HoleNameAlreadyExists(QStringLiteral("HOLE 1"), nullptr));
  // The hole passed as second argument is left out of the comparison, so a hole may keep its own
  // name.
  EXPECT_FALSE(o.HoleNameAlreadyExists(QStringLiteral("Hole 1"), h1));
}

TEST_F(SectionOutline, XMLAndSnapshots) {
  MaterialOutlineClass o(nullptr);
  AddLoop(o, {{0, 0}, {0, 100}, {100, 100}, {100, 0}});
  o.setLinkPointX(5);
  MaterialHoleOutlineClass* h = o.CreateAndAddHole();
  AddLoop(*h, {{0, 0}, {0, 10}, {10, 10}});
  h->setOriginPointX(30);
  o.importData()->AddSpan(o.importData()->AddNode(MakePoint3D(0, 0, 0)), o.importData()->AddNode(MakePoint3D(1, 1, 0)));

  // A user outline writes its link point but not the shape settings, since its edges describe it.
  EXPECT_EQ(AttributeNames(o), (QStringList{"LinkPointX", "LinkPointY"}));
  EXPECT_TRUE(AttributeNames(*o.GetNode(1)).contains(QStringLiteral("SaveNumber")));
  auto read = ReadBack<MaterialOutlineClass>(o);
  ASSERT_TRUE(read);
  // Completes the object after reading and comes before the checks that follow edges to their
  // nodes. Node 1 then has two references, from the first and the last edge.
  read->FixUp();
  EXPECT_EQ(read->numberOfEdges(), 4);
  EXPECT_EQ(read->numberOfHoles(), 1);
  EXPECT_EQ(read->GetHole(1)->originPointX(), 30);
  EXPECT_EQ(read->linkPointX(), 5);
  EXPECT_EQ(read->GetEdge(2)->INode()->P(), QPoint(0, 100));
  EXPECT_EQ(read->GetNode(1)->numberOfReferences(), 2);
  EXPECT_EQ(read->importData()->numberOfSpans(), 0);  // the import is not kept in files
  EXPECT_TRUE(read->Validate(nullptr, nullptr, QString(), false));

  // A snapshot and a file differ on purpose: the copy carries the import data along, which the XML
  // leaves out.
  auto copy = Copy<MaterialOutlineClass>(o);
  EXPECT_EQ(copy->numberOfEdges(), 4);
  EXPECT_EQ(copy->GetHole(1)->numberOfEdges(), 3);
  ASSERT_EQ(copy->importData()->numberOfSpans(), 1);  // a snapshot keeps it whole
  EXPECT_EQ(copy->importData()->GetSpan(1)->JNode()->X(), 1);

  // Attributes of a standard shape.
  CommonOutlineClass s(nullptr);
  s.setOutlineType(olt_Polygon);
  s.setSegments(8);
  s.setApplyOutside(false);
  s.setWidth(150);
  EXPECT_EQ(AttributeValue(s, QStringLiteral("OutlineType")), QStringLiteral("olt_Polygon"));
  EXPECT_EQ(AttributeValue(s, QStringLiteral("ApplyOutside")), QStringLiteral("0"));
  // The depth was not set on this outline and is not written, whereas the changed ApplyOutside is,
  // with false as "0".
  EXPECT_FALSE(AttributeNames(s).contains(QStringLiteral("Depth")));
  auto back = ReadBack<CommonOutlineClass>(s);
  EXPECT_EQ(back->outlineType(), olt_Polygon);
  EXPECT_EQ(back->segments(), 8);
  EXPECT_FALSE(back->applyOutside());
  EXPECT_DOUBLE_EQ(back->width(), 150);
}

TEST_F(SectionOutline, ImportPlacesAndTurnsTheShape) {
  CommonOutlineClass o(nullptr);
  VeskImportFromCADDataClass* data = o.importData();
  o.UpdateEdgesFromImportData();  // empty: nothing added
  EXPECT_EQ(o.numberOfEdges(), 0);

  VeskImportNodeClass* a = data->AddNode(MakePoint3D(100, 100, 0));
  VeskImportNodeClass* b = data->AddNode(MakePoint3D(300, 100, 0));
  data->AddSpan(a, b);
  data->setLinkPointX(100);
  data->setLinkPointY(100);
  // The data's link point becomes the outline's origin: (300, 100) - (100, 100) = (200, 0).
  o.UpdateEdgesFromImportData();
  ASSERT_EQ(o.numberOfEdges(), 1);
  EXPECT_EQ(o.GetEdge(1)->INode()->P(), QPoint(0, 0));
  EXPECT_EQ(o.GetEdge(1)->JNode()->P(), QPoint(200, 0));
  // The conversion adds to what is there and does not use up the import data, so a second call
  // repeats the edge while equal points find their existing nodes.
  o.UpdateEdgesFromImportData();  // twice: duplicate edges, shared nodes
  EXPECT_EQ(o.numberOfEdges(), 2);
  EXPECT_EQ(o.numberOfNodes(), 2);
  EXPECT_EQ(data->numberOfSpans(), 1);

  // Without a current node the transforms change nothing.
  data->RotateAroundNode(90);
  EXPECT_FLOAT_EQ(b->X(), 300);
  // The current node is the pivot: translating puts it on the given point and takes the other
  // nodes along, so b goes from (300, 100) to (200, 0).
  data->currentNode = a;
  data->TranslateToPoint(MakePoint3D(0, 0, 0));
  EXPECT_FLOAT_EQ(b->X(), 200);
  EXPECT_FLOAT_EQ(b->Y(), 0);
  data->RotateAroundNode(90);  // (200, 0) about (0, 0) -> (0, 200)
  EXPECT_NEAR(b->X(), 0, 1e-3);
  EXPECT_NEAR(b->Y(), 200, 1e-3);
  const TVeskRectF r = data->boundingRect();
  EXPECT_NEAR(r.Top, 200, 1e-3);
}

class DXFImport : public SectionOutline {
 protected:
  // Uses EXPECT_TRUE because gtest's ASSERT macros cannot be used in a function that returns a
  // value. The QFile closes when it goes out of scope, so the text is on disk before the reader
  // opens the path.
  QString Write(const QString& name, const QByteArray& body) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(body);
    return path;
  }
  // DXF text is pairs of lines, a group code and its value. The entities passed in must end with a
  // newline, or the closing code 0 would run into their last value.
  static QByteArray Entities(const QByteArray& entities) {
    return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
  }
  QTemporaryDir dir;
};

TEST_F(SectionOutline, ImportedPointsBeyondTheLimitAreRefusedWhole) {
  // Moved after reading, a point can lie beyond what the outline's whole
  // millimetres hold; nothing of the import is taken then.
  CommonOutlineClass o(nullptr);
  VeskImportFromCADDataClass* data = o.importData();
  data->AddSpan(data->AddNode(MakePoint3D(0, 0, 0)), data->AddNode(MakePoint3D(100, 0, 0)));
  // The first span is fine and just the second is too far, so the empty outline afterwards shows
  // that no part is added before the refusal.
  data->AddSpan(data->AddNode(MakePoint3D(100, 0, 0)), data->AddNode(MakePoint3D(5.0e12, 0, 0)));
  try {
    o.UpdateEdgesFromImportData();
    ADD_FAILURE() << "no error raised";
  } catch (const ECADImportError& e) {
    EXPECT_EQ(e.message(), FarCoordinateMessage());
  }
  EXPECT_EQ(o.numberOfEdges(), 0);
  EXPECT_EQ(o.numberOfNodes(), 0);
  // Up to the limit itself the points are taken.
  data->Clear();
  // The limit is inclusive on both sides: -10000000 and 10000000 are still accepted.
  data->AddSpan(data->AddNode(MakePoint3D(-MaxImportCoordinate, 0, 0)), data->AddNode(MakePoint3D(MaxImportCoordinate, 0, 0)));
  o.UpdateEdgesFromImportData();
  ASSERT_EQ(o.numberOfEdges(), 1);
  EXPECT_EQ(o.GetEdge(1)->JNode()->P(), QPoint(10000000, 0));
}

TEST_F(DXFImport, ReadsLinesPolylinesArcsAndCircles) {
  // A 200 x 100 closed polyline, a line up its right side (shared nodes), a
  // quarter arc of radius 50 (90 degrees: 9 pieces) and a circle (36).
  const QByteArray body = Entities(
      "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n200\n20\n0\n10\n200\n20\n100\n10\n0\n20\n100\n"
      "0\nLINE\n8\n0\n10\n200\n20\n0\n30\n0\n11\n200\n21\n100\n31\n0\n"
      "0\nARC\n8\n0\n10\n0\n20\n0\n30\n0\n40\n50\n50\n0\n51\n90\n"
      "0\nCIRCLE\n8\n0\n10\n500\n20\n500\n30\n0\n40\n10\n");
  CommonOutlineClass o(nullptr);
  VeskImportFromCADDataClass& data = *o.importData();
  // The extension is in capitals here, so the check for a DXF file must not depend on case.
  ReadImportDataFromCADFile(Write(QStringLiteral("shape.DXF"), body), data);
  EXPECT_EQ(data.numberOfSpans(), 4 + 1 + 9 + 36);
  // 4 rectangle corners, 8 inner arc points plus its end on the y axis (its
  // start (50, 0) is new), 36 circle points.
  EXPECT_EQ(data.numberOfNodes(), 4 + 10 + 36);
  const TVeskRectF r = data.boundingRect();
  EXPECT_NEAR(r.Right, 510, 1e-3);
  EXPECT_NEAR(r.Top, 510, 1e-3);

  // Put the corner (200, 100) on the origin and turn the drawing a quarter.
  data.currentNode = data.FindOrAddNode(MakePoint3D(200, 100, 0));
  VeskImportNodeClass* origin = data.FindOrAddNode(MakePoint3D(0, 0, 0));
  VeskImportNodeClass* centre = data.FindOrAddNode(MakePoint3D(500, 500, 0));  // not an end point
  EXPECT_EQ(data.numberOfNodes(), 4 + 10 + 36 + 1);
  data.TranslateToPoint(MakePoint3D(0, 0, 0));
  // Turning comes after the move, when the pivot is already at (0, 0); a quarter turn
  // counter-clockwise then maps (x, y) to (-y, x).
  data.RotateAroundNode(90);  // (-200, -100) -> (100, -200); (300, 400) -> (-400, 300)
  EXPECT_NEAR(origin->X(), 100, 1e-3);
  EXPECT_NEAR(origin->Y(), -200, 1e-3);
  EXPECT_NEAR(centre->X(), -400, 1e-3);
  EXPECT_NEAR(centre->Y(), 300, 1e-3);
  EXPECT_NEAR(data.currentNode->X(), 0, 1e-6);
}

TEST_F(DXFImport, EachSpanKeepsTheLayerOfItsEntity) {
  // A polyline's vertices are flushed when the next entity is read: its
  // spans keep the polyline's layer, not the next entity's.
  const QByteArray body = Entities(
      "0\nLWPOLYLINE\n8\nSECTION\n90\n3\n70\n0\n10\n0\n20\n0\n10\n100\n20\n0\n10\n100\n20\n50\n"
      "0\nLINE\n8\nDIMS\n10\n0\n20\n-20\n11\n100\n21\n-20\n"
      "0\nCIRCLE\n8\nHOLES\n10\n50\n20\n20\n30\n0\n40\n5\n");
  VeskImportFromCADDataClass data(nullptr);
  QStringList layers;
  ReadImportDataFromCADFile(Write(QStringLiteral("layers.dxf"), body), data, &layers);
  ASSERT_EQ(data.numberOfSpans(), 2 + 1 + 36);
  // The layer list runs parallel to the spans, one name per span in the same order, so a circle of
  // 36 pieces repeats its layer 36 times.
  ASSERT_EQ(layers.size(), data.numberOfSpans());
  EXPECT_EQ(layers.mid(0, 3), (QStringList{QStringLiteral("SECTION"), QStringLiteral("SECTION"), QStringLiteral("DIMS")}));
  EXPECT_EQ(layers.count(QStringLiteral("HOLES")), 36);
}

TEST_F(DXFImport, BlockDefinitionsAreLeftOut) {
  const QByteArray body =
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nB1\n70\n0\n10\n0\n20\n0\n30\n0\n"
      "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n999\n21\n999\n0\nENDBLK\n8\n0\n0\nENDSEC\n" +
      Entities("0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n");
  VeskImportFromCADDataClass data(nullptr);
  ReadImportDataFromCADFile(Write(QStringLiteral("blocks.dxf"), body), data);
  ASSERT_EQ(data.numberOfSpans(), 1);
  // The end at x = 10 proves that the span kept is the one from the entities section; the line
  // inside the block ends at 999.
  EXPECT_FLOAT_EQ(data.GetSpan(1)->JNode()->X(), 10);
}

TEST_F(DXFImport, BulgedPolylineBecomesArcPieces) {
  // From (0, 0) to (100, 0) with bulge 1: a half circle of radius 50 below
  // the chord (counter-clockwise from (0, 0)), 18 pieces.
  const QByteArray body =
      Entities("0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n10\n0\n20\n0\n42\n1\n10\n100\n20\n0\n");
  VeskImportFromCADDataClass data(nullptr);
  ReadImportDataFromCADFile(Write(QStringLiteral("b.dxf"), body), data);
  // A bulge is the tangent of a quarter of the included angle: 4 atan(1) = 180 degrees, which
  // gives 18 pieces of 10 degrees.
  ASSERT_EQ(data.numberOfSpans(), 18);
  const TVeskRectF r = data.boundingRect();
  EXPECT_NEAR(r.Bottom, -50, 1e-3);
  EXPECT_NEAR(r.Top, 0, 1e-3);
}

TEST_F(DXFImport, RefusedFiles) {
  VeskImportFromCADDataClass data(nullptr);
  // Something to lose: this span has to survive every refused file, which shows that a failed read
  // leaves the target unchanged.
  data.AddSpan(data.AddNode(MakePoint3D(0, 0, 0)), data.AddNode(MakePoint3D(1, 0, 0)));
  struct Case {
    QString name;
    QByteArray body;
    QString message;
  } cases[] = {
      {"shape.dwg", "anything", "Only DXF drawings can be imported: shape.dwg is not a DXF file."},
      {"empty.dxf", Entities("0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n5\n1\nA\n"),
       "The drawing empty.dxf holds no lines, polylines, arcs or circles to import."},
      {"far.dxf", Entities("0\nLINE\n8\n0\n10\n1e300\n20\n0\n11\n5\n21\n0\n"),
       "The drawing holds a coordinate that is not a number or lies beyond 10000000 mm."},
      {"radius.dxf", Entities("0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n-3\n"),
       "The drawing holds an arc or circle whose radius is not greater than 0."},
      // (0, 0) to (9999999, 0) with bulge 9999999: the included angle is
      // 4 atan(9999999) = 2 pi - 4e-7, so r = chord / (2 sin(angle / 2))
      // = 9999999 / (2 x 2e-7) = 2.5e13 mm, the centre as far: refused,
      // though every vertex and the bulge lie within the limit.
      {"bulge.dxf", Entities("0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n10\n0\n20\n0\n42\n9999999\n10\n9999999\n20\n0\n"),
       "The drawing holds a coordinate that is not a number or lies beyond 10000000 mm."},
      // Counts dxflib would allocate for are refused before it does: a
      // drawing of under 100 bytes declaring 100,000,000 vertices.
      {"vertices.dxf", Entities("0\nLWPOLYLINE\n8\n0\n90\n100000000\n70\n0\n10\n0\n20\n0\n"),
       "The drawing cannot be imported: one LWPOLYLINE declares 100000000 points, where 0 to 50000 are taken."},
      {"spline.dxf", Entities("0\nSPLINE\n8\n0\n73\n50001\n"),
       "The drawing cannot be imported: one SPLINE declares 50001 points, where 0 to 50000 are taken."},
      {"leader.dxf", Entities("0\nLEADER\n8\n0\n76\n-1\n"),
       "The drawing cannot be imported: one LEADER declares -1 points, where 0 to 50000 are taken."},
  };
  for (const Case& c : cases) {
    try {
      // Caught by hand rather than with EXPECT_THROW, because the exact text matters too. If
      // nothing is thrown, ADD_FAILURE names the file.
      ReadImportDataFromCADFile(Write(c.name, c.body), data);
      ADD_FAILURE() << c.name.toStdString();
    } catch (const ECADImportError& e) {
      EXPECT_EQ(e.message(), c.message);
    }
    EXPECT_EQ(data.numberOfSpans(), 1);  // left as it was
  }
  EXPECT_THROW(ReadImportDataFromCADFile(dir.filePath(QStringLiteral("missing.dxf")), data), ECADImportError);

  QByteArray many;
  // The loop includes the limit itself and so writes 50001 lines, one too many. Their x values
  // stay far below the coordinate limit, so the segment count is what gets refused.
  for (int i = 0; i <= MaxImportSegments; ++i)
    many += "0\nLINE\n8\n0\n10\n" + QByteArray::number(i) + "\n20\n0\n11\n" + QByteArray::number(i) + "\n21\n1\n";
  try {
    ReadImportDataFromCADFile(Write(QStringLiteral("many.dxf"), Entities(many)), data);
    ADD_FAILURE();
  } catch (const ECADImportError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("The drawing holds more than 50000 segments and cannot be imported."));
  }
}

}  // namespace
