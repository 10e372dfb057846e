// The example job's concrete beam B3, whose shear the calculation does not
// check, through the beam/column window with the real calculation: its mark,
// its design summary and its schedule line read "Not fully checked", never
// a pass, and read so again after the job is saved and reopened.
#include <QTest>

#include <string>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "DesignCheckDispatch.h"
#include "DesignSummary.h"
#include "MemberScheduleDataRecord.h"
#include "VeskCompMemberResultsViewer.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompSupport.h"

namespace {

using namespace comp_window_test;

class CompNotFullyCheckedRoadTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    Settings()->systemData.DoSpellCheck = false;
    // The user's database folder, outside the working folder that closing
    // a job empties; the marks on its sections.
    comp_example::AddExampleLibraries(*road->model(), root.path() + QStringLiteral("/Libraries"), Settings());
    comp_example::AddExampleBeams(*model, Settings());
    // B3 sits on concrete of the library's support grade N32.
    for (int i = 1; i <= B3()->numberOfMemberSupports(); ++i) {
      VeskCompSupportMaterialClass* support = B3()->GetMemberSupport(i)->material();
      support->setMaterialType(smt_Concrete);
      support->supportData.ConcreteGradeName.Assign(QStringLiteral("N32"));
      support->FixUp();
      ASSERT_TRUE(support->concreteGrade());
    }
    SetCompMemberEngine(previousEngine);  // the real calculation
  }
  TFrameVeskCompComplexInputEditor* OpenWindow() {
    Window().resize(1280, 860);
    QCoreApplication::processEvents();
    return dynamic_cast<TFrameVeskCompComplexInputEditor*>(window->compEditor());
  }
  VeskCompMemberClass* B3() const { return Mark(QStringLiteral("B3")); }
  static QString ConcreteLeftOut() {
    return QString::fromLatin1(DesignCheckTable(DesignCheckRoute::Concrete).notChecked);
  }
  // B3 chosen in the mark list (which calculates it) and what the window,
  // the summary and the schedule then show; the results page in a picture.
  void ChooseB3AndExpectNotFullyChecked(TFrameVeskCompComplexInputEditor* editor, const char* shot) {
    editor->lvAvaliableMarks->setCurrentRow(2);
    ASSERT_EQ(model->currentMember(), B3());
    ASSERT_TRUE(B3()->calculated());
    EXPECT_EQ(B3()->calculationStatus(), cst_CalculationNotFullyChecked);
    EXPECT_EQ(B3()->checksNotMade(), QStringList{ConcreteLeftOut()});
    const QString shown = QStringLiteral("Not fully checked: ") + ConcreteLeftOut();
    EXPECT_TRUE(editor->markHint().contains(QStringLiteral("Concrete beam over the garage, ") + shown))
        << editor->markHint().toStdString();
    EXPECT_EQ(editor->lvAvaliableMarks->item(2)->icon().cacheKey(),
              CompCalculationStateIcon(1 + kNotFullyCheckedStateOffset).cacheKey());
    EXPECT_EQ(GatherDesignSummaryMember(*B3(), lat_XAxis).notFullyChecked, shown);
    MemberScheduleDataRecord schedule;
    B3()->GetScheduleDataRecord(Settings(), schedule);
    EXPECT_TRUE(schedule.NotFullyChecked);
    EXPECT_EQ(schedule.NotFullyCheckedString, shown);
    // The design summary on the results page.
    editor->pcMain->setCurrentIndex(editor->pcMain->count() - 1);
    editor->ResultsViewer()->RefreshControls();
    QCoreApplication::processEvents();
    SaveReviewShot(window.get(), shot);
    SaveReviewShot(editor->ResultsViewer()->pbResults, (std::string(shot) + "_summary").c_str());
  }
};

TEST_F(CompNotFullyCheckedRoadTest, TheConcreteBeamIsNotFullyCheckedBeforeAndAfterASaveAndReopen) {
  // Adding the marks asked B3 to be calculated again; the window does it.
  B3()->SetToCalculate();
  TFrameVeskCompComplexInputEditor* editor = OpenWindow();
  ASSERT_TRUE(editor);
  ASSERT_FALSE(B3()->materialData()->hasMissingData());
  // 600 x 300 N32 over 5000, 1.2 x 10 + 1.5 x 5 = 19.5 kN/m: M* = 19.5 x
  // 5^2 / 8 = 60.9 kNm, far within the section's bending capacity; the
  // shear is not checked, so the beam is not fully checked.
  ChooseB3AndExpectNotFullyChecked(editor, "comp_concrete_not_fully_checked");

  // Saved with B1 current, closed and reopened: B3 is chosen again.
  editor->lvAvaliableMarks->setCurrentRow(0);
  ASSERT_EQ(model->currentMember(), Mark(QStringLiteral("B1")));
  // By the standard shortcut, as the tool bar's Save.
  EXPECT_TRUE(road->IsModelModified());
  QApplication::setActiveWindow(window.get());
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(road->IsModelModified()) << "saved by Ctrl+S";
  window->CloseDown = true;
  window.reset();
  road->FreeJob();
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
  model = dynamic_cast<VeskCompModelClass*>(road->model()->compModel());
  ASSERT_TRUE(model);
  road->model()->setCurrentModel(model);
  ASSERT_TRUE(B3());
  // The file keeps no results, but B3 keeps its status and what it left out.
  EXPECT_FALSE(B3()->calculated());
  EXPECT_EQ(B3()->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_EQ(B3()->checksNotMade(), QStringList{ConcreteLeftOut()});
  editor = OpenWindow();
  ASSERT_TRUE(editor);
  ASSERT_NE(model->currentMember(), B3());
  EXPECT_EQ(editor->lvAvaliableMarks->item(2)->icon().cacheKey(),
            CompCalculationStateIcon(1 + kNotFullyCheckedStateOffset).cacheKey())
      << "listed as not fully checked before it is calculated again";
  ChooseB3AndExpectNotFullyChecked(editor, "comp_concrete_not_fully_checked_reopened");
}

}  // namespace
