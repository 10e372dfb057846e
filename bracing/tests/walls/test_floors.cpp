// Floors of the bracing model: names, levels, finds by height, sorting,
// persistence and the calculation of every floor in turn.
#include <gtest/gtest.h>

#include <stdexcept>

#include "BracingFloorFixture.h"
#include "VeskWallDefinition.h"
#include "WallDataSet.h"
#include "VoidDataSet.h"
#include "VeskBracingNode.h"
#include "VeskInputCheck.h"
#include "VeskPrinterSettings.h"
#include "VeskProgressWindow.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"

using namespace bracing_test;

namespace {

// Floors join the model's list in the order of these calls, which the sorting and calculation
// tests rely on. The helper does not look for duplicate names or levels. The returned pointer is
// used only while the test's model is alive.
VeskBracingFloorDataClass* AddFloor(VeskBracingModelClass& model, const QString& name, std::int32_t level) {
  VeskBracingFloorDataClass* floor = model.CreateAndAddFloorData();
  floor->setName(name);
  floor->setFloorLevel(level);
  return floor;
}

// A floor whose check raises.
class RaisingFloor : public VeskBracingFloorDataClass {
 public:
  using VeskBracingFloorDataClass::VeskBracingFloorDataClass;
  // Throws before any result is stored, so the floor stays uncalculated and the model's loop has
  // to catch the exception to reach the floors after it.
  void Calculate(const VeskSystemDataClass*) override { throw std::runtime_error("broken"); }
};

// Presses Cancel when the calculation lets messages through the n-th time.
class CancellingWindow : public VeskProgressWindow {
 public:
  explicit CancellingWindow(int at) : p_At(at) {}
  int passes = 0;

 protected:
  // The count is 1 on the first call and is compared for equality, so Cancel is pressed once, on
  // call p_At. With 3, two calls go by first; with 0, no call cancels.
  void ProcessPendingMessages() override {
    if (++passes == p_At) Cancel();
  }

 private:
  int p_At;
};

}  // namespace

TEST(Floors, NamesLevelsAndFileNamesAreUniqueIgnoringCase) {
  RegisterBracingTestClasses();
  VeskBracingModelClass model(nullptr);
  VeskBracingFloorDataClass* one = AddFloor(model, QStringLiteral("floor 1"), 0);
  AddFloor(model, QStringLiteral("Floor 2"), 2700);
  // With case ignored, "floor 1" and "Floor 2" take the numbers 1 and 2, so 3 is the first one
  // free.
  EXPECT_EQ(model.GetNextFloorDataName(QStringLiteral("Floor")), QStringLiteral("Floor 3"));
  // The second argument is the floor being named, and it is left out of the search: "FLOOR 2"
  // clashes with the other floor, while "Floor 1" matches only the floor itself and so is free.
  EXPECT_TRUE(model.FloorDataNameAlreadyExists(QStringLiteral("FLOOR 2"), one));
  EXPECT_FALSE(model.FloorDataNameAlreadyExists(QStringLiteral("Floor 1"), one));
  // Another floor within 1e-6 mm of the level.
  EXPECT_TRUE(model.FloorLevelAlreadyExists(one, 2700.0000005));
  // The floor passed in is skipped here as well, so its own level of 0 is no clash.
  EXPECT_FALSE(model.FloorLevelAlreadyExists(one, 0));
  // A floor without a CAD file name goes by its name.
  EXPECT_EQ(one->CADFileName(), QStringLiteral("floor 1"));
  // A file name of blanks counts as no file name, so the getter still falls back to the floor's
  // name.
  one->setCADFileName(QStringLiteral("   "));
  EXPECT_EQ(one->CADFileName(), QStringLiteral("floor 1"));
  // The search compares the names after the fallback: the second floor has no file name set, yet
  // its name is already taken as one.
  EXPECT_TRUE(model.FloorDataCADFileNameAlreadyExists(QStringLiteral("Floor 2"), one));
  EXPECT_FALSE(model.FloorDataCADFileNameAlreadyExists(QStringLiteral("Floor 1"), one));
}

