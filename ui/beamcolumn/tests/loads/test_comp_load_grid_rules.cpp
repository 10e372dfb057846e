// The load grid's rules on a mark of the job road, without a window: the
// columns and cells, the lists and menus, typed references, and every change
// of the loads with its one Undo.
#include "CompLoadGridRules.h"
#include "CompWindowTestSupport.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskInputEditorCore.h"
#include "VeskColor.h"
#include "VeskLoadSystemData.h"
#include "VeskStream.h"

using namespace comp_window_test;

namespace {

// Both rules objects work on the one mark of the road, x on its X loads and y on its Y loads, so a
// copy made through one can be read through the other. The tests call the rules with rows counted
// from 1, and pass row 0 for actions that need no row.
class CompLoadGridRulesTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    // The rules are not handed this pointer. They reach the mark through the job model's current
    // member, which is why clearing the current member later disables their actions.
    mark = Add(QStringLiteral("B1"));
    // A new mark carries its self weight; the tests start from no load.
    mark->memberLoadsX()->ClearLoads();
    mark->memberLoadsY()->ClearLoads();
    x.setJobModel(road->model());
    x.setSettings(Settings());
    // The copy gives y the same job model and settings as x. It also overwrites the axis y was
    // built with, so the axis has to be set again after the assignment and not before it.
    y = x;
    y.setLoadAxis(lat_YAxis);
    // Adding the mark and clearing its loads must come before this. Several tests compare
    // undoCount() with a fixed number or expect an empty message list, and leftovers from the
    // setup would upset both.
    VeskModuleUndoController().Clear();
    VeskHeadlessMessages().clear();
  }
  // The whole text has to match, so a message that merely contains the expected words does not
  // count.
  bool Said(const QString& text) const {
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records())
      if (r.Text == text) return true;
    return false;
  }
  // The mark's loads and UD lists as stored (the mark's own time stamps
  // and calculation flags follow every change and its undo).
  QByteArray Snapshot() const {
    // The result is meant for comparing bytes before and after a change, so the order of the saves
    // matters only in being the same each time. It reads through the mark pointer, and for that
    // reason the tests look the mark up again by name after an undo before they take a second
    // snapshot.
    VeskMemoryStream stream;
    mark->memberLoadsX()->SaveIt(stream);
    mark->memberLoadsY()->SaveIt(stream);
    mark->memberSingleLoadsX()->SaveIt(stream);
    mark->SaveItUndoRedoUDLoads(stream);
    return stream.data();
  }
  void Undo() { VeskModuleUndoController().Undo(road->model()); }

  VeskCompMemberClass* mark = nullptr;
  CompLoadGridRules x{lat_XAxis};
  CompLoadGridRules y{lat_YAxis};
};

// The column count is read from the settings at the time of the call: switching on the 3D location
// setting takes the same object from 11 to 15 columns with no other call between.
TEST_F(CompLoadGridRulesTest, ColumnsFollowTheLocationSettingAndAnEmptyAxisIsOneDeadRow) {
  EXPECT_EQ(x.columnCount(), 11);
  comp().Show3DLocationSettings = true;
  EXPECT_EQ(x.columnCount(), 15);
  EXPECT_EQ(CompLoadGridRules::ColumnHeading(lgc_GlobalOffset), QStringLiteral("Start Offset (Hor Ver (x, y, z(mm))"));
  // An axis without loads still reports one row, while its number of loads is 0. Row 1 existing
  // therefore does not mean that there is a load behind it, and each cell of that row must be
  // blank and closed to editing.
  EXPECT_EQ(x.numberOfRows(), 1);
  for (int c = 0; c < 15; ++c) {
    EXPECT_FALSE(x.IsEditable(1, c)) << c;
    EXPECT_TRUE(x.CellText(1, c).isEmpty()) << c;
  }
}

