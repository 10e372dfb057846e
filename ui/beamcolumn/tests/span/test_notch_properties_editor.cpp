// The notch properties dialog: the factors within 0.5 to 1, "Default",
// and Cancel putting every factor and apply flag back as it was at opening.
#include <QCheckBox>
#include <QLineEdit>

#include "SpanEndsTestSupport.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberNotchPropertiesEditor.h"
#include "WidgetTestApp.h"

namespace {

using namespace span_ends_test;

class NotchPropertiesTest : public SpanEndsFixture {
 protected:
  void SetUp() override {
    SpanEndsFixture::SetUp();
    MakeB1(QStringLiteral("3000"), smt_Timber);
    notch = b1->CreateAndAddMemberNotch();
    Settled();
  }
  void OpenOn(TFormVeskCompMemberNotchPropertiesEditor& d) {
    d.notch = notch;
    Open(d);
  }
  VeskCompMemberNotchClass* notch = nullptr;
};

TEST_F(NotchPropertiesTest, CancelPutsTheFactorsBackAndOkKeepsThem) {
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    notch->SetDefaults();
    TFormVeskCompMemberNotchPropertiesEditor d;
    OpenOn(d);
    EXPECT_EQ(d.ebEx->text(), QStringLiteral("0.94"));
    Type(d, d.ebEx, QStringLiteral("0.8"));
    Type(d, d.ebFtx, QStringLiteral("0.5"));
    d.chbApplyFcx->click();
    ASSERT_EQ(notch->Ex(), 0.8);
    ASSERT_FALSE(notch->applyFcx());
    if (ok)
      d.btnOK->click();
    else
      d.btnCancel->click();
    EXPECT_EQ(notch->Ex(), ok ? 0.8 : 0.94);
    EXPECT_EQ(notch->Ftx(), ok ? 0.5 : 1.0);
    EXPECT_EQ(notch->applyFcx(), !ok);
    // The notch editor that opens it records the member.
    EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  }
}

TEST_F(NotchPropertiesTest, FactorsOutsideHalfToOneAreRefusedAndDefaultPutsThemBack) {
  TFormVeskCompMemberNotchPropertiesEditor d;
  OpenOn(d);
  const struct {
    QLineEdit* box;
    const char* quantity;
  } boxes[] = {{d.ebEx, "Ex"}, {d.ebFbx, "F'bx"}, {d.ebFcx, "F'cx"}, {d.ebFtx, "F'tx"}};
  for (const auto& b : boxes)
    for (const char* text : {"0.49", "1.01", "nan", "1OOO"}) {
      SCOPED_TRACE(std::string(b.quantity) + " " + text);
      VeskHeadlessMessages().clear();
      const QString shown = b.box->text();
      Type(d, b.box, QLatin1String(text));
      EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for ") + QLatin1String(b.quantity) +
                                    QStringLiteral(" must be between 0.5 and 1. ")});
      EXPECT_EQ(b.box->text(), shown);
    }
  Type(d, d.ebFbx, QStringLiteral("0.9"));
  d.chbApplyFtx->click();
  ASSERT_EQ(notch->Fbx(), 0.9);
  d.btnDefault->click();
  EXPECT_EQ(notch->Ex(), 0.94);
  EXPECT_EQ(notch->Fbx(), 0.6);
  EXPECT_EQ(notch->Fcx(), 1.0);
  EXPECT_EQ(notch->Ftx(), 1.0);
  EXPECT_TRUE(notch->applyFtx());
  EXPECT_TRUE(d.chbApplyFtx->isChecked());
  EXPECT_EQ(d.ebFbx->text(), QStringLiteral("0.60"));
  d.reject();
}

}  // namespace
