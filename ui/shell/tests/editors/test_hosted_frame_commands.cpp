// A dialog hosting an editing frame: the frame's commands go to the global
// controller as on a screen; OK keeps them one Undo each, Cancel puts the
// member back and leaves both global stacks exactly as they were.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "VeskBaseEditor.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompEditIntegerCommand.h"
#include "VeskCompEditStringCommand.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskEditorsCommand.h"
#include "VeskHostedFrameCommands.h"
#include "VeskInputEditorCore.h"
#include "VeskModel.h"
#include "WidgetTestApp.h"

namespace {

// The span geometry dialog's pattern: the member's snapshot on its own
// controller, the hosted frame's edits held on the global one.
class HostingDialog : public TFormVeskBaseEditor {
 public:
  void InitialiseControls() override {
    TFormVeskBaseEditor::InitialiseControls();
    auto* job = dynamic_cast<VeskModelClass*>(veskModel());
    auto* command =
        undoController().DoCommand(std::make_unique<VeskEditorsCommand>(job, urest_VeskMember), undoLimit());
    command->SetUndoValue(job);
    hosted.Begin(VeskModuleUndoController());
  }
  void UndoUnconfirmedChanges() override {
    TFormVeskBaseEditor::UndoUnconfirmedChanges();
    hosted.Finish(result() == QDialog::Accepted);
  }
  VeskHostedFrameCommands hosted;
};

class HostedFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterModelTestClasses();
    RegisterBeamColumnClasses();
    VeskModuleUndoController().Clear();
    auto comp = std::make_unique<VeskCompModelClass>(&model);
    auto member = VeskCompMemberClass::CreateMember(comp.get());
    member->setMarkName(QStringLiteral("B4"));
    member->setBM_lengthXAxis(QStringLiteral("3000"));
    member->FixUp();
    comp->setCurrentMember(comp->AddMember(std::move(member)));
    model.setModuleModel(jm_Comp, std::move(comp));
    model.setCurrentModel(model.compModel());
    // History before the dialog: two spacing edits, the second undone.
    SetSpacing(100);
    SetSpacing(200);
    Global().Undo(&model);
    ASSERT_EQ(B4()->spacing(), 100);
  }
  void TearDown() override { VeskModuleUndoController().Clear(); }
  static TController& Global() { return VeskModuleUndoController(); }
  VeskCompMemberClass* B4() const {
    return dynamic_cast<VeskCompMemberClass*>(model.compModel()->GetMemberByMarkName(QStringLiteral("B4")));
  }
  // One edit as the frame makes it: push, before, change, after.
  void SetSpacing(int mm) {
    auto* c = Global().DoCommand(std::make_unique<VeskCompEditIntegerCommand>(&model, uret_Spacing), 6);
    c->SetUndoValue(B4()->spacing());
    B4()->setSpacing(mm);
    c->SetRedoValue(B4()->spacing());
  }
  void SetSpans(const QString& text) {
    auto* c = Global().DoCommand(std::make_unique<VeskCompEditStringCommand>(&model, uret_lengthXAxis), 6);
    c->SetUndoValue(B4()->BM_lengthXAxis());
    B4()->setBM_lengthXAxis(text);
    c->SetRedoValue(B4()->BM_lengthXAxis());
  }
  QByteArray MemberBytes() const {
    VeskMemoryStream stream;
    B4()->SaveIt(stream);
    return stream.data();
  }
  // The stacks by identity: a command taken off and put back is not enough.
  std::vector<const TCommand*> UndoStack() const {
    std::vector<const TCommand*> stack;
    for (int i = 0; i < Global().undoCount(); ++i) stack.push_back(Global().UndoItem(i));
    return stack;
  }
  // Returns the member's bytes as the dialog's snapshot has them.
  QByteArray OpenDialogAndEditTwice(HostingDialog& dialog) {
    dialog.InitialiseData(nullptr, &model, nullptr);
    const QByteArray opened = MemberBytes();
    SetSpans(QStringLiteral("4200"));
    SetSpans(QStringLiteral("2000 2200"));
    EXPECT_EQ(B4()->numberOfMemberSpans(), 2);
    return opened;
  }

  VeskModelClass model{nullptr};
};

