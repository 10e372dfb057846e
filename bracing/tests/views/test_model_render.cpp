// The example plan rendered with Mesa (needs an X display: the test command
// runs CTest under xvfb-run): the model's 3D build draws without an OpenGL
// error and puts its walls in the picture. Set ZURI_PICTURE_DIR to keep the
// picture as a PNG file.
#include <gtest/gtest.h>

#include <QImage>
#include <QOpenGLFunctions_2_1>

#include "../../graphics/tests/OffscreenGLTarget.h"
#include "BracingExamplePlan.h"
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

// The example plan of two floors with an item of every kind, its walls
// framed from their rules.
void BuildFramedPlan(VeskBracingModelClass& model) {
  BuildTwoFloorPlan(model);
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

TEST(ModelRender, TheExamplePlanRendersWithoutAnOpenGLError) {
  EnsureGui();
  PlanFixture p;
  BuildFramedPlan(p.model);
  ASSERT_EQ(p.model.numberOfWallData(), 3);
  ASSERT_GT(p.model.numberOfFloorings(), 0);
  ASSERT_GT(p.model.numberOfPipes(), 0);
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

}  // namespace model_render_test
