/*
 * Extends the inherited options dialog with a background picture row and a help keyword that
 * follows the page shown. The picture name travels from the settings to the edit in
 * InitialiseControls and back in DoOnSystemOptionsChanged. The browse button changes only the
 * edit's text, so a chosen picture reaches the settings with that later write.
 */
#include "ZuriRuvozSystemDataEditor.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>

#include "VeskCommonDataModule.h"
#include "VeskCompSystemData.h"
#include "VeskSystemData.h"

TFormZuriRuvozSystemDataEditor::TFormZuriRuvozSystemDataEditor(QWidget* parent) : TFormVeskSystemDataEditor(parent) {
  helpKeyword = QStringLiteral("System_Management");
  // Relies on the base class having laid this page out as a QFormLayout, which addRow below needs;
  // a change of layout there must be matched here.
  auto* view = qobject_cast<QFormLayout*>(tsViewOptions->layout());
  auto* row = new QHBoxLayout;
  edMainFormBMP = new QLineEdit(tsViewOptions);
  edMainFormBMP->setObjectName(QStringLiteral("edMainFormBMP"));
  edMainFormBMP->installEventFilter(this);
  btnMainFormBMP = new QPushButton(QStringLiteral("..."), tsViewOptions);
  // Push buttons in a dialog are auto-default, so without this Enter in the edit could open the
  // file dialog.
  btnMainFormBMP->setAutoDefault(false);
  btnMainFormBMP->setFixedWidth(30);
  row->addWidget(edMainFormBMP, 1);
  row->addWidget(btnMainFormBMP);
  view->addRow(QStringLiteral("Main form background logo file name"), row);

  connect(btnMainFormBMP, &QPushButton::clicked, this, [this] {
    TVeskCommonDataModuleUnit* module = VeskCommonDataModule();
    QFileDialog local(this);
    QFileDialog* dialog = module ? module->dlgOpenPic() : &local;
    // The module's dialog is shared and may still stand in another folder, so the folder is set on
    // every click.
    dialog->setDirectory(MainFormPictureFolder());
    const QStringList filters = dialog->nameFilters();
    // Index 4 is the fifth filter, hence the test for at least five; a dialog with fewer keeps its
    // current one.
    if (filters.size() >= 5) dialog->selectNameFilter(filters.at(4));
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
      edMainFormBMP->setText(dialog->selectedFiles().first());
  });
  // Both tab widgets are followed because moving between preference pages changes the keyword
  // while pcMain stays on the same tab.
  auto followPage = [this] { helpKeyword = PageHelpKeyword(); };
  connect(pcMain, &QTabWidget::currentChanged, this, followPage);
  connect(pcPreferences, &QTabWidget::currentChanged, this, followPage);
}

void TFormZuriRuvozSystemDataEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskSystemDataEditor::setVeskSystemData(settings);
  moduleSystemData = settings ? settings->compSystemData() : nullptr;
}

void TFormZuriRuvozSystemDataEditor::InitialiseControls() {
  TFormVeskSystemDataEditor::InitialiseControls();
  if (veskSystemData()) edMainFormBMP->setText(veskSystemData()->mainFormBMP());
}

void TFormZuriRuvozSystemDataEditor::DoOnSystemOptionsChanged() {
  TFormVeskSystemDataEditor::DoOnSystemOptionsChanged();
  if (veskSystemData()) veskSystemData()->setMainFormBMP(edMainFormBMP->text());
}

// With an existing /pics/logo.png in the edit this gives /pics; a blank edit, a missing file or a
// folder name gives programPath.
QString TFormZuriRuvozSystemDataEditor::MainFormPictureFolder() const {
  const QFileInfo picture(edMainFormBMP->text().trimmed());
  if (!edMainFormBMP->text().trimmed().isEmpty() && picture.isFile()) return picture.absolutePath();
  return programPath;
}

// Captions are compared exactly, trailing spaces included: "General " matches and "General" does
// not. A renamed tab must be renamed here too, or its keyword becomes empty.
QString TFormZuriRuvozSystemDataEditor::PageHelpKeyword() const {
  const QString page = pcMain->tabText(pcMain->currentIndex());
  if (page == QLatin1String("General ")) return QStringLiteral("CC_SystemOptions_General");
  if (page == QLatin1String("Print      ")) return QStringLiteral("CC_SystemOptions_Pref_Print_Options");
  if (page != QLatin1String("Preferences ")) return QString();
  const QString sub = pcPreferences->tabText(pcPreferences->currentIndex());
  if (sub == QLatin1String("Design")) return QStringLiteral("CC_System_Preferences_Design");
  if (sub == QLatin1String("General ")) return QStringLiteral("CC_SystemOptions_Pref_General");
  if (sub == QLatin1String("File management ")) return QStringLiteral("CC_SystemOptions_Pref_File_Managment");
  if (sub == QLatin1String("View options ")) return QStringLiteral("CC_SystemOptions_Pref_View_options");
  return QString();
}

// The hint is refreshed before the event goes on to the edit, so the tip that appears already
// holds the current text.
bool TFormZuriRuvozSystemDataEditor::eventFilter(QObject* watched, QEvent* event) {
  // The edit is narrower than most paths: the hint shows the whole name.
  if (watched == edMainFormBMP && (event->type() == QEvent::Enter || event->type() == QEvent::ToolTip))
    edMainFormBMP->setToolTip(edMainFormBMP->text());
  return TFormVeskSystemDataEditor::eventFilter(watched, event);
}
