#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "data/tqvsystemstatusdata.h"
#include "recordfixtures.h"
#include "screenlayout.h"
#include "views/base/screennavigator.h"
#include "views/base/tqvview.h"
#include "views/home/tqvsetpointview.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using views::ScreenData;
using views::ScreenDataPtr;
using views::ScreenNavigator;
using views::TQVSetpointView;

namespace {

const QString HOME = QStringLiteral("TQVHomeView");
const QString SETPOINT = QStringLiteral("TQVSetpointView");

QString fixture(const QString &name)
{
    return QStringLiteral(MYTARSEL_SOURCE_DIR "/tests/views/home/data/") + name;
}

// Paths of the fixture's zone 1: its hold and its Monday day period.
const QString HOLD = QStringLiteral("config/zones/zone/hold");
const QString HOLD_TIME = QStringLiteral("config/zones/zone/otmr");
const QString HOLD_HEAT = QStringLiteral("config/zones/zone/htsp");
const QString HOLD_COOL = QStringLiteral("config/zones/zone/clsp");
const QString PERIOD_HEAT = QStringLiteral("config/zones/zone/program/day/period/htsp");
const QString PERIOD_COOL = QStringLiteral("config/zones/zone/program/day/period/clsp");

// The text at a path of the live system record; null when absent.
QString recordText(const QString &path)
{
    QDomElement element = Model::systemData->root();
    for (const QString &name : path.split(QLatin1Char('/')))
        element = element.firstChildElement(name);
    return element.isNull() ? QString() : element.text();
}

} // namespace

// The set point screen, headless against the fixture records, in demo mode
// (a send completes within DONE's tap): the hold the opening starts, the
// steppers' writes through the record's rules, CANCEL and DONE.
class TestSetpointView : public QObject
{
    Q_OBJECT

    QDateTime m_now;
    std::unique_ptr<ScreenNavigator> m_navigator;

    // The fixture's records with a row's changes (path -> text; a null text
    // removes the element). Status paths start with "status:".
    void loadRecords(const QVariantMap &changes = {})
    {
        Model::systemData = RecordFixtures::load<TQVSystemData>(fixture(QStringLiteral("settings_system.xml")));
        Model::systemStatusData = RecordFixtures::load<TQVSystemStatusData>(fixture(QStringLiteral("status.xml")));
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            QString path = it.key();
            if (path.startsWith(QLatin1String("status:")))
                RecordFixtures::setText(Model::systemStatusData, path.mid(7), it.value().toString());
            else
                RecordFixtures::setText(Model::systemData, path, it.value().toString());
        }
    }

    // The home screen (a plain screen here) with the set point screen pushed
    // over it, handed {mode: mode} (no data when mode is invalid).
    TQVSetpointView *open(const QVariant &mode)
    {
        m_navigator = std::make_unique<ScreenNavigator>(nullptr);
        m_navigator->registerScreen<views::TQVView>(HOME, QUrl());
        m_navigator->registerScreen<TQVSetpointView>(SETPOINT, QUrl());
        m_navigator->setFirstView(HOME);
        const ScreenDataPtr data = mode.isValid() ? ScreenData::create({ { QStringLiteral("mode"), mode } })
                                                  : ScreenDataPtr();
        m_navigator->pushView(SETPOINT, data);
        m_navigator->flush();
        return qobject_cast<TQVSetpointView *>(m_navigator->activeView());
    }

    // DONE; returns how many sends it made.
    int done(TQVSetpointView *view)
    {
        QSignalSpy complete(Model::instance(), &Model::complete);
        view->doneClicked();
        m_navigator->flush();
        return int(complete.count());
    }

