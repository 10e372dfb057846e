// The span material frame as the detailed screen and the member span
// material dialog hold it: its pages, its events and its edit protocol.
#include <QTest>

#include "SpanMaterialFrameTestSupport.h"

namespace span_material_test {

TEST_F(SpanMaterialFrameFixture, ATimberSpanShowsTheTimberPageWithItsButtonsPresentAndDisabled) {
  Add(QStringLiteral("B4"));
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  EXPECT_EQ(f.pcMain->currentWidget(), f.tsTimber);
  EXPECT_TRUE(f.rbTimber->isChecked());
  EXPECT_FALSE(f.rbConcrete->isVisible());
  EXPECT_GT(f.cbMaterialList->count(), 1);
  for (const char* caption : {"Lamination", "Crossing data", "Facia data", "Properties", "Dynamics", "Member notch",
                              "Curved beam", "Treatment", "Taper", "Holes", "Haunch", "Cope", "Design factors",
                              "Reinforcement", "Concrete data"}) {
    SCOPED_TRACE(caption);
    const QList<QPushButton*> buttons = f.PageButtons(QString::fromLatin1(caption));
    ASSERT_FALSE(buttons.isEmpty());
    for (QPushButton* b : buttons) EXPECT_FALSE(b->isEnabled());
  }
  EXPECT_EQ(f.pcMain->count(), 6);
}

}  // namespace span_material_test
