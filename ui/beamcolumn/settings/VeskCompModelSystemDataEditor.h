#pragma once
// The beam/column model options: the job's General tab and the
// "Preferences" of this beam/column model (live-load deflection per
// material, the spans above which its limit grows, load sharing). Cancel
// puts both back as they were; OK leaves one step on the module's undo
// stack that takes both back.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>

#include "VeskModelSystemDataEditor.h"
#include "VeskNumberEntry.h"

class VeskCompModelSystemDataClass;
class VeskModelSettingsCommand;

class TFormVeskCompModelSystemDataEditor : public TFormVeskModelSystemDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompModelSystemDataEditor(QWidget* parent = nullptr);
  ~TFormVeskCompModelSystemDataEditor() override;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  void ebEnter(QObject* sender) override;
  void ebExit(QObject* sender) override;
  void ebValueValidate(QLineEdit* edit, const QString& text, bool& valid) override;

  VeskCompModelSystemDataClass* compModelSystemData() const { return p_CompModelSystemData; }

  QWidget* tsPreferences = nullptr;
  QCheckBox* chbLiveLoadDeflectionOnly = nullptr;
  QCheckBox* chbLiveLoadDeflectionOnlyT = nullptr;
  QCheckBox* chbLiveLoadDeflectionOnlyS = nullptr;
  QCheckBox* chbLiveLoadDeflectionOnlyC = nullptr;
  QLineEdit* ebDeflectionSpanLimit = nullptr;
  QLineEdit* ebDeflectionSpanLimitT = nullptr;
  QLineEdit* ebDeflectionSpanLimitS = nullptr;
  QLineEdit* ebDeflectionSpanLimitC = nullptr;
  QCheckBox* chbApplyLoadSharing = nullptr;

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct LimitRow;
  const LimitRow* RowOf(const QObject* edit) const;
  void ShowLimit(const LimitRow& row);
  void ShowPreferences();
  void SetRecalculateAll();

  VeskCompModelSystemDataClass* p_CompModelSystemData = nullptr;
  std::vector<LimitRow> p_Limits;
  // Both settings as the dialog found them: put back on any close but
  // OK, and the undo side of the step OK leaves on the module's stack.
  std::unique_ptr<VeskModelSettingsCommand> p_Snapshot;
};
