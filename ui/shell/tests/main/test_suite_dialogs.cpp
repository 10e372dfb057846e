// The base dialog and the suite's small dialogs, driven as a user would.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QHeaderView>
#include <QScreen>
#include <QTest>

#include "ModalCloser.h"
#include "StartUpTestSupport.h"
#include "VeskBaseEditor.h"
#include "VeskModelInterfaces.h"
#include "VeskProjectTypeEditor.h"
#include "VeskRecentFiles.h"
#include "VeskRename.h"
#include "VeskMessageForm.h"
#include "VeskSavingInProgress.h"
#include "VeskSelectUserEditor.h"
#include "VeskUserDetailsViewer.h"
#include "VeskUserListEditor.h"
#include "VeskUserListOrderEditor.h"
#include "WidgetTestApp.h"
#include "ZuriRuvozSelectRecentJob.h"
#include "ZuriRuvozStartUpMenuEditor.h"

namespace {
// A non-null model for the dialogs that need one. It has no current module, and ValueCommand
// ignores the model it is handed, so what counts in these tests is whether a model was given at
// all.
struct FakeJobModel : IVeskJobModel {
  IVeskModuleModel* currentModel() const override { return nullptr; }
};

// A value edited by a dialog; its command puts the old value back.
struct ValueCommand : TCommand {
  // Borrowed, not owned: the int must outlive the command, and so the dialog whose undo controller
  // holds the command.
  int* target;
  int before;
  // The snapshot is taken here, so the command must be built before the value is edited, and t
  // must not be null.
  ValueCommand(int* t) : target(t), before(*t) {}
  void Reverse(IVeskJobModel*) override { *target = before; }
};

// A dialog that records its snapshot while its controls are being set up. Set value and push
// before InitialiseData, because the command's constructor reads through value during that call.
struct ValueDialog : TFormVeskBaseEditor {
  int* value = nullptr;
  bool push = true;
  void InitialiseControls() override {
    TFormVeskBaseEditor::InitialiseControls();
    if (push) undoController().DoCommand(std::make_unique<ValueCommand>(value), undoLimit());
  }
};

// Gives each test a fresh collection with the one user User_1. Spell checking, delete confirmation
// and the dimmer are turned off, so the tests can call DeleteUser and DeleteType directly without
// preparing an answer to a question.
struct DialogFixture : ::testing::Test {
  std::unique_ptr<VeskSystemDataCollectionClass> collection;
  void SetUp() override {
    WidgetTestApp();
    RegisterShellTestClasses();
    // The message record is shared between tests. Without clearing it, a text left by an earlier
    // test could satisfy a contains() check in a later one.
    VeskHeadlessMessages().clear();
    collection = CollectionWithUsers({QStringLiteral("User_1")});
    settings()->systemData.DoSpellCheck = false;
    settings()->systemData.ConfirmToDelete = false;
    settings()->systemData.ShowDimmerForm = false;
  }
  // Looked up on each call rather than stored, so it follows the collection when a test replaces
  // it. The collection keeps ownership.
  VeskSystemDataClass* settings() { return collection->currentSystemData(); }
  QStringList userNames() {
    QStringList n;
    // Users are numbered from 1, hence the inclusive bound; grid rows count from 0.
    for (int i = 1; i <= collection->numberOfUsers(); ++i) n << collection->GetUser(i)->name();
    return n;
  }
};
}  // namespace

