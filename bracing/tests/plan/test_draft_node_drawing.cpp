// Framing and wall nodes drawn on a plane: circle, dot or bar by the
// support, and the red cross of a failed check.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "../../../graphics/tests/SilentOpenGL.h"

#include "BracingTestSupport.h"
#include "VeskBracingNode.h"
#include "VeskBracingSystemData.h"
#include "VeskCADData.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskSystemData.h"
#include "VeskDrawingPlane.h"
#include "VeskPaintBox.h"

using namespace bracing_test;

namespace draft_node_drawing_test {

// A 200 x 200 pixel box on the world square 0..1000 mm: 5 mm a pixel. The
// node at plan (500, 500) is pixel (100, 100); its circle is 6 pixels.
struct Drawn {
  // One picture pixel per box pixel, with At() counting from the node's own pixel: positive dx is
  // to the right and positive dy is down, against the plan's y.
  QImage image{200, 200, QImage::Format_RGB32};
  TVeskPaintBox box;
  QColor At(int dx, int dy) const { return image.pixelColor(100 + dx, 100 + dy); }
};

void Draw(Drawn& d, VeskDraftNodeClass& node, const TVeskDrawSettings& settings) {
  EnsureGui();
  // Z -500 is plan y 500, the middle of the 1000 mm world square: 500 / 5 = 100 pixels from either
  // edge.
  node.setPoint(TPoint3D{500, 0, -500});
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  // A drawing plane's own switches decide.
  plane->planeSystemData()->setShowNode(settings.ShowNode);
  plane->planeSystemData()->setShowNodeNumber(settings.ShowNodeNumber);
  d.box.SetBounds(0, 0, 200, 200);
  // Left 0, Top 1000, Right 1000, Bottom 0: Top is above Bottom because plan y grows upward. 1000
  // mm over 200 pixels gives the 5 mm a pixel that the sampled offsets rely on.
  d.box.setWorldRect(TVeskRectF{0, 1000, 1000, 0});
  // The callback holds references to this function's plane and arguments, so the painting has to
  // happen before Draw returns. Each further drawing goes through Draw again, which sets a new
  // callback.
  d.box.OnPaint = [&](TVeskPaintBox* b) { node.DrawOnPlane(*b, settings, nullptr, *plane); };
  // Tests draw into the same picture more than once; without the white fill, pixels of the
  // previous drawing would be read as part of the new one.
  d.image.fill(Qt::white);
  QPainter painter(&d.image);
  d.box.Paint(painter);
}

TVeskDrawSettings Settings(bool showNode) {
  TVeskDrawSettings s;
  s.ShowNode = showNode;
  // The number is kept off so that its digits can't colour a sampled pixel.
  s.ShowNodeNumber = false;
  return s;
}

}  // namespace draft_node_drawing_test

using namespace draft_node_drawing_test;

TEST(DraftNodeDrawing, TheSupportDecidesCircleDotOrBar) {
  RegisterBracingTestClasses();
  const QColor white(Qt::white), black(Qt::black);
  {
    VeskDraftNodeClass pinned(nullptr);
    pinned.setNumber(7);
    Drawn d;
    Draw(d, pinned, Settings(true));
    EXPECT_EQ(d.At(0, 0), white);  // an open circle
    // Six pixels to the left is the circle's edge, its radius being 6. Centre and edge together
    // tell an open circle from a dot.
    EXPECT_EQ(d.At(-6, 0), black);
    ASSERT_NE(d.box.GetClickList(29), nullptr);
    EXPECT_EQ(d.box.GetClickList(29)->clicked(100, 100), 1);
    EXPECT_EQ(d.box.ClickedID(29, 1), 7);
    // Ten pixels below is the far edge of the bar that a fixed support would get.
    EXPECT_EQ(d.At(0, 10), white);  // no bar
  }
  {
    VeskDraftNodeClass free(nullptr);
    free.setSupportType(mst_Free);
    Drawn d;
    Draw(d, free, Settings(true));
    EXPECT_EQ(d.At(0, 0), black);  // a dot
  }
  {
    VeskDraftNodeClass fixed(nullptr);
    fixed.setSupportType(mst_Fixed);
    Drawn d;
    Draw(d, fixed, Settings(true));
    // The bar runs from y - r - d to y - 1.5 r - d: 7 to 10 pixels below.
    EXPECT_EQ(d.At(0, 0), white);
    // With r = 6 and d = 1 pixel the bar starts 6 + 1 = 7 below the node and ends 9 + 1 = 10 below
    // it. The sample is taken at its left end, clear of the circle.
    EXPECT_EQ(d.At(-6, 7), black);
  }
}

