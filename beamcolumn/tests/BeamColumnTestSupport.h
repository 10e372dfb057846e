#pragma once
// What the beam/column tests share: the classes registered, a job model
// stand-in that owns small timber and steel libraries, XML written and read
// back, and the messages the headless service recorded.
#include <gtest/gtest.h>

#include <QHash>
#include <memory>
#include <ostream>

#include "ConcreteMaterial.h"
#include "ManufacturedCode.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "SteelSupportGrade.h"
#include "TimberMaterial.h"
#include "TimberWebbedBeamCode.h"
#include "VeskBaseModel.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskJobModelServices.h"
#include "VeskMaterialLibraries.h"
#include "VeskReadObject.h"
#include "VeskStream.h"
#include "VeskTimberLamination.h"
#include "VeskXMLWriter.h"
#include "../../materials/tests/MaterialsTestSupport.h"

namespace beamcolumn_test {

// A job model with its material collection: the holders under it find
// their libraries as they do under the real job model.
class TestCompJobClass : public VeskBaseModelClass, public IVeskJobModelServices, public IVeskMaterialLibraries {
 public:
  TestCompJobClass() : VeskBaseModelClass(nullptr) {}

  VeskRevisionClass* GetRevisionByName(const QString&) const override { return nullptr; }
  QString currentUserName() const override { return QString(); }
  MaterialCodeTypeSet materialCodeType() const override { return MaterialCodeTypeSet{}; }
  double allowableStress() const override { return 0; }
  VeskObjectClass* materialCollection() const override { return const_cast<TestCompJobClass*>(this); }
  VeskObjectClass* boltCollection() const override { return nullptr; }

  IVeskTreatmentLibrary* GetTreatmentLibrary(SpanMaterialTypeSet) const override { return nullptr; }
  IVeskTimberMaterialLibrary* GetTimberMaterialLibrary() const override { return &p_TimberLibrary; }
  IVeskSteelMaterialLibrary* GetSteelMaterialLibrary() const override { return &p_SteelLibrary; }

  // A timber material with the ten F-grades F4 .. F34, depth 90 and width 45.
  TimberMaterialClass* AddTimber(const QString& name, TimberType type) {
    auto* m = timber.Add(TimberMaterialClass::CreateMaterial(this));
    m->setName(name);
    m->setTypeOfTimber(type);
    if (VeskDimensionsCollectionClass* sizes = m->dimensionsCollection(); sizes && sizes->numberOfDepths() == 0) {
      sizes->CreateAndAddDepth()->setSize(90);
      sizes->CreateAndAddWidth()->setSize(45);
    }
    return m;
  }
  // A steel material with one size whose first grade slot is named.
  SteelMaterialClass* AddSteel(const QString& name, SteelType type, const QString& size, const QString& grade) {
    auto* m = steel.Add(std::make_unique<SteelMaterialClass>(this));
    m->setName(name);
    m->setTypeOfSteel(type);
    SteelMaterialSizeClass* s = m->CreateAndAddSize();
    s->setName(size);
    s->GetGrade(1)->setName(grade);
    return m;
  }

  // A concrete material with one size of the given depth and width and one
  // grade of the given strength.
  ConcreteMaterialClass* AddConcrete(const QString& name, ConcreteType type, const QString& size, double depth,
                                     double width, const QString& grade, double strength) {
    auto* m = concrete.Add(ConcreteMaterialClass::CreateMaterial(this));
    m->setName(name);
    m->setTypeOfConcrete(type);
    ConcreteMaterialSizeClass* s = m->CreateAndAddSize();
    s->setName(size);
    s->setDepth(depth);
    s->setWidth(width);
    ConcreteMaterialGradeClass* g = s->CreateAndAddGrade();
    g->setName(grade);
    g->setStrength(strength);
    return m;
  }
  IVeskConcreteMaterialLibrary* GetConcreteMaterialLibrary() const override { return &p_ConcreteLibrary; }

  // A lamination of the timber library: how members side by side are joined.
  VeskTimberLaminationClass* AddLamination(LaminationTypeSet type, double factor) {
    auto* l = laminations.Add(std::make_unique<VeskTimberLaminationClass>(this));
    l->setLaminationType(type);
    l->setLaminationFactor(factor);
    return l;
  }

  VeskOwningList<TimberMaterialClass> timber;
  VeskOwningList<VeskTimberLaminationClass> laminations;
  VeskOwningList<SteelMaterialClass> steel;
  VeskOwningList<ConcreteMaterialClass> concrete;
  // The grades supports bear on, of the steel and the concrete library.
  VeskOwningList<SteelSupportGradeClass> steelSupportGrades;
  VeskOwningList<ConcreteMaterialGradeClass> concreteSupportGrades;
  SteelSupportGradeClass* AddSteelSupportGrade(const QString& name) {
    auto* g = steelSupportGrades.Add(std::make_unique<SteelSupportGradeClass>(this));
    g->setName(name);
    return g;
  }
  ConcreteMaterialGradeClass* AddConcreteSupportGrade(const QString& name, double strength) {
    auto* g = concreteSupportGrades.Add(std::make_unique<ConcreteMaterialGradeClass>(this));
    g->setName(name);
    g->setStrength(strength);
    return g;
  }