TEST(Floors, FloorsAreFoundByHeightAndSortByNameOrLevel) {
  RegisterBracingTestClasses();
  VeskBracingModelClass model(nullptr);
  // The order of adding (Upper, Ground, Roof) matches none of the four sort orders tested below,
  // so a sort that did nothing would fail.
  VeskBracingFloorDataClass* upper = AddFloor(model, QStringLiteral("Upper"), 2700);
  VeskBracingFloorDataClass* ground = AddFloor(model, QStringLiteral("Ground"), 0);
  VeskBracingFloorDataClass* roof = AddFloor(model, QStringLiteral("Roof"), 3000);
  // The search has a small tolerance: 1e-7 mm off still finds the floor, while a height of 1 is a
  // whole millimetre from Ground and finds nothing.
  EXPECT_EQ(model.FindFloorDataOnHeight(2700.0000001), upper);
  EXPECT_EQ(model.FindFloorDataOnHeight(1), nullptr);
  VeskDrawingPlaneClass* plane = model.CreateAndAddDrawingPlane(dpt_FloorPlane);
  // The height of a floor plane is the Y of its origin; X and Z play no part in finding the floor.
  plane->setOrigin({0, 2700, 0});
  EXPECT_EQ(model.FindFloorDataOnPlane(plane), upper);
  // Strictly above and below: the floor at the plane's level is neither.
  EXPECT_EQ(model.FindFloorDataAbovePlane(plane), roof);
  EXPECT_EQ(model.FindFloorDataBelowPlane(plane), ground);
  plane->setOrigin({0, 3000, 0});
  // The plane now stands at Roof's own level and no floor is higher, so the answer is null and
  // callers have to allow for it.
  EXPECT_EQ(model.FindFloorDataAbovePlane(plane), nullptr);
  VeskDrawingPlaneClass* elevation = model.CreateAndAddDrawingPlane(dpt_XYPlane);
  EXPECT_EQ(model.FindFloorDataOnPlane(elevation), nullptr);

  // Mode 2 sorts by rising level (0, 2700, 3000) and mode 3 by falling level. Modes 0 and 1 do the
  // same by name: Ground, Roof, Upper and its reverse.
  EXPECT_TRUE(model.SortModelItems(2));
  EXPECT_EQ(model.GetFloorData(1), ground);
  EXPECT_EQ(model.GetFloorData(2), upper);
  EXPECT_EQ(model.GetFloorData(3), roof);
  // Floor numbers count from one and agree with the position that GetFloorData takes.
  EXPECT_EQ(roof->number(), 3);
  EXPECT_TRUE(model.SortModelItems(3));
  EXPECT_EQ(model.GetFloorData(1), roof);
  EXPECT_TRUE(model.SortModelItems(0));
  EXPECT_EQ(model.GetFloorData(1), ground);
  EXPECT_EQ(model.GetFloorData(3), upper);
  EXPECT_TRUE(model.SortModelItems(1));
  EXPECT_EQ(model.GetFloorData(1), upper);
}

TEST(Floors, WallsAndNodesBelongToAFloorByTheirHeight) {
  FloorFixture f;
  VeskBracingFloorDataClass* upper = AddFloor(f.model, QStringLiteral("Upper"), 2700);
  AddModelWall(f.model, 0, 0, 0, 0);  // a wall of no length at ground level
  // Both ends lie at 2700, so this is the one wall counted for the upper floor. The stair wall
  // below only ends at that level, and one end there is not enough to belong to it.
  AddModelWall(f.model, {0, 2700, 0}, {1000, 2700, 0});
  VeskBracingWallDataClass* stair = AddModelWall(f.model, {0, 0, 0}, {0, 2700, 0});
  ASSERT_NE(stair, nullptr);
  EXPECT_EQ(f.floor->numberOfWallData(), 5);
  EXPECT_EQ(upper->numberOfWallData(), 1);
  EXPECT_FALSE(upper->IsWallDataOnFloor(*stair));
  EXPECT_TRUE(f.floor->hasWallWithBracing());
  // The upper floor does have a wall, but no panel was placed on it; walls alone do not make this
  // true.
  EXPECT_FALSE(upper->hasWallWithBracing());
  EXPECT_TRUE(f.model.HasWallDataOnFloor(upper));
  // The extent of the ground's wall nodes on plan (X, -Z).
  const TVeskRectF r = f.floor->boundingRect();
  EXPECT_DOUBLE_EQ(r.Left, 0);
  EXPECT_DOUBLE_EQ(r.Right, 6000);
  EXPECT_DOUBLE_EQ(r.Bottom, 0);
  // Plan y is the negated model Z, so nodes at Z = -4000 give Top = 4000. Top is therefore the
  // larger value and Bottom the smaller.
  EXPECT_DOUBLE_EQ(r.Top, 4000);
  // A floor with no nodes keeps the empty rectangle.
  VeskBracingFloorDataClass* empty = AddFloor(f.model, QStringLiteral("Empty"), 9000);
  // The empty rectangle is inside out, with Left at 100000 and Top at -100000. Code that reads the
  // extent has to tell this from a real one before it takes a width or height from it.
  EXPECT_DOUBLE_EQ(empty->boundingRect().Left, 100000);
  EXPECT_DOUBLE_EQ(empty->boundingRect().Top, -100000);
}

