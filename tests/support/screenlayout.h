#pragma once

#include "views/base/screennavigator.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class MyTarsel;

// A screen's QML layout shown in a window of its own and bound to the screen
// through its "view" property, as the screen stack shows it; for the tests of
// every screen's layout. It makes the application object too, when there is
// none, since the layouts read the tablet flag from it.
//
//     ScreenLayout layout(QStringLiteral("qrc:/qt/qml/MyTarsel/views/home/TQVHomeViewPage.qml"), home);
//     QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
//     QVERIFY_LAYOUT_FITS(layout.root(), QSize(320, 320));
//     QVERIFY_TEXTS_EXPOSED(layout.root());
class ScreenLayout
{
public:
    ScreenLayout(const QUrl &layout, QObject *view, const QSize &windowSize = QSize(360, 640));
    ~ScreenLayout();

    bool isReady() const { return m_root != nullptr; }
    QString errorString() const { return m_error; }
    QQuickItem *root() const { return m_root; }
    QQuickWindow *window() const { return m_window.get(); }
    // The item of that object name in the layout, or null.
    QQuickItem *item(const QString &objectName) const;
    // ScreenTest::tap() and ScreenTest::press() on the item of that name.
    bool tap(const QString &objectName) const;
    bool press(const QString &objectName,
               const QString &action = QAccessibleActionInterface::pressAction()) const;

private:
    std::unique_ptr<MyTarsel> m_application;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_root = nullptr;
    QString m_error;
};

// What every screen's test does: put the model's global state back to a
// test's start, find the items of a layout, tap them as a finger does and
// operate them as assistive technology does.
//
//     void initTestCase() { ScreenTest::initTestCase(); }
//     void init() { ScreenTest::resetModelState(); }
//     ...
//     QVERIFY(layout.tap(QStringLiteral("holdButton")));
//     QVERIFY(ScreenTest::press(ScreenTest::findItem(root, QStringLiteral("doneButton"))));
namespace ScreenTest {

// Once per test program: stored items in the test location, the English texts.
void initTestCase();

// How the model is to reach the service after resetModelState().
enum class ModelMode {
    // Demo mode: a write completes within the call that starts it, nothing
    // goes out (the screen tests on fixture records).
    Demo,
    // As the application starts: calls go to MySolvaneSession::apiURL (the
    // tests against the stand-in service).
    Live,
};

// Puts the global state back to a test's start: no pop-up shown, signed out
// (no token secret), no call or write under way, no edit pending, no restore
// point, no records, never synchronised, no retries counted, location 0,
// system 0, zone 1, a first run, the English texts, and the mode asked for.
// What a test program owns stays as it set it: the service address
// (MySolvaneSession::apiURL), the model's clock, the launch parameters.
void resetModelState(ModelMode mode = ModelMode::Demo);

// Signs in at the service at apiUrl (the stand-in) outside demo mode, with a
// fresh access token; false when the session did not connect within 5 s.
bool signIn(const QString &apiUrl, const QString &user, const QString &password);

// The item of that object name under root (itself included, hidden ones
// too): through the item tree, where the rows of repeaters and views are,
// then among root's QObject children; null when there is none.
QQuickItem *findItem(const QObject *root, const QString &objectName);
// The same under the window's content item.
QQuickItem *findItem(const QQuickWindow *window, const QString &objectName);
// The visible item of that object name under root (itself included), or
// null; an item inside a hidden one is not visible.
QQuickItem *findVisibleItem(QQuickItem *root, const QString &objectName);
// The item's centre in its window's coordinates.
QPoint centreOf(const QQuickItem *item);
// A tap (press and release) at the item's centre in its window; false when
// there is no item, it is not shown or is in no window.
bool tap(QQuickItem *item);
// What assistive technology does: the item's accessible action (a press by
// default); false when there is no item or it offers no such action.
bool press(QQuickItem *item, const QString &action = QAccessibleActionInterface::pressAction());
// Every node assistive technology reaches from the window, depth first.
QList<QAccessibleInterface *> accessibleNodes(QWindow *window);
// The first kind as the stack's first screen, then each further one pushed
// in turn (the last with data); the screen on top.
views::StackScreen *openStack(views::ScreenNavigator &navigator, const QStringList &kinds,
                              const views::ScreenDataPtr &data = {});
// The kind on top once the stack operations asked for are carried out.
QString topKind(views::ScreenNavigator &navigator);
// The names (the role "name") of a list model's rows in which the role is true.
QStringList namesWhere(const QAbstractItemModel *model, int role);
// Fails the test unless each named property of object holds the value given.
void compareProperties(const QObject *object, const QVariantMap &expected);

} // namespace ScreenTest

// Checks of a layout as the user and assistive technology meet it. The items
// looked at are the visible ones under `root`: a control or reading is an
// item assistive technology knows (an accessible role), a text is a Text,
// TextInput or TextEdit with a text; the items inside a control or reading
// belong to it. A text drawn inside a control that names it (a button's
// label, a field's placeholder) is part of that control.
namespace LayoutCheck {

// Resizes root's window and root to windowSize, keeps the application's
// tablet flag in step as a resize of the application does, and waits until
// the layout is done.
void resize(QQuickItem *root, const QSize &windowSize);

// Lays root out at windowSize (resize()) and describes every two texts or
// controls that cover each other and every one that reaches out of the
// window (a part scrolled out of a clipping view does not count). Empty when
// everything fits.
QStringList overlaps(QQuickItem *root, const QSize &windowSize);

// Every visible text that assistive technology cannot read: no item that it
// reaches from the window, neither the text's own item, nor one around it,
// nor a control drawn around it, offers that text (as name, description,
// value or text). Password fields are left out.
QStringList unexposedTexts(QQuickItem *root);

// Every control whose accessible name holds a number (a temperature, a
// time) that no visible text shows.
QStringList unshownValuesInNames(QQuickItem *root);

// Every name, description and value that assistive technology reads out in
// the window, in tree order.
QStringList spokenTexts(QQuickWindow *window);

// Those of `expected` that no name, description or value read out in the
// window holds (a text counts when it is part of one, as a line of a block).
QStringList unspokenTexts(QQuickWindow *window, const QStringList &expected);

} // namespace LayoutCheck

#define MYTARSEL_VERIFY_EMPTY_LIST(expression)                                                     \
    do {                                                                                           \
        const QStringList problems_ = (expression);                                                \
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1String("; "))));            \
    } while (false)

// Fails the test when the layout does not fit a window of that size.
#define QVERIFY_LAYOUT_FITS(root, windowSize)                                                      \
    MYTARSEL_VERIFY_EMPTY_LIST(LayoutCheck::overlaps((root), (windowSize)))
// Fails the test when a visible text is out of reach of assistive technology.
#define QVERIFY_TEXTS_EXPOSED(root) MYTARSEL_VERIFY_EMPTY_LIST(LayoutCheck::unexposedTexts(root))
// Fails the test when one of the texts is not read out in the window.
#define QVERIFY_TEXTS_SPOKEN(window, texts)                                                        \
    MYTARSEL_VERIFY_EMPTY_LIST(LayoutCheck::unspokenTexts((window), (texts)))
// Fails the test when a control's accessible name tells a value the screen hides.
#define QVERIFY_NAMES_SHOWN(root) MYTARSEL_VERIFY_EMPTY_LIST(LayoutCheck::unshownValuesInNames(root))
