// The pieces of a library bolt: their sizes and outlines, the thread helix
// and where the bolt places them.
#include <algorithm>
#include <cmath>

#include "BoltElement.h"
#include "ElementTestSupport.h"
#include "VeskCompSystemData.h"
#include "VeskFace.h"
#include "VeskSystemData.h"

using namespace connection_test;

namespace {

// Counts the helix's vertices; every one must be finite.
class VertexGL : public RecordingGL {
 public:
  void Vertex(double x, double y, double z) override {
    ++vertices;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) ++notFinite;
  }
  int vertices = 0;
};

class BoltElementTest : public ConnectionModelTest {
 protected:
  void SetUp() override {
    ConnectionModelTest::SetUp();
    // An M20 of a group with the default ratios, pitch 2.5, 60 long.
    bolt = group.CreateAndAddBolt();
    bolt->setDiameter(20);
    bolt->setThreadPitch(2.5);
    bolt->setActualLength(60);
    system.setApplicationName(QStringLiteral("ZOZIruvurur"));
  }
  BoltElementClass* Piece(VeskBoltClass::Piece which) {
    BoltElementClass* p = bolt->piece(which);
    p->SetToRedraw();
    p->RecalculateDrawingData();
    return p;
  }
  VeskBoltGroupClass group{nullptr};
  VeskBoltClass* bolt = nullptr;
  VeskSystemDataClass system{nullptr};
};

}  // namespace

TEST_F(BoltElementTest, PiecesTakeTheirSizesFromTheBolt) {
  // Worked example of the library, M20 at 60 with the default ratios: head
  // and nut 40 across and 20 thick, thread 60 long (= the shaft, 3 x 20).
  EXPECT_DOUBLE_EQ(Piece(VeskBoltClass::Head)->width(), 40);
  EXPECT_DOUBLE_EQ(Piece(VeskBoltClass::Head)->length(), 20);
  EXPECT_DOUBLE_EQ(Piece(VeskBoltClass::Nut)->length(), 20);
  // The shaft as long as its thread: a plain piece of length 0, and finite.
  BoltElementClass* shaft = Piece(VeskBoltClass::Shaft);
  EXPECT_DOUBLE_EQ(shaft->length(), 0);
  for (const auto& f : shaft->allFacesList())
    for (const auto& p : f->points()) ASSERT_TRUE(std::isfinite(p->X()) && std::isfinite(p->Y()) && std::isfinite(p->Z()));
  // Thread core: 20 - depth; depth 17/24 H, H = 2.5 / (2 tan 30) = 2.1651,
  // depth 1.5336, core 18.4664, 60 long.
  EXPECT_NEAR(Piece(VeskBoltClass::ThreadShaft)->width(), 18.4664, 1e-4);
  EXPECT_DOUBLE_EQ(Piece(VeskBoltClass::ThreadShaft)->length(), 60);
  // The thread: 60 - 0.15 x 20 / 2 = 58.5; the nut's: 20 - 1.5 = 18.5.
  EXPECT_DOUBLE_EQ(Piece(VeskBoltClass::Thread)->length(), 58.5);
  EXPECT_DOUBLE_EQ(Piece(VeskBoltClass::NutThread)->length(), 18.5);
  EXPECT_NEAR(Piece(VeskBoltClass::NutThread)->width(), 21.5336, 1e-4);
  // Without a group the thread is 3 x 20 = 60 long whatever the shaft: a
  // 40 long bolt keeps a plain piece of 0, never of -20.
  VeskBoltClass loose(nullptr);
  loose.setDiameter(20);
  loose.setActualLength(40);
  BoltElementClass* plain = loose.piece(VeskBoltClass::Shaft);
  plain->RecalculateDrawingData();
  EXPECT_DOUBLE_EQ(plain->length(), 0);
  // Head: a hexagon of eight points (360, 300, ..., 0 and 0 again), radius 20
  // about (20, 0).
  const VeskFaceClass* head = Piece(VeskBoltClass::Head)->faceList().GetItem(1);
  ASSERT_EQ(head->numberOfFacePoints(), 8);
  EXPECT_NEAR(head->GetFacePoint(2)->X(), 20 + 20 * std::cos(300 * M_PI / 180), 1e-4);
  EXPECT_NEAR(head->GetFacePoint(2)->Y(), 20 * std::sin(300 * M_PI / 180), 1e-4);
}

TEST_F(BoltElementTest, TheNutIsOneFaceWithAHexagonASlitAndABore) {
  BoltElementClass* nut = Piece(VeskBoltClass::Nut);
  ASSERT_EQ(nut->faceList().count(), 1);
  const VeskFaceClass* f = nut->faceList().GetItem(1);
  // Hexagon 8, dummy (40, 0), bore 0..360 in 10-degree steps (37 and the
  // end again), dummy (40, 0): 48 points.
  ASSERT_EQ(f->numberOfFacePoints(), 48);
  EXPECT_TRUE(f->GetFacePoint(9)->dummy());
  EXPECT_DOUBLE_EQ(f->GetFacePoint(9)->X(), 40);
  EXPECT_TRUE(f->GetFacePoint(10)->isHole());
  EXPECT_NEAR(f->GetFacePoint(10)->X(), 20 + 10, 1e-4);  // bore radius 10
  EXPECT_TRUE(f->GetFacePoint(48)->dummy());
  // Two caps, the six hexagon sides and the 36 bore walls; no wall along
  // the slit.
  EXPECT_EQ(nut->allFacesList().count(), 2 + 6 + 36);
}

