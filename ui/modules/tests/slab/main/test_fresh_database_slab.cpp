// A first slab on a fresh database: the first start of a new HOME made the
// database; a new mark made with the window's form designs at its defaults
// on the rows the program computes, and a slab given 200 mm in the slab
// window designs on the maker's row, nothing typed into a library.
#include <poppler-qt6.h>

#include <QLineEdit>
#include <QTest>

#include "DeckingSectionTables.h"
#include "FreshDatabaseTestSupport.h"
#include "ModalCloser.h"
#include "SlabWindowTestSupport.h"
#include "ZudoVevezoEntries.h"
#include "ZudoVevezoMarkForms.h"

namespace {

class FreshDatabaseSlabTest : public fresh_database_test::OnFreshDatabase<slab_window_test::SlabWindowFixture> {};

// "Add a new mark...", its form given a name and a description and OK: the defaults (a
// 100 mm single span of 3000 on the 0.75 mm tray, f'c 25, 1 kPa dead and
// 5 kPa live) design at once, with no message, on the row 100 computed
// from the decking's mechanics, and the page says so. phi Muo is the
// straight line of the rows 90 and 200, 26.9 + 65.9 x 10 / 110 = 32.89
// kNm/m, below the corrected mechanics' 34.54; Mcr the corrected
// mechanics' 5.917 kNm/m (the decking tables' and design tests hold the
// working). Its incremental deflection, 8.99 mm over the span / 500 = 6,
// fails it: designed, not held.
TEST_F(FreshDatabaseSlabTest, ANewMarkAtItsDefaultsDesignsAndItsPageSaysWhatIsComputed) {
  ASSERT_EQ(Settings()->dataBaseSystemPath(), freshDataBase);
  TFormZudoVevezoMain& w = Window();
  TFrameZudoVevezoInputEditor& e = *w.slabEditor();
  VeskHeadlessMessages().clear();
  bool formShown = false;
  WhenDialogAppears<TFormZudoVevezoCreateNewMember>([&](TFormZudoVevezoCreateNewMember* form) {
    formShown = true;
    form->ebMemberName->clear();
    QTest::keyClicks(form->ebMemberName, QStringLiteral("S1"));
    form->cbDescription->setEditText(QStringLiteral("Level 1 floor"));
    form->btnOK->click();
    if (form->isVisible()) form->btnCancel->click();
  });
  e.Action(QStringLiteral("ActionAddNewMember"))->trigger();
  ASSERT_TRUE(formShown);
  ZudoVevezoMemberClass* s1 = Mark(QStringLiteral("S1"));
  ASSERT_TRUE(s1);
  EXPECT_EQ(e.currentSlab(), s1);
  EXPECT_EQ(s1->thickness(), 100);
  EXPECT_TRUE(s1->calculated());
  EXPECT_EQ(s1->calculationStatus(), cst_CalculationFailed);
  EXPECT_TRUE(e.refusal().isEmpty()) << e.refusal().toStdString();
  EXPECT_TRUE(w.StatusBar1->currentMessage().isEmpty());
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty()) << VeskHeadlessMessages().records().first().Text.toStdString();
  const auto& d = s1->calculationData()->calculationData;
  EXPECT_NEAR(s1->calculationData()->GetData(1)->recordData.MomPos, 26.9 + 65.9 * 10 / 110, 1e-9);
  EXPECT_NEAR(d.McrPos, 5.917, 5e-4);
  EXPECT_NEAR(d.DefInc, 8.991, 0.005);
  SaveReviewShot(&w, "slab_fresh_database_new_mark");

  // The note is one line of the page, and every word lies inside the page.
  const QString printed = PrintToPdf(w, "ActionPrintCurrentSlabToPDF", QStringLiteral("S1.pdf"));
  EXPECT_TRUE(printed.contains(QStringLiteral("Note: section properties for this depth computed from the decking's "
                                              "mechanics (see the README), not the maker's table")))
      << printed.toStdString();
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(root.path() + QStringLiteral("/S1.pdf"));
  ASSERT_TRUE(document);
  for (int i = 0; i < document->numPages(); ++i) {
    std::unique_ptr<Poppler::Page> page = document->page(i);
    for (const std::unique_ptr<Poppler::TextBox>& box : page->textList())
      EXPECT_LE(box->boundingBox().right(), page->pageSizeF().width()) << box->text().toStdString();
  }
  const QString text = QString(printed).replace(QLatin1Char('\n'), QLatin1Char(' '));
  EXPECT_TRUE(text.contains(QStringLiteral("= 32.9 kNm/m"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Mcr = 5.92 kNm/m"))) << text.toStdString();
}

TEST_F(FreshDatabaseSlabTest, A200MmSlabTypedInTheWindowDesignsOnTheShippedRow) {
  ASSERT_EQ(Settings()->dataBaseSystemPath(), freshDataBase);
  ZudoVevezoMemberClass* s1 = Add(QStringLiteral("S1"));
  s1->setThickness(100);  // the new slab's default
  TFrameZudoVevezoInputEditor& e = *Window().slabEditor();
  auto* thickness = qobject_cast<QLineEdit*>(e.EntryControl(*DidudiEntryOf(uret_DidudiThickness)));
  ASSERT_TRUE(thickness);
  thickness->setFocus();
  QCoreApplication::processEvents();
  thickness->selectAll();
  QTest::keyClicks(thickness, QStringLiteral("200"));
  QTest::keyClick(thickness, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_EQ(s1->thickness(), 200);
  // Designed on entry: the shipped row 200 of the 0.75 mm tray at f'c 25,
  // phi Muo 92.8 kNm/m, lb 150.4 mm, Mcr 21.7 kNm/m, Ig 708.1e6 mm4/m.
  EXPECT_NE(s1->calculationStatus(), cst_CalculationHeld);
  EXPECT_TRUE(s1->calculationStatus() == cst_CalculationNotFullyChecked ||
              s1->calculationStatus() == cst_CalculationFailed);
  ASSERT_TRUE(s1->calculationData()->GetData(1));
  EXPECT_DOUBLE_EQ(s1->calculationData()->GetData(1)->recordData.MomPos, 92.8);
  EXPECT_DOUBLE_EQ(s1->calculationData()->GetData(1)->recordData.Lb, 150.4);
  EXPECT_DOUBLE_EQ(s1->calculationData()->calculationData.McrPos, 21.7);
  EXPECT_DOUBLE_EQ(s1->calculationData()->calculationData.IgPos, 708.1);
  // The default slab (3000 single span, 1 kPa dead, 5 kPa live) at 200 mm
  // passes every check it makes (hand values in the slab design's tests);
  // its end supports' shear is not checked.
  EXPECT_EQ(s1->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty()) << VeskHeadlessMessages().errors().join(QStringLiteral(" | ")).toStdString();
  SaveReviewShot(&Window(), "slab_fresh_database_200");
}

}  // namespace