TEST(DraftNodeDrawing, HiddenNodesDrawOnlyWhenSelectedAndAFailedWallNodeIsCrossed) {
  RegisterBracingTestClasses();
  {
    VeskDraftNodeClass hidden(nullptr);
    Drawn d;
    Draw(d, hidden, Settings(false));
    EXPECT_EQ(d.At(-6, 0), QColor(Qt::white));
    // Selecting overrides the switch that hides nodes; the settings passed below still have
    // ShowNode off.
    hidden.setSelected(true);
    TVeskDrawSettings s = Settings(false);
    s.SelectedColor = 0x00FF00;
    Draw(d, hidden, s);
    EXPECT_EQ(d.At(-6, 0), QColor(Qt::green));
  }
  {
    // Not checked or failed: a red cross of 2 x 6 pixels at 45 degrees.
    VeskBracingNodeClass wallNode(nullptr);
    Drawn d;
    Draw(d, wallNode, Settings(true));
    // The point (3, 3) is about 4.2 pixels from the centre, inside the circle of 6, so only the
    // cross can colour it. Both diagonals are sampled, as a single stroke would pass one of them.
    EXPECT_EQ(d.At(3, 3), QColor(Qt::red));
    EXPECT_EQ(d.At(-3, 3), QColor(Qt::red));
    // A passed check takes the cross away, and the inside of the circle is white again.
    wallNode.setCalculatedOk(true);
    Draw(d, wallNode, Settings(true));
    EXPECT_EQ(d.At(3, 3), QColor(Qt::white));
    // Nodes not shown: no cross either.
    wallNode.setCalculatedOk(false);
    Draw(d, wallNode, Settings(false));
    EXPECT_EQ(d.At(3, 3), QColor(Qt::white));
  }
}

namespace draft_node_drawing_test {

// Draws through the system-data form on a drawing plane set up by `view`.
template <class View>
void DrawWith(Drawn& d, VeskDraftNodeClass& node, const VeskSystemDataClass& settings, VeskCADDataClass* cad,
              View view) {
  EnsureGui();
  node.setPoint(TPoint3D{500, 0, -500});
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  // The switches are set before the painting, since the node reads them from the plane while it
  // draws. Those that `view` leaves alone keep the plane's defaults.
  view(*plane->planeSystemData());
  d.box.SetBounds(0, 0, 200, 200);
  d.box.setWorldRect(TVeskRectF{0, 1000, 1000, 0});
  // Passing a pointer to the system data picks another DrawOnPlane overload than the one Draw
  // uses, which takes the ready-made draw settings.
  d.box.OnPaint = [&](TVeskPaintBox* b) { node.DrawOnPlane(*b, &settings, cad, *plane); };
  d.image.fill(Qt::white);
  QPainter painter(&d.image);
  d.box.Paint(painter);
}

void NoNumbers(VeskDrawingPlaneSystemDataClass& view) { view.setShowNodeNumber(false); }

}  // namespace draft_node_drawing_test

