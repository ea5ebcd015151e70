/*
 * Shows a QML layout in a real window, operates it by mouse and by accessible actions, and
 * compares what is drawn with what the accessibility tree says. ScreenLayout builds and owns the
 * scene, while ScreenTest resets the static Model state and finds or operates items. LayoutCheck
 * flattens the visible item tree into Seen records and turns what it finds wrong into lines of
 * text, so an empty list is a pass. Only overlaps() lays the root out first; the other checks take
 * the layout as the last resize() left it.
 */
#include "screenlayout.h"

#include "components/alertpopupcontainer.h"
#include "data/model.h"
#include "managers/mysolvanepopupmanager.h"
#include "mytarsel.h"
#include "net/mysolvanesession.h"
#include "views/base/screennavigator.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QCoreApplication>
#include <QHash>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <functional>

ScreenLayout::ScreenLayout(const QUrl &layout, QObject *view, const QSize &windowSize)
{
    if (!MyTarsel::instance())
        m_application = std::make_unique<MyTarsel>(nullptr);
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(m_engine.get(), layout);
    // The screen is handed over as an initial property, so the layout's bindings find it on their
    // first evaluation instead of running once against null.
    QObject *object = component.createWithInitialProperties({ { QStringLiteral("view"), QVariant::fromValue(view) } });
    m_root = qobject_cast<QQuickItem *>(object);
    // A root that is not an Item fails the cast as well. Nothing owns the object at this point, so
    // it is deleted here.
    if (!m_root) {
        m_error = component.errorString();
        delete object;
        return;
    }
    m_window = std::make_unique<QQuickWindow>();
    // The two parents do different jobs: the QObject parent makes the window delete the layout,
    // the item parent puts it into the scene so that it is drawn. m_root is therefore a plain
    // pointer that must not be used once m_window is gone.
    m_root->setParent(m_window.get());
    m_root->setParentItem(m_window->contentItem());
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get())) {
        m_error = QStringLiteral("the window was not shown");
        // Clearing the pointer makes isReady() false; the item itself stays with the window until
        // the destructor.
        m_root = nullptr;
        return;
    }
    LayoutCheck::resize(m_root, windowSize);
}

ScreenLayout::~ScreenLayout()
{
    // The layout goes before the engine that made it and the screen it shows.
    m_window.reset();
    m_engine.reset();
    // The tablet flag as a fresh start has it.
    MyTarsel::checkIsTablet(QSizeF(360, 640));
}

QQuickItem *ScreenLayout::item(const QString &objectName) const
{
    return m_root ? ScreenTest::findItem(m_root, objectName) : nullptr;
}

bool ScreenLayout::tap(const QString &objectName) const
{
    return ScreenTest::tap(item(objectName));
}

bool ScreenLayout::press(const QString &objectName, const QString &action) const
{
    return ScreenTest::press(item(objectName), action);
}

namespace ScreenTest {

void initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    Model::initLocale({ QStringLiteral("en-US") });
    Model::installTranslators();
}

void resetModelState(ModelMode mode)
{
    if (AlertPopupContainer *popup = MySolvanePopupManager::shownPopup())
        popup->close();
    MySolvaneSession::instance()->setOauthTokenSecret(QString());
    // No call under way and nothing pending.
    Model::logout();
    // The fields are set after logout(), so a test starts from the values below whatever logout()
    // leaves in them.
    Model::demoMode = mode == ModelMode::Demo;
    Model::isFirstRun = true;
    Model::isInitialIduStatusRequest = false;
    Model::lastSync = QDateTime();
    Model::retrySync = 0;
    Model::retrySystem = 0;
    Model::retrySystemStatus = 0;
    Model::retrySystemIDUConfig = 0;
    Model::retrySystemIDUStatus = 0;
    Model::retrySystemODUConfig = 0;
    Model::locationsData.reset();
    Model::locationData.reset();
    Model::systemData.reset();
    Model::systemStatusData.reset();
    Model::systemIduConfigData.reset();
    Model::systemIduStatusData.reset();
    Model::systemOduConfigData.reset();
    Model::systemDataRestorePoint.reset();
    Model::setLocationIndex(0);
    Model::setSystemIndex(0);
    Model::setZoneIndex(1);
    // The chain is compared in its underscore form although initLocale() is given the hyphen form.
    // The translators are installed again only when the chain is anything but this single entry,
    // which spares most tests the work.
    if (Model::localeChain != QStringList{ QStringLiteral("en_US") }) {
        Model::initLocale({ QStringLiteral("en-US") });
        Model::installTranslators();
    }
}

