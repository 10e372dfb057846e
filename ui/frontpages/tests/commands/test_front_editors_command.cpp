// The item snapshot of a page dialog: taken of the current page, put back
// on that page when the dialog is cancelled, whichever page is current by
// then, and never redone.
#include <gtest/gtest.h>

#include "VeskModel.h"
#include "VeskUndoRedo.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvEditorsCommand.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPageRectangle.h"
#include "ZuviVeduvRegistration.h"

namespace {

int Items(ZuviVeduvPageClass& page) { return page.pageData()->activeLayer()->numberOfChildren(); }
void AddRectangle(ZuviVeduvPageClass& page) {
  ZuviVeduvPageLayerClass* layer = page.pageData()->activeLayer();
  page.pageData()->AddSelectedItem(layer->AddChild(new ZuviVeduvPageRectangleClass(layer)));
}

TEST(FrontEditorsCommand, CancelGivesTheDialogsPageBackItsItemsAndRedoDoesNothing) {
  WidgetTestApp();
  RegisterFrontPagesClasses();
  VeskModelClass job(nullptr);
  auto owned = std::make_unique<ZuviVeduvModelClass>(&job);
  ZuviVeduvModelClass* front = owned.get();
  front->setCommonDataCollection(std::make_unique<ZuviVeduvCommonDataCollectionClass>(front));
  job.setModuleModel(jm_Front, std::move(owned));
  job.setCurrentModel(front);
  ZuviVeduvPageCollectionClass* pages = front->commonDataCollection();
  ZuviVeduvPageClass* cover = pages->CreateAndAddPage();
  cover->setName(QStringLiteral("Cover"));
  ZuviVeduvPageClass* other = pages->CreateAndAddPage();
  other->setName(QStringLiteral("Details"));
  pages->FixUp();
  pages->setCurrentPage(cover);
  const int before = Items(*cover);

  TController dialog;
  auto* command = dialog.DoCommand(std::make_unique<ZuviVeduvEditorsCommand>(&job, urest_FrontPageItem), 10);
  command->SetUndoValue(&job);
  AddRectangle(*cover);  // the edit, selected as the editor leaves it
  AddRectangle(*cover);
  pages->setCurrentPage(other);
  AddRectangle(*other);
  dialog.Undo(&job);
  EXPECT_EQ(Items(*cover), before);
  EXPECT_EQ(Items(*other), before + 1) << "the other page keeps its edit";
  EXPECT_EQ(cover->pageData()->numberOfSelectedItems(), 0);
  dialog.Redo(&job);
  EXPECT_EQ(Items(*cover), before);

  // Made with no current page, it has nothing to put back.
  pages->setCurrentPage(nullptr);
  TController none;
  none.DoCommand(std::make_unique<ZuviVeduvEditorsCommand>(&job, urest_FrontPageItem), 10)->SetUndoValue(&job);
  pages->setCurrentPage(other);
  none.Undo(&job);
  EXPECT_EQ(Items(*other), before + 1);
}

}  // namespace
