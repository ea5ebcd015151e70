/*
 * Loads skins into real windows on a test engine and checks the live items against the tables that
 * describe them. A test body is a snippet of QML that load() wraps in a window; the items are then
 * found by object name, driven through properties or mouse events, and compared with SkinTable
 * values or with grabbed pixels. The engine is made once and shared by the tests, while the window
 * belongs to m_root and lasts until the next load() or cleanup(). Item pointers must therefore not
 * be kept past either call.
 */
#include "data/model.h"
#include "skins/skintable.h"
#include "screenlayout.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// A static QML plugin has to be named in the program that uses it. Without this line the linker
// may drop it, and "import MyTarsel" in load() would find no module.
Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

namespace {

// Searches the whole QObject tree below root, not just direct children, and gives null when no
// item has that object name. Names repeated in one window, such as the parts of two skins, need
// the search to start at the right skin.
QQuickItem *child(QObject *root, const QString &name)
{
    return root->findChild<QQuickItem *>(name);
}

using ScreenTest::centreOf;

// The opacity an item is drawn at, up to and including `top`.
qreal drawnOpacity(QQuickItem *item, QQuickItem *top)
{
    // Opacity multiplies down the item tree, so a part at 0.9 inside a skin at 0.5 is drawn at
    // 0.45. That product is what effectiveOpacity() is compared with.
    qreal opacity = 1;
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        opacity *= at->opacity();
        // The check comes after the multiplication, so that top's own opacity counts but that of
        // its parents, such as the host button, does not.
        if (at == top)
            break;
    }
    return opacity;
}

// The part's vertical centre below the skin's (anchors put an odd-sized
// part on whole pixels, half a pixel off).
qreal centreOffset(QQuickItem *part, QQuickItem *skin)
{
    // Mapping into the skin's coordinates takes in any groups between the two. In a skin 120 high,
    // a part whose centre lands at y 70 gives 70 - 60 = 10; a part above the centre gives a
    // negative value.
    const QPointF centre = part->mapToItem(skin, QPointF(0, part->height() / 2));
    return centre.y() - skin->height() / 2;
}

// The pixels of `image` under `item`, and how many of them pass `test`.
template<typename Test>
int countPixels(const QImage &image, QQuickItem *item, Test test)
{
    // Rounds outwards to whole pixels, then clips to the image, so pixelColor() is not asked for a
    // point outside it. Scene units are used directly as image pixels, which takes a device pixel
    // ratio of 1. An item wholly outside leaves an empty area and a count of 0.
    const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect() & image.rect();
    int count = 0;
    // QRect's bottom() and right() are the last pixels inside the area, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

// How each skin is worn in the fixtures: a button's background, a scroll
// bar's background, or laid over a scroller.
QByteArray fixtureOf(const QString &skin)
{
    // This fixture names no "skin" item: the bar brings its own background, and skinOf() reaches
    // it through the host.
    if (skin == QLatin1String("TQVVScrollBarSkin"))
        return "TQVVScrollBar { id: host; objectName: \"host\"; height: 240 }";
    if (skin == QLatin1String("TQVScrollerSkin"))
        return "Flickable { id: host; objectName: \"host\"; width: 200; height: 200; contentHeight: 600\n"
               "  Rectangle { width: 200; height: 600; color: \"#336699\" } }\n"
               "TQVScrollerSkin { objectName: \"skin\"; anchors.fill: host; host: host }";
    // The empty contentItem keeps the button from drawing its own label over the skin's, and
    // hoverEnabled makes it report the mouse whatever the platform's default is.
    return "Button { id: host; objectName: \"host\"; x: 20; y: 20; width: 160; height: 96; text: \"Label\"\n"
           "  hoverEnabled: true; contentItem: Item {}\n"
           "  background: " + skin.toUtf8() + " { objectName: \"skin\"; host: host } }";
}

} // namespace

// The skins drawn on the offscreen platform: their items follow their tables
// in every state, their hosts set their states, and what they draw.
class TestSkinsQml : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() once before the tests and cleanup() after each row, so a row
    // starts without the window of the one before. A slot ending in _data fills the rows for the
    // slot of the same name.
    void initTestCase();
    void cleanup();

    void partsFollowTheTable_data();
    void partsFollowTheTable();
    void hostSetsTheState_data();
    void hostSetsTheState();
    void arrowSkinMeasuresAtLeast21();
    void menuIconSurvivesStateChanges();
    void syncTitleIsSetOnce();
    void tintShowsOnPixels_data();
    void tintShowsOnPixels();
    void scrollBarDrivesAndFollowsItsFlickable();

