/*
 * Builds the starting bolt and weld libraries from CSV tables held in the program's resources and
 * saves those a folder lacks. The table rows decide which bolts and weld sizes exist, while the
 * constants here supply the pitches, areas and strengths the rows are matched against. Each
 * builder has a form that takes the bytes and one that reads the resource and passes it on. A row
 * that cannot be matched raises an error, so no partly filled library is returned. Both builders
 * renumber and fix up the library as their last steps, once its contents are complete.
 */
#include "DefaultConnectionLibraries.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "DefaultMaterialData.h"
#include "VeskBoltCollection.h"
#include "VeskWeldCollection.h"

namespace {

// The name is relative to the resource folder, and a resource that does not open raises an error,
// so callers never parse empty bytes in its place.
QByteArray ConnectionDataFile(const QString& name) {
  QFile file(QStringLiteral(":/connection/data/") + name);
  if (!file.open(QIODevice::ReadOnly))
    throw EDefaultDataError(QStringLiteral("The data file \"%1\" is missing from the program.").arg(name));
  return file.readAll();
}

// ISO 261 coarse pitches and the AS 1275 tabulated areas: core Ac (minor
// diameter) and tensile stress As, mm².
struct DefaultBoltSize {
  int diameter;
  double pitch;
  double coreArea;
  double stressArea;
};
// A diameter in the bolt data must have an entry here, or building the library fails at that row.
constexpr DefaultBoltSize kDefaultBoltSizes[] = {
    {12, 1.75, 76.2, 84.3}, {16, 2.0, 144, 157}, {20, 2.5, 225, 245},
    {24, 3.0, 324, 353},    {30, 3.5, 519, 561}, {36, 4.0, 759, 817},
};

// AS 4100 Table 9.3.1: minimum tensile strength fuf; the yield of the
// property class (8.8: 0.8 x 830 = 660, 4.6: 0.6 x 400 = 240).
struct DefaultBoltCategory {
  // Serves three ends: it is matched against the bolt_cat column, and it names both the grade and
  // the group, which is how the group finds its grade.
  const char* name;
  BoltingTypeSet bolting;
  double tensile;
  double yield;
};
constexpr DefaultBoltCategory kDefaultBoltCategories[] = {
    {"8.8/S", bt_S, 830, 660},
    {"8.8/TF", bt_TF, 830, 660},
    {"8.8/TB", bt_TB, 830, 660},
    {"4.6/S", bt_S, 400, 240},
};

// Nominal diameter in mm of the bolt each group takes as its default when the data lists it.
constexpr int kDefaultBolt = 20;

// The preferred nominal lengths of ISO 888, which the length tables of
// AS 1111.1 and AS/NZS 1252.1 follow: 5 mm steps from 30 to 100, 10 mm steps
// to 200, then 20 mm steps to 400, long enough for holding-down bolts into
// concrete.
QList<int> DefaultBoltLengths() {
  // Gives 15 + 10 + 10 = 35 lengths; each loop starts one new step past the end of the one before,
  // so 100 and 200 appear once.
  QList<int> sizes;
  for (int l = 30; l <= 100; l += 5) sizes << l;
  for (int l = 110; l <= 200; l += 10) sizes << l;
  for (int l = 220; l <= 400; l += 20) sizes << l;
  return sizes;
}

// AS 4100 Table 9.7.3.10(1): nominal tensile strength of the weld metal.
int DefaultWeldStrength(const QString& weldClass) {
  if (weldClass == QLatin1String("E41XX") || weldClass == QLatin1String("W40X")) return 410;
  if (weldClass == QLatin1String("E48XX") || weldClass == QLatin1String("W50X")) return 480;
  // Zero stands for an unknown class; the weld builder turns it into an error for the row.
  return 0;
}

}  // namespace

