/*
 * Paints the status icons in code and lists them with their meanings in a read-only table. One
 * fixed list drives it: an entry's image index goes to MarkStatusIcon for the picture, and its
 * text fills the cell beside it. The constructor builds the widgets and fills the grid once, while
 * the help button is settled at show time from programPath, so a folder set after construction
 * still counts.
 */
#include "VeskMemberStatusLegendViewer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QVBoxLayout>

#include "VeskBaseEmptyEditor.h"
#include "VeskMessageDialogs.h"
#include "VeskMessageForm.h"

namespace {
// The image is an index as MarkStatusIcon takes it; the text is read as Latin-1, so it must stay
// within that character set.
struct LegendRow {
  int image;
  const char* text;
};
const LegendRow kLegendRows[] = {
    {1, "Calculated OK"},           {2, "Calculation failed"},           {3, "Loading changed"},
    {4, "Not calculated"},          {5, "Frame data changed"},           {11, "Calculated OK - locked"},
    {12, "Calculation failed - locked"}, {13, "Loading changed - locked"}, {14, "Not calculated - locked"},
    {15, "Frame data changed - locked"},
};
}  // namespace

QImage MarkStatusIcon(int index) {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // Locked indexes fold onto the plain ones: 13 becomes status 3, orange with a padlock. An index
  // of 7 stays 7 and 16 becomes 6, so both return the blank image.
  const int status = index >= 11 ? index - 10 : index;
  if (status < 1 || status > 5 || (index > 5 && index < 11)) return image;
  const QColor colours[] = {QColor(Qt::darkGreen), QColor(Qt::red), QColor(255, 165, 0), QColor(Qt::gray),
                            QColor(Qt::blue)};
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::black);
  p.setBrush(colours[status - 1]);
  p.drawEllipse(1, 1, 11, 11);
  if (index >= 11) {
    // A small padlock for a locked mark.
    p.setBrush(Qt::yellow);
    // Painted after the disc because the two overlap at the lower right.
    p.drawRect(9, 10, 6, 5);
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, so this is the upper half turn, the shackle.
    p.drawArc(10, 6, 4, 7, 0, 180 * 16);
  }
  return image;
}

TFormVeskMemberStatusLegendViewer::TFormVeskMemberStatusLegendViewer(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Member status legend viewer"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  resize(344, 300);
  // applicationDirPath() has no trailing slash. showEvent appends the file name directly, so any
  // replacement path must end in one too.
  programPath = QCoreApplication::applicationDirPath() + QLatin1Char('/');
  auto* layout = new QVBoxLayout(this);
  StringGrid = new QTableWidget(this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->setColumnCount(2);
  StringGrid->verticalHeader()->hide();
  StringGrid->verticalHeader()->setDefaultSectionSize(20);
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid->setSelectionMode(QAbstractItemView::NoSelection);
  StringGrid->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(StringGrid, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnClose = new QPushButton(QStringLiteral("&Close"), this);
  btnClose->setDefault(true);
  btnHelp = new QPushButton(QStringLiteral("&Help"), this);
  btnHelp->setAutoDefault(false);
  buttons->addWidget(btnClose);
  buttons->addWidget(btnHelp);
  layout->addLayout(buttons);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnHelp, &QPushButton::clicked, this, [] { OpenEditorHelp(QStringLiteral("VC_Mark_Status")); });
  FillLegendGrid();
}

void TFormVeskMemberStatusLegendViewer::FillLegendGrid() {
  StringGrid->setHorizontalHeaderLabels({QStringLiteral("Legend"), QStringLiteral("Descriprion")});
  StringGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  // The row count follows the list, so a new legend entry needs no change here.
  StringGrid->setRowCount(int(std::size(kLegendRows)));
  for (int r = 0; r < StringGrid->rowCount(); ++r) {
    auto* icon = new QTableWidgetItem;
    icon->setData(Qt::DecorationRole, QPixmap::fromImage(MarkStatusIcon(kLegendRows[r].image)));
    // The index is kept with the picture, so a row's status can be read back without comparing
    // images.
    icon->setData(Qt::UserRole, kLegendRows[r].image);
    icon->setTextAlignment(Qt::AlignCenter);
    // Enabled but neither selectable nor editable: the icon is drawn normally instead of greyed.
    icon->setFlags(Qt::ItemIsEnabled);
    StringGrid->setItem(r, 0, icon);
    auto* text = new QTableWidgetItem(QString::fromLatin1(kLegendRows[r].text));
    text->setFlags(Qt::ItemIsEnabled);
    StringGrid->setItem(r, 1, text);
  }
  StringGrid->setColumnWidth(0, 100);
  StringGrid->horizontalHeader()->setStretchLastSection(true);
}

void TFormVeskMemberStatusLegendViewer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  btnHelp->setEnabled(QFileInfo::exists(programPath + QStringLiteral("RODEzavid.odu")));
  PlaceFormOnMainMonitor(this, VeskMainWindow(), 7, Qt::WindowNoState, parentWidget());
}

void TFormVeskMemberStatusLegendViewer::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  StringGrid->setColumnWidth(0, 100);
}
