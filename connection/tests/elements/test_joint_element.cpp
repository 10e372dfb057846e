// The extrusion of a joint piece: caps, sides, end cuts (also a cut that a
// point's line misses) and the piece colours.
#include <cmath>
#include <utility>
#include <vector>

#include "ElementTestSupport.h"
#include "JointColumnElement.h"
#include "JointElement.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskPlane.h"

using namespace connection_test;

namespace {

// A piece with a given outline and planes through (0, 0) and (Length, 0).
template <class Base = JointElementClass>
class OutlinePiece : public Base {
 public:
  OutlinePiece() : Base(nullptr) {}
  std::vector<std::pair<TPointF, bool>> outline;  // point, dummy
  bool UpdateDrawingPoints() override {
    JointElementClass::UpdateDrawingPoints();
    VeskFaceClass* f = this->CreateAndAddFace();
    for (const auto& [p, dummy] : outline) f->CreateAndAddFacePoint(MakePoint3D(p.X, p.Y, 0))->setDummy(dummy);
    return true;
  }
  void ApplyStartCuttingPlane(VeskPlaneClass& plane) const override {
    this->SetCuttingPlane(plane, this->elementData.ICuttingAngle, MakePoint3D(0, 0, 0));
  }
  void ApplyEndCuttingPlane(VeskPlaneClass& plane) const override {
    this->SetCuttingPlane(plane, this->elementData.JCuttingAngle, MakePoint3D(this->elementData.Length, 0, 0));
  }
};

// 100 wide, 50 deep, 1000 long.
template <class Base = JointElementClass>
void MakeRectangle(OutlinePiece<Base>& piece) {
  piece.outline = {{{0, 0}, false}, {{100, 0}, false}, {{100, -50}, false}, {{0, -50}, false}, {{0, 0}, false}};
  piece.elementData.Length = 1000;
}

void Rebuild(VeskSelectableObjectClass& piece) {
  piece.SetToRedraw();
  piece.RecalculateDrawingData();
}

int Points(const VeskFaceClass* f) { return f->numberOfFacePoints(); }

}  // namespace

TEST(JointElement, AFourCornerOutlineGivesTwoCapsAndFourSides) {
  OutlinePiece<> piece;
  MakeRectangle(piece);
  Rebuild(piece);
  const auto& faces = piece.allFacesList();
  ASSERT_EQ(faces.count(), 6);
  // Centred across its width: outline x -50..50 becomes z 50..-50; the end
  // cap is the start cap moved by Length, both in metres.
  const VeskFaceClass* start = faces.GetItem(1);
  const VeskFaceClass* end = faces.GetItem(2);
  EXPECT_EQ(Points(start), 5);
  EXPECT_FLOAT_EQ(start->GetFacePoint(1)->Z(), 0.05f);
  EXPECT_FLOAT_EQ(start->GetFacePoint(2)->Z(), -0.05f);
  EXPECT_FLOAT_EQ(start->GetFacePoint(3)->Y(), -0.05f);
  EXPECT_FLOAT_EQ(end->GetFacePoint(1)->X(), 1.0f);
  EXPECT_TRUE(end->isReverseed());
  EXPECT_FALSE(start->isReverseed());
  for (int i = 3; i <= 6; ++i) EXPECT_EQ(Points(faces.GetItem(i)), 4);

  // Without centring the outline keeps its x range: z from 0 to -0.1.
  piece.setTranslateX(false);
  Rebuild(piece);
  EXPECT_FLOAT_EQ(piece.allFacesList().GetItem(1)->GetFacePoint(2)->Z(), -0.1f);
}

TEST(JointElement, ACutCapHoldsOnePointPerRealPointAndASquareEndAllOfThem) {
  OutlinePiece<> piece;
  MakeRectangle(piece);
  // A slit point between the second and the third corner.
  piece.outline.insert(piece.outline.begin() + 2, {{100, -20}, true});
  piece.elementData.INodeCutting = true;
  piece.elementData.ICuttingAngle = 30;
  Rebuild(piece);
  const auto& faces = piece.allFacesList();
  EXPECT_EQ(Points(faces.GetItem(1)), 5);  // cut: the dummy point is left out
  EXPECT_EQ(Points(faces.GetItem(2)), 6);  // square: all of them
  // On the start plane x = -y tan 30: the corner at y = -50 lies at
  // 50 x 0.57735 = 28.868 mm.
  EXPECT_NEAR(faces.GetItem(1)->GetFacePoint(3)->X(), 0.028868, 1e-6);
  EXPECT_NEAR(faces.GetItem(1)->GetFacePoint(1)->X(), 0.0, 1e-9);
}

