/*
 * Opens the mode and fan screens through a ScreenNavigator and checks their radio groups, their
 * labels and the static Model records they edit. Each test first fills those records with
 * loadRecords, then calls open, which pushes the wanted screen over a plain home screen. QTest
 * pairs a slot with the _data slot of the same name and runs init and cleanup around each row, so
 * a navigator lasts no longer than its row. After a push, CANCEL or DONE the navigator is flushed
 * before the resulting screen or record is checked.
 */
#include "data/model.h"
#include "data/tqviduconfigdata.h"
#include "data/tqvoduconfigdata.h"
#include "data/tqvsystemdata.h"
#include "recordfixtures.h"
#include "screenlayout.h"
#include "views/base/screennavigator.h"
#include "views/base/tqvview.h"
#include "views/home/tqvfanview.h"
#include "views/home/tqvmodeview.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using views::ScreenNavigator;
using views::TQVChoiceView;
using views::TQVFanView;
using views::TQVModeView;

namespace {

// The kinds double as registration keys in open, as the kind column of the tables and as the value
// topKind is compared with.
const QString HOME = QStringLiteral("TQVHomeView");
const QString MODE = QStringLiteral("TQVModeView");
const QString FAN = QStringLiteral("TQVFanView");
// Stands for "no such record" in a unit-type column.
const QString NO_RECORD = QStringLiteral("<none>");

QString fixture(const QString &name)
{
    return QStringLiteral(MYTARSEL_SOURCE_DIR "/tests/views/home/data/") + name;
}

// The result follows the order of names, not the group's own order, so the caller's list and the
// expected opacities must be kept in step. A role without a number converts to 0, which no row
// expects, so the comparison fails.
QList<qreal> iconOpacities(const RadioGroup *group, const QStringList &names)
{
    QList<qreal> opacities;
    for (const QString &name : names)
        opacities << group->data(group->index(group->indexOf(name)), RadioGroup::IconOpacityRole).toReal();
    return opacities;
}

} // namespace

// The mode and fan screens, headless against the fixture records in demo
// mode: which choices show and can be chosen by the unit types and the
// installer's settings, the selection of the stored value, and a choice's
// write with CANCEL and DONE.
class TestModeFanViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenNavigator> m_navigator;

    // The fixture's records; a unit type of NO_RECORD leaves that record out.
    void loadRecords(const QString &oduType, const QString &iduType, const QVariantMap &changes = {})
    {
        Model::systemData = RecordFixtures::load<TQVSystemData>(fixture(QStringLiteral("settings_system.xml")));
        // Changes go into a freshly loaded record, so one row's edits can't reach the next. Keys
        // are element paths such as "config/mode", applied in the map's key order and not in the
        // order written.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            RecordFixtures::setText(Model::systemData, it.key(), it.value().toString());
        // Both are cleared first, so that NO_RECORD leaves a null pointer even if an earlier call
        // in the same row had loaded a record.
        Model::systemOduConfigData.reset();
        Model::systemIduConfigData.reset();
        // An empty type is not NO_RECORD: the record is then loaded with its type text set to "",
        // which is a case of its own in modeChoices.
        if (oduType != NO_RECORD) {
            Model::systemOduConfigData =
                    RecordFixtures::load<TQVOduConfigData>(fixture(QStringLiteral("odu_config.xml")));
            RecordFixtures::setText(Model::systemOduConfigData, QStringLiteral("odutype"), oduType);
        }
        if (iduType != NO_RECORD) {
            Model::systemIduConfigData =
                    RecordFixtures::load<TQVIduConfigData>(fixture(QStringLiteral("idu_config.xml")));
            RecordFixtures::setText(Model::systemIduConfigData, QStringLiteral("idutype"), iduType);
        }
    }

    // Gives null when the active view is not a Screen, so callers check the result with QVERIFY
    // before using it. Tests that treat both screens alike ask for TQVChoiceView. A pointer from
    // one call must not be used after the next, which replaces the navigator.
    template<typename Screen>
    Screen *open(const QString &kind)
    {
        // The new navigator is built before the assignment destroys the old one, so for a moment
        // both exist when a test opens a screen twice.
        m_navigator = std::make_unique<ScreenNavigator>(nullptr);
        m_navigator->registerScreen<views::TQVView>(HOME, QUrl());
        m_navigator->registerScreen<TQVModeView>(MODE, QUrl());
        m_navigator->registerScreen<TQVFanView>(FAN, QUrl());
        // HOME has to lie below the pushed screen so that CANCEL and DONE have a screen to return
        // to; the depth is then 1 again.
        m_navigator->setFirstView(HOME);
        m_navigator->pushView(kind);
        // Must come before activeView is read, so that a push still pending is carried out and the
        // view is the pushed one, not HOME.
        m_navigator->flush();
        return qobject_cast<Screen *>(m_navigator->activeView());
    }

