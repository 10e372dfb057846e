// The concrete material editor on X (Xvfb): an outline section drawn
// through "Outline" in the material outline editor's own window, calculated,
// and shown in the 2D and the 3D preview.
#include <QTest>

#include "ConcreteEditorTestSupport.h"
#include "EventWaits.h"
#include "VeskMaterialOutlineEditor.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskOutlineView.h"
#include "VeskTextUtils.h"

namespace {

// Takes one concrete material from creation to its drawn section in real windows, and skips where
// the display, the window or the OpenGL context is lacking. The drawing options are set first;
// then the material is added, outlined, calculated and completed by typing, and the preview is
// switched from 2D to 3D. Each step needs the one before. The previews are judged by counting
// pixels that are not white, which is why the background is set to white.
constexpr TColor kConcreteWhite = 0xFFFFFF;

class ConcreteEditorOnXTest : public ConcreteMaterialEditorTest {
 protected:
  // The skip comes before the base set-up, so nothing is built without a display.
  void SetUp() override {
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the 3D view";
    ConcreteMaterialEditorTest::SetUp();
  }
  // The mask drops the alpha byte, so white counts as blank whatever its opacity: 0xFFFFFFFF adds
  // 0, 0xFF000000 adds 1.
  static int Inked(const QImage& picture) {
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) inked += (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    return inked;
  }
};

TEST_F(ConcreteEditorOnXTest, AnOutlineDrawnThroughOutlineIsCalculatedAndPreviewedIn2DAnd3D) {
  settings.systemData.Draw2D = true;
  settings.systemData.BackgroundColour = kConcreteWhite;
  settings.systemData.ShowBackground = true;
  settings.systemData.DrawSolid = true;
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, true);
  d->resize(900, 640);
  d->show();
  if (!WaitExposed(d.get())) GTEST_SKIP() << "no window";
  AddMaterial(*d, QStringLiteral("Hollow"), ct_UDO, QStringLiteral("PC1"));
  ASSERT_TRUE(d->materialSize);
  // Typed before the calculation, as the mass expected below comes from this density.
  Type(*d, VeskConcreteField::Density, QStringLiteral("2400"));
  Type(*d, VeskConcreteField::Ymod, QStringLiteral("30000"));
  ASSERT_TRUE(d->btnOutline->isEnabled());
  // The handler writes straight into the outline object, so the grids must be refreshed before
  // they show it.
  WhenDialogAppears<TFormVeskMaterialOutlineEditor>([](TFormVeskMaterialOutlineEditor* e) {
    HollowOutline(*e->materialOutline());
    e->RefreshGrids();
    SaveReviewShot(e, "concrete_outline_editor");
    e->btnOK->click();
  });
  d->btnOutline->click();
  ASSERT_TRUE(d->materialSize);
  d->btnCalculate->click();
  // A = 180,000 - 10,000 = 170,000 mm2; mass = 2400 x 170,000 / 10^6 = 408 kg/m;
  // Ixx = 300 x 600^3 / 12 - 100 x 100^3 / 12 = 5,391.67 x 10^6 mm4.
  EXPECT_NEAR(d->materialSize->csa(), 170000, 1e-3);
  EXPECT_EQ(FormatFloatDecimals(2, 2, d->materialSize->mass(), 0), QStringLiteral("408.00"));
  // Shown in units of 10^6 mm4: 5,400 for the full rectangle less 8.33 for the hole.
  EXPECT_EQ(FormatFloatDecimals(2, 2, d->materialSize->Ixx(), 0), QStringLiteral("5391.67"));
  // The preview shows a size that passes the library's check: the outline
  // gives no torsion, warping or extreme-fibre moduli, so they are typed.
  for (VeskConcreteField f : {VeskConcreteField::Jxy, VeskConcreteField::Iw, VeskConcreteField::Zmax,
                              VeskConcreteField::Zmin})
    Type(*d, f, QStringLiteral("1000"));
  // Lets pending layout and paint events run before the preview is looked at.
  QCoreApplication::processEvents();
  EXPECT_TRUE(d->pbCrossSection->isVisible());
  // The menu names the mode it would switch to, not the current one.
  EXPECT_EQ(d->MenuItemDraw2D3D->text(), QStringLiteral("Draw 3D"));
  EXPECT_GT(Inked(d->pbCrossSection->grab().toImage()), 500) << "the section draws in 2D";
  SaveReviewShot(d.get(), "concrete_material_editor_2d");
  d->ToggleDraw2D();
  QCoreApplication::processEvents();
  EXPECT_FALSE(settings.systemData.Draw2D);
  ASSERT_TRUE(d->OpenGL3DView);
  EXPECT_FALSE(d->pbCrossSection->isVisible());
  EXPECT_EQ(d->MenuItemDraw2D3D->text(), QStringLiteral("Draw 2D"));
  // Asked only here, so that the 2D half is still tested on a machine without such a context.
  if (!d->OpenGL3DView->oglMain()->HasUsableContext()) GTEST_SKIP() << "no OpenGL 2.1 context";
  d->OpenGL3DView->Refresh3DView(true);
  EXPECT_GT(Inked(d->OpenGL3DView->oglMain()->grabFramebuffer()), 500) << "the section draws in 3D";
  SaveReviewShot(d.get(), "concrete_material_editor_3d");
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

}  // namespace
