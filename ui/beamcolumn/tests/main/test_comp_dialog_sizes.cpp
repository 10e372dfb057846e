// Every dialog of the beam/column window, opened on a mark of the example
// job, fits a 1280 x 1024 screen with its title bar and buttons: where a
// Part lays a dialog out wider, its pages scroll.
#include <QApplication>
#include <QDir>

#include <functional>
#include <memory>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "FormVeskCompMemberSpanGeometryEditor.h"
#include "FormVeskCompMemberSpanMaterialEditor.h"
#include "VeskCompCopyCurrentMember.h"
#include "VeskCompCreateNewMember.h"
#include "VeskCompLoadCombinationEditor.h"
#include "VeskCompLoadCombinationFactorsEditor.h"
#include "VeskCompMemberActionKeyViewer.h"
#include "VeskCompMemberGridEditor.h"
#include "VeskCompMemberLoadEditor.h"
#include "VeskCompMemberRestraintEditorForm.h"
#include "VeskCompMemberSupportEditor.h"
#include "VeskCompPasteMemberPropertiesEditor.h"
#include "VeskCompPasteMemberSpanPropertiesEditor.h"
#include "VeskCompPasteMemberSupportPropertiesEditor.h"
#include "VeskCompResultsDiagramsViewer.h"
#include "VeskCompResultsViewer.h"
#include "VeskCompSetUserColors.h"
#include "VeskCompSetUserFonts.h"
#include "VeskCompStressDiagramsViewer.h"
#include "VeskCompSystemDataEditor.h"
#include "VeskDeletedMarksEditor.h"
#include "VeskJobDetailsEditor.h"
#include "VeskSystemPrintDataEditor.h"
#include "FormVeskCompCopeEditor.h"
#include "FormVeskCompHaunchEditor.h"
#include "VeskCompCrossingDataEditor.h"
#include "VeskCompCurvedBeamDataEditor.h"
#include "VeskCompMaterialDataTreatmentEditor.h"
#include "VeskCompMemberNotchEditor.h"
#include "VeskCompMemberSpanConcreteDataEditor.h"
#include "VeskCompSteelUserDefinedFactorsEditor.h"
#include "VeskCompTimberReinforcementDataEditor.h"
#include "VeskTimberLaminationEditor.h"
#include "VeskCompMemberHoleEditor.h"
#include "FormVeskCompAutoSelectEditor.h"
#include "FormVeskCompAutoMultiSelectEditor.h"
#include "FormVeskCompReinforcementEditor.h"
#include "VeskCompDeflectionProfilesEditor.h"
#include "VeskCompLoadCalculator.h"
#include "VeskCompLoadCombinationFactorsTemplateEditor.h"
#include "VeskCompMultipleLoadEditor.h"
#include "VeskCompNaturalFrequencyFactorsEditor.h"
#include "VeskCompReactionEditor.h"
#include "VeskCompWindDataEditor.h"
#include "VeskCompMemberUDLoadSelect.h"
#include "VeskCompLoadHeadingsEditor.h"

