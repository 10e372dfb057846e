// The load tabs of the repair form: UDL names and load-combination headings,
// driven as the user does on the form, with the members' loads and the
// library of headings checked behind them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QPushButton>
#include <QTableWidget>

#include "UpdateMaterialDataTestSupport.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCellGrid.h"
#include "VeskCompLoadHeadingsEditor.h"
#include "VeskCompMissingLoadData.h"
#include "VeskCompUpdateMissingDataForm.h"
#include "VeskCompUpdateMissingLoadLCHeadingsDataEditor.h"
#include "VeskCompUpdateMissingLoadUDLDataEditor.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

using namespace update_material_test;

// A test first gives members their loads or headings, then opens the form with Frame(), picks new
// names in the rows and clicks Update. Without replace mode the rows hold names that the member's
// UDL list or the heading library lacks; in replace mode they also offer names that are not
// missing. Results are checked on the members and the library, not only in the grid.
class MissingLoadFramesTest : public UpdateMaterialDataTest {
 protected:
  void SetUp() override {
    UpdateMaterialDataTest::SetUp();
    WidgetTestApp();
    VeskHeadlessMessages().clear();
    comp->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(comp));
    // Points into the collection that the model has just taken over, so it holds only as long as
    // that collection stays in place. The library starts with two headings, which the later counts
    // of 2 and 3 build on.
    library = comp->compCommonDataCollection()->LCFactorsCollection();
    for (const char* name : {"Floor live", "Roof live"})
      library->CreateAndAddLoadCombinationFactors()->setName(QString::fromLatin1(name));
  }
  void TearDown() override {
    // The form was given pointers to the job and the settings, so it is destroyed while both still
    // exist.
    form.reset();
    VeskHeadlessMessages().clear();
  }
  VeskCompMemberClass* Member(const char* mark) {
    VeskCompMemberClass* m = AddMember(QString::fromLatin1(mark), 1, false);
    // Heading() renames existing headings and cannot add any, so a member without headings gets
    // the default set first.
    if (m->LCFactorsCollection()->numberOfLoadCombinationFactors() == 0) m->LCFactorsCollection()->SetDefaultsLC();
    return m;
  }
  // A load naming a UDL list entry, linked as a job file links it.
  static VeskCompMemberLoadClass* Load(VeskCompMemberClass* m, bool x, const char* udl) {
    // The name is stored before FixUp(), which looks it up in the member's own list. For an
    // unknown name UDLoad() stays null, and that is what makes the load count as missing.
    VeskCompMemberLoadClass* load = (x ? m->memberLoadsX() : m->memberLoadsY())->CreateAndAddMemberLoad();
    load->loadData.UDLVarible.Assign(QString::fromLatin1(udl));
    load->FixUp();
    return load;
  }
  // Heading n of the member gets the name.
  static void Heading(VeskCompMemberClass* m, int n, const char* name) {
    // Headings are counted from 1. The tests rename from heading 2 on, so the first keeps its
    // default name.
    m->LCFactorsCollection()->GetLoadCombinationFactors(n)->setName(QString::fromLatin1(name));
  }
  // Members, loads and headings must be in place before the call, as the rows are built from the
  // job here. Each call replaces the form, so a frame reference from an earlier call is no longer
  // valid.
  TFrameVeskCompUpdateMissingLoadDataEditor& Frame(bool replace, const char* sheet) {
    form = std::make_unique<TFormVeskCompUpdateMissingData>();
    // Set before InitialiseData(), so that the rows are listed for the right mode from the start.
    form->setReplaceMode(replace);
    form->InitialiseData(nullptr, job.get(), &settings);
    form->show();
    QApplication::processEvents();
    TFrameVeskCompUpdateMissingLoadDataEditor* f = form->loadFrame(sheet);
    EXPECT_TRUE(f);
    return *f;
  }
  // Chooses by text, so a test does not depend on the order of the entries. A row without a box,
  // as in an empty grid, fails here.
  static void Pick(TFrameVeskCompUpdateMissingLoadDataEditor& f, int row, const char* name) {
    QComboBox* box = f.newNameBox(row);
    ASSERT_TRUE(box) << row;
    const int i = box->findText(QString::fromLatin1(name));
    ASSERT_GE(i, 0) << name;
    box->setCurrentIndex(i);
  }
  // Gives an empty list for a row that has no box.
  static QStringList Offered(TFrameVeskCompUpdateMissingLoadDataEditor& f, int row) {
    QStringList items;
    if (QComboBox* box = f.newNameBox(row))
      for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
  }
  // In these tests a tab shows icon 3 while it has missing names and icon 1 once none are left.
  int Icon(const char* sheet) const {
    return form->imageIndexOf(form->leafSheet(TFormVeskCompUpdateMissingData::leafIndex(sheet)));
  }

  VeskCompLCFactorsCollectionClass* library = nullptr;
  std::unique_ptr<TFormVeskCompUpdateMissingData> form;
};

