// The wall data editor and the stud rules editor on screen, opened from
// both plan windows on a wall with two panels and a window: what a person
// looks at (shots saved when ZURI_SCREENSHOT_DIR names a folder).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include "DefaultBracingLibrary.h"
#include "VeskBracingInputEditor.h"
#include "VeskBracingNoggingRulesEditor.h"
#include "VeskBracingWallDataEditor.h"
#include "VeskBracingWallStudRules.h"
#include "VeskBracingWallStudRulesEditor.h"
#include "VeskBracingWallVoidGrid.h"
#include "VeskCellGrid.h"
#include "VeskDraftInputEditor.h"
#include "VeskMessages.h"
#include "VeskModuleLauncher.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

using wall_editor_test::WallEditorFixture;
using wall_editor_test::WhenDialogShown;

namespace {

class WallEditorScreensTest : public WallEditorFixture {
 protected:
  // Two panels, 300 to 1500 and 4200 to 5400, and a window at 2000 to 3200,
  // of the types of the library a first start writes: types the library
  // lacks would have the window offer its repair first.
  void PanelsAndWindow() {
    QFile::remove(dataBase + QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName));
    ASSERT_FALSE(CreateDefaultBracingLibraryFile(dataBase).isEmpty());
    plan->LoadCommonCollections(plan, dataBase, false, nullptr, nullptr);
    VeskBracingCommonDataCollectionClass* library = plan->bracingLibrary();
    for (int x : {300, 4200}) {
      VeskBracingWallBracingClass* panel = walls[0]->CreateAndAddWallBracing();
      if (library->numberOfWallBracings() > 0) panel->setCommonVoid(library->GetWallBracing(1));
      if (library->numberOfFastenerGroups() > 0) panel->setFastenerGroup(library->GetFastenerGroup(1));
      panel->setPositionX(x);
      panel->setLength(1200);
      panel->setHeight(2400);
    }
    VeskBracingWallOpeningClass* window = walls[0]->CreateAndAddWallOpening();
    if (library->numberOfWallOpenings() > 0) window->setCommonVoid(library->GetWallOpening(1));
    window->setPositionX(2000);
    window->setLength(1200);
    window->setHeight(1200);
    window->setPositionY(900);
    plan->FixUp();
    // Labelled as the plan editor leaves panels and openings it made.
    plan->UpdateWallBracingLabels();
    plan->UpdateWallOpeningLabels();
    ASSERT_FALSE(plan->hasMissingData()) << plan->MissingDataDescriptions().join(u'\n').toStdString();
  }
};

// The editor opened from the window's plan and cancelled: the plan as it
// was before it opened is in same, true when byte for byte.
template <class W>
void ShootTheEditorIn(VeskBracingModelClass* plan, const char* shot2D, const char* shot3D, QStringList& seen,
                      std::string& changed) {
  auto xml = [plan] {
    VeskXMLWriter writer;
    writer.StartDocument();
    plan->SaveToXML(writer);
    writer.EndDocument();
    return writer.text();
  };
  bracing_window_test::WhenWindowShown<W>([=, &seen, &changed](W& w) {
    WhenDialogShown<TFormVeskBracingWallDataEditor>([shot2D, shot3D, &seen](TFormVeskBracingWallDataEditor& d) {
      QCoreApplication::processEvents();
      SaveReviewShot(&d, shot2D);
      d.pcDrawing->setCurrentWidget(d.ts3DView);
      QCoreApplication::processEvents();
      SaveReviewShot(&d, shot3D);
      // The framing plan's editor shows no panels' page, its openings first.
      seen << d.windowTitle() + (d.pcGrids->isTabVisible(0) ? QString() : QStringLiteral(", openings first"));
      EXPECT_EQ(d.pcGrids->currentWidget(), d.pcGrids->isTabVisible(0) ? static_cast<QWidget*>(d.FrameBracings)
                                                                       : d.FrameOpenings);
      d.btnCancel->click();
    });
    const QString before = xml();
    w.planEditor()->RunDialog(VeskBracingDialogSet::WallProperties);
    const QString after = xml();
    changed = after == before ? std::string() : wall_editor_test::FirstDifference(before, after);
    VeskHeadlessMessages().queueResult(mrNo);
    w.close();
  });
}

}  // namespace

TEST_F(WallEditorScreensTest, TheWallEditorInBothPlanWindowsAndTheStudRulesEditor) {
  RegisterVeskBracingWindows();
  PanelsAndWindow();
  QStringList seen;
  std::string changed[2] = {"not opened", "not opened"};
  launcher->show();
  ShootTheEditorIn<TFormVeskBracingMain>(plan, "wall_data_editor_bracing", "wall_data_editor_bracing_3d", seen,
                                         changed[0]);
  RunModule(*launcher, QStringLiteral("VESKbracing"));
  ShootTheEditorIn<TFormVeskDraftMain>(plan, "wall_data_editor_draft", "wall_data_editor_draft_3d", seen, changed[1]);
  RunModule(*launcher, QStringLiteral("VESKdraft"));
  EXPECT_EQ(seen, QStringList({QStringLiteral("Edit wall 1 properties"),
                               QStringLiteral("Edit wall 1 properties, openings first")}));
  EXPECT_EQ(changed[0], std::string()) << "Cancel in the bracing window";
  EXPECT_EQ(changed[1], std::string()) << "Cancel in the framing-plan window";

  VeskBracingWallStudRulesClass* rules = walls[0]->FindStudRules(walls[0]->wallPlaneType());
  rules->setApply(true);
  rules->setApplyGeneral(true);
  TFormVeskBracingWallStudRulesEditor d;
  d.setWallData(walls[0]);
  d.setWallStudRules(rules);
  d.InitialiseData(road->job(), road->model(), Settings());
  d.show();
  QCoreApplication::processEvents();
  SaveReviewShot(&d, "wall_stud_rules_editor");
  d.pcRules->setCurrentIndex(1);
  d.FrameNogging->chbApply->setChecked(true);
  d.FrameNogging->rbCustom->setChecked(true);
  d.FrameNogging->btnAdd->click();
  QCoreApplication::processEvents();
  SaveReviewShot(&d, "wall_stud_rules_editor_nogging");
  EXPECT_EQ(d.FrameNogging->sgRows->CellText(0, 1), QStringLiteral("1200"));
  d.reject();
}
