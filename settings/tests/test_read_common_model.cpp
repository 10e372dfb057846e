// The settings reader on small settings files of older versions: each rule
// translates below its version and leaves files of that version and newer
// alone.
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "DodeDizuSystemData.h"
#include "SettingsTestSupport.h"
#include "VeskBaseModel.h"
#include "VeskCompSystemData.h"
#include "VeskExceptions.h"
#include "VeskFont.h"
#include "VeskMaterialSystemData.h"
#include "VeskModelInterfaces.h"
#include "VeskProgress.h"
#include "VeskReadCommonModel.h"
#include "VeskReportSelection.h"

using namespace settings_test;

namespace {

// Stand-ins of the settings file's root, the record of a company and user
// and the change marker, just enough to show the reader's rules end to end;
// the reader knows the record by the services it offers, not by its name.

class TestSystemDataClass : public VeskObjectClass, public IVeskSystemData {
  VESK_CLASS(TestSystemDataClass)
 public:
  // The three settings objects exist from the start, so a probe can dereference comp, foot and
  // material even when the file has no such element and then sees their defaults. reportSelect is
  // not made here and stays null until a report tree is read.
  explicit TestSystemDataClass(VeskObjectClass* parent)
      : VeskObjectClass(parent),
        comp(std::make_unique<VeskCompSystemDataClass>(this)),
        foot(std::make_unique<DodeDizuSystemDataClass>(this)),
        material(std::make_unique<VeskMaterialSystemDataClass>(this)) {}

  // Lends the object without giving it away. The pointer holds only until RestoreObject replaces
  // material with one read from the file.
  VeskObjectClass* materialSystemData() const override { return material.get(); }
  // Counts instead of doing work, so a test can tell one completion of the hot keys from none or
  // from two.
  void UpdateHotKeys() override { ++hotKeyUpdates; }

  // Only the newer name is known here. An untranslated PageLetter goes on to the base class and
  // leaves beforePageNumber empty, which is how a probe notices that the rule did not run.
  void RestoreAttribute(const QString& name, const QString& value) override {
    if (VeskSameText(name, u"BeforePageNumber"))
      beforePageNumber = DecodeXMLText(value);
    else
      VeskObjectClass::RestoreAttribute(name, value);
  }
  // Taking only the first attribute enters an element once, however many attributes it carries.
  void RestoreRecord(const QString& recordName, bool firstAttribute, const QString&, const QString&) override {
    if (firstAttribute) records << recordName;
  }
  // Takes over the child and files it by class. The IsA test comes before each release and cast,
  // since the static_cast itself checks nothing. A second element of one of the single kinds
  // replaces the first, while fonts and unlisted classes pile up in the order in which they
  // arrive.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override {
    if (!child) return;
    if (child->IsA(VeskCompSystemDataClass::StaticClassInfo()))
      comp.reset(static_cast<VeskCompSystemDataClass*>(child.release()));
    else if (child->IsA(DodeDizuSystemDataClass::StaticClassInfo()))
      foot.reset(static_cast<DodeDizuSystemDataClass*>(child.release()));
    else if (child->IsA(VeskMaterialSystemDataClass::StaticClassInfo()))
      material.reset(static_cast<VeskMaterialSystemDataClass*>(child.release()));
    else if (child->IsA(VeskReportSelectClass::StaticClassInfo()))
      reportSelect.reset(static_cast<VeskReportSelectClass*>(child.release()));
    else if (child->IsA(VeskFontClass::StaticClassInfo()))
      fonts.push_back(std::unique_ptr<VeskFontClass>(static_cast<VeskFontClass*>(child.release())));
    else
      others.push_back(std::move(child));
  }

  std::unique_ptr<VeskCompSystemDataClass> comp;
  std::unique_ptr<DodeDizuSystemDataClass> foot;
  std::unique_ptr<VeskMaterialSystemDataClass> material;
  // Null means that the file held no report tree; Flags reports this as "none".
  std::unique_ptr<VeskReportSelectClass> reportSelect;
  std::vector<std::unique_ptr<VeskFontClass>> fonts;
  // Probes pick elements by position with at(0) and at(1), so the order of arrival has to be kept.
  std::vector<std::unique_ptr<VeskObjectClass>> others;
  QString beforePageNumber;
  QStringList records;  // elements of no class whose attributes reached the record
  int hotKeyUpdates = 0;
};
VESK_CLASS_IMPL(TestSystemDataClass, VeskObjectClass)

