/*
 * Runs the dialog for the program-wide options and holds the stress ratio and rounding checks that
 * go with it. The constructor builds the pages, InitialiseControls fills them from the settings,
 * and OK passes through the folder check, StoreControls and the save to file. Most values wait in
 * the controls until OK, while hot keys and pens are edited in copies. The stress ratio and
 * material code go into the settings at once, so their opening values are kept for a cancel.
 * p_Filled separates the filling of the controls from the user's own changes.
 */
#include "VeskSystemDataEditor.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

#include <QKeyEvent>

#include "VeskColor.h"
#include "VeskCommonDataModule.h"
#include "VeskHotKey.h"
#include "VeskOptionsColourPick.h"
#include "VeskPen.h"
#include "VeskPenEditor.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemPrintDataEditor.h"
#include "VeskViewData.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskRounding.h"
#include "VeskSavingInProgress.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "ZuriRuvozStartUp.h"
#include "VeskNumberEntry.h"

namespace {
// Both the range check and the message text read these limits, so changing them here keeps the two
// in step.
constexpr double kStressRatioLow = 0.01;
constexpr double kStressRatioHigh = 2.0;
constexpr int kRoundingDigitsLimit = 18;

// The ten rounding rows, in the order of the grid.
struct OptionsRoundingRow {
  const char* title;
  VeskRoundingRule rule;
};
// The index in this table is also the grid's row number when the titles, the values shown and the
// values stored are handled. Reordering it is harmless as long as those three keep using the same
// index.
const OptionsRoundingRow kOptionsRoundingRows[] = {
    {"Force (kN)", VeskRoundingRule::Force},       {"Moment (kNm)", VeskRoundingRule::Moment},
    {"Pressure (kPa)", VeskRoundingRule::Pressure}, {"Distance (mm)", VeskRoundingRule::Distance},
    {"Area (mm^2)", VeskRoundingRule::Area},        {"Inertia (mm^4)", VeskRoundingRule::Inertia},
    {"Stress ratio", VeskRoundingRule::StressRatio}, {"Stress (MPa)", VeskRoundingRule::Stress},
    {"Volume (mm^3)", VeskRoundingRule::Volume},    {"Angle (deg)", VeskRoundingRule::Angle},
};

// Gives the folder exactly as typed, less outer blanks, with a closing separator added where there
// is none: "D:/Data" becomes "D:/Data/", while "D:\Data\" is left alone. Blank text becomes "/",
// so StoreControls tests for an empty path before it calls this.
QString OptionsWithSeparator(const QString& folder) {
  const QString f = folder.trimmed();
  return f.endsWith(u'/') || f.endsWith(u'\\') ? f : f + u'/';
}

QString OptionsNumberText(double value) { return QString::number(value, 'f', 2); }

// Whole numbers in the digits columns, a decimal in the value column; digits
// above the limit are refused and the cell stays in edit.
class OptionsRoundingDelegate : public QStyledItemDelegate {
 public:
  // The editor is held as a plain pointer for its ignoreValidate flag and its grid. The delegate's
  // parent is the grid, which deletes it.
  OptionsRoundingDelegate(TFormVeskSystemDataEditor* editor, QObject* parent)
      : QStyledItemDelegate(parent), p_Editor(editor) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    Q_UNUSED(index);
    return edit;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    static_cast<QLineEdit*>(editor)->setText(index.data().toString());
  }
  // Text that is refused leaves the model untouched, so the cell falls back to its former number.
  // Column 1 takes a decimal of zero or more; columns 0 and 2 go on to the whole-number test and
  // the digits limit.
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    const QString text = static_cast<QLineEdit*>(editor)->text().trimmed();
    if (index.column() == 1) {
      double value = 0;
      if (ReadVeskNumber(text, value) && value >= 0) model->setData(index, QString::number(value));
      return;
    }
    bool ok = false;
    const int digits = text.toInt(&ok);
    // toInt reports failure for empty text and for text such as "3.5", and those entries are
    // dropped without a message. A whole number above the limit does get one: 18 is stored, 19 is
    // explained and the cell opened again.
    if (!ok || digits < 0) return;
    const QString error = VeskRoundingDigitsError(index.column(), digits);
    if (error.isEmpty()) {
      model->setData(index, QString::number(digits));
      return;
    }
    if (!p_Editor->ignoreValidate) ShowMessageNoDimmer(error);
    auto* view = p_Editor->sgRounding;
    // The view is still finishing the present edit while this method runs, so reopening the cell
    // waits for the next turn of the event loop. Giving the view as context cancels the call if
    // the grid is destroyed first.
    QTimer::singleShot(0, view, [view, index] {
      view->setCurrentIndex(index);
      view->edit(index);
    });
  }

 private:
  TFormVeskSystemDataEditor* p_Editor;
};

QWidget* OptionsPage(QTabWidget* tabs, const QString& caption) {
  auto* page = new QWidget(tabs);
  tabs->addTab(page, caption);
  return page;
}

// The range set here is also a clamp: setValue(90) on a box made for 1 to 60 shows 60.
QSpinBox* OptionsSpin(QWidget* parent, int low, int high, int step = 1) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(low, high);
  spin->setSingleStep(step);
  return spin;
}

// A spin edit followed by its unit label.
QHBoxLayout* OptionsSpinWithUnit(QSpinBox* spin, QLabel* unit) {
  // The row is created without a parent and passes to the form layout it is added to. Callers may
  // first insert a check box at position 0, ahead of the spin box.
  auto* row = new QHBoxLayout;
  row->addWidget(spin);
  row->addWidget(unit);
  row->addStretch(1);
  return row;
}
}  // namespace

// The slack of 1e-12 keeps a number that lies a rounding error outside a limit from being refused.
// With the present limits 0.01 and 2 pass, while 0 and 2.01 fail. Infinities and NaN are turned
// away first. The model settings dialog relies on this same test.
bool VeskStressRatioInRange(double value) {
  return std::isfinite(value) && value >= kStressRatioLow - 1e-12 && value <= kStressRatioHigh + 1e-12;
}

QString VeskStressRatioRangeMessage() {
  return VeskRangeMessage(QStringLiteral("Maximum stress ratio"), kStressRatioLow, kStressRatioHigh);
}

// The singular is used for exactly 1, so 0 would read "Minutes" or "Entries". The flag picks the
// word, minutes for the time intervals and entries for the recent-file count.
QString VeskIntervalUnitLabel(int value, bool minutes) {
  if (minutes) return value == 1 ? QStringLiteral("Minute") : QStringLiteral("Minutes");
  return value == 1 ? QStringLiteral("Entry") : QStringLiteral("Entries");
}