TEST_F(CompLoadGridRulesTest, EditableCellsAndWhatTheyShow) {
  comp().Show3DLocationSettings = true;
  // The second argument is a case tag counted from 1. Tag 1 gives the case "A", and tag 2 would
  // give "2".
  VeskCompMemberLoadClass* load = x.AddUnitLoad(QStringLiteral("P"), 1);
  ASSERT_TRUE(load);
  EXPECT_TRUE(x.IsEditable(1, lgc_Angle));
  EXPECT_FALSE(x.IsEditable(1, lgc_GL)) << "the G/L pair is for reaction and moment references";
  EXPECT_FALSE(x.IsEditable(1, lgc_Number));
  EXPECT_EQ(x.CellText(1, lgc_Number), QStringLiteral("1"));
  EXPECT_EQ(x.CellText(1, lgc_Case), QStringLiteral("A"));
  EXPECT_EQ(x.CellText(1, lgc_Type), QStringLiteral("P"));
  EXPECT_EQ(x.CellText(1, lgc_List), QStringLiteral("NONE"));
  EXPECT_EQ(x.CellText(1, lgc_Height), QStringLiteral("T"));
  EXPECT_TRUE(x.CellText(1, lgc_EndOffset).isEmpty()) << "offsets show for references only";
  // Typing a reference changes what the row offers. The same load that had a closed G/L cell and a
  // blank end offset now opens the G/L choice and shows its offsets, so both must be worked out
  // from the magnitude text and not from the load type alone.
  ASSERT_TRUE(x.SetText(1, lgc_Magnitude, QStringLiteral("R>1B2")));
  EXPECT_TRUE(x.IsEditable(1, lgc_GL));
  EXPECT_EQ(x.CellText(1, lgc_GL), QStringLiteral("0"));
  EXPECT_EQ(x.CellText(1, lgc_HOffset), QStringLiteral("Centroids"));
  EXPECT_EQ(x.CellText(1, lgc_VOffset), QStringLiteral("Bearing"));
  EXPECT_EQ(x.CellText(1, lgc_EndOffset), QStringLiteral("-1 0 0"));
  // A load whose own axis is lateral shows no angle; the Y grid edits none.
  ASSERT_TRUE(x.SetChoice(1, lgc_GL, 1));
  EXPECT_TRUE(x.CellText(1, lgc_Angle).isEmpty());
  ASSERT_TRUE(y.AddUnitLoad(QStringLiteral("U"), 1));
  EXPECT_FALSE(y.IsEditable(1, lgc_Angle));
}

TEST_F(CompLoadGridRulesTest, MagnitudeHeadingsByLoadTypeAndList) {
  VeskCompMemberLoadClass* load = x.AddUnitLoad(QStringLiteral("U"), 1);
  ASSERT_TRUE(load);
  const QString keep = QStringLiteral("kept");
  // Index 1 is the "NONE" list and the mark's own lists start at 2, so the first list a user sees
  // is GetMemberUDLoad(2).
  VeskCompMemberUDLoadClass* udl1 = mark->GetMemberUDLoad(2);
  VeskCompMemberUDLoadClass* point = load->userUDLoad();
  // The heading depends on the load type and the list together. A "P" load reads "Magnitude (kN)"
  // with no list, but "Number off" with a point list, since the list then supplies the force.
  // Pairs with no heading of their own, such as "M" with a "U" list, return the text passed in.
  const struct {
    const char* type;
    VeskCompMemberUDLoadClass* list;
    const char* listType;
    QString heading;
  } cases[] = {
      {"U", mark->GetMemberUDLoad(1), "U", QStringLiteral("Magnitude (kN/m)")},
      {"U", udl1, "U", QStringLiteral("Load width (m)")},
      {"P", mark->GetMemberUDLoad(1), "U", QStringLiteral("Magnitude (kN)")},
      {"A", udl1, "U", QStringLiteral("Effective area (m^2)")},
      {"P", point, "P", QStringLiteral("Number off")},
      {"M", mark->GetMemberUDLoad(1), "U", QStringLiteral("Magnitude (kN.m)")},
      {"M", point, "M", QStringLiteral("Number off")},
      {"M", udl1, "U", keep},
      {"U", point, "P", keep},
      {"T", udl1, "U", keep},
  };
  for (const auto& c : cases) {
    load->setLoadType(QString::fromLatin1(c.type));
    // The load's own list takes its type from the case being run, because it serves as a "P" list
    // and as an "M" list in turn. The other lists stay as the mark made them.
    if (c.list == point) point->setLoadType(QString::fromLatin1(c.listType));
    load->setUDLoad(c.list);
    EXPECT_EQ(CompLoadGridRules::MagnitudeHeading(load, keep), c.heading) << c.type << " " << c.listType;
  }
  // A null load is allowed and gives the passed text back, as an unknown pair does.
  EXPECT_EQ(CompLoadGridRules::MagnitudeHeading(nullptr, keep), keep);
}

