// Haunches: their depth along the span, their checks, files, and the
// section of a haunched span.
#include <cmath>

#include "BeamColumnTestSupport.h"
#include "DefaultMaterialData.h"
#include "SectionFeatureTestSupport.h"
#include "VeskCompHaunch.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"

using namespace beamcolumn_test;
using section_feature_test::FillISection;

namespace haunch_test {

class HaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    span = member.AddSectionSpan(0, 6000);
    span->steelType = UB;
    span->depth = 310;
    span->flange = 10;
  }
  template <class H>
  H* Make() {
    auto* h = static_cast<H*>(haunches.Add(std::make_unique<H>(span)));
    h->setApply(true);
    return h;
  }
  // A steel library section of the depth for ht_Four.
  SteelMaterialSizeClass* Section(double depth) {
    SteelMaterialClass* m = job.AddSteel(QStringLiteral("Beams"), UB, QStringLiteral("460UB"), QStringLiteral("300"));
    sectionMaterial = m;
    SteelMaterialSizeClass* s = m->GetSize(1);
    s->setDepth(depth);
    s->setFlange_thk(16);
    return s;
  }
  TestCompJobClass job;
  SteelMaterialClass* sectionMaterial = nullptr;
  section_feature_test::SectionMemberStandIn member{&job};
  section_feature_test::SectionSpanStandIn* span = nullptr;
  VeskOwningList<VeskCompHaunchClass> haunches;
};

TEST_F(HaunchTest, ANewHaunchIsNotAppliedAndWritesOnlyItsMaterialChoice) {
  VeskCompHaunchOneClass h(nullptr);
  EXPECT_FALSE(h.apply());
  EXPECT_EQ(h.haunchType(), ht_One);
  EXPECT_EQ(h.flangeThickness(), 10);
  EXPECT_EQ(h.flangeWidth(), 200);
  EXPECT_EQ(h.webThickness(), 8);
  EXPECT_EQ(h.segments(), 4);
  EXPECT_EQ(h.caption(), QStringLiteral("Left Haunch"));
  EXPECT_EQ(VeskCompHaunchTwoClass(nullptr).caption(), QStringLiteral("Right Haunch"));
  const auto a = Attributes(h);
  for (const char* name : {"HaunchType", "Apply", "UserLength", "Segments", "FlangeWidth"})
    EXPECT_FALSE(a.contains(QLatin1String(name))) << name;
  QString text;
  h.GetValidationText(text);
  EXPECT_TRUE(text.isEmpty()) << "a haunch not applied is never wrong";
}

// Left haunch, I end at 0: 300 at the span end falling to 0 at 1000,
//   depth(x) = 300 + (0 − 300)·x / 1000: 300 at 0, 150 at 500, 0 at 1000.
TEST_F(HaunchTest, TheDepthFallsLinearlyOverTheHaunchAndIsNoneOutside) {
  auto* left = Make<VeskCompHaunchOneClass>();
  left->setUserLength(1000);
  left->setStartDepth(300);
  left->setEndDepth(0);
  EXPECT_DOUBLE_EQ(left->HaunchDepthOnDistance(0), 300);
  EXPECT_DOUBLE_EQ(left->HaunchDepthOnDistance(500), 150);
  EXPECT_DOUBLE_EQ(left->HaunchDepthOnDistance(1000), 0);
  EXPECT_EQ(left->HaunchDepthOnDistance(1000 + 2e-6), 0);
  // The right haunch lies over the last 1000 of the span, start inside.
  auto* right = Make<VeskCompHaunchTwoClass>();
  right->setUserLength(1000);
  right->setStartDepth(0);
  right->setEndDepth(300);
  EXPECT_EQ(right->startOnLength(), 5000);
  EXPECT_DOUBLE_EQ(right->HaunchDepthOnDistance(5500), 150);
  EXPECT_DOUBLE_EQ(right->HaunchDepthOnDistance(6000), 300);
  EXPECT_EQ(right->HaunchDepthOnDistance(4999), 0);
  // Equal depths give that depth even over no length.
  right->setUserLength(0);
  right->setStartDepth(300);
  EXPECT_EQ(right->HaunchDepthOnDistance(6000), 300);
}