// An empty result means the digits are accepted. The column number selects the wording, 0 for the
// first digits column and 2 for the rounding one; column 1 holds a value, not a digit count, and
// gets no error from here.
QString VeskRoundingDigitsError(int valueColumn, int digits) {
  if (digits <= kRoundingDigitsLimit) return QString();
  if (valueColumn == 0)
    return QStringLiteral("The number of significant digits must be less or equal to ") +
           QString::number(kRoundingDigitsLimit) + QStringLiteral(".");
  if (valueColumn == 2)
    return QStringLiteral("The number of round to number of significant digits must be less or equal to ") +
           QString::number(kRoundingDigitsLimit) + QStringLiteral(".");
  return QString();
}

QString VeskDataBaseFolderQuestion(const QString& folder) {
  return QStringLiteral("DataBase directory \"") + folder + QStringLiteral("\" cannot be found.\n") +
         QStringLiteral("Do you want to create new DataBase directory \"") + folder + QStringLiteral("\"?");
}

// Does nothing when the settings are null or their parent is not a settings collection, since it
// is the parent that is handed to the save. An EVeskException is shown and goes no further, so the
// caller carries on with its OK handling after a failed write.
void SaveSettingsOfEditor(QWidget* owner, VeskSystemDataClass* settings) {
  VeskObjectClass* parent = settings ? settings->parent() : nullptr;
  if (!parent || !parent->IsA(VeskSystemDataCollectionClass::StaticClassInfo())) return;
  try {
    SaveWithProgress(owner, parent, settings, true, svk_SystemData);
  } catch (const EVeskException& e) {
    // The options stay as set; only the file could not be written.
    ShowMessageNoDimmer(e.message());
  }
}

// ---------------------------------------------------------------------------

TFormVeskSystemDataEditor::TFormVeskSystemDataEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent), defaultDataBasePath(VeskSuitePaths::Standard().DefaultDataBasePath) {
  setWindowTitle(QStringLiteral("System data editor"));
  // The settings snapshot is not a job edit: values stored at once are put
  // back without a job model too.
  p_UndoWithoutModel = true;
  auto* layout = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  layout->addWidget(pcMain);
  // The order of these calls is the order of the tabs. InitialiseControls opens the dialog with
  // index 0 and so depends on the general page being built first.
  BuildGeneralPage();
  BuildPreferencesPages();
  BuildPrintPage();
  BuildRoundingPage();
  BuildHotKeyPage();
  BuildSchedulePages();
  resize(640, 500);
}

TFormVeskSystemDataEditor::~TFormVeskSystemDataEditor() = default;

void TFormVeskSystemDataEditor::BuildPrintPage() {
  tsPrint = OptionsPage(pcMain, QStringLiteral("Print      "));
  auto* layout = new QVBoxLayout(tsPrint);
  FrameSystemPrintDataEditor = new TFrameVeskSystemPrintDataEditor(tsPrint);
  layout->addWidget(FrameSystemPrintDataEditor);
}

void TFormVeskSystemDataEditor::BuildHotKeyPage() {
  tsHotKey = OptionsPage(pcMain, QStringLiteral("Hot key "));
  auto* layout = new QVBoxLayout(tsHotKey);
  sgHotKey = new QTableWidget(0, 3, tsHotKey);
  sgHotKey->setObjectName(QStringLiteral("sgHotKey"));
  sgHotKey->setHorizontalHeaderLabels({QString(), QStringLiteral("Description"), QStringLiteral("Hot key")});
  sgHotKey->verticalHeader()->hide();
  sgHotKey->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgHotKey->setSelectionMode(QAbstractItemView::SingleSelection);
  // The grid has no cell editing, so the filter is how a key combination gets in: HotKeyEvent sees
  // the keys before the grid does.
  sgHotKey->installEventFilter(this);
  layout->addWidget(sgHotKey);
  connect(pcMain, &QTabWidget::currentChanged, this, [this] {
    if (pcMain->currentWidget() == tsHotKey) SizeHotKeyGrid();
  });
}

void TFormVeskSystemDataEditor::BuildSchedulePages() {
  tsSchedule = OptionsPage(pcMain, QStringLiteral("Schedule"));
  auto* outer = new QVBoxLayout(tsSchedule);
  pcSchedule = new QTabWidget(tsSchedule);
  outer->addWidget(pcSchedule);
  // Takes the address of the member pointer with its caption, so that the new box can be assigned
  // to the member inside the loop. The layout is returned for the caller to close with a stretch.
  auto checks = [](QWidget* page, std::initializer_list<std::pair<QCheckBox**, const char*>> boxes) {
    auto* layout = new QVBoxLayout(page);
    for (const auto& [box, caption] : boxes) {
      *box = new QCheckBox(QString::fromLatin1(caption), page);
      layout->addWidget(*box);
    }
    return layout;
  };
  tsScheduleDefault = OptionsPage(pcSchedule, QStringLiteral("Default"));
  checks(tsScheduleDefault, {{&chbShowMaterialCost, "Show material cost"},
                             {&chbShowEmbodiedEnergy, "Show embodied energy"},
                             {&chbShowWeights, "Show weights"},
                             {&chbShowTreatmentCost, "Show treatment cost"}})
      ->addStretch(1);
  tsScheduleOptions = OptionsPage(pcSchedule, QStringLiteral("Options "));
  auto* pens = new QVBoxLayout(tsScheduleOptions);
  // Builds a titled group around a pen frame and returns the frame for its member. It captures the
  // pens layout by reference, so it must be used within this method.
  auto pen = [&](const char* caption) {
    auto* box = new QGroupBox(QString::fromLatin1(caption), tsScheduleOptions);
    auto* inner = new QVBoxLayout(box);
    auto* frame = new TFrameVeskPenEditor(box);
    inner->addWidget(frame);
    pens->addWidget(box);
    return frame;
  };
  FrameOutsidePen = pen(" Outside line pen properties");
  FrameHeaderPen = pen(" Header line pen properties");
  FrameHorizontalPen = pen(" Horizontal line pen properties");
  FrameVerticalPen = pen(" Vertical line pen properties");
  pens->addStretch(1);
  tsScheduleView = OptionsPage(pcSchedule, QStringLiteral("View "));
  checks(tsScheduleView, {{&chbPrintBorderAroundSched, "Show border around schedule"},
                          {&chbShowCrossSections, "Show cross sections"},
                          {&chbShowRevisions, "Show revisions"},
                          {&chbShowScheduleNote, "Show schedule note"}})
      ->addStretch(1);
}

