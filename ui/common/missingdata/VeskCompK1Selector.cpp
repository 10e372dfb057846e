/*
 * Offers the K1 pairs of the job's material code for a click, or lets the user type a pair.
 * InitialiseControls fills p_Choices and the list in the same order, so row i of the list is
 * p_Choices[i], and one extra row at the end stands for typed values. ChooseItem and LeaveEdit
 * write to the two edits, and ActionOKExecute takes its result from their text, not from the
 * checked row.
 */
#include "VeskCompK1Selector.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "VeskModel.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskMessageDialogs.h"
#include "VeskNumberEntry.h"

std::vector<VeskCompK1Choice> CompK1Choices(MaterialCodeTypeSet code, bool workingStress) {
  // The values are the headings' own table (AS 1720.1:2010 Table 2.3 for
  // the limit states, NZS 3603 for New Zealand).
  static const char* const nz[] = {"Permanent", "Medium", "Brief"};
  static const char* const au[] = {"Permanent, 50+ years", "Long Term, 5 months",      "Medium Term, 5 days",
                                   "Short Term, 5 hours",  "Standard Test, 5 minutes", "Instantaneous, 5 seconds"};
  const std::span<const double> beam = K1ChoiceTable(code, workingStress, false);
  const std::span<const double> joint = K1ChoiceTable(code, workingStress, true);
  std::vector<VeskCompK1Choice> v;
  // The shorter table ends the list, so no choice lacks one of its values. The same index picks
  // the caption, so a table must not outgrow its captions: three for New Zealand, six otherwise.
  for (size_t i = 0; i < beam.size() && i < joint.size(); ++i)
    v.push_back({QLatin1String(code == mct_NewZealand ? nz[i] : au[i]), beam[i], joint[i]});
  return v;
}

namespace {
// Two decimals, so 0.8 shows as 0.80. OK reads this text back, so the rounding also reaches the
// result.
QString K1Text(double value) { return QString::number(value, 'f', 2); }
}  // namespace

TFormVeskCompK1Selector::TFormVeskCompK1Selector(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompK1Selector"));
  setWindowTitle(QStringLiteral("Select K1 value"));
  resize(320, 300);
  auto* layout = new QVBoxLayout(PanelMain);
  layout->addWidget(new QLabel(QStringLiteral("Click onto the K1 value you wish to select"), PanelMain));
  chkListBox = new QListWidget(PanelMain);
  chkListBox->setObjectName(QStringLiteral("chkListBox"));
  layout->addWidget(chkListBox, 1);
  auto* form = new QFormLayout;
  ebK1Beam = new QLineEdit(PanelMain);
  ebK1Beam->setObjectName(QStringLiteral("ebK1Beam"));
  ebK1Joint = new QLineEdit(PanelMain);
  ebK1Joint->setObjectName(QStringLiteral("ebK1Joint"));
  form->addRow(QStringLiteral("K1 beam "), ebK1Beam);
  form->addRow(QStringLiteral("K1 joint "), ebK1Joint);
  layout->addLayout(form);
  connect(chkListBox, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseItem(chkListBox->row(item)); });
  connect(ebK1Beam, &QLineEdit::editingFinished, this, [this] { LeaveEdit(true); });
  connect(ebK1Joint, &QLineEdit::editingFinished, this, [this] { LeaveEdit(false); });
}

void TFormVeskCompK1Selector::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  const MaterialCodeTypeSet code = job ? job->materialCodeType() : mct_Australia;
  // p_WorkingStress picks the tables here, so a change to it after this call has no effect on the
  // list. The front() calls below need at least one choice.
  p_Choices = CompK1Choices(code, p_WorkingStress);
  chkListBox->clear();
  for (const VeskCompK1Choice& c : p_Choices) {
    auto* item = new QListWidgetItem(c.caption, chkListBox);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  auto* user = new QListWidgetItem(QStringLiteral("User defined"), chkListBox);
  user->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
  // The list opens on typed entry with the first pair in the edits, so OK without a click returns
  // that pair.
  user->setCheckState(Qt::Checked);
  ebK1Beam->setText(K1Text(p_Choices.front().beam));
  ebK1Joint->setText(K1Text(p_Choices.front().joint));
  ebK1Beam->setEnabled(true);
  ebK1Joint->setEnabled(true);
}

void TFormVeskCompK1Selector::ChooseItem(int i) {
  if (i < 0 || i >= chkListBox->count()) return;
  for (int r = 0; r < chkListBox->count(); ++r) chkListBox->item(r)->setCheckState(r == i ? Qt::Checked : Qt::Unchecked);
  // The row after the last choice is the typed one: with three choices, rows 0 to 2 are listed and
  // row 3 is user defined. Clicking it puts both edits back to the first pair.
  const bool user = i >= int(p_Choices.size());
  ebK1Beam->setEnabled(user);
  ebK1Joint->setEnabled(user);
  const VeskCompK1Choice& c = user ? p_Choices.front() : p_Choices[size_t(i)];
  ebK1Beam->setText(K1Text(c.beam));
  ebK1Joint->setText(K1Text(c.joint));
}

void TFormVeskCompK1Selector::LeaveEdit(bool beam) {
  if (p_Choices.empty()) return;
  QLineEdit* edit = beam ? ebK1Beam : ebK1Joint;
  const double least = beam ? p_Choices.front().beam : p_Choices.front().joint;
  double value = 0;
  // No finite number reads as less than the least.
  if (ReadVeskNumber(edit->text().trimmed(), value) && value >= least) return;
  const VeskDimmerSettings d = DimmerSettingsOf(veskSystemData());
  ShowMessageDialog(this, veskSystemData() ? &d : nullptr,
                    QStringLiteral("K1 %1 value must be greater then or equal to %2.")
                        .arg(beam ? QStringLiteral("beam") : QStringLiteral("joint"), VeskLimitText(least)));
  edit->setText(K1Text(least));
}

void TFormVeskCompK1Selector::ActionOKExecute() {
  // Both edits are checked again before the reads, so that a low or unreadable text is first
  // replaced by the least value.
  LeaveEdit(true);
  LeaveEdit(false);
  ReadVeskNumber(ebK1Beam->text().trimmed(), p_K1Beam);
  ReadVeskNumber(ebK1Joint->text().trimmed(), p_K1Joint);
  accept();
}