// ---- UDL names ----

TEST_F(MissingLoadFramesTest, MissingUdlOfTwoMembersAndBothAxesIsListedOnceAndOneUpdateRelinksAll) {
  VeskCompMemberClass* b1 = Member("B1");
  VeskCompMemberClass* b2 = Member("B2");
  // Names are compared without case, so "FLOOR" and "floor" make one row, spelled as first met.
  // The fourth load names an existing entry and must come through the update unchanged.
  VeskCompMemberLoadClass* loads[] = {Load(b1, true, "FLOOR"), Load(b1, false, "floor"), Load(b2, true, "FLOOR"),
                                      Load(b2, false, "UDL1")};
  ASSERT_FALSE(loads[0]->UDLoad());
  ASSERT_TRUE(comp->hasMissingLoadUDLData());
  auto& f = Frame(false, "tsLoadUDL");
  EXPECT_EQ(form->activeLeaf(), TFormVeskCompUpdateMissingData::leafIndex("tsLoadUDL"));
  EXPECT_EQ(f.names(), QStringList{QStringLiteral("FLOOR")});
  EXPECT_EQ(f.StringGrid->item(0, 0)->text(), QStringLiteral("1"));
  // The first member's list with the standard entries, then the load's own.
  EXPECT_EQ(Offered(f, 0), (QStringList{"NONE", "UDL1", "UDL2", "USER"}));
  EXPECT_FALSE(f.btnUpdateLoadData->isEnabled());  // no new name yet
  EXPECT_EQ(Icon("tsLoadUDL"), 3);
  Pick(f, 0, "UDL2");
  ASSERT_TRUE(f.btnUpdateLoadData->isEnabled());
  f.btnUpdateLoadData->click();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(loads[i]->UDLoad()) << i;
    EXPECT_EQ(loads[i]->UDLoad()->name(), QStringLiteral("UDL2")) << i;
  }
  // Both members have an entry "UDL2", so comparing names is not enough. Each load must point to
  // the entry of its own member.
  EXPECT_EQ(loads[1]->UDLoad(), b1->GetMemberUDLoadByName(QStringLiteral("UDL2")));
  EXPECT_EQ(loads[2]->UDLoad(), b2->GetMemberUDLoadByName(QStringLiteral("UDL2")));
  EXPECT_EQ(loads[3]->UDLoad()->name(), QStringLiteral("UDL1"));
  // Nothing left: one empty row, no number, no choice, Update off.
  EXPECT_FALSE(comp->hasMissingLoadUDLData());
  EXPECT_TRUE(f.names().isEmpty());
  EXPECT_EQ(f.StringGrid->rowCount(), 1);
  EXPECT_TRUE(f.StringGrid->item(0, 0)->text().isEmpty());
  EXPECT_FALSE(f.newNameBox(0));
  EXPECT_FALSE(f.btnUpdateLoadData->isEnabled());
  EXPECT_EQ(Icon("tsLoadUDL"), 1);
}

