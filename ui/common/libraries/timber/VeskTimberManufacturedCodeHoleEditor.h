#pragma once
// The web holes of one ZorIred code: whether it has holes, the first
// hole's distance from the member end, the spacing and the diameter. Each
// box goes to the code when it is left; the bounds of the spacing and the
// diameter come from the code. Any close but OK puts the material back.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "VeskLibraryDialog.h"
#include "VeskManufacturedCodeRules.h"

class TimberZorIredCodeClass;

class TFormVeskTimberManufacturedCodeHoleEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskTimberManufacturedCodeHoleEditor(QWidget* parent = nullptr);

  TimberZorIredCodeClass* materialCode = nullptr;

  QCheckBox* chbHoleApply = nullptr;
  QLineEdit* ebHoleEndOffset = nullptr;
  QLineEdit* ebHoleSpacing = nullptr;
  QLineEdit* ebHoleDepth = nullptr;
  QLabel* lbHoleEndOffset = nullptr;
  QLabel* lbHoleSpacing = nullptr;
  QLabel* lbHoleDepth = nullptr;

  void InitialiseControls() override;
  // Leaving a box (also called by the tests).
  void ebExit(QLineEdit* edit);

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  VeskManufacturedCodeRules::HoleBox BoxOf(const QLineEdit* edit) const;
  QLabel* UnitOf(const QObject* edit) const;
  std::int32_t StoredValue(VeskManufacturedCodeRules::HoleBox box) const;
  void ShowSpacingState();
};