void TFormVeskSystemDataEditor::SizeHotKeyGrid() {
  constexpr int kNumberWidth = 25;
  constexpr int kHotKeyWidth = 125;
  sgHotKey->setColumnWidth(0, kNumberWidth);
  sgHotKey->setColumnWidth(2, kHotKeyWidth);
  // The description takes what the other two leave, also after a resize.
  sgHotKey->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // The first column is numbered from the row position, so the numbers run 1, 2, 3 without gaps
  // even where FillHotKeys left out keys of other kinds.
  for (int r = 0; r < sgHotKey->rowCount(); ++r)
    if (QTableWidgetItem* number = sgHotKey->item(r, 0)) number->setText(QString::number(r + 1));
}

// Rebuilds the grid and p_HotKeys together, so that grid row r belongs to p_HotKeys[r];
// HotKeyEvent depends on that match. Both are left empty when the settings or the module's data
// are missing. The settings number their keys from 1, hence the loop bounds.
void TFormVeskSystemDataEditor::FillHotKeys() {
  p_HotKeys.clear();
  sgHotKey->setRowCount(0);
  VeskSystemDataClass* s = veskSystemData();
  if (!s || !moduleSystemData) return;
  const HotKeyTypes kinds = moduleSystemData->hotKeySet();
  for (int i = 1; i <= s->numberOfHotKeys(); ++i) {
    VeskHotKeyClass* hotKey = s->GetHotKey(i);
    if (!hotKey || !kinds.Contains(hotKey->keyType())) continue;
    // Edits go into a copy, and the original pointer is kept beside it for StoreSchedule.
    // Cancelling therefore leaves the real hot keys as they were.
    auto copy = std::make_unique<VeskHotKeyClass>(nullptr);
    copy->setKeyType(hotKey->keyType());
    hotKey->PastePropertiesTo(copy.get(), false);
    const int row = sgHotKey->rowCount();
    sgHotKey->insertRow(row);
    const QString cells[3] = {QString::number(row + 1), copy->typeHeader(), copy->hotKey()};
    for (int c = 0; c < 3; ++c) sgHotKey->setItem(row, c, new QTableWidgetItem(cells[c]));
    p_HotKeys.push_back({hotKey, std::move(copy)});
  }
  SizeHotKeyGrid();
}

// Returns true for a key it has consumed, which keeps it from the grid. It acts only while a cell
// of the hot key column is current; elsewhere the grid handles its keys as usual.
bool TFormVeskSystemDataEditor::HotKeyEvent(QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  const int row = sgHotKey->currentRow();
  if (sgHotKey->currentColumn() != 2 || row < 0 || row >= int(p_HotKeys.size())) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  VeskHotKeyClass* copy = p_HotKeys[std::size_t(row)].copy.get();
  const Qt::KeyboardModifiers held = key->modifiers();
  const bool shift = held.testFlag(Qt::ShiftModifier), ctrl = held.testFlag(Qt::ControlModifier),
             alt = held.testFlag(Qt::AltModifier);
  if (event->type() == QEvent::KeyPress) {
    // A letter counts only together with Shift, Ctrl or Alt. Pressing Ctrl+K stores key 75 with
    // ctrl set and the other two flags cleared; K alone leaves the copy as it was, though the key
    // press is still consumed.
    if ((shift || ctrl || alt) && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
      // Qt's letter keys are the upper-case character codes the file stores.
      copy->setKey(key->key());
      copy->setShift(shift);
      copy->setCtrl(ctrl);
      copy->setAlt(alt);
    }
  } else if (QTableWidgetItem* cell = sgHotKey->item(row, 2)) {
    // The cell is rewritten on release from what the copy holds, so releasing a combination that
    // was not accepted shows the earlier hot key again.
    cell->setText(copy->hotKey());
  }
  // Moving between cells stays with the grid; nothing is typed into a cell.
  const int k = key->key();
  const bool navigation = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right ||
                          k == Qt::Key_Tab || k == Qt::Key_Backtab;
  return !navigation;
}

// Loads the schedule tab from the module's view data and hides the tab when there is none. The
// settings pointer is used without a test further down, which is sound because InitialiseControls
// returns before this call when there are no settings.
void TFormVeskSystemDataEditor::FillSchedule() {
  p_Pens.clear();
  VeskScheduleViewDataClass* view = moduleSystemData ? moduleSystemData->scheduleViewData() : nullptr;
  pcMain->setTabVisible(pcMain->indexOf(tsSchedule), view != nullptr);
  if (!view) return;
  const std::pair<TFrameVeskPenEditor*, VeskPenClass*> frames[] = {
      {FrameOutsidePen, view->outsideLinePen()},
      {FrameHeaderPen, view->headerLinePen()},
      {FrameHorizontalPen, view->horizontalLinePen()},
      {FrameVerticalPen, view->verticalLinePen()},
  };
  for (const auto& [frame, pen] : frames) {
    auto copy = std::make_unique<VeskPenClass>(nullptr);
    // A missing pen leaves the copy with its initial properties, so the frame still has something
    // to show. StoreSchedule skips such an entry, as there is no pen to write to.
    if (pen) pen->PastePropertiesTo(copy.get(), false);
    // The frame receives a plain pointer, while p_Pens owns the copy. Moving the unique_ptr into
    // the vector does not move the pen itself, so the pointer stays valid until p_Pens is cleared
    // or destroyed.
    frame->linePen = copy.get();
    frame->DoOnShow();
    p_Pens.push_back({pen, std::move(copy)});
  }
  chbShowMaterialCost->setChecked(view->showMaterialCost());
  chbShowEmbodiedEnergy->setChecked(view->showEmbodiedEnergy());
  chbShowWeights->setChecked(view->showWeights());
  chbShowTreatmentCost->setChecked(view->showTreatmentCost());
  chbPrintBorderAroundSched->setChecked(veskSystemData()->systemData.PrintBorderAroundSched);
  chbShowCrossSections->setChecked(view->showCrossSections());
  chbShowRevisions->setChecked(view->showRevisions());
  chbShowScheduleNote->setChecked(view->showScheduleNote());
}

