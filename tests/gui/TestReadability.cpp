// What the user reads in the window at its default font: a label beside every edit-bar field.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "PageFixture.h"

namespace {
// The fields of an edit bar: its edits and combo boxes (not the edit inside an editable combo).
QList<QWidget*> FieldsOf(QWidget* bar) {
  QList<QWidget*> fields;
  for (QLineEdit* edit : bar->findChildren<QLineEdit*>())
    if (!qobject_cast<QComboBox*>(edit->parentWidget())) fields << edit;
  for (QComboBox* combo : bar->findChildren<QComboBox*>()) fields << combo;
  return fields;
}

QLabel* LabelOf(QWidget* field) {
  for (QLabel* label : field->window()->findChildren<QLabel*>())
    if (label->buddy() == field) return label;
  return nullptr;
}
}  // namespace

class TestReadability : public QObject {
  Q_OBJECT
  PageFixture f;

  // Every field shown in the bars has a visible, non-empty label just to its left.
  void CheckLabels(const QStringList& bars, const QStringList& valueButtons) {
    QList<QWidget*> fields;
    for (const QString& bar : bars) fields << FieldsOf(f.Find<QWidget>(qPrintable(bar)));
    for (const QString& button : valueButtons) fields << f.Find<QToolButton>(qPrintable(button));
    int shown = 0;
    for (QWidget* field : fields) {
      if (!field->isVisible()) continue;
      ++shown;
      const QString name = field->objectName();
      QLabel* label = LabelOf(field);
      QVERIFY2(label, qPrintable(name));
      QVERIFY2(label->isVisible() && !label->text().trimmed().isEmpty(), qPrintable(name));
      const QRect at = label->geometry(), to = field->geometry();
      QVERIFY2(label->parentWidget() == field->parentWidget(), qPrintable(name));
      QVERIFY2(at.right() < to.left() && to.left() - at.right() < 12, qPrintable(name));
      QVERIFY2(at.top() < to.bottom() && to.top() < at.bottom(), qPrintable(name));
    }
    QVERIFY(shown >= 3);
  }

 private slots:
  void initTestCase() { QVERIFY(f.MakeDemo()); }
  void init() { f.OpenWindow(); }
  void cleanup() { f.CloseWindow(); }

  void everyEditBarFieldHasALabel() {
    // Service page, satellite and then terrestrial delivery.
    CheckLabels({"TB_Service1", "TB_Service1_Row2"}, {});
    QCOMPARE(LabelOf(f.Find<QLineEdit>("E_Pmt"))->text(), QString("PMT"));
    QCOMPARE(f.Find<QLineEdit>("E_Pmt")->toolTip(), QString("PMT PID"));  // hints stay
    f.Find<QToolButton>("SB_Ter")->click();
    QVERIFY(f.Find<QWidget>("E_TerTpFre_Sev")->isVisible());
    CheckLabels({"TB_Service1", "TB_Service1_Row2"}, {});
    // Transponder page, both deliveries.
    f.frame->GoTo(5);
    CheckLabels({"TB_TerTp"}, {"SB_TerTpBW"});
    f.Find<QToolButton>("SB_Sat")->click();
    CheckLabels({"TB_SatTp"}, {"TB_TpAnt", "SB_TpFEC", "SB_TpPol"});
    // Satellite page: the dish settings, and the row of the auto-scan transponder says what it is.
    f.frame->GoTo(6);
    CheckLabels({"TB_Antenna", "TB_AntTp"},
                {"SB_AntType", "SB_22K", "SB_12V", "SB_Power", "SB_DiSEqC", "SB_Motor", "SB_AntPol"});
    QVERIFY(LabelOf(f.Find<QLineEdit>("E_AntAutoTpFreq"))->text().startsWith("Auto-scan transponder"));
    QCOMPARE(f.Find<QLineEdit>("E_AntAutoTpFreq")->toolTip(), QString("Auto Scan Transponder Frequency"));
  }
};

QTEST_MAIN(TestReadability)
#include "TestReadability.moc"
