/*
 * Edits the print and schedule flags of the current member, one check box per flag. Each box is
 * bound to a getter and a setter, so loading and storing are one loop over the bindings.
 * setVeskModel picks the member and has to run before InitialiseControls, which records an undo
 * value and loads the boxes. A click then writes to the member at once, with no separate step for
 * applying the changes.
 */
#include "VeskMemberViewOptionsEditor.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskEditorsCommand.h"
#include "VeskMember.h"

TFormVeskMemberViewOptionsEditor::TFormVeskMemberViewOptionsEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskMemberViewOptionsEditor"));
  setWindowTitle(QStringLiteral("Member Printing & Schedule view options"));
  helpKeyword = QStringLiteral("CS_MarkReportOptions");
  auto* layout = new QHBoxLayout(PanelMain);
  auto* printing = new QGroupBox(QStringLiteral(" Printing "), PanelMain);
  auto* schedule = new QGroupBox(QStringLiteral(" Schedule "), PanelMain);
  p_Printing = new QVBoxLayout(printing);
  p_Schedule = new QVBoxLayout(schedule);
  layout->addWidget(printing, 0, Qt::AlignTop);
  layout->addWidget(schedule, 0, Qt::AlignTop);
  // Reads p_Member at each call. The boxes are built before setVeskModel has chosen a member, so a
  // pointer copied here would not follow the choice.
  auto m = [this] { return p_Member; };
  // The getters answer false without a member, because InitialiseControls calls them in that case
  // too. The setters make no such test and rely on chbClick to stop first.
  chbPrintToComps = AddBox(p_Printing, QStringLiteral("Print comps"), [m] { return m() && m()->printToComps(); },
                           [m](bool v) { m()->setPrintToComps(v); },
                           QStringLiteral("Print Comps out for the current schedule"));
  chbPrintToSchedule = AddBox(p_Printing, QStringLiteral("Print to schedule"), [m] { return m() && m()->printToSched(); },
                              [m](bool v) { m()->setPrintToSched(v); },
                              QStringLiteral("Prints the current mark to the schedule"));
  chbShowWeights = AddScheduleBox(QStringLiteral("Show weights"), [m] { return m() && m()->showWeights(); },
                                  [m](bool v) { m()->setShowWeights(v); });
  chbShowMaterialCost = AddScheduleBox(QStringLiteral("Show material cost"),
                                       [m] { return m() && m()->showMaterialCost(); },
                                       [m](bool v) { m()->setShowMaterialCost(v); });
  chbShowTreatmentCost = AddScheduleBox(QStringLiteral("Show treatment cost"),
                                        [m] { return m() && m()->showTreatmentCost(); },
                                        [m](bool v) { m()->setShowTreatmentCost(v); });
  chbShowEmbodiedEnergy = AddScheduleBox(QStringLiteral("Show embodied energy"),
                                         [m] { return m() && m()->showEmbodiedEnergy(); },
                                         [m](bool v) { m()->setShowEmbodiedEnergy(v); });
  p_Printing->addStretch(1);
}

QCheckBox* TFormVeskMemberViewOptionsEditor::AddBox(QVBoxLayout* group, const QString& caption,
                                                    std::function<bool()> get, std::function<void(bool)> set,
                                                    const QString& hint) {
  auto* box = new QCheckBox(caption, PanelMain);
  if (!hint.isEmpty()) box->setToolTip(hint);
  // Adding the box to the layout also moves it from PanelMain into the group box that owns the
  // layout.
  group->addWidget(box);
  // The binding is the only link between a box and its flag; a box made without AddBox would be
  // neither loaded nor stored.
  p_Bindings.push_back({box, std::move(get), std::move(set)});
  connect(box, &QCheckBox::clicked, this, [this, box] { chbClick(box); });
  return box;
}

QCheckBox* TFormVeskMemberViewOptionsEditor::AddScheduleBox(const QString& caption, std::function<bool()> get,
                                                            std::function<void(bool)> set, const QString& hint) {
  return AddBox(p_Schedule, caption, std::move(get), std::move(set), hint);
}

void TFormVeskMemberViewOptionsEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  VeskCommonBaseModelClass* module = CurrentModuleModel(model);
  // Null when the model has no module model. Set anew on every call, so no member of an earlier
  // model is kept.
  p_Member = module ? module->currentMember() : nullptr;
}

void TFormVeskMemberViewOptionsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (auto* model = dynamic_cast<VeskObjectClass*>(veskModel())) {
    // The controller takes over the command; the pointer it returns serves to set the undo value.
    // This happens before a click can change the member, so the value is the state from before the
    // editing.
    auto* command =
        undoController().DoCommand(std::make_unique<VeskEditorsCommand>(model, urest_VeskMember), undoLimit());
    command->SetUndoValue(model);
  }
  for (const TBinding& b : p_Bindings) {
    const QSignalBlocker block(b.box);
    // Without a member the boxes show unchecked and disabled.
    b.box->setChecked(b.get());
    b.box->setEnabled(p_Member != nullptr);
  }
}

void TFormVeskMemberViewOptionsEditor::chbClick(QCheckBox* box) {
  // Protects the setters, which use the member without testing it.
  if (!box || !p_Member) return;
  for (const TBinding& b : p_Bindings)
    if (b.box == box) b.set(box->isChecked());
}
