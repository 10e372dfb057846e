#include "DefaultBracingLibrary.h"

#include <QDir>
#include <QFileInfo>

#include "VeskBracingCommonDataCollection.h"
#include "VeskFileUtils.h"
#include "VeskBaseModel.h"

namespace {

struct DefaultDefinition {
  const char* name;
  std::int32_t out, gap, in;
  PlasterTypeSet plaster;
  const char* notes;
};

// Leaves: brick 110 (the standard brick's width), a 40 mm cavity, studs of
// the common 70 and 90 mm depths (materials/data/timber/section_library.csv)
// and 10 mm plasterboard linings.
const DefaultDefinition kDefinitions[] = {
    {"External brick veneer, 90 stud", 110, 40, 100, pt_Inside,
     "Brick veneer: 110 brick, 40 cavity, 90x35 studs lined inside with 10 plasterboard. Geometry only."},
    {"External brick veneer, 70 stud", 110, 40, 80, pt_Inside,
     "Brick veneer: 110 brick, 40 cavity, 70x35 studs lined inside with 10 plasterboard. Geometry only."},
    {"Internal, 90 stud", 0, 0, 110, pt_BothSides,
     "Internal wall: 90x35 studs lined both sides with 10 plasterboard. Geometry only."},
    {"Internal, 70 stud", 0, 0, 90, pt_BothSides,
     "Internal wall: 70x35 studs lined both sides with 10 plasterboard. Geometry only."},
};

struct DefaultBracing {
  const char* name;
  BracingVoidTypeSet kind;
  double capacity;             // kN/m
  std::int32_t lengthMinimum;  // mm; 0 keeps the type's own
  const char* notes;
};

// The rows of AS 1684.2 Tables 8.17 and 8.18 named by their letters; the
// structural plywood rows (g) and (h) with the least length the table
// gives a plywood panel. The makers' own sheet systems are left out.
const DefaultBracing kBracings[] = {
    {"Nominal, lined one side", bvt_Playwood, 0.45, 450,
     "AS 1684.2 Table 8.17 (a): nominal sheet bracing, wall sheeted one side, 0.45 kN/m, at least 450 long."},
    {"Nominal, lined both sides", bvt_Playwood, 0.75, 450,
     "AS 1684.2 Table 8.17 (b): nominal sheet bracing, wall sheeted both sides, 0.75 kN/m, at least 450 long."},
    {"Timber braces", bvt_DiagonalLeft, 0.8, 0, "AS 1684.2 Table 8.18 (a): timber braces, 0.8 kN/m."},
    {"Metal angle braces", bvt_DiagonalLeft, 0.8, 0, "AS 1684.2 Table 8.18 (b): metal angle braces, 0.8 kN/m."},
    {"Metal straps, tensioned", bvt_DiagonalDouble, 1.5, 0,
     "AS 1684.2 Table 8.18 (c): tensioned metal straps in opposite directions, 1.5 kN/m."},
    {"Structural plywood, 3.4 kN/m", bvt_Playwood, 3.4, 900,
     "AS 1684.2 Table 8.18 (g): structural plywood one side, 3.4 kN/m, panels at least 900 long. Plywood "
     "thickness for the stud spacing and grade, its nailing to the plates and studs and the end fixing as the row "
     "gives them."},
    {"Structural plywood, 6.0 kN/m", bvt_Playwood, 6.0, 900,
     "AS 1684.2 Table 8.18 (h): structural plywood one side, 6.0 kN/m, panels at least 900 long. The row's closer "
     "nailing to the plates and studs and its tie-down at each end of the panel; plywood thickness as the row "
     "gives it."},
};

struct DefaultDoor {
  const char* name;
  std::int32_t width;
};

// Door leaves 2040 high (AS 2688); the framed opening is wider by its jambs.
const DefaultDoor kDoors[] = {{"Door 720", 720}, {"Door 770", 770}, {"Door 820", 820}, {"Door 870", 870}};
constexpr std::int32_t kDoorHeight = 2040;

}  // namespace

std::unique_ptr<VeskBracingCommonDataCollectionClass> BuildDefaultBracingLibrary(VeskObjectClass* parent) {
  auto library = std::make_unique<VeskBracingCommonDataCollectionClass>(parent);
  for (const DefaultDefinition& d : kDefinitions) {
    VeskBracingWallDefinitionClass* definition = library->CreateAndAddWallDefinition();
    definition->setName(QString::fromLatin1(d.name));
    definition->setOutThickness(d.out);
    definition->setGapThickness(d.gap);
    definition->setInThickness(d.in);
    definition->setPlasterType(d.plaster);
    definition->setNotes(QString::fromLatin1(d.notes));
  }
  for (const DefaultBracing& b : kBracings) {
    VeskBracingCommonWallBracingClass* type = library->CreateAndAddWallBracing();
    type->setBracingVoidType(b.kind);
    type->SetDefaults(b.kind);
    type->setName(QString::fromLatin1(b.name));
    type->setBracingCapacity(b.capacity);
    if (b.lengthMinimum > 0) {
      // A panel starts at the least length its row allows.
      type->setLengthMinimum(b.lengthMinimum);
      type->setLengthInitial(b.lengthMinimum);
      // Sheets are laid in whole initial lengths.
      type->setLengthIncrement(b.lengthMinimum);
    }
    type->setNotes(QString::fromLatin1(b.notes));
  }
  for (const DefaultDoor& d : kDoors) {
    VeskBracingCommonWallOpeningClass* door = library->CreateAndAddWallOpening();
    door->setBracingVoidType(bvt_Door);
    door->SetDefaults(bvt_Door);
    door->setName(QString::fromLatin1(d.name));
    door->setLengthInitial(d.width);
    door->setHeightInitial(kDoorHeight);
    door->setNotes(QStringLiteral("Door leaf %1 x %2 (AS 2688); widen it by the jambs of the frame used.")
                       .arg(d.width)
                       .arg(kDoorHeight));
  }
  // The panels must name a tie-down; AS 1684.2 rates none that could be
  // written here, so the one fastener carries no capacity until the user
  // enters the rated product's.
  VeskBracingFastenerGroupClass* group = library->CreateAndAddFastenerGroup();
  group->setName(QStringLiteral("Bracing tie-down"));
  group->setDescription(
      QStringLiteral("The end fixing the bracing type's row of AS 1684.2 Table 8.17 or 8.18 names. Not rated: enter "
                     "the rated uplift capacity of the product used for each joint group."));
  VeskBracingFastenerClass* fastener = group->CreateAndAddFastener();
  fastener->setName(QStringLiteral("As the bracing type names"));
  fastener->setFastenerLabel(QStringLiteral("TD"));
  library->RenumberComponents();
  library->baseModelData.VersionNumber = ModelVersionTable::Newest;
  // As a library in use: its default member-model groups made, so that the
  // file reads back and saves the same.
  library->FixUp();
  return library;
}

QStringList CreateDefaultBracingLibraryFile(const QString& folder) {
  const QString path = QDir::cleanPath(folder) + QLatin1Char('/');
  const QString file = path + QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName);
  if (QFileInfo::exists(file) || !FindFileIgnoringCase(path, QStringLiteral("Fasteners.dta")).isEmpty() ||
      !FindFileIgnoringCase(path, QStringLiteral("VoidInitialData.VID")).isEmpty())
    return {};
  BuildDefaultBracingLibrary(nullptr)->SaveToFile(file, nullptr);
  return {QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName)};
}
