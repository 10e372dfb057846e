// A first roof load on a fresh database: the first start of a new HOME
// wrote the dead-load library; in the load window a roof mark takes a roof
// material from the list with a double click and weighs it by the pitch,
// and once the window closes the beam offers the mark at its total on
// plan, nothing typed into the library.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "FreshDatabaseTestSupport.h"
#include "LoadWindowTestSupport.h"
#include "VeskCompMember.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompModel.h"
#include "VeskLoadInputEditor.h"
#include "VeskLoadMain.h"
#include "VeskLoadMember.h"
#include "VeskModuleLauncher.h"
#include "WidgetTestApp.h"

namespace {

class FreshDatabaseDeadLoadTest : public fresh_database_test::OnFreshDatabase<module_test::ModuleFixture> {
 protected:
  void SetUp() override {
    OnFreshDatabase::SetUp();
    RegisterLoadClasses();
    Settings()->setApplicationName(QStringLiteral("VESKload"));
    Settings()->systemData.ValidateJobFiles = false;
    Settings()->systemData.DoSpellCheck = false;
    Settings()->systemData.ConfirmToDelete = false;
    auto owned = std::make_unique<VeskLoadModelClass>(road->model());
    load = owned.get();
    load->LoadCommonCollections(load, Settings()->dataBaseSystemPath(), false, nullptr, nullptr);
    road->model()->setModuleModel(jm_Load, std::move(owned));
    VeskModuleUndoController().Clear();
    VeskHeadlessMessages().clear();
  }
  void TearDown() override {
    RegisterModuleWindow(QStringLiteral("VESKload"), nullptr);
    VeskModuleUndoController().Clear();
    OnFreshDatabase::TearDown();
  }
  VeskLoadModelClass* load = nullptr;
};

TEST_F(FreshDatabaseDeadLoadTest, ARoofMarkTakesTilesFromTheListAndTheBeamTakesTheMark) {
  ASSERT_EQ(Settings()->dataBaseSystemPath(), freshDataBase);
  ASSERT_GT(load->loadCommonData()->weightData()->GetNumberOfTypeDeadLoads(lt_Roof), 0)
      << "the first start wrote no dead-load library";
  RegisterVeskLoadWindow();
  VeskModelClass* job = road->model();
  auto ownedComp = std::make_unique<VeskCompModelClass>(job);
  VeskCompModelClass* comp = ownedComp.get();
  job->setModuleModel(jm_Comp, std::move(ownedComp));
  VeskCompMemberClass* b1 = comp->CreateAndAddCompMember(false);
  b1->setMarkName(QStringLiteral("B1"));
  VeskLoadMemberClass* r1 = load->CreateAndAddLoadMember();
  r1->setMarkName(QStringLiteral("R1"));
  r1->setLocationType(lt_Roof);
  r1->setLoadType(QStringLiteral("U"));
  load->setCurrentMember(r1);
  job->setCurrentModel(load);

  const QString tiles = QStringLiteral("Terracotta roof tiles (AS/NZS 1170.1 App. A)");
  bool listed = false;
  module_test::WhenModuleWindowShown<TFormVeskLoadMain>([&](TFormVeskLoadMain& w) {
    TFrameVeskLoadInputEditor& e = *w.loadEditor();
    for (int row = 0; row < e.StringGridRoof->rowCount(); ++row)
      if (e.StringGridRoof->CellText(row, 1) == tiles) {
        listed = true;
        emit e.StringGridRoof->cellDoubleClicked(row, 1);
      }
    // Tiles weigh per square metre of slope: "Modify by pitch" ticked on the
    // added row (the list adds it unticked).
    e.StringGrid->setFocus();
    e.StringGrid->SelectCell(0, 4);
    QTest::keyClick(e.StringGrid, Qt::Key_Space);
    QCoreApplication::processEvents();
    load_window_test::LeaveWith(e, e.ebPitch, QStringLiteral("22.5"));
    VeskHeadlessMessages().queueResult(mrYes);
    w.close();
  });
  launcher->show();
  RunModule(*launcher, QStringLiteral("VESKload"));
  ASSERT_TRUE(listed) << "the roof list does not offer the tiles";
  ASSERT_EQ(r1->numberOfDeadLoads(), 1);
  EXPECT_EQ(r1->GetDeadLoad(1)->description(), tiles);
  EXPECT_DOUBLE_EQ(r1->GetDeadLoad(1)->magnitude(), 0.60);
  EXPECT_TRUE(r1->GetDeadLoad(1)->modifyByPitch());
  EXPECT_DOUBLE_EQ(r1->pitch(), 22.5);
  // 0.60 kPa of slope on a 22.5 degree roof: 0.60 / cos 22.5 = 0.649 kPa on
  // plan, which the beam is offered as the mark's load.
  EXPECT_NEAR(r1->deadLoadMagnitudeSum(), 0.60 / std::cos(22.5 * M_PI / 180), 1e-9);
  ASSERT_TRUE(b1->GetMemberUDLoadByName(QStringLiteral("R1")));
  ASSERT_EQ(comp->numberOfMemberUDLoads(), 1);
  EXPECT_EQ(comp->GetMemberUDLoad(1)->GetUDLoadCase(1)->magnitude(), QStringLiteral("0.65"));
}

}  // namespace
