#pragma once
// What the steel capacity tests share: the 310UB40.4 span record of the
// worked example and span records of the default library's sections.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DefaultMaterialData.h"
#include "SpanMaterialData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskMaterialsRegistration.h"

namespace steel_engine_test {

// 310UB40.4 as the worked example gives it: d 304, bf 165, tf 10.2, tw 6.1,
// fy = fyw = 320, Iy 7.65e6, J 157e3, Iw 165e9, Z 568e3, S 633e3 (x axis),
// Zy 92.7e3, Sy 142e3, ry 38.3, A 5210, E 200 000.
inline std::unique_ptr<SpanMaterialDataClass> Ub310Record() {
  auto r = std::make_unique<SpanMaterialDataClass>(nullptr);
  r->TypeOfSteel = UB;
  r->ResidualStressType = rst_HR;
  r->Depth = 304;
  r->Width = 165;
  r->Flange_thk = 10.2;
  r->Web_thk = 6.1;
  r->d = 304 - 2 * 10.2;
  r->fyld = r->fyldweb = r->GradeValues = 320;
  r->YMod = 200000;
  r->CSA = 5210;
  r->mass = 40.4;
  r->Iyy = 7.65e6;
  r->Jxy = 157e3;
  r->Iw = 165e9;
  r->Zxx = 568e3;
  r->Sxx = 633e3;
  r->Zyy = 92.7e3;
  r->Syy = 142e3;
  r->ryy = 38.3;
  r->Rxx = 129;
  r->setIxx(86.4e6);
  r->kf = 1;
  r->cy = 152;
  r->PhiMoment = r->PhiShear = r->Phicomp = r->PhiTens = 0.9;
  return r;
}

// The default library's materials, built once for the test program.
inline const std::vector<std::unique_ptr<SteelMaterialClass>>& DefaultSteelLibrary() {
  static const auto library = [] {
    RegisterMaterialsClasses();
    return BuildDefaultSteelMaterials(nullptr);
  }();
  return library;
}

// A span record of a default library size in a grade about one axis, filled
// as the span's steel hands it over (the record's Zxx and Ixx are those of
// its own axis).
inline std::unique_ptr<SpanMaterialDataClass> DefaultSteelRecord(const char* material, const char* size,
                                                                 const char* grade, LoadAxisTypeSet axis = lat_XAxis) {
  SteelMaterialClass* m = nullptr;
  for (const auto& each : DefaultSteelLibrary())
    if (each->name() == QLatin1String(material)) m = each.get();
  if (!m) return nullptr;
  SteelMaterialSizeClass* s = m->GetSizeByName(QLatin1String(size));
  SteelMaterialGradeClass* g = s ? s->GetGradeByName(QLatin1String(grade)) : nullptr;
  if (!g) return nullptr;
  auto r = std::make_unique<SpanMaterialDataClass>(nullptr);
  r->TypeOfSteel = m->typeOfSteel();
  r->ResidualStressType = m->residualStressType();
  r->Depth = s->depth();
  r->Width = s->width();
  r->Flange_thk = s->flange_thk();
  r->Web_thk = s->web_thk();
  r->d = s->d_u();
  r->CSA = s->csa();
  r->mass = s->Mass_u();
  r->YMod = s->ymod();
  r->Zxx = axis == lat_XAxis ? s->Zxx_u() : s->Zyy_u();
  r->setIxx(axis == lat_XAxis ? s->Ixx_u() : s->Iyy_u());
  r->Iyy = s->Iyy_u();
  r->Zyy = s->Zyy_u();
  r->Sxx = s->Sxx_u();
  r->Syy = s->Syy_u();
  r->ryy = s->Ryy();
  r->Rxx = s->Rxx();
  r->Jxy = s->Jxy_u();
  r->Iw = s->Iw_u();
  r->fyld = r->GradeValues = g->gradeValues();
  r->fyldweb = g->gradeValuesWeb();
  r->kf = g->Kf();
  r->PhiMoment = r->PhiShear = r->Phicomp = r->PhiTens = 0.9;
  return r;
}

}  // namespace steel_engine_test
