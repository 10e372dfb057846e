// The 3D model of wind marks, checked by the calls a recording view gets.
#include <QMatrix4x4>
#include <QVector3D>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "../../../graphics/tests/SilentOpenGL.h"
#include "../calculation/WindCalculationTestSupport.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskSelectableObject.h"
#include "ViviDaviDrawElement.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviSystemData.h"

namespace wind_test {
namespace {

// Every primitive in world metres, with the colour it was drawn in; display
// lists are kept in their own frame and placed where they are called.
class RecordingGL : public SilentOpenGL {
 public:
  struct Prim {
    std::vector<QVector3D> v;
    QVector3D colour;
  };
  std::vector<Prim> prims;
  std::vector<bool> solidCalls;
  std::vector<QVector3D> colours;

  void setDrawSolid(bool s) override { solidCalls.push_back(s); }
  void NewList(std::uint32_t list) override {
    compiling = list;
    listFrame = stack.back().inverted();
    lists[list].clear();
  }
  void EndList() override { compiling = 0; }
  void CallList(std::uint32_t list) override {
    for (Prim p : lists[list]) {
      for (QVector3D& v : p.v) v = stack.back().map(v);
      prims.push_back(p);
    }
  }
  void PushMatrix() override { stack.push_back(stack.back()); }
  void PopMatrix() override {
    if (stack.size() > 1) stack.pop_back();
  }
  void Translate(double x, double y, double z) override { stack.back().translate(float(x), float(y), float(z)); }
  void Rotate(double a, double x, double y, double z) override {
    stack.back().rotate(float(a), float(x), float(y), float(z));
  }
  void Color(double r, double g, double b) override {
    colour = QVector3D(float(r), float(g), float(b));
    colours.push_back(colour);
  }
  void Begin(VeskGLPrimitive) override { current = Prim{{}, colour}; }
  void Vertex(double x, double y, double z) override {
    const QVector3D v{float(x), float(y), float(z)};
    current.v.push_back(compiling ? (listFrame * stack.back()).map(v) : stack.back().map(v));
  }
  void End() override { (compiling ? lists[compiling] : prims).push_back(current); }
  void TessellateContour(const QList<TPoint3Dd>& contour, const std::function<void(VeskGLPrimitive)>& begin,
                         const std::function<void(const TPoint3Dd&)>& vertex, const std::function<void()>& end) override {
    begin(VeskGLPrimitive::TriangleFan);
    for (const TPoint3Dd& p : contour) vertex(p);
    end();
  }

  // Primitives with a vertex within 1e-4 m of the point.
  int Touching(const QVector3D& p) const {
    int n = 0;
    for (const Prim& q : prims)
      for (const QVector3D& v : q.v)
        if ((v - p).length() < 1e-4f) {
          ++n;
          break;
        }
    return n;
  }

