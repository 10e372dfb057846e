// A member of an older program generation, from its mark record.
#include <QDir>
#include <QFileInfo>

#include "MemberRestraintData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompSystemData.h"
#include "VeskCompWindData.h"
#include "VeskSystemData.h"
#include "TBeamDetails.h"
#include "Variable.h"
#include "VeskCompMember.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskTextUtils.h"

namespace {
// The old program named the picture with its own data path; only the file
// name is kept, and only a file of the data folder is taken, so a record
// never points the member outside that folder.
QString LegacyPicturePath(const QString& bitmap, const QString& dataFolder) {
  // Backslashes become slashes first, since a path is split at backslashes on Windows only.
  // "C:\pics\wall.bmp" then yields "wall.bmp" on every platform. The text is copied because
  // replace changes it in place.
  const QString name = QFileInfo(QString(bitmap).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
  // The names "." and ".." would denote a folder, and an empty data folder would make QDir use the
  // current directory.
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || dataFolder.isEmpty())
    return QString();
  const QString path = QDir(dataFolder).filePath(name);
  // A name whose file is not there gives an empty path, and so does one that turns out to be a
  // folder.
  return QFileInfo(path).isFile() ? path : QString();
}

// Blanks and case do not matter. Every other mark, an empty one included, falls into the Roof
// group.
QString LegacyModelGroup(const QString& mark) {
  const QString m = mark.trimmed().toUpper();
  if (m == QLatin1String("W")) return QStringLiteral("Wall");
  if (m == QLatin1String("L")) return QStringLiteral("Lintel");
  if (m == QLatin1String("F")) return QStringLiteral("Floor");
  if (m == QLatin1String("S")) return QStringLiteral("Special");
  return QStringLiteral("Roof");
}
}  // namespace

// Holes of one kind: state 1 a depth makes a hole, state 2 the width
// (rectangles) or the position, state 3 a rectangle's position. A part that
// is no whole number starts over.
void VeskCompMemberClass::AddLegacyHoles(const QString& text, ElementShapeTypeSet shape) {
  VeskCompMemberHoleClass* hole = nullptr;
  int state = 1;
  // A rectangle takes three numbers and the other shapes two: "200,300,1500" is a rectangle 200
  // deep and 300 wide at 1500, while "100,900,100,2400" makes two circles.
  for (const QString& raw : text.split(QLatin1Char(','))) {
    const QString part = raw.trimmed();
    // An empty part is passed over without a change of state, so "100,,900" still reads as depth
    // 100 at position 900.
    if (part.isEmpty()) continue;
    bool ok = false;
    const int value = part.toInt(&ok);
    // The hole begun before such a part stays in the list with the values it has so far. A decimal
    // such as "12.5" counts as no whole number too.
    if (!ok) {
      state = 1;
      continue;
    }
    if (state == 1) {
      // The hole exists as soon as its depth is read, so a text that ends early leaves a hole with
      // a depth only. States 2 and 3 are reached only through here, which is why hole is not null
      // there.
      hole = CreateAndAddMemberHole(TPoint3D{});
      hole->setName(GetNextMemberHoleName(QStringLiteral("Hole")));
      hole->setShapeType(shape);
      hole->setDepth(value);
      state = 2;
    } else if (state == 2) {
      if (shape == est_Rectangle) {
        hole->setWidth(value);
        state = 3;
      } else {
        hole->setPositionX(value);
        state = 1;
      }
    } else {
      hole->setPositionX(value);
      state = 1;
    }
  }
}

