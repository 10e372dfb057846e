// The bracing library: its file round trip, name look-ups, the import of the
// older ini files and the files it cannot read.
#include <gtest/gtest.h>

#include "BracingTestSupport.h"
#include "VeskBaseModel.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModelInterface.h"
#include "VeskExceptions.h"
#include "VeskSystemData.h"

using namespace bracing_test;

namespace bracing_library_test {

// A library with one item of every kind.
std::unique_ptr<VeskBracingCommonDataCollectionClass> HandMadeLibrary() {
  auto library = std::make_unique<VeskBracingCommonDataCollectionClass>(nullptr);
  VeskBracingFastenerGroupClass* straps = library->CreateAndAddFastenerGroup();
  straps->setName(QStringLiteral("Straps"));
  // The ampersand and angle brackets are markup characters in the saved document, so this text
  // comes back unchanged only if it is escaped on writing and unescaped on reading.
  straps->setDescription(QStringLiteral("Tie-down straps & <bolts>"));
  straps->setPictureFilePath(QStringLiteral("C:\\Pictures\\strap.bmp"));
  // Capacity runs 1.25, 3.75, 6.25 over the three straps, giving the labels S5, S15 and S25. All
  // these values are exact in binary, so int(capacity * 4) loses nothing. Within one strap every J
  // value differs, so two fields swapped on the way to the file or back would show in a
  // comparison.
  double capacity = 1.25;
  // The names stand in plain text order, not natural order. The sorting test needs a list that a
  // natural sort changes, and the reload test checks that saving and loading leave this order
  // alone.
  for (const char* name : {"Strap 1", "Strap 10", "Strap 2"}) {
    VeskBracingFastenerClass* f = straps->CreateAndAddFastener();
    f->setName(QLatin1String(name));
    f->setJ2(capacity);
    f->setJ3(capacity + 1);
    f->setJ4(capacity + 2);
    f->setJD4(capacity + 3);
    f->setJD5(capacity + 4);
    f->setJD6(capacity + 5.5);
    f->setFastenerLabel(QStringLiteral("S") + QString::number(int(capacity * 4)));
    f->setLogoType(flt_SquareFillCross);
    capacity += 2.5;
  }
  VeskBracingCommonWallBracingClass* sheet = library->CreateAndAddWallBracing();
  sheet->setBracingVoidType(bvt_Playwood);
  sheet->SetDefaults(bvt_Playwood);
  VeskBracingCommonWallBracingClass* diagonal = library->CreateAndAddWallBracing();
  diagonal->setBracingVoidType(bvt_DiagonalLeft);
  diagonal->SetDefaults(bvt_DiagonalLeft);
  // Set after SetDefaults, so that the defaults cannot replace the values the reload test looks
  // for. The colour has three different bytes, which makes a change of byte order visible.
  diagonal->setAxialCapacity(true);
  diagonal->setColor(0x123456);
  VeskBracingCommonWallOpeningClass* door = library->CreateAndAddWallOpening();
  door->setBracingVoidType(bvt_Door);
  door->SetDefaults(bvt_Door);
  // Only hasCavity is set here, yet the reload test also expects leftCavity to be true.
  door->setHasCavity(true);
  door->setNotes(QStringLiteral("Cavity slider"));
  VeskBracingWallDefinitionClass* wall = library->CreateAndAddWallDefinition();
  // Three different thicknesses, so that a mix-up of the outer leaf, gap and inner leaf cannot
  // pass the reload test.
  wall->setOutThickness(90);
  wall->setGapThickness(20);
  wall->setInThickness(70);
  VeskDraftSpanMaterialDataClass* span = library->CreateAndAddSpanMaterialData();
  span->setName(QStringLiteral("Span material 1"));
  span->setDescription(QStringLiteral("Joist"));
  span->setSpanRotation(90);
  span->setVAlignementType(va_Top);
  VeskDraftFlooringMaterialDataClass* floor = library->CreateAndAddFlooringMaterialData();
  floor->setName(QStringLiteral("Flooring material 1"));
  floor->setTextureImage(QStringLiteral("/textures/boards.png"));
  VeskBracingStudDefaultDataCollectionTemplateClass* studs = library->CreateAndAddStudDefaultDataTemplate();
  // FixUp comes before the look-up because the result of FindStudDefaultData is used without a
  // null check. After a reload the template is expected to hold WallStudTypeCount entries, one of
  // them the lintel described here.
  studs->FixUp();
  studs->FindStudDefaultData(wst_Lintel)->setDescription(QStringLiteral("Lintel 2/190x45"));
  // Passing true makes the entry when none is found, which is why the result can be used directly.
  // With false the same call gives nullptr for an unknown name.
  library->FindMatchMissingData(QStringLiteral("Old panel"), true)->setReplName(QStringLiteral("Bracing 1"));
  MatchMissingfastenerGroupClass* group = library->FindMatchMissingFastenerData(QStringLiteral("Old straps"), true);
  group->setReplName(QStringLiteral("Straps"));
  group->FindMatchMissingFastener(QStringLiteral("Old strap"), true)->setReplName(QStringLiteral("Strap 2"));
  return library;
}

// Reads the names in list order, unsorted, so callers can compare the order itself. Items are
// counted from 1, as in the library's other Get functions.
QStringList FastenerNames(const VeskBracingFastenerGroupClass& group) {
  QStringList names;
  for (int i = 1; i <= group.numberOfFasteners(); ++i) names << group.GetFastener(i)->name();
  return names;
}

}  // namespace bracing_library_test