std::unique_ptr<VeskBoltCollectionClass> BuildDefaultBoltCollection(const QByteArray& bytes) {
  const DefaultDataTable table = DefaultDataTable::Parse(bytes, QStringLiteral("AUS_bolts.csv"));
  auto library = std::make_unique<VeskBoltCollectionClass>(nullptr);
  std::int32_t sort = 0;
  // All grades are made before any group, because the groups look their grades up by name in the
  // second pass.
  for (const DefaultBoltCategory& c : kDefaultBoltCategories) {
    VeskBoltGradeClass* grade = library->CreateAndAddBoltGrade();
    grade->setName(QLatin1String(c.name));
    grade->setBoltingType(c.bolting);
    grade->setTensileStrength(c.tensile);
    grade->setYieldStrength(c.yield);
    grade->setSortNumber(++sort);
  }
  sort = 0;
  for (const DefaultBoltCategory& c : kDefaultBoltCategories) {
    VeskBoltGroupClass* group = library->CreateAndAddBoltGroup();
    group->setName(QLatin1String(c.name));
    group->setSortNumber(++sort);
    group->setBoltGrade(library->GetBoltGradeByName(QLatin1String(c.name)));
    std::int32_t boltSort = 0;
    for (const DefaultDataRow& row : table.rows) {
      // Rows of other categories are passed over, so bolts are numbered within their group in the
      // order of the data's rows.
      if (table.Text(row, QStringLiteral("bolt_cat")) != QLatin1String(c.name)) continue;
      const double d = table.Number(row, QStringLiteral("d_f"));
      const DefaultBoltSize* size = nullptr;
      // The comparison is exact: 20 finds the M20 entry, while 20.5 finds none and fails the row.
      for (const DefaultBoltSize& s : kDefaultBoltSizes)
        if (s.diameter == d) size = &s;
      if (!size) table.Fail(row, QStringLiteral("the bolt diameter %1 is not known.").arg(d));
      const QString name = QStringLiteral("M%1").arg(size->diameter);
      // The data has a row with and one without threads in the shear plane.
      if (group->GetBoltByName(name)) continue;
      VeskBoltClass* bolt = group->CreateAndAddBolt();
      bolt->setName(name);
      bolt->setDiameter(size->diameter);
      bolt->setThreadPitch(size->pitch);
      bolt->setCoreArea(size->coreArea);
      bolt->setStressArea(size->stressArea);
      // AS 4100 Cl 14.3.5.2: standard holes 2 mm oversize, 3 mm above M24.
      bolt->setHoleOversize(size->diameter > 24 ? 3.0 : 2.0);
      bolt->setSortNumber(++boltSort);
      // Every bolt gets the same list of lengths, whatever its diameter.
      for (int l : DefaultBoltLengths()) bolt->CreateAndAddLength()->setSize(l);
      if (size->diameter == kDefaultBolt) group->setDefaultBolt(bolt);
    }
    // Each category in the table needs at least one row in the data. This check also ensures that
    // the first bolt taken as a fallback below exists.
    if (group->numberOfBolts() == 0)
      throw EDefaultDataError(QStringLiteral("The data file \"AUS_bolts.csv\" has no bolts of category %1.").arg(QLatin1String(c.name)));
    // Reached without a default only when the category has no M20 row; positions count from 1.
    if (!group->defaultBolt()) group->setDefaultBolt(group->GetBolt(1));
  }
  // The stored names and positions of the links, as a save would write them.
  library->RenumberComponents();
  for (int i = 1; i <= library->numberOfBoltGroups(); ++i) library->GetBoltGroup(i)->StoreSaveData();
  library->FixUp();
  return library;
}

std::unique_ptr<VeskBoltCollectionClass> BuildDefaultBoltCollection() {
  return BuildDefaultBoltCollection(ConnectionDataFile(QStringLiteral("AUS_bolts.csv")));
}