TEST(Floors, AFloorRoundTripsThroughItsFileFormAndItsSnapshot) {
  RegisterBracingTestClasses();
  VeskBracingModelClass model(nullptr);
  // The ampersand here and the angle brackets in the fastener name below are special characters in
  // XML. They come back intact only if the writer escapes them and the reader undoes it.
  VeskBracingFloorDataClass* floor = AddFloor(model, QStringLiteral("Ground & first"), 2700);
  floor->setWallHeight(2550);
  floor->setFloorDepth(250);
  floor->setBracingRequiredNS(6.3);
  floor->setBracingRequiredEW(4.25);
  floor->setPrintLandscape(true);
  floor->setPrinterName(QStringLiteral("Plotter"));
  floor->setPaperSize(QStringLiteral("a4"));
  floor->setFastenerGroupName(QStringLiteral("Rods"));
  floor->setFastenerName(QStringLiteral("M12 <rod>"));
  floor->setRatioType(rt_100);
  // A result of the calculation, set by hand to a value other than zero so that its absence from
  // the file can be seen.
  floor->setForceRequiredNS(1.5);

  QString text;
  std::unique_ptr<VeskBracingFloorDataClass> read = ThroughXML<VeskBracingFloorDataClass>(*floor, &text);
  ASSERT_TRUE(read);
  EXPECT_TRUE(text.contains(QStringLiteral("PrinterName=\"Plotter\"")));
  // A4 in any case is the default and is not written; results never are.
  EXPECT_FALSE(text.contains(QStringLiteral("PaperSize")));
  EXPECT_FALSE(text.contains(QStringLiteral("ForceRequired")));
  EXPECT_TRUE(text.contains(QStringLiteral("RatioType=\"rt_100\"")));
  EXPECT_EQ(read->name(), floor->name());
  EXPECT_EQ(read->wallHeight(), 2550);
  EXPECT_EQ(read->floorDepth(), 250);
  EXPECT_EQ(read->floorLevel(), 2700);
  EXPECT_DOUBLE_EQ(read->bracingRequiredNS(), 6.3);
  EXPECT_DOUBLE_EQ(read->bracingRequiredEW(), 4.25);
  EXPECT_TRUE(read->printLandscape());
  EXPECT_EQ(read->printerName(), QStringLiteral("Plotter"));
  EXPECT_EQ(read->fastenerName(), QStringLiteral("M12 <rod>"));
  EXPECT_EQ(read->ratioType(), rt_100);
  // The ratio value follows from the type and is not set separately: rt_100 gives 1 / 100 = 0.01.
  EXPECT_DOUBLE_EQ(read->ratioValue(), 0.01);
  // The force was 1.5 before writing. Because results stay out of the file, the floor read back
  // starts at zero and has to be calculated again.
  EXPECT_EQ(read->forceRequiredNS(), 0);

  // A level written as a real is rounded.
  VeskBracingFloorDataClass level(nullptr);
  // The attribute name is matched without regard to case. Cutting off the decimals of 2699.6 would
  // give 2699, a different level that height searches would miss.
  level.RestoreAttribute(QStringLiteral("floorlevel"), QStringLiteral("2699.6"));
  EXPECT_EQ(level.floorLevel(), 2700);

  // The whole model as a snapshot keeps the floor and the current one.
  model.setCurrentFloorData(floor);
  std::unique_ptr<VeskObjectClass> duplicate = model.Duplicate(nullptr);
  auto* copy = dynamic_cast<VeskBracingModelClass*>(duplicate.get());
  // Duplicate returns the base type, so the cast also checks that the copy is a whole bracing
  // model. The unique_ptr keeps the ownership; copy is just a view of it.
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->numberOfFloorData(), 1);
  EXPECT_EQ(copy->GetFloorData(1)->name(), floor->name());
  EXPECT_DOUBLE_EQ(copy->GetFloorData(1)->bracingRequiredEW(), 4.25);
  EXPECT_EQ(copy->GetFloorData(1)->printerName(), QStringLiteral("Plotter"));
  // The current floor of the copy has to be the copy's own floor. A pointer carried over from the
  // source model would dangle once that model is gone.
  EXPECT_EQ(copy->currentFloorData(), copy->GetFloorData(1));

  // Pasting copies the settings and the file name as read.
  VeskBracingFloorDataClass other(nullptr);
  floor->PastePropertiesTo(&other, false);
  EXPECT_EQ(other.floorLevel(), 2700);
  EXPECT_EQ(other.CADFileName(), floor->name());
  // Unlike the file form, pasting does carry the calculated force across.
  EXPECT_DOUBLE_EQ(other.forceRequiredNS(), 1.5);
}

