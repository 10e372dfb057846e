// The bracing model's file: what it writes reads back to the same text, the
// older files convert, and a file that cannot be read stops the job from
// opening and stays as it was.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "BracingExamplePlan.h"
#include "DrawingRecorder.h"
#include "BracingPlanEditFixture.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModelLoad.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallFastener.h"
#include "VeskBracingWallOpening.h"
#include "VeskExceptions.h"
#include "VeskJobModules.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskWallDefinition.h"
#include "WallDataSet.h"

using namespace bracing_test;

namespace bracing_model_file_test {

// A model file of that version around the elements given.
QString ModelText(int version, const QString& attributes, const QString& inner) {
  // The version goes in first and takes %1, so the two-argument arg() then fills %2 and %3. That
  // form replaces both in one pass, so a percent sign followed by a digit inside the attributes is
  // not taken for a place to put the inner text. Empty attributes leave a blank before the closing
  // bracket, which is still well-formed XML.
  return QStringLiteral("<VeskBracingModelClass VersionNumber=\"%1\" %2>\r\n%3</VeskBracingModelClass>\r\n")
      .arg(version)
      .arg(attributes, inner);
}

// Four wall nodes of a 6000 x 4000 plan at level 0.
QString FourNodes() {
  // The order matters: walls and spans name these nodes by their place in the list, counted from
  // 1, so INodeIndex="3" is the corner at X 6000, Z -4000. A coordinate left out stands for 0.
  // Depth on the plan is written as negative Z, and Y, the level, is left out throughout.
  return QStringLiteral(
      "  <VeskBracingNodeClass Name=\"N:1\"><PointData/></VeskBracingNodeClass>\r\n"
      "  <VeskBracingNodeClass Name=\"N:2\"><PointData X=\"6000\"/></VeskBracingNodeClass>\r\n"
      "  <VeskBracingNodeClass Name=\"N:3\"><PointData X=\"6000\" Z=\"-4000\"/></VeskBracingNodeClass>\r\n"
      "  <VeskBracingNodeClass Name=\"N:4\"><PointData Z=\"-4000\"/></VeskBracingNodeClass>\r\n");
}

}  // namespace bracing_model_file_test

using namespace bracing_model_file_test;

namespace {
// Declared early because the table of unreadable files below needs it; the body stands with the
// conversion tests. Both unnamed namespaces are one and the same within this source, so this names
// that function.
QString OldFloor(const char* element, int depth);
}  // namespace

// Each test writes a job called "Job" into the folder of the base class and loads it back from
// there. Files written earlier in the same test stay in the folder, so a test that writes two
// extensions also tests which of them is chosen.
class BracingModelFile : public BracingFolderTest {
 protected:
  // Folder and name are joined with nothing between them, so the folder text has to bring its own
  // separator.
  QString File(const QString& extension) const { return Folder() + QStringLiteral("Job") + extension; }
  // The default extension is the one the model saves under today; the older extensions are passed
  // by the tests that need them.
  void WriteModel(const QString& text, const QString& extension = QStringLiteral(".3BRC")) {
    WriteFileBytes(File(extension), DocumentBytes(text));
  }
  // Loading and fixing up belong together here: the tests look at the model as it stands after
  // both. An exception from either step passes on to the caller, and the unique_ptr then frees the
  // half-made model.
  std::unique_ptr<VeskBracingModelClass> Load() {
    auto model = LoadBracingModel(nullptr, QString(), Folder(), nullptr, nullptr, QStringLiteral("Job"));
    model->FixUpAfterLoading(QString(), nullptr, false, nullptr);
    return model;
  }
  // What a file that cannot be read raises; empty when it reads.
  QString LoadRefusal() {
    // Done before each attempt, so that a message shown for an earlier load of the same file does
    // not bear on this one.
    ResetFileMessagesShownForTests();
    try {
      // The model is dropped at once, as only the refusal is of interest. EReadError alone is
      // turned into text; an exception of another type leaves the helper and fails the test, so
      // the type of the refusal is checked as well.
      Load();
    } catch (const EReadError& e) {
      return e.message();
    }
    return QString();
  }
};


