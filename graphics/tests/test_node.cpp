/*
 * Checks nodes from their default values and change marks through rotation, colours, extents and
 * files to drawing and lists. Model coordinates are divided by 1000 for space output, and a floor
 * plan takes X and the negated Z. A derived node with switchable visibility and style serves the
 * drawing tests, which record the GL calls or paint into an image instead of a window. Files,
 * snapshot copies and pasted properties each carry a different part of a node, and the XML test
 * sets them side by side.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "GeometryTestSupport.h"
#include "VeskDrawingPlane.h"
#include "VeskMaths.h"
#include "VeskNode.h"
#include "VeskPaintBox.h"

namespace {

using namespace geometry_test;


TEST(Node, NewNode) {
  VeskNodeClass node(nullptr);
  EXPECT_EQ(node.point(), P(0, 0, 0));
  EXPECT_EQ(node.base(), 0);
  EXPECT_EQ(node.nodeSize(), 6.0);
  EXPECT_EQ(node.nodeState(), nst_None);
  // All three marks start set, so a new node counts as not yet drawn.
  EXPECT_TRUE(node.updateDrawingPoints() && node.updateFacePoints() && node.updateGLDisplayList());
  node.setNumber(12);
  // The label number is the node number plus 500000.
  EXPECT_EQ(node.labelNumber(), 500012);
}

TEST(Node, OnlyRealChangesMarkTheNode) {
  struct Case {
    const char* what;
    std::function<void(VeskNodeClass&)> edit;
    // Three separate marks. Moving asks for a calculation, a new base only marks the node as
    // modified, and state and size, which files do not keep, only ask for a redraw. Resetting and
    // rotating move the node here but raise none of them.
    bool modified, toCalculate, toRedraw;
  } cases[] = {
      {"X to its value", [](auto& n) { n.setX(1000); }, false, false, false},
      {"X below single precision", [](auto& n) { n.setX(1000.00001); }, false, false, false},
      {"X", [](auto& n) { n.setX(1001); }, true, true, false},
      {"translate by nothing", [](auto& n) { n.Translate(P(0, 0, 0)); }, false, false, false},
      {"translate", [](auto& n) { n.Translate(P(0, 0, 5)); }, true, true, false},
      {"base within 1e-6", [](auto& n) { n.setBase(5e-7); }, false, false, false},
      {"base", [](auto& n) { n.setBase(2400); }, true, false, false},
      {"state", [](auto& n) { n.setNodeState(nst_INode); }, false, false, true},
      {"size within 1e-6", [](auto& n) { n.SetNodeSize(6.0000001); }, false, false, false},
      {"size", [](auto& n) { n.SetNodeSize(0.02); }, false, false, true},
      {"reset to base", [](auto& n) { n.ResetToBasePosition(); }, false, false, false},
      {"rotate", [](auto& n) { n.RotateZOrigin(P(0, 0, 0), 90); }, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VeskNodeClass node(nullptr);
    // Setting X raises marks of its own. The three calls after it take them down again, so
    // whatever is found after the edit comes from the edit alone.
    node.setX(1000);
    node.RecalculateDrawingData();
    node.ReSetModified();
    node.setCalculated(true);
    c.edit(node);
    EXPECT_EQ(node.modified(), c.modified);
    EXPECT_EQ(!node.calculated(), c.toCalculate);
    EXPECT_EQ(node.updateDrawingPoints(), c.toRedraw);
  }
}

TEST(Node, Rotations) {
  struct Case {
    const char* what;
    TPoint3D start, origin;
    double base, angle;
    // RotateZOriginConstX keeps X and Z and puts Y on a slope through the origin point: 100 + 1000
    // · tan 45° = 1100. At 90 degrees the tangent has no usable value, so the rise is taken as 0
    // and Y is 100.
    std::function<void(VeskNodeClass&, const TPoint3D&, double)> turn;
    TPoint3D expected;
  } cases[] = {
      {"quarter turn about the origin drops Z", P(1000, 0, 500), P(0, 0, 0), 0, 90,
       [](auto& n, auto& o, double a) { n.RotateZOrigin(o, a); }, P(0, 1000, 0)},
      {"half turn about a point", P(1000, 200, 0), P(500, 200, 0), 0, 180,
       [](auto& n, auto& o, double a) { n.RotateZOrigin(o, a); }, P(0, 200, 0)},
      {"along a slope keeping X", P(1000, 7, 3), P(0, 100, 0), 0, 45,
       [](auto& n, auto& o, double a) { n.RotateZOriginConstX(o, a); }, P(1000, 1100, 3)},
      {"vertical slope gives no height", P(1000, 7, 3), P(0, 100, 0), 0, 90,
       [](auto& n, auto& o, double a) { n.RotateZOriginConstX(o, a); }, P(1000, 100, 3)},
      {"back to the base", P(10, 20, 30), P(0, 0, 0), 2400, 0,
       [](auto& n, auto&, double) { n.ResetToBasePosition(); }, P(2400, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VeskNodeClass node(nullptr);
    node.setPoint(c.start);
    node.setBase(c.base);
    c.turn(node, c.origin, c.angle);
    ExpectNear(node.point(), c.expected, 1e-3);
  }
}

TEST(Node, Colours) {
  TVeskDrawSettings settings;
  settings.SelectedColor = 0x123456;
  struct Case {
    NodeStateTypeSet state;
    bool selected;
    // Selection overrides both colours. Otherwise the state changes only the draw colour, and the
    // face colour is the same in every state.
    TColor draw, face;
  } cases[] = {
      {nst_INode, false, 0x0000FF, 0xFF0000}, {nst_JNode, false, 0xFF0000, 0xFF0000},
      {nst_None, false, 0, 0xFF0000},         {nst_INode, true, 0x123456, 0x123456},
      {nst_None, true, 0x123456, 0x123456},
  };
  for (const Case& c : cases) {
    VeskNodeClass node(nullptr);
    node.setNodeState(c.state);
    node.setSelected(c.selected);
    EXPECT_EQ(node.GetDrawColor(settings), c.draw) << int(c.state) << c.selected;
    EXPECT_EQ(node.GetFaceColor(settings, nullptr), c.face) << int(c.state) << c.selected;
    // GetNodeColor agrees with the face colour, not with the draw colour.
    EXPECT_EQ(node.GetNodeColor(settings), c.face);
  }
}

TEST(Node, ExtentsOnPlanesAndInSpace) {
  RegisterAll();
  VeskNodeClass node(nullptr);
  node.setPoint(P(100, 50, -200));
  // A coordinate system that is no drawing plane gives the initial rectangle instead of an error.
  VeskCoordinateSystemClass notADrawingPlane(nullptr);
  const TVeskRectF empty = node.GetBoundingRectOnPlane(&notADrawingPlane);
  EXPECT_EQ(empty, node.InitBoundingRect());
  auto floor = VeskDrawingPlaneClass::CreatePlane(nullptr);
  // Plan X is 100 and plan Y is the negated Z, 200. The height of 50 plays no part, and the
  // rectangle has no width or height.
  EXPECT_EQ(node.GetBoundingRectOnPlane(floor.get()), (TVeskRectF{100, 200, 100, 200}));

  const TVeskVolumeF v = node.boundingVolume();
  // The volume has no extent either, so opposite sides are equal. Y gives top and bottom, and Z
  // gives front and back with its sign kept.
  EXPECT_FLOAT_EQ(v.Left, 0.1f);
  EXPECT_FLOAT_EQ(v.Right, 0.1f);
  EXPECT_FLOAT_EQ(v.Top, 0.05f);
  EXPECT_FLOAT_EQ(v.Bottom, 0.05f);
  EXPECT_FLOAT_EQ(v.Front, -0.2f);
  EXPECT_FLOAT_EQ(v.Back, -0.2f);
}

TEST(Node, XMLAndSnapshot) {
  RegisterAll();
  VeskNodeClass origin(nullptr);
  QString xml = ToXML(origin);
  EXPECT_TRUE(xml.contains(QStringLiteral("<VeskNodeClass>"))) << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("<PointData/>")));
  // Values equal to their defaults are not written, so a node at the origin has an empty PointData
  // and no attributes. Below, Y is missing from PointData for the same reason.
  EXPECT_TRUE(AttributeNames(origin).isEmpty());

  VeskNodeClass node(nullptr);
  node.setPoint(P(1.5, 0, -2));
  node.setBase(2400);
  node.setNodeState(nst_JNode);
  node.SetNodeSize(0.25);
  xml = ToXML(node);
  EXPECT_TRUE(xml.contains(QStringLiteral("<VeskNodeClass Base=\"2400\">"))) << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("<PointData X=\"1.5\" Z=\"-2\"/>")));

  auto read = ReadBack<VeskNodeClass>(node);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->point(), P(1.5, 0, -2));
  EXPECT_EQ(read->base(), 2400);
  EXPECT_EQ(read->nodeState(), nst_None);  // neither is in files
  EXPECT_EQ(read->nodeSize(), 6.0);

  // A snapshot copy, unlike a file, also keeps the state and the size.
  auto copy = Copy<VeskNodeClass>(node);
  EXPECT_EQ(copy->point(), P(1.5, 0, -2));
  EXPECT_EQ(copy->nodeState(), nst_JNode);
  EXPECT_EQ(copy->nodeSize(), 0.25);

  VeskNodeClass target(nullptr);
  node.PastePropertiesTo(&target, false);
  EXPECT_EQ(target.point(), P(1.5, 0, -2));
  EXPECT_EQ(target.base(), 2400);
  // Pasting carries the point and the base over but leaves the target's state alone.
  EXPECT_EQ(target.nodeState(), nst_None);
}

// A node kind that hides itself or its label and registers its circle.
class PlanNode : public VeskNodeClass {
 public:
  using VeskNodeClass::VeskNodeClass;
  bool show = true, label = true;
  int style = 1;
  bool GetShowNode(const TVeskDrawSettings&) const override { return show; }
  bool GetShowLabel(const TVeskDrawSettings&) const override { return label; }
  int GetNodeDrawStyle() const override { return style; }
  // The plan drawing test looks for the node in this click list.
  int GetClickListIndex() const override { return 2; }
};

TEST(Node, ThreeDSymbolKeepsItsScreenSize) {
  TVeskDrawSettings settings;
  settings.NodeSize = 6;
  settings.LabelSize = 8;
  PlanNode node(nullptr);
  node.setPoint(P(1000, 2000, -500));
  node.setNumber(7);
  RecordingGL gl;
  node.BuildOpenGL(gl, settings);
  // Building the symbol also stores the computed size in the node, so nodeSize() no longer gives
  // the default of 6.
  EXPECT_DOUBLE_EQ(node.nodeSize(), 3 * gl.metresPerPoint);  // half the size in points
  EXPECT_EQ(gl.calls.first(), QStringLiteral("name %1").arg(node.displayListName()));
  EXPECT_EQ(gl.Count(QStringLiteral("translate 1 2 -0.5")), 1);
  // An octahedron of circumradius NodeSize about the node, in metres.
  ASSERT_EQ(node.allFacesList().count(), 8);
  for (const auto& face : node.allFacesList()) {
    // A triangle with its first point repeated at the end to close it.
    ASSERT_EQ(face->numberOfFacePoints(), 4);
    EXPECT_EQ(face->GetFacePoint(1)->point(), face->GetFacePoint(4)->point());
    // Face points are relative to the node, which is why their length from zero equals the radius.
    // The translate call checked above moves the symbol into place.
    for (const auto& p : face->points()) EXPECT_NEAR(Point3DLength(p->point()), node.nodeSize(), 1e-7);
  }
  const double h = 8 * gl.dotSize;
  // The number is padded with blanks to three characters.
  EXPECT_EQ(gl.Matching(QStringLiteral("text")), QStringList(QStringLiteral("text '  7' %1").arg(h)));
  // The label is moved along Z by the symbol's radius plus the text height, which keeps it clear
  // of the symbol.
  EXPECT_EQ(gl.Count(QStringLiteral("translate 1 2 %1").arg(-0.5 + node.nodeSize() + h)), 1);
  // Each push needs its pop, or the translation would also shift whatever is drawn next.
  EXPECT_EQ(gl.Count(QStringLiteral("push")), gl.Count(QStringLiteral("pop")));

  node.label = false;
  // The counts below must cover the next build only, so the earlier calls are dropped.
  gl.calls.clear();
  node.BuildOpenGL(gl, settings);
  EXPECT_EQ(gl.Count(QStringLiteral("text")), 0);
  // Without its label the node still draws its symbol through the display list.
  EXPECT_EQ(gl.Count(QStringLiteral("call")), 1);

  node.show = false;
  gl.calls.clear();
  node.BuildOpenGL(gl, settings);
  // A hidden node makes no GL call at all, not even for its list name.
  EXPECT_TRUE(gl.calls.isEmpty());
}

TEST(Node, DrawsACircleOnAPlane) {
  ASSERT_TRUE(GuiApplication());
  struct Case {
    int style;
    bool selected;
    TColor colour;
  } cases[] = {{0, false, 0}, {1, false, 0}, {2, true, 0x00FF00}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    TVeskDrawSettings settings;
    settings.SelectedColor = 0x00FF00;
    PlanNode node(nullptr);
    node.style = c.style;
    node.setSelected(c.selected);
    node.setNumber(4);
    node.setPoint(P(500, 0, -250));  // plan point (500, 250)
    auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
    TVeskPaintBox box;
    box.SetBounds(0, 0, 200, 100);
    // Top is 500 and bottom 0, so plan Y points up. 1000 by 500 units on 200 by 100 pixels makes 5
    // units a pixel and puts the node at the middle of the image.
    box.setWorldRect(TVeskRectF{0, 500, 1000, 0});
    // Drawing happens inside Paint, and the click list read further down is filled by it.
    box.OnPaint = [&](TVeskPaintBox* b) { node.DrawOnPlanePT(*b, settings, *plane); };
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      // The painter goes out of scope before the pixels are read, which ends the painting on the
      // image.
      QPainter painter(&image);
      box.Paint(painter);
    }
    const TPoint centre = box.WorldToCanvas(500, 250);
    ASSERT_NE(box.GetClickList(2), nullptr);
    // The click list answers with a position counted from 1, and ClickedID turns that position
    // into the node's number. Style 0 registers the node as well.
    EXPECT_EQ(box.GetClickList(2)->clicked(centre.X, centre.Y), 1);
    EXPECT_EQ(box.ClickedID(2, 1), 4);
    EXPECT_EQ(image.pixelColor(centre.X, centre.Y), QColor(Qt::white));  // an outline, not a disc
    // Styles 1 and 2 draw a circle of 5 pixels.
    if (c.style != 0) EXPECT_EQ(image.pixelColor(centre.X - 5, centre.Y), TColorToQColor(c.colour));
  }
}

TEST(NodeLists, OwningAndReferring) {
  VeskNodeListClass owned;
  auto* a = owned.Add(std::make_unique<VeskNodeClass>(nullptr));
  owned.Add(std::make_unique<VeskNodeClass>(nullptr));
  auto replacement = std::make_unique<VeskNodeClass>(nullptr);
  // Taken before the move, since the unique pointer is empty afterwards.
  VeskNodeClass* r = replacement.get();
  // SetItem counts from 0 and GetItem from 1, so this replaces the node that GetItem(2) returns.
  owned.SetItem(1, std::move(replacement));  // 0-based
  EXPECT_EQ(owned.GetItem(1), a);
  EXPECT_EQ(owned.GetItem(2), r);
  // Reading at 0 gives null, whereas setting one past the last item throws.
  EXPECT_EQ(owned.GetItem(0), nullptr);
  EXPECT_THROW(owned.SetItem(2, std::make_unique<VeskNodeClass>(nullptr)), EListError);

  // Holds plain pointers to nodes that belong to the list above. Being declared later, it is
  // destroyed first.
  VeskNodeReferenceListClass refs;
  refs.Add(a);
  refs.Add(r);
  // The same node may stand in the list twice: both places now refer to r.
  refs.SetItem(0, r);
  EXPECT_EQ(refs.GetItem(1), r);
  refs.Exchange(1, 2);
  EXPECT_EQ(refs.GetItem(2), r);
}

}  // namespace
