// The launcher table's host rows: a dialog plugged in once opens over the
// beam/column editor with the editor's own job, model and settings (its
// dimmer around it) and over any other window's host; a launcher for the
// editor alone takes the dialog out of the host row.
#include <gtest/gtest.h>

#include "CompWindowTestSupport.h"
#include "VeskCompDialogLaunchers.h"
#include "WidgetTestApp.h"

namespace {

using comp_window_test::CompWindowFixture;

class CompDialogLaunchersTest : public CompWindowFixture {
 protected:
  // The row is given back as it was whatever a case leaves in it.
  VeskCompDialogRegistration row{VeskCompDialogSet::MemberHoles, VeskCompDialogLauncher{}};
  static constexpr VeskCompDialogSet kRow = VeskCompDialogSet::MemberHoles;
};

TEST_F(CompDialogLaunchersTest, AHostLauncherOpensOverTheEditorWithItsOwnHostAndOverAnotherWindow) {
  std::vector<VeskCompDialogHost> seen;
  std::vector<bool> dimmed;
  RegisterCompHostDialog(kRow, [&](const VeskCompDialogHost& host, VeskCompMemberClass*) {
    seen.push_back(host);
    host.Dim(true);
    dimmed.push_back(Editor().hasDimmer());
    host.Dim(false);
    return true;
  });
  ASSERT_TRUE(HasCompDialog(kRow));
  ASSERT_TRUE(HasCompHostDialog(kRow));
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));

  EXPECT_TRUE(RunCompDialog(kRow, Editor(), b1));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].owner, &Editor());
  EXPECT_EQ(seen[0].job, road->job());
  EXPECT_EQ(seen[0].model, road->model());
  EXPECT_EQ(seen[0].settings, Settings());
  EXPECT_EQ(dimmed, std::vector<bool>{true}) << "the editor is dimmed behind the dialog";
  EXPECT_FALSE(Editor().hasDimmer());

  QWidget plan;
  VeskCompDialogHost over;
  over.owner = &plan;
  over.job = road->job();
  over.model = road->model();
  over.settings = Settings();
  EXPECT_TRUE(RunCompDialog(kRow, over, b1));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].owner, &plan);
  EXPECT_EQ(dimmed.back(), false) << "a host without a dimmer dims nothing";

  EXPECT_FALSE(RunCompDialog(kRow, VeskCompDialogHost{}, b1)) << "no window to open over";
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(CompDialogLaunchersTest, AnEditorLauncherTakesTheDialogOutOfTheHostRowAndAScopeGivesBothBack) {
  int hostOpened = 0, editorOpened = 0;
  RegisterCompHostDialog(kRow, [&](const VeskCompDialogHost&, VeskCompMemberClass*) { return ++hostOpened > 0; });
  {
    const VeskCompDialogRegistration editorOnly(kRow, [&](TFrameVeskCompInputEditor&, VeskCompMemberClass*) {
      return ++editorOpened > 0;
    });
    EXPECT_TRUE(HasCompDialog(kRow));
    EXPECT_FALSE(HasCompHostDialog(kRow)) << "the editor's launcher may need more than a host";
    VeskCompDialogHost over;
    QWidget plan;
    over.owner = &plan;
    EXPECT_FALSE(RunCompDialog(kRow, over, nullptr));
    EXPECT_TRUE(RunCompDialog(kRow, Editor(), nullptr));
    EXPECT_EQ(editorOpened, 1);
    EXPECT_EQ(hostOpened, 0);
  }
  ASSERT_TRUE(HasCompHostDialog(kRow)) << "the host row comes back with the scope's end";
  EXPECT_TRUE(RunCompDialog(kRow, Editor(), nullptr));
  EXPECT_EQ(hostOpened, 1);

  // A host launcher with an editor launcher of its own: each where it opens.
  RegisterCompHostDialog(
      kRow, [&](const VeskCompDialogHost&, VeskCompMemberClass*) { return ++hostOpened > 0; },
      [&](TFrameVeskCompInputEditor&, VeskCompMemberClass*) { return ++editorOpened > 0; });
  EXPECT_TRUE(RunCompDialog(kRow, Editor(), nullptr));
  EXPECT_EQ(editorOpened, 2);
  EXPECT_EQ(hostOpened, 1);
  // An empty one takes both out.
  RegisterCompHostDialog(kRow, {});
  EXPECT_FALSE(HasCompDialog(kRow));
  EXPECT_FALSE(HasCompHostDialog(kRow));
}

}  // namespace