// The model is saved, loaded and saved again, and the two texts are compared. A value that is
// written but not read back, or altered on reading, shows as a difference. A value that is never
// written cannot show that way, which is why the elements are also looked for by name.
TEST_F(BracingModelFile, AModelOfTwoFloorsSavesReloadsAndSavesTheSameText) {
  PlanFixture f;
  BuildTwoFloorPlan(f.model);
  // These counts make sure that the plan holds the rarer items before its text is judged.
  ASSERT_EQ(f.model.numberOfDrawingPlanes(), 2);
  ASSERT_EQ(f.model.numberOfDimensions(), 1);
  // As the editor holds it: fixed up, the defaults a model completes in place.
  f.model.RenumberComponents();
  // Loading fixes the model up too. Without this call the first text could lack defaults that the
  // second one has, and the comparison at the end would fail with nothing lost.
  f.model.FixUp();
  const QString first = DocumentText(f.model.SaveToBytes());
  // A kind missing from both texts would still compare as equal, so each one has to be present in
  // the first. The search stops at the element name, whatever attributes follow it.
  for (const char* element : {"VeskDraftSpanClass", "VeskConstructionSpanClass", "VeskDraftBlockingClass",
                              "VeskPipeClass", "VeskBracingNodeClass", "VeskDraftNotesClass",
                              "VeskDraftDimensionClass", "VeskDrawingPlaneClass", "VeskBracingFloorDataClass",
                              "VeskBracingFlooringClass", "VeskBracingSpanGroupClass", "VeskBracingWallDataClass",
                              "VeskBracingWallBracingClass", "VeskBracingWallOpeningClass",
                              "VeskBracingWallFastenerClass", "VeskDraftSupportClass"})
    EXPECT_TRUE(first.contains(QLatin1Char('<') + QLatin1String(element))) << element;
  // Spans before nodes, nodes before floors, floors before walls.
  EXPECT_LT(first.indexOf(QStringLiteral("<VeskDraftSpanClass")), first.indexOf(QStringLiteral("<VeskBracingNodeClass")));
  // A missing element would give position -1 and pass as the smaller one; the loop above has
  // already shown that both of these are there.
  EXPECT_LT(first.indexOf(QStringLiteral("<VeskBracingFloorDataClass")),
            first.indexOf(QStringLiteral("<VeskBracingWallDataClass")));
  // The count of blockings made is stored with the model, since the names of later blockings go on
  // from it.
  EXPECT_TRUE(first.contains(QStringLiteral("BlockingCounter=\"1\"")));
  // The coordinate system follows the label selection.
  const qsizetype axes = first.indexOf(QStringLiteral("<VeskCoordinateSystemClass"));
  // Without a coordinate system in the text the position is -1 and the order checked next would
  // mean nothing, so the test stops here.
  ASSERT_GE(axes, 0);
  EXPECT_LT(first.indexOf(QStringLiteral("<VeskBracingVoidLabelSelectionDataCollectionClass")), axes);
  EXPECT_EQ(first.count(QStringLiteral("<VeskCoordinateSystemClass")), 1);
  WriteFileBytes(File(QStringLiteral(".3BRC")), DocumentBytes(first));
  std::unique_ptr<VeskBracingModelClass> back = Load();
  // Neither reading nor fixing up may count as a change, or a job that was merely opened would be
  // written again on saving.
  EXPECT_FALSE(back->modified());
  ASSERT_EQ(back->numberOfWallData(), 3);
  ASSERT_EQ(back->numberOfFloorData(), 2);
  EXPECT_EQ(back->GetWallData(1)->numberOfWallBracings(), 1);
  EXPECT_EQ(back->GetWallData(1)->numberOfWallOpenings(), 1);
  // The two pointers are compared, not the coordinates: the wall has to stand on the model's own
  // node. A copy with the same number and place would fail here, and would not follow when the
  // node is moved.
  EXPECT_EQ(back->GetWallData(1)->INode(), back->GetNode(back->GetWallData(1)->INode()->number()));
  // Read back and fixed up: its axes lie on the plan again.
  EXPECT_EQ(back->coordinateSystem()->yAxisAlignment(), (TPoint3D{0, 1, 0}));
  EXPECT_EQ(back->coordinateSystem()->parent(), nullptr);
  const QString second = DocumentText(back->SaveToBytes());
  // Compared as std::string so that a failure prints readable text with the lines that differ.
  EXPECT_EQ(second.toStdString(), first.toStdString());
}

TEST_F(BracingModelFile, TheNewerFileNameWinsAndTheOlderIsReadWithoutIt) {
  // The floor's name tells which of the two files was read.
  auto floorNamed = [](const char* name) {
    return ModelText(3064, QString(), QStringLiteral("  <VeskBracingFloorDataClass Name=\"%1\"/>\r\n").arg(QLatin1String(name)));
  };
  WriteModel(floorNamed("From 3TD"), QStringLiteral(".3TD"));
  EXPECT_EQ(Load()->GetFloorData(1)->name(), QStringLiteral("From 3TD"));
  // The .3TD file is still in the folder at this point, so both are there to choose from and the
  // newer extension has to win.
  WriteModel(floorNamed("From 3BRC"));
  EXPECT_EQ(Load()->GetFloorData(1)->name(), QStringLiteral("From 3BRC"));
}

