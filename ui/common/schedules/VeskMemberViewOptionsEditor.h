#pragma once
// "Member Printing & Schedule view options": the print and schedule flags
// of the current mark of the current module model. Every tick goes into the
// mark at once; any close but OK gives every flag back.
#include <QCheckBox>
#include <QGroupBox>

#include <functional>
#include <vector>

#include "VeskBaseEditor.h"

class QVBoxLayout;
class VeskMemberClass;

class TFormVeskMemberViewOptionsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskMemberViewOptionsEditor(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  virtual void chbClick(QCheckBox* box);
  VeskMemberClass* member() const { return p_Member; }

  QCheckBox* chbPrintToComps = nullptr;
  QCheckBox* chbPrintToSchedule = nullptr;
  QCheckBox* chbShowWeights = nullptr;
  QCheckBox* chbShowMaterialCost = nullptr;
  QCheckBox* chbShowTreatmentCost = nullptr;
  QCheckBox* chbShowEmbodiedEnergy = nullptr;

 protected:
  // A box of the " Schedule " group bound to a flag of the mark.
  QCheckBox* AddScheduleBox(const QString& caption, std::function<bool()> get, std::function<void(bool)> set,
                            const QString& hint = QString());

 private:
  QCheckBox* AddBox(QVBoxLayout* group, const QString& caption, std::function<bool()> get,
                    std::function<void(bool)> set, const QString& hint);
  struct TBinding {
    QCheckBox* box;
    std::function<bool()> get;
    std::function<void(bool)> set;
  };
  std::vector<TBinding> p_Bindings;
  QVBoxLayout* p_Printing = nullptr;
  QVBoxLayout* p_Schedule = nullptr;
  VeskMemberClass* p_Member = nullptr;
};
