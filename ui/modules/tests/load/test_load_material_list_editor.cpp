// "Set material list for ... loads" driven as a user drives it on a job of
// the job road: new names, the description check, sorting across pages,
// Cancel putting the library back and OK saving only a change.
#include <gtest/gtest.h>

#include <QDir>

#include "LoadWindowTestSupport.h"
#include "ModalCloser.h"
#include "UDLCalculation.h"
#include "VeskLoadMaterialListEditorForm.h"
#include "VeskLoadWeightCalculatorForm.h"
#include "f_VeskLoadMaterialListEditorFrame.h"

namespace {

using namespace load_window_test;
using Frame = TFrameVeskLoadMaterialListEditor;

class LoadMaterialListEditor : public LoadWindowFixture {
 protected:
  std::unique_ptr<TFormVeskLoadMaterialListEditor> Dialog(const char* type = "U") {
    auto dialog = std::make_unique<TFormVeskLoadMaterialListEditor>();
    dialog->loadType = QLatin1String(type);
    dialog->InitialiseData(road->job(), road->model(), Settings());
    dialog->show();
    QApplication::processEvents();
    return dialog;
  }
  static QStringList Rows(Frame* f) {
    QStringList out;
    for (int r = 0; r < f->StringGrid->DataRowCount(); ++r) out << f->StringGrid->CellText(r, 1);
    return out;
  }
  static QStringList List(const DeadLoadCollectionClass* list) {
    QStringList out;
    for (int i = 1; i <= list->numberOfDeadLoads(); ++i) out << list->GetDeadLoad(i)->description();
    return out;
  }
};

// Two new entries on the empty wall page are "Material 1" and "Material 2";
// after the first is renamed a third takes "Material 1" again. A copy keeps
// its source's description, and then either row is refused, on leaving it
// or on a text that clashes, until one changes; an empty one is refused too.
TEST_F(LoadMaterialListEditor, NewEntriesAreNamedAndDuplicateDescriptionsRefused) {
  auto dialog = Dialog();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Set material list for Uniform loads"));
  Frame* wall = dialog->frames[1];
  dialog->pcMain->setCurrentIndex(1);
  EXPECT_EQ(wall->StringGrid->DataRowCount(), 0);
  wall->btnAdd->click();
  wall->btnAdd->click();
  EXPECT_EQ(Rows(wall), QStringList({"Material 1", "Material 2"}));
  TypeIntoGridCell(wall->StringGrid, 0, 1, QStringLiteral("Plasterboard"));
  wall->btnAdd->click();
  EXPECT_EQ(Rows(wall), QStringList({"Plasterboard", "Material 2", "Material 1"}));
  EXPECT_EQ(wall->entryAt(2)->locationType(), lt_Wall);

  wall->StringGrid->SelectCell(0, 1);
  wall->btnCopy->click();
  EXPECT_EQ(Rows(wall), QStringList({"Plasterboard", "Material 2", "Material 1", "Plasterboard"}));
  const QString dup = QStringLiteral("Material description \"Plasterboard\" already exists.");
  VeskHeadlessMessages().clear();
  const auto click = [&](int row) {
    const QRect cell = wall->StringGrid->visualItemRect(wall->StringGrid->item(row, 1));
    QTest::mouseClick(wall->StringGrid->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
  };
  click(1);
  EXPECT_EQ(wall->StringGrid->currentRow(), 3);
  EXPECT_EQ(Shown().count(dup), 1) << Shown().join('|').toStdString();
  TypeIntoGridCell(wall->StringGrid, 2, 1, QStringLiteral("Plasterboard"));
  EXPECT_EQ(Shown().count(dup), 2) << Shown().join('|').toStdString();
  wall->StringGrid->CancelEditing();
  EXPECT_EQ(wall->entryAt(2)->description(), QStringLiteral("Material 1"));
  TypeIntoGridCell(wall->StringGrid, 3, 1, QStringLiteral("Plasterboard 13"));
  EXPECT_EQ(wall->entryAt(3)->description(), QStringLiteral("Plasterboard 13"));
  VeskHeadlessMessages().clear();
  TypeIntoGridCell(wall->StringGrid, 0, 1, QStringLiteral("Plasterboard"));
  EXPECT_TRUE(Shown().isEmpty()) << Shown().join('|').toStdString();
  TypeIntoGridCell(wall->StringGrid, 1, 1, QStringLiteral(" "));
  EXPECT_TRUE(Shown().contains(QStringLiteral("Material description can not be empty.")));
  wall->StringGrid->CancelEditing();
  EXPECT_EQ(wall->entryAt(1)->description(), QStringLiteral("Material 2"));
  SaveReviewShot(dialog.get(), "load_material_list_editor");
  dialog->reject();
}

// Sorting on the roof page sorts the whole list: the wall page follows;
// lintel and special entries stay in the list and on no page.
TEST_F(LoadMaterialListEditor, SortingOnOnePageReordersTheOthers) {
  DeadLoadCollectionClass* list = library()->weightData();
  AddMaterial(list, "Studs", 0.1, lt_Wall);
  AddMaterial(list, "Lintel", 0.2, lt_Lintel);
  AddMaterial(list, "Battens", 0.05, lt_Roof);
  AddMaterial(list, "Lining", 0.12, lt_Wall);
  AddMaterial(list, "Special", 0.3, lt_Special);
  auto dialog = Dialog();
  EXPECT_EQ(Rows(dialog->frames[0]), QStringList({"Tiles", "Battens"}));
  EXPECT_EQ(Rows(dialog->frames[1]), QStringList({"Studs", "Lining"}));
  EXPECT_EQ(dialog->frames[2]->StringGrid->DataRowCount(), 0);
  dialog->frames[0]->btnSortAsc->click();
  EXPECT_EQ(Rows(dialog->frames[0]), QStringList({"Battens", "Tiles"}));
  EXPECT_EQ(Rows(dialog->frames[1]), QStringList({"Lining", "Studs"}));
  EXPECT_EQ(List(list), QStringList({"Battens", "Lining", "Lintel", "Special", "Studs", "Tiles"}));
  dialog->reject();
}

// The "..." of a row opens the weight calculator on the page's own object;
// its OK writes the result: 120 × 45 × 1e-6 × 500 × 0.0098 / 0.6 = 0.0441
// kPa, shown to the pressure rounding's 2 decimals.
TEST_F(LoadMaterialListEditor, CalculatorButtonWritesTheWeightIntoTheRow) {
  auto dialog = Dialog();
  Frame* roof = dialog->frames[0];
  WhenModal([](QWidget* w) {
    auto* calculator = qobject_cast<TFormVeskLoadWeightCalculator*>(w);
    ASSERT_TRUE(calculator);
    EXPECT_EQ(calculator->ebResult->text(), QStringLiteral("0.0441"));
    calculator->btnOK->click();
  });
  const QRect cell = roof->StringGrid->visualItemRect(roof->StringGrid->item(0, 3));
  QTest::mouseClick(roof->StringGrid->viewport(), Qt::LeftButton, {}, cell.center());
  QApplication::processEvents();
  EXPECT_NEAR(roof->entryAt(0)->magnitude(), 0.0441, 1e-9);
  EXPECT_EQ(roof->StringGrid->CellText(0, 2), QStringLiteral("0.04"));
  dialog->reject();
}

// Cancel after adds, edits and deletes gives the library back byte for
// byte and writes nothing; OK without a change writes no file; OK with a
// change writes it, read back; a folder standing where the file goes is
// named and the dialog stays open with its edits.
TEST_F(LoadMaterialListEditor, CancelRestoresTheLibraryAndOkSavesOnlyAChange) {
  const QByteArray before = Bytes(library());
  {
    auto dialog = Dialog();
    Frame* roof = dialog->frames[0];
    roof->btnAdd->click();
    TypeIntoGridCell(roof->StringGrid, 0, 2, QStringLiteral("0.6"));
    roof->StringGrid->SelectCell(1, 1);
    roof->btnDelete->click();
    dialog->frames[2]->btnAdd->click();
    EXPECT_EQ(List(library()->weightData()), QStringList({"Tiles", "Material 1"}));
    dialog->reject();
  }
  EXPECT_EQ(Bytes(library()), before);
  EXPECT_EQ(FileState(libraryFile), fileBefore);
  {
    auto dialog = Dialog();
    dialog->btnOK->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(FileState(libraryFile), fileBefore);
  }
  ASSERT_TRUE(QFile::remove(libraryFile));
  ASSERT_TRUE(QDir().mkpath(libraryFile));
  auto dialog = Dialog("P");
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Set material list for Point loads"));
  EXPECT_EQ(Rows(dialog->frames[0]), QStringList({"Hanger"}));
  TypeIntoGridCell(dialog->frames[0]->StringGrid, 0, 2, QStringLiteral("0.75"));
  VeskHeadlessMessages().clear();
  dialog->btnOK->click();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(Shown().join('|').contains(QStringLiteral("VeskLoadCommonData.3dta"))) << Shown().join('|').toStdString();
  EXPECT_DOUBLE_EQ(library()->pointData()->GetDeadLoad(1)->magnitude(), 0.75);
  ASSERT_TRUE(QDir(libraryFile).removeRecursively());
  dialog->btnOK->click();
  EXPECT_FALSE(dialog->isVisible());
  VeskLoadModelClass reread(nullptr);
  reread.LoadCommonCollections(&reread, Settings()->dataBaseSystemPath(), false, nullptr, nullptr);
  ASSERT_EQ(reread.loadCommonData()->pointData()->numberOfDeadLoads(), 1);
  EXPECT_DOUBLE_EQ(reread.loadCommonData()->pointData()->GetDeadLoad(1)->magnitude(), 0.75);
}

}  // namespace
