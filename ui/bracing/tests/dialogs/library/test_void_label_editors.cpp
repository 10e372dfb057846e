// The bracing labels and opening labels editors on a plan of the job road:
// label texts unique as typed, case counting, empty texts for any number,
// and Cancel putting texts, fonts and pens back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "VeskBracingVoidLabel.h"
#include "VeskBracingVoidLabelCollection.h"
#include "VeskBracingVoidLabelListEditor.h"
#include "VeskCellGrid.h"
#include "VeskFont.h"
#include "VeskMessages.h"
#include "VeskPen.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

using wall_editor_test::TypeInCell;
using wall_editor_test::WallEditorFixture;

namespace {

class VoidLabelEditorsTest : public WallEditorFixture {
 protected:
  void SetUp() override {
    WallEditorFixture::SetUp();
    WidgetTestApp();
    VeskHeadlessMessages().clear();
    // Both lists get three labels, named "Type 0" to "Type 2" but numbered from 1, so label 1 is
    // "Type 0". The casts give the two pointers one common type, without which the braced list
    // could not be looped over.
    for (VeskBracingVoidLabelCollectionClass* list :
         {static_cast<VeskBracingVoidLabelCollectionClass*>(plan->bracingLabels()),
          static_cast<VeskBracingVoidLabelCollectionClass*>(plan->openingLabels())})
      for (int i = 0; i < 3; ++i) list->CreateAndAddBracingVoidLabel()->setName(QStringLiteral("Type %1").arg(i));
  }
  template <class D>
  std::unique_ptr<D> Open() {
    auto d = std::make_unique<D>();
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
};

}  // namespace

TEST_F(VoidLabelEditorsTest, LabelTextsAreUniqueAsTypedAndMayBeEmpty) {
  struct Kind {
    bool bracings;
    const char* refusal;
  };
  // Both editors go through the same steps by way of their common base class; only the list they
  // edit, the number of columns and the wording of the refusal differ.
  for (const Kind kind : {Kind{true, "Bracing label name \"B1\" already exists."},
                          Kind{false, "Opening label name \"B1\" already exists."}}) {
    std::unique_ptr<TFormVeskBracingVoidLabelListEditor> d;
    if (kind.bracings)
      d = Open<TFormVeskBracingWallBracingLabelEditor>();
    else
      d = Open<TFormVeskBracingWallOpeningLabelEditor>();
    VeskBracingVoidLabelCollectionClass* list =
        kind.bracings ? static_cast<VeskBracingVoidLabelCollectionClass*>(plan->bracingLabels())
                      : static_cast<VeskBracingVoidLabelCollectionClass*>(plan->openingLabels());
    ASSERT_EQ(d->StringGrid->DataRowCount(), 3);
    EXPECT_EQ(d->StringGrid->columnCount(), kind.bracings ? 8 : 4);
    // The two grids have 8 and 4 columns, so the label's column is asked of the dialog instead of
    // being a fixed number.
    const int label = d->columnLabel();
    struct Case {
      int row;
      const char* typed;
      const char* stored;
      const char* refusal;
    };
    // The cases build on each other and must run in this order. "B1" in row 0 does not stop "b1"
    // in row 1, since case counts, but it does stop a second "B1", which leaves row 2 empty. Rows
    // 0 and 1 are then emptied, so all three labels end up empty without a refusal.
    const Case cases[] = {
        {0, " B1 ", "B1", ""},
        {1, "b1", "b1", ""},
        {2, "B1", "", kind.refusal},
        {0, "", "", ""},
        {1, "", "", ""},
    };
    for (const Case& c : cases) {
      VeskHeadlessMessages().clear();
      TypeInCell(d->StringGrid, c.row, label, QString::fromLatin1(c.typed));
      // The text is looked up in the plan straight after typing, before OK. Grid row 0 is label
      // number 1.
      EXPECT_EQ(list->GetBracingVoidLabel(c.row + 1)->voidLabel(), QString::fromLatin1(c.stored)) << c.typed;
      EXPECT_EQ(Messages(), QString::fromLatin1(c.refusal)) << c.typed;
    }
    d->reject();
  }
}

TEST_F(VoidLabelEditorsTest, CancelPutsTextsFontsAndPensBack) {
  VeskBracingVoidLabelClass* first = plan->bracingLabels()->GetBracingVoidLabel(1);
  // The label has a text before the XML is taken, so Cancel has to bring back "P1" and not merely
  // empty the cell.
  first->setVoidLabel(QStringLiteral("P1"));
  const QString before = Xml();
  auto d = Open<TFormVeskBracingWallBracingLabelEditor>();
  TypeInCell(d->StringGrid, 0, d->columnLabel(), QStringLiteral("Z"));
  // This stands in for the font dialog: it changes the font it is handed, and true means the
  // choice was accepted.
  d->chooseFont = [](VeskFontClass* font) {
    font->setSize(23);
    return true;
  };
  d->editPen = [](VeskPenClass* pen) {
    // The width is raised from its present value, so it changes whatever the pen started with.
    pen->setWidth(pen->width() + 3);
    return true;
  };
  for (int column : {d->columnFont(), d->columnCADFont(), d->columnLine()}) {
    // The space key acts on the current cell, so the cell has to be chosen first; its column
    // decides whether a font or the pen is edited.
    d->StringGrid->setCurrentCell(0, column);
    QTest::keyClick(d->StringGrid, Qt::Key_Space);
  }
  // These checks come before Cancel on purpose: if the edits had never reached the plan, the equal
  // XML at the end would prove nothing.
  VeskBracingVoidLabelClass* edited = plan->bracingLabels()->GetBracingVoidLabel(1);
  ASSERT_EQ(edited->voidLabel(), QStringLiteral("Z"));
  ASSERT_EQ(edited->labelFont()->size(), 23);
  ASSERT_EQ(edited->labelCADFont()->size(), 23);
  ASSERT_NE(Xml(), before);
  d->reject();
  const QString after = Xml();
  EXPECT_EQ(before, after) << wall_editor_test::FirstDifference(before, after);
}

TEST_F(VoidLabelEditorsTest, TheOpeningLabelsCancelPutsTextAndFontBackAndOkKeepsThem) {
  plan->openingLabels()->GetBracingVoidLabel(1)->setVoidLabel(QStringLiteral("W1"));
  const QString before = Xml();
  // The same edits are made in both rounds, so Cancel and OK are the only difference between the
  // two outcomes.
  const auto edit = [](TFormVeskBracingVoidLabelListEditor& d) {
    TypeInCell(d.StringGrid, 0, d.columnLabel(), QStringLiteral("W7"));
    d.chooseFont = [](VeskFontClass* font) {
      font->setSize(19);
      return true;
    };
    d.StringGrid->setCurrentCell(0, d.columnFont());
    QTest::keyClick(d.StringGrid, Qt::Key_Space);
  };
  {
    auto d = Open<TFormVeskBracingWallOpeningLabelEditor>();
    edit(*d);
    ASSERT_EQ(plan->openingLabels()->GetBracingVoidLabel(1)->voidLabel(), QStringLiteral("W7"));
    ASSERT_EQ(plan->openingLabels()->GetBracingVoidLabel(1)->labelFont()->size(), 19);
    d->reject();
  }
  // The XML is compared after the first dialog is gone. An equal text also means that the second
  // round starts from "W1" again and not from leftovers of the first.
  const QString cancelled = Xml();
  EXPECT_EQ(before, cancelled) << wall_editor_test::FirstDifference(before, cancelled);
  {
    auto d = Open<TFormVeskBracingWallOpeningLabelEditor>();
    edit(*d);
    d->btnOK->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
  }
  // The dialog no longer exists here, so the text and the font size are read from the plan alone.
  EXPECT_EQ(plan->openingLabels()->GetBracingVoidLabel(1)->voidLabel(), QStringLiteral("W7"));
  EXPECT_EQ(plan->openingLabels()->GetBracingVoidLabel(1)->labelFont()->size(), 19);
}
