// The fasteners editor as a user drives it on a plan of the job road:
// groups named and renamed, a group's fasteners, select mode's colours,
// Cancel leaving the library byte for byte, and OK writing the library file
// only when something changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "VeskBracingFastener.h"
#include "VeskBracingFastenerEditor.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskBracingVoidLabel.h"
#include "VeskBracingWallBracing.h"
#include "VeskCellGrid.h"
#include "VeskMessages.h"
#include "VeskXMLWriter.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

using wall_editor_test::TypeInCell;
using wall_editor_test::WallEditorFixture;

namespace {

// Gives each test a library folder of its own, so that saving from the editor can be checked by
// looking at the file.
class FastenerEditorTest : public WallEditorFixture {
 protected:
  // The base class comes first because it builds the plan and the settings used here. The path is
  // changed before an editor opens, so the library is saved into the temporary folder; it is
  // passed with its closing slash.
  void SetUp() override {
    WallEditorFixture::SetUp();
    WidgetTestApp();
    ASSERT_TRUE(database.isValid());
    Settings()->setDataBaseSystemPath(database.path() + QLatin1Char('/'));
    VeskHeadlessMessages().clear();
  }
  VeskBracingCommonDataCollectionClass* library() { return plan->bracingLibrary(); }
  // The mode, the force and the joint group are set before InitialiseData, so they are in place
  // when the dialog is set up. Since show() returns at once, a test clicks the buttons itself and
  // reads result() afterwards.
  std::unique_ptr<TFormVeskBracingFastenerEditor> Open(bool selectMode = false, double tieDown = 0) {
    auto d = std::make_unique<TFormVeskBracingFastenerEditor>();
    d->selectMode = selectMode;
    d->tieDownForce = tieDown;
    d->fastenerType = ft_J3;
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  QString LibraryFile() { return database.filePath(QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName)); }
  // A file that cannot be opened gives an empty array, the same as an empty file, so a test must
  // first check that its saved bytes are not empty.
  QByteArray FileBytes() {
    QFile f(LibraryFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir database;
};

}  // namespace

TEST_F(FastenerEditorTest, GroupsTakeTheLowestFreeNumberAndRefuseAnotherGroupsName) {
  auto d = Open();
  EXPECT_EQ(d->GroupsGrid->DataRowCount(), 0);
  EXPECT_FALSE(d->btnCopyGroup->isEnabled());
  EXPECT_FALSE(d->btnAddFastener->isEnabled());
  // A group is numbered by the lowest number not in use: two clicks give 1 and 2, and after "Group
  // 1" is deleted the next click gives 1 again. The new group still goes to the end of the list,
  // as number 2.
  d->btnAddGroup->click();
  d->btnAddGroup->click();
  ASSERT_EQ(library()->numberOfFastenerGroups(), 2);
  EXPECT_EQ(d->GroupsGrid->CellText(0, 1), QStringLiteral("Group 1"));
  EXPECT_EQ(d->GroupsGrid->CellText(1, 1), QStringLiteral("Group 2"));
  // The fasteners shown belong to the current group, and adding a group makes the new one current.
  EXPECT_EQ(d->gbFasteners->title(), QStringLiteral(" Fastener details for group \"Group 2\" "));
  d->GroupsGrid->SelectCell(0, 1);
  d->btnDeleteGroup->click();
  d->btnAddGroup->click();
  EXPECT_EQ(library()->GetFastenerGroup(2)->name(), QStringLiteral("Group 1"));
  // Row 1 holds "Group 2" now: "group 1" is the other's name, refused.
  TypeInCell(d->GroupsGrid, 0, 1, QStringLiteral("group 1"));
  EXPECT_EQ(Messages(), QStringLiteral("Group name \"group 1\" already exists."));
  EXPECT_EQ(library()->GetFastenerGroup(1)->name(), QStringLiteral("Group 2"));
  VeskHeadlessMessages().clear();
  // Names are compared without regard to case, but a group is not compared with itself, so
  // changing the case of its own name is allowed.
  TypeInCell(d->GroupsGrid, 0, 1, QStringLiteral("GROUP 2"));
  EXPECT_EQ(Messages(), QString());
  EXPECT_EQ(library()->GetFastenerGroup(1)->name(), QStringLiteral("GROUP 2"));
  d->reject();
}

TEST_F(FastenerEditorTest, SelectModeShowsCapacitiesAgainstTheTieDownForce) {
  VeskBracingFastenerGroupClass* group = library()->CreateAndAddFastenerGroup();
  VeskBracingFastenerClass* a = group->CreateAndAddFastener();
  // The two values lie on either side of the limit: 4.99 is below the force of 5.0 and turns red,
  // while 5.00 just reaches it and stays black.
  a->setJ2(4.99);
  a->setJ3(5.00);
  VeskBracingFastenerClass* b = group->CreateAndAddFastener();
  auto d = Open(true, 5.0);
  TVeskCellGrid* grid = d->FastenersGrid;
  ASSERT_EQ(grid->DataRowCount(), 2);
  EXPECT_EQ(grid->CellText(0, 2), QStringLiteral("4.99"));
  EXPECT_EQ(grid->item(0, 2)->foreground().color(), QColor(Qt::red));
  EXPECT_EQ(grid->item(0, 3)->foreground().color(), QColor(Qt::black));
  // Column 2 holds J2 and column 3 holds J3. The yellow follows the joint group set in Open, not
  // the capacity.
  EXPECT_EQ(grid->CellBackground(0, 3), QColor(Qt::yellow)) << "the wall's joint group J3";
  EXPECT_NE(grid->CellBackground(0, 2), QColor(Qt::yellow));
  if (const QByteArray dir = qgetenv("ZURI_SCREENSHOT_DIR"); !dir.isEmpty())
    d->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/fastener_editor_select_mode.png"));
  // A double click on a fastener picks it and closes with OK.
  grid->SelectCell(1, 1);
  // The signal is emitted directly in place of a mouse double click. Row 1 is the second fastener,
  // b.
  emit grid->cellDoubleClicked(1, 1);
  EXPECT_EQ(d->result(), QDialog::Accepted);
  // Compared by pointer: the caller gets the library's own fastener and group, not copies.
  EXPECT_EQ(d->fastener(), b);
  EXPECT_EQ(d->fastenerGroup(), group);
}

TEST_F(FastenerEditorTest, DeletingTheLastFastenerLeavesOneBlankRow) {
  VeskBracingFastenerGroupClass* group = library()->CreateAndAddFastenerGroup();
  group->CreateAndAddFastener();
  auto d = Open();
  EXPECT_TRUE(d->btnDeleteFastener->isEnabled());
  d->btnDeleteFastener->click();
  EXPECT_EQ(group->numberOfFasteners(), 0);
  // The grid keeps one row even with nothing to list. DataRowCount tells the two cases apart, and
  // the copy and delete buttons must be off on that blank row.
  EXPECT_EQ(d->FastenersGrid->rowCount(), 1);
  EXPECT_EQ(d->FastenersGrid->DataRowCount(), 0);
  EXPECT_FALSE(d->btnCopyFastener->isEnabled());
  EXPECT_FALSE(d->btnDeleteFastener->isEnabled());
  d->reject();
}

TEST_F(FastenerEditorTest, TypedCapacitiesTakeFiniteNumbersOnly) {
  VeskBracingFastenerGroupClass* group = library()->CreateAndAddFastenerGroup();
  VeskBracingFastenerClass* f = group->CreateAndAddFastener();
  f->setJ2(6.5);
  auto d = Open();
  // Empty text is refused too rather than read as zero. The messages are cleared on each pass so
  // that every text has to bring up its own.
  for (const char* text : {"nan", "inf", "", "abc"}) {
    VeskHeadlessMessages().clear();
    TypeInCell(d->FastenersGrid, 0, 2, QString::fromLatin1(text));
    EXPECT_EQ(f->j2(), 6.5) << text;
    EXPECT_EQ(Messages(), QStringLiteral("The value for J2 must be a number.")) << text;
  }
  TypeInCell(d->FastenersGrid, 0, 2, QStringLiteral("7,25"));
  EXPECT_EQ(f->j2(), 7.25);
  d->reject();
}

TEST_F(FastenerEditorTest, CancelLeavesTheLibraryByteForByteAndOkWritesOnlyAChange) {
  VeskBracingFastenerGroupClass* group = library()->CreateAndAddFastenerGroup();
  VeskBracingFastenerClass* used = group->CreateAndAddFastener();
  used->setJ2(8.0);
  VeskBracingCommonWallBracingClass* type = library()->CreateAndAddWallBracing();
  VeskBracingWallBracingClass* panel = walls[0]->CreateAndAddWallBracing();
  // Binding a panel to the fastener makes Cancel harder: it must restore not just the library but
  // also the panel's link into it.
  panel->setCommonVoid(type);
  panel->SetInitialData();
  panel->setFastenerGroup(group);
  panel->setFastener(used);
  library()->SaveToFile(LibraryFile(), nullptr);
  // Saving and then clearing the modified mark gives a library that agrees with its file, so a
  // later write can come from nothing but an edit in the dialog.
  library()->ReSetModified();
  const QByteArray file = FileBytes();
  ASSERT_FALSE(file.isEmpty());
  const QString xml = LibraryXml();
  const QString planXml = Xml();
  {
    auto d = Open();
    d->btnAddGroup->click();
    d->btnCopyGroup->click();
    // Goes back to the original group, the one the panel uses; its J2 is changed from 8 to 3 and
    // then the whole group is deleted, before Cancel has to undo it all.
    d->GroupsGrid->SelectCell(0, 1);
    TypeInCell(d->FastenersGrid, 0, 2, QStringLiteral("3"));
    d->btnDeleteGroup->click();
    d->reject();
  }
  EXPECT_EQ(LibraryXml(), xml);
  EXPECT_EQ(Xml(), planXml) << wall_editor_test::FirstDifference(planXml, Xml());
  EXPECT_EQ(FileBytes(), file);
  // Fetched again through the wall, since the pointer used may refer to an object that Cancel has
  // replaced.
  EXPECT_EQ(walls[0]->GetWallBracing(1)->fastener()->j2(), 8.0) << "the panel is bound to the library again";
  {
    // OK without a change writes nothing.
    QFile::remove(LibraryFile());
    auto d = Open();
    d->btnOK->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(LibraryFile()));
  }
  {
    auto d = Open();
    d->btnAddGroup->click();
    d->btnOK->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(LibraryFile()));
    // The one group left after the Cancel above, plus the one added here.
    EXPECT_EQ(library()->numberOfFastenerGroups(), 2);
  }
}

