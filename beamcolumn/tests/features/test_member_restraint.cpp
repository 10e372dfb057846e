// Placed restraints: their sources and files, the batten size, and the
// symbols drawn on the member drawing and in 3D.
#include "../../../graphics/tests/SilentOpenGL.h"
#include "FeatureTestSupport.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCoordinateSystem.h"
#include "VeskPaintBox.h"

using namespace beamcolumn_test;

namespace member_restraint_test {

// Records the turns and moves of the 3D view.
class TurnsAndMoves : public SilentOpenGL {
 public:
  // The numbers are formatted with up to six significant digits and no trailing zeros, so 90.0 is
  // recorded as "90". The expected texts have to be written the same way.
  void Rotate(double angle, double x, double y, double z) override {
    calls << QStringLiteral("R %1 %2 %3 %4").arg(angle).arg(x).arg(y).arg(z);
  }
  void Translate(double x, double y, double z) override {
    calls << QStringLiteral("T %1 %2 %3").arg(x).arg(y).arg(z);
  }
  QStringList calls;
};

// A member 0 .. 200 deep drawn at true size, with a restraint at 500.
class MemberRestraintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    member.AddNode(0);
    node = member.AddNode(500);
    // The lowest byte is red and the highest blue, the reverse of the usual RRGGBB order.
    member.settings->compData.RestraintFullColor = 0x0000FF;     // red
    member.settings->compData.RestraintLateralColor = 0x00FF00;  // green
    member.settings->compData.RestraintXAxisColor = 0xFF0000;    // blue
  }
  // Creates a restraint on the member and puts it at the node at 500. The fixture keeps ownership,
  // so the returned pointer is valid until the test ends and must not be deleted. A test that
  // wants another place calls setNode again.
  template <class T>
  T* Place() {
    auto* r = new T(&member);
    owned.emplace_back(r);
    r->setNode(node);
    return r;
  }
  void Draw(VeskCompMemberRestraintClass& r, materials_test::ImagePaintBox& pb, const TVeskDrawSettings& s = {}) {
    r.DrawTo(pb.box, s, nullptr, nullptr);
  }
  feature_test::FeatureMemberStandIn member;
  VeskNodeClass* node = nullptr;
  // Declared after the member on purpose of order: fields are destroyed in reverse, so the
  // restraints go while the member they were built with still exists.
  std::vector<std::unique_ptr<VeskObjectClass>> owned;
};

// Compares exactly and ignores alpha, so a sampled point should lie well inside a filled area and
// not on an edge where colours may blend.
bool IsColour(QRgb c, int r, int g, int b) { return qRed(c) == r && qGreen(c) == g && qBlue(c) == b; }

TEST_F(MemberRestraintTest, SourcesReadInEitherOrderAndWritePointLoadFirst) {
  VeskCompMemberXRestraintClass r(nullptr);
  EXPECT_TRUE(Attributes(r).isEmpty());
  EXPECT_FALSE(r.atPointLoad());
  // The order of the words, extra spaces and an unknown word make no difference to the set that is
  // read. Writing it back gives one fixed order with a space after each word, including the last.
  for (const char* text : {"mrst_UserDefined mrst_PointLoad", "mrst_PointLoad mrst_UserDefined ",
                           "  mrst_UserDefined  nonsense mrst_PointLoad"}) {
    const MemberRestraintSourceSet set = SourceSetFromText(QString::fromLatin1(text));
    EXPECT_TRUE(set.contains(mrst_PointLoad) && set.contains(mrst_UserDefined)) << text;
    EXPECT_EQ(SourceSetText(set), QStringLiteral("mrst_PointLoad mrst_UserDefined ")) << text;
  }
  // atPointLoad is worked out from the source set: a user-defined source alone gives false, and a
  // point load at the bottom is enough for true.
  MemberRestraintSourceSet user;
  user.include(mrst_UserDefined);
  r.setSourceType(user);
  EXPECT_FALSE(r.atPointLoad());
  MemberRestraintSourceSet bottom;
  bottom.include(mrst_PointLoadBottom);
  r.setSourceType(bottom);
  EXPECT_TRUE(r.atPointLoad());

  r.setTopType(mrt_Lateral);
  r.setUniqueLocation(true);
  auto back = ReadBack<VeskCompMemberXRestraintClass>(r);
  EXPECT_EQ(back->topType(), mrt_Lateral);
  // The bottom was left alone while the top was set, which shows that the two edges are stored
  // separately.
  EXPECT_EQ(back->bottomType(), mrt_Unrestrained);
  EXPECT_EQ(back->sourceType(), bottom);
  EXPECT_TRUE(back->uniqueLocation());
}

