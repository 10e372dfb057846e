// The cell format dialog driven as a user would: its pages filled from the
// record, the effects and "Normal font", the border buttons and preview,
// the fill list, the rotation and indent fields, OK and Cancel.
#include <gtest/gtest.h>

#include <QTest>

#include "VeskMessages.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvCellFormatRules.h"
#include "ZuviVeduvExcelImageCellFormatEditor.h"

namespace {

using Editor = TFormZuviVeduvExcelImageCellFormatEditor;

// Each test gets its own fixture, so the values set here are the known start that the tests count
// from. Nearly every one of them differs from what an untouched dialog would show.
class CellFormatEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    // The message list outlives a single test, so it is emptied here. RotationAndIndentFields
    // counts its entries.
    VeskHeadlessMessages().clear();
    record.fontName = QStringLiteral("Courier New");
    record.fontSize20 = 240;
    record.fontStyle = fsb_Subscript | fsb_Bold;
    record.fontColorIndex = 3;
    // A border is a style code followed by a colour index. The bottom is the one side drawn, so
    // the dialog takes its line style, code 5 or "Thick", from there.
    record.bottom = {5, 4};
    record.hAlign = 1;
    record.indent = 2;
    record.rotation = 135;
  }
  // The record is assigned before InitialiseData, which then fills the pages from it. The dialog
  // edits p_FlxFormat and the tests read their results there.
  std::unique_ptr<Editor> Open() {
    auto form = std::make_unique<Editor>();
    form->p_FlxFormat = record;
    form->InitialiseData(nullptr, nullptr, nullptr);
    form->show();
    QCoreApplication::processEvents();
    return form;
  }
  // Backspace removes the selected old text even when the new text is empty. Without it, typing ""
  // would send no key and leave the old value in the field.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  ZuviVeduvCellFormatRecord record;
};

TEST_F(CellFormatEditor, PagesShowTheRecord) {
  auto form = Open();
  EXPECT_EQ(form->pcMain->tabText(form->pcMain->currentIndex()), QStringLiteral("Number"));
  EXPECT_EQ(form->ebFont->text(), QStringLiteral("Courier New"));
  EXPECT_EQ(form->ebSize->text(), QStringLiteral("12"));  // 240 / 20
  // The style field names only bold and italic. The subscript bit in the same fontStyle appears on
  // its own check box.
  EXPECT_EQ(form->ebStyle->text(), QStringLiteral("Bold"));
  EXPECT_TRUE(form->chkSubscript->isChecked());
  EXPECT_EQ(form->ebRotation->text(), QStringLiteral("-45"));
  EXPECT_TRUE(form->ebIndent->isEnabled());
  EXPECT_EQ(form->cbLineStyle->currentText(), QStringLiteral("Thick"));  // the first drawn side, the bottom
  EXPECT_TRUE(form->btnBottom->isChecked());
  EXPECT_FALSE(form->btnTop->isChecked());
  EXPECT_EQ(form->cbPattern->currentText(), QStringLiteral("None"));
  EXPECT_EQ(form->cbFontColor->currentData().value<QColor>(), QColor(Qt::red));
  EXPECT_FALSE(form->btnMiddleH->isEnabled());
  EXPECT_FALSE(form->btnPresetInside->isEnabled());
  form->pcMain->setCurrentIndex(2);
  QCoreApplication::processEvents();
  SaveReviewShot(form.get(), "cell_format_font");
  form->pcMain->setCurrentIndex(3);
  QCoreApplication::processEvents();
  SaveReviewShot(form.get(), "cell_format_border");
}

TEST_F(CellFormatEditor, FontEffectsAndNormalFont) {
  auto form = Open();
  // The record starts with subscript set. Ticking superscript must clear that bit and leave bold
  // alone.
  form->chkSuperscript->click();
  EXPECT_FALSE(form->chkSubscript->isChecked());
  EXPECT_EQ(form->p_FlxFormat.fontStyle, fsb_Bold | fsb_Superscript);
  form->chkNormalFont->click();
  EXPECT_EQ(form->p_FlxFormat.fontName, QStringLiteral("Arial"));
  EXPECT_EQ(form->p_FlxFormat.fontSize20, 200);
  EXPECT_EQ(form->p_FlxFormat.fontStyle, 0);
  EXPECT_EQ(form->p_FlxFormat.underline, 0);
  EXPECT_EQ(form->p_FlxFormat.fontColorIndex, 1);
  EXPECT_FALSE(form->chkSuperscript->isChecked());
  // The reset must reach the fields as well as the record: 200 / 20 = 10.
  EXPECT_EQ(form->ebSize->text(), QStringLiteral("10"));
}