// A 460-deep section on a 310-deep span, length 1000, overlap 200: 460 below
// the span up to 800, 460 − 310 = 150 over the overlap 800 .. 1000.
TEST_F(HaunchTest, AHaunchCutFromASectionLosesTheSpanDepthOverTheOverlap) {
  SteelMaterialSizeClass* size = Section(460);
  for (const bool left : {true, false}) {
    SCOPED_TRACE(left ? "left" : "right");
    VeskCompHaunchClass* h = left ? static_cast<VeskCompHaunchClass*>(Make<VeskCompHaunchOneClass>())
                                  : Make<VeskCompHaunchTwoClass>();
    h->setHaunchType(ht_Four);
    h->setSteelMaterial(sectionMaterial);
    h->setSteelMaterialSize(size);
    h->setUserLength(1000);
    h->setOverlap(200);
    EXPECT_EQ(h->startDepth(), 460);
    const double first = left ? 0 : 5000;
    EXPECT_EQ(h->HaunchDepthOnDistance(first + (left ? 100 : 900)), 460);
    EXPECT_EQ(h->HaunchDepthOnDistance(first + (left ? 900 : 100)), 150);
  }
}

TEST_F(HaunchTest, ChecksReportTheFirstBrokenRuleAndRecordCode10) {
  const struct {
    const char* name;
    void (*change)(VeskCompHaunchClass&);
    const char* message;
  } cases[] = {
      {"plates checked before depths",
       [](VeskCompHaunchClass& h) {
         h.setHaunchType(ht_Three);
         h.setFlangeThickness(60);
         h.setStartDepth(-5);
       },
       "The value for Flange thickness must be between 3 and 50."},
      {"plate web", [](VeskCompHaunchClass& h) {
         h.setHaunchType(ht_Three);
         h.setWebThickness(31);
       },
       "The value for Web thickness must be between 3 and 30."},
      {"plate haunch starts at the span's depth",
       [](VeskCompHaunchClass& h) {
         h.setHaunchType(ht_Three);
         h.setStartDepth(300);
         h.setEndDepth(400);
       },
       "The value for Start depth must be between 310 and 1000."},
      {"length within the span",
       [](VeskCompHaunchClass& h) {
         h.setHaunchType(ht_Three);
         h.setStartDepth(400);
         h.setEndDepth(400);
         h.setUserLength(6001);
       },
       "The value for Length must be between 0 and 6000."},
      {"segments",
       [](VeskCompHaunchClass& h) {
         h.setHaunchType(ht_Three);
         h.setStartDepth(400);
         h.setEndDepth(400);
         h.setSegments(9);
       },
       "The value for Segments must be between 1 and 8."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* h = Make<VeskCompHaunchOneClass>();
    c.change(*h);
    VeskHeadlessMessages().clear();
    const bool ok = h->ValidateAllData(nullptr, nullptr, QStringLiteral("B1"), true);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(InputValidationCodes.Contains(10));
    EXPECT_EQ(materials_test::LastMessage(), QStringLiteral("B1 - Left Haunch - ") + QLatin1String(c.message));
  }
  auto* valid = Make<VeskCompHaunchOneClass>();
  valid->setHaunchType(ht_Three);
  valid->setStartDepth(400);
  valid->setEndDepth(320);
  EXPECT_TRUE(valid->ValidateAllData(nullptr, nullptr, QStringLiteral("B1"), false));
  EXPECT_FALSE(InputValidationCodes.Contains(10));
}

TEST_F(HaunchTest, ASectionShallowerThanTheSpanCannotHaunchIt) {
  // A complete library section, so the choice itself is valid.
  const auto library = BuildDefaultSteelMaterials(&job);
  SteelMaterialClass* beams = nullptr;
  for (const auto& m : library)
    if (m->typeOfSteel() == UB && m->numberOfSizes() > 0) beams = m.get();
  ASSERT_TRUE(beams);
  SteelMaterialSizeClass* size = beams->GetSize(beams->numberOfSizes());
  auto* h = Make<VeskCompHaunchOneClass>();
  h->setHaunchType(ht_Four);
  h->setSteelMaterial(beams);
  h->setSteelMaterialSize(size);
  h->setSteelMaterialGrade(size->GetFirstSetGrade());
  QString text;
  span->depth = size->depth();
  h->GetValidationText(text);
  EXPECT_TRUE(text.isEmpty()) << qPrintable(text);
  span->depth = size->depth() + 10;
  h->GetValidationText(text);
  EXPECT_EQ(text, QStringLiteral("Depth of selected material size must be bigger than Depth of Span material size."));
}

TEST_F(HaunchTest, FilesSnapshotsAndCopiesKeepTheHaunch) {
  auto* h = Make<VeskCompHaunchTwoClass>();
  h->setHaunchType(ht_Three);
  h->setUserLength(1200);
  h->setStartDepth(350);
  h->setEndDepth(500);
  h->setFlangeWidth(180);
  h->setSegments(6);
  const auto a = Attributes(*h);
  EXPECT_EQ(a.value(QStringLiteral("HaunchType")), QStringLiteral("ht_Three"));
  EXPECT_EQ(a.value(QStringLiteral("Apply")), QStringLiteral("-1"));
  EXPECT_EQ(a.value(QStringLiteral("FlangeWidth")), QStringLiteral("180"));
  EXPECT_FALSE(a.contains(QStringLiteral("FlangeThickness")));
  const auto fromFile = ReadBack<VeskCompHaunchTwoClass>(*h);
  const auto fromSnapshot = SnapshotCopy<VeskCompHaunchTwoClass>(*h, nullptr);
  VeskCompHaunchTwoClass pasted(nullptr);
  h->PastePropertiesTo(&pasted, false);
  for (const VeskCompHaunchClass* copy : {static_cast<VeskCompHaunchClass*>(fromFile.get()),
                                         static_cast<VeskCompHaunchClass*>(fromSnapshot.get()),
                                         static_cast<VeskCompHaunchClass*>(&pasted)}) {
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->apply());
    EXPECT_EQ(copy->haunchType(), ht_Three);
    EXPECT_EQ(copy->userLength(), 1200);
    EXPECT_EQ(copy->startDepth(), 350);
    EXPECT_EQ(copy->endDepth(), 500);
    EXPECT_EQ(copy->flangeWidth(), 180);
    EXPECT_EQ(copy->segments(), 6);
  }
  // Older files name the length "Length".
  const auto old = FromXML<VeskCompHaunchOneClass>(QStringLiteral("<VeskCompHaunchOneClass Length=\"750\"/>"));
  ASSERT_TRUE(old);
  EXPECT_EQ(old->userLength(), 750);

  VeskMemoryStream stream;
  h->SaveIt(stream);
  QByteArray bytes = stream.data();
  const int at = bytes.size() - int(sizeof(VeskCompHaunchSaveDataType));
  materials_test::ExpectDamagedRecordRaises(bytes, at, nullptr, QStringLiteral("VeskCompHaunchClass"));
}

