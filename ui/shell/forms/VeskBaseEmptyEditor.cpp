/*
 * Provides the common base of the editors, once as a modal dialog and once as a frame for
 * embedding. InitialiseData hands over job, model and settings in that order and then prepares the
 * controls, so an override of a later step can rely on the earlier ones. The dialog also owns an
 * undo controller, whose commands done() undoes unless the result is Accepted. Both classes share
 * the styling of edit controls and the handling of the dimmer.
 */
#include "VeskBaseEmptyEditor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "VeskColor.h"
#include "VeskEditorFocusLook.h"
#include "VeskHintWindow.h"
#include "VeskMessageForm.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"
#include "VeskWindowPlacement.h"

namespace {
// Ends in a slash, so file names can be appended directly.
QString ProgramFolder() { return QCoreApplication::applicationDirPath() + u'/'; }

// Return in a one-line edit moves to the next field while ReturnIsTab is set.
class ReturnIsTabFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
        if (auto* w = qobject_cast<QWidget*>(watched)) {
          if (QWidget* next = w->nextInFocusChain()) {
            // Skips widgets that are hidden, disabled or not reached by Tab. The focus chain is a
            // ring, so the walk stops at the edit itself when no other widget qualifies.
            while (next != w && !(next->focusPolicy() & Qt::TabFocus && next->isEnabled() && next->isVisible()))
              next = next->nextInFocusChain();
            next->setFocus(Qt::TabFocusReason);
          }
          // Swallowing the key keeps Return from also reaching the dialog's default button.
          return true;
        }
      }
    }
    return QObject::eventFilter(watched, event);
  }
};
// One handler for the whole program; until it is set, OpenEditorHelp does nothing.
std::function<void(const QString&)> gEditorHelp;
}  // namespace

void SetEditorHelpHandler(std::function<void(const QString&)> handler) { gEditorHelp = std::move(handler); }
void OpenEditorHelp(const QString& keyword) {
  if (gEditorHelp) gEditorHelp(keyword);
}

VeskDimmerSettings DimmerSettingsOf(const VeskSystemDataClass* settings) {
  VeskDimmerSettings d;
  // Without settings the defaults of VeskDimmerSettings apply.
  if (!settings) return d;
  d.ShowDimmerForm = settings->systemData.ShowDimmerForm;
  d.DimmerFormColor = settings->systemData.DimmerFormColor;
  d.DimmerAlphaBlendValue = settings->systemData.DimmerAlphaBlendValue;
  return d;
}

// Can be called repeatedly on the same root, and is, on each change of settings. Only line edits
// that exist at the time get the Return filter, so edits created later need another call.
void StyleEditControls(QWidget* root, const VeskSystemDataClass* settings) {
  if (!root || !settings) return;
  const auto& d = settings->systemData;
  if (d.ShowFocusColor)
    ApplyEditorFocusLook(root, d.ShowFocusColor, d.ShowFocusBorder, d.ShowFocusLabel, TColorToQColor(d.FocusColor),
                         TColorToQColor(d.FocusFontColor), TColorToQColor(d.FocusBorderColor));
  static const char kFilterName[] = "veskReturnIsTab";
  for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
    // The filter is recognised by its name among the edit's direct children. Without this lookup a
    // second call would install a second filter.
    auto* existing = edit->findChild<QObject*>(QLatin1String(kFilterName), Qt::FindDirectChildrenOnly);
    if (d.ReturnIsTab && !existing) {
      auto* filter = new ReturnIsTabFilter(edit);
      filter->setObjectName(QLatin1String(kFilterName));
      edit->installEventFilter(filter);
    } else if (!d.ReturnIsTab && existing) {
      // Deleting the filter object also removes it from the edit's event filters.
      delete existing;
    }
  }
}

// ---------------------------------------------------------------------------

TFormVeskBaseEmptyEditor::TFormVeskBaseEmptyEditor(QWidget* parent) : QDialog(parent), programPath(ProgramFolder()) {
  setModal(true);
  p_MenuItemHint = new TVeskMenuItemHint(this);
}

TFormVeskBaseEmptyEditor::~TFormVeskBaseEmptyEditor() = default;

void TFormVeskBaseEmptyEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  p_SystemData = settings;
  StyleEditControls(this, settings);
}

// Drops the commands of an earlier use. An override calls this first and adds its snapshot
// afterwards; the other way round the snapshot would be lost.
void TFormVeskBaseEmptyEditor::InitialiseControls() { p_Undo.Clear(); }

void TFormVeskBaseEmptyEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                              VeskSystemDataClass* settings) {
  setVeskJob(job);
  setVeskModel(model);
  setVeskSystemData(settings);
  InitialiseControls();
  // Cleared last, so the flag does not drop while the controls are still being prepared.
  Initialising = false;
}

int TFormVeskBaseEmptyEditor::undoLimit() const {
  // A setting of 0 still gives 1, which leaves room for the snapshot that Cancel needs.
  return std::max(1, UndoRedoCopiesOf(p_SystemData));
}

// Does nothing after OK. Without a model it runs only when p_UndoWithoutModel says that the
// commands can do without one. Clearing afterwards keeps the same changes from being undone twice.
void TFormVeskBaseEmptyEditor::UndoUnconfirmedChanges() {
  if (result() == QDialog::Accepted) return;
  if (!p_Model && !p_UndoWithoutModel) return;
  p_Undo.Undo(p_Model);
  p_Undo.Clear();
}

