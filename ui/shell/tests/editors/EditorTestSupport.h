#pragma once
// The small beam module of the model tests behind an input editor of the
// tests' own: its dialogs answer from scripts and it counts what the
// editor asked of it.
#include <gtest/gtest.h>

#include <QFile>

#include <functional>

#include "ModelTestSupport.h"
#include "VeskInputEditorCore.h"
#include "VeskMemberImport.h"
#include "VeskMessages.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"

namespace editor_test {

// The beam module of the tests as an import reads it from a job folder.
inline VeskImportModule TestImportModule() {
  VeskImportModule module;
  module.extension = QStringLiteral(".3TST");
  module.copiesAlternatives = true;
  module.loader = [](VeskObjectClass* parent, const QString& folder, const QString& jobName, VeskProgressClass*) {
    QFile file(folder + jobName + QStringLiteral(".3TST"));
    std::unique_ptr<VeskCommonBaseModelClass> model;
    if (file.open(QIODevice::ReadOnly)) model = ReadBack<TestBeamModelClass>(file.readAll(), parent);
    return model;
  };
  return module;
}

class TestMarkEditor : public VeskInputEditorCoreClass {
 public:
  VeskMemberClass* selectedMember() const override { return currentMember(); }
  bool AskMarkName(const QString& caption, const QString&, const QString&, QString& name) override {
    asked << caption + u':' + name;
    if (answers.isEmpty()) return false;
    name = answers.takeFirst();
    return true;
  }
  int CalculateAllMarks() override {
    ++calculateAll;
    if (failAll) settings()->systemData.CalculateAllFailed = true;
    return 0;
  }
  void CalculateMember() override { ++calculateMember; }
  void UpdateMarkListIcons() override { ++icons; }
  bool hasNewMemberForm() const override { return newForm; }
  VeskMemberClass* RunNewMemberForm(VeskMemberClass*) override {
    ++newFormRuns;
    return nullptr;
  }
  bool hasCopyMemberForm() const override { return copyForm; }
  VeskMemberClass* RunCopyMemberForm(VeskMemberClass*, bool&) override {
    ++copyFormRuns;
    return nullptr;
  }

  void SelectMarkInList(VeskMemberClass* mark) override { listed << (mark ? mark->markName() : QString()); }
  bool hasMembersViewOptionsEditor() const override { return bool(viewOptionsForm); }
  bool RunMembersViewOptionsEditor() override { return viewOptionsForm(); }
  bool hasMembersScheduleEditor() const override { return bool(scheduleForm); }
  int RunMembersScheduleEditor() override { return scheduleForm(); }
  void ShowMarksAsList() override { shownAs << QStringLiteral("list"); }
  void ShowMarksAsTree() override { shownAs << QStringLiteral("tree"); }

  // The forms of many marks, as scripts; none until a test sets them.
  std::function<bool()> viewOptionsForm;
  std::function<int()> scheduleForm;
  QStringList listed;
  QStringList shownAs;
  QStringList answers;
  QStringList asked;
  bool failAll = false;
  bool newForm = false;
  bool copyForm = false;
  int calculateAll = 0;
  int calculateMember = 0;
  int icons = 0;
  int newFormRuns = 0;
  int copyFormRuns = 0;
};

// A job model holding one beam module with marks, settings and an editor
// on them; the shared undo controller is emptied for each test.
class EditorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterModelTestClasses();
    job = std::make_unique<TestJobModelClass>(nullptr);
    module = NewBeamModel(job.get());
    job->current = module.get();
    settings = std::make_unique<VeskSystemDataClass>(nullptr);
    moduleSettings = std::make_unique<VeskSystemCommonDataClass>(nullptr);
    editor.SetEditorData(job.get(), settings.get());
    editor.setModuleModel(module.get());
    editor.setModuleSettings(moduleSettings.get());
    VeskModuleUndoController().Clear();
    VeskHeadlessMessages().clear();
  }
  void TearDown() override {
    VeskModuleUndoController().Clear();
    VeskHeadlessMessages().clear();
  }
  VeskMemberClass* Mark(const QString& mark) const { return module->GetMemberByMarkName(mark); }
  QString Current() const { return module->currentMember() ? module->currentMember()->markName() : QString(); }
  QString Deleted() const {
    QStringList marks;
    for (const auto& m : module->deletedMemberList()) marks << m->markName();
    return marks.join(',');
  }
  void Undo() { VeskModuleUndoController().Undo(job.get()); }
  void Redo() { VeskModuleUndoController().Redo(job.get()); }

  std::unique_ptr<TestJobModelClass> job;
  std::unique_ptr<TestBeamModelClass> module;
  std::unique_ptr<VeskSystemDataClass> settings;
  std::unique_ptr<VeskSystemCommonDataClass> moduleSettings;
  TestMarkEditor editor;
};

}  // namespace editor_test