using namespace bracing_library_test;

// A suite name of its own is needed: GoogleTest does not let TEST and TEST_F share one suite, and
// the tests further down use plain TEST.
class BracingLibraryFiles : public BracingFolderTest {};

// Saves the library, loads it into a second object and compares the text of both documents. The
// field checks that follow are needed as well: a field left out by both the writer and the reader
// would give two equal documents and go unnoticed by the comparison.
TEST_F(BracingLibraryFiles, AHandMadeLibrarySavesReloadsAndSavesTheSameBytes) {
  auto made = HandMadeLibrary();
  // As every library in use: its default member-model groups made.
  made->FixUp();
  // The loader below is given only the folder, so the file must carry the name it looks for there.
  const QString file = Path(QStringLiteral("VeskBracingCommonData.3dta"));
  made->SaveToFile(file, nullptr);
  const QByteArray first = ReadFileBytes(file);
  auto read = LoadBracingCommonData(nullptr, dir.path(), nullptr, true);
  ASSERT_TRUE(read->loaded());
  read->FixUp();
  // Compared as std::string so that GoogleTest prints readable text when the documents differ.
  // FixUp ran on both libraries before their save, so neither side has default groups the other
  // lacks.
  EXPECT_EQ(DocumentText(read->SaveToBytes()).toStdString(), DocumentText(first).toStdString());
  EXPECT_TRUE(RecordedMessages().isEmpty());

  // Every kind came back.
  ASSERT_EQ(read->numberOfFastenerGroups(), 1);
  const VeskBracingFastenerGroupClass* straps = read->GetFastenerGroup(1);
  EXPECT_EQ(FastenerNames(*straps), (QStringList{"Strap 1", "Strap 10", "Strap 2"}));
  EXPECT_DOUBLE_EQ(straps->GetFastener(2)->jD6(), 9.25);  // 1.25 + 2.5 + 5.5
  EXPECT_EQ(straps->description(), QStringLiteral("Tie-down straps & <bolts>"));
  ASSERT_EQ(read->numberOfWallBracings(), 2);
  EXPECT_TRUE(read->GetWallBracing(2)->axialCapacity());
  EXPECT_EQ(read->GetWallBracing(2)->color(), TColor(0x123456));
  ASSERT_EQ(read->numberOfWallOpenings(), 1);
  EXPECT_TRUE(read->GetWallOpening(1)->hasCavity());
  EXPECT_TRUE(read->GetWallOpening(1)->leftCavity());
  ASSERT_EQ(read->numberOfWallDefinitions(), 1);
  EXPECT_EQ(read->GetWallDefinition(1)->outThickness(), 90);
  EXPECT_EQ(read->GetWallDefinition(1)->gapThickness(), 20);
  EXPECT_EQ(read->GetWallDefinition(1)->inThickness(), 70);
  ASSERT_EQ(read->numberOfSpanMaterialData(), 1);
  EXPECT_DOUBLE_EQ(read->GetSpanMaterialData(1)->spanRotation(), 90);
  EXPECT_EQ(read->GetSpanMaterialData(1)->VAlignementType(), va_Top);
  ASSERT_EQ(read->numberOfFlooringMaterialData(), 1);
  EXPECT_EQ(read->GetFlooringMaterialData(1)->textureImage(), QStringLiteral("/textures/boards.png"));
  ASSERT_EQ(read->numberOfStudDefaultDataTemplates(), 1);
  EXPECT_EQ(read->GetStudDefaultDataTemplate(1)->numberOfStudDefaultData(), WallStudTypeCount);
  EXPECT_EQ(read->GetStudDefaultDataTemplate(1)->FindStudDefaultData(wst_Lintel)->description(),
            QStringLiteral("Lintel 2/190x45"));
  ASSERT_EQ(read->numberOfMatchMissingData(), 1);
  // Asked in capitals and with false, so the entry has to be found by a look-up that ignores case
  // and cannot be made on the spot. The count checked just before shows that there is one to find.
  EXPECT_EQ(read->FindMatchMissingData(QStringLiteral("OLD PANEL"), false)->replName(), QStringLiteral("Bracing 1"));
  ASSERT_EQ(read->numberOfMatchMissingFastenerData(), 1);
  MatchMissingfastenerGroupClass* group = read->GetMatchMissingFastenerData(1);
  ASSERT_EQ(group->numberOfMatchMissingFasteners(), 1);
  EXPECT_EQ(group->FindMatchMissingFastener(QStringLiteral("old strap"), false)->replName(),
            QStringLiteral("Strap 2"));

  // A snapshot copy saves the same document.
  std::unique_ptr<VeskObjectClass> copy = read->Duplicate(nullptr);
  // Duplicate returns the base type, and the cast relies on the copy having the same class as its
  // source. The copy belongs to this test and is freed with the unique_ptr.
  EXPECT_EQ(DocumentText(static_cast<VeskBracingCommonDataCollectionClass&>(*copy).SaveToBytes()).toStdString(),
            DocumentText(first).toStdString());
}