TEST_F(CompLoadGridRulesTest, CaseListsMenusAndEnablingPerAxis) {
  const QStringList xCodes = x.LoadCaseCodes();
  const QStringList yCodes = y.LoadCaseCodes();
  // The X axis has the 15 codes of the Y axis, "A" and 2 to 15, and then three letter codes of its
  // own: 15 + 3 = 18.
  ASSERT_EQ(xCodes.size(), 18);
  EXPECT_EQ(xCodes.mid(15), (QStringList{"D", "M", "S"}));
  ASSERT_EQ(yCodes.size(), 15);
  EXPECT_EQ(yCodes.first(), QStringLiteral("A"));
  EXPECT_EQ(yCodes.last(), QStringLiteral("15"));
  EXPECT_EQ(x.UnitCaseTags().size(), 18);
  EXPECT_EQ(y.UnitCaseTags().size(), 15);
  // References are offered for fewer cases than unit loads: tag 1 and the three letter cases on X,
  // and tag 1 alone on Y.
  EXPECT_EQ(x.ReferenceCaseTags(), (QList<int>{1, 16, 17, 18}));
  EXPECT_EQ(y.ReferenceCaseTags(), QList<int>{1});
  EXPECT_EQ(x.CaseTagCaption(1), QStringLiteral("All"));
  EXPECT_EQ(x.CaseTagCaption(2), QStringLiteral("DL+BC2"));
  EXPECT_EQ(x.CaseTagCaption(16), QStringLiteral("Moving"));
  EXPECT_EQ(x.CaseTagCaption(18), QStringLiteral("Static"));

  EXPECT_TRUE(x.ActionEnabled(CompLoadAction::SW, 0));
  EXPECT_FALSE(y.ActionEnabled(CompLoadAction::SW, 0)) << "no self weight on Y";
  EXPECT_FALSE(y.AddSelfWeight());
  // Row 1 is the dead row of an empty axis here, so actions that need a load stay disabled
  // although the row number is in range.
  EXPECT_FALSE(x.ActionEnabled(CompLoadAction::Copy, 1));
  EXPECT_FALSE(x.ActionEnabled(CompLoadAction::Delete, 1));
  ASSERT_TRUE(x.AddUnitLoad(QStringLiteral("P"), 1));
  ASSERT_TRUE(x.AddUnitLoad(QStringLiteral("P"), 2));
  // With two loads, Up is closed on row 1 and Down on row 2, the ends of the list. AddMenus takes
  // row 0 because it does not depend on a load.
  const struct {
    CompLoadAction action;
    int row;
    bool enabled;
  } rows[] = {
      {CompLoadAction::Copy, 1, true},       {CompLoadAction::Delete, 2, true},
      {CompLoadAction::Up, 1, false},        {CompLoadAction::Up, 2, true},
      {CompLoadAction::Down, 1, true},       {CompLoadAction::Down, 2, false},
      {CompLoadAction::AddMenus, 0, true},   {CompLoadAction::FromReaction, 1, true},
      {CompLoadAction::FromDraft, 1, false}, {CompLoadAction::Multiple, 1, false},
  };
  for (const auto& r : rows) EXPECT_EQ(x.ActionEnabled(r.action, r.row), r.enabled) << int(r.action) << " " << r.row;
  // Without a current member there is nothing to add to, so even the add menus must close. This
  // comes last because the earlier checks need the member.
  model->setCurrentMember(nullptr);
  EXPECT_FALSE(x.ActionEnabled(CompLoadAction::AddMenus, 0));
}

