// The member span material dialog on a three-span mark: its span list, and
// the member and the window's undo stacks after Cancel and after OK.
#include <QTest>
#include <QTimer>

#include "EventWaits.h"
#include "FormVeskCompMemberSpanMaterialEditor.h"
#include "SpanMaterialFrameTestSupport.h"
#include "WidgetTestApp.h"
#include "VeskCompMaterialData.h"
#include "MemberSpanTimberData.h"

namespace span_material_test {
namespace {

// Does nothing either way: a command of the window's stacks from before.
class EarlierCommand : public TCommand {};

class CompMemberSpanMaterialEditorTest : public SpanMaterialFrameFixture {
 protected:
  void SetUp() override {
    SpanMaterialFrameFixture::SetUp();
    mark = Add(QStringLiteral("B4"));
    mark->compData.BM_lengthXAxis = QStringLiteral("3000 3500 4000");
    mark->RecalculateSpans(lat_XAxis);
    mark->setApplyMaterialToAllSpans(false);
    mark->setCurrentMemberSpan(mark->GetMemberSpan(2));
    // As a mark of a job read from its file and listed by the window is:
    // the snapshot's restore fixes the mark up the same way.
    mark->AdjustNumberOfLoadCombinations();
    mark->FixUp();
    model->SortMemberList(1);
    // One command to undo and one to redo before the dialog opens.
    TController& global = VeskModuleUndoController();
    global.DoCommand(std::make_unique<EarlierCommand>(), 6);
    global.DoCommand(std::make_unique<EarlierCommand>(), 6);
    global.Undo(road->model());
  }
  void TearDown() override {
    dialog.reset();
    SpanMaterialFrameFixture::TearDown();
  }
  TFormVeskCompMemberSpanMaterialEditor& Dialog() {
    dialog = std::make_unique<TFormVeskCompMemberSpanMaterialEditor>();
    dialog->veskCompMember = mark;
    dialog->InitialiseData(road->job(), road->model(), Settings());
    dialog->show();
    QApplication::processEvents();
    return *dialog;
  }
  // Picks the span of that list place, as the user does.
  void ChooseSpan(int index) {
    dialog->cbSpan->setCurrentIndex(index);
    emit dialog->cbSpan->activated(index);
  }
  // Another library material than the span's, as the user picks it.
  void ChooseOtherMaterial() {
    QComboBox* list = dialog->frame->cbMaterialList;
    const int next = (list->currentIndex() + 1) % list->count();
    list->setCurrentIndex(next);
    emit list->activated(next);
    EXPECT_TRUE(WaitUntil([&] { return !dialog->frame->Timer1->isActive(); }));
  }
  QString SpanMaterialName(int span) const {
    VeskCompMemberClass* m = Mark(QStringLiteral("B4"));
    return m->GetMemberSpan(span)->materialData()->timberData()->materialMGDWName();
  }
  QByteArray ModelBytes() const {
    VeskMemoryStream stream;
    model->SaveIt(stream);
    return stream.data();
  }

  VeskCompMemberClass* mark = nullptr;
  std::unique_ptr<TFormVeskCompMemberSpanMaterialEditor> dialog;
};

TEST_F(CompMemberSpanMaterialEditorTest, TheSpansAreListedInOrderStartingOnTheCurrentOne) {
  TFormVeskCompMemberSpanMaterialEditor& d = Dialog();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Member span material editor"));
  ASSERT_EQ(d.cbSpan->count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(d.cbSpan->itemText(i), mark->GetMemberSpan(i + 1)->name());
  EXPECT_EQ(d.cbSpan->currentIndex(), 1);
  EXPECT_EQ(d.currentSpan(), mark->GetMemberSpan(2));
  ChooseSpan(2);
  EXPECT_EQ(mark->currentMemberSpan(), mark->GetMemberSpan(3));
  EXPECT_EQ(d.frame->CurrentSpan(), mark->GetMemberSpan(3));
}

TEST_F(CompMemberSpanMaterialEditorTest, CancelAfterChangingTwoSpansLeavesTheMemberAndBothStacksAsTheyWere) {
  const QByteArray before = ModelBytes();
  TController& global = VeskModuleUndoController();
  const TCommand* top = global.UndoTop();
  const QString span2 = SpanMaterialName(2), span3 = SpanMaterialName(3);

  Dialog();
  ChooseOtherMaterial();
  ChooseSpan(2);
  ChooseOtherMaterial();
  ASSERT_NE(SpanMaterialName(2), span2);
  ASSERT_NE(SpanMaterialName(3), span3);
  SaveReviewShot(dialog.get(), "member_span_material_dialog");
  dialog->reject();

  EXPECT_EQ(ModelBytes(), before);
  EXPECT_EQ(SpanMaterialName(2), span2);
  EXPECT_EQ(global.undoCount(), 1);
  EXPECT_EQ(global.UndoTop(), top);
  EXPECT_EQ(global.redoCount(), 1);
}

TEST_F(CompMemberSpanMaterialEditorTest, OKLeavesOneUndoPerChange) {
  TController& global = VeskModuleUndoController();
  const QString span2 = SpanMaterialName(2), span3 = SpanMaterialName(3);
  Dialog();
  ChooseOtherMaterial();
  ChooseSpan(2);
  ChooseOtherMaterial();
  const QString chosen2 = SpanMaterialName(2), chosen3 = SpanMaterialName(3);
  dialog->accept();
  EXPECT_EQ(SpanMaterialName(3), chosen3);
  ASSERT_EQ(global.undoCount(), 3);
  global.Undo(road->model());
  EXPECT_EQ(SpanMaterialName(3), span3);
  EXPECT_EQ(SpanMaterialName(2), chosen2);
  global.Undo(road->model());
  EXPECT_EQ(SpanMaterialName(2), span2);
  global.Redo(road->model());
  global.Redo(road->model());
  EXPECT_EQ(SpanMaterialName(2), chosen2);
  EXPECT_EQ(SpanMaterialName(3), chosen3);
}

TEST_F(CompMemberSpanMaterialEditorTest, TheSpanMaterialRowOpensTheDialogOverTheEditor) {
  VeskCompDialogRegistration row(VeskCompDialogSet::SpanMaterial, &RunCompMemberSpanMaterialEditor);
  TestCompEditor& editor = Editor();
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TFormVeskCompMemberSpanMaterialEditor*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    shown = true;
    // The frame's section dialogs open over the same editor.
    EXPECT_EQ(d->frame->sectionDialogs.editor, &editor);
    EXPECT_EQ(d->veskCompMember, mark);
    d->reject();
  });
  EXPECT_FALSE(RunCompDialog(VeskCompDialogSet::SpanMaterial, editor, mark));
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace span_material_test
