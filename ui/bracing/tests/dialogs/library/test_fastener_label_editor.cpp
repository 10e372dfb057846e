// The fastener label editor on a plan of the job road: only the fasteners
// the plan uses, labels unique as stored (cut to four characters first),
// empty labels for any number, and Cancel leaving the library as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFastener.h"
#include "VeskBracingFastenerLabelEditor.h"
#include "VeskBracingVoidLabel.h"
#include "VeskBracingWallBracing.h"
#include "VeskCellGrid.h"
#include "VeskFont.h"
#include "VeskMessages.h"
#include "VeskXMLWriter.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

using wall_editor_test::TypeInCell;
using wall_editor_test::WallEditorFixture;

namespace {

class FastenerLabelEditorTest : public WallEditorFixture {
 protected:
  void SetUp() override {
    WallEditorFixture::SetUp();
    WidgetTestApp();
    ASSERT_TRUE(database.isValid());
    Settings()->setDataBaseSystemPath(database.path() + QLatin1Char('/'));
    VeskHeadlessMessages().clear();
    plan->bracingLibrary()->CreateAndAddFastenerGroup();
    for (int i = 0; i < 4; ++i) plan->bracingLibrary()->GetFastenerGroup(1)->CreateAndAddFastener();
    Refetch();
  }
  // Cancel puts back a copy of the library: its items are new objects.
  void Refetch() {
    group = plan->bracingLibrary()->GetFastenerGroup(1);
    for (int i = 0; i < 4; ++i) fasteners[i] = group->GetFastener(i + 1);
  }
  void Use(VeskBracingFastenerClass* f) {
    VeskBracingCommonWallBracingClass* type = plan->bracingLibrary()->numberOfWallBracings() > 0
                                                  ? plan->bracingLibrary()->GetWallBracing(1)
                                                  : plan->bracingLibrary()->CreateAndAddWallBracing();
    VeskBracingWallBracingClass* panel = walls[0]->CreateAndAddWallBracing();
    panel->setCommonVoid(type);
    panel->SetInitialData();
    panel->setFastenerGroup(group);
    panel->setFastener(f);
  }
  std::unique_ptr<TFormVeskBracingFastenerLabelEditor> Open() {
    auto d = std::make_unique<TFormVeskBracingFastenerLabelEditor>();
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  QTemporaryDir database;
  VeskBracingFastenerGroupClass* group = nullptr;
  VeskBracingFastenerClass* fasteners[4] = {};
};

}  // namespace

TEST_F(FastenerLabelEditorTest, OnlyTheFastenersThePlanUsesAreListed) {
  {
    auto d = Open();
    EXPECT_EQ(d->StringGrid->rowCount(), 1);
    EXPECT_EQ(d->StringGrid->DataRowCount(), 0);
    d->reject();
  }
  Refetch();
  Use(fasteners[2]);
  Use(fasteners[0]);
  auto d = Open();
  ASSERT_EQ(d->StringGrid->DataRowCount(), 2);
  EXPECT_EQ(d->fasteners(), (QList<VeskBracingFastenerClass*>{fasteners[0], fasteners[2]}));
  EXPECT_EQ(d->StringGrid->CellText(0, 1), group->name());
  EXPECT_EQ(d->StringGrid->CellText(1, 2), fasteners[2]->name());
  d->reject();
}

TEST_F(FastenerLabelEditorTest, LabelsAreUniqueAsStoredAndEmptyOnesMayRepeat) {
  for (VeskBracingFastenerClass* f : fasteners) Use(f);
  auto d = Open();
  TVeskCellGrid* grid = d->StringGrid;
  const int label = TFormVeskBracingFastenerLabelEditor::columnLabel;
  struct Case {
    int row;
    const char* typed;
    const char* stored;  // the row's label after the edit
    const char* refusal;
  };
  const Case cases[] = {
      {0, "AB", "AB", ""},
      {1, "ab", "ab", ""},
      {2, "AB", "", "Fastener label name \"AB\" already exists."},
      {2, "ABCD2", "ABCD", ""},
      // Stored as "ABCD", it would be the third row's label.
      {3, "ABCD1", "", "Fastener label name \"ABCD\" already exists."},
      {0, "", "", ""},
      {1, " ", "", ""},
  };
  for (const Case& c : cases) {
    VeskHeadlessMessages().clear();
    TypeInCell(grid, c.row, label, QString::fromLatin1(c.typed));
    EXPECT_EQ(fasteners[c.row]->fastenerLabel(), QString::fromLatin1(c.stored)) << c.typed;
    EXPECT_EQ(grid->CellText(c.row, label), QString::fromLatin1(c.stored)) << c.typed;
    EXPECT_EQ(Messages(), QString::fromLatin1(c.refusal)) << c.typed;
  }
  d->reject();
}

TEST_F(FastenerLabelEditorTest, CancelPutsTheLibraryBackAndOkWritesTheChange) {
  Use(fasteners[0]);
  fasteners[0]->setFastenerLabel(QStringLiteral("T1"));
  const int size = fasteners[0]->labelFont()->size();
  ASSERT_NE(size, 21);
  const QString before = LibraryXml();
  {
    auto d = Open();
    TypeInCell(d->StringGrid, 0, TFormVeskBracingFastenerLabelEditor::columnLabel, QStringLiteral("Z9"));
    d->chooseFont = [](VeskFontClass* font) {
      font->setSize(21);
      return true;
    };
    d->StringGrid->setCurrentCell(0, TFormVeskBracingFastenerLabelEditor::columnFont);
    QTest::keyClick(d->StringGrid, Qt::Key_Space);
    ASSERT_EQ(fasteners[0]->fastenerLabel(), QStringLiteral("Z9"));
    ASSERT_EQ(fasteners[0]->labelFont()->size(), 21);
    d->reject();
  }
  EXPECT_EQ(LibraryXml(), before);
  Refetch();
  EXPECT_EQ(fasteners[0]->fastenerLabel(), QStringLiteral("T1"));
  EXPECT_EQ(fasteners[0]->labelFont()->size(), size);
  const QString file = database.filePath(QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName));
  {
    auto d = Open();
    TypeInCell(d->StringGrid, 0, TFormVeskBracingFastenerLabelEditor::columnLabel, QStringLiteral("Z9"));
    d->btnOK->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
  }
  EXPECT_TRUE(QFile::exists(file));
}

TEST_F(FastenerLabelEditorTest, CancelLeavesTheLibraryFileByteForByteAndOkWithoutAChangeWritesNone) {
  Use(fasteners[0]);
  fasteners[0]->setFastenerLabel(QStringLiteral("T1"));
  const QString file = database.filePath(QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName));
  plan->bracingLibrary()->SaveToFile(file, nullptr);
  plan->bracingLibrary()->ReSetModified();
  const auto bytes = [&file] {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  };
  const QByteArray before = bytes();
  ASSERT_FALSE(before.isEmpty());
  const QString planXml = Xml();
  {
    auto d = Open();
    TypeInCell(d->StringGrid, 0, TFormVeskBracingFastenerLabelEditor::columnLabel, QStringLiteral("Z9"));
    d->reject();
  }
  EXPECT_EQ(bytes(), before);
  EXPECT_EQ(Xml(), planXml) << wall_editor_test::FirstDifference(planXml, Xml());
  QFile::remove(file);
  {
    auto d = Open();
    d->btnOK->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
  }
  EXPECT_FALSE(QFile::exists(file)) << "nothing changed, nothing written";
}