TEST(Floors, CalculateAllChecksEveryFloorAndReportsWhatFailed) {
  FloorFixture f;
  f.floor->setBracingRequiredNS(6.3);
  f.floor->setBracingRequiredEW(4.0);
  // This floor has no walls and no bracing requirement, and it still has to count as calculated.
  VeskBracingFloorDataClass* upper = AddFloor(f.model, QStringLiteral("Upper"), 2700);
  VeskHeadlessMessages().clear();
  // What another calculation left found nothing wrong with these floors.
  RegisterInputError(icc_SteelSize, QString());
  VeskProgressWindow window;
  EXPECT_TRUE(f.model.CalculateAllMembers(true, true, true, nullptr, &window));
  EXPECT_TRUE(f.floor->calculated());
  EXPECT_TRUE(upper->calculated());
  EXPECT_EQ(window.statusLabel(1), QStringLiteral("Calculating : "));
  // The labels keep their last text after the run. Floors are taken in list order, so the second
  // label ends on the floor added last.
  EXPECT_EQ(window.statusLabel(2), QStringLiteral("Upper"));
  EXPECT_FALSE(window.isShown());
  EXPECT_FALSE(f.model.GethasMemberToCalculate());
  // Half of the 6.3 required north-south: 6.3 / 2 = 3.15.
  EXPECT_NEAR(f.panels[0]->loadedForce(), 3.15, 1e-9);

  // A floor that raises is reported by name; the next floor is still
  // checked and the run does not report success.
  auto raising = std::make_unique<RaisingFloor>(&f.model);
  raising->setName(QStringLiteral("Broken"));
  // The plain pointer is taken before the move below, which leaves the unique_ptr empty while the
  // model holds the floor.
  VeskBracingFloorDataClass* broken = raising.get();
  f.model.RestoreObject(std::move(raising));  // appended as a reader appends
  // Drops the results of the first run, so the floors already calculated are due again.
  f.model.SetToCalculate();
  // Added after Broken, so it comes later in the list and is reached only if the run goes on past
  // the exception.
  VeskBracingFloorDataClass* last = AddFloor(f.model, QStringLiteral("Last"), 5400);
  EXPECT_FALSE(f.model.CalculateAllMembers(true, true, true, nullptr, nullptr));
  EXPECT_TRUE(RecordedMessages().contains(QStringLiteral("Failed to calculate floor Broken")));
  EXPECT_FALSE(broken->calculated());
  EXPECT_TRUE(last->calculated());

  // Cancel stops the run at once with false.
  f.model.SetToCalculate();
  CancellingWindow cancelling(3);
  EXPECT_FALSE(f.model.CalculateAllMembers(true, true, true, nullptr, &cancelling));
  // Broken is still in the model and would make the run return false by itself. What shows the
  // early stop is that Last, which succeeded before, is now left uncalculated.
  EXPECT_FALSE(last->calculated());

  // Invalid walls: the floor's nodes fail, no panel carries anything and
  // the run does not report success.
  f.panels[0]->setFastenerGroup(nullptr);
  // With neither a group nor a fastener the panel fails validation, and that one panel makes its
  // whole floor fail.
  f.panels[0]->setFastener(nullptr);
  f.model.SetToCalculate();
  EXPECT_FALSE(f.model.CalculateAllMembers(true, true, true, nullptr, nullptr));
  EXPECT_FALSE(f.floor->calculated());
  for (int i = 1; i <= 4; ++i)
    EXPECT_FALSE(dynamic_cast<VeskBracingNodeClass*>(f.model.GetNode(i))->calculatedOk()) << i;
  // The first run left 3.15 on the first panel. A failed run has to clear such old forces, or they
  // would be shown as if they still held.
  for (const VeskBracingWallBracingClass* p : f.panels) EXPECT_EQ(p->loadedForce(), 0);
}

