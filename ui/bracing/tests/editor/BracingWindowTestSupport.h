#pragma once
// A job on the job road whose plan holds a floor "Ground" with its floor
// plane and two walls, and the bracing or framing-plan window on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>
#include <vector>

#include "BracingRegistration.h"
#include "BracingPlanEditFixture.h"
#include "ModuleTestSupport.h"
#include "VeskBracingDialogLaunchers.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingInputEditor.h"
#include "VeskBracingMain.h"
#include "VeskBracingModel.h"
#include "VeskDraftMain.h"
#include "VeskJobModules.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "ZuriTestRun.h"

namespace bracing_window_test {

class PlanWindowFixture : public module_test::ModuleFixture {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      RegisterMaterialsClasses();
      RegisterBracingClasses();
      return true;
    }();
    (void)registered;
    ModuleFixture::SetUp();
    Settings()->systemData.ValidateJobFiles = false;
    Settings()->systemData.DoSpellCheck = false;
    Settings()->systemData.ConfirmToDelete = false;
    auto owned = std::make_unique<VeskBracingModelClass>(road->model());
    plan = owned.get();
    plan->LoadCommonCollections(plan, QString(), false, nullptr, nullptr);
    road->model()->setModuleModel(jm_Bracing, std::move(owned));
    VeskHeadlessMessages().clear();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* main = qobject_cast<TFormVeskMainApplicationProxy*>(w)) main->CloseDown = true;
    ModuleFixture::TearDown();
  }
  // A floor "Ground" at level 0 with its floor plane, and two walls on it.
  void AddFloorAndWalls() {
    VeskBracingFloorDataClass* floor = plan->CreateAndAddFloorData();
    floor->setName(QStringLiteral("Ground"));
    plan->UpdateDrawingPlaneList();
    plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 0, 0}, {6000, 0, 0}), nullptr)->setName(QStringLiteral("South"));
    plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 0, -4000}, {6000, 0, -4000}), nullptr)
        ->setName(QStringLiteral("North"));
    plan->FixUp();
  }
  VeskBracingModelClass* plan = nullptr;
};

// The bracing window on the fixture's job, shown, without the launcher.
class BracingWindowTest : public PlanWindowFixture {
 protected:
  void TearDown() override {
    if (window) window->CloseDown = true;
    window.reset();
    PlanWindowFixture::TearDown();
  }
  TFormVeskBracingMain& Window() {
    if (!window) {
      VeskModuleUndoController().Clear();
      window = std::make_unique<TFormVeskBracingMain>();
      window->CrashJobDir = work;
      Hand(*window);
      window->resize(1400, 950);
      window->show();
      QCoreApplication::processEvents();
      EXPECT_TRUE(module_test::WaitShownAndCalculated(*window));
    }
    return *window;
  }
  TFrameVeskBracingInputEditor& Editor() { return *Window().planEditor(); }
  std::unique_ptr<TFormVeskBracingMain> window;
};

// The library dialogs' launchers (RegisterBracingLibraryDialogs) for the
// life of a test; the launchers of the rows given come back after it.
class LibraryDialogsPlugged {
 public:
  explicit LibraryDialogsPlugged(std::vector<VeskBracingDialogSet> rows) : p_Rows(std::move(rows)) {
    for (VeskBracingDialogSet d : p_Rows) p_Before.push_back(BracingDialogLauncher(d));
    RegisterBracingLibraryDialogs();
  }
  ~LibraryDialogsPlugged() {
    for (size_t i = 0; i < p_Rows.size(); ++i) RegisterBracingDialog(p_Rows[i], p_Before[i]);
  }
  LibraryDialogsPlugged(const LibraryDialogsPlugged&) = delete;
  LibraryDialogsPlugged& operator=(const LibraryDialogsPlugged&) = delete;

 private:
  std::vector<VeskBracingDialogSet> p_Rows;
  std::vector<VeskBracingDialogLauncher> p_Before;
};

// Runs the action on the module window of type W once it is shown with its
// plan editor in place (inside the launcher's modal run); a test whose
// window never came stops the watch.
template <class W>
void WhenWindowShown(std::function<void(W&)> action) {
  auto* timer = new QTimer(qApp);
  const unsigned long run = zuri_test::CurrentTestRun();
  QObject::connect(timer, &QTimer::timeout, [timer, action, run] {
    if (zuri_test::CurrentTestRun() != run) {
      timer->stop();
      timer->deleteLater();
      return;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
      // Its marks calculated, as showing them calculates them after the
      // window's first paint.
      if (auto* main = qobject_cast<W*>(w); main && main->isVisible() && main->GetInputEditor()->isVisible() &&
                                            !main->LabelProgress->isVisible() && !main->calculationOnShowingDue()) {
        timer->stop();
        timer->deleteLater();
        action(*main);
        return;
      }
  });
  timer->start(50);
}

}  // namespace bracing_window_test
