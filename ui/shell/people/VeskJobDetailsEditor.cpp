/*
 * Edits a job in place. InitialiseControls first puts an undo command for the job on the stack,
 * then fills the controls with p_Filling set, so that signals raised by the filling write nothing
 * back. After that, finished edits go straight to the job, most of them through StoreFields, while
 * the reference and the design time have checks of their own. The five parties are edited by
 * frames bound to the job's own party objects, one per tab. OK stores whatever is still pending,
 * requires a reference, runs the optional spell check, and for a new job chooses the file before
 * the base class finishes.
 */
#include "VeskJobDetailsEditor.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <iterator>

#include "VeskAddictSpellEdit.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskClientCollection.h"
#include "VeskClientDetails.h"
#include "VeskClientDetailsEditor.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"
#include "VeskFileUtils.h"
#include "VeskJob.h"
#include "VeskJobFiles.h"
#include "VeskJobRoad.h"
#include "VeskMessageDialogs.h"
#include "VeskRecentFiles.h"
#include "VeskSavingInProgress.h"
#include "VeskSelectDate.h"
#include "VeskSystemData.h"

namespace {
// The job stores the text itself, not its position: StoreFields writes the shown text and
// InitialiseControls looks it up again. A reworded entry would no longer match the status of jobs
// saved with the old wording.
const char* const kJobStatusTexts[] = {"Not Started", "In Progress", "Completed", "On Hold", "Deferred", "Canceled"};
// Tab order of the parties and their kinds.
const int kJobTabKinds[] = {cdt_Client, cdt_Architect, cdt_Builder, cdt_BuildingSurveyor, cdt_Geologist};
// Must keep the order of kJobTabKinds, since one tab index is used for the kinds, the names, the
// nouns and the frames alike.
const char* const kJobTabNames[] = {"Client", "Architect", "Builder", "Building surveyor", "Geologist"};
// Singular and plural per tab, each with a leading space because RelabelTabButtons joins them
// directly to the verb: tab 3 gives "&Add surveyor" and "C&lear surveyors".
const char* const kJobTabNouns[][2] = {{" client", " clients"},
                                       {" architect", " architects"},
                                       {" builder", " builders"},
                                       {" surveyor", " surveyors"},
                                       {" geologist", " geologists"}};
// ChooseNewJobFile deletes the files with these extensions that share the exact base name of the
// new job. An extension left out of this list stays behind beside the new job.
const char* const kOldJobExtensions[] = {".VJB",  ".NBM",  ".WND",  ".LDS",  ".FNT",  ".FOT",  ".BDX",  ".RAM",
                                         ".SKT",  ".BRK",  ".SLB",  ".TDN",  ".CON",  ".3VJB", ".3NBM", ".3FOT",
                                         ".3WND", ".3NLD", ".3FNT", ".3BRC", ".3BDK", ".3CON"};

// Gives the job's own object, which the tab's frame then edits directly. A kind not listed here
// falls through to the building surveyor, so a new kind needs its own case.
VeskClientDataClass* JobParty(VeskJobClass* job, int kind) {
  switch (kind) {
    case cdt_Client: return job->client();
    case cdt_Architect: return job->architect();
    case cdt_Geologist: return job->geologist();
    case cdt_Builder: return job->builder();
    default: return job->buildingSurveyor();
  }
}

// The match is exact and case sensitive. Text that is not in the list gives index -1, which leaves
// the box with nothing selected instead of keeping the previous choice.
void SelectListText(QComboBox* list, const QString& text) { list->setCurrentIndex(list->findText(text)); }
}  // namespace

// An empty reference passes, because there is no character to object to. ActionOKExecute tests for
// that separately.
QChar FirstInvalidReferenceCharacter(const QString& reference) {
  static const QString invalid = QStringLiteral("\"'*/:<>?\\|");
  for (QChar c : reference)
    if (invalid.contains(c)) return c;
  return {};
}

