// The marks' revision editor: ticks spread from a primary to its
// alternatives, Apply sets the chosen revision on the ticked marks, and
// Cancel gives every mark its revision back while the ticks stay.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "VeskMemberRevisionEditor.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

// Drives the revision editor over three marks: B1, its alternative B1-alt, and B2, which alone
// starts with a revision. A tick is the mark's own currPrintToComps flag, mirrored by the check
// state of its tree node. Apply and Clear write revisions straight to the ticked marks, and Cancel
// puts back those held when the dialog opened. Marks and settings must therefore be prepared
// before Open, which initialises the dialog from them.
class MemberRevisionEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterModelTestClasses();
    auto beams = NewBeamModel(&model);
    module = beams.get();
    model.setModuleModel(jm_Comp, std::move(beams));
    model.setCurrentModel(module);
    revA = model.CreateAndAddRevision();
    revA->setName(QStringLiteral("A"));
    // The text #13#10 inside the stored description stands for a line break; the notes box must
    // show it as one newline.
    revA->setDescription(QStringLiteral("First issue#13#10for approval"));
    revA->setUserName(QStringLiteral("Tester"));
    revB = model.CreateAndAddRevision();
    revB->setName(QStringLiteral("B"));
    b1 = module->Add(QStringLiteral("B1"));
    b1alt = module->Add(QStringLiteral("B1-alt"), mt_CompAltSize, b1);
    b2 = module->Add(QStringLiteral("B2"));
    // With B2 on a revision and the others on none, Cancel has to restore both a real pointer and
    // a null one.
    b2->setRevision(revB);
    // Ticks are stored on the marks, so they are cleared here to give each test a known start.
    for (VeskMemberClass* m : {b1, b1alt, b2}) m->setCurrPrintToComps(false);
  }
  std::unique_ptr<TFormVeskMemberRevisionEditor> Open() {
    auto d = std::make_unique<TFormVeskMemberRevisionEditor>();
    d->InitialiseData(nullptr, &model, &settings);
    return d;
  }

  VeskSystemDataClass settings{nullptr};
  VeskModelClass model{nullptr};
  TestBeamModelClass* module = nullptr;
  VeskRevisionClass* revA = nullptr;
  VeskRevisionClass* revB = nullptr;
  VeskMemberClass* b1 = nullptr;
  VeskMemberClass* b1alt = nullptr;
  VeskMemberClass* b2 = nullptr;
};

TEST_F(MemberRevisionEditorTest, TickingAPrimaryTicksItsAlternativesAndAnAlternativeAlone) {
  auto d = Open();
  EXPECT_EQ(d->tvItemsToPrint->topLevelItemCount(), 2) << "alternatives stand under their primary";
  EXPECT_EQ(d->rebNotes->toPlainText(), QStringLiteral("First issue\nfor approval"));
  EXPECT_EQ(d->ebUserName->text(), QStringLiteral("Tester"));
  d->ToggleNode(d->NodeOf(b1));
  EXPECT_TRUE(b1->currPrintToComps());
  EXPECT_TRUE(b1alt->currPrintToComps());
  EXPECT_EQ(d->NodeOf(b1alt)->checkState(0), Qt::Checked);
  EXPECT_FALSE(b2->currPrintToComps());
  // This second toggle must clear B1 and B1-alt together. The next one then ticks B1-alt alone;
  // had the alternative kept its tick, that toggle would have cleared it. The primary stays
  // unticked, so ticks spread down but not up.
  d->ToggleNode(d->NodeOf(b1));
  d->ToggleNode(d->NodeOf(b1alt));
  EXPECT_FALSE(b1->currPrintToComps());
  EXPECT_TRUE(b1alt->currPrintToComps());
  d->btnCancel->click();
}

TEST_F(MemberRevisionEditorTest, ApplyThenCancelGivesEveryMemberItsOldRevisionAndTheTicksStay) {
  auto d = Open();
  d->SelectAll(true, false);
  // Apply uses the revision chosen in this box, so the results below mean something only if it
  // starts on A.
  ASSERT_EQ(d->cbRevisionName->currentText(), QStringLiteral("A"));
  d->ActionApplyExecute();
  EXPECT_EQ(b1->revision(), revA);
  EXPECT_EQ(b2->revision(), revA);
  EXPECT_EQ(b1alt->revision(), revA);
  d->btnCancel->click();
  EXPECT_EQ(b1->revision(), nullptr);
  EXPECT_EQ(b1alt->revision(), nullptr);
  EXPECT_EQ(b2->revision(), revB);
  // Cancel undoes the revisions only; the ticks made by SelectAll are still on the marks.
  for (VeskMemberClass* m : {b1, b1alt, b2}) EXPECT_TRUE(m->currPrintToComps()) << m->markName().toStdString();
}

TEST_F(MemberRevisionEditorTest, ClearSelectAndOkKeepTheirChanges) {
  auto d = Open();
  // Index 1 is the second revision, B. Select then ticks the marks that carry it, which is B2
  // alone.
  d->cbRevisionName->setCurrentIndex(1);
  d->ActionSelectExecute();
  EXPECT_FALSE(b1->currPrintToComps());
  EXPECT_TRUE(b2->currPrintToComps()) << "the marks of revision B";
  d->ActionClearExecute();
  EXPECT_EQ(b2->revision(), nullptr);
  // Edited from the chosen day on: B1 was stamped when it was made.
  d->SelectModifiedAfter(b2->dateEdited());
  EXPECT_TRUE(b2->currPrintToComps());
  // OK has to leave the cleared revision as it is; restoring the opening state here would bring B
  // back on B2.
  d->btnOK->click();
  EXPECT_EQ(b2->revision(), nullptr);
}

TEST_F(MemberRevisionEditorTest, SchedulesGroupTheTreeForTheBeamColumnModule) {
  // Set before Open, because the schedule button's starting state depends on the application name.
  settings.systemData.ApplicationName.Assign(QStringLiteral("VESKcomp"));
  auto d = Open();
  EXPECT_TRUE(d->btnShowSchedule->isChecked());
  ASSERT_EQ(d->tvItemsToPrint->topLevelItemCount(), 1) << "one node per schedule after ALL SCHEDULES";
  EXPECT_EQ(d->tvItemsToPrint->topLevelItem(0)->text(0), QStringLiteral("SCHEDULE"));
  EXPECT_EQ(d->tvItemsToPrint->topLevelItem(0)->childCount(), 2);
  // Switching the button off rebuilds the tree at once: one schedule node with two children
  // becomes two top-level marks.
  d->btnShowSchedule->setChecked(false);
  EXPECT_EQ(d->tvItemsToPrint->topLevelItemCount(), 2);
  d->btnCancel->click();
}

TEST_F(MemberRevisionEditorTest, Screenshot) {
  // Ticked before the dialog exists, so the tree has to take its check states from the marks as it
  // is built.
  VeskMemberRevisionMarks::Tick(*module, b1, true);
  auto d = Open();
  d->show();
  QApplication::processEvents();
  QTreeWidgetItem* alt = d->NodeOf(b1alt);
  ASSERT_TRUE(alt);
  EXPECT_TRUE(alt->flags() & Qt::ItemIsUserCheckable);
  EXPECT_EQ(alt->checkState(0), Qt::Checked) << "the alternative follows its primary";
  SaveReviewShot(d.get(), "member_revision_editor");
  d->btnCancel->click();
}

}  // namespace