TEST_F(CompLoadGridRulesTest, CopyCaptionsByAxisAndMemberKind) {
  // The wording follows the member kind and the grid's axis. Beams speak of gravity and lateral
  // loads, columns of x-axis and y-axis loads, and "current" means the axis of the grid that is
  // asked, so x and y give each other's captions in reverse.
  const struct {
    bool column;
    bool onX;
    const char* current;
    const char* other;
    const char* move;
  } cases[] = {
      {false, true, "Copy to gravity/vertical loads", "Copy to lateral/horizontal loads",
       "Move to lateral/horizontal loads"},
      {true, true, "Copy to x-axis loads", "Copy to y-axis loads", "Move to y-axis loads"},
      {false, false, "Copy to lateral/horizontal loads", "Copy to gravity/vertical loads",
       "Move to gravity/vertical loads"},
      {true, false, "Copy to y-axis loads", "Copy to x-axis loads", "Move to x-axis loads"},
  };
  for (const auto& c : cases) {
    mark->compData.IsColumn = c.column;
    const CompLoadGridRules& g = c.onX ? x : y;
    EXPECT_EQ(g.CopyCaption(CompLoadCopy::ToCurrent), QString::fromLatin1(c.current));
    EXPECT_EQ(g.CopyCaption(CompLoadCopy::ToOther), QString::fromLatin1(c.other));
    EXPECT_EQ(g.CopyCaption(CompLoadCopy::MoveToOther), QString::fromLatin1(c.move));
  }
}

TEST_F(CompLoadGridRulesTest, TypedReferencesAreCheckedAsTheyAreTyped) {
  VeskCompMemberLoadClass* udl = x.AddUnitLoad(QStringLiteral("U"), 1);
  VeskCompMemberLoadClass* point = x.AddUnitLoad(QStringLiteral("P"), 1);
  ASSERT_TRUE(udl && point);
  // The check gets the load and the text typed so far and returns what the cell should hold,
  // leaving the load to be changed elsewhere. A "U" load refuses the reference as soon as "r>" is
  // typed, before any member name follows.
  auto check = CompLoadGridRules::CheckTypedMagnitude(udl, QStringLiteral("r>"));
  EXPECT_EQ(check.message,
            QStringLiteral("When applying a reaction load from another member, the \"TYPE\" of load must be a point "
                           "load (\"P\") or an axial load (\"A\")."));
  EXPECT_EQ(check.text, QStringLiteral("1")) << "the old magnitude comes back";
  check = CompLoadGridRules::CheckTypedMagnitude(udl, QStringLiteral("2a>"));
  EXPECT_TRUE(check.message.startsWith(QStringLiteral("When applying an axial load")));
  // An accepted reference comes back in capitals, "a>" as "A>", along with the kind it was
  // recognised as.
  check = CompLoadGridRules::CheckTypedMagnitude(point, QStringLiteral("a>"));
  EXPECT_FALSE(check.refused());
  EXPECT_EQ(check.kind, rat_Axial);
  EXPECT_EQ(check.text, QStringLiteral("A>"));
  // One magnitude may hold one reference. "A>C1" already uses it, so the "m>" after the plus is
  // refused even though each part would be a reference by itself.
  check = CompLoadGridRules::CheckTypedMagnitude(point, QStringLiteral("A>C1+m>"));
  EXPECT_TRUE(check.message.startsWith(QStringLiteral("You have already applied a reaction (axial, moment) load.")));
  EXPECT_EQ(CompLoadGridRules::CheckTypedMagnitude(point, QStringLiteral(">")).text, QString());
  // An unfinished sum is not a reference, so its kind is none. Whether "1.5+" can be calculated is
  // a separate question, answered by MagnitudeRefusal.
  EXPECT_EQ(CompLoadGridRules::CheckTypedMagnitude(point, QStringLiteral("1.5+")).kind, rat_None);
}

// A magnitude the calculation would refuse ("nan" once showed its message
// at every calculation, twice a step) is refused as it is entered, with
// the calculation's own words, and nothing of the mark changes.
TEST_F(CompLoadGridRulesTest, AMagnitudeTheCalculationRefusesIsRefusedOnEntry) {
  VeskCompMemberLoadClass* udl = x.AddUnitLoad(QStringLiteral("U"), 1);
  ASSERT_TRUE(udl);
  // Adding the load above recorded a command. It is cleared so that a count of 0 further down
  // shows that the trials themselves recorded nothing.
  VeskModuleUndoController().Clear();
  const QByteArray before = Snapshot();
  const bool modified = mark->modified();
  // Two ways to fail are covered: words that a number parser may take as a value, and sums that
  // end in an operator.
  for (const char* bad : {"NAN", "INF", "5+", "2*"}) {
    const QString message = x.MagnitudeRefusal(1, QString::fromLatin1(bad));
    EXPECT_EQ(message, QStringLiteral("The Magnitude '") + QString::fromLatin1(bad) +
                           QStringLiteral("' in row number 1 about the X-Axis is invalid."))
        << bad;
  }
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(mark->modified(), modified) << "a trial marks nothing changed";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  // Sums, the variable SW and a note after an apostrophe are all valid magnitudes and give an
  // empty refusal.
  for (const char* good : {"5", "1.2*5", "SW", "2.5 'dead load"})
    EXPECT_EQ(x.MagnitudeRefusal(1, QString::fromLatin1(good)), QString()) << good;
  // Loads failing already are the calculation's to name.
  ASSERT_TRUE(x.SetText(1, lgc_Magnitude, QStringLiteral("NAN")));
  // SetText has stored "NAN" in row 1, so the loads fail before the trial begins. "INF" in row 2
  // then gives an empty answer, which means that no refusal is raised here and not that the value
  // is good.
  VeskCompMemberLoadClass* second = x.AddUnitLoad(QStringLiteral("U"), 1);
  ASSERT_TRUE(second);
  EXPECT_EQ(x.MagnitudeRefusal(2, QStringLiteral("INF")), QString());
}