TEST_F(MissingLoadFramesTest, UserLinksEachLoadToItsOwnUdlAndAnEntryAnotherListLacksLeavesThatMember) {
  VeskCompMemberClass* b1 = Member("B1");
  VeskCompMemberClass* b2 = Member("B2");
  // Only B1 gets "Deck". B1 is the first member and its list fills the boxes, so "Deck" is offered
  // for B2's loads as well.
  b1->CreateAndAddMemberUDLoad(QStringLiteral("Deck"), QStringLiteral("Deck list"));
  VeskCompMemberLoadClass* a = Load(b1, true, "GONE");
  VeskCompMemberLoadClass* b = Load(b2, true, "GONE");
  VeskCompMemberLoadClass* c = Load(b1, true, "OLD");
  VeskCompMemberLoadClass* d = Load(b2, false, "OLD");
  auto& f = Frame(false, "tsLoadUDL");
  ASSERT_EQ(f.names(), (QStringList{"GONE", "OLD"}));
  EXPECT_TRUE(Offered(f, 0).contains(QStringLiteral("Deck")));
  Pick(f, 0, "USER");
  Pick(f, 1, "Deck");
  f.btnUpdateLoadData->click();
  // "USER" is no shared entry: each load is linked to the UDL it owns itself, so the two results
  // must differ.
  EXPECT_EQ(a->UDLoad(), a->userUDLoad());
  EXPECT_EQ(b->UDLoad(), b->userUDLoad());
  EXPECT_NE(a->userUDLoad(), b->userUDLoad());
  EXPECT_EQ(c->UDLoad(), b1->GetMemberUDLoadByName(QStringLiteral("Deck")));
  // B2's list has no "Deck": its load keeps the missing name.
  EXPECT_FALSE(d->UDLoad());
  EXPECT_EQ(d->UDLVarible(), QStringLiteral("OLD"));
  // "GONE" is settled for both loads and leaves the grid. "OLD" stays, because one of its two
  // loads could not be linked.
  EXPECT_EQ(f.names(), QStringList{QStringLiteral("OLD")});
}

TEST_F(MissingLoadFramesTest, TwoReplacesInOneSessionFollowTheLinksNotTheNamesStoredAtTheLastSave) {
  VeskCompMemberClass* b1 = Member("B1");
  VeskCompMemberClass* b2 = Member("B2");
  VeskCompMemberLoadClass* x = Load(b1, true, "UDL1");
  VeskCompMemberLoadClass* y = Load(b2, false, "UDL1");
  VeskCompMemberLoadClass* other = Load(b2, true, "NONE");
  auto& f = Frame(true, "tsLoadUDL");
  EXPECT_FALSE(f.btnSelectAllUDL->isHidden());
  // UDL2 is listed although no load uses it yet. The second replacement needs that row, at index
  // 2.
  ASSERT_EQ(f.names(), (QStringList{"NONE", "UDL1", "UDL2"}));
  EXPECT_EQ(f.newNameBox(1)->currentText(), QStringLiteral("UDL1"));  // starts on the current name
  // The first update moves x and y from UDL1 to UDL2. The second maps UDL2 to NONE and must find
  // them by their present link; going by the name stored when they were set up, they would still
  // count as UDL1 and be passed over.
  Pick(f, 1, "UDL2");
  f.btnUpdateLoadData->click();
  ASSERT_EQ(x->UDLoad()->name(), QStringLiteral("UDL2"));
  // The rows stay; now UDL2 -> NONE, with UDL1's row cleared.
  Pick(f, 2, "NONE");
  // Row 1 still says UDL1 to UDL2 from the first update. Clearing its tick leaves the second
  // update to the UDL2 row.
  f.SetTicked(1, false);
  f.btnUpdateLoadData->click();
  EXPECT_EQ(x->UDLoad(), b1->GetMemberUDLoadByName(QStringLiteral("NONE")));
  EXPECT_EQ(y->UDLoad(), b2->GetMemberUDLoadByName(QStringLiteral("NONE")));
  EXPECT_EQ(other->UDLoad()->name(), QStringLiteral("NONE"));
  // Unselect all leaves nothing to update.
  f.btnUnselectAllUDL->click();
  // Update depends on the ticks: with none set there is nothing to do, and selecting all enables
  // it again.
  EXPECT_FALSE(f.btnUpdateLoadData->isEnabled());
  f.btnSelectAllUDL->click();
  EXPECT_TRUE(f.btnUpdateLoadData->isEnabled());
}

// ---- load-combination headings ----