TEST_F(BracingModelFile, OlderNamesAreTranslatedOnlyInTheVersionsThatWroteThem) {
  auto studFile = [](int version) {
    return ModelText(version, QString(),
                     FourNodes() + QStringLiteral("  <VeskDraftWallSpanClass Name=\"s\" INodeIndex=\"1\" JNodeIndex=\"2\" "
                                                  "WallStudType=\"wst_Jamb\" WallIndexes=\"\"/>\r\n"));
  };
  // The same stud text is written under two versions. In 3050 wst_Jamb is an old name and becomes
  // wst_JambLeft; in 3057 the very same text is refused, so the version alone decides.
  WriteModel(studFile(3050));
  auto model = Load();
  // Stops the test before the first span is asked for when the list is empty.
  ASSERT_EQ(model->numberOfDraftSpans(), 1);
  EXPECT_EQ(dynamic_cast<VeskDraftWallSpanClass*>(model->GetDraftSpan(1))->wallStudType(), wst_JambLeft);
  // From 3057 on the one jamb is no kind of this program: the file is
  // damaged, never read with a stud of another kind in its place.
  WriteModel(studFile(3057));
  EXPECT_THROW(Load(), EReadError);

  // The two versions lie on either side of the change of names. In 3059 SaveToDXF and DXFFileName
  // are still read, giving False and ground.dxf. In 3060 they are passed over, so the floor keeps
  // its defaults: saving on and an empty file name.
  for (int version : {3059, 3060}) {
    WriteModel(ModelText(version, QString(),
                         QStringLiteral("  <VeskBracingFloorDataClass Name=\"G\" SaveToDXF=\"False\" "
                                        "DXFFileName=\"ground.dxf\"/>\r\n")));
    auto m = Load();
    const bool old = version <= 3059;
    EXPECT_EQ(m->GetFloorData(1)->saveToCAD(), !old) << version;
    EXPECT_EQ(m->GetFloorData(1)->floorData.CADFileName.ToString(), old ? QStringLiteral("ground.dxf") : QString()) << version;
  }
}

TEST_F(BracingModelFile, AStoredFloorIndexBeyondTheFloorsSelectsTheFirst) {
  QString floors;
  for (int i = 1; i <= 3; ++i) floors += QStringLiteral("  <VeskBracingFloorDataClass Name=\"F%1\"/>\r\n").arg(i);
  // With three floors, index 5 falls back to the first one. It is not cut down to the last, and it
  // does not leave the model without a current floor.
  WriteModel(ModelText(3064, QStringLiteral("CurrentFloorDataIndex=\"5\""), floors));
  auto model = Load();
  EXPECT_EQ(model->currentFloorData(), model->GetFloorData(1));
  // An index within the floors is kept, so the fallback above is not simply the answer for every
  // file.
  WriteModel(ModelText(3064, QStringLiteral("CurrentFloorDataIndex=\"2\""), floors));
  auto second = Load();
  EXPECT_EQ(second->currentFloorData(), second->GetFloorData(2));
  // Index 1 with no floors has nothing to fall back on: the current floor is null, and callers
  // have to expect that.
  WriteModel(ModelText(3064, QStringLiteral("CurrentFloorDataIndex=\"1\""), QString()));
  EXPECT_EQ(Load()->currentFloorData(), nullptr);
}

TEST_F(BracingModelFile, BlockingsMadeAfterAReloadContinueTheCount) {
  PlanFixture f;
  f.model.CreateAndAddBlocking(DrawnLine({0, 0, 0}, {600, 0, 0}));
  f.model.CreateAndAddBlocking(DrawnLine({0, 0, -600}, {600, 0, -600}));
  // The path is given without an extension; Load() then finds the saved file under the job's name.
  f.model.SaveToFile(Folder() + QStringLiteral("Job"), nullptr);
  auto back = Load();
  // Two blockings were made before saving, so the next one is the third. Starting the count afresh
  // would give "Blocking 1" a second time.
  VeskDraftBlockingClass* third = back->CreateAndAddBlocking(DrawnLine({0, 0, -1200}, {600, 0, -1200}));
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->name(), QStringLiteral("Blocking 3"));

  // A file that kept no counter starts above its highest blocking name.
  WriteModel(ModelText(3064, QString(),
                       FourNodes() + QStringLiteral("  <VeskDraftBlockingClass Name=\"Blocking 7\" INodeIndex=\"1\" "
                                                    "JNodeIndex=\"2\"/>\r\n")));
  // The one blocking in this file is called "Blocking 7". Counting the items would give 1 + 1 = 2
  // for the next name; going by the highest name gives 7 + 1 = 8, which cannot meet a name in use.
  auto old = Load();
  VeskDraftBlockingClass* next = old->CreateAndAddBlocking(DrawnLine({0, 0, -1200}, {600, 0, -1200}));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->name(), QStringLiteral("Blocking 8"));
}

