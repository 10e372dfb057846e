#pragma once
// "Revision selector": ticks the job's revisions whose marks a report is
// to print. It sets only the revisions' Selected flags; any close but OK
// gives every flag back as the dialog found it.
#include <QPushButton>
#include <QTableWidget>

#include <vector>

#include "VeskBaseEditor.h"

class VeskModelClass;
class VeskObjectClass;

class TFormVeskRevisionSelector : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskRevisionSelector(QWidget* parent = nullptr);

  void InitialiseControls() override;
  void btnSelectAllReportsClick();
  void btnUnselectAllReportsClick();

  enum Column { colNumber, colName, colApply };
  QTableWidget* StringGrid = nullptr;
  QPushButton* btnSelectAllReports = nullptr;
  QPushButton* btnUnselectAllReports = nullptr;

 protected:
  void done(int result) override;
  void showEvent(QShowEvent* event) override;

 private:
  VeskModelClass* jobModel() const;
  void SetAll(bool state);
  void SetColumnWidths();
  std::vector<bool> p_Flags;  // as the dialog found them
  bool p_Filling = false;
};

// The selector modally on the job: true after OK.
bool RunRevisionSelector(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