// A 310UB40.4-like section (D 304, B 165, tf 10.2, tw 6.1, root radius
// r = tf = 10.2) with a plate haunch (flange 200 × 10, web 8, hr = 10.2)
// 200 deep below it:
//   A1 = 0.8584 r² + hw tw + 2 B tf = 89.31 + 283.6·6.1 + 3366 = 5185.27
//   A2 = 200·10 + 190·8 + 0.4292 r² = 2000 + 1520 + 44.65 = 3564.65
//   y2 = (2000·5 + 1520·105 + 44.65·(0.223·10.2 + 10)) / 3564.65 = 47.732
//   CSA = 8749.92; cy = ((152 + 200)·5185.27 + 3564.65·47.732) / 8749.92 = 228.043
//   Ix1 = 85 999 972, Ix2 = 13 282 713 (the rolled section and the tee)
//   Ixx = (352 − 228.043)²·5185.27 + Ix1 + Ix2 + (228.043 − 47.732)²·3564.65
//       = 79 671 245 + 85 999 972 + 13 282 713 + 115 896 364 = 294 850 294
//   Zexx = Ixx / max(504 − 228.043, 228.043) = 294 850 294 / 275.957 = 1 068 466
//   plastic axis c = (CSA/2 − B tf − hw tw − 0.8584 r²)/B + D − tf = 299.089 (in
//   the bottom flange), and the first moments about it give Sxx = 1 326 964.
// Warping of the three flanges (lateral second moments Iy = tf B³/12 =
// 3 818 306 for each rolled flange, 10·200³/12 = 6 666 667 for the haunch's,
// at heights 498.9, 205.1 and 5 above the haunch's bottom):
//   shear centre ys = Σ Iyi yi / Σ Iyi = 2 721 420 757 / 14 303 279 = 190.266
//   Iw = Σ Iyi (yi − ys)² = 3 818 306 (308.634² + 14.834²) + 6 666 667 · 185.266²
//      = 5.934 × 10¹¹ mm⁶
//   (not (D + hd − tf/2 − htf/2)² Iy / 4 = 8.73 × 10¹¹, which holds for two
//   equal flanges only).
TEST_F(HaunchTest, AHaunchedSpanTakesTheCombinedSection) {
  auto* h = Make<VeskCompHaunchOneClass>();
  h->setHaunchType(ht_Three);
  h->setUserLength(1000);
  h->setStartDepth(200);
  h->setEndDepth(200);
  h->setFlangeThickness(10);
  h->setFlangeWidth(200);
  h->setWebThickness(8);
  SpanMaterialDataClass s(nullptr);
  FillISection(s, UB, 304, 165, 10.2, 6.1);
  h->UpdateSpanDataProperties(lat_XAxis, s, 500);
  EXPECT_NEAR(s.basicData.CSA, 8749.92, 0.01);
  EXPECT_NEAR(s.spanData.cy, 228.043, 0.001) << "the centroid's height above the haunch's bottom";
  EXPECT_NEAR(s.Ixx(), 294850294, 1);
  EXPECT_NEAR(s.spanData.Iw, 5.93376e11, 1e7);
  EXPECT_NEAR(s.spanData.Zexx, 1068466, 1);
  EXPECT_NEAR(s.spanData.Sxx, 1326964, 1);
  EXPECT_NEAR(s.spanData.Iyy, 14321531, 1);
  EXPECT_EQ(s.basicData.Depth, 304) << "the depth stays the span's";

  // At the tip (1000) the haunch adds nothing: the record stays as it is.
  SpanMaterialDataClass tip(nullptr);
  FillISection(tip, UB, 304, 165, 10.2, 6.1);
  tip.basicData.CSA = 5210;
  tip.spanData.Sxx = 633000;
  h->setEndDepth(0);
  h->UpdateSpanDataProperties(lat_XAxis, tip, 1000);
  EXPECT_EQ(tip.basicData.CSA, 5210);
  EXPECT_EQ(tip.spanData.Sxx, 633000);
  EXPECT_EQ(tip.spanData.Iw, 0);
}