// Elements are grouped by kind, whatever the order of creation: HandMadeLibrary adds the entry for
// "Old panel" before the one for "Old straps", yet the fastener group element is expected first.
TEST_F(BracingLibraryFiles, ChildrenAreWrittenInTheLibraryOrder) {
  auto made = HandMadeLibrary();
  const QString text = DocumentText(made->SaveToBytes());
  EXPECT_TRUE(text.contains(QStringLiteral("VersionNumber=\"3064\"")));
  const QStringList order{"<VeskBracingFastenerGroupClass",      "<VeskBracingCommonWallBracingClass",
                          "<VeskBracingCommonWallOpeningClass",  "<VeskBracingWallDefinitionClass",
                          "<VeskDraftSpanMaterialDataClass",     "<VeskDraftFlooringMaterialDataClass",
                          "<VeskBracingStudDefaultDataCollectionTemplateClass", "<MatchMissingfastenerGroupClass",
                          "<MatchMissingClass"};
  // Starting at -1 lets the first element stand at any position. A missing element gives -1 from
  // indexOf, which is not greater than the last position, so absence fails the same check as a
  // wrong order.
  qsizetype at = -1;
  for (const QString& element : order) {
    const qsizetype next = text.indexOf(element);
    EXPECT_GT(next, at) << element.toStdString();
    at = next;
  }
  // The import marks never reach the file.
  EXPECT_FALSE(text.contains(QStringLiteral("Import=")));
}

