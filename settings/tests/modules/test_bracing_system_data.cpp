/*
 * Checks how the bracing module's settings travel by XML, by snapshot, by undo and by pasting.
 * Each way carries a different set of fields, so the tests fill the record and the child objects
 * with unusual values, copy them one way and look at what arrived and what stayed behind. Expected
 * counts and defaults are spelled out here, so a change to the field table has to be matched in
 * these numbers. The fixture's base registers the classes once before the tests run.
 */
#include "ModuleSettingsTestSupport.h"
#include "VeskBracingSystemData.h"

using namespace settings_test;

namespace {

class BracingSystemDataTest : public ModuleSettingsTest {};

// Six of the child elements carry this one name, so only their order tells them apart.
const QString kPosition = QStringLiteral("VeskLastScreenPositionClass");

TEST_F(BracingSystemDataTest, NewSettingsWriteEveryStoredFieldWithItsDefault) {
  const VeskFieldTable& table = VeskBracingSystemDataSaveDataTypeFields();
  // 65 + 28 = 93, so no field of this table is left over for the IfChanged rule.
  EXPECT_EQ(table.fields().size(), 93u);
  EXPECT_EQ(table.CountWithRule(VeskWriteRule::Always), 65);
  EXPECT_EQ(table.CountWithRule(VeskWriteRule::Never), 28);

  VeskBracingSystemDataClass settings(nullptr);
  const QStringList names = AttributeNames(settings);
  // The base adds its six names, which makes 71 attributes for a new object.
  ASSERT_EQ(names.size(), BaseAttributeNames().size() + 65);
  const struct {
    const char* name;
    const char* value;
  } defaults[] = {
      {"BracingCapacityOneSide", "0.45"}, {"BracingCapacityTwoSides", "0.75"},
      {"EndFastenerOffset", "100"},       {"MinimumWallLength", "100"},
      {"MinimumItemLength", "100"},       {"WallDefinitionName", ""},
      {"BracingColor", "65535"},          {"InsideWallFillColor", "5227072"},
      {"WallFillColor", "15711680"},      {"WindowColor", "12615680"},
      {"FloorBelowColor", "12632256"},    {"SpanGroupColor", "15793151"},
      {"StudColor", "128"},               {"FillWallsColor", "0"},
      {"ShowBracingLabels", "-1"},        {"ShowTexture3D", "0"},
      {"ShowWallNodesOnly2D", "0"},       {"ShowDraftNotes2D", "-1"},
      {"ShowWallDetails", "0"},           {"ShowModelView", "0"},
      {"DisplaySpanGroupInOrder", "0"},
  };
  // The name is looked up apart from the value because WallDefinitionName is written even when
  // empty. Switches appear as -1 for true and 0 for false.
  for (const auto& d : defaults) {
    const QString name = QString::fromLatin1(d.name);
    EXPECT_TRUE(names.contains(name)) << d.name;
    EXPECT_EQ(AttributeValue(settings, name), QString::fromLatin1(d.value)) << d.name;
  }
  // These are fields held in memory only: the record has them, but no attribute may carry them.
  for (const char* runTime : {"StartFrom3DView", "ShowEndCutWallSpans2D", "ViewDraftSpanOutline", "ShowWallAsType",
                              "ShowFloorAbove", "ShowFloorBelow", "OffsetX", "NumberOff", "NumberOffPerp"})
    EXPECT_FALSE(names.contains(QString::fromLatin1(runTime))) << runTime;

  EXPECT_EQ(ChildElements(settings),
            (QStringList{kPosition, "VeskConstructionLinePenClass", "VeskPipePenClass",
                         "VeskDrawingPlaneSystemDataClass", "VeskApplicationSettingsClass", kPosition, kPosition,
                         kPosition, kPosition, kPosition, "VeskScheduleFontClass"}));
  EXPECT_EQ(settings.numberOfHotKeys(), 3);
  EXPECT_EQ(settings.wallDefinition(), nullptr);
}

TEST_F(BracingSystemDataTest, StoredFieldsRoundTripAndRunTimeFieldsStayOutOfTheFile) {
  VeskBracingSystemDataClass settings(nullptr);
  auto& d = settings.bracingData;
  d.BracingCapacityOneSide = 0.5;
  d.MinimumItemLength = 250;
  // The ampersand and the quotes have to be escaped on writing and turned back on reading, or the
  // attribute would end early or come back altered.
  settings.setWallDefinitionName(QStringLiteral("90 & \"ext\""));
  d.DraftSpanColor = 255;
  d.ShowNodes2D = false;
  d.ShowWallDetails = true;
  d.DisplayFlooringInOrder = 1;
  // The five run-time fields from here on get values other than those of a new object, so that
  // keeping them and losing them give different results below.
  d.StartFrom3DView = true;
  d.ShowWallAsType = swat_WallLines;
  d.ShowFloorAbove = true;
  d.OriginX = 12.5;
  d.NumberOff = 4;
  settings.constructionLinePen()->setWidth(3);
  settings.drawingPlaneSystemData()->setShowPipe(false);

  auto snapshot = SnapshotCopy<VeskBracingSystemDataClass>(settings);
  auto file = XmlCopy<VeskBracingSystemDataClass>(settings);
  for (auto* copy : {snapshot.get(), file.get()}) {
    // The copy helpers return null when the class is wrong, so the test has to stop here before
    // the pointer is used.
    ASSERT_TRUE(copy);
    // Equal XML says nothing about the run-time fields, which it leaves out. They are therefore
    // compared one by one after the loop.
    EXPECT_EQ(XmlText(*copy), XmlText(settings));
    EXPECT_DOUBLE_EQ(copy->bracingData.BracingCapacityOneSide, 0.5);
    EXPECT_EQ(copy->bracingData.MinimumItemLength, 250);
    EXPECT_EQ(copy->wallDefinitionName(), QStringLiteral("90 & \"ext\""));
    EXPECT_EQ(copy->bracingData.DraftSpanColor, 255);
    EXPECT_FALSE(copy->bracingData.ShowNodes2D);
    EXPECT_TRUE(copy->bracingData.ShowWallDetails);
    EXPECT_EQ(copy->bracingData.DisplayFlooringInOrder, 1);
    EXPECT_EQ(copy->constructionLinePen()->width(), 3);
    EXPECT_FALSE(copy->drawingPlaneSystemData()->showPipe());
  }
  // Snapshots (copy, undo) keep the run-time fields; the file does not.
  EXPECT_TRUE(snapshot->bracingData.StartFrom3DView);
  EXPECT_EQ(snapshot->bracingData.ShowWallAsType, swat_WallLines);
  EXPECT_TRUE(snapshot->bracingData.ShowFloorAbove);
  EXPECT_DOUBLE_EQ(snapshot->bracingData.OriginX, 12.5);
  EXPECT_EQ(snapshot->bracingData.NumberOff, 4);
  // The file copy shows a new object's defaults instead of the values set above: ShowWallAsType
  // falls back from swat_WallLines to swat_WallDetails, and NumberOff from 4 to 0.
  EXPECT_FALSE(file->bracingData.StartFrom3DView);
  EXPECT_EQ(file->bracingData.ShowWallAsType, swat_WallDetails);
  EXPECT_FALSE(file->bracingData.ShowFloorAbove);
  EXPECT_DOUBLE_EQ(file->bracingData.OriginX, 0.0);
  EXPECT_EQ(file->bracingData.NumberOff, 0);

  // A file that names them anyway does not set them.
  auto read = ReadXml<VeskBracingSystemDataClass>(QStringLiteral(
      "<VeskBracingSystemDataClass ShowWallAsType=\"swat_WallLines\" ShowFloorBelow=\"-1\" OffsetX=\"5\"/>"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->bracingData.ShowWallAsType, swat_WallDetails);
  EXPECT_FALSE(read->bracingData.ShowFloorBelow);
  EXPECT_DOUBLE_EQ(read->bracingData.OffsetX, 0.0);
}

TEST_F(BracingSystemDataTest, ReadingMatchesNamesIgnoringCaseAndRejectsBadNumbers) {
  auto read = ReadXml<VeskBracingSystemDataClass>(
      QStringLiteral("<VeskBracingSystemDataClass endfasteneroffset=\"75\" WALLCOLOR=\"128\" "
                     "ShowPipe3D=\"0\" WallDefinitionName=\"%1\" Show3DView=\"-1\"/>")
          .arg(QString(90, u'w')));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->bracingData.EndFastenerOffset, 75);
  EXPECT_EQ(read->bracingData.WallColor, 128);
  EXPECT_FALSE(read->bracingData.ShowPipe3D);
  // Reading applies the same limit as the setter: of the 90 characters in the file the first 80
  // are kept.
  EXPECT_EQ(read->wallDefinitionName(), QString(80, u'w'));
  EXPECT_TRUE(read->show3DView());
  // Each text is valid XML but does not fit its field: a fraction for an integer, words for a
  // real, a colour and a switch. The error has to reach the caller instead of the default being
  // kept silently.
  for (const char* bad : {"EndFastenerOffset=\"1.5\"", "BracingCapacityOneSide=\"half\"", "StudColor=\"red\"",
                          "ShowNode3D=\"maybe\""})
    EXPECT_THROW(ReadXml<VeskObjectClass>(QStringLiteral("<VeskBracingSystemDataClass %1/>").arg(QLatin1String(bad))),
                 EConvertError)
        << bad;
}

TEST_F(BracingSystemDataTest, WallDefinitionNameMarksOnlyARealChange) {
  VeskObjectClass owner(nullptr);
  VeskBracingSystemDataClass settings(&owner);
  // A new object's name is empty already, and a null QString compares equal to an empty one, so
  // nothing changes.
  settings.setWallDefinitionName(QString());
  EXPECT_FALSE(settings.modified());
  settings.setWallDefinitionName(QStringLiteral("Ext"));
  EXPECT_TRUE(settings.modified());
  // The mark is passed up to the parent given in the constructor.
  EXPECT_TRUE(owner.modified());
  settings.ReSetModified();
  settings.setWallDefinitionName(QStringLiteral("Ext"));
  EXPECT_FALSE(settings.modified());
  // The comparison respects case, so Ext to EXT is a real change.
  settings.setWallDefinitionName(QStringLiteral("EXT"));
  EXPECT_TRUE(settings.modified());
  // Cutting comes before comparing. The 100 characters are stored as 80, and when the same 100 are
  // set again they are cut to the text already held, so no mark is made.
  settings.setWallDefinitionName(QString(100, u'x'));
  EXPECT_EQ(settings.wallDefinitionName(), QString(80, u'x'));
  settings.ReSetModified();
  settings.setWallDefinitionName(QString(100, u'x'));  // the same text once cut
  EXPECT_FALSE(settings.modified());
}

// The model viewer's position is written before the base's five positions
// and comes back to it, from a file, a snapshot and an undo alike.
TEST_F(BracingSystemDataTest, EveryPositionReturnsToItsViewer) {
  // Every position gets a different top value, so two positions that change places are noticed.
  VeskBracingSystemDataClass settings(nullptr);
  settings.viewModelPosition()->setFormTop(10);
  settings.viewBitmapPosition()->setFormTop(1);
  settings.viewMemDetPositionS()->setFormTop(2);
  settings.viewMemDetPositionD()->setFormTop(3);
  settings.viewModDetPositionS()->setFormTop(4);
  settings.viewModDetPositionD()->setFormTop(5);
  const auto check = [](const VeskBracingSystemDataClass& s, const char* what) {
    EXPECT_EQ(s.viewModelPosition()->formTop(), 10) << what;
    EXPECT_EQ(s.viewBitmapPosition()->formTop(), 1) << what;
    EXPECT_EQ(s.viewMemDetPositionS()->formTop(), 2) << what;
    EXPECT_EQ(s.viewMemDetPositionD()->formTop(), 3) << what;
    EXPECT_EQ(s.viewModDetPositionS()->formTop(), 4) << what;
    EXPECT_EQ(s.viewModDetPositionD()->formTop(), 5) << what;
  };
  auto file = XmlCopy<VeskBracingSystemDataClass>(settings);
  ASSERT_TRUE(file);
  check(*file, "file");
  auto snapshot = SnapshotCopy<VeskBracingSystemDataClass>(settings);
  ASSERT_TRUE(snapshot);
  check(*snapshot, "snapshot");

  VeskMemoryStream before;
  // The stream is not rewound after saving or between the two restores, so RestoreItUndoRedo has
  // to work wherever the stream stands and must leave the saved state usable for a second undo.
  settings.SaveIt(before);
  settings.viewModelPosition()->setFormTop(0);
  settings.viewModDetPositionD()->setFormTop(0);
  settings.RestoreItUndoRedo(before);
  check(settings, "first undo");
  settings.RestoreItUndoRedo(before);
  check(settings, "second undo");
  // A position brought back by undo still has to belong to these settings.
  EXPECT_EQ(settings.viewModelPosition()->parent(), &settings);
}

TEST_F(BracingSystemDataTest, PastingLeavesTheEditorsRunTimeState) {
  VeskBracingSystemDataClass from(nullptr);
  from.bracingData.BracingCapacityTwoSides = 0.8;
  from.bracingData.MinimumWallLength = 300;
  from.setWallDefinitionName(QStringLiteral("Int"));
  from.bracingData.EndConditionColor = 7;
  from.bracingData.FillWallsColor = true;
  from.bracingData.StartFrom3DView = true;
  from.bracingData.ShowOpeningLabels = true;
  from.bracingData.ShowSolidSpanFullLabels = false;
  from.bracingData.ShowModelView = true;
  from.bracingData.DisplaySpanMaterialInOrder = 1;
  from.bracingData.ShowWallDetails = true;
  from.bracingData.ShowWallAsType = swat_WallLayout;
  from.bracingData.ShowEndCutWallSpans2D = true;
  from.bracingData.ViewDraftSpanOutline = true;
  from.bracingData.ShowFloorBelow = true;
  from.bracingData.OffsetDistancePerp = 9;
  from.bracingData.RedPoint = true;
  from.viewModelPosition()->setFormWidth(777);
  from.pipePen()->setColor(255);
  from.drawingPlaneSystemData()->setShowWall(false);
  from.setStartPageNumber(3);

  VeskObjectClass owner(nullptr);
  VeskBracingSystemDataClass to(&owner);
  // The target's values differ from the source's, and swat_WallCrossing also differs from the
  // default swat_WallDetails. A value that was kept can so be told from one that was copied or
  // reset.
  to.bracingData.ShowWallAsType = swat_WallCrossing;
  to.bracingData.OffsetDistancePerp = 2;
  // What a paste leaves out is not the same set as what a file leaves out. StartFrom3DView is
  // never written to a file but is pasted, while ShowWallDetails is written to a file but stays
  // the target's own in a paste.
  from.PastePropertiesTo(&to, true);
  EXPECT_DOUBLE_EQ(to.bracingData.BracingCapacityTwoSides, 0.8);
  EXPECT_EQ(to.bracingData.MinimumWallLength, 300);
  EXPECT_EQ(to.wallDefinitionName(), QStringLiteral("Int"));
  EXPECT_TRUE(to.modified());
  EXPECT_EQ(to.bracingData.EndConditionColor, 7);
  EXPECT_TRUE(to.bracingData.FillWallsColor);
  EXPECT_TRUE(to.bracingData.StartFrom3DView);
  EXPECT_TRUE(to.bracingData.ShowOpeningLabels);
  EXPECT_FALSE(to.bracingData.ShowSolidSpanFullLabels);
  EXPECT_TRUE(to.bracingData.ShowModelView);
  EXPECT_EQ(to.bracingData.DisplaySpanMaterialInOrder, 1);
  EXPECT_EQ(to.viewModelPosition()->formWidth(), 777);
  EXPECT_EQ(to.pipePen()->color(), 255);
  EXPECT_FALSE(to.drawingPlaneSystemData()->showWall());
  EXPECT_EQ(to.startPageNumber(), 3);
  // The running editor's state stays the target's.
  EXPECT_FALSE(to.bracingData.ShowWallDetails);
  EXPECT_EQ(to.bracingData.ShowWallAsType, swat_WallCrossing);
  EXPECT_FALSE(to.bracingData.ShowEndCutWallSpans2D);
  EXPECT_FALSE(to.bracingData.ViewDraftSpanOutline);
  EXPECT_FALSE(to.bracingData.ShowFloorBelow);
  EXPECT_DOUBLE_EQ(to.bracingData.OffsetDistancePerp, 2.0);
  EXPECT_FALSE(to.bracingData.RedPoint);
}

}  // namespace
