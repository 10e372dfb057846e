#pragma once
// The cleat, rafter and column design frames of the connection editor: real
// entries checked on leaving, flags recorded as they are clicked and the
// part's description. They record each change and tell their editor, which
// validates and calculates.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <utility>
#include <vector>

#include "ConnectDesignEdits.h"
#include "VeskBaseEmptyEditor.h"

class QFormLayout;
class QVBoxLayout;

// What the three frames share: the entries bound to their fields.
class TFrameConnectDesignEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameConnectDesignEditor(QWidget* parent = nullptr) : TFrameVeskBaseEmptyEditor(parent) {}
  virtual TConnectDesignEdits& designEdits() = 0;
  void setVeskMember(ZoziRuvururMemberClass* member) { designEdits().setVeskMember(member); }
  void setUndoController(TController* undo, int limit) { designEdits().setUndoController(undo, limit); }

  void RefreshControls() override;
  virtual void SetControlsDisplay() = 0;

  QLineEdit* ebDescription = nullptr;

 protected:
  // A real entry of field shown with decimals (-1: its shortest form).
  QLineEdit* AddReal(QFormLayout* form, const QString& caption, int field, int decimals = -1);
  // The same entry for a row the caller lays out itself.
  QLineEdit* MakeReal(int field, int decimals);
  QCheckBox* AddFlag(QWidget* parent, const QString& caption, int field);
  // The description last, the stretch under it.
  void AddDescription(QVBoxLayout* layout);
  // The caption a flag reads now; empty keeps its own.
  virtual QString CaptionOf(int) const { return QString(); }
  void ShowValues();

 private:
  struct Real {
    QLineEdit* edit;
    int field;
    int decimals;
  };
  QString Text(const Real& real) const;
  std::vector<Real> p_Reals;
  std::vector<std::pair<QCheckBox*, int>> p_Flags;
};

class TFrameZoziRuvururCleatDesignEditor : public TFrameConnectDesignEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururCleatDesignEditor(QWidget* parent = nullptr);
  TConnectDesignEdits& designEdits() override { return p_Edits; }
  TConnectCleatDesignEdits& edits() { return p_Edits; }
  void SetControlsDisplay() override;

  QLineEdit *ebCleatLength, *ebTopOffset, *ebCleatSetBack, *ebCleatAngle;
  QCheckBox *chbWeldToColumn, *chbWeldToRafter, *chbApplyRightSide, *chbLongSideOnRafter, *chbApplyLeftSide,
      *chbWeldSideToColumn, *chbWeldEndToColumn, *chbWeldSideToRafter, *chbWeldEndToRafter;

 protected:
  QString CaptionOf(int flag) const override { return p_Edits.Caption(flag); }

 private:
  TConnectCleatDesignEdits p_Edits;
};

class TFrameZoziRuvururRafterDesignEditor : public TFrameConnectDesignEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururRafterDesignEditor(QWidget* parent = nullptr);
  TConnectDesignEdits& designEdits() override { return p_Edits; }
  TConnectRafterDesignEdits& edits() { return p_Edits; }
  void SetControlsDisplay() override;

  QLineEdit *ebRafterLength, *ebRafterDistance, *ebRafterAngle, *ebRafterSetBack;
  QCheckBox *chbApplyHaunch, *chbCapPlateToApply, *chbCapPlateWeldToColumn, *chbCapPlateWeldToRafter;

 protected:
  QString CaptionOf(int flag) const override { return p_Edits.Caption(flag); }

 private:
  TConnectRafterDesignEdits p_Edits;
};

class TFrameZoziRuvururColumnDesignEditor : public TFrameConnectDesignEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururColumnDesignEditor(QWidget* parent = nullptr);
  TConnectDesignEdits& designEdits() override { return p_Edits; }
  TConnectColumnDesignEdits& edits() { return p_Edits; }
  void SetControlsDisplay() override;

  QLineEdit *ebColumnLength, *ebTopCropAngle, *ebBottomCropAngle;
  QCheckBox *chbApplyHaunch, *chbTopCropFromLeft, *chbBottomCropFromLeft;
  QGroupBox *gbTop, *gbBottom;

 private:
  TConnectColumnDesignEdits p_Edits;
};
