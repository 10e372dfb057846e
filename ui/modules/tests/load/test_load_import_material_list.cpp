// "Import material list" driven as a user drives it: a job of the job road
// with a load model on the database folder, and another database folder
// whose library is written by the load module itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "DeadLoad.h"
#include "DeadLoadCollection.h"
#include "ModalCloser.h"
#include "LoadWindowTestSupport.h"
#include "VeskLoadCommonDataCollection.h"
#include "VeskLoadImportMaterialListDataForm.h"
#include "VeskLoadModel.h"
#include "VeskLoadRegistration.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskRename.h"
#include "../../../common/tests/libraries/imports/ImportTestSupport.h"

namespace {

using import_tests::FilesOf;
using import_tests::Names;
using namespace load_window_test;

// Answers the next description dialog: the proposal is checked, then the
// text typed and OK pressed, or Cancel for an empty answer; then arms the
// next answer.
void AnswerName(const QString& expectedProposal, const QString& answer, std::function<void()> then = {}) {
  WhenModal([=](QWidget* w) {
    auto* d = qobject_cast<TFormVeskRename*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Copy current material"));
    EXPECT_EQ(d->ebName->text(), expectedProposal);
    if (then) then();
    if (answer.isEmpty()) {
      d->reject();
      return;
    }
    d->ebName->setText(answer);
    d->btnOK->click();
  });
}

// The job's library: uniform "Tiles", point "Hanger". The other folder's:
// uniform "Tiles" and "Battens", point "Post B" and "Post A".
class LoadImportMaterialList : public load_window_test::LoadWindowFixture {
 protected:
  void SetUp() override {
    LoadWindowFixture::SetUp();
    ASSERT_TRUE(other.isValid());
    otherFolder = other.path() + u'/';
    {
      VeskLoadModelClass source(nullptr);
      source.LoadCommonCollections(&source, otherFolder, false, nullptr, nullptr);
      AddMaterial(source.loadCommonData()->weightData(), "Tiles", 0.6);
      AddMaterial(source.loadCommonData()->weightData(), "Battens", 0.05);
      AddMaterial(source.loadCommonData()->pointData(), "Post B", 2);
      AddMaterial(source.loadCommonData()->pointData(), "Post A", 1);
      source.SaveCommonDataCollection(otherFolder, nullptr);
    }
    otherBefore = FilesOf(otherFolder);
    ASSERT_FALSE(otherBefore.isEmpty());
  }
  std::unique_ptr<TFormVeskLoadImportMaterialListData> Dialog() {
    auto dialog = std::make_unique<TFormVeskLoadImportMaterialListData>();
    dialog->chooseFolder = [this](const QString&) { return otherFolder; };
    dialog->InitialiseData(road->job(), road->model(), Settings());
    dialog->show();
    QApplication::processEvents();
    return dialog;
  }
  QColor Colour(TFormVeskLoadImportMaterialListData& d, const QString& text) {
    QTableWidget* grid = d.StringGridSource;
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->item(r, 1) && grid->item(r, 1)->text() == text) return grid->item(r, 1)->background().color();
    return {};
  }
  int Row(QTableWidget* grid, const QString& text) {
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->item(r, 1) && grid->item(r, 1)->text() == text) return r;
    return -1;
  }

  QTemporaryDir other;
  QString otherFolder;
  QMap<QString, QPair<QByteArray, QDateTime>> otherBefore;
};

