/*
 * Test support that builds a job with a front model and its library over a temporary database
 * folder, and answers the rename dialogs that tests bring up. Messages and the undo controller are
 * shared beyond one test, so they are cleared both before and after each. The helpers reach the
 * library through front, so they work only once SetUp has finished.
 */
#pragma once
// A job whose front model holds a library kept in a database folder of its
// own, for the library editors and imports.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "VeskInputEditorCore.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModuleSettingsRegistration.h"
#include "VeskSettingsRegistration.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvModel.h"
#include "ModalCloser.h"
#include "VeskRename.h"
#include "ZuviVeduvRegistration.h"
#include "CellGridTyping.h"

// Answers the name dialogs in turn: each shows the proposal, then takes
// the answer with OK, or Cancel for a null answer. The captions shown are
// collected.
inline void AnswerNames(QList<QPair<QString, QString>> answers, QStringList* captions) {
  if (answers.isEmpty()) return;
  // The list is captured by value and shortened in the handler, hence mutable; captions is a bare
  // pointer and must outlive the last dialog.
  WhenModal([answers, captions](QWidget* w) mutable {
    auto* d = qobject_cast<TFormVeskRename*>(w);
    ASSERT_TRUE(d);
    *captions << d->windowTitle();
    const auto [proposal, answer] = answers.takeFirst();
    EXPECT_EQ(d->ebName->text(), proposal);
    // Armed before this dialog closes, because the code under test may open the next one straight
    // after.
    AnswerNames(answers, captions);
    // Null and empty differ: QString() cancels, while "" is typed in and confirmed with OK.
    if (answer.isNull()) {
      d->reject();
      return;
    }
    d->ebName->setText(answer);
    d->btnOK->click();
  });
}

class FrontLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterSettingsClasses();
    RegisterModuleSettingsClasses();
    RegisterFrontPagesClasses();
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
    // A failure here ends SetUp with front still null; TearDown does not touch it.
    ASSERT_TRUE(db.isValid());
    // The slash is needed because LibraryFile just appends the file name.
    dbFolder = db.path() + u'/';
    settings.setDataBaseSystemPath(dbFolder);
    settings.systemData.ConfirmToDelete = false;
    settings.systemData.DoSpellCheck = false;
    auto owned = std::make_unique<ZuviVeduvModelClass>(&job);
    // Taken before the move below hands the model to the job; front does not own it.
    front = owned.get();
    front->setCommonDataCollection(std::make_unique<ZuviVeduvCommonDataCollectionClass>(front));
    job.setModuleModel(jm_Front, std::move(owned));
    job.setCurrentModel(front);
  }
  void TearDown() override {
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
  }
  ZuviVeduvCommonDataCollectionClass& library() const { return *front->library(); }
  // The library's saved form in memory, for comparing its content byte for byte without touching
  // the file.
  QByteArray Stored() const {
    VeskMemoryStream stream;
    library().SaveIt(stream);
    return stream.data();
  }
  QString LibraryFile() const { return dbFolder + FrontLibraryFileName(); }
  static QStringList Shown() {
    QStringList texts;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Request.Text;
    return texts;
  }
  ZuviVeduvCodeClass* AddCode(const char* name, const char* description = "") {
    ZuviVeduvCodeClass* code = library().CreateAndAddCode();
    code->setName(QString::fromUtf8(name));
    code->setDescription(QString::fromUtf8(description));
    return code;
  }
  ZuviVeduvNoteClass* AddNote(const char* name, QStringList lines) {
    ZuviVeduvNoteClass* note = library().CreateAndAddFrontNote();
    note->setName(QString::fromUtf8(name));
    for (const QString& l : lines) note->CreateAndAddNoteLine()->setDescription(l);
    return note;
  }
  // The library as it stands, neither changed nor marked.
  void Settle() {
    // FixUp comes first, so that a modified mark it may leave is cleared as well.
    front->FixUp();
    library().ReSetModified();
  }

  // Members are destroyed in reverse order: the job goes before the settings, and the folder is
  // removed last.
  QTemporaryDir db;
  QString dbFolder;
  VeskSystemDataClass settings{nullptr};
  VeskModelClass job{nullptr};
  ZuviVeduvModelClass* front = nullptr;
};
