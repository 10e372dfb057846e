// The fastener label editor on a plan of the job road: only the fasteners
// the plan uses, labels unique as stored (cut to four characters first),
// empty labels for any number, logos drawn in their cells and lists, and
// Cancel leaving the library as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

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

// The group and its four fasteners are kept as plain pointers into the library. They go stale once
// an editor is cancelled, and a test that goes on using them must call Refetch() first.
class FastenerLabelEditorTest : public WallEditorFixture {
 protected:
  // The fasteners go into the library without being used on a wall; a test calls Use() for those
  // it wants listed.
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
    // The library counts from 1 and the array from 0, so fasteners[2] is the library's fastener 3.
    group = plan->bracingLibrary()->GetFastenerGroup(1);
    for (int i = 0; i < 4; ++i) fasteners[i] = group->GetFastener(i + 1);
  }
  // A fastener counts as used when a panel on a wall refers to it. The first call creates the
  // common wall bracing and later calls share it, so four calls give four panels of one type.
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
  QString LibraryFile() const {
    return database.filePath(QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName));
  }
  // Returns an empty array when the file cannot be opened, hence the check for empty bytes before
  // a comparison relies on them.
  QByteArray LibraryFileBytes() const {
    QFile in(LibraryFile());
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }
  QTemporaryDir database;
  VeskBracingFastenerGroupClass* group = nullptr;
  VeskBracingFastenerClass* fasteners[4] = {};
};

// Takes the first size the icon offers, or 16 by 16 if it names none.
QImage PictureImage(const QIcon& picture) {
  return picture.pixmap(picture.availableSizes().value(0, QSize(16, 16))).toImage();
}

// The box round the pixels that differ from the corner, which lies outside
// any logo.
QRect DrawnBounds(const QImage& image) {
  // Starts as a null rectangle, which Qt's union ignores, so the first differing pixel sets the
  // box. A picture of one colour stays null with width and height 0, and fails the size checks of
  // its callers.
  QRect drawn;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != image.pixel(0, 0)) drawn |= QRect(x, y, 1, 1);
  return drawn;
}

}  // namespace

TEST_F(FastenerLabelEditorTest, OnlyTheFastenersThePlanUsesAreListed) {
  {
    auto d = Open();
    // One blank row with no data behind it, although the library holds four fasteners.
    EXPECT_EQ(d->StringGrid->rowCount(), 1);
    EXPECT_EQ(d->StringGrid->DataRowCount(), 0);
    d->reject();
  }
  Refetch();
  // Used in the order 3, 1 but listed as 1, 3: the rows follow the library and not the order on
  // the wall.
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
  // With all four in use, row n of the grid is fasteners[n], which the cases below rely on.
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
  // The rows build on each other. "AB" and "ab" are different labels, so case counts here, unlike
  // in group names. "ABCD2" is cut to "ABCD", and "ABCD1" is then refused as the same label. A
  // single space is stored as empty, and repeats row 0's empty label without a refusal.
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
    // The fastener and the cell are both checked, because a refused text must disappear from the
    // grid as well.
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
  // The font must not already have the size chosen below, or its change and its return would prove
  // nothing.
  ASSERT_NE(size, 21);
  const QString before = LibraryXml();
  {
    auto d = Open();
    TypeInCell(d->StringGrid, 0, TFormVeskBracingFastenerLabelEditor::columnLabel, QStringLiteral("Z9"));
    // Replaces the font dialog: it changes the font it is given and returns true, as if OK had
    // been pressed there.
    d->chooseFont = [](VeskFontClass* font) {
      font->setSize(21);
      return true;
    };
    d->StringGrid->setCurrentCell(0, TFormVeskBracingFastenerLabelEditor::columnFont);
    QTest::keyClick(d->StringGrid, Qt::Key_Space);
    // Both edits are in the library before the dialog closes, so Cancel has something to undo.
    ASSERT_EQ(fasteners[0]->fastenerLabel(), QStringLiteral("Z9"));
    ASSERT_EQ(fasteners[0]->labelFont()->size(), 21);
    d->reject();
  }
  EXPECT_EQ(LibraryXml(), before);
  // Needed before the fasteners are read again, since the old pointers belong to the replaced
  // library.
  Refetch();
  EXPECT_EQ(fasteners[0]->fastenerLabel(), QStringLiteral("T1"));
  EXPECT_EQ(fasteners[0]->labelFont()->size(), size);
  const QString file = LibraryFile();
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
  const QString file = LibraryFile();
  plan->bracingLibrary()->SaveToFile(file, nullptr);
  // Clears the mark left by the setup, so the library counts as saved and unchanged when the
  // editor opens.
  plan->bracingLibrary()->ReSetModified();
  const QByteArray before = LibraryFileBytes();
  ASSERT_FALSE(before.isEmpty());
  const QString planXml = Xml();
  {
    auto d = Open();
    TypeInCell(d->StringGrid, 0, TFormVeskBracingFastenerLabelEditor::columnLabel, QStringLiteral("Z9"));
    d->reject();
  }
  EXPECT_EQ(LibraryFileBytes(), before);
  EXPECT_EQ(Xml(), planXml) << wall_editor_test::FirstDifference(planXml, Xml());
  // Removed so that a file found afterwards could only be a new one. The cancelled edit must not
  // count as a change for the OK that follows.
  QFile::remove(file);
  {
    auto d = Open();
    d->btnOK->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
  }
  EXPECT_FALSE(QFile::exists(file)) << "nothing changed, nothing written";
}