private:
    QQuickWindow *load(const QByteArray &body);
    QQuickItem *skinOf(QQuickWindow *window);

    QQmlEngine *m_engine = nullptr;
    std::unique_ptr<QObject> m_root;
};

void TestSkinsQml::initTestCase()
{
    // The language comes first, then its translators, then the QML, so that texts looked up by id
    // while a skin loads are already in English.
    Model::initLocale({ QStringLiteral("en-US") });
    Model::installTranslators();
    m_engine = new QQmlEngine(this);
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
}

void TestSkinsQml::cleanup()
{
    // The window goes after each row, while the engine stays for the next one.
    m_root.reset();
}

// Returns null when the QML does not compile, when its root is no window, or when the window is
// not exposed in time. Callers check this before using any item. The window stays owned by m_root.
QQuickWindow *TestSkinsQml::load(const QByteArray &body)
{
    QQmlComponent component(m_engine);
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport MyTarsel\n"
                      "Window { id: win; width: 320; height: 320; visible: true; color: \"black\"\n"
                      + body + "\n}",
                      QUrl(QStringLiteral("qrc:/tst_skinsqml/Test.qml")));
    // create() runs before reset() deletes the old object, so on a second load() in one test both
    // windows exist for a moment; afterwards pointers into the first are dangling.
    m_root.reset(component.create());
    if (!m_root) {
        qWarning() << component.errors();
        return nullptr;
    }
    auto *window = qobject_cast<QQuickWindow *>(m_root.get());
    // Grabbing pixels and sending mouse events need a window that is really shown.
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

QQuickItem *TestSkinsQml::skinOf(QQuickWindow *window)
{
    // A skin named in the fixture wins; otherwise the host's background is taken. With neither,
    // the result is null.
    if (QQuickItem *skin = child(window, QStringLiteral("skin")))
        return skin;
    QQuickItem *host = child(window, QStringLiteral("host"));
    return host ? host->property("background").value<QQuickItem *>() : nullptr;
}

void TestSkinsQml::partsFollowTheTable_data()
{
    QTest::addColumn<QString>("skin");
    for (SkinTable *table : SkinTable::all())
        QTest::newRow(qPrintable(table->name())) << table->name();
}

void TestSkinsQml::partsFollowTheTable()
{
    QFETCH(QString, skin);
    SkinTable *table = SkinTable::find(skin);
    QQuickWindow *window = load(fixtureOf(skin));
    QVERIFY(window);
    QQuickItem *item = skinOf(window);
    QVERIFY(item);
    QCOMPARE(item->property("look").value<SkinTable *>(), table);

    // Every part is there under its name.
    QHash<QString, QQuickItem *> parts;
    // The part items are looked up once and kept through the state loop, so what is checked is the
    // same items changing, not new ones.
    for (const QString &part : table->parts()) {
        parts.insert(part, child(item, part));
        QVERIFY2(parts.value(part), qPrintable(part));
    }
    QHash<QString, qreal> restingY;
    // A skin without states still gets one pass, with the empty string that an item has as its
    // default state. Its parts are then compared like the others.
    const QStringList states = table->states().isEmpty() ? QStringList{ QString() } : table->states();
    for (const QString &state : states) {
        // Setting the state on the item itself bypasses the host's flags, so states can be drawn
        // that the host is not in.
        item->setState(state);
        QCOMPARE(item->state(), state);
        for (const QString &part : table->parts()) {
            QQuickItem *partItem = parts.value(part);
            const QByteArray where = (state + "/" + part).toUtf8();
            QVERIFY2(qFuzzyCompare(drawnOpacity(partItem, item), table->effectiveOpacity(state, part)), where);
            // An empty name in the table means that the skin gives the part no picture, as with
            // the menu icon, so whatever the item shows is left unchecked.
            if (partItem->metaObject()->indexOfProperty("picture") >= 0 && !table->picture(state, part).isEmpty())
                QCOMPARE(partItem->property("picture").toString(), table->picture(state, part));
            // Text and fill are separate properties in the table but both are "color" on the item.
            // An invalid colour means the table has none of that kind for the part. White is the
            // base that leaves the colours unchanged.
            for (const auto &[property, qmlProperty] : { std::pair{ SkinTable::TEXT_COLOR, "color" },
                                                         std::pair{ SkinTable::FILL_COLOR, "color" } }) {
                const QColor colour = table->drawnColor(state, part, property, Qt::white);
                if (colour.isValid())
                    QCOMPARE(partItem->property(qmlProperty).value<QColor>(), colour);
            }
            // A part with an offset sits that far below the centre; a part
            // that no state moves stays where it is.
            bool moves = false;
            // A part moves if its offset in some other state differs from this one. The menu icon,
            // 8 at rest and 10 when pressed, is measured in both; a label at 0 throughout is not
            // measured against the centre, as it may be laid out elsewhere.
            for (const QString &other : table->states())
                moves = moves || table->offset(other, part) != table->offset(state, part);
            if (table->offset(state, part) != 0 || moves)
                QVERIFY2(qAbs(centreOffset(partItem, item) - table->offset(state, part)) <= 0.5, where);
            if (!moves) {
                const qreal y = partItem->mapToItem(item, QPointF()).y();
                // On the first pass the hash has no entry and value() falls back to y, so the
                // comparison holds by itself; from the second state on it compares with the stored
                // position.
                QCOMPARE(restingY.value(part, y), y);
                restingY.insert(part, y);
            }
        }
    }
}

