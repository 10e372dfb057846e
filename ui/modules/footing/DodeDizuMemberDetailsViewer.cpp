/*
 * Lays out two pages of fields once, in the constructor, and refills them from the current mark on
 * each RefreshData. The same widgets serve every footing type, so RefreshData also renames, hides
 * or disables what the type or the mark's options do not use. Edits are read-only and ticks ignore
 * mouse and focus, so data flows from the mark to the form and not back.
 * RegisterFootMemberDetailsViewer enters the form in the table of viewers under the module's name.
 */
#include "DodeDizuMemberDetailsViewer.h"

#include <QFormLayout>
#include <QHBoxLayout>

#include "DodeDizuMember.h"

namespace foot_details {

QLineEdit* ReadOnlyEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  return edit;
}

// Shown, never edited: the tick follows the mark.
template <class Button>
Button* Shown(QWidget* parent, const QString& caption) {
  // The button stays enabled and so keeps its normal colours. Mouse events pass through it as if
  // it were not there, and without a focus policy the keyboard cannot reach it either.
  auto* button = new Button(caption, parent);
  button->setAttribute(Qt::WA_TransparentForMouseEvents);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}
QCheckBox* ShownBox(QWidget* parent, const QString& caption) { return Shown<QCheckBox>(parent, caption); }

// Lengths in mm and masses as stored.
QString Stored(double value) { return QString::number(value, 'g', 10); }

// A type outside these four gives an empty text, so its field is shown blank.
QString TypeName(ElementShapeTypeSet type) {
  switch (type) {
    case est_Circle: return QStringLiteral("Circle");
    case est_Square: return QStringLiteral("Square");
    case est_Rectangle: return QStringLiteral("Rectangle");
    case est_Strip: return QStringLiteral("Strip");
    default: return QString();
  }
}

}  // namespace foot_details

TFormDodeDizuMemberDetailsViewer::TFormDodeDizuMemberDetailsViewer(QWidget* parent)
    : TFormVeskMemberDetailsViewer(parent) {
  using namespace foot_details;
  setObjectName(QStringLiteral("FormDodeDizuMemberDetailsViewer"));
  setWindowTitle(QStringLiteral("Vesk foot Mark details"));
  tsGeometry = AddModuleTab(QStringLiteral("Geometry"));
  auto* geometry = new QFormLayout(tsGeometry);
  auto row = [](QFormLayout* form, QWidget* page, const QString& caption) {
    QLineEdit* edit = ReadOnlyEdit(page);
    form->addRow(caption, edit);
    return edit;
  };
  ebFootingType = row(geometry, tsGeometry, QStringLiteral(" Footing type "));
  ebFootingDepth = row(geometry, tsGeometry, QStringLiteral("Footing depth"));
  ebFoundingDepth = row(geometry, tsGeometry, QStringLiteral("Founding depth"));
  ebUpStand = row(geometry, tsGeometry, QStringLiteral("Up stand"));
  // Made without a caption, because the name of this size depends on the footing type and is set
  // in RefreshData.
  lblMinBredth = new QLabel(tsGeometry);
  ebMinBredth = ReadOnlyEdit(tsGeometry);
  geometry->addRow(lblMinBredth, ebMinBredth);
  lblMinWidth = new QLabel(QStringLiteral("Minimum width"), tsGeometry);
  // The width and the lock buttons share one form row. The form's field is this wrapper, so hiding
  // the row means hiding the wrapper as well as its label.
  auto* widthRow = new QWidget(tsGeometry);
  auto* widthLayout = new QHBoxLayout(widthRow);
  widthLayout->setContentsMargins(0, 0, 0, 0);
  ebMinWidth = ReadOnlyEdit(widthRow);
  pnlLock = new QWidget(widthRow);
  auto* lock = new QHBoxLayout(pnlLock);
  lock->setContentsMargins(0, 0, 0, 0);
  lock->addWidget(new QLabel(QStringLiteral("Lock"), pnlLock));
  // Both radio buttons have pnlLock as parent, which makes them exclusive: checking one clears the
  // other. RefreshData relies on this and only ever checks one.
  rbDepth = Shown<QRadioButton>(pnlLock, QStringLiteral("Depth"));
  rbWidth = Shown<QRadioButton>(pnlLock, QStringLiteral("Width"));
  lock->addWidget(rbDepth);
  lock->addWidget(rbWidth);
  widthLayout->addWidget(ebMinWidth, 1);
  widthLayout->addWidget(pnlLock);
  geometry->addRow(lblMinWidth, widthRow);
  ebDisturbedDepth = row(geometry, tsGeometry, QStringLiteral("Disturbed depth"));
  ebOverBurdenHeight = row(geometry, tsGeometry, QStringLiteral("Over burden height"));

  tsLoads = AddModuleTab(QStringLiteral("Loads"));
  auto* loads = new QFormLayout(tsLoads);
  ebSoilType = row(loads, tsLoads, QStringLiteral("Soil type"));
  ebNumberOf = row(loads, tsLoads, QStringLiteral("Number of"));
  ebMassOfConcrete = row(loads, tsLoads, QStringLiteral("Mass of concrete (kN/m3)"));
  ebAddUpliftLoad = row(loads, tsLoads, QStringLiteral("Additional uplift load"));
  ebModify = row(loads, tsLoads, QStringLiteral(" Modify "));
  chbCheckForUplift = ShownBox(tsLoads, QStringLiteral("Check for uplift"));
  chbAutoSelect = ShownBox(tsLoads, QStringLiteral("Auto select"));
  chbSkinFriction = ShownBox(tsLoads, QStringLiteral("Apply skin friction effects"));
  chbCheckAsLateral = ShownBox(tsLoads, QStringLiteral("Check as lateral"));
  chbIncludeWeight = ShownBox(tsLoads, QStringLiteral("Include wt of footing as part of check"));
  chbLockDepth = ShownBox(tsLoads, QStringLiteral("Lock depth"));
  for (QCheckBox* box :
       {chbCheckForUplift, chbAutoSelect, chbSkinFriction, chbCheckAsLateral, chbIncludeWeight, chbLockDepth})
    loads->addRow(box);
}