TEST_F(FastenerEditorTest, TheCADButtonStoresTheDrawingAndShowCADDrawsIt) {
  VeskBracingFastenerGroupClass* group = library()->CreateAndAddFastenerGroup();
  group->setName(QStringLiteral("Rods"));
  const QString dxf = database.filePath(QStringLiteral("rod.dxf"));
  {
    QFile f(dxf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A minimal DXF file in pairs of a code line and a value line: one LINE on layer 0, from (0,
    // 0, 0) in codes 10, 20 and 30 to (200, 100, 0) in codes 11, 21 and 31.
    f.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n200\n21\n100\n31\n0\n"
            "0\nENDSEC\n0\nEOF\n");
  }
  auto d = Open();
  EXPECT_TRUE(d->rbShowBmp->isChecked()) << "the picture is shown first";
  // Stands in for the file chooser, which would otherwise wait for a user. The Space key then
  // presses the button in the current cell, so that cell has to be set first.
  d->chooseCADFile = [&] { return dxf; };
  d->GroupsGrid->setCurrentCell(0, 4);
  QTest::keyClick(d->GroupsGrid, Qt::Key_Space);
  EXPECT_EQ(group->CADFileName(), dxf);
  // The group keeps the full path; the cell shows the file name alone.
  EXPECT_EQ(d->GroupsGrid->item(0, 4)->text(), QStringLiteral("rod.dxf"));
  EXPECT_TRUE(d->pbPicture->picture().isNull()) << "no picture file";
  d->rbShowCAD->setChecked(true);
  EXPECT_FALSE(d->pbPicture->picture().isNull()) << "the drawing";
  SaveReviewShot(d.get(), "fastener_editor_show_cad");
  // A chooser answering nothing leaves the path.
  d->chooseCADFile = [] { return QString(); };
  d->GroupsGrid->setCurrentCell(0, 4);
  QTest::keyClick(d->GroupsGrid, Qt::Key_Space);
  EXPECT_EQ(group->CADFileName(), dxf);
  d->reject();
  // The library read back is new objects.
  const VeskBracingFastenerGroupClass* back = library()->GetFastenerGroup(library()->numberOfFastenerGroups());
  EXPECT_EQ(back->name(), QStringLiteral("Rods"));
  EXPECT_TRUE(back->CADFileName().isEmpty()) << "Cancel puts the library back";
}

// A folder where the library file should be: the save fails, the message
// names the file, and the dialog stays open with the new group.
TEST_F(FastenerEditorTest, ASaveThatFailsNamesTheFileAndKeepsTheEditorOpen) {
  // A folder at the file's own path makes opening it for writing fail whatever rights the user
  // has.
  ASSERT_TRUE(QDir().mkpath(LibraryFile()));
  auto d = Open();
  d->btnAddGroup->click();
  d->btnOK->click();
  EXPECT_NE(d->result(), QDialog::Accepted);
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(Messages().startsWith(QStringLiteral("The bracing library could not be saved to \"") +
                                    QDir::toNativeSeparators(LibraryFile()) + QStringLiteral("\": ")))
      << Messages().toStdString();
  EXPECT_EQ(library()->numberOfFastenerGroups(), 1) << "nothing entered is lost";
  // The failed save must not have removed or replaced what stood at that path.
  EXPECT_TRUE(QFileInfo(LibraryFile()).isDir());
  d->reject();
  // Cancel still works after the failed OK: the group added before it is taken out again.
  EXPECT_EQ(library()->numberOfFastenerGroups(), 0);
}