TEST_F(HostedFrameTest, CancelPutsTheMemberBackAndLeavesBothStacksAsTheyWere) {
  QByteArray before;
  const auto undoBefore = UndoStack();
  ASSERT_EQ(Global().redoCount(), 1);
  {
    HostingDialog dialog;
    before = OpenDialogAndEditTwice(dialog);
    // Undo inside the dialog reaches the frame's edits only.
    Global().Undo(&model);
    Global().Undo(&model);
    Global().Undo(&model);
    EXPECT_EQ(B4()->BM_lengthXAxis(), QStringLiteral("3000"));
    EXPECT_EQ(B4()->spacing(), 100);
    Global().Redo(&model);
    dialog.reject();
    EXPECT_FALSE(dialog.hosted.isHolding());
  }
  EXPECT_EQ(MemberBytes(), before);
  EXPECT_EQ(UndoStack(), undoBefore);
  EXPECT_EQ(Global().redoCount(), 1);
  EXPECT_FALSE(Global().hasMark());
  // Neither Redo nor Undo brings a cancelled state back.
  Global().Redo(&model);
  EXPECT_EQ(B4()->spacing(), 200);
  EXPECT_EQ(B4()->BM_lengthXAxis(), QStringLiteral("3000"));
  Global().Undo(&model);
  Global().Undo(&model);
  EXPECT_EQ(B4()->spacing(), 0);
  EXPECT_EQ(B4()->BM_lengthXAxis(), QStringLiteral("3000"));
}

TEST_F(HostedFrameTest, OkKeepsTheFramesCommandsOneUndoEach) {
  const auto undoBefore = UndoStack();
  {
    HostingDialog dialog;
    OpenDialogAndEditTwice(dialog);
    dialog.accept();
  }
  EXPECT_EQ(Global().undoCount(), int(undoBefore.size()) + 2);
  EXPECT_EQ(Global().redoCount(), 0);  // a new edit drops the old redo
  Global().Undo(&model);
  EXPECT_EQ(B4()->BM_lengthXAxis(), QStringLiteral("4200"));
  EXPECT_EQ(B4()->numberOfMemberSpans(), 1);
  Global().Undo(&model);
  EXPECT_EQ(B4()->BM_lengthXAxis(), QStringLiteral("3000"));
  EXPECT_EQ(B4()->spacing(), 100);
  Global().Redo(&model);
  Global().Redo(&model);
  EXPECT_EQ(B4()->BM_lengthXAxis(), QStringLiteral("2000 2200"));
}

TEST_F(HostedFrameTest, NothingEditedLeavesTheRedoAndADialogInsideADialogHoldsItsOwn) {
  {
    HostingDialog outer;
    outer.InitialiseData(nullptr, &model, nullptr);
    SetSpans(QStringLiteral("4200"));
    {
      HostingDialog inner;
      inner.InitialiseData(nullptr, &model, nullptr);
      SetSpans(QStringLiteral("1000"));
      inner.reject();
    }
    EXPECT_EQ(B4()->BM_lengthXAxis(), QStringLiteral("4200"));
    {
      HostingDialog inner;
      inner.InitialiseData(nullptr, &model, nullptr);
      inner.accept();  // nothing pushed
    }
    outer.accept();
  }
  EXPECT_EQ(Global().undoCount(), 2);
  Global().Undo(&model);
  EXPECT_EQ(B4()->BM_lengthXAxis(), QStringLiteral("3000"));
  // An OK with nothing edited keeps the redo stack.
  {
    HostingDialog dialog;
    dialog.InitialiseData(nullptr, &model, nullptr);
    dialog.accept();
  }
  EXPECT_EQ(Global().redoCount(), 1);
}

}  // namespace
