// The wall data editor's "Studs" page as a user drives it on a plan of the
// job road: one empty row for a face without members, the current face's
// members with their type texts, a switch of face listing the new face's
// only, a description typed in place, and the edits put back by Cancel or
// taken back by one Undo after OK.
#include <gtest/gtest.h>

#include <QTest>

#include "VeskBracingDialogLaunchers.h"
#include "VeskBracingWallDataEditor.h"
#include "VeskBracingWallEditors.h"
#include "VeskBracingWallOpening.h"
#include "VeskBracingWallOpeningStudRulesEditor.h"
#include "VeskBracingWallStudRules.h"
#include "VeskBracingWallStudsGrid.h"
#include "VeskBracingWallVoidGrid.h"
#include "VeskCellGrid.h"
#include "VeskDraftSpan.h"
#include "VeskMessages.h"
#include "VeskWallStudsRules.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

namespace wall_studs_page_test {

using wall_editor_test::TypeInCell;

template <class Base>
class FramedWalls : public wall_editor_test::WallsOf<Base> {
 protected:
  void SetUp() override {
    wall_editor_test::WallsOf<Base>::SetUp();
    WidgetTestApp();
    VeskHeadlessMessages().clear();
  }
  // Wall 1, skinned both sides, its front-out face framed by its rules; the
  // wall shows that face.
  void Frame() {
    VeskBracingWallDataClass* w = this->walls[0];
    w->setWallDefinition(this->Definition(10, 10));
    w->setWallPlaneType(wpt_FrontOut);
    VeskBracingWallStudRulesClass* rules = w->FindStudRules(wpt_FrontOut);
    rules->setApply(true);
    rules->setApplyGeneral(true);
    w->RecalculateAllStuds();
  }
  std::unique_ptr<TFormVeskBracingWallDataEditor> Open() {
    auto d = std::make_unique<TFormVeskBracingWallDataEditor>();
    d->InitialiseData(this->road->job(), this->road->model(), this->Settings());
    d->show();
    d->pcGrids->setCurrentWidget(d->FrameStuds);
    QCoreApplication::processEvents();
    return d;
  }
};

using WallStudsPageTest = FramedWalls<bracing_window_test::PlanWindowFixture>;

TEST_F(WallStudsPageTest, AFaceWithoutMembersShowsOneEmptyRowAndAFramedFaceItsMembers) {
  {
    auto d = Open();
    TFrameVeskBracingWallStudsGrid* f = d->FrameStuds;
    EXPECT_EQ(d->pcGrids->tabText(2), QStringLiteral("Studs"));
    EXPECT_EQ(f->grid->columnCount(), 9);
    EXPECT_EQ(f->grid->rowCount(), 1);
    EXPECT_EQ(f->grid->DataRowCount(), 0);
    EXPECT_TRUE(f->grid->IsPlaceholderRow(0));
    EXPECT_EQ(f->GetStudSpanAtRow(0), nullptr);
    EXPECT_FALSE(f->btnRefresh->isEnabled()) << "no rules apply";
    d->reject();
  }
  Frame();
  const QString before = this->Xml();
  auto d = Open();
  TFrameVeskBracingWallStudsGrid* f = d->FrameStuds;
  const QList<VeskDraftWallSpanClass*> front = wall_studs_rules::StudSpans(*plan, *walls[0]);
  ASSERT_FALSE(front.isEmpty());
  EXPECT_EQ(f->grid->DataRowCount(), front.size());
  EXPECT_EQ(f->grid->item(0, 0)->text(), QStringLiteral("1"));
  EXPECT_EQ(f->grid->item(0, 2)->text(), wall_studs_rules::StudTypeText(front[0]->wallStudType()));
  EXPECT_EQ(f->GetStudSpanAtRow(0), front[0]);
  EXPECT_TRUE(f->btnRefresh->isEnabled());
  SaveReviewShot(d.get(), "bracing_wall_studs_page");

  // The description is typed in place; the other columns are not.
  TypeInCell(f->grid, 1, 1, QStringLiteral("king stud"));
  EXPECT_EQ(front[1]->description(), QStringLiteral("king stud"));
  EXPECT_TRUE(front[1]->selected()) << "the row's span alone is selected";
  EXPECT_FALSE(front[0]->selected());

  // Another face lists its own members only: none on the back.
  for (int i = 0; i < d->cbWallPlane->count(); ++i)
    if (d->cbWallPlane->itemData(i).toInt() != int(wpt_FrontOut)) {
      // As the user picks it: entered, chosen, left.
      QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
      QCoreApplication::sendEvent(d->cbWallPlane, &in);
      d->cbWallPlane->setCurrentIndex(i);
      emit d->cbWallPlane->activated(i);
      QCoreApplication::sendEvent(d->cbWallPlane, &out);
      break;
    }
  ASSERT_GT(d->cbWallPlane->count(), 1);
  ASSERT_NE(walls[0]->wallPlaneType(), wpt_FrontOut);
  EXPECT_EQ(f->grid->DataRowCount(), 0);
  EXPECT_TRUE(f->grid->IsPlaceholderRow(0));
  d->btnCancel->click();
  EXPECT_EQ(this->Xml(), before) << wall_editor_test::FirstDifference(before, this->Xml());
}

using WallStudsPageWindowTest = FramedWalls<bracing_window_test::BracingWindowTest>;

TEST_F(WallStudsPageWindowTest, OkAfterStudEditsIsOneCommandThatOneUndoTakesBack) {
  RegisterVeskBracingWallEditors();
  Frame();
  TFrameVeskBracingInputEditor& e = Editor();
  const QString before = this->Xml();
  wall_editor_test::WhenDialogShown<TFormVeskBracingWallDataEditor>([&](TFormVeskBracingWallDataEditor& d) {
    d.pcGrids->setCurrentWidget(d.FrameStuds);
    TypeInCell(d.FrameStuds->grid, 0, 1, QStringLiteral("start stud"));
    d.FrameStuds->btnJunction->click();
    d.btnOK->click();
  });
  ASSERT_TRUE(e.RunDialog(VeskBracingDialogSet::WallProperties));
  EXPECT_EQ(wall_studs_rules::StudSpans(*plan, *walls[0]).first()->description(), QStringLiteral("start stud"));
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(this->Xml(), before) << wall_editor_test::FirstDifference(before, this->Xml());
}

}  // namespace wall_studs_page_test

