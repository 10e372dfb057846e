// The window's two repair commands: when they are offered, the form they
// open, and the calculation that follows it.
#include <QAction>
#include <QPushButton>

#include "CompWindowTestSupport.h"
#include "ModalCloser.h"
#include "MemberSpanSteelData.h"
#include "VeskCompMain.h"
#include "VeskCompMaterialData.h"
#include "VeskCompUpdateMissingDataForm.h"
#include "VeskUpdateMissingDataForm.h"

namespace {

using namespace comp_window_test;

// The fixture builds a job whose steel mark has missing data and reads each command's state from
// the window's menus. The tests pair the two helpers: one changes the marks, the other refreshes
// the menus before handing back the action.
class CompMissingDataCommandsTest : public CompWindowFixture {
 protected:
  // B1 of steel whose size the (empty) libraries lack.
  VeskCompMemberClass* MissingSteelMark() {
    VeskCompMemberClass* m = Add(QStringLiteral("B1"));
    model->setCurrentMember(m);
    m->materialData()->setSpanMaterialType(smt_Steel);
    m->materialData()->steelData()->SetNamesFromRecord(QStringLiteral("Universal Beams"),
                                                        QStringLiteral("310UB40.4"), QStringLiteral("300"));
    m->materialData()->steelData()->FixUp();
    return m;
  }
  QAction* Command(const char* name) {
    // Refreshed on each call, so the enabled state read by the caller reflects marks added since
    // the last one.
    Window().UpdateCompMenuItems();
    return Window().CompAction(QLatin1String(name));
  }
};

// The offers are followed through three states: with no mark both are off, with B2 alone only the
// replacement is on, and once B1 lacks its steel the update is on too.
TEST_F(CompMissingDataCommandsTest, UpdateNeedsMissingDataAndReplaceNeedsAMark) {
  ASSERT_TRUE(Command("ActionUpdateMissingProperties"));
  EXPECT_EQ(Command("ActionUpdateMissingProperties")->text(), QStringLiteral("Update missing properties..."));
  EXPECT_EQ(Command("ActionReplaceMaterialProperties")->text(), QStringLiteral("Replace material properties..."));
  EXPECT_FALSE(Command("ActionUpdateMissingProperties")->isEnabled());
  EXPECT_FALSE(Command("ActionReplaceMaterialProperties")->isEnabled());
  Add(QStringLiteral("B2"));
  EXPECT_FALSE(Command("ActionUpdateMissingProperties")->isEnabled());
  EXPECT_TRUE(Command("ActionReplaceMaterialProperties")->isEnabled());
  MissingSteelMark();
  EXPECT_TRUE(Command("ActionUpdateMissingProperties")->isEnabled());
}

TEST_F(CompMissingDataCommandsTest, EachCommandOpensTheFormInItsModeAndCalculatesAfterIt) {
  Add(QStringLiteral("A1"));  // calculated first
  MissingSteelMark();
  Window();
  const struct {
    const char* command;
    const char* caption;
  } runs[] = {{"ActionUpdateMissingProperties", "Update Comp missing properties"},
              {"ActionReplaceMaterialProperties", "Replace material properties"}};
  for (const auto& r : runs) {
    SCOPED_TRACE(r.command);
    VeskCompMemberClass* a1 = Mark(QStringLiteral("A1"));
    // A1 is made due again and the counts are cleared in each pass, so the count checked below can
    // come only from this pass, not from adding the mark or from the previous command.
    a1->SetToCalculate();
    a1->setCalculated(false);
    engine.calculations.clear();
    VeskHeadlessMessages().clear();
    QString caption;
    // Armed before the trigger, which does not return while a modal form is open. A failed
    // assertion in here leaves only the lambda; the caption then stays empty and fails the
    // comparison below as well.
    WhenModal([&caption](QWidget* w) {
      auto* form = qobject_cast<TFormVeskCompUpdateMissingData*>(w);
      ASSERT_TRUE(form);
      caption = form->windowTitle();
      // The form is cancelled, yet A1 must still be calculated afterwards.
      form->btnCancel->click();
    });
    Command(r.command)->trigger();
    EXPECT_EQ(caption, QLatin1String(r.caption));
    // The marks that need it are calculated after the form, without asking.
    EXPECT_EQ(Mark(QStringLiteral("A1")), a1) << "the members stay the same objects";
    EXPECT_GE(engine.calculations.value(QStringLiteral("A1")), 1);
    EXPECT_TRUE(VeskHeadlessMessages().questions().isEmpty());
  }
}

TEST_F(CompMissingDataCommandsTest, AJobOpenedWithMissingDataShowsTheSequenceWhenTheTypeAsks) {
  MissingSteelMark();
  Window();
  Settings()->systemData.MissingDataType = 3;
  bool shown = false;
  WhenModal([&shown](QWidget* w) {
    auto* dialog = qobject_cast<TFormVeskUpdateMissingData*>(w);
    ASSERT_TRUE(dialog);
    shown = true;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Update missing Data"));
    dialog->btnCancel->click();
  });
  Window().GetInputEditor()->DoAfterModelLoaded();
  EXPECT_TRUE(shown);
  // An empty type offers nothing.
  Settings()->systemData.MissingDataType = 0;
  // If a dialog did open, its own event loop would fire this timer, which records the failure and
  // closes the dialog so that the test cannot hang.
  QTimer::singleShot(0, qApp, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ADD_FAILURE() << "a dialog opened";
      d->done(-1);
    }
  });
  Window().GetInputEditor()->DoAfterModelLoaded();
  // With no dialog the timer is still pending here; running it now keeps it from closing a dialog
  // of a later test.
  QCoreApplication::processEvents();
}

}  // namespace