bool signIn(const QString &apiUrl, const QString &user, const QString &password)
{
    MySolvaneSession::apiURL = apiUrl;
    Model::demoMode = false;
    // The stand-in forgets the access tokens of earlier tests.
    MySolvaneSession::instance()->setOauthTokenSecret(QString());
    // wait() counts only signals that arrive after it has begun, so this relies on the session
    // connecting from the event loop and not inside initDesktopSession(). The address and the live
    // mode set above stay in force after the call, also when it fails.
    QSignalSpy connected(MySolvaneSession::instance(), &MySolvaneSession::connected);
    MySolvaneSession::instance()->initDesktopSession(user, password);
    return connected.wait(5000);
}

// Searches depth first and returns the first match, so with a repeated object name the earlier
// item in child order wins.
QQuickItem *findItem(const QObject *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    // A root that is a plain QObject has no item tree; it skips the walk and gets just the QObject
    // search at the end.
    auto *item = qobject_cast<QQuickItem *>(const_cast<QObject *>(root));
    if (item && item->objectName() == objectName)
        return item;
    // The rows a Repeater or a view makes are in the item tree, not among
    // the layout's QObject children.
    if (item) {
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *found = findItem(child, objectName))
                return found;
        }
    }
    // Reaches items that have a QObject parent here but hang elsewhere in the item tree, or
    // nowhere. Since the recursion runs this line for each child too, such an item in an early
    // branch is found before a normal one in a later branch.
    return root->findChild<QQuickItem *>(objectName);
}

QQuickItem *findItem(const QQuickWindow *window, const QString &objectName)
{
    return window ? findItem(window->contentItem(), objectName) : nullptr;
}

// A hidden item cuts off its whole branch. Unlike findItem(), this follows the item tree alone,
// and it looks at the visible flag but not at opacity, so a fully transparent item is still found.
QQuickItem *findVisibleItem(QQuickItem *root, const QString &objectName)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findVisibleItem(child, objectName))
            return found;
    }
    return nullptr;
}

// Mapping through the scene takes in the position, scale and rotation of the parents. An unscaled
// item of 100x40 at (20,300) gives (70,320).
QPoint centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

bool tap(QQuickItem *item)
{
    if (!item || !item->isVisible() || !item->window())
        return false;
    // The click goes to the window, not to the item, so whatever lies on top at that point
    // receives it. True means that the click was sent, not that the item reacted.
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centreOf(item));
    return true;
}

bool press(QQuickItem *item, const QString &action)
{
    QAccessibleInterface *node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    // The action is looked up by name first, so that a control which does not offer it yields
    // false instead of a call without effect.
    if (!node || !node->actionInterface() || !node->actionInterface()->actionNames().contains(action))
        return false;
    node->actionInterface()->doAction(action);
    return true;
}

QList<QAccessibleInterface *> accessibleNodes(QWindow *window)
{
    QList<QAccessibleInterface *> nodes;
    std::function<void(QAccessibleInterface *, int)> walk = [&](QAccessibleInterface *node, int depth) {
        // The depth limit ends the walk if a node turns up again among its own descendants.
        if (!node || depth > 200)
            return;
        nodes.append(node);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    if (window)
        walk(QAccessible::queryAccessibleInterface(window), 0);
    return nodes;
}

// kinds must not be empty. With three kinds the second is pushed without data and the third with
// it; with a single kind nothing is pushed and data is not used.
views::StackScreen *openStack(views::ScreenNavigator &navigator, const QStringList &kinds,
                              const views::ScreenDataPtr &data)
{
    navigator.setFirstView(kinds.first());
    for (qsizetype i = 1; i < kinds.size(); ++i) {
        navigator.pushView(kinds.at(i), i + 1 == kinds.size() ? data : views::ScreenDataPtr());
        // Carries out each push before the next one is asked for, so the screens stack up in the
        // order of the list.
        navigator.flush();
    }
    return navigator.activeView();
}

QString topKind(views::ScreenNavigator &navigator)
{
    navigator.flush();
    return navigator.topKind();
}

QStringList namesWhere(const QAbstractItemModel *model, int role)
{
    // Looks the role number up by its name, so the helper works with models that number their
    // roles differently.
    const int nameRole = model->roleNames().key("name", -1);
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (model->data(index, role).toBool())
            names << model->data(index, nameRole).toString();
    }
    return names;
}