// "Add studs" on the openings page opens the stud rules of the current
// row's opening; without an opening it is not offered.
namespace wall_opening_studs_test {

using WallOpeningStudsTest = wall_studs_page_test::FramedWalls<bracing_window_test::PlanWindowFixture>;

TEST_F(WallOpeningStudsTest, AddStudsOpensTheCurrentOpeningsStudRules) {
  {
    auto d = Open();
    ASSERT_TRUE(d->FrameOpenings->btnAddStuds);
    EXPECT_FALSE(d->FrameOpenings->btnAddStuds->isEnabled()) << "no opening";
    EXPECT_EQ(d->FrameBracings->btnAddStuds, nullptr) << "the panels page has none";
    d->reject();
  }
  Frame();
  VeskBracingWallOpeningClass* window = walls[0]->CreateAndAddWallOpening();
  window->setPositionX(1000);
  window->setLength(900);
  window->setPositionY(900);
  window->setHeight(1200);
  window->FixUp();
  walls[0]->RecalculateAllStuds();
  const QString before = this->Xml();
  auto d = Open();
  d->pcGrids->setCurrentWidget(d->FrameOpenings);
  d->FrameOpenings->grid->SelectCell(0, 1);
  QCoreApplication::processEvents();
  ASSERT_TRUE(d->FrameOpenings->btnAddStuds->isEnabled());
  bool shown = false;
  wall_editor_test::WhenDialogShown<TFormVeskBracingWallOpeningStudRulesEditor>(
      [&](TFormVeskBracingWallOpeningStudRulesEditor& rules) {
        shown = true;
        rules.btnCancel->click();
      });
  d->FrameOpenings->btnAddStuds->click();
  EXPECT_TRUE(shown);
  d->btnCancel->click();
  EXPECT_EQ(this->Xml(), before) << wall_editor_test::FirstDifference(before, this->Xml());
}

}  // namespace wall_opening_studs_test