TEST_F(DialogFixture, BaseDialogUndoesItsOneSnapshotOnAnyCloseButOK) {
  FakeJobModel model;
  enum How { OK, Cancel, CloseBox };
  const struct {
    const char* name;
    How how;
    bool push;
    bool withModel;
    // The value starts at 1 and the edit makes it 2, so 2 means the edit was kept and 1 means the
    // snapshot was put back.
    int expected;
  } cases[] = {{"OK keeps", OK, true, true, 2},
               {"Cancel undoes", Cancel, true, true, 1},
               {"close box undoes", CloseBox, true, true, 1},
               {"no command, nothing to undo", Cancel, false, true, 2},
               {"no job model, nothing undone", Cancel, true, false, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int value = 1;
    // Declared after value, so the dialog and its command, which points at value, are destroyed
    // first.
    ValueDialog d;
    d.value = &value;
    d.push = c.push;
    // Pushes the snapshot of 1. It must come after value and push are set and before the edit
    // below; otherwise the snapshot would hold 2 and undoing would show no difference.
    d.InitialiseData(nullptr, c.withModel ? &model : nullptr, settings());
    EXPECT_FALSE(d.Initialising);
    value = 2;  // the dialog's edit
    const How how = c.how;
    // Registered before exec(), which blocks until the dialog closes; the callback does its
    // clicking from inside that modal loop.
    WhenModal([how](QWidget* w) {
      auto* dialog = static_cast<ValueDialog*>(w);
      if (how == OK) dialog->btnOK->click();
      else if (how == Cancel) dialog->btnCancel->click();
      else dialog->close();
    });
    d.exec();
    EXPECT_EQ(value, c.expected);
  }
}

TEST_F(DialogFixture, ReturnIsTabAndDimmerAndHelp) {
  ValueDialog d;
  int v = 0;
  // Needed although this test undoes nothing: push is true by default, so InitialiseData reads
  // through the pointer.
  d.value = &v;
  settings()->systemData.ReturnIsTab = true;
  d.InitialiseData(nullptr, nullptr, settings());
  EXPECT_FALSE(d.btnOK->isDefault());
  settings()->systemData.ReturnIsTab = false;
  // Handing the settings over again applies the changed ReturnIsTab to a dialog that is already
  // initialised.
  d.setVeskSystemData(settings());
  EXPECT_TRUE(d.btnOK->isDefault());
  // The help file is not in the program folder.
  EXPECT_FALSE(d.helpAvailable());
  d.show();
  EXPECT_FALSE(d.btnHelp->isEnabled());
  settings()->systemData.ShowDimmerForm = false;
  d.ShowDimmer();
  EXPECT_FALSE(d.hasDimmer());
  // Releasing when no dimmer was made must do nothing, so callers can pair the two calls without
  // looking at the setting.
  d.ReleaseDimmer();
  settings()->systemData.ShowDimmerForm = true;
  d.ShowDimmer();
  EXPECT_TRUE(d.hasDimmer());
  // Repeated calls are not counted: the single release below has to remove the dimmer after two
  // ShowDimmer calls.
  d.ShowDimmer();  // still the one
  EXPECT_TRUE(d.hasDimmer());
  d.ReleaseDimmer();
  EXPECT_FALSE(d.hasDimmer());
  d.hide();
}

TEST_F(DialogFixture, UserListEditorNamesAndUndo) {
  // Adding two users to "User_1" gives User_2 and User_3; copying Jane when
  // Jane_1 exists gives Jane_2 with Jane's details.
  TFormVeskUserListEditor editor;
  // The editor works on the live collection, not on a copy: userNames() sees each edit at once,
  // before OK is pressed. Cancel therefore has to undo the edits rather than just drop them.
  editor.veskSystemDataCollection = collection.get();
  editor.InitialiseData(nullptr, nullptr, settings());
  editor.AddUser();
  editor.AddUser();
  EXPECT_EQ(userNames(), (QStringList{"User_1", "User_2", "User_3"}));
  // Row 1 is user 2, since rows count from 0 and users from 1. Column 1 holds the name and column
  // 4 the qualification.
  EXPECT_TRUE(editor.SetCell(1, 1, QStringLiteral("Jane")));
  EXPECT_TRUE(editor.SetCell(1, 4, QStringLiteral("BE (Civil)")));
  EXPECT_TRUE(editor.SetCell(2, 1, QStringLiteral("Jane_1")));
  editor.grid->selectRow(1);
  editor.CopyUser();
  EXPECT_EQ(userNames(), (QStringList{"User_1", "Jane", "Jane_1", "Jane_2"}));
  EXPECT_EQ(collection->GetUser(4)->qualification(), QStringLiteral("BE (Civil)"));
  // The copy remembers its source by pointer: user 4, Jane_2, points at user 2, Jane.
  EXPECT_EQ(collection->GetUser(4)->copyUser, collection->GetUser(2));

  // Empty and taken names are refused and the cell keeps the old name.
  EXPECT_FALSE(editor.SetCell(1, 1, QStringLiteral("   ")));
  EXPECT_FALSE(editor.SetCell(1, 1, QStringLiteral("Jane_1")));
  EXPECT_EQ(collection->GetUser(2)->name(), QStringLiteral("Jane"));
  const QStringList texts = VeskHeadlessMessages().dialogs();
  EXPECT_TRUE(texts.contains(QStringLiteral("The User name can no be empty string.")));
  EXPECT_TRUE(texts.contains(QStringLiteral("The User name 'Jane_1' already exists.")));

  // The current user cannot go.
  editor.grid->selectRow(0);
  editor.DeleteUser();
  EXPECT_EQ(collection->numberOfUsers(), 4);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().contains(QStringLiteral("You cannot delete current user.")));
  editor.grid->selectRow(1);
  editor.DeleteUser();
  EXPECT_EQ(userNames(), (QStringList{"User_1", "Jane_1", "Jane_2"}));

  // Cancel brings every user back and keeps the current settings record.
  VeskSystemDataClass* current = collection->currentSystemData();
  WhenModal([](QWidget* w) { static_cast<TFormVeskUserListEditor*>(w)->btnCancel->click(); });
  editor.exec();
  // One Cancel takes back the two additions, the renames, the copy and the deletion, even though
  // they were all made before exec().
  EXPECT_EQ(userNames(), (QStringList{"User_1"}));
  EXPECT_EQ(collection->currentSystemData(), current);
  EXPECT_EQ(collection->currentUser()->name(), QStringLiteral("User_1"));
}

