// "Select wind load" and the " Wind" button of the load input editor: the
// surfaces a mark's location allows, the position entry, and the ticked
// wind pressures of a building appended to the mark as one undo step.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "LoadWindowTestSupport.h"
#include "ModalCloser.h"
#include "VeskInputEditorCore.h"
#include "VeskLoadInputEditor.h"
#include "VeskLoadMember.h"
#include "VeskLoadSelectWindLoadForm.h"
#include "VeskSystemData.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviBuildingLevelData.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviRegistration.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviTerrainData.h"
#include "ViviDaviWallData.h"
#include "WidgetTestApp.h"

namespace {

using namespace load_window_test;

class LoadSelectWindLoadTest : public LoadWithWindFixture {
 protected:
  void SetUp() override {
    LoadWithWindFixture::SetUp();
    // The wind calculation's hand example: region A2, 500-year strength,
    // terrain category 2.5, 20 x 10 m on plan, two storeys of 4.0 and 3.2 m,
    // flat roof; its windward wall A takes 0.677 kPa, written "0.68".
    building = static_cast<ViviDaviMemberClass*>(wind->CreateAndAddMember(false));
    building->setMarkName(QStringLiteral("B1"));
    building->setRegionType(rgt_A2);
    building->setARIStrength(500);
    building->setARIServiceability(20);
    building->terraindData()->setCategory(2.5);
    ViviDaviBuildingDataClass& b = *building->buildingData();
    b.setLength(20000);
    b.setWidth(10000);
    b.GetLevelData(1)->setHeight(4000);
    ViviDaviBuildingLevelDataClass* second = b.CreateAndAddLevelData();
    second->setFloorDepth(300);
    second->setHeight(3200);
    for (WallTypeSet w : {wt_A, wt_B, wt_C, wt_D}) building->roofData()->WallData(w)->setPitch(0);
    VeskModuleUndoController().Clear();
  }
  VeskLoadMemberClass* Mark(const char* name, LocationTypeSet where) {
    VeskLoadMemberClass* m = load->CreateAndAddLoadMember();
    m->setMarkName(QLatin1String(name));
    m->setLocationType(where);
    load->setCurrentMember(m);
    return m;
  }
  static QStringList Surfaces(const TFormVeskLoadSelectWindLoad* d) {
    QStringList names;
    for (int i = 0; i < d->cbAreaType->count(); ++i) names << d->cbAreaType->itemText(i);
    return names;
  }
  // Only wall A ticked and no internal pressure: the windward wall's
  // external pressure alone, as the hand example gives it.
  static void WallAOnly(TFormVeskLoadSelectWindLoad* d) {
    d->chbIncludeInternals->setChecked(false);
    for (int i = 1; i < 4; ++i) d->chbWall[i]->setChecked(false);
  }
  int Steps() const { return VeskModuleUndoController().undoCount(); }

