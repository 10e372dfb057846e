// The webbed-beam dialog, its properties dialog and the common timber data
// frame on a material built in code: nail ranges, the blocking spacing as
// typed, the materials each part may take, the lists with preferred sizes
// off, the flange widths at OK and the stiffness heading.
#include <QApplication>
#include <QHeaderView>

#include "ModalCloser.h"
#include "TimberCodeTestSupport.h"
#include "VeskCellGrid.h"
#include "VeskCommonTimberDataEditor.h"
#include "VeskDimensionsCollection.h"
#include "VeskTimberWebbedBeamCodeEditor.h"
#include "VeskTimberWebbedBeamCodeEditorFrame.h"
#include "VeskTimberWebbedBeamCodePropertiesEditor.h"
#include "WidgetTestApp.h"

namespace {

// Holds the opening steps shared by the tests below. Open hands back the dialog in a unique_ptr,
// so a test's d must stay in scope for as long as its frames and widgets are used.
class WebbedBeamCodeEditorTest : public TimberCodeTest {
 protected:
  std::unique_ptr<TFormVeskTimberWebbedBeamCodeEditor> Open(TimberMaterialClass* m) {
    return OpenCodeDialog<TFormVeskTimberWebbedBeamCodeEditor>(m, dmt_LimitState);
  }
  // The action is registered before the grid button is pressed, because the press brings the
  // properties dialog up and the action has to be waiting for it. Each action ends by clicking
  // Cancel so that the dialog closes and the test goes on. The cast is unchecked: it relies on the
  // active frame being the webbed-beam one. Row 0 is the first code.
  void InProperties(TFormVeskTimberWebbedBeamCodeEditor& d,
                    std::function<void(TFormVeskTimberWebbedBeamCodePropertiesEditor*)> action) {
    WhenDialogAppears<TFormVeskTimberWebbedBeamCodePropertiesEditor>(action);
    static_cast<TFrameVeskTimberWebbedBeamCodeEditor*>(d.activeCodeFrame())->StringGridButtonClick(0);
  }
  // Keeps the box's own order, so comparing the result with a list checks the order and the number
  // of entries as well as the names.
  static QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
  }
};

TEST_F(WebbedBeamCodeEditorTest, NailRangesAndTheBlockingSpacingAsTyped) {
  TimberMaterialClass* m = WebbedBeamMaterial();
  // Good only until the properties dialog is cancelled, since Cancel gives the material new code
  // objects. Checks after that point fetch GetCode(1) again instead of using this pointer.
  auto* beam = static_cast<TimberWebbedBeamCodeClass*>(m->GetCode(1));
  auto d = Open(m);
  InProperties(*d, [&](TFormVeskTimberWebbedBeamCodePropertiesEditor* p) {
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Timber Webbed Beam Code Properties Editor"));
    EXPECT_EQ(p->pcMain->currentIndex(), 0) << "Top flange first";
    EXPECT_EQ(p->chbNailed->isChecked(), beam->web()->nailed());
    // Brings the box to unchecked whichever way the material starts, so the click further down is
    // certain to be the one that turns nailing on. A click is used because setChecked would not
    // emit clicked.
    if (p->chbNailed->isChecked()) p->chbNailed->click();
    EXPECT_FALSE(p->gbNailData->isEnabled());
    p->chbNailed->click();
    EXPECT_TRUE(beam->web()->nailed());
    EXPECT_TRUE(p->gbNailData->isEnabled());
    struct Case {
      QLineEdit* box;
      const char* text;
      bool taken;
    };
    // Both ends of a range count as inside it: 2 and 6 for the diameter, 10 and 200 for the
    // spacing. The order matters too: 1.99 comes after 6, so its refusal must leave 6 in the code,
    // and 9 and 201 must both leave 200.
    const Case cases[] = {{p->ebNailDiameter, "2", true},     {p->ebNailDiameter, "6", true},
                          {p->ebNailDiameter, "1.99", false}, {p->ebNailSpacing, "10", true},
                          {p->ebNailSpacing, "200", true},    {p->ebNailSpacing, "9", false},
                          {p->ebNailSpacing, "201", false}};
    for (const Case& c : cases) {
      // Emptied for each case, so the count of messages below belongs to this entry alone.
      VeskHeadlessMessages().clear();
      // Read from the code's web and not from the edit box, which by the time of the check holds
      // the refused text.
      const double before = c.box == p->ebNailDiameter ? beam->web()->nailDiameter() : beam->web()->nailSpacing();
      // Setting the text moves no focus, so the exit handler is called by hand to have the entry
      // judged and stored.
      c.box->setText(QString::fromLatin1(c.text));
      if (c.box == p->ebNailDiameter)
        p->ebNailDiameterExit();
      else
        p->ebNailSpacingExit();
      const double after = c.box == p->ebNailDiameter ? beam->web()->nailDiameter() : beam->web()->nailSpacing();
      if (c.taken) {
        EXPECT_DOUBLE_EQ(after, QString::fromLatin1(c.text).toDouble()) << c.text;
        EXPECT_TRUE(Shown().isEmpty()) << c.text;
      } else {
        // A refused entry leaves the stored value as it was and raises exactly one message; a
        // taken one raises none.
        EXPECT_DOUBLE_EQ(after, before) << c.text;
        EXPECT_EQ(Shown().size(), 1) << c.text;
      }
    }
    // The spacing is kept as text, so it is compared as a string. setEditText puts in a value
    // without choosing an entry of the list.
    p->cbSpacing->setEditText(QStringLiteral("750"));
    p->cbSpacingExit();
    EXPECT_EQ(beam->spacing(), QStringLiteral("750"));
    p->btnCancel->click();
  });
  // Cancel put the material back: new code objects, the old spacing.
  EXPECT_NE(static_cast<TimberWebbedBeamCodeClass*>(m->GetCode(1))->spacing(), QStringLiteral("750"));
  // The outer frame must have moved to the new code object; if it kept the old pointer, its next
  // edit would go to a code the material no longer holds.
  EXPECT_EQ(d->activeCodeFrame()->materialCode, m->GetCode(1));
}