TEST_F(FastenerLabelEditorTest, EachLogoIsDrawnInItsCellAndInTheListAndTheChoiceIsStored) {
  Use(fasteners[0]);
  Use(fasteners[1]);
  fasteners[0]->setLogoType(flt_Circle);
  fasteners[1]->setLogoType(flt_SquareFillCross);
  plan->bracingLibrary()->SaveToFile(LibraryFile(), nullptr);
  plan->bracingLibrary()->ReSetModified();
  const QByteArray before = LibraryFileBytes();
  ASSERT_FALSE(before.isEmpty());
  const QString beforeXml = LibraryXml();
  const QStringList names = {"Circle", "CircleCross", "CircleFill", "CircleFillCross",
                             "Square", "SquareCross", "SquareFill", "SquareFillCross"};
  {
    auto d = Open();
    TVeskCellGrid* grid = d->StringGrid;
    const int logo = TFormVeskBracingFastenerLabelEditor::columnLogo;
    // Moves the current cell out of the logo column, so that neither logo is painted as the
    // current cell when the pictures are taken.
    grid->SelectCell(0, 1);
    QCoreApplication::processEvents();
    // The cells as painted: each shows its own logo, a square patch in the
    // middle where a name would run from the left.
    const auto cellImage = [grid, logo](int row) {
      return grid->viewport()->grab(grid->visualRect(grid->model()->index(row, logo))).toImage();
    };
    const QImage circleCell = cellImage(0), squareCell = cellImage(1);
    for (const QImage& cell : {circleCell, squareCell}) {
      const QRect drawn = DrawnBounds(cell);
      // A logo must fill at least half the height, be as wide as it is high to within one pixel,
      // and lie within two pixels of the middle. A name written in the cell would be wide and low.
      EXPECT_GE(drawn.height(), cell.height() / 2);
      EXPECT_LE(std::abs(drawn.width() - drawn.height()), 1);
      EXPECT_LE(std::abs(drawn.center().x() - cell.width() / 2), 2);
    }
    EXPECT_NE(circleCell, squareCell);
    // Images of different sizes are unequal anyway; with equal sizes, the next check speaks for
    // the drawn pixels.
    EXPECT_EQ(PictureImage(grid->CellPicture(0, logo)).size(), PictureImage(grid->CellPicture(1, logo)).size());
    EXPECT_NE(PictureImage(grid->CellPicture(0, logo)), PictureImage(grid->CellPicture(1, logo)));
    EXPECT_EQ(grid->CellText(1, logo), QStringLiteral("SquareFillCross"));
    SaveReviewShot(d.get(), "logos");

    // The list: eight pictures, no two alike, each with its name.
    grid->setCurrentCell(0, logo);
    // Opens the cell's list as an edit would. The combo box exists only while the cell is being
    // edited, so it has to be looked up afterwards.
    grid->editItem(grid->item(0, logo));
    QCoreApplication::processEvents();
    auto* combo = qobject_cast<QComboBox*>(grid->indexWidget(grid->model()->index(0, logo)));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 8);
    QList<QImage> items;
    for (int i = 0; i < combo->count(); ++i) {
      const QImage item = PictureImage(combo->itemIcon(i));
      EXPECT_GE(DrawnBounds(item).width(), item.width() / 2) << i;
      // Compared with the pictures before it, which by the last pass covers all pairs.
      EXPECT_FALSE(items.contains(item)) << i;
      items.append(item);
      EXPECT_EQ(combo->itemText(i), names[i]);
      EXPECT_EQ(combo->itemData(i, Qt::ToolTipRole).toString(), names[i]);
    }
    // The list is in the order of the logo kinds, so an entry's index is also the value stored:
    // Circle is 0 and SquareFillCross is 7.
    EXPECT_EQ(items[0], PictureImage(grid->CellPicture(0, logo)));
    EXPECT_EQ(items[7], PictureImage(grid->CellPicture(1, logo)));

    // A pick is stored as the kind, and the cell shows its picture.
    combo->setCurrentIndex(int(flt_SquareCross));
    emit combo->activated(int(flt_SquareCross));
    QCoreApplication::processEvents();
    EXPECT_EQ(fasteners[0]->logoType(), flt_SquareCross);
    EXPECT_EQ(grid->CellIndex(0, logo), int(flt_SquareCross));
    EXPECT_EQ(grid->CellText(0, logo), QStringLiteral("SquareCross"));
    EXPECT_EQ(grid->CellHint(0, logo), QStringLiteral("SquareCross"));
    EXPECT_EQ(PictureImage(grid->CellPicture(0, logo)), items[int(flt_SquareCross)]);
    // Leaves the cell again, so it is painted under the same conditions as in circleCell and
    // differs by its logo alone.
    grid->SelectCell(1, 1);
    QCoreApplication::processEvents();
    EXPECT_NE(cellImage(0), circleCell);
    d->reject();
  }
  EXPECT_EQ(LibraryFileBytes(), before);
  // The pick had already reached the library, so this shows Cancel undoing it, and not just an
  // untouched file.
  EXPECT_EQ(LibraryXml(), beforeXml);
  Refetch();
  EXPECT_EQ(fasteners[0]->logoType(), flt_Circle);
}
