// The footing window opened from the suite on a job whose beam/column mark,
// which the footings take their loads from, names a steel size the
// database lacks: the repair sequence is offered before the footings are
// shown, and its beam/column form opens on the span material.
#include "FootWindowTestSupport.h"
#include "MemberSpanSteelData.h"
#include "ModalCloser.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompUpdateMissingDataForm.h"
#include "VeskLibraryServices.h"
#include "VeskModuleLauncher.h"
#include "VeskUpdateMissingDataForm.h"

namespace {

using namespace foot_window_test;

class FootMissingDataRepairTest : public FootWindowFixture {
 protected:
  void SetUp() override {
    module_test::RegisterBeamColumnClassesOnce();
    FootWindowFixture::SetUp();
    ReadDefaultMaterialLibraries();
    auto owned = std::make_unique<VeskCompModelClass>(road->model());
    comp = owned.get();
    road->model()->setModuleModel(jm_Comp, std::move(owned));
  }
  VeskCompModelClass* comp = nullptr;
};

TEST_F(FootMissingDataRepairTest, AJobWhoseBeamNamesAMissingSizeOffersTheRepairBeforeTheFootings) {
  RegisterDodeDizuWindow();
  // The sequence and its forms as the program installs them.
  VeskLibraryDialogs::InstallLibraryServices();
  Add(QStringLiteral("F1"));
  VeskCompMemberClass* beam = comp->CreateAndAddCompMember(false);
  beam->setMarkName(QStringLiteral("B1"));
  beam->materialData()->setSpanMaterialType(smt_Steel);
  beam->materialData()->steelData()->SetNamesFromRecord(QStringLiteral("Universal Beams"), QStringLiteral("999UB1"),
                                                        QStringLiteral("300"));
  beam->materialData()->steelData()->FixUp();
  ASSERT_TRUE(comp->hasMissingData());
  ASSERT_FALSE(foot->hasMissingData());
  struct Seen {
    QStringList dialogs;
    bool footingsShownBefore = true;
    QString count;
    bool idle = false;
  } seen;
  WhenDialogAppears<TFormVeskUpdateMissingData>([&](TFormVeskUpdateMissingData* d) {
    seen.dialogs << d->windowTitle();
    d->btnOK->click();
  });
  WhenDialogAppears<TFormVeskCompUpdateMissingData>([&](TFormVeskCompUpdateMissingData* f) {
    seen.dialogs << f->windowTitle();
    // The footings are not shown behind the repair yet.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* main = qobject_cast<TFormDodeDizuMain*>(w))
        seen.footingsShownBefore = main->footEditor()->isVisible();
    f->btnCancel->click();
  });
  module_test::WhenModuleWindowIdle<TFormDodeDizuMain>([&] { return seen.dialogs.size() == 2; },
                                                       [&](TFormDodeDizuMain& w) {
                                                         seen.idle = true;
                                                         seen.count = w.footEditor()->NumMarksLabel->text();
                                                         w.CloseDown = true;
                                                         w.close();
                                                       });
  launcher->show();
  RunModule(*launcher, QStringLiteral("DODEdizu"));
  EXPECT_EQ(seen.dialogs,
            (QStringList{QStringLiteral("Update missing Data"), QStringLiteral("Update Comp missing properties")}));
  EXPECT_FALSE(seen.footingsShownBefore);
  EXPECT_TRUE(seen.idle);
  EXPECT_EQ(seen.count, QStringLiteral("1 Mark In Current Job")) << "the footings are shown after the repair";
  EXPECT_TRUE(comp->hasMissingData()) << "the form was cancelled";
}

}  // namespace
