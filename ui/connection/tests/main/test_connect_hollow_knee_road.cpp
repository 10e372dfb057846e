// A knee on a hollow column and a second joint on a mark, made as a user
// makes them in the connection window over the default libraries a first
// start writes, saved and opened again by a second start of the program.
//
// The library's 150x6SHS (b 150) under the default M20 8.8/S bolts with
// the side edge distance 1.5 df = 30 mm (AS 4100 Table 9.6.2): the bolts of
// a flange joint pass outside the closed section, so the gauge clears its
// face by that distance, 150 + 30 = 180 mm (a standard gauge), and every
// plate they go through is 180 + 2 x 30 = 240 mm wide.
#include "ConnectCheckContext.h"
#include "ConnectWindowTestSupport.h"
#include "NewProcessTestSupport.h"
#include "WidgetTestApp.h"
#include "EventWaits.h"

#include <QWindow>
#include <functional>

namespace {

class ConnectHollowKneeRoad : public connect_window_test::ConnectWindowFixture {
 protected:
  QString Messages() const { return VeskHeadlessMessages().dialogs().join(QStringLiteral(" | ")); }
  ZoziRuvururMemberClass* Mark(const char* mark) const {
    return connect ? dynamic_cast<ZoziRuvururMemberClass*>(connect->GetMemberByMarkName(QLatin1String(mark))) : nullptr;
  }
  // What a checker reads of the marks on the job's files.
  QStringList Readings() {
    QStringList out;
    if (ZoziRuvururMemberClass* k1 = Mark("K1")) {
      const ZoziRuvururJointClass* j = k1->GetConnectJoint(1);
      out << QStringLiteral("K1 gauge %1 %2 plate %3")
                 .arg(j->boltTopData()->gauge())
                 .arg(j->boltBottomData()->gauge())
                 .arg(j->rafterEndPlateData()->width());
      VeskHeadlessMessages().clear();
      QStringList lines;
      ValidateConnectEntries(nullptr, k1, Settings(), true, false, &lines);
      out << (QStringLiteral("K1 says ") + Messages()).simplified();
    }
    if (ZoziRuvururMemberClass* c2 = Mark("C2")) {
      out << QStringLiteral("C2 joints %1 ends %2 %3")
                 .arg(c2->numberOfConnectJoints())
                 .arg(int(c2->GetConnectJoint(1)->positionType()))
                 .arg(int(c2->GetConnectJoint(2)->positionType()));
      VeskHeadlessMessages().clear();
      const bool valid = c2->Validate(nullptr, nullptr, true, QString());
      out << (QStringLiteral("C2 valid %1 says ").arg(int(valid)) + Messages()).simplified();
    }
    return out;
  }
};

// A new mark on the 150x6SHS, its joint turned to a flange joint in the
// grid: the joint starts with the gauge and the plate the closed section
// takes. A gauge typed too small (90) and a plate too narrow (200) are
// named together in one message with the fact behind them, and Auto fix
// sets both; the second start reads what was saved and validates it.
TEST_F(ConnectHollowKneeRoad, AKneeOnAHollowColumnNamesItsGaugeAndPlateTogetherAndAutoFixSetsThem) {
  ZoziRuvururMemberClass* k1 = NewMarkWithAJoint(QStringLiteral("K1"));
  TFrameZoziRuvururInputEditor& e = Editor();
  // The column is the mark's, shared by every joint of it.
  k1->columnSteelData()->setMaterialMSGName(LibrarySection("Square Hollow Sections", "150x6SHS"));
  e.ShowCurrentMember(0);
  ASSERT_EQ(k1->columnSteelDataToApply()->materialSize()->name(), QStringLiteral("150x6SHS"));
  VeskHeadlessMessages().clear();
  e.ChangeJointType(0, jt_Flange);
  ZoziRuvururJointClass* j = k1->GetConnectJoint(1);
  ASSERT_EQ(j->jointType(), jt_Flange);
  ASSERT_EQ(ConnectJointCheck::Diameter(j->boltTopData()), 20);
  EXPECT_EQ(j->boltTopData()->gauge(), 180);
  EXPECT_EQ(j->boltBottomData()->gauge(), 180);
  EXPECT_GE(j->rafterEndPlateData()->width(), 240);
  for (const char* said : {"bolt gauge should be", "end plate width should be", "has no correction"})
    EXPECT_FALSE(Messages().contains(QLatin1String(said))) << Messages().toStdString();

  // Typed too small: one message names the gauge and the plate.
  j->boltTopData()->setGauge(90);
  j->rafterEndPlateData()->setWidth(200);
  VeskHeadlessMessages().clear();
  QStringList lines;
  EXPECT_FALSE(ValidateConnectEntries(nullptr, k1, Settings(), true, false, &lines));
  EXPECT_EQ(VeskHeadlessMessages().dialogs().size(), 1) << Messages().toStdString();
  EXPECT_EQ(Messages().simplified(),
            QStringLiteral("K1 - Connection joint 1 - The Top bolts pass outside Primary, a closed section: the gauge "
                           "must clear its width 150 mm by the edge distance 30 mm, and each plate the bolts pass "
                           "through is the gauge plus that distance on both sides wide. The Top bolt gauge should be "
                           "more than or equal to 180 mm, Secondary end plate width more than or equal to 240 mm."))
      << Messages().toStdString();
  // Auto fix sets both, and the joint then passes these checks.
  e.CalculateMember();
  ASSERT_TRUE(e.btnAutoFixUp->isEnabled());
  VeskHeadlessMessages().clear();
  e.btnAutoFixUp->click();
  const QString fixed = Messages();
  EXPECT_TRUE(fixed.contains(QStringLiteral(
      "The Top bolt gauge has been changed to 180 mm. The Secondary end plate width has been changed to 240 mm.")))
      << fixed.toStdString();
  EXPECT_EQ(j->boltTopData()->gauge(), 180);
  EXPECT_EQ(j->rafterEndPlateData()->width(), 240);
  SaveReviewShot(&Window(), "connect_hollow_knee_fixed");

  const connect_window_test::ConnectReadBack read = ReadBackInANewProcess(
      QStringLiteral("ConnectHollowKneeRoad.DISABLED_TheMarksOpenedInANewProcess"), QStringLiteral("knee.txt"));
  EXPECT_EQ(read.line(QStringLiteral("K1 gauge")), QStringLiteral("K1 gauge 180 180 plate 240"));
  const QString says = read.line(QStringLiteral("K1 says"));
  EXPECT_FALSE(says.isEmpty());
  EXPECT_FALSE(says.contains(QStringLiteral("pass outside"))) << says.toStdString();
  EXPECT_FALSE(says.contains(QStringLiteral("bolt gauge"))) << says.toStdString();
}

// A second joint added with the defaults (Simple, at the cap) goes to the
// base when the cap is taken: the designed first joint stays designed and
// nothing says "two cap joints". Two at one end are refused naming both.
TEST_F(ConnectHollowKneeRoad, ADefaultSecondJointTakesTheFreeEndAndUndesignsNothing) {
  ZoziRuvururMemberClass* c2 = NewMarkWithAJoint(QStringLiteral("C2"));
  TFrameZoziRuvururInputEditor& e = Editor();
  ASSERT_EQ(c2->numberOfConnectJoints(), 1);
  ASSERT_EQ(c2->GetConnectJoint(1)->jointType(), jt_Simple);
  ASSERT_EQ(c2->GetConnectJoint(1)->positionType(), pt_Top);
  const bool designed = c2->calculated();
  VeskHeadlessMessages().clear();
  e.btnAddJoint->click();
  QCoreApplication::processEvents();
  ASSERT_EQ(c2->numberOfConnectJoints(), 2);
  EXPECT_EQ(c2->GetConnectJoint(2)->jointType(), jt_Simple);
  EXPECT_EQ(c2->GetConnectJoint(2)->positionType(), pt_Bottom);
  EXPECT_FALSE(Messages().contains(QStringLiteral("two cap joints"))) << Messages().toStdString();
  EXPECT_EQ(c2->calculated(), designed) << Messages().toStdString();
  SaveReviewShot(&Window(), "connect_second_default_joint");

  // Both at the cap, as a user may set them: refused, naming both.
  c2->GetConnectJoint(2)->setPositionType(pt_Top);
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(c2->Validate(nullptr, nullptr, true, QString()));
  EXPECT_EQ(Messages(), QStringLiteral("You cannot design member with two cap joints at the same time. \"Connection "
                                       "joint 1\" and \"Connection joint 2\" are both at the Cap: set one to the "
                                       "other end."));
  c2->GetConnectJoint(2)->setPositionType(pt_Bottom);

  const connect_window_test::ConnectReadBack read = ReadBackInANewProcess(
      QStringLiteral("ConnectHollowKneeRoad.DISABLED_TheMarksOpenedInANewProcess"), QStringLiteral("knee.txt"));
  EXPECT_EQ(read.line(QStringLiteral("C2 joints")),
            QStringLiteral("C2 joints 2 ends %1 %2").arg(int(pt_Top)).arg(int(pt_Bottom)));
  EXPECT_EQ(read.line(QStringLiteral("C2 valid")), QStringLiteral("C2 valid 1 says"));
}

// Each message with whether the window stood on the screen when it came.
class ExposedAtMessage : public VeskMessageService {
 public:
  explicit ExposedAtMessage(std::function<bool()> exposed)
      : p_Exposed(std::move(exposed)), p_Previous(InstallVeskMessageService(this)) {}
  ~ExposedAtMessage() override { InstallVeskMessageService(p_Previous); }
  void showError(const QString& text) override { Tell(text); }
  void showInformation(const QString& text) override { Tell(text); }
  bool askYesNo(const QString& text, bool defaultYes) override {
    Tell(text);
    return defaultYes;
  }
  QStringList told;

