#pragma once
// "ZOZIruvurur system data editor": the program options with the
// connection's Design page (bolt edge-distance and spacing factors, bolt
// clearance, rounding accuracy) and the default steel of the primary and
// secondary members and of cleats, bolts and weld new joints take. Everything of the connection is written at OK; Cancel leaves the
// settings as they were.
#include "ConnectSettingsEdits.h"
#include "VeskSystemDataEditor.h"

class TFrameVeskDefaultSteelMaterialEditor;
class VeskBoltCollectionClass;
class VeskWeldCollectionClass;
class ZoziRuvururSystemDataClass;

class TFormZoziRuvururSystemDataEditor : public TFormVeskSystemDataEditor {
  Q_OBJECT
 public:
  explicit TFormZoziRuvururSystemDataEditor(QWidget* parent = nullptr);
  ~TFormZoziRuvururSystemDataEditor() override;

  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;
  void StoreControls() override;
  void ebValueValidate(QLineEdit* edit, const QString& text, bool& valid) override;
  void ebExit(QObject* sender) override;

  QWidget *tsConnectDesign = nullptr, *tsMaterialSettings = nullptr, *tsBolt = nullptr, *tsWeld = nullptr;
  QWidget *tsPrimary = nullptr, *tsSecondary = nullptr, *tsCleat = nullptr;
  // The default steel of the column, the rafter and cleats.
  TFrameVeskDefaultSteelMaterialEditor *FramePrimary = nullptr, *FrameSecondary = nullptr, *FrameCleat = nullptr;
  QTabWidget* pcMaterial = nullptr;
  QLineEdit *ebEndEdgeDistanceFactor, *ebSideEdgeDistanceFactor, *ebMinimumBoltSpacingFactor, *ebBoltClearance;
  QSpinBox* sebRoundingAccuracy = nullptr;
  QComboBox *cbTopBoltGroup, *cbTopBolt, *cbTopBoltLength, *cbBottomBoltGroup, *cbBottomBolt, *cbBottomBoltLength;
  QComboBox* cbWeld = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct BoltCombos {
    QComboBox *group, *bolt, *length;
  };
  int FieldOf(const QObject* edit) const;
  void ShowReal(int field);
  void FillBolt(const BoltCombos& c, const QString& group, const QString& bolt, const QString& length);
  const VeskBoltCollectionClass* boltLibrary() const;
  const VeskWeldCollectionClass* weldLibrary() const;

  ZoziRuvururSystemDataClass* p_ConnectSystemData = nullptr;
  std::unique_ptr<TConnectSettingsEdits> p_Edits;
  QLineEdit* p_Reals[TConnectSettingsEdits::RealCount] = {};
  BoltCombos p_Top{}, p_Bottom{};
};