// Settings, locks and old files are left alone until all the checks have passed, so giving up at
// any question changes nothing. In the loop, continue asks for another file, and return false
// abandons the choice.
bool ChooseNewJobFile(VeskJobClass& job, VeskSystemDataClass& settings,
                      const std::function<QString(const QString&, const QString&)>& chooseFile) {
  for (;;) {
    const QString chosen = chooseFile(VeskJobsFolder(&settings), job.refNo().trimmed());
    // The file dialog returns an empty string when cancelled.
    if (chosen.trimmed().isEmpty()) return false;
    const QString tooLong = JobFileNameLengthError(chosen);
    if (!tooLong.isEmpty()) {
      ShowMessageNoDimmer(tooLong);
      continue;
    }
    const QFileInfo info(chosen);
    // Only the last suffix is dropped, so "12.5.abc" gives the name "12.5". The extension that
    // came with the chosen file is not used further: the paths below add their own. The slash is
    // added here so that folder and name can simply be joined.
    const QString folder = info.absolutePath() + u'/', name = info.completeBaseName();
    QString user;
    // A lock held under this user's own name, compared without regard to case, does not stop the
    // choice, so a user can take a name they have locked themselves.
    if (ReadLockFileUser(JobLockFileName(folder, name), user) &&
        user.compare(JobLockUserName(settings), Qt::CaseInsensitive) != 0) {
      // Yes goes back to the file dialog for another name, while No gives up the whole choice.
      if (MessageDialog(QStringLiteral("Project (") + name +
                            QStringLiteral(") appears to have been opened by another user (") + user +
                            QStringLiteral(").\r\nDo you wish to save Project with different name?"),
                        VeskMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes)
        continue;
      return false;
    }
    // A job under the old .VJB extension counts as existing too, because that file is among those
    // deleted below.
    if (QFileInfo::exists(folder + name + QStringLiteral(".VJB")) || QFileInfo::exists(folder + name + VeskJobClass::Extension())) {
      const QString text = QStringLiteral("Project for ") + job.client()->name() + QStringLiteral(", reference ") +
                           job.refNo() + QStringLiteral(" saved as ") + folder + name + VeskJobClass::Extension() +
                           QStringLiteral(" already exists!\r\nDo you wish to overwrite all Project files?");
      // Anything but Yes ends the choice here and does not ask for another name. The editor stays
      // open, and OK starts the choice again.
      if (MessageDialog(text, VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return false;
    }
    // The job open until now is this user's no more; the chosen name is.
    if (!settings.openInViewMode()) DeleteOwnJobLock(JobLockFileName(settings), JobLockUserName(settings));
    // The name of the old lock is worked out from the settings, so that lock has to be removed
    // before this call changes them.
    settings.SetLastFileData(folder, name);
    // Testing for each file first keeps DeleteFileWithMessage from being called for files that
    // were never there.
    for (const char* extension : kOldJobExtensions)
      if (QFileInfo::exists(folder + name + QLatin1String(extension)))
        DeleteFileWithMessage(folder + name + QLatin1String(extension));
    WriteJobLock(JobLockFileName(folder, name), JobLockUserName(settings));
    return true;
  }
}

// Builds the controls and connects them, but shows no job data: that waits for InitialiseControls.
// The file and date dialogs are held in replaceable functions, so the rest of the class depends
// only on what they return.
TFormVeskJobDetailsEditor::TFormVeskJobDetailsEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskJobDetailsEditor"));
  setWindowTitle(QStringLiteral("Job details"));
  helpKeyword = QStringLiteral("CS_Job_Details");
  p_UndoWithoutModel = true;
  // Proposes the trimmed reference as the file name within the jobs folder. The filter is built
  // from the job class's extension, so the two cannot drift apart.
  chooseJobFile = [this](const QString& folder, const QString& name) {
    return QFileDialog::getSaveFileName(this, QStringLiteral("Save job as"), QDir(folder).filePath(name),
                                        QLatin1Char('*') + VeskJobClass::Extension() + QStringLiteral(" (*") + VeskJobClass::Extension() + QLatin1Char(')'));
  };
  // Opens at the current photo if the job has one, otherwise in the given folder.
  choosePhotoFile = [this](const QString& folder, const QString& current) {
    return QFileDialog::getOpenFileName(this, QStringLiteral("Select photo file"),
                                        current.isEmpty() ? folder : current,
                                        QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff)"));
  };
  // Cancel is reported as -1, which PickDate recognises as a negative date. A replacement function
  // has to keep to the same convention.
  chooseDate = [this](TDateTime initial) -> TDateTime {
    TFormVeskSelectDate dialog(this);
    dialog.initialDate = initial;
    dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
    ShowDimmer();
    const bool ok = dialog.exec() == QDialog::Accepted;
    ReleaseDimmer();
    return ok ? dialog.currentDate : -1;
  };

  auto* layout = new QVBoxLayout(PanelMain);
  auto* top = new QHBoxLayout;
  auto* left = new QFormLayout;
  auto* right = new QFormLayout;
  top->addLayout(left, 1);
  top->addLayout(right, 1);
  layout->addLayout(top);
  // Names a text field and stores all fields when its editing ends, by Enter or by leaving it, not
  // at every keystroke.
  auto edit = [this](QLineEdit* e, const char* name) {
    e->setObjectName(QLatin1String(name));
    connect(e, &QLineEdit::editingFinished, this, [this] { StoreFields(); });
    return e;
  };
  auto withButton = [this](QLineEdit* e, QPushButton* b) {
    auto* w = new QWidget(PanelMain);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(e, 1);
    h->addWidget(b);
    return w;
  };
  // Not made with the helper above, because the reference must pass CheckReference before it may
  // reach the job.
  ebReferenceNo = new QLineEdit(PanelMain);
  ebReferenceNo->setObjectName(QStringLiteral("ebReferenceNo"));
  ebReferenceNo->setMaxLength(16);
  connect(ebReferenceNo, &QLineEdit::editingFinished, this, [this] { CheckReference(); });
  ebJobTitle = edit(new TVeskAddictSpellEdit(PanelMain), "ebJobTitle");
  cbStatus = new QComboBox(PanelMain);
  cbStatus->setObjectName(QStringLiteral("cbStatus"));
  for (const char* t : kJobStatusTexts) cbStatus->addItem(QLatin1String(t));
  // This signal comes only from a choice by the user, so selecting an entry in code does not
  // trigger a store.
  connect(cbStatus, &QComboBox::activated, this, [this] { StoreFields(); });
  ebInvoiceNumber = edit(new QLineEdit(PanelMain), "ebInvoiceNumber");
  ebInvoiceNumber->setMaxLength(30);
  ebDueDate = new QLineEdit(PanelMain);
  ebDueDate->setObjectName(QStringLiteral("ebDueDate"));
  // The date can change only through the button beside it, so no typed date ever needs parsing.
  ebDueDate->setReadOnly(true);
  btnDueDate = new QPushButton(QStringLiteral("..."), PanelMain);
  btnDueDate->setToolTip(QStringLiteral("Select job due date"));
  ebCompletionDate = new QLineEdit(PanelMain);
  ebCompletionDate->setObjectName(QStringLiteral("ebCompletionDate"));
  ebCompletionDate->setReadOnly(true);
  btnCompletionDate = new QPushButton(QStringLiteral("..."), PanelMain);
  btnCompletionDate->setToolTip(QStringLiteral("Select job completion date"));
  ebCreationDate = new QLineEdit(PanelMain);
  ebCreationDate->setObjectName(QStringLiteral("ebCreationDate"));
  ebCreationDate->setReadOnly(true);
  ebDesignTime = new QLineEdit(PanelMain);
  ebDesignTime->setObjectName(QStringLiteral("ebDesignTime"));
  btnResetDesignTime = new QPushButton(QStringLiteral("Reset"), PanelMain);
  btnResetDesignTime->setToolTip(QStringLiteral("Reset design time"));
  // Raised by typing but not by setText, so the flag stays false when the program itself shows a
  // time.
  connect(ebDesignTime, &QLineEdit::textEdited, this, [this] { p_DesignTimeEdited = true; });
  connect(ebDesignTime, &QLineEdit::editingFinished, this, [this] { StoreDesignTime(); });
  // Writes zero to the job directly and clears the flag, so a later end of editing does not read
  // the displayed text back.
  connect(btnResetDesignTime, &QPushButton::clicked, this, [this] {
    if (!job()) return;
    job()->setDesignTime(0);
    ebDesignTime->setText(DesignTimeToText(0));
    p_DesignTimeEdited = false;
  });
  connect(btnDueDate, &QPushButton::clicked, this, [this] { PickDate(true); });
  connect(btnCompletionDate, &QPushButton::clicked, this, [this] { PickDate(false); });
  left->addRow(QStringLiteral("Reference no."), ebReferenceNo);
  left->addRow(QStringLiteral("Job title"), ebJobTitle);
  left->addRow(QStringLiteral("Job status"), cbStatus);
  left->addRow(QStringLiteral("Job invoice number"), ebInvoiceNumber);
  left->addRow(QStringLiteral("Job due date"), withButton(ebDueDate, btnDueDate));
  left->addRow(QStringLiteral("Job completion date"), withButton(ebCompletionDate, btnCompletionDate));
  left->addRow(QStringLiteral("Job first created"), ebCreationDate);
  left->addRow(QStringLiteral("Design time"), withButton(ebDesignTime, btnResetDesignTime));

  chbAddressAsClients = new QCheckBox(QStringLiteral("Job address and client address are the same"), PanelMain);
  chbAddressAsClients->setObjectName(QStringLiteral("chbAddressAsClients"));
  right->addRow(chbAddressAsClients);
  pnlJobAddress = new QWidget(PanelMain);
  auto* address = new QFormLayout(pnlJobAddress);
  address->setContentsMargins(0, 0, 0, 0);
  ebAddress = edit(new TVeskAddictSpellEdit(pnlJobAddress), "ebAddress");
  ebAddress2 = edit(new TVeskAddictSpellEdit(pnlJobAddress), "ebAddress2");
  ebTown = edit(new TVeskAddictSpellEdit(pnlJobAddress), "ebTown");
  cbState = new QComboBox(pnlJobAddress);
  cbState->setObjectName(QStringLiteral("cbState"));
  cbState->addItems(VeskStateNames());
  connect(cbState, &QComboBox::activated, this, [this] { StoreFields(); });
  ebPostCode = edit(new QLineEdit(pnlJobAddress), "ebPostCode");
  ebMap = edit(new QLineEdit(pnlJobAddress), "ebMap");
  address->addRow(QStringLiteral("Address line 1"), ebAddress);
  address->addRow(QStringLiteral("Address line 2"), ebAddress2);
  address->addRow(QStringLiteral("Town / suburb"), ebTown);
  address->addRow(QStringLiteral("State"), cbState);
  address->addRow(QStringLiteral("Post code"), ebPostCode);
  address->addRow(QStringLiteral("Map"), ebMap);
  right->addRow(pnlJobAddress);
  // This signal also comes when code changes the box, hence the test of p_Filling before the job
  // is written. The address fields are only hidden: they keep their text, and StoreFields goes on
  // writing it to the job site.
  connect(chbAddressAsClients, &QCheckBox::toggled, this, [this](bool on) {
    pnlJobAddress->setVisible(!on);
    if (!p_Filling && job()) job()->setAddressAsClients(on);
  });
  cbProjectType = new QComboBox(PanelMain);
  cbProjectType->setObjectName(QStringLiteral("cbProjectType"));
  connect(cbProjectType, &QComboBox::activated, this, [this] { StoreFields(); });
  right->addRow(QStringLiteral("Project type"), cbProjectType);
  ebPhotoPath = edit(new QLineEdit(PanelMain), "ebPhotoPath");
  btnPhoto = new QPushButton(QStringLiteral("..."), PanelMain);
  btnPhoto->setToolTip(QStringLiteral("Select photo file"));
  connect(btnPhoto, &QPushButton::clicked, this, [this] {
    if (!job() || !veskSystemData()) return;
    ShowDimmer();
    const QString chosen = choosePhotoFile(veskSystemData()->dataBaseSystemPath(), job()->photoPath());
    ReleaseDimmer();
    if (chosen.isEmpty()) return;
    // Setting the text in code does not end an edit, so the job is given the path separately on
    // the next line.
    ebPhotoPath->setText(chosen);
    job()->setPhotoPath(chosen);
  });
  right->addRow(QStringLiteral("Photo file"), withButton(ebPhotoPath, btnPhoto));

  auto* briefs = new QHBoxLayout;
  rebBrief = new TVeskAddictSpellRichEdit(PanelMain);
  rebBrief->setObjectName(QStringLiteral("rebBrief"));
  rebBrief2 = new TVeskAddictSpellRichEdit(PanelMain);
  rebBrief2->setObjectName(QStringLiteral("rebBrief2"));
  // A text edit has no signal for finished editing, and no store is connected here. The briefs
  // reach the job with the next StoreFields call, at the latest on OK.
  for (QTextEdit* r : {rebBrief, rebBrief2}) {
    r->setMaximumHeight(70);
    r->installEventFilter(this);
  }
  auto* b1 = new QFormLayout;
  b1->addRow(QStringLiteral("Brief"), rebBrief);
  auto* b2 = new QFormLayout;
  b2->addRow(QStringLiteral("Brief 2"), rebBrief2);
  briefs->addLayout(b1, 1);
  briefs->addLayout(b2, 1);
  layout->addLayout(briefs);

  pcDetails = new QTabWidget(PanelMain);
  pcDetails->setObjectName(QStringLiteral("pcDetails"));
  for (int i = 0; i < 5; ++i) {
    frames[i] = new TFrameVeskClientDetails(pcDetails);
    frames[i]->clientDataType = kJobTabKinds[i];
    // On a low screen the party's fields scroll instead of squeezing
    // below their height.
    auto* scroll = new QScrollArea(pcDetails);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the frame and becomes the tab's page. The frame behind a
    // tab must therefore be taken from frames[], not from the tab widget.
    scroll->setWidget(frames[i]);
    pcDetails->addTab(scroll, QLatin1String(kJobTabNames[i]));
    pcDetails->setTabToolTip(i, QLatin1String(kJobTabNames[i]) + QStringLiteral(" details"));
  }
  layout->addWidget(pcDetails, 1);
  auto* tabButtons = new QHBoxLayout;
  btnAddClient = new QPushButton(QStringLiteral("Add client"), PanelMain);
  btnEditClient = new QPushButton(QStringLiteral("Edit client"), PanelMain);
  btnClearClients = new QPushButton(QStringLiteral("Clear clients"), PanelMain);
  btnSpellCheck = new QPushButton(QStringLiteral("Spelling"), PanelMain);
  btnSpellCheck->setObjectName(QStringLiteral("btnSpellCheck"));
  btnSpellCheck->setAutoDefault(false);
  btnSpellCheck->setToolTip(QStringLiteral("Spell check the job details"));
  for (QPushButton* b : {btnAddClient, btnEditClient, btnSpellCheck, btnClearClients}) tabButtons->addWidget(b);
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheck(true); });
  tabButtons->addStretch(1);
  layout->addLayout(tabButtons);
  // Connected only now because the handler sets the captions of the three buttons, and adding the
  // first page above already changes the current tab.
  connect(pcDetails, &QTabWidget::currentChanged, this, [this] { RelabelTabButtons(); });
  connect(btnAddClient, &QPushButton::clicked, this, [this] {
    // The library is saved only if the frame accepted the record, so a refused entry does not
    // start a save.
    if (visibleFrame()->SaveData() && job() && veskSystemData())
      SaveClientLibraryWithProgress(this, job()->clientCollection(), veskSystemData());
  });
  // Opens the client editor on the name and kind shown in the current tab, working on the job's
  // client collection.
  connect(btnEditClient, &QPushButton::clicked, this, [this] {
    if (!job()) return;
    TFormVeskClientDetailsEditor editor(this);
    editor.initialName = visibleFrame()->currentName();
    editor.clientCollection = job()->clientCollection();
    editor.clientDataType = visibleFrame()->clientDataType;
    editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
    ShowDimmer();
    editor.exec();
    ReleaseDimmer();
  });
  // Empties only the party on the visible tab, although the caption uses the plural. The party
  // object itself stays, since the job and the frame both refer to it.
  connect(btnClearClients, &QPushButton::clicked, this, [this] {
    if (!visibleFrame()->veskClientData) return;
    visibleFrame()->veskClientData->ClearData();
    visibleFrame()->RefreshControls();
  });
  RelabelTabButtons();
  resize(900, 720);
}

