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

}  // namespace notch_drawing_test