class TestSystemDataCollectionClass : public VeskBaseModelClass {
  VESK_CLASS(TestSystemDataCollectionClass)
 public:
  using VeskBaseModelClass::VeskBaseModelClass;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override {
    if (child) children.push_back(std::move(child));
  }
  // Returns the first record among the children, or null when there is none. The collection keeps
  // ownership, so the pointer must not outlive it.
  TestSystemDataClass* record() const {
    for (const auto& child : children)
      if (child->IsA(TestSystemDataClass::StaticClassInfo())) return static_cast<TestSystemDataClass*>(child.get());
    return nullptr;
  }
  std::vector<std::unique_ptr<VeskObjectClass>> children;
};
VESK_CLASS_IMPL(TestSystemDataCollectionClass, VeskBaseModelClass)

class TestSystemDataChangeClass : public VeskBaseModelClass {
  VESK_CLASS(TestSystemDataChangeClass)
 public:
  using VeskBaseModelClass::VeskBaseModelClass;
  // Keeps the moment as the text it was read as, so a test can compare it without any conversion
  // or rounding.
  void RestoreAttribute(const QString& name, const QString& value) override {
    if (VeskSameText(name, u"SavedDateTime"))
      savedDateTime = value;
    else
      VeskBaseModelClass::RestoreAttribute(name, value);
  }
  QString savedDateTime;
};
VESK_CLASS_IMPL(TestSystemDataChangeClass, VeskBaseModelClass)

class ReadCommonModelTest : public SettingsTest {
 protected:
  // The suite of ReadCommonModelFileTest inherits this function, so it can run twice in one
  // process. The static flag keeps the three classes from being registered a second time.
  static void SetUpTestSuite() {
    SettingsTest::SetUpTestSuite();
    static bool done = false;
    if (done) return;
    done = true;
    for (const VeskClassInfo* info : {&TestSystemDataClass::StaticClassInfo(),
                                      &TestSystemDataCollectionClass::StaticClassInfo(),
                                      &TestSystemDataChangeClass::StaticClassInfo()})
      VeskObjectClass::RegisterClass(*info);
  }
};

// A settings file of the version (none when 0) with one record holding the
// given elements; the record's own attributes come first.
QString SettingsFile(int version, const QString& recordAttributes, const QString& recordBody) {
  // Version 0 leaves the whole attribute out instead of writing a zero, which gives a file that
  // does not tell its version.
  const QString versionAttribute =
      version ? QStringLiteral(" VersionNumber=\"%1\"").arg(version) : QString();
  // The three texts are filled in by one call of arg, so a percent sign with a digit inside the
  // attributes or the body would not be taken for a place to fill.
  return QStringLiteral("<TestSystemDataCollectionClass%1>\r\n<TestSystemDataClass %2>\r\n%3\r\n"
                        "</TestSystemDataClass>\r\n</TestSystemDataCollectionClass>\r\n")
      .arg(versionAttribute, recordAttributes, recordBody);
}

