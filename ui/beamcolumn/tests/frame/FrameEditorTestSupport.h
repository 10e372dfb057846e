#pragma once
// An imported frame of four spans along X (nodes 3000 mm apart, the second
// node lifted by a chosen offset), its frame member and the frame member
// editor on them, wired to the detailed screen for the launcher table.
#include "CompWindowTestSupport.h"
#include "VeskCompFrameMemberEditor.h"
#include "VeskCompFrameModel.h"
#include "VeskCompFrameModelEditor.h"
#include "VeskInputEditorCore.h"

namespace frame_editor_test {

class FrameEditorFixture : public comp_window_test::CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    Settings()->systemData.ConfirmToDelete = false;
  }
  void TearDown() override {
    frameEditor.reset();
    CompWindowFixture::TearDown();
  }
  // Spans 1..4 between nodes N1..N5 (frames name spans by number); N2 lies
  // offset mm off the line.
  void BuildFrame(float offset = 0) {
    fm = model->CreateAndAddFrameModel(fmt_SpaceGass);
    fm->setName(QStringLiteral("Portal"));
    for (int i = 0; i < 5; ++i) {
      nodes[i] = fm->CreateAndAddNode({3000.0f * float(i), i == 1 ? offset : 0.0f, 0});
      nodes[i]->setName(QStringLiteral("N%1").arg(i + 1));
    }
    for (int i = 0; i < 4; ++i) {
      spans[i] = fm->CreateAndAddMemberSpanBetween(nodes[i], nodes[i + 1]);
      spans[i]->setName(QString::number(i + 1));
      spans[i]->setSectionSize(QStringLiteral("310UB40.4"));
    }
    frameMember = model->CreateAndAddCompMember(false);
    frameMember->setMarkName(QStringLiteral("F1"));
    frameMember->setMemberType(mt_CompFrame);
    frameMember->setFrameModel(fm);
    frameMember->validateInput = [](VeskCompMemberClass&) { return true; };
    model->setCurrentMember(frameMember);
  }
  // A point load of 5 kN on span 1, applied in combination 1.
  void LoadFirstSpan() {
    VeskCompFrameMemberSpanLoadClass* r = spans[0]->CreateAndAddLoad();
    r->setName(QStringLiteral("G"));
    r->setLoadType(flt_Load);
    r->setLoadString(QStringLiteral("1 4 13 1.000 2.000 -5.0 -5.0"));
    VeskCompFrameLoadClass* l = fm->GetLoadCombination(1)->CreateAndAddFrameLoad();
    l->setName(QStringLiteral("G"));
    l->setApply(true);
  }
  TFrameVeskCompFrameMemberEditor& Frame() {
    if (!frameEditor) {
      frameEditor = std::make_unique<TFrameVeskCompFrameMemberEditor>();
      frameEditor->inputEditor = &Editor();
      frameEditor->InitialiseData(road->job(), road->model(), Settings());
      frameEditor->updateUndoRedo = true;
      frameEditor->resize(1000, 700);
    }
    return *frameEditor;
  }
  void Select(std::initializer_list<int> which) {
    fm->SetSpansSelected(false);
    for (int i : which) spans[i - 1]->setSelected(true);
    fm->UpdateSelectedItems();
  }
  // The frame models made anew as the frame model editor does: by its
  // Cancel, or by an Undo of the step its OK left. The frame's pointers
  // then point into the new model.
  enum class Remake { Cancel, Undo };
  void RemakeFrameModels(Remake way) {
    VeskModuleUndoController().Clear();
    {
      TFormVeskCompFrameModelEditor form;
      form.InitialiseData(road->job(), road->model(), Settings());
      if (way == Remake::Cancel) {
        form.reject();
      } else {
        form.btnAdd->click();
        form.btnOK->click();
      }
    }
    if (way == Remake::Undo) {
      ASSERT_TRUE(VeskModuleUndoController().CanUndo());
      VeskModuleUndoController().Undo(road->model());
    }
    VeskModuleUndoController().Clear();
    fm = dynamic_cast<VeskCompFrameModelClass*>(frameMember->frameModel());
    ASSERT_NE(fm, nullptr);
    for (int i = 0; i < 5; ++i) nodes[i] = fm->GetNode(i + 1);
    for (int i = 0; i < 4; ++i) spans[i] = fm->GetMemberSpan(i + 1);
  }
  QList<VeskCompMemberClass*> Alternatives() const {
    QList<VeskCompMemberClass*> out;
    for (int i = 1; i <= model->numberOfMembers(); ++i)
      if (auto* m = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i));
          m && m->memberType() == mt_CompFrameAltGeo && m->sourceMember() == frameMember)
        out << m;
    return out;
  }

  VeskCompFrameModelClass* fm = nullptr;
  VeskCompFrameNodeClass* nodes[5] = {};
  VeskCompFrameMemberSpanClass* spans[4] = {};
  VeskCompMemberClass* frameMember = nullptr;
  std::unique_ptr<TFrameVeskCompFrameMemberEditor> frameEditor;
};

}  // namespace frame_editor_test
