/*
 * Builds a job in memory, fills its three material libraries and gives tests the means to add
 * members and run the repair presenter on them. SetUp must run first, since the helpers work on
 * the job and model it creates. From there a member is added, a Name helper writes library names
 * into its record and links them with FixUp, and names the library does not hold are left for the
 * presenter to offer replacements. Presenter and Choose then stand in for the repair frame and its
 * lists.
 */
#pragma once
// A small hand-made library and job for the repair frames' tests: timber,
// steel and concrete materials, and members whose names the library lacks.
#include <gtest/gtest.h>

#include <memory>

#include "ConcreteMaterial.h"
#include "ConcreteMaterialGrade.h"
#include "ConcreteMaterialSize.h"
#include "Dimension.h"
#include "ManufacturedCode.h"
#include "MatchMissingTimberMaterial.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskCompUpdateMaterialDataPresenter.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskDimensionsCollection.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"

namespace update_material_test {

using P = VeskCompUpdateMaterialDataPresenter;

// Other fixtures build on this one, so members and helpers are protected and SetUp can be extended
// by calling it first.
class UpdateMaterialDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registration comes before any model or member is created, and the libraries are loaded
    // before BuildLibraries, which adds to them through libs().
    RegisterBeamColumnClasses();
    job = std::make_unique<VeskModelClass>(nullptr);
    job->LoadJobLibraries(QString(), false, &settings, nullptr);  // three empty libraries
    auto c = std::make_unique<VeskCompModelClass>(job.get());
    // Taken before the move below, which leaves c empty. The job owns the model from then on, and
    // comp only points to it.
    comp = c.get();
    job->setModuleModel(jm_Comp, std::move(c));
    BuildLibraries();
  }

  // Timber: "Seasoned Softwood" (SST, F-grades) and "MGP Pine" (SST,
  // MGP10/MGP12, 90/140 x 35/45), a round "Poles" (RT) and a manufactured
  // "I-Joists" (MIB); steel "Universal Beams" (UB) in library order
  // 310UB32.0, 310UB46.2, 250UB31.4, each of grade 300; concrete "Precast"
  // 600x300 with N32 and N40.
  void BuildLibraries() {
    VeskTimberMaterialCollectionClass* t = libs()->timberCollection();
    // Returns the new material so that a caller can add what the lists do not cover, as is done
    // for the I-Joists codes.
    auto timber = [&](const char* name, TimberType type, std::initializer_list<const char*> grades,
                      std::initializer_list<double> depths, std::initializer_list<double> widths) {
      TimberMaterialClass* m = t->CreateAndAddMaterial();
      m->setName(QString::fromLatin1(name));
      m->setTypeOfTimber(type);
      for (const char* g : grades) {
        TimberGradeClass* grade = m->CreateAndAddGrade();
        grade->setName(QString::fromLatin1(g));
        // Copies the material's own setting to each grade, so that the two agree.
        grade->setUseInGrade(m->useInGrade());
      }
      for (double d : depths) m->dimensionsCollection()->CreateAndAddDepth()->setSize(d);
      for (double w : widths) m->dimensionsCollection()->CreateAndAddWidth()->setSize(w);
      return m;
    };
    timber("Seasoned Softwood", SST, {"F17", "F27"}, {190, 290}, {45});
    timber("MGP Pine", SST, {"MGP10", "MGP12"}, {90, 140}, {35, 45});
    timber("Poles", RT, {"S5"}, {150, 200}, {200, 250});
    // Has no grades, depths or widths: its choices are the named codes added next.
    TimberMaterialClass* ij = timber("I-Joists", MIB, {}, {}, {});
    ij->CreateAndAddIBeamCode()->setName(QStringLiteral("IJ240"));
    ij->CreateAndAddIBeamCode()->setName(QStringLiteral("IJ300"));
    SteelMaterialClass* ub = libs()->steelCollection()->CreateAndAddMaterial();
    ub->setName(QStringLiteral("Universal Beams"));
    ub->setTypeOfSteel(UB);
    for (const char* s : {"310UB32.0", "310UB46.2", "250UB31.4"}) {
      SteelMaterialSizeClass* size = ub->CreateAndAddSize();
      size->setName(QString::fromLatin1(s));
      // The same depth for all three sizes, whatever their names say, so only the name and the
      // place in the list tell them apart.
      size->setDepth(300);
      // A new steel size already has its first grade, which is only named and given its values
      // here. Concrete sizes have their grades added one by one below.
      size->GetGrade(1)->setName(QStringLiteral("300"));
      size->GetGrade(1)->setGradeValues(300);
    }
    ConcreteMaterialClass* precast = libs()->concreteCollection()->CreateAndAddMaterial();
    precast->setName(QStringLiteral("Precast"));
    precast->setTypeOfConcrete(ct_MSF);
    ConcreteMaterialSizeClass* size = precast->CreateAndAddSize();
    size->setName(QStringLiteral("600x300"));
    size->setDepth(600);
    size->setWidth(300);
    for (const char* g : {"N32", "N40"}) size->CreateAndAddGrade()->setName(QString::fromLatin1(g));
  }

  VeskMaterialCollectionClass* libs() const { return job->materialLibraries(); }

  // Lays the spans end to end along x, 3000 each: two spans run from 0 to 3000 and from 3000 to
  // 6000. With perSpan false one material serves the whole member; with true each span gets
  // material data of its own, which must exist before a Name helper is used on that span.
  VeskCompMemberClass* AddMember(const QString& mark, int spans, bool perSpan) {
    VeskCompMemberClass* m = comp->CreateAndAddCompMember(false);
    m->setMarkName(mark);
    for (int i = 0; i < spans; ++i)
      m->CreateAndAddMemberSpan(true, TPoint3D{float(3000 * i), 0, 0}, TPoint3D{float(3000 * (i + 1)), 0, 0});
    m->compData.ApplyMaterialToAllSpans = !perSpan;
    // Spans are numbered from 1 here, unlike the loop that creates them.
    if (perSpan)
      for (int i = 1; i <= m->numberOfMemberSpans(); ++i) m->GetMemberSpan(i)->CreateMaterialData();
    return m;
  }
  // Names a timber choice, as a job file would, and links it.
  static void NameTimber(VeskCompMaterialDataClass* d, const char* material, const char* grade, const char* depth,
                         const char* width) {
    // The kind is set before its data is fetched and filled. FixUp comes last because it looks up
    // the names as they stand in the record at that moment.
    d->setSpanMaterialType(smt_Timber);
    MemberSpanTimberDataClass* t = d->timberData();
    t->timberData.TimberMaterialName.Assign(QString::fromLatin1(material));
    t->timberData.TimberGradeName.Assign(QString::fromLatin1(grade));
    t->timberData.DepthDimensionName.Assign(QString::fromLatin1(depth));
    t->timberData.WidthDimensionName.Assign(QString::fromLatin1(width));
    t->FixUp();
  }
  static void NameSteel(VeskCompMaterialDataClass* d, const char* material, const char* size, const char* grade) {
    d->setSpanMaterialType(smt_Steel);
    // Steel takes its three names in one call, where timber and concrete assign them field by
    // field; the linking afterwards is the same.
    d->steelData()->SetNamesFromRecord(QString::fromLatin1(material), QString::fromLatin1(size),
                                       QString::fromLatin1(grade));
    d->steelData()->FixUp();
  }
  static void NameConcrete(VeskCompMaterialDataClass* d, const char* material, const char* size, const char* grade) {
    d->setSpanMaterialType(smt_Concrete);
    MemberSpanConcreteDataClass* c = d->concreteData();
    c->concreteData.ConcreteMaterialName.Assign(QString::fromLatin1(material));
    c->concreteData.ConcreteMaterialSizeName.Assign(QString::fromLatin1(size));
    c->concreteData.ConcreteMaterialGradeName.Assign(QString::fromLatin1(grade));
    c->FixUp();
  }

  std::unique_ptr<P> Presenter(const VeskCompUpdateMaterialDescriptor& d, bool replace) {
    auto p = std::make_unique<P>(d, replace);
    // The presenter needs its model and libraries before Refresh can fill the lists.
    p->SetModel(comp, libs());
    p->Refresh();
    return p;
  }
  static void Choose(P& p, P::Level level, const char* name) {
    const int i = p.list(level).names.indexOf(QString::fromLatin1(name));
    // indexOf gives -1 for a name that is not offered. The assertion then leaves this helper only,
    // so the calling test runs on with its choice unmade.
    ASSERT_GE(i, 0) << name;
    // The material level has a call of its own; the levels below it share one that takes the
    // level.
    if (level == P::lvMaterial)
      p.ChooseMaterial(i);
    else
      p.ChooseDetail(level, i);
  }
  int MatchEntries() const {
    // Summed over the three kinds, so a test sees that an entry was added or removed without
    // knowing in which library.
    return libs()->timberCollection()->numberOfMatchMissingMaterials() +
           libs()->steelCollection()->numberOfMatchMissingMaterials() +
           libs()->concreteCollection()->numberOfMatchMissingMaterials();
  }
  // Two members of two spans each: B1 spans and B2's first span name
  // Radiata Pine MGP10 90 x 45, which the library lacks.
  void TwoRadiataMembers() {
    for (const char* mark : {"B1", "B2"}) {
      // Per-span material is asked for so that span 1 has the data NameTimber writes to. MGP10, 90
      // and 45 do exist under MGP Pine; the material name is what the library cannot match.
      VeskCompMemberClass* m = AddMember(QString::fromLatin1(mark), 1, true);
      NameTimber(m->GetMemberSpan(1)->materialData(), "Radiata Pine", "MGP10", "90", "45");
    }
  }

  // Null when the member at that index is not a beam/column member.
  VeskCompMemberClass* Member(int i) const { return dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i)); }

  // Declared before the job, which is given its address: members are destroyed in reverse order,
  // so the settings outlive the job.
  VeskSystemDataClass settings{nullptr};
  std::unique_ptr<VeskModelClass> job;
  VeskCompModelClass* comp = nullptr;
};

}  // namespace update_material_test
