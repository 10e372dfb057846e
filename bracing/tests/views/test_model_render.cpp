// A framed plan rendered with Mesa (needs an X display: the test command
// runs CTest under xvfb-run): the model's 3D build draws without an OpenGL
// error and puts its walls in the picture. Set ZURI_PICTURE_DIR to keep the
// picture as a PNG file.
#include <gtest/gtest.h>

#include <QImage>
#include <QOpenGLFunctions_2_1>

#include "../../graphics/tests/OffscreenGLTarget.h"
#include "BracingPlanEditFixture.h"
#include "BracingPlanFixture.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallOpening.h"
#include "VeskBracingWallStudRules.h"
#include "VeskOpenGL.h"
#include "VeskSystemData.h"

using namespace bracing_test;

namespace model_render_test {

// A 6000 x 4000 single-storey plan with a panel, a window and a joist,
// framed from its rules.
void BuildFramedPlan(VeskBracingModelClass& model) {
  model.CreateAndAddFloorData()->setName(QStringLiteral("Ground"));
  VeskBracingWallDataClass* south = model.CreateAndAddWallData(DrawnLine({0, 0, 0}, {6000, 0, 0}), nullptr);
  model.CreateAndAddWallData(DrawnLine({6000, 0, 0}, {6000, 0, -4000}), nullptr);
  model.CreateAndAddWallData(DrawnLine({6000, 0, -4000}, {0, 0, -4000}), nullptr);
  model.CreateAndAddWallData(DrawnLine({0, 0, -4000}, {0, 0, 0}), nullptr);
  VeskBracingWallBracingClass* panel = south->CreateAndAddWallBracing();
  panel->setLength(1200);
  panel->setPositionX(300);
  VeskBracingWallOpeningClass* window = south->CreateAndAddWallOpening();
  window->setLength(900);
  window->setPositionX(3000);
  window->setPositionY(900);
  window->setHeight(1200);
  model.CreateAndAddDraftSpan(DrawnLine({0, 2400, -2000}, {6000, 2400, -2000}));
  model.UpdateDrawingPlaneList();
  model.RenumberComponents();
  model.FixUp();
  for (int i = 1; i <= model.numberOfWallData(); ++i)
    for (WallPlaneTypeSet face : {wpt_FrontOut, wpt_BackOut})
      if (VeskBracingWallStudRulesClass* rules = model.GetWallData(i)->FindStudRules(face)) {
        rules->setApply(true);
        rules->setApplyGeneral(true);
      }
  model.FixUp();
}

}  // namespace model_render_test

using namespace model_render_test;

TEST(ModelRender, AFramedPlanRendersWithoutAnOpenGLError) {
  EnsureGui();
  PlanFixture p;
  BuildFramedPlan(p.model);
  ASSERT_EQ(p.model.numberOfWallData(), 4);
  ASSERT_GT(p.model.numberOfDraftSpans(), 1);  // the joist and the walls' studs
  offscreen_gl::OffscreenGLTarget target;
  constexpr int kSize = 400;
  if (const QString why = target.Open(kSize); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  TVeskOpenGL view;
  view.Resize(kSize, kSize);
  view.setBackgroundColour(0xFFFFFF);
  view.Camera().Projection = pOrthographic;
  view.setOrthogonalSize(12);
  view.Camera().MinViewDistance = 0.01;
  view.Camera().MaxViewDistance = 200;
  view.Camera().Eye.SetPoint3D(TPoint3D{-6, 8, 10});
  view.Camera().ViewPoint.SetPoint3D(TPoint3D{3, 1.2f, -2});
  VeskSystemDataClass settings(nullptr);
  view.OnMakeModel = [&](int, int&, int&) { p.model.BuildOpenGL(view, &settings); };
  p.model.ResetOpenGL();
  QOpenGLFunctions_2_1* gl = TVeskOpenGL::CurrentFunctions();
  ASSERT_NE(gl, nullptr);
  while (gl->glGetError() != GL_NO_ERROR) {
  }
  view.Paint();
  EXPECT_EQ(gl->glGetError(), GLenum(GL_NO_ERROR));
  QImage picture;
  ASSERT_TRUE(view.DumpToBitmap(picture));
  if (const QString dir = qEnvironmentVariable("ZURI_PICTURE_DIR"); !dir.isEmpty())
    picture.save(dir + QStringLiteral("/bracing_plan_3d.png"));
  int drawn = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) drawn += (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_GT(drawn, picture.width() * picture.height() / 50) << "the walls fill part of the picture";
}
