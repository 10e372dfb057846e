#pragma once
// A job with a steel library of the tests' own besides the default bolt and
// weld libraries.
#include "JointPartsTestSupport.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskMaterialLibraries.h"

namespace connection_test {

// A steel library of the tests' own: equal angles, flats and a column.
class TestSteelJobClass : public TestConnectionJobClass, public IVeskSteelMaterialLibrary {
 public:
  TestSteelJobClass() {
    Add(EA, "Equal Angles", "90x90x8EA", 90, 90, 8);
    Add(MSF, "Flats", "150x10FL", 150, 10, 10);
    Add(UC, "Universal Columns", "310UC118", 315, 307, 18.7);
  }
  int numberOfMaterials() const override { return int(materials.size()); }
  SteelMaterialClass* GetMaterial(int i) const override {
    return i >= 1 && i <= int(materials.size()) ? materials[size_t(i - 1)].get() : nullptr;
  }
  void Add(SteelType kind, const char* name, const char* size, double d, double b, double t) {
    auto m = SteelMaterialClass::CreateMaterial(nullptr);
    m->setName(QLatin1String(name));
    m->setTypeOfSteel(kind);
    SteelMaterialSizeClass* s = m->CreateAndAddSize();
    s->setName(QLatin1String(size));
    s->setDepth(d);
    s->setWidth(b);
    s->setFlange_thk(t);
    s->setWeb_thk(t);
    Placeholders(*s);
    SteelMaterialGradeClass* g = s->CreateAndAddGrade();
    g->setName(QStringLiteral("300"));
    g->setGradeValues(300);
    g->setGradeValuesWeb(300);
    g->setKf(1);
    g->setZex(1);
    g->setZey(1);
    materials.push_back(std::move(m));
  }
  // Placeholder properties: only the library's own checks read them here.
  static void Placeholders(SteelMaterialSizeClass& s) {
    auto& p = s.sizeData;
    p.Density = 7850;
    p.Mass = 10;
    p.ymod = 200000;
    for (double* v : {&p.Jxy, &p.Iw, &p.csa, &p.Ixx, &p.Zxx, &p.Sxx, &p.Rxx, &p.Iyy, &p.Zyy, &p.Syy, &p.Ryy, &p.Inn, &p.Znn, &p.Snn,
                      &p.Rnn})
      *v = 1;
  }
  std::vector<std::unique_ptr<SteelMaterialClass>> materials;
};

}  // namespace connection_test
