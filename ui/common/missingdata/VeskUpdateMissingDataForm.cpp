/*
 * Leads the user through mapping library names that a job uses but the libraries lack. The
 * installed hook runs a notes dialog, which lists what is missing; its OK opens one repair form
 * after another in the order of MissingDataSteps() and may offer to save after each. The summary
 * and the OK action put the same test to each step, so the text announces the forms that follow.
 * The forms come from a table of factories that can be changed while the program runs. Helpers for
 * the repair forms' tab icons, button row and status bar stand in between.
 */
#include "VeskUpdateMissingDataForm.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "VeskCommonDataModule.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompModel.h"
#include "VeskCompUpdateMissingDataForm.h"
#include "VeskJob.h"
#include "VeskJobRoad.h"
#include "VeskMessageDialogs.h"
#include "VeskMessageForm.h"
#include "VeskModel.h"
#include "VeskModulePrinting.h"
#include "VeskSystemData.h"
#include "VeskUpdateFrameState.h"
#include "VeskWindowPlacement.h"
#include "ZoziRuvururUpdateMissingDataForm.h"

namespace {

// The table is a static inside the function, built at the first call, so a registration made
// during program start finds it ready. Bracing has no entry here: its step is passed over until
// RegisterMissingDataForm() adds one.
QHash<int, VeskMissingDataFormFactory>& MissingDataForms() {
  static QHash<int, VeskMissingDataFormFactory> forms = [] {
    QHash<int, VeskMissingDataFormFactory> built;
    built.insert(jm_Comp, [](QWidget* owner) -> std::unique_ptr<TFormVeskBaseEmptyEditor> {
      return std::make_unique<TFormVeskCompUpdateMissingData>(owner);
    });
    built.insert(jm_Connect, [](QWidget* owner) -> std::unique_ptr<TFormVeskBaseEmptyEditor> {
      return std::make_unique<TFormZoziRuvururUpdateMissingData>(owner);
    });
    return built;
  }();
  return forms;
}

// Each entry becomes a paragraph of its own, an empty one a blank line. Keep the comma after every
// entry: without it the compiler joins two neighbours into one.
const char* const kMissingDataNotes[] = {
    "While importing the current project, ZURIruvoz has determined that some data ",
    "used has not been included in your current database.",
    "This may be the result of a change in the location of your default data directory ",
    "or a corruption of the data found. ",
    "",
    "To fix this, you can assign missing data to that found in the current database ",
    "OR",
    "you can cancel this operation and reassign the database directory or update ",
    "your database before proceeding.",
    "",
    "If you proceed, ZURIruvoz will step through all ZURIruvoz modules used in the ",
    "current project.",
    "",
    "",
};

}  // namespace

// The order here is the order in which the forms open. The first value is a mask tested against
// the MissingDataType setting. The module name is more than a text to show: RunStep() compares it
// with the application's name to decide whether to ask about saving.
const std::vector<VeskMissingDataStep>& MissingDataSteps() {
  static const std::vector<VeskMissingDataStep> steps = {
      {1 << umd_Draft, jm_Bracing, "VESKbracing", "Changes to the current Bracing model have not been saved."},
      {1 << umd_Comp, jm_Comp, "VESKcomp", "Changes to the current Comp model have not been saved."},
      {1 << umd_Connect, jm_Connect, "ZOZIruvurur", "Changes to the current Connect model have not been saved."},
  };
  return steps;
}

// A factory replaces the one registered before for that module; an empty one takes the module out,
// and its step is then skipped.
void RegisterMissingDataForm(VeskJobModuleSet module, VeskMissingDataFormFactory factory) {
  if (factory)
    MissingDataForms().insert(int(module), std::move(factory));
  else
    MissingDataForms().remove(int(module));
}

bool HasMissingDataForm(VeskJobModuleSet module) { return MissingDataForms().contains(int(module)); }

QIcon update_frame::MarkIcon(bool missing) {
  TVeskCommonDataModuleUnit* module = VeskCommonDataModule();
  const int index = missing ? 3 : 1;
  // The image list must be longer than the index: with three images the plain mark (1) gets its
  // icon, the missing mark (3) gets none.
  if (!module || module->ilMarkCalculationStatus.count() <= index) return QIcon();
  return QIcon(QPixmap::fromImage(module->ilMarkCalculationStatus.image(index)));
}