TEST(JointElement, ACutWithinAMillionthOfNothingIsSquare) {
  OutlinePiece<> piece;
  MakeRectangle(piece);
  piece.elementData.JNodeCutting = true;
  piece.elementData.JCuttingAngle = 5e-7;
  piece.elementData.JNodeOffset = -5e-7;
  Rebuild(piece);
  const VeskFaceClass* end = piece.allFacesList().GetItem(2);
  ASSERT_EQ(Points(end), 5);
  for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(end->GetFacePoint(i)->X(), 1.0f);
}

TEST(JointElement, ASideIsDroppedOnlyWhereItsEdgeVanishesAtBothEnds) {
  OutlinePiece<> piece;
  MakeRectangle(piece);
  piece.outline.insert(piece.outline.begin() + 2, {{100, 0}, false});  // the corner twice
  Rebuild(piece);
  EXPECT_EQ(piece.allFacesList().count(), 2 + 4);
  // A piece of no length keeps its sides: the caps coincide but each edge
  // has its length at both ends.
  piece.elementData.Length = 0;
  Rebuild(piece);
  EXPECT_EQ(piece.allFacesList().count(), 2 + 4);
}

TEST(JointElement, APlaneParallelToTheRunLeavesItsPointsOutAndACapWithoutAreaUndrawn) {
  OutlinePiece<> piece;
  MakeRectangle(piece);
  piece.elementData.JNodeCutting = true;
  piece.elementData.JCuttingAngle = 90;  // normal (0, -1, 0): parallel to X
  Rebuild(piece);
  // Only the start cap: no end cap of no points, no sides to missing points.
  ASSERT_EQ(piece.allFacesList().count(), 1);
  for (const auto& p : piece.allFacesList().GetItem(1)->points()) {
    EXPECT_TRUE(std::isfinite(p->X()));
    EXPECT_TRUE(std::isfinite(p->Y()));
  }
}

TEST(JointElement, PiecesWithoutTheirDataAreBlueThroughTheOneColourConversion) {
  // 0x00BBGGRR: 0xFF0000 is blue.
  EXPECT_EQ(JointColumnTopElementClass(nullptr).GetFaceColor(TVeskDrawSettings{}, nullptr), 0xFF0000);
  OutlinePiece<JointColumnElementClass> piece;
  MakeRectangle(piece);
  RecordingGL gl;
  piece.BuildOpenGL(gl, static_cast<const ZoziRuvururSystemDataClass*>(nullptr));
  ASSERT_EQ(gl.colours.size(), 6u);  // one per face
  for (const auto& c : gl.colours) {
    EXPECT_DOUBLE_EQ(c.r, 0);
    EXPECT_DOUBLE_EQ(c.g, 0);
    EXPECT_DOUBLE_EQ(c.b, 1);
  }
}

TEST(JointElement, ASnapshotWithARecordOfAnotherSizeIsRefused) {
  RegisterConnectionClasses();
  JointElementClass piece(nullptr);
  piece.elementData.Length = 250;
  VeskMemoryStream stream;
  piece.SaveIt(stream);
  {
    VeskMemoryStream sound;
    sound.Write(stream.data().constData(), stream.data().size());
    std::unique_ptr<VeskObjectClass> back = VeskObjectClass::RestoreFromStream(sound, nullptr, true);
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(static_cast<JointElementClass*>(back.get())->length(), 250);
  }
  QByteArray bytes = stream.data();
  const qsizetype at = bytes.size() - qsizetype(sizeof(JointElementSaveDataType));
  bytes[at] = char(bytes[at] + 1);
  VeskMemoryStream damaged;
  damaged.Write(bytes.constData(), bytes.size());
  try {
    VeskObjectClass::RestoreFromStream(damaged, nullptr, true);
    ADD_FAILURE() << "no error raised";
  } catch (const EDBBlobSize& e) {
    EXPECT_EQ(e.message(), QLatin1String("JointElementClass"));
  }
}
