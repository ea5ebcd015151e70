/*
 * Checks the schedule screens through their QML pages in a test window. A test fills the model
 * with load(), lets show() build the screen stack and return the view on top, and gives that view
 * with its page to a ScreenLayout, whose window is then measured, walked as an accessibility tree,
 * or pressed and clicked. The model goes first because the screens show what it holds. The
 * navigator is a member so that the stack outlives show() and a check can ask which screen is on
 * top after a press.
 */
#include "schedulefixture.h"

#include "../../support/screenlayout.h"

#include <QAccessible>
#include <QtQml/qqmlextensionplugin.h>

#include <functional>

// The QML module is linked in as a static plugin, and this macro refers to it by name so that the
// linker keeps it; without it the module and its pages could be missing at run time.
Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

using namespace views;
using namespace ScheduleFixture;

// The layouts of the schedule menu, the schedule status screen and the
// schedule editor: they fit a small phone, a phone and a tablet, every
// control is named and does on its press action what a tap does, and the
// period rows are read out with their times and set points.
class TestScheduleLayouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenNavigator> m_navigator;

    // The page file is named after the view's kind, so TQVScheduleEditView leads to
    // TQVScheduleEditViewPage.qml; a new kind needs a page that follows this pattern before it can
    // go in the tables below.
    static QUrl page(const QString &kind)
    {
        return QUrl(QStringLiteral("qrc:/qt/qml/MyTarsel/views/schedule/%1Page.qml").arg(kind));
    }

    // The screen of that kind on top of a headless stack: the menu, the
    // status screen over the menu, or the editor over both.
    TQVView *show(const QString &kind, const QVariantMap &fields)
    {
        // This replaces the navigator of an earlier show(), so a view or layout from that earlier
        // call must be done with by now.
        m_navigator = navigator();
        m_navigator->pushView(QStringLiteral("TQVScheduleView"));
        if (kind != QLatin1String("TQVScheduleView"))
            m_navigator->pushView(TQVScheduleView::STATUS_VIEW, ScreenData::create(fields));
        // The stack is read after flush(), here and below, so that activeView() answers for the
        // pushes just asked for.
        m_navigator->flush();
        if (kind == TQVScheduleStatusView::EDIT_VIEW) {
            // The editor is opened through the status screen's own EDIT handler rather than
            // pushed, so it starts from the zone and day group that screen hands on, and CANCEL
            // has a status screen to go back to.
            qobject_cast<TQVView *>(m_navigator->activeView())->doneClicked();
            m_navigator->flush();
        }
        return qobject_cast<TQVView *>(m_navigator->activeView());
    }

    // Every accessible node's role and name below the window.
    static QList<QPair<QAccessible::Role, QString>> accessibleNodes(QQuickWindow *window)
    {
        QList<QPair<QAccessible::Role, QString>> nodes;
        // A lambda held in auto cannot name itself, so the recursion goes through a std::function
        // captured by reference. A node is added before its children, which gives the list the
        // order of the tree; periodRowsAreRead() compares in that order.
        std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
            // An invisible node is left out of the list, but its children are still visited and
            // judged by their own state.
            if (!node->state().invisible)
                nodes.append({ node->role(), node->text(QAccessible::Name) });
            for (int i = 0; i < node->childCount(); ++i)
                if (QAccessibleInterface *child = node->child(i))
                    walk(child);
        };
        walk(QAccessible::queryAccessibleInterface(window));
        return nodes;
    }

    static QString names(QQuickWindow *window)
    {
        // Text for a failure message, with the role as a number: a button called Back reads
        // 43=Back, 43 being the value of QAccessible::Button.
        QStringList all;
        for (const auto &node : accessibleNodes(window))
            all.append(QString::number(node.first) + "=" + node.second);
        return all.join('|');
    }