void TFormVeskBaseEmptyEditor::done(int r) {
  // The window before this dialog shows the pop-up hints again.
  p_MenuHintHook.reset();
  p_MenuItemHint->ReleaseHandle();
  // Must come before UndoUnconfirmedChanges: QDialog::done sets the result which that method reads
  // to tell OK from Cancel.
  QDialog::done(r);
  UndoUnconfirmedChanges();
}

void TFormVeskBaseEmptyEditor::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Made only when there is none, so repeated show events do not add hooks; done() drops it, and
  // the next opening makes a new one.
  if (!p_MenuHintHook) p_MenuHintHook = std::make_unique<VeskPopupMenuHintHook>(p_MenuItemHint);
  PlaceFormOnMainMonitor(this, VeskMainWindow(), 7, Qt::WindowNoState, parentWidget());
}

void TFormVeskBaseEmptyEditor::setVisible(bool visible) {
  // Applies only when a hidden dialog is about to appear maximized; the geometry is set before Qt
  // shows the window.
  if (visible && !isVisible() && (windowState() & Qt::WindowMaximized))
    setGeometry(VeskLargeOpeningRect(VeskWorkAreaFor(parentWidget())));
  QDialog::setVisible(visible);
}

void TFormVeskBaseEmptyEditor::ShowDimmer() {
  // A second call keeps the dimmer already there, so one ReleaseDimmer ends it however often it
  // was shown.
  if (p_Dimmer) return;
  const VeskDimmerSettings d = DimmerSettingsOf(p_SystemData);
  p_Dimmer = CreateDimmerForm(this, p_SystemData ? &d : nullptr);
}

void TFormVeskBaseEmptyEditor::ReleaseDimmer() { p_Dimmer.reset(); }

bool TFormVeskBaseEmptyEditor::helpAvailable() const {
  return QFileInfo::exists(programPath + QStringLiteral("RODEzavid.odu"));
}

// Paired with btnMouseUp: validation is ignored from one call to the other, and the form is told
// of both changes.
void TFormVeskBaseEmptyEditor::btnMouseActivate() {
  ignoreValidate = true;
  DoOnIgnoreValidateChanged();
}

void TFormVeskBaseEmptyEditor::btnMouseUp() {
  ignoreValidate = false;
  DoOnIgnoreValidateChanged();
}

// ---------------------------------------------------------------------------

TFrameVeskBaseEmptyEditor::TFrameVeskBaseEmptyEditor(QWidget* parent) : QFrame(parent), programPath(ProgramFolder()) {
  resize(1000, 618);
}

TFrameVeskBaseEmptyEditor::~TFrameVeskBaseEmptyEditor() = default;

void TFrameVeskBaseEmptyEditor::RefreshControls() {
  MuteChangeEvents = true;
  if (!p_SystemData) return;
  StyleEditControls(this, p_SystemData);
}

void TFrameVeskBaseEmptyEditor::RefreshData() {
  // Set before RefreshControls, so an override can tell a refresh from the first filling, for
  // which InitialiseData clears the flag.
  RefreshingData = true;
  RefreshControls();
}

void TFrameVeskBaseEmptyEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                               VeskSystemDataClass* settings) {
  InitialiseDataOnly(job, model, settings);
  RefreshingData = false;
  RefreshControls();
  Initialising = false;
}

// The same as InitialiseData but without RefreshControls, which is left to the owner's own
// refresh.
void TFrameVeskBaseEmptyEditor::InitialiseDataForOwnerRefresh(VeskObjectClass* job, IVeskJobModel* model,
                                                              VeskSystemDataClass* settings) {
  InitialiseDataOnly(job, model, settings);
  RefreshingData = false;
  Initialising = false;
}

void TFrameVeskBaseEmptyEditor::InitialiseDataOnly(VeskObjectClass* job, IVeskJobModel* model,
                                                   VeskSystemDataClass* settings) {
  setVeskJob(job);
  setVeskModel(model);
  setVeskSystemData(settings);
}

void TFrameVeskBaseEmptyEditor::DoOnShow() { StyleEditControls(this, p_SystemData); }

void TFrameVeskBaseEmptyEditor::ShowDimmer() {
  if (p_Dimmer) return;
  const VeskDimmerSettings d = DimmerSettingsOf(p_SystemData);
  p_Dimmer = CreateDimmerForm(this, p_SystemData ? &d : nullptr);
}

void TFrameVeskBaseEmptyEditor::ReleaseDimmer() { p_Dimmer.reset(); }

void TFrameVeskBaseEmptyEditor::RepaintDimmer() {
  if (!p_Dimmer) return;
  p_Dimmer->update();
  // Paints the dimmer now instead of on return to the event loop. Other waiting events are handled
  // here too, so slots may run during this call.
  QCoreApplication::processEvents();
}

// Returns true when the key was used for scrolling, so the caller can stop it there. With the bar
// at 50 and a page step of 80, Page Down asks for 130 and Page Up for -30; the bar keeps the value
// within its range.
bool TFormVeskBaseEmptyEditor::PageScrollKey(QScrollArea* area, QEvent* event) {
  if (!area || event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_PageUp && key != Qt::Key_PageDown) return false;
  QScrollBar* bar = area->verticalScrollBar();
  bar->setValue(bar->value() + (key == Qt::Key_PageDown ? 1 : -1) * bar->pageStep());
  return true;
}