TEST_F(BracingModelFile, AFileThatCannotBeReadStopsTheJobAndStaysAsItWas) {
  // A document that is sound as it stands. Several cases below spoil it in one place each, so a
  // refusal can be put down to that one change.
  const QString good = ModelText(3064, QString(),
                                 FourNodes() + QStringLiteral("  <VeskBracingWallDataClass Name=\"W1\" INodeIndex=\"1\" "
                                                              "JNodeIndex=\"2\"/>\r\n"));
  // One way of spoiling a file, with the text that the raised message has to contain.
  struct Case {
    const char* what;
    QString text;
    const char* reason;  // in the raised message; empty: the file message says it
  };
  // QString::replace changes the string it is called on, so the cases work on copies and leave the
  // sound text whole for the next one. In the last case the second wall runs from point 2 to point
  // 3; turning the 3 into 7 makes it name a point beyond the three the floor holds.
  const Case cases[] = {
      {"newer version", ModelText(3065, QString(), FourNodes()), ""},
      {"truncated", good.left(good.size() / 2), ""},
      {"damaged XML", QString(good).replace(QStringLiteral("<VeskBracingWallDataClass"), QStringLiteral("<<Vesk")), ""},
      {"unknown kind",
       ModelText(3064, QString(),
                 FourNodes() + QStringLiteral("  <VeskDraftWallSpanClass INodeIndex=\"1\" JNodeIndex=\"2\" "
                                              "WallStudType=\"wst_Rafter\"/>\r\n")),
       "wst_Rafter"},
      {"wall naming node 99 of 4",
       QString(good).replace(QStringLiteral("JNodeIndex=\"2\""), QStringLiteral("JNodeIndex=\"99\"")),
       "names node 99 of 4"},
      {"old floor's wall naming point 7 of 3",
       ModelText(3022, QString(),
                 OldFloor("VeskBracingFloorDataClass", 200)
                     .replace(QStringLiteral("JWallPointNumber=\"3\""), QStringLiteral("JWallPointNumber=\"7\""))),
       "Wall 2 of floor \"Old\" names wall point 7 of 3"},
  };
  for (const Case& c : cases) {
    // The cases share one record of messages. It is emptied each time, so that the single message
    // expected below belongs to this case.
    VeskHeadlessMessages().clear();
    ResetFileMessagesShownForTests();
    WriteModel(c.text);
    // Read back from the disk after writing, so the comparison at the end of the loop is between
    // two states of the same file.
    const QByteArray before = ReadFileBytes(File(QStringLiteral(".3BRC")));
    QString raised;
    try {
      Load();
    } catch (const EVeskException& e) {
      // An exception without a message still has to leave a mark, because an empty string means
      // here that nothing was raised.
      raised = e.message().isEmpty() ? QStringLiteral("raised") : e.message();
    } catch (...) {
      // An exception of another type counts as stopping the job, but a case that names a reason
      // then fails, as "other" does not contain it.
      raised = QStringLiteral("other");
    }
    EXPECT_FALSE(raised.isEmpty()) << c.what;
    // Tests the first character: an empty reason means that the raised message is not looked into.
    if (*c.reason) EXPECT_TRUE(raised.contains(QLatin1String(c.reason))) << c.what << ": " << raised.toStdString();
    const QStringList shown = RecordedMessages();
    // Exactly one message for each refusal, neither silence nor a repeat. The assertion ends the
    // test here because first() needs an entry.
    ASSERT_EQ(shown.size(), 1) << c.what;
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Job.3BRC"))) << c.what << ": " << shown.first().toStdString();
    // A load that tidied up, converted or emptied a file it could not read would be caught here.
    EXPECT_EQ(ReadFileBytes(File(QStringLiteral(".3BRC"))), before) << c.what;
  }
}

