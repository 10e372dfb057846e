// The bracing dialogs' snapshot command, on a job's bracing model: each
// kind put back in place, the whole library read back with every wall and
// void bound to it again, and nothing done without a bracing model.
#include "BracingJobTestSupport.h"
#include "BracingLibraryUsers.h"
#include "VeskBracingEditorsCommand.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingVoidLabelCollection.h"
#include "VeskDraftSpan.h"
#include "VeskDraftSpanMaterialData.h"
#include "VoidDataSet.h"
#include "WallDataSet.h"

namespace {

using namespace bracing_job_test;

// Most tests here take a snapshot with Take, edit the model, call Reverse and compare. The library
// starts with the definitions Brick and Stud and the bracings Sheet and Diagonal; the west, east
// and south walls use Brick and the north wall uses Stud.
class BracingEditorsCommandTest : public BracingJobFixture {
 protected:
  void SetUp() override {
    BracingJobFixture::SetUp();
    FillLibrary();
    DrawWalls();
  }
  // The snapshot is of the model at the moment of this call, so edits that Reverse should undo
  // have to come after it.
  std::unique_ptr<VeskBracingEditorsCommand> Take(int kind) {
    auto c = std::make_unique<VeskBracingEditorsCommand>(jobModel.get(), kind);
    c->SetUndoValue(jobModel.get());
    return c;
  }
  // The library in its saved form. Comparing these bytes covers everything that is saved, without
  // naming each property.
  QByteArray LibraryBytes() const {
    VeskMemoryStream s;
    library()->SaveIt(s);
    return s.data();
  }
};

TEST_F(BracingEditorsCommandTest, TheDetailsSnapshotPutsTheSameDefinitionBackAsItWas) {
  // This kind works on the library's current wall definition, so that has to be chosen before the
  // snapshot is taken.
  library()->setCurrentWallDefinition(brick);
  auto c = Take(urest_BracingWallDefinition);
  ASSERT_TRUE(c->hasBracingSnapshot());
  brick->setName(QStringLiteral("Brick veneer"));
  brick->setOutThickness(70);
  brick->setInColor(255);
  c->Reverse(jobModel.get());
  EXPECT_EQ(library()->GetWallDefinition(1), brick);  // the same object, read back in place
  EXPECT_EQ(brick->name(), QStringLiteral("Brick"));
  EXPECT_EQ(brick->outThickness(), 110);
  EXPECT_NE(brick->inColor(), 255);
  EXPECT_EQ(west->wallDefinition(), brick);
}

TEST_F(BracingEditorsCommandTest, TheLibrarySnapshotRestoresTheListsAndBindsEveryWallAndVoidAgain) {
  // Kept from before the edits, as the reference for the restored library.
  const QByteArray before = LibraryBytes();
  auto c = Take(urest_BracingCommonDataCollection);
  // What a cancelled list editor did: an add, a copy, two deletes of items
  // walls use, and a wall given the new definition.
  VeskBracingWallDefinitionClass* added = library()->CreateAndAddWallDefinition();
  brick->PastePropertiesTo(library()->CreateAndAddWallDefinition(), false);
  // The count returned is the number of users: the west, east and south walls. The same three have
  // the sheet as their bracing.
  EXPECT_EQ(bracing_library_users::RemoveWallDefinition(*bracing, brick), 3);
  EXPECT_EQ(bracing_library_users::RemoveCommonVoid(*bracing, sheet), 3);
  // This definition is not in the snapshot, so after the undo the wall must not keep a pointer to
  // it.
  north->setWallDefinition(added);

  c->Reverse(jobModel.get());
  EXPECT_EQ(LibraryBytes(), before);
  EXPECT_EQ(DefinitionNames(), (QStringList{"Brick", "Stud"}));
  EXPECT_EQ(BracingNames(), (QStringList{"Sheet", "Diagonal"}));
  ExpectLinksIntoLibrary();
  for (VeskBracingWallDataClass* w : {west, east, south}) {
    // Items are looked up again by name because the library has been read back: brick and sheet
    // were removed above and must not be used any more.
    EXPECT_EQ(w->wallDefinition(), library()->GetWallDefinitionByName(QStringLiteral("Brick")));
    EXPECT_EQ(w->GetWallBracing(1)->commonVoid(), library()->GetWallBracingByName(QStringLiteral("Sheet")));
    EXPECT_EQ(w->GetWallBracing(1)->fastener(), library()->GetFastenerGroup(1)->GetFastener(1));
  }
  // The wall's link when the snapshot was taken comes back with it.
  EXPECT_EQ(north->wallDefinition(), library()->GetWallDefinitionByName(QStringLiteral("Stud")));
  EXPECT_EQ(north->GetWallOpening(1)->commonVoid(), library()->GetWallOpening(1));
  EXPECT_FALSE(bracing->hasMissingData());
  // The current void is cleared too, since a pointer to an item of the old library would lead
  // nowhere.
  EXPECT_EQ(library()->currentVoid(), nullptr);
}

TEST_F(BracingEditorsCommandTest, FramingSpansKeepTheirMaterialWhenTheLibraryOrItsMaterialsAreReadBack) {
  VeskDraftSpanMaterialDataClass* joist = library()->CreateAndAddSpanMaterialData();
  joist->setName(QStringLiteral("F7 90x45"));
  CreateNewItemDataType line;
  line.StartPoint = {0, 0, -1000};
  line.EndPoint = {6000, 0, -1000};
  VeskDraftSpanClass* span = bracing->CreateAndAddDraftSpan(line);
  ASSERT_NE(span, nullptr);
  span->setMaterialData(joist);
  // The span's link is at risk in both cases: the material list can be replaced along with the
  // whole library or by itself.
  for (int kind : {urest_BracingCommonDataCollection, urest_DraftSpanMaterialDataList}) {
    SCOPED_TRACE(kind);
    auto c = Take(kind);
    // The material is fetched by its index and not through joist, which may no longer be the
    // list's object after the first round.
    library()->GetSpanMaterialData(1)->setName(QStringLiteral("F8 90x45"));
    c->Reverse(jobModel.get());
    ASSERT_EQ(library()->numberOfSpanMaterialData(), 1);
    // The span must point to the material now in the list. An equal name on an old object would
    // not be enough.
    EXPECT_EQ(span->materialData(), library()->GetSpanMaterialData(1));
    EXPECT_EQ(library()->GetSpanMaterialData(1)->name(), QStringLiteral("F7 90x45"));
  }
  ExpectLinksIntoLibrary();
}

TEST_F(BracingEditorsCommandTest, NamesTheRestoredLibraryLacksAreRecordedMissing) {
  VeskBracingWallDefinitionClass* block = library()->CreateAndAddWallDefinition();
  block->setName(QStringLiteral("Block"));
  auto c = Take(urest_BracingCommonDataCollection);
  // The wall's definition came from a library the snapshot no longer
  // matches: renamed in the file since (the repair case).
  north->setWallDefinition(block);
  // The fourth recorded wall is the north one. Its recorded name is replaced by one that the
  // restored library lacks, so the link can't be bound again.
  c->p_LinkedNames.walls[3].item = QStringLiteral("Besser block");
  c->Reverse(jobModel.get());
  EXPECT_EQ(north->wallDefinition(), nullptr);
  // The link stays null and the name is kept as missing data, so it is still known which
  // definition the wall wanted.
  EXPECT_EQ(north->missingData()->wallDefinitionName(), QStringLiteral("Besser block"));
  EXPECT_TRUE(bracing->hasMissingWallDefinition());
  ExpectLinksIntoLibrary();
}

TEST_F(BracingEditorsCommandTest, RedoAfterUndoChangesNothing) {
  library()->setCurrentVoid(sheet);
  for (int kind : {urest_BracingVoid, urest_BracingCommonDataCollection}) {
    SCOPED_TRACE(kind);
    auto c = Take(kind);
    sheet->setLengthIncrement(50);
    c->Reverse(jobModel.get());
    const QByteArray undone = LibraryBytes();
    // Execute after Reverse must not apply the edit again: the bytes have to equal those just
    // after the undo.
    c->Execute(jobModel.get());
    EXPECT_EQ(LibraryBytes(), undone);
    // After the library kind the old pointer is out of date and no void is current, so both are
    // set again from the library.
    sheet = library()->GetWallBracing(1);
    library()->setCurrentVoid(sheet);
    EXPECT_EQ(sheet->lengthIncrement(), 450);
  }
}

TEST_F(BracingEditorsCommandTest, EachKindPutsItsObjectBackInPlace) {
  VeskBracingFloorDataClass* ground = bracing->CreateAndAddFloorData();
  ground->setName(QStringLiteral("Ground"));
  // The floor, void and wall kinds work on the current object of their type, so each is chosen
  // before the cases run.
  bracing->setCurrentFloorData(ground);
  library()->setCurrentVoid(door);
  bracing->setCurrentWallData(south);
  struct Case {
    int kind;
    std::function<void()> edit;
    std::function<bool()> restored;
  };
  // Each case holds an edit and a test that it was undone. Floors and walls are reached again
  // through the model, which doesn't rely on the object being the same after the undo. The node
  // case also checks that the west wall still ends at node 2.
  const Case cases[] = {
      {urest_BracingVoid, [&] { door->setHeightInitial(2400); }, [&] { return door->heightInitial() == 900; }},
      {urest_BracingFloor, [&] { ground->setName(QStringLiteral("First")); },
       [&] { return bracing->currentFloorData()->name() == QStringLiteral("Ground"); }},
      {urest_BracingFloors, [&] { bracing->CreateAndAddFloorData(); }, [&] { return bracing->numberOfFloorData() == 1; }},
      {urest_BracingNodes, [&] { bracing->GetNode(2)->setPoint({0, 0, -4500}); },
       [&] { return bracing->GetNode(2)->point().Z == -4000 && west->JNode() == bracing->GetNode(2); }},
      {urest_BracingWallData, [&] { south->setDescription(QStringLiteral("changed")); },
       [&] { return bracing->currentWallData()->description() != QStringLiteral("changed"); }},
      {urest_DraftSpanMaterialDataList, [&] { library()->CreateAndAddSpanMaterialData(); },
       [&] { return library()->numberOfSpanMaterialData() == 0; }},
  };
  // The cases share one model. Each undo has to leave it as it was, or the next case starts from
  // wrong values.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    auto c = Take(k.kind);
    ASSERT_TRUE(c->hasBracingSnapshot());
    k.edit();
    c->Reverse(jobModel.get());
    EXPECT_TRUE(k.restored());
  }
  ExpectLinksIntoLibrary();
}