 private:
  void Tell(const QString& text) {
    told << QStringLiteral("exposed %1: %2").arg(int(p_Exposed())).arg(text.simplified());
  }
  std::function<bool()> p_Exposed;
  VeskMessageService* p_Previous;
};

// A job saved with a knee whose gauge is too small: the next start opens
// the connection window on it and tells the joint's problem only once the
// window stands on the screen, never in a box alone before it.
TEST_F(ConnectHollowKneeRoad, TheNextStartTellsAJointsProblemOnlyOnceItsWindowIsShown) {
  ZoziRuvururMemberClass* k3 = NewMarkWithAJoint(QStringLiteral("K3"));
  k3->columnSteelData()->setMaterialMSGName(LibrarySection("Square Hollow Sections", "150x6SHS"));
  TFrameZoziRuvururInputEditor& e = Editor();
  e.ShowCurrentMember(0);
  e.ChangeJointType(0, jt_Flange);
  k3->GetConnectJoint(1)->boltTopData()->setGauge(90);
  e.ShowCurrentMember(0);
  ASSERT_FALSE(k3->calculated());
  const connect_window_test::ConnectReadBack read = ReadBackInANewProcess(
      QStringLiteral("ConnectHollowKneeRoad.DISABLED_TheWindowOpenedInANewProcess"), QStringLiteral("start.txt"));
  ASSERT_FALSE(read.lines.isEmpty());
  EXPECT_TRUE(read.lines.value(0).startsWith(QStringLiteral("exposed 1: K3 - Connection joint 1 - The Top bolts pass")))
      << read.lines.join(u'\n').toStdString();
  for (const QString& line : read.lines) EXPECT_TRUE(line.startsWith(QStringLiteral("exposed 1"))) << line.toStdString();
}

TEST_F(ConnectHollowKneeRoad, DISABLED_TheWindowOpenedInANewProcess) {
  const QString folder = new_process_test::ChildFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "run by TheNextStartTellsAJointsProblemOnlyOnceItsWindowIsShown";
  ASSERT_TRUE(OpenTheSavedJob(folder)) << Messages().toStdString();
  Settings()->systemData.ShowValidationError = true;
  ExposedAtMessage watch([this] {
    QWindow* shown = window ? window->windowHandle() : nullptr;
    return shown && shown->isExposed();
  });
  Window();
  ASSERT_TRUE(WaitUntil([&] { return !watch.told.isEmpty(); }));
  ASSERT_TRUE(new_process_test::WriteLines(folder + QStringLiteral("/start.txt"), watch.told));
}

// The second start of the program: only run by the cases above.
TEST_F(ConnectHollowKneeRoad, DISABLED_TheMarksOpenedInANewProcess) {
  const QString folder = new_process_test::ChildFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "run by the cases above";
  ASSERT_TRUE(OpenTheSavedJob(folder)) << Messages().toStdString();
  ASSERT_TRUE(new_process_test::WriteLines(folder + QStringLiteral("/knee.txt"), Readings()));
}

}  // namespace