TEST(DraftNodeDrawing, AWallNodesOnlyPlaneLeavesOtherNodesOutEvenSelected) {
  RegisterBracingTestClasses();
  VeskSystemDataClass settings(nullptr);
  const auto wallNodesOnly = [](VeskDrawingPlaneSystemDataClass& view) {
    view.setShowNodeNumber(false);
    view.setShowWallNodesOnly(true);
  };
  VeskDraftSpanNodeClass spanNode(nullptr);
  // Selection would bring back a node hidden by ShowNode, so this shows that the wall-nodes-only
  // switch ranks above it.
  spanNode.setSelected(true);
  Drawn d;
  DrawWith(d, spanNode, settings, nullptr, wallNodesOnly);
  EXPECT_EQ(d.At(-6, 0), QColor(Qt::white));
  // Checked before the wall node is drawn, because the same box is used again below. A node left
  // out must not be clickable either.
  EXPECT_EQ(d.box.GetClickList(29), nullptr);
  VeskBracingNodeClass wallNode(nullptr);
  // The passed check keeps the red cross out of the picture.
  wallNode.setCalculatedOk(true);
  DrawWith(d, wallNode, settings, nullptr, wallNodesOnly);
  EXPECT_EQ(d.At(-6, 0), QColor(Qt::black));
}