void TFormVeskSystemDataEditor::StoreSchedule() {
  // Hot keys are written before the test for view data because they don't depend on it: a module
  // without a schedule can still have its keys changed. The pointers to the originals date from
  // FillHotKeys, so those objects must live as long as the dialog's edit.
  for (EditedHotKey& h : p_HotKeys) h.copy->PastePropertiesTo(h.hotKey, false);
  VeskScheduleViewDataClass* view = moduleSystemData ? moduleSystemData->scheduleViewData() : nullptr;
  if (!view) return;
  for (EditedPen& p : p_Pens)
    if (p.pen) p.copy->PastePropertiesTo(p.pen, false);
  veskSystemData()->systemData.PrintBorderAroundSched = chbPrintBorderAroundSched->isChecked();
  view->setShowMaterialCost(chbShowMaterialCost->isChecked());
  view->setShowEmbodiedEnergy(chbShowEmbodiedEnergy->isChecked());
  view->setShowWeights(chbShowWeights->isChecked());
  view->setShowTreatmentCost(chbShowTreatmentCost->isChecked());
  view->setShowCrossSections(chbShowCrossSections->isChecked());
  view->setShowRevisions(chbShowRevisions->isChecked());
  view->setShowScheduleNote(chbShowScheduleNote->isChecked());
}

void TFormVeskSystemDataEditor::BuildGeneralPage() {
  tsGeneral = OptionsPage(pcMain, QStringLiteral("General "));
  auto* layout = new QVBoxLayout(tsGeneral);
  auto* box = new QGroupBox(QStringLiteral("Material database path"), tsGeneral);
  auto* row = new QHBoxLayout(box);
  edDataBasePath = new QLineEdit(box);
  edDataBasePath->setObjectName(QStringLiteral("edDataBasePath"));
  btnBrowseDataBasePath = new QPushButton(QStringLiteral("..."), box);
  btnBrowseDataBasePath->setAutoDefault(false);
  row->addWidget(edDataBasePath, 1);
  row->addWidget(btnBrowseDataBasePath);
  layout->addWidget(box);
  btnDefaultDataBasePath = new QPushButton(QStringLiteral("Set to default database path"), tsGeneral);
  btnDefaultDataBasePath->setAutoDefault(false);
  layout->addWidget(btnDefaultDataBasePath, 0, Qt::AlignLeft);
  layout->addStretch(1);
  // A long path may not fit in the box, so its full text is repeated in the tool tip whenever it
  // changes, by typing or by one of the buttons.
  connect(edDataBasePath, &QLineEdit::textChanged, edDataBasePath, [this](const QString& text) {
    edDataBasePath->setToolTip(text);
  });
  connect(btnDefaultDataBasePath, &QPushButton::clicked, this, [this] {
    // Trailing separators are cut for display, so "D:/Data/" shows as "D:/Data". A single
    // character is left alone, which preserves a root of "/". OptionsWithSeparator puts the
    // separator back when the path is stored.
    QString path = defaultDataBasePath;
    while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(u'\\'))) path.chop(1);
    edDataBasePath->setText(path);
  });
  connect(btnBrowseDataBasePath, &QPushButton::clicked, this, [this] {
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Material database path"), edDataBasePath->text());
    // A cancelled folder dialog returns an empty string, and the path in the box is then kept.
    if (!folder.isEmpty()) edDataBasePath->setText(QDir::toNativeSeparators(folder));
  });
}