TEST_F(MemberRestraintTest, TheSizeIsTheMembersBattenAndFixUpStoresItQuietly) {
  auto* r = Place<VeskCompMemberYRestraintClass>();
  EXPECT_EQ(r->depth(), 10);
  EXPECT_EQ(r->width(), 50);
  // Only the member's batten changes here, and the restraint reports 35 at once, so depth() is
  // looked up and not remembered.
  member.batten.depth = 35;
  EXPECT_EQ(r->depth(), 35);
  r->setCalculated(true);
  r->elementData.NodeIndex = 2;
  // FixUp copies the current batten depth into elementData, which does not follow the batten by
  // itself. It must not clear the calculated flag, because storing the size changes no result.
  r->FixUp();
  EXPECT_EQ(double(r->elementData.Depth), 35);
  EXPECT_TRUE(r->calculated());
  EXPECT_EQ(r->node(), node);
  EXPECT_EQ(r->GetClickListIndex(), 5);

  // The target is of the X class and has no member, while the source is of the Y class: pasting
  // works across the two and carries the node index along.
  VeskCompMemberXRestraintClass target(nullptr);
  r->setBottomType(mrt_Partial);
  r->PastePropertiesTo(&target, false);
  EXPECT_EQ(target.bottomType(), mrt_Partial);
  EXPECT_EQ(target.nodeIndex(), 2);
}

TEST_F(MemberRestraintTest, EachRestrainedEdgeGetsASymbolInItsColour) {
  auto* r = Place<VeskCompMemberXRestraintClass>();
  {
    // The view spans 300 to 700 across and -100 to 300 upwards on 400 by 400 pixels, so one unit
    // is one pixel. The member fills 0 to 200, which leaves 100 free on either side for symbols.
    materials_test::ImagePaintBox pb(400, 400, TVeskRectF{300, 300, 700, -100});
    Draw(*r, pb);
    EXPECT_FALSE(pb.Dark(500, -25, 3)) << "both sides unrestrained: no symbol";
  }
  r->setBottomType(mrt_Full);
  {
    materials_test::ImagePaintBox pb(400, 400, TVeskRectF{300, 300, 700, -100});
    Draw(*r, pb);
    // A quarter of the drawn depth (200 / 4) below the lower edge.
    EXPECT_TRUE(IsColour(pb.InkNear(500, -25, 0), 255, 0, 0));
    // The symbol reaches from 0 down to -50, so -25 is its middle and -60 lies just past it. The
    // upper edge is still unrestrained, so 225 stays white too.
    EXPECT_TRUE(IsColour(pb.InkNear(500, -60, 0), 255, 255, 255));
    EXPECT_TRUE(IsColour(pb.InkNear(500, 225, 0), 255, 255, 255));
  }
  r->setTopType(mrt_Lateral);
  {
    materials_test::ImagePaintBox pb(400, 400, TVeskRectF{300, 300, 700, -100});
    Draw(*r, pb);
    EXPECT_TRUE(IsColour(pb.InkNear(500, -25, 0), 255, 0, 0));
    EXPECT_TRUE(IsColour(pb.InkNear(500, 225, 0), 0, 255, 0)) << "standing on the upper edge";
  }
  // True size: the batten's own depth.
  member.settings->compData.ShowActualCrossSection = true;
  member.batten.depth = 20;
  // The setting and the batten were changed on the member and not through the restraint's setters,
  // so the restraint is told to redraw.
  r->SetToRedraw();
  {
    materials_test::ImagePaintBox pb(400, 400, TVeskRectF{300, 300, 700, -100});
    Draw(*r, pb);
    EXPECT_TRUE(IsColour(pb.InkNear(500, -10, 0), 255, 0, 0));
    // With a depth of 20 the symbol ends at -20. The point at -30 would still be red if the symbol
    // had kept its earlier depth of 50.
    EXPECT_TRUE(IsColour(pb.InkNear(500, -30, 0), 255, 255, 255));
    EXPECT_TRUE(IsColour(pb.InkNear(500, 210, 0), 0, 255, 0));
  }
}

