// The bolt group editor: lengths, names without letter case, the number
// edits' ranges, the OK check, nested dialogs and Cancel.
#include <QTest>

#include "BoltEditorTestSupport.h"
#include "EventWaits.h"
#include "VeskBoltGradeEditor.h"
#include "VeskBoltGroupEditor.h"
#include "VeskBoltListOrderEditor.h"
#include "VeskPaintBoxView.h"

namespace {

// The helpers call the editor's own checks for a length cell or a number edit, so that an accepted
// or refused value can be tested without moving the focus.
class BoltGroupEditorTest : public BoltEditorTest {
 protected:
  // Presets are set before InitialiseData, which reads them. Left null, the editor starts on a
  // group and bolt of the library, in these tests group and m20.
  std::unique_ptr<TFormVeskBoltGroupEditor> Open(VeskBoltGroupClass* presetGroup = nullptr,
                                                 VeskBoltClass* presetBolt = nullptr) {
    auto d = std::make_unique<TFormVeskBoltGroupEditor>();
    d->boltCollection = &bolts;
    d->boltGroup = presetGroup;
    d->bolt = presetBolt;
    d->InitialiseData(nullptr, nullptr, &settings);
    return d;
  }
  static TVeskCellVerdict Size(TFormVeskBoltGroupEditor& d, int row, const QString& text) {
    return d.CheckLengthCell(TVeskCellEdit{row, 1, VeskCellKind::ck_Text, text, -1, false});
  }
  // Lengths are numbered from 1 in the library, and the list keeps their stored order, so it shows
  // whether they are sorted.
  static QList<int> Sizes(const VeskBoltClass* b) {
    QList<int> sizes;
    for (int i = 1; i <= b->numberOfBoltLengths(); ++i) sizes << b->GetBoltLength(i)->size();
    return sizes;
  }
  // Returns whether the value was taken. On a refusal the editor puts the stored value back in the
  // edit.
  static bool Leave(TFormVeskBoltGroupEditor& d, int which, const QString& text) {
    d.numberEdits[which]->setText(text);
    return d.LeaveNumberEdit(which);
  }
};

TEST_F(BoltGroupEditorTest, ANewLengthIsTheLongestPlusFiveAndSizesMustBeNewAndAboveZero) {
  auto d = Open();
  ASSERT_EQ(d->bolt, m20);
  ASSERT_EQ(d->StringGrid->DataRowCount(), 3);
  // Lengths 16, 20, 30: the longest 30 + 5 = 35.
  d->btnAddLength->click();
  EXPECT_EQ(Sizes(m20), (QList<int>{16, 20, 30, 35}));
  EXPECT_EQ(d->StringGrid->currentRow(), 3);
  EXPECT_EQ(d->StringGrid->CellText(3, 1), QStringLiteral("35"));
  const QString notAboveZero = QStringLiteral("The value for length size must be greater then 0.");
  // Text that is no number gets the same answer as zero, and a refused size leaves the list as it
  // was.
  EXPECT_EQ(Size(*d, 3, QStringLiteral("0")).Message, notAboveZero);
  EXPECT_EQ(Size(*d, 3, QStringLiteral("-10")).Message, notAboveZero);
  EXPECT_EQ(Size(*d, 3, QStringLiteral("abc")).Message, notAboveZero);
  EXPECT_EQ(Size(*d, 3, QStringLiteral("20")).Message, QStringLiteral("The length size '20' already exists."));
  EXPECT_EQ(Sizes(m20), (QList<int>{16, 20, 30, 35}));
  // An accepted size takes its sorted place and stays current.
  ASSERT_TRUE(Size(*d, 3, QStringLiteral("18")).Accepted);
  // The sorting and the refilling of the grid wait for the timer, so the order and the current row
  // can be checked after it has run. Here 35 becomes 18 and moves from row 3 to row 1, between 16
  // and 20.
  EXPECT_TRUE(WaitTimerDone(&d->Timer1));
  EXPECT_EQ(Sizes(m20), (QList<int>{16, 18, 20, 30}));
  EXPECT_EQ(d->StringGrid->currentRow(), 1);
  EXPECT_EQ(d->StringGrid->CellText(1, 1), QStringLiteral("18"));
  EXPECT_EQ(m20->actualLength(), 18) << "the current row is the bolt's length in use";
  // A new bolt's first length: 0 + 5 = 5.
  Name(QStringLiteral("M24"));
  d->btnAddBolt->click();
  ASSERT_EQ(d->bolt->name(), QStringLiteral("M24"));
  EXPECT_TRUE(d->StringGrid->IsPlaceholderRow(0)) << "no lengths: one blank row";
  EXPECT_FALSE(d->btnDeleteLength->isEnabled());
  // With no length to start from the longest counts as 0, which gives 5, and the blank row is
  // replaced by a real one.
  d->btnAddLength->click();
  EXPECT_EQ(Sizes(d->bolt), QList<int>{5});
}

TEST_F(BoltGroupEditorTest, NamesDifferingOnlyInLetterCaseAreRefused) {
  auto d = Open();
  // A bolt "m20" beside "M20"; the name dialog comes again and is cancelled.
  WhenModal([](QWidget* w) {
    auto* r = qobject_cast<TFormVeskRename*>(w);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Create new bolt"));
    r->ebName->setText(QStringLiteral("m20"));
    // Set up before OK is clicked: the refused name brings the dialog up again inside that click,
    // and without this nothing would close it.
    WhenModal([](QWidget* again) { again->close(); });
    r->btnOK->click();
  });
  // Runs the whole exchange above before it returns: the first name, its refusal and the cancelled
  // second dialog.
  d->btnAddBolt->click();
  EXPECT_TRUE(Errors().contains(QStringLiteral("The bolt name 'm20' already exists.")));
  EXPECT_EQ(group->numberOfBolts(), 1);
  // A group "m20 8.8/s" beside "M20 8.8/S", also when that one is current.
  VeskHeadlessMessages().clear();
  WhenModal([](QWidget* w) {
    auto* r = qobject_cast<TFormVeskRename*>(w);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Copy current bolt group"));
    r->ebName->setText(QStringLiteral("m20 8.8/s"));
    WhenModal([](QWidget* again) { again->close(); });
    r->btnOK->click();
  });
  // A copy is a further group beside its source, so even the current group's own name in other
  // letter case is a clash here.
  d->btnCopy->click();
  EXPECT_TRUE(Errors().contains(QStringLiteral("The bolt group name 'm20 8.8/s' already exists.")));
  EXPECT_EQ(bolts.numberOfBoltGroups(), 1);
  // Its own name in other case is a rename it takes.
  Name(QStringLiteral("m20 8.8/s"));
  // A rename leaves the group itself out of the comparison, so the same text that the copy was
  // refused is taken now.
  d->btnRename->click();
  EXPECT_EQ(group->name(), QStringLiteral("m20 8.8/s"));
  EXPECT_EQ(d->cbBoltGroupName->currentText(), QStringLiteral("m20 8.8/s"));
}

// The ranges are inclusive: head diameter ratio 1 to 7, hole oversize 0 to
// 10 mm, and so on.
TEST_F(BoltGroupEditorTest, NumberEditsTakeTheirRangeWithItsEndsAndRefuseBeyond) {
  auto d = Open();
  using E = TFormVeskBoltGroupEditor;
  // A null message marks a value that must be accepted without an error. The cases work on one
  // open editor and build on each other: 7 is stored first, so the refusal of 7.01 has to leave 7,
  // and 0 likewise has to outlast -0.01.
  const struct {
    int which;
    const char* typed;
    bool taken;
    const char* message;
  } cases[] = {
      {E::ne_HeadDiameter, "7", true, nullptr},
      {E::ne_HeadDiameter, "7.01", false, "The value for Bolt head diameter ratio must be between 1 and 7."},
      {E::ne_HeadThickness, "0.49", false, "The value for Bolt head thickness ratio must be between 0.5 and 2."},
      {E::ne_ThreadLength, "1.5", true, nullptr},
      {E::ne_HoleOversize, "0", true, nullptr},
      {E::ne_HoleOversize, "-0.01", false, "The value for Bolt hole oversize must be between 0 and 10."},
      {E::ne_ThreadAngle, "75.5", false, "The value for Bolt thread angle must be between 55 and 75."},
      {E::ne_ThreadPitch, "x", false, "The value for Bolt thread pitch must be between 0.8 and 10."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Emptied for each case, so that the first error found is the one this value caused.
    VeskHeadlessMessages().clear();
    EXPECT_EQ(Leave(*d, c.which, QLatin1String(c.typed)), c.taken);
    if (c.message) EXPECT_EQ(Errors().value(0), QLatin1String(c.message));
    else EXPECT_TRUE(Errors().isEmpty());
  }
  // The ratios belong to the group and are shared by its bolts, while the hole oversize and the
  // thread angle are stored in the bolt.
  EXPECT_DOUBLE_EQ(group->headDiameterRatio(), 7);
  EXPECT_DOUBLE_EQ(group->threadLengthRatio(), 1.5);
  EXPECT_DOUBLE_EQ(m20->holeOversize(), 0);
  EXPECT_EQ(d->numberEdits[E::ne_HeadDiameter]->text(), QStringLiteral("7.00")) << "7.01 put back";
  EXPECT_EQ(d->numberEdits[E::ne_HoleOversize]->text(), QStringLiteral("0.00"));
  // The refused 75.5 has left the angle at 60.
  EXPECT_DOUBLE_EQ(m20->threadAngle(), 60);
  // Left while a button of the dialog is pressed: put back without a word.
  VeskHeadlessMessages().clear();
  // The 9 is beyond the limit of 7 and would otherwise bring up the error box. With the flag set
  // the value is still refused, but silently.
  d->ignoreValidate = true;
  EXPECT_FALSE(Leave(*d, E::ne_HeadDiameter, QStringLiteral("9")));
  EXPECT_TRUE(Errors().isEmpty());
  EXPECT_DOUBLE_EQ(group->headDiameterRatio(), 7);
}

TEST_F(BoltGroupEditorTest, OkOnAGroupWithoutGradeAsksAndYesSavesTheGroupUnchanged) {
  // A new group has no grade.
  VeskBoltGroupClass* bare = bolts.CreateAndAddBoltGroup();
  bare->setName(QStringLiteral("A"));
  bare->CreateAndAddBolt()->setName(QStringLiteral("M12"));
  // The group has to be in the file before the editor opens, because the test reads its head
  // diameter ratio back from there.
  bolts.SaveCollection(folder, nullptr);
  bolts.ReSetModified();
  auto d = Open(bare);
  ASSERT_EQ(d->boltGroup, bare);
  // Inside the range of 1 to 7, so it goes into the group in memory. The file keeps 2.0 until an
  // OK is carried through.
  Leave(*d, TFormVeskBoltGroupEditor::ne_HeadDiameter, QStringLiteral("2.5"));
  // The error box takes the first answer, the close-anyway question "No".
  VeskHeadlessMessages().queueAnswer(true);
  VeskHeadlessMessages().queueAnswer(false);
  d->btnOK->click();
  EXPECT_EQ(Errors().value(0), QStringLiteral("No bolt grade has been selected."));
  const QStringList asked = VeskHeadlessMessages().questions() + VeskHeadlessMessages().dialogs();
  EXPECT_TRUE(asked.contains(QStringLiteral("Do you want to close this editor anyway?")));
  EXPECT_NE(d->result(), QDialog::Accepted);
  // Reads the file into a new library, so the value in memory, already 2.5, cannot hide a missing
  // or early save.
  EXPECT_DOUBLE_EQ(LoadBoltCollection(folder)->GetBoltGroupByName(QStringLiteral("A"))->headDiameterRatio(), 2.0)
      << "nothing saved yet";
  // The first answer is for the error box, the second says Yes to closing anyway.
  VeskHeadlessMessages().queueAnswer(true);
  VeskHeadlessMessages().queueAnswer(true);
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  auto saved = LoadBoltCollection(folder);
  EXPECT_DOUBLE_EQ(saved->GetBoltGroupByName(QStringLiteral("A"))->headDiameterRatio(), 2.5);
  // The missing grade is no obstacle to the save and comes back as null after loading.
  EXPECT_EQ(saved->GetBoltGroupByName(QStringLiteral("A"))->boltGrade(), nullptr);
}

TEST_F(BoltGroupEditorTest, ANewGroupWithoutItsFirstBoltIsTakenOutAgain) {
  auto d = Open();
  // Adding a group asks twice, for the group's name and then for its first bolt. The inner handler
  // is set up before OK because the second dialog follows from that click.
  WhenModal([](QWidget* w) {
    auto* r = qobject_cast<TFormVeskRename*>(w);
    ASSERT_TRUE(r);
    r->ebName->setText(QStringLiteral("M16 4.6/S"));
    WhenModal([](QWidget* bolt) {
      EXPECT_EQ(bolt->windowTitle(), QStringLiteral("Create new bolt"));
      bolt->close();
    });
    r->btnOK->click();
  });
  d->btnAdd->click();
  // With the second dialog closed there would be a group without a bolt, so the group is removed
  // and the former group and bolt are current again.
  EXPECT_EQ(bolts.numberOfBoltGroups(), 1);
  EXPECT_EQ(d->boltGroup, group);
  EXPECT_EQ(d->bolt, m20);
  // With a first bolt: the new group with its defaults and that bolt.
  WhenModal([](QWidget* w) {
    auto* r = qobject_cast<TFormVeskRename*>(w);
    ASSERT_TRUE(r);
    r->ebName->setText(QStringLiteral("M16 4.6/S"));
    // The answer for the bolt's name must be waiting before OK accepts the group's name.
    Name(QStringLiteral("M16"));
    r->btnOK->click();
  });
  d->btnAdd->click();
  ASSERT_EQ(bolts.numberOfBoltGroups(), 2);
  ASSERT_TRUE(d->boltGroup);
  EXPECT_EQ(d->boltGroup->name(), QStringLiteral("M16 4.6/S"));
  EXPECT_EQ(d->boltGroup->boltGrade(), nullptr);
  // No grade is chosen for the new group, so the combo box shows no entry instead of the library's
  // first grade.
  EXPECT_EQ(d->cbBoltGradeName->currentIndex(), -1);
  ASSERT_TRUE(d->bolt);
  // The diameter does not follow from the name: the bolt called M16 starts with the default 20.
  EXPECT_EQ(d->bolt->diameter(), 20);
  EXPECT_EQ(d->cbDiameter->currentText(), QStringLiteral("20"));
  EXPECT_FALSE(d->btnDeleteBolt->isEnabled()) << "a group keeps one bolt";
}

TEST_F(BoltGroupEditorTest, AnEmptyLibraryOffersOnlyAddAndProperties) {
  VeskBoltCollectionClass empty(nullptr);
  TFormVeskBoltGroupEditor d;
  d.boltCollection = &empty;
  d.InitialiseData(nullptr, nullptr, &settings);
  EXPECT_EQ(d.boltGroup, nullptr);
  EXPECT_EQ(d.bolt, nullptr);
  EXPECT_TRUE(d.btnAdd->isEnabled());
  EXPECT_TRUE(d.btnGradeProperties->isEnabled());
  // These controls act on a group or a bolt and there is neither. OK is disabled too, unlike in
  // the grade editor, which lets an empty library be accepted.
  for (QWidget* w : std::initializer_list<QWidget*>{d.btnOK, d.btnCopy, d.btnDelete, d.btnRename, d.btnAddBolt,
                                                    d.btnAddLength, d.cbBoltGradeName, d.cbDiameter, d.chbPreference,
                                                    d.numberEdits[0], d.numberEdits[TFormVeskBoltGroupEditor::ne_HoleOversize]})
    EXPECT_FALSE(w->isEnabled());
  // With no group to read from, the edits show zero and the diameter box is blank.
  EXPECT_EQ(d.numberEdits[0]->text(), QStringLiteral("0.00"));
  EXPECT_EQ(d.cbDiameter->currentText(), QString());
}

TEST_F(BoltGroupEditorTest, APresetBoltOutsideThePresetGroupShowsTheGroupsFirstBolt) {
  VeskBoltGroupClass* other = bolts.CreateAndAddBoltGroup();
  other->setName(QStringLiteral("M24 8.8/TB"));
  VeskBoltClass* m24 = other->CreateAndAddBolt();
  m24->setName(QStringLiteral("M24"));
  VeskBoltClass* m30 = other->CreateAndAddBolt();
  m30->setName(QStringLiteral("M30"));
  // Differs from the default 20, so the 30 in the combo box below can be told apart from the
  // diameter of the group's first bolt.
  m30->setDiameter(30);
  {
    auto d = Open(other, m30);
    EXPECT_EQ(d->boltGroup, other);
    EXPECT_EQ(d->bolt, m30);
    EXPECT_EQ(d->cbDiameter->currentText(), QStringLiteral("30"));
  }
  // The bolt m20 belongs to the fixture's group and not to this one. The preset group wins and the
  // editor falls back to its first bolt, m24.
  auto d = Open(other, m20);
  EXPECT_EQ(d->boltGroup, other);
  EXPECT_EQ(d->bolt, m24);
}

// The grade editor's or a list order's Cancel rebuilds every item of the
// library: the editor holds the same group and bolt again, by name.
TEST_F(BoltGroupEditorTest, AfterANestedCancelTheSameGroupAndBoltAreHeldAgain) {
  // A second bolt, so that holding the right bolt again can be told from merely taking the first.
  VeskBoltClass* m16 = group->CreateAndAddBolt();
  m16->setName(QStringLiteral("M16"));
  auto d = Open(group, m16);
  WhenModal([](QWidget* w) {
    auto* g = qobject_cast<TFormVeskBoltGradeEditor*>(w);
    ASSERT_TRUE(g);
    // A change is made before Cancel so that there is something to undo; the grade count of 1
    // afterwards shows that it was undone.
    g->btnAdd->click();
    g->btnCancel->click();
  });
  d->btnGradeProperties->click();
  EXPECT_EQ(bolts.numberOfBoltGrades(), 1);
  // The fixture's group pointer is out of date after the rebuild, so the group is looked up by
  // name before it is compared with the one the editor holds.
  VeskBoltGroupClass* again = bolts.GetBoltGroupByName(QStringLiteral("M20 8.8/S"));
  ASSERT_TRUE(again);
  EXPECT_EQ(d->boltGroup, again);
  // "Whatever the result" the group's first bolt is shown after Properties.
  EXPECT_EQ(d->bolt, again->GetBolt(1));
  // Properties has left the first bolt current, so M16 is chosen again before the list order is
  // tried.
  d->SelectBolt(again->GetBoltByName(QStringLiteral("M16")));
  WhenModal([](QWidget* w) {
    auto* o = qobject_cast<TFormVeskBoltListOrderEditor*>(w);
    ASSERT_TRUE(o);
    o->btnSortDes->click();
    o->btnCancel->click();
  });
  d->EditBoltListOrder();
  // The second Cancel has rebuilt the library once more, so the pointer found after the first one
  // is not used again.
  VeskBoltGroupClass* third = bolts.GetBoltGroupByName(QStringLiteral("M20 8.8/S"));
  EXPECT_EQ(d->boltGroup, third);
  ASSERT_TRUE(d->bolt);
  EXPECT_EQ(d->bolt, third->GetBoltByName(QStringLiteral("M16")));
  EXPECT_EQ(d->cbBolt->currentText(), QStringLiteral("M16"));
  EXPECT_EQ(third->GetBolt(1)->name(), QStringLiteral("M20")) << "the order is back";
  // The edits still reach the library's objects.
  EXPECT_TRUE(Leave(*d, TFormVeskBoltGroupEditor::ne_HeadDiameter, QStringLiteral("3")));
  EXPECT_DOUBLE_EQ(third->headDiameterRatio(), 3);
}

TEST_F(BoltGroupEditorTest, CancelAfterASortRestoresTheOrderAndKeepsTheSetting) {
  VeskBoltGroupClass* a = bolts.CreateAndAddBoltGroup();
  a->setName(QStringLiteral("A"));
  a->CreateAndAddBolt()->setName(QStringLiteral("M12"));
  // The library is sorted, saved and set to order 1, so that the switch to order 0 below is a real
  // change. The bytes compared at the end are taken after this sort.
  bolts.SortBoltGroups(1);
  bolts.SaveCollection(folder, nullptr);
  bolts.ReSetModified();
  settings.systemData.DisplayBoltGroupInOrder = 1;
  const QByteArray memory = bolts.SaveToBytes(nullptr);
  const QByteArray file = FileBytes();
  auto d = Open();
  // The sort acts at once on the library, the menu tick and the combo box, although nothing has
  // been saved.
  d->groupSortActions[0]->trigger();
  EXPECT_EQ(bolts.GetBoltGroup(1)->name(), QStringLiteral("A"));
  EXPECT_TRUE(d->groupSortActions[0]->isChecked());
  EXPECT_EQ(d->cbBoltGroupName->itemText(0), QStringLiteral("A"));
  // A size accepted just before Cancel: its refill must not reach the
  // bolt that Cancel replaced.
  d->SelectBoltGroup(bolts.GetBoltGroupByName(QStringLiteral("M20 8.8/S")), nullptr);
  // Accepting the 12 in place of the first length, 16, starts the timer that refills the grid.
  // Cancel follows while that refill is still waiting.
  ASSERT_TRUE(d->CheckLengthCell(TVeskCellEdit{0, 1, VeskCellKind::ck_Text, QStringLiteral("12"), -1, false}).Accepted);
  d->btnCancel->click();
  // Lets the waiting timer run out after Cancel, so that a late refill would show up in the checks
  // below.
  EXPECT_TRUE(WaitTimerDone(&d->Timer1));
  QCoreApplication::processEvents();
  EXPECT_EQ(d->boltGroup, nullptr) << "no group of the restored library is held";
  EXPECT_EQ(d->bolt, nullptr);
  EXPECT_EQ(bolts.SaveToBytes(nullptr), memory);
  EXPECT_EQ(FileBytes(), file);
  // The display order is kept in the settings and not in the library, so restoring the library
  // does not bring back the 1.
  EXPECT_EQ(settings.systemData.DisplayBoltGroupInOrder, 0) << "the setting stays";
}

// A bolt grade that failed its check (code 39) opens the grade editor by
// itself right after this editor.
TEST_F(BoltGroupEditorTest, ARecordedGradeFailureOpensTheGradeEditorByItself) {
  // Recorded before the editor opens, because InitialiseData is where the code is noticed and the
  // timer started.
  RegisterInputWarning(39);
  bool opened = false;
  // The grade editor comes up from a timer and not from a click, so the handler waits for that
  // type of dialog and rejects it, which lets the modal call end.
  WhenDialogAppears<TFormVeskBoltGradeEditor>([&opened](TFormVeskBoltGradeEditor* g) {
    opened = true;
    g->reject();
  });
  auto d = Open();
  EXPECT_TRUE(d->Timer2.isActive());
  EXPECT_TRUE(WaitUntil([&opened] { return opened; }));
  // With the codes emptied, a second editor must not start its timer: the recorded failure opens
  // the grade editor, not the mere opening of this one.
  InputValidationCodes.Clear();
  auto quiet = Open();
  EXPECT_FALSE(quiet->Timer2.isActive());
}

TEST_F(BoltGroupEditorTest, TheSideViewFitsTheBoltAndTheViewMenuSwitchesThePicture) {
  // Set before the editor opens, so that it starts with the side view and the menu offers the
  // change to 3D.
  settings.systemData.Draw2D = true;
  auto d = Open();
  // M20, ratios 2 and 1: head 40 across and 20 thick; lengths 16 (current):
  // 20 + 16 = 36 mm long. World: -0.1 x 36 - 1 = -4.6 to 1.1 x 36 + 1 = 40.6,
  // half height 1.2 x 20 + 1 = 25.
  const TVeskRectF world = d->pbCrossSection->box().worldRect();
  EXPECT_FLOAT_EQ(world.Left, -4.6f);
  EXPECT_FLOAT_EQ(world.Right, 40.6f);
  EXPECT_FLOAT_EQ(world.Top, 25.0f);
  EXPECT_FLOAT_EQ(world.Bottom, -25.0f);
  // The menu names the view it would change to, not the one on show, so the text turns over with
  // the setting.
  EXPECT_EQ(d->MenuItemDraw2D3D->text(), QStringLiteral("Draw 3D"));
  d->MenuItemDraw2D3D->trigger();
  EXPECT_FALSE(settings.systemData.Draw2D);
  EXPECT_EQ(d->MenuItemDraw2D3D->text(), QStringLiteral("Draw 2D"));
  // The dialog itself is not shown in this test, so isVisible would be false in either view.
  // Asking relative to the dialog tells whether the picture itself has been hidden.
  EXPECT_FALSE(d->pbCrossSection->isVisibleTo(d.get()));
}

}  // namespace
