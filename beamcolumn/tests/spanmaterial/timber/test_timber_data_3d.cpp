// The 3D view of a timber choice: the drawing elements it owns for a
// ZorIred web, a panel's glue gaps and a webbed beam's blocking, which exist
// only while the material has that type, and where they are drawn, for one
// member and for members side by side.
#include <QImage>
#include <QMatrix4x4>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "../../graphics/tests/OffscreenGLTarget.h"
#include "WorldExtentGL.h"
#include "BeamColumnTestSupport.h"
#include "CompSpanTestSupport.h"
#include "Dimension.h"
#include "MemberSpanTimberData.h"
#include "TimberCrossLamCode.h"
#include "TimberCrossLamGlueGap.h"
#include "TimberGrade.h"
#include "TimberWebbedBeamCode.h"
#include "TimberZorIredCode.h"
#include "TimberZoriredWeb.h"
#include "VeskCompMaterialData.h"
#include "VeskFace.h"
#include "VeskOpenGL.h"
#include "VeskOpenGLInterface.h"

using namespace beamcolumn_test;

namespace timber_data_3d {

// The centres across (z) of the pieces drawn by a list, in mm, sorted.
std::vector<double> CentresAcross(const std::vector<WorldExtentGL::Drawn>& drawn) {
  std::vector<double> z;
  for (const auto& d : drawn) z.push_back(std::round(d.mid(2) * 1e4) / 10);
  std::sort(z.begin(), z.end());
  z.erase(std::unique(z.begin(), z.end()), z.end());
  return z;
}

// A small timber library: a ZorIred 300 deep with holes, a 3 x 5 mm plywood
// panel 1200 wide of lamellas 100 wide, webbed beams 300 deep of LVL 90 x 45
// flanges, 45 x 35 blocking and the plywood as webs, and sawn timber.
class TimberData3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    VeskHeadlessMessages().clear();
    sawn = job.AddTimber(QStringLiteral("Sawn"), SST);
    lamella = job.AddTimber(QStringLiteral("Lamella"), SST);
    lamella->dimensionsCollection()->CreateAndAddDepth()->setSize(5);
    lamella->dimensionsCollection()->CreateAndAddWidth()->setSize(100);
    TimberMaterialClass* flange = job.AddTimber(QStringLiteral("Flange LVL"), LVL);
    flange->dimensionsCollection()->CreateAndAddDepth()->setSize(45);
    flange->dimensionsCollection()->CreateAndAddWidth()->setSize(90);
    flange->dimensionsCollection()->CreateAndAddWidth()->setSize(35);
    for (TimberMaterialClass* m : {sawn, lamella, flange}) {
      TimberGradeClass* g = m->GetGradeByName(QStringLiteral("F17"));
      g->setE(10000);
      g->setG(500);
      g->setDensity(600);
    }

    zoriredMaterial = job.AddTimber(QStringLiteral("ZorIred"), MTB);
    zorired = zoriredMaterial->CreateAndAddZorIredCode();
    zorired->setName(QStringLiteral("ZR300"));
    zorired->setBaseLength(6000);
    zorired->setDepth(300);
    zorired->setWeight(3);
    zorired->setFlangeWidth(90);
    zorired->setFlangeDepthTop(35);
    zorired->setFlangeDepthBottom(35);
    zorired->setWebThick(1.2);
    GiveUnitProperties(*zorired);
    zorired->setHoleEndOffset(300);
    zorired->setHoleDepth(150);
    zorired->setHoleSpacing(600);

    plywoodMaterial = job.AddTimber(QStringLiteral("Plywood"), MCL);
    panel = plywoodMaterial->CreateAndAddCrossLamCode();
    panel->setName(QStringLiteral("P15"));
    panel->setWidth(1200);
    for (int i = 0; i < 3; ++i) {
      TimberCrossLamCodeLayerClass* layer = panel->CreateAndAddLayer();
      layer->setName(panel->GetNextLayerName(QStringLiteral("Layer")));
      layer->timberData.MaterialName.Assign(QStringLiteral("Lamella"));
      layer->timberData.GradeName.Assign(QStringLiteral("F17"));
      layer->timberData.DepthName.Assign(QStringLiteral("5"));
      layer->timberData.WidthName.Assign(QStringLiteral("100"));
      layer->setLaminateLongways(i != 1);
      layer->FixUp();
    }
    panel->RecalculateWith(clpnmt_SAM);

