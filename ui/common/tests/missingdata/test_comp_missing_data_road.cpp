// The repair road on a real steel beam: a job naming 310UB40.4 opened
// against a steel library without it, mapped onto 310UB46.2 in the form,
// calculates again, its deflections those of the heavier section.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include "../../../beamcolumn/tests/CompExampleBeams.h"
#include "UpdateMaterialDataTestSupport.h"
#include "VeskCompUpdateMaterialDataEditor.h"
#include "VeskCompUpdateMissingDataForm.h"
#include "InternalActions.h"
#include "InternalActionsLoadCaseData.h"
#include "VeskCompBasicCheckPoint.h"
#include "VeskCompMemberChecks.h"
#include "VeskCompSupportMaterial.h"
#include "VeskInputEditorCore.h"
#include "VeskMessages.h"
#include "WidgetTestApp.h"

namespace {

// S1: 310UB40.4 grade 300 over 4000 mm, G 3.0 and Q 2.0 kN/m, no
// self-weight row.
const comp_example::ExampleBeam kS1 = {"S1", "Steel beam", smt_Steel, 4000, 3.0, 2.0, "Universal Beams",
                                       "310UB40.4", "300"};

class CompMissingDataRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterBeamColumnClasses();
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
    job = std::make_unique<VeskModelClass>(nullptr);
    auto c = std::make_unique<VeskCompModelClass>(job.get());
    comp = c.get();
    job->setModuleModel(jm_Comp, std::move(c));
    job->setCurrentModel(comp);
    comp_example::AddExampleLibraries(*job, dir.filePath(QStringLiteral("Database")), &settings);
  }
  void TearDown() override {
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
  }
  SteelMaterialClass* UniversalBeams() const {
    return job->materialLibraries()->steelCollection()->GetMaterialByName(QStringLiteral("Universal Beams"));
  }
  // S1 bears on F27 seasoned softwood at both ends (the bearing is checked
  // as part of every calculation), calculated.
  VeskCompMemberClass* CalculatedS1() {
    VeskCompMemberClass* m = comp_example::AddExampleBeam(*comp, kS1, &settings);
    for (int i = 1; i <= m->numberOfMemberSupports(); ++i) {
      VeskCompSupportMaterialClass* bearing = m->GetMemberSupport(i)->materialData();
      bearing->supportData.MaterialType = smt_Timber;
      bearing->supportData.TimberMaterialName.Assign(QStringLiteral("Seasoned Softwood"));
      bearing->supportData.TimberGradeName.Assign(QStringLiteral("F27"));
      bearing->FixUp();
    }
    Recalculate(*m);
    return m;
  }
  // The editor's road for the current mark: its materials validated (the
  // span records take the section's properties), then its own
  // calculation: input checks, analysis and design.
  void Recalculate(VeskCompMemberClass& m) {
    VeskHeadlessMessages().clear();
    ClearInputErrors();
    ValidateCompMemberMaterials(nullptr, m, &settings, false, true);
    m.SetToCalculate();
    m.Calculate(true, true, false, &settings, nullptr);
  }
  // The deflection (mm) of each load case (G, Q) at every check point
  // clear of the supports.
  static std::vector<double> Deflections(VeskCompMemberClass& m) {
    std::vector<double> d;
    const VeskCompCalculationDataClass* data = m.calculationDataX();
    for (int i = 1; data && i <= data->numberOfCheckPoints(); ++i) {
      const VeskCompBasicCheckPointClass* point = data->GetCheckPoint(i);
      const InternalActionsClass* deflection = point->GetIntAct(at_Deflect);
      if (point->distance() < 100 || point->distance() > 3900 || !deflection) continue;
      for (int c = 1; c <= deflection->numberOfLoadCaseData(); ++c)
        d.push_back(deflection->GetLoadCaseData(c)->applied());
    }
    return d;
  }

  QTemporaryDir dir;
  VeskSystemDataClass settings{nullptr};
  std::unique_ptr<VeskModelClass> job;
  VeskCompModelClass* comp = nullptr;
};

TEST_F(CompMissingDataRoadTest, TheLibrarySectionsHaveTheSecondMomentsOfTheirDimensions) {
  // Ix of an I-section with root fillets r (AS/NZS 3679.1 dimensions):
  // b d^3/12 - (b - tw)(d - 2tf)^3/12 plus four fillets of area
  // (1 - pi/4) r^2 at their centroids, 0.2234 r from the flange-web corner.
  // 310UB40.4: d 304, b 165, tf 10.2, tw 6.1, r 11.4: 86.42 x 10^6 mm^4.
  // 310UB46.2: d 307.2, b 166, tf 11.8, tw 6.7, r 11.4: 100.41 x 10^6 mm^4.
  const struct {
    const char* size;
    double ix;
  } sizes[] = {{"310UB40.4", 86.42e6}, {"310UB46.2", 100.41e6}};
  for (const auto& s : sizes) {
    SteelMaterialSizeClass* size = UniversalBeams()->GetSizeByName(QLatin1String(s.size));
    ASSERT_TRUE(size) << s.size;
    EXPECT_NEAR(size->Ixx_u(), s.ix, 0.01e6) << s.size;
  }
}