TEST(DraftNodeDrawing, AnotherFloorDrawsFilledInItsColourAndCannotBeClicked) {
  RegisterBracingTestClasses();
  const struct {
    const char* name;
    bool below, above;
    QColor colour;
  } cases[] = {
      {"floor below", true, false, QColor(Qt::green)},
      {"floor above", false, true, QColor(Qt::blue)},
      {"both: the floor below wins", true, true, QColor(Qt::green)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VeskSystemDataClass settings(nullptr);
    VeskBracingSystemDataSaveDataType& b = settings.bracingSystemData()->bracingData;
    // Both switches are set in each case, so a case never rests on the default of the other one.
    b.ShowFloorBelow = c.below;
    b.ShowFloorAbove = c.above;
    b.FloorBelowColor = 0x00FF00;
    b.FloorAboveColor = 0xFF0000;  // blue, stored blue-green-red
    VeskDraftNodeClass pinned(nullptr);
    pinned.setSelected(true);  // the floor's colour over the selection's
    Drawn d;
    DrawWith(d, pinned, settings, nullptr, NoNumbers);
    // A pinned node is normally open, with a white centre. Colour at the centre therefore proves
    // the filling as well as the choice of floor.
    EXPECT_EQ(d.At(0, 0), c.colour);  // filled, though pinned
    const ClickListClass* nodes = d.box.GetClickList(29);
    // Having no list at all and having a list without a hit both count as not clickable.
    EXPECT_TRUE(nodes == nullptr || nodes->clicked(100, 100) == 0);
  }
}

TEST(DraftNodeDrawing, TheNumberIsAClickableLabelAndTheNodeGoesIntoCAD) {
  RegisterBracingTestClasses();
  VeskSystemDataClass settings(nullptr);
  VeskDraftNodeClass fixed(nullptr);
  fixed.setNumber(7);
  fixed.setSupportType(mst_Fixed);
  VeskCADDataClass cad(nullptr);
  Drawn d;
  // The empty setup keeps the plane's default switches, under which the number is drawn as well.
  DrawWith(d, fixed, settings, &cad, [](VeskDrawingPlaneSystemDataClass&) {});
  const ClickListClass* labels = d.box.GetClickList(VeskDraftNodeClass::kLabelClickList);
  ASSERT_NE(labels, nullptr);
  // The label has a click list of its own, filled with labelNumber() and not with the node's
  // number, so a click on the text can be told from one on the circle.
  EXPECT_EQ(labels->clickedID(1), fixed.labelNumber());
  EXPECT_EQ(d.box.GetClickList(29)->clickedID(1), 7);
  ASSERT_FALSE(cad.CADImage().layouts.empty());
  int texts = 0, shapes = 0;
  // Text is counted apart from the other entities, so a number written twice or a missing shape
  // can't be hidden by the total.
  for (const auto& e : cad.CADImage().layouts.front()->Entities) {
    if (e->Kind == cek_Text) {
      ++texts;
      EXPECT_EQ(e->Text, QStringLiteral("7"));
    } else {
      ++shapes;
    }
  }
  EXPECT_EQ(texts, 1);
  EXPECT_GE(shapes, 2);  // the circle and the bar
}

TEST(DraftNodeColours, AnOutlinesEndsAreRedAndBlueOtherNodesSelectedOrTheSettingsColour) {
  RegisterBracingTestClasses();
  VeskSystemDataClass settings(nullptr);
  VeskBracingSystemDataClass* bracing = settings.bracingSystemData();
  // The colour has to differ from the default NodeColor, or the last case could not tell the
  // settings' colour from the fallback.
  bracing->bracingData.NodeColor = 0x00FF00;
  const TVeskDrawSettings draw = VeskDrawSettingsFrom(&settings);
  VeskDraftNodeClass node(nullptr);
  struct Case {
    NodeStateTypeSet state;
    bool selected;
    TColor withSettings, withoutSettings;
  };
  const TColor chosen = draw.SelectedColor, fallback = VeskBracingSystemDataSaveDataType{}.NodeColor;
  for (const Case c : {Case{nst_INode, true, 0x0000FF, 0x0000FF}, Case{nst_JNode, false, 0xFF0000, 0xFF0000},
                       Case{nst_None, true, chosen, chosen}, Case{nst_None, false, 0x00FF00, fallback}}) {
    node.setNodeState(c.state);
    node.setSelected(c.selected);
    EXPECT_EQ(node.NodeColor(draw, bracing), c.withSettings) << int(c.state) << c.selected;
    // GetNodeColor and GetFaceColor get no bracing settings here, so an ordinary unselected node
    // falls back to the default colour and not to the green set above.
    EXPECT_EQ(node.GetNodeColor(draw), c.withoutSettings) << int(c.state) << c.selected;
    EXPECT_EQ(node.GetFaceColor(draw, nullptr), c.withoutSettings) << int(c.state) << c.selected;
  }
}

namespace draft_node_drawing_test {
// Stands in for the 3D view and draws nothing: it counts the names loaded and keeps the texts,
// which is enough to tell whether a node and its number were built.
class NodeView : public SilentOpenGL {
 public:
  void LoadName(std::uint32_t) override { ++names; }
  void DrawFacingText(const QString& text, const QFont&, double) override { texts << text; }
  int names = 0;
  QStringList texts;
};
}  // namespace draft_node_drawing_test

TEST(DraftNodeColours, In3DTheBracingSettingsShowNodesAndTheirNumbers) {
  RegisterBracingTestClasses();
  VeskSystemDataClass settings(nullptr);
  auto& b = settings.bracingSystemData()->bracingData;
  b.NodeColor = 0x00FF00;
  VeskDraftNodeClass node(nullptr);
  node.setNumber(4);
  struct Case {
    bool showNode, showNumber;
    bool drawn, numbered;
  };
  // The last case turns on the number alone: a number is never shown without its node.
  for (const Case c : {Case{true, true, true, true}, Case{true, false, true, false}, Case{false, true, false, false}}) {
    b.ShowNode3D = c.showNode;
    b.ShowNodeNumber3D = c.showNumber;
    NodeView view;
    node.BuildOpenGL(view, &settings);
    EXPECT_EQ(view.names > 0, c.drawn) << c.showNode << c.showNumber;
    // The text is matched whole, with the two spaces that set the number off from the node.
    EXPECT_EQ(view.texts.contains(QStringLiteral("  4")), c.numbered) << c.showNode << c.showNumber;
  }
  // After the build the node answers as without settings again.
  EXPECT_TRUE(node.GetShowNode(TVeskDrawSettings{}));
  // BuildOpenGL must not leave its settings behind in the node: the green given through them would
  // otherwise still be the answer here.
  EXPECT_EQ(node.GetNodeColor(TVeskDrawSettings{}), VeskBracingSystemDataSaveDataType{}.NodeColor);
}