// Follows the free number as names are taken: 1 in an empty library, 2 once "Bracing 1" and
// "Bracing 3" exist, then 4 when "bracing 2" fills the gap. The lower-case name counts as taken,
// so numbering ignores case just as the look-up does.
TEST(BracingLibrary, NamesAreFoundIgnoringCaseAndNumberedFromTheLowestFree) {
  RegisterBracingTestClasses();
  VeskBracingCommonDataCollectionClass library(nullptr);
  EXPECT_EQ(library.GetNextWallBracingName(QStringLiteral("Bracing")), QStringLiteral("Bracing 1"));
  VeskBracingCommonWallBracingClass* first = library.CreateAndAddWallBracing();
  EXPECT_EQ(first->name(), QStringLiteral("Bracing 1"));
  library.CreateAndAddWallBracing()->setName(QStringLiteral("Bracing 3"));
  EXPECT_EQ(library.GetNextWallBracingName(QStringLiteral("Bracing")), QStringLiteral("Bracing 2"));
  library.CreateAndAddWallBracing()->setName(QStringLiteral("bracing 2"));
  EXPECT_EQ(library.GetNextWallBracingName(QStringLiteral("Bracing")), QStringLiteral("Bracing 4"));
  EXPECT_EQ(library.GetWallBracingByName(QStringLiteral("BRACING 1")), first);
  EXPECT_EQ(library.GetWallBracingByName(QStringLiteral("Bracing 9")), nullptr);
  EXPECT_TRUE(library.WallBracingNameAlreadyExists(QStringLiteral("BRACING 1"), nullptr));
  // The second argument is an item to leave out of the search, so an item keeping its own name is
  // not reported as a duplicate.
  EXPECT_FALSE(library.WallBracingNameAlreadyExists(QStringLiteral("BRACING 1"), first));
  // Materials are made unnamed; the editors name them.
  EXPECT_TRUE(library.CreateAndAddSpanMaterialData()->name().isEmpty());
  // The unnamed material just added takes up no number, so the first name offered is still 1.
  EXPECT_EQ(library.GetNextSpanMaterialDataName(QStringLiteral("Span material")), QStringLiteral("Span material 1"));
}

// Natural order compares the digits as numbers, so 2 comes before 10, where plain text order would
// put 10 first. The argument picks the order: 0 sorts upwards, 1 downwards, and 2 leaves the list
// as it is.
TEST(BracingLibrary, SortingFollowsTheNaturalOrderOfNames) {
  RegisterBracingTestClasses();
  auto library = HandMadeLibrary();
  VeskBracingFastenerGroupClass* straps = library->GetFastenerGroup(1);
  straps->SortFasteners(0);
  EXPECT_EQ(FastenerNames(*straps), (QStringList{"Strap 1", "Strap 2", "Strap 10"}));
  straps->SortFasteners(1);
  EXPECT_EQ(FastenerNames(*straps), (QStringList{"Strap 10", "Strap 2", "Strap 1"}));

  VeskBracingCommonDataCollectionClass materials(nullptr);
  for (const char* name : {"Span 2", "Span 10", "Span 9"})
    materials.CreateAndAddSpanMaterialData()->setName(QLatin1String(name));
  // Captures by reference and reads the list afresh on each call, so it shows the order after the
  // latest sort.
  auto names = [&] {
    QStringList n;
    for (int i = 1; i <= materials.numberOfSpanMaterialData(); ++i) n << materials.GetSpanMaterialData(i)->name();
    return n;
  };
  // Runs before the other two modes, while the list still has its order of creation, which is
  // neither ascending nor descending.
  materials.SortSpanMaterialData(2);
  EXPECT_EQ(names(), (QStringList{"Span 2", "Span 10", "Span 9"}));
  materials.SortSpanMaterialData(0);
  EXPECT_EQ(names(), (QStringList{"Span 2", "Span 9", "Span 10"}));
  materials.SortSpanMaterialData(1);
  EXPECT_EQ(names(), (QStringList{"Span 10", "Span 9", "Span 2"}));
}

