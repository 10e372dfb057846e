// The restraint editor's rules without a window: the layouts a list number
// edits and their refusals, the points of a list, and the dialog's
// snapshot, undo steps and check on OK.
#include "CompMemberRestraintSession.h"
#include "CompRestraintPointsRules.h"
#include "CompSpanRestraintLayout.h"
#include "RestraintEditorTestSupport.h"

namespace {

using namespace restraint_editor_test;

// Joins the parts the dialog normally connects: the layouts and the point list edit the beam
// directly, and each calls session.BeforeEdit() through its hook before it writes, which is what
// makes an edit undoable and lets Cancel restore the member.
class RestraintRulesTest : public RestraintEditorFixture {
 protected:
  void SetUp() override {
    RestraintEditorFixture::SetUp();
    // Must follow the base set-up: the session receives only the model and works on its current
    // member, which is set to the beam there.
    session.Open(road->model(), Settings());
    for (CompSpanRestraintLayout* l : {&top, &bottom, &columnX}) {
      l->member = beam;
      l->settings = Settings();
      l->beforeEdit = [this] { session.BeforeEdit(); };
    }
    points.member = beam;
    points.beforeEdit = [this] { session.BeforeEdit(); };
  }
  CompMemberRestraintSession session;
  // The number in braces names the layout an object edits. For the point list, number 1 carries
  // both flanges, as a point there has a top type and a bottom type.
  CompSpanRestraintLayout top{1}, bottom{5}, columnX{3};
  CompRestraintPointsRules points{1};
};

// Constant centres of 1200 on 4200 from the left support: 0, 1200, 2400,
// 3600 and the end 4200 (the last step of 600 is more than the 50 mm
// batten, so 3600 stays).
TEST_F(RestraintRulesTest, ConstantCentresPlaceTheTopPointsFromTheLeftSupport) {
  EXPECT_EQ(Points(1, 1), (QList<double>{0, 4200}));  // "SPN": the two ends
  QString message;
  ASSERT_TRUE(top.SetSpacing(QStringLiteral("1200"), message)) << message.toStdString();
  EXPECT_EQ(TopX()->spacing(), QStringLiteral("1200"));
  EXPECT_EQ(Points(1, 1), (QList<double>{0, 1200, 2400, 3600, 4200}));
  EXPECT_TRUE(session.canUndo());
  // A formula is laid by the member: SPN/3 = 1400.
  ASSERT_TRUE(top.SetSpacing(QStringLiteral("SPN/3"), message));
  EXPECT_EQ(Points(1, 1), (QList<double>{0, 1400, 2800, 4200}));
  // One step back leads from SPN/3 to the 1200 laid before it, not to the SPN the beam began with,
  // and the points are laid out to match.
  session.Undo();
  EXPECT_EQ(TopX()->spacing(), QStringLiteral("1200"));
  EXPECT_EQ(Points(1, 1), (QList<double>{0, 1200, 2400, 3600, 4200}));
}

TEST_F(RestraintRulesTest, ATypedSpacingOutsideTheMemberIsRefusedAndChangesNothing) {
  const QString xml = Xml();
  // 4201 is one past the member's length, and the empty text is refused like a bad number. NaN and
  // the infinity need a check of their own kind, since NaN fails every comparison.
  for (const char* text : {"0", "-600", "nan", "inf", "1e308", "4201", ""}) {
    SCOPED_TRACE(text);
    QString message;
    EXPECT_FALSE(top.SetSpacing(QLatin1String(text), message));
    EXPECT_EQ(message, QStringLiteral("The value for Spacing must be between 100 and 4200."));
    EXPECT_EQ(TopX()->spacing(), QStringLiteral("SPN"));
  }
  // The hook may run only once a value has been accepted; if it ran before the check, each refusal
  // would leave an undo step that changes nothing.
  EXPECT_FALSE(session.canUndo());
  EXPECT_EQ(Xml(), xml);
}

// With a 600 minimum: SPN/4 of a 2000 span is 500, below it; FULL is 0 and
// a span no longer than the minimum is not tested.
TEST_F(RestraintRulesTest, AFormulaBelowTheMinimumSpacingIsRefusedOnTheSpansItFails) {
  comp().MinimumRestraintSpacing = 600;
  beam->setBM_lengthXAxis(QStringLiteral("2000 500"));
  beam->setApplyRestraintToAllSpans(false);
  // On the 2000 span SPN/4 gives 500, under the minimum of 600, while SPN/2 gives 1000 and passes.
  // The second span of 500 is shorter than the minimum and does not cause a refusal.
  const struct {
    const char* text;
    bool accepted;
  } rows[] = {{"SPN/4", false}, {"FULL", true}, {"NONE", true}, {"SPN/2", true}};
  for (const auto& row : rows) {
    QString message;
    EXPECT_EQ(top.SetSpacing(QLatin1String(row.text), message), row.accepted) << row.text;
    if (!row.accepted) EXPECT_EQ(message, QStringLiteral("Spacing must be greater then or equal to 600"));
  }
  // Stored as an older job may hold it: over every span the failing span
  // is named and the boxes stay clear.
  TopX()->setSpacing(QStringLiteral("SPN/4"));
  EXPECT_EQ(session.SetApplyToAllSpans(true),
            QStringList{"Bending X - Top restraint - Span 1 - Spacing must be greater then or equal to 600"});
  EXPECT_FALSE(beam->applyRestraintToAllSpans());
  QString message;
  // The same span fails for the single layout, but the message starts at the span, as the caller
  // already knows which layout it is editing.
  EXPECT_FALSE(top.SetApplyToWhole(true, message));
  EXPECT_EQ(message, QStringLiteral("Span 1 - Spacing must be greater then or equal to 600"));
  EXPECT_FALSE(top.applyToWhole());
}

TEST_F(RestraintRulesTest, TheDefinedSpacingsKeepTheirRangesAndAnInternalSpacingStepsTheSpan) {
  // The offsets and the internal spacing belong to this mode, so it is chosen before the values
  // are set.
  top.SetDiscreteLocations(true);
  top.SetLocationType(mrlt_DefinedSpacing);
  const struct {
    CompSpanRestraintLayout::SpacingField field;
    double value;
    const char* message;
  } refused[] = {
      {CompSpanRestraintLayout::Internal, 200001, "The value for Internal spacing must be between 100 and 200000."},
      {CompSpanRestraintLayout::Internal, 99, "The value for Internal spacing must be between 100 and 200000."},
      {CompSpanRestraintLayout::Internal, std::nan(""), "The value for Internal spacing must be between 100 and 200000."},
      {CompSpanRestraintLayout::LeftOffset, 1e308, "The value for Left offset must be between -4200 and 4200."},
  };
  for (const auto& row : refused) {
    QString message;
    EXPECT_FALSE(top.SetSpacingValue(row.field, row.value, message));
    EXPECT_EQ(message, QLatin1String(row.message));
  }
  QString message;
  // A negative offset is allowed within the member's length, and 200000 is itself still a valid
  // internal spacing.
  EXPECT_TRUE(top.SetSpacingValue(CompSpanRestraintLayout::LeftOffset, -50, message));
  EXPECT_TRUE(top.SetSpacingValue(CompSpanRestraintLayout::Internal, 200000, message));
  // Internal 1000 over 0 .. 4200: five equal steps of 840.
  ASSERT_TRUE(top.SetSpacingValue(CompSpanRestraintLayout::LeftOffset, 0, message));
  // The internal spacing is an upper limit and not the step itself: 4200 / 1000 is 4.2, rounded up
  // to 5 steps, and 4200 / 5 gives 840.
  ASSERT_TRUE(top.SetSpacingValue(CompSpanRestraintLayout::Internal, 1000, message));
  EXPECT_EQ(Points(1, 1), (QList<double>{0, 840, 1680, 2520, 3360, 4200}));
}

TEST_F(RestraintRulesTest, PurlinBridgingClearsTheWholeLengthFlagAndLysaghtHoldsTwoRows) {
  QString message;
  // Set first, so that the check below sees the flag being cleared and not merely never set.
  ASSERT_TRUE(top.SetApplyToWhole(true, message));
  top.SetDiscreteLocations(true);
  top.SetNumberOfBridging(3);
  top.SetLocationType(mrlt_PurlinBridging);
  EXPECT_FALSE(top.applyToWhole());
  EXPECT_EQ(TopX()->purlinBridging()->numberOfBridging(), 3);
  // These bridging details allow at most two rows, so the 3 stored before is cut to 2 and the
  // points are laid out again.
  top.SetBridgingDetailsTo(QStringLiteral("LYSAGHT"));
  EXPECT_EQ(top.bridgingMaximum(), 2);
  EXPECT_EQ(TopX()->purlinBridging()->numberOfBridging(), 2);
  // A single span with two rows: 0, 0.35 L, 0.65 L, L of 4200.
  EXPECT_EQ(Points(1, 1), (QList<double>{0, 1470, 2730, 4200}));
}

TEST_F(RestraintRulesTest, G13TextsAndEquationsAreCheckedBeforeTheyAreStored) {
  // Two checks answer in turn: text that is no finite number is not valid at all, while a number
  // must lie in the range. 0 is refused, so the lower end does not count as inside.
  const struct {
    const char* text;
    const char* message;
  } factors[] = {{"abc", "Value entered is not valid."}, {"nan", "Value entered is not valid."},
                 {"0", "Value entered must be between 0 and 5."}, {"5.5", "Value entered must be between 0 and 5."}};
  for (const auto& row : factors) {
    QString message;
    EXPECT_FALSE(columnX.SetG13Text(QLatin1String(row.text), message));
    EXPECT_EQ(message, QLatin1String(row.message));
  }
  QString message;
  EXPECT_TRUE(columnX.SetG13Text(QStringLiteral("0.85"), message));
  EXPECT_DOUBLE_EQ(columnX.columnLayout()->G13(), 0.85);
  // The string takes either one value or all five; three parts are refused for their number before
  // any of them matters.
  EXPECT_FALSE(columnX.SetG13Equations(QStringLiteral("0.7,2,0.85"), message));
  EXPECT_TRUE(message.startsWith(QStringLiteral("The equation string for G13 must be \"aa,bb,cc,dd,ee\"")));
  EXPECT_TRUE(columnX.SetG13Equations(QStringLiteral("0.7"), message));
  EXPECT_TRUE(columnX.SetG13Equations(QStringLiteral("0.7,2,0.85,3,1"), message));
  // Five parts, so the count is right, but the third cannot be solved; the message names that part
  // and not the whole string.
  EXPECT_FALSE(columnX.SetG13Equations(QStringLiteral("0.7,2,zz,3,1"), message));
  EXPECT_EQ(message, QStringLiteral("zz is not valid equation and can not be solved."));
}

TEST_F(RestraintRulesTest, ATypedDistanceIsAFiniteNumberOnTheMemberAndNotOnAnotherPoint) {
  VeskCompMemberRestraintClass* first = points.point(1);
  ASSERT_TRUE(first);
  // The point edited is the start at 0, so 4200 meets the other end point. Text and NaN fail as
  // numbers, while -1, 4201 and 1e308 are numbers that fall outside the span.
  const struct {
    const char* text;
    const char* message;
  } refused[] = {{"abc", "The value for Distance must be between 0 and 4200."},
                 {"nan", "The value for Distance must be between 0 and 4200."},
                 {"1e308", "Member restraint can not be placed outside span."},
                 {"4201", "Member restraint can not be placed outside span."},
                 {"-1", "Member restraint can not be placed outside span."},
                 {"4200", "Member restraint already exists on this position."}};
  for (const auto& row : refused) {
    QString message;
    EXPECT_FALSE(points.CommitDistance(first, QLatin1String(row.text), message)) << row.text;
    EXPECT_EQ(message, QLatin1String(row.message));
    EXPECT_EQ(first->distance(), 0) << "the last valid value stays";
  }
  EXPECT_FALSE(session.canUndo());
  QString message;
  // The suite's one reading of a number: a decimal comma, a point and an
  // exponent all read (the distance is whole millimetres).
  for (const auto& [typed, read] : {std::pair{"2500,0", 2500.0}, std::pair{"1500.0", 1500.0}, std::pair{"1e3", 1000.0}}) {
    ASSERT_TRUE(points.CommitDistance(first, QLatin1String(typed), message)) << typed << " " << message.toStdString();
    EXPECT_DOUBLE_EQ(points.point(1)->distance(), read) << typed;
    // An accepted distance may rearrange the list, so the point is fetched again before the next
    // one is typed. It stays the first, as each distance is below 4200.
    first = points.point(1);
  }
  ASSERT_TRUE(points.CommitDistance(first, QStringLiteral("300"), message));
  // The start point is not tied to the support: moved to 300, it leaves no point at 0.
  EXPECT_EQ(Points(1), (QList<double>{300, 4200}));
  EXPECT_EQ(CompRestraintPointsRules::distanceText(*points.point(1)), QStringLiteral("300"));
}

TEST_F(RestraintRulesTest, AddedInsertedAndDeletedPointsAreEachOneUndoStep) {
  // A new point joins at the end of the list with distance 0, and no other can be added until it
  // has been given a valid distance.
  VeskCompMemberRestraintClass* added = points.Add();
  ASSERT_TRUE(added);
  EXPECT_FALSE(points.validEntry) << "Add waits for a distance";
  EXPECT_FALSE(points.canAdd());
  QString message;
  // The typed distance also puts the point in its place: from last in the list to between 0 and
  // 4200.
  ASSERT_TRUE(points.CommitDistance(added, QStringLiteral("2000"), message));
  EXPECT_TRUE(points.validEntry);
  EXPECT_EQ(Points(1, 1), (QList<double>{0, 2000, 4200}));
  // Midway before 2000: 1000; before 0 there is no room.
  ASSERT_TRUE(points.Insert(points.point(2), message));
  EXPECT_EQ(Points(1), (QList<double>{0, 1000, 2000, 4200}));
  EXPECT_FALSE(points.Insert(points.point(1), message));
  EXPECT_EQ(message, QStringLiteral("There is no enough space to insert new batten."));
  // With false the bottom face is retyped and the top is left alone; the point then also records
  // that its bottom was set by the user.
  points.SetType(points.point(2), false, mrt_Full);
  EXPECT_EQ(points.point(2)->bottomType(), mrt_Full);
  EXPECT_TRUE(points.point(2)->sourceType().contains(mrst_UserDefinedBottom));
  points.Delete(points.point(3));
  EXPECT_EQ(Points(1), (QList<double>{0, 1000, 4200}));
  // Back through delete, retype, insert, the typed distance and the add
  // (the new point waits at the start).
  for (const QList<double>& before : {QList<double>{0, 1000, 2000, 4200}, QList<double>{0, 1000, 2000, 4200},
                                      QList<double>{0, 2000, 4200}, QList<double>{0, 4200, 0},
                                      QList<double>{0, 4200}}) {
    session.Undo();
    EXPECT_EQ(Points(1), before);
  }
}

// The default bottom layout holds both ends underneath; the start is freed.
TEST_F(RestraintRulesTest, ClearTopKeepsPointsHeldUnderneath) {
  // With its bottom freed, the start is held by the top alone, so clearing the top removes it. The
  // end at 4200 is still held underneath: it stays, with its top unrestrained.
  points.SetType(points.point(1), false, mrt_Unrestrained);
  points.Clear(1);
  ASSERT_EQ(Points(1), QList<double>{4200});
  EXPECT_EQ(points.point(1)->topType(), mrt_Unrestrained);
  // No hook is set on this one, so Clear has to work without it. A column list has no second
  // flange to keep a point, so it ends up empty.
  CompRestraintPointsRules column(3);
  column.member = beam;
  column.Clear(3);
  EXPECT_EQ(column.count(), 0);
}

TEST_F(RestraintRulesTest, CancelPutsTheMemberBackByteForByteAndOkWantsEveryList) {
  const QString xml = Xml();
  QString message;
  // The edits reach different parts of the member (a spacing, the batten, the design flag and a
  // point's distance), so the comparison shows that Cancel restores more than the last layout
  // touched.
  ASSERT_TRUE(top.SetSpacing(QStringLiteral("1200"), message));
  bottom.SetApplyAtPointLoad(true);
  columnX.SetDiscreteLocations(true);
  ASSERT_TRUE(session.SetBattenDepth(45, message));
  session.SetOptimalDesign(true);
  session.ChangeTab(1);
  ASSERT_TRUE(points.CommitDistance(points.point(2), QStringLiteral("1000"), message));
  ASSERT_NE(Xml(), xml);
  session.Cancel();
  session.Close();
  EXPECT_EQ(Xml(), xml);

  CompMemberRestraintSession again;
  again.Open(road->model(), Settings());
  CompRestraintPointsRules columnPoints(3);
  columnPoints.member = beam;
  // The fixture's point list still reports to the closed session, so the edits for the new one
  // need rules of their own with their own hook.
  columnPoints.beforeEdit = [&again] { again.BeforeEdit(); };
  columnPoints.Clear(3);
  // Confirm returns its refusal as text; an empty string means the session was accepted.
  EXPECT_EQ(again.Confirm(), QStringLiteral("Member must have at least one Column X restraint."));
}

// On the module window's stack: nothing while the dialog is open, one step
// once it is confirmed, with the restraints counting as defined, so a Redo
// gives back a mark that is not held for them again.
TEST_F(RestraintRulesTest, AConfirmedSessionIsOneStepOnTheWindowsStackACancelledOneNone) {
  TController& global = VeskModuleUndoController();
  // The window's stack is reached through a global function and not owned by the fixture, so it is
  // emptied before its steps are counted.
  global.Clear();
  QString message;
  ASSERT_TRUE(top.SetSpacing(QStringLiteral("1200"), message));
  ASSERT_TRUE(session.SetBattenDepth(45, message));
  EXPECT_EQ(global.undoCount(), 0);
  ASSERT_EQ(session.Confirm(), QString());
  session.Close();
  // The spacing and the batten depth were two steps inside the session, but reach the window as a
  // single one, and only after Confirm.
  ASSERT_EQ(global.undoCount(), 1);
  EXPECT_TRUE(beam->restraintData()->isDefined());

  global.Undo(road->model());
  EXPECT_EQ(TopX()->spacing(), QStringLiteral("SPN"));
  EXPECT_FALSE(beam->restraintData()->isDefined());
  global.Redo(road->model());
  EXPECT_EQ(TopX()->spacing(), QStringLiteral("1200"));
  EXPECT_DOUBLE_EQ(beam->restraintData()->battenDepth(), 45);
  EXPECT_TRUE(beam->restraintData()->isDefined());

  global.Clear();
  CompMemberRestraintSession cancelled;
  cancelled.Open(road->model(), Settings());
  // The fixture's layout is pointed at the new session. The hook holds a reference to a local
  // object, so the layout must not be edited after this test's body ends.
  top.beforeEdit = [&cancelled] { cancelled.BeforeEdit(); };
  ASSERT_TRUE(top.SetSpacing(QStringLiteral("SPN/2"), message));
  cancelled.Cancel();
  cancelled.Close();
  // Cancel goes back to the state the session was opened on, the 1200 brought in by Redo, and not
  // to the beam's first SPN.
  EXPECT_EQ(TopX()->spacing(), QStringLiteral("1200"));
  EXPECT_EQ(global.undoCount(), 0);
}

TEST_F(RestraintRulesTest, TheBattenChecksTheirRangesAndOverlappingPoints) {
  QString message;
  EXPECT_FALSE(session.SetBattenDepth(9, message));
  EXPECT_EQ(message, QStringLiteral("The value for Batten depth must be between 10 and 200."));
  EXPECT_FALSE(session.SetBattenWidth(std::nan(""), message));
  EXPECT_EQ(message, QStringLiteral("The value for Batten width must be between 5 and 200."));
  // Points now stand at 0 and 100. Battens 150 wide would overlap, as 150 is more than the 100
  // between them, while 80 fits; after the refusal the old width of 50 remains.
  ASSERT_TRUE(points.CommitDistance(points.Add(), QStringLiteral("100"), message));
  EXPECT_FALSE(session.SetBattenWidth(150, message));
  EXPECT_EQ(message, QStringLiteral("With new value some battens are overlapping."));
  EXPECT_EQ(beam->restraintData()->battenWidth(), 50);
  EXPECT_TRUE(session.SetBattenWidth(80, message));
  EXPECT_EQ(beam->restraintData()->battenWidth(), 80);
}

TEST_F(RestraintRulesTest, TheStartTabFollowsTheAxisAndTheKindOfMember) {
  // The bending tabs come first and the column tabs two further on, with Y one after X: a column
  // on the Y axis opens on 2 + 1 = 3. StartTab reads only the member, so it needs no open session.
  const struct {
    bool column;
    LoadAxisTypeSet axis;
    int tab;
  } rows[] = {{false, lat_XAxis, 0}, {false, lat_YAxis, 1}, {true, lat_XAxis, 2}, {true, lat_YAxis, 3}};
  for (const auto& row : rows) {
    beam->compData.IsColumn = row.column;
    beam->setCurrentAxis(row.axis);
    EXPECT_EQ(CompMemberRestraintSession::StartTab(*beam), row.tab);
  }
}

}  // namespace