// A plan whose wall names a definition the bracing library lacks still
// opens: the model lists the name, the calculation names it and checks
// nothing, and nothing of the plan is drawn until the name is mapped onto a
// definition of the library. The file itself is left as it was.
TEST_F(BracingModelFile, AWallNamingADefinitionTheLibraryLacksIsListedNamedAndNotDrawn) {
  // The definition is given by name only. The wall runs along the back of the plan, from node 3 to
  // node 4.
  WriteModel(ModelText(3064, QString(),
                       QStringLiteral("  <VeskBracingFloorDataClass Name=\"Ground\"/>\r\n") + FourNodes() +
                           QStringLiteral("  <VeskBracingWallDataClass Name=\"North\" INodeIndex=\"3\" "
                                          "JNodeIndex=\"4\" WallDefinitionName=\"Brick veneer\"/>\r\n")));
  const QByteArray before = ReadFileBytes(File(QStringLiteral(".3BRC")));
  std::unique_ptr<VeskBracingModelClass> model = Load();
  ASSERT_EQ(model->numberOfWallData(), 1);
  // The wall is kept with a null definition, so code that goes through the walls has to allow for
  // that until the name is mapped.
  EXPECT_EQ(model->GetWallData(1)->wallDefinition(), nullptr);
  EXPECT_TRUE(model->hasMissingWallDefinition());
  EXPECT_TRUE(model->GethasMissingData());
  EXPECT_EQ(model->MissingDataDescriptions(),
            QStringList{QStringLiteral("Wall \"North\": wall definition \"Brick veneer\" is not in the bracing library")});

  // Messages recorded up to here are dropped, so the one counted below comes from the calculation.
  VeskHeadlessMessages().clear();
  // The refusal shows in three places: the false result, the floor that stays uncalculated, and
  // one message naming wall and definition.
  EXPECT_FALSE(model->CalculateAllMembers(true, true, true, nullptr, nullptr));
  EXPECT_FALSE(model->GetFloorData(1)->calculated());
  const QStringList shown = RecordedMessages();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown.first().contains(QStringLiteral("\"North\": wall definition \"Brick veneer\"")))
      << shown.first().toStdString();

  // The wall runs (6000, 4000) to (0, 4000) on plan: in a 16 m view.
  VeskSystemDataClass settings(nullptr);
  VeskDrawingPlaneClass* plane = model->CreateAndAddDrawingPlane(dpt_FloorPlane);
  // Both drawings use this same view and plane, so a difference between them comes from the
  // mapping alone.
  auto draw = [&](drawing_test::PlanRecording& d) {
    drawing_test::Draw(d, [&](TVeskPaintBox& b) { model->DrawOnPlane(b, &settings, nullptr, plane); }, 8000);
  };
  drawing_test::PlanRecording unmapped;
  draw(unmapped);
  // Neither shapes nor places to click: a wall that cannot be drawn must not be selectable on the
  // plan either.
  EXPECT_TRUE(unmapped.Shapes().empty());
  EXPECT_EQ(unmapped.Clicks(25), 0);

  VeskBracingWallDefinitionClass* veneer = model->bracingLibrary()->CreateAndAddWallDefinition();
  // The name differs from the missing one on purpose. The wall is cured by being mapped onto this
  // definition, not by the old name turning up in the library.
  veneer->setName(QStringLiteral("Brick veneer 90"));
  veneer->setOutThickness(110);
  veneer->setGapThickness(40);
  veneer->setInThickness(90);
  // The missing set holds the name to look for and the mapped set the name to put in its place;
  // wds_Definition tells the update which of the values is meant.
  WallDataSetClass current(nullptr), missing(nullptr), mapped(nullptr);
  missing.setWallDefinitionName(QStringLiteral("Brick veneer"));
  mapped.setWallDefinitionName(QStringLiteral("Brick veneer 90"));
  model->UpdateMissingWallData(current, missing, wds_Definition, mapped);
  EXPECT_FALSE(model->GethasMissingData());
  EXPECT_TRUE(model->CheckValidToDraw());
  drawing_test::PlanRecording drawn;
  draw(drawn);
  EXPECT_GT(drawn.Clicks(25), 0);
  // The mapping has changed the model in memory; the file keeps the old name until the job is
  // saved.
  EXPECT_EQ(ReadFileBytes(File(QStringLiteral(".3BRC"))), before);
}

