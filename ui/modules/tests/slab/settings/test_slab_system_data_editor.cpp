// The slab program options: the schedule-index orders open checked and are
// stored on OK only; Cancel leaves the settings as they were stored.
#include <gtest/gtest.h>

#include <QTest>

#include "VeskStream.h"

#include "VeskMessages.h"
#include "VeskModuleSettingsRegistration.h"
#include "VeskSettingsRegistration.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"
#include "VeskXMLWriter.h"
#include "WidgetTestApp.h"
#include "ZudoVevezoSystemData.h"
#include "ZudoVevezoSystemDataEditor.h"

namespace {

// Drives the real options form against a settings object held in memory. Open hands that object to
// a new form, the tests click its buttons, and the result is read back from the settings, either
// as order codes through App or as bytes through Stored. Codes are set before Open, because the
// form's buttons are checked for what the settings hold when it opens.
class SlabSystemDataEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterSettingsClasses();
    RegisterModuleSettingsClasses();
    VeskHeadlessMessages().clear();
  }
  VeskApplicationSettingsClass* App() const { return settings->didudiSystemData()->applicationSettings(); }
  std::unique_ptr<TFormZudoVevezoSystemDataEditor> Open() {
    auto form = std::make_unique<TFormZudoVevezoSystemDataEditor>();
    form->InitialiseData(nullptr, nullptr, settings.get());
    form->show();
    QCoreApplication::processEvents();
    return form;
  }
  // Joins the binary stream, its objects included, with the XML text, so a change that reaches
  // just one of the two formats still alters the result.
  QByteArray Stored() const {
    VeskMemoryStream stream;
    settings->SaveIt(stream);
    settings->SaveItObjects(stream);
    VeskXMLWriter xml;
    settings->SaveToXML(xml);
    return stream.data() + xml.text().toUtf8();
  }
  // The fixture owns the settings and forms borrow the raw pointer; the forms are locals of a
  // test, so they are gone first.
  std::unique_ptr<VeskSystemDataClass> settings = std::make_unique<VeskSystemDataClass>(nullptr);
};

TEST_F(SlabSystemDataEditorTest, Order53OpensCheckedAndOkKeepsIt) {
  // Display and print get different codes so a mix-up shows: index 0 of the button arrays follows
  // display (53), index 2 follows print (51).
  App()->setDisplayInOrder(53);
  App()->setPrintInOrder(51);
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("ZUDOvevezo system data editor"));
  EXPECT_TRUE(form->orders.dataTime[0]->isChecked());
  EXPECT_FALSE(form->orders.alphabetically[0]->isChecked());
  EXPECT_FALSE(form->orders.asEntered[0]->isChecked());
  EXPECT_EQ(form->orders.dataTime[0]->text(), QStringLiteral("Schedule Index and Data time order"));
  EXPECT_TRUE(form->orders.alphabetically[2]->isChecked());
  EXPECT_FALSE(form->orders.tabs->isTabVisible(1)) << "no schedule order";
  EXPECT_FALSE(form->pcMain->isTabVisible(form->pcMain->indexOf(form->tsSchedule)));
  SaveReviewShot(form.get(), "slab_system_data_editor");
  form->btnOK->click();
  EXPECT_EQ(App()->displayInOrder(), 53);
  EXPECT_EQ(App()->printInOrder(), 51);

  // A plain order chosen is stored as the base's code.
  auto again = Open();
  // Button 1 replaces 53 with a plain 1.
  again->orders.display->button(1)->click();
  again->btnOK->click();
  EXPECT_EQ(App()->displayInOrder(), 1);
}

TEST_F(SlabSystemDataEditorTest, CancelLeavesTheSettingsAsStored) {
  App()->setDisplayInOrder(50);
  // Taken after the 50 is set, so the baseline includes it.
  const QByteArray before = Stored();
  auto form = Open();
  form->orders.dataTime[0]->click();
  form->orders.asEntered[2]->click();
  form->btnCancel->click();
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(App()->displayInOrder(), 50);
}

}  // namespace
