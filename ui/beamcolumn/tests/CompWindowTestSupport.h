#pragma once
// A job on the job road whose beam/column model holds marks built in
// memory, an engine stand-in that passes every mark it is asked to
// calculate, and the detailed screen or the module window on them.
#include <gtest/gtest.h>

#include <QHash>

#include "CompExampleBeams.h"
#include "CompFramingPlan.h"
#include "CompReportDrawers.h"
#include "MemberRestraintData.h"
#include "ModuleTestSupport.h"
#include "VeskCompComplexInputEditor.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompMain.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskInputCheck.h"
#include "VeskJobModules.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskReportDispatcher.h"

namespace comp_window_test {

// Passes every mark and counts the calculations of each.
class PassingEngine : public IVeskCompMemberEngine {
 public:
  void CalculateCompMember(bool, VeskCompMemberClass& member, VeskSystemDataClass*, VeskProgressClass*) override {
    ++calculations[member.markName()];
    member.setCalculationStatus(cst_CalculationPass);
    if (onCalculate) onCalculate(member);
  }
  void CalculatePointLoadRigidData(VeskCompMemberClass&, bool) override {}
  void UpdateCompResultEnvelope(VeskCompMemberClass&) override {}
  bool FindCriticalCheckPoint(VeskCompMemberClass&, ActionTypeSet, int, double&) override { return false; }
  double GetCombinationReaction(VeskCompMemberClass&, bool, int, int) override { return 0; }
  double GetCombinationDeflection(VeskCompMemberClass&, bool, int, double) override { return 0; }
  QHash<QString, int> calculations;
  std::function<void(VeskCompMemberClass&)> onCalculate;
};

// The detailed screen with the name dialog answered by the test.
class TestCompEditor : public TFrameVeskCompComplexInputEditor {
 public:
  bool AskMarkName(const QString&, const QString&, const QString&, QString& name) override {
    ++namesAsked;
    if (answers.isEmpty()) return false;
    name = answers.takeFirst();
    return true;
  }
  QStringList answers;
  int namesAsked = 0;
};

// Opens nothing, counts the openings and answers OK or Cancel.
struct TestDialog {
  explicit TestDialog(VeskCompDialogSet dialog, bool ok = false)
      : registration(dialog, [this](TFrameVeskCompInputEditor&, VeskCompMemberClass*) {
          ++opened;
          return onOpen ? onOpen(opened) : answer;
        }),
        answer(ok) {}
  VeskCompDialogRegistration registration;
  bool answer = false;
  int opened = 0;
  // The answer of the n-th opening, when set.
  std::function<bool(int n)> onOpen;
};

class CompWindowFixture : public module_test::ModuleFixture {
 protected:
  void SetUp() override {
    module_test::RegisterBeamColumnClassesOnce();
    ModuleFixture::SetUp();
    // No job has a framing plan unless the test gives it one: the bracing
    // registration, made once by whichever test of the process needs it
    // first, leaves the real plan finder behind for every later test.
    SetCompFramingPlanFinder(nullptr);
    previousEngine = CompMemberEngine();
    SetCompMemberEngine(&engine);
    Settings()->setApplicationName(QStringLiteral("VESKcomp"));
    Settings()->systemData.ValidateJobFiles = false;
    Settings()->systemData.ShowMarksInTreeView = false;
    // The window opens on the detailed screen unless a test asks otherwise
    // (or a start before left the other).
    if (settingsFolder.isEmpty()) Settings()->compSystemData()->compData.ShowSimplifiedInput = false;
    // On, the load grid opens the magnitude pad at every change of its
    // current cell: the tests of that pad switch it on.
    Settings()->compSystemData()->compData.UseLoadMagnitudeEditor = false;
    auto comp = std::make_unique<VeskCompModelClass>(road->model());
    model = comp.get();
    road->model()->setModuleModel(jm_Comp, std::move(comp));
    road->model()->setCurrentModel(model);
    VeskHeadlessMessages().clear();
    ClearInputErrors();
    InputValidationCodes.Clear();
  }
  void TearDown() override {
    if (window) window->CloseDown = true;
    window.reset();
    editor.reset();
    SetCompMemberEngine(previousEngine);
    ModuleFixture::TearDown();
    InputValidationCodes.Clear();
    ClearInputErrors();
  }
  VeskCompSystemDataSaveDataType& comp() { return Settings()->compSystemData()->compData; }
  // As a user works: deletions not confirmed, 20 undo steps, the example
  // libraries in the user's database folder (outside the working folder
  // that closing a job empties) and the real calculation.
  void WorkAsAUserOnTheExampleLibraries() {
    Settings()->systemData.ConfirmToDelete = false;
    Settings()->systemData.NumberOfUndoRedoCopies = 20;
    comp_example::AddExampleLibraries(*road->model(), root.path() + QStringLiteral("/Libraries"), Settings());
    SetCompMemberEngine(previousEngine);
  }
  // A pinned beam of one span 0..4000 with its restraints defined; its own
  // input check passes.
  VeskCompMemberClass* Add(const QString& mark, MemberTypeSet type = mt_Comp, VeskMemberClass* source = nullptr) {
    VeskMemberClass* current = model->currentMember();
    VeskCompMemberClass* m = model->CreateAndAddCompMember(false);
    m->setMarkName(mark);
    m->setMemberType(type);
    m->setDescription(QStringLiteral("Beam ") + mark);
    if (source) m->setSourceMember(source);
    m->compData.BM_lengthXAxis = QStringLiteral("4000");
    m->RecalculateSpans(lat_XAxis);
    m->restraintData()->setIsDefined(true);
    m->validateInput = [](VeskCompMemberClass&) { return true; };
    // The first mark stays the current one.
    model->setCurrentMember(current ? current : m);
    return m;
  }
  VeskCompMemberClass* Mark(const QString& name) const {
    for (int i = 1; i <= model->numberOfMembers(); ++i)
      if (model->GetMember(i)->markName() == name) return dynamic_cast<VeskCompMemberClass*>(model->GetMember(i));
    return nullptr;
  }
  // The detailed screen on the fixture's job, shown.
  TestCompEditor& Editor() {
    if (!editor) {
      editor = std::make_unique<TestCompEditor>();
      editor->InitialiseData(road->job(), road->model(), Settings());
      editor->setModuleModel(model);
      editor->resize(1100, 750);
      editor->ShowFrame();
    }
    return *editor;
  }