void TestSkinsQml::hostSetsTheState_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QVariantMap>("host");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<QString>("state");
    const QVariantMap rest;
    // The flags are set as properties on the host, so no mouse is needed for the pressed rows.
    // Only hovering is done with real mouse moves.
    const QVariantMap disabled{ { "enabled", false } };
    const QVariantMap pressed{ { "down", true } };
    const QVariantMap checked{ { "checkable", true }, { "checked", true } };
    QTest::newRow("arrow at rest") << "TQVSetpointDownSmallButtonSkin" << rest << false << "up";
    QTest::newRow("arrow pressed") << "TQVSetpointDownSmallButtonSkin" << pressed << false << "down";
    QTest::newRow("arrow hovered") << "TQVSetpointDownSmallButtonSkin" << rest << true << "over";
    QTest::newRow("arrow disabled and pressed") << "TQVSetpointDownSmallButtonSkin"
                                                << QVariantMap{ { "enabled", false }, { "down", true } } << false
                                                << "disabled";
    // A checked host puts a skin without toggled-on states in the plain ones.
    QTest::newRow("arrow checked") << "TQVSetpointDownSmallButtonSkin" << checked << false << "up";
    QTest::newRow("tile checked") << "TQVMenuButtonSkin" << checked << false << "up";
    QTest::newRow("button checked") << "TQVButtonSkin" << checked << false << "upAndSelected";
    QTest::newRow("button checked and pressed")
            << "TQVButtonSkin" << QVariantMap{ { "checkable", true }, { "checked", true }, { "down", true } } << false
            << "downAndSelected";
    QTest::newRow("mode choice checked, not checkable")
            << "ModeButtonSkin" << QVariantMap{ { "checked", true }, { "enabled", false } } << false
            << "disabledAndSelected";
    QTest::newRow("sync hovered") << "SyncButtonSkin" << rest << true << "over";
    QTest::newRow("scroll arrow disabled") << "MediumBlackUpArrowButtonSkin" << disabled << false << "disabled";
    QTest::newRow("white-blue pressed") << "WhiteBlueTextButtonSkin" << pressed << false << "down";
}