TEST_F(MemberRestraintTest, PrintedSymbolsFillWithThePaperAndPDFSymbolsAreOutlines) {
  auto* r = Place<VeskCompMemberXRestraintClass>();
  r->setBottomType(mrt_Full);
  for (bool pdf : {false, true}) {
    materials_test::ImagePaintBox pb(400, 400, TVeskRectF{300, 300, 700, -100});
    TVeskDrawSettings s;
    s.PrintToPrinter = true;
    s.PrintToPDF = pdf;
    Draw(*r, pb, s);
    // The middle is white and not the red set for a full restraint, for paper and for PDF alike.
    EXPECT_TRUE(IsColour(pb.InkNear(500, -25, 0), 255, 255, 255)) << pdf;
    // The batten is 50 wide and centred on 500, so its left side stands at 500 - 25 = 475.
    EXPECT_TRUE(pb.Dark(475, -25, 1)) << "the outline in black";
  }
}

TEST_F(MemberRestraintTest, ABattenOfNoDepthDrawsNoSymbol) {
  // The symbol's drawn depth would come from the member here, 200 / 4 = 50, yet a batten depth of
  // 0 still suppresses it.
  member.batten.depth = 0;
  auto* r = Place<VeskCompMemberXRestraintClass>();
  r->setBottomType(mrt_Full);
  materials_test::ImagePaintBox pb(400, 400, TVeskRectF{300, 300, 700, -100});
  Draw(*r, pb);
  EXPECT_FALSE(pb.Dark(500, -25, 20));
}

TEST_F(MemberRestraintTest, ColumnRestraintsPointAtTheMemberInTheirAxisColour) {
  auto* x = Place<VeskCompMemberXColumnRestraintClass>();
  // Called directly so that the faces and the arrow line can be checked before anything is drawn.
  x->RecalculateDrawingData();
  EXPECT_EQ(x->faceList().count(), 2);
  EXPECT_EQ(x->arrowLine()->length(), 150) << "three batten widths";
  {
    materials_test::ImagePaintBox pb(400, 400, TVeskRectF{300, 300, 700, -100});
    Draw(*x, pb);
    // The two sample points lie 40 outside the edges, at 0 - 40 and 200 + 40, where the triangles
    // have widened from their tips.
    EXPECT_TRUE(IsColour(pb.InkNear(500, -40, 0), 0, 0, 255)) << "below, apex up at the lower edge";
    EXPECT_TRUE(IsColour(pb.InkNear(500, 240, 0), 0, 0, 255)) << "above, apex down at the upper edge";
  }
  auto* y = Place<VeskCompMemberYColumnRestraintClass>();
  {
    // A fresh image, so the X restraint's arrows cannot be mistaken for the Y restraint's. SetUp
    // chooses no Y axis colour, so only darkness is checked.
    materials_test::ImagePaintBox pb(400, 400, TVeskRectF{300, 300, 700, -100});
    Draw(*y, pb);
    // Centred: moved by (50 + 200 + 0) / 2.
    EXPECT_TRUE(pb.Dark(500, 110, 0));
    EXPECT_FALSE(pb.Dark(500, -40, 3));
  }
  auto copy = SnapshotCopy<VeskCompMemberYColumnRestraintClass>(*y, &member);
  // The copy has its arrow line although the test neither draws it nor recalculates its drawing
  // data.
  EXPECT_NE(copy->arrowLine(), nullptr);
}