// A label list read back is new labels: the panels and openings that bore
// the old ones take them again, however the dialog's snapshots are undone.
TEST_F(BracingEditorsCommandTest, ALabelListPutBackIsBorneAgainByItsPanelsAndOpenings) {
  // Gives the panels and openings their labels; the two checks below make sure there are links to
  // lose.
  bracing->RestoreVoidLabelLists();
  const VeskBracingWallBracingClass* panel = west->GetWallBracing(1);
  const VeskBracingWallOpeningClass* door = north->GetWallOpening(1);
  ASSERT_TRUE(panel->voidLabel());
  ASSERT_TRUE(door->voidLabel());
  // The texts are copied now because reading the list back replaces the label objects they come
  // from.
  const QString panelText = panel->voidLabel()->voidLabel(), doorText = door->voidLabel()->voidLabel();
  const struct {
    int kind;
    VeskBracingVoidLabelCollectionClass* labels;
    const VeskBracingVoidClass* element;
    QString text;
  } cases[] = {{urest_BracingBracingLabelCollection, bracing->bracingLabels(), panel, panelText},
               {urest_BracingOpeningLabelCollection, bracing->openingLabels(), door, doorText}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.kind);
    auto c = Take(k.kind);
    k.labels->GetBracingVoidLabel(1)->setVoidLabel(QStringLiteral("Z9"));
    c->Reverse(jobModel.get());
    ASSERT_TRUE(k.element->voidLabel()) << "the link came back empty";
    // The link must be to the label now in the list, and its text the old one instead of "Z9".
    EXPECT_EQ(k.element->voidLabel(), k.labels->GetBracingVoidLabel(1));
    EXPECT_EQ(k.element->voidLabel()->voidLabel(), k.text);
  }
}