void TFormVeskSystemDataEditor::BuildPreferencesPages() {
  tsPreferences = OptionsPage(pcMain, QStringLiteral("Preferences "));
  auto* outer = new QVBoxLayout(tsPreferences);
  pcPreferences = new QTabWidget(tsPreferences);
  pcPreferences->setObjectName(QStringLiteral("pcPreferences"));
  outer->addWidget(pcPreferences);

  // "Design"
  tsDesign = OptionsPage(pcPreferences, QStringLiteral("Design"));
  auto* design = new QFormLayout(tsDesign);
  ebMaxStressRatio = new QLineEdit(tsDesign);
  ebMaxStressRatio->setObjectName(QStringLiteral("ebMaxStressRatio"));
  ebMaxStressRatio->setToolTip(
      QStringLiteral("This may be set to any desired value. (eg. Can be used for farm structure as 1.20)"));
  design->addRow(QStringLiteral("Max stress ratio"), ebMaxStressRatio);
  cbMaterialCodeType = new QComboBox(tsDesign);
  // The position of an entry is used directly as the MaterialCodeTypeSet value, both when the box
  // is filled and when a choice is stored. The entries must therefore stay in the order of that
  // type's values, and sorting them would change what they mean.
  cbMaterialCodeType->addItems({QStringLiteral("Australian code"), QStringLiteral("New Zealand code")});
  cbMaterialCodeType->setToolTip(QStringLiteral("Select the country that the project adheres to"));
  design->addRow(QStringLiteral("Material code type"), cbMaterialCodeType);

  // "General "
  tsPreferencesGeneral = OptionsPage(pcPreferences, QStringLiteral("General "));
  // The tab is looked up by its page instead of by a fixed number, so adding a page before it
  // doesn't move the tip. InitialiseControls does use a fixed index for this page, 1, and that has
  // to follow such a change.
  pcPreferences->setTabToolTip(pcPreferences->indexOf(tsPreferencesGeneral),
                               QStringLiteral("Sets the number of back ups created"));
  auto* general = new QFormLayout(tsPreferencesGeneral);
  auto check = [](QWidget* page, const char* caption, const char* hint = nullptr) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), page);
    if (hint) box->setToolTip(QString::fromUtf8(hint));
    return box;
  };
  chbConfirmToDelete = check(tsPreferencesGeneral, "Confirm to delete", "Provide final prompt befor deleting a mark");
  general->addRow(chbConfirmToDelete);
  chbMeasureDesignTime = check(tsPreferencesGeneral, "Measure design time - stop after break of ");
  sebBreakInterval = OptionsSpin(tsPreferencesGeneral, 1, 60);
  lbBreakIntervalUnit = new QLabel(tsPreferencesGeneral);
  auto* breakRow = OptionsSpinWithUnit(sebBreakInterval, lbBreakIntervalUnit);
  // The check box goes in front of the spin box, so its caption, the number and the unit read as
  // one sentence.
  breakRow->insertWidget(0, chbMeasureDesignTime);
  general->addRow(breakRow);
  chbSaveDeletedMarks = check(tsPreferencesGeneral, "Save deleted marks",
                              "Tranfer deleted marks to a backup file with optional change of mark label");
  general->addRow(chbSaveDeletedMarks);
  chbDoSpellCheck = check(tsPreferencesGeneral, "Do automatic spell check",
                          "check all spelling before closing form or intpu dialog");
  general->addRow(chbDoSpellCheck);
  chbSaveMarkNameInUC =
      check(tsPreferencesGeneral, "Save mark name in upper case", "Always convert mark lables to uppercase");
  general->addRow(chbSaveMarkNameInUC);
  sebScrollIncrementSpeed = OptionsSpin(tsPreferencesGeneral, 5, 150, 5);
  general->addRow(QStringLiteral("Scroll increment speed"), sebScrollIncrementSpeed);
  sebLastFileCount = OptionsSpin(tsPreferencesGeneral, 2, 15);
  lbLastFileCountUnit = new QLabel(tsPreferencesGeneral);
  general->addRow(QStringLiteral("Recently used file list"), OptionsSpinWithUnit(sebLastFileCount, lbLastFileCountUnit));
  sebNumberOfUndoRedoCopies = OptionsSpin(tsPreferencesGeneral, 0, 10);
  general->addRow(QStringLiteral("Number of Undo Redo copies"), sebNumberOfUndoRedoCopies);
  chbDoAutomaticUpdate =
      check(tsPreferencesGeneral, "Do automatic update", "Always check for updates on program start");
  general->addRow(chbDoAutomaticUpdate);
  chbConfirmToCancel =
      check(tsPreferencesGeneral, "Confirm to cancel", "provide a final confirmation to cancel an operation");
  general->addRow(chbConfirmToCancel);

  // "File management "
  tsFileManagement = OptionsPage(pcPreferences, QStringLiteral("File management "));
  auto* files = new QFormLayout(tsFileManagement);
  chbZipJobFiles = check(tsFileManagement, "Zip job files");
  files->addRow(chbZipJobFiles);
  chbZipVeskCommonFiles = check(tsFileManagement, "Zip VESK common backup files");
  files->addRow(chbZipVeskCommonFiles);
  sebNumberOfJobFilesBackups = OptionsSpin(tsFileManagement, 1, 20);
  files->addRow(QStringLiteral("Number of job files backups"), sebNumberOfJobFilesBackups);
  sebNumberOfVeskCommonFilesBackups = OptionsSpin(tsFileManagement, 1, 20);
  files->addRow(QStringLiteral("Number of VESK common files backups"), sebNumberOfVeskCommonFilesBackups);
  chbAutomaticSaveRecovery = check(tsFileManagement, "Automatically save for crash recovery after every");
  sebRecoverySavingInterval = OptionsSpin(tsFileManagement, 1, 10);
  lbRecoveryIntervalUnit = new QLabel(tsFileManagement);
  auto* recoveryRow = OptionsSpinWithUnit(sebRecoverySavingInterval, lbRecoveryIntervalUnit);
  recoveryRow->insertWidget(0, chbAutomaticSaveRecovery);
  files->addRow(recoveryRow);
  chbAutomaticSaveRemind = check(tsFileManagement, "Automatically remind to save after every");
  sebRemindSavingInterval = OptionsSpin(tsFileManagement, 1, 60);
  lbRemindIntervalUnit = new QLabel(tsFileManagement);
  auto* remindRow = OptionsSpinWithUnit(sebRemindSavingInterval, lbRemindIntervalUnit);
  remindRow->insertWidget(0, chbAutomaticSaveRemind);
  files->addRow(remindRow);
  chbValidateJobFiles = check(tsFileManagement, "Validate job files after saving");
  files->addRow(chbValidateJobFiles);

  // "View options "
  tsViewOptions = OptionsPage(pcPreferences, QStringLiteral("View options "));
  auto* view = new QFormLayout(tsViewOptions);
  chbShowDesignTime = check(tsViewOptions, "Show design time on main form");
  view->addRow(chbShowDesignTime);
  chbShowFocusColor = check(tsViewOptions, "Show focus color");
  chbShowFocusBorder = check(tsViewOptions, "Show focus border");
  chbShowFocusLabel = check(tsViewOptions, "Show focus label");
  auto* focusRow = new QHBoxLayout;
  for (QCheckBox* b : {chbShowFocusColor, chbShowFocusBorder, chbShowFocusLabel}) focusRow->addWidget(b);
  focusRow->addStretch(1);
  view->addRow(focusRow);
  cbHintStyle = new QComboBox(tsViewOptions);
  // These entries are also matched by position, here with the values of THintStyle.
  cbHintStyle->addItems({QStringLiteral("Rectangle"), QStringLiteral("Rounded")});
  view->addRow(QStringLiteral("Hint style"), cbHintStyle);
  chbShowDimmerForm = check(tsViewOptions, "Show dimmed background");
  sebDimmerAlphaBlendValue = OptionsSpin(tsViewOptions, 50, 200, 5);
  pnDimmerFormColor = new QLabel(tsViewOptions);
  pnDimmerFormColor->setFixedSize(40, 20);
  pnDimmerFormColor->setFrameShape(QFrame::Panel);
  pnDimmerFormColor->setAutoFillBackground(true);
  btnDimmerFormColor = new QPushButton(QStringLiteral("..."), tsViewOptions);
  btnDimmerFormColor->setAutoDefault(false);
  btnDimmerFormColor->setFixedWidth(30);
  auto* dimmerRow = new QHBoxLayout;
  dimmerRow->addWidget(chbShowDimmerForm);
  dimmerRow->addWidget(sebDimmerAlphaBlendValue);
  dimmerRow->addWidget(pnDimmerFormColor);
  dimmerRow->addWidget(btnDimmerFormColor);
  dimmerRow->addStretch(1);
  view->addRow(dimmerRow);
  chbReturnIsTab = check(tsViewOptions, "Return is tab");
  view->addRow(chbReturnIsTab);
  auto* statusBox = new QGroupBox(QStringLiteral(" Status bar data type "), tsViewOptions);
  auto* statusRow = new QHBoxLayout(statusBox);
  rbStatusBarClient = new QRadioButton(QStringLiteral("Client"), statusBox);
  rbStatusBarJobTitle = new QRadioButton(QStringLiteral("Job title"), statusBox);
  rbStatusBarClientJobTitle = new QRadioButton(QStringLiteral("Client && Job title"), statusBox);
  for (QRadioButton* b : {rbStatusBarClient, rbStatusBarJobTitle, rbStatusBarClientJobTitle}) statusRow->addWidget(b);
  view->addRow(statusBox);
  sebStatusBarDataWidth = OptionsSpin(tsViewOptions, 200, 800, 10);
  view->addRow(QStringLiteral("Status bar data width"), sebStatusBarDataWidth);
  chbShowMarksInTreeView = check(tsViewOptions, "Show marks in Tree view");
  // A hidden box still takes part in the bindings below, so its setting is loaded and written back
  // with the others. The hidden transparency box is likewise filled in InitialiseControls and read
  // in StoreControls.
  chbShowMarksInTreeView->hide();
  ebTransparencyIndex = new QLineEdit(tsViewOptions);
  ebTransparencyIndex->hide();

  // Pairs the boxes with their fields in the settings structure, and InitialiseControls and
  // StoreControls pass the whole set through Show and Store. A new check box needs an entry here,
  // or separate lines in both of those methods, to be loaded and saved.
  p_Bindings.checks = {
      {chbDoSpellCheck, &VeskSystemDataSaveDataType::DoSpellCheck},
      {chbDoAutomaticUpdate, &VeskSystemDataSaveDataType::DoAutomaticUpdate},
      {chbSaveMarkNameInUC, &VeskSystemDataSaveDataType::SaveMarkNameInUC},
      {chbValidateJobFiles, &VeskSystemDataSaveDataType::ValidateJobFiles},
      {chbZipJobFiles, &VeskSystemDataSaveDataType::ZipJobFiles},
      {chbZipVeskCommonFiles, &VeskSystemDataSaveDataType::ZipVeskCommonFiles},
      {chbConfirmToDelete, &VeskSystemDataSaveDataType::ConfirmToDelete},
      {chbConfirmToCancel, &VeskSystemDataSaveDataType::ConfirmToCancel},
      {chbSaveDeletedMarks, &VeskSystemDataSaveDataType::SaveDeletedMarks},
      {chbAutomaticSaveRecovery, &VeskSystemDataSaveDataType::AutomaticSaveRecovery},
      {chbAutomaticSaveRemind, &VeskSystemDataSaveDataType::AutomaticSaveRemind},
      {chbMeasureDesignTime, &VeskSystemDataSaveDataType::MeasureDesignTime},
      {chbShowDesignTime, &VeskSystemDataSaveDataType::ShowDesignTime},
      {chbShowMarksInTreeView, &VeskSystemDataSaveDataType::ShowMarksInTreeView},
      {chbShowFocusColor, &VeskSystemDataSaveDataType::ShowFocusColor},
      {chbShowFocusBorder, &VeskSystemDataSaveDataType::ShowFocusBorder},
      {chbShowFocusLabel, &VeskSystemDataSaveDataType::ShowFocusLabel},
      {chbReturnIsTab, &VeskSystemDataSaveDataType::ReturnIsTab},
      {chbShowDimmerForm, &VeskSystemDataSaveDataType::ShowDimmerForm},
  };
  // The recent-file count is stored through its setter, which shortens the list.
  p_Bindings.spins = {
      {sebRecoverySavingInterval, &VeskSystemDataSaveDataType::RecoverySavingInterval},
      {sebRemindSavingInterval, &VeskSystemDataSaveDataType::RemindSavingInterval},
      {sebBreakInterval, &VeskSystemDataSaveDataType::BreakInterval},
      {sebScrollIncrementSpeed, &VeskSystemDataSaveDataType::ScrollIncrementSpeed},
      {sebDimmerAlphaBlendValue, &VeskSystemDataSaveDataType::DimmerAlphaBlendValue},
      {sebNumberOfJobFilesBackups, &VeskSystemDataSaveDataType::NumberOfJobFilesBackups},
      {sebNumberOfVeskCommonFilesBackups, &VeskSystemDataSaveDataType::NumberOfVeskCommonFilesBackups},
      {sebNumberOfUndoRedoCopies, &VeskSystemDataSaveDataType::NumberOfUndoRedoCopies},
      {sebStatusBarDataWidth, &VeskSystemDataSaveDataType::StatusBarDataWidth},
  };

  // editingFinished comes on Return as well as on loss of focus. A second call for the same text
  // is harmless, since ebExit returns early once the stored ratio matches.
  connect(ebMaxStressRatio, &QLineEdit::editingFinished, this, [this] { ebExit(ebMaxStressRatio); });
  connect(cbMaterialCodeType, &QComboBox::currentIndexChanged, this, [this](int index) {
    // currentIndexChanged is also sent when the program sets the index, so p_Filled holds the
    // writing back while InitialiseControls runs. A user's choice takes effect at once, before OK;
    // UndoUnconfirmedChanges restores the opening code on a cancel.
    if (!p_Filled || !veskSystemData() || index < 0) return;
    veskSystemData()->systemData.MaterialCodeType = MaterialCodeTypeSet(index);
  });
  connect(chbShowFocusColor, &QCheckBox::clicked, this, [this] { chbClick(chbShowFocusColor); });
  // These four are the spin boxes with a unit label. valueChanged keeps the word in the singular
  // or plural, and the event filter makes the label follow the focus.
  for (QSpinBox* s : {sebBreakInterval, sebLastFileCount, sebRecoverySavingInterval, sebRemindSavingInterval}) {
    connect(s, &QSpinBox::valueChanged, this, [this] { UpdateUnitLabels(); });
    s->installEventFilter(this);
  }
  connect(btnDimmerFormColor, &QPushButton::clicked, this, [this] {
    const QColor chosen = PickOptionsColour(this, pnDimmerFormColor->palette().color(QPalette::Window));
    // An invalid colour means that none was picked, and the present one stays.
    if (chosen.isValid()) setDimmerFormColor(QColorToTColor(chosen));
  });
}