void compareProperties(const QObject *object, const QVariantMap &expected)
{
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QVariant actual = object->property(qPrintable(it.key()));
        // QVERIFY2 returns from this function only: the first mismatch ends the comparison and
        // marks the test failed, but the calling test function runs on. A missing property is
        // reported apart from a wrong value.
        QVERIFY2(actual.isValid(), qPrintable("no property " + it.key()));
        QVERIFY2(actual == it.value(),
                 qPrintable(it.key() + ": " + actual.toString() + " instead of " + it.value().toString()));
    }
}

} // namespace ScreenTest

namespace {

bool isText(const QQuickItem *item)
{
    // The types are tested by name because their classes are not in Qt's public headers.
    // inherits() also accepts derived types, such as the Label, TextField and TextArea of Qt Quick
    // Controls.
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

QString textOf(const QQuickItem *item)
{
    // Trimming makes a text of nothing but spaces count as no text.
    return isText(item) ? item->property("text").toString().trimmed() : QString();
}

bool isPasswordInput(const QQuickItem *item)
{
    // Echo mode 0 is the normal one; the others hide the input at least part of the time.
    return item->inherits("QQuickTextInput") && item->property("echoMode").toInt() != 0;
}

QAccessibleInterface *accessibleOf(QQuickItem *item)
{
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
    // An item whose node has no role counts as unknown to assistive technology, so the walk goes
    // on into its children.
    return node && node->role() != QAccessible::NoRole ? node : nullptr;
}

// Everything an accessible node says: name, description, value and text.
QString spokenBy(QAccessibleInterface *node)
{
    // The parts are joined by line breaks so that a search for a one-line text cannot match across
    // the end of one part and the start of the next.
    QStringList parts = { node->text(QAccessible::Name), node->text(QAccessible::Description),
                          node->text(QAccessible::Value) };
    if (QAccessibleTextInterface *text = node->textInterface())
        parts << text->text(0, text->characterCount());
    return parts.join(QLatin1Char('\n'));
}

QString describe(const QQuickItem *item)
{
    QString name = item->objectName();
    // The class name of a QML type carries a generated suffix: "Header_QMLTYPE_12" is cut to
    // "Header".
    if (name.isEmpty())
        name = QString::fromLatin1(item->metaObject()->className()).section(QLatin1Char('_'), 0, 0);
    const QString text = textOf(item);
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text);
    else if (QAccessibleInterface *node = QAccessible::queryAccessibleInterface(const_cast<QQuickItem *>(item))) {
        if (!node->text(QAccessible::Name).isEmpty())
            name += QStringLiteral(" [%1]").arg(node->text(QAccessible::Name));
    }
    return name;
}

QString describe(const QRectF &rect)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// A visible item under the root as the user sees it: where it is drawn in
// the window, cut to the views that clip it.
struct Seen
{
    QQuickItem *item = nullptr;
    QRectF rect; // in the window, clipped
    QRectF drawn; // in the window, unclipped
    bool accessible = false;
    QString text;
};

QRectF drawnRect(QQuickItem *item)
{
    // A text takes the room its laid-out lines take; anything else its box.
    const QRectF local = item->inherits("QQuickText") ? item->boundingRect() : QRectF(0, 0, item->width(), item->height());
    // The result is upright: a rotated item is measured by the box around it.
    return item->mapRectToScene(local);
}

// Walks the visible items under item. With units, a control, reading or
// text ends the walk down its branch and is listed; without, every text is.
void collect(QQuickItem *item, const QRectF &clip, qreal opacity, bool units, QList<Seen> &out)
{
    for (QQuickItem *child : item->childItems()) {
        // Opacity multiplies down the tree: 0.1 inside 0.05 gives 0.005, which is under the limit,
        // so the item and all below it are left out.
        const qreal shown = opacity * child->opacity();
        if (!child->isVisible() || shown < 0.01)
            continue;
        const QString text = textOf(child);
        const bool accessible = accessibleOf(child) != nullptr;
        const bool listed = units ? (accessible || !text.isEmpty()) : !text.isEmpty();
        if (listed) {
            const QRectF drawn = drawnRect(child);
            const QRectF rect = drawn & clip;
            if (!rect.isEmpty())
                out.append({ child, rect, drawn, accessible, text });
            // The branch ends here even when the unit was clipped away entirely, so its inner
            // texts do not appear as units of their own.
            if (units)
                continue;
        }
        // An item's clip applies to its children, not to itself. A view 200 high with a row from
        // 180 to 230 leaves that row 20 to show, and a row starting at 200 has nothing left and is
        // dropped.
        const QRectF childClip = child->clip() ? clip & child->mapRectToScene(QRectF(0, 0, child->width(), child->height())) : clip;
        if (!childClip.isEmpty())
            collect(child, childClip, shown, units, out);
    }
}

QList<Seen> seen(QQuickItem *root, bool units)
{
    QList<Seen> out;
    QQuickWindow *window = root->window();
    const QRectF all = window ? QRectF(QPointF(0, 0), window->size()) : root->mapRectToScene(root->boundingRect());
    // The walk starts with the children, so the root itself is never listed.
    collect(root, all, root->opacity(), units, out);
    return out;
}

// The nodes assistive technology reaches from the window, with what each says.
QHash<QObject *, QString> reachable(QQuickItem *root)
{
    QHash<QObject *, QString> nodes;
    for (QAccessibleInterface *node : ScreenTest::accessibleNodes(root->window())) {
        // Nodes without an object behind them are skipped, as the checks look nodes up by item.
        if (QObject *object = node->object())
            nodes.insert(object, spokenBy(node));
    }
    return nodes;
}

// A text inside a control that names it belongs to that control.
bool namedBy(const Seen &text, const Seen &control)
{
    // The order of the arguments matters: the first must be a bare text and the second a control.
    // A text with an accessible role of its own is never counted as part of another control.
    if (text.accessible || !control.accessible || text.text.isEmpty())
        return false;
    // The text's clipped part is held against the control's full box, so a button half scrolled
    // out of a view still contains its label. Half a pixel of rounding is allowed: a label ending
    // at 100.4 fits a control ending at 100.
    if (!control.drawn.adjusted(-0.5, -0.5, 0.5, 0.5).contains(text.rect))
        return false;
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control.item);
    return node && spokenBy(node).contains(text.text);
}

} // namespace