TEST_F(MissingLoadFramesTest, DefaultHeadingsAreNeverListedAndLeadingZerosAreNotDefault) {
  VeskCompMemberClass* m = Member("B1");
  Heading(m, 2, "dl");  // a second default-named heading
  Heading(m, 3, "bc7");
  Heading(m, 4, "LC15");
  Heading(m, 5, "LC16");
  Heading(m, 6, "LC01");
  Heading(m, 7, "floor LIVE");  // the library's "Floor live", case ignored
  auto& f = Frame(false, "tsLoadLCHeadings");
  // Of the six renamed headings "dl", "bc7" and "LC15" are defaults and "floor LIVE" is in the
  // library. LC16 is past the last default number, 15, and LC01 has a leading zero, so these two
  // remain, in the member's order.
  EXPECT_EQ(f.names(), (QStringList{"LC16", "LC01"}));
  EXPECT_EQ(Offered(f, 0), (QStringList{"Floor live", "Roof live"}));
  // The defaults are DL, and BC or LC followed by 1 to 15, in upper or lower case. Both ends of
  // the range are tried here.
  for (const char* name : {"DL", "dl", "bc7", "BC15", "LC1", "lc15"})
    EXPECT_TRUE(comp_missing_load::IsDefaultHeading(QString::fromLatin1(name))) << name;
  // Just outside the rule: a number above 15, a leading zero, zero itself, no number at all, and
  // an ordinary name.
  for (const char* name : {"LC16", "LC01", "BC0", "BC", "Floor"})
    EXPECT_FALSE(comp_missing_load::IsDefaultHeading(QString::fromLatin1(name))) << name;
}

TEST_F(MissingLoadFramesTest, AddAllAddsAMissingHeadingOfTwoMembersOnceAndSavesTheLibrary) {
  QTemporaryDir database;
  ASSERT_TRUE(database.isValid());
  // The library is written below this path, so it has to point to the temporary folder before the
  // form is opened.
  settings.setDataBaseSystemPath(database.path() + QLatin1Char('/'));
  Heading(Member("B1"), 2, "Snow");
  Heading(Member("B2"), 3, "snow");
  auto& f = Frame(false, "tsLoadLCHeadings");
  ASSERT_EQ(f.names(), QStringList{QStringLiteral("Snow")});
  // The Add button belongs to the headings frame, not to the common base. The cast holds because
  // Frame() was asked for the headings sheet.
  auto* add = static_cast<TFrameVeskCompUpdateMissingLoadLCHeadingsDataEditor&>(f).btnAdd;
  ASSERT_TRUE(add->isVisible());
  // SetUp() has already changed the library. With the flag cleared, the change that leads to the
  // saved file is the one Add makes.
  comp->commonDataCollection()->ReSetModified();
  add->click();
  EXPECT_TRUE(QFileInfo::exists(database.filePath(QStringLiteral("VeskCompCommonData.3dta"))));
  int snow = 0;
  for (int i = 1; i <= library->numberOfLoadCombinationFactors(); ++i)
    snow += library->GetLoadCombinationFactors(i)->name().compare(QStringLiteral("snow"), Qt::CaseInsensitive) == 0;
  // Counted without case, so a second entry under the other spelling would be caught. The total
  // must be 2 + 1 = 3, not 4.
  EXPECT_EQ(snow, 1);
  // The added heading must bring factor values with it, not just its name.
  EXPECT_DOUBLE_EQ(library->GetLoadCombinationFactorsByName(QStringLiteral("Snow"))->lSStrength()->k1Beam(), 0.57);
  EXPECT_EQ(library->numberOfLoadCombinationFactors(), 3);
  EXPECT_FALSE(comp->hasMissingLoadLCHeadingsData());
  EXPECT_TRUE(f.names().isEmpty());
  EXPECT_EQ(Icon("tsLoadLCHeadings"), 1);
}