TEST_F(CompLoadGridRulesTest, AFirstReferenceSetsTheDefaultEndOffset) {
  const struct {
    bool column;
    const char* typed;
    TPoint3D offset;
  } cases[] = {
      {false, "A>C1", {0, 1, 0}},
      {false, "R>1C1", {-1, 0, 0}},
      {true, "R>1C1", {0, 0, 1}},
      {true, "2.5", {5, 5, 5}},
  };
  for (const auto& c : cases) {
    mark->compData.IsColumn = c.column;
    VeskCompMemberLoadClass* load = x.AddUnitLoad(QStringLiteral("P"), 1);
    ASSERT_TRUE(load);
    // The offset 5 5 5 is a marker that no default uses. If it survives, the typed text left the
    // offset alone, as the plain "2.5" must; if it changes, the reference set it.
    load->setEndOffset(TPoint3D{5, 5, 5});
    // Each pass adds one more load, and new loads go to the end, so the row just added is the one
    // numbered numberOfLoads().
    ASSERT_TRUE(x.SetText(x.numberOfLoads(), lgc_Magnitude, QString::fromLatin1(c.typed)));
    EXPECT_EQ(load->endOffset(), c.offset) << c.typed << " column " << c.column;
  }
  // A second reference of the same kind keeps the offset the user chose.
  VeskCompMemberLoadClass* load = x.LoadOfRow(1);
  load->setEndOffset(TPoint3D{5, 5, 5});
  ASSERT_TRUE(x.SetText(1, lgc_Magnitude, QStringLiteral("A>C2")));
  EXPECT_EQ(load->endOffset(), (TPoint3D{5, 5, 5}));
  // A new load takes the beam's or the column's end offset.
  mark->compData.IsColumn = true;
  EXPECT_EQ(x.AddUnitLoad(QStringLiteral("P"), 1)->endOffset(), (TPoint3D{0, 0, 1}));
}

TEST_F(CompLoadGridRulesTest, FiftyLoadsAnAxisAndTheOtherAxisStillTakesItsOwn) {
  for (int i = 0; i < CompLoadGridRules::MaxLoads; ++i) ASSERT_TRUE(x.AddUnitLoad(QStringLiteral("U"), 1)) << i;
  VeskHeadlessMessages().clear();
  // The adds that filled the axis are on the undo stack already, so the later check compares with
  // this count and not with 0.
  const int commands = VeskModuleUndoController().undoCount();
  // The limit has to hold on each way of adding: a unit load, a self weight, and a copy onto the
  // same axis.
  EXPECT_FALSE(x.AddUnitLoad(QStringLiteral("U"), 1));
  EXPECT_FALSE(x.AddSelfWeight());
  EXPECT_FALSE(x.CopyLoad(1, CompLoadCopy::ToCurrent));
  EXPECT_TRUE(Said(QStringLiteral("Only 50 loads can be entered.")));
  EXPECT_EQ(x.numberOfLoads(), 50);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), commands) << "a refused add records nothing";
  EXPECT_TRUE(y.AddUnitLoad(QStringLiteral("U"), 1));
  EXPECT_TRUE(y.CopyLoad(1, CompLoadCopy::ToCurrent));
  // A copy is counted against the axis that receives it. Y holds two loads and has room, but the
  // copy is refused because X already has 50.
  EXPECT_FALSE(y.CopyLoad(1, CompLoadCopy::ToOther)) << "X is full";
}

