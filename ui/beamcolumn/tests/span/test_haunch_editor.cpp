// The haunch editor on a 310UB40.4 span of 6000 mm, driven as a user
// drives it, and the section the calculation then takes where the haunch
// lies.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <cmath>

#include "FormVeskCompHaunchEditor.h"
#include "MemberSpanSteelData.h"
#include "ModalCloser.h"
#include "SpanMaterialData.h"
#include "SpanEndsTestSupport.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskCompHaunch.h"
#include "VeskCompHaunchEditor.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskEditControls.h"
#include "VeskNumberEntry.h"
#include "VeskXMLWriter.h"
#include "WidgetTestApp.h"


namespace {

using namespace span_ends_test;

class HaunchEditorTest : public SpanEndsFixture {
 protected:
  void SetUp() override {
    SpanEndsFixture::SetUp();
    row = std::make_unique<VeskCompDialogRegistration>(VeskCompDialogSet::Haunch, &RunCompHaunchEditor);
    MakeB1(QStringLiteral("6000"), smt_Steel);
    UseSteelSize(QStringLiteral("310UB40.4"));
    Settled();
  }
  std::unique_ptr<VeskCompDialogRegistration> row;
};

TEST_F(HaunchEditorTest, ANewHaunchShowsItsDefaultsWithOnlyApplyEnabled) {
  TFormVeskCompHaunchEditor d;
  Open(d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Haunch editor - (B1 - Span 1)"));
  EXPECT_EQ(d.pcMain->tabText(0), QStringLiteral("Haunch left "));
  TFrameVeskCompHaunchEditor& f = *d.frameLeft;
  EXPECT_EQ(f.ebFlangeThickness->text().toDouble(), 10);
  EXPECT_EQ(f.ebFlangeWidth->text().toDouble(), 200);
  EXPECT_EQ(f.ebWebThickness->text().toDouble(), 8);
  EXPECT_EQ(f.sebSegments->value(), 4);
  EXPECT_EQ(f.cbHaunchType->currentText(), QStringLiteral("One"));
  EXPECT_FALSE(f.chbApply->isChecked());
  EXPECT_TRUE(f.chbApply->isEnabled());
  for (QWidget* w : std::initializer_list<QWidget*>{f.cbHaunchType, f.ebStartDepth, f.ebEndDepth, f.ebLength, f.ebOverlap,
                                                    f.sebSegments, f.cbMaterial, f.cbSize, f.cbGrade, f.ebFlangeWidth})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  d.reject();
}

// Hand check of the section at 500 of a left haunch 300 -> 0 over 1000:
// its depth there is 300 x (1000 - 500) / 1000 = 150. The span's 310UB40.4
// (d 304, bf 165, tf 10.2, tw 6.1, r taken as tf = 10.2):
//   A1 = 2 x 165 x 10.2 + 6.1 x (304 - 20.4) + 4 x 0.2146 x 10.2^2
//      = 3366 + 1729.96 + 89.31 = 5185.27 mm^2;
// the haunch below, a flange of the span's and a web to 150 with the two
// fillets at the flange:
//   A2 = 165 x 10.2 + 6.1 x (150 - 10.2) + 2 x 0.2146 x 10.2^2
//      = 1683 + 852.78 + 44.66 = 2580.43 mm^2; CSA = 7765.70 mm^2.
// Parts about the centroid, 211.62 above the haunch's bottom:
//   Ixx = 218.06 x 10^6 mm^4 (r = tf, as for a section without a root
//   radius).
TEST_F(HaunchEditorTest, AHaunchOfASectionDeepensTheSpanWhereItLies) {
  const std::string before = Xml();
  WhenDialogAppears<TFormVeskCompHaunchEditor>([&](TFormVeskCompHaunchEditor* d) {
    TFrameVeskCompHaunchEditor& f = *d->frameLeft;
    f.chbApply->click();
    ASSERT_TRUE(f.ebStartDepth->isEnabled());
    Choose(f.cbSize, QStringLiteral("310UB40.4"));
    // 310UB40.4: 304 - 10.2 = 293.8 deep at most.
    Type(*d, f.ebStartDepth, QStringLiteral("300"));
    EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for Start depth must be between 6 and 293.8.")});
    EXPECT_EQ(span->haunchLeft()->startDepth(), 0);
    Choose(f.cbSize, QStringLiteral("410UB53.7"));
    Type(*d, f.ebStartDepth, QStringLiteral("300"));
    Type(*d, f.ebEndDepth, QStringLiteral("0"));
    Type(*d, f.ebLength, QStringLiteral("1000"));
    EXPECT_EQ(Told().size(), 1) << Told().join('|').toStdString();
    SaveReviewShot(d, "haunch_editor");
    d->btnOK->click();
  });
  ASSERT_TRUE(RunCompDialog(VeskCompDialogSet::Haunch, Editor(), b1));
  VeskCompHaunchClass* h = span->haunchLeft();
  EXPECT_TRUE(h->apply());
  EXPECT_EQ(h->steelMaterialSize()->name(), QStringLiteral("410UB53.7"));
  EXPECT_NEAR(h->HaunchDepthOnDistance(500), 150, 1e-9);
  // The check point takes the size's own root radius, the published
  // r1 = 11.4 of the library read back from disk:
  //   A1 = 3366 + 1729.96 + 0.8584 x 11.4^2 = 5207.52, A2 = 1683 + 852.78 +
  //   0.4292 x 11.4^2 = 2591.56; CSA = 7799.08 mm^2; the parts about the
  //   centroid, 211.60 above the haunch's bottom (fillets' centroids 0.2234 r
  //   from their faces): Ixx = 219.10 x 10^6 mm^4.
  SpanMaterialDataClass record(nullptr);
  span->UpdateCheckPointMaterialData(lat_XAxis, Settings(), 500, record);
  EXPECT_NEAR(record.basicData.CSA, 7799.08, 0.05);
  EXPECT_NEAR(record.Ixx() / 1e6, 219.10, 0.005);
  EXPECT_TRUE(std::isfinite(record.Ixx()) && std::isfinite(record.spanData.Zexx));
  // A section without a root radius takes r = tf = 10.2: the figures above.
  SpanMaterialDataClass plain(nullptr);
  h->setApply(false);
  span->UpdateCheckPointMaterialData(lat_XAxis, Settings(), 500, plain);
  h->setApply(true);
  plain.spanData.RootRadius = 0;
  h->UpdateSpanDataProperties(lat_XAxis, plain, 500);
  EXPECT_NEAR(plain.basicData.CSA, 7765.70, 0.05);
  EXPECT_NEAR(plain.Ixx() / 1e6, 218.06, 0.005);
  // One step on the window's stack.
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(Xml(), before);
}

TEST_F(HaunchEditorTest, PlatesAndTheirLimits) {
  TFormVeskCompHaunchEditor d;
  Open(d);
  TFrameVeskCompHaunchEditor& f = *d.frameLeft;
  f.chbApply->click();
  Choose(f.cbHaunchType, QStringLiteral("Three"));
  EXPECT_TRUE(f.PlatePanel->isVisible());
  EXPECT_FALSE(f.SteelPanel->isVisible());
  Type(d, f.ebFlangeWidth, QStringLiteral("45"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for Flange width must be between 50 and 400.")});
  EXPECT_EQ(span->haunchLeft()->flangeWidth(), 200);
  EXPECT_EQ(f.ebFlangeWidth->text().toDouble(), 200);
  Type(d, f.ebFlangeWidth, QStringLiteral("250"));
  EXPECT_EQ(span->haunchLeft()->flangeWidth(), 250);

  // "Four": the depths are the section's; the overlap lies within the
  // haunch, so shortening it below the overlap marks the overlap.
  Choose(f.cbHaunchType, QStringLiteral("Four"));
  EXPECT_FALSE(f.ebStartDepth->isEnabled());
  EXPECT_TRUE(f.ebOverlap->isEnabled());
  Type(d, f.ebLength, QStringLiteral("1000"));
  Type(d, f.ebOverlap, QStringLiteral("600"));
  EXPECT_EQ(span->haunchLeft()->overlap(), 600);
  EXPECT_FALSE(f.ebOverlap->property(VeskErrorStateProperty).toBool());
  Type(d, f.ebLength, QStringLiteral("500"));
  EXPECT_EQ(span->haunchLeft()->overlap(), 600);
  EXPECT_TRUE(f.ebOverlap->property(VeskErrorStateProperty).toBool());
  EXPECT_EQ(Told().size(), 1) << Told().join('|').toStdString();
  d.reject();
}

TEST_F(HaunchEditorTest, AfterAFailedHaunchCheckTheFailingSideOpensAndCancelPutsBothBack) {
  span->haunchRight()->setApply(true);
  span->haunchRight()->setUserLength(9000);  // longer than the span
  ASSERT_FALSE(span->haunchRight()->ValidateAllData(nullptr, Settings(), span->name(), false));
  ASSERT_TRUE(InputValidationCodes.Contains(10));
  // Taken after the check, which may stamp the mark's edit time: the dialog
  // must put back what it opened on.
  const std::string failing = Xml();
  {
    TFormVeskCompHaunchEditor d;
    Open(d);
    EXPECT_EQ(d.pcMain->currentIndex(), 1);
    EXPECT_EQ(d.pcMain->tabText(1), QStringLiteral("Haunch right "));
    d.frameLeft->chbApply->click();
    Type(d, d.frameLeft->ebLength, QStringLiteral("800"));
    d.reject();
  }
  EXPECT_EQ(Xml(), failing);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  InputValidationCodes.Exclude(10);
}

}  // namespace

namespace {

// A limit the data cannot give as a number refuses every value, where a
// plain comparison with it would let any value through.
TEST(SpanEndLimits, ALimitThatIsNotANumberRefusesEveryValue) {
  const double nan = std::nan("");
  const struct {
    double low, high;
    const char* text;
    bool accepted;
  } cases[] = {
      {6, 293.8, "150", true},     {6, 293.8, "300", false}, {nan, 293.8, "150", false},
      {6, nan, "150", false},      {0, INFINITY, "1e9", false}, {6, 293.8, "nan", false},
  };
  for (const auto& c : cases) {
    const TVeskNumberRule r = TFormVeskCompSectionDataEditor::DataRange(QStringLiteral("Start depth"), c.low, c.high);
    EXPECT_EQ(r.Accepts(QLatin1String(c.text)), c.accepted) << c.low << " " << c.high << " " << c.text;
  }
}

}  // namespace
