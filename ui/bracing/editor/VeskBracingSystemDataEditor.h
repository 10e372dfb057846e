#pragma once
// The program options of both plan windows with the bracing pages: the
// design settings (capacities of sheeted walls, the end fastener offset and
// the shortest item kept), the default wall definition and the pens of
// construction lines and pipes. Nothing of these pages is stored until OK;
// Cancel also puts the two pens back as they were.
#include <QComboBox>
#include <QGroupBox>

#include <vector>

#include "VeskNumberEntry.h"
#include "VeskStream.h"
#include "VeskSystemDataEditor.h"

class TFrameVeskPenEditor;
class VeskBracingCommonDataCollectionClass;
class VeskBracingSystemDataClass;

class TFormVeskBracingSystemDataEditor : public TFormVeskSystemDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingSystemDataEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingSystemDataEditor() override;

  void setVeskModel(IVeskJobModel* model) override;
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;
  void StoreControls() override;
  void UndoUnconfirmedChanges() override;
  void ebExit(QObject* sender) override;

  // The value an entry holds now (its last accepted one).
  double EntryValue(const QLineEdit* edit) const;

  QWidget* tsBracingDesign = nullptr;
  QLineEdit* ebBracingCapacityOneSide = nullptr;
  QLineEdit* ebBracingCapacityTwoSides = nullptr;
  QLineEdit* sebEndFastenerOffset = nullptr;
  QLineEdit* sebMinimumItemLength = nullptr;
  QWidget* tsWallData = nullptr;
  QComboBox* cbWallDefinitions = nullptr;
  QWidget* tsLines = nullptr;
  TFrameVeskPenEditor* FrameVeskConstructionLinePenEditor = nullptr;
  TFrameVeskPenEditor* FrameVeskPipePenEditor = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  struct Entry {
    QLineEdit* edit;
    TVeskNumberRule rule;
    int decimals;
    double value = 0;
  };
  Entry* EntryOf(const QObject* edit);
  QString Text(const Entry& e, double value) const;
  std::vector<Entry> p_Entries;
  VeskBracingCommonDataCollectionClass* p_CommonDataCollection = nullptr;
  VeskBracingSystemDataClass* p_VeskBracingSystemData = nullptr;
  // The pens as opened: the pen frames write into them at once.
  VeskMemoryStream p_ConstructionPen, p_PipePen;
};
