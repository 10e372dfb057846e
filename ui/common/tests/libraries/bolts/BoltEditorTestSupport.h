/*
 * Builds a small bolt library in memory, writes it to a temporary database folder and gives the
 * editor tests settings that keep confirm and spelling prompts off. Derived fixtures open an
 * editor on the library, then compare its serialised bytes with the file read back through
 * FileBytes. The message log and the validation codes are shared by the process, so they are
 * cleared before and after a test. The pointers grade, group and m20 refer to items inside the
 * library and stop being usable once an editor's Cancel rebuilds it.
 */
#pragma once
// A bolt library in a temporary database folder, saved there once, for the
// bolt group and bolt grade editors.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ModalCloser.h"
#include "VeskBoltCollection.h"
#include "VeskConnectionRegistration.h"
#include "VeskInputCheck.h"
#include "VeskLibraryServices.h"
#include "VeskMessages.h"
#include "VeskRename.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

class BoltEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterConnectionClasses();
    VeskLibraryDialogs::InstallLibraryServices();
    VeskHeadlessMessages().clear();
    InputValidationCodes.Clear();
    ASSERT_TRUE(db.isValid());
    folder = db.path() + u'/';
    settings.setDataBaseSystemPath(folder);
    settings.systemData.ConfirmToCancel = false;
    settings.systemData.DoSpellCheck = false;
    settings.systemData.DisplayBoltGroupInOrder = 0;
    settings.systemData.DisplayBoltInOrder = 2;
    settings.systemData.DisplayBoltGradeInOrder = 2;
    grade = bolts.CreateAndAddBoltGrade();
    grade->setName(QStringLiteral("8.8/S"));
    grade->setTensileStrength(830);
    grade->setYieldStrength(660);
    group = bolts.CreateAndAddBoltGroup();
    group->setName(QStringLiteral("M20 8.8/S"));
    group->setBoltGrade(grade);
    m20 = group->CreateAndAddBolt();
    m20->setName(QStringLiteral("M20"));
    for (int size : {16, 20, 30}) m20->CreateAndAddLength()->setSize(size);
    bolts.SaveCollection(folder, nullptr);
    // File and memory agree here, so the modified state is cleared before an editor opens.
    bolts.ReSetModified();
  }
  void TearDown() override {
    VeskHeadlessMessages().clear();
    InputValidationCodes.Clear();
  }
  QString File() const { return folder + VeskBoltCollectionClass::FileName(); }
  QByteArray FileBytes() const {
    QFile f(File());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The next rename dialog gets the name and OK.
  static void Name(const QString& name) {
    // The rename dialog blocks the click that opens it, so its answer is set up beforehand. The
    // name is captured by value because the callback runs after this function has returned.
    WhenModal([name](QWidget* w) {
      auto* d = qobject_cast<TFormVeskRename*>(w);
      ASSERT_TRUE(d);
      d->ebName->setText(name);
      d->btnOK->click();
    });
  }
  static QStringList Errors() { return VeskHeadlessMessages().errors() + VeskHeadlessMessages().dialogs(); }

  QTemporaryDir db;
  QString folder;
  VeskSystemDataClass settings{nullptr};
  VeskBoltCollectionClass bolts{nullptr};
  VeskBoltGradeClass* grade = nullptr;
  VeskBoltGroupClass* group = nullptr;
  VeskBoltClass* m20 = nullptr;
};
