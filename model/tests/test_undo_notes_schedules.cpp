/*
 * Checks undo and redo streams, notes, the common libraries and schedules on test models. The undo
 * tests save a stream, change the model, restore the stream and look at what came back. Some
 * streams replace a whole list, while others put single choices back into the present members by
 * mark. The library tests also cover conversion from an old file and the default group, and the
 * schedule tests cover names, CAD file names and the members' links.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ModelTestSupport.h"
#include "VeskCommonDataCollection.h"
#include "VeskCommonModelCollection.h"
#include "VeskNoteText.h"
#include "VeskUndoRedo.h"
#include "VeskXMLWriter.h"

namespace {

class UndoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterModelTestClasses();
    model = NewBeamModel(&job);
  }
  // Declared before the model, so it is destroyed after it: the model is built with a pointer to
  // this job.
  TestJobModelClass job{nullptr};
  std::unique_ptr<TestBeamModelClass> model;
};

TEST_F(UndoTest, MemberListStreamRestoresMarksLinksAndCurrentMember) {
  auto* b1 = model->Add("B1");
  model->Add("B1~S1", mt_CompAltSize, b1);
  auto* b2 = model->Add("B2");
  model->setCurrentMember(b2);
  model->SortMemberList(1);
  // Taken after the sort, so this order, B1, B1~S1, B2, is the one a restore must bring back.
  VeskMemoryStream before;
  model->SaveItUndoRedoMembers(before);

  model->RemoveMember(b1, true);
  model->Add("B9");
  // The stream replaces the whole list: B9 goes, though it was added after the save. Members are
  // looked up in the model again from here on, not through the pointers from before.
  model->RestoreItUndoRedoMembers(before);
  EXPECT_EQ(Marks(*model), "B1,B1~S1,B2");
  EXPECT_EQ(model->GetMember(2)->sourceMember(), model->GetMember(1));
  ASSERT_TRUE(model->currentMember());
  EXPECT_EQ(model->currentMember()->markName(), "B2");
  for (const auto& m : model->memberList()) EXPECT_EQ(m->calculationStatus(), cst_CalculationHeld);

  // Place 9 does not exist among three members, and the first becomes current. The place thus
  // comes from the model's base data and not from the stream, which can be restored more than
  // once.
  model->modelBaseData.CurrentMemberIndex = 9;
  model->RestoreItUndoRedoMembers(before);
  EXPECT_EQ(model->currentMember(), model->GetMember(1));
}

TEST_F(UndoTest, AnEditCommandKeepsTheMemberListAndTheCurrentMark) {
  job.current = model.get();
  model->Add("B1");
  auto* b2 = model->Add("B2");
  TController controller;
  // The controller owns the command and hands back a pointer to it. The command notes the current
  // mark as it is made, so p_MarkName stays "B2" after the member is renamed.
  auto* command = controller.DoCommand(std::make_unique<VeskEditObjectCommand>(&job, uret_Spacing), 6);
  EXPECT_EQ(command->p_MarkName, "B2");
  // The undo stream has to be filled before the edit and the redo stream after it. With both saved
  // on the same side of the rename, one of them would change nothing.
  model->SaveItUndoRedoMembers(command->p_UndoStream);
  b2->setMarkName("B7");
  model->SaveItUndoRedoMembers(command->p_RedoStream);
  model->RestoreItUndoRedoMembers(command->p_UndoStream);
  EXPECT_EQ(Marks(*model), "B1,B2");
  EXPECT_EQ(model->currentMember()->markName(), command->p_MarkName);
  model->RestoreItUndoRedoMembers(command->p_RedoStream);
  EXPECT_EQ(Marks(*model), "B1,B7");
}

TEST_F(UndoTest, ErasedMembersComeBackBesideThePresentOnes) {
  auto* b1 = model->Add("B1");
  model->Add("B1~S1", mt_CompAltSize, b1);
  auto* b2 = model->Add("B2");
  b2->setCalculationStatus(cst_CalculationPass);
  model->setCurrentMember(b1);
  VeskMemoryStream erased;
  // True saves the alternative along with B1. The save comes before the removal, while both are
  // still in the list.
  model->SaveItUndoRedoEraseMember(erased, true);
  model->setCurrentMember(b2);
  // Making B2 current has just sent it back to held, so the pass is set a second time for the
  // check below.
  b2->setCalculationStatus(cst_CalculationPass);
  model->RemoveMember(b1, true);
  // Only the erased members are added back, in their old places ahead of B2. B2 keeps its pass,
  // whereas restoring the whole list would turn it to held.
  model->RestoreItUndoRedoEraseMember(erased);
  EXPECT_EQ(Marks(*model), "B1,B1~S1,B2");
  EXPECT_EQ(model->GetMemberByMarkName("B2")->calculationStatus(), cst_CalculationPass);
  EXPECT_FALSE(model->GetMemberByMarkName("B2")->selected());
  EXPECT_EQ(model->GetMemberByMarkName("B1~S1")->sourceMember(), model->GetMemberByMarkName("B1"));

  VeskMemoryStream frames;
  model->SaveItUndoRedoCompMFMembers(frames);
  EXPECT_EQ(frames.size(), 4);  // a beam is current: only the closing 0
}

TEST_F(UndoTest, ScheduleChoicesAndRevisionNamesComeBackByMark) {
  job.AddRevision("R_1");
  job.AddRevision("R_2");
  auto* s3 = model->CreateAndAddMemberSchedule();
  s3->setName("S3");
  auto* b1 = model->Add("B1");
  auto* b2 = model->Add("B2");
  b1->setRevisionName("R_1");
  model->FixUpRevision();
  VeskMemoryStream schedules, revisions;
  // These two streams hold choices listed by mark, not members. Restoring them changes the present
  // members, so b1 and b2 remain valid throughout this test.
  model->SaveItUndoRedoMemberSchedule(schedules);
  model->SaveItUndoRedoMemberRevision(revisions);

  b1->setMemberSchedule(s3);
  b1->setPrintToSched(false);
  b1->setRevision(job.GetRevisionByName("R_2"));
  // B2 is renamed after the save, so its entry finds no member under the old mark, and the
  // schedule chosen since then stays.
  b2->setMarkName("B9");
  b2->setMemberSchedule(s3);
  model->RestoreItUndoRedoMemberSchedule(schedules);
  model->RestoreItUndoRedoMemberRevision(revisions);
  EXPECT_EQ(b1->memberSchedule(), model->GetMemberSchedule(2));
  EXPECT_TRUE(b1->printToSched());
  EXPECT_EQ(b1->revision(), job.GetRevisionByName("R_1"));
  EXPECT_EQ(b2->memberSchedule(), s3);  // B9 is not found under its old mark
}

TEST_F(UndoTest, ScheduleListStreamReplacesTheSchedules) {
  auto* b1 = model->Add("B1");
  VeskMemoryStream before;
  model->SaveItUndoRedoSchedules(before);
  model->GetMemberSchedule(2)->setName("Renamed");
  model->CreateAndAddMemberSchedule()->setName("S3");
  // Both the rename and the added schedule are undone, which leaves two schedules.
  model->RestoreItUndoRedoSchedules(before);
  ASSERT_EQ(model->numberOfMemberSchedules(), 2);
  EXPECT_EQ(model->GetMemberSchedule(2)->name(), "SCHEDULE");
  // The restore replaces the schedule list, so the member's link has to be led to the schedule now
  // in second place.
  EXPECT_EQ(b1->memberSchedule(), model->GetMemberSchedule(2));
}

// ---- notes ----

TEST(MemberNotesTest, LineBreaksEncodeAndReadBack) {
  RegisterModelTestClasses();
  TestBeamMemberClass m(nullptr);
  m.setNote("a\r\nb");
  VeskXMLAttributes a;
  m.SaveXMLAttributes(a);
  // In the file each line ends in "@&", the last one as well.
  EXPECT_EQ(DecodeXMLText(a.Value("Note")), "a@&b@&");
  TestBeamMemberClass back(nullptr);
  back.RestoreAttribute("Note", a.Value("Note"));
  EXPECT_EQ(back.note(), "a#13#10b#13#10");
  VeskXMLAttributes again;
  back.SaveXMLAttributes(again);
  // A note with real breaks and one with "#13#10" texts are written alike, and no further break is
  // added at the end. Repeated saving and loading therefore does not make a note grow.
  EXPECT_EQ(again.Value("Note"), a.Value("Note"));
  // Each break turns into one blank, so the closing break leaves a blank at the end.
  EXPECT_EQ(back.noteLine(), "a b ");
}

// A mark's note and picture path are held at their own length, cut as their
// 1000 and 255 character fields cut them, and travel cut through XML and
// snapshots.
TEST(MemberNotesTest, NoteAndPictureAreCutAndTravelCut) {
  RegisterModelTestClasses();
  TestBeamMemberClass m(nullptr);
  // 998 + 3 is 1001 characters, one more than fits, so the cut falls inside "end" and takes its
  // last letter.
  const QString note = QString(998, QLatin1Char('n')) + QStringLiteral("end");
  m.setNote(note);
  // 7 + 300 is 307 characters, which is cut to 255.
  m.setMemberBitmap(QStringLiteral("/plans/") + QString(300, QLatin1Char('p')));
  EXPECT_EQ(m.note(), Str1000(note).ToString());
  EXPECT_EQ(m.note().size(), 1000);
  EXPECT_EQ(m.memberBitmap(), str255(QStringLiteral("/plans/") + QString(300, QLatin1Char('p'))).ToString());
  VeskXMLAttributes a;
  m.SaveXMLAttributes(a);
  TestBeamMemberClass back(nullptr);
  for (const char* name : {"Note", "MemberBitmap"}) back.RestoreAttribute(QString::fromLatin1(name), a.Value(name));
  EXPECT_EQ(back.note(), m.note());
  EXPECT_EQ(back.memberBitmap(), m.memberBitmap());

  VeskMemoryStream snapshot;
  m.SaveIt(snapshot);
  std::unique_ptr<VeskObjectClass> copy = VeskObjectClass::RestoreFromStream(snapshot, nullptr, false);
  auto* c = dynamic_cast<TestBeamMemberClass*>(copy.get());
  ASSERT_TRUE(c);
  EXPECT_EQ(c->note(), m.note());
  EXPECT_EQ(c->memberBitmap(), m.memberBitmap());
  VeskMemoryStream again;
  c->SaveIt(again);
  // Equal bytes show that the first save already held the cut texts and that the copy lost or
  // gained nothing.
  EXPECT_EQ(again.data(), snapshot.data());
}

TEST(MemberNotesTest, LibraryReferencesExpand) {
  QHash<QString, QString> library{{"N1", "steel"}, {"N2", "one#13#10  #13#10two#13#10"}};
  // An unknown name gives an empty text, so "~N9~" vanishes and the blanks on both sides of it
  // stay.
  auto lookup = [&](const QString& name) { return library.value(name); };
  // A "~" without its partner is left as it stands. Blank lines at the end go, also those from a
  // library text. In the last case the reference that opens the note is followed by a break, while
  // the one inside the text is not.
  struct Case {
    QString note;
    QString expected;
  } cases[] = {
      {"Fix ~N1~ now", "Fix steel now"},
      {"Fix ~N9~ now", "Fix  now"},
      {"Fix ~N1", "Fix ~N1"},
      {"See ~N2~", "See one\r\ntwo"},
      {"first#13#10  #13#10 #13#10", "first"},
      {"a\r\rb", "a\r\n \r\nb"},
      {"~N1~ and ~N1~ end", "steel\r\n and steel end"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeNoteReferences(c.note, lookup), c.expected) << c.note.toStdString();
}

TEST(MemberNotesTest, MembersAndSchedulesExpandFromTheirModelsLibrary) {
  auto model = NewBeamModel();
  auto library = std::make_unique<VeskCommonDataCollectionClass>(nullptr);
  auto* note = library->CreateAndAddNote();
  note->setName("N1");
  note->setDescription("steel");
  // The model takes over the library. Members and schedules have no library of their own and must
  // reach this one through their model.
  model->setCommonDataCollection(std::move(library));
  auto* b1 = model->Add("B1");
  EXPECT_EQ(b1->GetDecodedNotes("Fix ~N1~ now"), "Fix steel now");
  EXPECT_EQ(model->GetMemberSchedule(2)->GetDecodedNotes("~N1~"), "steel");
  // Reference names are matched with case, so "~n1~" finds nothing and leaves an empty text.
  EXPECT_EQ(b1->GetDecodedNotes("~n1~"), "");
}

// ---- module library and member-model groups ----

TEST(CommonLibraryTest, OldNoteFileConvertsOnceIntoTheLibrary) {
  RegisterModelTestClasses();
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  // The old file is copied into a temporary folder because the conversion writes its new file into
  // the same folder.
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZURI_TEST_DATA_DIR "/NoteFile.Dta"), folder + "NoteFile.Dta"));
  VeskCommonDataCollectionClass library(nullptr);
  library.setFileName("TestCommonData");
  // The folder has no TestCommonData file yet, so the texts can come only from the old note file.
  library.LoadFromFile(folder, nullptr, nullptr);
  ASSERT_EQ(library.numberOfNotes(), 2);
  EXPECT_EQ(library.GetNote(1)->description(), "Use grade 10.9");
  EXPECT_EQ(library.GetNote(2)->description(), "");
  EXPECT_EQ(library.numberOfDescriptions(), 2);
  EXPECT_EQ(library.GetDescription(2)->description(), "Rafter");

  library.CreateAndAddMember()->setName("OLD");
  // An older version number, set by hand, makes the fix-up treat the library as one still to be
  // converted: it drops the member, adds the default group and writes the file.
  library.baseModelData.VersionNumber = 3028;
  library.FixUpAfterLoad(folder, nullptr, true, nullptr);
  EXPECT_EQ(library.numberOfMembers(), 0);
  ASSERT_EQ(library.numberOfModelGroups(), 1);
  EXPECT_EQ(library.GetModelGroup(1)->name(), "Group");
  QFile saved(folder + "TestCommonData");
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  EXPECT_TRUE(text.contains(u"VersionNumber=\"3064\""));
  EXPECT_FALSE(text.contains(u"VeskMemberClass"));
  saved.close();
  // The converted library is not converted again.
  QFile::remove(folder + "TestCommonData");
  // The first fix-up brought the version up to date, so this one must not write. With the file
  // removed beforehand, its absence afterwards proves that.
  library.FixUpAfterLoad(folder, nullptr, true, nullptr);
  EXPECT_FALSE(QFile::exists(folder + "TestCommonData"));
}

// The default model group belongs to a new library; one read from its file
// without groups keeps none, through every fix-up and an undo snapshot's
// restore, so that the file written back is the file that was read.
TEST(CommonLibraryTest, OnlyANewLibraryTakesTheDefaultGroup) {
  RegisterModelTestClasses();
  VeskCommonDataCollectionClass fresh(nullptr);
  fresh.FixUp();
  ASSERT_EQ(fresh.numberOfModelGroups(), 1);
  EXPECT_EQ(fresh.GetModelGroup(1)->name(), "Group");

  QTemporaryDir dir;
  VeskCommonDataCollectionClass read(nullptr);
  read.CreateAndAddNote()->setName("Note1");
  // From this version on, a library without groups is taken to be meant that way. With an older
  // number the fix-up would add the default group.
  read.baseModelData.VersionNumber = VeskCommonDataCollectionClass::ModelGroupsVersion;
  read.FixUpAfterLoad(dir.path() + u'/', nullptr, false, nullptr);  // as read, current version
  read.FixUp();
  EXPECT_EQ(read.numberOfModelGroups(), 0);
  VeskMemoryStream before;
  read.SaveIt(before);
  // The second note gives the undo something to take back: one note afterwards shows that the
  // restore took place.
  read.CreateAndAddNote()->setName("Note2");
  read.RestoreItUndoRedo(before);
  read.FixUp();
  EXPECT_EQ(read.numberOfModelGroups(), 0) << "the undo adds no group";
  EXPECT_EQ(read.numberOfNotes(), 1);
  VeskMemoryStream after;
  read.SaveIt(after);
  EXPECT_TRUE(after.data() == before.data()) << "byte for byte";
}

TEST(CommonLibraryTest, LookupsAndNames) {
  RegisterModelTestClasses();
  VeskCommonDataCollectionClass library(nullptr);
  library.CreateAndAddNote()->setName("Note1");
  library.CreateAndAddDescription()->setDescription("Beam 1");
  library.CreateAndAddDescription()->setDescription("BEAM 2");
  // The look-up needs the exact case, while the check for a taken name ignores it, so "NOTE1" is
  // not found and yet counts as in use.
  EXPECT_EQ(library.GetNoteByName("NOTE1"), nullptr);
  EXPECT_TRUE(library.NoteNameAlreadyExists("NOTE1"));
  // Counting ignores case too: "BEAM 2" makes 3 the next number for "Beam".
  EXPECT_EQ(library.GetNextDescriptionName("Beam"), "Beam 3");
  library.SortDescriptions(0);
  EXPECT_EQ(library.GetDescription(1)->description(), "BEAM 2");
  library.SortDescriptions(1);
  EXPECT_EQ(library.GetDescription(1)->description(), "Beam 1");
}

TEST(CommonLibraryTest, EmptyLibrariesGetTheGroupGroup) {
  RegisterModelTestClasses();
  VeskCommonModelCollectionClass collection(nullptr);
  // The empty collection gets its default group on the way through the file.
  auto back = ReadBack<VeskCommonModelCollectionClass>(collection.SaveToBytes());
  ASSERT_EQ(back->numberOfModelGroups(), 1);
  EXPECT_EQ(back->GetModelGroup(1)->name(), "Group");

  EXPECT_EQ(back->downLevel(), 1);
  // A group inside the first one adds a level, and the total counts nested groups as well: one on
  // top and one below make 2.
  back->GetModelGroup(1)->CreateAndAddMemberModelGroup();
  EXPECT_EQ(back->downLevel(), 2);
  EXPECT_EQ(back->totalOfModelGroups(), 2);
  back->GetModelGroup(1)->setName("Group1");
  back->CreateAndAddModelGroup()->setName("group2");
  EXPECT_EQ(back->GetNextModelGroupName("Group"), "Group3");
  back->SortModelGroups(5);
  EXPECT_EQ(back->GetModelGroup(1)->name(), "Group1");

  VeskCommonModelCollectionClass target(nullptr);
  for (int i = 0; i < 3; ++i) target.CreateAndAddModelGroup();
  // The target's three groups are replaced, not added to: 2 remain, not 5.
  back->PastePropertiesTo(&target, true);
  ASSERT_EQ(target.numberOfModelGroups(), 2);
  EXPECT_EQ(target.GetModelGroup(2)->name(), "group2");
}

// ---- schedules ----

TEST(ScheduleTest, NewScheduleWritesItsNameAndViewDataOnly) {
  auto model = NewBeamModel();
  auto* s = model->CreateAndAddMemberSchedule();
  s->setName("S1");
  VeskXMLAttributes a;
  s->SaveXMLAttributes(a);
  // Properties at their default are left out, so the name is the one attribute written.
  ASSERT_EQ(a.count(), 1);
  EXPECT_EQ(a.items()[0].first, "Name");
  VeskXMLWriter w;
  s->SaveToXML(w);
  // View data is written even for a new schedule, while the report selections are left out.
  EXPECT_TRUE(w.text().contains(u"<VeskScheduleViewDataClass"));
  EXPECT_FALSE(w.text().contains(u"VeskReportSTDSelectionCollectionClass"));
}

TEST(ScheduleTest, NamesAndCADFileNames) {
  auto model = NewBeamModel();
  auto* s1 = model->CreateAndAddMemberSchedule();
  s1->setName("S1");
  auto* other = model->CreateAndAddMemberSchedule();
  other->setCADFileName("s1");
  // The schedule S1 has no CAD file name set, so its own name stands for it, and "s1" clashes with
  // that ignoring case. The schedule passed as the second argument is left out of the search.
  EXPECT_TRUE(model->MemberScheduleFileNameAlreadyExists(other->CADFileName(), other));
  model->GetMemberSchedule(2)->setName("SCHEDULE 1");
  s1->setName("schedule 2");
  // "SCHEDULE 1" and "schedule 2" are both counted, ignoring case, so 3 is next.
  EXPECT_EQ(model->GetNextMemberScheduleName("SCHEDULE"), "SCHEDULE 3");

  // The last part of a stored path is used, with either kind of slash. An empty text or ".." gives
  // no file name, and the schedule's name is used instead.
  struct Case {
    const char* stored;
    const char* file;
  } cases[] = {{"../../etc/passwd", "passwd"}, {"..", "S1"}, {"C:\\cad\\beams.dxf", "beams.dxf"}, {"", "S1"}};
  s1->setName("S1");
  for (const auto& c : cases) {
    s1->setCADFileName(c.stored);
    EXPECT_EQ(s1->CADFileName(), c.file) << c.stored;
    // Whatever folders the stored text names, the file must end up directly in the export folder.
    EXPECT_EQ(QFileInfo(s1->CADFilePath("/exports")).absolutePath(), "/exports") << c.stored;
  }
}

TEST(ScheduleTest, RemovingAScheduleMovesItsMembersToAllSchedules) {
  auto model = NewBeamModel();
  auto* s3 = model->CreateAndAddMemberSchedule();
  auto* s4 = model->CreateAndAddMemberSchedule();
  auto* b1 = model->Add("B1");
  auto* b2 = model->Add("B2");
  b1->setMemberSchedule(s3);
  b2->setMemberSchedule(s4);
  model->RemoveMemberSchedule(s3);
  // Until it is removed, s3 is number 3 and s4 number 4. Renumbering moves s4 up, so B2 keeps its
  // schedule but its stored number becomes 3.
  model->RenumberAndStoreScheduleSaveData();
  EXPECT_EQ(b1->memberSchedule(), model->memberAllSchedules());
  EXPECT_EQ(b2->memberScheduleIndex(), 3);
  // A load member belongs to no printed schedule.
  auto* load = model->Add("L1", mt_Load);
  EXPECT_FALSE(model->MemberBelongsToSchedule(load, model->GetMemberSchedule(2), nullptr));
  // B1 now belongs to the schedule that stands for all of them, so it counts as a member of
  // schedule 2 as well.
  EXPECT_TRUE(model->MemberBelongsToSchedule(b1, model->GetMemberSchedule(2), nullptr));
  EXPECT_EQ(model->GetFirstUsedSchedule(nullptr), model->GetMemberSchedule(2));
}

}  // namespace