void TFormVeskSystemDataEditor::BuildRoundingPage() {
  tsRounding = OptionsPage(pcMain, QStringLiteral("Rounding "));
  auto* layout = new QVBoxLayout(tsRounding);
  sgRounding = new QTableWidget(int(std::size(kOptionsRoundingRows)), 3, tsRounding);
  sgRounding->setObjectName(QStringLiteral("sgRounding"));
  sgRounding->setHorizontalHeaderLabels({QStringLiteral("Number of\nsignificant digits"),
                                         QStringLiteral("Upto value"),
                                         QStringLiteral("Else round to number\nof significant digits")});
  QStringList titles;
  for (const auto& row : kOptionsRoundingRows) titles << QString::fromLatin1(row.title);
  sgRounding->setVerticalHeaderLabels(titles);
  sgRounding->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // The delegate holds the rules for typed numbers, so text that breaks them doesn't reach the
  // cells through editing. StoreRounding can then convert the digits columns without checking them
  // again.
  sgRounding->setItemDelegate(new OptionsRoundingDelegate(this, sgRounding));
  layout->addWidget(sgRounding);
}

void TFormVeskSystemDataEditor::setDimmerFormColor(TColor colour) {
  // The colour is kept in its stored form because the panel shows a converted one. StoreControls
  // writes this member, so the conversion for display does not alter the setting.
  p_DimmerColor = colour;
  QPalette palette = pnDimmerFormColor->palette();
  palette.setColor(QPalette::Window, StoredTColorToQColor(colour, palette));
  pnDimmerFormColor->setPalette(palette);
}

