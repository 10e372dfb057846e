#include "DefaultLoadLibrary.h"

#include <QDir>
#include <QFileInfo>

#include "DeadLoadCollection.h"
#include "DefaultMaterialData.h"
#include "VeskBaseModel.h"
#include "VeskFileUtils.h"
#include "VeskLoadCommonDataCollection.h"

namespace {

struct DefaultDeadLoad {
  LocationTypeSet where;
  const char* description;
  double kPa;
  bool byPitch;  // per square metre of sloping roof
};

// The self-weights of AS/NZS 1170.1 Appendix A; concrete slabs at its unit
// weight of concrete, 24 kN/m3, and 0.6 kN/m3 for each 1 % of
// reinforcement, taken as 25 kN/m3 times the thickness.
const DefaultDeadLoad kDeadLoads[] = {
    {lt_Roof, "Steel roof sheeting, 0.42 BMT (AS/NZS 1170.1 App. A)", 0.05, true},
    {lt_Roof, "Concrete roof tiles (AS/NZS 1170.1 App. A)", 0.55, true},
    {lt_Roof, "Terracotta roof tiles (AS/NZS 1170.1 App. A)", 0.60, true},
    {lt_Roof, "Timber roof battens (AS/NZS 1170.1 App. A)", 0.05, true},
    {lt_Roof, "Plasterboard ceiling, 10 mm (AS/NZS 1170.1 App. A)", 0.08, false},
    {lt_Roof, "Plasterboard ceiling, 13 mm (AS/NZS 1170.1 App. A)", 0.10, false},
    {lt_Wall, "Brick veneer, 110 mm clay brick (AS/NZS 1170.1 App. A)", 2.10, false},
    {lt_Wall, "Plasterboard lining, 10 mm (AS/NZS 1170.1 App. A)", 0.08, false},
    {lt_Wall, "Fibre-cement sheet, 6 mm (AS/NZS 1170.1 App. A)", 0.09, false},
    {lt_Wall, "Fibre-cement sheet, 9 mm (AS/NZS 1170.1 App. A)", 0.14, false},
    {lt_Floor, "Particleboard flooring, 19 mm (AS/NZS 1170.1 App. A)", 0.14, false},
    {lt_Floor, "Particleboard flooring, 22 mm (AS/NZS 1170.1 App. A)", 0.16, false},
    {lt_Floor, "Concrete slab, 100 mm at 25 kN/m3 (AS/NZS 1170.1 Table A1)", 2.50, false},
    {lt_Floor, "Concrete slab, 125 mm at 25 kN/m3 (AS/NZS 1170.1 Table A1)", 3.13, false},
    {lt_Floor, "Concrete slab, 150 mm at 25 kN/m3 (AS/NZS 1170.1 Table A1)", 3.75, false},
    {lt_Floor, "Concrete slab, 200 mm at 25 kN/m3 (AS/NZS 1170.1 Table A1)", 5.00, false},
};

}  // namespace

std::unique_ptr<VeskLoadCommonDataCollectionClass> BuildDefaultLoadLibrary(VeskObjectClass* parent) {
  auto library = std::make_unique<VeskLoadCommonDataCollectionClass>(parent);
  for (const DefaultDeadLoad& d : kDeadLoads) {
    DeadLoadClass* load = library->weightData()->CreateAndAddDeadLoad();
    load->setDescription(QString::fromLatin1(d.description));
    load->setMagnitude(d.kPa);
    load->setModifyByPitch(d.byPitch);
    load->setLocationType(d.where);
  }
  // Timber flooring weighs its thickness at the density data's figure for
  // the self weight of seasoned hardwood, as every timber weight offered.
  for (const DefaultTimberDensity& d : DefaultTimberDensities()) {
    if (d.material != QLatin1String("Seasoned Hardwood") || !d.grade.isEmpty()) continue;
    DeadLoadClass* load = library->weightData()->CreateAndAddDeadLoad();
    load->setDescription(QStringLiteral("Hardwood flooring, 19 mm at %1 kg/m3 (seasoned hardwood: %2)").arg(d.density).arg(d.source));
    load->setMagnitude(DefaultTimberUnitWeight(d.density) * 0.019);
    load->setModifyByPitch(false);
    load->setLocationType(lt_Floor);
  }
  library->SetModelGroupDefaults();
  library->RenumberComponents();
  // Made now: nothing in it needs the conversions of older libraries.
  library->baseModelData.VersionNumber = ModelVersionTable::Newest;
  return library;
}

QStringList CreateDefaultLoadLibraryFile(const QString& folder) {
  const QString path = QDir::cleanPath(folder) + QLatin1Char('/');
  const QString name = QStringLiteral("VeskLoadCommonData.3dta");
  if (QFileInfo::exists(path + name) || !FindFileIgnoringCase(path, QStringLiteral("VESKLOADLIST.DTA")).isEmpty() ||
      !FindFileIgnoringCase(path, QStringLiteral("DEFAULTLOADLIST.DTA")).isEmpty())
    return {};
  BuildDefaultLoadLibrary(nullptr)->SaveToFile(path + name, nullptr);
  return {name};
}