TEST_F(BracingModelFile, AJobWithAPlanOpensThroughTheJobRoadAndIsSavedOnlyWhenModified) {
  std::unique_ptr<VeskModelClass> job =
      CreateModel(nullptr, nullptr, nullptr, QStringLiteral("Job"), Folder(), QString());
  // The job hands out its bracing model under a more general type, so the cast gives null if there
  // is none or it is of another class.
  auto* bracing = dynamic_cast<VeskBracingModelClass*>(job->bracingModel());
  ASSERT_NE(bracing, nullptr);
  EXPECT_EQ(bracing->parent(), job.get());
  bracing->CreateAndAddFloorData()->setName(QStringLiteral("Ground"));
  bracing->CreateAndAddWallData(DrawnLine({0, 0, 0}, {3000, 0, 0}), nullptr);
  // Set explicitly, because saving the job writes the bracing model only when it is marked as
  // modified.
  bracing->SetModified();
  job->SaveToFileAll(Folder() + QStringLiteral("Job"), nullptr);
  ASSERT_TRUE(QFileInfo::exists(File(QStringLiteral(".3BRC"))));

  std::unique_ptr<VeskModelClass> reopened =
      LoadJobModel(false, QString(), QString(), nullptr, nullptr, nullptr, QStringLiteral("Job"), Folder());
  auto* back = dynamic_cast<VeskBracingModelClass*>(reopened->bracingModel());
  ASSERT_NE(back, nullptr);
  // The loaded model has to belong to the new job, just as the created one belonged to the first.
  EXPECT_EQ(back->parent(), reopened.get());
  EXPECT_FALSE(back->modified());
  ASSERT_EQ(back->numberOfWallData(), 1);
  EXPECT_EQ(back->GetFloorData(1)->name(), QStringLiteral("Ground"));
  // Unmodified, it is not written again.
  QFile::remove(File(QStringLiteral(".3BRC")));
  reopened->SaveToFileAll(Folder() + QStringLiteral("Job"), nullptr);
  EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral(".3BRC"))));
  // The same save now writes the file, so the mark is what made the difference.
  back->SetModified();
  reopened->SaveToFileAll(Folder() + QStringLiteral("Job"), nullptr);
  std::unique_ptr<VeskModelClass> third =
      LoadJobModel(false, QString(), QString(), nullptr, nullptr, nullptr, QStringLiteral("Job"), Folder());
  auto* again = dynamic_cast<VeskBracingModelClass*>(third->bracingModel());
  ASSERT_NE(again, nullptr);
  // The file written the second time is complete: the wall is still in it.
  EXPECT_EQ(again->numberOfWallData(), 1);
}

namespace {

// An old floor record of a 6000 x 4000 plan: two walls on its own points.
QString OldFloor(const char* element, int depth) {
  // The first arg() fills both places of %1, the opening and the closing tag, and the next one
  // fills %2. The walls name points by their order within this floor, counted from 1: 1 to 2 is
  // 6000 long, 2 to 3 is 4000.
  return QStringLiteral(
             "  <%1 Name=\"Old\" WallHeight=\"2400\" FloorDepth=\"%2\" BracingRequiredNS=\"7.2\">\r\n"
             "    <VeskBracingWallPointClass><PointData/></VeskBracingWallPointClass>\r\n"
             "    <VeskBracingWallPointClass><PointData X=\"6000\"/></VeskBracingWallPointClass>\r\n"
             "    <VeskBracingWallPointClass><PointData X=\"6000\" Z=\"-4000\"/></VeskBracingWallPointClass>\r\n"
             "    <VeskBracingWallDataClass IWallPointNumber=\"1\" JWallPointNumber=\"2\"/>\r\n"
             "    <VeskBracingWallDataClass IWallPointNumber=\"2\" JWallPointNumber=\"3\"/>\r\n"
             "  </%1>\r\n")
      .arg(QLatin1String(element))
      .arg(depth);
}

// The walls standing at that level.
int WallsAtLevel(const VeskBracingModelClass& model, double level) {
  int n = 0;
  for (int i = 1; i <= model.numberOfWallData(); ++i) {
    const VeskBracingWallDataClass* wall = model.GetWallData(i);
    // Both ends have to stand at the level, so a wall with one end elsewhere is not counted. The
    // nodes are tested for null before they are asked for Y. The comparison is exact, which suits
    // levels made by adding whole millimetres.
    if (wall->INode() && wall->JNode() && wall->INode()->Y() == level && wall->JNode()->Y() == level) ++n;
  }
  return n;
}

}  // namespace

