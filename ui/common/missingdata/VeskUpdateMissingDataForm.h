#pragma once
// The dialog that tells the user a job names library data the database
// lacks, and on OK steps through the repair forms of the modules concerned
// (bracing, beam/column, connection), each followed by the offer to save
// its model when it is not the model of the window running.
#include <functional>
#include <memory>

#include <QStringList>

#include "VeskBaseEditor.h"
#include "VeskJobModules.h"

class QBoxLayout;
class QLabel;
class QStatusBar;
class QTabWidget;
class QTextEdit;
class VeskModelClass;

// One step of the sequence.
struct VeskMissingDataStep {
  int bit;  // in the settings' MissingDataType
  VeskJobModuleSet module;
  const char* moduleName;  // compared with the settings' application name
  const char* question;    // the first line of the save question
};
const std::vector<VeskMissingDataStep>& MissingDataSteps();

// The repair form of a module, made for one run in update mode; the
// beam/column and connection forms are built in, the bracing form registers
// with its window. A step without its form is skipped.
using VeskMissingDataFormFactory = std::function<std::unique_ptr<TFormVeskBaseEmptyEditor>(QWidget* owner)>;
void RegisterMissingDataForm(VeskJobModuleSet module, VeskMissingDataFormFactory factory);
bool HasMissingDataForm(VeskJobModuleSet module);

// What the module repair forms share: the bottom row of buttons, which
// takes their library buttons left of OK, and the status bar with the
// job's path (shortened in its middle when it does not fit) and reference.
QBoxLayout* MissingDataButtonRow(TFormVeskBaseEditor& form);
struct VeskMissingDataStatusBar {
  QStatusBar* bar = nullptr;
  QLabel* path = nullptr;
  QLabel* reference = nullptr;
};
VeskMissingDataStatusBar AddMissingDataStatusBar(TFormVeskBaseEditor& form);
void ShowMissingDataStatus(const VeskMissingDataStatusBar& status, VeskObjectClass* job,
                           VeskSystemDataClass* settings);

// A repair form's tab image: 3 while its kind is missing, 1 when not, none
// (-1) in replace mode; kept on the sheet for the tests and shown on the
// tab of the page control holding the sheet.
void SetMissingDataTabImage(QTabWidget* tabs, QWidget* sheet, bool missing);
void ClearMissingDataTabImage(QTabWidget* tabs, QWidget* sheet);
int MissingDataTabImage(const QWidget* sheet);
// "Some of the <kind> are missing. Are you sure you wish to continue?"
// behind the dimmer: true on Yes.
bool ConfirmMissingDataLeft(TFormVeskBaseEditor& form, const QString& kind);

// What the steps would update, one line a module: the beam/column marks
// that name data the libraries lack (and their supports), the other modules
// by name. Empty when nothing is missing.
QStringList MissingDataSummary(const VeskModelClass& model, const VeskSystemDataClass& settings);

class TFormVeskUpdateMissingData : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskUpdateMissingData(QWidget* parent = nullptr);

  // Saves a module's model after its form, true when saved; the opener
  // gives the job road's save. Without it no save is offered.
  std::function<bool(VeskJobModuleSet module)> saveModule;
  QTextEdit* rebNotes = nullptr;
  // The modules whose forms were shown, in order (for the opener's redraw).
  QList<VeskJobModuleSet> shownModules;

 protected:
  void InitialiseControls() override;
  void ActionOKExecute() override;
  void showEvent(QShowEvent* event) override;

 private:
  void FitToNotes();
  void RunStep(const VeskMissingDataStep& step, VeskModelClass& model);
};

// Opens the dialog over Owner the way every opener does; true on OK.
bool RunUpdateMissingData(QWidget* owner, VeskObjectClass* job, VeskModelClass* model, VeskSystemDataClass* settings,
                          std::function<bool(VeskJobModuleSet)> saveModule = {});

// Connects the sequence to the suite's whole-job print (saving through the
// job road). Once; later calls change nothing.
void InstallMissingDataRepair();