 private:
  std::vector<QMatrix4x4> stack{QMatrix4x4()};
  std::map<std::uint32_t, std::vector<Prim>> lists;
  std::uint32_t compiling = 0;
  QMatrix4x4 listFrame;
  Prim current;
  QVector3D colour;
};

class Wind3D : public WindTest {
 protected:
  TVeskDrawSettings draw;
  ViviDaviSystemDataSaveDataType colours;
};

// 20 x 10 m, eaves 7.5 m, facia 200; the roof frame's corner of edges A
// and B lies at x = -10 m, z = -5 m on the facia top (7.7 m).
TEST_F(Wind3D, FlatRoofOverhangsMitreAt45Degrees) {
  HandExample e;
  e.mark->buildingData()->setFaciaDepth(200);
  for (WallTypeSet w : {wt_A, wt_B, wt_C, wt_D}) e.mark->roofData()->WallData(w)->setOverhang(600);
  ASSERT_TRUE(e.mark->hasFlatRoof());
  RecordingGL gl;
  e.mark->BuildOpenGL(gl, draw, colours);
  const float top = 7.7f;
  // Each outer corner is reached by the side and the end slab (their top,
  // outer side and mitred end each): 45 degrees makes them meet there.
  for (const QVector3D corner : {QVector3D(-10.6f, top, -5.6f), QVector3D(10.6f, top, -5.6f),
                                 QVector3D(10.6f, top, 5.6f), QVector3D(-10.6f, top, 5.6f)})
    EXPECT_EQ(gl.Touching(corner), 6) << corner.x() << " " << corner.z();
  // The top and the mitred end of each slab run from the inner corner to
  // the outer one: 0.6 along and 0.6 across, 45 degrees.
  int mitres = 0;
  for (const RecordingGL::Prim& p : gl.prims) {
    bool inner = false, outer = false;
    for (const QVector3D& v : p.v) {
      inner = inner || (v - QVector3D(-10, top, -5)).length() < 1e-4f;
      outer = outer || (v - QVector3D(-10.6f, top, -5.6f)).length() < 1e-4f;
    }
    mitres += inner && outer;
  }
  EXPECT_EQ(mitres, 4);  // slabs A and B
}

// A 15 degree gable at end B with 600 of overhang (and the default 600 on
// every wall): two plates beyond the end edge, each from its eave up to the
// ridge line (z = 0 for the symmetric roof, 5 tan 15 = 1.340 m above the
// facia top). The long-side slabs end square there (the roof angles at a
// gable are 0), so nothing else reaches past the end edge.
TEST_F(Wind3D, GableEndPlatesMeetAtTheRidge) {
  HandExample e;
  e.SetPitches(15);
  e.mark->roofData()->setRoofBType(rt_Gable);
  e.mark->roofData()->WallData(wt_B)->setOverhang(600);
  RecordingGL gl;
  e.mark->BuildOpenGL(gl, draw, colours);
  const float ridge = 7.5f + float(5 * TanDeg(15));
  int beyond = 0;
  for (const RecordingGL::Prim& p : gl.prims) {
    bool out = false;
    for (const QVector3D& v : p.v) out = out || v.x() < -10.3f;
    beyond += out;
  }
  EXPECT_EQ(beyond, 20);  // two plates and their patches, six faces less the inner end each
  // Both plates' tops reach the ridge line at the outer end.
  EXPECT_GE(gl.Touching(QVector3D(-10.6f, ridge, 0)), 4);
}

TEST_F(Wind3D, WireModeIsBlackWithoutSoffit) {
  HandExample e;
  for (WallTypeSet w : {wt_A, wt_B, wt_C, wt_D}) e.mark->roofData()->WallData(w)->setCantilever(300);
  for (WallTypeSet w : {wt_B, wt_C, wt_D}) e.mark->roofData()->WallData(w)->setOverhang(0);
  e.mark->roofData()->WallData(wt_A)->setOverhang(500);
  RecordingGL solid;
  e.mark->BuildOpenGL(solid, draw, colours);
  draw.DrawSolid = false;
  RecordingGL wire;
  e.mark->BuildOpenGL(wire, draw, colours);
  ASSERT_FALSE(wire.solidCalls.empty());
  EXPECT_FALSE(wire.solidCalls.back());
  for (const QVector3D& c : wire.colours) EXPECT_EQ(c, QVector3D(0, 0, 0));
  // The soffit (6 faces) and the patch under the one overhang (6) are gone.
  EXPECT_EQ(solid.prims.size() - wire.prims.size(), 12u);
  // The soffit lies 0.01 mm under the facia top (7.5 m, no facia).
  auto soffit = [](const RecordingGL& gl) {
    for (const RecordingGL::Prim& p : gl.prims) {
      bool all = !p.v.empty();
      for (const QVector3D& v : p.v) all = all && std::fabs(v.y() - (7.5f - 0.00001f)) < 2e-6f;
      if (all && p.v.size() == 4 && std::fabs(p.v[0].x() - p.v[2].x()) > 20) return true;
    }
    return false;
  };
  EXPECT_TRUE(soffit(solid));
  EXPECT_FALSE(soffit(wire));
}

// A single post under a monoslope roof: one post and one plate.
TEST_F(Wind3D, SinglePostMonoslopeFreeRoof) {
  HandExample e;
  e.mark->setBuildingType(bt_Free_Roof);
  ViviDaviFreeRoofDataClass& f = *e.mark->freeRoofData();
  f.setRoofType(frt_Monoslope);
  f.setSinglePost(true);
  RecordingGL gl;
  e.mark->BuildOpenGL(gl, draw, colours);
  ASSERT_TRUE(f.postLeft());
  EXPECT_FALSE(f.postRight());
  ASSERT_TRUE(f.roofLeft());
  EXPECT_FALSE(f.roofRight());
  // Six faces each: the post and the plate.
  EXPECT_EQ(gl.prims.size(), 12u);
  // The plate: (6000 + 0 + 0) / cos 15 long across the roof.
  EXPECT_NEAR(f.roofLeft()->length(), 6000 / CosDeg(15), 1e-9);

  // Two post rows of a pitched roof: four posts, two plates.
  f.setRoofType(frt_Pitched);
  f.setSinglePost(false);
  RecordingGL pitched;
  e.mark->BuildOpenGL(pitched, draw, colours);
  EXPECT_TRUE(f.postRight());
  EXPECT_TRUE(f.roofRight());
  EXPECT_EQ(pitched.prims.size(), 6u * 6u);
}

// A flat free roof: the post's top is not cut, its end face is the profile
// moved by the length (4 m).
TEST_F(Wind3D, FlatFreeRoofPostHasSquareEnds) {
  HandExample e;
  e.mark->setBuildingType(bt_Free_Roof);
  ViviDaviFreeRoofDataClass& f = *e.mark->freeRoofData();
  f.setPitch(0);
  RecordingGL gl;
  e.mark->BuildOpenGL(gl, draw, colours);
  WindDrawElementClass* post = f.postLeft();
  ASSERT_TRUE(post);
  EXPECT_FALSE(post->endCut());
  EXPECT_DOUBLE_EQ(post->length(), 4000);
  ASSERT_GE(post->allFacesList().count(), 2);
  const VeskFaceClass& end = *post->allFacesList().GetItem(2);
  for (const auto& p : end.points()) EXPECT_NEAR(p->X(), 4.0, 1e-6);
  // A sloping roof cuts it: 15 degrees up to the roof.
  f.setPitch(15);
  e.mark->BuildOpenGL(gl, draw, colours);
  EXPECT_TRUE(post->endCut());
  EXPECT_DOUBLE_EQ(post->elementData.JCuttingAngle, 15);
}

TEST_F(Wind3D, ElementSnapshotOfAnotherSizeIsRefused) {
  WindPostLeftElementClass post(nullptr);
  post.setLength(1234);
  VeskMemoryStream stream;
  post.SaveIt(stream);
  VeskMemoryStream copy;
  copy.Write(stream.BytesAt(0, stream.size()), stream.size());
  const auto back = VeskObjectClass::RestoreFromStream(copy, nullptr, false);
  ASSERT_TRUE(back);
  EXPECT_EQ(static_cast<WindDrawElementClass*>(back.get())->length(), 1234);
  ExpectOtherRecordSizeRefused(post, sizeof(WindDrawElementSaveDataType), QStringLiteral("WindDrawElementClass"));
}

}  // namespace
}  // namespace wind_test
