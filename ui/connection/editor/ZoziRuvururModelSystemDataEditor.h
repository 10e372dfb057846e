#pragma once
// The connection model's settings: the job's general options and, on
// "Preferences", the minimum joint actions every joint is designed for at
// least and the prying factor of bolts in tension. Cancel puts back the
// connection settings with the job's: a minimum action or pry factor typed
// and cancelled must not stay; OK is one undo step of the window.
#include <QCheckBox>
#include <memory>

#include "VeskModelSystemDataEditor.h"
#include "VeskNumberEntry.h"

class VeskModelSettingsCommand;
class ZoziRuvururModelSystemDataClass;

// The four entries: their rule (whole-number limits in the message) and
// whether a flag governs them.
enum class TConnectModelEntry { Axial, Shear, Moment, PryFactor };
TVeskNumberRule ConnectModelEntryRule(TConnectModelEntry entry);

class TFormZoziRuvururModelSystemDataEditor : public TFormVeskModelSystemDataEditor {
  Q_OBJECT
 public:
  explicit TFormZoziRuvururModelSystemDataEditor(QWidget* parent = nullptr);
  ~TFormZoziRuvururModelSystemDataEditor() override;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  void ebExit(QObject* sender) override;
  void ebValueValidate(QLineEdit* edit, const QString& text, bool& valid) override;
  void done(int result) override;

  ZoziRuvururModelSystemDataClass* p_ConnectModelSystemData = nullptr;
  QWidget* tsPreferences = nullptr;
  QCheckBox *chbApplyAxial, *chbApplyShear, *chbApplyMoment;
  QLineEdit *ebAxial, *ebShear, *ebMoment, *ebPryFactor;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Row {
    QLineEdit* edit;
    QCheckBox* box;  // none for the pry factor
    TConnectModelEntry entry;
  };
  const Row* RowOf(const QObject* o) const;
  double Stored(TConnectModelEntry entry) const;
  void Store(TConnectModelEntry entry, double value);
  bool Flag(const Row& row) const;
  void SetFlag(const Row& row, bool on);
  void ShowRows();
  void SetRecalculateAll();
  std::vector<Row> p_Rows;
  std::unique_ptr<VeskModelSettingsCommand> p_Snapshot;
};