namespace {

using namespace comp_window_test;

// What a 1280 x 1024 screen leaves a dialog inside its frame: the title
// bar and borders of a window manager, and a panel along one edge.
constexpr int kRoomWidth = 1280 - 16;
constexpr int kRoomHeight = 1024 - 40 - 32;

struct DialogRow {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
};

class CompDialogSizesTest : public CompWindowFixture {
 protected:
  // Each dialog made, at the size it opens at (never below what its layout
  // needs), inside the room.
  template <std::size_t N>
  static void ExpectEachFits(const DialogRow (&dialogs)[N]) {
    for (const DialogRow& d : dialogs) {
      SCOPED_TRACE(d.name);
      std::unique_ptr<QWidget> dialog = d.make();
      ASSERT_TRUE(dialog);
      const QSize opens = dialog->size().expandedTo(dialog->minimumSizeHint()).expandedTo(dialog->minimumSize());
      EXPECT_LE(opens.width(), kRoomWidth) << opens.width() << " x " << opens.height();
      EXPECT_LE(opens.height(), kRoomHeight) << opens.width() << " x " << opens.height();
    }
  }
  void SetUp() override {
    CompWindowFixture::SetUp();
    comp_example::AddExampleLibraries(*road->model(), QDir(work).filePath(QStringLiteral("Database")), Settings());
    comp_example::AddExampleBeams(*model, Settings());
    model->setCurrentMember(Mark(QStringLiteral("B2")));
    model->CalculateMember(nullptr, Mark(QStringLiteral("B2")), true, false, Settings(), nullptr);
  }
  template <class D>
  std::function<std::unique_ptr<QWidget>()> Plain() {
    return [this] {
      auto d = std::make_unique<D>();
      d->InitialiseData(road->job(), road->model(), Settings());
      return std::unique_ptr<QWidget>(std::move(d));
    };
  }
  template <class D>
  std::function<std::unique_ptr<QWidget>()> OnMark() {
    return [this] {
      auto d = std::make_unique<D>();
      d->setVeskCompMember(Mark(QStringLiteral("B2")));
      d->InitialiseData(road->job(), road->model(), Settings());
      return std::unique_ptr<QWidget>(std::move(d));
    };
  }
};

TEST_F(CompDialogSizesTest, EveryDialogFitsA1280By1024Screen) {
  const DialogRow dialogs[] = {
      {"member restraint editor", Plain<TFormVeskCompMemberRestraintEditor>()},
      {"member span material editor", Plain<TFormVeskCompMemberSpanMaterialEditor>()},
      {"member span geometry editor", Plain<TFormVeskCompMemberSpanGeometryEditor>()},
      {"member load editor", Plain<TFormVeskCompMemberLoadEditor>()},
      {"member supports editor", Plain<TFormVeskCompMemberSupportEditor>()},
      {"load combination editor", Plain<TFormVeskCompLoadCombinationEditor>()},
      {"load combination factors editor", Plain<TFormVeskCompLoadCombinationFactorsEditor>()},
      {"member grid editor", Plain<TFormVeskCompMemberGridEditor>()},
      {"new mark", Plain<TFormVeskCompCreateNewMember>()},
      {"copy mark", Plain<TFormVeskCompCopyCurrentMember>()},
      {"deleted marks", Plain<TFormVeskDeletedMarksEditor>()},
      {"paste member properties", Plain<TFormVeskCompPasteMemberPropertiesEditor>()},
      {"paste span properties", Plain<TFormVeskCompPasteMemberSpanPropertiesEditor>()},
      {"paste support properties", Plain<TFormVeskCompPasteMemberSupportPropertiesEditor>()},
      {"settings editor", Plain<TFormVeskCompSystemDataEditor>()},
      {"print options", Plain<TFormVeskSystemPrintDataEditor>()},
      {"colours", Plain<TFormVeskCompSetUserColors>()},
      {"fonts", Plain<TFormVeskCompSetUserFonts>()},
      {"action key", Plain<TFormVeskCompMemberActionKeyViewer>()},
      {"stress diagrams", OnMark<TFormVeskCompStressDiagramsViewer>()},
      {"results diagrams", OnMark<TFormVeskCompResultsDiagramsViewer>()},
      {"detailed results", OnMark<TFormVeskCompResultsViewer>()},
  };
  ExpectEachFits(dialogs);
}

// The dialogs of the member loads, combinations and factors and of the span
// material frame's buttons, each on the example's B2.
TEST_F(CompDialogSizesTest, EveryLoadAndSpanMaterialDialogFitsA1280By1024Screen) {
  const DialogRow dialogs[] = {
      {"cope and taper editor", Plain<TFormVeskCompCopeEditor>()},
      {"haunch editor", Plain<TFormVeskCompHaunchEditor>()},
      {"crossing data editor", Plain<TFormVeskCompCrossingDataEditor>()},
      {"curved beam editor", Plain<TFormVeskCompCurvedBeamDataEditor>()},
      {"treatments editor", Plain<TFormVeskCompMaterialDataTreatmentEditor>()},
      {"notch editor", Plain<TFormVeskCompMemberNotchEditor>()},
      {"span concrete data editor", Plain<TFormVeskCompMemberSpanConcreteDataEditor>()},
      {"steel design factors editor", Plain<TFormVeskCompSteelUserDefinedFactorsEditor>()},
      {"timber reinforcement editor", Plain<TFormVeskCompTimberReinforcementDataEditor>()},
      {"lamination editor", Plain<TFormVeskTimberLaminationEditor>()},
      {"holes editor", Plain<TFormVeskCompMemberHoleEditor>()},
      {"automatic selection", Plain<TFormVeskCompAutoSelectEditor>()},
      {"automatic multiple selection", Plain<TFormVeskCompAutoMultiSelectEditor>()},
      {"concrete reinforcement editor", Plain<TFormVeskCompReinforcementEditor>()},
      {"deflection profiles", Plain<TFormVeskCompDeflectionProfilesEditor>()},
      {"load calculator", Plain<TFormVeskCompLoadCalculator>()},
      {"combination templates", Plain<TFormVeskCompLoadCombinationFactorsTemplateEditor>()},
      {"multiple loads", Plain<TFormVeskCompMultipleLoadEditor>()},
      {"natural frequency", Plain<TFormVeskCompNaturalFrequencyFactorsEditor>()},
      {"reactions", Plain<TFormVeskCompReactionEditor>()},
      {"wind data", Plain<TFormVeskCompWindDataEditor>()},
      {"UD load lists", Plain<TFormVeskCompMemberUDLoadSelect>()},
      {"load headings library", Plain<TFormVeskCompLoadHeadingsEditor>()},
  };
  ExpectEachFits(dialogs);
}

}  // namespace