TEST_F(CompLoadGridRulesTest, SelfWeightAndUDLoadsTakeTheMarksDefaults) {
  VeskCompMemberLoadClass* sw = x.AddSelfWeight();
  ASSERT_TRUE(sw);
  EXPECT_EQ(sw->magnitude(), QStringLiteral("SW 'Self Weight"));
  EXPECT_FALSE(sw->isColumnSW());
  EXPECT_EQ(sw->loadAngleStr(), QStringLiteral("0"));
  EXPECT_EQ(sw->loadHeightType(), lht_Center);
  mark->compData.IsColumn = true;
  // The text and the column flag are settled when the load is added. The same call on the same
  // mark gives "SW*spn" once the mark is a column.
  VeskCompMemberLoadClass* column = x.AddSelfWeight();
  EXPECT_EQ(column->magnitude(), QStringLiteral("SW*spn 'Col Self Weight"));
  EXPECT_TRUE(column->isColumnSW());
  mark->compData.IsColumn = false;

  EXPECT_EQ(x.AddUDLoad(1)->magnitude(), QStringLiteral("1"));
  // The default magnitude depends on the mark's spacing. With none set the load gets "1", and with
  // 450 it gets the variable "SPC", so the load refers to the spacing and does not hold a copied
  // number.
  mark->setSpacing(450);
  VeskCompMemberLoadClass* spaced = x.AddUDLoad(1);
  EXPECT_EQ(spaced->magnitude(), QStringLiteral("SPC"));
  EXPECT_EQ(spaced->loadCase(), QStringLiteral("A"));
  EXPECT_EQ(spaced->UDLoad(), mark->GetMemberUDLoad(1));
  // Tag 0 stands for the load's own user list, and other tags for lists of the mark. The menu's
  // "USER" entry carries the same 0.
  VeskCompMemberLoadClass* user = x.AddUDLoad(0);
  EXPECT_EQ(user->UDLoad(), user->userUDLoad());
  // The UDL menu: "NONE" and "USER" while the two own lists are empty.
  const QList<CompUDLoadItem> menu = x.UDLMenuItems();
  ASSERT_EQ(menu.size(), 2);
  EXPECT_EQ(menu[0].list->name(), QStringLiteral("NONE"));
  EXPECT_EQ(menu[1].tag, 0);
  // A list enters the menu once one of its cases has a magnitude, so this single value takes the
  // menu from two entries to three.
  mark->GetMemberUDLoad(2)->GetUDLoadCase(1)->setMagnitude(QStringLiteral("2"));
  EXPECT_EQ(x.UDLMenuItems().size(), 3);
  // Imported lists are written in the load module's colour of their type.
  EXPECT_FALSE(x.ListTextColor(mark->GetMemberUDLoad(2)).isValid());
  mark->GetMemberUDLoad(2)->setIsImported(true);
  mark->GetMemberUDLoad(2)->setLoadType(QStringLiteral("P"));
  EXPECT_EQ(x.ListTextColor(mark->GetMemberUDLoad(2)),
            TColorToQColor(Settings()->loadSystemData()->loadData.PointLoadTypeColor));
}

