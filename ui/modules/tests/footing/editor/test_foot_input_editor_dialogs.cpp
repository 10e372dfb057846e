// The dialogs the footing editor opens: the soil strata data editor from
// "Soil strata data" (Cancel leaves the footing model as it was, OK gives
// the soil list the soils the dialog left), and the mark forms of the
// footing for a new mark and a copy.
#include <QComboBox>
#include <QPushButton>

#include "DodeDizuCopyCurrentMember.h"
#include "DodeDizuCreateNewMember.h"
#include "DodeDizuSoilStrataDataEditor.h"
#include "FootWindowTestSupport.h"
#include "ModalCloser.h"
#include "VeskXMLWriter.h"

namespace {

using namespace foot_window_test;

class FootEditorDialogsTest : public FootWindowFixture {
 protected:
  QString Xml() const {
    VeskXMLWriter w;
    foot->SaveToXML(w);
    return w.text();
  }
};

TEST_F(FootEditorDialogsTest, SoilStrataDataCancelledLeavesTheFootingModelAsItWas) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  TFrameDodeDizuInputEditor& e = Editor();
  ASSERT_TRUE(e.btnSetModelData->isEnabled());
  const QString before = Xml();
  const int soils = e.cbSoilType->count();
  int shown = 0;
  WhenDialogAppears<TFormDodeDizuSoilStrataDataEditor>([&](TFormDodeDizuSoilStrataDataEditor* d) {
    ++shown;
    d->btnAdd->click();
    d->btnCancel->click();
  });
  e.btnSetModelData->click();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Xml(), before);
  EXPECT_EQ(e.cbSoilType->count(), soils);
  EXPECT_EQ(f1->footSoil(), foot->soilStrataData()->GetSoil(1)) << "linked again";
}

TEST_F(FootEditorDialogsTest, SoilStrataDataAcceptedRefillsTheSoilListAndRecalculates) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  TFrameDodeDizuInputEditor& e = Editor();
  const int soils = e.cbSoilType->count();
  WhenDialogAppears<TFormDodeDizuSoilStrataDataEditor>([&](TFormDodeDizuSoilStrataDataEditor* d) {
    d->btnAdd->click();
    SaveReviewShot(d, "foot_soil_strata_from_editor");
    d->btnOK->click();
  });
  e.btnSetModelData->click();
  EXPECT_EQ(e.cbSoilType->count(), soils + 1);
  EXPECT_EQ(e.cbSoilType->currentText(), f1->footSoilName()) << "the footing's soil stays chosen";
  EXPECT_TRUE(f1->calculated());
}

TEST_F(FootEditorDialogsTest, NewMarkAndCopyOpenTheFootingForms) {
  Add(QStringLiteral("F1"));
  TFrameDodeDizuInputEditor& e = Editor();
  EXPECT_TRUE(e.hasNewMemberForm());
  EXPECT_TRUE(e.hasCopyMemberForm());
  int opened = 0;
  WhenDialogAppears<TFormDodeDizuCreateNewMember>([&](TFormDodeDizuCreateNewMember* d) {
    ++opened;
    d->btnCancel->click();
  });
  EXPECT_EQ(e.RunNewMemberForm(e.currentMember()), nullptr);
  WhenDialogAppears<TFormDodeDizuCopyCurrentMember>([&](TFormDodeDizuCopyCurrentMember* d) {
    ++opened;
    d->btnCancel->click();
  });
  bool alternatives = true;
  EXPECT_EQ(e.RunCopyMemberForm(e.currentMember(), alternatives), nullptr);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(foot->numberOfMembers(), 1);
}

}  // namespace