// Null when there is no job or the object is of another class. Callers test for this before using
// the result.
VeskJobClass* TFormVeskJobDetailsEditor::job() const { return dynamic_cast<VeskJobClass*>(veskJob()); }

// A tab widget without a current page reports -1, which is treated as the first tab so that the
// array index stays valid.
TFrameVeskClientDetails* TFormVeskJobDetailsEditor::visibleFrame() const {
  return frames[std::max(0, pcDetails->currentIndex())];
}

void TFormVeskJobDetailsEditor::RelabelTabButtons() {
  const int i = std::max(0, pcDetails->currentIndex());
  btnAddClient->setText(QStringLiteral("&Add") + QLatin1String(kJobTabNouns[i][0]));
  btnEditClient->setText(QStringLiteral("&Edit") + QLatin1String(kJobTabNouns[i][0]));
  btnClearClients->setText(QStringLiteral("C&lear") + QLatin1String(kJobTabNouns[i][1]));
}

// Lists must be filled before their values are selected, and each frame must have its party before
// it is initialised.
void TFormVeskJobDetailsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskJobClass* j = job();
  if (!j) return;
  // The job's state is recorded before the controls are filled and can start writing to it, so
  // that undo goes back to the values from before this dialog.
  auto* command = undoController().DoCommand(std::make_unique<VeskEditorsCommand>(j, urest_VeskJob), undoLimit());
  command->SetUndoValue(j);
  // Stays set until all controls are filled. Without it, a signal in the middle could store
  // half-filled controls over the job's data.
  p_Filling = true;
  pcDetails->setCurrentIndex(0);
  for (int i = 0; i < 5; ++i) {
    frames[i]->veskClientData = JobParty(j, kJobTabKinds[i]);
    frames[i]->clientCollection = j->clientCollection();
    frames[i]->InitialiseData(j, nullptr, veskSystemData());
  }
  cbProjectType->clear();
  // Project types are numbered from 1. They are sorted here for display only, in a separate list,
  // so the order in the settings is not touched. Without settings the list stays empty.
  if (const VeskSystemDataClass* s = veskSystemData()) {
    QStringList types;
    for (int i = 1; i <= s->numberOfProjectTypes(); ++i) types << s->GetProjectType(i)->name();
    types.sort(Qt::CaseInsensitive);
    cbProjectType->addItems(types);
  }
  ebReferenceNo->setText(j->refNo());
  ebJobTitle->setText(j->name());
  SelectListText(cbStatus, j->status());
  ebInvoiceNumber->setText(j->invoiceNumber());
  ebDueDate->setText(JobDateText(j->dueDate()));
  ebCompletionDate->setText(JobDateText(j->completionDate()));
  ebCreationDate->setText(JobDateText(j->creationDate()));
  ebDesignTime->setText(DesignTimeToText(j->designTime()));
  p_DesignTimeEdited = false;
  const VeskClientDataClass* site = j->jobSite();
  ebAddress->setText(site->address());
  ebAddress2->setText(site->address2());
  ebTown->setText(site->suburb());
  SelectListText(cbState, site->state());
  ebPostCode->setText(site->postCode());
  ebMap->setText(site->addressMap());
  SelectListText(cbProjectType, j->projectType());
  ebPhotoPath->setText(j->photoPath());
  SetRichEditEncodedText(j->brief(), rebBrief);
  SetRichEditEncodedText(j->brief2(), rebBrief2);
  chbAddressAsClients->setChecked(j->addressAsClients());
  // Set explicitly because the box signals only a change: if it was already in the right state,
  // its handler does not run.
  pnlJobAddress->setVisible(!j->addressAsClients());
  p_Filling = false;
}