void TFormVeskSystemDataEditor::UpdateUnitLabels() {
  lbBreakIntervalUnit->setText(VeskIntervalUnitLabel(sebBreakInterval->value(), true));
  lbRecoveryIntervalUnit->setText(VeskIntervalUnitLabel(sebRecoverySavingInterval->value(), true));
  lbRemindIntervalUnit->setText(VeskIntervalUnitLabel(sebRemindSavingInterval->value(), true));
  lbLastFileCountUnit->setText(VeskIntervalUnitLabel(sebLastFileCount->value(), false));
}

// The border and label choices are open only while the focus colour is on. Disabling the boxes
// leaves their ticks as they are, so they are still stored and come back when the colour is
// switched on again.
void TFormVeskSystemDataEditor::UpdateFocusBoxes() {
  chbShowFocusBorder->setEnabled(chbShowFocusColor->isChecked());
  chbShowFocusLabel->setEnabled(chbShowFocusColor->isChecked());
}

void TFormVeskSystemDataEditor::FillRounding() {
  VeskSystemDataClass* s = veskSystemData();
  for (int r = 0; r < int(std::size(kOptionsRoundingRows)); ++r) {
    const VeskRoundingClass* rule = s->rounding(kOptionsRoundingRows[r].rule);
    // A missing rule leaves its row as it stands. On a new grid that row has no items, and
    // StoreRounding recognises it by the absent first cell.
    if (!rule) continue;
    const QString cells[3] = {QString::number(rule->signficantDigits1()), QString::number(rule->roundUpTo()),
                              QString::number(rule->signficantDigits2())};
    for (int c = 0; c < 3; ++c) sgRounding->setItem(r, c, new QTableWidgetItem(cells[c]));
  }
}

void TFormVeskSystemDataEditor::StoreRounding() {
  VeskSystemDataClass* s = veskSystemData();
  for (int r = 0; r < int(std::size(kOptionsRoundingRows)); ++r) {
    VeskRoundingClass* rule = s->rounding(kOptionsRoundingRows[r].rule);
    if (!rule || !sgRounding->item(r, 0)) continue;
    rule->setSignficantDigits1(sgRounding->item(r, 0)->text().toInt());
    // The variable starts with the present value, but it is written back only after a successful
    // read, so unreadable text leaves the rule's limit as it was.
    double upTo = rule->roundUpTo();
    if (ReadVeskNumber(sgRounding->item(r, 1)->text(), upTo)) rule->setRoundUpTo(upTo);
    rule->setSignficantDigits2(sgRounding->item(r, 2)->text().toInt());
  }
}

void TFormVeskSystemDataEditor::InitialiseControls() {
  FrameSystemPrintDataEditor->InitialiseData(veskJob(), veskModel(), veskSystemData());
  TFormVeskBaseEditor::InitialiseControls();
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  // From here until the end of the method the change handlers must not write to the settings,
  // because setting the controls sends the same signals as a user's edit. The flag goes up again
  // after the last control is filled.
  p_Filled = false;
  const VeskSystemDataSaveDataType& d = s->systemData;
  // RecalculateAll starts cleared for this dialog session; in this dialog a valid changed stress
  // ratio in ebExit raises it.
  s->systemData.RecalculateAll = false;
  ignoreValidate = false;
  // The ratio and the material code are the two values written to the settings while the dialog is
  // still open, so they are saved here for UndoUnconfirmedChanges. This has to happen before the
  // user can change either.
  p_OpeningStressRatio = d.AllowableStress;
  p_OpeningMaterialCode = d.MaterialCodeType;
  pcMain->setCurrentIndex(0);
  pcPreferences->setCurrentIndex(1);  // the preferences' "General "

  p_Bindings.Show(d);
  sebLastFileCount->setValue(d.LastFileCount);
  edDataBasePath->setText(s->dataBaseSystemPath1());
  ebMaxStressRatio->setText(OptionsNumberText(d.AllowableStress));
  cbMaterialCodeType->setCurrentIndex(int(d.MaterialCodeType));
  cbHintStyle->setCurrentIndex(int(d.HintStyle));
  rbStatusBarClient->setChecked(d.StatusBarDataType == sbd_Client);
  rbStatusBarJobTitle->setChecked(d.StatusBarDataType == sbd_JobTitle);
  rbStatusBarClientJobTitle->setChecked(d.StatusBarDataType == sbd_ClientJobTitle);
  ebTransparencyIndex->setText(QString::number(d.TransparencyIndex));
  setDimmerFormColor(d.DimmerFormColor);
  FillRounding();
  FillHotKeys();
  FillSchedule();
  pcSchedule->setCurrentIndex(0);
  UpdateUnitLabels();
  UpdateFocusBoxes();
  p_Filled = true;
}

void TFormVeskSystemDataEditor::ebValueValidate(QLineEdit* edit, const QString& text, bool& valid) {
  if (edit != ebMaxStressRatio) return;
  double value = 0;
  valid = ReadVeskNumber(text, value) && VeskStressRatioInRange(value);
}

void TFormVeskSystemDataEditor::ebExit(QObject* sender) {
  VeskSystemDataClass* s = veskSystemData();
  if (sender != ebMaxStressRatio || !s || !p_Filled) return;
  double value = 0;
  const bool read = ReadVeskNumber(ebMaxStressRatio->text(), value);
  if (read && std::fabs(value - s->systemData.AllowableStress) <= 1e-6) return;
  bool valid = false;
  ebValueValidate(ebMaxStressRatio, ebMaxStressRatio->text(), valid);
  if (valid) {
    s->systemData.AllowableStress = value;
    s->systemData.RecalculateAll = true;
    return;
  }
  // ignoreValidate silences the message but not the refusal: the stored ratio is shown again
  // either way.
  if (!ignoreValidate) ShowMessageNoDimmer(VeskStressRatioRangeMessage());
  ebMaxStressRatio->setText(OptionsNumberText(s->systemData.AllowableStress));
}

