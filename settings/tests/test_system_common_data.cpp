/*
 * Follows the settings object shared by the modules through writing, reading, snapshot, undo,
 * paste and import from the old text files, and then does the same for the revision and treatment
 * schedule settings built around it. Objects are mostly compared as text, by attribute list, child
 * element names or whole XML, so a lost or reordered part shows up. Round trips run through both
 * XML and snapshot with the same expectations. A small module class defined here supplies the
 * schedule view and hot keys that the plain settings lack.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "SettingsTestSupport.h"
#include "VeskSystemCommonData.h"

using namespace settings_test;

namespace {

// A module with a member schedule that offers every hot key, as the design
// modules' settings are.
class TestModuleSettingsClass : public VeskSystemCommonDataClass {
  VESK_CLASS(TestModuleSettingsClass)
 public:
  explicit TestModuleSettingsClass(VeskObjectClass* parent) : VeskSystemCommonDataClass(parent) {
    // The base class starts without a schedule view, so the module has to supply one; passing this
    // makes the module its parent.
    SetScheduleViewData(std::make_unique<VeskScheduleViewDataClass>(this));
  }
  HotKeyTypes hotKeySet() const override { return HotKeyTypes::All(); }
};
VESK_CLASS_IMPL(TestModuleSettingsClass, VeskSystemCommonDataClass)

class SystemCommonDataTest : public SettingsTest {
 protected:
  static void SetUpTestSuite() {
    RegisterSettingsClasses();
    // The suite's set-up can run more than once in a process, for instance when the tests are
    // repeated. The flag keeps the test class from being registered twice, while
    // RegisterSettingsClasses is called each time.
    static bool done = false;
    if (done) return;
    done = true;
    VeskObjectClass::RegisterClass(TestModuleSettingsClass::StaticClassInfo());
  }
  // A failed ASSERT leaves only this helper, not the calling test. The file is closed when f goes
  // out of scope, so its text is on disk before the import reads it.
  void WriteFile(const QString& name, const char* text) {
    QFile f(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  // Headers are numbered from 1. Each becomes name/caption, so a header named B without a caption
  // reads "B/".
  static QStringList Headers(const VeskScheduleSystemDataClass& s) {
    QStringList list;
    for (int i = 1; i <= s.numberOfScheduleHeaders(); ++i)
      list << s.GetScheduleHeader(i)->name() + u'/' + s.GetScheduleHeader(i)->captionText();
    return list;
  }
  // Every test gets a fresh fixture and with it an empty folder, which is what lets the import
  // test begin with no files present.
  QTemporaryDir dir;
};

const QString kNewAttributes = QStringLiteral(
    "Show3DView=0; ShowBitmapView=0; BeforePageNumber=C; AfterPageNumber=; StartPageNumber=1; MemberModelTitle=1");
const QString kScreenPositionClass = QStringLiteral("VeskLastScreenPositionClass");

// The five screen positions share one element name, so only their place in the sequence tells them
// apart. A schedule view, where there is one, comes between them and the schedule font.
TEST_F(SystemCommonDataTest, NewSettingsWriteTheirAttributesAndChildren) {
  VeskSystemCommonDataClass settings(nullptr);
  EXPECT_EQ(Attributes(settings), kNewAttributes);
  EXPECT_EQ(ChildElements(settings), (QStringList{"VeskApplicationSettingsClass", kScreenPositionClass, kScreenPositionClass, kScreenPositionClass,
                                                  kScreenPositionClass, kScreenPositionClass, "VeskScheduleFontClass"}));
  EXPECT_EQ(settings.numberOfHotKeys(), 0);

  TestModuleSettingsClass module(nullptr);
  // Gives the mark viewer a value of its own, so that its element is expected at the end of the
  // list.
  module.floatingMarkViewer()->setShowEngineer(true);
  EXPECT_EQ(ChildElements(module),
            (QStringList{"VeskApplicationSettingsClass", kScreenPositionClass, kScreenPositionClass, kScreenPositionClass, kScreenPositionClass, kScreenPositionClass,
                         "VeskScheduleViewDataClass", "VeskScheduleFontClass", "VeskFloatingMarkViewerClass"}));
  // The count follows hotKeySet: the plain settings offer no keys, while the override with All
  // yields three.
  EXPECT_EQ(module.numberOfHotKeys(), 3);
}

TEST_F(SystemCommonDataTest, ChangedSettingsRoundTrip) {
  TestModuleSettingsClass settings(nullptr);
  settings.setShow3DView(true);
  settings.setShowBitmapView(true);
  settings.setBeforePageNumber(QStringLiteral("<P>"));
  settings.setAfterPageNumber(QStringLiteral("-x"));
  settings.setStartPageNumber(5);
  settings.setMemberModelTitle(3);
  settings.applicationSettings()->setDisplayInOrder(2);
  // Each position gets a different number, so two viewers swapped on the way through would be
  // noticed.
  settings.viewBitmapPosition()->setFormLeft(1);
  settings.viewMemDetPositionS()->setFormLeft(2);
  settings.viewMemDetPositionD()->setFormLeft(3);
  settings.viewModDetPositionS()->setFormLeft(4);
  settings.viewModDetPositionD()->setFormLeft(5);
  settings.scheduleViewData()->setShowRevisions(true);
  settings.scheduleFont()->setSize(12);
  settings.floatingMarkViewer()->setListTop(77);
  // True is written as -1, and the angle brackets are escaped by number: <P> becomes ^3^P^4^. The
  // copies below must hold the plain <P> again.
  const QString attributes = QStringLiteral(
      "Show3DView=-1; ShowBitmapView=-1; BeforePageNumber=^3^P^4^; AfterPageNumber=-x; StartPageNumber=5; "
      "MemberModelTitle=3");
  EXPECT_EQ(Attributes(settings), attributes);

  std::unique_ptr<TestModuleSettingsClass> copies[] = {XmlCopy<TestModuleSettingsClass>(settings),
                                                       SnapshotCopy<TestModuleSettingsClass>(settings)};
  for (const auto& copy : copies) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(Attributes(*copy), attributes);
    EXPECT_EQ(copy->beforePageNumber(), QStringLiteral("<P>"));
    EXPECT_EQ(copy->applicationSettings()->displayInOrder(), 2);
    EXPECT_EQ(copy->viewBitmapPosition()->formLeft(), 1);
    EXPECT_EQ(copy->viewMemDetPositionS()->formLeft(), 2);
    EXPECT_EQ(copy->viewMemDetPositionD()->formLeft(), 3);
    EXPECT_EQ(copy->viewModDetPositionS()->formLeft(), 4);
    EXPECT_EQ(copy->viewModDetPositionD()->formLeft(), 5);
    ASSERT_TRUE(copy->scheduleViewData());
    EXPECT_TRUE(copy->scheduleViewData()->showRevisions());
    EXPECT_EQ(copy->scheduleFont()->size(), 12);
    EXPECT_EQ(copy->floatingMarkViewer()->listTop(), 77);
    // Comparing the whole XML also covers values that have no check of their own above.
    EXPECT_EQ(XmlText(*copy), XmlText(settings));
  }
}

TEST_F(SystemCommonDataTest, PageCounters) {
  VeskSystemCommonDataClass settings(nullptr);
  settings.setCurrentPageNumber(6);
  // One call advances both counters: the current page goes from 6 to 7 and the total from 0 to 1.
  // The page string then joins the text before, the current number and the text after.
  settings.UpdatePrintingCounters();
  EXPECT_EQ(settings.pageString(), QStringLiteral("C7"));
  EXPECT_EQ(settings.totalPageCount(), 1);
  settings.setAfterPageNumber(QStringLiteral("a"));
  EXPECT_EQ(settings.pageString(), QStringLiteral("C7a"));

  // Counters belong to a print run: snapshots carry them, files do not.
  settings.setTotalPageCount(40);
  auto snapshot = SnapshotCopy<VeskSystemCommonDataClass>(settings);
  EXPECT_EQ(snapshot->currentPageNumber(), 7);
  EXPECT_EQ(snapshot->totalPageCount(), 40);
  // The two counters in the element are ignored and stay 0, while StartPageNumber beside them is
  // read. Reading a start page does not move the current page either.
  auto read = ReadXml<VeskSystemCommonDataClass>(QStringLiteral(
      "<VeskSystemCommonDataClass CurrentPageNumber=\"9\" TotalPageCount=\"9\" StartPageNumber=\"3\"/>"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->currentPageNumber(), 0);
  EXPECT_EQ(read->totalPageCount(), 0);
  EXPECT_EQ(read->startPageNumber(), 3);
}

TEST_F(SystemCommonDataTest, PageTextsKeepFiveCharacters) {
  VeskSystemCommonDataClass settings(nullptr);
  settings.setBeforePageNumber(QStringLiteral("ABCDEFGHI"));
  EXPECT_EQ(settings.beforePageNumber(), QStringLiteral("ABCDE"));
  EXPECT_TRUE(settings.modified());
  // The shortened text above has already marked the settings, so the flag is cleared to show that
  // setting an unchanged text leaves it alone.
  settings.ReSetModified();
  settings.setAfterPageNumber(QString());
  EXPECT_FALSE(settings.modified());

  // Escapes are decoded before the text is cut: ^1^1234567 becomes &1234567 and then &1234.
  // Cutting first would keep only ^1^12, which decodes to &12.
  auto read = ReadXml<VeskSystemCommonDataClass>(QStringLiteral(
      "<VeskSystemCommonDataClass beforepagenumber=\"^1^1234567\" AfterPageNumber=\"xyzxyzxyz\"/>"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->beforePageNumber(), QStringLiteral("&1234"));
  EXPECT_EQ(read->afterPageNumber(), QStringLiteral("xyzxy"));
  EXPECT_THROW(ReadXml<VeskObjectClass>(QStringLiteral("<VeskSystemCommonDataClass StartPageNumber=\"one\"/>")),
               EConvertError);
  // A fraction is refused for a whole number, not truncated to 2.
  EXPECT_THROW(ReadXml<VeskObjectClass>(QStringLiteral("<VeskSystemCommonDataClass MemberModelTitle=\"2.5\"/>")),
               EConvertError);
}

// Positions are assigned by order of arrival, since nothing in the element says which viewer it
// belongs to. The sixth finds no place left and is dropped without an error, so the fifth viewer
// keeps 5.
TEST_F(SystemCommonDataTest, PositionChildrenFillTheFiveViewersInTurn) {
  QString xml = QStringLiteral("<VeskSystemCommonDataClass>");
  for (int i = 1; i <= 6; ++i) xml += QStringLiteral("<VeskLastScreenPositionClass FormTop=\"%1\"/>").arg(i);
  xml += QStringLiteral("<VeskFontClass Size=\"30\"/><VeskScheduleFontClass Size=\"20\"/>");
  xml += QStringLiteral("</VeskSystemCommonDataClass>");
  auto read = ReadXml<VeskSystemCommonDataClass>(xml);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->viewBitmapPosition()->formTop(), 1);
  EXPECT_EQ(read->viewMemDetPositionS()->formTop(), 2);
  EXPECT_EQ(read->viewMemDetPositionD()->formTop(), 3);
  EXPECT_EQ(read->viewModDetPositionS()->formTop(), 4);
  EXPECT_EQ(read->viewModDetPositionD()->formTop(), 5);
  EXPECT_EQ(read->scheduleFont()->size(), 20);  // a plain font is no schedule font
  EXPECT_EQ(read->scheduleViewData(), nullptr);

  // Undo restores into the object itself: the five are filled again.
  VeskMemoryStream before;
  read->SaveIt(before);
  read->viewModDetPositionD()->setFormTop(0);
  // Restoring has to start again at the first viewer. If it went on from an already full set,
  // every stored position would be dropped and the 0 set above would remain.
  read->RestoreItUndoRedo(before);
  EXPECT_EQ(read->viewBitmapPosition()->formTop(), 1);
  EXPECT_EQ(read->viewModDetPositionD()->formTop(), 5);
}

TEST_F(SystemCommonDataTest, PastingCopiesEveryPartWithNames) {
  TestModuleSettingsClass from(nullptr);
  from.setShow3DView(true);
  from.setBeforePageNumber(QStringLiteral("D"));
  from.setStartPageNumber(4);
  from.setCurrentPageNumber(8);
  from.viewMemDetPositionD()->setName(QStringLiteral("details"));
  from.viewMemDetPositionD()->setFormWidth(640);
  from.scheduleViewData()->setMinimumWeightToShow(9);
  from.scheduleFont()->setName(QStringLiteral("Tahoma"));
  from.floatingMarkViewer()->setShowSize(false);

  VeskSystemCommonDataClass to(nullptr);  // without a schedule view
  // The target gains a schedule view it did not have. Even with false as the second argument, the
  // names of the parts are copied along with their values.
  from.PastePropertiesTo(&to, false);
  EXPECT_TRUE(to.show3DView());
  EXPECT_EQ(to.beforePageNumber(), QStringLiteral("D"));
  EXPECT_EQ(to.startPageNumber(), 4);
  // Pasting carries the print counter too, unlike the XML file.
  EXPECT_EQ(to.currentPageNumber(), 8);
  EXPECT_EQ(to.viewMemDetPositionD()->name(), QStringLiteral("details"));
  EXPECT_EQ(to.viewMemDetPositionD()->formWidth(), 640);
  ASSERT_TRUE(to.scheduleViewData());
  EXPECT_EQ(&to.scheduleViewData()->ClassInfo(), &VeskScheduleViewDataClass::StaticClassInfo());
  // The view must belong to the target, so it has to be a new object and not the one owned by the
  // source.
  EXPECT_EQ(to.scheduleViewData()->parent(), &to);
  EXPECT_EQ(to.scheduleViewData()->minimumWeightToShow(), 9);
  EXPECT_EQ(to.scheduleFont()->name(), QStringLiteral("Tahoma"));
  EXPECT_FALSE(to.floatingMarkViewer()->showSize());
  // Apart from the element name of the root, the target now writes what the source writes.
  QString expected = XmlText(from);
  expected.replace(QStringLiteral("TestModuleSettingsClass"), QStringLiteral("VeskSystemCommonDataClass"));
  EXPECT_EQ(XmlText(to), expected);
}

TEST_F(SystemCommonDataTest, ImportFromOldTextSettings) {
  VeskSystemCommonDataClass missing(nullptr);
  // The folder is still empty, so this shows the import's own defaults. They differ from those of
  // a new object: Show3DView becomes true here, while the constructor leaves it off.
  missing.LoadFromFile(dir.path(), nullptr);
  EXPECT_TRUE(missing.show3DView());
  EXPECT_EQ(missing.beforePageNumber(), QStringLiteral("C"));
  EXPECT_EQ(missing.applicationSettings()->lastScreenPosition()->formHeight(), 855);

  // The import draws on two files, and some values end up in the application settings:
  // MainFormTop=15 becomes the top of their last screen position. The five-character limit holds
  // here as well, so PAGE-NO is cut to PAGE-.
  WriteFile(QStringLiteral("Vesksys.sys"), "[SysData]\r\nShow3DView=0\r\nMainFormTop=15\r\n");
  WriteFile(QStringLiteral("Veskprogram.sys"),
            "[SysData_PageLetter]\r\nBeforePageNumber=PAGE-NO\r\n[SysData_PrintSetInOrder]\r\nPrintSetInOrder=1\r\n");
  VeskSystemCommonDataClass settings(nullptr);
  settings.LoadFromFile(dir.path(), nullptr);
  EXPECT_FALSE(settings.show3DView());
  EXPECT_EQ(settings.beforePageNumber(), QStringLiteral("PAGE-"));
  EXPECT_EQ(settings.applicationSettings()->lastScreenPosition()->formTop(), 15);
  EXPECT_EQ(settings.applicationSettings()->printInOrder(), 1);
}

// Defaults are filled in by position up to four columns. With two headers in the file, only the
// third and fourth defaults are added, and B keeps its empty caption; with five, nothing is added
// or renamed.
TEST_F(SystemCommonDataTest, RevisionScheduleGainsItsDefaultColumns) {
  const struct {
    const char* what;
    const char* headers;
    QStringList expected;
  } cases[] = {
      {"none", "",
       {"Revision name/Name", "Revision description/Description", "Revision date/Date", "User Initials/User Init"}},
      {"two of its own",
       "<VeskScheduleHeaderClass Name=\"A\" CaptionText=\"a\"/><VeskScheduleHeaderClass Name=\"B\"/>",
       {"A/a", "B/", "Revision date/Date", "User Initials/User Init"}},
      {"five",
       "<VeskScheduleHeaderClass Name=\"1\"/><VeskScheduleHeaderClass Name=\"2\"/>"
       "<VeskScheduleHeaderClass Name=\"3\"/><VeskScheduleHeaderClass Name=\"4\"/>"
       "<VeskScheduleHeaderClass Name=\"5\"/>",
       {"1/", "2/", "3/", "4/", "5/"}},
  };
  for (const auto& c : cases) {
    auto read = ReadXml<VeskRevisionSystemDataClass>(
        QStringLiteral("<VeskRevisionSystemDataClass>%1</VeskRevisionSystemDataClass>").arg(QString::fromUtf8(c.headers)));
    ASSERT_TRUE(read);
    read->FixUp();
    EXPECT_EQ(Headers(*read), c.expected) << c.what;
    // The last header must be centred whether FixUp added it or it came from the file.
    EXPECT_EQ(read->GetScheduleHeader(read->numberOfScheduleHeaders())->captionAlignment(), taCenter);
  }
}

TEST_F(SystemCommonDataTest, TreatmentScheduleDefaults) {
  VeskObjectClass owner(nullptr);
  VeskTreatmentSystemDataClass treatment(&owner);
  EXPECT_FALSE(treatment.modified());
  // The constructor gives the view its own second column width, but building the settings must not
  // mark them or their owner as changed.
  EXPECT_FALSE(owner.modified());
  EXPECT_EQ(Attributes(*treatment.scheduleViewData()), QStringLiteral("SecondColWidth=0.9"));
  // The treatment settings keep their view apart from the one in the base class. The same call
  // through a base reference reaches the base's own view, which stays null.
  EXPECT_EQ(static_cast<VeskSystemCommonDataClass&>(treatment).scheduleViewData(), nullptr);
  treatment.FixUp();
  EXPECT_EQ(Headers(treatment), (QStringList{"Treatment name/Name", "Treatment description/Description"}));
  // The schedule's view and headers are written ahead of the children that all settings share;
  // only the first four names matter here.
  EXPECT_EQ(ChildElements(treatment).mid(0, 4),
            (QStringList{"VeskViewDataClass", "VeskScheduleHeaderClass", "VeskScheduleHeaderClass",
                         "VeskApplicationSettingsClass"}));
}

TEST_F(SystemCommonDataTest, ScheduleSettingsRoundTrip) {
  VeskRevisionSystemDataClass revision(nullptr);
  revision.FixUp();
  // Headers are centred by default, so a left-justified one reveals an alignment lost on the way.
  revision.GetScheduleHeader(2)->setCaptionAlignment(taLeftJustify);
  revision.scheduleViewData()->setThirdColWidth(0.3);
  revision.scheduleViewData()->verticalLinePen()->setColor(255);
  revision.setStartPageNumber(2);
  std::unique_ptr<VeskRevisionSystemDataClass> copies[] = {XmlCopy<VeskRevisionSystemDataClass>(revision),
                                                           SnapshotCopy<VeskRevisionSystemDataClass>(revision)};
  for (const auto& copy : copies) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(Headers(*copy), Headers(revision));
    EXPECT_EQ(copy->GetScheduleHeader(2)->captionAlignment(), taLeftJustify);
    EXPECT_DOUBLE_EQ(copy->scheduleViewData()->thirdColWidth(), 0.3);
    EXPECT_EQ(copy->scheduleViewData()->verticalLinePen()->color(), 255);
    EXPECT_EQ(copy->startPageNumber(), 2);
    EXPECT_EQ(XmlText(*copy), XmlText(revision));
  }
}

// Headers are pasted by position: existing ones are overwritten, missing ones created, and surplus
// ones kept. A target with two ends up with four, while one with six takes four and keeps its own
// 5 and 6.
TEST_F(SystemCommonDataTest, PastingScheduleSettingsFillsTheTargetsHeaders) {
  VeskRevisionSystemDataClass from(nullptr);
  from.FixUp();
  from.scheduleViewData()->setTotalWidth(0.8);

  VeskRevisionSystemDataClass fewer(nullptr);
  fewer.CreateAndAddScheduleHeader()->setName(QStringLiteral("old 1"));
  fewer.CreateAndAddScheduleHeader()->setName(QStringLiteral("old 2"));
  from.PastePropertiesTo(&fewer, true);
  EXPECT_EQ(Headers(fewer), Headers(from));
  // The added header has to be a copy with the target as its parent; sharing the pointer would tie
  // the target to an object owned by the source.
  EXPECT_NE(fewer.GetScheduleHeader(4), from.GetScheduleHeader(4));
  EXPECT_EQ(fewer.GetScheduleHeader(4)->parent(), &fewer);
  EXPECT_DOUBLE_EQ(fewer.scheduleViewData()->totalWidth(), 0.8);

  VeskRevisionSystemDataClass more(nullptr);
  for (int i = 1; i <= 6; ++i) more.CreateAndAddScheduleHeader()->setName(QString::number(i));
  from.PastePropertiesTo(&more, true);
  QStringList expected = Headers(from);
  expected << "5/" << "6/";
  EXPECT_EQ(Headers(more), expected);
}

// A view of another class than the one the treatment settings create for themselves is accepted
// and replaces it, keeping the class named in the file. It goes to the schedule's own view, so the
// base's stays null.
TEST_F(SystemCommonDataTest, ScheduleSettingsTakeAnyTableView) {
  auto read = ReadXml<VeskTreatmentSystemDataClass>(QStringLiteral(
      "<VeskTreatmentSystemDataClass>"
      "<VeskScheduleViewDataClass FirstColWidth=\"0.2\"/>"
      "<VeskScheduleHeaderClass Name=\"h\"/>"
      "</VeskTreatmentSystemDataClass>"));
  ASSERT_TRUE(read);
  EXPECT_EQ(&read->scheduleViewData()->ClassInfo(), &VeskScheduleViewDataClass::StaticClassInfo());
  EXPECT_DOUBLE_EQ(read->scheduleViewData()->firstColWidth(), 0.2);
  EXPECT_EQ(static_cast<VeskSystemCommonDataClass&>(*read).scheduleViewData(), nullptr);
  // Reading alone adds no default columns; that happens only in FixUp, which is not called here.
  EXPECT_EQ(read->numberOfScheduleHeaders(), 1);
}

}  // namespace
