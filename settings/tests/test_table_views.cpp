/*
 * Checks the small settings classes for table views, schedule headers, hot keys and drawing-plane
 * switches. A test sets values, compares the written attributes as one text, and sends the object
 * through an XML copy, a snapshot copy or PastePropertiesTo. Views and drawing planes leave out
 * values equal to their defaults, while a hot key writes all five of its values and a header its
 * caption and alignment. Reading XML stores widths as they stand but pasting applies the limits,
 * so the two paths can give different widths. Setters mark the object modified when the value
 * changes.
 */
#include <functional>

#include "SettingsTestSupport.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskHotKey.h"
#include "VeskScheduleHeader.h"
#include "VeskViewData.h"

using namespace settings_test;

namespace {

class TableViewTest : public SettingsTest {};

// ---- table views ----

TEST_F(TableViewTest, WidthSettersClampAndIgnoreTinyChanges) {
  using View = VeskScheduleViewDataClass;
  // Each case sets one width on a new view and reads it back. The first and second widths have a
  // lower limit of 0.02, the fourth of 0.2, and the total an upper limit of 1. So 0.019 becomes
  // 0.02, while a total of 0.01 is kept.
  const struct {
    const char* what;
    std::function<double(View&)> setAndGet;
    double expected;
  } cases[] = {
      {"first below", [](View& v) { v.setFirstColWidth(0.01); return v.firstColWidth(); }, 0.02},
      {"first negative", [](View& v) { v.setFirstColWidth(-1); return v.firstColWidth(); }, 0.02},
      {"second below", [](View& v) { v.setSecondColWidth(0.019); return v.secondColWidth(); }, 0.02},
      {"third", [](View& v) { v.setThirdColWidth(0.5); return v.thirdColWidth(); }, 0.5},
      {"total above", [](View& v) { v.setTotalWidth(1.5); return v.totalWidth(); }, 1},
      {"total small", [](View& v) { v.setTotalWidth(0.01); return v.totalWidth(); }, 0.01},
      {"fourth below", [](View& v) { v.setFourtColWidth(0.1); return v.fourtColWidth(); }, 0.2},
      {"fourth", [](View& v) { v.setFourtColWidth(0.45); return v.fourtColWidth(); }, 0.45},
  };
  for (const auto& c : cases) {
    View view(nullptr);
    EXPECT_DOUBLE_EQ(c.setAndGet(view), c.expected) << c.what;
    EXPECT_TRUE(view.modified()) << c.what;
  }

  SmartConnectionScheduleViewDataClass connection(nullptr);
  connection.setFourtColWidth(0.1);
  EXPECT_DOUBLE_EQ(connection.fourtColWidth(), 0.2);

  // The starting widths are 0.1 and 0.9. A difference of 5e-7 counts as equal, so the old value
  // stays and the view is not marked; EXPECT_DOUBLE_EQ is far stricter and would notice 0.1000005.
  VeskViewDataClass data(nullptr);
  data.setFirstColWidth(0.1 + 5e-7);
  data.setTotalWidth(0.9 - 5e-7);
  EXPECT_DOUBLE_EQ(data.firstColWidth(), 0.1);
  EXPECT_DOUBLE_EQ(data.totalWidth(), 0.9);
  EXPECT_FALSE(data.modified());
}

TEST_F(TableViewTest, NewViewWritesNothingAndChangedPensAlone) {
  VeskViewDataClass view(nullptr);
  EXPECT_EQ(Attributes(view), QString());
  EXPECT_TRUE(ChildElements(view).isEmpty());
  EXPECT_FALSE(view.hasChanged());

  // A pen is written once it differs from its defaults, under an element name that tells its role,
  // so untouched pens do not appear. One changed pen makes the whole view count as changed.
  view.horizontalLinePen()->setWidth(2);
  EXPECT_TRUE(view.hasChanged());
  EXPECT_EQ(ChildElements(view), QStringList{QStringLiteral("VeskHorizontalPenClass")});
  view.headerLinePen()->setColor(255);
  EXPECT_EQ(ChildElements(view), (QStringList{"VeskHorizontalPenClass", "VeskHeaderPenClass"}));
}

TEST_F(TableViewTest, ScheduleVariantsHaveTheirOwnDefaults) {
  // An empty element leaves the values at the defaults of the class being read. Writing must
  // compare against the same defaults, otherwise the object would write attributes or report a
  // change straight after reading.
  auto read = ReadXml<VeskScheduleViewDataClass>(QStringLiteral("<VeskScheduleViewDataClass/>"));
  ASSERT_TRUE(read);
  EXPECT_DOUBLE_EQ(read->secondColWidth(), 0.1);
  EXPECT_DOUBLE_EQ(read->fourtColWidth(), 0.3);
  EXPECT_TRUE(read->showWeights());
  EXPECT_EQ(read->minimumWeightToShow(), 1);
  EXPECT_EQ(Attributes(*read), QString());
  EXPECT_FALSE(read->hasChanged());

  SmartConnectionScheduleViewDataClass connection(nullptr);
  EXPECT_DOUBLE_EQ(connection.secondColWidth(), 0.1);
  EXPECT_EQ(Attributes(connection), QString());
  EXPECT_FALSE(connection.hasChanged());

  // The plain view writes a second width of 0.1, the variants do not.
  VeskViewDataClass plain(nullptr);
  plain.setSecondColWidth(0.1);
  EXPECT_EQ(Attributes(plain), QStringLiteral("SecondColWidth=0.1"));
}

TEST_F(TableViewTest, ScheduleViewWithEveryValueChanged) {
  // Every value is moved away from its default, so all 14 attributes appear. ShowWeights starts
  // true and is turned off, which writes 0; the other switches go on and write -1.
  VeskScheduleViewDataClass view(nullptr);
  view.setFirstColWidth(0.15);
  view.setSecondColWidth(0.25);
  view.setThirdColWidth(0.35);
  view.setTotalWidth(0.95);
  view.setShowScheduleNote(true);
  view.setShowCrossSections(true);
  view.setShowRevisions(true);
  view.setShowWeights(false);
  view.setShowMaterialCost(true);
  view.setShowTreatmentCost(true);
  view.setShowEmbodiedEnergy(true);
  view.setFourtColWidth(0.4);
  view.setShowCriticalOnly(true);
  view.setMinimumWeightToShow(20);
  view.verticalLinePen()->setStyle(psDot);
  view.outsideLinePen()->setWidth(3);
  const QString all = QStringLiteral(
      "FirstColWidth=0.15; SecondColWidth=0.25; ThirdColWidth=0.35; TotalWidth=0.95; ShowScheduleNote=-1; "
      "ShowCrossSections=-1; ShowRevisions=-1; ShowWeights=0; ShowMaterialCost=-1; ShowTreatmentCost=-1; "
      "ShowEmbodiedEnergy=-1; FourtColWidth=0.4; ShowCriticalOnly=-1; MinimumWeightToShow=20");
  EXPECT_EQ(Attributes(view), all);

  std::unique_ptr<VeskScheduleViewDataClass> copies[] = {XmlCopy<VeskScheduleViewDataClass>(view),
                                                         SnapshotCopy<VeskScheduleViewDataClass>(view)};
  for (const auto& copy : copies) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(Attributes(*copy), all);
    EXPECT_EQ(copy->verticalLinePen()->style(), psDot);
    EXPECT_EQ(copy->outsideLinePen()->width(), 3);
    // A pen that was not changed must not arrive changed, and a copied pen must belong to the copy
    // and not to the source view.
    EXPECT_FALSE(copy->horizontalLinePen()->hasChanged());
    EXPECT_EQ(copy->outsideLinePen()->parent(), copy.get());
  }
  VeskScheduleViewDataClass pasted(nullptr);
  view.PastePropertiesTo(&pasted, true);
  EXPECT_EQ(Attributes(pasted), all);
  EXPECT_EQ(pasted.outsideLinePen()->width(), 3);
}