TEST_F(BracingModelFile, OldFloorsConvertOnceIntoFloorsStandingOnTheWallsBelow) {
  // Floor 1 at 0 + 200 = 200; Floor 2 on its 2400 walls: 200 + 2400 + 200 = 2800.
  WriteModel(ModelText(3022, QString(),
                       OldFloor("VeskBracingFloorDataClass", 200) + OldFloor("VeskBracingFloorDataClass", 200)));
  auto model = Load();
  // No old record is left over, so the repeated fix-ups below have none to convert a second time.
  EXPECT_EQ(model->numberOfOldFloorData(), 0);
  ASSERT_EQ(model->numberOfFloorData(), 2);
  // Both records were named "Old"; the new floors are numbered in the order of the file instead.
  EXPECT_EQ(model->GetFloorData(1)->name(), QStringLiteral("Floor 1"));
  EXPECT_EQ(model->GetFloorData(1)->floorLevel(), 200);
  EXPECT_EQ(model->GetFloorData(2)->name(), QStringLiteral("Floor 2"));
  EXPECT_EQ(model->GetFloorData(2)->floorLevel(), 2800);
  EXPECT_EQ(model->GetFloorData(1)->wallHeight(), 2400);
  EXPECT_DOUBLE_EQ(model->GetFloorData(1)->bracingRequiredNS(), 7.2);
  ASSERT_EQ(model->numberOfWallData(), 4);
  // Each record held two walls, and each pair has to stand on its own floor and not on the
  // other's.
  EXPECT_EQ(WallsAtLevel(*model, 200), 2);
  EXPECT_EQ(WallsAtLevel(*model, 2800), 2);
  EXPECT_EQ(model->GetWallData(1)->name(), QStringLiteral("Wall 1"));
  EXPECT_FALSE(model->modified());
  // Undo and redo fix the model up again: nothing is added twice.
  for (int again = 0; again < 2; ++again) {
    model->RenumberComponents();
    model->FixUp();
  }
  EXPECT_EQ(model->numberOfFloorData(), 2);
  EXPECT_EQ(model->numberOfWallData(), 4);
  // From 3023 a floor holds no walls of its own.
  WriteModel(ModelText(3023, QString(), QStringLiteral("  <VeskBracingFloorDataClass Name=\"G\" FloorLevel=\"0\"/>\r\n")));
  auto current = Load();
  ASSERT_EQ(current->numberOfFloorData(), 1);
  EXPECT_EQ(current->GetFloorData(1)->name(), QStringLiteral("G"));
}

// A framing span between nodes 3e9 mm apart cannot be held in whole
// millimetres of 32 bits: the file is refused naming the span, before any
// fix-up converts its length.
TEST_F(BracingModelFile, AFramingSpanLongerThanThePlanCanHoldIsRefusedByName) {
  const QByteArray repro = ReadFileBytes(QStringLiteral(ZURI_TEST_DATA_DIR "/bracing-framing-span-3e9mm.3BRC"));
  // Stops the test when the data file could not be read, as empty bytes would be refused for
  // another reason.
  ASSERT_FALSE(repro.isEmpty());
  WriteFileBytes(File(QStringLiteral(".3BRC")), repro);
  const QString raised = LoadRefusal();
  EXPECT_TRUE(raised.contains(QStringLiteral("Framing span \"s\" is 3000000000 mm long"))) << raised.toStdString();
  ASSERT_EQ(RecordedMessages().size(), 1);
  EXPECT_TRUE(RecordedMessages().first().contains(QStringLiteral("Job.3BRC")));
  EXPECT_EQ(ReadFileBytes(File(QStringLiteral(".3BRC"))), repro);
  // 2e9 mm, within 2^31 - 1, is held.
  WriteFileBytes(File(QStringLiteral(".3BRC")), QByteArray(repro).replace("X=\"3e9\"", "X=\"2000000000\""));
  // This also shows that the replacement took effect: had the text not been found, the file would
  // still hold 3e9 and the load would raise.
  auto model = Load();
  ASSERT_EQ(model->numberOfDraftSpans(), 1);
}