TEST_F(CompLoadGridRulesTest, MoveToOtherIsOneCommandAndOneUndoLeavesTheLoadOnXOnly) {
  ASSERT_TRUE(x.AddUnitLoad(QStringLiteral("P"), 2));
  x.LoadOfRow(1)->setMagnitude(QStringLiteral("3.5"));
  // The add is cleared away so that the count of 1 below belongs to the move alone. Recorded as a
  // copy and a delete, the move would give 2, and one Undo would bring the load back on X while
  // leaving it on Y.
  VeskModuleUndoController().Clear();
  const QByteArray before = Snapshot();
  VeskCompMemberLoadClass* moved = x.CopyLoad(1, CompLoadCopy::MoveToOther);
  ASSERT_TRUE(moved);
  EXPECT_EQ(x.numberOfLoads(), 0);
  ASSERT_EQ(y.numberOfLoads(), 1);
  EXPECT_EQ(y.LoadOfRow(1)->magnitude(), QStringLiteral("3.5"));
  EXPECT_EQ(y.LoadOfRow(1)->loadCase(), QStringLiteral("2"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  Undo();
  mark = Mark(QStringLiteral("B1"));
  EXPECT_EQ(mark->memberLoadsX()->numberOfMemberLoads(), 1);
  EXPECT_EQ(mark->memberLoadsY()->numberOfMemberLoads(), 0) << "the load does not act twice";
  EXPECT_EQ(Snapshot(), before);
  // Redo must also carry out both halves of the move in one step.
  VeskModuleUndoController().Redo(road->model());
  mark = Mark(QStringLiteral("B1"));
  EXPECT_EQ(mark->memberLoadsX()->numberOfMemberLoads(), 0);
  EXPECT_EQ(mark->memberLoadsY()->numberOfMemberLoads(), 1);
}

TEST_F(CompLoadGridRulesTest, CopiesDeletesAndMovesEachUndoInOneStep) {
  ASSERT_TRUE(x.AddUnitLoad(QStringLiteral("P"), 1));
  ASSERT_TRUE(x.AddUnitLoad(QStringLiteral("M"), 3));
  VeskModuleUndoController().Clear();
  const QByteArray before = Snapshot();

  // A copy onto the same axis goes to the end of the list: P, M becomes P, M, M, with the copy in
  // row 3.
  ASSERT_TRUE(x.CopyLoad(2, CompLoadCopy::ToCurrent));
  EXPECT_EQ(x.LoadOfRow(3)->loadType(), QStringLiteral("M"));
  ASSERT_TRUE(x.CopyLoad(1, CompLoadCopy::ToOther));
  EXPECT_EQ(x.numberOfLoads(), 3);
  EXPECT_EQ(y.numberOfLoads(), 1);
  // MoveLoad returns the row where the load now stands, so a caller can keep it selected, or 0 if
  // it did not move.
  EXPECT_EQ(x.MoveLoad(3, true), 2);
  EXPECT_EQ(x.LoadOfRow(2)->loadType(), QStringLiteral("M"));
  EXPECT_EQ(x.MoveLoad(1, true), 0) << "the first row cannot go up";

  // Delete asks while ConfirmToDelete is set: No keeps the load.
  Settings()->systemData.ConfirmToDelete = true;
  // The answer has to be queued before the delete, because the question is asked and answered
  // within the call.
  VeskHeadlessMessages().queueAnswer(false);
  EXPECT_FALSE(x.DeleteLoad(1));
  EXPECT_EQ(x.numberOfLoads(), 3);
  ASSERT_EQ(VeskHeadlessMessages().records().size(), 1);
  EXPECT_EQ(VeskHeadlessMessages().records().first().Text,
            QStringLiteral("Are you sure you wish to delete the selected load?\n\n(See Set>System>Preferences>General "
                           "to remove this prompt)"));
  Settings()->systemData.ConfirmToDelete = false;
  VeskHeadlessMessages().clear();
  EXPECT_TRUE(x.DeleteLoad(1));
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty()) << "no question without ConfirmToDelete";
  // Two copies, one move and one delete make four commands. The move refused at the first row and
  // the delete answered with No must add none.
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 4);
  for (int i = 0; i < 4; ++i) Undo();
  mark = Mark(QStringLiteral("B1"));
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(CompLoadGridRulesTest, TextsAreStoredAsTypedAndOneUndoPutsTheOldOneBack) {
  ASSERT_TRUE(x.AddUnitLoad(QStringLiteral("U"), 1));
  ASSERT_TRUE(x.AddUnitLoad(QStringLiteral("U"), 2));
  ASSERT_TRUE(x.SetText(2, lgc_Magnitude, QStringLiteral("1.5")));
  VeskModuleUndoController().Clear();
  // False here means that nothing changed, not that the text is wrong.
  EXPECT_FALSE(x.SetText(2, lgc_Magnitude, QStringLiteral("1.5"))) << "the same text records nothing";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  // SetText stores an unfinished sum as it stands. Refusing a magnitude is left to
  // MagnitudeRefusal.
  ASSERT_TRUE(x.SetText(2, lgc_Magnitude, QStringLiteral("1.5+")));
  EXPECT_EQ(x.LoadOfRow(2)->magnitude(), QStringLiteral("1.5+"));
  ASSERT_TRUE(x.SetText(2, lgc_Location, QStringLiteral("0 2000")));
  ASSERT_TRUE(x.SetText(2, lgc_Angle, QStringLiteral("pch+1")));
  // Choices count from 0 where case tags count from 1, so choice 17 is the 18th and last code,
  // "S".
  ASSERT_TRUE(x.SetChoice(2, lgc_Case, 17));
  EXPECT_EQ(x.LoadOfRow(2)->loadCase(), QStringLiteral("S"));
  ASSERT_TRUE(x.SetChecked(2, lgc_Apply, false));
  ASSERT_TRUE(x.SetChoice(2, lgc_Height, 2));
  EXPECT_EQ(x.CellText(2, lgc_Height), QStringLiteral("B"));
  EXPECT_FALSE(y.SetChoice(1, lgc_Case, 0)) << "the Y grid has no load";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 6);
  // Six edits were recorded: magnitude, location, angle, case, apply and height. Five Undos take
  // back the later five and leave "1.5+" in place, which shows that each edit has its own step.
  for (int i = 0; i < 5; ++i) Undo();
  mark = Mark(QStringLiteral("B1"));
  EXPECT_EQ(x.LoadOfRow(2)->magnitude(), QStringLiteral("1.5+"));
  Undo();
  EXPECT_EQ(x.LoadOfRow(2)->magnitude(), QStringLiteral("1.5"));
}

