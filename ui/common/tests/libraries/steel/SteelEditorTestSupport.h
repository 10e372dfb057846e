#pragma once
// The steel material editor over the default steel library, driven through
// its dialogs as a user does: materials and sizes added, fields typed and
// grade cells committed.
#include "LibraryDialogTestSupport.h"
#include "ModalCloser.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskCreateNewMaterial.h"
#include "VeskCreateNewSteelMaterialSize.h"
#include "VeskInputCheck.h"
#include "VeskSteelMaterialEditor.h"

class SteelMaterialEditorTest : public LibraryDialogTest {
 protected:
  // Code 25 left by another test would open the dynamic factors at once.
  void SetUp() override {
    LibraryDialogTest::SetUp();
    InputValidationCodes.Exclude(icc_SteelDynamicFactors);
  }
  std::unique_ptr<TFormVeskSteelMaterialEditor> Open(VeskMaterialCollectionClass* holder, bool withModel) {
    auto d = std::make_unique<TFormVeskSteelMaterialEditor>();
    d->materialCollection = holder;
    d->InitialiseData(nullptr, withModel ? &model : nullptr, &settings);
    return d;
  }
  static void Type(TFormVeskSteelMaterialEditor& d, VeskSteelField f, const QString& text) {
    d.field(f)->setText(text);
    d.LeaveField(f);
  }
  static void CommitGrade(TFormVeskSteelMaterialEditor& d, int row, int slot, const QString& text) {
    d.StringGridGrade->CommitFromEditor(d.StringGridGrade->model()->index(row, slot + 1), text, -1);
  }
  // Adds a material of the kind with its first size through the dialogs.
  static void AddMaterial(TFormVeskSteelMaterialEditor& d, const QString& name, SteelType kind, const QString& size) {
    WhenDialogAppears<TFormVeskCreateNewMaterial>([=](TFormVeskCreateNewMaterial* m) {
      m->ebMaterialName->setText(name);
      m->cbMaterialType->setCurrentIndex(m->cbMaterialType->findData(int(kind)));
      WhenDialogAppears<TFormVeskCreateNewSteelMaterialSize>([=](TFormVeskCreateNewSteelMaterialSize* s) {
        if (size.isNull()) {
          s->btnCancel->click();
          return;
        }
        s->ebNewName->setText(size);
        s->btnOK->click();
      });
      m->btnOK->click();
    });
    d.AddMaterial();
  }
};