 private:
  struct TimberLibrary : IVeskTimberMaterialLibrary {
    explicit TimberLibrary(const TestCompJobClass& job) : job(job) {}
    int numberOfMaterials() const override { return job.timber.count(); }
    TimberMaterialClass* GetMaterial(int i) const override { return job.timber.GetItem(i); }
    VeskTimberLaminationClass* GetLaminationByType(LaminationTypeSet type) const override {
      for (const auto& l : job.laminations)
        if (l->laminationType() == type) return l.get();
      return nullptr;
    }
    const TestCompJobClass& job;
  };
  struct SteelLibrary : IVeskSteelMaterialLibrary {
    explicit SteelLibrary(const TestCompJobClass& job) : job(job) {}
    int numberOfMaterials() const override { return job.steel.count(); }
    SteelMaterialClass* GetMaterial(int i) const override { return job.steel.GetItem(i); }
    int numberOfSupportGrades() const override { return job.steelSupportGrades.count(); }
    SteelSupportGradeClass* GetSupportGrade(int i) const override { return job.steelSupportGrades.GetItem(i); }
    const TestCompJobClass& job;
  };
  mutable TimberLibrary p_TimberLibrary{*this};
  mutable SteelLibrary p_SteelLibrary{*this};
  struct ConcreteLibrary : IVeskConcreteMaterialLibrary {
    explicit ConcreteLibrary(const TestCompJobClass& job) : job(job) {}
    int numberOfMaterials() const override { return job.concrete.count(); }
    ConcreteMaterialClass* GetMaterial(int i) const override { return job.concrete.GetItem(i); }
    int numberOfSupportGrades() const override { return job.concreteSupportGrades.count(); }
    ConcreteMaterialGradeClass* GetSupportGrade(int i) const override { return job.concreteSupportGrades.GetItem(i); }
    const TestCompJobClass& job;
  };
  mutable ConcreteLibrary p_ConcreteLibrary{*this};
};

inline void RegisterAll() { RegisterBeamColumnClasses(); }

// A webbed beam 300 deep on a base length of 6,000, flanges 45 x 90 and
// blocking 45 x 35 of the job's "Flange LVL" F17; the web is the caller's,
// who fixes the code up.
inline TimberWebbedBeamCodeClass* AddWebbedBeam300(TimberMaterialClass& material, const QString& name,
                                                   WebbedBeamWebTypeSet type) {
  TimberWebbedBeamCodeClass* code = material.CreateAndAddWebbedBeamCode();
  code->setName(name);
  code->setDepth(300);
  code->setBaseLength(6000);
  code->setWebType(type);
  const auto part = [](VeskCommonTimberDataClass* p, const char* width) {
    p->timberData.MaterialName.Assign(QStringLiteral("Flange LVL"));
    p->timberData.GradeName.Assign(QStringLiteral("F17"));
    p->timberData.DepthName.Assign(QStringLiteral("45"));
    p->timberData.WidthName.Assign(QString::fromLatin1(width));
  };
  part(code->topFlange(), "90");
  part(code->bottomFlange(), "90");
  part(code->blocking(), "35");
  return code;
}

// Stiffnesses and capacities of 1: enough for a manufactured code to be a
// valid choice that draws; tests of its numbers set their own.
inline void GiveUnitProperties(CommonManufacturedCodeClass& code) {
  code.setEI(1);
  code.setGJ(1);
  code.setGAW(1);
  ManufacturedPropertiesRecord r;
  r.MomentMax = r.ShearMax = r.EndReactMax = r.InterReactMaxNoStiff = r.InterReactMaxStiff = r.F_B = 1;
  code.setWorkingStressData(r);
  code.setLimitStateData(r);
}

// XML written and read back as the materials tests do it.
using materials_test::Attributes;
inline QString ToXML(VeskObjectClass& object) { return materials_test::XMLText(object); }
// The object read back from XML, without FixUp.
template <class T>
std::unique_ptr<T> FromXML(const QString& document) {
  return materials_test::ReadXML<T>(document);
}

template <class T>
std::unique_ptr<T> ReadBack(VeskObjectClass& object) {
  return FromXML<T>(ToXML(object));
}

// The object's snapshot bytes.
inline QByteArray SnapshotBytes(VeskObjectClass& object) {
  VeskMemoryStream stream;
  object.SaveIt(stream);
  return stream.data();
}

// A copy through a binary snapshot.
template <class T>
std::unique_ptr<T> SnapshotCopy(VeskObjectClass& object, VeskObjectClass* parent) {
  std::unique_ptr<VeskObjectClass> copy = object.Duplicate(parent);
  EXPECT_TRUE(copy && copy->IsA(T::StaticClassInfo()));
  return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

}  // namespace beamcolumn_test