TEST_F(TableViewTest, ConnectionScheduleWithEveryValueChanged) {
  SmartConnectionScheduleViewDataClass view(nullptr);
  view.setTotalWidth(0.5);
  view.setShowScheduleNote(true);
  view.setShowPicture(true);
  view.setFourtColWidth(0.25);
  const QString all = QStringLiteral("TotalWidth=0.5; ShowScheduleNote=-1; ShowPicture=-1; FourtColWidth=0.25");
  EXPECT_EQ(Attributes(view), all);
  std::unique_ptr<SmartConnectionScheduleViewDataClass> copies[] = {
      XmlCopy<SmartConnectionScheduleViewDataClass>(view), SnapshotCopy<SmartConnectionScheduleViewDataClass>(view)};
  for (const auto& copy : copies) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(Attributes(*copy), all);
  }
}

// hasChanged covers less than the attributes do. Raising the minimum weight from 1 to 5 or turning
// on ShowCriticalOnly leaves the view counted as unchanged, although both are stored; a fourth
// width of 0.31 instead of 0.3 counts as a change.
TEST_F(TableViewTest, ScheduleHasChangedLeavesOutCriticalOnlyAndMinimumWeight) {
  const struct {
    const char* what;
    std::function<void(VeskScheduleViewDataClass&)> change;
    bool expected;
  } cases[] = {
      {"critical only", [](auto& v) { v.setShowCriticalOnly(true); }, false},
      {"minimum weight", [](auto& v) { v.setMinimumWeightToShow(5); }, false},
      {"weights hidden", [](auto& v) { v.setShowWeights(false); }, true},
      {"embodied energy", [](auto& v) { v.setShowEmbodiedEnergy(true); }, true},
      {"fourth width", [](auto& v) { v.setFourtColWidth(0.31); }, true},
      {"second width", [](auto& v) { v.setSecondColWidth(0.6); }, true},
      {"header pen", [](auto& v) { v.headerLinePen()->setStyle(psClear); }, true},
  };
  for (const auto& c : cases) {
    VeskScheduleViewDataClass view(nullptr);
    c.change(view);
    EXPECT_EQ(view.hasChanged(), c.expected) << c.what;
  }
}