namespace {
// The key under which a sheet remembers its image index. An icon cannot be asked which image it
// came from, so the number is kept beside it.
const char* const kImageProperty = "veskImageIndex";
}  // namespace

// The index is stored on the sheet even when there are no tabs, the sheet is not among them or no
// icon can be drawn, so MissingDataTabImage() still tells the state.
void SetMissingDataTabImage(QTabWidget* tabs, QWidget* sheet, bool missing) {
  if (!sheet) return;
  sheet->setProperty(kImageProperty, missing ? 3 : 1);
  if (const int index = tabs ? tabs->indexOf(sheet) : -1; index >= 0)
    tabs->setTabIcon(index, update_frame::MarkIcon(missing));
}

void ClearMissingDataTabImage(QTabWidget* tabs, QWidget* sheet) {
  if (!sheet) return;
  // An invalid value removes the property, and MissingDataTabImage() gives -1 again.
  sheet->setProperty(kImageProperty, QVariant());
  if (const int index = tabs ? tabs->indexOf(sheet) : -1; index >= 0) tabs->setTabIcon(index, QIcon());
}

int MissingDataTabImage(const QWidget* sheet) {
  const QVariant v = sheet ? sheet->property(kImageProperty) : QVariant();
  return v.isValid() ? v.toInt() : -1;
}

// True only for Yes; any other way out of the question counts as staying. The dimmer settings are
// handed over only when the form has system data.
bool ConfirmMissingDataLeft(TFormVeskBaseEditor& form, const QString& kind) {
  const VeskDimmerSettings d = DimmerSettingsOf(form.veskSystemData());
  const QString text = QStringLiteral("Some of the %1 are missing. Are you sure you wish to continue?").arg(kind);
  return MessageDialogDimmed(&form, form.veskSystemData() ? &d : nullptr, text, VeskMsgDlgType::mtConfirmation,
                             VeskMsgDlgBtn::mbYes | VeskMsgDlgBtn::mbNo, form.helpKeyword) == mrYes;
}

// Looks one level deep: the button row must be a box layout placed directly in the form's own box
// layout, with btnOK directly in it. Otherwise the result is null, which the caller has to expect.
QBoxLayout* MissingDataButtonRow(TFormVeskBaseEditor& form) {
  if (auto* main = qobject_cast<QBoxLayout*>(form.layout()))
    for (int i = 0; i < main->count(); ++i)
      if (auto* r = qobject_cast<QBoxLayout*>(main->itemAt(i)->layout()); r && r->indexOf(form.btnOK) >= 0) return r;
  return nullptr;
}

// The form owns the bar and the bar owns both labels, so the returned pointers last as long as the
// form. The path takes the free width, the reference keeps 200 pixels at the right.
VeskMissingDataStatusBar AddMissingDataStatusBar(TFormVeskBaseEditor& form) {
  VeskMissingDataStatusBar s;
  s.bar = new QStatusBar(&form);
  s.bar->setObjectName(QStringLiteral("StatusBar"));
  s.bar->setSizeGripEnabled(false);
  s.path = new QLabel(s.bar);
  s.reference = new QLabel(s.bar);
  s.reference->setFixedWidth(200);
  s.bar->addWidget(s.path, 1);
  s.bar->addPermanentWidget(s.reference);
  // With another kind of layout the bar is still made and returned, but no layout places it.
  if (auto* main = qobject_cast<QBoxLayout*>(form.layout())) main->addWidget(s.bar);
  return s;
}

void ShowMissingDataStatus(const VeskMissingDataStatusBar& status, VeskObjectClass* job,
                           VeskSystemDataClass* settings) {
  if (!status.path) return;
  // The folder and the name are joined as they are, so lastDataPath() has to end in its separator.
  // Without a file name the path stays empty.
  const QString path = settings && !settings->lastFileName().isEmpty()
                           ? settings->lastDataPath() + settings->lastFileName() + QStringLiteral(".3VJB")
                           : QString();
  // A path wider than its panel loses its middle.
  const QFontMetrics metrics = status.path->fontMetrics();
  // A label 205 pixels wide leaves room for 200, and a path of 260 is shortened to that. A label
  // of 5 pixels or less leaves 0, and the path is then set whole instead of being cut to nothing.
  const int room = std::max(0, status.path->width() - 5);
  status.path->setText(metrics.horizontalAdvance(path) > room && room > 0
                           ? metrics.elidedText(path, Qt::ElideMiddle, room)
                           : path);
  // The tip holds the whole path, also when the label shows it shortened.
  status.path->setToolTip(path);
  // With no job, or an object of another class, the reference keeps the text it had.
  if (auto* j = dynamic_cast<VeskJobClass*>(job)) status.reference->setText(QStringLiteral("Reference : ") + j->refNo());
}