TEST(BracingLibrary, AFastenerLabelKeepsFourCharactersAndCountsOnlyWhenUsedInTheModel) {
  RegisterBracingTestClasses();
  StubBracingModel model;
  // A reference to the library inside the model, not a separate one: label checks depend on the
  // model above the library, which tells them which fasteners are used.
  VeskBracingCommonDataCollectionClass& library = model.library;
  VeskBracingFastenerClass* a = library.CreateAndAddFastenerGroup()->CreateAndAddFastener();
  a->setFastenerLabel(QStringLiteral("F1234"));
  EXPECT_EQ(a->fastenerLabel(), QStringLiteral("F123"));
  a->setFastenerLabel(QStringLiteral("F1"));
  // Not used in the model: the label is free.
  EXPECT_FALSE(library.FastenerLabelNameAlreadyExists(QStringLiteral("F1"), nullptr));
  model.used << a;
  EXPECT_TRUE(library.FastenerLabelNameAlreadyExists(QStringLiteral("F1"), nullptr));
  // Labels are compared with case, unlike item names: "f1" is free although "F1" is taken.
  EXPECT_FALSE(library.FastenerLabelNameAlreadyExists(QStringLiteral("f1"), nullptr));
  EXPECT_FALSE(library.FastenerLabelNameAlreadyExists(QStringLiteral("F1"), a));
  EXPECT_EQ(library.GetUniqueFastenerLabelName(), QStringLiteral("F2"));
  // Without a model above, no label is taken.
  VeskBracingCommonDataCollectionClass loose(nullptr);
  loose.CreateAndAddFastenerGroup()->CreateAndAddFastener()->setFastenerLabel(QStringLiteral("F1"));
  // The fastener does carry the label F1, but with no model to say it is used the label still
  // counts as free.
  EXPECT_EQ(loose.GetUniqueFastenerLabelName(), QStringLiteral("F1"));
}

TEST(BracingLibrary, MatchEntriesAreMadeOnlyWhenAskedAndFoundIgnoringCase) {
  RegisterBracingTestClasses();
  VeskBracingCommonDataCollectionClass library(nullptr);
  EXPECT_EQ(library.FindMatchMissingData(QStringLiteral("Old wall"), false), nullptr);
  EXPECT_EQ(library.numberOfMatchMissingData(), 0);
  MatchMissingClass* made = library.FindMatchMissingData(QStringLiteral("Old wall"), true);
  EXPECT_EQ(made->origName(), QStringLiteral("Old wall"));
  EXPECT_TRUE(made->replName().isEmpty());
  // Even with true, an existing entry that differs only in case is returned instead of a second
  // one being made, so the count stays at 1.
  EXPECT_EQ(library.FindMatchMissingData(QStringLiteral("OLD WALL"), true), made);
  EXPECT_EQ(library.numberOfMatchMissingData(), 1);
  MatchMissingfastenerGroupClass* group = library.FindMatchMissingFastenerData(QStringLiteral("G"), true);
  EXPECT_EQ(library.FindMatchMissingFastenerData(QStringLiteral("g"), false), group);
}

TEST(BracingLibrary, ImportMarksCountWhatIsChosen) {
  RegisterBracingTestClasses();
  auto library = HandMadeLibrary();
  // Items start unmarked. Despite its name, ResetImportFlag turns the marks on: the count of wall
  // bracings goes from 0 to 2, and clearing one mark by hand brings it to 1.
  EXPECT_EQ(library->numberOfWallBracingsToImport(), 0);
  library->ResetImportFlag();
  EXPECT_EQ(library->numberOfWallBracingsToImport(), 2);
  EXPECT_EQ(library->numberOfWallOpeningsToImport(), 1);
  EXPECT_EQ(library->numberOfWallDefinitionsToImport(), 1);
  EXPECT_EQ(library->numberOfSpanMaterialDataToImport(), 1);
  library->GetWallBracing(1)->setImport(false);
  EXPECT_EQ(library->numberOfWallBracingsToImport(), 1);
}

TEST(BracingLibrary, MaterialListsUndoFromTheirOwnSnapshots) {
  RegisterBracingTestClasses();
  auto library = HandMadeLibrary();
  VeskMemoryStream before;
  // The snapshot is taken before two different edits, a changed description and an added item.
  // Restoring must therefore both bring back the old text and drop the extra item.
  library->SaveItUndoRedoSpanMaterialData(before);
  library->GetSpanMaterialData(1)->setDescription(QStringLiteral("Changed"));
  library->CreateAndAddSpanMaterialData();
  library->RestoreItUndoRedoSpanMaterialData(before);
  ASSERT_EQ(library->numberOfSpanMaterialData(), 1);
  EXPECT_EQ(library->GetSpanMaterialData(1)->description(), QStringLiteral("Joist"));
  // The item is fetched again after the restore instead of through a pointer kept from before, and
  // it must have this library as its parent.
  EXPECT_EQ(library->GetSpanMaterialData(1)->parent(), library.get());
}
