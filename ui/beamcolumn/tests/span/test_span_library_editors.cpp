// The span frame's concrete "Properties": the job's concrete library editor
// opened on the span's material and size, OK giving the span the size
// selected there and Cancel leaving it as it was.
#include "CompWindowTestSupport.h"
#include "VeskCompDialogLaunchers.h"
#include "ConcreteMaterial.h"
#include "ConcreteMaterialGrade.h"
#include "ConcreteMaterialSize.h"
#include "MemberSpanConcreteData.h"
#include "ModalCloser.h"
#include "VeskCompMaterialData.h"
#include "VeskCompSpanLibraryEditors.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskConcreteMaterialEditor.h"
#include "VeskConcreteSizeEditing.h"
#include "VeskSavingInProgress.h"
#include "VeskMaterialCollection.h"
#include "VeskMessages.h"

using namespace comp_window_test;

namespace {

class SpanLibraryEditorsTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    // OK writes the concrete library: counted here, written nowhere.
    RegisterVeskSaveHandler(svk_Concrete, {[](VeskObjectClass* o) { return o && o->modified(); },
                                           [this](VeskObjectClass*, VeskSystemDataClass*, VeskProgressClass*) { ++saves; }});
    mark = Add(QStringLiteral("B1"));
    dialogs.editor = &Editor();
    dialogs.jobModel = road->model();
    dialogs.settings = Settings();
    auto* job = dynamic_cast<VeskModelClass*>(road->model());
    ASSERT_TRUE(job && job->materialLibraries());
    VeskConcreteMaterialCollectionClass* library = job->materialLibraries()->concreteCollection();
    precast = library->CreateAndAddMaterial();
    precast->setName(QStringLiteral("Precast"));
    precast->setTypeOfConcrete(ct_MSF);
    small = Rectangle(QStringLiteral("400x200"), 400, 200);
    large = Rectangle(QStringLiteral("600x300"), 600, 300);
    VeskCompMaterialDataClass* d = dialogs.currentMaterialData();
    d->setSpanMaterialType(smt_Concrete);
    d->concreteData()->setMaterial(precast);
    d->concreteData()->setMaterialSize(small);
  }
  // A calculated rectangle of density 2400 with one grade N40.
  ConcreteMaterialSizeClass* Rectangle(const QString& name, double depth, double width) {
    ConcreteMaterialSizeClass* s = precast->CreateAndAddSize();
    s->setName(name);
    s->setDepth(depth);
    s->setWidth(width);
    s->setDensity(2400);
    ConcreteMaterialGradeClass* g = s->CreateAndAddGrade();
    g->setName(QStringLiteral("N40"));
    g->setStrength(40);
    EXPECT_TRUE(VeskConcreteSizeEditing::Calculate(*s).isEmpty());
    return s;
  }
  // By name: Cancel puts the library back as new objects.
  QString spanSize() {
    const ConcreteMaterialSizeClass* s = dialogs.currentMaterialData()->concreteData()->materialSize();
    return s ? s->name() : QString();
  }
  void TearDown() override {
    RegisterVeskSaveHandler(svk_Concrete, {});
    CompWindowFixture::TearDown();
  }
  int saves = 0;
  VeskCompMemberClass* mark = nullptr;
  VeskCompSpanSectionDialogs dialogs;
  ConcreteMaterialClass* precast = nullptr;
  ConcreteMaterialSizeClass *small = nullptr, *large = nullptr;
};

TEST_F(SpanLibraryEditorsTest, ConcretePropertiesOpensOnTheSpansSizeAndOkGivesTheSpanTheSizeChosen) {
  // The rows as the window registers them, for this test only.
  VeskCompDialogRegistration rows[] = {{VeskCompDialogSet::TimberMaterialEditor, {}},
                                       {VeskCompDialogSet::SteelMaterialEditor, {}},
                                       {VeskCompDialogSet::ConcreteMaterialEditor, {}}};
  RegisterCompSpanLibraryEditors();
  ASSERT_TRUE(HasCompDialog(VeskCompDialogSet::ConcreteMaterialEditor));
  ASSERT_TRUE(HasCompDialog(VeskCompDialogSet::SteelMaterialEditor));
  ASSERT_TRUE(HasCompDialog(VeskCompDialogSet::TimberMaterialEditor));
  bool opened = false;
  WhenDialogAppears<TFormVeskConcreteMaterialEditor>([&](TFormVeskConcreteMaterialEditor* d) {
    opened = true;
    EXPECT_EQ(d->material, precast);
    EXPECT_EQ(d->materialSize, small);
    d->SelectSize(large);
    d->btnOK->click();
    // A refused OK would keep it open: leave rather than hang.
    if (d->isVisible()) {
      ADD_FAILURE() << VeskHeadlessMessages().dialogs().join('|').toStdString();
      d->btnCancel->click();
    }
  });
  EXPECT_TRUE(dialogs.Run(CompSectionButton::ConcreteProperties));
  EXPECT_TRUE(opened);
  EXPECT_EQ(spanSize(), QStringLiteral("600x300"));
  EXPECT_EQ(saves, 1);

  // Cancel: the span keeps its size whatever was chosen.
  WhenDialogAppears<TFormVeskConcreteMaterialEditor>([&](TFormVeskConcreteMaterialEditor* d) {
    ASSERT_TRUE(d->materialSize);
    EXPECT_EQ(d->materialSize->name(), QStringLiteral("600x300"));
    d->SelectSize(d->material->GetSize(1));
    d->btnCancel->click();
  });
  EXPECT_FALSE(dialogs.Run(CompSectionButton::ConcreteProperties));
  EXPECT_EQ(spanSize(), QStringLiteral("600x300"));
  EXPECT_EQ(dialogs.currentMaterialData()->concreteData()->material()->name(), QStringLiteral("Precast"));
  EXPECT_EQ(saves, 1);
}

}  // namespace
