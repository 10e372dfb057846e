/*
 * Builds the start-up menu from radio buttons whose group ids are the suc_ choice values, so a
 * clicked id is the selection without translation. Each InitialiseControls drops the earlier
 * selection, then enables and preselects choices from the settings. Closing goes through done,
 * which keeps the menu open until the selection is accepted.
 */
#include "ZuriRuvozStartUpMenuEditor.h"

#include <QGroupBox>
#include <QStyle>
#include <QVBoxLayout>

#include "VeskMainProxy.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "ZuriRuvozStartUp.h"

TFormZuriRuvozStartUpMenuEditor::TFormZuriRuvozStartUpMenuEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Select option"));
  helpKeyword = QStringLiteral("Start_up_options");
  auto* layout = new QVBoxLayout(PanelMain);
  p_Group = new QButtonGroup(this);
  // Indexed by choice value: the blank row 0 stands for suc_None and keeps suc_NewJob = 1 on
  // "Create a new job". The loop starts at 1, so p_Choices[0] stays null.
  const struct {
    const char* caption;
    QStyle::StandardPixmap icon;
  } rows[] = {{"", QStyle::SP_CustomBase},
              {"Create a new job", QStyle::SP_FileIcon},
              {"Open last job", QStyle::SP_DialogOpenButton},
              {"Open a job", QStyle::SP_DirOpenIcon},
              {"Open a recent job", QStyle::SP_FileDialogDetailedView},
              {"Open with no job", QStyle::SP_DesktopIcon},
              {"Exit program", QStyle::SP_DialogCloseButton}};
  for (int i = suc_NewJob; i <= suc_Exit; ++i) {
    auto* radio = new QRadioButton(QString::fromLatin1(rows[i].caption), PanelMain);
    // Made once for the process and read when drawn: the style made every
    // size of all six before the menu could paint.
    radio->setIcon(StockIcon(style(), rows[i].icon));
    p_Group->addButton(radio, i);
    layout->addWidget(radio);
    p_Choices[i] = radio;
  }
  connect(p_Group, &QButtonGroup::idClicked, this, [this](int id) { selectionIndex = id; });
  resize(340, 280);
}

void TFormZuriRuvozStartUpMenuEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  const ZuriRuvozStartUpMenuState state = StartUpMenuStateFor(veskSystemData());
  selectionIndex = suc_None;
  for (int i = suc_NewJob; i <= suc_Exit; ++i) p_Choices[i]->setEnabled(state.Enabled[i]);
  p_Choices[suc_OpenLastJob]->setText(state.LastJobCaption);
  // setChecked does not emit idClicked, so selectionIndex must be set here too, or a preselected
  // choice would still read as suc_None.
  if (state.SelectionIndex != suc_None) {
    p_Choices[state.SelectionIndex]->setChecked(true);
    selectionIndex = state.SelectionIndex;
  }
}

// The test ignores result, so Cancel is held to it just as OK is.
void TFormZuriRuvozStartUpMenuEditor::done(int result) {
  if (!StartUpMenuCanClose(selectionIndex)) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer, QStringLiteral("Please make a selection before continuing."));
    return;
  }
  TFormVeskBaseEditor::done(result);
}
