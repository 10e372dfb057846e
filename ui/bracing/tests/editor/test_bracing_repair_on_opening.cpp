// The plan windows opened from the suite on a job whose wall names a wall
// definition the database's bracing library lacks: the repair sequence is
// offered before the plan is shown and its bracing form maps the name onto
// a library definition. The bracing window saves its own model; the
// framing-plan window, which shares it, is asked (and told No here).
#include <QComboBox>
#include <QFile>
#include <QPushButton>

#include "BracingWindowTestSupport.h"
#include "DefaultBracingLibrary.h"
#include "ModalCloser.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingUpdateDataEditor.h"
#include "VeskBracingUpdateMissingDataForm.h"
#include "VeskBracingWallData.h"
#include "VeskWallDefinition.h"
#include "VeskLibraryServices.h"
#include "VeskModuleLauncher.h"
#include "VeskUpdateMissingDataForm.h"

namespace {

using namespace bracing_window_test;

class BracingRepairOnOpeningTest : public PlanWindowFixture {
 protected:
  void SetUp() override {
    PlanWindowFixture::SetUp();
    // The library a first start writes, read into the plan.
    QFile::remove(dataBase + QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName));
    ASSERT_FALSE(CreateDefaultBracingLibraryFile(dataBase).isEmpty());
    plan->LoadCommonCollections(plan, dataBase, false, nullptr, nullptr);
    RegisterVeskBracingWindows();
    // The sequence and its forms as the program installs them.
    VeskLibraryDialogs::InstallLibraryServices();
    AddFloorAndWalls();
    south = plan->GetWallData(1);
    south->wallData.WallDefinitionName.Assign(QStringLiteral("Site timber frame"));
    south->FixUp();
  }
  VeskBracingWallDataClass* south = nullptr;
};

TEST_F(BracingRepairOnOpeningTest, AWallNamingAMissingDefinitionIsRepairedBeforeThePlanShows) {
  ASSERT_GT(plan->bracingLibrary()->numberOfWallDefinitions(), 0);
  const QString chosen = plan->bracingLibrary()->GetWallDefinition(1)->name();
  const struct {
    const char* application;
    QStringList asked;
  } cases[] = {
      {"VESKbracing", {}},
      {"VESKdraft",
       {QStringLiteral("Changes to the current Bracing model have not been saved.\r\nDo you wish to save changes now?")}},
  };
  for (const auto& c : cases) {
    const char* application = c.application;
    SCOPED_TRACE(application);
    south->wallData.WallDefinitionName.Assign(QStringLiteral("Site timber frame"));
    south->FixUp();
    ASSERT_TRUE(plan->hasMissingWallDefinition());
    VeskHeadlessMessages().clear();
    if (!c.asked.isEmpty()) VeskHeadlessMessages().queueResult(mrNo);
    struct Seen {
      QStringList dialogs;
      bool planShownBefore = true, idle = false;
    } seen;
    WhenDialogAppears<TFormVeskUpdateMissingData>([&](TFormVeskUpdateMissingData* d) {
      seen.dialogs << d->windowTitle();
      d->btnOK->click();
    });
    WhenDialogAppears<TFormVeskBracingUpdateMissingData>([&](TFormVeskBracingUpdateMissingData* f) {
      seen.dialogs << f->windowTitle();
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<TFormVeskMainApplicationProxy*>(w); main && main->isVisible())
          seen.planShownBefore = main->GetInputEditor()->isVisible();
      TFrameVeskBracingUpdateDataEditor* frame = f->frame(0);
      const int i = frame->lists[0]->findText(chosen);
      frame->lists[0]->setCurrentIndex(i);
      emit frame->lists[0]->activated(i);
      frame->btnUpdate->click();
      f->btnOK->click();
    });
    module_test::WhenModuleWindowIdle<TFormVeskMainApplicationProxy>(
        [&] { return seen.dialogs.size() == 2; },
        [&](TFormVeskMainApplicationProxy& w) {
          seen.idle = w.GetInputEditor()->isVisible();
          w.CloseDown = true;
          w.close();
        });
    launcher->show();
    RunModule(*launcher, QLatin1String(application));
    EXPECT_EQ(seen.dialogs,
              (QStringList{QStringLiteral("Update missing Data"), QStringLiteral("Update Bracing missing properties")}));
    EXPECT_FALSE(seen.planShownBefore);
    EXPECT_TRUE(seen.idle) << "the plan is shown after the repair";
    EXPECT_FALSE(plan->hasMissingWallDefinition());
    ASSERT_TRUE(plan->GetWallData(1)->wallDefinition());
    EXPECT_EQ(plan->GetWallData(1)->wallDefinition()->name(), chosen);
    EXPECT_EQ(VeskHeadlessMessages().dialogs(), c.asked);
    south = plan->GetWallData(1);
  }
}

}  // namespace
