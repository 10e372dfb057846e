#include "ZuviVeduvPageVariableEditor.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskAddictSpellRichEdit.h"
#include "VeskSystemData.h"
#include "ZuviVeduvEditorsCommand.h"
#include "ZuviVeduvPageText.h"
#include "ZuviVeduvPageVariable.h"

QString PageVariableReference(const ZuviVeduvPageVariableClass& variable) {
  return QStringLiteral("$(") + variable.FullPath() + QLatin1Char(')');
}

namespace {
constexpr int kVariableRole = Qt::UserRole + 1;

void AddChildren(QTreeWidgetItem* node, const ZuviVeduvPageVariableClass& variable) {
  for (int i = 0; i < variable.GetChildCount(); ++i) {
    ZuviVeduvPageVariableClass* child = variable.GetChild(i);
    if (!child) continue;
    auto* item = new QTreeWidgetItem(node, QStringList{child->Name});
    item->setData(0, kVariableRole, QVariant::fromValue(static_cast<void*>(child)));
    AddChildren(item, *child);
  }
}
}  // namespace

TFormZuviVeduvPageVariableEditor::TFormZuviVeduvPageVariableEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormZuviVeduvPageVariableEditor"));
  setWindowTitle(QStringLiteral("Variable editor"));
  helpKeyword = QStringLiteral("Adding_text_variables");
  auto* main = new QHBoxLayout(PanelMain);
  tvVariables = new QTreeWidget(PanelMain);
  tvVariables->setObjectName(QStringLiteral("tvVariables"));
  tvVariables->setHeaderHidden(true);
  main->addWidget(tvVariables, 1);

  auto* right = new QVBoxLayout;
  auto* fields = new QGridLayout;
  edName = new QLineEdit(PanelMain);
  edValue = new QLineEdit(PanelMain);
  for (QLineEdit* edit : {edName, edValue}) {
    edit->setReadOnly(true);
    QPalette shaded = edit->palette();
    shaded.setColor(QPalette::Base, shaded.color(QPalette::Window));
    edit->setPalette(shaded);
  }
  fields->addWidget(new QLabel(QStringLiteral("Name"), PanelMain), 0, 0);
  fields->addWidget(edName, 0, 1);
  fields->addWidget(new QLabel(QStringLiteral("Value"), PanelMain), 1, 0);
  fields->addWidget(edValue, 1, 1);
  right->addLayout(fields);
  right->addWidget(new QLabel(QStringLiteral("Enter text here"), PanelMain));
  reText = new TVeskAddictSpellRichEdit(PanelMain);
  reText->setObjectName(QStringLiteral("reText"));
  reText->setAcceptRichText(false);
  reText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  reText->installEventFilter(this);
  right->addWidget(reText, 1);
  main->addLayout(right, 1);

  connect(tvVariables, &QTreeWidget::currentItemChanged, this, [this] { ShowSelectedVariable(); });
  connect(tvVariables, &QTreeWidget::itemDoubleClicked, this, [this] { InsertSelectedVariable(); });
  resize(709, 338 + 40);
}

ZuviVeduvPageVariableClass* TFormZuviVeduvPageVariableEditor::VariableOf(const QTreeWidgetItem* node) {
  return node ? static_cast<ZuviVeduvPageVariableClass*>(node->data(0, kVariableRole).value<void*>()) : nullptr;
}

void TFormZuviVeduvPageVariableEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // The page's items as they are now, for a close without OK.
  auto* job = dynamic_cast<VeskObjectClass*>(veskModel());
  auto* command = undoController().DoCommand(std::make_unique<ZuviVeduvEditorsCommand>(job, urest_FrontPageItem),
                                             undoLimit());
  command->SetUndoValue(veskModel());

  tvVariables->clear();
  if (ZuviVeduvPageVariableClass* root = selectedItem ? selectedItem->rootVariable() : nullptr) {
    auto* top = new QTreeWidgetItem(tvVariables, QStringList{root->Name});
    top->setData(0, kVariableRole, QVariant::fromValue(static_cast<void*>(root)));
    AddChildren(top, *root);
  }
  tvVariables->collapseAll();
  QStringList lines;
  if (selectedItem)
    for (int i = 1; i <= selectedItem->numberOfTextLines(); ++i) lines << selectedItem->GetTextLine(i)->description();
  reText->setPlainText(lines.join(QLatin1Char('\n')));
}

void TFormZuviVeduvPageVariableEditor::ShowSelectedVariable() {
  ZuviVeduvPageVariableClass* variable = VariableOf(tvVariables->currentItem());
  if (!variable) return;
  edName->setText(variable->Name);
  edValue->setText(ZuviVeduvPageVariableClass::ValueText(variable->Value));
}

void TFormZuviVeduvPageVariableEditor::InsertSelectedVariable() {
  ZuviVeduvPageVariableClass* variable = VariableOf(tvVariables->currentItem());
  if (!variable) return;
  reText->textCursor().insertText(PageVariableReference(*variable));
  StoreText();
}

void TFormZuviVeduvPageVariableEditor::StoreText() {
  if (!selectedItem) return;
  const QString text = reText->toPlainText();
  selectedItem->SetText(text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')));
}

void TFormZuviVeduvPageVariableEditor::ActionOKExecute() {
  // The text being typed counts, wherever the focus went.
  StoreText();
  TFormVeskBaseEditor::ActionOKExecute();
}

bool TFormZuviVeduvPageVariableEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == reText && event->type() == QEvent::FocusOut) StoreText();
  return TFormVeskBaseEditor::eventFilter(watched, event);
}
