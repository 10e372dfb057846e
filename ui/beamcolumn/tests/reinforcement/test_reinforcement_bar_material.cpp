// The reinforcement steel of a bar: the round-bar lists of the job's steel
// library, preferred sizes, and the bar material dialog whose Cancel puts
// the bar's steel back.
#include "CompWindowTestSupport.h"
#include "../span/SpanMaterialFrameTestSupport.h"
#include "FormVeskCompReinforcementBarMaterialEditor.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskCompReinforcementBar.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"

namespace {

// Keeps the box's own order, so comparing the result with a QStringList checks the sequence of the
// entries as well as which are there.
QStringList BarListItems(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

// Gives the library one beam material and one round-bar material, so the dialog's material list
// has something to leave out. The bar belongs to the fixture; its steel belongs to the job's
// library and is only pointed to.
class BarMaterialTest : public comp_window_test::CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    auto* libraries = dynamic_cast<VeskMaterialCollectionClass*>(road->model()->materialCollection());
    SteelMaterialClass* ub = libraries->steelCollection()->CreateAndAddMaterial();
    ub->setName(QStringLiteral("Universal Beams"));
    ub->setTypeOfSteel(UB);
    bars = libraries->steelCollection()->CreateAndAddMaterial();
    bars->setName(QStringLiteral("Deformed bars"));
    bars->setTypeOfSteel(RB);
    for (const char* name : {"N12", "N16", "N20"}) {
      SteelMaterialSizeClass* s = bars->CreateAndAddSize();
      s->setName(QString::fromLatin1(name));
      // The depth comes from the name without its first letter: "N12" gives 12.
      s->setDepth(QString::fromLatin1(name).mid(1).toDouble());
      s->GetGrade(1)->setName(QStringLiteral("500"));
    }
    // N12 is both non-preferred and the bar's own size, so whether it is listed depends on the bar
    // alone.
    bars->GetSizeByName(QStringLiteral("N12"))->setPreference(false);
    bar = std::make_unique<UserLongitudinalBarClass>(road->model());
    bar->setMaterial(bars);
    bar->setMaterialSize(bars->GetSizeByName(QStringLiteral("N12")));
    bar->setMaterialGrade(bar->materialSize()->GetGrade(1));
  }
  // The bar was built on the road's model, so it goes before the base fixture is torn down.
  void TearDown() override {
    bar.reset();
    CompWindowFixture::TearDown();
  }
  std::unique_ptr<TFormVeskCompReinforcementBarMaterialEditor> Open() {
    auto form = std::make_unique<TFormVeskCompReinforcementBarMaterialEditor>();
    // The form gets a bare pointer, so it must be gone before TearDown resets the bar; each test
    // holds it in a local for that reason.
    form->setReinforcementBar(bar.get());
    form->InitialiseData(road->job(), road->model(), Settings());
    form->show();
    QApplication::processEvents();
    return form;
  }
  SteelMaterialClass* bars = nullptr;
  std::unique_ptr<UserLongitudinalBarClass> bar;
};

}  // namespace

TEST_F(BarMaterialTest, ListsRoundBarsAndPreferredSizesWithTheBarsOwn) {
  // Without this filter N12 would still be listed after the change to N20, and the second size
  // check would fail.
  Settings()->systemData.ShowPreferredDimensions = true;
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), "Reinforcement bar material editor");
  TFrameVeskReinforcementMaterialEditor& f = *form->Frame;
  EXPECT_EQ(BarListItems(f.cbMaterialList), QStringList({"Deformed bars"})) << "round bars only";
  EXPECT_EQ(BarListItems(f.cbSteelSizes), QStringList({"N12", "N16", "N20"})) << "N12 is not preferred but the bar's";
  EXPECT_EQ(f.cbSteelSizes->currentText(), "N12");
  EXPECT_EQ(BarListItems(f.cbSteelGrade), QStringList({"500"}));
  // The choice reaches the bar before OK is pressed, and the list is filled again from the bar's
  // new size.
  span_material_test::Choose(f.cbSteelSizes, QStringLiteral("N20"));
  EXPECT_EQ(bar->materialSize()->name(), "N20");
  EXPECT_EQ(BarListItems(f.cbSteelSizes), QStringList({"N16", "N20"})) << "the other non-preferred size leaves the list";
  form->btnOK->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(bar->materialSize()->name(), "N20") << "OK keeps the choice";
}

// Since the frame has already written N16 into the bar, Cancel has to restore material, size and
// grade, not merely drop the form.
TEST_F(BarMaterialTest, CancelPutsTheBarsSteelBack) {
  auto form = Open();
  span_material_test::Choose(form->Frame->cbSteelSizes, QStringLiteral("N16"));
  ASSERT_EQ(bar->materialSize()->name(), "N16") << "the frame edits the bar in place";
  form->btnCancel->click();
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_EQ(bar->materialSize()->name(), "N12");
  // Compares pointers: the bar must refer to the same library material again, not to a copy with
  // the same name.
  EXPECT_EQ(bar->material(), bars);
  ASSERT_TRUE(bar->materialGrade());
  EXPECT_EQ(bar->materialGrade()->name(), "500");
}