TEST_F(CompMissingDataRoadTest, ARepairedBeamCalculatesAgainWithTheDeflectionsOfItsNewSection) {
  VeskCompMemberClass* s1 = CalculatedS1();
  ASSERT_TRUE(s1);
  ASSERT_EQ(s1->calculationStatus(), cst_CalculationPass);
  const std::vector<double> full = Deflections(*s1);
  ASSERT_GE(full.size(), 2u);
  for (double d : full) ASSERT_TRUE(std::isfinite(d));
  // Mid-span, 5 w L^4 / (384 E I) with E 200000 MPa, L 4000 mm:
  // G 3.0 kN/m: 5 x 3.0 x 4000^4 / (384 x 200000 x 86.42e6) = 0.5785 mm;
  // Q 2.0 kN/m: 0.3857 mm.
  EXPECT_NEAR(*std::max_element(full.begin(), full.end()), 0.5785, 0.0005);
  // The database folder's steel library lacks 310UB40.4: the job opens
  // with S1 naming a size that is not there.
  comp->StoreSaveMaterialData();
  UniversalBeams()->RemoveSize(UniversalBeams()->GetSizeByName(QStringLiteral("310UB40.4")));
  comp->FixUpMaterialData(nullptr);
  ASSERT_TRUE(comp->hasMissingMemberMaterialData());
  ASSERT_TRUE(comp->hasMissingData());
  // It cannot calculate: held, with no deflection of the old section left
  // to read as a result.
  Recalculate(*s1);
  ASSERT_EQ(s1->calculationStatus(), cst_CalculationHeld);
  EXPECT_FALSE(s1->calculated());

  VeskHeadlessMessages().clear();
  TFormVeskCompUpdateMissingData form;
  form.InitialiseData(nullptr, job.get(), &settings);
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Update Comp missing properties"));
  EXPECT_EQ(form.activeLeaf(), 0) << "Member / Material";
  TFrameVeskCompUpdateMaterialDataEditor* frame = form.memberMaterialFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->ebSteelMaterialSize->text(), QStringLiteral("310UB40.4"));
  EXPECT_EQ(frame->LabelOf(frame->ebSteelMaterialSize)->text(), QStringLiteral("Missing material size"));
  EXPECT_EQ(form.imageIndexOf(form.groupSheet(0)), 3);
  EXPECT_EQ(form.imageIndexOf(form.leafSheet(0)), 3);
  EXPECT_EQ(frame->cbSteelSizes->currentText(), QStringLiteral("310UB46.2"));
  frame->btnUpdate->click();
  EXPECT_EQ(frame->labelNumMarks->text(), QStringLiteral("0 faulty marks in current job"));
  form.btnOK->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty()) << "nothing is left missing: no question";
  EXPECT_FALSE(comp->hasMissingData());

  Recalculate(*s1);
  ASSERT_EQ(s1->calculationStatus(), cst_CalculationPass);
  // Deflection goes as 1/Ix (same loads, span and E): each is
  // 86.42 / 100.41 = 0.8607 of the beam on 310UB40.4.
  const std::vector<double> repaired = Deflections(*s1);
  ASSERT_EQ(repaired.size(), full.size());
  for (size_t c = 0; c < full.size(); ++c) {
    ASSERT_TRUE(std::isfinite(repaired[c]));
    EXPECT_NEAR(repaired[c] / full[c], 86.42 / 100.41, 0.0005) << "deflection " << c;
  }
  // G at mid-span on 310UB46.2: 5 x 3.0 x 4000^4 / (384 x 200000 x 100.41e6) = 0.4980 mm.
  EXPECT_NEAR(*std::max_element(repaired.begin(), repaired.end()), 0.4980, 0.0005);
}

TEST_F(CompMissingDataRoadTest, CancelLeavesTheBeamHeldAndTheMatchTablesAsTheyWere) {
  VeskCompMemberClass* s1 = CalculatedS1();
  comp->StoreSaveMaterialData();
  UniversalBeams()->RemoveSize(UniversalBeams()->GetSizeByName(QStringLiteral("310UB40.4")));
  comp->FixUpMaterialData(nullptr);
  // Without its section the mark's calculation is refused: held with an
  // input-check code, never a pass.
  Recalculate(*s1);
  EXPECT_EQ(s1->calculationStatus(), cst_CalculationHeld);
  const CalculationStatusTypeSet held = s1->calculationStatus();
  const QByteArray members = CompMembersSnapshot(*comp);
  const QByteArray matches = LibraryMatchTablesSnapshot(*comp);
  {
    TFormVeskCompUpdateMissingData form;
    form.InitialiseData(nullptr, job.get(), &settings);
    form.show();
    QApplication::processEvents();
    form.memberMaterialFrame()->btnUpdate->click();
    ASSERT_FALSE(comp->hasMissingData());
    form.btnCancel->click();
  }
  // The members were read back: S1 is found again by its mark.
  s1 = dynamic_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(QStringLiteral("S1")));
  ASSERT_TRUE(s1);
  EXPECT_EQ(CompMembersSnapshot(*comp), members);
  EXPECT_EQ(LibraryMatchTablesSnapshot(*comp), matches);
  EXPECT_TRUE(comp->hasMissingMemberMaterialData());
  EXPECT_EQ(s1->calculationStatus(), held);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

}  // namespace
