#include "VeskDraftListParts.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskCellGrid.h"
#include "VeskEditControls.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

namespace draft_list_parts {

TVeskCellGrid* AddListGrid(QWidget* parent, QVBoxLayout* into, int columns, int numberWidth) {
  auto* grid = new TVeskCellGrid(parent);
  grid->setObjectName(QStringLiteral("StringGrid"));
  grid->SetColumns(columns);
  grid->SetNumbered(true);
  grid->SetColumnWidthPx(0, numberWidth);
  into->addWidget(grid, 1);
  return grid;
}

QHBoxLayout* AddListButtons(QWidget* parent, QVBoxLayout* into, std::initializer_list<ListButton> buttons) {
  auto* row = new QHBoxLayout;
  for (const ListButton& b : buttons) {
    *b.button = new QPushButton(QString::fromLatin1(b.caption), parent);
    if (b.name) (*b.button)->setObjectName(QLatin1String(b.name));
    (*b.button)->setAutoDefault(false);
    row->addWidget(*b.button);
    QObject::connect(*b.button, &QPushButton::clicked, parent, b.run);
  }
  row->addStretch(1);
  into->addLayout(row);
  return row;
}

bool ConfirmDelete(QWidget* owner, const VeskSystemDataClass* settings, const QString& subject,
                   const QString& helpKeyword) {
  if (settings && !settings->systemData.ConfirmToDelete) return true;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(settings);
  const QString question = QStringLiteral("Are you sure you wish to delete ") + subject +
                           QStringLiteral("\n\n(See Set>System>Preferences>General to remove this prompt)");
  return MessageDialogDimmed(owner, &dimmer, question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) ==
         mrYes;
}

void RemoveListRow(TVeskCellGrid* grid, int row) {
  if (grid->DataRowCount() <= 1)
    grid->SetDataRowCount(0);
  else
    grid->RemoveDataRow(row);
}

void SpellCheckNames(QWidget* owner, const VeskSystemDataClass* settings, int count,
                     const std::function<QString(int)>& nameOf, const std::function<void(int, const QString&)>& rename) {
  if (!settings || !settings->systemData.DoSpellCheck || count <= 0) return;
  QStringList names;
  for (int i = 0; i < count; ++i) names << nameOf(i);
  const QStringList checked = SpellCheckTexts(owner, names, false);
  if (checked.size() != names.size()) return;
  for (int i = 0; i < count; ++i)
    if (checked[i] != names[i]) rename(i, checked[i].trimmed());
}

TVeskFocusLabels* BoldLabelsOnFocus(QWidget* root, std::function<bool()> shown) {
  auto* focus = new TVeskFocusLabels(root, std::move(shown));
  for (QFormLayout* form : root->findChildren<QFormLayout*>()) {
    for (int row = 0; row < form->rowCount(); ++row) {
      QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
      auto* caption = field ? qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)
                                                        ? form->itemAt(row, QFormLayout::LabelRole)->widget()
                                                        : nullptr)
                            : nullptr;
      if (!caption) continue;
      if (QWidget* box = field->widget()) {
        focus->Add(box, caption);
      } else if (QLayout* line = field->layout()) {
        // A box with its unit beside it.
        QWidget* box = nullptr;
        QList<QLabel*> units;
        for (int i = 0; i < line->count(); ++i)
          if (QWidget* w = line->itemAt(i)->widget()) {
            if (auto* unit = qobject_cast<QLabel*>(w))
              units << unit;
            else if (!box)
              box = w;
          }
        if (!box) continue;
        focus->Add(box, caption);
        for (QLabel* unit : units) focus->Add(box, unit);
      }
    }
  }
  return focus;
}

TVeskNumberOfBox AddNumberOfBox(QWidget* parent) {
  TVeskNumberOfBox n;
  n.box = new QGroupBox(QStringLiteral(" Number of "), parent);
  auto* row = new QHBoxLayout(n.box);
  n.rbFillIn = new QRadioButton(QStringLiteral("Fill in"), n.box);
  n.rbFillIn->setObjectName(QStringLiteral("rbFillIn"));
  n.rbUser = new QRadioButton(QStringLiteral("User"), n.box);
  n.rbUser->setObjectName(QStringLiteral("rbUser"));
  n.sebNumberOf = new QSpinBox(n.box);
  n.sebNumberOf->setObjectName(QStringLiteral("sebNumberOf"));
  n.sebNumberOf->setRange(1, 99999);
  row->addWidget(n.rbFillIn);
  row->addWidget(n.rbUser);
  row->addWidget(n.sebNumberOf);
  return n;
}

QGroupBox* AddDirectionBox(QWidget* parent, std::array<QRadioButton*, 6>& buttons) {
  auto* box = new QGroupBox(QStringLiteral(" Direction "), parent);
  auto* grid = new QGridLayout(box);
  // A doubled ampersand shows as one.
  const char* captions[] = {"Bottom - Top", "Top - Bottom", "Top && Bottom",
                            "Left - Right", "Right - Left", "Right && Left"};
  for (int i = 0; i < 6; ++i) {
    buttons[size_t(i)] = new QRadioButton(QLatin1String(captions[i]), box);
    buttons[size_t(i)]->setObjectName(QStringLiteral("rbDirection%1").arg(i));
    grid->addWidget(buttons[size_t(i)], i % 3, i / 3);
  }
  return box;
}

}  // namespace draft_list_parts