TEST_F(DialogFixture, UserListEditorOKKeepsAndSavesTheSettings) {
  QTemporaryDir dir;
  // Sends the settings file that OK writes into the temporary folder. The slash is added because
  // dir.path() ends without one.
  SetVeskSystemPath(dir.path() + u'/');
  TFormVeskUserListEditor editor;
  editor.veskSystemDataCollection = collection.get();
  editor.InitialiseData(nullptr, nullptr, settings());
  editor.AddUser();
  WhenModal([](QWidget* w) { static_cast<TFormVeskUserListEditor*>(w)->btnOK->click(); });
  EXPECT_EQ(editor.exec(), QDialog::Accepted);
  EXPECT_EQ(userNames(), (QStringList{"User_1", "User_2"}));
  EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/VeskSystemData.3sys")));
  // The path outlives this test but the temporary folder does not, so it is reset before later
  // tests run.
  SetVeskSystemPath(QString());
}

TEST_F(DialogFixture, OrderEditorMovesAUserToTheTop) {
  // Assigning destroys the fixture's first collection, so this must happen before a dialog is
  // given a pointer to it.
  collection = CollectionWithUsers({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
  TFormVeskUserListOrderEditor order;
  order.veskSystemDataCollection = collection.get();
  order.InitialiseData(nullptr, nullptr, collection->currentSystemData());
  order.grid->selectRow(2);
  // Each call moves the selected row up by one: Ann, Bob, Cy becomes Ann, Cy, Bob and then Cy,
  // Ann, Bob. The second call relies on the selection moving along with the row.
  order.MoveRow(-1);
  order.MoveRow(-1);
  WhenModal([](QWidget* w) { static_cast<TFormVeskUserListOrderEditor*>(w)->btnOK->click(); });
  order.exec();
  EXPECT_EQ(userNames(), (QStringList{"Cy", "Ann", "Bob"}));
  EXPECT_EQ(collection->GetUser(1)->sortNumber(), 1);

  TFormVeskSelectUserEditor select;
  select.veskSystemDataCollection = collection.get();
  select.InitialiseData(nullptr, nullptr, collection->currentSystemData());
  // Button ids are the users' numbers in the new order, so 1 is Cy and 3, checked below, is Bob.
  EXPECT_EQ(select.buttons->button(1)->text(), QStringLiteral("Cy"));
  EXPECT_EQ(select.box->height(), 80);
  select.buttons->button(3)->setChecked(true);
  WhenModal([](QWidget* w) { static_cast<TFormVeskSelectUserEditor*>(w)->btnOK->click(); });
  select.exec();
  EXPECT_EQ(collection->currentUser()->name(), QStringLiteral("Bob"));
}

TEST_F(DialogFixture, SelectUserWithOneUser) {
  TFormVeskSelectUserEditor select;
  select.veskSystemDataCollection = collection.get();
  select.InitialiseData(nullptr, nullptr, settings());
  EXPECT_EQ(select.box->height(), 74);
  EXPECT_EQ(select.buttons->buttons().size(), 1);
  // A lone user is checked from the start, so OK can be pressed without a click on the list.
  EXPECT_TRUE(select.buttons->button(1)->isChecked());
  EXPECT_TRUE(select.btnOK->isEnabled());
}

TEST_F(DialogFixture, ProjectTypeNames) {
  TFormVeskProjectTypeEditor editor;
  editor.InitialiseData(nullptr, nullptr, settings());
  for (int i = 0; i < 3; ++i) editor.AddType();
  auto names = [&] {
    QStringList n;
    for (int i = 1; i <= settings()->numberOfProjectTypes(); ++i) n << settings()->GetProjectType(i)->name();
    return n;
  };
  EXPECT_EQ(names(), (QStringList{"Project 1", "Project 2", "Project 3"}));
  editor.grid->selectRow(1);
  editor.CopyType();
  // A copied type gets a space and a number after the full source name, unlike a copied user,
  // whose number follows an underscore and replaces none of the name.
  EXPECT_EQ(names().last(), QStringLiteral("Project 2 1"));
  // Exact comparison: another case is another name.
  EXPECT_TRUE(editor.SetName(2, QStringLiteral("project 1")));
  EXPECT_FALSE(editor.SetName(2, QStringLiteral("Project 1")));
  EXPECT_FALSE(editor.SetName(2, QStringLiteral("  ")));
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().contains(QStringLiteral("The Project type name 'Project 1' already exists.")));
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().contains(QStringLiteral("The Project type name cannot be an empty string.")));
  // Deleting down to none leaves one empty row.
  while (settings()->numberOfProjectTypes() > 0) {
    // Row 0 each time, because the remaining types move up after a deletion.
    editor.grid->selectRow(0);
    editor.DeleteType();
  }
  // The row count is 1 while the number of types is 0, so a row does not prove that a type exists;
  // Delete is disabled for that reason.
  EXPECT_EQ(editor.grid->rowCount(), 1);
  EXPECT_EQ(editor.grid->item(0, 1)->text(), QString());
  EXPECT_FALSE(editor.btnDelete->isEnabled());
}

