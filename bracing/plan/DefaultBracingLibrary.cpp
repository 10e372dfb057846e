#include "DefaultBracingLibrary.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

#include "DefaultMaterialData.h"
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

// The bracing types come from the data (materials/data/bracing/), each row
// naming its source: its kind ("sheet", "brace" or "straps"), capacity
// (kN/m), least length (mm, blank keeps the type's own) and notes.
BracingVoidTypeSet BracingKindOf(const DefaultDataTable& table, const DefaultDataRow& row) {
  const QString kind = table.Text(row, QStringLiteral("kind"));
  if (kind == QLatin1String("sheet")) return bvt_Playwood;
  if (kind == QLatin1String("brace")) return bvt_DiagonalLeft;
  if (kind == QLatin1String("straps")) return bvt_DiagonalDouble;
  table.Fail(row, QStringLiteral("the kind \"%1\" is none of sheet, brace and straps.").arg(kind));
}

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
  const DefaultDataTable bracings =
      DefaultDataTable::Parse(DefaultDataFile(QStringLiteral("bracing/bracing_types.csv")), QStringLiteral("bracing_types.csv"));
  for (const DefaultDataRow& row : bracings.rows) {
    const QString name = bracings.Text(row, QStringLiteral("name"));
    if (name.isEmpty()) bracings.Fail(row, QStringLiteral("the bracing type has no name."));
    const QString source = bracings.Text(row, QStringLiteral("source"));
    if (source.isEmpty()) bracings.Fail(row, QStringLiteral("the bracing type %1 names no source.").arg(name));
    const QString notes = source + QStringLiteral(": ") + bracings.Text(row, QStringLiteral("notes"));
    if (notes.size() > 255) bracings.Fail(row, QStringLiteral("the notes of %1 are longer than 255.").arg(name));
    const double capacity = bracings.Number(row, QStringLiteral("capacity"));
    if (!(capacity > 0)) bracings.Fail(row, QStringLiteral("the capacity of %1 must be greater than 0.").arg(name));
    const double minimum = bracings.Number(row, QStringLiteral("length_min"), 0.0);
    const BracingVoidTypeSet kind = BracingKindOf(bracings, row);
    VeskBracingCommonWallBracingClass* type = library->CreateAndAddWallBracing();
    type->setBracingVoidType(kind);
    type->SetDefaults(kind);
    type->setName(name);
    type->setBracingCapacity(capacity);
    if (minimum > 0) {
      // A panel starts at the least length its row allows.
      const auto length = std::int32_t(std::lround(minimum));
      type->setLengthMinimum(length);
      type->setLengthInitial(length);
      // Sheets are laid in whole initial lengths.
      type->setLengthIncrement(length);
    }
    type->setNotes(notes);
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
  // enters the rated product's (a panel on it reads not checked till then).
  VeskBracingFastenerGroupClass* group = library->CreateAndAddFastenerGroup();
  group->setName(QStringLiteral("Bracing tie-down"));
  group->setDescription(
      QStringLiteral("The end fixing the bracing type's row of AS 1684.2 Table 8.17 or 8.18 names. Not rated: enter "
                     "the rated uplift capacity of the product used for each joint group."));
  VeskBracingFastenerClass* fastener = group->CreateAndAddFastener();
  fastener->setName(QStringLiteral("Panel end tie-down"));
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