TFormVeskUpdateMissingData::TFormVeskUpdateMissingData(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskUpdateMissingData"));
  setWindowTitle(QStringLiteral("Update missing Data"));
  helpKeyword = QStringLiteral("Missing data update");
  resize(494, 281);
  auto* layout = new QVBoxLayout(PanelMain);
  rebNotes = new QTextEdit(PanelMain);
  rebNotes->setObjectName(QStringLiteral("rebNotes"));
  // Read-only, not disabled: the marks named last scroll into view when the
  // screen cannot hold them all, and the keys stay with the buttons.
  rebNotes->setReadOnly(true);
  rebNotes->setFocusPolicy(Qt::NoFocus);
  rebNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  rebNotes->setFrameShape(QFrame::NoFrame);
  QPalette palette = rebNotes->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  rebNotes->setPalette(palette);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  rebNotes->setFont(font);
  // Appended text takes the colour in force at the cursor, so the colour has to be set before the
  // lines are added.
  rebNotes->setTextColor(Qt::red);
  for (const char* line : kMissingDataNotes) rebNotes->append(QString::fromLatin1(line));
  rebNotes->moveCursor(QTextCursor::Start);
  layout->addWidget(rebNotes);
}

namespace {
// What of a beam/column mark names library data the libraries lack, item
// by item, as the repair form's tabs hold them.
QStringList MissingItemsOf(const VeskCompMemberClass& m) {
  // The order of the checks is the order of the words in the summary.
  QStringList items;
  if (m.hasMissingMaterialData()) items << QStringLiteral("material");
  // With one material for all spans this loop does not run, as the mark's own check above speaks
  // for them. Otherwise each span that lacks its material is named, so two such spans give two
  // entries.
  for (int i = 1; !m.applyMaterialToAllSpans() && i <= m.numberOfMemberSpans(); ++i)
    if (const VeskCompMemberSpanClass* span = m.GetMemberSpan(i);
        span && span->materialData() && span->materialData()->hasMissingData())
      items << span->name() + QStringLiteral(" material");
  if (m.hasMissingMaterialBuildUpData()) items << QStringLiteral("built-up section");
  if (m.hasMissingFaciaData()) items << QStringLiteral("facia");
  if (m.hasMissingHoleReinforcementData()) items << QStringLiteral("hole reinforcement");
  // The X supports come first, then the Y ones, each counted from 1: "support 1 X material" and
  // "support 1 Y material" are two different supports.
  for (bool x : {true, false})
    for (int i = 1; i <= m.GetNumberOfMemberXYSupports(x); ++i)
      if (const VeskCompMemberSupportClass* s = m.GetMemberXYSupport(x, i);
          s && s->materialData() && s->materialData()->hasMissingData())
        items << QStringLiteral("support %1 %2 material").arg(i).arg(x ? u'X' : u'Y');
  // A base plate counts only where the mark can have one. Each pointer on the way is tested before
  // the next is followed.
  if (m.canApplyBasePlate() && m.axialMemberSupport() && m.axialMemberSupport()->basePlate() &&
      m.axialMemberSupport()->basePlate()->hasMissingData())
    items << QStringLiteral("axial support base plate");
  if (m.hasMissingLoadUDLData()) items << QStringLiteral("UDL lists");
  if (m.hasMissingLoadLCHeadingsData()) items << QStringLiteral("load combination headings");
  return items;
}
}  // namespace

