/*
 * Edits two whole-number distances in mm, writing them straight into the concrete data of the
 * target's material. The constructor ties each box to a getter and a setter, InitialiseControls
 * takes the snapshot and then finds the data, and OK closes the dialog through the data's own
 * Validate. Without concrete data the boxes show 0 and OK stays disabled.
 */
#include "VeskCompMemberSpanConcreteDataEditor.h"

#include <QGridLayout>
#include <QLabel>

#include "MemberSpanConcreteData.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskEditorsCommand.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

TFormVeskCompMemberSpanConcreteDataEditor::TFormVeskCompMemberSpanConcreteDataEditor(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompMemberSpanConcreteDataEditor"));
  setWindowTitle(QStringLiteral("Member span concrete data editor"));
  auto* grid = new QGridLayout(PanelMain);
  ebMinimumCover = MakeEdit(QStringLiteral("ebMinimumCover"));
  ebMinimumSpacing = MakeEdit(QStringLiteral("ebMinimumSpacing"));
  grid->addWidget(new QLabel(QStringLiteral("Minimum cover"), PanelMain), 0, 0);
  grid->addWidget(ebMinimumCover, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("mm"), PanelMain), 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Minimum spacing"), PanelMain), 1, 0);
  grid->addWidget(ebMinimumSpacing, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("mm"), PanelMain), 1, 2);
  // The lambdas test p_Data when they run, since it is still null while the constructor sets them
  // up. The cast to a whole number cuts a fraction off and does not round.
  AddNumber(
      ebMinimumCover, TVeskNumberRule::Between(QStringLiteral("Minimum Cover"), 20, 1000, true),
      [this] { return p_Data ? double(p_Data->minimumCover()) : 0.0; },
      [this](double v) {
        if (p_Data) p_Data->setMinimumCover(std::int32_t(v));
      });
  AddNumber(
      ebMinimumSpacing, TVeskNumberRule::Between(QStringLiteral("Minimum Spacing"), 20, 1000, true),
      [this] { return p_Data ? double(p_Data->minimumSpacing()) : 0.0; },
      [this](double v) {
        if (p_Data) p_Data->setMinimumSpacing(std::int32_t(v));
      });
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormVeskCompMemberSpanConcreteDataEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  // Comes before the boxes can write, so the snapshot holds the values as they were at opening.
  TakeSnapshot(urest_ConcreteData);
  // Looked up anew at each initialisation; p_Data only points into the material and does not own
  // the data.
  VeskCompMaterialDataClass* material = target().materialData();
  p_Data = material ? material->concreteData() : nullptr;
  ShowNumbers();
  btnOK->setEnabled(p_Data != nullptr);
}

void TFormVeskCompMemberSpanConcreteDataEditor::ActionOKExecute() {
  if (!p_Data) return;
  // The check is passed as a function, so the acceptance depends on what Validate returns.
  AcceptAfterCheck([this] { return p_Data->Validate(this, veskSystemData(), QString(), true); });
}

bool RunCompMemberSpanConcreteDataEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  TFormVeskCompMemberSpanConcreteDataEditor dialog(host.owner);
  // Must come before exec, since it supplies the job and model that the target is found from.
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}
