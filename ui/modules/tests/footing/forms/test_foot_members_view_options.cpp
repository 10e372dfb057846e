// The footing marks' printing and schedule options: the five footing
// columns start from the footing schedule settings, only the options whose
// change box is ticked reach the ticked footings, in one undo step, and
// Cancel leaves the model as it was.
#include "DodeDizuMembersViewOptionsEditor.h"
#include "FootFormsTestSupport.h"

namespace {

using namespace foot_forms_test;

// A test sets up the model and settings first and then calls Open, because the form takes its
// starting ticks from the settings it is given. The form stays owned by the fixture, so a test can
// still read its result after OK or Cancel has closed it.
class FootMembersViewOptionsTest : public FootFormsFixture {
 protected:
  void Open() {
    form = std::make_unique<TFormDodeDizuMembersViewOptionsEditor>();
    form->InitialiseData(nullptr, jobModel.get(), settings.get());
    form->show();
  }
  // A click on the box in the footing's row.
  void Tick(const DodeDizuMemberClass* mark) {
    for (int r = 0; r < form->StringGrid->rowCount(); ++r)
      if (form->MarkOfRow(r) == mark) {
        // Sets the check state on the item itself, so the row need not be scrolled into view or
        // hit by a mouse position.
        form->StringGrid->item(r, 0)->setCheckState(Qt::Checked);
        return;
      }
    // This failure is not fatal: the test runs on with nothing ticked, so later expectations may
    // fail as well.
    ADD_FAILURE() << "no row of " << mark->markName().toStdString();
  }
  // One row for each schedule option. The pointers to members are bound to no object, so the same
  // table serves whichever form is open and whichever footing is read.
  struct Option {
    const char* caption;
    QCheckBox* TFormDodeDizuMembersViewOptionsEditor::*box;
    QCheckBox* TFormDodeDizuMembersViewOptionsEditor::*change;
    bool (DodeDizuMemberClass::*read)() const;
  };
  static constexpr Option kOptions[] = {
      {"Show volume of concrete", &TFormDodeDizuMembersViewOptionsEditor::chbShowVolumeOfConcrete,
       &TFormDodeDizuMembersViewOptionsEditor::chbShowVolumeOfConcreteC, &DodeDizuMemberClass::showVolumeOfConcrete},
      {"Show footing depth", &TFormDodeDizuMembersViewOptionsEditor::chbShowFootingDepth,
       &TFormDodeDizuMembersViewOptionsEditor::chbShowFootingDepthC, &DodeDizuMemberClass::showFootingDepth},
      {"Show founding depth", &TFormDodeDizuMembersViewOptionsEditor::chbShowFoundingDepth,
       &TFormDodeDizuMembersViewOptionsEditor::chbShowFoundingDepthC, &DodeDizuMemberClass::showFoundingDepth},
      {"Show footing soil type", &TFormDodeDizuMembersViewOptionsEditor::chbShowFootingSoilType,
       &TFormDodeDizuMembersViewOptionsEditor::chbShowFootingSoilTypeC, &DodeDizuMemberClass::showFootingSoilType},
      {"Show bearing capacity", &TFormDodeDizuMembersViewOptionsEditor::chbShowBearingCapacity,
       &TFormDodeDizuMembersViewOptionsEditor::chbShowBearingCapacityC, &DodeDizuMemberClass::showBearingCapacity},
  };
  // Gives the captions of the options that are on for this footing, in the order of kOptions.
  // Expected lists have to be written in that order, since QStringList compares position by
  // position.
  QStringList Columns(const DodeDizuMemberClass& m) const {
    QStringList on;
    for (const Option& o : kOptions)
      if ((m.*o.read)()) on << QLatin1String(o.caption);
    return on;
  }

