/*
 * Builds a small tree of groups and models for each test, then checks how it is searched,
 * selected, sorted, moved, copied and saved. The fixture owns only the top group; roof, hip and
 * wall are plain pointers into the tree, of use only while those groups stay in it. Tests of the
 * file format send an object through the XML writer and parser and compare what comes back. Many
 * checks rest on the modified flag, so tests reset it before the step they examine.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "VeskKeepModifiedFlags.h"
#include "VeskMemberModel.h"
#include "VeskProgress.h"
#include "VeskReadObject.h"
#include "VeskXMLWriter.h"

namespace {

// A group tree:  Top { M10, m2, M1 } / Roof { R2, r1 } / Roof/Hip { H1 } / Wall { }
class MemberModelTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the fixture, so the classes are registered by the time a
  // test reads XML.
  static void SetUpTestSuite() { RegisterCoreClasses(); }
  void SetUp() override {
    // The order M10, m2, M1 is neither ascending nor descending, so both sorts have to change it.
    for (const char* n : {"M10", "m2", "M1"}) top.CreateAndAddMemberModel()->setName(QString::fromLatin1(n));
    roof = top.CreateAndAddMemberModelGroup();
    roof->setName(QStringLiteral("Roof"));
    for (const char* n : {"R2", "r1"}) roof->CreateAndAddMemberModel()->setName(QString::fromLatin1(n));
    hip = roof->CreateAndAddMemberModelGroup();
    hip->setName(QStringLiteral("Hip"));
    hip->CreateAndAddMemberModel()->setName(QStringLiteral("H1"));
    wall = top.CreateAndAddMemberModelGroup();
    wall->setName(QStringLiteral("Wall"));
  }
  static QStringList ModelNames(const VeskMemberModelGroupClass& g) {
    QStringList names;
    for (int i = 1; i <= g.numberOfMemberModels(); ++i) names << g.GetMemberModel(i)->name();
    return names;
  }
  static QStringList GroupNames(const VeskMemberModelGroupClass& g) {
    QStringList names;
    for (int i = 1; i <= g.numberOfMemberModelGroups(); ++i) names << g.GetMemberModelGroup(i)->name();
    return names;
  }
  // Gives the text that a save would put into the Note attribute, taken from a fresh model without
  // writing a document.
  static QString NoteAttribute(const QString& note) {
    VeskMemberModelClass model(nullptr);
    model.setNote(note);
    VeskXMLAttributes attributes;
    model.SaveXMLAttributes(attributes);
    return attributes.Value(QStringLiteral("Note"));
  }
  static std::unique_ptr<VeskObjectClass> ThroughXML(VeskObjectClass& object) {
    VeskXMLWriter writer;
    writer.StartDocument();
    object.SaveToXML(writer);
    writer.EndDocument();
    // TakeTopObject hands the object over to the caller, so it outlives the reader, which is gone
    // when this function returns.
    auto reader = ParseModelStream(writer.ToUtf16LE(), nullptr, nullptr, nullptr, nullptr, QString());
    return reader->TakeTopObject();
  }
  VeskMemberModelGroupClass top{nullptr};
  VeskMemberModelGroupClass* roof = nullptr;
  VeskMemberModelGroupClass* hip = nullptr;
  VeskMemberModelGroupClass* wall = nullptr;
};

TEST_F(MemberModelTest, NoteLineBreaksAreWrittenAsAtAmpersand) {
  // A break can be the typed characters or the literal text #13#10. In A\r\rB\r each lone \r ends
  // a line, so the lines are A, empty, B and empty, and each gets its own @&. A note without a
  // break gets no mark at all. Characters special to XML become numbered codes, such as ^1^ for
  // the ampersand.
  const std::pair<const char*, const char*> cases[] = {
      {"A#13#10#13#10B", "A@&B@&"},       // marked lines: blank ones dropped
      {"  #13#10A#13#10  ", "A@&"},
      {"A\r\nB", "A@&B@&"},               // typed lines: every one kept
      {"A\r\rB\r", "A@&@&B@&@&"},
      {"one line", "one line"},
      {"", ""},
      {"a & b\r\n<c>", "a ^1^ b@&^3^c^4^@&"},
  };
  for (const auto& [note, attribute] : cases)
    EXPECT_EQ(NoteAttribute(QString::fromLatin1(note)), QString::fromLatin1(attribute)) << note;
}

TEST_F(MemberModelTest, ModelsRoundTripThroughAFile) {
  VeskMemberModelClass model(nullptr);
  model.setName(QStringLiteral("Lintel L1"));
  model.setDescription(QStringLiteral("Over the \"big\" door"));
  model.setNote(QStringLiteral("Line 1\r\nLine 2 & more"));
  model.setMemberBitmap(QStringLiteral("/pictures/l1.bmp"));
  VeskXMLAttributes attributes;
  model.SaveXMLAttributes(attributes);
  QStringList names;
  for (const auto& [n, v] : attributes.items()) names << n;
  // MemberBitmapOrg is written although it was not set, and the order of the attributes is checked
  // too.
  EXPECT_EQ(names, QStringList({"Name", "Description", "Note", "MemberBitmap", "MemberBitmapOrg"}));

  auto read = ThroughXML(model);
  auto* back = dynamic_cast<VeskMemberModelClass*>(read.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->name(), QStringLiteral("Lintel L1"));
  EXPECT_EQ(back->description(), QStringLiteral("Over the \"big\" door"));
  // Breaks come back as the literal #13#10, with one more after the last line, since the file
  // marks the end of every line.
  EXPECT_EQ(back->note(), QStringLiteral("Line 1#13#10Line 2 & more#13#10"));
  EXPECT_EQ(back->memberBitmap(), QStringLiteral("/pictures/l1.bmp"));
  EXPECT_TRUE(back->memberBitmapOrg().isEmpty());

  // A note read back writes the same attribute again.
  back->setNote(QStringLiteral("A#13#10#13#10B"));
  auto again = ThroughXML(*back);
  // The blank line went in the save. From here on the text is stable: saving it gives A@&B@& once
  // more.
  EXPECT_EQ(static_cast<VeskMemberModelClass*>(again.get())->note(), QStringLiteral("A#13#10B#13#10"));
}

TEST_F(MemberModelTest, TextsReadFromAFileAreCutToTheirFields) {
  // Each text is longer than its field: 1200 against 1000 characters, 100 against 80 and 300
  // against 255.
  const QString xml = QStringLiteral("<VeskMemberModelClass Note=\"%1\" Description=\"%2\" MemberBitmap=\"%3\"/>")
                          .arg(QString(1200, u'n'), QString(100, u'd'), QString(300, u'b'));
  // Each UTF-16 unit takes two bytes, hence size() * 2. QByteArray copies them.
  auto reader = ParseModelStream(QByteArray(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2), nullptr,
                                 nullptr, nullptr, nullptr, QString());
  // topObject leaves the object with the reader, so the reader has to live as long as model is
  // used.
  auto* model = dynamic_cast<VeskMemberModelClass*>(reader->topObject());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->note(), QString(1000, u'n'));
  EXPECT_EQ(model->description(), QString(80, u'd'));
  EXPECT_EQ(model->memberBitmap(), QString(255, u'b'));
}

TEST_F(MemberModelTest, SettersMarkOnlyRealChanges) {
  VeskMemberModelClass model(nullptr);
  model.setDescription(QString(90, u'x'));
  EXPECT_EQ(model.description(), QString(80, u'x'));
  EXPECT_TRUE(model.modified());
  model.ReSetModified();
  model.setDescription(QString(85, u'x'));  // the same once cut
  // The note is empty already, so this is no change either.
  model.setNote(QString());
  EXPECT_FALSE(model.modified());
  model.setMemberBitmapOrg(QStringLiteral("Orig"));
  EXPECT_TRUE(model.modified());
}

// Writing XML saves, and clears the flag; a look at what a save would write
// (the save reminder's) keeps it.
TEST_F(MemberModelTest, WritingXmlClearsTheModifiedFlagUnlessItIsKept) {
  VeskMemberModelClass model(nullptr);
  model.setDescription(QStringLiteral("Lintel"));
  ASSERT_TRUE(model.modified());
  {
    // Works by its lifetime: the flags are kept until the block ends, and the check after the
    // block shows that this state is gone.
    const VeskKeepModifiedFlags keep;
    VeskXMLWriter writer;
    model.SaveToXML(writer);
    EXPECT_TRUE(writer.text().contains(QStringLiteral("Lintel")));
    EXPECT_TRUE(model.modified());
  }
  EXPECT_FALSE(VeskModifiedFlagsKept());
  VeskXMLWriter writer;
  model.SaveToXML(writer);
  EXPECT_FALSE(model.modified());
}

TEST_F(MemberModelTest, CountsAndLookUpsOverTheTree) {
  // 3 in top, 2 in Roof and 1 in Hip. The group total leaves out top itself.
  EXPECT_EQ(top.totalOfMemberModels(), 6);
  EXPECT_EQ(top.totalOfMemberModelGroups(), 3);
  // Counts the levels below a group: Roof, then Hip.
  EXPECT_EQ(top.downLevel(), 2);
  EXPECT_EQ(roof->downLevel(), 1);
  EXPECT_EQ(wall->downLevel(), 0);

  // The search ignores case and reaches the deepest group.
  EXPECT_EQ(top.GetMemberModelByName(QStringLiteral("h1")), hip->GetMemberModel(1));
  EXPECT_EQ(top.GetMemberModelByName(QStringLiteral("none")), nullptr);
  EXPECT_TRUE(top.MemberModelNameAlreadyExists(QStringLiteral("R1"), nullptr));
  // The second argument is left out of the search, so a model may keep its own name; r1 is the
  // only match here.
  EXPECT_FALSE(top.MemberModelNameAlreadyExists(QStringLiteral("R1"), roof->GetMemberModel(2)));
  // Group names are checked among the direct sub-groups only.
  EXPECT_TRUE(top.MemberModelGroupNameAlreadyExists(QStringLiteral("WALL"), nullptr));
  EXPECT_FALSE(top.MemberModelGroupNameAlreadyExists(QStringLiteral("Wall"), wall));
  EXPECT_FALSE(top.MemberModelGroupNameAlreadyExists(QStringLiteral("Hip"), nullptr));

  VeskMemberModelGroupClass library(nullptr);
  library.CreateAndAddMemberModelGroup()->setName(QStringLiteral("Group1"));
  library.CreateAndAddMemberModelGroup()->setName(QStringLiteral("group2"));
  // Group1 and group2 are both taken, as case does not matter, so 3 is the first free number.
  EXPECT_EQ(library.GetNextMemberModelGroupName(QStringLiteral("Group")), QStringLiteral("Group3"));
  EXPECT_EQ(library.GetMemberModelGroup(2)->number(), 2);
}

TEST_F(MemberModelTest, SelectedModelsAreListedAndRemovedAtEveryDepth) {
  top.GetMemberModel(2)->setSelected(true);
  roof->GetMemberModel(1)->setSelected(true);
  hip->GetMemberModel(1)->setSelected(true);
  // Left unselected, so Hip still has a model after the removal.
  hip->CreateAndAddMemberModel()->setName(QStringLiteral("H2"));
  EXPECT_EQ(top.numberOfSelectedMemberModels(), 3);
  QStringList deleted;
  top.UpdateDeletedMemberModelsList(deleted);
  // A group's own models come before those of its sub-groups.
  EXPECT_EQ(deleted, QStringList({"m2", "R2", "H1"}));

  top.RemoveSelectedMemberModels();
  EXPECT_EQ(ModelNames(top), QStringList({"M10", "M1"}));
  EXPECT_EQ(ModelNames(*roof), QStringList({"r1"}));
  EXPECT_EQ(ModelNames(*hip), QStringList({"H2"}));

  top.SetSelectedState(true);
  EXPECT_TRUE(hip->selected());
  // M10, M1, r1 and H2 are what the removal left.
  EXPECT_EQ(top.numberOfSelectedMemberModels(), 4);
  top.ReSetModified();
  // Hip goes along with Roof, and neither pointer is used after this.
  top.RemoveMemberModelGroup(roof);
  EXPECT_EQ(GroupNames(top), QStringList({"Wall"}));
  EXPECT_TRUE(top.modified());
}

TEST_F(MemberModelTest, AModelMovesToAnotherGroupAsItself) {
  VeskMemberModelClass* r2 = roof->GetMemberModel(1);
  r2->setDescription(QStringLiteral("Rafter"));
  r2->setMemberBitmapOrg(QStringLiteral("rafter"));
  top.ReSetModified();
  ASSERT_TRUE(roof->MoveMemberModelTo(r2, wall));
  EXPECT_EQ(ModelNames(*roof), QStringList({"r1"}));
  EXPECT_EQ(ModelNames(*wall), QStringList({"R2"}));
  EXPECT_EQ(wall->GetMemberModel(1), r2) << "the same object, all its data with it";
  EXPECT_EQ(r2->parent(), wall);
  EXPECT_EQ(r2->memberBitmapOrg(), QStringLiteral("rafter"));
  EXPECT_TRUE(wall->modified());
  EXPECT_FALSE(roof->MoveMemberModelTo(r2, hip)) << "no longer in that group";
  // A move to the group the model is already in is refused and leaves the list as it was.
  EXPECT_FALSE(wall->MoveMemberModelTo(r2, wall));
  EXPECT_EQ(ModelNames(*wall), QStringList({"R2"}));
}

TEST_F(MemberModelTest, SortingByNameAtEveryDepth) {
  top.SortMemberModels(7);  // any other index keeps every order
  top.SortModelGroups(-1);
  EXPECT_EQ(ModelNames(top), QStringList({"M10", "m2", "M1"}));
  EXPECT_EQ(ModelNames(*roof), QStringList({"R2", "r1"}));
  EXPECT_EQ(GroupNames(top), QStringList({"Roof", "Wall"}));

  // 0 sorts upwards and 1 downwards. Names compare as text, character by character, so M10 comes
  // before m2.
  top.SortMemberModels(0);
  EXPECT_EQ(ModelNames(top), QStringList({"M1", "M10", "m2"}));
  // Case counts: the capital R puts R2 before r1, whereas an order blind to case would swap them.
  EXPECT_EQ(ModelNames(*roof), QStringList({"R2", "r1"}));
  top.SortMemberModels(1);
  EXPECT_EQ(ModelNames(top), QStringList({"m2", "M10", "M1"}));
  top.SortModelGroups(1);
  EXPECT_EQ(GroupNames(top), QStringList({"Wall", "Roof"}));
}

TEST_F(MemberModelTest, CopiesAndSnapshotsKeepTheTree) {
  roof->GetMemberModel(1)->setNote(QStringLiteral("n"));
  roof->GetMemberModel(1)->setImport(true);
  roof->GetMemberModel(1)->setSaveBitmap(true);
  roof->setExpanded(false);

  VeskMemberModelGroupClass copy(nullptr);
  // Has to disappear: pasting replaces the models of the target and does not add to them.
  copy.CreateAndAddMemberModel()->setName(QStringLiteral("old"));
  top.PastePropertiesTo(&copy, true);
  EXPECT_EQ(ModelNames(copy), ModelNames(top));
  ASSERT_EQ(GroupNames(copy), GroupNames(top));
  VeskMemberModelGroupClass* copiedRoof = copy.GetMemberModelGroup(1);
  EXPECT_EQ(copiedRoof->parent(), &copy);
  EXPECT_EQ(copiedRoof->GetMemberModel(1)->note(), QStringLiteral("n"));
  // Pasting leaves the import and bitmap marks behind, while Duplicate below carries the import
  // mark over.
  EXPECT_FALSE(copiedRoof->GetMemberModel(1)->import());
  EXPECT_FALSE(copiedRoof->GetMemberModel(1)->saveBitmap());
  EXPECT_EQ(copiedRoof->GetMemberModelGroup(1)->GetMemberModel(1)->name(), QStringLiteral("H1"));
  EXPECT_EQ(copiedRoof->GetMemberModel(2)->number(), 2);

  // The expanded state survives snapshots (copy, undo) but not files.
  auto duplicate = top.Duplicate(nullptr);
  auto* snapshot = dynamic_cast<VeskMemberModelGroupClass*>(duplicate.get());
  ASSERT_NE(snapshot, nullptr);
  EXPECT_FALSE(snapshot->GetMemberModelGroup(1)->expanded());
  EXPECT_TRUE(snapshot->GetMemberModelGroup(1)->GetMemberModel(1)->import());
  EXPECT_EQ(snapshot->totalOfMemberModels(), 6);
  EXPECT_EQ(snapshot->GetMemberModelGroup(1)->parent(), snapshot);

  auto read = ThroughXML(top);
  auto* fromFile = dynamic_cast<VeskMemberModelGroupClass*>(read.get());
  ASSERT_NE(fromFile, nullptr);
  // Roof was collapsed before the save, so true here means that the file did not carry the state.
  EXPECT_TRUE(fromFile->GetMemberModelGroup(1)->expanded());
  EXPECT_EQ(GroupNames(*fromFile->GetMemberModelGroup(1)), QStringList({"Hip"}));
  EXPECT_EQ(fromFile->totalOfMemberModels(), 6);
}

TEST_F(MemberModelTest, SavingReportsProgressPerList) {
  QStringList shown;
  VeskProgressClass progress([&](const QString& message, int) { shown << message; });
  VeskXMLWriter writer;
  writer.StartDocument();
  top.SaveXMLObjects(writer, &progress);
  // Three models give steps of a third with the fraction cut off, 33 and 66, and two groups give
  // steps of a half. Only the lists of top report; those inside Roof add no messages.
  EXPECT_EQ(shown, QStringList({"Saving member model data...0%", "Saving member model data...33%",
                                "Saving member model data...66%", "Saving member model data...100%",
                                "Saving member model group data...0%", "Saving member model group data...50%",
                                "Saving member model group data...100%"}));
}

}  // namespace