TEST_F(TableViewTest, ReadingStoresWidthsAsReadAndPastingAppliesTheLimits) {
  // Both widths lie outside the limits of the setters and are kept as read. The total is written
  // with a decimal comma, and 1,5 is read as 1.5.
  auto read = ReadXml<VeskViewDataClass>(QStringLiteral(
      "<VeskViewDataClass FirstColWidth=\"0.01\" TotalWidth=\"1,5\">"
      "<VeskVerticalPenClass Width=\"4\"/>"
      "<VeskPenClass Width=\"9\"/>"
      "</VeskViewDataClass>"));
  ASSERT_TRUE(read);
  EXPECT_DOUBLE_EQ(read->firstColWidth(), 0.01);
  EXPECT_DOUBLE_EQ(read->totalWidth(), 1.5);
  EXPECT_EQ(read->verticalLinePen()->width(), 4);
  EXPECT_EQ(read->horizontalLinePen()->width(), 1);  // a plain pen fills no role

  VeskViewDataClass target(nullptr);
  // Pasting brings the widths within the limits: 0.01 becomes 0.02 and 1.5 becomes 1. The changed
  // pen goes over with them.
  read->PastePropertiesTo(&target, true);
  EXPECT_DOUBLE_EQ(target.firstColWidth(), 0.02);
  EXPECT_DOUBLE_EQ(target.totalWidth(), 1);
  EXPECT_EQ(target.verticalLinePen()->width(), 4);

  // The read asks for the base class, so the element name decides which class is built. A width
  // that is no number stops the read with EConvertError.
  EXPECT_THROW(ReadXml<VeskObjectClass>(QStringLiteral("<VeskViewDataClass TotalWidth=\"wide\"/>")), EConvertError);
}

// ---- schedule headers ----

TEST_F(TableViewTest, ScheduleHeader) {
  VeskScheduleHeaderClass header(nullptr);
  EXPECT_EQ(Attributes(header), QStringLiteral("CaptionText=; CaptionAlignment=taCenter"));

  // Captions are cut at 60 characters. Setting the same 60 again, or the alignment the header
  // already has, is no change, but the same letters in upper case are one, as the comparison minds
  // case.
  header.setCaptionText(QString(70, u'x'));
  EXPECT_EQ(header.captionText(), QString(60, u'x'));
  EXPECT_TRUE(header.modified());
  header.ReSetModified();
  header.setCaptionText(QString(60, u'x'));
  header.setCaptionAlignment(taCenter);
  EXPECT_FALSE(header.modified());
  header.setCaptionText(QString(60, u'X'));
  EXPECT_TRUE(header.modified());

  header.setName(QStringLiteral("Revision date"));
  // Angle brackets are written as ^3^ and ^4^ and turned back on reading, so the caption in the
  // object keeps the plain signs.
  header.setCaptionText(QStringLiteral("<Date>"));
  header.setCaptionAlignment(taRightJustify);
  EXPECT_EQ(Attributes(header),
            QStringLiteral("Name=Revision date; CaptionText=^3^Date^4^; CaptionAlignment=taRightJustify"));
  std::unique_ptr<VeskScheduleHeaderClass> copies[] = {XmlCopy<VeskScheduleHeaderClass>(header),
                                                       SnapshotCopy<VeskScheduleHeaderClass>(header)};
  for (const auto& copy : copies) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), QStringLiteral("Revision date"));
    EXPECT_EQ(copy->captionText(), QStringLiteral("<Date>"));
    EXPECT_EQ(copy->captionAlignment(), taRightJustify);
  }

  VeskScheduleHeaderClass target(nullptr);
  header.PastePropertiesTo(&target, true);
  EXPECT_EQ(Attributes(target), Attributes(header));

  // An unknown alignment name leaves the default taCenter and raises nothing. Attribute names and
  // values are matched without regard to case, as the next read shows.
  auto unknown = ReadXml<VeskScheduleHeaderClass>(
      QStringLiteral("<VeskScheduleHeaderClass CaptionAlignment=\"taJustify\"/>"));
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->captionAlignment(), taCenter);
  auto left = ReadXml<VeskScheduleHeaderClass>(
      QStringLiteral("<VeskScheduleHeaderClass captionalignment=\"TALEFTJUSTIFY\"/>"));
  ASSERT_TRUE(left);
  EXPECT_EQ(left->captionAlignment(), taLeftJustify);
}