namespace LayoutCheck {

void resize(QQuickItem *root, const QSize &windowSize)
{
    QQuickWindow *window = root->window();
    if (!window)
        return;
    window->resize(windowSize);
    // The root is not tied to the window's size, so it has to be resized separately.
    root->setSize(windowSize);
    MyTarsel::checkIsTablet(QSizeF(windowSize));
    // Grabbing draws a frame, which polishes the layouts first; a second
    // frame lets a layout settle on sizes the first one changed.
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        window->grabWindow();
    }
    QCoreApplication::processEvents();
}

QStringList overlaps(QQuickItem *root, const QSize &windowSize)
{
    resize(root, windowSize);
    QStringList problems;
    const QList<Seen> units = seen(root, true);
    const QRectF window(QPointF(0, 0), QSizeF(windowSize));
    for (const Seen &unit : units) {
        if (!window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(unit.rect))
            problems << QStringLiteral("%1 %2 reaches out of the window").arg(describe(unit.item), describe(unit.rect));
    }
    for (qsizetype i = 0; i < units.size(); ++i) {
        // Starting at i + 1 takes each pair once: four units make six comparisons.
        for (qsizetype j = i + 1; j < units.size(); ++j) {
            const Seen &a = units.at(i);
            const Seen &b = units.at(j);
            const QRectF common = a.rect & b.rect;
            // Neighbours may share up to half a pixel in either direction, so boxes ending at 100
            // and starting at 99.6 only touch. namedBy() is tried both ways because either of the
            // two can be the label.
            if (common.width() <= 0.5 || common.height() <= 0.5 || namedBy(a, b) || namedBy(b, a))
                continue;
            problems << QStringLiteral("%1 %2 overlaps %3 %4")
                                .arg(describe(a.item), describe(a.rect), describe(b.item), describe(b.rect));
        }
    }
    // The size is added only to a list that already has problems, since an empty one means
    // success.
    if (!problems.isEmpty())
        problems.prepend(QStringLiteral("at %1x%2:").arg(windowSize.width()).arg(windowSize.height()));
    return problems;
}

