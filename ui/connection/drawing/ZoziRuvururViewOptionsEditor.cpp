/*
 * Binds a column of check boxes to flags in the shared settings. A box's position is its only link
 * to its flag, which FlagOf looks up afresh on each click and refresh. A click writes the flag and
 * then calls onDataChanged, while RefreshChecks copies the other way whenever the window is shown.
 */
#include "ZoziRuvururViewOptionsEditor.h"

#include <QCloseEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "VeskSystemData.h"
#include "ZoziRuvururSystemData.h"

namespace {
// The order has to match the flags in FlagOf, with the background last at index 10. Check finds a
// box by this same text.
const char* const kCaptions[] = {"Show Column",       "Show Column End Plate", "Show Rafter", "Show Rafter End Plate",
                                 "Show Rafter Cap Plate", "Show Doubler Plate", "Show Stiffener", "Show Bolt",
                                 "Show Bolt Nut",     "Show Cleat",            "Show Background"};
}  // namespace

TFormZoziRuvururViewOptionsEditor::TFormZoziRuvururViewOptionsEditor(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FormZoziRuvururViewOptionsEditor"));
  setWindowTitle(QStringLiteral("View options editor"));
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < int(std::size(kCaptions)); ++i) {
    auto* box = new QCheckBox(QLatin1String(kCaptions[i]), this);
    // setChecked does not emit clicked, so filling the boxes in RefreshChecks never writes a
    // setting back.
    connect(box, &QCheckBox::clicked, this, [this, i](bool checked) {
      bool* flag = FlagOf(i);
      if (!flag) return;
      *flag = checked;
      if (onDataChanged) onDataChanged();
    });
    layout->addWidget(box);
    p_Checks.push_back(box);
  }
  btnClose = new QPushButton(QStringLiteral("&Close"), this);
  connect(btnClose, &QPushButton::clicked, this, [this] {
    // hide sends no close event, so closeEvent does not run and onFormHidden is called once.
    if (onFormHidden) onFormHidden();
    hide();
  });
  layout->addWidget(btnClose);
}

bool* TFormZoziRuvururViewOptionsEditor::FlagOf(int index) const {
  if (!p_Settings) return nullptr;
  // The background flag sits in the general settings, so it is found even without connection data;
  // the other ten then give null.
  if (index == 10) return &p_Settings->systemData.ShowBackground;
  ZoziRuvururSystemDataClass* c = p_Settings->connectSystemData();
  if (!c) return nullptr;
  ZoziRuvururSystemDataSaveDataType& d = c->connectData;
  bool* const flags[] = {&d.ShowColumn,       &d.ShowColumnEndPlate, &d.ShowRafter,    &d.ShowRafterEndPlate,
                         &d.ShowRafterCapPlate, &d.ShowDoublerPlate, &d.ShowStiffener, &d.ShowBolt,
                         &d.ShowBoltNut,      &d.ShowCleat};
  return index >= 0 && index < 10 ? flags[index] : nullptr;
}

QCheckBox* TFormZoziRuvururViewOptionsEditor::Check(const QString& caption) const {
  for (QCheckBox* box : p_Checks)
    if (box->text() == caption) return box;
  return nullptr;
}

void TFormZoziRuvururViewOptionsEditor::RefreshChecks() {
  for (int i = 0; i < int(p_Checks.size()); ++i) {
    const QSignalBlocker quiet(p_Checks[size_t(i)]);
    const bool* flag = FlagOf(i);
    // A box without a flag is shown unticked, and clicking it changes no setting.
    p_Checks[size_t(i)]->setChecked(flag && *flag);
  }
}

void TFormZoziRuvururViewOptionsEditor::showEvent(QShowEvent* event) {
  RefreshChecks();
  QWidget::showEvent(event);
}

void TFormZoziRuvururViewOptionsEditor::closeEvent(QCloseEvent* event) {
  // Closed from its title bar it hides as Close does.
  if (onFormHidden) onFormHidden();
  event->accept();
}
