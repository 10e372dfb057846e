// Copy and paste driven in the bracing window: the wall menu's copy entry
// with the wall's number, a paste with offset through its dialog as one
// Undo giving the plan's file back, and a copied wall taken away by an
// Undo leaving every paste entry disabled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "BracingEditRecording.h"
#include "BracingWindowTestSupport.h"
#include "VeskBracingPasteObjectEditor.h"
#include "VeskBracingWallData.h"
#include "VeskCalcEdit.h"
#include "VeskXMLWriter.h"
#include "WidgetTestApp.h"

namespace {

using bracing_window_test::BracingWindowTest;

class PlanCopyPasteWindowTest : public BracingWindowTest {
 protected:
  TFrameVeskCommonDraftInputEditor& Shown() {
    TFrameVeskCommonDraftInputEditor& e = Editor();
    QApplication::setActiveWindow(&Window());
    QCoreApplication::processEvents();
    return e;
  }
  // The menu about to show, its entries updated, and the action of the name.
  QAction* Entry(TFrameVeskCommonDraftInputEditor& e, const char* menu, const char* name) {
    auto* m = e.findChild<QMenu*>(QLatin1String(menu));
    EXPECT_TRUE(m) << menu;
    if (!m) return nullptr;
    emit m->aboutToShow();
    auto* a = e.findChild<QAction*>(QLatin1String(name));
    EXPECT_TRUE(a) << name;
    return a;
  }
  void PickWall(TFrameVeskCommonDraftInputEditor& e, int n) {
    plan->SetSelectedState(false);
    plan->setCurrentWallData(plan->GetWallData(n));
    plan->GetWallData(n)->setSelected(true);
    e.state().setSelectedItem(pik_Wall, n);
  }
  QString Xml() {
    VeskXMLWriter writer;
    writer.StartDocument();
    plan->SaveToXML(writer);
    writer.EndDocument();
    return writer.text();
  }
};

TEST_F(PlanCopyPasteWindowTest, ACopiedWallPastesWithOffsetAsOneUndoAndGoesWithTheUndoOfItsDrawing) {
  AddFloorAndWalls();
  TFrameVeskCommonDraftInputEditor& e = Shown();
  PickWall(e, 1);
  QAction* copy = Entry(e, "ppmWall", "ActionCopyWallProperties");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->text(), QStringLiteral("Copy wall 1 properties"));
  ASSERT_TRUE(copy->isEnabled());
  copy->trigger();
  EXPECT_EQ(plan->copyWallData(), plan->GetWallData(1));
  QAction* paste = Entry(e, "ppmDraw", "ActionPasteWallWithOffset");
  ASSERT_TRUE(paste);
  ASSERT_TRUE(paste->isEnabled());
  EXPECT_EQ(e.findChild<QAction*>(QStringLiteral("ActionPasteWall"))->text(), QStringLiteral("Paste wall 1"));

  // The dialog: a step of 1200+300 along X, two copies: at 1500 and 3000.
  const QString before = Xml();
  bool shown = false;
  WhenDialogAppears<TFormVeskBracingPasteObjectEditor>([&shown](TFormVeskBracingPasteObjectEditor* d) {
    shown = true;
    d->ebOffsetX->setText(QStringLiteral("1200+300"));
    emit d->ebOffsetX->editingFinished();
    d->sebNumberOf->setText(QStringLiteral("2"));
    emit d->sebNumberOf->editingFinished();
    SaveReviewShot(d, "bracing_paste_object_in_window");
    d->btnOK->click();
  });
  paste->trigger();
  EXPECT_TRUE(shown);
  ASSERT_EQ(plan->numberOfWallData(), 4);
  EXPECT_NEAR(plan->GetWallData(3)->GetNode(1)->point().X, 1500, 1e-3);
  EXPECT_NEAR(plan->GetWallData(4)->GetNode(1)->point().X, 3000, 1e-3);
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  Window().ActionUnDo->trigger();
  EXPECT_EQ(Xml(), before);
  // The Undo rebuilt every wall; the copy is the same wall by its name.
  ASSERT_NE(plan->copyWallData(), nullptr);
  EXPECT_EQ(plan->copyWallData()->name(), QStringLiteral("South"));

  // Draw a wall, copy it, undo the drawing: every paste of a wall is off.
  ASSERT_TRUE(e.RecordEdit(uret_BracingModel, [](VeskBracingModelClass& m) {
    return m.CreateAndAddWallData(bracing_test::DrawnLine({0, 0, -8000}, {6000, 0, -8000}), nullptr) != nullptr;
  }));
  e.RefreshControls();
  PickWall(e, 3);
  Entry(e, "ppmWall", "ActionCopyWallProperties")->trigger();
  ASSERT_EQ(plan->copyWallData(), plan->GetWallData(3));
  Window().ActionUnDo->trigger();
  EXPECT_EQ(plan->copyWallData(), nullptr);
  for (const char* name : {"ActionPasteWallFromUserPoint", "ActionPasteWallWithOffset", "ActionPasteWallToCurrentFloor"})
    EXPECT_FALSE(Entry(e, "ppmDraw", name)->isEnabled()) << name;
  EXPECT_FALSE(e.findChild<QAction*>(QStringLiteral("ActionPasteWall"))->isEnabled());
  PickWall(e, 2);
  EXPECT_FALSE(Entry(e, "ppmWall", "ActionPasteWallProperties")->isEnabled());
}

}  // namespace