TEST_F(DialogFixture, StartUpMenuNeedsAChoice) {
  TFormZuriRuvozStartUpMenuEditor menu;
  menu.InitialiseData(nullptr, nullptr, settings());
  // 0 stands for no choice made yet.
  EXPECT_EQ(menu.selectionIndex, 0);
  EXPECT_FALSE(menu.choice(suc_OpenLastJob)->isEnabled());
  EXPECT_FALSE(menu.choice(suc_OpenRecentJob)->isEnabled());
  WhenModal([](QWidget* w) {
    auto* m = static_cast<TFormZuriRuvozStartUpMenuEditor*>(w);
    m->btnCancel->click();
    EXPECT_TRUE(m->isVisible());  // no choice: the menu stays
    EXPECT_TRUE(VeskHeadlessMessages().dialogs().contains(QStringLiteral("Please make a selection before continuing.")));
    // With a choice made, the same Cancel button that was refused a moment ago now closes the
    // menu.
    m->choice(suc_NoJob)->click();
    m->btnCancel->click();
  });
  EXPECT_EQ(menu.exec(), QDialog::Rejected);
  // The choice survives a rejected dialog, so a caller must read selectionIndex as well as the
  // result of exec().
  EXPECT_EQ(menu.selectionIndex, suc_NoJob);
}