void TFormDodeDizuMemberDetailsViewer::RefreshData() {
  using namespace foot_details;
  TFormVeskMemberDetailsViewer::RefreshData();
  auto* f = dynamic_cast<DodeDizuMemberClass*>(veskMember());
  // Without a mark, or with one that is not a footing, the method stops here and leaves the
  // footing fields as they were.
  if (!f) return;
  const ElementShapeTypeSet type = f->footingType();
  // The two groups are not opposites: a type outside the four belongs to neither, so its width row
  // is hidden and its lateral fields are disabled.
  const bool roundOrSquare = type == est_Circle || type == est_Square;
  const bool long_ = type == est_Rectangle || type == est_Strip;
  ebFootingType->setText(TypeName(type));
  ebFootingDepth->setText(Stored(f->footingDepth()));
  ebFoundingDepth->setText(Stored(f->foundingDepth()));
  ebUpStand->setText(Stored(f->upStand()));
  ebUpStand->setEnabled(f->canSetUpStand());
  // A circle has a diameter, a square an edge, and every other type a breadth. All three captions
  // stand for the same minBredth value.
  lblMinBredth->setText(type == est_Circle   ? QStringLiteral("Minimum diameter")
                        : type == est_Square ? QStringLiteral("Minimum edge")
                                             : QStringLiteral("Minimum bredth"));
  ebMinBredth->setText(Stored(f->minBredth()));
  // A strip still shows its stored value here, but greyed.
  ebMinBredth->setEnabled(type != est_Strip);
  lblMinWidth->setVisible(long_);
  ebMinWidth->setVisible(long_);
  ebMinWidth->setText(Stored(f->minWidth()));
  pnlLock->setVisible(long_);
  // The parent is the wrapper of the width row, hidden too so that no empty field stays in the
  // form.
  pnlLock->parentWidget()->setVisible(long_);
  (f->lockDepth() ? rbDepth : rbWidth)->setChecked(true);
  // The lateral depths count only when both the shape and the option allow it. A circle with
  // checkAsLateral set has them enabled; a rectangle with the same flag set has them greyed,
  // although the tick below still shows the flag.
  const bool lateral = roundOrSquare && f->checkAsLateral();
  ebDisturbedDepth->setText(Stored(f->disturbedSoilDepth()));
  ebDisturbedDepth->setEnabled(lateral);
  ebOverBurdenHeight->setText(Stored(f->overBurdenHeight()));
  ebOverBurdenHeight->setEnabled(lateral);

  ebSoilType->setText(f->footSoilName());
  ebNumberOf->setText(QString::number(f->numberOf()));
  ebMassOfConcrete->setText(Stored(f->massOfConcrete()));
  ebAddUpliftLoad->setText(Stored(f->addUpliftLoad()));
  // The load is shown even when uplift is not checked, greyed to tell that the option is off.
  ebAddUpliftLoad->setEnabled(f->checkForUpLift());
  // modifyDepth decides which quantity is named: the founding depth when set, otherwise the
  // bearing area.
  ebModify->setText(f->modifyDepth() ? QStringLiteral("Founding depth") : QStringLiteral("Bearing area"));
  chbCheckForUplift->setChecked(f->checkForUpLift());
  chbAutoSelect->setChecked(f->autoSelect());
  chbSkinFriction->setChecked(f->checkSkinFriction());
  chbCheckAsLateral->setChecked(f->checkAsLateral());
  chbCheckAsLateral->setEnabled(roundOrSquare);
  chbIncludeWeight->setChecked(f->includeWtFooting());
  chbLockDepth->setChecked(f->lockDepth());
  chbLockDepth->setVisible(long_);
}

void RegisterFootMemberDetailsViewer() {
  RegisterMemberDetailsViewer(QStringLiteral("DODEdizu"),
                              [](QWidget* parent) { return new TFormDodeDizuMemberDetailsViewer(parent); });
}