std::unique_ptr<VeskWeldCollectionClass> BuildDefaultWeldCollection(const QByteArray& bytes) {
  const DefaultDataTable table = DefaultDataTable::Parse(bytes, QStringLiteral("AUS_welds.csv"));
  auto library = std::make_unique<VeskWeldCollectionClass>(nullptr);
  // Structural purpose first: the first weld type is the one new joints take
  // when the settings name none.
  for (const char* category : {"SP", "GP"}) {
    for (const DefaultDataRow& row : table.rows) {
      // The table is read once per category, and a row whose category is neither SP nor GP is
      // skipped without an error.
      if (table.Text(row, QStringLiteral("weld_cat")) != QLatin1String(category)) continue;
      if (table.Text(row, QStringLiteral("weld_type")) != QLatin1String("CFW"))
        table.Fail(row, QStringLiteral("the weld type \"%1\" is not known.").arg(table.Text(row, QStringLiteral("weld_type"))));
      const QString weldClass = table.Text(row, QStringLiteral("weld_class"));
      const int strength = DefaultWeldStrength(weldClass);
      if (strength == 0) table.Fail(row, QStringLiteral("the electrode class \"%1\" is not known.").arg(weldClass));
      const double t = table.Number(row, QStringLiteral("t_w"));
      // Written as a negated range so that a NaN, which fails every comparison, is rejected too. A
      // size of 6 passes; 6.5 lies in the range but differs from its floor.
      if (!(t >= 2 && t <= 20) || t != std::floor(t))
        table.Fail(row, QStringLiteral("the weld size %1 is not a whole number from 2 to 20.").arg(t));
      const int size = int(t);
      // Class and category together identify a weld type, so rows that differ only in size fall
      // into the same one.
      const QString name = weldClass + QLatin1Char(' ') + QLatin1String(category);
      VeskWeldClass* weld = library->GetWeldByName(name);
      if (!weld) {
        weld = library->CreateAndAddWeld();
        weld->setName(name);
        weld->setDescription(QStringLiteral("Fillet weld, %1 electrodes, %2").arg(weldClass, QLatin1String(category)));
        weld->setTensileStress(strength);
        weld->setStyle(wst_Fillet);
        weld->setCategory(QLatin1String(category) == QLatin1String("SP") ? wct_SP : wct_GP);
        // The range starts at the first size met rather than at a preset value, which could
        // otherwise stay in as a false minimum or maximum.
        weld->setMinSize(size);
        weld->setMaxSize(size);
      }
      // Rows may come in any order: sizes 6, 4 and 8 give the ranges 6 to 6, 4 to 6 and 4 to 8.
      // Sizes missing in between leave no gap in the range.
      weld->setMinSize(std::min(weld->minSize(), size));
      weld->setMaxSize(std::max(weld->maxSize(), size));
    }
  }
  if (library->numberOfWelds() == 0)
    throw EDefaultDataError(QStringLiteral("The data file \"AUS_welds.csv\" has no weld types."));
  library->RenumberComponents();
  library->FixUp();
  return library;
}

std::unique_ptr<VeskWeldCollectionClass> BuildDefaultWeldCollection() {
  return BuildDefaultWeldCollection(ConnectionDataFile(QStringLiteral("AUS_welds.csv")));
}

QStringList CreateDefaultConnectionLibraryFiles(const QString& folder) {
  // The path must end with a separator because the file names are appended to it directly.
  const QString path = QDir::cleanPath(folder) + QLatin1Char('/');
  const bool needBolts = !QFileInfo::exists(path + VeskBoltCollectionClass::FileName());
  const bool needWelds = !QFileInfo::exists(path + VeskWeldCollectionClass::FileName());
  QStringList written;
  // Build both before writing either, so bad data writes nothing.
  std::unique_ptr<VeskBoltCollectionClass> bolts;
  std::unique_ptr<VeskWeldCollectionClass> welds;
  // Only the missing library is built, so the data for a file already present is not even read.
  if (needBolts) bolts = BuildDefaultBoltCollection();
  if (needWelds) welds = BuildDefaultWeldCollection();
  if (bolts) {
    bolts->SaveCollection(path, nullptr);
    // The name is added after the save returns, so the answer lists only files whose save did not
    // raise.
    written << VeskBoltCollectionClass::FileName();
  }
  if (welds) {
    welds->SaveCollection(path, nullptr);
    written << VeskWeldCollectionClass::FileName();
  }
  return written;
}