TEST_F(BoltElementTest, TheHelixStepsAPitchIn32AndStops) {
  ThreadElementClass* thread = static_cast<ThreadElementClass*>(Piece(VeskBoltClass::Thread));
  const TVeskDrawSettings draw;
  struct Case {
    const char* what;
    double length, pitch;
    int vertices;
  };
  // Length 58.5 at dz = 2.5 / 32 = 0.078125: 749 steps (748 x dz = 58.4375
  // < 58.5); per flank 2 triangles a step plus the start and the end
  // triangle: 2 x (2 x 749 + 2) x 3 = 9000 vertices.
  // A length below one step: one step with both ends, 2 x 4 x 3 = 24.
  // A length of 0 or less draws nothing; nor does a pitch of 0 or less.
  // A pitch of 1e-6 stops at 100000 steps: 2 x (2 x 100000 + 1) x 3.
  for (const Case& c : {Case{"whole thread", 58.5, 2.5, 9000}, Case{"short", 0.05, 2.5, 24},
                        Case{"empty", 0, 2.5, 0}, Case{"negative", -1.5, 2.5, 0},
                        Case{"no pitch", 58.5, 0, 0}, Case{"negative pitch", 58.5, -1, 0},
                        Case{"step limit", 58.5, 1e-6, 2 * (2 * ThreadElementClass::kMaxSteps + 1) * 3}}) {
    SCOPED_TRACE(c.what);
    thread->elementData.Length = c.length;
    thread->threadData.ThreadPitch = c.pitch;
    VertexGL gl;
    thread->MakeOpenGLList(gl, draw);
    EXPECT_EQ(gl.vertices, c.vertices);
    EXPECT_EQ(gl.notFinite, 0);
  }
  // A bolt too short for a thread (length 0: thread 0 - 1.5) draws none;
  // its nut's thread (20 - 1.5 = 18.5, 237 steps) is left out here.
  bolt->setActualLength(0);
  system.connectSystemData()->connectData.ShowBoltNut = false;
  VertexGL gl;
  bolt->SetToRedraw();
  bolt->BuildOpenGL(gl, &system);
  EXPECT_EQ(gl.vertices, 0);
}

TEST_F(BoltElementTest, TheBoltPlacesItsSixPiecesAlongX) {
  RecordingGL gl;
  bolt->BuildOpenGL(gl, &system);
  // Head at 0; shaft at the head's 20; thread core and thread at
  // 20 + 60 - 60 = 20; nut at 20 + nut distance 60 - 1.5 x 20 = 30.
  const QStringList expected = {"move 0.000 0.000 0.000",  "move 20.000 0.000 0.000", "move 20.000 0.000 0.000",
                                 "move 20.000 0.000 0.000", "turn 90.000 about 010",   "move 50.000 0.000 0.000",
                                 "move 50.000 0.000 0.000", "turn 90.000 about 010"};
  QStringList steps;
  int depth = 0;
  for (const QString& c : gl.calls) {
    if (c == QLatin1String("push")) ++depth;
    else if (c == QLatin1String("pop")) --depth;
    else steps << c;
  }
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(gl.pieces(), 6);
  // Without nuts shown, four pieces.
  system.connectSystemData()->connectData.ShowBoltNut = false;
  RecordingGL noNut;
  bolt->BuildOpenGL(noNut, &system);
  EXPECT_EQ(noNut.pieces(), 4);
  // Bounding volume in metres: x 0 to (20 + 60) / 1000, y and z +-40 / 2000.
  const TVeskVolumeF v = bolt->boundingVolume();
  EXPECT_FLOAT_EQ(v.Left, 0);
  EXPECT_FLOAT_EQ(v.Right, 0.08f);
  EXPECT_FLOAT_EQ(v.Top, 0.02f);
  EXPECT_FLOAT_EQ(v.Bottom, -0.02f);
  EXPECT_FLOAT_EQ(v.Front, 0.02f);
  EXPECT_FLOAT_EQ(v.Back, -0.02f);
}

TEST_F(BoltElementTest, TheColourIsThatOfTheRunningModule) {
  system.connectSystemData()->connectData.BoltColor = 0x0000FF;  // red
  system.compSystemData()->compData.HoleBoltColor = 0x00FF00;   // green
  struct Case {
    const char* app;
    TColor colour;
  };
  for (const Case& c : {Case{"zoziRUVURUR", 0x0000FF}, Case{"VESKcomp", 0x00FF00}, Case{"VESKslab", 0xFF0000}}) {
    SCOPED_TRACE(c.app);
    system.setApplicationName(QLatin1String(c.app));
    EXPECT_EQ(BoltElementColor(&system), c.colour);
  }
  // The beam/column module's bolt pieces are drawn green.
  system.setApplicationName(QStringLiteral("VESKcomp"));
  RecordingGL gl;
  bolt->SetToRedraw();
  bolt->BuildOpenGL(gl, &system);
  ASSERT_FALSE(gl.colours.empty());
  for (const auto& c : gl.colours) {
    EXPECT_DOUBLE_EQ(c.g, 1);
    EXPECT_DOUBLE_EQ(c.r, 0);
  }
  // A piece without a bolt draws nothing.
  BoltHeadElementClass loose(nullptr);
  loose.RecalculateDrawingData();
  EXPECT_TRUE(loose.faceList().isEmpty());
}
