#pragma once
// A job on the job road whose footing model holds footings built in memory
// (two soils, the schedules "ALL SCHEDULES" and "GF"), and the footing
// module window or its input editor on them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>

#include "DodeDizuInputEditor.h"
#include "DodeDizuMain.h"
#include "DodeDizuAdditionalLoad.h"
#include "DodeDizuLoadCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuSoilStrataData.h"
#include "ModuleTestSupport.h"
#include "VeskInputCheck.h"
#include "VeskJobModules.h"
#include "VeskMemberSchedule.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

namespace foot_window_test {

class FootWindowFixture : public module_test::ModuleFixture {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      RegisterFootingClasses();
      return true;
    }();
    (void)registered;
    ModuleFixture::SetUp();
    Settings()->setApplicationName(QStringLiteral("DODEdizu"));
    Settings()->systemData.ValidateJobFiles = false;
    Settings()->systemData.ShowMarksInTreeView = false;
    Settings()->systemData.DoSpellCheck = false;
    Settings()->systemData.ConfirmToDelete = false;
    auto owned = std::make_unique<DodeDizuModelClass>(road->model());
    foot = owned.get();
    road->model()->setModuleModel(jm_Foot, std::move(owned));
    foot->soilStrataData()->CreateDefaultData();
    for (const char* name : {"ALL SCHEDULES", "GF"})
      foot->CreateAndAddMemberSchedule()->setName(QString::fromLatin1(name));
    VeskHeadlessMessages().clear();
    ClearInputErrors();
  }
  void TearDown() override {
    if (window) window->CloseDown = true;
    window.reset();
    editor.reset();
    ModuleFixture::TearDown();
    ClearInputErrors();
  }
  // A square footing 600 deep founded at 600, on the model's first soil.
  DodeDizuMemberClass* Add(const QString& mark) {
    VeskMemberClass* current = foot->currentMember();
    auto* f = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
    f->setMarkName(mark);
    f->setDescription(QStringLiteral("Pad ") + mark);
    f->setFootingType(est_Square);
    f->setFoundingDepth(600);
    f->setFootingDepth(600);
    f->setMemberSchedule(foot->GetMemberSchedule(2));
    f->setPrintToSched(true);
    foot->setCurrentMember(current ? current : f);
    return f;
  }
  // A load set of its own with a gravity force: a footing without any load
  // is not designed.
  static void Load(DodeDizuMemberClass* f, double kN) {
    DodeDizuAdditionalLoadClass* load = f->CreateAndAddLoadCollection()->CreateAndAddAdditionalLoad();
    load->setForce(kN);
    load->setUseGravityForce(true);
  }
  DodeDizuMemberClass* Mark(const QString& name) const {
    return dynamic_cast<DodeDizuMemberClass*>(foot->GetMemberByMarkName(name));
  }
  // The module window on the fixture's job, shown.
  TFormDodeDizuMain& Window() {
    return ShownWindow(window);
  }
  TFrameDodeDizuInputEditor& Editor() {
    if (!editor) {
      editor = std::make_unique<TFrameDodeDizuInputEditor>();
      road->model()->setCurrentModel(foot);
      editor->InitialiseData(road->job(), road->model(), Settings());
      editor->resize(1100, 760);
      editor->ShowFrame();
      editor->show();
      QCoreApplication::processEvents();
    }
    return *editor;
  }

  DodeDizuModelClass* foot = nullptr;
  std::unique_ptr<TFormDodeDizuMain> window;
  std::unique_ptr<TFrameDodeDizuInputEditor> editor;
};

// Runs the action on the footing window once it is shown (inside the
// launcher's modal run); a test whose window never came stops the watch.
inline void WhenFootWindowShown(std::function<void(TFormDodeDizuMain&)> action) {
  module_test::WhenModuleWindowShown<TFormDodeDizuMain>(std::move(action));
}

}  // namespace foot_window_test