// The text is handed over as its UTF-16 units in the byte order of the machine, without a byte
// order mark. The length is doubled because size() counts units of two bytes. The bytes are
// copied, so they outlive the local string.
QByteArray Utf16(const QString& xml) {
  const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n") + xml;
  return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// Parses the text and hands the root to the caller. Errors thrown while reading pass through, and
// the tests count on that for numbers that do not convert. A root of another class is reported
// with ADD_FAILURE and null, because the ASSERT macros cannot be used in a function that returns a
// value; callers check for null first.
std::unique_ptr<TestSystemDataCollectionClass> ReadSettings(const QString& xml) {
  auto reader = ParseModelStream(Utf16(xml), &VeskMakeReader<VeskReadCommonModelClass>, nullptr, nullptr,
                                 nullptr, QString());
  std::unique_ptr<VeskObjectClass> top = reader->TakeTopObject();
  if (!top || !top->IsA(TestSystemDataCollectionClass::StaticClassInfo())) {
    ADD_FAILURE() << "root is not the settings collection";
    return nullptr;
  }
  return std::unique_ptr<TestSystemDataCollectionClass>(static_cast<TestSystemDataCollectionClass*>(top.release()));
}

// Ten significant digits keep colours readable: 16711680 comes out in full, where the default of
// six digits would give 1.67117e+07. A width such as 0.1 still prints as 0.1.
QString Number(double value) { return QString::number(value, 'g', 10); }

// The order horizontal, vertical, outside, header is the order in which the reader hands out plain
// pens, so the colours 1 2 3 4 in a file must come out as "1 2 3 4".
QString PenColors(const VeskViewDataClass* view) {
  return QStringList{Number(view->horizontalLinePen()->color()), Number(view->verticalLinePen()->color()),
                     Number(view->outsideLinePen()->color()), Number(view->headerLinePen()->color())}
      .join(u' ');
}

QString ClassNames(const std::vector<std::unique_ptr<VeskObjectClass>>& objects) {
  QStringList names;
  for (const auto& object : objects) names << QString::fromLatin1(object->ClassInfo().className);
  return names.join(u' ');
}

// The presence flags print as 1 or 0. In the rows for the two added bracing reports the item count
// stays the same while a flag turns to 1, so an added item is found by its type but does not raise
// numberOfSelectItems.
QString Flags(const VeskReportSelectClass* select) {
  if (!select) return QStringLiteral("none");
  return QStringLiteral("items=%1 plane=%2 stud=%3")
      .arg(select->numberOfSelectItems())
      .arg(select->FindItemByType(rt_BracingPlaneLayout) != nullptr)
      .arg(select->FindItemByType(rt_BracingStudDetails) != nullptr);
}

// One row is one rule: an input, a way to look at the result and the two texts it may give. The
// same input is read on both sides of the version, so the two expected texts must differ or the
// row proves nothing.
struct Rule {
  const char* what;
  int version;  // translated below it
  const char* recordAttributes;
  const char* recordBody;
  // Boils the record down to text, which lets names, numbers and flags share one table and one
  // comparison.
  std::function<QString(const TestSystemDataClass&)> probe;
  const char* translated;
  const char* untranslated;  // an old name that is no value any more leaves the default
};

// A file just below one version is also below all later ones, so the later rules run on the same
// input and must not disturb the row. The row for the plane layout therefore already holds
// rt_BracingStudDetails: at 3046 the rule for files below 3047 still applies, and without that
// item the result there would differ from the newest version.
const Rule kRules[] = {
    {"old notes and description classes", 3002, "",
     R"(<VeskCompNotesClass Name="n"/><VeskCompDescriptionClass Name="d"/>)",
     [](const TestSystemDataClass& r) { return ClassNames(r.others); }, "VeskNotesClass VeskDescriptionClass", ""},
    {"report type names", 3014, "",
     R"(<VeskReportSelectItemClass ReportType="rt_Dazade"/>)"
     R"(<VeskReportSTDSelectionClass ReportType="rt_Connection" FormReportType="rt_ConnectionCalculation"/>)",
     [](const TestSystemDataClass& r) {
       // Both elements land in others in file order, the item first and the form second. The casts
       // are unchecked, so the body of the row and these positions have to change together.
       auto* item = static_cast<VeskReportSelectItemClass*>(r.others.at(0).get());
       auto* form = static_cast<VeskReportSTDSelectionClass*>(r.others.at(1).get());
       return QStringList{ReportTypeName(item->reportType()), ReportTypeName(form->reportType()),
                          ReportTypeName(form->formReportType())}
           .join(u' ');
     },
     "rt_Didudi rt_Connect rt_ConnectCalculation", "rt_WindCalculation rt_Wind rt_Wind"},
    {"report tree rebuilt from its defaults", 3015, "",
     R"(<VeskReportSelectClass Name="3052"><VeskReportSelectItemClass ReportType="rt_Bracing"/></VeskReportSelectClass>)",
     [](const TestSystemDataClass& r) { return QString::number(r.reportSelect->numberOfSelectItems() > 1); }, "1",
     "0"},
    {"retired user data element", 3017, "",
     R"(<VeskSystemUserDataClass UserName="x"><VeskFontClass Size="14"/></VeskSystemUserDataClass>)",
     [](const TestSystemDataClass& r) {
       // Below 3017 the retired element vanishes but its font reaches the record, giving fonts=14.
       // From 3017 on the element is an unknown one: its attribute arrives as a record and the
       // font inside it is not collected.
       QStringList sizes;
       for (const auto& font : r.fonts) sizes << Number(font->size());
       return QStringLiteral("fonts=%1 records=%2").arg(sizes.join(u' '), r.records.join(u' '));
     },
     "fonts=14 records=", "fonts= records=VeskSystemUserDataClass"},
    {"page letter of the record and the module settings", 3019, R"(PageLetter="R")",
     R"(<VeskCompSystemDataClass PageLetter="B"/><DodeDizuSystemDataClass PageLetter="F"/>)",
     [](const TestSystemDataClass& r) {
       // Each of the three owners gets a letter of its own, so a mix-up would show. Untranslated,
       // the record has an empty text and the modules keep their default C, hence the leading
       // blank in " C C".
       return QStringList{r.beforePageNumber, r.comp->beforePageNumber(), r.foot->beforePageNumber()}.join(u' ');
     },
     "R B F", " C C"},
    {"misspelt footing safety factors", 3019, "",
     R"(<DodeDizuSystemDataClass SafteyFactorGravity="1.7" SafteyFactorUpLift="2.1"/>)",
     [](const TestSystemDataClass& r) {
       // Values away from the defaults 1 and 1.4 show that the old spelling was really carried
       // over.
       return Number(r.foot->footData.SafetyFactorGravity) + u' ' + Number(r.foot->footData.SafetyFactorUpLift);
     },
     "1.7 2.1", "1 1.4"},
    {"schedule column widths", 3019, "",
     R"(<VeskCompSystemDataClass><VeskScheduleViewDataClass MarkFieldWidth="0.25" PictureFieldWidth="0.3")"
     R"( RevisionFieldWidth="0.15" SizeFieldWidth="0.35" TotalTableWidth="0.8"/></VeskCompSystemDataClass>)",
     [](const TestSystemDataClass& r) {
       // Five different widths prove the mapping one by one: mark to the first column, picture to
       // the second, revision to the third, size to the fourth and the table total to totalWidth.
       const auto* v = r.comp->compScheduleViewData();
       return QStringList{Number(v->firstColWidth()), Number(v->secondColWidth()), Number(v->thirdColWidth()),
                          Number(v->fourtColWidth()), Number(v->totalWidth())}
           .join(u' ');
     },
     "0.25 0.3 0.15 0.35 0.8", "0.1 0.1 0.1 0.3 0.9"},
    {"retired tool bar elements", 3045, "",
     R"(<VeskToolBarPositionClass Left="3"><VeskFontClass Size="9"/></VeskToolBarPositionClass>)"
     R"(<VeskCompToolBarPositionClass><VeskFontClass Size="10"/></VeskCompToolBarPositionClass>)"
     R"(<VeskLastToolBarPositionClass/>)",
     [](const TestSystemDataClass& r) { return QString::number(r.fonts.size()); }, "2", "0"},
    {"bracing layout of a report item", 3046, "", R"(<VeskReportSelectItemClass ReportType="rt_BracingLayout"/>)",
     [](const TestSystemDataClass& r) {
       // From 3046 on the old name is no value any more, so the item stays at its default
       // rt_WindCalculation. The standard form has the same old name translated up to 3051, under
       // a rule and a version of its own.
       return ReportTypeName(static_cast<VeskReportSelectItemClass*>(r.others.at(0).get())->reportType());
     },
     "rt_BracingFloorLayout", "rt_WindCalculation"},
    {"bracing plane layout added to the report tree", 3046, "",
     R"(<VeskReportSelectClass Name="3052"><VeskReportSelectItemClass ReportType="rt_Bracing"/>)"
     R"(<VeskReportSelectItemClass ReportType="rt_BracingStudDetails"/></VeskReportSelectClass>)",
     [](const TestSystemDataClass& r) { return Flags(r.reportSelect.get()); }, "items=2 plane=1 stud=1",
     "items=2 plane=0 stud=1"},
    {"bracing stud details added to the report tree", 3047, "",
     R"(<VeskReportSelectClass Name="3052"><VeskReportSelectItemClass ReportType="rt_Bracing"/></VeskReportSelectClass>)",
     [](const TestSystemDataClass& r) { return Flags(r.reportSelect.get()); }, "items=1 plane=0 stud=1",
     "items=1 plane=0 stud=0"},
    {"plain pens of table views", 3050, "",
     R"(<VeskCompSystemDataClass><VeskScheduleViewDataClass><VeskPenClass Color="1"/><VeskPenClass Color="2"/>)"
     R"(<VeskPenClass Color="3"/><VeskPenClass Color="4"/><VeskPenClass Color="5"/>)"
     R"(</VeskScheduleViewDataClass></VeskCompSystemDataClass>)"
     R"(<DodeDizuSystemDataClass><VeskScheduleViewDataClass><VeskPenClass Color="6"/>)"
     R"(</VeskScheduleViewDataClass></DodeDizuSystemDataClass>)",
     [](const TestSystemDataClass& r) {
       // The first view has five pens and only four places, so colour 5 must not show up anywhere.
       // The second view has a single pen, which must become its horizontal one, leaving the other
       // three at 0.
       return PenColors(r.comp->compScheduleViewData()) + QStringLiteral(" | ") + PenColors(r.foot->footScheduleViewData());
     },
     "1 2 3 4 | 6 0 0 0", "0 0 0 0 | 0 0 0 0"},
    {"bracing layout of a standard form", 3052, "",
     R"(<VeskReportSTDSelectionClass ReportType="rt_BracingLayout" FormReportType="rt_BracingLayout"/>)",
     [](const TestSystemDataClass& r) {
       // The form carries the old name in two attributes, and both have to be translated; looking
       // at one alone would miss a half-done rule.
       auto* form = static_cast<VeskReportSTDSelectionClass*>(r.others.at(0).get());
       return ReportTypeName(form->reportType()) + u' ' + ReportTypeName(form->formReportType());
     },
     "rt_BracingFloorLayout rt_BracingFloorLayout", "rt_Wind rt_Wind"},
    {"module schedule views", 3052, "",
     R"(<VeskCompSystemDataClass><VeskScheduleViewDataClass ShowSpacing="-1"/></VeskCompSystemDataClass>)"
     R"(<DodeDizuSystemDataClass><VeskScheduleViewDataClass ShowFootingDepth="0"/></DodeDizuSystemDataClass>)",
     [](const TestSystemDataClass& r) {
       // Both inputs are the opposite of the defaults 0 and 1, so a view that was not restored
       // shows at once. The -1 in the file counts as true and prints as 1.
       return QStringLiteral("%1 %2")
           .arg(r.comp->compScheduleViewData()->showSpacing())
           .arg(r.foot->footScheduleViewData()->showFootingDepth());
     },
     "1 0", "0 1"},
    {"hot keys completed", 3054, "", "", [](const TestSystemDataClass& r) { return Number(r.hotKeyUpdates); }, "1",
     "0"},
    {"beam/column material attributes moved", 3057, "",
     R"(<VeskCompSystemDataClass SteelColor="255" UDOConcreteColor="7" SteelBearingLength="75.5")"
     R"( SuppTimberMaterialName="Pine ^1^ Fir" DefaultSpanMaterialType="smt_Steel"/>)",
     [](const TestSystemDataClass& r) {
       // The values were written on the beam/column element but are looked up in the material
       // settings, which the file does not contain; they can only have come there through the
       // rule.
       const auto& m = r.material->materialData;
       // The name is read with ^1^ and must arrive as an ampersand, so the text is decoded on its
       // way and only once. The enum value serves as an index into the table of names.
       return QStringList{Number(m.SteelColor), Number(m.UDOConcreteColor), Number(m.SteelBearingLength),
                          r.material->suppTimberMaterialName(),
                          QString::fromLatin1(VeskEnumNames(SpanMaterialTypeSet{})[m.DefaultSpanMaterialType]),
                          // the beam/column settings keep their copy
                          Number(r.comp->compData.SteelColor)}
           .join(u'|');
     },
     "255|7|75.5|Pine & Fir|smt_Steel|255", "16711680|16711680|50||smt_Timber|255"},
};

// Reads each row three times. For the first row that means 3001, the last version translated, then
// 3002, the first one left alone, and then the newest version.
TEST_F(ReadCommonModelTest, EachRuleTranslatesOnlyFilesBelowItsVersion) {
  for (const Rule& rule : kRules) {
    const QString attributes = QString::fromUtf8(rule.recordAttributes);
    const QString body = QString::fromUtf8(rule.recordBody);
    for (const int version : {rule.version - 1, rule.version, int(ModelVersionTable::Newest)}) {
      SCOPED_TRACE(testing::Message() << rule.what << ", version " << version);
      QString result;
      // A failed conversion is turned into a text that no row expects. The comparison then fails
      // with the row named in the trace, and the remaining rows still run.
      try {
        auto settings = ReadSettings(SettingsFile(version, attributes, body));
        // These two checks guard the dereferences below. Unlike a wrong text, a missing root or
        // record ends the whole test.
        ASSERT_TRUE(settings);
        ASSERT_TRUE(settings->record());
        result = rule.probe(*settings->record());
      } catch (const EConvertError&) {
        result = QStringLiteral("refused");
      }
      // The comparison is strict: a file of exactly the version of the rule already counts as new.
      EXPECT_EQ(result, QString::fromUtf8(version < rule.version ? rule.translated : rule.untranslated));
    }
  }
}

// A missing version must count as older than every rule. One file therefore mixes inputs for
// several of them, which also shows that the rules work side by side on the same elements.
TEST_F(ReadCommonModelTest, FileWithoutVersionGoesThroughEveryRule) {
  auto settings = ReadSettings(SettingsFile(
      0, R"(PageLetter="R")",
      R"(<VeskCompSystemDataClass MinWeight="3" PageLetter="B" SteelColor="255"><VeskScheduleViewDataClass )"
      R"(SizeFieldWidth="0.4"><VeskPenClass Color="1"/></VeskScheduleViewDataClass></VeskCompSystemDataClass>)"
      R"(<VeskReportSelectClass Name="3052"/><VeskSystemUserDataClass><VeskFontClass Size="14"/></VeskSystemUserDataClass>)"));
  ASSERT_TRUE(settings);
  const TestSystemDataClass& record = *settings->record();
  EXPECT_EQ(record.beforePageNumber, QStringLiteral("R"));
  EXPECT_EQ(record.comp->beforePageNumber(), QStringLiteral("B"));
  // The width was written under its old name SizeFieldWidth, inside a module element that other
  // rules work on as well.
  EXPECT_EQ(record.comp->compScheduleViewData()->fourtColWidth(), 0.4);
  EXPECT_EQ(record.comp->compScheduleViewData()->horizontalLinePen()->color(), 1);
  EXPECT_EQ(record.material->materialData.SteelColor, 255);
  // The report tree in the file is empty, so the items found here can only come from the
  // rebuilding.
  EXPECT_GT(record.reportSelect->numberOfSelectItems(), 0);
  EXPECT_EQ(record.fonts.size(), 1u);
  // Exactly one call, although the file is subject to every rule at once.
  EXPECT_EQ(record.hotKeyUpdates, 1);
}

// Version 3049 is the last one with plain pens. The footing settings stand before the beam/column
// ones here, the other way round than in the table, so the colours must follow the enclosing
// element.
TEST_F(ReadCommonModelTest, ViewPensNumberFromTheFirstInEachViewAndRestArePlain) {
  // The second view of a record is the footing's; a stray fifth pen is left
  // to the view, which does not take it.
  auto settings = ReadSettings(SettingsFile(
      3049, "",
      R"(<DodeDizuSystemDataClass><VeskScheduleViewDataClass><VeskPenClass Color="11"/><VeskPenClass Color="12"/>)"
      R"(</VeskScheduleViewDataClass></DodeDizuSystemDataClass>)"
      R"(<VeskCompSystemDataClass><VeskScheduleViewDataClass><VeskPenClass Color="21"/>)"
      R"(</VeskScheduleViewDataClass></VeskCompSystemDataClass>)"));
  ASSERT_TRUE(settings);
  EXPECT_EQ(PenColors(settings->record()->foot->footScheduleViewData()), QStringLiteral("11 12 0 0"));
  // The count has to start again with each view. If it ran on from the two pens of the footing, 21
  // would become the third pen and the text would read "0 0 21 0".
  EXPECT_EQ(PenColors(settings->record()->comp->compScheduleViewData()), QStringLiteral("21 0 0 0"));
}

TEST_F(ReadCommonModelTest, MaterialsMoveOnlyOutOfTheSettingsOfARecord) {
  // Beam/column settings straight under the root have no record to move to.
  auto settings = ReadSettings(QStringLiteral(
      "<TestSystemDataCollectionClass VersionNumber=\"3056\"><VeskCompSystemDataClass SteelColor=\"255\"/>"
      "<TestSystemDataClass/></TestSystemDataCollectionClass>"));
  ASSERT_TRUE(settings);
  // The record keeps its default colour, because the settings that carry 255 are not inside it.
  EXPECT_EQ(settings->record()->material->materialData.SteelColor, 16711680);
  // The root holds the stray settings first and the record second. The size is checked before
  // index 0 is used, and the cast below relies on this order.
  ASSERT_EQ(settings->children.size(), 2u);
  // The value is not lost where there is nowhere to move it: the beam/column settings still read
  // it themselves.
  EXPECT_EQ(static_cast<VeskCompSystemDataClass*>(settings->children[0].get())->compData.SteelColor, 255);

  // A number that does not convert stops the reading.
  EXPECT_THROW(ReadSettings(SettingsFile(3056, "", R"(<VeskCompSystemDataClass SteelBearingLength="x"/>)")),
               EConvertError);
}

// Adds real files for the tests of LoadModelFile, which takes a path. The directory belongs to the
// fixture and goes away with it after each test.
class ReadCommonModelFileTest : public ReadCommonModelTest {
 protected:
  // The file is closed when the local QFile goes out of scope, so all bytes are on disk before the
  // caller loads the path. Writing to a name again replaces the earlier content.
  QString Write(const QString& fileName, const QByteArray& bytes) {
    const QString path = p_Dir.filePath(fileName);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  QTemporaryDir p_Dir;
};

TEST_F(ReadCommonModelFileTest, TooNewFileIsRefusedAtItsFirstChild) {
  // The first two cases are refused and 3064 is accepted, so the limit lies between 3064 and 3065.
  // A root without children passes even at 3070, because the version is not judged before a child
  // is met.
  const struct {
    int version;
    bool withChild;
    bool refused;
  } cases[] = {{3070, true, true}, {3065, true, true}, {3070, false, false}, {3064, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << (c.withChild ? " with child" : " without child"));
    const QString xml = c.withChild ? SettingsFile(c.version, "", R"(<VeskCompSystemDataClass/>)")
                                    : QStringLiteral("<TestSystemDataCollectionClass VersionNumber=\"%1\"/>")
                                          .arg(c.version);
    // Each case uses the same file name, so nothing but the content can make the difference.
    const QString path = Write(QStringLiteral("VeskSystemData.3sys"), Utf16(xml));
    if (c.refused) {
      EXPECT_THROW(LoadModelFile(path, &VeskMakeReader<VeskReadCommonModelClass>), EWrongVersionNumberException);
    } else {
      auto reader = LoadModelFile(path, &VeskMakeReader<VeskReadCommonModelClass>);
      ASSERT_TRUE(reader);
      // Passing means more than the absence of an exception: a top object must have been built.
      EXPECT_TRUE(reader->TakeTopObject());
    }
  }
}

TEST_F(ReadCommonModelFileTest, ChangeMarkersAndDamagedFiles) {
  // One progress object serves both loads, and its position is looked at only after the loop. The
  // check shows that reading moved it, not by how much.
  VeskProgressClass progress;
  for (const char* name : {"VeskSystemDataChange.3sys", "VeskCommonDataChange.3sys"}) {
    SCOPED_TRACE(name);
    const QString path = Write(QString::fromLatin1(name),
                               Utf16(QStringLiteral("<TestSystemDataChangeClass SavedDateTime=\"45000.5\"/>")));
    auto reader = LoadModelFile(path, &VeskMakeReader<VeskReadCommonModelClass>, nullptr, &progress);
    ASSERT_TRUE(reader);
    std::unique_ptr<VeskObjectClass> top = reader->TakeTopObject();
    // Tests for null before IsA, and must come before the unchecked cast in the next line.
    ASSERT_TRUE(top && top->IsA(TestSystemDataChangeClass::StaticClassInfo()));
    EXPECT_EQ(static_cast<TestSystemDataChangeClass*>(top.get())->savedDateTime, QStringLiteral("45000.5"));
  }
  EXPECT_GT(progress.position(), 0);

  // Two elements are opened and never closed. The error of the parser has to leave LoadModelFile
  // as an exception instead of a half-built collection.
  const QString damaged = Write(QStringLiteral("VeskSystemDataC.3sys"),
                                Utf16(QStringLiteral("<TestSystemDataCollectionClass><TestSystemDataClass>")));
  EXPECT_THROW(LoadModelFile(damaged, &VeskMakeReader<VeskReadCommonModelClass>), ESAXParseException);
}

}  // namespace