private slots:
    void initTestCase() { ScreenTest::initTestCase(); }

    void init() { ScreenTest::resetModelState(); }

    void cleanup()
    {
        // The navigator goes before the model is reset, so the reset does not happen beneath a
        // stack that is still in use.
        m_navigator.reset();
        ScreenTest::resetModelState();
    }

    // --- Fitting -------------------------------------------------------------

    void layoutFits_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QSize>("size");

        // The two fixtures strain the layout in different ways: zoning with two zones brings in
        // the zone controls, while heat only takes the cool column away and Celsius lengthens a
        // set point from 68° to 20.0°.
        const QVariantMap zonedF{ { "cfgzoning", "on" }, { "zonesused", "2" } };
        const QVariantMap heatOnlyC{ { "cfgtype", "heat" }, { "cfgem", "c" }, { "timeFormat", "24" } };
        const QVariantMap weekdays{ { "mode", "weekdays" } };
        // The longest day name on both neighbours' buttons.
        const QVariantMap thursday{ { "mode", "eachDay" }, { "dayIndex", 3 } };
        const QList<QSize> sizes{ { 320, 320 }, { 360, 640 }, { 800, 1280 } };
        for (const QSize &size : sizes) {
            const QString at = QStringLiteral(" %1x%2").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable("menu" + at)) << "TQVScheduleView" << QVariantMap() << QVariantMap() << size;
            QTest::newRow(qPrintable("status, zoned, F, weekdays" + at))
                    << "TQVScheduleStatusView" << zonedF << weekdays << size;
            QTest::newRow(qPrintable("status, heat only, C, each day" + at))
                    << "TQVScheduleStatusView" << heatOnlyC << thursday << size;
            QTest::newRow(qPrintable("editor, zoned, F, weekdays" + at))
                    << "TQVScheduleEditView" << zonedF << weekdays << size;
            QTest::newRow(qPrintable("editor, heat only, C, each day" + at))
                    << "TQVScheduleEditView" << heatOnlyC << thursday << size;
        }
    }

    void layoutFits()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, fixture);
        QFETCH(QVariantMap, fields);
        QFETCH(QSize, size);
        load(fixture);
        TQVView *view = show(kind, fields);
        // show() returns the base class, so the class name is what proves that the wanted screen
        // came up; otherwise the page would be laid out over another screen's view.
        QCOMPARE(view->metaObject()->className(), qPrintable("views::" + kind));
        ScreenLayout layout(page(kind), view, size);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        QVERIFY_LAYOUT_FITS(layout.root(), size);
        // The editor's stepper is in reach without scrolling, even in the smallest window.
        if (kind == TQVScheduleStatusView::EDIT_VIEW) {
            QQuickItem *panel = ScreenTest::findItem(layout.window(), QStringLiteral("editor0Panel"));
            QVERIFY(panel && panel->isVisible());
            // The panel's own rectangle starts at 0,0, so it is mapped to window coordinates
            // before it is held against the window's. In a 320x320 window a panel reaching down to
            // 330 fails, and the message shows 330.
            const QRectF area = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
            QVERIFY2(QRectF(QPointF(), QSizeF(size)).contains(area), qPrintable(QString::number(area.bottom())));
        }
        // The small window scrolls the rows; the others show them whole.
        if (size.height() >= 640) {
            QVERIFY_TEXTS_EXPOSED(layout.root());
            QVERIFY_NAMES_SHOWN(layout.root());
        }
    }

    // --- What assistive technology reads -------------------------------------

    void periodRowsAreRead_data()
    {
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QStringList>("rows");
        // A period ends where the next one starts, so 8:00AM is read as Wake's end and as Day's
        // start. Sleep ends at the wake of the following day: the rows are Wednesday's, and 6:00AM
        // is Thursday's wake.
        QTest::newRow("heat and cool, 12 hours")
                << QVariantMap()
                << QStringList{ "Wake, Start 6:00AM, End 8:00AM, Heat 68\u00B0, Cool 76\u00B0",
                                "Day, Start 8:00AM, End 6:00PM, Heat 62\u00B0, Cool 85\u00B0",
                                "Evening, Start 6:00PM, End 10:00PM, Heat 68\u00B0, Cool 76\u00B0",
                                "Sleep, Start 10:00PM, End 6:00AM, Heat 64\u00B0, Cool 80\u00B0" };
        // The hidden cool column is not read either.
        QTest::newRow("heat only, 24 hours")
                << QVariantMap{ { "cfgtype", "heat" }, { "timeFormat", "24" } }
                << QStringList{ "Wake, Start 06:00, End 08:00, Heat 68\u00B0", "Day, Start 08:00, End 18:00, Heat 62\u00B0",
                                "Evening, Start 18:00, End 22:00, Heat 68\u00B0", "Sleep, Start 22:00, End 06:00, Heat 64\u00B0" };
    }

    void periodRowsAreRead()
    {
        QFETCH(QVariantMap, fixture);
        QFETCH(QStringList, rows);
        load(fixture);
        ScreenLayout layout(page("TQVScheduleStatusView"), show("TQVScheduleStatusView", { { "mode", "eachDay" }, { "dayIndex", 3 } }));
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        QStringList read;
        // The period rows are told from the rest of the screen by the ListItem role alone. Because
        // the whole list is compared, a missing, extra or reordered row fails as well as a wrong
        // text.
        for (const auto &node : accessibleNodes(layout.window()))
            if (node.first == QAccessible::ListItem)
                read.append(node.second);
        QCOMPARE(read, rows);
    }

    // Every control the user can reach has a name.
    void controlsAreNamed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("menu") << "TQVScheduleView";
        QTest::newRow("status") << "TQVScheduleStatusView";
        QTest::newRow("editor") << "TQVScheduleEditView";
    }

    void controlsAreNamed()
    {
        QFETCH(QString, kind);
        load({ { "cfgzoning", "on" }, { "zonesused", "2" } });
        ScreenLayout layout(page(kind), show(kind, { { "mode", "eachDay" }, { "dayIndex", 2 } }));
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        const QList<QAccessible::Role> controls{ QAccessible::Button, QAccessible::RadioButton, QAccessible::SpinBox };
        int named = 0;
        for (const auto &node : accessibleNodes(layout.window())) {
            if (!controls.contains(node.first))
                continue;
            QVERIFY2(!node.second.trimmed().isEmpty(), qPrintable(names(layout.window())));
            ++named;
        }
        // Without a floor the test would pass on an empty tree, where the loop has nothing to
        // check. The menu's tiles alone make three.
        QVERIFY(named >= 3);
    }

    // --- Presses and taps ----------------------------------------------------

    // Each control's press action, and a tap on it, do the same: what the
    // screen shows next.
    void controls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("topKind");
        QTest::addColumn<QVariantMap>("expected"); // properties of the screen on top afterwards

        const QVariantMap tuesday{ { "mode", "eachDay" }, { "dayIndex", 2 } };
        QTest::newRow("menu: all days") << "TQVScheduleView" << QVariantMap() << "allDaysButton" << "Press"
                                        << "TQVScheduleStatusView" << QVariantMap{ { "mode", "allDays" } };
        // The menu hands over the mode alone; 7 is the index the status screen falls back on for
        // weekdays.
        QTest::newRow("menu: weekdays") << "TQVScheduleView" << QVariantMap() << "weekdaysButton" << "Press"
                                        << "TQVScheduleStatusView" << QVariantMap{ { "mode", "weekdays" }, { "dayIndex", 7 } };
        QTest::newRow("menu: each day") << "TQVScheduleView" << QVariantMap() << "eachDayButton" << "Press"
                                        << "TQVScheduleStatusView" << QVariantMap{ { "mode", "eachDay" } };
        QTest::newRow("menu: back") << "TQVScheduleView" << QVariantMap() << "backButton" << "Press" << "home"
                                    << QVariantMap();
        QTest::newRow("status: day before") << "TQVScheduleStatusView" << tuesday << "navButton1" << "Press"
                                            << "TQVScheduleStatusView" << QVariantMap{ { "dayIndex", 1 }, { "dayLabel", "MONDAY" } };
        QTest::newRow("status: day after") << "TQVScheduleStatusView" << tuesday << "navButton2" << "Press"
                                           << "TQVScheduleStatusView" << QVariantMap{ { "dayIndex", 3 }, { "dayLabel", "WEDNESDAY" } };
        QTest::newRow("status: zone after") << "TQVScheduleStatusView" << tuesday << "zoneUpButton" << "Press"
                                            << "TQVScheduleStatusView" << QVariantMap{ { "zoneIndex", 2 } };
        QTest::newRow("status: zone before") << "TQVScheduleStatusView" << tuesday << "zoneDownButton" << "Press"
                                             << "TQVScheduleStatusView" << QVariantMap{ { "zoneIndex", 2 } };
        QTest::newRow("status: EDIT") << "TQVScheduleStatusView" << tuesday << "doneButton" << "Press"
                                      << "TQVScheduleEditView" << QVariantMap{ { "editLabel", "TUESDAY" } };
        QTest::newRow("status: back") << "TQVScheduleStatusView" << tuesday << "backButton" << "Press"
                                      << "TQVScheduleView" << QVariantMap();
        // The editor opens with panel 0, the period stepper, showing. A button swaps it for the
        // panel of its own number, so this row and the next check that the old panel went as well
        // as that the new one came.
        QTest::newRow("editor: start time") << "TQVScheduleEditView" << tuesday << "editorButton1" << "Press"
                                            << "TQVScheduleEditView"
                                            << QVariantMap{ { "editor0Visible", false }, { "editor1Visible", true } };
        QTest::newRow("editor: cool") << "TQVScheduleEditView" << tuesday << "editorButton3" << "Press"
                                      << "TQVScheduleEditView"
                                      << QVariantMap{ { "editor0Visible", false }, { "editor3Visible", true } };
        QTest::newRow("editor: next period") << "TQVScheduleEditView" << tuesday << "editor0Panel" << "Increase"
                                             << "TQVScheduleEditView"
                                             << QVariantMap{ { "period", "2" }, { "activityLabel", "Day" } };
        // The editor opens on period 1, so one step down passes the start and lands on period 4.
        QTest::newRow("editor: period wraps") << "TQVScheduleEditView" << tuesday << "editor0Panel" << "Decrease"
                                              << "TQVScheduleEditView"
                                              << QVariantMap{ { "period", "4" }, { "activityLabel", "Sleep" } };
        // Saving with nothing changed leaves all the schedule screens at once, while CANCEL in the
        // next row goes back one screen and finds the day unchanged.
        QTest::newRow("editor: SAVE unchanged") << "TQVScheduleEditView" << tuesday << "doneButton" << "Press"
                                                << "home" << QVariantMap();
        QTest::newRow("editor: CANCEL") << "TQVScheduleEditView" << tuesday << "backButton" << "Press"
                                        << "TQVScheduleStatusView" << QVariantMap{ { "dayIndex", 2 } };
    }

    void controls()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, fields);
        QFETCH(QString, control);
        QFETCH(QString, action);
        QFETCH(QString, topKind);
        QFETCH(QVariantMap, expected);
        for (const bool tap : { false, true }) {
            // A stepper panel is stepped by its buttons' taps: the action stands for those.
            if (tap && action != QLatin1String("Press"))
                continue;
            // Both passes start from a fresh model and a new stack, since the first one has
            // already changed the screen. The layout is local to the pass and so is gone before
            // show() replaces the navigator in the next one.
            load({ { "cfgzoning", "on" }, { "zonesused", "2" } });
            ScreenLayout layout(page(kind), show(kind, fields));
            QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
            QQuickItem *item = ScreenTest::findItem(layout.window(), control);
            QVERIFY2(item, qPrintable(control));
            if (tap) {
                // The click goes to a point in the window, not to the item, so it misses when
                // something else covers the control or the control lies outside the window.
                QTest::mouseClick(layout.window(), Qt::LeftButton, {}, ScreenTest::centreOf(item));
            } else {
                QVERIFY(ScreenTest::press(item, action));
            }
            m_navigator->flush();
            QVERIFY2(m_navigator->topKind() == topKind,
                     qPrintable(QString(tap ? "tap: " : "press: ") + m_navigator->topKind()));
            ScreenTest::compareProperties(m_navigator->activeView(), expected);
        }
    }

    // A tap on the stepper's up button steps the editor as the panel's action does.
    void stepperButtonsStep()
    {
        load();
        auto *view = qobject_cast<TQVScheduleEditView *>(show("TQVScheduleEditView", { { "mode", "weekdays" } }));
        QVERIFY(view);
        ScreenLayout layout(page("TQVScheduleEditView"), view);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        view->editGroup()->chooseName(TQVScheduleEditView::EDITOR_BUTTON_START);
        QQuickItem *panel = ScreenTest::findItem(layout.window(), QStringLiteral("editor1Panel"));
        QVERIFY(panel && panel->isVisible());
        // The search starts at the panel, not at the window, so that an upButton in another panel
        // cannot be picked by mistake.
        QQuickItem *up = ScreenTest::findItem(panel, QStringLiteral("upButton"));
        QVERIFY(up);
        QCOMPARE(view->startTimeLabel(), "6:00AM");
        QTest::mouseClick(layout.window(), Qt::LeftButton, {}, ScreenTest::centreOf(up));
        // One step is a quarter of an hour. This label comes from the view and valueText from the
        // QML panel, so the two lines together show that the tap reached the view and that the
        // page followed.
        QCOMPARE(view->startTimeLabel(), "6:15AM");
        QCOMPARE(panel->property("valueText").toString(), "6:15AM");
        // Stepping down by the action undoes the tap exactly, which shows that both work on the
        // same value.
        QVERIFY(ScreenTest::press(panel, QStringLiteral("Decrease")));
        QCOMPARE(view->startTimeLabel(), "6:00AM");
    }
};

QTEST_MAIN(TestScheduleLayouts)
#include "tst_schedulelayouts.moc"