// An old ini floor whose wall ends on a point with a coordinate that is no
// whole number is named; the wall is neither dropped nor put at 0.
TEST_F(BracingModelFile, AnIniWallOnAPointThatIsNoWholeNumberIsNamed) {
  // The section names carry the floor and then the number of the point or wall: FDFLD0_FD1
  // followed by 2 is the second one of floor 1. The wall runs from point 1 to point 2, so the
  // broken X belongs to its far end.
  const QByteArray tdn =
      "[FLD0TieDownModelClass]\r\nVersionNumber=100\r\nNumberOfFloorData=1\r\n"
      "[FLD0_FD1FloorDataClass]\r\nWallHeight=2700\r\nnumberOfWallData=1\r\nnumberOfWallPoints=2\r\n"
      "[FDFLD0_FD11WallPointClass]\r\nX=0\r\nZ=0\r\n"
      "[FDFLD0_FD12WallPointClass]\r\nX=5000.5\r\nZ=0\r\n"
      "[FDFLD0_FD11WallDataClass]\r\nIWallPointNumber=1\r\nJWallPointNumber=2\r\n";
  WriteFileBytes(File(QStringLiteral(".TDN")), tdn);
  QString raised = LoadRefusal();
  EXPECT_TRUE(raised.contains(QStringLiteral("Wall 1 of floor")) &&
              raised.contains(QStringLiteral("ends on wall point 2, whose X \"5000.5\" is not a whole number")))
      << raised.toStdString();
  ASSERT_EQ(RecordedMessages().size(), 1);
  EXPECT_TRUE(RecordedMessages().first().contains(QStringLiteral("Job.TDN")))
      << RecordedMessages().first().toStdString();
  EXPECT_EQ(ReadFileBytes(File(QStringLiteral(".TDN"))), tdn);
  // A wall naming a point the floor lacks, likewise.
  WriteFileBytes(File(QStringLiteral(".TDN")),
                 QByteArray(tdn).replace("X=5000.5", "X=5000").replace("JWallPointNumber=2", "JWallPointNumber=5"));
  raised = LoadRefusal();
  EXPECT_TRUE(raised.contains(QStringLiteral("names wall point 5 of 2"))) << raised.toStdString();
  // Whole numbers, written as such or not, read.
  WriteFileBytes(File(QStringLiteral(".TDN")), QByteArray(tdn).replace("X=5000.5", "X=5000.0"));
  // 5000.0 has a decimal point but no fraction, so it is read as 5000. What is refused is a
  // fraction that would be lost, not the way the number is written.
  EXPECT_EQ(Load()->GetWallData(1)->wallLength(), 5000);
}

TEST_F(BracingModelFile, AnIniJobOfOneFloorAndTwoWallsConvertsWithItsWalls) {
  // Two counts claim 2000000000 items while the file holds two walls and no voids, and one
  // required value is no number. The job still has to open with what is really there.
  const QByteArray tdn =
      "[FLD0TieDownModelClass]\r\nVersionNumber=100\r\nNumberOfFloorData=1\r\n"
      "NumberOfWallBracingDefaultLabels=0\r\n"
      "[FLD0_FD1CSObjectClass]\r\nName=Ground\r\n"
      "[FLD0_FD1FloorDataClass]\r\nWallHeight=2700\r\nFloorDepth=300\r\nnumberOfWallData=2000000000\r\n"
      "numberOfWallPoints=3\r\nBracingRequiredNS=4.5\r\nBracingRequiredEW=not a number\r\n"
      "[FDFLD0_FD11WallPointClass]\r\nX=0\r\nZ=0\r\n"
      "[FDFLD0_FD12WallPointClass]\r\nX=5000\r\nZ=0\r\n"
      "[FDFLD0_FD13WallPointClass]\r\nX=5000\r\nZ=-3000\r\n"
      "[FDFLD0_FD11WallDataClass]\r\nIWallPointNumber=1\r\nJWallPointNumber=2\r\n"
      "[FDFLD0_FD12WallDataClass]\r\nIWallPointNumber=2\r\nJWallPointNumber=3\r\nNumberOfWallVoids=2000000000\r\n";
  WriteFileBytes(File(QStringLiteral(".TDN")), tdn);
  auto model = Load();
  ASSERT_EQ(model->numberOfFloorData(), 1);
  // A single floor stands at 0 plus its own depth of 300.
  EXPECT_EQ(model->GetFloorData(1)->floorLevel(), 300);
  EXPECT_EQ(model->GetFloorData(1)->wallHeight(), 2700);
  EXPECT_DOUBLE_EQ(model->GetFloorData(1)->bracingRequiredNS(), 4.5);
  // Text that is no number reads as 0 here, unlike a wall point's coordinate, which stops the
  // load.
  EXPECT_DOUBLE_EQ(model->GetFloorData(1)->bracingRequiredEW(), 0);
  // Counts beyond the sections the file holds read only what it holds.
  ASSERT_EQ(model->numberOfWallData(), 2);
  EXPECT_EQ(model->GetWallData(2)->numberOfWallOpenings() + model->GetWallData(2)->numberOfWallBracings(), 0);
  EXPECT_EQ(WallsAtLevel(*model, 300), 2);
  EXPECT_EQ(model->GetWallData(1)->wallLength(), 5000);
  // From (5000, 0) to (5000, -3000): the second wall starts where the first one ends.
  EXPECT_EQ(model->GetWallData(2)->wallLength(), 3000);
  // Nothing was written: the ini file stays the job's until it is saved.
  EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral(".3BRC"))));
}