// Writes all of these fields whichever one was edited. The reference, the design time, the two
// dates and the address tick box are missing because each has its own way into the job.
void TFormVeskJobDetailsEditor::StoreFields() {
  VeskJobClass* j = job();
  if (p_Filling || !j) return;
  j->setName(ebJobTitle->text());
  j->setStatus(cbStatus->currentText());
  j->setInvoiceNumber(ebInvoiceNumber->text());
  VeskClientDataClass* site = j->jobSite();
  site->setAddress(ebAddress->text());
  site->setAddress2(ebAddress2->text());
  site->setSuburb(ebTown->text());
  site->setState(cbState->currentText());
  site->setPostCode(ebPostCode->text());
  site->setAddressMap(ebMap->text());
  j->setProjectType(cbProjectType->currentText());
  j->setPhotoPath(ebPhotoPath->text());
  j->setBrief(GetRichEditText(rebBrief));
  j->setBrief2(GetRichEditText(rebBrief2));
}

// A bad reference is reported and replaced by the last one the job accepted. With "12" stored,
// typing "12/3" names the slash and puts "12" back.
void TFormVeskJobDetailsEditor::CheckReference() {
  VeskJobClass* j = job();
  if (p_Filling || !j) return;
  const QChar bad = FirstInvalidReferenceCharacter(ebReferenceNo->text());
  if (!bad.isNull()) {
    ShowMessageNoDimmer(QStringLiteral("The reference entered is not valid.\r\nIt contain invalid character '") + bad +
                        QStringLiteral("'."));
    ebReferenceNo->setText(j->refNo());
    return;
  }
  j->setRefNo(ebReferenceNo->text());
}

