/*
 * Checks how window positions, button positions, application settings and a floating viewer are
 * written, read back, restored, pasted and imported. Most tests turn an object into short text,
 * through Attributes or the local PositionText, and compare it with a literal, so a changed
 * default or attribute order shows up as a failed comparison. Round trips go through both XML and
 * a snapshot, with the same checks run on each copy. Only the import test puts files in the
 * fixture's temporary directory.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "SettingsTestSupport.h"
#include "VeskWindowState.h"

using namespace settings_test;

namespace {

// GoogleTest builds a new fixture for each test, so files written by one test are not there for
// the next.
class WindowStateTest : public SettingsTest {
 protected:
  // The text goes out without QIODevice::Text, so the \r\n in the literals reaches the disk as
  // given. The file is closed when f goes out of scope, which puts the whole text on disk before
  // the caller loads it. A failed ASSERT_TRUE leaves only this helper; the calling test carries
  // on.
  void WriteFile(const QString& name, const char* text) {
    QFile f(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  QTemporaryDir dir;
};

// Height comes before width: a maximized form 900 high and 1200 wide at left 5, top 6 gives "max
// 900x1200 at 5,6".
QString PositionText(const VeskLastScreenPositionClass& p) {
  return QStringLiteral("%1 %2x%3 at %4,%5")
      .arg(p.formMaximized() ? "max" : "normal")
      .arg(p.formHeight())
      .arg(p.formWidth())
      .arg(p.formLeft())
      .arg(p.formTop());
}

// Leaves formMaximized as it was, so a test that wants "max" in the text has to set it separately.
void SetPosition(VeskLastScreenPositionClass& p, int height, int width, int left, int top) {
  p.setFormHeight(height);
  p.setFormWidth(width);
  p.setFormLeft(left);
  p.setFormTop(top);
}

TEST_F(WindowStateTest, NewObjectsWriteTheirAlwaysWrittenAttributes) {
  VeskLastScreenPositionClass position(nullptr);
  EXPECT_EQ(Attributes(position),
            QStringLiteral("FormMaximized=0; FormHeight=200; FormWidth=324; FormLeft=400; FormTop=220"));
  VeskButtonPositionClass button(nullptr);
  EXPECT_EQ(Attributes(button), QStringLiteral("BTNName=; BTNLeft=0; BTNTop=0"));

  VeskApplicationSettingsClass settings(nullptr);
  EXPECT_EQ(Attributes(settings),
            QStringLiteral("DisplayInOrder=0; ScheduleInOrder=0; PrintInOrder=0; FullExpandMarks=0"));
  // Both children carry the same element name, so only their order tells the main window's
  // position from the schedule window's.
  EXPECT_EQ(ChildElements(settings), QStringList(2, QStringLiteral("VeskLastScreenPositionClass")));
  EXPECT_EQ(XmlText(settings).count(
                QStringLiteral("FormHeight=\"200\" FormWidth=\"324\" FormLeft=\"400\" FormTop=\"220\"")),
            2);
}

TEST_F(WindowStateTest, ApplicationSettingsRoundTrip) {
  VeskApplicationSettingsSTDClass settings(nullptr);
  settings.setDisplayInOrder(2);
  settings.setScheduleInOrder(1);
  settings.setPrintInOrder(2);
  settings.setFullExpandMarks(true);
  // Only the main position is maximized, and all eight numbers differ, so swapped positions or
  // swapped fields would change the expected text.
  settings.lastScreenPosition()->setFormMaximized(true);
  SetPosition(*settings.lastScreenPosition(), 900, 1200, 5, 6);
  SetPosition(*settings.lastSchedulePosition(), 300, 400, 50, 60);

  std::unique_ptr<VeskApplicationSettingsSTDClass> copies[] = {XmlCopy<VeskApplicationSettingsSTDClass>(settings),
                                                               SnapshotCopy<VeskApplicationSettingsSTDClass>(settings)};
  for (const auto& copy : copies) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->displayInOrder(), 2);
    EXPECT_EQ(copy->scheduleInOrder(), 1);
    EXPECT_EQ(copy->printInOrder(), 2);
    EXPECT_TRUE(copy->fullExpandMarks());
    EXPECT_EQ(PositionText(*copy->lastScreenPosition()), QStringLiteral("max 900x1200 at 5,6"));
    EXPECT_EQ(PositionText(*copy->lastSchedulePosition()), QStringLiteral("normal 300x400 at 50,60"));
    // The position inside a copy must point to that copy as its parent, not to the settings it was
    // copied from.
    EXPECT_EQ(copy->lastScreenPosition()->parent(), copy.get());
  }
}

TEST_F(WindowStateTest, PositionChildrenFillMainThenScheduleWindow) {
  // The first child goes to the main window and the second to the schedule window; a third must
  // not overwrite either, so the lefts stay 1 and 2.
  auto three = ReadXml<VeskApplicationSettingsClass>(QStringLiteral(
      "<VeskApplicationSettingsClass>"
      "<VeskLastScreenPositionClass FormLeft=\"1\"/>"
      "<VeskLastScreenPositionClass FormLeft=\"2\"/>"
      "<VeskLastScreenPositionClass FormLeft=\"3\"/>"
      "</VeskApplicationSettingsClass>"));
  ASSERT_TRUE(three);
  EXPECT_EQ(three->lastScreenPosition()->formLeft(), 1);
  EXPECT_EQ(three->lastSchedulePosition()->formLeft(), 2);

  // Without child elements both positions still exist and keep the values of a new object.
  auto none = ReadXml<VeskApplicationSettingsClass>(QStringLiteral("<VeskApplicationSettingsClass/>"));
  ASSERT_TRUE(none);
  EXPECT_EQ(PositionText(*none->lastScreenPosition()), QStringLiteral("normal 200x324 at 400,220"));
  EXPECT_EQ(PositionText(*none->lastSchedulePosition()), QStringLiteral("normal 200x324 at 400,220"));
}

// Undo restores a snapshot into the object itself: both positions must be
// filled again, not taken as a third and fourth child.
TEST_F(WindowStateTest, UndoRestoreRefillsBothPositions) {
  VeskApplicationSettingsClass settings(nullptr);
  SetPosition(*settings.lastScreenPosition(), 1, 2, 3, 4);
  SetPosition(*settings.lastSchedulePosition(), 5, 6, 7, 8);
  VeskMemoryStream before;
  settings.SaveIt(before);
  // The second pass restores from the same stream again, so one restore must neither use up the
  // snapshot nor leave the count of filled positions advanced.
  for (int i = 0; i < 2; ++i) {
    // Zeroing first makes sure that the values checked below come from the restore.
    SetPosition(*settings.lastScreenPosition(), 0, 0, 0, 0);
    SetPosition(*settings.lastSchedulePosition(), 0, 0, 0, 0);
    settings.RestoreItUndoRedo(before);
    EXPECT_EQ(PositionText(*settings.lastScreenPosition()), QStringLiteral("normal 1x2 at 3,4"));
    EXPECT_EQ(PositionText(*settings.lastSchedulePosition()), QStringLiteral("normal 5x6 at 7,8"));
  }
}

TEST_F(WindowStateTest, PastingApplicationSettingsCopiesPositionsWithNames) {
  VeskApplicationSettingsClass from(nullptr), to(nullptr);
  from.setPrintInOrder(1);
  from.setFullExpandMarks(true);
  // PositionText does not show the name, so it gets its own check after the paste.
  from.lastSchedulePosition()->setName(QStringLiteral("schedule"));
  SetPosition(*from.lastSchedulePosition(), 11, 12, 13, 14);
  from.PastePropertiesTo(&to, false);
  EXPECT_EQ(to.printInOrder(), 1);
  EXPECT_TRUE(to.fullExpandMarks());
  EXPECT_EQ(to.lastSchedulePosition()->name(), QStringLiteral("schedule"));
  EXPECT_EQ(PositionText(*to.lastSchedulePosition()), QStringLiteral("normal 11x12 at 13,14"));
  // The paste copies values into the target's own position; the two settings must not end up
  // sharing one object.
  EXPECT_NE(to.lastSchedulePosition(), from.lastSchedulePosition());
}

TEST_F(WindowStateTest, ImportFromOldTextSettings) {
  // The directory is still empty here. The import then gives the main position 855x1008 instead of
  // a new object's 200x324, while left and top stay 400,220 and the schedule order keeps the 2 set
  // before.
  VeskApplicationSettingsClass missing(nullptr);
  missing.setScheduleInOrder(2);
  missing.LoadFromFile(dir.path(), nullptr);
  EXPECT_EQ(PositionText(*missing.lastScreenPosition()), QStringLiteral("normal 855x1008 at 400,220"));
  EXPECT_EQ(missing.displayInOrder(), 0);
  EXPECT_EQ(missing.printInOrder(), 0);
  EXPECT_EQ(missing.scheduleInOrder(), 2);

  // The width is present but empty and the top is absent. Both fall back to the values used
  // without a file, 1008 and 220, while the height, left and maximized entries are taken over.
  WriteFile(QStringLiteral("Vesksys.sys"),
            "[SysData]\r\nMainFormMaximized=1\r\nMainFormHeight=700\r\nMainFormWidth=\r\nMainFormLeft=10\r\n");
  WriteFile(QStringLiteral("Veskprogram.sys"),
            "[SysData_DisplaySetInOrder]\r\nDisplaySetInOrder=1\r\n"
            "[SysData_PrintSetInOrder]\r\nPrintSetInOrder=2\r\n");
  VeskApplicationSettingsClass settings(nullptr);
  settings.setFullExpandMarks(true);
  // The directory is passed with a trailing slash here and without one above; both forms must
  // work.
  settings.LoadFromFile(dir.path() + u'/', nullptr);
  EXPECT_EQ(PositionText(*settings.lastScreenPosition()), QStringLiteral("max 700x1008 at 10,220"));
  // The import fills the main position only; the schedule position keeps its initial values.
  EXPECT_EQ(PositionText(*settings.lastSchedulePosition()), QStringLiteral("normal 200x324 at 400,220"));
  EXPECT_EQ(settings.displayInOrder(), 1);
  EXPECT_EQ(settings.printInOrder(), 2);
  EXPECT_EQ(settings.scheduleInOrder(), 0);
  EXPECT_TRUE(settings.fullExpandMarks());
}

TEST_F(WindowStateTest, ButtonPosition) {
  VeskButtonPositionClass button(nullptr);
  // Names are cut to 25 characters: of these 30 digits the last five are dropped.
  button.setBtnName(QStringLiteral("123456789012345678901234567890"));
  EXPECT_EQ(button.btnName(), QStringLiteral("1234567890123456789012345"));
  EXPECT_TRUE(button.modified());

  button.setBtnName(QStringLiteral("Wind"));
  // Clears the flag so that the next call shows whether setting an equal name counts as a change.
  // It does not, but a difference in case alone does.
  button.ReSetModified();
  button.setBtnName(QStringLiteral("Wind"));
  EXPECT_FALSE(button.modified());
  button.setBtnName(QStringLiteral("WIND"));
  EXPECT_TRUE(button.modified());

  button.setBtnName(QStringLiteral("A&B"));
  button.setBtnLeft(-5);
  button.setBtnTop(70);
  // The ampersand is written as ^1^ and must come back as "A&B" in both copies below.
  EXPECT_EQ(Attributes(button), QStringLiteral("BTNName=A^1^B; BTNLeft=-5; BTNTop=70"));
  std::unique_ptr<VeskButtonPositionClass> copies[] = {XmlCopy<VeskButtonPositionClass>(button),
                                                       SnapshotCopy<VeskButtonPositionClass>(button)};
  for (const auto& copy : copies) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->btnName(), QStringLiteral("A&B"));
    EXPECT_EQ(copy->btnLeft(), -5);
    EXPECT_EQ(copy->btnTop(), 70);
  }
}

TEST_F(WindowStateTest, FloatingViewerWritesOnlyWhatDiffers) {
  // Each row makes one change to a new viewer and names the only attribute that should then be
  // written. True is written as -1 and false as 0. The colour row expects no attribute, yet the
  // viewer must still report a change.
  const struct {
    const char* what;
    std::function<void(VeskFloatingMarkViewerClass&)> change;
    const char* expected;
  } cases[] = {
      {"new", [](VeskFloatingMarkViewerClass&) {}, ""},
      {"width", [](VeskFloatingMarkViewerClass& v) { v.setListWidth(499); }, "ListWidth=499"},
      {"dependency", [](VeskFloatingMarkViewerClass& v) { v.setDependencyType(2); }, "DependencyType=2"},
      {"column 8", [](VeskFloatingMarkViewerClass& v) { v.setColumnWidth(8, 60); }, "ColumnWidth8=60"},
      {"size hidden", [](VeskFloatingMarkViewerClass& v) { v.setShowSize(false); }, "ShowSize=0"},
      {"dates shown", [](VeskFloatingMarkViewerClass& v) { v.setShowDate(true); }, "ShowDate=-1"},
      {"colour", [](VeskFloatingMarkViewerClass& v) { v.setColor(0); }, ""},
  };
  for (const auto& c : cases) {
    VeskFloatingMarkViewerClass viewer(nullptr);
    c.change(viewer);
    EXPECT_EQ(Attributes(viewer), QString::fromUtf8(c.expected)) << c.what;
    // The std::string makes this a comparison of text rather than of pointers; every row except
    // "new" must count as changed.
    EXPECT_EQ(viewer.hasChanged(), std::string(c.what) != "new") << c.what;
  }
}

// Moves each written value off its default, since a value left at its default would be missing
// from the attributes. The nine columns get widths 10 to 18, all different, so a shifted index
// would show. The colour is left alone because it is not written.
VeskFloatingMarkViewerClass& ChangeEveryValue(VeskFloatingMarkViewerClass& v) {
  v.setListLeft(1);
  v.setListTop(2);
  v.setListWidth(3);
  v.setListHeight(4);
  v.setDependencyType(5);
  for (int c = 0; c < VeskFloatingMarkViewerClass::NumberOfColumns; ++c) v.setColumnWidth(c, 10 + c);
  v.setListVisible(true);
  v.setShowSize(false);
  v.setShowDescription(false);
  v.setShowReactions(true);
  v.setShowFrameSets(true);
  v.setShowEngineer(true);
  v.setShowDate(true);
  return v;
}

TEST_F(WindowStateTest, FloatingViewerWithEveryValueChanged) {
  VeskFloatingMarkViewerClass viewer(nullptr);
  ChangeEveryValue(viewer);
  const QString all = QStringLiteral(
      "ListLeft=1; ListTop=2; ListWidth=3; ListHeight=4; DependencyType=5; ColumnWidth0=10; ColumnWidth1=11; "
      "ColumnWidth2=12; ColumnWidth3=13; ColumnWidth4=14; ColumnWidth5=15; ColumnWidth6=16; ColumnWidth7=17; "
      "ColumnWidth8=18; ListVisible=-1; ShowSize=0; ShowDescription=0; ShowReactions=-1; ShowFrameSets=-1; "
      "ShowEngineer=-1; ShowDate=-1");
  EXPECT_EQ(Attributes(viewer), all);

  VeskFloatingMarkViewerClass pasted(nullptr);
  viewer.PastePropertiesTo(&pasted, true);
  std::unique_ptr<VeskFloatingMarkViewerClass> copies[] = {XmlCopy<VeskFloatingMarkViewerClass>(viewer),
                                                           SnapshotCopy<VeskFloatingMarkViewerClass>(viewer)};
  EXPECT_EQ(Attributes(pasted), all);
  for (const auto& copy : copies) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(Attributes(*copy), all);
  }
  // Valid columns are 0 to 8; an index just past either end reads as 0.
  EXPECT_EQ(viewer.columnWidth(9), 0);
  EXPECT_EQ(viewer.columnWidth(-1), 0);
}

}  // namespace