  ViviDaviMemberClass* building = nullptr;
};

TEST_F(LoadSelectWindLoadTest, TheSurfacesFollowTheMarksLocationAndThePositionOnlyWithLocation) {
  Mark("W1", lt_Wall);
  struct Seen {
    QStringList surfaces;
    bool positionUniform = true, positionLocation = false, checksShown = false, radiosShown = true;
    QString title;
  } seen;
  WhenDialogAppears<TFormVeskLoadSelectWindLoad>([&](TFormVeskLoadSelectWindLoad* d) {
    seen.title = d->windowTitle();
    seen.surfaces = Surfaces(d);
    seen.positionUniform = d->ebDistance->isEnabled();
    seen.checksShown = !d->gbIncludeResultsFrom->isHidden();
    seen.radiosShown = !d->gbWindBlowingOn->isHidden();
    d->rbLocation->setChecked(true);
    seen.positionLocation = d->ebDistance->isEnabled();
    d->btnCancel->click();
  });
  EXPECT_EQ(Editor().RunWindLoadDialog(), 0);
  EXPECT_EQ(seen.title, QStringLiteral("Select wind load - W1 ()"));
  EXPECT_EQ(seen.surfaces, (QStringList{"Wall A", "Wall B", "Wall C", "Wall D"}));
  EXPECT_FALSE(seen.positionUniform);
  EXPECT_TRUE(seen.positionLocation);
  EXPECT_TRUE(seen.checksShown);
  EXPECT_FALSE(seen.radiosShown);
  EXPECT_EQ(Steps(), 0) << "Cancel adds nothing";

  Mark("F1", lt_Floor);
  Editor().ShowCurrentMember(0);
  WhenDialogAppears<TFormVeskLoadSelectWindLoad>([&](TFormVeskLoadSelectWindLoad* d) {
    seen.surfaces = Surfaces(d);
    d->btnCancel->click();
  });
  Editor().RunWindLoadDialog();
  EXPECT_EQ(seen.surfaces, QStringList{QStringLiteral("Floor")});
}

TEST_F(LoadSelectWindLoadTest, TheTickedLoadsArriveAsOneUndoStepAndNoneTickedAddsNothing) {
  VeskLoadMemberClass* w1 = Mark("W1", lt_Wall);
  TFrameVeskLoadInputEditor& e = Editor();
  ASSERT_TRUE(e.btnWindLoad->isEnabled());
  int offered = 0;
  WhenDialogAppears<TFormVeskLoadSelectWindLoad>([&](TFormVeskLoadSelectWindLoad* d) {
    WallAOnly(d);
    offered = d->StringGrid->DataRowCount();
    SaveReviewShot(d, "load_select_wind_load");
    d->btnOK->click();
  });
  EXPECT_EQ(e.RunWindLoadDialog(), 1);
  EXPECT_EQ(offered, 1);
  ASSERT_EQ(w1->numberOfLiveLoads(), 1);
  EXPECT_EQ(w1->GetLiveLoad(1)->magnitude(), QStringLiteral("0.68"));
  EXPECT_EQ(w1->GetLiveLoad(1)->location(), QStringLiteral("0 20000 'Wall A"));
  EXPECT_EQ(Steps(), 1);

  // Two loads at once (walls A and C) are one step.
  WhenDialogAppears<TFormVeskLoadSelectWindLoad>([&](TFormVeskLoadSelectWindLoad* d) {
    d->chbWall[1]->setChecked(false);
    d->chbWall[3]->setChecked(false);
    offered = d->StringGrid->DataRowCount();
    d->btnOK->click();
  });
  EXPECT_EQ(e.RunWindLoadDialog(), 2);
  EXPECT_EQ(offered, 2);
  EXPECT_EQ(w1->numberOfLiveLoads(), 3);
  EXPECT_EQ(Steps(), 2);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(w1->numberOfLiveLoads(), 1);

  // Every load unticked: OK adds nothing and pushes nothing.
  WhenDialogAppears<TFormVeskLoadSelectWindLoad>([&](TFormVeskLoadSelectWindLoad* d) {
    for (int row = 0; row < d->StringGrid->DataRowCount(); ++row) d->StringGrid->SetCheckCell(row, 1, false);
    d->btnOK->click();
  });
  EXPECT_EQ(e.RunWindLoadDialog(), 0);
  EXPECT_EQ(w1->numberOfLiveLoads(), 1);
  EXPECT_EQ(Steps(), 1);
}

TEST_F(LoadSelectWindLoadTest, BrowsingBuildingsAndCancellingLeavesTheWindModelAsItWas) {
  // Showing a building makes it the wind model's current mark and
  // calculates it while the dialog is open; Cancel puts the wind model
  // back: its current mark, its flags and what it saves.
  auto* second = static_cast<ViviDaviMemberClass*>(wind->CreateAndAddMember(false));
  building->PastePropertiesTo(second, false);
  second->setMarkName(QStringLiteral("B2"));
  wind->setCurrentMember(building);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString beforeFile = dir.filePath(QStringLiteral("before.3WND")), afterFile = dir.filePath(QStringLiteral("after.3WND"));
  wind->SaveToFile(beforeFile, nullptr);
  wind->ReSetModified();
  Mark("W1", lt_Wall);
  road->model()->ReSetModified();
  bool browsed = false;
  WhenDialogAppears<TFormVeskLoadSelectWindLoad>([&](TFormVeskLoadSelectWindLoad* d) {
    d->lvAvaliableMarks->setCurrentRow(1);
    browsed = wind->currentMember() == second;
    d->btnCancel->click();
  });
  EXPECT_EQ(Editor().RunWindLoadDialog(), 0);
  EXPECT_TRUE(browsed);
  EXPECT_EQ(wind->currentMember(), building);
  EXPECT_FALSE(wind->modified());
  EXPECT_FALSE(road->model()->modified());
  wind->SaveToFile(afterFile, nullptr);
  EXPECT_EQ(FileState(afterFile).first, FileState(beforeFile).first);
}

TEST_F(LoadSelectWindLoadTest, WithoutAWindBuildingTheButtonIsDisabled) {
  wind->RemoveMember(building, false);
  Mark("R1", lt_Roof);
  EXPECT_FALSE(Editor().btnWindLoad->isEnabled());
  EXPECT_EQ(Editor().RunWindLoadDialog(), 0);
}

}  // namespace
