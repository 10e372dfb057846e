// The model in the 3D view: the items built by the settings, its volume and
// coordinate system, the selection's volume and the window selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../graphics/tests/SilentOpenGL.h"
#include "BracingPlanFixture.h"
#include "BracingWallFixture.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskCoordinateSystem.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

using namespace bracing_test;

namespace model_3d_test {

// Checks what a bracing model draws, how large it reports itself and what a dragged window
// selects, with a recorder in place of OpenGL. The recorder keeps the list and name numbers a
// build sends, and a test then asks whether an item's own number is among them. The window tests
// play a mouse drag on a paint box, and the model reads the window from that box together with a
// drawing plane and a kind. That plane exists only after a floor is added and the plane list
// refreshed. Volumes are in metres, while points, axis lengths and bounding rectangles are in
// millimetres.
struct ModelListRecorder : SilentOpenGL {
  void CallList(std::uint32_t list) override { calls.push_back(list); }
  void LoadName(std::uint32_t name) override { names.push_back(name); }
  // Either a called list or a loaded name counts. The vectors are never cleared, so a false result
  // says something about one build only if the recorder was new for it.
  bool Built(const VeskSelectableObjectClass* item) const {
    const std::uint32_t n = item->displayListName();
    return std::find(calls.begin(), calls.end(), n) != calls.end() ||
           std::find(names.begin(), names.end(), n) != names.end();
  }
  std::vector<std::uint32_t> calls, names;
};

// A window dragged with the mouse in the select mode over a plan showing
// -1000 .. 5000 mm (world mm on the floor plane).
void DragWindow(TVeskPaintBox& box, float left, float top, float right, float bottom) {
  EnsureGui();
  box.SetBounds(0, 0, 1200, 1200);
  // 6000 mm each way on 1200 pixels gives at most 0.2 pixel a mm, so the 100 mm the tests leave
  // round a wall end is just under 20 pixels.
  box.setWorldRect(TVeskRectF{-1000, 3000, 5000, -3000});
  // The mode is set before the button goes down, so that the whole drag is taken as an area
  // selection.
  box.setState(_selectAreaMode);
  // The mouse methods take canvas pixels, so both corners are converted from world mm first.
  const TPoint a = box.WorldToCanvas(left, top), b = box.WorldToCanvas(right, bottom);
  box.MouseDown(mbLeft, TShiftState{}, a.X, a.Y);
  box.MouseMove(TShiftState{}, b.X, b.Y);
  box.MouseUp(mbLeft, TShiftState{}, b.X, b.Y);
}

TEST(Model3D, AnEmptyModelFillsTheUnitCubeWithAxesOfAMetrePlusTheDiameter) {
  // Volume -1 .. 1 m; each axis max(1, 0.1 x 1) x 1000 + 20 = 1020 mm.
  PlanFixture p;
  const TVeskVolumeF v = p.model.boundingVolume();
  EXPECT_EQ(v.Left, -1);
  EXPECT_EQ(v.Right, 1);
  EXPECT_EQ(v.Bottom, -1);
  EXPECT_EQ(v.Top, 1);
  EXPECT_EQ(v.Back, -1);
  EXPECT_EQ(v.Front, 1);
  p.model.coordinateSystem()->setDiameter(20);
  // Clears the flag after the diameter is set, so the last check on it concerns the refresh alone.
  p.model.ReSetModified();
  p.model.RefreshCoordinateSystemData();
  EXPECT_EQ(p.model.coordinateSystem()->lengthX(), 1020);
  EXPECT_EQ(p.model.coordinateSystem()->lengthY(), 1020);
  EXPECT_EQ(p.model.coordinateSystem()->lengthZ(), 1020);
  EXPECT_FALSE(p.model.modified());
  // With no walls the elevation extent is 0 to 1000 each way.
  const TVeskRectF r = p.model.boundingRect();
  EXPECT_EQ(r.Left, 0);
  EXPECT_EQ(r.Right, 1000);
  EXPECT_EQ(r.Top, 1000);
  EXPECT_EQ(r.Bottom, 0);
}

TEST(Model3D, AModelOfWallsSizesItsAxesFromItsVolume) {
  // A 6000 wall along X, 2400 high: Right 6, Top 2.4, Front 1 (the cube);
  // m = 6: X = 6000, Y = 2400, Z = max(1, 0.6) x 1000 = 1000, each + 0.
  PlanFixture p;
  AddModelWall(p.model, 6000, 0, 0, 0);
  p.model.RefreshCoordinateSystemData();
  EXPECT_EQ(p.model.coordinateSystem()->lengthX(), 6000);
  EXPECT_EQ(p.model.coordinateSystem()->lengthY(), 2400);
  EXPECT_EQ(p.model.coordinateSystem()->lengthZ(), 1000);
  // In millimetres, unlike the volume: the 2.4 m height reads 2400 here.
  const TVeskRectF r = p.model.boundingRect();
  EXPECT_EQ(r.Right, 6000);
  EXPECT_EQ(r.Top, 2400);
}

TEST(Model3D, WallSpansAreBuiltOnlyWithTheirOwnSwitch) {
  PlanFixture p;
  VeskDraftSpanClass* joist = p.Between<VeskDraftSpanClass>({0, 2400, -1000}, {3000, 2400, -1000});
  // A wall span kept in the same list as the joist, so the build has to tell the two apart by
  // their class and not by their list.
  VeskDraftSpanClass* stud =
      p.Between<VeskDraftWallSpanClass, VeskDraftSpanClass>({0, 0, 0}, {0, 2400, 0});
  VeskSystemDataClass settings(nullptr);
  VeskBracingSystemDataSaveDataType& flags = settings.bracingSystemData()->bracingData;
  flags.ShowDraftSpan3D = true;
  // Adding the spans may have marked the model; from here on only the builds could, and the last
  // line checks that they do not.
  p.model.ReSetModified();
  for (bool walls : {false, true}) {
    flags.ShowWallDraftSpan3D = walls;
    // A new recorder for each pass, or the stud's number from one pass could answer for another.
    ModelListRecorder gl;
    p.model.BuildOpenGL(gl, &settings);
    EXPECT_TRUE(gl.Built(joist)) << walls;
    EXPECT_EQ(gl.Built(stud), walls);
  }
  // The wall switch is still on from the loop's last pass, so this shows that it does not bring
  // the joist back by itself.
  flags.ShowDraftSpan3D = false;
  ModelListRecorder none;
  p.model.BuildOpenGL(none, &settings);
  EXPECT_FALSE(none.Built(joist));
  EXPECT_FALSE(p.model.modified());
}

TEST(Model3D, TheSelectionVolumeTakesWallsBeforeNodesAndIsEmptyWithNothingSelected) {
  PlanFixture p;
  VeskBracingWallDataClass* wall = AddModelWall(p.model, 4000, 0, 0, -2000);
  SilentOpenGL gl;
  const TVeskVolumeF empty = p.model.GetBoundingVolumeForSelected(gl, nullptr);
  // No selection is told by Left above Right. A zero width would not do, as a single selected node
  // gives that too: Left and Right are both 0 below.
  EXPECT_GT(empty.Left, empty.Right);
  p.model.GetNode(2)->setSelected(true);
  TVeskVolumeF v = p.model.GetBoundingVolumeForSelected(gl, nullptr);
  EXPECT_EQ(v.Left, 0);
  EXPECT_EQ(v.Right, 0);
  EXPECT_EQ(v.Back, -2);
  // Node 2 stays selected, but Right 4 and Top 2.4 can come only from the wall, since the node
  // alone gave Right 0.
  wall->setSelected(true);
  v = p.model.GetBoundingVolumeForSelected(gl, nullptr);
  EXPECT_EQ(v.Right, 4);
  EXPECT_FLOAT_EQ(v.Top, 2.4f);
}

TEST(Model3D, AZoomWindowSelectsAWallByItsEndsOrItsCrossingAndNeverDeselects) {
  // The wall runs from (0, 0) to (4000, 0) on plan; windows in floor-plane
  // coordinates (x, -z).
  struct Case {
    const char* what;
    TVeskRectF window;
    // The expected result for zst_WallsIn, zst_WallsInCross and zst_WallsCross, in that order.
    bool in, inCross, cross;
  };
  // In needs both ends inside, InCross at least one end, and Cross a wall that passes the window's
  // edge. The window 3900 .. 4100 holds the end at 4000 but not the one at 0, so In fails and the
  // other two select. With both ends inside nothing passes the edge, so Cross fails.
  const std::vector<Case> cases{
      {"both ends", {-100, 100, 4100, -100}, true, true, false},
      {"one end", {3900, 100, 4100, -100}, false, true, true},
      {"the middle", {1000, 100, 2000, -100}, false, false, true},
      {"beside it", {1000, 900, 2000, 500}, false, false, false},
  };
  for (const Case& c : cases) {
    for (ZoomSelectTypeSet kind : {zst_WallsIn, zst_WallsInCross, zst_WallsCross}) {
      PlanFixture p;
      VeskBracingWallDataClass* wall = AddModelWall(p.model, 0, 0, 4000, 0);
      // At z -5000 this wall lies at plan y 5000, outside every window of the table. It is
      // selected beforehand to show that a window only adds to the selection.
      VeskBracingWallDataClass* other = AddModelWall(p.model, 0, -5000, 4000, -5000);
      other->setSelected(true);
      p.model.UpdateDrawingPlaneList();
      p.model.CreateAndAddFloorData();
      p.model.UpdateDrawingPlaneList();
      // Stops the test before plane 1 is dereferenced; plane numbers start at 1.
      ASSERT_GE(p.model.numberOfDrawingPlanes(), 1);
      TVeskPaintBox box;
      DragWindow(box, c.window.Left, c.window.Top, c.window.Right, c.window.Bottom);
      p.model.ZoomSelectOnPlane(box, *p.model.GetDrawingPlane(1), kind);
      const bool expected = kind == zst_WallsIn ? c.in : kind == zst_WallsInCross ? c.inCross : c.cross;
      EXPECT_EQ(wall->selected(), expected) << c.what << " " << int(kind);
      EXPECT_TRUE(other->selected()) << c.what << " " << int(kind);
    }
  }
}

TEST(Model3D, AZoomWindowSelectsTheNodesInsideIt) {
  PlanFixture p;
  AddModelWall(p.model, 0, 0, 4000, 0);
  p.model.CreateAndAddFloorData();
  p.model.UpdateDrawingPlaneList();
  // Node 1 lies at x 0, outside the window 3900 .. 4100, so it can stay selected only if the
  // window leaves it alone.
  p.model.GetNode(1)->setSelected(true);
  TVeskPaintBox box;
  DragWindow(box, 3900, 100, 4100, -100);
  p.model.ZoomSelectOnPlane(box, *p.model.GetDrawingPlane(1), zst_Nodes);
  EXPECT_TRUE(p.model.GetNode(1)->selected());
  EXPECT_TRUE(p.model.GetNode(2)->selected());
  // The box still holds the same window round node 2, so with zst_None it is the kind, not the
  // window, that keeps the node unselected.
  p.model.GetNode(2)->setSelected(false);
  p.model.ZoomSelectOnPlane(box, *p.model.GetDrawingPlane(1), zst_None);
  EXPECT_FALSE(p.model.GetNode(2)->selected());
}

TEST(Model3D, AZoomWindowSelectsFramingSpansAndConstructionLinesOfItsKindOnly) {
  // A joist and a construction line, both from (0, 0) to (4000, 0) on the
  // floor plane; a window round the I end.
  struct Case {
    ZoomSelectTypeSet kind;
    bool span, line;
  };
  for (const Case& c : {Case{zst_SpansIn, false, false}, Case{zst_SpansInCross, true, false},
                        Case{zst_SpansCross, true, false}, Case{zst_ConstSpansIn, false, false},
                        Case{zst_ConstSpansInCross, false, true}, Case{zst_ConstSpansCross, false, true},
                        Case{zst_WallsInCross, false, false}}) {
    PlanFixture p;
    p.model.CreateAndAddFloorData();
    p.model.UpdateDrawingPlaneList();
    VeskDraftSpanClass* span = p.Between<VeskDraftSpanClass>({0, 0, 0}, {4000, 0, 0});
    VeskConstructionSpanClass* line = p.Between<VeskConstructionSpanClass>({0, 0, 0}, {4000, 0, 0});
    TVeskPaintBox box;
    DragWindow(box, -100, 100, 100, -100);
    p.model.ZoomSelectOnPlane(box, *p.model.GetDrawingPlane(1), c.kind);
    EXPECT_EQ(span->selected(), c.span) << int(c.kind);
    EXPECT_EQ(line->selected(), c.line) << int(c.kind);
  }
}

TEST(Model3D, WallOutlinesSizeTheAxesAndFitEveryPlaneToTheModel) {
  // A 6000 wall along X, 2400 high: the x axis 6000 mm, every floor plane's
  // volume the model's (Right 6 m, Top 2.4 m).
  PlanFixture p;
  p.model.CreateAndAddFloorData();
  AddModelWall(p.model, 6000, 0, 0, 0);
  p.model.UpdateDrawingPlaneList();
  // Cleared first, so that the true value below comes from UpdateWallOutlines.
  p.model.setCalculated(false);
  p.model.UpdateWallOutlines();
  EXPECT_TRUE(p.model.calculated());
  EXPECT_EQ(p.model.coordinateSystem()->lengthX(), 6000);
  ASSERT_GE(p.model.numberOfDrawingPlanes(), 1);
  // The plane takes over the whole model's volume, not just the extent of what lies on its own
  // level.
  EXPECT_EQ(p.model.GetDrawingPlane(1)->volume(), p.model.boundingVolume());
  EXPECT_FLOAT_EQ(p.model.GetDrawingPlane(1)->volume().Top, 2.4f);
}

TEST(Model3D, AWallNamingADefinitionTheLibraryLacksStopsTheBuild) {
  PlanFixture p;
  VeskBracingWallDataClass* wall = AddModelWall(p.model, 4000, 0, 0, 0);
  // The name is written straight into the wall's data, so the model has to be told to calculate
  // again before the build.
  wall->wallData.WallDefinitionName = str80(QStringLiteral("No such wall"));
  p.model.SetToCalculate();
  ModelListRecorder gl;
  p.model.BuildOpenGL(gl, nullptr);
  // The unknown name stops the whole build, not just this wall: no list is called and no name
  // loaded.
  EXPECT_TRUE(gl.calls.empty());
  EXPECT_TRUE(gl.names.empty());
  // Once it is named no more, the next build draws the wall.
  wall->wallData.WallDefinitionName = str80(QString());
  p.model.SetToCalculate();
  // The recorder can be used again because the checks above found it empty, so the wall's number
  // can come only from this build.
  p.model.BuildOpenGL(gl, nullptr);
  EXPECT_TRUE(gl.Built(wall));
}

}  // namespace model_3d_test