TEST(Floors, AWallNamingAMissingDefinitionStopsTheCalculation) {
  FloorFixture f;
  EXPECT_FALSE(f.model.hasMissingData());
  f.west->wallData.WallDefinitionName.Assign(QStringLiteral("Gone"));
  EXPECT_FALSE(f.model.CheckValidToDraw());
  // Cleared after CheckValidToDraw, so the count of exactly one message below concerns the
  // calculation alone.
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(f.model.CalculateAllMembers(true, true, true, nullptr, nullptr));
  EXPECT_FALSE(f.floor->calculated());
  // Not without a word: the message names the wall and what it lacks.
  const QStringList shown = RecordedMessages();
  // An assertion that ends the test, since first() must not be called on an empty list.
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown.first().contains(QStringLiteral("library data is missing")));
  EXPECT_TRUE(shown.first().contains(QStringLiteral("Wall \"%1\": wall definition \"Gone\"").arg(f.west->name())))
      << shown.first().toStdString();
}

// What the plan refers to that the library lacks, as the missing-data
// count of the windows (through the job's module model) and the mapping
// forms read it; mapped onto a library item, nothing is missing.
TEST(Floors, TheModelAnswersWhatLibraryDataItsWallsLack) {
  FloorFixture f;
  f.west->wallData.WallDefinitionName.Assign(QStringLiteral("Gone"));
  // Looks the definition up again by its name. The library has no "Gone", so the wall keeps the
  // name but has no definition, and that is what counts as missing.
  f.west->FixUpWallDefinition();
  f.panels[2]->voidData.CommonVoidName.Assign(QStringLiteral("Old brace"));
  f.panels[2]->voidData.FastenerGroupName.Assign(QStringLiteral("Nails"));
  f.panels[2]->FixUp();
  const VeskCommonBaseModelClass& base = f.model;
  EXPECT_TRUE(base.hasMissingData());
  EXPECT_TRUE(f.model.hasMissingWallDefinition());
  EXPECT_TRUE(f.model.hasMissingWallBracingData());
  EXPECT_TRUE(f.model.hasMissingWallBracingFastenerData());
  // Openings, their fasteners and the walls' own fasteners are asked about separately, so a gap in
  // a panel does not show up under them.
  EXPECT_FALSE(f.model.hasMissingWallOpeningData());
  EXPECT_FALSE(f.model.hasMissingWallOpeningFastenerData());
  EXPECT_FALSE(f.model.hasMissingWallFastenerData());
  const QStringList lines = f.model.MissingDataDescriptions();
  // One line for each gap, the wall before its panel: the definition, then the panel's bracing
  // type, then its fastener.
  ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(lines[0].contains(QStringLiteral("wall definition \"Gone\" is not in the bracing library")));
  EXPECT_TRUE(lines[1].contains(QStringLiteral("bracing type \"Old brace\"")));
  EXPECT_TRUE(lines[2].contains(QStringLiteral("of group \"Nails\"")));

  VeskBracingWallDefinitionClass* timber = f.model.bracingLibrary()->CreateAndAddWallDefinition();
  timber->setName(QStringLiteral("Timber frame"));
  WallDataSetClass current(nullptr), missing(nullptr), mapped(nullptr);
  missing.setWallDefinitionName(QStringLiteral("Gone"));
  mapped.setWallDefinitionName(QStringLiteral("Timber frame"));
  // The second set says which name to look for and the fourth what to put in its place;
  // wds_Definition limits the change to the wall definition.
  f.model.UpdateMissingWallData(current, missing, wds_Definition, mapped);
  EXPECT_FALSE(f.model.hasMissingWallDefinition());
  // Mapping changes more than the stored name: the wall now points at the library's own definition
  // object.
  EXPECT_EQ(f.west->wallDefinition(), timber);
  VoidDataSetClass vCurrent(nullptr), vMissing(nullptr), vMapped(nullptr);
  vMissing.setCommonVoidName(QStringLiteral("Old brace"));
  vMapped.setCommonVoidName(QStringLiteral("Diagonal"));
  f.model.UpdateMissingVoidData(vCurrent, vMissing, true, vds_CommonVoid, vMapped);
  EXPECT_FALSE(f.model.hasMissingWallBracingData());
  EXPECT_TRUE(f.model.hasMissingData());  // the fastener group still
}

