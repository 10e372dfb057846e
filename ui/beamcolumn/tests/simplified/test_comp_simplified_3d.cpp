// The simplified screen's 3D cross-section on X (Xvfb): a steel span's
// section renders in the 3D viewer frame.
#include <QTest>

#include "CompWindowTestSupport.h"
#include "EventWaits.h"
#include "MemberSpanSteelData.h"
#include "SpanSteelTestSupport.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSimplifiedInputEditor.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

using namespace comp_window_test;

// White has the same value whichever end of the number red sits at, so the pixel count below can
// compare it with QImage's RGB values directly.
constexpr TColor kWhite = 0xFFFFFF;

class CompSimplified3DTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    // Only the xcb platform without a DISPLAY is turned away here, before the base setup builds
    // anything. Other platforms go on, and the context check in the test decides whether they can
    // draw.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the 3D view";
    CompWindowFixture::SetUp();
  }
  void TearDown() override {
    // The screen holds the job, model and settings it was initialised with, so it goes before the
    // base fixture's teardown runs. After a skipped setup the pointer is still empty and the reset
    // does nothing.
    screen.reset();
    CompWindowFixture::TearDown();
  }
  std::unique_ptr<TFrameVeskCompSimplifiedInputEditor> screen;
  // The span's steel data is given this material as a raw pointer. Kept in the fixture and not in
  // the test body, it still exists when TearDown destroys the screen.
  std::unique_ptr<SteelMaterialClass> steel;
};

TEST_F(CompSimplified3DTest, TheSectionOfASteelSpanRenders) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  // A 310UB40.4 with the published table's values.
  steel = std::make_unique<SteelMaterialClass>(nullptr);
  steel->setName(QStringLiteral("Universal beams"));
  steel->setTypeOfSteel(UB);
  SteelMaterialSizeClass* size = steel->CreateAndAddSize();
  size->setName(QStringLiteral("310UB40.4"));
  beamcolumn_test::FillSpanSteelUB(*size);
  size->GetGrade(1)->setName(QStringLiteral("300"));
  // The section the screen shows: the current span's.
  VeskCompMaterialDataClass* material =
      b1->currentMemberSpan() ? b1->currentMemberSpan()->materialData() : b1->materialData();
  material->setSpanMaterialType(smt_Steel);
  MemberSpanSteelDataClass* data = material->steelData();
  // Size and grade are taken from this same material, so the three choices agree with each other
  // when the section is validated.
  data->setMaterial(steel.get());
  data->setMaterialSize(size);
  data->setMaterialGrade(size->GetGrade(1));
  data->setNumberOf(1);
  Settings()->systemData.Draw2D = false;
  Settings()->systemData.BackgroundColour = kWhite;
  Settings()->systemData.ShowBackground = true;
  Settings()->systemData.DrawSolid = true;

  screen = std::make_unique<TFrameVeskCompSimplifiedInputEditor>();
  screen->InitialiseData(road->job(), road->model(), Settings());
  screen->setModuleModel(model);
  screen->resize(1100, 750);
  screen->ShowFrame();
  screen->show();
  if (!WaitExposed(screen.get())) GTEST_SKIP() << "no window";
  screen->ShowCurrentMember(0);
  QCoreApplication::processEvents();
  ASSERT_FALSE(screen->Panel3D->isHidden());
  ASSERT_TRUE(screen->CrossSectionMaterial());
  ASSERT_TRUE(screen->CrossSectionMaterial()->Validate(nullptr, Settings(), QString(), false))
      << data->ValidationMessage().toStdString() << " " << size->GetValidationMessage().toStdString();
  // The pointers are compared: the viewer must draw the section's own current data, not an equal
  // object.
  EXPECT_EQ(screen->OpenGL3DView->drawingObject(), screen->CrossSectionMaterial()->currentData());
  // Placed after the validation and the viewer's wiring, so those are still tested where OpenGL
  // cannot draw.
  if (!screen->OpenGL3DView->oglMain()->HasUsableContext()) GTEST_SKIP() << "no OpenGL 2.1 context";
  screen->OpenGL3DView->Refresh3DView(true);
  const QImage picture = screen->OpenGL3DView->oglMain()->grabFramebuffer();
  int inked = 0;
  // The mask drops the alpha byte: opaque white 0xFFFFFFFF becomes 0xFFFFFF and is not counted,
  // opaque black 0xFF000000 becomes 0 and is. More than 500 such pixels are needed, so a few stray
  // ones do not pass for a section.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) inked += (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
  EXPECT_GT(inked, 500) << "the section draws over the background";
  picture.save(qEnvironmentVariable("ZURI_SCREENSHOT_DIR", QStringLiteral("/tmp")) + QStringLiteral("/comp_simplified_3d_section.png"));
  SaveReviewShot(screen.get(), "comp_simplified_3d");
}

}  // namespace
