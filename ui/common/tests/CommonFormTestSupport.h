#pragma once
// A job model whose module in use is the model tests' small beam module,
// with settings and the module window's undo controller emptied for each
// test: the generic mark forms run on it as a module's forms do.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "VeskInputEditorCore.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace common_form_test {

class CommonFormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterModelTestClasses();
    jobModel = std::make_unique<VeskModelClass>(nullptr);
    auto owned = NewBeamModel(jobModel.get());
    module = owned.get();
    jobModel->setModuleModel(jm_Comp, std::move(owned));
    jobModel->setCurrentModel(module);
    settings = std::make_unique<VeskSystemDataClass>(nullptr);
    VeskModuleUndoController().Clear();
    VeskHeadlessMessages().clear();
  }
  void TearDown() override {
    VeskModuleUndoController().Clear();
    VeskHeadlessMessages().clear();
  }
  VeskMemberClass* Mark(const QString& mark) const { return module->GetMemberByMarkName(mark); }
  // The mark's snapshot bytes, its links stored as numbers first as every
  // snapshot does: what an undo must bring back.
  QByteArray Bytes(VeskMemberClass* mark) const {
    module->DoBeforeUndoRedo();
    VeskMemoryStream stream;
    mark->SaveIt(stream);
    return stream.data();
  }
  QStringList Selected() const {
    QStringList marks;
    for (const auto& m : module->memberList())
      if (m->selected()) marks << m->markName();
    return marks;
  }
  void Undo() { VeskModuleUndoController().Undo(jobModel.get()); }
  void Redo() { VeskModuleUndoController().Redo(jobModel.get()); }

  std::unique_ptr<VeskModelClass> jobModel;
  TestBeamModelClass* module = nullptr;
  std::unique_ptr<VeskSystemDataClass> settings;
};

}  // namespace common_form_test
