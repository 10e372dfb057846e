#pragma once
// The default libraries written into a database folder and loaded as a job
// loads them (held by a job model), or alone (no job model), for the library
// dialogs' tests.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "DefaultMaterialData.h"
#include "LoadMaterialCollectionRecord.h"
#include "VeskCellGrid.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskLibraryDialog.h"
#include "VeskLibraryServices.h"
#include "VeskMaterialCollection.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModelRegistration.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"
#include "WidgetTestApp.h"

class LibraryDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterMaterialsClasses();
    RegisterModelClasses();
    VeskLibraryDialogs::InstallLibraryServices();
    VeskHeadlessMessages().clear();
    ASSERT_TRUE(db.isValid());
    folder = db.path() + u'/';
    CreateDefaultLibraryFiles(folder);
    settings.setDataBaseSystemPath(folder);
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }

  // The job model's libraries, loaded from the folder.
  VeskMaterialCollectionClass* JobLibraries() {
    model.LoadJobLibraries(folder, false, &settings, nullptr);
    return model.materialLibraries();
  }
  // A holder of the folder's libraries without a job model.
  VeskMaterialCollectionClass* LoneLibraries() {
    lone = LoadMaterialCollection(nullptr, folder, LoadMaterialCollectionRecord{}, nullptr);
    return lone.get();
  }
  QString SteelFile() const { return folder + VeskSteelMaterialCollectionClass::FileNameOf(mct_Australia); }
  QByteArray FileBytes(const QString& file) const {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static QByteArray XmlOf(VeskBaseModelClass* library) { return library->SaveToBytes(nullptr); }
  // The texts of the messages shown since the last clear.
  static QStringList Shown() {
    QStringList texts;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Request.Text;
    return texts;
  }
  // A tick box toggled as the user does, with the space key.
  static void ToggleCell(TVeskCellGrid& grid, int row, int column) {
    grid.SelectCell(row, column);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Space);
  }

  QTemporaryDir db;
  QString folder;
  VeskSystemDataClass settings{nullptr};
  VeskModelClass model{nullptr};
  std::unique_ptr<VeskMaterialCollectionClass> lone;
};