TEST_F(CellFormatEditor, BordersFromButtonsAndPreview) {
  auto form = Open();
  // The combo box works with positions and the record with style codes, so IndexOfCode turns code
  // 6 into its position.
  form->cbLineStyle->setCurrentIndex(cell_format::IndexOfCode(cell_format::BorderStyles(), 6));
  form->btnTop->click();
  EXPECT_EQ(form->p_FlxFormat.top.style, 6);
  form->PreviewClick(4);  // rising diagonal: kind 0 -> 2
  EXPECT_EQ(form->p_FlxFormat.diagonalKind, 2);
  EXPECT_TRUE(form->btnDiagonalUp->isChecked());
  form->btnDiagonalDown->click();  // kind 2 -> 3
  EXPECT_EQ(form->p_FlxFormat.diagonalKind, 3);
  form->PreviewClick(5);  // falling 3 -> 2
  EXPECT_EQ(form->p_FlxFormat.diagonalKind, 2);
  // The bottom was drawn from the start with style 5, so this shows that the preset clears an
  // existing side and releases its button.
  form->btnPresetNone->click();
  EXPECT_EQ(form->p_FlxFormat.bottom.style, 0);
  EXPECT_FALSE(form->btnBottom->isChecked());
  // With "None" chosen a click on a side leaves it off.
  form->cbLineStyle->setCurrentIndex(0);
  form->PreviewClick(2);
  EXPECT_EQ(form->p_FlxFormat.left.style, 0);
}

TEST_F(CellFormatEditor, FillAndAlignment) {
  auto form = Open();
  struct Case {
    const char* text;
    int code;
  } fills[] = {{"None", 1}, {"Solid", 2}, {"Automatic", 0}};
  for (const Case& c : fills) {
    const int i = form->cbPattern->findText(QString::fromLatin1(c.text));
    form->cbPattern->setCurrentIndex(i);
    // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the test
    // emits it to make the dialog store the choice.
    emit form->cbPattern->activated(i);
    EXPECT_EQ(form->p_FlxFormat.fillPattern, c.code) << c.text;
  }
  EXPECT_TRUE(form->chkShrink->isEnabled());
  // "Fill" rules out both shrink to fit and indent. Both were enabled under the starting alignment
  // of 1, so the two checks below see a real change.
  const int fill = form->cbHorizontal->findText(QStringLiteral("Fill"));
  form->cbHorizontal->setCurrentIndex(fill);
  emit form->cbHorizontal->activated(fill);
  EXPECT_FALSE(form->chkShrink->isEnabled());
  EXPECT_FALSE(form->ebIndent->isEnabled());
}

TEST_F(CellFormatEditor, RotationAndIndentFields) {
  auto form = Open();
  form->pcMain->setCurrentIndex(1);
  Type(form->ebRotation, QStringLiteral("-30"));
  EXPECT_TRUE(form->LeaveRotation());
  EXPECT_EQ(form->p_FlxFormat.rotation, 120);  // 90 + 30
  EXPECT_EQ(form->ebRotation->text(), QStringLiteral("-30"));
  // 91 is the first whole number past the limit, "nan" is text a number parser may accept, and ""
  // is an empty field. Each must leave the 120 stored above and give exactly one message, hence
  // the clearing on every pass.
  for (const char* refused : {"91", "nan", ""}) {
    VeskHeadlessMessages().clear();
    Type(form->ebRotation, QString::fromLatin1(refused));
    EXPECT_FALSE(form->LeaveRotation()) << refused;
    EXPECT_EQ(form->p_FlxFormat.rotation, 120) << refused;
    EXPECT_EQ(VeskHeadlessMessages().count(), 1) << refused;
  }
  // 251 is one past the largest indent, so the 2 from SetUp stays. 250 is the limit itself and is
  // accepted.
  Type(form->ebIndent, QStringLiteral("251"));
  EXPECT_FALSE(form->LeaveIndent());
  EXPECT_EQ(form->p_FlxFormat.indent, 2);
  Type(form->ebIndent, QStringLiteral("250"));
  EXPECT_TRUE(form->LeaveIndent());
  EXPECT_EQ(form->p_FlxFormat.indent, 250);
}

TEST_F(CellFormatEditor, OkKeepsTheTypedRotationCancelNothing) {
  {
    auto form = Open();
    Type(form->ebRotation, QStringLiteral("-45"));
    form->chkStrike->click();
    form->btnOK->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->p_FlxFormat.rotation, 135);
    EXPECT_TRUE(form->p_FlxFormat.fontStyle & fsb_StrikeOut);
  }
  {
    // A refused rotation keeps the dialog open.
    auto form = Open();
    Type(form->ebRotation, QStringLiteral("95"));
    form->btnOK->click();
    EXPECT_NE(form->result(), QDialog::Accepted);
    // A dialog that has not finished has result 0, the same as Rejected. Only its visibility shows
    // that it is still open.
    EXPECT_TRUE(form->isVisible());
  }
  // Cancel is judged on the fixture's record: the edits were made in p_FlxFormat and must not come
  // back to it.
  const ZuviVeduvCellFormatRecord before = record;
  auto form = Open();
  form->chkNormalFont->click();
  form->btnTop->click();
  form->btnCancel->click();
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_EQ(record, before);
}

}  // namespace