void VeskCompMemberClass::SetPropertiesFromRecord(const TBeamDetails& r, const QString& dataFolder,
                                                  const VeskSystemDataClass* settings) {
  // The flag is held false during the whole load and put back by the last statement. A return
  // added in between would leave it false.
  const bool was = modifySelf();
  setModifySelf(false);
  // Both marks go through the same replacement, so a hyphen becomes a tilde in each: "B-12" turns
  // into "B~12".
  auto tilde = [](QString s) { return s.replace(QLatin1Char('-'), QLatin1Char('~')); };
  setMarkName(tilde(r.BM_Mark));
  compData.LD_Mark = tilde(r.LD_Mark);
  // The frame's text replaces only the description; the name comes from the record's Description
  // in both cases.
  setDescription(r.ImportFrame ? r.FrameDescription : r.Description);
  setName(r.Description);
  setNote(r.Note);
  setMemberBitmap(LegacyPicturePath(r.BitMap, dataFolder));
  setModelGroupName(LegacyModelGroup(r.MemberTypeMark));
  setTemporaryDeleted(r.MarkDeleted);
  bool isNumber = false;
  const int schedule = r.DisplayOnScheduleNumber.trimmed().toInt(&isNumber);
  // The record's number is raised by one, so "0" gives 1 and "3" gives 4. Text that is no number,
  // or none at all, gives 2.
  SetMemberScheduleIndex(isNumber ? schedule + 1 : 2);
  setPrintToSched(r.PrintToSched);
  setPrintToComps(r.PrintToComps);
  compData.IsColumn = r.IsColumn;
  compData.Spacing = r.Spacing;
  compData.Pitch = r.Pitch;
  compData.MemberRotation = r.MemberRotation;
  setBM_lengthXAxis(r.BM_lengthXAxis);
  // A date of 0 or less means the record has none, and the member keeps the date it has.
  if (r.DateMarkAdded > 0) setDateCreated(r.DateMarkAdded);
  if (r.DateMarkLastEdited > 0) setDateEdited(r.DateMarkLastEdited);
  compData.UseVeskDLDLoadStructure = r.UseVeskDLDLoadStructure;
  compData.AnalyseLoadsOnly = r.AnalyseLoadsOnly;
  // Only 1 selects permissible stress; every other value means limit state.
  compData.MarkDesignMethod = r.MarkDeisgnMethod == 1 ? dmt_PermissibleStress : dmt_LimitState;
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  // Must follow the length set above and precede the loops, which work on the spans and supports
  // that belong to that length.
  RecalculateSpans(lat_XAxis);
  for (const auto& span : p_XSpans) {
    // Only "T" means timber, anything else steel. The kind is set before the span reads the
    // record.
    span->materialData()->setSpanMaterialType(r.mat.trimmed().toUpper() == QLatin1String("T") ? smt_Timber
                                                                                                 : smt_Steel);
    span->SetPropertiesFromRecord(r, comp);
  }
  for (const auto& support : p_XSupports) support->material()->SetPropertiesFromRecord(r);
  // The record's field names and the shapes differ: DuctHole is read as a square with depth and
  // position, SquareHole as a rectangle with a width between them.
  AddLegacyHoles(r.TimberRecord.DuctHole, est_Square);
  AddLegacyHoles(r.TimberRecord.RoundHole, est_Circle);
  AddLegacyHoles(r.TimberRecord.SquareHole, est_Rectangle);
  // Runs once, after all three lists have added their holes.
  UpdateHolesPositions();
  p_RestraintData->SetPropertiesFromRecord(r, comp);
  RecalculateRestraints();
  p_RestraintData->setIsDefined(true);
  p_WindData->SetPropertiesFromRecord(r);
  p_NaturalFrequencyFactors->SetPropertiesFromRecord(r);
  // Only the rows the record counts, and of those the ones with a magnitude.
  auto addLoads = [](VeskCompMemberLoadCollectionClass& loads, const std::vector<TBeamLoads>& rows, int count,
                     LoadAxisTypeSet axis) {
    // The count is capped by the rows present: a count of 5 with 3 rows reads 3, and a count of 0
    // or less reads none.
    for (int i = 0; i < std::min(count, int(rows.size())); ++i) {
      if (rows[size_t(i)].LR_Magnitude.trimmed().isEmpty()) continue;
      VeskCompMemberLoadClass* load = loads.CreateAndAddMemberLoad();
      load->SetPropertiesFromRecord(rows[size_t(i)]);
      // Set after the record is read, so the list a row came from decides its axis.
      load->setLoadAxis(axis);
    }
  };
  addLoads(*p_MemberLoadsX, r.LoadsX, r.NumberOfLoadsX, lat_XAxis);
  addLoads(*p_MemberLoadsY, r.LoadsY, r.NumberOfLoadsY, lat_YAxis);
  if (VeskCompMemberUDLoadClass* udl = GetMemberUDLoad(2)) udl->UpdateLoadCasesMagnitudeFromString(r.DefaultUdl1);
  if (VeskCompMemberUDLoadClass* udl = GetMemberUDLoad(3)) udl->UpdateLoadCasesMagnitudeFromString(r.DefaultUdl2);
  // Dimension variables lw0 .. larea; a description "name|equation" gives
  // the load-area equation (the last such wins).
  for (const TLegacyVariable& v : r.VariableArray) {
    // The range is tested before the code is cast to Variables, so only values from LW0 to LAREA
    // get that far.
    if (v.Code < LW0 || v.Code > LAREA) continue;
    DimensionVariableClass* dv = p_Variables->CreateAndAddDimensionVariable();
    dv->setCode(Variables(v.Code));
    dv->setValue(v.Value);
    // Without a bar the whole text is the description. A bar in first place gives an empty
    // description and still sets the equation.
    const int bar = v.Description.indexOf(QLatin1Char('|'));
    dv->setDescription(bar < 0 ? v.Description : v.Description.left(bar));
    if (bar >= 0) compData.LoadAreaEquation = v.Description.mid(bar + 1);
  }
  InitializeCalculationData();
  VeskCompLCFactorsCollectionClass* own = LCFactorsCollection();
  // The last argument tells the two sets apart: 1 for the member's own factors, 2 for the applied
  // ones in the next loop.
  for (int i = 1; i <= own->numberOfLoadCombinationFactors(); ++i)
    own->GetLoadCombinationFactors(i)->SetPropertiesFromRecord(r, i, 1);
  for (int i = 1; i <= p_AppliedLCFactorsCollection->numberOfLoadCombinationFactors(); ++i)
    p_AppliedLCFactorsCollection->GetLoadCombinationFactors(i)->SetPropertiesFromRecord(r, i, 2);
  // A second pass after loads, variables and factors are in; the rigid data is counted and filled
  // only after it.
  RecalculateSpans(lat_XAxis);
  const int rigid = p_XRigidData.count();
  // The flag marks the two outer items: of four, items 1 and 4. A single item is both.
  for (int i = 1; i <= rigid; ++i) p_XRigidData.GetItem(i)->SetPropertiesFromRecord(r, i == 1 || i == rigid);
  // Comes after the factors have read the record, so for a cantilever this setting overrides the
  // record's.
  if (hasCantilever()) p_NaturalFrequencyFactors->setCheckStaticPointLoad(true);
  // A spacing the record gives is kept; only a missing one gets a default.
  if (p_NaturalFrequencyFactors->checkDynamics() && compData.Spacing == 0) compData.Spacing = 400;
  setModifySelf(was);
}