// Gives one line for each form that OK would open, such as "VESKcomp: B1 (material, facia); B2
// (UDL lists)". An empty list means that no form would open.
QStringList MissingDataSummary(const VeskModelClass& model, const VeskSystemDataClass& settings) {
  QStringList lines;
  for (const VeskMissingDataStep& step : MissingDataSteps()) {
    // This test has to stay the same as the one in ActionOKExecute(); if they differ, the dialog
    // announces a form that does not come, or keeps quiet about one that does.
    const VeskCommonBaseModelClass* module = model.moduleModel(step.module);
    if (!(settings.systemData.MissingDataType & step.bit) || !module || !module->hasMissingData() ||
        !HasMissingDataForm(step.module))
      continue;
    // Only the Comp model is asked mark by mark; the others get a general line.
    const auto* comp = dynamic_cast<const VeskCompModelClass*>(module);
    if (!comp) {
      lines << QStringLiteral("%1: its marks' library data").arg(QLatin1String(step.moduleName));
      continue;
    }
    // Each mark with what it lacks, so the user knows what OK repairs.
    QStringList marks;
    for (int n = 1; n <= comp->numberOfCompMembers(); ++n)
      if (const VeskCompMemberClass* m = comp->GetCompMember(n))
        if (const QStringList items = MissingItemsOf(*m); !items.isEmpty())
          marks << m->markName() + QStringLiteral(" (") + items.join(QStringLiteral(", ")) + u')';
    // The model can report missing data that none of the item checks names. The line is still
    // written, because the form will open.
    if (marks.isEmpty()) marks << QStringLiteral("its marks' library data");
    lines << QLatin1String(step.moduleName) + QStringLiteral(": ") + marks.join(QStringLiteral("; "));
  }
  return lines;
}

void TFormVeskUpdateMissingData::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // Without a model or settings the summary is empty, and the fixed notes stand alone without the
  // "Data to update:" heading.
  const auto* model = dynamic_cast<const VeskModelClass*>(veskModel());
  const QStringList lines = model && veskSystemData() ? MissingDataSummary(*model, *veskSystemData()) : QStringList();
  // Said after the notes, in the same red, so the user knows what OK updates.
  rebNotes->clear();
  rebNotes->setTextColor(Qt::red);
  for (const char* line : kMissingDataNotes) rebNotes->append(QString::fromLatin1(line));
  if (!lines.isEmpty()) rebNotes->append(QStringLiteral("Data to update:"));
  for (const QString& line : lines) rebNotes->append(line);
  // Back to the top, so that the dialog opens on the first line and not on the last one added.
  rebNotes->moveCursor(QTextCursor::Start);
}

// The constructor knows only the fixed notes; by the time the dialog is shown,
// InitialiseControls() may have added lines, so the height is fitted here.
void TFormVeskUpdateMissingData::showEvent(QShowEvent* event) {
  FitToNotes();
  TFormVeskBaseEditor::showEvent(event);
}

void TFormVeskUpdateMissingData::FitToNotes() {
  // The dialog grows to the height of its notes, as far as the work area
  // holds it; beyond that the notes scroll.
  if (QLayout* l = layout()) l->activate();
  QTextDocument* notes = rebNotes->document();
  // The width is set before the height is read, because the wrapping of the lines decides how high
  // the text is.
  notes->setTextWidth(rebNotes->viewport()->width());
  // Notes 412.3 high in a viewport of 250 lack 163, so a dialog of 281 wants 444. Zero or less
  // means that the text fits, and the dialog never shrinks to it.
  const int lacking = int(std::ceil(notes->size().height())) - rebNotes->viewport()->height();
  if (lacking <= 0) return;
  const QRect work = VeskWorkAreaFor(parentWidget() ? parentWidget() : VeskMainWindow());
  // The work area has to hold the title bar and borders too, while height() leaves them out. For a
  // dialog not yet visible they are estimated from the style.
  const int frame = isVisible() ? std::max(0, frameGeometry().height() - height())
                                : style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                                      2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  // Without a valid work area nothing limits the growth.
  const int room = work.isValid() ? work.height() - frame : height() + lacking;
  // With a work area of 400 and a frame of 31 the room is 369, so a wanted 444 becomes 369 and the
  // rest scrolls. The outer maximum keeps the present height when the room is smaller still.
  resize(width(), std::max(height(), std::min(height() + lacking, room)));
}

