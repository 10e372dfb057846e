/*
 * Checks revisions alone and in their list: naming, look-up, sorting, decoded descriptions, and
 * the way through XML attributes and undo streams. The fixture registers the model classes first,
 * then tests fill its list through Add or work on a single revision. The last test damages a
 * stream on purpose to see the size check of a record.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "VeskMemberRevisionUndoRedo.h"
#include "VeskModelRegistration.h"
#include "VeskReadObject.h"
#include "VeskRevision.h"
#include "VeskXMLWriter.h"

namespace {

class RevisionTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterModelClasses(); }
  // The list owns the revision. The returned pointer is for use until the list is cleared.
  VeskRevisionClass* Add(const QString& label) {
    auto* r = list.Add(std::make_unique<VeskRevisionClass>(nullptr));
    r->setName(label);
    return r;
  }
  VeskRevisionListClass list;
};

TEST_F(RevisionTest, NextNameAndLookupCompareLabelsAsTheirOperationsSay) {
  Add("R_1");
  Add("R_2");
  EXPECT_EQ(list.GetNextRevisionName("R"), "R_3");
  list.Clear();
  // The next name counts labels ignoring case, so r_1 makes R_2 the next one, while the look-up by
  // name needs the exact case.
  Add("r_1");
  EXPECT_EQ(list.GetNextRevisionName("R"), "R_2");
  EXPECT_EQ(list.GetRevisionByName("R_1"), nullptr);
  EXPECT_NE(list.GetRevisionByName("r_1"), nullptr);
  // The revision passed in is left out, so it does not clash with itself.
  EXPECT_FALSE(list.RevisionNameAlreadyExists("R_1", list.GetItem(1)));
}

TEST_F(RevisionTest, SortsNaturallyAndIgnoresOtherIndexes) {
  Add("A10");
  Add("A2");
  Add("A1");
  auto labels = [&] {
    QStringList l;
    for (const auto& r : list) l << r->name();
    return l.join(',');
  };
  // Index 2 must leave the order as it was added. 0 sorts upwards and 1 downwards, with digits
  // compared as numbers: A2 before A10.
  list.SortRevisions(2);
  EXPECT_EQ(labels(), "A10,A2,A1");
  list.SortRevisions(0);
  EXPECT_EQ(labels(), "A1,A2,A10");
  list.SortRevisions(1);
  EXPECT_EQ(labels(), "A10,A2,A1");
}

TEST_F(RevisionTest, DecodedDescriptionCases) {
  // Breaks may be real characters or the text "#13#10". An empty line is dropped, a line of blanks
  // between two texts shrinks to one blank, and blanks and breaks at the end go.
  struct Case {
    QString description;
    QString expected;
  } cases[] = {
      {"one#13#10#13#10two#13#10", "one\r\ntwo"},
      {"one\r  \rtwo", "one\r\n \r\ntwo"},
      {"  #13#10 \r\n ", ""},
      {"", ""},
  };
  VeskRevisionClass r(nullptr);
  for (const auto& c : cases) {
    r.setDescription(c.description);
    EXPECT_EQ(r.GetDecodedDescription(), c.expected) << c.description.toStdString();
  }
}

TEST_F(RevisionTest, NewRevisionIsDatedTodayAndExpanded) {
  VeskRevisionClass r(nullptr);
  EXPECT_EQ(r.creationDate(), QDateToDateTime(QDate::currentDate()));
  EXPECT_TRUE(r.expanded());
  EXPECT_FALSE(r.modified());
}

TEST_F(RevisionTest, XMLWritesEveryAttributeAndReadsLineBreaksBack) {
  VeskRevisionClass r(nullptr);
  r.setName("A");
  r.setDescription("first\r\nsecond");
  r.setCreationDate(45000.5);
  VeskXMLAttributes a;
  r.SaveXMLAttributes(a);
  // Five attributes are written although both user fields are empty, unlike a member, which leaves
  // out its defaults.
  ASSERT_EQ(a.count(), 5);
  EXPECT_EQ(a.items()[1].first, "Description");
  EXPECT_EQ(DecodeXMLText(a.Value("Description")), "first@&second@&");
  EXPECT_EQ(a.Value("UserName"), "");
  EXPECT_EQ(a.Value("UserInitials"), "");

  VeskRevisionClass back(nullptr);
  for (const auto& [n, v] : a.items()) back.RestoreAttribute(n.toLower(), v);
  EXPECT_EQ(back.name(), "A");
  EXPECT_EQ(back.description(), "first#13#10second#13#10");
  EXPECT_DOUBLE_EQ(back.creationDate(), 45000.5);
  // A date that cannot be read becomes 0 and does not keep the earlier 45000.5.
  back.RestoreAttribute("CreationDate", "not a date");
  EXPECT_EQ(back.creationDate(), 0);
  back.RestoreAttribute("UserInitials", "ABCDEF");
  EXPECT_EQ(back.userInitials(), "ABCD");
}

TEST_F(RevisionTest, UndoStreamRestoresTheListAndRejectsAWrongRecord) {
  Add("R_1")->setDescription("d");
  Add("R_2");
  VeskMemoryStream s;
  list.SaveItUndoRedo(s);
  VeskRevisionListClass other;
  other.RestoreItUndoRedo(s, nullptr);
  ASSERT_EQ(other.count(), 2);
  EXPECT_EQ(other.GetItem(1)->description(), "d");
  EXPECT_EQ(other.GetItem(2)->number(), 2);

  VeskMemberRevisionUndoRedoClass record(nullptr);
  record.setMarkName(QString(30, 'M'));
  EXPECT_EQ(record.markName().size(), 25);
  VeskMemoryStream rs;
  record.SaveIt(rs);
  QByteArray bytes = rs.data();
  bytes.chop(4);  // a shorter record than the class's
  // Four bytes go and four come back, so the length is unchanged and the start of the last record
  // can still be found from the end. Its first field, the size, is then set to 12.
  bytes.append(QByteArray(4, '\0'));
  auto* p = reinterpret_cast<std::int32_t*>(bytes.data() + bytes.size() - sizeof(VeskMemberRevisionUndoRedoSaveDataType));
  *p = 12;
  VeskMemoryStream shorter(bytes);
  EXPECT_THROW(VeskObjectClass::RestoreFromStream(shorter, nullptr, false), EDBBlobSize);
}

}  // namespace