void TestSkinsQml::hostSetsTheState()
{
    QFETCH(QString, skin);
    QFETCH(QVariantMap, host);
    QFETCH(bool, hover);
    QFETCH(QString, state);

    // Before a host is given, a skin is in its first state.
    QQuickWindow *window = load(skin.toUtf8() + " { objectName: \"skin\" }");
    QVERIFY(window);
    QCOMPARE(skinOf(window)->state(), SkinTable::find(skin)->initialState());

    // This replaces the window without a host; skinOf() has to be called again, since the earlier
    // skin is gone.
    window = load(fixtureOf(skin));
    QVERIFY(window);
    QQuickItem *hostItem = child(window, QStringLiteral("host"));
    // QVariantMap is walked in key order, so "checkable" is set before "checked", and "down"
    // before "enabled". setProperty() returns false for a name the host does not declare, which
    // catches a misspelt key.
    for (auto it = host.cbegin(); it != host.cend(); ++it)
        QVERIFY(hostItem->setProperty(it.key().toLatin1(), it.value()));
    if (hover) {
        // The first move ends one pixel to the side, so that the second is a change of position
        // wherever the pointer was left by an earlier row.
        QTest::mouseMove(window, centreOf(hostItem) + QPoint(1, 0));
        QTest::mouseMove(window, centreOf(hostItem));
        QTRY_VERIFY(hostItem->property("hovered").toBool());
    }
    QCOMPARE(skinOf(window)->state(), state);
    // SKIN stands for the skin item itself, so this is its own opacity without any part's factor.
    QCOMPARE(skinOf(window)->opacity(), SkinTable::find(skin)->opacity(state, SkinTable::SKIN));
}

void TestSkinsQml::arrowSkinMeasuresAtLeast21()
{
    // No label, and pictures smaller than 21 (none at all).
    QQuickWindow *window = load(R"(
        Button { id: host; objectName: "host"; text: ""; padding: 0; contentItem: Item {}
                 background: TQVSetpointUpButtonSkin { objectName: "skin"; host: host } })");
    QVERIFY(window);
    QQuickItem *skin = skinOf(window);
    // With both pictures emptied, only the skin's minimum is left to set the implicit size.
    child(skin, "backgroundImage")->setProperty("picture", QString());
    child(skin, "arrowImage")->setProperty("picture", QString());
    QCOMPARE(skin->implicitWidth(), 21.0);
    QCOMPARE(skin->implicitHeight(), 21.0);
    QQuickItem *host = child(window, "host");
    // The button takes its size from its background here, having no label, padding or content of
    // its own; the size is polled because layout may follow later.
    QTRY_VERIFY(host->width() >= 21 && host->height() >= 21);
}

void TestSkinsQml::menuIconSurvivesStateChanges()
{
    QQuickWindow *window = load(R"(
        Button { id: host; objectName: "host"; width: 120; height: 120; text: "Zones"; contentItem: Item {}
                 background: TQVMenuButtonSkin { objectName: "skin"; host: host } }
        Button { id: fixed; objectName: "fixed"; x: 140; width: 120; height: 120; icon.name: "fanIcon1"
                 contentItem: Item {}
                 background: TQVMenuFixedButtonSkin { host: fixed } })");
    QVERIFY(window);
    QQuickItem *host = child(window, "host");
    QQuickItem *skin = skinOf(window);
    // The menu fills the skin's own icon part.
    auto *icon = skin->property("myIconDisplay").value<QQuickItem *>();
    QVERIFY(icon);
    // The property and the object name must lead to the same item, otherwise a picture set through
    // one would not show up in the checks through the other.
    QCOMPARE(icon, child(skin, "myIconDisplay"));
    // Set from outside, as the table names no picture for this part. Changing states must leave it
    // alone, which is checked after the press and the disabling below.
    icon->setProperty("picture", QStringLiteral("heatIcon1"));

    // The button is held down during the next checks and released after them, because the state
    // would otherwise be back to resting.
    QTest::mousePress(window, Qt::LeftButton, {}, centreOf(host));
    QCOMPARE(skin->state(), QStringLiteral("down"));
    QCOMPARE(child(skin, "backgroundImage")->property("picture").toString(), QStringLiteral("tqvButtonDown5"));
    // The tile is 120 high, so the icon's centre belongs at 60 + 10 = 70; half a pixel is allowed
    // for rounding.
    QVERIFY(qAbs(centreOffset(icon, skin) - 10) <= 0.5);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centreOf(host));
    host->setEnabled(false);
    QCOMPARE(skin->state(), QStringLiteral("disabled"));
    host->setEnabled(true);
    QCOMPARE(icon->property("picture").toString(), QStringLiteral("heatIcon1"));
    // An implicit width above 0 shows that the name led to a real picture and not merely to a
    // stored string.
    QVERIFY(icon->implicitWidth() > 0);

    // The fixed tile shows the button's own icon.
    QQuickItem *fixed = child(window, "fixed");
    // The second skin has no object name, so it is reached through its button's background, and
    // its parts are searched for from there.
    QQuickItem *fixedIcon = child(fixed->property("background").value<QQuickItem *>(), "iconDisplay");
    QCOMPARE(fixedIcon->property("picture").toString(), QStringLiteral("fanIcon1"));
    QTest::mousePress(window, Qt::LeftButton, {}, centreOf(fixed));
    QVERIFY(qAbs(centreOffset(fixedIcon, fixed->property("background").value<QQuickItem *>()) - 19) <= 0.5);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centreOf(fixed));
}

