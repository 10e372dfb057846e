#include "VeskSelectUserEditor.h"

#include <QRadioButton>

#include "VeskClientData.h"
#include "VeskSystemDataCollection.h"

TFormVeskSelectUserEditor::TFormVeskSelectUserEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Select User"));
  helpKeyword = QStringLiteral("CS_Edit_User_List");
  box = new QGroupBox(QStringLiteral(" Select your name "), PanelMain);
  box->move(7, 7);
  buttons = new QButtonGroup(this);
  connect(buttons, &QButtonGroup::idToggled, this, [this] { btnOK->setEnabled(buttons->checkedButton()); });
}

int TFormVeskSelectUserEditor::BoxHeightFor(int users) { return std::max(74, 20 * (users + 1)); }

void TFormVeskSelectUserEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  const int users = veskSystemDataCollection ? veskSystemDataCollection->numberOfUsers() : 0;
  const int boxHeight = BoxHeightFor(users);
  const int panelHeight = boxHeight + 14;
  const int dialogHeight = panelHeight + 70;
  const int dialogWidth = std::max(260, int(dialogHeight * AspectWidth / AspectHeight));
  resize(dialogWidth, dialogHeight);
  box->resize(dialogWidth - 31, boxHeight);
  PanelMain->setMinimumHeight(panelHeight);
  for (int i = 1; i <= users; ++i) {
    VeskUserDataClass* u = veskSystemDataCollection->GetUser(i);
    auto* radio = new QRadioButton(u->name(), box);
    radio->setGeometry(8, 18 + 20 * (i - 1), box->width() - 16, 20);
    buttons->addButton(radio, i);
    if (u == veskSystemDataCollection->currentUser()) radio->setChecked(true);
  }
  btnOK->setEnabled(buttons->checkedButton() != nullptr);
}

void TFormVeskSelectUserEditor::ActionOKExecute() {
  const int id = buttons->checkedId();
  if (id < 1 || !veskSystemDataCollection) return;
  veskSystemDataCollection->setCurrentUser(veskSystemDataCollection->GetUser(id));
  TFormVeskBaseEditor::ActionOKExecute();
}