QStringList unexposedTexts(QQuickItem *root)
{
    const QHash<QObject *, QString> nodes = reachable(root);
    const QList<Seen> units = seen(root, true);
    QStringList problems;
    // This second walk does not stop at controls, so the labels inside them are checked as well.
    for (const Seen &text : seen(root, false)) {
        if (isPasswordInput(text.item))
            continue;
        bool offered = false;
        // Climbs from the text through its parents, past the layout's root if need be, until a
        // reachable node says the text.
        for (QQuickItem *item = text.item; item && !offered; item = item->parentItem())
            offered = nodes.contains(item) && nodes.value(item).contains(text.text);
        // Covers a label drawn over a control that is its sibling and not its parent, which the
        // climb cannot find.
        for (qsizetype i = 0; i < units.size() && !offered; ++i)
            offered = nodes.contains(units.at(i).item) && namedBy(text, units.at(i));
        if (!offered)
            problems << QStringLiteral("%1 is not offered to assistive technology").arg(describe(text.item));
    }
    return problems;
}

QStringList unshownValuesInNames(QQuickItem *root)
{
    QStringList shown;
    for (const Seen &text : seen(root, false))
        shown << text.text;
    const QString everything = shown.join(QLatin1Char('\n'));
    // Takes "7:30" or "21.5" as one value, and leaves out the full stop in "set to 21.".
    static const QRegularExpression number(QStringLiteral("\\d+(?:[.:]\\d+)*"));
    QStringList problems;
    for (const Seen &unit : seen(root, true)) {
        QAccessibleInterface *node = accessibleOf(unit.item);
        // Static text nodes are passed over; the check is about the names of controls and
        // readings.
        if (!node || node->role() == QAccessible::StaticText)
            continue;
        const QString name = node->text(QAccessible::Name);
        for (auto it = number.globalMatch(name); it.hasNext();) {
            const QString value = it.next().captured();
            // The value may be part of a longer number: a 5 in a name is satisfied by a 25 on the
            // screen.
            if (!everything.contains(value))
                problems << QStringLiteral("%1 names %2, which the screen does not show").arg(describe(unit.item), value);
        }
    }
    return problems;
}

QStringList spokenTexts(QQuickWindow *window)
{
    QStringList texts;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        for (const QString &text : { node->text(QAccessible::Name), node->text(QAccessible::Description) })
            if (!text.isEmpty())
                texts << text;
        // Sliders and the like hold their value as a number behind this interface, so it is read
        // there and turned into text.
        if (QAccessibleValueInterface *value = node->valueInterface())
            texts << value->currentValue().toString();
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface *child = node->child(i))
                walk(child);
    };
    if (QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window))
        walk(root);
    return texts;
}

QStringList unspokenTexts(QQuickWindow *window, const QStringList &expected)
{
    const QStringList spoken = spokenTexts(window);
    QStringList missing;
    for (const QString &text : expected) {
        const bool found = std::any_of(spoken.begin(), spoken.end(),
                                       [&](const QString &said) { return said.contains(text); });
        // Each line lists all that was read out, so a failing test shows at once whether the text
        // is absent or merely worded differently.
        if (!found)
            missing << QStringLiteral("\"%1\" is not read out (only: %2)").arg(text, spoken.join(QLatin1Char('|')));
    }
    return missing;
}

} // namespace LayoutCheck
