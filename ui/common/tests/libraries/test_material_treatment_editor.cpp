// The treatments that apply to one material: ticks go to the links at once,
// and Cancel puts every link back.
#include "LibraryDialogTestSupport.h"
#include "VeskCellGrid.h"
#include "VeskMaterial.h"
#include "VeskMaterialTreatment.h"
#include "VeskMaterialTreatmentEditor.h"
#include "VeskTreatmentEditor.h"

namespace {

// Both tests add treatments to the steel library, bring the materials' links up to date and only
// then open the dialog, which shows one row for each link of its material.
class MaterialTreatmentTest : public LibraryDialogTest {};

TEST_F(MaterialTreatmentTest, TickAllThenCancelRestoresEveryLink) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  VeskLibraryOfFamily steel(holder, smt_Steel);
  VeskTreatmentListEditing edit(steel);
  edit.Add();
  edit.Add();
  edit.Add();
  // Adding a treatment changes the library's list. This call carries it over to the materials, and
  // without it the links ticked below would not be there.
  steel.UpdateMaterialsTreatmentList();
  VeskMaterialClass* m = steel.GetMaterialByName(QStringLiteral("Universal Beams"));
  ASSERT_TRUE(m);
  ASSERT_EQ(m->numberOfTreatments(), 3);
  // A mixed start, off, on, off: a Cancel that merely cleared or set all the links would fail one
  // of the last three checks.
  m->GetTreatment(2)->setToApply(true);
  TFormVeskMaterialTreatmentEditor d;
  d.materialCollection = holder;
  d.material = m;
  d.InitialiseData(nullptr, &model, &settings);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Steel material treatment editor"));
  // Row 1 is the second treatment. Column 1 holds its name and column 2 its tick.
  EXPECT_EQ(d.StringGrid->CellText(1, 1), QStringLiteral("T _2"));
  EXPECT_TRUE(d.StringGrid->CellChecked(1, 2));
  EXPECT_FALSE(d.StringGrid->IsCellEditable(0, 1)) << "the name is not for editing";
  d.SetAllToApply(true);
  // Read before the dialog closes: the links have the ticks without waiting for OK.
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(m->GetTreatment(i)->toApply());
  VeskHeadlessMessages().queueAnswer(true);
  d.btnCancel->click();
  // Found again by name, because the pointer from before the restore may no longer be the
  // library's material.
  VeskMaterialClass* again = steel.GetMaterialByName(QStringLiteral("Universal Beams"));
  ASSERT_EQ(again->numberOfTreatments(), 3);
  EXPECT_FALSE(again->GetTreatment(1)->toApply());
  EXPECT_TRUE(again->GetTreatment(2)->toApply());
  EXPECT_FALSE(again->GetTreatment(3)->toApply());
}

TEST_F(MaterialTreatmentTest, ATickGoesToItsLinkAndOkKeepsIt) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  VeskLibraryOfFamily steel(holder, smt_Steel);
  // A temporary is enough, since Add puts the treatment into the library and nothing is kept in
  // the editing object.
  VeskTreatmentListEditing(steel).Add();
  steel.UpdateMaterialsTreatmentList();
  VeskMaterialClass* m = steel.GetMaterialByName(QStringLiteral("Universal Beams"));
  ASSERT_EQ(m->numberOfTreatments(), 1);
  TFormVeskMaterialTreatmentEditor d;
  d.materialCollection = holder;
  d.material = m;
  d.InitialiseData(nullptr, &model, &settings);
  // Row 0 is link 1; the grid counts from 0 and the material from 1.
  ToggleCell(*d.StringGrid, 0, 2);
  EXPECT_TRUE(m->GetTreatment(1)->toApply());
  d.btnOK->click();
  EXPECT_TRUE(m->GetTreatment(1)->toApply());
}

}  // namespace
