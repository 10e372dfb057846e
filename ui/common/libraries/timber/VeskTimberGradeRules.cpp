#include "VeskTimberGradeRules.h"

#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskTimberMaterialCollection.h"

namespace {

// Bearing perpendicular F'p, joint shear F'sj and tension perpendicular
// F'tp of the strength groups: limit states (AS 1720.1:2010) and working
// stress (AS 1720.1-1997), S1 .. S7 then SD1 .. SD8.
const VeskStrengthGroupValues kStrengthGroupValues[] = {
    {17, 6.1, 0.8, 6.6, 2.45, 0.5},  {13, 5.4, 0.8, 5.2, 2.05, 0.5},  {10, 4.2, 0.6, 4.1, 1.7, 0.5},
    {8.6, 3.8, 0.6, 3.3, 1.45, 0.5}, {6.8, 3.3, 0.5, 2.6, 1.25, 0.5}, {5.5, 2.8, 0.5, 2.1, 1.05, 0.5},
    {4.4, 2.2, 0.4, 1.7, 0.85, 0.5}, {26, 10, 0.8, 10.4, 4.15, 0.5},  {23, 8.4, 0.8, 9, 3.45, 0.5},
    {19, 7.3, 0.6, 7.8, 2.95, 0.5},  {17, 6.1, 0.6, 6.6, 2.45, 0.5},  {13, 5.4, 0.5, 5.2, 2.05, 0.5},
    {10, 4.2, 0.5, 4.1, 1.7, 0.5},   {8.6, 3.8, 0.4, 3.3, 1.45, 0.5}, {6.8, 3.3, 0.4, 2.6, 1.25, 0.5}};

const char* const kGradeSymbols[7] = {"F'b", "F't", "F's", "F'c", "F'p", "F'sj", "F'tp"};
const char* const kGradeSetNames[] = {"Ws", "LsSW", "LsHW", "lsPhi1", "lsPhi2", "lsPhi3"};
const char* const kGradeSetTexts[] = {"working stress",         "limit state softwood",   "limit state hardwood",
                                 "limit state chi case 1", "limit state chi case 2", "limit state chi case 3"};
const char* const kGradeCommonNames[5] = {"ebWsE", "ebWsG", "ebWsGr", "ebDensity", "ebMoisture"};
const char* const kGradeCommonSymbols[5] = {"E", "G", "Gr", "density", "moisture"};

GradePropertiesClass* GradeSetOf(const TimberGradeClass& g, int set) {
  switch (set) {
    case 0: return g.workingStress();
    case 1: return g.limitStateSW();
    case 2: return g.limitStateHW();
    case 3: return g.chiCase1();
    case 4: return g.chiCase2();
    default: return g.chiCase3();
  }
}

}  // namespace

const VeskStrengthGroupValues& VeskTimberGradeRules::StrengthGroupValues(StrengthGroupTypeSet group) {
  const int i = int(group);
  return kStrengthGroupValues[i >= 0 && i < int(std::size(kStrengthGroupValues)) ? i : 0];
}

QStringList VeskTimberGradeRules::StrengthGroupNames() {
  QStringList names;
  for (int i = 1; i <= 7; ++i) names << QStringLiteral("S%1").arg(i);
  for (int i = 1; i <= 8; ++i) names << QStringLiteral("SD%1").arg(i);
  return names;
}

QStringList VeskTimberGradeRules::JointGroupNames() {
  QStringList names;
  for (int i = 1; i <= 6; ++i) names << QStringLiteral("J%1").arg(i);
  for (int i = 1; i <= 6; ++i) names << QStringLiteral("JD%1").arg(i);
  return names;
}

QStringList VeskTimberGradeRules::StandardGradeNames() {
  return {"F4",   "F5",   "F7",   "F8",   "F11",  "F14",   "F17",   "F22",   "F27", "F34",
          "GL8",  "GL10", "GL12", "GL13", "GL17", "GL18",  "MGP10", "MGP12", "MGP15", "A17"};
}

