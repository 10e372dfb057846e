#pragma once
// The job details: reference, title, status, dates, design time, address,
// project type, photo, briefs and the five parties of the job. For a new
// job it also chooses the job file's folder and name.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <functional>

#include "VeskBaseEditor.h"
#include "VeskTextUtils.h"

class TFrameVeskClientDetails;
class VeskJobClass;

// The first character a reference may not hold, or a null character.
QChar FirstInvalidReferenceCharacter(const QString& reference);

// Chooses the file of a new job: asks ChooseFile (folder, proposed name →
// chosen file, empty for Cancel) until a name fits, is not locked by
// another user and may be overwritten; then deletes the old files of that
// name, makes it the last file and writes this user's lock. False when the
// user gave up (the dialog stays open).
bool ChooseNewJobFile(VeskJobClass& job, VeskSystemDataClass& settings,
                      const std::function<QString(const QString& folder, const QString& name)>& chooseFile);

class TFormVeskJobDetailsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskJobDetailsEditor(QWidget* parent = nullptr);

  bool newJob = false;
  // The file dialogs; tests give their own.
  std::function<QString(const QString& folder, const QString& name)> chooseJobFile;
  std::function<QString(const QString& folder, const QString& current)> choosePhotoFile;
  std::function<TDateTime(TDateTime initial)> chooseDate;

  void InitialiseControls() override;
  VeskJobClass* job() const;
  // One spell check over the five parties, the title, the job address
  // (unless it is the client's) and both briefs; the corrected texts are
  // stored. The explicit check (the button) ends with a message.
  void SpellCheck(bool explicitCheck);

  QLineEdit *ebReferenceNo, *ebJobTitle, *ebInvoiceNumber, *ebDueDate, *ebCompletionDate, *ebCreationDate,
      *ebDesignTime, *ebAddress, *ebAddress2, *ebTown, *ebPostCode, *ebMap, *ebPhotoPath;
  QComboBox *cbStatus, *cbState, *cbProjectType;
  QCheckBox* chbAddressAsClients = nullptr;
  QWidget* pnlJobAddress = nullptr;
  QPushButton *btnDueDate, *btnCompletionDate, *btnResetDesignTime, *btnPhoto, *btnAddClient, *btnEditClient,
      *btnClearClients, *btnSpellCheck;
  QTextEdit *rebBrief, *rebBrief2;
  QTabWidget* pcDetails = nullptr;
  TFrameVeskClientDetails* frames[5] = {};

 protected:
  void ActionOKExecute() override;

 private:
  void StoreFields();
  void CheckReference();
  void StoreDesignTime();
  void PickDate(bool due);
  void RelabelTabButtons();
  TFrameVeskClientDetails* visibleFrame() const;
  bool p_Filling = false;
  bool p_DesignTimeEdited = false;
};