TEST_F(DialogFixture, StartUpMenuPreselectsTheLastJob) {
  QTemporaryDir dir;
  QFile job(dir.path() + QStringLiteral("/B12.3VJB"));
  ASSERT_TRUE(job.open(QIODevice::WriteOnly));
  job.close();
  // The name is given without its extension: B12 here appears as B12.3VJB in the menu.
  settings()->SetLastFileData(dir.path() + u'/', QStringLiteral("B12"));
  TFormZuriRuvozStartUpMenuEditor menu;
  menu.InitialiseData(nullptr, nullptr, settings());
  EXPECT_EQ(menu.choice(suc_OpenLastJob)->text(), QStringLiteral("Open last job (B12.3VJB)"));
  EXPECT_TRUE(menu.choice(suc_OpenLastJob)->isChecked());
  WhenModal([](QWidget* w) { static_cast<TFormZuriRuvozStartUpMenuEditor*>(w)->btnOK->click(); });
  EXPECT_EQ(menu.exec(), QDialog::Accepted);
  EXPECT_EQ(menu.selectionIndex, suc_OpenLastJob);

  TFormZuriRuvozSelectRecentJob recent;
  recent.InitialiseData(nullptr, nullptr, settings());
  EXPECT_EQ(recent.grid->rowCount(), 1);
  EXPECT_EQ(recent.grid->item(0, 1)->text(), dir.path() + QStringLiteral("/B12.3VJB"));
  // Counts from 1, so 1 is the job in grid row 0.
  EXPECT_EQ(recent.selectionIndex, 1);
}