void TestSkinsQml::syncTitleIsSetOnce()
{
    QQuickWindow *window = load(R"(
        Button { id: host; objectName: "host"; width: 200; height: 60; text: "10:42 AM"; contentItem: Item {}
                 background: SyncButtonSkin { objectName: "skin"; host: host } }
        // A text bound to the same id follows the language.
        Text { objectName: "bound"; text: qsTrId("statusTimestampLabel") })");
    QVERIFY(window);
    QQuickItem *title = child(skinOf(window), "titleDisplay");
    // The title comes from the translation and the label from the host's text, here a time.
    QCOMPARE(title->property("text").toString(), QStringLiteral("Last updated"));
    QCOMPARE(child(skinOf(window), "labelDisplay")->property("text").toString(), QStringLiteral("10:42 AM"));

    // The same order as at the start, followed by retranslate(), which re-evaluates the bindings
    // that use translations. The bound text proves that the switch worked, so an unchanged title
    // means that it is not bound.
    Model::initLocale({ QStringLiteral("fr-FR") });
    Model::installTranslators();
    m_engine->retranslate();
    QCOMPARE(child(window, "bound")->property("text").toString(), QStringLiteral("Dernière mise à jour"));
    QCOMPARE(title->property("text").toString(), QStringLiteral("Last updated"));

    // The translators apply to the whole application and the engine is shared, so English is put
    // back for the tests that follow.
    Model::initLocale({ QStringLiteral("en-US") });
    Model::installTranslators();
    m_engine->retranslate();
}

void TestSkinsQml::tintShowsOnPixels_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("picturePart");
    QTest::addColumn<bool>("tinted");
    QTest::newRow("sync, green") << "SyncButtonSkin" << "iconImage" << true;
    QTest::newRow("sync, default") << "SyncButtonSkin" << "iconImage" << false;
    QTest::newRow("mode, green") << "ModeButtonSkin" << "arrowImage" << true;
}

void TestSkinsQml::tintShowsOnPixels()
{
    QFETCH(QString, skin);
    QFETCH(QString, picturePart);
    QFETCH(bool, tinted);
    // Without this line the palette keeps its default base, which the untinted rows expect to act
    // as white.
    const QByteArray base = tinted ? "palette.base: \"#00C000\"" : "";
    QQuickWindow *window = load("Button { id: host; objectName: \"host\"; x: 20; y: 20; width: 240; height: 64\n"
                                "  text: \"Label\"; contentItem: Item {}\n" + base + "\n"
                                "  background: " + skin.toUtf8() + " { objectName: \"skin\"; host: host } }");
    QVERIFY(window);
    QQuickItem *host = child(window, "host");
    QQuickItem *item = skinOf(window);
    QQuickItem *picture = child(item, picturePart);
    QQuickItem *label = child(item, "labelDisplay");
    // The limits leave room for smoothed edges. Pure green (0, 192, 0) passes the green test and
    // fails the white one, so no pixel can be counted as both.
    const auto white = [](const QColor &c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };
    const auto green = [](const QColor &c) { return c.red() < 40 && c.green() > 150 && c.blue() < 40; };

    // At rest the white picture takes the base colour; the white label keeps its own.
    QImage image = window->grabWindow();
    QVERIFY(!image.isNull());
    QVERIFY(countPixels(image, label, white) > 5);
    if (tinted) {
        QVERIFY(countPixels(image, picture, green) > 5);
        QCOMPARE(countPixels(image, picture, white), 0);
    } else {
        QVERIFY(countPixels(image, picture, white) > 5);
    }

    // Lit: the white fill takes the base colour; the dark blue label stays dark blue.
    host->setProperty("down", true);
    QTRY_COMPARE(item->state(), QStringLiteral("down"));
    image = window->grabWindow();
    // A point 4 in from the left edge at half height: with the host at 20, 20 and 64 high, that is
    // pixel 24, 52 of the image.
    const QColor fill = image.pixelColor(item->mapToScene(QPointF(4, item->height() / 2)).toPoint());
    QCOMPARE(fill.rgb(), tinted ? qRgb(0x00, 0xC0, 0x00) : qRgb(0xFF, 0xFF, 0xFF));
    // The dark blue 28 3C 57 (hex) fits these limits. Tinted with green its blue would drop to 0,
    // so a label that took the tint would yield no pixels here.
    const auto darkBlue = [](const QColor &c) { return c.blue() > 0x48 && c.blue() < 0x70 && c.red() < 0x40; };
    QVERIFY(countPixels(image, label, darkBlue) > 5);
}