void TFormVeskUpdateMissingData::ActionOKExecute() {
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  auto* model = dynamic_cast<VeskModelClass*>(veskModel());
  VeskSystemDataClass* settings = veskSystemData();
  if (model && settings)
    for (const VeskMissingDataStep& step : MissingDataSteps()) {
      // A step is taken only for a model the job has, that lacks names and
      // whose form exists.
      const VeskCommonBaseModelClass* module = model->moduleModel(step.module);
      if (!(settings->systemData.MissingDataType & step.bit) || !module || !module->hasMissingData() ||
          !HasMissingDataForm(step.module))
        continue;
      RunStep(step, *model);
    }
  // Reached however the steps went: a cancelled form does not stop the ones after it, and the
  // dialog still ends as accepted.
  accept();
}

// Expects what ActionOKExecute() has tested: settings that are not null, and a registered factory.
// For an unknown module the table would give an empty function, and calling that throws.
void TFormVeskUpdateMissingData::RunStep(const VeskMissingDataStep& step, VeskModelClass& model) {
  VeskSystemDataClass* settings = veskSystemData();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::unique_ptr<TFormVeskBaseEmptyEditor> form = MissingDataForms().value(int(step.module))(nullptr);
  ShowDimmer();
  // Gives back the cursor and the dimmer on every way out below, the early returns included. It is
  // declared after the form and therefore runs before the form is destroyed.
  struct Release {
    TFormVeskUpdateMissingData* dialog;
    ~Release() {
      QApplication::restoreOverrideCursor();
      dialog->ReleaseDimmer();
    }
  } release{this};
  form->InitialiseData(veskJob(), &model, settings);
  // Noted before the form runs, so a form the user cancels is in the list as well.
  shownModules << step.module;
  if (form->exec() != QDialog::Accepted) return;
  VeskCommonBaseModelClass* module = model.moduleModel(step.module);
  // The window running saves its own model itself.
  if (!saveModule || !module || !module->modified() ||
      settings->applicationName().compare(QLatin1String(step.moduleName), Qt::CaseInsensitive) == 0)
    return;
  const VeskDimmerSettings d = DimmerSettingsOf(settings);
  const int answer = MessageDialogDimmed(this, &d,
                                         QString::fromLatin1(step.question) + QStringLiteral("\r\n") +
                                             QStringLiteral("Do you wish to save changes now?"),
                                         VeskMsgDlgType::mtConfirmation,
                                         VeskMsgDlgBtn::mbYes | VeskMsgDlgBtn::mbNo | VeskMsgDlgBtn::mbCancel,
                                         helpKeyword);
  // No and Cancel come to the same: the changes stay in the model unsaved, and the next step
  // follows.
  if (answer == mrYes) saveModule(step.module);
}

// True means that the dialog was closed with OK, not that every name has been mapped. An empty
// saveModule is allowed and drops the questions about saving.
bool RunUpdateMissingData(QWidget* owner, VeskObjectClass* job, VeskModelClass* model, VeskSystemDataClass* settings,
                          std::function<bool(VeskJobModuleSet)> saveModule) {
  TFormVeskUpdateMissingData dialog(owner);
  // Has to be set before exec(), as the steps run inside it.
  dialog.saveModule = std::move(saveModule);
  dialog.InitialiseData(job, model, settings);
  return dialog.exec() == QDialog::Accepted;
}

// Hands the program two functions, so that whoever loads a job can ask for a form and run the
// repair through the hook alone. The hook passes modules as plain numbers, hence the cast back.
void InstallMissingDataRepair() {
  VeskMissingDataRepair repair;
  repair.hasForm = [](int module) { return HasMissingDataForm(VeskJobModuleSet(module)); };
  repair.run = [](QWidget* owner, VeskJobRoadClass& road) {
    // The job folder changes only through the road: working folder,
    // validation, lock.
    std::function<bool(VeskJobModuleSet)> save;
    // For a job open for viewing only, save stays empty: the forms still open, but RunStep() asks
    // nothing. The module is ignored, as SaveJob() is the one call for all of them. The road is
    // held by reference, which is enough because the dialog ends before run returns.
    if (!road.viewOnly()) save = [&road](VeskJobModuleSet) { return road.SaveJob(); };
    return RunUpdateMissingData(owner, road.job(), road.model(), road.settings(), save);
  };
  SetVeskMissingDataRepair(std::move(repair));
}
