// A notch on the member drawing: across a support in two parts, each in
// its span's colour; a round notch deeper than its radius as a U.
#include "BeamColumnTestSupport.h"
#include "SectionFeatureTestSupport.h"
#include "VeskCompMemberNotch.h"
#include "VeskPaintBox.h"

using namespace beamcolumn_test;

namespace notch_drawing_test {

bool IsShade(QRgb c, int r, int g, int b) { return qRed(c) == r && qGreen(c) == g && qBlue(c) == b; }

// Two spans 0 .. 1500 .. 3000 of a member 240 deep drawn at true size,
// supports at both ends and between the spans.
class NotchDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    member.length = 3000;
    member.top = 240;
    member.bottom = 0;
    member.AddNode(0);
    member.AddNode(3000);
    for (auto [from, to] : {std::pair{0.0, 1500.0}, {1500.0, 3000.0}}) {
      auto* s = member.AddSectionSpan(from, to);
      s->family = smt_Timber;
      s->depth = 240;
    }
    member.supports = {{0, false}, {1500, false}, {3000, false}};
  }
  VeskCompMemberNotchClass* Notch(NotchTypeSet type, double at, double length, double depth) {
    auto* n = notches.Add(std::make_unique<VeskCompMemberNotchClass>(&member));
    n->setNumber(notches.count());
    n->setNotchType(type);
    n->setLocationStr(QString::number(at));
    n->setUserLength(length);
    n->setDiameter(length);
    n->setDepth(depth);
    return n;
  }
  section_feature_test::SectionMemberStandIn member{nullptr};
  VeskOwningList<VeskCompMemberNotchClass> notches;
};

TEST_F(NotchDrawingTest, ANotchAcrossASupportIsDrawnInTwoPartsInTheirSpansColours) {
  // A square notch 400 long and 60 deep centred on the support at 1500,
  // cut from the bottom; the second span is selected.
  auto* square = Notch(nt_Rectangle, 1500, 400, 60);
  member.sectionSpans.GetItem(2)->setSelected(true);
  // A round notch 100 across, 80 deep (deeper than its radius 50), on top.
  auto* round = Notch(nt_Circle, 600, 100, 80);
  round->setApplyOnTop(true);

  materials_test::ImagePaintBox pb(800, 200, TVeskRectF{-100, 400, 3100, -100});
  pb.box.DRectangle(0, 240, 3000, 0);
  TVeskDrawSettings settings;
  settings.SelectedColor = 0x0000FF;  // red (TColor is BGR)
  square->DrawTo(pb.box, settings, nullptr);
  round->DrawTo(pb.box, settings, nullptr);
  pb.Keep(QStringLiteral("notch_parts"));

  // The inner edge at 60 above the bottom: black in the first span, red
  // in the selected second one.
  EXPECT_TRUE(IsShade(pb.InkNear(1400, 60, 1), 0, 0, 0));
  EXPECT_TRUE(IsShade(pb.InkNear(1600, 60, 1), 255, 0, 0));
  // The member's edge across the opening is no longer solid black.
  EXPECT_FALSE(IsShade(pb.InkNear(1400, 0, 0), 0, 0, 0));
  // The round notch: straight sides from the top edge down 30 (80 − 50),
  // then a half circle to 80 below the top.
  EXPECT_TRUE(pb.Dark(550, 240 - 15, 1));
  EXPECT_TRUE(pb.Dark(650, 240 - 15, 1));
  EXPECT_TRUE(pb.Dark(600, 240 - 80, 1));
  EXPECT_FALSE(pb.Dark(600, 240 - 40, 1)) << "inside the notch";
}

TEST_F(NotchDrawingTest, PrintedNotchesAreBlackWhateverIsSelected) {
  auto* square = Notch(nt_Rectangle, 1500, 400, 60);
  member.sectionSpans.GetItem(2)->setSelected(true);
  materials_test::ImagePaintBox pb(800, 200, TVeskRectF{-100, 400, 3100, -100});
  TVeskDrawSettings settings;
  settings.PrintToPrinter = true;
  settings.SelectedColor = 0x0000FF;
  square->DrawTo(pb.box, settings, nullptr);
  EXPECT_TRUE(IsShade(pb.InkNear(1600, 60, 1), 0, 0, 0));
}

// The editor's view of a square notch 200 long and 60 deep in a 240-deep
// beam: a piece max(2·240, 240 + 200) = 480 long, the notch in its middle
// (140 .. 340), cut from the bottom, with its length and depth in green.
TEST_F(NotchDrawingTest, TheDetailViewShowsThePieceTheCutAndItsDimensions) {
  auto* square = Notch(nt_Rectangle, 1000, 200, 60);
  EXPECT_EQ(square->GetDetailLength(), 480);
  const TVeskRectF box = square->boundingRect();
  EXPECT_EQ(box.Right, 480);
  EXPECT_EQ(box.Top, 240);
  materials_test::ImagePaintBox pb(500, 400, TVeskRectF{-60, 360, 540, -120});
  square->Draw(pb.box, nullptr, TVeskDrawSettings{});
  pb.Keep(QStringLiteral("notch_detail_square"));
  EXPECT_TRUE(pb.Dark(100, 240, 1)) << "the uncut top edge";
  EXPECT_TRUE(pb.Dark(240, 60, 1)) << "the bottom of the notch";
  EXPECT_TRUE(pb.Dark(100, 0, 1)) << "the cut edge beside the notch";
  EXPECT_FALSE(pb.Dark(240, 0, 1)) << "no edge across the opening";
  EXPECT_TRUE(pb.Dark(0, 120, 1)) << "a break symbol";
  bool green = false;
  const QImage& image = pb.image();
  for (int y = 0; y < image.height() && !green; ++y)
    for (int x = 0; x < image.width() && !green; ++x)
      green = IsShade(image.pixel(x, y), 0, 128, 0);
  EXPECT_TRUE(green) << "the dimensions";

  // A birdsmouth on a rafter at 30° turns with it.
  member.pitchDegrees = 30;
  auto* seat = Notch(nt_Birdsmouth, 0, 0, 0);
  seat->setDefinitionType(ndt_Depth);
  seat->setDepth(100);
  materials_test::ImagePaintBox tilted(500, 500, TVeskRectF{-200, 600, 600, -200});
  seat->Draw(tilted.box, nullptr, TVeskDrawSettings{});
  tilted.Keep(QStringLiteral("notch_detail_birdsmouth"));
  // The far end of the uncut top edge: (480, 240) turned by 30°.
  EXPECT_TRUE(tilted.Dark(480 * 0.866 - 240 * 0.5, 480 * 0.5 + 240 * 0.866, 2));
}

}  // namespace notch_drawing_test