TEST_F(BracingEditorsCommandTest, EveryKindOfThePlanIsOneOfTheTableAndNoOtherIs) {
  // The loop relies on the bracing kinds being numbered without a gap from the first to the last
  // named here.
  for (int kind = urest_BracingCommonDataCollection; kind <= urest_DraftBlocking; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(VeskBracingEditorsCommand::IsBracingKind(kind));
    // Taken and put back whether or not its object is there.
    auto c = Take(kind);
    c->Reverse(jobModel.get());
  }
  for (int kind : {urest_FootLoadCollection, urest_VeskMembers, urest_ModelSystemData})
    EXPECT_FALSE(VeskBracingEditorsCommand::IsBracingKind(kind));
  // A kind from outside the table can be given to the command, but it records no snapshot.
  auto other = Take(urest_VeskMembers);
  EXPECT_FALSE(other->hasBracingSnapshot());
  ExpectLinksIntoLibrary();
}

TEST_F(BracingEditorsCommandTest, AJobWithoutABracingModelRecordsAndRestoresNothing) {
  VeskModelClass bare(nullptr);
  auto c = std::make_unique<VeskBracingEditorsCommand>(&bare, urest_BracingCommonDataCollection);
  c->SetUndoValue(&bare);
  EXPECT_FALSE(c->hasBracingSnapshot());
  EXPECT_EQ(c->p_UndoStream.size(), 0);
  // Undoing a command that recorded nothing must pass without effect.
  c->Reverse(&bare);
  // A snapshot taken of this job is not put into another's plan.
  const QByteArray before = LibraryBytes();
  auto taken = Take(urest_BracingCommonDataCollection);
  library()->CreateAndAddWallDefinition();
  taken->Reverse(&bare);
  // The definition added after the snapshot is still there: undoing on another job neither changed
  // that job nor reached back to the one the snapshot came from.
  EXPECT_NE(LibraryBytes(), before);
}

}  // namespace