TEST(CompUDLoadCellText, NumbersInTheUsersFormatAreStoredAsTheCalculationReadsThem) {
  // A default-built QLocale copies the current default, which is shared by the whole process. It
  // must be put back at the end or later tests would read numbers the German way. The checks
  // between are EXPECTs, which carry on after a failure, so the restoring line is still reached.
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QString stored;
  // A decimal comma is turned into a point for storing, and a point is accepted as well under the
  // same locale.
  EXPECT_TRUE(AcceptUDLoadCellText(QStringLiteral("1,5"), stored));
  EXPECT_EQ(stored, QStringLiteral("1.5"));
  EXPECT_TRUE(AcceptUDLoadCellText(QStringLiteral("2.25"), stored));
  EXPECT_EQ(stored, QStringLiteral("2.25"));
  EXPECT_FALSE(AcceptUDLoadCellText(QStringLiteral("nan"), stored));
  QLocale::setDefault(previous);
}

TEST_F(CompLoadGridRulesTest, UDListCellsTakeNumbersAndTheThreeVariablesOnly) {
  const QByteArray before = Snapshot();
  // "1,500" was taken here while the calculation read 1 and 500.
  for (const char* bad : {"abc", "nan", "inf", "-inf", "1e999", "1,2,3", "1,500"}) {
    VeskHeadlessMessages().clear();
    EXPECT_FALSE(SetMemberUDLoadCell(road->model(), Settings(), 1, 2, QString::fromLatin1(bad))) << bad;
    EXPECT_TRUE(Said(UDLoadCellMessage())) << bad;
  }
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  // Spaces round a variable are dropped and its letters raised to capitals. List 1 of this call is
  // GetMemberUDLoad(2), because "NONE" takes index 1.
  ASSERT_TRUE(SetMemberUDLoadCell(road->model(), Settings(), 1, 2, QStringLiteral(" wind ")));
  EXPECT_EQ(mark->GetMemberUDLoad(2)->GetUDLoadCase(2)->magnitude(), QStringLiteral("WIND"));
  ASSERT_TRUE(SetMemberUDLoadCell(road->model(), Settings(), 2, 15, QStringLiteral("2.5")));
  EXPECT_EQ(mark->GetMemberUDLoad(3)->GetUDLoadCase(15)->magnitude(), QStringLiteral("2.5"));
  // Emptying a cell stores "0", so the case is left with a number and not with a blank.
  ASSERT_TRUE(SetMemberUDLoadCell(road->model(), Settings(), 2, 15, QString()));
  EXPECT_EQ(mark->GetMemberUDLoad(3)->GetUDLoadCase(15)->magnitude(), QStringLiteral("0"));
  EXPECT_FALSE(SetMemberUDLoadCell(road->model(), Settings(), 3, 1, QStringLiteral("1"))) << "two lists only";
  // Three edits succeeded, so three Undos are needed. The refused list 3 recorded nothing.
  Undo();
  Undo();
  Undo();
  mark = Mark(QStringLiteral("B1"));
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