TEST_F(MemberRestraintTest, In3DTheDrawnSideIsTurnedOntoTheMember) {
  auto* r = Place<VeskCompMemberXRestraintClass>();
  r->setLength(300);
  r->RecalculateDrawingData();
  TurnsAndMoves gl;
  TVeskDrawSettings s;
  // The side is chosen after the drawing data is calculated, and BuildOpenGL turns it into place
  // with no recalculation in between.
  r->setDrawingTop(true);
  r->BuildOpenGL(gl, s);
  ASSERT_GE(gl.calls.size(), 2);
  EXPECT_TRUE(gl.calls.contains(QStringLiteral("R 90 0 1 0")));
  // The shifts equal half the batten's depth of 10 and half its width of 50, each divided by 1000:
  // 0.005 and 0.025. Only the presence of the calls is checked, not their order.
  EXPECT_TRUE(gl.calls.contains(QStringLiteral("T 0 0.005 -0.025")));
  EXPECT_EQ(r->topElement()->length(), 300);
  EXPECT_EQ(r->topElement()->width(), 50);
}

TEST_F(MemberRestraintTest, AMemberDrawingShowsEverySymbolAtItsPlace) {
  // Restraints at 250 (bottom only), 500 (both edges), 750 (top only) and
  // column restraints at 900 and 1000, under a member outline 0 .. 200 deep.
  auto* bottom = Place<VeskCompMemberXRestraintClass>();
  // Replaces the node at 500 that Place assigned. The nodes are not added in order of position:
  // 250 comes after 500.
  bottom->setNode(member.AddNode(250));
  bottom->setBottomType(mrt_Full);
  auto* both = Place<VeskCompMemberXRestraintClass>();
  both->setBottomType(mrt_Partial);
  both->setTopType(mrt_Lateral);
  auto* top = Place<VeskCompMemberXRestraintClass>();
  top->setNode(member.AddNode(750));
  top->setTopType(mrt_Full);
  auto* xColumn = Place<VeskCompMemberXColumnRestraintClass>();
  xColumn->setNode(member.AddNode(900));
  auto* yColumn = Place<VeskCompMemberYColumnRestraintClass>();
  yColumn->setNode(member.AddNode(1000));
  member.settings->compData.RestraintPartialColor = 0x00FFFF;  // yellow

  // The view is 1200 by 480 units on 600 by 240 pixels, so one pixel covers two units, half the
  // scale of the other tests.
  materials_test::ImagePaintBox pb(600, 240, TVeskRectF{-50, 300, 1150, -180});
  pb.box.DRectangle(0, 200, 1050, 0);
  // The list needs one element type, so each pointer is cast to the common base. All five draw
  // into the same box, over the member outline.
  for (VeskCompMemberRestraintClass* r : {static_cast<VeskCompMemberRestraintClass*>(bottom), static_cast<VeskCompMemberRestraintClass*>(both),
                                          static_cast<VeskCompMemberRestraintClass*>(top), static_cast<VeskCompMemberRestraintClass*>(xColumn),
                                          static_cast<VeskCompMemberRestraintClass*>(yColumn)})
    r->DrawTo(pb.box, TVeskDrawSettings{}, nullptr, nullptr);
  pb.Keep(QStringLiteral("restraint_symbols"));
  EXPECT_TRUE(IsColour(pb.InkNear(250, -25, 1), 255, 0, 0));
  EXPECT_TRUE(IsColour(pb.InkNear(500, -25, 1), 255, 255, 0));
  EXPECT_TRUE(IsColour(pb.InkNear(500, 225, 1), 0, 255, 0));
  EXPECT_TRUE(IsColour(pb.InkNear(750, 225, 1), 255, 0, 0));
  // The restraint at 750 is set on its upper edge alone, so its lower side must stay white, the
  // mirror image of the one at 250.
  EXPECT_TRUE(IsColour(pb.InkNear(750, -25, 1), 255, 255, 255));
}

}  // namespace member_restraint_test
