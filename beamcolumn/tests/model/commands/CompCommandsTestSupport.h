#pragma once
// A job with a beam/column model of two marks, B1 current, as the edit
// command tests start from; a fixture shapes each new mark in AddShape.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "VeskBeamColumnRegistration.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskModel.h"
#include "VeskUndoRedo.h"
#include "VeskUndoRedoEditType.h"

namespace comp_commands_test {

class CompCommandsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterBeamColumnClasses();
    job = std::make_unique<VeskModelClass>(nullptr);
    auto owned = std::make_unique<VeskCompModelClass>(job.get());
    comp = owned.get();
    job->setModuleModel(jm_Comp, std::move(owned));
    job->setCurrentModel(comp);
    b1 = Add(QStringLiteral("B1"));
    b2 = Add(QStringLiteral("B2"));
    comp->setCurrentMember(b1);
  }
  VeskCompMemberClass* Add(const QString& mark, MemberTypeSet kind = mt_Comp, VeskMemberClass* source = nullptr) {
    VeskCompMemberClass* m = comp->CreateAndAddCompMember(false);
    m->setMarkName(mark);
    m->setMemberType(kind);
    if (source) m->setSourceMember(source);
    AddShape(*m);
    return m;
  }
  virtual void AddShape(VeskCompMemberClass&) {}
  QString Current() const { return comp->currentMember() ? comp->currentMember()->markName() : QString(); }

  std::unique_ptr<VeskModelClass> job;
  VeskCompModelClass* comp = nullptr;
  VeskCompMemberClass* b1 = nullptr;
  VeskCompMemberClass* b2 = nullptr;
};

// A command of class C and kind Kind with its undo and redo values.
template <class C, class T>
std::function<std::unique_ptr<TCommand>(IVeskJobModel*)> Make(VeskUndoRedoEditTypeSet kind, T undo, T redo) {
  return [=](IVeskJobModel* model) {
    auto c = std::make_unique<C>(model, kind);
    c->SetUndoValue(undo);
    c->SetRedoValue(redo);
    return c;
  };
}

}  // namespace comp_commands_test
