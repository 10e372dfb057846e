#pragma once
// The program options of the front-page module: the general pages less
// "Rounding " and "Schedule", and "User defaults" with the size of a new
// grid item. The four sizes are kept in the dialog while it is open and
// reach the front settings only on OK.
#include <QLineEdit>

#include <cstdint>

#include "VeskNumberEntry.h"
#include "VeskSystemDataEditor.h"
#include "ZuviVeduvSystemData.h"

class TFormZuviVeduvSystemDataEditor : public TFormVeskSystemDataEditor {
  Q_OBJECT
 public:
  explicit TFormZuviVeduvSystemDataEditor(QWidget* parent = nullptr);
  ~TFormZuviVeduvSystemDataEditor() override;

  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;
  void StoreControls() override;
  void ebExit(QObject* sender) override;

  ZuviVeduvSystemDataClass* frontSystemData() const { return p_Front; }
  // The rule of one of the four edits; none for other edits.
  const TVeskNumberRule* RuleOf(const QObject* edit) const;

  QWidget* tsUserDefaults = nullptr;
  QLineEdit *ebColumns = nullptr, *ebRows = nullptr, *ebColumnWidth = nullptr, *ebRowHeight = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  struct SizeEdit {
    QLineEdit* edit;
    std::int32_t ZuviVeduvSystemDataSaveDataType::*field;
    TVeskNumberRule rule;
    std::int32_t value;  // as accepted so far
  };
  SizeEdit* SizeEditOf(const QObject* edit);
  std::vector<SizeEdit> p_Sizes;
  ZuviVeduvSystemDataClass* p_Front = nullptr;
};