// Every source row ticked, yellow when new and window-coloured when the
// destination has it; "Copy all" copies "Battens" at once and asks for
// "Tiles": "tiles" is refused beside "Tiles", then Cancel skips it. "Copy
// to new" with the unchanged "Tiles" is refused. "Point" shows both point
// lists sorted. Cancel puts the library back byte for byte, writes no file
// and the other folder keeps every byte and time.
TEST_F(LoadImportMaterialList, CopiesAreCheckedIgnoringCaseAndCancelPutsTheLibraryBack) {
  const QByteArray before = Bytes(load->loadCommonData());
  auto dialog = Dialog();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Import material list"));
  EXPECT_TRUE(dialog->rbUniform->isChecked());
  dialog->btnOpenSource->click();
  EXPECT_EQ(Names(dialog->StringGridSource), QStringList({"Battens", "Tiles"}));
  for (int r = 0; r < 2; ++r) EXPECT_EQ(dialog->StringGridSource->item(r, 2)->checkState(), Qt::Checked);
  EXPECT_EQ(Colour(*dialog, "Battens"), QColor(Qt::yellow));
  EXPECT_EQ(Colour(*dialog, "Tiles"), dialog->palette().color(QPalette::Base));
  SaveReviewShot(dialog.get(), "load_import_material_list");

  AnswerName(QStringLiteral("Tiles"), QStringLiteral("tiles"), [] { AnswerName(QStringLiteral("tiles"), QString()); });
  dialog->btnCopyAll->click();
  EXPECT_TRUE(Shown().contains(QStringLiteral("The description 'tiles' already exists in the list.")))
      << Shown().join('|').toStdString();
  EXPECT_EQ(Names(dialog->StringGridDestination), QStringList({"Tiles", "Battens"}));
  EXPECT_DOUBLE_EQ(load->loadCommonData()->weightData()->GetDeadLoad(2)->magnitude(), 0.05);

  VeskHeadlessMessages().clear();
  dialog->StringGridSource->setCurrentCell(Row(dialog->StringGridSource, "Tiles"), 1);
  AnswerName(QStringLiteral("Tiles"), QStringLiteral("Tiles"), [] { AnswerName(QStringLiteral("Tiles"), QString()); });
  dialog->btnCopyToNew->click();
  EXPECT_TRUE(Shown().contains(QStringLiteral("The description 'Tiles' already exists in the list.")));
  EXPECT_EQ(load->loadCommonData()->weightData()->numberOfDeadLoads(), 2);

  dialog->rbPoint->click();
  EXPECT_EQ(dialog->loadType(), 1);
  EXPECT_EQ(Names(dialog->StringGridDestination), QStringList({"Hanger"}));
  EXPECT_EQ(Names(dialog->StringGridSource), QStringList({"Post A", "Post B"}));
  SaveReviewShot(dialog.get(), "load_import_material_list_point");

  dialog->reject();
  EXPECT_EQ(Bytes(load->loadCommonData()), before);
  EXPECT_EQ(FileState(libraryFile), fileBefore);
  EXPECT_EQ(FilesOf(otherFolder), otherBefore);
}

// OK without a copy writes no file; with one the file read back holds it.
// A folder standing where the file goes is told by name and the dialog
// stays open with the copy.
TEST_F(LoadImportMaterialList, OkWritesTheLibraryOnlyWhenACopyChangedIt) {
  {
    auto dialog = Dialog();
    dialog->btnOpenSource->click();
    dialog->btnOK->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(FileState(libraryFile), fileBefore);
  }
  ASSERT_TRUE(QFile::remove(libraryFile));
  ASSERT_TRUE(QDir().mkpath(libraryFile));
  auto dialog = Dialog();
  dialog->btnOpenSource->click();
  dialog->StringGridSource->setCurrentCell(Row(dialog->StringGridSource, "Battens"), 1);
  AnswerName(QStringLiteral("Battens"), QStringLiteral("Battens, hardwood"));
  dialog->btnCopyToNew->click();
  VeskHeadlessMessages().clear();
  dialog->btnOK->click();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(Shown().join('|').contains(QStringLiteral("VeskLoadCommonData.3dta"))) << Shown().join('|').toStdString();
  EXPECT_TRUE(load->loadCommonData()->weightData()->GetDeadLoadByDescription(QStringLiteral("Battens, hardwood")));

  ASSERT_TRUE(QDir(libraryFile).removeRecursively());
  dialog->btnOK->click();
  EXPECT_FALSE(dialog->isVisible());
  ASSERT_TRUE(QFileInfo(libraryFile).isFile());
  VeskLoadModelClass reread(nullptr);
  reread.LoadCommonCollections(&reread, Settings()->dataBaseSystemPath(), false, nullptr, nullptr);
  const DeadLoadClass* copied =
      reread.loadCommonData()->weightData()->GetDeadLoadByDescription(QStringLiteral("Battens, hardwood"));
  ASSERT_TRUE(copied);
  EXPECT_DOUBLE_EQ(copied->magnitude(), 0.05);
  EXPECT_EQ(FilesOf(otherFolder), otherBefore);
}

}  // namespace