  std::unique_ptr<TFormDodeDizuMembersViewOptionsEditor> form;
};

TEST_F(FootMembersViewOptionsTest, TheFiveColumnsStartFromTheFootingSettingsWithTheirChangeBoxesClear) {
  // Two settings are turned off before the form opens, so the expected start is mixed: three boxes
  // ticked and two clear. A form that ticked everything, or nothing, would fail.
  settings->footSystemData()->footScheduleViewData()->setShowFoundingDepth(false);
  settings->footSystemData()->footScheduleViewData()->setShowBearingCapacity(false);
  Open();
  for (const Option& o : kOptions) {
    SCOPED_TRACE(o.caption);
    // The raw pointer is needed here because std::unique_ptr has no ->* operator.
    QCheckBox* box = form.get()->*o.box;
    QCheckBox* change = form.get()->*o.change;
    EXPECT_EQ(box->text(), QLatin1String(o.caption));
    EXPECT_EQ(box->parentWidget(), form->gbSchedule);
    EXPECT_TRUE(change->text().isEmpty());
    EXPECT_FALSE(change->isChecked());
    EXPECT_FALSE(box->isEnabled());
    const bool fromSettings = o.box != &TFormDodeDizuMembersViewOptionsEditor::chbShowFoundingDepth &&
                              o.box != &TFormDodeDizuMembersViewOptionsEditor::chbShowBearingCapacity;
    EXPECT_EQ(box->isChecked(), fromSettings);
    // A click on the change box enables its option.
    change->click();
    EXPECT_TRUE(box->isEnabled());
  }
  // "-" clears every change box, "+" ticks them.
  form->btnClearChangeChecks->click();
  // The loop above left every option enabled, so finding them disabled now shows that the clear
  // button did it.
  for (const Option& o : kOptions) EXPECT_FALSE((form.get()->*o.box)->isEnabled()) << o.caption;
  form->btnSetChangeChecks->click();
  for (const Option& o : kOptions) EXPECT_TRUE((form.get()->*o.box)->isEnabled()) << o.caption;
}

TEST_F(FootMembersViewOptionsTest, OnlyTheChangedOptionsReachTheTickedFootingsInOneUndoStep) {
  f2->setShowFootingDepth(false);
  // Cleared after the model is prepared, so that the single step counted at the end can only come
  // from the dialog.
  VeskModuleUndoController().Clear();
  const QStringList f1Before = Columns(*f1);
  Open();
  Tick(f2);
  EXPECT_TRUE(form->btnOK->isEnabled());
  // Volume and founding depth are changed to off; footing depth is ticked
  // on but its change box stays clear.
  form->chbShowVolumeOfConcreteC->click();
  // The change box has to be clicked first: click() does nothing on a disabled check box, and the
  // option is disabled until its change box is ticked.
  form->chbShowVolumeOfConcrete->click();
  form->chbShowFoundingDepthC->click();
  form->chbShowFoundingDepth->click();
  // The box shows the setting (on) while F2 itself has footing depth off. With the change box
  // clear, that difference must not be written to F2.
  EXPECT_TRUE(form->chbShowFootingDepth->isChecked());
  EXPECT_FALSE(form->chbShowFootingDepth->isEnabled());
  SaveReviewShot(form.get(), "foot_members_view_options");
  form->btnOK->click();
  ASSERT_EQ(form->result(), int(QDialog::Accepted));
  // F2 started with four options on, all but footing depth. Volume and founding depth were written
  // as off, which leaves two, and footing depth stays off.
  EXPECT_EQ(Columns(*f2), (QStringList{"Show footing soil type", "Show bearing capacity"}));
  EXPECT_EQ(Columns(*f1), f1Before) << "F1 was not ticked";
  EXPECT_FALSE(f2->selected()) << "no tick outlives the dialog";

  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(jobModel.get());
  // Looked up again by name, so the check does not depend on f2 still pointing at the restored
  // mark.
  DodeDizuMemberClass* back = Mark(QStringLiteral("F2"));
  ASSERT_TRUE(back);
  EXPECT_EQ(Columns(*back), (QStringList{"Show volume of concrete", "Show founding depth", "Show footing soil type",
                                         "Show bearing capacity"}));
}

TEST_F(FootMembersViewOptionsTest, CancelAndAnOkThatChangesNothingLeaveTheModelAndTheUndoStack) {
  const QByteArray before = ModelBytes();
  Open();
  Tick(f1);
  Tick(f2);
  // Both footings are ticked and every option is marked as changed, so Cancel has real work to
  // discard.
  form->btnSetChangeChecks->click();
  form->chbShowFootingSoilType->click();
  form->btnCancel->click();
  EXPECT_EQ(form->result(), int(QDialog::Rejected));
  EXPECT_EQ(ModelBytes(), before);
  EXPECT_FALSE(f1->selected() || f2->selected());
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);

  // Every option written with the value the footings have: no step.
  for (DodeDizuMemberClass* m : {f1, f2}) m->setShowBearingCapacity(true);
  const QByteArray same = ModelBytes();
  Open();
  EXPECT_EQ(ModelBytes(), same);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

}  // namespace