void TFormVeskJobDetailsEditor::StoreDesignTime() {
  VeskJobClass* j = job();
  // Only a time the user typed is written back: a long design time is
  // never cut by showing and reading it.
  if (p_Filling || !j || !p_DesignTimeEdited) return;
  TDateTime value = 0;
  // Text that cannot be read as a time is replaced by the job's current value, and the job is left
  // unchanged.
  if (TextToDesignTime(ebDesignTime->text(), value)) {
    j->setDesignTime(value);
  } else {
    ebDesignTime->setText(DesignTimeToText(j->designTime()));
  }
  p_DesignTimeEdited = false;
}

// The dialog starts from today, not from the date stored so far. A negative result means cancelled
// and changes nothing.
void TFormVeskJobDetailsEditor::PickDate(bool due) {
  VeskJobClass* j = job();
  if (!j) return;
  const TDateTime chosen = chooseDate(QDateToDateTime(QDate::currentDate()));
  if (chosen < 0) return;
  (due ? ebDueDate : ebCompletionDate)->setText(ChosenDateText(chosen));
  if (due)
    j->setDueDate(chosen);
  else
    j->setCompletionDate(chosen);
}

// The texts go out as one flat list and come back by position: the frames in tab order, the title,
// three address lines if the job has its own address, then the two briefs. Both halves of this
// method must keep the same order.
void TFormVeskJobDetailsEditor::SpellCheck(bool explicitCheck) {
  VeskJobClass* j = job();
  if (!j) return;
  QStringList texts;
  for (TFrameVeskClientDetails* f : frames) texts << f->SpellTexts();
  // Taken once and used for both building and reading the list. If the two halves disagreed, the
  // briefs would be read from the wrong positions.
  const bool siteAddress = !chbAddressAsClients->isChecked();
  texts << ebJobTitle->text();
  if (siteAddress) texts << ebAddress->text() << ebAddress2->text() << ebTown->text();
  texts << GetRichEditText(rebBrief) << GetRichEditText(rebBrief2);
  // Each party's page is shown while its texts are checked, then the page
  // that was shown before.
  const int shownTab = pcDetails->currentIndex();
  const QStringList checked = SpellCheckTexts(this, texts, explicitCheck, [this, shownTab](int i) {
    constexpr int perParty = TFrameVeskClientDetails::kSpellTextCount;
    // Turns a text's position into its tab. With 4 texts per party, for example, text 6 gives 6 /
    // 4 = 1, the architect, while text 20 and later lie past the five parties and show the
    // original tab.
    pcDetails->setCurrentIndex(i < perParty * int(std::size(frames)) ? i / perParty : shownTab);
  });
  pcDetails->setCurrentIndex(shownTab);
  // A list of another length cannot be matched to the fields by position, so nothing is stored.
  if (checked.size() != texts.size()) return;
  int at = 0;
  for (TFrameVeskClientDetails* f : frames) {
    f->StoreSpellTexts(checked.mid(at, TFrameVeskClientDetails::kSpellTextCount));
    at += TFrameVeskClientDetails::kSpellTextCount;
  }
  ebJobTitle->setText(checked.at(at++));
  if (siteAddress) {
    ebAddress->setText(checked.at(at++));
    ebAddress2->setText(checked.at(at++));
    ebTown->setText(checked.at(at++));
  }
  // The briefs keep their line breaks: the checker changes words only.
  rebBrief->setPlainText(QString(checked.at(at++)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  // The replacement works on a copy, because it changes the string in place and the list's entry
  // is read-only here.
  rebBrief2->setPlainText(QString(checked.at(at++)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  // Filling the fields in code does not signal finished editing, so the corrected texts are stored
  // explicitly.
  StoreFields();
}

void TFormVeskJobDetailsEditor::ActionOKExecute() {
  // An edit may still be open when OK comes from the keyboard, so all the pending values are
  // collected before anything is tested.
  CheckReference();
  StoreDesignTime();
  StoreFields();
  for (TFrameVeskClientDetails* f : frames) f->StoreFields();
  VeskJobClass* j = job();
  VeskSystemDataClass* s = veskSystemData();
  if (!j || !s) return;
  // A reference of spaces only counts as missing. Returning here leaves the dialog open, with the
  // values already stored in the job.
  if (j->refNo().trimmed().isEmpty()) {
    ShowMessageNoDimmer(
        QStringLiteral("No reference has been entered.\r\nYou must enter a reference Number before continuing."));
    return;
  }
  if (s->systemData.DoSpellCheck) SpellCheck(false);
  // Comes after the reference test because the reference is the proposed file name. If the user
  // gives up, the base class is not reached and the editor stays open.
  if (newJob && !ChooseNewJobFile(*j, *s, chooseJobFile)) return;
  TFormVeskBaseEditor::ActionOKExecute();
}