// Plywood is the entry that tells the parts apart: the web's list has it and the top flange's list
// does not, though both are filled from the same library.
TEST_F(WebbedBeamCodeEditorTest, TheWebMayBeAPanelAndAFlangeMayNot) {
  TimberMaterialClass* m = WebbedBeamMaterial();
  auto d = Open(m);
  InProperties(*d, [&](TFormVeskTimberWebbedBeamCodePropertiesEditor* p) {
    p->pcMain->setCurrentIndex(2);
    SaveReviewShot(p, "webbed_beam_properties");
    // In the library's order by name.
    EXPECT_EQ(Items(p->FrameWeb->cbTimberMaterials), QStringList({"Flange LVL", "Lamella", "Plywood"}));
    EXPECT_EQ(Items(p->FrameTopFlange->cbTimberMaterials), QStringList({"Flange LVL", "Lamella"}));
    EXPECT_EQ(p->FrameWeb->lbTimberGrade->text(), QStringLiteral("Code")) << "a panel has codes";
    // isVisibleTo asks whether the box would show if its frame did, so the answer does not depend
    // on which page is in front. Plain isVisible would also be false for a box on a hidden page.
    EXPECT_FALSE(p->FrameWeb->cbTimberDepth->isVisibleTo(p->FrameWeb));
    EXPECT_EQ(p->FrameTopFlange->lbTimberGrade->text(), QStringLiteral("Grade"));
    p->btnCancel->click();
  });
}

TEST_F(WebbedBeamCodeEditorTest, WithPreferredSizesOffNoEntryIsRemoved) {
  TimberMaterialClass* m = WebbedBeamMaterial();
  TimberMaterialClass* flange = timber()->GetMaterialByName(QStringLiteral("Flange LVL"));
  // The second width and every odd-numbered grade lose their preference before the dialog opens,
  // so the lists are filled from a mix of preferred and other entries from the start.
  flange->dimensionsCollection()->GetWidth(2)->setPreference(false);
  for (int i = 1; i <= flange->numberOfGrades(); i += 2) flange->GetGrade(i)->setPreference(false);
  settings.systemData.ShowPreferredDimensions = false;
  auto d = Open(m);
  InProperties(*d, [&](TFormVeskTimberWebbedBeamCodePropertiesEditor* p) {
    TFrameVeskCommonTimberDataEditor* f = p->FrameBottomFlange;
    const int grades = f->cbTimberGrade->count(), widths = f->cbTimberWidth->count();
    ASSERT_GT(grades, 1);
    EXPECT_EQ(widths, 2);
    // Walks through all the grades, then to the second width and back to the first, so that a
    // handler which drops entries on a change of choice gets its chance. The counts taken
    // beforehand must still hold at the end.
    for (int i = 0; i < grades; ++i) f->cbTimberGrade->setCurrentIndex(i);
    f->cbTimberWidth->setCurrentIndex(1);
    f->cbTimberWidth->setCurrentIndex(0);
    f->cbTimberDepth->setCurrentIndex(0);
    EXPECT_EQ(f->cbTimberGrade->count(), grades);
    EXPECT_EQ(f->cbTimberWidth->count(), widths);
    p->btnCancel->click();
  });
}

