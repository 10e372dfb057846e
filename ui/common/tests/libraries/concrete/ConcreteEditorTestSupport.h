#pragma once
// The concrete material editor over a fresh database folder (its concrete
// library holds no material), driven through its dialogs as a user does:
// materials, sizes and grades added, cancelled at any step, and sections
// given their sides or outline.
#include "ConcreteMaterial.h"
#include "ConcreteMaterialSize.h"
#include "ConcreteMaterialUserDefinedOutlineSize.h"
#include "LibraryDialogTestSupport.h"
#include "ModalCloser.h"
#include "VeskConcreteGradeEditor.h"
#include "VeskConcreteMaterialEditor.h"
#include "VeskCreateNewConcreteMaterialSize.h"
#include "VeskCreateNewMaterial.h"
#include "VeskInputCheck.h"
#include "VeskRename.h"

// A 300 x 600 outline with a 100 x 100 hole in its middle.
inline void HollowOutline(MaterialOutlineClass& o) {
  o.setOutlineType(olt_Rectangle);
  o.setWidth(300);
  o.setDepth(600);
  o.setOutlineType(olt_User);
  MaterialHoleOutlineClass* hole = o.CreateAndAddHole();
  hole->setName(QStringLiteral("Hole 1"));
  hole->setOutlineType(olt_Rectangle);
  hole->setWidth(100);
  hole->setDepth(100);
  hole->setOutlineType(olt_User);
  hole->setOriginPointX(100);  // spans 100..200 across, 250..350 up: centred
  hole->setOriginPointY(250);
}


// Where a step of Add is cancelled.
enum class CancelAt { Nothing, Size, GradePrompt, GradeEditor };

class ConcreteMaterialEditorTest : public LibraryDialogTest {
 protected:
  // Code 28 left by another test would open the dynamic factors at once.
  void SetUp() override {
    LibraryDialogTest::SetUp();
    InputValidationCodes.Exclude(icc_ConcreteDynamicFactors);
  }
  QString ConcreteFile() const { return folder + VeskConcreteMaterialCollectionClass::FileNameOf(mct_Australia); }
  std::unique_ptr<TFormVeskConcreteMaterialEditor> Open(VeskMaterialCollectionClass* holder, bool withModel) {
    auto d = std::make_unique<TFormVeskConcreteMaterialEditor>();
    d->materialCollection = holder;
    d->InitialiseData(nullptr, withModel ? &model : nullptr, &settings);
    return d;
  }
  static void Type(TFormVeskConcreteMaterialEditor& d, VeskConcreteField f, const QString& text) {
    d.field(f)->setText(text);
    d.field(f)->setModified(true);
    d.LeaveField(f);
  }
  // The grade name prompt and the grade editor of a new grade.
  static void AnswerGrade(const QString& grade, double strength, CancelAt at = CancelAt::Nothing) {
    WhenDialogAppears<TFormVeskRename>([=](TFormVeskRename* r) {
      if (at == CancelAt::GradePrompt) {
        r->btnCancel->click();
        return;
      }
      r->ebName->setText(grade);
      WhenDialogAppears<TFormVeskConcreteGradeEditor>([=](TFormVeskConcreteGradeEditor* g) {
        if (at == CancelAt::GradeEditor) {
          g->btnCancel->click();
          return;
        }
        g->ebStrength->setText(QString::number(strength));
        g->ebStrength->setModified(true);
        g->btnOK->click();
      });
      r->btnOK->click();
    });
  }
  static void AnswerSize(const QString& size, const QString& grade, double strength, CancelAt at) {
    WhenDialogAppears<TFormVeskCreateNewConcreteMaterialSize>([=](TFormVeskCreateNewConcreteMaterialSize* s) {
      if (at == CancelAt::Size) {
        s->btnCancel->click();
        return;
      }
      s->ebNewName->setText(size);
      AnswerGrade(grade, strength, at);
      s->btnOK->click();
    });
  }
  // Adds a material of the kind with its first size and grade through the
  // dialogs, cancelling where asked.
  static void AddMaterial(TFormVeskConcreteMaterialEditor& d, const QString& name, ConcreteType kind,
                          const QString& size, const QString& grade = QStringLiteral("N40"), double strength = 40,
                          CancelAt at = CancelAt::Nothing) {
    WhenDialogAppears<TFormVeskCreateNewMaterial>([=](TFormVeskCreateNewMaterial* m) {
      m->ebMaterialName->setText(name);
      m->cbMaterialType->setCurrentIndex(m->cbMaterialType->findData(int(kind)));
      AnswerSize(size, grade, strength, at);
      m->btnOK->click();
    });
    d.AddMaterial();
  }
  // The selected rectangular size given its sides and calculated.
  static void Rectangle(TFormVeskConcreteMaterialEditor& d, int depth, int width) {
    Type(d, VeskConcreteField::Depth, QString::number(depth));
    Type(d, VeskConcreteField::Width, QString::number(width));
    d.btnCalculate->click();
  }
  static QStringList GradeNames(const ConcreteMaterialSizeClass* s) {
    QStringList names;
    for (int i = 1; s && i <= s->numberOfGrades(); ++i) names << s->GetGrade(i)->name();
    return names;
  }
  static QStringList SizeNames(const ConcreteMaterialClass* m) {
    QStringList names;
    for (int i = 1; m && i <= m->numberOfSizes(); ++i) names << m->GetSize(i)->name();
    return names;
  }
  // A library of two materials, saved: "Precast" (600x300, N40) and "Beams".
  VeskMaterialCollectionClass* TwoMaterials() {
    VeskMaterialCollectionClass* holder = JobLibraries();
    auto d = Open(holder, true);
    d->show();
    AddMaterial(*d, QStringLiteral("Precast"), ct_MSF, QStringLiteral("600x300"));
    Rectangle(*d, 600, 300);
    AddMaterial(*d, QStringLiteral("Beams"), ct_MSF, QStringLiteral("400x200"));
    Rectangle(*d, 400, 200);
    d->btnOK->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    return holder;
  }
};

