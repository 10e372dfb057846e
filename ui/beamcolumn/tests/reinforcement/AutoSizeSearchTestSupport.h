#pragma once
// A job whose timber library holds a hand-made MGP10 (depths 70 to 290,
// widths 35 and 45), the module's common library with its default search
// setups, and a two-span mark of 290 x 45 MGP10 on it. The window fixture's
// engine stand-in calculates; a test gives it its own pass rule and reads
// the combinations it was asked to calculate.
#include <QStringList>

#include "CompWindowTestSupport.h"
#include "Dimension.h"
#include "MemberSpanTimberData.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskCompAutoSelect.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskDimensionsCollection.h"
#include "VeskMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"

namespace auto_size_test {

// d x b of a timber choice, "190x45".
inline QString SizeOf(const VeskCompMemberClass& m) {
  const MemberSpanTimberDataClass* t = m.materialData()->timberData();
  QString text = QString::number(t->currentDepth()) + QLatin1Char('x') + QString::number(t->currentWidth());
  if (t->numberOf() > 1) text += QLatin1Char('/') + QString::number(t->numberOf());
  return text;
}

inline QByteArray Bytes(VeskObjectClass* object) {
  VeskMemoryStream stream;
  object->SaveIt(stream);
  return stream.data();
}

class AutoSizeFixture : public comp_window_test::CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    auto library = std::make_unique<VeskCompCommonDataCollectionClass>(model);
    library->SetDefaults();
    compLibrary = library.get();
    model->setCommonDataCollection(std::move(library));
    mgp10 = AddTimber(QStringLiteral("MGP10 pine"), {70, 90, 120, 140, 190, 240, 290}, {35, 45});
    b1 = Add(QStringLiteral("B1"));
    b1->compData.BM_lengthXAxis = QStringLiteral("3000 3000");
    b1->RecalculateSpans(lat_XAxis);
    Choose(*b1, mgp10, 290, 45);
    engine.onCalculate = [this](VeskCompMemberClass& m) {
      tried << SizeOf(m);
      if (passes && !passes(m)) m.setCalculationStatus(cst_CalculationFailed);
    };
  }
  // A sawn material of the sizes and one grade "MGP10" of the material's
  // in-grade kind.
  TimberMaterialClass* AddTimber(const QString& name, std::initializer_list<double> depths,
                                 std::initializer_list<double> widths) {
    auto* libraries = dynamic_cast<VeskMaterialCollectionClass*>(road->model()->materialCollection());
    TimberMaterialClass* m = libraries->timberCollection()->CreateAndAddMaterial();
    m->setName(name);
    m->setTypeOfTimber(SST);
    for (double d : depths) m->dimensionsCollection()->CreateAndAddDepth()->setSize(d);
    for (double w : widths) m->dimensionsCollection()->CreateAndAddWidth()->setSize(w);
    TimberGradeClass* g = m->CreateAndAddGrade();
    g->setName(QStringLiteral("MGP10"));
    g->setUseInGrade(m->useInGrade());
    // MGP10: E = 10,000 MPa (AS 1720.1 Table H3.1), G = E / 15; the fake
    // engine reads no strength, the grade's own check wants them above 0.
    g->setE(10000);
    g->setG(667);
    g->setGr(67);
    return m;
  }
  // The mark's one material on all its spans: d x b of the material.
  static void Choose(VeskCompMemberClass& m, TimberMaterialClass* material, double depth, double width) {
    VeskCompMaterialDataClass* d = m.materialData();
    m.compData.ApplyMaterialToAllSpans = true;
    d->setSpanMaterialType(smt_Timber);
    MemberSpanTimberDataClass* t = d->timberData();
    t->timberData.TimberMaterialName.Assign(material->name());
    t->timberData.TimberGradeName.Assign(QStringLiteral("MGP10"));
    t->timberData.DepthDimensionName.Assign(QString::number(depth));
    t->timberData.WidthDimensionName.Assign(QString::number(width));
    t->FixUp();
  }
  // Only the named steps take part, in this order at the top of the list.
  VeskCompAutoSelectClass* Apply(AutoSelectTypeSet kind, std::initializer_list<AutoSelectItemTypeSet> steps) {
    VeskCompAutoSelectClass* setup = compLibrary->GetAutoSelectByType(kind);
    int place = 1;
    for (AutoSelectItemTypeSet step : steps)
      for (int i = place; i <= setup->numberOfAutoSelectItems(); ++i)
        if (setup->GetAutoSelectItem(i)->selectType() == step) {
          if (i != place) setup->SwapItems(i, place);
          ++place;
          break;
        }
    for (int i = 1; i <= setup->numberOfAutoSelectItems(); ++i) setup->GetAutoSelectItem(i)->setApply(i < place);
    return setup;
  }

  // Three depths (limits 70 to 120), three widths, one to three pieces:
  // 3 x 3 x 3 = 27 combinations, the mark on 140 x 70 of its own material.
  VeskCompAutoSelectClass* ThreeStepsOfThree() {
    TimberMaterialClass* sawn = AddTimber(QStringLiteral("Sawn three"), {70, 90, 120, 140}, {35, 45, 70});
    Choose(*b1, sawn, 140, 70);
    VeskCompAutoSelectClass* setup = Apply(ast_Timber, {asit_TimberDepth, asit_TimberWidth, asit_TimberNumberOf});
    setup->setAllDepth(false);
    setup->setMinDepth(70);
    setup->setMaxDepth(120);
    setup->setAllNumberOf(false);
    setup->setMinNumberOf(1);
    setup->setMaxNumberOf(3);
    return setup;
  }
  // The mark's bytes as a snapshot stores them: the model's own order and
  // numbering first.
  QByteArray MarkBytes() {
    model->DoBeforeUndoRedo();
    return Bytes(Mark(QStringLiteral("B1")));
  }

  VeskCompCommonDataCollectionClass* compLibrary = nullptr;
  TimberMaterialClass* mgp10 = nullptr;
  VeskCompMemberClass* b1 = nullptr;
  QStringList tried;
  std::function<bool(const VeskCompMemberClass&)> passes;
};

// Zxx = b d² / 6 (mm³) of the mark's timber.
inline double Zxx(const VeskCompMemberClass& m) {
  const MemberSpanTimberDataClass* t = m.materialData()->timberData();
  return t->currentWidth() * t->currentDepth() * t->currentDepth() / 6;
}

}  // namespace auto_size_test