TEST(Floors, AFloorPrintsOnItsPrintersPaperOrA4AndNamesAPrinterNotFound) {
  RegisterBracingTestClasses();
  VeskSystemDataCollectionClass collection(nullptr);
  VeskPrinterClass* plotter = collection.CreateAndAddPrinter();
  plotter->setName(QStringLiteral("Plotter"));
  VeskPaperSizeClass* a3 = plotter->CreateAndAddPaperSize();
  a3->setName(QStringLiteral("A3"));
  // Page sizes are held in tenths of a millimetre, so 2970 by 4200 is 297 by 420 mm.
  a3->setPageWidth(2970);
  a3->setPageHeight(4200);
  VeskSystemDataClass* settings = collection.CreateAndAddSystemData();

  VeskBracingFloorDataClass floor(nullptr);
  floor.setName(QStringLiteral("Ground"));
  floor.setPrinterName(QStringLiteral("Plotter"));
  floor.setPaperSize(QStringLiteral("a3"));
  floor.setPrintLandscape(true);
  TVeskPlanePrintSetup setup;
  setup.HasPaperSizeField = true;
  floor.SetPrinterPaperProperties(*settings, QStringLiteral("Office"), setup);
  EXPECT_EQ(setup.Orientation, 2);
  // Width and length stay those of the upright sheet although the floor prints landscape; the turn
  // is carried by Orientation alone.
  EXPECT_EQ(setup.PaperWidth, 2970);
  EXPECT_EQ(setup.PaperLength, 4200);
  // The settings take whole millimetres, so the size is divided by ten: 2970 becomes 297.
  EXPECT_EQ(settings->systemData.PrinterPageWidth, 297);
  EXPECT_EQ(settings->systemData.PrinterPageHeight, 420);
  EXPECT_FALSE(settings->systemData.PrintPortrait);
  // While a job summary prints, the current printer's paper: Office has no
  // A3, so A4.
  settings->systemData.PrintingJobSummary = true;
  floor.SetPrinterPaperProperties(*settings, QStringLiteral("Office"), setup);
  EXPECT_EQ(setup.PaperWidth, 2100);
  EXPECT_EQ(settings->systemData.PrinterPageHeight, 297);

  QString message;
  // The floor names its own printer, so the callback's answer decides, and the true passed for the
  // default printer does not help.
  EXPECT_FALSE(floor.ValidatePrinterConnectionOnly([](const QString&) { return false; }, true, message));
  EXPECT_EQ(message, QStringLiteral("Selected floor layout printer is not found.\r\nPlease select another floor layout printer."));
  floor.setPrinterName(QStringLiteral(" "));
  // A blank printer name means the default printer. The callback is then not needed and may be
  // null; the second argument says whether a default printer was found.
  EXPECT_FALSE(floor.ValidatePrinterConnectionOnly(nullptr, false, message));
  EXPECT_TRUE(message.startsWith(QStringLiteral("Selected default printer is not found")));
  EXPECT_TRUE(floor.ValidatePrinterConnectionOnly(nullptr, true, message));
}
