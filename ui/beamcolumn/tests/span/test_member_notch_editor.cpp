// The member notch editor on a one-span timber mark: notches added, named,
// copied and deleted in the grid, each box within the notch's limits with
// the message of the limit it breaks, and Cancel putting every notch back.
#include <QLineEdit>
#include <QTest>

#include <cmath>

#include "CompLoadsTestSupport.h"
#include "Dimension.h"
#include "MemberSpanTimberData.h"
#include "SpanEndsTestSupport.h"
#include "TimberMaterial.h"
#include "VeskDimensionsCollection.h"
#include "VeskCellGrid.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberNotchEditor.h"
#include "WidgetTestApp.h"

namespace {

using namespace span_ends_test;
using R = CompNotchEntryRules;

class MemberNotchEditorTest : public SpanEndsFixture {
 protected:
  void SetUp() override {
    SpanEndsFixture::SetUp();
    MakeB1(QStringLiteral("3000"), smt_Timber);
    // A sawn timber 240 deep and 45 wide for every span: one that notches.
    timber = TimberMaterialClass::CreateMaterial(nullptr);
    timber->setName(QStringLiteral("Test timber"));
    timber->setTypeOfTimber(SST);
    DepthDimensionClass* depth = timber->dimensionsCollection()->CreateAndAddDepth();
    depth->setSize(240);
    timber->dimensionsCollection()->CreateAndAddWidth()->setSize(45);
    b1->setApplyMaterialToAllSpans(true);
    VeskCompMaterialDataClass* data = b1->materialData();
    data->setSpanMaterialType(smt_Timber);
    data->timberData()->setMaterial(timber.get());
    data->timberData()->setMaterialDepth(depth);
    Settled();
    Settings()->systemData.ConfirmToDelete = false;
  }
  void TearDown() override {
    SpanEndsFixture::TearDown();
    timber.reset();
  }
  std::unique_ptr<TimberMaterialClass> timber;
  double Depth() const { return b1->notchSectionDepth(); }
  static void Leave(TFormVeskCompMemberNotchEditor& d, QLineEdit* box, const QString& text) {
    box->setText(text);
    d.ValueLeft(box);
  }
  QStringList Names() const {
    QStringList names;
    for (int i = 1; i <= b1->numberOfMemberNotches(); ++i) names << b1->GetMemberNotch(i)->name();
    return names;
  }
};

TEST_F(MemberNotchEditorTest, NotchesAreNumberedFromOneAndCancelPutsThemAllBack) {
  ASSERT_TRUE(b1->canApplyNotch()) << "a sawn timber for all spans takes notches";
  // The mark as a Cancel with no change gives it back (a restore brings
  // the timber's empty reinforcement record the mark built in code lacks).
  {
    TFormVeskCompMemberNotchEditor d;
    Open(d);
    d.btnCancel->click();
  }
  const std::string before = Xml();
  {
    TFormVeskCompMemberNotchEditor d;
    Open(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Member notch editor (B1)"));
    EXPECT_FALSE(d.btnDelete->isEnabled()) << "no notch yet";
    for (int i = 0; i < 3; ++i) d.btnAdd->click();
    EXPECT_EQ(Names(), (QStringList{"Notch 1", "Notch 2", "Notch 3"}));
    EXPECT_EQ(d.StringGrid->DataRowCount(), 3);
    // A copy takes the selected notch's kind and a name of its own.
    b1->GetMemberNotch(3)->setNotchType(nt_Taper);
    d.SelectRow(3);
    EXPECT_EQ(d.pcNotch->currentWidget(), d.tsTaper);
    d.btnCopy->click();
    ASSERT_EQ(b1->numberOfMemberNotches(), 4);
    EXPECT_EQ(b1->GetMemberNotch(4)->notchType(), nt_Taper);
    EXPECT_EQ(b1->GetMemberNotch(4)->name(), QStringLiteral("Notch 4"));
    for (int i = 0; i < 4; ++i) d.btnDelete->click();
    EXPECT_EQ(b1->numberOfMemberNotches(), 0);
    EXPECT_EQ(d.StringGrid->DataRowCount(), 0) << "one empty row stays";
    EXPECT_FALSE(d.pcNotch->isEnabled());
    d.btnAdd->click();
    SaveReviewShot(&d, "comp_member_notch_editor");
    d.btnCancel->click();
  }
  EXPECT_EQ(Xml(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

TEST_F(MemberNotchEditorTest, ANameAnotherNotchHasIsRefusedAndItsOwnIsKept) {
  TFormVeskCompMemberNotchEditor d;
  Open(d);
  d.btnAdd->click();
  d.btnAdd->click();
  d.SelectRow(2);
  VeskHeadlessMessages().clear();
  comp_loads_test::TypeIntoCell(d.StringGrid, 2, d.gc_Name, QStringLiteral("Notch 1"));
  d.StringGrid->CancelEditing();
  EXPECT_EQ(Told(), QStringList{QStringLiteral("Notch name \"Notch 1\" already exists.")});
  EXPECT_EQ(b1->GetMemberNotch(2)->name(), QStringLiteral("Notch 2"));
  VeskHeadlessMessages().clear();
  comp_loads_test::TypeIntoCell(d.StringGrid, 2, d.gc_Name, QStringLiteral(" Notch 2 "));
  EXPECT_TRUE(Told().isEmpty());
  EXPECT_EQ(b1->GetMemberNotch(2)->name(), QStringLiteral("Notch 2"));
  d.btnCancel->click();
}

// A birdsmouth cuts at most half the depth D (1/2); its depth and seat are
// tied by the pitch: depth = seat x sin(pitch) (the seat's far end lies
// seat x sin(pitch) from the rafter's edge). Without pitch no seat gives a
// depth.
TEST_F(MemberNotchEditorTest, BirdsmouthLimitsFollowTheDepthAndThePitch) {
  VeskCompMemberNotchClass* n = b1->CreateAndAddMemberNotch();
  const double D = Depth();
  ASSERT_GT(D, 0);
  ASSERT_DOUBLE_EQ(n->maximumDepth(), D / 2);
  n->setDefinitionType(ndt_Ratio);
  EXPECT_EQ(R::Refusal(*n, R::BirdsmouthValue, 34), QStringLiteral("The value for Ratio must be between 0 and 33."));
  EXPECT_TRUE(R::Refusal(*n, R::BirdsmouthValue, 33).isEmpty());
  n->setDefinitionType(ndt_Depth);
  EXPECT_EQ(R::Refusal(*n, R::BirdsmouthValue, 10),
            QStringLiteral("Can't applied a birdsmouth notch to a member with No pitch"));
  const QString tooDeep = QStringLiteral("The value for Notch Depth must be between 1 and ") +
                          QString::number(std::trunc(D / 2)) +
                          QStringLiteral(". \r\nThe maximum depth of notch can only be 1/2 of the total depth.");
  EXPECT_EQ(R::Refusal(*n, R::BirdsmouthValue, D / 2 + 1), tooDeep);
  // At 20 degrees a 5000 seat cuts 5000 sin 20 = 1710 mm, more than D / 2:
  // the half depth limits.
  b1->setPitch(20);
  EXPECT_TRUE(R::Refusal(*n, R::BirdsmouthValue, 10).isEmpty());
  EXPECT_EQ(R::Refusal(*n, R::BirdsmouthValue, D / 2 + 1), tooDeep);
  // By length: a seat over D / 2 / sin 20 would cut deeper than half.
  n->setDefinitionType(ndt_Length);
  const double seat = (D / 2) / std::sin(20 * M_PI / 180);
  EXPECT_TRUE(R::Refusal(*n, R::BirdsmouthValue, std::floor(seat)).isEmpty());
  EXPECT_TRUE(R::Refusal(*n, R::BirdsmouthValue, seat + 1).startsWith(
      QStringLiteral("The value for length must be between 1 and ") + QString::number(std::trunc(seat))))
      << R::Refusal(*n, R::BirdsmouthValue, seat + 1).toStdString();
  EXPECT_EQ(R::Refusal(*n, R::BirdsmouthValue, 5001), QStringLiteral("The value for length must be between 1 and 5000. "));
}

TEST_F(MemberNotchEditorTest, TheBoxesStoreWhatTheLimitsAllowAndPutTheRestBack) {
  TFormVeskCompMemberNotchEditor d;
  Open(d);
  d.btnAdd->click();
  VeskCompMemberNotchClass* n = b1->GetMemberNotch(1);
  // A beam's far side is its right-hand end.
  EXPECT_EQ(d.chbTaperOther->text(), QStringLiteral("From RHS"));
  // By ratio in percent: 25 % is stored as 0.25; 34 % is refused.
  d.rbRatio->click();
  Leave(d, d.ebValue, QStringLiteral("25"));
  EXPECT_DOUBLE_EQ(n->ratio(), 0.25);
  VeskHeadlessMessages().clear();
  Leave(d, d.ebValue, QStringLiteral("34"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for Ratio must be between 0 and 33.")});
  EXPECT_DOUBLE_EQ(n->ratio(), 0.25);
  EXPECT_EQ(d.ebValue->text(), QStringLiteral("25"));
  for (const char* bad : {"nan", "inf", "abc"}) {
    VeskHeadlessMessages().clear();
    Leave(d, d.ebValue, QLatin1String(bad));
    EXPECT_EQ(Told().size(), 1) << bad;
    EXPECT_DOUBLE_EQ(n->ratio(), 0.25) << bad;
  }

  // A taper: inside length no longer than the length, and back.
  d.StringGrid->CommitFromEditor(d.StringGrid->model()->index(0, d.gc_Type), QStringLiteral("Taper"), 3);
  QCoreApplication::processEvents();
  ASSERT_EQ(n->notchType(), nt_Taper);
  EXPECT_EQ(d.pcNotch->currentWidget(), d.tsTaper);
  Leave(d, d.ebTaperLength, QStringLiteral("600"));
  Leave(d, d.ebTaperInside, QStringLiteral("200"));
  ASSERT_DOUBLE_EQ(n->userLength(), 600);
  ASSERT_DOUBLE_EQ(n->inside(), 200);
  VeskHeadlessMessages().clear();
  Leave(d, d.ebTaperInside, QStringLiteral("700"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for Inside length must be between 1 and 600. \r\n"
                                               "The Inside Length of notch can only be less or equal to the notch "
                                               "Length.")});
  EXPECT_DOUBLE_EQ(n->inside(), 200);
  VeskHeadlessMessages().clear();
  Leave(d, d.ebTaperLength, QStringLiteral("150"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for Length must be between 200 and 5000. \r\n"
                                               "The Length of notch can only be greater or equal to the notch "
                                               "Inside Length.")});
  EXPECT_DOUBLE_EQ(n->userLength(), 600);
  // The location lies on the 3000 mm member.
  Leave(d, d.ebTaperLocation, QStringLiteral("1500"));
  EXPECT_EQ(n->locationStr(), QStringLiteral("1500"));
  VeskHeadlessMessages().clear();
  Leave(d, d.ebTaperLocation, QStringLiteral("3001"));
  ASSERT_EQ(Told().size(), 1);
  EXPECT_TRUE(Told().first().startsWith(QStringLiteral("The value for Location must be between 0 and 3000. ")))
      << Told().first().toStdString();
  EXPECT_EQ(n->locationStr(), QStringLiteral("1500"));
  EXPECT_EQ(d.ebTaperLocation->text(), QStringLiteral("1500"));
  d.btnCancel->click();
}

// The pages below show the notch of the row the user moves to, so a box
// left there stores into that notch and no other. A move alone changes
// nothing in the mark.
TEST_F(MemberNotchEditorTest, ThePagesShowTheNotchOfTheRowTheUserMovesTo) {
  TFormVeskCompMemberNotchEditor d;
  Open(d);
  d.btnAdd->click();
  d.btnAdd->click();
  VeskCompMemberNotchClass* first = b1->GetMemberNotch(1);
  VeskCompMemberNotchClass* second = b1->GetMemberNotch(2);
  second->setNotchType(nt_Taper);
  second->setUserLength(600);
  const QString firstLocation = first->locationStr();
  const std::string before = Xml();
  TVeskCellGrid* g = d.StringGrid;
  auto click = [g](int row) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 0)).center());
  };
  click(0);
  ASSERT_EQ(d.selectedNotch(), first);
  EXPECT_EQ(d.pcNotch->currentWidget(), d.tsBirdsmouth);
  click(1);
  ASSERT_EQ(d.selectedNotch(), second);
  EXPECT_EQ(d.pcNotch->currentWidget(), d.tsTaper);
  EXPECT_EQ(d.ebTaperLength->text(), QStringLiteral("600"));
  QTest::keyClick(g, Qt::Key_Up);
  EXPECT_EQ(d.pcNotch->currentWidget(), d.tsBirdsmouth);
  QTest::keyClick(g, Qt::Key_Down);
  EXPECT_EQ(d.pcNotch->currentWidget(), d.tsTaper);
  EXPECT_EQ(Xml(), before);
  Leave(d, d.ebTaperLocation, QStringLiteral("1500"));
  EXPECT_EQ(second->locationStr(), QStringLiteral("1500"));
  EXPECT_EQ(first->locationStr(), firstLocation);
  d.btnCancel->click();
}

}  // namespace
