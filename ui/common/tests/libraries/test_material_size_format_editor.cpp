// The size format of a material: applied entries make its display format,
// texts are cut to 60 characters, and Cancel puts the material back.
#include "LibraryDialogTestSupport.h"
#include "MaterialSizeFormat.h"
#include "VeskCellGrid.h"
#include "VeskMaterial.h"
#include "VeskMaterialSizeFormatEditor.h"

namespace {

// Commit writes a grid cell the way an editor would, and the tests then read the result from the
// material, which has the change before OK.
class SizeFormatTest : public LibraryDialogTest {
 protected:
  std::unique_ptr<TFormVeskMaterialSizeFormatEditor> Open(VeskMaterialCollectionClass* holder, VeskMaterialClass* m) {
    auto d = std::make_unique<TFormVeskMaterialSizeFormatEditor>();
    d->materialCollection = holder;
    d->veskMaterial = m;
    d->InitialiseData(nullptr, &model, &settings);
    return d;
  }
  // Column 1 is the tick box and uses only checked; other columns use only text. Rows count from 0
  // while GetSizeFormat counts from 1, so row 1 is size format 2.
  static void Commit(TFormVeskMaterialSizeFormatEditor& d, int row, int column, const QString& text, bool checked) {
    TVeskCellGrid* g = d.StringGrid;
    if (column == 1) {
      // A tick box commits its new state.
      if (g->CellChecked(row, column) != checked) ToggleCell(*g, row, column);
    } else {
      g->CommitFromEditor(g->model()->index(row, column), text, -1);
    }
  }
};

TEST_F(SizeFormatTest, AppliedSizeAndMaterialNameGiveTheirCodesAndLongTextIsCut) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  VeskMaterialClass* ub = holder->steelCollection()->GetMaterialByName(QStringLiteral("Universal Beams"));
  ASSERT_TRUE(ub);
  ASSERT_EQ(ub->numberOfSizeFormats(), 3);
  // Everything is cleared before the dialog opens, so the display format below comes only from the
  // ticks made in this test.
  for (int i = 1; i <= 3; ++i) ub->GetSizeFormat(i)->setApply(false);
  EXPECT_TRUE(ub->displayFormat().isEmpty()) << "nothing applied: the built-in size text";
  auto d = Open(holder, ub);
  // Entries: Size, Grade, Material name.
  Commit(*d, 0, 1, QString(), true);
  // Row 1, the grade, stays unticked and leaves no gap: the two codes are joined by a single
  // space.
  Commit(*d, 2, 1, QString(), true);
  EXPECT_EQ(ub->displayFormat(), QStringLiteral("<SIZE> <MATERIAL_NAME>"));
  const QString sixtyOne = QString(61, QLatin1Char('x'));
  // This entry is not applied, so its text is stored, cut from 61 characters to 60, without
  // showing in the display format.
  Commit(*d, 1, 3, sixtyOne, false);
  EXPECT_EQ(ub->GetSizeFormat(2)->text(), QString(60, QLatin1Char('x')));
  // Row 0 is applied, so its text would count. Three spaces count as no text, and the format stays
  // as it was.
  Commit(*d, 0, 3, QStringLiteral("   "), false);
  EXPECT_EQ(ub->displayFormat(), QStringLiteral("<SIZE> <MATERIAL_NAME>")) << "a blank text adds nothing";
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(SizeFormatTest, MovesStopAtTheEndsAndCancelPutsTheMaterialBack) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  VeskMaterialClass* ub = holder->steelCollection()->GetMaterialByName(QStringLiteral("Universal Beams"));
  ASSERT_TRUE(ub);
  const QByteArray before = XmlOf(holder->steelCollection());
  auto d = Open(holder, ub);
  d->StringGrid->SelectCell(0, 3);
  EXPECT_FALSE(d->btnMoveUp->isEnabled());
  EXPECT_TRUE(d->btnMoveDown->isEnabled());
  // False moves the entry down: Size goes from first to second place in the material at once.
  d->MoveEntry(false);
  EXPECT_EQ(ub->GetSizeFormat(2)->name(), QStringLiteral("Size"));
  d->StringGrid->SelectCell(2, 3);
  EXPECT_FALSE(d->btnMoveDown->isEnabled());
  // The present state is read and then reversed, so the tick is a change whichever way the library
  // has it.
  const bool applied = ub->GetSizeFormat(1)->apply();
  Commit(*d, 0, 1, QString(), !applied);
  EXPECT_NE(ub->GetSizeFormat(1)->apply(), applied);
  Commit(*d, 2, 3, QStringLiteral("mm"), false);
  // Without a difference here, the equality after Cancel would prove nothing.
  ASSERT_NE(XmlOf(holder->steelCollection()), before);
  VeskHeadlessMessages().queueAnswer(true);
  d->btnCancel->click();
  EXPECT_EQ(d->result(), QDialog::Rejected);
  // The whole library is compared, which covers the move, the tick and the text together.
  EXPECT_EQ(XmlOf(holder->steelCollection()), before);
}

TEST_F(SizeFormatTest, OpenedWithAJobModelFromOutsideTheLibraryEditorsItsOkWritesTheLibrary) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  VeskMaterialClass* ub = holder->steelCollection()->GetMaterialByName(QStringLiteral("Universal Beams"));
  ASSERT_TRUE(ub);
  const QByteArray before = FileBytes(SteelFile());
  auto d = Open(holder, ub);
  // One changed text is enough for OK to write the file. The entry need not be applied.
  Commit(*d, 0, 3, QStringLiteral("kg/m"), false);
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  const QByteArray after = FileBytes(SteelFile());
  EXPECT_NE(after, before);
  // The file is UTF-16, so the number of characters is half the number of bytes. fromUtf16 follows
  // a byte order mark if there is one and otherwise assumes the machine's own order.
  const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(after.constData()), after.size() / 2);
  EXPECT_TRUE(text.contains(QStringLiteral("kg/m")));
}

}  // namespace
