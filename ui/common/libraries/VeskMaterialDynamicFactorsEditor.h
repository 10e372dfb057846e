#pragma once
// The floor-dynamics factors of one library material: the load-sharing
// coefficients and deflection limits of the response to a 1 kN static load,
// the shear amplification and the span modification factors. Each box goes
// to the material when it is left; any close but OK puts the material back.
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "VeskLibraryDialog.h"
#include "VeskNumberEntry.h"

class VeskMaterialClass;

// One numeric box: its name, the quantity its message names, its range
// (both ends allowed), the decimals shown, and the material's field.
struct VeskDynamicFactorBox {
  const char* name;
  const char* quantity;
  double low;
  double high;
  int decimals;
  double (VeskMaterialClass::*get)() const;
  void (VeskMaterialClass::*set)(double);
};
// Boxes 1 to 5, 17, 18, KAmps, KAmpc and the four span factors, in the
// order of the dialog.
constexpr int kDynamicFactorBoxCount = 13;
const std::array<VeskDynamicFactorBox, kDynamicFactorBoxCount>& DynamicFactorBoxes();

class VeskDynamicFactorsRules {
 public:
  static TVeskNumberRule RuleOf(const VeskDynamicFactorBox& box);
  // A box left with the text: nothing within 1e-6 of the stored value, the
  // value stored when the rule takes it, else refused with its message.
  static TVeskNumberRule::Exit Leave(VeskMaterialClass* material, int box, const QString& text, QString& message);
  // Box 6: a formula of spn (or a plain number) is stored, cut to 60
  // characters; anything the evaluator cannot read is refused.
  static bool LeaveFormula(VeskMaterialClass* material, const QString& text, QString& message);
  static QString TextOf(const VeskMaterialClass* material, int box);
};

class TFormVeskMaterialDynamicFactorsEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskMaterialDynamicFactorsEditor(QWidget* parent = nullptr);

  VeskMaterialClass* material = nullptr;

  std::array<QLineEdit*, kDynamicFactorBoxCount> ebFactors{};
  QLineEdit* ebDynamicFactor6 = nullptr;
  QPushButton* btnReset = nullptr;

  void InitialiseControls() override;
  QLineEdit* box(const char* name) const;
  // Leaving a box (also called by the tests).
  void ebExit(QLineEdit* edit);
  void btnResetClick();

 protected:
  void ActionOKExecute() override;
  void DisableEdits() override;
  void RetakeItems() override;

 private:
  void FillBoxes();
};