    webbedMaterial = job.AddTimber(QStringLiteral("Webbed"), PWB);
    bothSides = WebbedBeam(QStringLiteral("WB300"), wbwt_BothSides);
    centreWeb = WebbedBeam(QStringLiteral("WB300C"), wbwt_Center);
  }

  TimberWebbedBeamCodeClass* WebbedBeam(const QString& name, WebbedBeamWebTypeSet type) {
    TimberWebbedBeamCodeClass* code = AddWebbedBeam300(*webbedMaterial, name, type);
    code->web()->timberData.MaterialName.Assign(QStringLiteral("Plywood"));
    code->web()->timberData.CodeName.Assign(QStringLiteral("P15"));
    code->FixUp();
    return code;
  }

  // Chooses the material and code (none for sawn timber, which takes 90 x 45
  // F17) and builds the faces.
  static void Choose(TimberDataClass& choice, TimberMaterialClass* m, ManufacturedCodeClass* code) {
    choice.setMaterial(m);
    if (code)
      choice.setMaterialCode(code);
    else {
      choice.setMaterialGradeName(QStringLiteral("F17"));
      choice.setMaterialDepthName(QStringLiteral("90"));
      choice.setMaterialWidthName(QStringLiteral("45"));
    }
    choice.RecalculateDrawingData();
  }

  // Which elements the choice holds: "web", "glue gap", "blocking".
  static QStringList Elements(const TimberDataClass& choice) {
    QStringList held;
    if (choice.zoriredWeb()) held << QStringLiteral("web");
    if (choice.crossLamGlueGap()) held << QStringLiteral("glue gap");
    if (choice.webbedBeamBlocking()) held << QStringLiteral("blocking");
    return held;
  }

  TestCompJobClass job;
  TimberMaterialClass* sawn = nullptr;
  TimberMaterialClass* lamella = nullptr;
  TimberMaterialClass* zoriredMaterial = nullptr;
  TimberMaterialClass* plywoodMaterial = nullptr;
  TimberMaterialClass* webbedMaterial = nullptr;
  TimberZorIredCodeClass* zorired = nullptr;
  TimberCrossLamCodeClass* panel = nullptr;
  TimberWebbedBeamCodeClass* bothSides = nullptr;
  TimberWebbedBeamCodeClass* centreWeb = nullptr;
};

TEST_F(TimberData3DTest, TheFixtureCodesAreValid) {
  for (ManufacturedCodeClass* code :
       std::initializer_list<ManufacturedCodeClass*>{zorired, panel, bothSides, centreWeb})
    EXPECT_EQ(code->CheckPositiveValues(), QString()) << code->name().toStdString();
}

