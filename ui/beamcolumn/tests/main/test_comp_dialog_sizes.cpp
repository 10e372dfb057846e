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

namespace {

using namespace comp_window_test;

// What a 1280 x 1024 screen leaves a dialog inside its frame: the title
// bar and borders of a window manager, and a panel along one edge.
constexpr int kRoomWidth = 1280 - 16;
constexpr int kRoomHeight = 1024 - 40 - 32;

class CompDialogSizesTest : public CompWindowFixture {
 protected:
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
  const struct {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
  } dialogs[] = {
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
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.name);
    std::unique_ptr<QWidget> dialog = d.make();
    ASSERT_TRUE(dialog);
    // The size it opens at, never below what its layout needs.
    const QSize opens = dialog->size().expandedTo(dialog->minimumSizeHint()).expandedTo(dialog->minimumSize());
    EXPECT_LE(opens.width(), kRoomWidth) << opens.width() << " x " << opens.height();
    EXPECT_LE(opens.height(), kRoomHeight) << opens.width() << " x " << opens.height();
  }
}

}  // namespace
