#include "ui/FormMove.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/MessageCatalogue.h"
#include "app/UserDialogs.h"
#include "db/RecordLatin1.h"
#include "ui/NumericEntry.h"
#include "ui/PageHost.h"

FormMove::FormMove(PageHost& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_form(form),
      m_move(GetMessageText(kMsgInvalidData)) {
  setObjectName("FormMove");
  setWindowTitle(tr("Service Move"));
  setModal(true);
  auto* layout = new QGridLayout(this);
  //: Label of the field for the place in the list (a number) the services move to
  auto* label = new QLabel(tr("Service move to :"), this);
  label->setObjectName("Label1");
  m_E_Move = new QLineEdit(this);
  m_E_Move->setObjectName("E_Move");
  InstallDigitsOnlyFilter(m_E_Move);  // E_MoveKeyPress: digits and backspace only
  m_L_Area = new QLabel(this);
  m_L_Area->setObjectName("L_Area");
  //: Button: moves the services
  auto* go = new QPushButton(tr("Go"), this);
  go->setObjectName("SB_OK");
  auto* cancel = new QPushButton(tr("Cancel"), this);
  cancel->setObjectName("SB_Can");
  go->setAutoDefault(false);
  cancel->setAutoDefault(false);
  go->setDefault(true);  // Enter goes, Escape cancels
  layout->addWidget(label, 0, 0);
  layout->addWidget(m_E_Move, 0, 1);
  layout->addWidget(m_L_Area, 1, 0, 1, 2);
  layout->addWidget(go, 2, 0);
  layout->addWidget(cancel, 2, 1);
  connect(go, &QPushButton::clicked, this, &FormMove::SB_OKClick);
  connect(cancel, &QPushButton::clicked, this, &FormMove::SB_CanClick);
}

int FormMove::Run(int viewCount) {
  m_move.Show(viewCount);
  //: The places in the list a service can move to: from 1 to %1
  m_areaText = tr("(area: 1 ~ %1)").arg(viewCount);
  m_L_Area->setText(m_areaText);
  exec();
  hide();
  return m_move.Result();
}

void FormMove::SB_OKClick() {
  if (m_move.Go(ToRecord(m_E_Move->text()))) {
    accept();
    return;
  }
  // The move logic's ErrorText in the window's language: the catalogue's "Invalid data." and the
  // range.
  m_form.Dialogs().Notify(notice::kValidationError,
                          GetMessageText(kMsgInvalidData) + "\n\n" + m_areaText.toStdString());
  m_E_Move->clear();
  m_E_Move->setFocus();
}

void FormMove::SB_CanClick() {
  m_move.Cancel();
  QDialog::reject();
}

void FormMove::reject() { SB_CanClick(); }