void TFormVeskSystemDataEditor::ebEnter(QObject*) {}

void TFormVeskSystemDataEditor::sebExit(QObject* sender) {
  if (auto* spin = qobject_cast<QSpinBox*>(sender)) SetUnitLabelFocus(spin, false);
}

void TFormVeskSystemDataEditor::chbClick(QObject* sender) {
  if (sender == chbShowFocusColor) UpdateFocusBoxes();
}

// Finds the label that belongs to the spin box and does nothing for a box without one. Bold needs
// both the focus and the ShowFocusColor setting; it reads the stored setting, so ticking the box
// in this dialog has no effect on the labels until it is stored.
void TFormVeskSystemDataEditor::SetUnitLabelFocus(QSpinBox* edit, bool on) {
  QLabel* unit = edit == sebBreakInterval            ? lbBreakIntervalUnit
                 : edit == sebLastFileCount          ? lbLastFileCountUnit
                 : edit == sebRecoverySavingInterval ? lbRecoveryIntervalUnit
                 : edit == sebRemindSavingInterval   ? lbRemindIntervalUnit
                                                     : nullptr;
  if (!unit) return;
  QFont font = unit->font();
  font.setBold(on && veskSystemData() && veskSystemData()->systemData.ShowFocusColor);
  unit->setFont(font);
}

bool TFormVeskSystemDataEditor::eventFilter(QObject* watched, QEvent* event) {
  // A consumed hot key event must end here, or the grid would act on it too. Focus changes of the
  // spin boxes are merely observed and still go on to the base class.
  if (watched == sgHotKey && HotKeyEvent(event)) return true;
  if (auto* spin = qobject_cast<QSpinBox*>(watched)) {
    if (event->type() == QEvent::FocusIn) SetUnitLabelFocus(spin, true);
    if (event->type() == QEvent::FocusOut) sebExit(spin);
  }
  return TFormVeskBaseEditor::eventFilter(watched, event);
}

void TFormVeskSystemDataEditor::StoreControls() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  VeskSystemDataSaveDataType& d = s->systemData;
  // d refers to the live settings, so a real copy is needed to compare against at the end. It has
  // to be taken before the bindings write into d.
  const VeskSystemDataSaveDataType before = d;
  p_Bindings.Store(d);
  StoreRounding();
  // An empty path keeps the stored folder.
  const QString path = edDataBasePath->text().trimmed();
  if (!path.isEmpty()) s->setDataBaseSystemPath(OptionsWithSeparator(path));
  // The count goes through the setter and not through the bindings, for the reason given where the
  // spin boxes are bound.
  s->setLastFileCount(sebLastFileCount->value());
  double transparency = d.TransparencyIndex;
  if (ReadVeskNumber(ebTransparencyIndex->text(), transparency)) d.TransparencyIndex = transparency;
  d.DimmerFormColor = p_DimmerColor;
  // A combo box with no selection reports -1, which is raised to 0 and so stored as the first
  // style.
  d.HintStyle = THintStyle(std::max(0, cbHintStyle->currentIndex()));
  // Client is the fallback, so the field gets a defined value even when none of the three buttons
  // is checked.
  d.StatusBarDataType = rbStatusBarJobTitle->isChecked()         ? sbd_JobTitle
                        : rbStatusBarClientJobTitle->isChecked() ? sbd_ClientJobTitle
                                                                 : sbd_Client;
  FrameSystemPrintDataEditor->SaveData();
  StoreSchedule();
  // Called after the controls, the print page and the schedule have been stored, so that whatever
  // reacts to it finds the new values in place.
  DoOnSystemOptionsChanged();
  if (std::memcmp(&before, &d, sizeof d) != 0) s->SetModified();
}

// Returns true once the folder exists, whether it was there already or has just been created.
// Otherwise it brings up the page with the path and returns false, which makes ActionOKExecute
// stop and leaves the dialog's values unstored.
bool TFormVeskSystemDataEditor::CheckDataBaseFolder() {
  const QString folder = OptionsWithSeparator(edDataBasePath->text());
  if (QDir(folder).exists()) return true;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  // The folder is created only after a Yes, because && doesn't evaluate its right side otherwise.
  // The message about failure thus appears after a Yes whose creation failed, and not after a No.
  if (MessageDialogDimmed(this, &dimmer, VeskDataBaseFolderQuestion(folder), VeskMsgDlgType::mtConfirmation,
                          mbYes | mbNo) == mrYes &&
      !CreateDataBaseFolder(folder))
    ShowMessageNoDimmer(QStringLiteral("Cannot create the folder \"") + folder + QStringLiteral("\"."));
  // The disk is asked again instead of trusting the answer or the result of the creation, so No, a
  // failed creation and a folder that appeared meanwhile are all settled by one test.
  if (QDir(folder).exists()) return true;
  ignoreValidate = false;
  DoOnIgnoreValidateChanged();
  pcMain->setCurrentWidget(tsGeneral);
  return false;
}

void TFormVeskSystemDataEditor::ActionOKExecute() {
  if (!veskSystemData()) return;
  // The edit being left is stored first.
  ebExit(ebMaxStressRatio);
  // The folder check comes before StoreControls, so a refusal leaves the waiting values in the
  // controls for the user to correct. Saving to file follows the storing, since it writes what the
  // settings then hold, and the base class's OK handling runs last.
  if (!CheckDataBaseFolder()) return;
  StoreControls();
  SaveSettingsOfEditor(this, veskSystemData());
  TFormVeskBaseEditor::ActionOKExecute();
}

void TFormVeskSystemDataEditor::UndoUnconfirmedChanges() {
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
  VeskSystemDataClass* s = veskSystemData();
  // An accepted dialog keeps its values. Without p_Filled the opening ratio and code have not been
  // recorded yet, and writing them back would replace good settings.
  if (result() == QDialog::Accepted || !s || !p_Filled) return;
  // A stress ratio or material code entered and then cancelled would
  // otherwise stay in force for every later calculation.
  s->systemData.AllowableStress = p_OpeningStressRatio;
  s->systemData.MaterialCodeType = p_OpeningMaterialCode;
  // The recalculation asked for by a cancelled ratio is withdrawn together with the ratio.
  s->systemData.RecalculateAll = false;
}