TEST(CompanyDetails, PhoneLineAndShownLines) {
  const struct {
    const char* phone;
    const char* fax;
    const char* line;
  } cases[] = {{"03 1234", "03 5678", "Phone : 03 1234, Fax : 03 5678"},
               {"03 1234", "", "Phone : 03 1234"},
               {"", "03 5678", "Fax : 03 5678"},
               {"", "", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(CompanyPhoneLine(QString::fromLatin1(c.phone), QString::fromLatin1(c.fax)), QString::fromLatin1(c.line));

  // This test does not use DialogFixture, so it does the registration that SetUp does for the
  // others.
  RegisterShellTestClasses();
  auto collection = CollectionWithUsers({QStringLiteral("Jane")});
  VeskSystemDataClass* s = collection->currentSystemData();
  s->SetCurrentCompanyData();
  s->companyData()->setEmailAddress(QStringLiteral("jane@example.com"));
  const QStringList lines = CompanyDetailsLines(s);
  EXPECT_TRUE(lines.contains(QStringLiteral("email : jane@example.com")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Registered User : Jane")));
  // Joined so that the search looks inside every line; contains() on the list itself would match
  // whole lines only. Neither detail was set, so neither label may appear.
  EXPECT_FALSE(lines.join(u'|').contains(QStringLiteral("Mobile")));
  EXPECT_FALSE(lines.join(u'|').contains(QStringLiteral("Building Practitioner")));
}

TEST_F(DialogFixture, ReturnInTheNewNameDialogPressesOKNotSpelling) {
  // As a new user has it: Return is Tab, spell checking offered.
  for (bool returnIsTab : {true, false}) {
    SCOPED_TRACE(returnIsTab);
    settings()->systemData.ReturnIsTab = returnIsTab;
    TFormVeskRename dialog;
    dialog.formCaption = QStringLiteral("Add new client");
    dialog.labelCaption = QStringLiteral("New client name");
    dialog.veskSystemData = settings();
    dialog.doSpellCheck = true;
    WhenModal([](QWidget* w) {
      auto* d = qobject_cast<TFormVeskRename*>(w);
      ASSERT_TRUE(d);
      d->ebName->setFocus();
      QTest::keyClicks(d->ebName, QStringLiteral("Smith Pty Ltd"));
      QTest::keyClick(d->ebName, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.newName, QStringLiteral("Smith Pty Ltd"));
    // In a Qt dialog an auto-default button can take the Return key, so this one must have it off
    // for Return to reach OK.
    EXPECT_FALSE(dialog.btnSpellCheck->autoDefault());
  }
}

// A first start: the list's one row waits for the new user's name, typed
// at once; Return makes the user, whose other cells then take typing.
TEST_F(DialogFixture, FirstStartUserListStartsWithARowToTypeTheNameIn) {
  // Separate from the fixture's collection, which still supplies the settings. It is declared
  // before the editor so that it outlives it.
  auto empty = std::make_unique<VeskSystemDataCollectionClass>(nullptr);
  TFormVeskUserListEditor editor;
  editor.veskSystemDataCollection = empty.get();
  editor.InitialiseData(nullptr, nullptr, settings());
  WhenModal([](QWidget* w) {
    auto* e = qobject_cast<TFormVeskUserListEditor*>(w);
    ASSERT_TRUE(e);
    QHeaderView* header = e->grid->horizontalHeader();
    for (int c : {2, 3, 4}) EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << c;
    ASSERT_EQ(e->grid->currentRow(), 0);
    ASSERT_EQ(e->grid->currentColumn(), 1);
    SaveReviewShot(e, "user-list-first-start");
    // While a cell is being edited, the focus is on an editor widget inside the grid, and the keys
    // must go to that widget rather than to the grid.
    QWidget* typing = e->focusWidget();
    ASSERT_TRUE(typing && e->grid->isAncestorOf(typing)) << "the name cell is open for typing";
    QTest::keyClicks(typing, QStringLiteral("Jane Citizen"));
    QTest::keyClick(typing, Qt::Key_Return);
    QCoreApplication::processEvents();  // the grid commits the cell queued
    ASSERT_EQ(e->veskSystemDataCollection->numberOfUsers(), 1);
    EXPECT_EQ(e->veskSystemDataCollection->GetUser(1)->name(), QStringLiteral("Jane Citizen"));
    // The qualification cell takes input once the row has a user behind it to store the value in.
    EXPECT_TRUE(e->grid->item(0, 4)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(e->SetCell(0, 4, QStringLiteral("BE (Civil)")));
    EXPECT_EQ(e->veskSystemDataCollection->GetUser(1)->qualification(), QStringLiteral("BE (Civil)"));
    e->reject();
  });
  editor.exec();
  // Cancel takes the new user back.
  EXPECT_EQ(empty->numberOfUsers(), 0);
}

TEST(DialogPlacement, AFormPlacedOnItsOwnerStaysInsideTheWorkArea) {
  WidgetTestApp();
  const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
  // With a work area of 1920 by 1080 at 0,0, the owner below starts at 1769,979 and reaches
  // 2168,1278, well past the last pixel at 1919,1079.
  QWidget owner;
  // An owner hanging off the bottom right corner.
  owner.setGeometry(work.right() - 150, work.bottom() - 100, 400, 300);
  // The first size fits and may just need moving. The second is 200 larger than the work area each
  // way, so it passes only if the form is also shrunk, which its small minimum size allows.
  for (const QSize size : {QSize(300, 200), QSize(work.width() + 200, work.height() + 200)}) {
    SCOPED_TRACE(size.width());
    QDialog form;
    form.setMinimumSize(120, 80);
    form.resize(size);
    PlaceFormOnMainMonitor(&form, &owner, 7, Qt::WindowNoState, &owner);
    // The frame, not the client area, is compared, so a title bar or border must lie inside the
    // work area too.
    const QRect frame = form.frameGeometry();
    EXPECT_TRUE(work.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  }
}