TEST_F(MissingLoadFramesTest, TwoHeadingsOfOneMemberMappedToOneNameAreRefusedAndNothingIsRenamed) {
  VeskCompMemberClass* m = Member("M1");
  Heading(m, 2, "A");
  Heading(m, 3, "B");
  VeskCompMemberClass* other = Member("M2");
  Heading(other, 2, "C");
  auto& f = Frame(false, "tsLoadLCHeadings");
  ASSERT_EQ(f.names(), (QStringList{"A", "B", "C"}));
  // A and B both belong to M1 and would both become "Floor live". C on M2 has a valid choice, yet
  // it must keep its name too: the clash is looked for before anything is renamed, and it stops
  // the whole update.
  Pick(f, 0, "Floor live");
  Pick(f, 1, "Floor live");
  Pick(f, 2, "Roof live");
  f.btnUpdateLoadData->click();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("You are trying to replace headings 'A' and 'B' with same heading.\r\n"
                                       "These headings are used by member 'M1' and can not be replaced with same "
                                       "heading.")});
  EXPECT_EQ(m->LCFactorsCollection()->GetLoadCombinationFactors(2)->name(), QStringLiteral("A"));
  EXPECT_EQ(m->LCFactorsCollection()->GetLoadCombinationFactors(3)->name(), QStringLiteral("B"));
  EXPECT_EQ(other->LCFactorsCollection()->GetLoadCombinationFactors(2)->name(), QStringLiteral("C"));
  // One new name for headings no member holds together is accepted.
  Pick(f, 1, "Roof live");
  f.btnUpdateLoadData->click();
  EXPECT_EQ(m->LCFactorsCollection()->GetLoadCombinationFactors(2)->name(), QStringLiteral("Floor live"));
  EXPECT_EQ(m->LCFactorsCollection()->GetLoadCombinationFactors(3)->name(), QStringLiteral("Roof live"));
  EXPECT_EQ(other->LCFactorsCollection()->GetLoadCombinationFactors(2)->name(), QStringLiteral("Roof live"));
  EXPECT_FALSE(comp->hasMissingLoadLCHeadingsData());
}

// A member must never end with two headings of one name, also when one of
// them is kept: a heading the library holds (listed in replace mode only),
// or, in replace mode, an unticked row whose box names something else.
TEST_F(MissingLoadFramesTest, ARenameOntoAHeadingTheMemberKeepsIsRefused) {
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace);
    // The messages are compared as a whole list, so those of the first round must go.
    VeskHeadlessMessages().clear();
    // The second round adds M2 beside M1. M1 still has the same two headings, as its rename was
    // refused, and so it is the member the message names.
    VeskCompMemberClass* m = Member(replace ? "M2" : "M1");
    Heading(m, 2, "Floor live");
    Heading(m, 3, "A");
    auto& f = Frame(replace, "tsLoadLCHeadings");
    // Looked up by name because the row differs: without replace mode "Floor live" is in the
    // library and not listed, in replace mode it has a row of its own.
    const int a = int(f.names().indexOf(QStringLiteral("A")));
    ASSERT_GE(a, 0);
    if (replace) {
      const int kept = int(f.names().indexOf(QStringLiteral("Floor live")));
      Pick(f, kept, "Roof live");  // chosen, but not ticked: the heading keeps its name
      // If the box counted without its tick, "Floor live" would seem to become "Roof live" and the
      // clash with A would be missed.
      f.SetTicked(kept, false);
      for (int r = 0; r < int(f.names().size()); ++r)
        if (r != a && r != kept) f.SetTicked(r, false);
    }
    Pick(f, a, "Floor live");
    f.btnUpdateLoadData->click();
    EXPECT_EQ(VeskHeadlessMessages().dialogs(),
              QStringList{QStringLiteral("You are trying to replace headings 'Floor live' and 'A' with same "
                                         "heading.\r\nThese headings are used by member 'M1' and can not be "
                                         "replaced with same heading.")});  // M1 first, also in the second round
    EXPECT_EQ(m->LCFactorsCollection()->GetLoadCombinationFactors(2)->name(), QStringLiteral("Floor live"));
    EXPECT_EQ(m->LCFactorsCollection()->GetLoadCombinationFactors(3)->name(), QStringLiteral("A"));
  }
}

