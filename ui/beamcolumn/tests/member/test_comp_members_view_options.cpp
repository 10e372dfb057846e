// The beam/column form of the options of many marks, opened from the
// window's Marks menu on the example job: its four schedule options start
// from the settings' member schedule defaults and reach a mark only with
// their change box ticked; one Undo takes the OK back, results and all.
#include "CompMarkFormsTestSupport.h"
#include "VeskCompMembersViewOptionsEditor.h"
#include "VeskMembersScheduleEditor.h"
#include "VeskMemberSchedule.h"

namespace {

using namespace comp_mark_forms_test;

class CompMembersViewOptionsTest : public CompMarkFormsFixture {
 protected:
  void SetUp() override {
    CompMarkFormsFixture::SetUp();
    editor = OpenWindow();
    ASSERT_TRUE(editor);
  }
  QAction* MenuItem(const char* name) const {
    for (QAction* a : window->menuMarks->actions())
      if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
  }
  // Runs the form from the Marks menu with the script, then OK.
  void RunOptions(std::function<void(TFormVeskCompMembersViewOptionsEditor*)> script) {
    WhenDialogAppears<TFormVeskCompMembersViewOptionsEditor>([script](TFormVeskCompMembersViewOptionsEditor* d) {
      script(d);
      d->btnOK->click();
    });
    editor->UpdateActions();
    QAction* item = MenuItem("ActionMembersViewOptions");
    ASSERT_TRUE(item && item->isVisible() && item->isEnabled());
    item->trigger();
  }
  static void Tick(TFormVeskMembersViewOptionsEditor* d, const QStringList& marks) {
    for (int r = 0; r < d->StringGrid->rowCount(); ++r)
      if (d->MarkOfRow(r) && marks.contains(d->MarkOfRow(r)->markName()))
        d->StringGrid->item(r, 0)->setCheckState(Qt::Checked);
  }
  // A mark as a snapshot takes it.
  QByteArray MarkBytes(const char* mark) const {
    model->DoBeforeUndoRedo();
    VeskMemoryStream stream;
    Mark(QLatin1String(mark))->SaveIt(stream);
    return stream.data();
  }
  QList<QByteArray> AllMarkBytes() const {
    QList<QByteArray> marks;
    for (const char* mark : {"B1", "B2", "B3"}) marks << MarkBytes(mark);
    return marks;
  }
  TFrameVeskCompComplexInputEditor* editor = nullptr;
};

TEST_F(CompMembersViewOptionsTest, DesignSpansReachTheMarksOnlyWithTheirChangeBoxAndUndoAsOne) {
  VeskCompScheduleViewDataClass* defaults = Settings()->compSystemData()->compScheduleViewData();
  ASSERT_TRUE(defaults);
  // Each box starts from the settings' flag of its own caption.
  defaults->setShowFFInSchedule(false);
  defaults->setShowDesignSpans(true);
  defaults->setShowBaseSpans(false);
  defaults->setShowSpacing(true);
  for (const char* mark : {"B1", "B2", "B3"}) Mark(QLatin1String(mark))->setShowDesignSpans(false);
  const QList<QByteArray> before = AllMarkBytes();

  // The box ticked, its change box not: nothing written.
  RunOptions([](TFormVeskCompMembersViewOptionsEditor* d) {
    EXPECT_FALSE(d->chbShowFFInSchedule->isChecked());
    EXPECT_FALSE(d->chbShowBaseSpans->isChecked());
    EXPECT_TRUE(d->chbShowDesignSpans->isChecked());
    EXPECT_TRUE(d->chbShowSpacing->isChecked());
    EXPECT_FALSE(d->chbShowDesignSpans->isEnabled());
    Tick(d, {QStringLiteral("B1"), QStringLiteral("B3")});
    d->chbShowDesignSpans->setChecked(true);
  });
  EXPECT_FALSE(Mark(QStringLiteral("B1"))->compData.ShowDesignSpans);
  EXPECT_EQ(AllMarkBytes(), before);
  EXPECT_FALSE(window->ActionUnDo->isEnabled()) << "nothing recorded";

  const bool b1Spacing = Mark(QStringLiteral("B1"))->compData.ShowSpacing;
  RunOptions([](TFormVeskCompMembersViewOptionsEditor* d) {
    Tick(d, {QStringLiteral("B1"), QStringLiteral("B3")});
    d->chbShowDesignSpansC->setChecked(true);
    EXPECT_TRUE(d->chbShowDesignSpans->isEnabled());
    d->chbShowDesignSpans->setChecked(true);
    d->show();
    SaveReviewShot(d, "comp_members_view_options");
  });
  EXPECT_TRUE(Mark(QStringLiteral("B1"))->compData.ShowDesignSpans);
  EXPECT_TRUE(Mark(QStringLiteral("B3"))->compData.ShowDesignSpans);
  EXPECT_FALSE(Mark(QStringLiteral("B2"))->compData.ShowDesignSpans) << "not ticked";
  EXPECT_EQ(Mark(QStringLiteral("B1"))->compData.ShowSpacing, b1Spacing) << "its change box was clear";
  EXPECT_TRUE(Mark(QStringLiteral("B1"))->calculated()) << "an option of printing leaves the results";
  UndoRedo(true);
  EXPECT_FALSE(Mark(QStringLiteral("B1"))->compData.ShowDesignSpans);
  EXPECT_FALSE(Mark(QStringLiteral("B3"))->compData.ShowDesignSpans);
  EXPECT_TRUE(Mark(QStringLiteral("B1"))->calculated());
  UndoRedo(false);
  EXPECT_TRUE(Mark(QStringLiteral("B3"))->compData.ShowDesignSpans);
}

// "Marks schedules..." of the window: a move to another schedule sorts
// the mark list again when it shows marks by schedule.
TEST_F(CompMembersViewOptionsTest, TheScheduleEditorOfTheWindowSortsTheMarksBySchedule) {
  model->CreateDefaultSchedules(Settings());
  ASSERT_GE(model->numberOfMemberSchedules(), 2);
  for (const char* mark : {"B1", "B2", "B3"}) Mark(QLatin1String(mark))->SetMemberScheduleIndex(2);
  VeskMemberScheduleClass* gf = model->CreateAndAddMemberSchedule();
  gf->setName(QStringLiteral("GF"));
  Settings()->compSystemData()->applicationSettings()->setDisplayInOrder(50);
  model->SortMemberList(50);
  QAction* item = window->MenuAction(QStringLiteral("ActionEditMembersSchedules"));
  window->UpdateMenuItems();
  ASSERT_TRUE(item && item->isEnabled());
  const int before = Mark(QStringLiteral("B1"))->memberScheduleIndex();
  WhenDialogAppears<TFormVeskMembersScheduleEditor>([gf](TFormVeskMembersScheduleEditor* d) {
    int column = -1;
    for (int c = 0; c < d->StringGrid->columnCount(); ++c)
      if (d->ScheduleOfColumn(c) == gf) column = c;
    for (int r = 0; r < d->StringGrid->rowCount(); ++r)
      if (d->MarkOfRow(r)->markName() == QStringLiteral("B1")) d->ChooseSchedule(r, column);
    d->btnOK->click();
  });
  item->trigger();
  EXPECT_EQ(Mark(QStringLiteral("B1"))->memberSchedule(), gf);
  EXPECT_EQ(model->GetMember(model->numberOfMembers()), Mark(QStringLiteral("B1")));
  UndoRedo(true);
  EXPECT_EQ(Mark(QStringLiteral("B1"))->memberScheduleIndex(), before);
}

}  // namespace
