// The dialogs that put back the whole mark on Cancel (and on Undo of their
// OK), on the example job's B1 calculated by the real engine over the
// default libraries. The snapshot they put back holds the mark's input and
// its "calculated" flag, not its results: read back as it was, B1 looked
// calculated with no results and the results pane read "No loads applied to
// beam about the X-X or Y-Y axis.". A mark is never calculated without its
// results; a Cancel that changed nothing keeps them and the saved file.
#include <QTest>

#include "CompCombinationDialogs.h"
#include "CompExampleBeams.h"
#include "CompLoadsTestSupport.h"
#include "CompWindowTestSupport.h"
#include "ModalCloser.h"
#include "VeskCellGrid.h"
#include "VeskCompComplexInputEditor.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationEditor.h"
#include "VeskCompLoadCombinationFactorsEditor.h"
#include "VeskCompMain.h"
#include "VeskCompMemberSupportEditor.h"
#include "VeskXMLWriter.h"

namespace {

using namespace comp_window_test;
using comp_loads_test::TypeIntoCell;

class CompDialogResultsTest;

struct ResultsCase {
  const char* name;
  // Opens the dialog on B1 as the window does; `edit` types one change in
  // it before it closes with OK or Cancel.
  void (*run)(CompDialogResultsTest& test, bool edit, bool ok);
};

void PrintTo(const ResultsCase& c, std::ostream* os) { *os << c.name; }

class CompDialogResultsTest : public CompWindowFixture, public ::testing::WithParamInterface<ResultsCase> {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    Settings()->systemData.DoSpellCheck = false;
    Settings()->systemData.NumberOfUndoRedoCopies = 10;
    comp_example::AddExampleLibraries(*road->model(), root.path() + QStringLiteral("/Libraries"), Settings());
    SetCompMemberEngine(previousEngine);  // the real calculation
    comp_example::AddExampleBeams(*model, Settings());
    model->setCurrentMember(B1());
    Window();
    screen = dynamic_cast<TFrameVeskCompComplexInputEditor*>(Window().compEditor());
    ASSERT_TRUE(screen);
    B1()->restraintData()->setIsDefined(true);
    B1()->SetToCalculate();
    screen->CalculateMember();
    ASSERT_TRUE(B1()->calculated());
    ASSERT_TRUE(B1()->GetHasResults(lat_XAxis));
    VeskModuleUndoController().Clear();
  }

 public:
  VeskCompMemberClass* B1() const { return Mark(QStringLiteral("B1")); }
  // The model as its file stores it.
  QString ModelFile() const {
    VeskXMLWriter w;
    model->SaveToXML(w);
    return w.text();
  }
  // What a designer reads of B1: calculated means results to show.
  static bool ShowsWhatItSays(const VeskCompMemberClass& m) { return !m.calculated() || m.GetHasResults(lat_XAxis); }
  template <class Form>
  void OnDialog(bool ok, std::function<void(Form&)> edit) {
    WhenDialogAppears<Form>([this, ok, edit](Form* form) {
      if (edit) edit(*form);
      (ok ? form->btnOK : form->btnCancel)->click();
      // Before the window's own refresh after the dialog.
      honestAtClose = ShowsWhatItSays(*B1());
      calculatedAtClose = B1()->calculated();
    });
  }

  TFrameVeskCompComplexInputEditor* screen = nullptr;
  bool honestAtClose = false, calculatedAtClose = false;
};

void RunSupports(CompDialogResultsTest& t, bool edit, bool ok) {
  VeskCompDialogRegistration row(VeskCompDialogSet::MemberSupports, CompMemberSupportsLauncher());
  t.OnDialog<TFormVeskCompMemberSupportEditor>(ok, [edit](TFormVeskCompMemberSupportEditor& d) {
    if (edit) TypeIntoCell(d.FrameX->StringGrid, 2, sc_Distance, QStringLiteral("3000"));
  });
  RunCompDialog(VeskCompDialogSet::MemberSupports, *t.screen, t.screen->currentCompMember());
}

void RunCombinations(CompDialogResultsTest& t, bool edit, bool ok) {
  t.OnDialog<TFormVeskCompLoadCombinationEditor>(ok, [edit](TFormVeskCompLoadCombinationEditor& d) {
    if (edit) d.btnAddCase->click();
  });
  RunCompLoadCombinationEditor(t.screen, t.screen->veskJob(), t.screen->jobModel(), t.screen->settings(), lat_XAxis,
                               false, false);
}

void RunFactors(CompDialogResultsTest& t, bool edit, bool ok) {
  VeskCompDialogRegistration row(VeskCompDialogSet::LoadCombinationFactors, CompLoadCombinationFactorsLauncher());
  t.OnDialog<TFormVeskCompLoadCombinationFactorsEditor>(ok, [edit](TFormVeskCompLoadCombinationFactorsEditor& d) {
    if (edit) TypeIntoCell(d.StringGrid, 2, CompCombinationFactorsRules::fc_Ratio, QStringLiteral("250"));
  });
  RunCompDialog(VeskCompDialogSet::LoadCombinationFactors, *t.screen, t.screen->currentCompMember());
}

const ResultsCase kCases[] = {
    {"Supports", RunSupports},
    {"LoadCombinations", RunCombinations},
    {"LoadCombinationFactors", RunFactors},
};

TEST_P(CompDialogResultsTest, CancelAfterAnEditNeverLeavesTheMarkCalculatedWithoutResults) {
  GetParam().run(*this, true, false);
  EXPECT_TRUE(honestAtClose) << "calculated " << calculatedAtClose << " with no results as Cancel left it";
  QCoreApplication::processEvents();
  EXPECT_TRUE(ShowsWhatItSays(*B1()));
}

TEST_P(CompDialogResultsTest, CancelWithNoEditKeepsTheResultsAndTheSavedFileByteForByte) {
  const QString before = ModelFile();
  GetParam().run(*this, false, false);
  EXPECT_TRUE(calculatedAtClose);
  EXPECT_TRUE(honestAtClose);
  EXPECT_TRUE(ModelFile() == before) << "the saved file as it was";
  EXPECT_TRUE(B1()->calculated());
  EXPECT_TRUE(B1()->GetHasResults(lat_XAxis));
}

TEST_P(CompDialogResultsTest, UndoOfTheDialogsOkNeverLeavesTheMarkCalculatedWithoutResults) {
  GetParam().run(*this, true, true);
  QCoreApplication::processEvents();
  // Calculated again after the edit, as the window does when asked.
  B1()->SetToCalculate();
  screen->CalculateMember();
  ASSERT_TRUE(B1()->GetHasResults(lat_XAxis));
  ASSERT_TRUE(Window().ActionUnDo->isEnabled());
  Window().ActionUnDo->trigger();
  EXPECT_TRUE(ShowsWhatItSays(*B1())) << "calculated with no results after Undo";
  SaveReviewShot(&Window(), (std::string("comp_results_after_undo_") + GetParam().name).c_str());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CompDialogResultsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ResultsCase>& info) { return std::string(info.param.name); });

}  // namespace