// Each heading is renamed by the name it had: a swap leaves two distinct
// headings, never one name twice.
TEST_F(MissingLoadFramesTest, ReplaceModeSwapsTwoHeadingsOfOneMember) {
  VeskCompMemberClass* m = Member("B1");
  Heading(m, 2, "Floor live");
  Heading(m, 3, "Roof live");
  auto& f = Frame(true, "tsLoadLCHeadings");
  ASSERT_EQ(f.names(), (QStringList{"Floor live", "Roof live"}));
  // Heading 2 goes from "Floor live" to "Roof live" and heading 3 the other way. Renaming row by
  // row on the current names would first make both "Roof live" and then turn both into "Floor
  // live".
  Pick(f, 0, "Roof live");
  Pick(f, 1, "Floor live");
  f.btnUpdateLoadData->click();
  // The clash check looks at the names after the update. These are distinct, so a swap raises no
  // message even though each new name is in use beforehand.
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty());
  EXPECT_EQ(m->LCFactorsCollection()->GetLoadCombinationFactors(2)->name(), QStringLiteral("Roof live"));
  EXPECT_EQ(m->LCFactorsCollection()->GetLoadCombinationFactors(3)->name(), QStringLiteral("Floor live"));
}

TEST_F(MissingLoadFramesTest, ReplaceModeRenamesHeadingsOfMembersThatMissNothing) {
  VeskCompMemberClass* m = Member("B1");
  Heading(m, 2, "Floor live");
  // Nothing is missing, so the row found below can only come from replace mode.
  ASSERT_FALSE(comp->hasMissingLoadLCHeadingsData());
  auto& f = Frame(true, "tsLoadLCHeadings");
  EXPECT_TRUE(static_cast<TFrameVeskCompUpdateMissingLoadLCHeadingsDataEditor&>(f).btnAdd->isHidden());
  // "Roof live" is in the library but no member uses it, so it gets no row. The UDL tab differs
  // here: it also lists an entry that no load uses.
  ASSERT_EQ(f.names(), QStringList{QStringLiteral("Floor live")});
  Pick(f, 0, "Roof live");
  f.btnUpdateLoadData->click();
  EXPECT_EQ(m->LCFactorsCollection()->GetLoadCombinationFactors(2)->name(), QStringLiteral("Roof live"));
}

TEST_F(MissingLoadFramesTest, AHeadingAddedInTheHeadingsEditorLeavesTheTabAndCancelAddsNothing) {
  QTemporaryDir database;
  ASSERT_TRUE(database.isValid());
  settings.setDataBaseSystemPath(database.path() + QLatin1Char('/'));
  Heading(Member("B1"), 2, "Snow");
  auto& f = Frame(false, "tsLoadLCHeadings");
  ASSERT_EQ(f.names(), QStringList{QStringLiteral("Snow")});
  // The editor adds a heading, names it as the member does, and closes.
  auto run = [&](bool ok) {
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<TFormVeskCompLoadHeadingsEditor*>(w);
        // Passes over other windows and an editor not yet visible, which a later tick will find.
        // The flag keeps a second editor from being handled.
        if (!d || !d->isVisible() || opened) continue;
        opened = true;
        // Stopped before the editor is worked, so that no further tick comes in while it is being
        // changed and closed.
        poll.stop();
        d->AddHeading(false);
        // The new heading is the last one, and grid rows count from 0: with three headings it is
        // in row 2.
        const int row = d->p_LCFactorsCollection->numberOfLoadCombinationFactors() - 1;
        // Column 1 holds the name. It is given in lower case while the member has "Snow", so the
        // later match must ignore case.
        d->StringGrid->CommitFromEditor(d->StringGrid->model()->index(row, 1), QStringLiteral("snow"), -1);
        (ok ? d->btnOK : d->btnCancel)->click();
      }
    });
    poll.start(10);
    ASSERT_TRUE(form->btnLoadHeadings->isEnabled());
    form->btnLoadHeadings->click();
    // Without this check a button that opened no editor would go unnoticed in the Cancel run,
    // where nothing is expected to change.
    EXPECT_TRUE(opened);
  };
  // Cancel goes first because it must leave the library at two headings and the row in place, so
  // the OK run starts from the same state.
  run(false);
  EXPECT_EQ(library->numberOfLoadCombinationFactors(), 2);
  EXPECT_EQ(f.names(), QStringList{QStringLiteral("Snow")});
  run(true);
  EXPECT_EQ(library->numberOfLoadCombinationFactors(), 3);
  // The row goes without a click on Update: the form looks for missing headings again once the
  // editor has closed.
  EXPECT_TRUE(f.names().isEmpty());
  EXPECT_EQ(Icon("tsLoadLCHeadings"), 1);
}

}  // namespace
