// The member notes editor: the description list of the module's library,
// the two description messages, the note box shown only when asked for,
// and Cancel giving the mark back both texts.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../../../beamcolumn/tests/support/CompTestJob.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskCommonDataCollection.h"
#include "VeskCompMember.h"
#include "VeskMessages.h"
#include "VeskNotes.h"
#include "VeskScheduleNotesEditor.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

// Each test starts from one beam B1 whose description "Roof beam" is not in the library, which
// lists "Lintel" alone. The tests can therefore tell the member's own text from the list's
// entries.
class ScheduleNotesEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    // The call hands back the service that was installed before. TearDown must put it back,
    // because messages is a member of this fixture and is gone once the test ends.
    messagesBefore = InstallVeskMessageService(&messages);
    comp = job.comp;
    job.model->setCurrentModel(comp);
    comp->setCommonDataCollection(std::make_unique<VeskCommonDataCollectionClass>(comp));
    comp->commonDataCollection()->CreateAndAddDescription()->setDescription(QStringLiteral("Lintel"));
    mark = job.Beam(1);
    comp->setCurrentMember(mark);
    mark->setDescription(QStringLiteral("Roof beam"));
    mark->setNote(QStringLiteral("Line one"));
    job.settings.systemData.DoSpellCheck = false;
    job.settings.setApplicationName(QStringLiteral("VESKcomp"));
    job.settings.setDataBaseSystemPath(folder.path() + u'/');
  }
  void TearDown() override { InstallVeskMessageService(messagesBefore); }
  // The member and the note flag are set before InitialiseData, which fills the controls from
  // them. The editor is shown because isVisible is true only for a widget whose window is on
  // screen. The caller owns the result.
  std::unique_ptr<TFormVeskScheduleNotesEditor> Open(bool editNote) {
    auto editor = std::make_unique<TFormVeskScheduleNotesEditor>();
    editor->veskMember = mark;
    editor->editNote = editNote;
    editor->InitialiseData(nullptr, job.model.get(), &job.settings);
    editor->show();
    return editor;
  }

  QTemporaryDir folder;
  comp_test_job::CompTestJob job{1, false};
  VeskCompModelClass* comp = nullptr;
  VeskCompMemberClass* mark = nullptr;
  VeskHeadlessMessageService messages;
  VeskMessageService* messagesBefore = nullptr;
};

TEST_F(ScheduleNotesEditorTest, AddDescriptionRefusesBlanksAndListedTexts) {
  auto editor = Open(true);
  EXPECT_EQ(editor->windowTitle(), QStringLiteral("Member notes editor - B1"));
  EXPECT_EQ(editor->cbDescription->currentText(), QStringLiteral("Roof beam"));
  // The one entry is "Lintel"; "Roof beam" stands in the edit field without being added to the
  // list.
  EXPECT_EQ(editor->cbDescription->count(), 1);
  // Spaces alone count as no description.
  editor->cbDescription->setEditText(QStringLiteral("   "));
  editor->ActionAddDescriptionExecute();
  EXPECT_EQ(messages.informations().last(), QStringLiteral("No description has been entered"));
  editor->cbDescription->setEditText(QStringLiteral("Lintel"));
  editor->ActionAddDescriptionExecute();
  EXPECT_EQ(messages.informations().last(), QStringLiteral("The description 'Lintel' already exists in the list."));
  // Neither refused text reached the library.
  EXPECT_EQ(comp->commonDataCollection()->numberOfDescriptions(), 1);
  editor->cbDescription->setEditText(QStringLiteral("Verandah beam"));
  editor->ActionAddDescriptionExecute();
  EXPECT_EQ(comp->commonDataCollection()->numberOfDescriptions(), 2);
  EXPECT_EQ(editor->cbDescription->count(), 2);
  EXPECT_EQ(editor->cbDescription->currentText(), QStringLiteral("Verandah beam"));
}

TEST_F(ScheduleNotesEditorTest, OKStoresBothTextsAndCancelGivesThemBack) {
  {
    auto editor = Open(true);
    editor->cbDescription->setEditText(QStringLiteral("Changed"));
    // Setting the text from code moves no focus, so the exit handlers are called by hand. They
    // write to the member at once, as the check before Cancel shows, so Cancel has to undo stored
    // texts and not just drop typed ones.
    editor->cbDescriptionExit();
    editor->rebNotes->setPlainText(QStringLiteral("Changed note"));
    editor->rebNotesExit();
    EXPECT_EQ(mark->description(), QStringLiteral("Changed"));
    editor->btnCancel->click();
  }
  EXPECT_EQ(mark->description(), QStringLiteral("Roof beam"));
  EXPECT_EQ(mark->note(), QStringLiteral("Line one"));
  auto editor = Open(true);
  // Neither exit handler is called by hand this time: OK itself has to lead to both texts being
  // stored.
  editor->cbDescription->setEditText(QStringLiteral("Lintel"));
  editor->rebNotes->setPlainText(QStringLiteral("Line one\nLine two"));
  editor->btnOK->click();
  EXPECT_EQ(mark->description(), QStringLiteral("Lintel"));
  // Only part of the note is compared, which leaves open how the line break is stored. The
  // reopened editor below checks the whole text.
  EXPECT_TRUE(mark->note().contains(QStringLiteral("Line two")));
  // Several lines come back as several lines.
  auto again = Open(true);
  EXPECT_EQ(again->rebNotes->toPlainText(), QStringLiteral("Line one\nLine two"));
}

TEST_F(ScheduleNotesEditorTest, WithoutNoteEditingOnlyTheDescriptionShows) {
  auto editor = Open(false);
  EXPECT_FALSE(editor->rebNotes->isVisible());
  EXPECT_FALSE(editor->btnShortcutNote->isVisible());
  EXPECT_TRUE(editor->cbDescription->isVisible());
  editor->cbDescription->setEditText(QStringLiteral("Only this"));
  editor->btnOK->click();
  EXPECT_EQ(mark->description(), QStringLiteral("Only this"));
  // OK with the note box hidden must leave the stored note as it was, not overwrite it.
  EXPECT_EQ(mark->note(), QStringLiteral("Line one"));
}

}  // namespace
