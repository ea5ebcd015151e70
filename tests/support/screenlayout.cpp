#include "screenlayout.h"

#include "mytarsel.h"
#include "views/base/screennavigator.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QCoreApplication>
#include <QHash>
#include <QQmlComponent>
#include <QRegularExpression>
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
    QObject *object = component.createWithInitialProperties({ { QStringLiteral("view"), QVariant::fromValue(view) } });
    m_root = qobject_cast<QQuickItem *>(object);
    if (!m_root) {
        m_error = component.errorString();
        delete object;
        return;
    }
    m_window = std::make_unique<QQuickWindow>();
    m_root->setParent(m_window.get());
    m_root->setParentItem(m_window->contentItem());
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get())) {
        m_error = QStringLiteral("the window was not shown");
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
    return m_root ? m_root->findChild<QQuickItem *>(objectName) : nullptr;
}

namespace {

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

QString textOf(const QQuickItem *item)
{
    return isText(item) ? item->property("text").toString().trimmed() : QString();
}

bool isPasswordInput(const QQuickItem *item)
{
    return item->inherits("QQuickTextInput") && item->property("echoMode").toInt() != 0;
}

QAccessibleInterface *accessibleOf(QQuickItem *item)
{
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
    return node && node->role() != QAccessible::NoRole ? node : nullptr;
}

// Everything an accessible node says: name, description, value and text.
QString spokenBy(QAccessibleInterface *node)
{
    QStringList parts = { node->text(QAccessible::Name), node->text(QAccessible::Description),
                          node->text(QAccessible::Value) };
    if (QAccessibleTextInterface *text = node->textInterface())
        parts << text->text(0, text->characterCount());
    return parts.join(QLatin1Char('\n'));
}

QString describe(const QQuickItem *item)
{
    QString name = item->objectName();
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
    return item->mapRectToScene(local);
}

// Walks the visible items under item. With units, a control, reading or
// text ends the walk down its branch and is listed; without, every text is.
void collect(QQuickItem *item, const QRectF &clip, qreal opacity, bool units, QList<Seen> &out)
{
    for (QQuickItem *child : item->childItems()) {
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
            if (units)
                continue;
        }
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
    collect(root, all, root->opacity(), units, out);
    return out;
}

// The nodes assistive technology reaches from the window, with what each says.
QHash<QObject *, QString> reachable(QQuickItem *root)
{
    QHash<QObject *, QString> nodes;
    std::function<void(QAccessibleInterface *, int)> walk = [&](QAccessibleInterface *node, int depth) {
        if (!node || depth > 200)
            return;
        if (QObject *object = node->object())
            nodes.insert(object, spokenBy(node));
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    if (root->window())
        walk(QAccessible::queryAccessibleInterface(root->window()), 0);
    return nodes;
}

// A text inside a control that names it belongs to that control.
bool namedBy(const Seen &text, const Seen &control)
{
    if (text.accessible || !control.accessible || text.text.isEmpty())
        return false;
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
        for (qsizetype j = i + 1; j < units.size(); ++j) {
            const Seen &a = units.at(i);
            const Seen &b = units.at(j);
            const QRectF common = a.rect & b.rect;
            if (common.width() <= 0.5 || common.height() <= 0.5 || namedBy(a, b) || namedBy(b, a))
                continue;
            problems << QStringLiteral("%1 %2 overlaps %3 %4")
                                .arg(describe(a.item), describe(a.rect), describe(b.item), describe(b.rect));
        }
    }
    if (!problems.isEmpty())
        problems.prepend(QStringLiteral("at %1x%2:").arg(windowSize.width()).arg(windowSize.height()));
    return problems;
}

QStringList unexposedTexts(QQuickItem *root)
{
    const QHash<QObject *, QString> nodes = reachable(root);
    const QList<Seen> units = seen(root, true);
    QStringList problems;
    for (const Seen &text : seen(root, false)) {
        if (isPasswordInput(text.item))
            continue;
        bool offered = false;
        for (QQuickItem *item = text.item; item && !offered; item = item->parentItem())
            offered = nodes.contains(item) && nodes.value(item).contains(text.text);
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
    static const QRegularExpression number(QStringLiteral("\\d+(?:[.:]\\d+)*"));
    QStringList problems;
    for (const Seen &unit : seen(root, true)) {
        QAccessibleInterface *node = accessibleOf(unit.item);
        if (!node || node->role() == QAccessible::StaticText)
            continue;
        const QString name = node->text(QAccessible::Name);
        for (auto it = number.globalMatch(name); it.hasNext();) {
            const QString value = it.next().captured();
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
        if (!found)
            missing << QStringLiteral("\"%1\" is not read out (only: %2)").arg(text, spoken.join(QLatin1Char('|')));
    }
    return missing;
}

} // namespace LayoutCheck