// ---- hot keys ----

TEST_F(TableViewTest, HotKeyTexts) {
  // The text puts the modifiers in the fixed order SHIFT, CTRL, ALT before the character with the
  // given code: 65 is A, 46 the full stop, 90 Z. A key without a modifier gives an empty text, and
  // code 0 leaves just the modifiers, as in CTRL+.
  const struct {
    int key;
    bool shift, ctrl, alt;
    const char* expected;
  } cases[] = {
      {65, true, true, false, "SHIFT+CTRL+A"},
      {65, false, false, false, ""},
      {46, false, false, true, "ALT+."},
      {90, true, true, true, "SHIFT+CTRL+ALT+Z"},
      {0, false, true, false, "CTRL+"},
  };
  for (const auto& c : cases) {
    VeskHotKeyClass hotKey(nullptr);
    hotKey.setKey(c.key);
    hotKey.setShift(c.shift);
    hotKey.setCtrl(c.ctrl);
    hotKey.setAlt(c.alt);
    EXPECT_EQ(hotKey.hotKey(), QString::fromUtf8(c.expected));
  }
  const std::pair<HotKeyTypeSet, const char*> headers[] = {
      {hkt_Add, "Add member"}, {hkt_Copy, "Copy member"}, {hkt_Delete, "Delete member"}};
  for (const auto& [type, text] : headers) {
    VeskHotKeyClass hotKey(nullptr);
    hotKey.setKeyType(type);
    EXPECT_EQ(hotKey.typeHeader(), QString::fromUtf8(text));
  }
}

TEST_F(TableViewTest, HotKeyCopiesKeepKeyModifiersAndKind) {
  VeskHotKeyClass hotKey(nullptr);
  EXPECT_EQ(Attributes(hotKey), QStringLiteral("Key=0; Shift=0; Ctrl=0; Alt=0; KeyType=hkt_Add"));
  hotKey.setKey(68);
  hotKey.setCtrl(true);
  hotKey.setAlt(true);
  hotKey.setKeyType(hkt_Copy);
  const QString all = QStringLiteral("Key=68; Shift=0; Ctrl=-1; Alt=-1; KeyType=hkt_Copy");
  EXPECT_EQ(Attributes(hotKey), all);
  std::unique_ptr<VeskHotKeyClass> copies[] = {XmlCopy<VeskHotKeyClass>(hotKey),
                                               SnapshotCopy<VeskHotKeyClass>(hotKey)};
  for (const auto& copy : copies) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(Attributes(*copy), all);
  }

  // Pasting copies key and modifiers; the target keeps its action.
  VeskHotKeyClass target(nullptr);
  // The target differs in two ways: its Shift is on and must be overwritten with off, and its kind
  // is hkt_Delete and must stay. The mark is cleared first, so that pasting is what sets it.
  target.setKeyType(hkt_Delete);
  target.setShift(true);
  target.ReSetModified();
  hotKey.PastePropertiesTo(&target, true);
  EXPECT_EQ(Attributes(target), QStringLiteral("Key=68; Shift=0; Ctrl=-1; Alt=-1; KeyType=hkt_Delete"));
  EXPECT_TRUE(target.modified());

  // Names and values are read without regard to case, and True is accepted as well as -1. An
  // unknown kind, in the next read, leaves the default hkt_Add.
  auto read = ReadXml<VeskHotKeyClass>(
      QStringLiteral("<VeskHotKeyClass keytype=\"HKT_DELETE\" KEY=\"9\" shift=\"True\"/>"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->keyType(), hkt_Delete);
  EXPECT_EQ(read->key(), 9);
  EXPECT_TRUE(read->shift());
  auto unknown = ReadXml<VeskHotKeyClass>(QStringLiteral("<VeskHotKeyClass KeyType=\"hkt_Move\"/>"));
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->keyType(), hkt_Add);
}