// Near the tip of a plate haunch (flange 200 × 10, web 8) tapering from 200
// to 0 over 1000, at 970 the haunch is 200 · 30 / 1000 = 6 deep: less than
// its flange, so what is there is a 200 × 6 strip of the flange, no web and
// no fillets (a web of 6 − 10 = −4 would take area off).
//   A1 = 5185.27 (above); A2 = 200 · 6 = 1200; CSA = 6385.27
//   cy = ((152 + 6) · 5185.27 + 1200 · 3) / 6385.27 = 128.870
//   Ixx = (158 − 128.870)² · 5185.27 + 85 999 972 + 6² · 1200 / 12
//         + (128.870 − 3)² · 1200 = 109 415 475
//   plastic axis in the web, 10.2 + (3192.63 − 1683 − 44.65) / 6.1 = 250.361
//   down from the top; Sxx = 412 774 + 10 623 + 175 915 (above)
//                         + 5 755 + 1 838 + 81 692 + 67 967 (below) = 756 564
TEST_F(HaunchTest, AHaunchShallowerThanItsFlangeAddsAStripOfTheFlangeOnly) {
  auto* h = Make<VeskCompHaunchOneClass>();
  h->setHaunchType(ht_Three);
  h->setUserLength(1000);
  h->setStartDepth(200);
  h->setEndDepth(0);
  SpanMaterialDataClass s(nullptr);
  FillISection(s, UB, 304, 165, 10.2, 6.1);
  h->UpdateSpanDataProperties(lat_XAxis, s, 970);
  EXPECT_NEAR(s.basicData.CSA, 6385.27, 0.01);
  EXPECT_NEAR(s.spanData.cy, 128.870, 0.001);
  EXPECT_NEAR(s.Ixx(), 109415475, 1);
  EXPECT_NEAR(s.spanData.Sxx, 756564, 1);
  EXPECT_TRUE(std::isfinite(s.spanData.Jxy));
  EXPECT_TRUE(std::isfinite(s.spanData.Iw));
}

// A haunch cut from the span's own section takes the size's root radius:
// 310UB40.4 with r = 11.4 (not tf = 10.2):
//   A1 = 0.8584 · 11.4² + 283.6 · 6.1 + 2 · 165 · 10.2
//      = 111.56 + 1729.96 + 3366 = 5207.52 (the catalogue gives 5210;
//      r = 10.2 gives 5185.27)
//   a 200 deep tee of the same plates: A2 = 165 · 10.2 + 189.8 · 6.1
//      + 0.4292 · 11.4² = 1683 + 1157.78 + 55.78 = 2896.56; CSA = 8104.08
TEST_F(HaunchTest, AHaunchCutFromTheSpanSectionTakesItsOwnRootRadius) {
  auto* h = Make<VeskCompHaunchOneClass>();
  h->setUserLength(1000);
  h->setStartDepth(200);
  h->setEndDepth(200);
  SpanMaterialDataClass s(nullptr);
  FillISection(s, UB, 304, 165, 10.2, 6.1);
  s.spanData.RootRadius = 11.4;
  h->UpdateSpanDataProperties(lat_XAxis, s, 500);
  EXPECT_NEAR(s.basicData.CSA, 8104.08, 0.01);
}

}  // namespace haunch_test