TEST_F(WebbedBeamCodeEditorTest, WithPreferredSizesOnANonPreferredDepthLeavesOnceAPreferredOneIsChosen) {
  TimberMaterialClass* m = WebbedBeamMaterial();
  TimberMaterialClass* flange = timber()->GetMaterialByName(QStringLiteral("Flange LVL"));
  VeskDimensionsCollectionClass* dims = flange->dimensionsCollection();
  // The first depth is the one the flange already uses, which is why 45 heads the expected list
  // although its preference is taken away below.
  DepthDimensionClass* d45 = dims->GetDepth(1);
  DepthDimensionClass* d63 = dims->CreateAndAddDepth();
  d63->setSize(63);
  DepthDimensionClass* d35 = dims->CreateAndAddDepth();
  d35->setSize(35);
  // Neither chosen nor preferred, so 35 must not be listed at any time. It shows that 45 stays
  // because it is chosen and not because the filter is off.
  d35->setPreference(false);
  for (int i = 1; i <= dims->numberOfWidths(); ++i)
    if (dims->GetWidth(i)->size() == 90) d63->AddPreferredWidth(dims->GetWidth(i));  // 63 x 90 preferred
  d45->setPreference(false);  // the choice holds a non-preferred depth
  settings.systemData.ShowPreferredDimensions = true;
  auto d = Open(m);
  InProperties(*d, [&](TFormVeskTimberWebbedBeamCodePropertiesEditor* p) {
    TFrameVeskCommonTimberDataEditor* f = p->FrameTopFlange;
    EXPECT_EQ(Items(f->cbTimberDepth), QStringList({"45", "63"})) << "the chosen one and the preferred";
    // The index is looked up by text, since places in the list shift as entries come and go. Once
    // 63 is chosen nothing holds 45 any longer and it drops out, and the widths shrink to 90, the
    // one linked to 63 above.
    f->cbTimberDepth->setCurrentIndex(f->cbTimberDepth->findText(QStringLiteral("63")));
    EXPECT_EQ(Items(f->cbTimberDepth), QStringList({"63"}));
    EXPECT_EQ(Items(f->cbTimberWidth), QStringList({"90"})) << "the widths preferred with 63";
    p->btnCancel->click();
  });
}

TEST_F(WebbedBeamCodeEditorTest, FlangesOfDifferentWidthsFailAtOk) {
  TimberMaterialClass* m = WebbedBeamMaterial();
  auto d = Open(m);
  QStringList shown;
  InProperties(*d, [&](TFormVeskTimberWebbedBeamCodePropertiesEditor* p) {
    // Only the bottom flange is changed; the top one keeps its width, and that difference is what
    // OK refuses.
    p->FrameBottomFlange->cbTimberWidth->setCurrentIndex(p->FrameBottomFlange->cbTimberWidth->findText("70"));
    VeskHeadlessMessages().clear();
    // Answers are queued before the click because the questions come up while the OK handler is
    // still running.
    VeskHeadlessMessages().queueAnswer(false);
    VeskHeadlessMessages().queueAnswer(false);
    p->btnOK->click();
    // Copied before Cancel is clicked, so the list holds only what OK brought up.
    shown = Shown();
    EXPECT_TRUE(p->isVisible()) << "No keeps it open";
    p->btnCancel->click();
  });
  // Stops the test here when the count is wrong, as the next lines index both entries.
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0], QStringLiteral("Webbed beam code WB300 - The width for Top and Bottom flange must be same."));
  EXPECT_EQ(shown[1], QStringLiteral("Do you want to close this editor anyway?"));
}

TEST_F(WebbedBeamCodeEditorTest, TheStiffnessHeadingCountsKiloNewtonSquareMillimetres) {
  TimberMaterialClass* m = WebbedBeamMaterial();
  auto d = Open(m);
  EXPECT_EQ(d->windowTitle(), QStringLiteral(" Manufactured Webbed Beam timber properties editor"));
  TVeskCellGrid* g = d->FrameCodesLS->StringGrid;
  SaveReviewShot(d.get(), "webbed_beam_code_editor");
  // Columns are named by their fixed numbers and turned into grid positions by GridColumn, here
  // and in the cell checks below.
  const QString heading = g->horizontalHeaderItem(TFrameVeskTimberManufacturedCodeEditor::GridColumn(10))->text();
  EXPECT_EQ(heading, QStringLiteral("EI\nx 10^9\n(kN.mm^2)"));
  // EIx in N.mm^2 / 1e12 is the number of 1e9 kN.mm^2 (1 kN.mm^2 = 1e3 N.mm^2).
  auto* beam = static_cast<TimberWebbedBeamCodeClass*>(m->GetCode(1));
  // For example, an EIx of 2.5e12 N.mm^2 is 2.5e9 kN.mm^2 and shows as 2.50 under this heading.
  EXPECT_EQ(g->CellText(0, TFrameVeskTimberManufacturedCodeEditor::GridColumn(10)),
            QString::number(beam->limitStateResults()->resultsData.EIx / 1e12, 'f', 2));
  // Without this check a stiffness of zero would pass the comparison above, with 0.00 on both
  // sides.
  EXPECT_GT(beam->limitStateResults()->resultsData.EIx, 0) << "the code is worked out";
  // GJ is worked out only for a glued web: not shown as 0.00.
  ASSERT_FALSE(beam->web()->glued());
  EXPECT_EQ(g->CellText(0, TFrameVeskTimberManufacturedCodeEditor::GridColumn(11)), QStringLiteral("not checked"));
  // Only the name, length and depth are typed; computed columns refuse.
  EXPECT_FALSE(g->IsCellEditable(0, TFrameVeskTimberManufacturedCodeEditor::GridColumn(3)));
  EXPECT_TRUE(g->IsCellEditable(0, TFrameVeskTimberManufacturedCodeEditor::GridColumn(2)));
}

}  // namespace