private slots:
    void initTestCase()
    {
        ScreenTest::initTestCase();
    }

    // The Model's records are static and outlive a row, so they are reset before each one.
    void init()
    {
        ScreenTest::resetModelState();
    }

    // Runs after a failed check as well, so the navigator and its screens are gone before the next
    // init resets the Model.
    void cleanup() { m_navigator.reset(); }

    void modeChoices_data()
    {
        QTest::addColumn<QString>("oduType");
        QTest::addColumn<QString>("iduType");
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("enabled");
        // Of the auto, cool, heat and eheat icons.
        QTest::addColumn<QList<qreal>>("opacities");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("checked");

        // Order counts, since the lists are compared element by element: names stand here in the
        // order the group reports them.
        const QStringList all{ "offButton", "heatButton", "coolButton", "autoButton", "eheatButton" };
        const QStringList noEheat{ "offButton", "heatButton", "coolButton", "autoButton" };
        const QList<qreal> full{ 1, 1, 1, 1 };
        const QStringList heatChecked{ "heatButton" };

        QTest::newRow("heat pump, furnace: eheat") << "hp2stgkestrin" << "furnace2stg" << QVariantMap() << all
                                                   << all << full << "heatButton" << heatChecked;
        // Shown and enabled are separate roles: eheatButton is missing from the shown names but
        // still counts as enabled.
        QTest::newRow("heat pump, fan coil without heater")
                << "hp2stgkestrin" << "fancoilnoheater" << QVariantMap() << noEheat << all << full << "heatButton"
                << heatChecked;
        QTest::newRow("heat pump, indoor unit of no type")
                << "valdorhp" << "" << QVariantMap() << noEheat << all << full << "heatButton" << heatChecked;
        QTest::newRow("air conditioner") << "valdorac" << "furnace2stg" << QVariantMap() << noEheat << all << full
                                         << "heatButton" << heatChecked;
        // A missing record has the same effect as a type without emergency heat: that one choice
        // is hidden and the rest stay.
        QTest::newRow("no indoor unit record") << "hp1stgnoncomm" << NO_RECORD << QVariantMap() << noEheat << all
                                               << full << "heatButton" << heatChecked;
        QTest::newRow("no outdoor unit record") << NO_RECORD << "furnace2stg" << QVariantMap() << noEheat << all
                                                << full << "heatButton" << heatChecked;
        // The fixture stores mode heat, so the row changes the mode as well as the type. The
        // choices stay shown but only off and cool are enabled; read as auto, cool, heat, eheat,
        // the opacities 0.5, 1, 0.5, 0.5 dim the three disabled ones.
        QTest::newRow("cool only") << "hp2stgkestrin" << "furnace2stg"
                                   << QVariantMap{ { "dealer_config/cfgtype", "cool" }, { "config/mode", "cool" } }
                                   << all << QStringList{ "offButton", "coolButton" }
                                   << QList<qreal>{ 0.5, 1, 0.5, 0.5 } << "coolButton" << QStringList{ "coolButton" };
        // Emergency heat counts as heating: it stays enabled at opacity 1 beside heat, while auto
        // and cool drop to 0.5.
        QTest::newRow("heat only") << "hp2stgkestrin" << "furnace2stg"
                                   << QVariantMap{ { "dealer_config/cfgtype", "heat" } } << all
                                   << QStringList{ "offButton", "heatButton", "eheatButton" }
                                   << QList<qreal>{ 0.5, 0.5, 1, 1 } << "heatButton" << heatChecked;
        // Unlike cfgtype, which disables choices, cfgauto hides one: autoButton leaves the shown
        // names but stays enabled at full opacity.
        QTest::newRow("heatcool without auto")
                << "valdorac" << "furnace2stg" << QVariantMap{ { "dealer_config/cfgauto", "off" } }
                << QStringList{ "offButton", "heatButton", "coolButton" } << all << full << "heatButton"
                << heatChecked;
        QTest::newRow("empty type reads heatcool")
                << "valdorac" << "furnace2stg" << QVariantMap{ { "dealer_config/cfgtype", "" } } << noEheat << all
                << full << "heatButton" << heatChecked;
        QTest::newRow("another type changes nothing")
                << "valdorac" << "furnace2stg" << QVariantMap{ { "dealer_config/cfgtype", "geothermal" } } << noEheat
                << all << full << "heatButton" << heatChecked;
        // The selection follows the stored mode even when its choice is hidden, so eheatButton is
        // selected while no button is checked.
        QTest::newRow("mode of a hidden choice")
                << "valdorac" << "furnace2stg" << QVariantMap{ { "config/mode", "eheat" } } << noEheat << all << full
                << "eheatButton" << QStringList();
        // A stored mode that matches no choice leaves the selected name empty and falls back to
        // none of the buttons.
        QTest::newRow("mode of no choice") << "valdorac" << "furnace2stg" << QVariantMap{ { "config/mode", "dry" } }
                                           << noEheat << all << full << "" << QStringList();
    }

    void modeChoices()
    {
        QFETCH(QString, oduType);
        QFETCH(QString, iduType);
        QFETCH(QVariantMap, changes);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, enabled);
        QFETCH(QList<qreal>, opacities);
        QFETCH(QString, selected);
        QFETCH(QStringList, checked);

        // The records must be in place before the screen opens, as the choices checked below
        // depend on them.
        loadRecords(oduType, iduType, changes);
        TQVModeView *view = open<TQVModeView>(MODE);
        QVERIFY(view);
        const RadioGroup *group = view->radioGroup();
        QCOMPARE(ScreenTest::namesWhere(group, RadioGroup::ShownRole), shown);
        QCOMPARE(ScreenTest::namesWhere(group, RadioGroup::EnabledRole), enabled);
        QCOMPARE(iconOpacities(group, { "autoButton", "coolButton", "heatButton", "eheatButton" }), opacities);
        QCOMPARE(group->selectedName(), selected);
        QCOMPARE(ScreenTest::namesWhere(group, RadioGroup::CheckedRole), checked);
    }

    void fanChoices_data()
    {
        QTest::addColumn<QString>("iduType");
        QTest::addColumn<QString>("fan");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("checked");

        // The indoor unit decides which of the two sets is shown; autoButton is in both.
        const QStringList speeds{ "autoButton", "lowButton", "medButton", "highButton" };
        const QStringList continuous{ "autoButton", "onButton" };
        QTest::newRow("modulating furnace") << "furnacemodulating" << "med" << speeds << "medButton"
                                            << QStringList{ "medButton" };
        QTest::newRow("electric fan coil") << "fancoilelectric" << "auto" << speeds << "autoButton"
                                           << QStringList{ "autoButton" };
        // The stored text and the button's name differ here: "cont" in the record selects
        // onButton.
        QTest::newRow("fan coil without heater") << "fancoilnoheater" << "cont" << continuous << "onButton"
                                                 << QStringList{ "onButton" };
        QTest::newRow("speed of a hidden choice") << "fancoilnoheater" << "high" << continuous << "highButton"
                                                  << QStringList();
        QTest::newRow("no indoor unit record") << NO_RECORD << "auto" << continuous << "autoButton"
                                               << QStringList{ "autoButton" };
    }

    void fanChoices()
    {
        QFETCH(QString, iduType);
        QFETCH(QString, fan);
        QFETCH(QStringList, shown);
        QFETCH(QString, selected);
        QFETCH(QStringList, checked);

        // The outdoor type stays the same for all rows, so differences between them come from the
        // indoor type and the stored fan value alone.
        loadRecords(QStringLiteral("valdorac"), iduType, { { "config/fan", fan } });
        TQVFanView *view = open<TQVFanView>(FAN);
        QVERIFY(view);
        const RadioGroup *group = view->radioGroup();
        QCOMPARE(ScreenTest::namesWhere(group, RadioGroup::ShownRole), shown);
        QCOMPARE(group->selectedName(), selected);
        QCOMPARE(ScreenTest::namesWhere(group, RadioGroup::CheckedRole), checked);
    }

    // A choice writes the live record at once; CANCEL puts the record of
    // before back, DONE sends the choice and returns one screen.
    void choiceWrites_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("written");

        // The before column holds the fixture's own values, which loadRecords leaves untouched
        // here; a changed fixture needs these rows changed too.
        QTest::newRow("mode cool") << MODE << "coolButton" << "config/mode" << "heat" << "cool";
        QTest::newRow("fan on") << FAN << "onButton" << "config/fan" << "auto" << "cont";
    }

    void choiceWrites()
    {
        QFETCH(QString, kind);
        QFETCH(QString, choice);
        QFETCH(QString, path);
        QFETCH(QString, before);
        QFETCH(QString, written);
        // Looks up Model::systemData anew on each call, so it still reads the live record if
        // CANCEL has put another object there. For "config/mode" it steps to config, then to mode;
        // a missing element ends in empty text, which fails the comparison instead of crashing.
        const auto stored = [path] {
            QDomElement element = Model::systemData->root();
            for (const QString &name : path.split(QLatin1Char('/')))
                element = element.firstChildElement(name);
            return element.text();
        };

        // Each pass loads the records and opens the screen again, because the first has already
        // left its screen and both must start from the value in before.
        for (const bool cancel : { true, false }) {
            // This indoor type is one that shows onButton, which the fan row chooses.
            loadRecords(QStringLiteral("valdorac"), QStringLiteral("fancoilnoheater"));
            TQVChoiceView *view = open<TQVChoiceView>(kind);
            QVERIFY(view);
            QCOMPARE(stored(), before);
            view->radioGroup()->chooseName(choice);
            QCOMPARE(stored(), written);
            QVERIFY(view->viewHasChanges());

            // Created after the choice, so only a send made by leaving the screen is counted: 0
            // for CANCEL, 1 for DONE.
            QSignalSpy complete(Model::instance(), &Model::complete);
            if (cancel)
                view->backClicked();
            else
                view->doneClicked();
            m_navigator->flush();
            QCOMPARE(m_navigator->topKind(), HOME);
            QCOMPARE(stored(), cancel ? before : written);
            QCOMPARE(complete.count(), cancel ? 0 : 1);
        }
    }

    // While DONE's send runs, a choice edits nothing and the group shows
    // the stored value again.
    void noEditWhileSending()
    {
        loadRecords(QStringLiteral("valdorac"), QStringLiteral("furnace2stg"));
        TQVModeView *view = open<TQVModeView>(MODE);
        QVERIFY(view);
        // Setting the state by hand stands for a running send; in demo mode a real one would be
        // over too soon to choose anything during it.
        view->setCurrentState(views::StackScreen::STATE_LOADING);
        view->radioGroup()->chooseName(QStringLiteral("coolButton"));
        QCOMPARE(Model::systemData->mode(), QStringLiteral("heat"));
        // Checked apart from the record: the group could show cool while the record still holds
        // heat.
        QCOMPARE(view->radioGroup()->selectedName(), QStringLiteral("heatButton"));
        QVERIFY(!view->viewHasChanges());
    }

    // A tap on the choice already selected is no edit: DONE sends nothing.
    void tapOnSelected_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("choice");
        // Both choices must match what the fixture stores, heat and auto, or the tap would be a
        // real edit.
        QTest::newRow("mode") << MODE << "heatButton";
        QTest::newRow("fan") << FAN << "autoButton";
    }

    void tapOnSelected()
    {
        QFETCH(QString, kind);
        QFETCH(QString, choice);
        loadRecords(QStringLiteral("valdorac"), QStringLiteral("furnace2stg"));
        TQVChoiceView *view = open<TQVChoiceView>(kind);
        QVERIFY(view);
        // The spy starts after the opening, so a selection made while the screen loads its stored
        // value is not counted as a change.
        QSignalSpy changes(view->radioGroup(), &RadioGroup::change);
        view->radioGroup()->chooseName(choice);
        QCOMPARE(changes.count(), 0);
        QVERIFY(!view->viewHasChanges());

        QSignalSpy complete(Model::instance(), &Model::complete);
        view->doneClicked();
        m_navigator->flush();
        QCOMPARE(complete.count(), 0);
        // DONE still leaves the screen when there is nothing to send: a depth of 1 means that HOME
        // alone remains.
        QCOMPARE(m_navigator->depth(), 1);
    }

    void names_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("analytics");
        QTest::newRow("mode") << MODE << "Select Mode" << "Mode";
        QTest::newRow("fan") << FAN << "Select Fan Mode" << "Fan";
    }

    // Going through the base class checks that both screens share the CANCEL and DONE labels,
    // while title and analytics name differ by kind.
    void names()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, analytics);
        loadRecords(QStringLiteral("valdorac"), QStringLiteral("furnace2stg"));
        TQVChoiceView *view = open<TQVChoiceView>(kind);
        QVERIFY(view);
        QCOMPARE(view->titleText(), title);
        QCOMPARE(view->getAnalyticsData().title(), analytics);
        QCOMPARE(view->backButtonLabel(), QStringLiteral("CANCEL"));
        QCOMPARE(view->doneButtonLabel(), QStringLiteral("DONE"));
    }
};

// Supplies main for this test program. The class with Q_OBJECT is defined in a .cpp, so the moc
// output has to be included below it.
QTEST_MAIN(TestModeFanViews)
#include "tst_modefanviews.moc"
