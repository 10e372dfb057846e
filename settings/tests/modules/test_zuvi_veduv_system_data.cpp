/*
 * Checks settings that hold a small grid and two application settings objects, one of them for the
 * standard forms. The two are child elements of related classes, so the main risk is that one is
 * read into the other's place. The tests give them different values, send them through XML,
 * snapshots and pasting, and check which object each value reaches.
 */
#include "ModuleSettingsTestSupport.h"
#include "ZuviVeduvSystemData.h"

using namespace settings_test;

namespace {

class ZuviVeduvSystemDataTest : public ModuleSettingsTest {};

TEST_F(ZuviVeduvSystemDataTest, NewSettingsWriteTheGridAndTheStandardFormsFirst) {
  ZuviVeduvSystemDataClass settings(nullptr);
  EXPECT_TRUE(Attributes(settings).endsWith(QStringLiteral(
      "MemberModelTitle=1; RowCount=3; ColumnCount=3; RowHeight=5; ColumnWidth=30")));
  const QStringList children = ChildElements(settings);
  // At least two children are needed before their names can be compared. Only the first two are
  // fixed; others may follow.
  ASSERT_GE(children.size(), 2);
  EXPECT_EQ(children.mid(0, 2), (QStringList{"VeskApplicationSettingsSTDClass", "VeskApplicationSettingsClass"}));
  EXPECT_EQ(settings.applicationSettingsSTD()->parent(), &settings);
  // The cast brings both pointers to the same base type for the comparison. They must be two
  // separate objects, or an edit to one would show in the other.
  EXPECT_NE(static_cast<VeskApplicationSettingsClass*>(settings.applicationSettingsSTD()),
            settings.applicationSettings());
}

TEST_F(ZuviVeduvSystemDataTest, EachApplicationSettingsReturnsToItsOwnPlace) {
  ZuviVeduvSystemDataClass settings(nullptr);
  settings.frontData.RowCount = 7;
  settings.frontData.ColumnWidth = 45;
  // The values 1 and 2 differ on purpose: a swap or an overwrite between the two objects would
  // show at once.
  settings.applicationSettings()->setDisplayInOrder(1);
  settings.applicationSettingsSTD()->setDisplayInOrder(2);
  settings.applicationSettingsSTD()->lastScreenPosition()->setFormTop(66);
  std::unique_ptr<ZuviVeduvSystemDataClass> copies[] = {XmlCopy<ZuviVeduvSystemDataClass>(settings),
                                                        SnapshotCopy<ZuviVeduvSystemDataClass>(settings)};
  for (const auto& copy : copies) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->frontData.RowCount, 7);
    EXPECT_EQ(copy->frontData.ColumnWidth, 45);
    EXPECT_EQ(copy->applicationSettings()->displayInOrder(), 1);
    // The standard-forms class is also a VeskApplicationSettingsClass, so the exact class is
    // checked; an object in the wrong place would still fit the pointer type.
    EXPECT_EQ(&copy->applicationSettings()->ClassInfo(), &VeskApplicationSettingsClass::StaticClassInfo());
    EXPECT_EQ(copy->applicationSettingsSTD()->displayInOrder(), 2);
    EXPECT_EQ(copy->applicationSettingsSTD()->lastScreenPosition()->formTop(), 66);
    EXPECT_EQ(XmlText(*copy), XmlText(settings));
  }

  // Without the element the constructor's standard-forms settings stay.
  auto read = ReadXml<ZuviVeduvSystemDataClass>(QStringLiteral(
      "<ZuviVeduvSystemDataClass rowcount=\"4\"><VeskApplicationSettingsClass DisplayInOrder=\"2\"/>"
      "</ZuviVeduvSystemDataClass>"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->frontData.RowCount, 4);
  EXPECT_EQ(read->frontData.ColumnCount, 3);
  ASSERT_TRUE(read->applicationSettingsSTD());
  // The DisplayInOrder of 2 in the file belongs to the other object and must not reach this one,
  // which keeps its default of 0.
  EXPECT_EQ(read->applicationSettingsSTD()->displayInOrder(), 0);
  EXPECT_EQ(read->applicationSettings()->displayInOrder(), 2);
}

TEST_F(ZuviVeduvSystemDataTest, PastingCopiesTheGridAndTheStandardForms) {
  ZuviVeduvSystemDataClass from(nullptr);
  from.frontData.RowHeight = 8;
  from.frontData.ColumnCount = 2;
  from.applicationSettingsSTD()->setPrintInOrder(1);
  ZuviVeduvSystemDataClass to(nullptr);
  from.PastePropertiesTo(&to, true);
  EXPECT_EQ(to.frontData.RowHeight, 8);
  EXPECT_EQ(to.frontData.ColumnCount, 2);
  EXPECT_EQ(to.applicationSettingsSTD()->printInOrder(), 1);
  // Whole XML is compared here and not just attributes, so the child elements count as well.
  EXPECT_EQ(XmlText(to), XmlText(from));
}

}  // namespace