private slots:
    void initTestCase()
    {
        ScreenTest::initTestCase();
        Model::setClock([this] { return m_now; });
    }

    void init()
    {
        m_now = QDateTime(QDate(2024, 3, 4), QTime(13, 5, 10));
        ScreenTest::resetModelState();
    }

    void cleanup() { m_navigator.reset(); }

    void cleanupTestCase() { Model::setClock(nullptr); }

    // Programming on and no hold: the opening starts a two-hour hold at the
    // current period's set points, or at 60 and 85 when there are none to read.
    void startedHold_data()
    {
        QTest::addColumn<QTime>("opened");
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("holdTime");
        QTest::addColumn<QString>("holdLabel");
        QTest::addColumn<QString>("heat");
        QTest::addColumn<QString>("cool");

        const QTime afternoon(13, 5, 10);
        QTest::newRow("13:05:10") << afternoon << QVariantMap() << "15:15" << "3:15PM" << "68" << "76";
        QTest::newRow("22:50, past midnight") << QTime(22, 50) << QVariantMap() << "01:00" << "1:00AM" << "68" << "76";
        QTest::newRow("exactly 10:00") << QTime(10, 0) << QVariantMap() << "12:00" << "12:00PM" << "68" << "76";
        QTest::newRow("24-hour format") << afternoon << QVariantMap{ { "config/timeFormat", "24" } } << "15:15"
                                        << "15:15" << "68" << "76";
        QTest::newRow("day unknown") << afternoon << QVariantMap{ { "status:day", "0" } } << "15:15" << "3:15PM"
                                     << "60" << "85";
        QTest::newRow("period unknown") << afternoon << QVariantMap{ { "status:zones/zone/period", "0" } }
                                        << "15:15" << "3:15PM" << "60" << "85";
        QTest::newRow("period heat absent") << afternoon << QVariantMap{ { PERIOD_HEAT, QString() } } << "15:15"
                                            << "3:15PM" << "60" << "85";
        QTest::newRow("period cool empty") << afternoon << QVariantMap{ { PERIOD_COOL, "" } } << "15:15"
                                           << "3:15PM" << "60" << "85";
        QTest::newRow("period heat not a number") << afternoon << QVariantMap{ { PERIOD_HEAT, "warm" } }
                                                  << "15:15" << "3:15PM" << "60" << "85";
    }

    void startedHold()
    {
        QFETCH(QTime, opened);
        QFETCH(QVariantMap, changes);
        QFETCH(QString, holdTime);
        QFETCH(QString, holdLabel);
        QFETCH(QString, heat);
        QFETCH(QString, cool);

        m_now = QDateTime(QDate(2024, 3, 4), opened);
        loadRecords(changes);
        TQVSetpointView *view = open(QStringLiteral("heat"));
        QVERIFY(view);

        QCOMPARE(recordText(HOLD), QStringLiteral("on"));
        QCOMPARE(recordText(HOLD_TIME), holdTime);
        QCOMPARE(recordText(HOLD_HEAT), heat);
        QCOMPARE(recordText(HOLD_COOL), cool);
        QVERIFY(view->viewHasChanges());
        QVERIFY(view->holdControlsVisible());
        QCOMPARE(view->holdLabel(), holdLabel);
        QCOMPARE(view->holdEditor()->selectedValue().toString(), holdTime);
        QCOMPARE(view->tempLabel(), heat + QStringLiteral("\u00B0"));

        // DONE without touching anything sends the started hold and returns.
        QCOMPARE(done(view), 1);
        QCOMPARE(m_navigator->topKind(), HOME);
        QCOMPARE(recordText(HOLD), QStringLiteral("on"));
    }

    // CANCEL and the device back key put back the record of before the
    // opening: the started hold is gone again.
    void leavingDropsStartedHold_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("CANCEL") << false;
        QTest::newRow("device back key") << true;
    }

    void leavingDropsStartedHold()
    {
        QFETCH(bool, backKey);
        loadRecords();
        TQVSetpointView *view = open(QStringLiteral("heat"));
        QVERIFY(view);
        QCOMPARE(recordText(HOLD), QStringLiteral("on"));

        if (backKey)
            QVERIFY(m_navigator->backKey());
        else
            view->backClicked();
        m_navigator->flush();

        QCOMPARE(m_navigator->topKind(), HOME);
        QCOMPARE(recordText(HOLD), QStringLiteral("off"));
        QCOMPARE(recordText(HOLD_TIME), QString(""));
        QCOMPARE(recordText(HOLD_HEAT), QStringLiteral("64"));
        QCOMPARE(recordText(HOLD_COOL), QStringLiteral("80"));
    }

    // Without programming, or with a hold that has no readable end time,
    // nothing is started and no time controls show; temperature steps still
    // write the hold set point, and DONE sends them.
    void noTimeControls_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::newRow("programming off") << QVariantMap{ { "dealer_config/cfgpgm", "off" } };
        QTest::newRow("hold without end time") << QVariantMap{ { HOLD, "on" } };
        QTest::newRow("hold with an unreadable end") << QVariantMap{ { HOLD, "on" }, { HOLD_TIME, "later" } };
    }

    void noTimeControls()
    {
        QFETCH(QVariantMap, changes);
        loadRecords(changes);
        const QString holdBefore = recordText(HOLD);
        TQVSetpointView *view = open(QStringLiteral("heat"));
        QVERIFY(view);

        QVERIFY(!view->holdControlsVisible());
        QCOMPARE(view->holdLabel(), QString());
        QCOMPARE(recordText(HOLD), holdBefore);
        QVERIFY(!view->viewHasChanges());
        QCOMPARE(view->tempLabel(), QStringLiteral("64\u00B0"));

        view->tempEditor()->stepUp();
        QCOMPARE(recordText(HOLD_HEAT), QStringLiteral("65"));
        QCOMPARE(view->tempLabel(), QStringLiteral("65\u00B0"));
        QVERIFY(view->viewHasChanges());
        QCOMPARE(done(view), 1);
    }

    // A step goes through the record's limits and deadband, and the screen
    // then shows the value as stored. The temperature stepper stops at its
    // ends; the hold-time stepper runs on past midnight.
    void steps_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<bool>("holdStepper");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("shown");

        const QVariantMap hold{ { HOLD, "on" }, { HOLD_TIME, "14:00" } };
        auto with = [hold](const QVariantMap &more) {
            QVariantMap all = hold;
            all.insert(more);
            return all;
        };
        QTest::newRow("heat above the dealer's maximum")
                << "heat" << with({ { HOLD_HEAT, "74" } }) << false << true
                << QVariantMap{ { HOLD_HEAT, "74" } } << "74\u00B0";
        QTest::newRow("cool within the deadband lowers heat")
                << "cool" << with({ { HOLD_HEAT, "72" }, { HOLD_COOL, "74" } }) << false << false
                << QVariantMap{ { HOLD_COOL, "73" }, { HOLD_HEAT, "71" } } << "73\u00B0";
        QTest::newRow("cool at 90 does not wrap")
                << "cool" << with({ { HOLD_COOL, "90" } }) << false << true
                << QVariantMap{ { HOLD_COOL, "90" } } << "90\u00B0";
        QTest::newRow("hold time wraps past midnight")
                << "heat" << with({ { HOLD_TIME, "23:45" } }) << true << true
                << QVariantMap{ { HOLD_TIME, "00:00" } } << "12:00AM";
    }

    void steps()
    {
        QFETCH(QString, mode);
        QFETCH(QVariantMap, changes);
        QFETCH(bool, holdStepper);
        QFETCH(bool, up);
        QFETCH(QVariantMap, stored);
        QFETCH(QString, shown);

        loadRecords(changes);
        TQVSetpointView *view = open(mode);
        QVERIFY(view);
        TQVSetPointEditor *editor = holdStepper ? view->holdEditor() : view->tempEditor();
        if (up)
            editor->stepUp();
        else
            editor->stepDown();

        for (auto it = stored.begin(); it != stored.end(); ++it)
            QCOMPARE(recordText(it.key()), it.value().toString());
        QCOMPARE(holdStepper ? view->holdLabel() : view->tempLabel(), shown);
        QVERIFY(view->viewHasChanges());
    }

    // While DONE's send runs, a step edits nothing and the stepper shows the
    // stored value again.
    void noEditWhileSending()
    {
        loadRecords({ { HOLD, "on" }, { HOLD_TIME, "14:00" } });
        TQVSetpointView *view = open(QStringLiteral("heat"));
        QVERIFY(view);
        view->setCurrentState(views::StackScreen::STATE_LOADING);
        view->tempEditor()->stepUp();
        view->holdEditor()->stepUp();
        QCOMPARE(recordText(HOLD_HEAT), QStringLiteral("64"));
        QCOMPARE(recordText(HOLD_TIME), QStringLiteral("14:00"));
        QCOMPARE(view->tempLabel(), QStringLiteral("64\u00B0"));
        QCOMPARE(view->tempEditor()->selectedItem()->label, QStringLiteral("64\u00B0"));
        QCOMPARE(view->holdEditor()->selectedValue().toString(), QStringLiteral("14:00"));
        QVERIFY(!view->viewHasChanges());
    }

    // Celsius: the editor lists 10.0° to 32.0°; a choice is stored in °F at
    // 1/16 degree and reads back as the same choice.
    void celsiusRoundTrip_data()
    {
        QTest::addColumn<QString>("storedBefore");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QString>("shown");

        QTest::newRow("22.0 up to 22.5") << "71.6" << true << "72.5" << "22.5\u00B0";
        QTest::newRow("21.5 down to 21.0") << "70.7" << false << "69.8125" << "21.0\u00B0";
    }

    void celsiusRoundTrip()
    {
        QFETCH(QString, storedBefore);
        QFETCH(bool, up);
        QFETCH(QString, storedAfter);
        QFETCH(QString, shown);

        loadRecords({ { "dealer_config/cfgem", "c" }, { HOLD, "on" }, { HOLD_TIME, "14:00" },
                      { HOLD_HEAT, storedBefore } });
        TQVSetpointView *view = open(QStringLiteral("heat"));
        QVERIFY(view);
        const TQVSetPointEditor::Options options = *view->tempEditor()->dataProvider();
        QCOMPARE(options.size(), 45);
        QCOMPARE(options.first().label, QStringLiteral("10.0\u00B0"));
        QCOMPARE(options.last().label, QStringLiteral("32.0\u00B0"));

        if (up)
            view->tempEditor()->stepUp();
        else
            view->tempEditor()->stepDown();
        QCOMPARE(recordText(HOLD_HEAT), storedAfter);
        QCOMPARE(view->tempLabel(), shown);

        // Opened again, the stored value selects the same choice.
        view = open(QStringLiteral("heat"));
        QVERIFY(view);
        QCOMPARE(view->tempLabel(), shown);
        QCOMPARE(view->tempEditor()->selectedItem()->label, shown);
    }

    // The data's mode picks heading, colour, value and analytics name; anything
    // but "heat", and no data at all, is taken as cool.
    void heading_data()
    {
        QTest::addColumn<QVariant>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("analytics");

        QTest::newRow("heat") << QVariant("heat") << "Heat to: " << TQVSetpointView::HEAT_COLOR << "64\u00B0"
                              << "Heating Setpoints";
        QTest::newRow("cool") << QVariant("cool") << "Cool to: " << TQVSetpointView::COOL_COLOR << "80\u00B0"
                              << "Cooling Setpoints";
        QTest::newRow("another mode") << QVariant("auto") << "Cool to: " << TQVSetpointView::COOL_COLOR
                                      << "80\u00B0" << "Cooling Setpoints";
        QTest::newRow("no data") << QVariant() << "Cool to: " << TQVSetpointView::COOL_COLOR << "80\u00B0"
                                 << "Cooling Setpoints";
    }

    void heading()
    {
        QFETCH(QVariant, mode);
        QFETCH(QString, title);
        QFETCH(QColor, color);
        QFETCH(QString, shown);
        QFETCH(QString, analytics);

        loadRecords({ { HOLD, "on" }, { HOLD_TIME, "14:00" } });
        TQVSetpointView *view = open(mode);
        QVERIFY(view);
        QCOMPARE(view->tempTitleText(), title);
        QCOMPARE(view->tempLabelColor(), color);
        QCOMPARE(view->tempLabel(), shown);
        QCOMPARE(view->getAnalyticsData().title(), analytics);
        QCOMPARE(view->titleText(), QString());
        QCOMPARE(view->holdLabel(), QStringLiteral("2:00PM"));
    }
};

QTEST_MAIN(TestSetpointView)
#include "tst_setpointview.moc"