const std::vector<VeskGradeField>& VeskTimberGradeRules::Fields() {
  static const std::vector<VeskGradeField> fields = [] {
    std::vector<VeskGradeField> f;
    const char* const suffix[7] = {"Fb", "Ft", "Fs", "Fc", "Fp", "Fsj", "Ftp"};
    for (int set = 0; set < 6; ++set)
      for (int v = 0; v < (set == 2 ? 4 : 7); ++v)
        f.push_back({set, v, QStringLiteral("eb%1%2").arg(QLatin1String(kGradeSetNames[set]), QLatin1String(suffix[v]))});
    for (int v = 0; v < 5; ++v) f.push_back({-1, v, QString::fromLatin1(kGradeCommonNames[v])});
    return f;
  }();
  return fields;
}

double VeskTimberGradeRules::Value(const TimberGradeClass& grade, const VeskGradeField& field) {
  if (field.set < 0) {
    switch (field.value) {
      case 0: return grade.E();
      case 1: return grade.G();
      case 2: return grade.Gr();
      case 3: return grade.density();
      default: return grade.moisture();
    }
  }
  const GradePropertiesClass* p = GradeSetOf(grade, field.set);
  switch (field.value) {
    case 0: return p->Fb();
    case 1: return p->Ft();
    case 2: return p->Fs();
    case 3: return p->Fc();
    case 4: return p->Fp();
    case 5: return p->Fsj();
    default: return p->Ftp();
  }
}

void VeskTimberGradeRules::Store(TimberGradeClass& grade, const VeskGradeField& field, double value) {
  if (field.set < 0) {
    switch (field.value) {
      case 0: grade.setE(value); break;
      case 1: grade.setG(value); break;
      case 2: grade.setGr(value); break;
      case 3: grade.setDensity(std::int32_t(value)); break;
      default: grade.setMoisture(std::int32_t(value)); break;
    }
    return;
  }
  GradePropertiesClass* p = GradeSetOf(grade, field.set);
  switch (field.value) {
    case 0: p->setFb(value); break;
    case 1: p->setFt(value); break;
    case 2: p->setFs(value); break;
    case 3: p->setFc(value); break;
    case 4: p->setFp(value); break;
    case 5: p->setFsj(value); break;
    default: p->setFtp(value); break;
  }
}

QString VeskTimberGradeRules::RefusalOf(const VeskGradeField& field) {
  QString set, symbol;
  if (field.set < 0) {
    set = QStringLiteral("working stress");
    symbol = QString::fromLatin1(kGradeCommonSymbols[field.value]);
  } else {
    set = QString::fromLatin1(kGradeSetTexts[field.set]);
    // The working-stress tension perpendicular carries no prime.
    symbol = field.set == 0 && field.value == 6 ? QStringLiteral("Ftp") : QString::fromLatin1(kGradeSymbols[field.value]);
  }
  return QStringLiteral("The value for %1 %2 must be greater than 0.").arg(set, symbol);
}

QString VeskTimberGradeRules::NewGradeNameRefusal(const TimberMaterialClass& material, const QString& name) {
  if (name.isEmpty()) return QStringLiteral("No grade name has been entered");
  if (name.front() == u'F' || name.front() == u'f')
    return QStringLiteral("The first letter of an grade descriptor can not be F\nEnter a new descriptor");
  if (material.GradeNameAlreadyExists(name, true))
    return QStringLiteral("The grade descriptor '%1' already exists.").arg(name);
  return {};
}

QString VeskTimberGradeRules::CopiedMaterialNameRefusal(const VeskTimberMaterialCollectionClass& library,
                                                        const QString& name) {
  if (name.isEmpty()) return QStringLiteral("No material name has been entered");
  if (library.MaterialNameAlreadyExists(name, nullptr))
    return QStringLiteral("The material name '%1' already exists.").arg(name);
  return {};
}
