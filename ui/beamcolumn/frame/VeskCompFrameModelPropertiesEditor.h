#pragma once
// The properties of an imported frame model: the creep factor its
// deflections are multiplied by, a description, the picture printed with
// its summary and the flags that choose what the summary prints. Every
// change goes straight into the frame model; Cancel puts it back as it was.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "VeskBaseEditor.h"
#include "VeskNumberEntry.h"

class VeskCompFrameModelClass;

class TFormVeskCompFrameModelPropertiesEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompFrameModelPropertiesEditor(QWidget* parent = nullptr);

  VeskCompFrameModelClass* frameModel = nullptr;  // set before InitialiseData
  void InitialiseControls() override;

  // Leaving the creep factor box: only a finite number of at least 1 is
  // stored; anything else is told and the stored factor put back.
  void ebFrameCreepFactorExit();
  void ebDescriptionExit();
  void ebImageFileNameExit();
  static TVeskNumberRule CreepRule();

  QLineEdit *ebFrameCreepFactor = nullptr, *ebDescription = nullptr, *ebImageFileName = nullptr;
  QPushButton* btnImageFileName = nullptr;
  QCheckBox *chbShowDrawing = nullptr, *chbShowNodeData = nullptr, *chbShowMaterialData = nullptr,
            *chbShowAppliedLoads = nullptr, *chbShowJointLoads = nullptr, *chbMarkMaxMinResults = nullptr,
            *chbPrintToComps = nullptr, *chbPrintDesignedMembersOnly = nullptr, *chbShowFrameActionsL = nullptr,
            *chbShowFrameActionsNL = nullptr, *chbShowAxialAtNode = nullptr, *chbShowShearAtNode = nullptr,
            *chbShowMomentAtNode = nullptr, *chbShowNodeDeflectionL = nullptr, *chbShowNodeDeflectionNL = nullptr,
            *chbShowNodeReactionL = nullptr, *chbShowNodeReactionNL = nullptr, *chbShowNodeLCDeflections = nullptr,
            *chbShowNodeLCReactions = nullptr, *chbShowNodeResultsX = nullptr, *chbShowNodeResultsY = nullptr,
            *chbShowNodeResultsZ = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void chbClick(QCheckBox* box);
  void ApplyEnabling();
  QCheckBox* AddBox(QWidget* parent, const char* caption, const char* name);
  struct TFlagBox {
    QCheckBox* box;
    int flag;  // a FrameViewFlag, or -1 / -2 for the print-to-comps and designed-only flags
  };
  std::vector<TFlagBox> p_Boxes;
  bool p_Filling = false;
};
