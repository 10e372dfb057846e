#pragma once
// The validation run on the design's hand-checked joints, with the user's
// settings of a job (bolt factors kE 2, kS 1.5, kM 2 unless a test sets them).
#include "../design/DesignTestSupport.h"
#include "ColumnSteelData.h"
#include "VeskWeld.h"
#include "ConnectValidationRules.h"
#include "ValidateConnectEntries.h"
#include "VeskInputCheck.h"
#include "VeskSystemData.h"
#include "ZoziRuvururSystemData.h"

namespace connection_test {

class ValidationTest : public JointDesignTest {
 protected:
  void SetUp() override {
    JointDesignTest::SetUp();
    AddSection("Circular Hollow Sections", "168.3x7.1CHS", {168.3, 168.3, 7.1, 7.1, 0, 3600, 140}, 350, 350, 430);
    // Two 700 deep sections for the apex depths.
    AddSection("Universal Beams", "700WB", {700, 300, 20, 10, 0, 20000, 5000}, 300, 300, 440);
    AddSection("Universal Columns", "700WC", {700, 300, 20, 10, 0, 20000, 5000}, 300, 300, 440);
    // The hand sections carry only what the design reads; the library's own
    // check of a size also wants its other properties set.
    for (auto& m : job.materials)
      for (int i = 1; i <= m->numberOfSizes(); ++i) Complete(m->GetSize(i));
  }
  static void Complete(SteelMaterialSizeClass* z) {
    auto& p = z->sizeData;
    if (p.Density == 0) p.Density = 7850;
    if (p.Mass == 0) p.Mass = 10;
    if (p.ymod == 0) p.ymod = 200000;
    for (double* v : {&p.Jxy, &p.Iw, &p.csa, &p.Ixx, &p.Zxx, &p.Sxx, &p.Rxx, &p.Iyy, &p.Zyy, &p.Syy, &p.Ryy, &p.Inn,
                      &p.Znn, &p.Snn, &p.Rnn})
      if (*v == 0) *v = 1;
    for (int g = 1; g <= z->numberOfGrades(); ++g) {
      SteelMaterialGradeClass* grade = z->GetGrade(g);
      grade->setKf(1);
      grade->setZex(1);
      grade->setZey(1);
    }
  }
  // J1 with the default weld of a job on its stiffeners.
  ZoziRuvururJointClass* BoltedJ1() {
    ZoziRuvururJointClass* j = J1();
    Weld(j->stiffenerData()->weldData(), 6);
    return j;
  }
  // The library's weld taken up to 30 mm (the default stops at 12), so that
  // the section's own limit is the one reached.
  static void Widen(WeldDataClass* w) { w->weld()->setMaxSize(30); }
  ZoziRuvururSystemDataClass* connect() { return system.connectSystemData(); }
  void SetKM(double kM) { connect()->connectData.MinimumBoltSpacingFactor = kM; }
  // A validation due again, as after an edit.
  bool Run(bool showErrors = false, bool autoFix = false) {
    lines.clear();
    VeskHeadlessMessages().clear();
    member.setValidateEntries(true);
    return ValidateConnectEntries(nullptr, &member, &system, showErrors, autoFix, autoFix ? &lines : nullptr);
  }
  static QString First() { return MessageTexts().value(0); }
  static QList<int> Codes() { return InputValidationCodes.Codes(); }
  VeskSystemDataClass system{nullptr};
  QStringList lines;
};

}  // namespace connection_test
