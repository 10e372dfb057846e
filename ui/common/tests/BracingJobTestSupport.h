/*
 * Gives each bracing test a job model of its own with a current bracing model, and settings that
 * point at a temporary folder. SetUp leaves the walls and the named library items unmade; a test
 * calls FillLibrary and then DrawWalls when it needs them. DrawWalls links the walls to the items
 * FillLibrary stored in the fixture's pointers, so that order matters. The name lists and
 * ExpectLinksIntoLibrary then read the library and the walls back for comparison.
 */
#pragma once
// A job model whose bracing model has a library in a database folder of the
// test's own: "Brick" and "Stud" wall definitions, a "Sheet" and a
// "Diagonal" panel type, a "Door" opening type and a "Rods" group with its
// "M12 rod". Walls are drawn as the plan window draws them.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "BracingRegistration.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallOpening.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace bracing_job_test {

class BracingJobFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterMaterialsClasses();
    RegisterBracingClasses();
    // A failure here ends SetUp and the test body is skipped, but TearDown still runs; it touches
    // none of the models, which would still be null.
    ASSERT_TRUE(folder.isValid());
    jobModel = std::make_unique<VeskModelClass>(nullptr);
    auto owned = std::make_unique<VeskBracingModelClass>(jobModel.get());
    // Taken before the move below, which empties owned; from then on the fixture only borrows the
    // model.
    bracing = owned.get();
    bracing->LoadCommonCollections(bracing, QString(), false, nullptr, nullptr);
    jobModel->setModuleModel(jm_Bracing, std::move(owned));
    jobModel->setCurrentModel(bracing);
    settings = std::make_unique<VeskSystemDataClass>(nullptr);
    settings->setDataBaseSystemPath(folder.path());
    settings->systemData.ConfirmToDelete = false;
    settings->systemData.DoSpellCheck = false;
    // Comes last so that a message raised during the set-up is not counted as the test's own.
    VeskHeadlessMessages().clear();
  }
  // The message list is reached through a global function and outlives the fixture, so it is
  // emptied for the next test too.
  void TearDown() override { VeskHeadlessMessages().clear(); }

  // Asked of the model on each call instead of being kept, so a test sees the library the model
  // has at that moment.
  VeskBracingCommonDataCollectionClass* library() const { return bracing->bracingLibrary(); }
  QString libraryFile() const {
    return QDir(folder.path()).filePath(QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName));
  }
  // The library of the fixture's header, modified flag cleared.
  void FillLibrary() {
    VeskBracingCommonDataCollectionClass* lib = library();
    brick = lib->CreateAndAddWallDefinition();
    brick->setName(QStringLiteral("Brick"));
    // Leaves and gap add up to 110 + 40 + 90 = 240. "Stud" below gets no thicknesses and keeps
    // those it was created with.
    brick->setOutThickness(110);
    brick->setInThickness(90);
    brick->setGapThickness(40);
    stud = lib->CreateAndAddWallDefinition();
    stud->setName(QStringLiteral("Stud"));
    sheet = lib->CreateAndAddWallBracing();
    sheet->setBracingVoidType(bvt_Playwood);
    // Called with the same type as the line above and before setName, so the defaults cannot
    // replace the name the tests look for. The diagonal and the door follow the same order.
    sheet->SetDefaults(bvt_Playwood);
    sheet->setName(QStringLiteral("Sheet"));
    diagonal = lib->CreateAndAddWallBracing();
    diagonal->setBracingVoidType(bvt_DiagonalLeft);
    diagonal->SetDefaults(bvt_DiagonalLeft);
    diagonal->setName(QStringLiteral("Diagonal"));
    door = lib->CreateAndAddWallOpening();
    door->setBracingVoidType(bvt_Door);
    door->SetDefaults(bvt_Door);
    door->setName(QStringLiteral("Door"));
    group = lib->CreateAndAddFastenerGroup();
    group->setName(QStringLiteral("Rods"));
    // Created by the group, not by the library, so the rod is reached through "Rods".
    rod = group->CreateAndAddFastener();
    rod->setName(QStringLiteral("M12 rod"));
    // As a library read from its file stands.
    lib->RenumberComponents();
    lib->FixUp();
    // Last, so that flags raised by the steps above are cleared as well and a modified library
    // later means the test changed it.
    lib->ReSetModified();
  }
  // Takes plan coordinates x and z, with y held at 0. Returns null when the model makes no wall; a
  // null definition leaves the new wall's own definition as it is.
  VeskBracingWallDataClass* Wall(float ix, float iz, float jx, float jz, VeskBracingWallDefinitionClass* definition) {
    CreateNewItemDataType line;
    line.StartPoint = {ix, 0, iz};
    line.EndPoint = {jx, 0, jz};
    VeskBracingWallDataClass* wall = bracing->CreateAndAddWallData(line, nullptr);
    if (wall && definition) wall->setWallDefinition(definition);
    return wall;
  }
  // Three "Brick" walls with a "Sheet" panel each and a "Stud" wall with a
  // "Door".
  void DrawWalls() {
    // The four walls close a rectangle of 6000 in x by 4000 in z, running from z = 0 to z = -4000.
    // Neighbours share exact corner points: west and north both end or start at (0, -4000).
    west = Wall(0, 0, 0, -4000, brick);
    east = Wall(6000, 0, 6000, -4000, brick);
    south = Wall(0, 0, 6000, 0, brick);
    north = Wall(0, -4000, 6000, -4000, stud);
    // North is left out because it takes the door instead, which makes three panels and one
    // opening in all.
    for (VeskBracingWallDataClass* w : {west, east, south}) {
      VeskBracingWallBracingClass* panel = w->CreateAndAddWallBracing();
      panel->setCommonVoid(sheet);
      panel->setFastenerGroup(group);
      panel->setFastener(rod);
    }
    north->CreateAndAddWallOpening()->setCommonVoid(door);
  }
  // Walks the library from 1 up to and including the count, so the names come in library order.
  // The getter is passed as a function because each kind of item has its own pointer type.
  QStringList Names(int (VeskBracingCommonDataCollectionClass::*count)() const,
                    std::function<VeskObjectClass*(int)> get) const {
    QStringList names;
    for (int i = 1; i <= (library()->*count)(); ++i) names << get(i)->name();
    return names;
  }
  QStringList DefinitionNames() const {
    return Names(&VeskBracingCommonDataCollectionClass::numberOfWallDefinitions,
                 [this](int i) { return library()->GetWallDefinition(i); });
  }
  QStringList BracingNames() const {
    return Names(&VeskBracingCommonDataCollectionClass::numberOfWallBracings,
                 [this](int i) { return library()->GetWallBracing(i); });
  }
  QStringList OpeningNames() const {
    return Names(&VeskBracingCommonDataCollectionClass::numberOfWallOpenings,
                 [this](int i) { return library()->GetWallOpening(i); });
  }
  // Every wall and void links only objects the library holds.
  void ExpectLinksIntoLibrary() const {
    const VeskBracingCommonDataCollectionClass* lib = library();
    // Compares addresses, not names: a copy called "Brick" that is not in the library does not
    // count as held.
    const auto holds = [](auto count, auto get, const void* item) {
      for (int i = 1; i <= count(); ++i)
        if (get(i) == item) return true;
      return false;
    };
    for (int i = 1; i <= bracing->numberOfWallData(); ++i) {
      const VeskBracingWallDataClass* w = bracing->GetWallData(i);
      // Adds the wall's description to a failure, which would otherwise not tell which wall has
      // the stray link.
      SCOPED_TRACE(w->description().toStdString());
      // A wall without a definition passes, as do unset links further down. EXPECT lets the loop
      // go on, so one run reports each stray link it meets.
      if (w->wallDefinition())
        EXPECT_TRUE(holds([&] { return lib->numberOfWallDefinitions(); },
                          [&](int j) { return lib->GetWallDefinition(j); }, w->wallDefinition()));
      for (int j = 1; j <= w->numberOfWallBracings(); ++j) {
        const VeskBracingWallBracingClass* p = w->GetWallBracing(j);
        if (p->commonVoid())
          EXPECT_TRUE(holds([&] { return lib->numberOfWallBracings(); },
                            [&](int k) { return static_cast<const void*>(lib->GetWallBracing(k)); }, p->commonVoid()));
        if (p->fastenerGroup())
          EXPECT_TRUE(holds([&] { return lib->numberOfFastenerGroups(); },
                            [&](int k) { return lib->GetFastenerGroup(k); }, p->fastenerGroup()));
      }
      for (int j = 1; j <= w->numberOfWallOpenings(); ++j)
        if (const VeskBracingCommonVoidClass* t = w->GetWallOpening(j)->commonVoid())
          EXPECT_TRUE(holds([&] { return lib->numberOfWallOpenings(); },
                            [&](int k) { return static_cast<const void*>(lib->GetWallOpening(k)); }, t));
    }
  }

  // Declared first and therefore destroyed last: the folder is removed after the settings and the
  // job model are gone.
  QTemporaryDir folder;
  std::unique_ptr<VeskModelClass> jobModel;
  VeskBracingModelClass* bracing = nullptr;
  std::unique_ptr<VeskSystemDataClass> settings;
  // These and the item pointers below are null until FillLibrary runs, and the fixture does not
  // delete them.
  VeskBracingWallDefinitionClass *brick = nullptr, *stud = nullptr;
  VeskBracingCommonWallBracingClass *sheet = nullptr, *diagonal = nullptr;
  VeskBracingCommonWallOpeningClass* door = nullptr;
  VeskBracingFastenerGroupClass* group = nullptr;
  VeskBracingFastenerClass* rod = nullptr;
  // Set by DrawWalls and null before it; named by their side of the rectangle.
  VeskBracingWallDataClass *west = nullptr, *east = nullptr, *south = nullptr, *north = nullptr;
};

}  // namespace bracing_job_test