void TestSkinsQml::scrollBarDrivesAndFollowsItsFlickable()
{
    QQuickWindow *window = load(R"(
        Flickable { id: host; objectName: "flickable"; width: 200; height: 200; contentHeight: 800
                    boundsBehavior: Flickable.StopAtBounds
            Rectangle { width: 200; height: 800; color: "#336699" } }
        TQVScrollerSkin { objectName: "skin"; anchors.fill: host; host: host })");
    QVERIFY(window);
    auto *flickable = child(window, "flickable");
    QQuickItem *scroller = child(window, "skin");
    QQuickItem *bar = child(scroller, "verticalScrollBar");
    QQuickItem *barSkin = bar->property("background").value<QQuickItem *>();
    QQuickItem *increment = child(barSkin, "incrementButton");
    QQuickItem *decrement = child(barSkin, "decrementButton");
    QQuickItem *thumb = child(barSkin, "thumb");
    // An arrow's state is that of the skin in its background, not of the button.
    const auto arrowState = [](QQuickItem *button) {
        return button->property("background").value<QQuickItem *>()->state();
    };

    // 200 of 800 are visible, a size of 0.25.
    QTRY_COMPARE(bar->property("size").toReal(), 0.25);
    QCOMPARE(barSkin->state(), QStringLiteral("normal"));
    QCOMPARE(arrowState(increment), QStringLiteral("up"));
    QCOMPARE(scroller->state(), QString());

    // An arrow scrolls the flickable.
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(increment));
    QVERIFY(flickable->property("contentY").toReal() > 0);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(decrement));
    QCOMPARE(flickable->property("contentY").toReal(), 0.0);

    // The flickable moves the thumb.
    const qreal top = thumb->y();
    // 600 is the furthest scroll, 800 - 200. The position becomes 600 / 800 = 0.75, and with the
    // size of 0.25 the thumb ends at 1, touching the lower arrow.
    flickable->setProperty("contentY", 600);
    QTRY_COMPARE(bar->property("position").toReal(), 0.75);
    QCOMPARE(thumb->y() + thumb->height(), increment->y());

    // Dragging the thumb back up to the top scrolls back.
    const QPoint from = centreOf(thumb);
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    // Ten steps of 20 go up 200 in all, further than the thumb can travel in a scroller 200 high,
    // so it must stop at the top. Small steps let the press turn into a drag as with a real mouse.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window, from - QPoint(0, step * 20));
    QTest::mouseRelease(window, Qt::LeftButton, {}, from - QPoint(0, 200));
    QTRY_COMPARE(flickable->property("contentY").toReal(), 0.0);
    QCOMPARE(thumb->y(), top);

    // Disabled, then nothing to scroll: the arrows go to "disabled".
    bar->setEnabled(false);
    QCOMPARE(barSkin->state(), QStringLiteral("disabled"));
    QCOMPARE(arrowState(decrement), QStringLiteral("disabled"));
    bar->setEnabled(true);
    // Content 100 high fits into 200, so nothing is left to scroll. The bar is enabled again, yet
    // its arrows are still disabled.
    flickable->setProperty("contentHeight", 100);
    QTRY_COMPARE(barSkin->state(), QStringLiteral("inactive"));
    QCOMPARE(arrowState(increment), QStringLiteral("disabled"));
    QCOMPARE(child(increment->property("background").value<QQuickItem *>(), "arrowImage")->opacity(), 0.9);
}

// Supplies main(). The moc file is included at the end because the class with Q_OBJECT is declared
// in this .cpp.
QTEST_MAIN(TestSkinsQml)
#include "tst_skinsqml.moc"
