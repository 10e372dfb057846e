#pragma once
// What the steel capacity tests share: the 310UB40.4 span record of the
// worked example and span records of the default library's sections.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "DefaultMaterialData.h"
#include "SpanMaterialData.h"
#include "SteelData.h"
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
  r->spanData.TypeOfSteel = UB;
  r->spanData.ResidualStressType = rst_HR;
  r->basicData.Depth = 304;
  r->basicData.Width = 165;
  r->setFlange_thk(10.2);
  r->setWeb_thk(6.1);
  r->spanData.d = 304 - 2 * 10.2;
  r->spanData.fyld = r->spanData.fyldweb = r->spanData.GradeValues = 320;
  r->basicData.YMod = 200000;
  r->spanData.CSA = r->basicData.CSA = 5210;
  r->spanData.mass = 40.4;
  r->spanData.Iyy = 7.65e6;
  r->spanData.Jxy = 157e3;
  r->spanData.Iw = 165e9;
  r->basicData.Zxx = 568e3;
  r->spanData.Sxx = 633e3;
  r->spanData.Zyy = 92.7e3;
  r->spanData.Syy = 142e3;
  r->spanData.ryy = 38.3;
  r->spanData.Rxx = 129;
  r->setIxx(86.4e6);
  r->spanData.kf = 1;
  r->spanData.cy = 152;
  r->spanData.PhiMoment = r->spanData.PhiShear = r->spanData.Phicomp = r->spanData.PhiTens = 0.9;
  return r;
}

// The 310UB40.4 record turned into a cold-formed kind of yield fy (flanges,
// web and grade), with A 500 mm^2 of which Ae 400 mm^2 is effective.
inline std::unique_ptr<SpanMaterialDataClass> ColdFormedRecord(SteelType kind, double fy) {
  auto r = Ub310Record();
  r->spanData.TypeOfSteel = kind;
  r->spanData.ResidualStressType = rst_CF;
  r->spanData.fyld = r->spanData.fyldweb = r->spanData.GradeValues = fy;
  r->spanData.CSA = r->basicData.CSA = 500;
  r->spanData.Ae = 400;
  return r;
}

// The record made a channel (CPR) of 152 x 64 x 2.4, fy 450, the flat of
// its web between the corners d1 = 152 - 2 (2.4 + 2.4).
inline void MakeChannel152(SpanMaterialDataClass& r) {
  r.spanData.TypeOfSteel = CPR;
  r.basicData.Depth = 152;
  r.basicData.Width = 64;
  r.setFlange_thk(2.4);
  r.setWeb_thk(2.4);
  r.spanData.fyld = r.spanData.fyldweb = 450;
  r.spanData.d1 = 152 - 2 * (2.4 + 2.4);
}

// A lipped channel (CPR) or Z (ZPR) of 150 x 64 x 15 x 2.4 G450 as the
// library hands a size over, its gross properties those of the centre line
// with square bends (A 716.16, Ix 2.5510e6, J 1375.0; the channel's Iy
// 0.38251e6 and Iw 1.6702e9, the Z's 0.62534e6 and 2.2776e9).
inline std::unique_ptr<SpanMaterialDataClass> Lipped(SteelType kind) {
  auto r = std::make_unique<SpanMaterialDataClass>(nullptr);
  r->spanData.TypeOfSteel = kind;
  r->spanData.ResidualStressType = rst_CF;
  r->basicData.Depth = 150;
  r->basicData.Width = 64;
  r->setFlange_thk(2.4);
  r->setWeb_thk(2.4);
  r->spanData.ColdFormedD = 15;
  r->spanData.fyld = r->spanData.fyldweb = r->spanData.GradeValues = 450;
  r->basicData.YMod = 200000;
  r->spanData.CSA = r->basicData.CSA = 716.16;
  r->setIxx(2.551035e6);
  r->spanData.Rxx = std::sqrt(2.551035e6 / 716.16);
  r->spanData.Jxy = 1375.03;
  const bool zed = kind == ZPR;
  r->spanData.Iyy = zed ? 625343.5 : 382512.8;
  r->spanData.ryy = std::sqrt(r->spanData.Iyy / 716.16);
  r->spanData.Iw = zed ? 2.277647e9 : 1.670204e9;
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
  r->spanData.TypeOfSteel = m->typeOfSteel();
  r->spanData.ResidualStressType = m->residualStressType();
  r->basicData.Depth = s->depth();
  r->basicData.Width = s->width();
  r->setFlange_thk(s->flange_thk());
  r->setWeb_thk(s->web_thk());
  r->spanData.d = s->d_u();
  r->spanData.CSA = r->basicData.CSA = s->csa();
  r->spanData.mass = s->Mass_u();
  r->basicData.YMod = s->ymod();
  r->basicData.Zxx = axis == lat_XAxis ? s->Zxx_u() : s->Zyy_u();
  r->setIxx(axis == lat_XAxis ? s->Ixx_u() : s->Iyy_u());
  r->spanData.Iyy = s->Iyy_u();
  r->spanData.Zyy = s->Zyy_u();
  r->spanData.Sxx = s->Sxx_u();
  r->spanData.Syy = s->Syy_u();
  r->spanData.ryy = s->Ryy();
  r->spanData.Rxx = s->Rxx();
  r->spanData.Jxy = s->Jxy_u();
  r->spanData.Iw = s->Iw_u();
  r->spanData.fyld = r->spanData.GradeValues = g->gradeValues();
  r->spanData.fyldweb = g->gradeValuesWeb();
  r->spanData.kf = g->Kf();
  r->spanData.PhiMoment = r->spanData.PhiShear = r->spanData.Phicomp = r->spanData.PhiTens = 0.9;
  return r;
}

}  // namespace steel_engine_test