  // The module window on the fixture's job, shown.
  TFormVeskCompMain& Window() {
    if (!window) {
      window = std::make_unique<TFormVeskCompMain>();
      window->CrashJobDir = work;
      Hand(*window);
      window->resize(1280, 800);
      window->show();
      QCoreApplication::processEvents();
      EXPECT_TRUE(module_test::WaitShownAndCalculated(*window));
    }
    return *window;
  }

  PassingEngine engine;
  IVeskCompMemberEngine* previousEngine = nullptr;
  VeskCompModelClass* model = nullptr;
  std::unique_ptr<TestCompEditor> editor;
  std::unique_ptr<TFormVeskCompMain> window;
};

// The beam/column report drawers in the process's table while it lives, as
// the suite plugs them in; a table that had them keeps them.
class PluggedCompReports {
 public:
  PluggedCompReports() : p_Plugged(ReportDispatchTable().IsActive(rt_CompCalculation)) {
    if (!p_Plugged) RegisterCompReportDrawers();
  }
  ~PluggedCompReports() {
    if (p_Plugged) return;
    for (ReportTypeSet t : {rt_CompCalculation, rt_CompCriticalCalculation, rt_CompAllCalculation, rt_CompReactions})
      ReportDispatchTable().SetDrawer(t, nullptr);
  }
  PluggedCompReports(const PluggedCompReports&) = delete;
  PluggedCompReports& operator=(const PluggedCompReports&) = delete;

 private:
  bool p_Plugged;
};

}  // namespace comp_window_test
