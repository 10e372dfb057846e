// The floor data editor's fastener lists, chosen with the mouse (one click
// opens a list, one on an entry takes it): the library's groups in order
// with the floor's chosen, the chosen group's fasteners with the floor's
// chosen; another group refills the list (the stored fastener chosen only
// where the group has it, an empty group an empty list); Cancel puts the
// floor's choices back.
#include <gtest/gtest.h>

#include "BracingPlanEditFixture.h"
#include "EventWaits.h"
#include "MouseChoices.h"
#include "PlanJobFixture.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFastener.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingFloorDataEditor.h"
#include "VeskBracingModel.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace floor_fastener_lists_test {
namespace {

// As a user chooses: a click opens the list, one on the entry takes it.
void Choose(QComboBox* list, const QString& entry) { EXPECT_TRUE(ChooseByMouse(list, entry)) << entry.toStdString(); }

QStringList Entries(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

// Groups "Nails" (N1, N2), "Screws" (S1, N2) and "Empty"; floor "Ground"
// on Nails / N2.
struct FastenerPlan : bracing_test::PlanJob {
  FastenerPlan() {
    WidgetTestApp();
    VeskBracingCommonDataCollectionClass* library = plan->bracingLibrary();
    auto group = [&](const char* name, std::initializer_list<const char*> fasteners) {
      VeskBracingFastenerGroupClass* g = library->CreateAndAddFastenerGroup();
      g->setName(QLatin1String(name));
      for (const char* f : fasteners) g->CreateAndAddFastener()->setName(QLatin1String(f));
    };
    first = library->numberOfFastenerGroups();
    group("Nails", {"N1", "N2"});
    group("Screws", {"S1", "N2"});
    group("Empty", {});
    floor = plan->GetFloorData(1);
    floor->setFastenerGroupName(QStringLiteral("Nails"));
    floor->setFastenerName(QStringLiteral("N2"));
  }
  VeskSystemDataClass settings{nullptr};
  VeskBracingFloorDataClass* floor = nullptr;
  int first = 0;  // the library's groups before these
};

TEST(FloorFastenerListsTest, TheGroupChosenFillsItsFastenersAndCancelPutsTheChoicesBack) {
  FastenerPlan p;
  {
    TFormVeskBracingFloorDataEditor d;
    d.setBracingModel(p.plan);
    d.setFloorData(p.floor);
    d.setEditingType(cet_Edit);
    d.InitialiseData(&p.job, &p.job, &p.settings);
    d.show();
    ASSERT_TRUE(WaitExposed(&d));
    EXPECT_EQ(Entries(d.cbFastenerGroup).mid(p.first),
              (QStringList{QStringLiteral("Nails"), QStringLiteral("Screws"), QStringLiteral("Empty")}));
    EXPECT_EQ(d.cbFastenerGroup->currentText(), QStringLiteral("Nails"));
    EXPECT_EQ(Entries(d.cbFastener), (QStringList{QStringLiteral("N1"), QStringLiteral("N2")}));
    EXPECT_EQ(d.cbFastener->currentText(), QStringLiteral("N2"));

    Choose(d.cbFastenerGroup, QStringLiteral("Screws"));
    EXPECT_EQ(p.floor->fastenerGroupName(), QStringLiteral("Screws"));
    EXPECT_EQ(Entries(d.cbFastener), (QStringList{QStringLiteral("S1"), QStringLiteral("N2")}));
    EXPECT_EQ(d.cbFastener->currentText(), QStringLiteral("N2")) << "the group has the stored fastener";
    Choose(d.cbFastener, QStringLiteral("S1"));
    EXPECT_EQ(p.floor->fastenerName(), QStringLiteral("S1"));

    Choose(d.cbFastenerGroup, QStringLiteral("Empty"));
    EXPECT_EQ(d.cbFastener->count(), 0);
    EXPECT_EQ(d.cbFastener->currentIndex(), -1);
    Choose(d.cbFastenerGroup, QStringLiteral("Nails"));
    EXPECT_EQ(d.cbFastener->currentIndex(), -1) << "S1 is not a nail";
    d.btnCancel->click();
  }
  EXPECT_EQ(p.floor->fastenerGroupName(), QStringLiteral("Nails"));
  EXPECT_EQ(p.floor->fastenerName(), QStringLiteral("N2"));
}

}  // namespace
}  // namespace floor_fastener_lists_test
