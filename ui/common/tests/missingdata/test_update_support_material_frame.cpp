// The support material repair frame: graded timber by material and grade,
// steel and concrete by a support grade of the library alone, and the
// choice for a missing support grade kept under that grade's name.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>

#include "ConcreteMaterialGrade.h"
#include "MatchMissingSupportMaterial.h"
#include "SteelSupportGrade.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompUpdateMaterialDataEditor.h"
#include "VeskCompUpdateMissingDataForm.h"
#include "VeskInputEditorCore.h"
#include "WidgetTestApp.h"
#include "PartFramesTestSupport.h"

namespace {

using namespace update_material_test;

// Repairs the materials under member supports. A test gives a member two supports that name
// something the library lacks, opens the support descriptor and chooses a replacement; timber
// needs a material and a grade, steel and concrete a grade alone. A steel choice goes at once into
// the library's table of missing support grades, from which the next support with the same gap is
// filled in, and Update writes it to the supports. The last two tests run this through real
// widgets.
class SupportMaterialFrameTest : public PartFramesTest {
 protected:
  void SetUp() override {
    PartFramesTest::SetUp();
    // Steel support grades G300 and G350; concrete grades N32, N40 (the
    // precast material's, which the concrete library also holds as its own).
    for (const char* g : {"G300", "G350"}) libs()->steelCollection()->CreateAndAddGrade()->setName(QString::fromLatin1(g));
    for (const char* g : {"N25", "N40"}) libs()->concreteCollection()->CreateAndAddGrade()->setName(QString::fromLatin1(g));
  }
  // A member of one span whose two supports bear on the given names.
  VeskCompMemberClass* Supported(const char* mark, SpanMaterialTypeSet kind, const char* material, const char* grade) {
    VeskCompMemberClass* m = AddMember(QString::fromLatin1(mark), 1, false);
    // The member's own material is complete, so the faults counted are those of its supports.
    CompleteTimber(m->materialData());
    // Two supports, so a member adds 2 to the counts: S1 and S2 with the same missing grade give
    // 4.
    for (double x : {0.0, 3000.0}) {
      VeskCompSupportMaterialClass* s = m->CreateAndAddMemberSupport(true, TPoint3D{float(x), 0, 0})->materialData();
      s->supportData.MaterialType = kind;
      // The kind decides which names are filled; the material argument is read for timber alone
      // and ignored for steel and concrete.
      if (kind == smt_Timber) {
        s->supportData.TimberMaterialName.Assign(QString::fromLatin1(material));
        s->supportData.TimberGradeName.Assign(QString::fromLatin1(grade));
      } else if (kind == smt_Steel) {
        s->supportData.SteelGradeName.Assign(QString::fromLatin1(grade));
      } else {
        s->supportData.ConcreteGradeName.Assign(QString::fromLatin1(grade));
      }
      // Run after the names are set, as it matches them against the library; a name it lacks
      // leaves the support faulty.
      s->FixUp();
    }
    return m;
  }
  // The steel library's table of missing support grades, as origName -> replName.
  QStringList SteelSupportTable() const {
    QStringList rows;
    VeskSteelMaterialCollectionClass* c = libs()->steelCollection();
    // The table counts from 1. With no entries the list comes back empty, which the cancel test
    // relies on.
    for (int i = 1; i <= c->numberOfMatchMissingSupportMaterials(); ++i)
      rows << c->GetMatchMissingSupportMaterial(i)->origName() + QStringLiteral(" -> ") +
                  c->GetMatchMissingSupportMaterial(i)->replName();
    return rows;
  }
};

TEST_F(SupportMaterialFrameTest, ATimberSupportsChoiceIsPreselectedForTheNextOneMissingTheSameName) {
  Supported("B1", smt_Timber, "Hardwood Blocks", "F14");
  auto p = Presenter(SupportMaterialUpdateDescriptor(), false);
  EXPECT_EQ(p->itemCaptions(), (QStringList{"B1 - (support 1 X)", "B1 - (support 2 X)"}));
  EXPECT_EQ(p->countText(), QStringLiteral("2 faulty mark supports in current job"));
  EXPECT_EQ(p->currentCaption(), QStringLiteral("B1 - (support 1 X)"));
  EXPECT_EQ(p->applyToAllCaption(), QStringLiteral("Apply to all supports with same missing data"));
  const P::Edit& name = p->edit(P::lvMaterial);
  EXPECT_TRUE(name.missing);
  EXPECT_EQ(name.text, QStringLiteral("Hardwood Blocks"));
  EXPECT_EQ(name.caption, QStringLiteral("Missing material name"));
  EXPECT_FALSE(p->edit(P::lvCode).visible);
  EXPECT_FALSE(p->edit(P::lvDepth).visible);
  // Bearing timber is graded: the manufactured I-joists are not offered.
  EXPECT_EQ(p->list(P::lvMaterial).names, (QStringList{"MGP Pine", "Poles", "Seasoned Softwood"}));
  Choose(*p, P::lvMaterial, "Seasoned Softwood");
  Choose(*p, P::lvGrade, "F17");
  ASSERT_TRUE(p->canUpdate());
  // With apply-to-all off just support 1 is repaired. Support 2 still lacks the same names,
  // becomes the current one, and must find Seasoned Softwood and F17 filled in.
  p->SetApplyToAll(false);
  p->Update();
  EXPECT_EQ(p->countText(), QStringLiteral("1 faulty mark support in current job"));
  EXPECT_EQ(p->currentCaption(), QStringLiteral("B1 - (support 2 X)"));
  EXPECT_EQ(p->list(P::lvMaterial).text(), QStringLiteral("Seasoned Softwood"));
  EXPECT_EQ(p->list(P::lvGrade).text(), QStringLiteral("F17"));
  // Replace mode: no " faulty", the one complete support.
  auto r = Presenter(SupportMaterialUpdateDescriptor(), true);
  EXPECT_EQ(r->countText(), QStringLiteral("1 mark support in current job"));
  EXPECT_EQ(r->applyToAllCaption(), QStringLiteral("Apply to all supports with same data"));
}

TEST_F(SupportMaterialFrameTest, ASteelSupportGradeChoiceIsKeptUnderTheMissingGradesName) {
  Supported("S1", smt_Steel, "", "G250");
  Supported("S2", smt_Steel, "", "G250");
  auto p = Presenter(SupportMaterialUpdateDescriptor(), false);
  ASSERT_EQ(p->countText(), QStringLiteral("4 faulty mark supports in current job"));
  EXPECT_TRUE(p->gradeOnly());
  for (P::Level lv : {P::lvMaterial, P::lvCode}) EXPECT_FALSE(p->edit(lv).visible) << lv;
  EXPECT_EQ(p->edit(P::lvGrade).caption, QStringLiteral("Missing grade"));
  EXPECT_TRUE(p->list(P::lvMaterial).names.isEmpty());
  EXPECT_EQ(p->list(P::lvGrade).names, (QStringList{"G300", "G350"}));
  EXPECT_TRUE(p->list(P::lvGrade).enabled);
  // Choosing alone writes the table, before any Update, which is why cancelling the form has to
  // undo it.
  Choose(*p, P::lvGrade, "G300");
  // Kept under "G250" at once, and no entry without a name.
  EXPECT_EQ(SteelSupportTable(), QStringList{QStringLiteral("G250 -> G300")});
  // Support grades are kept in a table apart from that of missing materials, which stays empty.
  EXPECT_EQ(libs()->steelCollection()->numberOfMatchMissingMaterials(), 0);
  ASSERT_TRUE(p->canUpdate());
  p->SetApplyToAll(false);
  p->Update();
  EXPECT_EQ(p->countText(), QStringLiteral("3 faulty mark supports in current job"));
  // The next support missing G250 offers G300.
  EXPECT_EQ(p->edit(P::lvGrade).text, QStringLiteral("G250"));
  EXPECT_EQ(p->list(P::lvGrade).text(), QStringLiteral("G300"));
  // Apply to all: the three others at once.
  p->SetApplyToAll(true);
  EXPECT_EQ(p->sameCountText(), QStringLiteral("3 mark supports to be updated"));
  p->Update();
  EXPECT_EQ(p->countText(), QStringLiteral("0 faulty mark supports in current job"));
  EXPECT_EQ(p->currentCaption(), QStringLiteral("No mark supports"));
  // The choice has served all four supports, yet there is still one row: repeated use does not
  // file the name twice.
  EXPECT_EQ(SteelSupportTable(), QStringList{QStringLiteral("G250 -> G300")});
  // The second support of the second member is the last of the four created, so apply-to-all has
  // to have reached beyond the first member.
  VeskCompMemberClass* s2 = Member(2);
  ASSERT_TRUE(s2->GetMemberXYSupport(true, 2)->materialData()->steelGrade());
  EXPECT_EQ(s2->GetMemberXYSupport(true, 2)->materialData()->steelGrade()->name(), QStringLiteral("G300"));
}

TEST_F(SupportMaterialFrameTest, CancellingTheFormTakesBackARememberedSupportGrade) {
  WidgetTestApp();
  VeskModuleUndoController().Clear();
  Supported("S1", smt_Steel, "", "G250");
  auto form = std::make_unique<TFormVeskCompUpdateMissingData>();
  form->InitialiseData(nullptr, job.get(), &settings);
  form->show();
  QApplication::processEvents();
  const int leaf = TFormVeskCompUpdateMissingData::leafIndex("tsMemberSupportMaterialData");
  EXPECT_EQ(form->activeLeaf(), leaf);
  TFrameVeskCompUpdateMaterialDataEditor* f = form->leafFrame(leaf);
  ASSERT_TRUE(f);
  const int g300 = f->cbSteelGrade->findText(QStringLiteral("G300"));
  f->cbSteelGrade->setCurrentIndex(g300);
  // Qt raises activated for a user's choice, not for an index set in code, so the test sends it;
  // the frame records the choice on that signal.
  emit f->cbSteelGrade->activated(g300);
  EXPECT_EQ(SteelSupportTable(), QStringList{QStringLiteral("G250 -> G300")});
  // No Update was pressed, so the supports are unchanged, but the new row sits in the library's
  // table rather than in the form. If it were not taken back, G300 would be offered for later
  // supports missing G250.
  form->btnCancel->click();
  EXPECT_TRUE(SteelSupportTable().isEmpty());
  form.reset();
  VeskModuleUndoController().Clear();
}

TEST_F(SupportMaterialFrameTest, AConcreteSupportShowsItsPageAndGradesWithoutARadioButton) {
  WidgetTestApp();
  Supported("C1", smt_Concrete, "", "N50");
  TFrameVeskCompUpdateMaterialDataEditor f(SupportMaterialUpdateDescriptor(), false);
  f.InitialiseData(nullptr, job.get(), &settings);
  f.resize(900, 420);
  // Needed before the visibility checks: isVisible is false for anything in a window not yet
  // shown, so the checks for hidden controls would pass for the wrong reason.
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.pcMissingMaterial->currentWidget(), f.tsMissingConcrete);
  EXPECT_EQ(f.ebConcreteMaterialGrade->text(), QStringLiteral("N50"));
  EXPECT_FALSE(f.ebConcreteMaterialName->isVisible());
  EXPECT_FALSE(f.rbConcrete->isVisible());
  // pcMissingMaterial shows what the support asks for and pcMaterial what the library offers; both
  // must turn to concrete.
  EXPECT_EQ(f.pcMaterial->currentWidget(), f.tsConcrete);
  EXPECT_EQ(f.cbConcreteGrade->count(), 2);
  EXPECT_FALSE(f.cbMaterialList->isVisible());
  EXPECT_FALSE(f.cbConcreteSizes->isVisible());
  SaveReviewShot(&f, "missingdata_support_concrete");
  const int n40 = f.cbConcreteGrade->findText(QStringLiteral("N40"));
  f.cbConcreteGrade->setCurrentIndex(n40);
  emit f.cbConcreteGrade->activated(n40);
  // A grade is all a concrete support needs, so one choice enables Update.
  ASSERT_TRUE(f.btnUpdate->isEnabled());
  f.btnUpdate->click();
  // One click clears both supports, since apply-to-all starts on and they lack the same N50.
  EXPECT_EQ(f.presenter().countText(), QStringLiteral("0 faulty mark supports in current job"));
  EXPECT_EQ(Member(1)->GetMemberXYSupport(true, 1)->materialData()->concreteGrade()->name(), QStringLiteral("N40"));
}

}  // namespace