// One choice changes type step by step; each step keeps only the element
// of the new type (the others are freed, which ASan checks), and a choice
// that fails its checks keeps none.
TEST_F(TimberData3DTest, ElementsExistOnlyWhileTheMaterialHasTheirType) {
  TimberDataClass choice(&job);
  struct Step {
    const char* what;
    std::function<void()> change;
    QStringList held;
    bool built;
  };
  const Step steps[] = {
      {"ZorIred", [&] { Choose(choice, zoriredMaterial, zorired); }, {"web"}, true},
      {"panel", [&] { Choose(choice, plywoodMaterial, panel); }, {"glue gap"}, true},
      {"webbed beam", [&] { Choose(choice, webbedMaterial, bothSides); }, {"blocking"}, true},
      {"back to the ZorIred", [&] { Choose(choice, zoriredMaterial, zorired); }, {"web"}, true},
      {"sawn timber", [&] { Choose(choice, sawn, nullptr); }, {}, true},
      {"webbed beam again", [&] { Choose(choice, webbedMaterial, bothSides); }, {"blocking"}, true},
      {"its code fails its checks",
       [&] {
         bothSides->setDepth(80);  // shallower than its flanges
         choice.SetToRedraw();
         choice.RecalculateDrawingData();
       },
       {},
       false},
      {"no material", [&] { Choose(choice, nullptr, nullptr); }, {}, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    EXPECT_EQ(Elements(choice), s.held);
    choice.SetToRedraw();
    EXPECT_EQ(choice.UpdateDrawingPoints(), s.built);
    EXPECT_EQ(Elements(choice), s.held);
    if (!s.built) EXPECT_EQ(choice.numberOfFaces(), 0);
  }
}

// Lengths, depths and widths of the elements, from the faces the choice
// built (view extent: twice the larger side of the faces, rotation 0).
TEST_F(TimberData3DTest, ElementsAreSizedFromTheCodeAndTheViewExtent) {
  TimberDataClass choice(&job);

  // ZorIred: faces 90 wide and 300 deep, extent 2 x 300 = 600. The web runs
  // that far along the member, its holes along it, and is 1.2 thick.
  Choose(choice, zoriredMaterial, zorired);
  ASSERT_TRUE(choice.zoriredWeb());
  EXPECT_DOUBLE_EQ(choice.GetViewExtent(), 600);
  const TimberZoriredWebClass& web = *choice.zoriredWeb();
  EXPECT_TRUE(web.UnitDraw);
  EXPECT_EQ(web.materialCode, zorired);
  EXPECT_DOUBLE_EQ(web.depth(), 300);
  EXPECT_DOUBLE_EQ(web.width(), 600);
  EXPECT_DOUBLE_EQ(web.length(), 1.2);

  // Panel: 15 deep (its three layers). Drawn as a group it is UserWidth
  // wide, 600 here, and the panel's faces follow while the choice copies
  // them; drawn single it is the panel's own 1200. Extents 2 x 600 and
  // 2 x 1200.
  choice.setUserWidth(600);
  Choose(choice, plywoodMaterial, panel);
  for (const bool single : {false, true}) {
    SCOPED_TRACE(single ? "single" : "group");
    choice.setDrawSingle(single);
    choice.SetToRedraw();
    choice.RecalculateDrawingData();
    const double width = single ? 1200 : 600;
    const TVeskRectF faces = choice.boundingRect();
    EXPECT_DOUBLE_EQ(double(faces.Right) - faces.Left, width);
    ASSERT_TRUE(choice.crossLamGlueGap());
    const TimberCrossLamGlueGapClass& gap = *choice.crossLamGlueGap();
    EXPECT_EQ(gap.panel(), panel);
    EXPECT_DOUBLE_EQ(gap.depth(), 15);
    EXPECT_DOUBLE_EQ(gap.width(), width);
    EXPECT_DOUBLE_EQ(gap.length(), 2 * width);
    // The library's panel is left as it was.
    EXPECT_EQ(panel->drawWidth(), 0);
    EXPECT_FALSE(panel->drawSinglePanel());
    panel->RecalculateDrawingData();
    const TVeskRectF own = panel->boundingRect();
    EXPECT_DOUBLE_EQ(double(own.Right) - own.Left, 1200);
  }

  // Webbed beam: the blocking spans the clear height 300 - 45 - 45 = 210.
  Choose(choice, webbedMaterial, bothSides);
  ASSERT_TRUE(choice.webbedBeamBlocking());
  TimberWebbedBeamBlockingElementClass& blocking = *choice.webbedBeamBlocking();
  EXPECT_TRUE(blocking.unitDraw);
  EXPECT_EQ(blocking.materialCode(), bothSides);
  blocking.RecalculateDrawingData();
  EXPECT_DOUBLE_EQ(blocking.length(), 210);
}

// Redrawing reaches the elements; a new view resets their display lists and
// the code's.
TEST_F(TimberData3DTest, RedrawAndResetReachTheElementsAndTheCode) {
  TimberDataClass choice(&job);
  choice.setDrawSingle(true);
  Choose(choice, zoriredMaterial, zorired);
  WorldExtentGL gl;
  choice.BuildOpenGL(gl, TVeskDrawSettings{});
  TimberZoriredWebClass* web = choice.zoriredWeb();
  ASSERT_TRUE(web && web->centreElement());
  EXPECT_FALSE(web->centreElement()->updateGLDisplayList());
  zorired->setUpdateGLDisplayList(false);

  choice.SetToRedraw();
  EXPECT_TRUE(web->updateDrawingPoints());
  EXPECT_TRUE(web->centreElement()->updateDrawingPoints());
  EXPECT_TRUE(zorired->updateDrawingPoints());

  choice.BuildOpenGL(gl, TVeskDrawSettings{});
  ASSERT_EQ(choice.zoriredWeb(), web) << "the element is kept, not made again";
  zorired->setUpdateGLDisplayList(false);
  choice.ResetOpenGL();
  EXPECT_TRUE(zorired->updateGLDisplayList());
  EXPECT_TRUE(web->updateGLDisplayList());
}

// One member drawn single, rotation 0 (the section's prism runs along x
// from 0 to the view extent, its centre on the axis, y up, the width on z).
TEST_F(TimberData3DTest, DrawnSingleTheElementsLieInThePrism) {
  TimberDataClass choice(&job);
  choice.setDrawSingle(true);

  // ZorIred: the web centred in the flanges: x 0..0.6 m like the prism,
  // y -0.15..0.15 (300 deep), z within half the 1.2 mm thickness.
  Choose(choice, zoriredMaterial, zorired);
  {
    WorldExtentGL gl;
    choice.BuildOpenGL(gl, TVeskDrawSettings{});
    const auto prism = gl.Of(choice.displayListName());
    ASSERT_EQ(prism.size(), 1u);
    ExpectSpan(prism[0], 0, 0, 0.6);
    const auto web = gl.Of(choice.zoriredWeb()->centreElement()->displayListName());
    ASSERT_EQ(web.size(), 1u);
    ExpectSpan(web[0], 0, 0, 0.6);
    ExpectSpan(web[0], 1, -0.15, 0.15);
    ExpectSpan(web[0], 2, -0.0006, 0.0006);
  }

  // Webbed beams, extent 2 x 300 = 600: blocking 45 along the member at
  // each end (x 0..0.045 and 0.555..0.6), standing on the 45 mm bottom
  // flange (y -0.105..0.105), 35 wide. Between two webs one blocking on the
  // axis; beside a centre web of 15 two, at +-(15 + 35)/2 = +-25 mm.
  struct Case {
    const char* what;
    TimberWebbedBeamCodeClass* code;
    std::vector<double> across;  // mm
  };
  for (const Case& c : {Case{"webs both sides", bothSides, {0}}, Case{"centre web", centreWeb, {-25, 25}}}) {
    SCOPED_TRACE(c.what);
    Choose(choice, webbedMaterial, c.code);
    WorldExtentGL gl;
    choice.BuildOpenGL(gl, TVeskDrawSettings{});
    ASSERT_DOUBLE_EQ(choice.GetViewExtent(), 600);
    const auto blocks = gl.Of(choice.webbedBeamBlocking()->displayListName());
    ASSERT_EQ(blocks.size(), 2 * c.across.size());
    for (const auto& b : blocks) {
      const bool first = b.mid(0) < 0.3;
      ExpectSpan(b, 0, first ? 0 : 0.555, first ? 0.045 : 0.6);
      ExpectSpan(b, 1, -0.105, 0.105);
      EXPECT_NEAR(b.hi[2] - b.lo[2], 0.035, kWorldTolerance);
    }
    EXPECT_EQ(CentresAcross(blocks), c.across);
  }

  // Panel drawn single, 1200 wide, extent 2400: the cross layer's glue gap
  // (1 mm: Round(0.04 x 15)) at every lamella joint f = 100, 200, ... while
  // 2400 - 1 >= f: 23 of them, the first at x 0.1..0.101.
  Choose(choice, plywoodMaterial, panel);
  {
    WorldExtentGL gl;
    choice.BuildOpenGL(gl, TVeskDrawSettings{});
    ASSERT_TRUE(choice.crossLamGlueGap());
    ASSERT_EQ(choice.crossLamGlueGap()->layerGlueGaps().count(), 1);
    const auto* layerGap = choice.crossLamGlueGap()->layerGlueGaps().GetItem(1);
    ASSERT_TRUE(layerGap->glueGap());
    const auto gaps = gl.Of(layerGap->glueGap()->displayListName());
    ASSERT_EQ(gaps.size(), 23u);
    ExpectSpan(gaps[0], 0, 0.1, 0.101);
    EXPECT_NEAR(gaps[0].hi[2] - gaps[0].lo[2], 1.2, kWorldTolerance);
  }

  // Without DrawSingle a choice draws its prism only.
  choice.setDrawSingle(false);
  Choose(choice, zoriredMaterial, zorired);
  WorldExtentGL gl;
  choice.BuildOpenGL(gl, TVeskDrawSettings{});
  ASSERT_FALSE(gl.drawn.empty());
  for (const auto& d : gl.drawn) EXPECT_EQ(d.list, choice.displayListName());
}

// The member's rotation turns the elements with the prism: at 90 degrees
// the ZorIred web's depth lies across (z) and its thickness upright (y).
TEST_F(TimberData3DTest, TheElementsTurnWithTheMember) {
  CompMemberStandInClass member(&job);
  member.rotation = 90;
  MemberSpanCommonTimberDataClass span(&member);
  span.setDrawSingle(true);
  Choose(span, zoriredMaterial, zorired);
  WorldExtentGL gl;
  span.BuildOpenGL(gl, TVeskDrawSettings{});
  const auto web = gl.Of(span.zoriredWeb()->centreElement()->displayListName());
  ASSERT_EQ(web.size(), 1u);
  ExpectSpan(web[0], 0, 0, 0.6);
  ExpectSpan(web[0], 1, -0.0006, 0.0006);
  ExpectSpan(web[0], 2, -0.15, 0.15);

  // The blocking of a webbed beam stands across the member then (webbed
  // beams of a member are joined).
  span.setLamination(job.AddLamination(lt_Nailed, 1.1));
  Choose(span, webbedMaterial, bothSides);
  ASSERT_TRUE(span.webbedBeamBlocking());
  WorldExtentGL turned;
  span.BuildOpenGL(turned, TVeskDrawSettings{});
  const auto blocks = turned.Of(span.webbedBeamBlocking()->displayListName());
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_NEAR(blocks[0].hi[2] - blocks[0].lo[2], 0.210, kWorldTolerance);
  EXPECT_NEAR(blocks[0].hi[1] - blocks[0].lo[1], 0.035, kWorldTolerance);
}

// Three members of a span side by side (DrawSingle off): the elements once
// (web) or twice (blocking) per member, at a pitch of member width plus the
// gap: none for nailed members, the holder's spacing of 10 for glued ones
// and for a ZorIred, which cannot laminate. Stacked members draw none.
TEST_F(TimberData3DTest, MembersSideBySideAtThePitchOfTheirJoint) {
  VeskTimberLaminationClass* nailed = job.AddLamination(lt_Nailed, 1.1);
  VeskTimberLaminationClass* glued = job.AddLamination(lt_Glued, 1.2);
  struct Case {
    const char* what;
    bool webbed;
    VeskTimberLaminationClass* lamination;
    bool horizontally;
    std::vector<double> across;  // mm, centres of the members
  };
  // Webbed beam 90 + 2 x 15 = 120 wide, ZorIred 90.
  const Case cases[] = {
      {"nailed webbed beams touch", true, nailed, true, {-120, 0, 120}},
      {"glued webbed beams keep the spacing", true, glued, true, {-130, 0, 130}},
      {"stacked webbed beams", true, nailed, false, {}},
      {"nailed ZorIreds keep the spacing", false, nailed, true, {-100, 0, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto holder = VeskCompMaterialDataClass::CreateMaterialData(&job);
    holder->setSpanMaterialType(smt_Timber);
    MemberSpanTimberDataClass& span = *holder->timberData();
    Choose(span, c.webbed ? webbedMaterial : zoriredMaterial,
           c.webbed ? static_cast<ManufacturedCodeClass*>(bothSides) : zorired);
    span.setLamination(c.lamination);
    span.setNumberOf(3);
    span.setSpacing(10);
    span.setLaminateHorizontally(c.horizontally);
    span.SetToRedraw();
    WorldExtentGL gl;
    span.BuildOpenGL(gl, TVeskDrawSettings{});
    ASSERT_EQ(Elements(span), QStringList{QString::fromLatin1(c.webbed ? "blocking" : "web")})
        << "the built-up span keeps the element of its type";
    const std::uint32_t list =
        c.webbed ? span.webbedBeamBlocking()->displayListName() : span.zoriredWeb()->centreElement()->displayListName();
    const auto drawn = gl.Of(list);
    EXPECT_EQ(drawn.size(), c.across.size() * (c.webbed ? 2 : 1));
    EXPECT_EQ(CentresAcross(drawn), c.across);
  }
}

// The built-up span holds the same elements as a single choice, told the
// span's UserWidth for a panel, and frees them when its holder's checks fail.
TEST_F(TimberData3DTest, TheBuiltUpSpanKeepsTheElementsOfItsType) {
  auto holder = VeskCompMaterialDataClass::CreateMaterialData(&job);
  holder->setSpanMaterialType(smt_Timber);
  MemberSpanTimberDataClass& span = *holder->timberData();
  span.setUserWidth(600);
  Choose(span, plywoodMaterial, panel);
  ASSERT_EQ(Elements(span), QStringList{QStringLiteral("glue gap")});
  const TVeskRectF faces = span.boundingRect();
  EXPECT_DOUBLE_EQ(double(faces.Right) - faces.Left, 600) << "the panel is drawn as wide as the span chose";
  EXPECT_DOUBLE_EQ(span.crossLamGlueGap()->width(), 600);
  EXPECT_DOUBLE_EQ(span.crossLamGlueGap()->length(), 1200);

  Choose(span, zoriredMaterial, zorired);
  EXPECT_EQ(Elements(span), QStringList{QStringLiteral("web")});
  zorired->setBaseLength(0);  // the code fails its checks, so the holder's
  span.SetToRedraw();
  EXPECT_FALSE(span.UpdateDrawingPoints());
  EXPECT_TRUE(Elements(span).isEmpty());
}

// Drawing the built-up span builds its primary faces on a scratch choice;
// that never marks the span, its holder or the member modified or to be
// calculated again.
TEST_F(TimberData3DTest, DrawingABuiltUpSpanChangesNothing) {
  CompMemberStandInClass member(&job);
  auto holder = VeskCompMaterialDataClass::CreateMaterialData(&member);
  holder->setSpanMaterialType(smt_Timber);
  MemberSpanTimberDataClass& span = *holder->timberData();
  span.setLamination(job.AddLamination(lt_Nailed, 1.1));
  Choose(span, sawn, nullptr);
  span.CreateAndAddSolidTimberData();
  for (VeskObjectClass* o : std::initializer_list<VeskObjectClass*>{&span, holder.get(), &member}) {
    o->ReSetModified();
    o->setCalculated(true);
  }
  span.SetToRedraw();
  ASSERT_TRUE(span.UpdateDrawingPoints());
  for (VeskObjectClass* o : std::initializer_list<VeskObjectClass*>{&span, holder.get(), &member}) {
    EXPECT_FALSE(o->modified());
    EXPECT_TRUE(o->calculated());
  }
}

// ---------------------------------------------------------------------------
// Rendered with Mesa (needs an X display: the test command runs CTest under
// xvfb-run). Set ZURI_PICTURE_DIR to keep the pictures as PNG files.

class TimberData3DPictureTest : public TimberData3DTest {
 protected:
  static constexpr int kSize = 400;
  static constexpr double kViewSize = 0.8;  // metres across the picture

  void SetUp() override {
    TimberData3DTest::SetUp();
    if (!materials_test::GuiApplication()) GTEST_SKIP() << "no GUI application";
    if (const QString why = target.Open(kSize); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    view.Resize(kSize, kSize);
    view.setBackgroundColour(0xFFFFFF);
    view.Camera().Projection = pOrthographic;
    view.setOrthogonalSize(kViewSize);
    view.Camera().MinViewDistance = 0.01;
    view.Camera().MaxViewDistance = 100;
  }

  void TearDown() override { target.Close(); }

  // The choice seen from the eye towards the point, orthographic.
  QImage Render(VeskSelectableObjectClass& choice, const TPoint3D& eye, const TPoint3D& at, const char* file) {
    view.Camera().Eye.SetPoint3D(eye);
    view.Camera().ViewPoint.SetPoint3D(at);
    TVeskDrawSettings settings;
    settings.DrawSolid = true;
    view.OnMakeModel = [&](int, int&, int&) { choice.BuildOpenGL(view, settings); };
    choice.ResetOpenGL();
    view.Paint();
    QImage picture;
    EXPECT_TRUE(view.DumpToBitmap(picture));
    if (const QString dir = qEnvironmentVariable("ZURI_PICTURE_DIR"); !dir.isEmpty())
      picture.save(dir + QLatin1Char('/') + QString::fromLatin1(file));
    return picture;
  }

  // The pixel where a point of the picture plane lies, `right` and `up` in
  // metres from the view point (the view is kViewSize across, 1 px margin).
  static QPoint PixelAt(double right, double up) {
    const double scale = (kSize - 2) / kViewSize;
    return QPoint(int(1 + kSize / 2.0 - 1 + right * scale), int(kSize - 1 - (kSize / 2.0 + up * scale)));
  }
  static bool IsBackground(const QImage& picture, double right, double up) {
    return (picture.pixel(PixelAt(right, up)) & 0xFFFFFF) == 0xFFFFFF;
  }

  offscreen_gl::OffscreenGLTarget target;
  TVeskOpenGL view;
};

// A ZorIred span seen from its side: the web fills the space between the
// flanges except for its one hole, 150 across at mid-length and mid-depth
// (end offset 100: run 600 - 2 x 100 = 400, one hole at 600 / 2 = 300).
TEST_F(TimberData3DPictureTest, AZorIredSpanShowsItsWebWithItsHole) {
  zorired->setHoleEndOffset(100);
  auto holder = VeskCompMaterialDataClass::CreateMaterialData(&job);
  holder->setSpanMaterialType(smt_Timber);
  MemberSpanTimberDataClass& span = *holder->timberData();
  Choose(span, zoriredMaterial, zorired);
  ASSERT_TRUE(span.zoriredWeb());
  const QImage picture = Render(span, TPoint3D{0.3f, 0.0f, 5.0f}, TPoint3D{0.3f, 0.0f, 0.0f}, "zorired_span.png");
  EXPECT_TRUE(IsBackground(picture, 0, 0)) << "through the hole";
  EXPECT_TRUE(IsBackground(picture, 0, 0.06)) << "inside the hole, below its top";
  EXPECT_FALSE(IsBackground(picture, -0.2, 0)) << "the web beside the hole";
  EXPECT_FALSE(IsBackground(picture, 0, 0.1)) << "the web above the hole";
  EXPECT_FALSE(IsBackground(picture, 0, 0.13)) << "the top flange";
  EXPECT_TRUE(IsBackground(picture, 0, 0.17)) << "above the beam";
  EXPECT_TRUE(IsBackground(picture, -0.35, 0)) << "before its start";
}

// Three nailed webbed beams seen from the member's end: only the blocking
// is drawn in 3D, 35 wide and 210 high on each member's axis, 120 apart.
TEST_F(TimberData3DPictureTest, ThreeWebbedBeamsShowTheirBlockingSideBySide) {
  auto holder = VeskCompMaterialDataClass::CreateMaterialData(&job);
  holder->setSpanMaterialType(smt_Timber);
  MemberSpanTimberDataClass& span = *holder->timberData();
  Choose(span, webbedMaterial, bothSides);
  span.setLamination(job.AddLamination(lt_Nailed, 1.1));
  span.setNumberOf(3);
  span.setSpacing(10);
  span.SetToRedraw();
  const QImage picture = Render(span, TPoint3D{-5.0f, 0.0f, 0.0f}, TPoint3D{0.0f, 0.0f, 0.0f}, "webbed_span.png");
  for (const double z : {-0.12, 0.0, 0.12}) {
    SCOPED_TRACE(z);
    EXPECT_FALSE(IsBackground(picture, z, 0)) << "a blocking";
    EXPECT_FALSE(IsBackground(picture, z, 0.1)) << "near its top";
    EXPECT_TRUE(IsBackground(picture, z, 0.12)) << "the top flange is not drawn in 3D";
    EXPECT_TRUE(IsBackground(picture, z + 0.03, 0)) << "beside it";
  }
}

}  // namespace timber_data_3d