TEST_F(TableViewTest, HotKeySettersMarkOnlyOnAChange) {
  VeskHotKeyClass hotKey(nullptr);
  // These are the starting values, so none of the five setters may mark the object; the first real
  // change does.
  hotKey.setKey(0);
  hotKey.setShift(false);
  hotKey.setCtrl(false);
  hotKey.setAlt(false);
  hotKey.setKeyType(hkt_Add);
  EXPECT_FALSE(hotKey.modified());
  hotKey.setKeyType(hkt_Copy);
  EXPECT_TRUE(hotKey.modified());
}

// A set is empty unless given members, and All holds the three kinds. Members can be listed in
// another order than the kinds have, as hkt_Delete before hkt_Add shows.
TEST_F(TableViewTest, HotKeyTypeSets) {
  EXPECT_EQ(HotKeyTypes().Count(), 0);
  EXPECT_EQ(HotKeyTypes::All().Count(), 3);
  const HotKeyTypes some{hkt_Delete, hkt_Add};
  EXPECT_EQ(some.Count(), 2);
  EXPECT_TRUE(some.Contains(hkt_Add));
  EXPECT_FALSE(some.Contains(hkt_Copy));
}

// ---- drawing-plane switches ----

TEST_F(TableViewTest, DrawingPlaneSwitches) {
  VeskDrawingPlaneSystemDataClass plane(nullptr);
  EXPECT_EQ(Attributes(plane), QString());
  // Walls are shown and bracing numbers hidden from the start, so neither call is a change.
  plane.setShowWall(true);
  plane.setShowBracingNumber(false);
  EXPECT_FALSE(plane.modified());

  plane.setShowBracingNumber(true);
  EXPECT_TRUE(plane.modified());
  EXPECT_EQ(Attributes(plane), QStringLiteral("ShowBracingNumber=-1"));
  auto read = XmlCopy<VeskDrawingPlaneSystemDataClass>(plane);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->showBracingNumber());
}

TEST_F(TableViewTest, DrawingPlaneWithEverySwitchFlipped) {
  // All 20 switches are turned away from their defaults so that each is written.
  // ShowWallNodesOnly, ShowBracingNumber and ShowOpeningNumber start off and go on; the other 17
  // start on. A switch left out of writing, reading, the snapshot or pasting would be missing from
  // one of the compared texts.
  VeskDrawingPlaneSystemDataClass plane(nullptr);
  plane.setShowWall(false);
  plane.setFillWallsColor(false);
  plane.setShowWallNumber(false);
  plane.setShowNodeNumber(false);
  plane.setShowNode(false);
  plane.setShowWallNodesOnly(true);
  plane.setShowDraftSpan(false);
  plane.setShowDraftSpanLabel(false);
  plane.setShowDraftSpanOutline(false);
  plane.setShowConstructionLine(false);
  plane.setShowPipe(false);
  plane.setShowDraftNotes(false);
  plane.setShowDraftDimension(false);
  plane.setShowBracingLabel(false);
  plane.setShowBracingLengthLabel(false);
  plane.setShowOpeningLabel(false);
  plane.setShowBracingNumber(true);
  plane.setShowOpeningNumber(true);
  plane.setShowFastenerLabel(false);
  plane.setShowFastenerLogo(false);
  const QString all = QStringLiteral(
      "ShowWall=0; FillWallsColor=0; ShowWallNumber=0; ShowNodeNumber=0; ShowNode=0; ShowWallNodesOnly=-1; "
      "ShowDraftSpan=0; ShowDraftSpanLabel=0; ShowDraftSpanOutline=0; ShowConstructionLine=0; ShowPipe=0; "
      "ShowDraftNotes=0; ShowDraftDimension=0; ShowBracingLabel=0; ShowBracingLengthLabel=0; "
      "ShowOpeningLabel=0; ShowBracingNumber=-1; ShowOpeningNumber=-1; ShowFastenerLabel=0; ShowFastenerLogo=0");
  EXPECT_EQ(Attributes(plane), all);

  VeskDrawingPlaneSystemDataClass pasted(nullptr);
  plane.PastePropertiesTo(&pasted, true);
  EXPECT_TRUE(pasted.modified());
  std::unique_ptr<VeskDrawingPlaneSystemDataClass> copies[] = {XmlCopy<VeskDrawingPlaneSystemDataClass>(plane),
                                                               SnapshotCopy<VeskDrawingPlaneSystemDataClass>(plane)};
  EXPECT_EQ(Attributes(pasted), all);
  for (const auto& copy : copies) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(Attributes(*copy), all);
  }
}

}  // namespace
