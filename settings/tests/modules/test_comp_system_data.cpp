/*
 * Checks a module settings object whose record is described by a field table, and the schedule
 * view it owns. Expected attribute names come from the table, while counts and defaults are
 * spelled out, so adding a field means changing the numbers here. Changed values are sent through
 * XML, snapshots, pasting and the import of old text files, and one test damages snapshots on
 * purpose to see the right class named. Helpers strip the common base's attributes, so the
 * comparisons see this class's own. The last test needs no fixture and checks enum names against
 * their values.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "SettingsTestSupport.h"
#include "VeskCompSystemData.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskWallDefinition.h"

using namespace settings_test;

namespace {

class CompSystemDataTest : public SettingsTest {
 protected:
  // This hides the function of the same name in SettingsTest, which then does not run for this
  // suite. The common classes are therefore registered here again, ahead of the module's own.
  static void SetUpTestSuite() {
    RegisterSettingsClasses();
    RegisterCompSettingsClasses();
  }
  // The file is opened without text mode, so the line ends in the text go out unchanged. It is
  // closed when the function returns, before an import reads it. A failed open ends only this
  // helper, not the calling test, but still counts as a failure.
  void WriteFile(const QString& name, const char* text) {
    QFile f(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  // Each test runs on a new fixture object and so starts with an empty folder, which the import
  // test needs for its case without files.
  QTemporaryDir dir;
};

const VeskFieldTable& Fields() { return VeskCompSystemDataSaveDataTypeFields(); }

// The attribute names the table itself lists for a rule, in table order.
QStringList TableNames(VeskWriteRule rule) {
  QStringList names;
  for (const VeskFieldInfo& f : Fields().fields())
    if (f.rule == rule) names << QString::fromLatin1(f.xmlName);
  return names;
}

// The attributes this class adds after those of the module settings base.
std::vector<std::pair<QString, QString>> OwnAttributes(VeskCompSystemDataClass& settings) {
  // A bare base object tells how many leading attributes to drop. This relies on the base writing
  // its attributes first, and as many for the object under test as for a new one.
  VeskSystemCommonDataClass base(nullptr);
  VeskXMLAttributes baseAttributes;
  base.SaveXMLAttributes(baseAttributes);
  VeskXMLAttributes attributes;
  settings.SaveXMLAttributes(attributes);
  return {attributes.items().begin() + baseAttributes.count(), attributes.items().end()};
}

QStringList NamesOf(const std::vector<std::pair<QString, QString>>& items) {
  QStringList names;
  for (const auto& [name, value] : items) names << name;
  return names;
}

QString ValueOf(const std::vector<std::pair<QString, QString>>& items, const QString& name) {
  for (const auto& [n, v] : items)
    if (n == name) return v;
  // An attribute that is not there has to look different from one written with an empty value,
  // such as TimberMaterialName in new settings.
  return QStringLiteral("<absent>");
}

TEST_F(CompSystemDataTest, NewSettingsWriteEveryAlwaysFieldOfTheTable) {
  // The 183 fields are 173 written always, 9 written if changed and 1 never written. New settings
  // therefore write exactly 173 attributes.
  EXPECT_EQ(Fields().fields().size(), 183u);
  EXPECT_EQ(Fields().CountWithRule(VeskWriteRule::IfChanged), 9);
  EXPECT_EQ(Fields().CountWithRule(VeskWriteRule::Never), 1);
  EXPECT_EQ(TableNames(VeskWriteRule::Never), QStringList{"DrawLoads"});
  EXPECT_EQ(TableNames(VeskWriteRule::IfChanged),
            (QStringList{"LiveLoadDeflectionOnly", "LiveLoadDeflectionOnlyT", "LiveLoadDeflectionOnlyS",
                         "LiveLoadDeflectionOnlyC", "DeflectionSpanLimit", "DeflectionSpanLimitT",
                         "DeflectionSpanLimitS", "DeflectionSpanLimitC", "ApplyLoadSharing"}));

  VeskCompSystemDataClass settings(nullptr);
  const auto own = OwnAttributes(settings);
  EXPECT_EQ(own.size(), 173u);
  // Comparing the whole lists also fixes the order: attributes come out in the order of the table.
  EXPECT_EQ(NamesOf(own), TableNames(VeskWriteRule::Always));

  const struct {
    const char* name;
    const char* value;
  } defaults[] = {
      {"DesignLimitState", "-1"},        {"ShowUDLListAlphabetically", "0"},
      {"FMListLEft", "100"},             {"ExcelViewerHeight", "370"},
      {"DefaultSpanMaterialType", "smt_Timber"}, {"TimberMaterialName", ""},
      {"TimberBearingLength", "35"},     {"CrossLamPNMethodType", "clpnmt_SAM"},
      {"CrossLamPAMethodType", "clpamt_Simple"}, {"SteelWebStiffnerWidth", "8"},
      {"MinimumAxialLoad", "0.01"},      {"NumberOfLoadDivisions", "2"},
      {"TimberColor", "32896"},          {"SteelColor", "16711680"},
      {"THSteelColor", "0"},             {"FrameDisplaceLimitsColor", "8421376"},
      {"FramePassColor", "32768"},       {"WSEditorColor", "-16777199"},
      {"LSEditorColor", "-16777188"},    {"LSSEditorColor", "-16777197"},
      {"AxialSupportColor", "255"},      {"UsedSimplifiedCount", "1"},
      {"LoadArrowSpacing", "5"},         {"NumberOfSegmentsDraw", "32"},
      {"DeflectionDiagramScale", "10"},  {"Show3DLocationSettings", "0"},
  };
  // Enums are written by name and switches as -1 or 0. A field that was not written fails here
  // with the marker text as its value.
  for (const auto& d : defaults)
    EXPECT_EQ(ValueOf(own, QString::fromLatin1(d.name)), QString::fromLatin1(d.value)) << d.name;
  // No attribute shows this field, so its default is read from the record.
  EXPECT_TRUE(settings.compData.DrawLoads);

  EXPECT_EQ(ChildElements(settings),
            (QStringList{"VeskFrameSpanFontClass", "VeskFrameNodeFontClass", "VeskApplicationSettingsClass",
                         "VeskLastScreenPositionClass", "VeskLastScreenPositionClass", "VeskLastScreenPositionClass",
                         "VeskLastScreenPositionClass", "VeskLastScreenPositionClass",
                         "VeskCompScheduleViewDataClass", "VeskScheduleFontClass"}));
  EXPECT_EQ(settings.numberOfHotKeys(), 3);
  EXPECT_EQ(settings.compScheduleViewData()->parent(), &settings);
  // Building and attaching the fonts and the schedule view must not mark a new object.
  EXPECT_FALSE(settings.modified());
}

// A field is left out when it equals its own default, which differs from field to field. 4500 is
// the default of DeflectionSpanLimitT and is not written there, but for DeflectionSpanLimit, whose
// default is 5000, the same 4500 is a change and is written. 0 and -1 are ordinary values too and
// do not mean unset.
TEST_F(CompSystemDataTest, DeflectionDefaultsAreWrittenOnlyWhenChanged) {
  const struct {
    void (*change)(VeskCompSystemDataSaveDataType&);
    const char* name;
    const char* written;  // null: not written
  } cases[] = {
      {[](VeskCompSystemDataSaveDataType& d) { d.DeflectionSpanLimitT = 5000; }, "DeflectionSpanLimitT", "5000"},
      {[](VeskCompSystemDataSaveDataType& d) { d.DeflectionSpanLimitT = 4500; }, "DeflectionSpanLimitT", nullptr},
      {[](VeskCompSystemDataSaveDataType& d) { d.DeflectionSpanLimit = 4500; }, "DeflectionSpanLimit", "4500"},
      {[](VeskCompSystemDataSaveDataType& d) { d.DeflectionSpanLimit = 5000; }, "DeflectionSpanLimit", nullptr},
      {[](VeskCompSystemDataSaveDataType& d) { d.DeflectionSpanLimitS = 0; }, "DeflectionSpanLimitS", "0"},
      {[](VeskCompSystemDataSaveDataType& d) { d.DeflectionSpanLimitC = -1; }, "DeflectionSpanLimitC", "-1"},
      {[](VeskCompSystemDataSaveDataType& d) { d.LiveLoadDeflectionOnly = false; }, "LiveLoadDeflectionOnly", "0"},
      {[](VeskCompSystemDataSaveDataType& d) { d.LiveLoadDeflectionOnlyT = false; }, "LiveLoadDeflectionOnlyT", "0"},
      {[](VeskCompSystemDataSaveDataType& d) { d.LiveLoadDeflectionOnlyS = false; }, "LiveLoadDeflectionOnlyS", "0"},
      {[](VeskCompSystemDataSaveDataType& d) { d.LiveLoadDeflectionOnlyC = false; }, "LiveLoadDeflectionOnlyC", "0"},
      {[](VeskCompSystemDataSaveDataType& d) { d.ApplyLoadSharing = false; }, "ApplyLoadSharing", "0"},
      {[](VeskCompSystemDataSaveDataType& d) { d.DrawLoads = false; }, "DrawLoads", nullptr},
  };
  for (const auto& c : cases) {
    VeskCompSystemDataClass settings(nullptr);
    c.change(settings.compData);
    const auto own = OwnAttributes(settings);
    const QString value = ValueOf(own, QString::fromLatin1(c.name));
    if (c.written) {
      EXPECT_EQ(value, QString::fromLatin1(c.written)) << c.name;
      // One changed field adds one attribute, 173 + 1 = 174, so the count also shows that no other
      // conditional field came along.
      EXPECT_EQ(own.size(), 174u) << c.name;
    } else {
      EXPECT_EQ(value, QStringLiteral("<absent>")) << c.name;
      EXPECT_EQ(own.size(), 173u) << c.name;
    }
  }
}

// Every attribute changed from its default, the nine conditional ones
// included, comes back through a file and through a snapshot.
TEST_F(CompSystemDataTest, EveryFieldRoundTrips) {
  VeskCompSystemDataClass fresh(nullptr);
  std::vector<std::pair<QString, QString>> changed;
  // Derives a different value for each attribute from the text of its default, so fields added to
  // the table later are covered without being named here.
  for (const auto& [name, value] : OwnAttributes(fresh)) {
    bool isInt = false;
    const int i = value.toInt(&isInt);
    QString next;
    // -1 and 0 come before the other integers because they may belong to switches, which are
    // written only as these two; adding 7 would give 6 or 7. Other integers move by 7, so 35
    // becomes 42, and reals by a half, so 0.01 becomes 0.51. Whatever matches no branch is taken
    // for a real, so an enum with another default needs a branch of its own.
    if (value == u"-1")
      next = QStringLiteral("0");
    else if (value == u"0")
      next = QStringLiteral("-1");
    else if (isInt)
      next = QString::number(i + 7);
    else if (value == u"smt_Timber")
      next = QStringLiteral("smt_Concrete");
    else if (value == u"clpnmt_SAM")
      next = QStringLiteral("clpnmt_Timoshenko");
    else if (value == u"clpamt_Simple")
      next = QStringLiteral("clpamt_K");
    else if (value.isEmpty())
      next = name + QStringLiteral(" ^1^ 1");
    else
      next = XMLRealText(XMLTextToReal(value) + 0.5);
    changed.emplace_back(name, next);
  }
  // The nine conditional fields are missing from a new object's attributes, so the loop above
  // cannot find them. Five switches and four limits are added by hand, each with a value other
  // than its default.
  for (const char* name : {"LiveLoadDeflectionOnly", "LiveLoadDeflectionOnlyT", "LiveLoadDeflectionOnlyS",
                           "LiveLoadDeflectionOnlyC", "ApplyLoadSharing"})
    changed.emplace_back(QString::fromLatin1(name), QStringLiteral("0"));
  for (const char* name : {"DeflectionSpanLimit", "DeflectionSpanLimitT", "DeflectionSpanLimitS",
                           "DeflectionSpanLimitC"})
    changed.emplace_back(QString::fromLatin1(name), QStringLiteral("6123"));

  VeskCompSystemDataClass settings(nullptr);
  for (const auto& [name, value] : changed) settings.RestoreAttribute(name, value);
  EXPECT_FALSE(settings.modified());  // reading stores without marking
  // Reading ignores an attribute of this name, so the field is changed directly in the record.
  settings.compData.DrawLoads = false;
  settings.frameSpanFont()->setName(QStringLiteral("Tahoma"));
  settings.frameNodeFont()->setSize(14);
  settings.compScheduleViewData()->setShowSpacing(true);

  const auto written = OwnAttributes(settings);
  // All nine conditional fields now differ from their defaults, which gives 173 + 9 = 182.
  ASSERT_EQ(written.size(), 182u);
  for (const auto& [name, value] : changed) EXPECT_EQ(ValueOf(written, name), value) << name.toStdString();
  // In attribute text ^1^ stands for an ampersand. RestoreAttribute turned it into the character,
  // and the comparison above showed that saving turns it back.
  EXPECT_EQ(settings.timberMaterialName(), QStringLiteral("TimberMaterialName & 1"));
  // The loop swapped every smt_Timber default for smt_Concrete, and the getter has to show the
  // same value as the attribute.
  EXPECT_EQ(settings.defaultSupportMaterialType(), smt_Concrete);

  auto fromFile = XmlCopy<VeskCompSystemDataClass>(settings);
  auto fromSnapshot = SnapshotCopy<VeskCompSystemDataClass>(settings);
  for (VeskCompSystemDataClass* copy : {fromFile.get(), fromSnapshot.get()}) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(Attributes(*copy), Attributes(settings));
    // The attribute text covers the settings alone; the full XML also takes in the fonts, the
    // schedule view and the other children.
    EXPECT_EQ(XmlText(*copy), XmlText(settings));
    EXPECT_EQ(copy->frameSpanFont()->name(), QStringLiteral("Tahoma"));
    EXPECT_EQ(copy->frameNodeFont()->size(), 14);
    // Comparing the addresses of the class records asks for exactly this class, so a view that
    // came back as the plain schedule view would fail.
    EXPECT_EQ(&copy->compScheduleViewData()->ClassInfo(), &VeskCompScheduleViewDataClass::StaticClassInfo());
    EXPECT_TRUE(copy->compScheduleViewData()->showSpacing());
  }
  // DrawLoads lives in memory and snapshots only.
  EXPECT_TRUE(fromFile->compData.DrawLoads);
  EXPECT_FALSE(fromSnapshot->compData.DrawLoads);
}

TEST_F(CompSystemDataTest, ReadingAttributes) {
  const QString longText(100, u'x');
  auto read = ReadXml<VeskCompSystemDataClass>(
      QStringLiteral("<VeskCompSystemDataClass deflectionspanlimit=\"4200\" SupportingMaterialName=\"old\" "
                     "SuppTimberMaterialName=\"new\" SuppTimberGradeName=\"new\" SupportingGradeName=\"old\" "
                     "DrawLoads=\"0\" SteelMaterialName=\"%1\" DefaultSpanMaterialType=\"SMT_steel\" "
                     "CrossLamPNMethodType=\"clpnmt_Unknown\" MinWeight=\"3\"/>")
          .arg(longText));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->compData.DeflectionSpanLimit, 4200);
  EXPECT_EQ(read->suppTimberMaterialName(), QStringLiteral("new"));  // the one read last
  // Here the pair stands the other way round. SupportingGradeName fills the same field as
  // SuppTimberGradeName and comes second, so its value stays: the position in the element decides,
  // not the name used.
  EXPECT_EQ(read->suppTimberGradeName(), QStringLiteral("old"));
  EXPECT_TRUE(read->compData.DrawLoads);
  // Names are cut to 80 characters when read, as they are by the setters.
  EXPECT_EQ(read->steelMaterialName(), longText.left(80));
  // Enum names are matched without regard to case, so SMT_steel is accepted.
  EXPECT_EQ(read->defaultSpanMaterialType(), smt_Steel);
  EXPECT_EQ(read->crossLamPNMethodType(), clpnmt_SAM);  // unknown names keep the value
  // MinWeight stands on the settings element and does not reach the schedule view it owns.
  EXPECT_EQ(read->compScheduleViewData()->minimumWeightToShow(), 1);
  EXPECT_FALSE(read->modified());

  // Unlike an unknown enum name, which keeps the old value, text that does not convert to a number
  // or a switch stops the reading with an error.
  for (const char* bad : {"<VeskCompSystemDataClass NumberOfSegments=\"eight\"/>",
                          "<VeskCompSystemDataClass MinimumEdgeLength=\"1.5\"/>",
                          "<VeskCompSystemDataClass MinimumUDLLoad=\"x\"/>",
                          "<VeskCompSystemDataClass ShowFrameNodes=\"yes\"/>"})
    EXPECT_THROW(ReadXml<VeskObjectClass>(QString::fromLatin1(bad)), EConvertError) << bad;
}

TEST_F(CompSystemDataTest, ChildrenReplaceTheirRoles) {
  auto read = ReadXml<VeskCompSystemDataClass>(QStringLiteral(
      "<VeskCompSystemDataClass>"
      "<VeskFrameNodeFontClass Name=\"Courier\" Size=\"11\"/>"
      "<VeskFrameSpanFontClass Size=\"9\"/>"
      "<VeskScheduleViewDataClass FirstColWidth=\"0.25\" ShowRevisions=\"-1\"/>"
      "</VeskCompSystemDataClass>"));
  // The node font stands before the span font here, the reverse of the order in which they are
  // written. Children must therefore be recognised by their class and not by their position.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->frameNodeFont()->name(), QStringLiteral("Courier"));
  EXPECT_EQ(read->frameNodeFont()->size(), 11);
  EXPECT_EQ(read->frameSpanFont()->size(), 9);
  EXPECT_EQ(read->frameSpanFont()->parent(), read.get());
  // A plain schedule view is taken over into the module's class.
  VeskCompScheduleViewDataClass* view = read->compScheduleViewData();
  EXPECT_EQ(&view->ClassInfo(), &VeskCompScheduleViewDataClass::StaticClassInfo());
  EXPECT_EQ(view->parent(), read.get());
  EXPECT_DOUBLE_EQ(view->firstColWidth(), 0.25);
  EXPECT_TRUE(view->showRevisions());
  // The element does not mention this switch, so the default of true has to survive the change of
  // class.
  EXPECT_TRUE(view->showFFInSchedule());
  EXPECT_FALSE(read->modified());
  // The view that was read takes the place of the one built in the constructor; if it were added
  // beside it, two elements would be written.
  EXPECT_EQ(ChildElements(*read).count(QStringLiteral("VeskCompScheduleViewDataClass")), 1);
}

TEST_F(CompSystemDataTest, SettersMarkOnlyRealChanges) {
  VeskCompSystemDataClass settings(nullptr);
  // New settings hold an empty name and these same two enum values, so none of the three calls
  // changes anything.
  settings.setTimberMaterialName(QString());
  settings.setDefaultSpanMaterialType(smt_Timber);
  settings.setCrossLamPAMethodType(clpamt_Simple);
  EXPECT_FALSE(settings.modified());

  settings.setTimberMaterialName(QStringLiteral("Pine"));
  EXPECT_TRUE(settings.modified());
  settings.ReSetModified();
  settings.setTimberMaterialName(QStringLiteral("pine"));  // case counts
  EXPECT_TRUE(settings.modified());
  EXPECT_EQ(settings.timberMaterialName(), QStringLiteral("pine"));

  const QString longName(90, u'n');
  // The setter has to cut before it compares. If it compared the full 90 characters with the 80 it
  // stores, setting the same long name again would count as a change each time.
  settings.setSuppConcreteGradeName(longName);
  EXPECT_EQ(settings.suppConcreteGradeName(), longName.left(80));
  settings.ReSetModified();
  settings.setSuppConcreteGradeName(longName);  // the same 80 characters
  EXPECT_FALSE(settings.modified());
  settings.setDefaultSupportMaterialType(smt_Steel);
  EXPECT_TRUE(settings.modified());
}

TEST_F(CompSystemDataTest, ScaleResetAndEnvelope) {
  for (ScaleType scale : {sct_SpanDepth, sct_LoadDepth, sct_LineDiameter, sct_DeflectionRatio}) {
    VeskCompSystemDataClass settings(nullptr);
    settings.compData.DeflectionDiagramScale = 35;
    settings.ResetScale(scale);
    // Only sct_DeflectionRatio puts this scale back to its default of 10; the other three kinds
    // must leave the 35 alone.
    EXPECT_EQ(settings.compData.DeflectionDiagramScale, scale == sct_DeflectionRatio ? 10 : 35) << int(scale);
  }
  const struct {
    bool results, detailed, expected;
  } envelopes[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
  // All four combinations are tried, because either switch by itself is enough to show the
  // envelope.
  for (const auto& e : envelopes) {
    VeskCompSystemDataClass settings(nullptr);
    settings.compData.ShowResultsEnvelope = e.results;
    settings.compData.ShowDetailedEnvelope = e.detailed;
    EXPECT_EQ(settings.showEnvelope(), e.expected) << e.results << e.detailed;
  }
}

TEST_F(CompSystemDataTest, PastingCopiesEveryFieldAndTheFonts) {
  VeskCompSystemDataClass from(nullptr);
  from.compData.DrawLoads = false;
  from.compData.MinimumPointLoad = 0.5;
  from.compData.GlueGapColor = 123;
  from.compData.DeflectionSpanLimitT = 3000;
  from.setShow3DView(true);
  from.frameSpanFont()->setName(QStringLiteral("Verdana"));
  from.frameNodeFont()->setStyle(VeskFontClass::GetFontStyles(fsItalic));
  from.compScheduleViewData()->setShowFFInSchedule(false);

  VeskCompSystemDataClass to(nullptr);
  from.PastePropertiesTo(&to, false);
  // The XML comparison below cannot notice this field, since a file never holds it, so it is
  // checked separately.
  EXPECT_FALSE(to.compData.DrawLoads);
  EXPECT_TRUE(to.show3DView());
  EXPECT_EQ(to.frameSpanFont()->name(), QStringLiteral("Verdana"));
  EXPECT_TRUE(to.frameNodeFont()->HasStyle(fsItalic));
  EXPECT_FALSE(to.compScheduleViewData()->showFFInSchedule());
  EXPECT_EQ(XmlText(to), XmlText(from));

  // Plain fields are copied directly; families and names through the
  // setters, which mark the target.
  to.ReSetModified();
  to.compData.MinimumAppliedMoment = 2.5;
  from.PastePropertiesTo(&to, false);
  // The second paste brings back the source's 0.01 over the 2.5 but leaves no mark: the field is
  // assigned directly, and the names and enums that go through setters are already equal. After a
  // paste, modified() therefore does not tell whether a plain field changed.
  EXPECT_DOUBLE_EQ(to.compData.MinimumAppliedMoment, 0.01);
  EXPECT_FALSE(to.modified());
  from.setSteelMaterialGradeName(QStringLiteral("300PLUS"));
  from.PastePropertiesTo(&to, false);
  EXPECT_TRUE(to.modified());
  EXPECT_EQ(to.steelMaterialGradeName(), QStringLiteral("300PLUS"));
}

TEST_F(CompSystemDataTest, ScheduleViewSwitches) {
  VeskCompScheduleViewDataClass view(nullptr);
  // The view's own switches are written only when they differ from their defaults, so a new view
  // writes no attributes.
  EXPECT_EQ(Attributes(view), QString());
  EXPECT_FALSE(view.hasChanged());

  view.setShowFFInSchedule(false);
  // The switch setters mark the object as modified, but hasChanged keeps a separate answer, which
  // stays false below.
  EXPECT_TRUE(view.modified());
  view.setShowDesignSpans(true);
  view.setShowBaseSpans(true);
  view.setShowSpacing(true);
  EXPECT_FALSE(view.hasChanged());  // the switches do not count
  // The span switches are not written under the names of their getters. In a file, ShowDesignSpans
  // and ShowBaseSpans have the crossed meaning described further down, so the current meaning
  // needs names of its own.
  EXPECT_EQ(Attributes(view),
            QStringLiteral("ShowFFInSchedule=0; DesignSpansShown=-1; BaseSpansShown=-1; ShowSpacing=-1"));
  view.ReSetModified();
  view.setShowSpacing(true);
  EXPECT_FALSE(view.modified());

  std::unique_ptr<VeskCompScheduleViewDataClass> copies[] = {XmlCopy<VeskCompScheduleViewDataClass>(view),
                                                             SnapshotCopy<VeskCompScheduleViewDataClass>(view)};
  for (const auto& copy : copies) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(Attributes(*copy), Attributes(view));
  }
  // The lower-case name is a switch of this class and FirstColWidth a field of the plain schedule
  // view, so both levels of reading are covered.
  auto lower = ReadXml<VeskCompScheduleViewDataClass>(
      QStringLiteral("<VeskCompScheduleViewDataClass showffinschedule=\"0\" FirstColWidth=\"0.3\"/>"));
  ASSERT_TRUE(lower);
  EXPECT_FALSE(lower->showFFInSchedule());
  EXPECT_DOUBLE_EQ(lower->firstColWidth(), 0.3);

  // A file written before the span switches had names of their own kept
  // the "Show base spans" box in ShowDesignSpans and the other the other
  // way round: each reads back as the box that was ticked.
  struct Old {
    const char* attributes;
    // The expected results of the getters, not the values of the attributes of similar name.
    bool base, design;
  } const olds[] = {{"ShowDesignSpans=\"-1\" ShowBaseSpans=\"0\"", true, false},
                    {"ShowDesignSpans=\"0\" ShowBaseSpans=\"-1\"", false, true},
                    {"showdesignspans=\"-1\"", true, false}};
  for (const Old& o : olds) {
    SCOPED_TRACE(o.attributes);
    auto old = ReadXml<VeskCompScheduleViewDataClass>(QStringLiteral("<VeskCompScheduleViewDataClass ") +
                                                      QLatin1String(o.attributes) + QStringLiteral("/>"));
    ASSERT_TRUE(old);
    // In the first case ShowDesignSpans is -1 and so ticks the base spans, while ShowBaseSpans is
    // 0 and leaves the design spans off. In the third case the second attribute is missing, and
    // its box stays off.
    EXPECT_EQ(old->showBaseSpans(), o.base);
    EXPECT_EQ(old->showDesignSpans(), o.design);
    // Saved again under the names of their own, read back alike.
    const auto again = XmlCopy<VeskCompScheduleViewDataClass>(*old);
    // If the old names were written again, every save and load would swap the two boxes.
    ASSERT_TRUE(again);
    EXPECT_EQ(again->showBaseSpans(), o.base);
    EXPECT_EQ(again->showDesignSpans(), o.design);
  }

  VeskCompScheduleViewDataClass target(nullptr);
  view.setFirstColWidth(0.4);
  view.PastePropertiesTo(&target, true);
  EXPECT_EQ(Attributes(target), Attributes(view));
}

// A snapshot ends with the records, base class first and the object's own last, and each record
// begins with its size. Stepping back by the size of the last record therefore lands on its size
// field, and adding the size of the base's record lands on the base's. The error has to name the
// class whose record does not fit, not simply the class of the object.
TEST_F(CompSystemDataTest, SnapshotRecordSizeNamesTheClass) {
  const struct {
    const VeskClassInfo& info;
    qsizetype offsetFromEnd;
    const char* expected;
  } cases[] = {
      {VeskCompSystemDataClass::StaticClassInfo(), sizeof(VeskCompSystemDataSaveDataType), "VeskCompSystemDataClass"},
      {VeskCompSystemDataClass::StaticClassInfo(),
       sizeof(VeskCompSystemDataSaveDataType) + sizeof(VeskSystemCommonDataSaveDataType),
       "VeskSystemCommonDataClass"},
      {VeskCompScheduleViewDataClass::StaticClassInfo(), sizeof(VeskCompScheduleViewDataSaveDataType),
       "VeskCompScheduleViewDataClass"},
      {VeskCompScheduleViewDataClass::StaticClassInfo(),
       sizeof(VeskCompScheduleViewDataSaveDataType) + sizeof(VeskScheduleViewDataSaveDataType),
       "VeskScheduleViewDataClass"},
  };
  for (const auto& c : cases) {
    auto object = VeskObjectClass::CreateInstance(c.info, nullptr);
    VeskMemoryStream s;
    object->SaveIt(s);
    s.Seek(s.size() - c.offsetFromEnd);
    // 77777 matches none of these records' sizes, so the check has to fail at exactly the record
    // that was overwritten.
    s.WriteInt32(77777);
    try {
      VeskObjectClass::RestoreFromStream(s, nullptr, false);
      // Reached only when nothing was thrown; an exception of another type is not caught here and
      // fails the test by itself.
      ADD_FAILURE() << c.expected << ": no error";
    } catch (const EDBBlobSize& e) {
      EXPECT_EQ(e.message(), QString::fromLatin1(c.expected));
    }
  }
}

TEST_F(CompSystemDataTest, ImportFromOldTextSettings) {
  // Without the files every imported field takes its default; others stay.
  VeskCompSystemDataClass missing(nullptr);
  // The values are moved off their defaults first, so that a reset can be told from a field left
  // alone. FMListTop goes from 999 back to 10, while FMColumnWidth5 and NumberOfSegments are not
  // imported and keep 77 and 3.
  missing.compData.FMListTop = 999;
  missing.compData.DesignLimitState = false;
  missing.compData.FMColumnWidth5 = 77;
  missing.compData.NumberOfSegments = 3;
  missing.LoadFromFile(dir.path() + u'/', nullptr);
  EXPECT_EQ(missing.compData.FMListTop, 10);
  EXPECT_TRUE(missing.compData.DesignLimitState);
  EXPECT_EQ(missing.compData.FMColumnWidth5, 77);
  EXPECT_EQ(missing.compData.NumberOfSegments, 3);
  EXPECT_TRUE(missing.show3DView());  // the base's import ran

  // The keys are spelled as the import looks them up and must not be corrected. Some differ from
  // the field they fill: FloatingMarkListLEft goes to FMListLEft, and UseLoadMagintudecalculator
  // to UseLoadMagnitudeEditor.
  WriteFile(QStringLiteral("Vesksys.sys"),
            "[SysData]\r\nShowUDLListEditor=0\r\nUseLoadMagintudecalculator=0\r\nFloatingMarkListLEft=11\r\n"
            "FloatingMarkListTop=12\r\nFloatingMarkListWidth=13\r\nFloatingMarkListHeight=\r\n"
            "FloatingMarkShowDependiciesType=2\r\nFMColumnWidth0=20\r\nFMColumnWidth1=21\r\nFMColumnWidth2=22\r\n"
            "FMColumnWidth3=23\r\nFMColumnWidth4=24\r\nFloatingMarkListVisible=1\r\nFloatingMarkShowSizeSelect=0\r\n"
            "FloatingMarkShowDescriptionSelect=0\r\nFloatingMarkShowAppliedLoadToMarksSelect=1\r\n"
            "UseHalfLayEqn=1\r\nShow3DView=0\r\n");
  WriteFile(QStringLiteral("Veskprogram.sys"),
            "[SysData_SD]\r\nLL_def=0\r\nDesignLimitState=0\r\n[SysData_PageLetter]\r\nBeforePageNumber=B\r\n");
  VeskCompSystemDataClass settings(nullptr);
  settings.LoadFromFile(dir.path() + u'/', nullptr);
  const VeskCompSystemDataSaveDataType& d = settings.compData;
  EXPECT_FALSE(d.ShowUDLListEditor);
  EXPECT_FALSE(d.UseLoadMagnitudeEditor);
  EXPECT_EQ(d.FMListLEft, 11);
  EXPECT_EQ(d.FMListTop, 12);
  EXPECT_EQ(d.FMListWidth, 13);
  EXPECT_EQ(d.FMListHeight, 500);  // blank key
  EXPECT_EQ(d.FMShowDependiciesType, 2);
  // Widths 0 to 3 are taken from the file; the last one is expected as 120, not the 24 given
  // there.
  EXPECT_EQ((std::vector<int>{d.FMColumnWidth0, d.FMColumnWidth1, d.FMColumnWidth2, d.FMColumnWidth3,
                              d.FMColumnWidth4}),
            (std::vector<int>{20, 21, 22, 23, 120}));
  EXPECT_TRUE(d.FMListVisible);
  EXPECT_FALSE(d.FMShowSize);
  EXPECT_FALSE(d.FMShowDescription);
  EXPECT_TRUE(d.FMShowReactions);
  EXPECT_TRUE(d.UseHalfLayEqn);
  // The single key LL_def=0 turns off all four switches, which are on by default.
  EXPECT_FALSE(d.LiveLoadDeflectionOnly);
  EXPECT_FALSE(d.LiveLoadDeflectionOnlyT);
  EXPECT_FALSE(d.LiveLoadDeflectionOnlyS);
  EXPECT_FALSE(d.LiveLoadDeflectionOnlyC);
  EXPECT_FALSE(d.DesignLimitState);
  // Neither file has a key of this name, and the field ends up true.
  EXPECT_TRUE(d.AxialReactsPosDown);
  // The base's import runs on the same folder: this value comes from the first file and the page
  // letter from the second.
  EXPECT_FALSE(settings.show3DView());
  EXPECT_EQ(settings.beforePageNumber(), QStringLiteral("B"));
}

// The ids themselves are not fixed, only their sequence. The first is looked up at run time and
// must come after the drawing plane class, and the other three have to be first + 1 to first + 3.
// Registering another class between these four, or changing their order, breaks the test.
TEST_F(CompSystemDataTest, ClassesAreRegisteredInTheirFixedOrder) {
  const VeskClassInfo* order[] = {&VeskCompScheduleViewDataClass::StaticClassInfo(),
                                  &VeskCompSystemDataClass::StaticClassInfo(),
                                  &VeskWallDefinitionClass::StaticClassInfo(),
                                  &VeskBracingWallDefinitionClass::StaticClassInfo()};
  const std::int32_t first = VeskObjectClass::GetClassID(*order[0]);
  EXPECT_GT(first, VeskObjectClass::GetClassID(VeskDrawingPlaneSystemDataClass::StaticClassInfo()));
  for (std::size_t i = 0; i < std::size(order); ++i)
    EXPECT_EQ(VeskObjectClass::GetClassID(*order[i]), first + std::int32_t(i)) << order[i]->className;
}

// Member kinds are written by name; the names follow the values, mt_None
// being 16 and the further kinds after it.
TEST(MemberTypeNamesTest, NamesFollowTheValues) {
  const auto names = VeskEnumNames(mt_None);
  // The names are indexed by value below, so the test stops here if the count is wrong. Twenty
  // names cover the values 0 to 19, and with mt_None at 16 that leaves 17 to 19 for the kinds
  // after it.
  ASSERT_EQ(names.size(), 20u);
  const struct {
    MemberTypeSet value;
    const char* name;
  } cases[] = {{mt_Comp, "mt_Comp"},         {mt_CompFrameAltGeo, "mt_CompFrameAltGeo"},
               {mt_CompAnc, "mt_CompAnc"},   {mt_FootAltSize, "mt_FootAltSize"},
               {mt_Connect, "mt_Connect"},   {mt_None, "mt_None"},
               {smt_TieDown, "smt_TieDown"}};
  for (const auto& c : cases) {
    // Both directions are checked, value to name and name to value. A name inserted in the middle
    // of the list would shift all later ones and fail here.
    EXPECT_STREQ(names[c.value], c.name);
    EXPECT_EQ(VeskFieldDetail::ReadEnumValue(QString::fromLatin1(c.name), names), int(c.value));
  }
  EXPECT_EQ(int(mt_None), 16);
  // A name that is not in the list gives -1, which cannot be mistaken for a position in it.
  EXPECT_EQ(VeskFieldDetail::ReadEnumValue(QStringLiteral("mt_CompMF"), names), -1);
}

}  // namespace
